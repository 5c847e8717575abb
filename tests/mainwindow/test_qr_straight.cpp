// Charts as a print shop makes them (tone ramps from 0 %, a linearisation strip, grey balance, a white first column,
// a substrate row, white and 5 % tints on top), printed by the program's page writer, fed straight, a little off in
// scale or moved, and measured through the model and the simulated scanner with the main window answering. The
// patches near the paper's white cannot place such a grid by themselves: a sheet fed straight must be measured all
// the same, a moved one only where it is placed for sure, and never one line off.
#include "qrsheets.h"

#include "app/constants.h"
#include "app/messagetables.h"
#include "app/orlosdkcontroller.h"
#include "app/widgets/uipresenter.h"

#include "simprint.h"
#include "vexcolor.h"

#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>

#include <cmath>
#include <functional>

using namespace qrsheets;

namespace {

// A patch printed from 8-bit page samples reads within a few tenths of its defined colour; a patch one step of a
// 5 % ramp off, or another patch's colour, is off by more than one.
constexpr double kOwnColourDeltaE = 1.0;

struct Cmyk {
    float c, m, y, k; // percent
};
using Colours = std::function<Cmyk(int area, int row, int column)>;

// A colour of the chart's body, well away from the paper.
Cmyk Body(int n)
{
    return {float(10 + (n * 37) % 80), float(5 + (n * 53) % 85), float(10 + (n * 29) % 80), float((n % 3) * 15)};
}

// One page with a QR code 10 mm in from the top left corner and the grid below it.
struct TestChart {
    const char *name;
    QSize page; // 0.01 mm
    QVector<OrloSimArea> areas;
    Colours colours;
};

QSize PagePixels(QSize page)
{
    return {int(std::lround(page.width() * 300.0 / 2540.0)), int(std::lround(page.height() * 300.0 / 2540.0))};
}

const QSize kSmall(20000, 15000), kLandscape(29700, 21000), kA3(29700, 42000);

TestChart Ramps()
{
    // C, M, Y and K from 0 to 100 % in 10 % steps.
    return {"RAMPS", kSmall, {{4, 11, 1500, 5000, 1000, 1000, 1200, 1200}}, [](int, int r, int c) {
                float v[4] = {0, 0, 0, 0};
                v[r] = float(c * 10);
                return Cmyk{v[0], v[1], v[2], v[3]};
            }};
}

TestChart LinearisationStrip()
{
    // C, M, Y and K from 0 to 100 % in 5 % steps, 8 mm patches 1 mm apart.
    return {"LINSTRIP", kLandscape, {{4, 21, 1000, 5000, 800, 800, 900, 900}}, [](int, int r, int c) {
                float v[4] = {0, 0, 0, 0};
                v[r] = float(c * 5);
                return Cmyk{v[0], v[1], v[2], v[3]};
            }};
}

TestChart GreyBalance()
{
    // Black alone, then C, M, Y of the same grey, then the grey over 20 % black: from paper white to 70 %.
    return {"GREYBAL", kSmall, {{3, 8, 1500, 5000, 1000, 1000, 1200, 1200}}, [](int, int r, int c) {
                const float t = float(c * 10);
                if (r == 0)
                    return Cmyk{0, 0, 0, t};
                return Cmyk{t, t * 0.8f, t * 0.8f, r == 2 && c > 0 ? 20.0f : 0.0f};
            }};
}

TestChart WhiteFirstColumn()
{
    return {"WHITECOL", kSmall, {{5, 4, 2000, 5000, 1000, 1000, 1200, 1200}}, [](int, int r, int c) {
                return c == 0 ? Cmyk{0, 0, 0, 0} : Body(r * 4 + c);
            }};
}

TestChart SubstrateRow()
{
    return {"SUBSTRATE", kSmall, {{6, 8, 1500, 5000, 1000, 1000, 1200, 1200}}, [](int, int r, int c) {
                return r == 0 ? Cmyk{0, 0, 0, 0} : Body(r * 8 + c);
            }};
}

TestChart TintsOnTop()
{
    // 6 x 4: white, 5 % of each ink and white again on top.
    return {"SIXFOUR", kSmall, {{4, 6, 2000, 5000, 1500, 1500, 1700, 1700}}, [](int, int r, int c) {
                if (r > 0)
                    return Body(r * 6 + c);
                const Cmyk top[6] = {{0, 0, 0, 0}, {5, 0, 0, 0}, {0, 5, 0, 0}, {0, 0, 5, 0}, {0, 0, 0, 5}, {0, 0, 0, 0}};
                return top[c];
            }};
}

TestChart RampsDown()
{
    // Black and cyan from 100 % down to paper white: the white line is the last.
    return {"RAMPDOWN", kSmall, {{2, 11, 1500, 5000, 1000, 1000, 1200, 1200}}, [](int, int r, int c) {
                const float t = float(100 - c * 10);
                return r == 0 ? Cmyk{0, 0, 0, t} : Cmyk{t, 0, 0, 0};
            }};
}

// 6 x 14 patches of 10 mm at a 12 mm pitch.
TestChart TwelveMillimetreGrid()
{
    return {"GRIDTWELVE", kSmall, {{6, 14, 1500, 5000, 1000, 1000, 1200, 1200}}, [](int, int r, int c) {
                return Body(r * 14 + c);
            }};
}

// The white first column a pitch from the paper's left edge.
TestChart PitchFromEdge()
{
    return {"PITCHEDGE", kSmall, {{5, 10, 1200, 5000, 1000, 1000, 1200, 1200}}, [](int, int r, int c) {
                return c == 0 ? Cmyk{0, 0, 0, 0} : Body(r * 10 + c);
            }};
}

// 6 mm patches at a 7 mm pitch 8 mm from the left edge: a pitch and a little.
TestChart EdgeNear()
{
    return {"EDGENEAR", kSmall, {{10, 20, 800, 5000, 600, 600, 700, 700}}, [](int, int r, int c) {
                return Body(r * 20 + c);
            }};
}

// A fine grid across an A3 page as a profiling chart has it: every seventh patch paper white or a 5 % tint, the
// rest the chart's body. A scale one percent off moves its far patches by more than a third of a pitch.
Cmyk FineGridColour(int n)
{
    if (n % 7 == 0)
        return {0, 0, 0, 0};
    if (n % 7 == 3) {
        float v[4] = {0, 0, 0, 0};
        v[(n / 7) % 4] = 5;
        return {v[0], v[1], v[2], v[3]};
    }
    return Body(n);
}

// 30 columns and 36 rows of 7 mm patches at a 7.5 mm pitch below a header, 270 mm from top to bottom.
TestChart FineGrid()
{
    return {"FINEGRID", kA3, {{36, 30, 3000, 13000, 700, 700, 750, 750}}, [](int, int r, int c) {
                return FineGridColour(r * 30 + c);
            }};
}

// 30 x 30 patches of 8 mm at a 9 mm pitch.
TestChart NineMillimetreGrid()
{
    return {"GRIDNINE", kA3, {{30, 30, 1400, 5000, 800, 800, 900, 900}}, [](int, int r, int c) {
                return FineGridColour(r * 30 + c);
            }};
}

void MakeChart(ChartDefinitionDataSheets *chart, const TestChart &plan)
{
    InitChartDefinitionData(chart);
    chart->ChartName = QString::fromLatin1(plan.name);
    chart->Barcode = 1;
    chart->Recog = 1;
    chart->Diameter = 1;
    chart->SheetCount = 1;
    chart->Sheets = NewChartSheets(1);
    ChartDefinitionData::Sheet &sheet = chart->Sheets[0];
    sheet.Width = plan.page.width();
    sheet.Height = plan.page.height();
    sheet.BarcodeLeftTopX = 1000;
    sheet.BarcodeLeftTopY = 300;
    sheet.AreaCount = plan.areas.size();
    for (int a = 0; a < plan.areas.size(); ++a) {
        const OrloSimArea &area = plan.areas.at(a);
        sheet.Areas[a] = {area.rows, area.columns, area.rows * area.columns};
        sheet.Placements[a] = {area.left, area.top, area.patchWidth, area.patchHeight, area.pitchX, area.pitchY};
        sheet.PatchCount += area.rows * area.columns;
    }
    sheet.Patches = NewChartPatches(size_t(sheet.PatchCount));
    int k = 0;
    for (int a = 0; a < plan.areas.size(); ++a) {
        for (int r = 0; r < plan.areas.at(a).rows; ++r) {
            for (int c = 0; c < plan.areas.at(a).columns; ++c, ++k) {
                const Cmyk v = plan.colours(a, r, c);
                ChartDefinitionData::PatchColor &patch = sheet.Patches[k];
                patch.ID = k + 1;
                patch.Area = a;
                patch.Row = r;
                patch.Column = c;
                patch.ColorFormat = ChartDefinitionData::FormatCMYK;
                patch.ColorValue[0] = v.c;
                patch.ColorValue[1] = v.m;
                patch.ColorValue[2] = v.y;
                patch.ColorValue[3] = v.k;
            }
        }
    }
    chart->ChartPatchCount = sheet.PatchCount;
}

} // namespace

Q_DECLARE_METATYPE(TestChart)

namespace {

// Answers every box as the row asks: the layout warning with "Measurement" or Cancel; a record box is noted and
// the colour warning left for the test to answer with the window's buttons.
class AnsweringPresenter : public CUiPresenter
{
public:
    QStringList said;
    bool measure = false;
    void ShowRecord(QWidget *, const RecordBox &box) override { said << box.text; }
    void Warn(QWidget *, const QString &text, const QString &) override { said << text; }
    void Inform(QWidget *, const QString &text) override { said << text; }
    QMessageBox::StandardButton Ask(QWidget *, const QString &text, QMessageBox::StandardButtons,
                                    QMessageBox::StandardButton) override
    {
        said << text;
        return QMessageBox::No;
    }
    int Exec(QDialog *dialog) override
    {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            said << box->text();
            return measure ? QMessageBox::Ok : QMessageBox::Cancel;
        }
        said << QString::fromLatin1(dialog->metaObject()->className());
        return QDialog::Rejected;
    }
};

// What a sheet left behind: the patches stored, how many of them read as their own ID's colour, the largest
// colour difference between a stored patch and its own ID's colour, and what the operator was told.
struct Outcome {
    int stored = 0;
    int own = 0;
    double largest = 0;
    QStringList said;
    QString passedOver;
};

class TestQrStraight : public QObject
{
    Q_OBJECT

    AnsweringPresenter m_presenter;

    // The chart's page from the page writer, changed by ImageMagick, fed into a run under the error handling, with
    // "Measurement" pressed at a warning when `measure` is set.
    // The page printed is that of `printed` when given: the same chart in other colours.
    Outcome Feed(const TestChart &plan, const QStringList &change, int errorHandling, bool measure = false,
                 const TestChart *printed = nullptr)
    {
        Outcome outcome;
        m_presenter.said.clear();
        m_presenter.measure = measure;
        MainWindowRun run;
        if (!run.Open(errorHandling)) {
            QTest::qFail("the model could not be made", __FILE__, __LINE__);
            return outcome;
        }
        CModel *model = run.model;
        CVCMainWindow &window = *run.window;

        ChartCopy copy;
        MakeChart(&copy.chart, plan);
        int chartId = 0;
        run.AddJob(&copy.chart, &chartId);
        if (QTest::currentTestFailed())
            return outcome;
        ChartCopy print;
        MakeChart(&print.chart, printed ? *printed : plan);
        QTemporaryDir dir;
        QString failure;
        const QString sheet = MakeSheet(model, &print.chart, change, dir, &failure);
        if (!failure.isEmpty()) {
            QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
            return outcome;
        }
        if (FeedFile(sheet) != 0) {
            QTest::qFail("the sheet could not be fed", __FILE__, __LINE__);
            return outcome;
        }
        // The colour warning leaves the choice to the window's Measurement and Cancel.
        if (model->GetOrloDeviceState() == 6 && model->GetDesignationMeasurements()->isEmpty()) {
            if (measure)
                window.actionOrloRestartTriggered();
            else
                window.actionOrloCancelTriggered();
            DeliverAll();
        }
        QLabel *passedOver = PassedOverLabel(window);
        outcome.passedOver = passedOver && passedOver->isVisibleTo(&window) ? passedOver->toolTip() : QString();
        outcome.said = m_presenter.said;
        window.hide();

        const QList<ChartDesigMeasureData> measurements = *model->GetDesignationMeasurements();
        if (measurements.isEmpty())
            return outcome;
        const int id = measurements.last().ID;
        MeasurementDataSheets stored;
        if (model->ReadDesignationMeasure(id, chartId, &stored) != 0 ||
            model->SelectFileID(CModel::KindDesignationMeasure, id, chartId) != 0) {
            ClearMeasureFileData(&stored);
            QTest::qFail("the measurement could not be read", __FILE__, __LINE__);
            return outcome;
        }
        const ChartDefinitionData::Sheet &page = print.chart.Sheets[0];
        for (int s = 0; s < stored.SheetCount; ++s) {
            const MeasurementData &measured = stored.Sheets[s];
            for (int i = 0; i < measured.RecordCount; ++i) {
                const MeasurementData::PatchData &record = measured.Records[i];
                const ChartDefinitionData::PatchColor *own = nullptr;
                for (int k = 0; k < page.PatchCount && !own; ++k)
                    if (page.Patches[k].Area == record.Area && page.Patches[k].Row == record.Row &&
                        page.Patches[k].Column == record.Column)
                        own = &page.Patches[k];
                ++outcome.stored;
                const double d = own ? StoredDeltaE(model, s, *own) : 1e9;
                outcome.largest = std::max(outcome.largest, d);
                outcome.own += d <= kOwnColourDeltaE ? 1 : 0;
            }
        }
        ClearMeasureFileData(&stored);
        return outcome;
    }

    static int PatchCount(const TestChart &plan)
    {
        int n = 0;
        for (const OrloSimArea &a : plan.areas)
            n += a.rows * a.columns;
        return n;
    }

    static void Note(const Outcome &o, int patches)
    {
        qInfo("%s: %d patches stored, %d of %d under their own IDs, largest dE76 %.2f; told: %s",
              QTest::currentDataTag(), o.stored, o.own, patches, o.stored > 0 ? o.largest : 0.0,
              qPrintable(o.said.isEmpty() && o.passedOver.isEmpty()
                             ? QStringLiteral("nothing")
                             : (o.said + QStringList{o.passedOver}).join(QStringLiteral(" | ")).trimmed()));
    }

    // Stored whole, each patch under its own ID, with nothing said.
    static void MeasuredWhole(const Outcome &o, int patches)
    {
        Note(o, patches);
        QVERIFY2(o.said.isEmpty(), qPrintable(o.said.join(QStringLiteral(" | "))));
        QVERIFY2(o.passedOver.isEmpty(), qPrintable(o.passedOver));
        QCOMPARE(o.stored, patches);
        QVERIFY2(o.own == patches, qPrintable(QStringLiteral("largest dE76 %1").arg(o.largest)));
    }

    // Stored whole with each patch under its own ID, or not stored at all and the operator told why.
    static void ExactOrRefused(const Outcome &o, int patches, int errorHandling)
    {
        Note(o, patches);
        if (o.stored == 0) {
            QVERIFY2(!(errorHandling == 0 ? o.said.isEmpty() : o.passedOver.isEmpty()), "nobody was told");
            return;
        }
        QCOMPARE(o.stored, patches);
        QVERIFY2(o.own == patches, qPrintable(QStringLiteral("largest dE76 %1").arg(o.largest)));
    }

    // One row under each error handling.
    static void handlings(const char *sheet)
    {
        QTest::addColumn<int>("errorHandling");
        QTest::addRow("%s, pause", sheet) << 0;
        QTest::addRow("%s, continue", sheet) << 1;
    }

    void fineGridOffScaleMeasured(const TestChart &chart, const QString &percent)
    {
        QFETCH(int, errorHandling);
        MeasuredWhole(Feed(chart, Scaled(PagePixels(chart.page), percent), errorHandling), PatchCount(chart));
    }

private slots:
    void initTestCase()
    {
        BuildMessageTables();
        CUiPresenter::Install(&m_presenter);
    }
    void cleanupTestCase() { CUiPresenter::Install(nullptr); }

    // Fed straight, each chart is measured whole under either error handling, whatever the colour of its edge
    // lines.
    void straightChartsMeasured_data()
    {
        QTest::addColumn<TestChart>("chart");
        QTest::addColumn<int>("errorHandling");
        for (const TestChart &plan : {Ramps(), LinearisationStrip(), GreyBalance(), WhiteFirstColumn(), SubstrateRow(),
                                      TintsOnTop(), RampsDown(), TwelveMillimetreGrid()})
            for (int handling : {0, 1})
                QTest::addRow("%s, %s", plan.name, handling == 0 ? "pause" : "continue") << plan << handling;
    }
    void straightChartsMeasured()
    {
        QFETCH(TestChart, chart);
        QFETCH(int, errorHandling);
        MeasuredWhole(Feed(chart, {}, errorHandling), PatchCount(chart));
    }

    // A sheet printed a little off in scale still lies where its grid and code put it.
    void scaledSheetsMeasured_data()
    {
        QTest::addColumn<TestChart>("chart");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<int>("errorHandling");
        for (const TestChart &plan : {TwelveMillimetreGrid(), WhiteFirstColumn()})
            for (const char *percent : {"99%", "99.5%", "100.5%", "101%"})
                for (int handling : {0, 1})
                    QTest::addRow("%s at %s, %s", plan.name, percent, handling == 0 ? "pause" : "continue")
                        << plan << QString::fromLatin1(percent) << handling;
        // 9 mm apart across a landscape page: the far end of the strip moves by a fifth of a pitch.
        for (const char *percent : {"99%", "101%"})
            QTest::addRow("LINSTRIP at %s, continue", percent)
                << LinearisationStrip() << QString::fromLatin1(percent) << 1;
    }
    void scaledSheetsMeasured()
    {
        QFETCH(TestChart, chart);
        QFETCH(QString, percent);
        QFETCH(int, errorHandling);
        MeasuredWhole(Feed(chart, Scaled(PagePixels(chart.page), percent), errorHandling), PatchCount(chart));
    }

    // A fine grid a percent off in scale across an A3 page: its far patches lie more than a third of a pitch from
    // where the page's scale puts them, so only a grid fitted to the sheet's own pitch reads each inside its patch.
    // An A3 sheet takes tens of seconds under the sanitizers on a busy machine: two to a function.
    void fineGridShrunkMeasured_data() { handlings("FINEGRID at 99%"); }
    void fineGridShrunkMeasured() { fineGridOffScaleMeasured(FineGrid(), QStringLiteral("99%")); }
    void fineGridGrownMeasured_data() { handlings("FINEGRID at 101%"); }
    void fineGridGrownMeasured() { fineGridOffScaleMeasured(FineGrid(), QStringLiteral("101%")); }
    void nineMillimetreGridGrownMeasured_data() { handlings("GRIDNINE at 101%"); }
    void nineMillimetreGridGrownMeasured() { fineGridOffScaleMeasured(NineMillimetreGrid(), QStringLiteral("101%")); }

    // Further off in scale than a printer or scanner takes a sheet, a grid's far patches lie a place or more from
    // where its page puts them, and where its first line is pale the finder's first line is the chart's second: the
    // sheet is measured whole with each patch under its own ID, or refused as a layout that is not the chart's
    // (not as other colours), and "Measurement" at the warning stores no patch under a neighbour's ID.
    void offScaleSheetsExactOrRefused_data()
    {
        QTest::addColumn<TestChart>("chart");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<int>("errorHandling");
        QTest::addColumn<bool>("measure"); // "Measurement" pressed at a warning
        enum Run { Pause, PauseMeasured, Continue };
        const struct {
            TestChart plan;
            const char *percent;
            QVector<int> runs;
        } rows[] = {{FineGrid(), "97%", {Pause, PauseMeasured, Continue}},
                    {FineGrid(), "98.2%", {Continue}},
                    {FineGrid(), "103%", {PauseMeasured, Continue}},
                    {NineMillimetreGrid(), "103%", {PauseMeasured, Continue}},
                    {LinearisationStrip(), "98%", {Pause, Continue}},
                    {WhiteFirstColumn(), "90%", {PauseMeasured, Continue}},
                    {SubstrateRow(), "106%", {PauseMeasured}}};
        const char *const names[] = {"pause", "pause, measured at the warning", "continue"};
        for (const auto &row : rows)
            for (const int run : row.runs)
                QTest::addRow("%s at %s, %s", row.plan.name, row.percent, names[run])
                    << row.plan << QString::fromLatin1(row.percent) << (run == Continue ? 1 : 0)
                    << (run == PauseMeasured);
    }
    void offScaleSheetsExactOrRefused()
    {
        QFETCH(TestChart, chart);
        QFETCH(QString, percent);
        QFETCH(int, errorHandling);
        QFETCH(bool, measure);
        const Outcome o = Feed(chart, Scaled(PagePixels(chart.page), percent), errorHandling, measure);
        if (o.said.isEmpty() && o.passedOver.isEmpty()) {
            MeasuredWhole(o, PatchCount(chart));
            return;
        }
        Note(o, PatchCount(chart));
        const int rowsColumnsDiffer = 2, patchCountDiffers = 4;
        if (errorHandling == 0) {
            const QStringList layoutWarnings{FindMatchingWarningRecord(rowsColumnsDiffer).message,
                                             FindMatchingWarningRecord(patchCountDiffers).message};
            QVERIFY2(layoutWarnings.contains(o.said.value(0)), qPrintable(o.said.join(QStringLiteral(" | "))));
        } else {
            QVERIFY2(o.said.isEmpty(), qPrintable(o.said.join(QStringLiteral(" | "))));
            QVERIFY2(o.passedOver.contains(UnattendedMatchingText(rowsColumnsDiffer)) ||
                         o.passedOver.contains(UnattendedMatchingText(patchCountDiffers)),
                     qPrintable(o.passedOver));
        }
        if (!measure) {
            QCOMPARE(o.stored, 0);
            return;
        }
        QVERIFY2(o.own == o.stored, qPrintable(QStringLiteral("%1 of %2 stored patches under another patch's ID, "
                                                              "largest dE76 %3")
                                                   .arg(o.stored - o.own)
                                                   .arg(o.stored)
                                                   .arg(o.largest)));
    }

    // A moved sheet whose pale edge line leaves its place open to the patches is placed by its code's corner.
    void paleEdgedMovedSheetsPlaced_data()
    {
        QTest::addColumn<TestChart>("chart");
        QTest::addColumn<QStringList>("change"); // ImageMagick's arguments between the page and the sheet
        QTest::addColumn<int>("errorHandling");
        // Pixels at 300 dpi, right and down.
        const auto shifted = [](const TestChart &plan, int x, int y) { return Shifted(PagePixels(plan.page), x, y); };
        const struct {
            TestChart plan;
            QStringList change;
            const char *how;
        } rows[] = {{WhiteFirstColumn(), shifted(WhiteFirstColumn(), 24, 0), "shifted 2 mm right"},
                    {WhiteFirstColumn(), shifted(WhiteFirstColumn(), -35, 24), "shifted 3 mm left, 2 mm down"},
                    {Ramps(), shifted(Ramps(), 0, 30), "shifted 2.5 mm down"},
                    {SubstrateRow(), shifted(SubstrateRow(), -24, -35), "shifted 2 mm left, 3 mm up"},
                    {TintsOnTop(), shifted(TintsOnTop(), 35, 35), "shifted 3 mm right and down"},
                    {TintsOnTop(), shifted(TintsOnTop(), 0, 201), "shifted one pitch down"},
                    {LinearisationStrip(), shifted(LinearisationStrip(), 12, -24), "shifted 1 mm right, 2 mm up"},
                    {WhiteFirstColumn(), {QStringLiteral("-rotate"), QStringLiteral("180")}, "fed end over end"}};
        for (const auto &row : rows)
            for (int handling : {0, 1})
                QTest::addRow("%s %s, %s", row.plan.name, row.how, handling == 0 ? "pause" : "continue")
                    << row.plan << row.change << handling;
    }
    void paleEdgedMovedSheetsPlaced()
    {
        QFETCH(TestChart, chart);
        QFETCH(QStringList, change);
        QFETCH(int, errorHandling);
        MeasuredWhole(Feed(chart, change, errorHandling), PatchCount(chart));
    }

    // A sheet printed in other colours than the chart's stops at the colour warning; "Measurement" there stores
    // each patch where the warning placed it, under its own ID.
    void measurementAtColourWarningKeepsPlacement_data()
    {
        QTest::addColumn<TestChart>("chart");
        QTest::addColumn<TestChart>("printed");
        QTest::addColumn<QStringList>("change"); // ImageMagick's arguments between the page and the sheet
        const TestChart chart = WhiteFirstColumn();
        TestChart printed = chart;
        printed.colours = [](int, int r, int c) { return c == 0 ? Cmyk{0, 0, 0, 0} : Body(r * 4 + c + 40); };
        const QSize pixels = PagePixels(chart.page);
        QTest::newRow("straight") << chart << printed << QStringList();
        QTest::newRow("shifted 2 mm right") << chart << printed << Shifted(pixels, 24, 0);
        QTest::newRow("shifted 3 mm left and up") << chart << printed << Shifted(pixels, -35, -35);
        TestChart fine = FineGrid();
        fine.colours = [](int, int r, int c) { return FineGridColour(r * 30 + c + 40); };
        QTest::newRow("FINEGRID at 101%") << FineGrid() << fine << Scaled(PagePixels(kA3), QStringLiteral("101%"));
    }
    void measurementAtColourWarningKeepsPlacement()
    {
        QFETCH(TestChart, chart);
        QFETCH(TestChart, printed);
        QFETCH(QStringList, change);
        const Outcome o = Feed(chart, change, 0, true, &printed);
        Note(o, PatchCount(chart));
        QCOMPARE(o.said, QStringList{FindRecognitionErrorRecord(1).message});
        QCOMPARE(o.stored, PatchCount(chart));
        QVERIFY2(o.own == o.stored, qPrintable(QStringLiteral("largest dE76 %1").arg(o.largest)));
    }

    // A grid running off the picture: measured whole where the middle of every patch, where a reading is taken,
    // lies on it, even with the patches' edges cut; else refused as a layout that is not the chart's, and
    // "Measurement" at the warning stores the patches that can be read, each under its own ID, and no other.
    void sheetsRunningOffThePicture_data()
    {
        QTest::addColumn<QPoint>("shift"); // pixels at 300 dpi, right and down
        QTest::addColumn<int>("readable"); // patches whose middle lies on the picture
        QTest::addColumn<int>("errorHandling");
        QTest::addColumn<bool>("measure"); // "Measurement" pressed at a warning
        const struct {
            QPoint shift;
            int readable;
            const char *how;
        } rows[] = {{{-106, 0}, 200, "9 mm left, its first column's edge cut"},
                    {{-142, 0}, 190, "12 mm left, its first column's middle beyond the picture"},
                    {{0, 425}, 180, "36 mm down, its last row's middle beyond the picture"}};
        for (const auto &row : rows) {
            QTest::addRow("EDGENEAR shifted %s, pause", row.how) << row.shift << row.readable << 0 << false;
            QTest::addRow("EDGENEAR shifted %s, continue", row.how) << row.shift << row.readable << 1 << false;
            if (row.readable < 200)
                QTest::addRow("EDGENEAR shifted %s, pause, measured at the warning", row.how)
                    << row.shift << row.readable << 0 << true;
        }
    }
    void sheetsRunningOffThePicture()
    {
        QFETCH(QPoint, shift);
        QFETCH(int, readable);
        QFETCH(int, errorHandling);
        QFETCH(bool, measure);
        const TestChart chart = EdgeNear();
        const Outcome o = Feed(chart, Shifted(PagePixels(chart.page), shift.x(), shift.y()), errorHandling, measure);
        if (readable == PatchCount(chart)) {
            MeasuredWhole(o, readable);
            return;
        }
        Note(o, PatchCount(chart));
        // The layout warning says the patches found are not the chart's, whatever the colours at the others.
        const int patchCountDiffers = 4;
        QCOMPARE(o.said.value(0), errorHandling == 0 ? FindMatchingWarningRecord(patchCountDiffers).message : QString());
        if (!measure) {
            QCOMPARE(o.stored, 0);
            if (errorHandling == 1)
                QVERIFY2(o.passedOver.contains(UnattendedMatchingText(patchCountDiffers)), qPrintable(o.passedOver));
            return;
        }
        QCOMPARE(o.stored, readable);
        QVERIFY2(o.own == o.stored, qPrintable(QStringLiteral("largest dE76 %1").arg(o.largest)));
    }

    // Where a whole line lies beyond the picture or the move is a whole pitch, the grid fits a place one line off
    // as well: it is placed exactly or refused, with the operator told, and "Measurement" at the warning never
    // stores a patch under a neighbour's ID.
    void pitchAmbiguousSheetsExactOrRefused_data()
    {
        QTest::addColumn<TestChart>("chart");
        QTest::addColumn<QPoint>("shift");
        QTest::addColumn<int>("errorHandling");
        QTest::addColumn<bool>("measure"); // "Measurement" pressed at a warning
        const struct {
            TestChart plan;
            QPoint shift;
            const char *how;
        } rows[] = {{PitchFromEdge(), {-142, 0}, "one pitch left"},
                    {PitchFromEdge(), {142, 0}, "one pitch right"},
                    {EdgeNear(), {-106, 0}, "9 mm left"},
                    {EdgeNear(), {-142, 0}, "12 mm left"},
                    {EdgeNear(), {106, 0}, "9 mm right"}};
        for (const auto &row : rows) {
            QTest::addRow("%s shifted %s, pause", row.plan.name, row.how) << row.plan << row.shift << 0 << false;
            QTest::addRow("%s shifted %s, pause, measured at the warning", row.plan.name, row.how)
                << row.plan << row.shift << 0 << true;
            QTest::addRow("%s shifted %s, continue", row.plan.name, row.how) << row.plan << row.shift << 1 << false;
        }
    }
    void pitchAmbiguousSheetsExactOrRefused()
    {
        QFETCH(TestChart, chart);
        QFETCH(QPoint, shift);
        QFETCH(int, errorHandling);
        QFETCH(bool, measure);
        const Outcome o = Feed(chart, Shifted(PagePixels(chart.page), shift.x(), shift.y()), errorHandling, measure);
        if (!measure) {
            ExactOrRefused(o, PatchCount(chart), errorHandling);
            return;
        }
        Note(o, PatchCount(chart));
        QVERIFY2(o.own == o.stored, qPrintable(QStringLiteral("%1 of %2 stored patches under another patch's ID, "
                                                              "largest dE76 %3")
                                                   .arg(o.stored - o.own)
                                                   .arg(o.stored)
                                                   .arg(o.largest)));
    }
};

} // namespace

QTEST_MAIN(TestQrStraight)
#include "test_qr_straight.moc"
