// The simulated chart scanner driven through its control header, synchronously (manual event delivery).

#include "OrloSim.h"
#include "orlotestutil.h"

#include "app/orlobuilders.h"
#include "app/recordhelpers.h"
#include "app/records.h"
#include "app/resourcedata.h"
#include "app/settingrecords.h"
#include "files/outputimage.h"
#include "vexcolor.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <Magick++.h>
#include <tiffio.h>

#include <cmath>
#include <cstring>

// Registers OrloSimArea with Qt's type system so that QVector<OrloSimArea> can be a QTest data
// column, as recognition_data and layoutOnlyFromItsSheet_data use it.
Q_DECLARE_METATYPE(OrloSimArea)

namespace {

// Holds what recognise() collects. The code starts at -1, so a start call that fails before the
// result is fetched stays apart from a real result of 0. The layout is zeroed, and the points take
// the count Orlo_GetMeasurePoint reports.
struct RecognitionResult {
    int32_t code = -1;
    OrloLayoutRecord layout{};
    std::vector<OrloMeasurePoint> points;
};

// Opens the picture with libtiff and returns its side in pixels only when it is square and has 8
// bits per sample. It returns -1 when the file cannot be opened and -2 for any other shape or
// depth, so a comparison with ExpectedSide fails visibly.
int TiffSide(const QString& path)
{
    TIFF* tif = TIFFOpen(path.toLocal8Bit().constData(), "r");
    if (!tif)
        return -1;
    uint32_t w = 0, h = 0;
    uint16_t bits = 0;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
    TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFClose(tif);
    return w == h && bits == 8 ? int(w) : -2;
}

// Rows of install/BarcodeSize.lst: modules and the four capacities.
QVector<QVector<int>> BarcodeSizes()
{
    // A missing or unreadable file gives an empty list; qrRoundTrip and qrVersionBoundary check
    // for that before relying on the rows. Lines without exactly six comma-separated fields are
    // skipped, and a field that is not a number reads as 0.
    QVector<QVector<int>> rows;
    QFile f(QCoreApplication::applicationDirPath() + "/BarcodeSize.lst");
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(',');
        if (fields.size() != 6)
            continue;
        QVector<int> row;
        for (const QString& s : fields)
            row.push_back(s.toInt());
        rows.push_back(row);
    }
    return rows;
}

// Two calls to the simulator's codec. The first, with no buffer, returns the text length; the
// buffer then gets one byte more for the terminating zero, and chop drops that byte again. A
// 40-character text uses a 41-byte buffer and returns 40 bytes.
QByteArray OrloSimText(const uint8_t* record)
{
    QByteArray text(OrloSim_BarcodeText(record, nullptr, 0) + 1, '\0');
    OrloSim_BarcodeText(record, text.data(), text.size());
    text.chop(1);
    return text;
}

// Takes the first row whose column 3 capacity is strictly greater than the length and returns
// (column 1 + 8) * 7. A row with 25 in column 1 gives 231. A text exactly as long as a capacity
// moves to the next row, which qrVersionBoundary checks. It returns 0 when no row fits, a value
// TiffSide never returns.
int ExpectedSide(int textLength)
{
    for (const QVector<int>& row : BarcodeSizes())
        if (row[3] > textLength)
            return (row[1] + 8) * 7;
    return 0;
}

} // namespace

// Drives the simulator synchronously. init resets it before every test function and every data
// row, so no test depends on another's state. Tests that need a handler reaction keep their state
// in statics, because EventLog takes only a plain function pointer.
class TestOrloSdk : public QObject
{
    Q_OBJECT

private:
    // One temporary directory for the whole test object. Files written in it stay until the object
    // is destroyed, and fixed names such as qr.tif are overwritten by each data row.
    QTemporaryDir m_dir;

    // Connects the way the shared helper does, then clears the log so that the connection's own
    // events are left out of the code lists the tests compare. The early return is needed because
    // a failing QCOMPARE in the helper returns only from the helper.
    void connectManual()
    {
        ConnectScanner();
        if (QTest::currentTestFailed())
            return;
        EventLog::events().clear();
    }

    // Inserts a sheet, captures it and runs the recognition with the given layout (or none).
    RecognitionResult recognise(const OrloSimSheet& sheet, const OrloLayoutRecord* layout = nullptr,
                                const OrloColorCheckList* colours = nullptr)
    {
        // If inserting, capturing or starting recognition fails, r comes back with code -1 and no
        // points. The events those calls queued are delivered before the result is read, so the
        // result belongs to this sheet.
        RecognitionResult r;
        if (OrloSim_InsertSheet(&sheet) != 0 || Orlo_StartCapture() != 0 ||
            Orlo_StartPatchRecognition(0, 1, layout, 0, colours) != 0)
            return r;
        OrloSim_DeliverPending();
        Orlo_GetPatchRecognitionResult2(&r.code, 0, &r.layout);
        // patchCount sizes the buffer, clamped at 0 for a negative count. count goes in as the
        // capacity and comes back as the number actually written, so the second resize shrinks the
        // vector to the points delivered.
        int32_t count = r.layout.patchCount;
        r.points.resize(size_t(std::max(0, count)));
        Orlo_GetMeasurePoint(r.points.data(), &count);
        r.points.resize(size_t(count));
        return r;
    }

    // Measures all points of the recognised sheet and returns the block of point i.
    std::vector<float> measuredBlock(int i)
    {
        // Runs a measurement of the recognised sheet and reads one block with option group 3 set
        // to 12, the setting this file always uses before fetching a whole ORLO_BLOCK_SIZE block.
        // A failing Orlo_GetData gives an empty vector, so callers compare the size with
        // ORLO_BLOCK_SIZE.
        std::vector<float> block(ORLO_BLOCK_SIZE, 0.0f);
        Orlo_StartMeasurement2(0, 1);
        OrloSim_DeliverPending();
        const int32_t sel[3] = {i, -1, -1};
        Orlo_SetOption(3, 12);
        if (Orlo_GetData(sel, block.data(), ORLO_BLOCK_SIZE) != 0)
            block.clear();
        return block;
    }

private slots:
    // Runs before every test function and each data row: a fresh simulator, manual delivery, an
    // empty log and no reaction.
    void init() { ResetScanner(); }

    void cleanupTestCase() { OrloSim_Reset(); }

    // Fixes the sizes and field offsets of the shared records as literal numbers. A field that is
    // added, removed, resized or moved in any of them fails here before it can shift data in the
    // other tests.
    void recordTable()
    {
        QCOMPARE(sizeof(OrloDeviceEntry), size_t(44));
        QCOMPARE(sizeof(OrloSystemInfo), size_t(100));
        QCOMPARE(offsetof(OrloSystemInfo, serial), size_t(28));
        QCOMPARE(sizeof(OrloStatus), size_t(32));
        QCOMPARE(offsetof(OrloStatus, state), size_t(16));
        QCOMPARE(offsetof(OrloStatus, otherComputer), size_t(28));
        QCOMPARE(sizeof(OrloMeasurePoint), size_t(20));
        QCOMPARE(sizeof(OrloClipRecord), size_t(20));
        QCOMPARE(sizeof(OrloColorCheckEntry), size_t(28));
        QCOMPARE(sizeof(OrloColorCheckList), size_t(8));
        QCOMPARE(sizeof(OrloLayoutRecord), size_t(3448));
        QCOMPARE(offsetof(OrloLayoutRecord, image.pixels), size_t(3440));
        QCOMPARE(sizeof(OrloCaptureText::record), size_t(1172));
        // The program's sheet record and the simulator's text codec agree on where each field lies.
        QCOMPARE(sizeof(SheetInfoRecord), size_t(1172));
        QCOMPARE(offsetof(SheetInfoRecord, ChartCode), size_t(8));
        QCOMPARE(offsetof(SheetInfoRecord, SheetCount), size_t(24));
        QCOMPARE(offsetof(SheetInfoRecord, AreaCount), size_t(36));
        QCOMPARE(offsetof(SheetInfoRecord, Areas), size_t(40));
        QCOMPARE(offsetof(SheetInfoRecord, Words), size_t(640));
        QCOMPARE(offsetof(SheetInfoRecord, Text), size_t(660));
        SheetInfoRecord rec{};
        std::memcpy(rec.ModelText, "Orlo", 4);
        std::memcpy(rec.DeviceCode, "0000", 4);
        std::memcpy(rec.ChartCode, "CHART", 5);
        rec.SheetCount = 2;
        rec.SheetNumber = 1;
        rec.PatchCount = 6;
        rec.AreaCount = 1;
        // Each area triple is rows, columns and that area's patch count, here 2 x 3 = 6, matching
        // PatchCount.
        rec.Areas[0] = {2, 3, 6};
        rec.Words[0] = 255;
        std::strcpy(rec.Text, "note");
        char text[200];
        // The text joins the fields with ':'. The model text comes first, then the device code
        // directly followed by the chart code, then the counts, the area triple, the four words
        // with Words[0] = 255 written as "ff", and finally the free text.
        OrloSim_BarcodeText(reinterpret_cast<const uint8_t*>(&rec), text, sizeof text);
        QCOMPARE(QByteArray(text), QByteArray("Orlo:0000CHART:2:1:6:1:2:3:6:ff:0:0:0:note"));
    }

    // The rows cover the extremes of the record. The empty row has no areas and no text. 50 areas
    // of 3 four-byte ints take 600 bytes from offset 40 and end exactly at the words at 640. 511
    // bytes of text fill the text field, and a 16-byte chart code fills its field with no
    // terminator.
    void qrRoundTrip_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::newRow("no areas, no text") << MakeSheetRecord("C1", 1, 1, {}, {});
        QTest::newRow("one area") << MakeSheetRecord("Chart one", 3, 2, {4, 6, 24}, "hello");
        QVector<int> triples;
        for (int i = 0; i < 50; ++i)
            triples << (i % 7 + 1) << (i % 5 + 2) << (i % 7 + 1) * (i % 5 + 2);
        QTest::newRow("50 areas, 511 bytes") << MakeSheetRecord("0123456789ABCDEF", 9, 9, triples, QByteArray(511, 'x'));
        QTest::newRow("16-byte code") << MakeSheetRecord("ABCDEFGHIJKLMNOP", 2, 1, {1, 1, 1}, "t");
    }

    // Checks three things. The picture's side matches the size table for the text length. The
    // program's own resource code computes the same text and side. A sheet printed with the record
    // comes back from a simulated capture byte for byte.
    void qrRoundTrip()
    {
        QFETCH(QByteArray, record);
        const uint8_t* rec = reinterpret_cast<const uint8_t*>(record.constData());
        const int length = OrloSim_BarcodeText(rec, nullptr, 0);
        const QString path = m_dir.filePath("qr.tif");
        // The last two arguments, 1 and 7, are the same ones GetBarcodeSize gets below. The 7 is
        // the factor ExpectedSide multiplies by.
        QCOMPARE(Orlo_CreateBarcodeImage(path.toLocal8Bit().constData(), rec, 1, 7), 0);
        QVERIFY2(!BarcodeSizes().isEmpty(), "BarcodeSize.lst beside the program");
        QCOMPARE(TiffSide(path), ExpectedSide(length));
        // The program computes the same text and picture size for the record.
        SheetInfoRecord programRecord;
        std::memcpy(&programRecord, record.constData(), sizeof programRecord);
        CResourceData resources;
        QCOMPARE(resources.Initialize(), 0);
        QCOMPARE(resources.MakeBarcodeText(programRecord).toLatin1(), QByteArray(OrloSimText(rec)));
        QCOMPARE(resources.GetBarcodeSize(programRecord, 1, 7), TiffSide(path));

        connectManual();
        OrloSimArea area = Area(1, 2, 2000, 12000, 1000, 1500);
        const std::vector<float> inks = DistinctInks(2);
        // Sizes are in 0.01 mm, so the sheet is 210 x 297 mm with one 1 x 2 area. The two numbers
        // after the record position the code on the sheet, and the last field marks a rotated
        // sheet, as recognition passes it.
        OrloSimSheet sheet{21000, 29700, 1, &area, inks.data(), rec, 1000, 1000, 0};
        QCOMPARE(OrloSim_InsertSheet(&sheet), 0);
        QCOMPARE(Orlo_StartCapture(), 0);
        OrloCaptureText text{};
        // Preset to a non-zero value so that the comparison with 0 below shows the call really
        // wrote the status.
        text.status = 1;
        QCOMPARE(Orlo_GetCaptureResult(nullptr, nullptr, nullptr, &text, nullptr), 0);
        QCOMPARE(text.status, 0);
        // Compared as hex so that a mismatch prints readable bytes and shows which offset differs.
        QCOMPARE(QByteArray(text.record, ORLO_SHEET_RECORD_SIZE).toHex(), record.toHex());
    }

    // The device code written into bytes 4 to 7 and the one expected back. Zero bytes, or a code
    // containing the text separator ':', come back as "0000".
    void qrDeviceCode_data()
    {
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("read");
        QTest::newRow("program's own") << QByteArray("0000") << QByteArray("0000");
        QTest::newRow("printer's preset code") << QByteArray("011B") << QByteArray("011B");
        QTest::newRow("zero bytes") << QByteArray(4, '\0') << QByteArray("0000");
        QTest::newRow("separator inside") << QByteArray("01:B") << QByteArray("0000");
    }

    // A printer's print names its preset chart in the device code; the code on the sheet carries it to the reader.
    void qrDeviceCode()
    {
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, read);
        // replace overwrites the four device-code bytes that MakeSheetRecord preset to "0000". The
        // free text holds a space and dots to show they survive the round trip.
        QByteArray record = MakeSheetRecord("UNKNOWN", 1, 1, {1, 2, 2}, "A23456789 127.0.0.1");
        record.replace(4, 4, written);
        const uint8_t* rec = reinterpret_cast<const uint8_t*>(record.constData());
        QVERIFY(OrloSimText(rec).startsWith("Orlo:" + read + "UNKNOWN:"));

        connectManual();
        OrloSimArea area = Area(1, 2, 2000, 12000, 1000, 1500);
        const std::vector<float> inks = DistinctInks(2);
        OrloSimSheet sheet{21000, 29700, 1, &area, inks.data(), rec, 1000, 1000, 0};
        QCOMPARE(OrloSim_InsertSheet(&sheet), 0);
        QCOMPARE(Orlo_StartCapture(), 0);
        OrloCaptureText text{};
        QCOMPARE(Orlo_GetCaptureResult(nullptr, nullptr, nullptr, &text, nullptr), 0);
        QCOMPARE(text.status, 0);
        QCOMPARE(QByteArray(text.record + 4, 4), read);
        // Reads the free text from offset 660 up to its first zero byte.
        QCOMPARE(QByteArray(text.record + 660), QByteArray("A23456789 127.0.0.1"));
    }

    // Pads an empty-text record with 'q' until its text length is exactly row 4's capacity (extra
    // 0) or one less (extra -1). The first needs row 5's side and the second row 4's, matching the
    // strict comparison in ExpectedSide.
    void qrVersionBoundary()
    {
        // A text as long as a version's capacity needs the next version.
        const QVector<QVector<int>> sizes = BarcodeSizes();
        QVERIFY(sizes.size() >= 6);
        const QByteArray base = MakeSheetRecord("B", 1, 1, {}, {});
        const int baseLength = OrloSim_BarcodeText(reinterpret_cast<const uint8_t*>(base.constData()), nullptr, 0);
        const int capacity = sizes[4][3];
        for (int extra : {0, -1}) {
            const QByteArray rec = MakeSheetRecord("B", 1, 1, {}, QByteArray(capacity + extra - baseLength, 'q'));
            const uint8_t* r = reinterpret_cast<const uint8_t*>(rec.constData());
            QCOMPARE(OrloSim_BarcodeText(r, nullptr, 0), capacity + extra);
            const QString path = m_dir.filePath("edge.tif");
            QCOMPARE(Orlo_CreateBarcodeImage(path.toLocal8Bit().constData(), r, 1, 7), 0);
            QCOMPARE(TiffSide(path), (sizes[extra == 0 ? 5 : 4][1] + 8) * 7);
        }
        // The same record with 4 instead of 1 as the third argument must be refused with a
        // non-zero code.
        QVERIFY(Orlo_CreateBarcodeImage(m_dir.filePath("x.tif").toLocal8Bit().constData(),
                                        reinterpret_cast<const uint8_t*>(base.constData()), 4, 7) != 0);
    }

    // A reaction drives one sheet through the whole run from inside the handler. depth counts how
    // far the reaction calls are nested, and maxDepth of 1 shows that no event is delivered inside
    // another's handling. Events queued by those calls come later in the same DeliverPending.
    void eventOrder()
    {
        static int depth = 0, maxDepth = 0;
        // The statics outlive the function between runs, so they are reset here.
        depth = maxDepth = 0;
        // Device state and state flag as each event is delivered (the sheet is taken before the first): a
        // recognised sheet is held, not busy, until the program goes on or stops.
        static QVector<QPair<int, int>> states;
        states.clear();
        // A captureless lambda converts to the plain function pointer EventLog stores. That is why
        // the state it touches has to be static.
        EventLog::reaction() = [](int code, int value, int count) {
            maxDepth = std::max(maxDepth, ++depth);
            OrloStatus status{};
            Orlo_GetStatus(&status);
            states.append({status.deviceState, status.stateFlag});
            // Each event starts the next step: 3 starts the capture, 5 fetches the capture and
            // starts recognition with the event's value, 7 fetches the result and starts the
            // measurement, 11 reads data for patch count - 1, and 9 exits the measurement.
            if (code == 3) {
                Orlo_StartCapture();
            } else if (code == 5) {
                int32_t w, h, b;
                Orlo_GetCaptureResult(&w, &h, &b, nullptr, nullptr);
                Orlo_StartPatchRecognition(value, 1, nullptr, 0, nullptr);
            } else if (code == 7) {
                int32_t rc;
                OrloLayoutRecord layout;
                Orlo_GetPatchRecognitionResult2(&rc, 0, &layout);
                Orlo_StartMeasurement2(0, 1);
            } else if (code == 11) {
                float xyz[3];
                Orlo_SetOption(3, 2);
                // At the first 11 count is 4, which selects index 3. At the second count is 6,
                // which selects index 5. The call log below therefore shows Orlo_GetData(5,3).
                const int32_t sel[3] = {count - 1, -1, -1};
                Orlo_GetData(sel, xyz, 3);
            } else if (code == 9) {
                Orlo_ExitMeasurement(0, 0);
            }
            --depth;
        };
        QCOMPARE(Orlo_RegisterDeviceEventHandler(&EventLog::Handler), 0);
        OrloDeviceEntry rec{};
        rec.kind = 1;
        QCOMPARE(Orlo_Connect(&rec, "test"), 0);
        OrloSimArea area = Area(2, 3, 3000, 3000, 1000, 1400);
        const std::vector<float> inks = DistinctInks(6);
        OrloSimSheet sheet{21000, 29700, 1, &area, inks.data(), nullptr, 0, 0, 0};
        QCOMPARE(OrloSim_InsertSheet(&sheet), 0);
        // The returned 9 is the number of events delivered, including those queued by calls made
        // inside the handler during this same call.
        QCOMPARE(OrloSim_DeliverPending(), 9);
        QCOMPARE(EventLog::codes(), (QVector<int>{1, 3, 5, 7, 11, 11, 9, 10, 1}));
        // The first 11 reports 4 of the 6 patches. The second 11 and the 9 report all 6.
        QCOMPARE(EventLog::events()[4].count, 4);
        QCOMPARE(EventLog::events()[5].count, 6);
        QCOMPARE(EventLog::events()[6].count, 6);
        QCOMPARE(maxDepth, 1);
        QVERIFY(QByteArray(OrloSim_CallLog()).contains("Orlo_GetData(5,3)\n"));
        const QPair<int, int> idle{0, 0}, busy{2, 0}, held{0, 1};
        // One pair per event, in the order 1, 3, 5, 7, 11, 11, 9, 10, 1. The scanner is busy up to
        // 5, held at 7 while the recognised sheet waits, busy through the measurement and the 9,
        // and idle at 10 and the final 1.
        QCOMPARE(states, (QVector<QPair<int, int>>{busy, busy, busy, held, busy, busy, busy, idle, idle}));

        // Stopped after the first event 11, the late patch still arrives, then the end of the run.
        EventLog::events().clear();
        // The second run has no leading 1 because the scanner is still connected. Stopping at the
        // count-4 event 11 leaves no event 9, yet an exit is still accepted afterwards and nothing
        // stays queued.
        OrloSim_SetLatePatchAfterStop(1);
        EventLog::reaction() = [](int code, int value, int count) {
            if (code == 3)
                Orlo_StartCapture();
            else if (code == 5)
                Orlo_StartPatchRecognition(value, 1, nullptr, 0, nullptr);
            else if (code == 7)
                Orlo_StartMeasurement2(0, 1);
            else if (code == 11 && count == 4)
                Orlo_StopMeasurement(1);
        };
        QCOMPARE(OrloSim_InsertSheet(&sheet), 0);
        OrloSim_DeliverPending();
        QCOMPARE(EventLog::codes(), (QVector<int>{3, 5, 7, 11, 11, 10, 1}));
        QCOMPARE(EventLog::events()[4].count, 5);
        QCOMPARE(Orlo_ExitMeasurement(0, 0), 0);
        QCOMPARE(OrloSim_PendingEvents(), 0);
    }

    // A program that ends each sheet by an exit at event 9 and another at event 10: a sheet already waiting
    // then is not cancelled by the second exit, whether it was queued with the first or put in right after
    // the sheet end, and also when the program handles events only after the library delivered the next ones
    // (its own event queue on another thread).
    void secondExitKeepsWaitingSheet_data()
    {
        // Three rows. Both sheets may be queued before delivery, or the second put in at the first
        // event 9. Events may also be handled only after the library delivered them, replayed from
        // the log.
        QTest::addColumn<bool>("insertAtSheetEnd");
        QTest::addColumn<bool>("handledLater");
        QTest::newRow("two sheets queued at once") << false << false;
        QTest::newRow("second sheet put in at sheet end") << true << false;
        QTest::newRow("two sheets queued, events handled after delivery") << false << true;
    }
    void secondExitKeepsWaitingSheet()
    {
        QFETCH(bool, insertAtSheetEnd);
        QFETCH(bool, handledLater);
        // Static because the captureless reaction and react must reach them. sheet is filled
        // later, and react inserts it a second time at the first sheet end.
        static OrloSimSheet sheet;
        static bool insertLate;
        static QVector<int> results;
        static int sheetEnds;
        insertLate = insertAtSheetEnd;
        results.clear();
        sheetEnds = 0;
        // The same reactions serve both styles: called from the handler directly, or later from
        // the replay loop. Every return value goes into results, so that a refused call is caught
        // below.
        static const auto react = [](int code, int value) {
            if (code == 3) {
                results << Orlo_StartCapture();
            } else if (code == 5) {
                results << Orlo_StartPatchRecognition(value, 1, nullptr, 0, nullptr);
            } else if (code == 7) {
                results << Orlo_StartMeasurement2(0, 1);
            } else if (code == 9) {
                results << Orlo_ExitMeasurement(0, 0);
                // Only the first event 9 inserts the second sheet; later sheet ends leave the
                // queue as it is.
                if (insertLate && ++sheetEnds == 1)
                    results << OrloSim_InsertSheet(&sheet);
            } else if (code == 10) {
                results << Orlo_ExitMeasurement(0, 0);
            }
        };
        // With handledLater the handler only records events, and the loop below replays them
        // afterwards.
        if (handledLater)
            EventLog::reaction() = nullptr;
        else
            EventLog::reaction() = [](int code, int value, int) { react(code, value); };
        connectManual();
        OrloSimArea area = Area(2, 3, 3000, 3000, 1000, 1400);
        const std::vector<float> inks = DistinctInks(6);
        sheet = OrloSimSheet{21000, 29700, 1, &area, inks.data(), nullptr, 0, 0, 0};
        QCOMPARE(OrloSim_InsertSheet(&sheet), 0);
        if (!insertAtSheetEnd)
            QCOMPARE(OrloSim_InsertSheet(&sheet), 0);
        int handled = 0;
        // Keeps going while the library still delivers events or recorded events remain unhandled.
        // A replayed reaction may queue new events that only the next DeliverPending delivers, so
        // both conditions are needed.
        while (OrloSim_DeliverPending() > 0 || (handledLater && handled < EventLog::events().size())) {
            for (; handledLater && handled < EventLog::events().size(); ++handled)
                react(EventLog::events()[handled].code, EventLog::events()[handled].value);
        }
        // Both sheets must give the same full sequence. A second exit that cancelled the waiting
        // sheet would leave only one copy.
        const QVector<int> oneSheet{3, 5, 7, 11, 11, 9, 10, 1};
        QCOMPARE(EventLog::codes(), oneSheet + oneSheet);
        // Every call the reactions made, including both exits per sheet and any late insertion,
        // must have returned 0.
        QVERIFY(std::all_of(results.begin(), results.end(), [](int r) { return r == 0; }));
    }

    // Pins the call-log format. The log is cleared after connecting so only the calls here appear.
    // Per the expected string, the job name is not logged, the measure-point call logs the count
    // passed in, and pointer arguments appear as words such as "layout" and "null".
    void callLogFormat()
    {
        connectManual();
        OrloSim_ClearCallLog();
        int32_t job = 12;
        const char name[16] = "name";
        Orlo_RegisterJob(&job, name, 2, 0);
        Orlo_DeleteJob(&job);
        OrloMeasurePoint p[2];
        int32_t n = 2;
        Orlo_GetMeasurePoint(p, &n);
        Orlo_GetCaptureResult(nullptr, nullptr, nullptr, nullptr, nullptr);
        OrloLayoutRecord layout{};
        Orlo_StartPatchRecognition(3, 1, &layout, 2, nullptr);
        QCOMPARE(QByteArray(OrloSim_CallLog()),
                 QByteArray("Orlo_RegisterJob(12,2,0)\nOrlo_DeleteJob(12)\nOrlo_GetMeasurePoint(2)\n"
                            "Orlo_GetCaptureResult(size)\nOrlo_StartPatchRecognition(3,1,layout,2,null)\n"));
    }

    // Job 77 is registered for chart name JOBCHART and 2. A sheet whose code names JOBCHART with 2
    // sheets makes event 5 carry 77, while the same chart with 3 sheets carries 0. The exit and
    // delivery at the end of each pass leave the scanner ready for the next sheet.
    void jobFromQrCode()
    {
        connectManual();
        int32_t job = 77;
        const char name[16] = "JOBCHART";
        QCOMPARE(Orlo_RegisterJob(&job, name, 2, 0), 0);
        for (int sheets : {2, 3}) {
            const QByteArray rec = MakeSheetRecord("JOBCHART", sheets, 1, {}, {});
            OrloSimSheet sheet{21000, 29700, 0, nullptr, nullptr,
                               reinterpret_cast<const uint8_t*>(rec.constData()), 1000, 1000, 0};
            QCOMPARE(OrloSim_InsertSheet(&sheet), 0);
            QCOMPARE(Orlo_StartCapture(), 0);
            OrloSim_DeliverPending();
            QCOMPARE(EventLog::events().last().code, 5);
            QCOMPARE(EventLog::events().last().value, sheets == 2 ? 77 : 0);
            QCOMPARE(Orlo_ExitMeasurement(0, 0), 0);
            OrloSim_DeliverPending();
        }
    }

    // Gapped rows have a pitch larger than the patch, touching rows a pitch equal to it. One row
    // adds a second area and a QR code, and one feeds the sheet rotated.
    void recognition_data()
    {
        QTest::addColumn<QVector<OrloSimArea>>("areas");
        QTest::addColumn<bool>("withQr");
        QTest::addColumn<bool>("rotated");
        QTest::newRow("gapped 3x4") << QVector<OrloSimArea>{Area(3, 4, 2000, 3000, 800, 1000)} << false << false;
        QTest::newRow("touching 3x4") << QVector<OrloSimArea>{Area(3, 4, 2000, 3000, 800, 800)} << false << false;
        QTest::newRow("two areas and QR") << QVector<OrloSimArea>{Area(3, 4, 2000, 8000, 800, 1000),
                                                                  Area(5, 2, 12000, 12000, 600, 700)}
                                          << true << false;
        QTest::newRow("rotated") << QVector<OrloSimArea>{Area(3, 5, 2000, 3000, 700, 900)} << false << true;
    }

    // Positions may differ by up to 9 units, 0.09 mm. On a rotated sheet rows and columns swap and
    // the reported pitch is the vertical one. For the rotated row, g[0] is expected at 29700 -
    // 3000 - 2 * 900 - 700 = 24200 and g[1] at 2000.
    void recognition()
    {
        QFETCH(QVector<OrloSimArea>, areas);
        QFETCH(bool, withQr);
        QFETCH(bool, rotated);
        connectManual();
        int patches = 0;
        for (const OrloSimArea& a : areas)
            patches += a.rows * a.columns;
        const std::vector<float> inks = DistinctInks(patches);
        const QByteArray rec = MakeSheetRecord("QR", 1, 1, {}, "recognition");
        OrloSimSheet sheet{21000, 29700, int32_t(areas.size()), areas.constData(), inks.data(),
                           withQr ? reinterpret_cast<const uint8_t*>(rec.constData()) : nullptr, 1000, 1000,
                           rotated ? 1 : 0};
        const RecognitionResult r = recognise(sheet);
        QCOMPARE(r.code, 0);
        QCOMPARE(r.layout.areaCount, int32_t(areas.size()));
        QCOMPARE(r.layout.patchCount, int32_t(patches));
        QCOMPARE(int(r.points.size()), patches);
        for (int i = 0; i < areas.size(); ++i) {
            const OrloSimArea& a = areas[i];
            const int32_t* g = r.layout.areaGeometry[i];
            if (!rotated) {
                QCOMPARE(r.layout.areaCounts[i][0], a.rows);
                QCOMPARE(r.layout.areaCounts[i][1], a.columns);
                QVERIFY2(std::abs(g[0] - a.left) <= 9 && std::abs(g[1] - a.top) <= 9, "origin");
            } else {
                QCOMPARE(r.layout.areaCounts[i][0], a.columns);
                QCOMPARE(r.layout.areaCounts[i][1], a.rows);
                // Clockwise: the old bottom edge becomes the new left edge.
                QVERIFY(std::abs(g[0] - (sheet.height - a.top - (a.rows - 1) * a.pitchY - a.patchHeight)) <= 9);
                QVERIFY(std::abs(g[1] - a.left) <= 9);
            }
            QVERIFY2(std::abs(g[2] - a.patchWidth) <= 9 && std::abs(g[3] - a.patchHeight) <= 9, "size");
            QVERIFY2(std::abs(g[4] - (rotated ? a.pitchY : a.pitchX)) <= 9, "pitch");
        }
        // Walk order: area, row, column.
        for (size_t i = 1; i < r.points.size(); ++i) {
            const OrloMeasurePoint &p = r.points[i - 1], &q = r.points[i];
            // The comparison is strict, so a repeated point fails as well as one out of order.
            QVERIFY(std::tie(p.area, p.row, p.column) < std::tie(q.area, q.row, q.column));
        }
    }

    // The layout is 2 mm wider than the sheet, and recognition still follows it. It asks for 3 of
    // the 4 patches, so only 3 points come back. Point 2 is row 1, column 0: x = 3000 + 1000 / 2 =
    // 3500 and y = 3000 + 1500 + 500 = 5000.
    void recognitionWithLayout()
    {
        connectManual();
        OrloSimArea area = Area(2, 2, 3000, 3000, 1000, 1500);
        const std::vector<float> inks = DistinctInks(4);
        OrloSimSheet sheet{21000, 29700, 1, &area, inks.data(), nullptr, 0, 0, 0};
        OrloLayoutRecord layout{};
        layout.width = 21200; // within 5 mm
        layout.height = 29700;
        layout.areaCount = 1;
        layout.patchCount = 3;
        layout.areaCounts[0][0] = 2;
        layout.areaCounts[0][1] = 2;
        layout.areaCounts[0][2] = 3;
        const int32_t geometry[6] = {3000, 3000, 1000, 1000, 1500, 1500};
        std::memcpy(layout.areaGeometry[0], geometry, sizeof geometry);
        RecognitionResult r = recognise(sheet, &layout);
        QCOMPARE(r.layout.patchCount, 3);
        QCOMPARE(int(r.points.size()), 3);
        QCOMPARE(r.points[2].x, 3500);
        QCOMPARE(r.points[2].y, 5000);
        QCOMPARE(r.layout.flag, 1);
        QVERIFY(r.layout.image.pixels != nullptr);
        QCOMPARE(r.layout.clipCount, 1);
        // The exit and delivery end this sheet's run so that recognise can insert the sheet again.
        Orlo_ExitMeasurement(0, 0);
        OrloSim_DeliverPending();

        // A layout of another page size falls back to the finder.
        layout.width = 29700;
        layout.height = 42000;
        r = recognise(sheet, &layout);
        // With an A3-sized layout the finder reports all 4 printed patches.
        QCOMPARE(r.layout.patchCount, 4);
        QCOMPARE(r.layout.areaCounts[0][2], 4);
    }

    // A registered layout is taken only when the sheet shows it; otherwise the result is what lies on the sheet.
    void layoutOnlyFromItsSheet_data()
    {
        // Each row states whether the registered 2 x 3 layout is taken. When it is not taken, the
        // row gives the area and patch counts the finder should report instead.
        QTest::addColumn<QVector<OrloSimArea>>("printed");
        QTest::addColumn<bool>("paperAndTwins");   // patch 0 left as paper, patches 1 and 2 of one colour
        QTest::addColumn<bool>("qrOverLastPatch"); // a QR code's white margin over the right of patch 5
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("areas");            // found when not taken
        QTest::addColumn<int>("patches");
        const OrloSimArea chart = Area(2, 3, 3000, 3000, 1000, 1000);
        QTest::newRow("the chart") << QVector<OrloSimArea>{chart} << false << false << true << 0 << 0;
        QTest::newRow("the chart, a patch unseen and two merged")
            << QVector<OrloSimArea>{chart} << true << false << true << 0 << 0;
        QTest::newRow("the chart, a patch partly covered")
            << QVector<OrloSimArea>{chart} << false << true << true << 0 << 0;
        QTest::newRow("blank page") << QVector<OrloSimArea>{} << false << false << false << 0 << 0;
        QTest::newRow("another chart") << QVector<OrloSimArea>{Area(3, 2, 9000, 14000, 1500, 1800)} << false
                                       << false << false << 1 << 6;
        QTest::newRow("the chart and a mark beside it")
            << QVector<OrloSimArea>{chart, Area(1, 1, 15000, 25000, 500, 500)} << false << false << false << 2 << 7;
    }

    void layoutOnlyFromItsSheet()
    {
        QFETCH(QVector<OrloSimArea>, printed);
        QFETCH(bool, paperAndTwins);
        QFETCH(bool, qrOverLastPatch);
        QFETCH(bool, taken);
        QFETCH(int, areas);
        QFETCH(int, patches);
        connectManual();
        // 8 patches of 4 inks cover the chart's 6 patches plus the mark's 1. For the twins row,
        // patch 0's four values become 0 (paper), and patch 1's values at 4 to 7 are copied over
        // patch 2's at 8 to 11.
        std::vector<float> inks = DistinctInks(8);
        if (paperAndTwins) {
            std::fill_n(inks.begin(), 4, 0.0f);
            std::copy_n(inks.begin() + 4, 4, inks.begin() + 8);
        }
        const QByteArray rec = MakeSheetRecord("QR", 1, 1, {}, "cover");
        // The code sits at 5700, 4000. Patch 5 is row 1, column 2 and spans x 5000 to 6000 and y
        // 4000 to 5000, so the code's margin covers the right part of that patch.
        const OrloSimSheet sheet{21000, 29700, int32_t(printed.size()), printed.constData(), inks.data(),
                                 qrOverLastPatch ? reinterpret_cast<const uint8_t*>(rec.constData()) : nullptr, 5700,
                                 4000, 0};
        // The chart's 2 x 3 grid of touching 10 mm patches.
        OrloLayoutRecord layout{};
        layout.width = 21000;
        layout.height = 29700;
        layout.areaCount = 1;
        layout.patchCount = 6;
        layout.areaCounts[0][0] = 2;
        layout.areaCounts[0][1] = 3;
        layout.areaCounts[0][2] = 6;
        const int32_t geometry[6] = {3000, 3000, 1000, 1000, 1000, 1000};
        std::memcpy(layout.areaGeometry[0], geometry, sizeof geometry);

        const RecognitionResult r = recognise(sheet, &layout);
        QCOMPARE(r.code, 0);
        if (taken) {
            QCOMPARE(r.layout.areaCount, 1);
            QCOMPARE(r.layout.patchCount, 6);
            QCOMPARE(int(r.points.size()), 6);
            // At the layout's own patch centres, the unseen patch too.
            QCOMPARE(r.points[0].x, 3500);
            QCOMPARE(r.points[0].y, 3500);
            QCOMPARE(r.points[5].x, 5500);
            QCOMPARE(r.points[5].y, 4500);
        } else {
            QCOMPARE(r.layout.areaCount, areas);
            QCOMPARE(r.layout.patchCount, patches);
            QCOMPARE(int(r.points.size()), patches);
            if (areas > 0)
                QCOMPARE(r.layout.areaCounts[0][0], printed[0].rows);
        }
    }

    // Each row lists indexes into the two printed areas, 0 or 1. An empty list stands for the
    // whole sheet.
    void clipBlock_data()
    {
        QTest::addColumn<QVector<int>>("regions"); // indexes into the two printed areas
        QTest::newRow("one region") << QVector<int>{1};
        QTest::newRow("two regions, given in reverse") << QVector<int>{1, 0};
        QTest::newRow("no region: the whole sheet") << QVector<int>{};
    }

    void clipBlock()
    {
        QFETCH(QVector<int>, regions);
        connectManual();
        const OrloSimArea areas[2] = {Area(2, 3, 2000, 2000, 800, 1000), Area(3, 2, 12000, 15000, 600, 900)};
        // Each area with a millimetre of paper around it.
        const int32_t around[2][4] = {{1500, 1500, 5000, 4500}, {11500, 14500, 14000, 17500}};
        const std::vector<float> inks = DistinctInks(12);
        OrloSimSheet sheet{21000, 29700, 2, areas, inks.data(), nullptr, 0, 0, 0};
        // The recognition before found the first area only.
        OrloLayoutRecord first{};
        first.width = 21000;
        first.height = 29700;
        first.areaCount = 1;
        first.patchCount = 6;
        first.areaCounts[0][0] = 2;
        first.areaCounts[0][1] = 3;
        first.areaCounts[0][2] = 6;
        const int32_t geometry[6] = {2000, 2000, 800, 800, 1000, 1000};
        std::memcpy(first.areaGeometry[0], geometry, sizeof geometry);
        // Forces the first recognition to report only the first area, so that the clipped result
        // can be seen to replace it.
        OrloSim_SetNextRecognition(0, &first, nullptr, 0);
        QCOMPARE(recognise(sheet).layout.areaCount, 1);

        OrloLayoutRecord layout{};
        layout.clipCount = regions.size();
        for (int c = 0; c < regions.size(); ++c) {
            const int32_t* r = around[regions[c]];
            // Four corners per region: top left, top right, bottom left, bottom right, each as x
            // then y.
            const int32_t corners[8] = {r[0], r[1], r[2], r[1], r[0], r[3], r[2], r[3]};
            std::memcpy(layout.clips[c], corners, sizeof corners);
        }
        // Areas come back in the order the regions were given, so with {1, 0} the second printed
        // area is reported first and leads the points.
        const QVector<int> expected = regions.isEmpty() ? QVector<int>{0, 1} : regions;
        char text[ORLO_SHEET_RECORD_SIZE];
        QCOMPARE(Orlo_ClippingChart(1), 0);
        // 1902 is the code this clipped result is expected to return.
        QCOMPARE(Orlo_GetPatchRecogResult(text, &layout), 1902);
        QCOMPARE(layout.areaCount, int32_t(expected.size()));
        int patches = 0;
        for (int i = 0; i < expected.size(); ++i) {
            const OrloSimArea& a = areas[expected[i]];
            QCOMPARE(layout.areaCounts[i][0], a.rows);
            QCOMPARE(layout.areaCounts[i][1], a.columns);
            QVERIFY(std::abs(layout.areaGeometry[i][0] - a.left) <= 9);
            QVERIFY(std::abs(layout.areaGeometry[i][1] - a.top) <= 9);
            patches += a.rows * a.columns;
        }
        QCOMPARE(layout.patchCount, patches);

        // The measure points and the clip rectangles are this result's now.
        std::vector<OrloMeasurePoint> points(20);
        int32_t count = 20;
        QCOMPARE(Orlo_GetMeasurePoint(points.data(), &count), 0);
        QCOMPARE(count, patches);
        const OrloSimArea& lead = areas[expected[0]];
        QVERIFY(std::abs(points[0].x - (lead.left + lead.patchWidth / 2)) <= 9);
        QVERIFY(std::abs(points[0].y - (lead.top + lead.patchHeight / 2)) <= 9);
        // The last point belongs to the last reported area, which shows that the points were
        // rebuilt from this result.
        QCOMPARE(points[size_t(count) - 1].area, int32_t(expected.size() - 1));
        // A page-sized buffer: 210 mm and 297 mm at 300 dpi are 2480 and 3508 pixels after
        // rounding.
        std::vector<uint8_t> pixels(size_t(2480) * 3508);
        OrloClipRecord clips[ORLO_MAX_AREAS];
        OrloChartImage image{0, 0, 0, ORLO_MAX_AREAS, 0, clips, pixels.data()};
        QCOMPARE(Orlo_GetChartImage(&image, int(pixels.size())), 0);
        QCOMPARE(image.clipCount, int32_t(expected.size()));
        // Converts 0.01 mm to 300-dpi pixels, rounded: v * 300 / 2540 with half of 2540 added. A
        // left edge of 12000 gives 3601270 / 2540 = 1417.
        QVERIFY(std::abs(clips[0].left - (lead.left * 300 + 1270) / 2540) <= 2);
        QVERIFY(std::abs(clips[0].top - (lead.top * 300 + 1270) / 2540) <= 2);
    }

    // Ten cyan patches are checked against a list built in one buffer, where the entries follow
    // the header. All entries, or one wrong of ten, still give code 0. A second wrong entry gives
    // 16384.
    void colourCheck()
    {
        connectManual();
        OrloSimArea area = Area(2, 5, 3000, 3000, 1000, 1200);
        std::vector<float> inks(40, 0.0f);
        for (int i = 0; i < 10; ++i)
            inks[size_t(4 * i)] = 1.0f; // cyan solids: RGB 0, 255, 255
        OrloSimSheet sheet{21000, 29700, 1, &area, inks.data(), nullptr, 0, 0, 0};
        // The header and ten entries are allocated together because OrloColorCheckEntries reads
        // the entries that follow the list header.
        QByteArray buffer(int(sizeof(OrloColorCheckList) + 10 * sizeof(OrloColorCheckEntry)), '\0');
        auto* list = reinterpret_cast<OrloColorCheckList*>(buffer.data());
        list->flag = 1;
        list->count = 10;
        for (int i = 0; i < 10; ++i)
            OrloColorCheckEntries(list)[i] = {0, i / 5, i % 5, {0, 255, 255}, 0};
        QCOMPARE(recognise(sheet, nullptr, list).code, 0);
        Orlo_ExitMeasurement(0, 0);
        OrloSim_DeliverPending();
        OrloColorCheckEntries(list)[3].value[1] = 0; // one of ten differs: still a match
        QCOMPARE(recognise(sheet, nullptr, list).code, 0);
        Orlo_ExitMeasurement(0, 0);
        OrloSim_DeliverPending();
        OrloColorCheckEntries(list)[7].value[0] = 200;
        QCOMPARE(recognise(sheet, nullptr, list).code, 16384);
    }

    // A page as the program writes it passes the colour check the program builds for that page: the inks print
    // in the colours the default ink settings give them, a spot ink in the colour its page file names.
    void programPagePassesColourCheck_data()
    {
        // Each row gives a chart format and six patches of ink values, three, four or five per
        // patch according to the format.
        QTest::addColumn<int>("format");
        QTest::addColumn<QVector<QVector<float>>>("patches"); // ink values of a 2 x 3 grid
        QTest::newRow("RGB") << int(ChartDefinitionData::FormatRGB)
                             << QVector<QVector<float>>{{0, 255, 255}, {255, 0, 255}, {255, 255, 0},
                                                        {40, 90, 160}, {200, 120, 60}, {30, 30, 30}};
        QTest::newRow("CMYK") << int(ChartDefinitionData::FormatCMYK)
                              << QVector<QVector<float>>{{100, 0, 0, 0}, {0, 100, 0, 0}, {0, 0, 100, 0},
                                                         {0, 0, 0, 100}, {30, 60, 0, 10}, {50, 0, 50, 0}};
        QTest::newRow("five inks") << int(ChartDefinitionData::Format5Color)
                                   << QVector<QVector<float>>{{0, 0, 0, 0, 100}, {100, 0, 0, 0, 0},
                                                              {0, 80, 0, 0, 60}, {0, 0, 90, 0, 50},
                                                              {30, 0, 0, 20, 80}, {0, 50, 50, 0, 40}};
    }
    void programPagePassesColourCheck()
    {
        QFETCH(int, format);
        QFETCH(QVector<QVector<float>>, patches);
        ChartDefinitionData::Sheet sheet;
        sheet.Width = 20000;
        sheet.Height = 15000;
        sheet.AreaCount = 1;
        sheet.Areas[0] = {2, 3, 6};
        sheet.Placements[0] = {1000, 1000, 1000, 1000, 1200, 1200};
        sheet.PatchCount = 6;
        sheet.Patches = NewChartPatches(6);
        for (int k = 0; k < 6; ++k) {
            ChartDefinitionData::PatchColor& patch = sheet.Patches[k];
            patch.ID = k + 1;
            patch.Row = k / 3;
            patch.Column = k % 3;
            patch.ColorFormat = format;
            // Copies only as many values as the row holds, three to five. The rest of ColorValue
            // keeps what NewChartPatches gave it.
            std::copy(patches[k].begin(), patches[k].end(), patch.ColorValue);
        }
        const QString path = m_dir.filePath(QString("program%1.tif").arg(format));
        COutputImage writer(nullptr);
        const Magick::Image noTile;
        // RGB and CMYK pages are written at 8 bits and the five-ink page separated at 16.
        const bool written = format == ChartDefinitionData::FormatRGB ? writer.WriteRgbPage(path, &sheet, noTile, 8)
                             : format == ChartDefinitionData::FormatCMYK
                                 ? writer.WriteCmykPage(path, &sheet, noTile, 8)
                                 : writer.WriteSeparatedPage(path, &sheet, noTile, 16);
        QVERIFY(written);
        OrloColorCheckBuffer colours;
        // Builds the check list the program would send for this page from the default ink
        // settings. An empty list would make the check below prove nothing.
        BuildColorCheckList(sheet, Setting::UserEnvironment().Inks, &colours);
        QVERIFY(!colours.IsEmpty());

        connectManual();
        QCOMPARE(OrloSim_InsertSheetFile(path.toLocal8Bit().constData()), 0);
        QCOMPARE(Orlo_StartCapture(), 0);
        QCOMPARE(Orlo_StartPatchRecognition(0, 1, nullptr, 0, colours.List()), 0);
        OrloSim_DeliverPending();
        int32_t code = -1;
        OrloLayoutRecord layout;
        QCOMPARE(Orlo_GetPatchRecognitionResult2(&code, 0, &layout), 0);
        QCOMPARE(layout.patchCount, 6);
        QCOMPARE(code, 0);
    }

    // Spot inks on a page as the program writes it, read by the scanner: each ink's solid shows the colour the
    // ink settings define for it, its tints lead from the paper to that colour, and it darkens the cyan it
    // overprints. Row r of the sheet is spot ink r: tints 0, 25, 50, 75 and 100 %, then the solid over cyan.
    void spotInksPrintTheirColour()
    {
        // A 3 x 6 grid. Row r uses spot ink r in channel 4 + r.
        const int spotInks = 3, columns = 6; // Orange, Green, Red of the default ink settings
        ChartDefinitionData::Sheet sheet;
        sheet.Width = 20000;
        sheet.Height = 15000;
        sheet.AreaCount = 1;
        sheet.Areas[0] = {spotInks, columns, spotInks * columns};
        sheet.Placements[0] = {1000, 1000, 1000, 1000, 1200, 1200};
        sheet.PatchCount = spotInks * columns;
        sheet.Patches = NewChartPatches(size_t(sheet.PatchCount));
        for (int k = 0; k < sheet.PatchCount; ++k) {
            ChartDefinitionData::PatchColor& patch = sheet.Patches[k];
            patch.ID = k + 1;
            patch.Row = k / columns;
            patch.Column = k % columns;
            patch.ColorFormat = ChartDefinitionData::Format7Color;
            const int column = k % columns;
            // Columns 0 to 4 hold tints of 0, 25, 50, 75 and 100 %. Column 5 holds the solid with
            // cyan (channel 0) at 100. Patch 11, for example, is row 1, column 5: ColorValue[5] =
            // 100 and ColorValue[0] = 100.
            patch.ColorValue[4 + k / columns] = column < 5 ? 25.0f * float(column) : 100.0f;
            patch.ColorValue[0] = column < 5 ? 0.0f : 100.0f;
        }
        const QString path = m_dir.filePath("spotinks.tif");
        COutputImage writer(nullptr);
        QVERIFY(writer.WriteSeparatedPage(path, &sheet, Magick::Image(), 16));
        OrloLayoutRecord layout;
        std::vector<unsigned char> enlarged;
        // Recognition is given the program's layout, because the 0 % patches are bare paper and
        // can be placed only on the grid.
        BuildLayoutRecord(sheet, &layout, &enlarged); // the paper patches are found on the grid only

        connectManual();
        QCOMPARE(OrloSim_InsertSheetFile(path.toLocal8Bit().constData()), 0);
        QCOMPARE(Orlo_StartCapture(), 0);
        QCOMPARE(Orlo_StartPatchRecognition(0, 1, &layout, 0, nullptr), 0);
        OrloSim_DeliverPending();
        int32_t code = -1;
        OrloLayoutRecord found;
        QCOMPARE(Orlo_GetPatchRecognitionResult2(&code, 0, &found), 0);
        QCOMPARE(code, 0);
        QCOMPARE(found.patchCount, sheet.PatchCount);
        QCOMPARE(Orlo_StartMeasurement2(0, 1), 0);
        OrloSim_DeliverPending();
        // M1, D50, 2 degree, L*a*b*: the conditions the ink colours are defined in.
        const int options[4] = {2, 2, 0, 0};
        QVector<QVector<float>> lab;
        for (int k = 0; k < sheet.PatchCount; ++k) {
            std::vector<float> block(ORLO_BLOCK_SIZE, 0.0f);
            const int32_t selection[3] = {k, -1, -1};
            QCOMPARE(Orlo_SetOption(3, 12), 0);
            QCOMPARE(Orlo_GetData(selection, block.data(), ORLO_BLOCK_SIZE), 0);
            for (int group = 0; group < 4; ++group)
                QCOMPARE(Orlo_SetOption(group, options[group]), 0);
            float values[3];
            QCOMPARE(Orlo_CalculateData(values, 3, block.data(), ORLO_BLOCK_SIZE), 0);
            lab.append({values[0], values[1], values[2]});
        }
        const auto deltaE = [](const QVector<float>& a, const QVector<float>& b) {
            CalDeltaRecord d{};
            const float params[3] = {1, 1, 1};
            // A failing calculation gives 1e9, so any check that uses it fails rather than passing
            // on garbage.
            return CalcDeltaE(&d, a.constData(), b.constData(), 3, params) == 0 ? d.dE : 1e9f;
        };

        const InkChannelList inks = Setting::UserEnvironment().Inks;
        const QVector<float> paper = lab[0];
        // The 0 % patch of ink 0 serves as the paper reference for all rows.
        QVERIFY2(paper[0] > 93 && std::abs(paper[1]) < 2 && paper[2] < 0, "bare brightened paper");
        for (int r = 0; r < spotInks; ++r) {
            const InkChannel& ink = inks.at(4 + r);
            // The ink settings hold L*, a* and b* times 100.
            const QVector<float> defined = {ink.L / 100.0f, ink.a / 100.0f, ink.b / 100.0f};
            // Column 4, the 100 % tint, is the solid compared with the ink's defined colour.
            const QVector<float> solid = lab[r * columns + 4];
            for (int c = 0; c < columns; ++c) {
                const QVector<float>& v = lab[r * columns + c];
                qInfo("%s %s: defined %.2f/%.2f/%.2f, measured %.2f/%.2f/%.2f, dE00 %.2f", qPrintable(ink.name),
                      c < 5 ? qPrintable(QString("%1 %").arg(25 * c)) : "100 % over cyan", defined[0], defined[1],
                      defined[2], v[0], v[1], v[2], deltaE(v, defined));
            }
            const QString name = ink.name;
            QVERIFY2(deltaE(lab[r * columns], paper) < 0.01f, qPrintable(name));
            QVERIFY2(deltaE(solid, defined) <= 2.0f, qPrintable(name));
            for (int c = 1; c < 5; ++c) {
                const QVector<float>& lighter = lab[r * columns + c - 1];
                const QVector<float>& tint = lab[r * columns + c];
                // Each step of tint must move more than 1 further from paper, more than 1 closer
                // to the solid (not required for the last step, c == 4) and darker in L*.
                QVERIFY2(deltaE(tint, paper) > deltaE(lighter, paper) + 1.0f, qPrintable(name));
                QVERIFY2(deltaE(tint, solid) + 1.0f < deltaE(lighter, solid) || c == 4, qPrintable(name));
                QVERIFY2(tint[0] < lighter[0], qPrintable(name));
            }
            // The solid printed over cyan must be more than 5 L* darker than the solid alone.
            QVERIFY2(lab[r * columns + 5][0] + 5.0f < solid[0], qPrintable(name));
        }
    }

    void sheetFiles_data()
    {
        // Patch 0 is a cyan solid in every row, so the same check works for each format.
        QTest::addColumn<int>("samples"); // 3 RGB, 4 CMYK, 5 CMYK with a spot ink
        QTest::addColumn<int>("bits");
        QTest::newRow("RGB") << 3 << 8;
        QTest::newRow("CMYK") << 4 << 8;
        QTest::newRow("separated with spot ink") << 5 << 8;
        // The depth the chart writer uses for pages with more than four inks.
        QTest::newRow("separated with spot ink, 16 bits") << 5 << 16;
    }

    void sheetFiles()
    {
        // A 50 x 50 mm page at 150 dpi with a 2 x 2 grid of 10 mm patches; patch 0 is a cyan solid.
        QFETCH(int, samples);
        QFETCH(int, bits);
        // At 150 dpi, 50 mm is about 295 pixels, 10 mm about 59 and 15 mm about 89. The grid
        // starts 10 mm in, with 5 mm gaps between patches.
        const int side = 295, patch = 59, pitch = 89, origin = 59;
        const QString path = m_dir.filePath(QString("page%1_%2.tif").arg(samples).arg(bits));
        TIFF* tif = TIFFOpen(path.toLocal8Bit().constData(), "w");
        QVERIFY(tif);
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, side);
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, side);
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, bits);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samples);
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, samples == 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_SEPARATED);
        if (samples == 5) {
            // The fifth sample is marked as an extra sample of unspecified meaning.
            const uint16_t extra[1] = {EXTRASAMPLE_UNSPECIFIED};
            TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
        }
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        TIFFSetField(tif, TIFFTAG_XRESOLUTION, 150.0f);
        TIFFSetField(tif, TIFFTAG_YRESOLUTION, 150.0f);
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, side);
        std::vector<uint8_t> row(size_t(side * samples));
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // A pixel lies in a patch when it is past the origin, within the 2 x 2 grid, and
                // inside the first 59 pixels of its 89-pixel pitch. x = 150 gives 91, so gx = 1
                // with remainder 2: inside. x = 130 gives 71, remainder 71: in the gap.
                const int gx = (x - origin) / pitch, gy = (y - origin) / pitch;
                const bool inPatch = x >= origin && y >= origin && gx < 2 && gy < 2 &&
                                     (x - origin) % pitch < patch && (y - origin) % pitch < patch;
                const int index = gy * 2 + gx;
                uint8_t* p = &row[size_t(x * samples)];
                // Patch 0 gets cyan, patch 1 magenta, patch 2 yellow, all at 255, and patch 3
                // black at 128.
                const uint8_t ink[4] = {uint8_t(inPatch && index == 0 ? 255 : 0), uint8_t(inPatch && index == 1 ? 255 : 0),
                                        uint8_t(inPatch && index == 2 ? 255 : 0), uint8_t(inPatch && index == 3 ? 128 : 0)};
                if (samples == 3) {
                    for (int c = 0; c < 3; ++c)
                        p[c] = uint8_t((255 - ink[c]) * (255 - ink[3]) / 255);
                } else {
                    std::memcpy(p, ink, 4);
                    if (samples == 5)
                        p[4] = inPatch ? 200 : 0; // spot ink, ignored
                }
            }
            // Multiplying by 257 maps 0 to 255 exactly onto 0 to 65535. The wide row is built
            // every time but written only for 16 bits.
            std::vector<uint16_t> wide(row.begin(), row.end());
            for (uint16_t& v : wide)
                v = uint16_t(v * 257);
            void* written = bits == 16 ? static_cast<void*>(wide.data()) : static_cast<void*>(row.data());
            // TIFFWriteScanline returns 1 when the row is written.
            QCOMPARE(TIFFWriteScanline(tif, written, uint32_t(y), 0), 1);
        }
        TIFFClose(tif);

        connectManual();
        QCOMPARE(OrloSim_InsertSheetFile(path.toLocal8Bit().constData()), 0);
        QCOMPARE(Orlo_StartCapture(), 0);
        int32_t w = 0, h = 0, b = 0;
        QCOMPARE(Orlo_GetCaptureResult(&w, &h, &b, nullptr, nullptr), 0);
        // The capture has twice the file's pixel count on each side.
        QCOMPARE(w, 2 * side);
        QCOMPARE(h, 2 * side);
        QCOMPARE(Orlo_StartPatchRecognition(0, 1, nullptr, 0, nullptr), 0);
        OrloSim_DeliverPending();
        int32_t code = -1;
        OrloLayoutRecord layout;
        QCOMPARE(Orlo_GetPatchRecognitionResult2(&code, 0, &layout), 0);
        QCOMPARE(layout.patchCount, 4);
        QCOMPARE(layout.areaCounts[0][0], 2);
        // The patch width is about 1000, 10 mm in 0.01 mm, within 9.
        QVERIFY(std::abs(layout.areaGeometry[0][2] - 1000) <= 9);
        const std::vector<float> block = measuredBlock(0);
        QCOMPARE(int(block.size()), ORLO_BLOCK_SIZE);
        // Cyan solid: red end absorbed, blue end kept.
        QVERIFY(block[27] < 0.1f && block[8] > 0.6f);
    }

    void libtiffAfterImageMagick_data()
    {
        // Each row names what is written or read, as "qr:" or "sheet:" with a path, and the code
        // the call must return. The PNG sheet is expected to return 0.
        QTest::addColumn<bool>("magickWrote"); // the image library's last TIFF use on this thread: a write, else a read
        QTest::addColumn<QString>("use");
        QTest::addColumn<int>("expected");
        for (bool wrote : {false, true}) {
            const char* after = wrote ? "after a write" : "after a read";
            QTest::addRow("QR picture into a missing folder, %s", after) << wrote << "qr:missing/qr.tif" << 1011;
            QTest::addRow("QR picture on a full disk, %s", after) << wrote << "qr:/dev/full" << 1011;
            QTest::addRow("sheet with its strip cut short, %s", after) << wrote << "sheet:cut.tif" << 1005;
            QTest::addRow("sheet that is a PNG, %s", after) << wrote << "sheet:page.png" << 0;
        }
    }

    void libtiffAfterImageMagick()
    {
        // The image library leaves its libtiff handlers installed, reporting into the exception of this thread's
        // last TIFF read or write, long gone by now: our own libtiff errors must not reach them.
        QFETCH(bool, magickWrote);
        QFETCH(QString, use);
        QFETCH(int, expected);
        const bool qr = use.startsWith("qr:");
        const QString target = use.mid(use.indexOf(':') + 1);
        const QString path = target.startsWith('/') ? target : m_dir.filePath(target);
        // The full-disk row needs /dev/full and is skipped where it does not exist.
        if (path == "/dev/full" && !QFile::exists(path))
            QSKIP("no /dev/full here");
        if (use == "sheet:cut.tif") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // A 20 x 20 five-sample picture needs 2000 pixel bytes but gets only 1000, while its
            // header claims the full strip.
            file.write(HandMadeTiff(20, 20, true, 300, 1, 20 * 20 * 5 / 2));
        } else if (use == "sheet:page.png") {
            QImage page(60, 60, QImage::Format_RGB32);
            page.fill(Qt::white);
            QVERIFY(page.save(path));
        }

        // ImageMagick writes, and for the read rows also reads, a TIFF first, so its libtiff
        // handlers are in place before the scanner library's own TIFF work fails.
        Magick::InitializeMagick(nullptr);
        const std::string magickFile = QFile::encodeName(m_dir.filePath("magick.tif")).toStdString();
        Magick::Image(Magick::Geometry(8, 8), Magick::Color("white")).write(magickFile);
        if (!magickWrote)
            Magick::Image().read(magickFile);

        if (qr) {
            const QByteArray record = MakeSheetRecord("QR", 1, 1, {1, 1, 1}, "text");
            QCOMPARE(Orlo_CreateBarcodeImage(QFile::encodeName(path).constData(),
                                             reinterpret_cast<const uint8_t*>(record.constData()), 1, 7),
                     expected);
        } else {
            QCOMPARE(OrloSim_InsertSheetFile(QFile::encodeName(path).constData()), expected);
        }
    }

    // Each row gives the condition and illuminant for the scanner options, the illuminant id the
    // colour library takes for the same light, and the observer. The UV cut row pairs 15 with 160.
    void values_data()
    {
        QTest::addColumn<int>("condition");
        QTest::addColumn<int>("illuminant");
        QTest::addColumn<int>("vexId");
        QTest::addColumn<int>("observer");
        for (int observer : {0, 1}) {
            QTest::addRow("D50/%d", observer) << 2 << 2 << 2 << observer;
            QTest::addRow("D65/%d", observer) << 3 << 3 << 3 << observer;
            QTest::addRow("UV cut/%d", observer) << 15 << 15 << 160 << observer;
        }
    }

    void values()
    {
        QFETCH(int, condition);
        QFETCH(int, illuminant);
        QFETCH(int, vexId);
        QFETCH(int, observer);
        connectManual();
        OrloSimArea area = Area(1, 1, 3000, 3000, 1000, 1000);
        const float inks[4] = {0.3f, 0.6f, 0.1f, 0.05f};
        OrloSimSheet sheet{21000, 29700, 1, &area, inks, nullptr, 0, 0, 0};
        QCOMPARE(recognise(sheet).code, 0);
        const std::vector<float> block = measuredBlock(0);
        QCOMPARE(int(block.size()), ORLO_BLOCK_SIZE);
        QVERIFY(block[0] > 0 && block[100] != 0);
        QCOMPARE(Orlo_SetOption(0, condition), 0);
        QCOMPARE(Orlo_SetOption(1, illuminant), 0);
        QCOMPARE(Orlo_SetOption(2, observer), 0);
        // For condition 15 the reference spectrum is the second 36 values of the block; otherwise
        // it is the first.
        const float* reflectance = block.data() + (condition == 15 ? 36 : 0);
        for (int kind : {0, 1, 2}) {
            QCOMPARE(Orlo_SetOption(3, kind), 0);
            float out[3];
            QCOMPARE(Orlo_CalculateData(out, 3, block.data(), ORLO_BLOCK_SIZE), 0);
            CalColorRecord rec{};
            rec.type = kind;
            rec.observer = observer;
            rec.illuminant = vexId;
            // The library computes the reference from the same spectrum, kind, observer and
            // illuminant, and the scanner's result must agree within 1e-5.
            QCOMPARE(SpectrumToColor(reflectance, 36, &rec), 0);
            for (int c = 0; c < 3; ++c)
                QVERIFY2(std::fabs(out[c] - rec.values[c]) <= 1e-5f, qPrintable(QString::number(kind)));
            // The patch data of the run gives the same values.
            const int32_t sel[3] = {0, -1, -1};
            float fetched[3];
            // Orlo_GetData uses the options now set, so its third value must equal the calculated
            // one.
            QCOMPARE(Orlo_GetData(sel, fetched, 3), 0);
            QCOMPARE(fetched[2], out[2]);
        }
        // Option 11 returns the 36-value spectrum itself. A 3-value buffer is refused for it.
        QCOMPARE(Orlo_SetOption(3, 11), 0);
        float spectrum[36];
        QCOMPARE(Orlo_CalculateData(spectrum, 36, block.data(), ORLO_BLOCK_SIZE), 0);
        QCOMPARE(spectrum[10], reflectance[10]);
        QVERIFY(Orlo_CalculateData(spectrum, 3, block.data(), ORLO_BLOCK_SIZE) != 0);
    }

    void densities()
    {
        const float cyan[4] = {1, 0, 0, 0};
        float block[ORLO_BLOCK_SIZE];
        connectManual();
        OrloSimArea area = Area(1, 1, 3000, 3000, 1000, 1000);
        OrloSimSheet sheet{21000, 29700, 1, &area, cyan, nullptr, 0, 0, 0};
        QCOMPARE(recognise(sheet).code, 0);
        std::vector<float> b = measuredBlock(0);
        std::copy(b.begin(), b.end(), block);
        // For a cyan solid, each of these density settings must give a first value above 1 and
        // above the other two.
        for (int status : {3, 4, 5, 6, 7, 15}) {
            QCOMPARE(Orlo_SetOption(3, status), 0);
            float d[4];
            QCOMPARE(Orlo_CalculateData(d, 4, block, ORLO_BLOCK_SIZE), 0);
            QVERIFY2(d[0] > d[1] && d[0] > d[2] && d[0] > 1.0f, qPrintable(QString::number(status)));
        }
    }

    // Registering D50's own spectrum as the user illuminant must reproduce plain D50. The cyan
    // tint gets a looser tolerance than the grey.
    void userIlluminant_data()
    {
        QTest::addColumn<QVector<float>>("inks");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("neutral grey") << QVector<float>{0, 0, 0, 0.4f} << 0.1;
        QTest::newRow("cyan tint") << QVector<float>{0.4f, 0, 0, 0} << 1.0;
    }

    void userIlluminant()
    {
        QFETCH(QVector<float>, inks);
        QFETCH(double, tolerance);
        connectManual();
        OrloSimArea area = Area(1, 1, 3000, 3000, 1000, 1000);
        OrloSimSheet sheet{21000, 29700, 1, &area, inks.constData(), nullptr, 0, 0, 0};
        QCOMPARE(recognise(sheet).code, 0);
        const std::vector<float> block = measuredBlock(0);
        const CalIlluminantSlot* table = nullptr;
        int count = 0;
        QCOMPARE(GetIlluminantTable(&table, &count), 0);
        const CalIlluminantSlot* d50 = std::find_if(table, table + count, [](const CalIlluminantSlot& s) { return s.id == 2; });
        QVERIFY(d50 != table + count);
        float plain[3], user[3];
        Orlo_SetOption(0, 2);
        Orlo_SetOption(2, 0);
        Orlo_SetOption(3, 0);
        Orlo_SetOption(1, 2);
        QCOMPARE(Orlo_CalculateData(plain, 3, block.data(), ORLO_BLOCK_SIZE), 0);
        // The user illuminant is then selected as setting 14 of group 1.
        QCOMPARE(Orlo_RegisterUserIlluminant(d50->spd), 0);
        Orlo_SetOption(1, 14);
        QCOMPARE(Orlo_CalculateData(user, 3, block.data(), ORLO_BLOCK_SIZE), 0);
        for (int c = 0; c < 3; ++c)
            QVERIFY2(std::fabs(plain[c] - user[c]) <= tolerance,
                     qPrintable(QString("%1: %2 vs %3").arg(c).arg(plain[c]).arg(user[c])));
    }

    void bounds()
    {
        connectManual();
        OrloSimArea area = Area(2, 3, 3000, 3000, 1000, 1200);
        const std::vector<float> inks = DistinctInks(6);
        OrloSimSheet sheet{21000, 29700, 1, &area, inks.data(), nullptr, 0, 0, 0};
        QCOMPARE(recognise(sheet).code, 0);
        OrloMeasurePoint points[5];
        // Filled with 0x5a so that any point written past the given count would show.
        std::memset(points, 0x5a, sizeof points);
        int32_t count = 3;
        QCOMPARE(Orlo_GetMeasurePoint(points, &count), 0);
        QCOMPARE(count, 3);
        // Only 3 of the 6 points are written when the count allows 3, so point 3 keeps the fill.
        QCOMPARE(points[3].x, 0x5a5a5a5a);

        int32_t w = 0, h = 0, b = 0;
        QCOMPARE(Orlo_GetCaptureResult(&w, &h, &b, nullptr, nullptr), 0);
        QCOMPARE(b, 8);
        QByteArray pixels(w * h, '\0');
        // An image one pixel narrower than the capture is refused; the exact size is accepted.
        OrloImage wrong{w - 1, h, 8, reinterpret_cast<uint8_t*>(pixels.data())};
        QVERIFY(Orlo_GetCaptureResult(&w, &h, &b, nullptr, &wrong) != 0);
        OrloImage right{w, h, 8, reinterpret_cast<uint8_t*>(pixels.data())};
        QCOMPARE(Orlo_GetCaptureResult(&w, &h, &b, nullptr, &right), 0);
        QCOMPARE(uchar(pixels[0]), uchar(255)); // paper

        QByteArray small(101, '\x11');
        OrloClipRecord clips[2];
        // The clip capacity starts at 0, so no clips are written. The pixel size of 100 bytes must
        // leave byte 100 of the 101-byte buffer untouched.
        OrloChartImage image{0, 0, 0, 0, 0, clips, reinterpret_cast<uint8_t*>(small.data())};
        QCOMPARE(Orlo_GetChartImage(&image, 100), 0);
        QCOMPARE(small[100], '\x11');
        QCOMPARE(image.clipCount, 0);
        image.clipCapacity = 2;
        QCOMPARE(Orlo_GetChartImage(&image, 100), 0);
        QCOMPARE(image.clipCount, 1);
        QCOMPARE(image.width, w);
        image.pixels = nullptr;
        // A null pixel buffer, or a size of 0, is refused with 1005.
        QCOMPARE(Orlo_GetChartImage(&image, 100), 1005);
        image.pixels = reinterpret_cast<uint8_t*>(small.data());
        QCOMPARE(Orlo_GetChartImage(&image, 0), 1005);
    }

    // Codes for events raised directly through the simulator, one row per code.
    void injectedEvents_data()
    {
        QTest::addColumn<int>("code");
        for (int code : {0, 101, 102, 103, 201, 202, 203, 204, 205, 206, 301, 12, 302})
            QTest::addRow("%d", code) << code;
    }

    void injectedEvents()
    {
        QFETCH(int, code);
        connectManual();
        OrloSim_RaiseEvent(code, 3, 4);
        QCOMPARE(OrloSim_DeliverPending(), 1);
        QCOMPARE(EventLog::events().size(), 1);
        QCOMPARE(EventLog::events()[0].code, code);
        QCOMPARE(EventLog::events()[0].value, 3);
        QCOMPARE(EventLog::events()[0].count, 4);
        OrloStatus status{};
        QCOMPARE(Orlo_GetStatus(&status), 0);
        // Only 101 changes the reported state; after the others it stays 1.
        QCOMPARE(status.state, code == 101 ? 101 : 1);
    }

    // Before connecting, the option, calculation and device-list calls work and the rest refuse.
    // The test then checks forced failures, forced recognition codes and layouts, a failed capture
    // and a forced premeasurement error.
    void faults()
    {
        // Library-side calls work without a connection, the rest refuse.
        float out[3];
        float block[ORLO_BLOCK_SIZE] = {0.5f};
        // Only the first 72 values, two 36-value spectra, are set to 0.5.
        std::fill(block, block + 72, 0.5f);
        QCOMPARE(Orlo_SetOption(3, 0), 0);
        QCOMPARE(Orlo_CalculateData(out, 3, block, ORLO_BLOCK_SIZE), 0);
        OrloDeviceEntry devices[10];
        int32_t n = 0;
        QCOMPARE(Orlo_GetDeviceList(devices, &n, 10), 0);
        QCOMPARE(n, 1);
        QCOMPARE(QByteArray(devices[0].identity, 8), QByteArray("ORS00001"));
        OrloStatus status;
        OrloSystemInfo info;
        int32_t job = 1;
        const char name[16] = "x";
        QVERIFY(Orlo_GetStatus(&status) != 0);
        QVERIFY(Orlo_GetSystemInfo(&info) != 0);
        QVERIFY(Orlo_RegisterJob(&job, name, 1, 0) != 0);
        QVERIFY(Orlo_StartCapture() != 0);
        QVERIFY(Orlo_StartMeasurement2(0, 1) != 0);
        QVERIFY(Orlo_Disconnect() != 0);
        QVERIFY(JIG_TileMeasurement(block, 7) != 0);

        OrloDeviceEntry bad{};
        bad.kind = 0;
        QVERIFY(Orlo_Connect(&bad, "t") != 0);
        OrloDeviceEntry usb{};
        usb.kind = 1;
        std::memcpy(usb.name, "usb0", 4);
        OrloSim_FailNext("Orlo_Connect", 1901);
        // The forced 1901 is returned although the connection is made: status and disconnect work
        // right after.
        QCOMPARE(Orlo_Connect(&usb, "t"), 1901); // connected, another computer too
        QCOMPARE(Orlo_GetStatus(&status), 0);
        QCOMPARE(Orlo_Disconnect(), 0);
        connectManual();
        QCOMPARE(Orlo_GetSystemInfo(&info), 0);
        QCOMPARE(QByteArray(info.serial, 8), QByteArray("ORS00001"));

        OrloSim_FailNext("Orlo_GetStatus", 77);
        QCOMPARE(Orlo_GetStatus(&status), 77);
        // A forced failure applies to one call only; the next call succeeds.
        QCOMPARE(Orlo_GetStatus(&status), 0);

        OrloSimArea area = Area(1, 2, 3000, 3000, 1000, 1200);
        const std::vector<float> inks = DistinctInks(2);
        OrloSimSheet sheet{21000, 29700, 1, &area, inks.data(), nullptr, 0, 0, 0};
        QCOMPARE(OrloSim_InsertSheet(&sheet), 0);
        QCOMPARE(Orlo_StartCapture(), 0);
        OrloSim_FailNext("Orlo_StartPatchRecognition", 1001);
        QCOMPARE(Orlo_StartPatchRecognition(0, 1, nullptr, 0, nullptr), 1001);
        // Forces the next recognition to report 16384 without failing the start call.
        OrloSim_SetNextRecognition(16384, nullptr, nullptr, 0);
        QCOMPARE(Orlo_StartPatchRecognition(0, 1, nullptr, 0, nullptr), 0);
        int32_t code = 0;
        OrloLayoutRecord layout;
        QCOMPARE(Orlo_GetPatchRecognitionResult2(&code, 0, &layout), 0);
        QCOMPARE(code, 16384);

        // A forced layout is handed over as it is, however odd; points follow it.
        OrloLayoutRecord odd{};
        odd.width = 21000;
        odd.height = 29700;
        odd.areaCount = 60;
        odd.patchCount = 7;
        odd.areaCounts[0][0] = 2;
        odd.areaCounts[0][1] = 3;
        odd.areaCounts[0][2] = 6;
        odd.areaCounts[1][0] = -1;
        odd.areaCounts[1][1] = 0;
        odd.areaCounts[1][2] = 1;
        const int32_t geometry[6] = {-500, -300, 1000, 1000, 2000000000, 1500};
        std::memcpy(odd.areaGeometry[0], geometry, sizeof geometry);
        OrloSim_SetNextRecognition(0, &odd, nullptr, 0);
        QCOMPARE(Orlo_StartPatchRecognition(0, 1, nullptr, 0, nullptr), 0);
        QCOMPARE(Orlo_GetPatchRecognitionResult2(&code, 0, &layout), 0);
        QCOMPARE(code, 0);
        QCOMPARE(layout.areaCount, 60);
        QCOMPARE(layout.areaGeometry[0][0], -500);
        OrloMeasurePoint points[8];
        n = 8;
        QCOMPARE(Orlo_GetMeasurePoint(points, &n), 0);
        QCOMPARE(n, 6);
        QCOMPARE(points[3].row, 1);
        QCOMPARE(points[3].x, 0);

        // With a failed capture the call still returns 0, but the record starts with "FAIL".
        OrloSim_SetCaptureFail(1);
        OrloCaptureText text{};
        QCOMPARE(Orlo_GetCaptureResult(nullptr, nullptr, nullptr, &text, nullptr), 0);
        QCOMPARE(QByteArray(text.record, 4), QByteArray("FAIL"));
        OrloSim_SetPremeasurementError(7);
        QCOMPARE(Orlo_GetPremeasurementError(0, 0), 7);
    }

    // The tile measurement refuses 6 tiles, and also 7 after event 101. Once the status is forced,
    // each 7-tile call fills its blocks with non-zero data.
    void jig()
    {
        connectManual();
        std::vector<float> blocks(14 * ORLO_BLOCK_SIZE);
        QVERIFY(JIG_TileMeasurement(blocks.data(), 6) != 0);
        OrloSim_RaiseEvent(101, 0, 0);
        QVERIFY(JIG_TileMeasurement(blocks.data(), 7) != 0);
        OrloSim_ForceStatus(-1, -1, -1, 1);
        for (int t = 0; t < 7; ++t) {
            QCOMPARE(JIG_TileMeasurement(blocks.data() + t * ORLO_BLOCK_SIZE, 7), 0);
            QVERIFY(std::any_of(blocks.begin() + t * ORLO_BLOCK_SIZE, blocks.begin() + (t + 1) * ORLO_BLOCK_SIZE,
                                [](float v) { return v != 0; }));
        }
    }

    // Left to itself the scanner holds the strip the tile measurement asks for: strip No.2 when the blocks follow
    // those of strip No.1, strip No.1 at every other start (the first, after Back, a new opening, a new dialog).
    void jigStripAsTheDialogAsks()
    {
        connectManual();
        OrloSim_ForceStatus(-1, -1, -1, 1);
        std::vector<float> dialog(14 * ORLO_BLOCK_SIZE), other(14 * ORLO_BLOCK_SIZE);
        // 1: WHITE ... RED, 2: ORANGE ... BLACK (by the first tile at 450 nm and the last at 680 nm), else 0.
        const auto strip = [](const float* blocks) {
            // Reads the first tile's value 7 and the seventh tile's value 30; the comment above
            // gives their wavelengths. High values mean strip 1, low ones strip 2, anything else
            // 0.
            const float first = blocks[7], last = blocks[6 * ORLO_BLOCK_SIZE + 30];
            return first > 0.7f && last > 0.4f ? 1 : first < 0.3f && last < 0.1f ? 2 : 0;
        };
        // Each step writes seven tiles at firstTile into one of two buffers. A start right after
        // the buffer's strip-1 blocks reads strip 2, repeated starts there stay strip 2, and a
        // start in another buffer restarts at strip 1.
        const struct {
            std::vector<float>* blocks;
            int firstTile;
            int strip;
        } steps[] = {{&dialog, 0, 1}, {&dialog, 7, 2}, {&dialog, 0, 1}, {&dialog, 0, 1}, {&dialog, 7, 2},
                     {&dialog, 7, 2}, {&other, 0, 1}, {&other, 7, 2}, {&dialog, 7, 1}};
        for (const auto& step : steps) {
            float* at = step.blocks->data() + step.firstTile * ORLO_BLOCK_SIZE;
            QCOMPARE(JIG_TileMeasurement(at, 7), 0);
            QCOMPARE(strip(at), step.strip);
        }
        // After OrloSim_SetTileStrip(1), even a start at the buffer's first tile reads strip 2.
        OrloSim_SetTileStrip(1);
        QCOMPARE(JIG_TileMeasurement(dialog.data(), 7), 0);
        QCOMPARE(strip(dialog.data()), 2);
    }

    // The reference tiles read as their names say (D50, 2 degree, as the tile measurement computes them): greys
    // neutral, chromatic tiles in their hue (a range in degrees; none for a grey).
    void referenceTiles_data()
    {
        QTest::addColumn<int>("tile");
        QTest::addColumn<double>("hueFrom");
        QTest::addColumn<double>("hueTo");
        // NaN marks a grey tile that has no hue range.
        const double grey = std::nan("");
        const char* const greys[] = {"WHITE", "PALE GREY", "MID GREY", "DIFF. GREY", "DEEP GREY"};
        for (int t = 0; t < 5; ++t)
            QTest::newRow(greys[t]) << t << grey << grey;
        QTest::newRow("DEEP PINK") << 5 << -15.0 << 35.0;
        QTest::newRow("RED") << 6 << 20.0 << 50.0;
        QTest::newRow("ORANGE") << 7 << 50.0 << 80.0;
        QTest::newRow("YELLOW") << 8 << 80.0 << 105.0;
        QTest::newRow("GREEN") << 9 << 120.0 << 160.0;
        QTest::newRow("DIFF. GREEN") << 10 << 110.0 << 160.0;
        QTest::newRow("CYAN") << 11 << 190.0 << 245.0;
        QTest::newRow("DEEP BLUE") << 12 << 260.0 << 310.0;
        QTest::newRow("BLACK") << 13 << grey << grey;
    }

    void referenceTiles()
    {
        QFETCH(int, tile);
        QFETCH(double, hueFrom);
        QFETCH(double, hueTo);
        connectManual();
        OrloSim_ForceStatus(-1, -1, -1, 1);
        std::vector<float> blocks(14 * ORLO_BLOCK_SIZE);
        // The two calls fill tiles 0 to 6 and 7 to 13 of one buffer, the second strip following
        // the first.
        QCOMPARE(JIG_TileMeasurement(blocks.data(), 7), 0);
        QCOMPARE(JIG_TileMeasurement(blocks.data() + 7 * ORLO_BLOCK_SIZE, 7), 0);
        CalColorRecord rec{};
        rec.type = 0;
        rec.observer = 0;
        rec.illuminant = 2;
        QCOMPARE(SpectrumToColor(blocks.data() + tile * ORLO_BLOCK_SIZE, 36, &rec), 0);
        const float a = rec.values[1], b = rec.values[2];
        const QString lab = QStringLiteral("L* %1 a* %2 b* %3").arg(rec.values[0]).arg(a).arg(b);
        if (std::isnan(hueFrom)) {
            QVERIFY2(std::abs(a) <= 1.5f && std::abs(b) <= 1.5f, qPrintable(lab));
            return;
        }
        // A hue below the range start gets 360 added, so ranges may start below 0. For "RED" (20
        // to 50), a hue of -170 becomes 190 and fails.
        double hue = std::atan2(b, a) * 180.0 / M_PI;
        if (hue < hueFrom)
            hue += 360.0;
        // Chromatic tiles also need a chroma of at least 15.
        QVERIFY2(std::hypot(a, b) >= 15.0f && hue <= hueTo, qPrintable(lab));
    }

    void deltaE2000_data()
    {
        // Sharma, Wu and Dalal, Color Res. Appl. 30(1):21-30 (2005), Table 1.
        QTest::addColumn<QVector<float>>("pair");
        QTest::addColumn<double>("expected");
        QTest::newRow("1") << QVector<float>{50, 2.6772f, -79.7751f, 50, 0, -82.7485f} << 2.0425;
        QTest::newRow("7") << QVector<float>{50, 0, 0, 50, -1, 2} << 2.3669;
        QTest::newRow("10") << QVector<float>{50, 2.49f, -0.001f, 50, -2.49f, 0.001f} << 7.1792;
        QTest::newRow("17") << QVector<float>{50, 2.5f, 0, 73, 25, -18} << 27.1492;
        QTest::newRow("25") << QVector<float>{60.2574f, -34.0099f, 36.2677f, 60.4626f, -34.1751f, 39.4387f} << 1.2644;
    }

    void deltaE2000()
    {
        QFETCH(QVector<float>, pair);
        QFETCH(double, expected);
        float out = -1;
        // Each pair is checked in both orders, so the result must not depend on which colour comes
        // first.
        QCOMPARE(JIG_CalculateDeltaE2000(&out, pair.constData(), pair.constData() + 3), 0);
        QVERIFY(std::fabs(out - expected) < 1e-4);
        QCOMPARE(JIG_CalculateDeltaE2000(&out, pair.constData() + 3, pair.constData()), 0);
        QVERIFY(std::fabs(out - expected) < 1e-4);
        QVERIFY(JIG_CalculateDeltaE2000(nullptr, pair.constData(), pair.constData()) != 0);
        QVERIFY(JIG_CalculateDeltaE2000(&out, nullptr, pair.constData()) != 0);
        // A refused call leaves NaN in the output, so a stale value cannot pass as a result.
        QVERIFY(std::isnan(out));
    }
};

// Runs without a GUI. QCoreApplication still gives applicationDirPath, where BarcodeSizes looks
// for its list.
QTEST_GUILESS_MAIN(TestOrloSdk)
#include "tst_orlosdk.moc"
