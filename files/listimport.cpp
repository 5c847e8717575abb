// Chart import from a comma-separated list of patch identifiers and device colours.

#include "files/iodatafile.h"
#include "files/parsehelpers.h"

#include "app/recordhelpers.h"
#include "app/storablechart.h"

#include <climits>

namespace {

using ChartDefinitionData::PatchColor;
using ChartDefinitionData::Sheet;

// Patch size, gap and grid pitch in page units; kFrameWidth and kFrameHeight are taken off the
// page size before patches are counted.
constexpr int kPatchPitch = 600;
constexpr int kFrameWidth = 800;
constexpr int kFrameHeight = 3300;
// Highest patch identifier, and also the most patch lines a file may hold.
constexpr int kMaxPatchId = 9999;

// The colour model the header names and, per channel, the header column holding it, where -1 means
// not found.
struct ColorFields {
    int format = ChartDefinitionData::FormatNone;
    int position[4] = {-1, -1, -1, -1};

    // True when a format is set and each of its channels, 4 for CMYK and 3 otherwise, has a
    // column.
    bool Complete() const
    {
        const int channels = format == ChartDefinitionData::FormatCMYK ? 4 : 3;
        if (format == ChartDefinitionData::FormatNone)
            return false;
        for (int k = 0; k < channels; ++k) {
            if (position[k] < 0)
                return false;
        }
        return true;
    }
};

// The colour fields of the header: an RGB set, or a CMYK set that replaces it and ends the scan. After a
// complete RGB set, further RGB names are ignored.
ColorFields FindColorFields(const QStringList &names)
{
    static const QStringList rgbNames = {QStringLiteral("RGB_R"), QStringLiteral("RGB_G"), QStringLiteral("RGB_B")};
    static const QStringList cmykNames = {QStringLiteral("CMYK_C"), QStringLiteral("CMYK_M"), QStringLiteral("CMYK_Y"),
                                          QStringLiteral("CMYK_K")};
    ColorFields rgb;
    // Column 0 is SAMPLE_ID, so the scan starts at 1.
    int i = 1;
    while (i < names.size()) {
        const QString &name = names.at(i);
        // Any name containing CMYK decides the set. The rest of the header is searched by exact
        // name in any order, and the RGB columns found so far are dropped. A set with a name
        // missing still returns and fails Complete.
        if (name.contains(QLatin1String("CMYK"))) {
            ColorFields cmyk;
            cmyk.format = ChartDefinitionData::FormatCMYK;
            for (int j = i; j < names.size(); ++j) {
                const int k = cmykNames.indexOf(names.at(j));
                if (k >= 0)
                    cmyk.position[k] = j;
            }
            return cmyk;
        }
        // An RGB run is read by exact name up to the first other name; SAMPLE_ID,RGB_R,RGB_G,RGB_B
        // gives positions 1, 2, 3. A name repeated in the run overwrites its earlier position.
        if (name.contains(QLatin1String("RGB")) && !rgb.Complete()) {
            rgb.format = ChartDefinitionData::FormatRGB;
            int j = i;
            for (; j < names.size(); ++j) {
                const int k = rgbNames.indexOf(names.at(j));
                if (k < 0)
                    break;
                rgb.position[k] = j;
            }
            // Skips past the run. qMax still moves on when a name contains RGB but is not an exact
            // name, e.g. "RGB_X", where j stays at i.
            i = qMax(j, i + 1);
            continue;
        }
        ++i;
    }
    return rgb;
}

// The fields of one line as spreadsheets write them: a field in double quotes may hold commas, and "" in it
// stands for one quote. Only the first limit fields are kept; the rest of the line is still checked. False when a
// quote is left open or a closing quote is not followed by a comma.
bool SplitFields(const QString &line, QStringList *fields, int limit = INT_MAX)
{
    fields->clear();
    const int size = line.size();
    int i = 0;
    for (;;) {
        const bool keep = fields->size() < limit;
        QString field;
        // a,"b,""c""",d splits into a, then b,"c", then d.
        if (i < size && line.at(i) == QLatin1Char('"')) {
            ++i;
            for (;;) {
                // The line ended inside quotes.
                if (i >= size)
                    return false;
                if (line.at(i) == QLatin1Char('"')) {
                    if (i + 1 < size && line.at(i + 1) == QLatin1Char('"')) {
                        if (keep)
                            field.append(QLatin1Char('"'));
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                if (keep)
                    field.append(line.at(i));
                ++i;
            }
            // After a closing quote only a comma or the line end may follow, so "a"b is refused.
            if (i < size && line.at(i) != QLatin1Char(','))
                return false;
        } else {
            // An unquoted field runs to the next comma; any quote inside it is kept as text.
            const int comma = line.indexOf(QLatin1Char(','), i);
            const int end = comma < 0 ? size : comma;
            if (keep)
                field = line.mid(i, end - i);
            i = end;
        }
        if (keep)
            fields->append(field);
        // A trailing comma still yields a final empty field, and an empty line yields one empty
        // field, so any accepted line gives at least one field when limit is at least 1.
        if (i >= size)
            return true;
        ++i; // the comma
    }
}

QString BrokenQuote(int lineNumber)
{
    return ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1: a quote is left open or followed by more than a comma")).arg(lineNumber);
}

} // namespace

int CIODataFile::ImportListChart(ChartDefinitionDataSheets *chart, const QString &path)
{
    // Cleared here and again in ReadListChart, which can also be called on its own.
    m_failureDetail.clear();
    QByteArray bytes;
    QString error;
    if (!ReadBoundedFile(path, ImportLimit::kChartText, &bytes, &error))
        return Refuse(FileOpenFailed, error);
    return ReadListChart(chart, std::move(bytes));
}

// Builds the chart in one pass: header columns first, then the page grid from the host's first
// paper size, then the sheets. Patch lines are taken in order, page by page, area by area, row by
// row.
int CIODataFile::ReadListChart(ChartDefinitionDataSheets *chart, QByteArray bytes)
{
    m_failureDetail.clear();
    QString text;
    QString error;
    if (!NormalisedText(std::move(bytes), &text, &error))
        return Refuse(FileOpenFailed, error);
    // A chart holds at most kMaxPatchId patches, a line each after the header. The lines are counted before the
    // text is split: a file of line ends alone would become millions of empty lines.
    int lineEnds = 0;
    for (int at = text.indexOf(QLatin1Char('\n')); at >= 0; at = text.indexOf(QLatin1Char('\n'), at + 1)) {
        // The line end after the last patch line opens no line.
        if (++lineEnds > kMaxPatchId && at + 1 < text.size())
            return Refuse(ListInvalid,
                          ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                       "line %1: more than %2 patch lines, more than a chart holds"))
                              .arg(lineEnds + 1)
                              .arg(kMaxPatchId));
    }
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line end closes the last line; it does not open another.
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    // The line list carries the content from here on, so the full text is released.
    text.clear();
    if (lines.isEmpty())
        return Refuse(ListInvalid, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "the file is empty")));

    QStringList header;
    if (!SplitFields(lines.first(), &header))
        return Refuse(ListInvalid, BrokenQuote(1));
    // SplitFields gave at least one field, so the header has a first element.
    if (header.first() != QLatin1String("SAMPLE_ID"))
        return Refuse(ListInvalid,
                      ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line 1: the header does not begin with SAMPLE_ID")));
    const ColorFields fields = FindColorFields(header);
    if (!fields.Complete())
        return Refuse(ListInvalid, ReadDetail(QT_TRANSLATE_NOOP(
                                       "CIODataFile", "line 1: no complete set of RGB or CMYK fields in the header")));
    // Counts every line after the header, a blank one included; each is later read as a patch.
    const qint64 n = lines.size() - 1;
    if (n < 1)
        return Refuse(ListInvalid, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "no patch lines after the header")));

    const int width = m_host->GetPageSizeWidth(0);
    const int height = m_host->GetPageSizeHeight(0);
    // Computed in 64 bits; e.g. a width of 5000 gives (5000 − 800) / 600 = 7 columns.
    const qint64 columns = (qint64(width) - kFrameWidth) / kPatchPitch;
    const qint64 rows = (qint64(height) - kFrameHeight) / kPatchPitch;
    if (columns < 1 || rows < 1)
        return Refuse(ListInvalid, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "the first paper size holds no patch")));
    const qint64 perPage = rows * columns;
    // Ceiling division: with 42 patches per page, 43 lines give 42 / 42 + 1 = 2 pages and 42 lines
    // give 1.
    const qint64 pages = (n - 1) / perPage + 1;

    // The chart is reset and sized from the counts before any patch line is parsed.
    ClearChartDefinitionData(chart);
    chart->Diameter = 1;
    chart->Recog = ChartDefinitionData::RecogCombine;
    chart->ChartPatchCount = int(n);
    chart->Sheets = NewChartSheets(size_t(pages));
    chart->SheetCount = int(pages);

    ChartDefinitionData::AreaPlacement geometry;
    geometry.LeftTopX = m_host->GetAreaLeftMin();
    geometry.LeftTopY = m_host->GetAreaTopMin();
    geometry.PatchWidth = geometry.PatchHeight = kPatchPitch;
    geometry.PatchWidthGap = geometry.PatchHeightGap = kPatchPitch;

    const int format = fields.format;
    const int channels = format + 2;
    // A row is read up to its last colour field: the fields after it are never looked at.
    int usedFields = 1;
    // Positions 1, 2, 3 give usedFields 4, so SAMPLE_ID and three colours are kept from each row.
    for (int k = 0; k < channels; ++k)
        usedFields = qMax(usedFields, fields.position[k] + 1);
    // Index into lines, starting at 1 to pass the header; lineNumber = line + 1 is the file's
    // 1-based line.
    int line = 1;
    PatchIdPlaces places;
    QStringList values;
    for (qint64 s = 0; s < pages; ++s) {
        Sheet &page = chart->Sheets[s];
        page.Width = width;
        page.Height = height;
        // Patches still to place from this page on; a full page gets one area of rows × columns.
        const qint64 remaining = n - s * perPage;
        if (remaining > perPage) {
            page.AreaCount = 1;
            page.Areas[0] = {int(rows), int(columns), int(perPage)};
        } else {
            // On the last page, full rows go in one area and the remainder in a second one-row
            // area. E.g. 17 patches over 7 columns give a 2 × 7 area and a 1 × 3 area, and 5
            // patches give one row of 5.
            const int areaColumns = int(qMin(remaining, columns));
            const int areaRows = remaining < columns ? 1 : int(remaining / columns);
            page.AreaCount = 1;
            page.Areas[0] = {areaRows, areaColumns, areaRows * areaColumns};
            if (areaRows * areaColumns < remaining) {
                const int rest = int(remaining - areaRows * areaColumns);
                page.AreaCount = 2;
                page.Areas[1] = {1, rest, rest};
                page.Placements[1] = geometry;
                // The second area starts areaRows pitches lower, directly under the last full row.
                page.Placements[1].LeftTopY = geometry.LeftTopY + geometry.PatchHeightGap * areaRows;
            }
        }
        page.Placements[0] = geometry;
        page.PatchCount = 0;
        // The areas over all pages add up to n, so the loops below consume exactly the patch lines
        // and line never passes the last one.
        for (int a = 0; a < page.AreaCount; ++a)
            page.PatchCount += page.Areas[a].PatchCount;
        page.Patches = NewChartPatches(size_t(page.PatchCount));

        int out = 0;
        for (int a = 0; a < page.AreaCount; ++a) {
            for (int r = 0; r < page.Areas[a].RowCount; ++r) {
                for (int c = 0; c < page.Areas[a].ColumnCount; ++c) {
                    const int lineNumber = line + 1;
                    // Only usedFields fields are copied; trailing columns are walked only for
                    // quote errors.
                    if (!SplitFields(lines.at(line++), &values, usedFields))
                        return Refuse(ListInvalid, BrokenQuote(lineNumber));
                    PatchColor &patch = page.Patches[out++];
                    if (!ParseDecimalInt(values.first(), &patch.ID))
                        return Refuse(NotAnInteger,
                                      ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                                   "line %1: patch identifier \"%2\" is not a number"))
                                          .arg(lineNumber)
                                          .arg(values.first()));
                    if (patch.ID < 1 || patch.ID > kMaxPatchId)
                        return Refuse(
                            ListInvalid,
                            ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1: patch identifier %2 is outside 1–%3"))
                                .arg(lineNumber)
                                .arg(patch.ID)
                                .arg(kMaxPatchId));
                    QString repeated;
                    // When Add returns false, the file is refused with the text it leaves in
                    // repeated; the line label passed in names where this identifier was read.
                    if (!places.Add(patch.ID, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1")).arg(lineNumber), &repeated))
                        return Refuse(ListInvalid, repeated);
                    patch.Area = a;
                    patch.Row = r;
                    patch.Column = c;
                    patch.ColorFormat = format;
                    for (int k = 0; k < channels; ++k) {
                        const int position = fields.position[k];
                        // values holds at most usedFields fields, so a row shorter than the
                        // header's colour columns is refused here.
                        if (position >= values.size())
                            return Refuse(ListInvalid,
                                          ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                                       "line %1: %2 fields, too few for the header"))
                                              .arg(lineNumber)
                                              .arg(values.size()));
                        double value = 0;
                        if (!ParseFiniteNumber(values.at(position), &value))
                            return Refuse(NotAnInteger,
                                          ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                                       "line %1: colour value \"%2\" is not a number"))
                                              .arg(lineNumber)
                                              .arg(values.at(position)));
                        if (!ColorValueInRange(format, value))
                            return Refuse(ListInvalid, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1: %2"))
                                                           .arg(lineNumber)
                                                           .arg(ColorRangeDetail(format, value)));
                        patch.ColorValue[k] = float(value);
                    }
                }
            }
        }
    }
    // The stored-chart limits are checked once, on the finished chart.
    return IsStorableChart(*chart)
               ? Success
               : Refuse(ListInvalid,
                        ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "the chart breaks the limits of a stored chart")));
}
