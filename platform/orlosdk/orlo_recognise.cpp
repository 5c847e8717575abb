// Patch recognition of the simulated scanner: uniform rectangles that stand out from the paper, grouped into
// areas of equal patch size on a constant pitch.

#include "orlo_internal.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <numeric>
#include <optional>
#include <utility>

namespace orlosim {
namespace {

constexpr int kPaperTolerance = 24;  // a patch differs from the paper by more than this in some channel
constexpr int kColourTolerance = 24; // pixels of one patch stay this close to its first pixel
constexpr double kMinFill = 0.9;
constexpr int kMinSidePx = (200 * kDpi + 1270) / 2540; // 2 mm
constexpr int kAlignPx = 3;

struct Rect {
    int x, y, w, h;
};

int ColourDistance(const uint8_t* a, const uint8_t* b)
{
    return std::max(std::abs(a[0] - b[0]), std::max(std::abs(a[1] - b[1]), std::abs(a[2] - b[2])));
}

void PaperColour(const SheetImage& s, uint8_t paper[3])
{
    std::vector<int> histogram(4096, 0);
    const size_t n = static_cast<size_t>(s.width) * s.height;
    for (size_t i = 0; i < n; i += 3) {
        const uint8_t* p = &s.rgb[i * 3];
        ++histogram[(p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4)];
    }
    const int bin = static_cast<int>(std::max_element(histogram.begin(), histogram.end()) - histogram.begin());
    long long sum[3] = {0, 0, 0}, count = 0;
    for (size_t i = 0; i < n; i += 3) {
        const uint8_t* p = &s.rgb[i * 3];
        if (((p[0] >> 4) << 8 | (p[1] >> 4) << 4 | (p[2] >> 4)) == bin) {
            for (int c = 0; c < 3; ++c)
                sum[c] += p[c];
            ++count;
        }
    }
    for (int c = 0; c < 3; ++c)
        paper[c] = static_cast<uint8_t>(count ? sum[c] / count : 255);
}

// The patches inside the bounds (pixels, end exclusive); what lies outside counts as paper.
std::vector<Rect> FindRects(const SheetImage& s, const QrRead& qr, const uint8_t paper[3], const Rect& bounds)
{
    const int bx = bounds.x, by = bounds.y, w = bounds.w, h = bounds.h;
    const auto at = [&](int x, int y) { return static_cast<size_t>(y - by) * w + (x - bx); };
    const auto pixel = [&](int x, int y) { return &s.rgb[(static_cast<size_t>(y) * s.width + x) * 3]; };
    std::vector<uint8_t> visited(static_cast<size_t>(w) * h, 0);
    if (qr.found) {
        // The symbol and its quiet zone are never patches.
        const int margin = 4 * 7 + 2;
        for (int y = std::max(by, qr.top - margin); y < std::min(by + h, qr.bottom + margin + 1); ++y)
            for (int x = std::max(bx, qr.left - margin); x < std::min(bx + w, qr.right + margin + 1); ++x)
                visited[at(x, y)] = 1;
    }
    std::vector<Rect> rects;
    std::vector<std::pair<int, int>> stack;
    for (int sy = by; sy < by + h; ++sy) {
        for (int sx = bx; sx < bx + w; ++sx) {
            if (visited[at(sx, sy)] || ColourDistance(pixel(sx, sy), paper) <= kPaperTolerance)
                continue;
            const uint8_t* seed = pixel(sx, sy);
            // A pixel of the patch: not taken yet, near the seed's colour and off the paper's.
            const auto joins = [&](int x, int y) {
                if (visited[at(x, y)])
                    return false;
                const uint8_t* p = pixel(x, y);
                return ColourDistance(p, seed) <= kColourTolerance && ColourDistance(p, paper) > kPaperTolerance;
            };
            int x0 = sx, x1 = sx, y0 = sy, y1 = sy;
            long long count = 0;
            // Filled a run of a row at a time (the pixels taken are the same in any order): each run is taken
            // whole, and one pixel of each run above and below it is noted for its own run.
            visited[at(sx, sy)] = 1;
            stack.assign(1, {sx, sy});
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                int left = x, right = x;
                while (left > bx && joins(left - 1, y))
                    visited[at(--left, y)] = 1;
                while (right + 1 < bx + w && joins(right + 1, y))
                    visited[at(++right, y)] = 1;
                count += right - left + 1;
                x0 = std::min(x0, left);
                x1 = std::max(x1, right);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
                for (const int ny : {y - 1, y + 1}) {
                    if (ny < by || ny >= by + h)
                        continue;
                    for (int nx = left; nx <= right; ++nx) {
                        if (!joins(nx, ny))
                            continue;
                        visited[at(nx, ny)] = 1;
                        stack.push_back({nx, ny});
                        while (nx + 1 <= right && joins(nx + 1, ny))
                            ++nx;
                    }
                }
            }
            const int rw = x1 - x0 + 1, rh = y1 - y0 + 1;
            if (rw >= kMinSidePx && rh >= kMinSidePx && count >= kMinFill * rw * rh)
                rects.push_back({x0, y0, rw, rh});
        }
    }
    return rects;
}

int Find(std::vector<int>& parent, int i)
{
    while (parent[i] != i)
        i = parent[i] = parent[parent[i]];
    return i;
}

// Sorted distinct positions, merging values closer than the alignment tolerance.
std::vector<int> Distinct(std::vector<int> v)
{
    std::sort(v.begin(), v.end());
    std::vector<int> out;
    for (int x : v)
        if (out.empty() || x - out.back() > kAlignPx)
            out.push_back(x);
    return out;
}

int NearestIndex(const std::vector<int>& positions, int v)
{
    int best = 0;
    for (int i = 1; i < static_cast<int>(positions.size()); ++i)
        if (std::abs(positions[i] - v) < std::abs(positions[best] - v))
            best = i;
    return best;
}

int32_t Clamp32(int64_t v)
{
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

struct Area {
    int rows, columns, left, top;
    double pitchX, pitchY;
    int patchW, patchH;
    std::vector<std::pair<int, Rect>> patches; // grid index, rectangle
};

// Areas of neighbouring patches, top to bottom and left to right.
std::vector<Area> GroupAreas(const std::vector<Rect>& rects)
{
    const int n = static_cast<int>(rects.size());
    // Neighbours: same size, lined up in a row or a column, no further apart than one patch side.
    std::vector<int> parent(static_cast<size_t>(n));
    std::iota(parent.begin(), parent.end(), 0);
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            const Rect &a = rects[i], &b = rects[j];
            if (std::abs(a.w - b.w) > kAlignPx || std::abs(a.h - b.h) > kAlignPx)
                continue;
            const int gapX = std::max(a.x, b.x) - std::min(a.x + a.w, b.x + b.w);
            const int gapY = std::max(a.y, b.y) - std::min(a.y + a.h, b.y + b.h);
            const bool inRow = std::abs(a.y - b.y) <= kAlignPx && gapX <= std::max(a.w, a.h);
            const bool inColumn = std::abs(a.x - b.x) <= kAlignPx && gapY <= std::max(a.w, a.h);
            if (inRow || inColumn)
                parent[Find(parent, i)] = Find(parent, j);
        }
    }
    std::vector<std::vector<int>> groups(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        groups[Find(parent, i)].push_back(i);

    std::vector<Area> areas;
    for (const auto& g : groups) {
        if (g.empty())
            continue;
        std::vector<int> xs, ys;
        long long sumW = 0, sumH = 0;
        for (int i : g) {
            xs.push_back(rects[i].x);
            ys.push_back(rects[i].y);
            sumW += rects[i].w;
            sumH += rects[i].h;
        }
        Area area;
        const std::vector<int> cols = Distinct(xs), rows = Distinct(ys);
        area.columns = static_cast<int>(cols.size());
        area.rows = static_cast<int>(rows.size());
        area.left = cols.front();
        area.top = rows.front();
        area.patchW = static_cast<int>(sumW / static_cast<long long>(g.size()));
        area.patchH = static_cast<int>(sumH / static_cast<long long>(g.size()));
        area.pitchX = area.columns > 1 ? double(cols.back() - cols.front()) / (area.columns - 1) : area.patchW;
        area.pitchY = area.rows > 1 ? double(rows.back() - rows.front()) / (area.rows - 1) : area.patchH;
        for (int i : g) {
            const int r = NearestIndex(rows, rects[i].y), c = NearestIndex(cols, rects[i].x);
            area.patches.push_back({r * area.columns + c, rects[i]});
        }
        std::sort(area.patches.begin(), area.patches.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        areas.push_back(std::move(area));
    }
    std::sort(areas.begin(), areas.end(),
              [](const Area& a, const Area& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
    return areas;
}

// Pixels of a length in 0.01 mm, for any number a layout may carry.
int PxOf(int64_t hundredths)
{
    return MmToPx(static_cast<int>(std::clamp<int64_t>(hundredths, -2000000, 2000000)));
}

// The pixel rectangle of a region given by its four corners in 0.01 mm, within the sheet; empty when outside.
Rect RegionBounds(const SheetImage& sheet, const int32_t corners[8])
{
    int64_t left = INT64_MAX, top = INT64_MAX, right = INT64_MIN, bottom = INT64_MIN;
    for (int k = 0; k < 4; ++k) {
        left = std::min<int64_t>(left, corners[2 * k]);
        right = std::max<int64_t>(right, corners[2 * k]);
        top = std::min<int64_t>(top, corners[2 * k + 1]);
        bottom = std::max<int64_t>(bottom, corners[2 * k + 1]);
    }
    const int x0 = std::max(0, PxOf(left)), y0 = std::max(0, PxOf(top));
    const int x1 = std::min(sheet.width - 1, PxOf(right)), y1 = std::min(sheet.height - 1, PxOf(bottom));
    if (x1 < x0 || y1 < y0)
        return {0, 0, 0, 0};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Where an edge of a found patch lies among the cells origin + i * pitch (0.01 mm, `size` wide, i in [0, count)):
// the cell whose own edge it is (within the tolerance), else the cell it lies inside; -1 when neither.
struct CellEdge {
    int cell = -1;
    bool onEdge = false;
};

CellEdge CellOf(int edge, bool leading, int64_t origin, int64_t pitch, int64_t size, int count, int tolerance)
{
    const double at = edge * 2540.0 / kDpi;
    const double guess = pitch > 0 ? std::floor((at - static_cast<double>(origin)) / static_cast<double>(pitch)) : 0.0;
    const int64_t first = std::max<int64_t>(0, static_cast<int64_t>(std::clamp(guess, 0.0, double(count))) - 1);
    const int64_t last = std::min<int64_t>(count - 1, first + 2);
    for (int64_t i = first; i <= last; ++i) {
        const int from = PxOf(origin + i * pitch), to = PxOf(origin + i * pitch + size);
        if (std::abs((leading ? from : to) - edge) <= tolerance)
            return {static_cast<int>(i), true};
    }
    for (int64_t i = first; i <= last; ++i)
        if (PxOf(origin + i * pitch) < edge && edge < PxOf(origin + i * pitch + size))
            return {static_cast<int>(i), false};
    return {};
}

// True when the sheet shows the layout: every patch the finder saw is a cell of one of its areas' grids, a block
// of neighbouring cells of one colour, or the rest of a cell that something white covers in part (a QR code's
// margin); and every area has at least one whole cell or block. Patches too close to the paper are not seen, so
// a chart still shows its layout without them; a blank page, a picture or another chart does not.
bool ShowsLayout(const std::vector<Rect>& rects, const OrloLayoutRecord& layout)
{
    const int areas = std::clamp(layout.areaCount, 0, ORLO_MAX_AREAS);
    if (areas == 0 || rects.empty())
        return false;
    std::vector<bool> seen(static_cast<size_t>(areas), false);
    for (const Rect& r : rects) {
        bool placed = false;
        for (int a = 0; a < areas && !placed; ++a) {
            const int rows = layout.areaCounts[a][0], columns = layout.areaCounts[a][1];
            if (rows <= 0 || columns <= 0)
                continue;
            const int32_t* g = layout.areaGeometry[a];
            const int tolerance = std::max(kAlignPx, std::min(PxOf(g[2]), PxOf(g[3])) / 4);
            const CellEdge left = CellOf(r.x, true, g[0], g[4], g[2], columns, tolerance);
            const CellEdge right = CellOf(r.x + r.w, false, g[0], g[4], g[2], columns, tolerance);
            const CellEdge top = CellOf(r.y, true, g[1], g[5], g[3], rows, tolerance);
            const CellEdge bottom = CellOf(r.y + r.h, false, g[1], g[5], g[3], rows, tolerance);
            if (left.cell < 0 || right.cell < left.cell || top.cell < 0 || bottom.cell < top.cell)
                continue;
            const bool whole = left.onEdge && right.onEdge && top.onEdge && bottom.onEdge;
            placed = whole || (left.cell == right.cell && top.cell == bottom.cell);
            if (whole)
                seen[static_cast<size_t>(a)] = true;
        }
        if (!placed)
            return false;
    }
    for (int a = 0; a < areas; ++a)
        if (!seen[static_cast<size_t>(a)] && layout.areaCounts[a][0] > 0 && layout.areaCounts[a][1] > 0)
            return false;
    return true;
}

// How far a QR sheet's grid may lie from where the picture's middle puts it: a feeder's shift or a cut border of a
// few millimetres, with room.
constexpr int kPlaceReachPx = (800 * kDpi + 1270) / 2540; // 8 mm

// The cells of one axis of a grid (origin + i * pitch, count of them, 0.01 mm) whose leading edge lies within the
// reach of `edge` once the grid is moved by `expected` pixels: the moves (pixels, beyond `expected`) that put one
// there.
void CellMoves(int edge, int expected, int reachPx, int64_t origin, int64_t pitch, int count, std::vector<int>& moves)
{
    moves.clear();
    const double at = (edge - expected) * 2540.0 / kDpi;
    const double reach = (reachPx + 2) * 2540.0 / kDpi;
    int64_t first = 0, last = 0;
    if (pitch > 0) {
        first = std::max<int64_t>(0, static_cast<int64_t>(std::floor((at - reach - double(origin)) / double(pitch))));
        last = std::min<int64_t>(count - 1, static_cast<int64_t>(std::ceil((at + reach - double(origin)) / double(pitch))));
    }
    for (int64_t i = first; i <= last; ++i) {
        const int move = edge - expected - PxOf(origin + i * pitch);
        if (std::abs(move) <= reachPx)
            moves.push_back(move);
    }
}

// The moves a search looks through: up to `x` and `y` pixels either way of the one it starts from.
struct Reach {
    int x = kPlaceReachPx, y = kPlaceReachPx;
    int Width() const { return 2 * x + 1; }
    int Height() const { return 2 * y + 1; }
};

// Where a registered grid lies on the picture, in pixels: the move that puts the most patches of their area's
// size on a cell's corner, looked for within the reach around the expected one; among equals the one nearest to
// it. `field` gets the count of every move of the search (beyond the expected one). False when no patch lies on
// any cell within the reach.
bool GridMove(const std::vector<Rect>& rects, const OrloLayoutRecord& layout, int expectedX, int expectedY,
              const Reach& within, int& moveX, int& moveY, std::vector<long long>& field)
{
    const int reachX = within.x, reachY = within.y, side = within.Width(), high = within.Height();
    std::vector<int> votes(static_cast<size_t>(side) * high, 0);
    std::vector<int> xs, ys;
    const int areas = std::clamp(layout.areaCount, 0, ORLO_MAX_AREAS);
    for (int a = 0; a < areas; ++a) {
        const int rows = layout.areaCounts[a][0], columns = layout.areaCounts[a][1];
        const int32_t* g = layout.areaGeometry[a];
        const int patchW = PxOf(g[2]), patchH = PxOf(g[3]);
        // A grid finer than the smallest patch the finder sees has no cell a found patch could fill.
        if (rows <= 0 || columns <= 0 || (columns > 1 && PxOf(g[4]) < kMinSidePx) ||
            (rows > 1 && PxOf(g[5]) < kMinSidePx))
            continue;
        const int tolerance = std::max(kAlignPx, std::min(patchW, patchH) / 8);
        for (const Rect& r : rects) {
            if (std::abs(r.w - patchW) > tolerance || std::abs(r.h - patchH) > tolerance)
                continue;
            CellMoves(r.x, expectedX, reachX, g[0], g[4], columns, xs);
            CellMoves(r.y, expectedY, reachY, g[1], g[5], rows, ys);
            for (const int dy : ys)
                for (const int dx : xs)
                    ++votes[static_cast<size_t>(dy + reachY) * side + static_cast<size_t>(dx + reachX)];
        }
    }
    // Votes within the alignment tolerance of a move count for it: box sums over a summed table.
    std::vector<long long> sums(static_cast<size_t>(side + 1) * (high + 1), 0);
    const auto sumAt = [&](int x, int y) -> long long& { return sums[static_cast<size_t>(y) * (side + 1) + x]; };
    for (int y = 0; y < high; ++y)
        for (int x = 0; x < side; ++x)
            sumAt(x + 1, y + 1) = votes[static_cast<size_t>(y) * side + x] + sumAt(x, y + 1) + sumAt(x + 1, y) - sumAt(x, y);
    const auto box = [&](int x, int y) {
        const int x0 = std::max(0, x - kAlignPx), y0 = std::max(0, y - kAlignPx);
        const int x1 = std::min(side, x + kAlignPx + 1), y1 = std::min(high, y + kAlignPx + 1);
        return sumAt(x1, y1) - sumAt(x0, y1) - sumAt(x1, y0) + sumAt(x0, y0);
    };
    field.assign(static_cast<size_t>(side) * high, 0);
    for (int y = 0; y < high; ++y)
        for (int x = 0; x < side; ++x)
            field[static_cast<size_t>(y) * side + x] = box(x, y);
    long long best = 0;
    int bestX = 0, bestY = 0;
    for (int y = 0; y < high; ++y) {
        for (int x = 0; x < side; ++x) {
            const long long n = field[static_cast<size_t>(y) * side + x];
            const int distance = (x - reachX) * (x - reachX) + (y - reachY) * (y - reachY);
            const int bestDistance = (bestX - reachX) * (bestX - reachX) + (bestY - reachY) * (bestY - reachY);
            if (n > best || (n == best && n > 0 && distance < bestDistance)) {
                best = n;
                bestX = x;
                bestY = y;
            }
        }
    }
    if (best == 0)
        return false;
    // The move itself: the votes' mean inside the box.
    double sumX = 0, sumY = 0;
    long long count = 0;
    for (int y = std::max(0, bestY - kAlignPx); y <= std::min(high - 1, bestY + kAlignPx); ++y) {
        for (int x = std::max(0, bestX - kAlignPx); x <= std::min(side - 1, bestX + kAlignPx); ++x) {
            const int n = votes[static_cast<size_t>(y) * side + x];
            sumX += double(n) * (x - reachX);
            sumY += double(n) * (y - reachY);
            count += n;
        }
    }
    moveX = expectedX + static_cast<int>(std::lround(sumX / double(count)));
    moveY = expectedY + static_cast<int>(std::lround(sumY / double(count)));
    return true;
}

// The patches of their area's size whose corner lies on a cell's corner once the grid is moved by (moveX, moveY)
// pixels, each counted once: how well a move explains what the sheet shows.
int Explained(const std::vector<Rect>& rects, const OrloLayoutRecord& layout, int moveX, int moveY)
{
    const int areas = std::clamp(layout.areaCount, 0, ORLO_MAX_AREAS);
    const auto onCell = [](int edge, int64_t origin, int64_t pitch, int count) {
        if (pitch <= 0 || count <= 1)
            return std::abs(edge - PxOf(origin)) <= kAlignPx;
        const double at = edge * 2540.0 / kDpi;
        const int64_t i = std::clamp<int64_t>(std::llround((at - double(origin)) / double(pitch)), 0, count - 1);
        return std::abs(edge - PxOf(origin + i * pitch)) <= kAlignPx;
    };
    int explained = 0;
    for (const Rect& r : rects) {
        for (int a = 0; a < areas; ++a) {
            const int rows = layout.areaCounts[a][0], columns = layout.areaCounts[a][1];
            const int32_t* g = layout.areaGeometry[a];
            const int patchW = PxOf(g[2]), patchH = PxOf(g[3]);
            const int tolerance = std::max(kAlignPx, std::min(patchW, patchH) / 8);
            if (rows <= 0 || columns <= 0 || std::abs(r.w - patchW) > tolerance || std::abs(r.h - patchH) > tolerance)
                continue;
            if (onCell(r.x - moveX, g[0], g[4], columns) && onCell(r.y - moveY, g[1], g[5], rows)) {
                ++explained;
                break;
            }
        }
    }
    return explained;
}

// True when the move is the one placement of the grid: no move a pitch away on either axis (within the search or
// beyond it, where a grid cut at the picture's edge truly lies) and no other move within the search explains
// the patches about as well, i.e. but for less than half of the shortest line of cells. A grid repeats itself
// one pitch on, so where the line that would tell them apart is cut off or lies beyond the picture, both fit.
bool OnePlacement(const std::vector<Rect>& rects, const OrloLayoutRecord& layout, const std::vector<long long>& field,
                  int expectedX, int expectedY, int moveX, int moveY)
{
    const int best = Explained(rects, layout, moveX, moveY);
    if (best <= 0)
        return false;
    int shortestLine = INT_MAX;
    std::vector<std::pair<int, int>> others;
    const int areas = std::clamp(layout.areaCount, 0, ORLO_MAX_AREAS);
    for (int a = 0; a < areas; ++a) {
        const int rows = layout.areaCounts[a][0], columns = layout.areaCounts[a][1];
        if (rows <= 0 || columns <= 0)
            continue;
        shortestLine = std::min({shortestLine, rows, columns});
        const int32_t* g = layout.areaGeometry[a];
        if (columns > 1 && PxOf(g[4]) > 2 * kAlignPx)
            for (const int step : {-1, 1})
                others.push_back({moveX + step * PxOf(g[4]), moveY});
        if (rows > 1 && PxOf(g[5]) > 2 * kAlignPx)
            for (const int step : {-1, 1})
                others.push_back({moveX, moveY + step * PxOf(g[5])});
    }
    // The strongest move within the search away from this one.
    const Reach search;
    const int side = search.Width();
    constexpr int apart = 2 * kAlignPx + 1;
    long long strongest = 0;
    int atX = 0, atY = 0;
    for (int y = 0; y < search.Height(); ++y) {
        for (int x = 0; x < side; ++x) {
            const int dx = expectedX + x - search.x, dy = expectedY + y - search.y;
            const long long n = field[static_cast<size_t>(y) * side + x];
            if ((std::abs(dx - moveX) > apart || std::abs(dy - moveY) > apart) && n > strongest) {
                strongest = n;
                atX = dx;
                atY = dy;
            }
        }
    }
    if (strongest > 0)
        others.push_back({atX, atY});
    const int margin = std::max(1, shortestLine / 2);
    for (const auto& [x, y] : others)
        if (Explained(rects, layout, x, y) + margin > best)
            return false;
    return true;
}

// True when the middle of a cell's patch, half its width and half its height, lies on the picture: a reading there
// is inside the patch, where its edge is cut by the picture's or not. A cell whose middle lies beyond the picture
// cannot be read.
bool CellOnPicture(const SheetImage& sheet, const int32_t g[6], int64_t row, int64_t column)
{
    const int64_t left = int64_t(g[0]) + column * g[4] + g[2] / 4, top = int64_t(g[1]) + row * g[5] + g[3] / 4;
    return PxOf(left) >= 0 && PxOf(top) >= 0 && PxOf(left + g[2] / 2) <= sheet.width &&
           PxOf(top + g[3] / 2) <= sheet.height;
}

// True when every patch of the layout can be read on the picture.
bool OnPicture(const SheetImage& sheet, const OrloLayoutRecord& layout)
{
    const int areas = std::clamp(layout.areaCount, 0, ORLO_MAX_AREAS);
    for (int a = 0; a < areas; ++a) {
        const int rows = layout.areaCounts[a][0], columns = layout.areaCounts[a][1];
        const int64_t patches = std::min<int64_t>(layout.areaCounts[a][2], int64_t(rows) * columns);
        if (rows <= 0 || columns <= 0 || patches <= 0)
            continue;
        const int32_t* g = layout.areaGeometry[a];
        const int64_t lastRow = (patches - 1) / columns, lastColumn = patches > columns ? columns - 1 : patches - 1;
        if (!CellOnPicture(sheet, g, 0, 0) || !CellOnPicture(sheet, g, lastRow, lastColumn))
            return false;
    }
    return true;
}

OrloLayoutRecord Moved(const OrloLayoutRecord& registered, int moveX, int moveY)
{
    OrloLayoutRecord placed = registered;
    const int areas = std::clamp(placed.areaCount, 0, ORLO_MAX_AREAS);
    for (int a = 0; a < areas; ++a) {
        placed.areaGeometry[a][0] = Clamp32(int64_t(placed.areaGeometry[a][0]) + PxToMm(moveX));
        placed.areaGeometry[a][1] = Clamp32(int64_t(placed.areaGeometry[a][1]) + PxToMm(moveY));
    }
    return placed;
}

// Where the page's code lies on the picture, in pixels from the page's corner, as the registered layout tells it.
bool CodeOnPage(const OrloLayoutRecord& registered, int& x, int& y)
{
    if (registered.clipCount < 0 || registered.clipCount > ORLO_BARCODE_SLOT)
        return false;
    const int32_t* code = registered.clips[ORLO_BARCODE_SLOT];
    if (code[2] != ORLO_BARCODE_MARK)
        return false;
    x = PxOf(code[0]);
    y = PxOf(code[1]);
    return true;
}

// How far the code's corner may lie from where it puts the grid: less than half a pitch on each axis, so that no
// move a pitch away is within it, and no more than the patches' own search.
Reach AnchorReach(const OrloLayoutRecord& layout)
{
    Reach reach;
    const int areas = std::clamp(layout.areaCount, 0, ORLO_MAX_AREAS);
    for (int a = 0; a < areas; ++a) {
        const int rows = layout.areaCounts[a][0], columns = layout.areaCounts[a][1];
        const int32_t* g = layout.areaGeometry[a];
        if (rows <= 0 || columns <= 0)
            continue;
        if (columns > 1)
            reach.x = std::min(reach.x, PxOf(g[4]) / 2 - 2 * kAlignPx);
        if (rows > 1)
            reach.y = std::min(reach.y, PxOf(g[5]) / 2 - 2 * kAlignPx);
    }
    reach.x = std::max(reach.x, 0);
    reach.y = std::max(reach.y, 0);
    return reach;
}

// How far a sheet's scale may lie from its page's on either axis: a printer's or a scanner's percent, and room.
constexpr double kScaleReach = 0.015;

// The scale of one axis of the sheet against the registered grid's (x when `across`), about the page's top left
// corner: the scale at which the most found patches of their area's size line up on the grid's cells within the
// alignment tolerance of one move near `expected`, fitted to those patches by least squares. 1 where the patches do
// not tell it apart from 1: a grid only a pixel longer or shorter over its whole length is the page's. None where
// the sheet's scale lies so far beyond the reach that at the nearest scale within it no one move lines up every
// patch within the alignment tolerance: the grid's cells drift off the patches along it, and a grid so placed fits
// a place a pitch away about as well as its own.
std::optional<double> AxisScale(const std::vector<Rect>& rects, const OrloLayoutRecord& layout, bool across,
                                int expected)
{
    struct Edges {
        double origin, pitch; // pixels
        int count;
        std::vector<int> found; // leading edges of the found patches of the area's size
    };
    std::vector<Edges> lines;
    double extent = 0, nearest = INT_MAX;
    const int areas = std::clamp(layout.areaCount, 0, ORLO_MAX_AREAS);
    for (int a = 0; a < areas; ++a) {
        const int rows = layout.areaCounts[a][0], columns = layout.areaCounts[a][1];
        const int32_t* g = layout.areaGeometry[a];
        const int count = across ? columns : rows;
        const int pitch = across ? g[4] : g[5];
        const int patchW = PxOf(g[2]), patchH = PxOf(g[3]);
        if (rows <= 0 || columns <= 0 || count < 2 || PxOf(pitch) < kMinSidePx || rows > 10000 || columns > 10000)
            continue;
        Edges line{(across ? g[0] : g[1]) * kDpi / 2540.0, pitch * kDpi / 2540.0, count, {}};
        const int tolerance = std::max(kAlignPx, std::min(patchW, patchH) / 8);
        for (const Rect& r : rects)
            if (std::abs(r.w - patchW) <= tolerance && std::abs(r.h - patchH) <= tolerance)
                line.found.push_back(across ? r.x : r.y);
        if (line.found.empty())
            continue;
        extent = std::max(extent, line.origin + (count - 1) * line.pitch);
        nearest = std::min(nearest, line.origin);
        lines.push_back(std::move(line));
    }
    if (lines.empty() || extent < 1)
        return 1.0;
    // A grid reaching beyond the largest sheet is read no finer than one the largest sheet holds.
    extent = std::min(extent, double(kLargestSheetLongPx));

    // Every scale a pixel apart at the grid's far end, within the reach; for each, the votes of the patches for the
    // moves that put them on a cell, and the most that one move and its tolerance gather.
    const int reach = kPlaceReachPx, bins = 2 * reach + 1;
    const int steps = static_cast<int>(std::ceil(kScaleReach * extent));
    std::vector<int> votes(static_cast<size_t>(bins));
    const auto vote = [&](double scale, auto&& each) {
        for (const Edges& line : lines) {
            for (const int edge : line.found) {
                const double at = edge - expected;
                const double first = std::ceil(((at - reach) / scale - line.origin) / line.pitch);
                const double last = std::floor(((at + reach) / scale - line.origin) / line.pitch);
                for (int i = static_cast<int>(std::max(0.0, first)); i <= std::min<double>(line.count - 1, last); ++i) {
                    const double cell = scale * (line.origin + i * line.pitch);
                    const int move = static_cast<int>(std::lround(at - cell));
                    if (std::abs(move) <= reach)
                        each(move, cell, at);
                }
            }
        }
    };
    double bestScale = 1.0;
    int best = 0, bestMove = 0;
    for (int k = 0; k <= 2 * steps; ++k) {
        // From 1 outwards, so that among equals the scale nearest the page's wins.
        const int step = (k + 1) / 2 * (k % 2 ? 1 : -1);
        const double scale = 1.0 + step / extent;
        std::fill(votes.begin(), votes.end(), 0);
        vote(scale, [&](int move, double, double) { ++votes[static_cast<size_t>(move + reach)]; });
        int window = 0;
        for (int b = 0; b < std::min(bins, 2 * kAlignPx + 1); ++b)
            window += votes[static_cast<size_t>(b)];
        for (int b = kAlignPx; b < bins - kAlignPx; ++b) {
            if (b > kAlignPx)
                window += votes[static_cast<size_t>(b + kAlignPx)] - votes[static_cast<size_t>(b - kAlignPx - 1)];
            if (window > best) {
                best = window;
                bestScale = scale;
                bestMove = b - reach;
            }
        }
    }
    // The page's own scale wherever it lines up as many: a few patches a pixel off do not make a sheet's scale.
    if (best < 2 || bestScale == 1.0)
        return 1.0;
    // The line through the patches that the best scale and move put on their cells.
    double n = 0, sumCell = 0, sumAt = 0, sumCellCell = 0, sumCellAt = 0;
    vote(bestScale, [&](int move, double cell, double at) {
        if (std::abs(move - bestMove) > kAlignPx)
            return;
        const double unscaled = cell / bestScale;
        n += 1;
        sumCell += unscaled;
        sumAt += at;
        sumCellCell += unscaled * unscaled;
        sumCellAt += unscaled * at;
    });
    const double spread = n * sumCellCell - sumCell * sumCell;
    if (n < 2 || spread <= 0)
        return 1.0;
    const double fitted = (n * sumCellAt - sumCell * sumAt) / spread;
    const double scale = std::clamp(fitted, 1.0 - kScaleReach, 1.0 + kScaleReach);
    if (std::abs(fitted - scale) * (extent - std::clamp(nearest, 0.0, extent)) > 2 * kAlignPx)
        return std::nullopt;
    return std::abs(scale - 1.0) * extent <= 1.0 ? 1.0 : scale;
}

// The registered layout at the sheet's scale, about the page's top left corner: its page, its areas and the code's
// corner.
OrloLayoutRecord ScaledLayout(const OrloLayoutRecord& registered, double scaleX, double scaleY)
{
    if (scaleX == 1.0 && scaleY == 1.0)
        return registered;
    OrloLayoutRecord scaled = registered;
    const auto times = [](int32_t v, double scale) { return Clamp32(std::llround(v * scale)); };
    scaled.width = times(registered.width, scaleX);
    scaled.height = times(registered.height, scaleY);
    const int areas = std::clamp(scaled.areaCount, 0, ORLO_MAX_AREAS);
    for (int a = 0; a < areas; ++a) {
        int32_t* g = scaled.areaGeometry[a];
        for (int k = 0; k < 6; ++k)
            g[k] = times(g[k], k % 2 ? scaleY : scaleX);
    }
    if (scaled.clipCount >= 0 && scaled.clipCount <= ORLO_BARCODE_SLOT &&
        scaled.clips[ORLO_BARCODE_SLOT][2] == ORLO_BARCODE_MARK) {
        scaled.clips[ORLO_BARCODE_SLOT][0] = times(scaled.clips[ORLO_BARCODE_SLOT][0], scaleX);
        scaled.clips[ORLO_BARCODE_SLOT][1] = times(scaled.clips[ORLO_BARCODE_SLOT][1], scaleY);
    }
    return scaled;
}

// Where the registered layout lies on a QR sheet. Its patches place it when they fit one place only (a turned
// sheet's picture keeps its middle, so the grid is first looked for around the middle). Where they fit a place a
// pitch away as well (an edge line near the paper's colour, a scale a little off), or none near the middle, the
// code's corner, printed at a known place beside the grid, tells which: the patches place the grid within half a
// pitch of where the code puts it. Placed in part when the code places it but some of its cells lie beyond the
// picture; not placed at all when neither settles it, or the sheet lies further off in scale than one may.
enum class Placement { None, Placed, InPart };

Placement PlaceLayout(const SheetImage& sheet, const QrRead& qr, const std::vector<Rect>& rects,
                      const OrloLayoutRecord& page, OrloLayoutRecord& placed)
{
    // A sheet printed or scanned a little off in scale keeps its grid's shape: its pitch is found from the sheet.
    // Further off, neither the patches nor the code place it for sure.
    const std::optional<double> scaleX = AxisScale(rects, page, true, (sheet.width - PxOf(page.width)) / 2);
    const std::optional<double> scaleY = AxisScale(rects, page, false, (sheet.height - PxOf(page.height)) / 2);
    if (!scaleX || !scaleY)
        return Placement::None;
    const OrloLayoutRecord registered = ScaledLayout(page, *scaleX, *scaleY);
    const int expectedX = (sheet.width - PxOf(registered.width)) / 2;
    const int expectedY = (sheet.height - PxOf(registered.height)) / 2;
    int moveX = 0, moveY = 0;
    std::vector<long long> field;
    const bool found = GridMove(rects, registered, expectedX, expectedY, Reach(), moveX, moveY, field);
    const bool one = found && OnePlacement(rects, registered, field, expectedX, expectedY, moveX, moveY);
    if (one) {
        placed = std::abs(moveX) <= kAlignPx && std::abs(moveY) <= kAlignPx ? registered
                                                                             : Moved(registered, moveX, moveY);
        if (ShowsLayout(rects, placed) && OnPicture(sheet, placed))
            return Placement::Placed;
    }
    int codeX = 0, codeY = 0;
    if (!qr.hasCorners || !CodeOnPage(registered, codeX, codeY))
        return Placement::None;
    const int pageX = qr.cornerX[0] - codeX, pageY = qr.cornerY[0] - codeY;
    if (!GridMove(rects, registered, pageX, pageY, AnchorReach(registered), moveX, moveY, field))
        return Placement::None;
    placed = Moved(registered, moveX, moveY);
    if (!ShowsLayout(rects, placed))
        return Placement::None;
    return OnPicture(sheet, placed) ? Placement::Placed : Placement::InPart;
}

// The cells of a layout placed in part that lie whole on the picture, each under its own area, row and column:
// the layout keeps the chart's rows and columns with only these counted, so that the program sees the page is not
// whole, and what it measures all the same is stored under the patches' own IDs.
void CellsOnPicture(const SheetImage& sheet, OrloLayoutRecord& layout, std::vector<OrloMeasurePoint>& points)
{
    std::vector<OrloMeasurePoint> all;
    LayoutPoints(layout, all);
    points.clear();
    const int areas = std::clamp(layout.areaCount, 0, ORLO_MAX_AREAS);
    for (int a = 0; a < areas; ++a)
        layout.areaCounts[a][2] = 0;
    layout.patchCount = 0;
    for (const OrloMeasurePoint& p : all) {
        if (!CellOnPicture(sheet, layout.areaGeometry[p.area], p.row, p.column))
            continue;
        points.push_back(p);
        ++layout.areaCounts[p.area][2];
        ++layout.patchCount;
    }
}

// A sheet whose code names the chart but whose grid is not placed for sure: the chart's areas with no patch
// counted and no measure point, so that the program sees the page is not whole and nothing of it is read under an
// ID that may be a neighbour's. The finder's own rows and columns would count from the first line it sees, which
// on a sheet with a pale edge line is the chart's second.
void Unplaced(const OrloLayoutRecord& registered, OrloLayoutRecord& layout, std::vector<OrloMeasurePoint>& points)
{
    layout = registered;
    const int areas = std::clamp(layout.areaCount, 0, ORLO_MAX_AREAS);
    for (int a = 0; a < areas; ++a)
        layout.areaCounts[a][2] = 0;
    layout.patchCount = 0;
    points.clear();
}

// The layout record and the measure points of the areas found on the sheet.
void DescribeAreas(const SheetImage& sheet, std::vector<Area> areas, OrloLayoutRecord& layout,
                   std::vector<OrloMeasurePoint>& points)
{
    std::memset(&layout, 0, sizeof layout);
    layout.width = PxToMm(sheet.width);
    layout.height = PxToMm(sheet.height);
    points.clear();
    if (areas.size() > ORLO_MAX_AREAS)
        areas.resize(ORLO_MAX_AREAS);

    layout.areaCount = static_cast<int32_t>(areas.size());
    for (size_t a = 0; a < areas.size(); ++a) {
        const Area& area = areas[a];
        layout.areaCounts[a][0] = area.rows;
        layout.areaCounts[a][1] = area.columns;
        layout.areaCounts[a][2] = static_cast<int32_t>(area.patches.size());
        int32_t* g = layout.areaGeometry[a];
        g[0] = PxToMm(area.left);
        g[1] = PxToMm(area.top);
        g[2] = PxToMm(area.patchW);
        g[3] = PxToMm(area.patchH);
        g[4] = PxToMm(area.pitchX);
        g[5] = PxToMm(area.pitchY);
        layout.patchCount += static_cast<int32_t>(area.patches.size());
        for (const auto& [index, rect] : area.patches) {
            OrloMeasurePoint p;
            p.x = PxToMm(rect.x + rect.w / 2.0);
            p.y = PxToMm(rect.y + rect.h / 2.0);
            p.area = static_cast<int32_t>(a);
            p.row = index / area.columns;
            p.column = index % area.columns;
            points.push_back(p);
        }
    }
}

} // namespace

void RecognisePatches(const SheetImage& sheet, const QrRead& qr, const OrloLayoutRecord& registered,
                      OrloLayoutRecord& layout, std::vector<OrloMeasurePoint>& points)
{
    uint8_t paper[3];
    PaperColour(sheet, paper);
    const std::vector<Rect> rects = FindRects(sheet, qr, paper, {0, 0, sheet.width, sheet.height});
    OrloLayoutRecord placed;
    const Placement placement = qr.found ? PlaceLayout(sheet, qr, rects, registered, placed) : Placement::None;
    const auto taken = [&](const OrloLayoutRecord& chosen) {
        layout = chosen;
        LayoutPoints(layout, points);
    };
    if (placement == Placement::Placed) {
        taken(placed);
        return;
    }
    if (placement == Placement::InPart) {
        layout = placed;
        CellsOnPicture(sheet, layout, points);
        return;
    }
    // A grid that fits one pitch away as well, or lies further off in scale than a sheet may, is not guessed.
    if (qr.found) {
        Unplaced(registered, layout, points);
        return;
    }
    if (ShowsLayout(rects, registered)) {
        taken(registered);
        return;
    }
    DescribeAreas(sheet, GroupAreas(rects), layout, points);
}

void FindPatches(const SheetImage& sheet, const QrRead& qr, OrloLayoutRecord& layout,
                 std::vector<OrloMeasurePoint>& points, const int32_t (*regions)[8], int regionCount)
{
    uint8_t paper[3];
    PaperColour(sheet, paper);
    std::vector<Area> areas;
    if (!regions || regionCount <= 0) {
        areas = GroupAreas(FindRects(sheet, qr, paper, {0, 0, sheet.width, sheet.height}));
    } else {
        for (int r = 0; r < regionCount; ++r) {
            std::vector<Area> found = GroupAreas(FindRects(sheet, qr, paper, RegionBounds(sheet, regions[r])));
            std::move(found.begin(), found.end(), std::back_inserter(areas));
        }
    }
    DescribeAreas(sheet, std::move(areas), layout, points);
}

void LayoutPoints(const OrloLayoutRecord& layout, std::vector<OrloMeasurePoint>& points)
{
    points.clear();
    const int areas = std::clamp(layout.areaCount, 0, ORLO_MAX_AREAS);
    for (int a = 0; a < areas; ++a) {
        const int rows = layout.areaCounts[a][0], columns = layout.areaCounts[a][1];
        if (rows <= 0 || columns <= 0 || rows > 10000 || columns > 10000)
            continue;
        const int patches = std::min(layout.areaCounts[a][2], rows * columns);
        const int32_t* g = layout.areaGeometry[a];
        for (int i = 0; i < patches; ++i) {
            const int r = i / columns, c = i % columns;
            points.push_back({Clamp32(g[0] + int64_t(c) * g[4] + g[2] / 2), Clamp32(g[1] + int64_t(r) * g[5] + g[3] / 2),
                              a, r, c});
        }
    }
}

} // namespace orlosim
