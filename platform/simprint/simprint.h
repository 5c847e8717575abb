#pragma once
// The spectral print model shared by the simulated chart scanner and the simulated handheld: ink amounts on
// brightened coated paper become a 36-point reflectance (380-730 nm, 10 nm) and the instruments' 152-value
// result block, so the same patch reads the same on every simulated instrument.

#include <cstdint>

namespace simprint {

constexpr int kBandCount = 36;      // 380..730 nm in 10 nm steps
constexpr int kBlockSize = 152;     // instrument result block
constexpr int kUvExcludedOffset = 36; // second reflectance inside the block

constexpr int kMaxSpotInks = 4; // the chart's inks five to eight

// A spot ink: how much of it, and the colour its solid shows on the paper (L*a*b*, D50, 2 degree).
struct SpotInk {
    float amount = 0;
    float lab[3] = {100, 0, 0};
};

// Ink coverage, 0 (none) .. 1 (solid) each; the spot inks print over the process inks, in their order.
struct Inks {
    constexpr Inks(float cyan = 0, float magenta = 0, float yellow = 0, float black = 0)
        : c(cyan), m(magenta), y(yellow), k(black)
    {
    }
    float c, m, y, k;
    int spotCount = 0;
    SpotInk spots[kMaxSpotInks];
};

// Reflectance of the paper with the inks printed on it (printmodel.h, spotink.h). uvExcluded: under a UV-cut
// light, where the paper's brightener, which shows as far as ink leaves the paper bare, has nothing to convert.
void Reflectance(const Inks& inks, bool uvExcluded, float out[kBandCount]);

// Values 0-35 the reflectance, 36-71 the UV-excluded reflectance, 72-151 fixed non-zero constants.
void MakeBlock(const Inks& inks, float out[kBlockSize]);

// RGB page values (0-255) read as ink: 1 - value / 255 for C, M, Y, no black.
Inks InksFromRgb(int r, int g, int b);

// The colour a print of these inks shows on screen (only for drawing simulated sheets).
void InksToRgb(const Inks& inks, uint8_t rgb[3]);

} // namespace simprint
