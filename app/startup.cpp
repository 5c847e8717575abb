#include "app/startup.h"

#include "app/constants.h"
#include "app/datafolder.h"
#include "app/documentfiles.h"
#include "app/helpers.h"
#include "app/language.h"
#include "app/messagetables.h"
#include "app/model.h"
#include "app/partfile.h"
#include "app/storeconventions.h"
#include "app/storeio.h"
#include "app/tanosdkcontroller.h"
#include "app/texthelpers.h"
#include "app/widgets/uipresenter.h"
#include "app/widgets/uistyle.h"
#include "mainwindow/vcmainwindow.h"
#include "mainwindow/vcstartupscreen.h"
#include "qtsingleapplication.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QUrl>
#include <QWidget>
#include <QStringList>
#include <QTimer>
#include <QTranslator>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <exception>
#include <memory>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

constexpr int kSplashMilliseconds = 2000;

// detail: what goes beneath the message, "<path>: <reason>" when the settings could not be saved.
void ShowStartupError(const ErrorMessageRecord &record, const QString &detail)
{
    CUiPresenter::Current().ShowRecord(nullptr, record, detail);
}

void WarnFromHandheld(const QString &text)
{
    CUiPresenter::Current().ShowRecord(nullptr, RecordBox{MessageIconWarning, text, QString(), true});
}

// The install test's look at a started program (VAREMO_INSTALL_CHECK names the file to write): the languages the
// settings offer and what Help > Manual opens, recorded instead of shown; the run then ends.
class InstallCheckPresenter : public CUiPresenter
{
public:
    QStringList seen;
    void ShowRecord(QWidget *, const RecordBox &box) override { seen << QStringLiteral("message ") + box.text; }
    bool OpenUrl(const QUrl &url) override
    {
        seen << QStringLiteral("manual ") + url.toLocalFile();
        return true;
    }
};

bool WriteInstallCheck(const QString &path, const CModel &model, CVCMainWindow &window)
{
    InstallCheckPresenter presenter;
    CUiPresenter *previous = CUiPresenter::Install(&presenter);
    window.actionHelpTriggered();
    CUiPresenter::Install(previous);
    QStringList lines;
    for (const QString &entry : model.GetLanguageList())
        lines << QStringLiteral("language ") + entry;
    lines << presenter.seen;
    return WriteThroughPartFile(path, (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(), 1, 1) == 0;
}

// The start told the user that the settings and the other stores will not be kept: their failed saves at the
// quit are not said again.
bool g_storesToldUnwritable = false;

// Written by the signal handler, read by the event loop.
volatile sig_atomic_t g_quitSignalFd = -1;
volatile sig_atomic_t g_quitSignalSeen = 0;

extern "C" void OnQuitSignal(int signo)
{
    // The first signal asked for the normal shut-down; another one means the user will not wait for it.
    if (g_quitSignalSeen)
        _exit(128 + signo);
    g_quitSignalSeen = 1;
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signo);
    [[maybe_unused]] const ssize_t written = write(g_quitSignalFd, &byte, 1);
    errno = saved;
}

// SIGINT, SIGTERM and SIGHUP end the event loop with 128 + the signal's number, so the run still saves the
// settings and closes the instruments. The handler only writes into a pipe; the GUI thread reads it.
class QuitSignals
{
public:
    QuitSignals()
    {
        if (pipe2(m_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
            qWarning("Quit signals are not handled: no pipe");
            m_pipe[0] = m_pipe[1] = -1;
            return;
        }
        g_quitSignalFd = m_pipe[1];
        g_quitSignalSeen = 0;
        m_notifier = std::make_unique<QSocketNotifier>(m_pipe[0], QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { Drain(); });
        struct sigaction action = {};
        action.sa_handler = OnQuitSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (size_t i = 0; i < kCount; ++i)
            m_installed[i] = sigaction(kSignals[i], &action, &m_previous[i]) == 0;
    }

    ~QuitSignals()
    {
        for (size_t i = 0; i < kCount; ++i)
            if (m_installed[i])
                sigaction(kSignals[i], &m_previous[i], nullptr);
        g_quitSignalFd = -1;
        g_quitSignalSeen = 0;
        m_notifier.reset();
        for (int fd : m_pipe)
            if (fd >= 0)
                close(fd);
    }

    QuitSignals(const QuitSignals &) = delete;
    QuitSignals &operator=(const QuitSignals &) = delete;

    // A signal that came before the event loop ran: QCoreApplication::exit does not reach a loop not yet started,
    // so the pipe is read here too.
    bool Received()
    {
        Read();
        return m_signal != 0;
    }
    // A signal arrived, read or not yet: nobody may be there to answer a box.
    static bool Asked() { return g_quitSignalSeen != 0; }
    int ExitCode() const { return 128 + m_signal; }

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
    static constexpr size_t kCount = sizeof(kSignals) / sizeof(kSignals[0]);

    void Read()
    {
        if (m_pipe[0] < 0)
            return;
        unsigned char bytes[16];
        ssize_t got = 0;
        while ((got = read(m_pipe[0], bytes, sizeof bytes)) > 0) {
            if (m_signal == 0)
                m_signal = bytes[0];
        }
    }

    void Drain()
    {
        Read();
        if (m_signal != 0)
            QCoreApplication::exit(ExitCode());
    }

    int m_pipe[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> m_notifier;
    struct sigaction m_previous[kCount] = {};
    bool m_installed[kCount] = {};
    int m_signal = 0;
};

void WarnWhenNoneOpen(const QString &text);

// Asks again for a box once the modal window open now hides or goes.
class AfterModal : public QObject
{
public:
    AfterModal(QWidget *modal, const QString &text) : QObject(modal), m_text(text) { modal->installEventFilter(this); }
    ~AfterModal() override { Again(); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide) {
            Again();
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Again()
    {
        if (m_asked || !qApp)
            return;
        m_asked = true;
        const QString text = m_text;
        QTimer::singleShot(0, qApp, [text] { WarnWhenNoneOpen(text); });
    }
    QString m_text;
    bool m_asked = false;
};

// A box of the event loop's own, once no other box or dialog is open: one opened from inside another's loop, with
// no parent, comes up under it.
void WarnWhenNoneOpen(const QString &text)
{
    if (QuitSignals::Asked())
        return;
    if (QWidget *modal = QApplication::activeModalWidget()) {
        new AfterModal(modal, text);
        return;
    }
    CUiPresenter::Current().Warn(nullptr, text);
}

// What the data folder's guard has to tell while the program runs: on standard error, and in a box from the event
// loop (a write may come from any thread), unless a quit signal came.
void TellAboutDataFolder(const QString &text)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    std::fflush(stderr);
    if (!QuitSignals::Asked() && qApp)
        QTimer::singleShot(0, qApp, [text] { WarnWhenNoneOpen(text); });
}

// The translations of a run: Qt's own texts (standard buttons, the file dialog) first, so that the program's file
// wins where both have a text. They leave the application when they go.
struct Translators {
    QTranslator qtBase;
    QTranslator qt;
    QTranslator program;

    void Install(const CLanguage &language)
    {
        const QString qtLocale = language.GetQtLocaleName();
        if (!qtLocale.isEmpty()) {
            const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
            // What a regional file lacks (the European Portuguese one has only Qt's older texts) comes from the
            // language's main one, asked after it.
            if (qtBase.load(QLocale(QLocale(qtLocale).language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                            folder))
                QCoreApplication::installTranslator(&qtBase);
            if (qt.load(QLocale(qtLocale), QStringLiteral("qt"), QStringLiteral("_"), folder))
                QCoreApplication::installTranslator(&qt);
        }
        if (program.load(language.GetTranslationFileName(), QString(), QString(), QString()))
            QCoreApplication::installTranslator(&program);
    }
};

// The desktop's language as the program's file code, when the program has its translation; else the default.
QString DesktopLanguageCode(const QString &programFolder)
{
    const QString folder = programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    QStringList names = QLocale::system().uiLanguages();
    names << QLocale::system().name();
    for (const QString &name : names) {
        const QString code = name.section(QRegularExpression(QStringLiteral("[-_]")), 0, 0);
        for (const Language &row : Languages())
            if (!row.code.isEmpty() && row.code == code &&
                QFileInfo::exists(folder + QLatin1Char('/') + QCoreApplication::applicationName() +
                                  QLatin1Char('_') + row.fileCode + QStringLiteral(".qm")))
                return row.fileCode;
    }
    return DefaultLanguageCode();
}

// The process that holds the folder's lock, as the system lists it; 0 when it names none.
qint64 LockHolder(const QString &folder)
{
    struct stat status = {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0)
        return 0;
    const QString id = QStringLiteral("%1:%2:%3")
                           .arg(major(status.st_dev), 2, 16, QLatin1Char('0'))
                           .arg(minor(status.st_dev), 2, 16, QLatin1Char('0'))
                           .arg(quint64(status.st_ino));
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (const QString &line : QString::fromLatin1(locks.readAll()).split(QLatin1Char('\n'))) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        if (fields.size() > 5 && fields.at(1) == QLatin1String("FLOCK") && fields.at(5) == id)
            return fields.at(4).toLongLong();
    }
    return 0;
}

// Why the data folder cannot be used, in the user's words.
QString UnusableFolderReason(int error, const QString &systemReason)
{
    switch (error) {
    case ENOTDIR:
    case EEXIST:
        return QObject::tr("a file, not a folder, lies at that place or at a folder above it (%1)").arg(systemReason);
    case EACCES:
    case EPERM:
        return QObject::tr("your user may not create or open it (%1)").arg(systemReason);
    case EROFS:
        return QObject::tr("it lies on a read-only file system (%1)").arg(systemReason);
    default:
        return systemReason;
    }
}

// Why an existing data folder (or the part of it named) cannot be read, in the user's words.
QString UnreadableFolderReason(int error, const QString &part)
{
    const QString system = PlainSystemText(Store::SystemReason(error));
    if (!part.isEmpty())
        return QObject::tr("%1 in it cannot be read (%2)").arg(QDir::toNativeSeparators(part), system);
    if (error == EACCES || error == EPERM)
        return QObject::tr("your user may not read it (%1)").arg(system);
    return UnusableFolderReason(error, system);
}

QString UnusableFolderAdvice(int error)
{
    switch (error) {
    case ENOTDIR:
    case EEXIST:
        return QObject::tr("Move or rename that file, then start Varemo again.");
    case EACCES:
    case EPERM:
        return QObject::tr("Give your user the right to create and write that folder (or start Varemo as the user "
                           "it belongs to), then start Varemo again.");
    case EROFS:
        return QObject::tr("Make that place writable, or start Varemo with XDG_DATA_HOME naming a writable folder.");
    case ENOSPC:
    case EDQUOT:
        return QObject::tr("Make room on that disk, then start Varemo again.");
    case EFBIG:
        return QObject::tr("Raise your user's file-size limit (ulimit -f), then start Varemo again.");
    default:
        return QObject::tr("Mend the cause, then start Varemo again.");
    }
}

// Tells on stderr and in a box that the data folder cannot be used, why, and what mends it.
void TellUnusableDataFolder(const QString &folder, const QString &reason, const QString &advice)
{
    const QString text = QObject::tr("Varemo cannot use its data folder %1: %2.").arg(folder, reason) +
                         QStringLiteral("\n\n") + JoinSentences(advice, QObject::tr("This start ends."));
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    std::fflush(stderr);
    if (!QuitSignals::Asked())
        CUiPresenter::Current().Warn(nullptr, text);
}

} // namespace

void SetProgramIdentity()
{
    KeepFileSizeSignalFromEnding();
    QCoreApplication::setApplicationName(QStringLiteral("Varemo"));
    QCoreApplication::setOrganizationName(QStringLiteral("VELMAR OSTRAND"));
}

int ReportUnheldDataFolder(QtSingleApplication &app, const QString &programFolder)
{
    if (!app.isRunning() && !app.isUnlocked())
        return 0;
    // The box speaks the user's language; a signal ends it as it ends a run.
    QuitSignals quitSignals;
    SetProgramIdentity();
    Translators translators;
    CLanguage language(nullptr, programFolder);
    // No choice of the user's to be read (none made, or the data folder cannot be read): the desktop's language.
    if (!QFileInfo(CLanguage::ChoiceFilePath()).isFile())
        language.SetLanguageCode(DesktopLanguageCode(programFolder));
    SetUiLanguage(language.GetLanguageCode());
    translators.Install(language);
    const QString folder = QDir::toNativeSeparators(app.dataFolder());
    const auto tell = [](const QString &text) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(text));
        std::fflush(stderr);
    };
    int exitCode = kRefusedStartCode;
    if (app.isRunning()) {
        // Both boxes name the holder's process, so that the user can end one that does not respond.
        const qint64 holder = LockHolder(app.dataFolder());
        QString text;
        if (app.firstReached()) {
            text = JoinSentences(
                QObject::tr("Varemo is already running on the data folder %1 but did not answer.").arg(folder),
                holder > 0 ? QObject::tr("Use that Varemo's window, or close it; if it does not respond, end its "
                                         "process (process ID %1), then start Varemo again. This start ends.")
                                 .arg(holder)
                           : QObject::tr("Use that Varemo's window, or close it; if it does not respond, end its "
                                         "process, then start Varemo again. This start ends."));
        } else {
            text = JoinSentences(
                QObject::tr("The data folder %1 is in use by a Varemo running elsewhere: in another session or as "
                            "another user, where this start cannot reach it.")
                    .arg(folder),
                holder > 0 ? QObject::tr("To use it here, close that Varemo's window there, or end its process "
                                         "(process ID %1), then start Varemo again. This start ends.")
                                 .arg(holder)
                           : QObject::tr("To use it here, close that Varemo's window there, or end its process, "
                                         "then start Varemo again. This start ends."));
        }
        tell(text);
        if (!QuitSignals::Asked())
            CUiPresenter::Current().Warn(nullptr, text);
    } else if (app.isUnusable()) {
        TellUnusableDataFolder(folder, UnusableFolderReason(app.lockError(), PlainSystemText(app.lockFailure())),
                               UnusableFolderAdvice(app.lockError()));
    } else {
        const QString text = QObject::tr("The data folder %1 cannot be locked (%2): another copy of Varemo started "
                                         "on it would not be noticed, and two copies on one data folder overwrite "
                                         "each other's files.")
                                 .arg(folder, PlainSystemText(app.lockFailure()));
        tell(text);
        if (!QuitSignals::Asked() &&
            CUiPresenter::Current().Ask(nullptr, text + QStringLiteral("\n\n") + QObject::tr("Start anyway?"),
                                        QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
            exitCode = 0;
        if (quitSignals.Received())
            exitCode = quitSignals.ExitCode();
    }
    SetUiLanguage(QString());
    return exitCode;
}

int ReportUnusableDataFolder(QtSingleApplication &app, const QString &programFolder)
{
    if (app.isRunning() || app.isUnusable() || app.dataFolder().isEmpty())
        return 0;
    DataFolder::StartCheck check = DataFolder::CheckForStart(app.dataFolder());
    if (check.error == 0 && check.limits.isEmpty())
        return 0;
    // Told as a folder that cannot be made is: in the user's language, or the desktop's where no choice is read.
    QuitSignals quitSignals;
    SetProgramIdentity();
    Translators translators;
    CLanguage language(nullptr, programFolder);
    const QFileInfo choice(CLanguage::ChoiceFilePath());
    if (!choice.isFile() || !choice.isReadable())
        language.SetLanguageCode(DesktopLanguageCode(programFolder));
    SetUiLanguage(language.GetLanguageCode());
    translators.Install(language);
    // Looked at again, to be told in that language.
    check = DataFolder::CheckForStart(app.dataFolder());
    const QString folder = QDir::toNativeSeparators(app.dataFolder());
    int code = 0;
    if (check.error != 0) {
        const bool denied = check.error == EACCES || check.error == EPERM;
        TellUnusableDataFolder(folder, UnreadableFolderReason(check.error, check.part),
                               denied ? QObject::tr("Give your user the right to read it (or start Varemo as the user "
                                                    "it belongs to), then start Varemo again.")
                                      : UnusableFolderAdvice(check.error));
        code = kRefusedStartCode;
    } else {
        // The rest of the folder is used: the user hears once what cannot be saved, and each refused save says why.
        QString advice;
        for (const QString &sentence : check.advice)
            advice = advice.isEmpty() ? sentence : JoinSentences(advice, sentence);
        const QString text =
            QObject::tr("Varemo cannot write all of its data folder %1: %2.")
                .arg(folder, check.limits.join(QStringLiteral("; "))) +
            QStringLiteral("\n\n") +
            JoinSentences(advice, QObject::tr("Varemo starts; a save that cannot be made there is refused with its "
                                              "reason."));
        std::fprintf(stderr, "%s\n", qUtf8Printable(text));
        std::fflush(stderr);
        g_storesToldUnwritable = check.storesUnwritable;
        if (!QuitSignals::Asked())
            CUiPresenter::Current().Warn(nullptr, text);
        // A quit signal while the notice was up (a logout, a closed terminal) ends the start, as at the lock's box.
        if (quitSignals.Received())
            code = quitSignals.ExitCode();
    }
    SetUiLanguage(QString());
    return code;
}

// The stores' saves at the quit: refused ones that the start said would be are not said again.
static int TerminateModel(CModel &model, QString *saveFailure)
{
    const int message = model.Terminate(saveFailure);
    return g_storesToldUnwritable ? 0 : message;
}

int RunApplication(QtSingleApplication &app, const StartupErrorPresenter &presenter, const StartupStepHook &hook,
                   const QString &programFolder)
{
    auto step = [&hook](int number) {
        if (hook)
            hook(number);
    };

    // Outlives the rest, so a signal during the shut-down still ends the program at once.
    std::unique_ptr<QuitSignals> quitSignals;
    // Built in this order and destroyed in the reverse one on every path.
    std::unique_ptr<Translators> translators;
    std::unique_ptr<CLanguage> language;
    std::unique_ptr<CVCStartupScreen> splash;
    std::unique_ptr<QStringList> arguments;
    std::unique_ptr<CModel> model;
    std::unique_ptr<CVCMainWindow> window;
    auto destroyWindow = [&] { window.reset(); };
    auto destroyModel = [&] {
        model.reset();
        arguments.reset();
    };
    auto destroyRest = [&] {
        splash.reset();
        language.reset();
        translators.reset();
    };

    int message = 0;
    int exitCode = 0;
    QString saveFailure;
    // Every write into the data folder first checks that its path still names the folder this start locked.
    DataFolder::Hold(app.dataFolder(), app.lockedDescriptor());
    DataFolder::SetNotifier(TellAboutDataFolder);
    const auto releaseFolder = qScopeGuard([] {
        DataFolder::SetNotifier(DataFolder::Notifier());
        DataFolder::Release();
    });
    try {
        quitSignals = std::make_unique<QuitSignals>();
        step(kStepIdentity);
        SetProgramIdentity();

        step(kStepFont);
        QApplication::setStyle(new CUiStyle);
        QApplication::setFont(DefaultUiFont());

        step(kStepLanguage);
        translators = std::make_unique<Translators>();
        language = std::make_unique<CLanguage>(nullptr, programFolder);
        SetUiLanguage(language->GetLanguageCode());
        QApplication::setFont(DefaultUiFont());

        step(kStepTranslation);
        translators->Install(*language);

        step(kStepStaticNames);
        TranslateStaticNames();

        step(kStepMessageTables);
        BuildMessageTables();
        CTanoSDKController::SetWarningNotifier(WarnFromHandheld);

        step(kStepSplash);
        splash = std::make_unique<CVCStartupScreen>();
        splash->show();
        app.processEvents();
        QTimer::singleShot(kSplashMilliseconds, splash.get(), &CVCStartupScreen::timeout);

        step(kStepArguments);
        arguments = std::make_unique<QStringList>(QCoreApplication::arguments());

        step(kStepModel);
        model = std::make_unique<CModel>(language.get(), arguments.get(), nullptr);

        step(kStepInitialize);
        message = model->Initialize();
        // The installation data that did not fit: on standard error too, as the start's other notices.
        if (message == 0 && !model->StartCopyFailure().isEmpty()) {
            std::fprintf(stderr, "%s\n",
                         qUtf8Printable(JoinSentences(FindMessageRecord(kSaveFailedMessage).text,
                                                      model->StartCopyFailure())));
            std::fflush(stderr);
        }
        // A file or folder of the data folder that could not be written is named, with the system's reason.
        if (message != 0)
            saveFailure = LastDocumentWriteFailure();
        // A quit signal while the stores loaded ends the run here, with the usual saves; no window is built for a
        // run that is already over. (The stores only read regular files, so the load itself cannot stall.)
        if (message == 0 && quitSignals->Received()) {
            exitCode = quitSignals->ExitCode();
            message = TerminateModel(*model, &saveFailure);
        } else if (message == 0) {
            step(kStepMainWindow);
            window = std::make_unique<CVCMainWindow>(model.get(), nullptr, programFolder);
            window->SetQuitAsked(&QuitSignals::Asked);

            step(kStepRestore);
            message = window->RestoreWindowState();
            if (message == 0) {
                step(kStepShowWindow);
                splash->SetMainWindow(window.get());

                step(kStepActivation);
                app.setActivationWindow(window.get(), true);

                step(kStepEventLoop);
                const QString installCheck = qEnvironmentVariable("VAREMO_INSTALL_CHECK");
                if (!installCheck.isEmpty())
                    exitCode = WriteInstallCheck(installCheck, *model, *window) ? 0 : 1;
                else
                    exitCode = quitSignals->Received() ? quitSignals->ExitCode() : app.exec();
                message = TerminateModel(*model, &saveFailure);
            }
        }

        step(kStepDestroyWindow);
        app.setActivationWindow(nullptr, true);
        destroyWindow();
        step(kStepDestroyModel);
        destroyModel();
        step(kStepDestroyRest);
        destroyRest();
    } catch (const std::bad_alloc &) {
        message = kOutOfMemoryMessage;
    } catch (...) {
        message = kUnknownErrorMessage;
    }
    app.setActivationWindow(nullptr, true);
    destroyWindow();
    destroyModel();
    destroyRest();
    CTanoSDKController::SetWarningNotifier(CTanoSDKController::WarningNotifier());
    // The language went with the run's translations.
    SetUiLanguage(QString());

    if (message == 0)
        return exitCode;
    const ErrorMessageRecord record = FindMessageRecord(message);
    // On standard error too: a shut-down asked for by a signal must end, and shows no box.
    const QString line = saveFailure.isEmpty() ? record.text : JoinSentences(record.text, saveFailure);
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
    std::fflush(stderr);
    if (QuitSignals::Asked())
        return -2;
    if (presenter)
        presenter(message, record);
    else
        ShowStartupError(record, saveFailure);
    return -2;
}
