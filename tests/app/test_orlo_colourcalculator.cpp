// Patch values from a stored 152-value block through the chart scanner's library (simulated), checked against
// the colour library the instrument's own calculation rests on.

#include "orlostubmodel.h"

#include "app/orlocolourcalculator.h"

#include "simprint.h"
#include "vexcolor.h"

#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Splits the simulator call log at newlines, dropping empty pieces such as one after a trailing
// newline.
QStringList LogLines()
{
    return QString::fromLatin1(OrloSim_CallLog()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

using Report = QPair<int, int>;

} // namespace

// Results of COrloColourCalculator are compared with direct calls to SpectrumToDensity and
// SpectrumToColor on the same block, and call counts are read from the simulator log and from the
// stub model's call list.
class TestOrloColourCalculator : public QObject
{
    Q_OBJECT

    std::unique_ptr<OrloStubModel> model;
    // Built over model.get(), so cleanup releases it before the model it points to.
    std::unique_ptr<COrloColourCalculator> calculator;

private slots:
    void init()
    {
        // Resetting the simulator drops the call log and any pending forced failure left by an
        // earlier slot.
        OrloSim_Reset();
        model = std::make_unique<OrloStubModel>();
        calculator = std::make_unique<COrloColourCalculator>(model.get());
    }
    void cleanup()
    {
        // The calculator goes first because it holds a raw pointer to the model.
        calculator.reset();
        model.reset();
        OrloSim_Reset();
    }

    void patchValues_data()
    {
        QTest::addColumn<int>("condition");
        QTest::addColumn<int>("whiteReference");
        QTest::addColumn<int>("densityShown");
        QTest::newRow("M1 absolute") << 1 << 0 << 1;
        QTest::newRow("M1 paper") << 1 << 1 << 1;
        // The fourth row's densityShown 0 expects absolute densities even with white reference 1.
        QTest::newRow("D65 absolute") << 4 << 0 << 1;
        // The paper is measured for the densities: with none shown it is not kept, nothing is subtracted.
        QTest::newRow("M1 paper, densities hidden") << 1 << 1 << 0;
    }

    void patchValues()
    {
        QFETCH(int, condition);
        QFETCH(int, whiteReference);
        QFETCH(int, densityShown);
        float block[kInstrumentValueCount];
        float paper[kInstrumentValueCount];
        for (int i = 0; i < kInstrumentValueCount; ++i) {
            // The first 72 values follow 0.2 + 0.6 * (i % 36)^2 / 1225: 0.2 at i = 0, 0.8 at i =
            // 35, back to 0.2 at i = 36; every later value is 1.0.
            block[i] = i < 72 ? 0.2f + 0.6f * float((i % 36) * (i % 36)) / 1225.0f : 1.0f;
            // Paper is flat 0.9 over the same 72 values, so relative densities differ from
            // absolute ones.
            paper[i] = i < 72 ? 0.9f : 1.0f;
        }
        Setting::MeasureConditionSetting record = DefaultDisplayColumns();
        record.WhiteReference = whiteReference;
        record.DensityShown = densityShown;
        // With the illuminant set to auto, the expected colours below are taken under
        // AutoIlluminantFor(condition).
        record.Illuminant = kAutoIlluminantId;
        // Paper densities are stored under the row's condition only for white reference 1; the
        // other rows store nothing.
        if (whiteReference == 1)
            QCOMPARE(calculator->StorePaperDensities(paper, record, {condition}), 0);
        float out[COrloColourCalculator::kPatchValueCount];
        QCOMPARE(calculator->CalculatePatchValues(out, block, record, condition), 0);

        const int illuminant = AutoIlluminantFor(condition);
        // Relative only when both flags are 1; the densities-hidden row expects the absolute
        // values.
        const bool relative = whiteReference == 1 && densityShown == 1;
        float density[4], paperDensity[4];
        // Reference densities from the first 36 values, using the density status argument derived
        // from the record's DensityStatus.
        QCOMPARE(SpectrumToDensity(block, 36, density, unsigned(DensityStatusCode(record.DensityStatus) - 3)), 0);
        QCOMPARE(SpectrumToDensity(paper, 36, paperDensity, unsigned(DensityStatusCode(record.DensityStatus) - 3)), 0);
        // out[0] to out[3] hold the densities, paper densities subtracted in the relative case.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(out[i], relative ? density[i] - paperDensity[i] : density[i]);
        // Three colour kinds with three values each sit at out[4 + 3 * kind + c]; kind 2, c 1 is
        // out[11].
        for (int kind = 0; kind < 3; ++kind) {
            CalColorRecord rec{};
            rec.type = kind;
            rec.observer = 0;
            rec.illuminant = IlluminantCode(illuminant);
            QCOMPARE(SpectrumToColor(block, 36, &rec), 0);
            for (int c = 0; c < 3; ++c)
                QCOMPARE(out[4 + 3 * kind + c], rec.values[c]);
        }
        // out[13] to out[48] carry the first 36 block values through unchanged.
        for (int i = 0; i < 36; ++i)
            QCOMPARE(out[13 + i], block[i]);
    }

    // Paper densities are kept per known condition only; other ids neither store nor subtract.
    void paperDensitiesOfUnknownConditions()
    {
        float paper[kInstrumentValueCount];
        std::fill(paper, paper + kInstrumentValueCount, 0.5f);
        Setting::MeasureConditionSetting record = DefaultDisplayColumns();
        record.WhiteReference = 1;
        // Stores for -1 and kMeasurementConditionCount, both outside the known ids, and still
        // returns 0.
        QCOMPARE(calculator->StorePaperDensities(paper, record, {-1, kMeasurementConditionCount}), 0);
        float relative[4], absolute[4];
        QCOMPARE(calculator->CalculateDensity(relative, paper, record, kMeasurementConditionCount), 0);
        record.WhiteReference = 0;
        // The same paper with white reference 0 gives the absolute densities for the comparison.
        QCOMPARE(calculator->CalculateDensity(absolute, paper, record, kMeasurementConditionCount), 0);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(relative[i], absolute[i]);
    }

    // Brightened paper, its colour taken under D50 in all three measuring lights: the brightener shows in full
    // with M1's UV, not at all behind M2's UV cut, and in part with M0's tungsten lamp. Solid ink covers the paper
    // and its brightener, so solids read the same in all three.
    void brightenerUnderMeasuringLights_data()
    {
        QTest::addColumn<QVector<float>>("inks"); // C, M, Y, K
        QTest::addColumn<bool>("paper");
        QTest::newRow("paper") << QVector<float>{0, 0, 0, 0} << true;
        QTest::newRow("cyan solid") << QVector<float>{1, 0, 0, 0} << false;
        QTest::newRow("magenta solid") << QVector<float>{0, 1, 0, 0} << false;
        QTest::newRow("yellow solid") << QVector<float>{0, 0, 1, 0} << false;
        QTest::newRow("black solid") << QVector<float>{0, 0, 0, 1} << false;
        QTest::newRow("blue overprint") << QVector<float>{1, 1, 0, 0} << false;
    }
    void brightenerUnderMeasuringLights()
    {
        QFETCH(QVector<float>, inks);
        QFETCH(bool, paper);
        float block[kInstrumentValueCount];
        // simprint::MakeBlock fills the block from the row's four ink amounts.
        simprint::MakeBlock({inks[0], inks[1], inks[2], inks[3]}, block);
        Setting::MeasureConditionSetting record = DefaultDisplayColumns();
        record.Illuminant = AutoIlluminantFor(1); // D50
        record.WhiteReference = 0;
        // Indexed by condition: lab[0] for condition 0, lab[1] for 1, lab[2] for 2.
        QVector<float> lab[3]; // M0, M1, M2
        for (int condition = 0; condition < 3; ++condition) {
            float out[COrloColourCalculator::kPatchValueCount];
            QCOMPARE(calculator->CalculatePatchValues(out, block, record, condition), 0);
            // The first colour kind's three values, out[4] to out[6], are kept per condition.
            lab[condition] = {out[4], out[5], out[6]};
        }
        QString shown;
        for (int condition = 0; condition < 3; ++condition)
            shown += QStringLiteral("M%1 %2/%3/%4 ").arg(condition).arg(lab[condition][0], 0, 'f', 2)
                         .arg(lab[condition][1], 0, 'f', 2).arg(lab[condition][2], 0, 'f', 2);
        if (paper) {
            qInfo("%s", qPrintable(shown));
            // The third value must order M1 < M0 < M2 with a gap of more than 1.0 at each step.
            QVERIFY2(lab[1][2] + 1.0f < lab[0][2] && lab[0][2] + 1.0f < lab[2][2], qPrintable(shown));
        } else {
            for (int c = 0; c < 3; ++c) {
                // For solids all three values must lie within 0.01 of M1's under both other
                // conditions.
                QVERIFY2(std::abs(lab[0][c] - lab[1][c]) < 0.01f, qPrintable(shown));
                QVERIFY2(std::abs(lab[2][c] - lab[1][c]) < 0.01f, qPrintable(shown));
            }
        }
    }

    void userIlluminantPath()
    {
        float block[kInstrumentValueCount];
        for (int i = 0; i < kInstrumentValueCount; ++i)
            block[i] = 0.5f;
        Setting::MeasureConditionSetting record = DefaultDisplayColumns();
        // Illuminant 16 and condition 15 are taken as user-defined; the stub model's call list
        // records which ids it was asked for.
        record.Illuminant = 16;
        float out[COrloColourCalculator::kPatchValueCount];
        OrloSim_ClearCallLog();
        QCOMPARE(calculator->CalculatePatchValues(out, block, record, 15), 0);
        // Per colour kind: the condition's light for the reflectance, then the record's for the colour.
        QCOMPARE(LogLines().filter("Orlo_RegisterUserIlluminant").size(), 6);
        QVERIFY(model->calls.contains("GetUserIlluminantForCondition(15,15)"));
        QVERIFY(model->calls.contains("GetUserIlluminantForCondition(15,16)"));
        // The extra Orlo_CalculateData(3,36) appears with condition 15 only.
        QVERIFY(LogLines().contains("Orlo_CalculateData(3,36)"));

        // A user illuminant under a built-in condition registers once per colour kind.
        OrloSim_ClearCallLog();
        // The same record under condition 1: one registration per kind, three in all, and no
        // reflectance calculation.
        QCOMPARE(calculator->CalculatePatchValues(out, block, record, 1), 0);
        QCOMPARE(LogLines().filter("Orlo_RegisterUserIlluminant").size(), 3);
        QVERIFY(!LogLines().contains("Orlo_CalculateData(3,36)"));
    }

    // "Auto" is the condition's own illuminant; a refused option is reported at once and ends the sequence.
    void options()
    {
        Setting::MeasureConditionSetting record = DefaultDisplayColumns();
        record.Observer = 1;
        record.Illuminant = kAutoIlluminantId;
        OrloSim_ClearCallLog();
        // Option calls made for auto are logged for comparison with those for the explicit
        // illuminant below.
        QCOMPARE(calculator->SetOption(record, 4), 0);
        const QStringList autoLines = LogLines();
        record.Illuminant = AutoIlluminantFor(4);
        OrloSim_ClearCallLog();
        QCOMPARE(calculator->SetOption(record, 4), 0);
        // Identical logs show auto resolves to AutoIlluminantFor(4).
        QCOMPARE(autoLines, LogLines());
        // Three option calls in all, the last one for option 2.
        QCOMPARE(autoLines.size(), 3);
        QVERIFY(autoLines.last().startsWith("Orlo_SetOption(2,"));
        QVERIFY(model->reports.isEmpty());

        OrloSim_ClearCallLog();
        // The first Orlo_SetOption now fails with result 1.
        OrloSim_FailNext("Orlo_SetOption", 1);
        QCOMPARE(calculator->SetOption(record, 4), int(COrloColourCalculator::kOptionsFailed));
        // Only one option call is logged: the failure ends the sequence.
        QCOMPARE(LogLines().filter("Orlo_SetOption").size(), 1);
        // The failure is reported to the model once, as code 20015 with message 9.
        QCOMPARE(model->reports, QList<Report>({{20015, 9}}));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("operation");
        // "model" in this column fails the stub model's user-illuminant lookup instead of a
        // library call.
        QTest::addColumn<QString>("failing"); // library function made to fail once, or empty
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("result");
        // Kinds 3 and -1 lie outside 0 to 2 and are refused before any library call, giving 20056
        // for colour and 20054 for user colour.
        QTest::newRow("colour kind out of range") << "colour" << "" << 3 << 20056;
        QTest::newRow("colour kind below range") << "colour" << "" << -1 << 20056;
        QTest::newRow("colour, calculation") << "colour" << "Orlo_CalculateData" << 0 << 20057;
        QTest::newRow("colour, options") << "colour" << "Orlo_SetOption" << 0 << 20015;
        QTest::newRow("user colour kind out of range") << "user colour" << "" << 3 << 20054;
        QTest::newRow("user colour kind below range") << "user colour" << "" << -1 << 20054;
        QTest::newRow("user colour, reflectance") << "user colour" << "Orlo_CalculateData" << 0 << 20014;
        QTest::newRow("user colour, light refused") << "user colour" << "model" << 0 << 20024;
        QTest::newRow("patch values, density") << "patch values" << "Orlo_CalculateData" << 0 << 20006;
        QTest::newRow("spectrum, option") << "spectrum" << "Orlo_SetOption" << 0 << 20013;
        QTest::newRow("spectrum, calculation") << "spectrum" << "Orlo_CalculateData" << 0 << 20014;
        QTest::newRow("L*a*b* with options, option") << "lab" << "Orlo_SetOption" << 0 << 20015;
        QTest::newRow("L*a*b* with options, calculation") << "lab" << "Orlo_CalculateData" << 0 << 20057;
    }

    void failures()
    {
        QFETCH(QString, operation);
        QFETCH(QString, failing);
        QFETCH(int, kind);
        QFETCH(int, result);
        float block[kInstrumentValueCount];
        std::fill(block, block + kInstrumentValueCount, 0.5f);
        float out[COrloColourCalculator::kPatchValueCount];
        Setting::MeasureConditionSetting record = DefaultDisplayColumns();
        // Illuminant 16 with condition 15 sends the user colour and patch value rows down the
        // user-illuminant path.
        record.Illuminant = 16;
        if (failing == "model")
            model->userIlluminantResult = 1;
        else if (!failing.isEmpty())
            OrloSim_FailNext(failing.toLatin1().constData(), 1);
        // Starts at -1 so an operation name matching no branch fails the comparison.
        int r = -1;
        if (operation == "colour")
            r = calculator->CalculateColor(out, block, record, 1, kind);
        else if (operation == "user colour")
            r = calculator->CalculateColorUserIlluminant(out, block, record, 15, kind);
        else if (operation == "patch values")
            r = calculator->CalculatePatchValues(out, block, record, 15);
        else if (operation == "spectrum")
            r = calculator->CalculateSpectrum(out, block, 1);
        else if (operation == "lab")
            r = calculator->CalculateLabWithOptions(out, block, 1, 2, 0);
        QCOMPARE(r, result);
    }
};

QTEST_GUILESS_MAIN(TestOrloColourCalculator)
#include "test_orlo_colourcalculator.moc"
