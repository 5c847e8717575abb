#include "simprint.h"

#include "printmodel.h"

#include <algorithm>
#include <cmath>

namespace simprint {
namespace {

float Clamp01(float v)
{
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

} // namespace

void Reflectance(const Inks& inks, bool uvExcluded, float out[kBandCount])
{
    static_assert(kBandCount == kModelBands, "one band grid");
    const double coverage[4] = {Clamp01(inks.c), Clamp01(inks.m), Clamp01(inks.y), Clamp01(inks.k)};
    double r[kModelBands];
    PrintReflectance(Model(), coverage, uvExcluded, r);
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
    for (int i = 0; i < 3; ++i)
        rgb[i] = static_cast<uint8_t>(std::lround(255.0f * (1.0f - ch[i]) * k));
}

} // namespace simprint
