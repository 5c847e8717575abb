/*
 * Shows a message with a bar that advances itself by kStep every kStepMilliseconds, each timeout
 * arming the next. The chain ends with Stop, hiding, or the value reaching kLastStepFrom. From 0,
 * nineteen steps of 5 bring it to 95 after about 57 seconds, where it stays.
 */
#include "mainwindow/vcprogressmessage.h"

#include "ui_progressmessage.h"

#include "app/widgets/widgethelpers.h"
#include "mainwindow/childsingleshot.h"

#include <QShowEvent>

namespace {

constexpr int kStepMilliseconds = 3000;
constexpr int kStep = 5;
constexpr int kLastStepFrom = 95;

} // namespace

CVCProgressMessage::CVCProgressMessage(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint),
      ui(new Ui::ProgressMessage),
      m_interval(kStepMilliseconds),
      m_stopped(false)
{
    ui->setupUi(this);
    ui->progressBar->setRange(0, 100);
}

CVCProgressMessage::~CVCProgressMessage() = default;

void CVCProgressMessage::Start()
{
    m_stopped = false;
    ArmStep();
}

void CVCProgressMessage::SetMessage(const QString &text)
{
    ui->labelMessage->setText(text);
}

void CVCProgressMessage::Stop()
{
    m_stopped = true;
}

void CVCProgressMessage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Over the window it reports for, not wherever the window manager puts a new window.
    if (!event->spontaneous() && parentWidget())
        CenterOnWidget(this, parentWidget()->window());
    // Each show starts again from 0 and arms a new chain.
    ui->progressBar->setValue(0);
    m_stopped = false;
    ArmStep();
}

void CVCProgressMessage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_stopped = true;
}

void CVCProgressMessage::onTimeout()
{
    // A timeout that finds the bar at 95 or above arms no further step, so the bar never passes 95
    // by itself.
    if (m_stopped || ui->progressBar->value() >= kLastStepFrom)
        return;
    ui->progressBar->setValue(ui->progressBar->value() + kStep);
    ArmStep();
}

void CVCProgressMessage::ArmStep()
{
    ArmChildSingleShot(this, m_interval, &CVCProgressMessage::onTimeout);
}
