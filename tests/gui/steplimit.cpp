/*
 * Times each step of a walk with a single-shot timer on the event loop and, once a step runs out,
 * fails it and starts a 10 ms timer that ends one popup or modal window per tick so that the walk
 * can unwind. A second run-out of the same clock ends the process. One limit at a time is the
 * running one, kept in a file-wide pointer set by Start and cleared by Stop or the destructor.
 * WaitForState and HangGuard read that pointer, so a wait stops when its step runs out and not on
 * a clock of its own.
 */
#include "steplimit.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace {

// Three minutes, used when the environment does not give a limit.
constexpr int kDefaultLimitMs = 180000;
constexpr int kUnwindPassMs = 10;
constexpr int kWaitPassMs = 10;

// The limit whose step last started. Start sets it, and the latest call wins.
StepLimit *g_running = nullptr;

} // namespace

// The qualified call bypasses any override of done in the dialog's class. A widget that is not a
// dialog is hidden, which ends its modality. Null does nothing.
void ForceEndModal(QWidget *modal)
{
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->QDialog::done(QDialog::Rejected);
    else if (modal)
        modal->hide();
}

// Both timers are members, so their connections end with the object. The unwind timer only gets
// its interval here, and Expire starts it.
StepLimit::StepLimit(Fail fail, int limitMs) : m_fail(std::move(fail)), m_limitMs(limitMs)
{
    m_clock.setSingleShot(true);
    QObject::connect(&m_clock, &QTimer::timeout, [this] { Expire(); });
    m_unwind.setInterval(kUnwindPassMs);
    QObject::connect(&m_unwind, &QTimer::timeout, [this] { Unwind(); });
}

StepLimit::~StepLimit()
{
    // Clears the pointer only when it points here, so a newer running limit stays in place.
    if (g_running == this)
        g_running = nullptr;
}

void StepLimit::Start(const QString &step)
{
    // Set even after expiry, so waits inside later steps still see the expired limit and stop at
    // once.
    g_running = this;
    // After expiry the clock keeps its second run for the unwinding: restarting it here would
    // postpone the process exit at every new step.
    if (m_expired)
        return;
    m_step = step;
    // A name left over from the previous step would be blamed in this step's failure.
    m_waitingFor.clear();
    m_clock.start(m_limitMs);
}

void StepLimit::Progressed()
{
    // A stopped or expired clock is not revived: progress only extends a step that is being timed.
    if (!m_expired && m_clock.isActive())
        m_clock.start(m_limitMs);
}

void StepLimit::Stop()
{
    // m_expired stays set, so a stopped limit still reports its expiry to the test.
    m_clock.stop();
    m_unwind.stop();
    if (g_running == this)
        g_running = nullptr;
}

StepLimit *StepLimit::Running()
{
    return g_running;
}

int StepLimit::DefaultLimitMs()
{
    bool ok = false;
    // For example, "30" gives 30000 ms. A missing, unreadable, zero or negative value gives the
    // default.
    const int seconds = qEnvironmentVariableIntValue("VAREMO_STEP_LIMIT_S", &ok);
    return ok && seconds > 0 ? seconds * 1000 : kDefaultLimitMs;
}

void StepLimit::Expire()
{
    // The second timeout, one full limit after the failure. _Exit runs no exit handlers or
    // destructors, so the flush is what gets the message out.
    if (m_expired) {
        // The walk did not unwind within a second limit: nothing in this process will end it.
        std::fprintf(stderr, "step %s: the walk did not end after its limit; ending the process\n",
                     qPrintable(m_step));
        std::fflush(stderr);
        std::_Exit(kHungExit);
    }
    m_expired = true;
    // The division keeps fractions: 1000 ms reads "1 s" and 1500 ms reads "1.5 s".
    QString what = QStringLiteral("step %1 did not end within %2 s").arg(m_step).arg(m_limitMs / 1000.0);
    if (!m_waitingFor.isEmpty())
        what += QStringLiteral(", waiting for ") + m_waitingFor;
    // Called once per limit, because m_expired now sends the next timeout to the exit branch.
    m_fail(what);
    // From here on, every 10 ms Unwind ends whatever window is blocking the walk.
    m_unwind.start();
    // The second run: if the walk has not ended by the time it runs out, the process ends.
    m_clock.start(m_limitMs);
}

void StepLimit::Unwind()
{
    // Ends one window per tick, and a popup before any modal window. The next tick then finds the
    // window beneath it.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    else if (QWidget *modal = QApplication::activeModalWidget())
        ForceEndModal(modal);
}

bool HangGuard::Over() const
{
    // A running walk decides alone. Its expiry ends the wait at once, and the guard's own elapsed
    // time is ignored.
    if (const StepLimit *limit = StepLimit::Running())
        return limit->Expired();
    return m_clock.hasExpired(StepLimit::DefaultLimitMs());
}

bool WaitForState(const std::function<bool()> &condition, const QString &what,
                  const std::function<qint64()> &progress)
{
    // Made before anything else, so with no walk running the default limit counts from the start
    // of this wait.
    const HangGuard guard;
    // A wait inside an answer inside another wait names itself while it runs, then the outer one again.
    StepLimit *limit = StepLimit::Running();
    const QString outer = limit ? limit->WaitingFor() : QString();
    if (limit && !what.isEmpty())
        limit->SetWaitingFor(what);
    // The starting value counts as the highest: only a strictly greater value later counts as
    // headway.
    qint64 highest = progress ? progress() : 0;
    bool held = false;
    // One look at the state per pass, each pass at least kWaitPassMs.
    while (!(held = condition()) && !guard.Over()) {
        if (progress) {
            const qint64 now = progress();
            if (now > highest) {
                highest = now;
                // The check skips the reset when the running limit has changed or stopped during
                // the passes.
                if (limit && StepLimit::Running() == limit)
                    limit->Progressed();
            }
        }
        // As QTest::qWaitFor passes, without its deadline: the step's limit is the only one.
        QCoreApplication::processEvents(QEventLoop::AllEvents, kWaitPassMs);
        // processEvents does not delete objects queued by deleteLater for this loop level, so they
        // are deleted here. Widgets closed during the wait then really go away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Each pass lasts at least 10 ms, so a count of passes gives a lower bound on the time
        // waited.
        QTest::qSleep(kWaitPassMs);
    }
    // After expiry the name stays as it was.
    if (limit && StepLimit::Running() == limit && !limit->Expired())
        limit->SetWaitingFor(outer);
    // The condition is tested before the guard on each pass, so a state that comes in the last
    // pass still gives true.
    return held;
}

bool WaitForExposed(QWidget *window)
{
    if (!window)
        return false;
    // The QPointer turns null if the window is deleted while events run.
    const QPointer<QWidget> guard(window);
    const auto exposed = [&guard] { return guard && guard->windowHandle() && guard->windowHandle()->isExposed(); };
    // A window gone meanwhile ends the wait: it will not be exposed.
    WaitForState([&] { return !guard || exposed(); },
                 QStringLiteral("the window %1 exposed").arg(QString::fromLatin1(window->metaObject()->className())));
    // Checked again after the wait: false when the window is gone or the limit ran out first.
    return exposed();
}
