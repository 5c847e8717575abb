#pragma once
// The boxes both measuring windows show for the model's error reports and chart-matching warnings.

#include "app/widgets/uipresenter.h"

#include <QString>

class CModel;
class QWidget;

// The box of a reported message: its record (an unknown number gives message 61); pre-scanning failed (23) and
// chart too long (35) show the recognition error's text and advice instead; any other message shows the line the
// model gave with it (the condition a calculation failed for, for instance).
RecordBox ReportedErrorBox(CModel *model, int message);

// The informative text of a refused import: the file's name, then what the reader said stopped it, or the plain
// reason for the result code when it said nothing ("charts.txt: line 24: patch identifier 0 is outside 1–9999").
QString ImportRefusalText(const QString &fileName, int result, const QString &detail);

// The layout-mismatch question: "Measurement" starts the measurement with the chart's diameter and the
// position-gap flag, Cancel stops the run, any other close does nothing. True when the measurement started.
bool RunMatchingWarning(QWidget *parent, CModel *model, int code);
