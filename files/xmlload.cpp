#include "files/xmlload.h"

#include "files/parsehelpers.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QTextCodec>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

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

XmlLoadFailure AtLine(XmlLoadFailure::Kind kind, int line, int column, const QString &message)
{
    XmlLoadFailure failure;
    failure.kind = kind;
    failure.line = line;
    failure.column = column;
    failure.message = message;
    return failure;
}

XmlLoadFailure Limit(const XmlScanFinding &finding)
{
    XmlLoadFailure failure;
    failure.kind = XmlLoadFailure::Limit;
    failure.finding = finding;
    return failure;
}

XmlLoadFailure Limit(XmlScanFinding::Kind kind, qint64 line)
{
    XmlScanFinding finding;
    finding.kind = kind;
    finding.line = int(line);
    return Limit(finding);
}

// The text as the readers will read it; Undecodable where a character does not decode.
XmlLoadFailure Decode(QByteArray bytes, QString *text)
{
    int skip = 0;
    const QTextCodec *codec = XmlCodec(bytes, &skip);
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    *text = codec->toUnicode(bytes.constData() + skip, bytes.size() - skip, &state);
    bytes = QByteArray();
    // As the readers do, an incomplete character at the end is dropped.
    if (state.invalidChars > 0) {
        // Where the first character that did not decode stands.
        int at = text->indexOf(QChar::ReplacementCharacter);
        if (at < 0)
            at = text->size();
        const int lineStart = text->lastIndexOf(QLatin1Char('\n'), qMax(at - 1, 0)) + 1;
        return AtLine(XmlLoadFailure::Undecodable, text->leftRef(at).count(QLatin1Char('\n')) + 1,
                      at - lineStart + 1, QString::fromLatin1(codec->name()));
    }
    NormaliseLineEnds(text);
    return {};
}

// The stream reader's own word on what the look judged by its form: declarations of entities or attribute
// defaults, nesting, and whether the document is well-formed at all. The reader holds the text until it goes.
XmlLoadFailure Check(const QString &text)
{
    // Tag names keep their prefixes ("cc:CxF"), so no namespace processing anywhere.
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD) {
            // Each reference to an entity is its whole text again: a few kilobytes referenced a million times
            // would take gigabytes. No chart format declares entities, nor attribute defaults, which likewise
            // repeat on every element.
            if (!reader.entityDeclarations().isEmpty())
                return Limit(XmlScanFinding::Declaration, reader.lineNumber());
        } else if (token == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes given = reader.attributes();
            if (std::any_of(given.begin(), given.end(), [](const QXmlStreamAttribute &a) { return a.isDefault(); }))
                return Limit(XmlScanFinding::Declaration, reader.lineNumber());
            if (++depth > kMaxXmlDepth)
                return Limit(XmlScanFinding::Depth, reader.lineNumber());
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    if (reader.hasError())
        return AtLine(XmlLoadFailure::Malformed, int(reader.lineNumber()), int(reader.columnNumber()),
                      reader.errorString());
    return {};
}

} // namespace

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
    // A declaration is taken only when its encoding reads the declaration itself as written (a file in UTF-8 that
    // calls itself UTF-16 is read as UTF-8, not as noise); an encoding Qt does not know is left to the reader,
    // which names it.
    if (!declared || declared->toUnicode(declaration) != QString::fromLatin1(declaration))
        return utf8;
    return declared;
}

XmlLoadFailure LoadXml(QByteArray bytes, QDomDocument &document)
{
    // Everything below, the readers included, sees the text as decoded here: the checks see what the readers
    // will read, in whatever encoding the file is.
    QString text;
    XmlLoadFailure failure = Decode(std::move(bytes), &text);
    if (failure.kind != XmlLoadFailure::None)
        return failure;

    // The tree is built from the smaller of the text and its UTF-8 form, which the reading holds beside it.
    const qint64 utf8Size = Utf8Size(text);
    const bool fromUtf8 = utf8Size < 2 * qint64(text.size());
    const XmlScanFinding found = ScanXmlText(text, fromUtf8 ? utf8Size : 2 * qint64(text.size()));
    if (found.kind != XmlScanFinding::None)
        return Limit(found);
    failure = Check(text);
    if (failure.kind != XmlLoadFailure::None)
        return failure;

    QString error;
    int line = 0;
    int column = 0;
    if (!fromUtf8) {
        if (!document.setContent(text, false, &error, &line, &column))
            return AtLine(XmlLoadFailure::Malformed, line, column, error);
        return {};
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
        return AtLine(XmlLoadFailure::Malformed, line, column, error);
    return {};
}
