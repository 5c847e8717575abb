// Fits the print model of the simulated instruments (platform/simprint/printmodel.h) to printing
// characterization data and writes the fitted parameters as platform/simprint/printmodel_fitted.cpp.
//
//   varemo_printmodel CHARACTERIZATION.ti3 OUTPUT.cpp
//
// Each overprint's reflectance is a logistic of a cubic B-spline (smooth, strictly between 0 and 1); the paper
// is an unbrightened base plus a fixed brightener emission band. Levenberg-Marquardt minimises the CIEDE2000
// differences of all patches (colour from libvexcolor's D50, 2 degree weighting), held near plausible ink
// spectra by a prior, with no overprint lighter than what it covers and the paper's UV-cut b* 4.5 above its
// full-light b*. The run is deterministic: the same input gives the same file.

#include "characterization.h"
#include "printmodel.h"
#include "vexcolor.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using simprint::kModelBands;
using simprint::kPrimaryCount;
using simprint::kToneTerms;
using printmodel::CharacterizationPatch;

constexpr int kSplines = 12;
constexpr double kPi = 3.14159265358979323846;
constexpr double kBrightenerShift = 4.5; // b* under the UV cut minus b* in full light, paper only
// Weights of the prior (per logit unit of a spline coefficient), of smooth coefficient runs and of the rule
// that an added ink only darkens; against them the colour differences of the patches count in CIEDE2000 units.
constexpr double kPaperPrior = 3.0, kInkPrior = 2.0, kSmoothness = 2.0, kOrder = 20.0;
// The paper and the solid overprints anchor every other patch; they count this many times.
constexpr double kSolidWeight = 3.0;

// ---- colorimetry: libvexcolor's D50, 2 degree weighting taken apart into one XYZ weight per band

struct Colorimetry {
    double weight[kModelBands][3];
    double white[3];
};

bool LibraryXyz(const float* r, double xyz[3])
{
    CalColorRecord rec{};
    rec.type = 2;
    rec.observer = 0;
    rec.illuminant = 2;
    if (SpectrumToColor(r, kModelBands, &rec) != 0)
        return false;
    for (int c = 0; c < 3; ++c)
        xyz[c] = rec.values[c];
    return true;
}

double LabF(double t)
{
    constexpr double e = 216.0 / 24389.0, k = 24389.0 / 27.0;
    return t > e ? std::cbrt(t) : (k * t + 16.0) / 116.0;
}

void Lab(const Colorimetry& cm, const double r[kModelBands], double lab[3])
{
    double xyz[3] = {0, 0, 0};
    for (int i = 0; i < kModelBands; ++i)
        for (int c = 0; c < 3; ++c)
            xyz[c] += cm.weight[i][c] * r[i];
    const double fx = LabF(xyz[0] / cm.white[0]), fy = LabF(xyz[1] / cm.white[1]), fz = LabF(xyz[2] / cm.white[2]);
    lab[0] = 116.0 * fy - 16.0;
    lab[1] = 500.0 * (fx - fy);
    lab[2] = 200.0 * (fy - fz);
}

bool LibraryLab(const double r[kModelBands], float lab[3])
{
    float f[kModelBands];
    for (int i = 0; i < kModelBands; ++i)
        f[i] = static_cast<float>(r[i]);
    CalColorRecord rec{};
    rec.type = 0;
    rec.observer = 0;
    rec.illuminant = 2;
    if (SpectrumToColor(f, kModelBands, &rec) != 0)
        return false;
    std::copy_n(rec.values, 3, lab);
    return true;
}

// The weighting is linear in the reflectance, so unit spectra give it band by band; checked against the
// library's own CIELAB.
bool MakeColorimetry(Colorimetry* cm)
{
    for (int i = 0; i < kModelBands; ++i) {
        float unit[kModelBands] = {};
        unit[i] = 1.0f;
        if (!LibraryXyz(unit, cm->weight[i]))
            return false;
    }
    float ones[kModelBands];
    std::fill_n(ones, kModelBands, 1.0f);
    if (!LibraryXyz(ones, cm->white))
        return false;
    double probe[kModelBands];
    for (int i = 0; i < kModelBands; ++i)
        probe[i] = 0.05 + 0.8 * (0.5 + 0.5 * std::sin(i * 0.37));
    double mine[3];
    float theirs[3];
    Lab(*cm, probe, mine);
    if (!LibraryLab(probe, theirs))
        return false;
    for (int c = 0; c < 3; ++c)
        if (std::abs(mine[c] - theirs[c]) > 1e-3)
            return false;
    return true;
}

// ---- CIEDE2000 as three components whose squares sum to the squared difference

void De00Parts(const double s[3], const double t[3], double out[3])
{
    auto deg = [](double r) { return r * 180.0 / kPi; };
    auto rad = [](double d) { return d * kPi / 180.0; };
    const double c1 = std::hypot(s[1], s[2]), c2 = std::hypot(t[1], t[2]);
    const double cb7 = std::pow((c1 + c2) / 2.0, 7.0);
    const double g = 0.5 * (1.0 - std::sqrt(cb7 / (cb7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * s[1], a2 = (1.0 + g) * t[1];
    const double cp1 = std::hypot(a1, s[2]), cp2 = std::hypot(a2, t[2]);
    auto hue = [&](double a, double b) {
        if (a == 0.0 && b == 0.0)
            return 0.0;
        const double h = deg(std::atan2(b, a));
        return h < 0.0 ? h + 360.0 : h;
    };
    const double h1 = hue(a1, s[2]), h2 = hue(a2, t[2]);
    double dh = 0.0;
    if (cp1 * cp2 != 0.0) {
        dh = h2 - h1;
        if (dh > 180.0)
            dh -= 360.0;
        else if (dh < -180.0)
            dh += 360.0;
    }
    const double dL = t[0] - s[0], dC = cp2 - cp1;
    const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(rad(dh / 2.0));
    const double lb = (s[0] + t[0]) / 2.0, cbp = (cp1 + cp2) / 2.0;
    double hb = h1 + h2;
    if (cp1 * cp2 != 0.0) {
        if (std::abs(h1 - h2) <= 180.0)
            hb = (h1 + h2) / 2.0;
        else
            hb = (h1 + h2 < 360.0) ? (h1 + h2 + 360.0) / 2.0 : (h1 + h2 - 360.0) / 2.0;
    }
    const double tt = 1.0 - 0.17 * std::cos(rad(hb - 30.0)) + 0.24 * std::cos(rad(2.0 * hb)) +
                      0.32 * std::cos(rad(3.0 * hb + 6.0)) - 0.20 * std::cos(rad(4.0 * hb - 63.0));
    const double theta = 30.0 * std::exp(-std::pow((hb - 275.0) / 25.0, 2.0));
    const double cbp7 = std::pow(cbp, 7.0);
    const double rc = 2.0 * std::sqrt(cbp7 / (cbp7 + std::pow(25.0, 7.0)));
    const double sl = 1.0 + 0.015 * (lb - 50.0) * (lb - 50.0) / std::sqrt(20.0 + (lb - 50.0) * (lb - 50.0));
    const double sc = 1.0 + 0.045 * cbp, sh = 1.0 + 0.015 * cbp * tt;
    const double rt = -std::sin(rad(2.0 * theta)) * rc;
    const double l = dL / sl, c = dC / sc, h = dH / sh;
    out[0] = l;
    out[1] = c + rt * h / 2.0;
    out[2] = h * std::sqrt(std::max(0.0, 1.0 - rt * rt / 4.0));
}

double LibraryDe00(const float a[3], const float b[3])
{
    CalDeltaRecord d{};
    const float params[3] = {1, 1, 1};
    return CalcDeltaE(&d, a, b, 3, params) == 0 ? d.dE : 1e9;
}

// ---- spectra

double Wavelength(int i)
{
    return 380.0 + 10.0 * i;
}

// Clamped uniform cubic B-splines over 380..730 nm.
void SplineBasis(double basis[kModelBands][kSplines])
{
    constexpr int degree = 3, interior = kSplines - degree - 1;
    std::vector<double> knots;
    for (int i = 0; i <= degree; ++i)
        knots.push_back(380.0);
    for (int i = 1; i <= interior; ++i)
        knots.push_back(380.0 + 350.0 * i / (interior + 1));
    for (int i = 0; i <= degree; ++i)
        knots.push_back(730.0 + 1e-9);
    for (int b = 0; b < kModelBands; ++b) {
        const double x = Wavelength(b);
        std::vector<double> n(knots.size() - 1);
        for (size_t j = 0; j + 1 < knots.size(); ++j)
            n[j] = (x >= knots[j] && x < knots[j + 1]) ? 1.0 : 0.0;
        for (int d = 1; d <= degree; ++d)
            for (size_t j = 0; j + d + 1 < knots.size(); ++j) {
                double v = 0.0;
                if (knots[j + d] > knots[j])
                    v += (x - knots[j]) / (knots[j + d] - knots[j]) * n[j];
                if (knots[j + d + 1] > knots[j + 1])
                    v += (knots[j + d + 1] - x) / (knots[j + d + 1] - knots[j + 1]) * n[j + 1];
                n[j] = v;
            }
        for (int j = 0; j < kSplines; ++j)
            basis[b][j] = n[static_cast<size_t>(j)];
    }
}

// The brightener's emission under full light: a band over 400-520 nm peaking at 440 nm, with the longer tail
// to the red.
double Brightener(int i)
{
    if (Wavelength(i) < 400.0 || Wavelength(i) > 520.0)
        return 0.0;
    const double x = Wavelength(i) - 440.0;
    const double s = x < 0 ? 14.0 : 24.0;
    return std::exp(-0.5 * x * x / (s * s));
}

struct Point {
    double nm, r;
};

void Interpolate(const std::vector<Point>& points, double out[kModelBands])
{
    for (int i = 0; i < kModelBands; ++i) {
        const double x = Wavelength(i);
        size_t k = 1;
        while (k + 1 < points.size() && points[k].nm < x)
            ++k;
        const Point &a = points[k - 1], &b = points[k];
        const double t = std::clamp((x - a.nm) / (b.nm - a.nm), 0.0, 1.0);
        out[i] = a.r + (b.r - a.r) * t;
    }
}

// Where the fit starts and what its prior pulls towards: coated paper without brightener and typical process
// ink solids on it; overprints as the product of their inks' transmittances.
void PriorSpectra(double primaries[kPrimaryCount][kModelBands])
{
    double paper[kModelBands], ink[4][kModelBands];
    Interpolate({{380, 0.62}, {400, 0.74}, {420, 0.82}, {440, 0.85}, {460, 0.865}, {500, 0.875}, {560, 0.88},
                 {650, 0.885}, {730, 0.89}},
                paper);
    Interpolate({{380, 0.30}, {400, 0.40}, {420, 0.50}, {440, 0.55}, {460, 0.58}, {480, 0.57}, {500, 0.52},
                 {520, 0.42}, {540, 0.30}, {560, 0.18}, {580, 0.09}, {600, 0.04}, {620, 0.025}, {640, 0.02},
                 {660, 0.02}, {680, 0.025}, {700, 0.04}, {730, 0.08}},
                ink[0]);
    Interpolate({{380, 0.30}, {400, 0.38}, {420, 0.42}, {440, 0.38}, {460, 0.28}, {480, 0.16}, {500, 0.08},
                 {520, 0.05}, {540, 0.04}, {560, 0.045}, {580, 0.10}, {600, 0.45}, {620, 0.75}, {640, 0.84},
                 {660, 0.87}, {730, 0.88}},
                ink[1]);
    Interpolate({{380, 0.05}, {400, 0.04}, {460, 0.04}, {470, 0.05}, {480, 0.08}, {490, 0.18}, {500, 0.35},
                 {510, 0.55}, {520, 0.70}, {530, 0.78}, {540, 0.82}, {560, 0.86}, {730, 0.88}},
                ink[2]);
    Interpolate({{380, 0.020}, {600, 0.020}, {730, 0.026}}, ink[3]);
    for (int p = 0; p < kPrimaryCount; ++p)
        for (int i = 0; i < kModelBands; ++i) {
            double r = paper[i];
            for (int k = 0; k < 4; ++k)
                if (p >> k & 1)
                    r *= ink[k][i] / paper[i];
            primaries[p][i] = r;
        }
}

// ---- parameters

constexpr int kSpectralParams = kPrimaryCount * kSplines;
constexpr int kBrightenerParam = kSpectralParams;
constexpr int kToneParams = kBrightenerParam + 1;
constexpr int kYuleNielsenParam = kToneParams + 4 * kToneTerms;
constexpr int kParamCount = kYuleNielsenParam + 1;

struct Fit {
    std::vector<CharacterizationPatch> patches;
    Colorimetry cm;
    double basis[kModelBands][kSplines];
    std::vector<double> prior;
};

double Logistic(double s)
{
    return 1.0 / (1.0 + std::exp(-s));
}

void BuildModel(const Fit& fit, const std::vector<double>& x, simprint::PrintModel* m)
{
    const double brightener = std::clamp(x[kBrightenerParam], 0.0, 0.2);
    for (int p = 0; p < kPrimaryCount; ++p)
        for (int i = 0; i < kModelBands; ++i) {
            double s = 0.0;
            for (int j = 0; j < kSplines; ++j)
                s += fit.basis[i][j] * x[static_cast<size_t>(p * kSplines + j)];
            m->primaries[p][i] = Logistic(s);
        }
    for (int i = 0; i < kModelBands; ++i) {
        m->paperUvExcluded[i] = m->primaries[0][i];
        m->primaries[0][i] = std::min(1.0, m->primaries[0][i] + brightener * Brightener(i));
    }
    for (int k = 0; k < 4; ++k)
        for (int t = 0; t < kToneTerms; ++t)
            m->tone[k][t] = x[static_cast<size_t>(kToneParams + k * kToneTerms + t)];
    m->yuleNielsen = std::clamp(x[kYuleNielsenParam], 1.0, 8.0);
}

bool IsSolid(const CharacterizationPatch& patch)
{
    return std::all_of(patch.cmyk, patch.cmyk + 4, [](double v) { return v == 0 || v == 100; });
}

void Coverage(const CharacterizationPatch& patch, double coverage[4])
{
    for (int k = 0; k < 4; ++k)
        coverage[k] = patch.cmyk[k] / 100.0;
}

// Paper b* under the UV cut minus b* in full light.
double BrightenerShift(const Fit& fit, const simprint::PreparedPrintModel& prepared)
{
    const double none[4] = {0, 0, 0, 0};
    double full[kModelBands], cut[kModelBands], labFull[3], labCut[3];
    simprint::PrintReflectance(prepared, none, false, full);
    simprint::PrintReflectance(prepared, none, true, cut);
    Lab(fit.cm, full, labFull);
    Lab(fit.cm, cut, labCut);
    return labCut[2] - labFull[2];
}

void Residuals(const Fit& fit, const std::vector<double>& x, std::vector<double>* r)
{
    simprint::PrintModel model;
    BuildModel(fit, x, &model);
    simprint::PreparedPrintModel prepared;
    simprint::PreparePrintModel(model, &prepared);
    r->clear();
    for (const CharacterizationPatch& patch : fit.patches) {
        double coverage[4], reflectance[kModelBands], lab[3], parts[3];
        Coverage(patch, coverage);
        simprint::PrintReflectance(prepared, coverage, false, reflectance);
        Lab(fit.cm, reflectance, lab);
        De00Parts(lab, patch.lab, parts);
        const double weight = IsSolid(patch) ? kSolidWeight : 1.0;
        for (double part : parts)
            r->push_back(weight * part);
    }
    r->push_back(2.0 * (BrightenerShift(fit, prepared) - kBrightenerShift));
    // Printing one more ink never brightens: an overprint reflects no more than the primary under it (the
    // paper counted without its brightener, which inks cover).
    for (int p = 0; p < kPrimaryCount; ++p)
        for (int k = 0; k < 4; ++k) {
            if (p >> k & 1)
                continue;
            const double* under = p == 0 ? model.paperUvExcluded : model.primaries[p];
            for (int i = 0; i < kModelBands; ++i)
                r->push_back(kOrder * std::max(0.0, std::log(model.primaries[p | 1 << k][i] / under[i])));
        }
    // Weak pull towards the prior spectra, and smooth coefficient runs.
    for (int i = 0; i < kSpectralParams; ++i)
        r->push_back((i < kSplines ? kPaperPrior : kInkPrior) * (x[static_cast<size_t>(i)] - fit.prior[static_cast<size_t>(i)]));
    for (int p = 0; p < kPrimaryCount; ++p)
        for (int j = 1; j + 1 < kSplines; ++j) {
            const size_t b = static_cast<size_t>(p * kSplines + j);
            r->push_back(kSmoothness * (x[b - 1] - 2.0 * x[b] + x[b + 1]));
        }
    for (int i = kToneParams; i < kYuleNielsenParam; ++i)
        r->push_back(0.01 * x[static_cast<size_t>(i)]);
}

double Cost(const std::vector<double>& r)
{
    double s = 0.0;
    for (double v : r)
        s += v * v;
    return s;
}

// Solves A x = b for a symmetric positive definite A (n x n, row major) in place; false when A is not.
bool Cholesky(std::vector<double>& a, std::vector<double>& b, int n)
{
    for (int j = 0; j < n; ++j) {
        double d = a[static_cast<size_t>(j * n + j)];
        for (int k = 0; k < j; ++k)
            d -= a[static_cast<size_t>(j * n + k)] * a[static_cast<size_t>(j * n + k)];
        if (!(d > 0.0))
            return false;
        d = std::sqrt(d);
        a[static_cast<size_t>(j * n + j)] = d;
        for (int i = j + 1; i < n; ++i) {
            double v = a[static_cast<size_t>(i * n + j)];
            for (int k = 0; k < j; ++k)
                v -= a[static_cast<size_t>(i * n + k)] * a[static_cast<size_t>(j * n + k)];
            a[static_cast<size_t>(i * n + j)] = v / d;
        }
    }
    for (int i = 0; i < n; ++i) {
        double v = b[static_cast<size_t>(i)];
        for (int k = 0; k < i; ++k)
            v -= a[static_cast<size_t>(i * n + k)] * b[static_cast<size_t>(k)];
        b[static_cast<size_t>(i)] = v / a[static_cast<size_t>(i * n + i)];
    }
    for (int i = n - 1; i >= 0; --i) {
        double v = b[static_cast<size_t>(i)];
        for (int k = i + 1; k < n; ++k)
            v -= a[static_cast<size_t>(k * n + i)] * b[static_cast<size_t>(k)];
        b[static_cast<size_t>(i)] = v / a[static_cast<size_t>(i * n + i)];
    }
    return true;
}

void LevenbergMarquardt(const Fit& fit, std::vector<double>& x, int iterations)
{
    const int n = kParamCount;
    std::vector<double> r, rs;
    Residuals(fit, x, &r);
    const size_t m = r.size();
    double cost = Cost(r), mu = 1e-3;
    std::vector<double> jac(m * static_cast<size_t>(n));
    for (int it = 0; it < iterations; ++it) {
        for (int p = 0; p < n; ++p) {
            std::vector<double> xs = x;
            const double h = 1e-6 * std::max(1.0, std::abs(x[static_cast<size_t>(p)]));
            xs[static_cast<size_t>(p)] += h;
            Residuals(fit, xs, &rs);
            for (size_t i = 0; i < m; ++i)
                jac[i * static_cast<size_t>(n) + static_cast<size_t>(p)] = (rs[i] - r[i]) / h;
        }
        std::vector<double> jtj(static_cast<size_t>(n * n), 0.0), jtr(static_cast<size_t>(n), 0.0);
        for (size_t i = 0; i < m; ++i) {
            const double* row = &jac[i * static_cast<size_t>(n)];
            for (int a = 0; a < n; ++a) {
                if (row[a] == 0.0)
                    continue;
                jtr[static_cast<size_t>(a)] += row[a] * r[i];
                for (int b = 0; b <= a; ++b)
                    jtj[static_cast<size_t>(a * n + b)] += row[a] * row[b];
            }
        }
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                jtj[static_cast<size_t>(a * n + b)] = jtj[static_cast<size_t>(b * n + a)];
        bool improved = false;
        for (int tries = 0; tries < 12 && !improved; ++tries) {
            std::vector<double> a = jtj, step(static_cast<size_t>(n));
            for (int i = 0; i < n; ++i) {
                a[static_cast<size_t>(i * n + i)] += mu * (jtj[static_cast<size_t>(i * n + i)] + 1e-9);
                step[static_cast<size_t>(i)] = -jtr[static_cast<size_t>(i)];
            }
            if (Cholesky(a, step, n)) {
                std::vector<double> xn = x;
                for (int i = 0; i < n; ++i)
                    xn[static_cast<size_t>(i)] += step[static_cast<size_t>(i)];
                Residuals(fit, xn, &rs);
                const double c = Cost(rs);
                if (c < cost) {
                    x = xn;
                    r = rs;
                    improved = true;
                    const double gain = (cost - c) / cost;
                    cost = c;
                    mu = std::max(1e-9, mu / 3.0);
                    std::fprintf(stderr, "iteration %d: cost %.4f (mu %.2g)\n", it, cost, mu);
                    if (gain < 1e-7)
                        return;
                    break;
                }
            }
            mu *= 4.0;
        }
        if (!improved)
            return;
    }
}

// ---- output

double Round(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.8g", v);
    return std::strtod(text, nullptr);
}

void RoundModel(simprint::PrintModel* m)
{
    for (auto& row : m->primaries)
        for (double& v : row)
            v = Round(v);
    for (double& v : m->paperUvExcluded)
        v = Round(v);
    for (auto& row : m->tone)
        for (double& v : row)
            v = Round(v);
    m->yuleNielsen = Round(m->yuleNielsen);
}

struct Figures {
    double mean = 0, p95 = 0, max = 0;
};

Figures Report(const Fit& fit, const simprint::PrintModel& model)
{
    simprint::PreparedPrintModel prepared;
    simprint::PreparePrintModel(model, &prepared);
    std::vector<double> des;
    for (const CharacterizationPatch& patch : fit.patches) {
        double coverage[4], reflectance[kModelBands];
        Coverage(patch, coverage);
        simprint::PrintReflectance(prepared, coverage, false, reflectance);
        float lab[3] = {};
        const float target[3] = {float(patch.lab[0]), float(patch.lab[1]), float(patch.lab[2])};
        LibraryLab(reflectance, lab);
        des.push_back(LibraryDe00(lab, target));
        if (IsSolid(patch))
            std::fprintf(stderr, "  %3.0f %3.0f %3.0f %3.0f  model %6.2f %6.2f %6.2f  data %6.2f %6.2f %6.2f  dE00 %.2f\n",
                         patch.cmyk[0], patch.cmyk[1], patch.cmyk[2], patch.cmyk[3], lab[0], lab[1], lab[2],
                         target[0], target[1], target[2], des.back());
    }
    Figures f;
    for (double d : des)
        f.mean += d;
    f.mean /= static_cast<double>(des.size());
    std::vector<double> sorted = des;
    std::sort(sorted.begin(), sorted.end());
    f.p95 = sorted[static_cast<size_t>(std::ceil(0.95 * static_cast<double>(sorted.size()))) - 1];
    f.max = sorted.back();
    for (bool cut : {false, true}) {
        const double none[4] = {0, 0, 0, 0};
        double r[kModelBands];
        float lab[3] = {};
        simprint::PrintReflectance(prepared, none, cut, r);
        LibraryLab(r, lab);
        std::fprintf(stderr, "paper %s: L* %.2f a* %.2f b* %.2f\n", cut ? "UV cut" : "full light", lab[0], lab[1],
                     lab[2]);
    }
    std::fprintf(stderr, "n %.3f; dE00 mean %.3f, 95th percentile %.3f, max %.3f over %zu patches\n",
                 model.yuleNielsen, f.mean, f.p95, f.max, des.size());
    return f;
}

void WriteArray(std::FILE* out, const double* v, int count, const char* indent)
{
    for (int i = 0; i < count; ++i)
        std::fprintf(out, "%s%.8g,%s", i % 6 == 0 ? indent : " ", v[i], (i % 6 == 5 || i == count - 1) ? "\n" : "");
}

bool Write(const std::string& path, const std::string& input, size_t patches, const simprint::PrintModel& m,
           const Figures& f)
{
    QFile source(QString::fromStdString(input));
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QByteArray sha = QCryptographicHash::hash(source.readAll(), QCryptographicHash::Sha256).toHex();
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (!out)
        return false;
    std::fprintf(out, "// Generated by tools/printmodel: varemo_printmodel %s %s\n",
                 QFileInfo(QString::fromStdString(input)).fileName().toUtf8().constData(),
                 "platform/simprint/printmodel_fitted.cpp");
    std::fprintf(out, "// Input SHA-256 %s.\n", sha.constData());
    std::fprintf(out, "// Fit over %zu patches: CIEDE2000 mean %.2f, 95th percentile %.2f, max %.2f. Do not edit.\n\n",
                 patches, f.mean, f.p95, f.max);
    std::fprintf(out, "#include \"printmodel.h\"\n\nnamespace simprint {\n\nconst PrintModel kFittedPrintModel = {\n");
    std::fprintf(out, "    {\n");
    static const char* const kNames[kPrimaryCount] = {"paper", "C", "M", "CM", "Y", "CY", "MY", "CMY",
                                                      "K", "CK", "MK", "CMK", "YK", "CYK", "MYK", "CMYK"};
    for (int p = 0; p < kPrimaryCount; ++p) {
        std::fprintf(out, "        // %s\n        {\n", kNames[p]);
        WriteArray(out, m.primaries[p], kModelBands, "            ");
        std::fprintf(out, "        },\n");
    }
    std::fprintf(out, "    },\n    // paper under the UV cut\n    {\n");
    WriteArray(out, m.paperUvExcluded, kModelBands, "        ");
    std::fprintf(out, "    },\n    // tone-value increase of C, M, Y, K\n    {\n");
    for (int k = 0; k < 4; ++k) {
        std::fprintf(out, "        {");
        for (int t = 0; t < kToneTerms; ++t)
            std::fprintf(out, "%s%.8g", t ? ", " : "", m.tone[k][t]);
        std::fprintf(out, "},\n");
    }
    std::fprintf(out, "    },\n    %.8g,\n};\n\n} // namespace simprint\n", m.yuleNielsen);
    return std::fclose(out) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: varemo_printmodel CHARACTERIZATION.ti3 OUTPUT.cpp\n");
        return 2;
    }
    Fit fit;
    fit.patches = printmodel::ReadCharacterization(argv[1]);
    if (fit.patches.empty()) {
        std::fprintf(stderr, "%s: no CMYK and CIELAB data\n", argv[1]);
        return 1;
    }
    if (!MakeColorimetry(&fit.cm)) {
        std::fprintf(stderr, "libvexcolor's weighting is not linear in the reflectance\n");
        return 1;
    }
    SplineBasis(fit.basis);

    // Spline coefficients of the prior spectra: least squares on their logits.
    double prior[kPrimaryCount][kModelBands];
    PriorSpectra(prior);
    std::vector<double> x(kParamCount, 0.0);
    for (int p = 0; p < kPrimaryCount; ++p) {
        std::vector<double> a(kSplines * kSplines, 0.0), b(kSplines, 0.0);
        for (int i = 0; i < kModelBands; ++i) {
            const double s = std::log(prior[p][i] / (1.0 - prior[p][i]));
            for (int j = 0; j < kSplines; ++j) {
                b[static_cast<size_t>(j)] += fit.basis[i][j] * s;
                for (int k = 0; k < kSplines; ++k)
                    a[static_cast<size_t>(j * kSplines + k)] += fit.basis[i][j] * fit.basis[i][k];
            }
        }
        for (int j = 0; j < kSplines; ++j)
            a[static_cast<size_t>(j * kSplines + j)] += 1e-9;
        Cholesky(a, b, kSplines);
        std::copy(b.begin(), b.end(), x.begin() + p * kSplines);
    }
    fit.prior = x;
    x[kBrightenerParam] = 0.07;
    x[kYuleNielsenParam] = 2.0;

    LevenbergMarquardt(fit, x, 400);

    simprint::PrintModel model;
    BuildModel(fit, x, &model);
    RoundModel(&model);
    const Figures figures = Report(fit, model);
    if (!Write(argv[2], argv[1], fit.patches.size(), model, figures)) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    return 0;
}
