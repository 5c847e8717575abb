// The shared print model: the block format both simulated instruments deliver, and colours a print on coated
// paper gives.

#include "characterization.h"
#include "simprint.h"
#include "vexcolor.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// CIELAB (D50, 2 degree) of a reflectance, as the instruments' colour calculation gives it.
QVector<float> LabOf(const float reflectance[simprint::kBandCount])
{
    // These record settings are what give CIELAB under D50 with the 2 degree observer, as the
    // comment above says.
    CalColorRecord rec{};
    rec.type = 0;
    rec.observer = 0;
    rec.illuminant = 2;
    if (SpectrumToColor(reflectance, simprint::kBandCount, &rec) != 0)
        return {};
    return {rec.values[0], rec.values[1], rec.values[2]};
}

// With the default, false, the reflectance is taken with UV in the light.
QVector<float> LabOf(const simprint::Inks& inks, bool uvExcluded = false)
{
    float r[simprint::kBandCount];
    simprint::Reflectance(inks, uvExcluded, r);
    return LabOf(r);
}

double DeltaE00(const QVector<float>& a, const QVector<float>& b)
{
    CalDeltaRecord d{};
    // The three weights passed to CalcDeltaE are all 1.
    const float params[3] = {1, 1, 1};
    if (a.size() != 3 || b.size() != 3 || CalcDeltaE(&d, a.constData(), b.constData(), 3, params) != 0)
        return 1e9;
    return d.dE;
}

} // namespace

class TestSimPrint : public QObject
{
    Q_OBJECT

private slots:
    void blockFormat_data()
    {
        QTest::addColumn<float>("c");
        QTest::addColumn<float>("m");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("k");
        QTest::newRow("paper") << 0.f << 0.f << 0.f << 0.f;
        QTest::newRow("all solids") << 1.f << 1.f << 1.f << 1.f;
        QTest::newRow("tint") << 0.3f << 0.1f << 0.6f << 0.f;
        // Out-of-range amounts must be clamped: c = -1 reads as 0 and m = 2 as 1.
        QTest::newRow("out of range") << -1.f << 2.f << 0.f << 0.f;
    }

    void blockFormat()
    {
        QFETCH(float, c);
        QFETCH(float, m);
        QFETCH(float, y);
        QFETCH(float, k);
        float a[simprint::kBlockSize], b[simprint::kBlockSize];
        simprint::MakeBlock({c, m, y, k}, a);
        simprint::MakeBlock({c, m, y, k}, b);
        // Two calls with the same inks must give identical blocks.
        QVERIFY(std::equal(a, a + simprint::kBlockSize, b));
        // Every value in both halves must lie in (0, 1].
        QVERIFY(std::all_of(a, a + simprint::kBlockSize, [](float v) { return v > 0 && v <= 1.0f; }));
        // The UV-excluded half loses at most the brightener's band (400-520 nm), and only where paper shows.
        const bool paperShows = std::clamp(c, 0.f, 1.f) < 1 && std::clamp(m, 0.f, 1.f) < 1 &&
                                std::clamp(y, 0.f, 1.f) < 1 && std::clamp(k, 0.f, 1.f) < 1;
        for (int i = 0; i < simprint::kBandCount; ++i) {
            // The block holds the full spectrum first and the UV-excluded one from
            // kUvExcludedOffset on.
            const float full = a[i], cut = a[simprint::kUvExcludedOffset + i];
            // Bands are 10 nm apart (index 6 is 440 nm, index 16 is 540 nm). So 4 to 8 (420 to 460
            // nm) must drop where paper shows, 0, 1 and above 14 never change, and 2, 3 and 9 to
            // 14 may drop.
            if (paperShows && i >= 4 && i <= 8)
                QVERIFY(cut < full);
            else if (i < 2 || i > 14 || !paperShows)
                QCOMPARE(cut, full);
            else
                QVERIFY(cut <= full);
        }
    }

    void inksFromRgb()
    {
        // Channels map one to one: 0 gives c = 1, 255 gives m = 0, and 51 gives y = 1 - 51/255 =
        // 0.8. Converting back must return the same bytes.
        const simprint::Inks inks = simprint::InksFromRgb(0, 255, 51);
        QCOMPARE(inks.c, 1.0f);
        QCOMPARE(inks.m, 0.0f);
        QCOMPARE(inks.y, 0.8f);
        QCOMPARE(inks.k, 0.0f);
        uint8_t rgb[3];
        simprint::InksToRgb(inks, rgb);
        QCOMPARE(int(rgb[0]), 0);
        QCOMPARE(int(rgb[1]), 255);
        QCOMPARE(int(rgb[2]), 51);
    }

    void solidsAbsorbTheirBand()
    {
        float paper[simprint::kBandCount], cyan[simprint::kBandCount], magenta[simprint::kBandCount],
            yellow[simprint::kBandCount];
        // All-zero inks give the bare paper the other spectra are measured against.
        simprint::Reflectance({}, false, paper);
        simprint::Reflectance({1, 0, 0, 0}, false, cyan);
        simprint::Reflectance({0, 1, 0, 0}, false, magenta);
        simprint::Reflectance({0, 0, 1, 0}, false, yellow);
        QVERIFY(cyan[27] < 0.1f * paper[27]);     // 650 nm
        QVERIFY(magenta[16] < 0.1f * paper[16]);  // 540 nm
        QVERIFY(yellow[6] < 0.1f * paper[6]);     // 440 nm
        // Cyan must pass blue light, keeping over 70 % of the paper's reflectance at 460 nm.
        QVERIFY(cyan[8] > 0.7f * paper[8]);       // 460 nm passes
    }

    // Paper, the process solids and their overprints against the published offset characterization of coated
    // paper (D50, 2 degree).
    void publishedSolids_data()
    {
        QTest::addColumn<float>("c");
        QTest::addColumn<float>("m");
        QTest::addColumn<float>("y");
        QTest::addColumn<float>("k");
        QTest::addColumn<QVector<float>>("published");
        // Each row's Lab must fall within dE00 1.5 of its published value.
        QTest::newRow("paper") << 0.f << 0.f << 0.f << 0.f << QVector<float>{95, 0, -2};
        QTest::newRow("cyan") << 1.f << 0.f << 0.f << 0.f << QVector<float>{55, -37, -50};
        QTest::newRow("magenta") << 0.f << 1.f << 0.f << 0.f << QVector<float>{48, 74, -3};
        QTest::newRow("yellow") << 0.f << 0.f << 1.f << 0.f << QVector<float>{89, -5, 93};
        QTest::newRow("black") << 0.f << 0.f << 0.f << 1.f << QVector<float>{16, 0, 0};
        QTest::newRow("red") << 0.f << 1.f << 1.f << 0.f << QVector<float>{47, 68, 48};
        QTest::newRow("green") << 1.f << 0.f << 1.f << 0.f << QVector<float>{50, -65, 27};
        QTest::newRow("blue") << 1.f << 1.f << 0.f << 0.f << QVector<float>{24, 22, -46};
        QTest::newRow("three-colour black") << 1.f << 1.f << 1.f << 0.f << QVector<float>{23, 0, 0};
    }

    void publishedSolids()
    {
        QFETCH(float, c);
        QFETCH(float, m);
        QFETCH(float, y);
        QFETCH(float, k);
        QFETCH(QVector<float>, published);
        const QVector<float> lab = LabOf({c, m, y, k});
        const double de = DeltaE00(lab, published);
        QVERIFY2(de <= 1.5, qPrintable(QStringLiteral("%1 %2 %3 reads dE00 %4 from the published value")
                                           .arg(lab.value(0)).arg(lab.value(1)).arg(lab.value(2)).arg(de)));
    }

    // Every patch of the characterization data set, read by the simulated instruments.
    void fitsOffsetCharacterization()
    {
        const std::vector<printmodel::CharacterizationPatch> patches =
            printmodel::ReadCharacterization(VAREMO_OFFSET_CHARACTERIZATION);
        // A missing data file skips the test instead of failing it.
        if (patches.empty())
            QSKIP("no offset characterization data at " VAREMO_OFFSET_CHARACTERIZATION " (package icc-profiles-free)");
        // The exact patch count catches a partial or different file.
        QCOMPARE(patches.size(), size_t(1617));
        std::vector<double> des;
        for (const printmodel::CharacterizationPatch& patch : patches) {
            // The data gives ink amounts in percent; the model takes 0 to 1.
            const simprint::Inks inks{float(patch.cmyk[0] / 100), float(patch.cmyk[1] / 100),
                                      float(patch.cmyk[2] / 100), float(patch.cmyk[3] / 100)};
            des.push_back(DeltaE00(LabOf(inks), {float(patch.lab[0]), float(patch.lab[1]), float(patch.lab[2])}));
        }
        double mean = 0;
        for (double de : des)
            mean += de;
        mean /= double(des.size());
        std::sort(des.begin(), des.end());
        // The 95th percentile is read from the sorted list at index ceil(0.95 n) - 1. For 1617
        // patches, ceil(1536.15) = 1537, giving index 1536.
        const double p95 = des[size_t(std::ceil(0.95 * double(des.size()))) - 1];
        qInfo("dE00 over %zu patches: mean %.2f, 95th percentile %.2f, max %.2f", des.size(), mean, p95, des.back());
        QVERIFY(mean <= 2.0);
        QVERIFY(p95 <= 4.0);
    }

    // Brightened stock reads bluer with UV in the light than under a UV cut; ink covering the paper takes
    // that away.
    void paperBrightener()
    {
        // This is b* under the UV cut minus b* with UV present. A positive value means the print
        // reads bluer (lower b*) when UV reaches the brightener.
        auto shift = [](const simprint::Inks& inks) { return LabOf(inks, true)[2] - LabOf(inks)[2]; };
        const float paper = shift({});
        QVERIFY2(paper >= 3 && paper <= 6, qPrintable(QString::number(paper)));
        for (int ink = 0; ink < 4; ++ink) {
            float last = paper;
            for (float coverage : {0.25f, 0.5f, 0.75f, 1.0f}) {
                float amounts[4] = {0, 0, 0, 0};
                amounts[ink] = coverage;
                const float s = shift({amounts[0], amounts[1], amounts[2], amounts[3]});
                // Each ink alone at 25, 50, 75 and 100 % must shrink the shift strictly, without
                // going negative.
                QVERIFY2(s < last && s >= 0, qPrintable(QStringLiteral("ink %1 at %2: %3").arg(ink).arg(coverage).arg(s)));
                last = s;
            }
            // A full solid of any one ink must leave the shift under 0.01.
            QVERIFY(last < 0.01f);
        }
    }

    // Reflectances a print can have, wherever the inks are: inside (0, 1], with absorption edges no sharper than
    // process inks have.
    void plausibleSpectra()
    {
        // Four amounts per ink over four inks, with UV both in and out, make 512 spectra.
        const float steps[] = {0, 0.3f, 0.7f, 1};
        for (float c : steps)
            for (float m : steps)
                for (float y : steps)
                    for (float k : steps)
                        for (bool uvExcluded : {false, true}) {
                            const QString where = QStringLiteral("%1 %2 %3 %4").arg(c).arg(m).arg(y).arg(k);
                            float r[simprint::kBandCount];
                            simprint::Reflectance({c, m, y, k}, uvExcluded, r);
                            for (int i = 0; i < simprint::kBandCount; ++i) {
                                QVERIFY2(r[i] > 0 && r[i] <= 1, qPrintable(where));
                                // The two end bands have no neighbour on one side, so they get no
                                // curvature check.
                                if (i == 0 || i + 1 == simprint::kBandCount)
                                    continue;
                                // The second difference bounds how sharply the curve bends at each
                                // band, to 0.15.
                                QVERIFY2(std::abs(r[i - 1] - 2 * r[i] + r[i + 1]) <= 0.15f, qPrintable(where));
                            }
                        }
    }
};

// This main creates no GUI application object, so the tests need no display.
QTEST_GUILESS_MAIN(TestSimPrint)
#include "tst_simprint.moc"
