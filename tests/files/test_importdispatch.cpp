// What every chart import shares through the dispatch: a repeated patch identifier is refused with both places
// in each format, a file opened under the wrong file type is named for the type that reads it, and CxF3 is
// known by its namespace, whatever prefix it binds.

#include "xmlchartcheck.h"

#include <QFile>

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

private:
    QTemporaryDir m_dir;
    TestHost m_host;
    CIODataFile m_file{&m_host};
};

QTEST_GUILESS_MAIN(TestImportDispatch)
#include "test_importdispatch.moc"
