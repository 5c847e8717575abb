/*
 * Implements the shared parts of the exchange-file class. Keyword vocabularies map chart kinds,
 * recognition modes and colour formats to and from the texts the files carry. A chart file's type
 * is recognised from its first bytes, which also drives the open-dialog filter and the wrong-type
 * hint. The XML helpers load, build and save documents for every reader and writer. Refuse keeps a
 * shortened detail in the mutable member that LastFailureDetail reports, and saving serialises to
 * UTF-8, turns LF into CR LF and writes through a part file.
 */
#include "files/iodatafile.h"
#include "files/parsehelpers.h"
#include "files/xmlload.h"
#include "app/partfile.h"

#include "app/texthelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>

namespace {

// Only the ASCII digits 0-9 pass, so a following digitValue() is always 0-9; QChar::isDigit would
// also accept other Unicode digits.
bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

CIODataFile::CIODataFile(CIODataFileHost *host) : m_host(host) {}

CIODataFile::~CIODataFile() = default;

// Const, yet it writes the mutable m_failureDetail, so the const readers can record why they
// refused.
int CIODataFile::Refuse(int code, const QString &detail) const
{
    // A detail quotes what the file held; a box shows a few lines of it, however long that was.
    m_failureDetail = ElideText(detail, kMaxFailureDetailLength);
    return code;
}

// ---- Vocabularies -----------------------------------------------------------------------------------------

QString CIODataFile::ChartKindToText(int kind)
{
    switch (kind) {
    case ChartDefinitionData::KindNormal:
        return QStringLiteral("Normal");
    case ChartDefinitionData::KindDensity:
        return QStringLiteral("Density");
    case ChartDefinitionData::KindUneven:
        return QStringLiteral("Uneven");
    default:
        return QString();
    }
}

int CIODataFile::ChartKindFromText(const QString &text)
{
    if (text == QLatin1String("Normal"))
        return ChartDefinitionData::KindNormal;
    if (text == QLatin1String("Density"))
        return ChartDefinitionData::KindDensity;
    if (text == QLatin1String("Uneven"))
        return ChartDefinitionData::KindUneven;
    return -1;
}

QString CIODataFile::RecogModeToText(int mode)
{
    switch (mode) {
    case ChartDefinitionData::RecogAuto:
        return QStringLiteral("Auto");
    case ChartDefinitionData::RecogDefinition:
        return QStringLiteral("Definition");
    case ChartDefinitionData::RecogCoordinate:
        return QStringLiteral("Coordinate");
    case ChartDefinitionData::RecogMatrix:
        return QStringLiteral("Matrix");
    default:
        return QStringLiteral("Combine");
    }
}

int CIODataFile::RecogModeFromText(const QString &text)
{
    if (text == QLatin1String("Auto"))
        return ChartDefinitionData::RecogAuto;
    if (text == QLatin1String("Definition"))
        return ChartDefinitionData::RecogDefinition;
    if (text == QLatin1String("Coordinate"))
        return ChartDefinitionData::RecogCoordinate;
    if (text == QLatin1String("Matrix"))
        return ChartDefinitionData::RecogMatrix;
    return ChartDefinitionData::RecogCombine;
}

QString CIODataFile::ColorFormatToText(int format)
{
    if (format == ChartDefinitionData::FormatRGB)
        return QStringLiteral("RGB");
    if (format == ChartDefinitionData::FormatCMYK)
        return QStringLiteral("CMYK");
    // The number in the text is the format value plus 2; the reverse loop in ColorFormatFromText
    // subtracts the same offset.
    if (format >= ChartDefinitionData::Format5Color && format <= ChartDefinitionData::Format8Color)
        return QStringLiteral("%1COLOR").arg(format + 2);
    return QString();
}

int CIODataFile::ColorFormatFromText(const QString &text, bool plusForm)
{
    // Lower-case spellings and "CMY" are accepted on reading, but ColorFormatToText only ever
    // writes the upper-case forms.
    if (text == QLatin1String("RGB") || text == QLatin1String("rgb") || text == QLatin1String("CMY"))
        return ChartDefinitionData::FormatRGB;
    if (text == QLatin1String("CMYK") || text == QLatin1String("cmyk"))
        return ChartDefinitionData::FormatCMYK;
    // With plusForm, no range check applies: the last character's digit plus 2 is returned.
    // "8COLOR" gives 10, and a text ending in a non-digit gives 2.
    if (plusForm) {
        if (text.isEmpty())
            return ChartDefinitionData::FormatNone;
        const QChar last = text.at(text.size() - 1);
        return IsAsciiDigit(last) ? last.digitValue() + 2 : 2;
    }
    // Only the all-upper or all-lower "COLOR" suffix matches; mixed case such as "5Color" falls
    // through to FormatNone.
    for (int format = ChartDefinitionData::Format5Color; format <= ChartDefinitionData::Format8Color; ++format) {
        const QString digit = QString::number(format + 2);
        if (text == digit + QLatin1String("COLOR") || text == digit + QLatin1String("color"))
            return format;
    }
    return ChartDefinitionData::FormatNone;
}

QStringList CIODataFile::ListPageAreaKeys(const MeasurementDataSheets &measurement)
{
    QStringList keys;
    QSet<QString> seen;
    // A null sheet array gives an empty list, and a page with null Records adds no keys.
    if (!measurement.Sheets)
        return keys;
    for (int p = 0; p < measurement.SheetCount; ++p) {
        const MeasurementData &page = measurement.Sheets[p];
        if (!page.Records)
            continue;
        for (int r = 0; r < page.RecordCount; ++r) {
            // The QSet keeps only the first occurrence of each key. Later duplicates on the same
            // page are dropped, and the list keeps one entry per page-area pair.
            const QString key = QStringLiteral("%1-%2").arg(p).arg(page.Records[r].Area);
            if (!seen.contains(key)) {
                seen.insert(key);
                keys.append(key);
            }
        }
    }
    // The sort compares strings, not numbers. "10-1" sorts before "2-1", and "0-10" before "0-2".
    std::sort(keys.begin(), keys.end());
    return keys;
}

// Returning the index after the match lets a caller pass the result as the next start. A negative
// start is treated as 0. With no match, lines.size() is returned, so a search started from it
// finds nothing.
int CIODataFile::FindLineIndex(const QStringList &lines, int start, const QString &text)
{
    for (int i = qMax(start, 0); i < lines.size(); ++i) {
        if (lines.at(i).simplified() == text)
            return i + 1;
    }
    return lines.size();
}

// ---- XML helpers ------------------------------------------------------------------------------------------

void CIODataFile::UseCxfPrefix(QDomElement root)
{
    // The document is read without namespace processing, so the readers go by the prefix the format's
    // examples use; a file may bind the namespace to any prefix, or make it the default one.
    QString prefix;
    // The first attribute whose value is the CxF namespace decides: a plain xmlns gives an empty
    // prefix, and "xmlns:x" gives "x".
    bool bound = false;
    const QDomNamedNodeMap attributes = root.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        const QString name = attribute.name();
        if (attribute.value().trimmed() != QLatin1String(kCxfNamespace))
            continue;
        if (name == QLatin1String("xmlns")) {
            prefix.clear();
            bound = true;
            break;
        }
        if (name.startsWith(QLatin1String("xmlns:"))) {
            prefix = name.mid(6);
            bound = true;
            break;
        }
    }
    // Nothing is renamed when the namespace is unbound or already bound to "cc".
    if (!bound || prefix == QLatin1String("cc"))
        return;
    const QString own = prefix + QLatin1Char(':');
    // An explicit stack walks the tree instead of recursion, so a deep document does not deepen
    // the call stack.
    QList<QDomElement> pending{root};
    while (!pending.isEmpty()) {
        QDomElement element = pending.takeLast();
        const QString tag = element.tagName();
        // Only element tags change, never attributes. With prefix "x", "x:Object" becomes
        // "cc:Object". With the default namespace, an unprefixed "Object" becomes "cc:Object",
        // while tags with any other prefix are kept.
        if (prefix.isEmpty() ? !tag.contains(QLatin1Char(':')) : tag.startsWith(own))
            element.setTagName(QStringLiteral("cc:") + tag.mid(prefix.isEmpty() ? 0 : own.size()));
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            pending.append(child);
    }
}

int CIODataFile::RecogniseChartFile(const QByteArray &head)
{
    // Decoded as the readers decode the file: XML as the XML readers decide its encoding, the text formats in the
    // system's codec or the Unicode form a mark names.
    int skip = 0;
    // IgnoreHeader keeps a byte-order mark out of the decoded text, and skip counts the bytes
    // XmlCodec says to pass over.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString xml = XmlCodec(head, &skip)->toUnicode(head.constData() + skip, head.size() - skip, &state).trimmed();
    // Text starting with '<' is XML. It is CxF3 (2) when the namespace or a "<cc:CxF" tag appears
    // within the head, and chart XML (0) otherwise.
    if (xml.startsWith(QLatin1Char('<')))
        return xml.contains(QLatin1String(kCxfNamespace)) || xml.contains(QLatin1String("<cc:CxF")) ? 2 : 0;
    const QString text = DecodeText(head);
    const QString trimmed = text.trimmed();
    // When there is no newline, indexOf gives -1 and left(-1) returns the whole text as the first
    // line.
    const QString first = trimmed.left(trimmed.indexOf(QLatin1Char('\n'))).trimmed();
    if (first.startsWith(QLatin1String("SAMPLE_ID,")) || first.startsWith(QLatin1String("\"SAMPLE_ID\",")))
        return 1;
    // Only lines inside the given head are searched, so a CGATS keyword past those bytes is not
    // seen and the result is -1.
    for (const QStringRef &line : text.splitRef(QLatin1Char('\n'))) {
        const QString simple = line.toString().simplified();
        if (simple == QLatin1String("BEGIN_DATA_FORMAT") || simple == QLatin1String("BEGIN_DATA"))
            return 3;
    }
    return -1;
}

QString CIODataFile::ChartFileFilter(int fileType)
{
    // QT_TRANSLATE_NOOP only marks the texts for extraction; translate() looks them up at run
    // time. The index order matches file types 0-3.
    static const char *const filters[] = {
        QT_TRANSLATE_NOOP("FileFilter", "xml File (*.xml)"), QT_TRANSLATE_NOOP("FileFilter", "csv File (*.csv)"),
        QT_TRANSLATE_NOOP("FileFilter", "cxf File (*.cxf)"), QT_TRANSLATE_NOOP("FileFilter", "cgats File (*.txt)")};
    return fileType >= 0 && fileType < 4 ? QCoreApplication::translate("FileFilter", filters[fileType]) : QString();
}

QString CIODataFile::WrongFileTypeDetail(int chosen, int recognised)
{
    // Chart XML and CxF3 go through one reader, so either choice reads both.
    const auto family = [](int type) { return type == 2 ? 0 : type; };
    // Choosing chart XML (0) for a recognised CxF3 file (2) maps both to family 0 and gives no
    // hint. Choosing list (1) for CGATS (3) names "cgats File (*.txt)".
    if (recognised < 0 || family(chosen) == family(recognised))
        return QString();
    const char *kinds[] = {QT_TRANSLATE_NOOP("CIODataFile", "this is an XML chart file: choose '%1'"),
                           QT_TRANSLATE_NOOP("CIODataFile", "this is a comma-separated list: choose '%1'"),
                           QT_TRANSLATE_NOOP("CIODataFile", "this is a CxF3 file: choose '%1'"),
                           QT_TRANSLATE_NOOP("CIODataFile", "this is a CGATS text file: choose '%1'")};
    return ReadDetail(kinds[recognised]).arg(ChartFileFilter(recognised));
}

int CIODataFile::LoadXmlDocument(const QString &path, QDomDocument &document, QString *detail)
{
    QByteArray bytes;
    QString failure;
    // The read is bounded by ImportLimit::kChartXml. On failure the reason goes to *detail only
    // when a pointer was given.
    if (!ReadBoundedFile(path, ImportLimit::kChartXml, &bytes, &failure)) {
        if (detail)
            *detail = failure;
        return FileOpenFailed;
    }
    // The bytes are moved into the parser, so this call keeps no copy of them.
    return ParseXmlDocument(std::move(bytes), document, detail);
}

int CIODataFile::ParseXmlDocument(QByteArray bytes, QDomDocument &document, QString *detail)
{
    return XmlRefusal(LoadXml(std::move(bytes), document), detail);
}

QDomElement AppendXmlElement(QDomNode parent, const QString &tag, const QString &content)
{
    // The element is created through the owning document, whether the parent is the document
    // itself or a node inside it.
    QDomDocument document = parent.isDocument() ? parent.toDocument() : parent.ownerDocument();
    QDomElement element = document.createElement(tag);
    // Empty content gives an element with no text node, which is saved as a self-closing tag.
    if (!content.isEmpty())
        element.appendChild(document.createTextNode(content));
    parent.appendChild(element);
    return element;
}

QDomElement CreateXmlRoot(QDomDocument &document, const QString &rootTag, const QString &declarationSuffix)
{
    // The declaration is appended before the root so that it comes first in the saved output.
    document.appendChild(document.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"") + declarationSuffix));
    QDomElement root = document.createElement(rootTag);
    document.appendChild(root);
    return root;
}

int SaveXmlDocument(const QString &path, const QDomDocument &document, QString *failure)
{
    QByteArray bytes;
    {
        // The scope ends the stream before the bytes are used, so everything it wrote has been
        // flushed into them.
        QTextStream stream(&bytes, QIODevice::WriteOnly);
        stream.setCodec("UTF-8");
        // Two-space indentation; EncodingFromTextStream makes the saved encoding follow the
        // stream's UTF-8 codec.
        document.save(stream, 2, QDomNode::EncodingFromTextStream);
        stream.flush();
    }
    return SaveXmlBytes(path, bytes, failure);
}

int SaveXmlBytes(const QString &path, QByteArray bytes, QString *failure)
{
    // Expects LF-only input: every LF becomes CR LF.
    bytes.replace("\n", "\r\n");
    // The one checked writer: a failing final flush fails the save and leaves the old file in place.
    return WriteThroughPartFile(path, bytes, CIODataFile::FileOpenFailed, CIODataFile::FileOpenFailed, failure);
}

// True when at least one of the four values is 0.
bool IsAnyZero(int a, int b, int c, int d)
{
    return a == 0 || b == 0 || c == 0 || d == 0;
}
