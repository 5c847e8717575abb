// The ways a test program is registered with CTest, and the scripts that split a program or the manual-picture
// check into CTest parts: every function, row or entry in exactly one test, and a test that would run nothing or
// leave something out fails. Run on stand-ins for the program and the walks.

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <climits>

namespace {

bool WriteFile(const QString &path, const QByteArray &text, bool executable = false)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    file.close();
    return !executable || file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

QString ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A QtTest program as run_part.sh sees it: -datatags prints $LISTING and ends with $LISTING_STATUS; otherwise
// it prints each case it was asked to run.
const QByteArray kProgram = "#!/bin/sh\n"
                            "if [ \"$1\" = -datatags ]; then printf '%b' \"$LISTING\"; exit \"${LISTING_STATUS:-0}\"; fi\n"
                            "for f in \"$@\"; do echo \"ran $f\"; done\n";

// A QtTest program beside its cases (cases.txt, one "Class function [row]" a line, as -datatags prints them) and
// the status its listings end with (status.txt): it lists them with -datatags and -functions, and notes each case
// it runs in ran.txt.
const QByteArray kListingProgram =
    "#!/bin/sh\n"
    "here=$(dirname \"$0\")\n"
    "status=$(cat \"$here/status.txt\")\n"
    "case \"$1\" in\n"
    "  -datatags) cat \"$here/cases.txt\"; exit \"$status\";;\n"
    "  -functions) awk '{ print $2 \"()\" }' \"$here/cases.txt\" | uniq; exit \"$status\";;\n"
    "esac\n"
    "for f in \"$@\"; do echo \"$f\" >>\"$here/ran.txt\"; done\n";

struct Outcome {
    int code = -1;
    QString out;
    QString err;
};

Outcome Run(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
            const QString &directory = QString())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(directory);
    process.start(program, arguments);
    Outcome outcome;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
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

// A project of its own that registers the listing program as the build does (varemo_register_test with the
// given way), configured and built; Ctest() runs its tests as the suite does.
class ScratchProject
{
public:
    bool Make(const QString &way, const QByteArray &cases)
    {
        const QString source = m_dir.filePath(QStringLiteral("source"));
        if (!m_dir.isValid() || !QDir().mkpath(source))
            return false;
        m_program = source + QStringLiteral("/program");
        const QByteArray project = "cmake_minimum_required(VERSION 3.25)\n"
                                   "project(scratch NONE)\n"
                                   "enable_testing()\n"
                                   "include(" VAREMO_SOURCE_DIR "/cmake/VaremoHelpers.cmake)\n"
                                   "set(VAREMO_BIN_DIR ${CMAKE_BINARY_DIR})\n"
                                   "varemo_register_test(NAME program PROGRAM ${CMAKE_SOURCE_DIR}/program " +
                                   way.toUtf8() + ")\n";
        if (!WriteFile(source + QStringLiteral("/CMakeLists.txt"), project) ||
            !WriteFile(m_program, kListingProgram, true) || !SetCases(cases, 0))
            return false;
        const Outcome configured = Run(QStringLiteral(VAREMO_CMAKE),
                                       {QStringLiteral("-S"), source, QStringLiteral("-B"), Build(),
                                        QStringLiteral("-G"), QStringLiteral("Ninja")},
                                       QProcessEnvironment::systemEnvironment());
        if (configured.code != 0)
            qWarning("%s", qPrintable(configured.out + configured.err));
        return configured.code == 0;
    }

    // As a build of the program with other functions would: newer than any listing kept of it.
    bool SetCases(const QByteArray &cases, int listingStatus)
    {
        const QString source = m_dir.filePath(QStringLiteral("source"));
        QFile program(m_program);
        return WriteFile(source + QStringLiteral("/cases.txt"), cases) &&
               WriteFile(source + QStringLiteral("/status.txt"), QByteArray::number(listingStatus)) &&
               program.open(QIODevice::ReadWrite) &&
               program.setFileTime(QDateTime::currentDateTime().addSecs(++m_builds), QFileDevice::FileModificationTime);
    }

    Outcome Ctest()
    {
        QFile::remove(m_dir.filePath(QStringLiteral("source/ran.txt")));
        return Run(QStringLiteral(VAREMO_CTEST), {QStringLiteral("--test-dir"), Build(), QStringLiteral("--output-on-failure")},
                   QProcessEnvironment::systemEnvironment());
    }

    QStringList Ran() const
    {
        QStringList ran = ReadFile(m_dir.filePath(QStringLiteral("source/ran.txt"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        std::sort(ran.begin(), ran.end());
        return ran;
    }

private:
    QString Build() const { return m_dir.filePath(QStringLiteral("build")); }

    QTemporaryDir m_dir;
    QString m_program;
    int m_builds = 0;
};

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

    // However many functions, rows and parts, the parts together run each case once, and no part runs more than
    // one case beyond another: a table's rows are spread over the parts, not left to the part of their function.
    void everyCaseInExactlyOnePart_data()
    {
        QTest::addColumn<QString>("listing");
        QTest::addColumn<int>("parts");
        QTest::addColumn<QStringList>("cases");
        QTest::newRow("one function a part") << "T f1\\nT f2\\nT f3\\n" << 3 << QStringList{"f1", "f2", "f3"};
        QTest::newRow("a function added later") << "T f1\\nT f2\\nT f3\\nT f4\\n" << 3
                                                << QStringList{"f1", "f2", "f3", "f4"};
        QTest::newRow("one part") << "T f1\\nT f2\\n" << 1 << QStringList{"f1", "f2"};
        QTest::newRow("a table's rows spread")
            << "T light\\nT heavy a\\nT heavy b\\nT heavy c\\nT heavy d\\nT last\\n" << 3
            << QStringList{"light", "heavy:a", "heavy:b", "heavy:c", "heavy:d", "last"};
        QTest::newRow("a row added later") << "T light\\nT heavy a\\nT heavy b\\nT heavy c\\n" << 2
                                           << QStringList{"light", "heavy:a", "heavy:b", "heavy:c"};
        QTest::newRow("rows named with blanks and colons") << "T table one row\\nT table at 10:30\\n" << 2
                                                           << QStringList{"table:one row", "table:at 10:30"};
        // QtTest runs every row of the name it is given: once, in one part.
        QTest::newRow("rows of one name") << "T table same\\nT table same\\nT other\\n" << 2
                                          << QStringList{"table:same", "other"};
        QTest::newRow("rows given to the whole program") << "T f __global__ g1\\nT f __global__ g2\\nT h a __global__ g1\\n"
                                                         << 2 << QStringList{"f", "h"};
    }
    void everyCaseInExactlyOnePart()
    {
        QFETCH(QString, listing);
        QFETCH(int, parts);
        QFETCH(QStringList, cases);
        QStringList ran;
        int fewest = INT_MAX;
        int most = 0;
        for (int part = 1; part <= parts; ++part) {
            const Outcome outcome = Run(QStringLiteral("bash"),
                                        {kRunPart, m_program, QString::number(part), QString::number(parts)},
                                        Listing(listing, 0));
            QVERIFY2(outcome.code == 0, qPrintable(outcome.err));
            const QStringList lines = outcome.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            QVERIFY2(!lines.isEmpty(), qPrintable(QStringLiteral("part %1 ran nothing").arg(part)));
            fewest = std::min(fewest, int(lines.size()));
            most = std::max(most, int(lines.size()));
            for (const QString &line : lines)
                ran << line.mid(4);
        }
        std::sort(ran.begin(), ran.end());
        std::sort(cases.begin(), cases.end());
        QCOMPARE(ran, cases);
        QVERIFY2(most - fewest <= 1, qPrintable(QStringLiteral("parts ran %1 to %2 cases").arg(fewest).arg(most)));
    }

    // Each case would have passed with no test run, or with a function left out or run twice; it fails, says why
    // and starts no function.
    void partThatWouldRunNothingFails_data()
    {
        QTest::addColumn<QString>("listing");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("parts");
        QTest::addColumn<QString>("said");
        const QString two = QStringLiteral("T first\\nT second\\n");
        QTest::newRow("listing fails") << two << 3 << "1" << "2" << "-datatags failed (exit status 3)";
        QTest::newRow("listing is empty") << "" << 0 << "1" << "1" << "-datatags listed no test function";
        QTest::newRow("listing names no function") << "Usage: program [options]\\n" << 0 << "1" << "1"
                                                   << "-datatags listed no test function";
        QTest::newRow("function listed twice") << "T first\\nT second a\\nT first\\n" << 0 << "1" << "1"
                                               << "lists first twice";
        QTest::newRow("function listed twice in a row") << "T first\\nT first\\n" << 0 << "1" << "1"
                                                        << "lists first twice";
        QTest::newRow("part beyond the cases") << two << 0 << "3" << "3" << "none for part 3 of 3";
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
        const Outcome outcome = Run(QStringLiteral("bash"), {kRunPart, m_program, part, parts}, Listing(listing, status));
        QVERIFY2(outcome.code > 0, qPrintable(QStringLiteral("exit %1: %2").arg(outcome.code).arg(outcome.out)));
        QVERIFY2(outcome.err.contains(said), qPrintable(outcome.err));
        QCOMPARE(outcome.out, QString());
    }

    // Registered by parts or by function, a program runs each of its cases in exactly one test, and so does a
    // function added once the build is configured: only the program is built again.
    void registrationRunsEachCaseOnce_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QStringList>("cases");
        QTest::addColumn<QStringList>("added");
        QTest::newRow("by part") << "PARTS 2" << QStringList{"first", "table:a", "table:b"}
                                 << QStringList{"first", "table:a", "table:b", "added"};
        QTest::newRow("by function") << "EACH_FUNCTION" << QStringList{"first", "table"}
                                     << QStringList{"first", "table", "added"};
    }
    void registrationRunsEachCaseOnce()
    {
        QFETCH(QString, way);
        QFETCH(QStringList, cases);
        QFETCH(QStringList, added);
        ScratchProject project;
        QVERIFY(project.Make(way, "T first\nT table a\nT table b\n"));
        Outcome outcome = project.Ctest();
        QVERIFY2(outcome.code == 0, qPrintable(outcome.out + outcome.err));
        std::sort(cases.begin(), cases.end());
        QCOMPARE(project.Ran(), cases);

        QVERIFY(project.SetCases("T first\nT table a\nT table b\nT added\n", 0));
        outcome = project.Ctest();
        QVERIFY2(outcome.code == 0, qPrintable(outcome.out + outcome.err));
        std::sort(added.begin(), added.end());
        QCOMPARE(project.Ran(), added);
    }

    // A program whose cases cannot be known, or that lists a function twice, is a failing test that says why
    // under either way, and passes again once the program is mended.
    void registrationOfUnknownCasesFails_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QByteArray>("cases");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        for (const char *way : {"PARTS 2", "EACH_FUNCTION"}) {
            const QString listing = QLatin1String(way) == QLatin1String("PARTS 2") ? QStringLiteral("-datatags")
                                                                                    : QStringLiteral("-functions");
            QTest::addRow("%s: listing fails", way) << way << QByteArray("T first\nT second\n") << 3
                                                    << listing + QStringLiteral(" failed (exit status 3)");
            QTest::addRow("%s: listing is empty", way) << way << QByteArray() << 0
                                                       << listing + QStringLiteral(" listed no test function");
            QTest::addRow("%s: function listed twice", way) << way << QByteArray("T first\nT second\nT first\n") << 0
                                                            << listing + QStringLiteral(" lists first twice");
        }
    }
    void registrationOfUnknownCasesFails()
    {
        QFETCH(QString, way);
        QFETCH(QByteArray, cases);
        QFETCH(int, status);
        QFETCH(QString, said);
        ScratchProject project;
        QVERIFY(project.Make(way, cases));
        QVERIFY(project.SetCases(cases, status));
        Outcome outcome = project.Ctest();
        QVERIFY2(outcome.code != 0, qPrintable(outcome.out));
        QVERIFY2(outcome.out.contains(said), qPrintable(outcome.out + outcome.err));

        QVERIFY(project.SetCases("T first\nT second\n", 0));
        outcome = project.Ctest();
        QVERIFY2(outcome.code == 0, qPrintable(outcome.out + outcome.err));
        QCOMPARE(project.Ran(), (QStringList{"first", "second"}));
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

        const Outcome outcome =
            Run(QStringLiteral("bash"), {script, root.filePath(QStringLiteral("build")), part, parts}, environment);
        QVERIFY2(outcome.code == code, qPrintable(QStringLiteral("exit %1: %2").arg(outcome.code).arg(outcome.err)));
        QVERIFY2((code == 0 ? outcome.out : outcome.err).contains(said), qPrintable(outcome.out + outcome.err));
    }
};

QTEST_GUILESS_MAIN(TestTestParts)
#include "test_testparts.moc"
