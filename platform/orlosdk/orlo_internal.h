#pragma once
// Inside the simulated chart scanner: sheets as it sees them, its QR codec and its patch finder.

#include "OrloSim.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orlosim {

constexpr int kDpi = 300;

// Millimetre hundredths <-> pixels at 300 dpi.
inline int MmToPx(int hundredths) { return static_cast<int>((static_cast<long long>(hundredths) * kDpi * 2 + 2540) / 5080); }
inline int PxToMm(double px) { return static_cast<int>(px * 2540.0 / kDpi + (px >= 0 ? 0.5 : -0.5)); }

// The largest sheet the scanner takes, either way round: the program's largest custom page, 329 x 1500 mm.
constexpr int kLargestSheetShortPx = (32900 * kDpi * 2 + 2540) / 5080;
constexpr int kLargestSheetLongPx = (150000 * kDpi * 2 + 2540) / 5080;
inline bool FitsScanner(double widthPx, double heightPx)
{
    return widthPx >= 1 && heightPx >= 1 && std::min(widthPx, heightPx) <= kLargestSheetShortPx &&
           std::max(widthPx, heightPx) <= kLargestSheetLongPx;
}

// A sheet inside the instrument: 24-bit RGB for recognition, ink amounts (0-255 each of C, M, Y, K, then of
// each spot ink) for measuring, grey for the program.
struct SheetImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    std::vector<uint8_t> ink;
    // Spot inks the measuring head sees, with the colour (L*a*b*) their page names for them; spot channels
    // without a colour are not among them.
    std::vector<uint8_t> spots;        // spotLabs.size() amounts per pixel
    std::vector<std::array<float, 3>> spotLabs;
    std::vector<int> spotChannels;     // the page's channel of each
    std::vector<uint8_t> grey;
    bool readable = true;
    // A page file taken from the feeder folder: where it lay and where it was moved to.
    std::string feederFile, takenFile;
    bool scanned = false; // a patch of it was measured
};

// False for a file that is not a sheet: undecodable, or larger than the largest sheet by its own resolution.
bool LoadSheetFile(const std::string& path, SheetImage& out);
bool RenderSheet(const OrloSimSheet& sheet, SheetImage& out);
void MakeGrey(SheetImage& sheet);

// QR codes.
int QrVersionFor(size_t textLength, int level); // 0 when no version holds it
std::string BarcodeText(const uint8_t* record);
bool ParseBarcodeText(const std::string& text, uint8_t record[ORLO_SHEET_RECORD_SIZE]);
// Square picture with a 4-module quiet zone, 8-bit grey, 0 black 255 white.
bool EncodeQr(const std::string& text, int level, int pixelsPerModule, std::vector<uint8_t>& pixels, int& side);
bool WriteGreyTiff(const std::string& path, const std::vector<uint8_t>& pixels, int width, int height);

struct QrRead {
    bool found = false;
    std::string text;
    int left = 0, top = 0, right = 0, bottom = 0; // symbol region in pixels
    // The symbol's own corners: top left, bottom left, bottom right, top right as the code reads, wherever they
    // lie on the sheet.
    int cornerX[4] = {}, cornerY[4] = {};
    bool hasCorners = false;
    // No code was decoded, but the sheet shows a QR code's finder patterns.
    bool undecodable = false;
};
QrRead DecodeQr(const SheetImage& sheet);

// A sheet whose QR code shows it turned (by quarters) or skewed by up to a few degrees, taken as it would lie
// upright and straight: resampled about the picture's middle into a picture of the same size (crosswise turned
// lengthwise). False, and the sheet untouched, when it lies upright within a fifth of a degree (as the patch
// finder takes it) or the code's corners are not known.
bool StraightenSheet(const SheetImage& sheet, const QrRead& qr, SheetImage& out);

// Patch finder: the layout and the measure points of the patches on the sheet (outside the QR region). Given
// regions (four corners in 0.01 mm each), it looks inside them only, pixels outside counting as paper, and
// lists the areas region by region.
void FindPatches(const SheetImage& sheet, const QrRead& qr, OrloLayoutRecord& layout,
                 std::vector<OrloMeasurePoint>& points, const int32_t (*regions)[8] = nullptr, int regionCount = 0);
// Patch finder for a recognition against a registered layout: that layout and its points when the sheet shows
// it (every patch found lies on its grid, each of its areas with at least one), else what the finder sees, as
// FindPatches. A sheet whose QR code was read is the chart the code names wherever it lies on the picture: its
// grid is first looked for where its patches place it, and the layout given there; where neither its patches nor
// its code place it for sure, its layout comes with no patch and no point.
void RecognisePatches(const SheetImage& sheet, const QrRead& qr, const OrloLayoutRecord& registered,
                      OrloLayoutRecord& layout, std::vector<OrloMeasurePoint>& points);
// Points at the patch centres of a known layout, in area, row, column order.
void LayoutPoints(const OrloLayoutRecord& layout, std::vector<OrloMeasurePoint>& points);

} // namespace orlosim

namespace orlosim {

// Calculation options (Orlo_SetOption groups 0-3) and the registered user illuminant.
struct CalcOptions {
    int condition = 2;
    int illuminant = 2;
    int observer = 0;
    int output = 15;
    bool hasUserIlluminant = false;
    float userIlluminant[97] = {};
};

int CalculateData(const CalcOptions& options, float* out, int outCount, const float* input, int inputCount);
int DeltaE2000(float* out, const float* sampleLab, const float* standardLab);

} // namespace orlosim
