// Measurement flows: registered and recognition runs through the simulated scanner in manual delivery, page
// bounds, chart selection by job and by size, QR codes, stopping, automatic export and paper white.

#include "modelfixture.h"
#include "swappedfolder.h"
#include "../files/refusedwrites.h"

#include "app/datafolder.h"
#include "app/messagetables.h"
#include "app/orlosdkcontroller.h"
#include "app/texthelpers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// Writes a small file per export instead of the real formats, so the naming rules are seen on disk; with
// `real` set the data-file object writes them.
class ExportModel : public CModel
{
public:
    using CModel::CModel;
    // When not zero, WriteMeasurementExport returns this value after noting the white reference,
    // so nothing is written and nothing is added to `written`; automaticExportFailure sets it to
    // the same 70001 that a failed open returns.
    int failWith = 0;
    // Off: each export file is a small file holding its own name. On: the call is passed on to
    // CModel's own writer, so the tests see the real names, contents and temporaries on disk.
    bool real = false;
    // With real files: the process is killed right after this many of them were written (0: never).
    int killAfter = 0;
    // File names without their folder, in the order they were written. Tests compare this list
    // with the names they expect, and with the folder listing in exportSetKilledPartWay.
    QStringList written;
    // The WhiteReference of the conditions in every call, failed ones included.
    // paperRelativeWithoutPaperWhiteIsWrittenAbsolute reads it to see what the model handed to the
    // writer.
    QList<int> whiteReferences;

protected:
    // One call per file. With one file per condition the model calls it once for each condition,
    // which is why automaticExportOneFilePerCondition compares the length of `written` with the
    // number of conditions.
    int WriteMeasurementExport(const QString &path, int format, const QString &dateText,
                               const Setting::MeasureConditionSetting &conditions, const QVector<int> &ids,
                               const MeasurementDataSheets &measurement,
                               const ChartDefinitionDataSheets &chart) override
    {
        // Noted before the failure check, so a call that fails still shows the conditions it was
        // given.
        whiteReferences << conditions.WhiteReference;
        if (failWith != 0)
            return failWith;
        if (real) {
            // The real writer's result is passed back unchanged, so the model's own error
            // reporting sees real refusals and failures.
            const int result = CModel::WriteMeasurementExport(path, format, dateText, conditions, ids, measurement,
                                                              chart);
            // Only a refusal leaves no file; one of a set is there once the whole set is.
            if (result != 70001)
                written << QFileInfo(path).fileName();
            // `written` grows only for files that exist, so the count means files on disk. SIGKILL
            // ends the process at once, with no destructors, no Qt cleanup and no chance for the
            // writer to finish or tidy up. exportSetKilledPartWay uses it only in a forked child.
            if (killAfter > 0 && written.size() == killAfter)
                ::kill(::getpid(), SIGKILL);
            return result;
        }
        // Writing the file name as the content makes every file non-empty and tells them apart. An
        // open that fails returns 70001 and leaves the name out of `written`, as a refused real
        // write does.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return 70001;
        file.write(QFileInfo(path).fileName().toUtf8());
        written << QFileInfo(path).fileName();
        return 0;
    }
};

// Drives one ExportModel and its window double per test through the simulated scanner. Events are
// held until a test delivers them, so each test decides exactly when the model sees each scanner
// event and can check its state between them.
class TestModelFlows : public QObject
{
    Q_OBJECT

private:
    // A fresh data folder per test: runs leave documents behind.
    std::unique_ptr<QTemporaryDir> homeDir;
    // Its address is handed to every ExportModel, so it is kept as a member that lives as long as
    // the test object.
    QStringList arguments{QStringLiteral("Varemo")};
    // Reset after the window in both init and cleanup: the window is built on model.get() and must
    // go first.
    std::unique_ptr<ExportModel> model;
    std::unique_ptr<WindowDouble> window;

    // The root of this test's temporary folder. XDG_DATA_HOME points here, so the model's data
    // folder and every export folder made by the tests lie inside it.
    QString Home() const { return homeDir->path(); }

    // Copies the current user environment, changes only the export fields and writes it back. The
    // base name is always "run" and the serial number 6, so with naming mode 1 a successful export
    // writes "run0007.csv" and leaves 7 stored. Naming mode 0 names the file after the chart and
    // the measurement, or after the recognition ID. `single` 1 puts all conditions in one file; 0
    // writes one file per condition. A failed QCOMPARE here returns only from this helper, and the
    // calling test goes on.
    void SetExport(bool on, const QString &folder, int naming, int single)
    {
        Setting::UserEnvironment environment = *model->GetUserEnvironment();
        environment.AutoExport = on;
        environment.AutoExportFolder = folder;
        environment.FileNameMode = naming;
        environment.AutoExportFileName = QStringLiteral("run");
        environment.AutoExportSerialNumber = 6;
        environment.AllConditionsInOneFile = single;
        environment.AutoExportFormat = 0;
        QCOMPARE(model->SetUserEnvironment(environment), 0);
    }

    // Two one-area pages of 2 x 3 and 3 x 2 patches.
    static QVector<QVector<OrloSimArea>> Pages(int count)
    {
        // Each page has one area. The first two numbers give the 2 x 3 and 3 x 2 layout from the
        // comment above, six patches per page, which is why the tests expect six colours per page
        // and stop runs with fewer than six measured.
        const QVector<QVector<OrloSimArea>> pages = {{{2, 3, 1500, 1500, 1000, 1000, 1200, 1200}},
                                                     {{3, 2, 1500, 1500, 1000, 1000, 1200, 1200}}};
        // mid(0, 1) keeps the first page and mid(0, 2) keeps both; a count above two still yields
        // the same two pages.
        return pages.mid(0, count);
    }

    // A chart of the pages created through the model, selected, its job registered at the connected scanner.
    int PrepareRegisteredRun(int pages) { return PrepareRun(Pages(pages), true); }

    // The same with any pages; without a job the scanner finds the chart by its QR codes alone.
    int PrepareRun(const QVector<QVector<OrloSimArea>> &pages, bool registerJob)
    {
        // MakePrintableChart builds a chart the simulator can print, so InsertPrintedPage can
        // later place its pages on the scanner.
        ChartDefinitionDataSheets chart;
        MakePrintableChart(&chart, QStringLiteral("FLOWCHART"), pages);
        // The local sheets are released right after creation, whatever the result. Every failure
        // returns 0, which callers reject with QVERIFY(id > 0).
        const int result = model->CreateDesignationChart(&chart);
        ClearChartDefinitionData(&chart);
        if (result != 0)
            return 0;
        // The ID is read from the last entry of the list, the place where this test expects the
        // chart just created.
        const int id = model->GetDesignationCharts()->last().ID;
        Setting::ConnectSetting record;
        // A port must be stored in the connection setting before ConnectOrlo can open the
        // simulated scanner.
        record.Port = QStringLiteral("usb0");
        CModelAccess::ApplicationData(*model)->SetConnectionSetting(record);
        // The order matters. RegisterDesignationChartJob works on the selected chart and needs the
        // scanner connected, so selection and connection come first. The `||` chain stops at the
        // first step that does not return 0.
        if (model->SelectFileID(CModel::KindDesignationChart, id, id) != 0 || model->ConnectOrlo(false) != 0 ||
            (registerJob && model->RegisterDesignationChartJob() != 0))
            return 0;
        return id;
    }

    // The main window's part in a QR-code run: it takes the chart and the page that the first code names.
    void TakeChartFoundByQrCode()
    {
        // The model is both the sender and the context of this connection, so the connection ends
        // with each test's model and does not carry over to the next test. The page index sent
        // with the signal becomes the current sheet, the same page the scanner is reading.
        connect(model.get(), &CModel::FindDesignationChartFound, model.get(), [this](int id, int page) {
            model->SelectFileID(CModel::KindDesignationChart, id, id);
            model->SetCurrentSheetIndex(page);
        });
    }

    // Prints the page of the selected chart and delivers every event it brings.
    void MeasurePage(int page)
    {
        // Places the printed page on the simulated scanner; 0 means the page was taken. In manual
        // delivery nothing reaches the model until events are delivered. Events that raise further
        // events are picked up by the next round, so the loop ends only when a round delivers
        // nothing.
        QCOMPARE(InsertPrintedPage(*model->GetChartDefinition(), page), 0);
        while (OrloSim_DeliverPending() > 0) {
        }
    }

    // Delivers events one by one until `code` was handled.
    bool DeliverThrough(int code)
    {
        // One event at a time, so a test can act in the middle of a sheet. Returns false if the
        // queue empties before `code` is seen. The tests use event 11 to stop while patches of the
        // page are still unmeasured.
        while (OrloSim_DeliverOne() > 0) {
            if (CModelAccess::OrloController(*model)->GetLastEvent() == code)
                return true;
        }
        return false;
    }

private slots:
    // Order of steps: the old window goes before the old model it was built on. A new temporary
    // folder is made and set as XDG_DATA_HOME before the model exists, so the model's data folder
    // lies in it; replacing the old folder removes the previous test's documents. The simulator is
    // reset and switched to manual delivery before the model is built, so it starts with no queued
    // events.
    void init()
    {
        window.reset();
        model.reset();
        homeDir.reset(new QTemporaryDir);
        qputenv("XDG_DATA_HOME", Home().toUtf8());
        OrloSim_Reset();
        OrloSim_SetDelivery(OrloSim_Manual);
        model.reset(new ExportModel(nullptr, &arguments));
        window.reset(new WindowDouble(model.get()));
        QCOMPARE(model->Initialize(), 0);
    }
    // Window before model, as in init.
    void cleanup()
    {
        window.reset();
        model.reset();
    }

    // The same flow with a one-page and a two-page chart. With two pages, the first page must
    // leave the run open for the second.
    void registeredRuns_data()
    {
        QTest::addColumn<int>("pages");
        QTest::newRow("one page") << 1;
        QTest::newRow("two pages") << 2;
    }
    // With two pages, per page: the colours shown add up to all patches measured so far, the
    // document is created once on page 1 and updated once on each later page, and
    // MeasurementFinished comes only after the last page.
    void registeredRuns()
    {
        QFETCH(int, pages);
        const int chartId = PrepareRegisteredRun(pages);
        QVERIFY(chartId > 0);
        // The chart's job number plus one: a job that differs from the running chart's, used to
        // show the host ignores job changes during a run.
        const int otherJob = CModelAccess::DocumentData(*model)->FindDesignationChart(chartId)->JobNumber + 1;
        QSignalSpy display(model.get(), &CModel::SetPatchColorDisplay);
        QSignalSpy created(model.get(), &CModel::CreateDesignationMeasureFinished);
        QSignalSpy updated(model.get(), &CModel::UpdateDesignationMeasureFinished);
        QSignalSpy finished(model.get(), &CModel::MeasurementFinished);
        QSignalSpy asked(model.get(), &CModel::SelectDesigChartFromFileID);
        int patches = 0;
        for (int p = 0; p < pages; ++p) {
            MeasurePage(p);
            patches += model->GetChartDefinition()->Sheets[p].PatchCount;
            QCOMPARE(display.size(), patches);
            QCOMPARE(created.size(), 1);
            // Page index p has seen p updates: page 0 creates the document and each later page
            // updates it.
            QCOMPARE(updated.size(), p);
            QCOMPARE(finished.size(), p + 1 == pages ? 1 : 0);
            if (p + 1 < pages) {
                // Mid-run the chart is not chosen again, whatever the job.
                QCOMPARE(CModelAccess::OrloHost(*model)->GetMeasurementSheetCount(), pages);
                QCOMPARE(CModelAccess::OrloHost(*model)->SelectChartFromJobNumber(otherJob), 0);
                QCOMPARE(asked.size(), 0);
            }
        }
        // After the run, the new measurement is selected, the page index is back at 0, no sheets
        // are planned and no QR codes are held, so the next sheet starts a fresh run.
        const int id = model->GetNewMeasurementID();
        QCOMPARE(finished.at(0), (QList<QVariant>{int(CModel::KindDesignationMeasure), id}));
        int selected = 0, kind = 0;
        model->GetSelectedFileID(&selected, &kind);
        QCOMPARE(selected, id);
        QCOMPARE(kind, int(CModel::KindDesignationMeasure));
        QCOMPARE(CModelAccess::OrloHost(*model)->GetCurrentChartPageIndex(), 0u);
        QVERIFY(model->IsFirstSheet());
        QCOMPARE(CModelAccess::DataBuffer(*model)->GetPlannedSheetCount(), 0u);
        QVERIFY(!model->HasReadBarcodes());
        QCOMPARE(window->errors, QList<int>{});
        MeasurementDataSheets stored;
        // The stored document holds every page of the run, not only the last one.
        QCOMPARE(model->ReadDesignationMeasure(id, chartId, &stored), 0);
        QCOMPARE(stored.SheetCount, pages);
        ClearMeasureFileData(&stored);
    }

    // Pages of a QR-code run are stored as they are scanned; the document holds them in page order.
    void qrRunStoresPagesInPageOrder_data()
    {
        QTest::addColumn<QList<int>>("scanned"); // page indices in scanning order
        QTest::newRow("in page order") << QList<int>{0, 1};
        QTest::newRow("reverse order") << QList<int>{1, 0};
    }
    // No job is registered, so the chart is found only from each sheet's QR code through
    // TakeChartFoundByQrCode. After the first sheet one code is held and the run stays open; the
    // second sheet finishes it.
    void qrRunStoresPagesInPageOrder()
    {
        QFETCH(QList<int>, scanned);
        // The second page is 3 x 3, so the two pages differ in patch count and rows, and a page
        // stored under the wrong number would fail the record-count or last-row check.
        const QVector<QVector<OrloSimArea>> pages = {{{2, 3, 1500, 1500, 1000, 1000, 1200, 1200}},
                                                     {{3, 3, 1500, 1500, 1000, 1000, 1200, 1200}}};
        const int chartId = PrepareRun(pages, false);
        QVERIFY(chartId > 0);
        TakeChartFoundByQrCode();
        QSignalSpy finished(model.get(), &CModel::MeasurementFinished);
        MeasurePage(scanned[0]);
        QCOMPARE(model->GetReadBarcodes().size(), 1);
        QCOMPARE(finished.size(), 0);
        MeasurePage(scanned[1]);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(window->errors, QList<int>{});
        const int id = model->GetNewMeasurementID();
        QCOMPARE(finished.at(0), (QList<QVariant>{int(CModel::KindDesignationMeasure), id}));
        MeasurementDataSheets stored;
        QCOMPARE(model->ReadDesignationMeasure(id, chartId, &stored), 0);
        QCOMPARE(stored.SheetCount, 2);
        // For both scan orders, sheet p must carry page number p + 1, that page's rows x columns
        // records, and a last record in that page's last row.
        for (int p = 0; p < 2; ++p) {
            QCOMPARE(stored.Sheets[p].PageNumber, p + 1);
            QCOMPARE(stored.Sheets[p].RecordCount, pages[p][0].rows * pages[p][0].columns);
            QCOMPARE(stored.Sheets[p].Records[stored.Sheets[p].RecordCount - 1].Row, pages[p][0].rows - 1);
        }
        ClearMeasureFileData(&stored);
    }

    // A stop in the middle of a QR-code run keeps the page being measured: it goes into the run's document
    // under its own page number, and no second document is made.
    void stopDuringQrRunKeepsThePage_data()
    {
        QTest::addColumn<QList<int>>("scanned");  // page indices in scanning order, the last one stopped midway
        QTest::addColumn<QList<int>>("expected"); // page numbers in the document
        QTest::newRow("page 2 scanned first") << QList<int>{1} << QList<int>{2};
        QTest::newRow("page 2 scanned second") << QList<int>{0, 1} << QList<int>{1, 2};
        QTest::newRow("page 1 scanned second") << QList<int>{1, 0} << QList<int>{1, 2};
    }
    // Every page but the last is measured in full. The last is placed and delivered only up to
    // event 11, then stopped with some of its six patches measured.
    void stopDuringQrRunKeepsThePage()
    {
        QFETCH(QList<int>, scanned);
        QFETCH(QList<int>, expected);
        const int chartId = PrepareRun(Pages(2), false);
        QVERIFY(chartId > 0);
        TakeChartFoundByQrCode();
        // Measures every page but the last; with one entry in `scanned` no page is measured here.
        for (int i = 0; i + 1 < scanned.size(); ++i)
            MeasurePage(scanned[i]);
        QCOMPARE(InsertPrintedPage(*model->GetChartDefinition(), scanned.last()), 0);
        QVERIFY(DeliverThrough(11));
        // The stopped page's QR code was read before the stop, so the run knows which page it is.
        QCOMPARE(model->GetReadBarcodes().size(), scanned.size());
        const int measured = int(model->GetCurrentRecordCount());
        QVERIFY(measured > 0 && measured < 6);
        // Every event still queued after the stop is delivered, so the test sees the state after
        // the stop has fully run.
        model->StopMeasurementOrlo();
        while (OrloSim_DeliverPending() > 0) {
        }
        QCOMPARE(window->errors, QList<int>{});
        // One document only: the stopped page joins the run's document and does not start a second
        // one.
        QCOMPARE(model->GetDesignationMeasurements()->size(), 1);
        MeasurementDataSheets stored;
        QCOMPARE(model->ReadDesignationMeasure(model->GetNewMeasurementID(), chartId, &stored), 0);
        QList<int> pageNumbers;
        for (int p = 0; p < stored.SheetCount; ++p) {
            pageNumbers << stored.Sheets[p].PageNumber;
            // Page numbers start at 1, so the stopped page is index scanned.last() + 1; only that
            // page has to show the partial count.
            if (stored.Sheets[p].PageNumber == scanned.last() + 1)
                QCOMPARE(stored.Sheets[p].MeasuredCount, measured);
        }
        ClearMeasureFileData(&stored);
        QCOMPARE(pageNumbers, expected);
        // After the stop, the run's state is cleared as after a finished run.
        QVERIFY(!model->HasReadBarcodes());
        QCOMPARE(CModelAccess::OrloHost(*model)->GetCurrentChartPageIndex(), 0u);
        QVERIFY(model->IsFirstSheet());
    }

    // The simulator's next recognition is given four of the page's six patches, so the page must
    // finish with four records and not wait for six.
    void pageCompletesByExpectedCount()
    {
        // The recognition finds four of the six patches: the page is complete with those four.
        QVERIFY(PrepareRegisteredRun(1) > 0);
        const ChartDefinitionData::Sheet &sheet = model->GetChartDefinition()->Sheets[0];
        QVector<OrloMeasurePoint> points;
        for (int k = 0; k < 4; ++k) {
            const ChartDefinitionData::PatchColor &patch = sheet.Patches[k];
            const ChartDefinitionData::AreaPlacement &g = sheet.Placements[patch.Area];
            // Each point is the centre of its patch: the area's top-left, plus the patch index
            // times the gap, plus half the patch size. For column 1, row 0 that is x = LeftTopX +
            // PatchWidthGap + PatchWidth / 2 and y = LeftTopY + PatchHeight / 2. The point also
            // carries area, row and column.
            points.append({g.LeftTopX + patch.Column * g.PatchWidthGap + g.PatchWidth / 2,
                           g.LeftTopY + patch.Row * g.PatchHeightGap + g.PatchHeight / 2, patch.Area, patch.Row,
                           patch.Column});
        }
        // Applies only to the next recognition; later sheets are recognised as usual.
        OrloSim_SetNextRecognition(0, nullptr, points.data(), points.size());
        QSignalSpy display(model.get(), &CModel::SetPatchColorDisplay);
        QSignalSpy finished(model.get(), &CModel::MeasurementFinished);
        MeasurePage(0);
        QCOMPARE(display.size(), 4);
        // The first colour shown already carries 4 as its second argument, not the chart's six.
        QCOMPARE(display.at(0).at(1).toUInt(), 4u);
        QCOMPARE(finished.size(), 1);
        MeasurementDataSheets stored;
        QCOMPARE(model->ReadDesignationMeasure(model->GetNewMeasurementID(), model->GetSelectedChartID(), &stored), 0);
        // The stored page counts four measured patches.
        QCOMPARE(stored.Sheets[0].MeasuredCount, 4);
        ClearMeasureFileData(&stored);
    }

    // A photo fed while a chart is selected shows none of its patch colours: the warning comes, and Cancel after
    // it keeps nothing of the photo: no measurement without patches, no empty page added to one measured before.
    void photoCancelledStoresNothing_data()
    {
        QTest::addColumn<int>("pagesBefore"); // of the two-page chart, measured before the photo
        QTest::newRow("first sheet") << 0;
        QTest::newRow("after page 1") << 1;
    }
    // The photo goes to the scanner as a sheet after `pagesBefore` pages of the registered
    // two-page chart were measured.
    void photoCancelledStoresNothing()
    {
        QFETCH(int, pagesBefore);
        QVERIFY(PrepareRegisteredRun(2) > 0);
        // Sets the data tree mode before any page is measured.
        model->SetDataTreeMode(1); // the chart picked in the list of chart definitions
        for (int p = 0; p < pagesBefore; ++p)
            MeasurePage(p);
        QImage photo(900, 600, QImage::Format_RGB32); // 300 x 200 mm at 76 dpi: sky, a sun, a meadow
        photo.setDotsPerMeterX(3000);
        photo.setDotsPerMeterY(3000);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x) {
                // Inside the sun when the squared distance from (650, 150) is under 3600, a radius
                // of 60 pixels. Rows above 380 are sky and the rest meadow, with values that
                // change along y and x so the picture has no even patches.
                const bool sun = (x - 650) * (x - 650) + (y - 150) * (y - 150) < 60 * 60;
                photo.setPixel(x, y, sun ? qRgb(255, 220, 80)
                                         : y < 380 ? qRgb(90 + y / 4, 150 + y / 5, 235)
                                                   : qRgb(60 + x / 30, 140 - (y - 380) / 4, 50));
            }
        // Saved into the test's own folder, which init removes with the next test.
        const QString path = Home() + QStringLiteral("/photo.png");
        QVERIFY(photo.save(path));
        QSignalSpy created(model.get(), &CModel::CreateDesignationMeasureFinished);
        QSignalSpy updated(model.get(), &CModel::UpdateDesignationMeasureFinished);
        QSignalSpy finished(model.get(), &CModel::MeasurementFinished);
        QSignalSpy unmatched(model.get(), &CModel::DisplayMainWindowPatchColorUnmatchMessage);
        QSignalSpy backColour(model.get(), &CModel::SetDesignationMeasureItemBackColor);
        // Feeds the saved image file to the simulator as a scanned sheet; encodeName gives the
        // path in the local file-name encoding.
        QCOMPARE(OrloSim_InsertSheetFile(QFile::encodeName(path).constData()), 0);
        while (OrloSim_DeliverPending() > 0) {
        }
        // The chart carries a QR code and the photo none: said at once, with no colour warning to cancel.
        QCOMPARE(unmatched.size(), 0);
        QCOMPARE(created.size(), 0);
        QCOMPARE(updated.size(), 0);
        QCOMPARE(finished.size(), 0);
        // The photo leaves no recognition measurement, and the designation measurements are still
        // the zero or one from the pages before.
        QVERIFY(model->GetRecognitionMeasurements()->isEmpty());
        QCOMPARE(model->GetDesignationMeasurements()->size(), pagesBefore);
        // One back-colour signal for each page measured before the photo, and none for the photo.
        QCOMPARE(backColour.size(), pagesBefore);
        // The earlier document is unchanged: still one sheet, page 1, with no empty page added for
        // the photo.
        if (pagesBefore > 0) {
            MeasurementDataSheets stored;
            QCOMPARE(model->ReadDesignationMeasure(model->GetNewMeasurementID(), model->GetSelectedChartID(),
                                                   &stored), 0);
            QCOMPARE(stored.SheetCount, 1);
            QCOMPARE(stored.Sheets[0].PageNumber, 1);
            ClearMeasureFileData(&stored);
        }
        // The only error is that no QR code could be read, and the run is back at its first sheet.
        QCOMPARE(window->errors, QList<int>{kQrCodeUnreadMessage});
        QVERIFY(model->IsFirstSheet());
    }

    // The simulator is set to deliver one more patch after the stop. That patch must be stored
    // without being shown, and must not finish the run or make a document.
    void patchAfterTheStopIsKeptQuietly()
    {
        QVERIFY(PrepareRegisteredRun(1) > 0);
        OrloSim_SetLatePatchAfterStop(1);
        QSignalSpy display(model.get(), &CModel::SetPatchColorDisplay);
        QSignalSpy finished(model.get(), &CModel::MeasurementFinished);
        QCOMPARE(InsertPrintedPage(*model->GetChartDefinition(), 0), 0);
        QVERIFY(DeliverThrough(11));
        const int shown = display.size();
        QVERIFY(shown > 0 && shown < 6);
        // Stops through the controller directly, while patches of the page are still left.
        QCOMPARE(CModelAccess::OrloController(*model)->StopMeasurement(false), 0);
        while (OrloSim_DeliverPending() > 0) {
        }
        // The record count is one above the colours shown: the late patch was stored, but no
        // colour was shown for it.
        QCOMPARE(model->GetCurrentRecordCount(), unsigned(shown + 1));
        QCOMPARE(display.size(), shown);
        QCOMPARE(finished.size(), 0);
        QVERIFY(model->GetDesignationMeasurements()->isEmpty());
    }

    // Stops at three moments. Status 9 is the state a finished page 1 leaves while page 2 is
    // awaited; status 6 is forced by the test in that same place.
    void stopMeasurement_data()
    {
        QTest::addColumn<int>("when"); // 0 stopped, waiting for the next sheet; 1 stopped otherwise; 2 running
        QTest::newRow("stopped at status 9") << 0;
        QTest::newRow("stopped at another status") << 1;
        QTest::newRow("during a run") << 2;
    }
    // Each case measures part of a two-page registered run, then calls StopMeasurementOrlo and
    // compares what it does.
    void stopMeasurement()
    {
        QFETCH(int, when);
        QVERIFY(PrepareRegisteredRun(2) > 0);
        QSignalSpy backColour(model.get(), &CModel::SetDesignationMeasureItemBackColor);
        QSignalSpy created(model.get(), &CModel::CreateDesignationMeasureFinished);
        // Part of page 1 measured and the run still going, so there is no document yet.
        if (when == 2) {
            QCOMPARE(InsertPrintedPage(*model->GetChartDefinition(), 0), 0);
            QVERIFY(DeliverThrough(11));
            QVERIFY(!CModelAccess::OrloController(*model)->IsMeasurementStopped());
        } else {
            // Page 1 is fully measured, so the document already exists before the stop.
            MeasurePage(0); // page 1 stored, the scanner waits for page 2
            QCOMPARE(model->GetOrloDeviceState(), 9);
            if (when == 1)
                model->SetOrloStatus(6);
        }
        const int createdBefore = created.size();
        // Clearing the log first leaves only the calls made by the stop, so the text search below
        // sees whether the stop itself reached the scanner library.
        OrloSim_ClearCallLog();
        model->StopMeasurementOrlo();
        const bool stoppedScanner = QString::fromLatin1(OrloSim_CallLog()).contains("Orlo_StopMeasurement");
        // The scanner is told to stop only while it is measuring; between sheets the stop is
        // handled inside the model.
        QCOMPARE(stoppedScanner, when == 2);
        // With status 6 the stop does nothing: no signal, page 2 still awaited, the status
        // unchanged.
        if (when == 1) {
            // Nothing at all: the run stays as it is.
            QCOMPARE(backColour.size(), 0);
            QCOMPARE(CModelAccess::OrloHost(*model)->GetCurrentChartPageIndex(), 1u);
            QCOMPARE(model->GetOrloDeviceState(), 6);
            return;
        }
        // Every other case ends the run: one back-colour signal for the run's measurement.
        QCOMPARE(backColour.size(), 1);
        QCOMPARE(backColour.at(0).at(0).toInt(), model->GetNewMeasurementID());
        // Only the mid-run stop creates the document, from the partly measured page. At status 9
        // the document already came from page 1 and is not created again.
        QCOMPARE(created.size(), createdBefore + (when == 2 ? 1 : 0));
        if (when == 0)
            QCOMPARE(model->GetOrloDeviceState(), 2);
        QCOMPARE(CModelAccess::OrloHost(*model)->GetCurrentChartPageIndex(), 0u);
        QVERIFY(model->IsFirstSheet());
        QCOMPARE(CModelAccess::DataBuffer(*model)->GetPlannedSheetCount(), 0u);
        QCOMPARE(window->errors, QList<int>{});
    }

    // No chart is created in the model, so no chart is selected and no job is registered. The
    // model has to handle each printed sheet as a recognition run of its own.
    void recognitionRunsExportUnderTheirOwnIds()
    {
        // No chart selected and no QR code: each sheet becomes a recognition measurement of its own, and the
        // real export names its file after it.
        const QString folder = Home() + "/auto";
        // Naming mode 0 with the real writer, so the names on disk are built by the model.
        SetExport(true, folder, 0, 1);
        model->real = true;
        Setting::ConnectSetting record;
        record.Port = QStringLiteral("usb0");
        CModelAccess::ApplicationData(*model)->SetConnectionSetting(record);
        QCOMPARE(model->ConnectOrlo(false), 0);
        ChartDefinitionDataSheets chart;
        MakePrintableChart(&chart, QStringLiteral("LOOSE"), Pages(1), 0);
        QSignalSpy finished(model.get(), &CModel::MeasurementFinished);
        QList<int> ids;
        // Two sheets, each ending in its own recognition measurement. Selection moves to ID 0 of
        // the recognition kind, not to a designation chart.
        for (int run = 0; run < 2; ++run) {
            QCOMPARE(InsertPrintedPage(chart, 0, false), 0);
            while (OrloSim_DeliverPending() > 0) {
            }
            QCOMPARE(finished.size(), run + 1);
            QCOMPARE(finished.last().at(0).toInt(), int(CModel::KindRecognition));
            ids << finished.last().at(1).toInt();
            int selected = -1, kind = -1;
            model->GetSelectedFileID(&selected, &kind);
            QCOMPARE(selected, 0);
            QCOMPARE(kind, int(CModel::KindRecognition));
        }
        ClearChartDefinitionData(&chart);
        // IDs are positive and grow from run to run.
        QVERIFY(ids.at(0) > 0 && ids.at(1) > ids.at(0));
        QCOMPARE(model->GetRecognitionMeasurements()->size(), 2);
        QCOMPARE(window->errors, QList<int>{});
        // The file name is the recognition ID padded to five digits: ID 3 becomes "00003.csv".
        // Each file must exist and be non-empty.
        const QStringList expected = {ZeroPaddedNumber(ids.at(0), 5) + ".csv", ZeroPaddedNumber(ids.at(1), 5) + ".csv"};
        QCOMPARE(model->written, expected);
        for (const QString &name : expected)
            QVERIFY(QFileInfo(folder + "/" + name).size() > 0);
    }

    // RunRecognitionToConfirmation stops the recognition run at the point where the user is asked
    // to confirm the chart.
    void confirmChartHoldsTheRecognitionRun()
    {
        // The user looks at the recognised chart first: nothing is measured or stored until the run goes on.
        Setting::ConnectSetting record;
        record.Port = QStringLiteral("usb0");
        CModelAccess::ApplicationData(*model)->SetConnectionSetting(record);
        QCOMPARE(model->ConnectOrlo(false), 0);
        QSignalSpy canvas(model.get(), &CModel::SetMainWindowChartCanvas);
        QSignalSpy display(model.get(), &CModel::SetPatchColorDisplay);
        QSignalSpy finished(model.get(), &CModel::MeasurementFinished);
        QVERIFY(RunRecognitionToConfirmation(model.get()));
        QCOMPARE(canvas.size(), 1);
        // The chart canvas is set once, with 1 as its first argument.
        QCOMPARE(canvas.at(0).at(0).toInt(), 1);
        // The prescan is done, but no colour is shown, nothing is finished and nothing is stored.
        QVERIFY(model->IsOrloPrescanCompleted());
        QCOMPARE(display.size(), 0);
        QCOMPARE(finished.size(), 0);
        QVERIFY(model->GetRecognitionMeasurements()->isEmpty());

        // Confirmed: the same sheet is measured and becomes a recognition measurement.
        const Setting::UserEnvironment *environment = model->GetUserEnvironment();
        // Confirming starts measurement with the aperture and position gap from the user
        // environment. The delivered events then measure the six patches of the same sheet and
        // store one recognition measurement.
        QCOMPARE(model->StartOrloMeasurement(environment->Aperture, environment->PositionGap), 0);
        while (OrloSim_DeliverPending() > 0) {
        }
        QCOMPARE(display.size(), 6);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(CModel::KindRecognition));
        QCOMPARE(model->GetRecognitionMeasurements()->size(), 1);
        QCOMPARE(window->errors, QList<int>{});
    }

    // Files already on disk take the names the export would pick, so the writer must keep counting
    // suffixes until it finds a free one.
    void realExportNeverOverwrites()
    {
        // A reset sequence number meets two earlier exports: the run writes "_2", the others stay as they were.
        const QString folder = Home() + "/again";
        QVERIFY(QDir().mkpath(folder));
        // Each earlier file holds its own name, so a changed file shows up as different content.
        for (const QString &name : {QStringLiteral("run0007.csv"), QStringLiteral("run0007_1.csv")}) {
            QFile old(folder + "/" + name);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(name.toUtf8());
        }
        // Naming mode 1 with serial number 6 gives the base name "run0007". That name and its "_1"
        // are taken, so "_2" follows.
        SetExport(true, folder, 1, 1);
        model->real = true;
        QVERIFY(PrepareRegisteredRun(1) > 0);
        MeasurePage(0);
        QCOMPARE(model->written, QStringList{"run0007_2.csv"});
        QVERIFY(QFileInfo(folder + "/run0007_2.csv").size() > 0);
        for (const QString &name : {QStringLiteral("run0007.csv"), QStringLiteral("run0007_1.csv")}) {
            QFile old(folder + "/" + name);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), name.toUtf8());
        }
        // The serial number advances to 7 after the export succeeds.
        QCOMPARE(model->GetUserEnvironment()->AutoExportSerialNumber, 7);
        QCOMPARE(window->errors, QList<int>{});
    }

    // Naming mode 0 for a designation run: chart name, an underscore, the measurement ID padded to
    // five digits, and ".csv". With ID 4 that is "FLOWCHART_00004.csv".
    void registeredRunExportNamedAfterChartAndMeasurement()
    {
        const QString folder = Home() + "/named";
        SetExport(true, folder, 0, 1);
        model->real = true;
        QVERIFY(PrepareRegisteredRun(1) > 0);
        MeasurePage(0);
        const QString name = model->GetChartDefinition()->ChartName + "_" +
                             ZeroPaddedNumber(model->GetNewMeasurementID(), 5) + ".csv";
        QCOMPARE(model->written, QStringList{name});
        QVERIFY(QFileInfo(folder + "/" + name).size() > 0);
        // Under this naming the serial number stays at 6.
        QCOMPARE(model->GetUserEnvironment()->AutoExportSerialNumber, 6);
    }

    // White reference 1 is set in the user environment's display settings. The export of a scan
    // with nothing measured has no paper white, so the writer must get 0, while the stored setting
    // stays 1.
    void paperRelativeWithoutPaperWhiteIsWrittenAbsolute()
    {
        Setting::UserEnvironment environment = *model->GetUserEnvironment();
        environment.ConditionSource = 1;
        environment.Display.DensityShown = 1;
        environment.Display.WhiteReference = 1;
        QCOMPARE(model->SetUserEnvironment(environment), 0);
        // Turns on the export after the settings above are saved, so the export sees them.
        SetExport(true, Home() + "/absolute", 1, 1);
        QCOMPARE(model->GetUserEnvironment()->Display.WhiteReference, 1);
        // Called with no run at all, so there is no paper white to take.
        CModelAccess::OrloHost(*model)->SaveMeasurementAfterScan(); // nothing measured: no paper white
        QCOMPARE(model->whiteReferences, QList<int>{0});
        QCOMPARE(model->GetUserEnvironment()->Display.WhiteReference, 1);
    }

    // The recognition list is filled in place through const_cast with one entry fewer than the
    // limit. The registered run's document is then the one that reaches the limit.
    void fullStoreReportedOnce()
    {
        // 5,999 measurement documents: the run that adds the 6,000th reports it once, after the scanner ended.
        auto *recognitions = const_cast<QList<ChartRecogData> *>(model->GetRecognitionMeasurements());
        for (int i = 0; i < CDocumentData::kMeasurementStoreLimit - 1; ++i) {
            ChartRecogData filler;
            // Filler IDs start at 50000.
            filler.ID = 50000 + i;
            recognitions->append(filler);
        }
        QVERIFY(PrepareRegisteredRun(1) > 0);
        MeasurePage(0);
        // The document is still stored: reaching the limit is reported, not refused.
        QCOMPARE(model->GetDesignationMeasurements()->size(), 1);
        QCOMPARE(window->errors, QList<int>{52});
        // Error 52 is shown once, and no message is left parked for later.
        QCOMPARE(CModel::ParkedMessage(), 0);
    }

    // A measurement document that cannot be written says which file and why under its message.
    void unwritableDocumentSaysWhy()
    {
        // The measurement document cannot be written. The error must carry the document's path,
        // under the data folder, and the reason.
        QVERIFY(PrepareRegisteredRun(1) > 0);
        {
            // The limit object lives only inside these braces, so only the storing set off by this
            // page runs under it. IsSet confirms the limit took hold, so the test fails there and
            // not later.
            const FileSizeLimit full(0);
            QVERIFY(full.IsSet());
            MeasurePage(0);
        }
        QCOMPARE(window->errors, QList<int>{51});
        // Native separators, since the detail shows the path that way.
        const QString documents = QDir::toNativeSeparators(AppDataDir());
        QVERIFY2(window->details.value(0).startsWith(documents) &&
                     window->details.value(0).endsWith(
                         QStringLiteral(": the file would be larger than this user may write")),
                 qPrintable(window->details.value(0)));
    }

    // A measurement refused because the data folder was swapped for another is headed as a failed save, not as a
    // full disk, with the reason beneath.
    void storeRefusedOnASwappedFolderSaysWhy()
    {
        // The folder is swapped while the measurement is being stored. The error heading must be
        // 2, not the disk-full one, with the swap given as the reason.
        QVERIFY(PrepareRegisteredRun(1) > 0);
        SwappedDataFolder folder(AppDataDir());
        QVERIFY(folder.IsHeld());
        // Swapped as the measurement is about to be stored, after the sheet was placed.
        bool swapped = false;
        // The hook runs at every check of the data folder. It swaps only once, at the Before check
        // of the first ".vrmeas" target, so the sheet is already placed and the swap meets the
        // save of the measurement.
        DataFolder::SetCheckHookForTesting([&](const QString &target, DataFolder::CheckPoint point) {
            if (swapped || point != DataFolder::CheckPoint::Before || !target.endsWith(QStringLiteral(".vrmeas")))
                return;
            swapped = folder.Swap();
        });
        // Clears the static hook on every way out of the test, including early returns from a
        // failed QVERIFY, so it cannot reach later tests.
        const auto noHook = qScopeGuard([] { DataFolder::SetCheckHookForTesting(DataFolder::CheckHook()); });
        MeasurePage(0);
        QVERIFY(swapped);
        QCOMPARE(window->errors, QList<int>{2});
        QVERIFY2(window->details.value(0).endsWith(
                     QStringLiteral(": the data folder was replaced by another folder while Varemo ran")),
                 qPrintable(window->details.value(0)));
        // The swapped folder records exactly one note.
        QCOMPARE(folder.notes.size(), 1);
    }

    // `held` first hands over page 1's record, as if a run had begun. Each row then sets the app
    // status and hands over a record that may differ in sheet number, chart code or patch count.
    void scannedBarcodes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("held");    // the first sheet of the selected chart is already held
        QTest::addColumn<int>("sheet");    // sheet number of the record handed over
        QTest::addColumn<bool>("known");   // the record names the selected chart
        QTest::addColumn<bool>("matches"); // the record agrees with the chart's page
        QTest::addColumn<int>("verdict");  // 0 measured, else the message saying why not, or -1 said already
        QTest::addColumn<int>("listed");
        const int notListed = kSheetChartNotListedMessage, notOfChart = kSheetPageNotOfChartMessage;
        QTest::newRow("first record of a known chart") << 0 << false << 1 << true << true << 0 << 1;
        QTest::newRow("first record of a chart in no list") << 0 << false << 1 << false << true << notListed << 0;
        QTest::newRow("first record of a page the chart lacks") << 0 << false << 3 << true << true << notOfChart << 0;
        QTest::newRow("next sheet of the run") << 0 << true << 2 << true << true << 0 << 2;
        QTest::newRow("next sheet not matching the chart") << 0 << true << 2 << true << false << notOfChart << 0;
        QTest::newRow("sheet already read starts anew") << 0 << true << 1 << true << true << 0 << 1;
        QTest::newRow("a chart in no list ends the run") << 0 << true << 1 << false << true << notListed << 0;
        QTest::newRow("settings open") << 3 << true << 2 << true << true << int(kSheetRefusedAndSaid) << 0;
        QTest::newRow("no window") << 1 << false << 1 << true << true << int(kSheetRefusedAndSaid) << 0;
    }
    // Calls HandleScannedBarcode directly, with no scanner events, and compares its result and the
    // held codes.
    void scannedBarcodes()
    {
        QFETCH(int, status);
        QFETCH(bool, held);
        QFETCH(int, sheet);
        QFETCH(bool, known);
        QFETCH(bool, matches);
        QFETCH(int, verdict);
        QFETCH(int, listed);
        QVERIFY(PrepareRegisteredRun(2) > 0);
        const ChartDefinitionDataSheets &chart = *model->GetChartDefinition();
        // The first record must be accepted and held, so rows that build on a run in progress
        // start from one held code.
        if (held) {
            SheetInfoRecord first;
            FillSheetInfoRecord(&first, chart, 0);
            QCOMPARE(CModelAccess::OrloHost(*model)->HandleScannedBarcode(first), 0);
            QCOMPARE(model->GetReadBarcodes().size(), 1);
        }
        model->SetAppStatus(status);
        SheetInfoRecord record;
        // The record is built from an existing page, never beyond the chart: sheet 3 on the
        // two-page chart uses page index qMin(3, 2) - 1 = 1, and SheetNumber is then set to 3.
        FillSheetInfoRecord(&record, chart, qMin(sheet, chart.SheetCount) - 1);
        record.SheetNumber = sheet;
        if (!known)
            std::memcpy(record.ChartCode, "OTHERCHART", 10);
        if (!matches)
            record.PatchCount += 1;
        QCOMPARE(CModelAccess::OrloHost(*model)->HandleScannedBarcode(record), verdict);
        QCOMPARE(model->GetReadBarcodes().size(), listed);
        // A second accepted sheet moves the run to page index 1.
        if (listed == 2)
            QCOMPARE(CModelAccess::OrloHost(*model)->GetCurrentChartPageIndex(), 1u);
    }

    // A density sheet's QR code names its chart through the device code a printer gives it ("Barcode.lst" maps
    // "5A1" to the preset "A4_1"), never through its own chart-code field. A sheet with the program's own code that
    // came without a job is not measured, whatever the template's size rule: the window hears which list holds the
    // chart it names.
    void scannedBarcodesForDensity_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("deviceCode");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("chartCode");
        QTest::addColumn<int>("templateIndex"); // -1: the preset's own
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("refusal"); // 0: none
        QTest::addColumn<QString>("copy"); // a one-page chart of 506 patches added under the preset's template
        QTest::newRow("7, printer's code names the preset")
            << 7 << QByteArray("0115") << QByteArray("P0A1 127.0.0.1") << QByteArray() << -1 << true << true << 0
            << QString();
        QTest::newRow("8, printer's code names the preset")
            << 8 << QByteArray("0115") << QByteArray("P0A1") << QByteArray("NODENSITY") << -1 << true << true << 0
            << QString();
        QTest::newRow("7, printer's code of another template")
            << 7 << QByteArray("0115") << QByteArray("P0A1") << QByteArray() << 0 << true << false << 0 << QString();
        QTest::newRow("7, printer's code names the preset and a copy of its first word alike")
            << 7 << QByteArray("0115") << QByteArray("P0A1") << QByteArray() << -1 << false << false
            << int(CModel::RefusedChartsAlike) << "A4_1 copy";
        QTest::newRow("7, printer's code names the preset, a chart of a longer first word beside it")
            << 7 << QByteArray("0115") << QByteArray("P0A1") << QByteArray() << -1 << true << true << 0 << "A4_10";
        QTest::newRow("7, own chart code names the unticked preset")
            << 7 << QByteArray("0000") << QByteArray("P0A1") << QByteArray("A4_1") << -1 << false << false
            << int(CModel::RefusedUnregisteredChart) << QString();
        QTest::newRow("7, own chart code names the preset of another template")
            << 7 << QByteArray("0000") << QByteArray() << QByteArray("A4_1") << 0 << false << false
            << int(CModel::RefusedNoTemplateChart) << QString();
        QTest::newRow("8, own code of no chart, template second number 0")
            << 8 << QByteArray("0000") << QByteArray() << QByteArray("NODENSITY") << 0 << false << false
            << int(CModel::RefusedUnlistedChart) << QString();
        QTest::newRow("7, own code of no chart, template second number 1")
            << 7 << QByteArray("0000") << QByteArray() << QByteArray("NODENSITY") << 4 << false << false
            << int(CModel::RefusedUnlistedChart) << QString();
        QTest::newRow("7, own code of no chart, no template second number")
            << 7 << QByteArray("0000") << QByteArray() << QByteArray("NODENSITY") << 99 << false << false
            << int(CModel::RefusedUnlistedChart) << QString();
    }
    // Each row builds one QR record by hand and hands it to HandleScannedBarcode with the density
    // template and app status set. It then checks whether the record is accepted and held, which
    // chart is announced, and which reason a refusal gives.
    void scannedBarcodesForDensity()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, deviceCode);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, chartCode);
        QFETCH(int, templateIndex);
        QFETCH(bool, accepted);
        QFETCH(bool, found);
        QFETCH(int, refusal);
        QFETCH(QString, copy);
        // The installed preset "A4_1" of 506 patches under template 7; none under the other templates used here.
        constexpr int kPresetTemplate = 7;
        int presetId = 0;
        // Looks for the installed "A4_1" with 506 patches. None of them may stand under the row's
        // template, so a row that uses another template cannot find it there by accident. The one
        // under template 7 gives the ID the found signal must carry.
        for (const DensityBalanceData &chart : *model->GetDensityCharts()) {
            if (chart.ChartName == QLatin1String("A4_1") && chart.ChartPatchCount == 506) {
                QVERIFY(chart.Template != templateIndex);
                if (chart.Template == kPresetTemplate)
                    presetId = chart.ID;
            }
        }
        QVERIFY(presetId > 0);
        if (templateIndex < 0)
            templateIndex = kPresetTemplate;
        // The copy is a one-page density chart of 22 x 23 = 506 patches, the preset's count, made
        // under the preset's template and renamed. It either clashes with the preset or, with a
        // longer first word, must not.
        if (!copy.isEmpty()) {
            ChartDefinitionDataSheets chart;
            MakeChart(&chart, 1, 22, 23);
            const int created = model->CreateDensityChart(kPresetTemplate, 0, &chart);
            ClearChartDefinitionData(&chart);
            QCOMPARE(created, 0);
            model->SelectFileID(CModel::KindDensityChart, model->GetDensityCharts()->last().ID, 0);
            QCOMPARE(model->RenameDensityChart(copy), 0);
        }
        SheetInfoRecord record;
        // Zeroed first, so every byte not copied below is 0. The check on accepted rows can then
        // compare the whole record with memcmp.
        std::memset(&record, 0, sizeof record);
        std::memcpy(record.ModelText, "Orlo", 4);
        std::memcpy(record.DeviceCode, deviceCode.constData(), 4);
        // Copies as many bytes as each field text has; an empty chart code copies nothing.
        std::memcpy(record.ChartCode, chartCode.constData(), size_t(chartCode.size()));
        std::memcpy(record.Text, text.constData(), size_t(text.size()));
        record.SheetCount = 1;
        record.SheetNumber = 1;
        record.PatchCount = 506;
        // Template and status are set last, so the chart added above does not depend on them.
        model->SetDensityTemplateIndex(templateIndex);
        model->SetAppStatus(status);
        QSignalSpy foundSpy(model.get(), &CModel::FindDensityChartFound);
        QSignalSpy refused(model.get(), &CModel::NoDensityChartForSheet);
        // Acceptance means a return of 0. The record is then held and nothing is refused.
        QCOMPARE(CModelAccess::OrloHost(*model)->HandleScannedBarcode(record) == 0, accepted);
        QCOMPARE(model->GetReadBarcodes().size(), accepted ? 1 : 0);
        QCOMPARE(foundSpy.size(), found ? 1 : 0);
        // A sheet the density window drops is said, never dropped in silence.
        QCOMPARE(refused.size(), accepted ? 0 : 1);
        if (!accepted)
            QCOMPARE(refused.at(0).at(0).toInt(), refusal);
        // Both charts the code fits are named.
        if (refusal == CModel::RefusedChartsAlike)
            QCOMPARE(refused.at(0).at(1).toString(), QStringLiteral("A4_1, ") + copy);
        if (found)
            QCOMPARE(foundSpy.at(0).at(0).toInt(), presetId);
        if (accepted)
            QCOMPARE(std::memcmp(&model->GetReadBarcodes().first(), &record, sizeof record), 0);
    }

    void recognitionResultSignals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("route"); // 0 none, 1 main window, 2 density window
        QTest::newRow("main window") << 0 << 1;
        QTest::newRow("density with chart") << 7 << 2;
        QTest::newRow("density without chart") << 8 << 0;
    }
    // Feeds a recognition result directly. The lambdas note the display signals in the order they
    // come, with their page and count arguments, to show which window is given the result for each
    // app status.
    void recognitionResultSignals()
    {
        QFETCH(int, status);
        QFETCH(int, route);
        const int id = CreateChart(model.get(), 1, 2, 3);
        QCOMPARE(model->SelectFileID(CModel::KindDesignationChart, id, id), 0);
        model->SetAppStatus(status);
        // With a null image the call returns 10001, before any display.
        QCOMPARE(model->SetRecognitionResult(nullptr, nullptr, nullptr, 0), 10001);
        // A 40 x 30 image of one grey value, 8 bits per pixel.
        QVector<uchar> pixels(40 * 30, 200);
        const OrloImage image = {40, 30, 8, pixels.data()};
        // Three points for row 0 column 0, row 0 column 1 and row 1 column 0 of area 0, so the
        // expected record count becomes 3.
        const OrloMeasurePoint points[3] = {{2200, 1600, 0, 0, 0}, {3400, 1600, 0, 0, 1}, {2200, 2800, 0, 1, 0}};
        QStringList order;
        connect(model.get(), &CModel::SetMeasuredPointDisplay, this, [&](MeasurementData *, uint page, uint sheets) {
            order << QStringLiteral("points %1/%2").arg(page).arg(sheets);
        });
        connect(model.get(), &CModel::SetChartDisplay, this, [&](ChartDefinitionDataSheets *, uint page, uint, uint count, uint) {
            order << QStringLiteral("chart %1 %2").arg(page).arg(count);
        });
        connect(model.get(), &CModel::SetMeasurePointDisplayDensity, this,
                [&](MeasurementData *, uint page, uint sheets) { order << QStringLiteral("density points %1/%2").arg(page).arg(sheets); });
        connect(model.get(), &CModel::SetChartDisplayDensity, this,
                [&](ChartDefinitionDataSheets *, uint page, uint) { order << QStringLiteral("density chart %1").arg(page); });
        QCOMPARE(model->SetRecognitionResult(nullptr, &image, points, 3), 0);
        QCOMPARE(CModelAccess::OrloHost(*model)->GetExpectedRecordCount(), 3u);
        // One entry per route: nothing; measured points then the chart for the main window; or the
        // density versions of both.
        const QStringList expected[3] = {{}, {"points 1/1", "chart 1 3"}, {"density points 1/1", "density chart 1"}};
        QCOMPARE(order, expected[route]);
    }

    // Only RGB with all three values at 255, or CMYK with all four at 0, counts as paper white;
    // one step off, or colour format 0, does not.
    void paperWhiteFromMeasurement_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QVector<float>>("values");
        QTest::addColumn<bool>("found");
        QTest::newRow("RGB white") << 1 << QVector<float>{255, 255, 255} << true;
        QTest::newRow("RGB near white") << 1 << QVector<float>{255, 255, 254} << false;
        QTest::newRow("CMYK zero") << 2 << QVector<float>{0, 0, 0, 0} << true;
        QTest::newRow("CMYK with black") << 2 << QVector<float>{0, 0, 0, 1} << false;
        QTest::newRow("no colour format") << 0 << QVector<float>{0, 0, 0} << false;
    }
    // Patch 1 of a 1 x 3 chart is given the row's format and values. Its measured block is set
    // apart from the others, and SetPaperWhiteFromMeasurement must report whether it was found.
    void paperWhiteFromMeasurement()
    {
        QFETCH(int, format);
        QFETCH(QVector<float>, values);
        QFETCH(bool, found);
        Setting::MeasureConditionSetting conditions = *model->GetMeasurementCondition(0);
        // Density shown with white reference on, so a paper white is needed in condition 0.
        conditions.DensityShown = 1;
        conditions.WhiteReference = 1;
        QCOMPARE(model->SetMeasureCondition(conditions, 0), 0);
        // Patch 1 of a 1 x 3 page carries the colour under test; its measured block is the paper.
        const int id = CreateChart(model.get(), 1, 1, 3);
        QCOMPARE(model->SelectFileID(CModel::KindDesignationChart, id, id), 0);
        ChartDefinitionData::Sheet &sheet = model->GetChartDefinition()->Sheets[0];
        // Patch 0's third colour value becomes 200, so it matches neither RGB white nor CMYK zero
        // in any format.
        sheet.Patches[0].ColorValue[2] = 200.0f;
        sheet.Patches[1].ColorFormat = format;
        for (int i = 0; i < values.size(); ++i)
            sheet.Patches[1].ColorValue[i] = values.at(i);
        // The measurement is built directly in the data buffer: one page, page number 1, three
        // records in columns 0 to 2.
        MeasurementDataSheets *measurement = CModelAccess::DataBuffer(*model)->GetMeasurement();
        measurement->SheetCount = 1;
        measurement->Sheets = NewMeasurementPages(1);
        MeasurementData &page = measurement->Sheets[0];
        page.PageNumber = 1;
        page.RecordCount = 3;
        page.Records = NewMeasurementRecords(3);
        float paper[kInstrumentValueCount];
        for (int k = 0; k < 3; ++k) {
            page.Records[k].Column = k;
            for (int i = 0; i < kInstrumentValueCount; ++i)
                page.Records[k].Values[i] = i < 72 ? (k == 1 ? 0.9f : 0.3f) : 1.0f;
        }
        // A copy of the paper block, to be calculated again below.
        std::copy(page.Records[1].Values, page.Records[1].Values + kInstrumentValueCount, paper);
        QCOMPARE(model->SetPaperWhiteFromMeasurement(), found);
        if (!found)
            return;
        // The paper block measured relative to itself has no density left.
        float out[COrloSDKController::kPatchValueCount] = {};
        // The first condition ID in the mask; value(0) gives 0 if the mask is empty.
        const int condition = MeasurementConditionIdsFromMask(conditions.ConditionMask).value(0);
        QCOMPARE(CModelAccess::OrloController(*model)->CalculatePatchValues(out, paper, conditions, condition), 0);
        // Each of the first four values is 0.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(out[i], 0.0f);
    }

    // Patches 1 and 2 are both white. The first calculation is made to fail, so the paper white
    // must come from patch 2, the next white patch, and the search must not stop at the failure.
    void paperWhiteFirstAcceptedWins()
    {
        Setting::MeasureConditionSetting conditions = *model->GetMeasurementCondition(0);
        conditions.DensityShown = 1;
        conditions.WhiteReference = 1;
        QCOMPARE(model->SetMeasureCondition(conditions, 0), 0);
        const int id = CreateChart(model.get(), 1, 1, 3);
        QCOMPARE(model->SelectFileID(CModel::KindDesignationChart, id, id), 0);
        ChartDefinitionData::Sheet &sheet = model->GetChartDefinition()->Sheets[0];
        for (int k = 0; k < 3; ++k) {
            sheet.Patches[k].ColorFormat = 1;
            // Patch 0 gets 10 for R, G and B, and the others 255, so only patches 1 and 2 are
            // white.
            std::fill(sheet.Patches[k].ColorValue, sheet.Patches[k].ColorValue + 3, k == 0 ? 10.0f : 255.0f);
        }
        MeasurementDataSheets *measurement = CModelAccess::DataBuffer(*model)->GetMeasurement();
        measurement->SheetCount = 1;
        measurement->Sheets = NewMeasurementPages(1);
        MeasurementData &page = measurement->Sheets[0];
        page.PageNumber = 1;
        page.RecordCount = 3;
        page.Records = NewMeasurementRecords(3);
        for (int k = 0; k < 3; ++k) {
            page.Records[k].Column = k;
            for (int i = 0; i < kInstrumentValueCount; ++i)
                page.Records[k].Values[i] = i < 72 ? 0.5f + 0.2f * float(k) : 1.0f;
        }
        // The first white patch cannot be calculated: the second one is taken.
        OrloSim_FailNext("Orlo_CalculateData", 1);
        QVERIFY(model->SetPaperWhiteFromMeasurement());
        float out[COrloSDKController::kPatchValueCount] = {};
        const int condition = MeasurementConditionIdsFromMask(conditions.ConditionMask).value(0);
        // Patch 2's own block, calculated against the paper white, gives 0 in its first four
        // values.
        QCOMPARE(CModelAccess::OrloController(*model)->CalculatePatchValues(out, page.Records[2].Values, conditions,
                                                                            condition),
                 0);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(out[i], 0.0f);
    }

    // A one-page chart with the current sheet set to index 1, past its last page. Storing a patch
    // there must fail and leave the record count at 0.
    void patchBeyondTheSheetsIsRefused()
    {
        const int id = CreateChart(model.get(), 1, 2, 3);
        QCOMPARE(model->SelectFileID(CModel::KindDesignationChart, id, id), 0);
        model->SetCurrentSheetIndex(1);
        const int location[3] = {0, 0, 0};
        // Only the first value is 1.0; aggregate initialisation sets the rest to 0.
        float block[kInstrumentValueCount] = {1.0f};
        PatchColorResult colors;
        QCOMPARE(CModelAccess::OrloHost(*model)->StoreMeasuredPatch(0, location, 1, block, colors), 10017);
        QCOMPARE(model->GetCurrentRecordCount(), 0u);
        // A null location gives a different code, 10002.
        QCOMPARE(CModelAccess::OrloHost(*model)->StoreMeasuredPatch(0, nullptr, 1, block, colors), 10002);
    }

    // Two charts, each with its job at the connected scanner. SelectChartFromJobNumber succeeds
    // only if, after its signal, the chart of that job is the one selected.
    void selectChartFromJob()
    {
        QVERIFY(CModelAccess::ApplicationData(*model));
        Setting::ConnectSetting record;
        record.Port = QStringLiteral("usb0");
        CModelAccess::ApplicationData(*model)->SetConnectionSetting(record);
        QCOMPARE(model->ConnectOrlo(false), 0);
        const int a = CreateChart(model.get(), 1, 1, 2);
        const int b = CreateChart(model.get(), 1, 1, 2);
        // Each chart is selected before its job is registered, since registration works on the
        // selected chart.
        for (int id : {a, b}) {
            model->SelectFileID(CModel::KindDesignationChart, id, id);
            QCOMPARE(model->RegisterDesignationChartJob(), 0);
        }
        const int jobA = CModelAccess::DocumentData(*model)->FindDesignationChart(a)->JobNumber;
        // Already selected: nothing asked.
        QSignalSpy asked(model.get(), &CModel::SelectDesigChartFromFileID);
        model->SelectFileID(CModel::KindDesignationChart, a, a);
        QCOMPARE(CModelAccess::OrloHost(*model)->SelectChartFromJobNumber(jobA), 0);
        QCOMPARE(asked.size(), 0);
        // Never taken.
        model->SelectFileID(CModel::KindDesignationChart, b, b);
        // No handler changes the selection, so b stays selected and the call fails.
        QCOMPARE(CModelAccess::OrloHost(*model)->SelectChartFromJobNumber(jobA), 10036);
        // Taken inside the emission.
        const auto take = connect(model.get(), &CModel::SelectDesigChartFromFileID, this,
                                  [this](int id) { model->SelectFileID(CModel::KindDesignationChart, id, id); });
        QCOMPARE(CModelAccess::OrloHost(*model)->SelectChartFromJobNumber(jobA), 0);
        // Removes this handler, so in the last case only the handler that selects b runs.
        disconnect(take);
        // Another chart taken.
        model->SelectFileID(CModel::KindDesignationChart, b, b);
        // The handler selects b whatever ID is asked for, so the call fails again.
        connect(model.get(), &CModel::SelectDesigChartFromFileID, this,
                [this, b](int) { model->SelectFileID(CModel::KindDesignationChart, b, b); });
        QCOMPARE(CModelAccess::OrloHost(*model)->SelectChartFromJobNumber(jobA), 10036);
    }

    // A failure is also told to the density window, which says why the sheet was not measured; the installed
    // "Barcode.lst" maps the code "5A1" to the preset "A4_1", an A4 page under template 7 alone.
    void densityChartBySize_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("templateIndex");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("announced"); // -2: none, -1: the undecodable code, 0: the preset, 1: the one added
        QTest::addColumn<int>("refusal");   // 0: none
        QTest::addColumn<int>("pages");     // an "A4_1" of 506 patches added under template 0; 0: none
        QTest::addColumn<bool>("readable"); // its file left whole
        QTest::newRow("no code read") << QString() << 7 << 0 << -1 << 0 << 0 << true;
        QTest::newRow("code too short") << "ab" << 7 << 10047 << -2 << int(CModel::RefusedNoTemplateChart) << 0
                                        << true;
        QTest::newRow("code of no density chart")
            << "x~~" << 7 << 10047 << -2 << int(CModel::RefusedNoTemplateChart) << 0 << true;
        QTest::newRow("no printer's code: a chart of the main list")
            << "0000" << 7 << 10048 << -2 << int(CModel::RefusedMainListChart) << 0 << true;
        QTest::newRow("no density chart of this template")
            << "5A1" << 0 << 10048 << -2 << int(CModel::RefusedNoTemplateChart) << 0 << true;
        QTest::newRow("the preset of its template") << "5A1" << 7 << 0 << 0 << 0 << 0 << true;
        QTest::newRow("its template's chart of the code has two pages")
            << "5A1" << 0 << 10049 << -2 << int(CModel::RefusedNoOnePageChart) << 2 << true;
        QTest::newRow("its template's chart of the code cannot be read")
            << "5A1" << 0 << 10049 << -2 << int(CModel::RefusedNoOnePageChart) << 1 << false;
        QTest::newRow("its template's own one-page chart of the code") << "5A1" << 0 << 0 << 1 << 0 << 1 << true;
    }
    // Calls SelectDensityChartForScannedChart with a size and a printer's code. It checks the
    // result, the chart announced to go on with, and the refusal the density window is given.
    void densityChartBySize()
    {
        QFETCH(QString, code);
        QFETCH(int, templateIndex);
        QFETCH(int, result);
        QFETCH(int, announced);
        QFETCH(int, refusal);
        QFETCH(int, pages);
        QFETCH(bool, readable);
        int presetId = 0;
        // The preset's ID under template 7.
        for (const DensityBalanceData &chart : *model->GetDensityCharts()) {
            if (chart.ChartName == QLatin1String("A4_1") && chart.Template == 7)
                presetId = chart.ID;
        }
        QVERIFY(presetId > 0);
        int addedId = 0;
        // The added chart has 506 patches: 22 x 23 on one page, or 11 x 23 = 253 on each of two
        // pages. It is made under template 0 and renamed "A4_1", so only its page count, or
        // whether its file can be read, decides the row.
        if (pages > 0) {
            // 506 patches on one page, or 11 x 23 on each of two.
            ChartDefinitionDataSheets chart;
            MakeChart(&chart, pages, pages == 1 ? 22 : 11, 23);
            const int created = model->CreateDensityChart(0, 0, &chart);
            ClearChartDefinitionData(&chart);
            QCOMPARE(created, 0);
            addedId = model->GetDensityCharts()->last().ID;
            model->SelectFileID(CModel::KindDensityChart, addedId, 0);
            QCOMPARE(model->RenameDensityChart(QStringLiteral("A4_1")), 0);
            if (!readable) {
                // Overwrites the chart's file with the 11 bytes of "not a chart", so it cannot be
                // read as a chart.
                QFile file(CModelAccess::DocumentData(*model)->DensityChartPath(addedId));
                QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
                QCOMPARE(file.write("not a chart"), qint64(11));
            }
        }
        model->SetDensityTemplateIndex(templateIndex);
        QSignalSpy continued(model.get(), &CModel::DisplayDensityMeasureContinue);
        QSignalSpy refused(model.get(), &CModel::NoDensityChartForSheet);
        // No code means size 0 by 0. Otherwise 21000 by 29700, A4's 210 by 297 times 100.
        const unsigned size = code.isNull() ? 0 : 21000;
        QCOMPARE(model->SelectDensityChartForScannedChart(size, size ? 29700 : 0, code), result);
        // At most one announcement. Its ID is the preset's, the added chart's, or -1 for a code
        // that cannot be decoded.
        QCOMPARE(continued.size(), announced == -2 ? 0 : 1);
        if (announced != -2)
            QCOMPARE(continued.at(0).at(0).toInt(), announced == 0 ? presetId : announced == 1 ? addedId : -1);
        // A refusal is signalled exactly when the row expects one, and carries the row's reason.
        QCOMPARE(refused.size(), refusal == 0 ? 0 : 1);
        if (refusal != 0)
            QCOMPARE(refused.at(0).at(0).toInt(), refusal);
    }

    // With export off, SaveMeasurementAfterScan does not even create the folder.
    void automaticExportOff()
    {
        SetExport(false, Home() + "/out", 0, 1);
        CModelAccess::OrloHost(*model)->SaveMeasurementAfterScan();
        QVERIFY(!QDir(Home() + "/out").exists());
        QVERIFY(window->errors.isEmpty());
    }

    // The first folder lacks one level and is created. The second also lacks its parent, and the
    // export reports 57 with the folder's native path and the reason.
    void automaticExportFolders()
    {
        SetExport(true, Home() + "/one", 1, 1);
        CModelAccess::OrloHost(*model)->SaveMeasurementAfterScan();
        QVERIFY(QDir(Home() + "/one").exists());
        // Serial number 6 gives "run0007.csv" and leaves 7 stored.
        QCOMPARE(model->written, QStringList{"run0007.csv"});
        QCOMPARE(model->GetUserEnvironment()->AutoExportSerialNumber, 7);
        SetExport(true, Home() + "/two/levels", 1, 1);
        CModelAccess::OrloHost(*model)->SaveMeasurementAfterScan();
        QCOMPARE(window->errors, QList<int>{57});
        QCOMPARE(window->details, QStringList{QDir::toNativeSeparators(Home() + "/two/levels") +
                                              QStringLiteral(": the export folder could not be created")});
    }

    // An earlier file holds the name the export would pick. The export writes "_1" beside it and
    // leaves its content as it was.
    void automaticExportNeverOverwrites()
    {
        const QString folder = Home() + "/keep";
        QVERIFY(QDir().mkpath(folder));
        QFile old(folder + "/run0007.csv");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("earlier");
        // Closed first, so the file can be opened again below to read what is on disk.
        old.close();
        SetExport(true, folder, 1, 1);
        CModelAccess::OrloHost(*model)->SaveMeasurementAfterScan();
        QCOMPARE(model->written, QStringList{"run0007_1.csv"});
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("earlier"));
        QVERIFY(window->errors.isEmpty());
    }

    // One file per condition: as many writes as condition IDs in the mask of condition 0. More
    // than one, so the single-file case could not pass.
    void automaticExportOneFilePerCondition()
    {
        SetExport(true, Home() + "/per", 1, 0);
        CModelAccess::OrloHost(*model)->SaveMeasurementAfterScan();
        const int conditions = MeasurementConditionIdsFromMask(model->GetMeasurementCondition(0)->ConditionMask).size();
        QCOMPARE(model->written.size(), conditions);
        QVERIFY(conditions > 1);
    }

    // A process killed between two files of an export with one file per condition leaves none of them; the
    // next export into the folder writes the whole set and removes the killed one's temporary, known by the
    // writer's prefix and held by no writer.
    void exportSetKilledPartWay()
    {
        // A page is measured first, so the export has data. In the forked child the real writer
        // runs and is killed after its first file. Of the set, no CSV may be left.
        QVERIFY(PrepareRegisteredRun(1) > 0);
        MeasurePage(0);
        const QString folder = Home() + "/set";
        SetExport(true, folder, 1, 0);
        model->real = true;
        const int conditions = MeasurementConditionIdsFromMask(model->GetMeasurementCondition(0)->ConditionMask).size();
        QVERIFY(conditions > 1);
        model->killAfter = 1;
        // The child runs the export on its own copy of the process. `_exit` is reached only if no
        // kill came, and the parent's WIFSIGNALED check then fails.
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            CModelAccess::OrloHost(*model)->SaveMeasurementAfterScan();
            ::_exit(0);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        // None of the set's CSV files is visible, the one written before the kill included.
        QCOMPARE(QDir(folder).entryList({"*.csv"}, QDir::Files), QStringList());

        // The same export again in the test process, with the kill off and the list cleared, so
        // only this run's names are counted.
        model->killAfter = 0;
        model->written.clear();
        CModelAccess::OrloHost(*model)->SaveMeasurementAfterScan();
        QCOMPARE(window->errors, QList<int>{});
        QCOMPARE(model->written.size(), conditions);
        // Hidden files are listed too. Every file in the folder must be one the writer reported,
        // so no temporary from the killed run may be left.
        QStringList onDisk = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QStringList written = model->written;
        onDisk.sort();
        written.sort();
        QCOMPARE(onDisk, written);
    }

    // A writer that fails with 70001 gives error 57, and the serial number is not advanced.
    void automaticExportFailure()
    {
        SetExport(true, Home() + "/fail", 1, 1);
        model->failWith = 70001;
        CModelAccess::OrloHost(*model)->SaveMeasurementAfterScan();
        QCOMPARE(window->errors, QList<int>{57});
        QCOMPARE(model->GetUserEnvironment()->AutoExportSerialNumber, 6);
    }

    // The second of three conditions cannot be calculated: every file is still written, that condition's block
    // without rows, and the failure is reported once with the condition's name.
    void exportGoesOnPastAFailedCondition_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<bool>("single");
        QTest::newRow("export, one file per condition") << false << false;
        QTest::newRow("export, one file") << false << true;
        QTest::newRow("automatic, one file per condition") << true << false;
        QTest::newRow("automatic, one file") << true << true;
    }
    // The page is measured with export off, so only the export below writes files. Conditions 0,
    // 15 and 16 are then set with the automatic illuminant, and the first user-light registration
    // is made to fail.
    void exportGoesOnPastAFailedCondition()
    {
        QFETCH(bool, automatic);
        QFETCH(bool, single);
        const QString folder = Home() + "/out";
        SetExport(false, folder, 1, single);
        QVERIFY(PrepareRegisteredRun(1) > 0);
        MeasurePage(0);
        QCOMPARE(window->errors, QList<int>{});

        // M0 and two user-light conditions; "Auto" takes each user condition's own light, which the scanner
        // library is given first: the first of those registrations fails.
        auto lights = std::make_unique<EnvironLightData[]>(2);
        lights[0] = Light(QStringLiteral("Lamp"), 0.8f);
        lights[1] = Light(QStringLiteral("Window"), 1.0f);
        QCOMPARE(CModelAccess::IlluminantData(*model)->SetEnvironLightData(2, std::move(lights)), 0);
        CModelAccess::IlluminantData(*model)->RebuildSlots();
        const QVector<int> ids = {0, 15, 16};
        QStringList names;
        for (int id : ids)
            names << MeasurementConditionName(id, model->GetUserIlluminants());
        QVERIFY(!names.at(1).isEmpty() && !names.at(2).isEmpty());
        Setting::MeasureConditionSetting conditions = *model->GetMeasurementCondition(0);
        conditions.ConditionMask = 0;
        // The mask holds only the three condition bits.
        for (int id : ids)
            conditions.ConditionMask |= MeasurementConditionBit(id);
        conditions.Illuminant = kAutoIlluminantId;
        QCOMPARE(model->SetMeasureCondition(conditions, 0), 0);
        model->real = true;
        OrloSim_FailNext("Orlo_RegisterUserIlluminant", 1);

        // The automatic export with serial 6 writes "run0007.csv"; the direct export writes
        // "export.csv" with a fixed date text.
        QString path = folder + "/run0007.csv";
        if (automatic) {
            SetExport(true, folder, 1, single);
            CModelAccess::OrloHost(*model)->SaveMeasurementAfterScan();
        } else {
            QVERIFY(QDir().mkpath(folder));
            path = folder + "/export.csv";
            model->ExportMeasureData(path, 0, QStringLiteral("2024/01/31 08:05:09"));
        }

        // Six rows per block, one for each patch of the page. The failed condition 15 has none.
        const QVector<int> expectedRows = {6, 0, 6};
        // In one file the three blocks come in condition order. With one file per condition, each
        // name comes from BuildMeasurementFileName and holds one block.
        if (single) {
            QCOMPARE(model->written, QStringList{QFileInfo(path).fileName()});
            QCOMPARE(DataRowsPerBlock(path), expectedRows);
        } else {
            QStringList files;
            for (int k = 0; k < ids.size(); ++k) {
                const QString file = model->BuildMeasurementFileName(path, ids.at(k));
                files << QFileInfo(file).fileName();
                QCOMPARE(DataRowsPerBlock(file), QVector<int>{expectedRows.at(k)});
            }
            QCOMPARE(model->written, files);
        }
        // One error, 34. Its detail names the failed condition and not the one after it.
        QCOMPARE(window->errors, QList<int>{34});
        QVERIFY2(window->details.value(0).contains(names.at(1)), qPrintable(window->details.value(0)));
        QVERIFY(!window->details.value(0).contains(names.at(2)));
        if (automatic)
            QCOMPARE(model->GetUserEnvironment()->AutoExportSerialNumber, 7);
    }

private:
    // The data rows of each condition block of an own-text export.
    static QVector<int> DataRowsPerBlock(const QString &path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        QVector<int> rows;
        // An END with no BEGIN before it is ignored.
        int inBlock = -1; // lines since "#BEGIN_MEASUREMENT_DATA", the field names included
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.startsWith("#BEGIN_MEASUREMENT_DATA")) {
                inBlock = 0;
            } else if (line.startsWith("#END_MEASUREMENT_DATA") && inBlock >= 0) {
                // The count includes the field-name line, so one is taken off: BEGIN, a header,
                // six rows and END give 7 - 1 = 6.
                rows << inBlock - 1;
                inBlock = -1;
            } else if (inBlock >= 0) {
                ++inBlock;
            }
        }
        return rows;
    }
};

// Runs the tests under a core application with no GUI. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestModelFlows)
#include "test_model_flows.moc"
