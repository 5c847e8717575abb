// The log of the sheets unattended runs passed over: read back by the next start as it was written, the newest
// entries kept, and a file in its place that this program could not read left as it is.
#include "app/passedoversheets.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

PassedOverSheet Sheet(const QString &chart, int page, int pages, const QString &reason)
{
    PassedOverSheet sheet;
    sheet.time = QDateTime(QDate(2026, 3, 4), QTime(22, 15, 7));
    sheet.chart = chart;
    sheet.page = page;
    sheet.pages = pages;
    sheet.reason = reason;
    return sheet;
}

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestPassedOverLog : public QObject
{
    Q_OBJECT

private slots:
    void readBackAsWritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("PassedOverSheets.txt"));
        {
            CPassedOverSheets log(path);
            QVERIFY(log.Entries().isEmpty());
            QVERIFY(log.Add(Sheet(QStringLiteral("TWO"), 3, 2, QStringLiteral("No such page.\nFeed it again."))));
            QVERIFY(log.Add(Sheet(QString(), 0, 0, QStringLiteral("No\tpatches found."))));
        }
        // One line a sheet, its fields apart by tabs: a tab or line end inside a field becomes a blank.
        QCOMPARE(Bytes(path), QByteArray("2026-03-04T22:15:07\tTWO\t3\t2\tNo such page. Feed it again.\n"
                                         "2026-03-04T22:15:07\t\t0\t0\tNo patches found.\n"));
        const CPassedOverSheets again(path);
        QCOMPARE(again.Entries().size(), 2);
        QCOMPARE(again.Entries().at(0).time, QDateTime(QDate(2026, 3, 4), QTime(22, 15, 7)));
        QCOMPARE(again.Entries().at(0).chart, QStringLiteral("TWO"));
        QCOMPARE(again.Entries().at(0).page, 3);
        QCOMPARE(again.Entries().at(0).pages, 2);
        QCOMPARE(again.Entries().at(1).reason, QStringLiteral("No patches found."));
    }

    void keepsTheNewest()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("PassedOverSheets.txt"));
        CPassedOverSheets log(path);
        for (int n = 0; n <= CPassedOverSheets::kMaxEntries; ++n)
            log.Add(Sheet(QStringLiteral("C%1").arg(n), 1, 1, QStringLiteral("r")));
        const CPassedOverSheets again(path);
        QCOMPARE(again.Entries().size(), CPassedOverSheets::kMaxEntries);
        QCOMPARE(again.Entries().first().chart, QStringLiteral("C1"));
        QCOMPARE(again.Entries().last().chart, QStringLiteral("C%1").arg(CPassedOverSheets::kMaxEntries));
    }

    // What stands at the log's place and is no log this program wrote: the sheet is listed for the session, the
    // file is not touched.
    void otherFileLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("notes of the night") << QByteArray("feed TWO page 2 again\n");
        QTest::newRow("a line with a field short") << QByteArray("2026-03-04T22:15:07\tTWO\t3\tNo such page.\n");
        QTest::newRow("larger than any log") << QByteArray(CPassedOverSheets::kMaxEntries * 2048 + 1, 'x');
    }
    void otherFileLeftAlone()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("PassedOverSheets.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        file.close();
        CPassedOverSheets log(path);
        QVERIFY(!log.Add(Sheet(QStringLiteral("TWO"), 1, 2, QStringLiteral("r"))));
        QCOMPARE(log.Entries().size(), 1);
        QCOMPARE(Bytes(path), content);
    }

    void folderInItsPlaceLeftAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("PassedOverSheets.txt"));
        QVERIFY(QDir().mkdir(path));
        CPassedOverSheets log(path);
        QVERIFY(!log.Add(Sheet(QStringLiteral("TWO"), 1, 2, QStringLiteral("r"))));
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestPassedOverLog)
#include "test_passed_over_log.moc"
