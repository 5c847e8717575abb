/*
 * Reads and writes a light spectrum record in two text formats picked by an integer. Format
 * kFormatUid2 is a keyword file: a header, a version, the wavelength range and a value block
 * between marker lines. Format kFormatUid holds the spectrum values alone, one per line. Both
 * readers load the whole file under a size and line-length bound, parse it as UTF-8, and stop at
 * the first bad line with a detail text and a CIODataFile code. The writer first checks that the
 * reader would give the same record back, then builds the text and hands it, converted by
 * MeasureExport::Utf8WithCrLf, to WriteThroughPartFile.
 */
#include "files/iodatafile.h"
#include "files/measexport.h"
#include "app/partfile.h"
#include "files/parsehelpers.h"

#include "app/illuminantdata.h"
#include "app/texthelpers.h"

#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include <cmath>

namespace {

// Format numbers as the public read and write methods take them; any other value gives
// LightFormatUnknown.
constexpr int kFormatUid2 = 0;
constexpr int kFormatUid = 1;

// The keyword reader skips every line before this exact text, and refuses a file that lacks it.
const QString kHeader = QStringLiteral("#DATA_IDENTIFIER,ENVIRON_LIGHT_DATA");

// Name written on the #INSTRUMENTATION line for a Source kind of 1 to 3; any other kind, 0
// included, writes the fallback text.
QString InstrumentText(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("Velmar Ostrand Brisa");
    case 2:
        return QStringLiteral("Velmar Ostrand Calen");
    case 3:
        return QStringLiteral("Velmar Ostrand Lumet");
    default:
        return QStringLiteral("Unknown");
    }
}

// Inverse of InstrumentText: the fallback text and any unmatched name both read back as kind 0, so
// an unknown kind round-trips as 0.
int InstrumentKind(const QString &text)
{
    for (int kind = 1; kind <= 3; ++kind) {
        if (text == InstrumentText(kind))
            return kind;
    }
    return 0;
}

// A spectral value as a finite 32-bit float.
bool ParseValue(const QString &text, float *value)
{
    double number = 0.0;
    if (!ParseFiniteNumber(text, &number))
        return false;
    // A finite double can still overflow a float, e.g. 1e39 becomes infinity here, so the narrowed
    // value is checked again.
    const float narrowed = float(number);
    if (!std::isfinite(narrowed))
        return false;
    *value = narrowed;
    return true;
}

// Writes kEnvironLightValueCount lines, one value each with four decimals, each ended by a bare
// newline.
QString ValueLines(const EnvironLightData &light)
{
    QString text;
    for (int i = 0; i < kEnvironLightValueCount; ++i) {
        // A small negative value reads back as a zero, which writes without a sign: it is written so at once.
        text += FixedNumberText(double(light.Values[i]), 4) + QLatin1Char('\n');
    }
    return text;
}

bool IsReadableRange(const EnvironLightData &light)
{
    // The only grid either reader stores values at: (780 − 300) / 5 + 1 = 97 points, one per array
    // slot.
    return light.Start == 300 && light.Step == 5 && light.End == 780;
}

// Whether the reader gives this record back from a file of the format: the values are the 97 at 300 to 780 nm,
// each a finite number, and the date stays one field of one line.
bool IsWritable(const EnvironLightData &light, int format)
{
    if (!IsReadableRange(light))
        return false;
    for (const float value : light.Values) {
        if (!std::isfinite(value))
            return false;
    }
    // Only the keyword format stores the date. A newline would end its line, a comma would cut it
    // short because the reader keeps only the second comma field, and the reader strips a trailing
    // CR.
    if (format == kFormatUid2) {
        const QString &date = light.Date;
        if (date.contains(QLatin1Char('\n')) || date.contains(QLatin1Char(',')) || date.endsWith(QLatin1Char('\r')))
            return false;
    }
    return true;
}

// "line 12: \"x\" is not a number".
int RefuseValue(int line, const QString &text, QString *detail)
{
    *detail = ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1: \"%2\" is not a number"))
                  .arg(QString::number(line), text);
    // Returning the code lets a reader pass a refusal straight back to its caller.
    return CIODataFile::LightNumberInvalid;
}

int RefuseFile(const QString &why, QString *detail)
{
    *detail = why;
    // Used for every refusal of a file's content that is not a bad number; the given text becomes
    // the detail.
    return CIODataFile::LightFileInvalid;
}

// The whole file, refused when it is larger or has a longer line than a light file can have.
bool ReadLightFile(const QString &path, QByteArray *bytes, QString *detail)
{
    if (!ReadBoundedFile(path, ImportLimit::kLightFile, bytes, detail))
        return false;
    // FindOverlongLine gives 0 when no line exceeds kLineBytes; any other value is turned into the
    // message.
    const int overlong = FindOverlongLine(*bytes, ImportLimit::kLineBytes);
    if (overlong == 0)
        return true;
    *detail = OverlongLineDetail(overlong, ImportLimit::kLineBytes);
    return false;
}

// Reads at most kEnvironLightValueCount lines, each a bare number, and never reads the lines after
// them. The range, Source and date are not stored in this format, so they are set here, and the
// date comes from the file's modification time.
int ReadUid(EnvironLightData *light, const QString &path, QString *detail)
{
    QByteArray bytes;
    if (!ReadLightFile(path, &bytes, detail))
        return CIODataFile::FileOpenFailed;
    QTextStream stream(bytes);
    stream.setCodec("UTF-8");
    int count = 0;
    while (count < kEnvironLightValueCount && !stream.atEnd()) {
        float value = 0.0f;
        const QString line = stream.readLine();
        if (!ParseValue(line, &value))
            return RefuseValue(count + 1, line, detail);
        light->Values[count++] = value;
    }
    // Set before the count check, so a refused short file still leaves the fixed range, Source 0
    // and the values read so far in the record.
    light->Start = 300;
    light->Step = 5;
    light->End = 780;
    light->Source = 0;
    // A file of 96 numbers is refused here as 96 values where a spectrum takes
    // kEnvironLightValueCount.
    if (count != kEnvironLightValueCount)
        return RefuseFile(ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "%1 values where a spectrum takes %2"))
                              .arg(count)
                              .arg(kEnvironLightValueCount),
                          detail);
    // The C locale and a fixed pattern give a digits-only stamp of 14 characters, whatever the
    // user's locale.
    light->Date = QLocale::c().toString(QFileInfo(path).lastModified(), QStringLiteral("yyyyMMddhhmmss"));
    return CIODataFile::Success;
}

// One pass with a small state. Nothing counts until the header line, and after it nothing but a
// valid version line counts. After that, keyword lines fill the record and the marker lines open
// and close the value block.
int ReadUid2(EnvironLightData *light, const QString &path, QString *detail)
{
    QByteArray bytes;
    if (!ReadLightFile(path, &bytes, detail))
        return CIODataFile::FileOpenFailed;
    QTextStream stream(bytes);
    stream.setCodec("UTF-8");
    // Checked apart so an empty file gets its own message instead of the missing-header one.
    if (stream.atEnd())
        return RefuseFile(ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "the file is empty")), detail);

    bool header = false;
    bool version = false;
    bool inSpectrum = false;
    bool spectrumComplete = false;
    int counter = 0;
    int lineNumber = 0;
    // Second comma field: "#CREATE_TIME,a,b" gives "a", and a line with no comma gives an empty
    // text.
    auto field = [](const QString &line) { return line.section(QLatin1Char(','), 1, 1); };
    auto readInt = [](const QString &text, int *value) { return ParseDecimalInt(text, value); };
    const QString badRange =
        ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "the wavelengths are not 300 to 780 nm in steps of 5 nm"));

    while (!stream.atEnd()) {
        QString line = stream.readLine();
        ++lineNumber;
        // Line ends may have been converted twice ("\r\r\n"); no field keeps a trailing CR.
        while (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!header) {
            // Stays false until a line matches exactly after CR stripping; the header line itself
            // is then skipped by the continue.
            header = line == kHeader;
            continue;
        }
        if (line.contains(QLatin1String("#FORMAT_VERSION,"))) {
            // A version without exactly two dot parts, e.g. "1.0.2", is skipped and leaves version
            // unset. With two parts, both must be decimal integers or the file is refused, but
            // their values are not checked further.
            const QStringList parts = field(line).split(QLatin1Char('.'));
            if (parts.size() == 2) {
                int major = 0;
                int minor = 0;
                if (!readInt(parts.at(0), &major) || !readInt(parts.at(1), &minor))
                    return RefuseValue(lineNumber, field(line), detail);
                version = true;
            }
            continue;
        }
        // Keyword lines before a valid version line are ignored, not refused.
        if (!version)
            continue;
        // Keywords are found as substrings anywhere in the line and tested in this order, so a
        // line holding two counts only for the first branch. This check also runs inside the value
        // block.
        if (line.contains(QLatin1String("#CREATE_TIME,"))) {
            light->Date = field(line);
        } else if (line.contains(QLatin1String("#INSTRUMENTATION,"))) {
            light->Source = InstrumentKind(field(line));
        } else if (line.contains(QLatin1String("#BEGIN_WAVELENGTH,"))) {
            // A later line with the same keyword replaces the earlier value.
            if (!readInt(field(line), &light->Start))
                return RefuseValue(lineNumber, field(line), detail);
        } else if (line.contains(QLatin1String("#PITCH_WAVELENGTH,"))) {
            if (!readInt(field(line), &light->Step))
                return RefuseValue(lineNumber, field(line), detail);
        } else if (line.contains(QLatin1String("#END_WAVELENGTH,"))) {
            if (!readInt(field(line), &light->End))
                return RefuseValue(lineNumber, field(line), detail);
        } else if (line.contains(QLatin1String("#BEGIN_SPECTRUM_DATA"))) {
            // Values are stored by position, so the range must already be right when the block
            // opens. A second block restarts the count and overwrites the values.
            if (!IsReadableRange(*light))
                return RefuseFile(ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1: %2"))
                                      .arg(QString::number(lineNumber), badRange),
                                  detail);
            inSpectrum = true;
            spectrumComplete = false;
            counter = 0;
        } else if (inSpectrum) {
            if (line.contains(QLatin1String("#END_SPECTRUM_DATA"))) {
                inSpectrum = false;
                if (counter != kEnvironLightValueCount)
                    return RefuseFile(
                        ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1: %2 values where a spectrum takes %3"))
                            .arg(lineNumber)
                            .arg(counter)
                            .arg(kEnvironLightValueCount),
                        detail);
                spectrumComplete = true;
                continue;
            }
            float value = 0.0f;
            if (!ParseValue(line, &value))
                return RefuseValue(lineNumber, line, detail);
            // Values past kEnvironLightValueCount are counted but not stored, so an overlong block
            // is refused at its end marker with its true count.
            if (counter < kEnvironLightValueCount)
                light->Values[counter] = value;
            ++counter;
        }
    }
    // Only a whole spectrum may become an illuminant, and only with the range its values are stored at: a
    // wavelength line after the block would describe values the record does not hold.
    if (!header)
        return RefuseFile(
            ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "not an illuminant data file: no %1 line")).arg(kHeader),
            detail);
    if (!version)
        return RefuseFile(
            ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "no #FORMAT_VERSION line of the form major.minor")), detail);
    if (!spectrumComplete)
        return RefuseFile(ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "no complete spectrum")), detail);
    if (!IsReadableRange(*light))
        return RefuseFile(badRange, detail);
    return CIODataFile::Success;
}

} // namespace

int CIODataFile::WriteEnvironmentLightData(const QString &path, int format, const EnvironLightData &light,
                                           QString *failure)
{
    // Format is checked before content, so an unknown format is reported even for an unwritable
    // record.
    if (format != kFormatUid2 && format != kFormatUid)
        return LightFormatUnknown;
    // Never a file the reader would refuse or read differently.
    if (!IsWritable(light, format))
        return LightFileInvalid;
    QString text;
    if (format == kFormatUid2) {
        // Each keyword line gets an empty line after it; outside the block an empty line matches
        // no branch and is ignored on reading.
        auto keyword = [&text](const QString &line) { text += line + QStringLiteral("\n\n"); };
        keyword(kHeader);
        keyword(QStringLiteral("#FORMAT_VERSION,") +
                QStringLiteral("%1.%2").arg(1, 2, 10, QLatin1Char('0')).arg(0, 2, 10, QLatin1Char('0')));
        keyword(QStringLiteral("#CREATE_TIME,") + light.Date);
        keyword(QStringLiteral("#INSTRUMENTATION,") + InstrumentText(light.Source));
        keyword(QStringLiteral("#BEGIN_WAVELENGTH,") + QString::number(light.Start));
        keyword(QStringLiteral("#PITCH_WAVELENGTH,") + QString::number(light.Step));
        keyword(QStringLiteral("#END_WAVELENGTH,") + QString::number(light.End));
        // The block uses single newlines, since the reader treats every line inside it as a value.
        text += QStringLiteral("#BEGIN_SPECTRUM_DATA\n") + ValueLines(light) + QStringLiteral("#END_SPECTRUM_DATA\n");
    } else {
        text = ValueLines(light);
    }
    // Both failure codes passed are FileOpenFailed, so any write failure reports that code, with
    // its text in failure.
    return WriteThroughPartFile(path, MeasureExport::Utf8WithCrLf(text), FileOpenFailed, FileOpenFailed, failure);
}

int CIODataFile::ReadEnvironmentLightData(EnvironLightData *light, const QString &path, int format,
                                          QString *detail)
{
    QString ignored;
    // detail may be null; messages then go to a local string, so the helpers can always write
    // through why.
    QString &why = detail ? *detail : ignored;
    // Cleared first, so a success leaves an empty detail rather than an earlier message.
    why.clear();
    // A null record is refused before the file is touched.
    if (!light)
        return LightFileInvalid;
    if (format == kFormatUid2)
        return ReadUid2(light, path, &why);
    if (format == kFormatUid)
        return ReadUid(light, path, &why);
    // A file whose name ends in neither suffix is of no kind the program reads, whatever it holds.
    return LightFormatUnknown;
}
