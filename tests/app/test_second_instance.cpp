// Starts of the real program: the second hands its message to the first and ends; once the first is gone a new
// start takes over. The lock lives in the runtime folder when there is one, and a temporary folder that takes no
// lock costs the start nothing but a line on standard error.
#include "singleinstancechannel.h"

#include "tests/files/refusedwrites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

constexpr int kListenTimeoutMs = 60000;
constexpr int kRunTimeoutMs = 120000;
constexpr int kNoOverrideDrop = 126;

// The child runs without root's permission override (dropped from its bounding set before the program starts), so
// that a read-only folder refuses it as it refuses any user.
class ProcessWithoutOverride : public QProcess
{
protected:
    void setupChildProcess() override
    {
        if (::geteuid() == 0 && ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) != 0)
            ::_exit(kNoOverrideDrop);
    }
};

} // namespace

class TestSecondInstance : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QProcessEnvironment m_environment;
    QString m_program;

    std::unique_ptr<QProcess> Start()
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(m_environment);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(m_program, QStringList());
        return process;
    }

    // The primary listens once its socket is there: in the runtime folder.
    QString SocketPath() const
    {
        return m_root.path() + QStringLiteral("/XDG_RUNTIME_DIR/") + SingleInstanceChannel::KeyFor(QStringLiteral("Varemo"));
    }

    // The process holding the lock (its id leads the lock file).
    qint64 LockOwner() const
    {
        QFile lock(SocketPath() + QStringLiteral(".lock"));
        if (!lock.open(QIODevice::ReadOnly))
            return -1;
        return lock.readLine().trimmed().toLongLong();
    }

private slots:
    void initTestCase()
    {
        m_program = QCoreApplication::applicationDirPath() + QStringLiteral("/Varemo");
        QVERIFY(QFileInfo(m_program).isExecutable());
        m_environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            const QString folder = m_root.path() + QLatin1Char('/') + QLatin1String(name);
            QDir().mkpath(folder);
            // As a desktop keeps them: the user's alone.
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            m_environment.insert(QLatin1String(name), folder);
            // The test computes the same channel key as the program.
            qputenv(name, folder.toLocal8Bit());
        }
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // The lock and socket need no temporary folder while there is a runtime folder.
        QFile plain(m_root.path() + QStringLiteral("/plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        m_environment.insert(QStringLiteral("TMPDIR"), plain.fileName() + QStringLiteral("/tmp"));
        // Killed processes leave no leak report to read.
        m_environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    }

    void secondStartEndsAndThirdTakesOver()
    {
        QVERIFY(!QFileInfo::exists(SocketPath()));
        std::unique_ptr<QProcess> first = Start();
        QVERIFY(first->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(SocketPath()), kListenTimeoutMs);

        std::unique_ptr<QProcess> second = Start();
        QVERIFY(second->waitForFinished(10000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);

        // A killed primary leaves its lock and socket behind; the next start takes both over.
        first->kill();
        QVERIFY(first->waitForFinished());
        std::unique_ptr<QProcess> third = Start();
        QVERIFY(third->waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(LockOwner(), third->processId(), kListenTimeoutMs);
        std::unique_ptr<QProcess> fourth;
        // The third is primary now; a fourth start is delivered once it listens.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                if (third->state() != QProcess::Running)
                    return true;
                fourth = Start();
                return fourth->waitForFinished(10000) && fourth->exitCode() == 0;
            }(),
            kListenTimeoutMs);
        QCOMPARE(third->state(), QProcess::Running);
        third->kill();
        QVERIFY(third->waitForFinished());
    }

    // A first one that holds the lock but does not answer: the start ends with -1 and says so on standard error.
    void unansweredStartSaysSo()
    {
        QLockFile held(SocketPath() + QStringLiteral(".lock"));
        QVERIFY(held.tryLock(0));
        QProcess process;
        process.setProcessEnvironment(m_environment);
        process.start(m_program, QStringList());
        QVERIFY(process.waitForFinished(kRunTimeoutMs));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 255);
        const QStringList lines = QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'));
        QCOMPARE(lines.filter(QStringLiteral("already running")),
                 QStringList{QStringLiteral("Varemo is already running but did not answer; this start ends.")});
    }

    // No runtime folder and a temporary folder that takes no lock: the program runs as the only one (it writes its
    // install check and ends normally) and says why in one line on standard error.
    void startsWhateverTheTemporaryFolder_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("below");
        QTest::addColumn<QString>("reason");
        // A full disk as the program meets it: the lock file cannot be made where it belongs.
        QTest::newRow("full: nowhere to put the lock") << int(RefusedWrite::UnderRegularFile) << "tmp"
                                                       << "Not a directory";
        QTest::newRow("read-only") << int(RefusedWrite::ReadOnlyFolder) << QString() << "Permission denied";
        QTest::newRow("a file in its place") << int(RefusedWrite::UnderRegularFile) << QString()
                                             << "Not a directory";
    }
    void startsWhateverTheTemporaryFolder()
    {
        QFETCH(int, kind);
        QFETCH(QString, below);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString name = below.isEmpty() ? QStringLiteral("x") : below + QStringLiteral("/x");
        const QString written = PrepareRefusedWrite(dir.path(), RefusedWrite(kind), name);
        if (written.isEmpty())
            QSKIP("this refusal cannot be made here");
        const QString temporary = QFileInfo(written).path();
        const QString check = dir.path() + QStringLiteral("/check.txt");

        QProcessEnvironment environment = m_environment;
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        environment.insert(QStringLiteral("TMPDIR"), temporary);
        environment.insert(QStringLiteral("VAREMO_INSTALL_CHECK"), check);
        ProcessWithoutOverride process;
        process.setProcessEnvironment(environment);
        process.start(m_program, QStringList());
        QVERIFY(process.waitForFinished(kRunTimeoutMs));
        if (process.exitCode() == kNoOverrideDrop)
            QSKIP("root cannot give up its permission override here");
        const QStringList lines = QString::fromUtf8(process.readAllStandardError()).split(QLatin1Char('\n'));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(QFileInfo(check).size() > 0);
        QCOMPARE(lines.filter(QStringLiteral("single-instance")),
                 QStringList{QStringLiteral("No single-instance lock could be made in %1 (%2); running without one.")
                                 .arg(temporary, reason)});
    }
};

QTEST_GUILESS_MAIN(TestSecondInstance)
#include "test_second_instance.moc"
