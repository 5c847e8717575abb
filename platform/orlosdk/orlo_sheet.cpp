// Sheets entering the simulated scanner: page files from the feeder folder and sheets drawn for tests, kept at
// 300 dpi as RGB plus ink amounts, and the grey capture the program receives.

#include "orlo_internal.h"

#include "quiettiffhandlers.h"
#include "simprint.h"

#include <Magick++.h>
#include <png.h>
#include <tiffio.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

namespace orlosim {
namespace {

void InitMagick()
{
    static std::once_flag once;
    std::call_once(once, [] { Magick::InitializeMagick(nullptr); });
}

// The image library decodes a whole file before a row can be read: no file may have more pixels than the largest
// sheet holds at 300 dpi.
constexpr double kMaxSourcePixels = double(kLargestSheetShortPx) * kLargestSheetLongPx;

// The spot inks (spotLabs) are named before.
void Allocate(SheetImage& s, int w, int h)
{
    s.width = w;
    s.height = h;
    s.rgb.assign(static_cast<size_t>(w) * h * 3, 255);
    s.ink.assign(static_cast<size_t>(w) * h * 4, 0);
    s.spots.assign(static_cast<size_t>(w) * h * s.spotLabs.size(), 0);
    s.grey.clear();
}

void NoSpotInks(SheetImage& s)
{
    s.spotLabs.clear();
    s.spotChannels.clear();
}

void SetFromCmyk(SheetImage& s, size_t i, const uint8_t cmyk[4])
{
    std::memcpy(&s.ink[i * 4], cmyk, 4);
    const simprint::Inks inks{cmyk[0] / 255.0f, cmyk[1] / 255.0f, cmyk[2] / 255.0f, cmyk[3] / 255.0f};
    simprint::InksToRgb(inks, &s.rgb[i * 3]);
}

void SetFromRgb(SheetImage& s, size_t i, const uint8_t rgb[3])
{
    std::memcpy(&s.rgb[i * 3], rgb, 3);
    for (int c = 0; c < 3; ++c)
        s.ink[i * 4 + c] = static_cast<uint8_t>(255 - rgb[c]);
    s.ink[i * 4 + 3] = 0;
}

// How a page with spot inks looks to the camera: each ink's tint lies between the paper and the ink's own colour
// (in CIELAB, D50 white, taken to sRGB), and the tints of all inks of a pixel multiply. The process inks print
// in their standard colours; a spot ink in the colour its page file names for it, or not at all when it names
// none. The measuring head reads the same inks through the print model.
class InkLook
{
public:
    explicit InkLook(const std::vector<std::array<double, 3>>& labs)
    {
        const double paper[3] = {255, 255, 255};
        double paperLab[3];
        RgbToLab(paper, paperLab);
        m_tints.resize(labs.size());
        for (size_t k = 0; k < labs.size(); ++k) {
            for (int amount = 0; amount < 256; ++amount) {
                double lab[3], rgb[3];
                for (int c = 0; c < 3; ++c)
                    lab[c] = paperLab[c] + (labs[k][c] - paperLab[c]) * amount / 255.0;
                LabToRgb(lab, rgb);
                for (int c = 0; c < 3; ++c)
                    m_tints[k][amount][c] = rgb[c] / 255.0;
            }
        }
    }

    // samples: one amount (0-255) per ink, as many as the look has inks.
    void Paint(const uint8_t* samples, uint8_t rgb[3]) const
    {
        double mixed[3] = {1, 1, 1};
        for (size_t k = 0; k < m_tints.size(); ++k)
            for (int c = 0; c < 3; ++c)
                mixed[c] *= m_tints[k][samples[k]][c];
        for (int c = 0; c < 3; ++c)
            rgb[c] = static_cast<uint8_t>(std::lround(std::clamp(mixed[c], 0.0, 1.0) * 255.0));
    }

private:
    static constexpr double kWhite[3] = {0.96422, 1.0, 0.82521};

    static void RgbToLab(const double rgb[3], double lab[3])
    {
        double lin[3];
        for (int c = 0; c < 3; ++c) {
            const double v = rgb[c] / 255.0;
            lin[c] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        const double xyz[3] = {0.4124564 * lin[0] + 0.3575761 * lin[1] + 0.1804375 * lin[2],
                               0.2126729 * lin[0] + 0.7151522 * lin[1] + 0.072175 * lin[2],
                               0.0193339 * lin[0] + 0.119192 * lin[1] + 0.9503041 * lin[2]};
        double f[3];
        for (int c = 0; c < 3; ++c) {
            const double t = xyz[c] / kWhite[c];
            f[c] = t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0;
        }
        lab[0] = 116.0 * f[1] - 16.0;
        lab[1] = 500.0 * (f[0] - f[1]);
        lab[2] = 200.0 * (f[1] - f[2]);
    }

    static void LabToRgb(const double lab[3], double rgb[3])
    {
        const double fy = (lab[0] + 16.0) / 116.0;
        const double f[3] = {fy + lab[1] / 500.0, fy, fy - lab[2] / 200.0};
        constexpr double d = 6.0 / 29.0;
        double xyz[3];
        for (int c = 0; c < 3; ++c)
            xyz[c] = kWhite[c] * (f[c] > d ? f[c] * f[c] * f[c] : 3.0 * d * d * (f[c] - 4.0 / 29.0));
        const double lin[3] = {3.2404542 * xyz[0] - 1.5371385 * xyz[1] - 0.4985314 * xyz[2],
                               -0.969266 * xyz[0] + 1.8760108 * xyz[1] + 0.041556 * xyz[2],
                               0.0556434 * xyz[0] - 0.2040259 * xyz[1] + 1.0572252 * xyz[2]};
        for (int c = 0; c < 3; ++c) {
            const double v = lin[c] <= 0.0031308 ? 12.92 * lin[c] : 1.055 * std::pow(lin[c], 1.0 / 2.4) - 0.055;
            rgb[c] = std::clamp(v, 0.0, 1.0) * 255.0;
        }
    }

    std::vector<std::array<std::array<double, 3>, 256>> m_tints;
};

// Cyan, magenta, yellow and black as printed (L*, a*, b*).
const std::array<double, 3> kProcessInkLab[4] = {{68, -46, -51}, {57, 87, -6}, {100, -6, 102}, {15, 2, 1}};

uint16_t BigEndian16(const uint8_t* p) { return static_cast<uint16_t>(p[0] << 8 | p[1]); }

// The spot inks' colours from the page's image resources ("8BIM" blocks; 0x03EF holds one 14-byte entry per
// spot channel: colour space 7 = Lab with L* 0-10000 and a*, b* in hundredths). A channel without a Lab entry
// gets no colour (it prints like the paper) and is not named.
std::vector<std::array<double, 3>> InkLabs(const uint8_t* resources, uint32_t size, int channels,
                                           std::vector<bool>& named)
{
    named.assign(static_cast<size_t>(std::max(0, channels)), false);
    std::vector<std::array<double, 3>> labs(kProcessInkLab, kProcessInkLab + 4);
    const size_t spots = static_cast<size_t>(std::max(0, channels - 4));
    labs.resize(4 + spots, {100, 0, 0});
    for (uint32_t at = 0; resources && at + 12 <= size;) {
        if (std::memcmp(resources + at, "8BIM", 4) != 0)
            break;
        const uint16_t id = BigEndian16(resources + at + 4);
        const uint32_t nameBytes = (1u + resources[at + 6] + 1u) & ~1u;
        if (at + 6 + nameBytes + 4 > size)
            break;
        const uint8_t* sizeField = resources + at + 6 + nameBytes;
        const uint32_t length = static_cast<uint32_t>(BigEndian16(sizeField)) << 16 | BigEndian16(sizeField + 2);
        const uint32_t data = at + 6 + nameBytes + 4;
        if (length > size - data)
            break;
        if (id == 0x03EF) {
            for (size_t k = 0; k < spots && (k + 1) * 14 <= length; ++k) {
                const uint8_t* entry = resources + data + k * 14;
                if (BigEndian16(entry) != 7)
                    continue;
                labs[4 + k] = {BigEndian16(entry + 2) / 100.0, static_cast<int16_t>(BigEndian16(entry + 4)) / 100.0,
                               static_cast<int16_t>(BigEndian16(entry + 6)) / 100.0};
                named[4 + k] = true;
            }
        }
        at = data + length + (length & 1u);
    }
    return labs;
}

// A page file's pixels and resolution (dots per inch; unset means 300) and its size once taken in at 300 dpi.
struct SourceSize {
    int width = 0, height = 0;
    double dpiX = kDpi, dpiY = kDpi;
    int sheetWidth = 0, sheetHeight = 0;
};

// The physical size comes from the file's resolution; a file that is no sheet the scanner takes is refused
// before anything of its size is allocated.
bool MeasureSource(double width, double height, double dpiX, double dpiY, bool centimetres, SourceSize& out)
{
    if (!(width >= 1 && height >= 1) || width * height > kMaxSourcePixels)
        return false;
    if (centimetres) {
        dpiX *= 2.54;
        dpiY *= 2.54;
    }
    if (!(dpiX > 0) || !std::isfinite(dpiX))
        dpiX = kDpi;
    if (!(dpiY > 0) || !std::isfinite(dpiY))
        dpiY = dpiX;
    const double w = std::max(1.0, std::round(width * kDpi / dpiX)), h = std::max(1.0, std::round(height * kDpi / dpiY));
    if (!FitsScanner(w, h))
        return false;
    out = {static_cast<int>(width), static_cast<int>(height), dpiX, dpiY, static_cast<int>(w), static_cast<int>(h)};
    return true;
}

// Takes the source in at 300 dpi by nearest neighbour. readRow (row) gives the source row's pixels, `stride`
// bytes each, C, M, Y, K first or R, G, B; rows are asked for in order, each once; null fails the sheet.
template <typename ReadRow>
bool TakeIn(const SourceSize& src, int stride, bool cmyk, SheetImage& out, ReadRow readRow,
            const InkLook* look = nullptr)
{
    const int w = src.sheetWidth, h = src.sheetHeight;
    Allocate(out, w, h);
    std::vector<size_t> from(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x)
        from[x] = static_cast<size_t>(std::min(src.width - 1, static_cast<int>((x + 0.5) * src.dpiX / kDpi))) * stride;
    int last = -1;
    for (int y = 0; y < h; ++y) {
        const int sy = std::min(src.height - 1, static_cast<int>((y + 0.5) * src.dpiY / kDpi));
        const size_t at = static_cast<size_t>(y) * w;
        const size_t spots = out.spotChannels.size();
        if (sy == last) { // enlarged: the row above again
            std::memcpy(&out.rgb[at * 3], &out.rgb[(at - w) * 3], static_cast<size_t>(w) * 3);
            std::memcpy(&out.ink[at * 4], &out.ink[(at - w) * 4], static_cast<size_t>(w) * 4);
            if (spots > 0)
                std::memcpy(&out.spots[at * spots], &out.spots[(at - w) * spots], w * spots);
            continue;
        }
        const uint8_t* row = readRow(sy);
        if (!row)
            return false;
        last = sy;
        for (int x = 0; x < w; ++x) {
            // A chart's rows are runs of one colour: a pixel with the inks of the one before takes its colour.
            if (cmyk && !look && x > 0 && std::memcmp(row + from[x], row + from[x - 1], 4) == 0) {
                std::memcpy(&out.ink[(at + x) * 4], &out.ink[(at + x - 1) * 4], 4);
                std::memcpy(&out.rgb[(at + x) * 3], &out.rgb[(at + x - 1) * 3], 3);
            } else if (cmyk) {
                SetFromCmyk(out, at + x, row + from[x]);
            } else {
                SetFromRgb(out, at + x, row + from[x]);
            }
            if (look)
                look->Paint(row + from[x], &out.rgb[(at + x) * 3]);
            for (size_t k = 0; k < spots; ++k)
                out.spots[(at + x) * spots + k] = row[from[x] + static_cast<size_t>(out.spotChannels[k])];
        }
    }
    return true;
}

enum class FileRead { NotThisKind, Refused, Loaded };

// TIFF pages are read with libtiff itself, a row at a time, so that the image library's limits (which a system's
// policy may set below the largest sheet and a program cannot raise) do not decide which sheets the scanner takes.
// RGB and CMYK pages in strips of 8 or 16 bits per sample; separated pages with extra ink channels: C, M, Y, K
// are the first four samples, the spot inks follow.
// Other TIFFs are left to the image library.
FileRead LoadTiff(const std::string& path, SheetImage& out)
{
    const QuietTiffHandlers quiet; // a PNG or a damaged file makes libtiff report
    const std::unique_ptr<TIFF, void (*)(TIFF*)> tif(TIFFOpen(path.c_str(), "r"), [](TIFF* t) {
        if (t)
            TIFFClose(t);
    });
    if (!tif)
        return FileRead::NotThisKind;
    uint16_t photometric = 0, spp = 1, bps = 8, planar = PLANARCONFIG_CONTIG, unit = RESUNIT_INCH;
    uint32_t w = 0, h = 0;
    float xres = 0, yres = 0;
    TIFFGetField(tif.get(), TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_SAMPLESPERPIXEL, &spp);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_BITSPERSAMPLE, &bps);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_PLANARCONFIG, &planar);
    const bool spots = photometric == PHOTOMETRIC_SEPARATED && spp > 4;
    const bool cmyk = photometric == PHOTOMETRIC_SEPARATED && spp >= 4;
    const bool layout = (bps == 8 || bps == 16) && planar == PLANARCONFIG_CONTIG && !TIFFIsTiled(tif.get());
    if (!spots && (!(cmyk || (photometric == PHOTOMETRIC_RGB && spp >= 3)) || !layout))
        return FileRead::NotThisKind; // the image library decides
    TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &h);
    TIFFGetField(tif.get(), TIFFTAG_XRESOLUTION, &xres);
    TIFFGetField(tif.get(), TIFFTAG_YRESOLUTION, &yres);
    TIFFGetFieldDefaulted(tif.get(), TIFFTAG_RESOLUTIONUNIT, &unit);
    SourceSize src;
    const tmsize_t bytesPerSample = bps / 8;
    if (!layout || !MeasureSource(w, h, xres, yres, unit == RESUNIT_CENTIMETER, src) ||
        TIFFScanlineSize(tif.get()) < static_cast<tmsize_t>(w) * spp * bytesPerSample)
        return FileRead::Refused;
    std::unique_ptr<InkLook> look;
    NoSpotInks(out);
    if (spots) {
        uint32_t resourceSize = 0;
        const uint8_t* resources = nullptr;
        if (!TIFFGetField(tif.get(), TIFFTAG_PHOTOSHOP, &resourceSize, &resources))
            resources = nullptr;
        std::vector<bool> named;
        const std::vector<std::array<double, 3>> labs = InkLabs(resources, resourceSize, spp, named);
        look = std::make_unique<InkLook>(labs);
        for (int channel = 4; channel < spp && out.spotLabs.size() < simprint::kMaxSpotInks; ++channel) {
            if (!named[static_cast<size_t>(channel)])
                continue;
            const std::array<double, 3>& lab = labs[static_cast<size_t>(channel)];
            out.spotLabs.push_back(
                {static_cast<float>(lab[0]), static_cast<float>(lab[1]), static_cast<float>(lab[2])});
            out.spotChannels.push_back(channel);
        }
    }
    std::vector<uint8_t> line(static_cast<size_t>(TIFFScanlineSize(tif.get())));
    // 16-bit samples (the chart writer's default depth) come to 8 bits, rounded.
    std::vector<uint8_t> narrowed(bps == 16 ? static_cast<size_t>(w) * spp : 0);
    uint32_t next = 0;
    const bool ok = TakeIn(src, spp, cmyk, out, [&](int sy) -> const uint8_t* {
        for (; next <= static_cast<uint32_t>(sy); ++next) // strips read in order, also the rows left out
            if (TIFFReadScanline(tif.get(), line.data(), next, 0) != 1)
                return nullptr;
        if (bps == 8)
            return line.data();
        const auto* wide = reinterpret_cast<const uint16_t*>(line.data());
        for (size_t i = 0; i < narrowed.size(); ++i)
            narrowed[i] = static_cast<uint8_t>((wide[i] + 128u) / 257u);
        return narrowed.data();
    }, look.get());
    return ok ? FileRead::Loaded : FileRead::Refused;
}

uint32_t BigEndian32(const unsigned char* p)
{
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// A PNG's resolution in pixels per metre from its pHYs chunk (which libpng's simple reader does not give);
// 0 when the file sets none.
void PngPixelsPerMetre(const std::string& path, double& x, double& y)
{
    x = y = 0;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    unsigned char head[8];
    if (!file || std::fread(head, 1, 8, file.get()) != 8)
        return;
    for (int chunk = 0; chunk < 64; ++chunk) { // the chunk comes before the image data
        if (std::fread(head, 1, 8, file.get()) != 8 || std::memcmp(head + 4, "IDAT", 4) == 0)
            return;
        const uint32_t length = BigEndian32(head);
        if (std::memcmp(head + 4, "pHYs", 4) == 0 && length == 9) {
            unsigned char data[9];
            if (std::fread(data, 1, 9, file.get()) == 9 && data[8] == 1) {
                x = BigEndian32(data);
                y = BigEndian32(data + 4);
            }
            return;
        }
        if (length > 0x7fffffffu || std::fseek(file.get(), long(length) + 4, SEEK_CUR) != 0)
            return;
    }
}

// PNG pages are read with libpng itself, for the same reason as TIFF pages.
FileRead LoadPng(const std::string& path, SheetImage& out)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return FileRead::NotThisKind;
    const std::unique_ptr<png_image, void (*)(png_image*)> release(&image, png_image_free);
    image.format = PNG_FORMAT_RGB;
    double x = 0, y = 0;
    PngPixelsPerMetre(path, x, y);
    SourceSize src;
    if (!MeasureSource(image.width, image.height, x / 100, y / 100, true, src))
        return FileRead::Refused;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    const png_color paper{255, 255, 255}; // what shows through transparent parts
    if (!png_image_finish_read(&image, &paper, pixels.data(), 0, nullptr))
        return FileRead::Refused;
    const size_t stride = PNG_IMAGE_ROW_STRIDE(image);
    NoSpotInks(out);
    return TakeIn(src, 3, false, out, [&](int sy) -> const uint8_t* { return pixels.data() + sy * stride; })
               ? FileRead::Loaded
               : FileRead::Refused;
}

bool LoadWithMagick(const std::string& path, SheetImage& out)
{
    InitMagick();
    Magick::Image image;
    image.quiet(true);
    const auto measure = [&image](SourceSize& src) {
        return MeasureSource(static_cast<double>(image.columns()), static_cast<double>(image.rows()),
                             image.xResolution(), image.yResolution(),
                             image.resolutionUnits() == MagickCore::PixelsPerCentimeterResolution, src);
    };
    SourceSize src;
    image.ping(path); // size and resolution without decoding
    if (!measure(src))
        return false;
    // The system's policy may limit the image library below the largest sheet, and a program cannot raise its
    // limits: such a page is refused with the limit that stops it named.
    const struct {
        MagickCore::ResourceType type;
        double value;
        const char* name;
    } needs[] = {{MagickCore::WidthResource, double(src.width), "width"},
                 {MagickCore::HeightResource, double(src.height), "height"},
                 {MagickCore::AreaResource, double(src.width) * src.height, "area"}};
    for (const auto& need : needs) {
        const double limit = double(MagickCore::GetMagickResourceLimit(need.type));
        if (need.value > limit) {
            std::fprintf(stderr,
                         "OrloSim: %s: %d x %d pixels exceed the %s limit of %.0f the ImageMagick policy sets; "
                         "give the page as TIFF or PNG\n",
                         path.c_str(), src.width, src.height, need.name, limit);
            return false;
        }
    }
    image.read(path);
    if (!measure(src))
        return false;
    const bool cmyk = image.colorSpace() == MagickCore::CMYKColorspace;
    const int stride = cmyk ? 4 : 3;
    NoSpotInks(out);
    std::vector<uint8_t> row(static_cast<size_t>(src.width) * stride);
    return TakeIn(src, stride, cmyk, out, [&](int sy) -> const uint8_t* {
        image.write(0, sy, static_cast<size_t>(src.width), 1, cmyk ? "CMYK" : "RGB", Magick::CharPixel, row.data());
        return row.data();
    });
}

} // namespace

void MakeGrey(SheetImage& s)
{
    const size_t n = static_cast<size_t>(s.width) * s.height;
    s.grey.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* p = &s.rgb[i * 3];
        s.grey[i] = static_cast<uint8_t>((299 * p[0] + 587 * p[1] + 114 * p[2] + 500) / 1000);
    }
}

bool LoadSheetFile(const std::string& path, SheetImage& out)
{
    // Runs on the scanner's own thread: whatever a file does to the decoders ends here as an unreadable sheet.
    try {
        for (const auto load : {LoadTiff, LoadPng}) {
            switch (load(path, out)) {
            case FileRead::Loaded:
                return true;
            case FileRead::Refused:
                return false;
            case FileRead::NotThisKind:
                break;
            }
        }
        return LoadWithMagick(path, out);
    } catch (...) {
        return false;
    }
}

bool RenderSheet(const OrloSimSheet& sheet, SheetImage& out)
{
    const int w = MmToPx(sheet.width), h = MmToPx(sheet.height);
    if (!FitsScanner(w, h) || sheet.areaCount < 0 || sheet.areaCount > ORLO_MAX_AREAS ||
        (sheet.areaCount > 0 && !sheet.areas))
        return false;
    NoSpotInks(out);
    Allocate(out, w, h);
    int patch = 0;
    for (int a = 0; a < sheet.areaCount; ++a) {
        const OrloSimArea& area = sheet.areas[a];
        for (int r = 0; r < area.rows; ++r) {
            for (int c = 0; c < area.columns; ++c, ++patch) {
                uint8_t cmyk[4] = {255, 255, 255, 255};
                if (sheet.inks) {
                    for (int i = 0; i < 4; ++i)
                        cmyk[i] = static_cast<uint8_t>(std::lround(std::clamp(sheet.inks[patch * 4 + i], 0.0f, 1.0f) * 255));
                }
                const int left = area.left + c * area.pitchX, top = area.top + r * area.pitchY;
                const int x0 = std::max(0, MmToPx(left)), x1 = std::min(w, MmToPx(left + area.patchWidth));
                const int y0 = std::max(0, MmToPx(top)), y1 = std::min(h, MmToPx(top + area.patchHeight));
                if (x0 >= x1 || y0 >= y1)
                    continue;
                // The patch's first pixel is worked out, the others copy it.
                const size_t first = static_cast<size_t>(y0) * w + x0;
                SetFromCmyk(out, first, cmyk);
                for (int y = y0; y < y1; ++y) {
                    for (int x = y == y0 ? x0 + 1 : x0; x < x1; ++x) {
                        const size_t i = static_cast<size_t>(y) * w + x;
                        std::memcpy(&out.ink[i * 4], &out.ink[first * 4], 4);
                        std::memcpy(&out.rgb[i * 3], &out.rgb[first * 3], 3);
                    }
                }
            }
        }
    }
    if (sheet.sheetRecord) {
        std::vector<uint8_t> qr;
        int side = 0;
        if (!EncodeQr(BarcodeText(sheet.sheetRecord), 1, 7, qr, side))
            return false;
        const int qx = MmToPx(sheet.qrLeft), qy = MmToPx(sheet.qrTop);
        const uint8_t black[4] = {0, 0, 0, 255}, white[4] = {0, 0, 0, 0};
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const int px = qx + x, py = qy + y;
                if (px >= 0 && px < w && py >= 0 && py < h)
                    SetFromCmyk(out, static_cast<size_t>(py) * w + px, qr[static_cast<size_t>(y) * side + x] ? white : black);
            }
        }
    }
    if (sheet.rotate90) {
        SheetImage turned;
        Allocate(turned, h, w);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Clockwise: (x, y) goes to (h - 1 - y, x).
                const size_t from = static_cast<size_t>(y) * w + x;
                const size_t to = static_cast<size_t>(x) * h + (h - 1 - y);
                std::memcpy(&turned.rgb[to * 3], &out.rgb[from * 3], 3);
                std::memcpy(&turned.ink[to * 4], &out.ink[from * 4], 4);
            }
        }
        out = std::move(turned);
    }
    return true;
}

} // namespace orlosim
