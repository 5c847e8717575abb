/*
 * Keeps one chart definition and the measurement pages being filled against it, and brings data
 * into both from image recognition, instrument readings and stored files. Position is held in
 * m_storedPageCount, the number of pages already stored: CurrentPage is the page at that index,
 * and m_chartPageIndex follows it through MarkPageStored and ResumeRun. Pages must first be made
 * by SetSheetImage, SetRecognitionResult, ResumeRun or PrepareHandyMeasurement. Only then can
 * StorePatch find its record. BuildPageMeasurePoints rebuilds a page around removed patches, and
 * Load fills the buffers through the host.
 */
#include "app/databuffer.h"

#include "app/recordhelpers.h"
#include "app/unithelpers.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace {

// Stamped into every stored image's DPI, and used to turn image pixels into a page size when a
// layout gives none.
constexpr int kImageDpi = 300;

// A grid position within one page.
struct GridKey {
    int area;
    int row;
    int column;
    bool operator==(const GridKey &o) const { return area == o.area && row == o.row && column == o.column; }
};

// The row goes into the high 32 bits and the column into the low 32 bits, and the area is mixed in
// with a fixed multiplier. Keys that collide still compare unequal, so a collision costs only
// speed.
inline uint qHash(const GridKey &k, uint seed = 0)
{
    return ::qHash(quint64(quint32(k.area)) * 0x9E3779B1u ^ (quint64(quint32(k.row)) << 32 | quint32(k.column)),
                   seed);
}

// Grid position -> index of its first entry in list order.
template <typename T>
QHash<GridKey, int> FirstIndexMap(const T *items, int count)
{
    // Works for any item type with Area, Row and Column members. For example, if entries 2 and 5
    // both sit at area 0, row 1, column 3, the map holds 2.
    QHash<GridKey, int> map;
    map.reserve(std::max(0, count));
    // insert() replaces, so walking backwards leaves the first entry.
    for (int i = count - 1; i >= 0; --i)
        map.insert({items[i].Area, items[i].Row, items[i].Column}, i);
    return map;
}

// The same first-index map for recognition points, whose fields are spelled in lower case.
QHash<GridKey, int> FirstPointMap(const OrloMeasurePoint *points, int count)
{
    QHash<GridKey, int> map;
    map.reserve(std::max(0, count));
    for (int i = count - 1; i >= 0; --i)
        map.insert({points[i].area, points[i].row, points[i].column}, i);
    return map;
}

// Negative counts become 0, and counts above the array size are cut to it, so the loops never
// index past a fixed array.
int ClampCount(int value, int maximum)
{
    return std::clamp(value, 0, maximum);
}

// Bytes of a captured or layout image, 0 when the record is not a usable image.
qint64 UsableImageBytes(const OrloImage *image)
{
    // A null record or null pixel pointer gives 0, and the byte count is computed from width,
    // height and bits per pixel.
    if (!image || !image->pixels)
        return 0;
    return ImageByteCount(image->width, image->height, image->bitsPerPixel);
}

std::unique_ptr<unsigned char[]> CopyBytes(const unsigned char *source, qint64 count)
{
    // Gives null for a null source or a non-positive count. Callers test for a null pointer to
    // learn whether an image was copied.
    if (!source || count <= 0)
        return nullptr;
    std::unique_ptr<unsigned char[]> bytes = NewImageBytes(size_t(count));
    std::memcpy(bytes.get(), source, size_t(count));
    return bytes;
}

} // namespace

// The host may be null; each call to it is guarded, and without a host Load reads nothing.
CDataBuffer::CDataBuffer(CDataBufferHost *host) : m_host(host) {}

// Frees both buffers, so pointers handed out by GetMeasurement do not outlive this object.
CDataBuffer::~CDataBuffer()
{
    ClearChartDefinitionData(&m_chart);
    ClearMeasureFileData(&m_measurement);
}

// Hands out the address of the buffer itself, not a copy. The out pointer may be null, and the
// result is always 0.
int CDataBuffer::GetMeasurement(MeasurementDataSheets **measurement)
{
    if (measurement)
        *measurement = &m_measurement;
    return 0;
}

// Moves back to the first page without clearing any chart or measurement data.
void CDataBuffer::ResetPosition()
{
    m_chartPageIndex = 0;
    m_storedPageCount = 0;
}

// Makes one empty page per chart sheet and starts at page storedPages, clamped to the sheet count.
// With 3 sheets, storedPages 1 makes page 1 current, while storedPages 5 becomes 3, and
// CurrentPage is then null. The earlier pages stay empty here.
void CDataBuffer::ResumeRun(unsigned storedPages)
{
    ClearMeasurement();
    AllocatePages(m_chart.SheetCount);
    m_storedPageCount = std::min(storedPages, unsigned(std::max(0, m_chart.SheetCount)));
    m_chartPageIndex = m_storedPageCount;
}

void CDataBuffer::ClearChart()
{
    ClearChartDefinitionData(&m_chart);
}

void CDataBuffer::ClearMeasurement()
{
    ClearMeasureFileData(&m_measurement);
}

// Every caller clears the measurement first, so this only sets the new page array and its length.
// A count of 0 or less leaves no page array.
void CDataBuffer::AllocatePages(int count)
{
    count = std::max(0, count);
    m_measurement.Sheets = count > 0 ? NewMeasurementPages(size_t(count)) : nullptr;
    m_measurement.SheetCount = count;
}

// The page at index m_storedPageCount. It is null when no pages exist or all are stored: with 2
// pages and 2 stored, nothing is current.
MeasurementData *CDataBuffer::CurrentPage() const
{
    if (!m_measurement.Sheets || m_measurement.SheetCount <= 0 ||
        m_storedPageCount >= unsigned(m_measurement.SheetCount))
        return nullptr;
    return &m_measurement.Sheets[m_storedPageCount];
}

bool CDataBuffer::HoldsMeasuredData() const
{
    if (!m_chart.Sheets || m_chart.SheetCount <= 0 || !m_measurement.Sheets || m_measurement.SheetCount <= 0)
        return false;
    // A run taken up again holds its earlier pages in its document only: the page being filled counts too.
    const unsigned last = std::min(m_storedPageCount, unsigned(m_measurement.SheetCount - 1));
    for (unsigned p = 0; p <= last; ++p) {
        if (m_measurement.Sheets[p].RecordCount > 0)
            return true;
    }
    return false;
}

// Steps past the page just stored. After the last page CurrentPage returns null, which ends the
// run.
void CDataBuffer::MarkPageStored()
{
    ++m_storedPageCount;
    m_chartPageIndex = m_storedPageCount;
}

// A page with no records counts as complete, and no current page counts as not complete.
bool CDataBuffer::IsCurrentPageComplete() const
{
    const MeasurementData *page = CurrentPage();
    return page && page->MeasuredCount == page->RecordCount;
}

// Negative counts read as 0.
unsigned CDataBuffer::GetCurrentRecordCount() const
{
    const MeasurementData *page = CurrentPage();
    return page ? unsigned(std::max(0, page->MeasuredCount)) : 0;
}

unsigned CDataBuffer::GetExpectedRecordCount() const
{
    const MeasurementData *page = CurrentPage();
    return page ? unsigned(std::max(0, page->RecordCount)) : 0;
}

// Numbers 1 up to the sheet count; empty when there are no sheets.
QList<unsigned> CDataBuffer::GetChartPageNumbers() const
{
    QList<unsigned> numbers;
    for (int i = 1; i <= m_chart.SheetCount; ++i)
        numbers.append(unsigned(i));
    return numbers;
}

// StorePatch sets PageNumber to the stored count plus one, so pages never written keep 0 and are
// left out.
QList<unsigned> CDataBuffer::GetMeasuredPageNumbers() const
{
    QList<unsigned> numbers;
    for (int i = 0; m_measurement.Sheets && i < m_measurement.SheetCount; ++i) {
        if (m_measurement.Sheets[i].PageNumber != 0)
            numbers.append(unsigned(m_measurement.Sheets[i].PageNumber));
    }
    return numbers;
}

// A null target is ignored.
void CDataBuffer::CopyChartDefinition(ChartDefinitionDataSheets *out) const
{
    if (out)
        CopyChartForMeasurement(out, m_chart, m_measurement);
}

// Returns IndexOutOfRange unless index names an existing sheet. The chart's total patch count is
// summed again afterwards: sheets of 24 and 30 patches, with the second replaced by one of 18,
// give 42.
int CDataBuffer::ReplaceChartSheet(const ChartDefinitionData::Sheet &sheet, int index)
{
    if (!m_chart.Sheets || index < 0 || index >= m_chart.SheetCount)
        return IndexOutOfRange;
    // Copy first: the given sheet may share its arrays with the one it replaces.
    ChartDefinitionData::Sheet copy;
    CopySheetData(&copy, sheet);
    // A sheet marked without an image carries no image bytes or size, whatever its arrays held.
    if (!sheet.HasImage) {
        copy.ImageBytes.reset();
        copy.ImageWidth = copy.ImageHeight = copy.BitPerPixel = 0;
    }
    m_chart.Sheets[index] = std::move(copy);
    m_chart.ChartPatchCount = 0;
    for (int i = 0; i < m_chart.SheetCount; ++i)
        m_chart.ChartPatchCount += m_chart.Sheets[i].PatchCount;
    return Success;
}

// Same checks as ReplaceChartSheet, and the measurement's RecordCount becomes the sum of every
// page's RecordCount.
int CDataBuffer::ReplaceMeasurementSheet(const MeasurementData &page, int index)
{
    if (!m_measurement.Sheets || index < 0 || index >= m_measurement.SheetCount)
        return IndexOutOfRange;
    MeasurementData copy;
    CopyMeasurementPage(&copy, page);
    m_measurement.Sheets[index] = std::move(copy);
    m_measurement.RecordCount = 0;
    for (int i = 0; i < m_measurement.SheetCount; ++i)
        m_measurement.RecordCount += m_measurement.Sheets[i].RecordCount;
    return Success;
}

// With pageMode 0 the chart is dropped and one page is planned; otherwise one page is planned per
// chart sheet. The image goes to the current page only when it has pixels.
void CDataBuffer::SetSheetImage(const OrloImage *image, int pageMode)
{
    int count = 1;
    if (pageMode == 0)
        ClearChart();
    else
        count = std::max(0, m_chart.SheetCount);
    // Pages are remade only before anything is stored, so a run in progress keeps its pages.
    if (m_storedPageCount == 0) {
        ClearMeasurement();
        AllocatePages(count);
    }
    if (image) {
        MeasurementData *page = CurrentPage();
        const qint64 bytes = UsableImageBytes(image);
        if (page && bytes > 0) {
            page->ImageBytes = CopyBytes(image->pixels, bytes);
            page->Width = image->width;
            page->Height = image->height;
            page->BitPerPixel = image->bitsPerPixel;
            page->ImageDPI = kImageDpi;
        }
    }
    // The page list keeps its length once pages are stored, so only the plan follows the count then.
    m_plannedSheetCount = unsigned(count);
}

// Finds the record by its area, row and column, stores the instrument block in it and writes the
// colour result where mode says. patchIndex must lie within the page's records and is used only to
// pick the chart patch. Returns LocationNotFound when no record has that location.
int CDataBuffer::StorePatch(int patchIndex, const int location[3], const float *block,
                            const PatchColorResult &result, int mode, bool handheld)
{
    MeasurementData *page = CurrentPage();
    if (!page || patchIndex < 0 || patchIndex >= page->RecordCount || !location)
        return IndexOutOfRange;
    // The chart sheet follows m_chartPageIndex, not the page index, so both must move together.
    ChartDefinitionData::Sheet *sheet = nullptr;
    if (m_chart.Sheets && m_chartPageIndex < unsigned(std::max(0, m_chart.SheetCount)))
        sheet = &m_chart.Sheets[m_chartPageIndex];
    // Hand-held readings never write colour into the chart.
    const bool toChart = !handheld && (mode == ModeChartPatch || mode == ModeBoth);
    if (toChart && (!sheet || patchIndex >= sheet->PatchCount))
        return IndexOutOfRange;
    if (!page->Records)
        return LocationNotFound;
    MeasurementData::PatchData *record = nullptr;
    // Linear search; with duplicate locations the first record wins.
    for (int i = 0; i < page->RecordCount; ++i) {
        MeasurementData::PatchData &r = page->Records[i];
        if (r.Area == location[0] && r.Row == location[1] && r.Column == location[2]) {
            record = &r;
            break;
        }
    }
    if (!record)
        return LocationNotFound;

    // Tested before the block overwrites the values, so a hand-held repeat can be told from a
    // first reading.
    const bool wasMeasured = AnyMeasuredValue(*record);
    // A null block keeps the record's earlier values but still counts as a reading.
    if (block)
        std::copy(block, block + kInstrumentValueCount, record->Values);
    page->PageNumber = int(m_storedPageCount) + 1;
    // Chart readings count each call, even repeats. A hand-held reading counts only when the
    // record held no measured value before, so remeasuring a patch by hand keeps MeasuredCount
    // from passing RecordCount.
    if (!handheld || !wasMeasured) {
        ++page->MeasuredCount;
        ++m_measurement.RecordCount;
    }

    // Null when the mode leaves the chart alone or the sheet has no patch array.
    ChartDefinitionData::PatchColor *patch =
        toChart && sheet->Patches && patchIndex < sheet->PatchCount ? &sheet->Patches[patchIndex] : nullptr;
    const auto toRecord = [&] {
        record->ColorFormat = result.ColorFormat;
        std::copy(result.ColorValue, result.ColorValue + kMaxColorValueCount, record->ColorValue);
    };
    // Hand-held readings write colour only in ModeRecord; every other mode just stores the values.
    if (handheld) {
        if (mode == ModeRecord)
            toRecord();
        return Success;
    }
    switch (mode) {
    case ModeChartPatch:
        if (patch) {
            patch->ColorFormat = result.ColorFormat;
            std::copy(result.ColorValue, result.ColorValue + kMaxColorValueCount, patch->ColorValue);
        }
        break;
    case ModeRecord:
        toRecord();
        break;
    // The chart patch takes the chart colour fields, while the record takes the plain ones, so the
    // two can differ in format.
    case ModeBoth:
        if (patch) {
            patch->ColorFormat = result.ChartColorFormat;
            std::copy(result.ChartColorValue, result.ChartColorValue + kMaxColorValueCount, patch->ColorValue);
        }
        toRecord();
        break;
    default:
        break;
    }
    return Success;
}

// A reading taken on a chart instrument.
int CDataBuffer::SetPatchMeasurement(int patchIndex, const int location[3], const float *block,
                                     const PatchColorResult &result, int mode)
{
    return StorePatch(patchIndex, location, block, result, mode, false);
}

// A hand-held reading; see StorePatch for how repeats are counted.
int CDataBuffer::SetHandyPatchMeasurement(int patchIndex, const int location[3], const float *block,
                                          const PatchColorResult &result, int mode)
{
    return StorePatch(patchIndex, location, block, result, mode, true);
}

// Turns a recognition result into a chart and measurement records. With a layout it replaces the
// chart with one sheet built from the layout grid; without one it uses the current chart sheet.
// Recognised points are matched to grid cells by area, row and column.
int CDataBuffer::SetRecognitionResult(const OrloLayoutRecord *layout, const OrloImage *image,
                                      const OrloMeasurePoint *points, unsigned count, unsigned diameter)
{
    // A null point list counts as no points; the unsigned count is capped so it fits an int.
    const int n = points ? int(std::min<unsigned>(count, unsigned(INT_MAX))) : 0;
    const QHash<GridKey, int> pointIndex = FirstPointMap(points, n);
    const auto matched = [&](int area, int row, int column) {
        return pointIndex.value({area, row, column}, -1);
    };
    const int layoutAreas = layout ? ClampCount(layout->areaCount, kMaxAreaCount) : 0;

    if (layout) {
        ClearChart();
        ChartDefinitionData::Sheet page;
        if (n > 0) {
            page.Patches = NewChartPatches(size_t(n));
            const Setting::UserEnvironment *environment = m_host ? m_host->GetUserEnvironment() : nullptr;
            const int format = environment ? environment->ColorFormat : ChartDefinitionData::FormatRGB;
            const float paper = m_host ? m_host->GetColorDefaultValue(format) : 0.0f;
            // The first format plus 2 values are filled with the paper default. Format 1 fills 3,
            // unless kMaxColorValueCount is smaller.
            const int values = ClampCount(format + 2, kMaxColorValueCount);
            int id = 0;
            for (int a = 0; a < layoutAreas; ++a) {
                for (int r = 0; r < layout->areaCounts[a][0]; ++r) {
                    for (int c = 0; c < layout->areaCounts[a][1]; ++c) {
                        // The patch's slot is the index of its point, so the array keeps point
                        // order while IDs count up in grid order. Slots whose point matches no
                        // cell keep default values.
                        const int k = matched(a, r, c);
                        if (k < 0)
                            continue;
                        ChartDefinitionData::PatchColor &patch = page.Patches[k];
                        patch.ID = ++id;
                        patch.Area = a;
                        patch.Row = r;
                        patch.Column = c;
                        patch.ColorFormat = format;
                        std::fill(patch.ColorValue, patch.ColorValue + values, paper);
                    }
                }
            }
        }
        page.PatchCount = n;
        page.AreaCount = layoutAreas;
        page.Width = layout->width;
        page.Height = layout->height;
        // A zero layout size falls back to the image size, converted to millimetres at 300 dpi.
        if (page.Width == 0 && image)
            page.Width = PixelsToUnitFixed(kUnitMm, image->width, kImageDpi);
        if (page.Height == 0 && image)
            page.Height = PixelsToUnitFixed(kUnitMm, image->height, kImageDpi);
        for (int a = 0; a < layoutAreas; ++a) {
            // Each layout row holds rows, columns and patch count, then six placement values:
            // left-top x and y, patch width and height, and the two gaps.
            page.Areas[a] = {layout->areaCounts[a][0], layout->areaCounts[a][1], layout->areaCounts[a][2]};
            const int32_t *g = layout->areaGeometry[a];
            page.Placements[a] = {g[0], g[1], g[2], g[3], g[4], g[5]};
        }
        page.HasImage = layout->flag;
        const qint64 layoutBytes = UsableImageBytes(&layout->image);
        // Clip areas and the layout image are copied only when the flag is 1 and the image has
        // pixels.
        if (layout->flag == 1 && layoutBytes > 0) {
            page.ClipAreaCount = ClampCount(layout->clipCount, kMaxClipAreaCount);
            for (int i = 0; i < page.ClipAreaCount; ++i) {
                const int32_t *c = layout->clips[i];
                page.ClipAreas[i] = {c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]};
            }
            page.ImageWidth = layout->image.width;
            page.ImageHeight = layout->image.height;
            page.BitPerPixel = layout->image.bitsPerPixel;
            page.ImageBytes = CopyBytes(layout->image.pixels, layoutBytes);
            page.ImageDPI = kImageDpi;
        }
        m_chart.Sheets = NewChartSheets(1);
        m_chart.Sheets[0] = std::move(page);
        m_chart.SheetCount = 1;
        m_chart.ChartPatchCount = n;
        // Values above 4 become 1: 3 stays 3, 7 gives 1.
        m_chart.Diameter = diameter <= 4 ? int(diameter) : 1;
    }

    bool madePages = false;
    // Remembered so a failure below can undo only what this call made.
    if (m_storedPageCount == 0) {
        ClearMeasurement();
        AllocatePages(m_chart.SheetCount);
        madePages = true;
    }
    // There is no page to fill. The chart built here and pages made here are dropped again, but a
    // chart from before is kept.
    if (m_storedPageCount >= unsigned(std::max(0, m_chart.SheetCount)) || !CurrentPage()) {
        if (layout)
            ClearChart();
        if (madePages)
            ClearMeasurement();
        return PageOutOfRange;
    }

    MeasurementData *page = CurrentPage();
    const qint64 imageBytes = UsableImageBytes(image);
    // A missing or empty image leaves a zero size, though the DPI is still set.
    page->ImageBytes = CopyBytes(image ? image->pixels : nullptr, imageBytes);
    const bool copied = page->ImageBytes != nullptr;
    page->ImageDPI = kImageDpi;
    page->Width = copied ? image->width : 0;
    page->Height = copied ? image->height : 0;
    page->BitPerPixel = copied ? image->bitsPerPixel : 0;

    std::unique_ptr<MeasurementData::PatchData[]> records = n > 0 ? NewMeasurementRecords(size_t(n)) : nullptr;
    int filled = 0;
    const auto fill = [&](int area, int row, int column, int k) {
        if (k < 0 || filled >= n)
            return;
        MeasurementData::PatchData &record = records[filled++];
        record.Area = area;
        record.Row = row;
        record.Column = column;
        record.X = points[k].x;
        record.Y = points[k].y;
    };
    if (layout) {
        for (int a = 0; a < layoutAreas; ++a)
            for (int r = 0; r < layout->areaCounts[a][0]; ++r)
                for (int c = 0; c < layout->areaCounts[a][1]; ++c)
                    fill(a, r, c, matched(a, r, c));
        // The count is set to n even when fewer cells matched; the remaining records stay default.
        filled = n;
    } else if (n > 0 && m_chart.Sheets && m_chartPageIndex < unsigned(m_chart.SheetCount)) {
        const ChartDefinitionData::Sheet &sheet = m_chart.Sheets[m_chartPageIndex];
        const int areas = ClampCount(sheet.AreaCount, kMaxAreaCount);
        for (int a = 0; a < areas; ++a)
            for (int r = 0; r < sheet.Areas[a].RowCount; ++r)
                for (int c = 0; c < sheet.Areas[a].ColumnCount; ++c)
                    fill(a, r, c, m_rowsColumnsSwapped ? matched(a, c, r) : matched(a, r, c));
    }
    page->Records = std::move(records);
    page->RecordCount = filled;

    // The serial number keeps at most its first 8 characters.
    m_measurement.Mode = 0;
    if (m_host)
        m_measurement.SerialNumber = m_host->GetInstrumentSerialNumber(0).left(8);
    m_measurement.Diameter = m_chart.Diameter;
    return Success;
}

// Rebuilds page a/b from source c/d without the patches in removed. The kept patches are grouped
// into rectangles, and each rectangle becomes one area. The target may be the same sheet and page
// as the source. Returns TooManyAreas before touching the target when there are more rectangles
// than area slots.
int CDataBuffer::BuildPageMeasurePoints(ChartDefinitionData::Sheet *a, MeasurementData *b,
                                        const ChartDefinitionData::Sheet *c, const MeasurementData *d,
                                        const QList<ChartDefinitionData::PatchColor> &removed)
{
    if (!a || !b || !c || !d)
        return NoTargetArrays;

    QSet<GridKey> removedSet;
    for (const ChartDefinitionData::PatchColor &p : removed)
        removedSet.insert({p.Area, p.Row, p.Column});

    struct Run {
        int area, row, firstColumn, columnCount, rowCount;
    };
    std::vector<Run> runs;
    int kept = 0;
    const int sourceAreas = ClampCount(c->AreaCount, kMaxAreaCount);
    // Visits each area's first PatchCount cells in row order and cuts each row into runs of kept
    // cells. In a 2 by 4 area with cell (row 0, column 1) removed, row 0 gives columns 0 and 2 to
    // 3, and row 1 gives columns 0 to 3.
    for (int ai = 0; ai < sourceAreas; ++ai) {
        const int rows = std::max(0, c->Areas[ai].RowCount);
        const int columns = std::max(0, c->Areas[ai].ColumnCount);
        const qint64 grid = qint64(rows) * columns;
        const qint64 toVisit = std::clamp<qint64>(c->Areas[ai].PatchCount, 0, grid);
        qint64 visited = 0;
        for (int r = 0; r < rows && visited < toVisit; ++r) {
            int length = 0;
            int col = 0;
            for (; col < columns && visited < toVisit; ++col, ++visited) {
                if (removedSet.contains({ai, r, col})) {
                    if (length > 0)
                        runs.push_back({ai, r, col - length, length, 1});
                    length = 0;
                } else {
                    ++length;
                    ++kept;
                }
            }
            if (length > 0)
                runs.push_back({ai, r, col - length, length, 1});
        }
    }

    std::vector<Run> rects;
    std::vector<bool> absorbed(runs.size(), false);
    // Runs that share start column and length in consecutive rows join into one rectangle.
    // Removing column 3 from both rows of a 2 by 4 area leaves one 2 by 3 rectangle, while the
    // example above keeps three.
    for (size_t i = 0; i < runs.size(); ++i) {
        if (absorbed[i])
            continue;
        Run rect = runs[i];
        for (size_t j = i + 1; j < runs.size(); ++j) {
            if (runs[j].area != rect.area || runs[j].row > rect.row + rect.rowCount)
                break; // runs come in walk order: nothing later can join
            if (!absorbed[j] && runs[j].firstColumn == rect.firstColumn &&
                runs[j].columnCount == rect.columnCount && runs[j].row == rect.row + rect.rowCount) {
                absorbed[j] = true;
                ++rect.rowCount;
            }
        }
        rects.push_back(rect);
    }
    if (rects.size() > size_t(kMaxAreaCount))
        return TooManyAreas;

    // The target may be the source: read every source placement before writing any.
    ChartDefinitionData::AreaPlacement placements[kMaxAreaCount];
    std::copy(c->Placements, c->Placements + kMaxAreaCount, placements);
    for (int i = 0; i < kMaxAreaCount; ++i) {
        if (size_t(i) < rects.size()) {
            const Run &rect = rects[size_t(i)];
            const ChartDefinitionData::AreaPlacement &s = placements[rect.area];
            a->Areas[i] = {rect.rowCount, rect.columnCount, rect.rowCount * rect.columnCount};
            // The rectangle starts where its first cell was: left x 1000, width gap 600 and first
            // column 2 give 2200. Sizes and gaps are kept.
            a->Placements[i] = {s.LeftTopX + rect.firstColumn * s.PatchWidthGap,
                                s.LeftTopY + rect.row * s.PatchHeightGap,
                                s.PatchWidth,
                                s.PatchHeight,
                                s.PatchWidthGap,
                                s.PatchHeightGap};
        } else {
            a->Areas[i] = {};
            a->Placements[i] = {};
        }
    }
    a->AreaCount = int(rects.size());

    const int sourcePatchCount = c->Patches ? std::max(0, c->PatchCount) : 0;
    const int sourceRecordCount = d->Records ? std::max(0, d->RecordCount) : 0;
    // Copied before the target is written, since the target may share these arrays.
    std::vector<ChartDefinitionData::PatchColor> patches(c->Patches.get(), c->Patches.get() + sourcePatchCount);
    std::vector<MeasurementData::PatchData> records(d->Records.get(), d->Records.get() + sourceRecordCount);
    if (!a->Patches || !b->Records)
        return NoTargetArrays;

    const int n = kept;
    // The target arrays grow only when too short, and their first n entries are then reset to
    // defaults.
    if (a->PatchCount < n)
        a->Patches = NewChartPatches(size_t(n));
    if (b->RecordCount < n)
        b->Records = NewMeasurementRecords(size_t(n));
    std::fill(a->Patches.get(), a->Patches.get() + n, ChartDefinitionData::PatchColor());
    std::fill(b->Records.get(), b->Records.get() + n, MeasurementData::PatchData());

    const QHash<GridKey, int> patchIndex = FirstIndexMap(patches.data(), sourcePatchCount);
    const QHash<GridKey, int> recordIndex = FirstIndexMap(records.data(), sourceRecordCount);
    int o = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
        const Run &rect = rects[i];
        for (int rr = 0; rr < rect.rowCount; ++rr) {
            for (int cc = 0; cc < rect.columnCount && o < n; ++cc) {
                const GridKey source = {rect.area, rect.row + rr, rect.firstColumn + cc};
                // Cells without a source patch are skipped without taking a slot.
                const int pj = patchIndex.value(source, -1);
                if (pj < 0)
                    continue;
                ChartDefinitionData::PatchColor &patch = a->Patches[o];
                patch = patches[size_t(pj)];
                patch.Area = int(i);
                patch.Row = rr;
                patch.Column = cc;
                patch.ID = o + 1;
                MeasurementData::PatchData &record = b->Records[o];
                record.Area = int(i);
                record.Row = rr;
                record.Column = cc;
                // Only position and instrument values come from the old record, so colour results
                // start from defaults.
                const int rj = recordIndex.value(source, -1);
                if (rj >= 0) {
                    const MeasurementData::PatchData &from = records[size_t(rj)];
                    record.X = from.X;
                    record.Y = from.Y;
                    std::copy(from.Values, from.Values + kInstrumentValueCount, record.Values);
                }
                ++o;
            }
        }
    }
    // Both counts equal the kept cells, even when some cells had no source patch.
    a->PatchCount = n;
    b->RecordCount = n;
    return Success;
}

// Makes empty pages, one per chart sheet, then gives the current page one unmeasured record per
// patch of its chart sheet. Returns IndexOutOfRange when there is no page or sheet.
int CDataBuffer::PrepareHandyMeasurement(int modelCode)
{
    ClearMeasurement();
    AllocatePages(m_chart.Sheets ? m_chart.SheetCount : 0);
    // Set before the checks, so the model code is kept even when no records are made.
    m_measurement.Mode = modelCode;
    MeasurementData *page = CurrentPage();
    if (!page || !m_chart.Sheets || m_chartPageIndex >= unsigned(m_chart.SheetCount))
        return IndexOutOfRange;
    const ChartDefinitionData::Sheet &sheet = m_chart.Sheets[m_chartPageIndex];
    const int n = std::max(0, sheet.PatchCount);
    std::unique_ptr<MeasurementData::PatchData[]> records = n > 0 ? NewMeasurementRecords(size_t(n)) : nullptr;
    int o = 0;
    const int areas = ClampCount(sheet.AreaCount, kMaxAreaCount);
    for (int a = 0; a < areas; ++a) {
        const qint64 grid = qint64(std::max(0, sheet.Areas[a].RowCount)) * std::max(0, sheet.Areas[a].ColumnCount);
        const qint64 inArea = std::clamp<qint64>(sheet.Areas[a].PatchCount, 0, grid);
        qint64 visited = 0;
        // Walks each area's first PatchCount cells in row order, the order BuildPageMeasurePoints
        // also uses.
        for (int r = 0; r < sheet.Areas[a].RowCount && visited < inArea; ++r) {
            for (int c = 0; c < sheet.Areas[a].ColumnCount && visited < inArea && o < n; ++c, ++visited) {
                records[o].Area = a;
                records[o].Row = r;
                records[o].Column = c;
                ++o;
            }
        }
    }
    page->Records = std::move(records);
    // The sheet's patch count is used even when the walk reached fewer cells.
    page->RecordCount = n;
    page->MeasuredCount = 0;
    return Success;
}

// Reads a file through the host by kind: 0 a recognition file with chart and measurement, 1 and 3
// a chart, 2 and 4 a measurement for chartId. The measurement is always cleared first.
int CDataBuffer::Load(int kind, int fileId, int chartId)
{
    ClearMeasurement();
    // An unknown kind, negative file id or missing host returns Success with only the measurement
    // cleared.
    if (kind < 0 || kind > 4 || fileId < 0 || !m_host)
        return Success;
    int result = Success;
    switch (kind) {
    case 0:
        ClearChart();
        result = m_host->ReadRecognitionMeasure(fileId, &m_chart, &m_measurement);
        // A failed recognition read leaves both buffers empty rather than half filled.
        if (result != Success) {
            ClearChart();
            ClearMeasurement();
        }
        break;
    case 1:
    case 3:
        ClearChart();
        result = kind == 1 ? m_host->ReadDesignationChart(fileId, &m_chart) : m_host->ReadDensityChart(fileId, &m_chart);
        // A newly loaded chart clears the pending selection, whether or not the read succeeded.
        m_selectionPending = false;
        break;
    // Measurement kinds leave the chart as it is.
    case 2:
        result = m_host->ReadDesignationMeasure(fileId, chartId, &m_measurement);
        break;
    case 4:
        result = m_host->ReadDensityMeasure(fileId, chartId, &m_measurement);
        break;
    }
    return result;
}
