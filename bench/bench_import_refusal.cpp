// The Open dialog's dispatch on files it refuses. 2 GiB sparse files (a CSV list, CGATS text whose first byte is
// 0xFF, chart XML) are refused for their size before they are read. Files within the size that would stop or
// freeze the program (the refusal test's, tests/files/hostilefiles.h) are refused at once too, each with the
// reason the test expects. Timed per refusal; the peak memory of a run is what /usr/bin/time -v reports, one file
// at a time with --benchmark_filter (BM_RefuseHostile/N; BM_RefuseHostile/0, the pipe, is the program's own
// base). Run by hand from a Release build:
//   /usr/bin/time -v build/release/bin/bench_import_refusal   (the report comes on standard error)

#include "files/iodatafile.h"
#include "tests/files/hostilefiles.h"

#include "app/recordhelpers.h"
#include "app/refusalreasons.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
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

// ---- Files within the size that would stop or freeze the program ----------------------------------------------

void BM_RefuseHostile(benchmark::State &state)
{
    const hostile::File &hostileFile = hostile::Files().at(size_t(state.range(0)));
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
    for (auto _ : state) {
        int count = 0;
        const int result = Import(io, path, hostileFile.fileType, &count);
        const QString detail = io.LastFailureDetail().isEmpty() ? RefusalReason(result) : io.LastFailureDetail();
        if (result == 0 || count != 0 || detail != hostileFile.detail) {
            state.SkipWithError(qPrintable(QStringLiteral("refused otherwise: ") + detail));
            break;
        }
    }
    if (socketFd >= 0)
        ::close(socketFd);
}

} // namespace

BENCHMARK(BM_RefuseHostile)->DenseRange(0, int(hostile::Files().size()) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefuseTwoGiB)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadNearLimit)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);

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
