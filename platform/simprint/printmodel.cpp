/*
 * Evaluates the spectral Yule-Nielsen modified Neugebauer print. PreparePrintModel raises each
 * primary and the UV-cut paper to the power 1/n once, and a prepared model must exist before
 * PrintReflectance uses it. PrintReflectance passes each coverage through EffectiveCoverage,
 * weights the roots by their Demichel area shares, sums them and raises the sum back to n.
 */
#include "printmodel.h"

#include <algorithm>
#include <cmath>

namespace simprint {

void PreparePrintModel(const PrintModel& model, PreparedPrintModel* prepared)
{
    const double root = 1.0 / model.yuleNielsen;
    for (int p = 0; p < kPrimaryCount; ++p)
        for (int i = 0; i < kModelBands; ++i)
            prepared->rootPrimaries[p][i] = std::pow(model.primaries[p][i], root);
    for (int i = 0; i < kModelBands; ++i)
        prepared->rootPaperUvExcluded[i] = std::pow(model.paperUvExcluded[i], root);
    std::copy(&model.tone[0][0], &model.tone[0][0] + 4 * kToneTerms, &prepared->tone[0][0]);
    prepared->yuleNielsen = model.yuleNielsen;
}

double EffectiveCoverage(const double tone[kToneTerms], double nominal)
{
    const double a = std::clamp(nominal, 0.0, 1.0);
    const double d = a - 0.5;
    // With t0 = 0.2 and a = 0.5, d is 0 and the result is 0.5 + 0.25 · 0.2 = 0.55; the a(1 - a)
    // factor leaves 0 and 1 unchanged.
    return std::clamp(a + a * (1.0 - a) * (tone[0] + tone[1] * d + tone[2] * d * d), 0.0, 1.0);
}

void PrintReflectance(const PreparedPrintModel& model, const double coverage[4], bool uvExcluded,
                      double out[kModelBands])
{
    double a[4];
    for (int k = 0; k < 4; ++k)
        a[k] = EffectiveCoverage(model.tone[k], coverage[k]);
    double sum[kModelBands] = {};
    for (int p = 0; p < kPrimaryCount; ++p) {
        // Demichel: the share of the area that carries exactly the inks of this overprint.
        double w = 1.0;
        for (int k = 0; k < 4; ++k)
            w *= (p >> k & 1) ? a[k] : 1.0 - a[k];
        if (w <= 0.0)
            continue;
        const double* root = (p == 0 && uvExcluded) ? model.rootPaperUvExcluded : model.rootPrimaries[p];
        for (int i = 0; i < kModelBands; ++i)
            sum[i] += w * root[i];
    }
    for (int i = 0; i < kModelBands; ++i)
        out[i] = std::pow(sum[i], model.yuleNielsen);
}

} // namespace simprint
