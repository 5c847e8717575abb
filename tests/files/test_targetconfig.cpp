// Chart import from target-configuration XML: geometry, page orders by row and by column, the index form,
// identifiers across pages, attribute mutations of one good file, hostile grids, the dispatch, the C locale and
// the read-back through the chart XML.

#include "xmlchartcheck.h"

namespace {

// Loads target-configuration XML, either the shared two-page fixture or documents built from the
// string templates below, and runs it through CIODataFile::ImportTargetConfigurationChart, or
// through ImportChartDefinition for the dispatch. Each slot then checks the return code, the
// layout and placement strings, colour values or the failure detail. ApplyEdits changes a loaded
// QDomDocument through short selector strings, so one good file yields many bad ones. Each _data
// table feeds the slot of the same name through QFETCH. Successful imports are read back with
// VerifyRoundTrip through the shared CIODataFile and temporary directory, and hostile cases also
// bound the growth of peak memory.
const char *const kFixture = "targetconfig/two_pages_24.xml";

// A chart with the fixture's base page and patch size, no alignment bar, and the given pages.
QByteArray TargetConfig(const QString &pages)
{
    // The base page is 210 × 297 mm with a 10 mm left and a 15 mm top margin, and patches are 6 ×
    // 6.5 mm with gaps of 1 and 0.5 mm under a 3 mm header. There is no AlignmentBar element, so
    // grids built on this start at 15 + 3 = 18 mm, which is 1800 in the layout strings. The pages
    // text goes in unescaped and must already be well-formed XML.
    return QStringLiteral("<root colorSpace=\"CMYK\"><basePageDescription Width=\"210\" Height=\"297\" "
                          "leftMargin=\"10\" topMargin=\"15\"><patchSpec patchWidth=\"6\" patchHeight=\"6.5\" "
                          "gapWidth=\"1\" gapHeight=\"0.5\" headerLength=\"3\"/></basePageDescription>"
                          "<TargetConfiguration><DesignSettings/></TargetConfiguration><pages>%1</pages></root>")
        .arg(pages)
        .toUtf8();
}

QString Page(int index, int rows, int columns, int total, const char *priority, const QString &patches)
{
    // The six arguments fill the attributes in order, and the patches text becomes the element's
    // content unescaped; the two-argument arg fills %5 and %6 in one pass.
    return QStringLiteral("<targetPage index=\"%1\" Rows=\"%2\" Columns=\"%3\" totalPatches=\"%4\" Priority=\"%5\">"
                          "%6</targetPage>")
        .arg(index)
        .arg(rows)
        .arg(columns)
        .arg(total)
        .arg(QLatin1String(priority), patches);
}

QString PatchById(int id)
{
    // The identifier is also the first device value, so a page from PatchesById stays inside the
    // 0–100 value range only while identifiers are at most 100; the tables here use at most 51.
    return QStringLiteral("<patchSpec Patch_ID=\"%1\" colorSpace=\"CMYK\" deviceValues=\"%1 0 0 0\"/>").arg(id);
}

QString PatchesById(int count)
{
    // Identifiers 1 to count in that order; a count of 0 gives an empty string.
    QString out;
    for (int i = 1; i <= count; ++i)
        out += PatchById(i);
    return out;
}

QString PatchesByIndex(const QStringList &indexes)
{
    // Index-form patches carry no Patch_ID. The strings are written as given, so repeated, zero or
    // non-numeric indexes can be tested, and every patch gets the device values 1 2 3 4.
    QString out;
    for (const QString &index : indexes)
        out += QStringLiteral("<patchSpec index=\"%1\" colorSpace=\"CMYK\" deviceValues=\"1 2 3 4\"/>").arg(index);
    return out;
}

// "selector:attribute=value" edits separated by "|"; the value "~" removes the attribute. Selectors: root, base,
// size (the base patch size), bar, pageN (N-th targetPage), patchN.M (M-th patch of page N).
void ApplyEdits(QDomDocument &document, const QString &edits)
{
    // Edits run from left to right, so a later edit can act on an attribute that an earlier one
    // removed, as in removing Patch_ID and then adding index.
    for (const QString &edit : edits.split(QLatin1Char('|'))) {
        const int colon = edit.indexOf(QLatin1Char(':'));
        // The first '=' ends the attribute name, so the value may itself hold blanks, as in
        // deviceValues=1 2 3 4,5.
        const int eq = edit.indexOf(QLatin1Char('='));
        const QString selector = edit.left(colon);
        // For "patch1.2:index=2", colon is 8 and eq is 14, which gives the selector "patch1.2",
        // the attribute "index" (5 characters from 9) and the value "2".
        const QString attribute = edit.mid(colon + 1, eq - colon - 1);
        const QString value = edit.mid(eq + 1);
        const QDomElement root = document.documentElement();
        QDomElement target;
        if (selector == QLatin1String("root"))
            target = root;
        else if (selector == QLatin1String("base"))
            target = root.firstChildElement(QStringLiteral("basePageDescription"));
        else if (selector == QLatin1String("size"))
            target = root.firstChildElement(QStringLiteral("basePageDescription"))
                         .firstChildElement(QStringLiteral("patchSpec"));
        else if (selector == QLatin1String("bar"))
            target = document.elementsByTagName(QStringLiteral("AlignmentBar")).item(0).toElement();
        else {
            // Any selector other than the four named ones is cut as a page or patch selector: four
            // characters are dropped after "page", and five, the length of "patch", otherwise.
            const int prefix = selector.startsWith(QLatin1String("page")) ? 4 : 5;
            const QStringList numbers = selector.mid(prefix).split(QLatin1Char('.'));
            const QDomNodeList pages = document.elementsByTagName(QStringLiteral("targetPage"));
            // Page and patch numbers are 1-based: "page2" is item 1 of all targetPage elements in
            // document order. A number that does not parse gives toInt 0 and item -1, which is a
            // null node.
            target = pages.item(numbers.at(0).toInt() - 1).toElement();
            // The patch number counts only patchSpec elements below that page, so "patch2.24" is
            // the 24th patch of the second page, not of the whole document.
            if (numbers.size() > 1)
                target = target.elementsByTagName(QStringLiteral("patchSpec"))
                             .item(numbers.at(1).toInt() - 1)
                             .toElement();
        }
        // A selector that matches nothing ends the whole test run, so a row can never silently
        // test the unedited file.
        if (target.isNull())
            qFatal("no element for %s", qPrintable(edit));
        // "~" stands for removal, so no edit can set an attribute to a literal tilde.
        if (value == QLatin1String("~"))
            target.removeAttribute(attribute);
        else
            target.setAttribute(attribute, value);
    }
}

} // namespace

class TestTargetConfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Varemo"));
        // The directory is checked once here because the round-trip and dispatch slots write their
        // files into it.
        QVERIFY(m_dir.isValid());
    }

    // Two pages of 24, each numbered from 1: identifiers run on, patches go down the columns.
    void goodChart()
    {
        ChartGuard guard;
        const QDomDocument document = LoadFixtureDocument(kFixture);
        QCOMPARE(m_file.ImportTargetConfigurationChart(&guard.chart, document.documentElement()), 0);
        const ChartDefinitionDataSheets &chart = guard.chart;
        QCOMPARE(chart.SheetCount, 2);
        // 48 = 2 pages × 24 patches, counted over the whole chart.
        QCOMPARE(chart.ChartPatchCount, 48);
        QCOMPARE(chart.Recog, int(ChartDefinitionData::RecogCombine));
        // left 10 mm + 11 mm; top 15 + header 3 + bar 4 + 2 mm; pitch = size + gap.
        const QString page = QStringLiteral("21000x29700:4x6(2100,2400,600,650,700,700)");
        // Each sheet reads as page size, then rows × columns with left, top, patch width, patch
        // height and the two pitches, all in hundredths of a millimetre. Here 4 × 6 cells hold the
        // 24 patches, the top is 1500 + 300 + 400 + 200 = 2400, and both pitches are 700 (600 +
        // 100 and 650 + 50).
        QCOMPARE(Layout(chart), page + QStringLiteral(" | ") + page);
        for (int s = 0; s < 2; ++s) {
            for (int p = 0; p < 24; ++p) {
                const ChartDefinitionData::PatchColor &patch = chart.Sheets[s].Patches[p];
                // Identifiers run on across pages and go down columns of 4 rows: identifier 30 on
                // the second sheet gives 30 − 24 − 1 = 5, which is column 1, row 1.
                QCOMPARE(patch.ID - 24 * s - 1, patch.Column * 4 + patch.Row);
            }
        }
        // ValuesOf picks a patch by identifier over the whole chart, so 25 is the first patch of
        // the second page and 24 the last of the first page.
        QCOMPARE(ValuesOf(chart, 25), QStringLiteral("4/20/99/0.5"));
        QCOMPARE(ValuesOf(chart, 24), QStringLiteral("96/10/76/12"));
        VerifyRoundTrip(m_file, chart, m_dir);
    }

    // The top margin takes the alignment bar only when "IsTop" is exactly "True".
    void alignmentBar_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("top");
        // Only the exact text True moves the grid down by the bar, to 1500 + 300 + 400 + 200 =
        // 2400; every other value gives 1500 + 300 = 1800.
        QTest::newRow("True") << "bar:IsTop=True" << 2400;
        QTest::newRow("true") << "bar:IsTop=true" << 1800;
        QTest::newRow("False") << "bar:IsTop=False" << 1800;
        QTest::newRow("absent") << "bar:IsTop=~" << 1800;
        // While IsTop is not exactly True, a Thickness that is not a number does not fail the
        // import; the "thickness x" mutation below, on the unedited fixture, does fail.
        QTest::newRow("true with broken thickness") << "bar:IsTop=true|bar:Thickness=x" << 1800;
    }
    void alignmentBar()
    {
        QFETCH(QString, edit);
        QFETCH(int, top);
        QDomDocument document = LoadFixtureDocument(kFixture);
        ApplyEdits(document, edit);
        ChartGuard guard;
        QCOMPARE(m_file.ImportTargetConfigurationChart(&guard.chart, document.documentElement()), 0);
        // The second sheet's first placement is read, so the bar offset must reach every page and
        // not only the first.
        QCOMPARE(guard.chart.Sheets[1].Placements[0].LeftTopY, top);
    }

    // The 11 mm are added before the zero test: a left margin of 0 keeps the file's page.
    void leftMarginZero()
    {
        QDomDocument document = LoadFixtureDocument(kFixture);
        ApplyEdits(document, QStringLiteral("base:leftMargin=0"));
        ChartGuard guard;
        QCOMPARE(m_file.ImportTargetConfigurationChart(&guard.chart, document.documentElement()), 0);
        // The margin becomes 0 + 11 mm = 1100 while the page keeps 21000 × 29700, because the zero
        // test sees 11 mm rather than 0.
        QCOMPARE(Layout(guard.chart).section(QLatin1String(" | "), 0, 0),
                 QStringLiteral("21000x29700:4x6(1100,2400,600,650,700,700)"));
    }

    // Without a page size every page is sized from its own grid, with 5 mm margins.
    void derivedPageSizePerPage()
    {
        QDomDocument document = LoadFixtureDocument(kFixture);
        // A Width of 0 removes the page size. Page 2 also gets 5 rows, which still has room for
        // its 24 patches in 5 × 6 = 30 cells, so the two derived heights differ.
        ApplyEdits(document, QStringLiteral("base:Width=0|page2:Rows=5"));
        ChartGuard guard;
        QCOMPARE(m_file.ImportTargetConfigurationChart(&guard.chart, document.documentElement()), 0);
        // 6 columns of 6 mm with 5 gaps of 1 mm, plus 5 mm on each side: 3600 + 500 + 1000 = 5100.
        QCOMPARE(guard.chart.Sheets[0].Width, 6 * 600 + 5 * 100 + 1000);
        // 4 rows of 6.5 mm with 3 gaps of 0.5 mm: 2600 + 150 + 1000 = 3750; with 5 rows, page 2
        // gives 3250 + 200 + 1000 = 4450.
        QCOMPARE(guard.chart.Sheets[0].Height, 4 * 650 + 3 * 50 + 1000);
        QCOMPARE(guard.chart.Sheets[1].Width, 6 * 600 + 5 * 100 + 1000);
        QCOMPARE(guard.chart.Sheets[1].Height, 5 * 650 + 4 * 50 + 1000);
        // On a derived page the grid starts 500 in on both axes, so neither the 10 mm margin nor
        // the header and bar offset carry over.
        QCOMPARE(guard.chart.Sheets[0].Placements[0].LeftTopX, 500);
        QCOMPARE(guard.chart.Sheets[1].Placements[0].LeftTopY, 500);
        VerifyRoundTrip(m_file, guard.chart, m_dir);
    }

    // Short pages: by row the last row is short, by column the last column.
    void shortPages_data()
    {
        QTest::addColumn<QString>("priority");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("placement");
        // Row priority on 3 × 4 cells with 10 patches: rows 0 and 1 are full and row 2 holds 2,
        // which gives a 2 × 4 block at 1800 and a 1 × 2 block at 1800 + 2 × 700 = 3200.
        // Identifiers still go down the columns: 1, 2, 3 in column 0 and 9, 10 in column 3.
        QTest::newRow("Row") << "Row"
                             << "21000x29700:2x4(2100,1800,600,650,700,700) 1x2(2100,3200,600,650,700,700)"
                             << "1@0.0.0.0 4@0.0.0.1 7@0.0.0.2 9@0.0.0.3 2@0.0.1.0 5@0.0.1.1 8@0.0.1.2 "
                                "10@0.0.1.3 3@0.1.0.0 6@0.1.0.1";
        // Column priority: the columns hold 3, 3, 3 and 1 patches, so row 0 is a 1 × 4 block and
        // rows 1–2 form a 2 × 3 block at 1800 + 700 = 2500. In each placement, the four numbers
        // after the identifier are sheet, block, row in block and column in block.
        QTest::newRow("Column") << "Column"
                                << "21000x29700:1x4(2100,1800,600,650,700,700) 2x3(2100,2500,600,650,700,700)"
                                << "1@0.0.0.0 4@0.0.0.1 7@0.0.0.2 10@0.0.0.3 2@0.1.0.0 5@0.1.0.1 8@0.1.0.2 "
                                   "3@0.1.1.0 6@0.1.1.1 9@0.1.1.2";
    }
    void shortPages()
    {
        QFETCH(QString, priority);
        QFETCH(QString, layout);
        QFETCH(QString, placement);
        QDomDocument document;
        // Both rows build the same 3 × 4 page with 10 of its 12 cells filled, and only Priority
        // differs; the false argument turns namespace processing off.
        QVERIFY(document.setContent(TargetConfig(Page(1, 3, 4, 10, priority.toLatin1().constData(), PatchesById(10))),
                                    false));
        ChartGuard guard;
        QCOMPARE(m_file.ImportTargetConfigurationChart(&guard.chart, document.documentElement()), 0);
        QCOMPARE(Layout(guard.chart), layout);
        QCOMPARE(Placement(guard.chart), placement);
        VerifyRoundTrip(m_file, guard.chart, m_dir);
    }

    // Patches placed by index take the index as their identifier, then the chart-wide offset.
    void indexForm()
    {
        QDomDocument document;
        // The first page takes identifiers 1 to 6, so the index-form page adds that offset. Its
        // elements are listed as indexes 6 down to 1.
        QVERIFY(document.setContent(TargetConfig(Page(1, 2, 3, 6, "Column", PatchesById(6)) +
                                                 Page(2, 2, 3, 6, "Column",
                                                      PatchesByIndex({"6", "5", "4", "3", "2", "1"}))),
                                    false));
        ChartGuard guard;
        QCOMPARE(m_file.ImportTargetConfigurationChart(&guard.chart, document.documentElement()), 0);
        // Starting at the seventh blank-separated token keeps the second sheet only. Index 1
        // becomes 7 at block 0, row 0, column 0, so the index and not the element order picks the
        // cell, going down the columns.
        QCOMPARE(Placement(guard.chart).section(QLatin1Char(' '), 6),
                 QStringLiteral("7@1.0.0.0 9@1.0.0.1 11@1.0.0.2 8@1.0.1.0 10@1.0.1.1 12@1.0.1.2"));
    }

    // Single-attribute mutations of the good file.
    void mutations_data()
    {
        QTest::addColumn<QString>("edits");
        QTest::addColumn<int>("code");
        // Page indexes must cover 1 to the page count, once each. A repeated 1, a 3 with only 2
        // pages, and 0 all give 70006, while text that is not a number gives 70011.
        QTest::newRow("page index repeated") << "page2:index=1" << 70006;
        QTest::newRow("page index beyond") << "page2:index=3" << 70006;
        QTest::newRow("page index 0") << "page1:index=0" << 70006;
        QTest::newRow("page index x") << "page2:index=x" << 70011;
        // Patch_ID is removed before index is added, so the first page mixes both forms.
        QTest::newRow("forms mixed") << "patch1.2:Patch_ID=~|patch1.2:index=2" << 70011;
        // A CMYK patch needs exactly four device values, each from 0 to 100; the limits themselves
        // pass.
        QTest::newRow("9 device values") << "patch1.1:deviceValues=1 2 3 4 5 6 7 8 9" << 70006;
        QTest::newRow("3 device values") << "patch1.1:deviceValues=1 2 3" << 70006;
        QTest::newRow("value 100.5") << "patch2.3:deviceValues=1 2 100.5 4" << 70006;
        QTest::newRow("value -0.5") << "patch2.3:deviceValues=-0.5 2 3 4" << 70006;
        QTest::newRow("value limits") << "patch2.3:deviceValues=0 100 0 100" << 0;
        QTest::newRow("value x") << "patch1.5:deviceValues=1 2 x 4" << 70011;
        QTest::newRow("value nan") << "patch1.5:deviceValues=1 2 nan 4" << 70011;
        // "4,5" gives 70011 like x and nan, not the 70006 of the rows with 3 or 9 values.
        QTest::newRow("value comma decimal") << "patch1.5:deviceValues=1 2 3 4,5" << 70011;
        QTest::newRow("patch colour space RGB") << "patch1.7:colorSpace=RGB" << 70006;
        QTest::newRow("patch colour space absent") << "patch1.7:colorSpace=~" << 70006;
        QTest::newRow("rows 0") << "page1:Rows=0" << 70006;
        QTest::newRow("rows -1") << "page1:Rows=-1" << 70006;
        QTest::newRow("rows x") << "page1:Rows=x" << 70011;
        QTest::newRow("columns 0") << "page2:Columns=0" << 70006;
        // The fixture's page has 4 × 6 = 24 cells and 24 patches, so a total of 25 exceeds the
        // grid and 23 is fewer than the patches given.
        QTest::newRow("total above rows x columns") << "page1:totalPatches=25" << 70006;
        QTest::newRow("more patches than total") << "page1:totalPatches=23" << 70006;
        QTest::newRow("total 0") << "page1:totalPatches=0" << 70006;
        // 1001 × 1000 cells are refused, while the 1 × 1000000 grid in pageCases passes, so the
        // bound on cells lies from 1000000 up to below 1001000.
        QTest::newRow("grid above bound") << "page1:Rows=1001|page1:Columns=1000" << 70006;
        // Both sides are INT_MAX, so the product must be refused rather than wrap around.
        QTest::newRow("grid product beyond int") << "page1:Rows=2147483647|page1:Columns=2147483647" << 70006;
        QTest::newRow("priority lower case") << "page2:Priority=row" << 70006;
        // The second page's identifiers are offset by the first page's 24. Patch_ID 9975 on its
        // last patch becomes 9999 and passes, while 9976 becomes 10000 and is refused.
        QTest::newRow("final id 9999") << "patch2.24:Patch_ID=9975" << 0;
        QTest::newRow("final id 10000") << "patch2.24:Patch_ID=9976" << 70006;
        QTest::newRow("id 0") << "patch1.1:Patch_ID=0" << 70006;
        // The root's colour space is checked apart from each patch's own colorSpace, which must
        // also be CMYK.
        QTest::newRow("chart colour space unknown") << "root:colorSpace=XYZ" << 70006;
        QTest::newRow("chart colour space absent") << "root:colorSpace=~" << 70006;
        QTest::newRow("patch width x") << "size:patchWidth=x" << 70011;
        QTest::newRow("patch width comma") << "size:patchWidth=6,5" << 70011;
        // A missing headerLength gives 70011, the code of the widths that do not parse.
        QTest::newRow("header length absent") << "size:headerLength=~" << 70011;
        // 1e300 parses as a number but does not fit an int length, so it gets 70006 rather than
        // 70011.
        QTest::newRow("gap beyond int") << "size:gapWidth=1e300" << 70006;
        QTest::newRow("page width beyond int") << "base:Width=1e300" << 70006;
        QTest::newRow("thickness x") << "bar:Thickness=x" << 70011;
    }
    void mutations()
    {
        QFETCH(QString, edits);
        QFETCH(int, code);
        // The peak is sampled before loading, so the bound covers the load as well as the import.
        const long before = PeakKilobytes();
        QDomDocument document = LoadFixtureDocument(kFixture);
        ApplyEdits(document, edits);
        ChartGuard guard;
        QCOMPARE(m_file.ImportTargetConfigurationChart(&guard.chart, document.documentElement()), code);
        QVERIFY2(PeakKilobytes() - before < kHostileGrowthKilobytes, "a declared count made the import allocate");
        // No refusal goes unexplained.
        QVERIFY(!m_file.LastFailureDetail().isEmpty());
    }

    void mutationDetails_data()
    {
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QString>("detail"); // after "line N: "
        QTest::newRow("page index repeated") << "page2:index=1"
                                             << "targetPage: page index 1 is outside 1\u20132 or comes twice";
        QTest::newRow("priority") << "page2:Priority=row" << "targetPage: Priority \"row\" is neither Row nor Column";
        QTest::newRow("value") << "patch2.3:deviceValues=1 2 100.5 4"
                               << "patchSpec: colour value 100.5 is outside 0\u2013100";
        QTest::newRow("patch width") << "size:patchWidth=x" << "patchSpec: patchWidth \"x\" is not a number";
    }
    void mutationDetails()
    {
        QFETCH(QString, edits);
        QFETCH(QString, detail);
        QDomDocument document = LoadFixtureDocument(kFixture);
        ApplyEdits(document, edits);
        ChartGuard guard;
        QVERIFY(m_file.ImportTargetConfigurationChart(&guard.chart, document.documentElement()) != 0);
        const QString got = m_file.LastFailureDetail();
        // Only the prefix and the suffix are compared, so the line number may be any value; the
        // ranges use an en dash, U+2013.
        QVERIFY2(got.startsWith(QLatin1String("line ")) && got.endsWith(QStringLiteral(": ") + detail),
                 qPrintable(got));
    }

    void missingElements_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::newRow("base page") << "basePageDescription";
        QTest::newRow("base patch size") << "patchSpec";
        QTest::newRow("target configuration") << "TargetConfiguration";
        QTest::newRow("design settings") << "DesignSettings";
        QTest::newRow("pages") << "pages";
        QTest::newRow("first target page") << "targetPage";
    }
    void missingElements()
    {
        QFETCH(QString, tag);
        QDomDocument document = LoadFixtureDocument(kFixture);
        // The first element with the tag in document order is renamed, so the import no longer
        // finds it while the rest of the file stays the same.
        document.elementsByTagName(tag).item(0).toElement().setTagName(QStringLiteral("renamed"));
        ChartGuard guard;
        QCOMPARE(m_file.ImportTargetConfigurationChart(&guard.chart, document.documentElement()), 70006);
    }

    // Small documents for the index form and grids the grouping breaks up.
    void pageCases_data()
    {
        QTest::addColumn<QString>("pages");
        QTest::addColumn<int>("code");
        // An empty pages element leaves the chart without any targetPage.
        QTest::newRow("no target page") << "" << 70006;
        // Indexes on a 2 × 2 page with a total of 4 must be 1 to 4, once each: a repeat, 0 and 5
        // give 70006, while x gives 70011 with only two patches present.
        QTest::newRow("index repeated") << Page(1, 2, 2, 4, "Column", PatchesByIndex({"1", "2", "2", "3"})) << 70006;
        QTest::newRow("index 0") << Page(1, 2, 2, 4, "Column", PatchesByIndex({"0", "1", "2", "3"})) << 70006;
        QTest::newRow("index beyond total") << Page(1, 2, 2, 4, "Column", PatchesByIndex({"1", "2", "3", "5"}))
                                            << 70006;
        QTest::newRow("index x") << Page(1, 2, 2, 4, "Column", PatchesByIndex({"1", "x"})) << 70011;
        // Three patches against a declared total of 4 are refused.
        QTest::newRow("too few patches") << Page(1, 2, 2, 4, "Column", PatchesById(3)) << 70006;
        // N rows × 2 columns holding N patches in Column order pass at N = 50 and are refused at N
        // = 51.
        QTest::newRow("50 runs") << Page(1, 50, 2, 50, "Column", PatchesById(50)) << 0;
        QTest::newRow("51 runs") << Page(1, 51, 2, 51, "Column", PatchesById(51)) << 70006;
        QTest::newRow("one row by row") << Page(1, 1, 5, 3, "Row", PatchesById(3)) << 0;
        // One patch on 1 × 1000000 cells succeeds, and the memory bound below must still hold.
        QTest::newRow("wide grid, one patch") << Page(1, 1, 1000000, 1, "Row", PatchesById(1)) << 0;
    }
    void pageCases()
    {
        QFETCH(QString, pages);
        QFETCH(int, code);
        const long before = PeakKilobytes();
        QDomDocument document;
        QVERIFY(document.setContent(TargetConfig(pages), false));
        ChartGuard guard;
        QCOMPARE(m_file.ImportTargetConfigurationChart(&guard.chart, document.documentElement()), code);
        QVERIFY2(PeakKilobytes() - before < kHostileGrowthKilobytes, "a declared count made the import allocate");
    }

    // ---- Through the XML entry ----------------------------------------------------------------------

    void dispatch_data()
    {
        QTest::addColumn<int>("fileType");
        QTest::newRow("xml filter") << 0;
        // Both filter values reach the target-configuration reader for this file.
        QTest::newRow("cxf filter") << 2;
    }
    void dispatch()
    {
        QFETCH(int, fileType);
        ChartGuard guard;
        int kind = 0;
        int count = 0;
        QCOMPARE(m_file.ImportChartDefinition(&guard.chart, &kind, &count, FixturePath(kFixture), fileType), 0);
        // A successful import reports kind 7, and count stays 0.
        QCOMPARE(kind, 7);
        QCOMPARE(count, 0);
        QCOMPARE(guard.chart.ChartPatchCount, 48);

        QDomDocument broken = LoadFixtureDocument(kFixture);
        ApplyEdits(broken, QStringLiteral("page1:Rows=x"));
        // ImportChartDefinition takes a path, so the broken document is first written to the
        // temporary directory.
        const QString path = WriteFixture(m_dir, QStringLiteral("broken.xml"), broken.toByteArray());
        ChartGuard failed;
        kind = 0;
        // kind is reset first so that a stale 7 cannot pass; a refused import still reports kind
        // 7.
        QCOMPARE(m_file.ImportChartDefinition(&failed.chart, &kind, &count, path, fileType), 70011);
        QCOMPARE(kind, 7);
    }

    void localeIndependent()
    {
        VerifyLocaleIndependent([this](ChartDefinitionDataSheets *chart) {
            // The fixture is loaded inside the lambda, so each call starts from an unedited
            // document.
            const QDomDocument document = LoadFixtureDocument(kFixture);
            return m_file.ImportTargetConfigurationChart(chart, document.documentElement());
        });
    }

private:
    TestHost m_host;
    // m_file is built from m_host's address. Members are initialised in declaration order, so
    // m_host must stay declared above m_file.
    CIODataFile m_file{&m_host};
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestTargetConfig)
#include "test_targetconfig.moc"
