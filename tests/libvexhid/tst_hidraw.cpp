// The hidraw backend without a device node: descriptor parsing, sysfs reading on a fixture tree,
// the exclusive open and report reads on stand-in files.
#include "hidraw_backend.h"

#include <QtTest>

#include <csignal>

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <vector>

using namespace vexhid;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes the left side by value and appends the right, so chains such as kOpen + Bytes8(64, kInput)
// + kClose build one descriptor from left to right and leave the named constants untouched.
Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Short items.
Bytes ReportSize(int bits) { return {0x75, static_cast<std::uint8_t>(bits)}; }
// Counts above 255 take the three-byte form with the count's low byte first, so 512 gives {0x96,
// 0x00, 0x02}. Smaller counts take the two-byte form.
Bytes ReportCount(int n) { return n > 255 ? Bytes{0x96, static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8)} : Bytes{0x95, static_cast<std::uint8_t>(n)}; }
Bytes ReportId(int id) { return {0x85, static_cast<std::uint8_t>(id)}; }
// Each descriptor built below starts with kOpen and, when it is meant to be complete, ends with
// kClose. kInput and kOutput are the main items whose declared fields give the report lengths.
const Bytes kInput = {0x81, 0x02};
const Bytes kOutput = {0x91, 0x02};
const Bytes kOpen = {0x06, 0x00, 0xFF, 0x09, 0x01, 0xA1, 0x01, 0x15, 0x00, 0x26, 0xFF, 0x00};
const Bytes kClose = {0xC0};

// Declares n fields of 8 bits under one main item, so Bytes8(64, kInput) is 64 bytes of input. The
// tests expect one more than the declared bytes, here 65.
Bytes Bytes8(int n, const Bytes& main) { return ReportSize(8) + ReportCount(n) + Bytes{0x09, 0x01} + main; }

// Answers the backend's queries with fixed values and ignores the int it is passed, so backend
// tests run on plain files. The ids match the 0003:FFFE:4C4D names that AddEntryUnder gives, and
// the descriptor is the "64 in + 64 out" case, read back as lengths 65 and 65.
class FakeControl : public NodeControl {
public:
    bool RawInfo(int, std::uint32_t* bus, std::uint16_t* vendor, std::uint16_t* product) override
    {
        *bus = 3;
        *vendor = 0xFFFE;
        *product = 0x4C4D;
        return true;
    }
    bool ReportDescriptor(int, std::vector<std::uint8_t>* d) override
    {
        *d = kOpen + Bytes8(64, kInput) + Bytes8(64, kOutput) + kClose;
        return true;
    }
};

// True only when the file opens for writing and every byte is written. WriteOnly truncates an
// existing file, and empty text leaves an empty file, which is what the tests put under dev.
bool WriteText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
}

}  // namespace

// Registers Bytes with Qt's meta-type system so descriptors_data can use it as a column type.
Q_DECLARE_METATYPE(Bytes)

class TestHidraw : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // Lays out sysfs's shape for one hidraw node under `parent` (a device directory).
    void AddEntry(int n, const QString& parent, const char* uevent) { AddEntryUnder(dir_.path(), n, parent, uevent); }
    // Builds, under root/sys, the HID device directory, its hidraw/hidrawN node directory, an
    // optional uevent, the node's device link and the class/hidraw link, plus an empty
    // root/dev/hidrawN. For n = 7 the device is <parent>/0003:FFFE:4C4D.0007. Its QVERIFY and
    // QCOMPARE return only from this helper, so callers must check QTest::currentTestFailed.
    void AddEntryUnder(const QString& root, int n, const QString& parent, const char* uevent)
    {
        const QString hidDevice = parent + QString("/0003:FFFE:4C4D.%1").arg(n, 4, 10, QChar('0'));
        const QString node = hidDevice + "/hidraw/hidraw" + QString::number(n);
        QVERIFY(QDir().mkpath(root + "/sys/" + node));
        if (uevent)
            QVERIFY(WriteText(root + "/sys/" + hidDevice + "/uevent", uevent));
        // From the node directory, ../.. resolves to the HID device directory two levels up, where
        // uevent lies.
        QCOMPARE(::symlink("../..", QFile::encodeName(root + "/sys/" + node + "/device").constData()), 0);
        // Relative to sys/class/hidraw, ../../<node> resolves to sys/<node>, so each class entry
        // leads to its node directory.
        QCOMPARE(::symlink(QFile::encodeName("../../" + node).constData(),
                           QFile::encodeName(root + "/sys/class/hidraw/hidraw" + QString::number(n)).constData()),
                 0);
        QVERIFY(WriteText(root + "/dev/hidraw" + QString::number(n), ""));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        const QString root = dir_.path();
        QVERIFY(QDir().mkpath(root + "/sys/class/hidraw"));
        QVERIFY(QDir().mkpath(root + "/dev"));
        // One USB device whose idVendor and serial files sit above hidraw10 and hidraw2, so a
        // serial lookup can climb from their HID devices to it.
        const QString usb = "devices/pci0000:00/usb1/1-1";
        QVERIFY(QDir().mkpath(root + "/sys/" + usb));
        QVERIFY(WriteText(root + "/sys/" + usb + "/idVendor", "fffe\n"));
        QVERIFY(WriteText(root + "/sys/" + usb + "/serial", "USB-SERIAL-7\n"));
        // Bus 0005 and a HID_UNIQ of its own: this entry's serial comes from uevent rather than
        // from the USB device.
        AddEntry(10, usb + "/1-1:1.0", "HID_ID=0005:0000FFFE:00004C4D\nHID_NAME=x\nHID_UNIQ=uniq-10\n");
        // HID_UNIQ is empty here and the entry sits under the USB device, so its serial has to
        // come from the USB serial file.
        AddEntry(2, usb + "/1-1:1.1", "HID_ID=0003:0000FFFE:00004C4D\nHID_UNIQ=\n");
        // Other ids, no USB ancestor and an empty HID_UNIQ: the entry is listed but has no serial.
        AddEntry(3, "devices/virtual/misc", "HID_ID=0003:00001234:00005678\nHID_UNIQ=\n");
        // A multi-byte UTF-8 HID_UNIQ. sysfsEntries expects four UTF-16 units for these three
        // characters, because the last one needs a surrogate pair.
        AddEntry(4, "devices/virtual/misc", "HID_ID=0003:0000FFFE:00004C4D\nHID_UNIQ=\xc3\x84\xe2\x82\xac\xf0\x9f\x98\x80\n");
        // Without a uevent, the listing drops hidraw6.
        AddEntry(6, "devices/virtual/misc", nullptr);
        // A class link to a directory that does not exist, which the listing must skip.
        QCOMPARE(::symlink("../../devices/gone/hidraw5",
                           QFile::encodeName(root + "/sys/class/hidraw/hidraw5").constData()),
                 0);
    }

    void descriptors_data()
    {
        QTest::addColumn<Bytes>("descriptor");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<int>("input");
        QTest::addColumn<int>("output");
        QTest::newRow("64 in + 64 out") << kOpen + Bytes8(64, kInput) + Bytes8(64, kOutput) + kClose << true << 65 << 65;
        QTest::newRow("64 in") << kOpen + Bytes8(64, kInput) + kClose << true << 65 << 0;
        QTest::newRow("512 in") << kOpen + Bytes8(512, kInput) + kClose << true << 513 << 0;
        // 63 fields give 64, so the lengths follow the declared size and are not rounded up to 65.
        QTest::newRow("63 in + 63 out") << kOpen + Bytes8(63, kInput) + Bytes8(63, kOutput) + kClose << true << 64 << 64;
        // With report ids, the input length follows the largest report: 64 bytes plus one is 65,
        // not 20 + 64 + 1.
        QTest::newRow("report ids 20 and 64")
            << kOpen + ReportId(1) + Bytes8(20, kInput) + ReportId(2) + Bytes8(64, kInput) + kClose << true << 65 << 0;
        // Push saves size 8 and count 64, and the first input is one 16-bit field of 2 bytes. Pop
        // restores them for a second input of 64 bytes: 2 + 64 + 1 = 67.
        QTest::newRow("push/pop around a report size")
            << kOpen + ReportSize(8) + ReportCount(64) + Bytes{0xA4} + ReportSize(16) + ReportCount(1) + kInput +
                   Bytes{0xB4} + kInput + kClose
            << true << 67 << 0;
        // A long item declaring two data bytes that would read as an input item if taken as short
        // items. The expected 65 shows the parser skips them instead of counting them.
        QTest::newRow("long item skipped")
            << kOpen + Bytes{0xFE, 0x02, 0x10, 0x81, 0x02} + Bytes8(64, kInput) + kClose << true << 65 << 0;
        // 0x26 takes two data bytes, as in kOpen, but only 0xFF follows, so the parse fails.
        QTest::newRow("item cut short") << kOpen + Bytes8(64, kInput) + Bytes{0x26, 0xFF} << false << 0 << 0;
        // A long item announces 8 data bytes after its tag, but only one is present.
        QTest::newRow("long item cut short") << kOpen + Bytes{0xFE, 0x08, 0x10, 0x00} << false << 0 << 0;
        QTest::newRow("pop without push") << kOpen + Bytes{0xB4} << false << 0 << 0;
    }
    // in and out start at -1 and are compared only when parsing succeeds, so a failing parse may
    // leave them in any state.
    void descriptors()
    {
        QFETCH(Bytes, descriptor);
        QFETCH(bool, parses);
        int in = -1;
        int out = -1;
        QCOMPARE(ParseReportDescriptor(descriptor.data(), descriptor.size(), &in, &out), parses);
        if (parses) {
            QTEST(in, "input");
            QTEST(out, "output");
        }
    }

    // Six class links were laid out, but only four entries are usable. They come back ordered by
    // number, with 10 after 4, where text order would put it after 2.
    void sysfsEntries()
    {
        const std::vector<HidrawEntry> entries =
            ListHidrawEntries(QFile::encodeName(dir_.path() + "/sys").toStdString(),
                              QFile::encodeName(dir_.path() + "/dev").toStdString());
        QCOMPARE(entries.size(), std::size_t(4));  // hidraw5 dangles, hidraw6 has no uevent
        QCOMPARE(entries[0].number, 2);
        QCOMPARE(entries[1].number, 3);
        QCOMPARE(entries[2].number, 4);
        QCOMPARE(entries[3].number, 10);
        // nodePath is the dev root joined with hidrawN.
        QCOMPARE(QString::fromStdString(entries[3].nodePath), dir_.path() + "/dev/hidraw10");
        QCOMPARE(entries[0].bus, 3u);
        // bus comes from the first field of HID_ID, 0005 for hidraw10.
        QCOMPARE(entries[3].bus, 5u);
        QCOMPARE(int(entries[0].vendorId), 0xFFFE);
        QCOMPARE(int(entries[0].productId), 0x4C4D);
        QCOMPARE(int(entries[1].vendorId), 0x1234);

        std::u16string serial;
        QVERIFY(ReadEntrySerial(entries[3], &serial));
        QCOMPARE(serial, std::u16string(u"uniq-10"));
        QVERIFY(ReadEntrySerial(entries[0], &serial));  // from the USB device above it
        QCOMPARE(serial, std::u16string(u"USB-SERIAL-7"));
        // hidraw3 has an empty HID_UNIQ and no USB device above it, so it has no serial.
        QVERIFY(!ReadEntrySerial(entries[1], &serial));
        QVERIFY(ReadEntrySerial(entries[2], &serial));
        QCOMPARE(serial, std::u16string(u"\u00C4\u20AC\U0001F600"));
        QCOMPARE(serial.size(), std::size_t(4));
    }

    // Runs the backend over the fixture, with FakeControl answering ids and descriptors. paths[0]
    // is hidraw2, whose serial is the USB device's.
    void backendOverFixture()
    {
        FakeControl control;
        HidrawBackend backend(QFile::encodeName(dir_.path() + "/sys").toStdString(),
                              QFile::encodeName(dir_.path() + "/dev").toStdString(), &control);
        const std::vector<std::string> paths = backend.Enumerate();
        QCOMPARE(paths.size(), std::size_t(4));
        std::unique_ptr<HidPort> port = backend.Open(paths[0], true);
        QVERIFY(port);
        QVERIFY(!backend.Open(paths[0], false));  // the lock binds this process too
        std::uint16_t vendor = 0;
        std::uint16_t product = 0;
        QVERIFY(port->GetIds(&vendor, &product));
        QCOMPARE(int(vendor), 0xFFFE);
        int in = 0;
        int out = 0;
        // 65 and 65 come from FakeControl's descriptor; the fixture holds no descriptor.
        QVERIFY(port->GetReportLengths(&in, &out));
        QCOMPARE(in, 65);
        QCOMPARE(out, 65);
        std::u16string serial;
        QVERIFY(port->GetSerial(&serial, 126));
        QCOMPARE(serial, std::u16string(u"USB-SERIAL-7"));
        // A limit of 5 units is below the 12 units of USB-SERIAL-7, so the call fails.
        QVERIFY(!port->GetSerial(&serial, 5));
        // Destroying the port releases the exclusive open, so the same path opens again.
        port.reset();
        QVERIFY(backend.Open(paths[0], false));
    }

    // An opened interface answers for its serial only while its device is there: unplugging removes the node
    // and the sysfs device, and the node's number may come back for another device.
    void unpluggedDeviceHasNoSerial_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("present");
        QTest::newRow("still plugged in") << QString() << true;
        QTest::newRow("node removed") << "remove node" << false;
        QTest::newRow("node number reused") << "replace node" << false;
        QTest::newRow("sysfs device removed") << "remove device" << false;
    }
    // Each row builds its own temporary tree, so removing files cannot disturb the shared fixture
    // in dir_.
    void unpluggedDeviceHasNoSerial()
    {
        QFETCH(QString, change);
        QFETCH(bool, present);
        QTemporaryDir dir;
        const QString root = dir.path();
        QVERIFY(QDir().mkpath(root + "/sys/class/hidraw"));
        QVERIFY(QDir().mkpath(root + "/dev"));
        const QString parent = "devices/virtual/misc";
        AddEntryUnder(root, 7, parent, "HID_ID=0003:0000FFFE:00004C4D\nHID_UNIQ=LUMET-7\n");
        // A failure inside AddEntryUnder returns only from that helper, so stop here rather than
        // use a half-built tree.
        if (QTest::currentTestFailed())
            return;

        FakeControl control;
        HidrawBackend backend(QFile::encodeName(root + "/sys").toStdString(),
                              QFile::encodeName(root + "/dev").toStdString(), &control);
        const std::vector<std::string> paths = backend.Enumerate();
        QCOMPARE(paths.size(), std::size_t(1));
        std::unique_ptr<HidPort> port = backend.Open(paths[0], true);
        QVERIFY(port);
        std::u16string serial;
        QVERIFY(port->GetSerial(&serial, 126));
        QCOMPARE(serial, std::u16string(u"LUMET-7"));

        const QString node = root + "/dev/hidraw7";
        // "replace node" removes the file and writes a new empty one at the same path, which the
        // port must not take for the node it opened.
        if (change == "remove node" || change == "replace node")
            QVERIFY(QFile::remove(node));
        if (change == "replace node")
            QVERIFY(WriteText(node, ""));
        // Removing the HID device directory also removes the node directory beneath it.
        if (change == "remove device")
            QVERIFY(QDir(root + "/sys/" + parent + "/0003:FFFE:4C4D.0007").removeRecursively());
        serial.clear();
        QCOMPARE(port->GetSerial(&serial, 126), present);
    }

    // A plain file serves as the node. The exclusive open lasts as long as its descriptor is open:
    // a second open is refused, and it succeeds again after close.
    void exclusiveOpen()
    {
        const QString path = dir_.path() + "/node";
        QVERIFY(WriteText(path, ""));
        const int first = OpenNodeExclusive(QFile::encodeName(path).toStdString(), true);
        QVERIFY(first >= 0);
        QCOMPARE(OpenNodeExclusive(QFile::encodeName(path).toStdString(), false), -1);
        ::close(first);
        const int again = OpenNodeExclusive(QFile::encodeName(path).toStdString(), false);
        QVERIFY(again >= 0);
        ::close(again);
    }

    void reads_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("inputLength");
        QTest::newRow("nothing written") << 0 << 65;
        QTest::newRow("64-byte report") << 64 << 65;
        QTest::newRow("512-byte report") << 512 << 513;
    }
    // A pipe serves as the node, and the bytes 1, 2, ... written to it form one report. With
    // nothing written and a zero time-out the read gives Timeout. Otherwise the read puts report
    // number 0 first, so report[1] holds the first data byte.
    void reads()
    {
        QFETCH(int, written);
        QFETCH(int, inputLength);
        int fds[2];
        QCOMPARE(::pipe(fds), 0);
        std::vector<std::uint8_t> content(static_cast<std::size_t>(written));
        for (int i = 0; i < written; ++i)
            content[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
        if (written)
            QCOMPARE(::write(fds[1], content.data(), content.size()), ssize_t(written));
        std::uint8_t report[65];
        // 0xCC marks the bytes the read leaves alone.
        std::memset(report, 0xCC, sizeof report);
        const ReadResult r = ReadNodeReport(fds[0], inputLength, report, 0);
        if (written == 0) {
            // The write end is still open, so an empty pipe means no report yet, not a lost node.
            QVERIFY(r == ReadResult::Timeout);
        } else {
            QVERIFY(r == ReadResult::Ok);
            QCOMPARE(int(report[0]), 0);
            // Only the first 64 data bytes are compared, because report holds 65 bytes.
            QVERIFY(std::memcmp(report + 1, content.data(), 64) == 0);
        }
        ::close(fds[1]);
        // A node that went away reads as a failure, not as a time-out.
        QVERIFY(ReadNodeReport(fds[0], inputLength, report, 0) == ReadResult::Failed);
        ::close(fds[0]);
    }

    // WriteNodeReport sends all 65 bytes with byte 0 set to 0, although the caller's byte 0 was 7.
    // The other bytes go as given.
    void writesReportNumberZero()
    {
        int fds[2];
        QCOMPARE(::pipe(fds), 0);
        std::uint8_t report[65];
        std::memset(report, 7, sizeof report);
        QVERIFY(WriteNodeReport(fds[1], report));
        std::uint8_t back[65] = {};
        QCOMPARE(::read(fds[0], back, sizeof back), ssize_t(65));
        QCOMPARE(int(back[0]), 0);
        QCOMPARE(int(back[64]), 7);
        ::close(fds[0]);
        // With SIGPIPE ignored, a write to a pipe whose read end is closed fails with an error
        // instead of ending the test process, so WriteNodeReport can return false.
        std::signal(SIGPIPE, SIG_IGN);
        QVERIFY(!WriteNodeReport(fds[1], report));
        ::close(fds[1]);
    }
};

// Runs without a GUI application, because these tests use only files and pipes.
QTEST_GUILESS_MAIN(TestHidraw)
#include "tst_hidraw.moc"
