// The program's own chart XML: vocabularies, writing and reading back, every reader code, hostile files and
// the writer's refusals.

#include "testhost.h"
#include "tests/app/allocationprobe.h"
#include "tests/app/chartcompare.h"
#include "tests/app/docfixtures.h"

#include <QLocale>
#include <QProcess>
#include <QTextCodec>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <clocale>
#include <tuple>

namespace {

using ChartDefinitionData::PatchColor;
using ChartDefinitionData::Sheet;

// A chart whose patches are stored area by area, row by row, column by column, values with two decimals.
void BuildChart(ChartDefinitionDataSheets *chart, int format, int pages, bool image, int clipAreas)
{
    // Every value is bounded by its format's maximum: 255 for RGB and 100 for every other format.
    // These are the ranges the reader enforces, since the "RGB 25501" row and the writer's "CMYK
    // 101" row are both refused.
    const float maximum = format == ChartDefinitionData::FormatRGB ? 255.0f : 100.0f;
    chart->Kind = ChartDefinitionData::KindUneven;
    chart->Diameter = 1;
    chart->UUID = QStringLiteral("{6b1c9a52-0d3e-4c1a-9f35-2b7d1f0e8a11}");
    chart->ChartName = QStringLiteral("Chart \"A\" <1> & ü");
    chart->CreateTime = QStringLiteral("2024/03/05 06:07:08");
    chart->Barcode = 1;
    chart->Recog = ChartDefinitionData::RecogMatrix;
    chart->SheetCount = pages;
    chart->Sheets = NewChartSheets(size_t(pages));
    // IDs keep counting across pages, so no ID repeats. With three pages the patches carry IDs 1
    // to 24.
    int id = 1;
    for (int s = 0; s < pages; ++s) {
        Sheet &sheet = chart->Sheets[s];
        sheet.Width = 21000;
        sheet.Height = 29700;
        // The barcode's X position differs per page, so pages that are read back in the wrong
        // order fail the comparison.
        sheet.BarcodeLeftTopX = 1200 + s;
        sheet.BarcodeLeftTopY = 800;
        sheet.BarcodeWidth = 2500;
        sheet.BarcodeHeight = 2500;
        // The two areas' row-by-column places must add up to the 8 patches allocated below: six in
        // the first area and two in the second. Otherwise the nested loops would step past the
        // array.
        sheet.AreaCount = 2;
        sheet.Areas[0] = {2, 3, 6};
        sheet.Areas[1] = {1, 2, 2};
        sheet.Placements[0] = {500, 4000, 600, 600, 650, 700};
        sheet.Placements[1] = {2600, 4000, 800, 800, 800, 800};
        sheet.PatchCount = 8;
        sheet.Patches = NewChartPatches(8);
        int p = 0;
        for (int a = 0; a < 2; ++a) {
            for (int r = 0; r < sheet.Areas[a].RowCount; ++r) {
                for (int c = 0; c < sheet.Areas[a].ColumnCount; ++c) {
                    PatchColor &patch = sheet.Patches[p++];
                    patch.ID = id;
                    patch.Area = a;
                    patch.Row = r;
                    patch.Column = c;
                    patch.ColorFormat = format;
                    // A patch holds the format code plus two values: RGB (1) gets 3, CMYK (2) gets
                    // 4 and 8COLOR (6) gets 8. For example, RGB with ID 1 gives channel 0 = 3737 %
                    // 25501 = 3737, so 37.37, and channel 1 = 5038 % 25501, so 50.38. That is two
                    // decimals, like the file's integer hundredths.
                    for (int k = 0; k < format + 2; ++k)
                        patch.ColorValue[k] = float((id * 3737 + k * 1301) % int(maximum * 100 + 1) / 100.0);
                    ++id;
                }
            }
        }
        // Patch 0 is pinned to the top of the range and patch 1 to a value with one decimal. These
        // are edge cases that the modulus formula may never produce.
        sheet.Patches[0].ColorValue[0] = maximum;
        sheet.Patches[1].ColorValue[0] = 37.5f;
        if (image) {
            sheet.HasImage = 1;
            sheet.ImageWidth = 10;
            sheet.ImageHeight = 10;
            sheet.BitPerPixel = 8;
            sheet.ImageDPI = 150;
            // A 10 × 10 image at 8 bits per pixel needs exactly 100 bytes. For the same size,
            // readerDocuments refuses 99. The bytes vary with the page index, so each page's image
            // differs.
            sheet.ImageBytes = NewImageBytes(100);
            for (int b = 0; b < 100; ++b)
                sheet.ImageBytes[b] = static_cast<unsigned char>(b * 7 + s);
            sheet.ClipAreaCount = clipAreas;
            for (int k = 0; k < clipAreas; ++k)
                sheet.ClipAreas[k] = {k, k + 1, k + 2, k + 3, k + 4, k + 5, k + 6, -k - 7};
        }
    }
    // The chart total is eight per page. The reader refuses a total that differs from the pages'
    // sum (the "ChartPatchCount off" row).
    chart->ChartPatchCount = 8 * pages;
}

QByteArray ReadAll(const QString &path)
{
    // A file that cannot be opened yields an empty array, so a missing golden file shows up as the
    // emptiness check in goldenFile.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first line in which two files differ, for a readable failure.
QString FirstDifference(const QByteArray &ours, const QByteArray &expected)
{
    // Both files are split on LF only, so a CR stays at each line's end and trimmed() drops it
    // from the message. QList::value gives an empty line past the shorter file's end, so a file
    // that is merely longer still reports its first extra line. Identical files give an empty
    // string.
    const QList<QByteArray> a = ours.split('\n');
    const QList<QByteArray> b = expected.split('\n');
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        const QByteArray x = a.value(i);
        const QByteArray y = b.value(i);
        if (x != y)
            return QStringLiteral("line %1\n  written:  %2\n  expected: %3")
                .arg(i + 1)
                .arg(QString::fromUtf8(x.trimmed()), QString::fromUtf8(y.trimmed()));
    }
    return QString();
}

// xmllint output, or a failure naming the package.
bool RunXmllint(const QStringList &arguments, QByteArray *output)
{
    // If xmllint cannot start (for example, it is not installed) or runs past 30 seconds, this
    // returns false and leaves output untouched. Otherwise exit code 0 means --noout accepted the
    // file or --c14n printed its canonical form.
    QProcess process;
    process.start(QStringLiteral("xmllint"), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return false;
    *output = process.readAllStandardOutput();
    return process.exitCode() == 0;
}

// A valid one-page RGB chart; the reader rows replace one piece of it.
const char *const kBaseChart = R"(<?xml version="1.0" encoding="UTF-8"?>
<Data Application="Varemo" Identifier="ChartDefinition" Version="05.00">
  <Chart Kind="Normal" SheetCount="1" ChartPatchCount="2" ChartName="n" CreateTime="t" UUID="u" UNIT="0" Barcode="1" Recog="Auto">
    <Sheet Page="1" AreaCount="1" PatchCount="2" Width="21000" Height="29700" BarcodeLeftTopX="400" BarcodeLeftTopY="0" BarcodeWidth="2000" BarcodeHeight="2000">
      <Area Number="1" PatchCount="2" RowCount="1" ColumnCount="2" LeftTopX="500" LeftTopY="600" PatchWidth="600" PatchHeight="600" PatchWidthGap="600" PatchHeightGap="600">
        <Patch ID="1" Column="1" Row="1" ColorFormat="RGB" ColorValue1="25500" ColorValue2="0" ColorValue3="1250"/>
        <Patch ID="2" Column="2" Row="1" ColorFormat="RGB" ColorValue1="0" ColorValue2="12800" ColorValue3="0"/>
      </Area>
    </Sheet>
  </Chart>
</Data>
)";

QByteArray ImageElement(int width, int height, int bits, int bytes, const char *clips = "")
{
    // The payload is `bytes` copies of one byte, base64-encoded, so width, height and bits can
    // disagree with the data length on purpose. For 10 × 10 × 8 the matching count is 100.
    const QByteArray data(bytes, '\x5a');
    // clips is pasted raw into the attribute list, so callers pass whole attribute text such as
    // ClipAreaCount="0", or nothing.
    return QByteArray("<Image Width=\"") + QByteArray::number(width) + "\" Height=\"" + QByteArray::number(height) +
           "\" BitPerPixel=\"" + QByteArray::number(bits) + "\" ImageDPI=\"300\" " + clips + ">" + data.toBase64() +
           "</Image>";
}

} // namespace

// All rows share one temporary directory, one host and one reader/writer. Fixture files reuse
// fixed names, so each row writes over the previous row's file. LastFailureDetail is read right
// after the call it belongs to.
class TestChartXml : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The base chart carries this same name in its Application attribute. The "other
        // application" row shows that a different name is refused.
        QCoreApplication::setApplicationName(QStringLiteral("Varemo"));
        // A directory that could not be created stops the run here, before any row uses it.
        QVERIFY(m_dir.isValid());
    }

    void textToValue_data()
    {
        QTest::addColumn<int>("vocabulary"); // 0 kind, 1 recognition, 2 colour, 3 colour with the extra-ink form
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("Normal") << 0 << "Normal" << 0;
        QTest::newRow("Density") << 0 << "Density" << 1;
        QTest::newRow("Uneven") << 0 << "Uneven" << 2;
        // Chart kinds match only in their exact spelling: lower case or empty text gives -1.
        QTest::newRow("normal") << 0 << "normal" << -1;
        QTest::newRow("kind empty") << 0 << "" << -1;
        QTest::newRow("Auto") << 1 << "Auto" << 0;
        QTest::newRow("Definition") << 1 << "Definition" << 1;
        QTest::newRow("Coordinate") << 1 << "Coordinate" << 2;
        QTest::newRow("Matrix") << 1 << "Matrix" << 3;
        QTest::newRow("Combine") << 1 << "Combine" << 4;
        // Recognition text outside the five keywords, even a case variant of one, gives 4, the
        // value Combine has, rather than an error value.
        QTest::newRow("auto") << 1 << "auto" << 4;
        QTest::newRow("RGB") << 2 << "RGB" << 1;
        // Colour keywords match when wholly upper or wholly lower case. CMY reads as 1, the same
        // value as RGB.
        QTest::newRow("rgb") << 2 << "rgb" << 1;
        QTest::newRow("CMY") << 2 << "CMY" << 1;
        QTest::newRow("CMYK") << 2 << "CMYK" << 2;
        QTest::newRow("cmyk") << 2 << "cmyk" << 2;
        QTest::newRow("5COLOR") << 2 << "5COLOR" << 3;
        QTest::newRow("6color") << 2 << "6color" << 4;
        QTest::newRow("7COLOR") << 2 << "7COLOR" << 5;
        QTest::newRow("8color") << 2 << "8color" << 6;
        // 4COLOR, mixed case, and the extra-ink spelling without the flag all give 0.
        QTest::newRow("4COLOR") << 2 << "4COLOR" << 0;
        QTest::newRow("8Color") << 2 << "8Color" << 0;
        QTest::newRow("Rgb") << 2 << "Rgb" << 0;
        QTest::newRow("CMYK+3 plain") << 2 << "CMYK+3" << 0;
        // With the flag, CMYK+n gives n + 2: CMYK+3 gives 5, the value 7COLOR has, and CMYK+4
        // gives 6.
        QTest::newRow("CMYK+3") << 3 << "CMYK+3" << 5;
        QTest::newRow("CMYK+4") << 3 << "CMYK+4" << 6;
        QTest::newRow("plus RGB") << 3 << "RGB" << 1;
        QTest::newRow("plus cmyk") << 3 << "cmyk" << 2;
        // In the flagged form, CMYK followed by non-digits and even 8COLOR read as 2, while empty
        // text reads as 0, as these rows pin.
        QTest::newRow("plus non-digit") << 3 << "CMYKOG" << 2;
        QTest::newRow("plus 8COLOR") << 3 << "8COLOR" << 2;
        QTest::newRow("plus empty") << 3 << "" << 0;
    }
    void textToValue()
    {
        QFETCH(int, vocabulary);
        QFETCH(QString, text);
        QFETCH(int, expected);
        int value = 0;
        switch (vocabulary) {
        case 0:
            value = CIODataFile::ChartKindFromText(text);
            break;
        case 1:
            value = CIODataFile::RecogModeFromText(text);
            break;
        default:
            value = CIODataFile::ColorFormatFromText(text, vocabulary == 3);
            break;
        }
        QCOMPARE(value, expected);
    }

    void valueToText_data()
    {
        QTest::addColumn<int>("vocabulary");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        const char *kinds[] = {"Normal", "Density", "Uneven"};
        for (int v = 0; v < 3; ++v)
            QTest::addRow("kind %d", v) << 0 << v << kinds[v];
        // Kinds outside 0 to 2 give empty text, negative ones included.
        QTest::newRow("kind 3") << 0 << 3 << "";
        QTest::newRow("kind -1") << 0 << -1 << "";
        // Recognition values 4 and 5 both write Combine.
        const char *modes[] = {"Auto", "Definition", "Coordinate", "Matrix", "Combine", "Combine"};
        for (int v = 0; v < 6; ++v)
            QTest::addRow("recog %d", v) << 1 << v << modes[v];
        // Formats 0 and 7 have no keyword and give empty text.
        const char *formats[] = {"", "RGB", "CMYK", "5COLOR", "6COLOR", "7COLOR", "8COLOR", ""};
        for (int v = 0; v < 8; ++v)
            QTest::addRow("format %d", v) << 2 << v << formats[v];
    }
    void valueToText()
    {
        QFETCH(int, vocabulary);
        QFETCH(int, value);
        QFETCH(QString, expected);
        const QString text = vocabulary == 0   ? CIODataFile::ChartKindToText(value)
                             : vocabulary == 1 ? CIODataFile::RecogModeToText(value)
                                               : CIODataFile::ColorFormatToText(value);
        QCOMPARE(text, expected);
        // Every keyword written reads back as its value.
        if (!expected.isEmpty() && !(vocabulary == 1 && value > 4)) {
            const int back = vocabulary == 0   ? CIODataFile::ChartKindFromText(text)
                             : vocabulary == 1 ? CIODataFile::RecogModeFromText(text)
                                               : CIODataFile::ColorFormatFromText(text, false);
            QCOMPARE(back, value);
        }
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("image");
        QTest::addColumn<int>("clipAreas");
        // The format column uses the valueToText codes (1 RGB, 2 CMYK, 3 5COLOR, 6 8COLOR). The
        // rows cover three, four, five and eight values per patch, several pages, and images with
        // and without clip areas.
        QTest::newRow("RGB") << 1 << 1 << false << 0;
        QTest::newRow("CMYK, image, clip areas") << 2 << 2 << true << 3;
        QTest::newRow("8COLOR, image without clip areas") << 6 << 1 << true << 0;
        QTest::newRow("5COLOR, three pages") << 3 << 3 << false << 0;
    }
    void roundTrip()
    {
        QFETCH(int, format);
        QFETCH(int, pages);
        QFETCH(bool, image);
        QFETCH(int, clipAreas);
        ChartGuard written;
        BuildChart(&written.chart, format, pages, image, clipAreas);
        // Every row writes the same path, so each row replaces the previous row's file.
        const QString path = m_dir.filePath(QStringLiteral("roundtrip.xml"));
        QCOMPARE(m_file.WriteChartDefinition(path, &written.chart), 0);

        const QByteArray bytes = ReadAll(path);
        // The writer starts with the UTF-8 declaration, then CR LF, then the Data element.
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Data "));
        // There are never more CR LF pairs than LFs. Equal counts therefore mean that no LF stands
        // without a CR before it.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        // Nesting is indented two spaces per level: Chart, Sheet, Area, Patch.
        QVERIFY(bytes.contains("\r\n  <Chart "));
        QVERIFY(bytes.contains("\r\n    <Sheet "));
        QVERIFY(bytes.contains("\r\n      <Area "));
        QVERIFY(bytes.contains("\r\n        <Patch "));
        QByteArray ignored;
        // With --noout, xmllint prints nothing and its exit code alone says whether the file is
        // well-formed.
        QVERIFY2(RunXmllint({QStringLiteral("--noout"), path}, &ignored),
                 "xmllint refused the file (or is missing: install libxml2-utils)");

        ChartGuard read;
        int kind = 0;
        int patchCount = 0;
        QCOMPARE(m_file.ImportXmlChartDefinition(&read.chart, &kind, &patchCount, path), 0);
        // For this chart file the reader reports kind 6 and a patch count of 0, the same kind
        // every accepted row of readerCodes expects.
        QCOMPARE(kind, 6);
        QCOMPARE(patchCount, 0);
        fixture::CompareCharts(read.chart, written.chart);
    }

    // The format itself, byte for byte, pinned by a file checked in with the tests: attributes in the order the
    // format lists them, so one chart gives the same file in every run (whatever QT_HASH_SEED says).
    void goldenFile()
    {
        ChartGuard chart;
        // CMYK on one page with an image and two clip areas, so the golden file pins the image and
        // clip-area attributes too.
        BuildChart(&chart.chart, ChartDefinitionData::FormatCMYK, 1, true, 2);
        const QString path = m_dir.filePath(QStringLiteral("golden.xml"));
        QCOMPARE(m_file.WriteChartDefinition(path, &chart.chart), 0);
        // VAREMO_FILES_TEST_DATA must expand to a string literal, because it is pasted in front of
        // the file name.
        const QByteArray golden = ReadAll(QStringLiteral(VAREMO_FILES_TEST_DATA "/chart_golden.xml"));
        QVERIFY(!golden.isEmpty());
        const QByteArray ours = ReadAll(path);
        // On a mismatch, the message shows the first differing line of each file instead of two
        // whole files.
        QVERIFY2(ours == golden, qPrintable(FirstDifference(ours, golden)));
        QByteArray ignored;
        QVERIFY2(RunXmllint({QStringLiteral("--noout"), path}, &ignored), "install libxml2-utils");
    }

    // The same record written under a German locale gives the same file.
    void germanLocale()
    {
        ChartGuard chart;
        // The plain file is written first, under the locale the run starts with.
        BuildChart(&chart.chart, ChartDefinitionData::FormatCMYK, 1, true, 1);
        const QString plainPath = m_dir.filePath(QStringLiteral("plain.xml"));
        QCOMPARE(m_file.WriteChartDefinition(plainPath, &chart.chart), 0);

        // The default QLocale is kept so it can be restored below.
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German));
        // This records whether the C library accepted the German numeric locale, under which C
        // number formatting uses a decimal comma.
        const bool numeric = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        const QString germanPath = m_dir.filePath(QStringLiteral("german.xml"));
        // Both the write and the read run under German settings, so the reader must ignore the
        // locale as well as the writer.
        const int written = m_file.WriteChartDefinition(germanPath, &chart.chart);
        ChartGuard read;
        int kind = 0;
        int count = 0;
        const int readBack = m_file.ImportXmlChartDefinition(&read.chart, &kind, &count, germanPath);
        // Both locales are restored before any check. A failing QVERIFY or QCOMPARE returns from
        // the test, and a check placed above this would leave German settings in force for every
        // later test.
        std::setlocale(LC_NUMERIC, "C");
        QLocale::setDefault(before);
        QVERIFY2(numeric, "locale de_DE.UTF-8 missing: install locales and run locale-gen");
        QCOMPARE(written, 0);
        QCOMPARE(readBack, 0);
        QByteArray a;
        QByteArray b;
        // --c14n prints each file in canonical form, so the two files are compared on content
        // after canonicalisation. goldenFile pins the raw bytes.
        QVERIFY(RunXmllint({QStringLiteral("--c14n"), plainPath}, &a));
        QVERIFY(RunXmllint({QStringLiteral("--c14n"), germanPath}, &b));
        QCOMPARE(a, b);
        fixture::CompareCharts(read.chart, chart.chart);
    }

    void readerCodes_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("expectedKind");
        // An empty `from` leaves the base chart unchanged. An accepted chart of this format always
        // reports kind 6.
        QTest::newRow("valid") << QByteArray() << QByteArray() << 0 << 6;
        // The version must be major.minor. "5.0" is accepted as well as "05.00", "5" and "5.0.1"
        // are refused with one code, and "5.x" with the code that recurs for text that is not an
        // integer.
        QTest::newRow("version 5.0") << QByteArray("\"05.00\"") << QByteArray("\"5.0\"") << 0 << 6;
        QTest::newRow("version 5") << QByteArray("\"05.00\"") << QByteArray("\"5\"") << 70005 << 6;
        QTest::newRow("version 5.0.1") << QByteArray("\"05.00\"") << QByteArray("\"5.0.1\"") << 70005 << 6;
        QTest::newRow("version 5.x") << QByteArray("\"05.00\"") << QByteArray("\"5.x\"") << 70011 << 6;
        // Under version 1.0 the barcode attributes are not read, so even Barcode="x" passes.
        // readerCodes then expects Barcode and BarcodeWidth to be 0.
        QTest::newRow("version 1.0 ignores barcode attributes")
            << QByteArray("Version=\"05.00\">\n  <Chart Kind=\"Normal\" SheetCount=\"1\" ChartPatchCount=\"2\" ChartName=\"n\" "
                          "CreateTime=\"t\" UUID=\"u\" UNIT=\"0\" Barcode=\"1\"")
            << QByteArray("Version=\"1.0\">\n  <Chart Kind=\"Normal\" SheetCount=\"1\" ChartPatchCount=\"2\" ChartName=\"n\" "
                          "CreateTime=\"t\" UUID=\"u\" UNIT=\"0\" Barcode=\"x\"")
            << 0 << 6;
        QTest::newRow("version 1.0 barcode rectangle")
            << QByteArray("\"05.00\"") << QByteArray("\"1.0\"") << 0 << 6;
        // A different Application or Identifier leaves kind at -1, the value readerCodes stores
        // before the call.
        QTest::newRow("other application") << QByteArray("Application=\"Varemo\"")
                                           << QByteArray("Application=\"Other\"") << 70004 << -1;
        QTest::newRow("other identifier") << QByteArray("Identifier=\"ChartDefinition\"")
                                          << QByteArray("Identifier=\"Measurement\"") << 70004 << -1;
        QTest::newRow("unknown kind") << QByteArray("Kind=\"Normal\"") << QByteArray("Kind=\"normal\"") << 70005 << 6;
        QTest::newRow("SheetCount 0") << QByteArray("SheetCount=\"1\"") << QByteArray("SheetCount=\"0\"") << 70005 << 6;
        QTest::newRow("SheetCount text") << QByteArray("SheetCount=\"1\"") << QByteArray("SheetCount=\"one\"") << 70011
                                         << 6;
        QTest::newRow("ChartPatchCount off") << QByteArray("ChartPatchCount=\"2\"") << QByteArray("ChartPatchCount=\"3\"")
                                             << 70005 << 6;
        // Renaming UNIT to UNITS makes the attribute missing, which gives the same code as text
        // that is not an integer.
        QTest::newRow("UNIT missing") << QByteArray("UNIT=\"0\"") << QByteArray("UNITS=\"0\"") << 70011 << 6;
        QTest::newRow("Barcode text") << QByteArray("Barcode=\"1\"") << QByteArray("Barcode=\"yes\"") << 70011 << 6;
        // The document store reads 0 or 1 only; a chart it could not read back is no chart to import.
        QTest::newRow("Barcode 2") << QByteArray("Barcode=\"1\"") << QByteArray("Barcode=\"2\"") << 70005 << 6;
        QTest::newRow("Barcode -1") << QByteArray("Barcode=\"1\"") << QByteArray("Barcode=\"-1\"") << 70005 << 6;
        QTest::newRow("Page text") << QByteArray("Page=\"1\"") << QByteArray("Page=\"first\"") << 70011 << 6;
        QTest::newRow("Page 0") << QByteArray("Page=\"1\"") << QByteArray("Page=\"0\"") << 70005 << 6;
        QTest::newRow("Width not an integer") << QByteArray("Width=\"21000\"") << QByteArray("Width=\"210.5\"") << 70005
                                              << 6;
        QTest::newRow("Height not an integer") << QByteArray("Height=\"29700\"") << QByteArray("Height=\"297.5\"")
                                               << 70011 << 6;
        QTest::newRow("barcode attribute text") << QByteArray("BarcodeWidth=\"2000\"") << QByteArray("BarcodeWidth=\"\"")
                                                << 70011 << 6;
        // File columns start at 1, so Column="3" in a two-column area is the first place past the
        // end.
        QTest::newRow("Column = ColumnCount + 1") << QByteArray("Column=\"2\"") << QByteArray("Column=\"3\"") << 70005
                                                  << 6;
        QTest::newRow("Row beyond") << QByteArray("Row=\"1\" ColorFormat=\"RGB\" ColorValue1=\"0\"")
                                    << QByteArray("Row=\"2\" ColorFormat=\"RGB\" ColorValue1=\"0\"") << 70005 << 6;
        // 25501 hundredths is 255.01, one step above RGB's 255.
        QTest::newRow("RGB 25501") << QByteArray("25500") << QByteArray("25501") << 70005 << 6;
        QTest::newRow("negative value") << QByteArray("ColorValue3=\"1250\"") << QByteArray("ColorValue3=\"-1\"")
                                        << 70005 << 6;
        // Colour values are integer hundredths, so "12.5" is text that is not an integer, not a
        // value out of range.
        QTest::newRow("value text") << QByteArray("ColorValue3=\"1250\"") << QByteArray("ColorValue3=\"12.5\"") << 70011
                                    << 6;
        // The leading space in `from` is removed too, so no doubled space is left behind.
        QTest::newRow("value missing") << QByteArray(" ColorValue3=\"1250\"") << QByteArray() << 70011 << 6;
        QTest::newRow("RGB then CMYK")
            << QByteArray("ColorFormat=\"RGB\" ColorValue1=\"0\" ColorValue2=\"12800\" ColorValue3=\"0\"")
            << QByteArray("ColorFormat=\"CMYK\" ColorValue1=\"0\" ColorValue2=\"100\" ColorValue3=\"0\" ColorValue4=\"0\"")
            << 70005 << 6;
        QTest::newRow("format 4COLOR") << QByteArray("ColorFormat=\"RGB\" ColorValue1=\"0\"")
                                       << QByteArray("ColorFormat=\"4COLOR\" ColorValue1=\"0\"") << 70005 << 6;
        // The area's PatchCount of 1 disagrees with the two Patch elements it holds.
        QTest::newRow("area tally off") << QByteArray("<Area Number=\"1\" PatchCount=\"2\"")
                                        << QByteArray("<Area Number=\"1\" PatchCount=\"1\"") << 70005 << 6;
        QTest::newRow("AreaCount off") << QByteArray("AreaCount=\"1\"") << QByteArray("AreaCount=\"2\"") << 70005 << 6;
        QTest::newRow("ID text") << QByteArray("ID=\"2\"") << QByteArray("ID=\"B\"") << 70011 << 6;
        // Hostile values: refused before anything is sized from them.
        QTest::newRow("AreaCount 51") << QByteArray("AreaCount=\"1\"") << QByteArray("AreaCount=\"51\"") << 70005 << 6;
        QTest::newRow("Column 0") << QByteArray("Column=\"1\"") << QByteArray("Column=\"0\"") << 70005 << 6;
        QTest::newRow("Row 0") << QByteArray("Row=\"1\" ColorFormat=\"RGB\" ColorValue1=\"25500\"")
                               << QByteArray("Row=\"0\" ColorFormat=\"RGB\" ColorValue1=\"25500\"") << 70005 << 6;
        // The lowest int value is refused like any column below 1.
        QTest::newRow("Column -2147483648") << QByteArray("Column=\"1\"") << QByteArray("Column=\"-2147483648\"")
                                            << 70005 << 6;
        QTest::newRow("UNIT 2") << QByteArray("UNIT=\"0\"") << QByteArray("UNIT=\"2\"") << 70005 << 6;
        // INT_MAX sheets is refused with the range code, and by the comment above, before any
        // sheet array is sized from it.
        QTest::newRow("SheetCount INT_MAX") << QByteArray("SheetCount=\"1\"") << QByteArray("SheetCount=\"2147483647\"")
                                            << 70005 << 6;
        QTest::newRow("page PatchCount INT_MAX")
            << QByteArray("AreaCount=\"1\" PatchCount=\"2\"") << QByteArray("AreaCount=\"1\" PatchCount=\"2147483647\"")
            << 70005 << 6;
        // 4000000000 does not fit a 32-bit int and gets the range code, while -2 gets the code for
        // text that is not an integer.
        QTest::newRow("page PatchCount beyond int32")
            << QByteArray("AreaCount=\"1\" PatchCount=\"2\"") << QByteArray("AreaCount=\"1\" PatchCount=\"4000000000\"")
            << 70005 << 6;
        QTest::newRow("page PatchCount negative")
            << QByteArray("AreaCount=\"1\" PatchCount=\"2\"") << QByteArray("AreaCount=\"1\" PatchCount=\"-2\"") << 70011
            << 6;
        // 1001 × 1000 = 1,001,000 cells is refused. 2147483647 × 2147483647 does not fit 32 bits,
        // so the product must not wrap into an accepted size. A negative row count is refused as
        // well.
        QTest::newRow("cells above bound") << QByteArray("RowCount=\"1\" ColumnCount=\"2\"")
                                           << QByteArray("RowCount=\"1001\" ColumnCount=\"1000\"") << 70005 << 6;
        QTest::newRow("cells overflow") << QByteArray("RowCount=\"1\" ColumnCount=\"2\"")
                                        << QByteArray("RowCount=\"2147483647\" ColumnCount=\"2147483647\"") << 70005 << 6;
        QTest::newRow("RowCount negative") << QByteArray("RowCount=\"1\" ColumnCount=\"2\"")
                                           << QByteArray("RowCount=\"-1\" ColumnCount=\"2\"") << 70005 << 6;
    }
    void readerCodes()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(int, expected);
        QFETCH(int, expectedKind);
        // QByteArray::replace changes every occurrence, so each `from` is chosen to occur once in
        // the base chart. QVERIFY2 names the text when the base chart no longer contains it.
        QByteArray xml(kBaseChart);
        if (!from.isEmpty()) {
            QVERIFY2(xml.contains(from), from.constData());
            xml.replace(from, to);
        }
        const QString path = WriteFixture(m_dir, QStringLiteral("codes.xml"), xml);
        ChartGuard chart;
        // kind starts at -1, so a reader that never sets it fails the comparison unless the row
        // expects -1.
        int kind = -1;
        int patchCount = 0;
        QCOMPARE(m_file.ImportXmlChartDefinition(&chart.chart, &kind, &patchCount, path), expected);
        QCOMPARE(kind, expectedKind);
        // The file holds hundredths (25500 reads as 255.0, 1250 as 12.5) and 1-based columns
        // (patch 2's Column="2" reads as 1). Diameter is absent from the file yet reads as 1.
        if (expected == 0) {
            QCOMPARE(chart.chart.Diameter, 1);
            QCOMPARE(chart.chart.Sheets[0].Patches[0].ColorValue[0], 255.0f);
            QCOMPARE(chart.chart.Sheets[0].Patches[0].ColorValue[2], 12.5f);
            QCOMPARE(chart.chart.Sheets[0].Patches[1].Column, 1);
            // Rows that switch to version 1.0 expect the barcode flag and rectangle to read as
            // zero.
            const bool withBarcode = !xml.contains("Version=\"1.0\"");
            QCOMPARE(chart.chart.Barcode, withBarcode ? 1 : 0);
            QCOMPARE(chart.chart.Sheets[0].BarcodeWidth, withBarcode ? 2000 : 0);
        }
    }

    // A refusal names the element by its line, and the attribute or value that stopped the reader.
    void readerDetails_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("detail");
        QTest::newRow("version") << QByteArray("\"05.00\"") << QByteArray("\"5\"")
                                 << "line 2: Data: version \"5\" is not of the form major.minor";
        QTest::newRow("attribute not an integer")
            << QByteArray("Height=\"29700\"") << QByteArray("Height=\"tall\"")
            << "line 4: Sheet: attribute Height is missing or not an integer";
        // The range in the detail is 1-based like the file, with an en dash between its ends.
        QTest::newRow("column outside the area") << QByteArray("Column=\"2\"") << QByteArray("Column=\"3\"")
                                                 << "line 7: Patch: column 3 is outside 1\u20132";
        QTest::newRow("colour value missing") << QByteArray(" ColorValue3=\"1250\"") << QByteArray()
                                              << "line 6: Patch: attribute ColorValue3 is missing or not an integer";
        // The value is quoted in units, 25501 hundredths as 255.01, against RGB's range.
        QTest::newRow("colour value out of range") << QByteArray("25500") << QByteArray("25501")
                                                   << "line 6: Patch: colour value 255.01 is outside 0\u2013255";
        // Patch 2 becomes CMYK with four values, ColorValue4 written first, while patch 1 stays
        // RGB. Attribute order does not matter, and the refusal names both formats.
        QTest::newRow("mixed colour formats")
            << QByteArray("Row=\"1\" ColorFormat=\"RGB\" ColorValue1=\"0\"")
            << QByteArray("Row=\"1\" ColorFormat=\"CMYK\" ColorValue4=\"0\" ColorValue1=\"0\"")
            << "line 7: Patch: colour format CMYK differs from the chart's RGB";
        QTest::newRow("patch count") << QByteArray("ChartPatchCount=\"2\"") << QByteArray("ChartPatchCount=\"3\"")
                                     << "line 3: Chart: ChartPatchCount 3 does not match the 2 patches of its pages";
    }
    void readerDetails()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, detail);
        QByteArray xml(kBaseChart);
        QVERIFY2(xml.contains(from), from.constData());
        xml.replace(from, to);
        const QString path = WriteFixture(m_dir, QStringLiteral("details.xml"), xml);
        ChartGuard chart;
        int kind = -1;
        int patchCount = 0;
        // Any nonzero code is enough here. The detail text is what this test pins.
        QVERIFY(m_file.ImportXmlChartDefinition(&chart.chart, &kind, &patchCount, path) != 0);
        QCOMPARE(m_file.LastFailureDetail(), detail);
    }

    // The texts a chart keeps are held to a name's length (what a rename allows): one character more is refused
    // naming the field, its line and the limit, without quoting the text; exactly the limit is taken whole.
    void textFieldLengths_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("detail");
        // Exactly 100 characters is the limit, and `over` is one character more.
        const QString atLimit(100, QLatin1Char('N'));
        const QString over = atLimit + QLatin1Char('N');
        const QByteArray name("ChartName=\"n\"");
        // An empty detail marks a row that must be accepted whole.
        QTest::newRow("ChartName of 100") << name << atLimit << QString();
        QTest::newRow("ChartName of 101")
            << name << over << "line 3: Chart: ChartName is 101 characters long, more than the 100 allowed";
        // 60000 characters checks that the detail gives the length and does not quote the text.
        QTest::newRow("ChartName of 60000")
            << name << QString(60000, QLatin1Char('x'))
            << "line 3: Chart: ChartName is 60000 characters long, more than the 100 allowed";
        QTest::newRow("CreateTime of 101")
            << QByteArray("CreateTime=\"t\"") << over
            << "line 3: Chart: CreateTime is 101 characters long, more than the 100 allowed";
        QTest::newRow("UUID of 101") << QByteArray("UUID=\"u\"") << over
                                     << "line 3: Chart: UUID is 101 characters long, more than the 100 allowed";
        // An emoji is one character, though two UTF-16 units.
        QString emoji101;
        for (int i = 0; i < 101; ++i)
            emoji101 += QStringLiteral("\U0001F600");
        QTest::newRow("CreateTime of 101 emoji")
            << QByteArray("CreateTime=\"t\"") << emoji101
            << "line 3: Chart: CreateTime is 101 characters long, more than the 100 allowed";
    }
    void textFieldLengths()
    {
        QFETCH(QByteArray, from);
        QFETCH(QString, text);
        QFETCH(QString, detail);
        QByteArray xml(kBaseChart);
        QVERIFY2(xml.contains(from), from.constData());
        // from.left(indexOf('"') + 1) keeps the attribute name and opening quote, for example
        // `ChartName="`, and then the text and a closing quote follow. The texts hold no character
        // that would need escaping.
        xml.replace(from, from.left(from.indexOf('"') + 1) + text.toUtf8() + '"');
        const QString path = WriteFixture(m_dir, QStringLiteral("texts.xml"), xml);
        ChartGuard chart;
        int kind = -1;
        int patchCount = 0;
        const int result = m_file.ImportXmlChartDefinition(&chart.chart, &kind, &patchCount, path);
        // Only the ChartName row is accepted, so the name is what gets compared.
        if (detail.isEmpty()) {
            QCOMPARE(result, 0);
            QCOMPARE(chart.chart.ChartName, text);
        } else {
            QCOMPARE(result, int(CIODataFile::ChartXmlInvalid));
            QCOMPARE(m_file.LastFailureDetail(), detail);
        }
    }

    // A refusal that quotes what the file held keeps a few lines of it for the box, its start and its end.
    void longQuoteInDetail()
    {
        QByteArray xml(kBaseChart);
        // An unknown kind of 50000 characters is quoted in the detail.
        xml.replace("Kind=\"Normal\"", "Kind=\"" + QByteArray(50000, 'k') + "\"");
        const QString path = WriteFixture(m_dir, QStringLiteral("quote.xml"), xml);
        ChartGuard chart;
        int kind = -1;
        int patchCount = 0;
        QCOMPARE(m_file.ImportXmlChartDefinition(&chart.chart, &kind, &patchCount, path),
                 int(CIODataFile::ChartXmlInvalid));
        const QString detail = m_file.LastFailureDetail();
        // The detail is cut to exactly the maximum length: the start and end of the quote are
        // kept, and an ellipsis (U+2026) marks the removed middle.
        QCOMPARE(detail.size(), CIODataFile::kMaxFailureDetailLength);
        QVERIFY2(detail.startsWith(QLatin1String("line 3: Chart: unknown chart kind \"kkk")), qPrintable(detail));
        QVERIFY2(detail.endsWith(QLatin1String("kkk\"")), qPrintable(detail));
        QVERIFY(detail.contains(QChar(0x2026)));
    }

    // Whole documents that a one-piece replacement cannot express.
    void readerDocuments_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("expected");
        QTest::addColumn<int>("expectedKind");
        QByteArray base(kBaseChart);

        QByteArray repeated = base;
        // A second Sheet with a repeated page number, or with page 0, ends the page loop before
        // its AreaCount="x" is read, so the file is accepted. The Page="7" sheet after it is never
        // reached either.
        repeated.replace("  </Chart>", "    <Sheet Page=\"1\" AreaCount=\"x\"/>\n    <Sheet Page=\"7\"/>\n  </Chart>");
        QTest::newRow("repeated page ends the loop") << repeated << 0 << 6;
        QByteArray zero = base;
        zero.replace("  </Chart>", "    <Sheet Page=\"0\" AreaCount=\"x\"/>\n  </Chart>");
        QTest::newRow("page 0 ends the loop") << zero << 0 << 6;

        QByteArray noChart = base;
        // replace returns the array itself, so both tags are renamed in one chain.
        noChart.replace("<Chart ", "<Graph ").replace("</Chart>", "</Graph>");
        QTest::newRow("no Chart") << noChart << 70005 << 6;

        QByteArray image = base;
        // 10 × 10 pixels at 8 bits need 10 × 10 × 8 / 8 = 100 bytes, matching the 100 supplied.
        image.replace("    </Sheet>", "      " + ImageElement(10, 10, 8, 100, "ClipAreaCount=\"0\"") + "\n    </Sheet>");
        QTest::newRow("image 10x10x8 with 100 bytes") << image << 0 << 6;
        QByteArray shortImage = base;
        shortImage.replace("    </Sheet>", ImageElement(10, 10, 8, 99, "ClipAreaCount=\"0\"") + "</Sheet>");
        QTest::newRow("image bytes off by one") << shortImage << 70005 << 6;
        QByteArray hugeImage = base;
        // 65535 × 65535 × 64 bits is 34,358,689,800 bytes, while the text holds 12.
        hugeImage.replace("    </Sheet>", ImageElement(65535, 65535, 64, 12, "ClipAreaCount=\"0\"") + "</Sheet>");
        QTest::newRow("image 65535x65535x64, short text") << hugeImage << 70005 << 6;
        QByteArray overflowImage = base;
        // Each factor is 2^31 − 1, so the bit count is near 2^93 and cannot be computed in 64 bits
        // without wrapping.
        overflowImage.replace("    </Sheet>",
                              ImageElement(2147483647, 2147483647, 2147483647, 12, "ClipAreaCount=\"0\"") + "</Sheet>");
        QTest::newRow("image factors overflow 64 bits") << overflowImage << 70005 << 6;
        QByteArray zeroImage = base;
        // A zero width is refused even though zero bytes would match it.
        zeroImage.replace("    </Sheet>", ImageElement(0, 10, 8, 0, "ClipAreaCount=\"0\"") + "</Sheet>");
        QTest::newRow("image width 0") << zeroImage << 70005 << 6;
        QByteArray clips51 = base;
        clips51.replace("    </Sheet>", ImageElement(10, 10, 8, 100, "ClipAreaCount=\"51\"") + "</Sheet>");
        // 51 clip areas is refused, as 51 areas is in readerCodes.
        QTest::newRow("ClipAreaCount 51") << clips51 << 70005 << 6;
        QByteArray clipText = base;
        clipText.replace("    </Sheet>", ImageElement(10, 10, 8, 100, "ClipAreaCount=\"one\"") + "</Sheet>");
        QTest::newRow("ClipAreaCount text") << clipText << 70005 << 6;
        QByteArray clipMissing = base;
        // The image declares one clip area but holds no clip-area element.
        clipMissing.replace("    </Sheet>", ImageElement(10, 10, 8, 100, "ClipAreaCount=\"1\"") + "</Sheet>");
        QTest::newRow("clip area missing") << clipMissing << 70005 << 6;

        // An empty area after the full one still counts.
        QByteArray emptyArea = base;
        emptyArea.replace("AreaCount=\"1\"", "AreaCount=\"2\"");
        // The second area has zero rows, zero columns and no patches, and is written as a
        // self-closing element.
        emptyArea.replace("    </Sheet>",
                          "      <Area Number=\"2\" PatchCount=\"0\" RowCount=\"0\" ColumnCount=\"0\" LeftTopX=\"0\" "
                          "LeftTopY=\"0\" PatchWidth=\"0\" PatchHeight=\"0\" PatchWidthGap=\"0\" PatchHeightGap=\"0\"/>\n"
                          "    </Sheet>");
        QTest::newRow("trailing empty area") << emptyArea << 0 << 6;

        QByteArray inch = base;
        // The same page in inch units (UNIT 1). readerDocuments checks the converted lengths for
        // this row.
        inch.replace("UNIT=\"0\"", "UNIT=\"1\"");
        inch.replace("Width=\"21000\" Height=\"29700\"", "Width=\"8268\" Height=\"11693\"");
        inch.replace("PatchWidth=\"600\"", "PatchWidth=\"236\"");
        QTest::newRow("inch lengths") << inch << 0 << 6;
        QByteArray inchOverflow = inch;
        // 2000000000 × 2.54 is about 5.08 × 10^9, above the int maximum of 2147483647.
        inchOverflow.replace("PatchWidth=\"236\"", "PatchWidth=\"2000000000\"");
        QTest::newRow("inch length overflows") << inchOverflow << 70005 << 6;

        // Each foreign root gets its own code and kind. cc:CxF is recognised by its tag name, with
        // or without the namespace declaration, and a bare Chart root is refused like another
        // application, with kind -1.
        QTest::newRow("root") << QByteArray("<?xml version=\"1.0\"?><root colorSpace=\"RGB\"/>") << 70006 << 7;
        QTest::newRow("targetdescription") << QByteArray("<targetdescription><rows>1</rows></targetdescription>")
                                           << 70007 << 8;
        QTest::newRow("cc:CxF") << QByteArray("<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\"/>")
                                << 70013 << 9;
        QTest::newRow("cc:CxF without declaration") << QByteArray("<cc:CxF/>") << 70013 << 9;
        QTest::newRow("other root") << QByteArray("<Chart/>") << 70004 << -1;
    }
    void readerDocuments()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, expected);
        QFETCH(int, expectedKind);
        const QString path = WriteFixture(m_dir, QStringLiteral("document.xml"), xml);
        ChartGuard chart;
        int kind = -1;
        int patchCount = 0;
        QCOMPARE(m_file.ImportXmlChartDefinition(&chart.chart, &kind, &patchCount, path), expected);
        QCOMPARE(kind, expectedKind);
        // These extra checks are keyed to the data tag's text, so renaming the row silently skips
        // them.
        if (QByteArray(QTest::currentDataTag()) == "inch lengths") {
            const Sheet &sheet = chart.chart.Sheets[0];
            // Inch lengths are converted and UNIT reads back as 0. 500, 600 and 2000 become 1270,
            // 1524 and 5080, each exactly × 2.54. The products 599.44, 21000.72 and 29700.22 from
            // 236, 8268 and 11693 end as 600, 21000 and 29700.
            QCOMPARE(chart.chart.UNIT, 0);
            QCOMPARE(sheet.Width, 21000);
            QCOMPARE(sheet.Height, 29700);
            QCOMPARE(sheet.Placements[0].PatchWidth, 600);
            QCOMPARE(sheet.Placements[0].PatchHeight, 1524); // 0.6 inch, no candidate
            QCOMPARE(sheet.Placements[0].LeftTopX, 1270);
            QCOMPARE(sheet.BarcodeWidth, 5080);
        }
        if (QByteArray(QTest::currentDataTag()) == "image 10x10x8 with 100 bytes") {
            const Sheet &sheet = chart.chart.Sheets[0];
            QCOMPARE(sheet.HasImage, 1);
            // All 100 decoded bytes are kept, up to the last one, together with the DPI.
            QCOMPARE(sheet.ImageBytes[99], static_cast<unsigned char>(0x5a));
            QCOMPARE(sheet.ImageDPI, 300);
        }
    }

    // Malformed and hostile files: a code, no crash, and no allocation sized by the file.
    void hostileFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("expected");
        // An empty file gets the same code as broken XML.
        QTest::newRow("empty file") << QByteArray() << 70002;
        QByteArray base(kBaseChart);
        // The file is cut 20 bytes into patch 2's start tag.
        QTest::newRow("truncated mid-element") << base.left(base.indexOf("<Patch ID=\"2\"") + 20) << 70002;
        QByteArray deep = "<?xml version=\"1.0\"?>";
        // 300 nested elements is well-formed XML, yet it is refused with the same code as broken
        // XML.
        for (int i = 0; i < 300; ++i)
            deep += "<a>";
        for (int i = 0; i < 300; ++i)
            deep += "</a>";
        QTest::newRow("nesting 300") << deep << 70002;
        // lol1 holds ten references to lol, and each following entity holds ten to the one before.
        // lol9 would therefore expand to 10^9 copies of lol's 30 characters, 3 × 10^10 characters
        // in all.
        QByteArray bomb = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n<!ENTITY lol \"lollollollollollollollollollol\">\n";
        for (int i = 1; i <= 9; ++i) {
            bomb += "<!ENTITY lol" + QByteArray::number(i) + " \"";
            for (int k = 0; k < 10; ++k)
                bomb += "&lol" + (i == 1 ? QByteArray() : QByteArray::number(i - 1)) + ";";
            bomb += "\">\n";
        }
        bomb += "]>\n<Data Application=\"&lol9;\"/>";
        QTest::newRow("entity bomb") << bomb << 70002;
        QByteArray invalid = base;
        // 0xC3 followed by 0x28 is no valid UTF-8 pair, and the byte 0xFF never occurs in UTF-8.
        invalid.replace("ChartName=\"n\"", "ChartName=\"\xc3\x28\xff\"");
        QTest::newRow("invalid UTF-8") << invalid << 70002;
        // Plain text of another format, not XML at all.
        QTest::newRow("not XML") << QByteArray("CGATS.17\nBEGIN_DATA\n") << 70002;
    }
    void hostileFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, expected);
        const QString path = WriteFixture(m_dir, QStringLiteral("hostile.xml"), bytes);
        // The probe exists before the chart and the import, so allocations the reader makes are
        // within its measurement.
        const fixture::AllocationProbe probe;
        ChartGuard chart;
        int kind = -1;
        int patchCount = 0;
        QCOMPARE(m_file.ImportXmlChartDefinition(&chart.chart, &kind, &patchCount, path), expected);
        // No hostile file sets kind: it stays at -1 in every row.
        QCOMPARE(kind, -1);
        // What the reader itself held at most, not the process's lifetime peak.
        if (probe.Available())
            QVERIFY2(probe.PeakGrowth() < size_t(128) << 20, "a hostile file made the reader allocate a lot");
    }

    // A chart file in any encoding the XML readers take, with CR LF line ends, reads as its UTF-8 form does: the
    // name holds characters one of whose UTF-16 bytes is 0x0D (U+010D, U+4E0D, U+0D0C).
    void readAfterDecoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        const QString name = QString::fromUtf8("Tonwert \xC4\x8D \xE4\xB8\x8D \xE0\xB4\x8C");
        // The helper puts the name into ChartName, rewrites the declared encoding, and inserts the
        // optional document type after the declaration line. It then turns every LF into CR LF and
        // encodes with IgnoreHeader, so the encoder adds no byte-order mark. Any mark is prepended
        // by hand, so rows with and without a mark differ only in those bytes.
        const auto encoded = [](const QString &chartName, const char *declared, const char *codec,
                                const QByteArray &mark = {}, const QString &doctype = {}) {
            QString text = QString::fromUtf8(kBaseChart);
            text.replace(QStringLiteral("ChartName=\"n\""), QStringLiteral("ChartName=\"%1\"").arg(chartName));
            text.replace(QStringLiteral("encoding=\"UTF-8\"?>\n"),
                         QStringLiteral("encoding=\"%1\"?>\n%2").arg(QLatin1String(declared), doctype));
            text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
            QTextEncoder encoder(QTextCodec::codecForName(codec), QTextCodec::IgnoreHeader);
            return mark + encoder.fromUnicode(text);
        };
        QTest::newRow("UTF-8") << encoded(name, "UTF-8", "UTF-8") << name;
        QTest::newRow("UTF-8 with a mark") << encoded(name, "UTF-8", "UTF-8", "\xEF\xBB\xBF") << name;
        QTest::newRow("UTF-16 little-endian with a mark")
            << encoded(name, "UTF-16", "UTF-16LE", "\xFF\xFE") << name;
        QTest::newRow("UTF-16 big-endian with a mark") << encoded(name, "UTF-16", "UTF-16BE", "\xFE\xFF") << name;
        QTest::newRow("UTF-16 little-endian without a mark") << encoded(name, "UTF-16", "UTF-16LE") << name;
        // Declared UTF-32, encoded little-endian, with no mark to tell the byte order.
        QTest::newRow("UTF-32 without a mark") << encoded(name, "UTF-32", "UTF-32LE") << name;
        // Latin-1 cannot hold the three test characters, so this row uses é alone.
        QTest::newRow("ISO-8859-1") << encoded(QString::fromUtf8("Tonwert \xC3\xA9"), "ISO-8859-1", "ISO-8859-1")
                                    << QString::fromUtf8("Tonwert \xC3\xA9");
        // The comment inside the internal subset contains text that looks like <!ENTITY and
        // <!ATTLIST declarations. It must not be taken for real ones.
        QTest::newRow("a comment in the document type names <!ENTITY")
            << encoded(name, "UTF-8", "UTF-8", {},
                       QStringLiteral("<!DOCTYPE Data [\n<!-- no <!ENTITY x \"y\"> nor <!ATTLIST here -->\n]>\n"))
            << name;
    }
    void readAfterDecoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        ChartGuard chart;
        int kind = -1;
        int patchCount = 0;
        QCOMPARE(m_file.ImportXmlChartDefinition(&chart.chart, &kind, &patchCount,
                                                 WriteFixture(m_dir, QStringLiteral("encoded.xml"), bytes)),
                 0);
        // The decoded file reads like the UTF-8 base: two patches, and 12800 hundredths as 128.0.
        QCOMPARE(chart.chart.ChartName, name);
        QCOMPARE(chart.chart.ChartPatchCount, 2);
        QCOMPARE(chart.chart.Sheets[0].Patches[1].ColorValue[1], 128.0f);
    }

    // Bytes that are not of the encoding the file is in are refused where they stand.
    void wronglyEncoded_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("detail");
        QByteArray utf8(kBaseChart);
        utf8.replace("ChartName=\"n\"", "ChartName=\"\xc3\x28\xff\"");
        // These are the same bytes as the "invalid UTF-8" hostile row. Here the detail is pinned,
        // with the line and column where the bad bytes stand.
        QTest::newRow("UTF-8") << utf8 << "not well-formed XML: line 3, column 70: bytes that are not valid UTF-8";
    }
    void wronglyEncoded()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, detail);
        ChartGuard chart;
        int kind = -1;
        int patchCount = 0;
        QCOMPARE(m_file.ImportXmlChartDefinition(&chart.chart, &kind, &patchCount,
                                                 WriteFixture(m_dir, QStringLiteral("wrong.xml"), bytes)),
                 70002);
        QCOMPARE(m_file.LastFailureDetail(), detail);
    }

    void missingFile()
    {
        ChartGuard chart;
        int kind = -1;
        int patchCount = 0;
        // Both the importer and the DOM loader answer 70001 for a path that does not exist. The
        // writer gives the same code for an unwritable target and a failing flush.
        QCOMPARE(m_file.ImportXmlChartDefinition(&chart.chart, &kind, &patchCount, m_dir.filePath("none.xml")), 70001);
        QDomDocument document;
        // The DOM loader is called on its own, with the same missing path.
        QCOMPARE(CIODataFile::LoadXmlDocument(m_dir.filePath("none.xml"), document), 70001);
    }

    // The writer refuses what the reader would refuse; an existing file stays as it was.
    void writerRefusal_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("patch outside its grid") << 0;
        QTest::newRow("colour format 0") << 1;
        QTest::newRow("CMYK 101") << 2;
        QTest::newRow("mixed formats") << 3;
        QTest::newRow("kind 3") << 4;
        QTest::newRow("AreaCount 51") << 5;
        QTest::newRow("counts do not add up") << 6;
        QTest::newRow("CMYK 100.006 rounds above range") << 7;
        QTest::newRow("NaN value") << 8;
        QTest::newRow("image without bytes") << 9;
        QTest::newRow("Barcode 2") << 10;
        QTest::newRow("name with a control character") << 11;
        QTest::newRow("creation time of 101 characters") << 12;
    }
    void writerRefusal()
    {
        QFETCH(int, fault);
        ChartGuard chart;
        // The base for every fault is a valid one-page CMYK chart with an image and one clip area.
        // Each case changes one thing.
        BuildChart(&chart.chart, ChartDefinitionData::FormatCMYK, 1, true, 1);
        Sheet &sheet = chart.chart.Sheets[0];
        switch (fault) {
        case 0:
            // Column 3 lies past the first area's grid.
            sheet.Patches[3].Column = 3;
            break;
        case 1:
            sheet.Patches[0].ColorFormat = 0;
            break;
        case 2:
            // 101 is above CMYK's maximum of 100.
            sheet.Patches[5].ColorValue[1] = 101.0f;
            break;
        case 3:
            // One RGB patch is placed among CMYK ones.
            sheet.Patches[7].ColorFormat = ChartDefinitionData::FormatRGB;
            break;
        case 4:
            chart.chart.Kind = 3;
            break;
        case 5:
            // 51 areas is refused, as the reader refuses AreaCount 51.
            sheet.AreaCount = 51;
            break;
        case 6:
            // 9 disagrees with the sheet's 8 patches.
            chart.chart.ChartPatchCount = 9;
            break;
        case 7:
            sheet.Patches[2].ColorValue[3] = 100.006f;
            break;
        case 8:
            // A NaN value is refused as well.
            sheet.Patches[2].ColorValue[0] = std::numeric_limits<float>::quiet_NaN();
            break;
        case 9:
            // HasImage stays 1 while the bytes are gone.
            sheet.ImageBytes.reset();
            break;
        case 10:
            // Barcode 2 is refused, like the reader's "Barcode 2" row.
            chart.chart.Barcode = 2;
            break;
        case 11:
            // \x01 is a control character inside the name.
            chart.chart.ChartName = QStringLiteral("Chart\x01");
            break;
        default:
            // 101 characters is one over the limit the reader enforces in textFieldLengths.
            chart.chart.CreateTime = QString(101, QLatin1Char('t'));
            break;
        }
        // The file already holds known content before the write.
        const QString path = WriteFixture(m_dir, QStringLiteral("existing.xml"), QByteArray("keep me\r\n"));
        QCOMPARE(m_file.WriteChartDefinition(path, &chart.chart), 70005);
        // After the refusal, the old bytes are still there, so the refusal comes before the file
        // is replaced.
        QCOMPARE(ReadAll(path), QByteArray("keep me\r\n"));
    }

    // Charts laid out by the import builders (an empty first area, a short column) are written and read back.
    void builtChartsReadBack_data()
    {
        QTest::addColumn<bool>("pageByPage");
        QTest::addColumn<int>("patches");
        QTest::newRow("page by page, empty first area on the last page") << true << 14;
        QTest::newRow("by columns, short column") << false << 10;
    }
    void builtChartsReadBack()
    {
        QFETCH(bool, pageByPage);
        QFETCH(int, patches);
        PatchList list;
        // Patches get IDs 1 to n, all CMYK, with the fourth value equal to the index, so a
        // misplaced patch shows in the comparison.
        for (int i = 0; i < patches; ++i) {
            PatchColor p;
            p.ID = i + 1;
            p.ColorFormat = ChartDefinitionData::FormatCMYK;
            p.ColorValue[3] = float(i);
            list.append(p);
        }
        Sheet page;
        page.Width = 2800;
        page.Height = 3400;
        const ChartDefinitionData::AreaPlacement geometry{500, 500, 600, 600, 600, 600};
        ChartGuard written;
        written.chart.Diameter = 1;
        written.chart.Recog = ChartDefinitionData::RecogCombine;
        // Both builders answer 0 on success.
        const int built = pageByPage ? m_file.BuildSheetsPageByPage(&written.chart, list, 2, {4, 3}, geometry, page)
                                     : m_file.BuildSheetsByColumns(&written.chart, list, 1, {4, 3}, geometry, page, false);
        QCOMPARE(built, 0);
        const QString path = m_dir.filePath(QStringLiteral("built.xml"));
        QCOMPARE(m_file.WriteChartDefinition(path, &written.chart), 0);
        ChartGuard read;
        int kind = 0;
        int count = 0;
        QCOMPARE(m_file.ImportXmlChartDefinition(&read.chart, &kind, &count, path), 0);
        // The builders store column by column; the file holds each area row by row.
        for (int s = 0; s < written.chart.SheetCount; ++s) {
            Sheet &sheet = written.chart.Sheets[s];
            // stable_sort keeps the builders' order among equal positions. Sorting by area, then
            // row, then column gives the order the file holds.
            std::stable_sort(sheet.Patches.get(), sheet.Patches.get() + sheet.PatchCount,
                             [](const PatchColor &a, const PatchColor &b) {
                                 return std::make_tuple(a.Area, a.Row, a.Column) <
                                        std::make_tuple(b.Area, b.Row, b.Column);
                             });
        }
        fixture::CompareCharts(read.chart, written.chart);
    }

    void writerAcceptsDuplicatePositions()
    {
        ChartGuard chart;
        BuildChart(&chart.chart, ChartDefinitionData::FormatRGB, 1, false, 0);
        Sheet &sheet = chart.chart.Sheets[0];
        // Patch 4 moves onto patch 1's place; the first area's grid keeps 6 patches.
        sheet.Patches[4].Row = 0;
        sheet.Patches[4].Column = 1;
        const QString path = m_dir.filePath(QStringLiteral("duplicates.xml"));
        QCOMPARE(m_file.WriteChartDefinition(path, &chart.chart), 0);
        // Both patches on the shared place are written, so all eight Patch elements remain.
        QCOMPARE(ReadAll(path).count("<Patch "), 8);
        // ID 5 now comes before ID 3, which sits at row 0, column 2, so the written order follows
        // position rather than ID.
        QVERIFY(ReadAll(path).indexOf("ID=\"5\"") < ReadAll(path).indexOf("ID=\"3\""));
    }

    // A save whose final flush fails (at a file-size limit here, on a full disk in the field) answers the writer's
    // code and leaves the old file as it was, with no temporary file beside it.
    void failingFlushKeepsOldFile_data()
    {
        QTest::addColumn<bool>("dom");
        QTest::newRow("chart definition") << false;
        QTest::newRow("DOM document") << true;
    }
    void failingFlushKeepsOldFile()
    {
        QFETCH(bool, dom);
        // A folder of its own, so the listing at the end sees only this test's files, not the ones
        // earlier tests left in m_dir.
        QTemporaryDir folder;
        const QString path = WriteFixture(folder, QStringLiteral("chart.xml"), QByteArray("keep me\r\n"));
        ChartGuard chart;
        BuildChart(&chart.chart, ChartDefinitionData::FormatRGB, 1, false, 0);
        QDomDocument document;
        // A minimal DOM document (root Data, Identifier 1) for the DOM save path.
        CreateXmlRoot(document, QStringLiteral("Data"), QString()).setAttribute(QStringLiteral("Identifier"), 1);
        int result = -1;
        {
            // The file-size limit holds only inside these braces, so the reads and listing after
            // them are not affected.
            fixture::NoFileGrowth limit;
            result = dom ? SaveXmlDocument(path, document) : m_file.WriteChartDefinition(path, &chart.chart);
        }
        QCOMPARE(result, 70001);
        QCOMPARE(ReadAll(path), QByteArray("keep me\r\n"));
        // QDir::Hidden also lists dot-named files, so no temporary of any name may be left next to
        // chart.xml.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("chart.xml")});
    }

    void unwritableTarget()
    {
        ChartGuard chart;
        BuildChart(&chart.chart, ChartDefinitionData::FormatRGB, 1, false, 0);
        // The parent folders do not exist, and the writer answers 70001 rather than creating them.
        QCOMPARE(m_file.WriteChartDefinition(m_dir.filePath(QStringLiteral("missing/folder/chart.xml")), &chart.chart),
                 70001);
    }

    void pageAreaKeys()
    {
        MeasurementDataSheets m;
        // Keys pair a 0-based page index with a record's area as "page-area". Page 0's areas 1, 0,
        // 1 and page 1's area 0 give three keys, because the repeated (0, 1) appears once.
        m.SheetCount = 2;
        m.Sheets = NewMeasurementPages(2);
        m.Sheets[0].RecordCount = 3;
        m.Sheets[0].Records = NewMeasurementRecords(3);
        m.Sheets[0].Records[0].Area = 1;
        m.Sheets[0].Records[1].Area = 0;
        m.Sheets[0].Records[2].Area = 1;
        m.Sheets[1].RecordCount = 1;
        m.Sheets[1].Records = NewMeasurementRecords(1);
        m.Sheets[1].Records[0].Area = 0;
        const QStringList keys = CIODataFile::ListPageAreaKeys(m);
        ClearMeasureFileData(&m);
        QCOMPARE(keys, (QStringList{"0-0", "0-1", "1-0"}));

        // Sheets is given new pages after ClearMeasureFileData has released the first set.
        m.SheetCount = 1;
        m.Sheets = NewMeasurementPages(1);
        m.Sheets[0].RecordCount = 3;
        m.Sheets[0].Records = NewMeasurementRecords(3);
        m.Sheets[0].Records[0].Area = 2;
        m.Sheets[0].Records[1].Area = 10;
        m.Sheets[0].Records[2].Area = 1;
        const QStringList sorted = CIODataFile::ListPageAreaKeys(m);
        ClearMeasureFileData(&m);
        // The keys sort as text, so "0-10" comes before "0-2".
        QCOMPARE(sorted, (QStringList{"0-1", "0-10", "0-2"}));
    }

    void sortPredicates()
    {
        // The fields are set so that ID and Row favour b while Area and Column favour a. Each
        // predicate's answer therefore shows which field it compares.
        PatchColor a;
        PatchColor b;
        a.ID = 2;
        b.ID = 1;
        a.Area = 1;
        b.Area = 2;
        a.Row = 5;
        b.Row = 4;
        a.Column = 0;
        b.Column = 9;
        QVERIFY(!LessByFirstField(a, b) && LessByFirstField(b, a));
        QVERIFY(LessBySecondField(a, b));
        QVERIFY(LessByThirdField(b, a));
        QVERIFY(LessByFourthField(a, b));
        // IsAnyZero is true when any of its four arguments is zero, and false when none is.
        QVERIFY(IsAnyZero(1, 2, 0, 4) && !IsAnyZero(1, 2, 3, 4));
    }

private:
    // One directory serves every test. Files in it are written over by name and removed with it at
    // the end.
    QTemporaryDir m_dir;
    TestHost m_host;
    // m_host is declared before m_file, so it is already constructed when m_file's initializer
    // takes its address.
    CIODataFile m_file{&m_host};
};

// The test runs with a QCoreApplication and no GUI.
QTEST_GUILESS_MAIN(TestChartXml)
#include "test_chartxml.moc"
