// Document files: exact bytes of the writers, round trips, older versions, replacement pages, the checks that
// refuse damaged files, truncation at every offset and failing writes.

#include "app/documentfiles.h"
#include "docfixtures.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <functional>

extern "C" {
// The address sanitizer's allocation hooks; null in a build without it.
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void *, size_t),
                                               void (*free_hook)(const volatile void *)) __attribute__((weak));
}

using namespace fixture;

namespace {

// Accepts writes until `limit` bytes are in, then fails every write.
class FailingDevice : public QIODevice {
public:
    // Opens itself for writing at once, so it can be handed straight to a writer.
    explicit FailingDevice(qint64 limit) : m_limit(limit) { open(QIODevice::WriteOnly); }

protected:
    // Reads always fail; the device only takes writes.
    qint64 readData(char *, qint64) override { return -1; }
    // A write that would pass the limit is refused whole, not in part: with a limit of 100, writes
    // of 60 and 50 leave 60 bytes counted and the second returns −1.
    qint64 writeData(const char *, qint64 len) override
    {
        if (m_written + len > m_limit)
            return -1;
        m_written += len;
        return len;
    }

private:
    qint64 m_limit;
    qint64 m_written = 0;
};

// Knobs of a one-page designation chart file built field by field.
struct ChartKnobs {
    // Version 5 writes every trailing group; lower versions leave out the barcode rectangles
    // (below 2), the resolutions (below 4) or the closing int (below 5).
    int version = 5;
    // The page count written in the header; pagesWritten sets how many pages really follow, so the
    // two can disagree.
    qint32 sheetCount = 1;
    int pagesWritten = 1;
    // The UNIT field; 2 is refused by the reader.
    qint32 unit = 0;
    qint32 areaCount = 1;
    qint32 clipCount = 0;
    qint32 imageWidth = 0, imageHeight = 0, imageBits = 0;
    int imageArrayLength = -1; // -1: as the header says
    qint32 patchCount = 2;
    // Row 0 and column 1 lie inside the one area written, so only a value set by a test makes the
    // second patch invalid.
    qint32 area = 0, row = 0, column = 1, format = 1; // of the second patch
    int colourListLength = -1;                       // -1: format + 2
    // The barcode flag after the UUID; 2 is refused.
    qint32 barcode = 1;
};

// Builds a designation chart file field by field from the knobs, so a test can break one field
// while the rest stays well formed.
QByteArray ChartFile(const ChartKnobs &k)
{
    Writer w;
    // Name, time, patch count 2, diameter 1 and UUID in the order goldenDesignationChart shows,
    // then the barcode flag.
    w.version(k.version).t("Knobs").t("2024/01/02 03:04:05").i(2).i(1).t("{uuid}").i(k.barcode);
    w.i(k.sheetCount).i(k.unit);
    for (int p = 0; p < k.pagesWritten; ++p) {
        // Page width, height, patch count and area count.
        w.ints({21000, 29700, k.patchCount, k.areaCount});
        for (int a = 0; a < k.areaCount; ++a)
            w.ints({1, 2, 2, 1000, 2000, 600, 600, 600, 600});
        w.i(0).i(k.clipCount);
        // Eight ints per clip area.
        for (int c = 0; c < k.clipCount; ++c)
            w.ints({1, 2, 3, 4, 5, 6, 7, 8});
        w.ints({k.imageWidth, k.imageHeight, k.imageBits});
        // The image array is written only when the header gives a non-empty image;
        // imageArrayLength can make its length disagree with the header.
        const qint64 size = ImageByteCount(k.imageWidth, k.imageHeight, k.imageBits);
        if (size > 0)
            w.b(QByteArray(k.imageArrayLength < 0 ? int(size) : k.imageArrayLength, '\x7f'));
        for (int n = 0; n < k.patchCount; ++n) {
            if (n == 0) {
                // The first patch is fixed and valid: id 1, area 0, row 0, column 0, format 1 with
                // three values.
                w.ints({1, 0, 0, 0, 1}).list({1, 2, 3});
            } else {
                w.ints({2, k.area, k.row, k.column, k.format});
                // Format f takes f + 2 colour values, so format 1 has 3 and format 6 has 8, as in
                // goldenDesignationChart.
                w.list(Sequence(k.colourListLength < 0 ? k.format + 2 : k.colourListLength, 1));
            }
        }
    }
    // Version 2 adds four barcode rectangle ints per page, which olderVersions reads back as
    // BarcodeLeftTopX 10 and BarcodeHeight 40.
    if (k.version >= 2)
        for (int p = 0; p < k.pagesWritten; ++p)
            w.ints({10, 20, 30, 40});
    // Version 4 adds each page's resolution, 300 here.
    if (k.version >= 4)
        for (int p = 0; p < k.pagesWritten; ++p)
            w.i(300);
    // Version 5 closes with the int goldenDesignationChart writes from Recog; files without it
    // read Recog as 4.
    if (k.version >= 5)
        w.i(2);
    return w.bytes;
}

// Knobs of a one-page designation measurement file.
struct MeasureKnobs {
    // Version 2 ends each page with its resolution; a version 1 file has none and the reader then
    // gives 150.
    int version = 2;
    qint32 pageCount = 1;
    int pagesWritten = 1;
    qint32 mode = 0;
    qint32 imageWidth = 0, imageHeight = 0, imageBits = 0;
    qint32 recordCount = 1;
    qint32 format = 1;
    // A result list must hold exactly this many values.
    int resultListLength = kInstrumentValueCount;
    int colourListLength = -1;
    // Zero bytes appended after the content.
    int trailing = 0;
};

// Builds a designation measurement file from the knobs, page by page, in the layout the golden
// tests show.
QByteArray MeasureFile(const MeasureKnobs &k)
{
    Writer w;
    // Name, time, record count 1 and diameter 2.
    w.version(k.version).t("Meas").t("2024/01/02 03:04:05").i(1).i(2);
    // Page count, mode and serial number.
    w.i(k.pageCount).i(k.mode).t("SN");
    for (int p = 0; p < k.pagesWritten; ++p) {
        w.ints({k.imageWidth, k.imageHeight, k.imageBits});
        const qint64 size = ImageByteCount(k.imageWidth, k.imageHeight, k.imageBits);
        if (size > 0)
            w.b(QByteArray(int(size), '\x01'));
        // Page number 1, the record count and measured count 1, in the order
        // goldenDensityMeasurement writes them.
        w.ints({1, k.recordCount, 1});
        for (int r = 0; r < k.recordCount; ++r) {
            // Six ints, then the result list.
            w.ints({1, 0, 0, 0, 100, 200}).list(Sequence(k.resultListLength, 0.5));
            // Colour format, then its colour values.
            w.i(k.format).list(Sequence(k.colourListLength < 0 ? k.format + 2 : k.colourListLength, 1));
        }
        // From version 2 every page closes with resolution 150.
        if (k.version >= 2)
            w.i(150);
    }
    w.raw(QByteArray(k.trailing, '\0'));
    return w.bytes;
}

// Gate and total for the sanitizer's allocation hook; atomics, because the hook runs on whichever
// thread allocates.
std::atomic<bool> g_counting{false};
std::atomic<qint64> g_allocated{0};

// Adds each allocation's size while counting is on.
void CountAllocation(const volatile void *, size_t size)
{
    if (g_counting.load(std::memory_order_relaxed))
        g_allocated.fetch_add(qint64(size), std::memory_order_relaxed);
}

// Frees are not subtracted, so the total is every byte handed out during the call, not the most
// held at once.
void IgnoreFree(const volatile void *) {}

// Heap bytes handed out while call runs: every allocation counted through the sanitizer's hook, or, in a build
// without the sanitizer, the growth of the resident peak (coarser).
qint64 HeapBytesDuring(const std::function<void()> &call)
{
    // The hooks are installed once per run; the weak declaration leaves the function null in a
    // build without the sanitizer, and an install that returns 0 also selects the fallback.
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks &&
                               __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree) != 0;
    if (hooked) {
        // Counting only between these two stores keeps allocations outside the call out of the
        // total.
        g_allocated = 0;
        g_counting = true;
        call();
        g_counting = false;
        return g_allocated;
    }
    // Fallback: ru_maxrss is taken as kilobytes, hence the factor 1024. It is a peak, so a call
    // that stays under an earlier peak of the process reports 0.
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    call();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    return qint64(after.ru_maxrss - before.ru_maxrss) * 1024;
}

// The front of a version 5 designation chart file, up to its page count.
void ChartFront(Writer &w, qint32 sheetCount)
{
    // Patch count, diameter and barcode flag are 0; then the sheet count and unit 0. The caller
    // writes the pages.
    w.version(5).t("Hostile").t("2024/01/02 03:04:05").i(0).i(0).t("{uuid}").i(0);
    w.i(sheetCount).i(0);
}

// The front of a measurement file of the given version, up to its page count.
void MeasureFront(Writer &w, int version, qint32 pageCount)
{
    // Record count and diameter 0, then the page count, mode 0 and serial.
    w.version(version).t("Hostile").t("2024/01/02 03:04:05").i(0).i(0);
    w.i(pageCount).i(0).t("SN");
}

// 36 bytes, the least a page takes before its barcode and resolution groups.
const QByteArray kEmptyPage(9 * 4, '\0'); // sizes, counts and image header, all 0

} // namespace

// All tests share one temporary directory, and files of the same name are overwritten by later
// tests.
class TestDocFiles : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString Path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // Fails the whole run if the temporary directory could not be made.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // The writer's bytes for a one-page chart with two colour formats, a QR code and a resolution.
    void goldenDesignationChart()
    {
        ChartDefinitionDataSheets chart;
        ChartGuard guard{&chart};
        chart.SheetCount = 1;
        chart.Sheets = NewChartSheets(1);
        auto &s = chart.Sheets[0];
        s.Width = 21000;
        s.Height = 29700;
        s.PatchCount = 2;
        s.AreaCount = 1;
        // The area values and the placement values together make the nine ints of the area on
        // file.
        s.Areas[0] = {1, 2, 2};
        s.Placements[0] = {1000, 2000, 600, 700, 650, 750};
        s.Patches = NewChartPatches(2);
        s.Patches[0] = {1, 0, 0, 0, 1, {10, 20, 30}};
        // Format 6 carries eight colour values.
        s.Patches[1] = {2, 0, 0, 1, 6, {1, 2, 3, 4, 5, 6, 7, 8}};
        s.BarcodeLeftTopX = 500;
        s.BarcodeLeftTopY = 600;
        s.BarcodeWidth = 700;
        s.BarcodeHeight = 800;
        s.ImageDPI = 300;
        chart.Barcode = 1;
        chart.Recog = 1;
        ChartDesigData record;
        record.ChartName = QStringLiteral("Golden");
        record.CreateTime = QStringLiteral("2024/01/02 03:04:05");
        record.ChartPatchCount = 2;
        record.Diameter = 3;
        record.UUID = QStringLiteral("{golden}");

        Writer w;
        // Version 5 header: name, time, patch count 2, diameter 3, UUID, then chart.Barcode.
        w.version(5).t("Golden").t("2024/01/02 03:04:05").i(2).i(3).t("{golden}").i(1);
        // One sheet, unit 0, the page's size and counts, then the area's nine ints.
        w.i(1).i(0).ints({21000, 29700, 2, 1}).ints({1, 2, 2, 1000, 2000, 600, 700, 650, 750});
        // The int before the clip count, no clip areas, and an empty image header with no array
        // after it.
        w.i(0).i(0).ints({0, 0, 0});
        w.ints({1, 0, 0, 0, 1}).list({10, 20, 30});
        w.ints({2, 0, 0, 1, 6}).list({1, 2, 3, 4, 5, 6, 7, 8});
        // The page's barcode rectangle and resolution, then chart.Recog.
        w.ints({500, 600, 700, 800}).i(300).i(1);

        const QString path = Path("golden.vrchart");
        QCOMPARE(SaveChartFile(path, &record, chart), kDocumentOk);
        QCOMPARE(ReadAll(path), w.bytes);
    }

    // Two density measurement pages, the first with a 3 x 2 x 24-bit image.
    void goldenDensityMeasurement()
    {
        // Two pages of one record each; page 2's measured count is set to 0 below.
        MeasurementDataSheets m = MakeMeasurement(2, 1);
        MeasurementGuard guard{&m};
        m.Mode = 1;
        m.SerialNumber = QStringLiteral("SN123");
        m.BarcodeText1 = QStringLiteral("ABC");
        m.BarcodeText2 = QStringLiteral("DEF");
        auto &p0 = m.Sheets[0];
        p0.Width = 3;
        p0.Height = 2;
        p0.BitPerPixel = 24;
        p0.ImageBytes = NewImageBytes(18);
        // Distinct bytes 0, 13, 26 … 221, so a reordered or shifted image shows.
        for (int k = 0; k < 18; ++k)
            p0.ImageBytes[k] = static_cast<unsigned char>(k * 13);
        m.Sheets[0].Records[0].ColorFormat = 2;
        m.Sheets[0].Records[0].ColorValue[3] = 40.0f;
        m.Sheets[1].MeasuredCount = 0;
        ChartDesigMeasureData record;
        record.ChartName = QStringLiteral("DM");
        record.CreateTime = QStringLiteral("2024/05/06 07:08:09");
        record.RecordCount = 2;
        record.Diameter = 1;

        QByteArray image;
        for (int k = 0; k < 18; ++k)
            image.append(char(k * 13));
        Writer w;
        // Version 3: header with record count 2 and diameter 1, then page count 2, mode 1 and the
        // serial.
        w.version(3).t("DM").t("2024/05/06 07:08:09").i(2).i(1);
        w.i(2).i(1).t("SN123");
        // Page 1: its 3 × 2 × 24-bit image of 18 bytes, then page number 1, one record and one
        // measured.
        w.ints({3, 2, 24}).b(image).ints({1, 1, 1});
        // The record's format 2 carries four colour values, the fourth being the 40 set above, and
        // the page closes with resolution 200.
        w.ints({1, 0, 0, 0, 1000, 2000}).list(Sequence(152, 0.0, 0.25)).i(2).list({10, 20, 30, 40}).i(200);
        // Page 2 has no image; page number 2, one record, measured count 0.
        w.ints({0, 0, 0}).ints({2, 1, 0});
        w.ints({1, 0, 0, 0, 1000, 2000}).list(Sequence(152, 1.0, 0.25)).i(1).list({10, 20, 30}).i(200);
        // A version 3 density measurement ends with the two barcode texts.
        w.t("ABC").t("DEF");

        const QString path = Path("golden.vrmeas");
        QCOMPARE(SaveDensityMeasureFile(path, &record, m), kDocumentOk);
        QCOMPARE(ReadAll(path), w.bytes);
    }

    // The writer's bytes for the kinds that share the blocks above: a density chart, a designation measurement
    // and a recognition measurement, each of one page with one patch or record.
    void goldenOtherKinds()
    {
        // One page with one patch and one measured record, shared by the three files below.
        ChartDefinitionDataSheets chart = MakeChart(1, 1, 1);
        MeasurementDataSheets m = MakeMeasurement(1, 1);
        ChartGuard g1{&chart};
        MeasurementGuard g2{&m};
        m.Sheets[0].Records[0].ColorFormat = 3;
        m.Sheets[0].Records[0].ColorValue[4] = 0.125f;

        Writer page;
        // The page block exactly as both the density chart and the recognition file write it.
        page.ints({21000, 29700, 1, 1}).ints({1, 1, 1, 1000, 2000, 600, 600, 600, 600});
        page.i(0).i(0).ints({0, 0, 0}).ints({1, 0, 0, 0, 1}).list({0, 100, 200});
        Writer measured;
        // The measurement block shared by a designation measurement and a recognition file: page
        // count, mode, serial, then the page.
        measured.i(1).i(0).t("SN000001").ints({0, 0, 0}).ints({1, 1, 1});
        measured.ints({1, 0, 0, 0, 1000, 2000}).list(Sequence(152, 0.0, 0.25));
        // Format 3 carries five colour values, the fifth being the 0.125 set above.
        measured.i(3).list({10, 20, 30, 0, 0.125}).i(200);

        DensityBalanceData density;
        density.Template = 7;
        density.SecondNumber = 2;
        density.ChartName = QStringLiteral("D");
        density.CreateTime = QStringLiteral("2024/01/02 03:04:05");
        density.ChartPatchCount = 1;
        density.Diameter = 4;
        density.UUID = QStringLiteral("{d}");
        Writer w;
        // Density chart version 2: Template and SecondNumber come before the name; after the UUID
        // there is no barcode flag, only the sheet count and unit.
        w.version(2).i(7).i(2).t("D").t("2024/01/02 03:04:05").i(1).i(4).t("{d}").i(1).i(0);
        // Unlike a designation chart, no barcode rectangle or resolution follows the page, only
        // one closing int.
        w.raw(page.bytes).i(1);
        QCOMPARE(SaveDensityChartFile(Path("golden_density.vrchart"), &density, chart), kDocumentOk);
        QCOMPARE(ReadAll(Path("golden_density.vrchart")), w.bytes);

        ChartDesigMeasureData record;
        record.ChartName = QStringLiteral("M");
        record.CreateTime = QStringLiteral("2024/01/02 03:04:05");
        record.RecordCount = 1;
        record.Diameter = 2;
        Writer mw;
        // A version 2 designation measurement carries no barcode texts after its pages.
        mw.version(2).t("M").t("2024/01/02 03:04:05").i(1).i(2).raw(measured.bytes);
        QCOMPARE(SaveMeasureFile(Path("golden.vrmeas"), &record, m), kDocumentOk);
        QCOMPARE(ReadAll(Path("golden.vrmeas")), mw.bytes);

        ChartRecogData recognition;
        recognition.ChartName = QStringLiteral("R");
        recognition.CreateTime = QStringLiteral("2024/01/02 03:04:05");
        recognition.RecordCount = 1;
        recognition.Diameter = 3;
        Writer rw;
        // A recognition file puts record count and diameter, then the chart's sheet count, unit
        // and page, directly before the measurement block, with no UUID and no barcode or
        // resolution groups.
        rw.version(2).t("R").t("2024/01/02 03:04:05").i(1).i(3).i(1).i(0).raw(page.bytes).raw(measured.bytes);
        QCOMPARE(SaveRecognitionFile(Path("golden_recognition.vrmeas"), &recognition, chart, m), kDocumentOk);
        QCOMPARE(ReadAll(Path("golden_recognition.vrmeas")), rw.bytes);
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("designation chart") << 0;
        QTest::newRow("density chart") << 1;
        QTest::newRow("designation measurement") << 2;
        QTest::newRow("density measurement") << 3;
        QTest::newRow("recognition measurement") << 4;
    }

    // Write, read, write: the same bytes.
    void roundTrip()
    {
        QFETCH(int, kind);
        // Two pages of chart and measurement; reading the first file and saving what was read must
        // give the same bytes, so nothing the reader drops or the writer adds goes unseen.
        ChartDefinitionDataSheets chart = MakeChart(2);
        MeasurementDataSheets m = MakeMeasurement(2);
        ChartGuard g1{&chart};
        MeasurementGuard g2{&m};
        chart.Barcode = 1;
        m.BarcodeText1 = QStringLiteral("A");
        m.BarcodeText2 = QStringLiteral("B");
        // Each kind gets its own pair of files in the shared directory.
        const QString first = Path(QStringLiteral("rt%1a").arg(kind));
        const QString second = Path(QStringLiteral("rt%1b").arg(kind));
        ChartDefinitionDataSheets readChart;
        MeasurementDataSheets readMeasurement;
        ChartGuard g3{&readChart};
        MeasurementGuard g4{&readMeasurement};
        switch (kind) {
        case 0: {
            ChartDesigData r{1, 0, 0, 2, chart.ChartPatchCount, 2, 0, "{u}", "Name", "2024/01/01 00:00:00", 1};
            QCOMPARE(SaveChartFile(first, &r, chart), kDocumentOk);
            ChartDesigData back;
            QCOMPARE(ReadChartFile(&back, &readChart, first), kDocumentOk);
            QCOMPARE(back.ChartName, r.ChartName);
            QCOMPARE(back.SheetCount, 2);
            // A patch of the second page is checked, not only the first page.
            QCOMPARE(readChart.Sheets[1].Patches[3].ID, 8);
            QCOMPARE(SaveChartFile(second, &back, readChart), kDocumentOk);
            break;
        }
        case 1: {
            DensityBalanceData r;
            r.Template = 7;
            r.SecondNumber = 1;
            r.ChartName = "D";
            r.ChartPatchCount = chart.ChartPatchCount;
            QCOMPARE(SaveDensityChartFile(first, &r, chart), kDocumentOk);
            DensityBalanceData back;
            QCOMPARE(ReadDensityChartFile(&back, &readChart, first), kDocumentOk);
            QCOMPARE(back.Template, 7);
            QCOMPARE(back.SecondNumber, 1);
            QCOMPARE(readChart.Kind, 1);
            QCOMPARE(SaveDensityChartFile(second, &back, readChart), kDocumentOk);
            break;
        }
        case 2:
        case 3: {
            ChartDesigMeasureData r{1, 1, m.RecordCount, 2, "M", "2024/01/01 00:00:00"};
            // The casts pick the five-parameter overloads so both saves share one function pointer
            // type; nullptr and −1 pass no page.
            auto save = kind == 2 ? static_cast<int (*)(const QString &, ChartDesigMeasureData *,
                                                        const MeasurementDataSheets &, const MeasurementData *, int)>(
                                        SaveMeasureFile)
                                  : static_cast<int (*)(const QString &, ChartDesigMeasureData *,
                                                        const MeasurementDataSheets &, const MeasurementData *, int)>(
                                        SaveDensityMeasureFile);
            auto read = kind == 2 ? ReadMeasureFile : ReadDensityMeasureFile;
            QCOMPARE(save(first, &r, m, nullptr, -1), kDocumentOk);
            ChartDesigMeasureData back;
            QCOMPARE(read(&back, &readMeasurement, first), kDocumentOk);
            QCOMPARE(readMeasurement.SheetCount, 2);
            QCOMPARE(readMeasurement.Sheets[1].Records[2].Values[151], m.Sheets[1].Records[2].Values[151]);
            // Only a density measurement keeps the barcode texts; a designation measurement reads
            // them back empty.
            QCOMPARE(readMeasurement.BarcodeText1, kind == 3 ? QStringLiteral("A") : QString());
            QCOMPARE(save(second, &back, readMeasurement, nullptr, -1), kDocumentOk);
            break;
        }
        case 4: {
            ChartRecogData r{1, 0, m.RecordCount, 2, "R", "2024/01/01 00:00:00"};
            QCOMPARE(SaveRecognitionFile(first, &r, chart, m), kDocumentOk);
            ChartRecogData back;
            QCOMPARE(ReadRecognitionFile(&back, &readChart, &readMeasurement, first), kDocumentOk);
            QCOMPARE(readChart.ChartPatchCount, 4);
            QCOMPARE(readMeasurement.SheetCount, 2);
            QCOMPARE(SaveRecognitionFile(second, &back, readChart, readMeasurement), kDocumentOk);
            break;
        }
        }
        // The second file, written from what was read, must equal the first byte for byte.
        QCOMPARE(ReadAll(second), ReadAll(first));
    }

    // A document written before names were bounded (here by the writer, which takes any text) lists and opens
    // with each text cut to the 100 characters of a name, so that no list lays out the rest; a character outside
    // the BMP counts as one and goes whole. A density measurement's print ID and printer address keep the 255
    // characters the save dialog takes.
    void longTextsCutOnRead_data()
    {
        // Each row: document kind, the text saved in every text field, what every name must list
        // and read as, and what a density measurement's barcode texts read as.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("printTexts"); // as a density measurement keeps them
        const QString hundred(100, QLatin1Char('A'));
        // 100 A's then 20,000 B's, so the kept part and the cut part can be told apart.
        const QString longText = hundred + QString(20000, QLatin1Char('B'));
        // 255 characters, the most the print texts keep.
        const QString print255 = hundred + QString(155, QLatin1Char('B'));
        const QString emoji = QStringLiteral("\U0001F600");
        // 99 A's, then the emoji in two UTF-16 units; counted as one character it is the 100th, so
        // the cut keeps 99 A's and the whole emoji and drops the B's.
        const QString pairAtCut = QString(99, QLatin1Char('A')) + emoji + QString(10, 'B');
        QString hundredEmoji;
        for (int i = 0; i < 100; ++i)
            hundredEmoji += emoji;
        const char *const kinds[] = {"designation chart", "density chart", "designation measurement",
                                     "density measurement", "recognition measurement"};
        // In every kind the 20,100-character text is cut to its 100 A's.
        for (int kind = 0; kind < 5; ++kind)
            QTest::newRow(kinds[kind]) << kind << longText << hundred << print255;
        QTest::newRow("designation chart, pair at the cut")
            << 0 << pairAtCut << QString(99, QLatin1Char('A')) + emoji << pairAtCut;
        QTest::newRow("density measurement, pair at the cut")
            << 3 << pairAtCut << QString(99, QLatin1Char('A')) + emoji << pairAtCut;
        // 100 emoji are 200 UTF-16 units but 100 characters, so nothing is cut.
        QTest::newRow("designation chart, 100 emoji") << 0 << hundredEmoji << hundredEmoji << hundredEmoji;
        // 101 emoji: names keep 100, while the print texts keep all 101, being under 255.
        QTest::newRow("density measurement, 101 emoji")
            << 3 << hundredEmoji + emoji << hundredEmoji << hundredEmoji + emoji;
        // 256 characters: print texts keep 255, names 100.
        QTest::newRow("density measurement, 256") << 3 << print255 + QLatin1Char('C') << hundred << print255;
        // A text of exactly the limit passes unchanged.
        QTest::newRow("designation chart, exactly 100") << 0 << hundred << hundred << hundred;
        QTest::newRow("measurement, 101") << 2 << hundred + QLatin1Char('B') << hundred << hundred;
    }
    void longTextsCutOnRead()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QFETCH(QString, printTexts);
        ChartDefinitionDataSheets chart = MakeChart(1);
        MeasurementDataSheets m = MakeMeasurement(1);
        ChartGuard g1{&chart};
        MeasurementGuard g2{&m};
        // The barcode texts are checked only for a density measurement, the one kind that stores
        // them.
        m.BarcodeText1 = text;
        m.BarcodeText2 = text;
        const QString path = Path(QStringLiteral("long%1").arg(kind));
        ChartDefinitionDataSheets readChart;
        MeasurementDataSheets readMeasurement;
        ChartGuard g3{&readChart};
        MeasurementGuard g4{&readMeasurement};
        // Each text of the record as listed, then as read whole.
        QVector<QStringList> texts(2);
        switch (kind) {
        case 0: {
            // The same text goes into name, creation time and UUID.
            ChartDesigData r{1, 0, 0, 1, chart.ChartPatchCount, 2, 0, text, text, text, 1};
            QCOMPARE(SaveChartFile(path, &r, chart), kDocumentOk);
            ChartDesigData listed;
            ChartDesigData read;
            QCOMPARE(ListChartFile(&listed, path), kDocumentOk);
            QCOMPARE(ReadChartFile(&read, &readChart, path), kDocumentOk);
            texts[0] << listed.ChartName << listed.CreateTime << listed.UUID;
            texts[1] << read.ChartName << read.CreateTime << read.UUID << readChart.ChartName;
            break;
        }
        case 1: {
            DensityBalanceData r;
            r.ChartName = r.CreateTime = r.UUID = text;
            r.ChartPatchCount = chart.ChartPatchCount;
            QCOMPARE(SaveDensityChartFile(path, &r, chart), kDocumentOk);
            DensityBalanceData listed;
            DensityBalanceData read;
            QCOMPARE(ListDensityChartFile(&listed, path), kDocumentOk);
            QCOMPARE(ReadDensityChartFile(&read, &readChart, path), kDocumentOk);
            texts[0] << listed.ChartName << listed.CreateTime << listed.UUID;
            texts[1] << read.ChartName << read.CreateTime << read.UUID << readChart.ChartName;
            break;
        }
        case 2:
        case 3: {
            ChartDesigMeasureData r{1, 1, m.RecordCount, 2, text, text};
            ChartDesigMeasureData listed;
            ChartDesigMeasureData read;
            if (kind == 2) {
                QCOMPARE(SaveMeasureFile(path, &r, m), kDocumentOk);
                QCOMPARE(ListMeasureFile(&listed, path), kDocumentOk);
                QCOMPARE(ReadMeasureFile(&read, &readMeasurement, path), kDocumentOk);
            } else {
                QCOMPARE(SaveDensityMeasureFile(path, &r, m), kDocumentOk);
                QCOMPARE(ListDensityMeasureFile(&listed, path), kDocumentOk);
                QCOMPARE(ReadDensityMeasureFile(&read, &readMeasurement, path), kDocumentOk);
                QCOMPARE(readMeasurement.BarcodeText1, printTexts);
                QCOMPARE(readMeasurement.BarcodeText2, printTexts);
            }
            texts[0] << listed.ChartName << listed.CreateTime;
            texts[1] << read.ChartName << read.CreateTime;
            break;
        }
        case 4: {
            ChartRecogData r{1, 0, m.RecordCount, 2, text, text};
            QCOMPARE(SaveRecognitionFile(path, &r, chart, m), kDocumentOk);
            ChartRecogData listed;
            ChartRecogData read;
            QCOMPARE(ListRecognitionFile(&listed, path), kDocumentOk);
            QCOMPARE(ReadRecognitionFile(&read, &readChart, &readMeasurement, path), kDocumentOk);
            texts[0] << listed.ChartName << listed.CreateTime;
            texts[1] << read.ChartName << read.CreateTime;
            break;
        }
        }
        // Listed and read texts alike must equal the expected cut.
        for (const QStringList &list : texts)
            for (const QString &read : list)
                QCOMPARE(read, expected);
    }

    // Charts come back without page images and clip areas; measurement pages keep their images.
    void imagesOnRead()
    {
        ChartDefinitionDataSheets chart = MakeChart(1);
        MeasurementDataSheets m = MakeMeasurement(1);
        ChartGuard g1{&chart};
        MeasurementGuard g2{&m};
        auto &s = chart.Sheets[0];
        // The chart page gets an 8-bit 4 × 3 image of 12 bytes and two clip areas, all of which
        // the chart read must drop.
        s.HasImage = 1;
        s.ImageWidth = 4;
        s.ImageHeight = 3;
        s.BitPerPixel = 8;
        s.ImageBytes = NewImageBytes(12);
        std::fill_n(s.ImageBytes.get(), 12, 0);
        s.ClipAreaCount = 2;
        // A clip area with non-zero corners, so a clip left behind would show.
        s.ClipAreas[1] = {1, 2, 3, 4, 5, 6, 7, 8};
        auto &p = m.Sheets[0];
        p.Width = 4;
        p.Height = 3;
        p.BitPerPixel = 8;
        p.ImageBytes = NewImageBytes(12);
        // Bytes 200 to 211, so the measurement image read back cannot pass for zeros.
        for (int k = 0; k < 12; ++k)
            p.ImageBytes[k] = static_cast<unsigned char>(200 + k);

        ChartRecogData record;
        const QString path = Path("images.vrmeas");
        // A recognition file holds both chart and measurement, so one read checks both rules.
        QCOMPARE(SaveRecognitionFile(path, &record, chart, m), kDocumentOk);
        ChartDefinitionDataSheets readChart;
        MeasurementDataSheets readMeasurement;
        ChartGuard g3{&readChart};
        MeasurementGuard g4{&readMeasurement};
        QCOMPARE(ReadRecognitionFile(&record, &readChart, &readMeasurement, path), kDocumentOk);
        const auto &rs = readChart.Sheets[0];
        QCOMPARE(rs.HasImage, 0);
        QCOMPARE(rs.ClipAreaCount, 0);
        // The second clip area was written with corners 1 to 8 and must read back cleared.
        QCOMPARE(rs.ClipAreas[1].RightBottomY, 0);
        QCOMPARE(rs.ImageWidth + rs.ImageHeight + rs.BitPerPixel, 0);
        QVERIFY(!rs.ImageBytes);
        const auto &rp = readMeasurement.Sheets[0];
        QCOMPARE(rp.Width, 4);
        QVERIFY(rp.ImageBytes);
        // The measurement image comes back byte for byte.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(rp.ImageBytes.get()), 12),
                 QByteArray(reinterpret_cast<const char *>(p.ImageBytes.get()), 12));
    }

    // Groups a version lacks are filled as older files expect.
    void olderVersions()
    {
        ChartKnobs k;
        ChartDefinitionDataSheets chart;
        ChartGuard g{&chart};
        ChartDesigData record;
        // Versions 1 and 4 lack the closing int, which then reads as 4; version 1 also lacks the
        // barcode rectangles and resolutions, which read as 0.
        for (int version : {1, 4}) {
            k.version = version;
            QVERIFY(WriteFile(Path("old.vrchart"), ChartFile(k)));
            QCOMPARE(ReadChartFile(&record, &chart, Path("old.vrchart")), kDocumentOk);
            QCOMPARE(chart.Recog, 4);
            QCOMPARE(record.Recog, 4);
            QCOMPARE(chart.Sheets[0].BarcodeLeftTopX, version == 1 ? 0 : 10);
            QCOMPARE(chart.Sheets[0].BarcodeHeight, version == 1 ? 0 : 40);
            QCOMPARE(chart.Sheets[0].ImageDPI, version == 1 ? 0 : 300);
        }

        Writer density;
        // Density chart version 1: Template 7, 0, name, time, patch count 1, diameter 0 and UUID,
        // then one sheet and unit 0.
        density.version(1).i(7).i(0).t("A4_1").t("2018/01/01 00:00:00").i(1).i(0).t("{u}");
        density.i(1).i(0).ints({21000, 29700, 1, 1}).ints({1, 1, 1, 400, 0, 600, 600, 600, 600});
        // The int before the clip count, no clip areas and no image, then one patch of format 2
        // with four values; no closing int follows.
        density.ints({0, 0, 0, 0, 0}).ints({1, 0, 0, 0, 2}).list({0, 0, 0, 100});
        QVERIFY(WriteFile(Path("old_density.vrchart"), density.bytes));
        DensityBalanceData densityRecord;
        QCOMPARE(ReadDensityChartFile(&densityRecord, &chart, Path("old_density.vrchart")), kDocumentOk);
        QCOMPARE(chart.Recog, 4);
        QCOMPARE(densityRecord.Template, 7);

        MeasureKnobs mk;
        mk.version = 1;
        MeasurementDataSheets m;
        MeasurementGuard gm{&m};
        ChartDesigMeasureData measureRecord;
        // Version 1 measurement pages have no resolution; the reader gives 150.
        QVERIFY(WriteFile(Path("old.vrmeas"), MeasureFile(mk)));
        QCOMPARE(ReadMeasureFile(&measureRecord, &m, Path("old.vrmeas")), kDocumentOk);
        QCOMPARE(m.Sheets[0].ImageDPI, 150);

        // A version 2 density measurement has no barcode texts.
        mk.version = 2;
        QVERIFY(WriteFile(Path("old_density.vrmeas"), MeasureFile(mk)));
        QCOMPARE(ReadDensityMeasureFile(&measureRecord, &m, Path("old_density.vrmeas")), kDocumentOk);
        // A version 2 density measurement ends after its pages, so both texts read empty.
        QVERIFY(m.BarcodeText1.isEmpty() && m.BarcodeText2.isEmpty());
        QCOMPARE(m.Sheets[0].ImageDPI, 150);

        // A version 1 recognition measurement: pages block, then a measurement block without resolutions.
        Writer recog;
        // Header with record count 1 and diameter 0, then the chart's sheet count, unit and one
        // page.
        recog.version(1).t("R").t("2024/01/01 00:00:00").i(1).i(0);
        recog.i(1).i(0).ints({21000, 29700, 1, 1}).ints({1, 1, 1, 400, 0, 600, 600, 600, 600});
        recog.ints({0, 0, 0, 0, 0}).ints({1, 0, 0, 0, 1}).list({1, 2, 3});
        // Measurement block: two pages, mode 0 and the serial.
        recog.i(2).i(0).t("SN");
        for (int p = 0; p < 2; ++p) {
            // No image; page number p + 1, one record, one measured; no resolution follows the
            // page.
            recog.ints({0, 0, 0}).ints({p + 1, 1, 1});
            recog.ints({1, 0, 0, 0, 0, 0}).list(Sequence(152, 1)).i(1).list({1, 2, 3});
        }
        QVERIFY(WriteFile(Path("old_recog.vrmeas"), recog.bytes));
        ChartRecogData recogRecord;
        QCOMPARE(ReadRecognitionFile(&recogRecord, &chart, &m, Path("old_recog.vrmeas")), kDocumentOk);
        QCOMPARE(m.SheetCount, 2);
        QCOMPARE(m.Sheets[0].ImageDPI, 150);
        QCOMPARE(m.Sheets[1].ImageDPI, 150);
        // The second page's number 2 is read from its page header.
        QCOMPARE(m.Sheets[1].PageNumber, 2);
    }

    void replacementChartPage()
    {
        // Three pages of four patches, twelve in all.
        ChartDefinitionDataSheets chart = MakeChart(3);
        ChartGuard g1{&chart};
        ChartDefinitionData::Sheet page;
        // A page of nine patches whose ninth has id 108, as the checks below expect.
        FillPage(&page, 3, 3, 100);
        page.BarcodeLeftTopX = 4444;
        page.ImageDPI = 600;
        ChartDesigData record;
        record.ChartPatchCount = chart.ChartPatchCount;
        const QString path = Path("replace.vrchart");

        // Index 1 replaces the second page: the record's patch count becomes 12 − 4 + 9 = 17.
        QCOMPARE(SaveChartFile(path, &record, chart, &page, 1), kDocumentOk);
        QCOMPARE(record.ChartPatchCount, 12 - 4 + 9);
        ChartDefinitionDataSheets back;
        ChartGuard g2{&back};
        ChartDesigData backRecord;
        QCOMPARE(ReadChartFile(&backRecord, &back, path), kDocumentOk);
        QCOMPARE(back.SheetCount, 3);
        QCOMPARE(back.ChartPatchCount, 17);
        QCOMPARE(back.Sheets[1].PatchCount, 9);
        QCOMPARE(back.Sheets[1].Patches[8].ID, 108);
        // The replacement page brings its own barcode rectangle and resolution.
        QCOMPARE(back.Sheets[1].BarcodeLeftTopX, 4444);
        QCOMPARE(back.Sheets[1].ImageDPI, 600);
        // The third page keeps its own values and patches.
        QCOMPARE(back.Sheets[2].BarcodeLeftTopX, 400);
        QCOMPARE(back.Sheets[2].Patches[0].ID, 9);

        // The save above left 17 in the record, while chart still holds 12 patches.
        record.ChartPatchCount = 12;
        // Index −1 appends the page: 12 + 9 = 21 patches on four pages.
        QCOMPARE(SaveChartFile(path, &record, chart, &page, -1), kDocumentOk);
        QCOMPARE(record.ChartPatchCount, 21);
        QCOMPARE(ReadChartFile(&backRecord, &back, path), kDocumentOk);
        QCOMPARE(back.SheetCount, 4);
        QCOMPARE(back.Sheets[3].PatchCount, 9);
        QCOMPARE(back.Sheets[3].ImageDPI, 600);
        QCOMPARE(back.Sheets[0].PatchCount, 4);

        // An index past the pages writes nothing.
        const QByteArray before = ReadAll(path);
        // With three pages, index 3 is past the end and refused, and the file is left as it was.
        QCOMPARE(SaveChartFile(path, &record, chart, &page, 3), kDocumentInvalid);
        QCOMPARE(ReadAll(path), before);
        // The page has no guard, so it is cleared by hand.
        ClearSheetData(&page);
    }

    void replacementMeasurementPage()
    {
        // Two pages of four records, eight in all.
        MeasurementDataSheets m = MakeMeasurement(2, 4);
        MeasurementGuard g1{&m};
        MeasurementData page;
        // A page of six records whose values are 50.0 and whose number is 3, as the checks below
        // show.
        FillMeasuredPage(&page, 3, 6, 50.0f);
        ChartDesigMeasureData record;
        record.RecordCount = 8;
        const QString path = Path("append.vrmeas");
        // Index −1 appends the page as a third: 8 + 6 = 14 records.
        QCOMPARE(SaveMeasureFile(path, &record, m, &page, -1), kDocumentOk);
        QCOMPARE(record.RecordCount, 14);
        // The page count field follows the fixed header: version, two texts and two ints.
        MeasurementDataSheets back;
        MeasurementGuard g2{&back};
        ChartDesigMeasureData backRecord;
        QCOMPARE(ReadMeasureFile(&backRecord, &back, path), kDocumentOk);
        QCOMPARE(back.SheetCount, 3);
        QCOMPARE(back.Sheets[0].PageNumber, 1);
        QCOMPARE(back.Sheets[1].PageNumber, 2);
        QCOMPARE(back.Sheets[2].PageNumber, 3);
        // The appended page keeps its own number, 3.
        QCOMPARE(back.Sheets[2].RecordCount, 6);

        // Replace page 1 of the three.
        QCOMPARE(SaveMeasureFile(path, &backRecord, back, &page, 1), kDocumentOk);
        // Four records out and six in: 14 − 4 + 6 = 16.
        QCOMPARE(backRecord.RecordCount, 14 - 4 + 6);
        MeasurementDataSheets again;
        MeasurementGuard g3{&again};
        QCOMPARE(ReadMeasureFile(&backRecord, &again, path), kDocumentOk);
        QCOMPARE(again.SheetCount, 3);
        // The page at position 1 carries the number 3 it was given, not its position.
        QCOMPARE(again.Sheets[1].PageNumber, 3);
        QCOMPARE(again.Sheets[1].Records[5].Values[0], 50.0f);
        QCOMPARE(again.RecordCount, 16);
        // The page has no guard, so it is cleared by hand.
        ClearMeasurementPage(&page);
    }

    void invalidChart_data()
    {
        // Each row names a field to break, the value to put there and the result expected; the
        // enum's order must match the case numbers in invalidChart.
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("result");
        enum { None, SheetCount, Unit, AreaCount, Area, Row, Column, Format, Barcode, ClipCount, PatchCount,
               ColourList, ImageWidth, HugeImage, ShortImage, HugeSheetCount };
        QTest::newRow("valid") << int(None) << 0 << kDocumentOk;
        QTest::newRow("SheetCount -1") << int(SheetCount) << -1 << kDocumentInvalid;
        QTest::newRow("UNIT 2") << int(Unit) << 2 << kDocumentInvalid;
        QTest::newRow("AreaCount 51") << int(AreaCount) << 51 << kDocumentInvalid;
        // Fifty areas are accepted and fifty-one refused; ClipAreaCount has the same bound.
        QTest::newRow("AreaCount 50") << int(AreaCount) << 50 << kDocumentOk;
        // An area index equal to the count of one area is one past the end.
        QTest::newRow("Area = AreaCount") << int(Area) << 1 << kDocumentInvalid;
        QTest::newRow("Area -1") << int(Area) << -1 << kDocumentInvalid;
        QTest::newRow("Row = RowCount") << int(Row) << 1 << kDocumentInvalid;
        QTest::newRow("Row -1") << int(Row) << -1 << kDocumentInvalid;
        QTest::newRow("Column = ColumnCount") << int(Column) << 2 << kDocumentInvalid;
        QTest::newRow("Column -1") << int(Column) << -1 << kDocumentInvalid;
        // Format 7 and −1 lie outside the formats the reader takes.
        QTest::newRow("ColorFormat 7") << int(Format) << 7 << kDocumentInvalid;
        QTest::newRow("ColorFormat -1") << int(Format) << -1 << kDocumentInvalid;
        QTest::newRow("Barcode 2") << int(Barcode) << 2 << kDocumentInvalid;
        QTest::newRow("ClipAreaCount 51") << int(ClipCount) << 51 << kDocumentInvalid;
        QTest::newRow("ClipAreaCount -1") << int(ClipCount) << -1 << kDocumentInvalid;
        QTest::newRow("ClipAreaCount 50") << int(ClipCount) << 50 << kDocumentOk;
        QTest::newRow("PatchCount -1") << int(PatchCount) << -1 << kDocumentInvalid;
        // Format 6 needs exactly eight values, so nine and two are both refused.
        QTest::newRow("colour list of 9") << int(ColourList) << 9 << kDocumentInvalid;
        QTest::newRow("colour list shorter than its format") << int(ColourList) << 2 << kDocumentInvalid;
        QTest::newRow("image width -1") << int(ImageWidth) << -1 << kDocumentInvalid;
        // The header claims 100000 × 100000 pixels of 32 bits, about 40 GB, behind an array of ten
        // bytes.
        QTest::newRow("image 100000 x 100000 x 32, 10 bytes") << int(HugeImage) << 0 << kDocumentInvalid;
        // 3 × 2 pixels of 24 bits need 18 bytes; the array holds 17.
        QTest::newRow("image array one byte short") << int(ShortImage) << 0 << kDocumentInvalid;
        // A billion sheets with bytes for one page.
        QTest::newRow("SheetCount 1000000000") << int(HugeSheetCount) << 0 << kDocumentInvalid;
    }

    void invalidChart()
    {
        QFETCH(int, field);
        QFETCH(int, value);
        QFETCH(int, result);
        ChartKnobs k;
        switch (field) {
        // No pages follow, so only the count is wrong.
        case 1: k.sheetCount = value; k.pagesWritten = 0; break;
        case 2: k.unit = value; break;
        case 3: k.areaCount = value; break;
        case 4: k.area = value; break;
        case 5: k.row = value; break;
        case 6: k.column = value; break;
        // The colour list stays at three values, so only the format is wrong.
        case 7: k.format = value; k.colourListLength = 3; break;
        case 8: k.barcode = value; break;
        case 9: k.clipCount = value; break;
        case 10: k.patchCount = value; break;
        // Format 6 expects eight values; only the list length varies.
        case 11: k.format = 6; k.colourListLength = value; break;
        // A 2-row 8-bit image with the width under test.
        case 12: k.imageWidth = value; k.imageHeight = 2; k.imageBits = 8; break;
        case 13: k.imageWidth = k.imageHeight = 100000; k.imageBits = 32; k.imageArrayLength = 10; break;
        case 14: k.imageWidth = 3; k.imageHeight = 2; k.imageBits = 24; k.imageArrayLength = 17; break;
        case 15: k.sheetCount = 1000000000; break;
        }
        QVERIFY(WriteFile(Path("invalid.vrchart"), ChartFile(k)));
        ChartDesigData record;
        // A marker a refused read must leave in place.
        record.ChartName = QStringLiteral("untouched");
        ChartDefinitionDataSheets chart;
        ChartGuard g{&chart};
        QCOMPARE(ReadChartFile(&record, &chart, Path("invalid.vrchart")), result);
        if (result != kDocumentOk) {
            QCOMPARE(record.ChartName, QStringLiteral("untouched"));
            // A refused read leaves the chart without sheets.
            QVERIFY(!chart.Sheets);
        }
    }

    // Why the list reader leaves a file out, as the start-up report names it, and the format version it found.
    void listingReasons_data()
    {
        // Each row: file bytes, whether the measurement lister reads them, the version reported
        // and the reason given, empty for a file that lists.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("measurement");
        QTest::addColumn<int>("version");
        QTest::addColumn<QString>("damage");
        ChartKnobs sound;
        ChartKnobs unit;
        unit.unit = 2;
        ChartKnobs huge;
        huge.sheetCount = 1000000000;
        MeasureKnobs trailing;
        trailing.trailing = 1;
        MeasureKnobs mode;
        mode.mode = 4;
        QByteArray newer = ChartFile(sound);
        // Changing the first byte makes the version 5 chart a version 6 one, which still lists and
        // is not called damaged.
        newer[0] = 6;
        const QString none;
        QTest::newRow("sound chart") << ChartFile(sound) << false << 5 << none;
        QTest::newRow("chart of a newer format") << newer << false << 6 << none;
        QTest::newRow("UNIT 2") << ChartFile(unit) << false << 5 << "it holds a value no such document holds";
        QTest::newRow("measurement mode 4") << MeasureFile(mode) << true << 2
                                            << "it holds a value no such document holds";
        QTest::newRow("a billion pages in a short file")
            << ChartFile(huge) << false << 5 << "it ends before the content it announces";
        // 64 zero bytes report version 0 and no format version.
        QTest::newRow("zeros") << QByteArray(64, '\0') << false << 0 << "it does not begin with a format version";
        QTest::newRow("byte after a measurement")
            << MeasureFile(trailing) << true << 2 << "more follows the end of its content";
    }

    void listingReasons()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, measurement);
        QFETCH(int, version);
        QFETCH(QString, damage);
        const QString path = Path("listed");
        QVERIFY(WriteFile(path, bytes));
        ListedFile listed;
        ChartDesigData chartRecord;
        ChartDesigMeasureData measureRecord;
        // Only the chart lister takes the extra third argument, passed as null here.
        const int result = measurement ? ListMeasureFile(&measureRecord, path, &listed)
                                       : ListChartFile(&chartRecord, path, nullptr, &listed);
        QCOMPARE(result, damage.isEmpty() ? kDocumentOk : kDocumentInvalid);
        QCOMPARE(listed.damage, damage);
        // The file itself could be read, so no read error is reported.
        QVERIFY(listed.unreadable.isEmpty());
        QCOMPARE(listed.version, version);
        // current is the newest version each lister knows: 5 for charts, 2 for measurements.
        QCOMPARE(listed.current, measurement ? 2 : 5);
    }

    void invalidMeasurement_data()
    {
        // Same scheme as invalidChart_data: the enum's order matches invalidMeasurement's cases.
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("result");
        enum { None, PageCount, Mode, Format, ImageWidth, Trailing, RecordCount, ResultList, ColourList };
        QTest::newRow("valid") << int(None) << 0 << kDocumentOk;
        QTest::newRow("page count -1") << int(PageCount) << -1 << kDocumentInvalid;
        QTest::newRow("mode 4") << int(Mode) << 4 << kDocumentInvalid;
        QTest::newRow("mode -1") << int(Mode) << -1 << kDocumentInvalid;
        QTest::newRow("record ColorFormat 7") << int(Format) << 7 << kDocumentInvalid;
        QTest::newRow("image width -1") << int(ImageWidth) << -1 << kDocumentInvalid;
        QTest::newRow("one byte after the block") << int(Trailing) << 1 << kDocumentInvalid;
        QTest::newRow("record count -1") << int(RecordCount) << -1 << kDocumentInvalid;
        // A result list must hold exactly kInstrumentValueCount values, so longer and shorter are
        // both refused.
        QTest::newRow("result list of 153") << int(ResultList) << 153 << kDocumentInvalid;
        QTest::newRow("result list shorter") << int(ResultList) << 10 << kDocumentInvalid;
        QTest::newRow("colour list of 9") << int(ColourList) << 9 << kDocumentInvalid;
    }

    void invalidMeasurement()
    {
        QFETCH(int, field);
        QFETCH(int, value);
        QFETCH(int, result);
        MeasureKnobs k;
        switch (field) {
        // No pages follow, so only the count is wrong.
        case 1: k.pageCount = value; k.pagesWritten = 0; break;
        case 2: k.mode = value; break;
        // Three colour values, so only the format is wrong.
        case 3: k.format = value; k.colourListLength = 3; break;
        // A one-row 8-bit image with the width under test.
        case 4: k.imageWidth = value; k.imageHeight = 1; k.imageBits = 8; break;
        case 5: k.trailing = value; break;
        case 6: k.recordCount = value; break;
        case 7: k.resultListLength = value; break;
        case 8: k.colourListLength = value; break;
        }
        QVERIFY(WriteFile(Path("invalid.vrmeas"), MeasureFile(k)));
        ChartDesigMeasureData record;
        MeasurementDataSheets m;
        MeasurementGuard g{&m};
        QCOMPARE(ReadMeasureFile(&record, &m, Path("invalid.vrmeas")), result);
        // A refused read allocates no sheets.
        if (result != kDocumentOk)
            QVERIFY(!m.Sheets);
    }

    // Counts a file claims but does not hold, as the records are stored, are refused before anything is sized by
    // them; pages are held only while they are wanted.
    void hostileCounts_data()
    {
        // Each row: which reader, the bytes, whether a chart or measurement is passed to be
        // filled, and the result; every read must stay under 1 MiB of heap.
        QTest::addColumn<int>("kind"); // 0 designation chart, 1 density chart, 2 measurement, 3 density, 4 recognition
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("filled"); // read into a chart / measurement, or only for the list entry
        QTest::addColumn<int>("result");

        // Empty pages, but without their barcode and resolution entries.
        Writer pages;
        // Fifty thousand empty pages of 36 bytes, but version 5 also needs 20 bytes per page after
        // them (four barcode ints and a resolution) and a closing int, so the file ends short.
        ChartFront(pages, 50000);
        for (int p = 0; p < 50000; ++p)
            pages.raw(kEmptyPage);
        QTest::newRow("pages without their trailing blocks") << 0 << pages.bytes << true << kDocumentInvalid;

        Writer garbage;
        ChartFront(garbage, 30000);
        // 56 bytes per page, enough for an empty page with its trailing groups, but all 0xff, so
        // the page fields read as −1.
        garbage.raw(QByteArray(30000 * 56, '\xff'));
        QTest::newRow("pages the rest of the file does not bear out") << 0 << garbage.bytes << true
                                                                       << kDocumentInvalid;

        // 3000 empty pages with all their trailing groups and a closing int: a sound file whose
        // list entry must be read without holding 3000 pages.
        Writer many;
        ChartFront(many, 3000);
        for (int p = 0; p < 3000; ++p)
            many.raw(kEmptyPage);
        // All zeros, so writing each page's barcode ints and resolution together gives the same
        // bytes as the separate groups.
        for (int p = 0; p < 3000; ++p)
            many.ints({0, 0, 0, 0, 0});
        many.i(1);
        QTest::newRow("list entry of a chart of 3000 pages") << 0 << many.bytes << false << kDocumentOk;

        Writer image;
        ChartFront(image, 1);
        // A page with no patches or areas, a 1 before the clip count, no clips, and a 1024 × 512 ×
        // 32-bit image of 2 MiB that a chart read drops rather than keeps.
        image.ints({21000, 29700, 0, 0, 1, 0, 1024, 512, 32}).b(QByteArray(1024 * 512 * 4, '\x7f'));
        // Barcode rectangle, resolution 0 and closing int 1.
        image.ints({0, 0, 0, 0, 0, 1});
        QTest::newRow("page image of 2 MB, dropped") << 0 << image.bytes << true << kDocumentOk;

        Writer patches;
        // Density chart version 2 with one page claiming 100,000 patches.
        patches.version(2).i(7).i(0).t("Hostile").t("2024/01/02 03:04:05").i(0).i(0).t("{uuid}");
        // 24 zero bytes behind each claimed patch; the read is still refused, and within the heap
        // bound.
        patches.i(1).i(0).ints({21000, 29700, 100000, 0, 0, 0, 0, 0, 0}).raw(QByteArray(100000 * 24, '\0'));
        QTest::newRow("patches of 24 bytes each") << 1 << patches.bytes << true << kDocumentInvalid;

        // Records of six ints, two empty lists and a format: 36 bytes where a stored record takes 1268.
        Writer records;
        MeasureFront(records, 2, 1);
        // Image header 0, page number 1, 60,000 records, measured 0; 60,000 × 1268 bytes would be
        // about 76 MB of records for a file of about 2.2 MB.
        records.ints({0, 0, 0, 1, 60000, 0}).raw(QByteArray(60000 * 36, '\0')).i(150);
        QTest::newRow("records with empty lists") << 2 << records.bytes << true << kDocumentInvalid;

        Writer measuredPages;
        // Version 3 density measurement claiming 100,000 pages.
        MeasureFront(measuredPages, 3, 100000);
        // 24 bytes per page cover each page's image header and page header, but not the four-byte
        // resolution the version requires.
        measuredPages.raw(QByteArray(100000 * 24, '\0'));
        QTest::newRow("measured pages without their resolution") << 3 << measuredPages.bytes << true
                                                                  << kDocumentInvalid;

        Writer text;
        // Where the name begins, a length of about 2 GB with 1000 bytes behind it.
        text.version(2).i(0x7ffffff0).raw(QByteArray(1000, 'a'));
        QTest::newRow("name of 2 GB") << 4 << text.bytes << true << kDocumentInvalid;
    }

    void hostileCounts()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, filled);
        QFETCH(int, result);
        const QString path = Path("hostile.doc");
        QVERIFY(WriteFile(path, bytes));
        ChartDefinitionDataSheets chart;
        MeasurementDataSheets measurement;
        ChartGuard g1{&chart};
        MeasurementGuard g2{&measurement};
        // Without a chart or measurement only the list-entry fields are read.
        ChartDefinitionDataSheets *c = filled ? &chart : nullptr;
        MeasurementDataSheets *m = filled ? &measurement : nullptr;
        int read = -1;
        // The records are made inside the measured call, so their own allocations count too.
        const qint64 heap = HeapBytesDuring([&] {
            ChartDesigData chartRecord;
            DensityBalanceData densityRecord;
            ChartDesigMeasureData measureRecord;
            ChartRecogData recogRecord;
            switch (kind) {
            case 0: read = ReadChartFile(&chartRecord, c, path); break;
            case 1: read = ReadDensityChartFile(&densityRecord, c, path); break;
            case 2: read = ReadMeasureFile(&measureRecord, m, path); break;
            case 3: read = ReadDensityMeasureFile(&measureRecord, m, path); break;
            case 4: read = ReadRecognitionFile(&recogRecord, c, m, path); break;
            }
        });
        QCOMPARE(read, result);
        // 1 MiB is far below what any of the claimed counts would size.
        QVERIFY2(heap < 1024 * 1024, qPrintable(QStringLiteral("the read took %1 bytes of heap").arg(heap)));
    }

    // Extra bytes after a density measurement are ignored; the short text is cut to eight characters.
    void densityMeasurementTail()
    {
        MeasurementDataSheets m = MakeMeasurement(1, 1);
        MeasurementGuard g{&m};
        // Ten characters, two more than the eight kept.
        m.SerialNumber = QStringLiteral("0123456789");
        ChartDesigMeasureData record;
        const QString path = Path("tail.vrmeas");
        QCOMPARE(SaveDensityMeasureFile(path, &record, m), kDocumentOk);
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        // Bytes after the end, which a designation measurement's lister refuses (listingReasons)
        // but a density measurement read ignores.
        file.write("extra bytes");
        file.close();
        MeasurementDataSheets back;
        MeasurementGuard g2{&back};
        QCOMPARE(ReadDensityMeasureFile(&record, &back, path), kDocumentOk);
        QCOMPARE(back.SerialNumber, QStringLiteral("01234567"));
    }

    void truncation_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("designation chart") << 0;
        QTest::newRow("density chart") << 1;
        QTest::newRow("designation measurement") << 2;
        QTest::newRow("density measurement") << 3;
        QTest::newRow("recognition measurement") << 4;
    }

    // A file cut at any offset is refused by the reader, leaving nothing allocated, and by the list reader. The
    // whole file, and the file with bytes after its end, list as the reader reads them for a list entry.
    void truncation()
    {
        QFETCH(int, kind);
        ChartDefinitionDataSheets chart = MakeChart(1, 1, 2);
        MeasurementDataSheets m = MakeMeasurement(1, 1);
        ChartGuard g1{&chart};
        MeasurementGuard g2{&m};
        // A 2 × 1 8-bit image and one clip area give the file those blocks, so some cuts fall
        // inside them.
        chart.Sheets[0].ImageWidth = 2;
        chart.Sheets[0].ImageHeight = 1;
        chart.Sheets[0].BitPerPixel = 8;
        chart.Sheets[0].ImageBytes = NewImageBytes(2);
        std::fill_n(chart.Sheets[0].ImageBytes.get(), 2, 0);
        chart.Sheets[0].ClipAreaCount = 1;
        // A barcode text, so a density measurement's tail holds bytes to cut.
        m.BarcodeText1 = QStringLiteral("T1");
        const QString full = Path(QStringLiteral("full%1").arg(kind));
        ChartDesigData chartRecord;
        DensityBalanceData densityRecord;
        ChartDesigMeasureData measureRecord;
        ChartRecogData recogRecord;
        switch (kind) {
        case 0: QCOMPARE(SaveChartFile(full, &chartRecord, chart), kDocumentOk); break;
        case 1: QCOMPARE(SaveDensityChartFile(full, &densityRecord, chart), kDocumentOk); break;
        case 2: QCOMPARE(SaveMeasureFile(full, &measureRecord, m), kDocumentOk); break;
        case 3: QCOMPARE(SaveDensityMeasureFile(full, &measureRecord, m), kDocumentOk); break;
        case 4: QCOMPARE(SaveRecognitionFile(full, &recogRecord, chart, m), kDocumentOk); break;
        }
        // The result and the list entry's fields of the list reader (list) or the reader without pages.
        auto entry = [&](const QString &path, bool list) {
            ChartDesigData c;
            DensityBalanceData d;
            ChartDesigMeasureData m;
            ChartRecogData r;
            int result = -1;
            switch (kind) {
            case 0: result = list ? ListChartFile(&c, path) : ReadChartFile(&c, nullptr, path); break;
            case 1: result = list ? ListDensityChartFile(&d, path) : ReadDensityChartFile(&d, nullptr, path); break;
            case 2: result = list ? ListMeasureFile(&m, path) : ReadMeasureFile(&m, nullptr, path); break;
            case 3:
                result = list ? ListDensityMeasureFile(&m, path) : ReadDensityMeasureFile(&m, nullptr, path);
                break;
            case 4:
                result = list ? ListRecognitionFile(&r, path) : ReadRecognitionFile(&r, nullptr, nullptr, path);
                break;
            }
            // Every field of all four record types in one list, so two reads that fill any field
            // differently compare unequal.
            return QStringList{QString::number(result), c.ChartName, c.CreateTime, c.UUID,
                               QString::number(c.SheetCount), QString::number(c.ChartPatchCount),
                               QString::number(c.Diameter), QString::number(c.Recog), QString::number(c.Kind),
                               d.ChartName, d.UUID, QString::number(d.SheetCount), QString::number(d.Template),
                               QString::number(d.SecondNumber), QString::number(d.Kind), m.ChartName,
                               m.CreateTime, QString::number(m.RecordCount), QString::number(m.Diameter),
                               r.ChartName, QString::number(r.RecordCount), QString::number(r.Diameter)};
        };
        const QByteArray bytes = ReadAll(full);
        QCOMPARE(entry(full, true).first(), QString::number(kDocumentOk));
        // The lister must fill exactly what the reader fills without pages.
        QCOMPARE(entry(full, true), entry(full, false));
        const QString longer = Path(QStringLiteral("longer%1").arg(kind));
        // Three zero bytes after the end.
        QVERIFY(WriteFile(longer, bytes + QByteArray(3, '\0')));
        QCOMPARE(entry(longer, true), entry(longer, false));
        const QString cut = Path(QStringLiteral("cut%1").arg(kind));
        // The reason the start-up report gives for a file left out.
        const auto damage = [&kind](const QString &path) {
            ListedFile listed;
            ChartDesigData c;
            DensityBalanceData d;
            ChartDesigMeasureData m;
            ChartRecogData r;
            switch (kind) {
            case 0: ListChartFile(&c, path, nullptr, &listed); break;
            case 1: ListDensityChartFile(&d, path, &listed); break;
            case 2: ListMeasureFile(&m, path, &listed); break;
            case 3: ListDensityMeasureFile(&m, path, &listed); break;
            case 4: ListRecognitionFile(&r, path, &listed); break;
            }
            return listed.damage;
        };
        QCOMPARE(damage(full), QString());
        // Every prefix, from empty to one byte short.
        for (int size = 0; size < bytes.size(); ++size) {
            QVERIFY(WriteFile(cut, bytes.left(size)));
            if (entry(cut, true).first() != QString::number(kDocumentInvalid))
                QFAIL(qPrintable(QStringLiteral("listing cut at %1 of %2").arg(size).arg(bytes.size())));
            // Each cut must be called short, never damaged in another way.
            if (damage(cut) != QLatin1String("it ends before the content it announces"))
                QFAIL(qPrintable(QStringLiteral("cut at %1 of %2: %3").arg(size).arg(bytes.size()).arg(damage(cut))));
            ChartDefinitionDataSheets c;
            MeasurementDataSheets r;
            int result = -1;
            switch (kind) {
            case 0: result = ReadChartFile(&chartRecord, &c, cut); break;
            case 1: result = ReadDensityChartFile(&densityRecord, &c, cut); break;
            case 2: result = ReadMeasureFile(&measureRecord, &r, cut); break;
            case 3: result = ReadDensityMeasureFile(&measureRecord, &r, cut); break;
            case 4: result = ReadRecognitionFile(&recogRecord, &c, &r, cut); break;
            }
            if (result != kDocumentInvalid)
                QFAIL(qPrintable(QStringLiteral("cut at %1 of %2 gave %3").arg(size).arg(bytes.size()).arg(result)));
            // A refused read leaves no sheets in either structure.
            QVERIFY(!c.Sheets && !r.Sheets);
        }
    }

    // A file too large to be read whole for its list entry is mapped; it lists the same, and cut it is refused.
    void largeFileListing()
    {
        MeasurementDataSheets m = MakeMeasurement(1, 2);
        MeasurementGuard g{&m};
        auto &page = m.Sheets[0];
        // 1500 × 1000 pixels of 24 bits, about 4.5 MB of image, push the file past 4 MiB.
        page.Width = 1500;
        page.Height = 1000;
        page.BitPerPixel = 24;
        page.ImageBytes = NewImageBytes(size_t(ImageByteCount(1500, 1000, 24)));
        std::fill_n(page.ImageBytes.get(), ImageByteCount(1500, 1000, 24), 7);
        ChartDesigMeasureData record;
        const QString path = Path("large.vrmeas");
        QCOMPARE(SaveMeasureFile(path, &record, m), kDocumentOk);
        const QByteArray bytes = ReadAll(path);
        // 4 << 20 is 4,194,304 bytes.
        QVERIFY(bytes.size() > 4 << 20);
        ChartDesigMeasureData listed;
        QCOMPARE(ListMeasureFile(&listed, path), kDocumentOk);
        QCOMPARE(listed.ChartName, record.ChartName);
        QCOMPARE(listed.RecordCount, record.RecordCount);
        // One byte short and one byte extra are each refused.
        for (const QByteArray &damaged : {bytes.chopped(1), bytes + QByteArray(1, '\0')}) {
            QVERIFY(WriteFile(path, damaged));
            QCOMPARE(ListMeasureFile(&listed, path), kDocumentInvalid);
        }
    }

    void writeFailures()
    {
        ChartDefinitionDataSheets chart = MakeChart(1);
        ChartGuard g{&chart};
        ChartDesigData record;

        // A directory where the file should go.
        const QString directory = Path("is_a_directory.vrchart");
        QVERIFY(QDir().mkpath(directory));
        QCOMPARE(SaveChartFile(directory, &record, chart), kDocumentFileError);
        // The failed save leaves the directory in place.
        QVERIFY(QFileInfo(directory).isDir());

        // The device overload of SaveChartFile; the device refuses writes past 100 bytes.
        FailingDevice device(100);
        QCOMPARE(SaveChartFile(device, &record, chart), kDocumentFileError);

        // A rewrite that cannot be completed keeps the earlier file byte for byte.
        const QString path = Path("kept.vrchart");
        QCOMPARE(SaveChartFile(path, &record, chart), kDocumentOk);
        const QByteArray before = ReadAll(path);
        record.ChartName = QStringLiteral("renamed");
        {
            // The rewrite runs while this guard lives; its scope ends before the bytes are
            // compared.
            NoFileGrowth limit;
            QCOMPARE(SaveChartFile(path, &record, chart), kDocumentFileError);
        }
        // The earlier file is unchanged.
        QCOMPARE(ReadAll(path), before);

        // A missing file and a directory both read as file errors.
        QCOMPARE(ReadChartFile(&record, &chart, Path("missing.vrchart")), kDocumentFileError);
        QCOMPARE(ReadChartFile(&record, &chart, directory), kDocumentFileError);
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestDocFiles)
#include "test_docfiles.moc"
