// Chart import from CxF3 chart files: the object and colour readers and the layout taken from the writing
// tool's custom attribute block.

#include "files/iodatafile.h"
#include "files/xmlchartimport.h"

#include "app/storablechart.h"

namespace {

using ChartDefinitionData::AreaPlacement;
using ChartDefinitionData::PatchColor;
using ChartDefinitionData::Sheet;
using xmlchart::ElementDetail;

// Number of extra-ink slots: it sizes the spot-colour bookkeeping and sets how many PLUS_k_COLOR
// attributes are read, and extra-ink values are stored from colour slot 4 on.
constexpr int kExtraInkSlots = 4;
// Margin, in the same units MillimetresToFixed gives, set both left and top when the file's page
// size or margins are incomplete.
constexpr int kMargin = 500;
// Amount added to the patch block's width and height to give a page size when the file's is
// incomplete, so the page covers the default margin on both sides.
constexpr int kPageFrame = 1000;

// Reads a child element's text as a whole decimal number, so a fractional text such as "12.5"
// fails here; false also when the element is missing, as it always is under a null parent.
bool ParseColorInteger(const QDomElement &parent, const char *tag, double *value)
{
    const QDomElement element = parent.firstChildElement(QLatin1String(tag));
    int v = 0;
    if (element.isNull() || !ParseDecimalInt(element.text(), &v))
        return false;
    *value = v;
    return true;
}

// Like ParseColorInteger but any finite number is accepted, fractions included.
bool ParseColorNumber(const QDomElement &parent, const char *tag, double *value)
{
    const QDomElement element = parent.firstChildElement(QLatin1String(tag));
    return !element.isNull() && ParseFiniteNumber(element.text(), value);
}

// The identifier from the first digit of the "Id" on; false when that is no number.
bool IdFromAttribute(const QString &text, int *id)
{
    // Scans for the first digit and parses from there, so "P12" gives 12; an empty or digitless
    // text gives false.
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'))
            return ParseDecimalInt(text.mid(i), id);
    }
    return false;
}

// An integer attribute; false when absent or no number.
bool IntAttribute(const QDomElement &element, const char *name, int *value)
{
    return ParseDecimalInt(element.attribute(QLatin1String(name)), value);
}

// A length in millimetres that may be left out: no number reads 0. False only for a negative or oversized one.
bool OptionalLength(const QDomElement &element, const char *name, int *fixed)
{
    // A value that is not a number is taken as left out and reads 0, which later makes
    // ImportCxfChart build its own page size and margins.
    double mm = 0;
    if (!ParseFiniteNumber(element.attribute(QLatin1String(name)), &mm)) {
        *fixed = 0;
        return true;
    }
    return xmlchart::MillimetresToFixed(mm, fixed) && *fixed >= 0;
}

// A required patch size: it must parse and convert to a strictly positive amount, so one that
// converts to 0 fails.
bool PatchSize(const QDomElement &element, const char *name, int *fixed)
{
    double mm = 0;
    return ParseFiniteNumber(element.attribute(QLatin1String(name)), &mm) && xmlchart::MillimetresToFixed(mm, fixed) &&
           *fixed > 0;
}

} // namespace

// Fills values[0..2] with R, G, B or values[0..3] with CMYK, then values[4 + slot] for each spot
// colour, checking every value against the host's bounds for the format; returns Success or the
// refusal code with a detail naming the element at fault.
int CIODataFile::ReadCxfColorValues(float *values, const QDomElement &object, int colorFormat,
                                    const QStringList &inkNames) const
{
    const QDomElement device = object.firstChildElement(QStringLiteral("cc:DeviceColorValues"));
    if (device.isNull())
        return Refuse(CxfColorInvalid,
                      ElementDetail(object, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "no cc:DeviceColorValues"))));
    // The format is checked before it selects the value bounds and the spot count below.
    if (colorFormat <= ChartDefinitionData::FormatNone || colorFormat > ChartDefinitionData::Format8Color)
        return Refuse(CxfColorInvalid,
                      ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "unknown colour format %1")).arg(colorFormat));
    const float low = m_host->GetColorMinValue(colorFormat);
    const float high = m_host->GetColorMaxValue(colorFormat);
    // Bounds are inclusive; a rejected value is not stored, and the caller then builds the
    // refusal.
    auto store = [values, low, high](int slot, double value) {
        if (value < double(low) || value > double(high))
            return false;
        values[slot] = float(value);
        return true;
    };
    // The element of a value that is missing, no number or out of range.
    auto refuseValue = [this, colorFormat](const QDomElement &parent, const char *tag) {
        const QDomElement element = parent.firstChildElement(QLatin1String(tag));
        if (element.isNull())
            return Refuse(
                CxfColorInvalid,
                ElementDetail(parent, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "no %1")).arg(QLatin1String(tag))));
        double value = 0;
        // Only reached after a failure: for RGB a text that is a number but not whole ("12.5") is
        // a format error; otherwise the value parsed, so it must have been out of range, which the
        // last return reports.
        if (!ParseFiniteNumber(element.text(), &value) ||
            (colorFormat == ChartDefinitionData::FormatRGB && !ParseColorInteger(parent, tag, &value)))
            return Refuse(CxfColorInvalid,
                          ElementDetail(element, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                                              "\"%1\" is not a number of this format"))
                                                     .arg(element.text())));
        return Refuse(CxfColorInvalid, ElementDetail(element, ColorRangeDetail(colorFormat, value)));
    };

    if (colorFormat == ChartDefinitionData::FormatRGB) {
        const QDomElement rgb = device.firstChildElement(QStringLiteral("cc:ColorRGB"));
        const char *const tags[] = {"cc:R", "cc:G", "cc:B"};
        for (int k = 0; k < 3; ++k) {
            double value = 0;
            // When cc:ColorRGB itself is missing, the first tag already fails and the refusal
            // names cc:ColorRGB under cc:DeviceColorValues instead of a channel.
            if (!ParseColorInteger(rgb, tags[k], &value) || !store(k, value))
                return refuseValue(rgb.isNull() ? device : rgb, rgb.isNull() ? "cc:ColorRGB" : tags[k]);
        }
        return Success;
    }

    // The plain CMYK format and the formats with extra inks read their four process values from
    // differently named elements.
    const QDomElement cmyk = device.firstChildElement(colorFormat == ChartDefinitionData::FormatCMYK
                                                          ? QStringLiteral("cc:ColorCMYK")
                                                          : QStringLiteral("cc:ColorCMYKPlusN"));
    const char *const tags[] = {"cc:Cyan", "cc:Magenta", "cc:Yellow", "cc:Black"};
    for (int k = 0; k < 4; ++k) {
        double value = 0;
        if (!ParseColorNumber(cmyk, tags[k], &value) || !store(k, value))
            return refuseValue(cmyk.isNull() ? device : cmyk,
                               cmyk.isNull() ? (colorFormat == ChartDefinitionData::FormatCMYK ? "cc:ColorCMYK"
                                                                                               : "cc:ColorCMYKPlusN")
                                             : tags[k]);
    }

    // Each spot colour goes to the slot of its ink; every extra-ink slot of the format is filled exactly once,
    // so a foreign name can never overwrite Black or reach past the format's last value.
    const int spots = colorFormat - 2;
    // Only the inks the format uses can be matched, so a slot found by indexOf is always below the
    // size of this list.
    const QStringList names = inkNames.mid(0, spots);
    bool filled[kExtraInkSlots] = {};
    QDomElement spot = cmyk.firstChildElement(QStringLiteral("cc:SpotColor"));
    // Spot colours are taken in document order; cc:SpotColor elements beyond the format's count
    // are ignored.
    for (int s = 0; s < spots; ++s, spot = spot.nextSiblingElement(QStringLiteral("cc:SpotColor"))) {
        // With three spots expected and only one present, the refusal at s = 1 reads "2 of its 3
        // spot colours are missing".
        if (spot.isNull())
            return Refuse(CxfColorInvalid,
                          ElementDetail(cmyk, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                                           "%1 of its %2 spot colours are missing")))
                              .arg(spots - s)
                              .arg(spots));
        const QDomElement name = spot.firstChildElement(QStringLiteral("cc:Name"));
        if (name.isNull())
            return refuseValue(spot, "cc:Name");
        // The slot is the ink's place among the chart's inks, not the spot's place in the file, so
        // spots may come in any order.
        const int slot = names.indexOf(name.text());
        if (slot < 0 || filled[slot])
            return Refuse(
                CxfColorInvalid,
                ElementDetail(name, ReadDetail(QT_TRANSLATE_NOOP(
                                        "CIODataFile", "spot colour \"%1\" is not one of the chart's extra inks "
                                                       "or comes twice")))
                    .arg(name.text()));
        double value = 0;
        // The value goes after the four process values, at 4 + slot.
        if (!ParseColorNumber(spot, "cc:Percentage", &value) || !store(4 + slot, value))
            return refuseValue(spot, "cc:Percentage");
        filled[slot] = true;
    }
    return Success;
}

// Reads each cc:Object under cc:Resources/cc:ObjectCollection into a patch in document order, with
// its colour values, identifier and format appended to patches; it stops at the first object that
// fails.
int CIODataFile::ReadCxfObjects(PatchList *patches, const QDomElement &root, int colorFormat,
                                const QStringList &inkNames) const
{
    const QDomElement collection = root.firstChildElement(QStringLiteral("cc:Resources"))
                                       .firstChildElement(QStringLiteral("cc:ObjectCollection"));
    if (collection.isNull() || !collection.hasChildNodes())
        return Refuse(CxfObjectsInvalid,
                      ReadDetail(QT_TRANSLATE_NOOP(
                          "CIODataFile", "no patch objects: cc:Resources/cc:ObjectCollection is missing or empty")));
    // The number of child nodes bounds the loop; position counts the objects read, from 1.
    const int limit = collection.childNodes().count();
    int position = 0;
    PatchIdPlaces places;
    for (QDomElement object = collection.firstChildElement(QStringLiteral("cc:Object"));
         !object.isNull() && position < limit; object = object.nextSiblingElement(QStringLiteral("cc:Object"))) {
        ++position;
        PatchColor patch;
        if (ReadCxfColorValues(patch.ColorValue, object, colorFormat, inkNames) != Success)
            return CxfObjectsInvalid; // with the colour reader's detail
        // Without a usable number the object's place counts from 1: 0 means "no identifier" to the editor.
        if (!IdFromAttribute(object.attribute(QStringLiteral("Id")), &patch.ID))
            patch.ID = position;
        // Fallback identifiers are checked as well, so a collection with more objects than the
        // range allows is refused.
        if (!xmlchart::IsValidPatchId(patch.ID))
            return Refuse(CxfObjectsInvalid,
                          ElementDetail(object, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                                             "patch identifier %1 is outside 1–9999")))
                              .arg(patch.ID));
        QString repeated;
        // places remembers each identifier with its line, so a repeat is refused with a text
        // naming both occurrences.
        if (!places.Add(patch.ID, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1")).arg(object.lineNumber()), &repeated))
            return Refuse(CxfObjectsInvalid, repeated);
        patch.ColorFormat = colorFormat;
        patches->append(patch);
    }
    return Success;
}

// Resets the chart, reads format, ink names, grid size and lengths from the writing tool's custom
// attributes, then reads the patch objects with that format and those inks, chooses a sheet
// builder by measuring instrument and checks the result can be stored.
int CIODataFile::ImportCxfChart(ChartDefinitionDataSheets *chart, const QDomElement &root)
{
    // Reset comes first, so a chart refused at any later step is left reset instead of holding a
    // previous chart.
    xmlchart::ResetImportedChart(chart);
    const QDomElement attributes = root.firstChildElement(QStringLiteral("cc:CustomResources"))
                                       .firstChildElement(QStringLiteral("xrp:Prism"))
                                       .firstChildElement(QStringLiteral("xrp:CustomAttributes"));
    if (attributes.isNull())
        return Refuse(
            CxfChartInvalid,
            ReadDetail(QT_TRANSLATE_NOOP(
                "CIODataFile", "not a CxF3 file of the supported kind: no patch layout in its custom resources")));
    // The attribute that fails a requirement is named in the refusal.
    auto refuseAttribute = [this, &attributes](const char *name) {
        return Refuse(CxfChartInvalid,
                      ElementDetail(attributes, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "%1 \"%2\" is not usable")))
                          .arg(QLatin1String(name), attributes.attribute(QLatin1String(name))));
    };

    const int format = ColorFormatFromText(attributes.attribute(QStringLiteral("ColorSpace")), true);
    if (format <= ChartDefinitionData::FormatNone || format > ChartDefinitionData::Format8Color)
        return refuseAttribute("ColorSpace");
    QStringList inkNames;
    // Each ink name is the text before the first '|', so "Orange|x" gives "Orange"; an absent
    // attribute adds an empty name, keeping the list at one entry per slot.
    for (int k = 1; k <= kExtraInkSlots; ++k)
        inkNames << attributes.attribute(QStringLiteral("PLUS_%1_COLOR").arg(k)).section(QLatin1Char('|'), 0, 0);

    int columns = 0;
    int rows = 0;
    int pages = 0;
    if (!IntAttribute(attributes, "NumberPatchColumns", &columns) || columns < 1)
        return refuseAttribute("NumberPatchColumns");
    if (!IntAttribute(attributes, "NumberPatchRows", &rows) || rows < 1)
        return refuseAttribute("NumberPatchRows");
    if (!IntAttribute(attributes, "NumberPatchPages", &pages) || pages < 0)
        return refuseAttribute("NumberPatchPages");
    // A page count of 0 is read as a single page; negative counts were refused above.
    if (pages == 0)
        pages = 1;

    int pageHeight = 0;
    int pageWidth = 0;
    int patchHeight = 0;
    int patchWidth = 0;
    int marginLeft = 0;
    int marginTop = 0;
    if (!OptionalLength(attributes, "PageHeight", &pageHeight))
        return refuseAttribute("PageHeight");
    if (!OptionalLength(attributes, "PageWidth", &pageWidth))
        return refuseAttribute("PageWidth");
    if (!PatchSize(attributes, "PatchSizeHeightValue", &patchHeight))
        return refuseAttribute("PatchSizeHeightValue");
    if (!PatchSize(attributes, "PatchSizeWidthValue", &patchWidth))
        return refuseAttribute("PatchSizeWidthValue");
    if (!OptionalLength(attributes, "PrintMarginLeft", &marginLeft))
        return refuseAttribute("PrintMarginLeft");
    if (!OptionalLength(attributes, "PrintMarginTop", &marginTop))
        return refuseAttribute("PrintMarginTop");
    // An instrument the classifier does not recognise yields 0 and is refused; its other results
    // choose the sheet builder below.
    const int instrument = ClassifyInstrument(attributes.attribute(QStringLiteral("MeasurementDevice")));
    if (instrument == 0)
        return refuseAttribute("MeasurementDevice");

    // Objects are read only after the attributes, as they need the format and ink names found
    // there.
    PatchList patches;
    if (ReadCxfObjects(&patches, root, format, inkNames) != Success)
        return CxfChartInvalid; // with the object reader's detail

    // If any of page width, page height or either margin is 0, all four are replaced: for patch
    // width 200 and 10 columns the page becomes 200 × 10 + 1000 = 3000 wide, computed in 64 bits
    // so FitsInt can refuse a block too large for an int.
    if (IsAnyZero(pageWidth, pageHeight, marginLeft, marginTop)) {
        marginLeft = kMargin;
        marginTop = kMargin;
        if (!FitsInt(qint64(patchWidth) * columns + kPageFrame, &pageWidth) ||
            !FitsInt(qint64(patchHeight) * rows + kPageFrame, &pageHeight))
            return Refuse(CxfChartInvalid,
                          ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "the patch block is too large for a page")));
    }

    Sheet pageTemplate;
    pageTemplate.Width = pageWidth;
    pageTemplate.Height = pageHeight;
    // The same patch width and height are given for both of their pairs in the placement.
    const AreaPlacement geometry{marginLeft, marginTop, patchWidth, patchHeight, patchWidth, patchHeight};
    const SheetLayout layout{rows, columns};
    // Instrument 3 builds sheets page by page; any other builds them by columns, with a flag set
    // only for instrument 1.
    const int built = instrument == 3
                          ? BuildSheetsPageByPage(chart, patches, unsigned(pages), layout, geometry, pageTemplate)
                          : BuildSheetsByColumns(chart, patches, unsigned(pages), layout, geometry, pageTemplate,
                                                 instrument == 1);
    if (built != Success)
        return CxfChartInvalid; // with the builder's detail
    // The last check is against the limits of a stored chart, after the sheets are built.
    return IsStorableChart(*chart)
               ? Success
               : Refuse(CxfChartInvalid,
                        ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "the chart breaks the limits of a stored chart")));
}
