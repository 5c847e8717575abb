/*
 * Turns ink amounts into the simulated instruments' reflectance. Reflectance clamps the process
 * coverages and evaluates the shared prepared model. It then prints each spot ink over that
 * result, which needs the UV-cut reflectance alongside, since a spot film hides the brightener.
 * The prepared model, the averaged spot tone curve and each colour's fitted film are built on
 * first use and kept; a mutex guards the film cache. MakeBlock lays both reflectances into the
 * 152-value block, and the RGB helpers give a plain ink reading of screen colours.
 */
#include "simprint.h"

#include "printmodel.h"
#include "spotink.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>

namespace simprint {
namespace {

float Clamp01(float v)
{
    // Non-finite amounts, NaN included, count as no ink rather than reaching the model.
    return std::isfinite(v) ? std::min(1.0f, std::max(0.0f, v)) : 0.0f;
}

const PreparedPrintModel& Model()
{
    static const PreparedPrintModel prepared = [] {
        PreparedPrintModel m;
        PreparePrintModel(kFittedPrintModel, &m);
        return m;
    }();
    return prepared;
}

// A spot ink's tone-value increase: that of the chromatic process inks, on average.
const double* SpotTone()
{
    static const std::array<double, kToneTerms> tone = [] {
        std::array<double, kToneTerms> t{};
        for (int k = 0; k < 3; ++k)
            for (int i = 0; i < kToneTerms; ++i)
                t[static_cast<size_t>(i)] += kFittedPrintModel.tone[k][i] / 3.0;
        return t;
    }();
    return tone.data();
}

// Films are fitted once per colour; both simulated instruments measure from threads of their own.
SpotInkFilm FilmFor(const float lab[3])
{
    static std::mutex mutex;
    static std::map<std::array<float, 3>, SpotInkFilm> films;
    const std::array<float, 3> key = {lab[0], lab[1], lab[2]};
    const std::lock_guard<std::mutex> lock(mutex);
    auto it = films.find(key);
    if (it == films.end())
        it = films.emplace(key, FitSpotInkFilm(kFittedPrintModel, lab)).first;
    return it->second;
}

} // namespace

void Reflectance(const Inks& inks, bool uvExcluded, float out[kBandCount])
{
    static_assert(kBandCount == kModelBands, "one band grid");
    const double coverage[4] = {Clamp01(inks.c), Clamp01(inks.m), Clamp01(inks.y), Clamp01(inks.k)};
    double r[kModelBands];
    PrintReflectance(Model(), coverage, uvExcluded, r);
    const int spots = std::clamp(inks.spotCount, 0, kMaxSpotInks);
    // The second, UV-cut evaluation is made only when some spot ink has ink to print.
    if (std::any_of(inks.spots, inks.spots + spots, [](const SpotInk& s) { return Clamp01(s.amount) > 0; })) {
        double cut[kModelBands];
        PrintReflectance(Model(), coverage, true, cut);
        for (int k = 0; k < spots; ++k) {
            const SpotInk& spot = inks.spots[k];
            const double a = EffectiveCoverage(SpotTone(), Clamp01(spot.amount));
            if (a > 0 && std::all_of(spot.lab, spot.lab + 3, [](float v) { return std::isfinite(v); }))
                PrintSpotInk(FilmFor(spot.lab), Model().yuleNielsen, a, r, cut);
        }
        // Spot printing updates r and cut together; under the UV cut the answer is cut.
        if (uvExcluded)
            std::copy(cut, cut + kModelBands, r);
    }
    for (int i = 0; i < kBandCount; ++i)
        out[i] = static_cast<float>(r[i]);
}

void MakeBlock(const Inks& inks, float out[kBlockSize])
{
    Reflectance(inks, false, out);
    Reflectance(inks, true, out + kUvExcludedOffset);
    // The rest of the block carries instrument data nobody reads; fixed and non-zero so no block is all zero.
    for (int i = 2 * kBandCount; i < kBlockSize; ++i)
        out[i] = 0.5f + 0.001f * static_cast<float>(i);
}

Inks InksFromRgb(int r, int g, int b)
{
    Inks inks;
    inks.c = 1.0f - static_cast<float>(std::clamp(r, 0, 255)) / 255.0f;
    inks.m = 1.0f - static_cast<float>(std::clamp(g, 0, 255)) / 255.0f;
    inks.y = 1.0f - static_cast<float>(std::clamp(b, 0, 255)) / 255.0f;
    return inks;
}

void InksToRgb(const Inks& inks, uint8_t rgb[3])
{
    const float k = 1.0f - Clamp01(inks.k);
    const float ch[3] = {Clamp01(inks.c), Clamp01(inks.m), Clamp01(inks.y)};
    // Example: c = 0.5 with k = 0 gives round(255 · 0.5 · 1) = 128 for red.
    for (int i = 0; i < 3; ++i)
        rgb[i] = static_cast<uint8_t>(std::lround(255.0f * (1.0f - ch[i]) * k));
}

} // namespace simprint
