/*
 * Loads and saves the diagnosis store as one binary file in the data folder: a history of
 * inspections, the reference tile standard values with their information record, and the tolerance
 * rows, in that order on the stream. A load reads every part into local arrays and moves them into
 * the members only when the whole file has read back, so a damaged file leaves the empty state
 * that Clear set. Each Set method changes the members and then rewrites the whole file through
 * SaveDiagnose, whose layout ReadFile mirrors field by field. Counts read from the file are held
 * to the least bytes an item takes on file and to the same limits the setters keep.
 */
#include "app/diagnosedata.h"

#include "app/storeio.h"
#include "app/texthelpers.h"

#include <QDataStream>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The file's base name, which FilePath gives the bin extension, and the record name passed to
// Store::SaveFile.
const char kRecordName[] = "Diagnose";

// The least bytes of one item as the writer stores it, to refuse counts the file cannot hold.
constexpr qint64 kListBytes = 4;                 // a list's count, before its doubles
constexpr qint64 kDoubleBytes = 8;
// Each text costs at least its 4-byte length on the stream, which is why two texts add as much as
// two ints.
constexpr qint64 kLeastHistoryBytes = 6 * 4;     // four ints, two texts, no entries
// With 5 colour-difference kinds and 36 reflectances this is 4 + 32 + 98 * 8 = 820 bytes, so a
// history record claiming 1000 entries needs at least 820000 bytes behind its count.
constexpr qint64 kEntryBytes = 4 + 8 * kListBytes + (3 + 3 + 4 * kColourDifferenceKindCount + 2 * kReflectanceCount) *
                                                         kDoubleBytes; // tile id and its eight full lists
// Two list counts and 39 doubles: 8 + 312 = 320 bytes per standard value record.
constexpr qint64 kStandardBytes = 2 * kListBytes + (kReflectanceCount + 3) * kDoubleBytes;
constexpr qint64 kLeastToleranceBytes = 3 * 4;   // three ints, no pairs
constexpr qint64 kPairBytes = 4 + kDoubleBytes;  // int and double

// Judgements and check states are ints held in float lists on the stream.
void WriteIntList(QDataStream &stream, const qint32 *values, int count)
{
    // The buffer holds kColourDifferenceKindCount values, so count must not exceed it; every
    // caller passes exactly that count.
    float asFloats[kColourDifferenceKindCount] = {};
    for (int i = 0; i < count; ++i)
        asFloats[i] = float(values[i]);
    Store::WriteFloatList(stream, asFloats, count);
}

qint32 RoundToInt(float value)
{
    // Rounds a float read back to the nearest int; NaN, infinities and anything outside the qint32
    // range become 0 instead of overflowing the cast. For example 0.9999 gives 1 and 3e9 gives 0.
    const double d = value;
    if (!std::isfinite(d) || d < -2147483648.0 || d >= 2147483647.5)
        return 0;
    return qint32(std::lround(d));
}

bool ReadIntList(QDataStream &stream, qint32 *values, int count)
{
    float asFloats[kColourDifferenceKindCount] = {};
    // On a failed list read, values is left untouched, because the rounding runs only after a full
    // read.
    if (Store::ReadFloatList(stream, asFloats, count) < 0)
        return false;
    for (int i = 0; i < count; ++i)
        values[i] = RoundToInt(asFloats[i]);
    return true;
}

void WriteEntry(QDataStream &stream, const TileResultRecord &entry)
{
    // The order here is the order ReadEntry reads; changing one without the other shifts every
    // later field of the file.
    stream << qint32(entry.TileId);
    Store::WriteFloatList(stream, entry.MeasuredLab, 3);
    Store::WriteFloatList(stream, entry.StandardLab, 3);
    Store::WriteFloatList(stream, entry.Differences, kColourDifferenceKindCount);
    Store::WriteFloatList(stream, entry.Tolerances, kColourDifferenceKindCount);
    WriteIntList(stream, entry.Judgements, kColourDifferenceKindCount);
    WriteIntList(stream, entry.CheckStates, kColourDifferenceKindCount);
    Store::WriteFloatList(stream, entry.MeasuredReflectance, kReflectanceCount);
    Store::WriteFloatList(stream, entry.StandardReflectance, kReflectanceCount);
}

bool ReadEntry(QDataStream &stream, TileResultRecord *entry)
{
    qint32 tileId = 0;
    // The id's own read is not checked here; ReadHistoryRecord checks the stream's status once all
    // entries are read.
    stream >> tileId;
    entry->TileId = tileId;
    return Store::ReadFloatList(stream, entry->MeasuredLab, 3) >= 0 &&
           Store::ReadFloatList(stream, entry->StandardLab, 3) >= 0 &&
           Store::ReadFloatList(stream, entry->Differences, kColourDifferenceKindCount) >= 0 &&
           Store::ReadFloatList(stream, entry->Tolerances, kColourDifferenceKindCount) >= 0 &&
           ReadIntList(stream, entry->Judgements, kColourDifferenceKindCount) &&
           ReadIntList(stream, entry->CheckStates, kColourDifferenceKindCount) &&
           Store::ReadFloatList(stream, entry->MeasuredReflectance, kReflectanceCount) >= 0 &&
           Store::ReadFloatList(stream, entry->StandardReflectance, kReflectanceCount) >= 0;
}

bool ReadHistoryRecord(QDataStream &stream, DiagnoseHistoryRecord *record)
{
    qint32 modelIndex = 0, judgement = 0, flag = 0;
    // Five fields in the writer's order: three ints around the two texts.
    stream >> modelIndex >> record->SerialNumber >> record->DateTime >> judgement >> flag;
    record->ModelIndex = modelIndex;
    record->Judgement = judgement;
    record->Flag = flag;
    qint32 entryCount = 0;
    // The count must be one the remaining bytes could hold at kEntryBytes each; otherwise the
    // record, and with it the load, fails.
    if (!Store::ReadCount(stream, &entryCount, kEntryBytes))
        return false;
    // Entries past the fixed fourteen are read and dropped so the stream stays aligned.
    record->TileCount = quint32(std::min(entryCount, kTileCount));
    for (int i = 0; i < entryCount; ++i) {
        TileResultRecord dropped = {};
        // Every entry on file is read in order. Those within kTileCount land in Tiles, and any
        // past it go into the scratch record, so two extra entries cost two reads and leave Tiles
        // unchanged.
        if (!ReadEntry(stream, i < kTileCount ? &record->Tiles[i] : &dropped))
            return false;
    }
    return stream.status() == QDataStream::Ok;
}

bool ReadTolerance(QDataStream &stream, ToleranceRecord *record)
{
    qint32 kind = 0, rowIndex = 0, pairCount = 0;
    stream >> kind >> rowIndex;
    record->Kind = kind;
    record->RowIndex = rowIndex;
    // The pair count is held to the bytes left at kPairBytes per pair before any pair is read.
    if (!Store::ReadCount(stream, &pairCount, kPairBytes))
        return false;
    record->PairCount = quint32(std::min(pairCount, kTolerancePairCount));
    for (int i = 0; i < pairCount; ++i) {
        qint32 tileId = 0;
        double tolerance = 0.0;
        // Pairs past kTolerancePairCount are still read so the stream stays aligned, but are not
        // kept. The tolerance is stored on file as a double and narrowed to float here.
        stream >> tileId >> tolerance;
        if (i < kTolerancePairCount) {
            record->Pairs[i].TileId = tileId;
            record->Pairs[i].Tolerance = float(tolerance);
        }
    }
    return stream.status() == QDataStream::Ok;
}

} // namespace

CDiagnoseData::CDiagnoseData(const QString &dataFolder, QObject *parent) : QObject(parent), m_dataFolder(dataFolder)
{
}

CDiagnoseData::~CDiagnoseData() = default;

QString CDiagnoseData::FilePath() const
{
    // m_dataFolder joined with the record name and its bin extension, built anew on each call.
    return m_dataFolder + QLatin1Char('/') + WithBinExtension(QLatin1String(kRecordName));
}

int CDiagnoseData::Initialize()
{
    // The load's result is dropped: a missing or damaged file is told through DamagedFile, not
    // through this return value.
    LoadDiagnose();
    return 0;
}

void CDiagnoseData::Clear()
{
    // Only the history array is freed. The standard and tolerance arrays keep their memory and
    // capacity with a count of 0, so CopyIntoStore can refill them without allocating.
    m_history.reset();
    m_historyCount = 0;
    m_standardCount = 0;
    m_toleranceCount = 0;
    m_info = TileSetInfo();
}

bool CDiagnoseData::LoadDiagnose()
{
    // Cleared first, so that a failed read leaves an empty store, not the previous contents.
    Clear();
    Store::FileReader reader(FilePath(), kMaxDiagnoseFileBytes);
    const bool loaded = ReadFile(reader);
    // The guard learns the outcome and the reader's failure; SaveDiagnose asks the same guard
    // before it writes.
    m_damagedFile.AfterLoad(FilePath(), loaded, reader.Failure());
    return loaded;
}

bool CDiagnoseData::ReadFile(Store::FileReader &reader)
{
    // Nothing is moved into the members until every part has been read.
    if (!reader.Opened() || !reader.Ok())
        return false;
    QDataStream &stream = reader.stream;

    // Every array grows with the records read. A history record takes 5.5 KB in memory for as little as 24 bytes
    // on file, so a history longer than the store ever writes is refused before any of it is read.
    qint32 historyCount = 0;
    std::unique_ptr<DiagnoseHistoryRecord[]> history;
    // The history limit is checked after the byte check and before any record is allocated.
    if (!Store::ReadCount(stream, &historyCount, kLeastHistoryBytes) || historyCount > kDiagnoseHistoryLimit ||
        !Store::ReadRecords(stream, historyCount, &history,
                            [](QDataStream &s, DiagnoseHistoryRecord &r) { return ReadHistoryRecord(s, &r); }))
        return false;

    qint32 standardCount = 0;
    std::unique_ptr<StandardValueRecord[]> standards;
    if (!Store::ReadCount(stream, &standardCount, kStandardBytes) ||
        !Store::ReadRecords(stream, standardCount, &standards, [](QDataStream &s, StandardValueRecord &r) {
            return Store::ReadFloatList(s, r.Reflectance, kReflectanceCount) >= 0 &&
                   Store::ReadFloatList(s, r.Lab, 3) >= 0;
        }))
        return false;

    // The information record has no count of its own: its three fields sit between the standards
    // and the tolerances.
    TileSetInfo info;
    qint32 modelIndex = 0;
    stream >> modelIndex >> info.SerialNumber >> info.CreateTime;
    info.ModelIndex = modelIndex;

    // A tolerance row takes 124 bytes in memory for as little as 12 on file; the store never writes more than
    // one per kind.
    qint32 toleranceCount = 0;
    std::unique_ptr<ToleranceRecord[]> tolerances;
    if (!Store::ReadCount(stream, &toleranceCount, kLeastToleranceBytes) || toleranceCount > kDiagnoseToleranceLimit ||
        !Store::ReadRecords(stream, toleranceCount, &tolerances,
                            [](QDataStream &s, ToleranceRecord &r) { return ReadTolerance(s, &r); }))
        return false;
    // A short read in the information record, which nothing else checks, fails the load here.
    if (stream.status() != QDataStream::Ok)
        return false;

    // Only now are the members replaced, so the store is either wholly the file's or left cleared.
    m_history = std::move(history);
    m_historyCount = quint32(historyCount);
    // With a count of 0 the kept array stays, with its old capacity. A read array replaces it only
    // when it holds records, and capacity then equals count.
    if (standardCount > 0) {
        m_standards = std::move(standards);
        m_standardCapacity = m_standardCount = quint32(standardCount);
    }
    m_info = info;
    if (toleranceCount > 0) {
        m_tolerances = std::move(tolerances);
        m_toleranceCapacity = m_toleranceCount = quint32(toleranceCount);
    }
    return true;
}

int CDiagnoseData::SaveDiagnose()
{
    // A save the guard refuses writes nothing and leaves the file on disk as it is.
    if (!m_damagedFile.BeforeSave(FilePath())) {
        m_saveFailure = PathFailure(FilePath(), m_damagedFile.RefusedSaveReason());
        return kDiagnoseFileError;
    }
    QString reason;
    const bool ok = Store::SaveFile(FilePath(), QLatin1String(kRecordName), [this](QDataStream &stream) {
        // Same layout as ReadFile: the history, the standards, the information record, then the
        // tolerances.
        stream << qint32(m_historyCount);
        for (unsigned int i = 0; i < m_historyCount; ++i) {
            const DiagnoseHistoryRecord &record = m_history[i];
            // Tile and pair counts are capped to the fixed arrays again, so a record whose count
            // was set larger in memory never reads past Tiles or Pairs.
            const int entries = int(std::min<quint32>(record.TileCount, kTileCount));
            stream << qint32(record.ModelIndex) << record.SerialNumber << record.DateTime << qint32(record.Judgement)
                   << qint32(record.Flag) << qint32(entries);
            for (int k = 0; k < entries; ++k)
                WriteEntry(stream, record.Tiles[k]);
        }
        stream << qint32(m_standardCount);
        for (unsigned int i = 0; i < m_standardCount; ++i) {
            Store::WriteFloatList(stream, m_standards[i].Reflectance, kReflectanceCount);
            Store::WriteFloatList(stream, m_standards[i].Lab, 3);
        }
        stream << qint32(m_info.ModelIndex) << m_info.SerialNumber << m_info.CreateTime;
        stream << qint32(m_toleranceCount);
        for (unsigned int i = 0; i < m_toleranceCount; ++i) {
            const ToleranceRecord &record = m_tolerances[i];
            const int pairs = int(std::min<quint32>(record.PairCount, kTolerancePairCount));
            stream << qint32(record.Kind) << qint32(record.RowIndex) << qint32(pairs);
            for (int k = 0; k < pairs; ++k)
                stream << qint32(record.Pairs[k].TileId) << double(record.Pairs[k].Tolerance);
        }
    }, &reason);
    // A successful save clears the text of the last failure.
    m_saveFailure = ok ? QString() : PathFailure(FilePath(), reason);
    return ok ? 0 : kDiagnoseFileError;
}

void CDiagnoseData::GetDiagnoseHistory(unsigned int *count, const DiagnoseHistoryRecord **records) const
{
    *count = m_historyCount;
    *records = m_history.get();
}

void CDiagnoseData::GetStandardValues(unsigned int *count, const StandardValueRecord **records) const
{
    *count = m_standardCount;
    *records = m_standards.get();
}

void CDiagnoseData::GetToleranceValues(unsigned int *count, const ToleranceRecord **records) const
{
    *count = m_toleranceCount;
    *records = m_tolerances.get();
}

int CDiagnoseData::SetDiagnoseHistory(unsigned int count, std::unique_ptr<DiagnoseHistoryRecord[]> records)
{
    // A longer history would write a file that no load takes back.
    if (records && count > unsigned(kDiagnoseHistoryLimit)) {
        auto newest = std::make_unique<DiagnoseHistoryRecord[]>(size_t(kDiagnoseHistoryLimit));
        std::move(records.get() + (count - unsigned(kDiagnoseHistoryLimit)), records.get() + count, newest.get());
        records = std::move(newest);
        count = unsigned(kDiagnoseHistoryLimit);
    }
    // A null array means an empty history, whatever count says.
    m_historyCount = records ? count : 0;
    m_history = std::move(records);
    return SaveDiagnose();
}

namespace {

template <typename T>
void CopyIntoStore(unsigned int count, const T *source, std::unique_ptr<T[]> *array, unsigned int *capacity,
                   unsigned int *stored)
{
    // A count of 0 or a null source empties the store but keeps its array and capacity.
    if (count == 0 || !source) {
        *stored = 0;
        return;
    }
    // The array grows to exactly count. For example, capacity 5 and count 8 allocates 8, and a
    // later count of 3 is then copied into the first three slots of that array.
    if (count > *capacity) {
        auto grown = std::make_unique<T[]>(count);
        std::copy(source, source + count, grown.get());
        *array = std::move(grown);
        *capacity = count;
    } else if (source != array->get()) { // the store's own records handed back need no copy
        std::copy(source, source + count, array->get());
    }
    *stored = count;
}

} // namespace

int CDiagnoseData::SetStandardValues(unsigned int count, const StandardValueRecord *records)
{
    CopyIntoStore(count, records, &m_standards, &m_standardCapacity, &m_standardCount);
    return SaveDiagnose();
}

int CDiagnoseData::SetToleranceValues(unsigned int count, const ToleranceRecord *records)
{
    // More rows would write a file that no load takes back.
    CopyIntoStore(std::min(count, unsigned(kDiagnoseToleranceLimit)), records, &m_tolerances, &m_toleranceCapacity,
                  &m_toleranceCount);
    return SaveDiagnose();
}

int CDiagnoseData::SetStandardValueInfo(int modelIndex, const QString &serialNumber, const QString &createTime)
{
    // Replaces all three fields and rewrites the whole file, like every other setter.
    m_info.ModelIndex = modelIndex;
    m_info.SerialNumber = serialNumber;
    m_info.CreateTime = createTime;
    return SaveDiagnose();
}
