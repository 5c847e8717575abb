#pragma once
// Finds the texts a window cuts: a label, button, check box, radio button, group-box title, tab, header section or
// item cell whose text (by its font's metrics) needs more room than the widget gives it, runs out of a parent, or
// lies under a sibling drawn above it. The screenshot driver checks every shown window with it.

#include <QString>
#include <QStringList>

class QWidget;

// One line per cut text: "<window> > <widget path> (<class>) "<text>": <what is wrong>". Empty when all fit.
// Only visible widgets are looked at; header sections and item cells only where they lie in their view's viewport,
// and a view's scroll bar excuses none of them but the row the view's bottom edge shows in part, where the view
// scrolls on to it: only a tooltip with the whole text (the item's, or the one the view shows on hovering) does.
QStringList FindCutTexts(QWidget *window);
// The same where no tooltip excuses a text: what the user reads without hovering.
QStringList FindCutTextsAtFirstSight(QWidget *window);

// "<window> > <widget path>": the object names (class names where none is set) from the window down to widget.
QString WidgetPath(const QWidget *widget);
