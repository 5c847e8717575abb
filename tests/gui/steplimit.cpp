#include "steplimit.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kDefaultLimitMs = 180000;
constexpr int kUnwindPassMs = 10;

} // namespace

void ForceEndModal(QWidget *modal)
{
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->QDialog::done(QDialog::Rejected);
    else if (modal)
        modal->hide();
}

StepLimit::StepLimit(Fail fail, int limitMs) : m_fail(std::move(fail)), m_limitMs(limitMs)
{
    m_clock.setSingleShot(true);
    QObject::connect(&m_clock, &QTimer::timeout, [this] { Expire(); });
    m_unwind.setInterval(kUnwindPassMs);
    QObject::connect(&m_unwind, &QTimer::timeout, [this] { Unwind(); });
}

void StepLimit::Start(const QString &step)
{
    if (m_expired)
        return;
    m_step = step;
    m_clock.start(m_limitMs);
}

void StepLimit::Stop()
{
    m_clock.stop();
    m_unwind.stop();
}

int StepLimit::DefaultLimitMs()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("VAREMO_STEP_LIMIT_S", &ok);
    return ok && seconds > 0 ? seconds * 1000 : kDefaultLimitMs;
}

void StepLimit::Expire()
{
    if (m_expired) {
        // The walk did not unwind within a second limit: nothing in this process will end it.
        std::fprintf(stderr, "step %s: the walk did not end after its limit; ending the process\n",
                     qPrintable(m_step));
        std::fflush(stderr);
        std::_Exit(kHungExit);
    }
    m_expired = true;
    m_fail(QStringLiteral("step %1 did not end within %2 s").arg(m_step).arg(m_limitMs / 1000.0));
    m_unwind.start();
    m_clock.start(m_limitMs);
}

void StepLimit::Unwind()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    else if (QWidget *modal = QApplication::activeModalWidget())
        ForceEndModal(modal);
}
