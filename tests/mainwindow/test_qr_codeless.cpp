// Charts without a code as a print shop makes them: a paper-white reference patch, ramps that start at 0 %, white
// columns, substrate rows, a tint too pale for the scanner to see. Their own pages are measured as them, under their
// own IDs, although the grid the scanner finds lacks the cells that show paper; a grid that lacks cells the chart
// inks is not the chart's; a sheet whose QR code shows but cannot be decoded is never taken for a chart without a
// code. Pages made by the program's page writer, changed by ImageMagick where a pen or the press changes them,
// measured through the model and the simulated scanner with the main window answering, under "Pause measurement"
// and "Continue measurement".
#include "qrsheets.h"

#include "app/constants.h"
#include "app/messagetables.h"
#include "app/recordhelpers.h"
#include "app/widgets/uipresenter.h"
#include "mainwindow/vcmainwindow.h"
#include "scriptedpresenter.h"

#include <QMessageBox>
#include <QProcess>
#include <QtTest>

#include <map>

using namespace qrsheets;

namespace {

// kGrid4x6 turned.
const OrloSimArea kGrid6x4{6, 4, 1500, 1500, 1000, 1000, 1200, 1200};

constexpr int kPercent10 = 26, kPercent5 = 13, kPercent25 = 64; // 10.2 %, 5.1 %, 25.1 %

// PatchInks(0, k) for k below 38 has some ink above 18 %: clearly seen, never pale.
constexpr int kFirstPalePatchInks = 38;

// The cells of a whole row or column in one colour.
QVector<Cell> Row(int row, int columns, int c, int m, int y, int k)
{
    QVector<Cell> cells;
    for (int column = 0; column < columns; ++column)
        cells << Cell{row, column, c, m, y, k};
    return cells;
}
QVector<Cell> Column(int column, int rows)
{
    QVector<Cell> cells;
    for (int row = 0; row < rows; ++row)
        cells << Cell{row, column, 0, 0, 0, 0};
    return cells;
}

// A row of one ink from 0 % in steps of 10 %.
QVector<Cell> Ramp(int row, int ink)
{
    QVector<Cell> cells;
    for (int column = 0; column < kGrid4x6.columns; ++column) {
        std::array<int, 4> v{};
        v[size_t(ink)] = column * kPercent10;
        cells << Cell{row, column, v[0], v[1], v[2], v[3]};
    }
    return cells;
}

// The charts the tests use, by name.
ChartPlan Plan(const QString &name)
{
    const std::map<QString, ChartPlan> plans{
        // Ordinary colours throughout.
        {"FOUR", {"FOUR", {{kGrid4x6}}, 0, false, {}}},
        {"SIXFOUR", {"SIXFOUR", {{kGrid6x4}}, 7, false, {}}},
        // The charts as print shops make them, on the 4 x 6 grid.
        {"WHITEFIRST", {"WHITEFIRST", {{kGrid4x6}}, 0, false, {{0, 0, 0, 0, 0, 0}}}},
        {"WHITEMIDDLE", {"WHITEMIDDLE", {{kGrid4x6}}, 0, false, {{2, 3, 0, 0, 0, 0}}}},
        {"CYANRAMP", {"CYANRAMP", {{kGrid4x6}}, 0, false, Ramp(0, 0)}},
        {"BLACKRAMP", {"BLACKRAMP", {{kGrid4x6}}, 0, false, Ramp(3, 3)}},
        {"WHITEFIRSTCOLUMN", {"WHITEFIRSTCOLUMN", {{kGrid4x6}}, 0, false, Column(0, 4)}},
        {"WHITELASTCOLUMN", {"WHITELASTCOLUMN", {{kGrid4x6}}, 0, false, Column(5, 4)}},
        {"SUBSTRATETOP", {"SUBSTRATETOP", {{kGrid4x6}}, 0, false, Row(0, 6, 0, 0, 0, 0)}},
        {"SUBSTRATEBOTTOM", {"SUBSTRATEBOTTOM", {{kGrid4x6}}, 0, false, Row(3, 6, 0, 0, 0, 0)}},
        {"PALETINT", {"PALETINT", {{kGrid4x6}}, 0, false, {{3, 5, kPercent5, kPercent5, kPercent5, 0}}}},
        {"WHITECORNERS", {"WHITECORNERS", {{kGrid4x6}}, 0, false, {{0, 0, 0, 0, 0, 0}, {3, 5, 0, 0, 0, 0}}}},
        {"WHITECOLUMNCODED", {"WHITECOLUMNCODED", {{kGrid4x6}}, 0, true, Column(0, 4)}},
        // FOUR's colours with a fifth row below: a light C25 M25 tint the scanner sees, or paper white.
        {"FIVETINT", {"FIVETINT", {{kGrid5x6}}, 0, false, Row(4, 6, kPercent25, kPercent25, 0, 0)}},
        {"FIVESUBSTRATE", {"FIVESUBSTRATE", {{kGrid5x6}}, 0, false, Row(4, 6, 0, 0, 0, 0)}},
        // A chart with a code and the same chart without one.
        {"CODED", {"CODED", {{kGrid4x6}}, 0, true, {}}},
        {"PLAIN", {"PLAIN", {{kGrid4x6}}, 0, false, {}}},
    };
    return plans.at(name);
}

// A chart of the table, made and kept as Charts::Add does once its own inks are checked never pale: only the cells
// it names may show paper.
bool AddChart(MainWindowRun &run, Charts &charts, const QString &name, bool listed)
{
    const ChartPlan plan = Plan(name);
    const OrloSimArea &grid = plan.pages.at(0).at(0);
    if (!QTest::qVerify(grid.rows * grid.columns + plan.inkShift <= kFirstPalePatchInks,
                        "grid.rows * grid.columns + plan.inkShift <= kFirstPalePatchInks", "", __FILE__, __LINE__))
        return false;
    return charts.Add(run, plan, listed);
}

// The boxes the window shows, for the log: the presenter's record boxes as "<text> <informative text>", and the
// text of each message box it runs as a dialog (the layout comparison's), noted as the box shows.
struct ShownBoxes : QObject {
    QStringList dialogs;

    ShownBoxes() { qApp->installEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                dialogs << box->text().simplified();
        }
        return false;
    }

    QString Said(const ScriptedPresenter &script) const
    {
        QStringList boxes = dialogs;
        for (const ScriptedPresenter::Call &call : script.Calls()) {
            if (call.kind == ScriptedPresenter::Kind::Record)
                boxes << (call.text + QLatin1Char(' ') + call.informativeText).simplified();
        }
        return boxes.join(QStringLiteral(" | "));
    }
};

// What zbar's reader (zbarimg, the decoder the scanner reads codes with) decodes in the code's place on a picture,
// made grey by ImageMagick: its text, empty when it finds none; nullopt without the tool.
std::optional<QString> ZbarReading(const QString &picture, const QRect &code, const QTemporaryDir &dir)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (tool.isEmpty())
        return std::nullopt;
    const QRect around = code.adjusted(-100, -100, 100, 100); // with its quiet zone
    const QString grey = dir.filePath(QStringLiteral("zbar.png"));
    const QString failure = RunImageMagick(
        {picture, QStringLiteral("-crop"),
         QStringLiteral("%1x%2+%3+%4").arg(around.width()).arg(around.height()).arg(around.x()).arg(around.y()),
         QStringLiteral("+repage"), QStringLiteral("-colorspace"), QStringLiteral("gray"), grey});
    if (!failure.isEmpty())
        return QStringLiteral("(%1)").arg(failure);
    QProcess process;
    process.start(tool, {QStringLiteral("--quiet"), QStringLiteral("--raw"), grey});
    if (!process.waitForFinished(120000))
        return QStringLiteral("(zbarimg did not finish)");
    return QString::fromLatin1(process.readAllStandardOutput()).trimmed();
}

// ImageMagick's arguments that damage the code at `code` on the page. Its marks (finder patterns) are 7 of its 25
// modules wide, their dark middles 3, centred 14 % of the side in from its edges.
QStringList Damage(const QString &kind, const QRect &code)
{
    const int side = code.width();
    const int band = side * 4 / 25; // 16 % of the side: more than a mark's dark middle
    const QPoint middle = code.center();
    // A white band across the code, or down it, centred `at` of the side from its top or left.
    const auto across = [&](double at) {
        const int y = code.top() + int(at * side);
        return Rectangle(QStringLiteral("white"),
                         QRect(QPoint(code.left() - 10, y - band / 2), QPoint(code.right() + 10, y + band / 2)));
    };
    const auto down = [&](double at, int width) {
        const int x = code.left() + int(at * side);
        return Rectangle(QStringLiteral("white"),
                         QRect(QPoint(x - width / 2, code.top() - 10), QPoint(x + width / 2, code.bottom() + 10)));
    };
    if (kind == QLatin1String("top marks"))
        return across(0.12);
    if (kind == QLatin1String("middle across"))
        return across(0.5);
    if (kind == QLatin1String("bottom mark"))
        return across(0.88);
    if (kind == QLatin1String("left side"))
        return down(0.12, band);
    if (kind == QLatin1String("middle down"))
        return down(0.5, 40); // 3.4 mm
    if (kind == QLatin1String("diagonal"))
        return QStringList{QStringLiteral("-stroke"), QStringLiteral("white"), QStringLiteral("-strokewidth"),
                           QStringLiteral("30")} +
               Drawn(QStringLiteral("white"), QStringLiteral("line %1,%2 %3,%4")
                                                  .arg(code.left() - 10)
                                                  .arg(code.top() - 10)
                                                  .arg(code.right() + 10)
                                                  .arg(code.bottom() + 10));
    if (kind == QLatin1String("blurred")) {
        // Out of focus: zbar still decodes it at a 3 px blur, not at 5, where its marks still show.
        const QRect region = code.adjusted(-30, -30, 30, 30);
        return {QStringLiteral("-colorspace"), QStringLiteral("sRGB"), QStringLiteral("-region"),
                QStringLiteral("%1x%2+%3+%4").arg(region.width()).arg(region.height()).arg(region.x()).arg(region.y()),
                QStringLiteral("-blur"), QStringLiteral("0x5"), QStringLiteral("+region")};
    }
    // A black square over its middle that leaves its three marks whole.
    const int half = side * 9 / 40;
    return Rectangle(QStringLiteral("black"), QRect(middle - QPoint(half, half), middle + QPoint(half, half)));
}

} // namespace

class TestQrCodeless : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { BuildMessageTables(); }

    // A chart's own page, fed untouched, is stored whole under its own IDs, every patch the colour of its own inks:
    // cells that show paper (a paper-white reference, a ramp's 0 %, a white column or substrate row, a tint too
    // pale to see) are the chart's, not a sign of another grid. The selected chart is taken where it fits; the one
    // ticked chart fits alone. A chart with a code and a white column is measured whole as ever.
    void ownPageWithPaleCells_data()
    {
        Columns();
        const std::vector<std::pair<const char *, const char *>> kinds{
            {"a paper-white reference first", "WHITEFIRST"},
            {"a paper-white reference in the middle", "WHITEMIDDLE"},
            {"a cyan ramp from 0 % in the first row", "CYANRAMP"},
            {"a black ramp from 0 % in the last row", "BLACKRAMP"},
            {"a white first column", "WHITEFIRSTCOLUMN"},
            {"a white last column", "WHITELASTCOLUMN"},
            {"a substrate row at the top", "SUBSTRATETOP"},
            {"a substrate row at the bottom", "SUBSTRATEBOTTOM"},
            {"a C5 M5 Y5 patch last", "PALETINT"},
            {"two paper-white corners", "WHITECORNERS"},
        };
        for (int handling : {0, 1}) {
            const char *mode = handling == 0 ? "pause" : "continue";
            for (const auto &[kind, name] : kinds)
                QTest::addRow("%s, %s", kind, mode) << QStringList{name} << false << name << handling << name;
            QTest::addRow("a substrate row at the top, ticked, none selected, %s", mode)
                << QStringList{"SUBSTRATETOP"} << true << "SUBSTRATETOP" << handling << "SUBSTRATETOP";
            QTest::addRow("a white first column, with a code, %s", mode)
                << QStringList{"WHITECOLUMNCODED"} << false << "WHITECOLUMNCODED" << handling << "WHITECOLUMNCODED";
        }
    }
    void ownPageWithPaleCells() { FeedSheet(); }

    // Paper shows only where the chart allows it: a 4 x 6 sheet is not the selected 5 x 6 chart whose fifth row is
    // a C25 M25 tint the scanner sees (the layout comparison's box; the list names that reason), but is the one whose
    // fifth row is paper white. Of two charts of 4 x 6 and 6 x 4 on one page, none selected, a 4 x 6 sheet is the
    // 4 x 6 chart: its own grid fits better than the other's turned.
    void sheetOfAnotherGrid_data()
    {
        Columns();
        for (int handling : {0, 1}) {
            const char *mode = handling == 0 ? "pause" : "continue";
            QTest::addRow("4 x 6 sheet, 5 x 6 chart with a tinted fifth row, %s", mode)
                << QStringList{"FIVETINT"} << false << "FOUR" << handling << "layout";
            QTest::addRow("4 x 6 sheet, 5 x 6 chart with a substrate fifth row, %s", mode)
                << QStringList{"FIVESUBSTRATE"} << false << "FOUR" << handling << "FIVESUBSTRATE";
            QTest::addRow("4 x 6 sheet, 4 x 6 and 6 x 4 charts, none selected, %s", mode)
                << QStringList{"SIXFOUR", "FOUR"} << true << "FOUR" << handling << "FOUR";
        }
    }
    void sheetOfAnotherGrid() { FeedSheet(); }

    // A sheet whose QR code shows but cannot be decoded is a chart's with a code: it "could not be read" and
    // nothing of it is stored, least of all under the selected chart without a code of its grid and colours,
    // however the code was damaged.
    void damagedCodeIsNotCodeless_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<int>("errorHandling");
        const std::vector<std::pair<const char *, const char *>> damages{
            {"crossed by a white stripe through its top marks", "top marks"},
            {"crossed by a white stripe through its middle", "middle across"},
            {"crossed by a white stripe through its bottom mark", "bottom mark"},
            {"with a white stripe down its left side", "left side"},
            {"crossed by a white diagonal line", "diagonal"},
            {"blurred", "blurred"},
            {"with a white stripe down its middle", "middle down"},
            {"with a black square over its middle", "square"},
        };
        for (int handling : {0, 1}) {
            const char *mode = handling == 0 ? "pause" : "continue";
            for (const auto &[text, kind] : damages)
                QTest::addRow("code %s, %s", text, mode) << QString::fromLatin1(kind) << handling;
        }
    }
    void damagedCodeIsNotCodeless()
    {
        QFETCH(QString, damage);
        QFETCH(int, errorHandling);
        MainWindowRun run;
        QVERIFY(run.Open(errorHandling));
        CModel *model = run.model;
        Charts charts;
        QVERIFY(AddChart(run, charts, QStringLiteral("CODED"), true));
        QVERIFY(AddChart(run, charts, QStringLiteral("PLAIN"), true));
        QCOMPARE(model->SelectFileID(CModel::KindDesignationChart, charts.ids["PLAIN"], charts.ids["PLAIN"]), 0);

        // The code lies right of the patches, which end 85 mm from the left.
        const QString page = model->ChartImagePageFileName(charts.pages["CODED"], 0);
        const QRect code = CodeOnPage(page, 1100);
        QVERIFY2(code.width() > 100 && std::abs(code.width() - code.height()) <= 2,
                 qPrintable(QStringLiteral("%1x%2+%3+%4").arg(code.width()).arg(code.height()).arg(code.x()).arg(
                     code.y())));
        const QString damaged = charts.Sheet(model, QStringLiteral("CODED"), 0, Damage(damage, code));
        QVERIFY(!damaged.isEmpty());
        // The damage is what stops the code: zbar decodes it on the page, and finds none on the sheet.
        if (const std::optional<QString> onPage = ZbarReading(page, code, charts.dir)) {
            QVERIFY2(onPage->startsWith(QLatin1String("Orlo:")), qPrintable(*onPage));
            const QString onSheet = ZbarReading(damaged, code, charts.dir).value_or(QString());
            QVERIFY2(onSheet.isEmpty(), qPrintable(onSheet));
        }

        const QString unread = FindMessageRecord(kQrCodeUnreadMessage).text;
        ScriptedPresenter script;
        ShownBoxes shown;
        if (errorHandling == 0)
            script.ExpectRecord(unread);
        QStringList passedOver;
        NotePassedOver(model, &passedOver);
        QCOMPARE(FeedFile(damaged), 0);
        run.window->hide();
        double largest = 0;
        const QStringList measured = Stored(model, charts, &largest);
        qInfo("%s: stored [%s], largest dE76 %.2f, passed over [%s], boxes [%s]", QTest::currentDataTag(),
              qPrintable(measured.join(QStringLiteral(", "))), largest,
              qPrintable(passedOver.join(QStringLiteral(" | "))), qPrintable(shown.Said(script)));
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QVERIFY2(measured.isEmpty(), qPrintable(measured.join(QStringLiteral(", "))));
        QCOMPARE(passedOver, errorHandling == 1 ? QStringList{unread} : QStringList{});
    }

private:
    static void Columns()
    {
        QTest::addColumn<QStringList>("ticked"); // the last one selected unless noneSelected
        QTest::addColumn<bool>("noneSelected");
        QTest::addColumn<QString>("sheet"); // the chart whose page is fed
        QTest::addColumn<int>("errorHandling");
        QTest::addColumn<QString>("expected"); // the chart stored whole, or "layout" for the layout warning
    }

    static void FeedSheet()
    {
        QFETCH(QStringList, ticked);
        QFETCH(bool, noneSelected);
        QFETCH(QString, sheet);
        QFETCH(int, errorHandling);
        QFETCH(QString, expected);
        MainWindowRun run;
        QVERIFY(run.Open(errorHandling));
        CModel *model = run.model;
        Charts charts;
        for (const QString &name : ticked)
            QVERIFY(AddChart(run, charts, name, true));
        if (!ticked.contains(sheet))
            QVERIFY(AddChart(run, charts, sheet, false));
        const int selected = noneSelected ? 0 : charts.ids[ticked.last()];
        QCOMPARE(model->SelectFileID(CModel::KindDesignationChart, selected, selected), 0);
        const QString path = charts.Sheet(model, sheet);
        QVERIFY(!path.isEmpty());

        const bool layout = expected == QLatin1String("layout");
        ScriptedPresenter script;
        ShownBoxes shown;
        bool layoutBox = false;
        if (errorHandling == 0 && layout)
            CancelLayoutBox(script, &layoutBox);
        QStringList passedOver;
        NotePassedOver(model, &passedOver);
        QCOMPARE(FeedFile(path), 0);
        run.window->hide();
        double largest = 0;
        const QStringList measured = Stored(model, charts, &largest);
        qInfo("%s: stored [%s], largest dE76 %.2f, passed over [%s], boxes [%s]", QTest::currentDataTag(),
              qPrintable(measured.join(QStringLiteral(", "))), largest,
              qPrintable(passedOver.join(QStringLiteral(" | "))), qPrintable(shown.Said(script)));
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        if (!layout) {
            QCOMPARE(measured, QStringList{QStringLiteral("%1 %2").arg(expected).arg(
                                   charts.charts[expected].chart.ChartPatchCount)});
            QVERIFY2(largest <= 1e-3, qPrintable(QString::number(largest)));
            QVERIFY(passedOver.isEmpty());
            return;
        }
        QVERIFY2(measured.isEmpty(), qPrintable(measured.join(QStringLiteral(", "))));
        if (errorHandling == 0) {
            QVERIFY(layoutBox);
            return;
        }
        // Passed over for the grid, in the layout comparison's words.
        QCOMPARE(passedOver.size(), 1);
        bool layoutReason = false;
        for (int code = 2; code <= 4; ++code)
            layoutReason = layoutReason || passedOver.first().contains(UnattendedMatchingText(code));
        QVERIFY2(layoutReason, qPrintable(passedOver.first()));
    }
};

QTEST_MAIN(TestQrCodeless)
#include "test_qr_codeless.moc"
