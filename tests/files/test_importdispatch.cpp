// What every chart import shares through the dispatch: a repeated patch identifier is refused with both places
// in each format, a file opened under the wrong file type is named for the type that reads it, CxF3 is known by
// its namespace, whatever prefix it binds, a file far larger than any chart or with an absurdly long line is
// refused before it is read, and a CGATS file that breaks off is refused before any layout question.

#include "xmlchartcheck.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

namespace {

QByteArray Fixture(const QString &name)
{
    QFile file(FixturePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fixture with one text replaced; empty when the text is not there, so a changed fixture fails the test.
QByteArray Replaced(const QString &name, const QByteArray &from, const QByteArray &to)
{
    const QByteArray bytes = Fixture(name);
    return bytes.contains(from) ? QByteArray(bytes).replace(from, to) : QByteArray();
}

const QByteArray kCgatsNamed = "CGATS.17\n"
                               "BEGIN_DATA_FORMAT\n"
                               "SAMPLE_ID SAMPLE_NAME RGB_R RGB_G RGB_B\n"
                               "END_DATA_FORMAT\n"
                               "BEGIN_DATA\n"
                               "1 A1 0 0 0\n"
                               "2 A2 10 10 10\n"
                               "3 B1 20 20 20\n"
                               "4 B2 30 30 30\n"
                               "END_DATA\n";

const QByteArray kList = "SAMPLE_ID,RGB_R,RGB_G,RGB_B\n1,0,0,0\n2,10,10,10\n3,20,20,20\n";

// The file types of the open dialog.
enum FileType { Xml = 0, List = 1, Cxf = 2, Cgats = 3 };

// A file of size bytes that starts with head; past the head a hole (zeros) when sparse, else the filler repeated.
// Empty when it cannot be made.
QString WriteLargeFixture(const QTemporaryDir &dir, const QString &name, const QByteArray &head, qint64 size,
                          char filler = 0)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
        return QString();
    if (filler != 0) {
        const QByteArray piece(1 << 20, filler);
        while (file.size() + piece.size() <= size) {
            if (file.write(piece) != piece.size())
                return QString();
        }
        if (file.write(piece.left(int(size - file.size()))) < 0)
            return QString();
    }
    return file.resize(size) && QFileInfo(path).size() == size ? path : QString();
}

// Removes the file when the row ends, passed or failed: the large fixtures must not pile up.
struct RemoveAtEnd {
    QString path;
    ~RemoveAtEnd()
    {
        if (!path.isEmpty())
            QFile::remove(path);
    }
};

const QByteArray kListHead = "SAMPLE_ID,RGB_R,RGB_G,RGB_B\n1,0,0,0\n";
// First byte 0xFF: not ASCII, so the reader decodes the text before splitting it.
const QByteArray kCgatsHead = "\xFF" "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID RGB_R RGB_G RGB_B\nEND_DATA_FORMAT\n"
                              "BEGIN_DATA\n1 0 0 0\n";
const QByteArray kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n";

} // namespace

class TestImportDispatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Varemo")); }

    // Identifier 3 given twice (identifier 1 for the layouts that number their own way), in every format.
    void repeatedIdentifier_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("fileType");
        QTest::addColumn<bool>("withLayout"); // the CGATS second stage with 2 x 2
        QTest::addColumn<QString>("detail");
        QTest::newRow("list") << QByteArray(kList).replace("3,20", "1,20") << int(List) << false
                              << "patch identifier 1 is repeated: line 2 and line 4";
        QTest::newRow("CGATS text") << QByteArray(kCgatsNamed).replace("3 B1", "1 B1") << int(Cgats) << false
                                    << "patch identifier 1 is repeated: line 6 and line 8";
        QTest::newRow("CGATS text, rows and columns")
            << QByteArray(kCgatsNamed).replace("SAMPLE_NAME ", "").replace(" A1", "").replace(" A2", "")
                   .replace(" B1", "").replace(" B2", "").replace("4 30", "1 30")
            << int(Cgats) << true << "patch identifier 1 is repeated: line 6 and line 9";
        QTest::newRow("profiling tool")
            << QByteArray("CGATS.17\nORIGINATOR\t\"i1Profiler\"\nINSTRUMENTATION\t\"i1Pro\"\nNUMBER_OF_FIELDS\t5\n"
                          "BEGIN_DATA_FORMAT\nSAMPLE_ID\tSAMPLE_NAME\tRGB_R\tRGB_G\tRGB_B\nEND_DATA_FORMAT\n"
                          "NUMBER_OF_SETS\t2\nBEGIN_DATA\n5\tA1\t0\t0\t0\n5\tA2\t1\t1\t1\nEND_DATA\n")
            << int(Cgats) << false << "patch identifier 5 is repeated: line 10 and line 11";
        QTest::newRow("chart XML") << Replaced("chart_golden.xml", "ID=\"3\"", "ID=\"1\"") << int(Xml) << false
                                   << "patch identifier 1 is repeated: line 6 and line 8";
        QTest::newRow("CxF3") << Replaced("cxf/chart_2x3_9objects.cxf", "Id=\"Patch3\"", "Id=\"Patch1\"") << int(Cxf)
                              << false << "patch identifier 1 is repeated: line 8 and line 28";
        QTest::newRow("target configuration")
            << Replaced("targetconfig/two_pages_24.xml", "Patch_ID=\"3\"", "Patch_ID=\"1\"") << int(Xml) << false
            << "patch identifier 1 is repeated: line 13 and line 15";
        QTest::newRow("target description")
            << Replaced("targetdesc/locations_by_column.xml", "\n3 B1", "\n1 B1") << int(Xml) << false
            << "targetdefinition: patch identifier 1 is repeated: data row 1 and data row 3";
    }
    void repeatedIdentifier()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, fileType);
        QFETCH(bool, withLayout);
        QFETCH(QString, detail);
        QVERIFY(!text.isEmpty());
        const QString path = WriteFixture(m_dir, QStringLiteral("repeated"), text);
        ChartGuard chart;
        int request = 0;
        int count = 0;
        int result = m_file.ImportChartDefinition(&chart.chart, &request, &count, path, fileType);
        if (withLayout) {
            QCOMPARE(request, 5);
            QCOMPARE(count, 4);
            ChartGuard laidOut;
            result = m_file.ImportCgatsChartWithLayout(&laidOut.chart, path, 2, 2);
        }
        QVERIFY(result != 0);
        QCOMPARE(m_file.LastFailureDetail(), detail);
    }

    // Each reader's file under each file type whose reader cannot read it.
    void wrongFileType_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("own");
        QTest::addColumn<QString>("detail");
        const QByteArray files[] = {Fixture("chart_golden.xml"), kList, Fixture("cxf/chart_2x3_9objects.cxf"),
                                    kCgatsNamed};
        const char *names[] = {"chart XML", "list", "CxF3", "CGATS"};
        const char *details[] = {"this is an XML chart file: choose 'xml File (*.xml)'",
                                 "this is a comma-separated list: choose 'csv File (*.csv)'",
                                 "this is a CxF3 file: choose 'cxf File (*.cxf)'",
                                 "this is a CGATS text file: choose 'cgats File (*.txt)'"};
        for (int file = 0; file < 4; ++file) {
            for (int chosen = 0; chosen < 4; ++chosen) {
                const auto family = [](int type) { return type == Cxf ? Xml : type; };
                if (family(file) == family(chosen))
                    continue;
                QTest::addRow("%s as type %d", names[file], chosen) << files[file] << chosen << file << details[file];
            }
        }
        // In UTF-16, as the readers decode it: with its mark, and XML also without one.
        const auto utf16 = [](const QByteArray &bytes, bool mark) {
            QTextEncoder encoder(QTextCodec::codecForName("UTF-16LE"), QTextCodec::IgnoreHeader);
            return (mark ? QByteArray("\xFF\xFE") : QByteArray()) + encoder.fromUnicode(QString::fromUtf8(bytes));
        };
        for (int file = 0; file < 4; ++file) {
            const int chosen = file == Cgats ? List : Cgats;
            QTest::addRow("%s in UTF-16 as type %d", names[file], chosen)
                << utf16(files[file], true) << chosen << file << details[file];
        }
        QTest::newRow("chart XML in UTF-16 without a mark as type 1")
            << utf16(files[Xml], false) << int(List) << int(Xml) << details[Xml];
        // What nothing reads keeps the reader's own reason.
        QTest::newRow("plain text as CGATS") << QByteArray("just some words\n") << int(Cgats) << -1 << QString();
    }
    void wrongFileType()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, chosen);
        QFETCH(int, own);
        QFETCH(QString, detail);
        QVERIFY(!text.isEmpty());
        const QString path = WriteFixture(m_dir, QStringLiteral("chart.dat"), text);
        ChartGuard chart;
        int request = 0;
        int count = 0;
        QVERIFY(m_file.ImportChartDefinition(&chart.chart, &request, &count, path, chosen) != 0);
        if (!detail.isEmpty())
            QCOMPARE(m_file.LastFailureDetail(), detail);
        else
            QVERIFY(!m_file.LastFailureDetail().startsWith(QLatin1String("this is")));
        QCOMPARE(count, 0); // no rows-and-columns question for a file of another type
        // Under its own type the file reads.
        if (own >= 0) {
            ChartGuard again;
            QCOMPARE(m_file.ImportChartDefinition(&again.chart, &request, &count, path, own), 0);
        }
    }

    // CxF3 with its namespace bound to another prefix, or as the default namespace.
    void cxfNamespaceAnyPrefix_data()
    {
        QTest::addColumn<QByteArray>("prefix"); // empty: the default namespace
        QTest::addColumn<bool>("withLayout");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("detail");
        const QString noLayout = "not a CxF3 file of the supported kind: no patch layout in its custom resources";
        QTest::newRow("default namespace") << QByteArray() << true << 0 << QString();
        QTest::newRow("prefix cxf") << QByteArray("cxf") << true << 0 << QString();
        QTest::newRow("default namespace, no layout") << QByteArray() << false << 70013 << noLayout;
        QTest::newRow("prefix c3, no layout") << QByteArray("c3") << false << 70013 << noLayout;
    }
    void cxfNamespaceAnyPrefix()
    {
        QFETCH(QByteArray, prefix);
        QFETCH(bool, withLayout);
        QFETCH(int, expected);
        QFETCH(QString, detail);
        QByteArray text = Fixture("cxf/chart_2x3_9objects.cxf");
        QVERIFY(text.contains("xmlns:cc=\"urn:varemo-test:cc\""));
        text.replace("xmlns:cc=\"urn:varemo-test:cc\"",
                     (prefix.isEmpty() ? QByteArray("xmlns") : "xmlns:" + prefix) +
                         "=\"http://colorexchangeformat.com/CxF3-core\"");
        text.replace("<cc:", prefix.isEmpty() ? QByteArray("<") : "<" + prefix + ":");
        text.replace("</cc:", prefix.isEmpty() ? QByteArray("</") : "</" + prefix + ":");
        if (!withLayout) {
            const int from = text.indexOf("<xrp:Prism>");
            const int to = text.indexOf("</xrp:Prism>");
            QVERIFY(from > 0 && to > from);
            text.remove(from, to + int(qstrlen("</xrp:Prism>")) - from);
        }
        ChartGuard chart;
        int request = 0;
        int count = 0;
        for (int type : {int(Cxf), int(Xml)}) {
            QCOMPARE(m_file.ImportChartDefinition(&chart.chart, &request, &count,
                                                  WriteFixture(m_dir, QStringLiteral("ns.cxf"), text), type),
                     expected);
            QCOMPARE(m_file.LastFailureDetail(), detail);
            ClearChartDefinitionData(&chart.chart);
        }
    }

    // Files far larger than any chart are refused for their size before anything is read, whatever their type
    // would be, and no layout is asked for. The limits: 64 MiB for the text formats and for XML. The box names
    // the file before the detail; the sizes are in units of 1024, in bytes only where those cannot tell them apart.
    void tooLargeFile_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<char>("filler"); // 0: sparse
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("size_text");
        const qint64 gb11 = 1100000000;
        const qint64 gb2 = qint64(2) << 30;
        QTest::newRow("CSV, 1.1 GB") << kListHead << gb11 << char(0) << int(List) << "1 GB";
        QTest::newRow("CSV, 2 GiB") << kListHead << gb2 << char(0) << int(List) << "2 GB";
        QTest::newRow("CSV, 600 MB") << kListHead << qint64(600000000) << char(0) << int(List) << "572.2 MB";
        // One line of 100 MB of digits after the header.
        QTest::newRow("CSV, one 100 MB line") << QByteArray("SAMPLE_ID,RGB_R,RGB_G,RGB_B\n1,0,0,")
                                              << qint64(100000000) << '7' << int(List) << "95.4 MB";
        QTest::newRow("CSV, 64 MiB and 64 KiB") << kListHead << qint64(67174400) << char(0) << int(List)
                                                << "64.1 MB";
        QTest::newRow("CGATS from 0xFF, 1.1 GB") << kCgatsHead << gb11 << char(0) << int(Cgats) << "1 GB";
        QTest::newRow("CGATS from 0xFF, 2 GiB") << kCgatsHead << gb2 << char(0) << int(Cgats) << "2 GB";
        QTest::newRow("XML, 2 GiB") << kXmlHead << gb2 << char(0) << int(Xml) << "2 GB";
        QTest::newRow("CxF3, 1.1 GB") << kXmlHead << gb11 << char(0) << int(Cxf) << "1 GB";
        // A list opened as CGATS text is still refused for its size, not sent to the list type.
        QTest::newRow("CSV as CGATS, 2 GiB") << kListHead << gb2 << char(0) << int(Cgats) << "2 GB";
    }
    void tooLargeFile()
    {
        QFETCH(QByteArray, head);
        QFETCH(qint64, size);
        QFETCH(char, filler);
        QFETCH(int, fileType);
        QFETCH(QString, size_text);
        const RemoveAtEnd fixture{WriteLargeFixture(m_dir, QStringLiteral("large"), head, size, filler)};
        QVERIFY2(!fixture.path.isEmpty(), "the large fixture cannot be made");
        ChartGuard chart;
        int request = 0;
        int count = 0;
        QVERIFY(m_file.ImportChartDefinition(&chart.chart, &request, &count, fixture.path, fileType) != 0);
        QCOMPARE(m_file.LastFailureDetail(),
                 QStringLiteral("the file is %1, more than the 64 MB of the largest file of its kind the program "
                                "can use")
                     .arg(size_text));
        QCOMPARE(count, 0); // no layout question
        QCOMPARE(chart.chart.SheetCount, 0);
    }

    // One byte over the limit: the sizes in bytes, as no rounding tells them apart.
    void oneByteOverTheLimit()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const RemoveAtEnd fixture{WriteLargeFixture(m_dir, QStringLiteral("large"), kListHead, (64 << 20) + 1)};
        ChartGuard chart;
        int request = 0;
        int count = 0;
        const int result = m_file.ImportChartDefinition(&chart.chart, &request, &count, fixture.path, List);
        QLocale::setDefault(QLocale::c());
        QVERIFY(result != 0);
        QCOMPARE(m_file.LastFailureDetail(),
                 QStringLiteral("the file is 67,108,865 bytes, more than the 67,108,864 bytes of the largest file of "
                                "its kind the program can use"));
    }

    // Within the size, a line longer than 64 KiB is refused with its number, and so is an XML chart with more
    // elements than a million.
    void absurdLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("detail");
        const QString longLine = "line %1 is longer than 65536 bytes, more than any line of this kind of file takes";
        const QByteArray field(65537, '5');
        QTest::newRow("CSV, a line of 64 KiB and 5 bytes")
            << kListHead + "2," + field.left(65535) + ",0,0\n" << int(List) << longLine.arg(3);
        QTest::newRow("CSV, 1 MB header line")
            << "SAMPLE_ID,RGB_R,RGB_G,RGB_B," + QByteArray(1 << 20, 'x') + "\n1,0,0,0\n" << int(List) << longLine.arg(1);
        QTest::newRow("CGATS, a long comment after a CR line end")
            << QByteArray("CGATS.17\rCOMMENT \"") + field + "\"\r" << int(Cgats) << longLine.arg(2);
        QTest::newRow("CGATS from 0xFF, last row without a line end")
            << kCgatsHead + "2 " + field + " 0 0" << int(Cgats) << longLine.arg(7);
        QByteArray elements = kXmlHead;
        for (int i = 0; i < 1000001; ++i)
            elements += "<a/>";
        QTest::newRow("XML, a million and one elements")
            << elements + "</root>\n" << int(Xml) << "line 3: more than 1000000 elements, more than any chart has";
    }
    void absurdLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, fileType);
        QFETCH(QString, detail);
        const RemoveAtEnd fixture{WriteFixture(m_dir, QStringLiteral("long"), text)};
        ChartGuard chart;
        int request = 0;
        int count = 0;
        QVERIFY(m_file.ImportChartDefinition(&chart.chart, &request, &count, fixture.path, fileType) != 0);
        QCOMPARE(m_file.LastFailureDetail(), detail);
        QCOMPARE(count, 0);
    }

    // NUMBER_OF_SETS 40 and 16 rows: the file broke off or lost rows. It is refused for that before the user is
    // asked for rows and columns (no patch count comes back for the question), with or without sample names.
    // A file that ends inside a row without END_DATA names that row as cut, whatever NUMBER_OF_SETS says. The
    // second stage, reading the file again, refuses it alike.
    void truncatedCgats_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("detail");
        QTest::addColumn<bool>("secondStage");
        QByteArray plain = "CGATS.17\nNUMBER_OF_SETS 40\nBEGIN_DATA_FORMAT\nSAMPLE_ID RGB_R RGB_G RGB_B\n"
                           "END_DATA_FORMAT\nBEGIN_DATA\n";
        QByteArray named = "CGATS.17\nNUMBER_OF_SETS 40\nBEGIN_DATA_FORMAT\nSAMPLE_ID SAMPLE_NAME RGB_R RGB_G RGB_B\n"
                           "END_DATA_FORMAT\nBEGIN_DATA\n";
        for (int id = 1; id <= 16; ++id) {
            plain += QByteArray::number(id) + " 1 2 3\n";
            named += QByteArray::number(id) + " A" + QByteArray::number(id) + " 1 2 3\n";
        }
        // Lines 1-6 head the file, the rows take lines 7-22.
        QTest::newRow("no END_DATA") << plain
                                     << "data row 17 of the 40 that NUMBER_OF_SETS gives is missing: the file ends at "
                                        "line 22 without END_DATA" << true;
        QTest::newRow("no END_DATA, sample names")
            << named << "data row 17 of the 40 that NUMBER_OF_SETS gives is missing: the file ends at line 22 without "
                        "END_DATA" << false;
        QTest::newRow("END_DATA after 16 rows")
            << plain + "END_DATA\n" << "data row 17 of the 40 that NUMBER_OF_SETS gives is missing: END_DATA comes on "
                                       "line 23" << true;
        const QString cut17 = QStringLiteral("data row 17 is cut off: the file ends inside it on line 23 without "
                                             "END_DATA");
        QTest::newRow("cut inside row 17") << plain + "17 1 2" << cut17 << true;
        QTest::newRow("cut inside row 17, sample names") << named + "17 A17 1 2" << cut17 << false;
        QTest::newRow("cut inside row 17, CR line ends") << QByteArray(plain).replace('\n', '\r') + "17 1" << cut17
                                                         << true;
        // All the rows NUMBER_OF_SETS gives, the last one's last value maybe short of digits.
        QTest::newRow("cut inside the last row") << QByteArray(plain).replace("SETS 40", "SETS 17") + "17 1 2 3"
                                                 << cut17 << true;
        QTest::newRow("cut inside the last row, profiling tool")
            << QByteArray("CGATS.17\nORIGINATOR\t\"i1Profiler\"\nINSTRUMENTATION\t\"i1iO\"\nNUMBER_OF_FIELDS\t5\n"
                          "BEGIN_DATA_FORMAT\nSAMPLE_ID\tSAMPLE_NAME\tRGB_R\tRGB_G\tRGB_B\nEND_DATA_FORMAT\n"
                          "NUMBER_OF_SETS\t3\nBEGIN_DATA\n1\tA1\t1\t2\t3\n2\tA2\t1\t2\t3\n3\tA3\t1\t2\t3")
            << "data row 3 is cut off: the file ends inside it on line 12 without END_DATA" << false;
    }
    void truncatedCgats()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, detail);
        QFETCH(bool, secondStage);
        const QString path = WriteFixture(m_dir, QStringLiteral("cut.txt"), text);
        ChartGuard chart;
        int request = 0;
        int count = 0;
        QVERIFY(m_file.ImportChartDefinition(&chart.chart, &request, &count, path, Cgats) != 0);
        QCOMPARE(m_file.LastFailureDetail(), detail);
        QCOMPARE(count, 0);
        QVERIFY(request != 5);
        if (secondStage) {
            ChartGuard laidOut;
            QCOMPARE(m_file.ImportCgatsChartWithLayout(&laidOut.chart, path, 1, 40), 70024);
            QCOMPARE(m_file.LastFailureDetail(), detail);
        }
    }

private:
    QTemporaryDir m_dir;
    TestHost m_host;
    CIODataFile m_file{&m_host};
};

QTEST_GUILESS_MAIN(TestImportDispatch)
#include "test_importdispatch.moc"
