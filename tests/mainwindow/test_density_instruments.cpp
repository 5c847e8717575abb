// The density-balance window's instrument: Connect and Disconnect bound to the scanner or the handheld, made once
// however often the window opens; the connection settings after a failed connect; the handheld's status texts; and
// a handheld run started, measured press by press, finished or cancelled. The scanner is the simulated one in manual
// delivery, the handheld the simulated one; the button poll is stepped by hand.
#include "tests/app/modelfixture.h"

#include "app/messagetables.h"
#include "app/model.h"
#include "app/tanosdk_patchposition.h"
#include "app/tanosdkcontroller.h"
#include "chart/vchandychartgraphicspatch.h"
#include "chart/vchandychartgraphicsview.h"
#include "densityaccess.h"
#include "scriptedpresenter.h"

#include <QDockWidget>
#include <QFile>
#include <QGraphicsScene>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>
#include <vector>

using Access = CVCAdjustDensityAccess;

namespace {

// Instrument index handed to UseTemplate and to the model's chart creation: 0 puts the window in
// scanner mode, 1 in handheld mode.
constexpr int kScanner = 0;
constexpr int kHandheld = 1;
// These two are passed as the instrument of a handheld chart in handheldInstrumentsMeasure; kBrisa
// has the same value as kHandheld.
constexpr int kBrisa = 1;
constexpr int kCalen = 2;
// Template row used for the Brisa and Calen runs, which measure a two-row, two-column grid.
constexpr int kKeyBalanceTemplate = 1;

// Reduces a simulator call log to one function name per line by cutting each non-empty line at its
// first '('; for example "Orlo_Connect(usb0)" becomes "Orlo_Connect".
QStringList CallNames(const char *log)
{
    QStringList names;
    for (const QString &line : QString::fromUtf8(log).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        names << line.section(QLatin1Char('('), 0, 0).trimmed();
    return names;
}

// Counts exact name matches, so a function whose name only begins like the one asked for is not
// counted.
int CountCalls(const char *log, const QString &function)
{
    return CallNames(log).count(function);
}

// One sweep over a column: paper, the patches, paper.
void QueueStrip(int patches)
{
    // Four ink values per sample, with the second channel set. A strip of n patches queues n + 2
    // samples: for n = 2 that is 16 floats, with samples 0 and 3 all zero as paper and samples 1
    // and 2 at 0.3.
    std::vector<float> inks;
    for (int i = 0; i < patches + 2; ++i) {
        const bool paper = i == 0 || i == patches + 1;
        inks.insert(inks.end(), {0.0f, paper ? 0.0f : 0.3f, 0.0f, 0.0f});
    }
    PellSim_QueueSamples(inks.data(), patches + 2);
}

} // namespace

class TestDensityInstruments : public QObject
{
    Q_OBJECT

    std::unique_ptr<ModelFixture> f;
    // Borrowed from the fixture, which owns the model; the window is built on it, so cleanup must
    // release m_window before f.
    CModel *m_model = nullptr;
    std::unique_ptr<CVCAdjustDensity> m_window;

    Ui::AdjustDensity *Form() const { return Access::Form(m_window.get()); }
    // The controller whose waitTimeout steps the handheld's button poll by hand and whose
    // IsWaiting tells whether that poll is armed.
    CTanoSDKController *Tano() const { return CModelAccess::TanoController(*m_model); }

    void SetUsbConnection()
    {
        // Read-modify-write of the stored record, so fields other than kind, port and device name
        // keep their fixture values.
        Setting::ConnectSetting record = CModelAccess::ApplicationData(*m_model)->GetConnectionSetting();
        record.ConnectionKind = 0;
        record.Port = QStringLiteral("usb0");
        record.DeviceName = QStringLiteral("ORS00001");
        CModelAccess::ApplicationData(*m_model)->SetConnectionSetting(record);
    }

    // What a handheld run locks and unlocks, with the poll and the busy flag.
    struct RunControls {
        // Field order matters: Controls() and Idle() fill the struct by aggregate initialisation
        // in declaration order.
        bool listEnabled, fileEnabled, settingEnabled, disconnectEnabled;
        bool cancelShown, measurementShown, measurementEnabled, busy, polling;
        bool operator==(const RunControls &o) const
        {
            return listEnabled == o.listEnabled && fileEnabled == o.fileEnabled &&
                   settingEnabled == o.settingEnabled && disconnectEnabled == o.disconnectEnabled &&
                   cancelShown == o.cancelShown && measurementShown == o.measurementShown &&
                   measurementEnabled == o.measurementEnabled && busy == o.busy && polling == o.polling;
        }
    };
    // Printed by QVERIFY2 when a comparison of controls fails, with the fields in declaration
    // order.
    static QString Describe(const RunControls &c)
    {
        return QStringLiteral("list %1 file %2 setting %3 disconnect %4 cancel %5 measurement %6/%7 busy %8 poll %9")
            .arg(c.listEnabled).arg(c.fileEnabled).arg(c.settingEnabled).arg(c.disconnectEnabled)
            .arg(c.cancelShown).arg(c.measurementShown).arg(c.measurementEnabled).arg(c.busy).arg(c.polling);
    }
    // Uses isHidden rather than isVisible for the two buttons because these tests never show the
    // window, and isVisible stays false for children of a hidden top level.
    RunControls Controls() const
    {
        return {Form()->dockChartList->isEnabled(),
                Form()->menuFile->isEnabled(),
                Form()->menuSetting->isEnabled(),
                Form()->actionOrloDisconnect->isEnabled(),
                !Form()->pushHandyDensitometerChartLayoutCancel->isHidden(),
                !Form()->pushHandyDensitometerChartLayoutMeasurement->isHidden(),
                Form()->pushHandyDensitometerChartLayoutMeasurement->isEnabled(),
                Access::Busy(m_window.get()),
                Tano()->IsWaiting()};
    }
    // The window at rest in handheld mode, as opening leaves it.
    static RunControls Idle() { return {true, true, true, true, false, true, true, false, false}; }

    // A density chart for the handheld, stored in the model: page p (0-based) is the grid (by default one row and
    // two columns) with p more columns.
    int CreateHandheldChart(int templateRow = 0, int instrument = kHandheld, const SmallGrid &grid = {1, 1, 2},
                            int pages = 1)
    {
        // A chart defined in memory, handed to the model, then released whether or not creation
        // succeeded.
        ChartDefinitionDataSheets chart;
        InitChartDefinitionData(&chart);
        chart.Kind = ChartDefinitionData::KindDensity;
        chart.SheetCount = pages;
        chart.Recog = 1;
        chart.Diameter = 1;
        chart.Sheets = NewChartSheets(size_t(pages));
        for (int p = 0; p < pages; ++p) {
            // Page p gets p extra columns. With the default grid and pages = 2, page 0 has 1 × 2
            // patches and page 1 has 1 × 3, so ChartPatchCount is 5.
            chart.Sheets[p] = MakeSmallSheet(SmallGrid{grid.areas, grid.rows, grid.columns + p}, false);
            chart.ChartPatchCount += chart.Sheets[p].PatchCount;
        }
        const int result = m_model->CreateDensityChart(templateRow, instrument, &chart);
        ClearChartDefinitionData(&chart);
        // On success the new chart is taken from the end of the model's list; 0 means the model
        // refused it.
        return result == 0 ? m_model->GetDensityCharts()->last().ID : 0;
    }

    QTreeWidgetItem *ChartItem(int chartId) const
    {
        // Looks the chart up by ID only to get its name, then matches list items by the text in
        // column 0. If two charts share a name, the first such item is returned.
        QString name;
        for (const DensityBalanceData &chart : *m_model->GetDensityCharts()) {
            if (chart.ID == chartId)
                name = chart.ChartName;
        }
        QTreeWidget *tree = Form()->treeChartList;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            if (tree->topLevelItem(i)->text(0) == name)
                return tree->topLevelItem(i);
        }
        return nullptr;
    }

    // The handheld window with the chart made current through its list item.
    int ShowHandheldChart(int templateRow = 0, int instrument = kHandheld, const SmallGrid &grid = {1, 1, 2},
                          int pages = 1)
    {
        // The chart is stored before UseTemplate runs, so the window's setup for the template
        // already sees it.
        const int chartId = CreateHandheldChart(templateRow, instrument, grid, pages);
        if (chartId <= 0)
            return 0;
        Access::UseTemplate(m_window.get(), templateRow, instrument);
        QTreeWidgetItem *item = ChartItem(chartId);
        if (!item)
            return 0;
        Form()->treeChartList->setCurrentItem(item);
        // Cancel is hidden and Measurement enabled by hand to reach the Idle() state that the run
        // tests compare against.
        Form()->pushHandyDensitometerChartLayoutCancel->hide();
        Form()->pushHandyDensitometerChartLayoutMeasurement->setEnabled(true);
        return chartId;
    }

    // One column of one patch swept, then the button pressed: a released state first, as the poll wants.
    void PressOnce()
    {
        // Each waitTimeout is one step of the poll. The strip is queued before both steps, so the
        // press on the second step finds the sweep waiting.
        QueueStrip(1);
        PellSim_QueueButton(0, 0);
        Tano()->waitTimeout();
        PellSim_QueueButton(1, 0);
        Tano()->waitTimeout();
    }

    // Exists for the whole test object, because initTestCase exports its file path to the
    // simulated handheld once.
    QTemporaryDir m_triggerDir;
    QString TriggerPath() const { return m_triggerDir.filePath(QStringLiteral("HandheldTrigger.txt")); }

    // One line for the simulated handheld, as the user writes it in a manual run.
    bool WriteTrigger(const QByteArray &line) const
    {
        QFile file(TriggerPath());
        // Truncates and rewrites the file with a trailing newline; true only if every byte,
        // newline included, was written.
        return file.open(QIODevice::WriteOnly) && file.write(line + '\n') == line.size() + 1;
    }

private slots:
    void initTestCase()
    {
        // The message tables must exist before any window or model reports an error.
        BuildMessageTables();
        QVERIFY(m_triggerDir.isValid());
        // Set before any test connects, so every simulated handheld session reads its triggers
        // from this directory.
        qputenv("PELL_SIM_TRIGGER", QFile::encodeName(TriggerPath()));
    }

    void init()
    {
        f = std::make_unique<ModelFixture>();
        QVERIFY(f->Make());
        // The fixture's own window is dropped, so only the window made here reacts to the model.
        f->window.reset();
        m_model = f->model.get();
        m_window = std::make_unique<CVCAdjustDensity>(m_model);
        // Replaces the controller's sleep with a no-op, so stepping the poll never waits in real
        // time.
        Tano()->SetSleepFunction([](unsigned long) {});
    }

    void cleanup()
    {
        // The window goes first because it is built on the fixture's model.
        m_window.reset();
        f.reset();
    }

    void bindingsFollowTheMode_data()
    {
        // The instruments the window is set up for, in order. Only the last one decides which
        // device Connect and Disconnect must reach.
        QTest::addColumn<QList<int>>("openings");
        QTest::newRow("scanner") << QList<int>{kScanner};
        QTest::newRow("scanner twice") << QList<int>{kScanner, kScanner};
        QTest::newRow("handheld") << QList<int>{kHandheld};
        QTest::newRow("handheld twice") << QList<int>{kHandheld, kHandheld};
        QTest::newRow("handheld after scanner") << QList<int>{kScanner, kHandheld};
        // Handheld first, then scanner twice: repeated setups after a switch must still bind each
        // action once.
        QTest::newRow("scanner after handheld") << QList<int>{kHandheld, kScanner, kScanner};
    }

    void bindingsFollowTheMode()
    {
        QFETCH(QList<int>, openings);
        SetUsbConnection();
        for (int instrument : openings)
            Access::UseTemplate(m_window.get(), 0, instrument);
        // Logs are cleared and spies attached only after all setups, so only the click's effects
        // are counted.
        const bool scanner = openings.last() == kScanner;
        OrloSim_ClearCallLog();
        PellSim_ClearCallLog();
        QSignalSpy orloConnected(m_window.get(), &CVCAdjustDensity::setOrloConnected);
        QSignalSpy handyConnected(m_window.get(), &CVCAdjustDensity::setHandyConnected);

        Form()->actionOrloConnect->trigger();
        // One connect per click, however often the window was opened.
        QCOMPARE(orloConnected.count(), scanner ? 1 : 0);
        QCOMPARE(handyConnected.count(), scanner ? 0 : 1);
        QCOMPARE(CountCalls(OrloSim_CallLog(), QStringLiteral("Orlo_Connect")), scanner ? 1 : 0);
        QCOMPARE(CountCalls(PellSim_CallLog(), QStringLiteral("ZUEnumDevice")), scanner ? 0 : 1);
        QCOMPARE(m_model->IsOrloConnected() != 0, scanner);
        QCOMPARE(m_model->IsHandyConnected(), !scanner);
        // Connect and Disconnect swap visibility once the connection stands.
        QVERIFY(Form()->actionOrloConnect->isVisible() == false);
        QVERIFY(Form()->actionOrloDisconnect->isVisible());
        QCOMPARE(Access::OrloConnectLabel(m_window.get())->text().startsWith(QLatin1String("Orlo")), scanner);
        QCOMPARE(Access::HandyConnectLabel(m_window.get())->text(),
                 scanner ? QString() : QStringLiteral("Calen 1234567"));

        OrloSim_ClearCallLog();
        PellSim_ClearCallLog();
        Form()->actionOrloDisconnect->trigger();
        // The spies are cumulative: 2 is the connect's emission plus the disconnect's.
        QCOMPARE(orloConnected.count(), scanner ? 2 : 0);
        QCOMPARE(handyConnected.count(), scanner ? 0 : 2);
        QCOMPARE(CountCalls(OrloSim_CallLog(), QStringLiteral("Orlo_Disconnect")), scanner ? 1 : 0);
        QCOMPARE(CountCalls(PellSim_CallLog(), QStringLiteral("ZUCloseDevice")), scanner ? 0 : 1);
        QCOMPARE(m_model->IsOrloConnected(), 0);
        QVERIFY(!m_model->IsHandyConnected());
        QVERIFY(Form()->actionOrloConnect->isVisible());
        QVERIFY(!Form()->actionOrloDisconnect->isVisible());
        QVERIFY(Access::OrloConnectLabel(m_window.get())->text().isEmpty());
        QVERIFY(Access::HandyConnectLabel(m_window.get())->text().isEmpty());
    }

    // A failed connect opens the connection settings at status 13; each acceptance retries without a search.
    void failedConnectOpensTheSettings_data()
    {
        QTest::addColumn<int>("failedRetries");
        QTest::addColumn<bool>("acceptLast");
        QTest::addColumn<bool>("withCurrentItem");
        QTest::newRow("rejected") << 0 << false << false;
        QTest::newRow("accepted, connects") << 0 << true << true;
        QTest::newRow("retry fails, accepted again") << 1 << true << false;
        QTest::newRow("retry fails, then rejected") << 1 << false << true;
    }

    void failedConnectOpensTheSettings()
    {
        // failedRetries is the number of retries that fail again; acceptLast says whether the
        // final settings dialog is accepted; withCurrentItem decides which status the window
        // returns to.
        QFETCH(int, failedRetries);
        QFETCH(bool, acceptLast);
        QFETCH(bool, withCurrentItem);
        SetUsbConnection();
        Access::UseTemplate(m_window.get(), 0, kScanner);
        // Status without a chart, unless a list item is made current below, so the status restored
        // after the dialog depends only on that item.
        m_model->SetAppStatus(CModel::StatusDensityWithoutChart);
        if (withCurrentItem) {
            auto *item = new QTreeWidgetItem(Form()->treeChartList, QStringList(QStringLiteral("A4_1")));
            Form()->treeChartList->setCurrentItem(item);
        }
        QList<int> statusInside;
        ScriptedPresenter script;
        // The loop scripts failedRetries + 1 rounds of report and dialog. For the row with one
        // failed retry, the first dialog arms a new connect failure and is accepted, the retry
        // fails, and the second dialog decides.
        for (int i = 0; i <= failedRetries; ++i) {
            const bool last = i == failedRetries;
            // The model reports each failed connect through the window before the settings open.
            script.ExpectRecord(QStringLiteral("Failed to connect to Orlo."));
            script.ExpectDialog(QStringLiteral("CVCConnectSetting"), [&, last](QDialog *dialog) {
                // Recorded inside the dialog, where the window must be in the connection-settings
                // status.
                statusInside << m_model->GetOperationState();
                QCOMPARE(m_model->IsOrloConnected(), 0);
                if (!last)
                    OrloSim_FailNext("Orlo_Connect", 1);
                // done(1) accepts and triggers a retry. Only the final round may reject, and only
                // when acceptLast is false.
                dialog->done(last && !acceptLast ? 0 : 1);
            });
        }
        // The first connect and the device search both fail, which opens the first settings
        // dialog.
        OrloSim_FailNext("Orlo_Connect", 1);
        OrloSim_FailNext("Orlo_GetDeviceList", 1);
        m_window->actionOrloConnectTriggered(true);

        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        // One settings status per dialog shown; for failedRetries = 1 the expected list is two
        // equal entries.
        QCOMPARE(statusInside, QVector<int>(failedRetries + 1, int(CModel::StatusDensityConnectSettings)).toList());
        QCOMPARE(m_model->GetOperationState(),
                 int(withCurrentItem ? CModel::StatusDensityWithChart : CModel::StatusDensityWithoutChart));
        QCOMPARE(m_model->IsOrloConnected() != 0, acceptLast);
        QCOMPARE(Form()->actionOrloDisconnect->isVisible(), acceptLast);
        QCOMPARE(Form()->actionOrloConnect->isVisible(), !acceptLast);
        QCOMPARE(Access::OrloConnectLabel(m_window.get())->text().isEmpty(), !acceptLast);
        // The window's notice box must not be left open by the failure path.
        QVERIFY(!Access::NoticeBox(m_window.get()).isVisible());
    }

    void disconnectEndsTheJobsFirst()
    {
        SetUsbConnection();
        Access::UseTemplate(m_window.get(), 0, kScanner);
        Form()->actionOrloConnect->trigger();
        QVERIFY(m_model->IsOrloConnected() != 0);
        const int chartId = CreateDensityChart(m_model, SmallGrid{1, 2, 2});
        QVERIFY(chartId > 0);
        // Selecting the chart in the model first makes it the one RegisterDensityChartJob
        // registers at the scanner.
        QCOMPARE(m_model->SelectFileID(CModel::KindDensityChart, chartId, chartId), 0);
        QCOMPARE(m_model->RegisterDensityChartJob(), 0);
        // Cleared after the job is registered, so the log holds only what the disconnect caused.
        OrloSim_ClearCallLog();

        Form()->actionOrloDisconnect->trigger();
        const QStringList calls = CallNames(OrloSim_CallLog());
        QCOMPARE(calls.count(QStringLiteral("Orlo_Disconnect")), 1);
        QCOMPARE(m_model->IsOrloConnected(), 0);
        QVERIFY(Form()->actionOrloConnect->isVisible());
        // Every job deletion the disconnect caused came before the connection ended.
        const int disconnectAt = calls.indexOf(QStringLiteral("Orlo_Disconnect"));
        QVERIFY(calls.lastIndexOf(QStringLiteral("Orlo_DeleteJob")) < disconnectAt);
    }

    void handheldKinds_data()
    {
        // The simulator's model code is mapped to a kind and to a label text. Code 210 yields kind
        // 3 with an empty label.
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("Brisa") << 100 << 1 << QStringLiteral("Brisa 1234567");
        QTest::newRow("Calen") << 200 << 2 << QStringLiteral("Calen 1234567");
        QTest::newRow("Calen variant") << 210 << 3 << QString();
    }

    void handheldKinds()
    {
        QFETCH(int, modelCode);
        QFETCH(int, kind);
        QFETCH(QString, text);
        PellSim_SetModelCode(modelCode);
        Access::UseTemplate(m_window.get(), 0, kHandheld);
        Form()->actionOrloConnect->trigger();
        QCOMPARE(Access::HandyResult(m_window.get()), 0);
        QCOMPARE(Access::HandyKind(m_window.get()), kind);
        // The serial number comes from the simulated handheld and is the same for every model
        // code.
        QCOMPARE(Access::HandySerial(m_window.get()), 1234567);
        QCOMPARE(Access::HandyConnectLabel(m_window.get())->text(), text);
        QVERIFY(Form()->actionOrloDisconnect->isVisible());
        QVERIFY(!Form()->actionOrloConnect->isVisible());

        // A second connect finds the instrument open and keeps what it read.
        Form()->actionOrloConnect->trigger();
        QCOMPARE(Access::HandyKind(m_window.get()), kind);
        QCOMPARE(Access::HandyConnectLabel(m_window.get())->text(), text);
    }

    void handheldConnectFailure()
    {
        // With the handheld unplugged, the connect fails: the result is non-zero and kind, serial
        // and label all stay empty.
        PellSim_Unplug();
        Access::UseTemplate(m_window.get(), 0, kHandheld);
        Form()->actionOrloConnect->trigger();
        QVERIFY(Access::HandyResult(m_window.get()) != 0);
        QCOMPARE(Access::HandyKind(m_window.get()), 0);
        QCOMPARE(Access::HandySerial(m_window.get()), 0);
        QVERIFY(Access::HandyConnectLabel(m_window.get())->text().isEmpty());
        QVERIFY(Form()->actionOrloConnect->isVisible());
        QVERIFY(!Form()->actionOrloDisconnect->isVisible());
    }

    // Nothing of a run starts when the instrument cannot be reached, nothing is selected, or the store is full.
    void measurementRefused_data()
    {
        // Selects which of the three refusals the row sets up.
        QTest::addColumn<QString>("cause");
        // The model's report, shown by the window; empty: none.
        QTest::addColumn<QString>("report");
        QTest::newRow("unplugged") << QStringLiteral("unplugged") << QStringLiteral("Failed to connect to instrument.");
        QTest::newRow("no current item") << QStringLiteral("nothing selected") << QString();
        QTest::newRow("store full") << QStringLiteral("store full")
                                    << QStringLiteral("reached the maximum number.\nPlease create a new data group.");
    }

    void measurementRefused()
    {
        QFETCH(QString, cause);
        QFETCH(QString, report);
        Access::UseTemplate(m_window.get(), 0, kHandheld);
        Form()->pushHandyDensitometerChartLayoutCancel->hide();
        // Every cause except "nothing selected" stores a chart and selects it in the model.
        if (cause != QLatin1String("nothing selected")) {
            const int chartId = CreateHandheldChart();
            QVERIFY(chartId > 0);
            QCOMPARE(m_model->SelectFileID(CModel::KindDensityChart, chartId, chartId), 0);
        }
        if (cause == QLatin1String("unplugged"))
            PellSim_Unplug();
        if (cause == QLatin1String("store full")) {
            // The store is filled past the window's reach by appending one dummy recognition
            // measurement per allowed entry, with IDs from 50000 up, to the model's own list.
            auto *recognitions = const_cast<QList<ChartRecogData> *>(m_model->GetRecognitionMeasurements());
            for (int i = 0; i < CDocumentData::kMeasurementStoreLimit; ++i) {
                ChartRecogData filler;
                filler.ID = 50000 + i;
                recognitions->append(filler);
            }
        }
        m_model->SetAppStatus(CModel::StatusDensityWithoutChart);
        // As opening leaves it, Measurement enabled even without an item; with nothing selected the instrument is
        // connected already, so only the model's refusal is left to stop the run.
        m_window->setHandyConnect(false);
        if (cause == QLatin1String("nothing selected"))
            Form()->actionOrloConnect->trigger();
        Form()->pushHandyDensitometerChartLayoutMeasurement->setEnabled(true);
        // Snapshot of the controls before the click; a refused run must leave every field as it
        // was.
        const RunControls before = Controls();
        QSignalSpy reported(m_model, &CModel::ErrorMessageDensity);
        QSignalSpy shown(m_window.get(), &CVCAdjustDensity::handyChartLayoutSetDisplay);
        ScriptedPresenter script;
        if (!report.isEmpty())
            script.ExpectRecord(report);

        m_window->pushHandyDensitometerChartLayoutMeasurementClicked();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QVERIFY2(Controls() == before, qPrintable(Describe(Controls())));
        QCOMPARE(shown.count(), 0);
        if (cause == QLatin1String("store full")) {
            QCOMPARE(reported.count(), 1);
            // Error number reported by the model for a full store.
            QCOMPARE(reported.at(0).at(0).toInt(), 52);
            // The limit is checked before the instrument is touched.
            QVERIFY(!m_model->IsHandyConnected());
        }
    }

    void fullRunStoresTheMeasurement()
    {
        const int chartId = ShowHandheldChart();
        QVERIFY(chartId > 0);
        QSignalSpy created(m_model, &CModel::CreateDensityMeasureFinished);
        QSignalSpy display(m_window.get(), &CVCAdjustDensity::handyChartLayoutSetDisplay);

        // Starting the run locks the list, both menus and Disconnect, swaps Measurement for
        // Cancel, and sets both the busy flag and the poll.
        m_window->pushHandyDensitometerChartLayoutMeasurementClicked();
        RunControls running = Idle();
        running.listEnabled = running.fileEnabled = running.settingEnabled = running.disconnectEnabled = false;
        running.cancelShown = true;
        running.measurementShown = false;
        running.busy = running.polling = true;
        QVERIFY2(Controls() == running, qPrintable(Describe(Controls())));
        // The first argument of handyChartLayoutSetDisplay is 1 when a run begins and 0 when it
        // ends.
        QCOMPARE(display.count(), 1);
        QCOMPARE(display.at(0).at(0).toInt(), 1);
        // A busy window refuses to close.
        QVERIFY(!m_window->close());

        // The default grid has two patches, so the first press stores nothing and the run stays
        // busy.
        PressOnce();
        QCOMPARE(created.count(), 0);
        QVERIFY(Access::Busy(m_window.get()));
        PressOnce();

        QCOMPARE(created.count(), 1);
        QCOMPARE(m_model->GetDensityMeasurements()->size(), 1);
        QCOMPARE(m_model->GetDensityMeasurements()->last().ChartID, chartId);
        // One record per measured patch of the 1 × 2 page.
        QCOMPARE(m_model->GetDensityMeasurements()->last().RecordCount, 2);
        QVERIFY2(Controls() == Idle(), qPrintable(Describe(Controls())));
        QCOMPARE(display.count(), 2);
        // The run's end emits the display signal a second time, with 0.
        QCOMPARE(display.at(1).at(0).toInt(), 0);
        // Where the list shows the chart, the new measurement stands under it.
        if (QTreeWidgetItem *item = ChartItem(chartId))
            QCOMPARE(item->childCount(), 1);
    }

    // Brisa and Calen alike, driven by the trigger file as in a manual run or by the control header: a press the
    // run lets pass (a spot while a column is the target) must not stand in for the sweep that follows.
    void handheldInstrumentsMeasure_data()
    {
        // instrument is the chart's instrument, modelCode is what the simulator reports, text is
        // the expected connect label, and trigger chooses the trigger file over queued button
        // states.
        QTest::addColumn<int>("instrument");
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("trigger");
        QTest::newRow("Brisa, trigger file") << kBrisa << 100 << QStringLiteral("Brisa 1234567") << true;
        QTest::newRow("Brisa, control header") << kBrisa << 100 << QStringLiteral("Brisa 1234567") << false;
        QTest::newRow("Calen, trigger file") << kCalen << 200 << QStringLiteral("Calen 1234567") << true;
        QTest::newRow("Calen, control header") << kCalen << 200 << QStringLiteral("Calen 1234567") << false;
    }

    void handheldInstrumentsMeasure()
    {
        QFETCH(int, instrument);
        QFETCH(int, modelCode);
        QFETCH(QString, text);
        QFETCH(bool, trigger);
        PellSim_SetModelCode(modelCode);
        // Grid of one area, two rows and two columns, stored for the key-balance template.
        QVERIFY(ShowHandheldChart(kKeyBalanceTemplate, instrument, SmallGrid{1, 2, 2}) > 0);
        QSignalSpy coloured(m_model, &CModel::SetHandyPatchColorDisplay);
        // Arguments 2 to 4 of the colour signal are compared as area, row and column, the same
        // order GetIndices gives for the patch picked below.
        const auto measuredAt = [&coloured](int i) {
            const QList<QVariant> &args = coloured.at(i);
            return QList<int>{args.at(2).toInt(), args.at(3).toInt(), args.at(4).toInt()};
        };
        // Clicking Measurement connects the handheld and sets the label before the poll starts.
        m_window->pushHandyDensitometerChartLayoutMeasurementClicked();
        QCOMPARE(Access::HandyConnectLabel(m_window.get())->text(), text);
        QVERIFY(Tano()->IsWaiting());

        // The right column is the target: a spot press there measures nothing.
        Tano()->waitTimeout();
        if (trigger) {
            QVERIFY(WriteTrigger("spot 0 100 0 0"));
        } else {
            PellSim_QueueButton(0, 1);
            PellSim_QueueButton(0, 0);
        }
        // Two further poll steps give the spot press time to be seen; no patch may be coloured by
        // it.
        Tano()->waitTimeout();
        Tano()->waitTimeout();
        QCOMPARE(coloured.count(), 0);

        // The column swept: both its patches, top row first.
        if (trigger) {
            QVERIFY(WriteTrigger("strip 2"));
        } else {
            QueueStrip(2);
            PellSim_QueueButton(1, 0);
        }
        Tano()->waitTimeout();
        QCOMPARE(coloured.count(), 2);
        // Column 1 swept top to bottom: row 0, then row 1.
        QCOMPARE(measuredAt(0), (QList<int>{0, 0, 1}));
        QCOMPARE(measuredAt(1), (QList<int>{0, 1, 1}));

        // One patch of the other column pressed on its own.
        QGraphicsScene *scene = Form()->graphicsViewHandyChartLayout->scene();
        CVCHandyChartGraphicsPatch *single = nullptr;
        // Finds the graphics patch at area 0, row 1, column 0 among the scene's items. Items that
        // are not patches are skipped.
        for (QGraphicsItem *item : scene->items()) {
            auto *patch = dynamic_cast<CVCHandyChartGraphicsPatch *>(item);
            int a = -1, r = -1, c = -1;
            if (patch)
                patch->GetIndices(&a, &r, &c);
            if (patch && a == 0 && r == 1 && c == 0)
                single = patch;
        }
        QVERIFY(single);
        scene->clearSelection();
        // Selecting the patch makes it the target for a single spot measurement.
        single->setSelected(true);
        Tano()->waitTimeout();
        if (trigger) {
            QVERIFY(WriteTrigger("spot 100 0 0 0"));
        } else {
            const float cyan[4] = {1, 0, 0, 0};
            PellSim_QueueSamples(cyan, 1);
            PellSim_QueueButton(0, 1);
        }
        Tano()->waitTimeout();
        QCOMPARE(coloured.count(), 3);
        QCOMPARE(measuredAt(2), (QList<int>{0, 1, 0}));
        // The simulated handheld removes the trigger file once it has read it.
        QVERIFY(!QFile::exists(TriggerPath()));
        // Ends the run, so cleanup does not destroy a busy window with the poll still armed.
        m_window->pushHandyDensitometerChartLayoutCancelClicked();
    }

    // The run measures the page on the handheld tab, not the page the buffer went on with last.
    void runMeasuresThePageShown()
    {
        // Two pages: page 1 has two patches and page 2 has three.
        const int chartId = ShowHandheldChart(0, kHandheld, {1, 1, 2}, 2);
        QVERIFY(chartId > 0);
        QMenu *pages = Form()->pushHandyDensitometerChartLayoutPage->menu();
        QVERIFY(pages);
        // Picks the second page on the handheld tab before the run begins.
        pages->actions().at(1)->trigger();
        QSignalSpy created(m_model, &CModel::CreateDensityMeasureFinished);

        m_window->pushHandyDensitometerChartLayoutMeasurementClicked();
        QVERIFY(Access::Busy(m_window.get()));
        // Up to three presses, stopping once the measurement is stored. Three presses are needed
        // for the three patches of page 2.
        for (int k = 0; k < 3 && created.isEmpty(); ++k)
            PressOnce();

        QCOMPARE(created.count(), 1);
        const ChartDesigMeasureData &record = m_model->GetDensityMeasurements()->last();
        QCOMPARE(record.RecordCount, 3);
        MeasurementDataSheets stored;
        QCOMPARE(m_model->ReadDensityMeasure(record.ID, chartId, &stored), 0);
        QVERIFY(stored.Sheets && stored.SheetCount >= 1);
        // Page numbers are stored 1-based, so the second page reads back as 2.
        QCOMPARE(stored.Sheets[0].PageNumber, 2);
        QCOMPARE(stored.Sheets[0].RecordCount, 3);
        QCOMPARE(stored.Sheets[0].MeasuredCount, 3);
        ClearMeasureFileData(&stored);
    }

    void cancelMidRunRestoresTheWindow()
    {
        const int chartId = ShowHandheldChart();
        QVERIFY(chartId > 0);
        // Kept to show that cancelling does not move the list's current item.
        QTreeWidgetItem *currentBefore = Form()->treeChartList->currentItem();
        QSignalSpy created(m_model, &CModel::CreateDensityMeasureFinished);
        QSignalSpy coloured(m_model, &CModel::SetHandyPatchColorDisplay);
        m_window->pushHandyDensitometerChartLayoutMeasurementClicked();
        // One press colours one patch, but a run on two patches does not finish with it.
        PressOnce();
        QCOMPARE(coloured.count(), 1);

        m_window->pushHandyDensitometerChartLayoutCancelClicked();
        QVERIFY2(Controls() == Idle(), qPrintable(Describe(Controls())));
        QCOMPARE(created.count(), 0);
        QVERIFY(m_model->GetDensityMeasurements()->isEmpty());
        QCOMPARE(Form()->treeChartList->currentItem(), currentBefore);
        QVERIFY(m_model->GetSelectedDensityChart());
        QCOMPARE(m_model->GetSelectedDensityChart()->ID, chartId);
        // No longer busy, the window accepts closing.
        QVERIFY(m_window->close());
    }
};

QTEST_MAIN(TestDensityInstruments)
#include "test_density_instruments.moc"
