// The instrument actions (Measurement, Cancel), the Settings, Tool and Help entries, and the boxes that relay the
// model's errors, chart-matching warnings and recognition warnings.

#include "mainwindow/vcmainwindow.h"
#include "ui_mainwindow.h"

#include "app/constants.h"
#include "app/messagetables.h"
#include "app/widgets/conditiontree.h"
#include "app/widgets/uipresenter.h"
#include "app/widgets/widgethelpers.h"
#include "mainwindow/vcadjustdensity.h"
#include "mainwindow/reportboxes.h"
#include "mainwindow/vcpassedoversheets.h"
#include "mainwindow/vcprogressmessage.h"
#include "settings/vcconnectsetting.h"
#include "settings/vcilluminantsetting.h"
#include "settings/vcinstrumentstandardvaluesetting.h"
#include "settings/vcinstrumenttest.h"
#include "settings/vcnetworksetting.h"
#include "settings/vcsetting.h"

#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

namespace {

constexpr int kColourUnmatchRecognitionError = 1;
constexpr int kManualMissingResult = 120;
constexpr int kManualMissingMessage = 46;
constexpr int kMeasuredPointTab = 1;
constexpr int kOptionsPage = 0;
constexpr int kEnvironmentPage = 1;

} // namespace

void CVCMainWindow::ConnectInstrumentSignals()
{
    // The menu's Cancel goes through the restart flag as the buttons do: straight to the model it would leave the
    // flag set after a colour mismatch, and the next Measurement would continue a stopped run.
    for (QPushButton *button : {ui->pushChartLayoutCancel, ui->pushMeasuredPointCancel})
        connect(button, &QPushButton::clicked, this, &CVCMainWindow::actionOrloCancelTriggered);
    connect(ui->actionOrloCancel, &QAction::triggered, this, &CVCMainWindow::actionOrloCancelTriggered);
    for (QPushButton *button : {ui->pushChartLayoutRestart, ui->pushMeasuredPointRestart})
        connect(button, &QPushButton::clicked, this, &CVCMainWindow::actionOrloRestartTriggered);
    connect(ui->actionOrloRestart, &QAction::triggered, this, &CVCMainWindow::actionOrloRestartTriggered);

    connect(ui->actionMeasureOptionSetting, &QAction::triggered, this,
            &CVCMainWindow::actionMeasureOptionSettingTriggered);
    connect(ui->actionEnvironSetting, &QAction::triggered, this, &CVCMainWindow::actionEnvironSettingTriggered);
    connect(ui->actionSettingConnect, &QAction::triggered, this, &CVCMainWindow::actionSettingConnectTriggered);
    connect(ui->actionSettingNetwork, &QAction::triggered, this, &CVCMainWindow::actionSettingNetworkTriggered);
    connect(ui->actionSettingUserIlluminant, &QAction::triggered, this,
            &CVCMainWindow::actionSettingUserIlluminantTriggered);
    connect(ui->actionToolInstrumentTest, &QAction::triggered, this,
            &CVCMainWindow::actionCvcInstrumentTestTriggered);
    connect(ui->actionToolAdjustDensity, &QAction::triggered, this, &CVCMainWindow::actionCvcAdjustDensityTriggered);
    connect(ui->actionHelp, &QAction::triggered, this, &CVCMainWindow::actionHelpTriggered);
}

void CVCMainWindow::actionOrloRestartTriggered()
{
    if (!m_model->IsOrloPrescanCompleted())
        return;
    if (m_restartFlag) {
        m_restartFlag = false;
        m_model->RestartOrloMeasurement();
        return;
    }
    if (m_restartMode == 0) {
        const Setting::UserEnvironment *environment = m_model->GetUserEnvironment();
        m_model->StartOrloMeasurement(environment ? environment->Aperture : 0,
                                      environment && environment->PositionGap);
        return;
    }
    const int result = m_model->RestartOrloPatchRecognition(true);
    m_restartMode = 0;
    if (result == 0)
        m_model->SetOrloStatus(5);
}

void CVCMainWindow::actionOrloCancelTriggered()
{
    if (m_restartFlag) {
        m_restartFlag = false;
        m_model->StopMeasurementOrlo(false);
        return;
    }
    m_model->StopMeasurementOrlo(false);
    m_model->ResetSelectFileID();
}

void CVCMainWindow::RunSettingsDialog(int page)
{
    const auto group = [this] {
        const Setting::UserEnvironment *environment = m_model->GetUserEnvironment();
        return environment ? environment->DataGroupName : QString();
    };
    const QString before = group();
    m_model->SetAppStatus(CModel::StatusSettings);
    CVCSetting dialog(m_model, page, this);
    CenterOnWidget(&dialog, this);
    CUiPresenter::Current().Exec(&dialog);
    m_model->SetAppStatus(CModel::StatusMainWindow);
    // Another data group: its documents were read as the settings were stored.
    const QString after = group();
    if (after != before)
        ReportDamagedFiles(after);
}

void CVCMainWindow::actionMeasureOptionSettingTriggered()
{
    RunSettingsDialog(kOptionsPage);
}

void CVCMainWindow::actionEnvironSettingTriggered()
{
    RunSettingsDialog(kEnvironmentPage);
    if (const Setting::UserEnvironment *environment = m_model->GetUserEnvironment())
        ui->graphicsViewChartLayout->SetInkColorList(environment->Inks);
    // Drawn again, so the chart shows the new inks and units at once.
    if (QTreeWidgetItem *item = ui->treeDesignation->currentItem())
        treeDesignationCurrentItemChanged(item);
}

void CVCMainWindow::actionSettingConnectTriggered(bool displayError)
{
    m_model->SetAppStatus(CModel::StatusConnectSettings);
    CVCConnectSetting dialog(m_model, this, displayError);
    if (CUiPresenter::Current().Exec(&dialog) == QDialog::Accepted)
        actionOrloConnectTriggered(false);
    m_model->SetAppStatus(CModel::StatusMainWindow);
}

void CVCMainWindow::actionSettingNetworkTriggered()
{
    m_model->SetAppStatus(CModel::StatusNetworkSettings);
    CVCNetworkSetting dialog(m_model, this);
    CUiPresenter::Current().Exec(&dialog);
    m_model->SetAppStatus(CModel::StatusMainWindow);
}

void CVCMainWindow::actionSettingUserIlluminantTriggered()
{
    CenterOnWidget(m_illuminantSetting, this);
    CUiPresenter::Current().Exec(m_illuminantSetting);

    // The condition tree is rewritten below; its change handlers must not take that for the user's checks.
    const bool shown = m_shown;
    m_shown = false;
    const Setting::MeasureConditionSetting *stored = m_model->GetMeasurementCondition(0);
    if (stored) {
        Setting::MeasureConditionSetting block = *stored;
        const UserIlluminantSlots illuminants = m_model->GetUserIlluminants();
        // No condition may stay on for a user illuminant that was removed.
        for (int i = 0; i < kUserIlluminantSlotCount; ++i) {
            if (illuminants[size_t(i)].Number == -1)
                block.ConditionMask &= ~(1 << (kFirstUserIlluminantId + i));
        }
        m_model->SetMeasureCondition(block, 0);
        if (const Setting::MeasureConditionSetting *written = m_model->GetMeasurementCondition(0))
            block = *written;
        RefreshUserIlluminantItems(ui->treeMeasureSetting, block, illuminants, false);
    }
    m_shown = shown;
    ReshowSelectedPatch();
}

void CVCMainWindow::actionCvcInstrumentTestTriggered()
{
    m_model->SetAppStatus(CModel::StatusInstrumentTest);
    unsigned int count = 0;
    const StandardValueRecord *records = nullptr;
    m_model->GetStandardValues(&count, &records);
    if (count == 0 || !records) {
        CVCInstrumentStandardValueSetting standardValues(m_model, this);
        if (CUiPresenter::Current().Exec(&standardValues) != QDialog::Accepted) {
            // Left at the diagnosis status, the scanner would refuse every capture until another dialog reset it.
            m_model->SetAppStatus(CModel::StatusMainWindow);
            return;
        }
    }
    // The dialog's close signal sets the status back.
    CUiPresenter::Current().Exec(m_instrumentTest);
    emit setOrloConnected(m_model->IsOrloConnected() != 0);
}

void CVCMainWindow::actionCvcAdjustDensityTriggered()
{
    // Still open (a second start of the program shows this window again): the density window comes back as it
    // is. Opening it afresh would rearrange it under a running measurement and leave it without a way out.
    if (m_adjustDensity->isVisible()) {
        hide();
        m_adjustDensity->setWindowState(m_adjustDensity->windowState() & ~Qt::WindowMinimized);
        m_adjustDensity->show();
        m_adjustDensity->raise();
        m_adjustDensity->activateWindow();
        return;
    }
    m_model->SetAppStatus(CModel::StatusDensityWithChart);
    if (!m_adjustDensity->OpenAdjustDensity(this)) {
        m_model->SetAppStatus(CModel::StatusMainWindow);
        return;
    }
    UncheckAllDesignationCharts();
    hide();
    m_adjustDensity->show();
    // With instrument 1 the scanner is let go while the density window works, and taken back when it closes.
    if (m_adjustDensity->GetInstrumentNumber() == 1 && m_model->IsOrloConnected() == 1) {
        m_reconnectAfterDensity = true;
        actionOrloDisconnectTriggered();
    }
}

void CVCMainWindow::CloseAdjustDensity()
{
    UpdateOrloStatus(m_model->GetOrloDeviceState());
    emit setOrloConnected(m_model->IsOrloConnected() != 0);
    show();
    if (m_reconnectAfterDensity) {
        m_reconnectAfterDensity = false;
        actionOrloConnectTriggered(false);
    }
    ui->treeRecognition->setCurrentItem(nullptr);
    if (ui->treeRecognition->topLevelItemCount() > 0)
        ui->treeRecognition->setCurrentItem(ui->treeRecognition->topLevelItem(0));
}

void CVCMainWindow::actionHelpTriggered()
{
    const QString parent = m_programFolder.left(m_programFolder.lastIndexOf(QLatin1Char('/')) + 1);
    const QString folder = QStringLiteral("%1%2").arg(parent, QStringLiteral("Document/Manual"));
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    for (const QString &code : {m_model->GetLanguageCode(), m_model->GetDefaultLanguageCode()}) {
        const QRegularExpression pattern(QStringLiteral("%1%2").arg(code, QStringLiteral(".")));
        for (const QString &name : files) {
            if (pattern.match(name).hasMatch()) {
                const QString path = QStringLiteral("%1%2%3").arg(folder, QStringLiteral("/"), name);
                // Without a PDF viewer the user still learns where the manual is, to open it some other way.
                if (!CUiPresenter::Current().OpenUrl(QUrl::fromLocalFile(path)))
                    CUiPresenter::Current().Warn(this, tr("No program could open the manual. It is this file:"),
                                                 QDir::toNativeSeparators(path));
                return;
            }
        }
    }
    // Where the manual was looked for, so that the user can put it there or look for it elsewhere.
    m_model->ReportError(kManualMissingResult, kManualMissingMessage, false,
                         tr("%1: no PDF file of the manual in this folder").arg(QDir::toNativeSeparators(folder)));
}

void CVCMainWindow::ErrorMessage(int message)
{
    // After the first show, whether visible or not: while the density window has hidden this one, its save
    // dialogs still report here.
    if (m_shown && message >= 0 && message < kMessageCount) {
        if (m_progressMessage->isVisible())
            m_progressMessage->hide();
        if (m_busyMessage.isVisible())
            m_busyMessage.hide();
        CUiPresenter::Current().ShowRecord(this, ReportedErrorBox(m_model, message));
    }
    // The model's report waits for this on every path.
    m_model->AcknowledgeError();
}

void CVCMainWindow::SheetPassedOver(const QString &reason, const QString &chart, int page, int pages)
{
    // Nobody answers a box in an unattended run: the status bar says it, and keeps the list for afterwards.
    m_labelPassedOverReason->setText(tr("Sheet passed over: %1").arg(PassedOverSheetText(reason, chart, page, pages)));
    // A hidden label has no width of its own yet: it takes its height once the status bar lays it out.
    if (m_labelPassedOverReason->isVisible())
        m_labelPassedOverReason->setMinimumHeight(
            m_labelPassedOverReason->heightForWidth(m_labelPassedOverReason->width()));
    m_labelPassedOverReason->show();
    ShowPassedOverCount();
    // The scanner cleared the chart's view for the sheet: the selected chart is shown again.
    const ChartDefinitionDataSheets *shown = m_model->GetChartDefinition();
    if (shown && shown->SheetCount > 0 && m_model->IsFirstSheet())
        DrawChartLayoutPage(shown, qBound(1, m_currentPage + 1, shown->SheetCount));
}

QString CVCMainWindow::PassedOverSheetText(const QString &reason, const QString &chart, int page, int pages)
{
    const QString said = QString(reason).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return chart.isEmpty() ? said : tr("%1, page %2 of %3: %4").arg(chart).arg(page).arg(pages).arg(said);
}

void CVCMainWindow::ShowPassedOverCount()
{
    // The count is the kept list's, sheets of earlier sessions included: the list it opens holds them all.
    const QList<PassedOverSheet> sheets = m_model->GetPassedOverSheets();
    if (sheets.isEmpty())
        return;
    m_labelPassedOver->setText(QStringLiteral("<a href=\"list\">%1</a>")
                                   .arg(tr("Sheets passed over: %1").arg(sheets.size()).toHtmlEscaped()));
    // The newest few: the list holds the rest.
    constexpr int kTipLines = 10;
    QStringList tip;
    for (int i = qMax(0, sheets.size() - kTipLines); i < sheets.size(); ++i) {
        const PassedOverSheet &sheet = sheets.at(i);
        tip << QStringLiteral("%1  %2").arg(sheet.time.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")),
                                            PassedOverSheetText(sheet.reason, sheet.chart, sheet.page, sheet.pages));
    }
    m_labelPassedOver->setToolTip(tip.join(QLatin1Char('\n')));
    m_labelPassedOver->show();
}

void CVCMainWindow::ClearPassedOverReason()
{
    m_labelPassedOverReason->clear();
    m_labelPassedOverReason->hide();
}

void CVCMainWindow::ShowPassedOverSheets()
{
    CVCPassedOverSheets dialog(m_model->GetPassedOverSheets(), this);
    CUiPresenter::Current().Exec(&dialog);
}

bool CVCMainWindow::MatchingMessageBox(int code)
{
    ui->tabChartCanvas->setCurrentIndex(kMeasuredPointTab);
    return RunMatchingWarning(this, m_model, code);
}

void CVCMainWindow::DisplayReliableLowMessage()
{
    CUiPresenter::Current().Warn(
        this, tr("Measurement points might not be recognized correctly.\nCheck the measurement points."));
}

void CVCMainWindow::DisplayMainWindowPatchColorUnmatchMessage()
{
    m_restartFlag = true;
    ui->tabChartCanvas->setCurrentIndex(kMeasuredPointTab);
    ui->pushMeasuredPointModifyPatch->setEnabled(false);
    CUiPresenter::Current().ShowRecord(this, FindRecognitionErrorRecord(kColourUnmatchRecognitionError),
                                       MessageIconWarning, true);
}
