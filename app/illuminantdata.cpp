/*
 * Keeps the user illuminant records in memory, loads them from and saves them to the store file in
 * the data folder, and mirrors them into the slots through which the rest of the program names
 * them. Initialize loads the file and then RebuildSlots copies names, sources and display dates
 * into the slots. The naming helpers look only at the slots, so they see changes to the records
 * only after RebuildSlots. Loading reports to the damaged-file guard, and each save asks the same
 * guard whether the file may be replaced.
 */
#include "app/illuminantdata.h"

#include "app/storeio.h"
#include "app/texthelpers.h"

#include <QDataStream>
#include <QDate>
#include <QTime>

#include <algorithm>
#include <memory>

namespace {

const char kRecordName[] = "UserLight";
const char kGeneratedName[] = "UserIlluminant";
// MakeUniqueName tries the suffixes "-1" to "-4" in turn; when all four are taken it returns the
// name unchanged, even though that name is taken.
constexpr int kUniqueSuffixLimit = 4;
// A record as the writer stores it: two texts, four ints and a list of at least one value.
constexpr qint64 kLeastRecordBytes = 4 + 4 + 4 * 4 + 4 + 8;

// Values a record describes; all of them when its range cannot be divided into steps.
int ValueCount(const EnvironLightData &record)
{
    // Worked example: Start 300, Step 5, End 780 gives (780 - 300) / 5 + 1 = 97 values, and Start
    // 400, Step 10, End 700 gives 31. The sum is done in qint64 so End - Start cannot overflow,
    // and the clamp keeps the writer inside Values.
    if (record.Step <= 0 || record.End < record.Start)
        return kEnvironLightValueCount;
    const qint64 n = (qint64(record.End) - record.Start) / record.Step + 1;
    return int(std::clamp<qint64>(n, 0, kEnvironLightValueCount));
}

} // namespace

QString LightDateForDisplay(const QString &date)
{
    // The first eight characters are read as the day and all the rest as the time, so any extra
    // character after the seconds makes the time invalid and the result empty.
    const QDate day = QDate::fromString(date.left(8), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(date.mid(8), QStringLiteral("hhmmss"));
    if (!day.isValid() || !time.isValid())
        return QString();
    return day.toString(QStringLiteral("yyyy/MM/dd")) + QLatin1Char(' ') + time.toString(QStringLiteral("hh:mm:ss"));
}

QString LightDateForStore(const QString &date)
{
    // Only a 19-character text with a space at index 10 is converted. Anything else, including a
    // date already in the stored 14-character form, comes back as it is.
    if (date.size() != 19 || date.at(10) != QLatin1Char(' '))
        return date;
    const QDate day = QDate::fromString(date.left(10), QStringLiteral("yyyy/MM/dd"));
    const QTime time = QTime::fromString(date.mid(11), QStringLiteral("hh:mm:ss"));
    if (!day.isValid() || !time.isValid())
        return date;
    return day.toString(QStringLiteral("yyyyMMdd")) + time.toString(QStringLiteral("hhmmss"));
}

CIlluminantData::CIlluminantData(const QString &dataFolder, QObject *parent)
    : QObject(parent), m_dataFolder(dataFolder)
{
}

CIlluminantData::~CIlluminantData() = default;

QString CIlluminantData::FilePath() const
{
    return m_dataFolder + QLatin1Char('/') + WithBinExtension(QLatin1String(kRecordName));
}

int CIlluminantData::Initialize()
{
    LoadUserIlluminant();
    RebuildSlots();
    return 0;
}

bool CIlluminantData::LoadUserIlluminant()
{
    // The reader is bounded by kMaxIlluminantFileBytes. Its failure goes to the guard together
    // with the load result, so the guard can tell a missing file from a damaged one.
    Store::FileReader reader(FilePath(), kMaxIlluminantFileBytes);
    const bool loaded = ReadFile(reader);
    m_damagedFile.AfterLoad(FilePath(), loaded, reader.Failure());
    return loaded;
}

bool CIlluminantData::ReadFile(Store::FileReader &reader)
{
    if (!reader.Opened() || !reader.Ok())
        return false;
    QDataStream &stream = reader.stream;
    qint32 count = 0;
    std::unique_ptr<EnvironLightData[]> records;
    const auto readRecord = [](QDataStream &s, EnvironLightData &record) {
        qint32 source = 0, start = 0, step = 0, end = 0;
        s >> record.Name >> record.Date >> source >> start >> step >> end;
        // A file written before names were bounded lists its illuminants with their names cut.
        record.Name = CutCharacters(record.Name, kMaxNameLength);
        record.Date = CutCharacters(record.Date, kMaxNameLength);
        record.Source = source;
        record.Start = start;
        record.Step = step;
        record.End = end;
        // The record is refused when ReadFloatList gives a negative result.
        return Store::ReadFloatList(s, record.Values, kEnvironLightValueCount) >= 0;
    };
    // The least record size lets ReadCount weigh the count against the bytes left before
    // ReadRecords allocates the array.
    if (!Store::ReadCount(stream, &count, kLeastRecordBytes) ||
        !Store::ReadRecords(stream, count, &records, readRecord))
        return false;
    // The records and count are replaced only after every record was read, so a refused file
    // leaves the previous store in place.
    m_records = std::move(records);
    m_count = count;
    return true;
}

int CIlluminantData::SaveUserIlluminant()
{
    // When the guard refuses, nothing is written, and GetSaveFailure reports the guard's reason.
    if (!m_damagedFile.BeforeSave(FilePath())) {
        m_saveFailure = PathFailure(FilePath(), m_damagedFile.RefusedSaveReason());
        return kIlluminantFileError;
    }
    QString reason;
    const bool ok = Store::SaveFile(FilePath(), QLatin1String(kRecordName), [this](QDataStream &stream) {
        stream << qint32(m_count);
        for (int i = 0; i < m_count; ++i) {
            const EnvironLightData &record = m_records[i];
            stream << record.Name << record.Date << qint32(record.Source) << qint32(record.Start)
                   << qint32(record.Step) << qint32(record.End);
            // Only the values the record's range describes are written, so a record with a
            // narrower range stores fewer than 97 floats.
            Store::WriteFloatList(stream, record.Values, ValueCount(record));
        }
    }, &reason);
    m_saveFailure = ok ? QString() : PathFailure(FilePath(), reason);
    return ok ? 0 : kIlluminantFileError;
}

int CIlluminantData::SetEnvironLightData(int count, std::unique_ptr<EnvironLightData[]> records)
{
    // A null array forces the count to 0, and a negative count becomes 0. The slots are not
    // rebuilt here; RebuildSlots must be called for them to follow the new records.
    m_count = records ? std::max(count, 0) : 0;
    m_records = std::move(records);
    return SaveUserIlluminant();
}

void CIlluminantData::RebuildSlots()
{
    // The slots are reset first, so slots past the record count lose any earlier contents. Only
    // the first kUserIlluminantSlotCount records get a slot.
    m_slots = UserIlluminantSlots();
    const int filled = std::min(m_count, kUserIlluminantSlotCount);
    for (int i = 0; i < filled; ++i) {
        m_slots[size_t(i)].Number = i;
        m_slots[size_t(i)].Name = m_records[i].Name;
        m_slots[size_t(i)].Source = m_records[i].Source;
        m_slots[size_t(i)].DisplayDate = LightDateForDisplay(m_records[i].Date);
    }
}

EnvironLightData *CIlluminantData::GetRecord(int i) const
{
    return i >= 0 && i < m_count ? &m_records[i] : nullptr;
}

int CIlluminantData::GetNewIlluminantNumber() const
{
    // Worked example: if the slots hold "UserIlluminant1" and "UserIlluminant2", n = 3 is free and
    // 2 is returned. SetIlluminantName adds the 1 back. This compare is case-sensitive, unlike
    // NameTaken.
    for (int n = 1; n <= kUserIlluminantSlotCount; ++n) {
        const QString name = QLatin1String(kGeneratedName) + QString::number(n);
        const bool taken = std::any_of(m_slots.begin(), m_slots.end(),
                                       [&](const UserIlluminantSlot &slot) { return slot.Name == name; });
        if (!taken)
            return n - 1;
    }
    return -1;
}

void CIlluminantData::SetIlluminantName(EnvironLightData *record, QString *out, const QString &name,
                                        int number) const
{
    record->Name = name.isEmpty() ? QLatin1String(kGeneratedName) + QString::number(number + 1) : name;
    if (out)
        *out = record->Name;
}

bool CIlluminantData::NameTaken(const QString &name, int exceptNumber) const
{
    return std::any_of(m_slots.begin(), m_slots.end(), [&](const UserIlluminantSlot &slot) {
        // Slots numbered -1 are unused and skipped. Skipping exceptNumber lets a slot keep its own
        // name without a clash.
        return slot.Number != -1 && slot.Number != exceptNumber && slot.Name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

bool CIlluminantData::NameExists(const QString &name, int number) const
{
    return NameTaken(name, number);
}

QString CIlluminantData::MakeUniqueName(const QString &name, int number) const
{
    if (!NameExists(name, number))
        return name;
    for (int k = 1; k <= kUniqueSuffixLimit; ++k) {
        const QString suffix = QLatin1Char('-') + QString::number(k);
        // The name is cut so that name plus suffix still fits kMaxNameLength. Worked example: if
        // "Lamp" and "Lamp-1" are taken, "Lamp-2" is returned.
        const QString candidate = CutCharacters(name, kMaxNameLength - suffix.size()) + suffix;
        if (!NameTaken(candidate, number))
            return candidate;
    }
    return name;
}

int CIlluminantData::RenameSlot(const QString &name, int number)
{
    const QString unique = MakeUniqueName(name, number);
    for (UserIlluminantSlot &slot : m_slots) {
        // The walk stops at the first unused slot, because RebuildSlots fills slots from the
        // front.
        if (slot.Number == -1)
            break;
        if (slot.Number == number) {
            // Only the slot's name changes; the record keeps its own, so a later RebuildSlots puts
            // the record's name back.
            slot.Name = unique;
            return 0;
        }
    }
    return kIlluminantSlotUnused;
}
