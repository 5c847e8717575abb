// The program's own chart-definition XML: the entry that opens any XML chart file, the reader and the writer.

#include "files/iodatafile.h"
#include "files/parsehelpers.h"
#include "files/xmlchartimport.h"

#include "app/recordhelpers.h"
#include "app/storablechart.h"
#include "app/constants.h"
#include "app/unithelpers.h"

#include <QCoreApplication>
#include <QPair>
#include <QVector>
#include <QXmlStreamWriter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <tuple>
#include <utility>

namespace {

using ChartDefinitionData::PatchColor;
using ChartDefinitionData::Sheet;
using xmlchart::ElementDetail;

// Reads and writes the program's own chart-definition XML, and sends any XML chart file to a
// reader chosen by its root element. On import, ReadXmlChart parses the bytes into a DOM.
// ReadChartDefinitionXml checks the Data and Chart attributes and hands each Sheet to
// ReadOneSheet, which fills the sheet's areas, patches, image and clip areas. Every step refuses
// through Refuse with a detail naming the element and attribute. On export, ValidateForWriting
// repeats the reader's checks on the chart in memory, then WriteChartDefinition streams it through
// ChartXmlWriter into memory and saves the finished bytes.
constexpr int kFormatMajor = 5;
constexpr int kFormatMinor = 0;
// Rows x columns of one area. A 1 mm pitch on the largest page stays far below; the bound keeps per-cell loops
// of later stages finite.
constexpr qint64 kMaxAreaCells = 1000000;
// Lengths are written in one of two units, numbered 0 and 1. A UNIT at or above this count is
// refused by both the reader and the writer.
constexpr int kUnitCount = 2;

// A missing attribute gives an empty text, which goes to ParseDecimalInt like any other text; its
// result alone decides success.
bool IntAttribute(const QDomElement &element, const char *name, int *value)
{
    return ParseDecimalInt(element.attribute(QLatin1String(name)), value);
}

// Counts that must not be negative; the value is bounded by the caller before use.
bool UnsignedAttribute(const QDomElement &element, const char *name, qint64 *value)
{
    bool ok = false;
    // toUInt in base 10 refuses a minus sign and any text beyond the uint range, so a negative
    // count fails here. Widening to qint64 lets the callers compare the count with signed limits.
    const uint v = element.attribute(QLatin1String(name)).toUInt(&ok, 10);
    // When the text does not parse, *value is left untouched.
    if (ok)
        *value = qint64(v);
    return ok;
}

// The translated message names the attribute; ElementDetail adds what it reports of the element.
QString AttributeDetail(const QDomElement &element, const QString &name)
{
    return ElementDetail(
        element, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "attribute %1 is missing or not an integer")).arg(name));
}

// The integer attributes of the reader; the first one that fails is named in the refusal.
class AttributeReader
{
public:
    // Reads a signed integer attribute; on failure the element and the name are remembered for
    // Detail.
    bool operator()(const QDomElement &element, const char *name, int *value)
    {
        return Check(element, name, IntAttribute(element, name, value));
    }
    // Reads a count the same way, through UnsignedAttribute.
    bool Unsigned(const QDomElement &element, const char *name, qint64 *value)
    {
        return Check(element, name, UnsignedAttribute(element, name, value));
    }
    // Names the most recent failed read. Every caller refuses right after a failure and the ||
    // chains stop there, so this is the first failure of that chain.
    QString Detail() const { return AttributeDetail(m_element, QLatin1String(m_name)); }

private:
    // Only a failure overwrites the remembered place, so later successful reads leave it as it
    // was.
    bool Check(const QDomElement &element, const char *name, bool ok)
    {
        if (!ok) {
            m_element = element;
            m_name = name;
        }
        return ok;
    }
    // QDomElement is a shared handle, so the stored copy refers to the same node of the parsed
    // document.
    QDomElement m_element;
    // Points to the string literal the caller passed, which has static storage. The empty default
    // is what Detail uses before any failure.
    const char *m_name = "";
};

// Counts only direct child elements with that tag; other tags and deeper descendants are not
// counted. The reader uses it to bound declared counts before anything is allocated.
int CountChildren(const QDomElement &parent, const QString &tag)
{
    int n = 0;
    for (QDomElement e = parent.firstChildElement(tag); !e.isNull(); e = e.nextSiblingElement(tag))
        ++n;
    return n;
}

// Sums the Patch children of every Area child of the sheet. A Patch anywhere else in the sheet is
// not counted, which matches where ReadOneSheet looks for patches.
qint64 CountSheetPatches(const QDomElement &sheet)
{
    qint64 n = 0;
    for (QDomElement area = sheet.firstChildElement(QStringLiteral("Area")); !area.isNull();
         area = area.nextSiblingElement(QStringLiteral("Area")))
        n += CountChildren(area, QStringLiteral("Patch"));
    return n;
}

// Each part is zero-padded to two digits, so major 5 and minor 0 give "05.00".
QString Version()
{
    return QStringLiteral("%1.%2").arg(kFormatMajor, 2, 10, QLatin1Char('0')).arg(kFormatMinor, 2, 10, QLatin1Char('0'));
}

using XmlAttributes = QVector<QPair<QString, QString>>;

// Writes the chart document with its attributes in the order the format lists them (QDomElement keeps them in a
// hash whose order changes from run to run) and the layout the DOM gave it: one element per line, two spaces per
// level, the image bytes right after the Image start tag and its first clip area right after them.
class ChartXmlWriter
{
public:
    // The XML declaration and a newline are written at construction, so the first element starts
    // on a fresh line. The stream writer appends to *bytes, which must outlive it.
    explicit ChartXmlWriter(QByteArray *bytes) : m_xml(bytes)
    {
        m_xml.writeProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\""));
        m_xml.writeCharacters(QStringLiteral("\n"));
    }

    // Indents, opens the element with its attributes in list order, and ends the line. With
    // hasChildren false the element is closed at once, so no End call may follow for it.
    void Start(const QString &tag, int depth, const XmlAttributes &attributes, bool hasChildren = true)
    {
        Indent(depth);
        m_xml.writeStartElement(tag);
        WriteAttributes(attributes);
        if (!hasChildren)
            m_xml.writeEndElement();
        m_xml.writeCharacters(QStringLiteral("\n"));
    }
    // Writes the text right after the start tag, with no newline. The next Indent then writes no
    // spaces, so the following child or end tag sits directly after the text. The element stays
    // open until End.
    void StartWithText(const QString &tag, const XmlAttributes &attributes, const QString &text, int depth)
    {
        Indent(depth);
        m_xml.writeStartElement(tag);
        WriteAttributes(attributes);
        m_xml.writeCharacters(text);
        m_afterText = true;
    }
    // Writes a childless element on its own line. writeEmptyElement leaves the tag open for
    // attributes, which WriteAttributes then adds.
    void Empty(const QString &tag, int depth, const XmlAttributes &attributes)
    {
        Indent(depth);
        m_xml.writeEmptyElement(tag);
        WriteAttributes(attributes);
        m_xml.writeCharacters(QStringLiteral("\n"));
    }
    // Closes the innermost open element. depth must equal the one the element was opened at, or
    // the indentation will not line up.
    void End(int depth)
    {
        Indent(depth);
        m_xml.writeEndElement();
        m_xml.writeCharacters(QStringLiteral("\n"));
    }
    // True when the stream writer reported no error over the whole document.
    bool Finish() const { return !m_xml.hasError(); }

private:
    // Writes two spaces per depth, except right after element text, so the text is not padded. The
    // flag is reset in every case, so only the first call after the text is affected.
    void Indent(int depth)
    {
        if (!m_afterText && depth > 0)
            m_xml.writeCharacters(QString(depth * 2, QLatin1Char(' ')));
        m_afterText = false;
    }
    // Attributes come out in vector order, which keeps the written order the same from run to run.
    void WriteAttributes(const XmlAttributes &attributes)
    {
        for (const auto &attribute : attributes)
            m_xml.writeAttribute(attribute.first, attribute.second);
    }

    QXmlStreamWriter m_xml;
    // Set by StartWithText and cleared by the next Indent.
    bool m_afterText = false;
};

// The value as written: times 100, rounded half up.
bool WrittenColorValue(float value, int *written)
{
    // Rounds half up, also for negatives: 0.125 gives floor(12.5 + 0.5) = 13, and -0.125 gives
    // floor(-12.5 + 0.5) = -12. FitsInt fails when the scaled value does not fit an int. The
    // reader divides by 100 again, so 13 reads back as 0.13.
    const double scaled = std::floor(double(value) * 100.0 + 0.5);
    return FitsInt(scaled, written);
}

} // namespace

// Reads the whole file within the size limit for XML charts and passes the bytes on. A read
// failure becomes FileOpenFailed, with the reason ReadBoundedFile gave.
int CIODataFile::ImportXmlChartDefinition(ChartDefinitionDataSheets *chart, int *kind, int *patchCount,
                                          const QString &path)
{
    // The detail of an earlier refusal must not carry over into this call.
    m_failureDetail.clear();
    QByteArray bytes;
    QString failure;
    if (!ReadBoundedFile(path, ImportLimit::kChartXml, &bytes, &failure))
        return Refuse(FileOpenFailed, failure);
    return ReadXmlChart(chart, kind, patchCount, std::move(bytes));
}

// Parses the bytes and picks the reader by the root element. *kind tells the caller which format
// matched; only the target-description reader receives patchCount.
int CIODataFile::ReadXmlChart(ChartDefinitionDataSheets *chart, int *kind, int *patchCount, QByteArray bytes)
{
    m_failureDetail.clear();
    QDomDocument document;
    QString detail;
    // A parse failure keeps the code ParseXmlDocument returned, together with its detail.
    const int loaded = ParseXmlDocument(std::move(bytes), document, &detail);
    if (loaded != Success)
        return Refuse(loaded, detail);
    const QDomElement root = document.documentElement();
    UseCxfPrefix(root);
    const QString tag = root.tagName();
    // A Data root counts as the own format only when Application equals the running application's
    // name and Identifier is ChartDefinition. Any other Data root matches none of the tags below
    // and is refused as an unknown root.
    if (tag == QLatin1String("Data") && root.attribute(QStringLiteral("Application")) == QCoreApplication::applicationName() &&
        root.attribute(QStringLiteral("Identifier")) == QLatin1String("ChartDefinition")) {
        *kind = XmlOwnChart;
        return ReadChartDefinitionXml(chart, root);
    }
    // *kind is set before each importer runs, so it is set even when that importer refuses.
    if (tag == QLatin1String("root")) {
        *kind = XmlTargetConfiguration;
        return ImportTargetConfigurationChart(chart, root);
    }
    if (tag == QLatin1String("targetdescription")) {
        *kind = XmlTargetDescription;
        return ImportTargetDescriptionChart(chart, patchCount, root);
    }
    if (tag == QLatin1String("cc:CxF")) {
        *kind = XmlCxf;
        return ImportCxfChart(chart, root);
    }
    return Refuse(
        UnknownXmlRoot,
        ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "root element %1 is no chart format this program reads")).arg(tag));
}

// Only inch values are range-checked here: the value converted to millimetres, times 100 and
// rounded half up, must fit an int, or the length is refused. For either unit, the conversion
// itself, with both candidates, is left to UnitFixedToMmFixed.
int CIODataFile::ConvertLength(int unit, int value, int candidateA, int candidateB, int *result) const
{
    if (unit == kUnitInch) {
        int ignored = 0;
        if (!FitsInt(std::floor(UnitFixedToMm(kUnitInch, value) * 100.0 + 0.5), &ignored))
            return ChartXmlInvalid;
    }
    *result = UnitFixedToMmFixed(unit, value, candidateA, candidateB);
    return Success;
}

// The check is inclusive at both ends and uses the host's limits for that colour format.
bool CIODataFile::ColorValueInRange(int format, double value) const
{
    return value >= double(m_host->GetColorMinValue(format)) && value <= double(m_host->GetColorMaxValue(format));
}

// The value and both limits appear as QString::number renders them.
QString CIODataFile::ColorRangeDetail(int format, double value) const
{
    return ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "colour value %1 is outside %2–%3"))
        .arg(QString::number(value), QString::number(double(m_host->GetColorMinValue(format))),
             QString::number(double(m_host->GetColorMaxValue(format))));
}

// Reads the own chart format from the Data root into *chart. The chart is cleared first, so after
// a refusal it holds only what was read from this file so far.
int CIODataFile::ReadChartDefinitionXml(ChartDefinitionDataSheets *chart, const QDomElement &root)
{
    ClearChartDefinitionData(chart);
    // These are defaults for values the format does not carry; Recog is overwritten below from its
    // attribute.
    chart->Diameter = 1;
    chart->Recog = ChartDefinitionData::RecogCombine;
    AttributeReader read;

    // Version must have exactly two dot-separated parts, each a decimal integer. Texts such as "5"
    // or "5.0.1" are refused.
    const QStringList version = root.attribute(QStringLiteral("Version")).split(QLatin1Char('.'));
    const QString versionText = root.attribute(QStringLiteral("Version"));
    if (version.size() != 2)
        return Refuse(ChartXmlInvalid,
                      ElementDetail(root, ReadDetail(QT_TRANSLATE_NOOP(
                                              "CIODataFile", "version \"%1\" is not of the form major.minor")))
                          .arg(versionText));
    int major = 0;
    int minor = 0;
    if (!ParseDecimalInt(version.at(0), &major) || !ParseDecimalInt(version.at(1), &minor))
        return Refuse(NotAnInteger,
                      ElementDetail(root, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                                       "version \"%1\" is not made of two numbers")))
                          .arg(versionText));
    // The gated attributes, the Chart Barcode and each sheet's QR-code box, are required from
    // major version 2 on, with a minor that is not negative. Below that they are not read.
    const bool withBarcode = major >= 2 && minor >= 0;

    const QDomElement chartElement = root.firstChildElement(QStringLiteral("Chart"));
    if (chartElement.isNull())
        return Refuse(ChartXmlInvalid,
                      ElementDetail(root, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "no Chart element"))));
    // ChartKindFromText returns a negative value for a Kind it does not know.
    const int kind = ChartKindFromText(chartElement.attribute(QStringLiteral("Kind")));
    if (kind < 0)
        return Refuse(
            ChartXmlInvalid,
            ElementDetail(chartElement, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "unknown chart kind \"%1\"")))
                .arg(chartElement.attribute(QStringLiteral("Kind"))));
    chart->Kind = kind;
    int sheetCount = 0;
    if (!read(chartElement, "SheetCount", &sheetCount))
        return Refuse(NotAnInteger, read.Detail());
    // Never allocate more pages than the file has Sheet elements.
    if (sheetCount <= 0 || sheetCount > CountChildren(chartElement, QStringLiteral("Sheet")))
        return Refuse(ChartXmlInvalid,
                      ElementDetail(chartElement,
                                    ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                                 "SheetCount %1 does not match the %2 Sheet elements")))
                          .arg(sheetCount)
                          .arg(CountChildren(chartElement, QStringLiteral("Sheet"))));
    int chartPatchCount = 0;
    // This value is checked against the summed patch counts of all pages once they have been read.
    if (!read(chartElement, "ChartPatchCount", &chartPatchCount))
        return Refuse(NotAnInteger, read.Detail());
    chart->ChartPatchCount = chartPatchCount;
    // The texts the chart keeps are held to what a rename allows, before any list or box shows them.
    const std::pair<const char *, QString *> texts[] = {
        {"ChartName", &chart->ChartName}, {"CreateTime", &chart->CreateTime}, {"UUID", &chart->UUID}};
    for (const auto &text : texts) {
        *text.second = chartElement.attribute(QLatin1String(text.first));
        QString detail;
        if (!xmlchart::TextFits(chartElement, text.first, *text.second, &detail))
            return Refuse(ChartXmlInvalid, detail);
    }
    qint64 unit = 0;
    // UNIT is read unsigned, so a negative value fails as not an integer. Only 0 and 1 pass the
    // check that follows.
    if (!read.Unsigned(chartElement, "UNIT", &unit))
        return Refuse(NotAnInteger, read.Detail());
    if (unit >= kUnitCount)
        return Refuse(
            ChartXmlInvalid,
            ElementDetail(chartElement, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "unknown length unit %1")))
                .arg(unit));
    if (withBarcode) {
        int barcode = 0;
        if (!read(chartElement, "Barcode", &barcode))
            return Refuse(NotAnInteger, read.Detail());
        chart->Barcode = barcode;
    }
    // A missing Recog attribute is read as the text Combine.
    chart->Recog = RecogModeFromText(chartElement.attribute(QStringLiteral("Recog"), QStringLiteral("Combine")));

    // Sheets are allocated only after SheetCount has been bounded by the number of Sheet elements
    // present.
    chart->Sheets = NewChartSheets(size_t(sheetCount));
    chart->SheetCount = sheetCount;
    // This format is shared with every ReadOneSheet call, so all pages must use the colour format
    // of the first patch read.
    int chartFormat = ChartDefinitionData::FormatNone;
    // Marks the pages already read; a page number seen twice stops the loop.
    QVector<bool> pageRead(sheetCount, false);
    int pagesRead = 0;
    qint64 totalPatches = 0;
    // Collects patch IDs from all pages together with where each was found, so an ID repeated
    // anywhere in the chart is refused.
    PatchIdPlaces places;

    for (QDomElement sheetElement = chartElement.firstChildElement(QStringLiteral("Sheet")); !sheetElement.isNull();
         sheetElement = sheetElement.nextSiblingElement(QStringLiteral("Sheet"))) {
        int page = 0;
        if (!read(sheetElement, "Page", &page))
            return Refuse(NotAnInteger, read.Detail());
        // Page counts from 1. It is widened to qint64 so that subtracting 1 from the smallest int
        // cannot overflow.
        const qint64 index = qint64(page) - 1;
        // A page out of range or seen before ends the loop instead of refusing. The count check
        // below then refuses unless every page was already read. Example: SheetCount 2 with pages
        // 1, 1 reads one page and is refused; pages 1, 2, 3 read two pages and go on.
        if (index < 0 || index >= sheetCount || pageRead[int(index)])
            break;
        pageRead[int(index)] = true;
        ++pagesRead;
        // Sheets may come in any page order; each is stored at its page index.
        const int result =
            ReadOneSheet(sheetElement, int(unit), withBarcode, &chart->Sheets[index], &chartFormat, &places);
        if (result != Success)
            return result;
        totalPatches += chart->Sheets[index].PatchCount;
    }
    if (pagesRead != sheetCount)
        return Refuse(
            ChartXmlInvalid,
            ElementDetail(chartElement, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "%1 of its %2 pages were read")))
                .arg(pagesRead)
                .arg(sheetCount));
    // Compares the declared chart total with the sum of the pages' PatchCount values.
    if (totalPatches != chartPatchCount)
        return Refuse(ChartXmlInvalid,
                      ElementDetail(chartElement, ReadDetail(QT_TRANSLATE_NOOP(
                                                      "CIODataFile",
                                                      "ChartPatchCount %1 does not match the %2 patches of its pages")))
                          .arg(chartPatchCount)
                          .arg(totalPatches));
    // What the document store could not read back is no chart to import.
    return IsStorableChart(*chart)
               ? Success
               : Refuse(ChartXmlInvalid,
                        ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "the chart breaks the limits of a stored chart")));
}

// Reads one Sheet element into *sheet in this order: counts, page size and QR-code box, each Area
// with its Patch children, then the optional Image with its clip areas. Declared counts are
// checked against the elements present before arrays are filled, and against per-area tallies
// afterwards.
int CIODataFile::ReadOneSheet(const QDomElement &sheetElement, int unit, bool withBarcode, Sheet *sheet,
                              int *chartFormat, PatchIdPlaces *places) const
{
    AttributeReader read;
    // Unsigned reads keep negative counts out, and qint64 holds the full uint range.
    qint64 areaCount = 0;
    qint64 patchCount = 0;
    if (!read.Unsigned(sheetElement, "AreaCount", &areaCount) ||
        !read.Unsigned(sheetElement, "PatchCount", &patchCount))
        return Refuse(NotAnInteger, read.Detail());
    if (areaCount > kMaxAreaCount)
        return Refuse(
            ChartXmlInvalid,
            ElementDetail(sheetElement, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "AreaCount %1 is above %2")))
                .arg(areaCount)
                .arg(kMaxAreaCount));
    // PatchCount may not exceed the Patch elements under the sheet's areas, which bounds the patch
    // array allocated below. Fewer Patch elements than declared is caught after the area loop.
    if (patchCount > CountSheetPatches(sheetElement))
        return Refuse(ChartXmlInvalid,
                      ElementDetail(sheetElement, ReadDetail(QT_TRANSLATE_NOOP(
                                                      "CIODataFile", "PatchCount %1 is above the %2 Patch elements")))
                          .arg(patchCount)
                          .arg(CountSheetPatches(sheetElement)));

    int width = 0;
    int height = 0;
    if (!read(sheetElement, "Width", &width))
        return Refuse(ChartXmlInvalid, read.Detail());
    if (!read(sheetElement, "Height", &height))
        return Refuse(NotAnInteger, read.Detail());
    // The page size, in the file's unit, selects a paper entry. That entry's width and height
    // bounds are passed to the conversion as candidates.
    const int paper = m_host->FindPaperSizeIndexInUnit(unit, width, height);
    if (ConvertLength(unit, width, m_host->GetPageSizeWidth(paper), m_host->GetPageSizeMaxWidth(paper),
                      &sheet->Width) != Success ||
        ConvertLength(unit, height, m_host->GetPageSizeHeight(paper), m_host->GetPageSizeMaxHeight(paper),
                      &sheet->Height) != Success)
        return Refuse(
            ChartXmlInvalid,
            ElementDetail(sheetElement, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "page size out of range"))));

    if (withBarcode) {
        int x = 0, y = 0, w = 0, h = 0;
        if (!read(sheetElement, "BarcodeLeftTopX", &x) || !read(sheetElement, "BarcodeLeftTopY", &y) ||
            !read(sheetElement, "BarcodeWidth", &w) || !read(sheetElement, "BarcodeHeight", &h))
            return Refuse(NotAnInteger, read.Detail());
        // The QR-code position uses the host's area-position bounds as candidates.
        if (ConvertLength(unit, x, m_host->GetAreaLeftMin(), m_host->GetAreaLeftMax(), &sheet->BarcodeLeftTopX) !=
                Success ||
            ConvertLength(unit, y, m_host->GetAreaTopMin(), m_host->GetAreaTopMax(), &sheet->BarcodeLeftTopY) !=
                Success)
            return Refuse(ChartXmlInvalid,
                          ElementDetail(sheetElement,
                                        ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "QR code position out of range"))));
        // The QR-code size has no candidates: millimetres rounded to two decimals.
        if (!FitsInt(std::floor(UnitFixedToMm(unit, w) * 100.0 + 0.5), &sheet->BarcodeWidth) ||
            !FitsInt(std::floor(UnitFixedToMm(unit, h) * 100.0 + 0.5), &sheet->BarcodeHeight))
            return Refuse(
                ChartXmlInvalid,
                ElementDetail(sheetElement, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "QR code size out of range"))));
    }

    sheet->AreaCount = int(areaCount);
    sheet->PatchCount = int(patchCount);
    // With PatchCount 0 no patch array is made. The patch loop never indexes it then, because it
    // stops once patchesRead reaches patchCount.
    if (patchCount > 0)
        sheet->Patches = NewChartPatches(size_t(patchCount));
    // For each area: the Patch elements actually read, and whether the area number has been seen.
    // Both are indexed only by area numbers below areaCount, which is at most kMaxAreaCount.
    int areaTally[kMaxAreaCount] = {};
    bool areaRead[kMaxAreaCount] = {};
    // The sum of the areas' declared PatchCount values, checked against the sheet's PatchCount
    // after the loop.
    qint64 areaPatchSum = 0;
    int areasRead = 0;
    int patchesRead = 0;

    // Every Area is looked at, even after the page's patches are all read: an empty area that follows the full
    // ones still counts towards AreaCount.
    for (QDomElement areaElement = sheetElement.firstChildElement(QStringLiteral("Area")); !areaElement.isNull();
         areaElement = areaElement.nextSiblingElement(QStringLiteral("Area"))) {
        int number = 0;
        if (!read(areaElement, "Number", &number))
            return Refuse(NotAnInteger, read.Detail());
        // Number counts from 1. An area number out of range or seen before ends the loop, and the
        // AreaCount check below decides.
        const qint64 area64 = qint64(number) - 1;
        if (area64 < 0 || area64 >= areaCount || areaRead[area64])
            break;
        const int area = int(area64);
        int areaPatches = 0, rows = 0, columns = 0;
        if (!read(areaElement, "PatchCount", &areaPatches) || !read(areaElement, "RowCount", &rows) ||
            !read(areaElement, "ColumnCount", &columns))
            return Refuse(NotAnInteger, read.Detail());
        // Negative sizes and grids above kMaxAreaCells are refused. The product is taken in
        // qint64, so a large rows-times-columns value cannot overflow.
        if (rows < 0 || columns < 0 || qint64(rows) * columns > kMaxAreaCells)
            return Refuse(ChartXmlInvalid,
                          ElementDetail(areaElement, ReadDetail(QT_TRANSLATE_NOOP(
                                                         "CIODataFile", "%1 rows by %2 columns is no area size")))
                              .arg(rows)
                              .arg(columns));
        // This is the area's declared patch count; the Patch children actually read are tallied
        // separately in areaTally.
        areaPatchSum += areaPatches;
        sheet->Areas[area] = {rows, columns, areaPatches};

        ChartDefinitionData::AreaPlacement &place = sheet->Placements[area];
        int left = 0, top = 0, pw = 0, ph = 0, gx = 0, gy = 0;
        if (!read(areaElement, "LeftTopX", &left) || !read(areaElement, "LeftTopY", &top))
            return Refuse(NotAnInteger, read.Detail());
        if (ConvertLength(unit, left, m_host->GetAreaLeftMin(), m_host->GetAreaLeftMax(), &place.LeftTopX) !=
                Success ||
            ConvertLength(unit, top, m_host->GetAreaTopMin(), m_host->GetAreaTopMax(), &place.LeftTopY) != Success)
            return Refuse(
                ChartXmlInvalid,
                ElementDetail(areaElement, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "area position out of range"))));
        // A position that converts below zero is clamped to zero instead of being refused.
        place.LeftTopX = qMax(place.LeftTopX, 0);
        place.LeftTopY = qMax(place.LeftTopY, 0);
        if (!read(areaElement, "PatchWidth", &pw) || !read(areaElement, "PatchHeight", &ph) ||
            !read(areaElement, "PatchWidthGap", &gx) || !read(areaElement, "PatchHeightGap", &gy))
            return Refuse(NotAnInteger, read.Detail());
        // Patch sizes and gaps are converted with fixed candidates instead of host limits.
        if (ConvertLength(unit, pw, 600, 3000, &place.PatchWidth) != Success ||
            ConvertLength(unit, ph, 600, 3000, &place.PatchHeight) != Success ||
            ConvertLength(unit, gx, 600, 3200, &place.PatchWidthGap) != Success ||
            ConvertLength(unit, gy, 600, 3200, &place.PatchHeightGap) != Success)
            return Refuse(ChartXmlInvalid,
                          ElementDetail(areaElement, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                                                  "patch size or gap out of range"))));

        // Patches from all areas fill one array in document order. Reading stops once PatchCount
        // patches are in, so any further Patch elements are skipped, in this area and in later
        // ones.
        for (QDomElement patchElement = areaElement.firstChildElement(QStringLiteral("Patch"));
             !patchElement.isNull() && patchesRead < patchCount;
             patchElement = patchElement.nextSiblingElement(QStringLiteral("Patch"))) {
            // patchesRead is below patchCount here, so the index lies within the array allocated
            // above.
            PatchColor &patch = sheet->Patches[patchesRead];
            ++areaTally[area];
            if (!read(patchElement, "ID", &patch.ID))
                return Refuse(NotAnInteger, read.Detail());
            QString repeated;
            // Add fails for an ID already recorded for this chart and gives the text to refuse
            // with. The place passed in is the patch's source line.
            if (!places->Add(patch.ID, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1")).arg(patchElement.lineNumber()), &repeated))
                return Refuse(ChartXmlInvalid, repeated);
            patch.Area = area;
            int column = 0, row = 0;
            if (!read(patchElement, "Column", &column))
                return Refuse(NotAnInteger, read.Detail());
            if (column < 1 || column > columns)
                return Refuse(ChartXmlInvalid,
                              ElementDetail(patchElement,
                                            ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "column %1 is outside 1–%2")))
                                  .arg(column)
                                  .arg(columns));
            // Columns and rows count from 1 in the file and from 0 in memory: Column 3 is stored
            // as 2.
            patch.Column = column - 1;
            if (!read(patchElement, "Row", &row))
                return Refuse(NotAnInteger, read.Detail());
            if (row < 1 || row > rows)
                return Refuse(
                    ChartXmlInvalid,
                    ElementDetail(patchElement, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "row %1 is outside 1–%2")))
                        .arg(row)
                        .arg(rows));
            patch.Row = row - 1;
            const int format = ColorFormatFromText(patchElement.attribute(QStringLiteral("ColorFormat")), false);
            // The format must lie above FormatNone and not above Format8Color.
            if (format <= ChartDefinitionData::FormatNone || format > ChartDefinitionData::Format8Color)
                return Refuse(ChartXmlInvalid,
                              ElementDetail(patchElement, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                                                       "unknown colour format \"%1\"")))
                                  .arg(patchElement.attribute(QStringLiteral("ColorFormat"))));
            // The first patch of the chart fixes the format; every later patch, on any page, must
            // match it.
            if (*chartFormat == ChartDefinitionData::FormatNone)
                *chartFormat = format;
            else if (format != *chartFormat)
                return Refuse(
                    ChartXmlInvalid,
                    ElementDetail(patchElement, ReadDetail(QT_TRANSLATE_NOOP(
                                                    "CIODataFile", "colour format %1 differs from the chart's %2")))
                        .arg(ColorFormatToText(format), ColorFormatToText(*chartFormat)));
            patch.ColorFormat = format;
            // A patch carries format + 2 values, ColorValue1 up to ColorValue(format + 2). Each is
            // the written integer divided by 100, so 13 reads as 0.13, and it must lie within the
            // host's range for the format.
            for (int k = 1; k <= format + 2; ++k) {
                int written = 0;
                const QString name = QStringLiteral("ColorValue%1").arg(k);
                if (!ParseDecimalInt(patchElement.attribute(name), &written))
                    return Refuse(NotAnInteger, AttributeDetail(patchElement, name));
                const double value = written / 100.0;
                if (!ColorValueInRange(format, value))
                    return Refuse(ChartXmlInvalid, ElementDetail(patchElement, ColorRangeDetail(format, value)));
                patch.ColorValue[k - 1] = float(value);
            }
            ++patchesRead;
        }
        areaRead[area] = true;
        ++areasRead;
    }

    // Both the patches read and the sum of the areas' declared counts must equal PatchCount. The
    // message shows whichever differs, and shows the read count when both do.
    if (patchesRead != patchCount || areaPatchSum != patchCount)
        return Refuse(ChartXmlInvalid,
                      ElementDetail(sheetElement,
                                    ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                                 "PatchCount %1 does not match the %2 patches read")))
                          .arg(patchCount)
                          .arg(patchesRead != patchCount ? qint64(patchesRead) : areaPatchSum));
    // areasRead counts distinct area numbers, so this check also catches Area elements that
    // stopped early at a bad Number.
    if (areasRead != areaCount)
        return Refuse(ChartXmlInvalid,
                      ElementDetail(sheetElement, ReadDetail(QT_TRANSLATE_NOOP(
                                                      "CIODataFile", "AreaCount %1 does not match the %2 areas read")))
                          .arg(areaCount)
                          .arg(areasRead));
    // Each area's Patch elements must number exactly its declared PatchCount. Example: an area
    // declaring 4 but holding 3 Patch elements is refused even when another area's surplus makes
    // the sheet totals match.
    for (int a = 0; a < areaCount; ++a) {
        if (areaTally[a] != sheet->Areas[a].PatchCount)
            return Refuse(
                ChartXmlInvalid,
                ElementDetail(sheetElement, ReadDetail(QT_TRANSLATE_NOOP(
                                                "CIODataFile", "area %1 holds %2 patches, not its PatchCount %3")))
                    .arg(a + 1)
                    .arg(areaTally[a])
                    .arg(sheet->Areas[a].PatchCount));
    }

    // Image is optional; without it the sheet is complete.
    const QDomElement image = sheetElement.firstChildElement(QStringLiteral("Image"));
    if (image.isNull())
        return Success;
    sheet->HasImage = 1;
    int imageWidth = 0, imageHeight = 0, bits = 0;
    if (!read(image, "Width", &imageWidth) || !read(image, "Height", &imageHeight) ||
        !read(image, "BitPerPixel", &bits))
        return Refuse(NotAnInteger, read.Detail());
    // The decoded text is the only size that counts; the declared one is just compared with it.
    const qint64 byteCount = imageWidth <= 0 || imageHeight <= 0 || bits <= 0
                                 ? 0
                                 : ImageByteCount(imageWidth, imageHeight, bits);
    // Non-positive sizes skip ImageByteCount and give 0, which is refused like any non-positive
    // count ImageByteCount returns.
    if (byteCount <= 0)
        return Refuse(ChartXmlInvalid,
                      ElementDetail(image, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                                        "%1 by %2 pixels at %3 bits is no image size")))
                          .arg(imageWidth)
                          .arg(imageHeight)
                          .arg(bits));
    // The element text is taken as Latin-1 and decoded from Base64. The decoded length must equal
    // exactly the size the attributes ask for.
    const QByteArray bytes = QByteArray::fromBase64(image.text().toLatin1());
    if (bytes.size() != byteCount)
        return Refuse(ChartXmlInvalid,
                      ElementDetail(image, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                                        "%1 image bytes where the size asks for %2")))
                          .arg(bytes.size())
                          .arg(byteCount));
    sheet->ImageWidth = imageWidth;
    sheet->ImageHeight = imageHeight;
    sheet->BitPerPixel = bits;
    // The decoded bytes are copied into a buffer of the same size, owned by the sheet.
    sheet->ImageBytes = NewImageBytes(size_t(bytes.size()));
    std::copy(bytes.constBegin(), bytes.constEnd(), reinterpret_cast<char *>(sheet->ImageBytes.get()));
    if (!read(image, "ImageDPI", &sheet->ImageDPI))
        return Refuse(NotAnInteger, read.Detail());
    int clipCount = 0;
    if (!read(image, "ClipAreaCount", &clipCount))
        return Refuse(ChartXmlInvalid, read.Detail());
    // The count bounds the ClipAreas array and clipRead below, so it is checked before any clip
    // area is read.
    if (clipCount < 0 || clipCount > kMaxClipAreaCount)
        return Refuse(
            ChartXmlInvalid,
            ElementDetail(image, ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "ClipAreaCount %1 is outside 0–%2")))
                .arg(clipCount)
                .arg(kMaxClipAreaCount));
    sheet->ClipAreaCount = clipCount;
    bool clipRead[kMaxClipAreaCount] = {};
    int clipsRead = 0;
    for (QDomElement clip = image.firstChildElement(QStringLiteral("ClipArea")); !clip.isNull();
         clip = clip.nextSiblingElement(QStringLiteral("ClipArea"))) {
        int number = 0;
        if (!read(clip, "Number", &number))
            return Refuse(NotAnInteger, read.Detail());
        // Number counts from 1. A clip number out of range or seen before ends the loop, and the
        // count check after it refuses if any clip area is missing.
        const qint64 index = qint64(number) - 1;
        if (index < 0 || index >= clipCount || clipRead[index])
            break;
        ChartDefinitionData::ClipArea &c = sheet->ClipAreas[index];
        // Corner coordinates are stored as read, with no range check and no unit conversion.
        if (!read(clip, "LeftTopX", &c.LeftTopX) || !read(clip, "LeftTopY", &c.LeftTopY) ||
            !read(clip, "RightTopX", &c.RightTopX) || !read(clip, "RightTopY", &c.RightTopY) ||
            !read(clip, "LeftBottomX", &c.LeftBottomX) || !read(clip, "LeftBottomY", &c.LeftBottomY) ||
            !read(clip, "RightBottomX", &c.RightBottomX) ||
            !read(clip, "RightBottomY", &c.RightBottomY))
            return Refuse(NotAnInteger, read.Detail());
        clipRead[index] = true;
        ++clipsRead;
    }
    if (clipsRead != clipCount)
        return Refuse(
            ChartXmlInvalid,
            ElementDetail(image, ReadDetail(QT_TRANSLATE_NOOP(
                                     "CIODataFile", "ClipAreaCount %1 does not match the %2 clip areas read")))
                .arg(clipCount)
                .arg(clipsRead));
    return Success;
}

// The writer refuses what the reader would refuse, so a written chart always reads back.
int CIODataFile::ValidateForWriting(const ChartDefinitionDataSheets &chart) const
{
    // IsStorableChart comes first; it is the same test the reader ends with. Every failure below
    // returns ChartXmlInvalid without a detail text.
    if (!IsStorableChart(chart))
        return ChartXmlInvalid;
    // The reader refuses longer texts: no file is written that would not import.
    for (const QString *text : {&chart.ChartName, &chart.CreateTime, &chart.UUID})
        if (CharacterCount(*text) > kMaxNameLength)
            return ChartXmlInvalid;
    if (chart.Kind < ChartDefinitionData::KindNormal || chart.Kind > ChartDefinitionData::KindUneven)
        return ChartXmlInvalid;
    // At least one sheet and a sheet array are required before Sheets is indexed.
    if (chart.SheetCount < 1 || !chart.Sheets || chart.UNIT < 0 || chart.UNIT >= kUnitCount)
        return ChartXmlInvalid;
    int chartFormat = ChartDefinitionData::FormatNone;
    qint64 total = 0;
    int converted = 0;
    for (int s = 0; s < chart.SheetCount; ++s) {
        const Sheet &sheet = chart.Sheets[s];
        // The patch array must exist whenever PatchCount is positive, because the loops below
        // index it.
        if (sheet.AreaCount < 0 || sheet.AreaCount > kMaxAreaCount || sheet.PatchCount < 0 ||
            (sheet.PatchCount > 0 && !sheet.Patches))
            return ChartXmlInvalid;
        total += sheet.PatchCount;
        // Candidates 0 and 0 are passed only to learn whether the conversion succeeds. For inch
        // values that means whether the rounded millimetre value fits an int; converted is
        // discarded.
        const int lengths[] = {sheet.Width, sheet.Height, sheet.BarcodeLeftTopX, sheet.BarcodeLeftTopY,
                               sheet.BarcodeWidth, sheet.BarcodeHeight};
        for (int v : lengths) {
            if (ConvertLength(chart.UNIT, v, 0, 0, &converted) != Success)
                return ChartXmlInvalid;
        }
        qint64 areaSum = 0;
        // Counts the patches found in each area, for comparison with each area's declared
        // PatchCount, just as the reader's areaTally does.
        QVector<int> tally(sheet.AreaCount, 0);
        for (int a = 0; a < sheet.AreaCount; ++a) {
            const ChartDefinitionData::AreaCounts &counts = sheet.Areas[a];
            const ChartDefinitionData::AreaPlacement &p = sheet.Placements[a];
            if (counts.RowCount < 0 || counts.ColumnCount < 0 ||
                qint64(counts.RowCount) * counts.ColumnCount > kMaxAreaCells)
                return ChartXmlInvalid;
            areaSum += counts.PatchCount;
            for (int v : {p.LeftTopX, p.LeftTopY, p.PatchWidth, p.PatchHeight, p.PatchWidthGap, p.PatchHeightGap}) {
                if (ConvertLength(chart.UNIT, v, 0, 0, &converted) != Success)
                    return ChartXmlInvalid;
            }
        }
        // The declared area counts must add up to the sheet's PatchCount, as the reader's
        // areaPatchSum check requires.
        if (areaSum != sheet.PatchCount)
            return ChartXmlInvalid;
        for (int i = 0; i < sheet.PatchCount; ++i) {
            const PatchColor &patch = sheet.Patches[i];
            // Area, row and column must index within the area's grid. The writer adds 1 to row and
            // column, and the reader refuses them outside 1 to the count.
            if (patch.Area < 0 || patch.Area >= sheet.AreaCount)
                return ChartXmlInvalid;
            const ChartDefinitionData::AreaCounts &counts = sheet.Areas[patch.Area];
            if (patch.Row < 0 || patch.Row >= counts.RowCount || patch.Column < 0 ||
                patch.Column >= counts.ColumnCount)
                return ChartXmlInvalid;
            if (patch.ColorFormat <= ChartDefinitionData::FormatNone ||
                patch.ColorFormat > ChartDefinitionData::Format8Color)
                return ChartXmlInvalid;
            if (chartFormat == ChartDefinitionData::FormatNone)
                chartFormat = patch.ColorFormat;
            else if (patch.ColorFormat != chartFormat)
                return ChartXmlInvalid;
            // Each value is rounded as it will be written, then divided by 100 and range-checked,
            // which is the value the reader will see.
            for (int k = 0; k < patch.ColorFormat + 2; ++k) {
                int written = 0;
                if (!WrittenColorValue(patch.ColorValue[k], &written) ||
                    !ColorValueInRange(patch.ColorFormat, written / 100.0))
                    return ChartXmlInvalid;
            }
            ++tally[patch.Area];
        }
        for (int a = 0; a < sheet.AreaCount; ++a) {
            if (tally[a] != sheet.Areas[a].PatchCount)
                return ChartXmlInvalid;
        }
        if (sheet.HasImage) {
            // The byte count is held to INT_MAX / 2, so the int cast in WriteChartDefinition keeps
            // it intact. Its Base64 text, four characters per three bytes, also stays below
            // INT_MAX.
            if (sheet.ImageWidth <= 0 || sheet.ImageHeight <= 0 || sheet.BitPerPixel <= 0 || !sheet.ImageBytes ||
                ImageByteCount(sheet.ImageWidth, sheet.ImageHeight, sheet.BitPerPixel) <= 0 ||
                ImageByteCount(sheet.ImageWidth, sheet.ImageHeight, sheet.BitPerPixel) > INT_MAX / 2 ||
                sheet.ClipAreaCount < 0 || sheet.ClipAreaCount > kMaxClipAreaCount)
                return ChartXmlInvalid;
        }
    }
    // The pages' patch counts must add up to ChartPatchCount.
    if (total != chart.ChartPatchCount)
        return ChartXmlInvalid;
    return Success;
}

// Validates the chart, then builds the whole document in memory and writes it to path only once it
// is complete. After any refusal nothing is saved and ChartXmlInvalid is returned.
int CIODataFile::WriteChartDefinition(const QString &path, const ChartDefinitionDataSheets *chart)
{
    // Cleared so that the failure text from an earlier save does not carry over into this one.
    m_writeFailure.clear();
    if (!chart || ValidateForWriting(*chart) != Success)
        return ChartXmlInvalid;

    QByteArray bytes;
    {
        // The writer lives only in this block, so it is gone before the bytes are saved.
        ChartXmlWriter xml(&bytes);
        // Version() writes the major.minor form the reader expects, with major 5. The reader
        // therefore requires the Barcode attributes, which are always written here.
        xml.Start(QStringLiteral("Data"), 0,
                  {{QStringLiteral("Application"), QCoreApplication::applicationName()},
                   {QStringLiteral("Identifier"), QStringLiteral("ChartDefinition")},
                   {QStringLiteral("Version"), Version()}});
        xml.Start(QStringLiteral("Chart"), 1,
                  {{QStringLiteral("Kind"), ChartKindToText(chart->Kind)},
                   {QStringLiteral("SheetCount"), QString::number(chart->SheetCount)},
                   {QStringLiteral("ChartPatchCount"), QString::number(chart->ChartPatchCount)},
                   {QStringLiteral("ChartName"), chart->ChartName},
                   {QStringLiteral("CreateTime"), chart->CreateTime},
                   {QStringLiteral("UUID"), chart->UUID},
                   {QStringLiteral("UNIT"), QString::number(chart->UNIT)},
                   {QStringLiteral("Barcode"), QString::number(chart->Barcode)},
                   {QStringLiteral("Recog"), RecogModeToText(chart->Recog)}});

        for (int s = 0; s < chart->SheetCount; ++s) {
            const Sheet &sheet = chart->Sheets[s];
            // A sheet with no areas and no image is closed on its own line, so it gets no End(2)
            // below.
            const bool sheetHasChildren = sheet.AreaCount > 0 || sheet.HasImage;
            xml.Start(QStringLiteral("Sheet"), 2,
                      {{QStringLiteral("Page"), QString::number(s + 1)},
                       {QStringLiteral("AreaCount"), QString::number(sheet.AreaCount)},
                       {QStringLiteral("PatchCount"), QString::number(sheet.PatchCount)},
                       {QStringLiteral("Width"), QString::number(sheet.Width)},
                       {QStringLiteral("Height"), QString::number(sheet.Height)},
                       {QStringLiteral("BarcodeLeftTopX"), QString::number(sheet.BarcodeLeftTopX)},
                       {QStringLiteral("BarcodeLeftTopY"), QString::number(sheet.BarcodeLeftTopY)},
                       {QStringLiteral("BarcodeWidth"), QString::number(sheet.BarcodeWidth)},
                       {QStringLiteral("BarcodeHeight"), QString::number(sheet.BarcodeHeight)}},
                      sheetHasChildren);

            // Grid order: area, row, column; patches at one position keep their array order.
            QVector<int> order(sheet.PatchCount);
            // Holds indexes into Patches, sorted so that each area's patches are contiguous; the
            // patch array itself is left untouched.
            std::iota(order.begin(), order.end(), 0);
            // stable_sort keeps array order among patches at the same position, so the output
            // order is fixed for a given chart.
            std::stable_sort(order.begin(), order.end(), [&sheet](int a, int b) {
                const PatchColor &p = sheet.Patches[a];
                const PatchColor &q = sheet.Patches[b];
                return std::make_tuple(p.Area, p.Row, p.Column) < std::make_tuple(q.Area, q.Row, q.Column);
            });
            int next = 0;
            // Areas are written in number order. Validation keeps every patch's Area below
            // AreaCount, so walking the sorted order area by area consumes every index.
            for (int a = 0; a < sheet.AreaCount; ++a) {
                const ChartDefinitionData::AreaCounts &counts = sheet.Areas[a];
                const ChartDefinitionData::AreaPlacement &place = sheet.Placements[a];
                int end = next;
                // end moves past this area's run in the sorted order; an area with no patches
                // leaves end equal to next.
                while (end < order.size() && sheet.Patches[order[end]].Area == a)
                    ++end;
                const bool hasPatches = end > next;
                // An area without patches is closed at once, and End(3) is skipped for it.
                xml.Start(QStringLiteral("Area"), 3,
                          {{QStringLiteral("Number"), QString::number(a + 1)},
                           {QStringLiteral("PatchCount"), QString::number(counts.PatchCount)},
                           {QStringLiteral("RowCount"), QString::number(counts.RowCount)},
                           {QStringLiteral("ColumnCount"), QString::number(counts.ColumnCount)},
                           {QStringLiteral("LeftTopX"), QString::number(place.LeftTopX)},
                           {QStringLiteral("LeftTopY"), QString::number(place.LeftTopY)},
                           {QStringLiteral("PatchWidth"), QString::number(place.PatchWidth)},
                           {QStringLiteral("PatchHeight"), QString::number(place.PatchHeight)},
                           {QStringLiteral("PatchWidthGap"), QString::number(place.PatchWidthGap)},
                           {QStringLiteral("PatchHeightGap"), QString::number(place.PatchHeightGap)}},
                          hasPatches);
                for (; next < end; ++next) {
                    const PatchColor &patch = sheet.Patches[order[next]];
                    // Column and Row go back to counting from 1. The colour attributes follow
                    // ColorFormat in index order.
                    XmlAttributes attributes{{QStringLiteral("ID"), QString::number(patch.ID)},
                                             {QStringLiteral("Column"), QString::number(patch.Column + 1)},
                                             {QStringLiteral("Row"), QString::number(patch.Row + 1)},
                                             {QStringLiteral("ColorFormat"), ColorFormatToText(patch.ColorFormat)}};
                    for (int k = 0; k < patch.ColorFormat + 2; ++k) {
                        int written = 0;
                        // The return value is not checked here, because ValidateForWriting already
                        // ran every value through the same rounding.
                        WrittenColorValue(patch.ColorValue[k], &written);
                        attributes.append({QStringLiteral("ColorValue%1").arg(k + 1), QString::number(written)});
                    }
                    xml.Empty(QStringLiteral("Patch"), 4, attributes);
                }
                if (hasPatches)
                    xml.End(3);
            }

            if (sheet.HasImage) {
                const qint64 byteCount = ImageByteCount(sheet.ImageWidth, sheet.ImageHeight, sheet.BitPerPixel);
                // fromRawData wraps the sheet's buffer without copying. The wrapper is used only
                // inside this block, while the sheet stays alive.
                const QByteArray raw =
                    QByteArray::fromRawData(reinterpret_cast<const char *>(sheet.ImageBytes.get()), int(byteCount));
                // The Base64 text follows the Image start tag directly. The first ClipArea, or the
                // end tag when there is none, follows the text on the same line.
                xml.StartWithText(QStringLiteral("Image"),
                                  {{QStringLiteral("Width"), QString::number(sheet.ImageWidth)},
                                   {QStringLiteral("Height"), QString::number(sheet.ImageHeight)},
                                   {QStringLiteral("BitPerPixel"), QString::number(sheet.BitPerPixel)},
                                   {QStringLiteral("ImageDPI"), QString::number(sheet.ImageDPI)},
                                   {QStringLiteral("ClipAreaCount"), QString::number(sheet.ClipAreaCount)}},
                                  QString::fromLatin1(raw.toBase64()), 3);
                // Clip areas are numbered from 1 in array order, matching the reader's Number,
                // which also counts from 1.
                for (int k = 0; k < sheet.ClipAreaCount; ++k) {
                    const ChartDefinitionData::ClipArea &c = sheet.ClipAreas[k];
                    xml.Empty(QStringLiteral("ClipArea"), 4,
                              {{QStringLiteral("Number"), QString::number(k + 1)},
                               {QStringLiteral("LeftTopX"), QString::number(c.LeftTopX)},
                               {QStringLiteral("LeftTopY"), QString::number(c.LeftTopY)},
                               {QStringLiteral("RightTopX"), QString::number(c.RightTopX)},
                               {QStringLiteral("RightTopY"), QString::number(c.RightTopY)},
                               {QStringLiteral("LeftBottomX"), QString::number(c.LeftBottomX)},
                               {QStringLiteral("LeftBottomY"), QString::number(c.LeftBottomY)},
                               {QStringLiteral("RightBottomX"), QString::number(c.RightBottomX)},
                               {QStringLiteral("RightBottomY"), QString::number(c.RightBottomY)}});
                }
                // Closes Image. When ClipAreaCount is 0, this end tag comes right after the Base64
                // text.
                xml.End(3);
            }
            if (sheetHasChildren)
                xml.End(2);
        }
        // Chart and Data are closed last.
        xml.End(1);
        xml.End(0);
        // The only failure writing into memory: a text with a character XML cannot carry.
        if (!xml.Finish())
            return ChartXmlInvalid;
    }
    // Saving is left to SaveXmlBytes, which may store a reason in m_writeFailure; its result is
    // returned as it stands.
    return SaveXmlBytes(path, bytes, &m_writeFailure);
}
