// Chart pages as TIFF: geometry and names, the three writers read back with libtiff, the spot-ink resource block,
// the QR tile and the failures that must leave no partial page behind.

#include "pagefixtures.h"
#include "refusedwrites.h"

#include "app/helpers.h"
#include "app/recordhelpers.h"
#include "app/storeconventions.h"
#include "app/texthelpers.h"
#include "files/outputimage.h"

#include <Magick++.h>
#include <OrloSim.h>
#include <tiffio.h>
#include <zbar.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <limits>
#include <vector>

#include <sys/resource.h>

using ChartDefinitionData::Format5Color;
using ChartDefinitionData::Format6Color;
using ChartDefinitionData::Format8Color;
using ChartDefinitionData::FormatCMYK;
using ChartDefinitionData::FormatRGB;

// Registers std::vector<uint32_t> with Qt's meta-type system so QTest data columns can hold
// expected pixels, as in cmykPage_data, and QFETCH can read them back.
Q_DECLARE_METATYPE(std::vector<uint32_t>)

namespace {

// Folder of reference pages that goldenPages compares byte for byte; setting VAREMO_UPDATE_GOLDENS
// makes that test rewrite these files instead.
const QString kGoldenDir = QStringLiteral(VAREMO_FILES_TEST_DATA "/golden");

// Fed to the writers as a colour value: rgbPage expects it to read back as 0 and cmykPage as no
// ink, alongside values above and below the range.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A page read back with libtiff: the tags the writers set and every sample.
struct TiffPage {
    // True only if the file opened, its samples are interleaved, a scanline is exactly width ×
    // samples × bits / 8 bytes and every scanline was read; the tests check it before trusting any
    // other member.
    bool ok = false;
    uint32_t width = 0, height = 0, rowsPerStrip = 0;
    // Members read with TIFFGetFieldDefaulted take libtiff's default when the tag is absent; those
    // read with plain TIFFGetField keep 0 unless the call supplies a value.
    uint16_t bits = 0, samples = 0, photometric = 0, compression = 0, planar = 0, fillOrder = 0, orientation = 0,
             resUnit = 0;
    float xRes = 0, yRes = 0;
    bool whitePoint = false, primaries = false; // the RGB colorimetry tags
    // The ExtraSamples values; separatedPage expects one 0 for each channel beyond the fourth.
    std::vector<uint16_t> extra;
    // The raw Photoshop image resource tag, copied out of libtiff before the file is closed;
    // ParseResources splits it.
    QByteArray photoshop;
    // Every scanline back to back, top row first; 16-bit samples take two bytes each in the order
    // libtiff hands them back, which Sample reads with memcpy.
    std::vector<unsigned char> data;

    // Index counts samples row by row with channels interleaved, so a 16-bit sample sits at twice
    // that byte offset. Example: width 354, 3 samples, pixel (35, 10), channel 1 gives (10 × 354 +
    // 35) × 3 + 1 = 10726, bytes 21452 and 21453 at 16 bits. The caller keeps x, y and k inside
    // the page.
    uint32_t Sample(int x, int y, int k) const
    {
        const size_t index = (size_t(y) * width + size_t(x)) * samples + size_t(k);
        if (bits == 16) {
            uint16_t v;
            std::memcpy(&v, &data[index * 2], 2);
            return v;
        }
        return data[index];
    }
    // All samples of one pixel in channel order, the form the tests compare against expected
    // vectors.
    std::vector<uint32_t> Pixel(int x, int y) const
    {
        std::vector<uint32_t> out;
        for (int k = 0; k < samples; ++k)
            out.push_back(Sample(x, y, k));
        return out;
    }
};

// Reads only the first directory; on a file libtiff cannot open it returns a page with ok false
// and every field zero.
TiffPage ReadTiff(const QString &path)
{
    TiffPage page;
    TIFF *tif = TIFFOpen(QFile::encodeName(path).constData(), "r");
    if (!tif)
        return page;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &page.width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &page.height);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &page.bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &page.samples);
    TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &page.photometric);
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &page.compression);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &page.planar);
    TIFFGetField(tif, TIFFTAG_FILLORDER, &page.fillOrder);
    TIFFGetField(tif, TIFFTAG_ORIENTATION, &page.orientation);
    TIFFGetField(tif, TIFFTAG_RESOLUTIONUNIT, &page.resUnit);
    TIFFGetField(tif, TIFFTAG_XRESOLUTION, &page.xRes);
    TIFFGetField(tif, TIFFTAG_YRESOLUTION, &page.yRes);
    TIFFGetField(tif, TIFFTAG_ROWSPERSTRIP, &page.rowsPerStrip);
    // The chromaticity values are not kept: the two calls only record whether the white point and
    // primaries tags are present, which the RGB and CMYK tests check in opposite directions.
    float *chromaticities = nullptr;
    page.whitePoint = TIFFGetField(tif, TIFFTAG_WHITEPOINT, &chromaticities) == 1;
    page.primaries = TIFFGetField(tif, TIFFTAG_PRIMARYCHROMATICITIES, &chromaticities) == 1;
    uint16_t extraCount = 0;
    uint16_t *extra = nullptr;
    // The array belongs to the open TIFF, so it is copied into extra before TIFFClose.
    if (TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extra))
        page.extra.assign(extra, extra + extraCount);
    uint32_t irbSize = 0;
    void *irb = nullptr;
    // Same reason: the resource bytes are copied into the QByteArray while the file is still open.
    if (TIFFGetField(tif, TIFFTAG_PHOTOSHOP, &irbSize, &irb))
        page.photoshop = QByteArray(static_cast<const char *>(irb), int(irbSize));
    // The buffer is sized from libtiff's own scanline size; the check that follows rejects any
    // layout that Sample's index formula does not describe. Example: 354 pixels × 3 samples × 16
    // bits / 8 = 2124 bytes per line.
    const tmsize_t line = TIFFScanlineSize(tif);
    page.data.resize(size_t(line) * page.height);
    page.ok = page.planar == PLANARCONFIG_CONTIG &&
              size_t(line) == size_t(page.width) * page.samples * page.bits / 8;
    // Rows are read in order and reading stops at the first failed row, leaving ok false.
    for (uint32_t y = 0; y < page.height && page.ok; ++y)
        page.ok = TIFFReadScanline(tif, &page.data[size_t(line) * y], y, 0) == 1;
    TIFFClose(tif);
    return page;
}

// Image resources: each "8BIM", id, empty name (2 zero bytes), size, data padded to even length.
struct Resource {
    int id;
    QByteArray data;
};

// Walks the block resource by resource. Each one has a 12-byte header ("8BIM", 2-byte id, 2 zero
// bytes for the empty name, 4-byte size), then its data and a pad byte when the size is odd. It
// returns false on a bad signature, a non-empty name, or a header or data that runs past the end.
// It succeeds only when the walk lands exactly on the block's end, so a missing final pad byte
// also fails. An empty block succeeds with no entries.
bool ParseResources(const QByteArray &block, QVector<Resource> *out)
{
    int pos = 0;
    // Big-endian unsigned read of 1 to 4 bytes; the quint8 cast keeps a byte of 0x80 or more from
    // sign-extending. Example: 00 00 00 0e gives 14.
    const auto be = [&](int at, int bytes) {
        quint32 v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | quint8(block[at + i]);
        return v;
    };
    while (pos < block.size()) {
        // The header must fit before any of its fields are read, and the two name bytes read as
        // one 16-bit value must be 0.
        if (pos + 12 > block.size() || block.mid(pos, 4) != "8BIM" || be(pos + 6, 2) != 0)
            return false;
        const int id = int(be(pos + 4, 2));
        const int size = int(be(pos + 8, 4));
        pos += 12;
        if (pos + size > block.size())
            return false;
        out->append({id, block.mid(pos, size)});
        // Skips the data plus the pad byte. Example: size 15 advances 12 + 15 + 1 = 28 bytes from
        // the header start.
        pos += size + (size % 2);
    }
    return pos == block.size();
}

// Turns off every zbar symbology, turns QR back on and asks for binary data so the code's bytes
// come back without charset conversion. The picture is Y800, one grey byte per pixel, row-major.
// Returns an empty string when no symbol is found, otherwise the first symbol's bytes read as
// UTF-8.
QString DecodeQr(const std::vector<unsigned char> &grey, int width, int height)
{
    zbar::ImageScanner scanner;
    scanner.set_config(zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    scanner.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_BINARY, 1);
    zbar::Image image(unsigned(width), unsigned(height), "Y800", grey.data(), grey.size());
    if (scanner.scan(image) <= 0)
        return QString();
    return QString::fromStdString(image.symbol_begin()->get_data());
}

QByteArray Hex(const char *text)
{
    // Spaces are removed before parsing so the expected blocks can be written in readable groups.
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// Patch (r, c) of the default page: origin pixels(300 + 1000 c), 70 pixels wide.
int PatchCentre(int index)
{
    // Positions are in hundredths of a millimetre, turned into pixels at 300 dpi; adding 35, half
    // of the 70-pixel patch, gives the centre. Example: index 0 gives ToPixels(300) + 35 = 70,
    // inside the patch's 35 to 105 span that rgbPage checks.
    return COutputImage::ToPixels(300 + 1000 * index) + 35;
}

QStringList PageFiles(const QString &folder)
{
    // Sorted by name and including hidden files, so leftover temporaries starting with a dot also
    // show in the listings the tests compare.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

// Qt Test runs the private slots in declaration order and calls init before each one; every
// name_data slot supplies the rows for the slot of the same name.
class TestOutputImage : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void pageFileNames_data();
    void pageFileNames();
    void twoPageGeometry();
    void rgbPage_data();
    void rgbPage();
    void cmykPage_data();
    void cmykPage();
    void separatedPage_data();
    void separatedPage();
    void spotResources_data();
    void spotResources();
    void spotNameCutAtCharacter();
    void spotNameInLegacyEncoding();
    void barcodeTile_data();
    void barcodeTile();
    void noBarcode();

    void qrFailureEndsOutput();
    void emptyPageWrittenBlank();
    void chartWithoutPatches();
    void missingGridPosition_data();
    void missingGridPosition();
    void clippedAtPageEdge_data();
    void clippedAtPageEdge();
    void pageSizeLimits_data();
    void pageSizeLimits();
    void pageBeyondLargestRefusedBeforeAnyPage();
    void unwritableTarget_data();
    void unwritableTarget();
    void failedPageKeepsOlderFile();
    void otherFilesInFolderKept_data();
    void otherFilesInFolderKept();
    void writeFailsPartway_data();
    void writeFailsPartway();
    void oversizedQrPicture();
    void tallPage();
    void outputChartImageTakesUserDepth();
    void goldenPages_data();
    void goldenPages();
    void rowsPerStrip_data();
    void rowsPerStrip();

private:
    // One temporary folder for the whole run, emptied and recreated by init, so each test's folder
    // listing holds only its own files.
    QTemporaryDir m_dir;
    QString Path(const QString &name) const { return m_dir.filePath(name); }
};

// Clearing the folder keeps listings from earlier tests out of PageFiles. Removing the QR picture
// lets barcodeTile and noBarcode tell whether this run made one. OrloSim_Reset drops any failure
// that an earlier test queued with OrloSim_FailNext.
void TestOutputImage::init()
{
    QVERIFY(m_dir.isValid());
    QDir(m_dir.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir.path()));
    QFile::remove(BarcodeImagePath());
    OrloSim_Reset();
}

// The page number goes before the suffix of the file name only, never of a dotted folder, and is
// appended when there is no suffix. The zero-based page index becomes a one-based number padded to
// three digits and wider past 999: page 9 gives _010, page 999 gives _1000.
void TestOutputImage::pageFileNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first page") << "out.tif" << 0 << "out_001.tif";
    QTest::newRow("dotted folder") << "out.v2/chart.tif" << 1 << "out.v2/chart_002.tif";
    QTest::newRow("no suffix") << "/tmp/a.b/chart" << 0 << "/tmp/a.b/chart_001";
    QTest::newRow("two dots") << "c.tar.tif" << 9 << "c.tar_010.tif";
    QTest::newRow("page 1000") << "/x/p.tiff" << 999 << "/x/p_1000.tiff";
}

void TestOutputImage::pageFileNames()
{
    QFETCH(QString, path);
    QFETCH(int, page);
    QFETCH(QString, expected);
    QCOMPARE(COutputImage::PageFileName(path, page), expected);
}

// Sizes are hundredths of a millimetre at 300 dpi with the fraction dropped: 763 gives 90 pixels,
// A4 21000 × 29700 gives 2480 × 3507 (3507.87 truncated), and the small page 3000 gives 354. Each
// sheet becomes its own file.
void TestOutputImage::twoPageGeometry()
{
    QCOMPARE(COutputImage::ToPixels(763), 90);
    PageHost host;
    ChartGuard guard;
    PageLayout a4;
    a4.width = 21000;
    a4.height = 29700;
    a4.format = FormatCMYK;
    a4.values = {{10, 20, 30, 40}};
    PageLayout small = a4;
    small.width = small.height = 3000;
    MakeChart(&guard.chart, {a4, small});
    COutputImage output(&host);
    // A depth choice of 0 selects 8 bits, which the loop below checks on both pages together with
    // the 300-per-inch resolution tags.
    QCOMPARE(output.Output(Path("out.tif"), &guard.chart, 0), 0);
    QCOMPARE(PageFiles(m_dir.path()), QStringList({"out_001.tif", "out_002.tif"}));
    const TiffPage first = ReadTiff(Path("out_001.tif"));
    const TiffPage second = ReadTiff(Path("out_002.tif"));
    QVERIFY(first.ok && second.ok);
    QCOMPARE(first.width, 2480u);
    QCOMPARE(first.height, 3507u);
    QCOMPARE(second.width, 354u);
    for (const TiffPage *page : {&first, &second}) {
        QCOMPARE(page->bits, uint16_t(8));
        QCOMPARE(page->resUnit, uint16_t(RESUNIT_INCH));
        QCOMPARE(page->xRes, 300.0f);
        QCOMPARE(page->yRes, 300.0f);
    }
}

void TestOutputImage::rgbPage_data()
{
    QTest::addColumn<int>("depthChoice");
    QTest::newRow("8 bits") << 0;
    QTest::newRow("16 bits") << 1;
}

// Depth choice 0 or 1 selects 8 or 16 bits; full is the largest sample, so a value of 255 on the 0
// to 255 scale becomes 65535 at 16 bits.
void TestOutputImage::rgbPage()
{
    QFETCH(int, depthChoice);
    const int depth = depthChoice ? 16 : 8;
    const uint32_t full = depthChoice ? 65535 : 255;
    PageHost host;
    ChartGuard guard;
    PageLayout layout;
    // The fourth patch holds 300, NaN and -5, which are expected back as full red: 300 clamps to
    // full, while NaN and a negative value become 0.
    layout.values = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {300, kNaN, -5}};
    MakeChart(&guard.chart, {layout});
    COutputImage output(&host);
    QCOMPARE(output.Output(Path("rgb.tif"), &guard.chart, depthChoice), 0);
    const TiffPage page = ReadTiff(Path("rgb_001.tif"));
    QVERIFY(page.ok);
    QCOMPARE(page.photometric, uint16_t(PHOTOMETRIC_RGB));
    QVERIFY(page.whitePoint);
    QVERIFY(page.primaries);
    QCOMPARE(page.bits, uint16_t(depth));
    QCOMPARE(page.samples, uint16_t(3));
    QCOMPARE(page.width, 354u);
    const std::vector<std::vector<uint32_t>> expected = {{full, 0, 0}, {0, full, 0}, {0, 0, full}, {full, 0, 0}};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(page.Pixel(PatchCentre(i % 2), PatchCentre(i / 2)), expected[size_t(i)]);
    const std::vector<uint32_t> white = {full, full, full};
    // Crisp edges, both corners included: pixels 35 to 35 + 70.
    QCOMPARE(page.Pixel(34, PatchCentre(0)), white);
    QCOMPARE(page.Pixel(35, PatchCentre(0)), expected[0]);
    QCOMPARE(page.Pixel(105, PatchCentre(0)), expected[0]);
    QCOMPARE(page.Pixel(106, PatchCentre(0)), white);
    // The page background is white in RGB: a point near the corner, a point between the patch
    // columns and rows, and the last pixel of the 354-pixel page.
    QCOMPARE(page.Pixel(5, 5), white);
    QCOMPARE(page.Pixel(125, 125), white);
    QCOMPARE(page.Pixel(353, 353), white);

    // A second reader, ImageMagick, must also see the patch as pure red and the paper as white;
    // its colour components run from 0 to 1.
    Magick::Image image;
    image.read(QFile::encodeName(Path("rgb_001.tif")).toStdString());
    const Magick::ColorRGB red = image.pixelColor(size_t(PatchCentre(0)), size_t(PatchCentre(0)));
    QCOMPARE(red.red(), 1.0);
    QCOMPARE(red.green(), 0.0);
    const Magick::ColorRGB paper = image.pixelColor(5, 5);
    QCOMPARE(paper.blue(), 1.0);
}

// 37.5 % of 255 is 95.625, stored as 95, and of 65535 is 24575.6, stored as 24575; 101 % gives
// full ink, while -1 % and NaN give 0.
void TestOutputImage::cmykPage_data()
{
    QTest::addColumn<int>("depthChoice");
    QTest::addColumn<std::vector<uint32_t>>("black");
    QTest::addColumn<std::vector<uint32_t>>("mixed");
    QTest::newRow("8 bits") << 0 << std::vector<uint32_t>{0, 0, 0, 255} << std::vector<uint32_t>{95, 255, 0, 0};
    QTest::newRow("16 bits") << 1 << std::vector<uint32_t>{0, 0, 0, 65535}
                             << std::vector<uint32_t>{24575, 65535, 0, 0};
}

void TestOutputImage::cmykPage()
{
    QFETCH(int, depthChoice);
    QFETCH(std::vector<uint32_t>, black);
    QFETCH(std::vector<uint32_t>, mixed);
    PageHost host;
    ChartGuard guard;
    PageLayout layout;
    layout.format = FormatCMYK;
    // 37.5 % truncates; 101 % and -1 % clamp; NaN is no ink.
    layout.values = {{0, 0, 0, 100}, {37.5f, 101, -1, kNaN}};
    MakeChart(&guard.chart, {layout});
    COutputImage output(&host);
    QCOMPARE(output.Output(Path("cmyk.tif"), &guard.chart, depthChoice), 0);
    const TiffPage page = ReadTiff(Path("cmyk_001.tif"));
    QVERIFY(page.ok);
    QCOMPARE(page.photometric, uint16_t(PHOTOMETRIC_SEPARATED));
    // Ink values have no RGB primaries: a reader would take such tags for the page's colour space.
    QVERIFY(!page.whitePoint);
    QVERIFY(!page.primaries);
    QCOMPARE(page.samples, uint16_t(4));
    QCOMPARE(page.bits, uint16_t(depthChoice ? 16 : 8));
    QCOMPARE(page.xRes, 300.0f);
    // The bottom-right patch is also expected to carry the second set of values, like the patch to
    // its right of the first.
    QCOMPARE(page.Pixel(PatchCentre(0), PatchCentre(0)), black);
    QCOMPARE(page.Pixel(PatchCentre(1), PatchCentre(0)), mixed);
    QCOMPARE(page.Pixel(PatchCentre(1), PatchCentre(1)), mixed);
    const std::vector<uint32_t> none(4, 0);
    // Paper in a CMYK page means zero in every channel, unlike the white RGB background.
    QCOMPARE(page.Pixel(5, 5), none);
    QCOMPARE(page.Pixel(125, 125), none);
}

// The ink count of each row is computed as format + 2 from the format constants, so rows run 5, 6
// and 8 inks at 8 and 16 bits.
void TestOutputImage::separatedPage_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("depthChoice");
    for (int format : {Format5Color, Format6Color, Format8Color}) {
        for (int choice : {0, 1})
            QTest::addRow("%d inks, %d bits", format + 2, choice ? 16 : 8) << format << choice;
    }
}

// Each patch and channel gets 5i + 10k + 2.5 %, and the expected sample is that fraction of full,
// truncated. Example: patch 1, channel 2 is 27.5 %, which gives 70 at 8 bits (70.125) and 18022 at
// 16 bits (18022.125). The largest value, 87.5 %, stays below 100 %, so no clamping is involved.
void TestOutputImage::separatedPage()
{
    QFETCH(int, format);
    QFETCH(int, depthChoice);
    const int channels = format + 2;
    const double full = depthChoice ? 65535.0 : 255.0;
    PageHost host;
    ChartGuard guard;
    PageLayout layout;
    layout.format = format;
    layout.values.clear();
    // Every patch and channel its own value.
    for (int i = 0; i < 4; ++i) {
        QVector<float> values;
        for (int k = 0; k < channels; ++k)
            values.append(float(5 * i + 10 * k + 2.5));
        layout.values.append(values);
    }
    MakeChart(&guard.chart, {layout});
    COutputImage output(&host);
    QCOMPARE(output.Output(Path("spot.tif"), &guard.chart, depthChoice), 0);
    QCOMPARE(PageFiles(m_dir.path()), QStringList({"spot_001.tif"}));

    const TiffPage page = ReadTiff(Path("spot_001.tif"));
    QVERIFY(page.ok);
    QCOMPARE(page.width, 354u);
    QCOMPARE(page.height, 354u);
    QCOMPARE(page.bits, uint16_t(depthChoice ? 16 : 8));
    QCOMPARE(page.samples, uint16_t(channels));
    QCOMPARE(page.compression, uint16_t(COMPRESSION_NONE));
    QCOMPARE(page.photometric, uint16_t(PHOTOMETRIC_SEPARATED));
    QCOMPARE(page.fillOrder, uint16_t(FILLORDER_MSB2LSB));
    QCOMPARE(page.planar, uint16_t(PLANARCONFIG_CONTIG));
    QCOMPARE(page.orientation, uint16_t(ORIENTATION_TOPLEFT));
    QCOMPARE(page.xRes, 300.0f);
    QCOMPARE(page.yRes, 300.0f);
    QCOMPARE(page.resUnit, uint16_t(RESUNIT_INCH));
    // Channels past the fourth are declared as extra samples, each with value 0.
    QCOMPARE(page.extra, std::vector<uint16_t>(size_t(channels - 4), 0));
    // The separated writer stores one row per strip, which rowsPerStrip also checks for a large
    // page.
    QCOMPARE(page.rowsPerStrip, 1u);
    // The resource tag in the file must equal exactly what MakeSpotChannelResources builds for the
    // same sheet, and it must split into three resources.
    QCOMPARE(page.photoshop, output.MakeSpotChannelResources(&guard.chart.Sheets[0]));
    QVector<Resource> resources;
    QVERIFY(ParseResources(page.photoshop, &resources));
    QCOMPARE(resources.size(), 3);

    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < channels; ++k) {
            const uint32_t want = uint32_t(std::trunc((5 * i + 10 * k + 2.5) / 100.0 * full));
            QCOMPARE(page.Sample(PatchCentre(i % 2), PatchCentre(i / 2), k), want);
        }
    }
    // The paper near the corner and below the patch grid carries no ink in any channel.
    QCOMPARE(page.Pixel(5, 5), std::vector<uint32_t>(size_t(channels), 0));
    QCOMPARE(page.Pixel(125, 300), std::vector<uint32_t>(size_t(channels), 0));
}

void TestOutputImage::spotResources_data()
{
    // Each row sets the chart format and how many entries the environment's ink list keeps;
    // expected is the whole resource block. Within the first resource's data, each name is a
    // length byte followed by its bytes.
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("inkCount");
    QTest::addColumn<QByteArray>("expected");
    // Orange: 6 + 2 bytes of 1006 data, even.
    QTest::newRow("one spot") << int(Format5Color) << 8
                              << Hex("3842494d 03ee 0000 00000008 07 4f72616e6765 00"
                                     "3842494d 0415 0000 00000012 00000007 004f 0072 0061 006e 0067 0065 0000"
                                     "3842494d 03ef 0000 0000000e 0007 1964 0fa0 e890 0000 0000 02 00");
    // Orange + Green: 8 + 7 = 15 bytes, one padding byte before the next resource.
    QTest::newRow("two spots, odd names") << int(Format6Color) << 8
                                          << Hex("3842494d 03ee 0000 0000000f 07 4f72616e6765 00 06 477265656e 00 00"
                                                 "3842494d 0415 0000 00000022 00000007 004f 0072 0061 006e 0067 0065 "
                                                 "0000 00000006 0047 0072 0065 0065 006e 0000"
                                                 "3842494d 03ef 0000 0000001c 0007 1964 0fa0 e890 0000 0000 02 00 "
                                                 "0007 1194 f060 0064 0000 0000 02 00");
    // The sixth entry is missing: empty name, L*a*b* 0.
    QTest::newRow("missing entry") << int(Format6Color) << 5
                                   << Hex("3842494d 03ee 0000 0000000a 07 4f72616e6765 00 01 00"
                                          "3842494d 0415 0000 00000018 00000007 004f 0072 0061 006e 0067 0065 "
                                          "0000 00000001 0000"
                                          "3842494d 03ef 0000 0000001c 0007 1964 0fa0 e890 0000 0000 02 00 "
                                          "0007 0000 0000 0000 0000 0000 02 00");
}

// Entries 4 and 5 follow the four process inks; each holds a name and three numbers. Removing
// entries from the end until the list is no longer than inkCount lets the missing-entry row leave
// the sixth channel without one.
void TestOutputImage::spotResources()
{
    QFETCH(int, format);
    QFETCH(int, inkCount);
    QFETCH(QByteArray, expected);
    PageHost host;
    InkChannelList &inks = host.environment.Inks;
    inks[4] = {QStringLiteral("Orange"), 6500, 4000, -6000};
    inks[5] = {QStringLiteral("Green"), 4500, -4000, 100};
    while (inks.size() > inkCount)
        inks.removeLast();
    ChartGuard guard;
    PageLayout layout;
    layout.format = format;
    MakeChart(&guard.chart, {layout});
    const QByteArray block = COutputImage(&host).MakeSpotChannelResources(&guard.chart.Sheets[0]);
    // Both sides are compared as spaced hex text, so a mismatch prints readable bytes rather than
    // raw data.
    QCOMPARE(block.toHex(' '), expected.toHex(' '));
}

// The legacy length byte counts the name plus the closing zero byte, as spotNameInLegacyEncoding
// shows with 9 for eight characters; 255 therefore means 254 letters and the zero, and the name is
// cut to fit.
void TestOutputImage::spotNameCutAtCharacter()
{
    PageHost host;
    // 300 letters of the Windows Latin 1 set, one byte each: the one-byte length allows 254 of them.
    host.environment.Inks[4] = {QString(300, QChar(0x00e9)), 100000, -100000, 0};
    ChartGuard guard;
    PageLayout layout;
    layout.format = Format5Color;
    MakeChart(&guard.chart, {layout});
    QVector<Resource> resources;
    QVERIFY(ParseResources(COutputImage(&host).MakeSpotChannelResources(&guard.chart.Sheets[0]), &resources));
    QCOMPARE(resources.size(), 3);
    const QByteArray names = resources[0].data;
    QCOMPARE(quint8(names[0]), quint8(255));
    QCOMPARE(names.size(), 1 + 254 + 1);
    QCOMPARE(names.mid(1, 254), QByteArray(254, char(0xe9)));
    QCOMPARE(resources[1].data.left(4), Hex("0000012d")); // the Unicode name is whole: 300 + 1
    QCOMPARE(resources[2].data.mid(2, 4), Hex("7fff 8000")); // L* and a* clamped to 16 bits
}

// The legacy name block holds Windows Latin 1, whatever the system's encoding; a letter it lacks is "?" there,
// and the Unicode block keeps the whole name.
void TestOutputImage::spotNameInLegacyEncoding()
{
    PageHost host;
    // The name mixes a letter the legacy encoding has with one it lacks, so each block shows a
    // different result.
    host.environment.Inks[4] = {QStringLiteral("Orang\u00e9 \u65e5"), 6500, 4000, -6000};
    ChartGuard guard;
    PageLayout layout;
    layout.format = Format5Color;
    MakeChart(&guard.chart, {layout});
    COutputImage output(&host);
    QVector<Resource> resources;
    QVERIFY(ParseResources(output.MakeSpotChannelResources(&guard.chart.Sheets[0]), &resources));
    // A length of 9 for eight characters plus the zero: the accented letter keeps its one byte and
    // the missing letter becomes "?".
    QCOMPARE(resources[0].data, QByteArray("\x09Orang\xe9 ?\0", 10));
    // A 4-byte count of nine UTF-16 units, eight characters plus a closing zero, then the name in
    // big-endian UTF-16, whole.
    QCOMPARE(resources[1].data, Hex("00000009 004f 0072 0061 006e 0067 00e9 0020 65e5 0000"));

    // What a reader of the page's metadata shows.
    QCOMPARE(output.Output(Path("named.tif"), &guard.chart, 0), 0);
    // Needs the exiftool program; -s3 prints only the value of the legacy alpha channel names tag.
    // The wait allows 60 seconds, and its failure message names the package to install.
    QProcess exiftool;
    exiftool.start(QStringLiteral("exiftool"),
                   {QStringLiteral("-s3"), QStringLiteral("-AlphaChannelsNames"), Path("named_001.tif")});
    QVERIFY2(exiftool.waitForFinished(60000), "install libimage-exiftool-perl");
    QCOMPARE(QString::fromUtf8(exiftool.readAllStandardOutput()).trimmed(), QStringLiteral("Orang\u00e9 ?"));
}

void TestOutputImage::barcodeTile_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("depthChoice");
    QTest::addColumn<QString>("name");
    const QString plain = QStringLiteral("PAGETEST");
    QTest::newRow("RGB 8") << int(FormatRGB) << 0 << plain;
    QTest::newRow("RGB 16") << int(FormatRGB) << 1 << plain;
    QTest::newRow("CMYK 8") << int(FormatCMYK) << 0 << plain;
    QTest::newRow("6 inks 8") << int(Format6Color) << 0 << plain;
    QTest::newRow("6 inks 16") << int(Format6Color) << 1 << plain;
    // A code holds bytes: three for each of these characters, two for each accented letter. The first name is cut
    // inside a character at the code's 16 bytes.
    QTest::newRow("RGB 8, Japanese name") << int(FormatRGB) << 0 << QStringLiteral("光沢紙チャート");
    QTest::newRow("CMYK 8, Japanese name") << int(FormatCMYK) << 0 << QStringLiteral("校正用チャート");
    QTest::newRow("6 inks 8, accented name") << int(Format6Color) << 0 << QStringLiteral("ÀÉÎÕÜ");
}

// An 8000 page is 944 pixels, with room for the tile. One list of eight values serves every patch:
// grey 128 for RGB, 40 % ink otherwise. The last argument to MakeChart is 1 here and 0 in
// noBarcode, which makes no code request.
void TestOutputImage::barcodeTile()
{
    QFETCH(int, format);
    QFETCH(int, depthChoice);
    QFETCH(QString, name);
    PageHost host;
    ChartGuard guard;
    PageLayout layout;
    layout.width = layout.height = 8000;
    layout.format = format;
    layout.values = {QVector<float>(8, format == FormatRGB ? 128.0f : 40.0f)};
    layout.barcodeX = layout.barcodeY = 2000;
    MakeChart(&guard.chart, {layout}, 1);
    guard.chart.ChartName = name;
    COutputImage output(&host);
    QCOMPARE(output.Output(Path("qr.tif"), &guard.chart, depthChoice), 0);
    // One page, so the code picture is requested once and the picture file is left at
    // BarcodeImagePath.
    QCOMPARE(host.barcodeCalls, 1);
    QVERIFY(QFile::exists(BarcodeImagePath()));
    const TiffPage page = ReadTiff(Path("qr_001.tif"));
    QVERIFY(page.ok);
    // Grey patches and a black and white code still make an RGB page.
    QCOMPARE(page.samples, uint16_t(format == FormatRGB ? 3 : format + 2));

    // The same record the writer uses gives the code's side in pixels and the text it should hold.
    SheetInfoRecord record;
    FillSheetInfoRecord(&record, guard.chart, 0);
    const int codeSide = host.GetBarcodeSize(record);
    QVERIFY(codeSide > 0);
    // The tile origin: 2000 hundredths of a millimetre is 20 mm, 236 pixels at 300 dpi.
    const int at = COutputImage::ToPixels(2000);
    const uint32_t full = depthChoice ? 65535 : 255;

    // Paper (white, or no ink) and a black module in ink terms.
    const auto isPaper = [&](int x, int y) {
        const std::vector<uint32_t> p = page.Pixel(x, y);
        if (format == FormatRGB)
            return p == std::vector<uint32_t>(3, full);
        return p == std::vector<uint32_t>(p.size(), 0);
    };
    // A black module is RGB zero, or full in channel 3 with every other channel zero.
    const auto isBlack = [&](int x, int y) {
        std::vector<uint32_t> want(page.samples, 0);
        if (format != FormatRGB)
            want[3] = full;
        return page.Pixel(x, y) == want;
    };
    // 90 pixels of margin and the 28-pixel quiet zone, then the finder pattern's corner module.
    const int module = at + 90 + 28;
    // Along a row and a column through the finder pattern, every pixel from the tile origin to the
    // pattern's corner must be paper.
    for (int d = 0; d < 90 + 28; ++d) {
        QVERIFY2(isPaper(at + d, module + 3), qPrintable(QString::number(d)));
        QVERIFY2(isPaper(module + 3, at + d), qPrintable(QString::number(d)));
    }
    QVERIFY(isBlack(module, module + 3));
    QVERIFY(isBlack(module + 3, module));
    QVERIFY(isBlack(module + 6, module + 6));
    // The tile's far edge is white margin too; the page beyond it is paper.
    const int far = at + codeSide + 2 * 90 - 1;
    QVERIFY(isPaper(far, far));

    // The picture decodes to the sheet's QR text.
    std::vector<unsigned char> grey(size_t(page.width) * page.height);
    for (uint32_t y = 0; y < page.height; ++y) {
        for (uint32_t x = 0; x < page.width; ++x) {
            const double v = format == FormatRGB ? page.Sample(int(x), int(y), 1) : full - page.Sample(int(x), int(y), 3);
            grey[size_t(y) * page.width + x] = static_cast<unsigned char>(v * 255.0 / full);
        }
    }
    QCOMPARE(DecodeQr(grey, int(page.width), int(page.height)), host.BarcodeText(record));
}

// With the code turned off and the position at 0, no picture is requested or written, and the page
// corner stays white RGB at 8 bits.
void TestOutputImage::noBarcode()
{
    PageHost host;
    ChartGuard guard;
    PageLayout layout;
    layout.barcodeX = layout.barcodeY = 0;
    MakeChart(&guard.chart, {layout}, 0);
    QCOMPARE(COutputImage(&host).Output(Path("plain.tif"), &guard.chart, 0), 0);
    QCOMPARE(host.barcodeCalls, 0);
    QVERIFY(!QFile::exists(BarcodeImagePath()));
    const TiffPage page = ReadTiff(Path("plain_001.tif"));
    QVERIFY(page.ok);
    QCOMPARE(page.Pixel(0, 0), std::vector<uint32_t>(3, 255));
    QCOMPARE(page.Pixel(30, 30), std::vector<uint32_t>(3, 255));
}

// The simulated library returns 1010 from the next barcode call. Output must return that code
// unchanged, stop at the first page without writing it, and leave the existing second page file
// untouched.
void TestOutputImage::qrFailureEndsOutput()
{
    PageHost host;
    ChartGuard guard;
    MakeChart(&guard.chart, {PageLayout(), PageLayout()}, 1);
    QFile old(Path("q_002.tif"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("older page");
    old.close();
    OrloSim_FailNext("Orlo_CreateBarcodeImage", 1010);
    QCOMPARE(COutputImage(&host).Output(Path("q.tif"), &guard.chart, 0), 1010);
    QCOMPARE(host.barcodeCalls, 1);
    QCOMPARE(PageFiles(m_dir.path()), QStringList({"q_002.tif"}));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("older page"));
}

// An empty sheet is still written as a page in the chart's format, with no ink where patches would
// be, and a code is requested for each of the two pages.
void TestOutputImage::emptyPageWrittenBlank()
{
    PageHost host;
    ChartGuard guard;
    PageLayout first;
    first.format = FormatCMYK;
    first.values = {{0, 100, 0, 0}};
    PageLayout blank;
    blank.empty = true;
    MakeChart(&guard.chart, {first, blank}, 1);
    QCOMPARE(COutputImage(&host).Output(Path("e.tif"), &guard.chart, 0), 0);
    QCOMPARE(host.barcodeCalls, 2);
    const TiffPage page = ReadTiff(Path("e_002.tif"));
    QVERIFY(page.ok);
    QCOMPARE(page.samples, uint16_t(4)); // the chart's format
    QCOMPARE(page.Pixel(PatchCentre(0), PatchCentre(0)), std::vector<uint32_t>(4, 0));
}

// A chart whose sheets are all empty, a default chart and a null chart each give 100001 without
// requesting a code or writing any file.
void TestOutputImage::chartWithoutPatches()
{
    PageHost host;
    ChartGuard guard;
    PageLayout blank;
    blank.empty = true;
    MakeChart(&guard.chart, {blank, blank}, 1);
    QCOMPARE(COutputImage(&host).Output(Path("n.tif"), &guard.chart, 0), 100001);
    QCOMPARE(host.barcodeCalls, 0);
    QVERIFY(PageFiles(m_dir.path()).isEmpty());

    ChartGuard none;
    QCOMPARE(COutputImage(&host).Output(Path("n.tif"), &none.chart, 0), 100001);
    QCOMPARE(COutputImage(&host).Output(Path("n.tif"), nullptr, 0), 100001);
}

void TestOutputImage::missingGridPosition_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("RGB") << int(FormatRGB);
    QTest::newRow("CMYK") << int(FormatCMYK);
    QTest::newRow("6 inks") << int(Format6Color);
}

// A sheet that lacks one patch's grid position fails the whole output with 100001 before any file
// exists, and for ink formats MakeInkRaster yields nothing at 8 bits.
void TestOutputImage::missingGridPosition()
{
    QFETCH(int, format);
    PageHost host;
    ChartGuard guard;
    PageLayout layout;
    layout.format = format;
    layout.values = {QVector<float>(8, 50)};
    layout.dropLastPatch = true;
    MakeChart(&guard.chart, {layout});
    COutputImage output(&host);
    QCOMPARE(output.Output(Path("m.tif"), &guard.chart, 1), 100001);
    QVERIFY(PageFiles(m_dir.path()).isEmpty());
    if (format != FormatRGB)
        QVERIFY(!output.MakeInkRaster(&guard.chart.Sheets[0], 8));
}

void TestOutputImage::clippedAtPageEdge_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("depthChoice");
    QTest::newRow("RGB") << int(FormatRGB) << 0;
    QTest::newRow("CMYK") << int(FormatCMYK) << 1;
    QTest::newRow("6 inks") << int(Format6Color) << 1;
}

// The last pixel row must match a pixel 10 rows inside the clipped patch, so the patch is drawn up
// to the page edge rather than dropped. At 2900 the tile starts at pixel 342, so its white margin
// reaches the bottom-right corner at pixel 353.
void TestOutputImage::clippedAtPageEdge()
{
    QFETCH(int, format);
    QFETCH(int, depthChoice);
    PageHost host;
    ChartGuard guard;
    PageLayout layout;
    layout.format = format;
    layout.values = {QVector<float>(8, 100)};
    // The second column and row run 4 mm past the right and bottom edges; the tile starts 1 mm from them.
    layout.left = layout.top = 1800;
    layout.barcodeX = layout.barcodeY = 2900;
    MakeChart(&guard.chart, {layout}, 1);
    QCOMPARE(COutputImage(&host).Output(Path("c.tif"), &guard.chart, depthChoice), 0);
    const TiffPage page = ReadTiff(Path("c_001.tif"));
    QVERIFY(page.ok);
    QCOMPARE(page.width, 354u);
    // Inside the patch, just left of the tile: full ink (or black for RGB values 100 of 255).
    const int x = COutputImage::ToPixels(2800) + 10;
    const std::vector<uint32_t> edge = page.Pixel(x, 353);
    QCOMPARE(edge, page.Pixel(x, COutputImage::ToPixels(2800) + 10));
    QVERIFY(edge != std::vector<uint32_t>(edge.size(), 0));
    // The tile's white margin covers the bottom-right corner.
    const uint32_t paper = format == FormatRGB ? (depthChoice ? 65535 : 255) : 0;
    QCOMPARE(page.Pixel(353, 353), std::vector<uint32_t>(page.samples, paper));
}

// Every row fails with 100001; the last column holds the expected failure text. The limit is 32900
// × 150000, 329 × 1500 mm. 32901 truncates to 3885 pixels like 32900, yet is still refused in
// millimetres. INT_MAX shows as 21474836.47 mm without overflow. Zero, sub-pixel (8 is 0.94 pixel)
// and negative sizes leave the failure text empty.
void TestOutputImage::pageSizeLimits_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("failure"); // empty: the plain reason of the result code is left to say it
    const QString beyond = QStringLiteral("page 1 is %1 mm, larger than the largest page the program writes, "
                                          "329 × 1500 mm");
    for (int format : {FormatRGB, FormatCMYK, Format8Color}) {
        QTest::addRow("0 x 0, format %d", format) << format << 0 << 0 << QString();
        QTest::addRow("below a pixel, format %d", format) << format << 8 << 3000 << QString();
        QTest::addRow("wider than custom, format %d", format) << format << 33000 << 3000 << beyond.arg("330 × 30");
        // Within the pixels of the largest paper, still wider than it.
        QTest::addRow("a hundredth wider, format %d", format)
            << format << 32901 << 3000 << beyond.arg("329.01 × 30");
        QTest::addRow("taller than custom, format %d", format)
            << format << 3000 << 150100 << beyond.arg("30 × 1501");
        QTest::addRow("huge, format %d", format) << format << INT_MAX << INT_MAX
                                                 << beyond.arg("21474836.47 × 21474836.47");
        QTest::addRow("negative, format %d", format) << format << -21000 << 29700 << QString();
    }
}

void TestOutputImage::pageSizeLimits()
{
    QFETCH(int, format);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, failure);
    PageHost host;
    ChartGuard guard;
    PageLayout layout;
    layout.format = format;
    layout.values = {QVector<float>(8, 50)};
    layout.width = width;
    layout.height = height;
    MakeChart(&guard.chart, {layout});
    COutputImage output(&host);
    QCOMPARE(output.Output(Path("s.tif"), &guard.chart, 1), 100001);
    QCOMPARE(output.LastFailure(), failure);
    QVERIFY(PageFiles(m_dir.path()).isEmpty());
    // MakeInkRaster is called with Format8Color at 16 bits and must refuse the sheet even when the
    // sheet's own format is RGB.
    QVERIFY(!output.MakeInkRaster(&guard.chart.Sheets[0], 16, Format8Color));
}

// A later page too large to print: no page is written, and the failure names that page.
void TestOutputImage::pageBeyondLargestRefusedBeforeAnyPage()
{
    PageHost host;
    ChartGuard guard;
    PageLayout fits;
    fits.format = FormatCMYK;
    fits.values = {QVector<float>(8, 50)};
    PageLayout wide = fits;
    // 370 × 1012 mm exceeds only the width limit; every sheet is checked before the first page is
    // written, and the failure counts pages from 1.
    wide.width = 37000;
    wide.height = 101200;
    MakeChart(&guard.chart, {fits, wide});
    COutputImage output(&host);
    QCOMPARE(output.Output(Path("w.tif"), &guard.chart, 0), 100001);
    QCOMPARE(output.LastFailure(), QStringLiteral("page 2 is 370 × 1012 mm, larger than the largest page the "
                                                  "program writes, 329 × 1500 mm"));
    QVERIFY(PageFiles(m_dir.path()).isEmpty());
}

// The cases come from kRefusedWrites without the full-disk ones, which writeFailsPartway covers.
// The expected code is 100002 for RGB and CMYK and 100001 for separated pages, the same split that
// writeFailsPartway_data uses.
void TestOutputImage::unwritableTarget_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reason");
    const QList<QPair<const char *, QPair<int, int>>> formats = {
        {"RGB", {FormatRGB, 100002}}, {"CMYK", {FormatCMYK, 100002}}, {"6 inks", {Format6Color, 100001}}};
    for (const auto &format : formats) {
        for (const RefusedWriteCase &c : kRefusedWrites) {
            // A full disk: writeFailsPartway.
            if (c.kind != RefusedWrite::FullDisk && c.kind != RefusedWrite::FullPartWay)
                QTest::addRow("%s, %s", format.first, c.name)
                    << format.second.first << format.second.second << int(c.kind) << QString::fromLatin1(c.reason);
        }
    }
}

// The page file is not made, the folder is left as it was and the failure names the page file and the reason.
void TestOutputImage::unwritableTarget()
{
    QFETCH(int, format);
    QFETCH(int, expected);
    QFETCH(int, kind);
    QFETCH(QString, reason);
    PageHost host;
    ChartGuard guard;
    PageLayout layout;
    layout.format = format;
    layout.values = {QVector<float>(8, 50)};
    MakeChart(&guard.chart, {layout});
    // Returns the page file path prepared for the refusal, or an empty string when this system
    // cannot produce that refusal, in which case the row is skipped.
    const QString page = PrepareRefusedWrite(m_dir.path(), RefusedWrite(kind), QStringLiteral("u_001.tif"));
    if (page.isEmpty())
        QSKIP("this refusal cannot be made here");
    // The target is built in the page's folder, so the first page file is exactly the prepared
    // u_001.tif.
    const QString path = QFileInfo(page).path() + QStringLiteral("/u.tif");
    const QStringList before = PageFiles(m_dir.path());
    COutputImage output(&host);
    int result = 0;
    {
        // The refusal is in force only inside this block, around the single Output call.
        const RefusedWriteScope refusing{RefusedWrite(kind)};
        result = output.Output(path, &guard.chart, 0);
    }
    QCOMPARE(result, expected);
    // The failure text combines the page file path with the case's reason through PathFailure.
    QCOMPARE(output.LastFailure(), PathFailure(page, reason));
    QCOMPARE(PageFiles(m_dir.path()), before);
    // Output must not create the missing folder that a case may point at.
    QVERIFY(!QFileInfo::exists(Path("missing")));
}

void TestOutputImage::failedPageKeepsOlderFile()
{
    // The second page fails after the first was written; the older second page and no partial file remain.
    PageHost host;
    ChartGuard guard;
    PageLayout good;
    good.format = Format5Color;
    good.values = {QVector<float>(8, 50)};
    PageLayout broken = good;
    broken.dropLastPatch = true;
    MakeChart(&guard.chart, {good, broken});
    QFile old(Path("k_002.tif"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("older page");
    old.close();
    // The first page is written and readable, while the second page's older content survives
    // unchanged.
    QCOMPARE(COutputImage(&host).Output(Path("k.tif"), &guard.chart, 0), 100001);
    QCOMPARE(PageFiles(m_dir.path()), QStringList({"k_001.tif", "k_002.tif"}));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("older page"));
    QVERIFY(ReadTiff(Path("k_001.tif")).ok);
}

void TestOutputImage::otherFilesInFolderKept_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("image library pages") << int(FormatCMYK);
    QTest::newRow("separated pages") << int(Format5Color);
}

// Pages written into a folder touch nothing else there: the user's hidden files of any name stay, and so do
// temporaries of earlier writes, which only the start removes, from the data folder.
void TestOutputImage::otherFilesInFolderKept()
{
    QFETCH(int, format);
    PageHost host;
    ChartGuard guard;
    PageLayout layout;
    layout.format = format;
    layout.values = {QVector<float>(8, 50)};
    MakeChart(&guard.chart, {layout, layout});
    // Names that look like write temporaries, including ones carrying the page file names, plus
    // one page name with an extra suffix; each must still be there after two pages are written.
    const QStringList others = {".thesis.20261212.part", ".budget.xlsx.0badc0de.part", ".s_001.tif.0123abcd.part",
                                ".s_002.tif.ffffffff.part", ".varemo-tmp.s_001.tif.0123abcd.part", "s_001.tif.AbCdEf"};
    for (const QString &name : others) {
        QFile file(Path(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("partial page");
    }
    QCOMPARE(COutputImage(&host).Output(Path("s.tif"), &guard.chart, 0), 0);
    // PageFiles sorts by name, so the expected list is sorted before comparing.
    QStringList expected = others + QStringList{"s_001.tif", "s_002.tif"};
    expected.sort();
    QCOMPARE(PageFiles(m_dir.path()), expected);
}

void TestOutputImage::writeFailsPartway_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("midPage");
    QTest::addColumn<int>("expected");
    QTest::newRow("strip in mid page") << int(Format6Color) << true << 100001;
    QTest::newRow("directory at flush") << int(Format6Color) << false << 100001;
    QTest::newRow("RGB strip in mid page") << int(FormatRGB) << true << 100002;
    QTest::newRow("CMYK directory at flush") << int(FormatCMYK) << false << 100002;
}

// A first run with no limit measures both pages, and the small page must stay under half the large
// one so it fits under either limit. Half the large size stops the second page while its strips
// are written; one byte short stops it only at the final flush. Either way the older second page
// is kept and the first page is complete.
void TestOutputImage::writeFailsPartway()
{
    // A small first page fits under the size limit; the second runs into it in its strips or, one byte short of
    // its full size, when the directory is flushed.
    QFETCH(int, format);
    QFETCH(bool, midPage);
    QFETCH(int, expected);
    PageHost host;
    ChartGuard guard;
    PageLayout small;
    small.format = format;
    small.values = {QVector<float>(8, 50)};
    small.width = small.height = 1000;
    small.rows = small.columns = 1;
    PageLayout large = small;
    large.width = large.height = 3000;
    large.rows = large.columns = 2;
    MakeChart(&guard.chart, {small, large});
    QCOMPARE(COutputImage(&host).Output(Path("ref.tif"), &guard.chart, 0), 0);
    const qint64 smallSize = QFileInfo(Path("ref_001.tif")).size();
    const qint64 largeSize = QFileInfo(Path("ref_002.tif")).size();
    QVERIFY(smallSize > 0 && smallSize < largeSize / 2);
    QVERIFY(QFile::remove(Path("ref_001.tif")) && QFile::remove(Path("ref_002.tif")));

    QFile old(Path("w_002.tif"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("older page");
    old.close();
    int result = -1;
    COutputImage output(&host);
    {
        // The size limit lasts only for this block, so the later reads and file checks run without
        // it.
        const FileSizeLimit limit(midPage ? largeSize / 2 : largeSize - 1);
        QVERIFY(limit.IsSet());
        result = output.Output(Path("w.tif"), &guard.chart, 0);
    }
    // Separated pages give 100001 and the image library pages give 100002, with the same failure
    // text naming the second page file.
    QCOMPARE(result, expected);
    QCOMPARE(output.LastFailure(),
             PathFailure(Path("w_002.tif"), QStringLiteral("the file would be larger than this user may write")));
    QCOMPARE(PageFiles(m_dir.path()), QStringList({"w_001.tif", "w_002.tif"}));
    QVERIFY(ReadTiff(Path("w_001.tif")).ok);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("older page"));
}

void TestOutputImage::oversizedQrPicture()
{
    PageHost host;
    // The host reports a code side seven pixels smaller than the picture it writes; Output must
    // refuse with 100001 and write no page.
    host.barcodeSizeShift = -7; // the table promises one module less than the picture has
    ChartGuard guard;
    PageLayout layout;
    layout.width = layout.height = 8000;
    MakeChart(&guard.chart, {layout}, 1);
    QCOMPARE(COutputImage(&host).Output(Path("o.tif"), &guard.chart, 0), 100001);
    QVERIFY(PageFiles(m_dir.path()).isEmpty());
}

void TestOutputImage::tallPage()
{
    // Above the 16384 pixels the system image policy allows an image: libtiff writes the page all the same.
    PageHost host;
    ChartGuard guard;
    PageLayout layout;
    layout.width = 1000;
    layout.height = 140000; // 16535 pixels
    MakeChart(&guard.chart, {layout});
    QCOMPARE(COutputImage(&host).Output(Path("t.tif"), &guard.chart, 0), 0);
    const TiffPage page = ReadTiff(Path("t_001.tif"));
    QVERIFY(page.ok);
    QCOMPARE(page.height, 16535u);
    // The default patch values come back as red at the top, and the last of the 16535 rows is
    // white paper.
    QCOMPARE(page.Pixel(PatchCentre(0), PatchCentre(0)), std::vector<uint32_t>({255, 0, 0}));
    QCOMPARE(page.Pixel(5, 16534), std::vector<uint32_t>({255, 255, 255}));
}

// CIODataFile::OutputChartImage takes the depth from the environment: BitDepth 0 writes 8 bits and
// 1 writes 16, and the second run replaces d_001.tif.
void TestOutputImage::outputChartImageTakesUserDepth()
{
    PageHost host;
    host.environment.BitDepth = 0;
    ChartGuard guard;
    MakeChart(&guard.chart, {PageLayout()});
    CIODataFile files(&host);
    QCOMPARE(files.OutputChartImage(Path("d.tif"), &guard.chart), 0);
    QCOMPARE(ReadTiff(Path("d_001.tif")).bits, uint16_t(8));
    host.environment.BitDepth = 1;
    QCOMPARE(files.OutputChartImage(Path("d.tif"), &guard.chart), 0);
    QCOMPARE(ReadTiff(Path("d_001.tif")).bits, uint16_t(16));
}

// Each data tag, such as rgb_8 or spot6_16, becomes part of the page file names and so names the
// golden files.
void TestOutputImage::goldenPages_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("depthChoice");
    for (int depthChoice : {0, 1}) {
        QTest::addRow("rgb_%d", depthChoice ? 16 : 8) << int(FormatRGB) << depthChoice;
        QTest::addRow("cmyk_%d", depthChoice ? 16 : 8) << int(FormatCMYK) << depthChoice;
        QTest::addRow("spot6_%d", depthChoice ? 16 : 8) << int(Format6Color) << depthChoice;
    }
}

// Two small pages of different sizes byte for byte: the QR code's edge lies on each page (its tile placed partly
// off the page), the right column of patches runs past the page edge, and the colour values take the roundings,
// clamps and NaN. The larger strips of big pages are covered by rowsPerStrip.
void TestOutputImage::goldenPages()
{
    QFETCH(int, format);
    QFETCH(int, depthChoice);
    PageHost host;
    ChartGuard guard;
    PageLayout first;
    first.format = format;
    first.width = 1694; // 200 x 24 pixels
    first.height = 204;
    first.rows = 2;
    first.columns = 3;
    // The first page's patch grid is offset to the right so its third column runs past the
    // 200-pixel edge.
    first.left = 1457;
    first.top = 0;
    first.size = 94;
    first.pitch = 102;
    // Negative positions put most of the code tile off the page, so only an edge of it falls on
    // each page.
    first.barcodeX = -2270; // the code's right part over the left 53 columns
    first.barcodeY = -1846;
    if (format == FormatRGB)
        first.values = {{255, 0, 0}, {128, 127.5f, 300}, {kNaN, -4, 0.4f}, {1, 254.9f, 64}, {0, 0, 0},
                        {255, 255, 255}};
    else
        first.values = {{37.5f, 0, 100, 150, 50.2f, 99.9f}, {kNaN, -5, 0.3f, 100, 0, 12.5f},
                        {1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 0}, {100, 100, 100, 100, 100, 100},
                        {66.6f, 33.3f, 0.1f, 99.99f, 25, 75}};
    PageLayout second = first;
    second.width = 1440; // 170 x 30 pixels
    second.height = 254;
    second.rows = 2;
    second.columns = 2;
    second.left = 1186;
    second.top = 17;
    second.size = 102;
    second.pitch = 119;
    second.barcodeX = -2540; // the code's bottom-right corner at the top left
    second.barcodeY = -2634;
    // Reversing the value sets gives the patches on the second page different values from those on
    // the first.
    std::reverse(second.values.begin(), second.values.end());
    MakeChart(&guard.chart, {first, second}, 1);
    const QString base = QString::fromLatin1(QTest::currentDataTag());
    // Pages are named page_<tag>_001.tif and page_<tag>_002.tif, matching the golden file names.
    QCOMPARE(COutputImage(&host).Output(Path("page_" + base + ".tif"), &guard.chart, depthChoice), 0);
    for (const char *page : {"_001.tif", "_002.tif"}) {
        const QString name = "page_" + base + QLatin1String(page);
        QFile written(Path(name));
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray ours = written.readAll();
        QFile golden(kGoldenDir + QLatin1Char('/') + name);
        // With the variable set, the new pages become the golden files and nothing is compared.
        if (qEnvironmentVariableIsSet("VAREMO_UPDATE_GOLDENS")) {
            QVERIFY(golden.open(QIODevice::WriteOnly));
            QCOMPARE(golden.write(ours), qint64(ours.size()));
            continue;
        }
        QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(golden.fileName()));
        const QByteArray expected = golden.readAll();
        // The sizes are compared first so a length difference shows in the report before the plain
        // byte check.
        QCOMPARE(ours.size(), expected.size());
        QVERIFY2(ours == expected, qPrintable(name));
    }
}

// Strips of a multiple of 16 rows near 1 MiB, or the whole page in one, as the value stored in the file (a reader
// that chops one large strip reports fewer rows).
void TestOutputImage::rowsPerStrip_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("depthChoice");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<uint32_t>("rowsPerStrip");
    // An 8000 page is 944 pixels; a row is 2832 bytes in RGB 8 and 7552 in CMYK 16, giving the
    // stored 368 and 128 rows per strip.
    QTest::newRow("RGB 8, 944 wide") << int(FormatRGB) << 0 << 8000 << 8000 << 368u;
    QTest::newRow("RGB 16, 944 wide") << int(FormatRGB) << 1 << 8000 << 8000 << 176u;
    QTest::newRow("CMYK 8, 944 wide") << int(FormatCMYK) << 0 << 8000 << 8000 << 272u;
    QTest::newRow("CMYK 16, 944 wide") << int(FormatCMYK) << 1 << 8000 << 8000 << 128u;
    // 1 MiB over a row of 2343 bytes is 447.5 rows.
    QTest::newRow("RGB 8, 781 wide, 449 rows") << int(FormatRGB) << 0 << 6613 << 3802 << 448u;
    // A height of 3794 is 448 pixel rows, so the page fits in one strip, and 2541 gives a single
    // 300-row strip; 3802 is 449 rows and needs two strips of 448.
    QTest::newRow("RGB 8, 781 wide, 448 rows") << int(FormatRGB) << 0 << 6613 << 3794 << 448u;
    QTest::newRow("RGB 8, 781 wide, 300 rows") << int(FormatRGB) << 0 << 6613 << 2541 << 300u;
    // 32900 is 3885 pixels, 31080 bytes per row at CMYK 16, stored as 32 rows per strip; the
    // 9-hundredth-high page is a single row.
    QTest::newRow("CMYK 16, 3885 wide") << int(FormatCMYK) << 1 << 32900 << 2000 << 32u;
    QTest::newRow("CMYK 8, 2480 wide, 1 row") << int(FormatCMYK) << 0 << 21000 << 9 << 1u;
    QTest::newRow("6 inks, 944 wide") << int(Format6Color) << 0 << 8000 << 8000 << 1u;
}

void TestOutputImage::rowsPerStrip()
{
    QFETCH(int, format);
    QFETCH(int, depthChoice);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(uint32_t, rowsPerStrip);
    PageHost host;
    ChartGuard guard;
    PageLayout layout;
    layout.format = format;
    layout.values = {QVector<float>(8, 50)};
    layout.width = width;
    layout.height = height;
    layout.rows = layout.columns = 1;
    layout.left = layout.top = 0;
    MakeChart(&guard.chart, {layout});
    QCOMPARE(COutputImage(&host).Output(Path("r.tif"), &guard.chart, depthChoice), 0);
    // Mode "rc" turns off strip chopping so the value read is the one stored in the file; ReadTiff
    // then confirms the page still reads back in full.
    TIFF *tif = TIFFOpen(QFile::encodeName(Path("r_001.tif")).constData(), "rc"); // no strip chopping
    QVERIFY(tif);
    uint32_t stored = 0;
    TIFFGetField(tif, TIFFTAG_ROWSPERSTRIP, &stored);
    TIFFClose(tif);
    QCOMPARE(stored, rowsPerStrip);
    QVERIFY(ReadTiff(Path("r_001.tif")).ok);
}

int main(int argc, char **argv)
{
    // The QR picture goes to the per-user data folder; keep it inside a temporary one.
    QTemporaryDir dataHome;
    // Set before the application object exists, so the per-user data path, including the QR
    // picture's folder, falls inside the temporary folder, which lives until main returns.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    // Called with the program path before the application object is created.
    COutputImage::InitializeImageLibrary(argv[0]);
    QCoreApplication app(argc, argv);
    // The organisation and application names become part of the per-user data path, which is
    // created before any test writes a QR picture there.
    app.setOrganizationName(QStringLiteral("VaremoTest"));
    app.setApplicationName(QStringLiteral("files_outputimage"));
    QDir().mkpath(AppDataDir());
    TestOutputImage test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_outputimage.moc"
