// What the model does while an instrument measures: storing and showing patches, writing the measurement
// documents, the chart selection of a run, QR codes, automatic export and the values of measured patches.

#include "app/model.h"

#include "app/applicationdata.h"
#include "app/checkchartcoordinate.h"
#include "app/constants.h"
#include "app/databuffer.h"
#include "app/documentdata.h"
#include "app/illuminantdata.h"
#include "app/messagetables.h"
#include "app/orlosdkcontroller.h"
#include "app/passedoversheets.h"
#include "app/patchdisplayvalues.h"
#include "app/recordhelpers.h"
#include "app/refusalreasons.h"
#include "app/resourcedata.h"
#include "app/sheetidentity.h"
#include "app/storeconventions.h"
#include "app/tanosdkcontroller.h"
#include "app/texthelpers.h"
#include "files/iodatafile.h"
#include "app/partfile.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QSet>
#include <QThread>

#include <cstdlib>
#include <cstring>

namespace {

QString RecordText(const SheetInfoRecord &record)
{
    // The search is bounded by the field's size, so a text that fills the whole field without a
    // terminating zero is taken whole and nothing past the field is read. For example, a field
    // that holds "AB 12" followed by a zero gives n = 5.
    const void *end = std::memchr(record.Text, 0, sizeof(record.Text));
    const int n = end ? int(static_cast<const char *>(end) - record.Text) : int(sizeof(record.Text));
    return QString::fromLocal8Bit(record.Text, n);
}

// Tells whether a chart patch is defined as the paper itself. An RGB patch counts only at exactly
// 255, 255, 255. A patch in one of the formats from CMYK through 8-colour counts only when every
// one of its format + 2 components is exactly zero.
bool IsPaperWhitePatch(const ChartDefinitionData::PatchColor &patch)
{
    const int format = patch.ColorFormat;
    if (format == ChartDefinitionData::FormatRGB)
        return patch.ColorValue[0] == 255.0f && patch.ColorValue[1] == 255.0f && patch.ColorValue[2] == 255.0f;
    // Any format that is neither RGB nor in the CMYK to 8-colour range never counts as paper
    // white, so SetPaperWhiteFromMeasurement skips such patches.
    if (format < ChartDefinitionData::FormatCMYK || format > ChartDefinitionData::Format8Color)
        return false;
    for (int i = 0; i < format + 2; ++i) {
        if (patch.ColorValue[i] != 0.0f)
            return false;
    }
    return true;
}

// Two colours match only when the formats are equal and each of the first format + 2 values
// compares exactly equal. CalculateSamePatchAverage uses this to gather every measured patch with
// the same defined colour.
bool SameDefinedColour(const ChartDefinitionData::PatchColor &patch, int format, const float *values)
{
    if (patch.ColorFormat != format)
        return false;
    // The count is clamped to the arrays' size, so a format value outside the known range can
    // never index past kMaxColorValueCount.
    const int n = qBound(0, format + 2, kMaxColorValueCount);
    for (int i = 0; i < n; ++i) {
        if (patch.ColorValue[i] != values[i])
            return false;
    }
    return true;
}

} // namespace

// ---- Run state ----------------------------------------------------------------------------------------------------

int CModel::MeasureModeOfRun() const
{
    // Returns 0 when there is no scanner controller. The rest of the file treats 0 as a
    // recognition run and 1 as a designation run.
    return m_orlo ? m_orlo->GetRegisteredChart() : 0;
}

bool CModel::IsChartRegistrationRun() const
{
    return m_orlo && m_orlo->GetRegistrationMode();
}

bool CModel::IsScanStopped() const
{
    // A missing scanner controller counts as stopped, so StorePatchCommon then stores the patch
    // but neither shows it nor finishes the page.
    return !m_orlo || m_orlo->IsMeasurementStopped();
}

void CModel::SetRegistrationMode(bool on)
{
    if (m_orlo)
        m_orlo->SetRegistrationMode(on);
}

bool CModel::BufferHoldsMeasuredData() const
{
    // A handheld run plans no sheets, so its buffer never counts as holding measured data here,
    // even with patches stored. The stop and chart-switch paths therefore leave such a run alone.
    return m_dataBuffer->HoldsMeasuredData() && !m_dataBuffer->HasNoPlannedSheets();
}

void CModel::EndRun()
{
    // Must run first: SetRunAside reads the current sheet index and the codes read. After the
    // reset and the clear below, it would see nothing stored and could not keep the run waiting.
    SetRunAside();
    m_dataBuffer->ResetPosition();
    m_dataBuffer->SetPlannedSheetCount(0);
    m_readBarcodes.clear();
    // The store kept the run's pages for the next append; a new run starts a new document.
    m_documentData->ForgetWrittenPages();
    // FinishDensityCommon sets this again right after EndRun, so a finished scanner density run
    // keeps its result until SaveDensityMeasurementAfterScan takes it.
    m_densityRunResult.reset();
}

// ---- Storing patches ----------------------------------------------------------------------------------------------

int CModel::StorePatchCommon(int patchNumber, const int location[3], int count, const float *block,
                             const PatchColorResult &colors, bool density)
{
    // Shared path for reflective and density patches from the scanner: check the arguments, pick
    // the store mode, store the patch, show it, then finish the page once its last expected patch
    // has come. A negative count or a null location or block is refused before anything is stored.
    if (!location || !block || count < 0)
        return kMissingArgument;
    const int measureMode = MeasureModeOfRun();
    // Density patches always store in mode 1. Otherwise a registration run or a recognition run
    // stores in mode 2 and a designation run in mode 1. Any other measure mode returns 0 and
    // stores nothing.
    int mode = 1;
    if (!density) {
        if (IsChartRegistrationRun() || measureMode == 0)
            mode = 2;
        else if (measureMode != 1)
            return 0;
    }
    // Checked before storing: a page outside the chart must not take the patch.
    const ChartDefinitionDataSheets *chart = m_dataBuffer->GetChartDefinition();
    const unsigned chartPage = m_dataBuffer->GetCurrentChartPageIndex();
    const unsigned measurePage = m_dataBuffer->GetCurrentSheetIndex();
    // Both indices are checked against the chart's page count before storing, because the display
    // below reads chart->Sheets[chartPage].
    if (chart->SheetCount <= 0 || !chart->Sheets || chartPage >= unsigned(chart->SheetCount) ||
        measurePage >= unsigned(chart->SheetCount))
        return kPageOutOfRange;

    int result = m_dataBuffer->SetPatchMeasurement(patchNumber, location, block, colors, mode);
    if (result != 0) {
        // A failed store is reported with message 24, and its code goes back to the scanner's
        // callback without finishing the page.
        ReportError(result, 24, false);
        return result;
    }
    // After a stop the patch is kept but not shown, and the page is not finished here.
    // StopMeasurementOrlo decides what the run's pages become.
    if (IsScanStopped())
        return 0;

    const unsigned stored = m_dataBuffer->GetCurrentRecordCount();
    const unsigned expected = m_dataBuffer->GetExpectedRecordCount();
    const ChartDefinitionData::Sheet &sheet = chart->Sheets[chartPage];
    const float *v = colors.ColorValue;
    if (density)
        emit SetPatchColorDisplayDensity(uint(patchNumber), uint(qMax(sheet.PatchCount, 0)), location[0], location[1],
                                         location[2], uint(colors.ColorFormat), v[0], v[1], v[2], v[3], v[4], v[5],
                                         v[6], v[7]);
    else
        emit SetPatchColorDisplay(uint(patchNumber), expected, location[0], location[1], location[2],
                                  uint(colors.ColorFormat), v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);

    // The page is done when the stored count reaches either the chart page's patch count or the
    // buffer's expected count. For example, with 48 patches on the page and 40 expected, the 40th
    // stored record finishes it. A negative patch count is read as 0.
    const bool complete = stored == unsigned(qMax(sheet.PatchCount, 0)) || stored == expected;
    if (!complete)
        return 0;
    // The finishing step follows the run: density, designation (also for a registration run whose
    // mode is 1) or recognition. A finished page under any other mode stays unstored.
    if (density)
        result = FinishDensitySheet();
    else if (measureMode == 1)
        result = FinishDesignationSheet(false);
    else if (measureMode == 0)
        result = FinishRecognitionMeasure();
    else
        return 0;
    // Each finishing step's code is reported with message 51 and the document's write-failure
    // text, and it is also the caller's result.
    ReportError(result, 51, false, GetDocumentWriteFailure(result));
    return result;
}

int CModel::StoreMeasuredPatch(int patchNumber, const int location[3], int count, const float *block,
                               const PatchColorResult &colors)
{
    return StorePatchCommon(patchNumber, location, count, block, colors, false);
}

int CModel::StoreMeasuredPatchDensity(int patchNumber, const int location[3], int count, const float *block,
                                      const PatchColorResult &colors)
{
    return StorePatchCommon(patchNumber, location, count, block, colors, true);
}

int CModel::StoreHandyMeasuredPatch(int patchNumber, const TanoSDK_PatchPosition *location, int count,
                                    const MeasurementData::PatchData *record, int extra)
{
    // Handheld patches arrive one at a time with their colour already worked out. The same colour
    // goes in as both the measured and the chart colour, and the patch is stored in mode 1.
    // Completion is not checked here; FinishHandyDensitySheet does that separately.
    if (!location || !record || count < 0)
        return kMissingArgument;
    const ChartDefinitionDataSheets *chart = m_dataBuffer->GetChartDefinition();
    const unsigned chartPage = m_dataBuffer->GetCurrentChartPageIndex();
    if (chart->SheetCount <= 0 || !chart->Sheets || m_dataBuffer->GetCurrentSheetIndex() >= unsigned(chart->SheetCount) ||
        chartPage >= unsigned(chart->SheetCount))
        return kPageOutOfRange;
    // The handheld position struct is flattened into the same area, row, column triple that the
    // scanner path uses.
    const int where[3] = {location->area, location->row, location->column};
    PatchColorResult colors;
    colors.ColorFormat = record->ColorFormat;
    colors.ChartColorFormat = record->ColorFormat;
    std::memcpy(colors.ColorValue, record->ColorValue, sizeof(colors.ColorValue));
    std::memcpy(colors.ChartColorValue, record->ColorValue, sizeof(colors.ChartColorValue));
    const int result = m_dataBuffer->SetHandyPatchMeasurement(patchNumber, where, record->Values, colors, 1);
    // A failed store returns its code without a report, unlike StorePatchCommon.
    if (result != 0)
        return result;
    const float *v = record->ColorValue;
    // The total shown is the chart page's patch count, and the caller's extra value is passed
    // through to the window unchanged.
    emit SetHandyPatchColorDisplay(uint(patchNumber), uint(qMax(chart->Sheets[chartPage].PatchCount, 0)), where[0],
                                   where[1], where[2], uint(record->ColorFormat), v[0], v[1], v[2], v[3], v[4], v[5],
                                   v[6], v[7], uint(extra));
    return 0;
}

// ---- Finishing pages ----------------------------------------------------------------------------------------------

int CModel::FinishDesignationSheet(bool announce)
{
    // Writes the current page of a designation run into its document. The first page creates the
    // measurement and every later page updates it. When the last planned page is stored, the run
    // ends. The checks below guard every array index used later on.
    ChartDefinitionDataSheets *chart = m_dataBuffer->GetChartDefinition();
    MeasurementDataSheets *measurement = m_dataBuffer->GetMeasurement();
    const unsigned chartPage = m_dataBuffer->GetCurrentChartPageIndex();
    const unsigned measurePage = m_dataBuffer->GetCurrentSheetIndex();
    if (chart->SheetCount <= 0 || !chart->Sheets || chartPage >= unsigned(chart->SheetCount) ||
        measurePage >= unsigned(chart->SheetCount) || !measurement->Sheets ||
        measurePage >= unsigned(qMax(measurement->SheetCount, 0)))
        return kPageOutOfRange;

    int result = 0;
    // A registration run also writes the page's scanned layout into the stored chart: over the
    // existing page when the stored chart already has that page, otherwise as a new page (index
    // -1).
    if (IsChartRegistrationRun()) {
        const ChartDesigData *stored = m_documentData->FindDesignationChart(m_selectedChartId);
        const int index = stored && int(chartPage) < stored->SheetCount ? int(chartPage) : -1;
        result = m_documentData->UpdateDesignationChart(m_selectedChartId, chart->Sheets[chartPage], index);
        if (result != 0)
            return result;
    }

    // PageNumber is 1-based. CalculateSamePatchAverage and SetPaperWhiteFromMeasurement read it
    // back as PageNumber - 1 to find the chart page.
    measurement->Sheets[measurePage].PageNumber = int(chartPage) + 1;
    // Only the first page creates a document, and its id becomes the selection and the target of
    // every later UpdateDesignationMeasure call in the run.
    if (m_dataBuffer->IsFirstSheet()) {
        int id = 0;
        result = m_documentData->CreateDesignationMeasure(&id, m_selectedChartId, measurement);
        if (result == 0) {
            m_selectedFileId = id;
            m_newMeasurementId = id;
            m_selectionKind = KindDesignationMeasure;
        }
    } else {
        result = m_documentData->UpdateDesignationMeasure(m_newMeasurementId, measurement->Sheets[measurePage]);
    }
    if (result != 0)
        return result;
    // The page is marked stored only after the document write succeeded, so a failed write leaves
    // the buffer on the same page.
    m_dataBuffer->MarkPageStored();
    // The window shows the page as stored, also when a stop cut it short or the user looked at another page.
    emit SetDesignationErrorDisplay(int(measurePage));

    // On the last page: registration mode is switched off, pages are put in code order, listeners
    // are told which measurement finished, and then EndRun clears the run. MeasurementFinished is
    // emitted before EndRun.
    if (m_dataBuffer->IsAllSheetsMeasured()) {
        if (IsChartRegistrationRun())
            SetRegistrationMode(false);
        // Pages go into the document in scanning order; the sheet numbers their QR codes carried put them in
        // page order.
        if (m_readBarcodes.size() >= 2) {
            // Sheet numbers are listed in the order the codes were read. For example, sheets
            // scanned as 2, 1, 3 give the list 2, 1, 3 for the reorder. With fewer than two codes
            // nothing is reordered.
            QList<int> pageNumbers;
            for (const SheetInfoRecord &record : qAsConst(m_readBarcodes))
                pageNumbers << record.SheetNumber;
            result = m_documentData->ReorderDesignationMeasurePages(m_newMeasurementId, pageNumbers);
        }
        emit MeasurementFinished(m_selectionKind, m_newMeasurementId);
        EndRun();
        if (m_documentData->IsStoreFull())
            ReportError(kMeasurementStoreFull, 52, false);
        // The reorder's code is the result here, since the page write itself already succeeded.
        return result;
    }
    if (announce)
        emit SetMainWindowChartCanvas(int(m_dataBuffer->GetCurrentSheetIndex()) - 1);
    return 0;
}

int CModel::FinishDensityCommon(bool handheld)
{
    // Writes the current page of a density run, from the scanner or from a handheld instrument,
    // into its document. At the end of the run, a scanner run's result is kept for the later save.
    MeasurementDataSheets *measurement = m_dataBuffer->GetMeasurement();
    const ChartDefinitionDataSheets *chart = m_dataBuffer->GetChartDefinition();
    const unsigned chartPage = m_dataBuffer->GetCurrentChartPageIndex();
    const unsigned measurePage = m_dataBuffer->GetCurrentSheetIndex();
    if (chart->SheetCount <= 0 || !chart->Sheets || chartPage >= unsigned(chart->SheetCount) ||
        measurePage >= unsigned(chart->SheetCount) || !measurement->Sheets ||
        measurePage >= unsigned(qMax(measurement->SheetCount, 0)))
        return kPageOutOfRange;

    measurement->Sheets[measurePage].PageNumber = int(chartPage) + 1;
    // Only scanner runs take their text from the first code read. The text is split at its first
    // blank: "AB12 CD34" gives "AB12" and "CD34", and text without a blank goes wholly into
    // BarcodeText1.
    if (!handheld && !m_readBarcodes.isEmpty()) {
        const QString text = RecordText(m_readBarcodes.first());
        const int blank = text.indexOf(QLatin1Char(' '));
        measurement->BarcodeText1 = blank < 0 ? text : text.left(blank);
        measurement->BarcodeText2 = blank < 0 ? QString() : text.mid(blank + 1);
    }
    int result = 0;
    if (m_dataBuffer->IsFirstSheet()) {
        int id = 0;
        result = m_documentData->CreateDensityMeasure(&id, m_selectedChartId, measurement);
        if (result == 0) {
            m_selectedFileId = id;
            m_newMeasurementId = id;
            m_selectionKind = KindDensityMeasure;
        }
    } else {
        result = m_documentData->UpdateDensityMeasure(m_newMeasurementId, measurement->Sheets[measurePage]);
    }
    if (result != 0) {
        // Only the handheld path reports here. The scanner path reaches this through
        // StorePatchCommon, which reports the returned code with message 51 itself.
        if (handheld)
            ReportError(result, 51, false, GetDocumentWriteFailure(result));
        return result;
    }
    m_dataBuffer->MarkPageStored();

    // A handheld run plans no sheets: it ends with the chart's last page.
    const bool allStored = m_dataBuffer->HasNoPlannedSheets()
                               ? m_dataBuffer->GetCurrentSheetIndex() >= unsigned(chart->SheetCount)
                               : m_dataBuffer->IsAllSheetsMeasured();
    if (allStored) {
        std::optional<DensityRunResult> stored;
        // Kept only for a scanner run whose document was created as a density measure in this run.
        // Handheld runs keep nothing to send.
        if (!handheld && m_selectionKind == KindDensityMeasure)
            stored = DensityRunResult{m_newMeasurementId, m_selectedChartId, measurement->BarcodeText1,
                                      measurement->BarcodeText2, chart->ChartName};
        emit MeasurementFinished(m_selectionKind, m_newMeasurementId);
        EndRun();
        // Kept past the run's end for the scanner's sheet end, which saves it.
        m_densityRunResult = stored;
        if (m_documentData->IsStoreFull())
            ReportError(kMeasurementStoreFull, 52, false);
    }
    return 0;
}

int CModel::FinishDensitySheet()
{
    return FinishDensityCommon(false);
}

int CModel::FinishHandyDensitySheet()
{
    return FinishDensityCommon(true);
}

int CModel::FinishRecognitionMeasure()
{
    // Stores a recognition run as one new document. Afterwards no chart or file is selected, so
    // MakeExportBaseName names the export by m_newMeasurementId.
    ChartDefinitionDataSheets *chart = m_dataBuffer->GetChartDefinition();
    MeasurementDataSheets *measurement = m_dataBuffer->GetMeasurement();
    // The page is marked stored only when both the chart and the measurement have pages. The
    // document is created either way.
    if (chart->SheetCount > 0 && measurement->SheetCount > 0)
        m_dataBuffer->MarkPageStored();
    int id = 0;
    const int result = m_documentData->CreateRecognitionMeasure(&id, *chart, measurement);
    if (result == 0) {
        m_newMeasurementId = id;
        m_selectionKind = KindRecognition;
        m_selectedFileId = 0;
        m_selectedChartId = 0;
    }
    // MeasurementFinished and EndRun follow even when creation failed; the signal then carries the
    // kind and id left from before.
    emit MeasurementFinished(m_selectionKind, m_newMeasurementId);
    EndRun();
    if (m_documentData->IsStoreFull())
        ReportError(kMeasurementStoreFull, 52, false);
    return result;
}

void CModel::StopMeasurementOrlo()
{
    StopMeasurementOrlo(false);
}

void CModel::StopMeasurementOrlo(bool bNextFeed)
{
    // Already stopped: only status 9 is acted on. It turns into status 2, and a buffer with data
    // marks its measurement's item. Any other status does nothing before EndRun.
    if (IsScanStopped()) {
        if (m_orloStatus != 9)
            return;
        SetOrloStatus(2);
        if (BufferHoldsMeasuredData()) {
            emit SetDesignationMeasureItemBackColor(m_newMeasurementId);
            if (m_dataBuffer->IsAllSheetsMeasured() && m_documentData->IsStoreFull())
                ReportError(kMeasurementStoreFull, 52, false);
        }
    } else {
        // Both facts are read before StopMeasurement, which may drop the run's state.
        const bool holds = BufferHoldsMeasuredData();
        // A sheet stopped before any patch of it was measured (after a warning on a photo, say) adds nothing:
        // neither a measurement without patches nor an empty page to the run's document.
        const bool pageMeasured = m_dataBuffer->GetCurrentRecordCount() > 0;
        const int measureMode = MeasureModeOfRun();
        {
            // The scanner's stop drops the pending run, but finishing the page below still needs its position
            // and QR codes; EndRun drops them afterwards.
            const QScopedValueRollback<bool> keep(m_keepRunAcrossStop, true);
            // While the flag is true, ClearPendingMeasurement returns at once. Any call to it made
            // during the controller's stop therefore leaves the buffer position and the codes read
            // in place. The rollback puts the flag back when the block ends.
            m_orlo->StopMeasurement(bNextFeed);
        }
        // With nothing measured on the current page, no page is written. A designation run that
        // has already stored pages only marks its item.
        if (holds && !pageMeasured) {
            // The pages stored before stay a measurement the run left incomplete.
            if (measureMode == 1 && m_appStatus == 0 && !m_dataBuffer->IsFirstSheet())
                emit SetDesignationMeasureItemBackColor(m_newMeasurementId);
        } else if (holds) {
            // A page with patches is finished by mode. Designation status 0 writes the designation
            // page and marks the item. Status 7 under mode 1 writes it as a density page. Other
            // statuses write nothing.
            if (measureMode == 0) {
                FinishRecognitionMeasure();
            } else if (measureMode == 1) {
                if (m_appStatus == 0) {
                    FinishDesignationSheet(false);
                    emit SetDesignationMeasureItemBackColor(m_newMeasurementId);
                } else if (m_appStatus == 7) {
                    FinishDensitySheet();
                }
            }
            // Only a run left incomplete is checked here, because a finish that completes the run
            // checks the store itself.
            if (!m_dataBuffer->IsAllSheetsMeasured() && m_documentData->IsStoreFull())
                ReportError(kMeasurementStoreFull, 52, false);
        }
    }
    // Always reached, so a stop never leaves a run open in the buffer. A run with pages still
    // missing is put aside by SetRunAside inside EndRun.
    EndRun();
}

// ---- Chart selection and QR codes ---------------------------------------------------------------------------------

int CModel::SelectChartFromJobNumber(int job)
{
    // A job with no chart in the current status leaves id at 0, and SelectChartOfSheet then goes
    // on with 0.
    int id = 0;
    if (m_appStatus == 0) {
        if (const ChartDesigData *record = m_documentData->FindDesignationChartByJob(job))
            id = record->ID;
    } else if (m_appStatus == 7) {
        if (const DensityBalanceData *record = m_documentData->FindDensityChartByJob(job))
            id = record->ID;
    }
    return SelectChartOfSheet(id);
}

int CModel::SelectChartOfSheet(int id)
{
    // A run is open when a page has been stored or a code read. Only in designation status does a
    // different, nonzero chart take over, by putting the open run aside. In every other case 0 is
    // returned and the selection stays.
    if (!m_dataBuffer->IsFirstSheet() || !m_readBarcodes.isEmpty()) {
        // A sheet of another chart never joins the open run: that run waits aside for its missing pages.
        if (m_appStatus != 0 || id == 0 || id == m_selectedChartId)
            return 0;
        ClearPendingMeasurement();
    }
    return SelectChartAndWait(id);
}

int CModel::SelectChartAndWait(int id)
{
    // Charts and measurements are numbered apart: after a run the run's measurement is selected, and its number
    // may well be that of the chart the job names.
    const int chartKind = m_appStatus == 7 ? KindDensityChart : KindDesignationChart;
    // The id must match and, for a nonzero id, so must the kind. A measurement whose number equals
    // the chart's number does not count as the chart.
    const auto selected = [&] { return id == m_selectedFileId && (id == 0 || m_selectionKind == chartKind); };
    if (selected())
        return 0;
    // The pending mark is set before the signal, so a window that loads the chart at once still
    // finds a mark to clear.
    m_dataBuffer->SetSelectionPending();
    if (m_appStatus == 0)
        emit SelectDesigChartFromFileID(id);
    else if (m_appStatus == 7)
        emit SelectDensityChartFromFileID(id);
    // The window clears the pending mark when it loads the chart.
    for (int sleep = 0; sleep < 10; ++sleep) {
        if (!m_dataBuffer->IsSelectionPending())
            return selected() ? 0 : kSelectionNotTaken;
        QThread::msleep(10);
    }
    return kSelectionNotTaken;
}

SheetIdentity::Decision CModel::SelectChartWithoutCode(const SheetIdentity::FoundPatches &found)
{
    using SheetIdentity::Decision;
    // Chart sizes and found sizes are compared in the same units. For example, a chart 21000 wide
    // and a found sheet 21250 wide differ by 250 and fit, while 21400 would not.
    constexpr qint64 kSizeSlack = 300; // 3 mm of a feed's trim and scan
    if (m_appStatus != 0)
        return Decision();
    // While a run of the selected chart is open, a sheet of it is the run's next page; a chart whose run waits
    // aside is tried at its next page, then at its first (a new run); any other at its first.
    const bool runOpen = !m_dataBuffer->IsFirstSheet() && m_readBarcodes.isEmpty();
    QList<SheetIdentity::Candidate> candidates;
    QSet<int> atWaitingPage; // judged at its waiting run's next page
    // Builds one candidate per designation chart that could be this uncoded sheet. Only charts
    // with a job number (or the selected chart) that read without error, carry no barcode and have
    // pages are considered. Of these, only the selected chart or a chart of matching first-page
    // size is kept.
    for (const ChartDesigData &record : *GetDesignationCharts()) {
        const bool isSelected = record.ID == m_selectedChartId;
        if (record.JobNumber == 0 && !isSelected)
            continue;
        ChartDefinitionDataSheets chart;
        if (m_documentData->ReadDesignationChart(record.ID, &chart) == 0 && chart.Barcode == 0 &&
            chart.SheetCount > 0 && chart.Sheets) {
            const bool ofSize = std::llabs(qint64(chart.Sheets[0].Width) - found.width) <= kSizeSlack &&
                                std::llabs(qint64(chart.Sheets[0].Height) - found.height) <= kSizeSlack;
            if (isSelected || ofSize) {
                const auto judged = [&](int page) {
                    return SheetIdentity::Candidate{
                        record.ID, record.ChartName, isSelected, SheetIdentity::FitOnPage(found, chart.Sheets[page]),
                        CCheckChartCoordinate(found.grid, chart.Sheets[page]).CheckCoordinate()};
                };
                const unsigned next = m_dataBuffer->GetCurrentChartPageIndex();
                const auto waiting = m_waitingRuns.constFind(record.ID);
                // Every candidate starts judged at page 0. The selected chart with an open run is
                // judged at the run's next page instead, if that page exists.
                SheetIdentity::Candidate candidate = judged(0);
                if (isSelected && runOpen) {
                    if (next < unsigned(chart.SheetCount))
                        candidate = judged(int(next));
                } else if (waiting != m_waitingRuns.constEnd() && waiting->records.isEmpty() &&
                           waiting->pages > 0 && waiting->pages < chart.SheetCount) {
                    const SheetIdentity::Candidate atNext = judged(waiting->pages);
                    if (atNext.fit == SheetIdentity::Fit::Own) {
                        candidate = atNext;
                        atWaitingPage.insert(record.ID);
                    }
                }
                candidates << candidate;
            }
        }
        // Called on every pass, also when the read failed, so nothing read into the chart is kept
        // between charts.
        ClearChartDefinitionData(&chart);
    }
    Decision decision = SheetIdentity::ChooseWithoutCode(candidates);
    // The fitting names are kept for SheetFitsText and the refusal and pass-over texts, whatever
    // the verdict.
    m_sheetFits = decision.names;
    // Nothing changes unless the verdict is Take. When the open run's own chart is taken, the
    // sheet is simply its next page.
    if (decision.verdict != Decision::Take || (decision.id == m_selectedChartId && runOpen))
        return decision;
    // Any open or coded run is put aside, except when the selected chart is taken at a fresh start
    // with no codes.
    if (decision.id != m_selectedChartId || !m_readBarcodes.isEmpty() || !m_dataBuffer->IsFirstSheet())
        ClearPendingMeasurement();
    // A chart the window did not take gives an empty decision, so the caller does not measure
    // against the old chart.
    if (SelectChartAndWait(decision.id) != 0)
        return Decision();
    // The waiting run is taken up only when its chart won on its next page. It is removed from the
    // list before ResumeRun, so a refused resume drops it.
    if (atWaitingPage.contains(decision.id)) {
        const auto waiting = m_waitingRuns.find(decision.id);
        if (waiting != m_waitingRuns.end()) {
            const WaitingRun run = waiting.value();
            m_waitingRuns.erase(waiting);
            ResumeRun(run);
        }
    }
    return decision;
}

int CModel::SheetFitsCharts(const QList<int> &ids)
{
    // Fills the names that SheetFitsText shows. Ids with no designation chart are skipped, and the
    // message code is returned for the caller to show.
    m_sheetFits.clear();
    for (int id : ids) {
        if (const ChartDesigData *chart = m_documentData->FindDesignationChart(id))
            m_sheetFits << chart->ChartName;
    }
    return kSheetFitsChartsMessage;
}

QString CModel::SheetFitsText() const
{
    // Only two or more names make a text. One name or none gives an empty string, and callers then
    // fall back to other wording.
    return m_sheetFits.size() > 1 ? tr("The sheet fits the charts %1.").arg(m_sheetFits.join(QStringLiteral(", ")))
                                  : QString();
}

bool CModel::IsBarcodeSheetRead(int sheetNumber) const
{
    for (const SheetInfoRecord &record : m_readBarcodes) {
        if (record.SheetNumber == sheetNumber)
            return true;
    }
    return false;
}

SheetIdentity::CodedSheet CModel::CodedSheetOf(const SheetInfoRecord &record, const QList<int> &fitting) const
{
    // Collects the facts that SheetIdentity::DecideCoded needs. Here an open run means that codes
    // have been read, unlike the uncoded check in SelectChartWithoutCode.
    SheetIdentity::CodedSheet sheet;
    sheet.fitting = fitting;
    sheet.named = m_documentData->HasDesignationChartNamedBy(record);
    sheet.selected = m_selectedChartId;
    sheet.runOpen = !m_readBarcodes.isEmpty();
    sheet.pageInRun = IsBarcodeSheetRead(record.SheetNumber);
    return sheet;
}

int CModel::HandleScannedBarcode(const SheetInfoRecord &record)
{
    // In designation status the decision comes from the charts whose code fields fit the record.
    // The sheet is taken as a scanned sheet, not as a job sheet.
    if (m_appStatus == 0) {
        const SheetIdentity::CodedSheet sheet =
            CodedSheetOf(record, m_documentData->DesignationChartsFittingCode(record));
        return TakeCodedSheet(record, SheetIdentity::DecideCoded(sheet), false);
    }
    if (m_appStatus == 7 || m_appStatus == 8) {
        // The program's own code names its chart by name; a ticked chart's sheet came as the scanner's job.
        if (CResourceData::IsNoDeviceCode(m_resourceData->GetDeviceCode(record))) {
            RefuseOwnCodeDensitySheet(record);
            return kSheetRefusedAndSaid;
        }
        // A printer's print names its preset chart by its device code: the chart comes from "Barcode.lst",
        // not from the code's own chart-code field.
        const QList<int> fitting = m_documentData->DensityChartsForRecognition(m_resourceData->GetBarcodeRecord(record),
                                                                              m_densityTemplateIndex);
        if (fitting.size() > 1) {
            // Which of two charts the code fits alike it is would be a guess; the list's order is none.
            QStringList names;
            for (int id : fitting) {
                if (const DensityBalanceData *chart = m_documentData->FindDensityChart(id))
                    names << chart->ChartName;
            }
            emit NoDensityChartForSheet(RefusedChartsAlike, names.join(QStringLiteral(", ")));
            return kSheetRefusedAndSaid;
        }
        // value(0) gives 0 for an empty list, so no fitting chart falls through to the choice by
        // size below.
        const int named = fitting.value(0);
        if (named != 0) {
            // A chart whose file cannot be read would only fail the measurement later, without saying why.
            if (RefuseUnreadableDensityChart(named))
                return kSheetRefusedAndSaid;
            emit FindDensityChartFound(named);
            m_readBarcodes.append(record);
            return 0;
        }
        // With no chart named, a template whose second number is 0 or 1 lets the scanner pick by
        // size. The code is still kept, so the density page later gets its text. Any other
        // template refuses the sheet.
        const int second = m_resourceData->GetTemplateSecondNumber(m_densityTemplateIndex);
        if (second == 0 || second == 1) {
            m_orlo->SetSelectBySize(true);
            m_orlo->SetDeviceCodeChoice(second == 1 ? 1 : 0);
            m_readBarcodes.append(record);
            return 0;
        }
        RefuseDensitySheet(m_resourceData->GetDeviceCode(record), kNoDensityCharts);
        return kSheetRefusedAndSaid;
    }
    // Any status other than 0, 7 or 8 refuses every coded sheet and drops the open run.
    ClearPendingMeasurement();
    return kSheetRefusedAndSaid;
}

int CModel::PlaceJobSheet(const SheetInfoRecord &record)
{
    // The density sheet's text names the print ID and the printer that its measurement goes to.
    if (m_appStatus == 7 || m_appStatus == 8)
        return KeepDensityJobSheet(record) ? 0 : kSheetRefusedAndSaid;
    if (m_appStatus != 0)
        return 0;
    // The scanner takes a job by the chart code and page count alone, the first job of that code: the chart is the
    // one chart of the list whose page has the code's areas and patches.
    const SheetIdentity::CodedSheet sheet =
        CodedSheetOf(record, m_documentData->DesignationChartsFittingCode(record));
    // The same decision as for a scanned code, but as a job sheet: TakeCodedSheet must see the
    // window select the chart before going on.
    return TakeCodedSheet(record, SheetIdentity::DecideCoded(sheet), true);
}

int CModel::TakeCodedSheet(const SheetInfoRecord &record, const SheetIdentity::CodedDecision &decision, bool jobSheet)
{
    using SheetIdentity::CodedDecision;
    // Acts on a coded-sheet decision. TellByColours keeps the candidates and the job-sheet flag
    // for ChooseChartByColours. Refuse drops the open run. Take places the sheet, and for a sheet
    // that starts a new run, selects its chart first.
    switch (decision.verdict) {
    case CodedDecision::TellByColours:
        m_colourCandidates = decision.candidates;
        m_colourJobSheet = jobSheet;
        return kSheetToTellByColours;
    case CodedDecision::Refuse:
        ClearPendingMeasurement();
        // A fits-charts refusal fills the chart names and returns that message. Any other refusal
        // returns its own message code.
        return decision.message == kSheetFitsChartsMessage ? SheetFitsCharts(decision.candidates) : decision.message;
    case CodedDecision::Take:
        break;
    }
    // The code's 1-based sheet number becomes a page index: sheet 3 gives 2, and a sheet number of
    // 0 or less gives 0.
    const unsigned page = unsigned(qMax(record.SheetNumber - 1, 0));
    if (!decision.continueRun) {
        // The open run waits aside for its missing pages (incomplete where it holds this one already); the sheet's
        // chart takes up its own waiting run, unless that holds this page too.
        ClearPendingMeasurement();
        if (jobSheet) {
            // Where the window did not take the job's chart, the chart selected is not the sheet's.
            if (SelectChartAndWait(decision.id) != 0 || m_selectedChartId != decision.id)
                return SheetIdentity::DecideCoded(CodedSheetOf(record, {})).message;
        } else {
            // A window that cannot show the chart stops the run itself.
            FindDesignationChart(decision.id, int(page));
        }
        // Runs after the selection changed, because ResumeWaitingRun looks up m_selectedChartId.
        ResumeWaitingRun(record);
    }
    // The page index comes from the code even when the sheet continues the open run, so pages can
    // be scanned in any order.
    m_dataBuffer->SetCurrentChartPageIndex(page);
    m_readBarcodes.append(record);
    return 0;
}

int CModel::ReadCandidateChart(int id, ChartDefinitionDataSheets *chart, OrloSelectedChart *info)
{
    // Only a chart among the colour candidates is read. Any other id, or one with no designation
    // chart, gives kSelectionNotTaken.
    const ChartDesigData *record = m_documentData->FindDesignationChart(id);
    if (!m_colourCandidates.contains(id) || !record)
        return kSelectionNotTaken;
    const int result = m_documentData->ReadDesignationChart(id, chart);
    if (result != 0)
        return result;
    DescribeForScanner(*chart, record->JobNumber, info);
    return 0;
}

int CModel::ChooseChartByColours(const QList<int> &passed)
{
    // The candidates are copied and cleared, so each colour choice is decided at most once.
    const QList<int> candidates = m_colourCandidates;
    m_colourCandidates.clear();
    // Without a stored code there is nothing to take, and the charts are named as fitting alike.
    if (!m_sheetCode)
        return SheetFitsCharts(candidates);
    return TakeCodedSheet(*m_sheetCode, SheetIdentity::DecideByColours(CodedSheetOf(*m_sheetCode, candidates), passed),
                          m_colourJobSheet);
}

void CModel::SetRunAside()
{
    // The pages stored so far are in the run's document; the run takes up its missing pages when they come.
    const unsigned stored = m_dataBuffer->GetCurrentSheetIndex();
    // A run without codes holds none; one with codes holds one a page.
    const bool coded = !m_readBarcodes.isEmpty();
    // Nothing is kept outside designation status, with no page stored, after the last page,
    // without a chart, in a registration run, or when a coded run has fewer codes than pages.
    if (m_appStatus != 0 || stored == 0 || m_dataBuffer->IsAllSheetsMeasured() ||
        (coded && unsigned(m_readBarcodes.size()) < stored) || m_selectedChartId < 1 || IsChartRegistrationRun())
        return;
    // For example, a 4-page coded run with 2 pages stored keeps pages = 2 and its first two codes.
    // An uncoded run keeps an empty list.
    m_waitingRuns.insert(m_selectedChartId,
                         WaitingRun{m_newMeasurementId, int(stored), m_readBarcodes.mid(0, coded ? int(stored) : 0)});
}

bool CModel::ResumeWaitingRun(const SheetInfoRecord &record)
{
    const auto it = m_waitingRuns.find(m_selectedChartId);
    if (it == m_waitingRuns.end())
        return false;
    const WaitingRun run = it.value();
    // The waiting run is removed before the checks, so a resume that fails leaves it out of the
    // list.
    m_waitingRuns.erase(it);
    // A page the waiting run holds already begins a new run, as within a run; the waiting one stays incomplete.
    for (const SheetInfoRecord &read : run.records) {
        if (read.SheetNumber == record.SheetNumber)
            return false;
    }
    // An uncoded waiting run is never resumed here; SelectChartWithoutCode takes those up through
    // ResumeRun directly.
    return !run.records.isEmpty() && ResumeRun(run);
}

bool CModel::ResumeRun(const WaitingRun &run)
{
    const ChartDesigMeasureData *measurement = m_documentData->FindDesignationMeasure(run.measurementId);
    const ChartDefinitionDataSheets *chart = m_dataBuffer->GetChartDefinition();
    // The measurement must still exist and belong to the selected chart, and the run must have
    // stored at least one page but not all of the chart's pages.
    if (!measurement || measurement->ChartID != m_selectedChartId || run.pages < 1 || chart->SheetCount <= run.pages)
        return false;
    // The buffer goes on after the stored pages. The run's codes, measurement and selection come
    // back, so the next page updates the same document.
    m_dataBuffer->ResumeRun(unsigned(run.pages));
    m_readBarcodes = run.records;
    m_newMeasurementId = run.measurementId;
    m_selectedFileId = run.measurementId;
    m_selectionKind = KindDesignationMeasure;
    return true;
}

void CModel::SetSheetCode(const SheetInfoRecord *record)
{
    // Each new sheet starts with no fitting names and no colour candidates left from the sheet
    // before.
    m_sheetFits.clear();
    m_colourCandidates.clear();
    if (record)
        m_sheetCode = *record;
    else
        m_sheetCode.reset();
}

void CModel::RefuseSheet(int result, int message)
{
    // The box names the charts the sheet fits alike, or the chart and page the code named: what to look for in the
    // list, or to print again. Under "Continue measurement" the report passes the sheet over.
    QString named = SheetFitsText();
    // For example, a code naming page 2 of 3 reads "The QR code names the chart <code>, page 2 of
    // 3." The names of charts fitting alike take precedence.
    if (named.isEmpty() && m_sheetCode)
        named = tr("The QR code names the chart %1, page %2 of %3.")
                    .arg(SheetChartCode(*m_sheetCode))
                    .arg(m_sheetCode->SheetNumber)
                    .arg(m_sheetCode->SheetCount);
    ReportError(result, message, false, named);
}

void CModel::PassOverSheet(const QString &reason)
{
    // Records the sheet with the current time, the reason plus any fitting-charts text, and, when
    // a code was read, its chart code and page. The entry is logged and then announced.
    PassedOverSheet sheet;
    sheet.time = QDateTime::currentDateTime();
    sheet.reason = reason;
    const QString fits = SheetFitsText();
    if (!fits.isEmpty())
        sheet.reason += QLatin1Char(' ') + fits;
    if (m_sheetCode) {
        sheet.chart = SheetChartCode(*m_sheetCode);
        sheet.page = m_sheetCode->SheetNumber;
        sheet.pages = m_sheetCode->SheetCount;
    }
    // Nobody is there to answer a failed write: the list of this session holds the sheet all the same.
    PassedOverSheetLog().Add(sheet);
    emit SheetPassedOver(sheet.reason, sheet.chart, sheet.page, sheet.pages);
}

CPassedOverSheets &CModel::PassedOverSheetLog()
{
    // The log is created on first use, in the application data folder, and kept for the model's
    // life.
    if (!m_passedOverSheets)
        m_passedOverSheets = std::make_unique<CPassedOverSheets>(AppDataDir() + QStringLiteral("/PassedOverSheets.txt"));
    return *m_passedOverSheets;
}

QList<PassedOverSheet> CModel::GetPassedOverSheets()
{
    return PassedOverSheetLog().Entries();
}

void CModel::ClearPendingMeasurement()
{
    // True only inside StopMeasurementOrlo's stop call, which finishes the page itself.
    if (m_keepRunAcrossStop)
        return;
    SetRunAside();
    // A run with codes or without: the next sheet does not join it where it stands.
    if (!m_readBarcodes.isEmpty() || !m_dataBuffer->IsFirstSheet()) {
        if (!m_dataBuffer->IsFirstSheet())
            emit SetDesignationMeasureItemBackColor(m_newMeasurementId);
        m_dataBuffer->ResetPosition();
    }
    m_readBarcodes.clear();
}

void CModel::ResetMeasurementBuffer()
{
    EndRun();
}

// ---- Preparing a page ---------------------------------------------------------------------------------------------

int CModel::SetRecognitionResult(const OrloLayoutRecord *layout, const OrloImage *image, const OrloMeasurePoint *points,
                                 unsigned count)
{
    // Stores the scanner's layout and image for the page, then shows it. The patch diameter comes
    // from the user's aperture in a recognition run and from the chart in a designation run. It is
    // 0 otherwise, and a negative value is read as 0.
    if (!image)
        return kNoImage;
    const int measureMode = MeasureModeOfRun();
    unsigned diameter = 0;
    if (measureMode == 0)
        diameter = unsigned(qMax(m_applicationData->GetUserEnvironment().Aperture, 0));
    else if (measureMode == 1)
        diameter = unsigned(qMax(m_dataBuffer->GetChartDefinition()->Diameter, 0));
    const int result = m_dataBuffer->SetRecognitionResult(layout, image, points, count, diameter);
    if (result != 0)
        return result;

    ChartDefinitionDataSheets *chart = m_dataBuffer->GetChartDefinition();
    MeasurementDataSheets *measurement = m_dataBuffer->GetMeasurement();
    const unsigned chartPage = m_dataBuffer->GetCurrentChartPageIndex();
    const unsigned measurePage = m_dataBuffer->GetCurrentSheetIndex();
    const unsigned sheets = unsigned(qMax(chart->SheetCount, 0));
    // Out-of-range pages still return 0 once the buffer has the result, so the scan goes on
    // without a display.
    if (chartPage >= sheets || measurePage >= sheets || !measurement->Sheets ||
        measurePage >= unsigned(qMax(measurement->SheetCount, 0)))
        return 0;
    MeasurementData *page = &measurement->Sheets[measurePage];
    // Designation status shows the measure points and the chart with the patch count and mode.
    // Density status 7 shows the density forms. Other statuses show nothing.
    if (m_appStatus == 0) {
        emit SetMeasuredPointDisplay(page, chartPage + 1, sheets);
        emit SetChartDisplay(chart, chartPage + 1, uint(chart->UNIT), count, uint(measureMode));
    } else if (m_appStatus == 7) {
        emit SetMeasurePointDisplayDensity(page, chartPage + 1, sheets);
        emit SetChartDisplayDensity(chart, chartPage + 1, uint(chart->UNIT));
    }
    return 0;
}

int CModel::PrepareHandyMeasurement()
{
    return m_dataBuffer->PrepareHandyMeasurement(m_tano->GetModelKind());
}

int CModel::SelectDensityChartForScannedChart(unsigned width, unsigned height, const QString &code)
{
    // A size of 0 by 0 means no size was found. The window is told to go on with -1 and nothing is
    // refused.
    if (width == 0 && height == 0) {
        emit DisplayDensityMeasureContinue(-1);
        return 0;
    }
    const int result = PickDensityChartBySize(width, height, code);
    // The controller stops the run without a word: the window says why the sheet was not measured.
    if (result != 0)
        RefuseDensitySheet(code, result);
    return result;
}

void CModel::RefuseDensitySheet(const QString &deviceCode, int searchResult)
{
    // A code with no device code is refused as a main-list chart. Otherwise kNoOneSheetChart names
    // a missing one-page chart, and any other search result a missing template chart.
    emit NoDensityChartForSheet(CResourceData::IsNoDeviceCode(deviceCode) ? RefusedMainListChart
                                : searchResult == kNoOneSheetChart        ? RefusedNoOnePageChart
                                                                          : RefusedNoTemplateChart);
}

int CModel::PickDensityChartBySize(unsigned width, unsigned height, const QString &code)
{
    // The second and third characters of the code select the barcode entries, so a code shorter
    // than 3 characters finds none.
    if (code.size() < 3)
        return kNoBarcodeEntries;
    QList<BarcodeEntry> candidates = m_resourceData->FindBarcodeEntries(code.at(1), code.at(2));
    if (candidates.isEmpty())
        return kNoBarcodeEntries;
    // A sheet at least 30800 by 27100 prefers entries whose code starts with 'D'. This holds only
    // if those entries lead to a chart of the current template; otherwise every entry stays.
    if (width >= 30800u && height >= 27100u) {
        QList<BarcodeEntry> large;
        for (const BarcodeEntry &entry : candidates) {
            if (entry.Code.startsWith(QLatin1Char('D')))
                large.append(entry);
        }
        if (!large.isEmpty() && !m_documentData->FindDensityChartsForTemplate(large, m_densityTemplateIndex).isEmpty())
            candidates = large;
    }
    const QList<int> charts = m_documentData->FindDensityChartsForTemplate(candidates, m_densityTemplateIndex);
    if (charts.isEmpty())
        return kNoDensityCharts;
    // Picks the one-page chart nearest in size, measured as the sum of the width and height
    // differences. For example, a scan of 30000 by 20000 is 200 from a chart of 30100 by 20100,
    // and 500 from one of 29500 by 20000.
    int best = -1;
    qint64 bestDistance = 0;
    for (int id : charts) {
        ChartDefinitionDataSheets chart;
        if (m_documentData->ReadDensityChart(id, &chart) == 0 && chart.SheetCount == 1 && chart.Sheets) {
            const qint64 distance = std::llabs(qint64(chart.Sheets[0].Width) - qint64(width)) +
                                    std::llabs(qint64(chart.Sheets[0].Height) - qint64(height));
            // Only a strictly smaller distance replaces the best, so of two charts at the same
            // distance the first in the list wins.
            if (best < 0 || distance < bestDistance) {
                best = id;
                bestDistance = distance;
            }
        }
        ClearChartDefinitionData(&chart);
    }
    // Charts exist but none has exactly one readable page.
    if (best < 0)
        return kNoOneSheetChart;
    emit DisplayDensityMeasureContinue(best);
    return 0;
}

int CModel::GetClippingChartResult(const QVector<ChartDefinitionData::ClipArea> &regions,
                                   ChartDefinitionData::Sheet *result, QVector<OrloLocatedPoint> *located)
{
    const int code = ClipRegions(regions, result, located);
    // Every clipping failure is reported with message 29, with the last argument true.
    if (code != 0)
        ReportError(code, 29, true);
    return code;
}

int CModel::ClipRegions(const QVector<ChartDefinitionData::ClipArea> &regions, ChartDefinitionData::Sheet *result,
                        QVector<OrloLocatedPoint> *located)
{
    // At least one region is needed, and no more than the layout's clip slots hold.
    if (regions.isEmpty() || regions.size() > kMaxClipAreaCount)
        return COrloSDKController::kClippingFailed;
    // The scanner's page number is 1-based, one more than the buffer's chart page index.
    int code = m_orlo->ClippingChart(int(m_dataBuffer->GetCurrentChartPageIndex()) + 1);
    if (code != 0)
        return code;

    // The scanner looks for patches inside the requested regions only and writes the layout it found over them.
    OrloLayoutRecord layout;
    // The layout is zeroed so that unused clip slots and counts read as 0.
    std::memset(&layout, 0, sizeof layout);
    layout.clipCount = regions.size();
    for (int c = 0; c < regions.size(); ++c) {
        const ChartDefinitionData::ClipArea &r = regions.at(c);
        // Corners go in the order left top, right top, left bottom, right bottom, each as x then
        // y.
        const int32_t corners[8] = {r.LeftTopX,    r.LeftTopY,    r.RightTopX,    r.RightTopY,
                                    r.LeftBottomX, r.LeftBottomY, r.RightBottomX, r.RightBottomY};
        std::memcpy(layout.clips[c], corners, sizeof corners);
    }
    bool flag = false;
    char text[ORLO_SHEET_RECORD_SIZE] = {};
    code = m_orlo->GetPatchRecogResult(&flag, text, &layout);
    if (code != 0)
        return code;
    if (layout.areaCount == 0)
        return kNothingClipped;
    code = COrloSDKController::CheckLayout(layout);
    if (code != 0)
        return code;

    // One slot per patch in the layout. The scanner returns how many points it filled in count.
    std::vector<OrloMeasurePoint> points(size_t(layout.patchCount));
    int count = 0;
    code = m_orlo->GetMeasurePoints(points.data(), layout.patchCount, &count);
    if (code != 0)
        return code;

    // The image buffer the scanner fills is the largest page it takes, whatever the page.
    constexpr int kWidth = 3638;
    constexpr int kHeight = 19000;
    // About 69 million bytes (3638 × 19000) are allocated on each call and freed on return.
    std::unique_ptr<unsigned char[]> pixels(new unsigned char[size_t(kWidth) * kHeight]);
    std::vector<OrloClipRecord> clips(static_cast<size_t>(kMaxClipAreaCount));
    OrloChartImage image;
    std::memset(&image, 0, sizeof image);
    image.clipCapacity = int32_t(clips.size());
    image.clips = clips.data();
    image.pixels = pixels.get();
    code = m_orlo->GetChartImage(&image, kWidth * kHeight);
    if (code != 0)
        return code;
    // The reported size must fit the buffer, since width × height bytes are copied out below.
    if (image.width <= 0 || image.height <= 0 || qint64(image.width) * image.height > qint64(kWidth) * kHeight)
        return COrloSDKController::kChartImageFailed;

    if (result) {
        result->Width = layout.width;
        result->Height = layout.height;
        result->AreaCount = layout.areaCount;
        result->PatchCount = layout.patchCount;
        // Areas beyond the found count are zeroed, so an earlier layout in result leaves nothing
        // behind.
        for (int a = 0; a < kMaxAreaCount; ++a) {
            if (a >= layout.areaCount) {
                result->Areas[a] = {};
                result->Placements[a] = {};
                continue;
            }
            result->Areas[a] = {layout.areaCounts[a][0], layout.areaCounts[a][1], layout.areaCounts[a][2]};
            result->Placements[a] = {layout.areaGeometry[a][0], layout.areaGeometry[a][1], layout.areaGeometry[a][2],
                                     layout.areaGeometry[a][3], layout.areaGeometry[a][4], layout.areaGeometry[a][5]};
        }
        result->Patches.reset();
        // The page image is copied at 8 bits a pixel and 300 dpi. The caller's sheet owns the
        // copy.
        const size_t bytes = size_t(image.width) * size_t(image.height);
        result->HasImage = 1;
        result->ImageWidth = image.width;
        result->ImageHeight = image.height;
        result->BitPerPixel = 8;
        result->ImageBytes = NewImageBytes(bytes);
        std::memcpy(result->ImageBytes.get(), pixels.get(), bytes);
        result->ImageDPI = 300;
        // The scanner's clip count is clamped to 0..kMaxClipAreaCount. Each rectangle found is
        // stored with the same eight-corner order used for the request.
        result->ClipAreaCount = qBound(0, int(image.clipCount), kMaxClipAreaCount);
        for (int c = 0; c < kMaxClipAreaCount; ++c) {
            const OrloClipRecord &clip = clips.at(size_t(c));
            result->ClipAreas[c] = c < result->ClipAreaCount
                                       ? ChartDefinitionData::ClipArea{clip.left, clip.top,    clip.right, clip.top,
                                                                       clip.left, clip.bottom, clip.right, clip.bottom}
                                       : ChartDefinitionData::ClipArea{};
        }
    }
    // Each located point keeps its position and its area, row and column. Any earlier contents are
    // dropped.
    if (located) {
        located->clear();
        located->reserve(count);
        for (int i = 0; i < count; ++i) {
            const OrloMeasurePoint &p = points.at(size_t(i));
            located->append({p.x, p.y, p.area, p.row, p.column});
        }
    }
    return 0;
}

// ---- Automatic export ---------------------------------------------------------------------------------------------

QString CModel::BuildMeasurementFileName(const QString &path, int conditionId) const
{
    // Inserts the condition's name before the suffix. For example, "/out/chart_00012.csv" becomes
    // "/out/chart_00012_<name>.csv", and "/out/data" becomes "/out/data_<name>". The suffix is
    // what QFileInfo takes after the file name's last dot.
    const QFileInfo info(path);
    const QString suffix = info.suffix();
    const QString stem = suffix.isEmpty() ? path : path.left(path.size() - suffix.size() - 1);
    const QString name = MeasurementConditionName(conditionId, m_illuminantData->GetSlots());
    return stem + QLatin1Char('_') + name + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

QString CModel::MakeExportBaseName(const Setting::UserEnvironment &environment, int measureMode) const
{
    // In name mode 0 the file is named by the chart's name and the selected measurement's number,
    // both padded to 5 digits. Any other mode uses the user's name plus the serial number after
    // the last one, padded to 4 digits.
    if (environment.FileNameMode == 0) {
        // A recognition run has just cleared the selection: its own new document names the file.
        if (measureMode == 0)
            return ZeroPaddedNumber(m_newMeasurementId, 5);
        return m_dataBuffer->GetChartDefinition()->ChartName + QLatin1Char('_') + ZeroPaddedNumber(m_selectedFileId, 5);
    }
    // The serial number is only advanced in the settings after a successful export, in
    // AutomaticExport.
    return environment.AutoExportFileName + ZeroPaddedNumber(environment.AutoExportSerialNumber + 1, 4);
}

void CModel::SaveMeasurementAfterScan()
{
    UncalculatedConditions uncalculated;
    // The failure text is cleared first, so a report only shows text from this export.
    m_writeFailure.clear();
    const int result = AutomaticExport(&uncalculated);
    if (result != 0)
        ReportError(result, 57, false, GetWriteFailure(result));
    else
        ReportUncalculatedConditions(uncalculated);
}

int CModel::WriteConditionExports(const QString &path, int format, const QString &dateText,
                                  const Setting::MeasureConditionSetting &conditions, const QVector<int> &ids,
                                  bool single, UncalculatedConditions *uncalculated)
{
    const MeasurementDataSheets &measurement = *m_dataBuffer->GetMeasurement();
    const ChartDefinitionDataSheets &chart = *m_dataBuffer->GetChartDefinition();
    // For the duration of the writes, m_uncalculated points at the caller's collector, and the
    // rollback puts back the former pointer on every return.
    const QScopedValueRollback<UncalculatedConditions *> collect(m_uncalculated, uncalculated);
    const auto write = [&](const QString &file, const QVector<int> &written) {
        const int result = WriteMeasurementExport(file, format, dateText, conditions, written, measurement, chart);
        // The writer has written the file, that condition's block empty, and hands back the calculation's code.
        return uncalculated->codes.contains(result) ? 0 : result;
    };
    if (single)
        return write(path, ids);
    // One file per condition: a kill or a failure part way leaves none of them rather than some.
    PartFileSet set;
    for (int id : ids) {
        // Each condition is written to its own file, named by BuildMeasurementFileName. The first
        // failing write returns its code at once and skips the commit.
        const int result = write(BuildMeasurementFileName(path, id), QVector<int>{id});
        if (result != 0)
            return result;
    }
    // A failed commit gives FileOpenFailed, and m_writeFailure holds the commit's own failure
    // text.
    if (!set.Commit(&m_writeFailure))
        return CIODataFile::FileOpenFailed;
    return 0;
}

int CModel::ReportUncalculatedConditions(const UncalculatedConditions &uncalculated)
{
    if (uncalculated.ids.isEmpty())
        return 0;
    // All unnamed conditions are shown in one report with message 34, and the first collected code
    // is both the reported and the returned code.
    QStringList names;
    for (int id : uncalculated.ids)
        names << MeasurementConditionName(id, m_illuminantData->GetSlots());
    const int result = uncalculated.codes.value(0);
    ReportError(result, 34, false, tr("Measurement condition: %1").arg(names.join(QStringLiteral(", "))));
    return result;
}

int CModel::AutomaticExport(UncalculatedConditions *uncalculated)
{
    const Setting::UserEnvironment environment = m_applicationData->GetUserEnvironment();
    // Automatic export off counts as success.
    if (!environment.AutoExport)
        return 0;
    const QString folder = environment.AutoExportFolder;
    // Only the last level of the folder is created (mkdir, not mkpath). A folder that is neither
    // there nor creatable stops the export with its path in the failure text.
    if (!QDir(folder).exists() && !QDir().mkdir(folder)) {
        m_writeFailure = PathFailure(folder, RefusalReason(kFolderFailed));
        return kFolderFailed;
    }

    Setting::MeasureConditionSetting conditions =
        environment.ConditionSource == 0 ? m_applicationData->GetMeasurementCondition(0) : environment.Display;
    const int measureMode = MeasureModeOfRun();
    QString dateText;
    // The date comes from the recognition document by the new measurement id, or from the
    // designation document by the selected file id, and stays empty when that document is not
    // found.
    if (measureMode == 0) {
        if (const ChartRecogData *record = m_documentData->FindRecognitionMeasure(m_newMeasurementId))
            dateText = record->CreateTime;
    } else if (const ChartDesigMeasureData *record = m_documentData->FindDesignationMeasure(m_selectedFileId)) {
        dateText = record->CreateTime;
    }
    const QVector<int> ids = MeasurementConditionIdsFromMask(conditions.ConditionMask);
    // A white reference that is asked for but has no measured paper-white patch is turned off for
    // this export only; the settings are not changed.
    if (conditions.DensityShown == 1 && conditions.WhiteReference == 1 && !SetPaperWhiteFromMeasurement())
        conditions.WhiteReference = 0;

    const QString base = MakeExportBaseName(environment, measureMode);
    const QString extension = OutputFormatExtension(environment.AutoExportFormat);
    const bool single = environment.AllConditionsInOneFile != 0;
    const auto filesFor = [&](const QString &path) {
        QStringList files;
        if (single)
            files << path;
        else
            for (int id : ids)
                files << BuildMeasurementFileName(path, id);
        return files;
    };
    const auto anyExists = [](const QStringList &files) {
        for (const QString &file : files) {
            if (QFileInfo::exists(file))
                return true;
        }
        return false;
    };
    // Never write over an earlier export: the smallest free suffix makes every file of this one new.
    QString path = QStringLiteral("%1%2%3%4").arg(folder, QStringLiteral("/"), base, extension);
    // Tries the plain name first, then _1, _2 and so on, until no file that this export would
    // write exists. For example, with "chart_00012.csv" taken, "chart_00012_1.csv" is tried next.
    // In per-condition mode every condition's file must be free.
    for (int k = 1; anyExists(filesFor(path)); ++k)
        path = QStringLiteral("%1%2%3%4").arg(folder, QStringLiteral("/"), base + QLatin1Char('_') + QString::number(k),
                                              extension);

    int result =
        WriteConditionExports(path, environment.AutoExportFormat, dateText, conditions, ids, single, uncalculated);
    // In serial-number mode the settings are read again and only the serial number is advanced. A
    // failed settings write becomes the export's result with its own failure text.
    if (result == 0 && environment.FileNameMode == 1) {
        Setting::UserEnvironment next = m_applicationData->GetUserEnvironment();
        next.AutoExportSerialNumber = environment.AutoExportSerialNumber + 1;
        result = SetUserEnvironment(next);
        if (result != 0)
            m_writeFailure = GetSettingsFailure(result);
    }
    return result;
}

void CModel::SaveDensityMeasurementAfterScan()
{
    // Takes the kept result and clears it, so each finished density run is saved at most once.
    if (!m_densityRunResult)
        return;
    const DensityRunResult run = *m_densityRunResult;
    m_densityRunResult.reset();
    // Without automatic transmission or a printer address, the window saves the measurement its
    // own way.
    if (!m_applicationData->GetMeasureDataSaveSetting().AutoTransmission || run.printerAddress.isEmpty()) {
        emit MeasureDataSave();
        return;
    }
    // The print ID comes from the chart's QR code: it names the file only when it cannot leave the folder.
    QString name = IsUsableDataGroupName(run.printId) ? run.printId : ZeroPaddedNumber(run.measurementId, 5);
    // Under template second number 1 the chart's additional file name is added, but only if the
    // combined name is still usable.
    if (m_resourceData->GetTemplateSecondNumber(m_densityTemplateIndex) == 1) {
        const QString addition = m_resourceData->GetAddFileName(run.chartName);
        if (!addition.isEmpty() && IsUsableDataGroupName(name + QLatin1Char('_') + addition))
            name += QLatin1Char('_') + addition;
    }
    const QString path = AppDataDir() + QLatin1Char('/') + name + QStringLiteral(".txt");
    QString dateText;
    if (const ChartDesigMeasureData *record = m_documentData->FindDensityMeasure(run.measurementId))
        dateText = record->CreateTime;
    const int result =
        ExportDensityMeasurement(run.measurementId, run.chartId, path, dateText,
                                 m_resourceData->GetTemplateTextOutput(m_densityTemplateIndex),
                                 m_applicationData->GetMeasurementCondition(1));
    if (result != 0) {
        // A file that cannot be written is no fault of the scanner: shown at once, the run left as it is.
        ReportError(result, 51, true, GetWriteFailure(result));
        emit MeasureDataSave();
        return;
    }
    emit MeasureDataPrinterSave(run.printerAddress, path);
}

// ---- Exports ------------------------------------------------------------------------------------------------------

int CModel::ExportMeasureData(const QString &path, int format, const QString &dateText)
{
    // A selected designation chart has no measurement to export.
    if (m_selectionKind == KindDesignationChart)
        return kChartSelected;
    const Setting::MeasureConditionSetting conditions = m_applicationData->GetMeasurementCondition(0);
    const QVector<int> ids = MeasurementConditionIdsFromMask(conditions.ConditionMask);
    UncalculatedConditions uncalculated;
    m_writeFailure.clear();
    const int result =
        WriteConditionExports(path, format, dateText, conditions, ids,
                              m_applicationData->GetUserEnvironment().AllConditionsInOneFile != 0, &uncalculated);
    if (result != 0) {
        ReportError(result, 2, false, GetWriteFailure(result));
        return result;
    }
    return ReportUncalculatedConditions(uncalculated);
}

int CModel::ExportDensityMeasureData(const QString &path, const QString &dateText, int templateFirstNumber,
                                     const Setting::MeasureConditionSetting &conditions)
{
    return ExportDensityMeasurement(m_selectedFileId, m_selectedChartId, path, dateText, templateFirstNumber,
                                    conditions);
}

int CModel::ExportDensityMeasurement(int measurementId, int chartId, const QString &path, const QString &dateText,
                                     int templateFirstNumber, const Setting::MeasureConditionSetting &conditions)
{
    // Reads the chart, then the measurement, and writes the file only if both reads succeed. Both
    // structures are cleared on every path. The first failing step's code is returned.
    ChartDefinitionDataSheets chart;
    MeasurementDataSheets measurement;
    m_writeFailure.clear();
    int result = m_documentData->ReadDensityChart(chartId, &chart);
    if (result == 0)
        result = m_documentData->ReadDensityMeasure(measurementId, chartId, &measurement);
    if (result == 0)
        result = WriteDensityMeasureFile(path, dateText, templateFirstNumber, conditions, measurement, chart);
    ClearMeasureFileData(&measurement);
    ClearChartDefinitionData(&chart);
    return result;
}

// ---- Values of measured patches -----------------------------------------------------------------------------------

int CModel::CalculatePatchColor(float *values, bool *hasSpectral, int sheet, int area, int row, int column,
                                int conditionId, const Setting::MeasureConditionSetting &conditions)
{
    // *hasSpectral says whether the patch was measured at all. It stays false for a missing or
    // unmeasured patch, which still returns 0.
    if (hasSpectral)
        *hasSpectral = false;
    const MeasurementDataSheets *measurement = m_dataBuffer->GetMeasurement();
    // The sheet is an index into the measured pages, not a chart page number.
    if (sheet < 0 || sheet >= measurement->SheetCount || !measurement->Sheets)
        return kNoCurrentSheet;
    const MeasurementData &page = measurement->Sheets[sheet];
    MeasurementData::PatchData record;
    if (!FindPatchMeasurement(page.Records.get(), page.RecordCount, area, row, column, &record) ||
        !AnyMeasuredValue(record))
        return 0;
    if (hasSpectral)
        *hasSpectral = true;
    // With values null, the call only checks that the patch was measured.
    return values ? m_orlo->CalculatePatchValues(values, record.Values, conditions, conditionId) : 0;
}

int CModel::CalculateSamePatchAverage(PatchDisplayValues &record, const QVector<int> &conditionIds,
                                      const Setting::MeasureConditionSetting &conditions)
{
    // Averages the values of every measured patch, on any page, whose defined colour matches the
    // record's, for each of up to kDisplayConditionCount conditions. The sums are kept in double
    // precision.
    const ChartDefinitionDataSheets *chart = m_dataBuffer->GetChartDefinition();
    const MeasurementDataSheets *measurement = m_dataBuffer->GetMeasurement();
    const int conditionsUsed = qMin(conditionIds.size(), kDisplayConditionCount);
    double sums[kDisplayConditionCount][kPatchValueSetSize] = {};
    int contributed = 0;
    int result = 0;
    for (int p = 0; measurement->Sheets && p < measurement->SheetCount; ++p) {
        const MeasurementData &page = measurement->Sheets[p];
        const int sheetIndex = page.PageNumber - 1;
        // The chart page comes from the page's stored 1-based PageNumber. Pages without a valid
        // page or without records are skipped.
        if (!chart->Sheets || sheetIndex < 0 || sheetIndex >= chart->SheetCount || !page.Records)
            continue;
        const ChartDefinitionData::Sheet &sheet = chart->Sheets[sheetIndex];
        for (int r = 0; r < page.RecordCount; ++r) {
            const MeasurementData::PatchData &measured = page.Records[r];
            if (!AnyMeasuredValue(measured))
                continue;
            ChartDefinitionData::PatchColor patch;
            if (!FindChartPatch(sheet.Patches.get(), sheet.PatchCount, measured.Area, measured.Row, measured.Column,
                                &patch) ||
                !SameDefinedColour(patch, record.ColorFormat, record.ColorValue))
                continue;
            ++contributed;
            for (int k = 0; k < conditionsUsed; ++k) {
                float values[kPatchValueSetSize] = {};
                // Each condition is calculated for each contributing patch. The code returned is
                // the last calculation's.
                result = m_orlo->CalculatePatchValues(values, measured.Values, conditions, conditionIds.at(k));
                for (int v = 0; v < kPatchValueSetSize; ++v)
                    sums[k][v] += values[v];
            }
        }
    }
    // For example, three matching patches with values 50, 52 and 54 give an average of 52 and
    // Averaged is true. A single match is copied with Averaged false. With no match the averages
    // are left as they were.
    for (int k = 0; k < conditionsUsed && contributed > 0; ++k) {
        for (int v = 0; v < kPatchValueSetSize; ++v)
            record.Averages[k][v] = float(sums[k][v] / contributed);
    }
    record.Averaged = contributed > 1;
    return result;
}

int CModel::GetDefinedPatchColor(PatchDisplayValues &record)
{
    // The page the window shows, which is not the page a run goes on with.
    const ChartDefinitionDataSheets *chart = m_dataBuffer->GetChartDefinition();
    // PageNumber is 1-based and belongs to the record, not to the buffer's position.
    const int index = record.PageNumber - 1;
    if (!chart->Sheets || index < 0 || index >= chart->SheetCount)
        return kNoCurrentSheet;
    const ChartDefinitionData::Sheet *sheet = &chart->Sheets[index];
    ChartDefinitionData::PatchColor patch;
    // A patch not found leaves the record unchanged and still returns 0.
    if (FindChartPatch(sheet->Patches.get(), sheet->PatchCount, record.Area, record.Row, record.Column, &patch)) {
        record.ID = patch.ID;
        record.ColorFormat = patch.ColorFormat;
        std::memcpy(record.ColorValue, patch.ColorValue, sizeof(record.ColorValue));
    }
    return 0;
}

bool CModel::SetPaperWhiteFromMeasurement()
{
    // Density statuses use condition set 1, and status 0 uses set 0.
    const Setting::MeasureConditionSetting conditions = m_applicationData->GetMeasurementCondition(m_appStatus != 0 ? 1 : 0);
    const QVector<int> ids = MeasurementConditionIdsFromMask(conditions.ConditionMask);
    const ChartDefinitionDataSheets *chart = m_dataBuffer->GetChartDefinition();
    const MeasurementDataSheets *measurement = m_dataBuffer->GetMeasurement();
    // Pages are searched in order, and each page's paper-white patches in chart order. The first
    // measured one whose densities store successfully ends the search with true.
    for (int p = 0; measurement->Sheets && p < measurement->SheetCount; ++p) {
        const MeasurementData &page = measurement->Sheets[p];
        const int sheetIndex = page.PageNumber - 1;
        if (!chart->Sheets || sheetIndex < 0 || sheetIndex >= chart->SheetCount)
            continue;
        const ChartDefinitionData::Sheet &sheet = chart->Sheets[sheetIndex];
        for (int i = 0; sheet.Patches && i < sheet.PatchCount; ++i) {
            const ChartDefinitionData::PatchColor &patch = sheet.Patches[i];
            if (!IsPaperWhitePatch(patch))
                continue;
            MeasurementData::PatchData measured;
            if (!FindPatchMeasurement(page.Records.get(), page.RecordCount, patch.Area, patch.Row, patch.Column,
                                      &measured))
                continue;
            if (m_orlo->StorePaperDensities(measured.Values, conditions, ids) == 0)
                return true;
        }
    }
    return false;
}

bool CModel::IsRecognitionMeasureIncomplete(int id)
{
    ChartDefinitionDataSheets chart;
    MeasurementDataSheets measurement;
    bool incomplete = false;
    // An unreadable document counts as complete. Otherwise the document is incomplete when its
    // measured record count differs from the chart's patch count.
    if (m_documentData->ReadRecognitionMeasure(id, &chart, &measurement) == 0)
        incomplete = chart.ChartPatchCount != measurement.RecordCount;
    ClearMeasureFileData(&measurement);
    ClearChartDefinitionData(&chart);
    return incomplete;
}

// ---- Slots --------------------------------------------------------------------------------------------------------

void CModel::CurrentUserEnvironmentChanged()
{
    // Another data group numbers its charts and measurements anew: no run waits across the switch.
    m_waitingRuns.clear();
    // Density documents are read only if the other documents were read without error. Whichever
    // code comes last is reported with message 3.
    int result = m_documentData->ReadAllDocuments();
    if (result == 0)
        result = m_documentData->ReadAllDensityDocuments();
    ReportError(result, 3, false);
}

void CModel::FindDesignationChart(int fileID, int pageNo)
{
    // A run with data has its measurement's item marked and its position reset before the window
    // is asked for the chart. The codes read are left as they are.
    if (BufferHoldsMeasuredData()) {
        emit SetDesignationMeasureItemBackColor(m_newMeasurementId);
        m_dataBuffer->ResetPosition();
    }
    emit FindDesignationChartFound(fileID, pageNo);
}
