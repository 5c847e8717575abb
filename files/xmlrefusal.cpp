// The words for an XML chart file that is not read, apart from the reading itself (xmlload.cpp).

#include "files/iodatafile.h"
#include "files/parsehelpers.h"
#include "files/xmlload.h"

#include "app/texthelpers.h"

namespace {

// A parser's sentence as part of a detail: lower case start, no full stop.
QString PlainMessage(QString text)
{
    // Drops a single trailing full stop and lower-cases the first character, so "Opening and
    // ending tag mismatch." becomes "opening and ending tag mismatch"; an empty text comes back
    // unchanged because the guard below keeps text[0] from being touched.
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    if (!text.isEmpty())
        text[0] = text.at(0).toLower();
    return text;
}

// Used both for the parser's own sentence and for undecodable bytes, where why is "bytes that are
// not valid" followed by the codec's name; either way it passes through PlainMessage.
QString NotWellFormed(int line, int column, const QString &why)
{
    return ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "not well-formed XML: line %1, column %2: %3"))
        .arg(line)
        .arg(column)
        .arg(PlainMessage(why));
}

// "its text is 65537 characters long, more than the 65536 allowed", and the like: what is too long in the
// field or name found.
QString TooLong(const XmlScanFinding &found)
{
    // LongName and BlanksInTag have sentences of their own; every other kind falls through and is
    // worded as a field, which is text or an attribute value.
    switch (found.kind) {
    case XmlScanFinding::LongName:
        return ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "its name is %1 characters long, more than the %2 allowed"))
            .arg(found.length)
            .arg(found.limit);
    case XmlScanFinding::BlanksInTag:
        return ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "its tag has %1 blanks in a row, more than the %2 allowed"))
            .arg(found.length)
            .arg(found.limit);
    default:
        break;
    }
    // An empty attribute means the field is the element's text, or a comment, CDATA section or
    // declaration whose place names the markup instead.
    if (found.attribute.isEmpty())
        return ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "its text is %1 characters long, more than the %2 allowed"))
            .arg(found.length)
            .arg(found.limit);
    return ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "%1 is %2 characters long, more than the %3 allowed"))
        .arg(found.attribute)
        .arg(found.length)
        .arg(found.limit);
}

QString LimitDetail(const XmlScanFinding &found)
{
    // A finding of None gives an empty detail through the break and the return at the end; each
    // other kind puts its line first.
    switch (found.kind) {
    case XmlScanFinding::None:
        break;
    case XmlScanFinding::CrowdedTag:
        return ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1: an element with more than %2 attributes, more "
                                                           "than any element of a chart has"))
            .arg(found.line)
            .arg(ImportLimit::kXmlElementAttributes);
    case XmlScanFinding::Declaration:
        return ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1: the document declares entities or attribute "
                                                           "defaults of its own, which no chart file does"))
            .arg(found.line);
    case XmlScanFinding::Depth:
        return ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1: elements nested deeper than %2 levels"))
            .arg(found.line)
            .arg(kMaxXmlDepth);
    case XmlScanFinding::Elements:
        return ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1: more than %2 elements, more than any chart has"))
            .arg(found.line)
            .arg(ImportLimit::kXmlElements);
    case XmlScanFinding::Attributes:
        return ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                            "line %1: more than %2 attributes, more than any chart has"))
            .arg(found.line)
            .arg(ImportLimit::kXmlAttributes);
    case XmlScanFinding::References:
        return ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1: more than %2 character references, more than "
                                                           "any chart has"))
            .arg(found.line)
            .arg(ImportLimit::kXmlReferences);
    // The byte limit is shown in whole mebibytes rounded down by the shift, so a limit of 3 × 2^20
    // + 1 bytes reads as 3 MB.
    case XmlScanFinding::Tree:
        return ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1: more elements, attributes, texts and comments "
                                                           "than any chart has (over %2 MB to hold)"))
            .arg(found.line)
            .arg(ImportLimit::kXmlReadBytes >> 20);
    case XmlScanFinding::LongField:
    case XmlScanFinding::LongName:
    case XmlScanFinding::BlanksInTag:
        return ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1: %2: %3"))
            .arg(found.line)
            .arg(found.place.isEmpty() ? QStringLiteral("#text") : found.place, TooLong(found));
    }
    return QString();
}

} // namespace

// The code starts as XmlNotWellFormed, so every failure not chosen otherwise below maps to it;
// None gives Success and an empty detail.
int XmlRefusal(const XmlLoadFailure &failure, QString *detail)
{
    int code = CIODataFile::XmlNotWellFormed;
    QString why;
    switch (failure.kind) {
    case XmlLoadFailure::None:
        code = CIODataFile::Success;
        break;
    case XmlLoadFailure::Undecodable:
        why = NotWellFormed(failure.line, failure.column,
                            ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "bytes that are not valid %1"))
                                .arg(failure.message));
        break;
    case XmlLoadFailure::Malformed:
        why = NotWellFormed(failure.line, failure.column, failure.message);
        break;
    case XmlLoadFailure::Limit:
        // The detail is the same whichever code is chosen next; the test is on the limit's value,
        // so a field whose limit equals kMaxNameLength takes the chart's code, ChartXmlInvalid
        // under a root named Data and XmlLayoutInvalid under any other root.
        why = LimitDetail(failure.finding);
        // A name too long for its chart is refused as its reader refuses it; anything else as a file no chart
        // format makes.
        if (failure.finding.kind == XmlScanFinding::LongField && failure.finding.limit == kMaxNameLength)
            code = failure.finding.root == QLatin1String("Data") ? CIODataFile::ChartXmlInvalid
                                                                 : CIODataFile::XmlLayoutInvalid;
        break;
    }
    // Detail is optional: with a null pointer only the code comes back.
    if (detail)
        *detail = why;
    return code;
}
