#pragma once
// A time limit per step of a walk (the screenshot driver's entries, the workflow runs): a step that never ends, such
// as a modal loop that nothing answers, ends its walk with the failure instead of hanging it. The clock is a timer
// of the event loop, which runs inside every modal loop a step opens.

#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <functional>

class QWidget;

// Ends a modal window's loop without its own done or close, which could ask a question that nothing answers.
void ForceEndModal(QWidget *modal);

class StepLimit
{
public:
    using Fail = std::function<void(const QString &what)>;

    // fail hears "step <name> did not end within <n> s" once a step goes over the limit. Then every popup and modal
    // window is ended as it comes, so that the walk unwinds to its end; a walk still running the limit's length
    // later ends the process with kHungExit.
    explicit StepLimit(Fail fail, int limitMs = DefaultLimitMs());
    ~StepLimit();
    StepLimit(const StepLimit &) = delete;
    StepLimit &operator=(const StepLimit &) = delete;

    // Starts the clock for the next step; once a step went over the limit, the clock runs on for the unwinding.
    void Start(const QString &step);
    // The step is getting on (a sheet measured further, an upload arrived): its clock starts again.
    void Progressed();
    // The walk is over: no clock, no unwinding.
    void Stop();
    bool Expired() const { return m_expired; }
    // What the step waits for, named in the failure should the limit run out meanwhile; empty when it waits for
    // nothing.
    void SetWaitingFor(const QString &what) { m_waitingFor = what; }
    const QString &WaitingFor() const { return m_waitingFor; }

    // The limit of the walk that runs now (its steps started and not stopped), or null.
    static StepLimit *Running();

    // VAREMO_STEP_LIMIT_S (whole seconds) when set, else three minutes: well above the longest step of a walk
    // under the sanitizers, below the CTest limit of a walk.
    static int DefaultLimitMs();
    static constexpr int kHungExit = 124;

private:
    void Expire();
    void Unwind();

    Fail m_fail;
    int m_limitMs;
    QString m_step;
    QString m_waitingFor;
    bool m_expired = false;
    QTimer m_clock;
    QTimer m_unwind;
};

// Whether a wait has gone on so long that it is a hang, not a busy machine: the running walk's step went over its
// limit, or, with no walk running, the default limit's length went by since the guard was made. A wait has no clock
// of its own beside it.
class HangGuard
{
public:
    HangGuard() { m_clock.start(); }
    bool Over() const;
    // Something the wait looks for came: the guard's own length starts again.
    void Restart() { m_clock.start(); }

private:
    QElapsedTimer m_clock;
};

// Runs the event loop until condition holds; false once the hang guard is over. what names the wait in the step's
// failure. progress, when given, tells the program's headway (a count that grows while it works towards the state:
// a percentage, bytes received): each new highest value starts the step's clock again.
bool WaitForState(const std::function<bool()> &condition, const QString &what = QString(),
                  const std::function<qint64()> &progress = nullptr);
// Until the window is exposed.
bool WaitForExposed(QWidget *window);
