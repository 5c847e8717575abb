#pragma once
// QR sheets through the model and the simulated scanner with the main window: pages made by the program's page
// writer, changed by ImageMagick as a feeder and a scanner change them, the window and settings such tests run
// with, and the stored colours read back against the inks printed.

#include "tests/app/modelfixture.h"

#include "app/constants.h"
#include "app/orlosdkcontroller.h"
#include "app/messagetables.h"
#include "mainwindow/vcmainwindow.h"
#include "scriptedpresenter.h"

#include "simprint.h"
#include "vexcolor.h"

#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace qrsheets {

// Frees the chart copy on every way out of the test.
struct ChartCopy {
    ChartDefinitionDataSheets chart;
    ~ChartCopy() { ClearChartDefinitionData(&chart); }
};

// The test connects the scanner itself; a second connection after the show would only report a failure.
inline void TurnOffAutomaticConnection(CModel *model)
{
    Setting::UserEnvironment environment = *model->GetUserEnvironment();
    environment.AutoConnect = false;
    model->SetUserEnvironment(environment);
}

// 0 "Pause measurement", 1 "Continue measurement".
inline void SetErrorHandling(CModel *model, int handling)
{
    Setting::UserEnvironment environment = *model->GetUserEnvironment();
    environment.ErrorHandling = handling;
    model->SetUserEnvironment(environment);
}

// Runs ImageMagick on a page; an empty string when it ran, else what went wrong.
inline QString RunImageMagick(QStringList arguments)
{
    QString tool = QStandardPaths::findExecutable(QStringLiteral("magick"));
    if (!tool.isEmpty())
        arguments.prepend(QStringLiteral("convert"));
    else
        tool = QStandardPaths::findExecutable(QStringLiteral("convert"));
    if (tool.isEmpty())
        return QStringLiteral("ImageMagick (package imagemagick) is not installed");
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 %2 failed: %3")
            .arg(tool, arguments.join(QLatin1Char(' ')), QString::fromLocal8Bit(process.readAllStandardError()));
    return QString();
}

// Every page of the chart as the program's page writer makes it, in one file in dir: its path, or an empty path
// and what failed.
inline QString ExportPages(CModel *model, ChartDefinitionDataSheets *chart, const QTemporaryDir &dir, QString *failure)
{
    const QString pages = dir.filePath(chart->ChartName + QStringLiteral(".tif"));
    if (model->ExportChartImage(pages, chart) != 0) {
        *failure = QStringLiteral("the page writer failed");
        return QString();
    }
    return pages;
}

// Page p of the exported pages turned into the sheet at `sheet` by ImageMagick's arguments: the sheet's path, or
// an empty path and what failed. Without arguments the sheet is the page itself, as the page writer wrote it (the
// tool's copy would hold the same pixels and cost a full page's reading and writing).
inline QString SheetOfPage(CModel *model, const QString &pages, int p, const QStringList &change, const QString &sheet,
                           QString *failure)
{
    failure->clear();
    if (change.isEmpty())
        return model->ChartImagePageFileName(pages, p);
    *failure = RunImageMagick(QStringList{model->ChartImagePageFileName(pages, p)} + change +
                              QStringList{QStringLiteral("-alpha"), QStringLiteral("off"), sheet});
    return failure->isEmpty() ? sheet : QString();
}

// The chart's first page turned into a sheet by ImageMagick's arguments: the sheet's path in dir, or an empty path
// and what failed.
inline QString MakeSheet(CModel *model, ChartDefinitionDataSheets *chart, const QStringList &change,
                         const QTemporaryDir &dir, QString *failure)
{
    const QString pages = ExportPages(model, chart, dir, failure);
    return pages.isEmpty() ? QString()
                           : SheetOfPage(model, pages, 0, change, dir.filePath(QStringLiteral("sheet.tif")), failure);
}

// ImageMagick's arguments for a sheet of `pixels` (300 dpi) shifted right and down by x and y pixels (left and up
// when negative), the paper's white coming in, in a picture of its own size.
inline QStringList Shifted(QSize pixels, int x, int y)
{
    return {QStringLiteral("-background"), QStringLiteral("white"), QStringLiteral("-extent"),
            QStringLiteral("%1x%2%3%4%5%6")
                .arg(pixels.width())
                .arg(pixels.height())
                .arg(x > 0 ? QLatin1Char('-') : QLatin1Char('+'))
                .arg(std::abs(x))
                .arg(y > 0 ? QLatin1Char('-') : QLatin1Char('+'))
                .arg(std::abs(y)),
            QStringLiteral("+repage")};
}

// ImageMagick's arguments for a sheet printed at another scale from its top left corner, in a picture of its own
// size.
inline QStringList Scaled(QSize pixels, const QString &percent)
{
    return {QStringLiteral("-resize"), percent, QStringLiteral("-background"), QStringLiteral("white"),
            QStringLiteral("-gravity"), QStringLiteral("northwest"), QStringLiteral("-extent"),
            QStringLiteral("%1x%2").arg(pixels.width()).arg(pixels.height()), QStringLiteral("+repage")};
}

inline QTreeWidgetItem *ChartItem(QWidget &window, int chartId)
{
    auto *tree = window.findChild<QTreeWidget *>(QStringLiteral("treeDesignation"));
    for (int i = 0; tree && i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->data(0, Qt::UserRole).toInt() == chartId)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

// Checks the chart in the data list as the user does, which registers it as a job.
inline void Check(CModel *model, QWidget &window, int chartId)
{
    QTreeWidgetItem *chartItem = ChartItem(window, chartId);
    QVERIFY(chartItem);
    chartItem->treeWidget()->setCurrentItem(chartItem);
    chartItem->setCheckState(0, Qt::Checked);
    const QList<ChartDesigData> &charts = *model->GetDesignationCharts();
    QVERIFY(std::any_of(charts.begin(), charts.end(),
                        [&](const ChartDesigData &c) { return c.ID == chartId && c.JobNumber != 0; }));
}

// Lets the simulated scanner run until it has nothing left to report.
inline void DeliverAll()
{
    while (OrloSim_DeliverPending() > 0) {
    }
}

// Feeds the sheet in a picture file and lets the scanner run: the feeder's answer, 0 when it took the sheet.
inline int FeedFile(const QString &path)
{
    const int result = OrloSim_InsertSheetFile(QFile::encodeName(path).constData());
    DeliverAll();
    return result;
}

inline void ConnectAndCheck(ModelFixture &f, QWidget &window, int chartId)
{
    QCOMPARE(f.ConnectUsb(), 0);
    DeliverAll();
    Check(f.model.get(), window, chartId);
}

// The status bar's count of sheets passed over, which names them in its tool tip.
inline QLabel *PassedOverLabel(QMainWindow &window)
{
    return window.statusBar()->findChild<QLabel *>(QStringLiteral("labelPassedOver"));
}

// The model on the seeded store with the main window shown; the scanner is left for the test to connect.
struct MainWindowRun {
    ModelFixture f;
    CModel *model = nullptr;
    std::unique_ptr<CVCMainWindow> window;

    // Under the given error handling, else the store's own.
    bool Open(std::optional<int> errorHandling = std::nullopt)
    {
        if (!f.Make())
            return false;
        f.window.reset();
        model = f.model.get();
        TurnOffAutomaticConnection(model);
        if (errorHandling)
            SetErrorHandling(model, *errorHandling);
        window = std::make_unique<CVCMainWindow>(model);
        window->show();
        return true;
    }

    // Stores the chart, connects the scanner and checks the chart as a job: its ID in *chartId.
    void AddJob(ChartDefinitionDataSheets *chart, int *chartId)
    {
        QCOMPARE(model->CreateDesignationChart(chart), 0);
        *chartId = model->GetDesignationCharts()->last().ID;
        ConnectAndCheck(f, *window, *chartId);
    }
};

using Lab = std::array<float, 3>;

// The measurement condition the stored colours are read under.
constexpr int kReadCondition = 1;

// A patch's L*a*b* as the selected measurement holds it at its place on page p, read as the display reads it
// (the automatic illuminant, no white reference); false when it cannot be read.
inline bool StoredLab(CModel *model, int p, int area, int row, int column, Lab *lab, bool *spectral = nullptr)
{
    Setting::MeasureConditionSetting conditions = DefaultDisplayColumns();
    conditions.Illuminant = kAutoIlluminantId;
    conditions.WhiteReference = 0;
    float values[COrloSDKController::kPatchValueCount] = {};
    bool isSpectral = false;
    if (model->CalculatePatchColor(values, &isSpectral, p, area, row, column, kReadCondition, conditions) != 0)
        return false;
    std::copy(values + 4, values + 7, lab->begin());
    if (spectral)
        *spectral = isSpectral;
    return true;
}

// The L*a*b* of inks (0 to 1) as the simulated press prints them, under the illuminant StoredLab reads with; false
// when it cannot be worked out.
inline bool PrintedLab(float c, float m, float y, float k, Lab *lab)
{
    CalColorRecord record{};
    record.illuminant = IlluminantCode(AutoIlluminantFor(kReadCondition));
    float reflectance[simprint::kBandCount];
    simprint::Reflectance({c, m, y, k}, false, reflectance);
    if (SpectrumToColor(reflectance, simprint::kBandCount, &record) != 0)
        return false;
    std::copy(record.values, record.values + 3, lab->begin());
    return true;
}

// The CIE 1976 colour difference between a patch of the selected measurement, stored at the patch's place on page
// p, and the colour of the patch's own C, M, Y, K printed; 1e9 when either cannot be had.
inline double StoredDeltaE(CModel *model, int p, const ChartDefinitionData::PatchColor &patch)
{
    Lab stored, printed;
    const float *v = patch.ColorValue;
    if (!StoredLab(model, p, patch.Area, patch.Row, patch.Column, &stored) ||
        !PrintedLab(v[0] / 100.0f, v[1] / 100.0f, v[2] / 100.0f, v[3] / 100.0f, &printed))
        return 1e9;
    double sum = 0;
    for (int c = 0; c < 3; ++c)
        sum += double(stored[c] - printed[c]) * (stored[c] - printed[c]);
    return std::sqrt(sum);
}

// 200 x 150 mm pages of 10 mm patches at a 12 mm pitch; the code at the top right, clear of the patches.
inline constexpr OrloSimArea kGrid4x6{4, 6, 1500, 1500, 1000, 1000, 1200, 1200};
inline constexpr OrloSimArea kGrid5x6{5, 6, 1500, 1500, 1000, 1000, 1200, 1200};
inline constexpr OrloSimArea kGrid2x3{2, 3, 1500, 1500, 1000, 1000, 1200, 1200};
inline constexpr int kCodeX = 12000, kCodeY = 2000; // the code's place as the chart gives it

// A patch whose inks the chart gives in place of PatchInks', in 1/255 steps (so that the page holds them exactly).
struct Cell {
    int row, column;
    int c, m, y, k;
};

// A chart made from PatchInks, so that each case names only what sets its charts apart.
struct ChartPlan {
    QString name;
    QVector<QVector<OrloSimArea>> pages;
    int inkShift; // patch k of page p is printed with the inks of PatchInks(p, k + inkShift)
    bool code;
    QVector<Cell> cells = {}; // on every page
    int cyanNudge = 0;        // 1/255 steps of cyan added to every other patch
};

inline void MakeChart(ChartDefinitionDataSheets *chart, const ChartPlan &plan)
{
    MakePrintableChart(chart, plan.name, plan.pages, plan.code ? 1 : 0);
    for (int p = 0; p < chart->SheetCount; ++p) {
        ChartDefinitionData::Sheet &sheet = chart->Sheets[p];
        sheet.BarcodeLeftTopX = kCodeX;
        sheet.BarcodeLeftTopY = kCodeY;
        for (int k = 0; k < sheet.PatchCount; ++k) {
            ChartDefinitionData::PatchColor &patch = sheet.Patches[k];
            const PatchInkSet inks = PatchInks(p, k + plan.inkShift);
            std::array<float, 4> v{std::min(inks.c + float(plan.cyanNudge) / 255.0f, 1.0f), inks.m, inks.y, inks.k};
            for (const Cell &cell : plan.cells) {
                if (cell.row == patch.Row && cell.column == patch.Column)
                    v = {cell.c / 255.0f, cell.m / 255.0f, cell.y / 255.0f, cell.k / 255.0f};
            }
            for (int i = 0; i < 4; ++i)
                patch.ColorValue[i] = v[size_t(i)] * 100.0f;
        }
    }
}

// Notes each sheet the model passes over: its reason, or with `whose` "<chart> <page>/<pages> <reason>" for the
// cases that check under which chart and page the list names it.
inline void NotePassedOver(CModel *model, QStringList *list, bool whose = false)
{
    QObject::connect(model, &CModel::SheetPassedOver, model,
                     [list, whose](const QString &reason, const QString &chart, int page, int pages) {
                         *list << (whose ? QStringLiteral("%1 %2/%3 %4").arg(chart).arg(page).arg(pages).arg(reason)
                                         : reason);
                     });
}

// How far a stored patch of the selected measurement, on page p, lies from the colour it should have.
using PatchDeltaE = std::function<double(CModel *, int p, const ChartDefinitionData::PatchColor &)>;

// The largest difference between the patches of the measurement, at their own places, and the chart's own inks
// printed (or what `deltaE` holds them against, as a drifted press printed them).
inline double LargestDeltaE(CModel *model, int measurementId, int chartId, const ChartDefinitionDataSheets &chart,
                            const PatchDeltaE &deltaE = StoredDeltaE)
{
    if (model->SelectFileID(CModel::KindDesignationMeasure, measurementId, chartId) != 0)
        return 1e9;
    double largest = 0;
    for (int p = 0; p < chart.SheetCount; ++p) {
        for (int k = 0; k < chart.Sheets[p].PatchCount; ++k)
            largest = std::max(largest, deltaE(model, p, chart.Sheets[p].Patches[k]));
    }
    return largest;
}

// The charts of a case: made, their pages written by the page writer, those of the list stored and ticked.
struct Charts {
    QTemporaryDir dir;
    std::map<QString, ChartCopy> charts;
    std::map<QString, QString> pages; // the page writer's file of each
    std::map<QString, int> ids;

    bool Add(MainWindowRun &run, const ChartPlan &plan, bool listed, bool ticked = true)
    {
        MakeChart(&charts[plan.name].chart, plan);
        return Keep(run, plan.name, listed, ticked);
    }

    // The chart the test made in charts[name]: its pages written, and stored and ticked as asked.
    bool Keep(MainWindowRun &run, const QString &name, bool listed, bool ticked = true)
    {
        if (QTest::currentTestFailed())
            return false;
        ChartDefinitionDataSheets &chart = charts[name].chart;
        // A file name of the test's own, whatever letters the chart's name has: ImageMagick is handed it.
        const QString path = dir.filePath(QStringLiteral("chart%1.tif").arg(pages.size()));
        if (run.model->ExportChartImage(path, &chart) != 0) {
            QTest::qFail("the page writer failed", __FILE__, __LINE__);
            return false;
        }
        pages[name] = path;
        if (!listed)
            return true;
        if (run.model->CreateDesignationChart(&chart) != 0)
            return false;
        ids[name] = run.model->GetDesignationCharts()->last().ID;
        if (!run.model->IsOrloConnected() && run.f.ConnectUsb() != 0)
            return false;
        DeliverAll();
        if (ticked)
            Check(run.model, *run.window, ids[name]);
        return !QTest::currentTestFailed();
    }

    // Page p of the chart as a sheet, changed by ImageMagick's arguments: its path, or empty. Unchanged, the page
    // as the page writer wrote it.
    QString Sheet(CModel *model, const QString &name, int p = 0, const QStringList &change = {})
    {
        QString failure;
        const QString sheet = QStringLiteral("%1-%2-%3.tif")
                                  .arg(QFileInfo(pages[name]).completeBaseName())
                                  .arg(p + 1)
                                  .arg(qHash(change.join(QLatin1Char(' '))));
        const QString path = SheetOfPage(model, pages[name], p, change, dir.filePath(sheet), &failure);
        if (!failure.isEmpty())
            QTest::qFail(qPrintable(failure), __FILE__, __LINE__);
        return path;
    }
};

// The measurements stored, as "<chart> <patches>", and the largest difference of each against its own chart.
inline QStringList Stored(CModel *model, Charts &charts, double *largest, const PatchDeltaE &deltaE = StoredDeltaE)
{
    QStringList stored;
    *largest = 0;
    const QList<ChartDesigMeasureData> measurements = *model->GetDesignationMeasurements();
    for (const ChartDesigMeasureData &m : measurements) {
        for (const auto &[name, id] : charts.ids) {
            if (id != m.ChartID)
                continue;
            stored << QStringLiteral("%1 %2").arg(name).arg(m.RecordCount);
            *largest = std::max(*largest, LargestDeltaE(model, m.ID, id, charts.charts[name].chart, deltaE));
        }
    }
    return stored;
}

// The layout comparison's box, answered with Cancel as the user does; *came set when it showed.
inline void CancelLayoutBox(ScriptedPresenter &script, bool *came = nullptr)
{
    script.ExpectDialog(QStringLiteral("QMessageBox"), [came](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        QStringList layoutTexts;
        for (int code = 2; code <= 4; ++code)
            layoutTexts << FindMatchingWarningRecord(code).message;
        QVERIFY2(layoutTexts.contains(box->text()), qPrintable(box->text()));
        if (came)
            *came = true;
        box->button(QMessageBox::Cancel)->click();
    });
}

// ImageMagick's arguments that draw on the page made RGB (the fill colours of a CMYK page are the separations').
inline QStringList Drawn(const QString &colour, const QString &primitive)
{
    return {QStringLiteral("-colorspace"), QStringLiteral("sRGB"), QStringLiteral("-fill"), colour,
            QStringLiteral("-draw"), primitive};
}

// A filled rectangle, in pixels at 300 dpi.
inline QStringList Rectangle(const QString &colour, const QRect &r)
{
    return Drawn(colour,
                 QStringLiteral("rectangle %1,%2 %3,%4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom()));
}

// Where the code's modules lie on the page (300 dpi), as ImageMagick finds the dark of the page right of the
// patches: a null rectangle when it cannot tell.
inline QRect CodeOnPage(const QString &page, int fromX)
{
    QProcess process;
    process.start(QStringLiteral("convert"),
                  {page, QStringLiteral("-crop"), QStringLiteral("4000x900+%1+0").arg(fromX), QStringLiteral("+repage"),
                   QStringLiteral("-colorspace"), QStringLiteral("gray"), QStringLiteral("-fuzz"),
                   QStringLiteral("20%"), QStringLiteral("-format"), QStringLiteral("%@"), QStringLiteral("info:")});
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return {};
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)\\+(\\d+)\\+(\\d+)$"))
            .match(QString::fromLatin1(process.readAllStandardOutput()).trimmed());
    if (!m.hasMatch())
        return {};
    return QRect(fromX + m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
}

} // namespace qrsheets
