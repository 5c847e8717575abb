#pragma once
// The print behind the simulated instruments: a spectral Yule-Nielsen modified Neugebauer model over the 16
// overprints of cyan, magenta, yellow and black, with a tone-value-increase curve per ink. The fitted parameters
// live in printmodel_fitted.cpp (written by tools/printmodel); the fitting tool evaluates the same code.

namespace simprint {

constexpr int kModelBands = 36;   // 380..730 nm in 10 nm steps
constexpr int kPrimaryCount = 16; // bit 0 cyan, bit 1 magenta, bit 2 yellow, bit 3 black
constexpr int kToneTerms = 3;

struct PrintModel {
    // Reflectance of each solid overprint on paper (index = ink bits), the paper's brightener included.
    double primaries[kPrimaryCount][kModelBands];
    // The paper under a UV-cut light: the brightener has nothing to convert.
    double paperUvExcluded[kModelBands];
    // Effective coverage a + a(1 - a)(t0 + t1 (a - 0.5) + t2 (a - 0.5)^2) of a nominal coverage a, per ink C, M, Y, K.
    double tone[4][kToneTerms];
    double yuleNielsen;
};

extern const PrintModel kFittedPrintModel;

// A model made ready for evaluation: the 1/n powers of the primaries taken once.
struct PreparedPrintModel {
    double rootPrimaries[kPrimaryCount][kModelBands];
    double rootPaperUvExcluded[kModelBands];
    double tone[4][kToneTerms];
    double yuleNielsen;
};

void PreparePrintModel(const PrintModel& model, PreparedPrintModel* prepared);

// The effective (optical and mechanical) coverage of a nominal one, both 0..1.
double EffectiveCoverage(const double tone[kToneTerms], double nominal);

// Reflectance of nominal coverages (C, M, Y, K, each 0..1). Under the UV cut the paper's share loses its
// brightener, so inks damp the brightener in proportion to the paper they cover.
void PrintReflectance(const PreparedPrintModel& model, const double coverage[4], bool uvExcluded,
                      double out[kModelBands]);

} // namespace simprint
