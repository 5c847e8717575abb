#include "files/iodatafile.h"
#include "files/parsehelpers.h"
#include "app/partfile.h"

#include "app/texthelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QTextCodec>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// The chart formats nest fewer than ten levels; the DOM parser recurses once per level and would run out of
// stack long before a hostile file ends.
constexpr int kMaxXmlDepth = 256;

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsXmlSpace(uint c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The line of the first start tag with more than limit attributes, counted on the text as it stands (0 when
// none has): Qt's readers hand an element over only once they have checked each of its attributes against every
// earlier one. Comments, CDATA sections and processing instructions are passed over; a tag that breaks off is
// left to the parser.
template <typename Unit>
int CrowdedTagLine(const Unit *at, const Unit *const end, int limit)
{
    int line = 1;
    const auto startsWith = [&at, end](const char *text) {
        const Unit *p = at;
        for (; *text; ++text, ++p) {
            if (p >= end || uint(*p) != uint(uchar(*text)))
                return false;
        }
        return true;
    };
    const auto skipPast = [&](const char *terminator) {
        while (at < end && !startsWith(terminator)) {
            if (uint(*at) == '\n')
                ++line;
            ++at;
        }
        at = qMin(end, at + qstrlen(terminator));
    };
    const auto skipSpace = [&] {
        for (; at < end && IsXmlSpace(uint(*at)); ++at) {
            if (uint(*at) == '\n')
                ++line;
        }
    };
    while (at < end) {
        const uint c = uint(*at);
        if (c == '\n')
            ++line;
        if (c != '<') {
            ++at;
            continue;
        }
        if (startsWith("<!--")) {
            skipPast("-->");
            continue;
        }
        if (startsWith("<![CDATA[")) {
            skipPast("]]>");
            continue;
        }
        if (startsWith("<?")) {
            skipPast("?>");
            continue;
        }
        ++at;
        if (at >= end || !(uint(*at) >= 0x80 || uint(*at) == '_' || uint(*at) == ':' || QChar::isLetter(uint(*at))))
            continue; // an end tag or a declaration
        const int tagLine = line;
        while (at < end && !IsXmlSpace(uint(*at)) && uint(*at) != '>' && uint(*at) != '/')
            ++at;
        for (int attributes = 1;; ++attributes) {
            skipSpace();
            while (at < end && uint(*at) != '=' && uint(*at) != '>' && uint(*at) != '<' && !IsXmlSpace(uint(*at)))
                ++at;
            skipSpace();
            if (at >= end || uint(*at) != '=')
                break;
            ++at;
            skipSpace();
            if (at >= end || (uint(*at) != '"' && uint(*at) != '\''))
                break;
            const uint quote = uint(*at++);
            for (; at < end && uint(*at) != quote; ++at) {
                if (uint(*at) == '\n')
                    ++line;
            }
            if (at < end)
                ++at;
            if (attributes > limit)
                return tagLine;
        }
    }
    return 0;
}

int CrowdedTagLine(const QByteArray &bytes, int limit)
{
    // A text in UTF-16 or UTF-32 is scanned as characters, any other by its bytes.
    const QTextCodec *codec = QTextCodec::codecForUtfText(bytes, nullptr);
    if (!codec && bytes.size() >= 2 && (bytes.at(0) == 0 || bytes.at(1) == 0))
        codec = QTextCodec::codecForName(bytes.at(0) == 0 ? "UTF-16BE" : "UTF-16LE");
    if (codec && codec->mibEnum() != 106) {
        const QString text = codec->toUnicode(bytes);
        return CrowdedTagLine(text.utf16(), text.utf16() + text.size(), limit);
    }
    const auto *begin = reinterpret_cast<const uchar *>(bytes.constData());
    return CrowdedTagLine(begin, begin + bytes.size(), limit);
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
    QByteArray head = file.read(1 << 16);
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    const QByteArray trimmed = head.trimmed();
    if (trimmed.startsWith('<'))
        return head.contains(kCxfNamespace) || head.contains("<cc:CxF") ? 2 : 0;
    const QByteArray first = trimmed.left(trimmed.indexOf('\n')).trimmed();
    if (first.startsWith("SAMPLE_ID,") || first.startsWith("\"SAMPLE_ID\","))
        return 1;
    for (const QByteArray &line : head.split('\n')) {
        const QByteArray simple = line.simplified();
        if (simple == "BEGIN_DATA_FORMAT" || simple == "BEGIN_DATA")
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
    QByteArray bytes;
    QString failure;
    if (!ReadBoundedFile(path, ImportLimit::kChartXml, &bytes, &failure))
        return refuse(FileOpenFailed, failure);
    // As a text-mode read gives it: without carriage returns.
    bytes.resize(int(std::remove(bytes.begin(), bytes.end(), '\r') - bytes.begin()));

    const int crowded = CrowdedTagLine(bytes, ImportLimit::kXmlElementAttributes);
    if (crowded > 0)
        return refuse(XmlNotWellFormed,
                      ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                   "line %1: an element with more than %2 attributes, more than "
                                                   "any element of a chart has"))
                          .arg(crowded)
                          .arg(ImportLimit::kXmlElementAttributes));

    // Tag names keep their prefixes ("cc:CxF"), so no namespace processing anywhere.
    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    int elements = 0;
    int attributes = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD) {
            // Each reference to an entity is its whole text again: a few kilobytes referenced a million times
            // would take gigabytes. No chart format declares entities, nor attribute defaults, which likewise
            // repeat on every element.
            const QStringRef declarations = reader.text();
            if (!reader.entityDeclarations().isEmpty() || declarations.contains(QLatin1String("<!ENTITY")) ||
                declarations.contains(QLatin1String("<!ATTLIST")))
                return refuse(XmlNotWellFormed,
                              ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                           "line %1: the document declares entities or attribute "
                                                           "defaults of its own, which no chart file does"))
                                  .arg(reader.lineNumber()));
        } else if (token == QXmlStreamReader::StartElement) {
            attributes += reader.attributes().size();
            if (attributes > ImportLimit::kXmlAttributes)
                return refuse(XmlNotWellFormed,
                              ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                           "line %1: more than %2 attributes, more than any chart has"))
                                  .arg(reader.lineNumber())
                                  .arg(ImportLimit::kXmlAttributes));
            if (++elements > ImportLimit::kXmlElements)
                return refuse(XmlNotWellFormed,
                              ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                           "line %1: more than %2 elements, more than any chart has"))
                                  .arg(reader.lineNumber())
                                  .arg(ImportLimit::kXmlElements));
            if (++depth > kMaxXmlDepth)
                return refuse(
                    XmlNotWellFormed,
                    ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1: elements nested deeper than %2 levels"))
                        .arg(reader.lineNumber())
                        .arg(kMaxXmlDepth));
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (reader.hasError())
        return refuse(XmlNotWellFormed,
                      ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "not well-formed XML: line %1, column %2: %3"))
                          .arg(reader.lineNumber())
                          .arg(reader.columnNumber())
                          .arg(PlainMessage(reader.errorString())));
    QString error;
    int line = 0;
    int column = 0;
    if (!document.setContent(bytes, false, &error, &line, &column))
        return refuse(XmlNotWellFormed,
                      ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "not well-formed XML: line %1, column %2: %3"))
                          .arg(line)
                          .arg(column)
                          .arg(PlainMessage(error)));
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
