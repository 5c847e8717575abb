#pragma once
// Spot inks of the print model. A spot ink is known by the colour its solid shows on the paper (L*a*b*, D50,
// 2 degree); the model gives it a film: a smooth transmittance that, printed on the paper, shows that colour.

#include "printmodel.h"

namespace simprint {

struct SpotInkFilm {
    // The 1/n power of the film's transmittance (n the Yule-Nielsen factor), per band.
    double rootTransmittance[kModelBands];
};

// The film whose solid on the paper (its brightener covered) reads lab, or as near as a smooth film comes.
SpotInkFilm FitSpotInkFilm(const PrintModel& model, const float lab[3]);

// Prints a spot ink of effective coverage a (0..1) over a print that reflects full with the paper's brightener
// and uvCut without it: the covered share reflects what lies under it through the film, the brightener
// beneath dark.
void PrintSpotInk(const SpotInkFilm& film, double yuleNielsen, double a, double full[kModelBands],
                  double uvCut[kModelBands]);

} // namespace simprint
