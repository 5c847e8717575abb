// The chart canvas: pages and zoom of both tabs, the selection handlers that draw the chosen document, the model's
// display signals during a run, the values and spectra of the selected patch, and the patch-area editor.

#include "mainwindow/vcmainwindow.h"
#include "ui_mainwindow.h"

#include "app/constants.h"
#include "app/recordhelpers.h"
#include "app/unithelpers.h"
#include "app/widgets/conditiontree.h"
#include "app/widgets/uipresenter.h"
#include "chart/vcmodifypatcharea.h"
#include "mainwindow/measureprogress.h"

#include <QMenu>
#include <QPaintEvent>
#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>

#include <cstring>

namespace {

// Chart Layout and Measured Point zoom tables.
constexpr int kChartLayoutZoomTable = 0;
constexpr int kMeasuredPointZoomTable = 1;
// The barcode inset is given in pixels of a 300 dpi page.
constexpr int kBarcodeInsetDpi = 300;
// Zoom percentage both sliders return to when a recognition selection has no readable chart.
constexpr int kDefaultZoom = 100;
// Data-list tree modes of the model: which tree the selection came from.
constexpr int kRecognitionTreeMode = 0;
constexpr int kDesignationTreeMode = 1;
// Selection kinds of CModel::SelectFileID.
constexpr int kSelectRecognition = 0;
constexpr int kSelectDesignationChart = 1;
constexpr int kSelectDesignationMeasure = 2;
// Returned by SetChartDisplay when it is given no chart definition.
constexpr int kNoChartResult = 116;
// Result and message numbers that SelectPatch passes to ReportError when a paper-white reference
// is required but none can be set.
constexpr int kPaperWhiteMissingResult = 124;
constexpr int kPaperWhiteMissingMessage = 33;
// Block index passed to GetMeasurementCondition for the conditions shown in the main window.
constexpr int kMainWindowBlock = 0;
// Together with kPaperWhiteReference, these are the condition values under which SelectPatch needs
// a paper white.
constexpr int kDensityShown = 1;
constexpr int kPaperWhiteReference = 1;
// Results of the patch-area editor.
constexpr int kEditorRegisteredChart = 1;
constexpr int kEditorMeasurement = 2;
// Index of the Chart Layout tab in tabChartCanvas.
constexpr int kChartLayoutTab = 0;
// Orlo status set once a restarted patch recognition has been accepted.
constexpr int kPreScanningState = 5;

// Reads the integer id kept in column 0 under Qt::UserRole. A null item yields 0, which the
// recognition handler treats as no document.
int ItemId(const QTreeWidgetItem *item)
{
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

// While "Fit in the window" (the menu's last entry) is chosen the page follows the view's size. Moving the
// slider unchecks the entry, so it is checked again.
void KeepFitZoom(QMenu *zoomMenu, QSlider *slider, const CVCGraphicsView *view)
{
    // Without a menu or its entries there is no fit entry to follow, so nothing changes.
    if (!zoomMenu || zoomMenu->actions().isEmpty())
        return;
    QAction *fit = zoomMenu->actions().last();
    if (!fit->isChecked())
        return;
    // Setting the slider emits valueChanged, which zooms the view and relabels the button through
    // the slider handlers.
    slider->setValue(view->GetFitZoom());
    fit->setChecked(true);
}

// Replaces the button's page menu; returns the first page number, 0 without pages.
unsigned RebuildPageMenu(QWidget *owner, QPushButton *button, const QList<unsigned> &pages, int pageCount)
{
    // The old menu is detached before it is deleted so the button never holds a dangling pointer.
    // Deleting it also drops its signal connections.
    if (QMenu *previous = button->menu()) {
        button->setMenu(nullptr);
        delete previous;
    }
    // A menu appears only for two or more pages. A single page leaves the button without a menu,
    // so CheckPageEntry then does nothing. Example: pages {3, 5} with pageCount 6 give entries "3"
    // and "5", with "3" checked, the text "3 / 6" and the result 3.
    if (pages.size() >= 2) {
        auto *menu = new QMenu(owner);
        for (int i = 0; i < pages.size(); ++i) {
            QAction *action = menu->addAction(QStringLiteral("%1").arg(pages.at(i)));
            action->setCheckable(true);
            // The data holds the position in the list, while the page handlers read the page from
            // the entry text.
            action->setData(i);
            action->setChecked(i == 0);
        }
        button->setMenu(menu);
    }
    // An empty list shows "1 / 1" and returns 0, which tells the builders to leave the current
    // page as it was.
    if (pages.isEmpty()) {
        button->setText(QStringLiteral("1 / 1"));
        return 0;
    }
    button->setText(QStringLiteral("%1 / %2").arg(pages.first()).arg(pageCount));
    return pages.first();
}

} // namespace

void CVCMainWindow::ConnectChartCanvasSignals()
{
    CVCChartGraphicsView *chartView = ui->graphicsViewChartLayout;
    CVCMeasuredPointGraphicsView *pointView = ui->graphicsViewMeasuredPoint;
    // Without a user environment the view keeps whatever ink list it already has.
    if (const Setting::UserEnvironment *environment = m_model->GetUserEnvironment())
        chartView->SetInkColorList(environment->Inks);
    // The model gives the inset in 300 dpi pixels, and the view receives it converted to
    // millimetres.
    chartView->SetBarcodeInset(PixelsToUnitFixed(kUnitMm, m_model->GetBarcodeInsetPixels(), kBarcodeInsetDpi));

    m_menuChartLayoutZoom = CreateZoomMenu(kChartLayoutZoomTable, this, {ui->sliderChartLayoutZoom});
    ui->pushChartLayoutZoom->setMenu(m_menuChartLayoutZoom);
    // Only the Chart Layout view reports patch selection; both views can clear it.
    connect(chartView, &CVCGraphicsView::SelectPatch, this, &CVCMainWindow::SelectPatch);
    connect(chartView, &CVCGraphicsView::ClearPatch, this, &CVCMainWindow::ClearSelectPatchData);
    connect(chartView, &CVCGraphicsView::PaintFinished, this, &CVCMainWindow::chartLayoutPaintFinished);
    connect(m_menuChartLayoutZoom, &QMenu::triggered, this, &CVCMainWindow::menuChartLayoutZoomTriggered);
    // Emitting menuChartLayoutZoomTrigger re-emits the menu's triggered signal, so code can apply
    // a menu entry the same way a user click would. The paint-finished handler uses this to apply
    // the fit entry.
    connect(this, &CVCMainWindow::menuChartLayoutZoomTrigger, m_menuChartLayoutZoom, &QMenu::triggered);
    connect(ui->sliderChartLayoutZoom, &QSlider::valueChanged, this,
            &CVCMainWindow::sliderChartLayoutZoomValueChanged);
    connect(ui->pushChartLayoutZoomIn, &QPushButton::clicked, this, &CVCMainWindow::actionChartLayoutZoomIn);
    connect(ui->pushChartLayoutZoomOut, &QPushButton::clicked, this, &CVCMainWindow::actionChartLayoutZoomOut);

    m_menuMeasuredPointZoom = CreateZoomMenu(kMeasuredPointZoomTable, this, {ui->sliderMeasuredPointZoom});
    ui->pushMeasuredPointZoom->setMenu(m_menuMeasuredPointZoom);
    connect(pointView, &CVCGraphicsView::ClearPatch, this, &CVCMainWindow::ClearSelectPatchData);
    connect(pointView, &CVCGraphicsView::PaintFinished, this, &CVCMainWindow::measurePointPaintFinished);
    connect(m_menuMeasuredPointZoom, &QMenu::triggered, this, &CVCMainWindow::menuMeasuredPointZoomTriggered);
    connect(this, &CVCMainWindow::menuMeasuredPointZoomTrigger, m_menuMeasuredPointZoom, &QMenu::triggered);
    connect(ui->sliderMeasuredPointZoom, &QSlider::valueChanged, this,
            &CVCMainWindow::sliderMeasuredPointZoomValueChanged);
    connect(ui->pushMeasuredPointZoomIn, &QPushButton::clicked, this, &CVCMainWindow::actionMeasuredPointZoomIn);
    connect(ui->pushMeasuredPointZoomOut, &QPushButton::clicked, this, &CVCMainWindow::actionMeasuredPointZoomOut);
    connect(ui->pushMeasuredPointModifyPatch, &QPushButton::clicked, this,
            &CVCMainWindow::pushMeasuredPointModifyPatchClicked);
}

void CVCMainWindow::ConnectMeasureDataSignals()
{
    // Sets up the patch-value tree that SelectPatch fills and ClearSelectPatchData empties.
    BuildPatchValueTree(ui->treeMeasureData, ui->treeMeasureSetting);
}

void CVCMainWindow::paintEvent(QPaintEvent *event)
{
    // Runs on every repaint of the window, so while fit is checked a resized window re-fits both
    // pages before they are painted.
    KeepFitZoom(m_menuChartLayoutZoom, ui->sliderChartLayoutZoom, ui->graphicsViewChartLayout);
    KeepFitZoom(m_menuMeasuredPointZoom, ui->sliderMeasuredPointZoom, ui->graphicsViewMeasuredPoint);
    QMainWindow::paintEvent(event);
}

// ---- Zoom ---------------------------------------------------------------------------------------------------

void CVCMainWindow::menuChartLayoutZoomTriggered(QAction *action)
{
    // The fit zoom is computed at the moment the entry is applied, so it matches the view's
    // current size.
    ApplyZoomMenuAction(action, ui->sliderChartLayoutZoom, ui->pushChartLayoutZoom,
                        ui->graphicsViewChartLayout->GetFitZoom());
}

void CVCMainWindow::menuMeasuredPointZoomTriggered(QAction *action)
{
    ApplyZoomMenuAction(action, ui->sliderMeasuredPointZoom, ui->pushMeasuredPointZoom,
                        ui->graphicsViewMeasuredPoint->GetFitZoom());
}

void CVCMainWindow::sliderChartLayoutZoomValueChanged(int value)
{
    // The view is zoomed first, then the button shows the same percentage.
    ui->graphicsViewChartLayout->SetZoom(value);
    SetZoomButtonText(value, ui->pushChartLayoutZoom);
}

void CVCMainWindow::sliderMeasuredPointZoomValueChanged(int value)
{
    ui->graphicsViewMeasuredPoint->SetZoom(value);
    SetZoomButtonText(value, ui->pushMeasuredPointZoom);
}

void CVCMainWindow::actionChartLayoutZoomIn()
{
    StepZoomSlider(ui->sliderChartLayoutZoom, 1);
}

void CVCMainWindow::actionChartLayoutZoomOut()
{
    StepZoomSlider(ui->sliderChartLayoutZoom, -1);
}

void CVCMainWindow::actionMeasuredPointZoomIn()
{
    StepZoomSlider(ui->sliderMeasuredPointZoom, 1);
}

void CVCMainWindow::actionMeasuredPointZoomOut()
{
    StepZoomSlider(ui->sliderMeasuredPointZoom, -1);
}

// A newly drawn page is fitted into the view once it has been laid out and painted.
void CVCMainWindow::chartLayoutPaintFinished()
{
    // The pending flag is set only where a page was newly drawn, so later repaints, for example
    // while zooming, do not snap back to fit.
    if (!m_chartLayoutPaintPending)
        return;
    m_chartLayoutPaintPending = false;
    // The last menu entry is the fit entry. Emitting the trigger applies it through
    // menuChartLayoutZoomTriggered.
    emit menuChartLayoutZoomTrigger(m_menuChartLayoutZoom->actions().last());
}

void CVCMainWindow::measurePointPaintFinished()
{
    // Same one-shot fit as the Chart Layout view, driven by m_measuredPointPaintPending.
    if (!m_measuredPointPaintPending)
        return;
    m_measuredPointPaintPending = false;
    emit menuMeasuredPointZoomTrigger(m_menuMeasuredPointZoom->actions().last());
}

// ---- Pages --------------------------------------------------------------------------------------------------

void CVCMainWindow::BuildChartLayoutPageMenu(const QList<unsigned> &pages, int pageCount)
{
    // A first page of 0 (an empty list) leaves m_currentPage unchanged. Otherwise the first listed
    // page becomes current, zero-based, so callers that show another page must overwrite it
    // afterwards.
    const unsigned first = RebuildPageMenu(this, ui->pushChartLayoutPage, pages, pageCount);
    if (first > 0)
        m_currentPage = int(first) - 1;
    // A page chosen on either tab is shown on both.
    if (QMenu *menu = ui->pushChartLayoutPage->menu()) {
        // Both connections are made on the fresh menu each time, because RebuildPageMenu deleted
        // the previous menu together with its connections.
        connect(menu, &QMenu::triggered, this, &CVCMainWindow::menuMeasuredPointPageTriggered);
        connect(menu, &QMenu::triggered, this, &CVCMainWindow::menuChartLayoutPageTriggered);
    }
}

void CVCMainWindow::BuildMeasuredPointPageMenu(const QList<unsigned> &pages, int pageCount)
{
    // Mirrors the Chart Layout builder for m_currentMeasuredPage, and its entries also drive both
    // tabs.
    const unsigned first = RebuildPageMenu(this, ui->pushMeasuredPointPage, pages, pageCount);
    if (first > 0)
        m_currentMeasuredPage = int(first) - 1;
    if (QMenu *menu = ui->pushMeasuredPointPage->menu()) {
        connect(menu, &QMenu::triggered, this, &CVCMainWindow::menuMeasuredPointPageTriggered);
        connect(menu, &QMenu::triggered, this, &CVCMainWindow::menuChartLayoutPageTriggered);
    }
}

void CVCMainWindow::CheckPageEntry(QPushButton *button, int page)
{
    if (!button->menu())
        return;
    // Entries are matched by text, so exactly the entries reading the page number end up checked.
    // With no match, every entry is unchecked.
    const QString text = QString::number(page);
    for (QAction *action : button->menu()->actions())
        action->setChecked(action->text() == text);
}

int CVCMainWindow::MeasuredEntryIndex(int page)
{
    MeasurementDataSheets *measurement = nullptr;
    // Returns -1 without measurement data. Callers treat any negative index as no stored entry for
    // the page.
    if (m_model->GetMeasurementData(&measurement) != 0 || !measurement)
        return -1;
    return ::MeasuredEntryOfPage(*measurement, page);
}

void CVCMainWindow::DrawMeasuredPointPage(int page)
{
    // The entry index, not the page, selects the stored sheet, since entries need not be in page
    // order.
    const int entry = MeasuredEntryIndex(page);
    MeasurementDataSheets *measurement = nullptr;
    // A page without a measured entry leaves the Measured Point view empty rather than showing
    // another page's points.
    if (entry < 0 || m_model->GetMeasurementData(&measurement) != 0 || !measurement) {
        ui->graphicsViewMeasuredPoint->Reset();
        return;
    }
    ui->graphicsViewMeasuredPoint->DrawMeasurement(&measurement->Sheets[entry]);
}

void CVCMainWindow::menuChartLayoutPageTriggered(QAction *action)
{
    // The entry names the page; it is shown and becomes the page SelectPatch computes for.
    const int page = action ? action->text().toInt() : 0;
    // Drawing checks the page against the chart. Entry text that is not a number in range yields
    // no drawing, so the handler stops here with nothing changed.
    const ChartDefinitionDataSheets *chart = m_model->GetChartDefinition();
    if (!DrawChartLayoutPage(chart, page))
        return;
    CheckPageEntry(ui->pushChartLayoutPage, page);
    int kind = -1;
    m_model->GetSelectedFileID(nullptr, &kind);
    // Measured colours are laid over the page only for recognition and designation-measurement
    // selections. A bare designation chart shows just its layout.
    if (kind == kSelectRecognition || kind == kSelectDesignationMeasure) {
        const int entry = MeasuredEntryIndex(page);
        MeasurementDataSheets *measurement = nullptr;
        if (entry >= 0 && m_model->GetMeasurementData(&measurement) == 0 && measurement)
            ui->graphicsViewChartLayout->ShowPatchColors(&measurement->Sheets[entry]);
    }
    // The label is set from the chart here, since RebuildPageMenu is not called on this path.
    ui->pushChartLayoutPage->setText(QStringLiteral("%1 / %2").arg(page).arg(chart->SheetCount));
    // Requests one fit once the new page has painted.
    m_chartLayoutPaintPending = true;
}

void CVCMainWindow::menuMeasuredPointPageTriggered(QAction *action)
{
    const int page = action ? action->text().toInt() : 0;
    const ChartDefinitionDataSheets *chart = m_model->GetChartDefinition();
    // The page is checked against the chart, not the measurement, so a chart page without
    // measurements still becomes current and shows an empty view.
    if (!chart || page < 1 || page > chart->SheetCount)
        return;
    // Stored zero-based; the patch-area editor button adds 1 back to find the entry.
    m_currentMeasuredPage = page - 1;
    CheckPageEntry(ui->pushMeasuredPointPage, page);
    DrawMeasuredPointPage(page);
    ui->pushMeasuredPointPage->setText(QStringLiteral("%1 / %2").arg(page).arg(chart->SheetCount));
    m_measuredPointPaintPending = true;
}

bool CVCMainWindow::DrawChartLayoutPage(const ChartDefinitionDataSheets *chart, int page)
{
    // Page numbers come from documents on disk: one outside the chart draws nothing.
    if (!chart || !chart->Sheets || page < 1 || page > chart->SheetCount)
        return false;
    // Sheets is zero-based while pages count from 1, so page 1 is Sheets[0].
    const ChartDefinitionData::Sheet &sheet = chart->Sheets[page - 1];
    ui->graphicsViewChartLayout->DrawSheet(&sheet, 0, 0, 0, nullptr);
    // The barcode is drawn only when the chart's Barcode field is 1; any other value leaves it
    // out.
    if (chart->Barcode == 1) {
        const int rect[4] = {sheet.BarcodeLeftTopX, sheet.BarcodeLeftTopY, sheet.BarcodeWidth, sheet.BarcodeHeight};
        ui->graphicsViewChartLayout->DrawBarcode(rect);
    }
    // SelectPatch works on the page the user sees.
    m_currentPage = page - 1;
    return true;
}

void CVCMainWindow::ResetChartCanvas()
{
    ui->graphicsViewChartLayout->Reset();
    ui->graphicsViewMeasuredPoint->Reset();
    // A document that cannot be shown keeps no page entries of the one shown before.
    BuildChartLayoutPageMenu({}, 0);
    BuildMeasuredPointPageMenu({}, 0);
    // Editing points and saving are enabled again only by the handlers that find measurement data.
    ui->pushMeasuredPointModifyPatch->setEnabled(false);
    ui->actionFileSaveMeasureData->setEnabled(false);
    // The selected patch belonged to the cleared document, so its values and spectrum are cleared
    // too.
    ClearSelectPatchData();
}

// ---- Selection ----------------------------------------------------------------------------------------------

void CVCMainWindow::treeDesignationCurrentItemChanged(QTreeWidgetItem *item)
{
    // Losing the current item disables editing and saving but leaves the canvas as it was.
    if (!item) {
        ui->pushEditChart->setEnabled(false);
        ui->actionFileSaveMeasureData->setEnabled(false);
        return;
    }
    m_model->SetDataTreeMode(kDesignationTreeMode);
    ResetChartCanvas();
    // The recognition handler returns at once on the null item this produces, so only this tree
    // drives the canvas.
    ui->treeRecognition->clearSelection();
    ui->treeRecognition->setCurrentItem(nullptr);
    ui->pushEditChart->setEnabled(true);

    // A child item is a measurement under its chart. The chart is selected first by the parent's
    // id, then the measurement is selected with that chart id as the third argument. A failure in
    // either stops with the reset canvas.
    if (QTreeWidgetItem *chartItem = item->parent()) {
        const int chartId = ItemId(chartItem);
        if (m_model->SelectFileID(kSelectDesignationChart, chartId, 0) != 0 ||
            m_model->SelectFileID(kSelectDesignationMeasure, ItemId(item), chartId) != 0)
            return;
        const ChartDefinitionDataSheets *chart = m_model->GetChartDefinition();
        MeasurementDataSheets *measurement = nullptr;
        if (!chart || m_model->GetMeasurementData(&measurement) != 0 || !measurement || !measurement->Sheets ||
            measurement->SheetCount < 1)
            return;
        // The first stored entry is shown, which is the first one measured and not necessarily
        // page 1.
        const MeasurementData &entry = measurement->Sheets[0];
        if (!DrawChartLayoutPage(chart, entry.PageNumber))
            return;
        ui->graphicsViewChartLayout->ShowPatchColors(&entry);
        ui->graphicsViewMeasuredPoint->DrawMeasurement(&entry);
        // Both menus list the measured pages, so only pages with measurements can be chosen.
        const QList<unsigned> pages = m_model->GetMeasuredPageNumbers();
        BuildChartLayoutPageMenu(pages, chart->SheetCount);
        BuildMeasuredPointPageMenu(pages, chart->SheetCount);
        // Set after the builders, which would otherwise leave the first listed page current.
        m_currentPage = entry.PageNumber - 1;
        m_currentMeasuredPage = entry.PageNumber - 1;
        m_chartLayoutPaintPending = true;
        m_measuredPointPaintPending = true;
        ui->pushMeasuredPointModifyPatch->setEnabled(true);
        ui->actionFileSaveMeasureData->setEnabled(true);
        return;
    }

    // A top-level item is a chart alone. Page 1 is drawn and the menus list the chart's pages,
    // while editing points and saving stay disabled from the reset.
    if (m_model->SelectFileID(kSelectDesignationChart, ItemId(item), 0) != 0)
        return;
    const ChartDefinitionDataSheets *chart = m_model->GetChartDefinition();
    if (!DrawChartLayoutPage(chart, 1))
        return;
    const QList<unsigned> pages = m_model->GetChartPageNumbers();
    BuildChartLayoutPageMenu(pages, chart->SheetCount);
    BuildMeasuredPointPageMenu(pages, chart->SheetCount);
    m_chartLayoutPaintPending = true;
    m_measuredPointPaintPending = true;
}

void CVCMainWindow::treeRecognitionCurrentItemChanged(QTreeWidgetItem *item)
{
    // A null item leaves the canvas as it is; the designation handler clears this tree this way.
    if (!item)
        return;
    m_model->SetDataTreeMode(kRecognitionTreeMode);
    ResetChartCanvas();
    ui->treeDesignation->clearSelection();
    ui->treeDesignation->setCurrentItem(nullptr);
    // Recognition documents cannot be opened in the chart editor.
    ui->pushEditChart->setEnabled(false);

    const int id = ItemId(item);
    // Ids below 1 are not documents, as with the 0 that ItemId gives for a null item.
    if (id < 1 || m_model->SelectFileID(kSelectRecognition, id, 0) != 0) {
        // "<Freeform Chart>" or a document that cannot be read: an empty single page at the default zoom.
        BuildChartLayoutPageMenu({1}, 1);
        BuildMeasuredPointPageMenu({1}, 1);
        ui->sliderChartLayoutZoom->setValue(kDefaultZoom);
        ui->sliderMeasuredPointZoom->setValue(kDefaultZoom);
        return;
    }
    const ChartDefinitionDataSheets *chart = m_model->GetChartDefinition();
    if (!DrawChartLayoutPage(chart, 1))
        return;
    // The layout menu lists the chart's pages. The Measured Point menu lists only measured pages,
    // and stays at "1 / 1" from the reset when no measurement is stored.
    BuildChartLayoutPageMenu(m_model->GetChartPageNumbers(), chart->SheetCount);
    MeasurementDataSheets *measurement = nullptr;
    if (m_model->GetMeasurementData(&measurement) != 0 || !measurement || !measurement->Sheets ||
        measurement->SheetCount < 1)
        return;
    const MeasurementData &entry = measurement->Sheets[0];
    ui->graphicsViewChartLayout->ShowPatchColors(&entry);
    ui->graphicsViewMeasuredPoint->DrawMeasurement(&entry);
    BuildMeasuredPointPageMenu(m_model->GetMeasuredPageNumbers(), chart->SheetCount);
    m_chartLayoutPaintPending = true;
    m_measuredPointPaintPending = true;
    ui->pushMeasuredPointModifyPatch->setEnabled(true);
    ui->actionFileSaveMeasureData->setEnabled(true);
}

// ---- Patch display ------------------------------------------------------------------------------------------

void CVCMainWindow::ClearSelectPatchData()
{
    // Clearing the flag stops ReshowSelectedPatch from redrawing a patch that is gone.
    m_patchSelected = false;
    m_selectedArea = 0;
    m_selectedRow = 0;
    m_selectedColumn = 0;
    ClearPatchValueTree(ui->treeMeasureData);
    // The graph returns to the normal 0 to 1.0 range.
    ClearSpectrumGraph(false);
}

void CVCMainWindow::ClearSpectrumGraph(bool tall)
{
    // Both ranges step by 0.1: 0 to 1.5 with 16 ticks, or 0 to 1.0 with 11 ticks.
    m_spectrumChart->removeAllSeries();
    m_axisY->setRange(0, tall ? 1.5 : 1.0);
    m_axisY->setTickCount(tall ? 16 : 11);
}

void CVCMainWindow::ClearMeasuredPatchCount()
{
    // Only the progress display is reset; the selection and the canvas stay.
    ResetProgress();
}

int CVCMainWindow::SetChartDisplay(ChartDefinitionDataSheets *pData, uint currentSheet, uint unit,
                                   uint allPatchNumber, uint meausreMethod)
{
    Q_UNUSED(unit)
    Q_UNUSED(allPatchNumber)
    if (!pData)
        return kNoChartResult;
    const int page = int(currentSheet);
    if (!DrawChartLayoutPage(pData, page))
        return 0;
    if (meausreMethod == 1)
        emit SetDisplay(1);
    // The page being recognised is added if no measurement exists for it yet, so it can be picked.
    // Example: measured pages {1, 2} and currentSheet 3 give entries 1, 2 and 3, with 3 checked
    // and the label "3 / SheetCount".
    QList<unsigned> pages = m_model->GetMeasuredPageNumbers();
    if (!pages.contains(currentSheet))
        pages.append(currentSheet);
    BuildChartLayoutPageMenu(pages, pData->SheetCount);
    // The builder makes the first listed page current; the recognised one is on screen.
    m_currentPage = page - 1;
    CheckPageEntry(ui->pushChartLayoutPage, page);
    ui->pushChartLayoutPage->setText(QStringLiteral("%1 / %2").arg(page).arg(pData->SheetCount));
    m_chartLayoutPaintPending = true;
    // A new page on screen invalidates any patch values shown from the previous one.
    ClearSelectPatchData();
    return 0;
}

void CVCMainWindow::SetMeasuredPointDisplay(MeasurementData *pData, uint currentSheet, uint chartSheets)
{
    // A null sheet clears the Measured Point view instead of drawing.
    if (pData)
        ui->graphicsViewMeasuredPoint->DrawMeasurement(pData);
    else
        ui->graphicsViewMeasuredPoint->Reset();
    // As in SetChartDisplay, the current sheet is appended when it has no measured entry yet.
    QList<unsigned> pages = m_model->GetMeasuredPageNumbers();
    if (!pages.contains(currentSheet))
        pages.append(currentSheet);
    BuildMeasuredPointPageMenu(pages, int(chartSheets));
    m_currentMeasuredPage = int(currentSheet) - 1;
    CheckPageEntry(ui->pushMeasuredPointPage, int(currentSheet));
    ui->pushMeasuredPointPage->setText(QStringLiteral("%1 / %2").arg(currentSheet).arg(chartSheets));
    m_measuredPointPaintPending = true;
}

void CVCMainWindow::SetPatchColorDisplay(uint measuredIndex, uint allPatchNumber, int area, int row, int column,
                                         uint colorSpace, float color1, float color2, float color3, float color4,
                                         float color5, float color6, float color7, float color8)
{
    // The progress is derived from the measured index and the total, and both the percentage and
    // the count are sent on.
    const MeasureProgress progress = MeasuredPatchProgress(measuredIndex, allPatchNumber);
    emit setProgressMeasurement(progress.percent);
    emit setMeasuredPatchCount(progress.count);

    // The patch is zero-initialised; only its position, colour format and values are set, with ID
    // 0.
    ChartDefinitionData::PatchColor patch{};
    patch.ID = 0;
    patch.Area = area;
    patch.Row = row;
    patch.Column = column;
    patch.ColorFormat = int(colorSpace);
    const float values[8] = {color1, color2, color3, color4, color5, color6, color7, color8};
    // All eight values are copied, so ColorValue must hold at least eight floats. Unused channels
    // carry whatever the caller passed.
    std::memcpy(patch.ColorValue, values, sizeof values);
    // The view's own signal is emitted so the colour is painted through the slot connected to it.
    emit ui->graphicsViewChartLayout->SetPatchColor(patch);
}

void CVCMainWindow::SetDesignationErrorDisplay(int measureCurrentPageNo)
{
    const ChartDefinitionDataSheets *chart = m_model->GetChartDefinition();
    MeasurementDataSheets *measurement = nullptr;
    // measureCurrentPageNo is an index into the stored entries, checked against their count, and
    // not a page number.
    if (!chart || m_model->GetMeasurementData(&measurement) != 0 || !measurement || !measurement->Sheets ||
        measureCurrentPageNo < 0 || measureCurrentPageNo >= measurement->SheetCount)
        return;
    const MeasurementData &entry = measurement->Sheets[measureCurrentPageNo];
    if (!DrawChartLayoutPage(chart, entry.PageNumber))
        return;
    ui->graphicsViewChartLayout->ShowPatchColors(&entry);
    ui->graphicsViewMeasuredPoint->DrawMeasurement(&entry);

    const QList<unsigned> pages = m_model->GetMeasuredPageNumbers();
    BuildChartLayoutPageMenu(pages, chart->SheetCount);
    BuildMeasuredPointPageMenu(pages, chart->SheetCount);
    // Entries are stored in the order they were measured: the buttons name the page on screen.
    const QString text = QStringLiteral("%1 / %2").arg(entry.PageNumber).arg(chart->SheetCount);
    for (QPushButton *button : {ui->pushChartLayoutPage, ui->pushMeasuredPointPage}) {
        CheckPageEntry(button, entry.PageNumber);
        button->setText(text);
    }
    m_currentPage = entry.PageNumber - 1;
    m_currentMeasuredPage = entry.PageNumber - 1;
    m_chartLayoutPaintPending = true;
    m_measuredPointPaintPending = true;
    // Values of a previously selected patch no longer match the page now shown.
    ClearSelectPatchData();
}

void CVCMainWindow::UpdatedBarcodeData()
{
    const ChartDefinitionDataSheets *chart = m_model->GetChartDefinition();
    // Only the page on screen is redrawn, and only for charts with a barcode and a current page
    // inside the chart.
    if (!chart || chart->Barcode != 1 || !chart->Sheets || m_currentPage < 0 || m_currentPage >= chart->SheetCount)
        return;
    const ChartDefinitionData::Sheet &sheet = chart->Sheets[m_currentPage];
    const int rect[4] = {sheet.BarcodeLeftTopX, sheet.BarcodeLeftTopY, sheet.BarcodeWidth, sheet.BarcodeHeight};
    ui->graphicsViewChartLayout->DrawBarcode(rect);
}

// ---- Selected patch -----------------------------------------------------------------------------------------

void CVCMainWindow::SelectPatch(int area, int row, int column)
{
    // The selection is recorded before anything can fail, so ReshowSelectedPatch can repeat it
    // later, for example once conditions exist.
    m_patchSelected = true;
    m_selectedArea = area;
    m_selectedRow = row;
    m_selectedColumn = column;
    const Setting::MeasureConditionSetting *stored = m_model->GetMeasurementCondition(kMainWindowBlock);
    if (!stored)
        return;
    // The conditions are copied once and passed to every calculation below.
    const Setting::MeasureConditionSetting conditions = *stored;

    PatchDisplayValues values;
    // Zeroing leaves every value not calculated below at 0, so the spectrum check never reads
    // uninitialised data.
    std::memset(&values, 0, sizeof values);
    values.PageNumber = m_currentPage + 1;
    values.Area = area;
    values.Row = row;
    values.Column = column;
    // The page, area, row and column set above are the keys the model reads to fill in the patch's
    // defined colour.
    m_model->GetDefinedPatchColor(values);

    // One row of values is kept per condition in the mask, capped at kDisplayConditionCount rows.
    QVector<int> ids = MeasurementConditionIdsFromMask(conditions.ConditionMask);
    if (ids.size() > kDisplayConditionCount)
        ids.resize(kDisplayConditionCount);
    bool calculated = false;
    bool measured = false;
    int kind = -1;
    m_model->GetSelectedFileID(nullptr, &kind);
    const bool paperWhite =
        conditions.DensityShown == kDensityShown && conditions.WhiteReference == kPaperWhiteReference;
    // A density with paper-white reference needs a paper white. Recognition selections are always
    // refused, and a designation measurement is refused only when no paper white can be taken from
    // its measurement. A refusal reports the error and sets the white-reference choice to index 0,
    // leaving only the defined colour to show.
    if (paperWhite && (kind == kSelectRecognition ||
                       (kind == kSelectDesignationMeasure && !m_model->SetPaperWhiteFromMeasurement()))) {
        m_model->ReportError(kPaperWhiteMissingResult, kPaperWhiteMissingMessage, false);
        setMeasureSettingWhiteRefCurrentIndex(0);
    } else {
        // The values are those of the page on screen, wherever the run stored it among the entries.
        const int entry = MeasuredEntryIndex(m_currentPage + 1);
        // A page without a stored entry skips the per-condition values, yet averaging and the
        // spectrum still follow.
        for (int k = 0; entry >= 0 && k < ids.size(); ++k) {
            bool spectral = false;
            m_model->CalculatePatchColor(values.Values[k], &spectral, entry, area, row, column, ids.at(k),
                                         conditions);
            // The values count as measured as soon as any condition reports spectral data.
            measured = measured || spectral;
        }
        m_model->CalculateSamePatchAverage(values, ids, conditions);
        calculated = true;
    }
    ShowPatchValues(ui->treeMeasureData, ui->treeMeasureSetting, values, measured);

    bool tall = false;
    // Any spectral value above 1.0 in a shown condition switches the graph to the tall range. For
    // example, 1.2 at one wavelength gives a 0 to 1.5 axis.
    for (int k = 0; k < ids.size() && !tall; ++k) {
        for (int i = 0; i < kPatchValueSpectralCount && !tall; ++i)
            tall = values.Values[k][kPatchValueSpectralFirst + i] > 1.0f;
    }
    ClearSpectrumGraph(tall);
    // No series is drawn after a refused paper white, nor when there are no conditions.
    if (calculated && !ids.isEmpty())
        AddSpectralSeries(m_spectrumChart, m_axisX, m_axisY, ids, values, ui->treeMeasureSetting);
}

void CVCMainWindow::ReshowSelectedPatch()
{
    // Repeats the last selection only while the window is shown and a patch is still selected.
    if (m_shown && m_patchSelected)
        SelectPatch(m_selectedArea, m_selectedRow, m_selectedColumn);
}

// ---- Edit measurement points --------------------------------------------------------------------------------

void CVCMainWindow::pushMeasuredPointModifyPatchClicked()
{
    // When the designation chart limit is reached, the editor does not open.
    if (m_model->CheckDesignationChartLimit())
        return;
    // A missing entry for the page falls back to entry 0.
    const int entry = qMax(MeasuredEntryIndex(m_currentMeasuredPage + 1), 0);
    // The app status marks the edit for the dialog's lifetime and is set back to the main window
    // whatever the result.
    m_model->SetAppStatus(CModel::StatusPatchAreaEdit);
    int result = 0;
    {
        // The editor lives in its own scope so it is destroyed before the result is acted on.
        CVCModifyPatchArea editor(this, m_model, entry, m_model->IsOrloPrescanCompleted());
        result = CUiPresenter::Current().Exec(&editor);
    }

    if (result == kEditorRegisteredChart) {
        ui->tabChartCanvas->setCurrentIndex(kChartLayoutTab);
        const ChartDefinitionDataSheets *chart = m_model->GetChartDefinition();
        // The page is saved because the builder makes the first listed page current.
        const int page = m_currentPage;
        BuildChartLayoutPageMenu(m_model->GetChartPageNumbers(), chart ? chart->SheetCount : 0);
        // The page on screen stays the current one.
        m_currentPage = page;
        CheckPageEntry(ui->pushChartLayoutPage, page + 1);
        if (chart)
            ui->pushChartLayoutPage->setText(QStringLiteral("%1 / %2").arg(page + 1).arg(chart->SheetCount));
        m_chartLayoutPaintPending = true;
        // Restart is offered only when the current page holds patches and the prescan has
        // completed.
        const bool patches = chart && chart->Sheets && page >= 0 && page < chart->SheetCount &&
                             chart->Sheets[page].PatchCount > 0;
        emit setMeasurementRestartEnable(patches && m_model->IsOrloPrescanCompleted());
        // Measurement then re-runs patch recognition for the chart just registered.
        m_restartMode = 1;
    } else if (result == kEditorMeasurement) {
        // Without measurement data nothing is redrawn and recognition is not restarted.
        MeasurementDataSheets *measurement = nullptr;
        if (m_model->GetMeasurementData(&measurement) == 0 && measurement) {
            ui->tabChartCanvas->setCurrentIndex(kChartLayoutTab);
            m_chartLayoutPaintPending = true;
            DrawMeasuredPointPage(m_currentMeasuredPage + 1);
            DrawChartLayoutPage(m_model->GetChartDefinition(), m_currentPage + 1);
            // The Orlo status changes only when the restart returns 0.
            if (m_model->RestartOrloPatchRecognition(false) == 0)
                m_model->SetOrloStatus(kPreScanningState);
        }
    }
    m_model->SetAppStatus(CModel::StatusMainWindow);
}
