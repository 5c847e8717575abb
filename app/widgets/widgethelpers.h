#pragma once
// Small helpers every window uses on its own widgets.

#include <QList>
#include <QMargins>
#include <QMap>
#include <QRect>
#include <QPoint>
#include <QString>

class QAbstractItemView;
class QAction;
class QComboBox;
class QDockWidget;
class QMainWindow;
class QTreeWidget;
class QWidget;

// Centres the widget's frame on the reference's frame, kept inside the available area (the stand-in below, else the
// screen's) and never at negative coordinates; the frame is the window manager's, or assumed until it is known.
void CenterOnWidget(QWidget *widget, const QWidget *reference);
// The area a window may take on its screen: the screen's available geometry, or the area set below; empty on the
// offscreen platform, whose screen is no real one.
QRect AvailableScreenArea(const QWidget *window);
// Stands in for every screen's available geometry (an empty rectangle: the screens' own again), for tests and
// offscreen walks: the offscreen platform cannot be given a screen size.
void SetAvailableScreenArea(const QRect &area);
// Stands in for the frame the window manager puts around every top-level window (null margins: each window's own
// again), for tests: the offscreen platform draws no real frame.
void SetWindowFrameMargins(const QMargins &frame);
// Makes a top-level window lie with its frame within the available area, title bar first: smaller, down to its
// minimum size, then moved in. A dialog whose minimum size does not fit scrolls its contents, its bottom row of
// buttons kept below the scrolled part. Until the window manager has framed the window, its frame is assumed; once
// the window is shown, it is fitted again when the frame turns out otherwise.
void FitWindowToScreen(QWidget *window);
void ResizeTreeColumns(QTreeWidget *tree);
// The width at which the tree shows its visible columns' headers and its items' texts whole, each column also as
// wide as its sample (a text its items may come to hold, such as a date), with the frame and a scroll bar.
int TreeWidthForColumns(const QTreeWidget *tree, const QMap<int, QString> &samples);
// Hovering over a cell or header section whose text the view cuts (a column too narrow, or the view's edge) shows
// the whole text, unless the item has a tooltip of its own.
void ShowCutTextsInToolTips(QAbstractItemView *view);
// The tooltip that hovering the viewport (of such a view, or of its header) at pos shows; empty when none.
QString CutTextToolTipAt(const QWidget *viewport, const QPoint &pos);
// The same for every item view of the window, as it shows.
void ShowCutTextsInToolTipsOf(QWidget *window);
// Index of the first item whose user data (as int) equals the value; -1 when none.
int FindComboIndexByData(const QComboBox *combo, int value);
// The user data of item i as int; -1 when i is out of range.
int ComboDataAt(const QComboBox *combo, int i);
// At the first start, before the user arranges the docks: the list dock is as wide as the widest of its trees'
// headers and items, with room for a date in column 1, and the window grows as much as that needs beside its central
// widget and the widest of the docks beside it.
void FitListDockAtFirstStart(QMainWindow *window, QDockWidget *dock, const QList<QTreeWidget *> &trees,
                             const QList<QDockWidget *> &beside);
// The tabs of the window's tabbed docks show their whole titles; where they do not fit side by side, the tab bar
// scrolls instead of shortening them.
void KeepDockTabTitlesWhole(QMainWindow *window);
// Checks a dock's View action from the dock's visibility without the action toggling the dock back: a dock hidden
// only behind another dock's tab is still open.
void SyncDockViewAction(QMainWindow *window, QDockWidget *dock, QAction *action, bool visible);
