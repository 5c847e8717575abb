// Chart import from target-description XML: the chart's settings as element texts and the patches in an
// embedded CGATS block. The first stage lays the chart out from its sample locations or in file order; when the
// declared layout does not match the locations, the second stage takes rows and columns from the user.

#include "files/iodatafile.h"
#include "files/xmlchartimport.h"

#include "app/recordhelpers.h"
#include "app/storablechart.h"
#include "app/texthelpers.h"

#include <QRegularExpression>
#include <QSet>

#include <initializer_list>
#include <utility>

namespace {

using ChartDefinitionData::AreaPlacement;
using ChartDefinitionData::PatchColor;
using ChartDefinitionData::Sheet;
using xmlchart::ElementDetail;

// ReadChartName and ReadGeometry serve both stages: one stores the name, the other turns patch and
// gap lengths into an area placement and a page size for a given grid.
// ImportTargetDescriptionChart reads colour space, pages, rows, columns and recognition mode, then
// picks a layout from the first data row's location. Without A1 it hands the rows to
// ParseProfilerPatches and BuildSheetsByColumns; otherwise it checks and places each row itself.
// On a mismatch it stores the row count in *patchCount, and ReadTargetDefinitionWithLayout later
// rebuilds one page from the caller's rows and columns.
constexpr int kDefaultPatchSize = 600;
// Margin in fixed units, placed on the left and top of every page.
constexpr int kMargin = 500;
// Both margins, added once to each page length in ReadGeometry.
constexpr int kPageFrame = 1000;
// Marks a field that the CGATS names lack; as a location index it lets every row pass the
// column-layout length check.
constexpr int kNoField = -1;

// One shared expression, built on first use, that splits on any run of white space.
const QRegularExpression &WhiteSpace()
{
    static const QRegularExpression expression(QStringLiteral("\\s+"));
    return expression;
}

// A missing child gives a null element, so it reads like an element with no text.
QString ChildText(const QDomElement &root, const char *tag)
{
    return root.firstChildElement(QLatin1String(tag)).text();
}

// The chart's name from the name element, refused when longer than a name may be.
int ReadChartName(const CIODataFile &io, const QDomElement &root, QString *name)
{
    const QDomElement element = root.firstChildElement(QStringLiteral("name"));
    *name = element.text();
    QString detail;
    // TextFits writes the refusal detail; *name is already stored even when the name is refused.
    if (!xmlchart::TextFits(element, nullptr, *name, &detail))
        return io.Refuse(CIODataFile::XmlLayoutInvalid, detail);
    return CIODataFile::Success;
}

// Millimetres with any "mm" removed; no number counts as 0. False when the result does not fit an int.
bool ReadLength(const QDomElement &root, const char *tag, int *fixed)
{
    QString text = ChildText(root, tag);
    // Every occurrence of "mm" is removed before parsing; text that still fails to parse reads as
    // 0 rather than being refused.
    text.remove(QStringLiteral("mm"));
    double mm = 0;
    if (!ParseFiniteNumber(text, &mm))
        mm = 0;
    // Only an overflowing conversion fails.
    return xmlchart::MillimetresToFixed(mm, fixed);
}

// Patch size, gaps, area geometry and page template shared by both stages.
struct Geometry {
    // Origin at kMargin, patch width and height, and the patch-plus-gap steps.
    AreaPlacement area;
    // Only Width and Height are set; ReadGeometry resets everything else to Sheet()'s defaults.
    Sheet page;
};

// Refuses an empty grid before touching geometry. Otherwise the lengths are read and the page size
// is formed, and either can still be refused.
int ReadGeometry(const CIODataFile &io, const QDomElement &root, int rows, int columns, Geometry *geometry)
{
    const auto invalid = [&io](const QString &detail) { return io.Refuse(CIODataFile::XmlLayoutInvalid, detail); };
    if (rows < 1 || columns < 1)
        return invalid(
            ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "%1 rows by %2 columns is no layout")).arg(rows).arg(columns));
    int w = 0;
    int h = 0;
    int gx = 0;
    int gy = 0;
    if (!ReadLength(root, "patchWidth", &w) || !ReadLength(root, "patchHeight", &h) ||
        !ReadLength(root, "horizontalGap", &gx) || !ReadLength(root, "verticalGap", &gy))
        return invalid(ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "a patch size or gap is too large")));
    // A zero or negative patch length, including one that did not parse, falls back to
    // kDefaultPatchSize; gaps keep whatever they read.
    if (w < 1)
        w = kDefaultPatchSize;
    if (h < 1)
        h = kDefaultPatchSize;
    AreaPlacement &area = geometry->area;
    area = AreaPlacement{kMargin, kMargin, w, h, 0, 0};
    // The page spans the grid plus kPageFrame. For example, 4 columns of 600 with gaps of 100 give
    // 2400 + 300 + 1000 = 3700; gaps of -1200 give 2400 - 3600 + 1000 = -200, which is refused.
    geometry->page = Sheet();
    // A negative gap is used as it is; only a page that vanishes or overflows is refused.
    if (!FitsInt(qint64(w) + gx, &area.PatchWidthGap) || !FitsInt(qint64(h) + gy, &area.PatchHeightGap) ||
        !FitsInt(qint64(columns) * w + qint64(columns - 1) * gx + kPageFrame, &geometry->page.Width) ||
        !FitsInt(qint64(rows) * h + qint64(rows - 1) * gy + kPageFrame, &geometry->page.Height) ||
        geometry->page.Width < 1 || geometry->page.Height < 1)
        return invalid(
            ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "the page of %1 rows by %2 columns is too large or vanishes"))
                .arg(rows)
                .arg(columns));
    return CIODataFile::Success;
}

// The CGATS block's field positions as the first stage names them.
struct FirstStageFields {
    // Number of field names; every location-layout row must match it.
    int count = 0;
    // Position of SAMPLE_ID, which is required.
    int id = kNoField;
    // Position of SAMPLE_LOC, or kNoField, which selects the column layout.
    int location = kNoField;
    // Position of each colour channel in channel order, with kNoField where a name is missing.
    QVector<int> colors;
};

// True only when SAMPLE_ID and every channel name of the format are present; SAMPLE_LOC is
// optional. When a name repeats, its last position wins.
bool ReadFieldNames(const QString &line, int format, FirstStageFields *fields)
{
    static const char *const kRgb[] = {"RGB_R", "RGB_G", "RGB_B"};
    static const char *const kCmyk[] = {"CMYK_C", "CMYK_M", "CMYK_Y", "CMYK_K"};
    const QStringList names = line.split(WhiteSpace(), Qt::SkipEmptyParts);
    const int channels = format + 2;
    // Any format other than RGB takes the CMYK names; the caller admits only RGB and CMYK.
    const char *const *colorNames = format == ChartDefinitionData::FormatRGB ? kRgb : kCmyk;
    fields->count = names.size();
    // Every channel starts at kNoField, so that a missing name shows in the final check.
    fields->colors.fill(kNoField, channels);
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        if (name == QLatin1String("SAMPLE_ID"))
            fields->id = i;
        else if (name == QLatin1String("SAMPLE_LOC"))
            fields->location = i;
        for (int k = 0; k < channels; ++k) {
            if (name == QLatin1String(colorNames[k]))
                fields->colors[k] = i;
        }
    }
    return fields->id != kNoField && !fields->colors.contains(kNoField);
}

} // namespace

// Fills chart by the first stage; *patchCount is written only when the declared layout disagrees
// with the sample locations.
int CIODataFile::ImportTargetDescriptionChart(ChartDefinitionDataSheets *chart, int *patchCount,
                                              const QDomElement &root)
{
    xmlchart::ResetImportedChart(chart);
    const int named = ReadChartName(*this, root, &chart->ChartName);
    if (named != Success)
        return named;
    const auto invalid = [this](const QString &detail) { return Refuse(XmlLayoutInvalid, detail); };

    const QDomElement colorSpace = root.firstChildElement(QStringLiteral("colorSpace"));
    if (colorSpace.isNull())
        return Refuse(XmlElementMissing,
                      ElementDetail(root, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "no colorSpace element"))));
    const int format = ColorFormatFromText(colorSpace.text(), false);
    if (format != ChartDefinitionData::FormatRGB && format != ChartDefinitionData::FormatCMYK)
        return invalid(ElementDetail(colorSpace, ReadDetail(QT_TRANSLATE_NOOP(
                                                     "CIODataFile", "colour space \"%1\" is neither RGB nor CMYK")))
                           .arg(colorSpace.text()));
    int pages = 0;
    // A page count that is missing, unparsable or zero means one page; only a negative count is
    // refused. For example, "3" gives 3 and "x" gives 1.
    if (!ParseDecimalInt(ChildText(root, "pages"), &pages) || pages == 0)
        pages = 1;
    if (pages < 0)
        return invalid(ElementDetail(root.firstChildElement(QStringLiteral("pages")),
                                     ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "page count %1 is negative")))
                           .arg(pages));
    int rows = 0;
    int columns = 0;
    // rows and columns must both be present and integers; ReadGeometry checks their range.
    for (const auto &count : {std::make_pair("rows", &rows), std::make_pair("columns", &columns)}) {
        const QDomElement element = root.firstChildElement(QLatin1String(count.first));
        if (element.isNull())
            return Refuse(XmlElementMissing,
                          ElementDetail(root, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "no %1 element"))
                                                  .arg(QLatin1String(count.first))));
        if (!ParseDecimalInt(element.text(), count.second))
            return Refuse(
                NotAnInteger,
                ElementDetail(
                    element,
                    ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "\"%1\" is not an integer")).arg(element.text())));
    }
    Geometry geometry;
    // Geometry is checked before the data, so a bad grid is refused without reading the CGATS
    // block.
    const int read = ReadGeometry(*this, root, rows, columns, &geometry);
    if (read != Success)
        return read;
    const QDomElement recog = root.firstChildElement(QStringLiteral("recog"));
    // Without a recog element the mode defaults to RecogCombine.
    chart->Recog = recog.isNull() ? int(ChartDefinitionData::RecogCombine) : RecogModeFromText(recog.text());

    const QStringList lines = SplitTextLines(ChildText(root, "targetdefinition"));
    // A result at or past the end of lines means no such line was found.
    const int nameLine = FindLineIndex(lines, 0, QStringLiteral("BEGIN_DATA_FORMAT"));
    if (nameLine >= lines.size())
        return invalid(
            ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "targetdefinition: no field names (BEGIN_DATA_FORMAT)")));
    FirstStageFields fields;
    if (!ReadFieldNames(lines.at(nameLine), format, &fields))
        return invalid(
            ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                         "targetdefinition: the field names lack SAMPLE_ID or a colour field of %1"))
                .arg(ColorFormatToText(format)));
    // Data rows are searched for only after the field-name line.
    const int firstData = FindLineIndex(lines, nameLine + 1, QStringLiteral("BEGIN_DATA"));
    if (firstData >= lines.size())
        return invalid(ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "targetdefinition: no data rows (BEGIN_DATA)")));
    const QStringList firstTokens = lines.at(firstData).split(WhiteSpace(), Qt::SkipEmptyParts);
    // The first data row decides the layout, so it must reach the location field.
    if (fields.location != kNoField && fields.location >= firstTokens.size())
        return invalid(
            ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "targetdefinition: data row 1 has no sample location")));

    // A missing SAMPLE_LOC, or a first location other than A1, selects the file-order layout.
    if (fields.location == kNoField || firstTokens.at(fields.location) != QLatin1String("A1")) {
        // Column layout: file order, column by column, spread across the declared pages.
        const CgatsRows dataRows = ReadEmbeddedCgatsRows(lines, fields.location);
        // With no location field, fields.location is -1, so no row can fail this check.
        for (int i = 0; i < dataRows.size(); ++i) {
            if (dataRows.at(i).size() <= fields.location)
                return invalid(
                    ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "targetdefinition: data row %1 has no sample location"))
                        .arg(i + 1));
        }
        PatchList patches;
        if (ParseProfilerPatches(&patches, format, fields.colors, dataRows) != Success)
            return XmlLayoutInvalid; // with the row's detail
        // Every declared page is passed here; the second stage passes a single page and false for
        // the last argument.
        if (BuildSheetsByColumns(chart, patches, unsigned(pages), SheetLayout{rows, columns}, geometry.area,
                                 geometry.page, true) != Success)
            return XmlLayoutInvalid; // with the builder's detail
        return IsStorableChart(*chart)
                   ? Success
                   : invalid(
                         ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "the chart breaks the limits of a stored chart")));
    }

    // Location layout.
    CgatsRows dataRows;
    // Rows run from the first data line up to END_DATA or the end of the text, each split on white
    // space.
    for (int i = firstData; i < lines.size() && lines.at(i) != QLatin1String("END_DATA"); ++i)
        dataRows.append(lines.at(i).split(WhiteSpace(), Qt::SkipEmptyParts));
    int derivedColumns = 0;
    int derivedRows = 0;
    int derivedPages = 0;
    // Columns are counted across all pages: 2 pages of 4 columns with 3 rows need 8 derived
    // columns, 3 derived rows and 24 data rows.
    DeriveLayoutFromSampleNames(&derivedColumns, &derivedRows, &derivedPages, dataRows, fields.location, true);
    // Short-circuit order keeps the products within 64 bits: the derived columns are at most a few hundred.
    if (qint64(derivedColumns) != qint64(pages) * columns || derivedRows != rows ||
        qint64(dataRows.size()) != qint64(derivedColumns) * rows) {
        *patchCount = dataRows.size();
        // A question for the caller, unless it cannot ask: then this is why the file is refused.
        return invalid(ReadDetail(QT_TRANSLATE_NOOP(
            "CIODataFile", "the declared pages, rows and columns do not match the sample locations")));
    }

    // pages x columns x rows equals the number of data rows here, so these lists are bounded by the file.
    const float low = m_host->GetColorMinValue(format);
    const float high = m_host->GetColorMaxValue(format);
    // One patch list per declared page, filled as the rows pass their checks; the sheets are
    // allocated only after every row passed.
    QVector<PatchList> pageLists(pages);
    // taken holds one key per location. The key n × rows + row is distinct for each pair because
    // row < rows: with 3 rows, n 2 with row 0 gives 6, and n 1 with row 2 gives 5.
    QSet<qint64> taken;
    PatchIdPlaces places;
    for (int i = 0; i < dataRows.size(); ++i) {
        const QStringList &tokens = dataRows.at(i);
        // "targetdefinition: data row 3: " and what is wrong with the row.
        const auto rowDetail = [i](const QString &what) {
            return ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "targetdefinition: data row %1: %2"))
                .arg(QString::number(i + 1), what);
        };
        // Unlike the column layout, each row here must have exactly as many tokens as there are
        // field names.
        if (tokens.size() != fields.count)
            return invalid(
                rowDetail(ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "%1 fields where the field names give %2"))
                              .arg(tokens.size())
                              .arg(fields.count)));
        PatchColor patch;
        if (!ParseDecimalInt(tokens.at(fields.id), &patch.ID))
            return Refuse(
                NotAnInteger,
                rowDetail(ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "patch identifier \"%1\" is not a number"))
                              .arg(tokens.at(fields.id))));
        if (!xmlchart::IsValidPatchId(patch.ID))
            return invalid(rowDetail(ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "patch identifier %1 is outside 1–%2"))
                                         .arg(patch.ID)
                                         .arg(xmlchart::kMaxPatchId)));
        QString repeated;
        // A repeated identifier is refused with both data rows named.
        if (!places.Add(patch.ID, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "data row %1")).arg(i + 1), &repeated))
            return invalid(ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "targetdefinition: %1")).arg(repeated));
        const QString &location = tokens.at(fields.location);
        // ColumnLettersToNumber turns the location into n; an n below 1 or past the last declared
        // page is refused.
        const int n = ColumnLettersToNumber(location);
        if (n < 1 || (n - 1) / columns >= pages)
            return invalid(rowDetail(
                ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "sample location \"%1\" lies on no declared page"))
                    .arg(location)));
        const int page = (n - 1) / columns;
        // Columns run mirrored within a page. With 4 columns, n = 6 lies on page index 1, the
        // second page, and (6 - 1) % 4 = 1 gives column 4 - 1 - 1 = 2.
        patch.Column = columns - 1 - (n - 1) % columns;
        int number = 0;
        // The row number is the location's digits as RegExpMatch finds them, and it must lie in
        // 1..rows.
        if (!ParseDecimalInt(RegExpMatch(location, QStringLiteral("[0-9]+")), &number))
            return Refuse(
                NotAnInteger,
                rowDetail(ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "sample location \"%1\" has no row number"))
                              .arg(location)));
        if (number < 1 || number > rows)
            return invalid(
                rowDetail(ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "sample location \"%1\" has a row outside 1–%2"))
                              .arg(location, QString::number(rows))));
        patch.Row = number - 1;
        if (taken.contains(qint64(n) * rows + patch.Row))
            return invalid(rowDetail(
                ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "sample location \"%1\" comes twice")).arg(location)));
        taken.insert(qint64(n) * rows + patch.Row);
        patch.ColorFormat = format;
        // Colour values come from the fields found by name, in channel order, and must lie within
        // the host's range, bounds included.
        for (int k = 0; k < fields.colors.size(); ++k) {
            double value = 0;
            const QString &token = tokens.at(fields.colors.at(k));
            if (!ParseFiniteNumber(token, &value))
                return Refuse(
                    NotAnInteger,
                    rowDetail(ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "colour value \"%1\" is not a number"))
                                  .arg(token)));
            if (value < double(low) || value > double(high))
                return invalid(rowDetail(ColorRangeDetail(format, value)));
            patch.ColorValue[k] = float(value);
        }
        pageLists[page].append(patch);
    }

    // Reached only when every row passed, so a refused row leaves no sheets allocated.
    chart->Sheets = NewChartSheets(size_t(pages));
    chart->SheetCount = pages;
    const qint64 perPage = qint64(rows) * columns;
    for (int s = 0; s < pages; ++s) {
        Sheet &page = chart->Sheets[s];
        page.Width = geometry.page.Width;
        page.Height = geometry.page.Height;
        // Each page must be full, holding rows × columns patches.
        if (pageLists.at(s).size() != perPage)
            return invalid(ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                        "page %1 has %2 patches where %3 rows by %4 columns take %5"))
                               .arg(s + 1)
                               .arg(pageLists.at(s).size())
                               .arg(rows)
                               .arg(columns)
                               .arg(perPage));
        int placed = 0;
        // -1 as shortRow keeps every row of the grid full.
        if (GroupPatchesIntoAreas(&page, pageLists.at(s), SheetLayout{rows, columns}, geometry.area, -1, &placed) !=
                Success ||
            placed != perPage)
            return invalid(
                ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                             "page %1: the patches break into more than %2 areas or off the grid"))
                    .arg(s + 1)
                    .arg(kMaxAreaCount));
        chart->ChartPatchCount += page.PatchCount;
    }
    return IsStorableChart(*chart)
               ? Success
               : invalid(ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "the chart breaks the limits of a stored chart")));
}

// Entry point of the second stage, with rows and columns from the caller; the reading runs inside
// GuardedImport.
int CIODataFile::ImportTargetDefinitionWithLayout(ChartDefinitionDataSheets *chart, const QString &path, int rows,
                                                  int columns)
{
    return GuardedImport(chart, [&] { return ReadTargetDefinitionWithLayout(chart, path, rows, columns); });
}

int CIODataFile::ReadTargetDefinitionWithLayout(ChartDefinitionDataSheets *chart, const QString &path, int rows,
                                                int columns)
{
    // Starts from an empty failure detail, since this path loads the file itself.
    m_failureDetail.clear();
    QDomDocument document;
    QString detail;
    const int loaded = LoadXmlDocument(path, document, &detail);
    if (loaded != Success)
        return Refuse(loaded, detail);
    const QDomElement root = document.documentElement();
    xmlchart::ResetImportedChart(chart);
    const int named = ReadChartName(*this, root, &chart->ChartName);
    if (named != Success)
        return named;
    Geometry geometry;
    // The caller's rows and columns replace any in the file; the file's pages, colorSpace and
    // recog elements are not read here.
    const int read = ReadGeometry(*this, root, rows, columns, &geometry);
    if (read != Success)
        return read;

    const QStringList lines = SplitTextLines(ChildText(root, "targetdefinition"));
    int fieldCount = 0;
    // A missing or unparsable NUMBER_OF_FIELDS is passed on as 0.
    if (!ParseDecimalInt(FindKeywordValue(lines, QStringLiteral("NUMBER_OF_FIELDS"), WhiteSpace()), &fieldCount))
        fieldCount = 0;
    QVector<int> fields;
    int format = ChartDefinitionData::FormatNone;
    // The colour format comes from the data format's field names, not from a colorSpace element.
    if (ParseCgatsDataFormat(&fields, &format, fieldCount, lines) != Success)
        return Refuse(
            XmlLayoutInvalid,
            ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "targetdefinition: no RGB or CMYK fields in the data format")));
    // Position 1 of fields is taken as the location field, and format + 2 positions from position
    // 2 as the colour channels; value() gives kNoField when the list has fewer than two entries.
    const QVector<int> colors = fields.mid(2, format + 2);
    PatchList patches;
    if (ParseProfilerPatches(&patches, format, colors, ReadEmbeddedCgatsRows(lines, fields.value(1, kNoField))) !=
        Success)
        return XmlLayoutInvalid; // with the row's detail
    // Every patch goes onto a single page of the caller's grid.
    if (BuildSheetsByColumns(chart, patches, 1, SheetLayout{rows, columns}, geometry.area, geometry.page, false) !=
        Success)
        return XmlLayoutInvalid; // with the builder's detail
    return IsStorableChart(*chart)
               ? Success
               : Refuse(XmlLayoutInvalid,
                        ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "the chart breaks the limits of a stored chart")));
}
