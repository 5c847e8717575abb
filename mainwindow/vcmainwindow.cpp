/*
 * Builds and runs the program's main window around one CModel. The constructor lays out the form,
 * then wires the View actions, the chart and data controls, the spectral graph and the status bar,
 * and connects the model's signals last. The scanner's state codes arrive in UpdateOrloStatus,
 * which switches the controls and the m_busy flag; closeEvent refuses to close while that flag is
 * set. A connection attempt shows a busy box, calls the model, and on failure opens the connection
 * settings, retrying for as long as the user accepts them. The first show queues the damaged-file
 * report and, when the settings ask for it, a delayed automatic connection.
 */
#include "mainwindow/vcmainwindow.h"
#include "ui_mainwindow.h"

#include "app/model.h"
#include "app/widgets/chartaxes.h"
#include "app/widgets/uipresenter.h"
#include "app/widgets/widgethelpers.h"
#include "mainwindow/statustexts.h"
#include "mainwindow/vcadjustdensity.h"
#include "mainwindow/vcprogressmessage.h"
#include "mainwindow/vcversion.h"
#include "settings/vcconnectsetting.h"
#include "settings/vcilluminantsetting.h"
#include "settings/vcinstrumenttest.h"
#include "settings/vcperiodiccalibrationdialog.h"

#include <QByteArray>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QShowEvent>
#include <QTimer>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>


using namespace QtCharts;

namespace {

// A word-wrapping label asks for the height its text takes at the width it was given: a status bar does not
// ask its widgets' height for their width.
class WrappingLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    // Resizing alone does not tell a status bar how tall wrapped text has become, so the label
    // raises its own minimum height to the height its text needs at its new width.
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        const int height = heightForWidth(width());
        // A zero or negative answer leaves the minimum as it is. Setting it only when it differs
        // stops an unchanged height from asking for another layout on every resize.
        if (height > 0 && height != minimumHeight())
            setMinimumHeight(height);
    }
};

// Returned by RestoreWindowState when the model reports any nonzero result from reading the
// documents.
constexpr int kReadDocumentsFailedMessage = 3;
// Result and message codes handed to ReportError when the scanner state 1 reports a lost
// connection.
constexpr int kConnectionLostResult = 125;
constexpr int kConnectionLostMessage = 31;
// Milliseconds between the queued start-up work of the first show and the automatic connection
// attempt.
constexpr int kStartupConnectionDelayMs = 500;

} // namespace

// An empty programFolder falls back to the application's folder. m_adjustDensity gets no parent,
// so the destructor deletes it. The chart view is handed the chart it shows.
CVCMainWindow::CVCMainWindow(CModel *model, QWidget *parent, const QString &programFolder)
    : QMainWindow(parent),
      ui(new Ui::MainWindow),
      m_menuDesignationChart(new QMenu(this)),
      m_menuDesignationMeasure(new QMenu(this)),
      m_menuDesignationMulti(new QMenu(this)),
      m_menuRecognition(new QMenu(this)),
      m_menuRecognitionMulti(new QMenu(this)),
      m_model(model),
      m_illuminantSetting(new CVCIlluminantSetting(model, this)),
      m_adjustDensity(new CVCAdjustDensity(model)),
      m_instrumentTest(new CVCInstrumentTest(model, this)),
      m_version(new CVCVersion(this)),
      m_progressMessage(new CVCProgressMessage(this)),
      m_spectrumChart(new QChart),
      m_spectrumChartView(new QChartView(m_spectrumChart)),
      m_axisX(new QValueAxis),
      m_axisY(new QValueAxis),
      m_startupConnectionTimer(new QTimer(this)),
      m_programFolder(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder)
{
    // Must run first: every later step reaches widgets through ui.
    ui->setupUi(this);
    KeepDockTabTitlesWhole(this);
    // Single-shot, so the first show leads to at most one automatic connection attempt.
    m_startupConnectionTimer->setSingleShot(true);
    m_startupConnectionTimer->setInterval(kStartupConnectionDelayMs);
    connect(m_startupConnectionTimer, &QTimer::timeout, this, &CVCMainWindow::StartupConnection);
    // NoRole stops Qt from moving these menus' entries to platform menus by guessing from their
    // text, as it can on macOS.
    for (QMenu *menu : {ui->menuFile, ui->menuView, ui->menuSetting, ui->menuOrlo, ui->menuTool, ui->menuHelp})
        menu->menuAction()->setMenuRole(QAction::NoRole);
    ConnectSignals();

    // Says what is going on while the window waits on the scanner; it has no buttons to press.
    m_busyMessage.setParent(this);
    // Non-modal and without buttons, so actionOrloConnectTriggered can show it, run the blocking
    // connect, and hide it again itself.
    m_busyMessage.setStandardButtons(QMessageBox::NoButton);
    m_busyMessage.setModal(false);
    m_busyMessage.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowStaysOnTopHint);

    // The model's signals are connected only after every widget they drive has been set up and
    // wired.
    ConnectModelSignals();
}

// Without the disconnects below, the visibility changes fired while the base class tears down
// would run the dock slots, which go through ui and this window's members.
CVCMainWindow::~CVCMainWindow()
{
    // The base class hides the docks once this part of the window is gone.
    for (QDockWidget *dock : {ui->dockDataList, ui->dockMeasureSetting, ui->dockMeasureData, ui->dockSpectrumGraph})
        disconnect(dock, nullptr, this, nullptr);
    // It has no parent, so nothing else deletes it.
    delete m_adjustDensity;
}

// Used twice: to let each action show or hide its panel, and at the first show to set each check
// from whether its panel is visible.
QList<QPair<QAction *, QWidget *>> CVCMainWindow::ViewPanels() const
{
    return {
        {ui->actionViewToolBar, ui->toolBar},
        {ui->actionViewStatusBar, ui->statusBar},
        {ui->actionViewDataList, ui->dockDataList},
        {ui->actionViewMeasureSetting, ui->dockMeasureSetting},
        {ui->actionViewMeasureData, ui->dockMeasureData},
        {ui->actionViewSpectrumGraph, ui->dockSpectrumGraph},
    };
}

void CVCMainWindow::ConnectSignals()
{
    // Checking or unchecking a View entry shows or hides the matching panel directly.
    for (const auto &panel : ViewPanels())
        connect(panel.first, &QAction::toggled, panel.second, &QWidget::setVisible);
    connect(ui->actionFileClose, &QAction::triggered, this, &QWidget::close);
    // The menu entry searches for the device as the tool-bar toggle does.
    connect(ui->actionOrloConnect, &QAction::triggered, this, [this] { actionOrloConnectTriggered(true); });
    connect(ui->actionOrloDisconnect, &QAction::triggered, this, &CVCMainWindow::actionOrloDisconnectTriggered);
    connect(ui->actionHelpVersion, &QAction::triggered, this, &CVCMainWindow::actionHelpVersionTriggered);

    connect(this, &CVCMainWindow::setNetworkSettingsEnable, ui->actionSettingNetwork, &QAction::setEnabled);
    // Closing the instrument test or the density window hands the application status back to the
    // main window. Both closeAdjustDensity connections run, in the order they were made.
    connect(m_instrumentTest, &CVCInstrumentTest::closeInstrumentTest, this, &CVCMainWindow::UpdateAppStatusMain);
    connect(m_adjustDensity, &CVCAdjustDensity::closeAdjustDensity, this, &CVCMainWindow::UpdateAppStatusMain);
    connect(m_adjustDensity, &CVCAdjustDensity::closeAdjustDensity, this, &CVCMainWindow::CloseAdjustDensity);
    connect(m_adjustDensity, &CVCAdjustDensity::handheldRunChanged, this, &CVCMainWindow::SetHandheldRunning);

    // The toggle's slot compares the wanted state with the model's, so the programmatic setChecked
    // from setOrloConnected does not connect or disconnect a second time.
    connect(ui->actionOrloConnectDisconnect, &QAction::toggled, this,
            &CVCMainWindow::actionOrloConnectDisconnectToggled);
    // A single setOrloConnected fans out: it checks the tool-bar toggle, swaps the Connect and
    // Disconnect menu entries, and updates the status-bar text.
    connect(this, &CVCMainWindow::setOrloConnected, ui->actionOrloConnectDisconnect, &QAction::setChecked);
    connect(this, &CVCMainWindow::setOrloConnected, this, &CVCMainWindow::SetOrloConnectMenuVisible);
    // qOverload is needed because setOrloConnect is both a signal taking a QString and a slot
    // taking a bool.
    connect(this, &CVCMainWindow::setOrloConnected, this, qOverload<bool>(&CVCMainWindow::setOrloConnect));

    // Docks can also be closed or floated by the user, so each dock's visibility is fed back to
    // its View action.
    connect(ui->dockDataList, &QDockWidget::visibilityChanged, this, &CVCMainWindow::dockDataListVisibilityChanged);
    connect(ui->dockMeasureSetting, &QDockWidget::visibilityChanged, this,
            &CVCMainWindow::dockMeasureSettingVisibilityChanged);
    connect(ui->dockMeasureData, &QDockWidget::visibilityChanged, this,
            &CVCMainWindow::dockMeasureDataVisibilityChanged);
    connect(ui->dockSpectrumGraph, &QDockWidget::visibilityChanged, this,
            &CVCMainWindow::dockSpectrumGraphVisibilityChanged);

    ConnectDataListSignals();
    // Direct, so a selection has reached the model before a check or rename of the same item is handled.
    connect(ui->treeDesignation, &QTreeWidget::currentItemChanged, this,
            &CVCMainWindow::treeDesignationCurrentItemChanged, Qt::DirectConnection);
    connect(ui->treeRecognition, &QTreeWidget::currentItemChanged, this,
            &CVCMainWindow::treeRecognitionCurrentItemChanged, Qt::DirectConnection);
    connect(this, &CVCMainWindow::SetDisplay, ui->graphicsViewChartLayout, &CVCGraphicsView::SetDisplay);
    ConnectChartCanvasSignals();

    // Measurement controls of both tabs.
    for (QLabel *label : {ui->labelChartLayoutMeasuredPatchCount, ui->labelMeasuredPointMeasuredPatchCount})
        connect(this, &CVCMainWindow::setMeasuredPatchCount, label, &QLabel::setText);
    for (QProgressBar *bar : {ui->progressChartLayout, ui->progressMeasuredPoint})
        connect(this, &CVCMainWindow::setProgressMeasurement, bar, &QProgressBar::setValue);
    for (QLabel *label : {ui->labelChartLayoutProgress, ui->labelMeasuredPointProgress})
        connect(this, &CVCMainWindow::setProgressMeasurement, label, qOverload<int>(&QLabel::setNum));
    for (QPushButton *button : {ui->pushChartLayoutCancel, ui->pushMeasuredPointCancel})
        connect(this, &CVCMainWindow::setMeasurementStopEnable, button, &QWidget::setEnabled);
    // The Cancel and Restart menu entries follow the same enable signals as the two tabs' buttons.
    connect(this, &CVCMainWindow::setMeasurementStopEnable, ui->actionOrloCancel, &QAction::setEnabled);
    for (QPushButton *button : {ui->pushChartLayoutRestart, ui->pushMeasuredPointRestart})
        connect(this, &CVCMainWindow::setMeasurementRestartEnable, button, &QWidget::setEnabled);
    connect(this, &CVCMainWindow::setMeasurementRestartEnable, ui->actionOrloRestart, &QAction::setEnabled);
    connect(m_model, &CModel::DetectPeriodCalibration, this, &CVCMainWindow::DetectPeriodCalibration);
    connect(m_model, &CModel::setMeasurementRestartEnable, this, &CVCMainWindow::setMeasurementRestartEnable);
    // No measurement is running at start, so both Restart and Cancel begin disabled.
    emit setMeasurementRestartEnable(false);
    emit setMeasurementStopEnable(false);

    // The value tree mirrors the rows of the condition tree, so it is built after it.
    ConnectMeasureSettingSignals();
    ConnectMeasureDataSignals();
    ConnectInstrumentSignals();
    ConnectFileSignals();

    // Spectral graph.
    m_spectrumChart->setMargins(QMargins(0, 0, 0, 0));
    m_spectrumChartView->setRenderHint(QPainter::Antialiasing, true);
    ui->gLayoutSpectrumGraph->addWidget(m_spectrumChartView);
    // Copied from the axis, so the titles keep its family and size and lose only the bold.
    QFont titleFont = m_axisX->titleFont();
    titleFont.setBold(false);
    m_axisX->setTitleText(tr("Wavelength") + tr(" (nm)"));
    // 19 ticks over 380 to 740 nm put one tick every (740 - 380) / 18 = 20 nm.
    m_axisX->setRange(380, 740);
    m_axisX->setTickCount(19);
    m_axisX->setLabelFormat(QStringLiteral("%d"));
    m_axisX->setTitleFont(titleFont);
    m_axisY->setTitleText(tr("Reflectance"));
    // 11 ticks over 0 to 1 put one tick every 0.1 reflectance.
    m_axisY->setRange(0, 1.0);
    m_axisY->setTickCount(11);
    m_axisY->setLabelFormat(QStringLiteral("%.1f"));
    m_axisY->setTitleFont(titleFont);
    // The chart draws a tick label that does not fit its equal share of the axis as "...", and keeps a few
    // pixels clear around every label: small labels, and a view never lower than the 11 reflectance labels need
    // besides the wavelength axis, the titles and the legend. It stays low enough for the window to be shrunk
    // to 600 pixels. A dock too narrow for 19 wavelengths labels every second or fourth one, a view too low for
    // the 16 ticks of the tall scale every second one.
    const QFont labelFont(m_axisX->labelsFont().family(), 6);
    m_axisX->setLabelsFont(labelFont);
    m_axisY->setLabelsFont(labelFont);
    const int labelHeight = QFontMetrics(labelFont).height();
    // Eleven labels, each with 8 pixels of clearance, plus eight label heights for the other
    // parts; with a label height of 10 pixels this is 11 * 18 + 80 = 278 pixels.
    m_spectrumChartView->setMinimumHeight(11 * (labelHeight + 8) + 8 * labelHeight);
    m_spectrumChart->addAxis(m_axisX, Qt::AlignBottom);
    m_spectrumChart->addAxis(m_axisY, Qt::AlignLeft);
    LabelTicksThatFit(m_spectrumChart, m_axisX);
    LabelTicksThatFit(m_spectrumChart, m_axisY);

    // Status bar.
    m_labelOrloStatus = new QLabel(this);
    m_labelOrloConnect = new QLabel(this);
    m_labelHandyConnect = new QLabel(this);
    const QList<QPair<QLabel *, int>> labels = {
        {m_labelOrloStatus, 200}, {m_labelOrloConnect, 130}, {m_labelHandyConnect, 130}};
    // Permanent widgets stay on the right and are not covered by temporary status messages; the
    // minimum widths keep the texts from jumping as they change.
    for (const auto &label : labels) {
        label.first->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label.first->setMinimumWidth(label.second);
        ui->statusBar->addPermanentWidget(label.first);
    }
    // Shown from the first sheet an unattended run passed over; a click lists them all.
    m_labelPassedOver = new QLabel(this);
    m_labelPassedOver->setObjectName(QStringLiteral("labelPassedOver"));
    m_labelPassedOver->setTextFormat(Qt::RichText);
    m_labelPassedOver->hide();
    // Inserted at index 0, so it stands left of the three permanent labels added above.
    ui->statusBar->insertPermanentWidget(0, m_labelPassedOver);
    connect(m_labelPassedOver, &QLabel::linkActivated, this, &CVCMainWindow::ShowPassedOverSheets);
    // Sets the label's starting state from whatever list of sheets passed over is already kept.
    ShowPassedOverCount();
    // The last sheet passed over with its whole reason, in as many lines as the reason takes beside the
    // permanent labels.
    m_labelPassedOverReason = new WrappingLabel(this);
    m_labelPassedOverReason->setObjectName(QStringLiteral("labelPassedOverReason"));
    m_labelPassedOverReason->setWordWrap(true);
    m_labelPassedOverReason->hide();
    // As a normal widget with stretch 1, it takes the width the permanent labels leave, and that
    // is the width it wraps to.
    ui->statusBar->addWidget(m_labelPassedOverReason, 1);
    connect(this, &CVCMainWindow::setOrloStatus, m_labelOrloStatus, &QLabel::setText);
    connect(this, &CVCMainWindow::setOrloStatusStyleSheet, m_labelOrloStatus, &QWidget::setStyleSheet);
    // The QString overload of the signal is picked explicitly because the name is overloaded.
    connect(this, qOverload<const QString &>(&CVCMainWindow::setOrloConnect), m_labelOrloConnect, &QLabel::setText);
    connect(this, &CVCMainWindow::setHandyConnect, m_labelHandyConnect, &QLabel::setText);
}

void CVCMainWindow::ConnectModelSignals()
{
    connect(m_model, &CModel::UpdateOrloStatus, this, &CVCMainWindow::UpdateOrloStatus);
    connect(m_model, &CModel::SelectDesigChartFromFileID, this, &CVCMainWindow::SelectDesigChartFromFileID);
    connect(m_model, &CModel::ErrorMessage, this, &CVCMainWindow::ErrorMessage);
    connect(m_model, &CModel::SheetPassedOver, this, &CVCMainWindow::SheetPassedOver);
    connect(m_model, &CModel::MatchingMessageBox, this, &CVCMainWindow::MatchingMessageBox);
    connect(m_model, &CModel::FindDesignationChartFound, this, &CVCMainWindow::FindDesignationChartFound);
    // The model switches the canvas tab itself by its index.
    connect(m_model, &CModel::SetMainWindowChartCanvas, ui->tabChartCanvas, &QTabWidget::setCurrentIndex);
    connect(m_model, &CModel::CheckOffDesigChartFromFileID, this, &CVCMainWindow::CheckOffDesigChartFromFileID);
    connect(m_model, &CModel::MeasurementFinished, this, &CVCMainWindow::MeasurementFinished);
    connect(m_model, &CModel::UpdateDatalistColumn, this, &CVCMainWindow::UpdateDatalistColumn);
    connect(m_model, &CModel::CreateDesignationChartFinished, this, &CVCMainWindow::CreateDesignationChartFinished);
    connect(m_model, &CModel::UpdateDesignationChartFinished, this, &CVCMainWindow::UpdateDesignationChartFinished);
    connect(m_model, &CModel::CreateDesignationMeasureFinished, this,
            &CVCMainWindow::CreateDesignationMeasureFinished);
    connect(m_model, &CModel::UpdateDesignationMeasureFinished, this,
            &CVCMainWindow::UpdateDesignationMeasureFinished);
    connect(m_model, &CModel::CreateRecognitionMeasureFinished, this,
            &CVCMainWindow::CreateRecognitionMeasureFinished);
    connect(m_model, &CModel::UpdateRecognitionMeasureFinished, this,
            &CVCMainWindow::UpdateRecognitionMeasureFinished);
    connect(m_model, &CModel::ReadRecognitionMeasureFinished, this, &CVCMainWindow::ReadRecognitionMeasureFinished);
    connect(m_model, &CModel::ReadDesignationChartFinished, this, &CVCMainWindow::ReadDesignationChartFinished);
    connect(m_model, &CModel::SetDesignationMeasureItemBackColor, this,
            &CVCMainWindow::SetDesignationMeasureItemBackColor);
    connect(m_model, &CModel::DisplayMainWindowReliableLowMessage, this, &CVCMainWindow::DisplayReliableLowMessage);
    connect(m_model, &CModel::DisplayMainWindowPatchColorUnmatchMessage, this,
            &CVCMainWindow::DisplayMainWindowPatchColorUnmatchMessage);
    connect(m_model, &CModel::SetChartDisplay, this, &CVCMainWindow::SetChartDisplay);
    connect(m_model, &CModel::SetMeasuredPointDisplay, this, &CVCMainWindow::SetMeasuredPointDisplay);
    connect(m_model, &CModel::SetPatchColorDisplay, this, &CVCMainWindow::SetPatchColorDisplay);
    connect(m_model, &CModel::SetDesignationErrorDisplay, this, &CVCMainWindow::SetDesignationErrorDisplay);
    // The pass-over reason in the status bar is cleared both when a designation error is displayed
    // and when a measurement finishes.
    connect(m_model, &CModel::SetDesignationErrorDisplay, this, &CVCMainWindow::ClearPassedOverReason);
    connect(m_model, &CModel::MeasurementFinished, this, &CVCMainWindow::ClearPassedOverReason);
    connect(m_model, &CModel::UpdatedBarcodeData, this, &CVCMainWindow::UpdatedBarcodeData);
}

int CVCMainWindow::RestoreWindowState()
{
    // Every window setting is read from entry 0.
    restoreGeometry(m_model->GetWindowGeometry(0));
    // restoreState gives false when no usable saved arrangement exists, which is taken as the
    // first start.
    const bool arranged = restoreState(m_model->GetWindowState(0));
    const QByteArray checks = m_model->GetWindowCheckState(0);
    // Any nonzero first byte shows the status bar and a zero byte hides it; with nothing saved,
    // the form's own setting stays.
    if (!checks.isEmpty())
        ui->statusBar->setVisible(checks.at(0) != 0);
    // The documents are read before the first-start fit, so the trees hold their items when the
    // list dock is sized to them.
    const int result = m_model->ReadAllDocuments() != 0 ? kReadDocumentsFailedMessage : 0;
    if (!arranged)
        FitListDockAtFirstStart(this, ui->dockDataList, {ui->treeDesignation, ui->treeRecognition},
                                {ui->dockMeasureSetting});
    return result;
}

// The model's jobs are deleted first; the check boxes are then cleared with the item handler cut
// off, so clearing them causes no work per item.
void CVCMainWindow::UncheckAllDesignationCharts()
{
    m_model->DeleteAllDesignationChartJobs();
    WithoutItemChanged(ui->treeDesignation, [this] {
        // The stand-in of a chart that cannot be read has no check box to clear.
        for (int i = 0; i < ui->treeDesignation->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = ui->treeDesignation->topLevelItem(i);
            // An item without check data has an invalid CheckStateRole; calling setCheckState on
            // it would give it a box it must not have.
            if (item->data(0, Qt::CheckStateRole).isValid())
                item->setCheckState(0, Qt::Unchecked);
        }
    });
}

// The requested state is stored, so SetHandheldRunning can apply it again when a handheld run
// starts or ends.
void CVCMainWindow::SetMainControlsEnabled(bool enabled)
{
    m_mainControlsEnabled = enabled;
    // Tool > density balance stays: it is the way back to the running density window.
    ui->menuTool->setEnabled(enabled);
    // These four follow only the handheld run, not the scanner state.
    ui->actionToolInstrumentTest->setEnabled(!m_handheldRunning);
    ui->menuOrlo->setEnabled(!m_handheldRunning);
    ui->centralMainWindow->setEnabled(!m_handheldRunning);
    ui->dockMeasureSetting->widget()->setEnabled(!m_handheldRunning);
    // The handheld flag is folded in only after the Tool menu has been set, so a handheld run
    // leaves Tool enabled whenever the scanner state allows it.
    enabled = enabled && !m_handheldRunning;
    ui->treeDesignation->setEnabled(enabled);
    ui->treeRecognition->setEnabled(enabled);
    ui->pushNewChart->setEnabled(enabled);
    // Editing also needs a chart to be current in the designation tree.
    ui->pushEditChart->setEnabled(enabled && ui->treeDesignation->currentItem());
    ui->toolBar->setEnabled(enabled);
    for (QMenu *menu : {ui->menuFile, ui->menuSetting})
        menu->setEnabled(enabled);
    ui->pushChartLayoutPage->setEnabled(enabled);
    ui->pushMeasuredPointPage->setEnabled(enabled);
    ui->actionOrloDisconnect->setEnabled(enabled);
}

void CVCMainWindow::SetHandheldRunning(bool running)
{
    m_handheldRunning = running;
    SetMainControlsEnabled(m_mainControlsEnabled);
}

// Also turns Restart off, since no measurement is left to restart.
void CVCMainWindow::ResetProgress()
{
    emit setMeasuredPatchCount(QStringLiteral("0 / 0"));
    emit setProgressMeasurement(0);
    emit setMeasurementRestartEnable(false);
}

// It only turns the button on; with no items in the view the button keeps whatever state it had.
void CVCMainWindow::UpdateModifyPatchButton()
{
    if (ui->graphicsViewMeasuredPoint->HasItems())
        ui->pushMeasuredPointModifyPatch->setEnabled(true);
}

// On failure, re-checking the toggle matches the scanner, which is still connected; the toggle's
// slot then finds it connected and does nothing.
void CVCMainWindow::DisconnectOrlo()
{
    if (m_model->DisconnectOrlo() == 0)
        emit setOrloConnected(false);
    else
        ui->actionOrloConnectDisconnect->setChecked(true);
}

// Codes 10 and 11 colour the status label red and stop after the text and the progress message,
// leaving the controls and m_busy as they were. Any code not listed below falls to the default
// branch: code 3, for example, turns Restart and Cancel off but does not unlock the window.
void CVCMainWindow::UpdateOrloStatus(int status)
{
    const bool alarm = status == 10 || status == 11;
    // An empty style sheet takes back the red from an earlier alarm.
    emit setOrloStatusStyleSheet(alarm ? QStringLiteral("background-color : red;") : QString());
    emit setOrloStatus(CModel::GetOrloStatusText(status));
    if (status == 5) {
        m_progressMessage->SetMessage(tr("Pre-scanning\n   Detecting coordinate of patches..."));
        m_progressMessage->show();
    } else {
        // Every code other than 5 hides the pre-scan message, the alarms included.
        m_progressMessage->hide();
    }
    if (alarm)
        return;

    switch (status) {
    case 5:
        ui->graphicsViewChartLayout->Reset();
        ui->graphicsViewMeasuredPoint->Reset();
        ClearSelectPatchData();
        SetMainControlsEnabled(false);
        // Set only here and cleared only by the unlocking codes below; until then closeEvent
        // refuses to close.
        m_busy = true;
        ui->pushMeasuredPointModifyPatch->setEnabled(false);
        emit setMeasurementStopEnable(false);
        emit setMeasurementRestartEnable(false);
        break;
    // Both Cancel and Restart are offered only in state 6.
    case 6:
        UpdateModifyPatchButton();
        emit setMeasurementStopEnable(true);
        emit setMeasurementRestartEnable(true);
        break;
    case 7:
    case 9:
        ui->pushMeasuredPointModifyPatch->setEnabled(false);
        emit setMeasurementStopEnable(true);
        emit setMeasurementRestartEnable(false);
        break;
    default:
        UpdateModifyPatchButton();
        emit setMeasurementStopEnable(false);
        emit setMeasurementRestartEnable(false);
        break;
    }

    // The jobs are cleared before the disconnect, and the error is reported only after both.
    if (status == 1) {
        UncheckAllDesignationCharts();
        DisconnectOrlo();
        m_model->ReportError(kConnectionLostResult, kConnectionLostMessage, false);
    }
    // A lost connection unlocks the window as well: no later state is promised to do it.
    if (status == 0 || status == 1 || status == 2 || status == 4 || status == 8 || status == 12) {
        SetMainControlsEnabled(true);
        m_busy = false;
        ResetProgress();
    }
}

void CVCMainWindow::SetOrloConnectMenuVisible(bool connected)
{
    ui->actionOrloConnect->setVisible(!connected);
    ui->actionOrloDisconnect->setVisible(connected);
}

// Disconnected, the text is empty and network settings are off. Connected, the network settings
// turn on only when the connection setting record exists and its ConnectionKind is 0; a null
// record keeps them off.
void CVCMainWindow::setOrloConnect(bool status)
{
    QString text;
    bool network = false;
    if (status) {
        text = OrloConnectionText(m_model);
        const Setting::ConnectSetting *record = m_model->GetConnectSetting(nullptr);
        network = record && record->ConnectionKind == 0;
    }
    emit setNetworkSettingsEnable(network);
    emit setOrloConnect(text);
}

void CVCMainWindow::UpdateAppStatus(CModel::APP_STATUS status)
{
    m_model->SetAppStatus(status);
}

void CVCMainWindow::UpdateAppStatusMain()
{
    m_model->SetAppStatus(CModel::StatusMainWindow);
}

// Runs from the start-up timer and searches for the device, as the menu entry does.
void CVCMainWindow::StartupConnection()
{
    actionOrloConnectTriggered(true);
}

void CVCMainWindow::dockDataListVisibilityChanged(bool visible)
{
    SyncDockViewAction(this, ui->dockDataList, ui->actionViewDataList, visible);
}

void CVCMainWindow::dockMeasureSettingVisibilityChanged(bool visible)
{
    SyncDockViewAction(this, ui->dockMeasureSetting, ui->actionViewMeasureSetting, visible);
}

void CVCMainWindow::dockMeasureDataVisibilityChanged(bool visible)
{
    SyncDockViewAction(this, ui->dockMeasureData, ui->actionViewMeasureData, visible);
}

void CVCMainWindow::dockSpectrumGraphVisibilityChanged(bool visible)
{
    SyncDockViewAction(this, ui->dockSpectrumGraph, ui->actionViewSpectrumGraph, visible);
}

// processEvents lets the busy box paint before ConnectOrlo blocks. On failure the connection
// settings open, and accepting them retries without the device search; every retry that fails
// opens the dialog again, until the user cancels it. Each level sets the status back to the main
// window as it returns.
void CVCMainWindow::actionOrloConnectTriggered(bool findDevice)
{
    m_busyMessage.setText(tr("Connecting to Orlo..."));
    m_busyMessage.show();
    QCoreApplication::processEvents();
    const int result = m_model->ConnectOrlo(findDevice);
    m_busyMessage.hide();
    // A failure emits false, which also unchecks the tool-bar toggle.
    emit setOrloConnected(result == 0);
    if (result == 0)
        return;
    m_model->SetAppStatus(CModel::StatusConnectSettings);
    CVCConnectSetting dialog(m_model, this, false);
    const int accepted = CUiPresenter::Current().Exec(&dialog);
    if (accepted == QDialog::Accepted)
        actionOrloConnectTriggered(false);
    m_model->SetAppStatus(CModel::StatusMainWindow);
}

void CVCMainWindow::actionHelpVersionTriggered()
{
    m_model->SetAppStatus(CModel::StatusAbout);
    // Moves the dialog by the offset between the two centres, so it opens centred over the window.
    m_version->move(geometry().center() - m_version->rect().center());
    CUiPresenter::Current().Exec(m_version);
    m_model->SetAppStatus(CModel::StatusMainWindow);
}

void CVCMainWindow::actionOrloDisconnectTriggered()
{
    UncheckAllDesignationCharts();
    DisconnectOrlo();
}

// The wanted state is compared with the model's, so only a real difference connects or
// disconnects, and a check change made by code is ignored.
void CVCMainWindow::actionOrloConnectDisconnectToggled(bool toggle)
{
    const bool connected = m_model->IsOrloConnected() != 0;
    if (toggle && !connected)
        actionOrloConnectTriggered(true);
    else if (!toggle && connected)
        actionOrloDisconnectTriggered();
}

void CVCMainWindow::DetectPeriodCalibration()
{
    CVCPeriodicCalibrationDialog reminder(m_model, this);
    CUiPresenter::Current().Exec(&reminder);
}

// Nothing is shown once a quit was asked for. With no damaged and no newer files, no box appears.
void CVCMainWindow::ReportDamagedFiles(const QString &dataGroup)
{
    if (m_quitAsked && m_quitAsked())
        return;
    m_model->ReportStartCopyFailure();
    const QList<CModel::DamagedFile> files = m_model->TakeDamagedFiles();
    const QList<CModel::NewerFile> newer = m_model->TakeNewerFiles();
    if (files.isEmpty() && newer.isEmpty())
        return;
    QStringList entries;
    // Each entry gives the path, a size note if there is one, then the first of kept copy,
    // unreadable, damage, not a regular file or left in place, and lastly what the program does
    // instead for that kind of file.
    for (const CModel::DamagedFile &file : files) {
        QStringList lines{QDir::toNativeSeparators(file.path)};
        if (file.tooLarge)
            lines << tr("It is larger than any such file the program writes.");
        if (!file.keptAs.isEmpty())
            lines << tr("Kept as %1.").arg(QDir::toNativeSeparators(file.keptAs));
        else if (!file.unreadable.isEmpty())
            lines << tr("It could not be read (%1). It was left where it is and will not be saved over.")
                         .arg(file.unreadable);
        else if (!file.damage.isEmpty())
            lines << tr("It could not be read (%1). It was left where it is.").arg(file.damage);
        else if (file.notRegular)
            lines << tr("It is not a regular file and was left where it is.");
        else
            lines << tr("It was left where it is.");
        switch (file.kind) {
        case CModel::DamagedFile::Settings: lines << tr("The default settings are used instead."); break;
        case CModel::DamagedFile::UserIlluminants: lines << tr("The list of user illuminants starts empty."); break;
        case CModel::DamagedFile::Diagnosis: lines << tr("The diagnosis history starts empty."); break;
        case CModel::DamagedFile::Document: lines << tr("It is left out of the data list."); break;
        case CModel::DamagedFile::Language: lines << tr("The program starts in English."); break;
        }
        entries << lines.join(QLatin1Char('\n'));
    }
    // What this version does not know of them is kept for the version that wrote them.
    for (const CModel::NewerFile &file : newer) {
        QStringList lines{QDir::toNativeSeparators(file.path),
                          tr("It was written by a newer version of the program (format %1; this version writes "
                             "format %2).")
                              .arg(file.version)
                              .arg(file.current)};
        if (file.keptAs.isEmpty())
            lines << tr("Before this version first saves over it, a copy of it is kept beside it as "
                        "%1.newer-<date and time>.")
                         .arg(QFileInfo(file.path).fileName());
        else
            lines << tr("A copy of it as the newer version wrote it is kept as %1.")
                         .arg(QDir::toNativeSeparators(file.keptAs));
        entries << lines.join(QLatin1Char('\n'));
    }
    QString text;
    // The headline depends on which lists hold files: with damaged files none and newer files
    // some, for example, it reads "written by a newer version". A named data group uses the same
    // three cases with the group's name put in.
    if (dataGroup.isEmpty())
        text = newer.isEmpty()   ? tr("Some files could not be read when the program started.")
               : files.isEmpty() ? tr("Some files were written by a newer version of the program.")
                                 : tr("Some files could not be read when the program started, and some were "
                                      "written by a newer version of the program.");
    else
        text = (newer.isEmpty() ? tr("Some files of the data group %1 could not be read.")
                : files.isEmpty()
                    ? tr("Some files of the data group %1 were written by a newer version of the program.")
                    : tr("Some files of the data group %1 could not be read, and some were written by a newer "
                         "version of the program."))
                   .arg(dataGroup);
    // However many files, the box keeps to the screen: they are listed in its scrolling details.
    CUiPresenter::Current().ShowRecord(this, RecordBox(MessageIconInformation, text,
                                                       tr("Each file is listed below with what was done with it."),
                                                       true, entries.join(QStringLiteral("\n\n"))));
}

// Fitting to the screen and the tool tips for cut texts run at every show; the rest runs only at
// the first.
void CVCMainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    FitWindowToScreen(this);
    ShowCutTextsInToolTipsOf(this);
    if (m_shown)
        return;
    // Once the window is on screen, from the events that follow. The scanner's boxes wait until the start's box is
    // closed: they stay on top and would cover it.
    QMetaObject::invokeMethod(this, [this] {
        ReportDamagedFiles();
        const Setting::UserEnvironment *environment = m_model->GetUserEnvironment();
        // The timer starts only when the user environment exists, asks for AutoConnect, and no
        // quit has been asked for; the connection follows 500 ms later.
        if (environment && environment->AutoConnect && !(m_quitAsked && m_quitAsked()))
            m_startupConnectionTimer->start();
    }, Qt::QueuedConnection);
    // The first recognition item is made current, so a recognition document is selected from the
    // start.
    if (ui->treeRecognition->topLevelItemCount() > 0)
        ui->treeRecognition->setCurrentItem(ui->treeRecognition->topLevelItem(0));
    for (const auto &panel : ViewPanels())
        panel.first->setChecked(panel.second->isVisible());
    WriteMeasureConditionToTree();
    // Set only after the tree is written, so the storing of condition words, which acts once the
    // window has been shown, does not write the tree's own values back.
    m_shown = true;
}

void CVCMainWindow::closeEvent(QCloseEvent *event)
{
    // Closing now would delete the jobs and disconnect in the middle of a run.
    if (m_busy) {
        // Ignoring the event keeps the window open; the user can close it once the scanner state
        // clears m_busy.
        event->ignore();
        return;
    }
    // The jobs are cleared and the scanner disconnected before the layout is saved and the base
    // class accepts the close.
    UncheckAllDesignationCharts();
    DisconnectOrlo();
    m_model->SetWindowGeometry(saveGeometry(), 0);
    m_model->SetWindowState(saveState(), 0);
    // The status bar's visibility is saved as one byte, 1 when visible and 0 when hidden.
    m_model->SetPanelState(QByteArray(1, ui->statusBar->isVisible() ? 1 : 0), 0);
    QMainWindow::closeEvent(event);
}
