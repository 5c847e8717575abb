// The Open dialog's dispatch on files it refuses. 2 GiB sparse files (a CSV list, CGATS text whose first byte is
// 0xFF, chart XML) are refused for their size before they are read. Files within the size that would stop or
// freeze the program (the refusal test's, tests/files/hostilefiles.h) are refused at once too, each with the
// reason the test expects (a row refused otherwise is still timed, its label saying how it was answered); the
// largest files that are read are timed too. The peak memory of a run is what /usr/bin/time -v reports, one file
// at a time with --benchmark_filter (BM_RefuseHostile/N, BM_RefuseBlanks/N; BM_RefuseHostile/0, the pipe, is the
// program's own base). Run by hand from a Release build:
//   /usr/bin/time -v build/release/bin/bench_import_refusal   (the report comes on standard error)

#include "files/iodatafile.h"
#include "tests/files/hostilefiles.h"

#include "app/recordhelpers.h"
#include "app/refusalreasons.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <iostream>

#include <unistd.h>

namespace {

constexpr qint64 kSize = qint64(2) << 30;

// The dispatch refuses before it asks the host anything.
class BenchHost : public CIODataFileHost
{
public:
    int FindPaperSizeIndexInUnit(int, int, int) const override { return 0; }
    int GetPageSizeWidth(int) const override { return 21000; }
    int GetPageSizeHeight(int) const override { return 29700; }
    int GetPageSizeMaxWidth(int) const override { return 21000; }
    int GetPageSizeMaxHeight(int) const override { return 29700; }
    int GetAreaLeftMin() const override { return 0; }
    int GetAreaLeftMax() const override { return 21000; }
    int GetAreaTopMin() const override { return 0; }
    int GetAreaTopMax() const override { return 29700; }
    float GetColorMinValue(int) const override { return 0.0f; }
    float GetColorMaxValue(int) const override { return 255.0f; }
    QPair<int, int> GetIso12642DefaultPosition(int, int) const override { return {0, 0}; }
    int GetIso12642LayoutLongSide() const override { return 0; }
    int GetIso12642LayoutShortSide() const override { return 0; }
};

// One import through the dispatch, as the Open dialog makes it; the chart it fills is let go at once.
int Import(CIODataFile &io, const QString &path, int fileType, int *layoutQuestions)
{
    ChartDefinitionDataSheets chart;
    int request = 0;
    *layoutQuestions = 0;
    const int result = io.ImportChartDefinition(&chart, &request, layoutQuestions, path, fileType);
    ClearChartDefinitionData(&chart);
    return result;
}

struct Case {
    const char *name;
    const char *head;
    int fileType;
};

const Case kCases[] = {
    {"list.csv", "SAMPLE_ID,RGB_R,RGB_G,RGB_B\n1,0,0,0\n", 1},
    {"cgats.txt", "\xFF" "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID RGB_R RGB_G RGB_B\nEND_DATA_FORMAT\nBEGIN_DATA\n", 3},
    {"chart.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<root>\n", 0},
};

// A sparse file of kSize bytes that starts with head; empty when it cannot be made.
QString MakeSparse(const QTemporaryDir &dir, const Case &c)
{
    const QString path = dir.filePath(QLatin1String(c.name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(c.head) < 0 || !file.resize(kSize))
        return QString();
    return path;
}

void BM_RefuseTwoGiB(benchmark::State &state)
{
    const Case &c = kCases[state.range(0)];
    state.SetLabel(c.name);
    QTemporaryDir dir;
    const QString path = MakeSparse(dir, c);
    if (path.isEmpty()) {
        state.SkipWithError("the sparse file cannot be made");
        return;
    }
    BenchHost host;
    CIODataFile io(&host);
    for (auto _ : state) {
        int count = 0;
        const int result = Import(io, path, c.fileType, &count);
        if (result == 0 || count != 0 || !io.LastFailureDetail().startsWith(QLatin1String("the file is 2 GB,"))) {
            state.SkipWithError("the file was not refused for its size");
            return;
        }
    }
}

// The other end: a list or CGATS text of 9999 rows just under the 64 MiB limit, each row padded with 640 extra
// values to about 6.6 KB, read in full (CGATS from 0xFF: decoded first). What the largest file that is read costs.
QString MakeNearLimit(const QTemporaryDir &dir, bool cgats)
{
    const QString path = dir.filePath(QLatin1String(cgats ? "near.txt" : "near.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    const char separator = cgats ? ' ' : ',';
    QByteArray extra;
    for (int k = 0; k < 640; ++k)
        extra += separator + QByteArray("0.1234567");
    QByteArray names;
    for (int k = 0; k < 640; ++k)
        names += separator + QByteArray("X") + QByteArray::number(k);
    if (cgats)
        file.write("\xFF" "CGATS.17\nNUMBER_OF_SETS 9999\nBEGIN_DATA_FORMAT\nSAMPLE_ID SAMPLE_NAME RGB_R RGB_G RGB_B" +
                   names + "\nEND_DATA_FORMAT\nBEGIN_DATA\n");
    else
        file.write("SAMPLE_ID,RGB_R,RGB_G,RGB_B" + names + "\n");
    for (int id = 1; id <= 9999; ++id) {
        const QByteArray number = QByteArray::number(id);
        file.write(cgats ? number + " A" + number + " 10 20 30" + extra + "\n" : number + ",10,20,30" + extra + "\n");
    }
    return file.error() == QFile::NoError ? path : QString();
}

void BM_ReadNearLimit(benchmark::State &state)
{
    const bool cgats = state.range(0) == 1;
    state.SetLabel(cgats ? "CGATS from 0xFF, 9999 rows" : "list, 9999 rows");
    QTemporaryDir dir;
    const QString path = MakeNearLimit(dir, cgats);
    if (path.isEmpty() || QFileInfo(path).size() > (qint64(64) << 20)) {
        state.SkipWithError("the file cannot be made under the limit");
        return;
    }
    state.counters["file_MB"] = double(QFileInfo(path).size()) / 1e6;
    BenchHost host;
    CIODataFile io(&host);
    for (auto _ : state) {
        int count = 0;
        const int result = Import(io, path, cgats ? 3 : 1, &count);
        // Read through: laid out, or the rows-and-columns question for all of them; never refused for its size.
        if (io.LastFailureDetail().contains(QLatin1String("of the largest file of its kind"))) {
            state.SkipWithError(qPrintable(io.LastFailureDetail()));
            return;
        }
        benchmark::DoNotOptimize(result);
    }
}

// XML read whole: the fullest CxF3 chart (9999 objects of device values for eight inks, L*a*b*, a spectrum at
// 1 nm and three tags), and 63 MB of texts of 220 characters between comments, whose tree and text come just
// under what a reading may hold. What the largest XML that is read costs, in time and peak memory.
QString MakeXmlNearLimit(const QTemporaryDir &dir, bool fullestChart)
{
    const QString path = dir.filePath(QLatin1String(fullestChart ? "fullest.cxf" : "near.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    if (!fullestChart) {
        file.write("<?xml version=\"1.0\"?>\n<Data>\n");
        const QByteArray piece = QByteArray(220, 't') + "<!---->";
        for (int i = 0; i < 279000; ++i)
            file.write(piece);
        file.write("</Data>\n");
        return file.error() == QFile::NoError ? path : QString();
    }
    QByteArray spectrum;
    for (int nm = 380; nm <= 780; ++nm)
        spectrum += "0." + QByteArray::number(nm * 997 % 100000).rightJustified(5, '0') + ' ';
    QByteArray spots;
    for (const char *ink : {"Orange", "Green", "Violet", "Varnish"})
        spots += QByteArray("<cc:SpotColor><cc:Name>") + ink + "</cc:Name><cc:Percentage>37.5</cc:Percentage>"
                 "</cc:SpotColor>\n";
    file.write(QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<cc:CxF xmlns:cc=\"") +
               CIODataFile::kCxfNamespace + "\">\n<cc:Resources><cc:ObjectCollection>\n");
    for (int id = 1; id <= 9999; ++id) {
        const QByteArray number = QByteArray::number(id);
        file.write("<cc:Object ObjectType=\"Target\" Name=\"Patch " + number + "\" Id=\"" + number +
                   "\" GUID=\"0b9c7a2e-4f1d-4c3a-9e8b-" + number.rightJustified(12, '0') +
                   "\">\n<cc:CreationDate>2024-01-31T08:05:09+09:00</cc:CreationDate>\n<cc:ColorValues>\n"
                   "<cc:ColorCIELab ColorSpecification=\"CS1\"><cc:L>51.25</cc:L><cc:A>-12.5</cc:A><cc:B>33.75"
                   "</cc:B></cc:ColorCIELab>\n<cc:ReflectanceSpectrum ColorSpecification=\"CS1\" StartWL=\"380\">" +
                   spectrum +
                   "</cc:ReflectanceSpectrum>\n</cc:ColorValues>\n<cc:DeviceColorValues><cc:ColorCMYKPlusN "
                   "ColorSpecification=\"CS0\">\n<cc:Cyan>10</cc:Cyan><cc:Magenta>20.5</cc:Magenta><cc:Yellow>30"
                   "</cc:Yellow><cc:Black>40.25</cc:Black>\n" +
                   spots +
                   "</cc:ColorCMYKPlusN></cc:DeviceColorValues>\n<cc:TagCollection><cc:Tag Name=\"Row\" "
                   "Value=\"1\"/><cc:Tag Name=\"Column\" Value=\"1\"/><cc:Tag Name=\"Page\" Value=\"1\"/>"
                   "</cc:TagCollection>\n</cc:Object>\n");
    }
    file.write("</cc:ObjectCollection></cc:Resources>\n</cc:CxF>\n");
    return file.error() == QFile::NoError ? path : QString();
}

void BM_ReadXmlNearLimit(benchmark::State &state)
{
    const bool fullestChart = state.range(0) == 0;
    state.SetLabel(fullestChart ? "fullest CxF3 chart, 9999 objects" : "texts between comments up to the limit");
    QTemporaryDir dir;
    const QString path = MakeXmlNearLimit(dir, fullestChart);
    if (path.isEmpty() || QFileInfo(path).size() > (qint64(64) << 20)) {
        state.SkipWithError("the file cannot be made under the limit");
        return;
    }
    state.counters["file_MB"] = double(QFileInfo(path).size()) / 1e6;
    for (auto _ : state) {
        QDomDocument document;
        QString detail;
        if (CIODataFile::LoadXmlDocument(path, document, &detail) != 0) {
            state.SkipWithError(qPrintable(QStringLiteral("refused: ") + detail));
            return;
        }
    }
}

// ---- Files within the size that would stop or freeze the program ----------------------------------------------

void RefuseFile(benchmark::State &state, const hostile::File &hostileFile)
{
    state.SetLabel(hostileFile.name);
    QTemporaryDir dir;
    int socketFd = -1;
    const QString path = hostile::Make(hostileFile, dir, QStringLiteral("hostile"), &socketFd);
    if (path.isEmpty()) {
        state.SkipWithError("the file cannot be made");
        return;
    }
    state.counters["file_MB"] = double(QFileInfo(path).isFile() ? QFileInfo(path).size() : 0) / 1e6;
    BenchHost host;
    CIODataFile io(&host);
    QString otherwise;
    for (auto _ : state) {
        int count = 0;
        const int result = Import(io, path, hostileFile.fileType, &count);
        const QString detail = io.LastFailureDetail().isEmpty() ? RefusalReason(result) : io.LastFailureDetail();
        if (result == 0 || count != 0 || detail != hostileFile.detail)
            otherwise = result == 0 ? QStringLiteral("read") : QStringLiteral("refused otherwise: ") + detail;
    }
    // Still timed: what a file costs where it is not refused as it should be is the figure that matters.
    if (!otherwise.isEmpty())
        state.SetLabel(
            QStringLiteral("%1 -- %2").arg(QLatin1String(hostileFile.name), otherwise.left(160)).toStdString());
    if (socketFd >= 0)
        ::close(socketFd);
}

void BM_RefuseHostile(benchmark::State &state)
{
    RefuseFile(state, hostile::Files().at(size_t(state.range(0))));
}

// 60 MB of blanks in a text or a tag, in each encoding.
void BM_RefuseBlanks(benchmark::State &state)
{
    RefuseFile(state, hostile::BlankFloods().at(size_t(state.range(0))));
}

} // namespace

BENCHMARK(BM_RefuseHostile)->DenseRange(0, int(hostile::Files().size()) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseBlanks)->DenseRange(0, int(hostile::BlankFloods().size()) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseTwoGiB)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadNearLimit)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadXmlNearLimit)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // The program's own chart XML names its application.
    QCoreApplication::setApplicationName(QStringLiteral("Varemo"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The dispatch notes each import's recognition mode on standard output: the report goes to standard error.
    benchmark::ConsoleReporter reporter;
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    if (!std::freopen("/dev/null", "w", stdout))
        return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
