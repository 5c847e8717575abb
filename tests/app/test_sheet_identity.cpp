// Which chart a sheet is, from its own evidence: a sheet without a code against each chart's own layout, and the
// colour trials that tell charts of one code and grid apart. Layouts and colours are hand-made; the expected cells,
// windows and verdicts are worked out by hand from them.

#include "app/checkchartcoordinate.h"
#include "app/messagetables.h"
#include "app/recordhelpers.h"
#include "app/sheetidentity.h"

#include <QtTest>

#include <cmath>

using namespace SheetIdentity;

namespace {

// A 200 x 150 mm page with one area of rows x columns patches of 10 mm on a 12 mm pitch from (15 mm, 15 mm),
// every patch C50 M40 Y30 K0 unless `pale` names it (row * columns + column), which is paper white.
struct Page {
    ChartDefinitionData::Sheet sheet;

    Page(int rows, int columns, const QList<int> &pale = {})
    {
        sheet.Width = 20000;
        sheet.Height = 15000;
        sheet.AreaCount = 1;
        sheet.Areas[0] = {rows, columns, rows * columns};
        sheet.Placements[0] = {1500, 1500, 1000, 1000, 1200, 1200};
        sheet.PatchCount = rows * columns;
        sheet.Patches = std::make_unique<ChartDefinitionData::PatchColor[]>(size_t(rows * columns));
        for (int k = 0; k < rows * columns; ++k) {
            ChartDefinitionData::PatchColor &p = sheet.Patches[size_t(k)];
            p.ID = k + 1;
            p.Row = k / columns;
            p.Column = k % columns;
            p.ColorFormat = ChartDefinitionData::FormatCMYK;
            if (!pale.contains(k)) {
                p.ColorValue[0] = 50;
                p.ColorValue[1] = 40;
                p.ColorValue[2] = 30;
            }
        }
    }
};

// The middles of the cells of a rows x columns grid as Page places it (20 mm + 12 mm a step), moved by (dx, dy),
// without the cells `missing`; turned end over end in a 200 x 150 mm picture when `turned`.
FoundPatches Sheet(int rows, int columns, const QList<int> &missing = {}, int dx = 0, int dy = 0, bool turned = false)
{
    FoundPatches found;
    found.width = 20000;
    found.height = 15000;
    for (int k = 0; k < rows * columns; ++k) {
        if (missing.contains(k))
            continue;
        OrloMeasurePoint p{};
        p.x = 2000 + (k % columns) * 1200 + dx;
        p.y = 2000 + (k / columns) * 1200 + dy;
        if (turned) {
            p.x = 20000 - p.x;
            p.y = 15000 - p.y;
        }
        found.points.push_back(p);
    }
    return found;
}

OrloColorCheckEntry Entry(int row, int column, float a, float b, float c)
{
    OrloColorCheckEntry e{};
    e.row = row;
    e.column = column;
    e.value[0] = a;
    e.value[1] = b;
    e.value[2] = c;
    return e;
}

// A list of `count` patches in one row, all C20 M20 Y20, with `changed` put at the places given.
ColourList List(int count, const QList<int> &places = {}, OrloColorCheckEntry changed = {})
{
    ColourList list;
    for (int k = 0; k < count; ++k) {
        OrloColorCheckEntry e = places.contains(k) ? changed : Entry(0, k, 20, 20, 20);
        e.row = 0;
        e.column = k;
        list.entries.push_back(e);
    }
    return list;
}

// The scanner's colour check as its interface documents it: each value within a fifth of its range of the
// list's, all but a tenth of the entries.
bool Passes(const ColourList &list, const std::function<void(const OrloColorCheckEntry &, float[3])> &seen)
{
    const float allowance = list.flag == 1 ? 51.0f : 20.0f;
    int off = 0;
    for (const OrloColorCheckEntry &e : list.entries) {
        float v[3];
        seen(e, v);
        for (int c = 0; c < 3; ++c) {
            if (std::fabs(v[c] - e.value[c]) > allowance) {
                ++off;
                break;
            }
        }
    }
    return off * 10 <= int(list.entries.size());
}

// The candidates whose every trial a sheet passes.
QList<int> Passing(const std::vector<ColourTrial> &trials, int candidates,
                   const std::function<void(const OrloColorCheckEntry &, float[3])> &seen)
{
    QList<int> passing;
    for (int i = 0; i < candidates; ++i) {
        bool all = true;
        for (const ColourTrial &t : trials) {
            if (t.candidate == i)
                all = all && !t.cannotPass && Passes(t.list, seen);
        }
        if (all)
            passing << i;
    }
    return passing;
}

} // namespace

class TestSheetIdentity : public QObject
{
    Q_OBJECT

private slots:
    void paleColours_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QVector<float>>("values");
        QTest::addColumn<bool>("pale");
        const int cmyk = ChartDefinitionData::FormatCMYK, rgb = ChartDefinitionData::FormatRGB;
        QTest::newRow("paper white") << cmyk << QVector<float>{0, 0, 0, 0} << true;
        QTest::newRow("C5 M5 Y5") << cmyk << QVector<float>{5, 5, 5, 0} << true;
        QTest::newRow("C10") << cmyk << QVector<float>{10, 0, 0, 0} << true;
        QTest::newRow("C15") << cmyk << QVector<float>{15, 0, 0, 0} << false;
        QTest::newRow("K20") << cmyk << QVector<float>{0, 0, 0, 20} << false;
        QTest::newRow("6-colour, the sixth ink 40") << int(ChartDefinitionData::Format6Color)
                                                    << QVector<float>{0, 0, 0, 0, 0, 40} << false;
        QTest::newRow("RGB white") << rgb << QVector<float>{255, 255, 255} << true;
        QTest::newRow("RGB light grey 240") << rgb << QVector<float>{240, 240, 240} << true;
        QTest::newRow("RGB pale yellow 255 255 200") << rgb << QVector<float>{255, 255, 200} << false;
        QTest::newRow("no colour") << int(ChartDefinitionData::FormatNone) << QVector<float>{} << false;
    }
    void paleColours()
    {
        QFETCH(int, format);
        QFETCH(QVector<float>, values);
        QFETCH(bool, pale);
        ChartDefinitionData::PatchColor patch;
        patch.ColorFormat = format;
        std::copy(values.begin(), values.end(), patch.ColorValue);
        QCOMPARE(IsPale(patch), pale);
    }

    // A sheet without a code fits a page where every patch found is in a cell of the page and every cell without
    // one is pale; moved by a feeder's millimetres it still does; turned end over end it fits turned.
    void fitOnPage_data()
    {
        QTest::addColumn<int>("pageRows");
        QTest::addColumn<int>("pageColumns");
        QTest::addColumn<QList<int>>("pale");
        QTest::addColumn<int>("sheetRows");
        QTest::addColumn<int>("sheetColumns");
        QTest::addColumn<QList<int>>("missing");
        QTest::addColumn<int>("dx");
        QTest::addColumn<bool>("turned");
        QTest::addColumn<int>("fit");
        const int own = int(Fit::Own), turnedFit = int(Fit::Turned), none = int(Fit::None);
        QTest::newRow("the page itself") << 4 << 6 << QList<int>{} << 4 << 6 << QList<int>{} << 0 << false << own;
        QTest::newRow("paper-white first patch, not seen")
            << 4 << 6 << QList<int>{0} << 4 << 6 << QList<int>{0} << 0 << false << own;
        QTest::newRow("paper-white middle patch, not seen")
            << 4 << 6 << QList<int>{9} << 4 << 6 << QList<int>{9} << 0 << false << own;
        QTest::newRow("white first column, not seen")
            << 4 << 6 << QList<int>{0, 6, 12, 18} << 4 << 6 << QList<int>{0, 6, 12, 18} << 0 << false << own;
        QTest::newRow("substrate row at the foot, not seen") << 4 << 6 << QList<int>{18, 19, 20, 21, 22, 23} << 4
                                                             << 6 << QList<int>{18, 19, 20, 21, 22, 23} << 0
                                                             << false << own;
        QTest::newRow("a printed patch not seen") << 4 << 6 << QList<int>{} << 4 << 6 << QList<int>{7} << 0
                                                  << false << none;
        QTest::newRow("moved 3 mm") << 4 << 6 << QList<int>{0} << 4 << 6 << QList<int>{0} << 300 << false << own;
        QTest::newRow("moved 8 mm") << 4 << 6 << QList<int>{} << 4 << 6 << QList<int>{} << 800 << false << none;
        QTest::newRow("4 x 6 sheet, 5 x 6 page") << 5 << 6 << QList<int>{} << 4 << 6 << QList<int>{} << 0 << false
                                                 << none;
        QTest::newRow("4 x 6 sheet, 5 x 6 page with a white fifth row")
            << 5 << 6 << QList<int>{24, 25, 26, 27, 28, 29} << 4 << 6 << QList<int>{} << 0 << false << own;
        QTest::newRow("5 x 6 sheet, 4 x 6 page") << 4 << 6 << QList<int>{} << 5 << 6 << QList<int>{} << 0 << false
                                                 << none;
        QTest::newRow("4 x 6 sheet, 6 x 4 page") << 6 << 4 << QList<int>{} << 4 << 6 << QList<int>{} << 0 << false
                                                 << none;
        QTest::newRow("turned end over end") << 4 << 6 << QList<int>{} << 4 << 6 << QList<int>{} << 0 << true
                                             << turnedFit;
        QTest::newRow("blank sheet, white page") << 1 << 2 << QList<int>{0, 1} << 1 << 2 << QList<int>{0, 1} << 0
                                                 << false << none;
    }
    void fitOnPage()
    {
        QFETCH(int, pageRows);
        QFETCH(int, pageColumns);
        QFETCH(QList<int>, pale);
        QFETCH(int, sheetRows);
        QFETCH(int, sheetColumns);
        QFETCH(QList<int>, missing);
        QFETCH(int, dx);
        QFETCH(bool, turned);
        QFETCH(int, fit);
        const Page page(pageRows, pageColumns, pale);
        QCOMPARE(int(FitOnPage(Sheet(sheetRows, sheetColumns, missing, dx, dx / 2, turned), page.sheet)), fit);
    }

    // What lies on the sheet beside the grid (the remains of a code, a second patch in one cell) is no layout of
    // the page.
    void patchesBesideTheCells()
    {
        const Page page(4, 6);
        FoundPatches found = Sheet(4, 6);
        found.points.push_back({17000, 2500, 0, 0, 0}); // right of the grid, where a code would be
        QCOMPARE(FitOnPage(found, page.sheet), Fit::None);
        found = Sheet(4, 6);
        found.points.push_back({found.points[3].x + 200, found.points[3].y, 0, 0, 0});
        QCOMPARE(FitOnPage(found, page.sheet), Fit::None);
    }

    void chooseWithoutCode_data()
    {
        QTest::addColumn<QList<int>>("fits");     // Fit of candidates 1, 2, ...
        QTest::addColumn<QList<int>>("outcomes"); // their grid compared by counts
        QTest::addColumn<int>("selected");        // 0: none
        QTest::addColumn<int>("verdict");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("outcome");
        const int own = int(Fit::Own), turned = int(Fit::Turned), none = int(Fit::None);
        const int same = CCheckChartCoordinate::Same, differ = CCheckChartCoordinate::RowsColumnsDiffer,
                  patches = CCheckChartCoordinate::PatchCountDiffers;
        const int take = Decision::Take, alike = Decision::Alike, noChart = Decision::NoChart;
        QTest::newRow("two fit, one selected") << QList<int>{own, own} << QList<int>{same, same} << 2 << take << 2
                                               << same;
        QTest::newRow("two fit, none selected") << QList<int>{own, own} << QList<int>{same, same} << 0 << alike << 0
                                                << 0;
        QTest::newRow("one fits, the selected does not")
            << QList<int>{none, own} << QList<int>{patches, same} << 1 << take << 2 << same;
        QTest::newRow("own grid before a turned one") << QList<int>{turned, own} << QList<int>{same, same} << 0
                                                      << take << 2 << same;
        QTest::newRow("only turned: the warning") << QList<int>{turned} << QList<int>{same} << 1 << take << 1
                                                  << differ;
        QTest::newRow("nothing fits: the selected one's warning")
            << QList<int>{none, none} << QList<int>{patches, same} << 1 << take << 1 << patches;
        QTest::newRow("nothing fits, counts agree: the grid differs")
            << QList<int>{none} << QList<int>{same} << 1 << take << 1 << differ;
        QTest::newRow("nothing fits, one candidate") << QList<int>{none} << QList<int>{patches} << 0 << take << 1
                                                     << patches;
        QTest::newRow("nothing fits, two candidates") << QList<int>{none, none} << QList<int>{patches, patches} << 0
                                                      << noChart << 0 << 0;
        QTest::newRow("no candidate") << QList<int>{} << QList<int>{} << 0 << noChart << 0 << 0;
    }
    void chooseWithoutCode()
    {
        QFETCH(QList<int>, fits);
        QFETCH(QList<int>, outcomes);
        QFETCH(int, selected);
        QFETCH(int, verdict);
        QFETCH(int, id);
        QFETCH(int, outcome);
        QList<Candidate> candidates;
        for (int i = 0; i < fits.size(); ++i)
            candidates << Candidate{i + 1, QStringLiteral("CHART%1").arg(i + 1), selected == i + 1, Fit(fits.at(i)),
                                    outcomes.at(i)};
        const Decision decision = ChooseWithoutCode(candidates);
        QCOMPARE(int(decision.verdict), verdict);
        if (verdict == Decision::Take) {
            QCOMPARE(decision.id, id);
            QCOMPARE(decision.outcome, outcome);
        }
        if (verdict == Decision::Alike)
            QCOMPARE(decision.names, (QStringList{"CHART1", "CHART2"}));
    }

    // A sheet whose code was read is its one fitting chart's page, the open run's next where the run is of that
    // chart and lacks the page; charts it fits alike go to the colours; none, a refusal that says why.
    void decideCoded_data()
    {
        QTest::addColumn<QList<int>>("fitting");
        QTest::addColumn<bool>("named");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("runOpen");
        QTest::addColumn<bool>("pageInRun");
        QTest::addColumn<int>("verdict");
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("continueRun");
        QTest::addColumn<int>("message");
        const int take = CodedDecision::Take, colours = CodedDecision::TellByColours, refuse = CodedDecision::Refuse;
        QTest::newRow("its chart, no run") << QList<int>{7} << true << 0 << false << false << take << 7 << false << 0;
        QTest::newRow("the open run's next page") << QList<int>{7} << true << 7 << true << false << take << 7 << true
                                                  << 0;
        QTest::newRow("a page the run holds: a new run") << QList<int>{7} << true << 7 << true << true << take << 7
                                                         << false << 0;
        QTest::newRow("another chart's run open") << QList<int>{7} << true << 3 << true << false << take << 7 << false
                                                  << 0;
        QTest::newRow("two charts of one code") << QList<int>{7, 8} << true << 7 << true << false << colours << 0
                                                << false << 0;
        QTest::newRow("a chart of the name without the page")
            << QList<int>{} << true << 7 << true << false << refuse << 0 << false << kSheetPageNotOfChartMessage;
        QTest::newRow("no chart of the name") << QList<int>{} << false << 0 << false << false << refuse << 0 << false
                                              << kSheetChartNotListedMessage;
    }
    void decideCoded()
    {
        QFETCH(QList<int>, fitting);
        QFETCH(bool, named);
        QFETCH(int, selected);
        QFETCH(bool, runOpen);
        QFETCH(bool, pageInRun);
        QFETCH(int, verdict);
        QFETCH(int, id);
        QFETCH(bool, continueRun);
        QFETCH(int, message);
        const CodedDecision decision = DecideCoded({fitting, named, selected, runOpen, pageInRun});
        QCOMPARE(int(decision.verdict), verdict);
        QCOMPARE(decision.id, id);
        QCOMPARE(decision.continueRun, continueRun);
        QCOMPARE(decision.message, message);
        if (verdict == CodedDecision::TellByColours)
            QCOMPARE(decision.candidates, fitting);
    }

    // After the colours: the one candidate that passed is taken as any sheet of its code; none, several or one
    // that was no candidate is a guess, refused naming the candidates.
    void decideByColours()
    {
        const CodedSheet sheet{{7, 8}, true, 0, false, false};
        const CodedDecision taken = DecideByColours(sheet, {8});
        QCOMPARE(taken.verdict, CodedDecision::Take);
        QCOMPARE(taken.id, 8);
        for (const QList<int> &passed : {QList<int>{}, QList<int>{7, 8}, QList<int>{9}}) {
            const CodedDecision refused = DecideByColours(sheet, passed);
            QCOMPARE(refused.verdict, CodedDecision::Refuse);
            QCOMPARE(refused.message, kSheetFitsChartsMessage);
            QCOMPARE(refused.candidates, (QList<int>{7, 8}));
        }
    }

    // Twins that differ on one patch, A C65 M40 Y40 and B C90 M50 Y50: each differing ink of A's trial is held
    // below the midway less the margin (77.5 - 2.5 = 75 for cyan, 45 - 2.5 = 42.5 for magenta and yellow), of
    // B's above it plus the margin, each window 20 either way.
    void twinWindows()
    {
        const OrloColorCheckEntry a = Entry(0, 3, 65, 40, 40), b = Entry(0, 3, 90, 50, 50);
        const std::vector<ColourTrial> trials = ColourTrials({List(24, {3}, a), List(24, {3}, b)});
        QCOMPARE(int(trials.size()), 4);
        QCOMPARE(trials[0].list.entries.size(), size_t(24)); // A's own list whole
        const OrloColorCheckEntry &towardA = trials[1].list.entries.at(0);
        QCOMPARE(trials[1].list.entries.size(), size_t(1));
        QCOMPARE(towardA.column, 3);
        QCOMPARE(towardA.value[0], 55.0f); // 75 - 20
        QCOMPARE(towardA.value[1], 22.5f); // 42.5 - 20
        QCOMPARE(towardA.value[2], 22.5f);
        const OrloColorCheckEntry &towardB = trials[3].list.entries.at(0);
        QCOMPARE(towardB.value[0], 100.0f); // 80 + 20
        QCOMPARE(towardB.value[1], 67.5f);  // 47.5 + 20
        QCOMPARE(trials[1].candidate, 0);
        QCOMPARE(trials[3].candidate, 1);
    }

    // Which twin a sheet's colours single out: where each differing ink lies nearer one chart by the margin,
    // that chart; where the inks point both ways (A's page with cyan gained to 88), lie midway, or the charts
    // differ only in what the list does not carry, neither.
    void twinVerdicts_data()
    {
        QTest::addColumn<QVector<float>>("a");
        QTest::addColumn<QVector<float>>("b");
        QTest::addColumn<QVector<float>>("sheet"); // the sheet's C, M, Y on the differing patches
        QTest::addColumn<QList<int>>("passing");
        QTest::newRow("A's page") << QVector<float>{65, 40, 40} << QVector<float>{90, 50, 50}
                                  << QVector<float>{65, 40, 40} << QList<int>{0};
        QTest::newRow("B's page") << QVector<float>{65, 40, 40} << QVector<float>{90, 50, 50}
                                  << QVector<float>{90, 50, 50} << QList<int>{1};
        QTest::newRow("A's page, cyan gained to 88") << QVector<float>{65, 40, 40} << QVector<float>{90, 50, 50}
                                                     << QVector<float>{88, 40, 40} << QList<int>{};
        QTest::newRow("midway") << QVector<float>{20, 30, 20} << QVector<float>{80, 70, 80}
                                << QVector<float>{50, 50, 50} << QList<int>{};
        QTest::newRow("A's page, a little cyan gain") << QVector<float>{20, 30, 20} << QVector<float>{80, 70, 80}
                                                      << QVector<float>{23, 30, 20} << QList<int>{0};
        QTest::newRow("twins 3 points apart, A's page") << QVector<float>{50, 40, 30} << QVector<float>{53, 40, 30}
                                                        << QVector<float>{50, 40, 30} << QList<int>{};
        QTest::newRow("off both") << QVector<float>{20, 30, 20} << QVector<float>{80, 70, 80}
                                  << QVector<float>{-40, 30, 20} << QList<int>{};
        QTest::newRow("alike in C, M and Y (they differ in black)")
            << QVector<float>{65, 40, 40} << QVector<float>{65, 40, 40} << QVector<float>{65, 40, 40}
            << QList<int>{};
    }
    void twinVerdicts()
    {
        QFETCH(QVector<float>, a);
        QFETCH(QVector<float>, b);
        QFETCH(QVector<float>, sheet);
        QFETCH(QList<int>, passing);
        const QList<int> differing{2, 9, 17};
        const std::vector<ColourTrial> trials =
            ColourTrials({List(24, differing, Entry(0, 0, a[0], a[1], a[2])),
                          List(24, differing, Entry(0, 0, b[0], b[1], b[2]))});
        const auto seen = [&](const OrloColorCheckEntry &e, float v[3]) {
            for (int c = 0; c < 3; ++c)
                v[c] = differing.contains(e.column) ? sheet[c] : 20.0f;
        };
        QCOMPARE(Passing(trials, 2, seen), passing);
    }

    // The scanner passes a list with a tenth of it off: a trial over the differing patches holds fewer than ten,
    // so one patch on the other side refuses the chart.
    void oneDriftedPatchOfMany()
    {
        QList<int> everyPatch;
        for (int k = 0; k < 24; ++k)
            everyPatch << k;
        const std::vector<ColourTrial> trials =
            ColourTrials({List(24, everyPatch, Entry(0, 0, 20, 30, 20)), List(24, everyPatch, Entry(0, 0, 80, 70, 80))});
        for (const ColourTrial &t : trials)
            QVERIFY(t.list.entries.size() <= 24);
        const auto sheetOfA = [](int drifted) {
            return [drifted](const OrloColorCheckEntry &e, float v[3]) {
                v[0] = e.column == drifted ? 75.0f : 20.0f;
                v[1] = 30.0f;
                v[2] = 20.0f;
            };
        };
        QCOMPARE(Passing(trials, 2, sheetOfA(-1)), QList<int>{0});
        for (int drifted : {0, 11, 23})
            QCOMPARE(Passing(trials, 2, sheetOfA(drifted)), QList<int>{});
    }

    // Three charts of one code: the middle one's window lies between the other two where 40 points fit between
    // the midways less the margins (cyan 10, 50, 100: 32.5 to 72.5), else none does (10, 40, 80: 27.5 to 57.5).
    void threeCharts()
    {
        const auto trialsOf = [](float low, float middle, float high) {
            return ColourTrials({List(4, {1}, Entry(0, 0, low, 20, 20)), List(4, {1}, Entry(0, 0, middle, 20, 20)),
                                 List(4, {1}, Entry(0, 0, high, 20, 20))});
        };
        const auto sheet = [](float cyan) {
            return [cyan](const OrloColorCheckEntry &e, float v[3]) {
                v[0] = e.column == 1 ? cyan : 20.0f;
                v[1] = v[2] = 20.0f;
            };
        };
        const std::vector<ColourTrial> wide = trialsOf(10, 50, 100);
        QCOMPARE(Passing(wide, 3, sheet(10)), QList<int>{0});
        QCOMPARE(Passing(wide, 3, sheet(50)), QList<int>{1});
        QCOMPARE(Passing(wide, 3, sheet(100)), QList<int>{2});
        const std::vector<ColourTrial> narrow = trialsOf(10, 40, 80);
        QCOMPARE(Passing(narrow, 3, sheet(40)), QList<int>{});
        QCOMPARE(Passing(narrow, 3, sheet(80)), QList<int>{2});
    }
};

QTEST_MAIN(TestSheetIdentity)
#include "test_sheet_identity.moc"
