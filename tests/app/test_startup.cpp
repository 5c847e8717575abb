// The program's run after the single-instance check, in process, with a recording error presenter.
#include "app/datafolder.h"
#include "app/documentfiles.h"
#include "app/messagetables.h"
#include "app/startup.h"
#include "app/storeconventions.h"
#include "app/storeio.h"
#include "app/widgets/uipresenter.h"
#include "qtsingleapplication.h"
#include "singleinstancechannel.h"
#include "tests/gui/scriptedpresenter.h"
#include "tests/files/refusedwrites.h"
#include "docfixtures.h"
#include "startuptestutil.h"

#include <QDataStream>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <sys/stat.h>
#include <new>
#include <stdexcept>

namespace {

// Window boxes of a run show nothing, so none can block it.
class QuietPresenter : public CUiPresenter
{
public:
    void ShowRecord(QWidget *, const RecordBox &) override {}
};
QuietPresenter g_quiet;

// Keeps every box instead of showing it.
class RecordingPresenter : public CUiPresenter
{
public:
    void ShowRecord(QWidget *, const RecordBox &box) override { shown.append(box); }
    QList<RecordBox> shown;
};

struct Shown {
    int message;
    ErrorMessageRecord record;
};

void QuitLoop(int code)
{
    QTimer::singleShot(0, qApp, [code] { QCoreApplication::exit(code); });
}

// Ends a loop that a signal failed to end, so the test fails instead of hanging; never fires otherwise.
constexpr int kSignalNotHandled = 99;
void GuardLoop()
{
    QTimer::singleShot(30000, qApp, [] { QCoreApplication::exit(kSignalNotHandled); });
}

const char kSecondSignalChild[] = "--second-signal-child";

// The child of secondSignalEndsAtOnce: one run that is sent SIGTERM in its event loop and again while it shuts
// down. Each step it reaches is printed at once, since the program may end without flushing.
int RunSecondSignalChild(int argc, char *argv[])
{
    QtSingleApplication app(QStringLiteral("VaremoStartupTest"), argc, argv);
    CUiPresenter::Install(&g_quiet);
    return RunApplication(
        app, [](int message, const ErrorMessageRecord &) { std::printf("error %d\n", message); },
        [](int step) {
            std::printf("step %d\n", step);
            std::fflush(stdout);
            if (step == kStepEventLoop)
                GuardLoop();
            if (step == kStepEventLoop || step == kStepDestroyWindow)
                raise(SIGTERM);
        },
        QString::fromLocal8Bit(argv[2]));
}

const char kFullDiskChild[] = "--full-disk-child";

// The child of signalShutDownWithFullDisk: its loop is ended by SIGTERM once no file may grow any more, as on a
// full disk. A box it asks for is printed instead of shown.
int RunFullDiskChild(int argc, char *argv[])
{
    QtSingleApplication app(QStringLiteral("VaremoStartupTest"), argc, argv);
    CUiPresenter::Install(&g_quiet);
    return RunApplication(
        app,
        [](int message, const ErrorMessageRecord &) {
            std::printf("error %d\n", message);
            std::fflush(stdout);
        },
        [](int step) {
            if (step != kStepEventLoop)
                return;
            GuardLoop();
            std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit limit = {};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &limit);
            raise(SIGTERM);
        },
        QString::fromLocal8Bit(argv[2]));
}

const char kDataFolderChild[] = "--data-folder-child";

// Fails the lock as a file system without locks does.
int NoLocks(int, int)
{
    errno = ENOLCK;
    return -1;
}

// The child of dataFolderNotToItself: a start's look at its data folder, its boxes printed and the question
// answered as argv[3] says ("yes", "no", or "enter": the box's default button). argv[4] "nolocks": locking fails;
// "denied": the start runs without root's permission override.
int RunDataFolderChild(int argc, char *argv[])
{
    if (argc > 4 && std::strcmp(argv[4], "nolocks") == 0)
        SingleInstanceChannel::SetLockCallForTesting(NoLocks);
    // Root meets the folder's permission bits as its owner would.
    std::unique_ptr<WithoutPermissionOverride> owner;
    if (argc > 4 && std::strcmp(argv[4], "denied") == 0)
        owner = std::make_unique<WithoutPermissionOverride>();
    SetProgramIdentity();
    QtSingleApplication app(QStringLiteral("VaremoStartupTest"), argc, argv);
    int code = 0;
    {
        ScriptedPresenter script;
        if (std::strcmp(argv[3], "enter") == 0)
            script.ExpectAskDefault(QString());
        else if (std::strcmp(argv[3], "none") == 0)
            script.ExpectWarn(QString());
        else
            script.ExpectAsk(QString(), std::strcmp(argv[3], "yes") == 0 ? QMessageBox::Yes : QMessageBox::No);
        code = ReportUnheldDataFolder(app, QString::fromLocal8Bit(argv[2]));
        for (const ScriptedPresenter::Call &call : script.Calls())
            std::printf("%s %s\n", call.kind == ScriptedPresenter::Kind::Ask ? "ask" : "warn",
                        qUtf8Printable(call.text));
        if (!script.Done())
            std::printf("problem %s\n", qUtf8Printable(script.Problems()));
    }
    return code;
}

const char kUnusableFolderChild[] = "--unusable-folder-child";

// Gives bytes of the filled file system under folder back.
bool Free(const QString &folder, qint64 bytes)
{
    const QByteArray filler = QFile::encodeName(folder + QStringLiteral("/filler"));
    struct stat info = {};
    return ::stat(filler.constData(), &info) == 0 && info.st_size >= bytes &&
           ::truncate(filler.constData(), info.st_size - bytes) == 0;
}

// A first run on the data folder, in a process of its own, which makes the folder as a user's first start does.
bool FirstRun(int argc, char *argv[])
{
    const pid_t child = ::fork();
    if (child == 0) {
        SetProgramIdentity();
        QtSingleApplication app(QStringLiteral("VaremoStartupTest"), argc, argv);
        CUiPresenter::Install(&g_quiet);
        _exit(RunApplication(
                  app, {},
                  [](int step) {
                      if (step == kStepEventLoop)
                          QuitLoop(0);
                  },
                  QString::fromLocal8Bit(argv[2])) == 0
                  ? 0
                  : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The child of existingFolderUnusable: a start that holds its data folder looks whether it can write it, its box
// printed, and a start it lets go on runs to its event loop and quits ("run <code>", and "error <message>" for a
// run that failed). argv[3]: "denied" runs without root's permission override, "limit" with no file allowed to
// grow, "small-limit" with none beyond 100 KiB, "small-disk" and "no-room" as the system would count a disk with
// 100 KiB or 4 bytes free, "full", "nearly-full" (100 KiB free) and "read-only" on a file system of their own (a
// line "skip" where none can be made).
// The scripted boxes, with SIGTERM raised while a warning is up where asked.
class SignalAtWarning : public ScriptedPresenter
{
public:
    explicit SignalAtWarning(bool raiseSignal) : m_raise(raiseSignal) {}
    void Warn(QWidget *parent, const QString &text, const QString &informativeText) override
    {
        ScriptedPresenter::Warn(parent, text, informativeText);
        if (m_raise)
            raise(SIGTERM);
    }

private:
    bool m_raise;
};

int RunUnusableFolderChild(int argc, char *argv[])
{
    const QString how = QString::fromLocal8Bit(argv[3]);
    const QString owner = QDir::cleanPath(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/VELMAR OSTRAND"));
    const bool nearlyFull = how == QLatin1String("nearly-full");
    // A first start into an empty folder on a disk with 100 KiB free: the installation data does not fit.
    const bool firstOnSmall = how == QLatin1String("first-small");
    if (firstOnSmall) {
        if (!PrivateFileSystem(owner, "size=16m,mode=0755", false) || !Fill(owner) || !Free(owner, 100 * 1024)) {
            std::printf("skip\n");
            return 0;
        }
    }
    if (how == QLatin1String("full") || how == QLatin1String("read-only") || nearlyFull) {
        const bool readOnly = how == QLatin1String("read-only");
        // A nearly full disk holds a data folder a first run made, as a user's would.
        if (!PrivateFileSystem(owner, nearlyFull ? "size=16m,mode=0755" : "size=256k,mode=0755", readOnly) ||
            (nearlyFull && !FirstRun(argc, argv)) || (!readOnly && !Fill(owner)) ||
            (nearlyFull && !Free(owner, 100 * 1024))) {
            std::printf("skip\n");
            return 0;
        }
    }
    std::unique_ptr<WithoutPermissionOverride> dropped;
    if (how == QLatin1String("denied"))
        dropped = std::make_unique<WithoutPermissionOverride>();
    std::unique_ptr<FileSizeLimit> limit;
    if (how == QLatin1String("limit"))
        limit = std::make_unique<FileSizeLimit>(0);
    if (how == QLatin1String("small-limit"))
        limit = std::make_unique<FileSizeLimit>(100 * 1024);
    if (how == QLatin1String("small-disk"))
        DataFolder::SetFreeBytesForTesting(100 * 1024);
    if (how == QLatin1String("no-room"))
        DataFolder::SetFreeBytesForTesting(4);
    SetProgramIdentity();
    QtSingleApplication app(QStringLiteral("VaremoStartupTest"), argc, argv);
    int code = 0;
    {
        // "signal": a quit signal comes while the notice is up, as at a logout.
        SignalAtWarning script(argc > 4 && std::strcmp(argv[4], "signal") == 0);
        script.ExpectWarn(QString());
        code = ReportUnusableDataFolder(app, QString::fromLocal8Bit(argv[2]));
        for (const ScriptedPresenter::Call &call : script.Calls())
            std::printf("warn %s\n", qUtf8Printable(call.text));
    }
    if (code != 0)
        return code;
    std::fflush(stdout);
    CUiPresenter::Install(&g_quiet);
    const int run = RunApplication(
        app,
        [](int message, const ErrorMessageRecord &) {
            std::printf("error %d\n", message);
            std::fflush(stdout);
        },
        [](int step) {
            if (step == kStepEventLoop)
                QuitLoop(0);
        },
        QString::fromLocal8Bit(argv[2]));
    std::printf("run %d\n", run);
    return run;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

public:
    explicit TestStartup(const QString &programFolder) : m_programFolder(programFolder) {}

private:
    // Runs the program with the hook; records every error box and the steps reached.
    int Run(const StartupStepHook &hook)
    {
        m_shown.clear();
        m_steps.clear();
        // No window box may block a run.
        CUiPresenter::Install(&g_quiet);
        const int code = RunApplication(
            *qobject_cast<QtSingleApplication *>(qApp),
            [this](int message, const ErrorMessageRecord &record) { m_shown.append({message, record}); },
            [this, hook](int step) {
                m_steps.append(step);
                if (hook)
                    hook(step);
            },
            m_programFolder);
        CUiPresenter::Install(nullptr);
        return code;
    }

    QString m_programFolder;
    QList<Shown> m_shown;
    QList<int> m_steps;

private slots:
    // Runs first, while the message tables of this process are still empty.
    void failureBeforeTheTablesExist()
    {
        QVERIFY(ErrorMessageTable().isEmpty());
        UserFolders folders;
        const int code = Run([](int step) {
            if (step == kStepStaticNames)
                throw std::runtime_error("early");
        });
        QCOMPARE(code, -2);
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown[0].message, 61);
        QCOMPARE(m_shown[0].record.text, QStringLiteral("Unknown error has occurred."));
        QCOMPARE(m_shown[0].record.icon, int(MessageIconCritical));
    }

    void cleanRunReturnsLoopCode()
    {
        UserFolders folders;
        const int code = Run([](int step) {
            if (step == kStepEventLoop)
                QuitLoop(3);
        });
        QCOMPARE(code, 3);
        QVERIFY(m_shown.isEmpty());
        QCOMPARE(m_steps.last(), int(kStepDestroyRest));
        // The settings file was written after the loop.
        QVERIFY(QFile::exists(AppDataDir() + QStringLiteral("/Setting.bin")));
        const QFont font = QApplication::font();
        // English runs in the proportional Latin font.
        QCOMPARE(font.family(), QStringLiteral("DejaVu Sans Condensed"));
        QCOMPARE(font.pointSize(), 9);
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Varemo"));
        QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("VELMAR OSTRAND"));
    }

    void dataFolderCannotBeMade()
    {
        UserFolders folders;
        // A regular file where the data root must be.
        QFile blocker(folders.root.path() + QStringLiteral("/data"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const int code = Run([](int step) {
            if (step == kStepEventLoop)
                QuitLoop(0);
        });
        QCOMPARE(code, -2);
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown[0].message, 1);
        QCOMPARE(m_shown[0].record.text, QStringLiteral("Failed to load the application data."));
        QVERIFY(!m_steps.contains(kStepMainWindow));
        QCOMPARE(m_steps.last(), int(kStepDestroyRest));
    }

    void readingDocumentsFails()
    {
        UserFolders folders;
        const int code = Run([](int step) {
            if (step == kStepEventLoop)
                QuitLoop(0);
            if (step != kStepMainWindow)
                return;
            // Another folder takes the place of the data folder held (this process's own is another): reading
            // makes no folder, so only a folder not to be read from fails the lists. Its own notice is not this
            // test's: left to the start, it would come up in the next run's event loop.
            DataFolder::SetNotifier([](const QString &) {});
            const QString folder = AppDataDir();
            const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            DataFolder::Hold(folder, fd);
            if (fd >= 0)
                ::close(fd);
            QDir().rename(folder, folder + QStringLiteral(".moved"));
            QDir().mkpath(folder);
        });
        QCOMPARE(code, -2);
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown[0].message, 3);
        QVERIFY(!m_steps.contains(kStepEventLoop));
    }

    void settingsCannotBeWritten()
    {
        UserFolders folders;
        const int code = Run([](int step) {
            if (step != kStepEventLoop)
                return;
            const QString path = AppDataDir() + QStringLiteral("/Setting.bin");
            QFile::remove(path);
            QDir().mkpath(path);
            QuitLoop(0);
        });
        QCOMPARE(code, -2);
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown[0].message, 2);
    }

    // The box at the end of a run whose settings could not be saved names the file and the system's reason
    // beneath the message; a pipe or folder in the file's place was left alone at the start, and the line says so.
    void quitSaveFailureNamesTheReason_data()
    {
        QTest::addColumn<QString>("thing"); // what is at the settings file's path when the run starts
        QTest::addColumn<QString>("reason");
        const QString leftAlone = "not a regular file: it was left alone unread, and nothing is saved in its place";
        QTest::newRow("full disk") << "file" << "the file would be larger than this user may write";
        QTest::newRow("pipe in its place") << "pipe" << leftAlone;
        QTest::newRow("folder in its place") << "folder" << leftAlone;
    }

    void quitSaveFailureNamesTheReason()
    {
        QFETCH(QString, thing);
        QFETCH(QString, reason);
        UserFolders folders;
        QCoreApplication::setApplicationName(QStringLiteral("Varemo"));
        QCoreApplication::setOrganizationName(QStringLiteral("VELMAR OSTRAND"));
        const QString path = AppDataDir() + QStringLiteral("/Setting.bin");
        QVERIFY(QDir().mkpath(AppDataDir()));
        const auto clear = qScopeGuard([&path] { QFile::remove(path) || QDir().rmdir(path); });
        if (thing == "pipe")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (thing == "folder")
            QVERIFY(QDir().mkdir(path));
        // The default box, as the user sees it.
        RecordingPresenter boxes;
        CUiPresenter::Install(&boxes);
        std::unique_ptr<FileSizeLimit> full;
        const int code = RunApplication(
            *qobject_cast<QtSingleApplication *>(qApp), StartupErrorPresenter(),
            [&full, &thing](int step) {
                if (step == kStepEventLoop) {
                    if (thing == "file")
                        full.reset(new FileSizeLimit(0));
                    QuitLoop(0);
                } else if (step == kStepDestroyWindow) {
                    full.reset();
                }
            },
            m_programFolder);
        CUiPresenter::Install(nullptr);
        full.reset();
        QCOMPARE(code, -2);
        QVERIFY(!boxes.shown.isEmpty());
        QCOMPARE(boxes.shown.last().text, QStringLiteral("Failed to save the file."));
        QCOMPARE(boxes.shown.last().informativeText, path + QStringLiteral(": ") + reason);
    }

    void quitSignalSavesAndEnds_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("window"); // whether the main window was built
        QTest::newRow("SIGTERM in the loop") << SIGTERM << int(kStepEventLoop) << true;
        QTest::newRow("Ctrl-C in the loop") << SIGINT << int(kStepEventLoop) << true;
        QTest::newRow("SIGHUP in the loop") << SIGHUP << int(kStepEventLoop) << true;
        // Seen once the stores have loaded, before the loop exists to be ended: the run ends there.
        QTest::newRow("SIGTERM during start-up") << SIGTERM << int(kStepIdentity) << false;
        QTest::newRow("Ctrl-C while the stores load") << SIGINT << int(kStepInitialize) << false;
    }

    void quitSignalSavesAndEnds()
    {
        QFETCH(int, signal);
        QFETCH(int, step);
        QFETCH(bool, window);
        UserFolders folders;
        struct sigaction before = {};
        QCOMPARE(sigaction(signal, nullptr, &before), 0);
        const auto settings = [] { return AppDataDir() + QStringLiteral("/Setting.bin"); };
        const int code = Run([signal, step, &settings](int now) {
            if (now == kStepEventLoop) {
                // Only the shut-down may write it now.
                QFile::remove(settings());
                GuardLoop();
            }
            if (now == step)
                raise(signal);
        });
        QCOMPARE(code, 128 + signal);
        QVERIFY(m_shown.isEmpty());
        QCOMPARE(m_steps.contains(kStepMainWindow), window);
        QCOMPARE(m_steps.contains(kStepEventLoop), window);
        QVERIFY(QFile::exists(settings()));
        QCOMPARE(m_steps.last(), int(kStepDestroyRest));
        // The run hands the signal back as it found it.
        struct sigaction after = {};
        QCOMPARE(sigaction(signal, nullptr, &after), 0);
        QVERIFY(after.sa_handler == before.sa_handler);
    }

    // A start that does not get its data folder to itself: one that finds it held by a first it cannot reach says
    // where that runs and how to end it; one whose folder cannot be made or opened says why and what to do, and
    // ends; only one that cannot lock asks whether to start anyway, and Enter (the default) does not start.
    void dataFolderNotToItself_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("box");
        const QString folder = QStringLiteral("%1/VELMAR OSTRAND/Varemo");
        const QString held = QStringLiteral("warn The data folder ") + folder +
                             QStringLiteral(" is in use by a Varemo running elsewhere: in another session or as "
                                            "another user, where this start cannot reach it. To use it here, close "
                                            "that Varemo's window there, or end its process (process ID %2), then "
                                            "start Varemo again. This start ends.\n");
        const QString unlocked =
            QStringLiteral("ask The data folder ") + folder +
            QStringLiteral(" cannot be locked (no locks available): another copy of Varemo started on it would not "
                           "be noticed, and two copies on one data folder overwrite each other's files.\n\nStart "
                           "anyway?\n");
        const QString unusable = QStringLiteral("warn Varemo cannot use its data folder ") + folder +
                                 QStringLiteral(": %2.\n\n%3 This start ends.\n");
        QTest::newRow("held elsewhere") << "held" << "none" << 255 << held;
        QTest::newRow("no lock, the user goes on") << "nolocks" << "yes" << 0 << unlocked;
        QTest::newRow("no lock, the user quits") << "nolocks" << "no" << 255 << unlocked;
        QTest::newRow("no lock, the user presses Enter") << "nolocks" << "enter" << 255 << unlocked;
        QTest::newRow("a file in its place")
            << "file" << "none" << 255
            << unusable.arg(QStringLiteral("%1"),
                            QStringLiteral("a file, not a folder, lies at that place or at a folder above it (not a "
                                           "directory)"),
                            QStringLiteral("Move or rename that file, then start Varemo again."));
        QTest::newRow("may not create it")
            << "denied" << "none" << 255
            << unusable.arg(QStringLiteral("%1"),
                            QStringLiteral("your user may not create or open it (permission denied)"),
                            QStringLiteral("Give your user the right to create and write that folder (or start "
                                           "Varemo as the user it belongs to), then start Varemo again."));
    }
    void dataFolderNotToItself()
    {
        QFETCH(QString, place);
        QFETCH(QString, answer);
        QFETCH(int, code);
        QFETCH(QString, box);
        UserFolders folders;
        const QString data = folders.root.path() + QStringLiteral("/data");
        const QString folder = data + QStringLiteral("/VELMAR OSTRAND/Varemo");
        int fd = -1;
        const auto release = qScopeGuard([&fd, data] {
            if (fd >= 0)
                ::close(fd);
            QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        if (place == QLatin1String("held")) {
            // Held by a process whose socket lies in a runtime folder this start does not look in.
            QVERIFY(QDir().mkpath(folder));
            fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            QVERIFY(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0);
            box = box.arg(data).arg(QCoreApplication::applicationPid());
        } else if (place == QLatin1String("file")) {
            // Something that is no folder in the data folder's place.
            QVERIFY(QDir().mkpath(data + QStringLiteral("/VELMAR OSTRAND")));
            QFile plain(folder);
            QVERIFY(plain.open(QIODevice::WriteOnly));
            box = box.arg(data);
        } else if (place == QLatin1String("denied")) {
            QVERIFY(QDir().mkpath(data));
            QVERIFY(QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            if (::geteuid() == 0 && !WithoutPermissionOverride().Without())
                QSKIP("root may create it anyway, and cannot give up that right here");
            box = box.arg(data);
        } else {
            box = box.arg(data);
        }
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QString::fromLatin1(kDataFolderChild), m_programFolder, answer, place});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
        child.setProcessEnvironment(environment);
        child.start();
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), code);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()), box);
    }

    // Without a language chosen (here: a data folder that cannot be made, so no choice can be read), the box speaks
    // the desktop's language.
    void unusableFolderInTheDesktopsLanguage()
    {
        UserFolders folders;
        const QString data = folders.root.path() + QStringLiteral("/data");
        QVERIFY(QDir().mkpath(data + QStringLiteral("/VELMAR OSTRAND")));
        QFile plain(data + QStringLiteral("/VELMAR OSTRAND/Varemo"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        QTranslator german;
        QVERIFY(german.load(QCoreApplication::applicationDirPath() + QStringLiteral("/Varemo_deu.qm")));
        const QString expected = german.translate("QObject", "Move or rename that file, then start Varemo again.");
        QVERIFY(!expected.isEmpty());
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QString::fromLatin1(kDataFolderChild), QCoreApplication::applicationDirPath(),
                            QStringLiteral("none"), QStringLiteral("file")});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
        environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        child.setProcessEnvironment(environment);
        child.start();
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 255);
        const QString shown = QString::fromUtf8(child.readAllStandardOutput());
        QVERIFY2(shown.startsWith(QStringLiteral("warn ")) && shown.contains(expected), qPrintable(shown));
    }

    // A start that holds an existing data folder it can read starts, whatever it cannot write there (the folder, its
    // settings, the folder of every data group, a full disk, a read-only file system, a file-size limit): it says
    // once what it cannot save, and why, and runs; the saves the quit cannot make are not said again. So does one
    // with a copy set aside or a hidden folder read-only in it, without a word.
    void existingFolderUnusable_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("box"); // %1: the data folder
        const QString partly = QStringLiteral("warn Varemo cannot write all of its data folder %1: ");
        const QString goesOn = QStringLiteral(" Varemo starts; a save that cannot be made there is refused with its "
                                              "reason.\nrun 0\n");
        const QString giveRight = QStringLiteral("\n\nTo save there, give your user the right to write it.");
        const QString makeRoom = QStringLiteral("the disk it lies on is full (no space left on device).\n\nMake room "
                                                "on that disk to save larger files.");
        QTest::newRow("another user's folder")
            << "folder" << "C" << 0
            << partly + "your user may not write into it (permission denied)." + giveRight + goesOn;
        QTest::newRow("the folder of every data group not writable")
            << "top-folder" << "C" << 0
            << partly + "Chart in it cannot be written (permission denied)." + giveRight + goesOn;
        QTest::newRow("settings not writable")
            << "settings" << "C" << 0
            << partly + "Setting.bin in it cannot be written (permission denied)." + giveRight + goesOn;
        QTest::newRow("full disk") << "full" << "C" << 0 << partly + makeRoom + goesOn;
        QTest::newRow("no room for the settings") << "no-room" << "C" << 0 << partly + makeRoom + goesOn;
        QTest::newRow("read-only file system")
            << "read-only" << "C" << 0
            << partly + "it lies on a read-only file system (read-only file system).\n\nMake that place writable, "
                        "or start Varemo with XDG_DATA_HOME naming a writable folder." + goesOn;
        QTest::newRow("no file may grow")
            << "limit" << "C" << 0
            << partly + "Setting.bin in it cannot be written (the file would be larger than this user may write)."
                        "\n\nRaise your user's file-size limit (ulimit -f) to save larger files." + goesOn;
        QTest::newRow("a data group restored read-only")
            << "sub-folder" << "C" << 0
            << partly + "Chart/Data in it cannot be written (permission denied).\n\nTo save there, give your user "
                        "the right to write it." + goesOn;
        // A chart imported while another group was current has no folder in it, nor has recognition one.
        QTest::newRow("a data group restored read-only, a chart imported elsewhere")
            << "imported-elsewhere" << "C" << 0
            << partly + "Chart/Data in it cannot be written (permission denied).\n\nTo save there, give your user "
                        "the right to write it." + goesOn;
        QTest::newRow("a nearly full disk")
            << "small-disk" << "C" << 0
            << partly + "the disk it lies on has only 100 KiB free.\n\nMake room on that disk to save larger "
                        "files." + goesOn;
        QTest::newRow("a nearly full disk of its own")
            << "nearly-full" << "C" << 0
            << partly + "the disk it lies on has only 100 KiB free.\n\nMake room on that disk to save larger "
                        "files." + goesOn;
        QTest::newRow("a small file-size limit")
            << "small-limit" << "C" << 0
            << partly + "a file larger than 100 KiB cannot be saved: the file would be larger than this user may "
                        "write.\n\nRaise your user's file-size limit (ulimit -f) to save larger files." + goesOn;
        // No choice of language can be read there: the desktop's is spoken (the box holds the advice's source).
        QTest::newRow("another user's folder, German desktop")
            << "folder" << "de_DE.UTF-8" << 0 << "To save there, give your user the right to write it.";
        // A first start without room for the installation data starts without what did not fit, and says which
        // file could not be saved and why.
        QTest::newRow("a first start on a nearly full disk")
            << "first-small" << "C" << 0
            << partly + "the disk it lies on has only 100 KiB free.\n\nMake room on that disk to save larger "
                        "files." + goesOn;
        // What cannot be read ends the start, named as such.
        const QString ends = QStringLiteral("warn Varemo cannot use its data folder %1: ");
        const QString giveRead = QStringLiteral(".\n\nGive your user the right to read it (or start Varemo as the user "
                                                "it belongs to), then start Varemo again. This start ends.\n");
        // One that cannot be listed at all is the lock's (dataFolderNotToItself): this one cannot be entered.
        QTest::newRow("a folder that cannot be entered")
            << "unreadable-folder" << "C" << 255 << ends + "your user may not read it (permission denied)" + giveRead;
        QTest::newRow("the folder of every data group cannot be read")
            << "unreadable-top-folder" << "C" << 255 << ends + "Chart in it cannot be read (permission denied)" + giveRead;
        QTest::newRow("settings that cannot be read")
            << "unreadable-settings" << "C" << 255
            << ends + "Setting.bin in it cannot be read (permission denied)" + giveRead;
        QTest::newRow("a copy set aside read-only") << "copy" << "C" << 0 << QStringLiteral("run 0\n");
        QTest::newRow("a hidden folder read-only") << "hidden" << "C" << 0 << QStringLiteral("run 0\n");
    }
    void existingFolderUnusable()
    {
        QFETCH(QString, how);
        QFETCH(QString, locale);
        QFETCH(int, code);
        QFETCH(QString, box);
        UserFolders folders;
        const QString data = folders.root.path() + QStringLiteral("/data");
        const QString folder = data + QStringLiteral("/VELMAR OSTRAND/Varemo");
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/Chart/Data/00000")));
        QFile settings(folder + QStringLiteral("/Setting.bin"));
        QVERIFY(settings.open(QIODevice::WriteOnly) && settings.write("settings") == 8);
        settings.close();
        QString locked = folder;
        if (how == QLatin1String("imported-elsewhere")) {
            // "Archive" lists before "Data", so the settings' empty group text names "Data" the current group.
            QVERIFY(QDir().rmdir(folder + QStringLiteral("/Chart/Data/00000")));
            QVERIFY(QDir().mkpath(folder + QStringLiteral("/Chart/Archive/00001")));
            ChartDefinitionDataSheets chart = fixture::MakeChart(1);
            fixture::ChartGuard guard{&chart};
            ChartDesigData record;
            record.ChartPatchCount = chart.ChartPatchCount;
            QCOMPARE(SaveChartFile(folder + QStringLiteral("/Chart/00001.vrchart"), &record, chart), kDocumentOk);
        }
        const bool unreadable = how.startsWith(QLatin1String("unreadable-"));
        if (unreadable)
            how = how.mid(int(std::strlen("unreadable-")));
        if (how == QLatin1String("sub-folder") || how == QLatin1String("imported-elsewhere"))
            locked = folder + QStringLiteral("/Chart/Data");
        else if (how == QLatin1String("top-folder"))
            locked = folder + QStringLiteral("/Chart");
        else if (how == QLatin1String("settings"))
            locked = settings.fileName();
        else if (how == QLatin1String("copy"))
            locked = folder + QStringLiteral("/Setting.bin.damaged-20260101T000000Z");
        else if (how == QLatin1String("hidden"))
            locked = folder + QStringLiteral("/.snapshot");
        if (how == QLatin1String("hidden"))
            QVERIFY(QDir().mkpath(locked));
        if (how == QLatin1String("copy"))
            QVERIFY(QFile::copy(settings.fileName(), locked));
        const bool lockOne = how == QLatin1String("folder") || how == QLatin1String("sub-folder") ||
                             how == QLatin1String("imported-elsewhere") ||
                             how == QLatin1String("top-folder") ||
                             how == QLatin1String("settings") || how == QLatin1String("copy") ||
                             how == QLatin1String("hidden");
        const auto restore = qScopeGuard([&] {
            QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        if (lockOne) {
            // Unreadable: a sub-folder may still be entered and written, a file written; the data folder itself
            // listed and written, but not entered.
            const QFileDevice::Permissions unreadableMode =
                how == QLatin1String("folder") ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               : QFileDevice::WriteOwner | QFileDevice::ExeOwner;
            QVERIFY(QFile::setPermissions(locked, unreadable ? unreadableMode
                                                             : QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            if (::geteuid() == 0 && !WithoutPermissionOverride().Without())
                QSKIP("root writes it anyway, and cannot give up that right here");
        }
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QString::fromLatin1(kUnusableFolderChild), QCoreApplication::applicationDirPath(),
                            lockOne ? QStringLiteral("denied") : how});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("LANGUAGE"), locale.left(2));
        child.setProcessEnvironment(environment);
        child.start();
        QVERIFY(child.waitForFinished(60000));
        const QString shown = QString::fromUtf8(child.readAllStandardOutput());
        if (shown == QLatin1String("skip\n"))
            QSKIP("no file system of its own can be made here");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), code);
        if (how == QLatin1String("first-small")) {
            // The file that did not fit is named with its reason, on standard error and after the window shows.
            const QString errors = QString::fromUtf8(child.readAllStandardError());
            const QRegularExpression copyFailed(QStringLiteral("Failed to save the file\\. ") +
                                                QRegularExpression::escape(folder) +
                                                QStringLiteral("/[^\\n]+: the disk is full\\n"));
            QVERIFY2(copyFailed.match(errors).hasMatch(), qPrintable(errors));
        }
        if (locale == QLatin1String("C")) {
            QCOMPARE(shown, box.contains(QLatin1String("%1")) ? box.arg(folder) : box);
        } else {
            QTranslator german;
            QVERIFY(german.load(QCoreApplication::applicationDirPath() + QStringLiteral("/Varemo_deu.qm")));
            const QString advice = german.translate("QObject", qPrintable(box));
            QVERIFY(!advice.isEmpty());
            QVERIFY2(shown.startsWith(QStringLiteral("warn ")) && shown.contains(folder) && shown.contains(advice),
                     qPrintable(shown));
        }
    }

    // A quit signal while the notice of a folder it cannot write all of is up (a logout, a closed terminal) ends
    // the start with the signal's code, as at the lock's box: no window opens after it.
    void quitSignalAtTheStartNotice()
    {
        UserFolders folders;
        const QString folder = folders.root.path() + QStringLiteral("/data/VELMAR OSTRAND/Varemo");
        QVERIFY(QDir().mkpath(folder));
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QString::fromLatin1(kUnusableFolderChild), QCoreApplication::applicationDirPath(),
                            QStringLiteral("small-disk"), QStringLiteral("signal")});
        child.start();
        QVERIFY(child.waitForFinished(60000));
        const QString shown = QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 128 + SIGTERM);
        QVERIFY2(shown.startsWith(QStringLiteral("warn Varemo cannot write all of its data folder")),
                 qPrintable(shown));
        QVERIFY2(!shown.contains(QStringLiteral("run ")), qPrintable(shown));
    }

    // A file-size limit set before the start (ulimit -f) with standard error going to a file, as a desktop
    // session's log: the start's notice cannot be written there, and the start still says its box and runs, not
    // killed by the limit's signal.
    void fileSizeLimitBeforeTheStart()
    {
        UserFolders folders;
        const QString folder = folders.root.path() + QStringLiteral("/data/VELMAR OSTRAND/Varemo");
        QVERIFY(QDir().mkpath(folder));
        QTemporaryDir logs;
        QVERIFY(logs.isValid());
        const QString log = logs.filePath(QStringLiteral("session.log"));
        QProcess child;
        child.setProgram(QStringLiteral("/bin/sh"));
        child.setArguments({QStringLiteral("-c"), QStringLiteral("ulimit -f 0 && exec \"$0\" \"$@\" 2>\"$LOG\""),
                            QCoreApplication::applicationFilePath(), QString::fromLatin1(kUnusableFolderChild),
                            QCoreApplication::applicationDirPath(), QStringLiteral("set-before")});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LOG"), log);
        child.setProcessEnvironment(environment);
        child.start();
        QVERIFY(child.waitForFinished(60000));
        const QString shown = QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY2(shown.startsWith(QStringLiteral("warn Varemo cannot write all of its data folder")) &&
                     shown.contains(QStringLiteral("the file would be larger than this user may write")),
                 qPrintable(shown));
        QCOMPARE(QFileInfo(log).size(), 0);
    }

    // The box that tells of a data folder gone while the program runs waits for the box open then to close, so
    // that it never comes up beneath it.
    void dataFolderBoxAfterAnOpenBox()
    {
        UserFolders folders;
        const QString held = qobject_cast<QtSingleApplication *>(qApp)->dataFolder();
        const QString away = held + QStringLiteral(".away");
        const auto putBack = qScopeGuard([&] { QDir().rename(away, held); });
        // Keeps the warnings instead of showing them.
        class Warnings : public CUiPresenter
        {
        public:
            void Warn(QWidget *, const QString &text, const QString &) override { shown << text; }
            QStringList shown;
        } boxes;
        int whileOpen = -1;
        Run([&](int step) {
            if (step != kStepEventLoop)
                return;
            CUiPresenter::Install(&boxes);
            QTimer::singleShot(0, qApp, [&] {
                QDialog open; // as an import's question is open
                QTimer::singleShot(0, &open, [&] {
                    QVERIFY(QDir().rename(held, away));
                    QVERIFY(!Store::SaveFile(held + QStringLiteral("/Setting.bin"), QStringLiteral("Setting"),
                                             [](QDataStream &) {}));
                    // Behind the guard's own turn of the loop.
                    QTimer::singleShot(0, &open, [&] {
                        whileOpen = boxes.shown.size();
                        open.reject();
                    });
                });
                open.exec();
                QuitLoop(0);
            });
        });
        QCOMPARE(whileOpen, 0);
        QCOMPARE(boxes.shown,
                 QStringList{QStringLiteral("The data folder %1 was moved or deleted while Varemo ran. Varemo saves nothing into "
                                "it. Close this Varemo: what was changed in it since then is not saved.")
                                 .arg(held)});
    }

    // The user who sends a second signal does not wait for the shut-down: the program ends at once.
    void secondSignalEndsAtOnce()
    {
        UserFolders folders;
        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QString::fromLatin1(kSecondSignalChild), m_programFolder});
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start();
        QVERIFY(child.waitForFinished(60000));
        const QByteArray output = child.readAllStandardOutput();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 128 + SIGTERM);
        // The first signal's shut-down saved the settings; the second ended it before the model went.
        QCoreApplication::setApplicationName(QStringLiteral("Varemo"));
        QCoreApplication::setOrganizationName(QStringLiteral("VELMAR OSTRAND"));
        QVERIFY(QFile::exists(AppDataDir() + QStringLiteral("/Setting.bin")));
        QVERIFY2(output.endsWith(QByteArray("step ") + QByteArray::number(kStepDestroyWindow) + "\n"), output);
    }

    // Nobody may be there to click a box: the failure goes to standard error, the old settings stay, the code
    // tells of the failure.
    void signalShutDownWithFullDisk()
    {
        UserFolders folders;
        QCOMPARE(Run([](int step) {
                     if (step == kStepEventLoop)
                         QuitLoop(0);
                 }),
                 0);
        const QString settings = AppDataDir() + QStringLiteral("/Setting.bin");
        QFile before(settings);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray old = before.readAll();
        before.close();
        QVERIFY(!old.isEmpty());

        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QString::fromLatin1(kFullDiskChild), m_programFolder});
        child.start();
        QVERIFY(child.waitForFinished(60000));
        const QByteArray output = child.readAllStandardOutput();
        const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(!output.contains("error"), output);
        QCOMPARE(child.exitCode(), 254); // -2
        QVERIFY2(errors.contains(QStringLiteral("Failed to save the file.")), qPrintable(errors));
        QVERIFY2(errors.contains(QDir::toNativeSeparators(settings) +
                                 QStringLiteral(": the file would be larger than this user may write")),
                 qPrintable(errors));

        QFile after(settings);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), old);
        QCOMPARE(QDir(AppDataDir()).entryList({QStringLiteral("Setting.bin*")}, QDir::Files),
                 QStringList{QStringLiteral("Setting.bin")});
    }

    void exceptions_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("outOfMemory");
        QTest::addColumn<int>("message");
        QTest::newRow("out of memory in the model") << int(kStepModel) << true << 54;
        QTest::newRow("other in the window") << int(kStepMainWindow) << false << 61;
        QTest::newRow("out of memory after the loop") << int(kStepDestroyModel) << true << 54;
        QTest::newRow("before the tables") << int(kStepIdentity) << false << 61;
    }

    void exceptions()
    {
        QFETCH(int, step);
        QFETCH(bool, outOfMemory);
        QFETCH(int, message);
        UserFolders folders;
        const int code = Run([step, outOfMemory](int now) {
            if (now == kStepEventLoop)
                QuitLoop(0);
            if (now != step)
                return;
            if (outOfMemory)
                throw std::bad_alloc();
            throw std::runtime_error("broken");
        });
        QCOMPARE(code, -2);
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown[0].message, message);
        QCOMPARE(m_shown[0].record.code, message);
        QVERIFY(!m_shown[0].record.text.isEmpty());
        if (message == 61) {
            QCOMPARE(m_shown[0].record.text, QStringLiteral("Unknown error has occurred."));
            QCOMPARE(m_shown[0].record.icon, int(MessageIconCritical));
        }
    }
};

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], kSecondSignalChild) == 0)
        return RunSecondSignalChild(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], kFullDiskChild) == 0)
        return RunFullDiskChild(argc, argv);
    if (argc >= 4 && std::strcmp(argv[1], kDataFolderChild) == 0)
        return RunDataFolderChild(argc, argv);
    if ((argc == 4 || argc == 5) && std::strcmp(argv[1], kUnusableFolderChild) == 0)
        return RunUnusableFolderChild(argc, argv);
    // A data root of our own, so the single-instance channel never meets a running program.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QtSingleApplication app(QStringLiteral("VaremoStartupTest"), argc, argv);
    QTemporaryDir programFolder;
    TestStartup test(programFolder.path());
    return QTest::qExec(&test, argc, argv);
}

#include "test_startup.moc"
