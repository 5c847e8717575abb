// The scripts that split a test program or the manual-picture check into CTest parts: every function or entry in
// exactly one part, and a part that would run nothing fails. Run on stand-ins for the program and the walks.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

bool WriteFile(const QString &path, const QByteArray &text, bool executable = false)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    file.close();
    return !executable || file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// A QtTest program as run_part.sh sees it: -functions prints $LISTING and ends with $LISTING_STATUS; otherwise
// it prints each function it was asked to run.
const QByteArray kProgram = "#!/bin/sh\n"
                            "if [ \"$1\" = -functions ]; then printf '%b' \"$LISTING\"; exit \"${LISTING_STATUS:-0}\"; fi\n"
                            "for f in \"$@\"; do echo \"ran $f\"; done\n";

struct Outcome {
    int code = -1;
    QString out;
    QString err;
};

Outcome Run(const QString &script, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("bash"), QStringList{script} + arguments);
    Outcome outcome;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return outcome;
    outcome.code = process.exitCode();
    outcome.out = QString::fromUtf8(process.readAllStandardOutput());
    outcome.err = QString::fromUtf8(process.readAllStandardError());
    return outcome;
}

QProcessEnvironment Listing(const QString &listing, int status)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LISTING"), listing);
    environment.insert(QStringLiteral("LISTING_STATUS"), QString::number(status));
    return environment;
}

const QString kRunPart = QStringLiteral(VAREMO_SOURCE_DIR "/tests/run_part.sh");

} // namespace

class TestTestParts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_program;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_program = m_dir.filePath(QStringLiteral("program"));
        QVERIFY(WriteFile(m_program, kProgram, true));
    }

    // However many functions and parts, the parts together run each function once.
    void everyFunctionInExactlyOnePart_data()
    {
        QTest::addColumn<int>("functions");
        QTest::addColumn<int>("parts");
        QTest::newRow("one function a part") << 5 << 5;
        QTest::newRow("a function added later") << 6 << 5;
        QTest::newRow("fewer parts than functions") << 7 << 3;
        QTest::newRow("one part") << 4 << 1;
    }
    void everyFunctionInExactlyOnePart()
    {
        QFETCH(int, functions);
        QFETCH(int, parts);
        QStringList listed;
        QString listing;
        for (int i = 1; i <= functions; ++i) {
            listed << QStringLiteral("function%1").arg(i);
            listing += listed.last() + QStringLiteral("()\\n");
        }
        QStringList ran;
        for (int part = 1; part <= parts; ++part) {
            const Outcome outcome =
                Run(kRunPart, {m_program, QString::number(part), QString::number(parts)}, Listing(listing, 0));
            QVERIFY2(outcome.code == 0, qPrintable(outcome.err));
            const QStringList lines = outcome.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QVERIFY2(!lines.isEmpty(), qPrintable(QStringLiteral("part %1 ran nothing").arg(part)));
            for (const QString &line : lines)
                ran << line.mid(4);
        }
        std::sort(ran.begin(), ran.end());
        std::sort(listed.begin(), listed.end());
        QCOMPARE(ran, listed);
    }

    // Each case would have passed with no test run; it fails, says why and starts no function.
    void partThatWouldRunNothingFails_data()
    {
        QTest::addColumn<QString>("listing");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("parts");
        QTest::addColumn<QString>("said");
        const QString two = QStringLiteral("first()\\nsecond()\\n");
        QTest::newRow("listing fails") << two << 3 << "1" << "2" << "-functions failed (exit status 3)";
        QTest::newRow("listing is empty") << "" << 0 << "1" << "1" << "-functions listed no test function";
        QTest::newRow("listing names no function") << "Usage: program [options]\\n" << 0 << "1" << "1"
                                                   << "-functions listed no test function";
        QTest::newRow("part beyond the functions") << two << 0 << "3" << "3" << "none for part 3 of 3";
        QTest::newRow("part beyond the parts") << two << 0 << "3" << "2" << "1 <= K <= N";
        QTest::newRow("part zero") << two << 0 << "0" << "2" << "1 <= K <= N";
        QTest::newRow("part not a number") << two << 0 << "x" << "2" << "1 <= K <= N";
    }
    void partThatWouldRunNothingFails()
    {
        QFETCH(QString, listing);
        QFETCH(int, status);
        QFETCH(QString, part);
        QFETCH(QString, parts);
        QFETCH(QString, said);
        const Outcome outcome = Run(kRunPart, {m_program, part, parts}, Listing(listing, status));
        QVERIFY2(outcome.code > 0, qPrintable(QStringLiteral("exit %1: %2").arg(outcome.code).arg(outcome.out)));
        QVERIFY2(outcome.err.contains(said), qPrintable(outcome.err));
        QCOMPARE(outcome.out, QString());
    }

    // The manual-picture check in parts, in a tree of its own: two entries (the first with two pictures), walks
    // that note every window at 10 x 20, pictures of that size. A part beyond the entries fails before any walk,
    // with or without Xvfb.
    void manualPictureParts_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("parts");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("said");
        QTest::newRow("all at once") << "1" << "1" << 0 << "3 pictures as large as their windows";
        QTest::newRow("first of two") << "1" << "2" << 0 << "2 pictures as large as their windows";
        QTest::newRow("second of two") << "2" << "2" << 0 << "1 pictures as large as their windows";
        QTest::newRow("part beyond the entries") << "3" << "3" << 1
                                                 << "part 3 of 3 checks no picture: pictures.txt has 2 entries";
        QTest::newRow("part beyond the parts") << "3" << "2" << 2 << "1 <= K <= N";
    }
    void manualPictureParts()
    {
        QFETCH(QString, part);
        QFETCH(QString, parts);
        QFETCH(int, code);
        QFETCH(QString, said);
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        QDir root(tree.path());
        for (const char *folder : {"docs/manual/images", "tests/gui", "stand-ins"})
            QVERIFY(root.mkpath(QLatin1String(folder)));
        const QString script = root.filePath(QStringLiteral("docs/manual/check-pictures.sh"));
        QVERIFY(QFile::copy(QStringLiteral(VAREMO_SOURCE_DIR "/docs/manual/check-pictures.sh"), script));
        QVERIFY(WriteFile(root.filePath(QStringLiteral("docs/manual/pictures.txt")),
                          "# source name\n"
                          "first_entry/open one\n"
                          "first_entry/closed two\n"
                          "\n"
                          "second_entry/open three\n"));
        for (const char *name : {"one", "two", "three"}) {
            QImage picture(10, 20, QImage::Format_RGB32);
            picture.fill(Qt::white);
            QVERIFY(picture.save(root.filePath(QStringLiteral("docs/manual/images/%1.png").arg(QLatin1String(name)))));
        }
        // screens.sh --only ENTRY --screen SIZE OUTDIR BUILDDIR: a size for each window of the entry.
        QVERIFY(WriteFile(root.filePath(QStringLiteral("tests/gui/screens.sh")),
                          "entry=$2; out=$5\n"
                          "while read -r source name; do\n"
                          "  case \"$source\" in \"$entry\"/*) mkdir -p \"$out/${source%/*}\"; "
                          "echo 10x20 >\"$out/$source.size\";; esac\n"
                          "done <\"$(dirname \"$0\")/../../docs/manual/pictures.txt\"\n"));
        for (const char *tool : {"xvfb-run", "import"})
            QVERIFY(WriteFile(root.filePath(QStringLiteral("stand-ins/") + QLatin1String(tool)), "#!/bin/sh\n", true));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"),
                           root.filePath(QStringLiteral("stand-ins")) + QLatin1Char(':') + environment.value("PATH"));

        const Outcome outcome = Run(script, {root.filePath(QStringLiteral("build")), part, parts}, environment);
        QVERIFY2(outcome.code == code, qPrintable(QStringLiteral("exit %1: %2").arg(outcome.code).arg(outcome.err)));
        QVERIFY2((code == 0 ? outcome.out : outcome.err).contains(said), qPrintable(outcome.out + outcome.err));
    }
};

QTEST_GUILESS_MAIN(TestTestParts)
#include "test_testparts.moc"
