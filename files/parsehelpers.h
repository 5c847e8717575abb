#pragma once
// Number and text-file reading shared by the chart imports. Numbers are always read in the C locale.

#include <QHash>
#include <QString>
#include <QStringView>

#include <QtGlobal>

#include <chrono>

class QFile;

// A base-10 int (surrounding blanks allowed).
bool ParseDecimalInt(const QString &text, int *value);
// A decimal number; "nan", "inf" and the like are not numbers.
bool ParseFiniteNumber(const QString &text, double *value);
// The same two for a piece of a larger text; plain numbers skip the QString round trip.
bool ParseDecimalInt(QStringView text, int *value);
bool ParseDecimalInt(QLatin1String text, int *value);
bool ParseFiniteNumber(QStringView text, double *value);
bool ParseFiniteNumber(QLatin1String text, double *value);
// True when value is an int; *result gets it.
bool FitsInt(qint64 value, int *result);
bool FitsInt(double value, int *result);
// The largest files the readers take, each well above the largest file of its kind the program can use; a
// larger file is refused before it is read, so that no file can take the memory or the time of a huge one.
namespace ImportLimit {
// CSV lists and CGATS text. A chart has at most 9999 patches, one row each. The widest row a tool writes carries
// an identifier, a name, up to eight device values, L*a*b*, XYZ and a spectrum at 1 nm from 380 to 780 nm:
// about 420 values of up to ten characters, some 4.5 KB, so 9999 rows come to about 45 MB with the header and
// comments. A chart from a real tool is far smaller (1617 patches with L*a*b* and XYZ take 127 KB).
constexpr qint64 kChartText = qint64(64) << 20;
// Chart XML, CxF3 and the other tools' XML layouts: 9999 patch elements of a few hundred bytes each, or CxF3
// objects with a spectrum at 1 nm (about 4.5 KB each with their colour values), come to under 50 MB.
constexpr qint64 kChartXml = qint64(64) << 20;
// Elements of one XML chart: a CxF3 object with its colour, spectra and tags takes about 30, so 9999 patches
// take 300 000; the DOM the readers build costs a few hundred bytes per element.
constexpr int kXmlElements = 1000000;
// Attributes of one XML element. The widest element of these formats, a patch of the program's own chart with
// eight colour values, has 12, a CxF3 block of custom attributes about as many, a root element a few namespaces
// more. Qt's readers check each attribute against every earlier one of its element before they hand it over, so
// 30 000 on one element take seconds; 256 take microseconds.
constexpr int kXmlElementAttributes = 256;
// Attributes of one XML chart: a dozen for each of 9999 patches, or about 15 for each CxF3 object, come to
// 150 000; the DOM costs some 500 bytes per attribute.
constexpr int kXmlAttributes = 500000;
// What Qt's DOM holds of a chart, as measured in a Release build: about 220 bytes for each element, text,
// comment, processing instruction or CDATA section, about 450 for an attribute (an attribute holds a text node
// of its own), and two bytes for each character it keeps.
constexpr int kXmlNodeBytes = 224;
constexpr int kXmlAttributeBytes = 448;
// What reading an XML chart holds at once: that tree and the text it is built from (in UTF-8, or the decoded
// text where that is smaller). The fullest chart is a CxF3 file of 9999 objects, each with its device values for
// eight inks and what tools add beside them (L*a*b*, a spectrum at 1 nm, a few tags): 31 elements, 17 texts, 14
// attributes and 3.5 KB of values, 25 KB in the tree and 4 KB of text, 290 MB for all; the program's own chart of
// 9999 patches of 12 attributes takes 60 MB besides its page images. With the program itself (40 MB) and the
// parser's buffers, a reading within this limit stays under 400 MB.
constexpr qint64 kXmlReadBytes = qint64(300) << 20;
// The longest field of a chart other than its bulk (a page image, an embedded CGATS text), whatever holds it
// (an attribute, a text, a comment, an instruction): a spectrum at 1 nm, 401 values of up to ten characters,
// some 4.5 KB.
constexpr int kXmlFieldCharacters = 64 << 10;
// References (&#65;, &amp;): a chart of 9999 patches whose 100-character names were all written as references
// has a million; each costs the parsers a step of their own.
constexpr int kXmlReferences = 4000000;
// One line of a text chart or list: the widest row above is 4.5 KB.
constexpr int kLineBytes = 64 << 10;
// A light-source spectrum: 97 values from 300 to 780 nm and a dozen header lines, under 4 KB.
constexpr qint64 kLightFile = qint64(256) << 10;
// The standard values of the 14 reference tiles: 30 lines of at most 40 fields, under 8 KB.
constexpr qint64 kStandardValues = qint64(256) << 10;
} // namespace ImportLimit

// How long the window waits for a file the user named to open (a stalled network or FUSE mount never answers).
constexpr std::chrono::milliseconds kUserFileOpenWait{2000};
// Opens a file the user named for reading, only when it is a regular file (Store::OpenRegularFileWithin: never
// waits on a pipe, never reads a device, gives up on an open that does not answer within kUserFileOpenWait).
// False when it cannot be opened or is no file; *error then says why ("this is a named pipe, not a file"). Every
// reader of a file the user names opens it here.
bool OpenUserFile(QFile &file, QString *error);
// The whole file when it holds at most limit bytes; read in pieces, so that a file that grows while it is read
// takes no more. False when it cannot be opened or read, is no regular file, or is larger; *error then says why
// (FileTooLargeDetail for a larger one).
bool ReadBoundedFile(const QString &path, qint64 limit, QByteArray *bytes, QString *error);
// "the file is 70.1 MB, more than the 64 MB ...": the refusal of a file larger than its kind can be. The box that
// shows it names the file before it.
QString FileTooLargeDetail(qint64 size, qint64 limit);
// A size as a person reads it: "300 bytes", "293 KB", "70.1 MB" (units of 1024). Not QLocale::formattedDataSize:
// that one writes "64.0 MB" and takes its words from Qt's locale data, not from the program's translations.
QString ReadableSize(qint64 bytes, int decimals = 1);
// The number (from 1) of the first line longer than maxBytes, where CR LF, CR and LF end lines; 0 when none is.
int FindOverlongLine(const QByteArray &bytes, int maxBytes);
QString OverlongLineDetail(int line, int maxBytes);
// Bytes as a text stream reads them: in the system's codec, or in the Unicode form a byte-order mark names (the
// mark itself dropped).
QString DecodeText(const QByteArray &bytes);
// The bytes of a text file (read with ReadBoundedFile) in the system's text codec with every line end (CR LF, CR,
// LF) turned into LF; the bytes are let go of once they are decoded. False when a line is longer than
// ImportLimit::kLineBytes; *error then says why.
bool NormalisedText(QByteArray bytes, QString *text, QString *error = nullptr);
// The refusal details of the readers, translated in one context: callers mark the text with
// QT_TRANSLATE_NOOP("CIODataFile", ...) so that it reaches the translation sources.
QString ReadDetail(const char *text);

// Where each patch identifier of an import stood, so that a repeated one is refused with both places: a chart
// whose identifiers repeat cannot be edited or measured patch by patch.
class PatchIdPlaces
{
public:
    // False when id was added before; *detail then names the identifier and both places ("line 4").
    bool Add(int id, const QString &place, QString *detail);

private:
    QHash<int, QString> m_places;
};
