/*
 * Edits the patch areas of one chart page against its captured measurement. The dialog works on
 * its own copies of the model's chart definition and measurement data, and draws the current
 * page's measured points in the graphics view. Deleted markers stay pending on an undo stack of
 * DeleteCommand entries; foldDeletions writes them into the copies through BuildPageMeasurePoints
 * before a page switch, an added area, a clipping or a finish changes anything else. Finishing
 * either registers the whole edited chart and replaces every model sheet (done(1)), or replaces
 * only the current sheet and measurement entry (done(2)). After each edit, applyFinishButtonRule
 * decides which finish buttons are enabled.
 */
#include "chart/vcmodifypatcharea.h"

#include "ui_modifypatchareadialog.h"

#include "app/colourhelpers.h"
#include "app/constants.h"
#include "app/model.h"
#include "app/recordhelpers.h"
#include "app/unithelpers.h"
#include "app/widgets/conditiontree.h"
#include "app/widgets/uipresenter.h"
#include "chart/vcaddmeasurepoint.h"
#include "chart/vcmeasuredpointgraphicspatch.h"
#include "chart/vcmodifychart.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>

#include <algorithm>

using ChartDefinitionData::PatchColor;
using ChartDefinitionData::Sheet;

namespace {

// Messages of the table the model shows.
constexpr int kMessageDataUnusable = 3;
constexpr int kMessageTooManyAreas = 18;
constexpr int kMessageReplaceFailed = 24;
constexpr int kMessageRecognitionResult = 26;
constexpr int kMessageRegisterFailed = 58;

// The working buffer's results the editor tells apart.
constexpr int kBufferIndexOutOfRange = 50009;
constexpr int kBufferTooManyAreas = 50012;

// Every failure of the editor goes out forced: an unforced report at a held pre-scan stops the scanner's run,
// which the dialog, left open for a retry, is there to finish.
void reportFailure(CModel *model, int result, int message)
{
    model->ReportError(result, message, true);
}

} // namespace

// ---- DeleteCommand ----------------------------------------------------------------------------------------------

DeleteCommand::DeleteCommand(QGraphicsScene *scene, QUndoCommand *parent) : QUndoCommand(parent), m_scene(scene)
{
    // Only marker items are collected, so other selected items stay in the scene. Each marker is
    // deselected before the command holds it, so an undo brings it back unselected.
    for (QGraphicsItem *item : scene->selectedItems()) {
        auto *marker = dynamic_cast<CVCMeasuredPointGraphicsPatch *>(item);
        if (!marker)
            continue;
        marker->setSelected(false);
        m_items.append(marker);
    }
    setText(QCoreApplication::translate("ModifyPatchAreaDialog", "Delete"));
}

// A marker that is outside any scene was removed by redo and not put back. Once removed from a
// scene, nothing else owns it, so the command deletes it. Markers still in a scene are left to the
// scene.
DeleteCommand::~DeleteCommand()
{
    for (CVCMeasuredPointGraphicsPatch *item : qAsConst(m_items)) {
        if (!item->scene())
            delete item;
    }
}

// QUndoStack::push calls redo, so pushing the command is what takes the markers out of the scene.
void DeleteCommand::redo()
{
    for (CVCMeasuredPointGraphicsPatch *item : qAsConst(m_items))
        m_scene->removeItem(item);
}

void DeleteCommand::undo()
{
    for (CVCMeasuredPointGraphicsPatch *item : qAsConst(m_items))
        m_scene->addItem(item);
    m_scene->update();
}

// ---- Construction -----------------------------------------------------------------------------------------------

CVCModifyPatchArea::CVCModifyPatchArea(QWidget *parent, CModel *model, int pageIndex, bool prescanCompleted)
    : CVCDialog(parent),
      ui(new Ui::ModifyPatchAreaDialog),
      m_model(model),
      m_prescanCompleted(prescanCompleted),
      m_currentPage(pageIndex)
{
    Q_INIT_RESOURCE(Resource);
    ui->setupUi(this);
    // Designer reaches only the view widget, not the viewport the mouse is over.
    ui->graphicsView->viewport()->setCursor(Qt::CrossCursor);

    // Only loadCopies sets m_usable. When the check fails, the page menu, the drawing and exec all
    // skip their work.
    const int checked = checkModelData();
    if (checked != 0)
        reportFailure(m_model, checked, kMessageDataUnusable);
    else
        loadCopies();

    // Runs even on unusable data: the undo stack it creates is used by the destructor and by every
    // delete, undo and redo handler.
    setUpButtons();
    if (m_usable)
        setUpPageMenu();
    QMenu *zoomMenu = CreateZoomMenu(1, this, {ui->sliderZoom});
    ui->pushZoomSetting->setMenu(zoomMenu);
    connect(zoomMenu, &QMenu::triggered, this, &CVCModifyPatchArea::menuZoomTriggered);
    connect(ui->sliderZoom, &QSlider::valueChanged, this, &CVCModifyPatchArea::sliderZoomValueChanged);
    connect(ui->pushZoomIn, &QToolButton::clicked, this, &CVCModifyPatchArea::pushMeasurePointZoomIn);
    connect(ui->pushZoomOut, &QToolButton::clicked, this, &CVCModifyPatchArea::pushMeasurePointZoomOut);

    connect(ui->graphicsView, &CVCEditMeasuredPointGraphicsView::rectSelectedSingle, this,
            &CVCModifyPatchArea::rectSelectedSingle);
    connect(ui->graphicsView, &CVCEditMeasuredPointGraphicsView::rectSelectedMulti, this,
            &CVCModifyPatchArea::rectSelectedMulti);
    connect(ui->graphicsView, &CVCEditMeasuredPointGraphicsView::rectSelectedClear, this,
            &CVCModifyPatchArea::rectSelectedClear);
    // currentEntry indexes the copied measurement, which exists only after loadCopies.
    if (m_usable)
        ui->graphicsView->DrawMeasurement(&currentEntry());
}

CVCModifyPatchArea::~CVCModifyPatchArea()
{
    // Commands free the markers they hold outside the scene, so they go before the view and its scene.
    m_undoStack.reset();
}

// Returns the model's own failure, or kBufferIndexOutOfRange when the chart has no sheets or the
// page index is outside the measurement sheets. It also fails when any entry's PageNumber lies
// outside 0 to SheetCount inclusive. For example, with 3 chart sheets, page numbers 0 to 3 pass
// and 4 fails.
int CVCModifyPatchArea::checkModelData()
{
    const ChartDefinitionDataSheets *chart = m_model->GetChartDefinition();
    MeasurementDataSheets *measurement = nullptr;
    const int result = m_model->GetMeasurementData(&measurement);
    if (result != 0)
        return result;
    if (!chart || !chart->Sheets || chart->SheetCount < 1 || !measurement || !measurement->Sheets
        || m_currentPage < 0 || m_currentPage >= measurement->SheetCount)
        return kBufferIndexOutOfRange;
    for (int e = 0; e < measurement->SheetCount; ++e) {
        const int number = measurement->Sheets[e].PageNumber;
        if (number < 0 || number > chart->SheetCount)
            return kBufferIndexOutOfRange;
    }
    return 0;
}

// Runs only after checkModelData succeeded, so the second GetMeasurementData result is not looked
// at here.
void CVCModifyPatchArea::loadCopies()
{
    const ChartDefinitionDataSheets *chart = m_model->GetChartDefinition();
    MeasurementDataSheets *measurement = nullptr;
    m_model->GetMeasurementData(&measurement);
    CopyChartDefinitionData(&m_chart, *chart);
    // Each sheet with patches overwrites the format, so a later sheet wins. With RGB patches on
    // sheet 0 and CMYK on sheet 2, new areas get CMYK. When no sheet has patches, the member keeps
    // its initial value.
    for (int s = 0; s < m_chart.SheetCount; ++s) {
        const Sheet &sheet = m_chart.Sheets[s];
        if (sheet.Patches && sheet.PatchCount > 0)
            m_newColorFormat = sheet.Patches[sheet.PatchCount - 1].ColorFormat;
    }
    CopyMeasureFileData(&m_measurement, *measurement);
    // When the counts disagree, the copied patches take their colours from the measurement, with
    // the model's default colour for each format.
    if (m_chart.ChartPatchCount != m_measurement.RecordCount) {
        PatchAreaCore::RecolourFromMeasurement(&m_chart, m_measurement,
                                               [this](int format) { return m_model->GetColorDefaultValue(format); });
    }
    m_usable = true;
}

void CVCModifyPatchArea::setUpButtons()
{
    m_undoStack.reset(new QUndoStack);
    m_deleteAction = new QAction(this);
    m_deleteAction->setShortcut(QKeySequence(Qt::Key_Delete));
    m_undoAction = m_undoStack->createUndoAction(this, QString());
    m_undoAction->setShortcuts(QKeySequence::Undo);
    m_redoAction = m_undoStack->createRedoAction(this, QString());
    m_redoAction->setShortcuts(QKeySequence::Redo);
    // The undo and redo buttons are switched by hand in DeleteItem and the update helpers, not by
    // the stack's own signals.
    ui->pushUndo->setEnabled(false);
    ui->pushRedo->setEnabled(false);
    connect(m_deleteAction, &QAction::triggered, this, &CVCModifyPatchArea::DeleteItem);
    connect(ui->pushDelete, &QToolButton::clicked, this, &CVCModifyPatchArea::pushDelete);
    connect(ui->pushUndo, &QToolButton::clicked, this, &CVCModifyPatchArea::pushUndo);
    connect(ui->pushRedo, &QToolButton::clicked, this, &CVCModifyPatchArea::pushRedo);

    m_buttonBox = new QDialogButtonBox(this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    struct BoxButton {
        QPushButton **button;
        const char *name;
        const char *text;
        QDialogButtonBox::ButtonRole role;
    };
    const BoxButton buttons[] = {
        {&m_pushStartMeasurement, "pushStartMeasurement", QT_TRANSLATE_NOOP("ModifyPatchAreaDialog", "Measurement"),
         QDialogButtonBox::AcceptRole},
        {&m_pushRegisterChart, "pushRegisterChart", QT_TRANSLATE_NOOP("ModifyPatchAreaDialog", "Register Chart"),
         QDialogButtonBox::AcceptRole},
        {&m_pushCancel, "pushCancel", QT_TRANSLATE_NOOP("ModifyPatchAreaDialog", "Cancel"),
         QDialogButtonBox::RejectRole},
        {&m_pushAddMeasurePoint, "pushAddMeasurePoint",
         QT_TRANSLATE_NOOP("ModifyPatchAreaDialog", "Add Measure Point"), QDialogButtonBox::ResetRole},
        {&m_pushClipping, "pushClipping", QT_TRANSLATE_NOOP("ModifyPatchAreaDialog", "Clipping Chart"),
         QDialogButtonBox::ResetRole},
    };
    // Each entry stores the created button through its pointer-to-member slot. The label is
    // translated at run time from the text the NOOP macro marked.
    for (const BoxButton &entry : buttons) {
        *entry.button = m_buttonBox->addButton(QCoreApplication::translate("ModifyPatchAreaDialog", entry.text),
                                               entry.role);
        (*entry.button)->setObjectName(QLatin1String(entry.name));
    }
    ui->horizontalLayoutButton->addWidget(m_buttonBox);
    connect(m_pushStartMeasurement, &QPushButton::clicked, this, &CVCModifyPatchArea::pushStartMeasurement);
    connect(m_pushRegisterChart, &QPushButton::clicked, this, &CVCModifyPatchArea::pushRegisterChart);
    connect(m_pushCancel, &QPushButton::clicked, this, &CVCModifyPatchArea::pushCancel);
    connect(m_pushAddMeasurePoint, &QPushButton::clicked, this, &CVCModifyPatchArea::pushAddMeasurePoint);
    connect(m_pushClipping, &QPushButton::clicked, this, &CVCModifyPatchArea::pushClippingChart);
    // The enable signals let every handler switch a button without caring whether it exists yet.
    connect(this, &CVCModifyPatchArea::pushClippingEnable, m_pushClipping, &QPushButton::setEnabled);
    connect(this, &CVCModifyPatchArea::pushAddMeasurePointEnable, m_pushAddMeasurePoint, &QPushButton::setEnabled);
    connect(this, &CVCModifyPatchArea::pushStartMeasurementEnable, m_pushStartMeasurement, &QPushButton::setEnabled);
    connect(this, &CVCModifyPatchArea::pushRegisterChartEnable, m_pushRegisterChart, &QPushButton::setEnabled);
    // Clipping and adding wait for a single selected rectangle (rectSelectedSingle).
    emit pushClippingEnable(false);
    emit pushAddMeasurePointEnable(false);
    if (m_usable) {
        applyFinishButtonRule();
    } else {
        emit pushStartMeasurementEnable(false);
        emit pushRegisterChartEnable(false);
    }
}

// Each menu action carries the entry index as data and shows the page number as text. With one
// entry no menu is built.
void CVCModifyPatchArea::setUpPageMenu()
{
    if (m_measurement.SheetCount >= 2) {
        delete ui->pushPageButton->menu();
        auto *menu = new QMenu(this);
        for (int e = 0; e < m_measurement.SheetCount; ++e) {
            QAction *action = menu->addAction(QStringLiteral("%1").arg(m_measurement.Sheets[e].PageNumber));
            action->setCheckable(true);
            action->setData(e);
            action->setChecked(e == m_currentPage);
        }
        ui->pushPageButton->setMenu(menu);
        connect(menu, &QMenu::triggered, this, &CVCModifyPatchArea::menuPageTriggered);
    }
    const int number = currentEntry().PageNumber;
    // A page number of 0 is shown as 1. For example, PageNumber 2 on a chart of 3 sheets reads "2
    // / 3".
    ui->pushPageButton->setText(QStringLiteral("%1 / %2").arg(number == 0 ? 1 : number).arg(m_chart.SheetCount));
}

int CVCModifyPatchArea::exec()
{
    // An unusable dialog is never shown and answers 0, as Cancel does.
    return m_usable ? CVCDialog::exec() : 0;
}

// ---- Page data --------------------------------------------------------------------------------------------------

MeasurementData &CVCModifyPatchArea::currentEntry() const
{
    // m_currentPage is kept inside the measurement sheets by checkModelData and menuPageTriggered.
    return m_measurement.Sheets[m_currentPage];
}

int CVCModifyPatchArea::currentSheetIndex() const
{
    return PatchAreaCore::SheetIndexOfPage(currentEntry().PageNumber);
}

Sheet &CVCModifyPatchArea::currentSheet() const
{
    return m_chart.Sheets[currentSheetIndex()];
}

// Only the commands below the stack index count, so an undone delete no longer counts as a
// deletion. The static_cast relies on DeleteItem being the only code that pushes onto this stack.
// For example, after three deletes and one undo the index is 2, and the markers of the first two
// commands are listed.
QList<PatchColor> CVCModifyPatchArea::deletedPoints() const
{
    QVector<QVector<PatchAreaCore::GridPoint>> commands;
    for (int i = 0; i < m_undoStack->index(); ++i) {
        QVector<PatchAreaCore::GridPoint> points;
        for (const CVCMeasuredPointGraphicsPatch *item :
             static_cast<const DeleteCommand *>(m_undoStack->command(i))->Items()) {
            PatchAreaCore::GridPoint point;
            item->GetIndices(&point.area, &point.row, &point.column);
            points.append(point);
        }
        commands.append(points);
    }
    return PatchAreaCore::DeletedPointList(commands, m_undoStack->index());
}

// The sheet and entry are both the source and the target, so the copies are regrouped in place. On
// failure the error is reported and callers stop what they were doing.
bool CVCModifyPatchArea::foldDeletions(const QList<PatchColor> &points)
{
    Sheet &sheet = currentSheet();
    MeasurementData &entry = currentEntry();
    const int result = m_model->BuildPageMeasurePoints(&sheet, &entry, &sheet, &entry, points);
    if (result != 0) {
        reportFailure(m_model, result, kMessageTooManyAreas);
        return false;
    }
    return true;
}

void CVCModifyPatchArea::resetEditing()
{
    // The stack goes before the redraw: undone commands point at markers of the scene the redraw clears.
    m_undoStack->clear();
    // Selection and the add and clip buttons are dropped because the redraw replaces every marker
    // they referred to.
    ui->graphicsView->ClearSelectionRects();
    ui->pushUndo->setEnabled(false);
    ui->pushRedo->setEnabled(false);
    emit pushClippingEnable(false);
    emit pushAddMeasurePointEnable(false);
    ui->graphicsView->DrawMeasurement(&currentEntry());
    applyFinishButtonRule();
}

void CVCModifyPatchArea::applyFinishButtonRule()
{
    if (!m_usable)
        return;
    // Register needs something left on the page after pending deletions. Start needs that and a
    // completed pre-scan as well.
    const bool nothingLeft = PatchAreaCore::NothingLeft(m_chart, currentSheetIndex(), deletedPoints().size());
    emit pushRegisterChartEnable(!nothingLeft);
    emit pushStartMeasurementEnable(!nothingLeft && m_prescanCompleted);
}

// ---- Regions ----------------------------------------------------------------------------------------------------

void CVCModifyPatchArea::rectSelectedSingle()
{
    if (!m_usable)
        return;
    // The area count is the one the page would have once the pending deletions are folded in.
    int areaCount = currentSheet().AreaCount;
    const QList<PatchColor> points = deletedPoints();
    if (!points.isEmpty()) {
        // A scratch regrouping: on empty targets it lays out the areas and then ends with NoTargetArrays.
        Sheet scratchSheet;
        MeasurementData scratchEntry;
        const int result =
            m_model->BuildPageMeasurePoints(&scratchSheet, &scratchEntry, &currentSheet(), &currentEntry(), points);
        // A regrouping with too many areas counts as one above the limit, which keeps both buttons
        // off.
        areaCount = result == kBufferTooManyAreas ? kMaxAreaCount + 1 : scratchSheet.AreaCount;
    }
    // Adding is enabled only while one more area still fits under kMaxAreaCount.
    if (areaCount < kMaxAreaCount) {
        emit pushAddMeasurePointEnable(true);
        if (m_prescanCompleted)
            emit pushClippingEnable(true);
    }
}

void CVCModifyPatchArea::rectSelectedMulti()
{
    // Adding takes exactly one rectangle; the clipping button is left as it is.
    emit pushAddMeasurePointEnable(false);
}

void CVCModifyPatchArea::rectSelectedClear()
{
    emit pushClippingEnable(false);
    emit pushAddMeasurePointEnable(false);
}

// ---- Deleting, undo and redo ------------------------------------------------------------------------------------

void CVCModifyPatchArea::pushDelete()
{
    // The button, the Delete shortcut and keyPressEvent all reach DeleteItem through this one
    // action.
    m_deleteAction->trigger();
}

void CVCModifyPatchArea::DeleteItem()
{
    ui->graphicsView->ClearSelectionRects();
    emit pushClippingEnable(false);
    emit pushAddMeasurePointEnable(false);
    QGraphicsScene *scene = ui->graphicsView->scene();
    if (!scene->selectedItems().isEmpty()) {
        // A push discards any undone commands above the index, so the redo button is switched off
        // after it.
        m_undoStack->push(new DeleteCommand(scene));
        if (m_undoStack->index() > 0)
            ui->pushUndo->setEnabled(true);
        if (m_undoStack->count() == m_undoStack->index())
            ui->pushRedo->setEnabled(false);
    }
    applyFinishButtonRule();
}

void CVCModifyPatchArea::updateUndoRedoAfterUndo()
{
    // An undo can leave the stack at index 0 with nothing left to undo, while the undone command
    // above it becomes redoable.
    if (m_undoStack->index() == 0)
        ui->pushUndo->setEnabled(false);
    if (m_undoStack->count() > 0 && m_undoStack->count() != m_undoStack->index())
        ui->pushRedo->setEnabled(true);
    applyFinishButtonRule();
}

void CVCModifyPatchArea::updateUndoRedoAfterRedo()
{
    if (m_undoStack->index() > 0)
        ui->pushUndo->setEnabled(true);
    if (m_undoStack->count() == m_undoStack->index())
        ui->pushRedo->setEnabled(false);
    applyFinishButtonRule();
}

void CVCModifyPatchArea::pushUndo()
{
    // The stack's undo action moves the index first; the buttons are then set from the new index.
    m_undoAction->trigger();
    updateUndoRedoAfterUndo();
}

void CVCModifyPatchArea::pushRedo()
{
    m_redoAction->trigger();
    updateUndoRedoAfterRedo();
}

void CVCModifyPatchArea::keyPressEvent(QKeyEvent *event)
{
    if (m_usable) {
        // The keys act only on usable data, since the handlers use the copies.
        if (event->matches(QKeySequence::Delete))
            m_deleteAction->trigger();
        else if (event->matches(QKeySequence::Undo))
            pushUndo();
        else if (event->matches(QKeySequence::Redo))
            pushRedo();
    }
    // Past the base dialog: Return and Enter keep their standard meaning here.
    QDialog::keyPressEvent(event);
}

// ---- Adding an area ---------------------------------------------------------------------------------------------

void CVCModifyPatchArea::pushAddMeasurePoint()
{
    if (!m_usable)
        return;
    const QList<QRectF> rects = ui->graphicsView->SelectionRects();
    if (rects.size() != 1)
        return;
    const QRectF &band = rects.first();
    const int dpiX = ui->graphicsView->ResolutionX();
    const int dpiY = ui->graphicsView->ResolutionY();
    // The view's pixels become 0.01 mm through each axis's resolution. The region takes inclusive
    // corners: with left 1000 and width 500 its right edge is 1499.
    const int left = PixelsToUnitFixed(kUnitMm, band.x(), dpiX);
    const int top = PixelsToUnitFixed(kUnitMm, band.y(), dpiY);
    const int width = PixelsToUnitFixed(kUnitMm, band.width(), dpiX);
    const int height = PixelsToUnitFixed(kUnitMm, band.height(), dpiY);
    const QRect region(QPoint(left, top), QPoint(left + width - 1, top + height - 1));

    CVCAddMeasurePoint points(this, m_model, region);
    // A cancel in either of the two dialogs leaves the copies and the pending deletions untouched.
    if (CUiPresenter::Current().Exec(&points) != QDialog::Accepted)
        return;
    CVCModifyChart layout(m_model, region, m_currentPage, points.GetRowCount(), points.GetColumnCount(), this);
    if (CUiPresenter::Current().Exec(&layout) != QDialog::Accepted)
        return;

    // Deletions are folded only after both dialogs are accepted. The new area is then added with
    // the format of the last patch and that format's default colour.
    if (!foldDeletions(deletedPoints()))
        return;
    Sheet added;
    layout.GetSheet(&added);
    const int result = PatchAreaCore::AddAreaToPage(&m_chart, currentSheetIndex(), &currentEntry(), added,
                                                    m_newColorFormat, m_model->GetColorDefaultValue(m_newColorFormat));
    if (result != 0)
        reportFailure(m_model, result, kMessageTooManyAreas);
    // The view is redrawn even when adding failed, so it shows the copies as they now stand.
    resetEditing();
}

// ---- Clipping ---------------------------------------------------------------------------------------------------

void CVCModifyPatchArea::pushClippingChart()
{
    if (!m_usable)
        return;
    const QList<QRectF> rects = ui->graphicsView->SelectionRects();
    if (rects.isEmpty())
        return;
    const QList<PatchColor> points = deletedPoints();
    // Deletions are folded before the model clips, so the merge works on the page as the user sees
    // it.
    if (!points.isEmpty() && !foldDeletions(points))
        return;

    const int dpiX = ui->graphicsView->ResolutionX();
    const int dpiY = ui->graphicsView->ResolutionY();
    QVector<ChartDefinitionData::ClipArea> regions;
    regions.reserve(kMaxClipAreaCount);
    for (const QRectF &rect : rects) {
        // Each rectangle becomes its four corners in 0.01 mm: left-top, right-top, left-bottom,
        // right-bottom. Here the right and bottom edges are x + width and y + height, with no
        // inclusive step.
        const int left = PixelsToUnitFixed(kUnitMm, rect.x(), dpiX);
        const int right = PixelsToUnitFixed(kUnitMm, rect.x() + rect.width(), dpiX);
        const int top = PixelsToUnitFixed(kUnitMm, rect.y(), dpiY);
        const int bottom = PixelsToUnitFixed(kUnitMm, rect.y() + rect.height(), dpiY);
        regions.append({left, top, right, top, left, bottom, right, bottom});
    }

    setCursor(Qt::WaitCursor);
    Sheet result;
    QVector<OrloLocatedPoint> located;
    const int clipped = m_model->GetClippingChartResult(regions, &result, &located);
    setCursor(Qt::ArrowCursor);
    // The result is merged into the current page only when the clipping call returned 0.
    if (clipped == 0) {
        const int merged = PatchAreaCore::MergeClippingResult(&currentSheet(), &currentEntry(), result, located,
                                                              m_newColorFormat,
                                                              m_model->GetColorDefaultValue(m_newColorFormat));
        if (merged != 0) {
            // A count mismatch between the located points and the result gets the recognition
            // message; any other merge failure gets the too-many-areas one.
            reportFailure(m_model, merged,
                          merged == PatchAreaCore::LocatedCountMismatch ? kMessageRecognitionResult
                                                                        : kMessageTooManyAreas);
        }
    }
    resetEditing();
}

// ---- Finishing --------------------------------------------------------------------------------------------------

int CVCModifyPatchArea::registerEditedChart()
{
    ChartDefinitionDataSheets definition;
    // The registered chart is built fresh from both copies, with diameter 1, no name and combined
    // recognition.
    CopyChartForMeasurement(&definition, m_chart, m_measurement);
    definition.Diameter = 1;
    definition.ChartName.clear();
    definition.Recog = ChartDefinitionData::RecogCombine;
    return m_model->CreateDesignationChart(&definition);
}

void CVCModifyPatchArea::pushRegisterChart()
{
    if (!m_usable)
        return;
    const QList<PatchColor> points = deletedPoints();
    if (!points.isEmpty()) {
        // After a failed fold the dialog stays open with the deletions still pending.
        if (!foldDeletions(points))
            return;
        // The redraw empties the undo stack, so the folded deletions are not folded a second time.
        resetEditing();
    }
    const int result = registerEditedChart();
    if (result != 0) {
        reportFailure(m_model, result, kMessageRegisterFailed);
        return;
    }
    // Every edited sheet goes back to the model by index once the chart is registered.
    for (int i = 0; i < m_chart.SheetCount; ++i)
        m_model->ReplaceChartSheet(m_chart.Sheets[i], i);
    done(1);
}

void CVCModifyPatchArea::pushStartMeasurement()
{
    if (!m_usable)
        return;
    const QList<PatchColor> points = deletedPoints();
    if (!points.isEmpty()) {
        if (!foldDeletions(points))
            return;
        resetEditing();
    }
    // Only the current sheet and its measurement entry go back to the model. The entry is replaced
    // only when the sheet was.
    int result = m_model->ReplaceChartSheet(currentSheet(), currentSheetIndex());
    if (result == 0)
        result = m_model->ReplaceMeasurementSheet(currentEntry(), m_currentPage);
    if (result != 0) {
        reportFailure(m_model, result, kMessageReplaceFailed);
        return;
    }
    done(2);
}

void CVCModifyPatchArea::pushCancel()
{
    done(0);
}

void CVCModifyPatchArea::reject()
{
    // Closing or Escape ends with 0, the same result as Cancel.
    done(0);
    QDialog::reject();
}

// ---- Pages ------------------------------------------------------------------------------------------------------

void CVCModifyPatchArea::menuPageTriggered(QAction *action)
{
    const int page = action->data().toInt();
    // Picking the page already shown, or an index outside the entries, changes nothing.
    if (page == m_currentPage || page < 0 || page >= m_measurement.SheetCount)
        return;
    const QList<QAction *> actions = ui->pushPageButton->menu()->actions();
    // The pending deletions refer to the old page's markers, so they are folded before the switch.
    if (!foldDeletions(deletedPoints())) {
        // The old page stays, with its pending deletions.
        for (QAction *entry : actions)
            entry->setChecked(entry->data().toInt() == m_currentPage);
        return;
    }
    for (QAction *entry : actions) {
        if (entry->data().toInt() == m_currentPage)
            entry->setChecked(false);
    }
    m_currentPage = page;
    ui->pushPageButton->setText(QStringLiteral("%1 / %2").arg(action->text()).arg(m_chart.SheetCount));
    // Actions were added in entry order, so the action at the page index is the picked page's own.
    if (page < actions.size())
        actions.at(page)->setChecked(true);
    resetEditing();
}

// ---- Zoom -------------------------------------------------------------------------------------------------------

void CVCModifyPatchArea::pushMeasurePointZoomIn()
{
    // The slider's valueChanged signal carries each step on to the view and the zoom button text.
    StepZoomSlider(ui->sliderZoom, 1);
}

void CVCModifyPatchArea::pushMeasurePointZoomOut()
{
    StepZoomSlider(ui->sliderZoom, -1);
}

void CVCModifyPatchArea::sliderZoomValueChanged(int value)
{
    ui->graphicsView->SetZoom(value);
    SetZoomButtonText(value, ui->pushZoomSetting);
}

void CVCModifyPatchArea::menuZoomTriggered(QAction *action)
{
    ApplyZoomMenuAction(action, ui->sliderZoom, ui->pushZoomSetting, ui->graphicsView->GetFitZoom());
}

void CVCModifyPatchArea::showEvent(QShowEvent *event)
{
    // Each showing starts at the fit zoom, with the last zoom menu entry checked.
    ui->sliderZoom->setValue(ui->graphicsView->GetFitZoom());
    const QList<QAction *> actions = ui->pushZoomSetting->menu()->actions();
    if (!actions.isEmpty())
        actions.last()->setChecked(true);
    ui->graphicsView->setFocus();
    CVCDialog::showEvent(event);
}

void CVCModifyPatchArea::paintEvent(QPaintEvent *event)
{
    // While "Fit in the window" is checked the fit follows every resize; setting the slider unchecks it.
    const QList<QAction *> actions = ui->pushZoomSetting->menu()->actions();
    if (!actions.isEmpty() && actions.last()->isChecked()) {
        // Setting the slider unchecks the entry, so it is checked again to keep following the
        // window size.
        ui->sliderZoom->setValue(ui->graphicsView->GetFitZoom());
        actions.last()->setChecked(true);
    }
    CVCDialog::paintEvent(event);
}
