// Sheets as a feeder and a scanner deliver them: any way round and a little askew, in a picture grown around the
// turned sheet or of the sheet's own size with its corners cut off. The QR code tells which way a sheet lies and
// roughly how askew; the straight edges of its patches and of the code's modules tell the skew finely.

#include "orlo_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace orlosim {
namespace {

constexpr double kPi = 3.14159265358979323846;
// A code turned further than this from a quarter turn is no skew a feeder makes.
constexpr double kMaxSkewDeg = 5.0;
// The code's corners give its angle to a few tenths of a degree: the edges are searched that far around it.
constexpr double kSearchDeg = 0.8;
constexpr double kCoarseStepDeg = 0.05;
constexpr double kFineStepDeg = 0.005;
// A code this close to upright shows a sheet the patch finder takes as it lies; it is left untouched.
constexpr double kUprightDeg = 0.2;
// Below this the sheet counts as straight: a few hundredths of a pixel over the longest sheet's width.
constexpr double kStraightDeg = 0.01;
constexpr int kEdgeContrast = 32;
constexpr size_t kMaxEdgePoints = 400000;
constexpr double kBinPx = 0.5;

double Radians(double degrees) { return degrees * kPi / 180.0; }

// The direction of the code's top edge, in degrees clockwise on the sheet (image rows run downwards): 0 upright,
// +-90 crosswise, +-180 end over end. All four sides vote, the left and right ones turned back by a quarter.
double CodeAngle(const QrRead& qr)
{
    double vx = 0, vy = 0;
    const auto side = [&](int from, int to, bool upright) {
        const double dx = qr.cornerX[to] - qr.cornerX[from], dy = qr.cornerY[to] - qr.cornerY[from];
        vx += upright ? dy : dx;
        vy += upright ? -dx : dy;
    };
    side(0, 3, false); // top
    side(1, 2, false); // bottom
    side(0, 1, true);  // left
    side(3, 2, true);  // right
    return std::atan2(vy, vx) * 180.0 / kPi;
}

// Points on the grey picture's edges across rows (a line along the sheet's width) and across columns.
struct EdgePoints {
    std::vector<float> rowX, rowY, columnX, columnY;
};

EdgePoints FindEdges(const SheetImage& s)
{
    EdgePoints e;
    const auto grey = [&](int x, int y) { return int(s.grey[static_cast<size_t>(y) * s.width + x]); };
    for (int y = 0; y + 1 < s.height; ++y) {
        for (int x = 0; x + 1 < s.width; ++x) {
            const int here = grey(x, y);
            if (std::abs(grey(x, y + 1) - here) >= kEdgeContrast) {
                e.rowX.push_back(float(x) + 0.5f);
                e.rowY.push_back(float(y) + 1.0f);
            }
            if (std::abs(grey(x + 1, y) - here) >= kEdgeContrast) {
                e.columnX.push_back(float(x) + 1.0f);
                e.columnY.push_back(float(y) + 0.5f);
            }
        }
    }
    // A page full of fine detail: every n-th point tells the angle as well.
    const auto thin = [](std::vector<float>& xs, std::vector<float>& ys) {
        const size_t step = xs.size() / kMaxEdgePoints + 1;
        if (step == 1)
            return;
        size_t n = 0;
        for (size_t i = 0; i < xs.size(); i += step, ++n) {
            xs[n] = xs[i];
            ys[n] = ys[i];
        }
        xs.resize(n);
        ys.resize(n);
    };
    thin(e.rowX, e.rowY);
    thin(e.columnX, e.columnY);
    return e;
}

// How sharply the edges line up along lines skewed by `degrees`: the sum of squares of their projections'
// histogram, each point shared between its two nearest bins so that the measure changes smoothly with the angle.
double Alignment(const EdgePoints& e, int width, int height, double degrees)
{
    const double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    const int reach = width + height;
    std::vector<double> bins(static_cast<size_t>(4 * reach / kBinPx) + 4);
    double score = 0;
    const auto project = [&](const std::vector<float>& xs, const std::vector<float>& ys, bool acrossRows) {
        std::fill(bins.begin(), bins.end(), 0.0);
        for (size_t i = 0; i < xs.size(); ++i) {
            // Across rows: the distance from a line along the skewed width; across columns: along the height.
            const double at = acrossRows ? -xs[i] * s + ys[i] * c : xs[i] * c + ys[i] * s;
            const double pos = (at + reach) / kBinPx;
            const size_t bin = static_cast<size_t>(pos);
            const double frac = pos - double(bin);
            bins[bin] += 1.0 - frac;
            bins[bin + 1] += frac;
        }
        for (double b : bins)
            score += b * b;
    };
    project(e.rowX, e.rowY, true);
    project(e.columnX, e.columnY, false);
    return score;
}

// The skew (degrees) between from and to that lines the edges up best, to a fraction of the step.
double BestSkew(const EdgePoints& e, int width, int height, double from, double to, double step)
{
    const int first = int(std::ceil(from / step)), last = int(std::floor(to / step));
    if (last < first)
        return (from + to) / 2;
    std::vector<double> scores;
    for (int i = first; i <= last; ++i)
        scores.push_back(Alignment(e, width, height, i * step));
    const size_t best = size_t(std::max_element(scores.begin(), scores.end()) - scores.begin());
    double offset = 0;
    if (best > 0 && best + 1 < scores.size()) {
        const double l = scores[best - 1], m = scores[best], r = scores[best + 1];
        const double curve = l - 2 * m + r;
        if (curve < 0)
            offset = std::clamp(0.5 * (l - r) / curve, -0.5, 0.5);
    }
    return (first + double(best) + offset) * step;
}

} // namespace

bool StraightenSheet(const SheetImage& sheet, const QrRead& qr, SheetImage& out)
{
    if (!qr.found || !qr.hasCorners || sheet.grey.empty() || sheet.width < 2 || sheet.height < 2)
        return false;
    // The sheet lies turned by a number of quarters (clockwise) and skewed from there.
    const double code = CodeAngle(qr);
    const long quarters = std::lround(code / 90.0);
    const int quarter = int((quarters % 4 + 4) % 4);
    const double roughSkew = code - 90.0 * double(quarters);
    if (std::abs(roughSkew) > kMaxSkewDeg || (quarter == 0 && std::abs(roughSkew) < kUprightDeg))
        return false;

    const EdgePoints edges = FindEdges(sheet);
    double skew = BestSkew(edges, sheet.width, sheet.height, roughSkew - kSearchDeg, roughSkew + kSearchDeg,
                           kCoarseStepDeg);
    skew = BestSkew(edges, sheet.width, sheet.height, skew - 2 * kCoarseStepDeg, skew + 2 * kCoarseStepDeg,
                    kFineStepDeg);
    const bool straight = std::abs(skew) < kStraightDeg;
    if (straight && quarter == 0)
        return false;

    // The upright picture keeps the picture's own size, crosswise turned lengthwise, and its middle: whether the
    // turn grew the picture around the sheet or cut the sheet's corners off, the sheet's middle stays there. Where
    // on it the sheet lies is for the patch finder to tell, from the sheet's own marks.
    const bool crosswise = quarter % 2 == 1;
    const int width = crosswise ? sheet.height : sheet.width;
    const int height = crosswise ? sheet.width : sheet.height;

    out = SheetImage();
    out.spotLabs = sheet.spotLabs;
    out.spotChannels = sheet.spotChannels;
    out.readable = sheet.readable;
    out.feederFile = sheet.feederFile;
    out.takenFile = sheet.takenFile;
    out.scanned = sheet.scanned;
    out.width = width;
    out.height = height;
    const size_t spots = sheet.spotLabs.size();
    const size_t pixels = static_cast<size_t>(width) * height;
    out.rgb.assign(pixels * 3, 255);
    out.ink.assign(pixels * 4, 0);
    out.spots.assign(pixels * spots, 0);

    // Each pixel of the upright sheet takes the nearest one of the sheet as it lies: exact for a quarter turn (the
    // sine and cosine then exact too), and a patch's inner part keeps its own inks either way.
    static constexpr int kQuarterCos[4] = {1, 0, -1, 0}, kQuarterSin[4] = {0, 1, 0, -1};
    const double turn = Radians(quarter * 90.0 + skew);
    const double cosT = straight ? kQuarterCos[quarter] : std::cos(turn);
    const double sinT = straight ? kQuarterSin[quarter] : std::sin(turn);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = x + 0.5 - width / 2.0, v = y + 0.5 - height / 2.0;
            const double fx = sheet.width / 2.0 + u * cosT - v * sinT;
            const double fy = sheet.height / 2.0 + u * sinT + v * cosT;
            if (!(fx >= 0 && fy >= 0 && fx < sheet.width && fy < sheet.height))
                continue; // beyond the picture: paper
            const size_t to = static_cast<size_t>(y) * width + x;
            const size_t from = static_cast<size_t>(int(fy)) * sheet.width + size_t(int(fx));
            std::memcpy(&out.rgb[to * 3], &sheet.rgb[from * 3], 3);
            std::memcpy(&out.ink[to * 4], &sheet.ink[from * 4], 4);
            if (spots > 0)
                std::memcpy(&out.spots[to * spots], &sheet.spots[from * spots], spots);
        }
    }
    MakeGrey(out);
    return true;
}

} // namespace orlosim
