// Chart import from the target-configuration XML of another vendor's target-design tool: a base page with the
// patch size, an optional alignment bar and target pages that list their patches with device values.

#include "files/iodatafile.h"
#include "files/xmlchartimport.h"

#include "app/recordhelpers.h"
#include "app/storablechart.h"

#include <QSet>

#include <initializer_list>
#include <utility>

namespace {

using ChartDefinitionData::AreaPlacement;
using ChartDefinitionData::PatchColor;
using ChartDefinitionData::Sheet;
using xmlchart::ElementDetail;

// Reads one chart in a single pass. It reads the root colour space, the base page lengths, the
// patch and gap sizes shared by all pages, and a top offset built from margin, header and an
// optional top alignment bar. Each targetPage then fills the sheet its index names: PositionOf
// places its patches and the grouping forms them into areas. At the end the identifiers are
// renumbered across pages and the whole chart is checked. Lengths go through
// xmlchart::MillimetresToFixed and sums through Sum in 64 bits, so an overflow is refused rather
// than wrapped.
constexpr int kLeftOffset = 1100;
// Five millimetres in the fixed units, per the derived-page comment below; it replaces both left
// and top when pages are derived.
constexpr int kMargin = 500;
// Both kMargin sides of a derived page, added once in DerivedPageLength.
constexpr int kPageFrame = 1000;

// Outcome of RequiredLength, kept apart so that LengthResult can give a non-number and an overflow
// different error codes.
enum class NumberRead { Ok, NotANumber, TooLarge };

// A length in millimetres that must be a number.
NumberRead RequiredLength(const QDomElement &element, const char *name, int *fixed)
{
    double mm = 0;
    // Anything ParseFiniteNumber rejects reports NotANumber, unlike LooseLength, which reads it as
    // 0.
    if (!ParseFiniteNumber(element.attribute(QLatin1String(name)), &mm))
        return NumberRead::NotANumber;
    // A finite number still fails as TooLarge when its fixed value does not fit an int.
    return xmlchart::MillimetresToFixed(mm, fixed) ? NumberRead::Ok : NumberRead::TooLarge;
}

// A length taken as it converts: no number reads 0.
bool LooseLength(const QDomElement &element, const char *name, int *fixed)
{
    double mm = 0;
    // Only a value that parses but overflows is refused; the caller reports all four base lengths
    // with one shared message.
    if (!ParseFiniteNumber(element.attribute(QLatin1String(name)), &mm)) {
        *fixed = 0;
        return true;
    }
    return xmlchart::MillimetresToFixed(mm, fixed);
}

// Turns a NumberRead into the import's return code. Ok passes Success through. NotANumber refuses
// with NotAnInteger and quotes the raw attribute. TooLarge, the default branch, refuses with
// XmlLayoutInvalid. Callers stop at the first result that is not Success.
int LengthResult(const CIODataFile &io, NumberRead read, const QDomElement &element, const char *name)
{
    switch (read) {
    case NumberRead::Ok:
        return CIODataFile::Success;
    case NumberRead::NotANumber:
        return io.Refuse(
            CIODataFile::NotAnInteger,
            ElementDetail(element, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "%1 \"%2\" is not a number"))
                                       .arg(QLatin1String(name), element.attribute(QLatin1String(name)))));
    default:
        return io.Refuse(
            CIODataFile::XmlLayoutInvalid,
            ElementDetail(element,
                          ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "%1 is too large")).arg(QLatin1String(name))));
    }
}

// Detail for a page whose patches use both the Patch_ID form and the index form; the caller
// refuses it with NotAnInteger.
QString MixedForms(const QDomElement &patch)
{
    return ElementDetail(patch, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "Patch_ID and index mixed on one page")));
}

// Detail for a required child element that firstChildElement did not find under parent.
QString MissingElement(const QDomElement &parent, const char *tag)
{
    return ElementDetail(parent, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "no %1 element")).arg(QLatin1String(tag)));
}

// Adds in qint64 so that int terms and products cannot wrap midway, then lets FitsInt decide
// whether the total fits an int; false makes the caller refuse. For example, {leftMargin 2000,
// kLeftOffset} gives 3100.
bool Sum(std::initializer_list<qint64> terms, int *result)
{
    qint64 total = 0;
    for (const qint64 t : terms)
        total += t;
    return FitsInt(total, result);
}

// count patches, count - 1 gaps and the 5 mm margins on both sides.
bool DerivedPageLength(int count, int patch, int gap, int *length)
{
    // For example, 4 columns of 600 with gaps of 100 give 2400 + 300 + 1000 = 3700. A single patch
    // has count - 1 = 0 gaps.
    return Sum({qint64(count) * patch, qint64(count - 1) * gap, kPageFrame}, length);
}

// Position i of a page's patch order: down the columns, the last row shortened from the column shortFrom on
// when the page is filled row by row.
void PositionOf(qint64 i, int rows, qint64 shortFrom, PatchColor *patch)
{
    // Slots before shortFrom fill full columns from top to bottom: with 3 rows, slot 4 is row 1,
    // column 1. Callers set shortFrom below the cell count only when rows > 1, so the second
    // branch never divides by rows - 1 = 0.
    if (i < shortFrom) {
        patch->Row = int(i % rows);
        patch->Column = int(i / rows);
        return;
    }
    // Slots from shortFrom on fill columns one row shorter. Take 3 rows, 4 columns and 10 patches
    // by row: shortFrom = 2 × 3 = 6, so slots 0–5 fill columns 0 and 1. Slots 6–9 give (0, 2), (1,
    // 2), (0, 3) and (1, 3), which leaves row 2 with two cells.
    const qint64 j = i - shortFrom;
    const int shorter = rows - 1;
    patch->Row = int(j % shorter);
    // shortFrom is a whole number of columns, so shortFrom / rows is the first shortened column.
    patch->Column = int(shortFrom / rows + j / shorter);
}

// One targetPage's declared grid: rows, columns, the totalPatches count, and whether Priority is
// Row.
struct PageSpec {
    int rows = 0;
    int columns = 0;
    int total = 0;
    bool byRow = false;
};

} // namespace

// Returns Success or the refusal code. The chart is reset first, and the sheets are allocated once
// the page count is known, before any page is read.
int CIODataFile::ImportTargetConfigurationChart(ChartDefinitionDataSheets *chart, const QDomElement &root)
{
    xmlchart::ResetImportedChart(chart);
    // Both lambdas return Refuse's result, so any check can end the import with a single return.
    const auto invalid = [this](const QString &detail) { return Refuse(XmlLayoutInvalid, detail); };
    const auto notANumber = [this](const QDomElement &element, const char *name) {
        return Refuse(NotAnInteger,
                      ElementDetail(element, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "%1 \"%2\" is not a number")))
                          .arg(QLatin1String(name), element.attribute(QLatin1String(name))));
    };

    // The format for the whole chart; only values above FormatNone and up to Format8Color pass.
    // Each patch must later name the same format and carry format + 2 device values.
    const int format = ColorFormatFromText(root.attribute(QStringLiteral("colorSpace")), false);
    if (format <= ChartDefinitionData::FormatNone || format > ChartDefinitionData::Format8Color)
        return invalid(ElementDetail(root, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "unknown colour space \"%1\"")))
                           .arg(root.attribute(QStringLiteral("colorSpace"))));
    // Only the first basePageDescription counts; firstChildElement ignores any later ones.
    const QDomElement base = root.firstChildElement(QStringLiteral("basePageDescription"));
    if (base.isNull())
        return invalid(MissingElement(root, "basePageDescription"));
    int pageWidth = 0;
    int pageHeight = 0;
    int leftMargin = 0;
    int topMargin = 0;
    // Base lengths may be absent or not numbers and then read 0, which lets derivePages take over
    // below; short-circuiting stops at the first overflow.
    if (!LooseLength(base, "Width", &pageWidth) || !LooseLength(base, "Height", &pageHeight) ||
        !LooseLength(base, "leftMargin", &leftMargin) || !LooseLength(base, "topMargin", &topMargin))
        return invalid(
            ElementDetail(base, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "page size or margin too large"))));
    const QDomElement patchSize = base.firstChildElement(QStringLiteral("patchSpec"));
    if (patchSize.isNull())
        return invalid(MissingElement(base, "patchSpec"));
    int patchWidth = 0;
    int patchHeight = 0;
    int gapWidth = 0;
    int gapHeight = 0;
    int header = 0;
    // The five patch lengths are required. The loop returns the first failing length's code, so
    // the attributes after it go unchecked.
    for (const auto &length : {std::make_pair("patchWidth", &patchWidth), std::make_pair("patchHeight", &patchHeight),
                               std::make_pair("gapWidth", &gapWidth), std::make_pair("gapHeight", &gapHeight),
                               std::make_pair("headerLength", &header)}) {
        const int read =
            LengthResult(*this, RequiredLength(patchSize, length.first, length.second), patchSize, length.first);
        if (read != Success)
            return read;
    }

    // firstChildElement on a null element yields a null element, so a missing TargetConfiguration
    // also ends up at this check.
    const QDomElement design = root.firstChildElement(QStringLiteral("TargetConfiguration"))
                                   .firstChildElement(QStringLiteral("DesignSettings"));
    if (design.isNull())
        return invalid(ElementDetail(
            root, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "no TargetConfiguration/DesignSettings element"))));
    int left = 0;
    int top = 0;
    // The left edge is the left margin plus kLeftOffset; the top edge is the top margin plus the
    // header length.
    if (!Sum({leftMargin, kLeftOffset}, &left) || !Sum({topMargin, header}, &top))
        return invalid(ElementDetail(base, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "margins too large"))));
    const QDomElement bar = design.firstChildElement(QStringLiteral("AlignmentBar"));
    // Only IsTop exactly "True" counts; any other value, or a missing bar, leaves top unchanged.
    // Spacing is read only after Thickness succeeded.
    if (!bar.isNull() && bar.attribute(QStringLiteral("IsTop")) == QLatin1String("True")) {
        int thickness = 0;
        int spacing = 0;
        int read = LengthResult(*this, RequiredLength(bar, "Thickness", &thickness), bar, "Thickness");
        if (read == Success)
            read = LengthResult(*this, RequiredLength(bar, "Spacing", &spacing), bar, "Spacing");
        if (read != Success)
            return read;
        // A top bar moves the patches down by its thickness and spacing: top 1500 with thickness
        // 300 and spacing 200 gives 2000.
        if (!Sum({top, thickness, spacing}, &top))
            return invalid(ElementDetail(bar, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "alignment bar too large"))));
    }

    const QDomElement pagesElement = root.firstChildElement(QStringLiteral("pages"));
    if (pagesElement.isNull())
        return invalid(MissingElement(root, "pages"));
    int pageCount = 0;
    // The count sizes the sheets and gives the upper bound for each page's index attribute.
    for (QDomElement e = pagesElement.firstChildElement(QStringLiteral("targetPage")); !e.isNull();
         e = e.nextSiblingElement(QStringLiteral("targetPage")))
        ++pageCount;
    if (pageCount == 0)
        return invalid(
            ElementDetail(pagesElement, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "no targetPage element"))));
    // Sheets are filled through each page's index attribute, not in file order.
    chart->Sheets = NewChartSheets(size_t(pageCount));
    chart->SheetCount = pageCount;

    // The file's page size or margins missing: every page gets a size of its own grid and 5 mm margins.
    const bool derivePages = IsAnyZero(pageWidth, pageHeight, left, top);
    // The derived margins also drop kLeftOffset, the header and the alignment bar. Left and top
    // are shared by every page's placement, while page sizes are computed per page below.
    if (derivePages) {
        left = kMargin;
        top = kMargin;
    }
    AreaPlacement geometry{left, top, patchWidth, patchHeight, 0, 0};
    // The step from one patch to the next is patch plus gap, for example 600 + 100 = 700 across.
    if (!Sum({patchWidth, gapWidth}, &geometry.PatchWidthGap) ||
        !Sum({patchHeight, gapHeight}, &geometry.PatchHeightGap))
        return invalid(
            ElementDetail(patchSize, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "patch size and gap too large"))));
    // Every device value must lie within the host's range for this format, bounds included.
    const float low = m_host->GetColorMinValue(format);
    const float high = m_host->GetColorMaxValue(format);

    // pageRead marks each index taken. With as many indexes as elements, all distinct and in
    // 1..pageCount, every sheet is filled exactly once.
    QVector<bool> pageRead(pageCount, false);
    for (QDomElement pageElement = pagesElement.firstChildElement(QStringLiteral("targetPage"));
         !pageElement.isNull(); pageElement = pageElement.nextSiblingElement(QStringLiteral("targetPage"))) {
        int index = 0;
        if (!ParseDecimalInt(pageElement.attribute(QStringLiteral("index")), &index))
            return notANumber(pageElement, "index");
        // The index is one-based; 64 bits keep index - 1 from wrapping at the int minimum.
        const qint64 position = qint64(index) - 1;
        if (position < 0 || position >= pageCount || pageRead.at(int(position)))
            return invalid(ElementDetail(pageElement,
                                         ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                                      "page index %1 is outside 1–%2 or comes twice")))
                               .arg(index)
                               .arg(pageCount));
        pageRead[int(position)] = true;
        Sheet &page = chart->Sheets[position];

        PageSpec grid;
        if (!ParseDecimalInt(pageElement.attribute(QStringLiteral("Rows")), &grid.rows))
            return notANumber(pageElement, "Rows");
        if (!ParseDecimalInt(pageElement.attribute(QStringLiteral("Columns")), &grid.columns))
            return notANumber(pageElement, "Columns");
        if (!ParseDecimalInt(pageElement.attribute(QStringLiteral("totalPatches")), &grid.total))
            return notANumber(pageElement, "totalPatches");
        // Priority must be exactly Row or Column; it changes only how slots map to grid positions.
        const QString priority = pageElement.attribute(QStringLiteral("Priority"));
        if (priority != QLatin1String("Row") && priority != QLatin1String("Column"))
            return invalid(ElementDetail(pageElement, ReadDetail(QT_TRANSLATE_NOOP(
                                                          "CIODataFile", "Priority \"%1\" is neither Row nor Column")))
                               .arg(priority));
        grid.byRow = priority == QLatin1String("Row");
        const qint64 cells = qint64(grid.rows) * grid.columns;
        // cells is a 64-bit product, so rows × columns cannot wrap before the kMaxGridCells check;
        // total must lie in 1..cells.
        if (grid.rows < 1 || grid.columns < 1 || cells > xmlchart::kMaxGridCells || grid.total < 1 ||
            grid.total > cells)
            return invalid(
                ElementDetail(pageElement, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                                        "%1 patches do not fit %2 rows by %3 columns")))
                    .arg(grid.total)
                    .arg(grid.rows)
                    .arg(grid.columns));

        // The base size holds for every page unless pages are derived; then each page is sized by
        // its own columns and rows.
        page.Width = pageWidth;
        page.Height = pageHeight;
        if (derivePages && (!DerivedPageLength(grid.columns, patchWidth, gapWidth, &page.Width) ||
                            !DerivedPageLength(grid.rows, patchHeight, gapHeight, &page.Height)))
            return invalid(
                ElementDetail(pageElement, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "the page is too large"))));

        // Filled row by row with a short last row: after r full columns the columns are one row shorter. The
        // empty cells of that row stay out of the grid, which the grouping treats as placeholders.
        int shortRow = -1;
        // A shortFrom equal to cells means no shortened columns, since every slot lies below it.
        qint64 shortFrom = cells;
        // With Row priority, a remainder and more than one row, the remainder counts the
        // full-height columns: 10 patches over 4 columns leave 2, so shortFrom = 2 × rows. Column
        // priority keeps plain column order, and shortRow, the patch count of the last column,
        // goes to the grouping; 10 patches over 3 rows give 1.
        if (grid.byRow && grid.total % grid.columns != 0 && grid.rows > 1)
            shortFrom = qint64(grid.total % grid.columns) * grid.rows;
        else if (!grid.byRow && grid.total % grid.rows != 0)
            shortRow = grid.total % grid.rows;

        PatchList patches;
        PatchIdPlaces places;
        QSet<int> usedIndexes;
        // byIdCount counts Patch_ID patches and gives each its slot in file order; byIndex records
        // that the index form is in use. A page must keep to one form.
        int byIdCount = 0;
        bool byIndex = false;
        for (QDomElement patchElement = pageElement.firstChildElement(QStringLiteral("patchSpec"));
             !patchElement.isNull(); patchElement = patchElement.nextSiblingElement(QStringLiteral("patchSpec"))) {
            PatchColor patch;
            qint64 slot = 0;
            // A parsable Patch_ID selects the ID form; anything else falls back to the index
            // attribute.
            if (ParseDecimalInt(patchElement.attribute(QStringLiteral("Patch_ID")), &patch.ID)) {
                if (byIndex)
                    return Refuse(NotAnInteger, MixedForms(patchElement));
                // This bound keeps every ID slot below total, and so inside the grid.
                if (byIdCount >= grid.total)
                    return invalid(ElementDetail(patchElement, ReadDetail(QT_TRANSLATE_NOOP(
                                                                   "CIODataFile", "more patches than totalPatches %1")))
                                       .arg(grid.total));
                slot = byIdCount++;
            } else {
                if (byIdCount > 0)
                    return Refuse(NotAnInteger, MixedForms(patchElement));
                byIndex = true;
                int patchIndex = 0;
                if (!ParseDecimalInt(patchElement.attribute(QStringLiteral("index")), &patchIndex))
                    return notANumber(patchElement, "index");
                // An out-of-range or repeated index stops reading this page. The count check after
                // the loop then refuses the page, unless all totalPatches indexes were already
                // read; in that case the remaining patchSpec elements are ignored.
                if (patchIndex < 1 || patchIndex > grid.total || usedIndexes.contains(patchIndex))
                    break;
                usedIndexes.insert(patchIndex);
                patch.ID = patchIndex;
                // In the index form the index is both the identifier and the one-based slot.
                slot = patchIndex - 1;
            }
            // Each patch must restate the chart's colour space.
            if (ColorFormatFromText(patchElement.attribute(QStringLiteral("colorSpace")), false) != format)
                return invalid(
                    ElementDetail(patchElement, ReadDetail(QT_TRANSLATE_NOOP(
                                                    "CIODataFile", "colour space \"%1\" differs from the chart's")))
                        .arg(patchElement.attribute(QStringLiteral("colorSpace"))));
            // Values are separated by single spaces, after the ends are trimmed.
            const QStringList values =
                patchElement.attribute(QStringLiteral("deviceValues")).trimmed().split(QLatin1Char(' '));
            // The value count must equal format + 2 exactly; both extra and missing values are
            // refused.
            if (values.size() != format + 2)
                return invalid(
                    ElementDetail(patchElement, ReadDetail(QT_TRANSLATE_NOOP(
                                                    "CIODataFile", "%1 device values where the colour space has %2")))
                        .arg(values.size())
                        .arg(format + 2));
            for (int k = 0; k < values.size(); ++k) {
                double value = 0;
                if (!ParseFiniteNumber(values.at(k), &value))
                    return Refuse(NotAnInteger,
                                  ElementDetail(patchElement,
                                                ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                                             "device value \"%1\" is not a number")))
                                      .arg(values.at(k)));
                if (value < double(low) || value > double(high))
                    return invalid(ElementDetail(patchElement, ColorRangeDetail(format, value)));
                // Stored as float at ColorValue[k], in channel order.
                patch.ColorValue[k] = float(value);
            }
            QString repeated;
            // places catches an identifier repeated on this page and names the places by line.
            // Identifiers across pages are checked later, after renumbering.
            if (!places.Add(patch.ID, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1")).arg(patchElement.lineNumber()), &repeated))
                return invalid(repeated);
            patch.ColorFormat = format;
            // Row and column are set only after every check passed, so a refused patch is never
            // appended.
            PositionOf(slot, grid.rows, shortFrom, &patch);
            patches.append(patch);
        }
        // Catches a page with fewer patches than totalPatches; in the ID form, extra patches were
        // already refused inside the loop.
        if (patches.size() != grid.total)
            return invalid(ElementDetail(pageElement, ReadDetail(QT_TRANSLATE_NOOP(
                                                          "CIODataFile", "%1 patches where totalPatches is %2")))
                               .arg(patches.size())
                               .arg(grid.total));

        int placed = 0;
        // The grouping must succeed and place every patch; a shortfall is refused like a failure.
        if (GroupPatchesIntoAreas(&page, patches, SheetLayout{grid.rows, grid.columns}, geometry, shortRow, &placed) !=
                Success ||
            placed != grid.total)
            return invalid(ElementDetail(pageElement, ReadDetail(QT_TRANSLATE_NOOP(
                                                          "CIODataFile",
                                                          "the patches break into more than %1 areas or off the grid")))
                               .arg(kMaxAreaCount));
        // ChartPatchCount sums what the grouping stored in each page's PatchCount, which the
        // renumbering below also uses.
        chart->ChartPatchCount += page.PatchCount;
    }

    // Identifiers run on across the pages.
    qint64 offset = 0;
    // across checks uniqueness over the renumbered identifiers of the whole chart.
    PatchIdPlaces across;
    // Pages are renumbered in sheet order, that is by their index attribute, not by their order in
    // the file.
    for (int s = 0; s < chart->SheetCount; ++s) {
        Sheet &page = chart->Sheets[s];
        for (int p = 0; p < page.PatchCount; ++p) {
            // Each identifier is shifted by the patch count of all earlier sheets: with 10 patches
            // on sheet 1, ID 3 on sheet 2 becomes 13. The sum is 64-bit, so IsValidPatchId sees
            // the true value before it is narrowed.
            const qint64 id = page.Patches[p].ID + offset;
            if (!xmlchart::IsValidPatchId(id))
                return invalid(
                    ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "page %1: patch identifier %2 is outside 1–%3"))
                        .arg(s + 1)
                        .arg(id)
                        .arg(xmlchart::kMaxPatchId));
            page.Patches[p].ID = int(id);
            QString repeated;
            if (!across.Add(int(id), ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "page %1")).arg(s + 1), &repeated))
                return invalid(repeated);
        }
        offset += page.PatchCount;
    }
    // The last check holds the assembled chart against the limits of a stored chart as a whole.
    return IsStorableChart(*chart)
               ? Success
               : invalid(ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "the chart breaks the limits of a stored chart")));
}
