#pragma once
// The list of the sheets unattended runs passed over, opened from the count in the main window's status bar:
// time, chart, page and the whole reason of each, the newest at the end.

#include "app/passedoversheets.h"

#include <QDialog>
#include <QList>

class CVCPassedOverSheets : public QDialog
{
    Q_OBJECT
public:
    CVCPassedOverSheets(const QList<PassedOverSheet> &sheets, QWidget *parent);
};
