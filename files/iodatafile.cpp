#include "files/iodatafile.h"
#include "files/parsehelpers.h"
#include "files/xmlscan.h"
#include "app/partfile.h"

#include "app/texthelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextCodec>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The codec of an XML file, decided as the XML readers decide it: a byte-order mark, else the first character
// '<' in 16 or 32 bits, else the encoding its declaration names, else UTF-8. A declaration is taken only when its
// encoding reads the declaration itself as written (a file in UTF-8 that calls itself UTF-16 is read as UTF-8,
// not as noise). *skip gets the length of the mark.
QTextCodec *XmlCodec(const QByteArray &bytes, int *skip)
{
    static const struct {
        const char *head;
        int size;
        int mib;
        bool mark;
    } kHeads[] = {
        {"\xEF\xBB\xBF", 3, 106, true},        {"\x00\x00\xFE\xFF", 4, 1018, true},
        {"\xFF\xFE\x00\x00", 4, 1019, true},   {"\xFE\xFF", 2, 1013, true},
        {"\xFF\xFE", 2, 1014, true},           {"<\x00\x00\x00", 4, 1019, false},
        {"\x00\x00\x00<", 4, 1018, false},     {"<\x00", 2, 1014, false},
        {"\x00<", 2, 1013, false},
    };
    *skip = 0;
    for (const auto &head : kHeads) {
        if (bytes.startsWith(QByteArray::fromRawData(head.head, head.size))) {
            *skip = head.mark ? head.size : 0;
            return QTextCodec::codecForMib(head.mib);
        }
    }
    QTextCodec *const utf8 = QTextCodec::codecForMib(106);
    const int close = bytes.startsWith("<?xml") ? bytes.indexOf("?>") : -1;
    if (close < 0)
        return utf8;
    const QByteArray declaration = bytes.left(close + 2);
    static const QRegularExpression kEncoding(QStringLiteral("\\sencoding\\s*=\\s*([\"'])([A-Za-z0-9._:-]+)\\1"));
    const QRegularExpressionMatch match = kEncoding.match(QString::fromLatin1(declaration));
    QTextCodec *const declared = match.hasMatch() ? QTextCodec::codecForName(match.captured(2).toLatin1()) : nullptr;
    // An encoding Qt does not know is left to the reader, which names it.
    if (!declared || declared->toUnicode(declaration) != QString::fromLatin1(declaration))
        return utf8;
    return declared;
}

// Turns CR LF and a lone CR into LF, as an XML reader sees line ends.
void NormaliseLineEnds(QString *text)
{
    if (!text->contains(QLatin1Char('\r')))
        return;
    QChar *out = text->data();
    const QChar *in = out;
    const QChar *const end = in + text->size();
    for (; in < end; ++in) {
        if (in->unicode() != '\r') {
            *out++ = *in;
            continue;
        }
        *out++ = QLatin1Char('\n');
        if (in + 1 < end && in[1].unicode() == '\n')
            ++in;
    }
    text->truncate(int(out - text->constData()));
}

// The length of text in UTF-8.
qint64 Utf8Size(const QString &text)
{
    qint64 size = 0;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        // A surrogate pair takes four bytes, two for each half.
        size += u < 0x80 ? 1 : u < 0x800 ? 2 : QChar::isSurrogate(u) ? 2 : 3;
    }
    return size;
}

// A parser's sentence as part of a detail: lower case start, no full stop.
QString PlainMessage(QString text)
{
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (!text.isEmpty())
        text[0] = text.at(0).toLower();
    return text;
}

} // namespace

CIODataFile::CIODataFile(CIODataFileHost *host) : m_host(host) {}

CIODataFile::~CIODataFile() = default;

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
    if (format >= ChartDefinitionData::Format5Color && format <= ChartDefinitionData::Format8Color)
        return QStringLiteral("%1COLOR").arg(format + 2);
    return QString();
}

int CIODataFile::ColorFormatFromText(const QString &text, bool plusForm)
{
    if (text == QLatin1String("RGB") || text == QLatin1String("rgb") || text == QLatin1String("CMY"))
        return ChartDefinitionData::FormatRGB;
    if (text == QLatin1String("CMYK") || text == QLatin1String("cmyk"))
        return ChartDefinitionData::FormatCMYK;
    if (plusForm) {
        if (text.isEmpty())
            return ChartDefinitionData::FormatNone;
        const QChar last = text.at(text.size() - 1);
        return IsAsciiDigit(last) ? last.digitValue() + 2 : 2;
    }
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
    if (!measurement.Sheets)
        return keys;
    for (int p = 0; p < measurement.SheetCount; ++p) {
        const MeasurementData &page = measurement.Sheets[p];
        if (!page.Records)
            continue;
        for (int r = 0; r < page.RecordCount; ++r) {
            const QString key = QStringLiteral("%1-%2").arg(p).arg(page.Records[r].Area);
            if (!seen.contains(key)) {
                seen.insert(key);
                keys.append(key);
            }
        }
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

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
    if (!bound || prefix == QLatin1String("cc"))
        return;
    const QString own = prefix + QLatin1Char(':');
    QList<QDomElement> pending{root};
    while (!pending.isEmpty()) {
        QDomElement element = pending.takeLast();
        const QString tag = element.tagName();
        if (prefix.isEmpty() ? !tag.contains(QLatin1Char(':')) : tag.startsWith(own))
            element.setTagName(QStringLiteral("cc:") + tag.mid(prefix.isEmpty() ? 0 : own.size()));
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
            pending.append(child);
    }
}

int CIODataFile::RecogniseChartFile(const QString &path)
{
    QFile file(path);
    if (!OpenUserFile(file, nullptr))
        return -1;
    const QByteArray head = file.read(1 << 16);
    // Decoded as the readers decode the file: XML as the XML readers decide its encoding, the text formats in the
    // system's codec or the Unicode form a mark names.
    int skip = 0;
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString xml = XmlCodec(head, &skip)->toUnicode(head.constData() + skip, head.size() - skip, &state).trimmed();
    if (xml.startsWith(QLatin1Char('<')))
        return xml.contains(QLatin1String(kCxfNamespace)) || xml.contains(QLatin1String("<cc:CxF")) ? 2 : 0;
    const QString text = DecodeText(head);
    const QString trimmed = text.trimmed();
    const QString first = trimmed.left(trimmed.indexOf(QLatin1Char('\n'))).trimmed();
    if (first.startsWith(QLatin1String("SAMPLE_ID,")) || first.startsWith(QLatin1String("\"SAMPLE_ID\",")))
        return 1;
    for (const QStringRef &line : text.splitRef(QLatin1Char('\n'))) {
        const QString simple = line.toString().simplified();
        if (simple == QLatin1String("BEGIN_DATA_FORMAT") || simple == QLatin1String("BEGIN_DATA"))
            return 3;
    }
    return -1;
}

QString CIODataFile::ChartFileFilter(int fileType)
{
    static const char *const filters[] = {
        QT_TRANSLATE_NOOP("FileFilter", "xml File (*.xml)"), QT_TRANSLATE_NOOP("FileFilter", "csv File (*.csv)"),
        QT_TRANSLATE_NOOP("FileFilter", "cxf File (*.cxf)"), QT_TRANSLATE_NOOP("FileFilter", "cgats File (*.txt)")};
    return fileType >= 0 && fileType < 4 ? QCoreApplication::translate("FileFilter", filters[fileType]) : QString();
}

QString CIODataFile::WrongFileTypeDetail(int chosen, int recognised)
{
    // Chart XML and CxF3 go through one reader, so either choice reads both.
    const auto family = [](int type) { return type == 2 ? 0 : type; };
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
    const auto refuse = [detail](int code, const QString &why) {
        if (detail)
            *detail = why;
        return code;
    };
    const auto notWellFormed = [&refuse](int line, int column, const QString &why) {
        return refuse(XmlNotWellFormed,
                      ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "not well-formed XML: line %1, column %2: %3"))
                          .arg(line)
                          .arg(column)
                          .arg(PlainMessage(why)));
    };
    QString text;
    {
        QByteArray bytes;
        QString failure;
        if (!ReadBoundedFile(path, ImportLimit::kChartXml, &bytes, &failure))
            return refuse(FileOpenFailed, failure);
        // Everything below, the readers included, sees the text as decoded here: the checks see what the readers
        // will read, in whatever encoding the file is.
        int skip = 0;
        const QTextCodec *codec = XmlCodec(bytes, &skip);
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        text = codec->toUnicode(bytes.constData() + skip, bytes.size() - skip, &state);
        // As the readers do, an incomplete character at the end is dropped.
        if (state.invalidChars > 0) {
            // Where the first character that did not decode stands.
            int at = text.indexOf(QChar::ReplacementCharacter);
            if (at < 0)
                at = text.size();
            const int lineStart = text.lastIndexOf(QLatin1Char('\n'), qMax(at - 1, 0)) + 1;
            return notWellFormed(text.leftRef(at).count(QLatin1Char('\n')) + 1, at - lineStart + 1,
                                 ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "bytes that are not valid %1"))
                                     .arg(QString::fromLatin1(codec->name())));
        }
    }
    NormaliseLineEnds(&text);

    // The tree is built from the smaller of the text and its UTF-8 form, which the reading holds beside it.
    const qint64 utf8Size = Utf8Size(text);
    const bool fromUtf8 = utf8Size < 2 * qint64(text.size());
    const XmlScanFinding found = ScanXmlText(text, fromUtf8 ? utf8Size : 2 * qint64(text.size()));
    const QString declares = ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                          "line %1: the document declares entities or attribute "
                                                          "defaults of its own, which no chart file does"));
    const QString depthDetail =
        ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1: elements nested deeper than %2 levels"));
    switch (found.kind) {
    case XmlScanFinding::None:
        break;
    case XmlScanFinding::CrowdedTag:
        return refuse(XmlNotWellFormed,
                      ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                   "line %1: an element with more than %2 attributes, more than "
                                                   "any element of a chart has"))
                          .arg(found.line)
                          .arg(ImportLimit::kXmlElementAttributes));
    case XmlScanFinding::Declaration:
        return refuse(XmlNotWellFormed, declares.arg(found.line));
    case XmlScanFinding::Depth:
        return refuse(XmlNotWellFormed, depthDetail.arg(found.line).arg(kMaxXmlDepth));
    case XmlScanFinding::Elements:
        return refuse(XmlNotWellFormed,
                      ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                   "line %1: more than %2 elements, more than any chart has"))
                          .arg(found.line)
                          .arg(ImportLimit::kXmlElements));
    case XmlScanFinding::Attributes:
        return refuse(XmlNotWellFormed,
                      ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                   "line %1: more than %2 attributes, more than any chart has"))
                          .arg(found.line)
                          .arg(ImportLimit::kXmlAttributes));
    case XmlScanFinding::References:
        return refuse(XmlNotWellFormed,
                      ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                   "line %1: more than %2 character references, more than any "
                                                   "chart has"))
                          .arg(found.line)
                          .arg(ImportLimit::kXmlReferences));
    case XmlScanFinding::Tree:
        return refuse(XmlNotWellFormed,
                      ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                   "line %1: more elements, attributes, texts and comments than any "
                                                   "chart has (over %2 MB to hold)"))
                          .arg(found.line)
                          .arg(ImportLimit::kXmlReadBytes >> 20));
    case XmlScanFinding::LongField:
    case XmlScanFinding::LongName: {
        const QString what =
            found.kind == XmlScanFinding::LongName
                ? ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                               "its name is %1 characters long, more than the %2 allowed"))
                      .arg(found.length)
                      .arg(found.limit)
            : found.attribute.isEmpty()
                ? ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                               "its text is %1 characters long, more than the %2 allowed"))
                      .arg(found.length)
                      .arg(found.limit)
                : ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "%1 is %2 characters long, more than the %3 allowed"))
                      .arg(found.attribute)
                      .arg(found.length)
                      .arg(found.limit);
        // A name too long for its chart is refused as its reader refuses it; any other field as a file no
        // chart format makes.
        int code = XmlNotWellFormed;
        if (found.limit == kMaxNameLength)
            code = found.root == QLatin1String("Data") ? ChartXmlInvalid : XmlLayoutInvalid;
        return refuse(code,
                      ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1: %2: %3"))
                          .arg(found.line)
                          .arg(found.place.isEmpty() ? QStringLiteral("#text") : found.place, what));
    }
    }

    // Tag names keep their prefixes ("cc:CxF"), so no namespace processing anywhere. The reader holds the text
    // until it goes, so it goes before the tree is built.
    {
        QXmlStreamReader reader(text);
        reader.setNamespaceProcessing(false);
        int depth = 0;
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            if (token == QXmlStreamReader::DTD) {
                // Each reference to an entity is its whole text again: a few kilobytes referenced a million times
                // would take gigabytes. No chart format declares entities, nor attribute defaults, which likewise
                // repeat on every element. The reader's own word on both, whatever form the scan above knows.
                if (!reader.entityDeclarations().isEmpty())
                    return refuse(XmlNotWellFormed, declares.arg(reader.lineNumber()));
            } else if (token == QXmlStreamReader::StartElement) {
                const QXmlStreamAttributes given = reader.attributes();
                if (std::any_of(given.begin(), given.end(), [](const QXmlStreamAttribute &a) { return a.isDefault(); }))
                    return refuse(XmlNotWellFormed, declares.arg(reader.lineNumber()));
                if (++depth > kMaxXmlDepth)
                    return refuse(XmlNotWellFormed, depthDetail.arg(reader.lineNumber()).arg(kMaxXmlDepth));
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            }
        }
        if (reader.hasError())
            return notWellFormed(int(reader.lineNumber()), int(reader.columnNumber()), reader.errorString());
    }
    QString error;
    int line = 0;
    int column = 0;
    if (!fromUtf8) {
        if (!document.setContent(text, false, &error, &line, &column))
            return notWellFormed(line, column, error);
        return Success;
    }
    QByteArray utf8 = text.toUtf8();
    text = QString();
    // Blanked (its line ends kept), the declaration cannot make the parser decode these bytes otherwise; the
    // reader above has judged it.
    if (utf8.startsWith("<?xml")) {
        const int close = utf8.indexOf("?>");
        for (int i = 0; i < (close < 0 ? 0 : close + 2); ++i) {
            if (utf8.at(i) != '\n')
                utf8[i] = ' ';
        }
    }
    if (!document.setContent(utf8, false, &error, &line, &column))
        return notWellFormed(line, column, error);
    return Success;
}

QDomElement AppendXmlElement(QDomNode parent, const QString &tag, const QString &content)
{
    QDomDocument document = parent.isDocument() ? parent.toDocument() : parent.ownerDocument();
    QDomElement element = document.createElement(tag);
    if (!content.isEmpty())
        element.appendChild(document.createTextNode(content));
    parent.appendChild(element);
    return element;
}

QDomElement CreateXmlRoot(QDomDocument &document, const QString &rootTag, const QString &declarationSuffix)
{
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
        QTextStream stream(&bytes, QIODevice::WriteOnly);
        stream.setCodec("UTF-8");
        document.save(stream, 2, QDomNode::EncodingFromTextStream);
        stream.flush();
    }
    return SaveXmlBytes(path, bytes, failure);
}

int SaveXmlBytes(const QString &path, QByteArray bytes, QString *failure)
{
    bytes.replace("\n", "\r\n");
    // The one checked writer: a failing final flush fails the save and leaves the old file in place.
    return WriteThroughPartFile(path, bytes, CIODataFile::FileOpenFailed, CIODataFile::FileOpenFailed, failure);
}

bool IsAnyZero(int a, int b, int c, int d)
{
    return a == 0 || b == 0 || c == 0 || d == 0;
}
