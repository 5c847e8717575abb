/*
 * Puts a SingleInstanceChannel on the application's data location inside a QApplication. Each
 * query and sendMessage goes straight to the channel, and the channel's messageReceived is
 * re-emitted as the application's own signal. setActivationWindow can also connect messages to
 * activateWindow, which brings the remembered window forward.
 */
#include "qtsingleapplication.h"

#include "singleinstancechannel.h"

#include <QStandardPaths>
#include <QWidget>

QtSingleApplication::QtSingleApplication(const QString &id, int &argc, char **argv)
    : QApplication(argc, argv),
      // The location the stores use (AppDataDir), so that the lock is on the very folder they write.
      m_channel(new SingleInstanceChannel(id, QStandardPaths::writableLocation(QStandardPaths::DataLocation), this))
{
    // Connected here, so messages reach the signal whether or not an activation window is set.
    connect(m_channel, &SingleInstanceChannel::messageReceived, this, &QtSingleApplication::messageReceived);
}

QtSingleApplication::~QtSingleApplication() = default;

bool QtSingleApplication::isRunning() const
{
    return m_channel->isRunning();
}

bool QtSingleApplication::isUnlocked() const
{
    return m_channel->isUnlocked();
}

QString QtSingleApplication::lockFailure() const
{
    return m_channel->lockFailure();
}

bool QtSingleApplication::isUnusable() const
{
    return m_channel->isUnusable();
}

int QtSingleApplication::lockError() const
{
    return m_channel->lockError();
}

int QtSingleApplication::lockedDescriptor() const
{
    return m_channel->lockedDescriptor();
}

bool QtSingleApplication::firstReached() const
{
    return m_channel->firstReached();
}

QString QtSingleApplication::dataFolder() const
{
    return m_channel->folder();
}

bool QtSingleApplication::sendMessage(const QString &message, int timeout)
{
    return m_channel->sendMessage(message, timeout);
}

void QtSingleApplication::setActivationWindow(QWidget *window, bool activateOnMessage)
{
    // Stored even when the flag is unchanged. As a QPointer it reads null once the window is
    // destroyed, and ActivateSingleInstanceWindow then does nothing.
    m_window = window;
    // Returning on an unchanged flag keeps activateWindow from being connected twice and so from
    // running twice per message.
    if (activateOnMessage == m_activateOnMessage)
        return;
    m_activateOnMessage = activateOnMessage;
    if (activateOnMessage)
        connect(m_channel, &SingleInstanceChannel::messageReceived, this, &QtSingleApplication::activateWindow);
    else
        disconnect(m_channel, &SingleInstanceChannel::messageReceived, this, &QtSingleApplication::activateWindow);
}

void QtSingleApplication::activateWindow()
{
    ActivateSingleInstanceWindow(m_window);
}

void ActivateSingleInstanceWindow(QWidget *window)
{
    if (!window)
        return;
    // Clears only the minimised bit, so a maximised or full-screen state is kept.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
