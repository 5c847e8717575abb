#pragma once
// The look over an XML chart's decoded text before Qt's readers parse it. It keeps nothing of the text and
// finds, in one pass, what the readers would spend seconds or gigabytes on: more nodes of any kind than a
// chart has, a field longer than its reader keeps, more blanks in a row than any field has (a text of blanks
// alone, a tag), declarations of entities or attribute defaults.

#include <QString>
#include <QtGlobal>

struct XmlScanFinding {
    enum Kind {
        None,
        CrowdedTag,  // an element with more attributes than any of a chart
        Declaration, // entities or attribute defaults declared in the document type
        Depth,       // elements nested deeper than kMaxXmlDepth
        Elements,    // more elements than ImportLimit::kXmlElements
        Attributes,  // more attributes than ImportLimit::kXmlAttributes
        References,  // more references (&#65;, &amp;) than ImportLimit::kXmlReferences
        Tree,        // a tree that with its source takes more than ImportLimit::kXmlReadBytes
        LongField,   // a field longer than its reader keeps: place, attribute (empty for a text), length, limit
        LongName,    // an element or attribute name longer than any field: place holds its start
        BlanksInTag, // a run of blanks inside a tag longer than any field: place, length, limit
    };
    Kind kind = None;
    int line = 0;
    QString place;
    QString attribute;
    QString root; // LongField: the document's root element, whose reader keeps the field
    qint64 length = 0;
    qint64 limit = 0;
};

// The chart formats nest fewer than ten levels; the DOM parser recurses once per level and would run out of
// stack long before a hostile file ends.
constexpr int kMaxXmlDepth = 256;

// The first finding in text, a document as the readers will see it (decoded, line ends made LF); None when
// there is none. source is what the reading holds of the text while it builds the tree, counted into
// ImportLimit::kXmlReadBytes. A tag that breaks off or another fault of form is left to the parser.
XmlScanFinding ScanXmlText(const QString &text, qint64 source);
