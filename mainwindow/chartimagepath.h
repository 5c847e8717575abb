#pragma once
// Where a chart's pages go as TIFF files, asked of the user in both windows alike.

#include <QString>

class QWidget;

// Asks for the file through the save dialog, starting at proposal. When a page file this save writes exists
// already, asks whether to overwrite, naming that page file; No asks again on the same path. Where something other
// than a file stands at a page's name, says so under "Tiff image cannot be created." before any question. Empty
// when the user cancels or the save is refused.
QString ChooseChartImagePath(QWidget *parent, const QString &proposal, int pageCount);
