// Sheets as a feeder and a scanner deliver them: a page the program's page writer made, changed by ImageMagick
// (turned any way round or skewed, in a picture grown around it or of its own size with the corners cut off,
// shifted, its border cut off), measured by the simulated chart scanner against the chart's registered layout.
// Each patch must read as it does on the upright page, under its own ID.

#include "OrloSim.h"
#include "orlotestutil.h"

#include "app/storeconventions.h"
#include "app/checkchartcoordinate.h"
#include "app/orlobuilders.h"
#include "files/outputimage.h"
#include "tests/files/pagefixtures.h"

#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <Magick++.h>

#include <cmath>

namespace {

using Lab = std::array<float, 3>;

// The simulator adds no noise of its own: it reads ink amounts in steps of 1/255 and measures the mean over a disc
// inside the patch, where a page turned or skewed by ImageMagick keeps the patch's own samples. The bound leaves
// room for the outside tool's resampling to round a sample by a step; a patch measured under another patch's ID
// is off by tens.
constexpr double kNoiseDeltaE76 = 0.5;

double DeltaE76(const Lab& a, const Lab& b)
{
    return std::sqrt(double(a[0] - b[0]) * (a[0] - b[0]) + double(a[1] - b[1]) * (a[1] - b[1]) +
                     double(a[2] - b[2]) * (a[2] - b[2]));
}

// Every patch its own colour but one, which is the paper's: the finder cannot see it, so only the sheet's place
// puts it where it is.
QVector<QVector<float>> PageColours(int format, int patches)
{
    constexpr int kPaperPatch = 7;
    QVector<QVector<float>> values;
    for (int k = 0; k < patches; ++k) {
        if (format == ChartDefinitionData::FormatRGB)
            values.append(k == kPaperPatch ? QVector<float>{255, 255, 255}
                                           : QVector<float>{float(30 + (k * 37) % 180), float(20 + (k * 71) % 200),
                                                            float(10 + (k * 53) % 210)});
        else
            values.append(k == kPaperPatch ? QVector<float>{0, 0, 0, 0}
                                           : QVector<float>{float(3 + (k * 37) % 90), float((k * 53) % 85),
                                                            float((k * 29) % 95), float((k % 3) * 15)});
    }
    return values;
}

// 110 x 70 mm, 5 x 6 patches of 8 mm at a 10 mm pitch, the QR code at the top right.
PageLayout SmallPage(int format)
{
    PageLayout page;
    page.width = 11000;
    page.height = 7000;
    page.rows = 5;
    page.columns = 6;
    page.left = 500;
    page.top = 1000;
    page.size = 800;
    page.pitch = 1000;
    page.format = format;
    page.barcodeX = 7000;
    page.barcodeY = 500;
    page.values = PageColours(format, page.rows * page.columns);
    return page;
}

// A4, 28 x 22 patches of 6 mm at an 8 mm pitch below the QR code.
PageLayout A4Page()
{
    PageLayout page;
    page.width = 21000;
    page.height = 29700;
    page.rows = 28;
    page.columns = 22;
    page.left = 1200;
    page.top = 5000;
    page.size = 600;
    page.pitch = 800;
    page.format = ChartDefinitionData::FormatRGB;
    page.barcodeX = 14000;
    page.barcodeY = 500;
    page.values = PageColours(page.format, page.rows * page.columns);
    return page;
}

// Letter, 24 x 28 patches of 6 mm at a 7 mm pitch, 8 mm from the left edge: one pitch and a little from it.
PageLayout EdgeNearGrid()
{
    PageLayout page;
    page.width = 21590;
    page.height = 27940;
    page.rows = 24;
    page.columns = 28;
    page.left = 800;
    page.top = 5000;
    page.size = 600;
    page.pitch = 700;
    page.format = ChartDefinitionData::FormatRGB;
    page.barcodeX = 9000;
    page.barcodeY = 500;
    page.values = PageColours(page.format, page.rows * page.columns);
    return page;
}

// Letter, 20 x 30 patches of 4 mm at a 5 mm pitch, the first column 0.5 mm from the left edge, in the upper half:
// turned a few degrees in a picture of its own size, the first column still shows, where the sheet's own size
// taken back from the turn would lie beyond the picture.
PageLayout OuterStripPage()
{
    PageLayout page;
    page.width = 21590;
    page.height = 27940;
    page.rows = 20;
    page.columns = 30;
    page.left = 50;
    page.top = 4500;
    page.size = 400;
    page.pitch = 500;
    page.format = ChartDefinitionData::FormatRGB;
    page.barcodeX = 15500;
    page.barcodeY = 500;
    page.values = PageColours(page.format, page.rows * page.columns);
    return page;
}

enum Page { SmallRgb, SmallCmyk, A4Rgb, EdgeNear, OuterStrip, PageCount };

// A change of a page as a feeder and a scanner make it, done by ImageMagick in this process on the page read once.
struct Change {
    enum Kind { Rotate, Distort, Shift, Shave, CropLeftTop, DistortShift };
    Kind kind = Rotate;
    double degrees = 0; // Rotate, Distort, DistortShift
    double x = 0, y = 0; // mm: Shift right and down (left and up when negative), Shave and CropLeftTop, DistortShift
    QString ground;      // Distort: a ground of another colour than the paper's
};

// Turned with its picture grown around it, as a scanner sees a sheet on its white ground.
Change Rotate(double degrees) { return {Change::Rotate, degrees, 0, 0, {}}; }
// Turned inside a picture of its own size: the corners beyond it cut off, the scanner's ground in their place.
Change Distort(double degrees, const QString& ground = QString()) { return {Change::Distort, degrees, 0, 0, ground}; }
// Shifted right and down by x and y millimetres (left and up when negative) in a picture of its own size.
Change Shift(double x, double y) { return {Change::Shift, 0, x, y, {}}; }

} // namespace

Q_DECLARE_METATYPE(Change)

namespace {

// The paper's colour as the ground of a turn or of an extent (for CMYK pages ImageMagick 6 takes the colour of a
// turn's ground as RGB and fills with full C, M and Y unless given black; it takes an extent's as given).
Magick::Color Ground(bool cmyk, bool turn)
{
    return Magick::Color(!cmyk ? "white" : turn ? "black" : "cmyk(0,0,0,0)");
}

// The page changed; an empty string when it was, else what went wrong. Unless the change lays the page on a ground
// of another colour, its top left pixel must then still be the paper or a ground of the paper's colour.
QString Changed(const Magick::Image& page, const Change& change, bool cmyk, Magick::Image& out)
{
    out = page;
    try {
        switch (change.kind) {
        case Change::Rotate:
            out.backgroundColor(Ground(cmyk, true));
            out.rotate(change.degrees);
            break;
        case Change::Distort:
        case Change::DistortShift: {
            out.virtualPixelMethod(Magick::BackgroundVirtualPixelMethod);
            out.backgroundColor(change.ground.isEmpty() ? Ground(cmyk, true)
                                                        : Magick::Color(change.ground.toStdString()));
            const double middleX = page.columns() / 2.0, middleY = page.rows() / 2.0;
            const double turn[1] = {change.degrees};
            const double turnAndShift[6] = {middleX, middleY, 1, change.degrees, middleX + Px(change.x), middleY};
            if (change.kind == Change::Distort)
                out.distort(Magick::ScaleRotateTranslateDistortion, 1, turn);
            else
                out.distort(Magick::ScaleRotateTranslateDistortion, 6, turnAndShift);
            break;
        }
        case Change::Shift: {
            const int x = Px(change.x), y = Px(change.y);
            out.backgroundColor(Ground(cmyk, false));
            // The extent's offset is where the picture starts on the page: a move right starts it left of it.
            out.extent(Magick::Geometry(page.columns(), page.rows(), -x, -y));
            break;
        }
        case Change::Shave:
            out.shave(Magick::Geometry(size_t(Px(change.x)), size_t(Px(change.x))));
            break;
        case Change::CropLeftTop:
            out.crop(Magick::Geometry(page.columns() - size_t(Px(change.x)), page.rows() - size_t(Px(change.y)),
                                      Px(change.x), Px(change.y)));
            break;
        }
        out.page(Magick::Geometry(0, 0, 0, 0));
        out.matte(false);
        if (!change.ground.isEmpty())
            return QString();
        const Magick::PixelPacket* corner = out.getConstPixels(0, 0, 1, 1);
        const Magick::IndexPacket* black = cmyk ? out.getConstIndexes() : nullptr;
        const auto full = Magick::Color("white").redQuantum();
        const bool paper = cmyk ? corner->red == 0 && corner->green == 0 && corner->blue == 0 && black && *black == 0
                                : corner->red == full && corner->green == full && corner->blue == full;
        if (!paper)
            return QStringLiteral("the changed page's corner is not paper-coloured");
    } catch (const Magick::Exception& e) {
        return QStringLiteral("ImageMagick: %1").arg(QString::fromLocal8Bit(e.what()));
    }
    return QString();
}

} // namespace

class TestOrloTurned : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    PageHost m_host;
    ChartGuard m_charts[PageCount];
    Magick::Image m_pages[PageCount];    // as the page writer made them
    QMap<int, Lab> m_upright[PageCount]; // patch ID -> L*a*b* of the upright page

    // Feeds a page file and recognises it against the chart's layout: the layout found and its measure points.
    void recognise(const QString& path, const ChartDefinitionDataSheets& chart, OrloLayoutRecord& found,
                   std::vector<OrloMeasurePoint>& points)
    {
        OrloLayoutRecord layout;
        std::vector<unsigned char> enlarged;
        BuildLayoutRecord(chart.Sheets[0], &layout, &enlarged);

        CaptureSheetFile(path);
        if (QTest::currentTestFailed())
            return;
        OrloCaptureText text{};
        QCOMPARE(Orlo_GetCaptureResult(nullptr, nullptr, nullptr, &text, nullptr), 0);
        QCOMPARE(QByteArray(text.record + 8, 8), QByteArray("PAGETEST"));
        QCOMPARE(Orlo_StartPatchRecognition(0, 1, &layout, 0, nullptr), 0);
        OrloSim_DeliverPending();
        int32_t code = -1;
        QCOMPARE(Orlo_GetPatchRecognitionResult2(&code, 0, &found), 0);
        QCOMPARE(code, 0);
        points.assign(static_cast<size_t>(std::max(found.patchCount, 0)), OrloMeasurePoint());
        int32_t count = found.patchCount;
        QCOMPARE(Orlo_GetMeasurePoint(points.data(), &count), 0);
        QCOMPARE(count, found.patchCount);
    }

    // Measures the points of a recognised sheet: L*a*b* (M1, D50, 2 degrees) per patch ID, from the IDs of the
    // chart's patches at the points the scanner measured.
    void measure(const ChartDefinitionDataSheets& chart, const std::vector<OrloMeasurePoint>& points,
                 QMap<int, Lab>& out)
    {
        const ChartDefinitionData::Sheet& sheet = chart.Sheets[0];
        QCOMPARE(int(points.size()), sheet.PatchCount);
        QCOMPARE(Orlo_StartMeasurement2(0, 1), 0);
        OrloSim_DeliverPending();
        const int options[4] = {2, 2, 0, 0};
        for (int i = 0; i < int(points.size()); ++i) {
            const OrloMeasurePoint& p = points[size_t(i)];
            int id = 0;
            for (int k = 0; k < sheet.PatchCount; ++k) {
                const ChartDefinitionData::PatchColor& patch = sheet.Patches[k];
                if (patch.Area == p.area && patch.Row == p.row && patch.Column == p.column)
                    id = patch.ID;
            }
            QVERIFY2(id != 0 && !out.contains(id), qPrintable(QStringLiteral("point %1").arg(i)));
            std::vector<float> block(ORLO_BLOCK_SIZE, 0.0f);
            const int32_t selection[3] = {i, -1, -1};
            QCOMPARE(Orlo_SetOption(3, 12), 0);
            QCOMPARE(Orlo_GetData(selection, block.data(), ORLO_BLOCK_SIZE), 0);
            for (int group = 0; group < 4; ++group)
                QCOMPARE(Orlo_SetOption(group, options[group]), 0);
            Lab lab;
            QCOMPARE(Orlo_CalculateData(lab.data(), 3, block.data(), ORLO_BLOCK_SIZE), 0);
            out.insert(id, lab);
        }
    }

    // Every patch under its own ID, each within the bound of the upright page.
    void compareWithUpright(int page, const QMap<int, Lab>& measured)
    {
        QCOMPARE(measured.keys(), m_upright[page].keys());
        double largest = 0;
        int worst = m_upright[page].firstKey();
        for (auto it = m_upright[page].cbegin(); it != m_upright[page].cend(); ++it) {
            const double d = DeltaE76(measured.value(it.key()), it.value());
            if (d > largest) {
                largest = d;
                worst = it.key();
            }
        }
        qInfo("%s: largest dE76 against the upright sheet %.4f (ID %d)", QTest::currentDataTag(), largest, worst);
        QVERIFY2(largest <= kNoiseDeltaE76, qPrintable(QStringLiteral("ID %1: dE76 %2").arg(worst).arg(largest)));
    }

    // The page as the page writer made it and as it reads upright, made on first use and shared by the rows after.
    bool preparePage(int page)
    {
        if (!m_upright[page].isEmpty())
            return true;
        const PageLayout layouts[PageCount] = {SmallPage(ChartDefinitionData::FormatRGB),
                                               SmallPage(ChartDefinitionData::FormatCMYK), A4Page(), EdgeNearGrid(),
                                               OuterStripPage()};
        const char* names[PageCount] = {"rgb.tif", "cmyk.tif", "a4.tif", "letter.tif", "strip.tif"};
        ChartDefinitionDataSheets& chart = m_charts[page].chart;
        const QString written =
            WriteFirstPage(m_host, layouts[page], 1, m_dir.filePath(QString::fromLatin1(names[page])), &chart);
        if (written.isEmpty())
            return false;
        try {
            m_pages[page].read(written.toStdString());
        } catch (const Magick::Exception& e) {
            QTest::qFail(e.what(), __FILE__, __LINE__);
            return false;
        }
        OrloLayoutRecord found;
        std::vector<OrloMeasurePoint> points;
        QMap<int, Lab> upright;
        recognise(written, chart, found, points);
        if (!QTest::currentTestFailed())
            measure(chart, points, upright);
        ResetScanner();
        if (QTest::currentTestFailed())
            return false;
        if (upright.size() != chart.Sheets[0].PatchCount) {
            QTest::qFail("the upright page is not measured whole", __FILE__, __LINE__);
            return false;
        }
        m_upright[page] = upright;
        return true;
    }

    // The page changed as the row says, written where the scanner takes it from.
    QString changedPage(int page, const Change& change)
    {
        if (!preparePage(page))
            return QString();
        const QString path = RowFile(m_dir);
        Magick::Image changed;
        const QString failure = Changed(m_pages[page], change, page == SmallCmyk, changed);
        if (!failure.isEmpty()) {
            QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
            return QString();
        }
        try {
            changed.write(path.toStdString());
        } catch (const Magick::Exception& e) {
            QTest::qFail(e.what(), __FILE__, __LINE__);
            return QString();
        }
        return path;
    }

    // Changes the page and measures it: every patch under its own ID, each within the bound of the upright page.
    void readsAsUpright(int page, const Change& change)
    {
        const QString changed = changedPage(page, change);
        if (changed.isEmpty())
            return;
        OrloLayoutRecord found;
        std::vector<OrloMeasurePoint> points;
        QMap<int, Lab> measured;
        recognise(changed, m_charts[page].chart, found, points);
        if (!QTest::currentTestFailed())
            measure(m_charts[page].chart, points, measured);
        QFile::remove(changed);
        if (!QTest::currentTestFailed())
            compareWithUpright(page, measured);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // One thread: the suite runs beside other tests.
        Magick::ResourceLimits::thread(1);
    }

    void init() { ResetScanner(); }

    void cleanupTestCase() { OrloSim_Reset(); }

    // Each quarter turn and skews from each, in a picture grown around the turned sheet.
    void turnedInGrownPictureReadsAsUpright_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<Change>("change");
        for (const int page : {int(SmallRgb), int(SmallCmyk)}) {
            const char* name = page == SmallCmyk ? "CMYK" : "RGB";
            for (const double degrees : {180.0, 90.0, 270.0, 1.0, -1.0, 2.0, -2.0, 3.0, -3.0, 178.0, 182.0, 92.0, 268.0})
                QTest::addRow("%s turned %g, picture grown", name, degrees) << page << Rotate(degrees);
        }
    }
    void turnedInGrownPictureReadsAsUpright()
    {
        QFETCH(int, page);
        QFETCH(Change, change);
        readsAsUpright(page, change);
    }

    // Skews inside a picture of the sheet's own size, its corners cut off.
    void turnedInPictureOfItsSizeReadsAsUpright_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<Change>("change");
        for (const int page : {int(SmallRgb), int(SmallCmyk)}) {
            const char* name = page == SmallCmyk ? "CMYK" : "RGB";
            for (const double degrees : {1.0, -1.0, 2.0, -2.0, 3.0, -3.0, 178.0, 182.0})
                QTest::addRow("%s turned %g, picture of its size", name, degrees) << page << Distort(degrees);
        }
        QTest::newRow("RGB turned 2.5 on a grey ground, picture of its size")
            << int(SmallRgb) << Distort(2.5, QStringLiteral("rgb(96,96,96)"));
    }
    void turnedInPictureOfItsSizeReadsAsUpright()
    {
        QFETCH(int, page);
        QFETCH(Change, change);
        readsAsUpright(page, change);
    }

    // Full pages: many patches, and patches near the paper's edges.
    void turnedFullPageReadsAsUpright_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<Change>("change");
        QTest::newRow("A4 RGB turned -2, picture of its size") << int(A4Rgb) << Distort(-2.0);
        QTest::newRow("A4 RGB turned 270, picture grown") << int(A4Rgb) << Rotate(270.0);
        QTest::newRow("A4 RGB turned 182, picture grown") << int(A4Rgb) << Rotate(182.0);
        // The straightened picture keeps the picture's size: the patches near the side edges that a picture of
        // the sheet's own size still shows stay on it.
        QTest::newRow("Letter, patches along the side edge, turned 3, picture of its size")
            << int(OuterStrip) << Distort(3.0);
    }
    void turnedFullPageReadsAsUpright()
    {
        QFETCH(int, page);
        QFETCH(Change, change);
        readsAsUpright(page, change);
    }

    // A feeder's few millimetres of shift, and a page whose border was cut off.
    void shiftedOrCutSheetReadsAsUpright_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<Change>("change");
        const Change shave{Change::Shave, 0, 5, 5, {}};
        const Change cropLeftTop{Change::CropLeftTop, 0, 5, 5, {}};
        for (const int page : {int(SmallRgb), int(SmallCmyk)}) {
            const char* name = page == SmallCmyk ? "CMYK" : "RGB";
            QTest::addRow("%s shifted 2 mm right and down", name) << page << Shift(2, 2);
            QTest::addRow("%s shifted 3 mm left", name) << page << Shift(-3, 0);
            QTest::addRow("%s shifted 4 mm up and right", name) << page << Shift(4, -4);
            QTest::addRow("%s 5 mm border cut off", name) << page << shave;
            QTest::addRow("%s 5 mm cut off left and top", name) << page << cropLeftTop;
        }
        QTest::newRow("RGB turned 2 and shifted 3 mm right, picture of its size")
            << int(SmallRgb) << Change{Change::DistortShift, 2, 3, 0, {}};
        QTest::newRow("A4 RGB shifted 3 mm left and down") << int(A4Rgb) << Shift(-3, 3);
        QTest::newRow("A4 RGB 5 mm border cut off") << int(A4Rgb) << shave;
    }
    void shiftedOrCutSheetReadsAsUpright()
    {
        QFETCH(int, page);
        QFETCH(Change, change);
        readsAsUpright(page, change);
    }

    // A grid within a pitch of the paper's edge fits a move one pitch on as well when the line of patches that
    // would tell them apart is cut off: the sheet is placed where it lies, every patch under its own ID, or it is
    // refused as a layout that is not the chart's, never placed a pitch off. The patches place the grid within 8 mm
    // of its place; beyond, the code's corner does, where the middle of every patch, where it is read, lies on the
    // sheet.
    void edgeNearGridPlacedRightOrRefused_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("placed"); // else refused
        QTest::newRow("shifted 3 mm left") << Shift(-3, 0) << true;
        QTest::newRow("shifted 6 mm left") << Shift(-6, 0) << true;
        QTest::newRow("shifted 7.5 mm left, its first column at the edge") << Shift(-7.5, 0) << true;
        QTest::newRow("shifted 9 mm left, its first column's edge cut") << Shift(-9, 0) << true;
        QTest::newRow("shifted 12 mm left, its first column's middle cut") << Shift(-12, 0) << false;
        QTest::newRow("shifted 9 mm right, beyond the search") << Shift(9, 0) << true;
        QTest::newRow("shifted 12 mm right, its last column at the edge") << Shift(12, 0) << true;
        QTest::newRow("shifted 14 mm right, two pitches, its last column's edge cut") << Shift(14, 0) << true;
        QTest::newRow("shifted 16 mm right, its last column's middle cut") << Shift(16, 0) << false;
    }
    void edgeNearGridPlacedRightOrRefused()
    {
        QFETCH(Change, change);
        QFETCH(bool, placed);
        const ChartDefinitionDataSheets& chart = m_charts[EdgeNear].chart;
        const QString changed = changedPage(EdgeNear, change);
        if (changed.isEmpty())
            return;
        OrloLayoutRecord found;
        std::vector<OrloMeasurePoint> points;
        recognise(changed, chart, found, points);
        QFile::remove(changed);
        if (QTest::currentTestFailed())
            return;
        // As the program compares the layout found with the chart's.
        const int outcome = CCheckChartCoordinate(found, chart.Sheets[0]).CheckCoordinate();
        qInfo("%s: layout comparison %d (%s)", QTest::currentDataTag(), outcome,
              outcome == CCheckChartCoordinate::Same ? "placed" : "refused");
        if (!placed) {
            QVERIFY2(outcome != CCheckChartCoordinate::Same && outcome != CCheckChartCoordinate::RowsColumnsSwapped,
                     "placed where the grid may lie a pitch off");
            return;
        }
        QCOMPARE(outcome, int(CCheckChartCoordinate::Same));
        QMap<int, Lab> measured;
        measure(chart, points, measured);
        if (!QTest::currentTestFailed())
            compareWithUpright(EdgeNear, measured);
    }
};

int main(int argc, char** argv)
{
    return ExecWithPageWriter<TestOrloTurned>(argc, argv, "platform_orlosdk_turned");
}
#include "tst_orlosdk_turned.moc"
