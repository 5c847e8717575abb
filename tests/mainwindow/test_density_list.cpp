// The density-balance window's chart list on a model with charts of several templates: filling, adding from a
// file (and the 600-chart limit), deleting, renaming measurements in place, checks as scanner jobs, what the
// current item draws, context menus, double clicks, new measurements and the chart saves. Boxes, file dialogs and
// menus go to a scripted presenter; the scanner is the simulated one in manual delivery.
#include "tests/app/modelfixture.h"
#include "tests/app/swappedfolder.h"

#include "app/documentdata.h"
#include "app/messagetables.h"
#include "app/recordhelpers.h"
#include "chart/vcgraphicsview.h"
#include "chart/vcmeasuredpointgraphicsview.h"
#include "mainwindow/vcadjustdensity.h"
#include "scriptedpresenter.h"
#include "tests/mainwindow/datalistitems.h"
#include "tests/mainwindow/densityaccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

using Access = CVCAdjustDensityAccess;

namespace {

// Texts and filters that the scripted presenter matches against the window's boxes and file
// dialogs.
const QString kDeleteQuestion = QStringLiteral("Do you want to delete selected data?");
const QString kCannotDelete = QStringLiteral("Cannot delete, because measurement data exist.");
const QString kOverwrite = QStringLiteral(" already exists. Are you sure you want to overwrite?");
const QString kXmlFilter = QStringLiteral("xml File (*.xml)");
const QString kCsvFilter = QStringLiteral("csv File (*.csv)");

QString DataFile(const QString &name)
{
    // Looks for the file under data/ next to the test's sources or build; QFINDTESTDATA yields an
    // empty string when it is not found.
    return QFINDTESTDATA(QStringLiteral("data/") + name);
}

int CountCalls(const QString &function)
{
    const QString log = QString::fromUtf8(OrloSim_CallLog());
    // Counts log lines that begin with the function's name followed directly by '(', so a longer
    // name that starts the same way is not counted.
    return log.split(QLatin1Char('\n')).filter(QRegularExpression(QLatin1Char('^') + function + "\\(")).size();
}

// Message boxes of the model's reports are not this list's business: they are taken without a script. Context
// menus are recorded and left without a choice. whileOpenFile runs while an open-file dialog is up.
class ListPresenter : public ScriptedPresenter
{
public:
    // Every menu ExecMenu was given, with the global point it was opened at, in call order.
    QList<QMenu *> menus;
    QList<QPoint> menuPoints;
    std::function<void()> whileOpenFile;

    QString OpenFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter,
                         QString *selectedFilter) override
    {
        if (whileOpenFile)
            whileOpenFile();
        // Runs whileOpenFile first, then returns the scripted answer, so a test can change the
        // store while the dialog counts as open.
        return ScriptedPresenter::OpenFileName(parent, caption, folder, filter, selectedFilter);
    }

    using CUiPresenter::ShowRecord;
    void ShowRecord(QWidget *, const RecordBox &) override {}
    QAction *ExecMenu(QMenu *menu, const QPoint &globalPoint) override
    {
        menus << menu;
        menuPoints << globalPoint;
        // Returning no action means no menu entry is ever run.
        return nullptr;
    }
};

// A one-page density chart of the small grid, stored for a template row and an instrument; 0 on failure.
int MakeDensityChart(CModel *model, int templateRow, int instrument, int pages = 1)
{
    ChartDefinitionDataSheets chart;
    InitChartDefinitionData(&chart);
    chart.Kind = ChartDefinitionData::KindDensity;
    chart.SheetCount = pages;
    chart.Recog = 1;
    chart.Diameter = 1;
    chart.Sheets = NewChartSheets(size_t(pages));
    for (int p = 0; p < pages; ++p) {
        // Every page is the default small grid, so a two-page chart has two equal pages.
        chart.Sheets[p] = MakeSmallSheet({}, false);
        chart.ChartPatchCount += chart.Sheets[p].PatchCount;
    }
    const int result = model->CreateDensityChart(templateRow, instrument, &chart);
    ClearChartDefinitionData(&chart);
    // Relies on the model appending the new chart; 0 when creation failed.
    return result == 0 ? model->GetDensityCharts()->last().ID : 0;
}

// A density measurement of the chart's page (1-based), `measured` of its patches with values; mode 0 is the chart
// scanner, 1 a handheld instrument. 0 on failure.
int MakeDensityMeasure(CModel *model, int chartId, int mode, int measured, int page = 1)
{
    ChartDefinitionDataSheets chart;
    InitChartDefinitionData(&chart);
    int number = 0;
    // Nothing is made if the chart cannot be read or the page lies outside 1 to SheetCount; number
    // then stays 0.
    if (model->ReadDensityChart(chartId, &chart) == 0 && page >= 1 && page <= chart.SheetCount) {
        MeasurementDataSheets measurement;
        measurement.Mode = mode;
        measurement.SheetCount = 1;
        measurement.Sheets = NewMeasurementPages(1);
        measurement.Sheets[0] = MakeSmallMeasurement(chart.Sheets[page - 1], measured);
        measurement.Sheets[0].PageNumber = page;
        // Created through the document data rather than the model, so no chart needs to be
        // selected first.
        if (CModelAccess::DocumentData(*model)->CreateDensityMeasure(&number, chartId, &measurement) != 0)
            number = 0;
        ClearMeasureFileData(&measurement);
    }
    // The chart copy is released on every path, including a failed read.
    ClearChartDefinitionData(&chart);
    return number;
}

QList<int> TopLevelIds(const QTreeWidget *tree)
{
    QList<int> ids;
    // IDs in list order, for comparing against the model's own order.
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        ids << Id(tree->topLevelItem(i));
    return ids;
}

bool EditorOpen(const QTreeWidget *tree)
{
    // An open item editor is a visible line edit inside the tree's viewport.
    const QList<QLineEdit *> editors = tree->viewport()->findChildren<QLineEdit *>();
    return std::any_of(editors.begin(), editors.end(), [](const QLineEdit *e) { return e->isVisible(); });
}

} // namespace

class TestDensityList : public QObject
{
    Q_OBJECT

    std::unique_ptr<ModelFixture> f;
    std::unique_ptr<ListPresenter> m_script;
    std::unique_ptr<CVCAdjustDensity> m_window;
    std::unique_ptr<QTemporaryDir> m_dir;
    CModel *m_model = nullptr;

    // Template 7 with the chart scanner: two charts of the test's own, one of them with a scanner measurement.
    int m_plainChart = 0;
    int m_measuredChart = 0;
    int m_scanMeasure = 0;
    // Template 1 with instrument 1: a chart with a handheld measurement.
    int m_handyChart = 0;
    int m_handyMeasure = 0;
    // Template 7 with instrument 1: listed in neither mode used here.
    int m_otherChart = 0;
    int m_otherMeasure = 0;

    QTreeWidget *Tree() const { return Access::Form(m_window.get())->treeChartList; }
    QTreeWidgetItem *ChartItem(int id) const { return ChartItemWithId(Tree(), id); }
    QTreeWidgetItem *MeasureItem(int id) const { return MeasureItemWithId(Tree(), id); }
    CDocumentData *Store() const { return CModelAccess::DocumentData(*m_model); }
    // The fixture window's general errors followed by its density errors, so tests can compare
    // numbers in that order.
    QList<int> Messages() const { return f->window->errors + f->window->densityErrors; }
    void ClearMessages()
    {
        f->window->errors.clear();
        f->window->densityErrors.clear();
    }
    // Null once the chart is deleted from the store.
    const DensityBalanceData *ChartRecord(int id) const { return Store()->FindDensityChart(id); }

    // The window built on the model and set up for a template and an instrument, as opening would.
    void Open(int templateRow, int instrument)
    {
        // Replaces any earlier window. Showing it lets visibility-dependent state such as
        // expansion and editors take effect.
        m_window = std::make_unique<CVCAdjustDensity>(m_model);
        CVCAdjustDensity *w = m_window.get();
        Access::UseTemplate(w, templateRow, instrument);
        w->show();
    }

    // The user picks exactly these items, the first one current.
    void Select(const QList<QTreeWidgetItem *> &items)
    {
        // With an empty list only the selection is cleared; the current item stays as it was.
        Tree()->clearSelection();
        if (!items.isEmpty())
            Tree()->setCurrentItem(items.first());
        for (QTreeWidgetItem *item : items)
            item->setSelected(true);
    }

    void ConnectScanner()
    {
        // Cleared after connecting, so call counts start from zero.
        QCOMPARE(f->ConnectUsb(), 0);
        OrloSim_ClearCallLog();
    }

    // A directory with content where the file was: the store cannot remove it.
    static void BlockRemoval(const QString &path)
    {
        // A directory left where the file was, holding a child entry, so removing it as a file
        // fails.
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path + QStringLiteral("/kept")));
    }

private slots:
    void initTestCase()
    {
        // The program's own chart files name the program that wrote them.
        QCoreApplication::setApplicationName(QStringLiteral("Varemo"));
        // The message tables are needed before any window reports an error.
        BuildMessageTables();
    }

    void init()
    {
        f = std::make_unique<ModelFixture>();
        QVERIFY(f->Make());
        m_model = f->model.get();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // Creation order fixes the list order that fillsForTemplateAndInstrument compares against.
        m_plainChart = MakeDensityChart(m_model, 7, 0);
        m_measuredChart = MakeDensityChart(m_model, 7, 0);
        m_scanMeasure = MakeDensityMeasure(m_model, m_measuredChart, 0, 4);
        m_handyChart = MakeDensityChart(m_model, 1, 1);
        m_handyMeasure = MakeDensityMeasure(m_model, m_handyChart, 1, 3);
        m_otherChart = MakeDensityChart(m_model, 7, 1);
        // A scanner-mode measurement on a chart of instrument 1, in neither of the listed sets.
        m_otherMeasure = MakeDensityMeasure(m_model, m_otherChart, 0, 2);
        QVERIFY(m_plainChart && m_measuredChart && m_scanMeasure && m_handyChart && m_handyMeasure &&
                m_otherChart && m_otherMeasure);
        // A fresh presenter per test; cleanup checks that all of its script was used.
        m_script = std::make_unique<ListPresenter>();
    }

    void cleanup()
    {
        // Release first, check after: a failed row leaves no presenter, window or model to the next one.
        const bool done = !m_script || m_script->Done();
        const QString problems = m_script ? m_script->Problems() : QString();
        // Hidden while whole: a dock hidden by the base class's destructor would report to a window half gone.
        if (m_window)
            m_window->hide();
        // Released before the fixture, because the window is built on the fixture's model.
        m_window.reset();
        m_script.reset();
        m_dir.reset();
        f.reset();
        m_model = nullptr;
        QVERIFY2(done, qPrintable(problems));
    }

    void fillsForTemplateAndInstrument_data()
    {
        QTest::addColumn<int>("templateRow");
        QTest::addColumn<int>("instrument");
        QTest::newRow("template 7, chart scanner") << 7 << 0;
        QTest::newRow("template 1, instrument 1") << 1 << 1;
    }
    void fillsForTemplateAndInstrument()
    {
        QFETCH(int, templateRow);
        QFETCH(int, instrument);
        Open(templateRow, instrument);

        // Expected rows are the model's charts of this template and instrument, in model order;
        // the fixture's preset charts are among them.
        QList<int> expected;
        for (const DensityBalanceData &chart : *m_model->GetDensityCharts()) {
            if (chart.Template == templateRow && chart.SecondNumber == instrument)
                expected << chart.ID;
        }
        QCOMPARE(TopLevelIds(Tree()), expected);
        QVERIFY(!ChartItem(m_otherChart));
        QVERIFY(!MeasureItem(m_otherMeasure));
        QVERIFY(!ChartItem(templateRow == 7 ? m_handyChart : m_measuredChart));
        // A preset chart from the fixture that must also be listed for its template.
        const QString preset = templateRow == 7 ? QStringLiteral("A4_1") : QStringLiteral("Type2_SRA3");
        QVERIFY(std::any_of(m_model->GetDensityCharts()->begin(), m_model->GetDensityCharts()->end(),
                            [&](const DensityBalanceData &c) { return c.ChartName == preset && ChartItem(c.ID); }));

        const int chartId = templateRow == 7 ? m_measuredChart : m_handyChart;
        const int measureId = templateRow == 7 ? m_scanMeasure : m_handyMeasure;
        const QTreeWidgetItem *chart = ChartItem(chartId);
        const DensityBalanceData *record = ChartRecord(chartId);
        QVERIFY(chart && record);
        QCOMPARE(chart->text(0), record->ChartName);
        QCOMPARE(chart->text(1), record->CreateTime);
        QCOMPARE(chart->text(2), QString::number(record->ChartPatchCount));
        // Columns are name, creation time and patch count. A chart without a job starts unchecked
        // and expanded over its measurements.
        QCOMPARE(chart->checkState(0), Qt::Unchecked);
        QVERIFY(chart->isExpanded());
        QCOMPARE(chart->childCount(), 1);
        const QTreeWidgetItem *measure = chart->child(0);
        const ChartDesigMeasureData *measureRecord = Store()->FindDensityMeasure(measureId);
        QCOMPARE(Id(measure), measureId);
        QCOMPARE(measure->text(0), measureRecord->ChartName);
        QCOMPARE(measure->text(1), measureRecord->CreateTime);
        QCOMPARE(measure->text(2), QString::number(measureRecord->RecordCount));
    }

    void addChart_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        QTest::newRow("XML: the name in the file") << "chart_two_pages_qr.xml" << kXmlFilter << "TwoPagesQR";
        QTest::newRow("CSV: the file's base name") << "chart_list.csv" << kCsvFilter << "chart_list";
    }
    void addChart()
    {
        QFETCH(QString, file);
        QFETCH(QString, filter);
        QFETCH(QString, name);
        Open(7, 0);
        const int before = m_model->GetDensityCharts()->size();
        m_script->ExpectOpenFile(QStringLiteral("Open"), DataFile(file), filter);
        Access::Form(m_window.get())->pushAddChart->click();

        // The open dialog always offers both filters, XML first, whichever one the user picks.
        QCOMPARE(m_script->Calls().first().filter, kXmlFilter + QStringLiteral(";;") + kCsvFilter);
        QCOMPARE(m_model->GetDensityCharts()->size(), before + 1);
        const DensityBalanceData &added = m_model->GetDensityCharts()->last();
        QCOMPARE(added.ChartName, name);
        // The added chart takes the template and instrument the window was opened for.
        QCOMPARE(added.Template, 7);
        QCOMPARE(added.SecondNumber, 0);
        QTreeWidgetItem *item = ChartItem(added.ID);
        QVERIFY(item);
        QCOMPARE(Tree()->currentItem(), item);
        int selectedId = 0;
        int selectedKind = 0;
        m_model->GetSelectedFileID(&selectedId, &selectedKind);
        QCOMPARE(selectedKind, int(CModel::KindDensityChart));
        QCOMPARE(selectedId, added.ID);
        // The folder of the chosen file becomes the model's last folder.
        QCOMPARE(m_model->GetLastFolder(), QFileInfo(DataFile(file)).absolutePath());
        QVERIFY(Messages().isEmpty());
    }

    void addChartCancelledOrBroken()
    {
        Open(7, 0);
        const int before = m_model->GetDensityCharts()->size();
        // An empty path means the dialog was cancelled, and nothing is stored.
        m_script->ExpectOpenFile(QStringLiteral("Open"), QString());
        m_window->pushAddChartClicked();
        QCOMPARE(m_model->GetDensityCharts()->size(), before);

        // A file that is no chart: the read failure is reported with the file and the reason, nothing is stored.
        m_script->ExpectOpenFile(QStringLiteral("Open"), DataFile("chart_broken.csv"), kCsvFilter);
        m_window->pushAddChartClicked();
        QCOMPARE(m_model->GetDensityCharts()->size(), before);
        // One error, number 5, with the file name, line and reason as details.
        QCOMPARE(Messages(), QList<int>{5});
        QCOMPARE(f->window->details.last(),
                 QStringLiteral("chart_broken.csv: line 3: colour value 300 is outside 0\u2013255"));
    }

    void addChartLimit()
    {
        // Filled before the window exists: it lists only what it reads.
        while (m_model->GetDensityCharts()->size() < 599)
            QVERIFY(MakeDensityChart(m_model, 0, 0));
        Open(7, 0);

        // The 600th chart is made and the limit reported at once.
        m_script->ExpectOpenFile(QStringLiteral("Open"), DataFile("chart_list.csv"), kCsvFilter);
        m_window->pushAddChartClicked();
        // The add that reaches 600 succeeds and reports error 53 at once.
        QCOMPARE(m_model->GetDensityCharts()->size(), 600);
        QCOMPARE(Messages(), QList<int>{53});

        // Full: no dialog at all.
        m_window->pushAddChartClicked();
        QCOMPARE(m_model->GetDensityCharts()->size(), 600);
        QCOMPARE(Messages(), (QList<int>{53, 53}));

        // A place freed, filled elsewhere while the dialog is up, and the dialog cancelled: reported all the same.
        const QList<DensityBalanceData> charts = *m_model->GetDensityCharts();
        const auto unlisted = std::find_if(charts.begin(), charts.end(),
                                           [](const DensityBalanceData &c) { return c.Template == 0; });
        QVERIFY(unlisted != charts.end());
        // One unlisted chart deleted to make room, leaving 599.
        QCOMPARE(m_model->DeleteDensityChart(unlisted->ID), 0);
        // Refills the store to 600 while the dialog is open, so the cancelled add still finds it
        // full.
        m_script->whileOpenFile = [this] { QVERIFY(MakeDensityChart(m_model, 0, 0)); };
        m_script->ExpectOpenFile(QStringLiteral("Open"), QString());
        m_window->pushAddChartClicked();
        QCOMPARE(m_model->GetDensityCharts()->size(), 600);
        QCOMPARE(Messages(), (QList<int>{53, 53, 53}));
    }

    // A chart whose page is wider than any paper: the same question as the main window's import, No by default.
    void addChartBeyondLargestPaper()
    {
        QFile source(DataFile("chart_two_pages_qr.xml"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QByteArray xml = source.readAll();
        // The first page's width is doubled from 20000 to 40000. The check that the text occurs
        // once makes sure exactly that page is changed.
        const QByteArray narrow("Page=\"1\" AreaCount=\"1\" PatchCount=\"12\" Width=\"20000\"");
        QCOMPARE(xml.count(narrow), 1);
        xml.replace(narrow, QByteArray("Page=\"1\" AreaCount=\"1\" PatchCount=\"12\" Width=\"40000\""));
        const QString path = m_dir->filePath(QStringLiteral("wide.xml"));
        QFile wide(path);
        QVERIFY(wide.open(QIODevice::WriteOnly));
        QCOMPARE(wide.write(xml), qint64(xml.size()));
        wide.close();

        Open(7, 0);
        const int before = m_model->GetDensityCharts()->size();
        const QString question = QStringLiteral("The chart cannot be saved as TIFF pages or measured by the scanner: "
                                                "page 1 is 400 × 150 mm, larger than the largest page the program "
                                                "writes, 329 × 1500 mm.\nImport it all the same?");
        // No first, then Yes: No adds nothing, so the expected count rises by one only after Yes.
        for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
            m_script->ExpectOpenFile(QStringLiteral("Open"), path, kXmlFilter);
            m_script->ExpectAsk(question, answer);
            m_window->pushAddChartClicked();
            QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
            // The question's default button is No.
            QCOMPARE(m_script->Calls().last().defaultButton, QMessageBox::No);
            QCOMPARE(m_model->GetDensityCharts()->size(), before + (answer == QMessageBox::Yes ? 1 : 0));
        }
        const DensityBalanceData &added = m_model->GetDensityCharts()->last();
        QCOMPARE(added.ChartName, QStringLiteral("TwoPagesQR"));
        QVERIFY(ChartItem(added.ID));
        QVERIFY(Messages().isEmpty());
    }

    void deleteRefusedForChartWithMeasurements_data()
    {
        QTest::addColumn<bool>("withMeasurement");
        QTest::addColumn<bool>("withOtherChart");
        QTest::newRow("chart alone") << false << false;
        QTest::newRow("chart with its measurement") << true << false;
        QTest::newRow("with a chart that could go") << false << true;
    }
    void deleteRefusedForChartWithMeasurements()
    {
        QFETCH(bool, withMeasurement);
        QFETCH(bool, withOtherChart);
        Open(7, 0);
        // The chart with a measurement is always in the selection. The rows add its measurement or
        // a chart that could go alone.
        QList<QTreeWidgetItem *> items{ChartItem(m_measuredChart)};
        if (withMeasurement)
            items << MeasureItem(m_scanMeasure);
        if (withOtherChart)
            items.prepend(ChartItem(m_plainChart));
        Select(items);
        // The question is asked and answered Yes, then the warning refuses; nothing in the
        // selection is deleted, not even the plain chart.
        m_script->ExpectAsk(kDeleteQuestion, QMessageBox::Yes).ExpectWarn(kCannotDelete);
        m_window->actionDeleteAdjustDensityTriggered();
        QVERIFY(ChartRecord(m_measuredChart) && ChartRecord(m_plainChart));
        QVERIFY(Store()->FindDensityMeasure(m_scanMeasure));
        QVERIFY(ChartItem(m_plainChart));
        QCOMPARE(ChartItem(m_measuredChart)->childCount(), 1);
    }

    void deleteDeclinedOrDone()
    {
        Open(7, 0);
        // The measurement comes first, so it becomes the current item.
        Select({MeasureItem(m_scanMeasure), ChartItem(m_plainChart)});
        m_script->ExpectAsk(kDeleteQuestion, QMessageBox::No);
        m_window->actionDeleteAdjustDensityTriggered();
        QVERIFY(Store()->FindDensityMeasure(m_scanMeasure) && ChartRecord(m_plainChart));
        QVERIFY(MeasureItem(m_scanMeasure) && ChartItem(m_plainChart));

        m_script->ExpectAsk(kDeleteQuestion, QMessageBox::Yes);
        m_window->actionDeleteAdjustDensityTriggered();
        QVERIFY(!Store()->FindDensityMeasure(m_scanMeasure));
        QVERIFY(!ChartRecord(m_plainChart));
        QVERIFY(!MeasureItem(m_scanMeasure));
        QVERIFY(!ChartItem(m_plainChart));
        QCOMPARE(ChartItem(m_measuredChart)->childCount(), 0);
        // Deletion also removes the chart's file from disk.
        QVERIFY(!QFileInfo::exists(Store()->DensityChartPath(m_plainChart)));
    }

    void deleteStopsAtFirstFailure()
    {
        const int second = MakeDensityMeasure(m_model, m_measuredChart, 0, 4);
        QVERIFY(second);
        Open(7, 0);
        // The second measurement's file is blocked, so deleting it fails in the middle of the
        // selection.
        BlockRemoval(Store()->DensityMeasurePath(m_measuredChart, second));
        Select({MeasureItem(m_scanMeasure), MeasureItem(second), ChartItem(m_plainChart)});
        m_script->ExpectAsk(kDeleteQuestion, QMessageBox::Yes);
        m_window->actionDeleteAdjustDensityTriggered();
        // What went before the failure stays deleted; the failing item and the rest stay listed.
        QVERIFY(!Store()->FindDensityMeasure(m_scanMeasure));
        QVERIFY(!MeasureItem(m_scanMeasure));
        QVERIFY(Store()->FindDensityMeasure(second));
        QVERIFY(MeasureItem(second));
        QVERIFY(ChartRecord(m_plainChart));
        QVERIFY(ChartItem(m_plainChart));
    }

    void renameMeasurement_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("empty") << QString() << false;
        // 101 characters is one past the longest accepted name and is refused with error 6, like
        // an empty name; 100 is taken.
        QTest::newRow("101 characters") << QString(101, QLatin1Char('m')) << false;
        QTest::newRow("100 characters") << QString(100, QLatin1Char('m')) << true;
        QTest::newRow("ordinary") << QStringLiteral("Press run 2") << true;
    }
    void renameMeasurement()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        Open(7, 0);
        const QString old = Store()->FindDensityMeasure(m_scanMeasure)->ChartName;
        QTreeWidgetItem *item = MeasureItem(m_scanMeasure);
        // The editor's commit: the text changes while another item is current.
        Tree()->setCurrentItem(ChartItem(m_plainChart));
        item->setText(0, name);
        QCOMPARE(Store()->FindDensityMeasure(m_scanMeasure)->ChartName, taken ? name : old);
        QCOMPARE(item->text(0), taken ? name : old);
        // A rename makes the renamed item current.
        QCOMPARE(Tree()->currentItem(), item);
        QCOMPARE(Messages(), taken ? QList<int>{} : QList<int>{6});
    }

    // The chart's document cannot be read, so selecting its measurement never reaches the model: the measurement's
    // own document takes the name all the same. With the data folder swapped, the rename is refused and said, and the
    // list shows the stored name again.
    void renameWhenSelectionNotTaken_data()
    {
        QTest::addColumn<bool>("swapped");
        QTest::newRow("its chart unreadable") << false;
        QTest::newRow("the data folder swapped") << true;
    }
    void renameWhenSelectionNotTaken()
    {
        QFETCH(bool, swapped);
        Open(7, 0);
        // The measured chart's file is replaced by a blocked directory, so its document cannot be
        // read.
        BlockRemoval(Store()->DensityChartPath(m_measuredChart));
        // Held for the whole test; Swap replaces the data folder, and the folder is restored when
        // this object goes out of scope.
        SwappedDataFolder folder(AppDataDir());
        QVERIFY(folder.IsHeld());
        if (swapped)
            QVERIFY(folder.Swap());
        const QString old = Store()->FindDensityMeasure(m_scanMeasure)->ChartName;
        Tree()->setCurrentItem(ChartItem(m_plainChart));
        ClearMessages();
        MeasureItem(m_scanMeasure)->setText(0, QStringLiteral("Renamed"));
        QCOMPARE(Store()->FindDensityMeasure(m_scanMeasure)->ChartName, swapped ? old : QStringLiteral("Renamed"));
        QCOMPARE(MeasureItem(m_scanMeasure)->text(0), swapped ? old : QStringLiteral("Renamed"));
        // Only the swapped folder reports an error, number 2.
        QCOMPARE(Messages(), swapped ? QList<int>{2} : QList<int>{});
    }

    void checkRegistersJob()
    {
        ConnectScanner();
        Open(7, 0);
        QTreeWidgetItem *item = ChartItem(m_plainChart);
        // The chart the model holds, current and selected: registered as it is, and the selection stays cleared.
        Select({item});
        item->setCheckState(0, Qt::Checked);
        QCOMPARE(CountCalls("Orlo_RegisterJob"), 1);
        QVERIFY(ChartRecord(m_plainChart)->JobNumber > 0);
        QCOMPARE(Tree()->currentItem(), item);
        QVERIFY(Tree()->selectedItems().isEmpty());

        // Handled again while the job stands: selected again, nothing registered twice.
        m_window->treeChartListItemChanged(item, 0);
        QCOMPARE(CountCalls("Orlo_RegisterJob"), 1);
        QCOMPARE(Tree()->selectedItems(), QList<QTreeWidgetItem *>{item});

        item->setCheckState(0, Qt::Unchecked);
        QCOMPARE(CountCalls("Orlo_DeleteJob"), 1);
        QCOMPARE(ChartRecord(m_plainChart)->JobNumber, 0);

        // Unchecked without a job: nothing at the scanner.
        m_window->treeChartListItemChanged(item, 0);
        QCOMPARE(CountCalls("Orlo_DeleteJob"), 1);
        QVERIFY(Messages().isEmpty());
    }

    void checkOfAnotherItemSelectsIt()
    {
        ConnectScanner();
        Open(7, 0);
        // The current item is a measurement of another chart; checking the plain chart's box moves
        // the current item to it.
        Select({MeasureItem(m_scanMeasure)});
        // Only the job of the chart whose box changed is registered, and that chart is selected for it.
        ChartItem(m_plainChart)->setCheckState(0, Qt::Checked);
        QCOMPARE(Tree()->currentItem(), ChartItem(m_plainChart));
        QVERIFY(ChartRecord(m_plainChart)->JobNumber > 0);
        QCOMPARE(ChartRecord(m_measuredChart)->JobNumber, 0);
        QCOMPARE(CountCalls("Orlo_RegisterJob"), 1);
    }

    void checkFailureUnchecks()
    {
        ConnectScanner();
        Open(7, 0);
        // The next RegisterJob call fails; the box reverts, no job is stored, and exactly one
        // error is reported without any deletion at the scanner.
        OrloSim_FailNext("Orlo_RegisterJob", 7);
        QTreeWidgetItem *item = ChartItem(m_plainChart);
        item->setCheckState(0, Qt::Checked);
        QCOMPARE(item->checkState(0), Qt::Unchecked);
        QCOMPARE(ChartRecord(m_plainChart)->JobNumber, 0);
        QCOMPARE(Messages(), QList<int>{7});
        QCOMPARE(CountCalls("Orlo_DeleteJob"), 0);
    }

    void uncheckFromModelAndAll()
    {
        ConnectScanner();
        Setting::UserEnvironment environment = *m_model->GetUserEnvironment();
        // With this setting the model deletes the selected chart's job after use.
        environment.DeleteJobAfterUse = true;
        QCOMPARE(m_model->SetUserEnvironment(environment), 0);
        Open(7, 0);
        ChartItem(m_measuredChart)->setCheckState(0, Qt::Checked);
        ChartItem(m_plainChart)->setCheckState(0, Qt::Checked);
        QCOMPARE(CountCalls("Orlo_RegisterJob"), 2);

        // The model takes the selected chart's job off after use: the item follows without its handler, so the
        // list's selection stays and the job is deleted once.
        Select({ChartItem(m_plainChart), ChartItem(m_measuredChart)});
        OrloSim_ClearCallLog();
        // The plain chart is current, so only its job is deleted and only its box unchecked.
        QCOMPARE(m_model->DeleteSelectedChartJob(), 0);
        QCOMPARE(CountCalls("Orlo_DeleteJob"), 1);
        QCOMPARE(ChartItem(m_plainChart)->checkState(0), Qt::Unchecked);
        QCOMPARE(ChartItem(m_measuredChart)->checkState(0), Qt::Checked);
        QCOMPARE(Tree()->selectedItems().size(), 2);
        // An ID that matches no listed chart; the counts that follow show it deleted no job.
        m_window->CheckOffDensityBalanceFromFileID(9999);

        // Unchecks the remaining chart and deletes its job, which brings the deletions to two,
        // while the selection is kept.
        m_window->UncheckAllCharts();
        QCOMPARE(ChartItem(m_measuredChart)->checkState(0), Qt::Unchecked);
        QCOMPARE(ChartRecord(m_measuredChart)->JobNumber, 0);
        QCOMPARE(CountCalls("Orlo_DeleteJob"), 2);
        QCOMPARE(Tree()->selectedItems().size(), 2);
    }

    void currentItemDraws()
    {
        Open(7, 0);
        Ui::AdjustDensity *form = Access::Form(m_window.get());
        CVCGraphicsView *scanner = form->graphicsViewOrloChartLayout;
        CVCGraphicsView *handy = form->graphicsViewHandyChartLayout;
        CVCMeasuredPointGraphicsView *points = form->graphicsViewMeasuredPoint;
        QSignalSpy scannerColours(scanner, &CVCGraphicsView::SetPatchColor);
        Tree()->setCurrentItem(nullptr);
        // Tab, patch selection and row are set away from their defaults, so the reset that a newly
        // current chart performs can be seen.
        form->tabChartCanvas->setCurrentIndex(1);
        Access::PatchSelected(m_window.get()) = true;
        Access::SelectedRow(m_window.get()) = 2;

        // A chart: both chart views drawn, no measured points.
        Tree()->setCurrentItem(ChartItem(m_plainChart));
        QVERIFY(!scanner->scene()->items().isEmpty());
        QVERIFY(!handy->scene()->items().isEmpty());
        QVERIFY(!points->HasItems());
        QCOMPARE(scannerColours.count(), 0);
        // A newly current chart returns the canvas to tab 0, clears the patch selection and sets
        // the row to 0.
        QCOMPARE(form->tabChartCanvas->currentIndex(), 0);
        QVERIFY(!Access::PatchSelected(m_window.get()));
        QCOMPARE(Access::SelectedRow(m_window.get()), 0);
        QVERIFY(Access::NewChartDisplay(m_window.get()) && Access::NewHandyDisplay(m_window.get()) &&
                Access::NewMeasurePointDisplay(m_window.get()));
        QVERIFY(ChartItem(m_plainChart)->isSelected());
        QCOMPARE(m_model->GetOperationState(), int(CModel::StatusDensityWithChart));

        // A scanner measurement: colours on the scanner's view and the measured points.
        Tree()->setCurrentItem(MeasureItem(m_scanMeasure));
        QVERIFY(!scanner->scene()->items().isEmpty());
        QVERIFY(points->HasItems());
        QVERIFY(handy->scene()->items().isEmpty());
        QVERIFY(scannerColours.count() > 0);
        int selectedId = 0;
        int selectedKind = 0;
        m_model->GetSelectedFileID(&selectedId, &selectedKind);
        QCOMPARE(selectedKind, int(CModel::KindDensityMeasure));
        QCOMPARE(selectedId, m_scanMeasure);

        // No item: everything reset, status 8.
        Tree()->setCurrentItem(nullptr);
        QVERIFY(scanner->scene()->items().isEmpty());
        QVERIFY(!points->HasItems());
        QCOMPARE(m_model->GetOperationState(), int(CModel::StatusDensityWithoutChart));
        QVERIFY(form->pushHandyDensitometerChartLayoutCancel->isHidden());
        QVERIFY(!form->pushHandyDensitometerChartLayoutMeasurement->isHidden());
        QVERIFY(form->pushHandyDensitometerChartLayoutMeasurement->isEnabled());

        // Chosen by file id: listed charts only.
        m_window->SelectDensityChartFromFileID(m_otherChart);
        QVERIFY(!Tree()->currentItem());
        m_window->SelectDensityChartFromFileID(m_measuredChart);
        QCOMPARE(Tree()->currentItem(), ChartItem(m_measuredChart));
    }

    void handheldMeasurementDrawsHandheldViewOnly()
    {
        Open(1, 1);
        Ui::AdjustDensity *form = Access::Form(m_window.get());
        QSignalSpy handyColours(form->graphicsViewHandyChartLayout, &CVCGraphicsView::SetPatchColor);
        // The buttons as a running handheld measurement leaves them.
        form->pushHandyDensitometerChartLayoutCancel->show();
        form->pushHandyDensitometerChartLayoutMeasurement->hide();
        Tree()->setCurrentItem(MeasureItem(m_handyMeasure));
        QVERIFY(!form->graphicsViewHandyChartLayout->scene()->items().isEmpty());
        QVERIFY(handyColours.count() > 0);
        QVERIFY(form->graphicsViewOrloChartLayout->scene()->items().isEmpty());
        QVERIFY(!form->graphicsViewMeasuredPoint->HasItems());
        QVERIFY(form->pushHandyDensitometerChartLayoutCancel->isHidden());
        QVERIFY(!form->pushHandyDensitometerChartLayoutMeasurement->isHidden());
    }

    // A measurement of page 2 only: the first page, drawn on selection, shows no colours; page 2 shows them.
    void selectedMeasurementColoursItsOwnPage_data()
    {
        QTest::addColumn<int>("templateRow");
        QTest::addColumn<int>("instrument");
        QTest::newRow("chart scanner") << 7 << 0;
        QTest::newRow("handheld") << 1 << 1;
    }
    void selectedMeasurementColoursItsOwnPage()
    {
        QFETCH(int, templateRow);
        QFETCH(int, instrument);
        const int chartId = MakeDensityChart(m_model, templateRow, instrument, 2);
        // A measurement of page 2 alone, with three of its patches measured.
        const int measureId = MakeDensityMeasure(m_model, chartId, instrument, 3, 2);
        QVERIFY(chartId && measureId);
        Open(templateRow, instrument);
        Ui::AdjustDensity *form = Access::Form(m_window.get());
        CVCGraphicsView *view = instrument == 0 ? static_cast<CVCGraphicsView *>(form->graphicsViewOrloChartLayout)
                                                : static_cast<CVCGraphicsView *>(form->graphicsViewHandyChartLayout);
        QPushButton *pages =
            instrument == 0 ? form->pushOrloChartLayoutPage : form->pushHandyDensitometerChartLayoutPage;
        QSignalSpy colours(view, &CVCGraphicsView::SetPatchColor);

        Tree()->setCurrentItem(MeasureItem(measureId));
        QVERIFY(!view->scene()->items().isEmpty());
        // Selection draws page 1, which has no values, so no colour is set.
        QCOMPARE(colours.count(), 0);

        QVERIFY(pages->menu() && pages->menu()->actions().size() == 2);
        // Switching to page 2 applies the measurement's colours.
        pages->menu()->actions().at(1)->trigger();
        QVERIFY(colours.count() > 0);
    }

    void contextMenusBySelection()
    {
        Open(7, 0);
        CVCAdjustDensity *w = m_window.get();
        // Each case gives a selection and the menu expected for it: none for an empty selection,
        // the chart menu, the measurement menu, or the multi-selection menu for a mix.
        const QList<QPair<QList<QTreeWidgetItem *>, QMenu *>> cases{
            {{}, nullptr},
            {{ChartItem(m_plainChart)}, Access::ChartMenu(w)},
            {{MeasureItem(m_scanMeasure)}, Access::MeasureMenu(w)},
            {{ChartItem(m_plainChart), MeasureItem(m_scanMeasure)}, Access::MultiMenu(w)},
        };
        for (const auto &c : cases) {
            Select(c.first);
            m_script->menus.clear();
            m_window->treeChartListCustomContextMenuRequested(QPoint(3, 4));
            QCOMPARE(m_script->menus, c.second ? QList<QMenu *>{c.second} : QList<QMenu *>{});
        }
        // The menu point is the request point mapped to global coordinates and moved down by the
        // header's height.
        QCOMPARE(m_script->menuPoints.last(),
                 Tree()->mapToGlobal(QPoint(3, 4)) + QPoint(0, Tree()->header()->height()));

        const auto texts = [](const QMenu *menu) {
            QStringList list;
            for (const QAction *action : menu->actions())
                list << action->text();
            return list;
        };
        QCOMPARE(texts(Access::ChartMenu(w)), (QStringList{"Save", "Delete"}));
        QCOMPARE(texts(Access::MeasureMenu(w)), (QStringList{"Edit Name", "Save", "Delete"}));
        QCOMPARE(texts(Access::MultiMenu(w)), QStringList{"Delete"});
    }

    void doubleClickEditsOnlyMeasurementNames()
    {
        Open(7, 0);
        QTreeWidgetItem *chart = ChartItem(m_plainChart);
        QTreeWidgetItem *measure = MeasureItem(m_scanMeasure);
        // Double-clicking a chart, or a measurement's time or count column, opens no editor.
        m_window->treeChartListDoubleClicked(chart, 0);
        QVERIFY(!EditorOpen(Tree()));
        m_window->treeChartListDoubleClicked(measure, 1);
        m_window->treeChartListDoubleClicked(measure, 2);
        QVERIFY(!EditorOpen(Tree()));

        const QString old = measure->text(0);
        m_window->treeChartListDoubleClicked(measure, 0);
        QVERIFY(EditorOpen(Tree()));
        // The editor opens even though the item carries no editable flag, so the window opens it
        // itself rather than through the flag.
        QVERIFY(!(measure->flags() & Qt::ItemIsEditable));
        // Opening the editor stores nothing.
        QCOMPARE(Store()->FindDensityMeasure(m_scanMeasure)->ChartName, old);
    }

    void editNameActionOnlyForMeasurements()
    {
        Open(7, 0);
        Tree()->setCurrentItem(ChartItem(m_plainChart));
        // With a chart current the action opens nothing.
        m_window->actionRenameAdjustDensityTriggered();
        QVERIFY(!EditorOpen(Tree()));
        QTreeWidgetItem *measure = MeasureItem(m_scanMeasure);
        Tree()->setCurrentItem(measure);
        m_window->actionRenameAdjustDensityTriggered();
        QVERIFY(EditorOpen(Tree()));
        QVERIFY(!(measure->flags() & Qt::ItemIsEditable));
    }

    void newMeasurementLandsUnderItsChart()
    {
        Open(7, 0);
        QSignalSpy counts(m_window.get(), &CVCAdjustDensity::setMeasuredPatchCount);
        QSignalSpy progress(m_window.get(), &CVCAdjustDensity::setProgressMeasurement);
        // No current item when the measurement arrives, so the new item ends up selected but not
        // current.
        Tree()->setCurrentItem(nullptr);
        const int added = MakeDensityMeasure(m_model, m_plainChart, 0, 4);
        QTreeWidgetItem *item = MeasureItem(added);
        QVERIFY(item);
        QCOMPARE(item->parent(), ChartItem(m_plainChart));
        QVERIFY(item->isSelected());
        QCOMPARE(Tree()->selectedItems().size(), 1);
        QVERIFY(!Tree()->currentItem());
        QVERIFY(ChartItem(m_plainChart)->isExpanded());
        QCOMPARE(counts.count(), 1);
        // The patch count and progress are reset once, to "0 / 0" and 0.
        QCOMPARE(counts.first().first().toString(), QStringLiteral("0 / 0"));
        QCOMPARE(progress.count(), 1);
        QCOMPARE(progress.first().first().toInt(), 0);

        // A measurement of a chart this window does not list goes nowhere.
        QVERIFY(MakeDensityMeasure(m_model, m_otherChart, 0, 1));
        // The measurement of an unlisted chart emits no further count.
        QCOMPARE(counts.count(), 1);

        // Finished measurements become current for density data only.
        m_window->MeasurementFinished(CModel::KindDesignationMeasure, added);
        QVERIFY(!Tree()->currentItem());
        m_window->MeasurementFinished(CModel::KindDensityMeasure, added);
        QCOMPARE(Tree()->currentItem(), item);
    }

    void saveChartAsXml()
    {
        Open(7, 0);
        Tree()->setCurrentItem(ChartItem(m_plainChart));
        QVERIFY(QDir().mkpath(m_dir->path()));
        // The proposed path is the last folder, the chart name and ".xml".
        QCOMPARE(m_model->SetLastFolder(m_dir->path()), 0);
        const QString name = ChartRecord(m_plainChart)->ChartName;
        const QString path = m_dir->filePath(QStringLiteral("saved.xml"));
        m_script->ExpectSaveFile(QStringLiteral("Save"), path);
        m_window->actionSaveFileAdjustDensityTriggered();
        QCOMPARE(m_script->Calls().last().folder, m_dir->path() + QLatin1Char('/') + name + QStringLiteral(".xml"));
        QCOMPARE(m_script->Calls().last().filter, kXmlFilter);

        // What was written reads back as the same chart.
        ChartDefinitionDataSheets chart;
        InitChartDefinitionData(&chart);
        int kind = 0;
        int count = 0;
        // Reading the saved file back as a chart definition must give the same name and patch
        // count.
        QCOMPARE(m_model->ImportChartDefinition(&chart, &kind, &count, path, 0), 0);
        QCOMPARE(chart.ChartName, name);
        QCOMPARE(chart.ChartPatchCount, ChartRecord(m_plainChart)->ChartPatchCount);
        ClearChartDefinitionData(&chart);
    }

    void saveChartPagesAsTiff()
    {
        Open(7, 0);
        Tree()->setCurrentItem(nullptr);
        // Scripted but never used: without a current item no dialog opens, so the script's first
        // call stays unrecorded until the next save.
        m_script->ExpectSaveFile(QStringLiteral("Save"), QString());
        // Nothing without a current item; a cancelled dialog writes nothing.
        m_window->actionSaveImageAdjustDensityTriggered();
        QVERIFY(m_script->Calls().isEmpty());

        Tree()->setCurrentItem(ChartItem(m_plainChart));
        QCOMPARE(m_model->SetLastFolder(m_dir->path()), 0);
        // A cancelled dialog, the one scripted above, writes no file.
        m_window->actionSaveImageAdjustDensityTriggered();
        QCOMPARE(m_script->Calls().last().folder, m_dir->path() + QLatin1Char('/') + ChartItem(m_plainChart)->text(0));
        QCOMPARE(m_script->Calls().last().filter, QStringLiteral("tiff File (*.tiff)"));
        QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());

        const QString chosen = m_dir->filePath(QStringLiteral("abc+(1).tiff"));
        // The file name the model gives page 0 of the chosen base name.
        const QString page = CModel::ChartImagePageFileName(chosen, 0);
        m_script->ExpectSaveFile(QStringLiteral("Save"), chosen);
        m_window->actionSaveImageAdjustDensityTriggered();
        QVERIFY(QFileInfo::exists(page));

        // A file whose name only begins like the chosen base name is no page of this save: no question.
        QFile unrelated(m_dir->filePath(QStringLiteral("abcdef.tiff")));
        QVERIFY(unrelated.open(QIODevice::WriteOnly));
        unrelated.close();
        QVERIFY(QFile::remove(page));
        m_script->ExpectSaveFile(QStringLiteral("Save"), chosen);
        m_window->actionSaveImageAdjustDensityTriggered();
        QVERIFY(QFileInfo::exists(page));

        // Its own page file exists: asked once by that file's name; No reopens on the same path, Yes writes.
        QFile::resize(page, 0);
        // With page 0's file present, the question names that file. No reopens the dialog on the
        // same path, and the second round answers Yes.
        m_script->ExpectSaveFile(QStringLiteral("Save"), chosen)
            .ExpectAsk(QStringLiteral("abc+(1)_001.tiff") + kOverwrite, QMessageBox::No)
            .ExpectSaveFile(QStringLiteral("Save"), chosen)
            .ExpectAsk(QStringLiteral("abc+(1)_001.tiff") + kOverwrite, QMessageBox::Yes);
        m_window->actionSaveImageAdjustDensityTriggered();
        QCOMPARE(m_script->Calls().at(m_script->Calls().size() - 2).folder, chosen);
        // The emptied page file is written again, and the last folder stays the chosen directory.
        QVERIFY(QFileInfo(page).size() > 0);
        QCOMPARE(m_model->GetLastFolder(), m_dir->path());
    }
};

QTEST_MAIN(TestDensityList)
#include "test_density_list.moc"
