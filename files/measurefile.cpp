/*
 * Builds the tab-separated text of a measurement data file and writes it either as UTF-8 or as
 * bit-rotated local 8-bit bytes. BuildMeasureDataText first gathers one row per chart patch that
 * has a measured record, computing its values through m_host. It then emits the fixed header, the
 * field list for the spectral or colorimetric form, the set count and the rows.
 * SaveMeasureDataFile chooses the byte form through IsRotatedMeasureDataForm and hands the bytes
 * to WriteThroughPartFile.
 */
#include "files/iodatafile.h"
#include "files/measexport.h"
#include "app/partfile.h"

#include "app/constants.h"

#include <QCoreApplication>
#include <QHash>
#include <QIODevice>
#include <QLocale>

#include <algorithm>

namespace {

// Passed to the host's calculation as the condition id for every patch.
constexpr int kDensityConditionId = 1;
// Spectral values sit at indices 13 to 48 of the 49-value buffer; XYZ is at 10 to 12 and Lab at 4
// to 6.
constexpr int kSpectralCount = 36;
constexpr int kXyz = 10;
constexpr int kLab = 4;
constexpr int kSpectrum = 13;

QString Quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// A patch position within a page.
struct Place {
    int area;
    int row;
    int column;
    bool operator==(const Place &other) const
    {
        return area == other.area && row == other.row && column == other.column;
    }
};

// Lets Place serve as a QHash key, by combining all three coordinates.
uint qHash(const Place &place, uint seed)
{
    return ::qHash(qMakePair(qMakePair(place.area, place.row), place.column), seed);
}

// Column letters of one page: the n-th column met over its areas gets the character 65 + n.
QHash<QString, QString> ColumnLetterMap(const ChartDefinitionData::Sheet &sheet)
{
    // For example, an area 0 with 2 columns and an area 1 with 3 columns give keys "0-0"→A,
    // "0-1"→B, "1-0"→C, "1-1"→D, "1-2"→E.
    QHash<QString, QString> letters;
    int n = 0;
    const int areaCount = qBound(0, sheet.AreaCount, kMaxAreaCount);
    for (int a = 0; a < areaCount; ++a) {
        for (int c = 0; c < sheet.Areas[a].ColumnCount; ++c, ++n)
            letters.insert(QStringLiteral("%1-%2").arg(a).arg(c), QString(QChar(ushort(65 + n))));
    }
    return letters;
}

// Writes everything to a device, or answers 70002.
int WriteAll(QIODevice &device, const QByteArray &bytes)
{
    // A short write also counts as a failure.
    return device.write(bytes) == bytes.size() ? int(CIODataFile::Success) : int(CIODataFile::MeasureFileWriteFailed);
}

int SaveThroughDevice(const QString &path, const QByteArray &bytes, QString *failure)
{
    return WriteThroughPartFile(path, bytes, CIODataFile::FileOpenFailed, CIODataFile::MeasureFileWriteFailed,
                                failure);
}

} // namespace

bool CIODataFile::IsRotatedMeasureDataForm(int contentFlag, int instrumentKind)
{
    // Only the spectral form (contentFlag 0) from instrument kinds 2 and 3 is written rotated.
    return contentFlag == 0 && (instrumentKind == 2 || instrumentKind == 3);
}

int CIODataFile::SaveMeasureDataFile(const QString &path, const QString &createTime, int contentFlag,
                                     const Setting::MeasureConditionSetting &setting,
                                     const MeasurementDataSheets &measurement, const ChartDefinitionDataSheets &chart)
{
    // Cleared first, so a build failure leaves no stale reason from an earlier save.
    m_writeFailure.clear();
    QString text;
    // Printers have always received CR LF, in both forms.
    const int built = BuildMeasureDataText(&text, QStringLiteral("\t"), QStringLiteral("\r\n"), createTime,
                                           contentFlag, setting, measurement, chart);
    // A failed build returns before any file is opened, so nothing is written.
    if (built != Success)
        return built;
    return IsRotatedMeasureDataForm(contentFlag, measurement.Mode) ? WriteRotatedTextFile(path, text, &m_writeFailure)
                                                                    : WriteUtf8TextFile(path, text, &m_writeFailure);
}

int CIODataFile::BuildMeasureDataText(QString *text, const QString &separator, const QString &lineEnd,
                                      const QString &createTime, int contentFlag,
                                      const Setting::MeasureConditionSetting &setting,
                                      const MeasurementDataSheets &measurement,
                                      const ChartDefinitionDataSheets &chart)
{
    // contentFlag 0 selects the 37-field spectral form; any other value selects the 8-field
    // XYZ/Lab form with sample names.
    const bool spectral = contentFlag == 0;
    const QString &T = separator;

    // Rows first: the header states how many follow.
    QStringList rows;
    if (measurement.Sheets && chart.Sheets) {
        // Only pages present in both the measurement and the chart are used; a page missing
        // patches or records adds no rows.
        const int pageCount = qMin(measurement.SheetCount, chart.SheetCount);
        for (int p = 0; p < pageCount; ++p) {
            const ChartDefinitionData::Sheet &sheet = chart.Sheets[p];
            const MeasurementData &page = measurement.Sheets[p];
            if (!sheet.Patches || !page.Records)
                continue;
            const QHash<QString, QString> letters = spectral ? QHash<QString, QString>() : ColumnLetterMap(sheet);

            QVector<const ChartDefinitionData::PatchColor *> patches;
            patches.reserve(sheet.PatchCount);
            for (int i = 0; i < sheet.PatchCount; ++i)
                patches.append(&sheet.Patches[i]);
            // Rows come out by ascending patch ID; a stable sort keeps chart order for equal IDs.
            std::stable_sort(patches.begin(), patches.end(),
                             [](const ChartDefinitionData::PatchColor *a, const ChartDefinitionData::PatchColor *b) {
                                 return a->ID < b->ID;
                             });

            // The first measured record of each position among the page's measured ones.
            QHash<Place, int> firstRecord;
            // Only the first MeasuredCount records are searched, clamped to RecordCount. Records
            // with ColorFormat 0 are passed over, and a later duplicate position never replaces
            // the first one.
            const int searched = qBound(0, page.MeasuredCount, page.RecordCount);
            for (int r = 0; r < searched; ++r) {
                const MeasurementData::PatchData &record = page.Records[r];
                if (record.ColorFormat == 0)
                    continue;
                const Place place{record.Area, record.Row, record.Column};
                if (!firstRecord.contains(place))
                    firstRecord.insert(place, r);
            }

            for (const ChartDefinitionData::PatchColor *patch : patches) {
                const int r = firstRecord.value(Place{patch->Area, patch->Row, patch->Column}, -1);
                // A patch with no measured record gets no row, so NUMBER_OF_SETS counts only the
                // rows actually written.
                if (r < 0)
                    continue;
                float values[49] = {};
                const int code = m_host ? m_host->CalculatePatchValues(values, page.Records[r].Values, setting,
                                                                       kDensityConditionId)
                                        : CIODataFileHost::kNoPatchCalculation;
                // Any calculation failure aborts the whole build with that code and leaves *text
                // untouched. Without a host, the first matched patch fails with
                // kNoPatchCalculation.
                if (code != Success)
                    return code;
                QString row = QString::number(patch->ID);
                // Appends a separator and the value in fixed-point form: four decimals for
                // spectral values, seven for XYZ and Lab.
                auto addValue = [&row, &T](float value, int decimals) {
                    char text[MeasureExport::kMaxFixedText];
                    row += T;
                    row += QLatin1String(text, MeasureExport::FormatFixed(text, value, decimals));
                };
                if (spectral) {
                    for (int i = 0; i < kSpectralCount; ++i)
                        addValue(values[kSpectrum + i], 4);
                } else {
                    // The sample name is the column letter plus the 1-based row. With the map
                    // above, area 1, column 0, row 4 gives "C5".
                    row += T + letters.value(QStringLiteral("%1-%2").arg(patch->Area).arg(patch->Column)) +
                           QString::number(patch->Row + 1);
                    for (int i = 0; i < 3; ++i)
                        addValue(values[kXyz + i], 7);
                    for (int i = 0; i < 3; ++i)
                        addValue(values[kLab + i], 7);
                }
                rows.append(row);
            }
        }
    }

    const QDateTime created = MeasureExport::ParseCreateTime(createTime);
    QString out;
    auto line = [&out, &lineEnd](const QString &content) { out += content + lineEnd; };
    line(QStringLiteral("ORIGINATOR") + T + Quoted(QStringLiteral("VELMAR OSTRAND, INC.")));
    line(QStringLiteral("FILE_DESCRIPTOR") + T + Quoted(QCoreApplication::applicationName()));
    // An unparsable createTime leaves the quoted CREATED value empty.
    line(QStringLiteral("CREATED") + T +
         Quoted(created.isValid() ? QLocale::c().toString(created, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"))
                                  : QString()));
    line(QStringLiteral("INSTRUMENTATION") + T +
         Quoted(QStringLiteral("VELMAR OSTRAND, INC. ") + InstrumentModelName(measurement.Mode)));
    line(QStringLiteral("SERIAL") + T + Quoted(measurement.SerialNumber));
    line(QStringLiteral("MEASUREMENT_GEOMETRY") + T + Quoted(QStringLiteral("45/0")));
    line(QStringLiteral("MEASUREMENT_SOURCE") + T + Quoted(QStringLiteral("ILLUMINANT, D50")));
    line(QStringLiteral("WEIGHTING_FUNCTION") + T + Quoted(QStringLiteral("ILLUMINANT, D50")));
    line(QStringLiteral("WEIGHTING_FUNCTION") + T + Quoted(QStringLiteral("Observer, 2 degree")));
    // 37 is SAMPLE_ID plus 36 spectral bands, labelled nm380 to nm730 in steps of 10; 8 matches
    // the names listed below.
    line(QStringLiteral("NUMBER_OF_FIELDS") + T + (spectral ? QStringLiteral("37") : QStringLiteral("8")));
    line(QStringLiteral("BEGIN_DATA_FORMAT"));
    if (spectral) {
        QString format = QStringLiteral("SAMPLE_ID");
        for (int i = 0; i < kSpectralCount; ++i)
            format += T + QStringLiteral("nm") + QString::number(380 + 10 * i);
        line(format);
    } else {
        line(QStringList{QStringLiteral("SAMPLE_ID"), QStringLiteral("SAMPLE_NAME"), QStringLiteral("XYZ_X"),
                         QStringLiteral("XYZ_Y"), QStringLiteral("XYZ_Z"), QStringLiteral("LAB_L"),
                         QStringLiteral("LAB_A"), QStringLiteral("LAB_B")}
                 .join(T));
    }
    line(QStringLiteral("END_DATA_FORMAT"));
    line(QStringLiteral("NUMBER_OF_SETS") + T + QString::number(rows.size()));
    line(QStringLiteral("BEGIN_DATA"));
    for (const QString &row : rows)
        line(row);
    line(QStringLiteral("END_DATA"));
    *text += out;
    return Success;
}

int CIODataFile::WriteUtf8Text(QIODevice &device, const QString &text)
{
    return WriteAll(device, text.toUtf8());
}

QByteArray CIODataFile::RotateTextBytes(const QString &text)
{
    QByteArray bytes = text.toLocal8Bit();
    // Bytes from the first NUL onward are dropped.
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    for (char &c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        // Rotates each byte right by one bit, with the low bit moving to the top. For example, 'A'
        // (0x41) becomes 0xA0.
        c = static_cast<char>(static_cast<unsigned char>((b >> 1) | ((b & 1u) << 7)));
    }
    return bytes;
}

int CIODataFile::WriteRotatedText(QIODevice &device, const QString &text)
{
    return WriteAll(device, RotateTextBytes(text));
}

int CIODataFile::WriteUtf8TextFile(const QString &path, const QString &text, QString *failure)
{
    // Both file writers go through WriteThroughPartFile, which reports an open failure as
    // FileOpenFailed and a write failure as MeasureFileWriteFailed, with the reason in *failure.
    return SaveThroughDevice(path, text.toUtf8(), failure);
}

int CIODataFile::WriteRotatedTextFile(const QString &path, const QString &text, QString *failure)
{
    return SaveThroughDevice(path, RotateTextBytes(text), failure);
}
