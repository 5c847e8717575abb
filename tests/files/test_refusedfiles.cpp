// Files a user may name in the Open dialog that could stop or freeze the program, each refused at once through the
// dispatch the main window calls, with what it is: a named pipe, a socket, a folder, a link to a device or to a file of /proc, an XML
// file whose one entity is referenced 600 000 times, an element with 30 000 attributes, a list header followed by
// 64 MiB of line ends. The type recognition and the light-source reader take no pipe either, and an allocation
// that fails inside an import refuses that import.

#include "pipeguard.h"
#include "xmlchartcheck.h"

#include "app/illuminantdata.h"

#include <QTextCodec>

#include <new>

namespace {

// The file types of the open dialog.
enum FileType { Xml = 0, List = 1, Cxf = 2, Cgats = 3 };

// Content: a file with the row's bytes; the others stand in place of a file.
enum class Kind { Content, Pipe, Socket, Folder, DeviceLink, SystemFileLink };

QByteArray EntityBomb(const QByteArray &root, const QByteArray &rootAttributes)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE " + root + " [<!ENTITY a \"" +
                      QByteArray(4000, 'x') + "\">]>\n<" + root + rootAttributes + ">";
    text.reserve(text.size() + 600000 * 3 + 64);
    for (int i = 0; i < 600000; ++i)
        text += "&a;";
    return text + "</" + root + ">\n";
}

QByteArray CrowdedElement(const char *encoding)
{
    QByteArray text = QByteArray("<?xml version=\"1.0\" encoding=\"") + encoding +
                      "\"?>\n<Data Application=\"Varemo\" Identifier=\"ChartDefinition\" Version=\"05.00\">\n<Chart";
    for (int i = 0; i < 30000; ++i)
        text += " a" + QByteArray::number(i) + "=\"1\"";
    return text + "/>\n</Data>\n";
}

// A list header and line ends up to 64 MiB, the largest list the reader takes.
QByteArray HeaderAndLineEnds(const QByteArray &lineEnd)
{
    QByteArray text = "SAMPLE_ID,RGB_R,RGB_G,RGB_B\n";
    const int size = 64 << 20;
    text.reserve(size);
    while (text.size() + lineEnd.size() <= size)
        text += lineEnd;
    return text;
}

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
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("detail");
        const QString pipe = "this is a named pipe, not a file";
        const QString entities = "line 2: the document declares entities or attribute defaults of its own, which no "
                                 "chart file does";
        const QString attributes =
            "line 3: an element with more than 256 attributes, more than any element of a chart has";
        const QString lines = "line 10001: more than 9999 patch lines, more than a chart holds";
        const auto add = [](const char *name, Kind kind, const QByteArray &content, int type, const QString &detail) {
            QTest::newRow(name) << int(kind) << content << type << detail;
        };
        add("chart XML, one entity 600 000 times", Kind::Content, EntityBomb("Data", ""), Xml, entities);
        add("CxF3, one entity 600 000 times", Kind::Content,
            EntityBomb("cc:CxF", " xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\""), Cxf, entities);
        add("an attribute default on every element", Kind::Content,
            "<?xml version=\"1.0\"?>\n<!DOCTYPE Data [<!ATTLIST Patch ID CDATA \"1\">]>\n<Data><Patch/></Data>\n", Xml,
            entities);
        add("30 000 attributes on one element", Kind::Content, CrowdedElement("UTF-8"), Xml, attributes);
        add("30 000 attributes on one element, UTF-16", Kind::Content,
            QTextCodec::codecForName("UTF-16")->fromUnicode(QString::fromLatin1(CrowdedElement("UTF-16"))), Cxf,
            attributes);
        add("list header and 64 MiB of LF", Kind::Content, HeaderAndLineEnds("\n"), List, lines);
        add("list header and 64 MiB of CR LF", Kind::Content, HeaderAndLineEnds("\r\n"), List, lines);
        add("named pipe as chart XML", Kind::Pipe, QByteArray(), Xml, pipe);
        add("named pipe as list", Kind::Pipe, QByteArray(), List, pipe);
        add("named pipe as CxF3", Kind::Pipe, QByteArray(), Cxf, pipe);
        add("named pipe as CGATS text", Kind::Pipe, QByteArray(), Cgats, pipe);
        add("socket", Kind::Socket, QByteArray(), Cgats, "this is a socket, not a file");
        add("folder", Kind::Folder, QByteArray(), Xml, "this is a folder, not a file");
        add("link to /dev/zero as list", Kind::DeviceLink, QByteArray(), List, "this is a device, not a file");
        add("link to /dev/zero as chart XML", Kind::DeviceLink, QByteArray(), Xml, "this is a device, not a file");
        add("link to /proc/self/status as CGATS text", Kind::SystemFileLink, QByteArray(), Cgats,
            "this is a file the system makes as it is read (/proc, /sys), not a stored file");
    }
    void refusedByTheDispatch()
    {
        QFETCH(int, kind);
        QFETCH(QByteArray, content);
        QFETCH(int, fileType);
        QFETCH(QString, detail);
        QTemporaryDir dir;
        int socketFd = -1;
        const QString path = Kind(kind) == Kind::Content
                                 ? WriteFixture(dir, QStringLiteral("refused"), content)
                                 : MakeNotAFile(dir, QStringLiteral("refused"), NotAFile(kind - 1), &socketFd);
        content.clear();
        QVERIFY2(!path.isEmpty(), "the fixture cannot be made");
        ChartGuard chart;
        int request = 0;
        int count = 0;
        int result = 0;
        bool waited = false;
        {
            const PipeGuard guard(path);
            result = m_file.ImportChartDefinition(&chart.chart, &request, &count, path, fileType);
            waited = guard.Waited();
        }
        if (socketFd >= 0)
            ::close(socketFd);
        QVERIFY2(!waited, "the import waited on the pipe");
        QVERIFY(result != 0);
        QCOMPARE(m_file.LastFailureDetail(), detail);
        QCOMPARE(count, 0); // no layout question
        QCOMPARE(chart.chart.SheetCount, 0);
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

    // What opens a user's file besides the chart readers, given a named pipe.
    void otherReadersTakeNoPipe()
    {
        QTemporaryDir dir;
        int unused = -1;
        const QString path = MakeNotAFile(dir, QStringLiteral("pipe"), NotAFile::Pipe, &unused);
        QVERIFY(!path.isEmpty());
        const PipeGuard guard(path);
        QCOMPARE(CIODataFile::RecogniseChartFile(path), -1);
        for (int format : {0, 1}) {
            EnvironLightData light;
            QString why;
            QCOMPARE(CIODataFile::ReadEnvironmentLightData(&light, path, format, &why), 70001);
            QCOMPARE(why, QStringLiteral("this is a named pipe, not a file"));
        }
        QVERIFY2(!guard.Waited(), "a reader waited on the pipe");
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
    TestHost m_host;
    CIODataFile m_file{&m_host};
};

QTEST_GUILESS_MAIN(TestRefusedFiles)
#include "test_refusedfiles.moc"
