// Entries whose steps fail, for the driver's own test (failing_steps.sh): each must end its walk with the failure,
// none may hang. The dialog asks before it closes, as the chart editor does, and nothing in a walk answers it.
#include "screenshooter.h"
#include "workflowsteps.h"

#include "mainwindow/vcmainwindow.h"

#include <QBackingStore>
#include <QDialog>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPainter>
#include <QVBoxLayout>

namespace {

class AskingDialog : public QDialog
{
public:
    void done(int result) override
    {
        if (result == QDialog::Rejected) {
            QMessageBox box(QMessageBox::Question, QStringLiteral("Close"), QStringLiteral("Save first?"),
                            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
            if (box.exec() != QMessageBox::No)
                return;
        }
        QDialog::done(result);
    }
};

// The scene of a dialog's shot cannot be set.
const ScreenEntry failingDialog("failing_dialog", [](ScreenShooter &shooter) {
    AskingDialog dialog;
    return ShootModalDialog(shooter, &dialog, QStringLiteral("failing_dialog"),
                            [](QDialog *) { return ScreenFailed(QStringLiteral("failing_dialog: no scene")); });
});

// A box that nothing answers: only the step's time limit ends it.
const ScreenEntry stuckStep("stuck_step", [](ScreenShooter &) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Stuck"), QStringLiteral("Nothing answers this."));
    box.exec();
    return false;
});

// A workflow run whose answer to a dialog fails and leaves it open.
const ProgramEntry failingWorkflow("workflow_failing_dialog", [](const QString &outDir, bool) {
    WorkflowRun run(QStringLiteral("failing"), [](const QString &) { return true; }, outDir);
    run.Start([&run](CVCMainWindow *window) {
        run.Step(QStringLiteral("dialog"));
        AskingDialog dialog;
        dialog.setParent(window, Qt::Dialog);
        ModalAnswer answer([&run](QWidget *) { run.Fail(QStringLiteral("no scene")); });
        dialog.exec();
        WF_DO(run, answer.Problem());
        WF_CHECK(run);
        WF_DO(run, TriggerMenu(window, "menuFile", "actionFileClose"));
    });
    return !run.Failed() || ScreenFailed(run.Failure());
});

} // namespace

namespace {

// Draws its text only into a picture of itself (a grab): on the screen it stays the black of an empty window, as a
// window does whose painting has not reached the screen yet.
class NotOnScreen : public QWidget
{
protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QBackingStore *screen = window()->backingStore();
        if (screen && painter.paintEngine()->paintDevice() == screen->paintDevice()) {
            painter.fillRect(rect(), Qt::black);
            return;
        }
        painter.fillRect(rect(), palette().window());
        painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Painted too late"));
    }
};

// A shot of that dialog over the main window: under Xvfb its picture must not pass.
const ScreenEntry unpaintedDialog("unpainted_dialog", [](ScreenShooter &shooter) {
    if (!shooter.Show(shooter.MainWindow()))
        return false;
    QDialog dialog(shooter.MainWindow());
    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *contents = new NotOnScreen;
    contents->setFixedSize(400, 200);
    layout->addWidget(contents);
    return ShootModalDialog(shooter, &dialog, QStringLiteral("unpainted_dialog"));
});

} // namespace
