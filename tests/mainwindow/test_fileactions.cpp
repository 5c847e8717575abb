// The main window's file actions on the seeded store: new and edit through the chart editor, open with both
// second-stage questions, register from recognition, save as XML and as TIFF pages, export of measurement data.
// Every box, file dialog and nested dialog is answered by a scripted presenter.
#include "tests/app/modelfixture.h"
#include "tests/app/swappedfolder.h"

#include "app/constants.h"
#include "app/datafolder.h"
#include "app/documentdata.h"
#include "app/messagetables.h"
#include "app/model.h"
#include "app/recordhelpers.h"
#include "app/storeconventions.h"
#include "chart/vccreatechart.h"
#include "mainwindow/vcmainwindow.h"
#include "tests/files/refusedwrites.h"
#include "tests/mainwindow/datalistitems.h"
#include "programfixture.h"
#include "scriptedpresenter.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QScopeGuard>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


namespace {

const QStringList kImportFilters{"xml File (*.xml)", "csv File (*.csv)", "cxf File (*.cxf)", "cgats File (*.txt)"};
const QString kOverwrite = QStringLiteral(" already exists. Are you sure you want to overwrite?");
const QString kTiffFilter = QStringLiteral("tiff File (*.tiff)");

// QFINDTESTDATA looks up the name under the test's data folder. The result is a path, so the
// dialogs and the model get the same absolute file each time.
QString DataFile(const QString &name)
{
    return QFINDTESTDATA(QStringLiteral("data/") + name);
}

// Frees what a read or an import allocated.
struct ChartGuard {
    // Owned by the guard: initialised on construction and cleared on destruction. A QCOMPARE that
    // returns early from a slot still frees what a read or an import put into it.
    ChartDefinitionDataSheets chart;
    ChartGuard() { InitChartDefinitionData(&chart); }
    ~ChartGuard() { ClearChartDefinitionData(&chart); }
};

// The chart-editor run the window asked for: its mode from the buttons it shows, and the status it ran under.
struct EditorSeen {
    // Set only inside the scripted handler. It stays false when the window never reached the chart
    // editor.
    bool ran = false;
    // Left at -1 until the editor runs; afterwards 0, 1 or 2 as EditorMode computes it.
    int mode = -1;
    // The model's operation state sampled while the editor is open, so it can be compared with the
    // state after it closes.
    int status = -1;
    // Whether pushSave was enabled right after the handler clicked pushAddLayoutPatchArea; only
    // set by handlers that do that click.
    bool saveAfterNewArea = false;
    // Width of the first page in the editor's original page list, or 0 when that list is empty.
    int imageWidth = 0;
    int pageCount = 0;
};

// Maps the visible buttons to a number: pushSave and okButton both shown gives 0, only pushSave
// gives 1, and anything else gives 2. The tests expect 0 when editing a chart, 1 when editing at
// the 600-chart limit and 2 for a new chart.
int EditorMode(const QDialog *dialog)
{
    const bool save = !dialog->findChild<QPushButton *>("pushSave")->isHidden();
    const bool saveAs = !dialog->findChild<QPushButton *>("okButton")->isHidden();
    return save && saveAs ? 0 : save ? 1 : 2;
}

// What is tried at the Data List's limit of 600 charts.
enum class AtLimit { NewChart, Open, Modify };

} // namespace

// Each slot runs on a freshly built model, seeded store, temporary folder, presenter and window
// from init, and cleanup tears them down. Expectations are queued on the presenter before the
// action that consumes them, because the boxes and dialogs run synchronously inside the action.
class TestFileActions : public QObject
{
    Q_OBJECT

    std::unique_ptr<ModelFixture> f;
    // Queues the expected boxes, file dialogs and dialogs with their answers, and records every
    // call. Created before the window in init and destroyed after it in cleanup.
    std::unique_ptr<ScriptedPresenter> m_script;
    std::unique_ptr<CVCMainWindow> m_window;
    // One temporary folder per row. The model's last folder points here, so proposed save names
    // begin with its path, e.g. path + "/QRChart.xml".
    std::unique_ptr<QTemporaryDir> m_dir;
    // Borrowed from the fixture, which owns it; reset to null in cleanup once the fixture is gone.
    CModel *m_model = nullptr;
    // Ids of the seeded charts, measurements and recognition records, filled in by SeedStore in
    // init.
    SeededStore m_ids;

    QTreeWidget *Designation() const { return m_window->findChild<QTreeWidget *>("treeDesignation"); }
    QTreeWidget *Recognition() const { return m_window->findChild<QTreeWidget *>("treeRecognition"); }
    // Direct access to the document store, letting a test create or remove stored data without
    // going through the model's or the window's checks.
    CDocumentData *Store() const { return CModelAccess::DocumentData(*m_model); }
    int ChartCount() const { return m_model->GetDesignationCharts()->size(); }
    // The id of the newest chart. Tests read it right after a create, relying on new charts being
    // appended to the end of the list.
    int LastChartId() const { return m_model->GetDesignationCharts()->last().ID; }
    // Names a file inside the row's temporary folder; the file need not exist.
    QString Path(const QString &name) const { return m_dir->filePath(name); }

    // These look items up by id in the two trees, using the shared list helpers.
    QTreeWidgetItem *FindChart(int id) const { return ChartItemWithId(Designation(), id); }
    QTreeWidgetItem *FindMeasure(int id) const { return MeasureItemWithId(Designation(), id); }
    QTreeWidgetItem *FindRecognition(int id) const { return RecognitionItemWithId(Recognition(), id); }

    // Message numbers the window showed, in order.
    QList<int> Messages() const
    {
        // Only Record calls are matched. Each one is compared with the texts of exactly the nine
        // numbers listed below. A box with any other number is dropped silently, so a new expected
        // number must also be added to that list.
        QList<int> messages;
        for (const ScriptedPresenter::Call &call : m_script->Calls()) {
            if (call.kind != ScriptedPresenter::Kind::Record)
                continue;
            for (int message : {2, 3, 5, 33, 47, 49, 53, 58, 59}) {
                if (call.text == FindMessageRecord(message).text)
                    messages << message;
            }
        }
        return messages;
    }
    // Counts all calls of one kind recorded since init created the presenter, so counts grow
    // across the steps of a single row.
    int Count(ScriptedPresenter::Kind kind) const
    {
        int n = 0;
        for (const ScriptedPresenter::Call &call : m_script->Calls())
            n += call.kind == kind ? 1 : 0;
        return n;
    }

    // Stored charts up to total, bypassing the window.
    void FillCharts(int total)
    {
        // Adds one-sheet charts through the store until the count reaches total; it does nothing
        // if the store already holds that many. A failed create returns from this helper only, but
        // the row is already marked failed.
        while (ChartCount() < total) {
            ChartGuard guard;
            MakeChart(&guard.chart, 1, 1, 1);
            QCOMPARE(Store()->CreateDesignationChart(&guard.chart, false), 0);
        }
    }

    // The editor is closed with Cancel; holding a chart it may save as a new one, it asks first (answered No).
    void ExpectEditor(EditorSeen *seen, bool asksToSave, const std::function<void(QDialog *)> &more = {})
    {
        // The handler records what the editor showed: its button mode, the model state while open,
        // and the original page list. It then runs the caller's extra steps while the dialog is
        // still up.
        m_script->ExpectDialog(QStringLiteral("CVCCreateChart"), [this, seen, more](QDialog *dialog) {
            seen->ran = true;
            seen->mode = EditorMode(dialog);
            seen->status = m_model->GetOperationState();
            // The static_cast relies on the dialog matched by the name CVCCreateChart being a
            // CVCCreateChart.
            const auto *editor = static_cast<CVCCreateChart *>(dialog);
            const CreateChartPageList &pages = editor->Core().PageLists[CreateChartCore::OriginalList];
            seen->pageCount = pages.size();
            seen->imageWidth = pages.isEmpty() ? 0 : pages.first().ImageWidth;
            if (more)
                more(dialog);
        });
        // Queued after the dialog because the question comes when the editor closes; answering No
        // keeps the store unchanged.
        if (asksToSave)
            m_script->ExpectAsk(QStringLiteral("Do want to save chart definition data?"), QMessageBox::No);
    }

    // Queues one Record per number, in the given order, which must be the order the window shows
    // them.
    void ExpectMessages(const QList<int> &messages)
    {
        for (int message : messages)
            m_script->ExpectRecord(FindMessageRecord(message).text);
    }

    // filter indexes kImportFilters, so 3 answers the dialog with the CGATS filter chosen.
    void ExpectOpen(const QString &file, int filter)
    {
        m_script->ExpectOpenFile(QStringLiteral("Open"), file, kImportFilters.at(filter));
    }

    // Making the item current makes the model load that chart. The comparison makes sure a
    // definition with sheets is loaded before any save runs on it.
    void SelectChart(int id)
    {
        Designation()->setCurrentItem(FindChart(id));
        QCOMPARE(m_model->GetChartDefinition()->SheetCount > 0, true);
    }

    // A CMYK CGATS file of count patches without sample names, which asks for rows and columns.
    QString UnnamedCgats(const QString &name, int count) const
    {
        // Only SAMPLE_ID and the four CMYK fields, with no SAMPLE_NAME column, which is why the
        // open asks for a layout.
        QByteArray text = "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID CMYK_C CMYK_M CMYK_Y CMYK_K\nEND_DATA_FORMAT\n"
                          "NUMBER_OF_SETS " + QByteArray::number(count) + "\nBEGIN_DATA\n";
        // One data line per patch, numbered from 1; CMYK_K is i % 101, so it stays within 0 to
        // 100. For count 3 the last line is "3\t10\t20\t30\t3".
        for (int i = 1; i <= count; ++i)
            text += QByteArray::number(i) + "\t10\t20\t30\t" + QByteArray::number(i % 101) + "\n";
        text += "END_DATA\n";
        QFile file(Path(name));
        // An empty return means the file could not be written in full; every caller checks for
        // that with QVERIFY.
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return QString();
        return file.fileName();
    }

    void SetConditions(const std::function<void(Setting::MeasureConditionSetting &)> &change)
    {
        // Condition block 0 is copied, changed by the caller, then written back whole, so only the
        // fields the lambda touches differ.
        Setting::MeasureConditionSetting block = *m_model->GetMeasurementCondition(0);
        change(block);
        QCOMPARE(m_model->SetMeasureCondition(block, 0), 0);
    }

private slots:
    void initTestCase()
    {
        // The program's own chart files name the program that wrote them.
        QCoreApplication::setApplicationName(QStringLiteral("Varemo"));
        // Needed before any slot, since Messages() and ExpectMessages() look up message texts
        // through FindMessageRecord.
        BuildMessageTables();
    }

    void init()
    {
        f = std::make_unique<ModelFixture>();
        QVERIFY(f->Make());
        // The fixture's own window is dropped, so the window built below is the only one driving
        // this model.
        f->window.reset();
        m_model = f->model.get();
        // The user environment is copied, changed and written back as a whole, with AutoConnect
        // turned off.
        Setting::UserEnvironment environment = *m_model->GetUserEnvironment();
        environment.AutoConnect = false;
        QCOMPARE(m_model->SetUserEnvironment(environment), 0);
        // Every row starts from the same seeded charts, measurements and recognition records;
        // their ids go into m_ids.
        QVERIFY(SeedStore(Store(), &m_ids));
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // File dialogs then propose names inside the row's temporary folder, which the tests
        // compare against.
        QCOMPARE(m_model->SetLastFolder(m_dir->path()), 0);
        m_script = std::make_unique<ScriptedPresenter>();
        // The window is built last, on a model that is already seeded and configured, and after
        // the presenter exists.
        m_window = std::make_unique<CVCMainWindow>(m_model);
        QCOMPARE(m_window->RestoreWindowState(), 0);
        m_window->show();
    }

    // Release first, check after: a row that failed half-way must not leave its presenter installed, its window
    // or its model behind for the next row.
    void cleanup()
    {
        // A missing presenter counts as done, which covers an init that failed before creating it.
        // Both values are read now because the presenter is destroyed a few lines below.
        const bool done = !m_script || m_script->Done();
        const QString problems = m_script ? m_script->Problems() : QString();
        m_window.reset();
        m_script.reset();
        m_dir.reset();
        f.reset();
        m_model = nullptr;
        // Checked last, so every reset above has already run even when the presenter was left with
        // unmet or unexpected calls.
        QVERIFY2(done, qPrintable(problems));
    }

    // The New Chart button opens the editor in mode 2, with the model in chart-edit state while it
    // is open and back in main-window state after it closes.
    void newChart()
    {
        EditorSeen seen;
        ExpectEditor(&seen, false);
        m_window->findChild<QPushButton *>("pushNewChart")->click();
        QVERIFY(seen.ran);
        QCOMPARE(seen.mode, 2);
        QCOMPARE(seen.status, int(CModel::StatusChartEdit));
        QCOMPARE(m_model->GetOperationState(), int(CModel::StatusMainWindow));
    }

    // Menu, tool-bar and context-menu entries each start their own workflow; the file dialogs are cancelled.
    void entriesReachTheirActions()
    {
        // Looks up the QAction by object name and triggers it, just as the menu or tool bar would.
        const auto trigger = [this](const char *name) { m_window->findChild<QAction *>(name)->trigger(); };
        // expect queues what the chosen entry leads to.
        const auto pick = [this](QTreeWidget *tree, QTreeWidgetItem *item, const QString &entry,
                                 const std::function<void()> &expect) {
            // The selection is cleared first so the context menu acts on this one item only. The
            // menu answer and its follow-ups are queued before the request, because the menu runs
            // inside that request.
            tree->clearSelection();
            tree->setCurrentItem(item);
            item->setSelected(true);
            m_script->ExpectMenu(QString(), entry);
            expect();
            if (tree == Designation())
                m_window->treeDesignationCustomContextMenuRequested(QPoint(5, 5));
            else
                m_window->treeRecognitionCustomContextMenuRequested(QPoint(5, 5));
        };
        // The filter of the last recorded call, i.e. the save dialog that was just cancelled.
        const auto lastFilter = [this] { return m_script->Calls().last().filter; };

        // An empty answer cancels the dialog, so the open creates nothing.
        m_script->ExpectOpenFile(QStringLiteral("Open"), QString());
        trigger("actionFileOpen");
        EditorSeen seen;
        ExpectEditor(&seen, false);
        trigger("actionFileNewChart");
        QCOMPARE(seen.mode, 2);

        // Queues a save dialog answered with an empty name, which cancels it.
        const auto cancelSave = [this] { m_script->ExpectSaveFile(QStringLiteral("Save"), QString()); };
        pick(Designation(), FindChart(m_ids.qrChart), QStringLiteral("Save"), cancelSave);
        QCOMPARE(lastFilter(), QStringLiteral("xml File (*.xml)"));
        pick(Designation(), FindChart(m_ids.qrChart), QStringLiteral("Save Tiff image data"), cancelSave);
        QCOMPARE(lastFilter(), kTiffFilter);
        EditorSeen edited;
        pick(Designation(), FindChart(m_ids.qrChart), QStringLiteral("Edit Chart"),
             [&] { ExpectEditor(&edited, true); });
        QCOMPARE(edited.mode, 0);

        // Every measurement save offers all output formats, joined in the form a file dialog
        // filter takes.
        const QString exportFilters = OutputFormatFilters().join(QStringLiteral(";;"));
        pick(Designation(), FindMeasure(m_ids.completeMeasure), QStringLiteral("Save"), cancelSave);
        QCOMPARE(lastFilter(), exportFilters);
        // Queued before the menu action, which opens the save dialog directly with no context
        // menu.
        cancelSave();
        trigger("actionFileSaveMeasureData");
        QCOMPARE(lastFilter(), exportFilters);
        pick(Recognition(), FindRecognition(m_ids.recognition), QStringLiteral("Save"), cancelSave);
        QCOMPARE(lastFilter(), exportFilters);

        const int before = ChartCount();
        // Nothing is queued: registering from recognition is expected to show no box and to add
        // exactly one chart.
        pick(Recognition(), FindRecognition(m_ids.recognition), QStringLiteral("Register Chart"), [] {});
        QCOMPARE(ChartCount(), before + 1);
    }

    // Each open is answered in its second stage by a separate dialog. The row checks what was
    // created, and what the model remembers of the filter and the folder.
    void openSecondStages()
    {
        // Patch order asked; "Randam" gives the chart.
        const int before = ChartCount();
        ExpectOpen(DataFile("chart_patch_order.txt"), 3);
        m_script->ExpectDialog(QStringLiteral("CVCSelectCgatsFormat"), [](QDialog *dialog) {
            dialog->findChild<QRadioButton *>("radioRandam")->setChecked(true);
            dialog->accept();
        });
        m_window->actionFileOpenTriggered();
        QCOMPARE(ChartCount(), before + 1);
        // The chart made by the open becomes the current item in the Designation tree.
        QCOMPARE(Id(Designation()->currentItem()), LastChartId());
        QCOMPARE(m_model->GetOpenFilterIndex(), 3);
        // The last folder becomes the data file's folder, replacing the temporary folder set in
        // init.
        QCOMPARE(m_model->GetLastFolder(), QFileInfo(DataFile("chart_patch_order.txt")).absolutePath());

        // The same question cancelled: nothing created, nothing said.
        ExpectOpen(DataFile("chart_patch_order.txt"), 3);
        // No handler, so the layout dialog is left without an accept.
        m_script->ExpectDialog(QStringLiteral("CVCSelectCgatsFormat"), {});
        m_window->actionFileOpenTriggered();
        QCOMPARE(ChartCount(), before + 1);

        // Rows by columns asked: 5 columns lay out 100 patches in 20 rows.
        ExpectOpen(DataFile("chart_rows_columns.txt"), 3);
        m_script->ExpectDialog(QStringLiteral("CVCInputChartLayout"), [](QDialog *dialog) {
            dialog->findChild<QSpinBox *>("spinColumn")->setValue(5);
            dialog->accept();
        });
        m_window->actionFileOpenTriggered();
        QCOMPARE(ChartCount(), before + 2);
        ChartGuard made;
        QCOMPARE(m_model->ReadDesignationChart(LastChartId(), &made.chart), 0);
        QCOMPARE(made.chart.ChartPatchCount, 100);
        QCOMPARE(made.chart.Sheets[0].Areas[0].RowCount, 20);
        QCOMPARE(made.chart.Sheets[0].Areas[0].ColumnCount, 5);
        QVERIFY(Messages().isEmpty());
    }

    void openFirstStage_data()
    {
        // Rows name a data file and the expected outcome. Each row's filter is the same index into
        // kImportFilters that the model must remember afterwards.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("copyAs"); // empty: read in place
        QTest::addColumn<int>("filter");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<QString>("name"); // of the created chart; empty: none created
        QTest::newRow("own XML") << "chart_two_pages_qr.xml" << "" << 0 << QList<int>{} << "TwoPagesQR";
        QTest::newRow("CSV chart") << "chart_list.csv" << "" << 1 << QList<int>{} << "chart_list";
        // The chart name is taken from the file name: "Test#1.csv" loses its '#' and gives
        // "Test1", and message 47 says so.
        QTest::newRow("unusable characters") << "chart_list.csv" << "Test#1.csv" << 1 << QList<int>{47} << "Test1";
        // Every character a chart name cannot hold is left out, the rest kept.
        QTest::newRow("non-ASCII name") << "chart_list.csv" << "T\u00e9st#1.csv" << 1 << QList<int>{47} << "Tst1";
        // A file that fails to read gives message 5 and no chart; the empty name column stands for
        // that.
        QTest::newRow("broken CSV") << "chart_broken.csv" << "" << 1 << QList<int>{5} << "";
        QTest::newRow("broken CxF") << "chart_broken.cxf" << "" << 2 << QList<int>{5} << "";
    }
    void openFirstStage()
    {
        QFETCH(QString, file);
        QFETCH(QString, copyAs);
        QFETCH(int, filter);
        QFETCH(QList<int>, messages);
        QFETCH(QString, name);
        QString path = DataFile(file);
        // The data file is copied under another name into the temporary folder, since the chart's
        // name is taken from the file name.
        if (!copyAs.isEmpty()) {
            QVERIFY(QFile::copy(path, Path(copyAs)));
            path = Path(copyAs);
        }
        const int before = ChartCount();
        ExpectOpen(path, filter);
        ExpectMessages(messages);
        m_window->actionFileOpenTriggered();
        QCOMPARE(Messages(), messages);
        // None of these files asks for patch order or layout, so no dialog may open.
        QCOMPARE(Count(ScriptedPresenter::Kind::Dialog), 0);
        QCOMPARE(ChartCount(), before + (name.isEmpty() ? 0 : 1));
        if (!name.isEmpty()) {
            QCOMPARE(m_model->GetDesignationCharts()->last().ChartName, name);
            // The new chart's name is also the current item's text in column 0.
            QCOMPARE(Designation()->currentItem()->text(0), name);
        }
        QCOMPARE(m_model->GetOpenFilterIndex(), filter);
    }

    // A name made from the file name keeps what a chart name can hold and says what it left out; padding rows
    // of a calibration target are counted in a note.
    void openKeepsNameAndNotesPadding()
    {
        // The file name mixes an umlaut, an accented letter and CJK characters, so the name gets
        // message 47 and the reader adds a note about padding.
        const QString path = Path(QStringLiteral("Pr\u00fcfkarte \u00e9 \u65e5\u672c.ti2"));
        QVERIFY(QFile::copy(QFINDTESTDATA("../files/data/cgats/printtarg_rgb_grey.ti2"), path));
        ExpectOpen(path, 3);
        ExpectMessages({47});
        m_script->ExpectInform(QStringLiteral("Pr\u00fcfkarte \u00e9 \u65e5\u672c.ti2: "
                                              "18 padding patches with SAMPLE_ID 0 skipped"));
        m_window->actionFileOpenTriggered();
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        // Only the ASCII letters and the two spaces that stood around the accented letter are
        // kept.
        QCOMPARE(m_model->GetDesignationCharts()->last().ChartName, QStringLiteral("Prfkarte  "));
        // The name box is second to last because the padding note follows it.
        const ScriptedPresenter::Call &nameBox = m_script->Calls().at(m_script->Calls().size() - 2);
        QCOMPARE(nameBox.informativeText,
                 QStringLiteral("Left out of the chart name \"Prfkarte  \": \u00fc\u00e9\u65e5\u672c"));
        ChartGuard made;
        QCOMPARE(m_model->ReadDesignationChart(LastChartId(), &made.chart), 0);
        // The padding patches are not stored; only 3 patches remain.
        QCOMPARE(made.chart.ChartPatchCount, 3);
    }

    // A refused file is named with what stopped its reader, under the message of a failed read.
    void openRefusalReasons_data()
    {
        // Each row writes content to name in the temporary folder and expects message 5 with an
        // informative text that begins with the given prefix.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // empty: no such file
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("informative"); // how the box's informative text begins
        const QByteArray cgatsHead = "CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID SAMPLE_NAME RGB_R RGB_G RGB_B\n"
                                     "END_DATA_FORMAT\nBEGIN_DATA\n1 A1 0 0 0\n";
        // The parser's own words follow the place.
        QTest::newRow("not well-formed XML")
            << "broken.xml" << QByteArray("<?xml version=\"1.0\"?>\n<Data>\n<Chart>\n</Data>\n") << 0
            << "broken.xml: not well-formed XML: line 4, column ";
        QTest::newRow("unknown root") << "palette.xml" << QByteArray("<?xml version=\"1.0\"?>\n<Palette/>\n") << 0
                                      << "palette.xml: root element Palette is no chart format this program reads";
        QTest::newRow("own XML, unknown kind")
            << "kind.xml"
            << QByteArray("<?xml version=\"1.0\"?>\n<Data Application=\"Varemo\" Identifier=\"ChartDefinition\" "
                          "Version=\"05.00\">\n  <Chart Kind=\"Odd\"/>\n</Data>\n")
            << 0 << "kind.xml: line 3: Chart: unknown chart kind \"Odd\"";
        // A name no rename would take is refused before any list or box lays it out.
        QTest::newRow("own XML, name too long")
            << "long.xml"
            << QByteArray("<?xml version=\"1.0\"?>\n<Data Application=\"Varemo\" Identifier=\"ChartDefinition\" "
                          "Version=\"05.00\">\n  <Chart Kind=\"Normal\" SheetCount=\"1\" ChartPatchCount=\"1\" "
                          "ChartName=\"") +
                   QByteArray(5000, 'L') + "\">\n    <Sheet/>\n  </Chart>\n</Data>\n"
            << 0 << "long.xml: line 3: Chart: ChartName is 5000 characters long, more than the 100 allowed";
        QTest::newRow("list identifier") << "charts.csv"
                                         << QByteArray("SAMPLE_ID,RGB_R,RGB_G,RGB_B\n1,0,0,0\n0,1,2,3\n") << 1
                                         << "charts.csv: line 3: patch identifier 0 is outside 1\u20139999";
        QTest::newRow("list value") << "values.csv" << QByteArray("SAMPLE_ID,RGB_R,RGB_G,RGB_B\n1,0,0,0\n2,300,0,0\n")
                                    << 1 << "values.csv: line 3: colour value 300 is outside 0\u2013255";
        QTest::newRow("list header") << "header.csv" << QByteArray("SAMPLE_ID,R,G,B\n1,0,0,0\n") << 1
                                     << "header.csv: line 1: no complete set of RGB or CMYK fields in the header";
        // Empty content, so no file is written and the open meets a missing file.
        QTest::newRow("missing file") << "gone.csv" << QByteArray() << 1
                                      << "gone.csv: the file cannot be opened: no such file or directory";
        QTest::newRow("CGATS without colour fields")
            << "lab.txt"
            << QByteArray("CGATS.17\nBEGIN_DATA_FORMAT\nSAMPLE_ID SAMPLE_NAME LAB_L\nEND_DATA_FORMAT\n"
                          "BEGIN_DATA\n1 A1 50\nEND_DATA\n")
            << 3 << "lab.txt: no RGB or CMYK fields in the data format";
        QTest::newRow("CGATS unclosed quote") << "quote.txt" << cgatsHead + "2 \"A2 0 0 0\nEND_DATA\n" << 3
                                              << "quote.txt: an unclosed quote on line 7";
        QTest::newRow("CGATS identifier") << "ids.txt" << cgatsHead + "x A2 0 0 0\nEND_DATA\n" << 3
                                          << "ids.txt: line 7: patch identifier \"x\" is not a number";
        QTest::newRow("CxF3 without layout")
            << "nolayout.cxf"
            << QByteArray("<?xml version=\"1.0\"?>\n<cc:CxF xmlns:cc=\"urn:test\">\n  <cc:Resources/>\n</cc:CxF>\n")
            << 2 << "nolayout.cxf: not a CxF3 file of the supported kind: no patch layout in its custom resources";
    }
    // The box is the last call; only the start of its informative text is compared, since the
    // parser's own wording may follow.
    void openRefusalReasons()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, filter);
        QFETCH(QString, informative);
        // Content is written only when the row has some, which leaves the missing-file row without
        // a file.
        if (!content.isEmpty()) {
            QFile file(Path(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(content), content.size());
        }
        const int before = ChartCount();
        ExpectOpen(Path(name), filter);
        ExpectMessages({5});
        m_window->actionFileOpenTriggered();
        QCOMPARE(ChartCount(), before);
        const ScriptedPresenter::Call &box = m_script->Calls().last();
        QCOMPARE(box.text, FindMessageRecord(5).text);
        QVERIFY2(box.informativeText.startsWith(informative), qPrintable(box.informativeText));
    }

    // A chart read whole but not stored is refused with the file or folder and the system's reason.
    void openCannotBeStored_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk") << true << "the file would be larger than this user may write";
        QTest::newRow("read-only chart folder") << false << "permission denied";
    }
    void openCannotBeStored()
    {
        QFETCH(bool, fullDisk);
        QFETCH(QString, reason);
        // The new chart's folder is made first, in the folder of chart folders; a full disk stops its file.
        const int next = LastChartId() + 1;
        // A full disk is expected to fail on the chart file inside the new folder, and a read-only
        // parent on the new folder itself; the reason names that path.
        const QString refused = fullDisk ? Store()->DesignationChartPath(next) : Store()->DesignationChartFolder(next);
        const QString chartFolder = QFileInfo(Store()->DesignationChartFolder(next)).path();
        const QStringList foldersBefore = QDir(chartFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        const int before = ChartCount();
        ExpectOpen(DataFile("chart_list.csv"), 1);
        ExpectMessages({2});
        {
            const QByteArray folder = QFile::encodeName(chartFolder);
            // The folder is writable again however the row ends.
            const auto writable = qScopeGuard([&folder] { ::chmod(folder.constData(), 0755); });
            if (!fullDisk)
                QCOMPARE(::chmod(folder.constData(), 0555), 0);
            // The refusal is in force only around the single open below.
            const RefusedWriteScope refusing{fullDisk ? RefusedWrite::FullDisk : RefusedWrite::ReadOnlyFolder};
            m_window->actionFileOpenTriggered();
        }
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        QCOMPARE(ChartCount(), before);
        // No folder may be left behind for the chart that was not stored.
        QCOMPARE(QDir(chartFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot), foldersBefore);
        const ScriptedPresenter::Call &box = m_script->Calls().last();
        QCOMPARE(box.text, FindMessageRecord(2).text);
        // The informative text is the refused path in native separators, then ": " and the
        // system's reason from the row.
        QCOMPARE(box.informativeText, QDir::toNativeSeparators(refused) + QStringLiteral(": ") + reason);
    }

    // The Data List's 600 charts: filling them is most of this program's time, so each action is a row of its own
    // and the rows fall into different parts.
    void chartLimit_data()
    {
        // One action per row, so each row fills the store only as far as its case needs.
        QTest::addColumn<int>("action");
        QTest::newRow("new chart refused") << int(AtLimit::NewChart);
        QTest::newRow("open makes the 600th and says so") << int(AtLimit::Open);
        QTest::newRow("edit offers only Save") << int(AtLimit::Modify);
    }

    void chartLimit()
    {
        QFETCH(int, action);
        switch (AtLimit(action)) {
        case AtLimit::NewChart:
            // At 600 charts New Chart gives message 53 and never opens the editor.
            FillCharts(600);
            ExpectMessages({53});
            m_window->actionFileNewChartTriggered();
            QCOMPARE(Messages(), QList<int>{53});
            QCOMPARE(Count(ScriptedPresenter::Kind::Dialog), 0);
            break;
        case AtLimit::Open:
            // From 599, the open creates chart 600 and still shows 53. A second open at 600 shows
            // 53 again.
            FillCharts(599);
            ExpectOpen(DataFile("chart_list.csv"), 1);
            ExpectMessages({53});
            m_window->actionFileOpenTriggered();
            QCOMPARE(ChartCount(), 600);
            QCOMPARE(Messages(), QList<int>{53});
            ExpectMessages({53});
            m_window->actionFileOpenTriggered();
            QCOMPARE(Messages(), (QList<int>{53, 53}));
            break;
        case AtLimit::Modify: {
            // The plain chart is created through the model before the store is filled, so it
            // exists when the limit is reached. Editing it at 600 opens the editor in mode 1,
            // showing pushSave but not okButton.
            ChartGuard plain;
            MakeChart(&plain.chart, 1, 2, 2);
            QCOMPARE(m_model->CreateDesignationChart(&plain.chart), 0);
            const int id = LastChartId();
            FillCharts(600);
            EditorSeen full;
            ExpectEditor(&full, false);
            Designation()->setCurrentItem(FindChart(id));
            m_window->actionModifyDesignationTriggered();
            QCOMPARE(full.mode, 1);
            QVERIFY(Messages().isEmpty());
            break;
        }
        }
    }

    void openTooManyPatches()
    {
        // 15001 patches is past what the window accepts, so the open is refused before the layout
        // question.
        const QString path = UnnamedCgats(QStringLiteral("many.txt"), 15001);
        QVERIFY(!path.isEmpty());
        const int before = ChartCount();
        ExpectOpen(path, 3);
        ExpectMessages({5});
        m_window->actionFileOpenTriggered();
        QCOMPARE(Messages(), QList<int>{5});
        QCOMPARE(Count(ScriptedPresenter::Kind::Dialog), 0);
        QCOMPARE(ChartCount(), before);
        // The window's own refusal, not the reader's question, is what the box explains.
        QCOMPARE(m_script->Calls().last().informativeText,
                 QStringLiteral("many.txt: more patches than any chart layout holds"));
    }

    // 9,999 patches without sample names: the offered layout, 167 rows by 60 columns, makes a page wider than any
    // paper. The import says so before storing; the chart taken all the same reads back, and its TIFF pages are
    // refused with the same sizes before a file name is asked for.
    void openPageBeyondLargestPaper()
    {
        // The layout offered for 9999 patches is 60 columns by 167 rows: 167 × 60 = 10020 holds
        // them all, while 166 rows would hold only 9960.
        const QString path = UnnamedCgats(QStringLiteral("wide.txt"), 9999);
        QVERIFY(!path.isEmpty());
        // 60 x 6 mm + 10 mm by 167 x 6 mm + 10 mm.
        const QString reason = QStringLiteral("page 1 is 370 × 1012 mm, larger than the largest page the program "
                                              "writes, 329 × 1500 mm");
        const QString question = QStringLiteral("The chart cannot be saved as TIFF pages or measured by the scanner: ") +
                                 reason + QStringLiteral(".\nImport it all the same?");
        const int before = ChartCount();
        QSize offered;
        // The handler records the offered columns and rows, then accepts them unchanged.
        const auto acceptOffered = [&offered](QDialog *dialog) {
            offered = QSize(dialog->findChild<QSpinBox *>("spinColumn")->value(),
                            dialog->findChild<QSpinBox *>("spinRow")->value());
            dialog->accept();
        };
        // Answered No first and Yes second. Each run opens the file, asks for a layout, then asks
        // the question; only Yes stores a chart.
        for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
            ExpectOpen(path, 3);
            m_script->ExpectDialog(QStringLiteral("CVCInputChartLayout"), acceptOffered);
            m_script->ExpectAsk(question, answer);
            m_window->actionFileOpenTriggered();
            QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
            QCOMPARE(offered, QSize(60, 167));
            // The question's default button is No, so pressing Enter does not import.
            QCOMPARE(m_script->Calls().last().defaultButton, QMessageBox::No);
            QCOMPARE(ChartCount(), before + (answer == QMessageBox::Yes ? 1 : 0));
        }
        QVERIFY(Messages().isEmpty());

        ChartGuard stored;
        QCOMPARE(m_model->ReadDesignationChart(LastChartId(), &stored.chart), 0);
        QCOMPARE(stored.chart.ChartPatchCount, 9999);
        // Stored sizes are in hundredths of a millimetre: 370 mm is 37000 and 1012 mm is 101200.
        QCOMPARE(stored.chart.Sheets[0].Width, 37000);
        QCOMPARE(stored.chart.Sheets[0].Height, 101200);

        SelectChart(LastChartId());
        m_script->ExpectWarn(QStringLiteral("Tiff image cannot be created."));
        m_window->actionSaveImageDesignationTriggered();
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        QCOMPARE(m_script->Calls().last().informativeText, reason);
        // The warning carries the same reason text as the import question, and no save dialog
        // opens.
        QCOMPARE(Count(ScriptedPresenter::Kind::SaveFile), 0);
    }

    // The editor opens on a chart with no measurements, on a chart that has them, and on a
    // measurement; each is closed declining to save.
    void modify()
    {
        // A chart without measurements: edit mode, its pages, a changed layout may be saved over it.
        ChartGuard extra;
        MakeChart(&extra.chart, 1, 2, 2);
        QCOMPARE(m_model->CreateDesignationChart(&extra.chart), 0);
        const int plain = LastChartId();
        // Returns a handler bound to seen: it adds a layout patch area, then records whether
        // pushSave is enabled.
        const auto addAreaThenSave = [](EditorSeen *seen) {
            return [seen](QDialog *dialog) {
                dialog->findChild<QToolButton *>("pushAddLayoutPatchArea")->click();
                seen->saveAfterNewArea = dialog->findChild<QPushButton *>("pushSave")->isEnabled();
            };
        };
        EditorSeen seen;
        ExpectEditor(&seen, true, addAreaThenSave(&seen));
        Designation()->setCurrentItem(FindChart(plain));
        m_window->findChild<QPushButton *>("pushEditChart")->click();
        QCOMPARE(seen.mode, 0);
        QCOMPARE(seen.status, int(CModel::StatusChartEdit));
        QCOMPARE(seen.pageCount, 1);
        // A chart with no measurement has no captured page behind its one page, so the width is 0.
        QCOMPARE(seen.imageWidth, 0);
        QVERIFY(seen.saveAfterNewArea);
        QCOMPARE(m_model->GetOperationState(), int(CModel::StatusMainWindow));

        // A chart with measurements keeps its layout.
        EditorSeen measured;
        ExpectEditor(&measured, true, addAreaThenSave(&measured));
        Designation()->setCurrentItem(FindChart(m_ids.qrChart));
        m_window->actionModifyDesignationTriggered();
        QVERIFY(!measured.saveAfterNewArea);

        // Over a measurement: its captured page becomes the background.
        EditorSeen over;
        ExpectEditor(&over, true);
        Designation()->setCurrentItem(FindMeasure(m_ids.completeMeasure));
        m_window->actionModifyDesignationTriggered();
        // The width of the captured page of the seeded measurement, used as the editor's
        // background.
        QCOMPARE(over.imageWidth, 16);
    }

    void modifyRefused()
    {
        // Unreadable chart file.
        QTreeWidgetItem *big = FindChart(m_ids.big100);
        // The chart stays listed, but its file is removed, so reading it fails with message 3.
        Designation()->setCurrentItem(big);
        QVERIFY(QFile::remove(Store()->DesignationChartPath(m_ids.big100)));
        ExpectMessages({3});
        m_window->actionModifyDesignationTriggered();
        QCOMPARE(Messages(), QList<int>{3});

        // A stored chart the editor cannot hold.
        ChartGuard tall;
        // A chart stored through the store's own check that the editor then refuses: message 3
        // again, no dialog, and the tree keeps its item count.
        MakeChart(&tall.chart, 1, 245, 1);
        QCOMPARE(Store()->CreateDesignationChart(&tall.chart), 0);
        Designation()->setCurrentItem(FindChart(LastChartId()));
        const int items = Designation()->topLevelItemCount();
        ExpectMessages({3});
        m_window->actionModifyDesignationTriggered();
        QCOMPARE(Messages(), (QList<int>{3, 3}));
        QCOMPARE(Count(ScriptedPresenter::Kind::Dialog), 0);
        QCOMPARE(m_model->GetOperationState(), int(CModel::StatusMainWindow));
        QCOMPARE(Designation()->topLevelItemCount(), items);
    }

    void registerRecognition()
    {
        // A second recognition with records, copied from the seeded one.
        ChartGuard chart;
        // The measurement sheets are initialised and cleared by hand around the copy, while the
        // chart uses a ChartGuard.
        MeasurementDataSheets measurement;
        InitMeasureFileData(&measurement);
        QCOMPARE(m_model->ReadRecognitionMeasure(m_ids.recognition, &chart.chart, &measurement), 0);
        int second = 0;
        QCOMPARE(Store()->CreateRecognitionMeasure(&second, chart.chart, &measurement), 0);
        ClearMeasureFileData(&measurement);

        const int before = ChartCount();
        // Both records are selected with the seeded one current; a single chart is expected.
        Recognition()->clearSelection();
        Recognition()->setCurrentItem(FindRecognition(m_ids.recognition));
        FindRecognition(m_ids.recognition)->setSelected(true);
        FindRecognition(second)->setSelected(true);
        m_window->actionRegisterChartRecognitionTriggered();
        QCOMPARE(ChartCount(), before + 1);
        QVERIFY(Messages().isEmpty());

        // With the second record's file removed, registering it gives message 58 and adds no
        // chart.
        QVERIFY(QFile::remove(Store()->RecognitionMeasurePath(second)));
        Recognition()->clearSelection();
        Recognition()->setCurrentItem(FindRecognition(second));
        FindRecognition(second)->setSelected(true);
        ExpectMessages({58});
        m_window->actionRegisterChartRecognitionTriggered();
        QCOMPARE(ChartCount(), before + 1);
        QCOMPARE(Messages(), QList<int>{58});
    }

    // A chart picked while its data folder was swapped for another could not be read: its Save proposes the name
    // the list shows and says that it could not be read and why, not that it is damaged; nothing is written.
    void saveXmlOfAChartNotRead()
    {
        // The data folder is swapped for another one that is held. The seeded chart then cannot be
        // read, which the SheetCount of 0 shows.
        SwappedDataFolder folder(AppDataDir());
        QVERIFY(folder.IsHeld());
        QVERIFY(folder.Swap());
        Designation()->setCurrentItem(FindChart(m_ids.qrChart));
        QCOMPARE(m_model->GetChartDefinition()->SheetCount, 0);

        const QString path = Path("saved.xml");
        m_script->ExpectSaveFile(QStringLiteral("Save"), path);
        ExpectMessages({3});
        m_window->actionSaveFileDesignationTriggered();
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        const QList<ScriptedPresenter::Call> calls = m_script->Calls();
        // The save dialog is the second-to-last call and proposes the list's name, QRChart.xml,
        // inside the row's folder.
        QCOMPARE(calls.at(calls.size() - 2).folder, m_dir->path() + QStringLiteral("/QRChart.xml"));
        QCOMPARE(calls.last().informativeText,
                 QStringLiteral("QRChart: the data folder was replaced by another folder while Varemo ran"));
        QVERIFY(!QFileInfo::exists(path));
        // The swapped folder keeps one note of what happened.
        QCOMPARE(folder.notes.size(), 1);
    }

    void saveXml()
    {
        SelectChart(m_ids.qrChart);
        const QString path = Path("saved.xml");
        m_script->ExpectSaveFile(QStringLiteral("Save"), path);
        m_window->actionSaveFileDesignationTriggered();
        QCOMPARE(m_script->Calls().last().folder, m_dir->path() + QStringLiteral("/QRChart.xml"));
        QCOMPARE(m_script->Calls().last().filter, QStringLiteral("xml File (*.xml)"));

        ChartGuard back;
        int kind = 0;
        int count = 0;
        // The saved file is read back with filter 0 and compared field by field with the
        // definition the window holds, including every patch of sheet 0.
        QCOMPARE(m_model->ImportChartDefinition(&back.chart, &kind, &count, path, 0), 0);
        const ChartDefinitionDataSheets &shown = *m_model->GetChartDefinition();
        QCOMPARE(back.chart.ChartName, shown.ChartName);
        QCOMPARE(back.chart.SheetCount, shown.SheetCount);
        QCOMPARE(back.chart.Barcode, shown.Barcode);
        QCOMPARE(back.chart.Sheets[0].PatchCount, shown.Sheets[0].PatchCount);
        for (int p = 0; p < shown.Sheets[0].PatchCount; ++p) {
            const ChartDefinitionData::PatchColor &a = back.chart.Sheets[0].Patches[p];
            const ChartDefinitionData::PatchColor &b = shown.Sheets[0].Patches[p];
            QCOMPARE(a.ID, b.ID);
            QVERIFY(IsSamePatchPosition(a, b));
            QCOMPARE(a.ColorValue[0], b.ColorValue[0]);
        }
    }

    void tiffLimits()
    {
        SelectChart(m_ids.qrChart);
        ChartDefinitionDataSheets *chart = m_model->GetChartDefinition();
        // 17 characters is refused with the warning before any file dialog opens.
        chart->ChartName = QStringLiteral("ABCDEFGHIJKLMNOPQ");
        m_script->ExpectWarn(QStringLiteral("The chart name is too long. If you want save the TIFF image of the chart "
                                            "with QR code, please be less than 16 characters."));
        m_window->actionSaveImageDesignationTriggered();

        // 16 characters is accepted; the first page file is named from path with page index 0.
        chart->ChartName = QStringLiteral("ABCDEFGHIJKLMNOP");
        const QString path = Path("sixteen.tiff");
        m_script->ExpectSaveFile(QStringLiteral("Save"), path);
        m_window->actionSaveImageDesignationTriggered();
        QVERIFY(QFile::exists(CModel::ChartImagePageFileName(path, 0)));
        QCOMPARE(m_script->Calls().last().filter, kTiffFilter);
        QCOMPARE(m_script->Calls().last().folder, m_dir->path() + QStringLiteral("/QRChart.tiff"));

        // Pages: 101 refused; 100 pass to the file dialog.
        SelectChart(m_ids.big101);
        // Barcode is set on the loaded definition, so the page limit for QR charts applies. 101
        // pages is refused and 100 pages reaches the file dialog.
        m_model->GetChartDefinition()->Barcode = 1;
        m_script->ExpectWarn(QStringLiteral("The chart is too many pages. If you want save the TIFF image of the chart "
                                            "with QR code, please be less than 100 pages."));
        m_window->actionSaveImageDesignationTriggered();
        SelectChart(m_ids.big100);
        ChartDefinitionDataSheets *big = m_model->GetChartDefinition();
        big->Barcode = 1;
        // Codes right of the grid: no question of the code's place before the file dialog.
        for (int p = 0; p < big->SheetCount; ++p)
            big->Sheets[p].BarcodeLeftTopX = 12000;
        m_script->ExpectSaveFile(QStringLiteral("Save"), QString());
        m_window->actionSaveImageDesignationTriggered();
    }

    void tiffOutOfPrintRange()
    {
        SelectChart(m_ids.qrChart);
        // The first placement is moved down to 9000, which the window treats as outside the print
        // range.
        m_model->GetChartDefinition()->Sheets[0].Placements[0].LeftTopY = 9000;
        const QString question = QStringLiteral("A patch exists out of a print range.\nDo want to save image data?");
        m_script->ExpectAsk(question, QMessageBox::No);
        m_window->actionSaveImageDesignationTriggered();
        // No stops before the save dialog. Yes continues to it, and exactly one page file is
        // written.
        m_script->ExpectAsk(question, QMessageBox::Yes).ExpectSaveFile(QStringLiteral("Save"), Path("range.tiff"));
        m_window->actionSaveImageDesignationTriggered();
        QVERIFY(QFile::exists(CModel::ChartImagePageFileName(Path("range.tiff"), 0)));
        QCOMPARE(QDir(m_dir->path()).entryList({"*.tiff"}).size(), 1);
    }

    // An imported chart whose QR code, drawn at the size its text needs with its quiet zone, would cover patches
    // is said with the chart editor's words after the import and again at "Save Tiff image data"; the user may go
    // on. The code stored 2 mm wide lies 1.8 mm left of the grid, so only the code as drawn reaches it: the page
    // written shows part of the first top-row patch white. A chart whose code keeps clear is taken without a word.
    void importedQrCodeOverPatches_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("over");
        QTest::newRow("code drawn over the patches") << "chart_qr_over_patches.xml" << true;
        QTest::newRow("code clear of the patches") << "chart_two_pages_qr.xml" << false;
    }
    void importedQrCodeOverPatches()
    {
        QFETCH(QString, file);
        QFETCH(bool, over);
        const QString problem = QStringLiteral("QR code is overlapped with patch area.\n");
        const int before = ChartCount();
        // The answers drive the expected count: Yes adds a chart and No does not. A chart whose
        // code is clear asks nothing, so its single pass counts as Yes.
        const QList<QMessageBox::StandardButton> answers =
            over ? QList<QMessageBox::StandardButton>{QMessageBox::No, QMessageBox::Yes}
                 : QList<QMessageBox::StandardButton>{QMessageBox::Yes};
        for (const QMessageBox::StandardButton answer : answers) {
            ExpectOpen(DataFile(file), 0);
            if (over)
                m_script->ExpectAsk(problem + QStringLiteral("Do want to save chart definition data?"), answer);
            m_window->actionFileOpenTriggered();
            QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
            QCOMPARE(ChartCount(), before + (answer == QMessageBox::Yes ? 1 : 0));
        }
        // Two questions for a code over the patches, one per import.
        QCOMPARE(Count(ScriptedPresenter::Kind::Ask), over ? 2 : 0);
        QVERIFY(Messages().isEmpty());

        SelectChart(LastChartId());
        const QString path = Path("qr.tiff");
        // The code over the patches is asked again at the TIFF save: No leaves without a save
        // dialog, and the queued Yes lets the next save through.
        if (over) {
            const QString question = problem + QStringLiteral("Do want to save image data?");
            m_script->ExpectAsk(question, QMessageBox::No);
            m_window->actionSaveImageDesignationTriggered();
            QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
            QCOMPARE(Count(ScriptedPresenter::Kind::SaveFile), 0);
            m_script->ExpectAsk(question, QMessageBox::Yes);
        }
        m_script->ExpectSaveFile(QStringLiteral("Save"), path);
        m_window->actionSaveImageDesignationTriggered();
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        // The count reaches 4: two questions from the imports and two from the saves.
        QCOMPARE(Count(ScriptedPresenter::Kind::Ask), over ? 4 : 0);

        // The first top-row patch (pure blue) as printed, at 300 dpi, a pixel in from its edges.
        const QImage page(CModel::ChartImagePageFileName(path, 0));
        QVERIFY(!page.isNull());
        const ChartDefinitionData::Sheet &sheet = m_model->GetChartDefinition()->Sheets[0];
        // Converts hundredths of a millimetre to 300-dpi pixels: 2540 (one inch) gives 300, and
        // 1000 gives 118.
        const auto pixels = [](int length) { return int(qint64(length) * 300 / 2540); };
        const ChartDefinitionData::AreaPlacement &grid = sheet.Placements[0];
        int white = 0, inside = 0;
        // Scans the first placement's first patch, a pixel in from each edge, counting pure white
        // pixels.
        for (int y = pixels(grid.LeftTopY) + 1; y < pixels(grid.LeftTopY + grid.PatchHeight) - 1; ++y) {
            for (int x = pixels(grid.LeftTopX) + 1; x < pixels(grid.LeftTopX + grid.PatchWidth) - 1; ++x, ++inside)
                white += page.pixel(x, y) == qRgb(255, 255, 255) ? 1 : 0;
        }
        // The patch must cover enough pixels for the white share to mean something.
        QVERIFY(inside > 100);
        if (over)
            QVERIFY2(white > inside / 10, qPrintable(QStringLiteral("%1 of %2 white").arg(white).arg(inside)));
        else
            QCOMPARE(white, 0);
    }

    // A QR code moved into the page's bottom margin: the editor's other words, asked first.
    void tiffQrCodeOutOfPrintRange()
    {
        SelectChart(m_ids.qrChart);
        ChartDefinitionData::Sheet &sheet = m_model->GetChartDefinition()->Sheets[0];
        // The code is placed 3300 units above the page's bottom edge, in its margin; the question
        // about the code comes first, and No opens no save dialog.
        sheet.BarcodeLeftTopY = sheet.Height - 3300;
        m_script->ExpectAsk(QStringLiteral("QR Code exists out of a print range.\nDo want to save image data?"),
                            QMessageBox::No);
        m_window->actionSaveImageDesignationTriggered();
        QCOMPARE(Count(ScriptedPresenter::Kind::SaveFile), 0);
    }

    void tiffOverwrite_data()
    {
        // Each row creates an empty file; only a name in the page-file form of the chosen name
        // gets the overwrite question.
        QTest::addColumn<QString>("existing");
        QTest::addColumn<bool>("asked");
        QTest::newRow("page file") << "abc_001.tiff" << true;
        QTest::newRow("other numbering") << "abc_1.tiff" << false;
        QTest::newRow("longer name") << "abcdef.tiff" << false;
        // The chosen name itself is never written, since pages go to numbered files beside it, so
        // it is not asked about.
        QTest::newRow("the chosen name itself") << "abc.tiff" << false;
    }
    void tiffOverwrite()
    {
        QFETCH(QString, existing);
        QFETCH(bool, asked);
        QFile file(Path(existing));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        SelectChart(m_ids.qrChart);
        const QString chosen = Path("abc.tiff");
        m_script->ExpectSaveFile(QStringLiteral("Save"), chosen);
        // Declining the overwrite reopens the save dialog on the chosen name. That dialog is then
        // cancelled, and the existing file stays empty.
        if (asked) {
            m_script->ExpectAsk(existing + kOverwrite, QMessageBox::No)
                .ExpectSaveFile(QStringLiteral("Save"), QString());
        }
        m_window->actionSaveImageDesignationTriggered();
        if (asked) {
            QCOMPARE(m_script->Calls().last().folder, chosen);
            QCOMPARE(QFileInfo(Path(existing)).size(), 0);
        } else {
            QVERIFY(QFileInfo(CModel::ChartImagePageFileName(chosen, 0)).size() > 0);
        }
    }

    void tiffWithBlockedSettings()
    {
        SelectChart(m_ids.qrChart);
        // The settings file is replaced by a folder, so saving settings fails, as SetLastFolder's
        // nonzero result shows. The TIFF page must still be written.
        const QString settings = AppDataDir() + QStringLiteral("/Setting.bin");
        QVERIFY(QFile::remove(settings));
        QVERIFY(QDir().mkpath(settings + QStringLiteral("/blocked")));
        QVERIFY(m_model->SetLastFolder(m_dir->path()) != 0);
        const QString path = Path("blocked.tiff");
        m_script->ExpectSaveFile(QStringLiteral("Save"), path);
        m_window->actionSaveImageDesignationTriggered();
        QVERIFY(QFile::exists(CModel::ChartImagePageFileName(path, 0)));
    }

    void exportRefusals()
    {
        // A recognition record as the current item gives message 49.
        Recognition()->setCurrentItem(Recognition()->topLevelItem(0));
        ExpectMessages({49});
        m_window->actionFileSaveMeasureDataTriggered();
        QCOMPARE(Messages(), QList<int>{49});

        // A chart with no recognition record current gives message 2.
        Designation()->setCurrentItem(FindChart(m_ids.qrChart));
        QVERIFY(!Recognition()->currentItem());
        ExpectMessages({2});
        m_window->actionFileSaveMeasureDataTriggered();
        QCOMPARE(Messages(), (QList<int>{49, 2}));

        Designation()->setCurrentItem(FindMeasure(m_ids.completeMeasure));
        // A measurement with no condition selected in the mask gives message 59; none of the three
        // opens a save dialog.
        SetConditions([](Setting::MeasureConditionSetting &block) { block.ConditionMask = 0; });
        ExpectMessages({59});
        m_window->actionFileSaveMeasureDataTriggered();
        QCOMPARE(Messages(), (QList<int>{49, 2, 59}));
        QCOMPARE(Count(ScriptedPresenter::Kind::SaveFile), 0);
    }

    void exportFiles()
    {
        // Two conditions, one file each, named by the model; the second exists already.
        SetConditions([](Setting::MeasureConditionSetting &block) { block.ConditionMask = 0x3; });
        Designation()->setCurrentItem(FindMeasure(m_ids.completeMeasure));
        const QStringList filters = OutputFormatFilters();
        const QString path = Path("run.txt");
        const QString first = m_model->BuildMeasurementFileName(path, 0);
        const QString second = m_model->BuildMeasurementFileName(path, 1);
        QVERIFY(first != second);
        // Only the second condition's file exists beforehand, so it is the only one asked about.
        QFile existing(second);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();

        // The first overwrite question is declined and the dialog returns; the second is accepted.
        // Both dialogs choose filter 5.
        m_script->ExpectSaveFile(QStringLiteral("Save"), path, filters.at(5))
            .ExpectAsk(QFileInfo(second).fileName() + kOverwrite, QMessageBox::No)
            .ExpectSaveFile(QStringLiteral("Save"), path, filters.at(5))
            .ExpectAsk(QFileInfo(second).fileName() + kOverwrite, QMessageBox::Yes);
        m_window->actionFileSaveMeasureDataTriggered();
        const QList<ScriptedPresenter::Call> &calls = m_script->Calls();
        // The first dialog proposes filter 3, with a name built from the chart name and the
        // measurement id padded to five digits, e.g. 7 gives "QRChart_00007".
        QCOMPARE(calls.at(0).selectedFilter, filters.at(3));
        QCOMPARE(calls.at(0).folder, m_dir->path() + QStringLiteral("/QRChart_") +
                                         QStringLiteral("%1").arg(m_ids.completeMeasure, 5, 10, QLatin1Char('0')) +
                                         OutputFormatExtension(3));
        // The second dialog proposes the filter chosen in the first, which the model keeps as 5.
        QCOMPARE(calls.at(2).selectedFilter, filters.at(5));
        QCOMPARE(m_model->GetSaveFilterIndex(), 5);
        QVERIFY(QFileInfo(first).size() > 0);
        QVERIFY(QFileInfo(second).size() > 0);
        // The chosen name itself is not written, only the per-condition files.
        QVERIFY(!QFile::exists(path));

        // One file for all conditions: no question, the chosen name.
        Setting::UserEnvironment environment = *m_model->GetUserEnvironment();
        // With all conditions in one file there is no overwrite question; the chosen name is
        // written and the per-condition name is not.
        environment.AllConditionsInOneFile = 1;
        QCOMPARE(m_model->SetUserEnvironment(environment), 0);
        const QString single = Path("single.txt");
        m_script->ExpectSaveFile(QStringLiteral("Save"), single, filters.at(5));
        m_window->actionFileSaveMeasureDataTriggered();
        QVERIFY(QFileInfo(single).size() > 0);
        QVERIFY(!QFile::exists(m_model->BuildMeasurementFileName(single, 0)));
    }

    // A save the system refuses keeps its box and says below it which file failed and why.
    void refusedSavesSayWhy_data()
    {
        // Every action is paired with every refusal case in kRefusedWrites, giving one row each.
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        for (const char *action : {"xml", "tiff", "export"}) {
            for (const RefusedWriteCase &c : kRefusedWrites)
                QTest::addRow("%s, %s", action, c.name) << action << int(c.kind) << QString::fromLatin1(c.reason);
        }
    }
    void refusedSavesSayWhy()
    {
        QFETCH(QString, action);
        QFETCH(int, kind);
        QFETCH(QString, reason);
        Setting::UserEnvironment environment = *m_model->GetUserEnvironment();
        // One file for all conditions, so the export writes the chosen name itself.
        environment.AllConditionsInOneFile = 1;
        QCOMPARE(m_model->SetUserEnvironment(environment), 0);
        const bool tiff = action == QLatin1String("tiff");
        // The file the window's choice makes: the TIFF save writes page files beside the chosen name.
        const QString written = PrepareRefusedWrite(m_dir->path(), RefusedWrite(kind),
                                                    tiff ? QStringLiteral("out_001.tiff") : QStringLiteral("out.txt"));
        // An empty path means this refusal cannot be set up here, so the row is skipped.
        if (written.isEmpty())
            QSKIP("this refusal cannot be made here");
        // TIFF pages are written beside the chosen name, so out.tiff is chosen in the folder of
        // the refused page.
        const QString chosen = tiff ? QFileInfo(written).path() + QStringLiteral("/out.tiff") : written;

        // What stands in a page's place is refused before anything is asked or written.
        m_script->ExpectSaveFile(QStringLiteral("Save"), chosen);
        // TIFF refusals come as a warning, and the other saves as message 2.
        if (tiff)
            m_script->ExpectWarn(QStringLiteral("Tiff image cannot be created."));
        else
            ExpectMessages({2});
        {
            const RefusedWriteScope refusing{RefusedWrite(kind)};
            if (action == QLatin1String("xml")) {
                SelectChart(m_ids.qrChart);
                m_window->actionSaveFileDesignationTriggered();
            } else if (tiff) {
                // Without its QR code: the code's picture is the scanner's to write.
                SelectChart(m_ids.qrChart);
                // Barcode off, so the first file written is the page, not the QR picture;
                // tiffQrPictureFailsFirst covers the picture.
                m_model->GetChartDefinition()->Barcode = 0;
                m_window->actionSaveImageDesignationTriggered();
            } else {
                Designation()->setCurrentItem(FindMeasure(m_ids.completeMeasure));
                m_window->actionFileSaveMeasureDataTriggered();
            }
        }
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        const ScriptedPresenter::Call &box = m_script->Calls().last();
        // Each refusal ends with the refused path in native separators, then ": " and the case's
        // reason.
        QCOMPARE(box.informativeText, QDir::toNativeSeparators(written) + QStringLiteral(": ") + reason);
    }

    // On a full disk the chart's QR picture, made before its page, fails first: the picture and the system's reason
    // stand below the warning, and no page is left.
    void tiffQrPictureFailsFirst()
    {
        SelectChart(m_ids.qrChart);
        // The seeded QR chart has Barcode 1, so the picture is made before its page.
        QCOMPARE(m_model->GetChartDefinition()->Barcode, 1);
        m_script->ExpectSaveFile(QStringLiteral("Save"), Path("qr.tiff"))
            .ExpectWarn(QStringLiteral("Tiff image cannot be created."));
        {
            const RefusedWriteScope refusing{RefusedWrite::FullDisk};
            m_window->actionSaveImageDesignationTriggered();
        }
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        // The picture is written to the application's data location; under the full-disk scope it
        // is the file that fails.
        const QString picture =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/barcode_image.tiff");
        QCOMPARE(m_script->Calls().last().informativeText,
                 QDir::toNativeSeparators(picture) +
                     QStringLiteral(": the file would be larger than this user may write"));
        // No page file is left in the row's folder.
        QCOMPARE(QDir(m_dir->path()).entryList({"*.tiff"}, QDir::Files), QStringList());
    }

    // Refused with no file of its own failing: the result code's plain reason stands below the warning.
    void tiffWithoutPatchesSaysWhy()
    {
        SelectChart(m_ids.qrChart);
        ChartDefinitionDataSheets *chart = m_model->GetChartDefinition();
        // With no QR code and no patches on sheet 0, no file fails, so the warning carries the
        // generic reason.
        chart->Barcode = 0;
        chart->Sheets[0].PatchCount = 0;
        m_script->ExpectSaveFile(QStringLiteral("Save"), Path("empty.tiff"))
            .ExpectWarn(QStringLiteral("Tiff image cannot be created."));
        m_window->actionSaveImageDesignationTriggered();
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        QCOMPARE(m_script->Calls().last().informativeText, QStringLiteral("the page could not be made or written"));
        QCOMPARE(QDir(m_dir->path()).entryList({"*.tiff"}, QDir::Files), QStringList());
    }

    void exportWithoutPaperWhite()
    {
        // Densities are shown relative to paper white for condition 0 only. The measurement has
        // none, so message 33 comes before the save dialog.
        SetConditions([](Setting::MeasureConditionSetting &block) {
            block.DensityShown = 1;
            block.WhiteReference = 1;
            block.ConditionMask = 0x1;
        });
        Designation()->setCurrentItem(FindMeasure(m_ids.completeMeasure));
        const QString path = Path("white.txt");
        ExpectMessages({33});
        m_script->ExpectSaveFile(QStringLiteral("Save"), path);
        m_window->actionFileSaveMeasureDataTriggered();
        QCOMPARE(Messages(), QList<int>{33});
        // The window turns WhiteReference off in the stored condition and then writes the file.
        QCOMPARE(m_model->GetMeasurementCondition(0)->WhiteReference, 0);
        QVERIFY(QFileInfo(m_model->BuildMeasurementFileName(path, 0)).size() > 0);
    }
};

// Builds the test executable's main, which runs every private slot with init and cleanup around
// it.
QTEST_MAIN(TestFileActions)
#include "test_fileactions.moc"
