#include "mainwindow/vcstartupscreen.h"

#include "app/widgets/versionlabels.h"
#include "mainwindow/childsingleshot.h"

#include <QApplication>
#include <QPixmap>

namespace {

constexpr int kRetryMilliseconds = 1000;

} // namespace

CVCStartupScreen::CVCStartupScreen() : QSplashScreen(QPixmap())
{
    Q_INIT_RESOURCE(Resource);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    setPixmap(QPixmap(QStringLiteral(":/CVaremo/Resource/splash.png")));
    AddVersionLabels(this);
}

bool CVCStartupScreen::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched != this && watched->isWidgetType()) {
        const auto *widget = static_cast<QWidget *>(watched);
        const Qt::WindowType type = widget->windowType();
        if (widget != m_window && widget->isWindow() && (type == Qt::Dialog || type == Qt::Window))
            close();
    }
    return QSplashScreen::eventFilter(watched, event);
}

void CVCStartupScreen::showEvent(QShowEvent *event)
{
    QSplashScreen::showEvent(event);
    // While it is up, every window shown is looked at: a box of the start must not lie under the splash.
    qApp->installEventFilter(this);
}

void CVCStartupScreen::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    QSplashScreen::hideEvent(event);
}

void CVCStartupScreen::SetMainWindow(QWidget *window)
{
    m_window = window;
}

void CVCStartupScreen::timeout()
{
    if (m_handedOver)
        return;
    if (!m_window) {
        ArmChildSingleShot(this, kRetryMilliseconds, &CVCStartupScreen::timeout);
        return;
    }
    m_handedOver = true;
    m_window->show();
    // Gone before anything else runs: finish() runs the event loop until the window is on screen, and a box the
    // window opens meanwhile (the first start's, the connection dialog) would lie under the splash, which stays
    // on top, until the box was answered.
    close();
}
