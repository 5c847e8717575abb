/*
 * Reads, writes and lists the store's chart, density chart, measurement, density measurement and
 * recognition files, each a versioned binary record written through QDataStream under its record
 * name. The writers first run the checks the readers apply, optionally with one page replaced or
 * appended, and adjust the record's total before the body is serialized. The full readers check
 * every count against the bytes the file still holds before sizing anything by it. They grow
 * arrays chunk by chunk into an Owned holder that clears itself on any early return and hands the
 * result to the caller only on success. The list functions step through the same layout with
 * ListWalk, reading only count fields and the header texts, and fill a list entry plus a
 * ListedFile note. A failed file save leaves its reason in one static text that
 * LastDocumentWriteFailure returns.
 */
#include "app/documentfiles.h"

#include "app/datafolder.h"
#include "app/recordhelpers.h"
#include "app/storablechart.h"
#include "app/storeconventions.h"
#include "app/storeio.h"
#include "app/texthelpers.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace {

// The bytes one item takes on the stream as the writers store it (at the least: no areas, no image, the
// smallest colour format), so that a count is checked against what the rest of the file must hold before
// anything is sized by it.
constexpr qint64 kIntBytes = 4;
// Stored values go out as 8-byte doubles: WalkFloatList skips count * kDoubleBytes for a float
// list.
constexpr qint64 kDoubleBytes = 8;
// A float list is an int count followed by its values, and format 0 keeps ColorValueCount(0) = 2
// values, so the least list is 4 + 16 = 20 bytes.
constexpr qint64 kLeastColourListBytes = kIntBytes + 2 * kDoubleBytes; // format 0 stores two values
// Nine ints: width, height, patch count, area count, has-image flag, clip count and the three-int
// image header, with no areas, clips, image bytes or patches.
constexpr qint64 kStoredPageBytes = 9 * kIntBytes;                     // sizes, counts and image header
// Per area: row, column and patch counts, then the six placement values, in WritePage's order.
constexpr qint64 kStoredAreaBytes = 9 * kIntBytes;
// Per clip area: x and y of its four corners.
constexpr qint64 kStoredClipAreaBytes = 8 * kIntBytes;
// Per patch: ID, area, row, column and colour format, then the shortest colour list, 20 + 20 = 40
// bytes.
constexpr qint64 kStoredPatchBytes = 5 * kIntBytes + kLeastColourListBytes;
constexpr qint64 kStoredBarcodeBytes = 4 * kIntBytes;      // per page of a designation chart from version 2
constexpr qint64 kStoredResolutionBytes = kIntBytes;       // per page of a designation chart from version 4
// A version 2 or later page adds one int for its DPI, which the readers and the walk add to this
// least size.
constexpr qint64 kStoredMeasuredPageBytes = 6 * kIntBytes; // image header, page number, the two counts
// Per record: six position ints, the value list's count and kInstrumentValueCount doubles, the
// colour format, and the shortest colour list.
constexpr qint64 kStoredRecordBytes =
    6 * kIntBytes + kIntBytes + kInstrumentValueCount * kDoubleBytes + kIntBytes + kLeastColourListBytes;
// Arrays read from a file start this small and double while their items are read.
constexpr int kFirstChunk = 16;

// Each record name is handed to Store::SaveFile or Store::WriteStream when writing and to
// Store::FindVersionRow when a listed file is noted.
const char kChartRecord[] = "Chart";
const char kDensityChartRecord[] = "DensityChart";
const char kMeasRecord[] = "Meas";
const char kDensityMeasRecord[] = "DensityMeas";
const char kRecogRecord[] = "Recog";

// Measured pages stored before version 2 carry no DPI; ReadMeasuredPage gives them this one.
constexpr int kDefaultMeasuredDpi = 150;
// The measurement's serial number is kept to this many characters when read.
constexpr int kMeasurementTextLength = 8;

// A failed read leaves 0, so callers read a run of fields and test stream.status() once
// afterwards.
qint32 ReadInt(QDataStream &stream)
{
    qint32 value = 0;
    stream >> value;
    return value;
}

// Makes room for item index of an owned array that grows while its items are read: a small first chunk,
// doubling up to total, so memory follows what the file really holds, not the count it claims. *allocated is
// the record's count field, so that clearing a half-read record frees every slot made.
template <typename T>
void MakeRoom(std::unique_ptr<T[]> *items, int *allocated, int index, int total,
              std::unique_ptr<T[]> (*newArray)(size_t))
{
    // Slots up to *allocated already exist; only the first index past them grows the array.
    if (index < *allocated)
        return;
    // The new size doubles the current one, starts at kFirstChunk and never passes total: for
    // total 100 the sizes are 16, 32, 64, then 100; for total 10 the first and only size is 10.
    const int size = int(std::min<qint64>(total, std::max<qint64>(kFirstChunk, 2 * qint64(*allocated))));
    // Slots past the moved items keep whatever newArray gives them, which is what a clear of the
    // half-read record sees.
    std::unique_ptr<T[]> grown = newArray(size_t(size));
    // Items already read are moved into the grown array; on the first call there is nothing to
    // move.
    if (*items)
        std::move(items->get(), items->get() + *allocated, grown.get());
    *items = std::move(grown);
    *allocated = size;
}

bool SkipBytes(QDataStream &stream, qint64 count)
{
    while (count > 0) {
        // skipRawData takes an int, so a 64-bit count is passed over in steps of at most 2^30
        // bytes; a short step means the stream ended first and the skip fails.
        const int chunk = int(std::min<qint64>(count, 1 << 30));
        if (stream.skipRawData(chunk) != chunk)
            return false;
        count -= chunk;
    }
    return true;
}

// Reads a text only when the rest of the file holds the length it claims, and keeps at most maxCharacters of it
// (a name's length unless the field's own dialog takes more): a file written before names were bounded lists and
// opens with its names cut, the rest passed over unread.
bool ReadText(QDataStream &stream, QString *text, int maxCharacters = kMaxNameLength)
{
    // The length field is peeked, not consumed, so the ordinary QString read below still finds it
    // when the short path is not taken.
    QIODevice *device = stream.device();
    char head[4];
    // Each character may take a surrogate pair; one unit more shows whether the last is cut.
    const int keptUnits = 2 * maxCharacters + 1;
    // Peeking needs a healthy stream with a device and four bytes left; otherwise the plain read
    // decides.
    if (stream.status() == QDataStream::Ok && device && device->peek(head, 4) == 4) {
        // The peeked length is decoded in the stream's own byte order, as the QString operator
        // would decode it.
        const bool bigEndian = stream.byteOrder() == QDataStream::BigEndian;
        const quint32 bytes = bigEndian ? qFromBigEndian<quint32>(head) : qFromLittleEndian<quint32>(head);
        // All ones is the stream's mark for a null text and claims no bytes; any other length past
        // what remains is refused as corrupt before a buffer is made for it.
        if (bytes != 0xffffffffu && qint64(bytes) > device->bytesAvailable() - 4) {
            stream.setStatus(QDataStream::ReadCorruptData);
            return false;
        }
        // Only an even length longer than the kept units takes the short path: with maxCharacters
        // 10, keptUnits is 21, so a text of more than 42 bytes has its first 42 bytes read and the
        // rest skipped.
        if (bytes != 0xffffffffu && bytes % 2 == 0 && bytes > quint32(2 * keptUnits)) {
            std::vector<char> kept(size_t(2 * keptUnits));
            if (stream.skipRawData(4) != 4 || stream.readRawData(kept.data(), int(kept.size())) != int(kept.size()) ||
                !SkipBytes(stream, qint64(bytes) - qint64(kept.size()))) {
                // A read or skip that falls short marks the stream ReadPastEnd, so later field
                // reads fail as well.
                stream.setStatus(QDataStream::ReadPastEnd);
                return false;
            }
            QString read(keptUnits, Qt::Uninitialized);
            QChar *chars = read.data();
            // Each UTF-16 unit is decoded in the stream's byte order, matching the length field.
            for (int i = 0; i < keptUnits; ++i)
                chars[i] = QChar(bigEndian ? qFromBigEndian<quint16>(kept.data() + 2 * i)
                                           : qFromLittleEndian<quint16>(kept.data() + 2 * i));
            *text = CutCharacters(read, maxCharacters);
            return true;
        }
    }
    // Null texts, odd lengths, short texts and streams that could not be peeked go through the
    // ordinary read and are then cut to the same limit.
    stream >> *text;
    *text = CutCharacters(*text, maxCharacters);
    return stream.status() == QDataStream::Ok;
}

// Page i of the pages to write, with the replacement page substituted or appended.
template <typename Page>
const Page *PageAt(const Page *pages, int count, const Page *replacement, int index, int i)
{
    // A negative index appends: with count 3 and index -1, i runs 0..3 and the replacement is page
    // 3; with index 1 the replacement stands in for pages[1].
    if (replacement && (index < 0 ? i == count : i == index))
        return replacement;
    return &pages[i];
}

// Pages a chart or measurement holds, as the writers count them.
template <typename Pages>
int StoredPages(const Pages &pages)
{
    // A chart or measurement without a page array counts as no pages, and a negative SheetCount is
    // taken as zero.
    return pages.Sheets ? std::max(pages.SheetCount, 0) : 0;
}

template <typename Page>
int PagesToWrite(int count, const Page *replacement, int index)
{
    // Only an append adds a page; a replacement at an index keeps the count.
    return replacement && index < 0 ? count + 1 : count;
}

// An image goes out only when its bytes exist and fit a byte array; otherwise as no image at all, so the
// header never promises bytes that are not there.
QByteArray ImageToWrite(int width, int height, int bitsPerPixel, const unsigned char *bytes, int *outWidth,
                        int *outHeight, int *outBits)
{
    // A size of zero or less means the header describes no byte block at all.
    const qint64 size = ImageByteCount(width, height, bitsPerPixel);
    // A positive size with no bytes, or one past kMaxStorableImageBytes, is written as a 0 x 0
    // header with 0 bits.
    if (size > 0 && (!bytes || size > kMaxStorableImageBytes)) {
        *outWidth = *outHeight = *outBits = 0;
        return QByteArray();
    }
    *outWidth = width;
    *outHeight = height;
    *outBits = bitsPerPixel;
    if (size <= 0)
        return QByteArray();
    // fromRawData does not copy, so the array is only valid while the page's image bytes live;
    // WriteImage uses it at once.
    return QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), int(size));
}

void WriteImage(QDataStream &stream, int width, int height, int bitsPerPixel, const unsigned char *bytes)
{
    int w = 0, h = 0, bits = 0;
    const QByteArray data = ImageToWrite(width, height, bitsPerPixel, bytes, &w, &h, &bits);
    // The header goes out first; ReadImage and WalkImage read it before deciding whether a byte
    // block follows.
    stream << qint32(w) << qint32(h) << qint32(bits);
    // The byte block is written with its 32-bit length only when the written header yields a
    // positive size, the same test the readers make.
    if (ImageByteCount(w, h, bits) > 0)
        stream << data;
}

// Reads an image header and its bytes, which are skipped unallocated unless kept; false for negative sizes, for
// more bytes than a byte array holds or the file has left, and for a byte array whose length differs from the
// header.
bool ReadImage(QDataStream &stream, int *width, int *height, int *bitsPerPixel,
               std::unique_ptr<unsigned char[]> *bytes, bool keep)
{
    *width = ReadInt(stream);
    *height = ReadInt(stream);
    *bitsPerPixel = ReadInt(stream);
    // The header is checked before any size is computed from it.
    if (stream.status() != QDataStream::Ok || !IsStorableImageSize(*width, *height, *bitsPerPixel))
        return false;
    const qint64 size = ImageByteCount(*width, *height, *bitsPerPixel);
    // A header of no size is complete without a byte block.
    if (size <= 0)
        return true;
    qint32 length = 0;
    stream >> length;
    // The stored length must equal the size the header gives, and the file must still hold that
    // many bytes, before anything is allocated.
    if (stream.status() != QDataStream::Ok || length != size || size > kMaxStorableImageBytes ||
        !Store::CountFits(stream, size, 1))
        return false;
    // Skipped image bytes leave *bytes as it was.
    if (!keep)
        return SkipBytes(stream, size);
    std::unique_ptr<unsigned char[]> data = NewImageBytes(size_t(size));
    if (stream.readRawData(reinterpret_cast<char *>(data.get()), int(size)) != size)
        return false;
    *bytes = std::move(data);
    return true;
}

int ColorValueCount(int format)
{
    // A format stores format + 2 values, capped at the slot count: format 0 gives 2 and format 3
    // gives 5, and a negative format below -2 gives 0.
    return std::clamp(format + 2, 0, kMaxColorValueCount);
}

// A colour list as a file holds it: the format's values are kept; a list shorter than the format's values or
// longer than the eight slots is invalid.
bool ReadColorValues(QDataStream &stream, int format, float *values)
{
    float read[kMaxColorValueCount] = {};
    bool longer = false;
    // longer reports a list that holds more values than the eight slots.
    const int count = Store::ReadFloatList(stream, read, kMaxColorValueCount, &longer);
    // A list shorter than the format needs, or longer than the slots, refuses the whole item.
    if (count < ColorValueCount(format) || longer)
        return false;
    std::fill(values, values + kMaxColorValueCount, 0.0f);
    // Values past the format's count are dropped and every slot after them stays zero: for format
    // 1 and a five-value list, slots 0 to 2 are kept and 3 to 7 are zero.
    std::copy(read, read + std::min(count, ColorValueCount(format)), values);
    return true;
}

void WritePage(QDataStream &stream, const ChartDefinitionData::Sheet &sheet)
{
    // The counts are clamped to the fixed area and clip arrays, so the loops below never index
    // past them.
    const int areaCount = std::clamp(sheet.AreaCount, 0, kMaxAreaCount);
    const int clipCount = std::clamp(sheet.ClipAreaCount, 0, kMaxClipAreaCount);
    // Without a patch array no patches are written and the stored count is zero, so count and
    // content agree.
    const int patchCount = sheet.Patches ? std::max(sheet.PatchCount, 0) : 0;
    // The field order here, areas, flag and clips, image, then patches, is the order ReadPage and
    // WalkPage expect; the patch count is stored before the areas even though the patches come
    // last.
    stream << qint32(sheet.Width) << qint32(sheet.Height) << qint32(patchCount) << qint32(areaCount);
    for (int i = 0; i < areaCount; ++i) {
        const auto &counts = sheet.Areas[i];
        const auto &place = sheet.Placements[i];
        stream << qint32(counts.RowCount) << qint32(counts.ColumnCount) << qint32(counts.PatchCount)
               << qint32(place.LeftTopX) << qint32(place.LeftTopY) << qint32(place.PatchWidth)
               << qint32(place.PatchHeight) << qint32(place.PatchWidthGap) << qint32(place.PatchHeightGap);
    }
    stream << qint32(sheet.HasImage) << qint32(clipCount);
    for (int i = 0; i < clipCount; ++i) {
        const auto &clip = sheet.ClipAreas[i];
        stream << qint32(clip.LeftTopX) << qint32(clip.LeftTopY) << qint32(clip.RightTopX) << qint32(clip.RightTopY)
               << qint32(clip.LeftBottomX) << qint32(clip.LeftBottomY) << qint32(clip.RightBottomX)
               << qint32(clip.RightBottomY);
    }
    WriteImage(stream, sheet.ImageWidth, sheet.ImageHeight, sheet.BitPerPixel, sheet.ImageBytes.get());
    for (int i = 0; i < patchCount; ++i) {
        const auto &patch = sheet.Patches[i];
        stream << qint32(patch.ID) << qint32(patch.Area) << qint32(patch.Row) << qint32(patch.Column)
               << qint32(patch.ColorFormat);
        // Only as many colour values as the format needs are written, as ReadColorValues will
        // expect.
        Store::WriteFloatList(stream, patch.ColorValue, ColorValueCount(patch.ColorFormat));
    }
}

// Reads one page block; the image bytes are skipped unless kept.
bool ReadPage(QDataStream &stream, ChartDefinitionData::Sheet *sheet, bool keepImage)
{
    sheet->Width = ReadInt(stream);
    sheet->Height = ReadInt(stream);
    // The patch count is read here but checked against the file only after the image, where the
    // patch block starts.
    qint32 patchCount = ReadInt(stream);
    const qint32 areaCount = ReadInt(stream);
    // The area count is checked against the fixed area array and the bytes left before any area is
    // read.
    if (stream.status() != QDataStream::Ok || patchCount < 0 || !IsStorableAreaCount(areaCount) ||
        !Store::CountFits(stream, areaCount, kStoredAreaBytes))
        return false;
    // AreaCount is set before the areas are filled, so IsPatchInGrid below sees this page's grid.
    sheet->AreaCount = areaCount;
    for (int i = 0; i < areaCount; ++i) {
        auto &counts = sheet->Areas[i];
        auto &place = sheet->Placements[i];
        counts.RowCount = ReadInt(stream);
        counts.ColumnCount = ReadInt(stream);
        counts.PatchCount = ReadInt(stream);
        place.LeftTopX = ReadInt(stream);
        place.LeftTopY = ReadInt(stream);
        place.PatchWidth = ReadInt(stream);
        place.PatchHeight = ReadInt(stream);
        place.PatchWidthGap = ReadInt(stream);
        place.PatchHeightGap = ReadInt(stream);
    }
    sheet->HasImage = ReadInt(stream);
    const qint32 clipCount = ReadInt(stream);
    // The clip count is checked the same way before its loop writes into the fixed clip array.
    if (stream.status() != QDataStream::Ok || !IsStorableClipAreaCount(clipCount) ||
        !Store::CountFits(stream, clipCount, kStoredClipAreaBytes))
        return false;
    sheet->ClipAreaCount = clipCount;
    for (int i = 0; i < clipCount; ++i) {
        auto &clip = sheet->ClipAreas[i];
        clip.LeftTopX = ReadInt(stream);
        clip.LeftTopY = ReadInt(stream);
        clip.RightTopX = ReadInt(stream);
        clip.RightTopY = ReadInt(stream);
        clip.LeftBottomX = ReadInt(stream);
        clip.LeftBottomY = ReadInt(stream);
        clip.RightBottomX = ReadInt(stream);
        clip.RightBottomY = ReadInt(stream);
    }
    if (!ReadImage(stream, &sheet->ImageWidth, &sheet->ImageHeight, &sheet->BitPerPixel, &sheet->ImageBytes,
                   keepImage))
        return false;
    // The patch count is checked against what remains after the image, at 40 bytes a patch, before
    // any patch array is grown.
    if (!Store::CountFits(stream, patchCount, kStoredPatchBytes))
        return false;
    for (int i = 0; i < patchCount; ++i) {
        // PatchCount becomes the number of slots made, not the patches read, so a page cleared
        // after a failure frees them all.
        MakeRoom(&sheet->Patches, &sheet->PatchCount, i, patchCount, NewChartPatches);
        auto &patch = sheet->Patches[i];
        patch.ID = ReadInt(stream);
        patch.Area = ReadInt(stream);
        patch.Row = ReadInt(stream);
        patch.Column = ReadInt(stream);
        patch.ColorFormat = ReadInt(stream);
        // The patch is refused when it lies outside the areas read above or has a colour format no
        // store file holds, before its colour list is read.
        if (stream.status() != QDataStream::Ok || !IsPatchInGrid(*sheet, patch) ||
            !IsStorableColorFormat(patch.ColorFormat))
            return false;
        if (!ReadColorValues(stream, patch.ColorFormat, patch.ColorValue))
            return false;
    }
    return stream.status() == QDataStream::Ok;
}

// Reads one measured page; the image bytes are skipped unless kept. A record holds its 152 result values.
bool ReadMeasuredPage(QDataStream &stream, MeasurementData *page, int version, bool keepImage)
{
    // A measured page starts with its image, then its page number and counts.
    if (!ReadImage(stream, &page->Width, &page->Height, &page->BitPerPixel, &page->ImageBytes, keepImage))
        return false;
    page->PageNumber = ReadInt(stream);
    qint32 recordCount = 0;
    // Store::ReadCount reads the record count and checks it against the bytes left at
    // kStoredRecordBytes each before any record is made.
    if (!Store::ReadCount(stream, &recordCount, kStoredRecordBytes))
        return false;
    // MeasuredCount is stored after the record count and is not checked against it.
    page->MeasuredCount = ReadInt(stream);
    for (int i = 0; i < recordCount; ++i) {
        MakeRoom(&page->Records, &page->RecordCount, i, recordCount, NewMeasurementRecords);
        auto &record = page->Records[i];
        record.ID = ReadInt(stream);
        record.Area = ReadInt(stream);
        record.Row = ReadInt(stream);
        record.Column = ReadInt(stream);
        record.X = ReadInt(stream);
        record.Y = ReadInt(stream);
        // The value list must hold exactly kInstrumentValueCount values.
        if (Store::ReadFloatList(stream, record.Values, kInstrumentValueCount) != kInstrumentValueCount)
            return false;
        record.ColorFormat = ReadInt(stream);
        if (stream.status() != QDataStream::Ok || !IsStorableColorFormat(record.ColorFormat))
            return false;
        if (!ReadColorValues(stream, record.ColorFormat, record.ColorValue))
            return false;
    }
    // The DPI field follows the records only in version 2 and later.
    page->ImageDPI = version >= 2 ? ReadInt(stream) : kDefaultMeasuredDpi;
    return stream.status() == QDataStream::Ok;
}

// Charts held by the store carry no page images and no clip areas.
void DropImagesAndClipAreas(ChartDefinitionDataSheets *chart)
{
    // The Sheets test guards charts that carry a count but no page array.
    for (int i = 0; chart->Sheets && i < chart->SheetCount; ++i) {
        auto &sheet = chart->Sheets[i];
        sheet.ImageBytes.reset();
        sheet.HasImage = 0;
        sheet.ClipAreaCount = 0;
        // Clip entries are reset as well as the count, so no old corner values stay behind.
        std::fill(std::begin(sheet.ClipAreas), std::end(sheet.ClipAreas), ChartDefinitionData::ClipArea());
        sheet.ImageWidth = sheet.ImageHeight = sheet.BitPerPixel = 0;
    }
}

// Only the GUI thread writes documents.
QString &WriteFailure()
{
    // One text shared by every save that reaches SaveBody and by NoteDocumentFolderFailure.
    static QString failure;
    return failure;
}

int SaveBody(const QString *path, QIODevice *device, const char *recordName, const Store::WriteBody &body)
{
    QString reason;
    // With a path the body goes through Store::SaveFile, which can report a reason; with a device
    // it is written straight to that device.
    const bool ok = path ? Store::SaveFile(*path, QLatin1String(recordName), body, &reason)
                         : Store::WriteStream(*device, QLatin1String(recordName), body);
    // The text is cleared on success and on device writes; a failed file save with a reason
    // records the path in native separators, a colon and the reason.
    WriteFailure() = ok || !path || reason.isEmpty() ? QString()
                                                     : QDir::toNativeSeparators(*path) + QStringLiteral(": ") + reason;
    // A failed write is reported as a file error, distinct from kDocumentInvalid, which the
    // callers return before anything is written.
    return ok ? kDocumentOk : kDocumentFileError;
}

template <typename Pages, typename Page>
bool ReplacementIndexValid(const Pages &pages, const Page *page, int index)
{
    // Without a replacement any index passes; with one the index must lie below SheetCount, and
    // any negative index means append.
    return !page || index < pages.SheetCount;
}

// The writers refuse what the readers would refuse: the chart's fields and every page as it would be written.
bool PagesStorable(const ChartDefinitionDataSheets &chart, const ChartDefinitionData::Sheet *page, int index)
{
    if (!IsStorableChartFields(chart))
        return false;
    const int stored = StoredPages(chart);
    const int count = PagesToWrite(stored, page, index);
    for (int i = 0; i < count; ++i) {
        // Each page is checked as it will be written, so a replacement page is checked in place of
        // the page it replaces.
        if (!IsStorableSheet(*PageAt(chart.Sheets.get(), stored, page, index, i)))
            return false;
    }
    return true;
}

// The same for a measurement: its fields and every page as it would be written.
bool MeasurementStorable(const MeasurementDataSheets &measurement, const MeasurementData *page, int index)
{
    if (!IsStorableMeasurementFields(measurement))
        return false;
    const int stored = StoredPages(measurement);
    const int count = PagesToWrite(stored, page, index);
    for (int i = 0; i < count; ++i) {
        if (!IsStorableMeasuredPage(*PageAt(measurement.Sheets.get(), stored, page, index, i)))
            return false;
    }
    return true;
}

template <typename Record>
void AdjustChartPatchCount(Record *record, const ChartDefinitionDataSheets &chart,
                           const ChartDefinitionData::Sheet *page, int index)
{
    // Without a replacement the record's total is already the chart's.
    if (!page)
        return;
    // A replacement removes the replaced page's patches from the total and adds its own: total
    // 120, page 1 with 40 patches, replacement with 50, gives 130; an append only adds.
    if (index >= 0)
        record->ChartPatchCount -= chart.Sheets[index].PatchCount;
    // The total is changed before the write, so the header written below carries the new figure.
    record->ChartPatchCount += page->PatchCount;
}

int ChartBody(const QString *path, QIODevice *device, ChartDesigData *record, const ChartDefinitionDataSheets &chart,
              const ChartDefinitionData::Sheet *page, int index)
{
    // A chart that fails the readers' checks is refused before anything is written.
    if (!ReplacementIndexValid(chart, page, index) || !PagesStorable(chart, page, index))
        return kDocumentInvalid;
    AdjustChartPatchCount(record, chart, page, index);
    const ChartDesigData &r = *record;
    return SaveBody(path, device, kChartRecord, [&](QDataStream &stream) {
        // The header fields precede the pages; ReadChartFile reads them in this order and reads
        // the barcode and resolution blocks and recognition mode by version.
        stream << r.ChartName << r.CreateTime << qint32(r.ChartPatchCount) << qint32(r.Diameter) << r.UUID
               << qint32(chart.Barcode);
        // The pages, their barcode entries and their DPI values are three blocks in the same page
        // order, each with the replacement substituted the same way.
        WriteSheets(stream, chart, page, index);
        WriteSheetsBarcode(stream, chart, page, index);
        WriteSheetsResolution(stream, chart, page, index);
        stream << qint32(chart.Recog);
    });
}

int DensityChartBody(const QString *path, QIODevice *device, DensityBalanceData *record,
                     const ChartDefinitionDataSheets &chart, const ChartDefinitionData::Sheet *page, int index)
{
    if (!ReplacementIndexValid(chart, page, index) || !PagesStorable(chart, page, index))
        return kDocumentInvalid;
    AdjustChartPatchCount(record, chart, page, index);
    const DensityBalanceData &r = *record;
    return SaveBody(path, device, kDensityChartRecord, [&](QDataStream &stream) {
        // A density chart stores its template and second number ahead of the name, and has no
        // barcode flag and no barcode or resolution blocks.
        stream << qint32(r.Template) << qint32(r.SecondNumber) << r.ChartName << r.CreateTime
               << qint32(r.ChartPatchCount) << qint32(r.Diameter) << r.UUID;
        WriteSheets(stream, chart, page, index);
        // The recognition mode comes last; ReadDensityChartFile reads it from version 2.
        stream << qint32(chart.Recog);
    });
}

template <typename Record>
void AdjustRecordCount(Record *record, const MeasurementDataSheets &measurement, const MeasurementData *page,
                       int index)
{
    if (!page)
        return;
    if (index >= 0)
        record->RecordCount -= measurement.Sheets[index].RecordCount;
    record->RecordCount += page->RecordCount;
}

template <typename Record>
void WriteMeasureHead(QDataStream &stream, const Record &r)
{
    stream << r.ChartName << r.CreateTime << qint32(r.RecordCount) << qint32(r.Diameter);
}

int MeasureBody(const QString *path, QIODevice *device, const char *recordName, ChartDesigMeasureData *record,
                const MeasurementDataSheets &measurement, const MeasurementData *page, int index, bool withTexts)
{
    // The measurement is checked with its replacement in place before anything is written.
    if (!ReplacementIndexValid(measurement, page, index) || !MeasurementStorable(measurement, page, index))
        return kDocumentInvalid;
    AdjustRecordCount(record, measurement, page, index);
    const ChartDesigMeasureData &r = *record;
    return SaveBody(path, device, recordName, [&](QDataStream &stream) {
        WriteMeasureHead(stream, r);
        WriteMeasurement(stream, measurement, page, index);
        // Only density measurements end with the two barcode texts, which ReadMeasureKind reads
        // from version 3.
        if (withTexts)
            stream << measurement.BarcodeText1 << measurement.BarcodeText2;
    });
}

int RecognitionBody(const QString *path, QIODevice *device, ChartRecogData *record,
                    const ChartDefinitionDataSheets &chart, const MeasurementDataSheets &measurement,
                    const MeasurementData *page, int index)
{
    // The chart is checked as it stands; only the measurement can take a replacement page here.
    if (!ReplacementIndexValid(measurement, page, index) || !PagesStorable(chart, nullptr, -1) ||
        !MeasurementStorable(measurement, page, index))
        return kDocumentInvalid;
    AdjustRecordCount(record, measurement, page, index);
    const ChartRecogData &r = *record;
    return SaveBody(path, device, kRecogRecord, [&](QDataStream &stream) {
        WriteMeasureHead(stream, r);
        // The chart's pages are written with no replacement, then the measurement block with it.
        WriteSheets(stream, chart);
        WriteMeasurement(stream, measurement, page, index);
    });
}

// Holds what a reader builds; on any early return the destructor clears it, so a half-read chart
// or measurement frees its arrays.
template <typename T, void (*Clear)(T *)>
struct Owned {
    T value;
    Owned() = default;
    Owned(const Owned &) = delete;
    Owned &operator=(const Owned &) = delete;
    // Clear runs on value; after HandTo that is an empty T.
    ~Owned() { Clear(&value); }
    // Hands the read data to the caller's record, which is cleared first.
    void HandTo(T *target)
    {
        // With a null target the data stays here and is cleared by the destructor, so a caller
        // passing null gets nothing.
        if (!target)
            return;
        Clear(target);
        *target = std::move(value);
        // The moved-from value is reset so the destructor clears an empty value rather than what
        // the target now owns.
        value = T();
    }
};
using OwnedChart = Owned<ChartDefinitionDataSheets, ClearChartDefinitionData>;
using OwnedMeasurement = Owned<MeasurementDataSheets, ClearMeasureFileData>;

// Store charts keep no page images or clip areas; the header fields every chart kind carries.
void FinishReadChart(ChartDefinitionDataSheets *chart, int kind, const QString &name, const QString &createTime,
                     int patchCount, int diameter)
{
    // Image and clip data are dropped after reading, so a chart read by these readers never holds
    // them.
    DropImagesAndClipAreas(chart);
    chart->Kind = kind;
    chart->ChartName = name;
    chart->CreateTime = createTime;
    chart->ChartPatchCount = patchCount;
    chart->Diameter = diameter;
}

// The list-entry fields both chart records take from a read chart.
template <typename Record>
void FillChartRecord(Record *record, const ChartDefinitionDataSheets &chart)
{
    record->Kind = chart.Kind;
    record->SheetCount = chart.SheetCount;
    record->ChartPatchCount = chart.ChartPatchCount;
    record->Diameter = chart.Diameter;
    record->UUID = chart.UUID;
    record->ChartName = chart.ChartName;
    record->CreateTime = chart.CreateTime;
}

// The header the measurement and recognition files start with.
struct MeasureHeader {
    QString name;
    QString createTime;
    qint32 recordCount = 0;
    qint32 diameter = 0;

    // The fields are read in file order: name, creation time, record count, diameter.
    bool Read(Store::FileReader &reader)
    {
        if (!ReadText(reader.stream, &name) || !ReadText(reader.stream, &createTime))
            return false;
        reader.stream >> recordCount >> diameter;
        // reader.Ok() covers the two int reads, which are not checked one by one.
        return reader.Ok();
    }
    // The same header counts go to both the measurement and the caller's record.
    template <typename Record>
    void Fill(MeasurementDataSheets *measurement, Record *record) const
    {
        measurement->RecordCount = recordCount;
        measurement->Diameter = diameter;
        record->RecordCount = recordCount;
        record->Diameter = diameter;
        record->ChartName = name;
        record->CreateTime = createTime;
    }
};

// What a reader keeps of the pages it reads.
enum class KeepPages {
    None,       // each page is checked in one scratch page and dropped: a read for the list entry only
    Pages,      // the pages without their images
    WithImages, // the pages with their images
};

// A pages block. pageTrailerBytes: what the file stores for every page after the block (a designation chart's
// barcode and resolution blocks), so that the page count is checked against all of it.
bool ReadSheetsBlock(QDataStream &stream, ChartDefinitionDataSheets *chart, qint64 pageTrailerBytes, KeepPages keep)
{
    qint32 count = 0;
    // The page count is checked against the least page size plus the per-page trailer: a version 4
    // chart needs at least 36 + 16 + 4 = 56 bytes a page.
    if (!Store::ReadCount(stream, &count, kStoredPageBytes + pageTrailerBytes))
        return false;
    const qint32 unit = ReadInt(stream);
    if (stream.status() != QDataStream::Ok || !IsStorableUnit(unit))
        return false;
    chart->UNIT = unit;
    if (keep == KeepPages::None) {
        // One scratch page is reused and cleared after each read, so checking a large chart holds
        // one page's patches at a time.
        ChartDefinitionData::Sheet scratch;
        for (int i = 0; i < count; ++i) {
            const bool read = ReadPage(stream, &scratch, false);
            ClearSheetData(&scratch);
            if (!read)
                return false;
        }
        // SheetCount is set while Sheets stays null, which the readers use to tell held pages from
        // counted ones.
        chart->SheetCount = count;
        return true;
    }
    for (int i = 0; i < count; ++i) {
        // SheetCount follows the slots made, so a clear after a failure frees every page made so
        // far.
        MakeRoom(&chart->Sheets, &chart->SheetCount, i, count, NewChartSheets);
        if (!ReadPage(stream, &chart->Sheets[i], keep == KeepPages::WithImages))
            return false;
    }
    return true;
}

qint64 ChartPageTrailerBytes(int version)
{
    // Version 1 stores no trailer, versions 2 and 3 a 16-byte barcode entry per page, version 4
    // and later 20 bytes with the DPI.
    return (version >= 2 ? kStoredBarcodeBytes : 0) + (version >= 4 ? kStoredResolutionBytes : 0);
}

// A measurement block; without keep each page is checked in one scratch page and dropped.
bool ReadMeasurementBlock(QDataStream &stream, MeasurementDataSheets *measurement, int version, bool keep)
{
    qint32 count = 0;
    // From version 2 each page carries its DPI, so the least page size grows by one int.
    if (!Store::ReadCount(stream, &count, kStoredMeasuredPageBytes + (version >= 2 ? kIntBytes : 0)))
        return false;
    const qint32 mode = ReadInt(stream);
    QString text;
    // The serial text is read before the mode is checked, so the stream sits past both when either
    // is refused.
    if (!ReadText(stream, &text) || !IsStorableMeasurementMode(mode))
        return false;
    measurement->Mode = mode;
    // Only the first eight characters of the serial number are kept.
    measurement->SerialNumber = text.left(kMeasurementTextLength);
    if (!keep) {
        // As for charts, one scratch page is read and cleared at a time when pages are not kept.
        MeasurementData scratch;
        for (int i = 0; i < count; ++i) {
            const bool read = ReadMeasuredPage(stream, &scratch, version, false);
            ClearMeasurementPage(&scratch);
            if (!read)
                return false;
        }
        measurement->SheetCount = count;
        return true;
    }
    for (int i = 0; i < count; ++i) {
        MakeRoom(&measurement->Sheets, &measurement->SheetCount, i, count, NewMeasurementPages);
        if (!ReadMeasuredPage(stream, &measurement->Sheets[i], version, true))
            return false;
    }
    return true;
}

// What of a file's content does not fit its kind.
enum class Damage { None, CutShort, NoVersion, Value, Trailing };

// Each kind maps to one translated reason for the file list; None has no text.
QString DamageText(Damage damage)
{
    switch (damage) {
    case Damage::None: break;
    case Damage::CutShort:
        return QCoreApplication::translate("DocumentRefusal", "it ends before the content it announces");
    case Damage::NoVersion:
        return QCoreApplication::translate("DocumentRefusal", "it does not begin with a format version");
    case Damage::Value:
        return QCoreApplication::translate("DocumentRefusal", "it holds a value no such document holds");
    case Damage::Trailing:
        return QCoreApplication::translate("DocumentRefusal", "more follows the end of its content");
    }
    return QString();
}

// A document file's bytes for a list entry, walked by its small count fields; the blocks between them are
// stepped over, never decoded. Small files are read whole; a large one (page images) is read through a window
// at the fields the walk visits, not mapped: a file cut by another program while mapped would kill the process.
// The checks are the full readers' checks of the file's structure, so a file that is cut short or whose counts
// do not fit its length is refused here as there.
class ListWalk
{
public:
    // Without read permission the walk stays unopened and m_unreadable may hold the reason.
    explicit ListWalk(const QString &path) : m_file(path)
    {
        if (!DataFolder::ReadAllowed(path, &m_unreadable))
            return;
        int openError = 0;
        // The file is unbuffered because the walk reads through its own buffer.
        m_opened = Store::OpenRegularFile(m_file, QIODevice::ReadOnly | QIODevice::Unbuffered, &openError);
        if (!m_opened) {
            if (openError != 0)
                m_unreadable = Store::SystemReason(openError);
            return;
        }
        m_size = m_file.size();
        // Files up to 4 MiB are loaded whole; larger ones are read window by window as Bytes asks.
        if (m_size <= kReadWholeBytes)
            m_ok = Load(0, m_size);
        // The first two bytes are the store version; when the open or load failed, Byte returns 0
        // and the walk is already failed.
        version = Byte();
        const qint8 second = Byte();
        // m_hasVersion needs both a good load and a pair Store::IsStoreVersion accepts.
        m_hasVersion = m_ok && Store::IsStoreVersion(version, second);
        // A file of zeros would otherwise walk as an empty document.
        if (m_ok && !m_hasVersion) {
            m_damage = Damage::NoVersion;
            Fail();
        }
    }
    ListWalk(const ListWalk &) = delete;
    ListWalk &operator=(const ListWalk &) = delete;

    bool Opened() const { return m_opened; }
    bool Ok() const { return m_ok; }
    // A refusal for what the caller found wrong; a walk that failed on its own keeps its own reason.
    int Refuse(Damage damage = Damage::Value)
    {
        // A walk that already failed keeps its own damage: one that ran off the end stays
        // CutShort, while a walk whose bytes were all present but held a bad value takes the
        // damage given here.
        if (m_ok) {
            m_damage = damage;
            m_ok = false;
        }
        return kDocumentInvalid;
    }
    // Hands result back, telling listed what the walk found of the file.
    int Noted(int result, ListedFile *listed, const char *recordName) const
    {
        if (!listed)
            return result;
        *listed = ListedFile();
        // A file with no readable version is noted as version 0.
        listed->version = m_hasVersion ? version : 0;
        const Store::VersionRow *row = Store::FindVersionRow(QLatin1String(recordName));
        // current is the first version byte of the record's row in Store's version table, or 0 for
        // an unknown record name.
        listed->current = row ? row->firstByte : 0;
        listed->recordName = QLatin1String(recordName);
        if (result != kDocumentOk) {
            listed->unreadable = m_unreadable;
            // A damage text is given only for an invalid file with no system reason; a refusal
            // that named no damage reads as Value.
            if (m_unreadable.isEmpty() && result == kDocumentInvalid)
                listed->damage = DamageText(m_damage == Damage::None ? Damage::Value : m_damage);
        }
        return result;
    }
    bool AtEnd() const { return m_pos == m_size; }

    qint32 Int()
    {
        // Fields are decoded big-endian, the order this walk takes the stored bytes in.
        const uchar *bytes = Bytes(kIntBytes);
        if (!bytes)
            return 0;
        m_pos += kIntBytes;
        return qFromBigEndian<qint32>(bytes);
    }
    bool Skip(qint64 bytes)
    {
        // Skip moves the position without reading, so image blocks and float values are never
        // loaded; a negative count or one past the end fails the walk.
        if (!m_ok || bytes < 0 || bytes > m_size - m_pos)
            return Fail();
        m_pos += bytes;
        return true;
    }
    // True when count items of at least leastItemBytes each can still follow.
    bool Fits(qint64 count, qint64 leastItemBytes)
    {
        qint64 needed = 0;
        // The multiply is checked for overflow before the product is compared with the bytes left;
        // a negative count fails.
        if (!m_ok || count < 0 || __builtin_mul_overflow(count, leastItemBytes, &needed) || needed > m_size - m_pos)
            return Fail();
        return true;
    }
    // A text as the stream stores it: a byte length (all ones for a null text), then UTF-16 code units.
    bool Text(QString *text)
    {
        // The length field of a text is an int read like any other.
        const quint32 bytes = quint32(Int());
        if (!m_ok)
            return false;
        if (bytes == 0xffffffffu) {
            *text = QString();
            return true;
        }
        // An odd length or one past the end of the file fails the walk as cut short.
        if ((bytes & 1) || qint64(bytes) > m_size - m_pos)
            return Fail();
        // Only what a name may hold is read (the same cut as ReadText); the rest is passed over.
        const int length = int(std::min<quint32>(bytes / 2, 2 * kMaxNameLength + 1));
        const uchar *data = Bytes(2 * qint64(length));
        if (!data)
            return false;
        QString read(length, Qt::Uninitialized);
        QChar *chars = read.data();
        for (int i = 0; i < length; ++i)
            chars[i] = QChar(qFromBigEndian<quint16>(data + 2 * i));
        m_pos += bytes;
        *text = length > 0 ? CutCharacters(read, kMaxNameLength) : QString(QLatin1String(""));
        return true;
    }

    qint8 version = 0;

private:
    // Files up to 4 MiB are read whole; the window for larger files is 64 KiB.
    static constexpr qint64 kReadWholeBytes = 4 << 20;
    static constexpr qint64 kWindowBytes = 64 << 10;
    // Kept between files: most files of a store are read whole into it.
    static std::vector<char> &ReadBuffer()
    {
        // thread_local, so walks on different threads never share it; it grows to the largest load
        // and is kept.
        static thread_local std::vector<char> buffer;
        return buffer;
    }
    bool Load(qint64 from, qint64 bytes)
    {
        std::vector<char> &buffer = ReadBuffer();
        // The buffer only grows, so a smaller file reuses the same memory.
        if (buffer.size() < size_t(bytes))
            buffer.resize(size_t(bytes));
        // The window is emptied before the read, so a failed load leaves no stale bytes counted as
        // loaded.
        m_windowStart = from;
        m_windowEnd = from;
        if (!m_file.seek(from) || m_file.read(buffer.data(), bytes) != bytes) {
            // Only a device error gives an unreadable reason; a read that merely returns short
            // leaves it empty, and the failure is reported as CutShort.
            if (m_file.error() != QFileDevice::NoError)
                m_unreadable = m_file.errorString();
            return false;
        }
        m_windowEnd = from + bytes;
        return true;
    }
    // The next n bytes of the file, or null (and the walk failed) when the file ends first or cannot be read.
    const uchar *Bytes(qint64 n)
    {
        // Asking for more than the file still holds fails the walk and yields null.
        if (!m_ok || n > m_size - m_pos)
            return Fail(), nullptr;
        // A request outside the loaded window reloads from the current position, at least 64 KiB
        // or the rest of the file: 4 bytes at 100 KiB into a 10 MiB file load 100 to 164 KiB.
        if (m_pos < m_windowStart || m_pos + n > m_windowEnd) {
            if (!Load(m_pos, qMin(qMax(n, kWindowBytes), m_size - m_pos)))
                return Fail(), nullptr;
        }
        // The returned pointer is valid until the next load into the shared buffer.
        return reinterpret_cast<const uchar *>(ReadBuffer().data()) + (m_pos - m_windowStart);
    }
    qint8 Byte()
    {
        const uchar *byte = Bytes(1);
        if (!byte)
            return 0;
        ++m_pos;
        return qint8(*byte);
    }
    int Fail()
    {
        // The first failure that no caller has named marks the file as cut short; the 0 lets
        // callers return Fail() as false.
        if (m_ok && m_damage == Damage::None)
            m_damage = Damage::CutShort;
        m_ok = false;
        return 0;
    }

    QFile m_file;
    qint64 m_size = 0;
    // m_pos is the walk's place in the file; m_windowStart and m_windowEnd bound the file bytes
    // now held in ReadBuffer.
    qint64 m_pos = 0;
    qint64 m_windowStart = 0;
    qint64 m_windowEnd = 0;
    bool m_opened = false;
    bool m_ok = true;
    bool m_hasVersion = false;
    Damage m_damage = Damage::None;
    QString m_unreadable;
};

// A float list of first to last values: only its count is read.
bool WalkFloatList(ListWalk &walk, qint32 first, qint32 last)
{
    const qint32 count = walk.Int();
    // The count must lie between first and last, and its values are skipped at 8 bytes each.
    return walk.Ok() && count >= first && count <= last && walk.Skip(count * kDoubleBytes);
}

bool WalkImage(ListWalk &walk)
{
    // The header is checked as ReadImage checks it, and the stored length must equal the size it
    // gives before the bytes are skipped.
    const qint32 width = walk.Int();
    const qint32 height = walk.Int();
    const qint32 bits = walk.Int();
    if (!walk.Ok() || !IsStorableImageSize(width, height, bits))
        return false;
    const qint64 size = ImageByteCount(width, height, bits);
    if (size <= 0)
        return true;
    const qint32 length = walk.Int();
    return walk.Ok() && length == size && size <= kMaxStorableImageBytes && walk.Skip(size);
}

bool WalkPage(ListWalk &walk)
{
    // Width and height are skipped unread; a failed skip fails the walk, which the Ok test below
    // catches.
    walk.Skip(2 * kIntBytes);
    const qint32 patchCount = walk.Int();
    const qint32 areaCount = walk.Int();
    // Areas are skipped whole, 36 bytes each, after the count is checked as ReadPage checks it.
    if (!walk.Ok() || patchCount < 0 || !IsStorableAreaCount(areaCount) || !walk.Skip(areaCount * kStoredAreaBytes))
        return false;
    // The has-image flag is skipped.
    walk.Skip(kIntBytes);
    const qint32 clipCount = walk.Int();
    if (!walk.Ok() || !IsStorableClipAreaCount(clipCount) || !walk.Skip(clipCount * kStoredClipAreaBytes) ||
        !WalkImage(walk) || !walk.Fits(patchCount, kStoredPatchBytes))
        return false;
    for (qint32 i = 0; i < patchCount; ++i) {
        // Each patch's five ints are skipped, then its colour list by its count.
        walk.Skip(5 * kIntBytes);
        if (!WalkFloatList(walk, 0, kMaxColorValueCount))
            return false;
    }
    return walk.Ok();
}

// A pages block: the page count and unit, then every page. pageTrailerBytes as for ReadSheetsBlock.
bool WalkSheets(ListWalk &walk, qint64 pageTrailerBytes, qint32 *count, qint32 *unit)
{
    *count = walk.Int();
    // The page count is checked against the least page size plus the per-page trailer before the
    // unit is read.
    if (!walk.Fits(*count, kStoredPageBytes + pageTrailerBytes))
        return false;
    *unit = walk.Int();
    if (!walk.Ok() || !IsStorableUnit(*unit))
        return false;
    for (qint32 i = 0; i < *count; ++i)
        if (!WalkPage(walk))
            return false;
    return true;
}

bool WalkMeasuredPage(ListWalk &walk, int version)
{
    if (!WalkImage(walk))
        return false;
    // The page number is skipped; the record count follows it.
    walk.Skip(kIntBytes);
    const qint32 recordCount = walk.Int();
    // The record count is checked at kStoredRecordBytes each before any record is stepped over.
    if (!walk.Fits(recordCount, kStoredRecordBytes))
        return false;
    // The measured count is skipped unread.
    walk.Skip(kIntBytes);
    for (qint32 i = 0; i < recordCount; ++i) {
        walk.Skip(6 * kIntBytes);
        // The instrument list must hold exactly kInstrumentValueCount values, as ReadMeasuredPage
        // requires.
        if (!WalkFloatList(walk, kInstrumentValueCount, kInstrumentValueCount))
            return false;
        walk.Skip(kIntBytes);
        if (!WalkFloatList(walk, 0, kMaxColorValueCount))
            return false;
    }
    // The DPI field exists only from version 2.
    if (version >= 2)
        walk.Skip(kIntBytes);
    return walk.Ok();
}

bool WalkMeasurement(ListWalk &walk, int version)
{
    const qint32 count = walk.Int();
    // Pages count at least 24 bytes, 28 from version 2, as in ReadMeasurementBlock.
    if (!walk.Fits(count, kStoredMeasuredPageBytes + (version >= 2 ? kIntBytes : 0)))
        return false;
    const qint32 mode = walk.Int();
    QString text;
    // The serial text is read only to step past it; the mode is then checked as the reader checks
    // it.
    if (!walk.Text(&text) || !IsStorableMeasurementMode(mode))
        return false;
    for (qint32 i = 0; i < count; ++i)
        if (!WalkMeasuredPage(walk, version))
            return false;
    return true;
}

// The header of the measurement and recognition files, as a list entry takes it.
template <typename Record>
bool WalkMeasureHeader(ListWalk &walk, Record *read)
{
    // The header texts are cut as ReadText cuts them, so the list entry shows the same name the
    // full read would.
    if (!walk.Text(&read->ChartName) || !walk.Text(&read->CreateTime))
        return false;
    read->RecordCount = walk.Int();
    read->Diameter = walk.Int();
    return walk.Ok();
}

// The list-entry fields both chart records share; the ID is left alone.
template <typename Record>
void FillListedChart(Record *record, const Record &read, int kind, int sheetCount)
{
    record->Kind = kind;
    record->SheetCount = sheetCount;
    record->ChartPatchCount = read.ChartPatchCount;
    record->Diameter = read.Diameter;
    record->UUID = read.UUID;
    record->ChartName = read.ChartName;
    record->CreateTime = read.CreateTime;
}

// The list-entry fields of a measurement record; its ID and chart ID are left alone.
template <typename Record>
void FillListedMeasure(Record *record, const Record &read)
{
    record->RecordCount = read.RecordCount;
    record->Diameter = read.Diameter;
    record->ChartName = read.ChartName;
    record->CreateTime = read.CreateTime;
}

} // namespace

void WriteSheets(QDataStream &stream, const ChartDefinitionDataSheets &chart, const ChartDefinitionData::Sheet *page,
                 int index)
{
    // The same stored count and PageAt substitution are used by the barcode and resolution
    // writers, so all three blocks stay aligned page by page.
    const int stored = StoredPages(chart);
    const int count = PagesToWrite(stored, page, index);
    // The unit follows the page count, the order ReadSheetsBlock reads.
    stream << qint32(count) << qint32(chart.UNIT);
    for (int i = 0; i < count; ++i)
        WritePage(stream, *PageAt(chart.Sheets.get(), stored, page, index, i));
}

bool ReadSheets(QDataStream &stream, ChartDefinitionDataSheets *chart)
{
    // A pages block standing alone has no per-page trailer, and its images are kept.
    return ReadSheetsBlock(stream, chart, 0, KeepPages::WithImages);
}

void WriteSheetsBarcode(QDataStream &stream, const ChartDefinitionDataSheets &chart,
                        const ChartDefinitionData::Sheet *page, int index)
{
    const int stored = StoredPages(chart);
    const int count = PagesToWrite(stored, page, index);
    // One 16-byte barcode entry per written page, in page order.
    for (int i = 0; i < count; ++i) {
        const auto *sheet = PageAt(chart.Sheets.get(), stored, page, index, i);
        stream << qint32(sheet->BarcodeLeftTopX) << qint32(sheet->BarcodeLeftTopY) << qint32(sheet->BarcodeWidth)
               << qint32(sheet->BarcodeHeight);
    }
}

void WriteSheetsResolution(QDataStream &stream, const ChartDefinitionDataSheets &chart,
                           const ChartDefinitionData::Sheet *page, int index)
{
    const int stored = StoredPages(chart);
    const int count = PagesToWrite(stored, page, index);
    // One DPI int per written page, in page order.
    for (int i = 0; i < count; ++i)
        stream << qint32(PageAt(chart.Sheets.get(), stored, page, index, i)->ImageDPI);
}

void WriteMeasurementSheet(QDataStream &stream, const MeasurementData &page)
{
    WriteImage(stream, page.Width, page.Height, page.BitPerPixel, page.ImageBytes.get());
    // Without a record array no records are written and the stored count is zero.
    const int recordCount = page.Records ? std::max(page.RecordCount, 0) : 0;
    // Page number, record count and measured count follow the image, the order ReadMeasuredPage
    // reads.
    stream << qint32(page.PageNumber) << qint32(recordCount) << qint32(page.MeasuredCount);
    for (int i = 0; i < recordCount; ++i) {
        const auto &record = page.Records[i];
        stream << qint32(record.ID) << qint32(record.Area) << qint32(record.Row) << qint32(record.Column)
               << qint32(record.X) << qint32(record.Y);
        Store::WriteFloatList(stream, record.Values, kInstrumentValueCount);
        stream << qint32(record.ColorFormat);
        // Only the format's colour values are written, as ReadColorValues will expect.
        Store::WriteFloatList(stream, record.ColorValue, ColorValueCount(record.ColorFormat));
    }
    // The DPI is written for every page; ReadMeasuredPage reads it from version 2.
    stream << qint32(page.ImageDPI);
}

void WriteMeasurement(QDataStream &stream, const MeasurementDataSheets &measurement, const MeasurementData *page,
                      int index)
{
    const int stored = StoredPages(measurement);
    const int count = PagesToWrite(stored, page, index);
    // The page count, mode and serial number head the block, as ReadMeasurementBlock reads them.
    stream << qint32(count) << qint32(measurement.Mode) << measurement.SerialNumber;
    for (int i = 0; i < count; ++i)
        WriteMeasurementSheet(stream, *PageAt(measurement.Sheets.get(), stored, page, index, i));
}

QByteArray MeasurementSheetBytes(const MeasurementData &page)
{
    QByteArray bytes;
    // A page serialized alone, with the stream prepared as Store prepares its store streams, so
    // its bytes can be copied into a file body as they are.
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    Store::PrepareStream(stream);
    WriteMeasurementSheet(stream, page);
    return bytes;
}

int SaveMeasurePageBytes(const QString &path, bool density, const ChartDesigMeasureData &record, qint32 mode,
                         const QString &serialNumber, const std::vector<QByteArray> &pages,
                         const QString &barcodeText1, const QString &barcodeText2)
{
    // The measurement and storability checks are not run here; the pages arrive as bytes and are
    // always written to a file.
    return SaveBody(&path, nullptr, density ? kDensityMeasRecord : kMeasRecord, [&](QDataStream &stream) {
        WriteMeasureHead(stream, record);
        // The head fields match WriteMeasurement's, with the page count taken from the number of
        // byte arrays.
        stream << qint32(pages.size()) << mode << serialNumber;
        for (const QByteArray &bytes : pages)
            stream.writeRawData(bytes.constData(), bytes.size());
        // The density kind ends with the two barcode texts, as SaveDensityMeasureFile writes them.
        if (density)
            stream << barcodeText1 << barcodeText2;
    });
}

bool ReadMeasurement(QDataStream &stream, MeasurementDataSheets *measurement, int version)
{
    // A standalone measurement block keeps its pages and images.
    return ReadMeasurementBlock(stream, measurement, version, true);
}

int SaveChartFile(const QString &path, ChartDesigData *record, const ChartDefinitionDataSheets &chart,
                  const ChartDefinitionData::Sheet *page, int index)
{
    // Writes to a file at path, which can leave a failure reason for LastDocumentWriteFailure.
    return ChartBody(&path, nullptr, record, chart, page, index);
}

int SaveChartFile(QIODevice &device, ChartDesigData *record, const ChartDefinitionDataSheets &chart,
                  const ChartDefinitionData::Sheet *page, int index)
{
    // Writes the same body to an open device; no failure reason is recorded.
    return ChartBody(nullptr, &device, record, chart, page, index);
}

int SaveDensityChartFile(const QString &path, DensityBalanceData *record, const ChartDefinitionDataSheets &chart,
                         const ChartDefinitionData::Sheet *page, int index)
{
    return DensityChartBody(&path, nullptr, record, chart, page, index);
}

int SaveDensityChartFile(QIODevice &device, DensityBalanceData *record, const ChartDefinitionDataSheets &chart,
                         const ChartDefinitionData::Sheet *page, int index)
{
    return DensityChartBody(nullptr, &device, record, chart, page, index);
}

int SaveMeasureFile(const QString &path, ChartDesigMeasureData *record, const MeasurementDataSheets &measurement,
                    const MeasurementData *page, int index)
{
    // Plain measurements carry no trailing barcode texts.
    return MeasureBody(&path, nullptr, kMeasRecord, record, measurement, page, index, false);
}

int SaveMeasureFile(QIODevice &device, ChartDesigMeasureData *record, const MeasurementDataSheets &measurement,
                    const MeasurementData *page, int index)
{
    return MeasureBody(nullptr, &device, kMeasRecord, record, measurement, page, index, false);
}

int SaveDensityMeasureFile(const QString &path, ChartDesigMeasureData *record,
                           const MeasurementDataSheets &measurement, const MeasurementData *page, int index)
{
    // Density measurements end with the two barcode texts.
    return MeasureBody(&path, nullptr, kDensityMeasRecord, record, measurement, page, index, true);
}

int SaveDensityMeasureFile(QIODevice &device, ChartDesigMeasureData *record,
                           const MeasurementDataSheets &measurement, const MeasurementData *page, int index)
{
    return MeasureBody(nullptr, &device, kDensityMeasRecord, record, measurement, page, index, true);
}

int SaveRecognitionFile(const QString &path, ChartRecogData *record, const ChartDefinitionDataSheets &chart,
                        const MeasurementDataSheets &measurement, const MeasurementData *page, int index)
{
    // Writes the recognition header, the chart's pages and the measurement, with the replacement
    // applied to the measurement only.
    return RecognitionBody(&path, nullptr, record, chart, measurement, page, index);
}

int SaveRecognitionFile(QIODevice &device, ChartRecogData *record, const ChartDefinitionDataSheets &chart,
                        const MeasurementDataSheets &measurement, const MeasurementData *page, int index)
{
    return RecognitionBody(nullptr, &device, record, chart, measurement, page, index);
}

int ReadChartFile(ChartDesigData *record, ChartDefinitionDataSheets *chart, const QString &path)
{
    Store::FileReader reader(path);
    // An unopened file is a file error; every later failure is kDocumentInvalid.
    if (!reader.Opened())
        return kDocumentFileError;
    QDataStream &stream = reader.stream;
    QString name, createTime, uuid;
    qint32 patchCount = 0, diameter = 0, barcode = 0;
    if (!ReadText(stream, &name) || !ReadText(stream, &createTime))
        return kDocumentInvalid;
    // Patch count and diameter are checked by reader.Ok() below, with the barcode flag.
    stream >> patchCount >> diameter;
    if (!ReadText(stream, &uuid))
        return kDocumentInvalid;
    stream >> barcode;
    if (!reader.Ok() || !IsStorableBarcodeFlag(barcode))
        return kDocumentInvalid;
    OwnedChart read;
    ChartDefinitionDataSheets &c = read.value;
    // With a null chart, pages are checked one at a time and dropped, and only their count is
    // kept.
    if (!ReadSheetsBlock(stream, &c, ChartPageTrailerBytes(reader.version), chart ? KeepPages::Pages : KeepPages::None))
        return kDocumentInvalid;
    // Pages not held still have their entries in the barcode and resolution blocks.
    ChartDefinitionData::Sheet unheld;
    // Sheets is null when pages are not held, so every barcode and DPI entry is read into the one
    // scratch page and overwritten.
    auto page = [&](int i) -> ChartDefinitionData::Sheet & { return c.Sheets ? c.Sheets[i] : unheld; };
    if (reader.version >= 2) {
        for (int i = 0; i < c.SheetCount; ++i) {
            auto &sheet = page(i);
            sheet.BarcodeLeftTopX = ReadInt(stream);
            sheet.BarcodeLeftTopY = ReadInt(stream);
            sheet.BarcodeWidth = ReadInt(stream);
            sheet.BarcodeHeight = ReadInt(stream);
        }
    }
    if (reader.version >= 4)
        for (int i = 0; i < c.SheetCount; ++i)
            page(i).ImageDPI = ReadInt(stream);
    // Files before version 5 store no recognition mode and are read as combining.
    const qint32 recog = reader.version >= 5 ? ReadInt(stream) : ChartDefinitionData::RecogCombine;
    // One status test covers the barcode and resolution blocks and the mode.
    if (!reader.Ok())
        return kDocumentInvalid;
    FinishReadChart(&c, ChartDefinitionData::KindNormal, name, createTime, patchCount, diameter);
    c.UUID = uuid;
    c.Barcode = barcode;
    c.Recog = recog;
    // Pages read only for the list entry were checked one by one and are not held.
    if (c.Sheets && !IsStorableChart(c))
        return kDocumentInvalid;
    // record is filled before the chart is handed over, so it must not be null.
    FillChartRecord(record, c);
    record->Recog = recog;
    // With a null chart the read pages are cleared when read goes out of scope.
    read.HandTo(chart);
    return kDocumentOk;
}

int ReadDensityChartFile(DensityBalanceData *record, ChartDefinitionDataSheets *chart, const QString &path)
{
    Store::FileReader reader(path);
    if (!reader.Opened())
        return kDocumentFileError;
    QDataStream &stream = reader.stream;
    QString name, createTime, uuid;
    qint32 templateNumber = 0, secondNumber = 0, patchCount = 0, diameter = 0;
    // Template and second number come first; a failed read here makes the following ReadText fail.
    stream >> templateNumber >> secondNumber;
    if (!ReadText(stream, &name) || !ReadText(stream, &createTime))
        return kDocumentInvalid;
    stream >> patchCount >> diameter;
    if (!ReadText(stream, &uuid))
        return kDocumentInvalid;
    OwnedChart read;
    ChartDefinitionDataSheets &c = read.value;
    // Density charts have no barcode or resolution blocks, so their pages carry no trailer.
    if (!ReadSheetsBlock(stream, &c, 0, chart ? KeepPages::Pages : KeepPages::None))
        return kDocumentInvalid;
    // Files before version 2 store no recognition mode and are read as combining.
    const qint32 recog = reader.version >= 2 ? ReadInt(stream) : ChartDefinitionData::RecogCombine;
    if (!reader.Ok())
        return kDocumentInvalid;
    FinishReadChart(&c, ChartDefinitionData::KindDensity, name, createTime, patchCount, diameter);
    c.UUID = uuid;
    c.Recog = recog;
    // Pages read only for the list entry were checked one by one and are not held.
    if (c.Sheets && !IsStorableChart(c))
        return kDocumentInvalid;
    FillChartRecord(record, c);
    record->Template = templateNumber;
    record->SecondNumber = secondNumber;
    read.HandTo(chart);
    return kDocumentOk;
}

namespace {

// The two measurement kinds differ only in their trailing fields.
int ReadMeasureKind(ChartDesigMeasureData *record, MeasurementDataSheets *measurement, const QString &path,
                    bool density)
{
    Store::FileReader reader(path);
    if (!reader.Opened())
        return kDocumentFileError;
    QDataStream &stream = reader.stream;
    MeasureHeader header;
    if (!header.Read(reader))
        return kDocumentInvalid;
    OwnedMeasurement read;
    MeasurementDataSheets &m = read.value;
    // With a null measurement, pages are checked one at a time and dropped.
    if (!ReadMeasurementBlock(stream, &m, reader.version, measurement != nullptr))
        return kDocumentInvalid;
    if (density) {
        // The barcode texts exist from version 3 and may be as long as the save dialog allows
        // rather than a name's length.
        if (reader.version >= 3 && (!ReadText(stream, &m.BarcodeText1, kMaxSaveDialogTextLength) ||
                                    !ReadText(stream, &m.BarcodeText2, kMaxSaveDialogTextLength)))
            return kDocumentInvalid;
        if (!reader.Ok())
            return kDocumentInvalid;
    } else if (!reader.Ok() ||
               (!stream.atEnd() && !Store::WrittenByNewerVersion(reader.version, QLatin1String(kMeasRecord)))) {
        return kDocumentInvalid;
    }
    // The header's counts go into the measurement even when no caller target will receive it.
    header.Fill(&m, record);
    read.HandTo(measurement);
    return kDocumentOk;
}

} // namespace

int ReadMeasureFile(ChartDesigMeasureData *record, MeasurementDataSheets *measurement, const QString &path)
{
    return ReadMeasureKind(record, measurement, path, false);
}

int ReadDensityMeasureFile(ChartDesigMeasureData *record, MeasurementDataSheets *measurement, const QString &path)
{
    return ReadMeasureKind(record, measurement, path, true);
}

int ReadRecognitionFile(ChartRecogData *record, ChartDefinitionDataSheets *chart, MeasurementDataSheets *measurement,
                        const QString &path)
{
    Store::FileReader reader(path);
    if (!reader.Opened())
        return kDocumentFileError;
    QDataStream &stream = reader.stream;
    MeasureHeader header;
    if (!header.Read(reader))
        return kDocumentInvalid;
    OwnedChart readChart;
    OwnedMeasurement readMeasurement;
    ChartDefinitionDataSheets &c = readChart.value;
    MeasurementDataSheets &m = readMeasurement.value;
    // A recognition file is the header, then a chart pages block with no trailer, then a
    // measurement block.
    if (!ReadSheetsBlock(stream, &c, 0, chart ? KeepPages::Pages : KeepPages::None) ||
        !ReadMeasurementBlock(stream, &m, reader.version, measurement != nullptr) || !reader.Ok())
        return kDocumentInvalid;
    // The recognition header carries no chart patch count, so the chart takes its first page's
    // count, or 0 when no page is held.
    FinishReadChart(&c, ChartDefinitionData::KindNormal, header.name, header.createTime,
                    c.SheetCount > 0 && c.Sheets ? c.Sheets[0].PatchCount : 0, header.diameter);
    // Pages read only for the list entry were checked one by one and are not held.
    if (c.Sheets && !IsStorableChart(c))
        return kDocumentInvalid;
    header.Fill(&m, record);
    // Each part is handed over only after both were read and checked; a null target drops its
    // part.
    readChart.HandTo(chart);
    readMeasurement.HandTo(measurement);
    return kDocumentOk;
}

namespace {

int ListChart(ListWalk &walk, ChartDesigData *record, int *unit)
{
    // A walk that could not open the file reports a file error rather than an invalid document.
    if (!walk.Opened())
        return kDocumentFileError;
    ChartDesigData read;
    if (!walk.Text(&read.ChartName) || !walk.Text(&read.CreateTime))
        return walk.Refuse();
    read.ChartPatchCount = walk.Int();
    read.Diameter = walk.Int();
    if (!walk.Text(&read.UUID))
        return walk.Refuse();
    const qint32 barcode = walk.Int();
    qint32 count = 0, pageUnit = 0;
    if (!walk.Ok() || !IsStorableBarcodeFlag(barcode) ||
        !WalkSheets(walk, ChartPageTrailerBytes(walk.version), &count, &pageUnit))
        return walk.Refuse();
    // The barcode and resolution blocks were already counted by WalkSheets' Fits check, so these
    // skips cannot outrun it.
    if (walk.version >= 2)
        walk.Skip(count * kStoredBarcodeBytes);
    if (walk.version >= 4)
        walk.Skip(count * kStoredResolutionBytes);
    // Before version 5 the mode is not stored and the entry takes the combining mode.
    read.Recog = walk.version >= 5 ? walk.Int() : ChartDefinitionData::RecogCombine;
    if (!walk.Ok())
        return walk.Refuse();
    FillListedChart(record, read, ChartDefinitionData::KindNormal, count);
    record->Recog = read.Recog;
    // The unit is optional output for callers that show it.
    if (unit)
        *unit = pageUnit;
    return kDocumentOk;
}

int ListDensityChart(ListWalk &walk, DensityBalanceData *record)
{
    if (!walk.Opened())
        return kDocumentFileError;
    DensityBalanceData read;
    read.Template = walk.Int();
    read.SecondNumber = walk.Int();
    if (!walk.Text(&read.ChartName) || !walk.Text(&read.CreateTime))
        return walk.Refuse();
    read.ChartPatchCount = walk.Int();
    read.Diameter = walk.Int();
    if (!walk.Text(&read.UUID))
        return walk.Refuse();
    qint32 count = 0, unit = 0;
    if (!WalkSheets(walk, 0, &count, &unit))
        return walk.Refuse();
    // The recognition mode is stepped over; a density list entry has no field for it.
    if (walk.version >= 2)
        walk.Int();
    if (!walk.Ok())
        return walk.Refuse();
    FillListedChart(record, read, ChartDefinitionData::KindDensity, count);
    record->Template = read.Template;
    record->SecondNumber = read.SecondNumber;
    return kDocumentOk;
}

int ListMeasureKind(ListWalk &walk, ChartDesigMeasureData *record, bool density)
{
    if (!walk.Opened())
        return kDocumentFileError;
    ChartDesigMeasureData read;
    if (!WalkMeasureHeader(walk, &read) || !WalkMeasurement(walk, walk.version))
        return walk.Refuse();
    if (density) {
        QString text;
        // Both barcode texts are read into one scratch text only to step past them.
        if (walk.version >= 3 && (!walk.Text(&text) || !walk.Text(&text)))
            return walk.Refuse();
    } else if (!walk.Ok()) {
        return walk.Refuse();
    } else if (!walk.AtEnd() && !Store::WrittenByNewerVersion(walk.version, QLatin1String(kMeasRecord))) {
        return walk.Refuse(Damage::Trailing);
    }
    FillListedMeasure(record, read);
    return kDocumentOk;
}

int ListRecognition(ListWalk &walk, ChartRecogData *record)
{
    if (!walk.Opened())
        return kDocumentFileError;
    ChartRecogData read;
    qint32 count = 0, unit = 0;
    // The walk follows the full reader's order: header, chart pages, measurement block.
    if (!WalkMeasureHeader(walk, &read) || !WalkSheets(walk, 0, &count, &unit) ||
        !WalkMeasurement(walk, walk.version) || !walk.Ok())
        return walk.Refuse();
    FillListedMeasure(record, read);
    return kDocumentOk;
}

} // namespace

int ListChartFile(ChartDesigData *record, const QString &path, int *unit, ListedFile *listed)
{
    ListWalk walk(path);
    // Each call opens its own walk; Noted then records the version, record row and any refusal
    // reason in listed.
    return walk.Noted(ListChart(walk, record, unit), listed, kChartRecord);
}

int ListDensityChartFile(DensityBalanceData *record, const QString &path, ListedFile *listed)
{
    ListWalk walk(path);
    return walk.Noted(ListDensityChart(walk, record), listed, kDensityChartRecord);
}

int ListMeasureFile(ChartDesigMeasureData *record, const QString &path, ListedFile *listed)
{
    ListWalk walk(path);
    return walk.Noted(ListMeasureKind(walk, record, false), listed, kMeasRecord);
}

int ListDensityMeasureFile(ChartDesigMeasureData *record, const QString &path, ListedFile *listed)
{
    ListWalk walk(path);
    return walk.Noted(ListMeasureKind(walk, record, true), listed, kDensityMeasRecord);
}

int ListRecognitionFile(ChartRecogData *record, const QString &path, ListedFile *listed)
{
    ListWalk walk(path);
    return walk.Noted(ListRecognition(walk, record), listed, kRecogRecord);
}

QString InvalidValueText()
{
    // The same translated reason a listed file gets when one of its values is out of range.
    return DamageText(Damage::Value);
}

QString LastDocumentWriteFailure()
{
    // The reason from the last failed file save or noted folder failure, or empty after a save
    // that succeeded.
    return WriteFailure();
}

void NoteDocumentFolderFailure(const QString &path, const QString &reason)
{
    // Replaces any earlier save failure, so the next LastDocumentWriteFailure returns this one.
    WriteFailure() = PathFailure(path, reason);
}
