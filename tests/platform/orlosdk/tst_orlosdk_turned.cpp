// Sheets as a feeder delivers them: a page the program's page writer made, turned end over end or skewed by
// ImageMagick, measured by the simulated chart scanner against the chart's registered layout. Each patch must read
// as it does on the upright page, under its own ID.

#include "OrloSim.h"
#include "orlotestutil.h"

#include "app/storeconventions.h"
#include "app/orlobuilders.h"
#include "files/outputimage.h"
#include "tests/files/pagefixtures.h"

#include <QMap>
#include <QProcess>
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

// 110 x 70 mm, 5 x 6 patches of 8 mm at a 10 mm pitch, the QR code at the top right; every patch its own colour.
PageLayout TestPage(int format)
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
    page.values.clear();
    for (int k = 0; k < page.rows * page.columns; ++k) {
        if (format == ChartDefinitionData::FormatRGB)
            page.values.append({float(30 + (k * 37) % 180), float(20 + (k * 71) % 200), float(10 + (k * 53) % 210)});
        else
            page.values.append({float((k * 37) % 90), float((k * 53) % 85), float((k * 29) % 95), float((k % 3) * 15)});
    }
    return page;
}

// The outside tool's turn of a page; an empty string when it ran.
QString Turn(const QString& from, const QString& to, double degrees)
{
    QString tool = QStandardPaths::findExecutable(QStringLiteral("magick"));
    QStringList arguments;
    if (!tool.isEmpty()) {
        arguments << QStringLiteral("convert");
    } else {
        tool = QStandardPaths::findExecutable(QStringLiteral("convert"));
        if (tool.isEmpty())
            return QStringLiteral("ImageMagick (package imagemagick) is not installed");
    }
    arguments << from << QStringLiteral("-background") << QStringLiteral("white") << QStringLiteral("-rotate")
              << QString::number(degrees) << QStringLiteral("+repage") << to;
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(tool, QString::fromLocal8Bit(process.readAllStandardError()));
    return QString();
}

} // namespace

class TestOrloTurned : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    PageHost m_host;
    ChartGuard m_charts[2]; // RGB, CMYK
    QString m_pages[2];
    QMap<int, Lab> m_upright[2]; // patch ID -> L*a*b* of the upright page

    static int Index(int format) { return format == ChartDefinitionData::FormatRGB ? 0 : 1; }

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

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (const int format : {int(ChartDefinitionData::FormatRGB), int(ChartDefinitionData::FormatCMYK)}) {
            const int i = Index(format);
            MakeChart(&m_charts[i].chart, {TestPage(format)}, 1);
            COutputImage writer(&m_host);
            const QString path = m_dir.filePath(i == 0 ? "rgb.tif" : "cmyk.tif");
            QCOMPARE(writer.Output(path, &m_charts[i].chart, 0), 0);
            m_pages[i] = COutputImage::PageFileName(path, 0);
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

    // ImageMagick turns CMYK pages only end over end: it grows a skewed CMYK page with a ground that is no paper.
    void turnedOrSkewedSheetReadsAsUpright_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<double>("degrees");
        const int rgb = ChartDefinitionData::FormatRGB;
        QTest::newRow("RGB turned 180") << rgb << 180.0;
        QTest::newRow("CMYK turned 180") << int(ChartDefinitionData::FormatCMYK) << 180.0;
        for (const double skew : {1.0, -1.0, 2.0, -2.0, 3.0, -3.0})
            QTest::addRow("RGB skewed %+g", skew) << rgb << skew;
        QTest::newRow("RGB turned 180 and skewed -2") << rgb << 178.0;
    }
    void turnedOrSkewedSheetReadsAsUpright()
    {
        QFETCH(int, format);
        QFETCH(double, degrees);
        const int i = Index(format);
        const QString turned = m_dir.filePath(QStringLiteral("%1-%2.tif").arg(i).arg(degrees));
        const QString failure = Turn(m_pages[i], turned, degrees);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        QMap<int, Lab> measured;
        measure(turned, m_charts[i].chart, measured);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(measured.keys(), m_upright[i].keys());
        double largest = 0;
        int worst = m_upright[i].firstKey();
        for (auto it = m_upright[i].cbegin(); it != m_upright[i].cend(); ++it) {
            const double d = DeltaE76(measured.value(it.key()), it.value());
            if (d > largest) {
                largest = d;
                worst = it.key();
            }
        }
        qInfo("%s: largest dE76 against the upright sheet %.4f (ID %d)", QTest::currentDataTag(), largest, worst);
        QVERIFY2(largest <= kNoiseDeltaE76, qPrintable(QStringLiteral("ID %1: dE76 %2").arg(worst).arg(largest)));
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
