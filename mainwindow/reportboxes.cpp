/*
 * Builds the message boxes and questions both measuring windows share. Their texts come from the
 * message, recognition-error and matching-warning tables. The matching warning also acts on the
 * model, starting the scanner measurement or stopping the run depending on the answer.
 */
#include "mainwindow/reportboxes.h"

#include "app/messagetables.h"
#include "app/model.h"
#include "app/recordhelpers.h"
#include "app/refusalreasons.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

constexpr int kPrescanFailedMessage = 23;
constexpr int kChartTooLongMessage = 35;
constexpr int kChartTooLongRecognitionError = 6;

} // namespace

RecordBox ReportedErrorBox(CModel *model, int message)
{
    const ErrorMessageRecord record = FindMessageRecord(message);
    // Starts from the table record with an empty informative text, which the branches below may
    // fill.
    RecordBox box{record.icon, record.text, QString(), true};
    if (message == kPrescanFailedMessage || message == kChartTooLongMessage) {
        // A pre-scanning failure takes the model's own premeasurement error code. Chart too long,
        // or pre-scanning without a model, falls back to recognition error 6.
        const int code = message == kPrescanFailedMessage && model ? model->GetOrloPremeasurementError()
                                                                   : kChartTooLongRecognitionError;
        const MessageAdviceRecord advice = FindRecognitionErrorRecord(code);
        box.text = advice.message;
        box.informativeText = advice.advice;
    } else if (model) {
        box.informativeText = model->GetReportDetail();
    }
    return box;
}

bool RunMatchingWarning(QWidget *parent, CModel *model, int code)
{
    const MessageAdviceRecord record = FindMatchingWarningRecord(code);
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Warning);
    box.setText(record.message);
    box.setInformativeText(record.advice);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("QObject", "Measurement"));
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    const int answer = CUiPresenter::Current().Exec(&box);
    // Ok carries the "Measurement" label. A missing chart definition passes diameter 0, and a
    // missing user environment passes no position gap. Success means StartOrloMeasurement returned
    // 0.
    if (answer == QMessageBox::Ok) {
        const ChartDefinitionDataSheets *chart = model->GetChartDefinition();
        const Setting::UserEnvironment *environment = model->GetUserEnvironment();
        return model->StartOrloMeasurement(chart ? chart->Diameter : 0, environment && environment->PositionGap) ==
               0;
    }
    // Only Cancel stops the run; any other answer leaves it as it is, and both report false.
    if (answer == QMessageBox::Cancel)
        model->StopMeasurementOrlo(false);
    return false;
}

bool AcceptPageBeyondLargestPaper(QWidget *parent, const ChartDefinitionDataSheets &chart)
{
    const int beyond = FirstPageBeyondLargestPaper(chart);
    // A negative index means every page fits some paper, so nothing is asked.
    if (beyond < 0)
        return true;
    const QString question = QCoreApplication::translate("QObject", "The chart cannot be saved as TIFF pages or "
                                                                    "measured by the scanner: %1.\nImport it all "
                                                                    "the same?")
                                 .arg(PageBeyondLargestPaperReason(chart.Sheets[beyond], beyond));
    return CUiPresenter::Current().Ask(parent, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}
