/*
 * Wires a test's chart-scanner controller to a CDataBuffer without the full model: the test sets
 * controller, picks the path with selectionSource and tunes the answer fields, then reads calls,
 * statuses, reports, shown and stored. StoreMeasuredPatch is where data meets control: it hands
 * each patch to the buffer and, once the current page is complete while the controller still runs,
 * closes the page through FinishDesignationSheet or FinishRecognitionMeasure. ReportError shares
 * the parked number with the controller's stop state, so the order of its calls decides what is
 * shown. MakeRunChart and InsertRunSheet build the one-page run chart and feed its printed sheet
 * to the simulator.
 */
#pragma once
// A recording stand-in for the application model behind the chart-scanner controller: the buffer operations go
// to a real CDataBuffer, the error report parks and releases as the model does, everything else is recorded with
// the thread it ran on.

#include "app/constants.h"
#include "app/databuffer.h"
#include "app/illuminantdata.h"
#include "app/orlosdkcontroller.h"
#include "app/recordhelpers.h"

#include "OrloSim.h"

#include <QObject>
#include <QSet>
#include <QStringList>
#include <QThread>

#include <cstring>
#include <functional>
#include <vector>

// One entry per StoreMeasuredPatch call, failed ones included: index is the patch number, area,
// row and column come from location, blockSet is true when any value of the block is non-zero, and
// displayed is true only when the buffer took the patch while the controller was running.
struct StoredPatch {
    int index, area, row, column;
    bool blockSet;
    bool displayed;
};

class OrloStubModel : public QObject, public COrloSDKHost, public CDataBufferHost
{
    Q_OBJECT
public:
    // Built with the stub as its host, so the buffer's reads of default colours and stored charts
    // come back to the overrides below.
    CDataBuffer buffer{this};
    // While null, ReportError never parks and StoreMeasuredPatch never marks a patch displayed or
    // finishes a page.
    COrloSDKController *controller = nullptr;
    Setting::UserEnvironment environment;
    int operationState = 0;
    // 0 selects the recognition path (diameter from environment.Aperture, ModeBoth,
    // FinishRecognitionMeasure); any other value selects the designation path (diameter 1,
    // ModeRecord, FinishDesignationSheet).
    int selectionSource = 1;
    bool hasSelectedChart = true;
    OrloSelectedChart selected;
    bool barcodeAccepted = true;
    bool barcodesRead = true;
    bool limitReached = false;
    int densityPickResult = 0;
    int userIlluminantResult = 0;
    // The message held back while the controller stops; 0 when nothing is held.
    int parked = 0;

    QStringList calls;
    QList<int> statuses;
    QList<QPair<int, int>> reports; // result, message
    QList<int> shown;
    QVector<StoredPatch> stored;
    QSet<QThread *> threads;
    // Called with each number that reaches shown, after it is appended.
    std::function<void(int)> onShow;

    OrloStubModel()
    {
        selected.JobNumber = 7;
        selected.SheetCount = 1;
        selected.Recog = 1;
        selected.Diameter = 1;
    }

    void Note(const QString &call)
    {
        threads.insert(QThread::currentThread());
        calls << call;
    }
    // Matches by prefix, so Called("ReportError(") finds a report with any arguments.
    bool Called(const QString &prefix) const
    {
        for (const QString &c : calls)
            if (c.startsWith(prefix))
                return true;
        return false;
    }

    // COrloSDKHost
    int GetOperationState() override { return operationState; }
    void SetOrloStatus(int state) override
    {
        Note(QStringLiteral("SetOrloStatus(%1)").arg(state));
        statuses << state;
        emit statusChanged(state);
    }
    // Trace: with nothing parked, ReportError(5,24,false) while the controller runs stops it and
    // parks 24; a later ReportError(0,0,false) then shows 24. A call with a non-zero message while
    // something is parked only lands in reports.
    void ReportError(int result, int message, bool force) override
    {
        Note(QStringLiteral("ReportError(%1,%2)").arg(result).arg(message));
        reports << qMakePair(result, message);
        int number = 0;
        if (parked != 0) {
            // Only a call with message 0 releases the parked number; its result is not checked, so
            // result 0 also releases.
            if (message != 0)
                return;
            number = parked;
            parked = 0;
        } else {
            if (result == 0)
                return;
            number = message;
        }
        // Applies to a released number too: if the controller has not stopped by then, the number
        // is parked again instead of shown.
        if (!force && controller && !controller->IsMeasurementStopped()) {
            controller->StopMeasurement(false);
            parked = number;
            return;
        }
        shown << number;
        if (onShow)
            onShow(number);
    }
    void EmitDesignationMeasureItemBackColor() override { Note("EmitDesignationMeasureItemBackColor"); }
    void EmitMatchingMessage(int code) override { Note(QStringLiteral("EmitMatchingMessage(%1)").arg(code)); }
    void EmitPatchColorUnmatch() override { Note("EmitPatchColorUnmatch"); }
    void EmitReliableLow() override { Note("EmitReliableLow"); }
    void EmitSetMainWindowChartCanvas(int canvas) override
    {
        Note(QStringLiteral("EmitSetMainWindowChartCanvas(%1)").arg(canvas));
    }
    void EmitMeasurementRestartEnable(bool enable) override
    {
        Note(QStringLiteral("EmitMeasurementRestartEnable(%1)").arg(enable));
    }
    const Setting::UserEnvironment *GetUserEnvironment() const override { return &environment; }
    int GetUserIlluminantForCondition(int conditionId, int illuminantId, EnvironLightData *out) override
    {
        Note(QStringLiteral("GetUserIlluminantForCondition(%1,%2)").arg(conditionId).arg(illuminantId));
        for (int i = 0; i < kEnvironLightValueCount; ++i)
            out->Values[i] = 100.0f;
        return userIlluminantResult;
    }
    int GetSelectionSource() override { return selectionSource; }
    bool GetSelectedChart(OrloSelectedChart *out) override
    {
        if (hasSelectedChart)
            *out = selected;
        return hasSelectedChart;
    }
    bool HasTickedChart() override { return false; }
    int GetCurrentSheet(const ChartDefinitionData::Sheet **sheet) override
    {
        const ChartDefinitionDataSheets *chart = buffer.GetChartDefinition();
        // The page index is unsigned, so SheetCount is cast for the compare; 10004 is returned
        // when the chart has no sheets or the index lies past them.
        if (!chart->Sheets || buffer.GetCurrentChartPageIndex() >= unsigned(chart->SheetCount))
            return 10004;
        *sheet = &chart->Sheets[buffer.GetCurrentChartPageIndex()];
        return 0;
    }
    unsigned GetCurrentChartPageIndex() override { return buffer.GetCurrentChartPageIndex(); }
    bool IsFirstSheet() override { return buffer.IsFirstSheet(); }
    bool IsAllSheetsMeasured() override { return buffer.IsAllSheetsMeasured(); }
    bool IsMeasureDataLimitReached() override { return limitReached; }
    bool IsPageMeasured() override { return buffer.IsCurrentPageComplete(); }
    unsigned GetCurrentRecordCount() override { return buffer.GetCurrentRecordCount(); }
    unsigned GetExpectedRecordCount() override { return buffer.GetExpectedRecordCount(); }
    int GetMeasurementSheetCount() override { return buffer.GetMeasurement()->SheetCount; }
    void SetPlannedSheetCount(unsigned count) override { buffer.SetPlannedSheetCount(count); }
    void SetChartRowsColumnsSwapped(bool swapped) override
    {
        Note(QStringLiteral("SetChartRowsColumnsSwapped(%1)").arg(swapped));
        buffer.SetRowsColumnsSwapped(swapped);
    }
    int SelectChartFromJobNumber(int job) override
    {
        Note(QStringLiteral("SelectChartFromJobNumber(%1)").arg(job));
        return 0;
    }
    void SetSheetCode(const SheetInfoRecord *) override {}
    SheetIdentity::Decision SelectChartWithoutCode(const SheetIdentity::FoundPatches &) override { return {}; }
    int HandleScannedBarcode(const SheetInfoRecord &record) override
    {
        // ChartCode is read for at most 16 bytes, so a code filling the field without a terminator
        // still prints.
        Note(QStringLiteral("HandleScannedBarcode(%1)")
                 .arg(QString::fromLatin1(record.ChartCode, int(strnlen(record.ChartCode, 16)))));
        return barcodeAccepted ? 0 : kSheetRefusedAndSaid;
    }
    bool HasReadBarcodes() override { return barcodesRead; }
    int PlaceJobSheet(const SheetInfoRecord &record) override
    {
        Note(QStringLiteral("PlaceJobSheet(%1)")
                 .arg(QString::fromLatin1(record.ChartCode, int(strnlen(record.ChartCode, 16)))));
        return 0;
    }
    QList<int> GetColourCandidates() override { return {}; }
    int ReadCandidateChart(int, ChartDefinitionDataSheets *, OrloSelectedChart *) override { return 10036; }
    int ChooseChartByColours(const QList<int> &) override { return 65; }
    void RefuseSheet(int result, int message) override
    {
        Note(QStringLiteral("RefuseSheet(%1,%2)").arg(result).arg(message));
    }
    void PassOverSheet(const QString &reason) override { Note(QStringLiteral("PassOverSheet(%1)").arg(reason)); }
    QString GetDeviceCodeA(const SheetInfoRecord &) override { return QStringLiteral("A12"); }
    QString GetDeviceCodeB(const SheetInfoRecord &) override { return QStringLiteral("B34"); }
    int SelectDensityChartForScannedChart(unsigned width, unsigned height, const QString &code) override
    {
        Note(QStringLiteral("SelectDensityChartForScannedChart(%1,%2,%3)").arg(width).arg(height).arg(code));
        return densityPickResult;
    }
    void RefuseDensitySheetWithoutCode() override { Note(QStringLiteral("RefuseDensitySheetWithoutCode()")); }
    int SetRecognitionResult(const OrloLayoutRecord *layout, const OrloImage *image, const OrloMeasurePoint *points,
                             unsigned count) override
    {
        Note(QStringLiteral("SetRecognitionResult(%1,%2)").arg(layout ? "layout" : "null").arg(count));
        // Without an image the buffer is left untouched and 10001 is returned.
        if (!image)
            return 10001;
        const unsigned diameter = selectionSource == 0 ? unsigned(environment.Aperture) : 1u;
        return buffer.SetRecognitionResult(layout, image, points, count, diameter);
    }
    int SetSheetImage(const OrloImage *image, int pageMode) override
    {
        Note(QStringLiteral("SetSheetImage(%1,%2)").arg(image ? "image" : "null").arg(pageMode));
        buffer.SetSheetImage(image, pageMode);
        return 0;
    }
    // The buffer result decides everything after it: a failure is reported and returned, a success
    // only finishes the page when it was displayed and completes the current page.
    int StoreMeasuredPatch(int patchNumber, const int location[3], int, const float *block,
                           const PatchColorResult &colors) override
    {
        Note(QStringLiteral("StoreMeasuredPatch(%1)").arg(patchNumber));
        const int mode = selectionSource == 0 ? CDataBuffer::ModeBoth : CDataBuffer::ModeRecord;
        int result = buffer.SetPatchMeasurement(patchNumber, location, block, colors, mode);
        bool any = false;
        // A null block leaves the loop at once, so blockSet is false.
        for (int i = 0; block && i < kInstrumentValueCount; ++i)
            any = any || block[i] != 0.0f;
        const bool display = result == 0 && controller && !controller->IsMeasurementStopped();
        stored.push_back({patchNumber, location[0], location[1], location[2], any, display});
        if (result != 0) {
            // Reported unforced with message 24, so with a running controller the message parks
            // until a release call.
            ReportError(result, 24, false);
            return result;
        }
        if (!display || !buffer.IsCurrentPageComplete())
            return 0;
        // The page-closing call's result becomes this call's result.
        return selectionSource != 0 ? FinishDesignationSheet(false) : FinishRecognitionMeasure();
    }
    int StoreMeasuredPatchDensity(int patchNumber, const int location[3], int count, const float *block,
                                  const PatchColorResult &colors) override
    {
        Note("StoreMeasuredPatchDensity");
        return StoreMeasuredPatch(patchNumber, location, count, block, colors);
    }
    // announce is only recorded. The page number is the chart page index plus one, so index 0
    // gives PageNumber 1.
    int FinishDesignationSheet(bool announce) override
    {
        Note(QStringLiteral("FinishDesignationSheet(%1)").arg(announce));
        if (MeasurementData *page = CurrentMeasurementPage())
            page->PageNumber = int(buffer.GetCurrentChartPageIndex()) + 1;
        buffer.MarkPageStored();
        // Rewinds once every sheet is measured, so the next run starts again from the first page
        // with no planned count.
        if (buffer.IsAllSheetsMeasured()) {
            buffer.ResetPosition();
            buffer.SetPlannedSheetCount(0);
        }
        return 0;
    }
    int FinishRecognitionMeasure() override
    {
        Note("FinishRecognitionMeasure");
        buffer.ResetPosition();
        buffer.SetPlannedSheetCount(0);
        return 0;
    }
    void ClearPendingMeasurement() override { Note("ClearPendingMeasurement"); }
    void ResetMeasurementBuffer() override
    {
        Note("ResetMeasurementBuffer");
        buffer.ResetPosition();
        buffer.SetPlannedSheetCount(0);
    }
    void SaveMeasurementAfterScan() override { Note("SaveMeasurementAfterScan"); }
    void SaveDensityMeasurementAfterScan() override { Note("SaveDensityMeasurementAfterScan"); }
    int DeleteSelectedChartJob() override
    {
        Note("DeleteSelectedChartJob");
        return 0;
    }

    // CDataBufferHost
    float GetColorDefaultValue(int format) const override { return ColorFormatRow(format).paperWhite; }
    QString GetInstrumentSerialNumber(int) override { return QStringLiteral("ORS00001"); }
    int ReadRecognitionMeasure(int, ChartDefinitionDataSheets *, MeasurementDataSheets *) override { return 0; }
    int ReadDesignationChart(int, ChartDefinitionDataSheets *) override { return 0; }
    int ReadDensityChart(int, ChartDefinitionDataSheets *) override { return 0; }
    int ReadDesignationMeasure(int, int, MeasurementDataSheets *) override { return 0; }
    int ReadDensityMeasure(int, int, MeasurementDataSheets *) override { return 0; }

    // Null when the measurement has no sheets or the current sheet index lies past them.
    MeasurementData *CurrentMeasurementPage()
    {
        MeasurementDataSheets *m = buffer.GetMeasurement();
        const unsigned i = buffer.GetCurrentSheetIndex();
        return m->Sheets && i < unsigned(m->SheetCount) ? &m->Sheets[i] : nullptr;
    }

signals:
    void statusChanged(int state);
};

// The chart of the scripted run: one page 200 x 150 mm, one area of 2 x 3 patches of 10 mm on a 12 mm pitch.
inline void MakeRunChart(ChartDefinitionDataSheets *chart, int rows = 2, int columns = 3)
{
    // Frees whatever the chart held first, so the chart must already be initialized or cleared by
    // its caller.
    ClearChartDefinitionData(chart);
    chart->ChartName = QStringLiteral("RUNCHART");
    chart->SheetCount = 1;
    chart->Diameter = 1;
    chart->Recog = 1;
    chart->Barcode = 1;
    chart->Sheets = NewChartSheets(1);
    ChartDefinitionData::Sheet &sheet = chart->Sheets[0];
    // Sizes are in hundredths of a millimetre: 20000 is 200 mm, and the placement puts the first
    // patch 30 mm from the left and 40 mm from the top, 10 mm wide on a 12 mm pitch.
    sheet.Width = 20000;
    sheet.Height = 15000;
    sheet.AreaCount = 1;
    sheet.Areas[0] = {rows, columns, rows * columns};
    sheet.Placements[0] = {3000, 4000, 1000, 1000, 1200, 1200};
    sheet.PatchCount = rows * columns;
    chart->ChartPatchCount = sheet.PatchCount;
    sheet.Patches = NewChartPatches(size_t(sheet.PatchCount));
    // Patches fill rows in order: with 3 columns, k 4 becomes ID 5 at row 1, column 1, RGB format
    // 1, and v 160 gives colour (95, 255, 175). Colours repeat every 6 patches because of k % 6.
    for (int k = 0; k < sheet.PatchCount; ++k) {
        const float v = float(40 * (k % 6));
        sheet.Patches[k] = {k + 1, 0, k / columns, k % columns, 1, {255.0f - v, 255.0f, 255.0f - v / 2}};
    }
}

// Inserts the sheet printed from the chart (inks from the RGB colours), with its QR code unless modelText is null.
inline void InsertRunSheet(const ChartDefinitionDataSheets &chart, const char *modelText = "Orlo")
{
    // Only the first page is printed, so the chart must have at least one sheet.
    const ChartDefinitionData::Sheet &sheet = chart.Sheets[0];
    // Static so the storage the sheet's pointers refer to outlives the call; each call clears and
    // refills them, overwriting what an earlier sheet referred to.
    static std::vector<OrloSimArea> areas;
    static std::vector<float> inks;
    static SheetInfoRecord record;
    areas.clear();
    inks.clear();
    for (int a = 0; a < sheet.AreaCount; ++a) {
        const ChartDefinitionData::AreaPlacement &p = sheet.Placements[a];
        areas.push_back({sheet.Areas[a].RowCount, sheet.Areas[a].ColumnCount, p.LeftTopX, p.LeftTopY, p.PatchWidth,
                         p.PatchHeight, p.PatchWidthGap, p.PatchHeightGap});
    }
    for (int k = 0; k < sheet.PatchCount; ++k) {
        const float *v = sheet.Patches[k].ColorValue;
        // Each RGB value becomes its complement with no black: (95, 255, 175) gives inks of about
        // 0.627, 0, 0.314 and 0.
        inks.insert(inks.end(), {1.0f - v[0] / 255.0f, 1.0f - v[1] / 255.0f, 1.0f - v[2] / 255.0f, 0.0f});
    }
    FillSheetInfoRecord(&record, chart, 0);
    // With a null modelText the record is still filled but not handed to the simulator, so the
    // sheet goes in without a QR code.
    if (modelText)
        std::memcpy(record.ModelText, modelText, 4);
    std::memcpy(record.DeviceCode, "0000", 4);
    OrloSimSheet simSheet = {sheet.Width, sheet.Height, sheet.AreaCount, areas.data(), inks.data(),
                             modelText ? reinterpret_cast<const uint8_t *>(&record) : nullptr, 15000, 4000, 0};
    OrloSim_InsertSheet(&simSheet);
}
