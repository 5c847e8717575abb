#pragma once
// Files a user may name in the Open dialog that would stop or freeze the program if they were read as they ask:
// the refusal test imports each through the dispatch the main window calls, the import benchmark times it. Each
// row says what the box then shows. Large files are written a piece at a time, so that a run's peak memory is the
// reader's.

#include "pipeguard.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTextCodec>

#include <functional>
#include <vector>

namespace hostile {

// The file types of the open dialog.
enum FileType { Xml = 0, List = 1, Cxf = 2, Cgats = 3 };

struct File {
    const char *name;
    int fileType;
    // What stands at the path in place of a file; with none, write makes the file.
    bool notAFile;
    NotAFile kind;
    std::function<bool(QFile &)> write;
    QString detail; // the refusal's reason: the reader's own words, else its code's (RefusalReason)
};

inline std::function<bool(QFile &)> Pieces(const QByteArray &head, const QByteArray &piece, int count,
                                           const QByteArray &tail)
{
    return [=](QFile &file) {
        if (file.write(head) != head.size())
            return false;
        for (int i = 0; i < count; ++i) {
            if (file.write(piece) != piece.size())
                return false;
        }
        return file.write(tail) == tail.size();
    };
}

// Text in the codec, with the byte-order mark when mark is given.
inline std::function<bool(QFile &)> Encoded(const QString &text, const char *codec, const QByteArray &mark = {})
{
    return [=](QFile &file) {
        QTextCodec *const found = QTextCodec::codecForName(codec);
        if (!found)
            return false;
        QTextEncoder encoder(found, QTextCodec::IgnoreHeader);
        const QByteArray bytes = mark + encoder.fromUnicode(text);
        return file.write(bytes) == bytes.size();
    };
}

// A document whose one entity of 4000 characters is referenced 600 000 times: 1.8 MB that would expand to 2.4 GB.
inline std::function<bool(QFile &)> EntityBomb(const QByteArray &root, const QByteArray &rootAttributes)
{
    return Pieces("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE " + root + " [<!ENTITY a \"" +
                      QByteArray(4000, 'x') + "\">]>\n<" + root + rootAttributes + ">",
                  "&a;", 600000, "</" + root + ">\n");
}

// A chart whose Chart element, on line 3, has 30 000 attributes, declared in the encoding named.
inline QString CrowdedElement(const char *encoding)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>\n<Data Application=\"Varemo\" "
                                  "Identifier=\"ChartDefinition\" Version=\"05.00\">\n<Chart")
                       .arg(QLatin1String(encoding));
    for (int i = 0; i < 30000; ++i)
        text += QStringLiteral(" a%1=\"1\"").arg(i);
    return text + QStringLiteral("/>\n</Data>\n");
}

// 2000 elements of 256 attributes each, one a line from line 3: the 1954th, on line 1956, takes the document past
// 500 000 attributes (1953 x 256 = 499 968).
inline std::function<bool(QFile &)> ManyFullElements()
{
    QByteArray element = "<Patch";
    for (int i = 0; i < 256; ++i)
        element += " a" + QByteArray::number(i) + "=\"1\"";
    return Pieces("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Data>\n", element + "/>\n", 2000, "</Data>\n");
}

// 30 000 attribute definitions in one list, after a comment.
inline std::function<bool(QFile &)> AttributeListFlood()
{
    QByteArray definitions;
    for (int i = 0; i < 30000; ++i)
        definitions += " a" + QByteArray::number(i) + " CDATA #IMPLIED";
    return Pieces("<?xml version=\"1.0\"?>\n<!DOCTYPE Data [<!-- Data's \"attributes\" --><!ATTLIST Data",
                  definitions, 1, ">]>\n<Data/>\n");
}

// UTF-7 after the declaration, with '=' and '"' in their encoded form ("+AD0-", "+ACI-"), which a look at the
// bytes does not find.
inline std::function<bool(QFile &)> Utf7(const QString &text)
{
    const int body = text.indexOf(QLatin1String("?>")) + 2;
    QByteArray bytes = text.mid(body).toLatin1();
    bytes.replace("=\"", "+AD0AIg-").replace("\"", "+ACI-");
    return Pieces(text.left(body).toLatin1(), bytes, 1, {});
}

// A header and line ends up to 64 MiB, the largest text file the readers take.
inline std::function<bool(QFile &)> HeaderAndLineEnds(const QByteArray &head, const QByteArray &lineEnd)
{
    const int total = (64 << 20) - head.size();
    const QByteArray piece = lineEnd.repeated((1 << 20) / lineEnd.size());
    const int pieces = total / piece.size();
    return Pieces(head, piece, pieces, lineEnd.repeated((total - pieces * piece.size()) / lineEnd.size()));
}

// head, count pieces and tail, each encoded once in the codec (without a mark).
inline std::function<bool(QFile &)> EncodedPieces(const char *codec, const QString &head, const QString &piece,
                                                  int count, const QString &tail)
{
    QTextCodec *const found = QTextCodec::codecForName(codec);
    if (!found)
        return [](QFile &) { return false; };
    const auto encode = [found](const QString &text) {
        QTextEncoder encoder(found, QTextCodec::IgnoreHeader);
        return encoder.fromUnicode(text);
    };
    return Pieces(encode(head), encode(piece), count, encode(tail));
}

// The byte-order mark, then head, count pieces of pattern repeated, and tail, in the codec. Encoded as the file is
// written, so that a table of such rows holds no megabytes.
inline std::function<bool(QFile &)> EncodedRuns(const char *codec, const QByteArray &mark, const QString &head,
                                                const QString &pattern, int repeats, int count, const QString &tail)
{
    return [=](QFile &file) {
        QTextCodec *const found = QTextCodec::codecForName(codec);
        if (!found)
            return false;
        const auto encode = [found](const QString &text) {
            QTextEncoder encoder(found, QTextCodec::IgnoreHeader);
            return encoder.fromUnicode(text);
        };
        return Pieces(mark + encode(head), encode(pattern.repeated(repeats)), count, encode(tail))(file);
    };
}

// The start of the program's own chart file, its root element on line 2.
inline QByteArray OwnChartHead(const char *encoding = "UTF-8")
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"") + encoding +
           "\"?>\n<Data Application=\"Varemo\" Identifier=\"ChartDefinition\" Version=\"05.00\">\n";
}

// 60 million characters of one kind, between head and tail.
inline std::function<bool(QFile &)> SixtyMillion(const QByteArray &head, char fill, const QByteArray &tail)
{
    return Pieces(head, QByteArray(1000000, fill), 60, tail);
}

// A chart whose Chart element on line 3 has an attribute of 60 million characters.
inline std::function<bool(QFile &)> LongAttribute(const QByteArray &attribute)
{
    return SixtyMillion(OwnChartHead() + "<Chart SheetCount=\"1\" ChartPatchCount=\"1\" " + attribute + "=\"",
                        'n', "\">\n<Sheet/>\n</Chart>\n</Data>\n");
}

// 1200 elements, one a line from line 3, each with an attribute of 10 000 character references (60 MB): the
// 4 000 001st reference stands in the 401st, on line 403.
inline std::function<bool(QFile &)> ManyReferences()
{
    return Pieces(OwnChartHead(), "<r a=\"" + QByteArray("&#65;").repeated(10000) + "\"/>\n", 1200,
                  "</Data>\n");
}

// The encodings an XML chart may come in, as the readers tell them apart: by a byte-order mark, else by the
// first character.
struct XmlEncoding {
    const char *name;
    const char *codec;
    const char *declared;
    QByteArray mark;
    int unitBytes; // bytes of one character below U+10000
};

inline const std::vector<XmlEncoding> &XmlEncodings()
{
    static const std::vector<XmlEncoding> encodings = {
        {"UTF-8", "UTF-8", "UTF-8", {}, 1},
        {"UTF-16 LE with a mark", "UTF-16LE", "UTF-16", QByteArray("\xFF\xFE", 2), 2},
        {"UTF-16 LE without a mark", "UTF-16LE", "UTF-16", {}, 2},
        {"UTF-16 BE with a mark", "UTF-16BE", "UTF-16", QByteArray("\xFE\xFF", 2), 2},
        {"UTF-16 BE without a mark", "UTF-16BE", "UTF-16", {}, 2},
        {"UTF-32 LE without a mark", "UTF-32LE", "UTF-32", {}, 4},
        {"UTF-32 BE with a mark", "UTF-32BE", "UTF-32", QByteArray("\x00\x00\xFE\xFF", 4), 4},
    };
    return encodings;
}

// 60 MB of blanks in each encoding, as chart XML: spaces as the text of the Chart element on line 3, CR LF line
// ends as that text, and spaces, tabs and line ends between the element's name and its attribute. Piece by piece
// of a million characters as written (CR LF one after reading).
inline const std::vector<File> &BlankFloods()
{
    // The rows' names live as long as the table.
    static std::vector<QByteArray> names;
    static std::vector<File> files;
    if (!files.empty())
        return files;
    for (const XmlEncoding &encoding : XmlEncodings()) {
        const int pieces = 60 / encoding.unitBytes;
        const QString head = QString::fromLatin1(OwnChartHead(encoding.declared));
        const struct {
            const char *what;
            QString head;
            QString pattern; // repeated to a million characters a piece
            qint64 blanksPerPiece;
            QString tail;
            const char *detail;
        } floods[] = {
            {"spaces in a text", head + "<Chart>", QStringLiteral(" "), 1000000, QStringLiteral("</Chart>\n</Data>\n"),
             "line 3: Chart: its text is %1 characters long, more than the 65536 allowed"},
            {"line ends in a text", head + "<Chart>", QStringLiteral("\r\n"), 500000,
             QStringLiteral("</Chart>\n</Data>\n"),
             "line 3: Chart: its text is %1 characters long, more than the 65536 allowed"},
            {"blanks in a tag", head + "<Chart", QStringLiteral(" \t\r\n"), 750000,
             QStringLiteral("Kind=\"Normal\"/>\n</Data>\n"),
             "line 3: Chart: its tag has %1 blanks in a row, more than the 65536 allowed"},
        };
        for (const auto &flood : floods) {
            names.push_back(QByteArray("60 MB of ") + flood.what + ", " + encoding.name);
            files.push_back(File{names.back().constData(), Xml, false, NotAFile::Pipe,
                                 EncodedRuns(encoding.codec, encoding.mark, flood.head, flood.pattern,
                                             1000000 / flood.pattern.size(), pieces, flood.tail),
                                 QString::fromLatin1(flood.detail).arg(flood.blanksPerPiece * pieces)});
        }
    }
    return files;
}

inline const std::vector<File> &Files()
{
    const QByteArray list = "SAMPLE_ID,RGB_R,RGB_G,RGB_B\n";
    const QByteArray cgats = "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID RGB_R RGB_G RGB_B\nEND_DATA_FORMAT\nBEGIN_DATA\n";
    const QString entities = QStringLiteral("line 2: the document declares entities or attribute defaults of its "
                                            "own, which no chart file does");
    const QString crowded =
        QStringLiteral("line 3: an element with more than 256 attributes, more than any element of a chart has");
    const QString listLines = QStringLiteral("line 10001: more than 9999 patch lines, more than a chart holds");
    // Blank lines are no rows: the text holds none.
    const QString cgatsLines = QStringLiteral("the CGATS file gives no usable chart layout");
    const QString pipe = QStringLiteral("this is a named pipe, not a file");
    const QString device = QStringLiteral("this is a device, not a file");
    // Every node kind costs the tree a few hundred bytes: a file of many cheap nodes reaches its 300 MB before
    // it reaches any count. All on line 3.
    const QString tree = QStringLiteral("line 3: more elements, attributes, texts and comments than any chart has "
                                        "(over 300 MB to hold)");
    const QString fieldOf64KiB = QStringLiteral("is 60000000 characters long, more than the 65536 allowed");
    const auto content = [](const char *name, int type, std::function<bool(QFile &)> write, const QString &detail) {
        return File{name, type, false, NotAFile::Pipe, std::move(write), detail};
    };
    const auto other = [](const char *name, int type, NotAFile kind, const QString &detail) {
        return File{name, type, true, kind, {}, detail};
    };
    static const std::vector<File> files = {
        other("named pipe as chart XML", Xml, NotAFile::Pipe, pipe),
        other("named pipe as list", List, NotAFile::Pipe, pipe),
        other("named pipe as CxF3", Cxf, NotAFile::Pipe, pipe),
        other("named pipe as CGATS text", Cgats, NotAFile::Pipe, pipe),
        other("socket", Cgats, NotAFile::Socket, QStringLiteral("this is a socket, not a file")),
        other("folder", Xml, NotAFile::Folder, QStringLiteral("this is a folder, not a file")),
        other("link to /dev/zero as list", List, NotAFile::DeviceLink, device),
        other("link to /dev/zero as chart XML", Xml, NotAFile::DeviceLink, device),
        other("link to /proc/self/status as CGATS text", Cgats, NotAFile::SystemFileLink,
              QStringLiteral("this is a file the system makes as it is read (/proc, /sys), not a stored file")),
        content("chart XML, one entity 600 000 times (1.8 MB)", Xml, EntityBomb("Data", ""), entities),
        content("CxF3, one entity 600 000 times (1.8 MB)", Cxf,
                EntityBomb("cc:CxF", " xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\""), entities),
        content("an attribute default on every element", Xml,
                Pieces("<?xml version=\"1.0\"?>\n<!DOCTYPE Data [<!ATTLIST Patch ID CDATA \"1\">]>\n", {}, 0,
                       "<Data><Patch/></Data>\n"),
                entities),
        content("30 000 attribute definitions", Xml, AttributeListFlood(), entities),
        content("30 000 attributes on one element (0.3 MB)", Xml, Encoded(CrowdedElement("UTF-8"), "UTF-8"),
                crowded),
        content("30 000 attributes on one element, UTF-16", Cxf,
                Encoded(CrowdedElement("UTF-16"), "UTF-16LE", "\xFF\xFE"), crowded),
        content("30 000 attributes on one element, UTF-32 without a mark", Xml,
                Encoded(CrowdedElement("UTF-32"), "UTF-32LE"), crowded),
        content("30 000 attributes on one element, UTF-7", Xml, Utf7(CrowdedElement("UTF-7")), crowded),
        content("2000 elements of 256 attributes (4.4 MB)", Xml, ManyFullElements(),
                QStringLiteral("line 1956: more than 500000 attributes, more than any chart has")),
        content("9 million empty comments (63 MB)", Xml, Pieces(OwnChartHead(), "<!---->", 9000000, "</Data>\n"),
                tree),
        content("12 million processing instructions (60 MB)", Xml,
                Pieces(OwnChartHead(), "<?p?>", 12000000, "</Data>\n"), tree),
        content("5 million CDATA sections (60 MB)", Xml,
                Pieces(OwnChartHead(), "<![CDATA[]]>", 5000000, "</Data>\n"), tree),
        content("7.5 million text pieces between empty comments (60 MB)", Xml,
                Pieces(OwnChartHead(), "x<!---->", 7500000, "</Data>\n"), tree),
        content("12 million character references (60 MB)", Xml, ManyReferences(),
                QStringLiteral("line 403: more than 4000000 character references, more than any chart has")),
        content("4.5 million empty comments, UTF-16 without a mark (63 MB)", Xml,
                EncodedPieces("UTF-16LE", QString::fromLatin1(OwnChartHead("UTF-16")), QStringLiteral("<!---->"),
                              4500000, QStringLiteral("</Data>\n")),
                tree),
        content("chart name of 60 million characters (60 MB)", Xml, LongAttribute("ChartName"),
                QStringLiteral("line 3: Chart: ChartName is 60000000 characters long, more than the 100 allowed")),
        content("chart name of 15 million characters, UTF-32 (60 MB)", Xml,
                EncodedPieces("UTF-32LE", QString::fromLatin1(OwnChartHead("UTF-32")) + "<Chart ChartName=\"",
                              QString(1000000, QLatin1Char('n')), 15, QStringLiteral("\"/>\n</Data>\n")),
                QStringLiteral("line 3: Chart: ChartName is 15000000 characters long, more than the 100 allowed")),
        content("chart kind of 60 million characters (60 MB)", Xml, LongAttribute("Kind"),
                "line 3: Chart: Kind " + fieldOf64KiB),
        content("chart name element of 60 million characters (60 MB)", Xml,
                SixtyMillion("<?xml version=\"1.0\"?>\n<targetdescription>\n<name>", 'n',
                             "</name>\n</targetdescription>\n"),
                QStringLiteral("line 3: name: its text is 60000000 characters long, more than the 100 allowed")),
        content("CxF3 colour value of 60 million characters (60 MB)", Cxf,
                SixtyMillion("<?xml version=\"1.0\"?>\n<cc:CxF xmlns:cc=\"http://colorexchangeformat.com/CxF3-core\">"
                             "\n<cc:Cyan>",
                             '1', "</cc:Cyan>\n</cc:CxF>\n"),
                "line 3: cc:Cyan: its text " + fieldOf64KiB),
        content("comment of 60 million characters (60 MB)", Xml,
                SixtyMillion(OwnChartHead() + "<!--", 'c', "-->\n</Data>\n"),
                "line 3: <!--…-->: its text " + fieldOf64KiB),
        content("CDATA section of 60 million characters (60 MB)", Xml,
                SixtyMillion(OwnChartHead() + "<![CDATA[", 'c', "]]>\n</Data>\n"),
                "line 3: <![CDATA[…]]>: its text " + fieldOf64KiB),
        content("element name of 60 million characters (60 MB)", Xml,
                SixtyMillion(OwnChartHead() + "<", 'e', "/>\n</Data>\n"),
                "line 3: " + QString(32, QLatin1Char('e')) +
                    "…: its name is 60000000 characters long, more than the 65536 allowed"),
        content("list, 64 MiB of LF", List, HeaderAndLineEnds(list, "\n"), listLines),
        content("list, 64 MiB of CR LF", List, HeaderAndLineEnds(list, "\r\n"), listLines),
        content("CGATS, 64 MiB of LF", Cgats, HeaderAndLineEnds(cgats, "\n"), cgatsLines),
        content("CGATS, 64 MiB of CR LF", Cgats, HeaderAndLineEnds(cgats, "\r\n"), cgatsLines),
    };
    return files;
}

// The row's file at dir/name; empty when it cannot be made. A socket stays bound while *socketFd is open.
inline QString Make(const File &row, const QTemporaryDir &dir, const QString &name, int *socketFd)
{
    if (row.notAFile)
        return MakeNotAFile(dir, name, row.kind, socketFd);
    const QString path = dir.filePath(name);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && row.write(file) && file.flush() ? path : QString();
}

} // namespace hostile
