#include "app/sheetidentity.h"

#include "app/checkchartcoordinate.h"
#include "app/messagetables.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace SheetIdentity {

namespace {

// A feeder moves a sheet by a few millimetres; beyond that a cell's neighbour is as near as the cell.
constexpr qint64 kMaxShift = 500;
// The scanner's colour check lets each value lie this far (a fifth of its range) from the list's and passes a
// list with a tenth of its entries off: a trial that must hold for every patch carries fewer than ten.
constexpr float kCheckAllowance = 0.2f;
constexpr int kEntriesPerTrial = 9;
// An ink tells two charts apart only where the sheet lies clearly on one side of the midway between them.
constexpr float kClearMargin = 0.025f;

// A patch's place (area, row, column) as one key.
quint64 PlaceKey(int area, int row, int column)
{
    return quint64(quint32(area) & 0xFFFFFu) << 40 | quint64(quint32(row) & 0xFFFFFu) << 20 |
           quint64(quint32(column) & 0xFFFFFu);
}

struct Cell {
    qint64 x = 0;
    qint64 y = 0;
    bool printed = false; // the chart has a patch there
    bool pale = false;
};

// The cells of a page's areas, area by area, row by row; the middles turned end over end about a picture of
// width x height when `turned`.
struct Cells {
    std::vector<Cell> cells;
    std::vector<int> firstOfArea;

    Cells(const ChartDefinitionData::Sheet &page, bool turned, qint64 width, qint64 height)
    {
        QHash<quint64, int> patchAt;
        for (int i = page.PatchCount - 1; page.Patches && i >= 0; --i)
            patchAt.insert(PlaceKey(page.Patches[i].Area, page.Patches[i].Row, page.Patches[i].Column), i);
        const int areas = std::clamp(page.AreaCount, 0, kMaxAreaCount);
        for (int a = 0; a < areas; ++a) {
            firstOfArea.push_back(int(cells.size()));
            const ChartDefinitionData::AreaCounts &n = page.Areas[a];
            const ChartDefinitionData::AreaPlacement &p = page.Placements[a];
            for (int r = 0; r < std::max(0, n.RowCount); ++r) {
                for (int c = 0; c < std::max(0, n.ColumnCount); ++c) {
                    Cell cell;
                    cell.x = p.LeftTopX + qint64(c) * p.PatchWidthGap + p.PatchWidth / 2;
                    cell.y = p.LeftTopY + qint64(r) * p.PatchHeightGap + p.PatchHeight / 2;
                    if (turned) {
                        cell.x = width - cell.x;
                        cell.y = height - cell.y;
                    }
                    const int i = patchAt.value(PlaceKey(a, r, c), -1);
                    cell.printed = i >= 0;
                    cell.pale = i >= 0 && IsPale(page.Patches[i]);
                    cells.push_back(cell);
                }
            }
        }
    }
};

// The cell nearest to (x, y) of any area: its index, its area and offset, or -1. An area's nearest cell is worked
// out from its origin and pitch, so a fine grid costs no more than a coarse one.
int NearestCell(const ChartDefinitionData::Sheet &page, const Cells &cells, bool turned, qint64 x, qint64 y,
                qint64 *dx, qint64 *dy, int *area = nullptr)
{
    int best = -1;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    const int areas = int(cells.firstOfArea.size());
    for (int a = 0; a < areas; ++a) {
        const ChartDefinitionData::AreaCounts &n = page.Areas[a];
        const ChartDefinitionData::AreaPlacement &p = page.Placements[a];
        if (n.RowCount <= 0 || n.ColumnCount <= 0)
            continue;
        const Cell &origin = cells.cells[size_t(cells.firstOfArea[size_t(a)])];
        const auto index = [turned](qint64 from, qint64 at, qint64 pitch, int count) {
            if (pitch <= 0)
                return 0;
            const double steps = double(turned ? from - at : at - from) / double(pitch);
            return int(std::clamp<double>(std::round(steps), 0, count - 1));
        };
        const int column = index(origin.x, x, p.PatchWidthGap, n.ColumnCount);
        const int row = index(origin.y, y, p.PatchHeightGap, n.RowCount);
        const int i = cells.firstOfArea[size_t(a)] + row * n.ColumnCount + column;
        const Cell &cell = cells.cells[size_t(i)];
        const qint64 distance = std::max(std::llabs(x - cell.x), std::llabs(y - cell.y));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
            *dx = x - cell.x;
            *dy = y - cell.y;
            if (area)
                *area = a;
        }
    }
    return best;
}

qint64 Median(std::vector<qint64> values)
{
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

bool FitsCells(const FoundPatches &found, const ChartDefinitionData::Sheet &page, bool turned)
{
    const qint64 width = found.width > 0 ? found.width : page.Width;
    const qint64 height = found.height > 0 ? found.height : page.Height;
    const Cells cells(page, turned, width, height);
    if (cells.cells.empty() || found.points.empty())
        return false;
    // The sheet's move on the feeder, from the patches that lie nearest their cells.
    std::vector<qint64> moveX, moveY;
    for (const OrloMeasurePoint &point : found.points) {
        qint64 dx = 0, dy = 0;
        if (NearestCell(page, cells, turned, point.x, point.y, &dx, &dy) >= 0) {
            moveX.push_back(dx);
            moveY.push_back(dy);
        }
    }
    if (moveX.empty())
        return false;
    const qint64 shiftX = Median(moveX), shiftY = Median(moveY);
    if (std::llabs(shiftX) > kMaxShift || std::llabs(shiftY) > kMaxShift)
        return false;
    std::vector<bool> taken(cells.cells.size(), false);
    for (const OrloMeasurePoint &point : found.points) {
        qint64 dx = 0, dy = 0;
        int area = 0;
        const int i = NearestCell(page, cells, turned, point.x - shiftX, point.y - shiftY, &dx, &dy, &area);
        if (i < 0 || taken[size_t(i)] || !cells.cells[size_t(i)].printed)
            return false;
        // Within a quarter of the patch of its area: the next cell lies a pitch away.
        const ChartDefinitionData::AreaPlacement &p = page.Placements[area];
        const qint64 reach = std::max<qint64>(50, std::min(p.PatchWidth, p.PatchHeight) / 4);
        if (std::llabs(dx) > reach || std::llabs(dy) > reach)
            return false;
        taken[size_t(i)] = true;
    }
    for (size_t i = 0; i < cells.cells.size(); ++i) {
        if (!taken[i] && cells.cells[i].printed && !cells.cells[i].pale)
            return false;
    }
    return true;
}

} // namespace

bool IsPale(const ChartDefinitionData::PatchColor &patch)
{
    constexpr float kPaleInk = 10.0f;  // percent
    constexpr float kPaleRgb = 229.5f; // a tenth below white
    const int format = patch.ColorFormat;
    if (format == ChartDefinitionData::FormatRGB)
        return std::min({patch.ColorValue[0], patch.ColorValue[1], patch.ColorValue[2]}) >= kPaleRgb;
    if (format < ChartDefinitionData::FormatCMYK || format > ChartDefinitionData::Format8Color)
        return false;
    const int inks = std::min(format + 2, kMaxColorValueCount);
    return std::all_of(patch.ColorValue, patch.ColorValue + inks, [](float v) { return v <= kPaleInk; });
}

Fit FitOnPage(const FoundPatches &found, const ChartDefinitionData::Sheet &page)
{
    if (FitsCells(found, page, false))
        return Fit::Own;
    return FitsCells(found, page, true) ? Fit::Turned : Fit::None;
}

Decision ChooseWithoutCode(const QList<Candidate> &candidates)
{
    Decision decision;
    const auto taking = [&decision](const Candidate &candidate, int outcome) {
        decision.verdict = Decision::Take;
        decision.id = candidate.id;
        decision.outcome = outcome;
        return decision;
    };
    const auto alike = [&decision](const QList<Candidate> &charts) {
        decision.verdict = Decision::Alike;
        for (const Candidate &candidate : charts)
            decision.names << candidate.name;
        return decision;
    };
    for (const Fit fit : {Fit::Own, Fit::Turned}) {
        QList<Candidate> fitting;
        for (const Candidate &candidate : candidates) {
            if (candidate.fit == fit)
                fitting << candidate;
        }
        // A turned sheet is not measured: its grid would store each patch under another's ID.
        const int outcome = fit == Fit::Own ? CCheckChartCoordinate::Same : CCheckChartCoordinate::RowsColumnsDiffer;
        for (const Candidate &candidate : fitting) {
            if (candidate.selected)
                return taking(candidate, outcome);
        }
        if (fitting.size() == 1)
            return taking(fitting.first(), outcome);
        if (fitting.size() > 1)
            return alike(fitting);
    }
    // Nothing fits: the chart the sheet can only be is named by its layout warning.
    const auto warned = [&](const Candidate &candidate) {
        // Counts that agree with a grid that does not lie where the chart's does still differ.
        const int outcome = candidate.outcome == CCheckChartCoordinate::Same ? CCheckChartCoordinate::RowsColumnsDiffer
                                                                            : candidate.outcome;
        return taking(candidate, outcome);
    };
    for (const Candidate &candidate : candidates) {
        if (candidate.selected)
            return warned(candidate);
    }
    if (candidates.size() == 1)
        return warned(candidates.first());
    return decision;
}

CodedDecision DecideCoded(const CodedSheet &sheet)
{
    CodedDecision decision;
    if (sheet.fitting.size() > 1) {
        decision.verdict = CodedDecision::TellByColours;
        decision.candidates = sheet.fitting;
        return decision;
    }
    if (sheet.fitting.isEmpty()) {
        decision.message = sheet.named ? kSheetPageNotOfChartMessage : kSheetChartNotListedMessage;
        return decision;
    }
    decision.verdict = CodedDecision::Take;
    decision.id = sheet.fitting.first();
    // A feeder brings a chart's pages in any order; a page the run holds already begins a new run, so that no
    // page is stored twice.
    decision.continueRun = decision.id == sheet.selected && sheet.runOpen && !sheet.pageInRun;
    return decision;
}

CodedDecision DecideByColours(const CodedSheet &sheet, const QList<int> &passed)
{
    if (passed.size() == 1 && sheet.fitting.contains(passed.first())) {
        CodedSheet told = sheet;
        told.fitting = passed;
        return DecideCoded(told);
    }
    CodedDecision decision;
    decision.candidates = sheet.fitting;
    decision.message = kSheetFitsChartsMessage;
    return decision;
}

std::vector<ColourTrial> ColourTrials(const QList<ColourList> &candidates)
{
    std::vector<QHash<quint64, const OrloColorCheckEntry *>> byPlace(size_t(candidates.size()));
    for (int i = 0; i < candidates.size(); ++i) {
        for (const OrloColorCheckEntry &e : candidates.at(i).entries)
            byPlace[size_t(i)].insert(PlaceKey(e.area, e.row, e.column), &e);
    }
    // Lists of C, M, Y and of RGB values cannot be held against each other.
    const bool oneKind = std::all_of(candidates.begin(), candidates.end(), [&candidates](const ColourList &list) {
        return list.flag == candidates.first().flag;
    });
    std::vector<ColourTrial> trials;
    for (int i = 0; i < candidates.size(); ++i) {
        const ColourList &own = candidates.at(i);
        trials.push_back({i, own, false});
        const float range = own.flag == 1 ? 255.0f : 100.0f;
        const float allowance = kCheckAllowance * range;
        const float margin = kClearMargin * range;
        std::vector<OrloColorCheckEntry> toward;
        bool narrow = false;
        for (const OrloColorCheckEntry &e : own.entries) {
            OrloColorCheckEntry held = e;
            bool differs = false;
            for (int c = 0; c < 3; ++c) {
                const float x = e.value[c];
                float lo = -std::numeric_limits<float>::infinity(), hi = std::numeric_limits<float>::infinity();
                for (int j = 0; j < candidates.size(); ++j) {
                    const OrloColorCheckEntry *other =
                        j == i ? nullptr : byPlace[size_t(j)].value(PlaceKey(e.area, e.row, e.column));
                    if (!other || other->value[c] == x)
                        continue;
                    const float middle = (x + other->value[c]) / 2;
                    if (other->value[c] < x)
                        lo = std::max(lo, middle + margin);
                    else
                        hi = std::min(hi, middle - margin);
                }
                if (std::isinf(lo) && std::isinf(hi))
                    continue;
                differs = true;
                // The check's window, allowance either way, lies wholly on this chart's side.
                const float low = lo + allowance, high = hi - allowance;
                if (low > high) {
                    narrow = true;
                    continue;
                }
                held.value[c] = std::clamp(x, low, high);
            }
            if (differs)
                toward.push_back(held);
        }
        if (!oneKind || narrow || toward.empty()) {
            trials.push_back({i, {own.flag, {}}, true});
            continue;
        }
        for (size_t from = 0; from < toward.size(); from += kEntriesPerTrial) {
            const auto begin = toward.begin() + std::ptrdiff_t(from);
            const auto end = toward.begin() + std::ptrdiff_t(std::min(toward.size(), from + kEntriesPerTrial));
            trials.push_back({i, {own.flag, std::vector<OrloColorCheckEntry>(begin, end)}, false});
        }
    }
    return trials;
}

} // namespace SheetIdentity
