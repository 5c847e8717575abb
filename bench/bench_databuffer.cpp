// The working buffer on the largest grid a page holds (53 columns x 244 rows, 12,932 patches): laying out a
// recognition result and rebuilding the page after 1 % of its measure points were deleted; and a 2,000-patch
// run through the chart-scanner controller and the buffer with a scripted recognition (no image work).

#include "app/constants.h"
#include "app/databuffer.h"
#include "app/illuminantdata.h"
#include "app/orlosdkcontroller.h"
#include "app/recordhelpers.h"

#include "OrloSim.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <chrono>
#include <cstring>
#include <vector>

namespace {

// The largest grid, 53 x 244 = 12,932 patches, is used by the two buffer benchmarks; the
// controller run uses its own 40 x 50 grid.
constexpr int kColumns = 53, kRows = 244, kPatches = kColumns * kRows;

using Clock = std::chrono::steady_clock;

// Converts a steady_clock span to fractional milliseconds, so sub-millisecond calls still add up
// in the ms_per_call counters.
double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Builds a one-area layout on a page 32900 wide and 150000 high, with the grid's rows, columns and
// their product in areaCounts[0].
OrloLayoutRecord GridLayout(int rows, int columns)
{
    OrloLayoutRecord layout;
    // Zeroing first leaves every field that is not set below at 0, including the counts and
    // geometry of any other area.
    std::memset(&layout, 0, sizeof layout);
    layout.width = 32900;
    layout.height = 150000;
    layout.areaCount = 1;
    layout.patchCount = rows * columns;
    layout.areaCounts[0][0] = rows;
    layout.areaCounts[0][1] = columns;
    layout.areaCounts[0][2] = rows * columns;
    const int32_t g[6] = {400, 400, 500, 500, 600, 600};
    std::copy(g, g + 6, layout.areaGeometry[0]);
    return layout;
}

// One measure point per grid cell, row by row, 600 apart in both directions and starting at 650;
// each entry holds the two coordinates, a 0, the row and the column. For 53 x 244 the last point
// is at (31850, 146450), inside the layout's 32900 x 150000.
std::vector<OrloMeasurePoint> GridPoints(int rows, int columns)
{
    std::vector<OrloMeasurePoint> points;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            points.push_back({650 + 600 * c, 650 + 600 * r, 0, r, c});
    return points;
}

// A host for the buffer alone: it gives a fixed serial number and a default environment, and each
// Read call returns 0 without filling the sheets.
class BufferHost : public CDataBufferHost
{
public:
    Setting::UserEnvironment environment;
    // The default value for a colour format is the paperWhite entry of that format's row.
    float GetColorDefaultValue(int format) const override { return ColorFormatRow(format).paperWhite; }
    const Setting::UserEnvironment *GetUserEnvironment() const override { return &environment; }
    QString GetInstrumentSerialNumber(int) override { return QStringLiteral("ORS00001"); }
    int ReadRecognitionMeasure(int, ChartDefinitionDataSheets *, MeasurementDataSheets *) override { return 0; }
    int ReadDesignationChart(int, ChartDefinitionDataSheets *) override { return 0; }
    int ReadDensityChart(int, ChartDefinitionDataSheets *) override { return 0; }
    int ReadDesignationMeasure(int, int, MeasurementDataSheets *) override { return 0; }
    int ReadDensityMeasure(int, int, MeasurementDataSheets *) override { return 0; }
};

// Times laying out one full 12,932-point recognition result per iteration on the same buffer. Only
// the call itself is inside the steady_clock span, and that span feeds ms_per_call beside the
// framework's own timing.
void BM_SetRecognitionResult(benchmark::State &state)
{
    BufferHost host;
    CDataBuffer buffer(&host);
    const OrloLayoutRecord layout = GridLayout(kRows, kColumns);
    const std::vector<OrloMeasurePoint> points = GridPoints(kRows, kColumns);
    // A 100 x 100 8-bit image with every pixel at 200 goes with the result; the vector must
    // outlive image, which only points at its data.
    std::vector<unsigned char> pixels(100 * 100, 200);
    const OrloImage image = {100, 100, 8, pixels.data()};
    Clock::duration spent{};
    for (auto _ : state) {
        const auto start = Clock::now();
        const int r = buffer.SetRecognitionResult(&layout, &image, points.data(), kPatches, 1);
        spent += Clock::now() - start;
        benchmark::DoNotOptimize(r);
    }
    // The average per call: for example, 2.5 s spent over 50 iterations gives 50 ms.
    state.counters["ms_per_call"] = Ms(spent) / double(state.iterations());
}
BENCHMARK(BM_SetRecognitionResult)->Unit(benchmark::kMillisecond);

// Times rebuilding a page after some of its points are removed. The full grid is laid out once
// before the loop, so every iteration starts from the same source sheet and page.
void BM_BuildPageMeasurePoints(benchmark::State &state)
{
    BufferHost host;
    CDataBuffer buffer(&host);
    const OrloLayoutRecord layout = GridLayout(kRows, kColumns);
    const std::vector<OrloMeasurePoint> points = GridPoints(kRows, kColumns);
    std::vector<unsigned char> pixels(16, 0);
    const OrloImage image = {4, 4, 8, pixels.data()};
    buffer.SetRecognitionResult(&layout, &image, points.data(), kPatches, 1);
    // These are references into the buffer's sheet 0 and measurement page 0, and below they are
    // only read, as the source of the copies.
    const ChartDefinitionData::Sheet &source = buffer.GetChartDefinition()->Sheets[0];
    const MeasurementData &sourcePage = buffer.GetMeasurement()->Sheets[0];
    // 1 % of the points, spread over the page.
    QList<ChartDefinitionData::PatchColor> removed;
    // Taking every 100th k gives 130 picks (k = 0 to 12,900), scattered by the multiply and
    // modulo: k = 100 gives 791,900 % 12,932 = 3,048. The largest product, 12,900 x 7,919 =
    // 102,155,100, stays below 2^31.
    for (int k = 0; k < kPatches; k += 100)
        removed << source.Patches[(k * 7919) % kPatches];
    Clock::duration spent{};
    for (auto _ : state) {
        // The sheet and page are copied while timing is paused, so each iteration works on fresh
        // copies and their cost is not counted.
        state.PauseTiming();
        ChartDefinitionData::Sheet sheet;
        MeasurementData page;
        CopySheetData(&sheet, source);
        CopyMeasurementPage(&page, sourcePage);
        state.ResumeTiming();
        const auto start = Clock::now();
        // The same copies are passed both as the source pair and as the target pair of the
        // rebuild.
        const int r = buffer.BuildPageMeasurePoints(&sheet, &page, &sheet, &page, removed);
        spent += Clock::now() - start;
        benchmark::DoNotOptimize(r);
        state.PauseTiming();
        ClearSheetData(&sheet);
        ClearMeasurementPage(&page);
        state.ResumeTiming();
    }
    state.counters["ms_per_call"] = Ms(spent) / double(state.iterations());
}
BENCHMARK(BM_BuildPageMeasurePoints)->Unit(benchmark::kMillisecond);

// Just enough of the model for a designation run: buffer operations go to the buffer, the rest is silent.
class RunHost : public COrloSDKHost, public BufferHost
{
public:
    // The buffer is built from this as a BufferHost, so its Read calls and environment come from
    // this same object; as a member it is constructed after both bases.
    CDataBuffer buffer{this};
    OrloSelectedChart selected;
    // Counts FinishDesignationSheet calls across all iterations of a run.
    int finished = 0;

    int GetOperationState() override { return 0; }
    void SetOrloStatus(int) override {}
    void ReportError(int, int, bool) override {}
    void EmitDesignationMeasureItemBackColor() override {}
    void EmitMatchingMessage(int) override {}
    void EmitPatchColorUnmatch() override {}
    void EmitReliableLow() override {}
    void EmitSetMainWindowChartCanvas(int) override {}
    void EmitMeasurementRestartEnable(bool) override {}
    const Setting::UserEnvironment *GetUserEnvironment() const override { return &environment; }
    int GetUserIlluminantForCondition(int, int, EnvironLightData *) override { return 1; }
    int GetSelectionSource() override { return 1; }
    // The comma operator copies the configured chart into out and then returns true.
    bool GetSelectedChart(OrloSelectedChart *out) override { return *out = selected, true; }
    bool HasTickedChart() override { return false; }
    // Always hands out the buffer's sheet 0 and returns 0.
    int GetCurrentSheet(const ChartDefinitionData::Sheet **sheet) override
    {
        *sheet = &buffer.GetChartDefinition()->Sheets[0];
        return 0;
    }
    unsigned GetCurrentChartPageIndex() override { return buffer.GetCurrentChartPageIndex(); }
    bool IsFirstSheet() override { return buffer.IsFirstSheet(); }
    bool IsAllSheetsMeasured() override { return buffer.IsAllSheetsMeasured(); }
    bool IsMeasureDataLimitReached() override { return false; }
    bool IsPageMeasured() override { return buffer.IsCurrentPageComplete(); }
    unsigned GetCurrentRecordCount() override { return buffer.GetCurrentRecordCount(); }
    unsigned GetExpectedRecordCount() override { return buffer.GetExpectedRecordCount(); }
    int GetMeasurementSheetCount() override { return buffer.GetMeasurement()->SheetCount; }
    void SetPlannedSheetCount(unsigned count) override { buffer.SetPlannedSheetCount(count); }
    void SetChartRowsColumnsSwapped(bool swapped) override { buffer.SetRowsColumnsSwapped(swapped); }
    int SelectChartFromJobNumber(int) override { return 0; }
    void SetSheetCode(const SheetInfoRecord *) override {}
    SheetIdentity::Decision SelectChartWithoutCode(const SheetIdentity::FoundPatches &) override { return {}; }
    int HandleScannedBarcode(const SheetInfoRecord &) override { return 0; }
    bool HasReadBarcodes() override { return false; }
    int PlaceJobSheet(const SheetInfoRecord &) override { return 0; }
    QList<int> GetColourCandidates() override { return {}; }
    int ReadCandidateChart(int, ChartDefinitionDataSheets *, OrloSelectedChart *) override { return 1; }
    int ChooseChartByColours(const QList<int> &) override { return 1; }
    void RefuseSheet(int, int) override {}
    void PassOverSheet(const QString &) override {}
    void RefuseDensitySheetWithoutCode() override {}
    QString GetDeviceCodeA(const SheetInfoRecord &) override { return QString(); }
    QString GetDeviceCodeB(const SheetInfoRecord &) override { return QString(); }
    int SelectDensityChartForScannedChart(unsigned, unsigned, const QString &) override { return 0; }
    int SetRecognitionResult(const OrloLayoutRecord *layout, const OrloImage *image, const OrloMeasurePoint *points,
                             unsigned count) override
    {
        return buffer.SetRecognitionResult(layout, image, points, count, 1);
    }
    int SetSheetImage(const OrloImage *image, int pageMode) override
    {
        buffer.SetSheetImage(image, pageMode);
        return 0;
    }
    // Stores each delivered patch in record mode. When a store succeeds and the current page is
    // then complete, the sheet is finished here.
    int StoreMeasuredPatch(int patch, const int location[3], int, const float *block,
                           const PatchColorResult &colors) override
    {
        const int r = buffer.SetPatchMeasurement(patch, location, block, colors, CDataBuffer::ModeRecord);
        if (r == 0 && buffer.IsCurrentPageComplete())
            FinishDesignationSheet(false);
        return r;
    }
    // Density patches take the same path as designation patches.
    int StoreMeasuredPatchDensity(int patch, const int location[3], int count, const float *block,
                                  const PatchColorResult &colors) override
    {
        return StoreMeasuredPatch(patch, location, count, block, colors);
    }
    // Marks the page stored, rewinds the buffer's position and clears the planned sheet count, so
    // the next inserted sheet starts a new page in the same buffer.
    int FinishDesignationSheet(bool) override
    {
        ++finished;
        buffer.MarkPageStored();
        buffer.ResetPosition();
        buffer.SetPlannedSheetCount(0);
        return 0;
    }
    int FinishRecognitionMeasure() override { return 0; }
    void ClearPendingMeasurement() override {}
    void ResetMeasurementBuffer() override {}
    void SaveMeasurementAfterScan() override {}
    void SaveDensityMeasurementAfterScan() override {}
    int DeleteSelectedChartJob() override { return 0; }
};

// Times one 2,000-patch sheet per iteration through the controller and the buffer: the recognition
// is scripted, a blank sheet is inserted, and the simulator's pending work is delivered.
void BM_ControllerRun(benchmark::State &state)
{
    constexpr int rows = 40, columns = 50, patches = rows * columns;
    // The simulator is reset first so that nothing left from an earlier benchmark affects this
    // run.
    OrloSim_Reset();
    OrloSim_SetDelivery(OrloSim_Manual);
    RunHost host;
    host.selected.JobNumber = 1;
    host.selected.SheetCount = 1;
    host.selected.Recog = 1;
    host.selected.Diameter = 1;
    const OrloLayoutRecord layout = GridLayout(rows, columns);
    const std::vector<OrloMeasurePoint> points = GridPoints(rows, columns);
    // The buffer's chart is set up by hand with the same size, area counts and placement values
    // that GridLayout puts in the scripted layout.
    ChartDefinitionDataSheets *chart = host.buffer.GetChartDefinition();
    chart->SheetCount = 1;
    chart->Sheets = NewChartSheets(1);
    ChartDefinitionData::Sheet &sheet = chart->Sheets[0];
    sheet.Width = layout.width;
    sheet.Height = layout.height;
    sheet.AreaCount = 1;
    sheet.PatchCount = patches;
    sheet.Areas[0] = {rows, columns, patches};
    sheet.Placements[0] = {400, 400, 500, 500, 600, 600};
    Clock::duration spent{};
    {
        // The controller lives in its own scope, so it is disconnected and destroyed before the
        // counters are read and the simulator is reset.
        COrloSDKController controller(&host);
        Setting::ConnectSetting settings;
        settings.Port = QStringLiteral("usb0");
        controller.Connect(&settings);
        // Delivers whatever connecting left pending, before any sheet is timed.
        OrloSim_DeliverPending();
        // A tiny blank sheet: the capture costs nothing, the recognition is scripted.
        const OrloSimSheet blank = {2000, 2000, 0, nullptr, nullptr, nullptr, 0, 0, 0};
        for (auto _ : state) {
            const auto start = Clock::now();
            // The recognition is scripted again before each insert, and this happens inside the
            // timed span.
            OrloSim_SetNextRecognition(0, &layout, points.data(), patches);
            OrloSim_InsertSheet(&blank);
            OrloSim_DeliverPending();
            spent += Clock::now() - start;
        }
        controller.Disconnect();
    }
    // Microseconds per patch: 40 ms per iteration gives 40 x 1000 / 2000 = 20 us.
    state.counters["us_per_patch"] = Ms(spent) * 1000.0 / (double(state.iterations()) * patches);
    state.counters["sheets_finished"] = host.finished;
    OrloSim_Reset();
}
BENCHMARK(BM_ControllerRun)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The QCoreApplication is created before any benchmark runs, so the Qt objects in the
    // benchmarks have an application instance; benchmark::Initialize then takes its own flags out
    // of argv.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
