// Charts named in the letters users give them (Japanese, accented, mixed with ASCII, up to the 100 characters of a
// name): the program's page writer makes their pages, and the sheets, fed through the simulated scanner with the
// main window answering, are stored under the chart their code names, whatever else is ticked.
#include "qrsheets.h"

#include "app/constants.h"
#include "app/texthelpers.h"
#include "scriptedpresenter.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace qrsheets;

namespace {

// Page 1: one area of 2 x 3; page 2: two areas (2 x 2 above 1 x 3).
const QVector<QVector<OrloSimArea>> kPages = {
    {{2, 3, 1500, 1500, 1000, 1000, 1200, 1200}},
    {{2, 2, 1500, 1500, 1000, 1000, 1200, 1200}, {1, 3, 1500, 6000, 1000, 1000, 1200, 1200}},
};

// The chart with its code at the top right, clear of the patches; patch k printed with the inks of
// PatchInks(page, k + inkShift).
void MakeNamedChart(ChartDefinitionDataSheets *chart, const QString &name, int inkShift)
{
    MakePrintableChart(chart, name, kPages);
    for (int p = 0; p < chart->SheetCount; ++p) {
        chart->Sheets[p].BarcodeLeftTopX = 12000;
        chart->Sheets[p].BarcodeLeftTopY = 2000;
        for (int k = 0; k < chart->Sheets[p].PatchCount; ++k) {
            const PatchInkSet inks = PatchInks(p, k + inkShift);
            float *v = chart->Sheets[p].Patches[k].ColorValue;
            v[0] = inks.c * 100.0f;
            v[1] = inks.m * 100.0f;
            v[2] = inks.y * 100.0f;
            v[3] = inks.k * 100.0f;
        }
    }
}

QString Repeated(const QString &piece, int length)
{
    QString text;
    while (text.size() < length)
        text += piece;
    return text.left(length);
}

} // namespace

class TestQrNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BuildMessageTables(); }

    // Under either error handling, with a chart of the same grid in other colours ticked and selected: every page
    // is written, and each sheet is stored under the named chart, complete, each patch at its own place. Names
    // of many bytes fill the code's 16 bytes and are cut there, some inside a character.
    void pagesForEveryNameUnderPause_data() { AddNames(); }
    void pagesForEveryNameUnderPause() { PagesFoundByTheirCode(0); }
    void pagesForEveryNameUnderContinue_data() { AddNames(); }
    void pagesForEveryNameUnderContinue() { PagesFoundByTheirCode(1); }

private:
    static void AddNames()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("glossy paper chart") << QStringLiteral("光沢紙チャート");
        QTest::newRow("calibration chart") << QStringLiteral("校正用チャート");
        QTest::newRow("test") << QStringLiteral("テスト");
        QTest::newRow("colour swatches") << QStringLiteral("色見本");
        QTest::newRow("accented capitals") << QStringLiteral("ÀÉÎÕÜ");
        QTest::newRow("accented words") << QStringLiteral("Papier-Couché-Été");
        QTest::newRow("ASCII and Japanese") << QStringLiteral("Proof 光沢 A4");
        QTest::newRow("Japanese after 15 ASCII bytes") << QStringLiteral("ISO12647-7 2026光沢紙");
        QTest::newRow("100 ASCII characters") << Repeated(QStringLiteral("PRESS-PROOF-"), kMaxNameLength);
        QTest::newRow("100 Japanese characters") << Repeated(QStringLiteral("月次校正チャート第"), kMaxNameLength);
    }

    static void PagesFoundByTheirCode(int errorHandling)
    {
        QFETCH(QString, name);
        MainWindowRun run;
        QVERIFY(run.Open(errorHandling));
        CModel *model = run.model;

        ChartCopy decoy;
        MakeNamedChart(&decoy.chart, QStringLiteral("DECOY"), 17);
        int decoyId = 0;
        run.AddJob(&decoy.chart, &decoyId);
        if (QTest::currentTestFailed())
            return;
        ChartCopy named;
        MakeNamedChart(&named.chart, name, 0);
        QCOMPARE(model->CreateDesignationChart(&named.chart), 0);
        const int namedId = model->GetDesignationCharts()->last().ID;
        QCOMPARE(model->SelectFileID(CModel::KindDesignationChart, decoyId, decoyId), 0);

        // The pages' file is named apart from the chart: a name of 100 Japanese characters is longer in bytes than
        // a file name may be.
        QTemporaryDir dir;
        const QString pages = dir.filePath(QStringLiteral("pages.tif"));
        QCOMPARE(model->ExportChartImage(pages, &named.chart), 0);
        QStringList sheets;
        for (int p = 0; p < named.chart.SheetCount; ++p) {
            QString failure;
            sheets << SheetOfPage(model, pages, p, {}, dir.filePath(QStringLiteral("sheet%1.tif").arg(p + 1)),
                                  &failure);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }

        ScriptedPresenter script;
        QStringList passedOver;
        connect(model, &CModel::SheetPassedOver, model,
                [&passedOver](const QString &reason) { passedOver << reason; });
        for (const QString &sheet : sheets)
            QCOMPARE(FeedFile(sheet), 0);
        run.window->hide();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QVERIFY2(passedOver.isEmpty(), qPrintable(passedOver.join(QLatin1Char('\n'))));

        const QList<ChartDesigMeasureData> stored = *model->GetDesignationMeasurements();
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.at(0).ChartID, namedId);
        QCOMPARE(stored.at(0).RecordCount, named.chart.ChartPatchCount);
        QCOMPARE(model->SelectFileID(CModel::KindDesignationMeasure, stored.at(0).ID, namedId), 0);
        double largest = 0;
        for (int p = 0; p < named.chart.SheetCount; ++p) {
            for (int k = 0; k < named.chart.Sheets[p].PatchCount; ++k)
                largest = std::max(largest, StoredDeltaE(model, p, named.chart.Sheets[p].Patches[k]));
        }
        qInfo("%s: %d patches under their own IDs, largest dE76 %.4f", QTest::currentDataTag(),
              stored.at(0).RecordCount, largest);
        QVERIFY2(largest <= 1e-3, qPrintable(QString::number(largest)));
    }
};

QTEST_MAIN(TestQrNames)
#include "test_qr_names.moc"
