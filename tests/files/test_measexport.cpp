// Measurement exports in all ten formats: field lists, locations, orders, goldens, the guards, dates, and what
// independent CGATS and CxF readers make of the files.

#include "measfixture.h"
#include "refusedwrites.h"

#include "files/measexport.h"
#include "app/partfile.h"
#include "app/texthelpers.h"

#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cmath>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The creation text every export gets unless a test passes its own; dates shows how it turns into
// the ISO and CGATS forms in the zone that is set.
const QString kCreated = QStringLiteral("2024/01/31 08:05:09");
// The stored goldens, rewritten from a run when the update variable checked in goldens is set.
const QString kGoldenDir = QStringLiteral(VAREMO_FILES_TEST_DATA "/golden");

// Id 3 gives "measexport_id3" plus the format's extension, the file cgatsReaderAcceptsExports
// reads as measexport_id3.txt.
QString GoldenName(int id)
{
    return QStringLiteral("measexport_id%1%2").arg(id).arg(OutputFormatExtension(id));
}

// The XML formats are told apart by their extension alone; kXmlFormats lists those ids.
bool IsXmlFormat(int id)
{
    return OutputFormatExtension(id) == QLatin1String(".xml");
}

// Waits up to 10 s for the start and 60 s for the end, then reads the output. A caller that asks
// for the exit code gets true for any normal exit and must check the code itself; without it, a
// non-zero code counts as failure.
bool Run(const QString &program, const QStringList &arguments, QByteArray *out, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        return false;
    process.waitForFinished(60000);
    if (out)
        *out = process.readAllStandardOutput();
    if (exitCode)
        *exitCode = process.exitCode();
    return process.exitStatus() == QProcess::NormalExit && (exitCode || process.exitCode() == 0);
}

// A failed xmllint run returns a marker that no expected value equals, so the comparison fails and
// shows it; trimming drops the final line end of xmllint's output.
QString XPath(const QString &path, const QString &expression)
{
    QByteArray out;
    if (!Run(QStringLiteral("xmllint"), {QStringLiteral("--xpath"), expression, path}, &out))
        return QStringLiteral("<xmllint failed>");
    return QString::fromUtf8(out).trimmed();
}

// XPath step by local name, so "cc:Object" matches whatever prefix the namespace has.
QString LocalName(QString name)
{
    // Only a "cc:" prefix is removed, so "table" becomes *[local-name()='table'] unchanged.
    if (name.startsWith(QLatin1String("cc:")))
        name.remove(0, 3);
    return QStringLiteral("*[local-name()='%1']").arg(name);
}

// Lines of a text export without their CR LF.
QStringList Lines(const QString &path)
{
    // A lone CR, as in a text that ends in CR, stays in its line. The one empty item after the
    // final line end is dropped, so lines.last() is the last line written.
    QString text = QString::fromUtf8(ReadBytes(path));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Each test builds its own chart and measurement, so changes a test makes to them stay within that
// test.
struct Fixture {
    ChartGuard chart;
    MeasurementGuard measurement;
    explicit Fixture(int format = ChartDefinitionData::FormatCMYK)
    {
        BuildFixtureChart(&chart.chart, format, FixtureLayout());
        BuildFixtureMeasurement(&measurement.measurement);
    }
};

// The export a golden file holds.
int WriteGoldenExport(const QString &path, int id)
{
    // Conditions 1 and 15 with every switch on, so each golden holds two condition sections.
    Fixture fixture;
    MeasureHost host;
    CIODataFile io(&host);
    return io.SaveMeasurementData(path, id, kCreated, AllSwitchesOn(), {1, 15}, fixture.measurement.measurement,
                                  fixture.chart.chart);
}

// The four XML formats; goldens treats 2 and 7 as CGATS XML and 4 and 9 as CxF.
const int kXmlFormats[] = {2, 4, 7, 9};

// Values at the edges of the fixed-point formatting: signed zeros, ties, values that round to zero, non-finite.
const float kEdgeValues[] = {-0.0f,     -0.001f,   0.005f,  0.125f,    -0.125f,   1e-45f,  -1e-45f,
                             2.675f,    99.995f,   -5.5f,   123456.79f, 0.0625f,  1.0005f, -0.0049f,
                             16777215.f, 3.4e38f,  std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
// 19 entries, which the hosts below cycle through.
constexpr int kEdgeValueCount = int(sizeof(kEdgeValues) / sizeof(kEdgeValues[0]));

// User texts that need escaping or line-end care (a serial ending in CR meets the line end), an eight-ink chart
// so ink names are written, and values from the table above.
class EdgeHost : public MeasureHost
{
public:
    EdgeHost()
    {
        userSlots[0].Name = QStringLiteral("My \"Light\" & <D50>\n\ttab");
        environment.Inks[4].name = QStringLiteral("Spot <&>\"'");
        environment.Inks[5].name = QStringLiteral("Line\r\nEnd\n");
        environment.Inks[6].name = QStringLiteral("Gr\u00fcn \u65e5\u672c \U0001F600");
        environment.Inks[7].name = QStringLiteral("Lone\rCR");
    }
    // The base host fills the record first and its result code is kept; only the spectrum is
    // replaced, value i taking table entry i % 19.
    int GetUserIlluminantForCondition(int conditionId, int illuminantId, EnvironLightData *out) override
    {
        const int code = MeasureHost::GetUserIlluminantForCondition(conditionId, illuminantId, out);
        for (int i = 0; i < kEnvironLightValueCount; ++i)
            out->Values[i] = kEdgeValues[i % kEdgeValueCount];
        return code;
    }
    // Each of the 49 values comes from the table, offset by the block's first value and by the
    // condition, so patches and conditions start at different entries: a first value of 4 under
    // condition 1 starts at entry 5, -0.125.
    int CalculatePatchValues(float *values, const float *block, const Setting::MeasureConditionSetting &,
                             int conditionId) override
    {
        for (int k = 0; k < 49; ++k)
            values[k] = kEdgeValues[(k + int(block[0]) + conditionId) % kEdgeValueCount];
        return 0;
    }
};

// memcpy copies the bits without the undefined behaviour of reading a float through an integer
// pointer.
float FloatFromBits(quint32 bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

quint32 BitsOfFloat(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The edge goldens are named apart from the ordinary ones in the same folder.
QString EdgeGoldenName(int id)
{
    return QStringLiteral("measexport_edge_id%1%2").arg(id).arg(OutputFormatExtension(id));
}

int WriteEdgeExport(const QString &path, int id)
{
    ChartGuard chart;
    // An eight-ink chart, so the ink names set in EdgeHost are written.
    BuildFixtureChart(&chart.chart, ChartDefinitionData::Format8Color, FixtureLayout());
    MeasurementGuard measurement;
    BuildFixtureMeasurement(&measurement.measurement);
    // The serial holds quotes, angle brackets and an ampersand, and ends in a CR.
    measurement.measurement.SerialNumber = QStringLiteral("SN \"<1>\" & 2\r");
    EdgeHost host;
    CIODataFile io(&host);
    return io.SaveMeasurementData(path, id, kCreated, AllSwitchesOn(), {1, 15}, measurement.measurement,
                                  chart.chart);
}

// This test program started with this argument and a folder writes the XML goldens' exports there and ends.
constexpr char kWriteXmlExportsChild[] = "--write-xml-exports";

// Sets Tokyo as initTestCase does, because the goldens hold that zone's dates. It returns 1 at the
// first failed export, so the parent sees a non-zero code.
int RunWriteXmlExportsChild(const QString &folder)
{
    SetTimeZone("Asia/Tokyo");
    for (int id : kXmlFormats) {
        if (WriteGoldenExport(folder + QLatin1Char('/') + GoldenName(id), id) != 0)
            return 1;
    }
    return 0;
}

// The first line in which two files differ, for a readable failure.
QString FirstDifference(const QByteArray &ours, const QByteArray &expected)
{
    // Splits on LF only, and trimming drops the CR when a line is shown. value() gives an empty
    // line past the end of the shorter file, so a missing tail shows as an empty line.
    const QList<QByteArray> a = ours.split('\n');
    const QList<QByteArray> b = expected.split('\n');
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        if (a.value(i) != b.value(i))
            return QStringLiteral("line %1\n  written:  %2\n  expected: %3")
                .arg(i + 1)
                .arg(QString::fromUtf8(a.value(i).trimmed()), QString::fromUtf8(b.value(i).trimmed()));
    }
    // Empty when the files agree line by line.
    return QString();
}

} // namespace

class MeasExportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Varemo"));
        // The goldens hold dates in Tokyo time, and cleanupTestCase goes back to UTC.
        SetTimeZone("Asia/Tokyo");
    }
    void cleanupTestCase() { SetTimeZone("UTC"); }

    void fieldList_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("lab");
        QTest::addColumn<bool>("lch");
        QTest::addColumn<QString>("expected");
        // Style 0 is own text, 1 XML and 2 CGATS text. Format 2 is CMYK, 3 five inks, 1 RGB and 0
        // no colour. With LCh shown, the list names LAB_L a second time.
        QTest::newRow("own text CMYK, Lab and LCh") << 0 << 2 << true << true
                                                   << "ID sheet area colomn row CMYK_C CMYK_M CMYK_Y CMYK_K D_RED "
                                                      "D_GREEN D_BLUE D_VIS LAB_L LAB_A LAB_B LAB_L LAB_C LAB_H "
                                                      "XYZ_X XYZ_Y XYZ_Z SPECTRAL_NM380";
        QTest::newRow("xml five inks") << 1 << 3 << false << false
                                       << "SAMPLE_ID SAMPLE_LOC PC5_1 PC5_2 PC5_3 PC5_4 PC5_5 D_RED D_GREEN D_BLUE "
                                          "D_VIS XYZ_X XYZ_Y XYZ_Z SPECTRAL_NM380";
        QTest::newRow("cgats text RGB") << 2 << 1 << true << false
                                        << "SAMPLE_ID SAMPLE_LOC RGB_R RGB_G RGB_B D_RED D_GREEN D_BLUE D_VIS LAB_L "
                                           "LAB_A LAB_B XYZ_X XYZ_Y XYZ_Z nm380";
        QTest::newRow("format 0 has no colour") << 2 << 0 << false << false
                                                << "SAMPLE_ID SAMPLE_LOC D_RED D_GREEN D_BLUE D_VIS XYZ_X XYZ_Y "
                                                   "XYZ_Z nm380";
    }
    void fieldList()
    {
        QFETCH(int, style);
        QFETCH(int, format);
        QFETCH(bool, lab);
        QFETCH(bool, lch);
        QFETCH(QString, expected);
        Setting::MeasureConditionSetting setting = AllSwitchesOn();
        setting.LabShown = lab;
        setting.LchShown = lch;
        const QStringList fields = CIODataFile::BuildExportFieldList(style, setting, format);
        // Up to the first spectral column, then exactly 36 of them ending at 730.
        const int firstSpectral = expected.split(' ').size() - 1;
        QCOMPARE(fields.mid(0, firstSpectral + 1).join(' '), expected);
        QCOMPARE(fields.size(), firstSpectral + 36);
        QVERIFY(fields.last().endsWith(QLatin1String("730")));

        // With every group off only the location fields remain: five for own text (ID, sheet,
        // area, column, row) and two for the others.
        setting.ColorSpaceShown = 0;
        setting.SpectralShown = 0;
        setting.DensityShown = 0;
        setting.PatchColorShown = 0;
        QCOMPARE(CIODataFile::BuildExportFieldList(style, setting, format).size(), style == 0 ? 5 : 2);
    }

    void sampleLocation_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("location");
        // Columns are letters in base 26 with no zero digit: 0 is A, 25 Z, 26 AA, 51 AZ and 52 BA.
        QTest::newRow("0") << 0 << "3A2";
        QTest::newRow("25") << 25 << "3Z2";
        QTest::newRow("26") << 26 << "3AA2";
        QTest::newRow("51") << 51 << "3AZ2";
        QTest::newRow("52") << 52 << "3BA2";
    }
    void sampleLocation()
    {
        QFETCH(int, column);
        QFETCH(QString, location);
        MeasureHost host;
        CIODataFile io(&host);
        MeasurementData::PatchData record;
        // Row 1 makes the location end in Row + 1 = 2.
        record.Area = 10;
        record.Row = 1;
        record.Column = column;
        record.Values[0] = 1.0f;
        ChartDefinitionData::PatchColor patch;
        patch.ID = 7;
        // Keys sort as text: "0-10" comes before "0-2".
        const QStringList keys{QStringLiteral("0-0"), QStringLiteral("0-1"), QStringLiteral("0-10"),
                               QStringLiteral("0-2")};
        MeasureExport::RowCells row;
        // Sheet 0, area 10 has key "0-10", third in the text-sorted list, so its area number is 3
        // and the location starts with 3.
        QCOMPARE(io.BuildExportRow(&row, AllSwitchesOn(), 1, 0, record, patch, 2, CIODataFile::BuildAreaNumbers(keys)),
                 0);
        QCOMPARE(row.Cell(0), QByteArray("7"));
        QCOMPARE(QString::fromUtf8(row.Cell(1)), location);

        // Without a key list the five classic columns: sheet, area, column, row.
        QCOMPARE(io.BuildExportRow(&row, AllSwitchesOn(), 1, 1, record, patch, 2, CIODataFile::AreaNumbers()), 0);
        QStringList classic;
        for (int i = 0; i < 5; ++i)
            classic << QString::fromUtf8(row.Cell(i));
        // Sheet index 1, area 10, the column and row 1 are written counted from 1: "2", "11",
        // column + 1 and "2".
        QCOMPARE(classic, (QStringList{"7", "2", "11", QString::number(column + 1), "2"}));
    }

    void areaKeysAndPageOutOfPosition()
    {
        Fixture fixture;
        MeasurementDataSheets &m = fixture.measurement.measurement;
        // Page 2 stored first: its SAMPLE_LOC area number is 0 (its key is missing) and ID order finds nothing.
        std::swap(m.Sheets[0], m.Sheets[1]);
        // The key list comes out in the same sorted order after the swap.
        QCOMPARE(CIODataFile::BuildAreaKeyList(m), (QStringList{"0-0", "0-1", "1-0", "1-1"}));
        MeasureHost host;
        CIODataFile io(&host);
        QVector<CIODataFile::ExportRow> rows;
        // Only key "0-0" is given, so that area gets number 1 and every other area gets 0, as the
        // leading digits of the locations show.
        const CIODataFile::AreaNumbers areaNumbers = CIODataFile::BuildAreaNumbers({QStringLiteral("0-0")});
        CIODataFile::CollectRowsInLayoutOrder(&rows, m, fixture.chart.chart);
        QStringList locations;
        MeasureExport::RowCells cells;
        for (const auto &row : rows) {
            QCOMPARE(io.BuildExportRow(&cells, AllSwitchesOn(), 1, row.sheetIndex, *row.record, *row.patch, 2,
                                       areaNumbers),
                     0);
            locations << QString::fromUtf8(cells.Cell(0) + ':' + cells.Cell(1));
        }
        QCOMPARE(locations.join(' '), QStringLiteral("8:0A1 5:0A2 7:0A1 6:0B1 4:1A1 1:1B1"));
        CIODataFile::CollectRowsInIdOrder(&rows, m, fixture.chart.chart);
        QVERIFY(rows.isEmpty());
    }

    void goldens_data()
    {
        QTest::addColumn<int>("id");
        // One golden per format, ids 0 to 9.
        for (int id = 0; id < 10; ++id)
            QTest::newRow(qPrintable(GoldenName(id))) << id;
    }
    void goldens()
    {
        QFETCH(int, id);
        QTemporaryDir dir;
        const QString path = dir.filePath(GoldenName(id));
        QCOMPARE(WriteGoldenExport(path, id), 0);
        const QByteArray bytes = ReadBytes(path);
        // Every LF must be part of a CR LF pair, and no CR may be doubled before one.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        QVERIFY(!bytes.contains("\r\r"));
        const QString golden = kGoldenDir + QLatin1Char('/') + GoldenName(id);
        // With the variable set, the test rewrites the golden from this run and skips the
        // comparison.
        if (qEnvironmentVariableIsSet("VAREMO_UPDATE_GOLDENS")) {
            QFile out(golden);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
            QSKIP("golden written");
        }
        if (IsXmlFormat(id)) {
            // The content first, for a readable failure; the bytes below pin the attribute order as well.
            QByteArray ours;
            QByteArray theirs;
            // The QVERIFY2 message names the package to install when xmllint is missing.
            QVERIFY2(Run(QStringLiteral("xmllint"), {QStringLiteral("--c14n"), path}, &ours), "install libxml2-utils");
            QVERIFY(Run(QStringLiteral("xmllint"), {QStringLiteral("--c14n"), golden}, &theirs));
            QCOMPARE(ours, theirs);
            // --noout only checks that the file parses, and --nonet keeps xmllint from fetching
            // the DTD that the CGATS declaration names.
            QVERIFY(Run(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--nonet"), path},
                        nullptr));
            // Ids 2 and 7 start with the CGATS declaration and DOCTYPE, while 4 and 9 start with a
            // CxF root element.
            const bool cgats = id == 2 || id == 7;
            const QByteArray declaration = cgats ? "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                                                   "<!DOCTYPE cgats17 SYSTEM \"cgats_data.dtd\" []>\r\n"
                                                 : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<cc:CxF ";
            QVERIFY2(bytes.startsWith(declaration), bytes.left(120).constData());
        }
        const QByteArray expected = ReadBytes(golden);
        // The byte comparison also pins the attribute order and the line ends that the canonical
        // form hides.
        QVERIFY2(bytes == expected, qPrintable(FirstDifference(bytes, expected)));
    }

    // The exports format numbers themselves; every value must read exactly as Qt's fixed-point text.
    void fixedFormattingMatchesQt()
    {
        // Returns an empty string when FormatFixed gives Qt's text for every decimal count.
        // Otherwise it returns a message with the value's bits, so the failing pattern can be
        // rebuilt with FloatFromBits.
        auto check = [](float value) {
            for (int decimals : {0, 1, 2, 3, 4, 7, 9}) {
                char text[MeasureExport::kMaxFixedText];
                const int size = MeasureExport::FormatFixed(text, value, decimals);
                const QByteArray expected = QString::number(double(value), 'f', decimals).toLatin1();
                if (QByteArray(text, size) != expected)
                    return QStringLiteral("%1 (bits %2) with %3 decimals: %4, Qt %5")
                        .arg(double(value), 0, 'g', 17)
                        .arg(BitsOfFloat(value), 8, 16, QLatin1Char('0'))
                        .arg(decimals)
                        .arg(QString::fromLatin1(text, size), QString::fromLatin1(expected));
            }
            return QString();
        };
        for (float value : kEdgeValues) {
            const QString failure = check(value);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
        // Exact ties at 2, 3 and 7 decimals, their neighbours, and a deterministic sweep over the bit patterns of
        // every magnitude (negatives included), the fast path's limit 2^33 among them.
        for (float tie : {0.125f, 0.375f, 1.0625f, 2.5f, 0.5f, 1e-7f, 0.00000005f, 8589934592.f, 8589934591.f}) {
            // Each tie, the float next to it towards zero, the one above it, and its negative.
            for (float value : {tie, std::nextafter(tie, 0.f), std::nextafter(tie, 1e30f), -tie}) {
                const QString failure = check(value);
                QVERIFY2(failure.isEmpty(), qPrintable(failure));
            }
        }
        // A fixed seed and a linear congruential step, so the same 100000 patterns run every time.
        quint32 random = 1;
        for (int i = 0; i < 100000; ++i) {
            random = random * 1664525u + 1013904223u;
            // Mostly magnitudes from 2^-27 to 2^33, where values are written; every eighth any bit pattern.
            const quint32 exponent = 100u + (random >> 8) % 61u;
            // Every eighth pattern is used whole, NaNs and infinities included. The others keep
            // their sign and mantissa bits and take the chosen exponent.
            const quint32 bits = i % 8 == 0 ? random : ((random & 0x807fffffu) | (exponent << 23));
            const QString failure = check(FloatFromBits(bits));
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
        // Integers up to both ends of int's range must match QByteArray::number.
        for (int value : {0, 1, -1, 9, 10, 2147483647, int(-2147483647 - 1)}) {
            char text[16];
            QCOMPARE(QByteArray(text, MeasureExport::FormatInt(text, value)), QByteArray::number(value));
        }
    }

    // Escaping, line ends inside user text and number formatting at its edges, pinned byte for byte.
    void edgeGoldens_data()
    {
        QTest::addColumn<int>("id");
        // Edge goldens exist for ids 0 to 4 only.
        for (int id = 0; id < 5; ++id)
            QTest::newRow(qPrintable(EdgeGoldenName(id))) << id;
    }
    void edgeGoldens()
    {
        QFETCH(int, id);
        QTemporaryDir dir;
        const QString path = dir.filePath(EdgeGoldenName(id));
        QCOMPARE(WriteEdgeExport(path, id), 0);
        const QByteArray bytes = ReadBytes(path);
        const QString golden = kGoldenDir + QLatin1Char('/') + EdgeGoldenName(id);
        if (qEnvironmentVariableIsSet("VAREMO_UPDATE_GOLDENS")) {
            QFile out(golden);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bytes);
            QSKIP("golden written");
        }
        const QByteArray expected = ReadBytes(golden);
        QVERIFY2(bytes == expected, qPrintable(FirstDifference(bytes, expected)));
    }

    // Qt's hash seed changes from process to process and used to decide the order of XML attributes: runs under
    // two different seeds write the goldens byte for byte.
    void sameBytesUnderAnyHashSeed()
    {
        // The hash seed is taken from the environment when a process starts, so each seed needs a
        // child process of its own.
        for (const QString &seed : {QStringLiteral("1"), QStringLiteral("2")}) {
            QTemporaryDir dir;
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QT_HASH_SEED"), seed);
            child.setProcessEnvironment(environment);
            // main turns this argument pair into RunWriteXmlExportsChild before any test runs.
            child.start(QCoreApplication::applicationFilePath(),
                        {QString::fromLatin1(kWriteXmlExportsChild), dir.path()});
            QVERIFY(child.waitForFinished(60000));
            // On failure the child's standard error is shown.
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                     child.readAllStandardError().constData());
            for (int id : kXmlFormats) {
                const QByteArray ours = ReadBytes(dir.filePath(GoldenName(id)));
                const QByteArray expected = ReadBytes(kGoldenDir + QLatin1Char('/') + GoldenName(id));
                QVERIFY2(ours == expected, qPrintable(QStringLiteral("seed %1, %2: %3")
                                                          .arg(seed, GoldenName(id), FirstDifference(ours, expected))));
            }
        }
    }

    void germanLocaleWritesTheSameBytes()
    {
        const QLocale before;
        // Both Qt's default locale and the C library's numeric locale are set to German, so any
        // formatting that followed either one would write decimal commas.
        QLocale::setDefault(QLocale(QLocale::German));
        const char *numeric = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
        // The message says what is missing when the locale is not generated.
        QVERIFY2(numeric, "the de_DE.UTF-8 locale is not generated (package locales)");
        Fixture fixture;
        MeasureHost host;
        CIODataFile io(&host);
        QTemporaryDir dir;
        for (int id = 0; id < 10; ++id) {
            const QString path = dir.filePath(GoldenName(id));
            QCOMPARE(io.SaveMeasurementData(path, id, kCreated, AllSwitchesOn(), {1, 15},
                                            fixture.measurement.measurement, fixture.chart.chart),
                     0);
            const QByteArray bytes = ReadBytes(path);
            const QByteArray expected = ReadBytes(kGoldenDir + QLatin1Char('/') + GoldenName(id));
            QVERIFY2(bytes == expected,
                     qPrintable(GoldenName(id) + QLatin1Char(' ') + FirstDifference(bytes, expected)));
        }
        // Restores the C numeric locale and Qt's default locale for the tests after this one.
        std::setlocale(LC_NUMERIC, "C");
        QLocale::setDefault(before);
    }

    void paperWhiteMissingGoesAbsolute()
    {
        Fixture fixture;
        MeasureHost host;
        // The host reports no paper white, so the export falls back to absolute values.
        host.paperWhiteFound = false;
        CIODataFile io(&host);
        QTemporaryDir dir;
        const QString path = dir.filePath("out.csv");
        QCOMPARE(io.SaveMeasurementData(path, 0, kCreated, AllSwitchesOn(), {1}, fixture.measurement.measurement,
                                        fixture.chart.chart),
                 0);
        // Paper white is asked for once in this one-condition export.
        QCOMPARE(host.paperWhiteCalls, 1);
        const QStringList lines = Lines(path);
        QVERIFY(lines.contains(QStringLiteral("#CONCENTRATION,Absolute,T")));
        // ID 4, seed 10, condition 1: absolute density 10.5 (relative would be 9.5).
        const int data = lines.indexOf(QStringLiteral("#BEGIN_MEASUREMENT_DATA"));
        // data + 1 is the field line and data + 2 the first row: ID 4 at sheet, area, column and
        // row 1, then its CMYK values and densities.
        QVERIFY(lines.value(data + 2).startsWith(QLatin1String("4,1,1,1,1,4.00,4.25,4.50,4.75,10.500,10.625,")));

        host.paperWhiteFound = true;
        // With paper white found, the same export says Paper.
        QCOMPARE(io.SaveMeasurementData(path, 0, kCreated, AllSwitchesOn(), {1}, fixture.measurement.measurement,
                                        fixture.chart.chart),
                 0);
        QVERIFY(Lines(path).contains(QStringLiteral("#CONCENTRATION,Paper,T")));
    }

    // The counts stated in every format equal the rows that follow, whatever was skipped.
    void countsEqualRows()
    {
        Fixture fixture;
        MeasureHost host;
        CIODataFile io(&host);
        QTemporaryDir dir;
        const QString text = dir.filePath("cgats.txt");
        const QString xml = dir.filePath("cgats.xml");
        const MeasurementDataSheets &m = fixture.measurement.measurement;
        // Format 3 is CGATS text and format 2 CGATS XML, both with conditions 1 and 15.
        QCOMPARE(io.SaveMeasurementData(text, 3, kCreated, AllSwitchesOn(), {1, 15}, m, fixture.chart.chart), 0);
        QCOMPARE(io.SaveMeasurementData(xml, 2, kCreated, AllSwitchesOn(), {1, 15}, m, fixture.chart.chart), 0);
        // 7 stored records: one unmeasured, one patch without a record, so 6 rows per condition... minus none.
        const QStringList lines = Lines(text);
        QCOMPARE(lines.filter(QRegularExpression("^NUMBER_OF_SETS\\t")).join('|'),
                 QStringLiteral("NUMBER_OF_SETS\t6|NUMBER_OF_SETS\t6"));
        // Two conditions of 6 rows give 12 tr elements across the XML tables.
        QCOMPARE(XPath(xml, QStringLiteral("count(//%1/%2)").arg(LocalName("table"), LocalName("tr"))), "12");
        QCOMPARE(XPath(xml, QStringLiteral("string(//%1[1])").arg(LocalName("number_of_sets"))), "6");
    }

    void firstPageUnmeasuredKeepsLaterPages()
    {
        Fixture fixture;
        MeasurementDataSheets &m = fixture.measurement.measurement;
        // The first page keeps one record, ID 4, but claims 0 measured patches, so it gives no
        // rows.
        ClearMeasurementPage(&m.Sheets[0]);
        SetFixturePage(&m.Sheets[0], 1, {{{4, 0, 0, 0}, 0.0f}}, 0);
        MeasureHost host;
        CIODataFile io(&host);
        QTemporaryDir dir;
        const QString path = dir.filePath("cgats.txt");
        QCOMPARE(io.SaveMeasurementData(path, 3, kCreated, AllSwitchesOn(), {1}, m, fixture.chart.chart), 0);
        const QStringList lines = Lines(path);
        // Four rows come from the later page.
        QVERIFY(lines.contains(QStringLiteral("NUMBER_OF_SETS\t4")));
        // Data lines are told by a number, a tab and a quoted location that starts with a digit
        // and a capital letter.
        QCOMPARE(lines.filter(QRegularExpression("^\\d+\\t\"\\d[A-Z]")).size(), 4);
    }

    void calculationFailureIsReported_data()
    {
        QTest::addColumn<int>("id");
        for (int id = 0; id < 10; ++id)
            QTest::newRow(qPrintable(GoldenName(id))) << id;
    }
    void calculationFailureIsReported()
    {
        QFETCH(int, id);
        Fixture fixture;
        MeasureHost host;
        // The host fails condition 15 for the patch whose seed is 70.
        host.failCondition = 15;
        host.failSeed = 70.0f;
        CIODataFile io(&host);
        QTemporaryDir dir;
        const QString path = dir.filePath(GoldenName(id));
        // Every format reports 20014, yet a file is left, with the first condition complete and
        // the second without rows.
        QCOMPARE(io.SaveMeasurementData(path, id, kCreated, AllSwitchesOn(), {1, 15}, fixture.measurement.measurement,
                                        fixture.chart.chart),
                 20014);
        // Ids 3 and 8 are CGATS text: the second table states 0 sets and its data block is empty.
        if (id == 3 || id == 8) {
            const QStringList lines = Lines(path);
            QCOMPARE(lines.filter(QRegularExpression("^NUMBER_OF_SETS\\t")).join('|'),
                     QStringLiteral("NUMBER_OF_SETS\t6|NUMBER_OF_SETS\t0"));
            QCOMPARE(lines.last(), QStringLiteral("END_DATA"));
            QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("BEGIN_DATA"));
        } else if (id == 0 || id == 1 || id == 5 || id == 6) {
            const QStringList lines = Lines(path);
            // Own text (ids 0, 1, 5 and 6): the field line sits right before the end marker, with
            // no rows in between.
            QCOMPARE(lines.at(lines.size() - 2), QStringLiteral("#END_MEASUREMENT_DATA"));
            QVERIFY(lines.at(lines.size() - 3).startsWith(QLatin1String("ID")));
        } else if (id == 2 || id == 7) {
            // CGATS XML (ids 2 and 7): the second data section has no rows and states 0 sets.
            QCOMPARE(XPath(path, QStringLiteral("count(//%1[2]//%2)").arg(LocalName("cgats17.data_section"),
                                                                          LocalName("tr"))),
                     "0");
            QCOMPARE(XPath(path, QStringLiteral("string(//%1[2]//%2)").arg(LocalName("cgats17.data_section"),
                                                                           LocalName("number_of_sets"))),
                     "0");
        } else {
            // CxF (ids 4 and 9): the first Resources holds 6 objects and the second none, while
            // both colour specifications are written.
            QCOMPARE(XPath(path, QStringLiteral("count(//%1[2]//%2)").arg(LocalName("cc:Resources"),
                                                                          LocalName("cc:Object"))),
                     "0");
            QCOMPARE(XPath(path, QStringLiteral("count(//%1[1]//%2)").arg(LocalName("cc:Resources"),
                                                                          LocalName("cc:Object"))),
                     "6");
            QCOMPARE(XPath(path, QStringLiteral("count(//%1)").arg(LocalName("cc:ColorSpecification"))), "2");
        }
    }

    void cxfSpectraWithColourSpaceOff()
    {
        Fixture fixture;
        MeasureHost host;
        CIODataFile io(&host);
        QTemporaryDir dir;
        const QString path = dir.filePath("cxf.xml");
        Setting::MeasureConditionSetting setting = AllSwitchesOn();
        // Spectra still come out with the colour space off, but no Lab values do.
        setting.ColorSpaceShown = 0;
        QCOMPARE(io.SaveMeasurementData(path, 4, kCreated, setting, {1}, fixture.measurement.measurement,
                                        fixture.chart.chart),
                 0);
        QCOMPARE(XPath(path, QStringLiteral("count(//%1)").arg(LocalName("cc:ReflectanceSpectrum"))), "6");
        // ID 4, seed 10, condition 1: the spectrum starts at value 13.
        QVERIFY(XPath(path, QStringLiteral("string(//%1[1])").arg(LocalName("cc:ReflectanceSpectrum")))
                    .startsWith(QLatin1String("12.1250000 12.2500000 ")));
        QCOMPARE(XPath(path, QStringLiteral("count(//%1)").arg(LocalName("cc:ColorCIELab"))), "0");
    }

    void equalIdsKeepStoredOrder()
    {
        ChartGuard chart;
        // IDs 9, 9, 9 and 1 sit at columns 2, 0, 1 and 3. Sorted by ID, ID 1 comes first and the
        // three 9s keep their stored order, which gives columns 3 2 0 1.
        BuildFixtureChart(&chart.chart, 2, {{{9, 0, 0, 2}, {9, 0, 0, 0}, {9, 0, 0, 1}, {1, 0, 0, 3}}});
        const auto entries = CIODataFile::ListChartPatchesById(chart.chart);
        QStringList columns;
        for (const auto &entry : entries)
            columns << QString::number(entry.second->Column);
        QCOMPARE(columns.join(' '), QStringLiteral("3 2 0 1"));
    }

    void guards()
    {
        MeasureHost host;
        CIODataFile io(&host);
        QTemporaryDir dir;
        // A first sheet without patches, a third measured page the chart lacks, a page claiming more measured
        // patches than it holds records.
        ChartGuard chart;
        BuildFixtureChart(&chart.chart, 3, {{}, {{1, 0, 0, 0}, {2, 0, 0, 1}}});
        MeasurementGuard measurement;
        MeasurementDataSheets &m = measurement.measurement;
        // Three pages against two chart sheets, so page 3 has no sheet.
        m.SheetCount = 3;
        m.Sheets = NewMeasurementPages(3);
        SetFixturePage(&m.Sheets[0], 1, {}, 5);
        SetFixturePage(&m.Sheets[1], 2, {{{1, 0, 0, 0}, 1.0f}, {{2, 0, 0, 1}, 2.0f}}, 50);
        SetFixturePage(&m.Sheets[2], 3, {{{1, 0, 0, 0}, 3.0f}}, 1);
        // Five inks, four ink names.
        host.environment.Inks = ReferenceInkChannels().mid(0, 4);
        // No format may fail on this input; ids 3 and 4 are checked in detail.
        for (int id = 0; id < 10; ++id) {
            const QString path = dir.filePath(GoldenName(id));
            QCOMPARE(io.SaveMeasurementData(path, id, kCreated, AllSwitchesOn(), {1}, m, chart.chart), 0);
            if (id == 3) {
                const QStringList lines = Lines(path);
                // The fifth ink has no name, so its PROCESSCOLOR_ID entry ends in an empty name.
                QVERIFY(lines.contains(QStringLiteral("PROCESSCOLOR_ID\t\"5 5 \"")));
                // Only the two records of page 2 become rows.
                QVERIFY(lines.contains(QStringLiteral("NUMBER_OF_SETS\t2")));
                // Every data line has as many tab-separated fields as NUMBER_OF_FIELDS states.
                const int fields = lines.filter(QRegularExpression("^NUMBER_OF_FIELDS\\t")).value(0).section('\t', 1).toInt();
                for (const QString &line : lines.filter(QRegularExpression("^\\d+\\t")))
                    QCOMPARE(line.split('\t').size(), fields);
            }
            if (id == 4)
                QCOMPARE(XPath(path, QStringLiteral("string(//%1[2]/%2)").arg(LocalName("cc:SpotColor"), LocalName("cc:Name"))),
                         QString());
        }
        QVERIFY(!QFile::exists(dir.filePath("nothing")));
        // Format 10 returns 0 and creates no file.
        QCOMPARE(io.SaveMeasurementData(dir.filePath("nothing"), 10, kCreated, AllSwitchesOn(), {1}, m, chart.chart), 0);
        QVERIFY(!QFile::exists(dir.filePath("nothing")));
        // A folder that does not exist gives 70001.
        QCOMPARE(io.SaveMeasurementData(dir.filePath("missing/out.txt"), 3, kCreated, AllSwitchesOn(), {1}, m,
                                        chart.chart),
                 70001);
    }

    void ownText()
    {
        Fixture fixture;
        MeasureHost host;
        CIODataFile io(&host);
        QTemporaryDir dir;
        const QString path = dir.filePath("own.csv");
        MeasurementDataSheets &m = fixture.measurement.measurement;
        QCOMPARE(io.SaveMeasurementData(path, 0, kCreated, AllSwitchesOn(), {1}, m, fixture.chart.chart), 0);
        // A text holding a comma is quoted in the own-text format.
        QVERIFY(Lines(path).contains(QStringLiteral("#INSTRUMENTATION,\"VELMAR OSTRAND, INC. Orlo\"")));

        // Both pages claim no measured patch.
        m.Sheets[0].MeasuredCount = 0;
        m.Sheets[1].MeasuredCount = 0;
        QCOMPARE(io.SaveMeasurementData(path, 0, kCreated, AllSwitchesOn(), {1, 15}, m, fixture.chart.chart), 0);
        const QStringList lines = Lines(path);
        // Each condition still writes a count line of 0, but no data block is written.
        QCOMPARE(lines.count(QStringLiteral("#MEASUREMENT_PATCH_COUNT,0")), 2);
        QVERIFY(!lines.contains(QStringLiteral("#BEGIN_MEASUREMENT_DATA")));
    }

    void otherFilesInFolderKept_data()
    {
        QTest::addColumn<int>("format"); // -1: the measurement file
        QTest::newRow("own text") << 0;
        QTest::newRow("CGATS XML") << 2;
        QTest::newRow("CGATS text") << 3;
        QTest::newRow("CxF") << 4;
        QTest::newRow("measurement file") << -1;
    }

    // An export touches nothing else in its folder: the user's hidden files of any name stay; only the writer's
    // own temporaries that no writer holds (what killed exports left) go.
    void otherFilesInFolderKept()
    {
        QFETCH(int, format);
        Fixture fixture;
        MeasureHost host;
        CIODataFile io(&host);
        QTemporaryDir dir;
        // The names look like the temporaries of other programs and of this writer; only the one
        // in the writer's own temporary naming is removed.
        const QStringList others = {".thesis.20261212.part", ".budget.xlsx.0badc0de.part", ".out.txt.0123abcd.part",
                                    ".out.txt.9f9f9f9f.part", ".varemo-tmp.out.txt.0123abcd.part", "out.txt.AbCdEf"};
        for (const QString &name : others) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("partial");
        }
        const QString path = dir.filePath("out.txt");
        MeasurementDataSheets &m = fixture.measurement.measurement;
        const ChartDefinitionDataSheets &chart = fixture.chart.chart;
        // -1 writes the measurement file with SaveMeasureDataFile, and the other values write an
        // export.
        QCOMPARE(format < 0 ? io.SaveMeasureDataFile(path, kCreated, 1, AllSwitchesOn(), m, chart)
                            : io.SaveMeasurementData(path, format, kCreated, AllSwitchesOn(), {1}, m, chart),
                 0);
        QStringList expected = others + QStringList{"out.txt"};
        expected.removeOne(".varemo-tmp.out.txt.0123abcd.part");
        expected.sort();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        // The export itself was written in full.
        QVERIFY(ReadBytes(path).size() > 100);
    }

    // A write killed between its temporary and the rename leaves the temporary behind, unlocked (a page export
    // leaves 70 MB). The next run's first write into that folder removes it, but keeps the temporary of a write
    // still in progress.
    void killedWriteGoesAtNextWrite()
    {
        Fixture fixture;
        MeasureHost host;
        CIODataFile io(&host);
        QTemporaryDir dir;
        int ready[2];
        // The child reports over the pipe whether it wrote its temporary. The parent reads that
        // byte before killing it, so the kill comes after the write.
        QVERIFY(::pipe(ready) == 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            PartFile part(dir.filePath("00001.txt"));
            bool written = part.Reserve();
            if (written) {
                QFile file(part.TempFileName());
                // 65536 bytes, flushed so that they are in the file before the child reports.
                written = file.open(QIODevice::WriteOnly) && file.write(QByteArray(1 << 16, 'x')) == 1 << 16 &&
                          file.flush();
            }
            const char reached = written;
            // _exit leaves without running the exit handlers the child inherited from the parent.
            if (::write(ready[1], &reached, 1) != 1 || !reached)
                ::_exit(1);
            for (;;)
                ::pause(); // killed here, before the rename
        }
        ::close(ready[1]);
        // The parent has closed its write end, so if the child dies before writing, read returns 0
        // instead of waiting.
        char reached = 0;
        const bool signalled = ::read(ready[0], &reached, 1) == 1;
        ::close(ready[0]);
        ::kill(child, SIGKILL);
        int status = 0;
        // The child is reaped before the folder is looked at.
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(signalled && reached);
        // The killed child left exactly its temporary, named after 00001.txt.
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left.size(), 1);
        QVERIFY(left.first().startsWith(".varemo-tmp.00001.txt."));

        // A reservation held by this process stands for a write still in progress.
        PartFile live(dir.filePath("00003.txt"));
        QVERIFY(live.Reserve());
        const QString path = dir.filePath("00002.txt");
        QCOMPARE(io.SaveMeasurementData(path, 0, kCreated, AllSwitchesOn(), {1}, fixture.measurement.measurement,
                                        fixture.chart.chart),
                 0);
        // After the save of 00002.txt the killed write's temporary is gone, while the live one
        // remains.
        QStringList expected = QStringList{QFileInfo(live.TempFileName()).fileName(), "00002.txt"};
        expected.sort();
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
        // A sweep run afterwards returns 0.
        QCOMPARE(RemoveStalePartFiles(dir.path()), 0);
    }

    // A refused write names the file and the system's reason; an existing file and the folder stay as they were.
    void refusedWriteSaysWhy_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("format"); // -1: the measurement file
        // Each refusal kind runs for own text (0), CxF (4) and the measurement file (-1).
        for (const RefusedWriteCase &c : kRefusedWrites) {
            for (int format : {0, 4, -1})
                QTest::addRow("%s, format %d", c.name, format)
                    << int(c.kind) << QString::fromLatin1(c.reason) << format;
        }
    }
    void refusedWriteSaysWhy()
    {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        QFETCH(int, format);
        Fixture fixture;
        MeasureHost host;
        CIODataFile io(&host);
        QTemporaryDir dir;
        const QString path = PrepareRefusedWrite(dir.path(), RefusedWrite(kind), QStringLiteral("out.txt"));
        // Some refusals cannot be arranged on every system.
        if (path.isEmpty())
            QSKIP("this refusal cannot be made here");
        // The folder's entries before the write, hidden ones included, so the check can show that
        // the refused write added and removed nothing.
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const auto write = [&](const QString &target) {
            const MeasurementDataSheets &m = fixture.measurement.measurement;
            return format < 0 ? io.SaveMeasureDataFile(target, kCreated, 1, AllSwitchesOn(), m, fixture.chart.chart)
                              : io.SaveMeasurementData(target, format, kCreated, AllSwitchesOn(), {1}, m,
                                                       fixture.chart.chart);
        };
        int result = 0;
        {
            // The refusal holds only while this scope lives, so the good write below is not
            // refused.
            const RefusedWriteScope refusing{RefusedWrite(kind)};
            result = write(path);
        }
        QVERIFY(result != 0);
        // The failure text names the path and the system's reason.
        QCOMPARE(io.LastWriteFailure(), PathFailure(path, reason));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);

        // The next write that succeeds leaves no reason behind.
        QCOMPARE(write(dir.filePath(QStringLiteral("good.txt"))), 0);
        QCOMPARE(io.LastWriteFailure(), QString());
    }

    // On a full disk (the system's ENOSPC) the text, XML and measurement writers say that the disk is full.
    void fullDiskSaysSo_data()
    {
        QTest::addColumn<int>("format"); // -1: the measurement file
        for (int format : {0, 4, -1})
            QTest::addRow("format %d", format) << format;
    }
    void fullDiskSaysSo()
    {
        QFETCH(int, format);
        Fixture fixture;
        MeasureHost host;
        CIODataFile io(&host);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("out.txt"));
        const MeasurementDataSheets &m = fixture.measurement.measurement;
        QString failure;
        // The lambda runs while writes fail for lack of space. "written" stands for a write that
        // succeeded, so it can never match the expected failure.
        const bool ran = RunOnFullDisk([&]() {
            const int result =
                format < 0 ? io.SaveMeasureDataFile(path, kCreated, 1, AllSwitchesOn(), m, fixture.chart.chart)
                           : io.SaveMeasurementData(path, format, kCreated, AllSwitchesOn(), {1}, m,
                                                    fixture.chart.chart);
            failure = result != 0 ? io.LastWriteFailure() : QStringLiteral("written");
        });
        if (!ran)
            QSKIP("writes cannot be made to fail here");
        QCOMPARE(failure, PathFailure(path, QStringLiteral("the disk is full")));
        // No partial file or temporary stays in the folder.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }

    void cgatsTextInksAndWeighting_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("inkLines");
        QTest::newRow("CMYK") << 2 << QString();
        QTest::newRow("five inks") << 3
                                   << "\"5 1 Cyan\"|\"5 2 Magenta\"|\"5 3 Yellow\"|\"5 4 Black\"|\"5 5 Orange\"";
        QTest::newRow("eight inks") << 6
                                    << "\"8 1 Cyan\"|\"8 2 Magenta\"|\"8 3 Yellow\"|\"8 4 Black\"|\"8 5 Orange\"|"
                                       "\"8 6 Green\"|\"8 7 Red\"|\"8 8 Blue\"";
    }
    void cgatsTextInksAndWeighting()
    {
        QFETCH(int, format);
        QFETCH(QString, inkLines);
        Fixture fixture(format);
        MeasureHost host;
        CIODataFile io(&host);
        QTemporaryDir dir;
        const QString path = dir.filePath("cgats.txt");
        Setting::MeasureConditionSetting setting = AllSwitchesOn();
        // With Lab, LCh and XYZ off, no WEIGHTING_FUNCTION line is written.
        setting.LabShown = setting.LchShown = setting.XyzShown = 0;
        QCOMPARE(io.SaveMeasurementData(path, 3, kCreated, setting, {1}, fixture.measurement.measurement,
                                        fixture.chart.chart),
                 0);
        const QStringList lines = Lines(path);
        QStringList inks;
        // Each PROCESSCOLOR_ID value holds the ink count, the ink's number and its name; CMYK
        // writes none.
        for (const QString &line : lines.filter(QRegularExpression("^PROCESSCOLOR_ID\\t")))
            inks << line.section('\t', 1);
        QCOMPARE(inks.join('|'), inkLines);
        QVERIFY(lines.filter(QStringLiteral("WEIGHTING_FUNCTION")).isEmpty());
    }

    void cgatsXmlEightInks()
    {
        Fixture fixture(6);
        MeasureHost host;
        CIODataFile io(&host);
        QTemporaryDir dir;
        const QString path = dir.filePath("cgats.xml");
        QCOMPARE(io.SaveMeasurementData(path, 2, kCreated, AllSwitchesOn(), {1}, fixture.measurement.measurement,
                                        fixture.chart.chart),
                 0);
        // Eight processcolor_id elements carry colors_in_set 8.
        QCOMPARE(XPath(path, QStringLiteral("count(//%1[@colors_in_set='8'])").arg(LocalName("processcolor_id"))), "8");
        // kCreated comes out as a date with the month written as a name.
        QCOMPARE(XPath(path, QStringLiteral("string(//%1)").arg(LocalName("created"))), "January 31, 2024");
        QCOMPARE(XPath(path, QStringLiteral("string(//%1[@name='observer']/@value)").arg(LocalName("weihting_function"))),
                 "2 degree");
    }

    void cxfElements()
    {
        MeasureHost host;
        CIODataFile io(&host);
        QTemporaryDir dir;
        {
            // User condition 15 and condition 1, illuminant "Auto" (D50 for condition 1).
            Fixture fixture(4);
            const QString path = dir.filePath("six.xml");
            QCOMPARE(io.SaveMeasurementData(path, 4, kCreated, AllSwitchesOn(), {1, 15},
                                            fixture.measurement.measurement, fixture.chart.chart),
                     0);
            // The first Resources, for condition 1, names D50.
            QCOMPARE(XPath(path, QStringLiteral("string(//%1[1]//%2)").arg(LocalName("cc:Resources"), LocalName("cc:Illuminant"))),
                     "D50");
            // The second Resources, for user condition 15, holds the custom illuminant MyLight and
            // a custom device illumination of that name.
            QCOMPARE(XPath(path, QStringLiteral("string(//%1[2]//%2/@Name)").arg(LocalName("cc:Resources"), LocalName("cc:CustomIlluminant"))),
                     "MyLight");
            QCOMPARE(XPath(path, QStringLiteral("string(//%1[2]//%2)").arg(LocalName("cc:Resources"), LocalName("cc:DeviceIllumination"))),
                     "Custom");
            QCOMPARE(XPath(path, QStringLiteral("string(//%1[2]//%2/@CustomType)").arg(LocalName("cc:Resources"), LocalName("cc:DeviceIllumination"))),
                     "MyLight");
            QCOMPARE(XPath(path, QStringLiteral("string(//%1[1]//%2)").arg(LocalName("cc:Resources"), LocalName("cc:DeviceIllumination"))),
                     "M1_Daylight");
            QCOMPARE(XPath(path, QStringLiteral("count(//%1)").arg(LocalName("cc:CustomResources"))), "1");
            // The custom illuminant's spectrum lists 97 values.
            const QString spd = XPath(path, QStringLiteral("string(//%1//%2)").arg(LocalName("cc:CustomDeviceIlluminant"), LocalName("cc:SPDList")));
            QCOMPARE(spd.split(' ').size(), 97);
            // Patch ID 4 (first in layout) has colour values 4.00 .. 5.25; the spots are inks 5 and 6.
            const QString object = QStringLiteral("(//%1)[1]").arg(LocalName("cc:Object"));
            // In layout order the first object is named 1A1.
            QCOMPARE(XPath(path, QStringLiteral("string(%1/@Name)").arg(object)), "1A1");
            QCOMPARE(XPath(path, QStringLiteral("string(%1//%2)").arg(object, LocalName("cc:Cyan"))), "4.00");
            QCOMPARE(XPath(path, QStringLiteral("count(%1//%2)").arg(object, LocalName("cc:SpotColor"))), "2");
            QCOMPARE(XPath(path, QStringLiteral("string(%1//%2[2]/%3)").arg(object, LocalName("cc:SpotColor"), LocalName("cc:Percentage"))),
                     "5.25");
            QCOMPARE(XPath(path, QStringLiteral("string(%1//%2[1]/%3)").arg(object, LocalName("cc:SpotColor"), LocalName("cc:Name"))),
                     "Orange");
            // Density is written with three decimals, 9.500.
            QCOMPARE(XPath(path, QStringLiteral("string(%1//%2[1]/%3)").arg(object, LocalName("cc:ColorDensity"), LocalName("cc:Density"))),
                     "9.500");
        }
        {
            Fixture fixture(1);
            const QString path = dir.filePath("rgb.xml");
            // Format 9 with an RGB chart writes sRGB values and no device colour values.
            QCOMPARE(io.SaveMeasurementData(path, 9, kCreated, AllSwitchesOn(), {1}, fixture.measurement.measurement,
                                            fixture.chart.chart),
                     0);
            QCOMPARE(XPath(path, QStringLiteral("count(//%1/%2)").arg(LocalName("cc:ColorValues"), LocalName("cc:ColorSRGB"))), "6");
            QCOMPARE(XPath(path, QStringLiteral("count(//%1)").arg(LocalName("cc:DeviceColorValues"))), "0");
            // ID order: the first object is ID 1.
            QCOMPARE(XPath(path, QStringLiteral("string(//%1[1]/@Id)").arg(LocalName("cc:Object"))), "1");
            QCOMPARE(XPath(path, QStringLiteral("string(//%1[1]//%2)").arg(LocalName("cc:Object"), LocalName("cc:R"))), "1.00");
        }
    }

    void dates_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("created");
        QTest::addColumn<QString>("iso");
        // The same creation text takes the zone's offset, which in New York changes with summer
        // time.
        QTest::newRow("UTC") << QByteArray("UTC") << kCreated << "2024-01-31T08:05:09Z";
        QTest::newRow("Tokyo") << QByteArray("Asia/Tokyo") << kCreated << "2024-01-31T08:05:09+09:00";
        QTest::newRow("New York winter") << QByteArray("America/New_York") << kCreated << "2024-01-31T08:05:09-05:00";
        QTest::newRow("New York summer") << QByteArray("America/New_York") << "2024/07/01 12:00:00"
                                         << "2024-07-01T12:00:00-04:00";
        // A text not in the expected form gives an empty date.
        QTest::newRow("unparsable") << QByteArray("UTC") << "31.01.2024" << QString();
    }
    void dates()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, created);
        QFETCH(QString, iso);
        SetTimeZone(zone.constData());
        Fixture fixture;
        MeasureHost host;
        CIODataFile io(&host);
        QTemporaryDir dir;
        const MeasurementDataSheets &m = fixture.measurement.measurement;
        const QString text = dir.filePath("a.txt");
        const QString xml = dir.filePath("a.xml");
        const QString cxf = dir.filePath("b.xml");
        const QString own = dir.filePath("c.csv");
        QCOMPARE(io.SaveMeasurementData(text, 3, created, AllSwitchesOn(), {1}, m, fixture.chart.chart), 0);
        QCOMPARE(io.SaveMeasurementData(xml, 2, created, AllSwitchesOn(), {1}, m, fixture.chart.chart), 0);
        QCOMPARE(io.SaveMeasurementData(cxf, 4, created, AllSwitchesOn(), {1}, m, fixture.chart.chart), 0);
        QCOMPARE(io.SaveMeasurementData(own, 0, created, AllSwitchesOn(), {1}, m, fixture.chart.chart), 0);
        // The checks below do not depend on the zone, which is set back here.
        SetTimeZone("Asia/Tokyo");
        QVERIFY(Lines(text).contains(QStringLiteral("CREATED\t\"%1\"").arg(iso)));
        QCOMPARE(XPath(xml, QStringLiteral("string(//%1/@date)").arg(LocalName("created"))), iso);
        QCOMPARE(XPath(cxf, QStringLiteral("string(//%1/%2)").arg(LocalName("cc:FileInformation"), LocalName("cc:CreationDate"))),
                 iso);
        // The fifth line of own text is the create time. For "2024-01-31T08:05:09Z", the first 19
        // characters without -, T and : give 20240131080509.
        QCOMPARE(Lines(own).value(4), iso.isEmpty() ? QStringLiteral("#CREATE_TIME,")
                                                    : QStringLiteral("#CREATE_TIME,") + iso.left(19).remove(QRegularExpression("[-T:]")));
    }

    // Little CMS reads every table, refuses a count that differs from the rows, and gives back our numbers.
    void cgatsReaderAcceptsExports()
    {
        // cgats_check is built next to the test program.
        const QString checker = QCoreApplication::applicationDirPath() + QStringLiteral("/cgats_check");
        QByteArray out;
        QVERIFY2(Run(checker, {kGoldenDir + QStringLiteral("/measexport_id3.txt")}, &out), out.constData());
        const QStringList lines = QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.value(0), QStringLiteral("tables 2"));
        // Both tables state 6 sets and hold 6 rows.
        QCOMPARE(lines.filter(QRegularExpression("^table \\d sets 6 rows 6$")).size(), 2);
        // ID 4 under condition 15: density D_RED 10 + 7.5 - 1.
        QVERIFY2(!lines.filter(QRegularExpression("^4 - 4 4.25 4.5 4.75 16.5 16.625 16.75 16.875 18 18.13 18.25 "
                                                  "18.38 18.5 18.63 18.75 18.88 19 19.125 19.25 ")).isEmpty(),
                 out.constData());
    }

    // A location such as 1A1 starts with a digit: unquoted, Little CMS glued the first one to BEGIN_DATA and read
    // others (1E1) as numbers.
    void cgatsReaderKeepsEveryLocation()
    {
        Fixture fixture;
        MeasureHost host;
        CIODataFile io(&host);
        QTemporaryDir dir;
        const QString path = dir.filePath("locations.txt");
        // Conditions 1 and 2, six rows each.
        QCOMPARE(io.SaveMeasurementData(path, 3, kCreated, AllSwitchesOn(), {1, 2}, fixture.measurement.measurement,
                                        fixture.chart.chart),
                 0);
        QStringList written;
        bool inData = false;
        for (const QString &line : Lines(path)) {
            // Only lines between BEGIN_DATA and END_DATA are rows; their second tab field, without
            // its quotes, is the location.
            if (line == QLatin1String("BEGIN_DATA") || line == QLatin1String("END_DATA"))
                inData = line == QLatin1String("BEGIN_DATA");
            else if (inData)
                written << line.section(QLatin1Char('\t'), 1, 1).remove(QLatin1Char('"'));
        }
        QCOMPARE(written.size(), 12);
        QByteArray out;
        const QString checker = QCoreApplication::applicationDirPath() + QStringLiteral("/cgats_check");
        QVERIFY2(Run(checker, {QStringLiteral("--text"), path}, &out), out.constData());
        QStringList read;
        bool inRows = false;
        // In the checker's --text output, rows follow a "fields" line until the next "table" line,
        // and their second space-separated field is the location it read.
        for (const QString &line : QString::fromUtf8(out).split('\n', Qt::SkipEmptyParts)) {
            if (line.startsWith(QLatin1String("fields")))
                inRows = true;
            else if (line.startsWith(QLatin1String("table")))
                inRows = false;
            else if (inRows)
                read << line.section(QLatin1Char(' '), 1, 1);
        }
        QCOMPARE(read, written);
    }

    // A user illuminant without a stored spectrum cannot carry what the format requires of it: it is left out,
    // with a comment that says why.
    void cxfIlluminantWithoutSpectrum()
    {
        class NoSpectrumHost : public MeasureHost
        {
        public:
            // Every user illuminant lookup fails.
            int GetUserIlluminantForCondition(int, int, EnvironLightData *) override { return -1; }
        } host;
        CIODataFile io(&host);
        QTemporaryDir dir;
        Fixture fixture(4);
        Setting::MeasureConditionSetting setting = AllSwitchesOn();
        // The illuminant is set to the first user illuminant.
        setting.Illuminant = kFirstUserIlluminantId;
        const QString path = dir.filePath("nospectrum.xml");
        QCOMPARE(io.SaveMeasurementData(path, 4, kCreated, setting, {1, 15}, fixture.measurement.measurement,
                                        fixture.chart.chart),
                 0);
        QCOMPARE(XPath(path, QStringLiteral("count(//%1)").arg(LocalName("cc:CustomIlluminant"))), "0");
        QCOMPARE(XPath(path, QStringLiteral("count(//%1)").arg(LocalName("cc:CustomDeviceIlluminant"))), "0");
        const QString text = QString::fromUtf8(ReadBytes(path));
        QVERIFY2(text.contains(QStringLiteral("<!-- cc:CustomIlluminant \"MyLight\" left out: no spectrum of it is "
                                              "stored -->")),
                 qPrintable(text.left(3000)));
    }

    void argyllReadsSingleConditionExports()
    {
        Fixture fixture;
        MeasureHost host;
        CIODataFile io(&host);
        QTemporaryDir dir;
        Setting::MeasureConditionSetting setting = AllSwitchesOn();
        // With LCh on, the field list names LAB_L twice, as fieldList shows.
        setting.LchShown = 0;
        const MeasurementDataSheets &m = fixture.measurement.measurement;
        QCOMPARE(io.SaveMeasurementData(dir.filePath("export.txt"), 3, kCreated, setting, {1}, m, fixture.chart.chart), 0);
        QCOMPARE(io.SaveMeasurementData(dir.filePath("export.xml"), 4, kCreated, setting, {1}, m, fixture.chart.chart), 0);
        QByteArray out;
        int code = -1;
        // Run with an exit code returns true for any normal exit, so the code check that follows
        // can show the converter's output.
        QVERIFY2(Run(QStringLiteral("txt2ti3"), {dir.filePath("export.txt"), dir.filePath("fromtext")}, &out, &code),
                 "install argyll");
        QVERIFY2(code == 0, out.constData());
        QVERIFY2(Run(QStringLiteral("cxf2ti3"), {dir.filePath("export.xml"), dir.filePath("fromcxf")}, &out, &code),
                 "install argyll");
        QVERIFY2(code == 0, out.constData());
        for (const QString &name : {QStringLiteral("fromtext.ti3"), QStringLiteral("fromcxf.ti3")}) {
            const QString ti3 = QString::fromUtf8(ReadBytes(dir.filePath(name)));
            // The converted files keep six sets and the Lab and CMYK fields.
            QVERIFY2(ti3.contains(QRegularExpression("NUMBER_OF_SETS\\s+\"?6\"?")), qPrintable(ti3.left(2000)));
            QVERIFY2(ti3.contains(QStringLiteral("LAB_L")), qPrintable(name));
            QVERIFY2(ti3.contains(QStringLiteral("CMYK_C")), qPrintable(name));
        }
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Varemo"));
    // Checked before QTest runs: in child mode the program writes the XML goldens' exports into
    // argv[2] and ends.
    if (argc == 3 && std::strcmp(argv[1], kWriteXmlExportsChild) == 0)
        return RunWriteXmlExportsChild(QString::fromLocal8Bit(argv[2]));
    MeasExportTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_measexport.moc"
