// Start-up, the shell and the window state kept from one start to the next; in the screenshot entry also a second
// program start, which hands over to the first.
#include "workflowruns.h"
#include "workflowsteps.h"

#include "mainwindow/vcmainwindow.h"
#include "qtsingleapplication.h"

#include <QAction>
#include <QCoreApplication>
#include <QDockWidget>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTreeWidget>

namespace {

// Looks the child up by object name at any depth below the window and returns null when no child
// of type T has that name.
template <typename T>
T *Named(QWidget *window, const char *name)
{
    return window->findChild<T *>(QLatin1String(name));
}

// What the next start has to bring back.
struct WindowLayout {
    QSize size;
    bool statusBar = true;
    QMap<QString, int> areas; // dock name -> area
    // Names of the docks sharing a tab group with "dockMeasureSetting", in the order the window
    // lists them; the list comparison at the end is order-sensitive.
    QStringList tabbedWithSettings;
};

// Snapshots the window while it is still open, inside a walk, so the state can be compared after
// the start returns; docks sharing an object name collapse into one map entry.
WindowLayout LayoutOf(QMainWindow *window)
{
    WindowLayout layout;
    layout.size = window->size();
    layout.statusBar = window->statusBar()->isVisible();
    for (QDockWidget *dock : window->findChildren<QDockWidget *>())
        layout.areas.insert(dock->objectName(), window->dockWidgetArea(dock));
    for (QDockWidget *dock : window->tabifiedDockWidgets(Named<QDockWidget>(window, "dockMeasureSetting")))
        layout.tabbedWithSettings << dock->objectName();
    return layout;
}

// Turns the start's return value into a step problem: 0 gives the empty string (no problem), while
// -1 from a refused start gives "exit code -1".
QString ExitProblem(int code)
{
    return code == 0 ? QString() : QStringLiteral("exit code %1").arg(code);
}

// The program started again by the user while this one runs: it must hand over and end, and this
// window come to the front.
QString StartSecondProgram(WorkflowRun &run, CVCMainWindow *window)
{
    // Only a single-instance application gets the second program's message, and the spy is
    // attached before the process starts so an early message is still counted.
    auto *app = qobject_cast<QtSingleApplication *>(qApp);
    if (!app)
        return QStringLiteral("no single-instance application");
    QSignalSpy handedOver(app, &QtSingleApplication::messageReceived);
    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(QCoreApplication::applicationDirPath() + QStringLiteral("/Varemo"), QStringList());
    // The process first leaves Starting; if it failed to launch, it is NotRunning rather than
    // Running at that point.
    if (!run.WaitFor([&second] { return second.state() != QProcess::Starting; }, QStringLiteral("the second start")) ||
        second.state() != QProcess::Running)
        return QStringLiteral("the second program did not start");
    // The second program has to end by itself after handing over; if the wait runs out, it is
    // killed and reaped so that no process outlives the step.
    if (!run.WaitFor([&second] { return second.state() == QProcess::NotRunning; },
                     QStringLiteral("the second program's end"))) {
        second.kill();
        second.waitForFinished();
        return QStringLiteral("the second program did not end");
    }
    // A crash counts as a failure even when the exit code reads 0.
    if (second.exitStatus() != QProcess::NormalExit || second.exitCode() != 0)
        return QStringLiteral("the second program ended with %1").arg(second.exitCode());
    // The message and the raising of the window can arrive in either order, so all three
    // conditions are waited for together.
    if (!run.WaitFor([&] { return !handedOver.isEmpty() && window->isVisible() && window->isActiveWindow(); }))
        return QStringLiteral("the first window was not raised");
    return QString();
}

} // namespace

void RunStartup(WorkflowRun &run)
{
    // Filled just before the first close and read only after Start returns; if the walk stops
    // earlier, it keeps its defaults and the later checks fail.
    WindowLayout left;
    // Only records the picture's name; Start takes the shot while the splash is up.
    run.ShootSplashAs(QStringLiteral("startup_01_splash"));
    const int first = run.Start([&](CVCMainWindow *window) {
        run.Step(QStringLiteral("splash"));
        WF_VERIFY(run, run.SplashSeen().shown);
        WF_VERIFY(run, run.SplashSeen().windowHidden);

        run.Step(QStringLiteral("main window"));
        WF_VERIFY(run, window->isVisible());
        WF_VERIFY(run, window->windowTitle() == Tr("MainWindow", "Measurement Utility Software Varemo"));
        QTreeWidgetItem *current = Named<QTreeWidget>(window, "treeRecognition")->currentItem();
        WF_VERIFY(run, current && current->text(0) == Tr("MainWindow", "<Freeform Chart>"));

        run.Step(QStringLiteral("about"));
        bool stayedOnReturn = false;
        QString title;
        // Runs once the dialog is on screen: Return is pressed to check that the dialog does not
        // close on it, then cancelButton closes it; a dialog still open is ended and reported by
        // Problem.
        ModalAnswer about([&](QWidget *dialog) {
            title = dialog->windowTitle();
            QTest::keyClick(dialog, Qt::Key_Return);
            stayedOnReturn = dialog->isVisible();
            if (auto *close = Named<QPushButton>(dialog, "cancelButton"))
                QTest::mouseClick(close, Qt::LeftButton);
        });
        // The modal loop runs inside this call, so the answer has already run when the next line
        // reads it.
        WF_DO(run, TriggerMenu(window, "menuHelp", "actionHelpVersion"));
        WF_DO(run, about.Problem());
        WF_VERIFY(run, title == Tr("VersionDialog", "About"));
        WF_VERIFY(run, stayedOnReturn);
        WF_VERIFY(run, !QApplication::activeModalWidget());

        run.Step(QStringLiteral("status bar off"));
        QAction *statusAction = Named<QAction>(window, "actionViewStatusBar");
        // The action is a toggle, so the status bar must be shown here for one trigger to hide it.
        WF_VERIFY(run, statusAction->isChecked() && window->statusBar()->isVisible());
        WF_DO(run, TriggerMenu(window, "menuView", "actionViewStatusBar"));
        WF_VERIFY(run, !statusAction->isChecked());
        WF_VERIFY(run, !window->statusBar()->isVisible());

        run.Step(QStringLiteral("docks tabbed"));
        auto *settings = Named<QDockWidget>(window, "dockMeasureSetting");
        auto *data = Named<QDockWidget>(window, "dockMeasureData");
        WF_DO(run, DragDockOnto(window, data, settings));
        // Tabbed docks stay shown, so both View actions remain checked.
        WF_VERIFY(run, Named<QAction>(window, "actionViewMeasureSetting")->isChecked());
        WF_VERIFY(run, Named<QAction>(window, "actionViewMeasureData")->isChecked());

        run.Step(QStringLiteral("exit"));
        // Taken before the close, so it holds exactly what the close should save.
        left = LayoutOf(window);
        WF_DO(run, TriggerMenu(window, "menuFile", "actionFileClose"));
        WF_VERIFY(run, !window->isVisible());
    });
    run.Step(QStringLiteral("first start"));
    WF_VERIFY(run, run.WalkRan());
    WF_DO(run, ExitProblem(first));
    // Exactly one dock, the data dock, has to share the settings tab group.
    WF_VERIFY(run, left.tabbedWithSettings == QStringList{QStringLiteral("dockMeasureData")});

    WindowLayout restored;
    bool actionsChecked = false;
    // The second start reads back what the first one saved on close.
    const int second = run.Start([&](CVCMainWindow *window) {
        run.Step(QStringLiteral("restored"));
        restored = LayoutOf(window);
        actionsChecked = Named<QAction>(window, "actionViewMeasureSetting")->isChecked() &&
                         Named<QAction>(window, "actionViewMeasureData")->isChecked();
        WF_DO(run, run.Shoot(QStringLiteral("startup_02_restored")));
        // The second program is launched only in program mode; otherwise the step is left out.
        if (run.ProgramMode()) {
            run.Step(QStringLiteral("second program"));
            WF_DO(run, StartSecondProgram(run, window));
            WF_DO(run, run.Shoot(QStringLiteral("startup_03_raised")));
        }
        run.Step(QStringLiteral("exit again"));
        WF_DO(run, TriggerMenu(window, "menuFile", "actionFileClose"));
    });
    run.Step(QStringLiteral("second start"));
    WF_VERIFY(run, run.WalkRan());
    WF_DO(run, ExitProblem(second));
    run.Step(QStringLiteral("restored"));
    // Without a window manager the position moves by the missing frame; the size is what was left.
    WF_VERIFY(run, restored.size == left.size);
    WF_VERIFY(run, !restored.statusBar);
    // Areas are matched by dock name, so every dock must come back in the area it was left in.
    WF_VERIFY(run, restored.areas == left.areas);
    WF_VERIFY(run, restored.tabbedWithSettings == left.tabbedWithSettings);
    WF_VERIFY(run, actionsChecked);
}
