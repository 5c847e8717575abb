// The thirteen transport exports over the simulated bus.
#include "lumet_protocol.h"
#include "vexhid.h"
#include "vexhid_sim.h"

#include <QtTest>

#include <cstring>
#include <string>

namespace {

// The ids passed to ZUCOM_Initialize in init and given to the decoys that are meant to match.
constexpr int kVendor = lumet::kVendorId;
constexpr int kProduct = lumet::kProductId;

// A default simulated instrument with its own USB serial and data-interface input length: 65
// unless a test asks for 513.
VexSimInstrument Instrument(const char* serial, int dataLength = 65)
{
    VexSimInstrument d;
    VexSim_DefaultInstrument(&d);
    d.usbSerial = serial;
    d.dataInputLength = dataLength;
    return d;
}

// The serial as GetSerialNumber leaves it in a 32-unit buffer prefilled with '#', or <failed> on
// any nonzero result.
std::u16string Serial(ZUCOM_HANDLE h)
{
    char16_t buffer[32];
    std::fill(buffer, buffer + 32, u'#');
    if (ZUCOM_GetSerialNumber(h, buffer) != 0)
        return u"<failed>";
    return std::u16string(buffer);
}

// Sends a remote-mode query so that one reply is queued on the command interface.
void QueueReply(ZUCOM_HANDLE h)
{
    // Byte 0 is report number 0, and the rest of the 65 bytes stay zero. The QCOMPARE below
    // returns only from this helper.
    unsigned char report[65] = {0, lumet::kCmdRemoteMode, lumet::kKindSingle};
    unsigned written = 0;
    QCOMPARE(ZUCOM_WriteCmd(h, report, &written, 5000), 0);
}

}  // namespace

class TestTransport : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test. The library releases what it holds, the bus is emptied, and the
    // library is set up again for the instrument's ids, so no handle or queued report carries over
    // from the previous test.
    void init()
    {
        ZUCOM_Exit();
        VexSim_Reset();
        ZUCOM_Initialize(kVendor, kProduct, 0, 0);
    }
    void cleanupTestCase() { ZUCOM_Exit(); }

    // Three id sets times four length pairs make twelve rows. The opened column names the
    // interfaces left open: 0 is the decoy under test, 1 the fixed 65/65 decoy and 2 the fixed
    // 65/0 decoy.
    void enumerationTable_data()
    {
        QTest::addColumn<int>("vendor");
        QTest::addColumn<int>("product");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("output");
        QTest::addColumn<QString>("opened");  // interfaces open afterwards: 0 tested, 1 command, 2 data
        const struct {
            const char* ids;
            int vendor;
            int product;
        } ids[] = {{"right", kVendor, kProduct}, {"wrong", 0x1234, 0x5678}, {"swapped", kProduct, kVendor}};
        // With the right ids, 65/65 becomes the command interface beside decoy 2, while 65/0 and
        // 513/0 become the data interface beside decoy 1. 64/64 is taken as neither, so the fixed
        // pair opens.
        const struct {
            int in;
            int out;
            const char* rightOpened;
        } lengths[] = {{65, 65, "0,2"}, {65, 0, "1,0"}, {513, 0, "1,0"}, {64, 64, "1,2"}};
        for (const auto& id : ids) {
            for (const auto& l : lengths) {
                // With wrong or swapped ids the decoy under test is never opened, so the two fixed
                // decoys pair up.
                const QString opened = std::strcmp(id.ids, "right") == 0 ? l.rightOpened : "1,2";
                // The row name gives output before input, for example "right ids 0/65".
                QTest::addRow("%s ids %d/%d", id.ids, l.out, l.in) << id.vendor << id.product << l.in << l.out << opened;
            }
        }
    }
    void enumerationTable()
    {
        QFETCH(int, vendor);
        QFETCH(int, product);
        QFETCH(int, input);
        QFETCH(int, output);
        QFETCH(QString, opened);
        // All three decoys share the serial PAIR, so which interfaces pair up is decided by ids
        // and lengths alone.
        VexSim_AddDecoy(vendor, product, input, output, "PAIR");
        VexSim_AddDecoy(kVendor, kProduct, 65, 65, "PAIR");
        VexSim_AddDecoy(kVendor, kProduct, 65, 0, "PAIR");
        ZUCOM_HANDLE h = nullptr;
        QCOMPARE(ZUCOM_EnumDevice(&h), 0);
        QVERIFY(h);
        QStringList open;
        for (int i = 0; i < 3; ++i) {
            if (VexSim_IsInterfaceOpen(i))
                open << QString::number(i);
        }
        // The expected list is sorted because open is built in ascending order: "1,0" becomes 0,
        // 1.
        QStringList expected = opened.split(',');
        std::sort(expected.begin(), expected.end());
        QCOMPARE(open, expected);
        // Whatever the row, exactly one pair of handles stays open.
        QCOMPARE(VexSim_OpenHandleCount(), 2);
    }

    // A 64/64 decoy alone serves as neither interface, so enumeration gives 7 and leaves no handle
    // open.
    void noInstrument()
    {
        VexSim_AddDecoy(kVendor, kProduct, 64, 64, "X");
        ZUCOM_HANDLE h = nullptr;
        QCOMPARE(ZUCOM_EnumDevice(&h), 7);
        QCOMPARE(VexSim_OpenHandleCount(), 0);
        int count = -1;
        QCOMPARE(ZUCOM_GetNumConnected(&count, 0), 0);
        QCOMPARE(count, 0);
    }

    // Each EnumDevice opens the next instrument with its two interfaces, and the third call finds
    // none left and gives 7. The four open handles are two per instrument, and a 513-byte data
    // interface opens like a 65-byte one.
    void twoInstrumentsOpenOneAfterTheOther()
    {
        VexSimInstrument a = Instrument("A-1");
        VexSimInstrument b = Instrument("B-2", 513);
        VexSim_AddInstrument(&a);
        VexSim_AddInstrument(&b);
        ZUCOM_HANDLE first = nullptr;
        ZUCOM_HANDLE second = nullptr;
        ZUCOM_HANDLE third = nullptr;
        QCOMPARE(ZUCOM_EnumDevice(&first), 0);
        QCOMPARE(ZUCOM_EnumDevice(&second), 0);
        QCOMPARE(ZUCOM_EnumDevice(&third), 7);
        QVERIFY(first != second);
        QCOMPARE(Serial(first), std::u16string(u"A-1"));
        QCOMPARE(Serial(second), std::u16string(u"B-2"));
        QCOMPARE(VexSim_OpenHandleCount(), 4);
        int count = 0;
        QCOMPARE(ZUCOM_GetNumConnected(&count, 5), 0);
        QCOMPARE(count, 2);
    }

    // Two decoys of the right kinds but with different serials are not paired: the result is 7 and
    // nothing is open.
    void noPartnerOrDuplicateSerial()
    {
        VexSim_AddDecoy(kVendor, kProduct, 65, 65, "CMD");
        VexSim_AddDecoy(kVendor, kProduct, 65, 0, "OTHER");
        ZUCOM_HANDLE h = nullptr;
        QCOMPARE(ZUCOM_EnumDevice(&h), 7);
        QCOMPARE(VexSim_OpenHandleCount(), 0);

        // The same instrument added twice shows two pairs with the serial SAME. Once the first
        // pair is open the second is refused, so interfaces 2 and 3 stay closed and only two
        // handles are open.
        VexSim_Reset();
        VexSimInstrument a = Instrument("SAME");
        VexSim_AddInstrument(&a);
        VexSim_AddInstrument(&a);
        QCOMPARE(ZUCOM_EnumDevice(&h), 0);
        ZUCOM_HANDLE again = nullptr;
        QCOMPARE(ZUCOM_EnumDevice(&again), 7);
        QCOMPARE(VexSim_OpenHandleCount(), 2);
        QCOMPARE(VexSim_IsInterfaceOpen(2) + VexSim_IsInterfaceOpen(3), 0);
    }

    // 30 units fit the caller's 32-unit buffer. 31 or more give 9, although enumeration still
    // succeeds.
    void serialLengths_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("result");
        QTest::newRow("30 units") << 30 << 0;
        QTest::newRow("31 units") << 31 << 9;
        QTest::newRow("126 units") << 126 << 9;
    }
    void serialLengths()
    {
        QFETCH(int, length);
        QFETCH(int, result);
        const std::string serial(static_cast<std::size_t>(length), 'S');
        VexSimInstrument a = Instrument(serial.c_str());
        VexSim_AddInstrument(&a);
        ZUCOM_HANDLE h = nullptr;
        QCOMPARE(ZUCOM_EnumDevice(&h), 0);  // a long serial still opens
        char16_t buffer[32];
        std::fill(buffer, buffer + 32, u'#');
        QCOMPARE(ZUCOM_GetSerialNumber(h, buffer), result);
        if (result == 0) {
            QCOMPARE(std::u16string(buffer), std::u16string(static_cast<std::size_t>(length), u'S'));
        } else {
            // On failure every unit of the buffer is zero, and the '#' fill shows that none of it
            // was left untouched.
            for (char16_t c : buffer)
                QCOMPARE(int(c), 0);
        }
    }

    // After VexSim_FailSerialQuery(0, 2), GetSerialNumber and the first IsConnected give 9 and the
    // next IsConnected gives 0.
    void serialQueryFailure()
    {
        VexSim_AddInstrument(nullptr);
        ZUCOM_HANDLE h = nullptr;
        QCOMPARE(ZUCOM_EnumDevice(&h), 0);
        VexSim_FailSerialQuery(0, 2);
        char16_t buffer[32];
        QCOMPARE(ZUCOM_GetSerialNumber(h, buffer), 9);
        QCOMPARE(ZUCOM_IsConnected(h), 9);
        QCOMPARE(ZUCOM_IsConnected(h), 0);

        // After Exit, a serial query that fails during enumeration keeps the pair closed: the
        // result is 7 and no handle is open.
        ZUCOM_Exit();
        VexSim_FailSerialQuery(0, 1);
        QCOMPARE(ZUCOM_EnumDevice(&h), 7);
        QCOMPARE(VexSim_OpenHandleCount(), 0);
    }

    void readsAndWrites()
    {
        VexSim_AddInstrument(nullptr);
        ZUCOM_HANDLE h = nullptr;
        QCOMPARE(ZUCOM_EnumDevice(&h), 0);
        unsigned char report[65];
        unsigned n = 0;
        // With nothing queued, ReadCmd gives 2 and the handle still reports connected, so an empty
        // read does not count as a lost device.
        QCOMPARE(ZUCOM_ReadCmd(h, report, &n, 5000), 2);
        QCOMPARE(ZUCOM_IsConnected(h), 0);
        QueueReply(h);
        // The reply to QueueReply's remote-mode query fills all 65 bytes, with a status in byte 1
        // and the request's kind echoed in byte 2.
        QCOMPARE(ZUCOM_ReadCmd(h, report, &n, 5000), 0);
        QCOMPARE(n, 65u);
        QCOMPARE(int(report[1]), int(lumet::kStatusOk));
        QCOMPARE(int(report[2]), int(lumet::kKindSingle));

        unsigned char data[65] = {0, 2, 4, 0, 0, 0xAB};
        // The data report queued on instrument 0 is read once, and the next read finds the queue
        // empty and gives 2.
        VexSim_QueueDataReport(0, data);
        QCOMPARE(ZUCOM_ReadData(h, report, &n, 100), 0);
        QCOMPARE(int(report[5]), 0xAB);
        QCOMPARE(ZUCOM_ReadData(h, report, &n, 100), 2);

        // Flushing drops what is queued.
        QueueReply(h);
        VexSim_QueueDataReport(0, data);
        QCOMPARE(ZUCOM_FlashCmdBuffer(h), 0);
        QCOMPARE(ZUCOM_FlashDataBuffer(h), 0);
        QCOMPARE(ZUCOM_ReadCmd(h, report, &n, 0), 2);
        QCOMPARE(ZUCOM_ReadData(h, report, &n, 0), 2);
    }

    // The simulated instrument answers a request only as its command descriptions give it: the bytes a
    // request names, zeros elsewhere. It answers the whole block to a read, whatever the host wants of it.
    void simulatorRefusesUnknownRequestBytes_data()
    {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("reports");
        QTest::newRow("block read {0, 3}") << QByteArray("\x00\x03", 2) << 1 << 52;
        QTest::newRow("block read {2, 2}") << QByteArray("\x02\x02", 2) << 1 << 565;
        QTest::newRow("block read, length in bytes 4-7")
            << QByteArray("\x00\x03\x00\x00\x00\x00\x0c\x14", 8) << 4 << 1;
        QTest::newRow("block read, byte 2 set") << QByteArray("\x00\x00\x01", 3) << 4 << 1;
        QTest::newRow("block command, byte 59 set") << QByteArray(1, '\x04') + QByteArray(58, '\0') + '\x01' << 4 << 1;
    }
    void simulatorRefusesUnknownRequestBytes()
    {
        QFETCH(QByteArray, payload);
        VexSim_AddInstrument(nullptr);
        ZUCOM_HANDLE h = nullptr;
        QCOMPARE(ZUCOM_EnumDevice(&h), 0);
        // The payload goes in from byte 5, so byte 59 of the last row's payload lands in
        // report[64], the report's last byte.
        unsigned char report[65] = {0, lumet::kCmdMemoryBlock, lumet::kKindSingle};
        std::memcpy(report + 5, payload.constData(), std::size_t(payload.size()));
        unsigned n = 0;
        QCOMPARE(ZUCOM_WriteCmd(h, report, &n, 5000), 0);
        int reports = 0;
        int status = -1;
        // Reads with no wait until the command queue is empty, counting every report but keeping
        // the status of the first one only.
        while (ZUCOM_ReadCmd(h, report, &n, 0) == 0) {
            if (reports++ == 0)
                status = report[1];
        }
        QTEST(status, "status");
        QTEST(reports, "reports");
    }

    void readFailures()
    {
        VexSim_AddInstrument(nullptr);
        ZUCOM_HANDLE h = nullptr;
        QCOMPARE(ZUCOM_EnumDevice(&h), 0);
        unsigned char report[65];
        unsigned n = 0;
        // This failed read gives 9, yet IsConnected still gives 0, so the handle stays usable.
        VexSim_FailNextRead(0, 1);
        QCOMPARE(ZUCOM_ReadData(h, report, &n, 10), 9);
        QCOMPARE(ZUCOM_IsConnected(h), 0);

        // This time ReadCmd gives 7 and both of the instrument's handles close, so every later
        // call on h gives 8.
        VexSim_FailNextRead(0, 0);
        QCOMPARE(ZUCOM_ReadCmd(h, report, &n, 10), 7);
        QCOMPARE(VexSim_OpenHandleCount(), 0);
        unsigned char out[65] = {};
        char16_t serial[32];
        int count = 0;
        QCOMPARE(ZUCOM_ReadCmd(h, report, &n, 10), 8);
        QCOMPARE(ZUCOM_ReadData(h, report, &n, 10), 8);
        QCOMPARE(ZUCOM_WriteCmd(h, out, &n, 10), 8);
        QCOMPARE(ZUCOM_FlashCmdBuffer(h), 8);
        QCOMPARE(ZUCOM_FlashDataBuffer(h), 8);
        QCOMPARE(ZUCOM_GetSerialNumber(h, serial), 8);
        QCOMPARE(ZUCOM_IsConnected(h), 8);
        QCOMPARE(ZUCOM_CloseDevice(h), 8);
        QCOMPARE(ZUCOM_GetNumConnected(&count, 0), 0);
        QCOMPARE(count, 0);
    }

    // A closed handle, a handle left over from before Exit, a pointer to an int the library never
    // gave out, and null all give 8.
    void staleHandles()
    {
        VexSim_AddInstrument(nullptr);
        ZUCOM_HANDLE h = nullptr;
        QCOMPARE(ZUCOM_EnumDevice(&h), 0);
        QCOMPARE(ZUCOM_CloseDevice(h), 0);
        QCOMPARE(VexSim_OpenHandleCount(), 0);
        QCOMPARE(ZUCOM_CloseDevice(h), 8);
        QCOMPARE(ZUCOM_IsConnected(h), 8);

        QCOMPARE(ZUCOM_EnumDevice(&h), 0);
        ZUCOM_Exit();
        QCOMPARE(ZUCOM_CloseDevice(h), 8);
        QCOMPARE(VexSim_OpenHandleCount(), 0);

        int notAHandle = 0;
        QCOMPARE(ZUCOM_CloseDevice(&notAHandle), 8);
        QCOMPARE(ZUCOM_FlashCmdBuffer(&notAHandle), 8);
        QCOMPARE(ZUCOM_CloseDevice(nullptr), 8);
    }

    void nullArguments()
    {
        VexSim_AddInstrument(nullptr);
        // Every required pointer argument given as null gives 8. EnumDevice(nullptr) gives 8 even
        // with an instrument present.
        QCOMPARE(ZUCOM_EnumDevice(nullptr), 8);
        ZUCOM_HANDLE h = nullptr;
        QCOMPARE(ZUCOM_EnumDevice(&h), 0);
        unsigned char report[65] = {};
        unsigned n = 0;
        QCOMPARE(ZUCOM_ReadCmd(h, nullptr, &n, 0), 8);
        QCOMPARE(ZUCOM_ReadCmd(h, report, nullptr, 0), 8);
        QCOMPARE(ZUCOM_ReadData(h, nullptr, &n, 0), 8);
        QCOMPARE(ZUCOM_ReadData(h, report, nullptr, 0), 8);
        QCOMPARE(ZUCOM_WriteCmd(h, nullptr, &n, 0), 8);
        QCOMPARE(ZUCOM_WriteCmd(h, report, nullptr, 0), 8);
        QCOMPARE(ZUCOM_GetSerialNumber(h, nullptr), 8);
        QCOMPARE(ZUCOM_GetNumConnected(nullptr, 0), 8);
        int version[3] = {};
        // GetVersion fills three ints, here 1, 20 and 0. The call with null only shows that it
        // returns.
        ZUCOM_GetVersion(version);
        QCOMPARE(version[0], 1);
        QCOMPARE(version[1], 20);
        QCOMPARE(version[2], 0);
        ZUCOM_GetVersion(nullptr);
    }

    void initializeClosesOpenDevices()
    {
        VexSim_AddInstrument(nullptr);
        ZUCOM_HANDLE h = nullptr;
        QCOMPARE(ZUCOM_EnumDevice(&h), 0);
        QCOMPARE(VexSim_OpenHandleCount(), 2);
        // Initializing again closes both handles of the open instrument, which makes h a stale
        // handle (8) and leaves the instrument free to enumerate again.
        QCOMPARE(ZUCOM_Initialize(kVendor, kProduct, 0, 0), 0);
        QCOMPARE(VexSim_OpenHandleCount(), 0);
        QCOMPARE(ZUCOM_CloseDevice(h), 8);
        QCOMPARE(ZUCOM_EnumDevice(&h), 0);
    }
};

// Runs without a GUI application.
QTEST_GUILESS_MAIN(TestTransport)
#include "tst_transport.moc"
