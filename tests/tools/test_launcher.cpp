// The start script: run in a copy of the tree whose package check, build and program are stand-ins, so only the
// environment it hands the program is tested.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool writeScript(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    file.close();
    // The permissions are set after close, once the whole text is on disk.
    return file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

} // namespace

class TestLauncher : public QObject
{
    Q_OBJECT

private slots:
    // The simulated Lumet is the default only while the user has chosen no backend.
    void lumetBackend_data()
    {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("handedOn");
        QTest::newRow("unset") << false << "" << "sim";
        QTest::newRow("real instrument") << true << "hidraw" << "hidraw";
        QTest::newRow("simulated") << true << "sim" << "sim";
        QTest::newRow("set but empty") << true << "" << "";
    }
    void lumetBackend()
    {
        QFETCH(bool, set);
        QFETCH(QString, value);
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        QVERIFY(QFile::copy(QStringLiteral(VAREMO_SOURCE_DIR "/run.sh"), tree.filePath("run.sh")));
        QVERIFY(QDir(tree.path()).mkpath("tools"));
        QVERIFY(QDir(tree.path()).mkpath("stand-ins"));
        QVERIFY(QDir(tree.path()).mkpath("build/release/bin"));
        QVERIFY(writeScript(tree.filePath("tools/ensure-packages.sh"), "exit 0\n"));
        QVERIFY(writeScript(tree.filePath("stand-ins/cmake"), "#!/bin/sh\nexit 0\n"));
        QVERIFY(writeScript(tree.filePath("build/release/bin/Varemo"),
                            "#!/bin/sh\nprintf '%s' \"${VEX_HID_BACKEND-(unset)}\"\n"));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", tree.filePath("stand-ins") + ':' + environment.value("PATH"));
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("VAREMO_OFFSCREEN", "1");
        // An inherited value is dropped, so the "unset" row really starts without the variable.
        environment.remove("VEX_HID_BACKEND");
        if (set)
            environment.insert("VEX_HID_BACKEND", value);
        QProcess script;
        script.setProcessEnvironment(environment);
        script.start("bash", {tree.filePath("run.sh")});
        // A script that hangs for 30 seconds fails the row instead of blocking the run.
        QVERIFY(script.waitForFinished(30000));
        // On failure the script's stderr becomes the message.
        QVERIFY2(script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0,
                 script.readAllStandardError().constData());
        QTEST(QString::fromUtf8(script.readAllStandardOutput()), "handedOn");
    }

    // Both scripts build with VAREMO_JOBS compile jobs, else one per core (as nproc counts them), and refuse a
    // value that is no number of jobs before they build anything.
    void buildJobs_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("jobs");
        QTest::addColumn<QString>("built");
        for (const char *script : {"run.sh", "test.sh"}) {
            // "nproc" asks the test to read the core count; a null jobs string leaves VAREMO_JOBS
            // unset; an empty expected build means the script must refuse.
            QTest::addRow("%s, unset", script) << script << QString() << "nproc";
            QTest::addRow("%s, two", script) << script << "2" << "2";
            QTest::addRow("%s, one", script) << script << "1" << "1";
            QTest::addRow("%s, zero", script) << script << "0" << QString();
            QTest::addRow("%s, not a number", script) << script << "half" << QString();
        }
    }
    void buildJobs()
    {
        QFETCH(QString, script);
        QFETCH(QString, jobs);
        QFETCH(QString, built);
        // The marker is replaced by nproc's own output, e.g. "8\n" trimmed to "8".
        if (built == QLatin1String("nproc")) {
            QProcess nproc;
            nproc.start(QStringLiteral("nproc"), QStringList());
            QVERIFY(nproc.waitForFinished(30000));
            built = QString::fromLatin1(nproc.readAllStandardOutput()).trimmed();
            QVERIFY(!built.isEmpty());
        }
        QTemporaryDir tree;
        QVERIFY(tree.isValid());
        QVERIFY(QFile::copy(QStringLiteral(VAREMO_SOURCE_DIR "/") + script, tree.filePath(script)));
        QVERIFY(QDir(tree.path()).mkpath("tools"));
        QVERIFY(QDir(tree.path()).mkpath("stand-ins"));
        QVERIFY(QDir(tree.path()).mkpath("build/release/bin"));
        QVERIFY(writeScript(tree.filePath("tools/ensure-packages.sh"), "exit 0\n"));
        // Each build the stand-in is asked for, one line each.
        QVERIFY(writeScript(tree.filePath("stand-ins/cmake"),
                            "#!/bin/sh\nif [ \"$1\" = --build ]; then echo \"$*\" >>\"$BUILDS\"; fi\nexit 0\n"));
        QVERIFY(writeScript(tree.filePath("stand-ins/ctest"), "#!/bin/sh\nexit 0\n"));
        QVERIFY(writeScript(tree.filePath("build/release/bin/Varemo"), "#!/bin/sh\nexit 0\n"));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", tree.filePath("stand-ins") + ':' + environment.value("PATH"));
        environment.insert("VAREMO_OFFSCREEN", "1");
        environment.insert("BUILDS", tree.filePath("builds"));
        environment.remove("VAREMO_JOBS");
        // Only a null string means unset; no row passes an empty one.
        if (!jobs.isNull())
            environment.insert("VAREMO_JOBS", jobs);
        QProcess run;
        run.setProcessEnvironment(environment);
        run.start("bash", {tree.filePath(script)});
        QVERIFY(run.waitForFinished(30000));
        QFile builds(tree.filePath("builds"));
        // On refusal the exit is non-zero, stderr names the variable, and no builds file exists,
        // which shows cmake --build never ran.
        if (built.isEmpty()) {
            QVERIFY(run.exitCode() != 0);
            QVERIFY2(run.readAllStandardError().contains("VAREMO_JOBS"), "the refusal does not name VAREMO_JOBS");
            QVERIFY(!builds.exists());
            return;
        }
        QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
        QVERIFY(builds.open(QIODevice::ReadOnly));
        // Trimming first keeps the final newline from making an empty second entry, so exactly one
        // build call gives one line.
        const QList<QByteArray> lines = builds.readAll().trimmed().split('\n');
        QCOMPARE(lines.size(), 1);
        // The expected count comes last in the build call, e.g. " -j2" for VAREMO_JOBS=2.
        QVERIFY2(lines.first().endsWith(" -j" + built.toLatin1()), lines.first().constData());
    }
};

// The guiless main starts a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestLauncher)
#include "test_launcher.moc"
