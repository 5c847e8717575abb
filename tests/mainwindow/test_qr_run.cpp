// A chart that is not registered as a job, found by the QR codes on its sheets, measured by the simulated chart
// scanner with the main window (and, for a density chart, the density-balance window) answering the model.
// Boxes go to a recording presenter, or to the harness while the density-balance window is open.
#include "qrsheets.h"

#include "app/constants.h"
#include "app/messagetables.h"
#include "app/orlosdkcontroller.h"
#include "app/widgets/uipresenter.h"
#include "densityaccess.h"
#include "mainwindow/vcmainwindow.h"
#include "scriptedpresenter.h"
#include "textfit.h"
#include "translated.h"

#include "simprint.h"
#include "vexcolor.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>

Q_DECLARE_METATYPE(OrloSimArea)

using namespace qrsheets;

namespace {

// Page 1: one area of 2 x 3; page 2: two areas (2 x 2 above 1 x 3).
const QVector<QVector<OrloSimArea>> kPages = {
    {{2, 3, 1500, 1500, 1000, 1000, 1200, 1200}},
    {{2, 2, 1500, 1500, 1000, 1000, 1200, 1200}, {1, 3, 1500, 6000, 1000, 1000, 1200, 1200}},
};

// "Toner Press Density": a density template the chart scanner (instrument row 0) measures.
constexpr int kDensityTemplateRow = 3;

int CountCalls(const QString &log, const QString &function)
{
    return log.split(QLatin1Char('\n')).filter(QRegularExpression(QLatin1Char('^') + function + "\\(")).size();
}

// The inks of the first page's patches as they lie on the page turned end over end: in reverse order.
std::vector<float> InksTurnedEndOverEnd(const ChartDefinitionData::Sheet &sheet)
{
    std::vector<float> inks;
    for (int k = sheet.PatchCount - 1; k >= 0; --k) {
        const PatchInkSet i = PatchInks(0, k);
        inks.insert(inks.end(), {i.c, i.m, i.y, i.k});
    }
    return inks;
}

// A landscape as a camera takes it, A4 at 100 dpi: sky, sun, hills, a house and sensor noise.
bool WritePhoto(const QString &path)
{
    QImage image(827, 1169, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double hill = 620 + 60 * std::sin(x / 90.0) + 25 * std::cos(x / 31.0);
            image.setPixel(x, y, y < hill ? qRgb(70 + y / 12, 130 + y / 14, 235 - y / 25)
                                          : qRgb(60 + int(30 * std::sin(y / 17.0)), 120 + (x * y) % 40, 40));
        }
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 220, 90));
    painter.drawEllipse(QPointF(640, 180), 70, 70);
    painter.setBrush(QColor(200, 180, 150));
    painter.drawRect(250, 700, 260, 180);
    painter.setBrush(QColor(150, 60, 50));
    QPolygon roof;
    roof << QPoint(230, 700) << QPoint(380, 590) << QPoint(530, 700);
    painter.drawPolygon(roof);
    painter.setBrush(QColor(90, 70, 60));
    painter.drawRect(350, 780, 60, 100);
    painter.end();
    QRandomGenerator noise(1212);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const auto grain = [&](int v) { return std::clamp(v + noise.bounded(-10, 11), 0, 255); };
            line[x] = qRgb(grain(qRed(line[x])), grain(qGreen(line[x])), grain(qBlue(line[x])));
        }
    }
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    return image.save(path, "PNG");
}

// The charts of a night at the feeder. TWO and TWIN are one chart saved twice (one grid, other colours, other
// codes); THREE has three pages; PLAIN carries no code; STRAY has TWO's first grid and is in no list.
struct NightChart {
    const char *name;
    QVector<QVector<OrloSimArea>> pages;
    int inkShift; // patch k is printed with the inks of PatchInks(page, k + inkShift)
    bool listed;
    int barcode;
};
const NightChart kNightCharts[] = {
    {"TWO", {kPages.at(0), kPages.at(1)}, 0, true, 1},
    {"TWIN", {kPages.at(0), kPages.at(1)}, 17, true, 1},
    {"THREE", {kPages.at(0), kPages.at(1), kPages.at(0)}, 5, true, 1},
    {"PLAIN", {{{6, 10, 3000, 3000, 600, 600, 700, 700}}}, 3, true, 0},
    {"STRAY", {kPages.at(0)}, 9, false, 1},
};

void MakeNightChart(ChartDefinitionDataSheets *chart, const NightChart &night)
{
    MakePrintableChart(chart, QLatin1String(night.name), night.pages, night.barcode);
    for (int p = 0; p < chart->SheetCount; ++p) {
        // The code at the top right, clear of the patches.
        chart->Sheets[p].BarcodeLeftTopX = 12000;
        chart->Sheets[p].BarcodeLeftTopY = 2000;
        for (int k = 0; k < chart->Sheets[p].PatchCount; ++k) {
            const PatchInkSet inks = PatchInks(p, k + night.inkShift);
            float *v = chart->Sheets[p].Patches[k].ColorValue;
            v[0] = inks.c * 100.0f;
            v[1] = inks.m * 100.0f;
            v[2] = inks.y * 100.0f;
            v[3] = inks.k * 100.0f;
        }
    }
}

// Every page of a chart as the program's page writer makes it, each a sheet as it is: the sheets' paths in page
// order, or none and what failed.
QStringList WritePages(CModel *model, ChartDefinitionDataSheets *chart, const QTemporaryDir &dir, QString *failure)
{
    const QString pages = ExportPages(model, chart, dir, failure);
    if (pages.isEmpty())
        return {};
    QStringList sheets;
    for (int p = 0; p < chart->SheetCount; ++p)
        sheets << model->ChartImagePageFileName(pages, p);
    return sheets;
}

// A page of the chart whose code names another page number than its own: a page beyond the chart's pages.
int InsertPageNamedAs(const ChartDefinitionDataSheets &chart, int p, int namedPage)
{
    const ChartDefinitionData::Sheet &sheet = chart.Sheets[p];
    std::vector<OrloSimArea> areas;
    for (int a = 0; a < sheet.AreaCount; ++a) {
        const ChartDefinitionData::AreaPlacement &g = sheet.Placements[a];
        areas.push_back({sheet.Areas[a].RowCount, sheet.Areas[a].ColumnCount, g.LeftTopX, g.LeftTopY, g.PatchWidth,
                         g.PatchHeight, g.PatchWidthGap, g.PatchHeightGap});
    }
    std::vector<float> inks;
    for (int k = 0; k < sheet.PatchCount; ++k) {
        const float *v = sheet.Patches[k].ColorValue;
        inks.insert(inks.end(), {v[0] / 100.0f, v[1] / 100.0f, v[2] / 100.0f, v[3] / 100.0f});
    }
    SheetInfoRecord record;
    FillSheetInfoRecord(&record, chart, p);
    std::memcpy(record.ModelText, "Orlo", 4);
    std::memcpy(record.DeviceCode, "0000", 4);
    record.SheetNumber = namedPage;
    const OrloSimSheet printed = {sheet.Width, sheet.Height, int32_t(areas.size()), areas.data(), inks.data(),
                                  reinterpret_cast<const uint8_t *>(&record), 12000, 2000, 0};
    return OrloSim_InsertSheet(&printed);
}

// Feeds page p of the chart as the simulated press prints it and lets the scanner run: 0 when the feeder took it.
int FeedPrinted(const ChartDefinitionDataSheets &chart, int p)
{
    const int result = InsertPrintedPage(chart, p);
    DeliverAll();
    return result;
}

int FeedSheet(const OrloSimSheet &sheet)
{
    const int result = OrloSim_InsertSheet(&sheet);
    DeliverAll();
    return result;
}

// The chart's patches with no colour to compare: only the layout tells the sheet from another.
void TakeOffColours(ChartDefinitionData::Sheet &sheet)
{
    for (int k = 0; k < sheet.PatchCount; ++k) {
        sheet.Patches[k].ColorFormat = ChartDefinitionData::FormatNone;
        std::fill(std::begin(sheet.Patches[k].ColorValue), std::end(sheet.Patches[k].ColorValue), 0.0f);
    }
}

// The stored measurement holds the chart's first pages in order, each with all of its patches.
void ExpectPagesStored(CModel *model, int id, int chartId, const ChartDefinitionDataSheets &chart, int pages)
{
    MeasurementDataSheets stored;
    QCOMPARE(model->ReadDesignationMeasure(id, chartId, &stored), 0);
    QList<int> pageNumbers, recordCounts, expectedPages, expectedCounts;
    for (int p = 0; p < stored.SheetCount; ++p) {
        pageNumbers << stored.Sheets[p].PageNumber;
        recordCounts << stored.Sheets[p].MeasuredCount;
        expectedCounts << chart.Sheets[p].PatchCount;
    }
    ClearMeasureFileData(&stored);
    for (int p = 1; p <= pages; ++p)
        expectedPages << p;
    QCOMPARE(pageNumbers, expectedPages);
    QCOMPARE(recordCounts, expectedCounts);
}

// The largest CIE 1976 colour difference between a stored patch of the selected measurement and the colour of
// the inks printed at that patch's own place (the chart's own C, M, Y, K), over the chart's first pages.
double LargestDeltaE(CModel *model, const ChartDefinitionDataSheets &chart, int pages)
{
    double largest = 0;
    for (int p = 0; p < pages; ++p) {
        for (int k = 0; k < chart.Sheets[p].PatchCount; ++k)
            largest = std::max(largest, StoredDeltaE(model, p, chart.Sheets[p].Patches[k]));
    }
    return largest;
}

// Every patch of the measurement over the chart's first pages reads as the colour of its own inks.
void ExpectOwnColours(CModel *model, int id, int chartId, const ChartDefinitionDataSheets &chart, int pages,
                      const QString &what)
{
    QCOMPARE(model->SelectFileID(CModel::KindDesignationMeasure, id, chartId), 0);
    const double largest = LargestDeltaE(model, chart, pages);
    qInfo("%s: %s, largest dE76 against its own inks %.4f", QTest::currentDataTag(), qPrintable(what), largest);
    QVERIFY2(largest <= 1e-3, qPrintable(QStringLiteral("%1: %2").arg(what).arg(largest)));
}

// The selected measurement holds, at a place of page p, the L*a*b* of the inks printed there.
void ExpectInksStored(CModel *model, int p, int area, int row, int column, const PatchInkSet &inks, bool *spectral,
                      const QString &where)
{
    Lab stored, printed;
    QVERIFY(StoredLab(model, p, area, row, column, &stored, spectral));
    QVERIFY(PrintedLab(inks.c, inks.m, inks.y, inks.k, &printed));
    for (int c = 0; c < 3; ++c)
        QVERIFY2(std::abs(stored[c] - printed[c]) <= 1e-4f, qPrintable(where));
}

// Cancels the program's own warning about a sheet that is not the chart's, as the user does: the colour check's
// box through the window's Cancel, the layout comparison's box with its own button. Notes how many measurements
// were stored when the warning came.
struct CancelAtWarning {
    explicit CancelAtWarning(bool colours) : colours(colours) {}

    bool colours;
    int storedAtWarning = -1;
    QStringList layoutTexts; // outlives the box's handler, which runs when the box comes

    void Expect(ScriptedPresenter &script, CModel *model)
    {
        for (int code = 2; code <= 4; ++code)
            layoutTexts << FindMatchingWarningRecord(code).message;
        if (colours) {
            script.ExpectRecord(FindRecognitionErrorRecord(1).message);
            return;
        }
        script.ExpectDialog(QStringLiteral("QMessageBox"), [this, model](QDialog *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            QVERIFY(box);
            QVERIFY2(layoutTexts.contains(box->text()), qPrintable(box->text()));
            storedAtWarning = model->GetDesignationMeasurements()->size();
            box->button(QMessageBox::Cancel)->click();
        });
    }

    // The colour warning leaves the choice to Restart or Cancel: the user cancels.
    void CancelColourWarning(CModel *model, CVCMainWindow &window)
    {
        if (!colours)
            return;
        QCOMPARE(model->GetOrloDeviceState(), 6);
        storedAtWarning = model->GetDesignationMeasurements()->size();
        window.actionOrloCancelTriggered();
        DeliverAll();
    }
};

class RecordingPresenter : public CUiPresenter
{
public:
    QList<RecordBox> boxes;
    void ShowRecord(QWidget *, const RecordBox &box) override { boxes.append(box); }
};

// The night's sheets, which the cases only read: written by the page writer once a program, by the first case
// that needs them.
struct NightSheets {
    QTemporaryDir dir;
    std::map<QString, QStringList> sheets;
};

// The charts of the night, their pages as the page writer makes them, those of the list stored and ticked.
struct NightFixture {
    bool tick = true; // else the charts are only in the list, found by their code
    std::map<QString, ChartCopy> charts;
    std::map<QString, QStringList> sheets;
    std::map<QString, int> ids;

    bool Make(ModelFixture &f, QWidget &window)
    {
        for (const NightChart &night : kNightCharts) {
            const QString name = QLatin1String(night.name);
            ChartDefinitionDataSheets &chart = charts[name].chart;
            MakeNightChart(&chart, night);
            static NightSheets written;
            if (!written.sheets.count(name)) {
                QString failure;
                const QStringList pages = WritePages(f.model.get(), &chart, written.dir, &failure);
                if (!failure.isEmpty()) {
                    QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
                    return false;
                }
                written.sheets[name] = pages;
            }
            sheets[name] = written.sheets[name];
            if (!night.listed)
                continue;
            if (f.model->CreateDesignationChart(&chart) != 0)
                return false;
            ids[name] = f.model->GetDesignationCharts()->last().ID;
            if (!tick) {
                if (ids.size() == 1 && f.ConnectUsb() != 0)
                    return false;
                continue;
            }
            if (ids.size() == 1)
                ConnectAndCheck(f, window, ids[name]);
            else
                Check(f.model.get(), window, ids[name]);
            if (QTest::currentTestFailed())
                return false;
        }
        return true;
    }

    // Feeds "<chart> <page>", or "<chart> <page> as <the page its code names>", and lets the scanner run.
    bool Feed(const QString &sheet)
    {
        const QStringList parts = sheet.split(QLatin1Char(' '));
        const int p = parts.at(1).toInt() - 1;
        const int result = parts.size() == 4
                               ? InsertPageNamedAs(charts[parts.at(0)].chart, p, parts.at(3).toInt())
                               : OrloSim_InsertSheetFile(QFile::encodeName(sheets[parts.at(0)].at(p)).constData());
        DeliverAll();
        return result == 0;
    }
};

} // namespace

class TestQrRun : public QObject
{
    Q_OBJECT

    RecordingPresenter m_presenter;
    QList<RecordBox> &m_boxes = m_presenter.boxes;

private slots:
    void initTestCase()
    {
        BuildMessageTables();
        CUiPresenter::Install(&m_presenter);
    }
    void cleanupTestCase() { CUiPresenter::Install(nullptr); }
    void init() { m_boxes.clear(); }

    void qrSheetsStartOneRecognitionEach_data()
    {
        QTest::addColumn<int>("pages");      // pages of the chart
        QTest::addColumn<QList<int>>("fed"); // page indices in feeding order
        QTest::addColumn<bool>("preselected");
        QTest::newRow("one page") << 1 << QList<int>{0} << true;
        QTest::newRow("one page, nothing selected") << 1 << QList<int>{0} << false;
        QTest::newRow("two pages") << 2 << QList<int>{0, 1} << true;
        QTest::newRow("two pages, second fed first") << 2 << QList<int>{1, 0} << false;
    }
    void qrSheetsStartOneRecognitionEach()
    {
        QFETCH(int, pages);
        QFETCH(QList<int>, fed);
        QFETCH(bool, preselected);
        MainWindowRun run;
        QVERIFY(run.Open());
        CModel *model = run.model;
        CVCMainWindow &window = *run.window;

        ChartDefinitionDataSheets definition;
        MakePrintableChart(&definition, QStringLiteral("QRRUN"), kPages.mid(0, pages));
        QCOMPARE(model->CreateDesignationChart(&definition), 0);
        ClearChartDefinitionData(&definition);
        const int chartId = model->GetDesignationCharts()->last().ID;
        QCOMPARE(model->SelectFileID(CModel::KindDesignationChart, chartId, chartId), 0);
        ChartCopy copy;
        CopyChartDefinitionData(&copy.chart, *model->GetChartDefinition());
        const ChartDefinitionDataSheets &chart = copy.chart;
        QCOMPARE(run.f.ConnectUsb(), 0);
        if (!preselected)
            QCOMPARE(model->SelectFileID(CModel::KindDesignationChart, 0, 0), 0);

        QSignalSpy finished(model, &CModel::MeasurementFinished);
        QSignalSpy display(model, &CModel::SetPatchColorDisplay);
        QSignalSpy created(model, &CModel::CreateDesignationMeasureFinished);
        QSignalSpy updated(model, &CModel::UpdateDesignationMeasureFinished);
        OrloSim_ClearCallLog();
        QString log;
        for (int p : fed) {
            QCOMPARE(FeedPrinted(chart, p), 0);
            log += QString::fromUtf8(OrloSim_CallLog());
            OrloSim_ClearCallLog();
        }
        window.hide();

        // One recognition and one measurement per sheet fed.
        QCOMPARE(CountCalls(log, QStringLiteral("Orlo_StartPatchRecognition")), fed.size());
        QCOMPARE(CountCalls(log, QStringLiteral("Orlo_StartMeasurement2")), fed.size());
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.value(0).text));
        int patches = 0;
        for (int p = 0; p < pages; ++p)
            patches += chart.Sheets[p].PatchCount;
        QCOMPARE(display.size(), patches);
        const int id = model->GetNewMeasurementID();
        QCOMPARE(created.size(), 1);
        QCOMPARE(updated.size(), pages - 1);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0), (QList<QVariant>{int(CModel::KindDesignationMeasure), id}));
        QCOMPARE(model->GetDesignationMeasurements()->size(), 1);
        QVERIFY(!model->HasReadBarcodes());

        ExpectPagesStored(model, id, chartId, chart, pages);
        if (QTest::currentTestFailed())
            return;

        // Every stored block is the one of its own patch: its colour is that of the patch's printed inks.
        QCOMPARE(model->SelectFileID(CModel::KindDesignationMeasure, id, chartId), 0);
        for (int p = 0; p < pages; ++p) {
            for (int k = 0; k < chart.Sheets[p].PatchCount; ++k) {
                const ChartDefinitionData::PatchColor &patch = chart.Sheets[p].Patches[k];
                bool spectral = false;
                ExpectInksStored(model, p, patch.Area, patch.Row, patch.Column, PatchInks(p, k), &spectral,
                                 QStringLiteral("page %1 patch %2").arg(p + 1).arg(k));
                if (QTest::currentTestFailed())
                    return;
                QVERIFY(spectral);
            }
        }
    }

    // A feeder delivers the pages of a QR chart in any order: each sheet is measured as the page its code names,
    // the page field shows that page, and the run ends complete once every page came, without a box under either
    // error handling, whether the chart was ticked as a job or only selected. A page fed again within a run
    // begins a new run of the chart: the run before stays, marked as incomplete, and no page is stored twice.
    void pagesStoredByTheirCode_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QList<int>>("fed"); // page indices in feeding order
        QTest::addColumn<int>("errorHandling");
        QTest::addColumn<bool>("ticked");
        const QList<QList<int>> orders = {{0, 1}, {1, 0}, {0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                          {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
        for (int handling : {0, 1}) {
            for (const QList<int> &order : orders) {
                QStringList names;
                for (int p : order)
                    names << QString::number(p + 1);
                QTest::addRow("%d pages fed %s, %s", int(order.size()), qPrintable(names.join(QLatin1Char(','))),
                              handling == 0 ? "pause" : "continue")
                    << int(order.size()) << order << handling << true;
            }
        }
        QTest::newRow("2 pages fed 2,1, selected only, pause") << 2 << QList<int>{1, 0} << 0 << false;
        QTest::newRow("2 pages fed 1,1,2, pause") << 2 << QList<int>{0, 0, 1} << 0 << true;
        QTest::newRow("2 pages fed 1,1,2, continue") << 2 << QList<int>{0, 0, 1} << 1 << true;
        QTest::newRow("3 pages fed 3,1,3,2,1, continue") << 3 << QList<int>{2, 0, 2, 1, 0} << 1 << true;
    }
    void pagesStoredByTheirCode()
    {
        QFETCH(int, pages);
        QFETCH(QList<int>, fed);
        QFETCH(int, errorHandling);
        QFETCH(bool, ticked);
        MainWindowRun run;
        QVERIFY(run.Open(errorHandling));
        CModel *model = run.model;
        CVCMainWindow &window = *run.window;

        ChartCopy copy;
        MakePrintableChart(&copy.chart, QStringLiteral("QRORDER"),
                           QVector<QVector<OrloSimArea>>{kPages.at(0), kPages.at(1), kPages.at(0)}.mid(0, pages));
        int chartId = 0;
        if (ticked) {
            run.AddJob(&copy.chart, &chartId);
            if (QTest::currentTestFailed())
                return;
        } else {
            QCOMPARE(model->CreateDesignationChart(&copy.chart), 0);
            chartId = model->GetDesignationCharts()->last().ID;
            QCOMPARE(model->SelectFileID(CModel::KindDesignationChart, chartId, chartId), 0);
            QCOMPARE(run.f.ConnectUsb(), 0);
        }
        auto *chartPage = window.findChild<QPushButton *>(QStringLiteral("pushChartLayoutPage"));
        QVERIFY(chartPage);

        ScriptedPresenter script;
        // The page field as the window shows each recognised sheet.
        QStringList shownPages, namedPages;
        connect(model, &CModel::SetChartDisplay, chartPage, [&] { shownPages << chartPage->text(); });
        for (int p : fed) {
            QCOMPARE(FeedPrinted(copy.chart, p), 0);
            namedPages << QStringLiteral("%1 / %2").arg(p + 1).arg(pages);
        }
        window.hide();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(shownPages, namedPages);

        // The runs a page fed again began: all but the last left incomplete.
        int runs = 1;
        QList<int> pagesOfRun;
        for (int p : fed) {
            if (pagesOfRun.contains(p)) {
                ++runs;
                pagesOfRun.clear();
            }
            pagesOfRun << p;
        }
        const QList<ChartDesigMeasureData> stored = *model->GetDesignationMeasurements();
        QCOMPARE(stored.size(), runs);
        for (int r = 0; r < runs; ++r)
            QCOMPARE(window.IsDesignationMeasureIncomplete(chartId, stored.at(r).ID), r < runs - 1);
        const int id = stored.last().ID;
        ExpectPagesStored(model, id, chartId, copy.chart, pages);
        if (QTest::currentTestFailed())
            return;
        ExpectOwnColours(model, id, chartId, copy.chart, pages, QStringLiteral("the last run"));
    }

    // A night at the feeder with four charts ticked, TWO and TWIN of one grid, PLAIN without a code: a sheet whose
    // code was read is measured only as the chart and page its code names, wherever a run stands, and one without
    // a code as the ticked chart without a code that its size and layout fit. A run waiting for a page goes on
    // waiting while other charts' sheets are measured and is complete once its page comes, its pages in order.
    // A sheet whose code names a chart or a page the list does not hold is not measured, and is said: in a box
    // that names the chart and page under "Pause measurement", in the passed-over list under "Continue
    // measurement". Every patch stored lies under its own ID.
    void sheetsMeasuredAsTheirCodeNames_data()
    {
        QTest::addColumn<QStringList>("fed");        // "<chart> <page>", or "<chart> <page> as <page its code names>"
        QTest::addColumn<int>("errorHandling");
        QTest::addColumn<QStringList>("complete");   // the charts with one complete measurement
        QTest::addColumn<QStringList>("incomplete"); // the charts with one measurement marked incomplete
        QTest::addColumn<QStringList>("refused");    // "<chart> <page>/<pages> <message>" of each sheet not measured
        const QString notListed = QString::number(kSheetChartNotListedMessage);
        const QString notOfChart = QString::number(kSheetPageNotOfChartMessage);
        for (int handling : {0, 1}) {
            const char *mode = handling == 0 ? "pause" : "continue";
            QTest::addRow("twins interleaved, %s", mode)
                << QStringList{"TWO 2", "TWIN 1", "TWIN 2", "TWO 1"} << handling << QStringList{"TWO", "TWIN"}
                << QStringList{} << QStringList{};
            QTest::addRow("three charts interleaved, %s", mode)
                << QStringList{"THREE 1", "THREE 2", "TWO 1", "TWIN 2", "TWO 2", "THREE 3", "TWIN 1"} << handling
                << QStringList{"THREE", "TWO", "TWIN"} << QStringList{} << QStringList{};
            QTest::addRow("three charts, a page missing, %s", mode)
                << QStringList{"THREE 1", "TWO 1", "TWIN 1", "TWO 2", "THREE 3", "TWIN 2"} << handling
                << QStringList{"TWO", "TWIN"} << QStringList{"THREE"} << QStringList{};
            QTest::addRow("a chart without a code among QR sheets, %s", mode)
                << QStringList{"TWO 1", "PLAIN 1", "TWO 2"} << handling << QStringList{"PLAIN", "TWO"}
                << QStringList{} << QStringList{};
            QTest::addRow("a chart in no list, %s", mode)
                << QStringList{"STRAY 1"} << handling << QStringList{} << QStringList{}
                << QStringList{"STRAY 1/1 " + notListed};
            QTest::addRow("a chart in no list while a run waits, %s", mode)
                << QStringList{"TWO 1", "STRAY 1", "TWO 2"} << handling << QStringList{"TWO"} << QStringList{}
                << QStringList{"STRAY 1/1 " + notListed};
            QTest::addRow("a page beyond the chart, %s", mode)
                << QStringList{"TWO 1", "TWO 2 as 3", "TWO 2"} << handling << QStringList{"TWO"} << QStringList{}
                << QStringList{"TWO 3/2 " + notOfChart};
        }
    }
    void sheetsMeasuredAsTheirCodeNames()
    {
        QFETCH(QStringList, fed);
        QFETCH(int, errorHandling);
        QFETCH(QStringList, complete);
        QFETCH(QStringList, incomplete);
        QFETCH(QStringList, refused);
        MainWindowRun run;
        QVERIFY(run.Open(errorHandling));
        CModel *model = run.model;
        CVCMainWindow &window = *run.window;
        NightFixture night;
        if (!night.Make(run.f, window))
            return;

        ScriptedPresenter script;
        QStringList expectedPassedOver;
        for (const QString &sheet : refused) {
            const QString text = FindMessageRecord(sheet.section(QLatin1Char(' '), 2).toInt()).text;
            if (errorHandling == 0)
                script.ExpectRecord(text);
            else
                expectedPassedOver << sheet.section(QLatin1Char(' '), 0, 1) + QLatin1Char(' ') + text;
        }
        QStringList passedOver;
        NotePassedOver(model, &passedOver, true);
        for (const QString &sheet : fed)
            QVERIFY(night.Feed(sheet));
        window.hide();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QVERIFY2(passedOver == expectedPassedOver, qPrintable(passedOver.join(QLatin1Char('\n'))));
        // The box names the chart and page the code named.
        for (const ScriptedPresenter::Call &call : script.Calls()) {
            const QString named = refused.value(0).section(QLatin1Char(' '), 0, 0);
            QVERIFY2(call.informativeText.contains(named), qPrintable(call.informativeText));
        }

        const QList<ChartDesigMeasureData> stored = *model->GetDesignationMeasurements();
        QCOMPARE(stored.size(), complete.size() + incomplete.size());
        for (const QString &name : complete + incomplete) {
            const int chartId = night.ids[name];
            const auto measurement = std::find_if(stored.begin(), stored.end(),
                                                  [&](const ChartDesigMeasureData &m) { return m.ChartID == chartId; });
            QVERIFY2(measurement != stored.end(), qPrintable(name));
            QCOMPARE(window.IsDesignationMeasureIncomplete(chartId, measurement->ID), incomplete.contains(name));
            if (incomplete.contains(name))
                continue;
            const ChartDefinitionDataSheets &chart = night.charts[name].chart;
            QCOMPARE(measurement->RecordCount, chart.ChartPatchCount);
            ExpectOwnColours(model, measurement->ID, chartId, chart, chart.SheetCount, name);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // The same night with the charts in the list but none ticked: each sheet is found by its code, twins and a
    // waiting run alike.
    void untickedChartsFoundByTheirCode()
    {
        MainWindowRun run;
        QVERIFY(run.Open(1));
        CModel *model = run.model;
        CVCMainWindow &window = *run.window;
        NightFixture night;
        night.tick = false;
        if (!night.Make(run.f, window))
            return;
        ScriptedPresenter script;
        for (const char *sheet : {"TWO 2", "TWIN 1", "THREE 3", "TWIN 2", "TWO 1", "THREE 1", "THREE 2"})
            QVERIFY(night.Feed(QLatin1String(sheet)));
        window.hide();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        const QList<ChartDesigMeasureData> stored = *model->GetDesignationMeasurements();
        QCOMPARE(stored.size(), 3);
        for (const ChartDesigMeasureData &measurement : stored) {
            const auto named = std::find_if(night.ids.begin(), night.ids.end(),
                                            [&](const auto &entry) { return entry.second == measurement.ChartID; });
            QVERIFY(named != night.ids.end());
            const ChartDefinitionDataSheets &chart = night.charts[named->first].chart;
            QCOMPARE(measurement.RecordCount, chart.ChartPatchCount);
            ExpectOwnColours(model, measurement.ID, measurement.ChartID, chart, chart.SheetCount, named->first);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // "Continue measurement" through a night: each sheet passed over is listed (opened from the count in the status
    // bar) with the chart and page its code named, its time and its reason. The status line says the last one
    // until a sheet is stored, and the Chart Layout view shows the selected chart again. The list is kept in the
    // data folder, and the next start reads it back.
    void passedOverSheetsListedAndKept()
    {
        ModelFixture f;
        QVERIFY(f.Make());
        f.window.reset();
        TurnOffAutomaticConnection(f.model.get());
        SetErrorHandling(f.model.get(), 1);
        const QString notListed = FindMessageRecord(kSheetChartNotListedMessage).text;
        const QString notOfChart = FindMessageRecord(kSheetPageNotOfChartMessage).text;
        QStringList listed;
        {
            CVCMainWindow window(f.model.get());
            window.show();
            NightFixture night;
            if (!night.Make(f, window))
                return;
            auto *reason = window.statusBar()->findChild<QLabel *>(QStringLiteral("labelPassedOverReason"));
            auto *count = window.statusBar()->findChild<QLabel *>(QStringLiteral("labelPassedOver"));
            auto *view = window.findChild<QGraphicsView *>(QStringLiteral("graphicsViewChartLayout"));
            QVERIFY(reason && count && view);
            ScriptedPresenter script;
            QVERIFY(night.Feed(QStringLiteral("TWO 1")));
            QVERIFY(night.Feed(QStringLiteral("STRAY 1")));
            QVERIFY(reason->isVisibleTo(&window));
            QVERIFY2(reason->text().contains(QStringLiteral("STRAY")) && reason->text().contains(notListed),
                     qPrintable(reason->text()));
            QVERIFY(view->scene() && !view->scene()->items().isEmpty());
            QVERIFY(night.Feed(QStringLiteral("TWO 2 as 3")));
            script.ExpectDialog(QStringLiteral("CVCPassedOverSheets"), [&](QDialog *dialog) {
                auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("treePassedOverSheets"));
                QVERIFY(tree);
                for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                    const QTreeWidgetItem *item = tree->topLevelItem(i);
                    QVERIFY(!item->text(0).isEmpty());
                    listed << QStringLiteral("%1 | %2 | %3").arg(item->text(1), item->text(2), item->text(3));
                }
            });
            emit count->linkActivated(QStringLiteral("list"));
            QVERIFY(night.Feed(QStringLiteral("TWO 2")));
            QVERIFY(!reason->isVisibleTo(&window));
            window.hide();
            QVERIFY2(script.Done(), qPrintable(script.Problems()));
        }
        const QStringList expected{"STRAY | 1 of 1 | " + notListed, "TWO | 3 of 2 | " + notOfChart};
        QCOMPARE(listed, expected);

        QVERIFY(f.Make());
        QStringList kept;
        for (const PassedOverSheet &sheet : f.model->GetPassedOverSheets())
            kept << QStringLiteral("%1 | %2 of %3 | %4").arg(sheet.chart).arg(sheet.page).arg(sheet.pages).arg(sheet.reason);
        QCOMPARE(kept, expected);
    }

    // The list gives each reason the lines its column leaves it, at the window's first width and after the user
    // narrows the window.
    void passedOverListWrapsTheReasons()
    {
        ModelFixture f;
        QVERIFY(f.Make());
        f.window.reset();
        CModel *model = f.model.get();
        // Else the window connects 500 ms after it shows, well inside this test on a loaded machine.
        TurnOffAutomaticConnection(model);
        CVCMainWindow window(model);
        window.show();
        const QStringList reasons = {FindMessageRecord(kQrCodeUnreadMessage).text,
                                     FindMessageRecord(kSheetChartNotListedMessage).text,
                                     FindMessageRecord(kSheetPageNotOfChartMessage).text};
        for (const QString &reason : reasons)
            CModelAccess::OrloHost(*model)->PassOverSheet(reason);
        auto *count = window.statusBar()->findChild<QLabel *>(QStringLiteral("labelPassedOver"));
        QVERIFY(count);
        ScriptedPresenter script;
        QStringList cut;
        int checkedWidths = 0;
        script.ExpectDialog(QStringLiteral("CVCPassedOverSheets"), [&](QDialog *dialog) {
            auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("treePassedOverSheets"));
            if (!tree || tree->topLevelItemCount() != reasons.size())
                return;
            const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
            for (int width : {dialog->width(), 520}) {
                dialog->resize(width, dialog->height());
                QTest::qWait(50);
                const int column = tree->columnWidth(3) - 2 * margin;
                for (int row = 0; row < reasons.size(); ++row) {
                    const QRect cell = tree->visualRect(tree->model()->index(row, 3));
                    const QRect lines = tree->fontMetrics().boundingRect(QRect(0, 0, column, 1 << 20),
                                                                         Qt::TextWordWrap, reasons[row]);
                    if (lines.height() > cell.height())
                        cut << QStringLiteral("%1 px wide, row %2: needs %3 px, has %4 px")
                                   .arg(width).arg(row).arg(lines.height()).arg(cell.height());
                }
                ++checkedWidths;
            }
        });
        emit count->linkActivated(QStringLiteral("list"));
        window.hide();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(checkedWidths, 2);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The status line gives the last sheet passed over its whole reason, in every language the program ships, beside
    // the count and the scanner's labels at 1280 x 720: the longest reason, with the longest chart code.
    void passedOverReasonFitsTheStatusLine_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *code : {"eng", "deu", "fra", "ita", "jpn", "pol", "por", "rus", "spa", "zho"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void passedOverReasonFitsTheStatusLine()
    {
        QFETCH(QString, language);
        ModelFixture f;
        QVERIFY(f.Make());
        f.window.reset();
        // The tables go back to English however the row ends.
        struct EnglishAfterwards {
            ~EnglishAfterwards() { BuildMessageTables(); }
        } english;
        std::optional<TranslationScope> scope;
        if (language != QLatin1String("eng")) {
            scope.emplace(language);
            QVERIFY(scope->Installed());
        }
        BuildMessageTables();
        QString longest;
        for (const QString &reason :
             {FindMessageRecord(kQrCodeUnreadMessage).text, FindMessageRecord(kSheetChartNotListedMessage).text,
              FindMessageRecord(kSheetPageNotOfChartMessage).text, UnattendedMatchingText(2), UnattendedMatchingText(3)})
            longest = reason.size() > longest.size() ? reason : longest;

        TurnOffAutomaticConnection(f.model.get());
        CVCMainWindow window(f.model.get());
        window.show();
        window.resize(1280, 720);
        // Passed over as a run does, through the model, whose kept list the count shows.
        SheetInfoRecord code{};
        std::memcpy(code.ChartCode, "ABCDEFGHIJKLMNOP", sizeof code.ChartCode);
        code.SheetNumber = 12;
        code.SheetCount = 12;
        CModelAccess::OrloHost(*f.model)->SetSheetCode(&code);
        for (int n = 0; n < 12; ++n)
            CModelAccess::OrloHost(*f.model)->PassOverSheet(longest);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(window.width(), 1280);
        auto *reason = window.statusBar()->findChild<QLabel *>(QStringLiteral("labelPassedOverReason"));
        auto *count = window.statusBar()->findChild<QLabel *>(QStringLiteral("labelPassedOver"));
        QVERIFY(reason && count && reason->isVisible() && count->isVisible());
        QVERIFY2(reason->text().contains(longest), qPrintable(reason->text()));
        QVERIFY(!reason->geometry().intersects(count->geometry()));
        QStringList cut;
        for (const QString &text : FindCutTextsAtFirstSight(&window)) {
            if (text.contains(QStringLiteral("labelPassedOver")))
                cut << text;
        }
        window.hide();
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // A sheet the scanner cannot measure: under "Pause measurement" its message comes in a box; under "Continue
    // measurement" no box holds the run, the sheet is listed as passed over with that message (and the chart and
    // page its code named), and nothing of it is stored. A freeform sheet without patches is passed over as such,
    // and so is a sheet whose recognition stays unsure when it is tried again against the chart's layout.
    void sheetMessagesUnderEachHandling_data()
    {
        QTest::addColumn<int>("errorHandling");
        QTest::addColumn<int>("fault");     // 0 patch data, 1 a blank freeform sheet, 2 recognition unsure twice
        QTest::addColumn<int>("message");
        QTest::addColumn<QString>("named"); // the chart and page the list names
        const int measurementFailed = 24, patchData = 28, noPatches = 29, positions = 32;
        QTest::newRow("patch data fails, pause") << 0 << 0 << patchData << QString();
        QTest::newRow("patch data fails, continue") << 1 << 0 << patchData << QStringLiteral("TWO 1/2");
        QTest::newRow("freeform sheet without patches, continue") << 1 << 1 << noPatches << QStringLiteral(" 0/0");
        QTest::newRow("recognition unsure twice, pause") << 0 << 2 << measurementFailed << QString();
        QTest::newRow("recognition unsure twice, continue") << 1 << 2 << positions << QStringLiteral("TWO 1/2");
    }
    void sheetMessagesUnderEachHandling()
    {
        QFETCH(int, errorHandling);
        QFETCH(int, fault);
        QFETCH(int, message);
        QFETCH(QString, named);
        const bool freeform = fault == 1;
        MainWindowRun run;
        QVERIFY(run.Open(errorHandling));
        CModel *model = run.model;
        CVCMainWindow &window = *run.window;
        NightFixture night;
        if (freeform) {
            QCOMPARE(run.f.ConnectUsb(), 0);
            QCOMPARE(model->SelectFileID(CModel::KindDesignationChart, 0, 0), 0);
        } else if (!night.Make(run.f, window)) {
            return;
        }

        const QString text = FindMessageRecord(message).text;
        ScriptedPresenter script;
        if (errorHandling == 0)
            script.ExpectRecord(text);
        QStringList passedOver;
        NotePassedOver(model, &passedOver, true);
        if (freeform) {
            QCOMPARE(FeedSheet({20000, 15000, 0, nullptr, nullptr, nullptr, 0, 0, 0}), 0);
        } else if (fault == 0) {
            OrloSim_FailNext("Orlo_GetData", 1);
            QVERIFY(night.Feed(QStringLiteral("TWO 1")));
        } else {
            // Unsure, and unsure again when recognised once more against the chart's layout.
            OrloSim_SetNextRecognition(5, nullptr, nullptr, 0);
            OrloSim_ClearCallLog();
            QCOMPARE(OrloSim_InsertSheetFile(QFile::encodeName(night.sheets["TWO"].at(0)).constData()), 0);
            bool armed = false;
            while (OrloSim_DeliverOne() > 0) {
                if (!armed && CountCalls(QString::fromUtf8(OrloSim_CallLog()),
                                         QStringLiteral("Orlo_StartPatchRecognition")) == 1) {
                    OrloSim_SetNextRecognition(5, nullptr, nullptr, 0);
                    armed = true;
                }
            }
            QVERIFY(armed);
        }
        window.hide();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(passedOver, errorHandling == 1 ? QStringList{named + QLatin1Char(' ') + text} : QStringList{});
        QCOMPARE(model->GetDesignationMeasurements()->size(), 0);
        QCOMPARE(model->GetRecognitionMeasurements()->size(), 0);
    }

    // Two charts ticked as jobs: after a whole run of the first, the feeder's next sheet, of the other chart, is
    // measured as that chart's page, with no box under either error handling, whichever of the two is selected.
    // Made first, the other chart has the number of the run's measurement, which is selected once the run is stored.
    void sheetOfAnotherJobAfterARun_data()
    {
        QTest::addColumn<int>("errorHandling");
        QTest::addColumn<bool>("firstSelected");
        QTest::addColumn<bool>("otherMadeFirst");
        for (int handling : {0, 1}) {
            const char *mode = handling == 0 ? "pause" : "continue";
            QTest::addRow("%s, the other chart selected", mode) << handling << false << false;
            QTest::addRow("%s, the run's chart selected", mode) << handling << true << false;
            QTest::addRow("%s, the other chart made first", mode) << handling << true << true;
        }
    }
    void sheetOfAnotherJobAfterARun()
    {
        QFETCH(int, errorHandling);
        QFETCH(bool, firstSelected);
        QFETCH(bool, otherMadeFirst);
        MainWindowRun run;
        QVERIFY(run.Open(errorHandling));
        CModel *model = run.model;
        CVCMainWindow &window = *run.window;

        ChartCopy first, second;
        MakePrintableChart(&first.chart, QStringLiteral("QRFIRST"), kPages);
        MakePrintableChart(&second.chart, QStringLiteral("QRSECOND"), {kPages.at(1)});
        int firstId = 0, secondId = 0;
        const QVector<ChartCopy *> made =
            otherMadeFirst ? QVector<ChartCopy *>{&second, &first} : QVector<ChartCopy *>{&first, &second};
        for (ChartCopy *copy : made) {
            QCOMPARE(model->CreateDesignationChart(&copy->chart), 0);
            (copy == &first ? firstId : secondId) = model->GetDesignationCharts()->last().ID;
        }
        ConnectAndCheck(run.f, window, firstId);
        Check(model, window, secondId);
        if (QTest::currentTestFailed())
            return;
        if (firstSelected) {
            QTreeWidgetItem *item = ChartItem(window, firstId);
            item->treeWidget()->setCurrentItem(item);
        }

        ScriptedPresenter script;
        for (const auto &[chart, page] : {std::pair{&first.chart, 0}, {&first.chart, 1}, {&second.chart, 0}})
            QCOMPARE(FeedPrinted(*chart, page), 0);
        window.hide();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));

        const QList<ChartDesigMeasureData> stored = *model->GetDesignationMeasurements();
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(0).ChartID, firstId);
        if (otherMadeFirst)
            QVERIFY2(stored.at(0).ID == secondId, "the run's measurement is to have the other chart's number");
        QCOMPARE(stored.at(1).ChartID, secondId);
        QCOMPARE(stored.at(1).RecordCount, second.chart.Sheets[0].PatchCount);
        QVERIFY(!window.IsDesignationMeasureIncomplete(firstId, stored.at(0).ID));
        QVERIFY(!window.IsDesignationMeasureIncomplete(secondId, stored.at(1).ID));
        ExpectOwnColours(model, stored.at(1).ID, secondId, second.chart, 1, QStringLiteral("QRSECOND"));
    }

    // A sheet of a ticked chart with a QR code, made by the program's page writer, its code cut off by a shift or a
    // skew in ImageMagick: which page it is would be a guess, so nothing is stored from it. Under "Pause
    // measurement" the user is told why in a box; under "Continue measurement" no box comes, the sheet is passed
    // over and the status bar names it with its reason.
    void sheetWithCutCodeIsNotStored_data()
    {
        QTest::addColumn<QStringList>("change"); // ImageMagick's arguments between the page and the sheet
        QTest::addColumn<int>("errorHandling");
        QTest::addColumn<QString>("reason");    // what the user is told, in a box or in the status bar
        QTest::addColumn<bool>("selected");     // the ticked chart is also the selected one
        const QString unread = FindMessageRecord(kQrCodeUnreadMessage).text;
        const QStringList shifted = Shifted(QSize(2362, 1772), 71, 0);
        const QStringList skewed{"-virtual-pixel", "background", "-background", "white", "-distort", "SRT", "3.5"};
        for (int handling : {0, 1}) {
            const char *mode = handling == 0 ? "pause" : "continue";
            QTest::addRow("code cut by a 6 mm shift, %s", mode) << shifted << handling << unread << true;
            QTest::addRow("code cut by a 3.5 degree skew, %s", mode) << skewed << handling << unread << true;
            QTest::addRow("code cut by a 6 mm shift, %s, nothing selected", mode)
                << shifted << handling << unread << false;
        }
    }
    void sheetWithCutCodeIsNotStored()
    {
        QFETCH(QStringList, change);
        QFETCH(int, errorHandling);
        QFETCH(QString, reason);
        QFETCH(bool, selected);
        MainWindowRun run;
        QVERIFY(run.Open(errorHandling));
        CModel *model = run.model;
        CVCMainWindow &window = *run.window;

        // 200 x 150 mm, a grid of 2 x 3 patches at the top left; the code at the top right, near the edge.
        ChartCopy copy;
        MakePrintableChart(&copy.chart, QStringLiteral("NOTPLACED"), kPages.mid(0, 1));
        copy.chart.Sheets[0].BarcodeLeftTopX = 17600;
        copy.chart.Sheets[0].BarcodeLeftTopY = 300;
        int chartId = 0;
        run.AddJob(&copy.chart, &chartId);
        if (QTest::currentTestFailed())
            return;
        if (!selected)
            QCOMPARE(model->SelectFileID(CModel::KindDesignationChart, 0, 0), 0);

        QTemporaryDir dir;
        QString failure;
        const QString sheet = MakeSheet(model, &copy.chart, change, dir, &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        ScriptedPresenter script;
        if (errorHandling == 0)
            script.ExpectRecord(reason);
        QSignalSpy display(model, &CModel::SetPatchColorDisplay);
        QCOMPARE(FeedFile(sheet), 0);
        const QLabel *passedOver = PassedOverLabel(window);
        const QString status = passedOver ? passedOver->toolTip() : QString();
        window.hide();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QVERIFY2(model->GetDesignationMeasurements()->isEmpty(),
                 qPrintable(QStringLiteral("%1 patches stored")
                                .arg(model->GetDesignationMeasurements()->value(0).RecordCount)));
        QCOMPARE(display.size(), 0);
        if (errorHandling == 1)
            QVERIFY2(status.contains(reason), qPrintable(status));
    }

    // "Continue measurement" with nobody there: a sheet of a chart without a QR code that the program cannot place
    // (turned crosswise, shifted, printed at another scale) is passed over. No box holds the run, no measurement
    // of it is listed, and the status bar names the sheet with its reason. What is stored holds every patch under
    // its own ID.
    void sheetNotPlacedIsPassedOver_data()
    {
        QTest::addColumn<QSize>("page");         // hundredths of a millimetre
        QTest::addColumn<OrloSimArea>("area");
        QTest::addColumn<QStringList>("change"); // ImageMagick's arguments between the page and the sheet
        QTest::addColumn<bool>("stored");        // placed after all, whole and under its own IDs
        const auto shifted = [](QSize pixels, int by) { return Shifted(pixels, by, 0); };
        const auto scaled = [](QSize pixels, const char *percent) { return Scaled(pixels, QLatin1String(percent)); };
        // 200 x 150 mm, 6 x 10 patches of 6 mm at a 7 mm pitch; Letter, 28 x 24 of them 8 mm from the left edge.
        const QSize small(20000, 15000), letter(21590, 27940);
        const QSize smallPixels(2362, 1772), letterPixels(2550, 3300);
        const OrloSimArea grid{6, 10, 3000, 3000, 600, 600, 700, 700};
        const OrloSimArea wide{28, 24, 800, 4000, 600, 600, 700, 700};
        QTest::newRow("turned 90 degrees") << small << grid << QStringList{"-rotate", "90"} << false;
        QTest::newRow("shifted 3 mm") << small << grid << shifted(smallPixels, 35) << true;
        QTest::newRow("printed at 98 %") << small << grid << scaled(smallPixels, "98%") << true;
        QTest::newRow("printed at 102 %") << small << grid << scaled(smallPixels, "102%") << true;
        QTest::newRow("Letter, shifted 3 mm") << letter << wide << shifted(letterPixels, 35) << false;
        QTest::newRow("Letter, shifted 20 mm") << letter << wide << shifted(letterPixels, 236) << false;
        QTest::newRow("Letter, printed at 98 %") << letter << wide << scaled(letterPixels, "98%") << false;
        QTest::newRow("Letter, printed at 102 %") << letter << wide << scaled(letterPixels, "102%") << false;
    }
    void sheetNotPlacedIsPassedOver()
    {
        QFETCH(QSize, page);
        QFETCH(OrloSimArea, area);
        QFETCH(QStringList, change);
        QFETCH(bool, stored);
        MainWindowRun run;
        QVERIFY(run.Open(1));
        CModel *model = run.model;
        CVCMainWindow &window = *run.window;

        ChartCopy copy;
        MakePrintableChart(&copy.chart, QStringLiteral("NOCODE"), {{area}}, 0);
        copy.chart.Sheets[0].Width = page.width();
        copy.chart.Sheets[0].Height = page.height();
        int chartId = 0;
        run.AddJob(&copy.chart, &chartId);
        if (QTest::currentTestFailed())
            return;

        QTemporaryDir dir;
        QString failure;
        const QString sheet = MakeSheet(model, &copy.chart, change, dir, &failure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        ScriptedPresenter script;
        QCOMPARE(FeedFile(sheet), 0);
        QLabel *passedOver = PassedOverLabel(window);
        QVERIFY(passedOver);
        const QString reasons = passedOver->isVisibleTo(&window) ? passedOver->toolTip() : QString();
        window.hide();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        const QList<ChartDesigMeasureData> measurements = *model->GetDesignationMeasurements();
        double largest = -1;
        if (!measurements.isEmpty() &&
            model->SelectFileID(CModel::KindDesignationMeasure, measurements.at(0).ID, chartId) == 0)
            largest = LargestDeltaE(model, copy.chart, 1);
        qInfo("%s: %lld measurement(s), %d patches, largest dE76 %.4f, passed over: %s", QTest::currentDataTag(),
              qlonglong(measurements.size()), measurements.value(0).RecordCount, largest, qPrintable(reasons));
        if (!stored) {
            QVERIFY2(measurements.isEmpty(),
                     qPrintable(QStringLiteral("%1 patches stored").arg(measurements.value(0).RecordCount)));
            QVERIFY2(!reasons.isEmpty(), "the status bar names no sheet passed over");
            // Nobody is there to press a button: no reason asks for one.
            QVERIFY2(!reasons.contains(QLatin1Char('[')), qPrintable(reasons));
            return;
        }
        QCOMPARE(measurements.size(), 1);
        QCOMPARE(measurements.at(0).RecordCount, copy.chart.Sheets[0].PatchCount);
        QVERIFY(reasons.isEmpty());
        QVERIFY2(largest <= 1e-3, qPrintable(QString::number(largest)));
    }

    // The user looks at another page while the scanner measures one: once that page is stored, both tabs show it.
    void storedPageIsShown()
    {
        MainWindowRun run;
        QVERIFY(run.Open());
        CModel *model = run.model;
        CVCMainWindow &window = *run.window;

        ChartCopy copy;
        MakePrintableChart(&copy.chart, QStringLiteral("QRPAGES"), {kPages.at(0), kPages.at(1), kPages.at(0)});
        QCOMPARE(model->CreateDesignationChart(&copy.chart), 0);
        const int chartId = model->GetDesignationCharts()->last().ID;
        QCOMPARE(model->SelectFileID(CModel::KindDesignationChart, chartId, chartId), 0);
        QCOMPARE(run.f.ConnectUsb(), 0);
        auto *chartPage = window.findChild<QPushButton *>(QStringLiteral("pushChartLayoutPage"));
        auto *pointPage = window.findChild<QPushButton *>(QStringLiteral("pushMeasuredPointPage"));
        QVERIFY(chartPage && pointPage);

        QCOMPARE(FeedPrinted(copy.chart, 0), 0);
        // Page 2 recognised: its patches are on their way when the user picks page 1.
        QSignalSpy shown(model, &CModel::SetChartDisplay);
        QSignalSpy measured(model, &CModel::SetPatchColorDisplay);
        QCOMPARE(InsertPrintedPage(copy.chart, 1), 0);
        while (shown.isEmpty() && OrloSim_DeliverOne() > 0) {
        }
        QCOMPARE(shown.size(), 1);
        QCOMPARE(chartPage->text(), QStringLiteral("2 / 3"));
        QVERIFY(chartPage->menu());
        chartPage->menu()->actions().at(0)->trigger();
        QCOMPARE(chartPage->text(), QStringLiteral("1 / 3"));
        QCOMPARE(pointPage->text(), QStringLiteral("1 / 3"));

        DeliverAll();
        window.hide();
        QCOMPARE(measured.size(), copy.chart.Sheets[1].PatchCount);
        QVERIFY(model->HasReadBarcodes()); // the run waits for page 3
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.value(0).text));
        for (QPushButton *button : {chartPage, pointPage}) {
            QCOMPARE(button->text(), QStringLiteral("2 / 3"));
            QVERIFY(button->menu());
            QStringList checked;
            for (QAction *action : button->menu()->actions()) {
                if (action->isChecked())
                    checked << action->text();
            }
            QCOMPARE(checked, QStringList{"2"});
        }
    }

    // A sheet of the chart's size that is not the chart checked as the job (a chart without a QR code; the sheet
    // with no code and no patches) stops at the layout comparison's warning, as the grid found on it is not the
    // chart's: nothing is stored while it waits for the user, and nothing is measured when the user cancels.
    // It waits because the scanner itself reports the sheet as held while the program decides: the rows take the
    // scanner's own status, as a status forced to idle would pass without it. Only the error handling "Continue
    // measurement" takes the unattended path, without a box.
    void otherSheetWaitsAtWarning_data()
    {
        QTest::addColumn<bool>("photo");
        QTest::addColumn<bool>("colours");   // the chart's patches carry colours the scanner compares
        QTest::addColumn<int>("errorHandling");
        QTest::newRow("blank page, colours") << false << true << 0;
        QTest::newRow("blank page, no colours") << false << false << 0;
        QTest::newRow("photo, colours") << true << true << 0;
        QTest::newRow("photo, no colours") << true << false << 0;
        QTest::newRow("blank page, colours, continue") << false << true << 1;
        QTest::newRow("blank page, no colours, continue") << false << false << 1;
        QTest::newRow("photo, no colours, continue") << true << false << 1;
    }
    void otherSheetWaitsAtWarning()
    {
        QFETCH(bool, photo);
        QFETCH(bool, colours);
        QFETCH(int, errorHandling);
        MainWindowRun run;
        QVERIFY(run.Open(errorHandling));
        CModel *model = run.model;
        CVCMainWindow &window = *run.window;

        ChartCopy copy;
        MakePrintableChart(&copy.chart, QStringLiteral("ATHREE"), kPages.mid(0, 1), 0);
        copy.chart.Sheets[0].Width = 21000;
        copy.chart.Sheets[0].Height = 29700;
        if (!colours)
            TakeOffColours(copy.chart.Sheets[0]);
        int chartId = 0;
        run.AddJob(&copy.chart, &chartId);
        if (QTest::currentTestFailed())
            return;

        QTemporaryDir dir;
        const QString photoPath = dir.filePath(QStringLiteral("holiday.png"));
        QVERIFY(!photo || WritePhoto(photoPath));
        const bool asks = errorHandling == 0;
        ScriptedPresenter script;
        // Neither sheet shows the chart's grid: the layout comparison's box says so, whatever the colours.
        CancelAtWarning warning{false};
        if (asks)
            warning.Expect(script, model);
        QSignalSpy display(model, &CModel::SetPatchColorDisplay);
        OrloSim_ClearCallLog();
        QCOMPARE(photo ? FeedFile(photoPath) : FeedSheet({21000, 29700, 0, nullptr, nullptr, nullptr, 0, 0, 0}), 0);
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        if (asks) {
            warning.CancelColourWarning(model, window);
            if (QTest::currentTestFailed())
                return;
        }
        const QString log = QString::fromUtf8(OrloSim_CallLog());
        window.hide();

        if (!asks) {
            // Asked nothing, not even the end's "Patches were not measured.": other colours do not stop an
            // unattended run, but a layout that is not the chart's feeds the sheet out unmeasured.
            QCOMPARE(CountCalls(log, QStringLiteral("Orlo_StartMeasurement2")), 0);
            QVERIFY(log.contains(QStringLiteral("Orlo_StopMeasurement(1)")));
            QCOMPARE(display.size(), 0);
            return;
        }
        QCOMPARE(warning.storedAtWarning, 0);
        QCOMPARE(CountCalls(log, QStringLiteral("Orlo_StartMeasurement2")), 0);
        QCOMPARE(display.size(), 0);
    }

    // A sheet of the checked chart fed end over end without a QR code: the scanner cannot tell which way it lies,
    // so the program's own checks stop it. With the grid in the middle of the page the turned sheet shows the
    // chart's own layout and only the colours differ; off the middle the layout differs too, which the layout
    // comparison tells, with colours or without: the patches found lie where the chart's lie only turned. Either way
    // the program warns and stores nothing while the user decides, and nothing once the user cancels.
    void turnedSheetWithoutQrWaitsAtWarning_data()
    {
        QTest::addColumn<OrloSimArea>("area");
        QTest::addColumn<bool>("colours");
        QTest::addColumn<bool>("colourBox"); // else the layout box
        const OrloSimArea middle{2, 3, 8300, 6400, 1000, 1000, 1200, 1200};
        QTest::newRow("grid in the middle, colours") << middle << true << true;
        QTest::newRow("grid off the middle, colours") << kPages.at(0).at(0) << true << false;
        QTest::newRow("grid off the middle, no colours") << kPages.at(0).at(0) << false << false;
    }
    void turnedSheetWithoutQrWaitsAtWarning()
    {
        QFETCH(OrloSimArea, area);
        QFETCH(bool, colours);
        QFETCH(bool, colourBox);
        MainWindowRun run;
        QVERIFY(run.Open());
        CModel *model = run.model;
        CVCMainWindow &window = *run.window;

        ChartCopy copy;
        MakePrintableChart(&copy.chart, QStringLiteral("TURNED"), {{area}}, 0);
        ChartDefinitionData::Sheet &sheet = copy.chart.Sheets[0];
        // The inks printed: those of the patches before their colours are taken off the chart.
        const std::vector<float> inks = InksTurnedEndOverEnd(sheet);
        if (!colours)
            TakeOffColours(sheet);
        int chartId = 0;
        run.AddJob(&copy.chart, &chartId);
        if (QTest::currentTestFailed())
            return;

        // The page turned end over end: the grid's far corner comes to the near one, the patches in reverse order.
        const int gridWidth = (area.columns - 1) * area.pitchX + area.patchWidth;
        const int gridHeight = (area.rows - 1) * area.pitchY + area.patchHeight;
        const OrloSimArea turnedArea{area.rows, area.columns, sheet.Width - area.left - gridWidth,
                                     sheet.Height - area.top - gridHeight, area.patchWidth, area.patchHeight,
                                     area.pitchX, area.pitchY};
        const OrloSimSheet turned = {sheet.Width, sheet.Height, 1, &turnedArea, inks.data(), nullptr, 0, 0, 0};

        ScriptedPresenter script;
        CancelAtWarning warning{colourBox};
        warning.Expect(script, model);
        QSignalSpy display(model, &CModel::SetPatchColorDisplay);
        OrloSim_ClearCallLog();
        QCOMPARE(FeedSheet(turned), 0);
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        warning.CancelColourWarning(model, window);
        if (QTest::currentTestFailed())
            return;
        const QString log = QString::fromUtf8(OrloSim_CallLog());
        window.hide();

        QCOMPARE(warning.storedAtWarning, 0);
        QCOMPARE(model->GetDesignationMeasurements()->size(), 0);
        QCOMPARE(CountCalls(log, QStringLiteral("Orlo_StartMeasurement2")), 0);
        QCOMPARE(display.size(), 0);
    }

    // With the error handling "Continue measurement" nobody is there to look: the same sheet turned end over end
    // without a QR code, its grid in the middle, shows the chart's layout with other colours. It is measured and
    // stored as it lies, with no box, as a whole measurement (not marked as incomplete): each patch under the ID of
    // the place where it lies.
    void turnedSheetWithoutQrStoredUnderContinue()
    {
        MainWindowRun run;
        QVERIFY(run.Open(1));
        CModel *model = run.model;
        CVCMainWindow &window = *run.window;

        const OrloSimArea area{2, 3, 8300, 6400, 1000, 1000, 1200, 1200};
        ChartCopy copy;
        MakePrintableChart(&copy.chart, QStringLiteral("TURNED"), {{area}}, 0);
        const ChartDefinitionData::Sheet &sheet = copy.chart.Sheets[0];
        const std::vector<float> inks = InksTurnedEndOverEnd(sheet);
        int chartId = 0;
        run.AddJob(&copy.chart, &chartId);
        if (QTest::currentTestFailed())
            return;

        ScriptedPresenter script;
        QCOMPARE(FeedSheet({sheet.Width, sheet.Height, 1, &area, inks.data(), nullptr, 0, 0, 0}), 0);
        window.hide();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));

        QCOMPARE(model->GetDesignationMeasurements()->size(), 1);
        const ChartDesigMeasureData stored = model->GetDesignationMeasurements()->last();
        QCOMPARE(stored.RecordCount, sheet.PatchCount);
        QVERIFY(!window.IsDesignationMeasureIncomplete(chartId, stored.ID));
        // The grid's first place holds the chart's last patch: its colour is stored there, under the first ID.
        QCOMPARE(model->SelectFileID(CModel::KindDesignationMeasure, stored.ID, chartId), 0);
        ExpectInksStored(model, 0, 0, 0, 0, PatchInks(0, sheet.PatchCount - 1), nullptr,
                         QStringLiteral("the grid's first place"));
    }

    // The same for a density chart found by its QR code, with the density-balance window opened for the chart's
    // template and the scanner answering.
    void densityQrSheetStartsOneRecognition()
    {
        // A printer's QR code names the chart through "Barcode.lst": "P0QR" after the device code's "5" is "5QR".
        ModelFixture f;
        const QString install = f.home.path() + QStringLiteral("/install");
        QVERIFY(QDir().mkpath(install) && CopyInstallFiles(install, {QStringLiteral("5QR,QRDENSITY,6")}));
        QVERIFY(f.Make(true, std::nullopt, install));
        f.window.reset();
        CModel *model = f.model.get();
        TurnOffAutomaticConnection(model);
        CVCMainWindow window(model);
        window.show();

        ChartCopy copy;
        MakePrintableChart(&copy.chart, QString(), kPages.mid(0, 1));
        QCOMPARE(model->CreateDensityChart(kDensityTemplateRow, 0, &copy.chart), 0);
        const int chartId = model->GetDensityCharts()->last().ID;
        QCOMPARE(model->SelectFileID(CModel::KindDensityChart, chartId, chartId), 0);
        copy.chart.ChartName = QStringLiteral("QRDENSITY");
        QCOMPARE(model->RenameDensityChart(copy.chart.ChartName), 0);
        QCOMPARE(model->SelectFileID(CModel::KindDensityChart, 0, 0), 0);

        // Boxes, the selection dialog included, go to the harness while the window is open.
        ScriptedPresenter script;
        script.ExpectDialog(QStringLiteral("CVCSelectAdjustDensity"), [](QDialog *dialog) {
            dialog->findChild<QListWidget *>(QStringLiteral("listTemplate"))->setCurrentRow(kDensityTemplateRow);
            dialog->findChild<QListWidget *>(QStringLiteral("listInstrument"))->setCurrentRow(0);
            dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        });
        Setting::ConnectSetting connection = CModelAccess::ApplicationData(*model)->GetConnectionSetting();
        connection.ConnectionKind = 0;
        connection.Port = QStringLiteral("usb0");
        connection.DeviceName = QStringLiteral("ORS00001");
        CModelAccess::ApplicationData(*model)->SetConnectionSetting(connection);
        CVCAdjustDensity *density = window.GetAdjustDensityWindow();
        QVERIFY(density->OpenAdjustDensity());
        // The QR code names no printer, so the model asks for the save dialog at the run's end.
        script.ExpectDialog(QStringLiteral("CVCMeasureDataSave"), nullptr);
        QCOMPARE(density->GetInstrumentNumber(), 0);
        QCOMPARE(model->IsOrloConnected(), 1);
        QTreeWidget *list = CVCAdjustDensityAccess::Form(density)->treeChartList;
        QTreeWidgetItem *chartItem = nullptr;
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            if (list->topLevelItem(i)->data(0, Qt::UserRole).toInt() == chartId)
                chartItem = list->topLevelItem(i);
        }
        QVERIFY(chartItem);
        QCOMPARE(list->currentItem(), nullptr);

        QSignalSpy finished(model, &CModel::MeasurementFinished);
        QSignalSpy densityErrors(model, &CModel::ErrorMessageDensity);
        QSignalSpy found(model, &CModel::FindDensityChartFound);
        OrloSim_ClearCallLog();
        QCOMPARE(InsertPrintedPage(copy.chart, 0, true, "0115", "P0QR"), 0);
        DeliverAll();
        const QString log = QString::fromUtf8(OrloSim_CallLog());
        window.hide();

        QCOMPARE(found.size(), 1);
        QCOMPARE(found.at(0).at(0).toInt(), chartId);
        QCOMPARE(CountCalls(log, QStringLiteral("Orlo_StartPatchRecognition")), 1);
        QCOMPARE(CountCalls(log, QStringLiteral("Orlo_StartMeasurement2")), 1);
        QCOMPARE(densityErrors.size(), 0);
        QCOMPARE(finished.size(), 1);
        const int id = model->GetNewMeasurementID();
        QCOMPARE(finished.at(0), (QList<QVariant>{int(CModel::KindDensityMeasure), id}));
        MeasurementDataSheets stored;
        QCOMPARE(model->ReadDensityMeasure(id, chartId, &stored), 0);
        const int sheets = stored.SheetCount;
        const int measured = sheets > 0 ? stored.Sheets[0].MeasuredCount : 0;
        ClearMeasureFileData(&stored);
        QCOMPARE(sheets, 1);
        QCOMPARE(measured, copy.chart.Sheets[0].PatchCount);
        QCOMPARE(chartItem->childCount(), 1);
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.value(0).text));
    }
};

QTEST_MAIN(TestQrRun)
#include "test_qr_run.moc"
