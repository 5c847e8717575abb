#pragma once
// An XML chart file read into a tree as its readers see it: decoded once as the XML readers decide its encoding,
// its line ends made LF, looked over before parsing (xmlscan), checked by a stream reader, then built from the
// smaller of the text and its UTF-8 form. What stopped it comes back as a finding; the words for it are
// XmlRefusal's.

#include "files/xmlscan.h"

#include <QByteArray>
#include <QString>

class QDomDocument;
class QTextCodec;

struct XmlLoadFailure {
    enum Kind {
        None,
        Undecodable, // bytes the encoding does not decode: line, column, the encoding's name in message
        Limit,       // beyond what a chart has, found by the look or by the stream reader: finding
        Malformed,   // the parser's: line, column, its sentence in message
    };
    Kind kind = None;
    XmlScanFinding finding;
    int line = 0;
    int column = 0;
    QString message;
};

// The codec of an XML file, decided as the XML readers decide it: a byte-order mark, else the first character
// '<' in 16 or 32 bits, else the encoding its declaration names, else UTF-8. *skip gets the length of the mark.
QTextCodec *XmlCodec(const QByteArray &bytes, int *skip);

// Builds document from a file's bytes, which it lets go of as soon as they are decoded.
XmlLoadFailure LoadXml(QByteArray bytes, QDomDocument &document);

// The result code of a failure (0 for None, 70002 for a file no chart format makes, 70005 or 70006 for a name
// too long for its chart) and *detail, when given, its reason with the line where it applies.
int XmlRefusal(const XmlLoadFailure &failure, QString *detail);
