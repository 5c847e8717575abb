// Every window and dialog, opened on a laptop's screen, lies within the screen's available area with its frame,
// and every button of it is within the window or in a scroll area that is; a dialog's OK, Cancel or Exit is never
// in a scrolled part. The offscreen platform draws no frame: a window manager's is stood in for.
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
#include <QAction>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QMoveEvent>
#include <QDialogButtonBox>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(QMargins)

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

// Where the window lies with the frame that stands in for the window manager's.
QRect Framed(const QWidget *window, const QMargins &frame)
{
    return window->geometry().marginsAdded(frame);
}

// The buttons that close a dialog: those of its button boxes, and its own OK and Cancel (Exit in the diagnosis).
bool ClosesTheDialog(const QAbstractButton *button)
{
    return qobject_cast<const QDialogButtonBox *>(button->parentWidget()) ||
           button->objectName() == QLatin1String("okButton") || button->objectName() == QLatin1String("cancelButton");
}

bool InScrollArea(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *p = widget->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return true;
    }
    return false;
}

// What of the window lies off the area: its frame, buttons outside the window, or a closing button that scrolls.
QStringList OffScreen(const QWidget *window, const QRect &area, const QMargins &frame)
{
    QStringList problems;
    if (!area.contains(Framed(window, frame)))
        problems << QStringLiteral("window with its frame at %1").arg(Describe(Framed(window, frame)));
    const QRect inside(window->mapToGlobal(QPoint(0, 0)), window->size());
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (button->window() != window || !button->isVisibleTo(window))
            continue;
        if (InScrollArea(button, window)) {
            if (ClosesTheDialog(button))
                problems << QStringLiteral("button %1 \"%2\" scrolls").arg(button->objectName(), button->text());
            continue;
        }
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
    void cleanup()
    {
        SetAvailableScreenArea(QRect());
        SetWindowFrameMargins(QMargins());
    }

    void windowsFitTheScreen_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QString>("window");
        // Laptop screens, with a panel above that takes part of the height, and window managers' frames: a thin
        // one (the offscreen platform keeps a window 2 px off the screen's edge), and a title bar of 37 px with borders
        // of 4 px.
        const QList<QPair<QRect, QMargins>> screens{{QRect(0, 0, 1366, 768), QMargins(2, 30, 2, 2)},
                                                    {QRect(0, 28, 1280, 692), QMargins(4, 37, 4, 4)}};
        for (const auto &screen : screens) {
            for (const auto &window : Windows()) {
                const QString tag = QStringLiteral("%1 x %2, %3")
                                        .arg(screen.first.width())
                                        .arg(screen.first.bottom() + 1)
                                        .arg(window.first);
                QTest::newRow(qPrintable(tag)) << screen.first << screen.second << window.first;
            }
        }
    }
    void windowsFitTheScreen()
    {
        QFETCH(QRect, area);
        QFETCH(QMargins, frame);
        QFETCH(QString, window);
        SetAvailableScreenArea(area);
        SetWindowFrameMargins(frame);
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
        const QStringList problems = OffScreen(shown, area, frame);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
        shown->hide();
    }

    // A geometry saved on a larger screen, or with the title bar above the screen, is restored with the window and
    // its frame on the screen of this start.
    void restoredGeometryFits_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QRect>("saved");
        for (const char *window : {"main window", "density window"}) {
            // From a session at 1600 x 1000.
            QTest::newRow(qPrintable(QStringLiteral("%1, larger").arg(window))) << window << QRect(8, 37, 1580, 950);
            QTest::newRow(qPrintable(QStringLiteral("%1, above").arg(window))) << window << QRect(100, 5, 900, 600);
        }
    }
    void restoredGeometryFits()
    {
        QFETCH(QString, window);
        QFETCH(QRect, saved);
        const QRect area(0, 0, 1366, 768);
        const QMargins frame(4, 37, 4, 4);
        ModelFixture f;
        QVERIFY(f.Make());
        QWidget earlier;
        earlier.setGeometry(saved);
        const bool density = window == QLatin1String("density window");
        f.model->SetWindowGeometry(earlier.saveGeometry(), density ? 1 : 0);
        SetAvailableScreenArea(area);
        SetWindowFrameMargins(frame);
        ScriptedPresenter script;
        CVCMainWindow main(f.model.get());
        main.RestoreWindowState();
        QWidget *shown = &main;
        if (density) {
            // The geometry is restored before the template is asked for.
            script.ExpectDialog(QStringLiteral("CVCSelectAdjustDensity"), [](QDialog *d) { d->reject(); });
            shown = main.GetAdjustDensityWindow();
            QVERIFY(!main.GetAdjustDensityWindow()->OpenAdjustDensity());
        }
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        const QStringList problems = OffScreen(shown, area, frame);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
        // The title bar is where the user can take it: at the top of the screen at most.
        QVERIFY2(shown->geometry().top() >= 37, qPrintable(Describe(shown->geometry())));
    }

    // The density window's first question (template and instrument) opens over the main window that asked for it,
    // not over the density window, which is not shown yet and lies where it was saved on a larger screen.
    void densityQuestionOverTheMainWindow()
    {
        const QRect area(0, 0, 1366, 768);
        const QMargins frame(4, 37, 4, 4);
        ModelFixture f;
        QVERIFY(f.Make());
        QWidget earlier;
        earlier.setGeometry(QRect(8, 37, 1580, 950));
        f.model->SetWindowGeometry(earlier.saveGeometry(), 1);
        SetAvailableScreenArea(area);
        SetWindowFrameMargins(frame);
        ScriptedPresenter script;
        CVCMainWindow main(f.model.get());
        main.RestoreWindowState();
        main.setGeometry(QRect(QPoint(460, 240), main.minimumSizeHint().boundedTo(QSize(800, 480))));
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QRect asked;
        script.ExpectDialog(QStringLiteral("CVCSelectAdjustDensity"), [&](QDialog *d) {
            asked = Framed(d, frame);
            d->reject();
        });
        auto *open = main.findChild<QAction *>(QStringLiteral("actionToolAdjustDensity"));
        QVERIFY(open);
        open->trigger();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        const QPoint offset = asked.center() - Framed(&main, frame).center();
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(Describe(asked) + QStringLiteral(" over ") + Describe(Framed(&main, frame))));
        QVERIFY(main.isVisible());
    }

    // Once the window manager has framed a shown window, with a higher title bar than the window was fitted with,
    // the window is fitted again.
    void fittedAgainWhenFramed()
    {
        const QRect area(0, 0, 1366, 768);
        SetAvailableScreenArea(area);
        SetWindowFrameMargins(QMargins(2, 20, 2, 2));
        ModelFixture f;
        QVERIFY(f.Make());
        ScriptedPresenter quiet;
        CVCInstrumentTest dialog(f.model.get(), nullptr);
        dialog.move(100, 0); // the title bar above the screen
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.geometry().top(), 20);
        SetWindowFrameMargins(QMargins(4, 37, 4, 4));
        QMoveEvent framed(dialog.pos(), dialog.pos());
        QApplication::sendEvent(&dialog, &framed);
        QCoreApplication::processEvents();
        const QStringList problems = OffScreen(&dialog, area, QMargins(4, 37, 4, 4));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
    }

    // While the window manager frames a window, Qt has it at the screen's corner for a moment, before the window
    // manager's own place arrives and the window is shown there. That moment is not fitted into the area: the move
    // the fit would ask for reaches the window manager after its own placement and leaves the window in the corner.
    void notFittedBeforeShown_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name : {"density template", "chart layout", "export", "data groups", "chart editor"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void notFittedBeforeShown()
    {
        QFETCH(QString, window);
        const QRect area(0, 0, 1366, 768);
        const QMargins frame(1, 20, 1, 5);
        SetAvailableScreenArea(area);
        SetWindowFrameMargins(frame);
        ModelFixture f;
        QVERIFY(f.Make());
        ScriptedPresenter quiet;
        CVCMainWindow main(f.model.get());
        main.RestoreWindowState();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        Factory make;
        for (const auto &entry : Windows()) {
            if (entry.first == window)
                make = entry.second;
        }
        std::unique_ptr<QWidget> shown(make(f.model.get(), &main));
        shown->show();
        const QRect placed = shown->geometry();
        QVERIFY(placed.topLeft() != QPoint(frame.left(), frame.top()));
        QVERIFY(!shown->windowHandle()->isExposed());
        shown->setGeometry(QRect(QPoint(0, 0), placed.size()));
        // What the fit queued runs; the window system's expose does not come yet.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(shown->geometry().topLeft(), QPoint(0, 0));
        shown->setGeometry(placed);
        QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
        QCoreApplication::processEvents();
        QCOMPARE(shown->geometry(), placed);
        shown->hide();
    }

    // A move that reaches the window manager after the fit (asked for before the frame was known, for the window's
    // own area) leaves the title bar above the screen, the frame unchanged: the window is fitted again.
    void fittedAgainWhenMovedAboveTheScreen()
    {
        const QRect area(0, 0, 1366, 768);
        const QMargins frame(1, 20, 1, 5);
        SetAvailableScreenArea(area);
        SetWindowFrameMargins(frame);
        ModelFixture f;
        QVERIFY(f.Make());
        ScriptedPresenter quiet;
        CVCCreateChart editor(f.model.get(), 2, nullptr);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QVERIFY2(OffScreen(&editor, area, frame).isEmpty(), qPrintable(Describe(editor.geometry())));
        editor.setGeometry(QRect(QPoint(0, 0), editor.size()));
        QCoreApplication::processEvents();
        const QStringList problems = OffScreen(&editor, area, frame);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1String("; "))));
    }
};

QTEST_MAIN(TestScreenFit)
#include "test_screenfit.moc"
