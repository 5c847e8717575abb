// The Open dialog's dispatch on files it refuses. 2 GiB sparse files (a CSV list, CGATS text whose first byte is
// 0xFF, chart XML) are refused for their size before they are read. Files within the size that would stop the
// program are refused at once too: a named pipe, a socket, a folder, a link to /dev/zero, chart XML or CxF3 whose
// one entity of 4000 characters is referenced 600 000 times, an element with 30 000 attributes, a list header
// followed by 64 MiB of line ends, a chart name of 60 million characters. Timed per refusal; the peak memory of a
// run is what /usr/bin/time -v reports, one file at a time with --benchmark_filter (BM_RefuseHostile/N;
// BM_RefuseHostile/0, the pipe, is the program's own base). Run by hand from a Release build:
//   /usr/bin/time -v build/release/bin/bench_import_refusal   (the report comes on standard error)

#include "files/iodatafile.h"

#include "app/recordhelpers.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <functional>
#include <iostream>
#include <set>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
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
        ChartDefinitionDataSheets chart;
        int request = 0;
        int count = 0;
        const int result = io.ImportChartDefinition(&chart, &request, &count, path, c.fileType);
        ClearChartDefinitionData(&chart);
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
        ChartDefinitionDataSheets chart;
        int request = 0;
        int count = 0;
        const int result = io.ImportChartDefinition(&chart, &request, &count, path, cgats ? 3 : 1);
        ClearChartDefinitionData(&chart);
        // Read through: laid out, or the rows-and-columns question for all of them; never refused for its size.
        if (io.LastFailureDetail().contains(QLatin1String("of the largest file of its kind"))) {
            state.SkipWithError(qPrintable(io.LastFailureDetail()));
            return;
        }
        benchmark::DoNotOptimize(result);
    }
}

// ---- Files within the size that would stop or freeze the program ----------------------------------------------

// Written a piece at a time, so that the run's peak memory is the refusal's.
bool WritePieces(const QString &path, const QByteArray &head, const QByteArray &piece, int count,
                 const QByteArray &tail)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(head) != head.size())
        return false;
    for (int i = 0; i < count; ++i) {
        if (file.write(piece) != piece.size())
            return false;
    }
    return file.write(tail) == tail.size();
}

bool EntityBomb(const QString &path, const QByteArray &root, const QByteArray &attributes)
{
    return WritePieces(path,
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE " + root + " [<!ENTITY a \"" +
                           QByteArray(4000, 'x') + "\">]>\n<" + root + attributes + ">",
                       "&a;", 600000, "</" + root + ">\n");
}

bool CrowdedElement(const QString &path)
{
    QByteArray attributes;
    for (int i = 0; i < 30000; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"1\"";
    return WritePieces(path,
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Data Application=\"Varemo\" "
                       "Identifier=\"ChartDefinition\" Version=\"05.00\">\n<Chart",
                       attributes, 1, "/>\n</Data>\n");
}

// A chart whose name alone fills the file up to 60 MB, under the size limit: refused for the name's length.
bool LongChartName(const QString &path)
{
    return WritePieces(path,
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Data Application=\"Varemo\" "
                       "Identifier=\"ChartDefinition\" Version=\"05.00\">\n<Chart Kind=\"Normal\" SheetCount=\"1\" "
                       "ChartPatchCount=\"1\" ChartName=\"",
                       QByteArray(1000000, 'n'), 60, "\">\n<Sheet/>\n</Chart>\n</Data>\n");
}

const QByteArray kListHeader = "SAMPLE_ID,RGB_R,RGB_G,RGB_B\n";
const QByteArray kCgatsHeader = "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID RGB_R RGB_G RGB_B\nEND_DATA_FORMAT\nBEGIN_DATA\n";

// A header and line ends up to 64 MiB, the largest text file the readers take.
bool HeaderAndLineEnds(const QString &path, const QByteArray &head, const QByteArray &lineEnd)
{
    const int total = (64 << 20) - head.size();
    const QByteArray piece = lineEnd.repeated((1 << 20) / lineEnd.size());
    const int pieces = total / piece.size();
    return WritePieces(path, head, piece, pieces, lineEnd.repeated((total - pieces * piece.size()) / lineEnd.size()));
}

struct Hostile {
    const char *name;
    int fileType;
    std::function<bool(const QString &path)> make;
};

int g_socket = -1;

const std::vector<Hostile> &HostileFiles()
{
    static const std::vector<Hostile> files = {
        {"named pipe", 0, [](const QString &path) { return mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"socket", 3,
         [](const QString &path) {
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             const QByteArray local = QFile::encodeName(path);
             if (size_t(local.size()) >= sizeof(address.sun_path))
                 return false;
             std::memcpy(address.sun_path, local.constData(), size_t(local.size()));
             g_socket = socket(AF_UNIX, SOCK_STREAM, 0);
             return g_socket >= 0 &&
                    bind(g_socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
         }},
        {"folder", 0, [](const QString &path) { return QDir().mkdir(path); }},
        {"link to /dev/zero", 1, [](const QString &path) { return QFile::link(QStringLiteral("/dev/zero"), path); }},
        {"chart XML, entity x 600 000 (1.8 MB)", 0, [](const QString &path) { return EntityBomb(path, "Data", ""); }},
        {"CxF3, entity x 600 000 (1.8 MB)", 2,
         [](const QString &path) {
             return EntityBomb(path, "cc:CxF", " xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\"");
         }},
        {"30 000 attributes (0.3 MB)", 0, CrowdedElement},
        {"list, 64 MiB of LF", 1, [](const QString &path) { return HeaderAndLineEnds(path, kListHeader, "\n"); }},
        {"list, 64 MiB of CR LF", 1,
         [](const QString &path) { return HeaderAndLineEnds(path, kListHeader, "\r\n"); }},
        {"CGATS, 64 MiB of LF", 3, [](const QString &path) { return HeaderAndLineEnds(path, kCgatsHeader, "\n"); }},
        {"CGATS, 64 MiB of CR LF", 3,
         [](const QString &path) { return HeaderAndLineEnds(path, kCgatsHeader, "\r\n"); }},
        {"chart XML, name of 60 million characters (60 MB)", 0, LongChartName},
    };
    return files;
}

void BM_RefuseHostile(benchmark::State &state)
{
    const Hostile &hostile = HostileFiles().at(size_t(state.range(0)));
    state.SetLabel(hostile.name);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hostile"));
    if (!hostile.make(path)) {
        state.SkipWithError("the file cannot be made");
        return;
    }
    state.counters["file_MB"] = double(QFileInfo(path).isFile() ? QFileInfo(path).size() : 0) / 1e6;
    BenchHost host;
    CIODataFile io(&host);
    for (auto _ : state) {
        ChartDefinitionDataSheets chart;
        int request = 0;
        int count = 0;
        const int result = io.ImportChartDefinition(&chart, &request, &count, path, hostile.fileType);
        ClearChartDefinitionData(&chart);
        if (result == 0 || count != 0) {
            state.SkipWithError("the file was not refused");
            break;
        }
    }
    // The reason once per file, under the figures.
    static std::set<int64_t> told;
    if (told.insert(state.range(0)).second)
        std::cerr << hostile.name << ": " << qPrintable(io.LastFailureDetail()) << "\n";
    if (g_socket >= 0) {
        ::close(g_socket);
        g_socket = -1;
    }
}

} // namespace

BENCHMARK(BM_RefuseHostile)->DenseRange(0, int(HostileFiles().size()) - 1)->Unit(benchmark::kMillisecond);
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
