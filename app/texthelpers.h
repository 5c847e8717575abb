#pragma once
// Text filters for names taken from foreign files, small formatting helpers and id counters.

#include <QByteArray>
#include <QString>

class QFileDevice;

// The longest name a chart, a measurement or an illuminant may have: what a rename takes. The texts an import
// brings into a chart and the texts a document file holds are held to it too, so that no list or box lays out
// more of them than a screen shows.
constexpr int kMaxNameLength = 100;
// The longest print ID and printer address a density measurement keeps: what the save dialog takes.
constexpr int kMaxSaveDialogTextLength = 255;
// The characters of text as a person counts them: a surrogate pair (an emoji) is one, as is a lone surrogate.
int CharacterCount(const QString &text);
// True when text holds half of a surrogate pair alone: no character, and no file name or other program takes it.
bool HasLoneSurrogate(const QString &text);
// A name the user gives holds at most maxCharacters characters and no lone surrogate.
bool NameFits(const QString &name, int maxCharacters = kMaxNameLength);
// The first maxCharacters characters of text (a pair counted once, never cut in two).
QString CutCharacters(const QString &text, int maxCharacters);
// The first maxLength UTF-16 units of text, or fewer where the last would be half of a surrogate pair.
QString CutText(const QString &text, int maxLength);
// The text whole when it has at most maxLength characters, else its start and its end around an ellipsis, for
// a box that quotes what a file held.
QString ElideText(const QString &text, int maxLength);

// Every character in 0x20-0x7E; an empty text counts as printable.
bool IsPrintableAscii(const QString &text);
// The longest prefix made only of characters 0x20-0x7E.
QString LeadingPrintableAscii(const QString &text);
// The characters of text that each, alone, contain a match of pattern; *dropped tells whether any was left out.
QString KeepMatchingChars(bool *dropped, const QString &text, const QString &pattern);
// The same; *dropped gets the characters left out, each once, in the order they first stood ("ü é日本").
QString KeepMatchingCharsListing(QString *dropped, const QString &text, const QString &pattern);
// The whole first match of pattern in text (case-sensitive), empty when none.
QString RegExpMatch(const QString &text, const QString &pattern);
// "192.168.0.10" -> four bytes 192, 168, 0, 10; false at the first part that is not a decimal number 0-255.
bool ParseDottedAddress(const QString &text, QByteArray *bytes);
// Name of an imported chart: the printable start of the given name, else the file's base name, at most
// kMaxNameLength characters either way (the caller keeps of it what a chart name may hold).
QString DefaultChartName(const QString &name, const QString &filePath);
QString ZeroPaddedNumber(int value, int width);
// value in fixed notation with the decimals (C locale, as QString::number writes it), except that a value which
// rounds to zero has no minus sign: what windows show and light-source files hold.
QString FixedNumberText(double value, int decimals);
// The informative text of a refused import: the file's name, then what the reader said stopped it, or the plain
// reason for the result code when it said nothing ("charts.txt: line 24: patch identifier 0 is outside 1–9999").
QString ImportRefusalText(const QString &fileName, int result, const QString &detail);
// Why a file could not be opened, in the system's words: "the file cannot be opened: permission denied".
QString OpenFailureText(const QFileDevice &file);
// The system's words for an errno value, starting lower-case ("permission denied"); a full disk (ENOSPC) is
// "the disk is full", a file-size limit (EFBIG) "the file would be larger than this user may write".
QString SystemErrorText(int errnum);
// What is at a path in place of a file, by its type bits (S_IFIFO, S_IFCHR, S_IFDIR, ...), as readers and writers
// refuse it: "this is a device, not a file". S_IFREG stands for a file of a pseudo file system (/proc, /sys).
QString NotAFileText(unsigned type);
// A system text as the line under a message shows it: a leading capital made lower-case.
QString PlainSystemText(QString text);
// "<path in native separators>: <reason>", the line a refused write shows under its message.
QString PathFailure(const QString &path, const QString &reason);

QString ConnectingOrloText();
QString PrescanningText();

// Returns the counter's value and advances it, wrapping to 1 past maximum (-1 = none) or past INT_MAX.
int NextId(int *counter, int maximum);
// Moves the counter past an id in use when it is not already above it, wrapping the same way.
void BumpIdCounter(int *counter, int idInUse, int maximum);
