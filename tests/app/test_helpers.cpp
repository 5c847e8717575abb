// Path, text, counter and record helpers.

#include "app/helpers.h"
#include "app/recordhelpers.h"
#include "app/storeconventions.h"
#include "app/texthelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Sheet 21000 x 29700 with one area in slot `slot` of 3 columns (pitch 600, patch 500) by 2 rows (pitch 700,
// patch 600): it ends at x + 1700 and y + 1300.
std::unique_ptr<ChartDefinitionData::Sheet[]> NewSheets(int count)
{
    // Every sheet gets the same 21000 by 29700 size, so the margin checks below compare area ends
    // with 21000 - 400 = 20600 and 29700 - 3300 = 26400.
    std::unique_ptr<ChartDefinitionData::Sheet[]> sheets = NewChartSheets(size_t(count));
    for (int i = 0; i < count; ++i) {
        sheets[i].Width = 21000;
        sheets[i].Height = 29700;
    }
    return sheets;
}

void PlaceArea(ChartDefinitionData::Sheet *sheet, int slot, int x, int y, int patchCount)
{
    // Only the slot given is written; every other slot keeps what NewChartSheets left in it, so a
    // test can move one area without touching the rest.
    sheet->Areas[slot] = {2, 3, patchCount};
    // Patches are 500 wide at a pitch of 600 and 600 tall at a pitch of 700, so three columns span
    // 2 x 600 + 500 = 1700 and two rows span 700 + 600 = 1300.
    sheet->Placements[slot] = {x, y, 500, 600, 600, 700};
}

QByteArray Le32(qint32 v)
{
    // memcpy copies the host's byte order, so these bytes equal a little-endian field only on a
    // little-endian host.
    QByteArray b(4, '\0');
    std::memcpy(b.data(), &v, 4);
    return b;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the rows that the slot of
// the same name reads back with QFETCH, once per row.
class TestHelpers : public QObject {
    Q_OBJECT

private slots:
    // Test mode sends any standard location resolved through QStandardPaths to Qt's test folders
    // instead of the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // An empty name, or one whose first character is not printable ASCII, falls back to the file's
    // base name; otherwise only the name's leading printable ASCII is kept; either result is cut
    // to 100 characters.
    void defaultChartName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // Both backslash and slash separate folders, so only "Target 1.txt" is left before the
        // extension is cut.
        QTest::newRow("mixed slashes") << QString() << QStringLiteral("C:\\x/y\\Target 1.txt")
                                       << QStringLiteral("Target 1");
        QTest::newRow("last dot only") << QString() << QStringLiteral("a.b.txt") << QStringLiteral("a.b");
        QTest::newRow("no extension") << QString() << QStringLiteral("/d/plain") << QStringLiteral("plain");
        // "é1" has no printable ASCII start, so the file's base name is used although a name was
        // given.
        QTest::newRow("non-ASCII first char") << QStringLiteral("é1") << QStringLiteral("/d/Name.csv")
                                              << QStringLiteral("Name");
        // The name is taken up to its first tab, and the path is then not looked at.
        QTest::newRow("name wins") << QStringLiteral("Good\tpart") << QStringLiteral("/d/x.txt")
                                   << QStringLiteral("Good");
        // The caller filters the file name: cutting it at the first letter outside ASCII lost the rest.
        QTest::newRow("file name whole") << QString() << QStringLiteral("/d/Prüfkarte é 日本.txt")
                                         << QStringLiteral("Prüfkarte é 日本");
        // A file name may have 255 bytes; a chart name what a rename takes.
        QTest::newRow("long file name")
            << QString() << QStringLiteral("/d/") + QString(100, 'f') + QString(150, 'g') + ".csv" << QString(100, 'f');
        // 105 characters of the name come back as the first 100.
        QTest::newRow("long name") << QString(100, 'n') + QString(5, 'm') << QStringLiteral("/d/x.txt")
                                   << QString(100, 'n');
        // A file's name, counted in characters as the limit is.
        QTest::newRow("long file name of pairs") << QString() << QStringLiteral("/d/") + QStringLiteral("\U0001F600").repeated(105) + QStringLiteral(".txt")
                                                 << QStringLiteral("\U0001F600").repeated(100);
    }

    // Cut names keep whole characters; an elided quote keeps its start and end in the length it was given.
    void cutAndElide()
    {
        // One character outside the Basic Multilingual Plane, stored as two UTF-16 units.
        const QString pair = QStringLiteral("\U0001F600");
        QCOMPARE(CutText(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
        QCOMPARE(CutText(QStringLiteral("abc"), 3), QStringLiteral("abc"));
        // "ab" plus the pair is four UTF-16 units; a cut at 3 would split the pair, so the whole
        // pair is dropped and only "ab" is kept. CutText counts units here, whereas the "long file
        // name of pairs" row counts characters.
        QCOMPARE(CutText(QStringLiteral("ab") + pair, 3), QStringLiteral("ab"));
        // Exactly 12 units is not elided.
        QCOMPARE(ElideText(QStringLiteral("abcdefghijkl"), 12), QStringLiteral("abcdefghijkl"));
        // Thirteen units over a limit of 12 become 7 at the start, the ellipsis and 4 at the end,
        // which is 12.
        QCOMPARE(ElideText(QStringLiteral("abcdefghijklm"), 12), QStringLiteral("abcdefg\u2026jklm"));
        // The last four units are the pair plus "yz", so the pair is kept whole: 7 + 1 + 2 + 2 =
        // 12 units.
        QCOMPARE(ElideText(QString(20, 'x') + pair + QStringLiteral("yz"), 12),
                 QString(7, 'x') + QChar(0x2026) + pair + "yz");
        // The last four units would start on the pair's second half, so the pair is left out and
        // the result is one unit short at 11.
        QCOMPARE(ElideText(QString(20, 'x') + pair + QStringLiteral("wyz"), 12),
                 QString(7, 'x') + QChar(0x2026) + "wyz");
    }

    void defaultChartName()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(DefaultChartName(name, path), expected);
    }

    void printableAscii()
    {
        // An empty string counts as printable ASCII; the range runs from space to tilde, so tab
        // and DEL fail.
        QVERIFY(IsPrintableAscii(QString()));
        QVERIFY(IsPrintableAscii(QStringLiteral(" ~Az09")));
        QVERIFY(!IsPrintableAscii(QStringLiteral("a\tb")));
        QVERIFY(!IsPrintableAscii(QStringLiteral("a\x7F")));
        QCOMPARE(LeadingPrintableAscii(QStringLiteral("ab\ncd")), QStringLiteral("ab"));
        // A first character outside ASCII yields an empty prefix rather than skipping ahead.
        QCOMPARE(LeadingPrintableAscii(QStringLiteral("éx")), QString());
    }

    void keepMatchingChars_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("drops é and _") << QStringLiteral("Aé_b $%+-9") << QStringLiteral("Ab $%+-9") << true;
        QTest::newRow("all kept") << QStringLiteral("Chart 1") << QStringLiteral("Chart 1") << false;
        QTest::newRow("empty clears flag") << QString() << QString() << false;
    }

    void keepMatchingChars()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        QFETCH(bool, dropped);
        // The flag starts as the opposite of the expected value, so the test passes only if the
        // call writes it on every input, empty included.
        bool flag = !dropped; // must be overwritten
        // Each character of the text is tested against the one-character class; é and the
        // underscore fall outside it and are removed.
        QCOMPARE(KeepMatchingChars(&flag, text, QStringLiteral("[A-Za-z0-9 \\$%\\+\\-]")), kept);
        QCOMPARE(flag, dropped);
    }

    void keepMatchingCharsListsWhatWasDropped()
    {
        QString dropped;
        // The underscore is in this class but ü, é, the CJK letters and the pair are not. Both
        // spaces survive, giving "Prfkarte" followed by two spaces.
        QCOMPARE(KeepMatchingCharsListing(&dropped, QStringLiteral("Prüfkarte é 日本\U0001F600ü"),
                                          QStringLiteral("[A-Za-z0-9 \\$%\\+\\-\\_]")),
                 QStringLiteral("Prfkarte  "));
        // Each dropped character is listed once, in the order first seen: the second ü adds
        // nothing, and the pair is listed as a whole character.
        QCOMPARE(dropped, QStringLiteral("üé日本\U0001F600"));
        // A call that drops nothing leaves the list empty, so a list from an earlier call is not
        // kept.
        KeepMatchingCharsListing(&dropped, QStringLiteral("Chart 1"), QStringLiteral("[A-Za-z0-9 ]"));
        QVERIFY(dropped.isEmpty());
    }

    void regExpMatch_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("match");
        // The result is the first match's whole text ("12", not "345"), a match's text even when
        // the pattern has a group, case-sensitive, and a null QString when nothing matches.
        QTest::newRow("first match") << QStringLiteral("ab12cd345") << QStringLiteral("[0-9]+") << QStringLiteral("12");
        QTest::newRow("whole match, not capture") << QStringLiteral("xAbAb") << QStringLiteral("(Ab)+")
                                                  << QStringLiteral("AbAb");
        QTest::newRow("case-sensitive") << QStringLiteral("ABC") << QStringLiteral("abc") << QString();
        QTest::newRow("no match") << QStringLiteral("abc") << QStringLiteral("[0-9]") << QString();
    }

    void regExpMatch()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(QString, match);
        QCOMPARE(RegExpMatch(text, pattern), match);
    }

    void parseDottedAddress_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QByteArray>("bytes");
        // Each decimal part becomes one byte in order: 192, 168, 0, 10 give C0 A8 00 0A.
        QTest::newRow("four parts") << QStringLiteral("192.168.0.10") << true << QByteArray("\xC0\xA8\x00\x0A", 4);
        // An empty part, letters, empty input, a part over 255 and a negative part are all
        // rejected.
        QTest::newRow("empty part") << QStringLiteral("1..2") << false << QByteArray();
        QTest::newRow("letters") << QStringLiteral("a.b") << false << QByteArray();
        QTest::newRow("empty") << QString() << false << QByteArray();
        QTest::newRow("part past one byte") << QStringLiteral("10.0.300.1") << false << QByteArray();
        QTest::newRow("negative part") << QStringLiteral("10.-1.0.1") << false << QByteArray();
    }

    void parseDottedAddress()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QByteArray, bytes);
        // The output starts as "junk" so a successful parse must replace it; on failure its
        // content is not checked.
        QByteArray out("junk");
        QCOMPARE(ParseDottedAddress(text, &out), ok);
        if (ok)
            QCOMPARE(out, bytes);
    }

    void zeroPaddedNumber()
    {
        QCOMPARE(ZeroPaddedNumber(7, 5), QStringLiteral("00007"));
        // The width is a minimum: 123456 keeps all six digits at a width of 5.
        QCOMPARE(ZeroPaddedNumber(123456, 5), QStringLiteral("123456"));
        QCOMPARE(ConnectingOrloText(), QStringLiteral("Connecting to Orlo..."));
        QCOMPARE(PrescanningText(), QStringLiteral("Pre-scanning\n   Detecting coordinate of patches..."));
    }

    // Zero is shown without a sign however the value reached it; anything that shows a digit keeps its sign.
    void fixedNumberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        const double inf = std::numeric_limits<double>::infinity();
        // -0.004 at two decimals shows only zeros, so the minus sign is dropped and "0.00" is
        // expected.
        QTest::newRow("small negative, 2 decimals") << -0.004 << 2 << "0.00";
        QTest::newRow("small negative, 4 decimals") << -0.00004 << 4 << "0.0000";
        QTest::newRow("small negative, no decimals") << -0.4 << 0 << "0";
        QTest::newRow("negative zero") << -0.0 << 2 << "0.00";
        QTest::newRow("zero") << 0.0 << 2 << "0.00";
        // Here a nonzero digit shows, so the sign stays: "-0.01".
        QTest::newRow("rounds away from zero") << -0.005 << 2 << "-0.01";
        QTest::newRow("zeros after a digit") << -10.001 << 2 << "-10.00";
        QTest::newRow("positive") << 2.5 << 2 << "2.50";
        // NaN and minus infinity come out as the lowercase words, the infinity keeping its sign.
        QTest::newRow("not a number") << std::nan("") << 2 << "nan";
        QTest::newRow("minus infinity") << -inf << 2 << "-inf";
    }

    void fixedNumberText()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QCOMPARE(FixedNumberText(value, decimals), text);
    }

    void nextId_data()
    {
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("after");
        // The call returns the current counter and then advances it; reaching the maximum (99 of
        // 99) sets the counter back to 1.
        QTest::newRow("at maximum wraps") << 99 << 99 << 99 << 1;
        QTest::newRow("below maximum") << 98 << 99 << 98 << 99;
        // A maximum of -1 means no limit, but INT_MAX still wraps to 1 instead of overflowing.
        QTest::newRow("no maximum") << 5 << -1 << 5 << 6;
        QTest::newRow("INT_MAX wraps") << INT_MAX << -1 << INT_MAX << 1;
    }

    void nextId()
    {
        QFETCH(int, counter);
        QFETCH(int, maximum);
        QFETCH(int, result);
        QFETCH(int, after);
        QCOMPARE(NextId(&counter, maximum), result);
        QCOMPARE(counter, after);
    }

    void bumpIdCounter_data()
    {
        QTest::addColumn<int>("counter");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("after");
        // The counter is raised to one past the id when it is at or below it, and left as it is
        // when already above it.
        QTest::newRow("below the id") << 3 << 5 << -1 << 6;
        QTest::newRow("at the id") << 5 << 5 << -1 << 6;
        QTest::newRow("above the id") << 7 << 5 << -1 << 7;
        // One past id 99 would exceed the maximum of 99, and one past INT_MAX would overflow; both
        // set the counter to 1.
        QTest::newRow("past the maximum") << 3 << 99 << 99 << 1;
        QTest::newRow("at INT_MAX") << 3 << INT_MAX << -1 << 1;
    }

    void bumpIdCounter()
    {
        QFETCH(int, counter);
        QFETCH(int, id);
        QFETCH(int, maximum);
        QFETCH(int, after);
        BumpIdCounter(&counter, id, maximum);
        QCOMPARE(counter, after);
    }

    void toleranceFile_data()
    {
        // content: null = no file. expected: 5 x 14 tolerances; untouched ones keep the sentinel -7.
        QTest::addColumn<QString>("content");
        QTest::addColumn<QVector<float>>("expected");

        // -7 marks every tolerance the reader did not write, so missing or skipped rows show up as
        // -7 in the results.
        const QVector<float> untouched(5 * 14, -7.0f);
        // A row is a label followed by 14 tab-separated values r * 100 + t + 0.5; row 2, field 3
        // is 203.5.
        auto row = [](int r) {
            QString line = QStringLiteral("Row%1").arg(r);
            for (int t = 0; t < 14; ++t)
                line += QStringLiteral("\t%1").arg(r * 100 + t + 0.5);
            return line + QLatin1Char('\n');
        };
        QVector<float> full(5 * 14);
        for (int r = 0; r < 5; ++r)
            for (int t = 0; t < 14; ++t)
                full[r * 14 + t] = r * 100 + t + 0.5f;
        // The first line is a header and is not read as a row.
        QString five = QStringLiteral("Header\n");
        for (int r = 0; r < 5; ++r)
            five += row(r);

        QTest::newRow("missing") << QString() << untouched;
        QTest::newRow("empty") << QStringLiteral("") << untouched;
        QTest::newRow("header only") << QStringLiteral("Header\tA\tB\n") << untouched;
        QTest::newRow("five rows") << five << full;
        // Rows after the fifth are not read.
        QTest::newRow("seven rows, five read") << five + row(5) + row(6) << full;

        QVector<float> shortRows = untouched;
        for (int t = 0; t < 14; ++t)
            shortRows[t] = t < 2 ? t + 1.0f : 0.0f; // row 0: two fields, the rest missing
        for (int t = 0; t < 14; ++t)
            shortRows[14 + t] = (t == 3) ? 0.0f : 2.5f; // row 1: field 4 not a number
        QString badRow1 = QStringLiteral("R1");
        for (int t = 0; t < 14; ++t)
            badRow1 += t == 3 ? QStringLiteral("\tx") : QStringLiteral("\t2.5");
        QTest::newRow("short and non-numeric rows")
            << QStringLiteral("Header\nR0\t1\t2\n") + badRow1 + QLatin1Char('\n') << shortRows;
    }

    void toleranceFile()
    {
        QFETCH(QString, content);
        QFETCH(QVector<float>, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A null content means no file is written at all, while an empty string writes an empty
        // file; the reader is given only the folder and looks for this name there.
        if (!content.isNull()) {
            QFile f(dir.filePath(QStringLiteral("toleranceDefaultSetting.txt")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content.toUtf8());
        }
        ToleranceRecord records[kDefaultToleranceRowCount];
        // Filling with 0x55 spoils every field first, so the checks on Kind, RowIndex, PairCount
        // and TileId prove that the reader writes them itself, even when no file exists.
        std::memset(records, 0x55, sizeof records);
        for (ToleranceRecord &r : records)
            for (ToleranceRecord::Pair &p : r.Pairs)
                p.Tolerance = -7.0f;
        ReadToleranceDefaultSetting(records, dir.path());
        // Every record gets Kind 2, its own row index, 14 pairs and tile ids 0 to 13, whether or
        // not a file was read.
        for (int r = 0; r < kDefaultToleranceRowCount; ++r) {
            QCOMPARE(records[r].Kind, 2);
            QCOMPARE(records[r].RowIndex, r);
            QCOMPARE(records[r].PairCount, 14u);
            for (int t = 0; t < kTolerancePairCount; ++t) {
                QCOMPARE(records[r].Pairs[t].TileId, t);
                QCOMPARE(records[r].Pairs[t].Tolerance, expected[r * 14 + t]);
            }
        }
    }

    // A file far larger than a header and five rows (here a header, then 2 GiB of zeros) is not read at all.
    void toleranceFileTooLarge()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile f(dir.filePath(QStringLiteral("toleranceDefaultSetting.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.write("Header\n") == 7);
        // Resizing extends the file with zero bytes up to 2 GiB after the 7-byte header.
        QVERIFY(f.resize(qint64(2) << 30)); // sparse: takes no disk
        f.close();
        ToleranceRecord records[kDefaultToleranceRowCount];
        for (ToleranceRecord &r : records)
            for (ToleranceRecord::Pair &p : r.Pairs)
                p.Tolerance = -7.0f;
        // All tolerances stay at -7, so the reader rejects the file by its size and does not parse
        // even the header line.
        ReadToleranceDefaultSetting(records, dir.path());
        for (const ToleranceRecord &r : records)
            for (const ToleranceRecord::Pair &p : r.Pairs)
                QCOMPARE(p.Tolerance, -7.0f);
    }

    void chartFitsSheetMargins_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("patchCount");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("fits");
        // Right end 20600 = 21000 - 400, bottom end 26400 = 29700 - 3300.
        QTest::newRow("exactly at both margins") << 18900 << 25100 << 6 << 0 << true;
        QTest::newRow("one past the right") << 18901 << 25100 << 6 << 0 << false;
        QTest::newRow("one past the bottom") << 18900 << 25101 << 6 << 0 << false;
        // Slot 49 is checked as well, although the sheet's area count is not set in this test.
        QTest::newRow("last slot checked") << 18901 << 0 << 6 << 49 << false;
        // An area with no patches is skipped even when it lies far off the sheet.
        QTest::newRow("no patches ignored") << 30000 << 30000 << 0 << 0 << true;
        // INT_MAX plus the area's 1700 would overflow an int; the check must still report no fit.
        QTest::newRow("huge values do not wrap") << INT_MAX << INT_MAX << 6 << 0 << false;
    }

    void chartFitsSheetMargins()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, patchCount);
        QFETCH(int, slot);
        QFETCH(bool, fits);
        ChartDefinitionDataSheets chart;
        chart.SheetCount = 2;
        chart.Sheets = NewSheets(2);
        // The first sheet is always clear and the second carries the case, so the check has to
        // look at every sheet, not only the first.
        PlaceArea(&chart.Sheets[0], 0, 400, 0, 6); // a fitting area on the first sheet
        PlaceArea(&chart.Sheets[1], slot, x, y, patchCount);
        QCOMPARE(ChartFitsSheetMargins(chart), fits);
        ClearChartDefinitionData(&chart);
    }

    // The chart editor's QR check on stored pages, with the code at the side it is drawn: a code 20 mm a side at
    // (50 mm, 50 mm) with an inset of 237 keeps clear up to 5000 + 2000 + 2 x 763 - 1 = 8525 both ways; its
    // bottom may reach 29700 - 3300 = 26400. The second page carries the case; the first is clear.
    void barcodePlacement_data()
    {
        QTest::addColumn<int>("barcode");
        QTest::addColumn<int>("codeY");
        QTest::addColumn<int>("gridX");
        QTest::addColumn<int>("placement");
        const int clear = int(BarcodePlacement::Clear);
        const int over = int(BarcodePlacement::OverPatches);
        const int beyond = int(BarcodePlacement::BeyondPrintRange);
        // The grid's left edge at 8525 is the last unit of the code's zone, so the grid counts as
        // over it; at 8526 it is clear.
        QTest::newRow("grid on the zone's right edge") << 1 << 5000 << 8525 << over;
        QTest::newRow("grid one past it") << 1 << 5000 << 8526 << clear;
        // A grid at 5000 - 1699 = 3301 covers up to 3301 + 1700 - 1 = 5000, touching the code's
        // left edge; one unit further left, its last unit is 4999 and it is clear.
        QTest::newRow("grid ending on the code's left edge") << 1 << 5000 << 5000 - 1699 << over;
        QTest::newRow("grid ending just left of it") << 1 << 5000 << 5000 - 1700 << clear;
        // A code at 24400 with a side of 2000 ends at 26400, on the bottom margin; at 24401 it
        // runs one unit into it.
        QTest::newRow("code ending on the bottom margin") << 1 << 24400 << 8526 << clear;
        QTest::newRow("code one into it") << 1 << 24401 << 8526 << beyond;
        // When the code is both past the print range and over the grid, the print-range result is
        // the one returned.
        QTest::newRow("beyond the print range is said first") << 1 << 24401 << 8525 << beyond;
        // With no code on the chart the result is Clear, whatever the positions.
        QTest::newRow("a chart without a QR code") << 0 << 24401 << 8525 << clear;
    }
    void barcodePlacement()
    {
        QFETCH(int, barcode);
        QFETCH(int, codeY);
        QFETCH(int, gridX);
        QFETCH(int, placement);
        ChartDefinitionDataSheets chart;
        chart.Barcode = barcode;
        chart.SheetCount = 2;
        chart.Sheets = NewSheets(2);
        for (int s = 0; s < 2; ++s) {
            // The stored size is not the one drawn: only the side given counts.
            chart.Sheets[s].BarcodeLeftTopX = 5000;
            chart.Sheets[s].BarcodeLeftTopY = s == 1 ? codeY : 5000;
            // The stored size of 100 is ignored; the side comes from the callback passed to the
            // check.
            chart.Sheets[s].BarcodeWidth = chart.Sheets[s].BarcodeHeight = 100;
        }
        // The first sheet's grid starts at x 9000, right of the zone's last unit 8525, so that
        // sheet is clear.
        PlaceArea(&chart.Sheets[0], 0, 9000, 5000, 6);
        // The grid starts 500 below the code's top and is 1300 tall, so it always overlaps the
        // code vertically and only gridX decides the overlap.
        PlaceArea(&chart.Sheets[1], 3, gridX, codeY + 500, 6); // 2 x 3 patches: 1700 wide
        // The callback returns 2000 for any argument as the code's drawn side; 237 is the inset
        // used in the data rows' sums.
        QCOMPARE(int(CheckBarcodePlacement(chart, [](int) { return 2000; }, 237)), placement);
        ClearChartDefinitionData(&chart);
    }

    void fillSheetInfoRecord_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("code");
        QTest::addColumn<int>("areaCount");
        QTest::newRow("upper-cased, zero-padded") << QStringLiteral("abcDef1") << QByteArray("ABCDEF1") << 2;
        // A name of exactly 16 bytes fills the field with no zero after it; a longer one is cut at
        // 16 bytes.
        QTest::newRow("16 bytes, no terminator") << QStringLiteral("abcdefghijklmnop")
                                                 << QByteArray("ABCDEFGHIJKLMNOP") << 3;
        QTest::newRow("cut at 16 bytes") << QStringLiteral("abcdefghijklmnopqrst") << QByteArray("ABCDEFGHIJKLMNOP")
                                         << 0;
        // An area count of 60 is clamped to 50 in the record.
        QTest::newRow("area count clamped") << QStringLiteral("x") << QByteArray("X") << 60;
    }

    void fillSheetInfoRecord()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, code);
        QFETCH(int, areaCount);
        ChartDefinitionDataSheets chart;
        chart.ChartName = name;
        chart.SheetCount = 3;
        chart.Sheets = NewSheets(3);
        // The record is filled for the second of three sheets, which is why the expected page word
        // below is 2.
        ChartDefinitionData::Sheet &sheet = chart.Sheets[1];
        sheet.PatchCount = 1234;
        sheet.AreaCount = areaCount;
        for (int a = 0; a < kMaxAreaCount; ++a) // slots past the count hold values that must not show
            sheet.Areas[a] = {a + 1, a + 100, a + 1000};

        SheetInfoRecord record;
        // Filling with 0xAB shows any byte the fill leaves untouched, so the zero padding to the
        // end of the record is checked too.
        std::memset(&record, 0xAB, sizeof record);
        FillSheetInfoRecord(&record, chart, 1);

        // Negative counts become 0 and counts over 50 become 50.
        const int used = qBound(0, areaCount, 50);
        QByteArray expected(8, '\0');
        expected += code.leftJustified(16, '\0', true);
        // After 8 zero bytes and the 16-byte code come the sheet count 3, the page number 2 for
        // index 1, the patch count and the clamped area count.
        expected += Le32(3) + Le32(2) + Le32(1234) + Le32(used);
        for (int a = 0; a < 50; ++a)
            expected += a < used ? Le32(a + 1) + Le32(a + 100) + Le32(a + 1000) : QByteArray(12, '\0');
        expected += QByteArray(1172 - 640, '\0');
        QCOMPARE(expected.size(), 1172);
        const QByteArray actual(reinterpret_cast<const char *>(&record), int(sizeof record));
        // The first byte that differs stops the test and names its offset.
        for (int i = 0; i < expected.size(); ++i)
            QVERIFY2(actual.at(i) == expected.at(i), qPrintable(QStringLiteral("byte %1").arg(i)));
        ClearChartDefinitionData(&chart);
    }

    // A printed page's code names its own chart, whatever the name's letters, and no other chart.
    void codeNamesTheChartItWasWrittenFor_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("named");
        // Each of the 10 characters takes 3 bytes in UTF-8, so the code holds 5 whole characters
        // and the first byte of the sixth.
        const QString written = QStringLiteral("色見本チャート第二版"); // 30 bytes in UTF-8: the code keeps 16
        QTest::newRow("its own name") << written << 2 << true;
        // The page count is part of the match, so the same name with 3 pages does not match.
        QTest::newRow("another page count") << written << 3 << false;
        // This name differs only in the ninth character, beyond the 16 stored bytes, so it
        // matches.
        QTest::newRow("alike in the code's 16 bytes") << QStringLiteral("色見本チャート第三版") << 2 << true;
        // The fourth character differs, inside the 16 bytes, so it does not match.
        QTest::newRow("a name of other first bytes") << QStringLiteral("色見本表") << 2 << false;
    }

    void codeNamesTheChartItWasWrittenFor()
    {
        QFETCH(QString, asked);
        QFETCH(int, pages);
        QFETCH(bool, named);
        ChartDefinitionDataSheets chart;
        chart.ChartName = QStringLiteral("色見本チャート第二版");
        chart.SheetCount = 2;
        chart.Sheets = NewSheets(2);
        SheetInfoRecord record;
        FillSheetInfoRecord(&record, chart, 1);
        // The chart is cleared before the comparison, so the match depends only on the record, the
        // name asked and the page count.
        ClearChartDefinitionData(&chart);
        QCOMPARE(CodeNamesChart(record, asked, pages), named);
    }

    // Boxes and the passed-over list name the chart a code carries by the whole characters of its 16 bytes.
    void codeNamedByItsWholeCharacters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        // ASCII is upper-cased and cut at 16 bytes.
        QTest::newRow("ASCII, cut") << QStringLiteral("Proof-Coated-2026-A") << QStringLiteral("PROOF-COATED-202");
        // Five characters take 15 bytes; the 16th byte is the start of the sixth character, and
        // that partial character is not shown.
        QTest::newRow("Japanese, cut in the sixth character") << QStringLiteral("色見本チャート第二版")
                                                              << QStringLiteral("色見本チャ");
        // Upper-cased, "PAPIER-COUCHÉ-" takes 15 bytes; the 16th is the first half of the next É,
        // which is left out.
        QTest::newRow("accented, cut in the last É") << QStringLiteral("Papier-Couché-Été")
                                                     << QStringLiteral("PAPIER-COUCHÉ-");
        // Nine bytes fit whole, and katakana are not changed by upper-casing.
        QTest::newRow("whole") << QStringLiteral("テスト") << QStringLiteral("テスト");
    }

    void codeNamedByItsWholeCharacters()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        ChartDefinitionDataSheets chart;
        chart.ChartName = name;
        chart.SheetCount = 1;
        chart.Sheets = NewSheets(1);
        SheetInfoRecord record;
        FillSheetInfoRecord(&record, chart, 0);
        ClearChartDefinitionData(&chart);
        QCOMPARE(SheetChartCode(record), shown);
    }

    void findRecords()
    {
        ChartDefinitionData::PatchColor patches[3];
        patches[0] = {1, 0, 0, 0, 1, {}};
        patches[1] = {2, 1, 2, 3, 1, {}};
        patches[2] = {3, 1, 2, 3, 1, {}}; // duplicate position
        ChartDefinitionData::PatchColor found;
        found.ID = -5;
        // A count of 0 finds nothing and leaves the output as it was.
        QVERIFY(!FindChartPatch(patches, 0, 0, 0, 0, &found));
        QCOMPARE(found.ID, -5);
        // The same three values in another order do not match, so each key is compared with its
        // own field.
        QVERIFY(!FindChartPatch(patches, 3, 1, 3, 2, &found));
        QCOMPARE(found.ID, -5);
        // Two patches share this position; the first one, ID 2, is the one returned.
        QVERIFY(FindChartPatch(patches, 3, 1, 2, 3, &found));
        QCOMPARE(found.ID, 2);

        MeasurementData::PatchData records[3];
        records[1].Area = 4;
        records[1].Row = 5;
        records[1].Column = 6;
        records[1].Values[0] = 11;
        records[2] = records[1];
        records[2].Values[0] = 22;
        MeasurementData::PatchData record;
        record.ID = -5;
        QVERIFY(!FindPatchMeasurement(records, 0, 0, 0, 0, &record));
        QCOMPARE(record.ID, -5);
        // Records 1 and 2 share the position; the first, with value 11, is returned.
        QVERIFY(FindPatchMeasurement(records, 3, 4, 5, 6, &record));
        QCOMPARE(record.Values[0], 11.0f);
        // Only the position is compared, so records that differ only in their values count as the
        // same.
        QVERIFY(IsSamePatchPosition(records[1], records[2]));
        QVERIFY(!IsSamePatchPosition(records[0], records[1]));
        QVERIFY(IsSamePatchPosition(patches[1], patches[2]));
    }

    void anyMeasuredValue()
    {
        MeasurementData::PatchData record;
        record.ColorValue[0] = 1; // colour values are not instrument values
        // A default record has no instrument value, and colour values do not count.
        QVERIFY(!AnyMeasuredValue(record));
        record.Values[151] = std::numeric_limits<float>::quiet_NaN();
        // NaN counts as a measured value, and so does one in the last slots such as index 151.
        QVERIFY(AnyMeasuredValue(record));
        record.Values[151] = 0;
        record.Values[0] = -0.001f;
        // Even a tiny negative value counts, so the test is for anything other than zero.
        QVERIFY(AnyMeasuredValue(record));
    }

    void isSameMeasurementKey_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<bool>("same");
        QTest::newRow("word 0 (ID)") << 0 << false;
        // Changing the area or Y leaves the key equal; ID, row, column and X each make it differ.
        QTest::newRow("word 1 (area) ignored") << 1 << true;
        QTest::newRow("word 2 (row)") << 2 << false;
        QTest::newRow("word 3 (column)") << 3 << false;
        QTest::newRow("word 4 (X)") << 4 << false;
        QTest::newRow("word 5 (Y) ignored") << 5 << true;
    }

    void isSameMeasurementKey()
    {
        QFETCH(int, word);
        QFETCH(bool, same);
        MeasurementData::PatchData a;
        a.ID = 1;
        a.Area = 2;
        a.Row = 3;
        a.Column = 4;
        a.X = 5;
        a.Y = 6;
        MeasurementData::PatchData b = a;
        // The pointers lead into b, so the data row picks which one field to raise by 1.
        int *const words[6] = {&b.ID, &b.Area, &b.Row, &b.Column, &b.X, &b.Y};
        *words[word] += 1;
        QCOMPARE(IsSameMeasurementKey(a, b), same);
    }

    void smallRecordHelpers()
    {
        // A DPI of 0 becomes 150, and any other value is kept.
        QCOMPARE(ImageDpiOrDefault(0), 150);
        QCOMPARE(ImageDpiOrDefault(300), 300);
        Setting::MeasureConditionSetting setting{};
        // A zero-initialised setting has no condition bit set; setting one bit is enough to count
        // as selected.
        QVERIFY(NoMeasurementConditionSelected(setting));
        setting.ConditionMask = 0x80000;
        QVERIFY(!NoMeasurementConditionSelected(setting));

        qint32 words[4] = {1, 2, 3, 4};
        // Exactly three words are written and the count is returned; the fourth stays 4.
        QCOMPARE(FillWords(words, 3, -1), 3);
        QCOMPARE(words[2], -1);
        QCOMPARE(words[3], 4);
        const qint32 source[2] = {8, 9};
        // Copying starts at the second word, so the first keeps the -1 written by the fill.
        QCOMPARE(CopyWords(words + 1, source, 2), 2);
        QCOMPARE(words[0], -1);
        QCOMPARE(words[1], 8);
        QCOMPARE(words[2], 9);
    }

    void folders()
    {
        // VAREMO_BUILD_DIR is set at build time; canonical paths are compared so that links or
        // relative forms do not matter.
        const QFileInfo expected(QStringLiteral(VAREMO_BUILD_DIR "/InitialData"));
        QVERIFY(expected.isDir());
        QCOMPARE(QFileInfo(InitialDataDir()).canonicalFilePath(), expected.canonicalFilePath());
        QCOMPARE(WithBinExtension(QStringLiteral("Setting")), QStringLiteral("Setting.bin"));
        QCOMPARE(BarcodeImagePath(), AppDataDir() + QStringLiteral("/barcode_image.tiff"));
    }

    void defaultUiFont_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("cjk");
        QTest::newRow("not yet chosen") << QString() << false;
        QTest::newRow("deu") << QStringLiteral("deu") << false;
        QTest::newRow("rus") << QStringLiteral("rus") << false;
        QTest::newRow("jpn") << QStringLiteral("jpn") << true;
        QTest::newRow("zho") << QStringLiteral("zho") << true;
    }
    void defaultUiFont()
    {
        QFETCH(QString, code);
        QFETCH(bool, cjk);
        // The UI language is global, so it is reset to empty right after the font is taken and
        // later tests see the default.
        SetUiLanguage(code);
        const QFont font = DefaultUiFont();
        SetUiLanguage(QString());
        QCOMPARE(font.pointSize(), 9);
        QCOMPARE(font.styleHint(), QFont::TypeWriter);
        QCOMPARE(font.styleStrategy(), QFont::PreferDefault);
        // Only for Japanese and Chinese is the family named explicitly; other languages leave the
        // family unchecked here.
        if (cjk)
            QCOMPARE(font.family(), QStringLiteral("Meiryo UI"));

        // What the font resolves to: proportional, a CJK font only for Japanese and Chinese.
        const QFontInfo resolved(font);
        // Despite the TypeWriter hint, the resolved font must not be fixed-pitch.
        QVERIFY2(!resolved.fixedPitch(), qPrintable(resolved.family()));
        const QStringList families = QFontDatabase().families();
        const QStringList cjkFonts = {QStringLiteral("Meiryo UI"), QStringLiteral("Noto Sans CJK JP"),
                                      QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")};
        // The resolved family is checked only where the last listed CJK family is installed, since
        // which font resolves depends on the fonts present.
        if (families.contains(QStringLiteral("WenQuanYi Micro Hei")))
            QVERIFY2(cjkFonts.contains(resolved.family()) == cjk, qPrintable(resolved.family()));
    }
};

// QTEST_MAIN creates the application and runs every slot; the moc include supplies the meta-object
// code for the Q_OBJECT class defined in this source file.
QTEST_MAIN(TestHelpers)
#include "test_helpers.moc"
