// The chart editor's pages, areas and QR code, and the conversions between its pages and stored charts.
#include "chart/createchartcore.h"

#include "app/constants.h"
#include "app/recordhelpers.h"
#include "app/texthelpers.h"
#include "app/unithelpers.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// SetChartDefinition refuses a chart with more pages than this.
constexpr int kMaxPageCount = 100;
// A new area's patch size and its pitch are the same, so its patches touch with no space between
// them.
constexpr int kNewAreaPatchSize = 600;
constexpr int kMinPatchSize = 600;
constexpr int kMaxPatchSize = 3000;
// The pitch limit is checked last in resizeSide, so it wins over the patch-size limits.
constexpr int kMaxPatchPitch = 3200;
constexpr int kBarcodeDpi = 300;
// Unit index handed to PixelsToUnitFixed when the barcode's pixel side is turned into a page
// length.
constexpr int kMillimetreUnit = 0;
// Well inside what one QByteArray holds; a captured page is a few hundred megabytes at most.
constexpr qint64 kMaxImageBytes = INT_MAX / 2;

// An area slot counts as used only while it holds patches; a default-constructed area marks a free
// slot.
bool isUsed(const CreateChartArea &area)
{
    return area.PatchCount > 0;
}

// Below the minimum gives the minimum, else above the maximum gives the maximum (a damaged table with the two
// crossed ends at the minimum).
int clampMove(int value, int delta, int minimum, int maximum)
{
    // The sum is taken in 64 bits so that a large delta cannot wrap an int; for example value 100,
    // delta -500 and minimum 0 give -400, which becomes 0.
    const qint64 moved = qint64(value) + delta;
    if (moved < minimum)
        return minimum;
    if (moved > maximum)
        return maximum;
    return int(moved);
}

// The table callbacks may be empty; an empty one yields 0 instead of a call.
int callOr(const std::function<int(int)> &function, int argument)
{
    return function ? function(argument) : 0;
}

PageExtent areaExtent(const CreateChartArea &area)
{
    // An unused slot gives a default PageExtent, so its leftover placement fields play no part in
    // overlap checks.
    if (!isUsed(area))
        return PageExtent();
    return GridExtent(area.LeftTopX, area.LeftTopY, area.RowCount, area.ColumnCount, area.PatchWidth,
                      area.PatchHeight, area.PatchWidthGap, area.PatchHeightGap);
}

PageExtent clearZone(const CreateChartPage &page, int inset)
{
    return BarcodeClearZone(page.BarcodeLeftTopX, page.BarcodeLeftTopY, page.BarcodeWidth, page.BarcodeHeight, inset);
}

// One side of a resize: the patch grows by delta and the space to the next patch stays, within the limits.
void resizeSide(qint32 *size, qint32 *pitch, int delta)
{
    // The gap between neighbouring patches is kept. Size 600 on pitch 800 with delta -100 gives
    // size 500, which rises back to 600 with pitch 800. Size 2000 on pitch 3000 with delta +500
    // gives pitch 3500, which becomes 3200 with size 2200.
    const int space = *pitch - *size;
    *size += delta;
    *pitch += delta;
    if (*size < kMinPatchSize) {
        *size = kMinPatchSize;
        *pitch = space + kMinPatchSize;
    } else if (*size > kMaxPatchSize) {
        *size = kMaxPatchSize;
        *pitch = space + kMaxPatchSize;
    }
    if (*pitch > kMaxPatchPitch) {
        *pitch = kMaxPatchPitch;
        *size = kMaxPatchPitch - space;
    }
}

// Only geometry is compared: the paper, the page size and each area's grid and placement. Patches,
// colours and the barcode are not. The slot count is bounded so that a damaged AreaCount cannot
// run past the area array, and only that many leading slots are compared.
bool sameLayout(const CreateChartPage &a, const CreateChartPage &b)
{
    if (a.PaperSize != b.PaperSize || a.Width != b.Width || a.Height != b.Height || a.AreaCount != b.AreaCount)
        return false;
    const int slotCount = qBound(0, a.AreaCount, kMaxAreaCount);
    for (int slot = 0; slot < slotCount; ++slot) {
        const CreateChartArea &x = a.Areas[size_t(slot)];
        const CreateChartArea &y = b.Areas[size_t(slot)];
        if (x.LeftTopX != y.LeftTopX || x.LeftTopY != y.LeftTopY || x.RowCount != y.RowCount ||
            x.ColumnCount != y.ColumnCount || x.PatchWidth != y.PatchWidth || x.PatchHeight != y.PatchHeight ||
            x.PatchWidthGap != y.PatchWidthGap || x.PatchHeightGap != y.PatchHeightGap)
            return false;
    }
    return true;
}

} // namespace

void CreateChartCore::AddPage()
{
    CreateChartPageList &list = CurrentList();
    CreateChartPage page;
    // The first page takes paper row 0 and that row's size from the tables; every later page
    // copies the first page's paper.
    if (list.isEmpty()) {
        page.PaperSize = 0;
        page.Width = callOr(Tables.PageSizeWidth, 0);
        page.Height = callOr(Tables.PageSizeHeight, 0);
    } else {
        page.PaperSize = list.first().PaperSize;
        page.Width = list.first().Width;
        page.Height = list.first().Height;
    }
    list.append(page);
    const int index = list.size() - 1;
    // The new page becomes the shown page of the current tab.
    CurrentPages[CurrentTab] = index;
    // A barcode is placed here only on pages after the first.
    if (index > 0 && Header.Barcode == 1)
        PlaceBarcode(index);
}

void CreateChartCore::DeletePage()
{
    CreateChartPageList &list = CurrentList();
    int &shown = CurrentPages[CurrentTab];
    // An out-of-range shown index, which an empty list can leave, makes this a no-op.
    if (shown < 0 || shown >= list.size())
        return;
    list.remove(shown);
    // The shown index steps back to the previous page. When page 0 is deleted it stays 0 and so
    // shows the next page, or nothing when the list is now empty.
    if (shown > 0)
        --shown;
}

bool CreateChartCore::AddArea()
{
    CreateChartPage *page = CurrentPagePointer();
    if (!page)
        return false;
    int slot = 0;
    // The first free slot is reused, so slots freed by DeleteSelectedArea are filled before higher
    // ones.
    while (slot < kMaxAreaCount && isUsed(page->Areas[size_t(slot)]))
        ++slot;
    if (slot == kMaxAreaCount)
        return false;
    CreateChartArea area;
    area.LeftTopX = Tables.AreaLeftMin;
    area.LeftTopY = Tables.AreaTopMin;
    area.RowCount = 1;
    area.ColumnCount = 1;
    area.PatchCount = 1;
    area.PatchWidth = kNewAreaPatchSize;
    area.PatchHeight = kNewAreaPatchSize;
    area.PatchWidthGap = kNewAreaPatchSize;
    area.PatchHeightGap = kNewAreaPatchSize;
    area.Patches.append(NewPatch());
    page->Areas[size_t(slot)] = area;
    // AreaCount is incremented rather than recounted, so it stays right only while each add and
    // delete goes through these methods.
    ++page->AreaCount;
    SelectedArea = slot;
    if (Header.Barcode == 1) {
        // The barcode is placed again first, so the overlap test below sees its current rectangle.
        PlaceBarcode(CurrentPages[CurrentTab]);
        // Only the first patch is checked: the new area is a single patch at the top-left limit.
        CreateChartArea &added = page->Areas[size_t(slot)];
        const PageExtent zone = clearZone(*page, Tables.BarcodeInset);
        const PageExtent firstPatch{added.LeftTopX, added.LeftTopY, qint64(added.LeftTopX) + added.PatchWidth - 1,
                                    qint64(added.LeftTopY) + added.PatchHeight - 1};
        if (zone.Intersects(firstPatch))
            added.LeftTopY = int(qBound<qint64>(INT_MIN, zone.bottom + 10, INT_MAX));
    }
    return true;
}

void CreateChartCore::DeleteSelectedArea()
{
    CreateChartPage *page = CurrentPagePointer();
    if (!page || SelectedArea < 0 || SelectedArea >= kMaxAreaCount || !isUsed(page->Areas[size_t(SelectedArea)]))
        return;
    const int deleted = SelectedArea;
    // Resetting the slot to a default area frees it. The slots are not compacted, so other areas
    // keep their indices.
    page->Areas[size_t(deleted)] = CreateChartArea();
    --page->AreaCount;
    SelectedArea = -1;
    // The selection moves to the nearest used slot below the deleted one, otherwise to the nearest
    // above, otherwise it stays -1.
    for (int slot = deleted - 1; slot >= 0 && SelectedArea < 0; --slot)
        if (isUsed(page->Areas[size_t(slot)]))
            SelectedArea = slot;
    for (int slot = deleted + 1; slot < kMaxAreaCount && SelectedArea < 0; ++slot)
        if (isUsed(page->Areas[size_t(slot)]))
            SelectedArea = slot;
    if (Header.Barcode == 1)
        PlaceBarcode(CurrentPages[CurrentTab]);
}

void CreateChartCore::MoveArea(int slot, int dx, int dy)
{
    CreateChartPage *page = CurrentPagePointer();
    if (!page || slot < 0 || slot >= kMaxAreaCount)
        return;
    CreateChartArea &area = page->Areas[size_t(slot)];
    // Each corner coordinate is clamped to the table's area limits. The slot is not required to be
    // in use.
    area.LeftTopX = clampMove(area.LeftTopX, dx, Tables.AreaLeftMin, Tables.AreaLeftMax);
    area.LeftTopY = clampMove(area.LeftTopY, dy, Tables.AreaTopMin, Tables.AreaTopMax);
}

void CreateChartCore::ResizeArea(int slot, int dx, int dy)
{
    CreateChartPage *page = CurrentPagePointer();
    if (!page || slot < 0 || slot >= kMaxAreaCount)
        return;
    CreateChartArea &area = page->Areas[size_t(slot)];
    if (!isUsed(area) || area.RowCount < 1 || area.ColumnCount < 1)
        return;
    // The drag is shared among the patches by integer division, truncated toward zero. A dx of 250
    // over 3 columns grows each patch by 83, and -5 over 10 columns changes nothing.
    resizeSide(&area.PatchWidth, &area.PatchWidthGap, dx / area.ColumnCount);
    resizeSide(&area.PatchHeight, &area.PatchHeightGap, dy / area.RowCount);
}

void CreateChartCore::MoveBarcode(int dx, int dy)
{
    CreateChartPage *page = CurrentPagePointer();
    if (!page)
        return;
    // The barcode uses the same movement limits as the areas.
    page->BarcodeLeftTopX = clampMove(page->BarcodeLeftTopX, dx, Tables.AreaLeftMin, Tables.AreaLeftMax);
    page->BarcodeLeftTopY = clampMove(page->BarcodeLeftTopY, dy, Tables.AreaTopMin, Tables.AreaTopMax);
}

void CreateChartCore::PlaceBarcode(int pageIndex)
{
    CreateChartPageList &list = CurrentList();
    if (pageIndex < 0 || pageIndex >= list.size())
        return;
    // The side is the QR code's pixel size for this page's record, turned into a length at 300
    // dpi. With no size callback the side is 0. The position always resets to the top-left area
    // limit.
    const SheetInfoRecord record = BarcodeRecord(pageIndex);
    const int pixels = Tables.BarcodeSizePixels ? Tables.BarcodeSizePixels(record) : 0;
    const int side = PixelsToUnitFixed(kMillimetreUnit, pixels, kBarcodeDpi);
    CreateChartPage &page = list[pageIndex];
    page.BarcodeLeftTopX = Tables.AreaLeftMin;
    page.BarcodeLeftTopY = Tables.AreaTopMin;
    page.BarcodeWidth = side;
    page.BarcodeHeight = side;
}

void CreateChartCore::ApplyBarcodeToAllPages()
{
    CreateChartPageList &list = CurrentList();
    for (int i = 0; i < list.size(); ++i) {
        // With the barcode switched off, every page's barcode rectangle is zeroed.
        if (Header.Barcode == 1) {
            PlaceBarcode(i);
        } else {
            CreateChartPage &page = list[i];
            page.BarcodeLeftTopX = 0;
            page.BarcodeLeftTopY = 0;
            page.BarcodeWidth = 0;
            page.BarcodeHeight = 0;
        }
    }
}

SheetInfoRecord CreateChartCore::BarcodeRecord(int pageIndex) const
{
    SheetInfoRecord record;
    // Zeroing first leaves every unfilled field at 0, including the end of ChartCode when the name
    // is shorter. A name as long as ChartCode or longer is cut to fit and leaves no terminating
    // zero.
    std::memset(&record, 0, sizeof record);
    const CreateChartPageList &list = PageLists[CurrentTab];
    if (pageIndex < 0 || pageIndex >= list.size())
        return record;
    const CreateChartPage &page = list.at(pageIndex);
    // An unnamed chart is encoded under the table's new-chart name.
    const QByteArray name = (Header.ChartName.isEmpty() ? Tables.NewChartName : Header.ChartName).toLocal8Bit();
    std::memcpy(record.ChartCode, name.constData(), size_t(qMin(name.size(), int(sizeof record.ChartCode))));
    record.SheetCount = list.size();
    record.SheetNumber = pageIndex + 1;
    // AreaCount is copied from the page, while Areas is filled in slot order from used slots only,
    // leaving no gaps.
    record.AreaCount = page.AreaCount;
    int used = 0;
    for (const CreateChartArea &area : page.Areas) {
        if (!isUsed(area))
            continue;
        record.PatchCount += area.PatchCount;
        record.Areas[used].RowCount = area.RowCount;
        record.Areas[used].ColumnCount = area.ColumnCount;
        record.Areas[used].PatchCount = area.PatchCount;
        ++used;
    }
    return record;
}

bool CreateChartCore::BarcodeInPrintRange() const
{
    // The check fails on the first page whose barcode leaves the print range; an empty page list
    // passes.
    for (const CreateChartPage &page : PageLists[CurrentTab])
        if (!BarcodeWithinPrintRange(page.BarcodeLeftTopX, page.BarcodeLeftTopY, page.BarcodeWidth,
                                     page.BarcodeHeight, page.Width, page.Height))
            return false;
    return true;
}

bool CreateChartCore::BarcodeOverlapsArea() const
{
    for (const CreateChartPage &page : PageLists[CurrentTab]) {
        // It returns true as soon as any page's clear zone meets any used area on that page.
        const PageExtent zone = clearZone(page, Tables.BarcodeInset);
        for (const CreateChartArea &area : page.Areas)
            if (zone.Intersects(areaExtent(area)))
                return true;
    }
    return false;
}

void CreateChartCore::ResizePatchList(CreateChartArea *area)
{
    if (!area)
        return;
    // A negative PatchCount counts as 0. Surplus patches are dropped from the end, and missing
    // ones are appended with fresh IDs.
    const int count = qMax(area->PatchCount, 0);
    if (area->Patches.size() > count)
        area->Patches.resize(count);
    area->Patches.reserve(count);
    while (area->Patches.size() < count)
        area->Patches.append(NewPatch());
}

CreateChartPatch CreateChartCore::NewPatch()
{
    CreateChartPatch patch;
    // Each new patch takes the next ID from IdCounter, and each of its values is set to the
    // table's default for the current ColorFormat, or 0 without that callback.
    patch.ID = NextId(&IdCounter, kMaxId);
    const float paper = Tables.ColorDefaultValue ? Tables.ColorDefaultValue(ColorFormat) : 0.0f;
    std::fill_n(patch.ColorValue, ValueCount(), paper);
    return patch;
}

void CreateChartCore::PageToSheet(const CreateChartPage &page, ChartDefinitionData::Sheet *sheet,
                                  bool rebuildDrawnAreas)
{
    // The sheet is cleared before it is filled, so calling this on a sheet that already holds data
    // replaces that data.
    ClearSheetData(sheet);
    sheet->Width = page.Width;
    sheet->Height = page.Height;
    sheet->AreaCount = page.AreaCount;
    sheet->BarcodeLeftTopX = page.BarcodeLeftTopX;
    sheet->BarcodeLeftTopY = page.BarcodeLeftTopY;
    sheet->BarcodeWidth = page.BarcodeWidth;
    sheet->BarcodeHeight = page.BarcodeHeight;
    if (rebuildDrawnAreas)
        DrawnAreas.clear();
    qint64 patchCount = 0;
    for (const CreateChartArea &area : page.Areas)
        if (isUsed(area))
            patchCount += area.PatchCount;
    // The patch total is summed in 64 bits and capped at INT_MAX before the record array is
    // allocated.
    sheet->PatchCount = int(qMin<qint64>(patchCount, INT_MAX));
    sheet->Patches = NewChartPatches(size_t(sheet->PatchCount));
    const int valueCount = ValueCount();
    int written = 0;
    int number = 0;
    for (int slot = 0; slot < kMaxAreaCount; ++slot) {
        const CreateChartArea &area = page.Areas[size_t(slot)];
        if (!isUsed(area))
            continue;
        if (rebuildDrawnAreas)
            DrawnAreas.append(slot);
        // Used slots are packed into sheet areas in slot order. A page whose only area sits in
        // slot 2 yields sheet area 0, and DrawnAreas records slot 2 for it.
        sheet->Areas[number] = {area.RowCount, area.ColumnCount, area.PatchCount};
        sheet->Placements[number] = {area.LeftTopX,   area.LeftTopY,      area.PatchWidth,
                                     area.PatchHeight, area.PatchWidthGap, area.PatchHeightGap};
        int index = 0;
        // Records are written row by row. A cell past the end of the area's patch list gets a
        // default patch. The written guard stops at the allocated count.
        for (int r = 0; r < area.RowCount; ++r)
            for (int c = 0; c < area.ColumnCount && written < sheet->PatchCount; ++c, ++index) {
                ChartDefinitionData::PatchColor &record = sheet->Patches[size_t(written++)];
                const CreateChartPatch patch =
                    index < area.Patches.size() ? area.Patches.at(index) : CreateChartPatch();
                record.ID = patch.ID;
                record.Area = number;
                record.Row = r;
                record.Column = c;
                record.ColorFormat = ColorFormat;
                std::copy_n(patch.ColorValue, valueCount, record.ColorValue);
            }
        ++number;
    }
}

void CreateChartCore::PagesToDefinition(bool keepLoadedHeader, ChartDefinitionDataSheets *definition)
{
    // Whichever header is used, Diameter, Barcode and Recog are then taken from the editor's
    // header, and UNIT is forced to 0.
    if (keepLoadedHeader)
        CopyChartHeader(definition, Header);
    else
        InitChartDefinitionData(definition);
    definition->Diameter = Header.Diameter;
    definition->Barcode = Header.Barcode;
    definition->Recog = Header.Recog;
    definition->UNIT = 0;
    const CreateChartPageList &list = CurrentList();
    definition->SheetCount = list.size();
    definition->Sheets = NewChartSheets(size_t(list.size()));
    qint64 total = 0;
    for (int i = 0; i < list.size(); ++i) {
        // DrawnAreas is left alone here, since the last argument is false.
        PageToSheet(list.at(i), &definition->Sheets[size_t(i)], false);
        total += definition->Sheets[size_t(i)].PatchCount;
    }
    definition->ChartPatchCount = int(qMin<qint64>(total, INT_MAX));
}

bool CreateChartCore::SetChartDefinition(const ChartDefinitionDataSheets &definition)
{
    // Every sheet and area count is checked before any state changes, so a rejected definition
    // leaves the editor as it was.
    if (definition.SheetCount < 1 || definition.SheetCount > kMaxPageCount || !definition.Sheets)
        return false;
    for (int i = 0; i < definition.SheetCount; ++i) {
        const ChartDefinitionData::Sheet &sheet = definition.Sheets[size_t(i)];
        if (sheet.AreaCount < 0 || sheet.AreaCount > kMaxAreaCount)
            return false;
        for (int k = 0; k < sheet.AreaCount; ++k) {
            const ChartDefinitionData::AreaCounts &counts = sheet.Areas[k];
            if (counts.RowCount < 1 || counts.RowCount > Tables.MaxRowCount || counts.ColumnCount < 1 ||
                counts.ColumnCount > Tables.MaxColumnCount)
                return false;
        }
    }

    CopyChartHeader(&Header, definition);
    Header.SheetCount = definition.SheetCount;
    Header.ChartPatchCount = definition.ChartPatchCount;
    CreateChartPageList &pages = PageLists[OriginalList];
    pages.clear();
    PageLists[LoadedList].clear();
    CurrentPages[OriginalList] = 0;

    // Cells without a record are remembered and filled only once every loaded ID has moved the counter.
    struct Hole {
        int page;
        int slot;
        int index;
    };
    QVector<Hole> holes;
    for (int i = 0; i < definition.SheetCount; ++i) {
        const ChartDefinitionData::Sheet &sheet = definition.Sheets[size_t(i)];
        CreateChartPage page;
        page.Width = sheet.Width;
        page.Height = sheet.Height;
        // The paper row is looked up from the sheet size; with no lookup it is the custom-size
        // row.
        page.PaperSize = m_paperSizeIndex ? m_paperSizeIndex(sheet.Width, sheet.Height) : kCustomPaperSizeRow;
        page.AreaCount = sheet.AreaCount;
        page.BarcodeLeftTopX = sheet.BarcodeLeftTopX;
        page.BarcodeLeftTopY = sheet.BarcodeLeftTopY;
        page.BarcodeWidth = sheet.BarcodeWidth;
        page.BarcodeHeight = sheet.BarcodeHeight;
        const int recordCount = sheet.Patches ? qMax(sheet.PatchCount, 0) : 0;
        for (int k = 0; k < sheet.AreaCount; ++k) {
            const ChartDefinitionData::AreaCounts &counts = sheet.Areas[k];
            const ChartDefinitionData::AreaPlacement &place = sheet.Placements[k];
            CreateChartArea &area = page.Areas[size_t(k)];
            area.RowCount = counts.RowCount;
            area.ColumnCount = counts.ColumnCount;
            // The cell count comes from rows times columns, not from the stored patch count, so
            // extra or missing records cannot change the grid.
            area.PatchCount = counts.RowCount * counts.ColumnCount;
            area.LeftTopX = place.LeftTopX;
            area.LeftTopY = place.LeftTopY;
            area.PatchWidth = place.PatchWidth;
            area.PatchHeight = place.PatchHeight;
            area.PatchWidthGap = place.PatchWidthGap;
            area.PatchHeightGap = place.PatchHeightGap;

            // First record of each cell, found in one pass over the page's records.
            QVector<int> first(area.PatchCount, -1);
            for (int n = 0; n < recordCount; ++n) {
                const ChartDefinitionData::PatchColor &record = sheet.Patches[size_t(n)];
                // Records of another area or outside the grid are skipped. For a duplicate cell
                // only its earliest record counts.
                if (record.Area != k || record.Row < 0 || record.Row >= area.RowCount || record.Column < 0 ||
                    record.Column >= area.ColumnCount)
                    continue;
                int &cell = first[record.Row * area.ColumnCount + record.Column];
                if (cell < 0)
                    cell = n;
            }
            area.Patches.resize(area.PatchCount);
            for (int index = 0; index < area.PatchCount; ++index) {
                if (first.at(index) < 0) {
                    holes.append({i, k, index});
                    continue;
                }
                const ChartDefinitionData::PatchColor &record = sheet.Patches[size_t(first.at(index))];
                // The editor's ColorFormat ends up as the format of the last record copied, and
                // NewPatch uses it when the cells without a record are filled later.
                ColorFormat = record.ColorFormat;
                CreateChartPatch &patch = area.Patches[index];
                patch.ID = record.ID;
                std::copy_n(record.ColorValue, ValueCount(), patch.ColorValue);
                BumpIdCounter(&IdCounter, record.ID, kMaxId);
            }
        }
        pages.append(page);
    }
    for (const Hole &hole : std::as_const(holes))
        pages[hole.page].Areas[size_t(hole.slot)].Patches[hole.index] = NewPatch();
    // The loaded list keeps a copy of the pages as they were read; MayOverwrite compares the
    // edited pages against it.
    PageLists[LoadedList] = pages;
    return true;
}

void CreateChartCore::SetPageImages(const MeasurementDataSheets &measurement)
{
    if (!measurement.Sheets)
        return;
    CreateChartPageList &pages = PageLists[OriginalList];
    for (int i = 0; i < measurement.SheetCount; ++i) {
        const MeasurementData &entry = measurement.Sheets[size_t(i)];
        const qint64 byteCount = ImageByteCount(entry.Width, entry.Height, entry.BitPerPixel);
        // The image transforms treat every byte as one grey pixel.
        if (entry.PageNumber < 1 || entry.PageNumber > pages.size() || entry.BitPerPixel != 8 || entry.Width < 1 ||
            entry.Height < 1 || !entry.ImageBytes || byteCount <= 0 || byteCount > kMaxImageBytes)
            continue;
        CreateChartPage &page = pages[entry.PageNumber - 1];
        page.ImageWidth = entry.Width;
        page.ImageHeight = entry.Height;
        page.BitPerPixel = entry.BitPerPixel;
        // The bytes are copied, so the page does not hold on to the measurement's buffer.
        page.ImageBytes = QByteArray(reinterpret_cast<const char *>(entry.ImageBytes.get()), int(byteCount));
    }
}

bool CreateChartCore::MayOverwrite(bool uniformLayout) const
{
    // Without areas on every page nothing may be written. Without the uniform-layout requirement
    // anything with areas may be. With it, the page count and every page's geometry must match the
    // loaded chart.
    if (!HasAreas())
        return false;
    if (!uniformLayout)
        return true;
    const CreateChartPageList &pages = PageLists[CurrentTab];
    const CreateChartPageList &loaded = PageLists[LoadedList];
    if (pages.size() != loaded.size())
        return false;
    for (int i = 0; i < pages.size(); ++i)
        if (!sameLayout(pages.at(i), loaded.at(i)))
            return false;
    return true;
}

bool CreateChartCore::HasAreas() const
{
    const CreateChartPageList &pages = PageLists[CurrentTab];
    // True only for a non-empty page list in which every page counts at least one area.
    return !pages.isEmpty() &&
           std::all_of(pages.begin(), pages.end(), [](const CreateChartPage &page) { return page.AreaCount > 0; });
}
