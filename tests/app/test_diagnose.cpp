// The diagnosis store: its file layout, capacities, clamped counts, damaged files and failing saves.

#include "allocationprobe.h"
#include "app/diagnosedata.h"
#include "docfixtures.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace fixture;

namespace {

// Builds a tile result in which every value follows from id, so tiles of different ids differ and
// a byte comparison exposes any field the store drops, swaps or misplaces. For id 2, MeasuredLab
// is 2, 2.5, 3, StandardLab is 2, 1.75, 1.5, and Differences[k] is 0.125 × (k + 2).
TileResultRecord Tile(int id)
{
    // Starting from an empty record leaves at zero any member the loops below do not set.
    TileResultRecord t = {};
    t.TileId = id;
    for (int k = 0; k < 3; ++k) {
        t.MeasuredLab[k] = float(id) + 0.5f * float(k);
        t.StandardLab[k] = float(id) - 0.25f * float(k);
    }
    for (int k = 0; k < kColourDifferenceKindCount; ++k) {
        t.Differences[k] = 0.125f * float(k + id);
        t.Tolerances[k] = 1.5f;
        // Judgements alternate with id + k, so Tile(0) gives 0, 1, 0, 1, 0 for the first five
        // kinds, the list entryLayout expects on file.
        t.Judgements[k] = (id + k) % 2;
        // Check state 2 for every kind except the fifth, which gets 0: the 2, 2, 2, 2, 0 list that
        // entryLayout writes.
        t.CheckStates[k] = k == 4 ? 0 : 2;
    }
    for (int k = 0; k < kReflectanceCount; ++k) {
        // Reflectances step by 0.01 and 0.02 from the id, so the 36 values of one tile differ from
        // each other and from the same index in another tile.
        t.MeasuredReflectance[k] = 0.01f * float(k + id);
        t.StandardReflectance[k] = 0.02f * float(k + id);
    }
    return t;
}

// Builds count history records in one array, ready to be moved into SetDiagnoseHistory. Record i
// carries serial SN<i>, judgement i % 2 and all kTileCount tiles, tile t being Tile(t + i). Record
// 3's tile 13 thus has id 16, which is how historyKeptToTheNewest tells which records survived.
std::unique_ptr<DiagnoseHistoryRecord[]> History(int count)
{
    auto records = std::make_unique<DiagnoseHistoryRecord[]>(size_t(count));
    for (int i = 0; i < count; ++i) {
        records[i].SerialNumber = QStringLiteral("SN%1").arg(i);
        records[i].DateTime = QStringLiteral("2024/01/0%1 10:00:00").arg(i + 1);
        records[i].Judgement = i % 2;
        // Every record claims the full tile count; entryLayout lowers it to one so that a single
        // entry is written.
        records[i].TileCount = kTileCount;
        for (int t = 0; t < kTileCount; ++t)
            records[i].Tiles[t] = Tile(t + i);
    }
    return records;
}

// Standard value i gets Lab 90 − i, i, −i and reflectances i + 0.01 × k, so record 13 reads back
// Lab[2] = −13 in roundTrip.
void FillStandards(StandardValueRecord *records, int count)
{
    for (int i = 0; i < count; ++i) {
        for (int k = 0; k < kReflectanceCount; ++k)
            records[i].Reflectance[k] = float(i) + 0.01f * float(k);
        records[i].Lab[0] = 90.0f - float(i);
        records[i].Lab[1] = float(i);
        records[i].Lab[2] = -float(i);
    }
}

void FillTolerances(ToleranceRecord *records)
{
    for (int r = 0; r < 5; ++r) {
        // Clearing the row first keeps members not set below at zero, which matters where rows are
        // compared byte for byte.
        records[r] = {};
        records[r].Kind = 2;
        records[r].RowIndex = r;
        records[r].PairCount = kTolerancePairCount;
        for (int k = 0; k < kTolerancePairCount; ++k)
            records[r].Pairs[k] = {k, 0.5f * float(k + r)};
    }
}

// The file's start: version bytes and one history record holding `entries` entries of the given list lengths.
QByteArray HistoryFile(qint32 entries, int listLength = -1)
{
    // The value counts of an entry's eight lists in file order, as entryLayout lays them out:
    // measured and standard Lab, then differences, tolerances, judgements and check states, then
    // the measured and standard reflectances.
    static const int lengths[8] = {3, 3, 5, 5, 5, 5, 36, 36};
    Writer w;
    // Version, a history count of one, then the record's fields up to its entry count, in the same
    // order entryLayout writes them.
    w.version(1).i(1).i(0).t("SN").t("2024/01/01 00:00:00").i(1).i(1).i(entries);
    for (int e = 0; e < entries; ++e) {
        w.i(e);
        // A listLength of zero or more replaces all eight lengths. Entry e's lists start at e, so
        // entry 0 reads 0, 1, 2 …, the values the reading test checks at indices 2, 4 and 35.
        for (int g = 0; g < 8; ++g)
            w.list(Sequence(listLength < 0 ? lengths[g] : listLength, e, 1));
    }
    // The bytes stop after the history; callers append the standard values, the information texts
    // and the tolerance rows to make a whole file.
    return w.bytes;
}

} // namespace

// Each test makes its own temporary directory, so a store's file starts absent unless the test
// writes one there.
class TestDiagnose : public QObject {
    Q_OBJECT

private slots:
    // Fills every part of the store through its setters, each of which saves the file, then reads
    // the file with a second store, so the checks cover the bytes on disk rather than memory the
    // first store still holds.
    void roundTrip()
    {
        QTemporaryDir dir;
        CDiagnoseData store(dir.path());
        QCOMPARE(store.Initialize(), 0);
        QCOMPARE(store.SetDiagnoseHistory(2, History(2)), 0);
        StandardValueRecord standards[kTileCount];
        FillStandards(standards, kTileCount);
        QCOMPARE(store.SetStandardValues(kTileCount, standards), 0);
        // The first argument is the model index that damagedFileKeptOnSave reads back through
        // ModelIndex.
        QCOMPARE(store.SetStandardValueInfo(0, QStringLiteral("12345678"), QStringLiteral("2024/02/03 04:05:06")), 0);
        ToleranceRecord tolerances[5];
        FillTolerances(tolerances);
        QCOMPARE(store.SetToleranceValues(5, tolerances), 0);

        // A new store over the same directory has only the file to go on.
        CDiagnoseData loaded(dir.path());
        QVERIFY(loaded.LoadDiagnose());
        unsigned int count = 0;
        const DiagnoseHistoryRecord *history = nullptr;
        loaded.GetDiagnoseHistory(&count, &history);
        QCOMPARE(count, 2u);
        QCOMPARE(history[1].SerialNumber, QStringLiteral("SN1"));
        QCOMPARE(history[1].TileCount, quint32(kTileCount));
        for (int t = 0; t < kTileCount; ++t) {
            // Record 1 was built with tiles Tile(t + 1).
            const TileResultRecord expected = Tile(t + 1);
            // Comparing raw bytes checks every float of the tile exactly; a float widened to a
            // double on file and narrowed back is unchanged.
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(&history[1].Tiles[t]), sizeof expected),
                     QByteArray(reinterpret_cast<const char *>(&expected), sizeof expected));
        }
        const StandardValueRecord *readStandards = nullptr;
        loaded.GetStandardValues(&count, &readStandards);
        QCOMPARE(count, unsigned(kTileCount));
        // 13 + 0.01 × 35 is computed in float, so the check compares with the value handed in; the
        // round trip must keep it bit for bit.
        QCOMPARE(readStandards[13].Reflectance[35], standards[13].Reflectance[35]);
        QCOMPARE(readStandards[13].Lab[2], -13.0f);
        QCOMPARE(loaded.GetTileSetRecord().SerialNumber, QStringLiteral("12345678"));
        QCOMPARE(loaded.GetTileSetRecord().CreateTime, QStringLiteral("2024/02/03 04:05:06"));
        const ToleranceRecord *readTolerances = nullptr;
        loaded.GetToleranceValues(&count, &readTolerances);
        QCOMPARE(count, 5u);
        // All five rows are compared as raw bytes, pair counts and every pair included.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(readTolerances), sizeof tolerances),
                 QByteArray(reinterpret_cast<const char *>(tolerances), sizeof tolerances));
    }

    // One entry on the stream: tile id, then lists of 3, 3, 5, 5, 5, 5, 36 and 36 values, ints as doubles.
    void entryLayout()
    {
        // Rebuilds field by field the exact bytes a save of one record with one tile must produce,
        // and compares them with the file.
        QTemporaryDir dir;
        CDiagnoseData store(dir.path());
        auto history = History(1);
        // With TileCount 1 the file holds a single entry, as the expected bytes below show.
        history[0].TileCount = 1;
        // Tile(0) is the tile History(1) put first, since record 0's tile t is Tile(t).
        const TileResultRecord t = Tile(0);
        // With nothing else set, the store writes no standard values, empty information and no
        // tolerance rows.
        QCOMPARE(store.SetDiagnoseHistory(1, std::move(history)), 0);

        Writer w;
        // Version, history count 1, then record 0's fields as History sets them (serial SN0, the
        // first day), its entry count 1 and the entry's tile id 0.
        w.version(1).i(1).i(0).t("SN0").t("2024/01/01 10:00:00").i(0).i(1).i(1).i(0);
        w.list({t.MeasuredLab[0], t.MeasuredLab[1], t.MeasuredLab[2]});
        w.list({t.StandardLab[0], t.StandardLab[1], t.StandardLab[2]});
        QVector<double> differences, tolerances;
        for (int k = 0; k < 5; ++k) {
            differences << t.Differences[k];
            tolerances << t.Tolerances[k];
        }
        // Judgements and check states are ints in the store, yet go on file as doubles in the same
        // kind of list as the differences.
        w.list(differences).list(tolerances).list({0.0, 1.0, 0.0, 1.0, 0.0}).list({2.0, 2.0, 2.0, 2.0, 0.0});
        QVector<double> measured, standard;
        for (int k = 0; k < 36; ++k) {
            measured << t.MeasuredReflectance[k];
            standard << t.StandardReflectance[k];
        }
        w.list(measured).list(standard);
        // No standard values: count 0 and nothing else; then the information and no tolerances.
        w.i(0).i(0).t(QString()).t(QString()).i(0);
        // The whole file must match, so any extra, missing or reordered field fails here.
        QCOMPARE(ReadAll(store.FilePath()), w.bytes);
    }

    void capacityKept()
    {
        // Shrinking the standard values keeps the store's buffer: the pointer handed out stays the
        // same across counts.
        QTemporaryDir dir;
        CDiagnoseData store(dir.path());
        StandardValueRecord standards[kTileCount];
        FillStandards(standards, kTileCount);
        store.SetStandardValues(kTileCount, standards);
        const StandardValueRecord *before = nullptr;
        unsigned int count = 0;
        store.GetStandardValues(&count, &before);
        // A count of zero with a null array is accepted and returns 0.
        QCOMPARE(store.SetStandardValues(0, nullptr), 0);
        const StandardValueRecord *after = nullptr;
        store.GetStandardValues(&count, &after);
        QCOMPARE(count, 0u);
        // The same address shows the storage was kept, not freed and allocated again.
        QCOMPARE(after, before);
        // Growing again within the kept capacity reuses the same storage too.
        QCOMPARE(store.SetStandardValues(3, standards), 0);
        store.GetStandardValues(&count, &after);
        QCOMPARE(after, before);
    }

    // Each row gives the raw file, whether LoadDiagnose accepts it and, when it does, the tile
    // count of history record 0 and the pair count of tolerance row 0.
    void reading_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("pairs");

        // Longer lists keep their first values and the following fields still read right.
        Writer longer;
        longer.raw(HistoryFile(1, 40));
        // After the history: no standard values, information 0, x, y, then one tolerance row of
        // kind 2 and row index 3 with one pair, index 5 and tolerance 0.25.
        longer.i(0).i(0).t("x").t("y").i(1).ints({2, 3, 1}).i(5).d(0.25);
        QTest::newRow("longer lists") << longer.bytes << true << 1 << 1;

        // Twenty entries and twenty pairs: fourteen kept, the rest read and dropped.
        Writer many;
        many.raw(HistoryFile(20));
        // One tolerance row claiming twenty pairs, each an index and a tolerance of 0.25.
        many.i(0).i(0).t("x").t("y").i(1).ints({2, 3, 20});
        for (int k = 0; k < 20; ++k)
            many.i(k).d(0.25);
        // Fourteen is what reading expects of both the tiles and the pairs kept.
        QTest::newRow("20 entries, 20 pairs") << many.bytes << true << 14 << 14;

        Writer negative;
        // A negative history count right after the version.
        negative.version(1).i(-1);
        QTest::newRow("history count -1") << negative.bytes << false << 0 << 0;
        Writer huge;
        // No history, then a standard-value count of a billion with no bytes behind it.
        huge.version(1).i(0).i(1000000000);
        QTest::newRow("standard count 10^9") << huge.bytes << false << 0 << 0;
        // HistoryFile(0) ends with the record's entry count, so chopping four bytes and appending
        // −5 makes only that field negative.
        QByteArray bytes = HistoryFile(0);
        bytes.chop(4);
        bytes += Writer().i(-5).bytes;
        QTest::newRow("entry count -5") << bytes << false << 0 << 0;
        // Dropping the last three bytes leaves the final value of the file incomplete.
        const QByteArray cut = HistoryFile(2);
        QTest::newRow("cut short") << cut.left(cut.size() - 3) << false << 0 << 0;
    }

    // Writes the row's bytes where the store looks, loads them, then checks either that nothing at
    // all was kept or exactly the clamped counts.
    void reading()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loads);
        QFETCH(int, entries);
        QFETCH(int, pairs);
        QTemporaryDir dir;
        CDiagnoseData store(dir.path());
        QVERIFY(WriteFile(store.FilePath(), bytes));
        // LoadDiagnose reports whether the file was accepted.
        QCOMPARE(store.LoadDiagnose(), loads);
        // Initialize returns 0 for an accepted and a refused file alike.
        QCOMPARE(store.Initialize(), 0);
        unsigned int count = 0;
        const DiagnoseHistoryRecord *history = nullptr;
        store.GetDiagnoseHistory(&count, &history);
        const ToleranceRecord *tolerances = nullptr;
        unsigned int toleranceCount = 0;
        store.GetToleranceValues(&toleranceCount, &tolerances);
        // A refused file leaves no history and no tolerances, not even the part read before the
        // damage.
        if (!loads) {
            QCOMPARE(count, 0u);
            QCOMPARE(toleranceCount, 0u);
            return;
        }
        QCOMPARE(count, 1u);
        QCOMPARE(history[0].TileCount, quint32(entries));
        // Entry ids run from 0 in HistoryFile, so the last kept tile has id entries − 1.
        QCOMPARE(history[0].Tiles[entries - 1].TileId, entries - 1);
        // The first values of each longer list are kept: judgements are read back as ints.
        QCOMPARE(history[0].Tiles[0].MeasuredLab[2], 2.0f);
        // The fifth value of entry 0's judgement list is 4.0 on file and must arrive as the int 4.
        QCOMPARE(history[0].Tiles[0].Judgements[4], 4);
        // The 36th value of the last list; in the longer-lists row values 37 to 40 are passed over
        // and the tolerance row after them still reads.
        QCOMPARE(history[0].Tiles[0].StandardReflectance[35], 35.0f);
        QCOMPARE(store.GetTileSetRecord().SerialNumber, QStringLiteral("x"));
        QCOMPARE(toleranceCount, 1u);
        QCOMPARE(tolerances[0].PairCount, quint32(pairs));
        // The last kept pair carries the 0.25 written for every pair.
        QCOMPARE(tolerances[0].Pairs[pairs - 1].Tolerance, 0.25f);
    }

    // A count the file does not back costs no memory ahead of the records: 20,000 histories or tolerance rows
    // with bytes enough for the smallest of them on file, but a damaged second record.
    void countDoesNotAllocateAhead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // 20,000 × 24 bytes give every claimed history record at least the 24 bytes of the
        // smallest one (see historyLongerThanEverWritten), and every tolerance row more than its
        // 12, so the file size alone backs the count.
        constexpr int kCount = 20000;
        const QByteArray filler(kCount * 24, '\xff'); // the second record reads a negative count
        Writer history;
        // Twenty thousand records claimed; the first is well formed with no entries and the filler
        // follows it.
        history.version(1).i(kCount).i(0).t("SN").t("2024/01/01 00:00:00").i(1).i(1).i(0).raw(filler);
        QTest::newRow("history") << history.bytes;
        Writer tolerances;
        // Twenty thousand tolerance rows claimed after empty history, standard values and
        // information; the first row has kind 2, row 0 and no pairs.
        tolerances.version(1).i(0).i(0).i(0).t("x").t("y").i(kCount).ints({2, 0, 0}).raw(filler);
        QTest::newRow("tolerances") << tolerances.bytes;
    }

    void countDoesNotAllocateAhead()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        CDiagnoseData store(dir.path());
        QVERIFY(WriteFile(store.FilePath(), bytes));
        // The probe is made after the file is written, so only what the load allocates is
        // measured.
        AllocationProbe probe;
        // Without the sanitizer's hook the probe cannot see allocations, so the test is skipped
        // rather than passed.
        if (!probe.Available())
            QSKIP("needs AddressSanitizer's allocation hook");
        QVERIFY(!store.LoadDiagnose());
        // At 2.2 GB per 400,000 records a record takes about 5.5 KB in memory, so sizing 20,000 up
        // front would ask for about 110 MB, far past the 1 MiB allowed.
        QVERIFY2(probe.LargestAllocation() < (1u << 20), qPrintable(QString::number(probe.LargestAllocation())));
    }

    // No history longer than the store ever writes is read: 400,000 well-formed records of 24 bytes (9.6 MB) would
    // take 2.2 GB in memory. Such a file is refused, costs next to nothing, and is kept aside at the next save.
    void historyLongerThanEverWritten_data()
    {
        // The limit itself loads; one record more, or 400,000, is refused.
        QTest::addColumn<int>("records");
        QTest::addColumn<bool>("loads");
        QTest::newRow("the most written") << kDiagnoseHistoryLimit << true;
        QTest::newRow("one more") << kDiagnoseHistoryLimit + 1 << false;
        QTest::newRow("9.6 MB of records") << 400000 << false;
    }

    void historyLongerThanEverWritten()
    {
        QFETCH(int, records);
        QFETCH(bool, loads);
        Writer record;
        // The smallest record: six four-byte fields, both texts empty and no entries.
        record.i(0).t(QString()).t(QString()).i(1).i(1).i(0);
        // Holds the file to the 24 bytes per record that the 9.6 MB figure and the counts rest on.
        QCOMPARE(record.bytes.size(), 24);
        Writer file;
        // A whole file around the records: no standard values, information x and y, and no
        // tolerance rows.
        file.version(1).i(records).raw(record.bytes.repeated(records)).i(0).i(0).t("x").t("y").i(0);

        QTemporaryDir dir;
        CDiagnoseData store(dir.path());
        QVERIFY(WriteFile(store.FilePath(), file.bytes));
        {
            // The probe lives only for the load, so its peak covers that alone.
            AllocationProbe probe;
            QCOMPARE(store.LoadDiagnose(), loads);
            // 16 MiB is far below the 2.2 GB a full read of 400,000 records would take, so an
            // oversized history must be refused by its count before records are sized.
            if (probe.Available())
                QVERIFY2(probe.PeakGrowth() < (16u << 20), qPrintable(QString::number(probe.PeakGrowth())));
        }
        unsigned int count = 0;
        const DiagnoseHistoryRecord *history = nullptr;
        store.GetDiagnoseHistory(&count, &history);
        // A refused file leaves the history empty.
        QCOMPARE(count, loads ? unsigned(records) : 0u);
        if (loads)
            return;
        // The next save must log this warning; ignoreMessage fails the test if it never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "/Diagnose\\.bin could not be read; it is kept as .*\\.damaged-")));
        // The first save after a refused load moves the file aside before writing a new one.
        QCOMPARE(store.SetStandardValueInfo(1, QStringLiteral("12345678"), QString()), 0);
        const QStringList kept = QDir(dir.path()).entryList({QStringLiteral("Diagnose.bin.damaged-*")}, QDir::Files);
        // Exactly one kept copy, holding the refused file byte for byte.
        QCOMPARE(kept.size(), 1);
        QCOMPARE(ReadAll(dir.filePath(kept.first())), file.bytes);
    }

    // Handed a longer history, the store keeps the newest records, so its file always loads back.
    void historyKeptToTheNewest()
    {
        // Hands over two records past the limit; the two oldest, SN0 and SN1, are the ones
        // dropped.
        QTemporaryDir dir;
        CDiagnoseData store(dir.path());
        QCOMPARE(store.SetDiagnoseHistory(kDiagnoseHistoryLimit + 2, History(kDiagnoseHistoryLimit + 2)), 0);
        CDiagnoseData loaded(dir.path());
        QVERIFY(loaded.LoadDiagnose());
        // The store in memory and one loaded from its file must agree.
        for (const CDiagnoseData *s : {&store, &loaded}) {
            unsigned int count = 0;
            const DiagnoseHistoryRecord *history = nullptr;
            s->GetDiagnoseHistory(&count, &history);
            QCOMPARE(count, unsigned(kDiagnoseHistoryLimit));
            QCOMPARE(history[0].SerialNumber, QStringLiteral("SN2"));
            QCOMPARE(history[count - 1].SerialNumber, QStringLiteral("SN%1").arg(kDiagnoseHistoryLimit + 1));
            // Record SN<limit + 1> built its tile 13 as Tile(13 + limit + 1), so the id shows the
            // record moved whole.
            QCOMPARE(history[count - 1].Tiles[13].TileId, 13 + kDiagnoseHistoryLimit + 1);
        }
    }

    // A file made of nothing but the cheapest records of one array costs at most a few times its size while it
    // loads: a tolerance row takes 124 bytes in memory for 12 on file, a standard value 156 for 320 (the count
    // check asks for full lists; the records here carry empty ones and the bytes sit at the end).
    void arrayCostsAFewTimesItsFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loads");
        // 100,000 rows of 12 bytes (kind 2, row 0, no pairs) make a file of about 1.2 MB; at 124
        // bytes each the rows would need 12.4 MB, more than the four times the file plus 1 MiB
        // allowed, so the count must be refused before the rows are held.
        constexpr int kCount = 100000;
        Writer tolerances;
        tolerances.version(1).i(0).i(0).i(0).t("x").t("y").i(kCount);
        tolerances.raw(Writer().ints({2, 0, 0}).bytes.repeated(kCount));
        QTest::newRow("tolerance rows") << tolerances.bytes << false;
        constexpr int kStandards = 10000;
        Writer standards;
        // 10,000 standard values, each with two empty lists of four bytes apiece.
        standards.version(1).i(0).i(kStandards).raw(Writer().ints({0, 0}).bytes.repeated(kStandards));
        // Information, no tolerance rows, then zeros bringing the file to 320 bytes per standard
        // value, so a check that asks for full lists passes and the values load; in memory they
        // take 1.56 MB.
        standards.i(0).t("x").t("y").i(0).raw(QByteArray(kStandards * (320 - 8), '\0'));
        QTest::newRow("standard values") << standards.bytes << true;
    }

    void arrayCostsAFewTimesItsFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loads);
        QTemporaryDir dir;
        CDiagnoseData store(dir.path());
        QVERIFY(WriteFile(store.FilePath(), bytes));
        AllocationProbe probe;
        if (!probe.Available())
            QSKIP("needs AddressSanitizer's allocation hook");
        const bool loaded = store.LoadDiagnose();
        // Four times the file plus 1 MiB: about 5.8 MB for the tolerance file and about 13.8 MB
        // for the standard values.
        const size_t bound = 4 * size_t(bytes.size()) + (1u << 20);
        QVERIFY2(probe.PeakGrowth() < bound,
                 qPrintable(QStringLiteral("%1 bytes for a file of %2").arg(probe.PeakGrowth()).arg(bytes.size())));
        QCOMPARE(loaded, loads);
    }

    // The store holds one tolerance row per colour-difference kind: a file with more is refused as damaged, and
    // more rows handed to the store keep the first ones, so its file always loads back.
    void tolerancesLimitedToTheKinds_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("loads");
        QTest::newRow("one per kind") << kColourDifferenceKindCount << true;
        QTest::newRow("one more") << kColourDifferenceKindCount + 1 << false;
    }

    void tolerancesLimitedToTheKinds()
    {
        QFETCH(int, rows);
        QFETCH(bool, loads);
        QTemporaryDir dir;
        Writer file;
        // Each row: kind 2, row index r and one pair with index 0 and tolerance 0.5 + r.
        file.version(1).i(0).i(0).i(0).t("x").t("y").i(rows);
        for (int r = 0; r < rows; ++r)
            file.ints({2, r, 1, 0}).d(0.5 + r);
        {
            // This store reads the file and is gone before the second store opens the same
            // directory.
            CDiagnoseData store(dir.path());
            QVERIFY(WriteFile(store.FilePath(), file.bytes));
            QCOMPARE(store.LoadDiagnose(), loads);
            unsigned int count = 0;
            const ToleranceRecord *read = nullptr;
            store.GetToleranceValues(&count, &read);
            // A refused file keeps no rows.
            QCOMPARE(count, loads ? unsigned(rows) : 0u);
        }

        // Two rows more than kinds; FillTolerances sets the first five and the last two become
        // copies of row 0.
        constexpr int kHanded = kColourDifferenceKindCount + 2;
        ToleranceRecord handed[kHanded];
        FillTolerances(handed);
        handed[kHanded - 2] = handed[kHanded - 1] = handed[0];
        CDiagnoseData store(dir.path());
        // A refused file is moved aside, with this warning, at the save below.
        if (!loads)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                                   "/Diagnose\\.bin could not be read; it is kept as .*\\.damaged-")));
        QCOMPARE(store.Initialize(), 0);
        // More rows than kinds are accepted; the store keeps the first ones and still returns 0.
        QCOMPARE(store.SetToleranceValues(unsigned(kHanded), handed), 0);
        CDiagnoseData loaded(dir.path());
        QVERIFY(loaded.LoadDiagnose());
        for (const CDiagnoseData *s : {&store, &loaded}) {
            unsigned int count = 0;
            const ToleranceRecord *read = nullptr;
            s->GetToleranceValues(&count, &read);
            QCOMPARE(count, unsigned(kColourDifferenceKindCount));
            // The kept rows match the first rows handed, byte for byte, in memory and after a
            // reload.
            QCOMPARE(QByteArray(reinterpret_cast<const char *>(read), sizeof(ToleranceRecord) * count),
                     QByteArray(reinterpret_cast<const char *>(handed), sizeof(ToleranceRecord) * count));
        }
    }

    // A file that did not load is moved aside before the first save; the file written then loads whole.
    void damagedFileKeptOnSave()
    {
        QTemporaryDir dir;
        // The first 300 bytes of a two-entry history file end part way through the history.
        const QByteArray damaged = HistoryFile(2).left(300);
        {
            CDiagnoseData store(dir.path());
            QVERIFY(WriteFile(store.FilePath(), damaged));
            QCOMPARE(store.Initialize(), 0);
            // The warning is expected once: only the first save moves the file aside.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                                   "/Diagnose\\.bin could not be read; it is kept as .*\\.damaged-")));
            QCOMPARE(store.SetStandardValueInfo(0, QStringLiteral("12345678"), QString()), 0);
            // The second save finds nothing to move and only rewrites the file.
            QCOMPARE(store.SetStandardValueInfo(1, QStringLiteral("12345678"), QString()), 0);
        }
        const QStringList kept = QDir(dir.path()).entryList({QStringLiteral("Diagnose.bin.damaged-*")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        // The kept copy is the damaged file unchanged.
        QCOMPARE(ReadAll(dir.filePath(kept.first())), damaged);
        CDiagnoseData again(dir.path());
        QVERIFY(again.LoadDiagnose());
        // The file now holds the model index of the last save.
        QCOMPARE(again.GetTileSetRecord().ModelIndex, 1);
        QCOMPARE(again.SaveDiagnose(), 0);
        // Saving a store whose file loaded keeps no further copy.
        QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("Diagnose.bin.damaged-*")}, QDir::Files), kept);
    }

    void failedSave()
    {
        QTemporaryDir dir;
        CDiagnoseData store(dir.path());
        // A directory at the file's path makes every write of the file fail.
        QVERIFY(QDir().mkpath(store.FilePath()));
        StandardValueRecord standards[kTileCount];
        FillStandards(standards, kTileCount);
        ToleranceRecord tolerances[5];
        FillTolerances(tolerances);
        // Each setter saves, so each reports the failed write, as SaveDiagnose does.
        QCOMPARE(store.SetStandardValues(kTileCount, standards), kDiagnoseFileError);
        QCOMPARE(store.SetToleranceValues(5, tolerances), kDiagnoseFileError);
        QCOMPARE(store.SetStandardValueInfo(0, QString(), QString()), kDiagnoseFileError);
        QCOMPARE(store.SetDiagnoseHistory(1, History(1)), kDiagnoseFileError);
        QCOMPARE(store.SaveDiagnose(), kDiagnoseFileError);
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestDiagnose)
#include "test_diagnose.moc"
