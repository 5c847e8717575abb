// The handheld controller against the simulated handheld; ticks are driven by calling waitTimeout() directly.

#include "app/illuminantdata.h"
#include "app/tanosdkcontroller.h"

#include "PellSim.h"

#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Drives CTanoSDKController against the PellSim library simulation, with a RecordingHost standing
// in for the model, so each test can check what reaches the model, which library calls were made
// and what was signalled. Ticks are run by calling waitTimeout() directly, or once through the
// controller's own timer. Sleeps and warnings are captured through the hooks that init() installs.
// Most tests first queue simulated samples and button states and then call open(), which also
// clears the call log, so later log checks see only calls made after opening.
struct Stored {
    int patch, area, row, column, count, extra;
    float firstValue;
    int format;
};

// Records what the controller hands to the model; can fail a store or swap the position list while storing.
class RecordingHost : public CTanoSDKHost
{
public:
    // Answer to GetHandyScanMode(): false makes the controller take a single spot press, true a
    // strip.
    bool scanMode = false;
    // Patch number whose store is answered with 1. The record is still pushed into stored first,
    // so a refused store shows up there. -1 refuses none.
    int failStoreOfPatch = -1;
    // When set, the first store replaces positions with a one-entry list, freeing the old entries,
    // and then clears itself, so only that first store triggers it.
    bool replaceListOnStore = false;
    QVector<Stored> stored;
    // Owns the entries that positions points into; rebuilding it frees whatever the controller may
    // still hold from an earlier GetHandyPatchPositions() call.
    std::vector<std::unique_ptr<TanoSDK_PatchPosition>> owned;
    QList<TanoSDK_PatchPosition *> positions;

    // Builds count positions with area 1, row equal to the index and column 7; the strip tests
    // rely on row = index when they check where each patch went. Zero gives an empty list.
    void SetPositions(int count)
    {
        positions.clear();
        owned.clear();
        for (int i = 0; i < count; ++i) {
            owned.push_back(std::make_unique<TanoSDK_PatchPosition>(TanoSDK_PatchPosition{1, i, 7}));
            positions.push_back(owned.back().get());
        }
    }

    bool GetHandyScanMode() override { return scanMode; }
    // Hands out the raw pointers themselves, so a later SetPositions() leaves any copy of this
    // list pointing at freed entries.
    void GetHandyPatchPositions(QList<TanoSDK_PatchPosition *> &out) override { out = positions; }
    int StoreHandyMeasuredPatch(int patch, const TanoSDK_PatchPosition *location, int count,
                                const MeasurementData::PatchData *record, int extra) override
    {
        // A null location or record is answered with 10002 and is not recorded.
        if (!location || !record)
            return 10002;
        stored.push_back({patch, location->area, location->row, location->column, count, extra, record->Values[0],
                          record->ColorFormat});
        if (replaceListOnStore) {
            replaceListOnStore = false;
            SetPositions(1); // the view moved on: the old entries are freed
        }
        // 0 accepts the store; the chosen patch gets 1 after it has already been recorded.
        return patch == failStoreOfPatch ? 1 : 0;
    }
};

QStringList LogLines()
{
    // One entry per simulated library call, in call order, written like ZUSetProperty(1,0,1);
    // empty lines are dropped.
    return QString::fromLatin1(PellSim_CallLog()).split('\n', Qt::SkipEmptyParts);
}

void QueueStrip(int samples)
{
    // Four ink values per sample, the last rising as i/samples. With 7 samples, sample 0 is all
    // zero and sample 6 ends in 6/7, so every sample reads differently.
    std::vector<float> inks;
    for (int i = 0; i < samples; ++i)
        inks.insert(inks.end(), {0, 0, 0, float(i) / float(samples)});
    PellSim_QueueSamples(inks.data(), samples);
}

} // namespace

class TestTanoController : public QObject
{
    Q_OBJECT

    RecordingHost m_host;
    std::unique_ptr<CTanoSDKController> m_ctl;
    // Durations passed to the sleep hook, so tests can check sleeps without waiting.
    QVector<unsigned long> m_sleeps;
    QStringList m_warnings;
    // Count of HandyMeasurementFinished signals in the current test.
    int m_finished = 0;

    void open()
    {
        int kind = -1, serial = -1;
        QCOMPARE(m_ctl->OpenDevice(&kind, &serial), 0);
        PellSim_ClearCallLog();
    }

private slots:
    void init()
    {
        PellSim_Reset();
        // A fresh host for every test. The previous controller, which held this host's address,
        // was destroyed in cleanup() before this assignment.
        m_host = RecordingHost();
        m_sleeps.clear();
        m_warnings.clear();
        m_finished = 0;
        m_ctl = std::make_unique<CTanoSDKController>(&m_host);
        m_ctl->SetSleepFunction([this](unsigned long ms) { m_sleeps.push_back(ms); });
        // The notifier is static, so it outlives the controller; cleanup() clears it because this
        // lambda holds this.
        CTanoSDKController::SetWarningNotifier([this](const QString &text) { m_warnings.push_back(text); });
        connect(m_ctl.get(), &CTanoSDKController::HandyMeasurementFinished, this, [this] { ++m_finished; });
    }

    void cleanup()
    {
        m_ctl.reset();
        CTanoSDKController::SetWarningNotifier(nullptr);
    }

    void strip_data()
    {
        // Stored patches number min(samples - 2, positions), and every stored record reports that
        // same number as its count, even when a patch is left out. Worked: 7 samples and 5
        // positions give min(5, 5) = 5, patches 1 to 5; 9 samples and 5 positions give min(7, 5) =
        // 5 plus a warning; 2 samples give 0, so nothing is stored and nothing finishes.
        QTest::addColumn<int>("samples");
        QTest::addColumn<int>("positions");
        QTest::addColumn<QString>("failing");   // library call that fails once, empty none
        QTest::addColumn<int>("failAfter");     // calls of it that pass first
        QTest::addColumn<int>("failStoreOf");   // sample whose store the model refuses, -1 none
        QTest::addColumn<QList<int>>("stored"); // samples handed to the model, in order
        QTest::addColumn<bool>("finished");
        QTest::addColumn<bool>("warning");
        QTest::newRow("2 samples") << 2 << 5 << QString() << 0 << -1 << QList<int>{} << false << false;
        QTest::newRow("7 samples, 5 positions")
            << 7 << 5 << QString() << 0 << -1 << QList<int>{1, 2, 3, 4, 5} << true << false;
        // Five patches for six positions leave one position empty: no finished signal and one
        // warning.
        QTest::newRow("7 samples, 6 positions")
            << 7 << 6 << QString() << 0 << -1 << QList<int>{1, 2, 3, 4, 5} << false << true;
        QTest::newRow("9 samples, 5 positions")
            << 9 << 5 << QString() << 0 << -1 << QList<int>{1, 2, 3, 4, 5} << false << true;
        // An unreadable sample leaves only its own patch out.
        QTest::newRow("block of sample 2 fails")
            << 7 << 5 << "ZUGetPreRadianceFactor" << 1 << -1 << QList<int>{1, 3, 4, 5} << true << false;
        QTest::newRow("colour of sample 3 fails")
            << 7 << 5 << "ZUGetColor" << 2 << -1 << QList<int>{1, 2, 4, 5} << true << false;
        // A store the model refuses ends the scan there.
        QTest::newRow("store of sample 2 fails")
            << 7 << 5 << QString() << 0 << 2 << QList<int>{1, 2} << false << false;
    }

    void strip()
    {
        QFETCH(int, samples);
        QFETCH(int, positions);
        QFETCH(QString, failing);
        QFETCH(int, failAfter);
        QFETCH(int, failStoreOf);
        QFETCH(QList<int>, stored);
        QFETCH(bool, finished);
        QFETCH(bool, warning);
        open();
        m_host.scanMode = true;
        m_host.SetPositions(positions);
        m_host.failStoreOfPatch = failStoreOf;
        QueueStrip(samples);
        PellSim_QueueButton(1, 0);
        if (!failing.isEmpty())
            PellSim_FailAfter(failing.toLatin1().constData(), failAfter, 9);
        m_ctl->StartWaitButton();
        // One tick handles the whole strip; every store happens within it.
        m_ctl->waitTimeout();
        QList<int> storedSamples;
        for (const Stored &s : m_host.stored) {
            storedSamples << s.patch;
            QCOMPARE(s.row, s.patch - 1); // the first sample is paper
            QCOMPARE(s.format, 1);
            // Holds for the rows with a failed read too: the count handed over does not shrink
            // when a patch is skipped.
            QCOMPARE(s.count, std::min(samples - 2, positions));
        }
        QCOMPARE(storedSamples, stored);
        // Per row: a strip with a skipped unreadable patch still finishes, while a refused store
        // or a sample count that does not fit the positions does not.
        QCOMPARE(m_finished, finished ? 1 : 0);
        QCOMPARE(m_warnings.size(), warning ? 1 : 0);
        if (warning)
            QCOMPARE(m_warnings[0], QString("One or more patches could not be measured."));
        // Only samples that exist are read.
        for (const QString &line : LogLines())
            if (line.startsWith("ZUGetPreRadianceFactor"))
                QVERIFY(line.section(',', 1).chopped(1).toInt() < samples);
    }

    // The first store frees the position list. stored[4] still carrying row 4 and column 7 from
    // the old list shows that the controller took all positions before storing, and all five
    // patches are still stored.
    void stripPositionsCopiedBeforeStoring()
    {
        open();
        m_host.scanMode = true;
        m_host.SetPositions(5);
        m_host.replaceListOnStore = true;
        QueueStrip(7);
        PellSim_QueueButton(1, 0);
        m_ctl->StartWaitButton();
        m_ctl->waitTimeout();
        QCOMPARE(m_host.stored.size(), 5);
        QCOMPARE(m_host.stored[4].row, 4);
        QCOMPARE(m_host.stored[4].column, 7);
    }

    // Spot mode with the button already held when waiting starts: held, held, released, pressed.
    // Only the fourth tick, a press after a release, stores, as patch 0 at row 0 with a reading
    // above zero from the 0.5 ink.
    void spotHeldBeforeWaiting()
    {
        open();
        m_host.SetPositions(3);
        const float ink[4] = {0.5f, 0, 0, 0};
        PellSim_QueueSamples(ink, 1);
        for (int held : {1, 1, 0, 1})
            PellSim_QueueButton(0, held);
        m_ctl->StartWaitButton();
        for (int tick = 0; tick < 3; ++tick)
            m_ctl->waitTimeout();
        QVERIFY(m_host.stored.isEmpty());
        m_ctl->waitTimeout();
        QCOMPARE(m_host.stored.size(), 1);
        QCOMPARE(m_host.stored[0].patch, 0);
        QCOMPARE(m_host.stored[0].row, 0);
        QVERIFY(m_host.stored[0].firstValue > 0);
        QCOMPARE(m_finished, 1);
        QVERIFY(m_ctl->IsWaiting()); // polling goes on for the next press
    }

    // A refused spot store is still recorded by the host but gives no finished signal.
    void spotStoreFails()
    {
        open();
        m_host.SetPositions(1);
        m_host.failStoreOfPatch = 0;
        const float ink[4] = {0, 0, 0, 0};
        PellSim_QueueSamples(ink, 1);
        PellSim_QueueButton(0, 0);
        PellSim_QueueButton(0, 1);
        m_ctl->StartWaitButton();
        m_ctl->waitTimeout();
        m_ctl->waitTimeout();
        QCOMPARE(m_host.stored.size(), 1);
        QCOMPARE(m_finished, 0);
    }

    // Released, pressed, released, pressed over four ticks gives two stores and two finished
    // signals without a second StartWaitButton().
    void twoPressesWithoutRestart()
    {
        open();
        m_host.SetPositions(1);
        const float ink[4] = {0, 0.5f, 0, 0};
        PellSim_QueueSamples(ink, 1);
        PellSim_QueueSamples(ink, 1);
        for (int held : {0, 1, 0, 1})
            PellSim_QueueButton(0, held);
        m_ctl->StartWaitButton();
        for (int tick = 0; tick < 4; ++tick)
            m_ctl->waitTimeout();
        QCOMPARE(m_host.stored.size(), 2);
        QCOMPARE(m_finished, 2);
    }

    // Calling StartWaitButton() twice leaves one active child timer at 500 ms, and one expiry
    // polls the button once.
    void startTwiceOneExpiry()
    {
        open();
        m_ctl->StartWaitButton();
        m_ctl->StartWaitButton();
        QTimer *timer = m_ctl->findChild<QTimer *>();
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 500);
        // Emits the timer's signal directly, so the check does not depend on real time passing.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
        QCOMPARE(LogLines().filter("ZUGetButtonStatus").size(), 1);
    }

    // After StopWaitButton(), a tick called directly neither stores the queued press nor starts
    // waiting again.
    void stopWait()
    {
        open();
        m_host.SetPositions(1);
        const float ink[4] = {0, 0, 0, 0};
        PellSim_QueueSamples(ink, 1);
        PellSim_QueueButton(0, 0);
        PellSim_QueueButton(0, 1);
        m_ctl->StartWaitButton();
        m_ctl->waitTimeout();
        m_ctl->StopWaitButton();
        QVERIFY(!m_ctl->IsWaiting());
        m_ctl->waitTimeout();
        QVERIFY(m_host.stored.isEmpty());
        QVERIFY(!m_ctl->IsWaiting());
    }

    void propertiesEachTick_data()
    {
        QTest::addColumn<bool>("scan");
        QTest::newRow("spot") << false;
        QTest::newRow("strip") << true;
    }

    // Each tick first sets properties 0 to 6 in order and then reads the button. Property 0
    // carries the scan mode, 1 for strip and 0 for spot; the other properties are the same in
    // both.
    void propertiesEachTick()
    {
        QFETCH(bool, scan);
        open();
        m_host.scanMode = scan;
        m_ctl->StartWaitButton();
        m_ctl->waitTimeout();
        const QStringList expected = {QString("ZUSetProperty(1,0,%1)").arg(scan ? 1 : 0), "ZUSetProperty(1,1,2)",
                                      "ZUSetProperty(1,2,0)", "ZUSetProperty(1,3,3)", "ZUSetProperty(1,4,2)",
                                      "ZUSetProperty(1,5,2)", "ZUSetProperty(1,6,0)", "ZUGetButtonStatus(1)"};
        QCOMPARE(LogLines(), expected);
    }

    void openFailures_data()
    {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<int>("expected");
        // No device present gives 30002, a failing ZUSetProperty gives 30007 and a failing
        // ZUGetDevInfo gives 30008.
        QTest::newRow("none") << QString() << 30002;
        QTest::newRow("property 8") << QString("ZUSetProperty") << 30007;
        QTest::newRow("information") << QString("ZUGetDevInfo") << 30008;
    }

    // A failed open leaves the controller closed and kind at -1. After a library failure the
    // device is closed again, and the property 8 reset appears only when the failure came at the
    // information read. A following open starts again from ZUEnumDevice and reports the
    // simulator's serial, 1234567.
    void openFailures()
    {
        QFETCH(QString, failing);
        QFETCH(int, expected);
        if (failing.isEmpty())
            PellSim_SetPresent(0);
        else
            PellSim_FailNext(failing.toLatin1().constData(), 9);
        int kind = -1, serial = -1;
        QCOMPARE(m_ctl->OpenDevice(&kind, &serial), expected);
        QVERIFY(!m_ctl->IsOpen());
        QCOMPARE(kind, -1);
        if (!failing.isEmpty()) {
            QVERIFY(LogLines().contains("ZUCloseDevice(1)"));
            QCOMPARE(LogLines().contains("ZUSetProperty(1,8,0)"), expected == 30008);
        }
        PellSim_SetPresent(1);
        PellSim_ClearCallLog();
        QCOMPARE(m_ctl->OpenDevice(&kind, &serial), 0);
        QCOMPARE(LogLines().first(), QString("ZUEnumDevice()"));
        QCOMPARE(serial, 1234567);
    }

    void openKinds_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("kind");
        QTest::newRow("Brisa") << 100 << 1;
        QTest::newRow("Calen") << 200 << 2;
        QTest::newRow("Calen BT2") << 210 << 3;
        QTest::newRow("unknown") << 999 << -1;
    }

    // Model codes 100, 200 and 210 give kinds 1, 2 and 3. An unknown code gives -1 through the
    // pointer but 0 from GetModelKind(), which is why max(kind, 0) is expected. A second open
    // while already open returns 30001.
    void openKinds()
    {
        QFETCH(int, model);
        QFETCH(int, kind);
        PellSim_SetModelCode(model);
        PellSim_SetSerial(4242);
        int k = -1, serial = 0;
        QCOMPARE(m_ctl->OpenDevice(&k, &serial), 0);
        QCOMPARE(k, kind);
        QCOMPARE(serial, 4242);
        QCOMPARE(m_ctl->GetModelKind(), std::max(kind, 0));
        QCOMPARE(m_ctl->GetSerialNumber(), QString("4242"));
        QCOMPARE(m_ctl->OpenDevice(&k, &serial), 30001);
    }

    // Closing an unopened controller returns 0 and stops waiting, with no library call and no
    // sleep. Closing an opened one sets property 8 to 0, closes the device and sleeps once for
    // 1000 ms through the hook.
    void close()
    {
        m_ctl->StartWaitButton();
        PellSim_ClearCallLog();
        QCOMPARE(m_ctl->CloseDevice(), 0);
        QVERIFY(LogLines().isEmpty());
        QVERIFY(!m_ctl->IsWaiting());
        QVERIFY(m_sleeps.isEmpty());

        open();
        m_ctl->StartWaitButton();
        QCOMPARE(m_ctl->CloseDevice(), 0);
        QCOMPARE(LogLines(), (QStringList{"ZUSetProperty(1,8,0)", "ZUCloseDevice(1)"}));
        QCOMPARE(m_sleeps, (QVector<unsigned long>{1000}));
        QVERIFY(!m_ctl->IsOpen());
        QVERIFY(!m_ctl->IsWaiting());
    }

    void userIlluminant_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("source");
        QTest::newRow("Brisa") << 100 << 1;
        QTest::newRow("Calen") << 200 << 2;
        QTest::newRow("Calen BT2") << 210 << 2;
    }

    // Before open the read returns 30004, after one failed library read 30005, and then 0. The
    // record keeps its Name and gets 300 to 780 nm in 5 nm steps, a 14-digit date and a Source by
    // model: 1 for code 100, 2 for codes 200 and 210.
    void userIlluminant()
    {
        QFETCH(int, model);
        QFETCH(int, source);
        PellSim_SetModelCode(model);
        EnvironLightData rec;
        rec.Name = "kept";
        QCOMPARE(m_ctl->GetUserIlluminant(&rec), 30004);
        open();
        PellSim_FailNext("ZUGetUserIlluminant", 3);
        QCOMPARE(m_ctl->GetUserIlluminant(&rec), 30005);
        QCOMPARE(m_ctl->GetUserIlluminant(&rec), 0);
        QCOMPARE(rec.Name, QString("kept"));
        QCOMPARE(rec.Start, 300);
        QCOMPARE(rec.Step, 5);
        QCOMPARE(rec.End, 780);
        QVERIFY(QRegularExpression("^\\d{14}$").match(rec.Date).hasMatch());
        QCOMPARE(rec.Source, source);
        // Index 56 is (580 - 300) / 5.
        QVERIFY(rec.Values[56] > 0); // illuminant A at 580 nm
    }

    // A lost device is reported as not alive and also leaves the controller closed; before open it
    // is not alive either.
    void deviceAlive()
    {
        QVERIFY(!m_ctl->IsDeviceAlive());
        open();
        QVERIFY(m_ctl->IsDeviceAlive());
        PellSim_Unplug();
        QVERIFY(!m_ctl->IsDeviceAlive());
        QVERIFY(!m_ctl->IsOpen());
    }
};

QTEST_GUILESS_MAIN(TestTanoController)
#include "test_tano_controller.moc"
