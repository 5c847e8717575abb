/*
 * Reads numbers in the C locale and reads text files the user names, within limits on size and
 * line length. The view parsers try a quick digit loop for short plain decimals and hand anything
 * else to the QString parsers, so both paths accept the same texts. A text file goes through
 * ReadBoundedFile, which opens it through OpenUserFile, then through NormalisedText, which refuses
 * an overlong line before it decodes the text and turns every line end into LF. Refusal texts are
 * translated in one context through ReadDetail; FileTooLargeDetail builds its sizes with
 * ReadableSize.
 */
#include "files/parsehelpers.h"

#include "app/storeio.h"
#include "app/texthelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTextCodec>

#include <cerrno>
#include <climits>
#include <cmath>

bool ParseDecimalInt(const QString &text, int *value)
{
    bool ok = false;
    // toInt fails on overflow and on any non-digit, and *value is left as it was whenever the
    // result is false.
    const int v = text.toInt(&ok, 10);
    if (ok)
        *value = v;
    return ok;
}

bool ParseFiniteNumber(const QString &text, double *value)
{
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

namespace {

// The two Copy overloads let one template hand either view type to the QString parsers.
QString Copy(QStringView text)
{
    return text.toString();
}

QString Copy(QLatin1String text)
{
    return QString(text);
}

template <typename View>
bool DecimalIntOf(View text, int *value)
{
    // Up to nine digits with an optional minus cannot overflow; signs, blanks and leading zeros go the long way.
    const int size = int(text.size());
    const bool negative = size > 0 && text.at(0).unicode() == '-';
    const int digits = size - (negative ? 1 : 0);
    // Nine digits reach at most 999999999, below INT_MAX. An empty text, a lone "-", ten or more
    // digits, or a leading zero such as "007" all go to the slow parser, which reports overflow
    // and reads the zero.
    if (digits < 1 || digits > 9 || (digits > 1 && text.at(size - digits).unicode() == '0'))
        return ParseDecimalInt(Copy(text), value);
    int v = 0;
    for (int i = size - digits; i < size; ++i) {
        // The unsigned subtraction wraps any character below '0' to a large value, so one
        // comparison rejects both sides of the digit range. A blank in " 12" thus falls back to
        // the QString parser, which allows it.
        const unsigned digit = unsigned(text.at(i).unicode()) - unsigned('0');
        if (digit > 9)
            return ParseDecimalInt(Copy(text), value);
        v = v * 10 + int(digit);
    }
    *value = negative ? -v : v;
    return true;
}

template <typename View>
bool FiniteNumberOf(View text, double *value)
{
    // "-12.75": up to 15 digits are exact in a double, and so is a power of ten up to 1e15, so the one division
    // rounds exactly as the full conversion does. Exponents, a plus, ".5", "5." and longer numbers go the long
    // way.
    static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const int size = int(text.size());
    const bool negative = size > 0 && text.at(0).unicode() == '-';
    quint64 mantissa = 0;
    int digits = 0;
    int decimals = 0;
    bool point = false;
    for (int i = negative ? 1 : 0; i < size; ++i) {
        const unsigned digit = unsigned(text.at(i).unicode()) - unsigned('0');
        if (digit <= 9) {
            mantissa = mantissa * 10 + digit;
            if (++digits > 15)
                return ParseFiniteNumber(Copy(text), value);
            if (point)
                ++decimals;
        } else if (text.at(i).unicode() == '.' && !point && digits > 0) {
            point = true;
        } else {
            return ParseFiniteNumber(Copy(text), value);
        }
    }
    // This catches "5." (a point with no decimals) and "-" (no digits).
    if (digits == 0 || (point && decimals == 0))
        return ParseFiniteNumber(Copy(text), value);
    // "-12.75" gives mantissa 1275 and decimals 2, so 1275 / 1e2 = 12.75, which is then negated.
    // Decimals never exceed digits, and digits never exceed 15, so the index stays inside kTens.
    const double v = double(mantissa) / kTens[decimals];
    *value = negative ? -v : v;
    return true;
}

} // namespace

bool ParseDecimalInt(QStringView text, int *value)
{
    return DecimalIntOf(text, value);
}

bool ParseDecimalInt(QLatin1String text, int *value)
{
    return DecimalIntOf(text, value);
}

bool ParseFiniteNumber(QStringView text, double *value)
{
    return FiniteNumberOf(text, value);
}

bool ParseFiniteNumber(QLatin1String text, double *value)
{
    return FiniteNumberOf(text, value);
}

bool FitsInt(qint64 value, int *result)
{
    if (value < INT_MIN || value > INT_MAX)
        return false;
    *result = int(value);
    return true;
}

bool FitsInt(double value, int *result)
{
    // A value inside the range is truncated toward zero (3.9 gives 3). 2147483647.5 lies above
    // INT_MAX and is refused.
    if (!std::isfinite(value) || value < double(INT_MIN) || value > double(INT_MAX))
        return false;
    *result = int(value);
    return true;
}

bool OpenUserFile(QFile &file, QString *error)
{
    int openError = 0;
    unsigned found = 0;
    // Not in text mode: that would drop lone CRs, which end lines here.
    if (Store::OpenRegularFileWithin(file, kUserFileOpenWait, QIODevice::ReadOnly, &openError, &found))
        return true;
    // The reasons are tried in order: a timed-out open, a system error, a path that is not a
    // regular file, and then QFile's own message.
    if (error) {
        if (openError == ETIMEDOUT)
            *error = QCoreApplication::translate("RefusalReason",
                                                 "the file did not open within %1 seconds: the drive or network "
                                                 "it is on does not answer")
                         .arg(std::chrono::duration_cast<std::chrono::seconds>(kUserFileOpenWait).count());
        else if (openError != 0)
            *error = QCoreApplication::translate("RefusalReason", "the file cannot be opened: %1")
                         .arg(SystemErrorText(openError));
        else if (found != 0)
            *error = NotAFileText(found);
        else
            *error = OpenFailureText(file);
    }
    return false;
}

bool ReadBoundedFile(const QString &path, qint64 limit, QByteArray *bytes, QString *error)
{
    const auto refuse = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QFile file(path);
    QString why;
    if (!OpenUserFile(file, &why))
        return refuse(why);
    const qint64 size = file.size();
    if (size > limit)
        return refuse(FileTooLargeDetail(size, limit));
    QByteArray all;
    // Reserving the size reported at open lets the usual file fill the buffer without
    // reallocating.
    all.reserve(int(size));
    char piece[1 << 16];
    for (;;) {
        const qint64 got = file.read(piece, sizeof(piece));
        if (got < 0)
            return refuse(ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "the file cannot be read: %1"))
                              .arg(PlainSystemText(file.errorString())));
        if (got == 0)
            break;
        // The limit is checked again while reading, because the file may have grown since size()
        // was taken. The refusal names the larger of the two sizes.
        if (all.size() + got > limit)
            return refuse(FileTooLargeDetail(qMax(size, all.size() + got), limit));
        all.append(piece, int(got));
    }
    *bytes = all;
    return true;
}

QString ReadableSize(qint64 bytes, int decimals)
{
    static const char *const units[] = {QT_TRANSLATE_NOOP("CIODataFile", "%1 KB"),
                                        QT_TRANSLATE_NOOP("CIODataFile", "%1 MB"),
                                        QT_TRANSLATE_NOOP("CIODataFile", "%1 GB")};
    if (bytes < 1024)
        return ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "%1 bytes")).arg(bytes);
    double value = double(bytes) / 1024;
    int unit = 0;
    // Units stop at GB: 5 TB shows as "5120 GB". For 1536 bytes, one division gives 1.5, shown as
    // "1.5 KB".
    while (unit < 2 && value >= 1024) {
        value /= 1024;
        ++unit;
    }
    QString number = QLocale().toString(value, 'f', decimals);
    // "64 MB", not "64.0 MB".
    const QString zeros = QLocale().decimalPoint() + QString(decimals, QLocale().zeroDigit());
    // Only an all-zero fraction is dropped: 67108864 bytes gives "64.0", shown as "64 MB", but
    // "70.10" stays as it is.
    if (decimals > 0 && number.endsWith(zeros))
        number.chop(zeros.size());
    return ReadDetail(units[unit]).arg(number);
}

QString FileTooLargeDetail(qint64 size, qint64 limit)
{
    // Enough decimals that the two sizes differ: a file a few bytes over the limit is not "64 MB, more than 64 MB".
    QString sizeText;
    QString limitText;
    // Both texts start out empty and equal, so the loop runs at least once. For a 64 MB limit and
    // a file 100 bytes over it, the texts first differ at four decimals ("64" and "64.0001"). A
    // file 10 bytes over still matches at four decimals and falls through to exact byte counts.
    for (int decimals = 1; decimals <= 4 && sizeText == limitText; ++decimals) {
        sizeText = ReadableSize(size, decimals);
        limitText = ReadableSize(limit, decimals);
    }
    if (sizeText == limitText) {
        sizeText = ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "%1 bytes")).arg(QLocale().toString(size));
        limitText = ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "%1 bytes")).arg(QLocale().toString(limit));
    }
    return ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "the file is %1, more than the %2 of the largest file of its "
                                                       "kind the program can use"))
        .arg(sizeText, limitText);
}

int FindOverlongLine(const QByteArray &bytes, int maxBytes)
{
    const char *const begin = bytes.constData();
    const char *const end = begin + bytes.size();
    const char *start = begin;
    int line = 1;
    for (const char *at = begin; at < end; ++at) {
        if (*at != '\n' && *at != '\r')
            continue;
        // at - start is the line's length without its end, so a line of exactly maxBytes passes.
        if (at - start > maxBytes)
            return line;
        // CR LF counts as one line end, not two, so the line numbers stay right.
        if (*at == '\r' && at + 1 < end && at[1] == '\n')
            ++at;
        start = at + 1;
        ++line;
    }
    // This checks the last line, which may have no line end.
    return end - start > maxBytes ? line : 0;
}

QString OverlongLineDetail(int line, int maxBytes)
{
    return ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1 is longer than %2 bytes, more than any line of "
                                                       "this kind of file takes"))
        .arg(line)
        .arg(maxBytes);
}

QString DecodeText(const QByteArray &bytes)
{
    // In one conversion: a text stream grows its buffer piece by piece, at many times the cost.
    QTextCodec *codec = QTextCodec::codecForUtfText(bytes, QTextCodec::codecForLocale());
    // Without a byte-order mark this gives the locale codec. The null check falls back to Latin-1.
    return codec ? codec->toUnicode(bytes) : QString::fromLatin1(bytes);
}

bool NormalisedText(QByteArray bytes, QString *text, QString *error)
{
    // The line check runs on the raw bytes, so an overlong line is refused before any decoding is
    // done.
    const int overlong = FindOverlongLine(bytes, ImportLimit::kLineBytes);
    if (overlong > 0) {
        if (error)
            *error = OverlongLineDetail(overlong, ImportLimit::kLineBytes);
        return false;
    }
    QString all = DecodeText(bytes);
    bytes.clear();
    // In one pass in place: QString::replace moves the whole rest of the text for every thousand CR LFs, hours
    // for a file of line ends.
    QChar *const begin = all.data();
    const QChar *const end = begin + all.size();
    QChar *out = begin;
    // out never runs ahead of at, so each write goes over a character already read. For example,
    // "a\r\nb" and "a\rb" both become "a\nb".
    for (const QChar *at = begin; at < end; ++at) {
        if (*at != QLatin1Char('\r')) {
            *out++ = *at;
            continue;
        }
        *out++ = QLatin1Char('\n');
        if (at + 1 < end && at[1] == QLatin1Char('\n'))
            ++at;
    }
    // This cuts the string to the characters actually kept, dropping the stale tail left by the
    // folded CR LFs.
    all.truncate(int(out - begin));
    *text = all;
    return true;
}

QString ReadDetail(const char *text)
{
    return QCoreApplication::translate("CIODataFile", text);
}

bool PatchIdPlaces::Add(int id, const QString &place, QString *detail)
{
    // Only the first place is stored, so every later repeat is reported against that first place.
    const auto found = m_places.constFind(id);
    if (found == m_places.constEnd()) {
        m_places.insert(id, place);
        return true;
    }
    *detail = ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "patch identifier %1 is repeated: %2 and %3")).arg(QString::number(id), found.value(), place);
    return false;
}
