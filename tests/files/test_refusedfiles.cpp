// Files a user may name in the Open dialog that could stop or freeze the program (hostilefiles.h), each refused
// at once through the dispatch the main window calls, with what it is. The type recognition and the light-source
// reader take no pipe either, an open the system holds back does not hold the window, and an allocation that fails
// inside an import refuses that import.

#include "hostilefiles.h"
#include "xmlchartcheck.h"

#include "app/illuminantdata.h"
#include "app/refusalreasons.h"
#include "files/parsehelpers.h"

#include <QScopeGuard>

#include <csignal>
#include <new>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The lease a test holds on a file, and whether it lets go when the system asks for it.
int leaseFd = -1;
volatile sig_atomic_t leaseLetGo = 0;

void OnLeaseBreak(int)
{
    if (leaseLetGo)
        ::fcntl(leaseFd, F_SETLEASE, F_UNLCK);
}

using hostile::List;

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
        const hostile::File &hostileFile = hostile::Files()[size_t(row)];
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
        const QString path = dir.filePath(QStringLiteral("chart.txt"));
        {
            QFile made(path);
            QVERIFY(made.open(QIODevice::WriteOnly) && made.write("chart bytes") == 11);
        }
        struct sigaction onBreak {};
        struct sigaction before {};
        onBreak.sa_handler = OnLeaseBreak;
        QVERIFY(::sigaction(SIGIO, &onBreak, &before) == 0);
        leaseLetGo = holderLetsGo;
        leaseFd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(leaseFd >= 0);
        const auto release = qScopeGuard([&before] {
            ::fcntl(leaseFd, F_SETLEASE, F_UNLCK);
            ::close(leaseFd);
            leaseFd = -1;
            ::sigaction(SIGIO, &before, nullptr);
        });
        if (::fcntl(leaseFd, F_SETLEASE, F_WRLCK) != 0)
            QSKIP("the file system here grants no leases");
        // The system breaks a lease itself after this many seconds: it must outlast the wait.
        QFile breakTime(QStringLiteral("/proc/sys/fs/lease-break-time"));
        if (!holderLetsGo && breakTime.open(QIODevice::ReadOnly) && breakTime.readAll().trimmed().toInt() < 5)
            QSKIP("the system breaks leases sooner than the wait ends");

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
