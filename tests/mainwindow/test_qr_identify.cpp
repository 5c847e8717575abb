// Which chart a sheet is, by what the sheet itself shows: its QR code, the grid found on it, its colours. Pages
// made by the program's page writer, changed by ImageMagick where a feeder or a pen changes them, measured through
// the model and the simulated scanner with the main window answering, under "Pause measurement" and "Continue
// measurement". Where two charts fit alike, or the grid found is not the chart's, nothing is stored: the user is
// told in a box, or the sheet is passed over and listed with the reason.
#include "qrsheets.h"

#include "app/constants.h"
#include "app/messagetables.h"
#include "app/recordhelpers.h"
#include "app/widgets/uipresenter.h"
#include "mainwindow/vcmainwindow.h"
#include "scriptedpresenter.h"

#include <QtTest>

#include <map>

using namespace qrsheets;

class TestQrIdentify : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BuildMessageTables(); }

    // Two charts of the list whose names agree in the bytes the code holds (16, upper-cased; cut inside a
    // character too), of one grid: the sheet's colours tell which it is, where one chart's colours alone pass the
    // scanner's colour check, and each sheet is stored whole under its own chart, however the charts are fed or
    // found. Where both charts' colours pass (colours a few percent apart), or neither's (a third chart of the
    // code that the list lacks), which it is would be a guess: nothing is stored, and the box or the list names
    // both.
    void oneCodeTwoCharts_data()
    {
        OneCodeColumns();
        const QStringList proof{"PROOF-COATED-2026-A", "PROOF-COATED-2026-B"};
        const QStringList cut{QString::fromUtf8("ABCDEFGHIJKLMNO光A"), QString::fromUtf8("ABCDEFGHIJKLMNO光B")};
        for (int handling : {0, 1}) {
            const char *mode = handling == 0 ? "pause" : "continue";
            QTest::addRow("one 16-byte code, %s", mode)
                << proof << false << true << QStringList{"1 1", "0 1"} << handling << false << true;
            QTest::addRow("one 16-byte code, found by the code, %s", mode)
                << proof << false << false << QStringList{"1 1", "0 1"} << handling << false << true;
            QTest::addRow("names cut inside a character, %s", mode)
                << cut << false << true << QStringList{"1 1", "0 1"} << handling << false << true;
            QTest::addRow("colours too close to tell, %s", mode)
                << proof << false << true << QStringList{"1 1", "0 1"} << handling << true << false;
            QTest::addRow("colours too close to tell, found by the code, %s", mode)
                << proof << false << false << QStringList{"0 1"} << handling << true << false;
            QTest::addRow("a third chart of the code, in no list, %s", mode)
                << (proof + QStringList{"PROOF-COATED-2026-C"}) << false << true << QStringList{"2 1"} << handling
                << false << false;
        }
    }
    void oneCodeTwoCharts() { FeedChartsOfOneCode(); }

    // The same for two-page charts fed interleaved, each page told by its colours; and charts of one code whose
    // pages have other grids, told apart by the grid.
    void oneCodeTwoPageChartsOrOtherGrids_data()
    {
        OneCodeColumns();
        const QStringList proof{"PROOF-COATED-2026-A", "PROOF-COATED-2026-B"};
        const QStringList accented{QString::fromUtf8("Papier-Couché-Été"), QString::fromUtf8("Papier-Couché-Éco")};
        for (int handling : {0, 1}) {
            const char *mode = handling == 0 ? "pause" : "continue";
            QTest::addRow("two accented two-page charts interleaved, %s", mode)
                << accented << false << true << QStringList{"0 1", "1 1", "0 2", "1 2"} << handling << false << true;
            QTest::addRow("one code, other grids, %s", mode)
                << proof << true << true << QStringList{"1 1", "0 1"} << handling << false << true;
        }
    }
    void oneCodeTwoPageChartsOrOtherGrids() { FeedChartsOfOneCode(); }

    // A sheet without a code is measured as a chart without a code only where the grid found on it is that
    // chart's: a 4 x 6 sheet is not the ticked 5 x 6 chart of its size, and the layout comparison's box says so
    // (no colour box); the chart whose grid it shows is measured. A QR-less chart among QR sheets is still
    // measured.
    void sheetWithoutCodeIsItsGridsChart_data()
    {
        WithoutCodeColumns();
        for (int handling : {0, 1}) {
            const char *mode = handling == 0 ? "pause" : "continue";
            QTest::addRow("4 x 6 sheet, 5 x 6 chart ticked, %s", mode)
                << QStringList{"FIVE"} << false << handling << "layout";
            QTest::addRow("4 x 6 sheet, 5 x 6 chart ticked, none selected, %s", mode)
                << QStringList{"FIVE"} << true << handling << "layout";
            QTest::addRow("4 x 6 sheet, its chart and the 5 x 6 ticked, %s", mode)
                << QStringList{"FOUR", "FIVE"} << false << handling << "FOUR";
        }
    }
    void sheetWithoutCodeIsItsGridsChart() { FeedSheetWithoutCode(); }

    // Among charts without a code that the grid fits alike, the selected one is the user's word for which it is;
    // with none selected, which one it is would be a guess, and the box or the list names them.
    void sheetWithoutCodeAmongChartsAlike_data()
    {
        WithoutCodeColumns();
        for (int handling : {0, 1}) {
            const char *mode = handling == 0 ? "pause" : "continue";
            QTest::addRow("4 x 6 sheet, two 4 x 6 charts, one selected, %s", mode)
                << QStringList{"FOURTWIN", "FOUR"} << false << handling << "FOUR";
            QTest::addRow("4 x 6 sheet, two 4 x 6 charts, none selected, %s", mode)
                << QStringList{"FOUR", "FOURTWIN"} << true << handling << "alike";
        }
    }
    void sheetWithoutCodeAmongChartsAlike() { FeedSheetWithoutCode(); }

    // A sheet that shows a QR code the scanner cannot decode (crossed by a stripe, its middle covered) is a QR
    // chart's sheet, not one without a code of its size: it "could not be read" and nothing of it is stored, also
    // while another chart's run is open, which then takes its page, and also when the user presses
    // "Measurement" after the box.
    void sheetWithUndecodableCode_data()
    {
        QTest::addColumn<QString>("damage"); // "stripe" or "square"
        QTest::addColumn<bool>("runOpen");
        QTest::addColumn<int>("errorHandling");
        for (int handling : {0, 1}) {
            const char *mode = handling == 0 ? "pause" : "continue";
            QTest::addRow("code crossed by a 3.4 mm stripe, %s", mode) << "stripe" << false << handling;
            QTest::addRow("code crossed by a 3.4 mm stripe, a run open, %s", mode) << "stripe" << true << handling;
            QTest::addRow("code covered by a black square, %s", mode) << "square" << false << handling;
        }
    }
    void sheetWithUndecodableCode()
    {
        QFETCH(QString, damage);
        QFETCH(bool, runOpen);
        QFETCH(int, errorHandling);
        MainWindowRun run;
        QVERIFY(run.Open(errorHandling));
        CModel *model = run.model;
        Charts charts;
        // The QR chart, another chart of two pages whose run may be open, and a chart without a code of the
        // sheet's size whose grid holds the sheet's.
        QVERIFY(charts.Add(run, {"CODED", {{kGrid4x6}}, 0, true}, true, true));
        QVERIFY(charts.Add(run, {"OPEN", {{kGrid2x3}, {kGrid4x6}}, 5, true}, true, true));
        QVERIFY(charts.Add(run, {"PLAINFIVE", {{kGrid5x6}}, 11, false}, true, true));

        // The code right of the patches (which end 85 mm from the left): a 3.4 mm stripe down its middle, or a
        // square over its middle that leaves its three corner marks whole.
        const QRect code = CodeOnPage(model->ChartImagePageFileName(charts.pages["CODED"], 0), 1100);
        QVERIFY2(code.width() > 100 && std::abs(code.width() - code.height()) <= 2, qPrintable(QStringLiteral(
                     "%1x%2+%3+%4").arg(code.width()).arg(code.height()).arg(code.x()).arg(code.y())));
        const QPoint middle = code.center();
        const int half = code.width() * 9 / 40; // 45 % of the side
        const QStringList change =
            damage == QLatin1String("stripe")
                ? Rectangle(QStringLiteral("white"),
                            QRect(QPoint(middle.x() - 20, code.top() - 10), QPoint(middle.x() + 20, code.bottom() + 10)))
                : Rectangle(QStringLiteral("black"), QRect(middle - QPoint(half, half), middle + QPoint(half, half)));
        const QString damaged = charts.Sheet(model, QStringLiteral("CODED"), 0, change);
        QVERIFY(!damaged.isEmpty());

        const QString unread = FindMessageRecord(kQrCodeUnreadMessage).text;
        ScriptedPresenter script;
        if (errorHandling == 0)
            script.ExpectRecord(unread);
        QStringList passedOver;
        NotePassedOver(model, &passedOver);
        if (runOpen)
            QCOMPARE(FeedFile(charts.Sheet(model, QStringLiteral("OPEN"), 0)), 0);
        QCOMPARE(FeedFile(damaged), 0);
        if (errorHandling == 0) {
            // "Measurement" after the box: nothing of the sheet is pending, nothing is stored.
            run.window->actionOrloRestartTriggered();
            DeliverAll();
        }
        if (runOpen)
            QCOMPARE(FeedFile(charts.Sheet(model, QStringLiteral("OPEN"), 1)), 0);
        run.window->hide();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        double largest = 0;
        const QStringList measured = Stored(model, charts, &largest);
        qInfo("%s: stored [%s], largest dE76 %.2f, passed over [%s]", QTest::currentDataTag(),
              qPrintable(measured.join(QStringLiteral(", "))), largest,
              qPrintable(passedOver.join(QStringLiteral(" | "))));
        QCOMPARE(measured, runOpen ? QStringList{"OPEN 30"} : QStringList{});
        QVERIFY2(largest <= 1e-3, qPrintable(QString::number(largest)));
        QCOMPARE(passedOver, errorHandling == 1 ? QStringList{unread} : QStringList{});
    }

    // A job's sheet is stored only under the chart its code names: where the window does not take the job's
    // chart, the chart selected (of the same grid) does not take the sheet.
    void jobSheetNotStoredUnderAnotherChart_data()
    {
        QTest::addColumn<int>("errorHandling");
        QTest::newRow("pause") << 0;
        QTest::newRow("continue") << 1;
    }
    void jobSheetNotStoredUnderAnotherChart()
    {
        QFETCH(int, errorHandling);
        MainWindowRun run;
        QVERIFY(run.Open(errorHandling));
        CModel *model = run.model;
        Charts charts;
        QVERIFY(charts.Add(run, {"JOBX", {{kGrid4x6}}, 0, true}, true, true));
        QVERIFY(charts.Add(run, {"JOBY", {{kGrid4x6}}, 17, true}, true, true));
        QCOMPARE(model->SelectFileID(CModel::KindDesignationChart, charts.ids["JOBY"], charts.ids["JOBY"]), 0);
        const QString sheet = charts.Sheet(model, QStringLiteral("JOBX"), 0);
        QVERIFY(!sheet.isEmpty());
        // The window does not take the chart the job selects.
        QVERIFY(QObject::disconnect(model, &CModel::SelectDesigChartFromFileID, run.window.get(), nullptr));

        const QString refused = FindMessageRecord(kSheetPageNotOfChartMessage).text;
        ScriptedPresenter script;
        if (errorHandling == 0)
            script.ExpectRecord(refused);
        QStringList passedOver;
        NotePassedOver(model, &passedOver);
        QCOMPARE(FeedFile(sheet), 0);
        run.window->hide();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        double largest = 0;
        const QStringList measured = Stored(model, charts, &largest);
        qInfo("%s: stored [%s], largest dE76 %.2f", QTest::currentDataTag(),
              qPrintable(measured.join(QStringLiteral(", "))), largest);
        QVERIFY2(measured.isEmpty(), qPrintable(measured.join(QStringLiteral(", "))));
        QCOMPARE(passedOver, errorHandling == 1 ? QStringList{refused} : QStringList{});
    }
private:
    static void OneCodeColumns()
    {
        QTest::addColumn<QStringList>("names"); // a third is in no list
        QTest::addColumn<bool>("otherGrids"); // the second chart's pages have another grid
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QStringList>("fed"); // "<chart index> <page>"
        QTest::addColumn<int>("errorHandling");
        QTest::addColumn<bool>("closeColours"); // the second chart's colours 3 % of cyan from the first's
        QTest::addColumn<bool>("stored");
    }

    static void FeedChartsOfOneCode()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, otherGrids);
        QFETCH(bool, ticked);
        QFETCH(QStringList, fed);
        QFETCH(int, errorHandling);
        QFETCH(bool, closeColours);
        QFETCH(bool, stored);
        MainWindowRun run;
        QVERIFY(run.Open(errorHandling));
        CModel *model = run.model;
        Charts charts;
        const bool twoPages = fed.size() == 4;
        for (int i = 0; i < names.size(); ++i) {
            QVector<QVector<OrloSimArea>> pages{{kGrid4x6}};
            if (otherGrids && i == 1)
                pages = {{kGrid2x3}};
            if (twoPages)
                pages << QVector<OrloSimArea>{kGrid2x3};
            ChartPlan plan{names.at(i), pages, closeColours ? 0 : 17 * i, true};
            plan.cyanNudge = closeColours ? 8 * i : 0;
            QVERIFY(charts.Add(run, plan, i < 2, ticked && i < 2));
        }
        // The names agree as far as the code holds them.
        SheetInfoRecord codes[2];
        for (int i = 0; i < 2; ++i)
            FillSheetInfoRecord(&codes[i], charts.charts[names.at(i)].chart, 0);
        QCOMPARE(QByteArray(codes[0].ChartCode, sizeof codes[0].ChartCode),
                 QByteArray(codes[1].ChartCode, sizeof codes[1].ChartCode));

        const QString alike = FindMessageRecord(kSheetFitsChartsMessage).text;
        ScriptedPresenter script;
        if (!stored && errorHandling == 0) {
            for (int n = 0; n < fed.size(); ++n)
                script.ExpectRecord(alike);
        }
        QStringList passedOver;
        NotePassedOver(model, &passedOver);
        for (const QString &sheet : fed) {
            const QString name = names.at(sheet.section(QLatin1Char(' '), 0, 0).toInt());
            const QString path = charts.Sheet(model, name, sheet.section(QLatin1Char(' '), 1, 1).toInt() - 1);
            QVERIFY(!path.isEmpty());
            QCOMPARE(FeedFile(path), 0);
        }
        run.window->hide();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        double largest = 0;
        const QStringList measured = Stored(model, charts, &largest);
        qInfo("%s: stored [%s], largest dE76 %.2f, passed over %lld, boxes %lld", QTest::currentDataTag(),
              qPrintable(measured.join(QStringLiteral(", "))), largest, qlonglong(passedOver.size()),
              qlonglong(script.Calls().size()));
        if (stored) {
            // Each chart once, whole, every patch at its own place.
            QStringList whole;
            for (const QString &name : names.mid(0, 2))
                whole << QStringLiteral("%1 %2").arg(name).arg(charts.charts[name].chart.ChartPatchCount);
            QStringList sorted = measured;
            sorted.sort();
            whole.sort();
            QCOMPARE(sorted, whole);
            QVERIFY2(largest <= 1e-3, qPrintable(QString::number(largest)));
            QVERIFY(passedOver.isEmpty());
            return;
        }
        QVERIFY2(measured.isEmpty(), qPrintable(measured.join(QStringLiteral(", "))));
        // Both charts named, in the box or in the list.
        QStringList said = passedOver;
        for (const ScriptedPresenter::Call &call : script.Calls())
            said << call.informativeText;
        QCOMPARE(said.size(), fed.size());
        for (const QString &text : said) {
            QVERIFY2(text.contains(names.at(0)) && text.contains(names.at(1)), qPrintable(text));
            if (errorHandling == 1)
                QVERIFY2(text.startsWith(alike), qPrintable(text));
        }
    }

    static void WithoutCodeColumns()
    {
        QTest::addColumn<QStringList>("ticked"); // charts ticked, the last one selected unless "none selected"
        QTest::addColumn<bool>("noneSelected");
        QTest::addColumn<int>("errorHandling");
        QTest::addColumn<QString>("expected"); // the chart stored, "layout" for the layout box, "alike" for 65
    }

    static void FeedSheetWithoutCode()
    {
        QFETCH(QStringList, ticked);
        QFETCH(bool, noneSelected);
        QFETCH(int, errorHandling);
        QFETCH(QString, expected);
        MainWindowRun run;
        QVERIFY(run.Open(errorHandling));
        CModel *model = run.model;
        Charts charts;
        const std::map<QString, ChartPlan> plans{
            {"FOUR", {"FOUR", {{kGrid4x6}}, 0, false}},
            {"FOURTWIN", {"FOURTWIN", {{kGrid4x6}}, 0, false}},
            {"FIVE", {"FIVE", {{kGrid5x6}}, 11, false}},
        };
        QVERIFY(charts.Add(run, plans.at("FOUR"), ticked.contains("FOUR"), ticked.contains("FOUR")));
        for (const QString &name : ticked) {
            if (name != QLatin1String("FOUR"))
                QVERIFY(charts.Add(run, plans.at(name), true, true));
        }
        if (noneSelected)
            QCOMPARE(model->SelectFileID(CModel::KindDesignationChart, 0, 0), 0);
        else
            QCOMPARE(model->SelectFileID(CModel::KindDesignationChart, charts.ids[ticked.last()],
                                         charts.ids[ticked.last()]),
                     0);
        const QString sheet = charts.Sheet(model, QStringLiteral("FOUR"), 0);
        QVERIFY(!sheet.isEmpty());

        ScriptedPresenter script;
        bool layoutBox = false;
        if (errorHandling == 0 && expected == QLatin1String("layout"))
            CancelLayoutBox(script, &layoutBox);
        if (errorHandling == 0 && expected == QLatin1String("alike"))
            script.ExpectRecord(FindMessageRecord(kSheetFitsChartsMessage).text);
        QStringList passedOver;
        NotePassedOver(model, &passedOver);
        QCOMPARE(FeedFile(sheet), 0);
        run.window->hide();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        double largest = 0;
        const QStringList measured = Stored(model, charts, &largest);
        qInfo("%s: stored [%s], largest dE76 %.2f, passed over [%s]", QTest::currentDataTag(),
              qPrintable(measured.join(QStringLiteral(", "))), largest,
              qPrintable(passedOver.join(QStringLiteral(" | "))));
        if (expected == QLatin1String("FOUR")) {
            QCOMPARE(measured, QStringList{"FOUR 24"});
            QVERIFY2(largest <= 1e-3, qPrintable(QString::number(largest)));
            QVERIFY(passedOver.isEmpty());
            return;
        }
        QVERIFY2(measured.isEmpty(), qPrintable(measured.join(QStringLiteral(", "))));
        if (errorHandling == 0) {
            QCOMPARE(layoutBox, expected == QLatin1String("layout"));
            return;
        }
        QCOMPARE(passedOver.size(), 1);
        if (expected == QLatin1String("alike"))
            QVERIFY2(passedOver.first().contains(QLatin1String("FOURTWIN")), qPrintable(passedOver.first()));
        else
            QVERIFY2(!passedOver.first().contains(FindMessageRecord(kQrCodeUnreadMessage).text),
                     qPrintable(passedOver.first()));
    }
};

QTEST_MAIN(TestQrIdentify)
#include "test_qr_identify.moc"
