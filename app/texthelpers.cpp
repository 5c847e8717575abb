/*
 * Filters and trims text taken from files, formats numbers and system errors for messages, and
 * steps id counters. The character helpers work on UTF-16 units but treat a high surrogate
 * followed by a low one as one character, so counting, cutting and eliding never split a pair.
 * CutText backs off one unit where it would end on half a pair. System error texts pass through
 * PlainSystemText, which lowers a leading capital only when the UI language is English or unset.
 * NextId and BumpIdCounter share the Following rule, so both wrap to 1 the same way.
 */
#include "app/texthelpers.h"

#include "app/constants.h"
#include "app/helpers.h"
#include "app/refusalreasons.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QObject>
#include <QRegExp>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cerrno>
#include <climits>

#include <sys/stat.h>

namespace {
bool IsPrintable(QChar c)
{
    // Tab, newline and every non-ASCII character fail, so LeadingPrintableAscii stops at the first
    // of them.
    return c.unicode() >= 0x20 && c.unicode() <= 0x7E;
}

// Past INT_MAX or past the maximum the counter starts again at 1.
int Following(int value, int maximum)
{
    // Checked before adding, since INT_MAX + 1 would overflow a signed int.
    if (value == INT_MAX)
        return 1;
    const int next = value + 1;
    // Example: Following(9999, 9999) gives 1, while Following(5, -1) gives 6 because -1 turns the
    // maximum off.
    return (maximum != -1 && next > maximum) ? 1 : next;
}
} // namespace

bool IsPrintableAscii(const QString &text)
{
    for (QChar c : text)
        if (!IsPrintable(c))
            return false;
    return true;
}

QString LeadingPrintableAscii(const QString &text)
{
    int n = 0;
    while (n < text.size() && IsPrintable(text.at(n)))
        ++n;
    return text.left(n);
}

QString KeepMatchingChars(bool *dropped, const QString &text, const QString &pattern)
{
    if (dropped)
        *dropped = false;
    const QRegExp rx(pattern);
    QString kept;
    for (QChar c : text) {
        // Each character is tested alone as a one-unit string, so only a pattern that can match a
        // single character keeps anything, and a surrogate pair is tested as two separate halves
        // here.
        if (QString(c).indexOf(rx) >= 0)
            kept.append(c);
        else if (dropped)
            *dropped = true;
    }
    return kept;
}

QString KeepMatchingCharsListing(QString *dropped, const QString &text, const QString &pattern)
{
    // dropped must not be null, unlike the bool pointer of KeepMatchingChars.
    dropped->clear();
    const QRegExp rx(pattern);
    QString kept;
    // By code point, so that a character outside the basic plane is kept or dropped whole.
    const QVector<uint> codes = text.toUcs4();
    for (const uint code : codes) {
        const QString c = QString::fromUcs4(&code, 1);
        if (c.indexOf(rx) >= 0)
            kept.append(c);
        else if (!dropped->contains(c))
            dropped->append(c);
    }
    return kept;
}

QString RegExpMatch(const QString &text, const QString &pattern)
{
    QRegExp rx(pattern, Qt::CaseSensitive, QRegExp::RegExp);
    // indexIn stores the match in rx, which cap(0) then reads back, so rx is not const here.
    if (rx.indexIn(text, 0) < 0)
        return QString();
    return rx.cap(0);
}

bool ParseDottedAddress(const QString &text, QByteArray *bytes)
{
    bytes->clear();
    // An empty text splits into one empty part, which toInt rejects, so the result is false. Any
    // number of parts is taken: "10.0" gives two bytes.
    const QStringList parts = text.split(QLatin1Char('.'));
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.toInt(&ok, 10);
        // A part outside one byte would silently become another address.
        if (!ok || value < 0 || value > 255)
            return false;
        bytes->append(char(value));
    }
    return true;
}

int CharacterCount(const QString &text)
{
    int count = 0;
    // Example: "a" followed by a surrogate pair is 3 units and counts 2. A lone high surrogate at
    // the end counts 1.
    for (int i = 0; i < text.size(); ++i, ++count)
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
    return count;
}

bool HasLoneSurrogate(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A complete pair is skipped as one character; any other surrogate unit is a lone half.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return true;
    }
    return false;
}

bool NameFits(const QString &name, int maxCharacters)
{
    return CharacterCount(name) <= maxCharacters && !HasLoneSurrogate(name);
}

QString CutCharacters(const QString &text, int maxCharacters)
{
    int end = 0;
    // Example: "a", an emoji pair, then "b" with maxCharacters 2 moves end from 0 to 1 to 3, and
    // the result is "a" plus the emoji.
    for (int count = 0; end < text.size() && count < maxCharacters; ++count)
        end += text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate() ? 2 : 1;
    return end == text.size() ? text : text.left(end);
}

QString CutText(const QString &text, int maxLength)
{
    if (text.size() <= maxLength)
        return text;
    // A negative maxLength gives an empty text; QString::left with a negative count would return
    // the whole string.
    int length = std::max(maxLength, 0);
    // Dropping a trailing high surrogate keeps the result within maxLength units without half a
    // pair.
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

QString ElideText(const QString &text, int maxLength)
{
    if (text.size() <= maxLength)
        return text;
    // The end of a refusal says what was wrong, so some of it stays.
    const int tail = std::max(maxLength / 3, 0);
    int tailStart = text.size() - tail;
    // A tail that starts on a low surrogate would show half a pair, so the tail is made one unit
    // shorter.
    if (tailStart < text.size() && text.at(tailStart).isLowSurrogate())
        ++tailStart;
    return CutText(text, std::max(maxLength - tail - 1, 0)) + QChar(0x2026) + text.mid(tailStart);
}

QString DefaultChartName(const QString &name, const QString &filePath)
{
    const QString fromName = LeadingPrintableAscii(name);
    // Used only when the name starts with a printable character. An empty name, or one opening
    // with anything else, falls back to the file name.
    if (!fromName.isEmpty())
        return CutText(fromName, kMaxNameLength);
    // Both slash kinds split the path, so a Windows path works on any platform. The base may hold
    // any letters, so it is cut by characters.
    QString base = filePath.split(QRegExp(QStringLiteral("[/\\\\]"))).last();
    const int dot = base.lastIndexOf(QLatin1Char('.'));
    // Only the last suffix goes: "a.b.txt" becomes "a.b", and a name that starts with its only dot
    // becomes empty.
    if (dot >= 0)
        base.truncate(dot);
    return CutCharacters(base, kMaxNameLength);
}

QString ZeroPaddedNumber(int value, int width)
{
    // Example: value 7 with width 3 gives "007". A value wider than width is not cut.
    return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

QString FixedNumberText(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    // A negative value too small for the decimals would read "-0.00"; a zero carries no sign.
    const auto zeroDigit = [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('.'); };
    // Example: -0.001 with 2 decimals prints "-0.00" and becomes "0.00", while -0.01 keeps its
    // sign.
    if (text.startsWith(QLatin1Char('-')) && std::all_of(text.cbegin() + 1, text.cend(), zeroDigit))
        text.remove(0, 1);
    return text;
}

QString SystemErrorText(int errnum)
{
    // The system's "no space left on device" is read as a missing place on a device, not as a full disk.
    if (errnum == ENOSPC)
        return QCoreApplication::translate("RefusalReason", "the disk is full");
    // "File too large" reads as a fault of the file; it is the user's file-size limit (ulimit -f) or the file
    // system's largest file.
    if (errnum == EFBIG)
        return QCoreApplication::translate("RefusalReason", "the file would be larger than this user may write");
    return PlainSystemText(qt_error_string(errnum));
}

QString NotAFileText(unsigned type)
{
    // The readers' words: the context keeps the translations they had.
    const auto text = [](const char *words) { return QCoreApplication::translate("CIODataFile", words); };
    // type is compared whole with each file-type constant, so it must hold only the file-type
    // bits.
    switch (type) {
    case S_IFIFO:
        return text(QT_TRANSLATE_NOOP("CIODataFile", "this is a named pipe, not a file"));
    case S_IFCHR:
    case S_IFBLK:
        return text(QT_TRANSLATE_NOOP("CIODataFile", "this is a device, not a file"));
    case S_IFSOCK:
        return text(QT_TRANSLATE_NOOP("CIODataFile", "this is a socket, not a file"));
    case S_IFDIR:
        return text(QT_TRANSLATE_NOOP("CIODataFile", "this is a folder, not a file"));
    case S_IFREG:
        return text(QT_TRANSLATE_NOOP("CIODataFile",
                                      "this is a file the system makes as it is read (/proc, /sys), not a stored file"));
    default:
        return text(QT_TRANSLATE_NOOP("CIODataFile", "this is not a file"));
    }
}

QString PlainSystemText(QString text)
{
    // Only a leading capital goes: "I/O" and the like keep their letters. Only in English: a translated reason
    // keeps its capital, which a German noun needs.
    const QString language = UiLanguage();
    // An empty UI language counts as English.
    const bool english = language.isEmpty() || language == DefaultLanguageCode();
    // Example: "Permission denied" becomes "permission denied", while a text opening with two
    // capitals, such as an acronym, keeps them.
    if (english && text.size() > 1 && text.at(0).isUpper() && !text.at(1).isUpper())
        text[0] = text.at(0).toLower();
    return text;
}

QString PathFailure(const QString &path, const QString &reason)
{
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason;
}

QString ConnectingOrloText()
{
    return QObject::tr("Connecting to Orlo...");
}

QString PrescanningText()
{
    return QObject::tr("Pre-scanning\n   Detecting coordinate of patches...");
}

int NextId(int *counter, int maximum)
{
    // Example: counter 5 with maximum 5 returns 5 and leaves the counter at 1.
    const int value = *counter;
    *counter = Following(value, maximum);
    return value;
}

void BumpIdCounter(int *counter, int idInUse, int maximum)
{
    // Example: counter 3 with idInUse 7 moves the counter to 8. A counter of 9 stays as it is,
    // since it is already above 7.
    if (*counter <= idInUse)
        *counter = Following(idInUse, maximum);
}

QString ImportRefusalText(const QString &fileName, int result, const QString &detail)
{
    // The reader's own detail wins over the reason for the code. When both are empty, only the
    // name is shown.
    const QString why = detail.isEmpty() ? RefusalReason(result) : detail;
    // Only the last path component is shown, without its folders.
    const QString name = QFileInfo(fileName).fileName();
    return why.isEmpty() ? name : QStringLiteral("%1: %2").arg(name, why);
}

QString OpenFailureText(const QFileDevice &file)
{
    const QString reason = PlainSystemText(file.errorString());
    return reason.isEmpty() ? QCoreApplication::translate("RefusalReason", "the file cannot be opened")
                            : QCoreApplication::translate("RefusalReason", "the file cannot be opened: %1").arg(reason);
}
