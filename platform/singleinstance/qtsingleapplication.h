#pragma once
// A QApplication that knows whether another instance of the program runs on its data folder, and passes messages
// to it. The data folder is the application's (QStandardPaths::DataLocation, where the stores live) when the
// object is made, so the organisation and application names are set before.

#include <QApplication>
#include <QPointer>

#include <QWidget>
class SingleInstanceChannel;

class QtSingleApplication : public QApplication
{
    Q_OBJECT
public:
    QtSingleApplication(const QString &id, int &argc, char **argv);
    ~QtSingleApplication() override;

    bool isRunning() const;
    // No lock could be taken on the data folder; lockFailure() gives the system's reason.
    bool isUnlocked() const;
    QString lockFailure() const;
    // The data folder itself could not be made or opened; lockError() gives the system's error number.
    bool isUnusable() const;
    int lockError() const;
    // The locked data folder's descriptor while this process holds it, else -1.
    int lockedDescriptor() const;
    // Whether the last sendMessage reached the first program at all (see SingleInstanceChannel).
    bool firstReached() const;
    QString dataFolder() const;
    bool sendMessage(const QString &message, int timeout = 5000);
    void setActivationWindow(QWidget *window, bool activateOnMessage = true);
    QWidget *activationWindow() const { return m_window; }

public slots:
    void activateWindow();

signals:
    void messageReceived(const QString &message);

private:
    SingleInstanceChannel *m_channel = nullptr;
    QPointer<QWidget> m_window;
    bool m_activateOnMessage = false;
};

// Brings a window forward: restores it from minimised, raises and activates it.
void ActivateSingleInstanceWindow(QWidget *window);
