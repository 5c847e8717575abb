/*
 * Lets the stores, the working buffer, the data-file object and the instrument controllers reach
 * the model through six host interfaces, all implemented by the one nested class Hosts. Nearly
 * every override passes its arguments straight to the CModel member of the same or a similar name
 * and returns that result unchanged. Two overrides do more than forward: HasTickedChart scans the
 * designation charts itself, and CalculatePatchValues also records failed calculations in the
 * model's uncalculated record when that record exists. The adapter keeps only a reference to its
 * model, so it must not be used after that model is gone.
 */
#pragma once
// The host interfaces through which the stores, the working buffer, the data-file object and the instrument
// controllers call back into the model. The model owns one adapter and hands it to them in place of itself, so
// these callbacks are no part of the model's public operations. Not for windows: this header brings the
// chart-scanner library's header with it.

#include "app/applicationdata.h"
#include "app/databufferhost.h"
#include "app/documentdata.h"
#include "app/messagetables.h"
#include "app/model.h"
#include "app/orlosdkhost.h"
#include "app/tanosdkhost.h"
#include "files/iodatafile.h"

// Because Hosts is nested in CModel, it can read the model's non-public state directly.
// GetSelectionSource, CalculatePatchValues and RefuseDensitySheetWithoutCode below all depend on
// that access. Each override answers for exactly one of the six interfaces it inherits.
class CModel::Hosts final : public CApplicationDataHost,
                            public CDocumentDataHost,
                            public CTanoSDKHost,
                            public CIODataFileHost,
                            public CDataBufferHost,
                            public COrloSDKHost
{
public:
    // Only the reference is stored, and nothing is copied or set up. Building the adapter is
    // cheap, but every later call assumes that the model is still alive.
    explicit Hosts(CModel &model) : m_model(model) {}

    // Settings, selection and status.
    InkChannelList GetReferenceColors() const override { return m_model.GetReferenceColors(); }
    bool IsPosGapMode() const override { return m_model.IsPosGapMode(); }
    // Returns a mutable reference, so a host can change the user environment in place. The const
    // pointer on the next line gives read-only access to what may be the same settings.
    Setting::UserEnvironment &CurrentUserEnvironment() override { return m_model.CurrentUserEnvironment(); }
    const Setting::UserEnvironment *GetUserEnvironment() const override { return m_model.GetUserEnvironment(); }
    int GetInstalledPresetLevel() const override { return m_model.GetInstalledPresetLevel(); }
    int GetPresetLevel() const override { return m_model.GetPresetLevel(); }
    bool IsDataFormatCurrent() const override { return m_model.IsDataFormatCurrent(); }
    int GetOperationState() override { return m_model.GetOperationState(); }
    void SetOrloStatus(int state) override { m_model.SetOrloStatus(state); }
    void ReportError(int result, int message, bool force) override { m_model.ReportError(result, message, force); }
    // There is no model getter here: the adapter returns the model's m_dataTreeMode field as it
    // stands, and whatever that field encodes is what the caller receives.
    int GetSelectionSource() override { return m_model.m_dataTreeMode; }
    bool GetSelectedChart(OrloSelectedChart *out) override { return m_model.GetSelectedChart(out); }
    // Answers from the designation list itself, not from a model call. A chart counts as ticked
    // while its JobNumber is nonzero, which is the number that RegisterDesignationChartJob stores
    // once the scanner accepts the job.
    bool HasTickedChart() override
    {
        const QList<ChartDesigData> &charts = *m_model.GetDesignationCharts();
        // any_of stops at the first match. With job numbers 0, 0 and 17 the result is true; with
        // all zeros, or with an empty list, it is false.
        return std::any_of(charts.begin(), charts.end(), [](const ChartDesigData &c) { return c.JobNumber != 0; });
    }
    bool GetHandyScanMode() override { return m_model.GetHandyScanMode(); }
    void GetHandyPatchPositions(QList<TanoSDK_PatchPosition *> &positions) override
    {
        m_model.GetHandyPatchPositions(positions);
    }
    QString GetInstrumentSerialNumber(int kind) override { return m_model.GetInstrumentSerialNumber(kind); }

    // Window signals.
    void EmitDesignationMeasureItemBackColor() override { m_model.EmitDesignationMeasureItemBackColor(); }
    void EmitMatchingMessage(int code) override { m_model.EmitMatchingMessage(code); }
    void EmitPatchColorUnmatch() override { m_model.EmitPatchColorUnmatch(); }
    void EmitReliableLow() override { m_model.EmitReliableLow(); }
    void EmitSetMainWindowChartCanvas(int canvas) override { m_model.EmitSetMainWindowChartCanvas(canvas); }
    void EmitMeasurementRestartEnable(bool enable) override { m_model.EmitMeasurementRestartEnable(enable); }

    // Installation resources (lengths in 0.01 mm).
    int GetAreaLeftMin() const override { return m_model.GetAreaLeftMin(); }
    int GetAreaLeftMax() const override { return m_model.GetAreaLeftMax(); }
    int GetAreaTopMin() const override { return m_model.GetAreaTopMin(); }
    int GetAreaTopMax() const override { return m_model.GetAreaTopMax(); }
    // The paper-size index found here is the one the GetPageSize getters below take, and unit
    // selects the unit table that the search runs in.
    int FindPaperSizeIndexInUnit(int unit, int width, int height) const override
    {
        return m_model.FindPaperSizeIndexInUnit(unit, width, height);
    }
    int GetPageSizeWidth(int index) const override { return m_model.GetPageSizeWidth(index); }
    int GetPageSizeHeight(int index) const override { return m_model.GetPageSizeHeight(index); }
    int GetPageSizeMaxWidth(int index) const override { return m_model.GetPageSizeMaxWidth(index); }
    int GetPageSizeMaxHeight(int index) const override { return m_model.GetPageSizeMaxHeight(index); }
    float GetColorDefaultValue(int format) const override { return m_model.GetColorDefaultValue(format); }
    float GetColorMinValue(int format) const override { return m_model.GetColorMinValue(format); }
    float GetColorMaxValue(int format) const override { return m_model.GetColorMaxValue(format); }
    QPair<int, int> GetIso12642DefaultPosition(int id, int patchOrder) const override
    {
        return m_model.GetIso12642DefaultPosition(id, patchOrder);
    }
    int GetIso12642LayoutLongSide() const override { return m_model.GetIso12642LayoutLongSide(); }
    int GetIso12642LayoutShortSide() const override { return m_model.GetIso12642LayoutShortSide(); }
    QString GetDeviceCodeA(const SheetInfoRecord &record) override { return m_model.GetDeviceCodeA(record); }
    QString GetDeviceCodeB(const SheetInfoRecord &record) override { return m_model.GetDeviceCodeB(record); }
    int GetBarcodeSize(const SheetInfoRecord &record) const override { return m_model.GetBarcodeSize(record); }
    int GetBarcodeInsetPixels() const override { return m_model.GetBarcodeInsetPixels(); }

    // User illuminants and the chart scanner's calculations.
    UserIlluminantSlots GetUserIlluminants() const override { return m_model.GetUserIlluminants(); }
    int GetUserIlluminantForCondition(int conditionId, int illuminantId, EnvironLightData *out) override
    {
        return m_model.GetUserIlluminantForCondition(conditionId, illuminantId, out);
    }
    // Unlike its neighbours, this override adds bookkeeping on top of the model's result, and the
    // caller still receives that result unchanged.
    int CalculatePatchValues(float *values, const float *block, const Setting::MeasureConditionSetting &setting,
                             int conditionId) override
    {
        const int result = m_model.CalculatePatchValues(values, block, setting, conditionId);
        // Failures are recorded only while the model has an uncalculated record set. Without one,
        // a failure is returned and nothing is kept.
        if (result != 0 && m_model.m_uncalculated) {
            // Condition ids are kept once each, but codes are appended on every failure, so codes
            // can be longer than ids. For example, failures 5 and 7 for condition 3 and then 5 for
            // condition 4 leave ids [3, 4] and codes [5, 7, 5].
            if (!m_model.m_uncalculated->ids.contains(conditionId))
                m_model.m_uncalculated->ids.append(conditionId);
            m_model.m_uncalculated->codes.append(result);
        }
        return result;
    }
    int CreateBarcodeImage(const QString &path, SheetInfoRecord *record) override
    {
        return m_model.CreateBarcodeImage(path, record);
    }
    QString GetBarcodeImageFailure() const override; // beside the model's scanner calls
    bool SetPaperWhiteFromMeasurement() override { return m_model.SetPaperWhiteFromMeasurement(); }

    // Documents and the working buffer.
    int ReadRecognitionMeasure(int id, ChartDefinitionDataSheets *chart, MeasurementDataSheets *measurement) override
    {
        return m_model.ReadRecognitionMeasure(id, chart, measurement);
    }
    int ReadDesignationChart(int id, ChartDefinitionDataSheets *chart) override
    {
        return m_model.ReadDesignationChart(id, chart);
    }
    int ReadDensityChart(int id, ChartDefinitionDataSheets *chart) override
    {
        return m_model.ReadDensityChart(id, chart);
    }
    int ReadDesignationMeasure(int id, int chartId, MeasurementDataSheets *measurement) override
    {
        return m_model.ReadDesignationMeasure(id, chartId, measurement);
    }
    int ReadDensityMeasure(int id, int chartId, MeasurementDataSheets *measurement) override
    {
        return m_model.ReadDensityMeasure(id, chartId, measurement);
    }
    // The sheet comes back through the pointer-to-pointer out parameter, and the int is the
    // model's result code for the lookup.
    int GetCurrentSheet(const ChartDefinitionData::Sheet **sheet) override { return m_model.GetCurrentSheet(sheet); }
    unsigned GetCurrentChartPageIndex() override { return m_model.GetCurrentChartPageIndex(); }
    bool IsFirstSheet() override { return m_model.IsFirstSheet(); }
    bool IsAllSheetsMeasured() override { return m_model.IsAllSheetsMeasured(); }
    bool IsMeasureDataLimitReached() override { return m_model.IsMeasureDataLimitReached(); }
    bool IsPageMeasured() override { return m_model.IsPageMeasured(); }
    unsigned GetCurrentRecordCount() override { return m_model.GetCurrentRecordCount(); }
    unsigned GetExpectedRecordCount() override { return m_model.GetExpectedRecordCount(); }
    int GetMeasurementSheetCount() override { return m_model.GetMeasurementSheetCount(); }
    void SetPlannedSheetCount(unsigned count) override { m_model.SetPlannedSheetCount(count); }
    void SetChartRowsColumnsSwapped(bool swapped) override { m_model.SetChartRowsColumnsSwapped(swapped); }

    // Measurement flows.
    int SelectChartFromJobNumber(int job) override { return m_model.SelectChartFromJobNumber(job); }
    SheetIdentity::Decision SelectChartWithoutCode(const SheetIdentity::FoundPatches &found) override
    {
        return m_model.SelectChartWithoutCode(found);
    }
    void SetSheetCode(const SheetInfoRecord *record) override { m_model.SetSheetCode(record); }
    int HandleScannedBarcode(const SheetInfoRecord &record) override { return m_model.HandleScannedBarcode(record); }
    bool HasReadBarcodes() override { return m_model.HasReadBarcodes(); }
    int PlaceJobSheet(const SheetInfoRecord &record) override { return m_model.PlaceJobSheet(record); }
    // Maps onto the model's ColourCandidates; only the interface's name differs.
    QList<int> GetColourCandidates() override { return m_model.ColourCandidates(); }
    int ReadCandidateChart(int id, ChartDefinitionDataSheets *chart, OrloSelectedChart *info) override
    {
        return m_model.ReadCandidateChart(id, chart, info);
    }
    // passed is the subset of candidates that the caller kept, and the model picks the chart from
    // among them.
    int ChooseChartByColours(const QList<int> &passed) override { return m_model.ChooseChartByColours(passed); }
    void RefuseSheet(int result, int message) override { m_model.RefuseSheet(result, message); }
    void PassOverSheet(const QString &reason) override { m_model.PassOverSheet(reason); }
    int SelectDensityChartForScannedChart(unsigned width, unsigned height, const QString &code) override
    {
        return m_model.SelectDensityChartForScannedChart(width, height, code);
    }
    // There is no model method behind this one: the adapter emits the model's
    // NoDensityChartForSheet signal itself, with the RefusedNoQrCode reason and no chart name.
    void RefuseDensitySheetWithoutCode() override { emit m_model.NoDensityChartForSheet(CModel::RefusedNoQrCode); }
    int SetRecognitionResult(const OrloLayoutRecord *layout, const OrloImage *image, const OrloMeasurePoint *points,
                             unsigned count) override
    {
        return m_model.SetRecognitionResult(layout, image, points, count);
    }
    int SetSheetImage(const OrloImage *image, int pageMode) override { return m_model.SetSheetImage(image, pageMode); }
    // location is declared as three ints, but as a parameter it is only a pointer, so callers must
    // supply at least three values.
    int StoreMeasuredPatch(int patchNumber, const int location[3], int count, const float *block,
                           const PatchColorResult &colors) override
    {
        return m_model.StoreMeasuredPatch(patchNumber, location, count, block, colors);
    }
    int StoreMeasuredPatchDensity(int patchNumber, const int location[3], int count, const float *block,
                                  const PatchColorResult &colors) override
    {
        return m_model.StoreMeasuredPatchDensity(patchNumber, location, count, block, colors);
    }
    // The handheld path passes a position record and an already built PatchData record instead of
    // a raw float block with colour results.
    int StoreHandyMeasuredPatch(int patchNumber, const TanoSDK_PatchPosition *location, int count,
                                const MeasurementData::PatchData *record, int extra) override
    {
        return m_model.StoreHandyMeasuredPatch(patchNumber, location, count, record, extra);
    }
    // announce is passed straight through; whether finishing the sheet is announced is decided in
    // the model.
    int FinishDesignationSheet(bool announce) override { return m_model.FinishDesignationSheet(announce); }
    int FinishRecognitionMeasure() override { return m_model.FinishRecognitionMeasure(); }
    void ClearPendingMeasurement() override { m_model.ClearPendingMeasurement(); }
    void ResetMeasurementBuffer() override { m_model.ResetMeasurementBuffer(); }
    void SaveMeasurementAfterScan() override { m_model.SaveMeasurementAfterScan(); }
    void SaveDensityMeasurementAfterScan() override { m_model.SaveDensityMeasurementAfterScan(); }
    int DeleteSelectedChartJob() override { return m_model.DeleteSelectedChartJob(); }

private:
    // A reference member cannot be reseated, so Hosts can never be pointed at another model and
    // cannot be copy-assigned.
    CModel &m_model;
};
