#pragma once
// What the chart-scanner controller needs of the application model: status and error report, window
// signals, settings, the selection, the working buffer's run position and the measurement flows. The model
// implements it; tests pass a recording stub. Every call comes on the GUI thread.

#include "app/databuffer.h"
#include "app/records.h"
#include "app/settingrecords.h"
#include "app/sheetidentity.h"

#include "OrloSDK.h"

#include <QList>
#include <QString>

struct EnvironLightData;

// A sheet the model refused and has said why itself (the density window's box).
constexpr int kSheetRefusedAndSaid = -1;
// A sheet whose code fits more than one chart of one grid: its colours decide which, if any, it is.
constexpr int kSheetToTellByColours = -2;

// The chart selected for a run, as far as the scanner needs it.
struct OrloSelectedChart {
    int JobNumber = 0;
    int SheetCount = 0;
    int Unit = 0;
    int Recog = 4;
    int Diameter = 0;
    int Barcode = 0; // its pages carry a QR code
};

class COrloSDKHost
{
public:
    virtual ~COrloSDKHost() = default;

    // Status, error report and window signals.
    virtual int GetOperationState() = 0;
    virtual void SetOrloStatus(int state) = 0;
    virtual void ReportError(int result, int message, bool force) = 0;
    virtual void EmitDesignationMeasureItemBackColor() = 0;
    virtual void EmitMatchingMessage(int code) = 0;
    virtual void EmitPatchColorUnmatch() = 0;
    virtual void EmitReliableLow() = 0;
    virtual void EmitSetMainWindowChartCanvas(int canvas) = 0;
    virtual void EmitMeasurementRestartEnable(bool enable) = 0;

    // Settings.
    virtual const Setting::UserEnvironment *GetUserEnvironment() const = 0;
    // The light source a condition and illuminant need ("Auto" resolved, user ids through their slots); 0 when
    // one was found.
    virtual int GetUserIlluminantForCondition(int conditionId, int illuminantId, EnvironLightData *out) = 0;

    // Selection and the buffer's run position.
    virtual int GetSelectionSource() = 0;
    // False when no chart is selected.
    virtual bool GetSelectedChart(OrloSelectedChart *out) = 0;
    // True when a chart of the list is ticked as a job: the scanner finds its sheets by their QR code.
    virtual bool HasTickedChart() = 0;
    // The working buffer's current sheet, in place: valid until the buffer's chart changes.
    virtual int GetCurrentSheet(const ChartDefinitionData::Sheet **sheet) = 0;
    virtual unsigned GetCurrentChartPageIndex() = 0;
    virtual bool IsFirstSheet() = 0;
    virtual bool IsAllSheetsMeasured() = 0;
    virtual bool IsMeasureDataLimitReached() = 0;
    virtual bool IsPageMeasured() = 0;
    virtual unsigned GetCurrentRecordCount() = 0;
    virtual unsigned GetExpectedRecordCount() = 0;
    virtual int GetMeasurementSheetCount() = 0;
    virtual void SetPlannedSheetCount(unsigned count) = 0;
    virtual void SetChartRowsColumnsSwapped(bool swapped) = 0;

    // Measurement flows.
    virtual int SelectChartFromJobNumber(int job) = 0;
    // A sheet of which no code was read, with the patches the scanner found on it: the chart without a code it is
    // is selected and its run placed at the page the sheet is; the decision says which, or why none.
    virtual SheetIdentity::Decision SelectChartWithoutCode(const SheetIdentity::FoundPatches &found) = 0;
    // The QR record of the sheet being taken, or none when its code was not read; what a pass-over names.
    virtual void SetSheetCode(const SheetInfoRecord *record) = 0;
    // What the model makes of a sheet's QR record: 0 when the sheet is measured, kSheetRefusedAndSaid when it is
    // not and the model has said why, else the number of the message that says why it is not.
    virtual int HandleScannedBarcode(const SheetInfoRecord &record) = 0;
    virtual bool HasReadBarcodes() = 0;
    // The QR record of a sheet that the scanner took as a registered job, nothing started: a density sheet's kept
    // as a read record, a designation sheet's placed as the page of the selected chart it names (a page stored
    // already ends the run). The same answers as HandleScannedBarcode.
    virtual int PlaceJobSheet(const SheetInfoRecord &record) = 0;
    // After kSheetToTellByColours: the charts the code fits alike, and each one read whole with what the scanner
    // needs of it (0, else a result code).
    virtual QList<int> GetColourCandidates() = 0;
    virtual int ReadCandidateChart(int id, ChartDefinitionDataSheets *chart, OrloSelectedChart *info) = 0;
    // The candidates whose colours passed the scanner's check: where one alone did, the sheet is taken as its page
    // (0); else the number of the message that says why it is not measured.
    virtual int ChooseChartByColours(const QList<int> &passed) = 0;
    // A sheet not measured, with the message that says why: a box, or under "Continue measurement" the run stops
    // the sheet, goes on and names it.
    virtual void RefuseSheet(int result, int message) = 0;
    // Under "Continue measurement": a sheet the run does not measure, with the message that says why.
    virtual void PassOverSheet(const QString &reason) = 0;
    virtual QString GetDeviceCodeA(const SheetInfoRecord &record) = 0;
    virtual QString GetDeviceCodeB(const SheetInfoRecord &record) = 0;
    virtual int SelectDensityChartForScannedChart(unsigned width, unsigned height, const QString &code) = 0;
    // A density sheet of which no QR code was read: the density window says so; the controller stops the run.
    virtual void RefuseDensitySheetWithoutCode() = 0;
    virtual int SetRecognitionResult(const OrloLayoutRecord *layout, const OrloImage *image,
                                     const OrloMeasurePoint *points, unsigned count) = 0;
    virtual int SetSheetImage(const OrloImage *image, int pageMode) = 0;
    virtual int StoreMeasuredPatch(int patchNumber, const int location[3], int count, const float *block,
                                   const PatchColorResult &colors) = 0;
    virtual int StoreMeasuredPatchDensity(int patchNumber, const int location[3], int count, const float *block,
                                          const PatchColorResult &colors) = 0;
    virtual int FinishDesignationSheet(bool announce) = 0;
    virtual int FinishRecognitionMeasure() = 0;
    virtual void ClearPendingMeasurement() = 0;
    virtual void ResetMeasurementBuffer() = 0;
    virtual void SaveMeasurementAfterScan() = 0;
    // The density window's run: the stored measurement goes to its printer, or the user chooses where.
    virtual void SaveDensityMeasurementAfterScan() = 0;
    virtual int DeleteSelectedChartJob() = 0;
};
