// The chart editor's data operations without a window: patch writes, duplicate marks, automatic IDs, the page
// transforms, the pasted-row parser, what copy and paste would change, pages, areas, the QR code, and loading and
// saving charts.
#include "app/recordhelpers.h"
#include "app/resourcedata.h"
#include "app/unithelpers.h"
#include "chart/createchartcore.h"
#include "createchartprobe.h"

#include <QDir>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

using createchartprobe::duplicatedOf;
using createchartprobe::IdList;
using createchartprobe::idsOf;

CreateChartPatch patchOf(int id, float first = 0, float second = 0, float third = 0)
{
    CreateChartPatch patch;
    patch.ID = id;
    patch.ColorValue[0] = first;
    patch.ColorValue[1] = second;
    patch.ColorValue[2] = third;
    return patch;
}

// rows x columns patches with IDs firstId, firstId + 1, ... row by row; colours follow the ID.
CreateChartArea gridArea(int rows, int columns, int firstId = 1, int x = 400, int y = 0)
{
    // The geometry set here is fixed for every grid: patches 700 wide and 800 high, and steps of
    // 900 and 1000 to the next column and row. The rotate, exchange and load checks expect exactly
    // these values to be swapped or restored.
    CreateChartArea area;
    area.LeftTopX = x;
    area.LeftTopY = y;
    area.RowCount = rows;
    area.ColumnCount = columns;
    // PatchCount and the Patches list are kept equal. The stale-slot and overlap checks show that
    // the core treats a slot whose PatchCount is 0 as unused.
    area.PatchCount = rows * columns;
    area.PatchWidth = 700;
    area.PatchHeight = 800;
    area.PatchWidthGap = 900;
    area.PatchHeightGap = 1000;
    for (int i = 0; i < rows * columns; ++i)
        area.Patches.append(patchOf(firstId + i, float(firstId + i), 2.0f * (firstId + i), 3.0f));
    return area;
}

// The default 21000 by 29700 page with PaperSize 4 matches the A4 row that loadPaperSize expects,
// so pages made here agree with the shipped paper table.
CreateChartPage pageOf(int width = 21000, int height = 29700)
{
    CreateChartPage page;
    page.PaperSize = 4;
    page.Width = width;
    page.Height = height;
    return page;
}

// Each call raises AreaCount by one, so filling the same slot twice would count it twice. Callers
// use each slot only once.
void putArea(CreateChartPage &page, int slot, const CreateChartArea &area)
{
    page.Areas[size_t(slot)] = area;
    ++page.AreaCount;
}

// Compares every colour channel, not only the three that SetPatch writes, together with the ID and
// the duplicate mark.
bool samePatch(const CreateChartPatch &a, const CreateChartPatch &b)
{
    return a.ID == b.ID && a.Duplicated == b.Duplicated &&
           std::equal(std::begin(a.ColorValue), std::end(a.ColorValue), b.ColorValue);
}

// Checks what the transforms and the loader must reproduce: page size, paper index, image bytes
// and width, and each slot's geometry and patches. ImageHeight, BitPerPixel, AreaCount, PatchCount
// and the QR fields are not compared here.
void comparePages(const CreateChartPage &actual, const CreateChartPage &expected)
{
    QCOMPARE(actual.Width, expected.Width);
    QCOMPARE(actual.Height, expected.Height);
    QCOMPARE(actual.PaperSize, expected.PaperSize);
    QCOMPARE(actual.ImageBytes, expected.ImageBytes);
    QCOMPARE(actual.ImageWidth, expected.ImageWidth);
    // Every slot is walked, used or not, so an unused slot must also still be empty after a round
    // trip.
    for (int slot = 0; slot < kMaxAreaCount; ++slot) {
        const CreateChartArea &a = actual.Areas[size_t(slot)];
        const CreateChartArea &e = expected.Areas[size_t(slot)];
        QCOMPARE(a.LeftTopX, e.LeftTopX);
        QCOMPARE(a.LeftTopY, e.LeftTopY);
        QCOMPARE(a.RowCount, e.RowCount);
        QCOMPARE(a.ColumnCount, e.ColumnCount);
        QCOMPARE(a.PatchWidth, e.PatchWidth);
        QCOMPARE(a.PatchHeight, e.PatchHeight);
        QCOMPARE(a.PatchWidthGap, e.PatchWidthGap);
        QCOMPARE(a.PatchHeightGap, e.PatchHeightGap);
        QCOMPARE(a.Patches.size(), e.Patches.size());
        for (int i = 0; i < a.Patches.size(); ++i)
            QVERIFY2(samePatch(a.Patches.at(i), e.Patches.at(i)), qPrintable(QString::number(i)));
    }
}

// The model's QR settings: error-correction level M, 7 pixels per module.
constexpr int kBarcodeLevel = 1;
constexpr int kModulePixels = 7;

// What the dialog takes from the model, here straight from the shipped tables.
CreateChartTables tablesFrom(const CResourceData *resources)
{
    // The lambdas capture the resource pointer, so the CResourceData must outlive any core holding
    // these tables. m_resources lives as long as the whole test object.
    CreateChartTables tables;
    tables.PageSizeWidth = [resources](int row) { return resources->GetPageSizeWidth(row); };
    tables.PageSizeHeight = [resources](int row) { return resources->GetPageSizeHeight(row); };
    tables.ColorDefaultValue = [resources](int format) { return resources->GetColorDefaultValue(format); };
    tables.BarcodeSizePixels = [resources](const SheetInfoRecord &record) {
        return resources->GetBarcodeSize(record, kBarcodeLevel, kModulePixels);
    };
    tables.AreaLeftMin = resources->GetAreaLeftMin();
    tables.AreaLeftMax = resources->GetAreaLeftMax();
    // The top limit's minimum is fixed at 0 instead of being read from the resources, and the move
    // checks expect a clamp at exactly 0.
    tables.AreaTopMin = 0;
    tables.AreaTopMax = resources->GetAreaTopMax();
    tables.MaxRowCount = resources->GetMaxRowCount();
    tables.MaxColumnCount = resources->GetMaxColumnCount();
    // The resources give the inset in pixels for the chosen module size, and it is converted to
    // chart units at 300 dpi.
    tables.BarcodeInset = PixelsToUnitFixed(0, resources->GetBarcodeInsetPixels(kModulePixels), 300);
    // This is the name the QR record falls back on when the header has no chart name, as
    // barcodeRecordAndSize checks.
    tables.NewChartName = QStringLiteral("Chart 7");
    return tables;
}

// A stored chart, one sheet per entry: areas as (rows, columns), records as {ID, area, row, column}.
struct StoredPage {
    // The defaults describe an A4 portrait sheet in 0.01 mm, the same size that pageOf produces.
    int width = 21000;
    int height = 29700;
    QVector<QPair<int, int>> areas;
    QVector<QVector<int>> records;
};

ChartDefinitionDataSheets storedChart(const QVector<StoredPage> &pages, int format = 2)
{
    ChartDefinitionDataSheets chart;
    chart.SheetCount = pages.size();
    chart.ChartName = QStringLiteral("loaded");
    chart.UUID = QStringLiteral("uuid-1");
    // The header values set here, QR code on with Diameter 3 and Recog 2, are what the load and
    // save checks expect to come back unchanged.
    chart.Barcode = 1;
    chart.Diameter = 3;
    chart.Recog = 2;
    // The sheet array, and each sheet's patch array below, are sized from the same counts that are
    // written into SheetCount and PatchCount, so counts and storage agree.
    chart.Sheets = NewChartSheets(size_t(pages.size()));
    for (int i = 0; i < pages.size(); ++i) {
        ChartDefinitionData::Sheet &sheet = chart.Sheets[size_t(i)];
        const StoredPage &page = pages.at(i);
        sheet.Width = page.width;
        sheet.Height = page.height;
        sheet.AreaCount = page.areas.size();
        for (int k = 0; k < page.areas.size(); ++k) {
            // Each area record holds rows, columns and their product as the patch count.
            sheet.Areas[k] = {page.areas.at(k).first, page.areas.at(k).second,
                              page.areas.at(k).first * page.areas.at(k).second};
            // Area k is placed at x 400 + 5000 k and y 1000, with the same patch sizes and steps
            // as gridArea. This lets loaded pages be compared with grid-built areas.
            sheet.Placements[k] = {400 + 5000 * k, 1000, 700, 800, 900, 1000};
        }
        sheet.PatchCount = page.records.size();
        sheet.Patches = NewChartPatches(size_t(page.records.size()));
        for (int n = 0; n < page.records.size(); ++n) {
            const QVector<int> &r = page.records.at(n);
            ChartDefinitionData::PatchColor &record = sheet.Patches[size_t(n)];
            // After the record is set, only format + 2 channels are written, channel v getting ID
            // + v. For example, ID 30 in format 2 gives 30, 31, 32, 33, and the load check expects
            // channel 4 to read 0.
            record = {r.at(0), r.at(1), r.at(2), r.at(3), format, {}};
            for (int v = 0; v < format + 2; ++v)
                record.ColorValue[v] = float(r.at(0) + v);
        }
        sheet.BarcodeLeftTopX = 400;
        sheet.BarcodeLeftTopY = 0;
        // Each sheet gets its own QR width, 2000 plus its index, so a check can tell which sheet a
        // loaded page came from.
        sheet.BarcodeWidth = 2000 + i;
        sheet.BarcodeHeight = 2000 + i;
    }
    return chart;
}

} // namespace

// Drives CreateChartCore directly, with the shipped resource tables. Every check builds its own
// core, so nothing carries over between checks except the resources loaded once in initTestCase.
class TestCreateChartCore : public QObject
{
    Q_OBJECT

    std::unique_ptr<CResourceData> m_resources;

    // A core on one Original page holding area slot 0; the paper sizes come from the shipped tables.
    std::unique_ptr<CreateChartCore> coreWith(const CreateChartPage &page)
    {
        const CResourceData *resources = m_resources.get();
        auto core = std::make_unique<CreateChartCore>(
            [resources](int width, int height) { return resources->FindPaperSizeIndex(width, height); });
        core->Tables = tablesFrom(resources);
        core->PageLists[CreateChartCore::OriginalList].append(page);
        // DrawnAreas is rebuilt after the page is appended; without it, area numbers would not map
        // to the page's used slots. copyAndPaste expects {3, 6} right after construction.
        core->RebuildDrawnAreas();
        return core;
    }

    std::unique_ptr<CreateChartCore> coreWithArea(const CreateChartArea &area)
    {
        CreateChartPage page = pageOf();
        putArea(page, 0, area);
        return coreWith(page);
    }

    CreateChartArea &originalArea(CreateChartCore &core, int slot = 0, int page = 0)
    {
        // Returns a reference into the Original list. Appending pages can move that list's
        // storage, so checks take the reference again after changing the list.
        return core.PageLists[CreateChartCore::OriginalList][page].Areas[size_t(slot)];
    }

private slots:
    void initTestCase()
    {
        m_resources = std::make_unique<CResourceData>();
        // Initialize reads the resource tables from the working directory and must return 0, so
        // the suite has to run where those tables are.
        QCOMPARE(m_resources->Initialize(QDir::currentPath()), 0);
    }

    // "column" is the code passed to SetPatch. 0 writes only the ID, -2 the ID and colours, -1
    // only the colours, and n from 1 writes only channel n - 1. "counter" is the IdCounter
    // expected afterwards, starting from 1.
    void setPatchColumns_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("id");
        QTest::addColumn<QVector<float>>("values");
        QTest::addColumn<int>("counter");
        // Storing ID 7 with the counter at 1 raises the counter to 8, one past the ID taken.
        QTest::newRow("ID") << 0 << 7 << QVector<float>{1, 2, 3} << 8;
        QTest::newRow("ID and colours") << -2 << 7 << QVector<float>{10, 20, 30} << 8;
        // With colours only, the stored ID stays 5 and the counter stays at 1.
        QTest::newRow("colours") << -1 << 5 << QVector<float>{10, 20, 30} << 1;
        // Code 2 replaces channel 1, so only the middle value changes, from 2 to 20.
        QTest::newRow("channel 2 only") << 2 << 5 << QVector<float>{1, 20, 3} << 1;
    }

    void setPatchColumns()
    {
        QFETCH(int, column);
        CreateChartArea area = gridArea(1, 2);
        // The target gets ID 5 and values 1, 2, 3, all distinct from the incoming 7 and 10, 20,
        // 30. That way each column code shows exactly which fields were copied.
        area.Patches[1] = patchOf(5, 1, 2, 3);
        area.Patches[1].ColorValue[3] = 4; // beyond the RGB values: never written
        auto core = coreWithArea(area);
        // The counter starts below 7, so only the codes that write the ID raise it.
        core->IdCounter = 1;
        CreateChartPatch incoming = patchOf(7, 10, 20, 30);
        // The incoming fourth channel and duplicate mark are set to show that SetPatch takes
        // neither: the mark stays 0 and channel 3 keeps 4.
        incoming.ColorValue[3] = 40;
        incoming.Duplicated = 1;
        QVector<int> told;
        // Keeps the last notification. Expected are list 0, page 0, slot 0, row 1 and the column
        // code that was passed in.
        core->PatchStored = [&told](int list, int page, int slot, int row, int code) {
            told = {list, page, slot, row, code};
        };

        QVERIFY(core->SetPatch(0, 0, 1, column, incoming));
        const CreateChartPatch &stored = originalArea(*core).Patches.at(1);
        QTEST(stored.ID, "id");
        QTEST(QVector<float>({stored.ColorValue[0], stored.ColorValue[1], stored.ColorValue[2]}), "values");
        QCOMPARE(stored.ColorValue[3], 4.0f);
        QCOMPARE(stored.Duplicated, 0);
        QTEST(core->IdCounter, "counter");
        QCOMPARE(told, QVector<int>({0, 0, 0, 1, column}));
        // The neighbouring patch must be exactly as gridArea made it.
        QVERIFY(samePatch(originalArea(*core).Patches.at(0), gridArea(1, 2).Patches.at(0)));
    }

    void setPatchOutside()
    {
        auto core = coreWithArea(gridArea(1, 2));
        // Page 1 does not exist, because the core holds a single page.
        QVERIFY(!core->SetPatch(1, 0, 0, 0, patchOf(3)));
        // Slot 1 of page 0 holds no area.
        QVERIFY(!core->SetPatch(0, 1, 0, 0, patchOf(3)));
        // Row 2 is past the area's two patches.
        QVERIFY(!core->SetPatch(0, 0, 2, 0, patchOf(3)));
        // Slot 50 is not a used slot.
        QVERIFY(!core->SetPatch(0, 50, 0, 0, patchOf(3)));
        // 9 and -3 are not column codes that SetPatch accepts; each of these calls must return
        // false.
        QVERIFY(!core->SetPatch(0, 0, 0, 9, patchOf(3)));
        QVERIFY(!core->SetPatch(0, 0, 0, -3, patchOf(3)));
    }

    // The counter only moves up, to one past the ID taken, and never down. Taking ID 9999 wraps it
    // back to 1.
    void idCounter_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("taken");
        QTest::addColumn<int>("after");
        QTest::newRow("raised past") << 1 << 7 << 8;
        QTest::newRow("equal") << 7 << 7 << 8;
        QTest::newRow("already above") << 20 << 7 << 20;
        QTest::newRow("wraps after 9999") << 5 << 9999 << 1;
    }

    void idCounter()
    {
        auto core = coreWithArea(gridArea(1, 1));
        QFETCH(int, before);
        core->IdCounter = before;
        QFETCH(int, taken);
        // Code -2 writes the ID, which is the case that updates the counter.
        QVERIFY(core->SetPatch(0, 0, 0, -2, patchOf(taken)));
        QTEST(core->IdCounter, "after");
    }

    void duplicatesAcrossPages()
    {
        CreateChartPage first = pageOf();
        // Page 0 slot 0 holds IDs 1 and 2, and page 1 slot 3 holds IDs 2 and 3, so ID 2 appears
        // once on each page.
        putArea(first, 0, gridArea(1, 2, 1));
        CreateChartPage second = pageOf();
        putArea(second, 3, gridArea(2, 1, 2));
        CreateChartArea stale = gridArea(1, 1, 1);
        stale.PatchCount = 0; // an unused slot's leftovers are no patches
        // The stale slot holds ID 1. If unused slots were scanned, ID 1 would be marked as
        // duplicated too.
        second.Areas[5] = stale;
        auto core = coreWith(first);
        core->PageLists[CreateChartCore::OriginalList].append(second);

        // CheckDuplicates returns true when any ID repeats anywhere in the list's pages. It marks
        // every copy: list index 1 on page 0 and index 0 on page 1.
        QVERIFY(core->CheckDuplicates(CreateChartCore::OriginalList));
        QCOMPARE(duplicatedOf(originalArea(*core, 0, 0)), IdList({0, 1}));
        QCOMPARE(duplicatedOf(originalArea(*core, 3, 1)), IdList({1, 0}));

        // Renaming page 1's ID 2 to 9 removes the only repeat, so the next check returns false and
        // clears both marks.
        QVERIFY(core->SetPatch(1, 3, 0, 0, patchOf(9)));
        QVERIFY(!core->CheckDuplicates(CreateChartCore::OriginalList));
        QCOMPARE(duplicatedOf(originalArea(*core, 0, 0)), IdList({0, 0}));
        QCOMPARE(duplicatedOf(originalArea(*core, 3, 1)), IdList({0, 0}));
        // The Scramble list is empty here, so its check finds nothing.
        QVERIFY(!core->CheckDuplicates(CreateChartCore::ScrambleList));
    }

    // IDs are numbered from 1 over the pages in order. Within a page, areas go by top edge, then
    // left edge, regardless of slot. So the 1 x 2 area at x 400, y 1000 comes first, the 2 x 3
    // area at the same top comes next, and the area at y 9000 comes last.
    void assignIds_data()
    {
        QTest::addColumn<bool>("columnByColumn");
        QTest::addColumn<IdList>("top");    // 2 x 3 area at the top right
        QTest::addColumn<IdList>("left");   // 1 x 2 area at the same top edge, further left
        QTest::addColumn<IdList>("bottom"); // 1 x 1 area below both, in the first slot
        QTest::addColumn<IdList>("nextPage");
        QTest::newRow("row by row") << false << IdList{3, 4, 5, 6, 7, 8} << IdList{1, 2} << IdList{9}
                                    << IdList{10, 11};
        // Column by column, the 2 x 3 area is numbered down each column. List positions 0 and 3,
        // column 0, get 3 and 4, so the row-major list reads 3, 5, 7, 4, 6, 8.
        QTest::newRow("column by column") << true << IdList{3, 5, 7, 4, 6, 8} << IdList{1, 2} << IdList{9}
                                          << IdList{10, 11};
    }

    void assignIds()
    {
        CreateChartPage first = pageOf();
        putArea(first, 0, gridArea(1, 1, 50, 400, 9000));
        putArea(first, 1, gridArea(2, 3, 50, 6000, 1000));
        putArea(first, 4, gridArea(1, 2, 50, 400, 1000));
        // A duplicate mark is set so the check can show that AssignIds clears it.
        first.Areas[1].Patches[0].Duplicated = 1;
        CreateChartPage second = pageOf();
        putArea(second, 2, gridArea(2, 1, 50));
        auto core = coreWith(first);
        core->PageLists[CreateChartCore::OriginalList].append(second);
        int cleared = 0;
        core->UndoInvalidated = [&cleared] { ++cleared; };
        // The counter starts far above the new IDs, yet afterwards it equals the last new ID plus
        // one, 12. AssignIds therefore sets the counter rather than only raising it.
        core->IdCounter = 300;
        QFETCH(bool, columnByColumn);

        core->AssignIds(columnByColumn);
        QTEST(idsOf(originalArea(*core, 1)), "top");
        QTEST(idsOf(originalArea(*core, 4)), "left");
        QTEST(idsOf(originalArea(*core, 0)), "bottom");
        QTEST(idsOf(originalArea(*core, 2, 1)), "nextPage");
        QCOMPARE(duplicatedOf(originalArea(*core, 1)), IdList(6, 0));
        QCOMPARE(core->IdCounter, 12);
        // The whole renumbering causes a single undo invalidation.
        QCOMPARE(cleared, 1);
    }

    void assignIdsWrap()
    {
        // A 100 x 101 area holds 10100 patches. Positions 0 to 9998 get IDs 1 to 9999, position
        // 9999 wraps to 1, and the last position, 10099, gets 101, leaving the counter at 102.
        auto core = coreWithArea(gridArea(100, 101));
        core->AssignIds(false);
        const CreateChartArea &area = originalArea(*core);
        QCOMPARE(area.Patches.at(9998).ID, 9999);
        QCOMPARE(area.Patches.at(9999).ID, 1);
        QCOMPARE(area.Patches.last().ID, 101);
        QCOMPARE(core->IdCounter, 102);
    }

    // FlipRows reverses the order of the rows, and FlipColumns the order within each row. With an
    // odd count the middle row or column stays put: rows [1 2] [3 4] [5 6] become [5 6] [3 4] [1
    // 2].
    void flips_data()
    {
        QTest::addColumn<bool>("rows");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("columnCount");
        QTest::addColumn<IdList>("expected");
        QTest::newRow("rows of 3: middle stays") << true << 3 << 2 << IdList{5, 6, 3, 4, 1, 2};
        QTest::newRow("rows of 4") << true << 4 << 1 << IdList{4, 3, 2, 1};
        QTest::newRow("columns of 3") << false << 2 << 3 << IdList{3, 2, 1, 6, 5, 4};
        QTest::newRow("columns of 2") << false << 1 << 2 << IdList{2, 1};
    }

    void flips()
    {
        QFETCH(bool, rows);
        QFETCH(int, rowCount);
        QFETCH(int, columnCount);
        CreateChartArea area = gridArea(rowCount, columnCount);
        // Patch ID 1 is marked duplicated to show that the mark moves with its patch and does not
        // stay at list position 0.
        area.Patches[0].Duplicated = 1;
        auto core = coreWithArea(area);
        core->IdCounter = 1;
        int cleared = 0;
        core->UndoInvalidated = [&cleared] { ++cleared; };

        rows ? core->FlipRows() : core->FlipColumns();
        const CreateChartArea &flipped = originalArea(*core);
        QTEST(idsOf(flipped), "expected");
        for (const CreateChartPatch &patch : flipped.Patches) {
            QCOMPARE(patch.ColorValue[0], float(patch.ID)); // colours move with their ID
            QCOMPARE(patch.Duplicated, patch.ID == 1 ? 1 : 0);
        }
        QCOMPARE(flipped.LeftTopX, area.LeftTopX);
        QCOMPARE(flipped.RowCount, rowCount);
        // Each flip causes one undo invalidation.
        QCOMPARE(cleared, 1);
        // After a flip the counter is one past the patch count, for example 7 for a 3 x 2 area,
        // even though it started at 1.
        QCOMPARE(core->IdCounter, rowCount * columnCount + 1);
    }

    void rotateFourTimes()
    {
        CreateChartPage page = pageOf();
        putArea(page, 0, gridArea(2, 3, 1, 1000, 2000));
        auto core = coreWith(page);

        // A clockwise quarter turn makes the 2 x 3 grid [1 2 3] [4 5 6] into the 3 x 2 grid [4 1]
        // [5 2] [6 3]. It swaps patch width with height and the two steps, and the page becomes
        // 29700 by 21000.
        core->Rotate();
        const CreateChartPage &turned = core->PageLists[CreateChartCore::OriginalList].at(0);
        const CreateChartArea &area = turned.Areas[0];
        QCOMPARE(idsOf(area), IdList({4, 1, 5, 2, 6, 3}));
        QCOMPARE(area.RowCount, 3);
        QCOMPARE(area.ColumnCount, 2);
        QCOMPARE(area.PatchWidth, 800);
        QCOMPARE(area.PatchHeight, 700);
        QCOMPARE(area.PatchWidthGap, 1000);
        QCOMPARE(area.PatchHeightGap, 900);
        // The new left edge is the old distance from the area's bottom to the page bottom. The
        // area spans y 2000 to 2000 + 1000 + 800 = 3800, so x becomes 29700 - 3800 = 25900. The
        // new top is the old left edge, 1000.
        QCOMPARE(area.LeftTopX, 29700 - 1000 - 800 - 2000);
        QCOMPARE(area.LeftTopY, 1000);
        QCOMPARE(turned.Width, 29700);
        QCOMPARE(turned.Height, 21000);

        // Three more turns must return the page exactly, geometry and patches included.
        core->Rotate();
        core->Rotate();
        core->Rotate();
        comparePages(core->PageLists[CreateChartCore::OriginalList].at(0), page);
    }

    void exchangeTwice()
    {
        CreateChartPage page = pageOf();
        putArea(page, 0, gridArea(2, 3, 1, 1000, 2000));
        auto core = coreWith(page);

        // Exchanging rows and columns transposes the grid, so [1 2 3] [4 5 6] becomes [1 4] [2 5]
        // [3 6]. It also swaps x with y and patch width with height.
        core->ExchangeRowColumn();
        const CreateChartArea &area = originalArea(*core);
        QCOMPARE(idsOf(area), IdList({1, 4, 2, 5, 3, 6}));
        QCOMPARE(area.RowCount, 3);
        QCOMPARE(area.LeftTopX, 2000);
        QCOMPARE(area.LeftTopY, 1000);
        QCOMPARE(area.PatchWidth, 800);

        // A second exchange must restore the page exactly.
        core->ExchangeRowColumn();
        comparePages(core->PageLists[CreateChartCore::OriginalList].at(0), page);
    }

    // Slot 1 deleted between two used slots: both used slots turn.
    void rotateSkipsNoUsedSlot()
    {
        CreateChartPage page = pageOf();
        putArea(page, 0, gridArea(1, 2, 1));
        putArea(page, 2, gridArea(2, 1, 3));
        auto core = coreWith(page);

        core->Rotate();
        // Slot 0's single row [1 2] turns into two rows, [1] and [2].
        QCOMPARE(idsOf(originalArea(*core, 0)), IdList({1, 2}));
        QCOMPARE(originalArea(*core, 0).RowCount, 2);
        // Slot 2's rows [3] and [4] turn into one row read right to left: 4, then 3.
        QCOMPARE(idsOf(originalArea(*core, 2)), IdList({4, 3}));
        QCOMPARE(originalArea(*core, 2).RowCount, 1);
        // The empty slot between the two stays empty, and no rows are created in it.
        QCOMPARE(originalArea(*core, 1).PatchCount, 0);
        QCOMPARE(originalArea(*core, 1).RowCount, 0);
    }

    // The index expected after the turn is what the table lookup returns for the swapped size.
    // Where the rows say no table row matches, 8 is expected.
    void paperSizeAfterRotate_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("paperSize");
        QTest::newRow("A4 portrait to landscape") << 21000 << 29700 << 5;
        QTest::newRow("letter portrait to landscape") << 21590 << 27940 << 1;
        QTest::newRow("A3 landscape has no row") << 29700 << 42000 << 8;
        QTest::newRow("custom") << 15000 << 20000 << 8;
    }

    void paperSizeAfterRotate()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        auto core = coreWith(pageOf(width, height));
        core->Rotate();
        const CreateChartPage &page = core->PageLists[CreateChartCore::OriginalList].at(0);
        QCOMPARE(page.Width, height);
        QCOMPARE(page.Height, width);
        QTEST(page.PaperSize, "paperSize");
    }

    // At 8 bits per pixel the 3 x 2 image "abc" "def" mirrors row by row to "cba" "fed". It turns
    // clockwise into three rows "da" "eb" "fc" and transposes to "ad" "be" "cf". At 24 bits the
    // same moves apply to 3-byte pixels.
    void imageTransforms_data()
    {
        QTest::addColumn<int>("bitsPerPixel");
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QByteArray>("mirrored");
        QTest::addColumn<QByteArray>("rotated"); // a quarter turn clockwise, width and height exchanged
        QTest::addColumn<QByteArray>("exchanged");
        QTest::newRow("3 x 2, 8 bits") << 8 << 3 << QByteArray("abcdef") << QByteArray("cbafed")
                                       << QByteArray("daebfc") << QByteArray("adbecf");
        QTest::newRow("2 x 2, 24 bits") << 24 << 2 << QByteArray("abcdefghijkl") << QByteArray("defabcjklghi")
                                        << QByteArray("ghiabcjkldef") << QByteArray("abcghidefjkl");
        // Five bytes are one short of a 3 x 2 8-bit image. Each transform leaves such a buffer,
        // and its stated size, unchanged.
        QTest::newRow("short buffer stays") << 8 << 3 << QByteArray("abcde") << QByteArray("abcde")
                                            << QByteArray("abcde") << QByteArray("abcde");
    }

    void imageTransforms()
    {
        QFETCH(int, bitsPerPixel);
        QFETCH(int, width);
        QFETCH(QByteArray, image);
        CreateChartPage page = pageOf();
        page.ImageWidth = width;
        page.ImageHeight = 2;
        page.BitPerPixel = bitsPerPixel;
        page.ImageBytes = image;
        auto core = coreWith(page);
        const CreateChartPage &shown = core->PageLists[CreateChartCore::OriginalList].at(0);

        core->MirrorImage();
        QTEST(shown.ImageBytes, "mirrored");
        // Mirroring twice restores the original bytes.
        core->MirrorImage();
        QCOMPARE(shown.ImageBytes, image);

        core->Rotate();
        QTEST(shown.ImageBytes, "rotated");
        // turned is derived from the result, so the same check also covers the short buffer, whose
        // width and height must stay as they were.
        const bool turned = shown.ImageBytes != image;
        QCOMPARE(shown.ImageWidth, turned ? 2 : width);
        QCOMPARE(shown.ImageHeight, turned ? width : 2);

        // A fresh core starts the exchange from the untransformed image, not from the rotated one.
        auto fresh = coreWith(page);
        fresh->ExchangeRowColumn();
        QTEST(fresh->PageLists[CreateChartCore::OriginalList].at(0).ImageBytes, "exchanged");
    }

    // In a 2 x 3 area, the patch at row r, column c sits at index r x 3 + c. After a clockwise
    // turn it sits at row c, column 1 - r of a 3 x 2 grid, index 2c + 1 - r. After an exchange it
    // sits at row c, column r, index 2c + r. For r1 c1 that gives 2 and 3.
    void mapSelectedPatch_data()
    {
        QTest::addColumn<int>("selectedRow");
        QTest::addColumn<int>("rotated");
        QTest::addColumn<int>("exchanged");
        // 2 x 3 area: row r, column c is r x 3 + c.
        QTest::newRow("r1 c1") << 4 << 2 - 1 - 1 + 2 * 1 << 1 + 2 * 1;
        QTest::newRow("r0 c2") << 2 << 2 - 0 - 1 + 2 * 2 << 0 + 2 * 2;
        QTest::newRow("r1 c0") << 3 << 0 << 1;
        // Without a current row there is nothing to follow, so -1 is expected.
        QTest::newRow("no current row") << -1 << -1 << -1;
    }

    void mapSelectedPatch()
    {
        QFETCH(int, selectedRow);
        QFETCH(int, rotated);
        QFETCH(int, exchanged);
        for (const bool exchange : {false, true}) {
            auto core = coreWithArea(gridArea(2, 3));
            core->SelectedArea = 0;
            core->SelectedRow = selectedRow;
            const int expected = exchange ? exchanged : rotated;
            // MapSelectedPatch predicts the new index without changing anything. Rotate and
            // ExchangeRowColumn return that same index when they run.
            QCOMPARE(core->MapSelectedPatch(exchange), expected);
            QCOMPARE(exchange ? core->ExchangeRowColumn() : core->Rotate(), expected);
            if (expected >= 0) // the selection follows its patch
                QCOMPARE(originalArea(*core).Patches.at(expected).ID, selectedRow + 1);
        }
        // With no area selected, even a valid row maps to -1.
        auto unselected = coreWithArea(gridArea(2, 3));
        unselected->SelectedRow = 4;
        QCOMPARE(unselected->Rotate(), -1);
    }

    // ParsePastedRow returns ID 0 when it refuses a line, so a refusal and a literal ID 0 look the
    // same. A line needs exactly format + 3 fields (four for RGB, five for CMYK) and an integer ID
    // from 1 to 9999. Each colour value must be a finite number within the format's range, using a
    // point as the decimal separator.
    void pastedRow_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("id");
        const int rgb = 1;
        const int cmyk = 2;
        QTest::newRow("RGB") << "12\t0\t128.5\t255" << rgb << 12;
        QTest::newRow("ID 1") << "1\t0\t0\t0" << rgb << 1;
        QTest::newRow("ID 9999") << "9999\t0\t0\t0" << rgb << 9999;
        QTest::newRow("ID 0") << "0\t0\t0\t0" << rgb << 0;
        QTest::newRow("ID 10000") << "10000\t0\t0\t0" << rgb << 0;
        QTest::newRow("ID with a point") << "12.0\t0\t0\t0" << rgb << 0;
        QTest::newRow("field missing") << "12\t0\t0" << rgb << 0;
        QTest::newRow("field too many") << "12\t0\t0\t0\t0" << rgb << 0;
        // 256 is past the RGB range. For CMYK, 100 is accepted but 100.5 is not.
        QTest::newRow("RGB 256") << "12\t0\t256\t0" << rgb << 0;
        QTest::newRow("negative") << "12\t-1\t0\t0" << rgb << 0;
        QTest::newRow("CMYK 100") << "12\t100\t0\t0\t0" << cmyk << 12;
        QTest::newRow("CMYK 100.5") << "12\t100.5\t0\t0\t0" << cmyk << 0;
        QTest::newRow("word") << "12\tabc\t0\t0" << rgb << 0;
        QTest::newRow("nan") << "12\tnan\t0\t0" << rgb << 0;
        QTest::newRow("inf") << "12\t0\tinf\t0" << rgb << 0;
        QTest::newRow("comma decimal") << "12\t12,5\t0\t0" << rgb << 0;
        QTest::newRow("empty value") << "12\t\t0\t0" << rgb << 0;
    }

    void pastedRow()
    {
        QFETCH(QString, line);
        QFETCH(int, format);
        const CreateChartPatch patch = ParsePastedRow(line.split(QLatin1Char('\t')), format + 3,
                                                      m_resources->GetColorMinValue(format),
                                                      m_resources->GetColorMaxValue(format));
        QTEST(patch.ID, "id");
        QCOMPARE(patch.Duplicated, 0);
        // Only the RGB row checks a fractional value, and field 2 lands in ColorValue[1].
        if (QTest::currentDataTag() == QByteArray("RGB"))
            QCOMPARE(patch.ColorValue[1], 128.5f);
    }

    // Lines go to consecutive rows, starting at the current row or at row 0 when there is none;
    // empty lines and stray CRs are skipped. The first malformed line stops the paste with BadLine
    // set, keeping the edits before it. LastRow is the last row written, or the start row when
    // nothing was written.
    void clipboardPaste_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectedArea");
        QTest::addColumn<int>("selectedRow");
        QTest::addColumn<IdList>("rows"); // target rows of the edits; the pasted IDs are 11, 12, ...
        QTest::addColumn<bool>("badLine");
        QTest::addColumn<int>("lastRow");
        const QString a = QStringLiteral("11\t1\t2\t3");
        const QString b = QStringLiteral("12\t4\t5\t6");
        const QString c = QStringLiteral("13\t7\t8\t9");
        QTest::newRow("CR LF") << a + "\r\n" + b + "\r\n" << 0 << 0 << IdList{0, 1} << false << 1;
        QTest::newRow("CR and blank lines") << a + "\r\r\n\n" + b << 0 << 1 << IdList{1, 2} << false << 2;
        QTest::newRow("no current row") << a << 0 << -1 << IdList{0} << false << 0;
        QTest::newRow("bad second line") << a + "\n12\t4\t5\n" + c << 0 << 0 << IdList{0} << true << 0;
        QTest::newRow("bad first line") << "x\n" + a << 0 << 2 << IdList{} << true << 2;
        // Starting at row 2 of four rows, only two lines fit, and the third is dropped.
        QTest::newRow("more lines than rows") << a + "\n" + b + "\n" + c << 0 << 2 << IdList{2, 3} << false << 3;
        QTest::newRow("no selected area") << a << -1 << 0 << IdList{} << false << 0;
        // Slot 7 holds no area, and a start row of 4 equals the row count, so neither case
        // produces edits.
        QTest::newRow("empty slot selected") << a << 7 << 0 << IdList{} << false << 0;
        QTest::newRow("start row at the count") << a << 0 << 4 << IdList{} << false << 4;
        QTest::newRow("nothing but line ends") << "\r\n\n" << 0 << 1 << IdList{} << false << 1;
    }

    void clipboardPaste()
    {
        QFETCH(QString, text);
        QFETCH(int, selectedArea);
        QFETCH(int, selectedRow);
        QFETCH(IdList, rows);
        CreateChartPage first = pageOf();
        auto core = coreWith(first);
        CreateChartPage second = pageOf();
        // The area sits on page 1 while page 0 stays empty, so the edit's PageNo shows which page
        // the paste addresses.
        putArea(second, 0, gridArea(4, 1, 1));
        core->PageLists[CreateChartCore::OriginalList].append(second);
        core->CurrentPages[CreateChartCore::OriginalList] = 1;
        core->PageLists[CreateChartCore::ScrambleList] = core->PageLists[CreateChartCore::OriginalList];
        // The Scramble tab is showing its own page 0, yet the edits must name page 1, the current
        // Original page.
        core->CurrentTab = CreateChartCore::ScrambleList; // the paste still addresses the Original pages
        core->CurrentPages[CreateChartCore::ScrambleList] = 0;
        core->SelectedArea = selectedArea;
        core->SelectedRow = selectedRow;

        const CreateChartClipboardPaste paste = core->PlanClipboardPaste(text, 0, 255);
        QTEST(paste.BadLine, "badLine");
        QTEST(paste.LastRow, "lastRow");
        QCOMPARE(paste.Edits.size(), rows.size());
        for (int i = 0; i < rows.size(); ++i) {
            const CreateChartPatchEdit &edit = paste.Edits.at(i);
            QCOMPARE(edit.PageNo, 1);
            QCOMPARE(edit.AreaNo, 0);
            QCOMPARE(edit.RowNo, rows.at(i));
            // -2 is the ID-and-colours code, the same SetPatch code seen in setPatchColumns.
            QCOMPARE(edit.ColumnNo, -2);
            QVERIFY(samePatch(edit.Before, originalArea(*core, 0, 1).Patches.at(rows.at(i))));
            QCOMPARE(edit.After.ID, 11 + i);
            // Line i's third colour is 3i + 3, giving 3, 6 and 9.
            QCOMPARE(edit.After.ColorValue[2], float(3 * i + 3));
        }
    }

    void copyAndPaste()
    {
        CreateChartPage page = pageOf();
        putArea(page, 3, gridArea(2, 2, 1));
        putArea(page, 6, gridArea(1, 2, 20));
        auto core = coreWith(page);
        // Area numbers index DrawnAreas, so number 0 is slot 3 and number 1 is slot 6. CopyPatch
        // takes an area number, a row and a column.
        QCOMPARE(core->DrawnAreas, IdList({3, 6}));
        CreateChartPatchEdit edit;

        // No selection, or one outside the area: nothing copied, nothing to paste.
        QVERIFY(!core->CopyPatch(-1, 0, 0));
        // Column 2 is past area 0's two columns, and area number 2 does not exist.
        QVERIFY(!core->CopyPatch(0, 0, 2));
        QVERIFY(!core->CopyPatch(2, 0, 0));
        QVERIFY(samePatch(core->CopiedPatch, CreateChartPatch()));
        QVERIFY(!core->PlanPatchPaste(-1, 0, 0, &edit));

        QVERIFY(core->CopyPatch(1, 0, 1)); // area number 1 is slot 6
        QVERIFY(samePatch(core->CopiedPatch, originalArea(*core, 6).Patches.at(1)));
        // Pasting the copied patch onto itself changes nothing, so no edit is planned.
        QVERIFY(!core->PlanPatchPaste(1, 0, 1, &edit)); // the same colours: no step

        // Row 1, column 0 of slot 3's 2 x 2 grid is list index 2. The edit names the slot, that
        // index and code -1 for colours only, and carries the copied ID 21's colours, 21 and 42.
        QVERIFY(core->PlanPatchPaste(0, 1, 0, &edit));
        QCOMPARE(edit.PageNo, 0);
        QCOMPARE(edit.AreaNo, 3);
        QCOMPARE(edit.RowNo, 2);
        QCOMPARE(edit.ColumnNo, -1);
        QVERIFY(samePatch(edit.Before, originalArea(*core, 3).Patches.at(2)));
        QCOMPARE(edit.After.ID, 0);
        QCOMPARE(edit.After.ColorValue[0], 21.0f);
        // Applying the planned edit through SetPatch keeps the target's ID, 3.
        QVERIFY(core->SetPatch(edit.PageNo, edit.AreaNo, edit.RowNo, edit.ColumnNo, edit.After));
        QCOMPARE(originalArea(*core, 3).Patches.at(2).ID, 3); // colours only: the ID stays
        QCOMPARE(originalArea(*core, 3).Patches.at(2).ColorValue[1], 42.0f);
    }

    void addPages()
    {
        auto core = coreWith(pageOf());
        // With the list emptied, the added page takes table row 0's size and index and has no QR
        // code.
        core->PageLists[CreateChartCore::OriginalList].clear();
        core->AddPage();
        const CreateChartPageList &pages = core->PageLists[CreateChartCore::OriginalList];
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.at(0).PaperSize, 0);
        QCOMPARE(pages.at(0).Width, m_resources->GetPageSizeWidth(0));
        QCOMPARE(pages.at(0).Height, m_resources->GetPageSizeHeight(0));
        QCOMPARE(pages.at(0).BarcodeWidth, 0); // the first page follows the QR choice later

        // A custom size with index 8 shows that AddPage copies the existing page's size and index
        // rather than table row 0. With the QR code on, the new page gets a code at x 400, becomes
        // the current page and holds no areas.
        core->PageLists[CreateChartCore::OriginalList][0] = pageOf(20000, 30000);
        core->PageLists[CreateChartCore::OriginalList][0].PaperSize = 8;
        core->Header.Barcode = 1;
        core->AddPage();
        QCOMPARE(pages.size(), 2);
        QCOMPARE(core->CurrentPages[CreateChartCore::OriginalList], 1);
        QCOMPARE(pages.at(1).PaperSize, 8);
        QCOMPARE(pages.at(1).Width, 20000);
        QCOMPARE(pages.at(1).Height, 30000);
        QCOMPARE(pages.at(1).AreaCount, 0);
        QCOMPARE(pages.at(1).BarcodeLeftTopX, 400);
        QVERIFY(pages.at(1).BarcodeWidth > 0);
    }

    // Widths 20000, 20001 and 20002 identify the three pages. Deleting the shown page keeps the
    // shown index, unless it was the last page, in which case the index moves back by one.
    void deletePage_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("shownAfter");
        QTest::addColumn<IdList>("widthsAfter");
        QTest::newRow("page 1 shows the new page 1") << 0 << 0 << IdList{20001, 20002};
        QTest::newRow("page 2 shows page 1") << 1 << 0 << IdList{20000, 20002};
        QTest::newRow("last page shows the one before") << 2 << 1 << IdList{20000, 20001};
    }

    void deletePage()
    {
        auto core = coreWith(pageOf(20000));
        core->PageLists[CreateChartCore::OriginalList] << pageOf(20001) << pageOf(20002);
        QFETCH(int, shown);
        core->CurrentPages[CreateChartCore::OriginalList] = shown;
        core->DeletePage();
        QTEST(core->CurrentPages[CreateChartCore::OriginalList], "shownAfter");
        IdList widths;
        for (const CreateChartPage &page : core->PageLists[CreateChartCore::OriginalList])
            widths.append(page.Width);
        QTEST(widths, "widthsAfter");
    }

    void addArea_data()
    {
        QTest::addColumn<int>("barcode");
        QTest::addColumn<int>("format");
        QTest::newRow("no QR code, RGB") << 0 << 1;
        QTest::newRow("QR code, CMYK") << 1 << 2;
    }

    void addArea()
    {
        CreateChartPage page = pageOf();
        // Slots 0 and 2 are used, so AddArea must take the first free slot, 1, and select it.
        putArea(page, 0, gridArea(1, 1, 1, 10000, 10000));
        putArea(page, 2, gridArea(1, 1, 2, 10000, 20000));
        auto core = coreWith(page);
        QFETCH(int, barcode);
        QFETCH(int, format);
        core->Header.Barcode = barcode;
        core->ColorFormat = format;
        // The new patch takes ID 17 from the counter, which then moves to 18.
        core->IdCounter = 17;

        QVERIFY(core->AddArea());
        const CreateChartPage &shown = core->PageLists[CreateChartCore::OriginalList].at(0);
        const CreateChartArea &added = shown.Areas[1];
        QCOMPARE(core->SelectedArea, 1);
        QCOMPARE(shown.AreaCount, 3);
        // The new area is a single patch at x 400, with 600 for its size and both steps.
        QCOMPARE(added.LeftTopX, 400);
        QCOMPARE(QVector<int>({added.RowCount, added.ColumnCount, added.PatchCount}), QVector<int>({1, 1, 1}));
        QCOMPARE(QVector<int>({added.PatchWidth, added.PatchHeight, added.PatchWidthGap, added.PatchHeightGap}),
                 QVector<int>({600, 600, 600, 600}));
        QCOMPARE(added.Patches.size(), 1);
        QCOMPARE(added.Patches.at(0).ID, 17);
        QCOMPARE(core->IdCounter, 18);
        const float paper = m_resources->GetColorDefaultValue(format);
        // Channels below format + 2 take the resources' default value for that format, and the
        // rest are 0.
        for (int v = 0; v < 8; ++v)
            QCOMPARE(added.Patches.at(0).ColorValue[v], v < format + 2 ? paper : 0.0f);
        // Without a QR code the area starts at the top. With one, AddArea places the code first,
        // so BarcodeWidth becomes positive although pageOf set none.
        if (barcode == 0) {
            QCOMPARE(added.LeftTopY, 0);
            QCOMPARE(shown.BarcodeWidth, 0);
        } else {
            // Placed below the QR code's clear zone: 7.63 mm around the code on every side.
            QVERIFY(shown.BarcodeWidth > 0);
            QCOMPARE(shown.BarcodeLeftTopX, 400);
            QCOMPARE(shown.BarcodeLeftTopY, 0);
            // For a code at y 0, the clear zone ends at height + 2 x 763 - 1, the same span as in
            // overlap_data, and the area starts 10 below that.
            QCOMPARE(added.LeftTopY, shown.BarcodeHeight + 2 * 763 - 1 + 10);
        }
    }

    // With every slot used, AddArea returns false and leaves both the selection and the area count
    // alone.
    void addAreaAllSlotsUsed()
    {
        CreateChartPage page = pageOf();
        for (int slot = 0; slot < kMaxAreaCount; ++slot)
            putArea(page, slot, gridArea(1, 1, slot + 1));
        auto core = coreWith(page);
        core->SelectedArea = 4;
        QVERIFY(!core->AddArea());
        QCOMPARE(core->SelectedArea, 4);
        QCOMPARE(core->PageLists[CreateChartCore::OriginalList].at(0).AreaCount, kMaxAreaCount);
    }

    // After a delete, the selection moves to the nearest used slot with a lower number. Failing
    // that, it moves to the nearest higher one, and otherwise to -1.
    void deleteArea_data()
    {
        QTest::addColumn<IdList>("used");
        QTest::addColumn<int>("deleted");
        QTest::addColumn<int>("selected");
        QTest::newRow("nearest below") << IdList{1, 3, 5} << 3 << 1;
        QTest::newRow("nearest above when none below") << IdList{3, 5, 9} << 3 << 5;
        QTest::newRow("only area: none") << IdList{3} << 3 << -1;
    }

    void deleteArea()
    {
        QFETCH(IdList, used);
        CreateChartPage page = pageOf();
        for (int slot : std::as_const(used))
            putArea(page, slot, gridArea(1, 1, slot + 1));
        auto core = coreWith(page);
        QFETCH(int, deleted);
        core->SelectedArea = deleted;
        core->DeleteSelectedArea();
        QTEST(core->SelectedArea, "selected");
        const CreateChartPage &shown = core->PageLists[CreateChartCore::OriginalList].at(0);
        QCOMPARE(shown.AreaCount, used.size() - 1);
        // The deleted slot is emptied, with PatchCount 0 and no patches, which is what makes a
        // slot unused.
        QCOMPARE(shown.Areas[size_t(deleted)].PatchCount, 0);
        QVERIFY(shown.Areas[size_t(deleted)].Patches.isEmpty());
    }

    // The area and the QR code both start at (1000, 500), get the same move and are clamped to the
    // same limits. x runs from 400 to the left maximum and y from 0 to the top maximum.
    void moves_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        const int leftMax = m_resources->GetAreaLeftMax();
        const int topMax = m_resources->GetAreaTopMax();
        QTest::newRow("within") << 150 << 250 << 1150 << 750;
        // A move of 1600 to the left would reach -600, 10 mm past 400, so it stops at 400.
        QTest::newRow("10 mm left of the limit") << -1600 << 0 << 400 << 500;
        QTest::newRow("above the top") << 0 << -501 << 1000 << 0;
        QTest::newRow("onto both maxima") << leftMax - 1000 << topMax - 500 << leftMax << topMax;
        // INT_MAX and INT_MIN moves must clamp to the limits rather than wrap around when added to
        // the position.
        QTest::newRow("past both maxima") << INT_MAX << INT_MAX << leftMax << topMax;
        QTest::newRow("far past both minima") << INT_MIN << INT_MIN << 400 << 0;
    }

    void moves()
    {
        CreateChartPage page = pageOf();
        putArea(page, 2, gridArea(2, 2, 1, 1000, 500));
        page.BarcodeLeftTopX = 1000;
        page.BarcodeLeftTopY = 500;
        auto core = coreWith(page);
        QFETCH(int, dx);
        QFETCH(int, dy);
        core->MoveArea(2, dx, dy);
        core->MoveBarcode(dx, dy);
        const CreateChartPage &shown = core->PageLists[CreateChartCore::OriginalList].at(0);
        QTEST(shown.Areas[2].LeftTopX, "x");
        QTEST(shown.Areas[2].LeftTopY, "y");
        QTEST(shown.BarcodeLeftTopX, "x");
        QTEST(shown.BarcodeLeftTopY, "y");
    }

    // The delta is for the whole row or column and is split over the patch count with integer
    // division. For example, 1003 over 4 gives 250 each. Size and step grow by the same amount,
    // keeping the 200 between them.
    void resize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("pitch");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("sizeAfter");
        QTest::addColumn<int>("pitchAfter");
        QTest::newRow("4 by +10.03 mm: +2.5 mm each, gap kept") << 700 << 900 << 4 << 1003 << 950 << 1150;
        // -3 over 4 truncates to 0, so nothing changes.
        QTest::newRow("truncated toward zero") << 700 << 900 << 4 << -3 << 700 << 900;
        // 700 - 250 = 450 is below the 600 minimum, so the size stops at 600 and the step follows
        // it to 800.
        QTest::newRow("shrink below 6 mm") << 700 << 900 << 4 << -1000 << 600 << 800;
        // 2800 + 300 = 3100 passes the 3000 maximum, so the size stops at 3000 and the step at
        // 3200.
        QTest::newRow("past 30 mm") << 2800 << 3000 << 2 << 600 << 3000 << 3200;
        // 2500 + 400 gives a size of 2900 but a step of 3400, past the 3200 limit. The step is
        // held at 3200 and the size cut to 2700, keeping the 500 between them.
        QTest::newRow("pitch past 32 mm narrows the patch") << 2500 << 3000 << 1 << 400 << 2700 << 3200;
    }

    void resize()
    {
        QFETCH(int, size);
        QFETCH(int, pitch);
        QFETCH(int, count);
        // The grid is count by count, so the same delta and count apply to width and height.
        CreateChartArea area = gridArea(count, count);
        area.PatchWidth = area.PatchHeight = size;
        area.PatchWidthGap = area.PatchHeightGap = pitch;
        auto core = coreWithArea(area);
        QFETCH(int, delta);
        core->ResizeArea(0, delta, delta);
        const CreateChartArea &resized = originalArea(*core);
        QTEST(resized.PatchWidth, "sizeAfter");
        QTEST(resized.PatchWidthGap, "pitchAfter");
        QTEST(resized.PatchHeight, "sizeAfter");
        QTEST(resized.PatchHeightGap, "pitchAfter");
        QCOMPARE(resized.LeftTopX, area.LeftTopX);
    }

    void barcodeRecordAndSize_data()
    {
        QTest::addColumn<QString>("chartName");
        QTest::addColumn<QByteArray>("code");
        // The QR side in 0.01 mm: 41 modules of 7 pixels at 300 dpi (version 4 and the quiet zone).
        QTest::addColumn<int>("side");
        // A name longer than 16 bytes is cut to 16 bytes in the record's chart code.
        QTest::newRow("the chart's name, cut at 16 bytes")
            << QStringLiteral("Chart abcdefghijklmnop") << QByteArray("Chart abcdefghij") << 2430;
        // An empty header name falls back on the tables' new-chart name.
        QTest::newRow("a new chart's name") << QString() << QByteArray("Chart 7") << 2430;
    }

    void barcodeRecordAndSize()
    {
        CreateChartPage second = pageOf();
        // Page 1 holds slots 1 and 4, with 6 and 20 patches.
        putArea(second, 1, gridArea(2, 3));
        putArea(second, 4, gridArea(4, 5));
        auto core = coreWith(pageOf());
        core->PageLists[CreateChartCore::OriginalList].append(second);
        QFETCH(QString, chartName);
        core->Header.ChartName = chartName;

        SheetInfoRecord expected;
        // The expected record is zeroed byte by byte so memcmp can compare it whole. This requires
        // BarcodeRecord to leave every other byte, padding included, at zero.
        std::memset(&expected, 0, sizeof expected);
        QFETCH(QByteArray, code);
        std::memcpy(expected.ChartCode, code.constData(), size_t(code.size()));
        // Sheets are counted from 1, so page index 1 is SheetNumber 2. The areas are listed in
        // slot order without gaps, and the patch count is 6 + 20 = 26.
        expected.SheetCount = 2;
        expected.SheetNumber = 2;
        expected.PatchCount = 26;
        expected.AreaCount = 2;
        expected.Areas[0] = {2, 3, 6};
        expected.Areas[1] = {4, 5, 20};
        const SheetInfoRecord record = core->BarcodeRecord(1);
        QVERIFY(std::memcmp(&record, &expected, sizeof record) == 0);

        // PlaceBarcode puts a square code at (400, 0), with its side sized from the record.
        core->PlaceBarcode(1);
        const CreateChartPage &placed = core->PageLists[CreateChartCore::OriginalList].at(1);
        QFETCH(int, side);
        QCOMPARE(QVector<int>({placed.BarcodeLeftTopX, placed.BarcodeLeftTopY, placed.BarcodeWidth,
                               placed.BarcodeHeight}),
                 QVector<int>({400, 0, side, side}));
    }

    void applyBarcodeToAllPages()
    {
        auto core = coreWith(pageOf());
        // AddPage runs while the QR code is still off, so the second page only gets a code through
        // ApplyBarcodeToAllPages.
        core->AddPage();
        core->Header.Barcode = 1;
        core->ApplyBarcodeToAllPages();
        for (const CreateChartPage &page : core->PageLists[CreateChartCore::OriginalList])
            QVERIFY(page.BarcodeWidth > 0 && page.BarcodeHeight == page.BarcodeWidth);
        core->Header.Barcode = 0;
        // Turning the code off clears position and size on every page.
        core->ApplyBarcodeToAllPages();
        for (const CreateChartPage &page : core->PageLists[CreateChartCore::OriginalList])
            QCOMPARE(QVector<int>({page.BarcodeLeftTopX, page.BarcodeLeftTopY, page.BarcodeWidth,
                                   page.BarcodeHeight}),
                     QVector<int>({0, 0, 0, 0}));
    }

    void turnPlacesBarcodeAgain_data()
    {
        QTest::addColumn<bool>("exchange");
        QTest::newRow("rotate") << false;
        QTest::newRow("exchange rows and columns") << true;
    }

    void turnPlacesBarcodeAgain()
    {
        CreateChartPage page = pageOf();
        putArea(page, 0, gridArea(2, 5));
        // The code starts far from (400, 0) to show that a turn places it there again.
        page.BarcodeLeftTopX = 9000;
        page.BarcodeLeftTopY = 9000;
        auto core = coreWith(page);
        core->Header.Barcode = 1;
        QFETCH(bool, exchange);
        if (exchange)
            core->ExchangeRowColumn();
        else
            core->Rotate();
        const CreateChartPage &turned = core->PageLists[CreateChartCore::OriginalList].at(0);
        const SheetInfoRecord record = core->BarcodeRecord(0);
        // The record already sees the turned 5 rows, so the code is sized from the turned layout.
        QCOMPARE(record.Areas[0].RowCount, 5);
        QCOMPARE(turned.BarcodeLeftTopX, 400);
        QCOMPARE(turned.BarcodeLeftTopY, 0);
        QCOMPARE(turned.BarcodeWidth, 2193); // 37 modules of 7 pixels at 300 dpi, in 0.01 mm
    }

    void printRange_data()
    {
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("dy");
        QTest::addColumn<bool>("inRange");
        QTest::newRow("at both limits") << 0 << 0 << true;
        QTest::newRow("one more to the right") << 1 << 0 << false;
        QTest::newRow("one more downwards") << 0 << 1 << false;
    }

    void printRange()
    {
        // The code ends 400 in from the right edge and 3300 above the bottom, the furthest
        // position still in range. One unit more in either direction makes BarcodeInPrintRange
        // false, and since only the second page moves, every page is checked.
        CreateChartPage page = pageOf(21000, 29700);
        page.BarcodeWidth = page.BarcodeHeight = 2000;
        page.BarcodeLeftTopX = 21000 - 400 - 2000;
        page.BarcodeLeftTopY = 29700 - 3300 - 2000;
        CreateChartPage second = page;
        QFETCH(int, dx);
        QFETCH(int, dy);
        second.BarcodeLeftTopX += dx;
        second.BarcodeLeftTopY += dy;
        auto core = coreWith(page);
        core->PageLists[CreateChartCore::OriginalList].append(second);
        QTEST(core->BarcodeInPrintRange(), "inRange");
    }

    // A 1 x 1 area 600 wide at x overlaps when any of its units falls in the zone.
    void overlap_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("used");
        QTest::addColumn<bool>("overlaps");
        // QR code 20 mm wide at (50 mm, 50 mm): the clear zone spans 5000 .. 5000 + 2000 + 2 x 763 - 1 = 8525.
        QTest::newRow("right edge inclusive") << 8525 << 6000 << true << true;
        QTest::newRow("one past the right edge") << 8526 << 6000 << true << false;
        QTest::newRow("bottom edge inclusive") << 6000 << 8525 << true << true;
        QTest::newRow("one below the bottom edge") << 6000 << 8526 << true << false;
        // At x = 4401 the area's last column is 5000, the zone's left edge. At 4400 it ends at
        // 4999.
        QTest::newRow("area ending on the left edge") << 5000 - 600 + 1 << 6000 << true << true;
        QTest::newRow("area ending just left") << 5000 - 600 << 6000 << true << false;
        // An unused slot does not count, even when its position lies inside the zone.
        QTest::newRow("an empty slot inside") << 6000 << 6000 << false << false;
    }

    void overlap()
    {
        CreateChartPage page = pageOf();
        page.BarcodeLeftTopX = page.BarcodeLeftTopY = 5000;
        page.BarcodeWidth = page.BarcodeHeight = 2000;
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, used);
        CreateChartArea area = gridArea(1, 1, 1, x, y);
        area.PatchWidth = area.PatchHeight = 600;
        if (!used) {
            area.PatchCount = 0;
            area.Patches.clear();
        }
        // The area goes straight into slot 7 without raising AreaCount, and the overlap is still
        // expected. The check therefore goes by each slot's own patch count.
        page.Areas[7] = area;
        auto core = coreWith(pageOf());
        core->PageLists[CreateChartCore::OriginalList].append(page); // any page counts
        QTEST(core->BarcodeOverlapsArea(), "overlaps");
    }

    void pageToSheet()
    {
        CreateChartPage page = pageOf();
        putArea(page, 0, gridArea(2, 3, 1, 400, 100));
        putArea(page, 2, gridArea(1, 2, 50, 9000, 200));
        page.BarcodeLeftTopX = 11;
        page.BarcodeLeftTopY = 12;
        page.BarcodeWidth = 13;
        page.BarcodeHeight = 14;
        page.ImageWidth = page.ImageHeight = 2;
        page.BitPerPixel = 8;
        page.ImageBytes = QByteArray(4, 'x');
        auto core = coreWith(pageOf());
        // The core's ColorFormat decides the records' format and how many channels are written.
        core->ColorFormat = 1;
        core->DrawnAreas = {9};
        ChartDefinitionData::Sheet sheet;
        // Passing true makes PageToSheet rebuild DrawnAreas from the page being converted,
        // replacing the {9} set just before.
        core->PageToSheet(page, &sheet, true);

        QCOMPARE(core->DrawnAreas, IdList({0, 2}));
        // The sheet's area list is compacted: slot 2 becomes sheet area 1, and sheet area 2 is
        // left empty. The patch count is 6 + 2 = 8.
        QCOMPARE(QVector<int>({sheet.Width, sheet.Height, sheet.AreaCount, sheet.PatchCount}),
                 QVector<int>({21000, 29700, 2, 8}));
        QCOMPARE(QVector<int>({sheet.Areas[1].RowCount, sheet.Areas[1].ColumnCount, sheet.Areas[1].PatchCount}),
                 QVector<int>({1, 2, 2}));
        const ChartDefinitionData::AreaPlacement &place = sheet.Placements[1];
        QCOMPARE(QVector<int>({place.LeftTopX, place.LeftTopY, place.PatchWidth, place.PatchHeight, place.PatchWidthGap,
                               place.PatchHeightGap}),
                 QVector<int>({9000, 200, 700, 800, 900, 1000}));
        QCOMPARE(sheet.Areas[2].PatchCount, 0);
        QCOMPARE(QVector<int>({sheet.BarcodeLeftTopX, sheet.BarcodeLeftTopY, sheet.BarcodeWidth, sheet.BarcodeHeight}),
                 QVector<int>({11, 12, 13, 14}));
        // No image data is carried into the sheet: size, depth and flag are zero and the bytes are
        // null.
        QCOMPARE(QVector<int>({sheet.ImageWidth, sheet.BitPerPixel, sheet.HasImage}), QVector<int>({0, 0, 0}));
        QVERIFY(!sheet.ImageBytes);
        // Records go area by area and row by row. Each names its compacted sheet area, row and
        // column.
        const QVector<QVector<int>> expected = {{1, 0, 0, 0}, {2, 0, 0, 1}, {3, 0, 0, 2}, {4, 0, 1, 0},
                                                {5, 0, 1, 1}, {6, 0, 1, 2}, {50, 1, 0, 0}, {51, 1, 0, 1}};
        for (int n = 0; n < 8; ++n) {
            const ChartDefinitionData::PatchColor &record = sheet.Patches[size_t(n)];
            QCOMPARE(QVector<int>({record.ID, record.Area, record.Row, record.Column}), expected.at(n));
            QCOMPARE(record.ColorFormat, 1);
            QCOMPARE(record.ColorValue[1], 2.0f * record.ID);
            // Format 1 writes only three channels, so channel 3 stays 0.
            QCOMPARE(record.ColorValue[3], 0.0f);
        }

        // Saving leaves the drawn-area list of the shown page alone.
        core->PageToSheet(pageOf(), &sheet, false);
        QCOMPARE(core->DrawnAreas, IdList({0, 2}));
        // Converting into the same sheet again replaces its earlier contents rather than adding to
        // them.
        QCOMPARE(sheet.PatchCount, 0);
        QCOMPARE(sheet.Width, 21000);
    }

    void pagesToDefinition_data()
    {
        QTest::addColumn<bool>("keepHeader");
        QTest::addColumn<int>("tab");
        QTest::newRow("Save keeps the loaded header") << true << int(CreateChartCore::OriginalList);
        QTest::newRow("Save As on a zeroed header") << false << int(CreateChartCore::OriginalList);
        QTest::newRow("Save on the Scramble tab") << true << int(CreateChartCore::ScrambleList);
    }

    void pagesToDefinition()
    {
        auto core = coreWith(pageOf());
        // The second loaded page has a 2 x 2 area but no records. Loading fills it with four
        // patches, so the saved chart holds 2 + 4 = 6.
        QVERIFY(core->SetChartDefinition(storedChart({StoredPage{21000, 29700, {{1, 2}}, {{1, 0, 0, 0}, {2, 0, 0, 1}}},
                                                      StoredPage{21000, 29700, {{2, 2}}, {}}})));
        // Header.UNIT is set to 1, yet the saved UNIT is expected to be 0 in every row.
        core->Header.UNIT = 1;
        core->Header.Kind = 2;
        core->Header.CreateTime = QStringLiteral("2026/01/02 03:04:05");
        core->Header.Barcode = 0; // changed in the editor after loading
        core->PageLists[CreateChartCore::ScrambleList] = core->PageLists[CreateChartCore::OriginalList];
        // The Scramble list is a copy with one ID changed to 77, which shows which list is saved
        // for the current tab.
        core->PageLists[CreateChartCore::ScrambleList][0].Areas[0].Patches[0].ID = 77;
        QFETCH(int, tab);
        core->CurrentTab = tab;
        QFETCH(bool, keepHeader);
        ChartDefinitionDataSheets definition = storedChart({StoredPage{}}); // overwritten whole
        core->PagesToDefinition(keepHeader, &definition);

        QCOMPARE(definition.UNIT, 0);
        QCOMPARE(definition.SheetCount, 2);
        QCOMPARE(definition.ChartPatchCount, 6);
        QCOMPARE(definition.Sheets[0].PatchCount, 2);
        QCOMPARE(definition.Sheets[1].PatchCount, 4);
        QCOMPARE(definition.Sheets[0].Patches[0].ID, tab == CreateChartCore::ScrambleList ? 77 : 1);
        // Diameter, Barcode and Recog always come from the editor's header, so the Barcode set to
        // 0 after loading is what gets saved.
        QCOMPARE(QVector<int>({definition.Diameter, definition.Barcode, definition.Recog}), QVector<int>({3, 0, 2}));
        // Kind, UUID, name and creation time survive only when the header is kept; Save As leaves
        // them empty.
        QCOMPARE(definition.Kind, keepHeader ? 2 : 0);
        QCOMPARE(definition.UUID, keepHeader ? QStringLiteral("uuid-1") : QString());
        QCOMPARE(definition.ChartName, keepHeader ? QStringLiteral("loaded") : QString());
        QCOMPARE(definition.CreateTime, keepHeader ? core->Header.CreateTime : QString());
    }

    void newChartHeader()
    {
        // A core built without a paper-size lookup starts with Diameter 1, Recog 4 and no QR code.
        CreateChartCore core;
        QCOMPARE(QVector<int>({core.Header.Diameter, core.Header.Recog, core.Header.Barcode}),
                 QVector<int>({1, 4, 0}));
    }

    void loadPaperSize_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("paperSize");
        QTest::newRow("A4") << 21000 << 29700 << 4;
        // One unit taller than A4 matches no table row and gives 8.
        QTest::newRow("an odd size") << 21000 << 29701 << 8;
    }

    void loadPaperSize()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        auto core = coreWith(pageOf());
        QVERIFY(core->SetChartDefinition(storedChart({StoredPage{width, height, {{1, 1}}, {{1, 0, 0, 0}}}})));
        const CreateChartPageList &pages = core->PageLists[CreateChartCore::OriginalList];
        QCOMPARE(pages.size(), 1);
        QTEST(pages.at(0).PaperSize, "paperSize");
        QCOMPARE(pages.at(0).Width, width);
    }

    void loadFillsMissingCells()
    {
        // Page 1: a 2 x 3 area with a hole at (0, 1), records out of order and a second record for (1, 2);
        // page 2: a 2 x 2 area whose last row is short.
        const StoredPage first{21000, 29700, {{2, 3}},
                               {{12, 0, 1, 2}, {10, 0, 0, 0}, {30, 0, 0, 2}, {11, 0, 1, 0}, {13, 0, 1, 1},
                                {99, 0, 1, 2}, {5, 9, 0, 1}, {6, 0, 5, 1}}};
        const StoredPage second{29700, 21000, {{2, 2}}, {{40, 0, 0, 0}, {41, 0, 0, 1}, {42, 0, 1, 0}}};
        const ChartDefinitionDataSheets chart = storedChart({first, second}, 2);
        auto core = coreWith(pageOf());
        core->IdCounter = 1;
        // Records are placed by area, row and column, and the first record for a cell wins, so 12
        // keeps (1, 2) over 99. Records naming a missing area (9) or a row past the grid (5) are
        // ignored.
        QVERIFY(core->SetChartDefinition(chart));

        const CreateChartPageList &pages = core->PageLists[CreateChartCore::OriginalList];
        QCOMPARE(pages.size(), 2);
        QCOMPARE(core->CurrentPages[CreateChartCore::OriginalList], 0);
        QCOMPARE(core->ColorFormat, 2);
        // The holes take IDs after the highest loaded one; records that fill no cell take none.
        QCOMPARE(idsOf(pages.at(0).Areas[0]), IdList({10, 43, 30, 11, 13, 12}));
        QCOMPARE(idsOf(pages.at(1).Areas[0]), IdList({40, 41, 42, 44}));
        QCOMPARE(pages.at(0).Areas[0].PatchCount, 6);
        QCOMPARE(core->IdCounter, 45);
        const CreateChartPatch &loaded = pages.at(0).Areas[0].Patches.at(2);
        // Record 30 in format 2 brings four channels, 30 to 33, and channel 4 stays 0.
        QCOMPARE(QVector<float>({loaded.ColorValue[0], loaded.ColorValue[3], loaded.ColorValue[4]}),
                 QVector<float>({30, 33, 0}));
        const CreateChartPatch &filled = pages.at(1).Areas[0].Patches.at(3);
        // The filled cell gets the format's default value in its four channels and 0 beyond them.
        const float paper = m_resources->GetColorDefaultValue(2);
        QCOMPARE(QVector<float>({filled.ColorValue[0], filled.ColorValue[3], filled.ColorValue[4]}),
                 QVector<float>({paper, paper, 0}));
        // The second sheet's QR width, 2001, lands on page 1, so sheets map to pages in order.
        QCOMPARE(pages.at(1).BarcodeWidth, 2001);
        QCOMPARE(pages.at(0).Areas[0].LeftTopX, 400);
        QCOMPARE(pages.at(0).Areas[0].PatchHeightGap, 1000);
        QCOMPARE(core->Header.ChartName, QStringLiteral("loaded"));
        const ChartDefinitionDataSheets &header = core->Header;
        // The header comes from the definition, including the QR flag, diameter, recognition value
        // and sheet count.
        QCOMPARE(QVector<int>({header.Barcode, header.Diameter, header.Recog, header.SheetCount}),
                 QVector<int>({1, 3, 2, 2}));
        // The loaded list is what the layout rule compares against.
        QCOMPARE(core->PageLists[CreateChartCore::LoadedList].size(), 2);
        comparePages(core->PageLists[CreateChartCore::LoadedList].at(1), pages.at(1));
    }

    void loadRefused_data()
    {
        // 100 sheets load, while 101 or 0 do not. 51 areas are refused. 244 rows and 53 columns
        // load, while 0 or 245 rows and 54 columns do not.
        QTest::addColumn<int>("sheetCount");
        QTest::addColumn<int>("areaCount");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("no page") << 0 << 1 << 1 << 1 << false;
        QTest::newRow("101 pages") << 101 << 1 << 1 << 1 << false;
        QTest::newRow("100 pages") << 100 << 1 << 1 << 1 << true;
        QTest::newRow("51 areas") << 1 << 51 << 1 << 1 << false;
        QTest::newRow("no row") << 1 << 1 << 0 << 1 << false;
        QTest::newRow("245 rows") << 1 << 1 << 245 << 1 << false;
        QTest::newRow("54 columns") << 1 << 1 << 1 << 54 << false;
        // With an area count of 0, the 244 x 53 sizes are accepted but no patches are built.
        QTest::newRow("244 x 53 and no area") << 1 << 0 << 244 << 53 << true;
        QTest::newRow("244 x 53") << 1 << 1 << 244 << 53 << true;
    }

    void loadRefused()
    {
        QFETCH(int, sheetCount);
        QFETCH(int, areaCount);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(bool, loaded);
        // At least one sheet is built even for the zero-sheet row, so Sheets[0] can be written.
        // SheetCount is then overwritten with the row's count.
        ChartDefinitionDataSheets chart = storedChart(QVector<StoredPage>(qMax(sheetCount, 1), StoredPage{}));
        chart.SheetCount = sheetCount;
        ChartDefinitionData::Sheet &sheet = chart.Sheets[0];
        sheet.AreaCount = areaCount;
        // Every slot gets the tested size, whether counted or not.
        for (int k = 0; k < kMaxAreaCount; ++k)
            sheet.Areas[k] = {rows, columns, rows * columns};
        // Sheets after the first carry no areas, so only the first sheet's counts decide the
        // result.
        for (int i = 1; i < sheetCount; ++i)
            chart.Sheets[size_t(i)].AreaCount = 0;

        // Width 12345 marks the page that exists before loading. A refused load must leave it, the
        // empty loaded list and the empty chart name as they were.
        auto core = coreWith(pageOf(12345));
        QCOMPARE(core->SetChartDefinition(chart), loaded);
        const CreateChartPageList &pages = core->PageLists[CreateChartCore::OriginalList];
        if (loaded) {
            QCOMPARE(pages.size(), sheetCount);
            QCOMPARE(pages.at(0).Areas[0].Patches.size(), areaCount > 0 ? rows * columns : 0);
        } else {
            QCOMPARE(pages.size(), 1);
            QCOMPARE(pages.at(0).Width, 12345);
            QVERIFY(core->PageLists[CreateChartCore::LoadedList].isEmpty());
            QVERIFY(core->Header.ChartName.isEmpty());
        }
    }

    void pageImages_data()
    {
        // An image is taken only from an 8-bit measurement with a width, bytes present and a page
        // number from 1 to the page count. Page number 2 means the second page.
        QTest::addColumn<int>("pageNumber");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("bits");
        QTest::addColumn<bool>("bytes");
        QTest::addColumn<bool>("taken");
        QTest::newRow("page 2, 8 bits") << 2 << 3 << 8 << true << true;
        QTest::newRow("page number 0") << 0 << 3 << 8 << true << false;
        QTest::newRow("past the last page") << 3 << 3 << 8 << true << false;
        QTest::newRow("24 bits") << 2 << 3 << 24 << true << false;
        QTest::newRow("width 0") << 2 << 0 << 8 << true << false;
        QTest::newRow("null bytes") << 2 << 3 << 8 << false << false;
    }

    void pageImages()
    {
        QFETCH(int, pageNumber);
        QFETCH(int, width);
        QFETCH(int, bits);
        QFETCH(bool, bytes);
        MeasurementDataSheets measurement;
        measurement.SheetCount = 1;
        measurement.Sheets = NewMeasurementPages(1);
        MeasurementData &entry = measurement.Sheets[0];
        entry.PageNumber = pageNumber;
        entry.Width = width;
        entry.Height = 2;
        entry.BitPerPixel = bits;
        if (bytes) {
            const qint64 count = ImageByteCount(width, 2, bits);
            // The bytes are filled with a, b, c and so on, so the copy can be checked byte by
            // byte.
            entry.ImageBytes = NewImageBytes(size_t(count));
            for (qint64 i = 0; i < count; ++i)
                entry.ImageBytes[size_t(i)] = static_cast<unsigned char>('a' + i);
        }
        auto core = coreWith(pageOf());
        core->PageLists[CreateChartCore::OriginalList].append(pageOf());
        core->SetPageImages(measurement);

        QFETCH(bool, taken);
        const CreateChartPage &second = core->PageLists[CreateChartCore::OriginalList].at(1);
        QCOMPARE(second.ImageBytes, taken ? QByteArray("abcdef") : QByteArray());
        QCOMPARE(QVector<int>({second.ImageWidth, second.ImageHeight, second.BitPerPixel}),
                 taken ? QVector<int>({3, 2, 8}) : QVector<int>({0, 0, 0}));
        // The first page receives no image.
        QVERIFY(core->PageLists[CreateChartCore::OriginalList].at(0).ImageBytes.isEmpty());
    }

    void resizePatchList_data()
    {
        // ResizePatchList makes the list match PatchCount. Growing appends patches with IDs from
        // the counter (20, 21) and the default colour, and shrinking drops the end. Existing
        // patches are not moved to new grid positions.
        QTest::addColumn<int>("columns");
        QTest::addColumn<IdList>("ids");
        QTest::newRow("3 to 4 columns appends the next IDs") << 4 << IdList{1, 2, 3, 4, 5, 6, 20, 21};
        QTest::newRow("3 to 2 columns drops the end") << 2 << IdList{1, 2, 3, 4};
    }

    void resizePatchList()
    {
        auto core = coreWithArea(gridArea(2, 3));
        core->IdCounter = 20;
        CreateChartArea &area = originalArea(*core);
        QFETCH(int, columns);
        // ColumnCount and PatchCount are changed by hand first, because the call only adjusts the
        // list.
        area.ColumnCount = columns;
        area.PatchCount = area.RowCount * columns;
        core->ResizePatchList(&area);
        QTEST(idsOf(area), "ids");
        // List order is kept: with 4 columns the fourth patch (row 1, column 0 before) is now row 0, column 3.
        QCOMPARE(area.Patches.at(3).ID, 4);
        const float paper = m_resources->GetColorDefaultValue(core->ColorFormat);
        // With 4 columns the last patch is a new one with the default colour; with 2 it is the old
        // ID 4, whose first channel is 4.
        QCOMPARE(area.Patches.last().ColorValue[0], columns == 4 ? paper : 4.0f);
    }

    void mayOverwrite_data()
    {
        // With the layout rule on, MayOverwrite requires the page count and area placements to
        // match the loaded chart, while IDs and patch counts may differ. With the rule off, moved
        // areas and extra pages are allowed, but a page without areas, as HasAreas reports, is
        // not.
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("uniform");
        QTest::addColumn<bool>("hasAreas");
        QTest::addColumn<bool>("mayOverwrite");
        // 0 nothing, 1 an area moved, 2 moved and back, 3 IDs and a patch count changed, 4 a page added,
        // 5 a page without area
        QTest::newRow("as loaded") << 0 << true << true << true;
        QTest::newRow("area moved") << 1 << true << true << false;
        QTest::newRow("area moved, no layout rule") << 1 << false << true << true;
        QTest::newRow("moved back") << 2 << true << true << true;
        QTest::newRow("IDs and counts may differ") << 3 << true << true << true;
        QTest::newRow("a page more") << 4 << true << true << false;
        QTest::newRow("a page more, no layout rule") << 4 << false << true << true;
        QTest::newRow("a page without area") << 5 << false << false << false;
    }

    void mayOverwrite()
    {
        auto core = coreWith(pageOf());
        QVERIFY(core->SetChartDefinition(
            storedChart({StoredPage{21000, 29700, {{1, 2}, {1, 1}}, {}}, StoredPage{21000, 29700, {{2, 2}}, {}}})));
        QFETCH(int, change);
        CreateChartPageList &pages = core->PageLists[CreateChartCore::OriginalList];
        // Moving area 1 by 100 and back restores its placement, which counts as unchanged.
        if (change == 1 || change == 2)
            core->MoveArea(1, 100, 0);
        if (change == 2)
            core->MoveArea(1, -100, 0);
        if (change == 3) {
            pages[1].Areas[0].Patches[0].ID = 999;
            pages[1].Areas[0].PatchCount = 3;
        }
        if (change == 4) {
            core->AddPage();
            // The added page is given an area count, so it is not a page without areas and only
            // the page count differs.
            pages.last().AreaCount = 1;
        }
        // Page 1 loses its areas, so HasAreas turns false.
        if (change == 5)
            pages[1].AreaCount = 0;
        QTEST(core->HasAreas(), "hasAreas");
        QFETCH(bool, uniform);
        QTEST(core->MayOverwrite(uniform), "mayOverwrite");
    }
};

// Runs the suite with a QCoreApplication only, as the core needs no window.
QTEST_GUILESS_MAIN(TestCreateChartCore)
#include "test_createchart_core.moc"
