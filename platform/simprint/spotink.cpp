/*
 * Fits a spot ink's film to a target L*a*b* and prints it over a reflectance. A film is 11 knot
 * values that a fixed Catmull-Rom basis turns into 36 band absorbances, kept non-negative by
 * softplus and exponentiated. SolidLab multiplies the film by the UV-cut paper and converts the
 * product to L*a*b* under D50. FitSpotInkFilm runs Levenberg-Marquardt on the knots, using
 * forward-difference Jacobians and the Cholesky Solve, and stores the transmittance's 1/n power
 * for PrintSpotInk.
 */
#include "spotink.h"

#include "vexcolor.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace simprint {
namespace {

// The film's absorbance follows a smooth curve through a few knots; softplus keeps it at or above zero, so the
// film passes no more light than it gets, and lets it fall to nothing where the ink is clear.
constexpr int kKnots = 11; // 380..730 nm, every 35 nm
constexpr double kKnotStep = 35.0;
// Against bends: a dye's absorption bands are broad.
constexpr double kSmoothness = 0.05;
// Three colour residuals (lightness, chroma, hue) plus one second difference for each of the 9
// inner knots, 12 in all.
constexpr int kResiduals = 3 + kKnots - 2;

using Knots = std::array<double, kKnots>;

struct Basis {
    double w[kModelBands][kKnots] = {};
    Basis()
    {
        // Catmull-Rom through the knots, the end knots repeated beyond the ends.
        for (int i = 0; i < kModelBands; ++i) {
            const double x = 10.0 * i / kKnotStep;
            // Band i sits at knot position x = 10i / 35; the last band gives x = 10, which j
            // capped at 9 places at u = 1 of the last segment instead of past the knots.
            const int j = std::min(static_cast<int>(x), kKnots - 2);
            const double u = x - j, u2 = u * u, u3 = u2 * u;
            const double c[4] = {0.5 * (-u3 + 2 * u2 - u), 0.5 * (3 * u3 - 5 * u2 + 2), 0.5 * (-3 * u3 + 4 * u2 + u),
                                 0.5 * (u3 - u2)};
            for (int k = 0; k < 4; ++k)
                w[i][std::clamp(j - 1 + k, 0, kKnots - 1)] += c[k];
        }
    }
};

const Basis& TheBasis()
{
    static const Basis basis;
    return basis;
}

void Transmittance(const Knots& v, double t[kModelBands])
{
    const Basis& b = TheBasis();
    for (int i = 0; i < kModelBands; ++i) {
        double s = 0;
        for (int j = 0; j < kKnots; ++j)
            s += b.w[i][j] * v[j];
        // Above 30, log1p(exp(s)) equals s to double precision, and taking s directly keeps exp
        // from overflowing for large s.
        const double absorbance = s > 30 ? s : std::log1p(std::exp(s));
        t[i] = std::exp(-absorbance);
    }
}

bool SolidLab(const PrintModel& model, const Knots& v, double lab[3])
{
    double t[kModelBands];
    Transmittance(v, t);
    float r[kModelBands];
    for (int i = 0; i < kModelBands; ++i)
        r[i] = static_cast<float>(model.paperUvExcluded[i] * t[i]);
    CalColorRecord rec{};
    rec.type = 0;
    rec.observer = 0;
    rec.illuminant = 2; // D50
    if (SpectrumToColor(r, kModelBands, &rec) != 0)
        return false;
    for (int c = 0; c < 3; ++c)
        lab[c] = rec.values[c];
    return true;
}

bool Residuals(const PrintModel& model, const Knots& v, const float target[3], double r[kResiduals])
{
    double lab[3];
    if (!SolidLab(model, v, lab))
        return false;
    // Lightness, chroma and hue apart, chroma and hue weighted down with the chroma as colour differences
    // do: a colour no film reaches is met in lightness and hue first.
    const double chroma = std::hypot(target[1], target[2]);
    const double da = lab[1] - target[1], db = lab[2] - target[2];
    r[0] = lab[0] - target[0];
    if (chroma < 1.0) {
        r[1] = da;
        r[2] = db;
    } else {
        const double ua = target[1] / chroma, ub = target[2] / chroma;
        // Above chroma 1, the difference is split into its part along the target's a*b* direction
        // (chroma) and its part across it (hue). Each part is divided down as chroma grows: at
        // chroma 40 the chroma residual is divided by 2.8 and the hue residual by 1.6.
        r[1] = (ua * da + ub * db) / (1.0 + 0.045 * chroma);
        r[2] = (ua * db - ub * da) / (1.0 + 0.015 * chroma);
    }
    for (int j = 1; j + 1 < kKnots; ++j)
        r[2 + j] = kSmoothness * (v[j - 1] - 2 * v[j] + v[j + 1]);
    return true;
}

double Cost(const double r[kResiduals])
{
    double sum = 0;
    for (int k = 0; k < kResiduals; ++k)
        sum += r[k] * r[k];
    return sum;
}

// Solves a x = b for a symmetric positive definite a (Cholesky); false when a is not.
bool Solve(double a[kKnots][kKnots], const double b[kKnots], double x[kKnots])
{
    for (int j = 0; j < kKnots; ++j) {
        for (int k = 0; k < j; ++k)
            a[j][j] -= a[j][k] * a[j][k];
        // A negated test, so that a NaN pivot also fails.
        if (!(a[j][j] > 0))
            return false;
        a[j][j] = std::sqrt(a[j][j]);
        for (int i = j + 1; i < kKnots; ++i) {
            for (int k = 0; k < j; ++k)
                a[i][j] -= a[i][k] * a[j][k];
            a[i][j] /= a[j][j];
        }
    }
    double y[kKnots];
    for (int i = 0; i < kKnots; ++i) {
        y[i] = b[i];
        for (int k = 0; k < i; ++k)
            y[i] -= a[i][k] * y[k];
        y[i] /= a[i][i];
    }
    for (int i = kKnots - 1; i >= 0; --i) {
        x[i] = y[i];
        for (int k = i + 1; k < kKnots; ++k)
            x[i] -= a[k][i] * x[k];
        x[i] /= a[i][i];
    }
    return true;
}

} // namespace

SpotInkFilm FitSpotInkFilm(const PrintModel& model, const float lab[3])
{
    // Levenberg-Marquardt from a mid grey film.
    Knots v;
    // Zero knots give softplus(0) = ln 2 in every band, a flat transmittance of 0.5.
    v.fill(0.0);
    double r[kResiduals];
    SpotInkFilm film{};
    if (!Residuals(model, v, lab, r)) {
        std::fill(film.rootTransmittance, film.rootTransmittance + kModelBands, 1.0);
        return film;
    }
    double cost = Cost(r);
    double damping = 1e-2;
    for (int iteration = 0; iteration < 300 && damping < 1e8; ++iteration) {
        double jac[kResiduals][kKnots] = {};
        constexpr double h = 1e-4;
        for (int j = 0; j < kKnots; ++j) {
            Knots step = v;
            step[j] += h;
            double rs[kResiduals];
            if (!Residuals(model, step, lab, rs))
                return film;
            for (int k = 0; k < kResiduals; ++k)
                jac[k][j] = (rs[k] - r[k]) / h;
        }
        double normal[kKnots][kKnots] = {}, gradient[kKnots] = {};
        for (int i = 0; i < kKnots; ++i) {
            for (int k = 0; k < kResiduals; ++k)
                gradient[i] -= jac[k][i] * r[k];
            for (int j = 0; j < kKnots; ++j)
                for (int k = 0; k < kResiduals; ++k)
                    normal[i][j] += jac[k][i] * jac[k][j];
        }
        bool improved = false;
        while (!improved && damping < 1e8) {
            double a[kKnots][kKnots];
            for (int i = 0; i < kKnots; ++i)
                for (int j = 0; j < kKnots; ++j)
                    a[i][j] = normal[i][j] + (i == j ? damping * (normal[i][i] + 1e-9) : 0.0);
            double delta[kKnots];
            Knots next = v;
            double rn[kResiduals];
            if (Solve(a, gradient, delta)) {
                for (int j = 0; j < kKnots; ++j)
                    next[j] += std::clamp(delta[j], -4.0, 4.0);
                if (Residuals(model, next, lab, rn) && Cost(rn) < cost) {
                    v = next;
                    std::copy(rn, rn + kResiduals, r);
                    const double gain = cost - Cost(rn);
                    cost = Cost(rn);
                    // An accepted step divides damping by 3, down to 1e-7; a rejected or
                    // unsolvable one multiplies it by 4, and damping reaching 1e8 ends both loops.
                    damping = std::max(1e-7, damping / 3);
                    improved = true;
                    // A gain below 1e-10 of (1 + cost) counts as convergence, and setting damping
                    // to 1e8 ends the outer loop after this pass.
                    if (gain < 1e-10 * (1 + cost))
                        damping = 1e8; // converged
                    continue;
                }
            }
            damping *= 4;
        }
    }
    double t[kModelBands];
    Transmittance(v, t);
    for (int i = 0; i < kModelBands; ++i)
        film.rootTransmittance[i] = std::pow(t[i], 1.0 / model.yuleNielsen);
    return film;
}

void PrintSpotInk(const SpotInkFilm& film, double yuleNielsen, double a, double full[kModelBands],
                  double uvCut[kModelBands])
{
    const double root = 1.0 / yuleNielsen;
    for (int i = 0; i < kModelBands; ++i) {
        // Mixing is done in 1/n powers, as in the print model. In both outputs the bare share
        // keeps its own reflectance, while the covered share sees the UV-cut reflectance through
        // the film.
        const double underFull = std::pow(full[i], root), underCut = std::pow(uvCut[i], root);
        const double covered = underCut * film.rootTransmittance[i];
        full[i] = std::pow((1.0 - a) * underFull + a * covered, yuleNielsen);
        uvCut[i] = std::pow((1.0 - a) * underCut + a * covered, yuleNielsen);
    }
}

} // namespace simprint
