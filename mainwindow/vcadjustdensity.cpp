// The density-balance window's frame: members, menus, docks, status bar, the rules for what is shown or enabled,
// the settings of the save locations, the condition block of the window and the window events.

#include "mainwindow/vcadjustdensity.h"

#include "app/widgets/conditiontree.h"
#include "app/widgets/uipresenter.h"
#include "app/widgets/widgethelpers.h"
#include "mainwindow/vcmeasuredatasave.h"
#include "mainwindow/vcprogressmessage.h"
#include "ui_adjustdensity.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>

namespace {

// The density window keeps its own condition block and window-state slot beside the main window's.
constexpr int kDensityBlock = 1;
// This is the slot under which closeEvent stores this window's geometry, dock layout and
// status-bar byte in the model.
constexpr int kDensityWindowIndex = 1;

} // namespace

// The menus, dialogs and later labels are parented to this window, so Qt deletes them with it. The
// ui is set up before InitWindow, which reaches every widget through ui, and the model signals are
// connected only after all the Init steps have built their widgets.
CVCAdjustDensity::CVCAdjustDensity(CModel *model, QWidget *parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::AdjustDensity>()), m_model(model)
{
    m_menuChart = new QMenu(this);
    m_menuMeasure = new QMenu(this);
    m_menuMulti = new QMenu(this);
    m_measureDataSave = new CVCMeasureDataSave(model, this);
    m_progressMessage = new CVCProgressMessage(this);
    ui->setupUi(this);
    KeepDockTabTitlesWhole(this);
    InitWindow();
    ConnectModelSignals();
}

// Cutting these connections keeps the visibilityChanged and currentChanged signals emitted during
// that teardown from calling slots of an object whose members are already destroyed.
CVCAdjustDensity::~CVCAdjustDensity()
{
    // The base class hides the docks once this part of the window is gone.
    for (QWidget *widget : std::initializer_list<QWidget *>{ui->dockChartList, ui->dockMeasurementCondition,
                                                            ui->dockMeasurementData, ui->tabChartCanvas})
        disconnect(widget, nullptr, this, nullptr);
}

void CVCAdjustDensity::InitWindow()
{
    InitMenuActions();
    InitChartListTree();
    // The chart list's own set-up may have made this binding already.
    connect(ui->dockChartList, &QDockWidget::visibilityChanged, this,
            &CVCAdjustDensity::dockChartListVisibilityChanged, Qt::UniqueConnection);
    InitCanvasTabs();
    InitProgressDisplay();
    connect(ui->tabChartCanvas, &QTabWidget::currentChanged, this, &CVCAdjustDensity::tabChartCanvasCurrentChanged);
    InitStatusBar();
    InitConditionDock();
    InitMeasureDataDock();

    // Says what is going on while the window connects or sends; it has nothing to press and cannot be closed.
    m_noticeBox.setParent(this);
    m_noticeBox.setStandardButtons(QMessageBox::NoButton);
    m_noticeBox.setModal(false);
    m_noticeBox.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                               Qt::CustomizeWindowHint);
}

void CVCAdjustDensity::InitMenuActions()
{
    // NoRole keeps Qt from moving actions into the platform's application menu by their text,
    // which it does on macOS for names such as Quit or Settings.
    for (QAction *action : ui->menuBar->actions())
        action->setMenuRole(QAction::NoRole);
    for (QMenu *menu : {ui->menuFile, ui->menuView, ui->menuSetting, ui->menuOrlo}) {
        for (QAction *action : menu->actions())
            action->setMenuRole(QAction::NoRole);
    }
    connect(ui->actionFileClose, &QAction::triggered, this, &QWidget::close);
    // Toggling a View action shows or hides its part; changes in the other direction come back
    // through the dock visibility slots below.
    connect(ui->actionViewStatusBar, &QAction::toggled, ui->statusBar, &QWidget::setVisible);
    connect(ui->actionViewChartList, &QAction::toggled, ui->dockChartList, &QWidget::setVisible);
    connect(ui->actionViewMeasurementCondition, &QAction::toggled, ui->dockMeasurementCondition,
            &QWidget::setVisible);
    connect(ui->actionViewMeasurementData, &QAction::toggled, ui->dockMeasurementData, &QWidget::setVisible);
    connect(ui->actionSettingConnect, &QAction::triggered, this, &CVCAdjustDensity::actionSettingConnectTriggered);
    connect(ui->actionMeasureDataSave, &QAction::triggered, this,
            &CVCAdjustDensity::actionMeasureDataSaveMenuTriggered);
}

void CVCAdjustDensity::InitProgressDisplay()
{
    // Each progress signal fans out to the widgets of both tabs, the scanner pair and the
    // measurement-point pair, so both show the same count and percentage.
    for (QLabel *label : {ui->labelMeasuredPatchCount, ui->labelMeasuredPointPatchCount})
        connect(this, &CVCAdjustDensity::setMeasuredPatchCount, label, &QLabel::setText);
    for (QProgressBar *bar : {ui->progressMeasurement, ui->progressMeasurementPoint})
        connect(this, &CVCAdjustDensity::setProgressMeasurement, bar, &QProgressBar::setValue);
    for (QLabel *label : {ui->labelProgressMeasurement, ui->labelProgressMeasurementPoint})
        connect(this, &CVCAdjustDensity::setProgressMeasurement, label, qOverload<int>(&QLabel::setNum));
    for (QPushButton *button : {ui->pushMeasurementCancel, ui->pushMeasurementPointCancel}) {
        // qOverload<> picks the StopMeasurementOrlo overload that takes no arguments; the bool
        // that clicked passes is dropped.
        connect(button, &QPushButton::clicked, m_model, qOverload<>(&CModel::StopMeasurementOrlo));
        connect(this, &CVCAdjustDensity::setMeasurementStopEnable, button, &QWidget::setEnabled);
    }
    connect(this, &CVCAdjustDensity::setMeasurementStopEnable, ui->actionOrloCancel, &QAction::setEnabled);
    // Emitted once here, so both Cancel buttons and the Orlo Cancel action start out disabled.
    emit setMeasurementStopEnable(false);
}

void CVCAdjustDensity::InitStatusBar()
{
    m_labelOrloStatus = new QLabel(this);
    m_labelOrloConnect = new QLabel(this);
    m_labelHandyConnect = new QLabel(this);
    // Minimum widths are in pixels: 200 for the scanner state and 130 for each connection label.
    const QList<QPair<QLabel *, int>> labels = {
        {m_labelOrloStatus, 200}, {m_labelOrloConnect, 130}, {m_labelHandyConnect, 130}};
    for (const auto &label : labels) {
        label.first->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label.first->setMinimumWidth(label.second);
        ui->statusBar->addPermanentWidget(label.first);
    }
    connect(this, &CVCAdjustDensity::setOrloStatus, m_labelOrloStatus, &QLabel::setText);
    connect(this, &CVCAdjustDensity::setOrloStatusStyleSheet, m_labelOrloStatus, &QWidget::setStyleSheet);
    // A bool signal reaches the bool slot of the same name; only the QString signal of that name
    // is wired to the label's text.
    connect(this, &CVCAdjustDensity::setOrloConnected, this, qOverload<bool>(&CVCAdjustDensity::setOrloConnect));
    connect(this, qOverload<const QString &>(&CVCAdjustDensity::setOrloConnect), m_labelOrloConnect,
            &QLabel::setText);
    connect(this, &CVCAdjustDensity::setHandyConnected, this, qOverload<bool>(&CVCAdjustDensity::setHandyConnect));
    connect(this, qOverload<const QString &>(&CVCAdjustDensity::setHandyConnect), m_labelHandyConnect,
            &QLabel::setText);
}

void CVCAdjustDensity::InitConditionDock()
{
    QTreeWidget *tree = ui->treeMeasurementCondition;
    BuildMeasureConditionTree(tree);
    connect(ui->dockMeasurementCondition, &QDockWidget::visibilityChanged, this,
            &CVCAdjustDensity::dockMeasureSettingVisibilityChanged);
    // Collapse and expand in both trees go to one slot, which resizes the columns of whichever
    // tree sent the signal.
    connect(tree, &QTreeWidget::itemCollapsed, this, &CVCAdjustDensity::itemColllapsedAndExpanded);
    connect(tree, &QTreeWidget::itemExpanded, this, &CVCAdjustDensity::itemColllapsedAndExpanded);
    connect(tree, &QTreeWidget::itemChanged, this, &CVCAdjustDensity::treeConditionItemChanged);
    connect(tree, &QTreeWidget::currentItemChanged, this, &CVCAdjustDensity::treeConditionCurrentItemChanged);
}

void CVCAdjustDensity::InitMeasureDataDock()
{
    // The value tree mirrors the rows of the condition tree, so it is built after it.
    QTreeWidget *tree = ui->treeMeasurementData;
    BuildPatchValueTree(tree, ui->treeMeasurementCondition);
    connect(ui->dockMeasurementData, &QDockWidget::visibilityChanged, this,
            &CVCAdjustDensity::dockMeasureDataVisibilityChanged);
    connect(tree, &QTreeWidget::itemCollapsed, this, &CVCAdjustDensity::itemColllapsedAndExpanded);
    connect(tree, &QTreeWidget::itemExpanded, this, &CVCAdjustDensity::itemColllapsedAndExpanded);
}

void CVCAdjustDensity::SetControlsEnabled(bool enabled)
{
    ui->dockChartList->setEnabled(enabled);
    ui->menuFile->setEnabled(enabled);
    ui->menuSetting->setEnabled(enabled);
    for (QPushButton *page : {ui->pushOrloChartLayoutPage, ui->pushHandyDensitometerChartLayoutPage,
                              ui->pushMeasurementPointPage})
        page->setEnabled(enabled);
    ui->actionOrloDisconnect->setEnabled(enabled);
}

void CVCAdjustDensity::SetListAppStatus()
{
    m_model->SetAppStatus(ui->treeChartList->currentItem() ? CModel::StatusDensityWithChart
                                                           : CModel::StatusDensityWithoutChart);
}

QByteArray CVCAdjustDensity::saveItemState() const
{
    // The state is one byte: 1 when the status bar is visible, else 0. restoreItemState reads the
    // same byte.
    return QByteArray(1, ui->statusBar->isVisible() ? 1 : 0);
}

void CVCAdjustDensity::restoreItemState(const QByteArray &state)
{
    // An empty state leaves the status bar as it is, and bytes past the first are ignored.
    if (!state.isEmpty())
        ui->statusBar->setVisible(state.at(0) != 0);
}

void CVCAdjustDensity::itemColllapsedAndExpanded()
{
    // Does nothing until m_opened is set. The sender cast also skips a direct call, where sender()
    // is not a QTreeWidget.
    if (!m_opened)
        return;
    if (auto *tree = qobject_cast<QTreeWidget *>(sender()))
        ResizeTreeColumns(tree);
}

// ---- View menu and docks -------------------------------------------------------------------------------------

void CVCAdjustDensity::dockChartListVisibilityChanged(bool visible)
{
    SyncDockViewAction(this, ui->dockChartList, ui->actionViewChartList, visible);
}

void CVCAdjustDensity::dockMeasureSettingVisibilityChanged(bool visible)
{
    SyncDockViewAction(this, ui->dockMeasurementCondition, ui->actionViewMeasurementCondition, visible);
}

void CVCAdjustDensity::dockMeasureDataVisibilityChanged(bool visible)
{
    SyncDockViewAction(this, ui->dockMeasurementData, ui->actionViewMeasurementData, visible);
}

// ---- Settings > Measurement Data Save --------------------------------------------------------------------------

void CVCAdjustDensity::actionMeasureDataSaveMenuTriggered()
{
    // The application status is set to the save state while the dialog runs, and is restored from
    // the chart list afterwards whatever the result.
    m_model->SetAppStatus(CModel::StatusDensitySave);
    m_measureDataSave->PrepareSetting();
    const int result = CUiPresenter::Current().Exec(m_measureDataSave);
    SetListAppStatus();
    // Only result 1 (accepted) stores anything; any other close leaves the stored setting
    // unchanged.
    if (result != 1)
        return;

    // The dialog may leave gaps between its entries; the stored lists are packed from the front.
    const Setting::MeasureDataSave &chosen = m_measureDataSave->GetMeasureDataSave();
    // The model's record is copied so that fields the dialog does not set survive. The lists and
    // counts are then reset, so no entry from before can linger past the new count.
    Setting::MeasureDataSave record = *m_model->GetMeasureDataSaveSetting();
    record.FolderCount = 0;
    record.PrinterCount = 0;
    for (QString &folder : record.Folders)
        folder.clear();
    for (Setting::PrinterInfo &printer : record.Printers)
        printer = Setting::PrinterInfo();
    for (const QString &folder : chosen.Folders) {
        if (!folder.isEmpty())
            record.Folders[record.FolderCount++] = folder;
    }
    for (const Setting::PrinterInfo &printer : chosen.Printers) {
        if (!printer.Name.isEmpty())
            record.Printers[record.PrinterCount++] = printer;
    }
    record.AutoTransmission = chosen.AutoTransmission;
    record.SaveKind = chosen.SaveKind;
    record.SelectedIndex = chosen.SelectedIndex;
    m_model->SetMeasureDataSaveSetting(record);
}

// ---- Condition block of the window ---------------------------------------------------------------------------

void CVCAdjustDensity::StoreConditionWord(const std::function<void(Setting::MeasureConditionSetting &)> &change)
{
    // Reads block 1 fresh on each call, so each change starts from what is stored now and alters
    // only one word.
    Setting::MeasureConditionSetting record = *m_model->GetMeasurementCondition(kDensityBlock);
    change(record);
    m_model->SetMeasureCondition(record, kDensityBlock);
    // A selected patch is shown again, so that its values follow the new condition.
    if (m_patchSelected)
        ShowSelectedPatchValues(m_selectedArea, m_selectedRow, m_selectedColumn);
}

// A cleared combo reports index -1; it is no choice and stores nothing.
void CVCAdjustDensity::conditionWhiteRefChanged(int index)
{
    if (index >= 0)
        StoreConditionWord([index](Setting::MeasureConditionSetting &r) { r.WhiteReference = index; });
}

void CVCAdjustDensity::conditionStatusChanged(int index)
{
    if (index >= 0)
        StoreConditionWord([index](Setting::MeasureConditionSetting &r) { r.DensityStatus = index; });
}

void CVCAdjustDensity::conditionObserverChanged(int index)
{
    if (index >= 0)
        StoreConditionWord([index](Setting::MeasureConditionSetting &r) { r.Observer = index; });
}

void CVCAdjustDensity::conditionIlluminantChanged(int index)
{
    // The combo stands on the Illuminant row of the colour spaces; its entries carry the illuminant ids.
    QTreeWidget *tree = ui->treeMeasurementCondition;
    const QComboBox *combo = nullptr;
    if (QTreeWidgetItem *colorSpace = tree->topLevelItem(kConditionRowColorSpace)) {
        for (int i = 0; i < colorSpace->childCount() && !combo; ++i) {
            QTreeWidgetItem *item = colorSpace->child(i);
            if (item->data(0, Qt::UserRole) == QVariant(int(kEditorIlluminant)))
                combo = qobject_cast<QComboBox *>(tree->itemWidget(item, 1));
        }
    }
    // The index maps through the entry's data to the illuminant id, so the stored value is that id
    // and not the combo position. A negative result stores nothing.
    const int illuminant = ComboDataAt(combo, index);
    if (illuminant >= 0)
        StoreConditionWord([illuminant](Setting::MeasureConditionSetting &r) { r.Illuminant = illuminant; });
}

// ---- Window events -------------------------------------------------------------------------------------------

void CVCAdjustDensity::showEvent(QShowEvent *event)
{
    // Before the base show, each View check is set from its part's current visibility, so the menu
    // matches what is actually shown.
    ui->actionViewStatusBar->setChecked(ui->statusBar->isVisible());
    SyncDockViewAction(this, ui->dockChartList, ui->actionViewChartList, ui->dockChartList->isVisible());
    SyncDockViewAction(this, ui->dockMeasurementCondition, ui->actionViewMeasurementCondition,
                       ui->dockMeasurementCondition->isVisible());
    SyncDockViewAction(this, ui->dockMeasurementData, ui->actionViewMeasurementData,
                       ui->dockMeasurementData->isVisible());
    QMainWindow::showEvent(event);
    // Fitting to the screen and the tooltips for cut texts come after the base show, once the
    // window has its shown geometry.
    FitWindowToScreen(this);
    ShowCutTextsInToolTipsOf(this);
}

void CVCAdjustDensity::paintEvent(QPaintEvent *event)
{
    KeepFittedViews();
    QMainWindow::paintEvent(event);
}

void CVCAdjustDensity::closeEvent(QCloseEvent *event)
{
    // Closing now would delete the jobs in the middle of a run.
    if (m_busy) {
        event->ignore();
        return;
    }
    // An instrument number of 0 or less, including the initial -1, closes no device.
    if (m_instrumentNumber > 0) {
        m_handyResult = m_model->CloseTanoDevice();
        m_handyKind = 0;
        m_handySerial = 0;
    }
    // Charts are unchecked first, which deletes their scanner jobs. Geometry, dock layout and the
    // status-bar byte are saved after that, under the density window's slot.
    UncheckAllCharts();
    m_model->SetWindowGeometry(saveGeometry(), kDensityWindowIndex);
    m_model->SetWindowState(saveState(), kDensityWindowIndex);
    m_model->SetPanelState(saveItemState(), kDensityWindowIndex);
    for (QDockWidget *dock : {ui->dockChartList, ui->dockMeasurementCondition, ui->dockMeasurementData})
        dock->close();
    // closeAdjustDensity is sent only when the close goes ahead; a busy window returns earlier
    // without it.
    emit closeAdjustDensity();
    QMainWindow::closeEvent(event);
}
