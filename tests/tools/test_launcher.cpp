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
        environment.remove("VEX_HID_BACKEND");
        if (set)
            environment.insert("VEX_HID_BACKEND", value);
        QProcess script;
        script.setProcessEnvironment(environment);
        script.start("bash", {tree.filePath("run.sh")});
        QVERIFY(script.waitForFinished(30000));
        QVERIFY2(script.exitStatus() == QProcess::NormalExit && script.exitCode() == 0,
                 script.readAllStandardError().constData());
        QTEST(QString::fromUtf8(script.readAllStandardOutput()), "handedOn");
    }
};

QTEST_GUILESS_MAIN(TestLauncher)
#include "test_launcher.moc"
