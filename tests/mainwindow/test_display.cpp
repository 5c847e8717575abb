// The main window's chart canvas: zoom and page menus of both tabs, what choosing a chart, a measurement or a
// recognition entry in the data list draws, the model's display signals during a run, the values and spectra of a
// clicked patch, and "Edit measurement points". The trees are filled here by hand over a seeded store.
#include "tests/app/modelfixture.h"

#include "app/constants.h"
#include "app/documentdata.h"
#include "app/documentfiles.h"
#include "app/messagetables.h"
#include "app/model.h"
#include "app/patchdisplayvalues.h"
#include "chart/vcchartgraphicsview.h"
#include "chart/vcmeasuredpointgraphicsview.h"
#include "mainwindow/vcmainwindow.h"
#include "platform/orlosdk/OrloSim.h"
#include "programfixture.h"
#include "scriptedpresenter.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace QtCharts;

// Reads the window's private m_restartMode so editMeasurementPoints can check which run the
// editor's result prepares; reaching that member from outside needs CVCMainWindow to grant this
// class access.
class CVCMainWindowAccess
{
public:
    static int RestartMode(const CVCMainWindow &window) { return window.m_restartMode; }
};

namespace {

// One tab of the canvas by its widgets' names.
struct Tab {
    // Object name of the tab's graphics view; the other five fields name its page-menu button,
    // zoom-menu button, zoom slider and the two step buttons, all looked up through Child.
    const char *view;
    const char *page;
    const char *zoom;
    const char *slider;
    const char *zoomIn;
    const char *zoomOut;
};
// The canvas tab at index 0 of "tabChartCanvas", as selectMeasurement switches it.
const Tab kChartLayout{"graphicsViewChartLayout", "pushChartLayoutPage", "pushChartLayoutZoom",
                       "sliderChartLayoutZoom", "pushChartLayoutZoomIn", "pushChartLayoutZoomOut"};
// The canvas tab at index 1; its zoom menu starts lower, at 5%, than the Chart Layout tab's 30%.
const Tab kMeasuredPoint{"graphicsViewMeasuredPoint", "pushMeasuredPointPage", "pushMeasuredPointZoom",
                         "sliderMeasuredPointZoom", "pushMeasuredPointZoomIn", "pushMeasuredPointZoomOut"};

// Keeps the document ID twice, as column-0 text and as Qt::UserRole data; the caller owns the item
// until a tree or parent item takes it.
QTreeWidgetItem *MakeItem(int id)
{
    auto *item = new QTreeWidgetItem;
    item->setText(0, QString::number(id));
    item->setData(0, Qt::UserRole, id);
    return item;
}

// A null menu gives an empty list, which is how the one-page and freeform cases compare equal to
// QStringList().
QStringList ActionTexts(const QMenu *menu)
{
    QStringList texts;
    if (menu) {
        for (const QAction *action : menu->actions())
            texts << action->text();
    }
    return texts;
}

// Looks for the one scene item tagged -1 in Qt::UserRole; an item without data reads as 0 through
// toInt(), so untagged items never match.
bool HasBarcodeItem(const QGraphicsView *view)
{
    for (const QGraphicsItem *item : view->scene()->items()) {
        if (item->data(Qt::UserRole).toInt() == -1)
            return true;
    }
    return false;
}

// A measurement with one fully measured entry per page number, in the order given; each entry is made from the
// sheet of its page (the first sheet for a page outside the chart) and its values differ from page to page.
// peak > 0 gives the first record of every entry that value throughout.
int AddMeasurement(CDocumentData *store, int chartId, const QList<int> &pageNumbers, float peak = 0)
{
    // The chart is read first because every entry is shaped from one of its sheets; a failed read
    // or a chart without sheets returns 0, which callers check with "> 0".
    ChartDefinitionDataSheets chart;
    if (store->ReadDesignationChart(chartId, &chart) != kDocumentOk || chart.SheetCount < 1)
        return 0;
    MeasurementDataSheets measurement;
    InitMeasureFileData(&measurement);
    measurement.SerialNumber = QStringLiteral("ORS00001");
    measurement.SheetCount = pageNumbers.size();
    measurement.Sheets = NewMeasurementPages(size_t(pageNumbers.size()));
    for (int i = 0; i < pageNumbers.size(); ++i) {
        const int page = pageNumbers.at(i);
        // Page 0 or page 2 of the one-page QR chart both fall back to sheet 0, so
        // pageOutsideTheChartDrawsNothing still gets a valid patch layout while PageNumber keeps
        // the out-of-range value.
        const ChartDefinitionData::Sheet &sheet = chart.Sheets[page >= 1 && page <= chart.SheetCount ? page - 1 : 0];
        MeasurementData &entry = measurement.Sheets[i];
        // One record per patch of the sheet; PageNumber is set after, since MakeSmallMeasurement
        // knows nothing of the page.
        entry = MakeSmallMeasurement(sheet, sheet.PatchCount);
        entry.PageNumber = page;
        for (int k = 0; k < entry.RecordCount; ++k) {
            // For example page 1 gives 0.05 * 2 = 0.10 for record 0 and 0.11 for record 1, page 3
            // gives 0.20 and 0.21; with peak 1.02 only record 0 becomes 1.02 on every page.
            const float value = k == 0 && peak > 0 ? peak : 0.05f * float(page + 1) + 0.01f * float(k);
            // Every instrument value of the record gets the same number, so each measurement
            // condition reads the same reflectance.
            std::fill(entry.Records[k].Values, entry.Records[k].Values + kInstrumentValueCount, value);
            // The captured points lie a little lower from page to page, so the drawn entry can be told apart.
            entry.Records[k].Y += 100 * std::max(page - 1, 0);
        }
    }
    // A new measurement file holds its first page; the others are appended as a run appends them.
    int id = 0;
    // The whole structure goes in, but only the first entry is written as the new file; the loop
    // below appends the rest one by one.
    int result = store->CreateDesignationMeasure(&id, chartId, &measurement);
    // Stops at the first failing append, and the failure turns the returned ID into 0.
    for (int i = 1; result == kDocumentOk && i < pageNumbers.size(); ++i)
        result = store->UpdateDesignationMeasure(id, measurement.Sheets[i]);
    store->ForgetWrittenPages();
    // Both structures are freed whatever the store returned, so a failing helper leaks nothing
    // into the next test row.
    ClearMeasureFileData(&measurement);
    ClearChartDefinitionData(&chart);
    // 0 stands for failure because callers treat any positive value as a stored measurement ID.
    return result == kDocumentOk ? id : 0;
}

// Three pages of 2 x 2 patches, numbered on from page to page (page p holds 4p - 3 to 4p); a patch has the same
// colour at the same place of every page.
int AddThreePageChart(CDocumentData *store)
{
    ChartDefinitionDataSheets chart;
    // Three pages of 2 x 2 patches, so page p holds patch IDs 4p - 3 to 4p, e.g. page 3 holds 9 to
    // 12.
    MakeChart(&chart, 3, 2, 2);
    chart.ChartName = QStringLiteral("ThreePages");
    const bool created = store->CreateDesignationChart(&chart) == kDocumentOk;
    ClearChartDefinitionData(&chart);
    // The new chart's ID is taken from the last chart listed by the store, which is the one just
    // created when the store appends in creation order.
    return created ? store->GetDesignationCharts()->last().ID : 0;
}

// Finds a page menu entry by its exact text; a button without a menu, as on one-page documents,
// gives nullptr.
QAction *PageEntry(const QPushButton *button, const QString &text)
{
    if (!button->menu())
        return nullptr;
    for (QAction *action : button->menu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace

// Lets Tab travel through QTest::addColumn<Tab> and QFETCH in the data-driven rows.
Q_DECLARE_METATYPE(Tab)

class TestDisplay : public QObject
{
    Q_OBJECT

    std::unique_ptr<ModelFixture> f;
    // Made fresh in init for each row; cleanup fails the row when its expected dialogs or records
    // were not all consumed.
    std::unique_ptr<ScriptedPresenter> m_script;
    // Not owned: it points into f->model and is nulled in cleanup once the fixture is gone.
    CModel *m_model = nullptr;
    // Owned by the test and destroyed in cleanup before the fixture whose model it uses.
    std::unique_ptr<CVCMainWindow> m_window;
    // IDs of the documents SeedStore wrote, such as qrChart, big100, completeMeasure and
    // recognition.
    SeededStore m_ids;

    template <typename T>
    T *Child(const char *name) const
    {
        // findChild searches all descendants by object name; when a form name changes, the
        // qWarning names the missing widget in the test log.
        T *child = m_window->findChild<T *>(QLatin1String(name));
        if (!child)
            qWarning("no %s", name);
        return child;
    }
    // Document tree holding charts as top-level items and their measurements as children.
    QTreeWidget *Designation() const { return Child<QTreeWidget>("treeDesignation"); }
    // Recognition tree whose top-level item 0 is the form's freeform entry.
    QTreeWidget *Recognition() const { return Child<QTreeWidget>("treeRecognition"); }
    CVCChartGraphicsView *ChartView() const { return Child<CVCChartGraphicsView>(kChartLayout.view); }
    CVCMeasuredPointGraphicsView *PointView() const
    {
        return Child<CVCMeasuredPointGraphicsView>(kMeasuredPoint.view);
    }
    QPushButton *ModifyButton() const { return Child<QPushButton>("pushMeasuredPointModifyPatch"); }
    QAction *ExportAction() const { return Child<QAction>("actionFileSaveMeasureData"); }
    // The last zoom menu entry is "Fit in the window", as both rows of zoomControls_data list it
    // last.
    QAction *FitAction(const Tab &tab) const { return Child<QPushButton>(tab.zoom)->menu()->actions().last(); }

    // A window over the seeded store; extra documents are added before the window exists.
    void MakeWindow(const std::function<void(CDocumentData *)> &extra = {})
    {
        // Each test builds its own fixture, so no model state crosses from one row to the next.
        f = std::make_unique<ModelFixture>();
        // A QVERIFY failure inside this helper returns only from MakeWindow; the calling test goes
        // on and cleanup still releases everything.
        QVERIFY(f->Make());
        // Drops the fixture's own window, leaving m_window as the only window shown over this
        // model.
        f->window.reset();
        m_model = f->model.get();
        // No scanner is plugged in: an automatic connection half a second after the show would report its failure.
        Setting::UserEnvironment environment = *m_model->GetUserEnvironment();
        environment.AutoConnect = false;
        QCOMPARE(m_model->SetUserEnvironment(environment), 0);
        CDocumentData *store = CModelAccess::DocumentData(*m_model);
        QVERIFY(SeedStore(store, &m_ids));
        // chartViewTakesInksAndBarcodeInset uses this hook for the environment rather than the
        // store, since the window reads its inks when it is built.
        if (extra)
            extra(store);
        // Built after seeding and extras, so its trees and views start from the finished store.
        m_window = std::make_unique<CVCMainWindow>(m_model);
        // Only the form's "<Freeform Chart>" stays; the tests list what they need.
        Designation()->clear();
        // takeTopLevelItem hands ownership back, so each removed item must be deleted here; index
        // 0 is skipped to keep the freeform entry.
        while (Recognition()->topLevelItemCount() > 1)
            delete Recognition()->takeTopLevelItem(1);
    }

    // A chart item with its measurement children, built whole before it enters the tree.
    QTreeWidgetItem *AddChart(int chartId, const QList<int> &measureIds = {})
    {
        // Children are attached before the chart enters the tree, so the tree sees a single
        // insertion of the complete item.
        QTreeWidgetItem *chart = MakeItem(chartId);
        for (int id : measureIds)
            chart->addChild(MakeItem(id));
        Designation()->addTopLevelItem(chart);
        return chart;
    }
    QTreeWidgetItem *AddRecognition(int id)
    {
        // Added after the freeform entry, so it sits at index 1 or later.
        QTreeWidgetItem *item = MakeItem(id);
        Recognition()->addTopLevelItem(item);
        return item;
    }

    // The tests read 1 for a chart, 2 for a measurement under a chart and 0 for a recognition
    // entry; -1 stays when the model writes no kind.
    int SelectedKind() const
    {
        int id = 0;
        int kind = -1;
        m_model->GetSelectedFileID(&id, &kind);
        return kind;
    }
    // Passes nullptr for the kind, since only the ID is wanted here.
    int SelectedId() const
    {
        int id = 0;
        m_model->GetSelectedFileID(&id, nullptr);
        return id;
    }

    void ShowWindow()
    {
        // Waiting for exposure lets the first show's work and the first paints happen before the
        // test looks at the views.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Block 0 with density shown and the first `count` measurement conditions on. The condition tree takes it
    // at the window's first show.
    void SetConditions(int count, int whiteReference = 0)
    {
        // Block 0 is copied so every other field of the stored condition stays as seeded.
        Setting::MeasureConditionSetting record = *m_model->GetMeasurementCondition(0);
        record.ConditionMask = 0;
        // For count 2 the mask gets the bits of conditions 0 and 1, e.g. valuesPerCondition then
        // expects three value columns.
        for (int id = 0; id < count; ++id)
            record.ConditionMask |= MeasurementConditionBit(id);
        record.DensityShown = 1;
        // paperWhiteMissing passes 1 to ask for a white reference the measurement cannot supply.
        record.WhiteReference = whiteReference;
        // SetMeasureCondition returns 0 on success.
        QCOMPARE(m_model->SetMeasureCondition(record, 0), 0);
    }

    // The value tree: "ID" row, first density child, the 380 nm child.
    QTreeWidget *Values() const { return Child<QTreeWidget>("treeMeasureData"); }
    // Column 1 is the first condition; column 0 holds the row labels, so a patch shown under n
    // conditions gives 1 + n columns.
    QString IdText() const { return Values()->topLevelItem(0)->text(1); }
    // Row 1 is the density row; its first child carries the value text that gets the averaging
    // mark.
    QString DensityText(int column) const { return Values()->topLevelItem(1)->child(0)->text(column); }
    // Row 3 is the spectral row; its first child is the 380 nm line.
    QString SpectralText(int column) const { return Values()->topLevelItem(3)->child(0)->text(column); }

    // The first chart view inside the spectrum dock.
    QChart *Graph() const { return Child<QWidget>("dockSpectrumGraph")->findChild<QChartView *>()->chart(); }
    // Null when the first vertical axis is not a QValueAxis or the chart has none.
    QValueAxis *AxisY() const { return qobject_cast<QValueAxis *>(Graph()->axes(Qt::Vertical).value(0)); }

    // The 380 nm text the value tree shows for measurement entry `entry` under condition 0.
    QString ExpectedSpectral(int entry, int area, int row, int column)
    {
        // The model's own computation is used so the tests compare against what the display should
        // show without hard-coding reflectances, e.g. 1.02 becomes "102.00%".
        float values[kPatchValueSetSize] = {};
        bool spectral = false;
        m_model->CalculatePatchColor(values, &spectral, entry, area, row, column, 0,
                                     *m_model->GetMeasurementCondition(0));
        // An empty string means the model reported no spectral value for that patch.
        return spectral ? QString::number(values[kPatchValueSpectralFirst] * 100.0, 'f', 2) + QLatin1Char('%')
                        : QString();
    }

    // Both tabs' page buttons read text, with only the entry of page checked.
    void VerifyPageButtons(const QString &text, const QString &page)
    {
        // Each entry's checked state must equal whether its text is the wanted page, so exactly
        // one entry is checked when page is listed.
        for (const Tab &tab : {kChartLayout, kMeasuredPoint}) {
            auto *button = Child<QPushButton>(tab.page);
            QCOMPARE(button->text(), text);
            for (const QAction *action : button->menu()->actions())
                QCOMPARE(action->isChecked(), action->text() == page);
        }
    }

private slots:
    // Message tables are built once for the whole run, before any fixture needs them.
    void initTestCase() { BuildMessageTables(); }

    // Each test function and data row gets its own script.
    void init() { m_script = std::make_unique<ScriptedPresenter>(); }

    void cleanup()
    {
        // Release first, check after: a failed row leaves no presenter, window or model to the next one.
        const bool done = !m_script || m_script->Done();
        // Read before the presenter is destroyed, since the reset below would lose the text.
        const QString problems = m_script ? m_script->Problems() : QString();
        m_window.reset();
        f.reset();
        m_model = nullptr;
        m_script.reset();
        // Checked only after everything is released, so a failing check does not leave objects
        // behind.
        QVERIFY2(done, qPrintable(problems));
    }

    void chartViewTakesInksAndBarcodeInset()
    {
        // Runs before the window exists, so the window's constructor already sees ink 2 with L set
        // to 1234.
        MakeWindow([&](CDocumentData *) {
            Setting::UserEnvironment environment = *m_model->GetUserEnvironment();
            environment.Inks[2].L = 1234;
            QCOMPARE(m_model->SetUserEnvironment(environment), 0);
        });
        QCOMPARE(ChartView()->BarcodeInset(), 237); // the 28-pixel inset at 300 dpi
        // The view receives the full list of eight inks, not only the changed one.
        QCOMPARE(ChartView()->InkColorList().size(), 8);
        QCOMPARE(ChartView()->InkColorList().at(2).L, 1234);
    }

    void zoomControls_data()
    {
        // The tab whose zoom controls are checked.
        QTest::addColumn<Tab>("tab");
        // The zoom menu entries in order; the first gives the slider's minimum.
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("Chart Layout") << kChartLayout
                                      << QStringList{"30%", "50%", "100%", "150%", "200%", "Fit in the window"};
        QTest::newRow("Measured Point") << kMeasuredPoint
                                        << QStringList{"5%",   "10%",  "20%",  "30%", "50%",
                                                       "100%", "150%", "200%", "Fit in the window"};
    }

    void zoomControls()
    {
        QFETCH(Tab, tab);
        QFETCH(QStringList, entries);
        MakeWindow();
        auto *view = Child<CVCGraphicsView>(tab.view);
        auto *button = Child<QPushButton>(tab.zoom);
        auto *slider = Child<QSlider>(tab.slider);
        QMenu *menu = button->menu();
        QVERIFY(menu);
        QCOMPARE(ActionTexts(menu), entries);
        // "30%" chops to 30 and "5%" to 5, the lowest slider value of each tab.
        const int minimum = entries.first().chopped(1).toInt();
        QCOMPARE(slider->minimum(), minimum);
        QCOMPARE(slider->maximum(), 200);
        QCOMPARE(slider->value(), 100);

        // A menu entry moves the slider, which zooms the view and names the percent on the button.
        QAction *half = menu->actions().at(entries.indexOf(QStringLiteral("50%")));
        half->trigger();
        QCOMPARE(slider->value(), 50);
        // The view's horizontal scale equals the slider percent divided by 100.
        QCOMPARE(view->transform().m11(), 0.5);
        QCOMPARE(button->text(), QStringLiteral("50%"));
        QVERIFY(half->isChecked());

        // The steps stop at both ends of the slider.
        slider->setValue(199);
        Child<QPushButton>(tab.zoomIn)->click();
        Child<QPushButton>(tab.zoomIn)->click();
        QCOMPARE(slider->value(), 200);
        QCOMPARE(view->transform().m11(), 2.0);
        QCOMPARE(button->text(), QStringLiteral("200%"));
        // Leaving 50% by the step buttons unchecks its menu entry.
        QVERIFY(!half->isChecked());
        // From minimum + 1 the two clicks end at the minimum, e.g. 31 to 30 on the Chart Layout
        // tab.
        slider->setValue(minimum + 1);
        Child<QPushButton>(tab.zoomOut)->click();
        Child<QPushButton>(tab.zoomOut)->click();
        QCOMPARE(slider->value(), minimum);
        QCOMPARE(button->text(), QStringLiteral("%1%").arg(minimum));

        // Fitting an empty view shows it at 100 % with the fit entry chosen.
        FitAction(tab)->trigger();
        QCOMPARE(slider->value(), 100);
        QCOMPARE(button->text(), QStringLiteral("100%"));
        QVERIFY(FitAction(tab)->isChecked());
    }

    void fitAppliesOnFirstPaintOfANewPage()
    {
        MakeWindow();
        QTreeWidgetItem *chart = AddChart(m_ids.qrChart);
        // A fixed size gives a fit zoom that is then compared across a resize.
        m_window->resize(900, 700);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QSlider *slider = Child<QSlider>(kChartLayout.slider);
        // A zoom chosen before the chart is shown, so the fit at the first paint must replace it.
        slider->setValue(180);
        // The slider cannot hold a value outside its range, so the fit zoom is clamped the same
        // way before comparing.
        auto fitZoom = [&] { return qBound(slider->minimum(), ChartView()->GetFitZoom(), slider->maximum()); };

        Designation()->setCurrentItem(chart);
        // Selecting the chart alone does not fit; only the first paint of the new page does.
        QVERIFY(!FitAction(kChartLayout)->isChecked());
        ChartView()->viewport()->repaint();
        QVERIFY(FitAction(kChartLayout)->isChecked());
        // Guards the test: if the fit were 180 the next comparison would pass without any fit.
        QVERIFY(fitZoom() != 180);
        QCOMPARE(slider->value(), fitZoom());

        // While the fit is chosen the window keeps it as the view changes size.
        const int before = fitZoom();
        m_window->resize(1500, 1200);
        // Delivers the resize events so the view's size and fit zoom change before they are read.
        QCoreApplication::processEvents();
        QVERIFY(fitZoom() != before);
        m_window->repaint();
        QCOMPARE(slider->value(), fitZoom());
        QVERIFY(FitAction(kChartLayout)->isChecked());

        // Moving the slider leaves the fit, and later paints of the same page keep the chosen zoom.
        slider->setValue(fitZoom() == 60 ? 61 : 60);
        const int chosen = slider->value();
        QVERIFY(!FitAction(kChartLayout)->isChecked());
        QCOMPARE(Child<QPushButton>(kChartLayout.zoom)->text(), QStringLiteral("%1%").arg(chosen));
        ChartView()->viewport()->repaint();
        m_window->repaint();
        QCOMPARE(slider->value(), chosen);
    }

    void pageMenus_data()
    {
        // Kind 2 is a measurement of big100 with only pages 1 and 3 stored.
        QTest::addColumn<int>("kind"); // 0 one-page chart, 1 chart of 100 pages, 2 measurement of pages 1 and 3
        // Page entries of both tabs; empty means no menu at all.
        QTest::addColumn<QStringList>("entries");
        // Button text "current / page count of the chart", so the measured pages still show "1 /
        // 100".
        QTest::addColumn<QString>("text");
        QStringList hundred;
        for (int page = 1; page <= 100; ++page)
            hundred << QString::number(page);
        QTest::newRow("one-page chart") << 0 << QStringList() << QStringLiteral("1 / 1");
        QTest::newRow("chart of 100 pages") << 1 << hundred << QStringLiteral("1 / 100");
        QTest::newRow("pages 1 and 3 measured") << 2 << QStringList{"1", "3"} << QStringLiteral("1 / 100");
    }

    void pageMenus()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, entries);
        QFETCH(QString, text);
        int measureId = 0;
        // The measurement of pages 1 and 3 exists in every row, whichever item the row selects.
        MakeWindow([&](CDocumentData *store) { measureId = AddMeasurement(store, m_ids.big100, {1, 3}); });
        QVERIFY(measureId > 0);
        QTreeWidgetItem *qr = AddChart(m_ids.qrChart);
        QTreeWidgetItem *big = AddChart(m_ids.big100, {measureId});
        // Indexed by kind, so kind 2 picks the measurement under big100.
        QTreeWidgetItem *items[] = {qr, big, big->child(0)};
        // Start from another document's menus, so each case shows that they are replaced.
        Designation()->setCurrentItem(kind == 1 ? big->child(0) : big);
        // A QPointer becomes null when its menu is deleted, which is what the final check relies
        // on.
        QPointer<QMenu> previous = Child<QPushButton>(kChartLayout.page)->menu();
        QVERIFY(previous);

        Designation()->setCurrentItem(items[kind]);
        for (const Tab &tab : {kChartLayout, kMeasuredPoint}) {
            auto *button = Child<QPushButton>(tab.page);
            QCOMPARE(button->text(), text);
            QCOMPARE(ActionTexts(button->menu()), entries);
            if (button->menu()) {
                QVERIFY(button->menu()->actions().first()->isChecked());
                QVERIFY(!button->menu()->actions().last()->isChecked());
                // The last entry's data is its position, not its page number: 99 for the 100-page
                // chart and 1 for the entries "1" and "3".
                QCOMPARE(button->menu()->actions().last()->data().toInt(), entries.size() - 1);
            }
        }
        // The menu of the previous document was deleted, not only detached from the buttons.
        QVERIFY(previous.isNull());
    }

    void selectChart()
    {
        MakeWindow();
        QTreeWidgetItem *chart = AddChart(m_ids.qrChart, {m_ids.completeMeasure});
        // Selecting the freeform entry first shows that choosing a chart clears the recognition
        // tree's selection.
        Recognition()->setCurrentItem(Recognition()->topLevelItem(0));

        Designation()->setCurrentItem(chart);
        QCOMPARE(SelectedKind(), 1);
        QCOMPARE(SelectedId(), m_ids.qrChart);
        int mode = -1;
        // 1 stands for a choice made in the document tree; selectFreeformChart reads 0 after a
        // recognition choice.
        m_model->GetSelectionSource(&mode);
        QCOMPARE(mode, 1);
        // More than one item: the chart's patches are drawn besides the barcode item.
        QVERIFY(ChartView()->scene()->items().size() > 1);
        QVERIFY(HasBarcodeItem(ChartView()));
        QVERIFY(Child<QPushButton>("pushEditChart")->isEnabled());
        QVERIFY(!Recognition()->currentItem());

        // Back from one of its measurements, the captured page and the measurement's controls go.
        Designation()->setCurrentItem(chart->child(0));
        // The measurement shows its captured page before the test returns to the chart.
        QVERIFY(PointView()->HasItems());
        Designation()->setCurrentItem(chart);
        QVERIFY(!PointView()->HasItems());
        QVERIFY(!ModifyButton()->isEnabled());
        QVERIFY(!ExportAction()->isEnabled());
    }

    void selectMeasurement()
    {
        MakeWindow();
        QTreeWidgetItem *chart = AddChart(m_ids.qrChart, {m_ids.completeMeasure});
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Created after the window is shown, so only the colours sent by the selection are
        // counted.
        QSignalSpy colours(ChartView(), &CVCGraphicsView::SetPatchColor);

        Designation()->setCurrentItem(chart->child(0));
        QCOMPARE(SelectedKind(), 2);
        QCOMPARE(SelectedId(), m_ids.completeMeasure);
        QCOMPARE(m_model->GetSelectedChartID(), m_ids.qrChart);
        QVERIFY(HasBarcodeItem(ChartView()));
        QCOMPARE(colours.count(), 20); // every patch of the 4 x 5 page has a measured record
        QVERIFY(PointView()->HasItems());
        QVERIFY(ModifyButton()->isEnabled());
        QVERIFY(ExportAction()->isEnabled());

        // Both tabs fit their new page at its first paint.
        Child<QTabWidget>("tabChartCanvas")->setCurrentIndex(1);
        PointView()->viewport()->repaint();
        QVERIFY(FitAction(kMeasuredPoint)->isChecked());
        Child<QTabWidget>("tabChartCanvas")->setCurrentIndex(0);
        ChartView()->viewport()->repaint();
        QVERIFY(FitAction(kChartLayout)->isChecked());
    }

    void selectFreeformChart()
    {
        MakeWindow();
        QTreeWidgetItem *chart = AddChart(m_ids.big100);
        Designation()->setCurrentItem(chart);
        // Non-default zooms and an enabled export action, so the reset by the freeform entry is
        // visible.
        Child<QSlider>(kChartLayout.slider)->setValue(50);
        Child<QSlider>(kMeasuredPoint.slider)->setValue(20);
        ExportAction()->setEnabled(true);

        // Item 0 of the recognition tree is the freeform entry MakeWindow keeps.
        Recognition()->setCurrentItem(Recognition()->topLevelItem(0));
        int mode = -1;
        m_model->GetSelectionSource(&mode);
        QCOMPARE(mode, 0);
        for (const Tab &tab : {kChartLayout, kMeasuredPoint}) {
            QCOMPARE(Child<QPushButton>(tab.page)->text(), QStringLiteral("1 / 1"));
            QVERIFY(!Child<QPushButton>(tab.page)->menu());
            // Both sliders go back to 100.
            QCOMPARE(Child<QSlider>(tab.slider)->value(), 100);
        }
        QVERIFY(ChartView()->scene()->items().isEmpty());
        QVERIFY(!ExportAction()->isEnabled());
        QVERIFY(!Child<QPushButton>("pushEditChart")->isEnabled());
        QVERIFY(!Designation()->currentItem());
    }

    void selectRecognitionMeasurement()
    {
        MakeWindow();
        QTreeWidgetItem *item = AddRecognition(m_ids.recognition);
        // Created before the selection so the colours of the recognised patches are counted.
        QSignalSpy colours(ChartView(), &CVCGraphicsView::SetPatchColor);

        Recognition()->setCurrentItem(item);
        QCOMPARE(SelectedKind(), 0);
        QCOMPARE(SelectedId(), m_ids.recognition);
        QVERIFY(!ChartView()->scene()->items().isEmpty());
        QVERIFY(colours.count() > 0);
        QVERIFY(PointView()->HasItems());
        QVERIFY(ModifyButton()->isEnabled());
        QVERIFY(ExportAction()->isEnabled());
        // A recognition entry shows as a single page.
        QCOMPARE(Child<QPushButton>(kChartLayout.page)->text(), QStringLiteral("1 / 1"));
    }

    void pageOutsideTheChartDrawsNothing_data()
    {
        // Both values lie outside the one-page QR chart: page 0 and page 2.
        QTest::addColumn<int>("page");
        QTest::newRow("page 0") << 0;
        QTest::newRow("past the last page") << 2;
    }

    void pageOutsideTheChartDrawsNothing()
    {
        QFETCH(int, page);
        int damaged = 0;
        int twoPages = 0;
        MakeWindow([&](CDocumentData *store) {
            // AddMeasurement builds this from sheet 0 but keeps the out-of-range page number.
            damaged = AddMeasurement(store, m_ids.qrChart, {page});
            // A two-page measurement that gives both tabs a page menu before the broken one is
            // chosen.
            twoPages = AddMeasurement(store, m_ids.big100, {1, 3});
        });
        QVERIFY(damaged > 0 && twoPages > 0);
        QTreeWidgetItem *chart = AddChart(m_ids.qrChart, {damaged});
        QTreeWidgetItem *big = AddChart(m_ids.big100, {twoPages});
        // Shown before: a measurement with a page menu on both tabs.
        Designation()->setCurrentItem(big->child(0));
        QVERIFY(PointView()->HasItems());
        QVERIFY(Child<QPushButton>(kMeasuredPoint.page)->menu());

        // Choosing the out-of-range measurement must clear what the previous one drew and drop its
        // menus.
        Designation()->setCurrentItem(chart->child(0));
        QCOMPARE(SelectedId(), damaged);
        QVERIFY(ChartView()->scene()->items().isEmpty());
        QVERIFY(!PointView()->HasItems());
        QVERIFY(!ModifyButton()->isEnabled());
        QVERIFY(!ExportAction()->isEnabled());
        for (const Tab &tab : {kChartLayout, kMeasuredPoint}) {
            QVERIFY(!Child<QPushButton>(tab.page)->menu());
            QCOMPARE(Child<QPushButton>(tab.page)->text(), QStringLiteral("1 / 1"));
        }
    }

    void patchDisplayResets_data()
    {
        // true resets through the view's ClearPatch signal, false through selecting another
        // document.
        QTest::addColumn<bool>("byView");
        QTest::newRow("the view drops its patch") << true;
        QTest::newRow("another document is shown") << false;
    }

    void patchDisplayResets()
    {
        QFETCH(bool, byView);
        MakeWindow();
        QTreeWidgetItem *chart = AddChart(m_ids.qrChart);
        auto *chartView = Child<QWidget>("dockSpectrumGraph")->findChild<QChartView *>();
        QVERIFY(chartView);
        QChart *graph = chartView->chart();
        // The first vertical axis, whose range is widened below.
        auto *axisY = qobject_cast<QValueAxis *>(graph->axes(Qt::Vertical).value(0));
        QVERIFY(axisY);
        // A series and the widened 0 to 1.5 scale with 16 ticks stand for a patch already shown,
        // so the reset has something to undo.
        graph->addSeries(new QLineSeries);
        axisY->setRange(0, 1.5);
        axisY->setTickCount(16);
        QTreeWidget *values = Child<QTreeWidget>("treeMeasureData");
        QVERIFY(values->topLevelItemCount() > 0);
        // Every value row is unhidden so the reset must hide them again.
        for (int i = 0; i < values->topLevelItemCount(); ++i)
            values->topLevelItem(i)->setHidden(false);

        if (byView)
            emit ChartView()->ClearPatch();
        else
            Designation()->setCurrentItem(chart);
        // Both ways lead to the same reset: no series, a 0 to 1.0 scale with 11 ticks and hidden
        // value rows.
        QVERIFY(graph->series().isEmpty());
        QCOMPARE(axisY->max(), 1.0);
        QCOMPARE(axisY->tickCount(), 11);
        QVERIFY(values->topLevelItem(0)->isHidden());
    }

    void measuredPatchCountResets()
    {
        MakeWindow();
        QSignalSpy restart(m_window.get(), &CVCMainWindow::setMeasurementRestartEnable);
        // The window's own signals set the label and the progress bar, as a run would.
        emit m_window->setMeasuredPatchCount(QStringLiteral("3 / 20"));
        emit m_window->setProgressMeasurement(15);
        // The reset sets the label to "0 / 0", the bar to 0 and sends exactly one restart signal
        // with false.
        m_window->ClearMeasuredPatchCount();
        QCOMPARE(Child<QLabel>("labelChartLayoutMeasuredPatchCount")->text(), QStringLiteral("0 / 0"));
        QCOMPARE(Child<QProgressBar>("progressMeasuredPoint")->value(), 0);
        QCOMPARE(restart.count(), 1);
        QCOMPARE(restart.at(0).at(0).toBool(), false);
    }

    void choosingAPageShowsItOnBothTabs_data()
    {
        QTest::addColumn<Tab>("tab");
        QTest::newRow("Chart Layout menu") << kChartLayout;
        QTest::newRow("Measured Point menu") << kMeasuredPoint;
    }

    void choosingAPageShowsItOnBothTabs()
    {
        QFETCH(Tab, tab);
        int chartId = 0;
        int measureId = 0;
        MakeWindow([&](CDocumentData *store) {
            chartId = AddThreePageChart(store);
            measureId = AddMeasurement(store, chartId, {1, 3});
        });
        QVERIFY(measureId > 0);
        // One condition, so column 1 of the value tree exists for the spectral comparison.
        SetConditions(1);
        QTreeWidgetItem *chart = AddChart(chartId, {measureId});
        ShowWindow();
        Designation()->setCurrentItem(chart->child(0));
        const QRectF firstPoints = PointView()->scene()->itemsBoundingRect();
        // Entry 0 is page 1 and entry 1 is page 3; both read area 0, row 1, column 1.
        const QString page1 = ExpectedSpectral(0, 0, 1, 1);
        const QString page3 = ExpectedSpectral(1, 0, 1, 1);
        // The pages' values differ, 0.10 against 0.20 as base, so the compared texts can tell the
        // pages apart.
        QVERIFY(!page3.isEmpty() && page3 != page1);

        // Whichever tab's menu is used, both buttons must follow.
        PageEntry(Child<QPushButton>(tab.page), QStringLiteral("3"))->trigger();
        VerifyPageButtons(QStringLiteral("3 / 3"), QStringLiteral("3"));
        // Page 3's points lie 200 lower, as AddMeasurement shifts them, so the captured view must
        // change.
        QVERIFY(PointView()->scene()->itemsBoundingRect() != firstPoints);
        // A click computes for page 3: its patch number and its own record's values.
        emit ChartView()->SelectPatch(0, 1, 1);
        // Page 3 holds patches 9 to 12 and row 1, column 1 is its fourth patch, so 12; on page 1
        // the same place is 4.
        QCOMPARE(IdText(), QStringLiteral("12"));
        QCOMPARE(SpectralText(1), page3);

        PageEntry(Child<QPushButton>(tab.page), QStringLiteral("1"))->trigger();
        VerifyPageButtons(QStringLiteral("1 / 3"), QStringLiteral("1"));
        QCOMPARE(PointView()->scene()->itemsBoundingRect(), firstPoints);
        emit ChartView()->SelectPatch(0, 1, 1);
        QCOMPARE(IdText(), QStringLiteral("4"));
        QCOMPARE(SpectralText(1), page1);
    }

    void recognisedPageIsShown()
    {
        int chartId = 0;
        int measureId = 0;
        MakeWindow([&](CDocumentData *store) {
            chartId = AddThreePageChart(store);
            measureId = AddMeasurement(store, chartId, {1});
        });
        QVERIFY(measureId > 0);
        QTreeWidgetItem *chart = AddChart(chartId, {measureId});
        ShowWindow();
        Designation()->setCurrentItem(chart->child(0));
        ChartView()->viewport()->repaint();
        // A zoom chosen by hand, which the recognised page must replace at its first paint.
        Child<QSlider>(kChartLayout.slider)->setValue(40);
        QSignalSpy display(m_window.get(), &CVCMainWindow::SetDisplay);

        // A null chart draws nothing.
        const int itemsBefore = ChartView()->scene()->items().size();
        // A null chart returns 116 and leaves the scene and the SetDisplay signal untouched.
        QCOMPARE(m_window->SetChartDisplay(nullptr, 2, 0, 4, 1), 116);
        QCOMPARE(ChartView()->scene()->items().size(), itemsBefore);
        QCOMPARE(display.count(), 0);

        // The same call with the model's chart succeeds, and the window sends one SetDisplay
        // signal with 1.
        QCOMPARE(m_window->SetChartDisplay(m_model->GetChartDefinition(), 2, 0, 4, 1), 0);
        QCOMPARE(display.count(), 1);
        QCOMPARE(display.at(0).at(0).toInt(), 1);
        auto *button = Child<QPushButton>(kChartLayout.page);
        QCOMPARE(button->text(), QStringLiteral("2 / 3"));
        // The menu lists only pages 1 and 2 although the chart has three.
        QCOMPARE(ActionTexts(button->menu()), (QStringList{"1", "2"}));
        QVERIFY(PageEntry(button, QStringLiteral("2"))->isChecked());
        QVERIFY(!PageEntry(button, QStringLiteral("1"))->isChecked());
        // The recognised page is the one a click computes for, and it is fitted at its first paint.
        emit ChartView()->SelectPatch(0, 0, 0);
        // Page 2 holds patches 5 to 8, so its first patch at row 0, column 0 is 5.
        QCOMPARE(IdText(), QStringLiteral("5"));
        QVERIFY(!FitAction(kChartLayout)->isChecked());
        ChartView()->viewport()->repaint();
        QVERIFY(FitAction(kChartLayout)->isChecked());

        // The captured page of that run, with its number on the Measured Point button.
        MeasurementDataSheets *measurement = nullptr;
        // The model's current measurement, whose first entry is shown as the captured page of that
        // run.
        QCOMPARE(m_model->GetMeasurementData(&measurement), 0);
        // The view is emptied first, so HasItems shows what SetMeasuredPointDisplay drew.
        PointView()->Reset();
        m_window->SetMeasuredPointDisplay(&measurement->Sheets[0], 2, 3);
        QVERIFY(PointView()->HasItems());
        auto *pointButton = Child<QPushButton>(kMeasuredPoint.page);
        QCOMPARE(pointButton->text(), QStringLiteral("2 / 3"));
        QCOMPARE(ActionTexts(pointButton->menu()), (QStringList{"1", "2"}));
        QVERIFY(PageEntry(pointButton, QStringLiteral("2"))->isChecked());
    }

    void measuredPatchesDriveProgress()
    {
        MakeWindow();
        AddChart(m_ids.qrChart);
        Designation()->setCurrentItem(Designation()->topLevelItem(0));
        QSignalSpy colours(ChartView(), &CVCGraphicsView::SetPatchColor);
        // Each step gives the count of measured patches and its whole percent of 3: 33, 66 and
        // 100.
        const QList<QPair<QString, int>> expected = {{"1 / 3", 33}, {"2 / 3", 66}, {"3 / 3", 100}};
        for (int i = 0; i < expected.size(); ++i) {
            // Call i reports patch i + 1 of 3 at area 0, row 2, column i + 1, colour format 1 with
            // values 10 * i and 200.
            m_window->SetPatchColorDisplay(uint(i), 3, 0, 2, i + 1, 1, 10.0f * float(i), 200, 30, 0, 0, 0, 0, 0);
            for (const char *label : {"labelChartLayoutMeasuredPatchCount", "labelMeasuredPointMeasuredPatchCount"})
                QCOMPARE(Child<QLabel>(label)->text(), expected.at(i).first);
            for (const char *bar : {"progressChartLayout", "progressMeasuredPoint"})
                QCOMPARE(Child<QProgressBar>(bar)->value(), expected.at(i).second);
        }
        // One colour signal per reported patch.
        QCOMPARE(colours.count(), 3);
        // The second call, i = 1, sent column 2 and first value 10.
        const auto patch = colours.at(1).at(0).value<ChartDefinitionData::PatchColor>();
        QCOMPARE(patch.Area, 0);
        QCOMPARE(patch.Row, 2);
        QCOMPARE(patch.Column, 2);
        QCOMPARE(patch.ColorFormat, 1);
        QCOMPARE(patch.ColorValue[0], 10.0f);
        QCOMPARE(patch.ColorValue[1], 200.0f);
    }

    void valuesPerCondition_data()
    {
        // Number of measurement conditions turned on in block 0.
        QTest::addColumn<int>("conditions");
        QTest::newRow("one condition") << 1;
        QTest::newRow("two conditions") << 2;
        QTest::newRow("three conditions") << 3;
    }

    void valuesPerCondition()
    {
        QFETCH(int, conditions);
        int chartId = 0;
        int measureId = 0;
        MakeWindow([&](CDocumentData *store) {
            chartId = AddThreePageChart(store);
            measureId = AddMeasurement(store, chartId, {1});
        });
        SetConditions(conditions);
        QTreeWidgetItem *chart = AddChart(chartId, {measureId});
        ShowWindow();
        Designation()->setCurrentItem(chart->child(0));

        emit ChartView()->SelectPatch(0, 0, 1);
        // One label column plus one per condition, e.g. 3 for two conditions.
        QCOMPARE(Values()->columnCount(), 1 + conditions);
        // The graph draws one spectrum per condition.
        QCOMPARE(Graph()->series().size(), conditions);
        // Row 0, column 1 of page 1 is the second patch, ID 2.
        QCOMPARE(IdText(), QStringLiteral("2"));
        QCOMPARE(SpectralText(1), ExpectedSpectral(0, 0, 0, 1));
        // No other patch of that colour is measured: no average.
        QVERIFY(!DensityText(1).contains(QChar(0x2300)));
        // Reflectances below one keep the default 0 to 1.0 scale with 11 ticks.
        QCOMPARE(AxisY()->max(), 1.0);
        QCOMPARE(AxisY()->tickCount(), 11);

        // Another condition checked in the settings tree shows the patch again with one column more.
        QTreeWidgetItem *conditionRow = Child<QTreeWidget>("treeMeasureSetting")->topLevelItem(4);
        // Checking it must redraw the same patch without another click.
        conditionRow->child(conditions)->setCheckState(1, Qt::Checked);
        QCOMPARE(Values()->columnCount(), 2 + conditions);
        QCOMPARE(Graph()->series().size(), conditions + 1);
    }

    // Neither a defined colour with a small negative value nor the float noise around zero in a flat grey's a*
    // and b* shows a minus sign.
    void nearZeroShownWithoutSign()
    {
        int chartId = 0;
        int measureId = 0;
        MakeWindow([&](CDocumentData *store) {
            // The QVERIFY inside this lambda returns only from the lambda, so MakeWindow still
            // finishes.
            ChartDefinitionDataSheets definition;
            MakeChart(&definition, 1, 2, 2);
            // -0.004 rounds to 0.00 and is shown without a sign, while -0.006 rounds to -0.01 and
            // keeps it.
            definition.Sheets[0].Patches[1].ColorValue[0] = -0.004f;
            definition.Sheets[0].Patches[1].ColorValue[1] = -0.006f;
            const bool created = store->CreateDesignationChart(&definition) == kDocumentOk;
            ClearChartDefinitionData(&definition);
            QVERIFY(created);
            chartId = store->GetDesignationCharts()->last().ID;
            measureId = AddMeasurement(store, chartId, {1});
        });
        SetConditions(1);
        QTreeWidgetItem *chart = AddChart(chartId, {measureId});
        ShowWindow();
        Designation()->setCurrentItem(chart->child(0));

        emit ChartView()->SelectPatch(0, 0, 1);
        // The defined colour of patch 1 shows its two small negatives and the third value as
        // "0.00, -0.01, 255.00".
        QCOMPARE(Values()->topLevelItem(0)->child(0)->text(1), QStringLiteral("0.00, -0.01, 255.00"));
        // The measured flat grey shows its a* and b* as plain 0.00.
        QCOMPARE(Values()->topLevelItem(2)->child(0)->text(1), QStringLiteral("39.58, 0.00, 0.00"));
    }

    void reflectanceAboveOneWidensTheScale()
    {
        int chartId = 0;
        int measureId = 0;
        MakeWindow([&](CDocumentData *store) {
            chartId = AddThreePageChart(store);
            // Record 0 of the entry reads 1.02 at every wavelength, above full reflectance.
            measureId = AddMeasurement(store, chartId, {1}, 1.02f);
        });
        SetConditions(2);
        QTreeWidgetItem *chart = AddChart(chartId, {measureId});
        ShowWindow();
        Designation()->setCurrentItem(chart->child(0));
        // The first patch carries the 1.02 record, confirmed through the model before it is
        // clicked.
        QCOMPARE(ExpectedSpectral(0, 0, 0, 0), QStringLiteral("102.00%"));

        emit ChartView()->SelectPatch(0, 0, 0);
        QCOMPARE(AxisY()->min(), 0.0);
        // A value above one widens the axis to 1.5 with 16 ticks.
        QCOMPARE(AxisY()->max(), 1.5);
        QCOMPARE(AxisY()->tickCount(), 16);
        // The next patch stays below one, so the scale goes back to 1.0 with 11 ticks.
        emit ChartView()->SelectPatch(0, 0, 1);
        QCOMPARE(AxisY()->max(), 1.0);
        QCOMPARE(AxisY()->tickCount(), 11);
    }

    void samePatchColourIsAveraged()
    {
        int chartId = 0;
        int measureId = 0;
        MakeWindow([&](CDocumentData *store) {
            chartId = AddThreePageChart(store);
            measureId = AddMeasurement(store, chartId, {1, 3});
        });
        SetConditions(1);
        QTreeWidgetItem *chart = AddChart(chartId, {measureId});
        ShowWindow();
        Designation()->setCurrentItem(chart->child(0));

        // Pages 1 and 3 hold the same colour at the same place.
        emit ChartView()->SelectPatch(0, 0, 0);
        // Page 3 repeats page 1's colour at row 0, column 0, so the density text is an average and
        // carries the mark.
        QVERIFY(DensityText(1).contains(QChar(0x2300)));
    }

    void paperWhiteMissing_data()
    {
        // Which document is shown when the patch is clicked: a recognition entry or a stored
        // measurement.
        QTest::addColumn<bool>("recognition");
        QTest::newRow("recognition measurement") << true;
        QTest::newRow("measurement without a white patch") << false;
    }

    void paperWhiteMissing()
    {
        QFETCH(bool, recognition);
        int chartId = 0;
        int measureId = 0;
        MakeWindow([&](CDocumentData *store) {
            chartId = AddThreePageChart(store);
            measureId = AddMeasurement(store, chartId, {1});
        });
        // Condition 0 asks for a white reference that neither document supplies.
        SetConditions(1, 1);
        QTreeWidgetItem *chart = AddChart(chartId, {measureId});
        QTreeWidgetItem *recognised = AddRecognition(m_ids.recognition);
        ShowWindow();
        if (recognition)
            Recognition()->setCurrentItem(recognised);
        else
            Designation()->setCurrentItem(chart->child(0));
        // Counts the model's error reports during the click only.
        QSignalSpy reports(m_model, &CModel::ErrorMessage);
        // The script expects one record for the error shown; cleanup fails the row if it is never
        // consumed.
        m_script->ExpectRecord(QString());

        emit ChartView()->SelectPatch(0, 0, 0);
        QCOMPARE(reports.count(), 1);
        // One report, 33, after which the model turns the white reference off again.
        QCOMPARE(reports.at(0).at(0).toInt(), 33);
        QCOMPARE(m_model->GetMeasurementCondition(0)->WhiteReference, 0);
        // Without a white reference the spectral text shows "---%" and the graph stays empty.
        QCOMPARE(SpectralText(1), QStringLiteral("---%"));
        QVERIFY(Graph()->series().isEmpty());
    }

    void measuredPageOutOfOrder()
    {
        int chartId = 0;
        int measureId = 0;
        MakeWindow([&](CDocumentData *store) {
            chartId = AddThreePageChart(store);
            // Entry 0 holds page 2 and entry 1 holds page 1, so entry order and page order differ.
            measureId = AddMeasurement(store, chartId, {2, 1});
        });
        SetConditions(1);
        QTreeWidgetItem *chart = AddChart(chartId, {measureId});
        ShowWindow();
        Designation()->setCurrentItem(chart->child(0));
        // Entry 0 is shown first, so this rectangle belongs to page 2.
        const QRectF page2Points = PointView()->scene()->itemsBoundingRect();

        // Index 1 chooses the second entry, which is page 1.
        m_window->SetDesignationErrorDisplay(1);
        VerifyPageButtons(QStringLiteral("1 / 3"), QStringLiteral("1"));
        QVERIFY(PointView()->scene()->itemsBoundingRect() != page2Points);
        emit ChartView()->SelectPatch(0, 1, 0);
        // Row 1, column 0 is the third patch of a 2 x 2 page: 3 on page 1, 7 on page 2.
        QCOMPARE(IdText(), QStringLiteral("3"));
        QCOMPARE(SpectralText(1), ExpectedSpectral(1, 0, 1, 0));

        // Entry 0 is page 2: both tabs show it and a click computes for it.
        m_window->SetDesignationErrorDisplay(0);
        VerifyPageButtons(QStringLiteral("2 / 3"), QStringLiteral("2"));
        // The menu keeps the stored entry order, so "2" comes before "1".
        QCOMPARE(ActionTexts(Child<QPushButton>(kChartLayout.page)->menu()), (QStringList{"2", "1"}));
        QCOMPARE(PointView()->scene()->itemsBoundingRect(), page2Points);
        emit ChartView()->SelectPatch(0, 1, 0);
        QCOMPARE(IdText(), QStringLiteral("7"));
        QCOMPARE(SpectralText(1), ExpectedSpectral(0, 0, 1, 0));
        // Guards against both entries giving the same text, which would make the previous line
        // prove nothing.
        QVERIFY(SpectralText(1) != ExpectedSpectral(1, 0, 1, 0));
    }

    void editMeasurementPointsAtTheChartLimit()
    {
        MakeWindow([&](CDocumentData *store) {
            ChartDefinitionDataSheets chart;
            MakeChart(&chart, 1, 1, 1);
            // Fills the store with one-patch charts, each named after the chart count so no two
            // share a name, until it reports full.
            while (!store->IsDesignationChartStoreFull()) {
                chart.ChartName = QStringLiteral("C%1").arg(store->GetDesignationCharts()->size());
                QCOMPARE(store->CreateDesignationChart(&chart), int(kDocumentOk));
            }
            ClearChartDefinitionData(&chart);
        });
        // A recognition entry enables the edit button even with the store full.
        Recognition()->setCurrentItem(AddRecognition(m_ids.recognition));
        QSignalSpy reports(m_model, &CModel::ErrorMessage);
        ModifyButton()->click();
        QCOMPARE(reports.count(), 1);
        // The full store is reported as 53 and the operation state stays at 0.
        QCOMPARE(reports.at(0).at(0).toInt(), 53);
        QCOMPARE(m_model->GetOperationState(), 0);
        // No editor was opened: the presenter expected none.
    }

    void editMeasurementPoints_data()
    {
        // true runs a recognition up to its confirmation first, false uses a stored recognition
        // entry.
        QTest::addColumn<bool>("prescanned");
        // The editor's dialog result: 0 cancels, 1 leads to a chart registration, 2 to a
        // measurement.
        QTest::addColumn<int>("result");
        QTest::newRow("cancelled") << true << 0;
        QTest::newRow("chart registered after pre-scanning") << true << 1;
        QTest::newRow("chart registered from a stored measurement") << false << 1;
        QTest::newRow("measurement") << true << 2;
    }

    void editMeasurementPoints()
    {
        QFETCH(bool, prescanned);
        QFETCH(int, result);
        MakeWindow();
        if (prescanned) {
            // The simulated instrument is connected over USB and 0 means success.
            QCOMPARE(f->ConnectUsb(), 0);
            QVERIFY(RunRecognitionToConfirmation(m_model));
        } else {
            Recognition()->setCurrentItem(AddRecognition(m_ids.recognition));
        }
        QVERIFY(ModifyButton()->isEnabled());
        auto *tabs = Child<QTabWidget>("tabChartCanvas");
        // The Measured Point tab is made current so a switch back to tab 0 can be seen.
        tabs->setCurrentIndex(1);
        QSignalSpy restart(m_window.get(), &CVCMainWindow::setMeasurementRestartEnable);
        // Clears the simulator's call log, so only calls made by the edit are searched below.
        OrloSim_ClearCallLog();
        int statusWhileOpen = -1;
        // The handler records the model's state while the editor is open, then closes the editor
        // with the row's result.
        m_script->ExpectDialog(QStringLiteral("CVCModifyPatchArea"), [&](QDialog *editor) {
            statusWhileOpen = m_model->GetOperationState();
            editor->done(result);
        });

        ModifyButton()->click();
        // The model is in state 6 while the editor is open and back at 0 once it closes.
        QCOMPARE(statusWhileOpen, 6);
        QCOMPARE(m_model->GetOperationState(), 0);
        // A cancel keeps the Measured Point tab; results 1 and 2 return to the Chart Layout tab.
        QCOMPARE(tabs->currentIndex(), result == 0 ? 1 : 0);
        QCOMPARE(CVCMainWindowAccess::RestartMode(*m_window), result == 1 ? 1 : 0);
        if (result == 1) {
            QCOMPARE(restart.count(), 1);
            // The restart button is enabled only when a recognition was pre-scanned in this
            // session.
            QCOMPARE(restart.at(0).at(0).toBool(), prescanned);
        } else if (result == 0) {
            QCOMPARE(restart.count(), 0);
        }
        // The simulator's log shows whether the edit started a patch recognition on the
        // instrument.
        const bool recognitionStarted = QString::fromLatin1(OrloSim_CallLog()).contains("Orlo_StartPatchRecognition");
        QCOMPARE(recognitionStarted, result == 2);
        if (result == 2)
            QCOMPARE(m_model->GetOrloDeviceState(), 5);
        OrloSim_ForceStatus(-1, -1, -1, -1);
    }
};

// Creates the application and runs the private slots in declaration order; the moc include that
// follows is needed because TestDisplay is declared with Q_OBJECT inside this file.
QTEST_MAIN(TestDisplay)
#include "test_display.moc"
