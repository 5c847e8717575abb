// Sheets as a feeder and a scanner deliver them: a page the program's page writer made, changed by ImageMagick
// (turned any way round or skewed, in a picture grown around it or of its own size with the corners cut off,
// shifted, its border cut off), measured by the simulated chart scanner against the chart's registered layout.
// Each patch must read as it does on the upright page, under its own ID.

#include "OrloSim.h"
#include "orlotestutil.h"

#include "app/storeconventions.h"
#include "app/orlobuilders.h"
#include "files/outputimage.h"
#include "tests/files/pagefixtures.h"

#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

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

enum Page { SmallRgb, SmallCmyk, A4Rgb, PageCount };

// Millimetres at the pages' 300 dpi.
int Px(double mm) { return int(std::lround(mm / 25.4 * 300)); }

QString ImageMagick(QStringList& arguments)
{
    const QString magick = QStandardPaths::findExecutable(QStringLiteral("magick"));
    if (!magick.isEmpty()) {
        arguments.prepend(QStringLiteral("convert"));
        return magick;
    }
    return QStandardPaths::findExecutable(QStringLiteral("convert"));
}

// Runs the outside tool; an empty string when it ran, else what went wrong.
QString RunImageMagick(QStringList arguments, QByteArray* output = nullptr)
{
    const QString tool = ImageMagick(arguments);
    if (tool.isEmpty())
        return QStringLiteral("ImageMagick (package imagemagick) is not installed");
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 %2 failed: %3")
            .arg(tool, arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(process.readAllStandardError()));
    if (output)
        *output = process.readAllStandardOutput().trimmed();
    return QString();
}

// The paper's colour as the ground of a turn or of an extent.
QString Ground(bool cmyk, bool turn)
{
    return !cmyk ? QStringLiteral("white") : turn ? QStringLiteral("black") : QStringLiteral("cmyk(0,0,0,0)");
}

// The outside tool's change of a page: its arguments between the page and the changed file. Unless the change
// lays the page on a ground of another colour, its top left pixel must then still be the paper or a ground of the
// paper's colour (for CMYK pages ImageMagick 6 takes the colour of a turn's ground as RGB and fills with full C, M
// and Y unless given black; it takes an extent's as given).
QString Change(const QString& from, const QString& to, const QStringList& change, bool cmyk)
{
    const bool paperGround = !change.contains(QStringLiteral("-background")) ||
                             change.contains(Ground(cmyk, true)) || change.contains(Ground(cmyk, false));
    QString failure = RunImageMagick(QStringList{from} + change + QStringList{QStringLiteral("-alpha"),
                                                                                QStringLiteral("off"), to});
    if (!failure.isEmpty() || !paperGround)
        return failure;
    QByteArray ink;
    const QString corner = cmyk ? QStringLiteral("%[fx:max(max(p{0,0}.c,p{0,0}.m),max(p{0,0}.y,p{0,0}.k))]")
                                : QStringLiteral("%[fx:1-min(min(p{0,0}.r,p{0,0}.g),p{0,0}.b)]");
    failure = RunImageMagick({to, QStringLiteral("-format"), corner, QStringLiteral("info:")}, &ink);
    if (!failure.isEmpty())
        return failure;
    if (ink.toDouble() != 0.0)
        return QStringLiteral("the changed page's corner is not paper-coloured: %1").arg(QString::fromLatin1(ink));
    return QString();
}

// Turned with its picture grown around it, as a scanner sees a sheet on its white ground.
QStringList Rotate(bool cmyk, double degrees)
{
    return {QStringLiteral("-background"), Ground(cmyk, true), QStringLiteral("-rotate"), QString::number(degrees),
            QStringLiteral("+repage")};
}

// Turned inside a picture of its own size: the corners beyond it cut off, the scanner's ground in their place.
QStringList Distort(bool cmyk, double degrees, const QString& ground = QString())
{
    return {QStringLiteral("-virtual-pixel"), QStringLiteral("background"), QStringLiteral("-background"),
            ground.isEmpty() ? Ground(cmyk, true) : ground, QStringLiteral("-distort"), QStringLiteral("SRT"),
            QString::number(degrees)};
}

// Shifted right and down by x and y millimetres (left and up when negative) in a picture of its own size.
QStringList Shift(bool cmyk, const QSize& page, double x, double y)
{
    const auto offset = [](int px) { return px <= 0 ? QStringLiteral("+%1").arg(-px) : QStringLiteral("-%1").arg(px); };
    return {QStringLiteral("-background"), Ground(cmyk, false), QStringLiteral("-extent"),
            QStringLiteral("%1x%2%3%4").arg(page.width()).arg(page.height()).arg(offset(Px(x)), offset(Px(y))),
            QStringLiteral("+repage")};
}

} // namespace

class TestOrloTurned : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    PageHost m_host;
    ChartGuard m_charts[PageCount];
    QString m_pages[PageCount];
    QSize m_sizes[PageCount];          // pixels
    QMap<int, Lab> m_upright[PageCount]; // patch ID -> L*a*b* of the upright page

    // Measures a page file against the chart's layout: L*a*b* (M1, D50, 2 degrees) per patch ID, from the IDs of
    // the patches at the points the scanner measured. Fails the test when the sheet is not taken as the chart.
    void measure(const QString& path, const ChartDefinitionDataSheets& chart, QMap<int, Lab>& out)
    {
        const ChartDefinitionData::Sheet& sheet = chart.Sheets[0];
        OrloLayoutRecord layout;
        std::vector<unsigned char> enlarged;
        BuildLayoutRecord(sheet, &layout, &enlarged);

        QCOMPARE(Orlo_RegisterDeviceEventHandler(&EventLog::Handler), 0);
        OrloDeviceEntry device{};
        device.kind = 1;
        QCOMPARE(Orlo_Connect(&device, "test"), 0);
        OrloSim_DeliverPending();
        QCOMPARE(OrloSim_InsertSheetFile(path.toLocal8Bit().constData()), 0);
        QCOMPARE(Orlo_StartCapture(), 0);
        OrloSim_DeliverPending();
        OrloCaptureText text{};
        QCOMPARE(Orlo_GetCaptureResult(nullptr, nullptr, nullptr, &text, nullptr), 0);
        QCOMPARE(QByteArray(text.record + 8, 8), QByteArray("PAGETEST"));
        QCOMPARE(Orlo_StartPatchRecognition(0, 1, &layout, 0, nullptr), 0);
        OrloSim_DeliverPending();
        int32_t code = -1;
        OrloLayoutRecord found;
        QCOMPARE(Orlo_GetPatchRecognitionResult2(&code, 0, &found), 0);
        QCOMPARE(code, 0);
        QCOMPARE(found.patchCount, sheet.PatchCount);
        std::vector<OrloMeasurePoint> points(static_cast<size_t>(found.patchCount));
        int32_t count = found.patchCount;
        QCOMPARE(Orlo_GetMeasurePoint(points.data(), &count), 0);
        QCOMPARE(count, sheet.PatchCount);
        QCOMPARE(Orlo_StartMeasurement2(0, 1), 0);
        OrloSim_DeliverPending();
        const int options[4] = {2, 2, 0, 0};
        for (int i = 0; i < count; ++i) {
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

    // Changes the page by the outside tool's arguments and measures it: every patch under its own ID, each
    // within the bound of the upright page.
    void readsAsUpright(int page, const QStringList& change)
    {
        const QString changed = m_dir.filePath(QStringLiteral("%1.tif").arg(QString::fromLatin1(QTest::currentDataTag())
                                                                                 .replace(QRegularExpression("\\W+"), "_")));
        const QString failure = Change(m_pages[page], changed, change, page == SmallCmyk);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        QMap<int, Lab> measured;
        measure(changed, m_charts[page].chart, measured);
        QFile::remove(changed);
        if (QTest::currentTestFailed())
            return;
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

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const PageLayout layouts[PageCount] = {SmallPage(ChartDefinitionData::FormatRGB),
                                               SmallPage(ChartDefinitionData::FormatCMYK), A4Page()};
        const char* names[PageCount] = {"rgb.tif", "cmyk.tif", "a4.tif"};
        for (int i = 0; i < PageCount; ++i) {
            MakeChart(&m_charts[i].chart, {layouts[i]}, 1);
            COutputImage writer(&m_host);
            const QString path = m_dir.filePath(QString::fromLatin1(names[i]));
            QCOMPARE(writer.Output(path, &m_charts[i].chart, 0), 0);
            m_pages[i] = COutputImage::PageFileName(path, 0);
            QByteArray size;
            const QString failure = RunImageMagick({m_pages[i], QStringLiteral("-format"), QStringLiteral("%w %h"),
                                                    QStringLiteral("info:")}, &size);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            m_sizes[i] = QSize(size.split(' ').value(0).toInt(), size.split(' ').value(1).toInt());
            OrloSim_Reset();
            OrloSim_SetDelivery(OrloSim_Manual);
            measure(m_pages[i], m_charts[i].chart, m_upright[i]);
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(m_upright[i].size(), m_charts[i].chart.Sheets[0].PatchCount);
        }
    }

    void init()
    {
        OrloSim_Reset();
        OrloSim_SetDelivery(OrloSim_Manual);
        EventLog::events().clear();
        EventLog::reaction() = nullptr;
    }

    void cleanupTestCase() { OrloSim_Reset(); }

    void turnedOrSkewedSheetReadsAsUpright_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("change");
        for (const int page : {int(SmallRgb), int(SmallCmyk)}) {
            const bool cmyk = page == SmallCmyk;
            const char* name = cmyk ? "CMYK" : "RGB";
            for (const double degrees : {180.0, 90.0, 270.0, 1.0, -1.0, 2.0, -2.0, 3.0, -3.0, 178.0, 182.0, 92.0, 268.0})
                QTest::addRow("%s turned %g, picture grown", name, degrees) << page << Rotate(cmyk, degrees);
            for (const double degrees : {1.0, -1.0, 2.0, -2.0, 3.0, -3.0, 178.0, 182.0})
                QTest::addRow("%s turned %g, picture of its size", name, degrees) << page << Distort(cmyk, degrees);
        }
        QTest::newRow("RGB turned 2.5 on a grey ground, picture of its size")
            << int(SmallRgb) << Distort(false, 2.5, QStringLiteral("rgb(96,96,96)"));
        QTest::newRow("A4 RGB turned -2, picture of its size") << int(A4Rgb) << Distort(false, -2.0);
        QTest::newRow("A4 RGB turned 270, picture grown") << int(A4Rgb) << Rotate(false, 270.0);
        QTest::newRow("A4 RGB turned 182, picture grown") << int(A4Rgb) << Rotate(false, 182.0);
    }
    void turnedOrSkewedSheetReadsAsUpright()
    {
        QFETCH(int, page);
        QFETCH(QStringList, change);
        readsAsUpright(page, change);
    }

    // A feeder's few millimetres of shift, and a page whose border was cut off.
    void shiftedOrCutSheetReadsAsUpright_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<QPointF>("shift"); // mm, for Shift
        const QStringList shave{QStringLiteral("-shave"), QStringLiteral("%1x%1").arg(Px(5)), QStringLiteral("+repage")};
        const QStringList cropLeftTop{QStringLiteral("-crop"), QStringLiteral("+%1+%1").arg(Px(5)),
                                      QStringLiteral("+repage")};
        for (const int page : {int(SmallRgb), int(SmallCmyk)}) {
            const char* name = page == SmallCmyk ? "CMYK" : "RGB";
            QTest::addRow("%s shifted 2 mm right and down", name) << page << QStringList() << QPointF(2, 2);
            QTest::addRow("%s shifted 3 mm left", name) << page << QStringList() << QPointF(-3, 0);
            QTest::addRow("%s shifted 4 mm up and right", name) << page << QStringList() << QPointF(4, -4);
            QTest::addRow("%s 5 mm border cut off", name) << page << shave << QPointF();
            QTest::addRow("%s 5 mm cut off left and top", name) << page << cropLeftTop << QPointF();
        }
        const QSize small = m_sizes[SmallRgb];
        QTest::newRow("RGB turned 2 and shifted 3 mm right, picture of its size")
            << int(SmallRgb)
            << QStringList{QStringLiteral("-virtual-pixel"), QStringLiteral("background"), QStringLiteral("-background"),
                           QStringLiteral("white"), QStringLiteral("-distort"), QStringLiteral("SRT"),
                           QStringLiteral("%1,%2 1 2 %3,%2").arg(small.width() / 2.0).arg(small.height() / 2.0)
                               .arg(small.width() / 2.0 + Px(3))}
            << QPointF();
        QTest::newRow("A4 RGB shifted 3 mm left and down") << int(A4Rgb) << QStringList() << QPointF(-3, 3);
        QTest::newRow("A4 RGB 5 mm border cut off") << int(A4Rgb) << shave << QPointF();
    }
    void shiftedOrCutSheetReadsAsUpright()
    {
        QFETCH(int, page);
        QFETCH(QStringList, change);
        QFETCH(QPointF, shift);
        if (change.isEmpty())
            change = Shift(page == SmallCmyk, m_sizes[page], shift.x(), shift.y());
        readsAsUpright(page, change);
    }
};

int main(int argc, char** argv)
{
    // The page writer leaves the QR picture in the per-user data folder: a temporary one.
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    COutputImage::InitializeImageLibrary(argv[0]);
    QCoreApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("VaremoTest"));
    app.setApplicationName(QStringLiteral("platform_orlosdk_turned"));
    QDir().mkpath(AppDataDir());
    TestOrloTurned test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_orlosdk_turned.moc"
