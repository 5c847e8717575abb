#pragma once
// A time limit per step of a walk (the screenshot driver's entries, the workflow runs): a step that never ends, such
// as a modal loop that nothing answers, ends its walk with the failure instead of hanging it. The clock is a timer
// of the event loop, which runs inside every modal loop a step opens.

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
    StepLimit(const StepLimit &) = delete;
    StepLimit &operator=(const StepLimit &) = delete;

    // Starts the clock for the next step; once a step went over the limit, the clock runs on for the unwinding.
    void Start(const QString &step);
    // The walk is over: no clock, no unwinding.
    void Stop();
    bool Expired() const { return m_expired; }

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
    bool m_expired = false;
    QTimer m_clock;
    QTimer m_unwind;
};
