// The chart-scanner controller: starting a patch recognition and checking what it found against the
// registered chart (events 5 and 7 of a run).

#include "app/orlosdkcontroller.h"

#include "app/checkchartcoordinate.h"
#include "app/messagetables.h"
#include "app/orlobuilders.h"
#include "app/recordhelpers.h"
#include "app/unithelpers.h"

#include <algorithm>
#include <utility>
#include <cstdlib>
#include <cstring>

namespace {

// Most rows or columns an area may have in CheckLayout; it also keeps rows * columns well inside
// int (244 * 244 = 59536).
constexpr int kMaxGridSide = 244;
// Recognition code for patches whose colours do not match the colour list.
constexpr int kUnmatchedColours = 16384;
// The library's refusal to start a recognition, reported as kRecognitionRefused.
constexpr int kLibraryRefused = 1001;
constexpr int kNoPatchesMessage = 29;
constexpr int kPatchPositionsMessage = 32;
// Resolution used to turn the captured image's pixel size into millimetres.
constexpr int kImageDpi = 300;

// The counts alone do not tell a sheet fed end over end without a QR code: its grid shows the chart's rows and
// columns, each area where the turn takes it. Measuring it would store every patch under another patch's ID.
// An area counts as turned when it lies within half a pitch of its turned place and not of its own.
bool LiesEndOverEnd(const OrloLayoutRecord &recognised, const ChartDefinitionData::Sheet &sheet)
{
    // Only areas that both the result and the sheet have are compared, and never more than the
    // record holds.
    const int areas = std::clamp(std::min(recognised.areaCount, sheet.AreaCount), 0, ORLO_MAX_AREAS);
    bool turned = false;
    for (int a = 0; a < areas; ++a) {
        const int32_t *g = recognised.areaGeometry[a];
        const ChartDefinitionData::AreaPlacement &p = sheet.Placements[a];
        const ChartDefinitionData::AreaCounts &n = sheet.Areas[a];
        // Tolerance is half the larger of pitch and patch size, e.g. width 6 and pitch 8 give 4.
        const qint64 slackX = std::max(p.PatchWidthGap, p.PatchWidth) / 2;
        const qint64 slackY = std::max(p.PatchHeightGap, p.PatchHeight) / 2;
        const auto near = [&](qint64 x, qint64 y) {
            return std::abs(qint64(g[0]) - x) <= slackX && std::abs(qint64(g[1]) - y) <= slackY;
        };
        // Extent of the area's grid: e.g. 10 columns at pitch 8 with patches 6 wide span 9 * 8 + 6
        // = 78.
        const qint64 gridWidth = qint64(n.ColumnCount - 1) * p.PatchWidthGap + p.PatchWidth;
        const qint64 gridHeight = qint64(n.RowCount - 1) * p.PatchHeightGap + p.PatchHeight;
        // Any area found at its own place settles it: the sheet is not turned.
        if (near(p.LeftTopX, p.LeftTopY))
            return false;
        // The turned place is where the area's far corner lands after a half turn, e.g. a 210 wide
        // sheet, LeftTopX 20 and grid width 78 give 210 - 20 - 78 = 112.
        turned = turned || near(sheet.Width - p.LeftTopX - gridWidth, sheet.Height - p.LeftTopY - gridHeight);
    }
    return turned;
}

} // namespace

// Flag 1 with no chart registered yet turns registration mode on and registers the chart. Any
// other case turns registration mode off and takes flag 0 or 1 as the registered state; other flag
// values leave it as it was.
void COrloSDKController::UpdateRegistration(int flag)
{
    if (m_registeredChart == 0 && flag == 1) {
        m_registrationMode = 1;
        m_registeredChart = 1;
    } else {
        m_registrationMode = 0;
        if (flag == 0 || flag == 1)
            m_registeredChart = flag;
    }
}

int COrloSDKController::StartRecognition(int flag)
{
    COrloSDKHost *host = m_host;
    if (!host)
        return 0;
    // A fresh recognition clears the marks a restart or a layout check left.
    m_layoutCheckPending = 0;
    m_restartRequested = 0;
    UpdateRegistration(flag);
    // The host's page index is 0-based; the library's pages start at 1.
    const int page = int(host->GetCurrentChartPageIndex()) + 1;
    // Without a registered chart the recognition runs with no job, layout or colour list.
    if (m_registeredChart != 1) {
        const int r = Orlo_StartPatchRecognition(0, page, nullptr, 0, nullptr);
        if (r == kLibraryRefused)
            return kRecognitionRefused;
        return r != 0 ? kRecognitionStartFailed : 0;
    }
    OrloSelectedChart chart;
    // No selected chart leaves a default-constructed one, so job, mode and sheet count are its
    // defaults.
    if (!host->GetSelectedChart(&chart))
        chart = OrloSelectedChart();
    const ChartDefinitionData::Sheet *sheet = nullptr;
    const int r = host->GetCurrentSheet(&sheet);
    if (r != 0)
        return r;
    int mode = chart.Recog;
    bool passLayout = true;
    // In operation state 0 the chart's own mode is used; otherwise matrix and combine modes run as
    // matrix without the layout, and every other mode runs as definition.
    if (host->GetOperationState() != 0) {
        if (chart.Recog == ChartDefinitionData::RecogMatrix || chart.Recog == ChartDefinitionData::RecogCombine) {
            mode = ChartDefinitionData::RecogMatrix;
            passLayout = false;
        } else {
            mode = ChartDefinitionData::RecogDefinition;
        }
    }
    const int result = Recognise(chart.JobNumber, page, *sheet, mode, passLayout);
    // The planned sheet count is set only after a successful start, a negative count becoming 0.
    if (result == 0)
        host->SetPlannedSheetCount(unsigned(std::max(0, chart.SheetCount)));
    return result;
}

int COrloSDKController::Recognise(int job, int page, const ChartDefinitionData::Sheet &sheet, int mode,
                                  bool passLayout, const SheetIdentity::ColourList *list)
{
    OrloLayoutRecord layout;
    std::vector<unsigned char> enlarged;
    BuildLayoutRecord(sheet, &layout, &enlarged);
    OrloColorCheckBuffer colours;
    // A given list, as in a colour trial, replaces the sheet's own colour check list.
    if (list) {
        colours.Reset(list->flag, int(list->entries.size()));
        std::copy(list->entries.begin(), list->entries.end(), colours.Entries());
    } else {
        BuildColorCheckList(sheet, Environment().Inks, &colours);
    }
    // The layout goes only when asked for and when it has areas; an empty colour list is passed as
    // null.
    const OrloLayoutRecord *given = passLayout && layout.areaCount > 0 ? &layout : nullptr;
    const int r = Orlo_StartPatchRecognition(job, page, given, mode, colours.IsEmpty() ? nullptr : colours.List());
    if (r == kLibraryRefused)
        return kRecognitionRefused;
    return r != 0 ? kRecognitionStartFailed : 0;
}

int COrloSDKController::ReStartPatchRecognition(const ChartDefinitionData::Sheet &sheet, int page)
{
    COrloSDKHost *host = m_host;
    if (!host)
        return 0;
    // Marks that the coming result follows a restart, so UnmatchedColourStop stops instead of
    // restarting once more.
    m_layoutCheckPending = 1;
    OrloSelectedChart chart;
    if (!host->GetSelectedChart(&chart))
        chart = OrloSelectedChart();
    // A user-requested restart recognises by coordinates; an automatic one by definition.
    const int mode = m_restartRequested ? ChartDefinitionData::RecogCoordinate : ChartDefinitionData::RecogDefinition;
    const int result = Recognise(chart.JobNumber, page, sheet, mode, true);
    if (result == 0)
        host->SetPlannedSheetCount(unsigned(std::max(0, chart.SheetCount)));
    return result;
}

int COrloSDKController::RestartRecognition(int mode)
{
    COrloSDKHost *host = m_host;
    if (!host)
        return 0;
    const ChartDefinitionData::Sheet *sheet = nullptr;
    int result = host->GetCurrentSheet(&sheet);
    if (result == 0) {
        // Set before the restart so it runs by coordinates and LayoutCheck later takes the
        // environment's aperture as the option.
        m_restartRequested = 1;
        UpdateRegistration(mode);
        result = ReStartPatchRecognition(*sheet, int(host->GetCurrentChartPageIndex()) + 1);
    }
    // The result, 0 or an error, is handed to the host with message 24 either way.
    host->ReportError(result, 24, false);
    return result;
}

int COrloSDKController::RecognitionResult(int *message)
{
    COrloSDKHost *host = m_host;
    // The swap marks are cleared for every result; only LayoutCheck sets them again.
    host->SetChartRowsColumnsSwapped(false);
    m_swapped = false;
    int32_t code = 0;
    OrloLayoutRecord layout;
    std::memset(&layout, 0, sizeof layout);
    if (Orlo_GetPatchRecognitionResult2(&code, 0, &layout) != 0) {
        *message = 26;
        return kRecognitionResultFailed;
    }
    // The counts are checked before they size m_points or drive any loop.
    if (CheckLayout(layout) != 0) {
        *message = 26;
        return kLayoutInconsistent;
    }
    // Negative area origins are raised to 0.
    for (int a = 0; a < layout.areaCount; ++a) {
        layout.areaGeometry[a][0] = std::max(0, layout.areaGeometry[a][0]);
        layout.areaGeometry[a][1] = std::max(0, layout.areaGeometry[a][1]);
    }
    // The stage is read and reset in one step, so whatever branch runs, the next recognition is
    // taken as the sheet's own unless set again.
    const Stage stage = std::exchange(m_stage, Stage::Sheet);
    if (stage == Stage::ColourTrial)
        return ColourTrialResult(code);
    if (stage == Stage::FindingGrid)
        return ChooseChartByGrid(layout);
    // Room for every patch the layout counts, then cut to the number of points the library
    // actually gave.
    m_points.assign(size_t(layout.patchCount), OrloMeasurePoint{});
    int count = 0;
    if (GetMeasurePoints(m_points.data(), layout.patchCount, &count) != 0) {
        m_points.clear();
        return kMeasurePointsFailed;
    }
    m_points.resize(size_t(count));
    // A registered chart or a restart goes through the layout check, with the code ignored (0) in
    // operation state 7; anything else only through the reliability check.
    if (m_registeredChart == 1 || m_restartRequested)
        return LayoutCheck(host->GetOperationState() == 7 ? 0 : code, layout);
    return LowReliabilityCheck(code, layout);
}

int COrloSDKController::FindGridOfSheet()
{
    // Set before the start so the result event reaches ChooseChartByGrid; put back if the start
    // fails.
    m_stage = Stage::FindingGrid;
    const int r = Orlo_StartPatchRecognition(0, 1, nullptr, 0, nullptr);
    if (r == 0)
        return 0;
    m_stage = Stage::Sheet;
    return r == kLibraryRefused ? kRecognitionRefused : kRecognitionStartFailed;
}

int COrloSDKController::ChooseChartByGrid(const OrloLayoutRecord &grid)
{
    COrloSDKHost *host = m_host;
    if (m_stopped)
        return 0;
    SheetIdentity::FoundPatches found;
    // The captured image's size in millimetres at 300 dpi, e.g. 2480 pixels give about 210 mm.
    found.width = PixelsToUnitFixed(kUnitMm, m_imageWidth, kImageDpi);
    found.height = PixelsToUnitFixed(kUnitMm, m_imageHeight, kImageDpi);
    found.grid = grid;
    found.points.assign(size_t(std::max(0, grid.patchCount)), OrloMeasurePoint{});
    int count = 0;
    if (GetMeasurePoints(found.points.data(), grid.patchCount, &count) != 0)
        return kMeasurePointsFailed;
    found.points.resize(size_t(count));
    const SheetIdentity::Decision decision = host->SelectChartWithoutCode(found);
    // Only Take goes on; fitting several charts alike or none refuses the sheet, each with its own
    // code and message.
    switch (decision.verdict) {
    case SheetIdentity::Decision::Take:
        break;
    case SheetIdentity::Decision::Alike:
        host->RefuseSheet(kSheetNotOfList, kSheetFitsChartsMessage);
        return 0;
    case SheetIdentity::Decision::NoChart:
        host->RefuseSheet(kQrCodeUnread, kQrCodeUnreadMessage);
        return 0;
    }
    // Kept for LayoutCheck, where a layout warning here overrides a Same from the coordinate
    // check.
    m_identityOutcome = decision.outcome;
    // The sheet is recognised again, now as the chosen chart.
    m_registeredChart = 1;
    return StartRecognition(m_registeredChart);
}

int COrloSDKController::TellChartByColours(int pageIndex)
{
    if (m_stopped)
        return 0;
    m_trialCharts = m_host->GetColourCandidates();
    // 0-based; the recognitions use it plus one.
    m_trialPage = pageIndex;
    m_trials.clear();
    m_trialIndex = 0;
    m_trialPassed.clear();
    // A candidate that cannot be read cannot be ruled out either: the colours then single out none.
    QList<SheetIdentity::ColourList> lists;
    bool allRead = true;
    for (int id : qAsConst(m_trialCharts)) {
        ChartDefinitionDataSheets chart;
        OrloSelectedChart info;
        SheetIdentity::ColourList list;
        // A candidate counts as read when its ID is nonzero, its definition loads with sheets and
        // the page exists in it; a read chart with no colours still gets an empty list.
        if (id != 0 && m_host->ReadCandidateChart(id, &chart, &info) == 0 && chart.Sheets && m_trialPage >= 0 &&
            m_trialPage < chart.SheetCount) {
            OrloColorCheckBuffer colours;
            BuildColorCheckList(chart.Sheets[m_trialPage], Environment().Inks, &colours);
            if (!colours.IsEmpty()) {
                list.flag = colours.List()->flag;
                list.entries.assign(colours.Entries(), colours.Entries() + colours.List()->count);
            }
        } else {
            allRead = false;
        }
        ClearChartDefinitionData(&chart);
        // The lists and m_trialPassed stay index-aligned with m_trialCharts, and every candidate
        // starts as passed.
        lists << list;
        m_trialPassed << true;
    }
    // With an unread candidate or fewer than two, no trial runs and all candidates go to the host
    // as passed.
    if (!allRead || m_trialCharts.size() < 2)
        return ColourTrialResult(-1);
    m_trials = SheetIdentity::ColourTrials(lists);
    return StartColourTrial();
}

int COrloSDKController::StartColourTrial()
{
    // A chart that failed a trial has no more of them; one that no sheet can pass is out without a recognition.
    while (m_trialIndex < m_trials.size()) {
        const SheetIdentity::ColourTrial &trial = m_trials[m_trialIndex];
        if (!m_trialPassed.value(trial.candidate))
            ++m_trialIndex;
        else if (trial.cannotPass)
            m_trialPassed[trial.candidate] = false;
        else
            break;
    }
    if (m_trialIndex >= m_trials.size())
        return ColourTrialResult(-1);
    const SheetIdentity::ColourTrial &trial = m_trials[m_trialIndex];
    ChartDefinitionDataSheets chart;
    OrloSelectedChart info;
    // If the chart cannot be loaded the trials are dropped and every candidate counts as passed
    // again, so the colours single out none.
    if (m_host->ReadCandidateChart(m_trialCharts.value(trial.candidate), &chart, &info) != 0 || !chart.Sheets ||
        m_trialPage >= chart.SheetCount) {
        ClearChartDefinitionData(&chart);
        m_trials.clear();
        std::fill(m_trialPassed.begin(), m_trialPassed.end(), true);
        return ColourTrialResult(-1);
    }
    // Set before the start so the result goes to ColourTrialResult; put back when the start fails.
    m_stage = Stage::ColourTrial;
    const int result =
        Recognise(info.JobNumber, m_trialPage + 1, chart.Sheets[m_trialPage], info.Recog, true, &trial.list);
    ClearChartDefinitionData(&chart);
    if (result != 0)
        m_stage = Stage::Sheet;
    return result;
}

int COrloSDKController::ColourTrialResult(int code)
{
    // The scanner's colour check judges each trial; -1: no trial runs (any more).
    if (code != -1) {
        // Any nonzero recognition code fails the trial's chart.
        if (code != 0)
            m_trialPassed[m_trials[m_trialIndex].candidate] = false;
        // The next trial starts only while the run goes on.
        if (++m_trialIndex < m_trials.size() && !m_stopped)
            return StartColourTrial();
    }
    // A stopped run chooses nothing and drops the trials.
    if (m_stopped) {
        m_trials.clear();
        return 0;
    }
    QList<int> passed;
    // The chart IDs of the passing candidates, in candidate order.
    for (int i = 0; i < m_trialCharts.size(); ++i) {
        if (m_trialPassed.value(i))
            passed << m_trialCharts.at(i);
    }
    m_trials.clear();
    if (RefusedSheet(m_host->ChooseChartByColours(passed)))
        return 0;
    // Recognised once more, as the chart chosen: what is stored is its recognition, under its IDs.
    m_registeredChart = 1;
    return StartRecognition(m_registeredChart);
}

int COrloSDKController::CheckLayout(const OrloLayoutRecord &layout)
{
    // Counts come from the instrument: anything the page could not hold is refused.
    bool consistent = layout.areaCount >= 0 && layout.areaCount <= ORLO_MAX_AREAS && layout.patchCount >= 0;
    qint64 sum = 0;
    for (int a = 0; consistent && a < layout.areaCount; ++a) {
        const int rows = layout.areaCounts[a][0], columns = layout.areaCounts[a][1], patches = layout.areaCounts[a][2];
        // An area may hold at most rows * columns patches, e.g. a 12 by 18 grid up to 216.
        consistent = rows >= 0 && rows <= kMaxGridSide && columns >= 0 && columns <= kMaxGridSide && patches >= 0 &&
                     patches <= rows * columns;
        sum += patches;
    }
    // The areas' patch counts must add up to the total exactly.
    return consistent && sum == layout.patchCount ? 0 : kLayoutInconsistent;
}

int COrloSDKController::GetMeasurePoints(OrloMeasurePoint *points, int capacity, int *count)
{
    *count = 0;
    // No room means no library call; the count stays 0 and the call succeeds.
    if (capacity <= 0)
        return 0;
    // In: the capacity; out: how many points the library wrote, clamped to 0..capacity so a wrong
    // count cannot exceed the buffer.
    int32_t n = capacity;
    if (Orlo_GetMeasurePoint(points, &n) != 0)
        return kMeasurePointsFailed;
    *count = std::clamp(n, 0, capacity);
    return 0;
}

int COrloSDKController::TakeRecognitionResult(const OrloLayoutRecord *layout)
{
    // The image goes to the host only when one was captured.
    const OrloImage image = CapturedImage();
    return m_host->SetRecognitionResult(layout, image.pixels ? &image : nullptr, m_points.data(),
                                        unsigned(m_points.size()));
}

int COrloSDKController::StopAndClear(bool feedNext)
{
    // The run is marked stopped and the pending measurement cleared even when the library's stop
    // fails.
    const int result = Orlo_StopMeasurement(feedNext ? 1 : 0) != 0 ? kStopFailed : 0;
    m_stopped = 1;
    m_host->ClearPendingMeasurement();
    return result;
}

int COrloSDKController::LayoutCheck(int mode, const OrloLayoutRecord &layout)
{
    COrloSDKHost *host = m_host;
    const Setting::UserEnvironment &environment = Environment();
    const ChartDefinitionData::Sheet *sheet = nullptr;
    int result = host->GetCurrentSheet(&sheet);
    if (result != 0)
        return result;
    // After a restart the option is the environment's aperture (and the restart mark is used up);
    // otherwise the selected chart's diameter, or 0 without one.
    int option = 0;
    if (m_restartRequested) {
        option = environment.Aperture;
        m_restartRequested = 0;
    } else {
        OrloSelectedChart chart;
        if (host->GetSelectedChart(&chart))
            option = chart.Diameter;
    }
    int outcome = CCheckChartCoordinate(layout, *sheet).CheckCoordinate();
    // A grid that the scanner fits to the chart's layout may still be another: the sheet's identity says so.
    if (m_identityOutcome != CCheckChartCoordinate::Same)
        outcome = m_identityOutcome;
    // The identity's outcome is used by one check only.
    m_identityOutcome = CCheckChartCoordinate::Same;
    // Asked only where the answer matters: the scanner's state is one more call to it.
    const auto unattended = [this] { return GetDeviceState() != 0; };
    if (outcome == CCheckChartCoordinate::RowsColumnsSwapped && unattended()) {
        // Rows taken for columns is a mirror of the sheet, not the turn it lies in: only a user who looks at the
        // points may let it go on. Nobody does under "Continue measurement".
        outcome = CCheckChartCoordinate::RowsColumnsDiffer;
    }
    // A nonzero mode is the recognition's code.
    if (mode != 0) {
        // Other colours on another grid: the grid is what is not the chart's, and a sheet found with another
        // layout would store its patches under IDs they do not have. Under "Continue measurement" other colours
        // alone do not stop the run.
        if (mode == kUnmatchedColours && outcome != CCheckChartCoordinate::Same &&
            outcome != CCheckChartCoordinate::RowsColumnsSwapped) {
            // The result is handed over without a layout before the user is asked or the sheet
            // passed over.
            TakeRecognitionResult(nullptr);
            if (!unattended()) {
                host->SetOrloStatus(6);
                host->EmitMatchingMessage(outcome);
                return 0;
            }
            host->PassOverSheet(UnattendedMatchingText(outcome));
            return StopAndClear(true);
        }
        // Other codes, or unmatched colours on a matching grid, go to the colour handling.
        return UnmatchedColourStop(mode, option, environment.PositionGap);
    }
    // A swap is only told to the host and then measured as a match.
    if (outcome == CCheckChartCoordinate::RowsColumnsSwapped) {
        host->SetChartRowsColumnsSwapped(true);
        m_swapped = true;
        outcome = CCheckChartCoordinate::Same;
    } else if (outcome == CCheckChartCoordinate::Same && LiesEndOverEnd(layout, *sheet)) {
        outcome = CCheckChartCoordinate::RowsColumnsDiffer;
    }
    result = TakeRecognitionResult(nullptr);
    if (result != 0)
        return result;
    if (outcome == CCheckChartCoordinate::Same) {
        host->SetOrloStatus(6);
        // A match goes on with the chart's option.
        return StartNextMeasurement(option, environment.PositionGap);
    }
    // An attended run shows the mismatch and waits for the user.
    if (!unattended()) {
        host->SetOrloStatus(6);
        host->EmitMatchingMessage(outcome);
        return 0;
    }
    // No patch of the sheet was placed: nothing of it is stored. The warning's advice is a button nobody presses.
    host->PassOverSheet(UnattendedMatchingText(outcome));
    return StopAndClear(true);
}

int COrloSDKController::UnmatchedColourStop(int mode, int option, bool secondVariant)
{
    COrloSDKHost *host = m_host;
    // A second failing code after a restart: an attended run gets kUnmatchWithoutRun, an
    // unattended one passes the sheet over with the patch-positions message and stops.
    if (m_layoutCheckPending) {
        m_layoutCheckPending = 0;
        if (mode != kUnmatchedColours) {
            if (GetDeviceState() == 0)
                return kUnmatchWithoutRun;
            TakeRecognitionResult(nullptr);
            host->PassOverSheet(FindMessageRecord(kPatchPositionsMessage).text);
            return StopAndClear(true);
        }
    } else if (mode != kUnmatchedColours) {
        const ChartDefinitionData::Sheet *sheet = nullptr;
        const int result = host->GetCurrentSheet(&sheet);
        if (result != 0)
            return result;
        return ReStartPatchRecognition(*sheet, int(host->GetCurrentChartPageIndex()) + 1);
    }
    // Unmatched colours alone are accepted: the result is handed over and status 6 set.
    const int result = TakeRecognitionResult(nullptr);
    if (result != 0)
        return result;
    host->SetOrloStatus(6);
    // An attended run with the colour warning off waits for the user; otherwise the measurement
    // goes on.
    if (!Environment().ColorWarning && GetDeviceState() == 0) {
        host->EmitPatchColorUnmatch();
        return 0;
    }
    return StartNextMeasurement(option, secondVariant);
}

int COrloSDKController::LowReliabilityCheck(int code, const OrloLayoutRecord &layout)
{
    COrloSDKHost *host = m_host;
    const Setting::UserEnvironment &environment = Environment();
    const int result = TakeRecognitionResult(&layout);
    if (result != 0)
        return result;
    host->SetOrloStatus(6);
    const bool found = !m_points.empty();
    // Going on needs a reliable code and at least one measure point.
    const bool canGoOn = code == 0 && found;
    if (GetDeviceState() == 0) {
        // An attended run stops for the user when it cannot go on or when the chart is to be
        // confirmed; restart is disabled when no point was found, and a low reliability is said
        // when the code is nonzero.
        if (!canGoOn || environment.ConfirmChart) {
            host->EmitSetMainWindowChartCanvas(1);
            if (!found)
                host->EmitMeasurementRestartEnable(false);
            if (code != 0)
                host->EmitReliableLow();
            return 0;
        }
    } else if (!canGoOn) {
        // Nothing was measured: no freeform measurement of the sheet is kept.
        host->PassOverSheet(FindMessageRecord(found ? kPatchPositionsMessage : kNoPatchesMessage).text);
        host->ResetMeasurementBuffer();
        return StopAndClear(true);
    }
    // Reached when attended with everything fine and no confirmation, or unattended and able to go
    // on; the environment's aperture is the option.
    return StartNextMeasurement(environment.Aperture, environment.PositionGap);
}
