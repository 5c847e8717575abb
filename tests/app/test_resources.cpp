/*
 * Tests CResourceData, which answers lookups on page sizes, colour models, barcode records, device
 * codes, templates, instruments and ISO 12642 positions from built-in tables and from list files
 * in the folder passed to Initialize. Each test builds its own CResourceData. Tests of built-in
 * tables use a fresh object without Initialize; the others first write list files into a
 * QTemporaryDir. The helpers build SheetInfoRecord values as a scanner would return them and
 * compare records byte for byte with a value-initialised one. An installed translator shows which
 * names go through translation in the "CResourceData" context.
 */
#include "app/recordhelpers.h"
#include "app/resourcedata.h"
#include "pipeguard.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cstring>
#include <memory>

#include <sys/stat.h>

namespace {

// A failed check inside this void helper is recorded but returns only from the helper, so the
// calling test goes on with whatever was written.
void writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &content)
{
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

// All other fields stay zero. A text as long as Text or longer is cut to its size and keeps no
// terminating zero.
SheetInfoRecord scannedRecord(const char deviceCode[4], const QByteArray &text)
{
    SheetInfoRecord record{};
    std::memcpy(record.DeviceCode, deviceCode, 4);
    std::memcpy(record.Text, text.constData(), size_t(qMin(text.size(), int(sizeof record.Text))));
    return record;
}

// Compares the whole object bytewise with a value-initialised record, so a single set field
// anywhere makes it non-zero.
bool isZero(const SheetInfoRecord &record)
{
    const SheetInfoRecord zero{};
    return std::memcmp(&record, &zero, sizeof record) == 0;
}

QString chartCode(const SheetInfoRecord &record)
{
    // qstrnlen stops at the field size, so a ChartCode filled to all 16 bytes reads as 16
    // characters.
    return QString::fromLatin1(record.ChartCode, int(qstrnlen(record.ChartCode, sizeof record.ChartCode)));
}

// Puts QChar(0) at the given positions. For example, codeOf("E__", 1, 2) is 'E' followed by two
// zero characters: a three-character string, not a one-character one.
QString codeOf(const char *a, int nulAt1 = -1, int nulAt2 = -1)
{
    QString text = QString::fromLatin1(a);
    if (nulAt1 >= 0)
        text[nulAt1] = QChar(0);
    if (nulAt2 >= 0)
        text[nulAt2] = QChar(0);
    return text;
}

class NameTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        // An empty result for any other context lets other translations through unchanged. Only
        // this context gets the "T:" prefix.
        return QLatin1String(context) == QLatin1String("CResourceData") ? QStringLiteral("T:") + sourceText
                                                                         : QString();
    }
    // Reports content, so the translator is never treated as empty.
    bool isEmpty() const override { return false; }
};

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void namesBeforeTranslation();
    void namesTranslated();
    void missingFiles();
    void pipeInPlaceOfList();
    void deviceCodes_data();
    void deviceCodes();
    void oversizedRecordStaysInside();
    void barcodeText();
    void barcodeSize();
    void parsing();
    void defaultPositions();
    void addFileNames_data();
    void addFileNames();
    void paperSizesAndLimits_data();
    void paperSizesAndLimits();
    void outOfRange();
};

void TestResources::namesBeforeTranslation()
{
    CResourceData resources;
    // Without a translator the built-in names come back in table order, ending with "Custom" at
    // index 8.
    QCOMPARE(resources.GetPageSizeNames(),
             QStringList({"US Letter (Portrait)", "US Letter (Landscape)", "Tabloid", "Legal", "A4 (Portrait)",
                          "A4 (Landscape)", "A3", "A3+ (Portrait)", "Custom"}));
    QCOMPARE(resources.GetNoneExistNames(), QStringList({"None", "Exist"}));
    QCOMPARE(resources.GetPageSizeName(6), QStringLiteral("A3"));
}

void TestResources::namesTranslated()
{
    NameTranslator translator;
    // The translator is installed before the object inside the block is built, and it stays
    // installed while that object is read.
    QCoreApplication::installTranslator(&translator);
    {
        CResourceData resources;
        QCOMPARE(resources.GetNoneExistNames(), QStringList({"T:None", "T:Exist"}));
        QCOMPARE(resources.GetPageSizeName(0), QStringLiteral("T:US Letter (Portrait)"));
        // A3 keeps its source text while its neighbours at 0 and 8 are translated.
        QCOMPARE(resources.GetPageSizeName(6), QStringLiteral("A3")); // never translated
        QCOMPARE(resources.GetPageSizeName(8), QStringLiteral("T:Custom"));
    }
    // Removing the translator keeps the "T:" prefix out of the tests that follow.
    QCoreApplication::removeTranslator(&translator);
    CResourceData resources; // back to the source texts for the other tests
    QCOMPARE(resources.GetPageSizeName(8), QStringLiteral("Custom"));
}

void TestResources::missingFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CResourceData resources;
    // An empty folder still gives 0: missing list files are not an error, and every lookup below
    // falls back to an empty or zero answer.
    QCOMPARE(resources.Initialize(dir.path()), 0);

    // Even without Barcode.lst, the '0','0' lookup yields one entry, "000", with a zero record.
    const QList<BarcodeEntry> entries = resources.FindBarcodeEntries(QLatin1Char('0'), QLatin1Char('0'));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().Code, QStringLiteral("000"));
    QVERIFY(isZero(entries.first().Record));
    // A scanned record whose device code matches no entry, and an empty record, both give a zero
    // record.
    QVERIFY(isZero(resources.GetBarcodeRecord(scannedRecord("011B", "12345678901"))));
    QVERIFY(isZero(resources.GetBarcodeRecord(SheetInfoRecord{})));
    QCOMPARE(resources.GetBarcodeSize(SheetInfoRecord{}, 1, 7), 0);
    // Unknown ISO 12642 ids give (0, 0).
    QCOMPARE(resources.GetIso12642DefaultPosition(1, 0), qMakePair(0, 0));
    QVERIFY(resources.GetTemplateList().isEmpty());
    QVERIFY(resources.GetInstrumentNames().isEmpty());
    QVERIFY(resources.GetAddFileName(QStringLiteral("A4_1")).isEmpty());
}

// A named pipe in place of an installation list is read as a missing list, without waiting for a writer.
void TestResources::pipeInPlaceOfList()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A readable list beside the pipe shows that Initialize carries on past the pipe and still
    // reads the other lists.
    writeFile(dir, QStringLiteral("Instrument.lst"), "Alpha\nBeta\n");
    const QByteArray pipe = QFile::encodeName(dir.filePath(QStringLiteral("Template.lst")));
    // The FIFO takes the place of Template.lst, so opening it for reading would block without a
    // writer.
    QCOMPARE(mkfifo(pipe.constData(), 0600), 0);
    CResourceData resources;
    PipeOpenGuard guard(pipe);
    QCOMPARE(resources.Initialize(dir.path()), 0);
    QVERIFY2(!guard.Done(), "the list was waited on");
    QVERIFY(resources.GetTemplateList().isEmpty());
    QCOMPARE(resources.GetInstrumentNames().size(), 2);
}

void TestResources::deviceCodes_data()
{
    QTest::addColumn<QByteArray>("device");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("code");

    // Eleven digits, then a blank and more text; the digits feed both forms of the device code.
    const QByteArray digits("12345678901 x");
    // A device code starting "012" gives "0000" in all three getters.
    QTest::newRow("012 is no preset") << QByteArray("012B") << digits << "0000" << "0000" << "0000";
    // Traced: "011B" with these digits gives A "B34" and B "B10", and GetDeviceCode returns the A
    // form.
    QTest::newRow("B takes the A form") << QByteArray("011B") << digits << "B34" << "B10" << "B34";
    QTest::newRow("F takes the B form") << QByteArray("011F") << digits << "F34" << "F10" << "F10";
    QTest::newRow("0 takes the B form") << QByteArray("0110") << digits << "034" << "010" << "010";
    QTest::newRow("9 takes the A form") << QByteArray("0119") << digits << "934" << "910" << "934";
    QTest::newRow("L is the last letter") << QByteArray("011L") << digits << "L34" << "L10" << "L10";
    // A and B still produce codes for M and ':', but GetDeviceCode gives "0000" for a fourth
    // character outside the table.
    QTest::newRow("M") << QByteArray("011M") << digits << "M34" << "M10" << "0000";
    QTest::newRow("colon") << QByteArray("011:") << digits << ":34" << ":10" << "0000";
    // With a five-character first word, the B form ends in a zero character where a digit would
    // be.
    QTest::newRow("short word") << QByteArray("0112") << QByteArray("12345 more") << "234" << codeOf("21_", 2)
                                << codeOf("21_", 2);
    // A leading blank leaves both positions after the device letter as zero characters in every
    // form.
    QTest::newRow("leading blank") << QByteArray("011E") << QByteArray(" 123456789012") << codeOf("E__", 1, 2)
                                   << codeOf("E__", 1, 2) << codeOf("E__", 1, 2);
}

void TestResources::deviceCodes()
{
    QFETCH(QByteArray, device);
    QFETCH(QByteArray, text);
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, code);
    CResourceData resources;
    const SheetInfoRecord record = scannedRecord(device.constData(), text);
    QCOMPARE(resources.GetDeviceCodeA(record), a);
    QCOMPARE(resources.GetDeviceCodeB(record), b);
    QCOMPARE(resources.GetDeviceCode(record), code);
}

void TestResources::oversizedRecordStaysInside()
{
    // What a faulty scanner could hand back: area count beyond the slots and a text without a terminator.
    const auto owner = std::make_unique<SheetInfoRecord>(); // on the heap so ASan sees any read past its end
    SheetInfoRecord *record = owner.get();
    std::memcpy(record->DeviceCode, "011B", 4);
    std::memset(record->Text, 'a', sizeof record->Text);
    std::memset(record->ChartCode, 'C', sizeof record->ChartCode);
    // 70 exceeds the Areas slots, so the text may hold only as many triples as there are slots.
    record->AreaCount = 70;
    for (auto &area : record->Areas)
        area = {7, 8, 9};
    CResourceData resources;
    const QString text = resources.MakeBarcodeText(*record);
    // The 16 'C' bytes of ChartCode, which have no terminator, come out as exactly 16 characters.
    QVERIFY(text.startsWith(QStringLiteral("Orlo:0000CCCCCCCCCCCCCCCC:0:0:0:70:7:8:9:")));
    // Exactly 50 triples appear, however large AreaCount is.
    QCOMPARE(text.count(QStringLiteral("7:8:9:")), 50);
    // The text part is exactly 512 'a' and is read no further than the Text field.
    QVERIFY(text.endsWith(QString(512, QLatin1Char('a'))));
    QVERIFY(!text.endsWith(QString(513, QLatin1Char('a'))));
    // The A form reads its two characters from the unterminated text.
    QCOMPARE(resources.GetDeviceCodeA(*record), QStringLiteral("Baa"));
    record->AreaCount = -3;
    // A negative count is printed as unsigned 32-bit: -3 becomes 4294967296 - 3 = 4294967293. No
    // triples follow, then the four zero words and the text.
    QVERIFY(resources.MakeBarcodeText(*record).contains(QStringLiteral(":4294967293:0:0:0:0:a")));
}

void TestResources::barcodeText()
{
    ChartDefinitionDataSheets chart;
    chart.SheetCount = 1;
    chart.ChartName = QStringLiteral("dens_a");
    chart.Sheets = NewChartSheets(1);
    ChartDefinitionData::Sheet &sheet = chart.Sheets[0];
    sheet.PatchCount = 12;
    sheet.AreaCount = 2;
    sheet.Areas[0] = {2, 3, 6};
    sheet.Areas[1] = {3, 2, 6};
    SheetInfoRecord record;
    // Fills the record from sheet 0 of the chart.
    FillSheetInfoRecord(&record, chart, 0);
    // The chart is cleared before the text is made, so the expected text must come from the record
    // alone.
    ClearChartDefinitionData(&chart);
    record.Words[0] = 0xABCDEFu;
    record.Words[1] = quint32(-2);
    record.Words[2] = 0;
    record.Words[3] = 16;
    std::strcpy(record.Text, "hello world");

    CResourceData resources;
    // Traced: the name is upper-cased to DENS_A, then 1:1:12, the area count 2 and both triples.
    // The words follow in lowercase hex without padding (0xABCDEF gives abcdef, -2 gives fffffffe,
    // 16 gives 10), then the text.
    QCOMPARE(resources.MakeBarcodeText(record),
             QStringLiteral("Orlo:0000DENS_A:1:1:12:2:2:3:6:3:2:6:abcdef:fffffffe:0:10:hello world"));
}

void TestResources::barcodeSize()
{
    CResourceData probe;
    // The text length of an empty record is used as an exact capacity below.
    const int length = probe.MakeBarcodeText(SheetInfoRecord{}).size();

    // Level 1 capacities: exactly the text length, then more. The strict comparison skips the first row.
    QTemporaryDir dir;
    // The row "bad,line" has too few fields and is ignored.
    writeFile(dir, QStringLiteral("BarcodeSize.lst"),
              QStringLiteral("1,21,99,%1,5,5\n2,25,99,%2,5,5\nbad,line\n").arg(length).arg(length + 12).toLatin1());
    CResourceData resources;
    resources.Initialize(dir.path());
    // Level 1 reads the fourth field. The first row's capacity equals the length, which fails the
    // strict test, so the second row gives (25 + 8) * 7 = 231.
    QCOMPARE(resources.GetBarcodeSize(SheetInfoRecord{}, 1, 7), (25 + 8) * 7);
    // Level 0 reads the third field (99 here), so the first row already fits: (21 + 8) * 3 = 87.
    QCOMPARE(resources.GetBarcodeSize(SheetInfoRecord{}, 0, 3), (21 + 8) * 3);
    QCOMPARE(resources.GetBarcodeSize(SheetInfoRecord{}, 2, 7), 0); // no row is large enough
    // Levels outside the table, above or below, give 0.
    QCOMPARE(resources.GetBarcodeSize(SheetInfoRecord{}, 4, 7), 0);
    QCOMPARE(resources.GetBarcodeSize(SheetInfoRecord{}, -1, 7), 0);
    // The inset is four modules: 4 * 7 = 28.
    QCOMPARE(resources.GetBarcodeInsetPixels(7), 28);

    // With a second field of 2147483647, adding 8 would pass the int range, and the result must be
    // 0.
    writeFile(dir, QStringLiteral("BarcodeSize.lst"), "1,2147483647,9999,9999,9999,9999\n");
    CResourceData damaged;
    damaged.Initialize(dir.path());
    QCOMPARE(damaged.GetBarcodeSize(SheetInfoRecord{}, 1, 7), 0);
}

void TestResources::parsing()
{
    QTemporaryDir dir;
    // Template rows need four fields: "three,1,0" is dropped, while "word,x,1,3" is kept with text
    // output 0 from the non-number.
    writeFile(dir, QStringLiteral("Template.lst"),
              "four,1,0,2\nthree,1,0\nsix,0,1,2,,5\nword,x,1,3\n\n");
    // Barcode rows need exactly three fields. The two 0A1 rows share a key, and "0C3" (four
    // fields) and "0A" (two fields) are rejected.
    writeFile(dir, QStringLiteral("Barcode.lst"),
              "0A1,FIRST,10\n0A1,SECOND,20\nDA1,LARGE,30\n0B2,ABCDEFGHIJKLMNOPQRST,5\n000,ZERO,3\n"
              "0C3,TOO,MANY,FIELDS\n0A,SHORT,1\nB34,PRESET,506\n");
    // The empty middle line becomes an empty instrument name rather than being skipped.
    writeFile(dir, QStringLiteral("Instrument.lst"), "Orlo\n\nBrisa\n");

    CResourceData resources;
    QCOMPARE(resources.Initialize(dir.path()), 0);

    QCOMPARE(resources.GetTemplateList(), QStringList({"four", "six", "word"}));
    QCOMPARE(resources.GetTemplateNumberList(0), QList<int>({2}));
    QCOMPARE(resources.GetTemplateTextOutput(0), 1);
    QCOMPARE(resources.GetTemplateSecondNumber(0), 0);
    // The empty field in "six,0,1,2,,5" reads as 0.
    QCOMPARE(resources.GetTemplateNumberList(1), QList<int>({2, 0, 5}));
    QCOMPARE(resources.GetTemplateSecondNumber(1), 1);
    QCOMPARE(resources.GetTemplateTextOutput(2), 0); // not a number

    QList<BarcodeEntry> entries = resources.FindBarcodeEntries(QLatin1Char('A'), QLatin1Char('1'));
    // Entries are keyed by their second and third characters, so DA1 matches alongside 0A1. The
    // later 0A1 row replaces the earlier one, leaving SECOND with 20 patches.
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.at(0).Code, QStringLiteral("0A1"));
    QCOMPARE(chartCode(entries.at(0).Record), QStringLiteral("SECOND"));
    QCOMPARE(entries.at(0).Record.PatchCount, 20);
    QCOMPARE(entries.at(1).Code, QStringLiteral("DA1"));

    entries = resources.FindBarcodeEntries(QLatin1Char('B'), QLatin1Char('2'));
    QCOMPARE(entries.size(), 1);
    // A 20-character chart code is cut to the 16 bytes of ChartCode.
    QCOMPARE(QByteArray(entries.first().Record.ChartCode, 16), QByteArray("ABCDEFGHIJKLMNOP"));
    // The third field sets PatchCount, so SheetCount stays zero.
    QCOMPARE(entries.first().Record.SheetCount, 0);

    entries = resources.FindBarcodeEntries(QLatin1Char('0'), QLatin1Char('0'));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(chartCode(entries.first().Record), QStringLiteral("ZERO"));

    QVERIFY(resources.FindBarcodeEntries(QLatin1Char('C'), QLatin1Char('3')).isEmpty());
    QVERIFY(resources.FindBarcodeEntries(QLatin1Char('A'), QChar(0)).isEmpty()); // the 2-character key

    // "011B" with these digits gives device code B34, which selects the PRESET row.
    const SheetInfoRecord found = resources.GetBarcodeRecord(scannedRecord("011B", "12345678901 x"));
    QCOMPARE(chartCode(found), QStringLiteral("PRESET"));
    QCOMPARE(found.PatchCount, 506);

    QCOMPARE(resources.GetInstrumentNames(), QStringList({"Orlo", "", "Brisa"}));
}

void TestResources::defaultPositions()
{
    QTemporaryDir dir;
    // Rows before the header line are ignored, so the 9 and the first 5 never count. Rows need
    // five fields and a leading digit.
    writeFile(dir, QStringLiteral("12642-2_default.csv"),
              "9,1,1,1,1\n5,9,9,9,9\n\nID,Row,Column,Row,Column\n5,2,3,4,6\n7,1,1\nx,1,2,3,4\n 8,1,2,3,4\n"
              "10,33,49,1,1\n");
    CResourceData resources;
    resources.Initialize(dir.path());
    // The pair is column first: row 2, column 3 gives (3, 2).
    QCOMPARE(resources.GetIso12642DefaultPosition(5, 0), qMakePair(3, 2));
    QCOMPARE(resources.GetIso12642DefaultPosition(5, 1), qMakePair(6, 4));
    // Index 7 gives the same pair as index 1.
    QCOMPARE(resources.GetIso12642DefaultPosition(5, 7), qMakePair(6, 4));
    QCOMPARE(resources.GetIso12642DefaultPosition(9, 0), qMakePair(0, 0)); // before the header
    QCOMPARE(resources.GetIso12642DefaultPosition(7, 0), qMakePair(0, 0)); // three fields
    QCOMPARE(resources.GetIso12642DefaultPosition(8, 0), qMakePair(0, 0)); // not a digit first
    // Row 33 and column 49 give (49, 33).
    QCOMPARE(resources.GetIso12642DefaultPosition(10, 0), qMakePair(49, 33));
    QCOMPARE(resources.GetIso12642LayoutLongSide(), 49);
    QCOMPARE(resources.GetIso12642LayoutShortSide(), 33);
}

void TestResources::addFileNames_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    // Only the first word of the key is looked up. It may end at a blank, a tab or a line break.
    QTest::newRow("blank") << "w rest" << "Wvalue";
    QTest::newRow("tab") << "w\trest" << "Wvalue";
    QTest::newRow("line break") << "w\r\nrest" << "Wvalue";
    QTest::newRow("single word") << "w" << "Wvalue";
    // A leading blank makes the first word empty, which matches the ",EmptyKey" row.
    QTest::newRow("leading blank") << " w" << "EmptyKey";
    QTest::newRow("unknown") << "v w" << "";
    // "bad,line,three" has three fields and never becomes an entry.
    QTest::newRow("three fields skipped") << "bad" << "";
}

void TestResources::addFileNames()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QTemporaryDir dir;
    writeFile(dir, QStringLiteral("AddFileName.lst"), "w,Wvalue\n,EmptyKey\nbad,line,three\n");
    CResourceData resources;
    resources.Initialize(dir.path());
    QCOMPARE(resources.GetAddFileName(key), value);
}

void TestResources::paperSizesAndLimits_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("index");
    // The unit -1 means FindPaperSizeIndex, whose sizes are in hundredths of a millimetre: A4 is
    // 21000 by 29700.
    QTest::newRow("A4") << -1 << 21000 << 29700 << 4;
    QTest::newRow("A3") << -1 << 29700 << 42000 << 6;
    QTest::newRow("letter") << -1 << 21590 << 27940 << 0;
    QTest::newRow("A3+") << -1 << 32900 << 48300 << 7;
    // A size matching no preset, including a rotated preset, gives index 8, Custom.
    QTest::newRow("custom minimum") << -1 << 1000 << 1000 << 8;
    QTest::newRow("rotated A3") << -1 << 42000 << 29700 << 8;
    // Unit 1 takes thousandths of an inch: Letter is 8500 by 11000, and A4 rounds to 8268 by
    // 11693.
    QTest::newRow("letter in inch") << 1 << 8500 << 11000 << 0;
    QTest::newRow("A4 in inch") << 1 << 8268 << 11693 << 4;
    QTest::newRow("A4 in mm unit") << 0 << 21000 << 29700 << 4;
    QTest::newRow("mm value in inch") << 1 << 21000 << 29700 << 8;
}

void TestResources::paperSizesAndLimits()
{
    QFETCH(int, unit);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, index);
    CResourceData resources;
    if (unit < 0)
        QCOMPARE(resources.FindPaperSizeIndex(width, height), index);
    else
        QCOMPARE(resources.FindPaperSizeIndexInUnit(unit, width, height), index);

    // The area and row/column limits are fixed values that do not depend on the row under test.
    QCOMPARE(resources.GetAreaLeftMin(), 400);
    QCOMPARE(resources.GetAreaLeftMax(), 31900);
    QCOMPARE(resources.GetAreaTopMax(), 146100);
    QCOMPARE(resources.GetMaxColumnCount(), 53);
    QCOMPARE(resources.GetMaxRowCount(), 244);
    QCOMPARE(resources.GetMinRowColumnCount(), 1);
}

void TestResources::outOfRange()
{
    CResourceData resources;
    // On an object without Initialize, the template getters give -1 for any index and an empty
    // list.
    QCOMPARE(resources.GetTemplateTextOutput(0), -1);
    QCOMPARE(resources.GetTemplateSecondNumber(-1), -1);
    QVERIFY(resources.GetTemplateNumberList(3).isEmpty());
    // Colour model 1 is RGB with a default of 255, and model 2 has a maximum of 100. An index
    // outside the models gives 0 or an empty list.
    QCOMPARE(resources.GetColorDefaultValue(1), 255.0f);
    QCOMPARE(resources.GetColorMaxValue(2), 100.0f);
    QCOMPARE(resources.GetColorChannelNames(1), QStringList({"Red", "Green", "Blue"}));
    QCOMPARE(resources.GetColorDefaultValue(7), 0.0f);
    QCOMPARE(resources.GetColorMaxValue(-1), 0.0f);
    QCOMPARE(resources.GetColorMinValue(99), 0.0f);
    QVERIFY(resources.GetColorChannelNames(7).isEmpty());
    QCOMPARE(resources.GetPageSizeWidth(4), 21000);
    QCOMPARE(resources.GetPageSizeHeight(4), 29700);
    QCOMPARE(resources.GetPageSizeWidth(8), 1000);
    QCOMPARE(resources.GetPageSizeHeight(8), 1000);
    // Only Custom has a maximum size; a preset such as A4 gives 0.
    QCOMPARE(resources.GetPageSizeMaxWidth(8), 32900);
    QCOMPARE(resources.GetPageSizeMaxHeight(8), 150000);
    QCOMPARE(resources.GetPageSizeMaxWidth(4), 0);
    QCOMPARE(resources.GetPageSizeWidth(9), 0);
    QCOMPARE(resources.GetPageSizeMaxHeight(-1), 0);
    QVERIFY(resources.GetPageSizeName(9).isEmpty());
    QVERIFY(resources.GetPageSizeName(-1).isEmpty());
    const InkChannelList inks = resources.GetReferenceColors();
    // Eight reference inks, the first being Cyan with L stored as 6800.
    QCOMPARE(inks.size(), 8);
    QCOMPARE(inks.first().name, QStringLiteral("Cyan"));
    QCOMPARE(inks.first().L, 6800);
}

// Creates a QCoreApplication without a GUI, which installTranslator in namesTranslated needs.
QTEST_GUILESS_MAIN(TestResources)
#include "test_resources.moc"
