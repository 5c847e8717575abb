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

// Draws its frame on the screen, and inside it what lies behind the dialog, as a window does whose frame was
// painted but not its contents; into a picture of itself it draws its contents.
class SeeThrough : public QWidget
{
public:
    explicit SeeThrough(QWidget *behind) : m_behind(behind) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QBackingStore *screen = window()->backingStore();
        if (screen && painter.paintEngine()->paintDevice() == screen->paintDevice()) {
            const QRect place(m_behind->mapFromGlobal(mapToGlobal(QPoint(0, 0))), size());
            painter.drawPixmap(0, 0, m_behind->grab(place));
            painter.setPen(palette().color(QPalette::Dark));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
            return;
        }
        painter.fillRect(rect(), palette().window());
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(palette().color(QPalette::WindowText));
        for (int line = 1; line <= 8; ++line)
            painter.drawText(QRect(0, line * 22 - 16, width(), 20), Qt::AlignCenter,
                             QStringLiteral("Line %1 of the dialog").arg(line));
    }

private:
    QWidget *m_behind;
};

// A shot of a dialog with those contents over the main window: under Xvfb its picture must not pass.
bool ShootDialogOf(ScreenShooter &shooter, QWidget *contents, const QString &screen)
{
    if (!shooter.Show(shooter.MainWindow()))
        return false;
    QDialog dialog(shooter.MainWindow());
    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    contents->setFixedSize(400, 200);
    layout->addWidget(contents);
    return ShootModalDialog(shooter, &dialog, screen);
}

const ScreenEntry unpaintedDialog("unpainted_dialog", [](ScreenShooter &shooter) {
    return ShootDialogOf(shooter, new NotOnScreen, QStringLiteral("unpainted_dialog"));
});

const ScreenEntry seeThroughDialog("see_through_dialog", [](ScreenShooter &shooter) {
    return ShootDialogOf(shooter, new SeeThrough(shooter.MainWindow()), QStringLiteral("see_through_dialog"));
});

} // namespace
