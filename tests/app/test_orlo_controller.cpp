// The chart-scanner controller against the simulated scanner, events delivered by hand on the test's thread.

#include "orlostubmodel.h"

#include "app/unithelpers.h"

#include <QtTest>

#include <memory>

namespace {

// Splits the simulator call log at newlines, dropping empty pieces.
QStringList LogLines()
{
    return QString::fromLatin1(OrloSim_CallLog()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// True when any logged call starts with the prefix, so a name with only its leading arguments,
// such as "Orlo_GetData(6,", matches.
bool Logged(const QString &prefix)
{
    for (const QString &line : LogLines())
        if (line.startsWith(prefix))
            return true;
    return false;
}

// Builds a zeroed layout record with one row, column and patch count triple per area and the given
// total.
OrloLayoutRecord LayoutOf(const QVector<QVector<int>> &areas, int total)
{
    OrloLayoutRecord layout;
    std::memset(&layout, 0, sizeof layout);
    layout.width = 20000;
    layout.height = 15000;
    // areaCount is the full list size even past ORLO_MAX_AREAS, while the loop fills no more than
    // ORLO_MAX_AREAS entries.
    layout.areaCount = areas.size();
    layout.patchCount = total;
    for (int a = 0; a < areas.size() && a < ORLO_MAX_AREAS; ++a) {
        layout.areaCounts[a][0] = areas[a][0];
        layout.areaCounts[a][1] = areas[a][1];
        layout.areaCounts[a][2] = areas[a][2];
        // The second geometry value steps by 3000 per area, 4000 for area 0 and 7000 for area 1;
        // the others stay fixed.
        const int32_t g[6] = {3000, 4000 + 3000 * a, 1000, 1000, 1200, 1200};
        std::copy(g, g + 6, layout.areaGeometry[a]);
    }
    return layout;
}

using Report = QPair<int, int>;

} // namespace

// Events are delivered by hand, so each slot decides exactly how far a run goes before it looks at
// the stub model's calls, statuses, reports and the simulator log.
class TestOrloController : public QObject
{
    Q_OBJECT

    std::unique_ptr<OrloStubModel> model;
    std::unique_ptr<COrloSDKController> controller;

    // The chart definition lives in the stub model's buffer and is filled by MakeRunChart in init.
    ChartDefinitionDataSheets *Chart() { return model->buffer.GetChartDefinition(); }

    // Events pending after Connect are delivered before job 7 is registered; with registerJob
    // false no job exists, so the capture names none.
    void ConnectAndRegister(bool registerJob = true)
    {
        Setting::ConnectSetting settings;
        settings.Port = QStringLiteral("usb0");
        QCOMPARE(controller->Connect(&settings), 0);
        OrloSim_DeliverPending();
        if (registerJob)
            QCOMPARE(controller->RegisterJob(7, *Chart()), 0);
    }
    // Inserts the run sheet and delivers events up to and including `lastCode`.
    void RunTo(int lastCode)
    {
        InsertRunSheet(*Chart());
        while (OrloSim_DeliverOne() && controller->GetLastEvent() != lastCode) {
        }
        QCOMPARE(controller->GetLastEvent(), lastCode);
    }
    // Clears the stub's calls, statuses, reports and shown lists and the simulator log, but keeps
    // model->stored and the chart.
    void ClearRecords()
    {
        model->calls.clear();
        model->statuses.clear();
        model->reports.clear();
        model->shown.clear();
        OrloSim_ClearCallLog();
    }

private slots:
    void init();
    void cleanup();
    void scriptedRun();
    void errorEvents_data();
    void errorEvents();
    void connection_data();
    void connection();
    void connectTwiceAndElsewhere();
    void captureStartRefused();
    void jobFoundWhateverTheNameCase_data();
    void jobFoundWhateverTheNameCase();
    void jobRunKeepsDensityQrRecord_data();
    void jobRunKeepsDensityQrRecord();
    void captureResultBarcodes_data();
    void captureResultBarcodes();
    void selectBySize();
    void recognitionRefusedLayouts_data();
    void recognitionRefusedLayouts();
    void recognitionNegativeOrigins();
    void recognitionTurnedChart();
    void recognitionMismatch_data();
    void recognitionMismatch();
    void unmatchedColours_data();
    void unmatchedColours();
    void recognitionRefusedByLibrary();
    void recognitionRestarted();
    void lowReliabilityConfirm();
    void patchDataBounds();
    void patchDataFailure();
    void latePatchAfterStop();
    void sheetEndChecks();
    void sheetEndDensityWindow_data();
    void sheetEndDensityWindow();
    void sheetEndSaves_data();
    void sheetEndSaves();
    void networkSetting_data();
    void networkSetting();
    void parkedMessageReleased();
};

void TestOrloController::init()
{
    OrloSim_Reset();
    // Manual delivery: events arrive only when a slot calls OrloSim_DeliverOne or
    // OrloSim_DeliverPending.
    OrloSim_SetDelivery(OrloSim_Manual);
    model = std::make_unique<OrloStubModel>();
    controller = std::make_unique<COrloSDKController>(model.get());
    // Gives the stub model the controller, so calls made on the model can reach it.
    model->controller = controller.get();
    MakeRunChart(Chart());
}

void TestOrloController::cleanup()
{
    // The controller goes before the model it was built over.
    controller.reset();
    model.reset();
    OrloSim_Reset();
}

void TestOrloController::scriptedRun()
{
    ConnectAndRegister();
    InsertRunSheet(*Chart());
    ClearRecords();
    QList<int> events;
    while (OrloSim_DeliverOne())
        events << controller->GetLastEvent();
    // The event codes seen over a whole run, in order; two 11s arrive for the six patches.
    QCOMPARE(events, QList<int>({3, 5, 7, 11, 11, 9, 10, 1}));

    QStringList expected = {"Orlo_StartCapture()",
                            "Orlo_GetCaptureResult(size)",
                            "Orlo_GetCaptureResult(image)",
                            "Orlo_GetCaptureResult(text)",
                            "Orlo_StartPatchRecognition(7,1,layout,1,colours)",
                            "Orlo_GetPatchRecognitionResult2(0)",
                            "Orlo_GetMeasurePoint(6)",
                            "Orlo_StartMeasurement2(1,1)"};
    // The three option calls are logged before patch 0 and patch 4 only.
    const QStringList options = {"Orlo_SetOption(0,3)", "Orlo_SetOption(1,2)", "Orlo_SetOption(2,0)"};
    for (int i = 0; i < 6; ++i) {
        if (i == 0 || i == 4)
            expected << options;
        // Each patch i is fetched twice, once with 152 values and once with 3; patch 4 gives
        // Orlo_SetOption(3,12), Orlo_GetData(4,152), Orlo_SetOption(3,2), Orlo_GetData(4,3).
        expected << "Orlo_SetOption(3,12)" << QStringLiteral("Orlo_GetData(%1,152)").arg(i) << "Orlo_SetOption(3,2)"
                 << QStringLiteral("Orlo_GetData(%1,3)").arg(i);
    }
    expected << "Orlo_ExitMeasurement(0,0)"
             << "Orlo_ExitMeasurement(0,0)";
    QCOMPARE(LogLines(), expected);

    QVERIFY(model->calls.contains("SelectChartFromJobNumber(7)"));
    QCOMPARE(controller->GetRegisteredChart(), 1);
    QCOMPARE(model->stored.size(), 6);
    for (int k = 0; k < 6; ++k) {
        const StoredPatch &p = model->stored[k];
        // Patch k sits at row k / 3, column k % 3 of area 0, so patch 4 is row 1, column 1.
        QCOMPARE(QVector<int>({p.index, p.area, p.row, p.column}), QVector<int>({k, 0, k / 3, k % 3}));
        QVERIFY(p.blockSet);
        QVERIFY(p.displayed);
    }
    QList<int> statuses;
    // Consecutive repeats are collapsed, so {3, 3, 5} becomes {3, 5}.
    for (int s : model->statuses)
        if (statuses.isEmpty() || statuses.last() != s)
            statuses << s;
    QCOMPARE(statuses, QList<int>({3, 5, 6, 7, 2}));
    QCOMPARE(model->calls.count("FinishDesignationSheet(0)"), 1);
    // No failure: only the releases of a parked message, at capture start and at the run's end; nothing shown.
    QCOMPARE(model->reports, QList<Report>({{0, 0}, {0, 0}}));
    QCOMPARE(model->shown, QList<int>());
    QVERIFY(controller->IsMeasurementStopped());
}

void TestOrloController::errorEvents_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("deviceState");
    // after is the last event delivered before the error code; sheets 2 gives the chart a second
    // page.
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("sheets");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("message");
    QTest::addColumn<int>("status");
    // Codes 101 to 103 report nothing and differ only in the final status.
    QTest::newRow("101") << 101 << 0 << 7 << 1 << 0 << 0 << 10;
    QTest::newRow("102") << 102 << 0 << 7 << 1 << 0 << 0 << 11;
    QTest::newRow("103") << 103 << 0 << 7 << 1 << 0 << 0 << 1;
    QTest::newRow("201") << 201 << 0 << 7 << 1 << 20031 << 23 << 2;
    QTest::newRow("202") << 202 << 0 << 7 << 1 << 20032 << 24 << 2;
    QTest::newRow("203") << 203 << 0 << 7 << 1 << 20033 << 25 << 2;
    QTest::newRow("204") << 204 << 0 << 7 << 1 << 20065 << 34 << 2;
    QTest::newRow("205") << 205 << 0 << 5 << 1 << 20066 << 35 << 2;
    QTest::newRow("206") << 206 << 0 << 7 << 1 << 20029 << 54 << 2;
    QTest::newRow("301") << 301 << 0 << 7 << 1 << 20028 << 20 << 2;
    QTest::newRow("12") << 12 << 0 << 7 << 1 << 20053 << 61 << 2;
    QTest::newRow("302") << 302 << 0 << 5 << 1 << 20053 << 61 << 2;
    QTest::newRow("202 after 5, run held") << 202 << 1 << 5 << 1 << 20032 << 24 << 2;
    // Held after event 7 on a two-page chart, the run ends in status 9 rather than 2.
    QTest::newRow("202 after 7, run held") << 202 << 1 << 7 << 2 << 20032 << 24 << 9;
}

void TestOrloController::errorEvents()
{
    QFETCH(int, code);
    QFETCH(int, deviceState);
    QFETCH(int, after);
    QFETCH(int, sheets);
    QFETCH(int, result);
    QFETCH(int, message);
    QFETCH(int, status);
    // Both pages are copies of the single run sheet, and the selected chart count matches.
    if (sheets == 2) {
        ChartDefinitionDataSheets *chart = Chart();
        std::unique_ptr<ChartDefinitionData::Sheet[]> pages = NewChartSheets(2);
        CopySheetData(&pages[0], chart->Sheets[0]);
        CopySheetData(&pages[1], chart->Sheets[0]);
        chart->Sheets = std::move(pages);
        chart->SheetCount = 2;
        model->selected.SheetCount = 2;
    }
    ConnectAndRegister();
    RunTo(after);
    // Only the device state is forced; the other three values are passed as -1.
    OrloSim_ForceStatus(deviceState, -1, -1, -1);
    ClearRecords();
    // Calls the static event entry directly with the error code, as if the library had sent it.
    COrloSDKController::DeviceEventFunction(code, 0, nullptr, 0);

    QVERIFY(LogLines().contains("Orlo_ExitMeasurement(0,0)"));
    QVERIFY(controller->IsMeasurementStopped());
    QCOMPARE(model->statuses.last(), status);
    // Drops the {0, 0} entries, which release a parked message rather than report a failure.
    QList<Report> nonZero;
    for (const Report &r : model->reports)
        if (r.first != 0)
            nonZero << r;
    if (message == 0) {
        QVERIFY(nonZero.isEmpty());
    } else {
        QCOMPARE(nonZero, QList<Report>({{result, message}}));
        QCOMPARE(model->shown, QList<int>({message})); // shown at once, never parked
    }
    // Codes 101 and 102 end without the error path; every other row takes it.
    const bool errorEnding = code != 101 && code != 102;
    if (deviceState == 0) {
        // With an idle device, the back colour is emitted and the buffer reset only on an error
        // ending, and the sheet is not finished.
        QCOMPARE(model->Called("EmitDesignationMeasureItemBackColor"), errorEnding);
        QCOMPARE(model->Called("ResetMeasurementBuffer"), errorEnding);
        QVERIFY(!model->Called("FinishDesignationSheet"));
    } else {
        QVERIFY(!model->Called("ResetMeasurementBuffer"));
        QVERIFY(model->Called("FinishDesignationSheet(0)"));
        // A held run finishes the sheet; its image is set only when the error came after event 5,
        // and the page keeps its image bytes.
        QCOMPARE(model->Called("SetSheetImage(image,1)"), after == 5);
        QVERIFY(!model->Called("SetSheetImage(null"));
        const MeasurementData &page = model->buffer.GetMeasurement()->Sheets[0];
        QVERIFY(page.ImageBytes != nullptr);
        if (after == 7)
            QCOMPARE(page.RecordCount, 6); // the laid-out page is kept as it was
    }
}

void TestOrloController::connection_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("addressKind");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("logged");
    // USB takes the port and ignores the address.
    QTest::newRow("usb takes the port") << 0 << 0 << "ignored" << "Orlo_Connect(1,usb0)";
    QTest::newRow("network address") << 1 << 1 << "10.0.0.5" << "Orlo_Connect(0,10.0.0.5)";
    // Address kind 0 connects by the network name instead of the address.
    QTest::newRow("network name") << 1 << 0 << "10.0.0.5" << "Orlo_Connect(0,ORLONET)";
    // A 40-character address reaches the library cut to its first 32 characters.
    QTest::newRow("cut to 32 bytes") << 1 << 1 << QString(40, QLatin1Char('a'))
                                     << QStringLiteral("Orlo_Connect(0,%1)").arg(QString(32, QLatin1Char('a')));
}

void TestOrloController::connection()
{
    QFETCH(int, kind);
    QFETCH(int, addressKind);
    QFETCH(QString, address);
    Setting::ConnectSetting settings;
    settings.ConnectionKind = kind;
    settings.Port = QStringLiteral("usb0");
    settings.AddressKind = addressKind;
    settings.Address = address;
    settings.NetworkName = QStringLiteral("ORLONET");
    settings.DeviceName = QStringLiteral("ORS00001");
    QFETCH(QString, logged);
    // The return value is left unchecked; only the logged call is compared.
    controller->Connect(&settings);
    QVERIFY2(LogLines().contains(logged), qPrintable(LogLines().join('\n')));
}

void TestOrloController::connectTwiceAndElsewhere()
{
    QCOMPARE(controller->Connect(nullptr), int(COrloSDKController::kNoSettings));
    Setting::ConnectSetting settings;
    settings.Port = QStringLiteral("usb0");
    // A failing Orlo_Connect returns kConnectFailed, unregisters the event handler and leaves the
    // controller stopped and unconnected.
    OrloSim_FailNext("Orlo_Connect", 1002);
    QCOMPARE(controller->Connect(&settings), int(COrloSDKController::kConnectFailed));
    QVERIFY(LogLines().contains("Orlo_RegisterDeviceEventHandler(null)"));
    QVERIFY(!controller->IsConnected());
    QVERIFY(controller->IsMeasurementStopped());

    OrloSim_ClearCallLog();
    // A failure with 1901 still counts as connected, and GetStatus then reports otherComputer as
    // 1.
    OrloSim_FailNext("Orlo_Connect", 1901);
    QCOMPARE(controller->Connect(&settings), 0);
    QCOMPARE(controller->Connect(&settings), 0);
    // The second Connect returns 0 without calling Orlo_Connect again.
    QCOMPARE(LogLines().filter("Orlo_Connect(").size(), 1);
    OrloStatus status;
    QCOMPARE(controller->GetStatus(&status), 0);
    QCOMPARE(status.otherComputer, 1);
    QCOMPARE(controller->GetSystemInfo(), QString("ORS00001"));
    QCOMPARE(controller->GetChartImage(nullptr, 0), 0); // nothing to fill is no failure
    QCOMPARE(controller->DeleteJob(99), int(COrloSDKController::kDeleteJobFailed));
    QCOMPARE(controller->Disconnect(), 0);
    // After Disconnect, job registration and status queries return their not-connected codes and
    // the last status sent to the model is 0.
    QCOMPARE(controller->RegisterJob(7, *Chart()), int(COrloSDKController::kRegisterJobNotConnected));
    QCOMPARE(controller->GetStatus(&status), int(COrloSDKController::kStatusNotConnected));
    QCOMPARE(model->statuses.last(), 0);
}

void TestOrloController::captureStartRefused()
{
    ConnectAndRegister();
    // With operation state 3 the first event reports (20067, 24) and no capture is started.
    model->operationState = 3;
    ClearRecords();
    InsertRunSheet(*Chart());
    OrloSim_DeliverOne();
    QCOMPARE(model->reports.last(), Report(20067, 24));
    QVERIFY(!Logged("Orlo_StartCapture"));
    // Drains the rest of the first sheet's events before the second case.
    OrloSim_DeliverPending();

    model->operationState = 0;
    model->limitReached = true;
    ClearRecords();
    InsertRunSheet(*Chart());
    OrloSim_DeliverOne();
    // Once the limit is reached the report is (20068, 52), and the code is not also reported with
    // message 24.
    QCOMPARE(model->reports.last(), Report(20068, 52));
    QVERIFY(!model->reports.contains(Report(20068, 24)));
    QVERIFY(!Logged("Orlo_StartCapture"));
}

// The sheet's QR code carries the chart name upper-cased: the job registered for the chart must still be the
// one the instrument names at the capture, so the run takes the registered-chart route.
void TestOrloController::jobFoundWhateverTheNameCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("upper case") << "RUNCHART";
    QTest::newRow("mixed case") << "RunChart";
    QTest::newRow("lower case") << "runchart";
    // A name over 16 bytes must still match the registered job.
    QTest::newRow("lower case, longer than 16 bytes") << "runchart-for-press-2";
}

void TestOrloController::jobFoundWhateverTheNameCase()
{
    QFETCH(QString, name);
    Chart()->ChartName = name;
    model->barcodeAccepted = false; // the QR route would stop the run
    ConnectAndRegister();
    RunTo(7);
    QVERIFY(model->calls.contains("SelectChartFromJobNumber(7)"));
    QVERIFY(!model->Called("HandleScannedBarcode"));
    // Recognition starts with job 7 and the layout, and the run is not stopped.
    QVERIFY(Logged("Orlo_StartPatchRecognition(7,1,layout"));
    QVERIFY(!Logged("Orlo_StopMeasurement"));
}

// A sheet taken as a registered job hands its QR record over (for density it names the print ID and the printer,
// for a designation chart the page); neither goes the QR route.
void TestOrloController::jobRunKeepsDensityQrRecord_data()
{
    QTest::addColumn<int>("state");
    QTest::newRow("density with chart") << 7;
    QTest::newRow("density without chart") << 8;
    QTest::newRow("designation") << 0;
}

void TestOrloController::jobRunKeepsDensityQrRecord()
{
    QFETCH(int, state);
    model->operationState = state;
    ConnectAndRegister();
    InsertRunSheet(*Chart());
    OrloSim_ClearCallLog();
    OrloSim_DeliverOne(); // 3
    OrloSim_DeliverOne(); // 5
    QVERIFY(model->calls.contains("SelectChartFromJobNumber(7)"));
    // The sheet is placed under the chart's name, and no QR or size-based chart selection is made,
    // in all three states.
    QVERIFY(model->Called("PlaceJobSheet(" + Chart()->ChartName + ")"));
    QVERIFY(Logged("Orlo_GetCaptureResult(text)"));
    QVERIFY(!model->Called("HandleScannedBarcode"));
    QVERIFY(!model->Called("SelectDensityChartForScannedChart"));
    QVERIFY2(Logged("Orlo_StartPatchRecognition(7,"), qPrintable(LogLines().join('\n')));
}

void TestOrloController::captureResultBarcodes_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("read");
    // source goes to the stub's selectionSource; read goes to barcodesRead.
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("expected"); // log line that must follow, or "stop"
    QTest::newRow("refused QR stops") << "Orlo" << false << true << 1 << "stop";
    QTest::newRow("QR of the run") << "Orlo" << true << true << 0 << "Orlo_StartPatchRecognition(7,1,layout";
    // Without a code, the grid is looked for first, with no layout: it decides which chart the sheet is.
    QTest::newRow("no QR code, designation tree") << "" << true << true << 1
                                                  << "Orlo_StartPatchRecognition(0,1,null,0,null)";
    QTest::newRow("no QR code, recognition tree") << "" << true << true << 0
                                                  << "Orlo_StartPatchRecognition(0,1,null,0,null)";
    QTest::newRow("QR not taken, recognition tree") << "Orlo" << true << false << 0
                                                    << "Orlo_StartPatchRecognition(0,1,null,0,null)";
}

void TestOrloController::captureResultBarcodes()
{
    QFETCH(QString, model);
    QFETCH(bool, accepted);
    QFETCH(bool, read);
    QFETCH(int, source);
    QFETCH(QString, expected);
    this->model->barcodeAccepted = accepted;
    this->model->barcodesRead = read;
    this->model->selectionSource = source;
    ConnectAndRegister(false); // no job: the capture names none
    // An empty model column inserts the sheet with no code; otherwise with "Orlo".
    InsertRunSheet(*Chart(), model.isEmpty() ? nullptr : "Orlo");
    OrloSim_ClearCallLog();
    OrloSim_DeliverOne(); // 3
    OrloSim_DeliverOne(); // 5
    QVERIFY(Logged("Orlo_GetCaptureResult(text)"));
    // HandleScannedBarcode runs only when the sheet carries the "Orlo" code.
    QCOMPARE(this->model->Called("HandleScannedBarcode"), model == "Orlo");
    if (expected == "stop") {
        QVERIFY(Logged("Orlo_StopMeasurement(1)"));
        QVERIFY(!Logged("Orlo_StartPatchRecognition"));
    } else {
        QVERIFY2(Logged(expected), qPrintable(LogLines().join('\n')));
    }
}

void TestOrloController::selectBySize()
{
    ConnectAndRegister(false);
    controller->SetSelectBySize(true);
    // A single device code choice, used up by the first pick below.
    controller->SetDeviceCodeChoice(1);
    RunTo(5);
    int32_t w = 0, h = 0, b = 0;
    // Reads the captured size from the simulator to build the call the controller must have made.
    QCOMPARE(Orlo_GetCaptureResult(&w, &h, &b, nullptr, nullptr), 0);
    // The expected size pick converts the captured width and height with PixelsToUnitFixed in
    // millimetres at 300.
    const QString pick = QStringLiteral("SelectDensityChartForScannedChart(%1,%2,B34)")
                             .arg(PixelsToUnitFixed(kUnitMm, w, 300))
                             .arg(PixelsToUnitFixed(kUnitMm, h, 300));
    QVERIFY2(model->calls.contains(pick), qPrintable(model->calls.join('\n')));
    QVERIFY(Logged("Orlo_StartPatchRecognition(7,1,layout"));
    OrloSim_DeliverPending();

    // The choice was used up: the next pick by size has none and stops.
    controller->SetSelectBySize(true);
    model->calls.clear();
    OrloSim_ClearCallLog();
    RunTo(5);
    // With the choice used up, no size pick is made and the run stops with
    // Orlo_StopMeasurement(1).
    QVERIFY(!model->Called("SelectDensityChartForScannedChart"));
    QVERIFY(Logged("Orlo_StopMeasurement(1)"));
    QVERIFY(!Logged("Orlo_StartPatchRecognition"));
    OrloSim_DeliverPending();

    // A sheet the scanner could not read: the size pick with nothing, then stop.
    OrloSim_SetCaptureFail(1);
    model->calls.clear();
    OrloSim_ClearCallLog();
    RunTo(5);
    // A failed capture still makes the size pick, with 0, 0 and an empty code, and then stops.
    QVERIFY(model->calls.contains("SelectDensityChartForScannedChart(0,0,)"));
    QVERIFY(Logged("Orlo_StopMeasurement(1)"));
    QVERIFY(!Logged("Orlo_StartPatchRecognition"));
}

void TestOrloController::recognitionRefusedLayouts_data()
{
    QTest::addColumn<QVector<QVector<int>>>("areas");
    QTest::addColumn<int>("total");
    // Each row must be refused: the 2 by 3 area holds 6 patches but the total says 7.
    QTest::newRow("sum short") << QVector<QVector<int>>{{2, 3, 6}} << 7;
    QTest::newRow("51 areas") << QVector<QVector<int>>(51, QVector<int>{1, 1, 1}) << 51;
    QTest::newRow("300 rows") << QVector<QVector<int>>{{300, 1, 300}} << 300;
    // A 2 by 3 grid has room for 6 patches, not 7.
    QTest::newRow("more patches than the grid") << QVector<QVector<int>>{{2, 3, 7}} << 7;
    QTest::newRow("negative rows") << QVector<QVector<int>>{{-2, -3, 6}} << 6;
}

void TestOrloController::recognitionRefusedLayouts()
{
    QFETCH(QVector<QVector<int>>, areas);
    QFETCH(int, total);
    // Counts are filled here rather than through LayoutOf, so every area's geometry stays zero.
    OrloLayoutRecord layout = LayoutOf({}, total);
    layout.areaCount = areas.size();
    for (int a = 0; a < areas.size() && a < ORLO_MAX_AREAS; ++a)
        std::copy(areas[a].begin(), areas[a].end(), layout.areaCounts[a]);
    ConnectAndRegister();
    OrloSim_SetNextRecognition(0, &layout, nullptr, 0);
    RunTo(7);
    // Every refused layout reports (20079, 26) and asks for no measure points or measurement.
    QCOMPARE(model->reports.last(), Report(20079, 26));
    QVERIFY(!Logged("Orlo_GetMeasurePoint"));
    QVERIFY(!Logged("Orlo_StartMeasurement2"));
}

void TestOrloController::recognitionNegativeOrigins()
{
    model->selectionSource = 0;
    model->barcodesRead = false;
    ConnectAndRegister(false);
    OrloLayoutRecord layout = LayoutOf({{2, 3, 6}}, 6);
    // Negative origins of -300 and -1 end up as placement 0, 0, while the gap value 1200 is kept.
    layout.areaGeometry[0][0] = -300;
    layout.areaGeometry[0][1] = -1;
    OrloSim_SetNextRecognition(0, &layout, nullptr, 0);
    RunTo(7);
    QVERIFY(model->calls.contains("SetRecognitionResult(layout,6)"));
    const ChartDefinitionData::Sheet &sheet = Chart()->Sheets[0];
    QCOMPARE(sheet.Placements[0].LeftTopX, 0);
    QCOMPARE(sheet.Placements[0].LeftTopY, 0);
    QCOMPARE(sheet.Placements[0].PatchWidthGap, 1200);
    QVERIFY(Logged("Orlo_StartMeasurement2(1,1)")); // the aperture of the settings
}

void TestOrloController::recognitionTurnedChart()
{
    ConnectAndRegister();
    OrloSim_SetPatchesPerEvent(6);
    // The scanner reports 3 rows by 2 columns for the registered 2 by 3 grid, so the controller
    // marks rows and columns swapped.
    const OrloLayoutRecord layout = LayoutOf({{3, 2, 6}}, 6);
    OrloSim_SetNextRecognition(0, &layout, nullptr, 0);
    InsertRunSheet(*Chart());
    OrloSim_DeliverPending();
    QVERIFY(model->calls.contains("SetChartRowsColumnsSwapped(1)"));
    QCOMPARE(model->stored.size(), 6);
    // Point (row r, column c) measured the registered grid position (row c, column r).
    for (const StoredPatch &p : model->stored) {
        // Every stored patch lies within the registered 2 by 3 grid.
        QVERIFY(p.row < 2 && p.column < 3);
        QVERIFY(p.blockSet);
    }
    QCOMPARE(model->calls.count("FinishDesignationSheet(0)"), 1);
}

void TestOrloController::recognitionMismatch_data()
{
    QTest::addColumn<QVector<QVector<int>>>("areas");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("deviceState");
    QTest::addColumn<int>("outcome");
    // The outcome number is the argument expected on EmitMatchingMessage: 2 for a row mismatch, 3
    // for the area count, 4 for the patch count.
    QTest::newRow("rows differ") << QVector<QVector<int>>{{1, 6, 6}} << 6 << 0 << 2;
    QTest::newRow("area count") << QVector<QVector<int>>{{1, 3, 3}, {1, 3, 3}} << 6 << 0 << 3;
    QTest::newRow("patch count") << QVector<QVector<int>>{{2, 3, 5}} << 5 << 0 << 4;
    QTest::newRow("rows differ, run held") << QVector<QVector<int>>{{1, 6, 6}} << 6 << 1 << 2;
}

void TestOrloController::recognitionMismatch()
{
    QFETCH(QVector<QVector<int>>, areas);
    QFETCH(int, total);
    QFETCH(int, deviceState);
    QFETCH(int, outcome);
    ConnectAndRegister();
    const OrloLayoutRecord layout = LayoutOf(areas, total);
    OrloSim_SetNextRecognition(0, &layout, nullptr, 0);
    // Stopping after event 5 leaves the recognition result event 7 as the next delivery.
    RunTo(5);
    OrloSim_ForceStatus(deviceState, -1, -1, -1);
    ClearRecords();
    OrloSim_DeliverOne(); // 7
    QVERIFY(!Logged("Orlo_StartMeasurement2"));
    // With the device idle the mismatch is shown and status 6 set; held, the sheet is passed over
    // instead.
    if (deviceState == 0) {
        QCOMPARE(model->statuses.last(), 6);
        QVERIFY(model->calls.contains(QStringLiteral("EmitMatchingMessage(%1)").arg(outcome)));
    } else {
        // Passed over: nothing of the sheet is stored.
        QVERIFY(!model->Called("FinishDesignationSheet"));
        QVERIFY(model->Called("PassOverSheet"));
        QVERIFY(Logged("Orlo_StopMeasurement(1)"));
        QVERIFY(model->Called("ClearPendingMeasurement"));
    }
}

void TestOrloController::unmatchedColours_data()
{
    QTest::addColumn<bool>("warningOff");
    QTest::newRow("warn") << false;
    QTest::newRow("warning switched off") << true;
}

void TestOrloController::unmatchedColours()
{
    QFETCH(bool, warningOff);
    model->environment.ColorWarning = warningOff;
    ConnectAndRegister();
    // Recognition result 16384 with no layout; the controller still records a null layout with 6
    // patches.
    OrloSim_SetNextRecognition(16384, nullptr, nullptr, 0);
    OrloSim_ForceStatus(0, -1, -1, -1);
    RunTo(7);
    QVERIFY(model->Called("SetRecognitionResult(null,6)"));
    // With the warning on, the unmatched colour signal is emitted and measurement waits; switched
    // off, measurement starts.
    QCOMPARE(model->Called("EmitPatchColorUnmatch"), !warningOff);
    QCOMPARE(Logged("Orlo_StartMeasurement2(1,1)"), warningOff);
}

void TestOrloController::recognitionRefusedByLibrary()
{
    ConnectAndRegister();
    // Orlo_StartPatchRecognition fails with 1001 once, so the failure shows after event 5 as
    // (20073, 23).
    OrloSim_FailNext("Orlo_StartPatchRecognition", 1001);
    RunTo(5);
    QCOMPARE(model->reports.last(), Report(20073, 23));
}

void TestOrloController::recognitionRestarted()
{
    // A failed recognition is tried once more; the second result decides.
    ConnectAndRegister();
    // The next recognition result is code 5, used once.
    OrloSim_SetNextRecognition(5, nullptr, nullptr, 0);
    RunTo(5);
    ClearRecords();
    OrloSim_DeliverOne(); // 7, failed
    QVERIFY(Logged("Orlo_StartPatchRecognition(7,1,layout,1,colours)"));
    QVERIFY(!Logged("Orlo_StartMeasurement2"));
    OrloSim_DeliverOne(); // 7, fine
    QVERIFY(Logged("Orlo_StartMeasurement2(1,1)"));

    // Asked for by the window: the recognition runs in mode 2, and a failure then ends the attempt.
    cleanup();
    // Rebuilds the controller and simulator so this case starts with no run.
    init();
    model->environment.Aperture = 3;
    ConnectAndRegister();
    RunTo(5);
    OrloSim_SetNextRecognition(5, nullptr, nullptr, 0);
    OrloSim_ForceStatus(0, -1, -1, -1);
    ClearRecords();
    // Asked for again through RestartRecognition: the log shows mode 2, and after the failure
    // comes (20080, 24) with no further recognition call.
    QCOMPARE(controller->RestartRecognition(1), 0);
    QVERIFY(Logged("Orlo_StartPatchRecognition(7,1,layout,2,colours)"));
    OrloSim_DeliverOne();
    QVERIFY(model->reports.contains(Report(20080, 24)));
    QCOMPARE(LogLines().filter("Orlo_StartPatchRecognition").size(), 1);

    // Held by the instrument with the error handling "Continue measurement", the same failure passes the sheet
    // over, storing nothing of it, and stops with a feed.
    cleanup();
    init();
    // ErrorHandling 1 makes the same failure pass the sheet over.
    model->environment.ErrorHandling = 1;
    ConnectAndRegister();
    RunTo(5);
    OrloSim_SetNextRecognition(5, nullptr, nullptr, 0);
    ClearRecords();
    QCOMPARE(controller->RestartRecognition(1), 0);
    OrloSim_DeliverOne();
    QVERIFY(!model->Called("FinishDesignationSheet"));
    QVERIFY(model->Called("PassOverSheet"));
    QVERIFY(Logged("Orlo_StopMeasurement(1)"));
}

void TestOrloController::lowReliabilityConfirm()
{
    model->selectionSource = 0;
    model->barcodesRead = false;
    // ConfirmChart with the chart found by recognition only: the canvas is set with 1, no
    // low-reliability signal, no measurement, status 6.
    model->environment.ConfirmChart = true;
    ConnectAndRegister(false);
    OrloSim_ForceStatus(0, -1, -1, -1);
    RunTo(7);
    QVERIFY(model->calls.contains("EmitSetMainWindowChartCanvas(1)"));
    QVERIFY(!model->Called("EmitReliableLow"));
    QVERIFY(!Logged("Orlo_StartMeasurement2"));
    QCOMPARE(model->statuses.last(), 6);
}

void TestOrloController::patchDataBounds()
{
    ConnectAndRegister();
    OrloSim_SetPatchesPerEvent(6); // every patch measured before the first event 11
    RunTo(7);
    ClearRecords();
    // A count of 50 fetches only the six existing patches, two calls each, and nothing for index
    // 6.
    COrloSDKController::DeviceEventFunction(11, 0, nullptr, 50);
    QCOMPARE(LogLines().filter("Orlo_GetData(").size(), 12);
    QVERIFY(!Logged("Orlo_GetData(6,"));
    QCOMPARE(model->stored.size(), 6);
    // The same count again fetches nothing: the records are in.
    OrloSim_ClearCallLog();
    COrloSDKController::DeviceEventFunction(11, 0, nullptr, 6);
    QVERIFY(!Logged("Orlo_GetData("));
}

void TestOrloController::patchDataFailure()
{
    ConnectAndRegister();
    RunTo(7);
    // The first Orlo_GetData fails, so the first event 11 reports (20047, 28) and stores nothing.
    OrloSim_FailNext("Orlo_GetData", 1);
    OrloSim_DeliverOne(); // 11
    QVERIFY(model->reports.contains(Report(20047, 28)));
    QVERIFY(model->stored.isEmpty());
}

void TestOrloController::latePatchAfterStop()
{
    ConnectAndRegister();
    // After the stop the simulator sends one more event 11 with count 5.
    OrloSim_SetLatePatchAfterStop(1);
    RunTo(7);
    OrloSim_DeliverOne(); // 11 with count 4
    QCOMPARE(model->stored.size(), 4);
    QCOMPARE(controller->StopMeasurement(false), 0);
    OrloSim_ClearCallLog();
    OrloSim_DeliverPending(); // the late 11 (count 5), then 10 and 1
    // Patch 4 is fetched once more, two calls, and patch 5 not at all; the fifth record is stored
    // but not displayed and the sheet not finished.
    QCOMPARE(LogLines().filter("Orlo_GetData(4,").size(), 2);
    QVERIFY(!Logged("Orlo_GetData(5,"));
    QCOMPARE(model->stored.size(), 5);
    QVERIFY(!model->stored.last().displayed);
    QVERIFY(!model->Called("FinishDesignationSheet"));
}

void TestOrloController::sheetEndChecks()
{
    ConnectAndRegister();
    RunTo(7);
    ClearRecords();
    // Event 9 with count 0 first reports (20036, 30) and exits the measurement.
    COrloSDKController::DeviceEventFunction(9, 0, nullptr, 0);
    QCOMPARE(model->reports.first(), Report(20036, 30));
    QVERIFY(Logged("Orlo_ExitMeasurement(0,0)"));

    cleanup();
    init();
    ConnectAndRegister();
    RunTo(7);
    ClearRecords();
    // Event 9 with count 3 of six patches first reports (20078, 24).
    COrloSDKController::DeviceEventFunction(9, 0, nullptr, 3);
    QCOMPARE(model->reports.first(), Report(20078, 24));
}

void TestOrloController::sheetEndDensityWindow_data()
{
    QTest::addColumn<int>("request");
    QTest::newRow("eject requested") << 1;
    QTest::newRow("chart held") << 0;
}

void TestOrloController::sheetEndDensityWindow()
{
    QFETCH(int, request);
    // Operation state 7 sends the sheet end down the density window path.
    model->operationState = 7;
    ConnectAndRegister();
    OrloSim_SetPatchesPerEvent(6);
    RunTo(11);
    // Request and pending are both set from the row before event 9 arrives.
    controller->SetDensityEndRequest(request);
    controller->SetDensityEndPending(request);
    OrloSim_ClearCallLog();
    OrloSim_DeliverOne(); // 9
    QCOMPARE(controller->GetLastEvent(), 9);
    QCOMPARE(Logged("Orlo_ExitMeasurement"), request == 1);
    // Ejection exits the measurement and clears pending to 0; a held chart keeps pending at 1.
    QCOMPARE(controller->GetDensityEndPending(), request == 1 ? 0 : 1);
    QVERIFY(model->Called("StoreMeasuredPatchDensity"));
    // The whole chart is stored: the density save runs, whether the sheet is held or ejected, before the job goes.
    const QStringList ends = model->calls.filter(QRegularExpression("^(Save|DeleteSelectedChartJob)"));
    QCOMPARE(ends, QStringList({"SaveDensityMeasurementAfterScan", "DeleteSelectedChartJob"}));
}

void TestOrloController::sheetEndSaves_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("allStored");
    QTest::addColumn<QStringList>("saves");
    const QStringList none;
    QTest::newRow("main window, all stored") << 0 << true << QStringList{"SaveMeasurementAfterScan"};
    QTest::newRow("density with chart, all stored") << 7 << true << QStringList{"SaveDensityMeasurementAfterScan"};
    QTest::newRow("density without chart, all stored") << 8 << true << QStringList{"SaveDensityMeasurementAfterScan"};
    QTest::newRow("settings open, all stored") << 3 << true << none;
    QTest::newRow("density balance save dialog, all stored") << 12 << true << none;
    QTest::newRow("main window, a sheet to come") << 0 << false << none;
    QTest::newRow("density with chart, a sheet to come") << 7 << false << none;
    QTest::newRow("density without chart, a sheet to come") << 8 << false << none;
}

void TestOrloController::sheetEndSaves()
{
    QFETCH(int, state);
    QFETCH(bool, allStored);
    QFETCH(QStringList, saves);
    model->operationState = state;
    ConnectAndRegister();
    // A planned count of 0 means every sheet is stored; 1 means another sheet is to come and no
    // save runs.
    model->buffer.SetPlannedSheetCount(allStored ? 0 : 1);
    ClearRecords();
    // Event 9 with count 6 is sent directly without a run.
    COrloSDKController::DeviceEventFunction(9, 0, nullptr, 6);
    QCOMPARE(controller->GetLastEvent(), 9);
    // Only states 0, 7 and 8 save, and only when everything is stored; states 3 and 12 save
    // nothing.
    QCOMPARE(model->calls.filter(QRegularExpression("^Save")), saves);
}

void TestOrloController::networkSetting_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("result");
    QTest::newRow("valid") << "192.168.0.1" << 0;
    // Addresses without four dotted numbers of 0 to 255 return 20027 and make no library call.
    QTest::newRow("part above a byte") << "300.1.1.1" << 20027;
    QTest::newRow("three parts") << "1.2.3" << 20027;
    QTest::newRow("five parts") << "1.2.3.4.5" << 20027;
    QTest::newRow("letters") << "a.b.c.d" << 20027;
    QTest::newRow("empty") << "" << 20027;
}

void TestOrloController::networkSetting()
{
    QFETCH(QString, address);
    QFETCH(int, result);
    ConnectAndRegister(false);
    OrloNetworkSetting setting;
    setting.Name = QStringLiteral("A-VERY-LONG-NETWORK-NAME");
    setting.Dhcp = 0;
    setting.Address = address;
    setting.Mask = QStringLiteral("255.255.255.0");
    setting.Gateway = QStringLiteral("192.168.0.254");
    OrloSim_ClearCallLog();
    QCOMPARE(controller->SetNetworkSetting(setting), result);
    QCOMPARE(Logged("Orlo_SetNetworkSetting"), result == 0);
    if (result != 0)
        return;
    OrloNetworkSetting back;
    QCOMPARE(controller->GetNetworkSetting(&back), 0);
    QCOMPARE(back.Address, address);
    QCOMPARE(back.Gateway, setting.Gateway);
    // The name comes back cut to its first 16 characters.
    QCOMPARE(back.Name, QString("A-VERY-LONG-NETW"));
}

void TestOrloController::parkedMessageReleased()
{
    // Parked during a run, released by the disconnect.
    ConnectAndRegister();
    RunTo(5);
    // Reported on the stub model with the run going, so message 24 is held rather than shown.
    model->ReportError(10036, 24, false);
    QCOMPARE(model->parked, 24);
    QVERIFY(model->shown.isEmpty());
    // Disconnect shows the held message.
    QCOMPARE(controller->Disconnect(), 0);
    QCOMPARE(model->shown, QList<int>({24}));

    // Parked during a run whose end never came: the next capture start shows it once.
    cleanup();
    init();
    ConnectAndRegister();
    RunTo(5);
    model->ReportError(10036, 28, false);
    QCOMPARE(model->parked, 28);
    // The stub model keeps parked message 28 while simulator and controller are rebuilt.
    OrloSim_Reset(); // the instrument forgets the run; the program still holds the message
    OrloSim_SetDelivery(OrloSim_Manual);
    controller.reset();
    controller = std::make_unique<COrloSDKController>(model.get());
    model->controller = controller.get();
    ConnectAndRegister();
    InsertRunSheet(*Chart());
    OrloSim_DeliverOne(); // 3
    // The next capture start, event 3, shows message 28 once.
    QCOMPARE(model->shown, QList<int>({28}));
    OrloSim_DeliverPending();
    // Delivering the rest of the run does not show it again.
    QCOMPARE(model->shown, QList<int>({28}));
}

QTEST_GUILESS_MAIN(TestOrloController)
#include "test_orlo_controller.moc"
