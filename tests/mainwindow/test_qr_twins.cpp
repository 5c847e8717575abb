// Twin charts: two charts of the list whose names agree as far as the QR code holds them and whose pages have one
// grid, so the sheet's own colours must tell which one it is. They differ on three patches only; a press that
// drifts in one ink may carry a sheet of one twin towards the other in that ink alone, and a sheet that then fits
// the other by the scanner's colour check but still shows the first in the inks left is neither for sure: nothing
// of it is stored, the box or the list names both. Where the charts differ in black only, which the scanner's
// colour check does not see, the colours cannot tell either. Pages made by the program's page writer, drifted by
// ImageMagick on their CMYK separations, measured through the model and the simulated scanner with the main window
// answering, under "Pause measurement" and "Continue measurement".
#include "qrsheets.h"

#include "app/messagetables.h"
#include "app/recordhelpers.h"
#include "scriptedpresenter.h"

#include <QtTest>

#include <map>

using namespace qrsheets;

namespace {

// Inks in percent.
struct Cmyk {
    float c, m, y, k;
};

bool operator==(const Cmyk &a, const Cmyk &b) { return a.c == b.c && a.m == b.m && a.y == b.y && a.k == b.k; }

// Where the twins differ: three patches of the 24, apart on the grid (row * 6 + column). Three are more than the
// tenth of the patches the scanner's colour check lets differ, so each twin's check refuses the other's page.
constexpr int kDiffering[] = {3, 10, 20};

// Names that agree in the 16 bytes of the code (UTF-8: five characters and the first byte of the sixth).
const QString kNameA = QString::fromUtf8("色校正ドリフトA");
const QString kNameB = QString::fromUtf8("色校正ドリフトB");
const QString kNameOther = QString::fromUtf8("色校正ドリフトC"); // a third of the code, in no list

// A percentage on the 1/255 steps a page holds, so that the page holds the chart's inks exactly.
float OnStep(float percent) { return float(std::lround(percent * 2.55f)) * 100.0f / 255.0f; }

// The patches the twins share: cyan under 45 %, so that a cyan gain of up to 40 % keeps them within the scanner's
// colour check (20 points) of their own chart, and only the differing patches decide.
Cmyk SharedInks(int k)
{
    const auto step = [](int n) { return float(n) * 100.0f / 255.0f; };
    return {step((37 * k + 11) % 115), step((53 * k + 7) % 200), step((29 * k + 100) % 200), step((k % 3) * 20)};
}

bool Differs(int k) { return std::find(std::begin(kDiffering), std::end(kDiffering), k) != std::end(kDiffering); }

void MakeTwin(ChartDefinitionDataSheets *chart, const QString &name, const Cmyk &differing)
{
    MakePrintableChart(chart, name, {{kGrid4x6}}, 1);
    ChartDefinitionData::Sheet &sheet = chart->Sheets[0];
    sheet.BarcodeLeftTopX = kCodeX;
    sheet.BarcodeLeftTopY = kCodeY;
    for (int k = 0; k < sheet.PatchCount; ++k) {
        const Cmyk inks = Differs(k) ? Cmyk{OnStep(differing.c), OnStep(differing.m), OnStep(differing.y),
                                            OnStep(differing.k)}
                                     : SharedInks(k);
        float *v = sheet.Patches[k].ColorValue;
        v[0] = inks.c;
        v[1] = inks.m;
        v[2] = inks.y;
        v[3] = inks.k;
    }
}

// ImageMagick's arguments that multiply the cyan separation of a CMYK page by `gain`, as a press running heavy in
// cyan prints it.
QStringList CyanGain(double gain)
{
    return {QStringLiteral("-channel"), QStringLiteral("C"), QStringLiteral("-evaluate"), QStringLiteral("multiply"),
            QString::number(gain), QStringLiteral("+channel")};
}

// What ImageMagick reads at the middle of patch k of the sheet: its colour space and cyan (0-255), as
// "<space> <cyan>".
QString SheetReading(const QString &sheet, int k)
{
    const int row = k / kGrid4x6.columns, column = k % kGrid4x6.columns;
    // Hundredths of a millimetre to pixels at 300 dpi.
    const auto px = [](int hundredths) { return int(std::lround(hundredths * 300.0 / 2540.0)); };
    const int x = px(kGrid4x6.left + column * kGrid4x6.pitchX + kGrid4x6.patchWidth / 2);
    const int y = px(kGrid4x6.top + row * kGrid4x6.pitchY + kGrid4x6.patchHeight / 2);
    QProcess process;
    process.start(QStringLiteral("convert"),
                  {sheet, QStringLiteral("-format"),
                   QStringLiteral("%[colorspace] %[fx:int(255*p{%1,%2}.c+0.5)]").arg(x).arg(y),
                   QStringLiteral("info:")});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return QString();
    return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
}

// The cyan a page holds after the gain: ImageMagick rounds v * gain either way, so both neighbours count.
std::array<float, 2> GainedCyan(float percent, double gain)
{
    const double v = std::round(percent * 2.55) * gain;
    return {float(std::min(255.0, std::floor(v)) / 255.0), float(std::min(255.0, std::ceil(v)) / 255.0)};
}

// The CIE 1976 difference between a stored patch on page p and its own inks as the drifted sheet printed them.
double DriftedDeltaE(CModel *model, int p, const ChartDefinitionData::PatchColor &patch, double gain)
{
    Lab stored;
    if (!StoredLab(model, p, patch.Area, patch.Row, patch.Column, &stored))
        return 1e9;
    const float *v = patch.ColorValue;
    double nearest = 1e9;
    for (float cyan : GainedCyan(v[0], gain)) {
        Lab printed;
        if (!PrintedLab(cyan, v[1] / 100.0f, v[2] / 100.0f, v[3] / 100.0f, &printed))
            return 1e9;
        double sum = 0;
        for (int c = 0; c < 3; ++c)
            sum += double(stored[c] - printed[c]) * (stored[c] - printed[c]);
        nearest = std::min(nearest, std::sqrt(sum));
    }
    return nearest;
}

// A twin made and kept with the charts of the case.
bool AddTwin(MainWindowRun &run, Charts &twins, const QString &name, const Cmyk &differing, bool listed)
{
    MakeTwin(&twins.charts[name].chart, name, differing);
    return twins.Keep(run, name, listed);
}

} // namespace

Q_DECLARE_METATYPE(Cmyk)

class TestQrTwins : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BuildMessageTables(); }

    // Each sheet is the page of A, of B or of a third chart of the code, its cyan multiplied as a press drifting
    // in cyan prints it; it is stored whole under its own chart where its colours on the differing patches lie on
    // that chart's side in every ink the scanner sees, and is refused naming both twins where they do not.
    void sheetOfTwinsToldByItsColours_data()
    {
        QTest::addColumn<Cmyk>("a"); // the differing patches of A
        QTest::addColumn<Cmyk>("b"); // and of B
        QTest::addColumn<Cmyk>("printed"); // of the page fed: A's, B's or a third chart's in no list
        QTest::addColumn<double>("gain"); // its cyan multiplied
        QTest::addColumn<bool>("bListed");
        QTest::addColumn<int>("errorHandling");
        QTest::addColumn<QString>("expected"); // the chart stored, "both" refused naming both, "colour" the warning

        // A cyan-heavy print of A reaches B's cyan, 25 points above, while its magenta and yellow stay A's.
        const Cmyk cyanA{65, 40, 40, 0}, cyanB{90, 50, 50, 60};
        // Apart in black alone, which the scanner's colour check does not see.
        const Cmyk blackA{65, 40, 40, 0}, blackB{65, 40, 40, 60};
        // Apart by 50 points or more in each of cyan, magenta and yellow; the third chart is A with B's cyan.
        const Cmyk cmyA{20, 30, 20, 10}, cmyB{80, 70, 80, 10}, cmyA_cyanB{80, 30, 20, 10};
        for (int handling : {0, 1}) {
            const char *mode = handling == 0 ? "pause" : "continue";
            const auto row = [&](const char *what) -> QTestData & { return QTest::addRow("%s, %s", what, mode); };
            row("A's page") << cyanA << cyanB << cyanA << 1.0 << true << handling << kNameA;
            row("B's page") << cyanA << cyanB << cyanB << 1.0 << true << handling << kNameB;
            // Heavy in cyan too, but away from A: every ink still on B's side.
            row("B's page, cyan x1.10") << cyanA << cyanB << cyanB << 1.10 << true << handling << kNameB;
            for (double gain : {1.33, 1.35, 1.40})
                QTest::addRow("A's page, cyan x%.2f, %s", gain, mode)
                    << cyanA << cyanB << cyanA << gain << true << handling << "both";
            row("apart in black only, A's page") << blackA << blackB << blackA << 1.0 << true << handling << "both";
            row("apart in black only, B's page") << blackA << blackB << blackB << 1.0 << true << handling << "both";
            row("apart in C M Y, A's page, cyan x1.15")
                << cmyA << cmyB << cmyA << 1.15 << true << handling << kNameA;
            row("apart in C M Y, A's page with B's cyan")
                << cmyA << cmyB << cmyA_cyanB << 1.0 << true << handling << "both";
            // With B in no list the code names A alone: the sheet is A's or nothing, and it is not stored under
            // another chart. The colour warning leaves it to the user, who cancels; unattended, the run goes on.
            row("B in no list, A's page, cyan x1.35")
                << cyanA << cyanB << cyanA << 1.35 << false << handling << (handling == 0 ? "colour" : kNameA);
        }
    }
    void sheetOfTwinsToldByItsColours()
    {
        QFETCH(Cmyk, a);
        QFETCH(Cmyk, b);
        QFETCH(Cmyk, printed);
        QFETCH(double, gain);
        QFETCH(bool, bListed);
        QFETCH(int, errorHandling);
        QFETCH(QString, expected);
        MainWindowRun run;
        QVERIFY(run.Open(errorHandling));
        CModel *model = run.model;
        Charts twins;
        QVERIFY(AddTwin(run, twins, kNameA, a, true));
        QVERIFY(AddTwin(run, twins, kNameB, b, bListed));
        const QString name = printed == a ? kNameA : printed == b ? kNameB : kNameOther;
        if (name == kNameOther)
            QVERIFY(AddTwin(run, twins, kNameOther, printed, false));

        // One code: the names' first 16 bytes, the last one inside a character.
        for (const QString &twin : {kNameA, kNameB}) {
            SheetInfoRecord code;
            FillSheetInfoRecord(&code, twins.charts[twin].chart, 0);
            QCOMPARE(QByteArray(code.ChartCode, sizeof code.ChartCode), kNameA.toUtf8().left(16));
        }

        const QString sheet = twins.Sheet(model, name, 0, gain == 1.0 ? QStringList() : CyanGain(gain));
        QVERIFY(!sheet.isEmpty());
        // The drift as the sheet holds it: still CMYK, the differing patch's cyan the page's multiplied.
        const std::array<float, 2> cyan = GainedCyan(OnStep(printed.c), gain);
        const QString reading = SheetReading(sheet, kDiffering[0]);
        QVERIFY2(reading == QStringLiteral("CMYK %1").arg(std::lround(cyan[0] * 255.0f)) ||
                     reading == QStringLiteral("CMYK %1").arg(std::lround(cyan[1] * 255.0f)),
                 qPrintable(reading));

        const QString alike = FindMessageRecord(kSheetFitsChartsMessage).text;
        ScriptedPresenter script;
        if (errorHandling == 0 && expected == QLatin1String("both"))
            script.ExpectRecord(alike);
        if (errorHandling == 0 && expected == QLatin1String("colour"))
            script.ExpectRecord(FindRecognitionErrorRecord(1).message); // the patch colours do not match
        QStringList passedOver;
        NotePassedOver(model, &passedOver);
        QCOMPARE(FeedFile(sheet), 0);
        if (expected == QLatin1String("colour")) {
            // The warning leaves the choice to the window's Measurement and Cancel: the user cancels.
            QCOMPARE(model->GetOrloDeviceState(), 6);
            run.window->actionOrloCancelTriggered();
            DeliverAll();
        }
        run.window->hide();
        double largest = 0;
        // Against their own chart's inks as the drifted sheet printed them.
        const QStringList measured =
            Stored(model, twins, &largest, [gain](CModel *m, int p, const ChartDefinitionData::PatchColor &patch) {
                return DriftedDeltaE(m, p, patch, gain);
            });
        QStringList said = passedOver;
        for (const ScriptedPresenter::Call &call : script.Calls())
            said << call.text + QStringLiteral(" / ") + call.informativeText;
        qInfo("%s: stored [%s], largest dE76 %.3f, said [%s]", QTest::currentDataTag(),
              qPrintable(measured.join(QStringLiteral(", "))), largest, qPrintable(said.join(QStringLiteral(" | "))));
        QVERIFY2(script.Done(), qPrintable(script.Problems()));

        if (expected == kNameA || expected == kNameB) {
            // Whole, under its own chart, every patch at its own place.
            QCOMPARE(measured, QStringList{QStringLiteral("%1 %2").arg(expected).arg(kGrid4x6.rows * kGrid4x6.columns)});
            QVERIFY2(largest <= 1e-3, qPrintable(QString::number(largest)));
            QVERIFY(passedOver.isEmpty());
            QVERIFY(script.Calls().isEmpty());
            return;
        }
        QVERIFY2(measured.isEmpty(), qPrintable(measured.join(QStringLiteral(", "))));
        if (expected == QLatin1String("colour")) {
            QVERIFY(passedOver.isEmpty());
            return;
        }
        // Both twins named, once, in the box or in the list.
        QStringList named = passedOver;
        for (const ScriptedPresenter::Call &call : script.Calls())
            named << call.informativeText;
        QCOMPARE(named.size(), 1);
        QVERIFY2(named.first().contains(kNameA) && named.first().contains(kNameB), qPrintable(named.first()));
        if (errorHandling == 1)
            QVERIFY2(named.first().startsWith(alike), qPrintable(named.first()));
    }
};

QTEST_MAIN(TestQrTwins)
#include "test_qr_twins.moc"
