// The file actions: new, open (with the rows-by-columns and patch-order questions), edit, register from
// recognition, save as XML or TIFF pages, and export of measurement data.

#include "mainwindow/vcmainwindow.h"
#include "ui_mainwindow.h"

#include "app/constants.h"
#include "app/datafolder.h"
#include "app/helpers.h"
#include "app/messagetables.h"
#include "app/recordhelpers.h"
#include "app/refusalreasons.h"
#include "app/storeconventions.h"
#include "app/texthelpers.h"
#include "app/widgets/uipresenter.h"
#include "chart/vccreatechart.h"
#include "mainwindow/chartimagepath.h"
#include "mainwindow/fileactionnames.h"
#include "mainwindow/reportboxes.h"
#include "mainwindow/vcinputchartlayout.h"
#include "mainwindow/vcselectcgatsformat.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPushButton>

#include <algorithm>

namespace {

// Modes passed to the CVCCreateChart constructor: an existing chart opened for change, the same
// while the model reports the chart limit reached, and a new chart.
constexpr int kEditModeEdit = 0;
constexpr int kEditModeLimitReached = 1;
constexpr int kEditModeNew = 2;

// Indexes into ImportFilters: 0 is the xml entry and 3 the cgats (*.txt) entry, and only these two
// filters may go on to the follow-up dialogs after a first failed read.
constexpr int kImportXml = 0;
constexpr int kImportCgats = 3;
// What the first import stage says the file lacks.
constexpr int kNeedsPatchOrder = 4;
// Both kinds ask the user for rows and columns; kNeedsLayout is then read by
// ImportChartDefinitionWithLayout, kNeedsTargetLayout by ImportChartDefinitionTargetDescription.
constexpr int kNeedsLayout = 5;
constexpr int kNeedsTargetLayout = 8;

// Message numbers given to ReportError as its second argument, each paired with the result code of
// the refusal it describes.
constexpr int kReadFailedMessage = 5;
constexpr int kLoadFailedMessage = 3;
// Message for the result of CombineDesignationCharts when charts from recognition are registered.
constexpr int kRegisterFailedMessage = 58;
// Result codes from here down are set by this window itself for its own refusals; kChartItemResult
// is sent with kSaveFailedMessage, the rest with the message number beside them.
constexpr int kChartItemResult = 121;
constexpr int kSelectListResult = 122;
constexpr int kSelectListMessage = 49;
constexpr int kPaperWhiteResult = 123;
constexpr int kPaperWhiteMessage = 33;
constexpr int kUnusableCharsResult = 127;
constexpr int kUnusableCharsMessage = 47;
constexpr int kNoConditionResult = 129;
constexpr int kNoConditionMessage = 59;
// Put in place of the import result when more patches were counted than the layout dialog accepts;
// no reader detail is attached to it.
constexpr int kTooManyPatchesResult = 130;
constexpr int kEditorRefusedResult = 131;

// A chart with a QR code carries its name and page number in the code, which holds only this much.
constexpr int kMaxQrChartName = 16;
// Both QR limits apply only when Barcode is 1: a 16-character name passes and a 17-character one
// is refused, and 100 pages pass while 101 are refused.
constexpr int kMaxQrChartPages = 100;

// Characters a chart name may keep on import: ASCII letters, digits, space, $, %, +, - and _;
// whatever is dropped is reported to the user.
const char *const kChartNamePattern = "[A-Za-z0-9 \\$%\\+\\-\\_]+";

// The order is significant: a filter's position is the index the model stores and the one
// ImportChartDefinition receives, so it must stay aligned with kImportXml and kImportCgats.
QStringList ImportFilters()
{
    return {QCoreApplication::translate("FileFilter", "xml File (*.xml)"),
            QCoreApplication::translate("FileFilter", "csv File (*.csv)"),
            QCoreApplication::translate("FileFilter", "cxf File (*.cxf)"),
            QCoreApplication::translate("FileFilter", "cgats File (*.txt)")};
}

QString FolderOf(const QString &path)
{
    // Everything before the last '/': "C:/data/a.xml" gives "C:/data"; with no '/' lastIndexOf is
    // -1, and left(-1) returns the whole string.
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}

// The editor runs under the chart-edit status, which routes the model's messages to it.
void RunChartEditor(CModel *model, CVCCreateChart *editor)
{
    // The status is set back to the main window only after Exec returns, so the model's messages
    // go to the editor for as long as it is open.
    model->SetAppStatus(CModel::StatusChartEdit);
    CUiPresenter::Current().Exec(editor);
    model->SetAppStatus(CModel::StatusMainWindow);
}

// The chart editor's check of the QR code as the page writer draws it: one that leaves the print range or covers
// patches is said, and the user may go on. saveQuestion ends the text: what going on saves.
bool AcceptBarcodePlacement(QWidget *parent, const CModel *model, const ChartDefinitionDataSheets &chart,
                            const QString &saveQuestion)
{
    // Only the two problem cases ask; a Clear placement returns true without a question, and for
    // the others only Yes lets the caller go on.
    QString problem;
    switch (model->CheckBarcodePlacement(chart)) {
    case BarcodePlacement::BeyondPrintRange:
        problem = CVCMainWindow::tr("QR Code exists out of a print range.");
        break;
    case BarcodePlacement::OverPatches:
        problem = CVCMainWindow::tr("QR code is overlapped with patch area.");
        break;
    case BarcodePlacement::Clear:
        return true;
    }
    // The problem line comes first and the caller's question follows on a new line.
    return CUiPresenter::Current().Ask(parent, problem + QLatin1Char('\n') + saveQuestion,
                                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QString OverwriteQuestion(const QString &fileName)
{
    return fileName + CVCMainWindow::tr(" already exists. Are you sure you want to overwrite?");
}

} // namespace

// The menu entry and the button both lead to the same new-chart slot; the edit button opens the
// chart selected in the designation tree.
void CVCMainWindow::ConnectFileSignals()
{
    connect(ui->actionFileNewChart, &QAction::triggered, this, &CVCMainWindow::actionFileNewChartTriggered);
    connect(ui->actionFileOpen, &QAction::triggered, this, &CVCMainWindow::actionFileOpenTriggered);
    connect(ui->actionFileSaveMeasureData, &QAction::triggered, this,
            &CVCMainWindow::actionFileSaveMeasureDataTriggered);
    connect(ui->pushNewChart, &QPushButton::clicked, this, &CVCMainWindow::actionFileNewChartTriggered);
    connect(ui->pushEditChart, &QPushButton::clicked, this, &CVCMainWindow::actionModifyDesignationTriggered);
}

QString CVCMainWindow::FileDialogStartFolder() const
{
    // The model's last folder is updated by each file dialog that returns a name, so the next
    // dialog opens where the previous one ended.
    return FileDialogFolder(m_model->GetLastFolder());
}

void CVCMainWindow::actionFileNewChartTriggered()
{
    // A true result ends the action before the editor is created.
    if (m_model->CheckDesignationChartLimit())
        return;
    CVCCreateChart editor(m_model, kEditModeNew, this);
    RunChartEditor(m_model, &editor);
}

void CVCMainWindow::actionFileOpenTriggered()
{
    if (m_model->CheckDesignationChartLimit())
        return;
    // The limit is checked first so that no import is attempted when there is no free place.
    ImportChartFile();
    // Reports at once when this import filled the last free place.
    m_model->CheckDesignationChartLimit();
}

// The first read tries the file with the chosen filter; if it fails but counts patches in an xml
// or cgats file, kind tells which answer is missing, the user gives it and a second reader is
// called. Every path that returns releases the chart data.
void CVCMainWindow::ImportChartFile()
{
    const QStringList filters = ImportFilters();
    const int preselected = m_model->GetOpenFilterIndex();
    // value() falls back to the xml entry when the stored index is out of range, for example -1 or
    // 7.
    QString selectedFilter = filters.value(preselected, filters.first());
    const QString fileName = CUiPresenter::Current().OpenFileName(this, tr("Open"), FileDialogStartFolder(),
                                                                  filters.join(QStringLiteral(";;")),
                                                                  &selectedFilter);
    if (fileName.isEmpty())
        return;
    m_model->SetLastFolder(FolderOf(fileName));
    // indexOf gives -1 for a filter text that is not in the list; max turns that into 0, the xml
    // reader.
    const int filterIndex = std::max(0, int(filters.indexOf(selectedFilter)));
    m_model->SetImportFilterIndex(filterIndex);

    ChartDefinitionDataSheets chart;
    InitChartDefinitionData(&chart);
    // kind and count are filled by the first stage: what the file lacks, and how many patches it
    // holds.
    int kind = 0;
    int count = 0;
    int result = m_model->ImportChartDefinition(&chart, &kind, &count, fileName, filterIndex);
    // A successful read, a read with no patches, or any other filter skips the follow-up
    // questions, and result is reported unchanged.
    if (result != 0 && count > 0 && (filterIndex == kImportXml || filterIndex == kImportCgats)) {
        if (kind == kNeedsPatchOrder) {
            CVCSelectCgatsFormat dialog(this);
            // A cancelled patch-order dialog drops the half-filled chart without any report.
            if (CUiPresenter::Current().Exec(&dialog) != QDialog::Accepted) {
                ClearChartDefinitionData(&chart);
                return;
            }
            result = m_model->ImportChartDefinitionCgats(&chart, fileName, dialog.GetPatchOrder());
        } else if (kind == kNeedsLayout || kind == kNeedsTargetLayout) {
            // Example: if more patches are counted than MaxPatchCount allows, the dialog is never
            // shown and the window's own refusal is reported.
            if (count > CVCInputChartLayout::MaxPatchCount) {
                // No layout the dialog offers holds them all.
                result = kTooManyPatchesResult;
            } else {
                CVCInputChartLayout dialog(this, count);
                if (CUiPresenter::Current().Exec(&dialog) != QDialog::Accepted) {
                    ClearChartDefinitionData(&chart);
                    return;
                }
                // The same rows and columns go to one of two readers, chosen by the kind from the
                // first stage.
                result = kind == kNeedsLayout
                             ? m_model->ImportChartDefinitionWithLayout(&chart, fileName, dialog.GetRowCount(),
                                                                        dialog.GetColumnCount())
                             : m_model->ImportChartDefinitionTargetDescription(
                                   &chart, fileName, dialog.GetRowCount(), dialog.GetColumnCount());
            }
        }
    }

    // The reader's detail belongs to its own refusals, not to the one this window makes.
    const QString detail = result == kTooManyPatchesResult ? QString() : m_model->GetImportFailureDetail();
    // Every outcome reaches this call, 0 included, which is why each later step tests result
    // itself.
    m_model->ReportError(result, kReadFailedMessage, false, ImportRefusalText(fileName, result, detail));
    // If a page is larger than the largest paper, the user may refuse; the chart is then dropped
    // and never stored.
    if (result == 0 && !AcceptPageBeyondLargestPaper(this, chart)) {
        ClearChartDefinitionData(&chart);
        return;
    }
    if (result == 0) {
        // The kept part replaces the name only when it is not empty, so a name with no allowed
        // character keeps its read value.
        const QString name = DefaultChartName(chart.ChartName, fileName);
        if (!name.isEmpty()) {
            QString dropped;
            const QString kept = KeepMatchingCharsListing(&dropped, name, QLatin1String(kChartNamePattern));
            if (!dropped.isEmpty())
                m_model->ReportError(kUnusableCharsResult, kUnusableCharsMessage, false,
                                     tr("Left out of the chart name \"%1\": %2").arg(kept, dropped));
            if (!kept.isEmpty())
                chart.ChartName = kept;
        }
        // Refusing here leaves nothing stored.
        if (!AcceptBarcodePlacement(this, m_model, chart, tr("Do want to save chart definition data?"))) {
            ClearChartDefinitionData(&chart);
            return;
        }
        // A chart read whole but not stored (a full disk, a read-only chart folder) is refused like any other.
        const int created = m_model->CreateDesignationChart(&chart);
        if (created != 0) {
            m_model->ReportError(created, kSaveFailedMessage, false, m_model->GetDocumentWriteFailure(created));
        } else {
            const QString note = m_model->GetImportNote();
            if (!note.isEmpty())
                CUiPresenter::Current().Inform(this, ImportRefusalText(fileName, 0, note));
        }
    }
    // Success and failure both reach this release; the early returns above do their own.
    ClearChartDefinitionData(&chart);
}

// A top-level item in the designation tree is a chart and its child is a measurement; choosing a
// child opens the parent chart together with that measurement's page images.
void CVCMainWindow::actionModifyDesignationTriggered()
{
    QTreeWidgetItem *item = ui->treeDesignation->currentItem();
    if (!item)
        return;
    // -1 means a chart item was chosen, so no page images are loaded.
    int measureId = -1;
    bool ok = true;
    if (QTreeWidgetItem *parent = item->parent()) {
        measureId = item->data(0, Qt::UserRole).toInt(&ok);
        if (!ok)
            return;
        item = parent;
    }
    const int chartId = item->data(0, Qt::UserRole).toInt(&ok);
    if (!ok)
        return;

    ChartDefinitionDataSheets chart;
    InitChartDefinitionData(&chart);
    int result = m_model->ReadDesignationChart(chartId, &chart);
    if (result != 0) {
        ClearChartDefinitionData(&chart);
        m_model->ReportError(result, kLoadFailedMessage, false);
        return;
    }

    // The limit-reached mode is chosen from the model's current count, not from the chart being
    // edited.
    CVCCreateChart editor(m_model, m_model->IsDesignationChartLimitReached() ? kEditModeLimitReached : kEditModeEdit,
                          this);
    // The editor is told whether the chart already has measurements before the chart is handed to
    // it.
    editor.SetUniformLayoutCheck(m_model->DesignationChartHasMeasurements(chartId));
    const bool loaded = editor.SetChartDefinition(&chart);
    // The chart data is released on both outcomes before loaded is tested.
    ClearChartDefinitionData(&chart);
    if (!loaded) {
        m_model->ReportError(kEditorRefusedResult, kLoadFailedMessage, false);
        return;
    }

    if (measureId != -1) {
        MeasurementDataSheets measurement;
        InitMeasureFileData(&measurement);
        // A failed measurement read stops the whole edit, and the editor is never shown.
        result = m_model->ReadDesignationMeasure(measureId, chartId, &measurement);
        if (result != 0) {
            ClearMeasureFileData(&measurement);
            m_model->ReportError(result, kLoadFailedMessage, false);
            return;
        }
        editor.SetPageImages(&measurement);
        ClearMeasureFileData(&measurement);
    }
    RunChartEditor(m_model, &editor);
}

// Items whose data is not a number, or is below 1, are skipped, so CombineDesignationCharts may
// receive an empty list.
void CVCMainWindow::actionRegisterChartRecognitionTriggered()
{
    if (m_model->CheckDesignationChartLimit())
        return;
    QList<int> ids;
    for (const QTreeWidgetItem *item : ui->treeRecognition->selectedItems()) {
        bool ok = false;
        const int id = item->data(0, Qt::UserRole).toInt(&ok);
        if (ok && id >= 1)
            ids << id;
    }
    m_model->ReportError(m_model->CombineDesignationCharts(ids), kRegisterFailedMessage, false);
    // Checked again so the user is told at once if this registration filled the last free place.
    m_model->CheckDesignationChartLimit();
}

void CVCMainWindow::actionSaveFileDesignationTriggered()
{
    ChartDefinitionDataSheets *chart = nullptr;
    // A failed query or a null chart ends the action silently.
    if (m_model->QueryChartDefinition(&chart) != 0 || !chart)
        return;
    // A chart the list shows but that could not be read when it was picked (its data folder replaced meanwhile)
    // keeps its listed name, and is read again before it is written.
    const ChartDesigData *listed = m_model->GetSelectedDesignationChart();
    // Example: a chart with SheetCount 0 while a chart is selected in the list is treated as
    // unread; it is saved under the listed name and read again by the listed ID.
    const bool unread = chart->SheetCount <= 0 && listed;
    const QString name = unread ? listed->ChartName : chart->ChartName;
    const QString path = FileDialogStartFolder() + QLatin1Char('/') + name + QStringLiteral(".xml");
    const QString fileName = CUiPresenter::Current().SaveFileName(
        this, tr("Save"), path, QCoreApplication::translate("FileFilter", "xml File (*.xml)"));
    if (fileName.isEmpty())
        return;
    m_model->SetLastFolder(FolderOf(fileName));
    if (!unread) {
        m_model->ExportChartDefinition(fileName, chart);
        return;
    }
    ChartDefinitionDataSheets read;
    InitChartDefinitionData(&read);
    const int result = m_model->ReadDesignationChart(listed->ID, &read);
    if (result == 0) {
        m_model->ExportChartDefinition(fileName, &read);
    } else {
        // Said as the read it is: the chart is intact, its folder is not the one the list was read from.
        QString reason;
        // ReadAllowed fills reason when the data folder cannot be read; an empty reason falls back
        // to the model's text for the result code.
        DataFolder::ReadAllowed(AppDataDir(), &reason);
        m_model->ReportError(result, kLoadFailedMessage, false,
                             reason.isEmpty() ? m_model->GetDocumentWriteFailure(result) : name + QStringLiteral(": ") + reason);
    }
    ClearChartDefinitionData(&read);
}

void CVCMainWindow::actionSaveImageDesignationTriggered()
{
    const QTreeWidgetItem *item = ui->treeDesignation->currentItem();
    if (!item)
        return;
    ChartDefinitionDataSheets *chart = m_model->GetChartDefinition();
    if (!chart)
        return;
    CUiPresenter &presenter = CUiPresenter::Current();
    // The checks run in order before a file name is asked for: QR name length, QR page count,
    // pages beyond the largest paper, sheet margins, then QR placement.
    if (chart->Barcode == 1 && chart->ChartName.size() > kMaxQrChartName) {
        presenter.Warn(this, tr("The chart name is too long. If you want save the TIFF image of the chart with QR "
                                "code, please be less than 16 characters."));
        return;
    }
    if (chart->Barcode == 1 && chart->SheetCount > kMaxQrChartPages) {
        presenter.Warn(this, tr("The chart is too many pages. If you want save the TIFF image of the chart with QR "
                                "code, please be less than %1 pages.")
                                 .arg(kMaxQrChartPages));
        return;
    }
    // Said before a file name is asked for that could not be used.
    const int beyond = FirstPageBeyondLargestPaper(*chart);
    // A non-negative value is the index of the first page that is too large, and the reason text
    // is built from that page.
    if (beyond >= 0) {
        presenter.Warn(this, tr("Tiff image cannot be created."),
                       PageBeyondLargestPaperReason(chart->Sheets[beyond], beyond));
        return;
    }
    // The question is asked only when a patch leaves the sheet margins; any answer other than Yes
    // ends the action.
    if (!ChartFitsSheetMargins(*chart) &&
        presenter.Ask(this, tr("A patch exists out of a print range.\nDo want to save image data?"),
                      QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    if (!AcceptBarcodePlacement(this, m_model, *chart, tr("Do want to save image data?")))
        return;

    // The proposed name is the tree item's text plus ".tiff"; the page count is passed on with it.
    const QString fileName = ChooseChartImagePath(
        this, FileDialogStartFolder() + QLatin1Char('/') + item->text(0) + QStringLiteral(".tiff"), chart->SheetCount);
    if (fileName.isEmpty())
        return;
    // The pages are what the user asked for; a settings file that cannot be written must not cost them.
    m_model->SetLastFolder(FolderOf(fileName));
    const int result = m_model->ExportChartImage(fileName, chart);
    if (result != 0)
        presenter.Warn(this, tr("Tiff image cannot be created."), m_model->GetWriteFailure(result));
}

void CVCMainWindow::actionFileSaveMeasureDataTriggered()
{
    QTreeWidgetItem *item = ui->treeRecognition->currentItem();
    // The recognition tree takes precedence: the designation tree is used only when nothing is
    // current in recognition.
    const bool recognition = item != nullptr;
    if (!item)
        item = ui->treeDesignation->currentItem();
    if (!item)
        return;
    // A recognition item needs text in column 1, the same text that is later passed to
    // ExportMeasureData.
    if (recognition && item->text(1).isEmpty()) {
        m_model->ReportError(kSelectListResult, kSelectListMessage, false);
        return;
    }
    // In the designation tree only a child item, a measurement, can be exported; a top-level chart
    // item is refused.
    if (!recognition && !item->parent()) {
        m_model->ReportError(kChartItemResult, kSaveFailedMessage, false);
        return;
    }
    const Setting::MeasureConditionSetting *conditions = m_model->GetMeasurementCondition(0);
    // Condition block 0 must exist and have at least one condition selected.
    if (!conditions || NoMeasurementConditionSelected(*conditions)) {
        m_model->ReportError(kNoConditionResult, kNoConditionMessage, false);
        return;
    }
    // When paper white cannot be taken from the measurement, the error is shown and the
    // white-reference selector is set to 0, but the export still goes on.
    if (conditions->DensityShown == 1 && conditions->WhiteReference == 1 &&
        !m_model->SetPaperWhiteFromMeasurement()) {
        m_model->ReportError(kPaperWhiteResult, kPaperWhiteMessage, false);
        setMeasureSettingWhiteRefCurrentIndex(0);
    }

    const QStringList filters = OutputFormatFilters();
    // toInt without an ok flag yields 0 when the item's data is not a number.
    const int fileId = item->data(0, Qt::UserRole).toInt();
    const QString chartName = item->parent() ? item->parent()->text(0) : QString();
    const Setting::UserEnvironment *environment = m_model->GetUserEnvironment();
    // With no environment the flag is false, so the overwrite check below is skipped and only the
    // save dialog's own question applies.
    const bool oneFilePerCondition = environment && environment->AllConditionsInOneFile == 0;
    CUiPresenter &presenter = CUiPresenter::Current();
    QString fileName;
    int filterIndex = 0;
    // Each pass re-reads the filter index stored by the previous pass, so after a refused
    // overwrite the dialog opens again with the filter just chosen.
    for (;;) {
        filterIndex = m_model->GetSaveFilterIndex();
        QString selectedFilter = filters.value(filterIndex);
        const QString proposal =
            FileDialogStartFolder() + QLatin1Char('/') +
            DefaultExportFileName(recognition, fileId, item->text(0), chartName, filterIndex);
        fileName = presenter.SaveFileName(this, tr("Save"), proposal, filters.join(QStringLiteral(";;")),
                                          &selectedFilter);
        if (fileName.isEmpty())
            return;
        filterIndex = std::max(0, int(filters.indexOf(selectedFilter)));
        m_model->SetExportFilterIndex(filterIndex);
        if (!oneFilePerCondition)
            break;
        // Asked once, about the first of the files the model is going to write.
        const QString existing = FirstExistingMeasurementFile(*m_model, fileName);
        if (existing.isEmpty() || presenter.Ask(this, OverwriteQuestion(QFileInfo(existing).fileName()),
                                                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            break;
    }
    // The folder is stored only once the final name is settled, just before the export.
    m_model->SetLastFolder(FolderOf(fileName));
    m_model->ExportMeasureData(fileName, filterIndex, item->text(1));
}
