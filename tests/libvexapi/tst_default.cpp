// The instrument the simulated bus holds when nobody configured it (what the program shows).
#include "simbus.h"
#include "vexapi.h"

#include <QtTest>

#include <cmath>

namespace {

// CIE 1931 2-degree y-bar, 380-780 nm at 10 nm (outside: 0).
const double kYBar[41] = {0.000039, 0.00012, 0.000396, 0.00121, 0.004, 0.0116, 0.023, 0.038, 0.06, 0.09098,
                          0.13902, 0.20802, 0.323, 0.503, 0.71, 0.862, 0.954, 0.99495, 0.995, 0.952,
                          0.87, 0.757, 0.631, 0.503, 0.381, 0.265, 0.175, 0.107, 0.061, 0.032,
                          0.017, 0.00821, 0.004102, 0.002091, 0.001047, 0.00052, 0.000249, 0.00012, 0.00006, 0.00003,
                          0.000015};

// 683 x the integral of S y-bar over a spectrum of 360-780 nm at 1 nm, in W/(m2 nm): lux.
double Illuminance(const float* spectrum)
{
    double sum = 0;
    for (int nm = 380; nm <= 780; ++nm) {
        const int k = (nm - 380) / 10;
        const double t = (nm - 380 - 10 * k) / 10.0;
        const double y = k >= 40 ? kYBar[40] : kYBar[k] + (kYBar[k + 1] - kYBar[k]) * t;
        sum += spectrum[nm - 360] * y;
    }
    return 683.0 * sum;
}

}  // namespace

class TestDefaultInstrument : public QObject {
    Q_OBJECT

private slots:
    void defaultInstrument()
    {
        VEX_HANDLE h = nullptr;
        QCOMPARE(VexOpenDevice(&h), 0);
        QCOMPARE(VexSetRemoteMode(h, 1), 0);
        VexDeviceID id{};
        QCOMPARE(VexGetDeviceID(h, &id), 0);
        QCOMPARE(id.serialNumber, 12345678);
        QCOMPARE(id.deviceType, 100);
        QCOMPARE(id.mainFirmware[0], 1);
        QCOMPARE(id.mainFirmware[1], 12);
        QCOMPARE(id.mainFirmware[2], 5);

        std::vector<unsigned char> calibration(3092);
        VexMemoryRequest request{0, 3, 3092, calibration.data()};
        QCOMPARE(DevIOCtrl(h, 0xF0, &request), 0);
        std::int32_t status = 0;
        std::memcpy(&status, calibration.data(), 4);
        QCOMPARE(status & 3, 3);

        int count = 0;
        QCOMPARE(VexGetDeviceStoredDataNum(h, &count), 0);
        QCOMPARE(count, 3);
        std::vector<VexStoredMeasurement> records(3);
        QCOMPARE(VexGetDeviceStoredData(h, records.data(), 8, 3), 0);
        // CIE A rises towards the red; the fluorescent tube gives more in the blue than at 780 nm.
        QVERIFY(records[0].values[420] > records[0].values[100]);
        QVERIFY(records[2].values[100] > records[2].values[420]);
        for (const VexStoredMeasurement& r : records) {
            QVERIFY(r.date.year >= 2011);
            QCOMPARE(r.observer, 0);
        }
        QCOMPARE(VexGetDeviceStoredData(h, records.data(), 8, 3), 0);

        // Lights as measured, in W/(m2 nm): a lamp, a D50 viewing booth of about 2000 lx and a fluorescent tube.
        // The illuminance the instrument reports is the photopic integral of the spectrum it hands over.
        std::vector<VexStoredMeasurement> colours(3);
        QCOMPARE(VexGetDeviceStoredData(h, colours.data(), 0, 3), 0);
        for (int i = 0; i < 3; ++i) {
            const double lux = Illuminance(records[i].values);
            qInfo("stored %d: %.1f lx reported, %.1f lx integrated, %.2f mW/(m2 nm) at 560 nm", i + 1,
                  double(colours[i].values[0]), lux, 1000.0 * double(records[i].values[200]));
            QVERIFY2(std::fabs(colours[i].values[0] - lux) <= 0.01 * lux, qPrintable(QString::number(lux)));
            QVERIFY(lux >= 100 && lux <= 5000);
        }
        QVERIFY(std::fabs(colours[1].values[0] - 2000.0f) <= 200.0f);
        QVERIFY(records[1].values[200] >= 0.020f && records[1].values[200] <= 0.035f);
        QCOMPARE(VexSetRemoteMode(h, 0), 0);
        QCOMPARE(VexCloseDevice(h), 0);
    }
};

QTEST_GUILESS_MAIN(TestDefaultInstrument)
#include "tst_default.moc"
