// Files a user may name in the Open dialog that could stop or freeze the program (hostilefiles.h), each refused
// at once through the dispatch the main window calls, with what it is. The light-source reader takes no pipe
// either, an open the system holds back holds the window for one wait at most, whatever reads the file, and an
// allocation that fails inside an import refuses that import.

#include "filelease.h"
#include "hostilefiles.h"
#include "xmlchartcheck.h"

#include "app/illuminantdata.h"
#include "app/refusalreasons.h"
#include "app/texthelpers.h"
#include "files/measuredataprintersave.h"
#include "files/parsehelpers.h"
#include "files/xmlscan.h"

#include <csignal>
#include <memory>
#include <new>

#include <fcntl.h>
#include <unistd.h>

namespace {

using hostile::Cgats;
using hostile::Cxf;
using hostile::List;
using hostile::Xml;

// What reads a held file in heldFileOpenedOnce.
enum class Reader { Dispatch, CgatsWithFormat, CgatsWithLayout, TargetWithLayout, LightFile, Upload };

// A host whose first answer the list import asks for runs out of memory.
class ExhaustedHost : public TestHost
{
public:
    int GetPageSizeWidth(int) const override { throw std::bad_alloc(); }
};

} // namespace

class TestRefusedFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Varemo")); }

    void refusedByTheDispatch_data()
    {
        QTest::addColumn<int>("row");
        for (size_t row = 0; row < hostile::Files().size(); ++row)
            QTest::newRow(hostile::Files()[row].name) << int(row);
    }
    void refusedByTheDispatch()
    {
        QFETCH(int, row);
        Refused(hostile::Files()[size_t(row)]);
    }

    // 60 MB of blanks, in a text and inside a tag, in every encoding: read like any other characters, so refused
    // as a field longer than any chart has, before the tree is built.
    void blankFloodsRefused_data()
    {
        QTest::addColumn<int>("row");
        for (size_t row = 0; row < hostile::BlankFloods().size(); ++row)
            QTest::newRow(hostile::BlankFloods()[row].name) << int(row);
    }
    void blankFloodsRefused()
    {
        QFETCH(int, row);
        Refused(hostile::BlankFloods()[size_t(row)]);
    }

    // A chart holds 9999 patches: a list of as many lines is read whole, one line more is refused for it.
    void listAtTheLimit_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("detail");
        QTest::newRow("9999 patch lines") << 9999 << 0 << QString();
        QTest::newRow("10 000 patch lines")
            << 10000 << 70008 << "line 10001: more than 9999 patch lines, more than a chart holds";
    }
    void listAtTheLimit()
    {
        QFETCH(int, lines);
        QFETCH(int, result);
        QFETCH(QString, detail);
        QByteArray text = "SAMPLE_ID,RGB_R,RGB_G,RGB_B\n";
        for (int id = 1; id <= lines; ++id)
            text += QByteArray::number(id) + ",1,2,3\n";
        QTemporaryDir dir;
        ChartGuard chart;
        int request = 0;
        int count = 0;
        QCOMPARE(m_file.ImportChartDefinition(&chart.chart, &request, &count,
                                              WriteFixture(dir, QStringLiteral("list.csv"), text), List),
                 result);
        QCOMPARE(m_file.LastFailureDetail(), detail);
        QCOMPARE(chart.chart.ChartPatchCount, result == 0 ? lines : 0);
    }

    // Each field is held to what its reader keeps, counted in characters as the reader counts them: a name to
    // the 100 characters of a name, a page image and an embedded CGATS text to the file, anything else to 64 KiB.
    void fieldsHeldToWhatTheirReaderKeeps_data()
    {
        QTest::addColumn<QByteArray>("body"); // after the own chart's root element, on line 3
        QTest::addColumn<QString>("detail");  // empty: the document loads
        const QByteArray emoji = "\xF0\x9F\x98\x80";
        QTest::newRow("chart name of 100 characters") << "<Chart ChartName=\"" + QByteArray(100, 'n') + "\"/>"
                                                      << QString();
        QTest::newRow("chart name of 100 references")
            << "<Chart ChartName=\"" + QByteArray("&#65;").repeated(100) + "\"/>" << QString();
        QTest::newRow("chart name of 100 characters beyond 16 bits")
            << "<Chart ChartName=\"" + emoji.repeated(100) + "\"/>" << QString();
        QTest::newRow("chart name of 101 characters")
            << "<Chart ChartName=\"" + QByteArray(101, 'n') + "\"/>"
            << "line 3: Chart: ChartName is 101 characters long, more than the 100 allowed";
        QTest::newRow("creation time of 101 characters beyond 16 bits")
            << "<Chart CreateTime=\"" + emoji.repeated(101) + "\"/>"
            << "line 3: Chart: CreateTime is 101 characters long, more than the 100 allowed";
        QTest::newRow("chart name below a patch, 200 characters")
            << "<Chart><Sheet><Area><Patch ChartName=\"" + QByteArray(200, 'n') + "\"/></Area></Sheet></Chart>"
            << QString();
        QTest::newRow("kind of 64 KiB") << "<Chart Kind=\"" + QByteArray(65536, 'k') + "\"/>" << QString();
        QTest::newRow("kind of 64 KiB and 1")
            << "<Chart Kind=\"" + QByteArray(65537, 'k') + "\"/>"
            << "line 3: Chart: Kind is 65537 characters long, more than the 65536 allowed";
        QTest::newRow("text of 64 KiB and 1 split by a comment")
            << "<Chart>" + QByteArray(65536, 't') + "<!---->" + QByteArray(65537, 't') + "</Chart>"
            << "line 3: Chart: its text is 65537 characters long, more than the 65536 allowed";
        QTest::newRow("comment of 64 KiB and 1")
            << "<!--" + QByteArray(65537, 'c') + "-->"
            << "line 3: <!--…-->: its text is 65537 characters long, more than the 65536 allowed";
        QTest::newRow("instruction of 64 KiB and 1")
            << "<?p " + QByteArray(65535, 'p') + "?>"
            << "line 3: <?…?>: its text is 65537 characters long, more than the 65536 allowed";
        QTest::newRow("page image of 1 MB")
            << "<Chart><Sheet><Image>" + QByteArray(1 << 20, 'A') + "</Image></Sheet></Chart>" << QString();
        QTest::newRow("page image of 1 MB in a CDATA section")
            << "<Chart><Sheet><Image><![CDATA[" + QByteArray(1 << 20, 'A') + "]]></Image></Sheet></Chart>"
            << QString();
        QTest::newRow("image text of 1 MB outside a sheet")
            << "<Chart><Image>" + QByteArray(1 << 20, 'A') + "</Image></Chart>"
            << "line 3: Image: its text is 1048576 characters long, more than the 65536 allowed";
        QByteArray deep;
        for (int level = 0; level < 256; ++level)
            deep += "<a>";
        QTest::newRow("257 levels") << deep << "line 3: elements nested deeper than 256 levels";
    }
    void fieldsHeldToWhatTheirReaderKeeps()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, detail);
        QTemporaryDir dir;
        const QString path =
            WriteFixture(dir, QStringLiteral("chart.xml"), hostile::OwnChartHead() + body + "\n</Data>\n");
        QDomDocument document;
        QString why;
        const int result = CIODataFile::LoadXmlDocument(path, document, &why);
        // Deeper than the limit the file also breaks off, which only the limit may report.
        QCOMPARE(why, detail);
        QCOMPARE(result == 0, detail.isEmpty());
    }

    // Blanks are read like any other characters, so a run of them, a text of blanks alone or inside a tag, is
    // held to the length of a field, counted after line ends are made LF; a name of blanks is no name a reader
    // keeps, so it is not held to a name's 100 characters.
    void blanksHeldToAField_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<QString>("detail"); // empty: the document loads
        const QByteArray head = hostile::OwnChartHead();
        const QByteArray tail = "\n</Data>\n";
        const QByteArray field(65536, ' ');
        QTest::newRow("text of 64 KiB spaces") << head + "<Chart>" + field + "</Chart>" + tail << QString();
        QTest::newRow("text of 64 KiB and 1 spaces")
            << head + "<Chart>" + field + " </Chart>" + tail
            << "line 3: Chart: its text is 65537 characters long, more than the 65536 allowed";
        QTest::newRow("text of 64 KiB and 1 CR LF line ends")
            << head + "<Chart>" + QByteArray("\r\n").repeated(65537) + "</Chart>" + tail
            << "line 3: Chart: its text is 65537 characters long, more than the 65536 allowed";
        QTest::newRow("64 KiB blanks between attributes")
            << head + "<Chart Kind=\"Normal\"" + field + "Recog=\"Auto\"/>" + tail << QString();
        QTest::newRow("64 KiB and 1 blanks between attributes")
            << head + "<Chart Kind=\"Normal\"" + field + "\tRecog=\"Auto\"/>" + tail
            << "line 3: Chart: its tag has 65537 blanks in a row, more than the 65536 allowed";
        QTest::newRow("64 KiB and 1 blanks before an equals sign")
            << head + "<Chart Kind" + field + "\n=\"Normal\"/>" + tail
            << "line 3: Chart: its tag has 65537 blanks in a row, more than the 65536 allowed";
        QTest::newRow("64 KiB and 1 blanks in an end tag")
            << head + "<Chart></Chart" + field + "\n>" + tail
            << "line 3: Chart: its tag has 65537 blanks in a row, more than the 65536 allowed";
        QTest::newRow("target name of 200 spaces")
            << "<?xml version=\"1.0\"?>\n<targetdescription>\n<name>" + QByteArray(200, ' ') +
                   "</name>\n</targetdescription>\n"
            << QString();
    }
    void blanksHeldToAField()
    {
        QFETCH(QByteArray, document);
        QFETCH(QString, detail);
        QTemporaryDir dir;
        QDomDocument tree;
        QString why;
        const int result = CIODataFile::LoadXmlDocument(WriteFixture(dir, QStringLiteral("chart.xml"), document),
                                                        tree, &why);
        QCOMPARE(why, detail);
        QCOMPARE(result, detail.isEmpty() ? 0 : 70002);
    }

    // Beside a CGATS text of the same chart as the target description embeds it, that text loads whole.
    void embeddedCgatsTextLoads()
    {
        QByteArray rows;
        for (int id = 1; id <= 9999; ++id)
            rows += QByteArray::number(id) + " A" + QByteArray::number(id) + " 10.5 20.25 30 40\n";
        QTemporaryDir dir;
        const QString path = WriteFixture(dir, QStringLiteral("description.xml"),
                                          "<?xml version=\"1.0\"?>\n<targetdescription>\n<name>n</name>\n"
                                          "<targetdefinition>\nBEGIN_DATA\n" + rows +
                                              "END_DATA\n</targetdefinition>\n</targetdescription>\n");
        QVERIFY(rows.size() > 65536);
        QDomDocument document;
        QString why;
        QCOMPARE(CIODataFile::LoadXmlDocument(path, document, &why), 0);
        QCOMPARE(why, QString());
    }

    // The largest charts the program takes pass the look before parsing: 9999 CxF3 objects of device values for
    // eight inks, L*a*b*, a spectrum from 380 to 780 nm at 1 nm and three tags, and the program's own chart of
    // 9999 eight-colour patches. Only the look runs: the tree itself is the benchmark's.
    void fullestChartsPassTheLook()
    {
        QString spectrum;
        for (int nm = 380; nm <= 780; ++nm)
            spectrum += QStringLiteral("0.%1 ").arg(nm * 997 % 100000, 5, 10, QLatin1Char('0'));
        QString spots;
        for (const char *ink : {"Orange", "Green", "Violet", "Varnish"})
            spots += QStringLiteral("<cc:SpotColor><cc:Name>%1</cc:Name><cc:Percentage>37.5</cc:Percentage>"
                                    "</cc:SpotColor>\n").arg(QLatin1String(ink));
        QString cxf = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cc:CxF xmlns:cc=\"%1\">\n"
                                     "<cc:Resources><cc:ObjectCollection>\n")
                          .arg(QLatin1String(CIODataFile::kCxfNamespace));
        for (int id = 1; id <= 9999; ++id)
            cxf += QStringLiteral("<cc:Object ObjectType=\"Target\" Name=\"Patch %1\" Id=\"%1\" GUID=\"%2\">\n"
                                  "<cc:CreationDate>2024-01-31T08:05:09+09:00</cc:CreationDate>\n<cc:ColorValues>\n"
                                  "<cc:ColorCIELab ColorSpecification=\"CS1\"><cc:L>51.25</cc:L><cc:A>-12.5</cc:A>"
                                  "<cc:B>33.75</cc:B></cc:ColorCIELab>\n<cc:ReflectanceSpectrum "
                                  "ColorSpecification=\"CS1\" StartWL=\"380\">%3</cc:ReflectanceSpectrum>\n"
                                  "</cc:ColorValues>\n<cc:DeviceColorValues><cc:ColorCMYKPlusN "
                                  "ColorSpecification=\"CS0\">\n<cc:Cyan>10</cc:Cyan><cc:Magenta>20.5</cc:Magenta>"
                                  "<cc:Yellow>30</cc:Yellow><cc:Black>40.25</cc:Black>\n%4</cc:ColorCMYKPlusN>"
                                  "</cc:DeviceColorValues>\n<cc:TagCollection><cc:Tag Name=\"Row\" Value=\"1\"/>"
                                  "<cc:Tag Name=\"Column\" Value=\"1\"/><cc:Tag Name=\"Page\" Value=\"1\"/>"
                                  "</cc:TagCollection>\n</cc:Object>\n")
                       .arg(id)
                       .arg(QStringLiteral("0b9c7a2e-4f1d-4c3a-9e8b-%1").arg(id, 12, 10, QLatin1Char('0')))
                       .arg(spectrum, spots);
        cxf += QStringLiteral("</cc:ObjectCollection></cc:Resources>\n</cc:CxF>\n");
        QCOMPARE(ScanXmlText(cxf, cxf.size()).kind, XmlScanFinding::None);

        QString own = QString::fromLatin1(hostile::OwnChartHead()) +
                      "<Chart Kind=\"Normal\" SheetCount=\"1\" ChartPatchCount=\"9999\" ChartName=\"" +
                      QString(100, QLatin1Char('n')) + "\">\n<Sheet Page=\"1\" AreaCount=\"1\">\n<Area Number=\"1\">\n";
        for (int id = 1; id <= 9999; ++id)
            own += QStringLiteral("<Patch ID=\"%1\" Column=\"%2\" Row=\"%3\" ColorFormat=\"8COLOR\" "
                                  "ColorValue1=\"10000\" ColorValue2=\"2050\" ColorValue3=\"3000\" "
                                  "ColorValue4=\"4025\" ColorValue5=\"5000\" ColorValue6=\"6000\" "
                                  "ColorValue7=\"7000\" ColorValue8=\"8000\"/>\n")
                       .arg(id)
                       .arg(id % 100 + 1)
                       .arg(id / 100 + 1);
        own += QStringLiteral("</Area>\n</Sheet>\n</Chart>\n</Data>\n");
        QCOMPARE(ScanXmlText(own, own.size()).kind, XmlScanFinding::None);
    }

    // What opens a user's file besides the chart readers, given a named pipe.
    void otherReadersTakeNoPipe()
    {
        QTemporaryDir dir;
        int unused = -1;
        const QString path = MakeNotAFile(dir, QStringLiteral("pipe"), NotAFile::Pipe, &unused);
        QVERIFY(!path.isEmpty());
        const PipeGuard guard(path);
        for (int format : {0, 1}) {
            EnvironLightData light;
            QString why;
            QCOMPARE(CIODataFile::ReadEnvironmentLightData(&light, path, format, &why), 70001);
            QCOMPARE(why, QStringLiteral("this is a named pipe, not a file"));
        }
        QVERIFY2(!guard.Waited(), "a reader waited on the pipe");
    }

    // A file whose open the system holds back, here by a lease another holder keeps (as a network file system's
    // delegation does; a stalled mount holds an open the same way), is opened once the holder lets go within the
    // wait, and otherwise given up after it with the reason, the window's thread free again.
    void heldBackOpen_data()
    {
        QTest::addColumn<bool>("holderLetsGo");
        QTest::newRow("holder lets go") << true;
        QTest::newRow("holder keeps it") << false;
    }
    void heldBackOpen()
    {
        QFETCH(bool, holderLetsGo);
        QTemporaryDir dir;
        const QString path = WriteFixture(dir, QStringLiteral("chart.txt"), "chart bytes");
        const FileLease lease(path, holderLetsGo);
        if (!lease.Unusable().isEmpty())
            QSKIP(qPrintable(lease.Unusable()));

        QFile file(path);
        QString why;
        const bool opened = OpenUserFile(file, &why);
        if (holderLetsGo) {
            QVERIFY2(opened, qPrintable(why));
            QCOMPARE(file.readAll(), QByteArray("chart bytes"));
        } else {
            QVERIFY(!opened);
            QCOMPARE(why, QStringLiteral("the file did not open within 2 seconds: the drive or network it is on "
                                         "does not answer"));
        }
    }

    // A held file is given up after one wait, whatever reads it, with the reason; it is opened once, never tried
    // again (the type hint looks at the bytes the reader was given).
    void heldFileOpenedOnce_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<int>("type"); // the Open dialog's file type, or the light file's format
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray cgats = "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID RGB_R RGB_G RGB_B\nEND_DATA_FORMAT\n"
                                 "BEGIN_DATA\n1 0 0 0\nEND_DATA\n";
        const QByteArray description = "<?xml version=\"1.0\"?>\n<targetdescription><name>n</name>"
                                       "<targetdefinition>\nBEGIN_DATA\n1 A1 0 0 0\nEND_DATA\n</targetdefinition>"
                                       "</targetdescription>\n";
        const auto row = [](const char *name, Reader reader, int type, const char *file, const QByteArray &bytes) {
            QTest::newRow(name) << int(reader) << type << QString::fromLatin1(file) << bytes;
        };
        row("chart XML", Reader::Dispatch, Xml, "chart.xml", hostile::OwnChartHead() + "<Chart/>\n</Data>\n");
        row("CxF3", Reader::Dispatch, Cxf, "chart.cxf",
            "<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\"/>\n");
        row("target description", Reader::Dispatch, Xml, "description.xml", description);
        row("target configuration", Reader::Dispatch, Xml, "configuration.xml", "<root><chart/></root>\n");
        row("list", Reader::Dispatch, List, "chart.csv", "SAMPLE_ID,RGB_R,RGB_G,RGB_B\n1,0,0,0\n");
        row("CGATS text", Reader::Dispatch, Cgats, "chart.txt", cgats);
        row("CGATS text in patch order", Reader::CgatsWithFormat, 0, "chart.txt", cgats);
        row("CGATS text in rows and columns", Reader::CgatsWithLayout, 0, "chart.txt", cgats);
        row("target description in rows and columns", Reader::TargetWithLayout, 0, "description.xml", description);
        row("light file (uid2)", Reader::LightFile, 0, "light.uid2", "300\n");
        row("light file (uid)", Reader::LightFile, 1, "light.uid", "0.5\n");
        row("measurement file to a printer", Reader::Upload, 0, "measurement.txt", "measurement\n");
    }
    void heldFileOpenedOnce()
    {
        QFETCH(int, reader);
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = WriteFixture(dir, name, bytes);
        // Made first: the network's threads it starts are none of the opens counted below.
        std::unique_ptr<CMeasureDataPrinterSave> saver;
        if (Reader(reader) == Reader::Upload)
            saver = std::make_unique<CMeasureDataPrinterSave>();
        const FileLease lease(path, false);
        if (!lease.Unusable().isEmpty())
            QSKIP(qPrintable(lease.Unusable()));
        const int threads = FileLease::Threads();

        const QString reason =
            QStringLiteral("the file did not open within 2 seconds: the drive or network it is on does not answer");
        ChartGuard chart;
        int request = 0;
        int count = 0;
        int result = 0;
        QString why;
        switch (Reader(reader)) {
        case Reader::Dispatch:
            result = m_file.ImportChartDefinition(&chart.chart, &request, &count, path, type);
            break;
        case Reader::CgatsWithFormat:
            result = m_file.ImportCgatsChartWithFormat(&chart.chart, path, type);
            break;
        case Reader::CgatsWithLayout:
            result = m_file.ImportCgatsChartWithLayout(&chart.chart, path, 1, 1);
            break;
        case Reader::TargetWithLayout:
            result = m_file.ImportTargetDefinitionWithLayout(&chart.chart, path, 1, 1);
            break;
        case Reader::LightFile: {
            EnvironLightData light;
            result = CIODataFile::ReadEnvironmentLightData(&light, path, type, &why);
            break;
        }
        case Reader::Upload:
            // Nothing listens on port 1: an upload that started would be refused there, not here.
            result = saver->Send(QStringLiteral("127.0.0.1:1"), QString(), QStringLiteral("pw"), path) ? 0 : 1;
            QCOMPARE(saver->FailureDetail(), PathFailure(path, reason));
            break;
        }
        if (why.isEmpty())
            why = m_file.LastFailureDetail();
        QVERIFY(result != 0);
        if (Reader(reader) != Reader::Upload)
            QCOMPARE(why, reason);
        QCOMPARE(count, 0); // no layout question
        QCOMPARE(FileLease::Threads() - threads, 1); // one open, waiting still
    }

    // Memory that runs out inside an import refuses the import and leaves the chart empty.
    void allocationFailureRefusesTheImport()
    {
        QTemporaryDir dir;
        const QString path =
            WriteFixture(dir, QStringLiteral("list.csv"), "SAMPLE_ID,RGB_R,RGB_G,RGB_B\n1,0,0,0\n2,10,10,10\n");
        ExhaustedHost host;
        CIODataFile file(&host);
        ChartGuard chart;
        int request = 0;
        int count = 0;
        QCOMPARE(file.ImportChartDefinition(&chart.chart, &request, &count, path, List), 70001);
        QCOMPARE(file.LastFailureDetail(), QStringLiteral("there is not enough memory to read this file"));
        QCOMPARE(chart.chart.SheetCount, 0);
        QVERIFY(!chart.chart.Sheets);
        // The same data file reads the next file as before.
        ChartGuard next;
        QCOMPARE(m_file.ImportChartDefinition(&next.chart, &request, &count, path, List), 0);
        QCOMPARE(next.chart.ChartPatchCount, 2);
    }

private:
    // Imports the file through the dispatch and checks that it is refused at once with the row's reason.
    void Refused(const hostile::File &hostileFile)
    {
        QTemporaryDir dir;
        int socketFd = -1;
        const QString path = hostile::Make(hostileFile, dir, QStringLiteral("refused"), &socketFd);
        QVERIFY2(!path.isEmpty(), "the fixture cannot be made");
        ChartGuard chart;
        int request = 0;
        int count = 0;
        int result = 0;
        bool waited = false;
        {
            const PipeGuard guard(path);
            result = m_file.ImportChartDefinition(&chart.chart, &request, &count, path, hostileFile.fileType);
            waited = guard.Waited();
        }
        if (socketFd >= 0)
            ::close(socketFd);
        QVERIFY2(!waited, "the import waited on the pipe");
        QVERIFY(result != 0);
        // The box's reason: the reader's own words, else its code's.
        const QString detail = m_file.LastFailureDetail();
        QCOMPARE(detail.isEmpty() ? RefusalReason(result) : detail, hostileFile.detail);
        QCOMPARE(count, 0); // no layout question
        QCOMPARE(chart.chart.SheetCount, 0);
    }

    TestHost m_host;
    CIODataFile m_file{&m_host};
};

QTEST_GUILESS_MAIN(TestRefusedFiles)
#include "test_refusedfiles.moc"
