// The exports of libvexapi.so over the simulated instrument.
#include "simbus.h"
#include "vexapi.h"

#include <QtTest>

#include <vector>

namespace {

// Returns the handle's recorded error codes, or {-1} when the read itself fails, so a failed read
// never compares equal to an empty history.
std::vector<int> PrevErrors(VEX_HANDLE h)
{
    VexErrorHistory history{};
    if (VexGetPrevError(h, &history) != 0)
        return {-1};
    return std::vector<int>(history.codes, history.codes + history.count);
}

// Every spectrum sample is n plus 0.001 per index, so spectrum[0] is exactly n and the first value
// of a downloaded record tells which seed it came from. The year is 2020 + n, so record 1 reads
// 2021.
VexSimStoredSeed Seed(int n)
{
    VexSimStoredSeed seed{};
    for (int i = 0; i < 421; ++i)
        seed.spectrum[i] = static_cast<float>(n) + 0.001f * static_cast<float>(i);
    const int date[6] = {2020 + n, n, n, n, n, n};
    std::copy(date, date + 6, seed.date);
    seed.value1 = n;
    return seed;
}

}  // namespace

using IntList = std::vector<int>;

// Each slot starts from one simulated instrument (init), and cleanup closes each handle opened
// through Open.
class TestExports : public QObject {
    Q_OBJECT

    std::vector<VEX_HANDLE> open_;

    // The handle is kept in open_ so that cleanup closes it even when a check fails midway.
    VEX_HANDLE Open()
    {
        VEX_HANDLE h = nullptr;
        if (VexOpenDevice(&h) != 0)
            return nullptr;
        open_.push_back(h);
        return h;
    }

    // Stored records are seeded on instrument 0 before opening. The log is cleared after remote
    // mode is on, so counts and logs in a test cover only its own calls. If remote mode fails,
    // nullptr is returned but the handle stays in open_ for cleanup.
    VEX_HANDLE OpenRemote(int stored = 0)
    {
        for (int n = 1; n <= stored; ++n) {
            const VexSimStoredSeed seed = Seed(n);
            VexSim_AddStoredMeasurement(0, &seed);
        }
        VEX_HANDLE h = Open();
        if (h && VexSetRemoteMode(h, 1) != 0)
            return nullptr;
        VexSim_ClearLog();
        return h;
    }

private slots:
    void init() { simbus::OneInstrument(); }
    void cleanup()
    {
        for (VEX_HANDLE h : open_)
            VexCloseDevice(h);
        open_.clear();
    }

    // Three invalid handles are tried: null, one already closed, and a pointer the library never
    // issued. Each export returns 10 for all three, and DevIOCtrl returns 14.
    void nullAndStaleHandles()
    {
        VEX_HANDLE closed = Open();
        QVERIFY(closed);
        QCOMPARE(VexCloseDevice(closed), 0);
        int never = 0;
        for (VEX_HANDLE h : {static_cast<VEX_HANDLE>(nullptr), closed, static_cast<VEX_HANDLE>(&never)}) {
            int value = 0;
            VexDeviceID id;
            VexStoredMeasurement records[1];
            VexErrorHistory history;
            VexMemoryRequest request{0, 0, 56, &id};
            QCOMPARE(VexSetRemoteMode(h, 1), 10);
            QCOMPARE(VexGetRemoteMode(h, &value), 10);
            QCOMPARE(VexGetDeviceID(h, &id), 10);
            QCOMPARE(VexGetDeviceStoredDataNum(h, &value), 10);
            QCOMPARE(VexGetDeviceStoredData(h, records, 8, 1), 10);
            QCOMPARE(VexGetPrevError(h, &history), 10);
            QCOMPARE(DevIOCtrl(h, 0xF0, &request), 14);
        }
        QCOMPARE(VexCloseDevice(nullptr), 10);
        QCOMPARE(VexCloseDevice(closed), 0);  // unknown handles are left alone
        QCOMPARE(VexSim_OpenHandleCount(), 0);
    }

    // Only one instrument exists, so a second open is refused with 13.
    void openDevice()
    {
        QCOMPARE(VexOpenDevice(nullptr), 10);
        VEX_HANDLE h = Open();
        QVERIFY(h);
        VEX_HANDLE again = nullptr;
        QCOMPARE(VexOpenDevice(&again), 13);
        QCOMPARE(VexSim_OpenHandleCount(), 2);
        int mode = -1;
        QCOMPARE(VexGetRemoteMode(h, &mode), 0);
        QCOMPARE(mode, 0);

        // Calling cleanup here closes h and empties open_; the slot's own cleanup then finds
        // nothing to close. After VexSim_Reset, opening is still refused with 13.
        cleanup();
        VexSim_Reset();
        QCOMPARE(VexOpenDevice(&again), 13);
    }

    // Closing a remote-mode handle sends no remote-off request, and the log shows two close
    // entries. open_ is cleared by hand because h is already closed.
    void closeDevice()
    {
        VEX_HANDLE h = OpenRemote();
        QVERIFY(h);
        QCOMPARE(VexCloseDevice(h), 0);
        open_.clear();
        QVERIFY(!simbus::RemoteOffSent());
        QCOMPARE(simbus::Log(VEXSIM_LOG_CLOSE).size(), std::size_t(2));
        QCOMPARE(VexSim_OpenHandleCount(), 0);
        int mode = 0;
        QCOMPARE(VexGetRemoteMode(h, &mode), 10);
    }

    // Twelve ints are filled; every slot starts at -1 so any slot left unwritten shows. A null
    // array gives 101.
    void sdkVersion()
    {
        int v[12];
        std::fill(v, v + 12, -1);
        QCOMPARE(VexGetSDKVersion(v), 0);
        QCOMPARE(IntList(v, v + 12), (IntList{1, 21, 0, 1, 20, 0, 1, 20, 0, 1, 21, 1}));
        QCOMPARE(VexGetSDKVersion(nullptr), 101);
    }

    // The no-reply fault on the memory-block command makes switching to remote mode fail with 305
    // and leave three codes. The history's unused slots hold 9.
    void prevError()
    {
        VEX_HANDLE h = Open();
        simbus::AddFault(0, lumet::kCmdMemoryBlock, VEXSIM_FAULT_NO_REPLY);
        QCOMPARE(VexSetRemoteMode(h, 1), 305);
        VexErrorHistory history{};
        QCOMPARE(VexGetPrevError(h, &history), 0);
        QCOMPARE(history.count, 3);
        QCOMPARE(IntList(history.codes, history.codes + 3), (IntList{1503, 4411, 6202}));
        for (int i = 3; i < 10; ++i)
            QCOMPARE(history.codes[i], 9);
        QCOMPARE(PrevErrors(h), (IntList{1503, 4411, 6202}));  // reading keeps the history
        QCOMPARE(VexGetPrevError(h, nullptr), 10);
        // The next export starts a new history.
        QCOMPARE(VexSetRemoteMode(h, 1), 0);
        QCOMPARE(PrevErrors(h), IntList{});
    }

    // With nothing stored, asking for 100 records gives 5809. With three stored, asking for 2
    // gives 5804 and must write nothing into the buffer. Null pointers give 5801 and 5901.
    void storedDataChecks()
    {
        VEX_HANDLE h = OpenRemote();
        QVERIFY(h);
        int count = -1;
        QCOMPARE(VexGetDeviceStoredDataNum(h, &count), 0);
        QCOMPARE(count, 0);
        std::vector<VexStoredMeasurement> records(4);
        QCOMPARE(VexGetDeviceStoredData(h, records.data(), 8, 100), 5809);

        for (int n = 1; n <= 3; ++n) {
            const VexSimStoredSeed seed = Seed(n);
            VexSim_AddStoredMeasurement(0, &seed);
        }
        // Filling with 0xEE makes any byte the refused call writes visible.
        std::memset(records.data(), 0xEE, records.size() * sizeof(VexStoredMeasurement));
        QCOMPARE(VexGetDeviceStoredData(h, records.data(), 8, 2), 5804);
        const auto* bytes = reinterpret_cast<const unsigned char*>(records.data());
        QVERIFY(std::all_of(bytes, bytes + records.size() * sizeof(VexStoredMeasurement),
                            [](unsigned char b) { return b == 0xEE; }));
        QCOMPARE(VexGetDeviceStoredData(h, nullptr, 8, 3), 5801);
        QCOMPARE(VexGetDeviceStoredDataNum(h, nullptr), 5901);

        // A kind the colour bridge refuses stops there, with the bridge's code beneath.
        QCOMPARE(VexGetDeviceStoredData(h, records.data(), 10, 3), 5808);
        QCOMPARE(PrevErrors(h), IntList{30103});
        // The refused kind still left the first seed's record in the buffer.
        QCOMPARE(records[0].date.year, 2021);
        QCOMPARE(records[0].value1, 1);

        // Out of remote mode, both calls fail, with 5802 and 5902.
        QCOMPARE(VexSetRemoteMode(h, 0), 0);
        QCOMPARE(VexGetDeviceStoredData(h, records.data(), 8, 3), 5802);
        QCOMPARE(VexGetDeviceStoredDataNum(h, &count), 5902);
    }

    // Two downloads of the same three records read each record from the instrument only once, so
    // the second is served from what the first loaded. records[2].values[0] is 3 because it came
    // from Seed(3).
    void twoDownloadsReadEachRecordOnce()
    {
        VEX_HANDLE h = OpenRemote(3);
        QVERIFY(h);
        std::vector<VexStoredMeasurement> records(3);
        QCOMPARE(VexGetDeviceStoredData(h, records.data(), 8, 3), 0);
        QCOMPARE(VexGetDeviceStoredData(h, records.data(), 8, 3), 0);
        QCOMPARE(simbus::CountRequests(lumet::kCmdStoredRecord, lumet::kRecordRead), 3);
        QCOMPARE(records[2].values[0], 3.0f);
    }

    void recordReadFails()
    {
        VEX_HANDLE h = OpenRemote(3);
        // Count, count again for the load, record 1, then record 2 fails.
        simbus::AddFault(0, lumet::kCmdStoredRecord, VEXSIM_FAULT_NO_REPLY, 0, 3);
        std::vector<VexStoredMeasurement> records(3);
        // The partial download fails with 5805 and leaves a three-code history.
        QCOMPARE(VexGetDeviceStoredData(h, records.data(), 8, 3), 5805);
        QCOMPARE(PrevErrors(h), (IntList{1503, 6801, 9001}));
        // The next call finds the cache short and reloads.
        QCOMPARE(VexGetDeviceStoredData(h, records.data(), 8, 3), 0);
    }

    // An instrument count of 101 is refused before any record is read: 5903 for the count and 5803
    // for the download.
    void moreThanAHundredRecords()
    {
        VEX_HANDLE h = OpenRemote(3);
        VexSim_OverrideStoredCount(0, 101);
        int count = 0;
        QCOMPARE(VexGetDeviceStoredDataNum(h, &count), 5903);
        QCOMPARE(PrevErrors(h), IntList{9101});
        std::vector<VexStoredMeasurement> records(101);
        QCOMPARE(VexGetDeviceStoredData(h, records.data(), 8, 101), 5803);
        QCOMPARE(simbus::CountRequests(lumet::kCmdStoredRecord, lumet::kRecordRead), 0);
    }

    // A null data pointer gives 14 for every code from 0 to 255. With data, every code listed,
    // including 0x1F0, gives 15. Neither case sends anything to the instrument (log count 0).
    void ioCtrl()
    {
        VEX_HANDLE h = OpenRemote();
        for (int code = 0; code <= 0xFF; ++code)
            QCOMPARE(DevIOCtrl(h, code, nullptr), 14);
        int data[16] = {};
        for (int code : {0x00, 0xCC, 0xEF, 0xFF, 0xA0, 0x1F0})
            QCOMPARE(DevIOCtrl(h, code, data), 15);
        QCOMPARE(VexSim_LogCount(), 0);
    }

    void ioCtrlReadsFactoryBlock()
    {
        // A host-order pattern, put on the instrument big-endian where the block holds 32-bit values.
        std::vector<unsigned char> host(33872);
        for (std::size_t i = 0; i < host.size(); ++i)
            host[i] = static_cast<unsigned char>(i * 13 + 5);
        std::vector<unsigned char> wire = host;
        // The first word and the three words at offsets 32, 36 and 40 stay as they are; every
        // other 4-byte word is reversed. For the read to equal host, DevIOCtrl must reverse
        // exactly the same words back.
        for (std::size_t off = 4; off < wire.size(); off += 4) {
            if (off >= 32 && off < 44)
                continue;
            std::reverse(wire.begin() + static_cast<long>(off), wire.begin() + static_cast<long>(off) + 4);
        }
        VexSim_SetBlock(0, 1, wire.data(), static_cast<int>(wire.size()));
        VEX_HANDLE h = OpenRemote();
        std::vector<unsigned char> read(33872);
        VexMemoryRequest request{0, 1, 33872, read.data()};
        QCOMPARE(DevIOCtrl(h, 0xF0, &request), 0);
        QVERIFY(read == host);
        // At 60 bytes a report, 33872 bytes need 565 reports (564 × 60 = 33840 is short).
        QCOMPARE(simbus::Log(VEXSIM_LOG_REPLY).at(0).entry.reports, 565);
    }
};

QTEST_GUILESS_MAIN(TestExports)
#include "tst_exports.moc"
