// Runs of a chart without a code with other sheets fed between its pages, through the model and the simulated
// scanner with the main window answering, under "Pause measurement" and "Continue measurement". The run goes in
// page order: its next page is what a sheet of it is compared with, and a sheet of another chart between its pages
// is judged as any sheet is (a QR sheet by its code, a sheet without one by its grid) and stored or refused with
// its own reason while the run waits aside; the run's next page still completes it. A sheet passed over is listed
// under its own chart and page, or under none where nothing of it is known, and a refused sheet feeds the next.
#include "qrsheets.h"

#include "app/checkchartcoordinate.h"
#include "app/constants.h"
#include "app/messagetables.h"
#include "app/recordhelpers.h"
#include "mainwindow/vcmainwindow.h"
#include "scriptedpresenter.h"

#include <QtTest>

#include <map>

using namespace qrsheets;

namespace {

// "Measurement failed.": the bare message says nothing of the sheet.
constexpr int kMeasurementFailedMessage = 24;
// "Failed to get the chart image.": the capture's picture could not be had.
constexpr int kChartImageMessage = 27;

// The charts of these runs. PLAIN2's pages have other grids, so that its second page fits only its own layout;
// LOOSE is a chart without a code in no list, of PLAIN2's first grid.
const ChartPlan kPlans[] = {
    {"PLAIN2", {{kGrid4x6}, {kGrid2x3}}, 0, false},
    {"CODED", {{kGrid4x6}}, 17, true},
    {"PLAINFIVE", {{kGrid5x6}}, 11, false},
    {"LOOSE", {{kGrid4x6}}, 5, false},
};

const ChartPlan &Plan(const QString &name)
{
    for (const ChartPlan &plan : kPlans) {
        if (plan.name == name)
            return plan;
    }
    qFatal("no chart %s", qPrintable(name));
}

// A reason as the tables name it: "layout" for the layout comparison's, "image" for the capture's picture.
QString ReasonKind(const QString &reason)
{
    if (reason == UnattendedMatchingText(CCheckChartCoordinate::RowsColumnsDiffer) ||
        reason == UnattendedMatchingText(CCheckChartCoordinate::AreaCountDiffers))
        return QStringLiteral("layout");
    if (reason == FindMessageRecord(kChartImageMessage).text)
        return QStringLiteral("image");
    return reason;
}

// The charts listed, each made and ticked in turn; the last is selected.
bool MakeCharts(MainWindowRun &run, Charts &charts, const QStringList &ticked, const QStringList &loose)
{
    for (const QString &name : loose) {
        if (!charts.Add(run, Plan(name), false))
            return false;
    }
    for (const QString &name : ticked) {
        if (!charts.Add(run, Plan(name), true))
            return false;
    }
    const int selected = charts.ids[ticked.last()];
    return run.model->SelectFileID(CModel::KindDesignationChart, selected, selected) == 0;
}

// The measurements stored, as "<chart> <page>:<patches measured>,..." in the order stored, with the largest CIE
// 1976 difference between a stored patch, at its own place on the page it is stored as, and the colour of that
// patch's own C, M, Y, K as the simulated press prints them; and which of them are marked incomplete.
QStringList StoredPages(CModel *model, CVCMainWindow &window, Charts &charts, double *largest, QStringList *incomplete)
{
    QStringList stored;
    *largest = 0;
    const QList<ChartDesigMeasureData> measurements = *model->GetDesignationMeasurements();
    for (const ChartDesigMeasureData &m : measurements) {
        QString name = QStringLiteral("?");
        for (const auto &[chartName, id] : charts.ids) {
            if (id == m.ChartID)
                name = chartName;
        }
        QStringList pages;
        MeasurementDataSheets sheets;
        if (model->ReadDesignationMeasure(m.ID, m.ChartID, &sheets) == 0) {
            for (int s = 0; s < sheets.SheetCount; ++s)
                pages << QStringLiteral("%1:%2").arg(sheets.Sheets[s].PageNumber).arg(sheets.Sheets[s].MeasuredCount);
        }
        const ChartDefinitionDataSheets *chart = charts.charts.count(name) ? &charts.charts[name].chart : nullptr;
        if (chart && model->SelectFileID(CModel::KindDesignationMeasure, m.ID, m.ChartID) == 0) {
            for (int s = 0; s < sheets.SheetCount; ++s) {
                const int p = sheets.Sheets[s].PageNumber - 1;
                for (int k = 0; p >= 0 && p < chart->SheetCount && k < chart->Sheets[p].PatchCount; ++k)
                    *largest = std::max(*largest, StoredDeltaE(model, s, chart->Sheets[p].Patches[k]));
            }
        } else {
            *largest = 1e9;
        }
        ClearMeasureFileData(&sheets);
        stored << QStringLiteral("%1 %2").arg(name, pages.join(QLatin1Char(',')));
        if (window.IsDesignationMeasureIncomplete(m.ChartID, m.ID))
            *incomplete << name;
    }
    return stored;
}

// A sheet fed: "<chart> <page>", or "<chart> <page> no image" for one whose captured picture the scanner cannot
// hand over.
struct FedSheet {
    QString chart;
    int page = 0;
    bool noImage = false;
};

FedSheet ParseSheet(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(' '));
    return {parts.at(0), parts.at(1).toInt() - 1, parts.size() > 2};
}

// What the boxes and the list said, each as "<text> | <informative text>".
QStringList Said(const ScriptedPresenter &script, const QStringList &passedOver)
{
    QStringList said = passedOver;
    for (const ScriptedPresenter::Call &call : script.Calls())
        said << call.text + QStringLiteral(" | ") + call.informativeText;
    return said;
}

} // namespace

class TestQrCodelessRuns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BuildMessageTables(); }

    // PLAIN2 (pages of 4 x 6 and 2 x 3) ticked and selected, CODED and PLAINFIVE ticked: PLAIN2's second page is
    // measured as its second page (not held against the first page's grid), and a sheet of another chart between
    // its pages, with a code or without, is stored under its own chart while the run waits; the second page then
    // completes the run. A QR sheet before the run leaves nothing of itself in it. No box, nothing passed over,
    // every patch stored under its own ID.
    void sheetsBetweenPagesOfARun_data()
    {
        QTest::addColumn<QStringList>("fed"); // "<chart> <page>"
        QTest::addColumn<int>("errorHandling");
        QTest::addColumn<QStringList>("stored"); // "<chart> <page>:<patches>,...", sorted
        for (int handling : {0, 1}) {
            const char *mode = handling == 0 ? "pause" : "continue";
            QTest::addRow("pages in order, %s", mode)
                << QStringList{"PLAIN2 1", "PLAIN2 2"} << handling << QStringList{"PLAIN2 1:24,2:6"};
            QTest::addRow("a QR sheet before the run, %s", mode)
                << QStringList{"CODED 1", "PLAIN2 1", "PLAIN2 2"} << handling
                << QStringList{"CODED 1:24", "PLAIN2 1:24,2:6"};
            QTest::addRow("a QR sheet between the pages, %s", mode)
                << QStringList{"PLAIN2 1", "CODED 1", "PLAIN2 2"} << handling
                << QStringList{"CODED 1:24", "PLAIN2 1:24,2:6"};
            QTest::addRow("another chart without a code between the pages, then a QR sheet, %s", mode)
                << QStringList{"PLAIN2 1", "PLAINFIVE 1", "PLAIN2 2", "CODED 1"} << handling
                << QStringList{"CODED 1:24", "PLAIN2 1:24,2:6", "PLAINFIVE 1:30"};
        }
    }
    void sheetsBetweenPagesOfARun()
    {
        QFETCH(QStringList, fed);
        QFETCH(int, errorHandling);
        QFETCH(QStringList, stored);
        MainWindowRun run;
        QVERIFY(run.Open(errorHandling));
        CModel *model = run.model;
        Charts charts;
        QVERIFY(MakeCharts(run, charts, {"CODED", "PLAINFIVE", "PLAIN2"}, {}));

        ScriptedPresenter script;
        QStringList passedOver;
        NotePassedOver(model, &passedOver, true);
        for (const QString &text : fed) {
            const FedSheet sheet = ParseSheet(text);
            QCOMPARE(FeedFile(charts.Sheet(model, sheet.chart, sheet.page)), 0);
        }
        run.window->hide();
        const QStringList said = Said(script, passedOver);
        double largest = 0;
        QStringList incomplete;
        QStringList measured = StoredPages(model, *run.window, charts, &largest, &incomplete);
        qInfo("%s: stored [%s], incomplete [%s], largest dE76 %.2f, said [%s]", QTest::currentDataTag(),
              qPrintable(measured.join(QStringLiteral("; "))), qPrintable(incomplete.join(QStringLiteral(", "))),
              largest, qPrintable(said.join(QStringLiteral(" || "))));
        const QString failed = FindMessageRecord(kMeasurementFailedMessage).text;
        for (const QString &text : said)
            QVERIFY2(!text.contains(failed), qPrintable(text));
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QVERIFY2(passedOver.isEmpty(), qPrintable(passedOver.join(QLatin1Char('\n'))));
        measured.sort();
        QCOMPARE(measured, stored);
        QVERIFY2(incomplete.isEmpty(), qPrintable(incomplete.join(QStringLiteral(", "))));
        QVERIFY2(largest <= 1e-3, qPrintable(QString::number(largest)));
    }

    // A sheet refused on its own ground (a chart without a code that no ticked chart's layout fits, one whose
    // captured picture the scanner cannot hand over) is said with its own reason: in a box, or passed over and
    // listed under the chart and page it shows (none where nothing of it is known, whatever sheet came before),
    // with the next sheet fed, which is then measured and stored. A night would stop at the first refused sheet if
    // the feed were lost.
    void refusedSheetSaidAsItselfAndFeedsTheNext_data()
    {
        QTest::addColumn<QStringList>("ticked"); // the last one selected
        QTest::addColumn<QStringList>("fed");    // "<chart> <page>", "<chart> <page> no image"
        QTest::addColumn<int>("errorHandling");
        QTest::addColumn<QStringList>("stored");  // "<chart> <page>:<patches>,...", sorted
        QTest::addColumn<QStringList>("refused"); // "<chart> <page>/<pages> <layout or image>"; " 0/0" names none
        const QStringList five{"PLAINFIVE"}, codedAndFive{"CODED", "PLAINFIVE"};
        for (int handling : {0, 1}) {
            const char *mode = handling == 0 ? "pause" : "continue";
            QTest::addRow("a sheet no layout fits, then a chart's, %s", mode)
                << five << QStringList{"LOOSE 1", "PLAINFIVE 1"} << handling << QStringList{"PLAINFIVE 1:30"}
                << QStringList{" 0/0 layout"};
            QTest::addRow("a sheet no layout fits after a QR sheet, %s", mode)
                << codedAndFive << QStringList{"CODED 1", "LOOSE 1", "PLAINFIVE 1"} << handling
                << QStringList{"CODED 1:24", "PLAINFIVE 1:30"} << QStringList{" 0/0 layout"};
            QTest::addRow("no picture of a sheet after a QR sheet, %s", mode)
                << codedAndFive << QStringList{"CODED 1", "PLAINFIVE 1 no image", "PLAINFIVE 1"} << handling
                << QStringList{"CODED 1:24", "PLAINFIVE 1:30"} << QStringList{" 0/0 image"};
        }
    }
    void refusedSheetSaidAsItselfAndFeedsTheNext()
    {
        QFETCH(QStringList, ticked);
        QFETCH(QStringList, fed);
        QFETCH(int, errorHandling);
        QFETCH(QStringList, stored);
        QFETCH(QStringList, refused);
        MainWindowRun run;
        QVERIFY(run.Open(errorHandling));
        CModel *model = run.model;
        Charts charts;
        QVERIFY(MakeCharts(run, charts, ticked, {"LOOSE"}));

        ScriptedPresenter script;
        if (errorHandling == 0) {
            for (const QString &sheet : refused) {
                if (sheet.endsWith(QLatin1String("layout")))
                    CancelLayoutBox(script);
                else
                    script.ExpectRecord(FindMessageRecord(kChartImageMessage).text);
            }
        }
        QStringList passedOver;
        NotePassedOver(model, &passedOver, true);
        // Every chart fed here has one page: a sheet that leaves no measurement behind was refused, and under
        // "Continue measurement" the scanner is told to feed the next sheet as it stops.
        QStringList feedsLost;
        for (const QString &text : fed) {
            const FedSheet sheet = ParseSheet(text);
            const int before = model->GetDesignationMeasurements()->size();
            OrloSim_ClearCallLog();
            if (sheet.noImage)
                OrloSim_FailNext("Orlo_GetCaptureResult", 1);
            QCOMPARE(FeedFile(charts.Sheet(model, sheet.chart, sheet.page)), 0);
            const QString log = QString::fromUtf8(OrloSim_CallLog());
            if (errorHandling == 1 && model->GetDesignationMeasurements()->size() == before &&
                !log.contains(QStringLiteral("Orlo_StopMeasurement(1)")))
                feedsLost << text;
        }
        run.window->hide();
        const QStringList said = Said(script, passedOver);
        double largest = 0;
        QStringList incomplete;
        QStringList measured = StoredPages(model, *run.window, charts, &largest, &incomplete);
        qInfo("%s: stored [%s], incomplete [%s], largest dE76 %.2f, said [%s], feed lost [%s]",
              QTest::currentDataTag(), qPrintable(measured.join(QStringLiteral("; "))),
              qPrintable(incomplete.join(QStringLiteral(", "))), largest,
              qPrintable(said.join(QStringLiteral(" || "))), qPrintable(feedsLost.join(QStringLiteral(", "))));
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        // A box names no chart the sheet did not show.
        for (const ScriptedPresenter::Call &call : script.Calls()) {
            for (const QString &name : ticked)
                QVERIFY2(!call.informativeText.contains(name), qPrintable(call.informativeText));
        }
        QStringList listed;
        for (const QString &entry : passedOver) {
            const int reason = entry.indexOf(QLatin1Char(' '), entry.indexOf(QLatin1Char('/')));
            listed << entry.left(reason + 1) + ReasonKind(entry.mid(reason + 1));
        }
        QCOMPARE(listed, errorHandling == 1 ? refused : QStringList{});
        QVERIFY2(feedsLost.isEmpty(), qPrintable(feedsLost.join(QStringLiteral(", "))));
        measured.sort();
        QCOMPARE(measured, stored);
        QVERIFY2(incomplete.isEmpty(), qPrintable(incomplete.join(QStringLiteral(", "))));
        QVERIFY2(largest <= 1e-3, qPrintable(QString::number(largest)));
    }
};

QTEST_MAIN(TestQrCodelessRuns)
#include "test_qr_codeless_runs.moc"
