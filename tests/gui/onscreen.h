#pragma once
// What a walk step waits for before it acts on a window: the window on screen as the user meets it.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

// screens.sh --wm runs the walk under a window manager and says so in VAREMO_WINDOW_MANAGER.
inline bool UnderWindowManager()
{
    return !qEnvironmentVariableIsEmpty("VAREMO_WINDOW_MANAGER");
}

// Under a window manager, true once the window system gives window (or the window it lies in) the keyboard, as
// after the user's click into it; always without one, where the keyboard follows the pointer.
inline bool HasKeyboard(const QWidget *window)
{
    return !UnderWindowManager() || QGuiApplication::focusWindow() == window->window()->windowHandle();
}

// A menu is on screen once it is shown; under a window manager once it is exposed and has the keyboard: the
// window system hands it over a moment after the menu is mapped, and an entry chosen before would see the focus
// go to the closed menu after it ran, taking it from what the entry opened (an item's editor, which then closes).
// A menu that never gets the keyboard counts as on screen after kGrabMs.
class PopupOnScreen
{
public:
    static constexpr qint64 kGrabMs = 3000;

    bool operator()(const QWidget *popup)
    {
        if (!popup || !popup->isVisible())
            return false;
        if (!UnderWindowManager())
            return true;
        if (!popup->windowHandle() || !popup->windowHandle()->isExposed())
            return false;
        if (!m_exposed.isValid())
            m_exposed.start();
        return HasKeyboard(popup) || m_exposed.hasExpired(kGrabMs);
    }

private:
    QElapsedTimer m_exposed;
};
