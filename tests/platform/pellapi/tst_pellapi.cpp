// The simulated handheld through its control header and its trigger file.

#include "PellSim.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstddef>

using ButtonStates = QVector<QPair<int, int>>;
// Registering the vector of (scan, held) pairs as a metatype is what lets
// QTest::addColumn<ButtonStates> and QFETCH use it in the trigger rows.
Q_DECLARE_METATYPE(ButtonStates)

class TestPellApi : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Set by ZUEnumDevice in init() before every slot and passed to every ZU call; init() zeroes
    // it first so a failed enumeration cannot leave the previous slot's value.
    int m_handle = 0;

    // initTestCase gives this same path to the simulator through PELL_SIM_TRIGGER, so what
    // writeTrigger writes is what the simulator reads; m_dir lives as long as the object, so the
    // path stays fixed.
    QString triggerPath() const { return m_dir.filePath("trigger.txt"); }

    // Opening WriteOnly truncates, so each call leaves exactly one line in the file. A failed open
    // is recorded as a test failure, but it only returns from this helper and the calling slot
    // goes on.
    void writeTrigger(const QByteArray &line)
    {
        QFile f(triggerPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(line + "\n");
    }

    // The next n button states, one call each.
    ButtonStates readButtons(int n)
    {
        ButtonStates states;
        for (int i = 0; i < n; ++i) {
            int scan = -1, held = -1;
            // The read stops at the first nonzero return, so the result can be shorter than n. The
            // -1 presets make an output the call did not write stand out against the (0, 0) of an
            // empty queue.
            if (ZUGetButtonStatus(m_handle, &scan, &held) != 0)
                break;
            states.push_back({scan, held});
        }
        return states;
    }

private slots:
    // This runs once before any slot, so the simulator sees the variable before the first
    // PellSim_Reset and ZUEnumDevice in init().
    void initTestCase() { qputenv("PELL_SIM_TRIGGER", triggerPath().toLocal8Bit()); }

    void init()
    {
        // Resetting and deleting a leftover trigger file here keeps a row's queued samples,
        // buttons or trigger from reaching the next slot.
        PellSim_Reset();
        QFile::remove(triggerPath());
        m_handle = 0;
        QCOMPARE(ZUEnumDevice(&m_handle), 0);
        // After each reset the one device enumerates as handle 1. propertiesAndUnplug expects the
        // same 1 in its call log.
        QCOMPARE(m_handle, 1);
    }

    void infoRecord()
    {
        // These checks pin the record's layout: 104 bytes in all, serial at byte 8, and modelCode
        // in the last four bytes at offset 100.
        QCOMPARE(sizeof(PellDeviceInfo), size_t(104));
        QCOMPARE(offsetof(PellDeviceInfo, serial), size_t(8));
        QCOMPARE(offsetof(PellDeviceInfo, modelCode), size_t(100));
        PellDeviceInfo info{};
        QCOMPARE(ZUGetDevInfo(m_handle, &info), 0);
        QCOMPARE(info.serial, 1234567);
        QCOMPARE(info.modelCode, 200);
        // Handle 0 is never enumerated, so the lookup must fail.
        QVERIFY(ZUGetDevInfo(0, &info) != 0);
    }

    void samples()
    {
        // Three samples of four ink amounts (c, m, y, k): paper, a cyan solid and a black solid.
        // That is why index 2 is read as xyzBlack below.
        const float inks[12] = {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1};
        PellSim_QueueSamples(inks, 3);
        // Queued sets are not visible until a measurement takes them.
        QCOMPARE(ZUGetNumSamples(m_handle), 0);
        QCOMPARE(ZUDoMeasurement(m_handle), 0);
        QCOMPARE(ZUGetNumSamples(m_handle), 3);
        float paper[PELL_BLOCK_SIZE], cyan[PELL_BLOCK_SIZE], xyzPaper[3], xyzBlack[3];
        QCOMPARE(ZUGetPreRadianceFactor(m_handle, 0, paper), 0);
        QCOMPARE(ZUGetPreRadianceFactor(m_handle, 1, cyan), 0);
        // Index 3 is one past the three samples, so the call must fail.
        QVERIFY(ZUGetPreRadianceFactor(m_handle, 3, cyan) != 0);
        QVERIFY(cyan[30] < 0.2f * paper[30]); // 680 nm: cyan absorbs red
        QCOMPARE(ZUGetColor(m_handle, 0, xyzPaper), 0);
        QCOMPARE(ZUGetColor(m_handle, 2, xyzBlack), 0);
        QVERIFY(xyzPaper[1] > 70 && xyzBlack[1] < 10);
        // The next measurement takes the next set; none queued leaves no samples.
        QCOMPARE(ZUDoMeasurement(m_handle), 0);
        QCOMPARE(ZUGetNumSamples(m_handle), 0);
    }

    void buttonQueue()
    {
        PellSim_QueueButton(0, 1);
        PellSim_QueueButton(1, 0);
        int scan = -1, held = -1;
        QCOMPARE(ZUGetButtonStatus(m_handle, &scan, &held), 0);
        QCOMPARE(qMakePair(scan, held), qMakePair(0, 1));
        QCOMPARE(ZUGetButtonStatus(m_handle, &scan, &held), 0);
        QCOMPARE(qMakePair(scan, held), qMakePair(1, 0));
        // Once the two queued presses are used up, an empty queue still returns success, with (0,
        // 0).
        QCOMPARE(ZUGetButtonStatus(m_handle, &scan, &held), 0);
        QCOMPARE(qMakePair(scan, held), qMakePair(0, 0));
    }

    // The columns are the trigger line, the button states it queues, and the sample count one
    // measurement then gives. Here "strip 5" yields 7 samples. A line of unknown form, or with the
    // wrong number of values, queues nothing.
    void trigger_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<ButtonStates>("buttons");
        QTest::addColumn<int>("samples");
        QTest::newRow("spot") << QByteArray("spot") << ButtonStates{{0, 1}, {0, 0}} << 1;
        QTest::newRow("spot with inks") << QByteArray("spot 100 0 0 0") << ButtonStates{{0, 1}, {0, 0}} << 1;
        QTest::newRow("strip 5") << QByteArray("strip 5") << ButtonStates{{1, 0}} << 7;
        QTest::newRow("garbage") << QByteArray("hello 3") << ButtonStates{} << 0;
        QTest::newRow("spot with 2 values") << QByteArray("spot 10 20") << ButtonStates{} << 0;
        QTest::newRow("strip without count") << QByteArray("strip") << ButtonStates{} << 0;
    }

    void trigger()
    {
        QFETCH(QByteArray, line);
        QFETCH(ButtonStates, buttons);
        QFETCH(int, samples);
        writeTrigger(line);
        // The queued states, then the empty queue.
        QCOMPARE(readButtons(buttons.size() + 1), buttons + ButtonStates({{0, 0}}));
        // Every row, malformed ones included, must have consumed and removed the file by the time
        // the buttons are read.
        QVERIFY(!QFile::exists(triggerPath()));
        QCOMPARE(ZUDoMeasurement(m_handle), 0);
        QCOMPARE(ZUGetNumSamples(m_handle), samples);
        // Only the 100 % cyan row checks its spectrum: below 0.2 at band 30, the 680 nm band of
        // the samples slot.
        if (line == "spot 100 0 0 0") {
            float block[PELL_BLOCK_SIZE];
            QCOMPARE(ZUGetPreRadianceFactor(m_handle, 0, block), 0);
            QVERIFY(block[30] < 0.2f);
        }
    }

    // The instrument keeps what its last press or scan took: one the program let pass is replaced by the next,
    // never read in its place.
    void unreadPressIsReplaced()
    {
        writeTrigger("spot 100 0 0 0");
        // Both states of the spot press are read, but its sample set is never measured.
        QCOMPARE(readButtons(2), (ButtonStates{{0, 1}, {0, 0}}));
        writeTrigger("strip 3");
        QCOMPARE(readButtons(1), (ButtonStates{{1, 0}}));
        QCOMPARE(ZUDoMeasurement(m_handle), 0);
        // The strip replaced the unmeasured spot set, and one measurement gives 5 samples for
        // "strip 3". The second measurement gives 0, so the replaced set was not kept behind it.
        QCOMPARE(ZUGetNumSamples(m_handle), 5);
        QCOMPARE(ZUDoMeasurement(m_handle), 0);
        QCOMPARE(ZUGetNumSamples(m_handle), 0);
        // Sets queued through the control header still go one per measurement.
        const float inks[8] = {0, 0, 0, 0, 1, 0, 0, 0};
        PellSim_QueueSamples(inks, 2);
        PellSim_QueueSamples(inks, 1);
        QCOMPARE(ZUDoMeasurement(m_handle), 0);
        // Two sets queued through the header are not merged: the first measurement takes the 2,
        // the next the 1.
        QCOMPARE(ZUGetNumSamples(m_handle), 2);
        QCOMPARE(ZUDoMeasurement(m_handle), 0);
        QCOMPARE(ZUGetNumSamples(m_handle), 1);
    }

    void modelFromEnvironment_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<int>("model");
        // An empty value means the variable is unset. Both that and a value that is not a number
        // give the default code 200.
        QTest::newRow("unset") << QByteArray() << 200;
        QTest::newRow("Brisa") << QByteArray("100") << 100;
        QTest::newRow("Calen BT2") << QByteArray("210") << 210;
        QTest::newRow("not a code") << QByteArray("Brisa") << 200;
    }

    void modelFromEnvironment()
    {
        QFETCH(QByteArray, value);
        QFETCH(int, model);
        // The model is read at reset, so the variable is set just before PellSim_Reset and unset
        // right after; later slots then see the default again.
        if (value.isEmpty())
            qunsetenv("PELL_SIM_MODEL");
        else
            qputenv("PELL_SIM_MODEL", value);
        PellSim_Reset();
        qunsetenv("PELL_SIM_MODEL");
        // The reset needs a fresh enumeration, since the handle from init() belongs to the earlier
        // reset.
        QCOMPARE(ZUEnumDevice(&m_handle), 0);
        PellDeviceInfo info{};
        QCOMPARE(ZUGetDevInfo(m_handle, &info), 0);
        QCOMPARE(info.modelCode, model);
    }

    void propertiesAndUnplug()
    {
        const int one = 1;
        int value = 0;
        QCOMPARE(ZUSetProperty(m_handle, 8, &one), 0);
        QCOMPARE(ZUGetProperty(m_handle, 8, &value), 0);
        QCOMPARE(value, 1);
        // After unplugging, property reads fail, closing still returns 0, and enumeration finds
        // nothing.
        PellSim_Unplug();
        QVERIFY(ZUGetProperty(m_handle, 8, &value) != 0);
        QCOMPARE(ZUCloseDevice(m_handle), 0);
        QVERIFY(ZUEnumDevice(&m_handle) != 0);
        // The log must show the set call with its value and the get call without one, next to each
        // other and in that order.
        QVERIFY(QByteArray(PellSim_CallLog()).contains("ZUSetProperty(1,8,1)\nZUGetProperty(1,8)\n"));
    }

    void userIlluminant()
    {
        float values[PELL_ILLUMINANT_SIZE];
        QCOMPARE(ZUGetUserIlluminant(m_handle, values), 0);
        // A lamp of CIE A giving 500 lx, in mW/(m2 nm): A's shape (241.7 at 780 nm for 100 at 560 nm), a few
        // mW at 560 nm.
        QVERIFY2(values[52] > 2.0f && values[52] < 20.0f, qPrintable(QString::number(values[52])));
        // Index 52 is 560 nm and index 96 is 780 nm, so the ratio must match the shape's 241.7 /
        // 100 to within 0.001.
        QVERIFY(std::fabs(values[96] / values[52] - 2.41675f) < 0.001f);
        float flat[PELL_ILLUMINANT_SIZE];
        std::fill(std::begin(flat), std::end(flat), 7.0f);
        // The flat override replaces the default lamp; the next read returns 7 at index 0.
        PellSim_SetUserIlluminant(flat);
        QCOMPARE(ZUGetUserIlluminant(m_handle, values), 0);
        QCOMPARE(values[0], 7.0f);
        // This makes the next call of that name return the given code, 5, instead of 0.
        PellSim_FailNext("ZUGetUserIlluminant", 5);
        QCOMPARE(ZUGetUserIlluminant(m_handle, values), 5);
    }
};

// This main creates no GUI application object, so the tests need no display.
QTEST_GUILESS_MAIN(TestPellApi)
#include "tst_pellapi.moc"
