#pragma once
// QR sheets through the model and the simulated scanner with the main window: pages made by the program's page
// writer, changed by ImageMagick as a feeder and a scanner change them, the window and settings such tests run
// with, and the stored colours read back against the inks printed.

#include "tests/app/modelfixture.h"

#include "app/constants.h"
#include "app/orlosdkcontroller.h"
#include "mainwindow/vcmainwindow.h"

#include "simprint.h"
#include "vexcolor.h"

#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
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

} // namespace qrsheets
