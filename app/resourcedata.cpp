/*
 * Loads the comma-separated lists installed beside the program into maps and lists, then answers
 * lookups on them and on the constant paper-size and colour-format tables. Initialize runs one
 * reader per file; each reader feeds lines through forEachLine and drops lines whose field count
 * does not fit, and after that the tables are only read. QR-code work centres on SheetInfoRecord:
 * GetDeviceCode turns a scanned record into a key of the preset map, and BarcodeBytes serialises a
 * record into the text that MakeBarcodeText returns and GetBarcodeSize measures against the size
 * list. The constructor overwrites the shared None/Exist and paper-size name lists with
 * translations.
 */
#include "app/resourcedata.h"

#include "app/storeio.h"
#include "app/unithelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTextStream>

#include <climits>
#include <cstring>

namespace {

// The names of the shipped density templates ("Template.lst" keeps them in English), for the translation sources.
[[maybe_unused]] constexpr const char *kShippedTemplateNames[] = {
    QT_TRANSLATE_NOOP("CResourceData", "Sheetfed Offset Ink Density"),
    QT_TRANSLATE_NOOP("CResourceData", "Sheetfed Offset Ink Key Balance"),
    QT_TRANSLATE_NOOP("CResourceData", "Web Offset Ink Density"),
    QT_TRANSLATE_NOOP("CResourceData", "Toner Press Density"),
    QT_TRANSLATE_NOOP("CResourceData", "Toner Press Tone Curve"),
    QT_TRANSLATE_NOOP("CResourceData", "Inkjet Press Density"),
    QT_TRANSLATE_NOOP("CResourceData", "Inkjet Press Uniformity"),
    QT_TRANSLATE_NOOP("CResourceData", "Production Printer Density Balance"),
};

constexpr int kIso12642LongSide = 49;
constexpr int kIso12642ShortSide = 33;
// The lowest left edge of an area, in the same unit as the Custom paper limits that the other
// layout limits are derived from.
constexpr int kAreaLeftMin = 400;
constexpr int kMinRowColumnCount = 1;

// Reads every line of a text file in the system's 8-bit encoding; false when it cannot be opened.
template <typename LineHandler>
bool forEachLine(const QString &path, LineHandler handle)
{
    QFile file(path);
    if (!Store::OpenRegularFile(file, QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec(QTextCodec::codecForLocale());
    // readLine drops the line ending, and a last line without one is still handed over. Empty
    // lines reach the handler too; each reader decides what to do with them.
    while (!stream.atEnd())
        handle(stream.readLine());
    return true;
}

int toNumber(const QString &field)
{
    // A non-number, an empty field and a literal 0 all give 0, so a damaged field reads as zero
    // instead of dropping its line.
    return field.toInt(nullptr, 10); // 0 when not a number
}

// Bytes of a fixed field up to its first zero byte, never past its end.
QByteArray boundedBytes(const char *field, int size)
{
    // The field need not be zero-terminated. For the four bytes 'A', 'B', 0, 'C', memchr stops at
    // offset 2 and gives "AB"; with no zero byte, all size bytes are taken.
    const void *zero = std::memchr(field, 0, size_t(size));
    return QByteArray(field, zero ? int(static_cast<const char *>(zero) - field) : size);
}

int clampedAreaCount(const SheetInfoRecord &record)
{
    // A negative count gives 0 and one above kMaxAreaCount gives kMaxAreaCount, so serialising
    // never walks more area triples than that.
    return qBound(0, int(record.AreaCount), kMaxAreaCount);
}

// The first blank-separated word of the record's text, read as Latin-1.
QString firstWord(const SheetInfoRecord &record)
{
    // Only a space ends the word: "AB12 X" gives "AB12", and text without a space is the word as a
    // whole.
    const QString text = QString::fromLatin1(boundedBytes(record.Text, int(sizeof record.Text)));
    const int blank = text.indexOf(QLatin1Char(' '));
    return blank < 0 ? text : text.left(blank);
}

QChar charAt(const QString &word, int i)
{
    // Past the end a NUL character stands in, so a device code built from a short word still has
    // three characters.
    return i < word.size() ? word.at(i) : QChar(0);
}

bool isPresetKind(const SheetInfoRecord &record)
{
    // Only records whose first three device-code characters are '0', '1', '1' get a derived code;
    // any other record gets kNoDeviceCode.
    return record.DeviceCode[0] == '0' && record.DeviceCode[1] == '1' && record.DeviceCode[2] == '1';
}

QString deviceCodeA(const SheetInfoRecord &record)
{
    const QString w = firstWord(record);
    // Uses characters 2 and 3 of the word. Example: DeviceCode[3] '7' with the word "XYAB" gives
    // "7AB".
    return QString(QChar::fromLatin1(record.DeviceCode[3])) + charAt(w, 2) + charAt(w, 3);
}

QString deviceCodeB(const SheetInfoRecord &record)
{
    const QString w = firstWord(record);
    // Uses characters 0 and 9 of the word. '2' with "P123456789" gives "2P9"; a word under ten
    // characters ends the code with a NUL.
    return QString(QChar::fromLatin1(record.DeviceCode[3])) + charAt(w, 0) + charAt(w, 9);
}

// Four characters, while each derived code has exactly three, so a derived code never equals it.
const QString kNoDeviceCode = QStringLiteral("0000");

} // namespace

QStringList &NoneExistNames()
{
    // Function-local static that holds English until a CResourceData constructor replaces it. The
    // returned reference lets that constructor write the shared list in place.
    static QStringList names{QStringLiteral("None"), QStringLiteral("Exist")};
    return names;
}

CResourceData::CResourceData(QObject *parent) : QObject(parent)
{
    NoneExistNames() = QStringList{tr("None"), tr("Exist")};
    QStringList &paperNames = PaperSizeNames();
    const QString translated[] = {tr("US Letter (Portrait)"), tr("US Letter (Landscape)"), tr("Tabloid"),
                                  tr("Legal"),                tr("A4 (Portrait)"),         tr("A4 (Landscape)")};
    // Rows are written only where the list has them, so a shorter list is not written out of
    // range. Row 6 keeps the name PaperSizeNames already holds.
    for (int row = 0; row < 6 && row < paperNames.size(); ++row)
        paperNames[row] = translated[row];
    // The single size check also covers row 7, since the Custom row lies above it.
    if (paperNames.size() > kCustomPaperSizeRow) {
        paperNames[7] = tr("A3+ (Portrait)");
        paperNames[kCustomPaperSizeRow] = tr("Custom");
    }
}

int CResourceData::Initialize(const QString &folder)
{
    // An empty folder means the program's own folder; a '/' is appended either way before each
    // file name.
    const QString base = (folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder) + QLatin1Char('/');
    ReadBarcodeList(base + QStringLiteral("Barcode.lst"));
    ReadBarcodeSizeList(base + QStringLiteral("BarcodeSize.lst"));
    ReadTemplateList(base + QStringLiteral("Template.lst"));
    ReadInstrumentList(base + QStringLiteral("Instrument.lst"));
    ReadDefaultPositions(base + QStringLiteral("12642-2_default.csv"));
    ReadAddFileNames(base + QStringLiteral("AddFileName.lst"));
    // Each reader fills its own table, so the order of the calls does not matter. A second call
    // appends to the lists again and overwrites map entries with equal keys.
    return 0;
}

void CResourceData::ReadBarcodeList(const QString &path)
{
    // The "000" key exists even without the file, holding a zeroed record. A "000" line in the
    // file replaces it, because insert overwrites.
    m_barcodeRecords.insert(QStringLiteral("000"), SheetInfoRecord{});
    forEachLine(path, [this](const QString &line) {
        // The three fields are map key, chart code and patch count; any other field count drops
        // the line.
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() != 3)
            return;
        SheetInfoRecord record{};
        // Truncated to the ChartCode bytes. A code that fills them has no zero byte, which
        // boundedBytes handles; shorter codes leave the zeroed tail in place.
        const QByteArray code = fields.at(1).toLocal8Bit().left(int(sizeof record.ChartCode));
        std::memcpy(record.ChartCode, code.constData(), size_t(code.size()));
        record.PatchCount = toNumber(fields.at(2));
        // A later line with the same key replaces the earlier record.
        m_barcodeRecords.insert(fields.at(0), record);
    });
}

void CResourceData::ReadBarcodeSizeList(const QString &path)
{
    forEachLine(path, [this](const QString &line) {
        const QStringList fields = line.split(QLatin1Char(','));
        // The six fields are symbol number, modules per side, and one capacity for each of the
        // four error-correction levels, in that order.
        if (fields.size() != 6)
            return;
        BarcodeSizeData size;
        size.SymbolNumber = toNumber(fields.at(0));
        size.Modules = toNumber(fields.at(1));
        for (int level = 0; level < kBarcodeLevelCount; ++level)
            size.Capacity[level] = toNumber(fields.at(2 + level));
        // File order is kept, and GetBarcodeSize takes the first row that fits, so the file's
        // order decides which symbol is picked.
        m_barcodeSizes.append(size);
    });
}

void CResourceData::ReadTemplateList(const QString &path)
{
    forEachLine(path, [this](const QString &line) {
        const QStringList fields = line.split(QLatin1Char(','));
        // The fields are a name, two numbers, then any count of numbers (at least one). A comma
        // inside a name would shift every field.
        if (fields.size() < 4)
            return;
        TemplateData row;
        row.Name = fields.at(0);
        row.FirstNumber = toNumber(fields.at(1));
        row.SecondNumber = toNumber(fields.at(2));
        for (int i = 3; i < fields.size(); ++i)
            row.NumberList.append(toNumber(fields.at(i)));
        m_templates.append(row);
    });
}

void CResourceData::ReadInstrumentList(const QString &path)
{
    // Every line is kept, empty ones included, so a line's position in the file is its index in
    // the list.
    forEachLine(path, [this](const QString &line) { m_instrumentNames.append(line); });
}

void CResourceData::ReadDefaultPositions(const QString &path)
{
    // Data lines count only after the header; an empty line or one not starting with a digit is
    // skipped. Example: "12,3,4,5,6" stores id 12 at row 3, column 4 in layout 1 and at row 5,
    // column 6 in layout 2.
    static const QRegularExpression header(QStringLiteral("^ID,Row,Column,Row,Column"));
    static const QRegularExpression dataLine(QStringLiteral("^[0-9]"));
    bool headerSeen = false;
    // Captures headerSeen by reference, which works because forEachLine calls the lambda before
    // this function returns.
    forEachLine(path, [&](const QString &line) {
        if (line.isEmpty())
            return;
        if (header.match(line).hasMatch()) {
            headerSeen = true;
            return;
        }
        if (!headerSeen || !dataLine.match(line).hasMatch())
            return;
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() < 5)
            return;
        DefaultPositionData position;
        position.Row1 = toNumber(fields.at(1));
        position.Column1 = toNumber(fields.at(2));
        position.Row2 = toNumber(fields.at(3));
        position.Column2 = toNumber(fields.at(4));
        // A repeated id replaces the earlier position.
        m_defaultPositions.insert(toNumber(fields.at(0)), position);
    });
}

void CResourceData::ReadAddFileNames(const QString &path)
{
    forEachLine(path, [this](const QString &line) {
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() == 2)
            m_addFileNames.insert(fields.at(0), fields.at(1));
    });
}

SheetInfoRecord CResourceData::GetBarcodeRecord(const SheetInfoRecord &scanned) const
{
    // An unknown key gives a zeroed record. This includes "0000" from a record of another kind.
    return m_barcodeRecords.value(GetDeviceCode(scanned), SheetInfoRecord{});
}

QString CResourceData::GetDeviceCode(const SheetInfoRecord &record) const
{
    if (!isPresetKind(record))
        return kNoDeviceCode;
    const char c = record.DeviceCode[3];
    // A fourth character of '0'-'4' or 'E'-'L' selects form B, and '5'-'9' or 'A'-'D' selects form
    // A. Lowercase letters and anything else give kNoDeviceCode. Example: '7' selects A, 'F'
    // selects B.
    if ((c >= '0' && c <= '4') || (c >= 'E' && c <= 'L'))
        return deviceCodeB(record);
    if ((c >= '5' && c <= '9') || (c >= 'A' && c <= 'D'))
        return deviceCodeA(record);
    return kNoDeviceCode;
}

QString CResourceData::GetDeviceCodeA(const SheetInfoRecord &record) const
{
    // Unlike GetDeviceCode, any fourth character builds the form that is asked for.
    return isPresetKind(record) ? deviceCodeA(record) : kNoDeviceCode;
}

QString CResourceData::GetDeviceCodeB(const SheetInfoRecord &record) const
{
    return isPresetKind(record) ? deviceCodeB(record) : kNoDeviceCode;
}

bool CResourceData::IsNoDeviceCode(const QString &code)
{
    return code == kNoDeviceCode;
}

QList<BarcodeEntry> CResourceData::FindBarcodeEntries(QChar c1, QChar c2) const
{
    QList<BarcodeEntry> entries;
    // QMap iterates in key order, so entries come sorted by code. The key "000" matches only when
    // both characters are '0'.
    for (auto it = m_barcodeRecords.cbegin(); it != m_barcodeRecords.cend(); ++it) {
        const QString &code = it.key();
        if (code.size() >= 3 && code.at(1) == c1 && code.at(2) == c2)
            entries.append({code, it.value()});
    }
    return entries;
}

namespace {

// The text the chart-scanner library encodes, as the bytes it puts into the code.
QByteArray BarcodeBytes(const SheetInfoRecord &record)
{
    // Layout: the fixed prefix, the chart code and a colon, the four counts, the clamped area
    // triples, the words in hex, then the text with no closing colon. Example: counts 1, 1, 24, 1
    // add "1:1:24:1:".
    const char colon = ':';
    QByteArray text("Orlo:0000");
    text += boundedBytes(record.ChartCode, int(sizeof record.ChartCode));
    text += colon;
    // Counts go through quint32, so a negative count such as -1 prints as 4294967295 rather than
    // with a sign.
    for (qint32 value : {record.SheetCount, record.SheetNumber, record.PatchCount, record.AreaCount})
        text += QByteArray::number(quint32(value)) + colon;
    // AreaCount itself is written unclamped above; only the number of triples that follow is
    // clamped.
    const int areaCount = clampedAreaCount(record);
    for (int i = 0; i < areaCount; ++i) {
        const SheetInfoRecord::AreaTriple &area = record.Areas[i];
        for (qint32 value : {area.RowCount, area.ColumnCount, area.PatchCount})
            text += QByteArray::number(quint32(value)) + colon;
    }
    for (quint32 word : record.Words)
        text += QByteArray::number(word, 16) + colon;
    text += boundedBytes(record.Text, int(sizeof record.Text));
    return text;
}

} // namespace

QString CResourceData::MakeBarcodeText(const SheetInfoRecord &record) const
{
    return QString::fromLocal8Bit(BarcodeBytes(record));
}

int CResourceData::GetBarcodeSize(const SheetInfoRecord &record, int level, int pixelsPerModule) const
{
    if (level < 0 || level >= kBarcodeLevelCount)
        return 0;
    // The code holds bytes: a name in multi-byte characters needs more room than its characters count.
    const int length = BarcodeBytes(record).size();
    for (const BarcodeSizeData &size : m_barcodeSizes) {
        // The test is strictly greater, so a row whose capacity equals the byte length is passed
        // over.
        if (size.Capacity[level] > length) {
            // A damaged size list must not overflow the product.
            const qint64 side = (qint64(size.Modules) + 8) * pixelsPerModule;
            return side >= 0 && side <= INT_MAX ? int(side) : 0;
        }
    }
    // Reached when no row fits or the size list is empty.
    return 0;
}

int CResourceData::GetBarcodeInsetPixels(int pixelsPerModule) const
{
    return 4 * pixelsPerModule;
}

QString CResourceData::GetAddFileName(const QString &key) const
{
    // Splits on runs of whitespace and uses the first piece: "ABC 123" looks up "ABC". A key that
    // starts with whitespace looks up the empty string, and an unknown word gives an empty string.
    static const QRegularExpression separators(QStringLiteral("(\\s|\t|\r|\n)+"));
    const QString word = key.split(separators).value(0);
    return m_addFileNames.value(word);
}

const TemplateData *CResourceData::TemplateAt(int index) const
{
    // Every template getter goes through this check and turns nullptr into -1 or an empty list.
    return index >= 0 && index < m_templates.size() ? &m_templates.at(index) : nullptr;
}

QStringList CResourceData::GetTemplateList() const
{
    QStringList names;
    // Shown in the user's language; a name the translation does not know stays as the file has it.
    for (const TemplateData &row : m_templates)
        names.append(tr(row.Name.toUtf8().constData()));
    return names;
}

int CResourceData::GetTemplateTextOutput(int index) const
{
    const TemplateData *row = TemplateAt(index);
    return row ? row->FirstNumber : -1;
}

int CResourceData::GetTemplateSecondNumber(int index) const
{
    const TemplateData *row = TemplateAt(index);
    return row ? row->SecondNumber : -1;
}

QList<int> CResourceData::GetTemplateNumberList(int index) const
{
    const TemplateData *row = TemplateAt(index);
    return row ? row->NumberList : QList<int>();
}

QStringList CResourceData::GetInstrumentNames() const
{
    return m_instrumentNames;
}

QPair<int, int> CResourceData::GetIso12642DefaultPosition(int id, int layoutFlag) const
{
    const auto it = m_defaultPositions.constFind(id);
    if (it == m_defaultPositions.cend())
        return {0, 0};
    // Flag 0 picks layout 1, and any other value picks layout 2; the pair is column first.
    return layoutFlag == 0 ? qMakePair(it->Column1, it->Row1) : qMakePair(it->Column2, it->Row2);
}

int CResourceData::GetIso12642LayoutLongSide() const
{
    return kIso12642LongSide;
}

int CResourceData::GetIso12642LayoutShortSide() const
{
    return kIso12642ShortSide;
}

QStringList CResourceData::GetNoneExistNames() const
{
    return NoneExistNames();
}

InkChannelList CResourceData::GetReferenceColors() const
{
    return ReferenceInkChannels();
}

float CResourceData::GetColorDefaultValue(int format) const
{
    return ColorFormatRow(format).paperWhite;
}

float CResourceData::GetColorMaxValue(int format) const
{
    return ColorFormatRow(format).maximum;
}

float CResourceData::GetColorMinValue(int format) const
{
    return ColorFormatRow(format).minimum;
}

QStringList CResourceData::GetColorChannelNames(int format) const
{
    return ColorFormatRow(format).channelNames;
}

QString CResourceData::GetPageSizeName(int index) const
{
    return PaperSizeNames().value(index);
}

QStringList CResourceData::GetPageSizeNames() const
{
    return PaperSizeNames();
}

int CResourceData::GetPageSizeWidth(int index) const
{
    // For Custom the width is the smallest allowed custom width; other rows come from the fixed
    // table.
    if (index == kCustomPaperSizeRow)
        return CustomPaperSize().minWidth;
    return FixedPaperSize(index).width;
}

int CResourceData::GetPageSizeHeight(int index) const
{
    if (index == kCustomPaperSizeRow)
        return CustomPaperSize().minHeight;
    return FixedPaperSize(index).height;
}

int CResourceData::GetPageSizeMaxWidth(int index) const
{
    return index == kCustomPaperSizeRow ? CustomPaperSize().maxWidth : 0;
}

int CResourceData::GetPageSizeMaxHeight(int index) const
{
    return index == kCustomPaperSizeRow ? CustomPaperSize().maxHeight : 0;
}

int CResourceData::FindPaperSizeIndex(int width, int height) const
{
    // Width and height are compared in order, so portrait and landscape sizes of the same paper
    // match different rows. No exact match gives the Custom row.
    for (int row = 0; row < kFixedPaperSizeCount; ++row) {
        const PaperSize size = FixedPaperSize(row);
        if (size.width == width && size.height == height)
            return row;
    }
    return kCustomPaperSizeRow;
}

int CResourceData::FindPaperSizeIndexInUnit(int unit, int width, int height) const
{
    for (int row = 0; row < kFixedPaperSizeCount; ++row) {
        const PaperSize size = FixedPaperSize(row);
        // Each fixed size goes through MmFixedToUnit and then ToUnitFixed for unit before
        // comparing, so width and height must be given in that same form.
        if (ToUnitFixed(unit, MmFixedToUnit(unit, size.width)) == width &&
            ToUnitFixed(unit, MmFixedToUnit(unit, size.height)) == height)
            return row;
    }
    return kCustomPaperSizeRow;
}

int CResourceData::GetAreaLeftMin() const
{
    return kAreaLeftMin;
}

int CResourceData::GetAreaLeftMax() const
{
    return CustomPaperSize().maxWidth - 1000;
}

int CResourceData::GetAreaTopMax() const
{
    return CustomPaperSize().maxHeight - 3900;
}

int CResourceData::GetMaxColumnCount() const
{
    // Integer division drops the remainder: a maxWidth of 32900 would give (32900 - 800) / 600 =
    // 53.
    return (CustomPaperSize().maxWidth - 800) / 600;
}

int CResourceData::GetMaxRowCount() const
{
    return (CustomPaperSize().maxHeight - 3300) / 600;
}

int CResourceData::GetMinRowColumnCount() const
{
    return kMinRowColumnCount;
}
