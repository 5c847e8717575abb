// What the start pays for the first files it reads, sound or absurdly large: the language choice (read before
// anything else) and the settings file. A file over its store's bound must cost no more than a sound one: its
// size refuses it before any of it is read. Run by hand from a Release build:
//   build/release/bin/bench_store_reads
// Each benchmark reports the process's peak resident memory so far (peak_MB); for a reading of one case alone,
// run it by itself with --benchmark_filter. The files go into a temporary folder (the 2 GB ones are sparse).

#include "app/applicationdata.h"
#include "app/language.h"
#include "app/storeconventions.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QTemporaryDir *g_home = nullptr;

double PeakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1.0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1.0;
}

enum FileKind { Sound = 0, FilledWords = 1, Sparse = 2 };

// The file at path: a sound one of `sound` bytes, 64 MB of one word, or 2 GB of zeros without their blocks.
bool WriteCase(const QString &path, FileKind kind, const QByteArray &sound)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    switch (kind) {
    case Sound:
        return file.write(sound) == sound.size();
    case FilledWords: {
        const QByteArray block(1 << 20, 'a');
        for (int i = 0; i < 64; ++i)
            if (file.write(block) != block.size())
                return false;
        return true;
    }
    case Sparse:
        return file.resize(qint64(2) << 30);
    }
    return false;
}

void SetLabel(benchmark::State &state, FileKind kind)
{
    static const char *const kLabels[] = {"sound", "64 MB of one word", "2 GB sparse"};
    state.SetLabel(kLabels[kind]);
    state.counters["peak_MB"] = PeakMegabytes();
}

// CLanguage reads the choice file as it is made, as the start does before its first window.
void BM_LanguageChoice(benchmark::State &state)
{
    const FileKind kind = FileKind(state.range(0));
    const QString path = CLanguage::ChoiceFilePath();
    if (!QDir().mkpath(AppDataDir()) || !WriteCase(path, kind, QByteArrayLiteral("deu"))) {
        state.SkipWithError("the choice file could not be written");
        return;
    }
    for (auto _ : state) {
        CLanguage language(nullptr, g_home->path());
        benchmark::DoNotOptimize(language.GetLanguageCode());
    }
    QFile::remove(path);
    SetLabel(state, kind);
}
BENCHMARK(BM_LanguageChoice)->Arg(Sound)->Arg(FilledWords)->Arg(Sparse)->Unit(benchmark::kMicrosecond);

// The settings store's start: its folders, the sweep of stale temporaries and the load.
void BM_SettingsLoad(benchmark::State &state)
{
    const FileKind kind = FileKind(state.range(0));
    const QString folder = g_home->path() + QStringLiteral("/settings");
    QByteArray sound;
    {
        // A sound file as the store writes it with its defaults.
        CApplicationData store(nullptr, nullptr, folder, g_home->path() + QStringLiteral("/documents"));
        if (store.Initialize() != CApplicationData::Success || store.SaveSetting() != CApplicationData::Success) {
            state.SkipWithError("the settings store could not be made");
            return;
        }
        QFile file(store.GetSettingFilePath());
        if (file.open(QIODevice::ReadOnly))
            sound = file.readAll();
    }
    const QString path = folder + QLatin1Char('/') + WithBinExtension(QStringLiteral("Setting"));
    if (sound.isEmpty() || !WriteCase(path, kind, sound)) {
        state.SkipWithError("the settings file could not be written");
        return;
    }
    for (auto _ : state) {
        CApplicationData store(nullptr, nullptr, folder, g_home->path() + QStringLiteral("/documents"));
        benchmark::DoNotOptimize(store.Initialize());
    }
    QFile::remove(path);
    SetLabel(state, kind);
}
BENCHMARK(BM_SettingsLoad)->Arg(Sound)->Arg(FilledWords)->Arg(Sparse)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    g_home = &home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Varemo"));
    QCoreApplication::setOrganizationName(QStringLiteral("VELMAR OSTRAND"));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
