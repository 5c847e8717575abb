// The manual's chapter of messages against the texts the program shows: each recognition error is a row of its
// table with the advice as the box shows it in English, and the layout warnings' advice is quoted as it reads.
#include "app/messagetables.h"

#include <QFile>
#include <QHash>
#include <QStringList>
#include <QtTest>

namespace {

// The lines of the chapter's section under that heading, up to the next heading of any level.
QStringList SectionLines(const QString &heading)
{
    QFile file(QStringLiteral(VAREMO_MANUAL_SOURCES "/31-messages.md"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QStringList section;
    bool inside = false;
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1Char('#'))) {
            if (inside)
                break;
            inside = line == heading;
            continue;
        }
        if (inside)
            section << line;
    }
    return section;
}

// The rows of the section's table: the first cell to the second, the header and rule left out.
QHash<QString, QString> TableRows(const QStringList &section)
{
    QHash<QString, QString> rows;
    for (const QString &line : section) {
        if (!line.startsWith(QLatin1String("| ")) || !line.endsWith(QLatin1String(" |")))
            continue;
        const QStringList cells = line.mid(2, line.size() - 4).split(QStringLiteral(" | "));
        if (cells.size() == 2 && cells.at(1) != QLatin1String("---"))
            rows.insert(cells.at(0), cells.at(1));
    }
    return rows;
}

// A table cell holds one line: the box's line breaks are written as spaces, every other character as it is.
QString AsInCell(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

class TestManualAdvice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BuildMessageTables(); }

    void recognitionErrorsWithTheirAdvice()
    {
        const QHash<QString, QString> rows = TableRows(SectionLines(QStringLiteral("### Recognition errors")));
        QVERIFY(!RecognitionErrorTable().isEmpty());
        for (const MessageAdviceRecord &record : RecognitionErrorTable()) {
            const QString message = AsInCell(record.message);
            QVERIFY2(rows.contains(message), qPrintable(QStringLiteral("no row for: ") + message));
            QCOMPARE(rows.value(message), AsInCell(record.advice));
        }
    }

    void layoutWarningsWithTheirAdvice()
    {
        const QStringList section = SectionLines(QStringLiteral("### Layout warnings"));
        const QHash<QString, QString> rows = TableRows(section);
        // The prose wraps its lines where the box does not.
        const QString prose = section.join(QLatin1Char(' '));
        QVERIFY(!MatchingWarningTable().isEmpty());
        for (const MessageAdviceRecord &record : MatchingWarningTable()) {
            QVERIFY2(rows.contains(AsInCell(record.message)), qPrintable(record.message));
            QVERIFY2(prose.contains(QLatin1Char('"') + AsInCell(record.advice) + QLatin1Char('"')),
                     qPrintable(record.advice));
        }
    }
};

QTEST_GUILESS_MAIN(TestManualAdvice)
#include "test_manualadvice.moc"
