// Chart import from CxF3 chart files: the object and colour readers, the layout from the custom attribute
// block for each instrument, attribute mutations of one good file, the dispatch, the C locale and the read-back
// through the chart XML.

#include "xmlchartcheck.h"

#include <QTextCodec>

namespace {

const char *const kCxfOpen = "<cc:CxF xmlns:cc=\"urn:varemo-test:cc\" xmlns:xrp=\"urn:varemo-test:xrp\">";
// Path of the valid chart fixture. Every chart-import test reloads it and changes at most its
// custom attributes or one element name, so each row starts from the same good file.
const char *const kFixture = "cxf/chart_2x3_9objects.cxf";

// The three values go into the XML text unchanged, with no trimming or checking. Padding such as "
// 7 " or text such as "nan" therefore reaches the reader exactly as written.
QString Rgb(const QString &r, const QString &g, const QString &b)
{
    return QStringLiteral("<cc:DeviceColorValues><cc:ColorRGB><cc:R>%1</cc:R><cc:G>%2</cc:G><cc:B>%3</cc:B>"
                          "</cc:ColorRGB></cc:DeviceColorValues>")
        .arg(r, g, b);
}

// CMYK under the given element, followed by spot colours given as "name=value" pairs.
QString Cmyk(const QString &tag, const QString &c, const QStringList &spots = QStringList())
{
    // Only Cyan varies. Magenta, Yellow and Black are fixed at 20, 30 and 40, which is why every
    // CMYK expectation below has those values in slots 2 to 4. The tag argument names both the
    // opening and the closing element, so a wrong tag still gives well-formed XML.
    QString xml = QStringLiteral("<cc:DeviceColorValues><%1><cc:Cyan>%2</cc:Cyan><cc:Magenta>20</cc:Magenta>"
                                 "<cc:Yellow>30</cc:Yellow><cc:Black>40</cc:Black>")
                      .arg(tag, c);
    for (const QString &spot : spots) {
        // QStringList::value returns an empty string when an index is out of range. A pair such as
        // "=5" therefore yields an empty spot name rather than a crash.
        const QStringList parts = spot.split(QLatin1Char('='));
        xml += QStringLiteral("<cc:SpotColor><cc:Name>%1</cc:Name><cc:Percentage>%2</cc:Percentage></cc:SpotColor>")
                   .arg(parts.value(0), parts.value(1));
    }
    return xml + QStringLiteral("</%1></cc:DeviceColorValues>").arg(tag);
}

QString Object(const QString &id, const QString &color)
{
    // A null id leaves out the Id attribute entirely, while an empty id writes Id="". The
    // readObjects rows test these two cases separately.
    const QString idAttribute = id.isNull() ? QString() : QStringLiteral(" Id=\"%1\"").arg(id);
    return QStringLiteral("<cc:Object ObjectType=\"Target\"%1>%2</cc:Object>").arg(idAttribute, color);
}

QString Collection(const QString &objects)
{
    // Only Resources and ObjectCollection are built here, with no CustomResources block. That is
    // enough for the object and colour readers but not for a full chart import, which uses
    // ChartFile.
    return QString::fromLatin1(kCxfOpen) + QStringLiteral("<cc:Resources><cc:ObjectCollection>") + objects +
           QStringLiteral("</cc:ObjectCollection></cc:Resources></cc:CxF>");
}

// A whole chart file: the objects and the custom attributes given as name=value pairs.
QByteArray ChartFile(const QString &objects, const QStringList &attributes)
{
    QString attributeText;
    for (const QString &a : attributes) {
        // Each pair is split at its first '=', so the value may itself contain '='. Values are not
        // XML-escaped, which is fine for the plain names and numbers the tests pass.
        const int eq = a.indexOf(QLatin1Char('='));
        attributeText += QStringLiteral(" %1=\"%2\"").arg(a.left(eq), a.mid(eq + 1));
    }
    // The attributes are placed on an otherwise empty xrp:CustomAttributes element. The result is
    // returned as UTF-8 bytes with no XML declaration.
    return (QString::fromLatin1(kCxfOpen) + QStringLiteral("<cc:Resources><cc:ObjectCollection>") + objects +
            QStringLiteral("</cc:ObjectCollection></cc:Resources><cc:CustomResources><xrp:Prism>"
                           "<xrp:CustomAttributes%1/></xrp:Prism></cc:CustomResources></cc:CxF>")
                .arg(attributeText))
        .toUtf8();
}

// Formats each patch as "ID:v/v/..." using ColorFormat + 2 values. For example, format 1 prints
// three values, as in "12:1/2/3", format 2 prints four, and format 4 prints six, as in
// "1:10/20/30/40/3/7".
QString PatchesText(const PatchList &patches)
{
    QStringList out;
    for (const ChartDefinitionData::PatchColor &p : patches) {
        QStringList values;
        for (int k = 0; k < p.ColorFormat + 2; ++k)
            values << QString::number(double(p.ColorValue[k]));
        out << QStringLiteral("%1:%2").arg(p.ID).arg(values.join(QLatin1Char('/')));
    }
    return out.join(QLatin1Char(' '));
}

QDomElement ElementByTag(const QDomDocument &document, const char *tag)
{
    // Returns the first element in document order with that qualified name, or a null element if
    // there is none. Documents here are parsed with namespace processing off, so "cc:Object" is
    // matched as plain text.
    return document.elementsByTagName(QLatin1String(tag)).item(0).toElement();
}

} // namespace

// All slots share one host, one CIODataFile and one temporary directory. LastFailureDetail is read
// straight after the call under test, so it always describes that call.
class TestCxfImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Varemo"));
        // The temporary directory must exist because the round-trip checks and the UTF-16 dispatch
        // row write files into it.
        QVERIFY(m_dir.isValid());
    }

    // ---- Object and colour readers ------------------------------------------------------------------

    void readObjects_data()
    {
        QTest::addColumn<QString>("objects");
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("inks");
        QTest::addColumn<int>("code");
        // The expected column holds either the patch text on success or the reader's failure
        // detail on refusal.
        QTest::addColumn<QString>("expected"); // for a refusal: its detail

        const QStringList none;
        const QString plain = Rgb("1", "2", "3");
        // Only "Patch12" carries its own identifier here. The row name says the number starts at
        // the first digit.
        QTest::newRow("id from first digit") << Object("Patch12", plain) << 1 << none << 0 << "12:1/2/3";
        // Objects are numbered by position from 1, counting every object. "A", "" and the missing
        // Id fall back to positions 1, 2 and 5, and "12abc" also falls back, to position 4, not
        // 12. "Patch7" keeps 7.
        QTest::newRow("ids by position from 1")
            << Object("A", plain) + Object("", Rgb("4", "5", "6")) + Object("Patch7", plain) +
                   Object("12abc", plain) + Object(QString(), plain)
            << 1 << none << 0 << "1:1/2/3 2:4/5/6 7:1/2/3 4:1/2/3 5:1/2/3";
        // Surrounding spaces are accepted and both ends of 0 to 255 are allowed. The detail for a
        // refused value names the line and the offending element.
        QTest::newRow("rgb limits") << Object("1", Rgb("0", "255", " 7 ")) << 1 << none << 0 << "1:0/255/7";
        QTest::newRow("rgb fraction") << Object("1", Rgb("127.5", "0", "0")) << 1 << none << 70015
                                      << "line 1: cc:R: \"127.5\" is not a number of this format";
        QTest::newRow("rgb 256") << Object("1", Rgb("0", "256", "0")) << 1 << none << 70015
                                 << "line 1: cc:G: colour value 256 is outside 0\u2013255";
        QTest::newRow("rgb -1") << Object("1", Rgb("0", "0", "-1")) << 1 << none << 70015
                                << "line 1: cc:B: colour value -1 is outside 0\u2013255";
        QTest::newRow("rgb nan") << Object("1", Rgb("nan", "0", "0")) << 1 << none << 70015
                                 << "line 1: cc:R: \"nan\" is not a number of this format";
        QTest::newRow("cmyk decimals") << Object("3", Cmyk("cc:ColorCMYK", "12.25")) << 2 << none << 0
                                       << "3:12.25/20/30/40";
        QTest::newRow("cmyk 100.5") << Object("1", Cmyk("cc:ColorCMYK", "100.5")) << 2 << none << 70015
                                    << "line 1: cc:Cyan: colour value 100.5 is outside 0\u2013100";
        // A comma decimal is refused whatever the locale, matching the locale-independence test
        // further down.
        QTest::newRow("cmyk comma decimal") << Object("1", Cmyk("cc:ColorCMYK", "6,5")) << 2 << none << 70015
                                            << "line 1: cc:Cyan: \"6,5\" is not a number of this format";
        QTest::newRow("cmyk inf") << Object("1", Cmyk("cc:ColorCMYK", "inf")) << 2 << none << 70015
                                  << "line 1: cc:Cyan: \"inf\" is not a number of this format";
        // Format 2 looks only for cc:ColorCMYK, so the same values under cc:ColorCMYKPlusN count
        // as missing.
        QTest::newRow("cmyk under plus-n") << Object("1", Cmyk("cc:ColorCMYKPlusN", "10")) << 2 << none << 70015
                                           << "line 1: cc:DeviceColorValues: no cc:ColorCMYK";
        // Spots are placed by their position in the ink list, not by file order. Orange is the
        // first ink, so its 3 comes before Green's 7 even though Green appears first in the file.
        QTest::newRow("six inks by name")
            << Object("1", Cmyk("cc:ColorCMYKPlusN", "10", {"Green=7", "Orange=3"})) << 4
            << QStringList{"Orange", "Green", "", ""} << 0 << "1:10/20/30/40/3/7";
        QTest::newRow("no device colour") << Object("1", "<cc:ColorValues/>") << 1 << none << 70015
                                          << "line 1: cc:Object: no cc:DeviceColorValues";
        // These three rows bound the identifier range. 0 and 10000 are refused and 9999 is kept.
        QTest::newRow("id 0") << Object("Patch0", plain) << 1 << none << 70015
                              << "line 1: cc:Object: patch identifier 0 is outside 1\u20139999";
        QTest::newRow("id 10000") << Object("Patch10000", plain) << 1 << none << 70015
                                  << "line 1: cc:Object: patch identifier 10000 is outside 1\u20139999";
        QTest::newRow("id 9999") << Object("Patch9999", plain) << 1 << none << 0 << "9999:1/2/3";
        // An empty collection gets the same code as a missing one (see
        // readObjectsWithoutCollection), with a detail that covers both cases.
        QTest::newRow("empty collection") << "" << 1 << none << 70015
                                          << "no patch objects: cc:Resources/cc:ObjectCollection is missing or empty";
    }
    void readObjects()
    {
        QFETCH(QString, objects);
        QFETCH(int, format);
        QFETCH(QStringList, inks);
        QFETCH(int, code);
        QFETCH(QString, expected);
        QDomDocument document;
        // The second argument turns namespace processing off, so the readers see the prefixed tag
        // names as written.
        QVERIFY(document.setContent(Collection(objects), false));
        PatchList patches;
        QCOMPARE(m_file.ReadCxfObjects(&patches, document.documentElement(), format, inks), code);
        // On refusal the whole detail text is compared, so any change in wording or line numbering
        // breaks the row.
        QCOMPARE(code == 0 ? PatchesText(patches) : m_file.LastFailureDetail(), expected);
    }

    void readObjectsWithoutCollection()
    {
        QDomDocument document;
        QVERIFY(document.setContent(QString::fromLatin1(kCxfOpen) + "<cc:Resources/></cc:CxF>", false));
        PatchList patches;
        // The Resources element is present but has no ObjectCollection child, and this must be
        // refused like an empty collection.
        QCOMPARE(m_file.ReadCxfObjects(&patches, document.documentElement(), 1, QStringList()), 70015);
    }

    // Spot colours land only in the extra-ink slots of the format, each exactly once; Cyan..Black stay as read.
    void readColorValues_data()
    {
        QTest::addColumn<QString>("color");
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("inks");
        QTest::addColumn<int>("code");
        // The values column lists every slot of the array. -1 marks a slot the reader left alone,
        // because the test fills the array with -1 before the call.
        QTest::addColumn<QString>("values");

        const QStringList two{"Orange", "Green", "", ""};
        const QString plusN = QStringLiteral("cc:ColorCMYKPlusN");
        // Format 3 gives five values, so there is one extra-ink slot. It belongs to the first ink
        // name, Orange, and receives 5.
        QTest::newRow("five inks") << Cmyk(plusN, "10", {"Orange=5"}) << 3 << two << 0
                                   << "10/20/30/40/5/-1/-1/-1";
        // Spots arrive as D, C, B, A but are matched by name against the list A to D, so the extra
        // slots read 1/2/3/4.
        QTest::newRow("eight inks") << Cmyk(plusN, "10", {"D=4", "C=3", "B=2", "A=1"}) << 6
                                    << QStringList{"A", "B", "C", "D"} << 0 << "10/20/30/40/1/2/3/4";
        // Cyan to Black are written before the spot is refused. A refusal therefore can leave a
        // partly filled array.
        QTest::newRow("unknown spot") << Cmyk(plusN, "10", {"Violet=5"}) << 3 << two << 70014
                                      << "10/20/30/40/-1/-1/-1/-1";
        // The first Orange is stored. The repeat is then refused, and Green, which format 4 also
        // needs, is never filled.
        QTest::newRow("spot twice") << Cmyk(plusN, "10", {"Orange=5", "Orange=6"}) << 4 << two << 70014
                                    << "10/20/30/40/5/-1/-1/-1";
        // Green is the second ink, but format 3 has only one extra slot, so a Green spot is
        // refused.
        QTest::newRow("ink beyond the format") << Cmyk(plusN, "10", {"Green=5"}) << 3 << two << 70014
                                               << "10/20/30/40/-1/-1/-1/-1";
        // Format 4 needs both Orange and Green, so a file carrying only Orange is refused after
        // Orange is stored.
        QTest::newRow("spot missing") << Cmyk(plusN, "10", {"Orange=5"}) << 4 << two << 70014
                                      << "10/20/30/40/5/-1/-1/-1";
        QTest::newRow("spot 101") << Cmyk(plusN, "10", {"Orange=101"}) << 3 << two << 70014
                                  << "10/20/30/40/-1/-1/-1/-1";
        QTest::newRow("spot not a number") << Cmyk(plusN, "10", {"Orange=x"}) << 3 << two << 70014
                                           << "10/20/30/40/-1/-1/-1/-1";
        QTest::newRow("no ink names") << Cmyk(plusN, "10", {"=5"}) << 3 << QStringList() << 70014
                                      << "10/20/30/40/-1/-1/-1/-1";
        // With format 0 nothing is written at all, not even Cyan to Black.
        QTest::newRow("format 0") << Cmyk("cc:ColorCMYK", "10") << 0 << two << 70014
                                  << "-1/-1/-1/-1/-1/-1/-1/-1";
    }
    void readColorValues()
    {
        QFETCH(QString, color);
        QFETCH(int, format);
        QFETCH(QStringList, inks);
        QFETCH(int, code);
        QFETCH(QString, values);
        QDomDocument document;
        QVERIFY(document.setContent(Collection(Object("1", color)), false));
        const QDomElement object = ElementByTag(document, "cc:Object");
        float read[kMaxColorValueCount];
        // Pre-filling with -1 makes untouched slots visible in the compared text.
        std::fill(read, read + kMaxColorValueCount, -1.0f);
        QCOMPARE(m_file.ReadCxfColorValues(read, object, format, inks), code);
        QStringList text;
        for (float v : read)
            text << QString::number(double(v));
        QCOMPARE(text.join(QLatin1Char('/')), values);
    }

    // ---- Chart import -------------------------------------------------------------------------------

    // Nine objects, 2 rows x 3 columns, 2 pages: each instrument lays them out its own way.
    void layoutByInstrument_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<QString>("placement");
        QTest::newRow("i1iSis page by page")
            << "i1iSis"
            << "1@0.0.0.0 2@0.0.1.0 3@0.0.0.1 4@0.0.1.1 5@0.0.0.2 6@0.0.1.2 7@1.0.0.0 8@1.0.1.0 9@1.1.0.0";
        QTest::newRow("i1Pro by columns spread")
            << "X-i1Pro 2"
            << "1@0.0.0.0 2@0.0.1.0 4@0.0.0.1 5@0.0.1.1 7@0.0.0.2 8@0.0.1.2 3@1.0.0.0 6@1.0.0.1 9@1.0.0.2";
        QTest::newRow("i1iO by columns")
            << "i1iO"
            << "1@0.0.0.0 2@0.0.1.0 5@0.0.0.1 6@0.0.1.1 9@0.1.0.0 3@1.0.0.0 4@1.0.1.0 7@1.0.0.1 8@1.0.1.1";
    }
    // Only the instrument name changes between rows. The same nine patches must come out in a
    // different placement order for each instrument, and every other property must stay the same.
    void layoutByInstrument()
    {
        QFETCH(QString, device);
        QFETCH(QString, placement);
        QDomDocument document = LoadFixtureDocument(kFixture);
        ElementByTag(document, "xrp:CustomAttributes").setAttribute(QStringLiteral("MeasurementDevice"), device);
        ChartGuard guard;
        QCOMPARE(m_file.ImportCxfChart(&guard.chart, document.documentElement()), 0);
        QCOMPARE(Placement(guard.chart), placement);
        QCOMPARE(guard.chart.ChartPatchCount, 9);
        QCOMPARE(guard.chart.Recog, int(ChartDefinitionData::RecogCombine));
        QCOMPARE(guard.chart.Diameter, 1);
        QCOMPARE(ValuesOf(guard.chart, 3), QStringLiteral("30/5.5/70/0.75"));
        // Writes the imported chart through the chart XML into the temporary directory and checks
        // that it reads back unchanged.
        VerifyRoundTrip(m_file, guard.chart, m_dir);
    }

    void geometryFromAttributes()
    {
        ChartGuard guard;
        QDomDocument document = LoadFixtureDocument(kFixture);
        // Unlike derivedPage, the fixture's own page size and margins are kept here.
        QCOMPARE(m_file.ImportCxfChart(&guard.chart, document.documentElement()), 0);
        QCOMPARE(Layout(guard.chart), QStringLiteral("21000x29700:2x3(1000,1250,700,650,700,650) | "
                                                     "21000x29700:2x1(1000,1250,700,650,700,650) "
                                                     "1x1(1700,1250,700,650,700,650)"));
    }

    // Without a page width the page is the patch block plus 5 mm on every side.
    void derivedPage()
    {
        QDomDocument document = LoadFixtureDocument(kFixture);
        ElementByTag(document, "xrp:CustomAttributes").removeAttribute(QStringLiteral("PageWidth"));
        ChartGuard guard;
        QCOMPARE(m_file.ImportCxfChart(&guard.chart, document.documentElement()), 0);
        // With patches 700 by 650 in units where 5 mm is 500, three columns give 3 × 700 + 2 × 500
        // = 3100 wide and two rows give 2 × 650 + 2 × 500 = 2300 high. The first patch sits at
        // (500, 500).
        QCOMPARE(guard.chart.Sheets[0].Width, 3 * 700 + 1000);
        QCOMPARE(guard.chart.Sheets[0].Height, 2 * 650 + 1000);
        QCOMPARE(guard.chart.Sheets[0].Placements[0].LeftTopX, 500);
        QCOMPARE(guard.chart.Sheets[0].Placements[0].LeftTopY, 500);
    }

    void pagesZeroReadsOne()
    {
        QStringList layouts;
        for (const char *pages : {"0", "1"}) {
            QDomDocument document = LoadFixtureDocument(kFixture);
            QDomElement attributes = ElementByTag(document, "xrp:CustomAttributes");
            attributes.setAttribute(QStringLiteral("NumberPatchPages"), QLatin1String(pages));
            // Three rows by the fixture's three columns hold all nine patches on one sheet. A
            // declared page count of 0 must then lay out exactly like 1.
            attributes.setAttribute(QStringLiteral("NumberPatchRows"), 3);
            ChartGuard guard;
            QCOMPARE(m_file.ImportCxfChart(&guard.chart, document.documentElement()), 0);
            QCOMPARE(guard.chart.SheetCount, 1);
            layouts << Layout(guard.chart) + Placement(guard.chart);
        }
        QCOMPARE(layouts.at(0), layouts.at(1));
    }

    // The extra-ink names end at the first "|".
    void extraInkNames_data()
    {
        QTest::addColumn<QString>("plus1");
        QTest::addColumn<int>("code");
        QTest::newRow("name and rest") << "Orange|xyz" << 0;
        QTest::newRow("name alone") << "Orange" << 0;
        QTest::newRow("rest only") << "|Orange" << 70013;
    }
    void extraInkNames()
    {
        QFETCH(QString, plus1);
        QFETCH(int, code);
        QString objects;
        // Six objects fill the declared 2 × 3 × 1 grid. Each one's Cyan equals its id and each
        // carries the Orange spot at 55.5.
        for (int i = 1; i <= 6; ++i)
            objects += Object(QString::number(i), Cmyk("cc:ColorCMYKPlusN", QString::number(i), {"Orange=55.5"}));
        const QByteArray bytes =
            ChartFile(objects, {"ColorSpace=CMYK+1", "PLUS_1_COLOR=" + plus1, "NumberPatchColumns=3",
                                "NumberPatchRows=2", "NumberPatchPages=1", "PatchSizeHeightValue=6",
                                "PatchSizeWidthValue=6", "MeasurementDevice=i1iO"});
        QDomDocument document;
        QVERIFY(document.setContent(bytes, false));
        ChartGuard guard;
        QCOMPARE(m_file.ImportCxfChart(&guard.chart, document.documentElement()), code);
        if (code == 0) {
            // Patch 4 has Cyan 4 from its object and 55.5 from the Orange spot. The spot is named
            // by the part of PLUS_1_COLOR before the "|".
            QCOMPARE(ValuesOf(guard.chart, 4), QStringLiteral("4/20/30/40/55.5"));
            // The colour space "CMYK+1" selects the five-colour format.
            QCOMPARE(guard.chart.Sheets[0].Patches[0].ColorFormat, int(ChartDefinitionData::Format5Color));
            VerifyRoundTrip(m_file, guard.chart, m_dir);
        }
    }

    // Single-attribute mutations of the good file; every one must fail with 70013 and nothing else.
    void mutations_data()
    {
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value"); // null: removed

        QTest::newRow("device missing") << "MeasurementDevice" << QString();
        QTest::newRow("device unknown") << "MeasurementDevice" << "Spectro 5";
        QTest::newRow("device lower case") << "MeasurementDevice" << "i1isis";
        QTest::newRow("colour space absent") << "ColorSpace" << QString();
        QTest::newRow("colour space CMYK+9") << "ColorSpace" << "CMYK+9";
        QTest::newRow("colour space RGB for CMYK objects") << "ColorSpace" << "RGB";
        QTest::newRow("columns 0") << "NumberPatchColumns" << "0";
        QTest::newRow("columns -1") << "NumberPatchColumns" << "-1";
        QTest::newRow("columns x") << "NumberPatchColumns" << "x";
        QTest::newRow("columns absent") << "NumberPatchColumns" << QString();
        QTest::newRow("rows 0") << "NumberPatchRows" << "0";
        QTest::newRow("rows -1") << "NumberPatchRows" << "-1";
        QTest::newRow("rows x") << "NumberPatchRows" << "x";
        // The memory check in mutations() makes sure a huge declared row or page count is refused
        // before anything sized by it is allocated.
        QTest::newRow("rows huge") << "NumberPatchRows" << "2147483647";
        QTest::newRow("pages x") << "NumberPatchPages" << "x";
        QTest::newRow("pages -1") << "NumberPatchPages" << "-1";
        QTest::newRow("pages int max") << "NumberPatchPages" << "2147483647";
        QTest::newRow("pages beyond int") << "NumberPatchPages" << "4294967297";
        QTest::newRow("patch width 0") << "PatchSizeWidthValue" << "0";
        QTest::newRow("patch width rounds to 0") << "PatchSizeWidthValue" << "0.004";
        QTest::newRow("patch width negative") << "PatchSizeWidthValue" << "-6";
        QTest::newRow("patch width absent") << "PatchSizeWidthValue" << QString();
        QTest::newRow("patch height nan") << "PatchSizeHeightValue" << "nan";
        QTest::newRow("patch height comma") << "PatchSizeHeightValue" << "6,5";
        QTest::newRow("patch height 1e300") << "PatchSizeHeightValue" << "1e300";
        QTest::newRow("page width 1e300") << "PageWidth" << "1e300";
        QTest::newRow("page height negative") << "PageHeight" << "-297";
        QTest::newRow("margin negative") << "PrintMarginLeft" << "-1";
        QTest::newRow("margin 1e300") << "PrintMarginTop" << "1e300";
    }
    void mutations()
    {
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        // Peak memory is sampled before loading. Growth past kHostileGrowthKilobytes during the
        // import fails the row even if the code is right.
        const long before = PeakKilobytes();
        QDomDocument document = LoadFixtureDocument(kFixture);
        QDomElement attributes = ElementByTag(document, "xrp:CustomAttributes");
        // A null value means the row removes the attribute, while any other value, even an empty
        // one, replaces it.
        if (value.isNull())
            attributes.removeAttribute(attribute);
        else
            attributes.setAttribute(attribute, value);
        ChartGuard guard;
        QCOMPARE(m_file.ImportCxfChart(&guard.chart, document.documentElement()), 70013);
        QVERIFY2(PeakKilobytes() - before < kHostileGrowthKilobytes, "a declared count made the import allocate");
        // No refusal goes unexplained; an attribute the reader refuses by name is named.
        const QString detail = m_file.LastFailureDetail();
        QVERIFY(!detail.isEmpty());
        // Only details phrased as "is not usable" must name the attribute. Other refusals merely
        // need some detail text.
        if (detail.contains(QLatin1String("is not usable")))
            QVERIFY2(detail.contains(attribute), qPrintable(detail));
    }

    void missingElements_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::newRow("custom resources") << "cc:CustomResources";
        QTest::newRow("prism") << "xrp:Prism";
        QTest::newRow("custom attributes") << "xrp:CustomAttributes";
        QTest::newRow("resources") << "cc:Resources";
        QTest::newRow("object collection") << "cc:ObjectCollection";
    }
    void missingElements()
    {
        QFETCH(QString, tag);
        QDomDocument document = LoadFixtureDocument(kFixture);
        // Renaming the first element with this tag hides it from the reader while the rest of the
        // document stays intact, so only that one missing element can cause the refusal.
        document.elementsByTagName(tag).item(0).toElement().setTagName(QStringLiteral("cc:Renamed"));
        ChartGuard guard;
        QCOMPARE(m_file.ImportCxfChart(&guard.chart, document.documentElement()), 70013);
    }

    // ---- Through the XML entry ----------------------------------------------------------------------

    // The fixture as it is, and in UTF-16 with CR LF line ends as a Windows tool may write it.
    void dispatch_data()
    {
        QTest::addColumn<int>("fileType");
        QTest::addColumn<bool>("utf16");
        // The fixture must import under both file-type values the rows pass in.
        QTest::newRow("xml filter") << 0 << false;
        QTest::newRow("cxf filter") << 2 << false;
        QTest::newRow("cxf filter, UTF-16 with CR LF") << 2 << true;
    }
    void dispatch()
    {
        QFETCH(int, fileType);
        QFETCH(bool, utf16);
        QString path = FixturePath(kFixture);
        if (utf16) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QString text = QString::fromUtf8(file.readAll());
            // The encoding declaration is rewritten so that it agrees with the bytes written
            // below.
            text.replace(QStringLiteral("\"UTF-8\""), QStringLiteral("\"UTF-16\""));
            text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
            // The encoder is told not to write a header, and the little-endian byte-order mark is
            // prepended by hand, so the file starts with exactly one mark.
            QTextEncoder encoder(QTextCodec::codecForName("UTF-16LE"), QTextCodec::IgnoreHeader);
            path = WriteFixture(m_dir, QStringLiteral("utf16.cxf"), "\xFF\xFE" + encoder.fromUnicode(text));
        }
        ChartGuard guard;
        int kind = 0;
        int count = 0;
        // The kind and count outputs are given fixed expected values, so any change to them breaks
        // the test.
        QCOMPARE(m_file.ImportChartDefinition(&guard.chart, &kind, &count, path, fileType), 0);
        QCOMPARE(kind, 9);
        QCOMPARE(count, 0);
        QCOMPARE(guard.chart.ChartPatchCount, 9);
    }

    void localeIndependent()
    {
        // The fixture is reloaded inside the lambda, so every run of the import starts from an
        // unmodified document whatever locale VerifyLocaleIndependent sets.
        VerifyLocaleIndependent([this](ChartDefinitionDataSheets *chart) {
            const QDomDocument document = LoadFixtureDocument(kFixture);
            return m_file.ImportCxfChart(chart, document.documentElement());
        });
    }

private:
    TestHost m_host;
    // m_host is declared before m_file, so it is constructed first and still exists when m_file
    // receives its address.
    CIODataFile m_file{&m_host};
    QTemporaryDir m_dir;
};

// Creates a QCoreApplication without a GUI and runs every private slot of TestCxfImport in order.
QTEST_GUILESS_MAIN(TestCxfImport)
#include "test_cxfimport.moc"
