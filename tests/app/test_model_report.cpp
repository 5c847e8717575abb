// The error report: what is shown, parked, dropped and where it goes.

#include "modelfixture.h"

#include "app/orlosdkcontroller.h"

#include <QtTest>

#include <cstring>

// Each slot calls ReportError on f.model and checks what lands in the window's errors,
// densityErrors and details lists, in CModel::ParkedMessage or in the simulator's call log.
class TestModelReport : public QObject
{
    Q_OBJECT

private:
    ModelFixture f;

    // A sheet in the scanner and its capture started: the run is not stopped.
    void StartScan()
    {
        QCOMPARE(f.ConnectUsb(), 0);
        static const OrloSimArea area = {2, 3, 1000, 1000, 1000, 1000, 1200, 1200};
        static const float inks[6 * 4] = {};
        OrloSimSheet sheet;
        // Zeroing the whole record first leaves every field not set below at zero for
        // OrloSim_InsertSheet.
        std::memset(&sheet, 0, sizeof sheet);
        sheet.width = 20000;
        sheet.height = 15000;
        sheet.areaCount = 1;
        sheet.areas = &area;
        sheet.inks = inks;
        QCOMPARE(OrloSim_InsertSheet(&sheet), 0);
        // Delivers at most ten simulated events, stopping as soon as the controller no longer
        // reports the measurement stopped; the QVERIFY below fails if ten were not enough.
        for (int i = 0; i < 10 && CModelAccess::OrloController(*f.model)->IsMeasurementStopped(); ++i)
            OrloSim_DeliverOne();
        QVERIFY(!CModelAccess::OrloController(*f.model)->IsMeasurementStopped());
        f.model->SetOrloStatus(3); // feeding: the instrument itself reports busy
        // Clearing the log here means LogHas later sees only calls made after the scan started,
        // such as the Orlo_StopMeasurement issued by ReportError.
        OrloSim_ClearCallLog();
    }

    // A substring search over the whole log, so a bare name such as "Orlo_StopMeasurement" matches
    // that call whatever its arguments.
    static bool LogHas(const char *call) { return QString::fromLatin1(OrloSim_CallLog()).contains(call); }

private slots:
    // Runs before every slot, so each slot starts from a freshly made fixture, and a failed Make
    // fails the slot at once.
    void init() { QVERIFY(f.Make()); }

    void successReportsNothing()
    {
        // A first argument of 0 reaches neither list, whatever the message number.
        f.model->ReportError(0, 5, false);
        QVERIFY(f.window->errors.isEmpty());
        QVERIFY(f.window->densityErrors.isEmpty());
    }

    void routesByStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("route"); // 0 none, 1 main window, 2 density window
        // Route 1 for these twelve statuses: the report shows in the main window list only.
        for (int s : {0, 2, 3, 4, 5, 6, 12, 14, 15, 16, 17, 18})
            QTest::addRow("main %d", s) << s << 1;
        for (int s : {7, 8, 13})
            QTest::addRow("density %d", s) << s << 2;
        // Status 99, outside every listed group, reports nothing, as 1, 9, 10 and 11 do.
        for (int s : {1, 9, 10, 11, 99})
            QTest::addRow("none %d", s) << s << 0;
    }
    void routesByStatus()
    {
        QFETCH(int, status);
        QFETCH(int, route);
        f.model->SetAppStatus(status);
        // The same code 60001 and message 2 in every row, so only the stored app status decides
        // the route.
        f.model->ReportError(60001, 2, false);
        // The routed list holds exactly message 2 and the other list stays empty; route 0 leaves
        // both empty.
        QCOMPARE(f.window->errors, route == 1 ? QList<int>{2} : QList<int>{});
        QCOMPARE(f.window->densityErrors, route == 2 ? QList<int>{2} : QList<int>{});
    }

    void deviceStateDecides_data()
    {
        QTest::addColumn<int>("deviceState");
        QTest::addColumn<int>("message");
        QTest::addColumn<bool>("shown");
        QTest::newRow("idle") << 0 << 3 << true;
        QTest::newRow("held, flagged message") << 1 << 2 << true;
        QTest::newRow("held, plain message") << 1 << 3 << false;
        QTest::newRow("busy") << 2 << 2 << false;
    }
    void deviceStateDecides()
    {
        QFETCH(int, deviceState);
        QFETCH(int, message);
        QFETCH(bool, shown);
        QCOMPARE(f.ConnectUsb(), 0);
        f.model->SetOrloStatus(0);
        // Only the first value varies across rows; it is the device state the report path reads.
        OrloSim_ForceStatus(deviceState, 0, -1, -1);
        f.model->ReportError(1, message, false);
        // Across the rows, state 0 shows message 3, state 1 shows message 2 but not 3, and state 2
        // shows nothing.
        QCOMPARE(f.window->errors, shown ? QList<int>{message} : QList<int>{});
    }

    void storedStatusShowsWhileBusy()
    {
        QCOMPARE(f.ConnectUsb(), 0);
        // The device is forced to state 2, which hides reports in deviceStateDecides, yet stored
        // Orlo statuses 2 and 3 each let the report through, giving {3, 3}.
        OrloSim_ForceStatus(2, 0, -1, -1);
        for (int status : {2, 3}) {
            f.model->SetOrloStatus(status);
            f.model->ReportError(1, 3, false);
        }
        QCOMPARE(f.window->errors, (QList<int>{3, 3}));
    }

    void runningScanParksUntilTheEnd()
    {
        StartScan();
        // With the run going and the force flag false, the report is held rather than shown, and
        // the run is asked to stop.
        f.model->ReportError(20032, 24, false, QStringLiteral("parked line"));
        QVERIFY(f.window->errors.isEmpty());
        QVERIFY(LogHas("Orlo_StopMeasurement"));
        QCOMPARE(CModel::ParkedMessage(), 24);
        f.model->ReportError(1, 5, false, QStringLiteral("dropped line")); // dropped while one is parked
        OrloSim_DeliverPending();                                          // the end of the run releases it
        QCOMPARE(f.window->errors, QList<int>{24});
        QCOMPARE(f.window->details, QStringList{"parked line"});
        // Release also clears the parked slot back to 0.
        QCOMPARE(CModel::ParkedMessage(), 0);
        // The line went with its report.
        f.model->ReportError(1, 3, true);
        QCOMPARE(f.window->details, (QStringList{"parked line", QString()}));
    }

    void forcedReportIsShownWithoutStopping()
    {
        StartScan();
        // The force flag true shows message 29 at once during the run and issues no stop call.
        f.model->ReportError(10029, 29, true);
        QCOMPARE(f.window->errors, QList<int>{29});
        QVERIFY(!LogHas("Orlo_StopMeasurement"));
    }

    void failedStopShowsAtOnce()
    {
        StartScan();
        // Makes the next Orlo_StopMeasurement fail with result 1.
        OrloSim_FailNext("Orlo_StopMeasurement", 1);
        f.model->ReportError(20032, 24, false);
        QCOMPARE(f.window->errors, QList<int>{24});
        // When the stop fails, message 24 is shown at once and nothing is left parked.
        QCOMPARE(CModel::ParkedMessage(), 0);
    }

    void disconnectReleasesParked()
    {
        StartScan();
        f.model->ReportError(20032, 24, false);
        QVERIFY(f.window->errors.isEmpty());
        // Disconnecting releases the parked message to the window and empties the slot.
        f.model->DisconnectOrlo();
        QCOMPARE(f.window->errors, QList<int>{24});
        QCOMPARE(CModel::ParkedMessage(), 0);
    }

    void noWindowNeverWaits()
    {
        f.window.reset();
        f.model->ReportError(1, 2, false); // returns: nobody acknowledges on the GUI thread
        // A window built after the report receives only the later message 3; the earlier 2 is not
        // replayed to it.
        WindowDouble late(f.model.get());
        f.model->ReportError(1, 3, false);
        QCOMPARE(late.errors, QList<int>{3});
    }

    void otherThreadHandsOver()
    {
        // ReportError is called from a worker thread rather than the thread running the slot.
        QThread *worker = QThread::create([this] { f.model->ReportError(1, 2, false); });
        worker->start();
        // Waits up to 5000 ms for the worker to finish before it is deleted.
        QVERIFY(worker->wait(5000));
        delete worker;
        // QTRY_COMPARE keeps the event loop running until the handed-over report arrives.
        QTRY_COMPARE(f.window->errors, QList<int>{2});
        // The first recorded delivery ran on the thread running this slot, not on the worker.
        QCOMPARE(f.window->threads.value(0), QThread::currentThread());
    }
};

QTEST_GUILESS_MAIN(TestModelReport)
#include "test_model_report.moc"
