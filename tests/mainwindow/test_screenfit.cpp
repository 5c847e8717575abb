// Every window and dialog, opened on a laptop's screen, lies within the screen's available area with its frame,
// and every button of it is within the window or in a scroll area that is.
#include "tests/app/modelfixture.h"

#include "app/widgets/widgethelpers.h"
#include "chart/vcaddmeasurepoint.h"
#include "chart/vccreatechart.h"
#include "mainwindow/vcadjustdensity.h"
#include "mainwindow/vcinputchartlayout.h"
#include "mainwindow/vcmainwindow.h"
#include "mainwindow/vcmeasuredatasave.h"
#include "mainwindow/vcselectadjustdensity.h"
#include "mainwindow/vcselectcgatsformat.h"
#include "mainwindow/vcversion.h"
#include "scriptedpresenter.h"
#include "settings/vcconnectsetting.h"
#include "settings/vcilluminantsetting.h"
#include "settings/vcinstrumentstandardvaluesetting.h"
#include "settings/vcinstrumenttest.h"
#include "settings/vcinstrumenttilemeasurement.h"
#include "settings/vcinstrumenttolerancesetting.h"
#include "settings/vcnetworksetting.h"
#include "settings/vcperiodiccalibrationdialog.h"
#include "settings/vcprinteradd.h"
#include "settings/vcselectmeasdataenvironment.h"
#include "settings/vcsetting.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Factory = std::function<QWidget *(CModel *, QWidget *)>;

const QList<QPair<QString, Factory>> &Windows()
{
    static const QList<QPair<QString, Factory>> windows{
        {"main window", [](CModel *, QWidget *main) { return main; }},
        {"density window", [](CModel *m, QWidget *) { return new CVCAdjustDensity(m); }},
        {"measurement options", [](CModel *m, QWidget *p) { return new CVCSetting(m, 0, p); }},
        {"environment", [](CModel *m, QWidget *p) { return new CVCSetting(m, 1, p); }},
        {"connection", [](CModel *m, QWidget *p) { return new CVCConnectSetting(m, p, false); }},
        {"network", [](CModel *m, QWidget *p) { return new CVCNetworkSetting(m, p); }},
        {"printer", [](CModel *m, QWidget *p) { return new CVCPrinterAdd(m, p); }},
        {"user illuminant", [](CModel *m, QWidget *p) { return new CVCIlluminantSetting(m, p); }},
        {"diagnosis", [](CModel *m, QWidget *p) { return new CVCInstrumentTest(m, p); }},
        {"standard values", [](CModel *m, QWidget *p) { return new CVCInstrumentStandardValueSetting(m, p); }},
        {"tile measurement", [](CModel *m, QWidget *p) { return new CVCInstrumentTileMeasurement(m, p); }},
        {"tolerances", [](CModel *m, QWidget *p) { return new CVCInstrumentToleranceSetting(m, p); }},
        {"calibration reminder", [](CModel *m, QWidget *p) { return new CVCPeriodicCalibrationDialog(m, p); }},
        {"data groups", [](CModel *m, QWidget *p) { return new CVCSelectMeasDataEnvironment(m, p); }},
        {"chart editor", [](CModel *m, QWidget *p) { return new CVCCreateChart(m, 2, p); }},
        {"measure points",
         [](CModel *m, QWidget *p) { return new CVCAddMeasurePoint(p, m, QRect(1000, 1000, 5000, 4000)); }},
        {"CGATS format", [](CModel *, QWidget *p) { return new CVCSelectCgatsFormat(p); }},
        {"about", [](CModel *, QWidget *p) { return new CVCVersion(p); }},
        {"export", [](CModel *m, QWidget *p) { return new CVCMeasureDataSave(m, p); }},
        {"chart layout", [](CModel *, QWidget *p) { return new CVCInputChartLayout(p, 24); }},
        {"density template", [](CModel *m, QWidget *p) { return new CVCSelectAdjustDensity(m, p); }},
    };
    return windows;
}

QString Describe(const QRect &r)
{
    return QStringLiteral("%1,%2 %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool InScrollArea(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *p = widget->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return true;
    }
    return false;
}

// What of the window lies off the area: its frame, or buttons outside the window.
QStringList OffScreen(const QWidget *window, const QRect &area)
{
    QStringList problems;
    if (!area.contains(window->frameGeometry()))
        problems << QStringLiteral("window with its frame at %1").arg(Describe(window->frameGeometry()));
    const QRect inside(window->mapToGlobal(QPoint(0, 0)), window->size());
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->window() != window || !button->isVisibleTo(window) || InScrollArea(button, window))
            continue;
        const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
        if (!inside.contains(place))
            problems << QStringLiteral("button %1 \"%2\" at %3").arg(button->objectName(), button->text(),
                                                                      Describe(place));
    }
    return problems;
}

} // namespace

class TestScreenFit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { SetAvailableScreenArea(QRect()); }

    void windowsFitTheScreen_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QString>("window");
        // Laptop screens, with a panel above that takes part of the height.
        for (const QRect &area : {QRect(0, 0, 1366, 768), QRect(0, 28, 1280, 692)}) {
            for (const auto &window : Windows()) {
                const QString tag = QStringLiteral("%1 x %2, %3").arg(area.width()).arg(area.height()).arg(window.first);
                QTest::newRow(qPrintable(tag)) << area << window.first;
            }
        }
    }
    void windowsFitTheScreen()
    {
        QFETCH(QRect, area);
        QFETCH(QString, window);
        SetAvailableScreenArea(area);
        ModelFixture f;
        QVERIFY(f.Make());
        ScriptedPresenter quiet; // whatever a window asks at its start is answered, not shown
        CVCMainWindow main(f.model.get());
        main.RestoreWindowState();
        main.show();
        Factory make;
        for (const auto &entry : Windows()) {
            if (entry.first == window)
                make = entry.second;
        }
        QWidget *shown = make(f.model.get(), &main);
        std::unique_ptr<QWidget> owned(shown == &main ? nullptr : shown);
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QStringList problems = OffScreen(shown, area);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
        shown->hide();
    }
};

QTEST_MAIN(TestScreenFit)
#include "test_screenfit.moc"
