// The user illuminant store: its file, the five slots, generated and unique names and damaged files.

#include "allocationprobe.h"
#include "app/illuminantdata.h"
#include "docfixtures.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace fixture;

namespace {

// Builds one heap record per name. Record i gets a 14-digit date ending in digit i, which keeps
// that form only for i from 0 to 9, and Source i % 4. Each value v is 0.125 × (v + i), so for
// record 1, value 96 is 0.125 × 97 = 12.125.
std::unique_ptr<EnvironLightData[]> Records(const QStringList &names)
{
    auto records = std::make_unique<EnvironLightData[]>(size_t(names.size()));
    for (int i = 0; i < names.size(); ++i) {
        records[i].Name = names[i];
        records[i].Date = QStringLiteral("2024013123595%1").arg(i);
        records[i].Source = i % 4;
        for (int v = 0; v < kEnvironLightValueCount; ++v)
            records[i].Values[v] = 0.125f * float(v + i);
    }
    return records;
}

// A store in a fresh folder whose file holds these records.
struct LightStore {
    QTemporaryDir dir;
    // Members are built in declaration order, so the temporary folder exists before the store is
    // pointed at its path.
    CIlluminantData data{dir.path()};
    explicit LightStore(const QStringList &names = {})
    {
        // Handing records over writes the store's file; unwritable relies on this, since it finds
        // the file non-empty after only this constructor ran.
        if (!names.isEmpty())
            data.SetEnvironLightData(names.size(), Records(names));
        // Tests read slots only after this call, so every hand-over in them is followed by it.
        data.RebuildSlots();
    }
};

// Gives a version-1 header and a record count with no records after it, for counts the file cannot
// back.
QByteArray UserLightHeader(qint32 count)
{
    return Writer().version(1).i(count).bytes;
}

} // namespace

// Each test builds its own store in a temporary folder, so no test sees another's file.
class TestIlluminants : public QObject {
    Q_OBJECT

private slots:
    void roundTrip()
    {
        LightStore s({"A", "B", "C"});
        // Shortening record 1's range to End 400 shrinks the value list it writes.
        s.data.GetRecord(1)->End = 400;
        QCOMPARE(s.data.SaveUserIlluminant(), 0);
        const QByteArray bytes = ReadAll(s.data.FilePath());
        // The file starts with version 1 as two bytes, low byte first.
        QCOMPARE(bytes.left(2), QByteArray("\x01\x00", 2));

        // The second record writes (400 - 300) / 5 + 1 = 21 values.
        Writer expected;
        expected.version(1).i(3);
        for (int i = 0; i < 3; ++i) {
            const EnvironLightData &r = *s.data.GetRecord(i);
            // Each record is written as name, date, then Source, Start, Step and End, then its
            // value list. Records 0 and 2 keep their default range, which writes 97 values.
            expected.t(r.Name).t(r.Date).ints({r.Source, r.Start, r.Step, r.End});
            QVector<double> values;
            for (int v = 0; v < (i == 1 ? 21 : 97); ++v)
                values << r.Values[v];
            expected.list(values);
        }
        QCOMPARE(bytes, expected.bytes);

        CIlluminantData loaded(s.dir.path());
        QCOMPARE(loaded.Initialize(), 0);
        QCOMPARE(loaded.GetRecordCount(), 3);
        QCOMPARE(loaded.GetRecord(2)->Name, QStringLiteral("C"));
        QCOMPARE(loaded.GetRecord(2)->Values[96], s.data.GetRecord(2)->Values[96]);
        QCOMPARE(loaded.GetRecord(1)->Values[20], s.data.GetRecord(1)->Values[20]);
        // Value 21 was not on file for record 1, so it loads as 0.
        QCOMPARE(loaded.GetRecord(1)->Values[21], 0.0f);
        QCOMPARE(loaded.GetSlots()[2].Number, 2);
        // Indices past the last record, or below 0, give null.
        QVERIFY(!loaded.GetRecord(3));
        QVERIFY(!loaded.GetRecord(-1));
    }

    void slotsShowFirstFive()
    {
        LightStore s({"1", "2", "3", "4", "5", "6"});
        CIlluminantData loaded(s.dir.path());
        loaded.Initialize();
        QCOMPARE(loaded.GetRecordCount(), 6);
        QCOMPARE(loaded.GetSlots()[4].Name, QStringLiteral("5"));
        // The date "20240131235950" of record 0 shows as "2024/01/31 23:59:50".
        QCOMPARE(loaded.GetSlots()[0].DisplayDate, QStringLiteral("2024/01/31 23:59:50"));
        LightStore one;
        auto record = std::make_unique<EnvironLightData[]>(1);
        record[0].Date = QStringLiteral("20240131235959");
        one.data.SetEnvironLightData(1, std::move(record));
        one.data.RebuildSlots();
        QCOMPARE(one.data.GetSlots()[0].DisplayDate, QStringLiteral("2024/01/31 23:59:59"));
        // With one record, slot 1 has no record and is numbered -1.
        QCOMPARE(one.data.GetSlots()[1].Number, -1);
    }

    // The store keeps what it is handed: the caller's array may end right after the hand-over.
    void handOverMovesRecords()
    {
        LightStore s;
        {
            auto records = Records({"Lamp", "Window"});
            // The array is moved in and the local pointer dies at the brace, so the store must own
            // what it reads later.
            QCOMPARE(s.data.SetEnvironLightData(2, std::move(records)), 0);
        }
        s.data.RebuildSlots();
        QCOMPARE(s.data.GetSlots()[1].Name, QStringLiteral("Window"));
        QCOMPARE(s.data.GetRecord(1)->Values[96], 0.125f * 97);
        CIlluminantData loaded(s.dir.path());
        // Loading succeeds because the hand-over already wrote both records to the file.
        QVERIFY(loaded.LoadUserIlluminant());
        QCOMPARE(loaded.GetRecord(1)->Name, QStringLiteral("Window"));
    }

    void names()
    {
        LightStore s({"UserIlluminant1", "UserIlluminant3"});
        // The number is zero-based: 1 stands for UserIlluminant2, the first free name, as
        // SetIlluminantName with 2 gives UserIlluminant3.
        QCOMPARE(s.data.GetNewIlluminantNumber(), 1);
        LightStore full({"UserIlluminant1", "UserIlluminant2", "UserIlluminant3", "UserIlluminant4", "UserIlluminant5"});
        QCOMPARE(full.data.GetNewIlluminantNumber(), -1);

        LightStore other({"Lamp", "x"});
        // The second argument is the slot being named. "LAMP" clashes with slot 0's "Lamp"
        // regardless of case and gets "-1", while naming slot 0 itself keeps "LAMP".
        QCOMPARE(other.data.MakeUniqueName(QStringLiteral("LAMP"), 1), QStringLiteral("LAMP-1"));
        QCOMPARE(other.data.MakeUniqueName(QStringLiteral("LAMP"), 0), QStringLiteral("LAMP"));
        QCOMPARE(other.data.RenameSlot(QStringLiteral("lamp"), 1), 0);
        QCOMPARE(other.data.GetSlots()[1].Name, QStringLiteral("lamp-1"));
        // Renaming to its own name again does not collide with itself.
        QCOMPARE(other.data.RenameSlot(QStringLiteral("lamp-1"), 1), 0);
        QCOMPARE(other.data.GetSlots()[1].Name, QStringLiteral("lamp-1"));
        // Slot 2 is past the two records and slot 7 is past the five slots; both report
        // kIlluminantSlotUnused.
        QCOMPARE(other.data.RenameSlot(QStringLiteral("z"), 2), kIlluminantSlotUnused);
        QCOMPARE(other.data.RenameSlot(QStringLiteral("z"), 7), kIlluminantSlotUnused);

        LightStore taken({"n", "n-1", "N-2", "n-3", "n-4"});
        // Slot 4's own "n-4" is not a clash, and n, n-1, N-2 and n-3 are taken, so n-4 is the
        // first free name.
        QCOMPARE(taken.data.MakeUniqueName(QStringLiteral("n"), 4), QStringLiteral("n-4"));
        // Slot 5 excludes no record, and n plus every suffix up to -4 is taken; the name is
        // expected back unchanged.
        QCOMPARE(taken.data.MakeUniqueName(QStringLiteral("N"), 5), QStringLiteral("N"));

        EnvironLightData record;
        QString out;
        s.data.SetIlluminantName(&record, &out, QString(), 2);
        QCOMPARE(out, QStringLiteral("UserIlluminant3"));
        s.data.SetIlluminantName(&record, &out, QStringLiteral("Mine"), 2);
        QCOMPARE(record.Name, QStringLiteral("Mine"));

        // A name of a name's whole length gives its last characters to the number.
        LightStore whole({QString(100, 'W')});
        // 100 characters minus the 2 of "-1" leaves 98 W's.
        QCOMPARE(whole.data.MakeUniqueName(QString(100, 'W'), 1), QString(98, 'W') + "-1");
        // Counted in characters, as the limit is: a pair of UTF-16 units each.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xA8").repeated(100);
        LightStore pairs({emoji});
        // 100 emoji are 200 UTF-16 units; keeping 98 characters keeps 196 units before "-1".
        QCOMPARE(pairs.data.MakeUniqueName(emoji, 1), emoji.left(196) + "-1");
    }

    // A file written before names were bounded: its names and dates come back cut to a name's length.
    void longNamesCutOnRead()
    {
        LightStore s({QString(100, 'A') + QString(30000, 'B')});
        s.data.GetRecord(0)->Date = QString(100, 'D') + QString(30000, 'E');
        QCOMPARE(s.data.SaveUserIlluminant(), 0);
        CIlluminantData loaded(s.dir.path());
        QCOMPARE(loaded.Initialize(), 0);
        QCOMPARE(loaded.GetRecord(0)->Name, QString(100, 'A'));
        QCOMPARE(loaded.GetRecord(0)->Date, QString(100, 'D'));
        // The slot shows the cut name, not the stored 30,100 characters.
        QCOMPARE(loaded.GetSlots()[0].Name, QString(100, 'A'));
    }

    void unwritable()
    {
        LightStore s({"A"});
        const QByteArray before = ReadAll(s.data.FilePath());
        QVERIFY(!before.isEmpty());
        {
            NoFileGrowth limit;
            // While limit lives, the write that two records need fails. The next check expects the
            // old file unchanged byte for byte.
            QCOMPARE(s.data.SetEnvironLightData(2, Records({"B", "C"})), kIlluminantFileError);
        }
        QCOMPARE(ReadAll(s.data.FilePath()), before);
        // A folder where the file goes.
        QTemporaryDir blocked;
        QVERIFY(QDir().mkpath(blocked.filePath(QStringLiteral("UserLight.bin"))));
        CIlluminantData data(blocked.path());
        // A directory at the file's path makes the hand-over report a file error too.
        QCOMPARE(data.SetEnvironLightData(1, Records({"B"})), kIlluminantFileError);
    }

    void damaged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("loads");
        Writer cut;
        // The record stops after three of its four integers.
        cut.version(1).i(1).t("A").t("20240101000000").ints({0, 300, 5});
        QTest::newRow("count -1") << UserLightHeader(-1) << false;
        QTest::newRow("count 10^9") << UserLightHeader(1000000000) << false;
        QTest::newRow("record cut short") << cut.bytes << false;
        Writer longList;
        // Start 300, step 5, End 780 expects (780 - 300) / 5 + 1 = 97 values. The 200-value list
        // and the stray integer after it still load.
        longList.version(1).i(1).t("A").t("").ints({0, 300, 5, 780}).list(Sequence(200, 1)).i(12345);
        QTest::newRow("list of 200 values") << longList.bytes << true;
        Writer stepZero;
        // Step 0 must load and later save without a division by zero.
        stepZero.version(1).i(1).t("Z").t("").ints({0, 300, 0, 780}).list(Sequence(97, 1));
        QTest::newRow("step 0") << stepZero.bytes << true;
    }

    // A count the file does not back costs no memory ahead of the records: 20,000 with bytes enough for the
    // smallest record on file, but a damaged second record.
    void countDoesNotAllocateAhead()
    {
        constexpr int kCount = 20000;
        Writer w;
        // End equals Start, so this record holds (300 - 300) / 5 + 1 = 1 value.
        w.version(1).i(kCount).t("A").t("20240101000000").ints({0, 300, 5, 300}).list({1.0});
        w.raw(QByteArray(kCount * 36, '\xff')); // the second record reads a negative list count
        LightStore s;
        QVERIFY(WriteFile(s.data.FilePath(), w.bytes));
        // The probe must exist before the load so that it records the load's allocations.
        AllocationProbe probe;
        if (!probe.Available())
            QSKIP("needs AddressSanitizer's allocation hook");
        QVERIFY(!s.data.LoadUserIlluminant());
        // 20,000 × 36 = 720,000 bytes follow the first record; the largest allocation must stay
        // under 1 MiB (1,048,576 bytes).
        QVERIFY2(probe.LargestAllocation() < (1u << 20), qPrintable(QString::number(probe.LargestAllocation())));
    }

    // A file that did not load is moved aside before the first save; the file written then loads whole.
    void damagedFileKeptOnSave()
    {
        LightStore s;
        // The header claims two records, but the first ends after two integers.
        const QByteArray damaged = UserLightHeader(2) + Writer().t("A").t("").ints({0, 300}).bytes;
        QVERIFY(WriteFile(s.data.FilePath(), damaged));
        // An unreadable file still lets Initialize report 0.
        QCOMPARE(s.data.Initialize(), 0);
        // The expected warning is registered before the save that logs it; the test fails if it
        // never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "/UserLight\\.bin could not be read; it is kept as .*\\.damaged-")));
        QCOMPARE(s.data.SetEnvironLightData(1, Records({"New"})), 0);
        // A second save keeps the earlier copy and adds no new one.
        QCOMPARE(s.data.SetEnvironLightData(2, Records({"New", "Other"})), 0);
        const QStringList kept = QDir(s.dir.path()).entryList({QStringLiteral("UserLight.bin.damaged-*")}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(ReadAll(s.dir.filePath(kept.first())), damaged);
        CIlluminantData again(s.dir.path());
        QVERIFY(again.LoadUserIlluminant());
        QCOMPARE(again.GetRecordCount(), 2);
        QCOMPARE(again.SaveUserIlluminant(), 0);
        // Saving after a clean load leaves the set of kept copies as it was.
        QCOMPARE(QDir(s.dir.path()).entryList({QStringLiteral("UserLight.bin.damaged-*")}, QDir::Files), kept);
    }

    // Damaged files never crash and leave the store as it was; records that load save without dividing by 0.
    void damaged()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, loads);
        LightStore s({"Keep"});
        QVERIFY(WriteFile(s.data.FilePath(), bytes));
        QCOMPARE(s.data.LoadUserIlluminant(), loads);
        QCOMPARE(s.data.Initialize(), 0);
        // Either way there is one record: "Keep" when loading fails, or the file's single record
        // when it loads.
        QCOMPARE(s.data.GetRecordCount(), 1);
        if (!loads) {
            QCOMPARE(s.data.GetRecord(0)->Name, QStringLiteral("Keep"));
            return;
        }
        // Both loading rows expect the 97th value, at index 96, to be 97.
        QCOMPARE(s.data.GetRecord(0)->Values[96], 97.0f);
        QCOMPARE(s.data.SaveUserIlluminant(), 0);
        CIlluminantData again(s.dir.path());
        QVERIFY(again.LoadUserIlluminant());
        QCOMPARE(again.GetRecord(0)->Values[96], 97.0f);
    }
};

QTEST_GUILESS_MAIN(TestIlluminants)
#include "test_illuminants.moc"
