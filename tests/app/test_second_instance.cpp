// Starts of the real program on one data folder: exactly one runs, whatever the environment of each start, and a
// later start brings the first window forward or says in a box that the folder is in use and ends, touching none of
// its files. A box is closed the way a quit signal closes it.
#include "singleinstancechannel.h"

#include "tests/files/refusedwrites.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

constexpr int kStartTimeoutMs = 60000;
constexpr int kRunTimeoutMs = 120000;
constexpr int kNoOverrideDrop = 126;
// Every box of a start that ends without running says so.
const char kRefused[] = "his start ends.";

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

// A started program that is ended when the test leaves it, passing or not.
struct Started {
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    QByteArray errors;
    ~Started()
    {
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished();
        }
    }
    bool Running() const { return process->state() == QProcess::Running; }
    QString Errors()
    {
        errors += process->readAllStandardError();
        return QString::fromUtf8(errors);
    }
};

// The files below a folder with their bytes.
QMap<QString, QByteArray> Files(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(file.fileName(), file.readAll());
    }
    return files;
}

} // namespace

class TestSecondInstance : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    QProcessEnvironment m_environment;
    QString m_program;

    QString Path(const QString &relative) const { return m_root.path() + QLatin1Char('/') + relative; }
    QString DataFolder() const { return Path(QStringLiteral("home/.local/share/VELMAR OSTRAND/Varemo")); }
    QString Socket(const QString &runtime) const
    {
        return runtime + QLatin1Char('/') + SingleInstanceChannel::KeyFor(QStringLiteral("Varemo"), DataFolder());
    }

    std::unique_ptr<Started> Start(const QProcessEnvironment &environment)
    {
        auto started = std::make_unique<Started>();
        started->process->setProcessEnvironment(environment);
        started->process->start(m_program, QStringList());
        if (!started->process->waitForStarted())
            qWarning("%s did not start", qPrintable(m_program));
        return started;
    }

    // The process holding the data folder's lock, as the system lists it.
    qint64 LockOwner() const
    {
        struct stat status;
        if (::stat(QFile::encodeName(DataFolder()).constData(), &status) != 0)
            return -1;
        const QString id = QStringLiteral("%1:%2:%3")
                               .arg(major(status.st_dev), 2, 16, QLatin1Char('0'))
                               .arg(minor(status.st_dev), 2, 16, QLatin1Char('0'))
                               .arg(quint64(status.st_ino));
        QFile locks(QStringLiteral("/proc/locks"));
        if (!locks.open(QIODevice::ReadOnly | QIODevice::Text))
            return -1;
        for (const QString &line : QString::fromLatin1(locks.readAll()).split(QLatin1Char('\n'))) {
            const QStringList fields = line.simplified().split(QLatin1Char(' '));
            if (fields.size() > 5 && fields.at(1) == QLatin1String("FLOCK") && fields.at(5) == id)
                return fields.at(4).toLongLong();
        }
        return -1;
    }

    // The running program answers on its socket: it is past its start, in its event loop.
    static bool Answers(const QString &socketPath)
    {
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        if (!socket.waitForConnected(10000))
            return false;
        QByteArray frame;
        QDataStream(&frame, QIODevice::WriteOnly) << qint32(0);
        socket.write(frame);
        return socket.waitForReadyRead(10000) && socket.read(1) == QByteArray("\x06", 1);
    }

    // Waits for a later start to end: 0 once it handed its message over; a start that said the folder is in use
    // shows its box, which a quit signal closes, and ends with -1. Anything else is a failure. A first one that
    // was reached did not answer; else it runs elsewhere, and the box names its process.
    void FinishLaterStart(Started &later, int expectedCode, bool reached = false)
    {
        const qint64 holder = LockOwner();
        QTRY_VERIFY_WITH_TIMEOUT(!later.Running() || later.Errors().contains(QLatin1String(kRefused)), kRunTimeoutMs);
        if (later.Running()) {
            later.process->terminate();
            QVERIFY(later.process->waitForFinished(kRunTimeoutMs));
        }
        QCOMPARE(later.process->exitStatus(), QProcess::NormalExit);
        QVERIFY2(later.process->exitCode() == expectedCode,
                 qPrintable(QStringLiteral("%1: %2").arg(later.process->exitCode()).arg(later.Errors())));
        if (expectedCode == 255) {
            const QStringList lines = later.Errors().split(QLatin1Char('\n')).filter(QLatin1String(kRefused));
            const QString said =
                reached ? QStringLiteral("Varemo is already running on the data folder %1 but did not answer. Use "
                                         "that Varemo's window, or close it; if it does not respond, end its "
                                         "process (process ID %2), then start Varemo again. This start ends.")
                              .arg(DataFolder())
                              .arg(holder)
                        : QStringLiteral("The data folder %1 is in use by a Varemo running elsewhere: in another "
                                         "session or as another user, where this start cannot reach it. To use it "
                                         "here, close that Varemo's window there, or end its process (process ID "
                                         "%2), then start Varemo again. This start ends.")
                              .arg(DataFolder())
                              .arg(holder);
            QCOMPARE(lines, QStringList{said});
        }
    }

    QProcessEnvironment Without(const char *name) const
    {
        QProcessEnvironment environment = m_environment;
        environment.remove(QLatin1String(name));
        return environment;
    }

private slots:
    void initTestCase()
    {
        m_program = QCoreApplication::applicationDirPath() + QStringLiteral("/Varemo");
        QVERIFY(QFileInfo(m_program).isExecutable());
        m_environment = QProcessEnvironment::systemEnvironment();
        // The data folder comes from HOME alone, so that a HOME through a link reaches the same one.
        m_environment.remove(QStringLiteral("XDG_DATA_HOME"));
        for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
            const QString folder = Path(QString::fromLatin1(name).toLower());
            QDir().mkpath(folder);
            // As a desktop keeps them: the user's alone.
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            m_environment.insert(QLatin1String(name), folder);
        }
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Killed processes leave no leak report to read.
        m_environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        QVERIFY(QFile::link(Path(QStringLiteral("home")), Path(QStringLiteral("home-link"))));

        // A first run fills the data folder; ended by a signal, it saves as on closing.
        std::unique_ptr<Started> first = Start(m_environment);
        QTRY_VERIFY_WITH_TIMEOUT(Answers(Socket(Path(QStringLiteral("xdg_runtime_dir")))), kStartTimeoutMs);
        first->process->terminate();
        QVERIFY(first->process->waitForFinished(kRunTimeoutMs));
        QVERIFY(QFileInfo(DataFolder() + QStringLiteral("/Setting.bin")).size() > 0);
        QVERIFY(!QDir(DataFolder() + QStringLiteral("/Density")).isEmpty());
    }

    void secondStartEndsAndThirdTakesOver()
    {
        std::unique_ptr<Started> first = Start(m_environment);
        QTRY_VERIFY_WITH_TIMEOUT(Answers(Socket(Path(QStringLiteral("xdg_runtime_dir")))), kStartTimeoutMs);
        std::unique_ptr<Started> second = Start(m_environment);
        FinishLaterStart(*second, 0);
        QVERIFY(first->Running());

        // A killed first one leaves its socket behind; the next start takes the folder and the socket over.
        first->process->kill();
        QVERIFY(first->process->waitForFinished());
        std::unique_ptr<Started> third = Start(m_environment);
        QTRY_COMPARE_WITH_TIMEOUT(LockOwner(), third->process->processId(), kStartTimeoutMs);
        std::unique_ptr<Started> fourth = Start(m_environment);
        FinishLaterStart(*fourth, 0);
        QVERIFY(third->Running());
    }

    // The folder is held by a process that listens where the start looks but never answers: the start waits its
    // time, then says that it did not answer and ends.
    void unansweredStartSaysSo()
    {
        struct Held {
            int fd;
            ~Held() { ::close(fd); }
        } held{::open(QFile::encodeName(DataFolder()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        QVERIFY(held.fd >= 0);
        QVERIFY(::flock(held.fd, LOCK_EX | LOCK_NB) == 0);
        // What ended starts left there goes first.
        QLocalServer::removeServer(Socket(Path(QStringLiteral("xdg_runtime_dir"))));
        QLocalServer silent;
        QVERIFY(silent.listen(Socket(Path(QStringLiteral("xdg_runtime_dir")))));
        std::unique_ptr<Started> later = Start(m_environment);
        FinishLaterStart(*later, 255, true);
    }

    // The same boxes in Japanese: each names the holder's process, and its sentences follow each other without a
    // space, as Japanese writes them.
    void japaneseBoxesJoinSentencesWithoutSpace_data()
    {
        QTest::addColumn<bool>("reached");
        QTest::newRow("did not answer") << true;
        QTest::newRow("running elsewhere") << false;
    }
    void japaneseBoxesJoinSentencesWithoutSpace()
    {
        QFETCH(bool, reached);
        struct Held {
            int fd;
            ~Held() { ::close(fd); }
        } held{::open(QFile::encodeName(DataFolder()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
        QVERIFY(held.fd >= 0);
        QVERIFY(::flock(held.fd, LOCK_EX | LOCK_NB) == 0);
        QLocalServer::removeServer(Socket(Path(QStringLiteral("xdg_runtime_dir"))));
        QLocalServer silent;
        if (reached)
            QVERIFY(silent.listen(Socket(Path(QStringLiteral("xdg_runtime_dir")))));
        QTranslator japanese;
        QVERIFY(japanese.load(QCoreApplication::applicationDirPath() + QStringLiteral("/Varemo_jpn.qm")));
        const auto tr = [&japanese](const char *source) {
            const QString text = japanese.translate("QObject", source);
            if (text.isEmpty())
                qWarning("no Japanese for: %s", source);
            return text;
        };
        const QString pid = QString::number(QCoreApplication::applicationPid());
        const QString said =
            reached ? tr("Varemo is already running on the data folder %1 but did not answer.").arg(DataFolder()) +
                          tr("Use that Varemo's window, or close it; if it does not respond, end its process "
                             "(process ID %1), then start Varemo again. This start ends.")
                              .arg(pid)
                    : tr("The data folder %1 is in use by a Varemo running elsewhere: in another session or as "
                         "another user, where this start cannot reach it.")
                              .arg(DataFolder()) +
                          tr("To use it here, close that Varemo's window there, or end its process (process ID "
                             "%1), then start Varemo again. This start ends.")
                              .arg(pid);
        QVERIFY(said.contains(QStringLiteral("。")) && !said.contains(QStringLiteral("。 ")));

        QProcessEnvironment environment = m_environment;
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("ja"));
        std::unique_ptr<Started> later = Start(environment);
        // The box's line names the folder, whatever its words; it is then compared whole.
        const auto told = [&later, this] {
            const QString errors = later->Errors();
            const int at = errors.indexOf(DataFolder());
            return at >= 0 && errors.indexOf(QLatin1Char('\n'), at) > 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(!later->Running() || told(), kRunTimeoutMs);
        if (later->Running()) {
            later->process->terminate();
            QVERIFY(later->process->waitForFinished(kRunTimeoutMs));
        }
        QVERIFY2(later->Errors().split(QLatin1Char('\n')).contains(said), qPrintable(later->Errors()));
        QCOMPARE(later->process->exitCode(), 255);
    }

    // The data folder is moved away while the program runs and a copy put in its place: a second start takes the
    // copy, leaves the first one's socket alone, and the first, ended, saves nothing into the copy (it says why).
    void movedFolderIsNotWrittenByTheFirst()
    {
        const QString runtimeSocket = Socket(Path(QStringLiteral("xdg_runtime_dir")));
        std::unique_ptr<Started> first = Start(m_environment);
        QTRY_VERIFY_WITH_TIMEOUT(Answers(runtimeSocket), kStartTimeoutMs);
        const QString moved = DataFolder() + QStringLiteral(".moved");
        const auto putBack = qScopeGuard([this, moved] {
            QDir(DataFolder()).removeRecursively();
            QDir().rename(moved, DataFolder());
        });
        QVERIFY(QDir().rename(DataFolder(), moved));
        QCOMPARE(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), moved, DataFolder()}), 0);

        std::unique_ptr<Started> second = Start(m_environment);
        QTRY_COMPARE_WITH_TIMEOUT(LockOwner(), second->process->processId(), kStartTimeoutMs);
        // The second listens in the temporary folder; the first one's socket still answers.
        QTRY_VERIFY_WITH_TIMEOUT(Answers(Path(QStringLiteral("tmpdir")) + QLatin1Char('/') +
                                         SingleInstanceChannel::KeyFor(QStringLiteral("Varemo"), DataFolder())),
                                 kStartTimeoutMs);
        QVERIFY(Answers(runtimeSocket));
        const QMap<QString, QByteArray> copy = Files(DataFolder());

        first->process->terminate();
        QVERIFY(first->process->waitForFinished(kRunTimeoutMs));
        QCOMPARE(Files(DataFolder()), copy);
        QVERIFY2(first->Errors().contains(
                     QStringLiteral("The data folder %1 was replaced by another folder while Varemo ran.")
                         .arg(DataFolder())),
                 qPrintable(first->Errors()));
        QVERIFY(second->Running());
        second->process->terminate();
        QVERIFY(second->process->waitForFinished(kRunTimeoutMs));
    }

    // Two starts on one data folder in whatever environment: the first runs on, the second brings it forward where
    // it can reach its socket and otherwise says the folder is in use; no file of the folder changes.
    void oneRunsWhateverTheEnvironment_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<int>("code");
        QTest::newRow("runtime folder, then none") << "runtime" << "none" << 255;
        // The later start looks in the temporary folder too, where the first one listens.
        QTest::newRow("no runtime folder, then one") << "none" << "runtime" << 0;
        QTest::newRow("different runtime folders") << "runtime" << "other runtime" << 255;
        QTest::newRow("HOME through a link") << "runtime" << "link" << 0;
        QTest::newRow("no usable folder for the second") << "runtime" << "unusable" << 255;
        QTest::newRow("no usable folder for the first") << "unusable" << "runtime" << 255;
        QTest::newRow("no usable folder for either") << "unusable" << "unusable" << 255;
    }
    void oneRunsWhateverTheEnvironment()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(int, code);
        const auto environment = [this](const QString &kind) {
            QProcessEnvironment environment = m_environment;
            if (kind == QLatin1String("none") || kind == QLatin1String("unusable"))
                environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            if (kind == QLatin1String("unusable"))
                environment.insert(QStringLiteral("TMPDIR"), Path(QStringLiteral("home/.bashrc/tmp")));
            if (kind == QLatin1String("other runtime"))
                environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Path(QStringLiteral("other")));
            if (kind == QLatin1String("link"))
                environment.insert(QStringLiteral("HOME"), Path(QStringLiteral("home-link")));
            return environment;
        };
        QFile plain(Path(QStringLiteral("home/.bashrc")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        QDir().mkpath(Path(QStringLiteral("other")));
        const QMap<QString, QByteArray> before = Files(Path(QStringLiteral("home")));

        std::unique_ptr<Started> one = Start(environment(first));
        QTRY_COMPARE_WITH_TIMEOUT(LockOwner(), one->process->processId(), kStartTimeoutMs);
        std::unique_ptr<Started> two = Start(environment(second));
        FinishLaterStart(*two, code);
        QVERIFY(one->Running());
        QCOMPARE(LockOwner(), one->process->processId());
        QCOMPARE(Files(Path(QStringLiteral("home"))), before);
    }

    // Three starts at once: one runs, the others hand their message to it once it listens, even while it is still
    // starting; none says it did not answer.
    void raceOfThree()
    {
        const QMap<QString, QByteArray> before = Files(Path(QStringLiteral("home")));
        std::vector<std::unique_ptr<Started>> starts;
        for (int i = 0; i < 3; ++i)
            starts.push_back(Start(m_environment));
        QTRY_VERIFY_WITH_TIMEOUT(std::count_if(starts.begin(), starts.end(),
                                               [](const std::unique_ptr<Started> &s) { return s->Running(); }) <= 1,
                                 kRunTimeoutMs);
        int running = 0;
        for (const auto &start : starts) {
            if (start->Running()) {
                ++running;
                QCOMPARE(LockOwner(), start->process->processId());
                continue;
            }
            QCOMPARE(start->process->exitStatus(), QProcess::NormalExit);
            QVERIFY2(start->process->exitCode() == 0, qPrintable(start->Errors()));
        }
        QCOMPARE(running, 1);
        QVERIFY(Answers(Socket(Path(QStringLiteral("xdg_runtime_dir")))));
        QCOMPARE(Files(Path(QStringLiteral("home"))), before);
    }

    // No runtime folder and a temporary folder that takes no socket: the program still runs (it writes its install
    // check and ends normally) and says in one line on standard error that no later start can reach it.
    void startsWhateverTheTemporaryFolder_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("below");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nowhere to put the socket") << int(RefusedWrite::UnderRegularFile) << "tmp" << "Not a directory";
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

        QProcessEnvironment environment = Without("XDG_RUNTIME_DIR");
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
        QCOMPARE(lines.filter(QStringLiteral("socket")),
                 QStringList{QStringLiteral("No later start can bring this window forward: no socket could be made "
                                            "in %1 (%2).")
                                 .arg(temporary, reason)});
    }
};

QTEST_GUILESS_MAIN(TestSecondInstance)
#include "test_second_instance.moc"
