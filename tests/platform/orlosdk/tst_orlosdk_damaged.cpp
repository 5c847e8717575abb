// Sheets whose QR code the simulated chart scanner cannot decode (crossed by stripes or a line, blurred, covered, cut
// at the picture's edge), told from sheets without a code: a page the program's page writer made, changed by
// ImageMagick in process. A damaged code is reported as a code that cannot be read, never as a sheet without one;
// a chart's page without a code, however its patches alternate, never as a damaged code.

#include "OrloSim.h"
#include "orlotestutil.h"

#include "app/storeconventions.h"
#include "files/outputimage.h"
#include "tests/files/pagefixtures.h"

#include <QTemporaryDir>
#include <QtTest>

#include <Magick++.h>
#include <zbar.h>

#include <cmath>

namespace {

// 120 x 80 mm, 5 x 6 patches of 8 mm at a 10 mm pitch, the QR code right of them.
PageLayout CodedPage()
{
    PageLayout page;
    page.width = 12000;
    page.height = 8000;
    page.rows = 5;
    page.columns = 6;
    page.left = 500;
    page.top = 1000;
    page.size = 800;
    page.pitch = 1000;
    page.barcodeX = 8000;
    page.barcodeY = 1000;
    for (int k = 0; k < page.rows * page.columns; ++k)
        page.values.append({float(30 + (k * 37) % 180), float(20 + (k * 71) % 200), float(10 + (k * 53) % 210)});
    page.values.removeFirst();
    return page;
}

// Where the code's modules lie: the box of the page's dark pixels around the code's place.
QRect CodeBox(const Magick::Image& page, const PageLayout& layout)
{
    const int x0 = Px(layout.barcodeX / 100.0) - Px(2), y0 = Px(layout.barcodeY / 100.0) - Px(2);
    const int w = std::min(int(page.columns()) - x0, Px(45)), h = std::min(int(page.rows()) - y0, Px(45));
    const Magick::PixelPacket* p = page.getConstPixels(x0, y0, size_t(w), size_t(h));
    const double half = Magick::Color("white").redQuantum() / 2.0;
    QRect box;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Magick::PixelPacket& q = p[y * w + x];
            if (0.299 * q.red + 0.587 * q.green + 0.114 * q.blue < half)
                box |= QRect(x0 + x, y0 + y, 1, 1);
        }
    }
    return box;
}

// What zbar reads of a picture: the text of its first QR code, empty when none decodes.
QByteArray ZbarReads(const Magick::Image& picture)
{
    const int w = int(picture.columns()), h = int(picture.rows());
    std::vector<uint8_t> grey(size_t(w) * size_t(h));
    Magick::Image copy = picture;
    copy.type(Magick::GrayscaleType);
    copy.write(0, 0, size_t(w), size_t(h), "I", Magick::CharPixel, grey.data());
    zbar::zbar_image_scanner_t* scanner = zbar::zbar_image_scanner_create();
    zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_NONE, zbar::ZBAR_CFG_ENABLE, 0);
    zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::zbar_image_scanner_set_config(scanner, zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_BINARY, 1);
    zbar::zbar_image_t* image = zbar::zbar_image_create();
    zbar::zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar::zbar_image_set_size(image, unsigned(w), unsigned(h));
    zbar::zbar_image_set_data(image, grey.data(), grey.size(), nullptr);
    QByteArray text;
    if (zbar::zbar_scan_image(scanner, image) > 0) {
        const zbar::zbar_symbol_t* symbol = zbar::zbar_image_first_symbol(image);
        text = QByteArray(zbar::zbar_symbol_get_data(symbol), int(zbar::zbar_symbol_get_data_length(symbol)));
    }
    zbar::zbar_image_destroy(image);
    zbar::zbar_image_scanner_destroy(scanner);
    return text;
}

// Damage done to a code, its place in fractions of the code's side from its top left.
struct Damage {
    enum Kind { None, WhiteBand, BlackSquare, WhiteLine, Blur, Cut };
    Kind kind = None;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0; // band, square, line ends; Cut: the part of the picture kept
    double width = 0;                      // WhiteLine: in fractions of the side; Blur: sigma in pixels
};

Damage Band(double x0, double y0, double x1, double y1) { return {Damage::WhiteBand, x0, y0, x1, y1, 0}; }
Damage Across(double top, double bottom) { return Band(-0.1, top, 1.1, bottom); }
Damage Down(double left, double right) { return Band(left, -0.1, right, 1.1); }

// A page without a code: a grid of patches the page writer draws (the paper's colour left unprinted), with a black
// frame line drawn around it; or another picture.
struct Codeless {
    PageLayout page;
    double frame = 0; // the frame line's width in mm, 0: none
    QString picture;  // an ImageMagick picture in place of the page
};

Codeless Written(const PageLayout& page, double frame = 0) { return {page, frame, QString()}; }
Codeless Picture(const char* name) { return {PageLayout(), 0, QString::fromLatin1(name)}; }

// rows x columns patches of `size` mm at `pitch` mm, 10 mm from the top left; colours: 3 or 4 values per patch.
PageLayout Grid(int rows, int columns, double size, double pitch, int format, const QVector<QVector<float>>& values)
{
    PageLayout page;
    page.rows = rows;
    page.columns = columns;
    page.left = page.top = 1000;
    page.size = int(std::lround(size * 100));
    page.pitch = int(std::lround(pitch * 100));
    page.width = 2 * page.left + (columns - 1) * page.pitch + page.size;
    page.height = 2 * page.top + (rows - 1) * page.pitch + page.size;
    page.format = format;
    page.values = values;
    return page;
}

QVector<float> Grey(double percent) { return {0, 0, 0, float(percent)}; }

// Black and white patches, alternating as a checkerboard or as a pseudo-random sequence.
QVector<QVector<float>> BlackAndWhite(int rows, int columns, bool random)
{
    QVector<QVector<float>> values;
    quint32 state = 12345;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            state = state * 1103515245u + 12345u;
            const bool black = random ? (state >> 16) & 1 : (r + c) % 2 == 0;
            values.append(Grey(black ? 100 : 0));
        }
    }
    return values;
}

} // namespace

Q_DECLARE_METATYPE(Damage)
Q_DECLARE_METATYPE(Codeless)

class TestOrloDamaged : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    PageHost m_host;
    ChartGuard m_coded;
    Magick::Image m_codedPage;
    QRect m_code;

    // The status the scanner gives the captured sheet of this page file, and its capture text.
    int captureStatus(const QString& path, OrloCaptureText* captured = nullptr)
    {
        CaptureSheetFile(path);
        OrloCaptureText text{};
        text.status = 1; // as the program presets it: the scanner leaves it so for a sheet without a code
        if (!QTest::currentTestFailed() && Orlo_GetCaptureResult(nullptr, nullptr, nullptr, &text, nullptr) != 0)
            QTest::qFail("no capture result", __FILE__, __LINE__);
        if (captured)
            *captured = text;
        return text.status;
    }

    QString write(const Magick::Image& picture)
    {
        const QString path = RowFile(m_dir);
        Magick::Image copy = picture;
        copy.write(path.toStdString());
        return path;
    }

    // Writes the chart's first page with the program's page writer and reads it back.
    bool writePage(const PageLayout& layout, int barcode, const QString& name, ChartDefinitionDataSheets& chart,
                   Magick::Image& page)
    {
        const QString written = WriteFirstPage(m_host, layout, barcode, m_dir.filePath(name), &chart);
        if (written.isEmpty())
            return false;
        page.read(written.toStdString());
        return true;
    }

    bool prepareCodedPage()
    {
        if (m_code.isValid())
            return true;
        if (!writePage(CodedPage(), 1, QStringLiteral("coded.tif"), m_coded.chart, m_codedPage))
            return false;
        m_code = CodeBox(m_codedPage, CodedPage());
        if (m_code.width() < 100 || std::abs(m_code.width() - m_code.height()) > 2) {
            QTest::qFail("no square code on the page", __FILE__, __LINE__);
            m_code = QRect();
            return false;
        }
        return true;
    }

    Magick::Image damaged(const Damage& damage)
    {
        Magick::Image out = m_codedPage;
        const double side = m_code.width();
        const auto at = [&](double fx, double fy) {
            return QPointF(m_code.left() + fx * side, m_code.top() + fy * side);
        };
        const QPointF a = at(damage.x0, damage.y0), b = at(damage.x1, damage.y1);
        switch (damage.kind) {
        case Damage::None:
            break;
        case Damage::WhiteBand:
        case Damage::BlackSquare:
            out.fillColor(damage.kind == Damage::WhiteBand ? "white" : "black");
            out.strokeColor(Magick::Color());
            out.draw(Magick::DrawableRectangle(a.x(), a.y(), b.x(), b.y()));
            break;
        case Damage::WhiteLine:
            out.strokeColor("white");
            out.strokeWidth(damage.width * side);
            out.draw(Magick::DrawableLine(a.x(), a.y(), b.x(), b.y()));
            break;
        case Damage::Blur:
            out.blur(0, damage.width);
            break;
        case Damage::Cut: {
            const QRect kept = QRectF(a, b).toAlignedRect() & QRect(0, 0, int(out.columns()), int(out.rows()));
            out.crop(Magick::Geometry(size_t(kept.width()), size_t(kept.height()), kept.x(), kept.y()));
            out.page(Magick::Geometry(0, 0, 0, 0));
            break;
        }
        }
        return out;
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

    // The code as the page writer drew it is read: the scanner's search for damaged codes runs on the others.
    void intactCodeIsRead()
    {
        QVERIFY(prepareCodedPage());
        QCOMPARE(ZbarReads(m_codedPage).left(5), QByteArray("Orlo:"));
        const QString path = write(m_codedPage);
        OrloCaptureText text{};
        const int status = captureStatus(path, &text);
        QFile::remove(path);
        QCOMPARE(status, 0);
        QCOMPARE(QByteArray(text.record + 8, 8), QByteArray("PAGETEST"));
    }

    // Damage that zbar cannot read through, leaving three, two or one of the code's corner marks whole (the marks
    // span 7 of the code's 33 modules, 0.21 of its side): each is a code that cannot be read, not a sheet without
    // a code.
    void damagedCodeIsUnreadable_data()
    {
        QTest::addColumn<Damage>("damage");
        // Across: through the two top marks (the bottom left one alone whole), through their lower rows, through
        // the middle (all three whole), through the bottom mark (the top two whole).
        QTest::newRow("white stripe across the top marks") << Across(0.06, 0.18);
        QTest::newRow("white stripe across the top marks' lower rows") << Across(0.14, 0.26);
        QTest::newRow("white stripe across the middle") << Across(0.44, 0.56);
        QTest::newRow("white stripe across the bottom mark") << Across(0.82, 0.94);
        QTest::newRow("white stripe down the left marks") << Down(0.06, 0.18);
        QTest::newRow("white stripe down the middle") << Down(0.42, 0.58);
        // The top left and bottom right corners' line leaves the two other marks, diagonal to each other; the other
        // line the top left mark alone.
        QTest::newRow("white line from the top left to the bottom right")
            << Damage{Damage::WhiteLine, -0.05, -0.05, 1.05, 1.05, 0.06};
        QTest::newRow("white line from the bottom left to the top right")
            << Damage{Damage::WhiteLine, -0.05, 1.05, 1.05, -0.05, 0.06};
        // zbar reads it up to a blur of about 2.5 pixels (modules are 7).
        QTest::newRow("blurred, sigma half a module") << Damage{Damage::Blur, 0, 0, 0, 0, 3.5};
        QTest::newRow("blurred, sigma 0.7 module") << Damage{Damage::Blur, 0, 0, 0, 0, 5};
        QTest::newRow("black square over the middle") << Damage{Damage::BlackSquare, 0.3, 0.3, 0.7, 0.7, 0};
        QTest::newRow("black square over the top right mark")
            << Damage{Damage::BlackSquare, 0.7, -0.05, 1.05, 0.3, 0};
        QTest::newRow("black square over the top left mark")
            << Damage{Damage::BlackSquare, -0.05, -0.05, 0.3, 0.3, 0};
        // The picture's edge through the code: the left marks kept, or one mark alone.
        QTest::newRow("cut off right of the left marks") << Damage{Damage::Cut, -99, -99, 0.5, 99, 0};
        QTest::newRow("cut off above the bottom left mark") << Damage{Damage::Cut, -99, 0.6, 99, 99, 0};
        QTest::newRow("cut off left of the top right mark") << Damage{Damage::Cut, 0.5, -99, 99, 99, 0};
    }
    void damagedCodeIsUnreadable()
    {
        QFETCH(Damage, damage);
        QVERIFY(prepareCodedPage());
        const Magick::Image picture = damaged(damage);
        QVERIFY2(ZbarReads(picture).isEmpty(), "zbar still reads the code: the damage is too weak");
        const QString path = write(picture);
        const int status = captureStatus(path);
        QFile::remove(path);
        QCOMPARE(status, ORLO_CAPTURE_CODE_UNREADABLE);
    }

    // Chart pages without a code, whatever their patches (black ones, the paper's white, ramps, black and white
    // side by side in rows and columns as a mark's rings lie), paper and pictures: a sheet without a code.
    void pageWithoutCodeIsNoCode_data()
    {
        QTest::addColumn<Codeless>("page");
        const int rgb = ChartDefinitionData::FormatRGB, cmyk = ChartDefinitionData::FormatCMYK;
        QVector<QVector<float>> colours;
        for (int k = 0; k < 48; ++k)
            colours.append({float((k * 37) % 256), float((k * 71) % 256), float((k * 53) % 256)});
        colours[5] = {255, 255, 255};
        colours[17] = {0, 0, 0};
        colours[18] = {0, 0, 0};
        QTest::newRow("12 mm patches with a paper-white and black ones")
            << Written(Grid(6, 8, 12, 12.5, rgb, colours));
        QVector<QVector<float>> ramp;
        for (int k = 0; k < 24; ++k)
            ramp.append({float(255 - k * 255 / 23), float(255 - k * 255 / 23), float(255 - k * 255 / 23)});
        QTest::newRow("grey ramp from 0 %, 15 mm patches touching") << Written(Grid(4, 6, 15, 15, rgb, ramp));
        QVector<QVector<float>> kRamp;
        for (int k = 0; k <= 20; ++k)
            kRamp.append(Grey(k * 5));
        QTest::newRow("K ramp, 10 mm patches") << Written(Grid(3, 7, 10, 10.5, cmyk, kRamp));
        QTest::newRow("black and white checker, thin gaps")
            << Written(Grid(8, 10, 10, 10.5, cmyk, BlackAndWhite(8, 10, false)));
        QTest::newRow("black and white checker, touching, in a frame line")
            << Written(Grid(8, 10, 10, 10, cmyk, BlackAndWhite(8, 10, false)), 0.5);
        QTest::newRow("black and white at random, thin gaps")
            << Written(Grid(12, 16, 10, 10.5, cmyk, BlackAndWhite(12, 16, true)));
        QTest::newRow("black and white at random, touching")
            << Written(Grid(12, 16, 10, 10, cmyk, BlackAndWhite(12, 16, true)));
        QTest::newRow("blank paper") << Picture("xc:white");
        QTest::newRow("photo") << Picture("rose:");
        QTest::newRow("drawing") << Picture("logo:");
    }
    void pageWithoutCodeIsNoCode()
    {
        QFETCH(Codeless, page);
        Magick::Image picture;
        if (page.picture.isEmpty()) {
            ChartGuard chart;
            QVERIFY(writePage(page.page, 0, QStringLiteral("page.tif"), chart.chart, picture));
            if (page.frame > 0) {
                picture.strokeColor(Magick::Color("black"));
                picture.fillColor(Magick::Color());
                picture.strokeWidth(Px(page.frame));
                picture.draw(
                    Magick::DrawableRectangle(Px(7), Px(7), picture.columns() - Px(7), picture.rows() - Px(7)));
            }
        } else {
            // Enlarged to about A5 at 300 dpi, as a scanner would see a print of it.
            picture.size(Magick::Geometry(size_t(Px(200)), size_t(Px(140))));
            picture.read(page.picture.toStdString());
            picture.resize(Magick::Geometry(size_t(Px(200)), size_t(Px(140))));
        }
        QVERIFY(ZbarReads(picture).isEmpty());
        const QString path = write(picture);
        const int status = captureStatus(path);
        QFile::remove(path);
        QCOMPARE(status, 1);
    }
};

int main(int argc, char** argv)
{
    return ExecWithPageWriter<TestOrloDamaged>(argc, argv, "platform_orlosdk_damaged");
}
#include "tst_orlosdk_damaged.moc"
