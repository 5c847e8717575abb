// The density window's canvas: the chart the model shows during a run, the three page menus and how a page
// chosen on one scanner-mode tab reaches the other, zoom limits and "Fit in the window", the view relays and the
// selected patch. The charts and measurements are put straight into the model's working buffer.
#include "tests/app/modelfixture.h"

#include "app/tanosdk_patchposition.h"
#include "chart/vcdensitychartgraphicsview.h"
#include "chart/vcgraphicspatch.h"
#include "chart/vchandychartgraphicsview.h"
#include "chart/vcmeasuredpointgraphicsview.h"
#include "densityaccess.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using A = CVCAdjustDensityAccess;

namespace {

// Patch items of a view's scene: page p of the test chart holds 2 (p + 1) of them, so the count names the page.
int PatchItems(const QGraphicsView *view)
{
    // Counts only items that cast to CVCGraphicsPatch, so any other item in the scene adds nothing
    // to the count. For example, page 2 (0-based) of the test chart has 3 rows by 2 columns and
    // gives 6.
    int n = 0;
    for (QGraphicsItem *item : view->scene()->items())
        n += dynamic_cast<CVCGraphicsPatch *>(item) ? 1 : 0;
    return n;
}

// Returns the data() page numbers of the checked menu entries, in menu order. A button with no
// menu, as for a one-page chart, gives an empty list, which is what the one-page row of
// chartDisplay expects.
QList<int> CheckedPages(const QPushButton *button)
{
    QList<int> pages;
    if (button->menu()) {
        for (const QAction *action : button->menu()->actions()) {
            if (action->isChecked())
                pages << action->data().toInt();
        }
    }
    return pages;
}

// QList::value gives nullptr for an index past the last entry, and a button without a menu also
// gives nullptr. Callers that call trigger() on the result need the menu to hold that page.
QAction *PageAction(const QPushButton *button, int page)
{
    return button->menu() ? button->menu()->actions().value(page) : nullptr;
}

} // namespace

// init builds a new fixture and window for each test slot, and cleanup destroys them, so no page,
// zoom or selection state carries over from one slot to the next.
class TestDensityCanvas : public QObject
{
    Q_OBJECT

    std::unique_ptr<ModelFixture> f;
    // Built on f->model, so it must go before f does; cleanup resets it first.
    std::unique_ptr<CVCAdjustDensity> w;
    // Points into the window's form. It is not owned here and is valid only while w lives.
    Ui::AdjustDensity *ui = nullptr;

    // Page p (0-based) of `pages` holds one area of p + 1 rows by 2 columns. With entries > 0 the buffer also holds
    // a density measurement of that many pages, every patch measured, and the model's selection is that kind.
    void LoadChart(int pages, int entries = 0)
    {
        // The chart and measurement are written into the model's own buffer, so the window reads
        // them through the model with nothing loaded from a file.
        CDataBuffer *buffer = CModelAccess::DataBuffer(*f->model);
        QVector<QVector<OrloSimArea>> layout;
        for (int p = 0; p < pages; ++p)
            layout.append({{p + 1, 2, 1500, 1500, 1000, 1000, 1200, 1200}});
        ChartDefinitionDataSheets *chart = buffer->GetChartDefinition();
        MakePrintableChart(chart, QStringLiteral("DENSITY"), layout, 0);

        MeasurementDataSheets *measurement = buffer->GetMeasurement();
        InitMeasureFileData(measurement);
        // With entries = 0 the sheet count is zero and Sheets is null, so the model has no
        // measurement to colour any page from.
        measurement->SheetCount = entries;
        measurement->Sheets = entries > 0 ? NewMeasurementPages(size_t(entries)) : nullptr;
        for (int i = 0; i < entries; ++i) {
            // Entry i is built from chart page i with that page's patch count, and PageNumber is
            // 1-based. Entry 0 is therefore page 1 with 2 patches.
            measurement->Sheets[i] = MakeSmallMeasurement(chart->Sheets[i], chart->Sheets[i].PatchCount);
            measurement->Sheets[i].PageNumber = i + 1;
        }
        // No file id: the kind is set without loading anything over the buffer.
        QCOMPARE(f->model->SelectFileID(entries > 0 ? CModel::KindDensityMeasure : CModel::KindDensityChart, 0, 0),
                 0);
    }

private slots:
    void init()
    {
        f = std::make_unique<ModelFixture>();
        // QVERIFY returns from init on failure, so w and ui are then never set and the slot's
        // checks do not run against a half-built window.
        QVERIFY(f->Make());
        w = std::make_unique<CVCAdjustDensity>(f->model.get());
        ui = A::Form(w.get());
    }

    void cleanup()
    {
        w.reset();
        f.reset();
    }

    // sheet is the 1-based page passed to SetChartDisplay. checked holds the 0-based menu index,
    // which is sheet - 1. A one-page chart gets no menu, so nothing is checked.
    void chartDisplay_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("sheet");
        QTest::addColumn<QList<int>>("checked");
        QTest::addColumn<QString>("text");
        QTest::newRow("sheet 1 of 4") << 4 << 1 << QList<int>{0} << "1 / 4";
        QTest::newRow("sheet 3 of 4") << 4 << 3 << QList<int>{2} << "3 / 4";
        QTest::newRow("one page, no menu") << 1 << 1 << QList<int>{} << "1 / 1";
    }

    void chartDisplay()
    {
        QFETCH(int, pages);
        QFETCH(int, sheet);
        QFETCH(QList<int>, checked);
        QFETCH(QString, text);
        LoadChart(pages);
        // A selection is set first, so the checks that follow show that SetChartDisplay clears it.
        A::PatchSelected(w.get()) = true;
        A::SelectedRow(w.get()) = 2;

        w->SetChartDisplay(f->model->GetChartDefinition(), uint(sheet), 0);

        QCOMPARE(ui->pushOrloChartLayoutPage->text(), text);
        // The page menu exists only for a chart of more than one page. With pages > 1 it has one
        // entry per page.
        QCOMPARE(ui->pushOrloChartLayoutPage->menu() != nullptr, pages > 1);
        if (pages > 1)
            QCOMPARE(ui->pushOrloChartLayoutPage->menu()->actions().size(), pages);
        QCOMPARE(CheckedPages(ui->pushOrloChartLayoutPage), checked);
        QCOMPARE(A::ChartLayoutPage(w.get()), sheet - 1);
        // The reported page is drawn, its patches awaiting their measurement.
        QCOMPARE(PatchItems(ui->graphicsViewOrloChartLayout), 2 * sheet);
        for (QGraphicsItem *item : ui->graphicsViewOrloChartLayout->scene()->items()) {
            if (auto *patch = dynamic_cast<CVCGraphicsPatch *>(item))
                QCOMPARE(patch->GetDisplay(), 1);
        }
        // The new-display flag makes the first paint fit the view, as fitOnFirstPaint checks.
        QVERIFY(A::NewChartDisplay(w.get()));
        QVERIFY(!A::PatchSelected(w.get()));
        QCOMPARE(A::SelectedRow(w.get()), 0);
    }

    // A null chart and sheet 3 of a two-page chart both leave the button at "0 / 0" with no menu
    // and no new display.
    void chartDisplayIgnoresMissingChart()
    {
        LoadChart(2);
        w->SetChartDisplay(nullptr, 1, 0);
        w->SetChartDisplay(f->model->GetChartDefinition(), 3, 0);
        QCOMPARE(ui->pushOrloChartLayoutPage->text(), QStringLiteral("0 / 0"));
        QVERIFY(!ui->pushOrloChartLayoutPage->menu());
        QVERIFY(!A::NewChartDisplay(w.get()));
    }

    // A page chosen on either scanner-mode tab is drawn on both, with the measured colours of that page.
    void pageOnBothScannerTabs_data()
    {
        QTest::addColumn<bool>("fromMeasuredPoint");
        QTest::newRow("scanner menu") << false;
        QTest::newRow("measured-point menu") << true;
    }

    void pageOnBothScannerTabs()
    {
        QFETCH(bool, fromMeasuredPoint);
        // All four pages have a measurement entry, so whichever page is chosen has colours.
        LoadChart(4, 4);
        w->SetChartDisplay(f->model->GetChartDefinition(), 1, 0);
        // The measured-point menu is built on its own; SetChartDisplay builds only the scanner
        // menu.
        w->BuildMeasurePointPageMenu(4);
        QCOMPARE(ui->pushMeasurementPointPage->text(), QStringLiteral("1 / 4"));
        // Counts SetPatchColor emissions on the scanner view, one for each patch given a measured
        // colour.
        QSignalSpy colours(ui->graphicsViewOrloChartLayout, &CVCGraphicsView::SetPatchColor);

        // Index 2 is the third page. Choosing it from either scanner-mode menu must move both tabs
        // and both labels to "3 / 4".
        PageAction(fromMeasuredPoint ? ui->pushMeasurementPointPage : ui->pushOrloChartLayoutPage, 2)->trigger();

        QCOMPARE(A::ChartLayoutPage(w.get()), 2);
        QCOMPARE(A::MeasurePointPage(w.get()), 2);
        QCOMPARE(PatchItems(ui->graphicsViewOrloChartLayout), 6);
        // Six colours for the six patches of page 3 (3 rows by 2 columns): every patch on the page
        // is coloured.
        QCOMPARE(colours.count(), 6);
        QCOMPARE(PatchItems(ui->graphicsViewMeasuredPoint), 6);
        QCOMPARE(ui->pushOrloChartLayoutPage->text(), QStringLiteral("3 / 4"));
        QCOMPARE(ui->pushMeasurementPointPage->text(), QStringLiteral("3 / 4"));
        QCOMPARE(CheckedPages(ui->pushOrloChartLayoutPage), QList<int>{2});
        QCOMPARE(CheckedPages(ui->pushMeasurementPointPage), QList<int>{2});
    }

    // A measurement of page 2 only (a handheld run measures the page on its tab): page 2 shows its colours, page 1
    // none, on either tab.
    void measuredColoursOfTheirOwnPage_data()
    {
        QTest::addColumn<bool>("handheld");
        QTest::newRow("scanner tab") << false;
        QTest::newRow("handheld tab") << true;
    }

    void measuredColoursOfTheirOwnPage()
    {
        QFETCH(bool, handheld);
        // The single measurement entry is overwritten to cover page 2 (chart sheet 1, 4 patches)
        // while it stays at index 0. Colours must therefore be found by PageNumber rather than by
        // the entry's position.
        LoadChart(3, 1);
        CDataBuffer *buffer = CModelAccess::DataBuffer(*f->model);
        ChartDefinitionDataSheets *chart = buffer->GetChartDefinition();
        MeasurementDataSheets *measurement = buffer->GetMeasurement();
        measurement->Sheets[0] = MakeSmallMeasurement(chart->Sheets[1], chart->Sheets[1].PatchCount);
        measurement->Sheets[0].PageNumber = 2;
        w->SetChartDisplay(chart, 1, 0);
        QPushButton *button = handheld ? ui->pushHandyDensitometerChartLayoutPage : ui->pushOrloChartLayoutPage;
        CVCGraphicsView *view = handheld ? static_cast<CVCGraphicsView *>(ui->graphicsViewHandyChartLayout)
                                         : static_cast<CVCGraphicsView *>(ui->graphicsViewOrloChartLayout);
        // The handheld menu must be built explicitly; the scanner menu already exists after
        // SetChartDisplay.
        if (handheld)
            w->BuildHandyChartLayoutPageMenu(3);
        QSignalSpy colours(view, &CVCGraphicsView::SetPatchColor);

        // Page 2 has 4 patches, and all 4 get the colours of the one entry.
        PageAction(button, 1)->trigger();
        QCOMPARE(PatchItems(view), 4);
        QCOMPARE(colours.count(), 4);

        // Cleared, so the next count covers page 1 alone. Page 1 has no entry, so it gets no
        // colours.
        colours.clear();
        PageAction(button, 0)->trigger();
        QCOMPARE(PatchItems(view), 2);
        QCOMPARE(colours.count(), 0);
    }

    void chartPageWithoutMeasurementHasNoColours()
    {
        // No measurement entries at all, so no page can be coloured.
        LoadChart(4);
        w->SetChartDisplay(f->model->GetChartDefinition(), 1, 0);
        QSignalSpy colours(ui->graphicsViewOrloChartLayout, &CVCGraphicsView::SetPatchColor);
        PageAction(ui->pushOrloChartLayoutPage, 1)->trigger();
        QCOMPARE(PatchItems(ui->graphicsViewOrloChartLayout), 4);
        QCOMPARE(colours.count(), 0);
        // No measurement: the measured-point tab keeps its page.
        QCOMPARE(A::MeasurePointPage(w.get()), 0);
        QVERIFY(!ui->graphicsViewMeasuredPoint->HasItems());
    }

    void currentPageAgainDrawsNothing()
    {
        LoadChart(4, 4);
        // Sheet 2 makes page index 1 current on the scanner tab. The two menus built next start at
        // index 0.
        w->SetChartDisplay(f->model->GetChartDefinition(), 2, 0);
        w->BuildMeasurePointPageMenu(4);
        w->BuildHandyChartLayoutPageMenu(4);
        // The view is emptied, so any redraw caused by choosing the current page would show up as
        // items or colours.
        ui->graphicsViewOrloChartLayout->Reset();
        QSignalSpy colours(ui->graphicsViewOrloChartLayout, &CVCGraphicsView::SetPatchColor);

        // The slots are called directly with the entry of the page already shown. Neither call may
        // redraw or move a label.
        w->menuChartLayoutPageTriggered(PageAction(ui->pushOrloChartLayoutPage, 1));
        w->menuMeasurePointPageTriggered(PageAction(ui->pushMeasurementPointPage, 0));
        // Chosen in the menu, the entry has toggled itself off: the page shown stays checked.
        PageAction(ui->pushHandyDensitometerChartLayoutPage, 0)->trigger();
        QCOMPARE(CheckedPages(ui->pushHandyDensitometerChartLayoutPage), QList<int>{0});

        QCOMPARE(PatchItems(ui->graphicsViewOrloChartLayout), 0);
        QCOMPARE(colours.count(), 0);
        QVERIFY(!ui->graphicsViewMeasuredPoint->HasItems());
        QCOMPARE(PatchItems(ui->graphicsViewHandyChartLayout), 0);
        QCOMPARE(ui->pushMeasurementPointPage->text(), QStringLiteral("1 / 4"));
        QCOMPARE(ui->pushHandyDensitometerChartLayoutPage->text(), QStringLiteral("1 / 4"));
    }

    // None of these reaches a view: an entry whose data is not a page number, or a null action, is
    // ignored by all three menu slots.
    void actionWithoutPageNumberIsIgnored()
    {
        LoadChart(4, 4);
        // Has no parent; it lives on the stack and is destroyed at the end of the slot.
        QAction stray(QStringLiteral("x"));
        stray.setData(QStringLiteral("x"));
        w->menuChartLayoutPageTriggered(&stray);
        w->menuMeasurePointPageTriggered(&stray);
        w->menuHandyChartLayoutPageTriggered(&stray);
        w->menuChartLayoutPageTriggered(nullptr);
        QCOMPARE(PatchItems(ui->graphicsViewOrloChartLayout), 0);
        QVERIFY(!ui->graphicsViewMeasuredPoint->HasItems());
        QCOMPARE(PatchItems(ui->graphicsViewHandyChartLayout), 0);
    }

    // A page the measurement holds no entry for leaves the measured-point tab as it was.
    void measuredPointPageBeyondEntries()
    {
        // Four chart pages, but only two measurement entries.
        LoadChart(4, 2);
        w->SetChartDisplay(f->model->GetChartDefinition(), 1, 0);
        w->BuildMeasurePointPageMenu(4);
        PageAction(ui->pushMeasurementPointPage, 1)->trigger();
        // The measured-point label counts measurement entries, two here, not the four menu pages.
        QCOMPARE(ui->pushMeasurementPointPage->text(), QStringLiteral("2 / 2"));
        QCOMPARE(PatchItems(ui->graphicsViewMeasuredPoint), 4);

        // Index 3 is page 4, which has no measurement entry.
        PageAction(ui->pushMeasurementPointPage, 3)->trigger();

        QCOMPARE(A::MeasurePointPage(w.get()), 1);
        QCOMPARE(PatchItems(ui->graphicsViewMeasuredPoint), 4);
        QCOMPARE(ui->pushMeasurementPointPage->text(), QStringLiteral("2 / 2"));
        QCOMPARE(CheckedPages(ui->pushMeasurementPointPage), QList<int>{1});
        // The chart has the page: the scanner tab shows it, without colours.
        QCOMPARE(A::ChartLayoutPage(w.get()), 3);
        QCOMPARE(PatchItems(ui->graphicsViewOrloChartLayout), 8);
        QCOMPARE(ui->pushOrloChartLayoutPage->text(), QStringLiteral("4 / 4"));
    }

    void handheldPages()
    {
        LoadChart(3, 3);
        w->SetChartDisplay(f->model->GetChartDefinition(), 1, 0);
        w->BuildHandyChartLayoutPageMenu(3);
        QCOMPARE(ui->pushHandyDensitometerChartLayoutPage->text(), QStringLiteral("1 / 3"));
        QSignalSpy colours(ui->graphicsViewHandyChartLayout, &CVCGraphicsView::SetPatchColor);

        // Index 2 is page 3: 6 patches, all coloured from entry 2.
        PageAction(ui->pushHandyDensitometerChartLayoutPage, 2)->trigger();

        QCOMPARE(A::HandyPage(w.get()), 2);
        QCOMPARE(PatchItems(ui->graphicsViewHandyChartLayout), 6);
        QCOMPARE(colours.count(), 6);
        QCOMPARE(ui->pushHandyDensitometerChartLayoutPage->text(), QStringLiteral("3 / 3"));
        QCOMPARE(CheckedPages(ui->pushHandyDensitometerChartLayoutPage), QList<int>{2});
        // The handheld menu reaches neither scanner-mode tab.
        QCOMPARE(A::ChartLayoutPage(w.get()), 0);
        QCOMPARE(A::MeasurePointPage(w.get()), 0);

        // A rebuilt menu replaces the old one; one page leaves none.
        QPointer<QMenu> old = ui->pushHandyDensitometerChartLayoutPage->menu();
        // One page gives no menu at all, only the "1 / 1" label.
        w->BuildHandyChartLayoutPageMenu(1);
        QVERIFY(old.isNull());
        QVERIFY(!ui->pushHandyDensitometerChartLayoutPage->menu());
        QCOMPARE(ui->pushHandyDensitometerChartLayoutPage->text(), QStringLiteral("1 / 1"));
    }

    // A rebuilt menu starts at its first page: the page that was current before can be chosen on the new chart.
    void rebuiltMenuStartsAtFirstPage_data()
    {
        QTest::addColumn<bool>("handheld");
        QTest::newRow("handheld") << true;
        QTest::newRow("measured point") << false;
    }

    // Choosing page 2, rebuilding, and choosing page 2 again must draw a second time. This works
    // because the rebuild sets the tab's page back to 0, so page 2 is no longer the current page,
    // which would draw nothing (see currentPageAgainDrawsNothing).
    void rebuiltMenuStartsAtFirstPage()
    {
        QFETCH(bool, handheld);
        LoadChart(3, 3);
        QPushButton *button = handheld ? ui->pushHandyDensitometerChartLayoutPage : ui->pushMeasurementPointPage;
        CVCGraphicsView *view = handheld ? static_cast<CVCGraphicsView *>(ui->graphicsViewHandyChartLayout)
                                         : ui->graphicsViewMeasuredPoint;
        // The build and choose lambdas run the same steps against either the handheld or the
        // measured-point menu.
        const auto build = [&] {
            handheld ? w->BuildHandyChartLayoutPageMenu(3) : w->BuildMeasurePointPageMenu(3);
        };
        const auto choose = [&](int page) {
            handheld ? w->menuHandyChartLayoutPageTriggered(PageAction(button, page))
                     : w->menuMeasurePointPageTriggered(PageAction(button, page));
        };
        build();
        choose(2);
        QCOMPARE(PatchItems(view), 6);

        build();
        QCOMPARE(handheld ? A::HandyPage(w.get()) : A::MeasurePointPage(w.get()), 0);
        // Emptied, so the 6 patches counted next can only come from the second choice.
        view->Reset();
        choose(2);
        QCOMPARE(PatchItems(view), 6);
        QCOMPARE(button->text(), QStringLiteral("3 / 3"));
    }

    void zoomLimits_data()
    {
        // tab indexes the slider and button arrays in the order chart layout, handheld, measured
        // point. The measured-point slider goes down to 5, the other two to 30; all three run to
        // 200 and start at 100.
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("minimum");
        QTest::newRow("chart layout") << 0 << 30;
        QTest::newRow("handheld") << 1 << 30;
        QTest::newRow("measured point") << 2 << 5;
    }

    void zoomLimits()
    {
        QFETCH(int, tab);
        QFETCH(int, minimum);
        QSlider *sliders[] = {ui->hSliderOrloChartLayoutZoom, ui->hSliderHandyDensitometerChartLayoutZoom,
                              ui->hSliderMeasurementPointZoom};
        QPushButton *ins[] = {ui->pushChartLayoutZoomIn, ui->pushHandyChartLayoutZoomIn, ui->pushMeasurePointZoomIn};
        QPushButton *outs[] = {ui->pushChartLayoutZoomOut, ui->pushHandyChartLayoutZoomOut,
                               ui->pushMeasurePointZoomOut};
        QPushButton *buttons[] = {ui->pushOrloChartLayoutZoomSetting, ui->pushHandyDensitometerChartLayoutZoomSetting,
                                  ui->pushMeasurementPointZoomSetting};
        QSlider *slider = sliders[tab];
        QPushButton *button = buttons[tab];
        QCOMPARE(slider->minimum(), minimum);
        QCOMPARE(slider->maximum(), 200);
        QCOMPARE(slider->value(), 100);
        QCOMPARE(button->menu()->actions().last()->text(), QStringLiteral("Fit in the window"));

        // Zoom in moves the slider by one percent, from 100 to 101, and the button shows the
        // slider value with a percent sign.
        ins[tab]->click();
        QCOMPARE(slider->value(), 101);
        QCOMPARE(button->text(), QStringLiteral("101%"));
        slider->setValue(200);
        // At the maximum, zoom in leaves the slider at 200. At the minimum, zoom out leaves it at
        // the minimum.
        ins[tab]->click();
        QCOMPARE(slider->value(), 200);
        QCOMPARE(button->text(), QStringLiteral("200%"));
        slider->setValue(minimum);
        outs[tab]->click();
        QCOMPARE(slider->value(), minimum);
        QCOMPARE(button->text(), QStringLiteral("%1%").arg(minimum));

        // A menu entry moves the slider and stays the only checked one.
        QAction *fifty = nullptr;
        // The 50% entry is found by its text because its position in the menu is not fixed by
        // these checks.
        for (QAction *action : button->menu()->actions()) {
            if (action->text() == QStringLiteral("50%"))
                fifty = action;
        }
        QVERIFY(fifty);
        fifty->trigger();
        QCOMPARE(slider->value(), 50);
        QCOMPARE(button->text(), QStringLiteral("50%"));
        // Entries are checked one at a time: after choosing 50%, only that entry may stay checked.
        for (QAction *action : button->menu()->actions())
            QCOMPARE(action->isChecked(), action == fifty);
    }

    // The first paint of a new chart fits it; a slider move drops the fit and later paints keep the percent.
    void fitOnFirstPaint()
    {
        LoadChart(2);
        CVCGraphicsView *view = ui->graphicsViewOrloChartLayout;
        // A 400 by 300 view makes the fitted zoom differ from the default 100, so the fit is
        // visible on the slider.
        view->resize(400, 300);
        w->SetChartDisplay(f->model->GetChartDefinition(), 1, 0);
        QAction *fit = A::ChartLayoutZoomMenu(w.get())->actions().last();
        // The fit zoom is clamped to the slider range of 30 to 200. A fit of 20, for example,
        // shows as 30.
        const int fitted = qBound(30, view->GetFitZoom(), 200);
        QVERIFY(fitted != 100);

        // SetChartDisplay set the new-display flag. This first paint checks "Fit in the window",
        // moves the slider to the fit and clears the flag.
        w->chartLayoutPaintFinished();
        QVERIFY(fit->isChecked());
        QCOMPARE(ui->hSliderOrloChartLayoutZoom->value(), fitted);
        QVERIFY(!A::NewChartDisplay(w.get()));

        // While fitted the page follows the view's size.
        view->resize(800, 600);
        const int refitted = qBound(30, view->GetFitZoom(), 200);
        QVERIFY(refitted != fitted);
        // While the fit entry is checked, KeepFittedViews sets the slider to the fit for the
        // view's new size.
        A::KeepFittedViews(w.get());
        QCOMPARE(ui->hSliderOrloChartLayoutZoom->value(), refitted);
        QVERIFY(fit->isChecked());

        // A manual slider move unchecks the fit. After that, neither a resize nor a paint changes
        // the 150%.
        ui->hSliderOrloChartLayoutZoom->setValue(150);
        QVERIFY(!fit->isChecked());
        QCOMPARE(ui->pushOrloChartLayoutZoomSetting->text(), QStringLiteral("150%"));
        view->resize(400, 300);
        A::KeepFittedViews(w.get());
        w->chartLayoutPaintFinished();
        QCOMPARE(ui->hSliderOrloChartLayoutZoom->value(), 150);
        QVERIFY(!fit->isChecked());
    }

    void fitFlagsOfTheOtherTabs()
    {
        // The fit entry is the last one in each zoom menu.
        QAction *handyFit = A::HandyZoomMenu(w.get())->actions().last();
        QAction *pointFit = A::MeasurePointZoomMenu(w.get())->actions().last();
        // Without the new-display flags, a paint finishing leaves the fit entries unchecked.
        w->handyChartLayoutPaintFinished();
        w->measurePointPaintFinished();
        QVERIFY(!handyFit->isChecked());
        QVERIFY(!pointFit->isChecked());
        // With the flags set, the next paint checks the fit on both tabs and clears both flags, so
        // each fit runs once.
        A::NewHandyDisplay(w.get()) = true;
        A::NewMeasurePointDisplay(w.get()) = true;
        w->handyChartLayoutPaintFinished();
        w->measurePointPaintFinished();
        QVERIFY(handyFit->isChecked());
        QVERIFY(pointFit->isChecked());
        QVERIFY(!A::NewHandyDisplay(w.get()));
        QVERIFY(!A::NewMeasurePointDisplay(w.get()));
    }

    void tabChangeClearsSelectedPatch()
    {
        // The arguments are area, row and column, in that order: area 1, row 2, column 3.
        w->SelectPatch(1, 2, 3);
        QVERIFY(A::PatchSelected(w.get()));
        QCOMPARE(A::SelectedColumn(w.get()), 3);
        // Tab 0 is taken to be the current tab, since the selection survives this call. Only a
        // change to a different tab clears it.
        w->tabChartCanvasCurrentChanged(0);
        QVERIFY(A::PatchSelected(w.get()));
        QCOMPARE(A::SelectedArea(w.get()), 1);

        // Moving to tab 1 clears the flag and sets the area, row and column all to 0.
        w->tabChartCanvasCurrentChanged(1);
        QCOMPARE(A::CurrentTab(w.get()), 1);
        QVERIFY(!A::PatchSelected(w.get()));
        QCOMPARE(A::SelectedArea(w.get()) + A::SelectedRow(w.get()) + A::SelectedColumn(w.get()), 0);

        w->SelectPatch(0, 1, 1);
        // Tab 1 is already current here, so the new selection stays.
        w->tabChartCanvasCurrentChanged(1);
        QVERIFY(A::PatchSelected(w.get()));
    }

    // A patch picked on page 2 shows page 2's number, defined colour and measured values, on the chart tab of
    // either mode, while the buffer's run stands on page 1. Row 1 exists on page 2 only.
    void selectedPatchOfThePageShown_data()
    {
        QTest::addColumn<int>("instrument");
        QTest::newRow("scanner tab") << 0;
        QTest::newRow("handheld tab") << 2;
    }
    void selectedPatchOfThePageShown()
    {
        QFETCH(int, instrument);
        // Instrument 0 is the scanner and 2 is the handheld. ApplyMeasureCondition brings the
        // chosen instrument into the window before the chart is shown.
        const bool handheld = instrument > 0;
        LoadChart(2, 2);
        A::InstrumentNumber(w.get()) = instrument;
        w->ApplyMeasureCondition();
        w->SetChartDisplay(f->model->GetChartDefinition(), 1, 0);
        w->BuildHandyChartLayoutPageMenu(2);
        QPushButton *button = handheld ? ui->pushHandyDensitometerChartLayoutPage : ui->pushOrloChartLayoutPage;
        CVCGraphicsView *view = handheld ? static_cast<CVCGraphicsView *>(ui->graphicsViewHandyChartLayout)
                                         : ui->graphicsViewOrloChartLayout;
        // Index 1 is page 2. The buffer's run stays on page 1, so the details shown must come from
        // the page on the tab.
        PageAction(button, 1)->trigger();

        // Row 1 exists only on page 2, so details from page 1 could not match.
        emit view->SelectPatch(0, 1, 1);

        // The fourth patch of page 2, checked to be on row 1. Its id and colour must match what
        // the tree shows.
        const ChartDefinitionData::PatchColor &patch = f->model->GetChartDefinition()->Sheets[1].Patches[3];
        QCOMPARE(patch.Row, 1);
        QStringList colour;
        // The colour values are printed with two decimals and joined with ", ", the form the
        // tree's child row must hold.
        for (int i = 0; i < patch.ColorFormat + 2; ++i)
            colour << QString::number(double(patch.ColorValue[i]), 'f', 2);
        QTreeWidgetItem *idRow = ui->treeMeasurementData->topLevelItem(0);
        QCOMPARE(idRow->text(1), QString::number(patch.ID));
        QCOMPARE(idRow->child(0)->text(1), colour.join(QStringLiteral(", ")));
        const QString density = ui->treeMeasurementData->topLevelItem(1)->text(1);
        // A value that is empty or starts with "---" would mean no measured density was found for
        // the picked patch.
        QVERIFY2(!density.isEmpty() && !density.startsWith(QLatin1String("---")), qPrintable(density));
    }

    void viewRelays()
    {
        // Both chart views select and clear the patch.
        emit ui->graphicsViewOrloChartLayout->SelectPatch(0, 1, 1);
        QVERIFY(A::PatchSelected(w.get()));
        // ClearPatch from the same view must undo the selection.
        emit ui->graphicsViewOrloChartLayout->ClearPatch();
        QVERIFY(!A::PatchSelected(w.get()));
        emit ui->graphicsViewHandyChartLayout->SelectPatch(2, 0, 1);
        QCOMPARE(A::SelectedArea(w.get()), 2);
        emit ui->graphicsViewHandyChartLayout->ClearPatch();
        QVERIFY(!A::PatchSelected(w.get()));

        // The handheld view's patch order and scan mode leave through the window's signals.
        QSignalSpy scanMode(w.get(), &CVCAdjustDensity::SetHandyScanMode);
        emit ui->graphicsViewHandyChartLayout->SetScanMode(true);
        QCOMPARE(scanMode.count(), 1);
        QCOMPARE(scanMode.first().first().toBool(), true);
        // The third initializer lands in column, the field read back below.
        QList<TanoSDK_PatchPosition *> positions{new TanoSDK_PatchPosition{0, 1, 2}};
        emit ui->graphicsViewHandyChartLayout->SetPatchPosition(positions);
        QList<TanoSDK_PatchPosition *> taken;
        // The positions emitted by the handheld view reach the model, which returns them here.
        f->model->GetHandyPatchPositions(taken);
        QCOMPARE(taken.size(), 1);
        QCOMPARE(taken.first()->column, 2);
    }
};

QTEST_MAIN(TestDensityCanvas)
#include "test_density_canvas.moc"
