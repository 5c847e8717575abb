/*
 * Scans the decoded XML text in one forward pass before any parser sees it, counting what a DOM
 * tree would hold and stopping at the first limit crossed. Run dispatches on the markup at the
 * cursor to Text, Delimited, DocumentType, EndTag and StartTag, each of which moves m_at forward
 * and may record a finding through Found. A stack of open element names, held as views into the
 * text so the text must outlive the scan, lets FieldLimit give larger limits to known chart fields
 * by root, depth and element. Running totals of elements, attributes, references and estimated
 * bytes are checked against ImportLimit. Markup that does not parse is passed over and left to the
 * parser to report.
 */
#include "files/xmlscan.h"
#include "files/parsehelpers.h"

#include "app/texthelpers.h"

#include <QStringView>

#include <vector>

namespace {

// Only these four count as XML blanks; any other Unicode space is content.
bool IsXmlSpace(ushort c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNameStart(ushort c)
{
    // Every non-ASCII code unit passes, surrogate halves included, so names in other scripts are
    // not refused here; digits, '-' and '.' cannot start a name.
    return c >= 0x80 || c == '_' || c == ':' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A reference is at most "&#x10FFFF;" or a short entity name; a longer run without ';' is no reference, which
// the parser reports.
constexpr int kLongestReference = 64;

class XmlScan
{
public:
    // Source seeds the byte total, so the read limit covers what the caller already holds as well
    // as the tree.
    XmlScan(const QString &text, qint64 source) : m_at(text.constData()), m_end(m_at + text.size()), m_read(source)
    {
    }

    XmlScanFinding Run()
    {
        // Each branch moves m_at forward by at least one character, so the loop ends. The longer
        // openings are tested before "</" and the start tag, and any other "<!" falls to StartTag,
        // which passes over it.
        while (m_at < m_end && m_found.kind == XmlScanFinding::None) {
            if (m_at->unicode() != '<')
                Text();
            else if (StartsWith("<!--"))
                Delimited(4, "-->", "<!--…-->", false);
            else if (StartsWith("<![CDATA["))
                Delimited(9, "]]>", "<![CDATA[…]]>", true);
            else if (StartsWith("<?"))
                Delimited(2, "?>", "<?…?>", false);
            else if (StartsWith("<!DOCTYPE"))
                DocumentType();
            else if (StartsWith("</"))
                EndTag();
            else
                StartTag();
        }
        return m_found;
    }

private:
    // The view points into the scanned text; line is where the start tag began and is reported for
    // a text that runs too long inside it.
    struct Open {
        QStringView name;
        int line;
    };

    // Compares code units with ASCII bytes and is false when the text ends before the pattern
    // does.
    bool StartsWith(const char *ascii) const
    {
        const QChar *p = m_at;
        for (; *ascii; ++ascii, ++p) {
            if (p >= m_end || p->unicode() != ushort(uchar(*ascii)))
                return false;
        }
        return true;
    }
    // Only LF advances the line count; each other place that moves m_at directly does so over
    // characters known not to be LF.
    void Step()
    {
        if (m_at->unicode() == '\n')
            ++m_line;
        ++m_at;
    }
    // The blanks inside a tag, where the parsers read them one by one like the characters of a field. False at
    // a run longer than any field, which is then the finding.
    bool SkipBlanks(QStringView element, int line)
    {
        const QChar *const from = m_at;
        while (m_at < m_end && IsXmlSpace(m_at->unicode()))
            Step();
        // A run exactly as long as the limit passes; one blank more is the finding.
        if (m_at - from <= ImportLimit::kXmlFieldCharacters)
            return true;
        Found(XmlScanFinding::BlanksInTag, line);
        m_found.place = element.toString();
        m_found.length = m_at - from;
        m_found.limit = ImportLimit::kXmlFieldCharacters;
        return false;
    }
    // The first finding wins: its kind and line are never overwritten.
    void Found(XmlScanFinding::Kind kind, int line)
    {
        if (m_found.kind == XmlScanFinding::None) {
            m_found.kind = kind;
            m_found.line = line;
        }
    }
    void FoundField(int line, QStringView place, QStringView attribute, qint64 length, qint64 limit)
    {
        // Root is the outermost open element, which XmlRefusal uses to choose between the chart's
        // and the layout's code.
        Found(XmlScanFinding::LongField, line);
        m_found.place = place.toString();
        m_found.attribute = attribute.toString();
        if (!m_open.empty())
            m_found.root = m_open.front().name.toString();
        m_found.length = length;
        m_found.limit = limit;
    }
    bool NameFits(QStringView name, int line)
    {
        if (name.size() <= ImportLimit::kXmlFieldCharacters)
            return true;
        Found(XmlScanFinding::LongName, line);
        // The detail shows only the first 32 characters, so a name 70000 characters long appears
        // as 32 characters and an ellipsis.
        m_found.place = name.left(32).toString() + QStringLiteral("…");
        m_found.length = name.size();
        m_found.limit = ImportLimit::kXmlFieldCharacters;
        return false;
    }
    bool Grow(qint64 bytes)
    {
        // The total is an estimate of what the tree and the held source take; the finding is given
        // the current line.
        m_read += bytes;
        if (m_read <= ImportLimit::kXmlReadBytes)
            return true;
        Found(XmlScanFinding::Tree, m_line);
        return false;
    }

    // What the reader keeps of a field of this element (an attribute, or its text when attribute is empty).
    qint64 FieldLimit(QStringView attribute) const
    {
        if (m_open.empty())
            return ImportLimit::kXmlFieldCharacters;
        const QStringView root = m_open.front().name;
        const QStringView element = m_open.back().name;
        const size_t depth = m_open.size();
        // Depth counts every open element, the current one included, so in <Data><Chart
        // ChartName="…"> the root is Data, the element Chart and the depth 2, which gives
        // kMaxNameLength.
        if (root == QLatin1String("Data") && depth == 2 && element == QLatin1String("Chart") &&
            (attribute == QLatin1String("ChartName") || attribute == QLatin1String("CreateTime") ||
             attribute == QLatin1String("UUID")))
            return kMaxNameLength;
        if (root == QLatin1String("targetdescription") && depth == 2 && attribute.isEmpty()) {
            if (element == QLatin1String("name"))
                return kMaxNameLength;
            if (element == QLatin1String("targetdefinition"))
                return ImportLimit::kChartXml; // the embedded CGATS text: bounded by the file
        }
        // A page image's bytes, as much as the file holds.
        if (root == QLatin1String("Data") && depth == 4 && element == QLatin1String("Image") && attribute.isEmpty())
            return ImportLimit::kChartXml;
        return ImportLimit::kXmlFieldCharacters;
    }

    // Characters up to the first of stop (or the end) as the reader keeps them: a reference is one, a
    // surrogate pair one. *blank tells whether all were blanks. False at a limit met on the way.
    bool Characters(ushort stop, qint64 *kept, bool *blank)
    {
        *kept = 0;
        *blank = true;
        // Stop is '<' for text and the opening quote for an attribute value.
        while (m_at < m_end && m_at->unicode() != stop) {
            const ushort c = m_at->unicode();
            // A reference keeps one character whether it is "&amp;" or "&#x10FFFF;"; its scan ends
            // at ';', at stop, at '<' or after kLongestReference characters, and ';' is consumed
            // only when present.
            if (c == '&') {
                if (++m_references > ImportLimit::kXmlReferences) {
                    Found(XmlScanFinding::References, m_line);
                    return false;
                }
                const QChar *const from = m_at;
                ++m_at;
                while (m_at < m_end && m_at - from < kLongestReference && m_at->unicode() != ';' &&
                       m_at->unicode() != stop && m_at->unicode() != '<')
                    Step();
                if (m_at < m_end && m_at->unicode() == ';')
                    ++m_at;
                ++*kept;
                *blank = false;
                continue;
            }
            if (!IsXmlSpace(c))
                *blank = false;
            // A high surrogate counts and the low one does not, so a pair counts once.
            if (!QChar::isLowSurrogate(c))
                ++*kept;
            Step();
        }
        return true;
    }

    void Text()
    {
        qint64 kept = 0;
        bool blank = true;
        // At the reference limit the finding is already set and nothing more is counted.
        if (!Characters('<', &kept, &blank))
            return;
        // The tree keeps no text of blanks alone, so a reader keeps none of it, but the parsers read it all as
        // one text: it is held to the length of any field.
        const qint64 limit = blank ? ImportLimit::kXmlFieldCharacters : FieldLimit({});
        // The line reported is that of the element holding the text, not the line where the text
        // grew too long.
        if (kept > limit) {
            FoundField(m_open.empty() ? m_line : m_open.back().line,
                       m_open.empty() ? QStringView() : m_open.back().name, {}, kept, limit);
            return;
        }
        // Only text that is not all blanks becomes a node: node overhead plus two bytes for each
        // kept character.
        if (!blank)
            Grow(ImportLimit::kXmlNodeBytes + 2 * kept);
    }

    // A comment, CDATA section or processing instruction; a CDATA section is text of its element.
    void Delimited(int opening, const char *terminator, const char *markup, bool text)
    {
        // The length counts raw characters between the delimiters, with no collapsing of
        // references; an unterminated section runs to the end, and the step past the terminator is
        // held at m_end.
        const int line = m_line;
        m_at += opening;
        const QChar *const from = m_at;
        while (m_at < m_end && !StartsWith(terminator))
            Step();
        const qint64 length = m_at - from;
        m_at = qMin(m_end, m_at + qstrlen(terminator));
        // CDATA is held to its element's text limit; comments and processing instructions are held
        // to the general field limit. A Grow past the limit sets the finding that ends Run.
        const qint64 limit = text ? FieldLimit({}) : ImportLimit::kXmlFieldCharacters;
        if (length > limit) {
            FoundField(line, QString::fromUtf8(markup), {}, length, limit);
            return;
        }
        Grow(ImportLimit::kXmlNodeBytes + 2 * length);
    }

    // Its identifiers and its internal subset, up to the closing '>'.
    void DocumentType()
    {
        // Quoted strings are skipped whole, so a '>' or '[' inside them ends nothing; '>' closes
        // the declaration only outside the internal subset.
        const int line = m_line;
        const QChar *const from = m_at;
        bool subset = false;
        m_at += 9;
        while (m_at < m_end) {
            const ushort c = m_at->unicode();
            if (c == '"' || c == '\'') {
                ++m_at;
                while (m_at < m_end && m_at->unicode() != c)
                    Step();
                if (m_at < m_end)
                    ++m_at;
            } else if (!subset && c == '>') {
                ++m_at;
                break;
            } else if (c == '[' || c == ']') {
                subset = c == '[';
                ++m_at;
            } else if (subset && StartsWith("<!--")) {
                while (m_at < m_end && !StartsWith("-->"))
                    Step();
            } else if (subset && StartsWith("<?")) {
                while (m_at < m_end && !StartsWith("?>"))
                    Step();
            } else if (subset && (StartsWith("<!ENTITY") || StartsWith("<!ATTLIST"))) {
                // An entity or attribute-list declaration in the subset stops the scan with the
                // same finding the stream reader's check gives.
                Found(XmlScanFinding::Declaration, m_line);
                return;
            } else {
                Step();
            }
        }
        // The reader keeps the whole declaration as one text.
        if (m_at - from > ImportLimit::kXmlFieldCharacters)
            FoundField(line, QStringLiteral("<!DOCTYPE…>"), {}, m_at - from, ImportLimit::kXmlFieldCharacters);
    }

    // Stops at a blank, '>', '/', '=' or '<' and can be empty, as in "</>"; it never passes LF, so
    // it needs no line count.
    QStringView Name()
    {
        const QChar *const from = m_at;
        while (m_at < m_end && !IsXmlSpace(m_at->unicode()) && m_at->unicode() != '>' && m_at->unicode() != '/' &&
               m_at->unicode() != '=' && m_at->unicode() != '<')
            ++m_at;
        return QStringView(from, m_at);
    }

    // The popped name is not compared with the end tag's, so a mismatch is left to the parser; the
    // skip to '>' stops before a '<' without consuming it.
    void EndTag()
    {
        const int line = m_line;
        m_at += 2;
        const QStringView name = Name();
        if (!NameFits(name, line) || !SkipBlanks(name, line))
            return;
        if (!m_open.empty())
            m_open.pop_back();
        while (m_at < m_end && m_at->unicode() != '>' && m_at->unicode() != '<')
            Step();
        if (m_at < m_end && m_at->unicode() == '>')
            ++m_at;
    }

    void StartTag()
    {
        const int line = m_line;
        ++m_at;
        // After a '<' that no name can follow, such as "< a" or a "<!" outside the document type,
        // the cursor stays just past it and Run carries on with text.
        if (m_at >= m_end || !IsNameStart(m_at->unicode()))
            return; // a stray '<': the parser's to report
        const QStringView name = Name();
        if (!NameFits(name, line))
            return;
        // Element count, depth and bytes are checked in that order, and the element is pushed only
        // when all pass; with a depth limit of 3, three open elements refuse a fourth, as the
        // stream reader's check does.
        if (++m_elements > ImportLimit::kXmlElements)
            return Found(XmlScanFinding::Elements, line);
        if (m_open.size() >= size_t(kMaxXmlDepth))
            return Found(XmlScanFinding::Depth, line);
        if (!Grow(ImportLimit::kXmlNodeBytes + 2 * name.size()))
            return;
        m_open.push_back({name, line});
        // Attributes counts this element's attributes from 1; the loop ends when no '=' follows a
        // name, as at '>' or "/>" where Name is empty, or when no quote follows '='.
        for (int attributes = 1;; ++attributes) {
            if (!SkipBlanks(name, line))
                return;
            const QStringView attribute = Name();
            if (!NameFits(attribute, line) || !SkipBlanks(name, line))
                return;
            if (m_at >= m_end || m_at->unicode() != '=')
                break;
            ++m_at;
            if (!SkipBlanks(name, line))
                return;
            if (m_at >= m_end || (m_at->unicode() != '"' && m_at->unicode() != '\''))
                break;
            const ushort quote = m_at->unicode();
            ++m_at;
            qint64 kept = 0;
            bool blank = true;
            if (!Characters(quote, &kept, &blank))
                return;
            if (m_at < m_end)
                ++m_at;
            // An attribute is counted only after its value is read, against the element's limit
            // first and then the document's, so with a per-element limit of N the attribute
            // numbered N+1 is the finding.
            if (attributes > ImportLimit::kXmlElementAttributes)
                return Found(XmlScanFinding::CrowdedTag, line);
            if (++m_attributes > ImportLimit::kXmlAttributes)
                return Found(XmlScanFinding::Attributes, line);
            const qint64 limit = FieldLimit(attribute);
            if (kept > limit)
                return FoundField(line, name, attribute, kept, limit);
            // An attribute's estimate is its overhead plus two bytes for each character of its
            // name and kept value.
            if (!Grow(ImportLimit::kXmlAttributeBytes + 2 * (attribute.size() + kept)))
                return;
        }
        // "/>" closes the element at once, popping what was just pushed.
        if (m_at < m_end && m_at->unicode() == '/') {
            m_open.pop_back();
            ++m_at;
        }
        if (m_at < m_end && m_at->unicode() == '>')
            ++m_at;
    }

    // m_open's front is the root and its back the innermost open element; m_found stays None until
    // the first limit is crossed.
    const QChar *m_at;
    const QChar *const m_end;
    int m_line = 1;
    qint64 m_elements = 0;
    qint64 m_attributes = 0;
    qint64 m_references = 0;
    qint64 m_read;
    std::vector<Open> m_open;
    XmlScanFinding m_found;
};

} // namespace

// Source is the byte count the caller already holds for this text, added to the tree's estimate.
XmlScanFinding ScanXmlText(const QString &text, qint64 source)
{
    return XmlScan(text, source).Run();
}
