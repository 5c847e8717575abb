// The measuring half of the density-balance window: the model's density signals, the chart scanner's states,
// the QR-code and layout questions, error boxes, per-patch progress and colours, measured points, refreshed list
// entries, the values of the selected patch and the condition tree of block 1.

#include "mainwindow/vcadjustdensity.h"
#include "ui_adjustdensity.h"

#include "app/constants.h"
#include "app/patchdisplayvalues.h"
#include "app/recordhelpers.h"
#include "app/texthelpers.h"
#include "app/widgets/conditiontree.h"
#include "app/widgets/uipresenter.h"
#include "app/widgets/widgethelpers.h"
#include "mainwindow/measureprogress.h"
#include "mainwindow/reportboxes.h"
#include "mainwindow/vcprogressmessage.h"

#include <QComboBox>
#include <QMenu>
#include <QSignalBlocker>

#include <cstring>

namespace {

// The condition block this window reads through ConditionBlock and stores through
// SetMeasureCondition.
constexpr int kDensityBlock = 1;
// The scanner state in which the prescan box shows, the views are cleared and the controls lock.
constexpr int kPreScanningState = 5;
// The scanner state on which the window disconnects and reports kConnectionLostResult with message
// kConnectTimeoutMessage.
constexpr int kConnectionLostState = 1;
constexpr int kConnectionLostResult = 303;
constexpr int kConnectTimeoutMessage = 31;
// Result and message reported when paper white cannot be taken from the selected measurement.
constexpr int kPaperWhiteMissingResult = 302;
constexpr int kPaperWhiteMissingMessage = 33;
// The WhiteReference value that asks for paper white in ShowSelectedPatchValues.
constexpr int kPaperWhiteReference = 1;
// The handheld instrument that measures no spectral data.
constexpr int kNoSpectralInstrument = 1;

// States after which the controls unlock and the progress shows "0 / 0" again.
bool IsIdleState(int state)
{
    return state == 0 || state == 2 || state == 4 || state == 8 || state == 12;
}

bool IsAlarmState(int state)
{
    // States shown with a red background; they leave the stop button as it was.
    return state == 10 || state == 11;
}

// Returns a copy, the stored block or the defaults when none is stored, so callers can change it
// before storing it again.
Setting::MeasureConditionSetting ConditionBlock(const CModel *model)
{
    const Setting::MeasureConditionSetting *stored = model->GetMeasurementCondition(kDensityBlock);
    return stored ? *stored : DefaultDensityDisplayColumns();
}

// The entry of the model's measurement that holds the 1-based page; -1 when there is none.
int ModelEntryOfPage(CModel *model, int page)
{
    MeasurementDataSheets *measurement = nullptr;
    // -1 also when the model has no measurement to read.
    if (model->GetMeasurementData(&measurement) != 0 || !measurement)
        return -1;
    return MeasuredEntryOfPage(*measurement, page);
}

ChartDefinitionData::PatchColor PatchColorOf(int first, int second, int third, uint colorFormat,
                                             const float (&values)[8])
{
    // Value-initialised, so any member not set below is zero; ID is always 0.
    ChartDefinitionData::PatchColor patch{};
    patch.ID = 0;
    patch.Area = first;
    patch.Row = second;
    patch.Column = third;
    patch.ColorFormat = int(colorFormat);
    // sizeof a reference to float[8] is the array's size, so all eight values, 32 bytes, are
    // copied.
    std::memcpy(patch.ColorValue, values, sizeof values);
    return patch;
}

// The chart item of the current list item: itself, or the parent of a measurement item.
QTreeWidgetItem *CurrentChartItem(const QTreeWidget *tree)
{
    // Returns nullptr when no item is current.
    QTreeWidgetItem *item = tree->currentItem();
    return item && item->parent() ? item->parent() : item;
}

void SetTextIfDifferent(QTreeWidgetItem *item, int column, const QString &text)
{
    // Skips a write that would change nothing.
    if (item->text(column) != text)
        item->setText(column, text);
}

} // namespace

void CVCAdjustDensity::ConnectModelSignals()
{
    CModel *model = m_model;
    // Model signals reach this window's slots; only SetHandyPatchPosition and SetHandyScanMode are
    // sent from the window to the model.
    connect(model, &CModel::UpdateOrloStatusDensity, this, &CVCAdjustDensity::UpdateOrloStatus);
    connect(model, &CModel::SetChartDisplayDensity, this, &CVCAdjustDensity::SetChartDisplay);
    connect(model, &CModel::SetMeasurePointDisplayDensity, this, &CVCAdjustDensity::SetMeasurePointDisplay);
    connect(model, &CModel::SetPatchColorDisplayDensity, this, &CVCAdjustDensity::SetPatchColorDisplay);
    connect(model, &CModel::SetHandyPatchColorDisplay, this, &CVCAdjustDensity::SetHandyPatchColorDisplay);
    connect(model, &CModel::SelectDensityChartFromFileID, this, &CVCAdjustDensity::SelectDensityChartFromFileID);
    connect(model, &CModel::ErrorMessageDensity, this, &CVCAdjustDensity::ErrorMessage);
    connect(model, &CModel::MatchingMessageBoxDensity, this, &CVCAdjustDensity::MatchingMessageBox);
    connect(model, &CModel::HandyMeasurementFinished, this, &CVCAdjustDensity::HandyMeasurementFinished);
    connect(this, &CVCAdjustDensity::SetHandyPatchPosition, model, &CModel::SetHandyPatchPosition);
    connect(this, &CVCAdjustDensity::SetHandyScanMode, model, &CModel::SetHandyScanMode);
    connect(model, &CModel::CheckOffDensityBalanceFromFileID, this,
            &CVCAdjustDensity::CheckOffDensityBalanceFromFileID);
    connect(model, &CModel::MeasurementFinished, this, &CVCAdjustDensity::MeasurementFinished);
    connect(model, &CModel::CreateDensityChartFinished, this, &CVCAdjustDensity::CreateDensityChartFinished);
    connect(model, &CModel::UpdateDensityChartFinished, this, &CVCAdjustDensity::UpdateDensityChartFinished);
    connect(model, &CModel::FindDensityChartFound, this, &CVCAdjustDensity::FindDensityChartFound);
    connect(model, &CModel::CreateDensityMeasureFinished, this, &CVCAdjustDensity::CreateDensityMeasureFinished);
    connect(model, &CModel::UpdateDensityMeasureFinished, this, &CVCAdjustDensity::UpdateDensityMeasureFinished);
    connect(model, &CModel::MeasureDataPrinterSave, this, &CVCAdjustDensity::MeasureDataPrinterSave);
    // The lambda drops the signal's arguments and saves as the list's Save action does.
    connect(model, &CModel::MeasureDataSave, this, [this] { DisplayMeasureDataSave(false); });
    connect(model, &CModel::DisplayDensityMeasureContinue, this, &CVCAdjustDensity::DisplayDensityMeasureContinue);
    connect(model, &CModel::NoDensityChartForSheet, this, &CVCAdjustDensity::NoDensityChartForSheet);
}

// ---- Scanner states -------------------------------------------------------------------------------------------

void CVCAdjustDensity::UpdateOrloStatus(int state)
{
    // The upload's end applies the state that arrived meanwhile.
    if (!m_sentFilePath.isEmpty()) {
        // While an upload runs only the latest state is kept; earlier ones are overwritten.
        m_lastOrloStatus = state;
        return;
    }
    // Only the window with instrument number 0 shows scanner states.
    if (m_instrumentNumber != 0)
        return;

    const bool alarm = IsAlarmState(state);
    emit setOrloStatusStyleSheet(alarm ? QStringLiteral("background-color : red;") : QString());
    emit setOrloStatus(CModel::GetOrloStatusText(state));

    if (state == kPreScanningState) {
        m_progressMessage->SetMessage(PrescanningText());
        m_progressMessage->show();
    } else {
        m_progressMessage->hide();
    }

    // Idle states unlock the controls and the prescan state locks them; any other state leaves
    // them as they are.
    if (IsIdleState(state)) {
        SetControlsEnabled(true);
        m_busy = false;
    } else if (state == kPreScanningState) {
        // A new run starts with empty views and no selected patch.
        ui->graphicsViewOrloChartLayout->Reset();
        ui->graphicsViewMeasuredPoint->Reset();
        ClearSelectPatchData();
        SetControlsEnabled(false);
        m_busy = true;
    }

    // Three states enable Stop; alarm states leave it as it was; every other state disables it.
    if (state == 6 || state == 7 || state == 9)
        emit setMeasurementStopEnable(true);
    else if (!alarm)
        emit setMeasurementStopEnable(false);

    if (IsIdleState(state)) {
        emit setMeasuredPatchCount(QStringLiteral("0 / 0"));
        emit setProgressMeasurement(0);
    }

    if (state == kConnectionLostState) {
        // Disconnecting before the report lets the message box stand for a connection already
        // closed.
        actionOrloDisconnectTriggered();
        m_model->ReportError(kConnectionLostResult, kConnectTimeoutMessage, false);
        // A run cut off by the lost connection never reaches an idle state: the window must not stay locked.
        SetControlsEnabled(true);
        m_busy = false;
        emit setMeasuredPatchCount(QStringLiteral("0 / 0"));
        emit setProgressMeasurement(0);
    }
}

// ---- Questions and messages -----------------------------------------------------------------------------------

int CVCAdjustDensity::ExecRunBox(QMessageBox::Icon icon, const QString &text, const QString &informativeText,
                                 QMessageBox::StandardButtons buttons)
{
    // Stopping the progress box is not enough: it stays on top as well and would cover the box's text and buttons.
    m_progressMessage->hide();
    // The box is modal through CUiPresenter, which returns the button chosen.
    QMessageBox box(this);
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    box.setIcon(icon);
    box.setText(text);
    box.setInformativeText(informativeText);
    box.setStandardButtons(buttons);
    return CUiPresenter::Current().Exec(&box);
}

void CVCAdjustDensity::DisplayDensityMeasureContinue(int chartId)
{
    // A negative id means the QR code did not decode; the run is stopped, not continued without
    // it.
    if (chartId < 0) {
        ExecRunBox(QMessageBox::Warning,
                   tr("Failed to decode QR code normally. Measurement will be canceled. Please try again or try "
                      "without QR code."),
                   QString(), QMessageBox::Cancel);
        m_model->StopMeasurementOrlo(false);
        return;
    }
    const int answer = ExecRunBox(QMessageBox::Question,
                                  tr("There is no chart definition data matching QR code. Measurement will be "
                                     "performed using chart definition data with closest size."),
                                  QString(), QMessageBox::Ok | QMessageBox::Cancel);
    if (answer == QMessageBox::Ok) {
        // The pre-scan goes on: its box comes back while the scanner still says so.
        if (m_model->GetOrloDeviceState() == kPreScanningState)
            m_progressMessage->show();
        // Emitted as the model's own signal, so it reaches FindDensityChartFound here like a chart
        // found by the model.
        emit m_model->FindDensityChartFound(chartId);
    } else if (answer == QMessageBox::Cancel) {
        // Any answer other than Ok or Cancel leaves the run as it is.
        m_model->StopMeasurementOrlo(false);
    }
}

void CVCAdjustDensity::NoDensityChartForSheet(int reason, const QString &chart, const QString &file)
{
    // The controller stops the run once this returns; nothing of the sheet is stored.
    QString text;
    QString advice;
    // The reason picks the message and advice; %1 takes the chart name and %2 the file detail, and
    // an unknown reason gets the default text.
    switch (reason) {
    case CModel::RefusedMainListChart:
        text = tr("The QR code names a chart of the main window's list, not a density chart. The sheet was not "
                  "measured.");
        advice = tr("Measure this sheet in the main window. Here, insert a page of a density chart of the Chart "
                    "List.");
        break;
    case CModel::RefusedNoQrCode:
        text = tr("The QR code of this sheet could not be read. The sheet was not measured.");
        advice = tr("Insert a page of a density chart of the Chart List printed with its QR code, the top of the "
                    "chart first. Print the page again if its code is damaged.");
        break;
    case CModel::RefusedUnlistedChart:
        text = tr("The QR code names the chart \"%1\", which is neither in the Chart List nor in the main window's "
                  "list. The sheet was not measured.")
                   .arg(chart);
        advice = tr("If it is a density chart, add its definition with Add Chart, tick it and insert the sheet "
                    "again. A chart for the main window is added and measured there.");
        break;
    case CModel::RefusedUnregisteredChart:
        text = tr("The QR code names the density chart \"%1\" of the Chart List, which is not registered with the "
                  "scanner. The sheet was not measured.")
                   .arg(chart);
        advice = tr("Tick the chart in the Chart List (if it is ticked, untick it and tick it again), then insert "
                    "the sheet again.");
        break;
    case CModel::RefusedUnreadableChart:
        text = tr("The file of the density chart \"%1\" cannot be read: %2. The sheet was not measured.")
                   .arg(chart, file);
        advice = tr("Restore the file from a backup, or delete the chart in the Chart List and add it again from "
                    "its file with Add Chart; then tick it and insert the sheet again.");
        break;
    case CModel::RefusedChartsAlike:
        text = tr("The QR code fits the density charts %1 of the Chart List alike, so the sheet was not measured: "
                  "which of them it is would be a guess.")
                   .arg(chart);
        advice = tr("Rename the charts in the Chart List so that the first words of their names differ within "
                    "their first 16 characters, then insert the sheet again.");
        break;
    case CModel::RefusedNoOnePageChart:
        text = tr("No density chart of one page that the QR code names could be read. The sheet was not measured.");
        advice = tr("Check the sheet's density chart in the Chart List, then insert the sheet again.");
        break;
    default:
        text = tr("The QR code names no density chart of this template. The sheet was not measured.");
        advice = tr("Insert a page of a density chart of the Chart List, or measure the sheet with the template it "
                    "was printed for.");
        break;
    }
    ExecRunBox(QMessageBox::Warning, text, advice, QMessageBox::Ok);
}

void CVCAdjustDensity::FindDensityChartFound(int chartId)
{
    // The controller starts the recognition itself once the capture result has been handled: starting it here
    // too would measure the sheet twice.
    QTreeWidget *tree = ui->treeChartList;
    // Only charts of this list can be measured: a match becomes current, which selects it in the
    // model through treeChartListCurrentItemChanged.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(i);
        bool isNumber = false;
        const int id = item->data(0, Qt::UserRole).toInt(&isNumber);
        if (isNumber && id == chartId) {
            tree->setCurrentItem(item);
            return;
        }
    }
    // No listed chart has the id, so the run is stopped.
    m_model->StopMeasurementOrlo(true);
}

void CVCAdjustDensity::MatchingMessageBox(int code)
{
    m_progressMessage->hide();
    // Whatever the start returns, the run reports it itself; the model waits for no acknowledgement here.
    RunMatchingWarning(this, m_model, code);
}

void CVCAdjustDensity::ErrorMessage(int messageNumber)
{
    // Both boxes are hidden so that neither covers the error box.
    m_progressMessage->hide();
    m_noticeBox.hide();
    CUiPresenter::Current().ShowRecord(this, ReportedErrorBox(m_model, messageNumber));
    // The model's report waits for this on every path.
    m_model->AcknowledgeError();
}

// ---- Progress, colours and measured points --------------------------------------------------------------------

void CVCAdjustDensity::SetPatchColorDisplay(uint index, uint count, int first, int second, int third,
                                            uint colorFormat, float v1, float v2, float v3, float v4, float v5,
                                            float v6, float v7, float v8)
{
    // The progress comes from the patch index and count; the colour goes to the Orlo layout
    // through its SetPatchColor signal.
    const MeasureProgress progress = MeasuredPatchProgressSingle(index, count);
    emit setProgressMeasurement(progress.percent);
    emit setMeasuredPatchCount(progress.count);
    const float values[8] = {v1, v2, v3, v4, v5, v6, v7, v8};
    emit ui->graphicsViewOrloChartLayout->SetPatchColor(PatchColorOf(first, second, third, colorFormat, values));
}

void CVCAdjustDensity::SetHandyPatchColorDisplay(uint, uint, int first, int second, int third, uint colorFormat,
                                                 float v1, float v2, float v3, float v4, float v5, float v6,
                                                 float v7, float v8, uint)
{
    // The handheld path shows no progress here: index, count and the last argument are ignored.
    const float values[8] = {v1, v2, v3, v4, v5, v6, v7, v8};
    emit ui->graphicsViewHandyChartLayout->SetPatchColor(PatchColorOf(first, second, third, colorFormat, values));
}

void CVCAdjustDensity::SetMeasurePointDisplay(MeasurementData *data, uint page, uint pageCount)
{
    // A null data leaves the drawing as it is but still rebuilds the page menu for pageCount
    // pages.
    if (data)
        ui->graphicsViewMeasuredPoint->DrawMeasurement(data);
    BuildMeasurePointPageMenu(int(pageCount));
    // Pages are 1-based: page n is the menu's entry n - 1, and a page beyond the menu selects nothing.
    if (page > 1) {
        QMenu *menu = ui->pushMeasurementPointPage->menu();
        const QList<QAction *> actions = menu ? menu->actions() : QList<QAction *>();
        // E.g. page 3 of 4 triggers entry 2; page 1 is what a fresh menu already shows.
        if (page - 1 < uint(actions.size())) {
            QAction *action = actions.at(int(page - 1));
            menuMeasurePointPageTriggered(action);
            action->setChecked(true);
        }
    }
    // The label shows the page reported, e.g. "3 / 4", even when no entry was triggered.
    ui->pushMeasurementPointPage->setText(QStringLiteral("%1 / %2").arg(page).arg(pageCount));
    m_newMeasurePointDisplay = true;
}

// ---- Stored records -------------------------------------------------------------------------------------------

void CVCAdjustDensity::UpdateDensityChartFinished(DensityBalanceData *record)
{
    QTreeWidget *tree = ui->treeChartList;
    // The record is written to the current item's chart, whether the chart or one of its
    // measurements is current.
    QTreeWidgetItem *item = CurrentChartItem(tree);
    if (!record || !item)
        return;
    // Suppressed so the refreshed texts are not taken as a rename.
    WithoutItemChanged([&] {
        SetTextIfDifferent(item, 0, record->ChartName);
        SetTextIfDifferent(item, 1, record->CreateTime);
        SetTextIfDifferent(item, 2, QString::number(record->ChartPatchCount));
    });
    ResizeTreeColumns(tree);
    tree->setCurrentItem(item);
}

void CVCAdjustDensity::UpdateDensityMeasureFinished(ChartDesigMeasureData *record)
{
    QTreeWidget *tree = ui->treeChartList;
    QTreeWidgetItem *chartItem = CurrentChartItem(tree);
    if (!record || !chartItem)
        return;
    for (int i = 0; i < chartItem->childCount(); ++i) {
        QTreeWidgetItem *item = chartItem->child(i);
        // Only children of the current chart are searched; a record of another chart changes
        // nothing.
        if (item->data(0, Qt::UserRole).toInt() != record->ID)
            continue;
        WithoutItemChanged([&] {
            SetTextIfDifferent(item, 0, record->ChartName);
            SetTextIfDifferent(item, 1, record->CreateTime);
            SetTextIfDifferent(item, 2, QString::number(record->RecordCount));
        });
        ResizeTreeColumns(tree);
        tree->setCurrentItem(item);
        return;
    }
}

// ---- Values of the selected patch -----------------------------------------------------------------------------

void CVCAdjustDensity::ShowSelectedPatchValues(int area, int row, int column)
{
    PatchDisplayValues values;
    // Zeroed so values not filled below read as 0.
    std::memset(&values, 0, sizeof values);
    // ShownChartPage is 0-based, PageNumber 1-based.
    values.PageNumber = ShownChartPage() + 1;
    values.Area = area;
    values.Row = row;
    values.Column = column;
    Setting::MeasureConditionSetting conditions = ConditionBlock(m_model);
    if (m_fixedConditions)
        conditions.ConditionMask = DefaultDensityDisplayColumns().ConditionMask;

    m_model->GetDefinedPatchColor(values);

    // Paper white is needed only when density is shown against it; for a selected measurement it
    // is taken from that measurement, and when that fails the white reference goes back to 0 and
    // no values are shown.
    if (conditions.DensityShown == 1 && conditions.WhiteReference == kPaperWhiteReference) {
        int kind = -1;
        if (m_model->GetSelectedFileID(nullptr, &kind) == 0 && kind == CModel::KindDensityMeasure &&
            !m_model->SetPaperWhiteFromMeasurement()) {
            m_model->ReportError(kPaperWhiteMissingResult, kPaperWhiteMissingMessage, false);
            SetMeasureConditionWhiteRefCurrentIndex(0);
            return;
        }
    }

    QVector<int> ids = MeasurementConditionIdsFromMask(conditions.ConditionMask);
    // Extra conditions are dropped so that each id has a column of values.Values.
    if (ids.size() > kDisplayConditionCount)
        ids.resize(kDisplayConditionCount);
    bool spectral = false;
    int result = 0;
    // The entry holding the shown page; -1 when none does.
    const int entry = ModelEntryOfPage(m_model, values.PageNumber);
    for (int k = 0; k < ids.size(); ++k)
        result = m_model->CalculatePatchColor(values.Values[k], &spectral, entry, area, row, column, ids.at(k),
                                              conditions);
    m_model->CalculateSamePatchAverage(values, ids, conditions);
    // The values are shown only when the last calculation returned 0.
    if (result == 0)
        ShowPatchValues(ui->treeMeasurementData, ui->treeMeasurementCondition, values, spectral);
}

// ---- Condition tree -------------------------------------------------------------------------------------------

void CVCAdjustDensity::SetMeasureConditionWhiteRefCurrentIndex(int index)
{
    Setting::MeasureConditionSetting record = ConditionBlock(m_model);
    // Stored first, then shown in the condition tree.
    record.WhiteReference = index;
    m_model->SetMeasureCondition(record, kDensityBlock);
    SetWhiteRefSelection(ui->treeMeasurementCondition, index);
}

void CVCAdjustDensity::ApplyMeasureCondition()
{
    QTreeWidget *tree = ui->treeMeasurementCondition;
    Setting::MeasureConditionSetting record = ConditionBlock(m_model);
    if (m_fixedConditions)
        record.ConditionMask = DefaultDensityDisplayColumns().ConditionMask;
    // The checks set here show the stored block; they are not the user's changes.
    const QSignalBlocker blocker(tree);
    ApplyMeasureConditionSetting(tree, record, m_model->GetUserIlluminants(), m_fixedConditions);
    if (QTreeWidgetItem *spectral = tree->topLevelItem(kConditionRowSpectral)) {
        // The instrument without spectral data can never show it: the row is unchecked and
        // disabled.
        if (m_instrumentNumber == kNoSpectralInstrument) {
            spectral->setCheckState(1, Qt::Unchecked);
            spectral->setDisabled(true);
        } else {
            spectral->setDisabled(false);
        }
    }
}

void CVCAdjustDensity::treeConditionCurrentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous)
{
    const Setting::MeasureConditionSetting stored = ConditionBlock(m_model);
    Setting::MeasureConditionSetting record = stored;
    // Moves the combo-box editor from the previous row to the current one, reading any choice left
    // in it into record.
    QComboBox *combo = SwitchMeasureConditionEditor(ui->treeMeasurementCondition, current, previous, &record,
                                                    m_model->GetUserIlluminants());
    // The condition slots store every choice as it is made; this only catches one they did not see.
    if (std::memcmp(&record, &stored, sizeof record) != 0)
        m_model->SetMeasureCondition(record, kDensityBlock);
    if (!combo || !current)
        return;
    bool isNumber = false;
    const int kind = current->data(0, Qt::UserRole).toInt(&isNumber);
    if (!isNumber)
        return;
    // The slot is picked by the editor kind stored in column 0 of the row; rows of other kinds get
    // no connection.
    void (CVCAdjustDensity::*slot)(int) = nullptr;
    switch (kind) {
    case kEditorWhiteReference:
        slot = &CVCAdjustDensity::conditionWhiteRefChanged;
        break;
    case kEditorDensityStatus:
        slot = &CVCAdjustDensity::conditionStatusChanged;
        break;
    case kEditorObserver:
        slot = &CVCAdjustDensity::conditionObserverChanged;
        break;
    case kEditorIlluminant:
        slot = &CVCAdjustDensity::conditionIlluminantChanged;
        break;
    default:
        return;
    }
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, slot);
}

void CVCAdjustDensity::treeConditionItemChanged(QTreeWidgetItem *item, int column)
{
    // Checks live in column 1; other changes are texts the window writes itself.
    if (!item || column != 1)
        return;
    QTreeWidget *tree = ui->treeMeasurementCondition;
    QTreeWidgetItem *parent = item->parent();
    // A child row is located by its parent's top-level row and its index under that parent.
    const int topRow = tree->indexOfTopLevelItem(parent ? parent : item);
    const int child = parent ? parent->indexOfChild(item) : -1;
    const int checked = item->checkState(column) == Qt::Checked ? 1 : 0;

    Setting::MeasureConditionSetting record = ConditionBlock(m_model);
    bool recalculate = false;
    // Top-level checks toggle the density, colour-space and spectral sections; other top-level
    // rows are ignored.
    if (!parent) {
        switch (topRow) {
        case kConditionRowDensity:
            record.DensityShown = checked;
            break;
        case kConditionRowColorSpace:
            record.ColorSpaceShown = checked;
            break;
        case kConditionRowSpectral:
            record.SpectralShown = checked;
            break;
        default:
            return;
        }
    } else if (topRow == kConditionRowId) {
        // Stored as checked, so the next opening shows the user's choice.
        record.PatchColorShown = checked;
    } else if (topRow == kConditionRowColorSpace) {
        // Observer and Illuminant carry no check: the block is stored as it is.
        if (child == 0)
            record.LabShown = checked;
        else if (child == 1)
            record.LchShown = checked;
        else if (child == 2)
            record.XyzShown = checked;
    } else if (topRow == kConditionRowConditions) {
        if (!m_fixedConditions) {
            // Child n sets bit n above the first condition's bit, e.g. child 2 is
            // MeasurementConditionBit(0) << 2; with fixed conditions the mask stays as it is.
            const int bit = MeasurementConditionBit(0) << child;
            if (checked)
                record.ConditionMask |= bit;
            else
                record.ConditionMask &= ~bit;
        }
        {
            // The summary is a text of the tree: it must not come back here as a change.
            const QSignalBlocker blocker(tree);
            UpdateMeasureConditionSummary(tree);
        }
        // A change of conditions changes the values, not only which columns show.
        recalculate = true;
    } else {
        return;
    }
    m_model->SetMeasureCondition(record, kDensityBlock);

    // Without a selected patch there is nothing to update.
    if (!m_patchSelected)
        return;
    // Conditions need a new calculation; the other choices only show or hide columns of the value
    // tree.
    if (recalculate)
        ShowSelectedPatchValues(m_selectedArea, m_selectedRow, m_selectedColumn);
    else
        SyncPatchValueTreeVisibility(ui->treeMeasurementData, tree);
}
