#include "workflowsteps.h"

#include "modelfixture.h"
#include "onscreen.h"
#include "programfixture.h"

#include "app/model.h"
#include "app/startup.h"
#include "mainwindow/vcmainwindow.h"
#include "mainwindow/vcstartupscreen.h"
#include "qtsingleapplication.h"

#include <OrloSim.h>
#include <PellSim.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QDir>
#include <QDockWidget>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

// Menu titles carry their mnemonic as "File(&F)"; the user reads "File".
QString PlainText(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\(&.\\)$")));
    return text.remove(QLatin1Char('&'));
}

// The window-state tests never let the scanner connect on the wall clock: auto-connect off before the first start.
bool WriteQuietSettings()
{
    QStringList arguments{QStringLiteral("Varemo")};
    CModel model(nullptr, &arguments);
    WindowDouble window(&model);
    if (model.Initialize() != 0)
        return false;
    Setting::UserEnvironment environment = *model.GetUserEnvironment();
    environment.AutoConnect = false;
    const bool ok = model.SetUserEnvironment(environment) == 0;
    return model.Terminate() == 0 && ok;
}

// Where the simulators look, as they work it out: their variable, else the program's per-user data folder.
QString SimulatorPath(const char *variable, const QString &inDataFolder)
{
    const QString set = qEnvironmentVariable(variable);
    if (!set.isEmpty())
        return set;
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base + QStringLiteral("/VELMAR OSTRAND/Varemo/") + inDataFolder;
}

// How often a dialog or menu a step opens is looked for while it comes; a busy machine takes as long as it takes,
// and only the step's limit ends the looking.
constexpr int kPollMs = 10;

// Calls tick from whichever event loop runs (a modal dialog's or a menu's included) until it returns true or the
// hang guard is over. Owned by the step that waits, so nothing is left queued when a loop ends early.
class Poller
{
public:
    explicit Poller(std::function<bool()> tick) : m_tick(std::move(tick))
    {
        m_timer.setInterval(kPollMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (m_tick() || m_guard.Over())
                m_timer.stop();
        });
        m_timer.start();
    }

private:
    std::function<bool()> m_tick;
    QTimer m_timer;
    HangGuard m_guard;
};

} // namespace

WorkflowRun::WorkflowRun(const QString &name) : m_name(name), m_limit([this](const QString &what) { OverLimit(what); })
{
    MakeUserWorld(m_root.path());
    m_outDir = m_root.path() + QStringLiteral("/out");
    QDir().mkpath(m_outDir);
}

WorkflowRun::WorkflowRun(const QString &name, Shooter shoot, const QString &outDir)
    : m_name(name), m_shoot(std::move(shoot)), m_outDir(outDir),
      m_limit([this](const QString &what) { OverLimit(what); })
{
    // The driver's own name would pick another data folder for the quiet settings written before the start.
    NameAsTheProgram();
    QDir().mkpath(m_outDir);
}

WorkflowRun::~WorkflowRun() = default;

QString WorkflowRun::WorkDir() const
{
    const QString folder = m_root.path() + QStringLiteral("/work");
    QDir().mkpath(folder);
    return folder;
}

QString WorkflowRun::Home() const
{
    return ProgramMode() ? QDir::homePath() : m_root.path() + QStringLiteral("/home");
}

QString WorkflowRun::OutDir() const
{
    return m_outDir;
}

QString WorkflowRun::Where(const QString &detail) const
{
    QString where = QStringLiteral("run %1, step %2").arg(m_name, m_step.isEmpty() ? QStringLiteral("-") : m_step);
    if (!detail.isEmpty())
        where += QStringLiteral(": ") + detail;
    return where;
}

void WorkflowRun::Fail(const QString &detail)
{
    if (m_failure.isEmpty())
        m_failure = Where(detail);
}

void WorkflowRun::Step(const QString &step)
{
    m_step = step;
    if (m_running)
        m_limit.Start(step);
}

void WorkflowRun::OverLimit(const QString &what)
{
    const QString failure = QStringLiteral("run %1, %2").arg(m_name, what);
    if (m_failure.isEmpty())
        m_failure = failure;
    // Said at once: should the walk not unwind, the process ends before the run could report it.
    std::fprintf(stderr, "%s\n", qPrintable(failure));
}

bool WorkflowRun::WaitFor(const std::function<bool()> &condition, const QString &what,
                          const std::function<qint64()> &progress)
{
    const bool manual = !ProgramMode();
    return WaitForState(
        [&] {
            if (manual)
                OrloSim_DeliverPending();
            return condition();
        },
        what, progress);
}

QString WorkflowRun::Shoot(const QString &screen)
{
    if (!m_shoot)
        return m_check ? m_check(screen) : QString();
    return m_shoot(screen) ? QString() : QStringLiteral("no picture %1").arg(screen);
}

QString WorkflowRun::FeedSheet(const QString &pagePath)
{
    if (!QFile::exists(pagePath))
        return QStringLiteral("no page file %1").arg(pagePath);
    if (!ProgramMode()) {
        return OrloSim_InsertSheetFile(QFile::encodeName(pagePath).constData()) == 0
                   ? QString()
                   : QStringLiteral("the scanner did not take %1").arg(pagePath);
    }
    // The simulator takes a file once it has stopped growing; a name of its own per sheet, since taken files stay.
    const QString folder = SimulatorPath("ORLO_SIM_FEEDER", QStringLiteral("OrloFeeder"));
    QDir().mkpath(folder);
    const QString target = QStringLiteral("%1/%2_%3_%4")
                               .arg(folder, m_name)
                               .arg(++m_fed, 2, 10, QLatin1Char('0'))
                               .arg(QFileInfo(pagePath).fileName());
    return QFile::copy(pagePath, target) ? QString() : QStringLiteral("cannot copy %1 into the feeder").arg(pagePath);
}

QString WorkflowRun::TriggerFile() const
{
    return SimulatorPath("PELL_SIM_TRIGGER", QStringLiteral("HandheldTrigger.txt"));
}

int WorkflowRun::Start(const Walk &walk)
{
    m_walkRan = false;
    m_splash = Splash();
    auto *app = qobject_cast<QtSingleApplication *>(qApp);
    if (!app || !m_root.isValid())
        return -1;
    if (!QFile::exists(AppDataDir() + QStringLiteral("/Setting.bin")) && !WriteQuietSettings())
        return -1;
    OrloSim_Reset();
    OrloSim_SetDelivery(ProgramMode() ? OrloSim_Thread : OrloSim_Manual);
    PellSim_Reset();

    QPointer<CVCMainWindow> window;
    QPointer<CVCStartupScreen> splash;
    bool ended = false;
    const auto connection = QObject::connect(app, &QApplication::lastWindowClosed, app, [&ended] { ended = true; });
    const auto body = [&] {
        m_splash.shown = splash && splash->isVisible();
        m_splash.windowHidden = window && !window->isVisible();
        if (!m_splashShot.isEmpty() && splash && !Failed()) {
            const QString problem = Shoot(m_splashShot);
            if (!problem.isEmpty())
                Fail(problem);
        }
        // The splash's first two seconds are skipped; its own timer later finds the hand-over done.
        if (splash)
            splash->timeout();
        m_walkRan = true;
        if (walk && window)
            walk(window);
        if (!ended)
            QCoreApplication::exit(kNotEnded);
    };
    const StartupStepHook hook = [&](int step) {
        if (step == kStepActivation) {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *w = qobject_cast<CVCMainWindow *>(widget))
                    window = w;
                if (auto *s = qobject_cast<CVCStartupScreen *>(widget))
                    splash = s;
            }
        }
        if (step == kStepEventLoop) {
            m_running = true;
            m_limit.Start(m_step.isEmpty() ? QStringLiteral("start") : m_step);
            QTimer::singleShot(0, qApp, body);
        }
    };
    const StartupErrorPresenter errors = [this](int message, const ErrorMessageRecord &) {
        Fail(QStringLiteral("start-up error box %1").arg(message));
    };
    const int result = ProgramMode() ? RunApplication(*app, errors, hook)
                                     : RunApplication(*app, errors, hook, m_root.path() + QStringLiteral("/program"));
    QObject::disconnect(connection);
    m_running = false;
    m_limit.Stop();
    return result;
}

QString TriggerMenu(QMainWindow *window, const char *menuName, const char *actionName)
{
    QMenuBar *bar = window->menuBar();
    auto *menu = bar->findChild<QMenu *>(QLatin1String(menuName));
    if (!menu)
        return QStringLiteral("no menu %1").arg(QLatin1String(menuName));
    const QString title = PlainText(menu->title());
    const QRect place = bar->actionGeometry(menu->menuAction());
    if (!place.isValid())
        return QStringLiteral("menu \"%1\" not on the menu bar").arg(title);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, place.center());
    PopupOnScreen onScreen;
    // A click a busy window manager lets pass, or a popup it closes again, leaves the menu shut with no popup
    // open: the bar is clicked again then, never while the menu or another popup is up.
    const auto opened = [&] {
        if (!menu->isVisible() && !QApplication::activePopupWidget())
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, place.center());
        return onScreen(menu);
    };
    if (!WaitForState(opened, QStringLiteral("menu \"%1\"").arg(title)))
        return QStringLiteral("menu \"%1\" did not open").arg(title);
    QAction *entry = nullptr;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator() && action->isVisible() && action->objectName() == QLatin1String(actionName))
            entry = action;
    }
    if (!entry || !entry->isEnabled()) {
        menu->hide();
        return QStringLiteral("no enabled entry %1 in menu \"%2\"").arg(QLatin1String(actionName), title);
    }
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
    if (menu->isVisible()) {
        menu->hide();
        return QStringLiteral("menu \"%1\" stayed open after \"%2\"").arg(title, PlainText(entry->text()));
    }
    return QString();
}

void EndDialog(QWidget *modal)
{
    // A question box without an escape button ignores close(); ending the dialog's loop always ends it.
    ForceEndModal(modal);
}

struct ModalAnswer::State {
    Answer answer;
    bool came = false;
    bool leftOpen = false;
    std::unique_ptr<Poller> poller;
};

ModalAnswer::ModalAnswer(Answer answer) : m_state(std::make_shared<State>())
{
    State *state = m_state.get();
    state->answer = std::move(answer);
    state->poller = std::make_unique<Poller>([state] {
        QWidget *modal = QApplication::activeModalWidget();
        if (state->came || !modal)
            return state->came;
        // Answered once on screen: a window manager that maps it after the answer would move the focus after it.
        if (!modal->windowHandle() || !modal->windowHandle()->isExposed())
            return false;
        state->came = true;
        QPointer<QWidget> guard(modal);
        if (state->answer)
            state->answer(modal);
        if (guard && guard->isVisible()) {
            state->leftOpen = true;
            EndDialog(guard);
        }
        return true;
    });
}

ModalAnswer::~ModalAnswer() = default;

bool ModalAnswer::Came() const
{
    return m_state->came;
}

QString ModalAnswer::Problem() const
{
    if (!m_state->came)
        return QStringLiteral("no modal dialog came");
    if (m_state->leftOpen)
        return QStringLiteral("the modal dialog stayed open after its answer");
    return QString();
}

QString DragDockOnto(QMainWindow *window, QDockWidget *dock, QDockWidget *target)
{
    if (!dock->isVisible() || !target->isVisible())
        return QStringLiteral("dock \"%1\" or \"%2\" not shown").arg(dock->windowTitle(), target->windowTitle());
    // The title bar is the strip above the dock's contents.
    const int titleHeight = dock->widget() ? dock->widget()->geometry().top() : 10;
    const QPoint grip(dock->width() / 2, qMax(2, titleHeight / 2));
    const QPoint goal = target->mapToGlobal(target->rect().center());
    QTest::mousePress(dock, Qt::LeftButton, Qt::NoModifier, grip);
    // Moved in steps: the dock comes loose after the drag distance and then follows the pointer.
    QPoint from = dock->mapToGlobal(grip);
    const int steps = 20;
    for (int i = 1; i <= steps; ++i) {
        const QPoint at = from + (goal - from) * i / steps;
        // QTest's move of a widget carries no held button; the drag needs one.
        QMouseEvent move(QEvent::MouseMove, dock->mapFromGlobal(at), at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dock, &move);
    }
    QTest::mouseRelease(dock, Qt::LeftButton, Qt::NoModifier, dock->mapFromGlobal(goal));
    const bool tabbed =
        WaitForState([&] { return window->tabifiedDockWidgets(target).contains(dock) && !dock->isFloating(); },
                     QStringLiteral("dock \"%1\" tabbed").arg(dock->windowTitle()));
    return tabbed
               ? QString()
               : QStringLiteral("dock \"%1\" not tabbed with \"%2\"").arg(dock->windowTitle(), target->windowTitle());
}

QString AnswerFileDialog(QWidget *modal, const QString &path, const QString &filter)
{
    auto *dialog = qobject_cast<QFileDialog *>(modal);
    if (!dialog)
        return QStringLiteral("\"%1\" is no file dialog").arg(modal->windowTitle());
    auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    if (!types || !name || !buttons)
        return QStringLiteral("file dialog without its fields");
    if (!filter.isEmpty()) {
        // The program names its file types in the user's language.
        int wanted = types->findText(QCoreApplication::translate("FileFilter", filter.toUtf8().constData()));
        if (wanted < 0)
            wanted = types->findText(filter);
        if (wanted < 0)
            return QStringLiteral("no filter \"%1\"").arg(filter);
        // Keys on the closed box, as the user steps through the types.
        while (types->currentIndex() != wanted) {
            const int before = types->currentIndex();
            QTest::keyClick(types, types->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
            if (types->currentIndex() == before)
                return QStringLiteral("filter \"%1\" not reachable").arg(filter);
        }
    }
    QPushButton *accept = buttons->button(dialog->acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open
                                                                                           : QDialogButtonBox::Save);
    if (!accept)
        return QStringLiteral("file dialog without its accept button");
    auto *view = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
    if (!view || !view->selectionModel())
        return QStringLiteral("file dialog without its list");
    // The dialog reads its folder and applies a chosen filter after it shows. Each name typed while its field lacks
    // the keyboard selects that name's entry in its list without letting go of the one selected before, a selection
    // the dialog takes over the typed name; a file it selects writes its own name into the field; its button judges
    // the name only when it changes. So the field gets the keyboard and the path, typed again until it holds it and
    // the button takes it, the list selects nothing else, and no completion list lies over the dialog (it would take
    // a press); only then, with nothing run in between, is the button pressed, as a key press on it would, and again
    // while the dialog stays open.
    const auto selectsOther = [view, &path] {
        for (const QModelIndex &row : view->selectionModel()->selectedRows()) {
            if (QFileInfo(row.data(QFileSystemModel::FilePathRole).toString()) != QFileInfo(path))
                return true;
        }
        return false;
    };
    int presses = 0;
    const bool closed = WaitForState(
        [&] {
            if (!dialog->isVisible())
                return true;
            if (QWidget *completion = QApplication::activePopupWidget()) {
                completion->close();
                return false;
            }
            if (dialog->focusWidget() != name || !HasKeyboard(dialog)) {
                name->setFocus();
                return false;
            }
            if (selectsOther()) {
                view->selectionModel()->clearSelection();
                return false;
            }
            if (name->text() != path || !accept->isEnabled()) {
                name->clear();
                name->setText(path);
                return false;
            }
            ++presses;
            accept->click();
            return !dialog->isVisible();
        },
        QStringLiteral("the file dialog to take \"%1\"").arg(path));
    if (closed)
        return QString();
    if (presses == 0)
        return QStringLiteral("file dialog's accept button not enabled for \"%1\" (\"%2\" typed%3)")
            .arg(path, name->text(), HasKeyboard(dialog) ? QString() : QStringLiteral(", no keyboard"));
    return QStringLiteral("file dialog still open after its button, pressed %1 times, for \"%2\" (\"%3\" typed)")
        .arg(presses)
        .arg(path, name->text());
}

namespace {

// On the right end of the item's first column, away from its check box, inside the viewport however wide the
// columns are.
QPoint OnItem(QTreeWidget *tree, QTreeWidgetItem *item)
{
    const QRect rect = tree->visualItemRect(item);
    const int end = qMin(tree->columnViewportPosition(0) + tree->columnWidth(0), tree->viewport()->width());
    return QPoint(qMax(rect.left() + 1, end - 6), rect.center().y());
}

} // namespace

void ClickItem(QTreeWidget *tree, QTreeWidgetItem *item, Qt::KeyboardModifiers modifiers)
{
    tree->scrollToItem(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, OnItem(tree, item));
}

QString ContextMenuEntry(QTreeWidget *tree, QTreeWidgetItem *item, const QString &entryText)
{
    tree->scrollToItem(item);
    const QPoint at = OnItem(tree, item);
    QTest::mouseClick(tree->viewport(), Qt::RightButton, Qt::NoModifier, at);
    QString outcome = QStringLiteral("no context menu came");
    PopupOnScreen onScreen;
    const Poller poller([&outcome, &entryText, &onScreen] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!onScreen(menu))
            return false;
        QAction *entry = nullptr;
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator() && action->isVisible() && PlainText(action->text()) == entryText)
                entry = action;
        }
        if (!entry || !entry->isEnabled()) {
            outcome = QStringLiteral("no enabled entry \"%1\" in the context menu").arg(entryText);
            menu->close();
        } else {
            outcome.clear();
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(entry).center());
        }
        return true;
    });
    // The menu runs its own loop inside the event; the poll answers it from there.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree->viewport(), &event);
    return outcome;
}

QString ChooseInCombo(QComboBox *combo, const QString &text)
{
    const int wanted = combo ? combo->findText(text) : -1;
    if (wanted < 0)
        return QStringLiteral("no choice \"%1\"").arg(text);
    combo->setFocus();
    while (combo->currentIndex() != wanted) {
        const int before = combo->currentIndex();
        QTest::keyClick(combo, combo->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
        if (combo->currentIndex() == before)
            return QStringLiteral("choice \"%1\" not reachable").arg(text);
    }
    return QString();
}

QTreeWidgetItem *TopLevelNamed(QTreeWidget *tree, const QString &text)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(0) == text)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

QString ConnectScanner(WorkflowRun &run, CVCMainWindow *window)
{
    auto *connect = window->findChild<QAction *>(QStringLiteral("actionOrloConnectDisconnect"));
    auto *bar = window->findChild<QToolBar *>(QStringLiteral("toolBar"));
    QWidget *button = connect && bar ? bar->widgetForAction(connect) : nullptr;
    if (!button)
        return QStringLiteral("no connect button on the tool bar");
    if (connect->isChecked())
        return QStringLiteral("the scanner is connected already");
    QString problem;
    // Made from inside the failure box's answer: the settings open once that box has gone.
    std::unique_ptr<ModalAnswer> settings;
    const auto chooseScanner = [&problem](QWidget *dialog) {
        auto *devices = dialog->findChild<QTreeWidget *>(QStringLiteral("treeDeviceList"));
        auto *go = dialog->findChild<QPushButton *>(QStringLiteral("pushConnect"));
        if (!devices || !go || devices->topLevelItemCount() == 0) {
            problem = QStringLiteral("the connection settings list no scanner");
            return;
        }
        ClickItem(devices, devices->topLevelItem(0));
        QTest::mouseClick(go, Qt::LeftButton);
    };
    ModalAnswer failure([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box || box->text() != Tr("QObject", "Failed to connect to Orlo.") || !box->button(QMessageBox::Ok)) {
            problem = QStringLiteral("\"%1\" came in place of the connection failure")
                          .arg(box ? box->text() : dialog->windowTitle());
            return;
        }
        settings = std::make_unique<ModalAnswer>(chooseScanner);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    if (!problem.isEmpty())
        return problem;
    // A scanner chosen before is connected without a word.
    if (failure.Came() && !failure.Problem().isEmpty())
        return QStringLiteral("connection failure box: ") + failure.Problem();
    if (failure.Came() && (!settings || !settings->Problem().isEmpty()))
        return QStringLiteral("connection settings: ") + (settings ? settings->Problem() : QStringLiteral("none"));
    return run.WaitFor([connect] { return connect->isChecked(); }) ? QString()
                                                                   : QStringLiteral("the scanner did not connect");
}
