// The refusal details as the program shows them in German: the German translation is loaded at run time and a
// refused import gives its detail in German, the file type it names as the open dialog names it. The expected
// texts are the German translations, written out.

#include "xmlchartcheck.h"

#include <QFile>
#include <QTranslator>

namespace {

// The test installs the German translation once in initTestCase, before any row runs, and removes
// it in cleanupTestCase. Each row writes its text to a fixture and, when size is non-zero, grows
// that file to size bytes with QFile::resize. It then imports the fixture under the chosen file
// type, expects a refusal, and compares the detail with the German text. The fixture is removed
// when the row ends.
enum FileType { Xml = 0, List = 1, Cxf = 2, Cgats = 3 };

const QByteArray kList = "SAMPLE_ID,RGB_R,RGB_G,RGB_B\n1,0,0,0\n2,10,10,10\n";
const QByteArray kCgats = "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID RGB_R RGB_G RGB_B\nEND_DATA_FORMAT\n"
                          "BEGIN_DATA\n1 0 0 0\n2 10 10 10\nEND_DATA\n";

} // namespace

class TestImportTranslated : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("Varemo"));
        // The .qm file is looked up in the test executable's directory. If it is missing there,
        // every row would compare German text against untranslated details, so the whole test
        // stops at this point.
        QVERIFY2(m_german.load(QStringLiteral("Varemo_deu.qm"), QCoreApplication::applicationDirPath()),
                 "Varemo_deu.qm is not beside the test");
        QVERIFY(QCoreApplication::installTranslator(&m_german));
    }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&m_german); }

    void germanDetail_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("size"); // past the text a hole up to this size; 0: the text alone
        QTest::addColumn<int>("fileType");
        QTest::addColumn<QString>("detail"); // %1: the file's path
        QTest::newRow("list as CGATS") << kList << qint64(0) << int(Cgats)
                                       << "dies ist eine kommagetrennte Liste: wählen Sie 'CSV-Datei (*.csv)'";
        QTest::newRow("CGATS as list") << kCgats << qint64(0) << int(List)
                                       << "dies ist eine CGATS-Textdatei: wählen Sie 'CGATS-Datei (*.txt)'";
        QTest::newRow("list as XML") << kList << qint64(0) << int(Xml)
                                     << "dies ist eine kommagetrennte Liste: wählen Sie 'CSV-Datei (*.csv)'";
        // Resize leaves a zero-filled hole after the list, so 2 GiB (2147483648 bytes) is refused
        // for its size and is never read.
        QTest::newRow("2 GiB list") << kList << (qint64(2) << 30) << int(List)
                                    << "die Datei ist 2 GB groß, mehr als die 64 MB der größten Datei dieser Art, "
                                       "die das Programm verwenden kann";
        QTest::newRow("CGATS cut off")
            << QByteArray(kCgats).replace("CGATS.17\n", "CGATS.17\nNUMBER_OF_SETS 3\n").replace("END_DATA\n", "")
            << qint64(0) << int(Cgats)
            << "Datenzeile 3 der 3, die NUMBER_OF_SETS angibt, fehlt: die Datei endet in Zeile 8 ohne END_DATA";
        QTest::newRow("list without SAMPLE_ID")
            << QByteArray(kList).replace("SAMPLE_ID", "ID") << qint64(0) << int(List)
            << "Zeile 1: die Kopfzeile beginnt nicht mit SAMPLE_ID";
    }
    void germanDetail()
    {
        QFETCH(QByteArray, text);
        QFETCH(qint64, size);
        QFETCH(int, fileType);
        QFETCH(QString, detail);
        const QString path = WriteFixture(m_dir, QStringLiteral("chart.dat"), text);
        QVERIFY(!path.isEmpty());
        // The destructor runs even when a QVERIFY or QCOMPARE below returns early, so the 2 GiB
        // file does not stay in the temporary directory.
        const struct Remove {
            QString path;
            ~Remove() { QFile::remove(path); }
        } remove{path};
        if (size > 0)
            QVERIFY(QFile::resize(path, size));
        ChartGuard chart;
        int request = 0;
        int count = 0;
        QVERIFY(m_file.ImportChartDefinition(&chart.chart, &request, &count, path, fileType) != 0);
        QCOMPARE(m_file.LastFailureDetail(), detail.contains(QLatin1String("%1")) ? detail.arg(path) : detail);
    }

private:
    QTranslator m_german;
    QTemporaryDir m_dir;
    TestHost m_host;
    // Members are built in declaration order, so m_host already exists when its address is passed
    // here.
    CIODataFile m_file{&m_host};
};

QTEST_GUILESS_MAIN(TestImportTranslated)
#include "test_importtranslated.moc"
