/*
 * Turns a chart sheet definition into the flat records the scanner library reads.
 * BuildLayoutRecord fills a caller-owned layout record with area geometry, clip corners, the
 * barcode position and the sheet image. For 150 dpi images it also doubles the pixels into the
 * caller's vector, which the record then points into. BuildColorCheckList picks one patch per grid
 * cell and resets an OrloColorCheckBuffer to exactly that many entries.
 */
#include "app/orlobuilders.h"

#include "app/colourhelpers.h"
#include "app/recordhelpers.h"

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

namespace {

constexpr int kMaxImageSide = 20000;

struct GridKey {
    int area, row, column;
    bool operator==(const GridKey &o) const { return area == o.area && row == o.row && column == o.column; }
};

inline uint qHash(const GridKey &k, uint seed = 0)
{
    // Packs area from bit 40, row from bit 20 and column into the low bits. Equality still
    // compares all three fields, so any overlap for large values only changes bucket spread.
    return ::qHash((quint64(quint32(k.area)) << 40) ^ (quint64(quint32(k.row)) << 20) ^ quint32(k.column), seed);
}

} // namespace

void OrloColorCheckBuffer::Reset(int flag, int count)
{
    // Negative counts give an empty list. The header and its entries share one zeroed block sized
    // for the header plus count entries, each constructed in place.
    count = std::max(0, count);
    const size_t bytes = sizeof(OrloColorCheckList) + size_t(count) * sizeof(OrloColorCheckEntry);
    m_bytes.reset(new unsigned char[bytes]);
    std::memset(m_bytes.get(), 0, bytes);
    new (m_bytes.get()) OrloColorCheckList{flag, count};
    for (int i = 0; i < count; ++i)
        new (OrloColorCheckEntries(List()) + i) OrloColorCheckEntry{};
}

void BuildLayoutRecord(const ChartDefinitionData::Sheet &sheet, OrloLayoutRecord *layout,
                       std::vector<unsigned char> *enlarged)
{
    // Zeroing first leaves every area, clip and image field not set below at zero, and flag at 0
    // when the sheet has no usable image.
    std::memset(layout, 0, sizeof *layout);
    layout->width = sheet.Width;
    layout->height = sheet.Height;
    const int areas = std::clamp(sheet.AreaCount, 0, ORLO_MAX_AREAS);
    layout->areaCount = areas;
    layout->patchCount = sheet.PatchCount;
    for (int a = 0; a < areas; ++a) {
        layout->areaCounts[a][0] = sheet.Areas[a].RowCount;
        layout->areaCounts[a][1] = sheet.Areas[a].ColumnCount;
        layout->areaCounts[a][2] = sheet.Areas[a].PatchCount;
        const ChartDefinitionData::AreaPlacement &p = sheet.Placements[a];
        const int32_t g[6] = {p.LeftTopX, p.LeftTopY, p.PatchWidth, p.PatchHeight, p.PatchWidthGap, p.PatchHeightGap};
        std::copy(g, g + 6, layout->areaGeometry[a]);
    }
    // Where the page's code is printed, for a scanner that places a moved sheet by it. A page with all its clip
    // slots taken tells nothing: its last clip overwrites this slot.
    int32_t *code = layout->clips[ORLO_BARCODE_SLOT];
    // Added in 64 bits and clamped, so a position near INT32_MAX cannot overflow when the clear
    // zone is added.
    code[0] = int32_t(std::clamp<qint64>(qint64(sheet.BarcodeLeftTopX) + kBarcodeClearZone, INT32_MIN, INT32_MAX));
    code[1] = int32_t(std::clamp<qint64>(qint64(sheet.BarcodeLeftTopY) + kBarcodeClearZone, INT32_MIN, INT32_MAX));
    code[2] = ORLO_BARCODE_MARK;
    const qint64 bytes = ImageByteCount(sheet.ImageWidth, sheet.ImageHeight, sheet.BitPerPixel);
    // A sheet without a flagged image, pixel data or a positive byte count keeps only its geometry
    // and barcode position.
    if (sheet.HasImage != 1 || !sheet.ImageBytes || bytes <= 0)
        return;
    layout->flag = 1;
    layout->clipCount = std::clamp(sheet.ClipAreaCount, 0, ORLO_MAX_AREAS);
    for (int i = 0; i < layout->clipCount; ++i) {
        const ChartDefinitionData::ClipArea &c = sheet.ClipAreas[i];
        const int32_t corners[8] = {c.LeftTopX,    c.LeftTopY,    c.RightTopX,    c.RightTopY,
                                    c.LeftBottomX, c.LeftBottomY, c.RightBottomX, c.RightBottomY};
        std::copy(corners, corners + 8, layout->clips[i]);
    }
    layout->image = {sheet.ImageWidth, sheet.ImageHeight, sheet.BitPerPixel, sheet.ImageBytes.get()};
    const int pixelBytes = sheet.BitPerPixel / 8;
    // Only 150 dpi images are enlarged, and only when a vector was passed and pixels are whole
    // bytes. Otherwise the record keeps pointing at the sheet's own pixels.
    if (ImageDpiOrDefault(sheet.ImageDPI) != 150 || !enlarged || sheet.BitPerPixel % 8 != 0 || pixelBytes < 1)
        return;
    // The instrument expects the barcode picture at 300 dpi: every pixel becomes a 2 x 2 block.
    const qint64 enlargedBytes = ImageByteCount(qint64(sheet.ImageWidth) * 2, qint64(sheet.ImageHeight) * 2,
                                                sheet.BitPerPixel);
    if (enlargedBytes <= 0 || sheet.ImageWidth * 2 > kMaxImageSide * 2)
        return;
    enlarged->assign(size_t(enlargedBytes), 0);
    // Rows are addressed as tightly packed: a 100-pixel, 24-bit row is 300 bytes and its enlarged
    // row is 600.
    const size_t sourceRow = size_t(sheet.ImageWidth) * size_t(pixelBytes);
    const size_t targetRow = sourceRow * 2;
    for (int y = 0; y < sheet.ImageHeight; ++y) {
        const unsigned char *from = sheet.ImageBytes.get() + size_t(y) * sourceRow;
        // Source row y fills target rows 2y and 2y + 1; the second is copied from the first once
        // it is done.
        unsigned char *to = enlarged->data() + size_t(y) * 2 * targetRow;
        for (int x = 0; x < sheet.ImageWidth; ++x) {
            for (int k = 0; k < 2; ++k)
                std::memcpy(to + (size_t(x) * 2 + size_t(k)) * size_t(pixelBytes), from + size_t(x) * pixelBytes,
                            size_t(pixelBytes));
        }
        std::memcpy(to + targetRow, to, targetRow);
    }
    // The record now points into the caller's vector, which must stay alive and unchanged while
    // the record is used.
    layout->image = {sheet.ImageWidth * 2, sheet.ImageHeight * 2, sheet.BitPerPixel, enlarged->data()};
}

void BuildColorCheckList(const ChartDefinitionData::Sheet &sheet, const InkChannelList &inks,
                         OrloColorCheckBuffer *list)
{
    *list = OrloColorCheckBuffer();
    // With no patches, or a first patch with no colour format, the list stays a freshly
    // constructed buffer.
    if (!sheet.Patches || sheet.PatchCount <= 0 || sheet.Patches[0].ColorFormat == ChartDefinitionData::FormatNone)
        return;
    QHash<GridKey, int> first;
    // Walking backwards makes the lowest index win for a repeated cell. Patches 2 and 7 both at
    // area 0, row 1, column 3 leave 2 in the map.
    for (int i = sheet.PatchCount - 1; i >= 0; --i)
        first.insert({sheet.Patches[i].Area, sheet.Patches[i].Row, sheet.Patches[i].Column}, i);
    std::vector<std::pair<GridKey, int>> entries;
    const int areas = std::clamp(sheet.AreaCount, 0, ORLO_MAX_AREAS);
    // Entries come out ordered by area, row and column of each area's grid, not by patch order.
    // Empty cells are skipped, and patches outside every grid are dropped.
    for (int a = 0; a < areas; ++a)
        for (int r = 0; r < sheet.Areas[a].RowCount; ++r)
            for (int c = 0; c < sheet.Areas[a].ColumnCount; ++c) {
                const int i = first.value({a, r, c}, -1);
                if (i >= 0)
                    entries.push_back({{a, r, c}, i});
            }
    // The list's flag follows the first patch: 0 for CMYK, 1 for any other format.
    const int flag = sheet.Patches[0].ColorFormat == ChartDefinitionData::FormatCMYK ? 0 : 1;
    list->Reset(flag, int(entries.size()));
    OrloColorCheckEntry *out = list->Entries();
    for (size_t k = 0; k < entries.size(); ++k) {
        const ChartDefinitionData::PatchColor &patch = sheet.Patches[entries[k].second];
        OrloColorCheckEntry &e = out[k];
        e.area = entries[k].first.area;
        e.row = entries[k].first.row;
        e.column = entries[k].first.column;
        // RGB and CMYK values are taken as given; other formats are mixed from the ink channels
        // onto a white start.
        if (patch.ColorFormat == ChartDefinitionData::FormatRGB || patch.ColorFormat == ChartDefinitionData::FormatCMYK) {
            std::copy(patch.ColorValue, patch.ColorValue + 3, e.value);
        } else {
            float rgb[3] = {255.0f, 255.0f, 255.0f};
            MixInkColorsToRgb(rgb, patch.ColorFormat, patch.ColorValue, inks);
            std::copy(rgb, rgb + 3, e.value);
        }
    }
}
