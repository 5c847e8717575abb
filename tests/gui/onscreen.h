#pragma once
// What a walk step waits for before it acts on a window: the window on screen as the user meets it, as the X server
// shows it.

#include <QGuiApplication>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QWindow>

class QImage;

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

// What the X server says, through its tools: their output, or an empty text when it could not be asked. Blocking,
// so that it can be asked from inside any poll; only a hang guard bounds it.
QString AskServer(const QString &tool, const QStringList &arguments);

// Where the X server shows a window, in screen coordinates: its own area and, around it, the frame a window
// manager put there (none without one). Qt's own geometry is not asked: under a window manager it can keep a
// place or frame margins it read before the window manager framed and placed the window.
struct ServerPlace {
    bool shown = false; // mapped and viewable, as the server says
    QRect own;
    QRect frame;
};
ServerPlace PlaceOnServer(const QWidget *window);

// The squares of the window's own part of the screen where the picture shows other than the window draws: more
// than an eighth of a square's pixels differ. A caret or a glyph is smaller than that; a box's stale copy, or a
// frame whose inside shows what lay behind it, covers many squares.
int SquaresNotAsDrawn(const QImage &picture, const QImage &drawn, const QRegion &own, const QPoint &origin);

// True when the X server shows the window mapped and painted: its picture, taken from the server, is as the window
// draws itself.
bool ServerShowsPainted(const QWidget *window);

// A menu is on screen once it is shown; under a window manager once it is exposed and has the keyboard: the
// window system hands it over a moment after the menu is mapped, and an entry chosen before would see the focus
// go to the closed menu after it ran, taking it from what the entry opened (an item's editor, which then closes).
// A menu that gets no keyboard is on screen once the X server shows it mapped and painted and, after a round trip
// to the server, the keyboard has still not come: whatever the server sent by then has been delivered.
class PopupOnScreen
{
public:
    bool operator()(const QWidget *popup);
};
