#pragma once
// QR sheets through the model and the simulated scanner with the main window: pages made by the program's page
// writer, changed by ImageMagick as a feeder and a scanner change them, and the run's settings such tests need.

#include "tests/app/modelfixture.h"

#include "mainwindow/vcmainwindow.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>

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

// The chart's first page as the program's page writer makes it, turned into a sheet by ImageMagick's arguments:
// the sheet's path in dir, or an empty path and what failed.
inline QString MakeSheet(CModel *model, ChartDefinitionDataSheets *chart, const QStringList &change,
                         const QTemporaryDir &dir, QString *failure)
{
    const QString pages = dir.filePath(QStringLiteral("page.tif"));
    if (model->ExportChartImage(pages, chart) != 0) {
        *failure = QStringLiteral("the page writer failed");
        return QString();
    }
    const QString sheet = dir.filePath(QStringLiteral("sheet.tif"));
    *failure = RunImageMagick(QStringList{model->ChartImagePageFileName(pages, 0)} + change +
                              QStringList{QStringLiteral("-alpha"), QStringLiteral("off"), sheet});
    return failure->isEmpty() ? sheet : QString();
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

inline void ConnectAndCheck(ModelFixture &f, QWidget &window, int chartId)
{
    QCOMPARE(f.ConnectUsb(), 0);
    while (OrloSim_DeliverPending() > 0) {
    }
    Check(f.model.get(), window, chartId);
}

} // namespace qrsheets
