// The chart import entry by file type and the builders that lay flat patch lists out on pages and areas.

#include "files/iodatafile.h"
#include "files/parsehelpers.h"

#include "app/recordhelpers.h"
#include "app/storablechart.h"

#include <QHash>

#include <climits>
#include <cstdio>
#include <new>

namespace {

using ChartDefinitionData::AreaPlacement;
using ChartDefinitionData::PatchColor;
using ChartDefinitionData::Sheet;

// Up to two areas per page: the main block and, beside it, one short column.
struct PageAreas {
    int areaCount = 0;
    int rows[2] = {};
    int columns[2] = {};
    int shift = 0; // columns the second area lies to the right of the first
};

// Replaces the chart's pages with pageCount copies of the template's fields (no arrays of their own).
void ResetPages(ChartDefinitionDataSheets *chart, int pageCount, const Sheet &pageTemplate)
{
    // The old page array is released before the new one is allocated, so only one page array is
    // held at a time.
    chart->Sheets.reset();
    chart->Sheets = NewChartSheets(size_t(pageCount));
    chart->SheetCount = pageCount;
    for (int s = 0; s < pageCount; ++s) {
        CopySheetFields(&chart->Sheets[s], pageTemplate);
        // Each page gets only the template's fields and no image; areas and patches are filled in
        // later by ApplyAreas and the builders.
        chart->Sheets[s].HasImage = 0;
    }
}

// Copies geometry and moves LeftTopX by `columns` steps of PatchWidthGap; it returns FitsInt's
// verdict on the new origin.
bool ShiftedLeft(const AreaPlacement &geometry, qint64 columns, AreaPlacement *shifted)
{
    *shifted = geometry;
    // The sum is formed in 64 bits, so a large gap times a large column count is not wrapped
    // before the range check.
    return FitsInt(qint64(geometry.LeftTopX) + qint64(geometry.PatchWidthGap) * columns, &shifted->LeftTopX);
}

// Sets the page's areas from the plan; false when a shifted origin does not fit.
bool ApplyAreas(Sheet *page, const PageAreas &plan, const AreaPlacement &geometry)
{
    // PatchCount is rebuilt here as the sum of rows times columns over the used areas, so it
    // always matches the plan.
    page->AreaCount = plan.areaCount;
    page->PatchCount = 0;
    for (int a = 0; a < plan.areaCount; ++a) {
        const int n = plan.rows[a] * plan.columns[a];
        page->Areas[a] = {plan.rows[a], plan.columns[a], n};
        page->PatchCount += n;
        // Area 0 sits at the given origin, and area 1 sits plan.shift columns further along the
        // same row of patches.
        if (a == 0)
            page->Placements[a] = geometry;
        else if (!ShiftedLeft(geometry, plan.shift, &page->Placements[a]))
            return false;
    }
    return true;
}

// The sum is taken in 64 bits, so large layouts cannot overflow int before being compared with the
// patch count.
qint64 PlannedPatches(const PageAreas &plan)
{
    qint64 n = 0;
    for (int a = 0; a < plan.areaCount; ++a)
        n += qint64(plan.rows[a]) * plan.columns[a];
    return n;
}

QString LayoutDetail(qint64 patches, qint64 pages, const SheetLayout &layout)
{
    return ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "%1 patches do not fit %2 page(s) of %3 rows by %4 columns"))
        .arg(patches)
        .arg(pages)
        .arg(layout.rows)
        .arg(layout.columns);
}

bool PlanIsSound(const PageAreas &plan)
{
    for (int a = 0; a < plan.areaCount; ++a) {
        if (plan.rows[a] < 0 || plan.columns[a] < 0)
            return false;
    }
    return true;
}

} // namespace

// Any std::bad_alloc thrown by `import` is caught here, and the chart is left empty instead of
// half built.
int CIODataFile::GuardedImport(ChartDefinitionDataSheets *chart, const std::function<int()> &import,
                               int *layoutRequest, int *patchCount)
{
    try {
        return import();
    } catch (const std::bad_alloc &) {
        ClearChartDefinitionData(chart);
        m_importNote.clear();
        // No layout question for a file that could not be read.
        if (layoutRequest)
            *layoutRequest = 0;
        if (patchCount)
            *patchCount = 0;
        return Refuse(FileOpenFailed,
                      ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "there is not enough memory to read this file")));
    }
}

int CIODataFile::ImportChartDefinition(ChartDefinitionDataSheets *chart, int *layoutRequest, int *patchCount,
                                       const QString &path, int fileType)
{
    return GuardedImport(
        chart, [&] { return DispatchImport(chart, layoutRequest, patchCount, path, fileType); }, layoutRequest,
        patchCount);
}

int CIODataFile::DispatchImport(ChartDefinitionDataSheets *chart, int *layoutRequest, int *patchCount,
                                const QString &path, int fileType)
{
    m_failureDetail.clear();
    m_importNote.clear();
    int result = Success;
    // Types 1 and 3 are read as text (list and CGATS), while types 0 and 2 go to the XML reader
    // under the XML size limit.
    if (fileType >= 0 && fileType <= 3) {
        // Opened and read once, here: a file whose open does not answer is waited for once, and the type hint
        // looks at the bytes the reader was given. One that cannot be read, or is too large for the chosen reader,
        // keeps that reason: no reader of another type would take it either.
        const bool text = fileType == 1 || fileType == 3;
        QByteArray bytes;
        QString failure;
        if (!ReadBoundedFile(path, text ? ImportLimit::kChartText : ImportLimit::kChartXml, &bytes, &failure)) {
            // A CGATS file that cannot be read keeps its own failure code; every other type
            // reports FileOpenFailed.
            result = Refuse(fileType == 3 ? ProfilerCgatsFailed : FileOpenFailed, failure);
        } else {
            // The head is copied before `bytes` is moved into a reader, because the wrong-type
            // check below still needs it.
            const QByteArray head = bytes.left(kChartHintBytes);
            if (fileType == 1)
                result = ReadListChart(chart, std::move(bytes));
            else if (fileType == 3)
                result = ReadCgatsChart(chart, layoutRequest, patchCount, std::move(bytes));
            else
                result = ReadXmlChart(chart, layoutRequest, patchCount, std::move(bytes));
            // A reader that failed but counted patches and asks for a layout (ISO order,
            // rows/columns or target layout) is waiting for a second stage, so no wrong-type
            // detail is looked up.
            const bool secondStage =
                result != Success && *patchCount > 0 && (fileType == 0 || fileType == 3) &&
                (*layoutRequest == RequestIsoPatchOrder || *layoutRequest == RequestRowsColumns ||
                 *layoutRequest == RequestTargetLayout);
            const QString wrongType =
                result == Success || secondStage ? QString() : WrongFileTypeDetail(fileType, RecogniseChartFile(head));
            // Only a non-empty detail replaces the reader's failure detail.
            if (!wrongType.isEmpty())
                m_failureDetail = wrongType;
        }
    }
    std::printf("Recog Mode: %d\n", chart->Recog);
    std::fflush(stdout);
    return result;
}

// Lays the patches out as long input columns of `stride` patches, and page s takes rows s*rows to
// s*rows+rows-1 of every long column. All pages are planned and counted first, and chart pages are
// replaced only once the plan covers exactly n patches.
int CIODataFile::BuildSheetsByColumns(ChartDefinitionDataSheets *chart, const PatchList &patches, unsigned pageCount,
                                      const SheetLayout &layout, const AreaPlacement &geometry,
                                      const Sheet &pageTemplate, bool spread)
{
    const qint64 n = patches.size();
    const qint64 pages = pageCount;
    const qint64 rows = layout.rows;
    const qint64 columns = layout.columns;
    const auto failed = [&] { return Refuse(ColumnBuildFailed, LayoutDetail(n, pages, layout)); };
    // More pages than patches would leave a page without any patch.
    if (n == 0 || rows < 1 || columns < 1 || pages < 1 || pages > n)
        return failed();

    // Stride from the top of one long column to the next in the input.
    const qint64 stride = spread ? (n + columns - 1) / columns : rows * pages;
    const qint64 rem = n % stride;
    qint64 shortPage = 0;
    // rem is the length of the final, shorter long column, and shortPage is the page where that
    // column ends. Example: n 22, rows 4, columns 3, pages 2 gives stride 8, rem 6 and shortPage
    // 1.
    if (rem == 0)
        shortPage = pages - 1;
    else if (rem == rows)
        shortPage = 0;
    else
        shortPage = rem / rows - (rem % rows == 0 ? 1 : 0);
    // lastRows is the part of a long column that reaches the last page; it differs from rows only
    // when a spread stride is not a multiple of rows.
    const qint64 lastRows = stride % rows == 0 ? rows : stride % rows;

    QVector<PageAreas> plans(static_cast<int>(pages));
    qint64 planned = 0;
    for (qint64 s = 0; s < pages; ++s) {
        PageAreas &plan = plans[int(s)];
        // The page where a partial final column ends takes it as a second area of rem % rows rows.
        // In the example, page 1 gets 4×2 plus 2×1, page 0 gets 4×3, and together they give 22.
        const bool shortColumn = rem != 0 && rem % rows != 0 && s == shortPage;
        plan.areaCount = shortColumn ? 2 : 1;
        plan.rows[0] = int(s == pages - 1 ? lastRows : rows);
        // Pages after shortPage lie beyond the end of the final long column, so they have one
        // column fewer.
        plan.columns[0] = int(columns - (shortColumn ? 1 : 0) - (s > shortPage ? 1 : 0));
        if (shortColumn) {
            plan.rows[1] = int(rem % rows);
            plan.columns[1] = 1;
            plan.shift = plan.columns[0];
        }
        if (!PlanIsSound(plan))
            return failed();
        planned += PlannedPatches(plan);
    }
    // Any plan whose areas do not add up to exactly n is refused before the chart is touched.
    if (planned != n)
        return failed();

    ResetPages(chart, int(pages), pageTemplate);
    chart->ChartPatchCount = int(n);
    chart->UNIT = 0;
    for (qint64 s = 0; s < pages; ++s) {
        Sheet &page = chart->Sheets[s];
        const PageAreas &plan = plans[int(s)];
        if (!ApplyAreas(&page, plan, geometry))
            return failed();
        if (page.PatchCount > 0)
            page.Patches = NewChartPatches(size_t(page.PatchCount));
        int out = 0;
        qint64 column = 0; // counted across the page's areas
        for (int a = 0; a < plan.areaCount; ++a) {
            for (int c = 0; c < plan.columns[a]; ++c, ++column) {
                for (int r = 0; r < plan.rows[a]; ++r) {
                    // In the n 22 example, page 1 reads 4..7 and 12..15 and then 20..21 for its
                    // short area, where column counts 2.
                    const qint64 input = column * stride + s * rows + r;
                    if (input >= n)
                        return failed();
                    PatchColor patch = patches.at(int(input));
                    patch.Area = a;
                    patch.Row = r;
                    patch.Column = c;
                    page.Patches[out++] = patch;
                }
            }
        }
    }
    // IsStorableChart is the last gate; a chart it rejects is reported as a build failure even
    // though the pages were filled.
    return IsStorableChart(*chart) ? Success : failed();
}

// Fills the pages in input order: each page takes up to rows×columns patches column by column, and
// the last page keeps only what remains.
int CIODataFile::BuildSheetsPageByPage(ChartDefinitionDataSheets *chart, const PatchList &patches, unsigned pageCount,
                                       const SheetLayout &layout, const AreaPlacement &geometry,
                                       const Sheet &pageTemplate)
{
    const qint64 n = patches.size();
    const qint64 pages = pageCount;
    const qint64 rows = layout.rows;
    const qint64 columns = layout.columns;
    const auto failed = [&] { return Refuse(PageBuildFailed, LayoutDetail(n, pages, layout)); };
    if (n == 0 || rows < 1 || columns < 1 || pages < 1 || pages > n)
        return failed();
    const qint64 perPage = rows * columns;

    QVector<PageAreas> plans(static_cast<int>(pages));
    qint64 planned = 0;
    for (qint64 s = 0; s < pages; ++s) {
        PageAreas &plan = plans[int(s)];
        // A page with nothing left means pageCount is too large for n.
        const qint64 remaining = n - perPage * s;
        if (remaining <= 0)
            return failed();
        plan.rows[0] = int(rows);
        // Only a page with a full page's worth left gets every column; a count above perPage on
        // the last page fails later in the planned check.
        if (remaining >= perPage) {
            plan.areaCount = 1;
            plan.columns[0] = int(columns);
        } else if (remaining % rows == 0) {
            // A last page of whole columns: only the columns it fills.
            plan.areaCount = 1;
            plan.columns[0] = int(remaining / rows);
        } else {
            // Example: rows 3 and 4 patches left gives one 3×1 area plus a 1×1 area placed one
            // column to the right.
            const qint64 full = remaining / rows;
            plan.areaCount = 2;
            plan.columns[0] = int(full);
            plan.rows[1] = int(remaining - rows * full);
            plan.columns[1] = 1;
            plan.shift = int(full);
        }
        planned += PlannedPatches(plan);
    }
    if (planned != n)
        return failed();

    ResetPages(chart, int(pages), pageTemplate);
    chart->ChartPatchCount = int(n);
    chart->UNIT = 0;
    // Input runs continuously across pages, so patch order follows page, then column, then row.
    qint64 input = 0;
    for (qint64 s = 0; s < pages; ++s) {
        Sheet &page = chart->Sheets[s];
        const PageAreas &plan = plans[int(s)];
        if (!ApplyAreas(&page, plan, geometry))
            return failed();
        if (page.PatchCount > 0)
            page.Patches = NewChartPatches(size_t(page.PatchCount));
        int out = 0;
        for (int a = 0; a < plan.areaCount; ++a) {
            for (int c = 0; c < plan.columns[a]; ++c) {
                for (int r = 0; r < plan.rows[a]; ++r) {
                    if (input >= n)
                        return failed();
                    PatchColor patch = patches.at(int(input++));
                    patch.Area = a;
                    patch.Row = r;
                    patch.Column = c;
                    page.Patches[out++] = patch;
                }
            }
        }
    }
    return IsStorableChart(*chart) ? Success : failed();
}

// Splits a page's patches into rectangular areas by their Row/Column. Patches with Area -1 are
// skipped, and for a repeated position only the first patch counts. Whole consecutive rows merge
// into one area, while each gap-free stretch of a row with holes becomes its own area. From
// shortRow on, rows are one column narrower and start a new area.
int CIODataFile::GroupPatchesIntoAreas(Sheet *page, const PatchList &grid, const SheetLayout &size,
                                       const AreaPlacement &geometry, int shortRow, int *placed)
{
    *placed = 0;
    QHash<qint64, int> atPosition;
    for (int i = 0; i < grid.size(); ++i) {
        const PatchColor &p = grid.at(i);
        if (p.Area == -1)
            continue;
        // Column is cast to unsigned 32 bits so that a negative column cannot spill into the row
        // half of the key.
        const qint64 key = (qint64(p.Row) << 32) | quint32(p.Column);
        if (!atPosition.contains(key))
            atPosition.insert(key, i);
    }

    QVector<QVector<int>> runs;
    bool tooMany = false;
    // Saves a non-empty run as the next area and clears it. Once kMaxAreaCount areas exist, any
    // further run is dropped and tooMany is set.
    auto close = [&runs, &tooMany](QVector<int> &run) {
        if (run.isEmpty())
            return;
        if (runs.size() == kMaxAreaCount)
            tooMany = true;
        else
            runs.append(run);
        run.clear();
    };

    QVector<int> block;
    QVector<int> rowRun;
    int columns = size.columns;
    for (int r = 0; r < size.rows && !tooMany; ++r) {
        // The block of full rows cannot continue past the width change, so it is closed first.
        if (r == shortRow) {
            close(block);
            columns = size.columns - 1;
        }
        bool gap = false;
        rowRun.clear();
        for (int c = 0; c < columns; ++c) {
            const int index = atPosition.value((qint64(r) << 32) | quint32(c), -1);
            if (index >= 0) {
                rowRun.append(index);
            } else {
                // A hole ends both the full-row block and the current stretch, and cells after the
                // hole start a new stretch.
                close(block);
                close(rowRun);
                gap = true;
            }
        }
        // Example on 3 rows by 4 columns with (1,2) missing and shortRow 2: row 0 becomes a 1×4
        // area, row 1 gives areas of 2 and 1 patches, and row 2 gives a 1×3 area.
        if (!gap && rowRun.size() == columns)
            block += rowRun;
        else
            close(rowRun);
    }
    // After an overflow the open block is not added.
    if (!tooMany)
        close(block);

    int total = 0;
    for (const QVector<int> &run : runs)
        total += run.size();
    page->Patches.reset();
    // Old patches are freed first; a page with no runs ends up with no patch array and zero areas.
    page->Patches = total > 0 ? NewChartPatches(size_t(total)) : nullptr;
    page->PatchCount = total;
    page->AreaCount = runs.size();
    int out = 0;
    for (int k = 0; k < runs.size(); ++k) {
        const QVector<int> &run = runs.at(k);
        const PatchColor &first = grid.at(run.first());
        // Rows from the short row on have one column fewer, whichever row the run starts on.
        const bool narrow = shortRow >= 0 && first.Row >= shortRow;
        // qMax keeps the width at least 1, so a one-column layout whose short row leaves zero
        // columns does not divide by zero.
        const int width = qMax(1, size.columns - (narrow ? 1 : 0));
        const int n = run.size();
        // A run is stored row-major with `width` patches per row, and any partial last row counts
        // as a full row of the area.
        page->Areas[k] = {(n - 1) / width + 1, qMin(n, width), n};
        AreaPlacement &place = page->Placements[k];
        place = geometry;
        // The area's origin is the first patch's grid position times the patch pitch, clamped to
        // int.
        place.LeftTopX = int(qBound<qint64>(INT_MIN, geometry.LeftTopX + qint64(first.Column) * geometry.PatchWidthGap,
                                            INT_MAX));
        place.LeftTopY = int(qBound<qint64>(INT_MIN, geometry.LeftTopY + qint64(first.Row) * geometry.PatchHeightGap,
                                            INT_MAX));
        for (int i = 0; i < n; ++i) {
            PatchColor patch = grid.at(run.at(i));
            patch.Area = k;
            patch.Row = i / width;
            patch.Column = i % width;
            page->Patches[out++] = patch;
        }
    }
    *placed = total;
    // On too many areas the page still holds the first kMaxAreaCount areas, and `placed` counts
    // only their patches.
    return tooMany ? kTooManyAreas : Success;
}
