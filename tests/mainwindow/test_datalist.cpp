// The main window's data list on the seeded store: how the trees are filled and rebuilt, checks that register and
// delete scanner jobs, renames, context menus, column visibility, new items, a chart found by its QR code, and
// deletions. Boxes and menus go to a scripted presenter; the scanner is the simulated one in manual delivery.
#include "tests/app/modelfixture.h"
#include "tests/app/swappedfolder.h"
#include "tests/files/refusedwrites.h"

#include "app/constants.h"
#include "app/datafolder.h"
#include "app/documentdata.h"
#include "app/documentfiles.h"
#include "app/messagetables.h"
#include "app/recordhelpers.h"
#include "app/storeconventions.h"
#include "app/storeio.h"
#include "app/unithelpers.h"
#include "app/model.h"
#include "mainwindow/vcmainwindow.h"
#include "tests/mainwindow/datalistitems.h"
#include "programfixture.h"
#include "scriptedpresenter.h"
#include "textfit.h"
#include "translated.h"
#include "app/widgets/widgethelpers.h"

#include <QDir>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The background the window gives a marked item. MarkedColumns matches it exactly, so a brush of
// any other colour or style counts as unmarked.
const QColor kErrorColor(239, 182, 197);
// The exact question both delete actions ask first. ExpectAsk matches this text, so every delete
// check depends on this wording.
const QString kDeleteQuestion = QStringLiteral("Do you want to delete selected data?");

// Counts log lines that begin with the function name directly followed by an opening parenthesis,
// so a longer name that starts the same way is not counted. For example, the log
// "Orlo_RegisterJob(3)\nOrlo_DeleteJob(3)" gives 1 for either name and 0 for "Orlo_Register".
int CountCalls(const QString &log, const QString &function)
{
    return log.split(QLatin1Char('\n')).filter(QRegularExpression(QLatin1Char('^') + function + "\\(")).size();
}

// Reads the whole simulator log since it was last cleared. Connect clears it right after
// connecting, so counts taken in a check start after the connection's own calls.
int CallsSinceCleared(const QString &function)
{
    return CountCalls(QString::fromUtf8(OrloSim_CallLog()), function);
}

// The four column texts in tree order, so fill can compare a whole row at once: name, creation
// time, patch count, measurement area.
QStringList Texts(const QTreeWidgetItem *item)
{
    QStringList texts;
    for (int column = 0; column < 4; ++column)
        texts << item->text(column);
    return texts;
}

// The columns that carry the error colour.
QList<int> MarkedColumns(const QTreeWidgetItem *item)
{
    QList<int> columns;
    for (int column = 0; column < 4; ++column) {
        // Only a solid brush of exactly kErrorColor counts. An item's default brush has no
        // pattern, so a column the window never coloured is never reported.
        const QBrush brush = item->background(column);
        if (brush.style() == Qt::SolidPattern && brush.color() == kErrorColor)
            columns << column;
    }
    return columns;
}

// Resets all four columns to an empty brush. Later marks can then only come from the window call
// made after it, which is how columnsAndColours and newItems tell a fresh mark from one set at
// fill time.
void ClearMarks(QTreeWidgetItem *item)
{
    for (int column = 0; column < 4; ++column)
        item->setBackground(column, QBrush());
}

// Only the menu's own top-level entries are listed. "Measurement Area" is one entry here, while
// the area choices in its submenu are read separately by MenuProbe.
QStringList ActionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    return texts;
}

// Records which menu opened (by its entries) and the state of its entries at that moment.
class MenuProbe : public ScriptedPresenter
{
public:
    // One snapshot per menu shown: its top-level entry texts, the checked entries found one level
    // down in submenus, and the top-level entries that were disabled at that moment.
    struct Opened {
        QStringList entries;
        QStringList checked;
        QStringList disabled;
    };
    // Grows by one each time a menu is executed. Checks compare its size before and after a
    // request to learn whether any menu opened at all.
    QList<Opened> opened;

    // The snapshot is taken before the menu goes on to the scripted presenter. The recorded
    // checked and disabled states are therefore those shown when the menu opened, not those after
    // a scripted choice such as 2x2 was made.
    QAction *ExecMenu(QMenu *menu, const QPoint &globalPoint) override
    {
        Opened o;
        o.entries = ActionTexts(menu);
        for (const QAction *action : menu->actions()) {
            if (!action->isEnabled())
                o.disabled << action->text();
            // Checked states are gathered only from submenu entries. A checked top-level action
            // would not be recorded.
            if (action->menu()) {
                for (const QAction *entry : action->menu()->actions()) {
                    if (entry->isChecked())
                        o.checked << entry->text();
                }
            }
        }
        opened << o;
        // The scripted presenter decides what is chosen. The probe only records and returns that
        // answer unchanged.
        return ScriptedPresenter::ExecMenu(menu, globalPoint);
    }
};

// Entries of a single selected chart, in order. QCOMPARE on string lists also checks the order, so
// a moved entry fails the comparison.
const QStringList kChartMenu{"Edit Name", "Save", "Edit Chart", "Save Tiff image data", "Delete",
                             "Measurement Area"};
const QStringList kMeasureMenu{"Edit Name", "Save", "Delete"};
// Two selected charts offer only Delete.
const QStringList kDesignationMultiMenu{"Delete"};
const QStringList kRecognitionMenu{"Edit Name", "Save", "Register Chart", "Delete"};
// A selection of several recognised measurements drops Edit Name and Save but keeps Register
// Chart. contextMenus shows that entry disabled once more than 100 are selected.
const QStringList kRecognitionMultiMenu{"Register Chart", "Delete"};

} // namespace

// Each check gets a new fixture from init: a seeded store, with the seeded ids in m_ids, and a
// shown window. cleanup releases everything and then fails the row if the scripted presenter
// reported problems.
class TestDatalist : public QObject
{
    Q_OBJECT

    std::unique_ptr<ModelFixture> f;
    std::unique_ptr<MenuProbe> m_script;
    std::unique_ptr<CVCMainWindow> m_window;
    // Owned by f, not by the test. It is reassigned whenever f->Make builds a new model, as in
    // Restart and longStoredNameListedCut, and cleared in cleanup once f is gone.
    CModel *m_model = nullptr;
    // Filled by SeedStore in init with the ids of the seeded charts, measurements and
    // recognitions. Every lookup by id in the checks goes through it.
    SeededStore m_ids;

    // Looked up by object name on every call rather than kept, so the result stays right after
    // m_window has been replaced by a new window.
    QTreeWidget *Designation() const { return m_window->findChild<QTreeWidget *>("treeDesignation"); }
    QTreeWidget *Recognition() const { return m_window->findChild<QTreeWidget *>("treeRecognition"); }

    // Each returns null when no item carries the id. Checks use that to see that an item is gone
    // after a delete.
    QTreeWidgetItem *ChartItem(int id) const { return ChartItemWithId(Designation(), id); }
    QTreeWidgetItem *MeasureItem(int id) const { return MeasureItemWithId(Designation(), id); }
    QTreeWidgetItem *RecognitionItem(int id) const { return RecognitionItemWithId(Recognition(), id); }
    // Returns a pointer into the model's own chart list, valid only until that list next changes.
    // A null result means the model no longer holds the chart.
    const ChartDesigData *ChartRecord(int id) const
    {
        for (const ChartDesigData &chart : *m_model->GetDesignationCharts()) {
            if (chart.ID == id)
                return &chart;
        }
        return nullptr;
    }

    // The user picks exactly these items, the first one current.
    void Select(QTreeWidget *tree, const QList<QTreeWidgetItem *> &items)
    {
        // The selection is cleared first so that items picked earlier do not stay selected. The
        // first item is made current before any item is selected. An empty list leaves nothing
        // selected but keeps whatever item was current.
        tree->clearSelection();
        if (!items.isEmpty())
            tree->setCurrentItem(items.first());
        for (QTreeWidgetItem *item : items)
            item->setSelected(true);
    }

    // Counts every Record box shown so far in the current check whose text equals that of the
    // numbered message table entry. Repeated boxes are therefore counted, not hidden.
    int RecordCount(int message) const
    {
        int count = 0;
        for (const ScriptedPresenter::Call &call : m_script->Calls()) {
            if (call.kind == ScriptedPresenter::Kind::Record && call.text == FindMessageRecord(message).text)
                ++count;
        }
        return count;
    }

    void Connect()
    {
        // ConnectUsb returns 0 on success. Clearing the log afterwards leaves out the calls the
        // connection itself made.
        QCOMPARE(f->ConnectUsb(), 0);
        OrloSim_ClearCallLog();
    }

    // Settings > Environment, Change, the named data group chosen and both dialogs closed with OK.
    void ExpectDataGroupSwitch(const QString &name)
    {
        // The expectations are queued in the order the dialogs appear. Change is clicked before
        // OK, so the data-group dialog it brings up is answered by the second script, and OK on
        // the settings dialog applies the result.
        m_script->ExpectDialog(QStringLiteral("CVCSetting"), [](QDialog *d) {
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("pushChange")), Qt::LeftButton);
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
        });
        m_script->ExpectDialog(QStringLiteral("CVCSelectMeasDataEnvironment"), [name](QDialog *d) {
            auto *table = d->findChild<QTableWidget *>(QStringLiteral("tableDataGroup"));
            const QList<QTableWidgetItem *> rows = table->findItems(name, Qt::MatchExactly);
            // Exactly one row must carry the name. With none or several, the switch could not be
            // said to pick the named group.
            QCOMPARE(rows.size(), 1);
            table->setCurrentCell(rows.first()->row(), 0);
            QTest::mouseClick(d->findChild<QPushButton *>(QStringLiteral("pushOK")), Qt::LeftButton);
        });
    }

    // A new start over the same data folder: a new model, its window restored but not yet shown.
    void Restart()
    {
        // Make builds a new model over the same data folder. The fixture's own window is released
        // so that only m_window shows this model.
        QVERIFY(f->Make());
        f->window.reset();
        m_model = f->model.get();
        Setting::UserEnvironment environment = *m_model->GetUserEnvironment();
        environment.AutoConnect = false; // the defaults would connect the scanner
        QCOMPARE(m_model->SetUserEnvironment(environment), 0);
        m_window = std::make_unique<CVCMainWindow>(m_model);
        // The window is deliberately not shown here. The start-up checks show it themselves, to
        // see that no box appears before the window is on screen.
        QCOMPARE(m_window->RestoreWindowState(), 0);
    }

private slots:
    // Built once for all checks, so that FindMessageRecord can turn message numbers into the texts
    // that the boxes are compared against.
    void initTestCase() { BuildMessageTables(); }

    // The same start as Restart, but the store is seeded before the window is made. The window is
    // therefore built over the three seeded charts, the QR chart's two measurements and the two
    // recognitions.
    void init()
    {
        f = std::make_unique<ModelFixture>();
        QVERIFY(f->Make());
        f->window.reset();
        m_model = f->model.get();
        Setting::UserEnvironment environment = *m_model->GetUserEnvironment();
        environment.AutoConnect = false;
        QCOMPARE(m_model->SetUserEnvironment(environment), 0);
        QVERIFY(SeedStore(CModelAccess::DocumentData(*m_model), &m_ids));
        m_script = std::make_unique<MenuProbe>();
        m_window = std::make_unique<CVCMainWindow>(m_model);
        QCOMPARE(m_window->RestoreWindowState(), 0);
        m_window->show();
    }

    // Release first, check after: a failed row leaves no presenter, window or model to the next one.
    void cleanup()
    {
        // Puts back the screen area changed by firstStartShowsTheListedDocumentsWhole, so no later
        // check starts on a faked screen.
        SetAvailableScreenArea(QRect());
        // Read before anything is released, because the presenter's state goes with it. When there
        // is no probe the check counts as done.
        const bool done = !m_script || m_script->Done();
        const QString problems = m_script ? m_script->Problems() : QString();
        m_window.reset();
        m_script.reset();
        f.reset();
        m_model = nullptr;
        QVERIFY2(done, qPrintable(problems));
    }

    // A chart that an earlier version stored under a name no rename would take: the next start lists it with the
    // name cut to a name's length, and it opens under that name.
    void longStoredNameListedCut()
    {
        // Whichever chart is first in the model's list. Its id is all the check needs.
        const int id = m_model->GetDesignationCharts()->first().ID;
        const QString path = CModelAccess::DocumentData(*m_model)->DesignationChartPath(id);
        {
            ChartDesigData record;
            ChartDefinitionDataSheets chart;
            InitChartDefinitionData(&chart);
            const int read = ReadChartFile(&record, &chart, path);
            // The file is written directly with SaveChartFile, so no rename check applies. The
            // name is 100 A's followed by 50000 B's, far over the 100 characters that chartRenames
            // shows to be refused.
            record.ChartName = QString(100, QLatin1Char('A')) + QString(50000, QLatin1Char('B'));
            // The chart is saved only if the read worked, so a failed read stays the result. The
            // definition is cleared before QCOMPARE, because a failing QCOMPARE returns at once
            // and would otherwise leave it allocated.
            const int saved = read == kDocumentOk ? SaveChartFile(path, &record, chart) : read;
            ClearChartDefinitionData(&chart);
            QCOMPARE(saved, kDocumentOk);
        }
        // The window goes before Make replaces the model it points at.
        m_window.reset();
        QVERIFY(f->Make());
        m_model = f->model.get();
        m_window = std::make_unique<CVCMainWindow>(m_model);
        QCOMPARE(m_window->RestoreWindowState(), 0);
        m_window->show();
        // The expected name is the first 100 characters, all A's, so none of the B's may survive
        // anywhere.
        const QString cut(100, QLatin1Char('A'));
        QTreeWidgetItem *item = ChartItem(id);
        QVERIFY(item);
        QCOMPARE(item->text(0), cut);
        ChartDefinitionDataSheets opened;
        InitChartDefinitionData(&opened);
        // The chart is opened through the model, not read from the tree, to show that the opened
        // definition carries the same cut name.
        const int result = m_model->ReadDesignationChart(id, &opened);
        const QString name = opened.ChartName;
        // Cleared before the comparisons for the same reason as above: a failing QCOMPARE returns
        // early.
        ClearChartDefinitionData(&opened);
        QCOMPARE(result, 0);
        QCOMPARE(name, cut);
    }

    void fill()
    {
        QTreeWidget *designation = Designation();
        // Three seeded charts, known elsewhere by the names QRChart, Big100 and Big101.
        QCOMPARE(designation->topLevelItemCount(), 3);
        for (const ChartDesigData &record : *m_model->GetDesignationCharts()) {
            const QTreeWidgetItem *item = ChartItem(record.ID);
            QVERIFY(item);
            // Column 3 reads "1x1" for every seeded chart. contextMenus shows this text follows
            // the chart's Diameter.
            QCOMPARE(Texts(item), (QStringList{record.ChartName, record.CreateTime,
                                               QString::number(record.ChartPatchCount), "1x1"}));
            // No seeded chart has a job, so none is checked. jobChecks and rebuilds show that the
            // check follows the job number.
            QCOMPARE(item->checkState(0), Qt::Unchecked);
            QVERIFY(MarkedColumns(item).isEmpty());
        }
        const QTreeWidgetItem *qr = ChartItem(m_ids.qrChart);
        QCOMPARE(qr->text(0), QStringLiteral("QRChart"));
        // The QR chart holds both seeded measurements, one with 20 patches and one with 12. Only
        // the 12-patch one is marked, in all four columns.
        QCOMPARE(qr->childCount(), 2);
        QCOMPARE(MeasureItem(m_ids.completeMeasure)->parent(), qr);
        QCOMPARE(MeasureItem(m_ids.completeMeasure)->text(2), QStringLiteral("20"));
        QVERIFY(MarkedColumns(MeasureItem(m_ids.completeMeasure)).isEmpty());
        QCOMPARE(MeasureItem(m_ids.incompleteMeasure)->text(2), QStringLiteral("12"));
        QCOMPARE(MarkedColumns(MeasureItem(m_ids.incompleteMeasure)), (QList<int>{0, 1, 2, 3}));

        QTreeWidget *recognition = Recognition();
        QCOMPARE(recognition->topLevelItemCount(), 3);
        // The fixed "<Freeform Chart>" row comes before the two seeded recognitions. rebuilds and
        // the delete checks show it stays first.
        QCOMPARE(recognition->topLevelItem(0)->text(0), QStringLiteral("<Freeform Chart>"));
        QVERIFY(MarkedColumns(RecognitionItem(m_ids.recognition)).isEmpty());
        // A recognition with 0 records is marked in all four columns, the same way as the
        // incomplete measurement.
        QCOMPARE(RecognitionItem(m_ids.emptyRecognition)->text(2), QStringLiteral("0"));
        QCOMPARE(MarkedColumns(RecognitionItem(m_ids.emptyRecognition)), (QList<int>{0, 1, 2, 3}));

        // The default column choice: date and patch count shown, measurement area hidden.
        for (QTreeWidget *tree : {designation, recognition}) {
            QVERIFY(!tree->isColumnHidden(1));
            QVERIFY(!tree->isColumnHidden(2));
            QVERIFY(tree->isColumnHidden(3));
        }
    }

    // At the first start on a screen with room for it, before the user arranges the docks, both trees show their
    // headers and the listed documents whole without hovering for a tooltip, a longer chart name included.
    void firstStartShowsTheListedDocumentsWhole()
    {
        const QString name = QStringLiteral("PressCheck_Coated_2026");
        // The chart is renamed through the tree, so the longer name is stored before the window is
        // rebuilt and has to fit at the first start.
        Select(Designation(), {ChartItem(m_ids.big100)});
        ChartItem(m_ids.big100)->setText(0, name);
        QCOMPARE(ChartRecord(m_ids.big100)->ChartName, name);
        m_window.reset();
        // A new window on a 1920x1080 available area, so it makes its first-start layout for a
        // screen of that size.
        SetAvailableScreenArea(QRect(0, 0, 1920, 1080));
        m_window = std::make_unique<CVCMainWindow>(m_model);
        QCOMPARE(m_window->RestoreWindowState(), 0);
        m_window->show();
        // Waiting until the window is exposed lets the layout settle before
        // FindCutTextsAtFirstSight looks for text that is cut.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(ChartItem(m_ids.big100)->text(0), name);
        const QStringList cut =
            FindCutTextsAtFirstSight(m_window.get()).filter(QRegularExpression("treeDesignation|treeRecognition"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    void rebuilds()
    {
        // Read twice so that the second rebuild must replace the first rather than add to it. The
        // counts below must stay as seeded.
        QCOMPARE(m_model->ReadAllDocuments(), 0);
        QCOMPARE(m_model->ReadAllDocuments(), 0);
        QCOMPARE(Designation()->topLevelItemCount(), 3);
        QCOMPARE(ChartItem(m_ids.qrChart)->childCount(), 2);
        QCOMPARE(Recognition()->topLevelItemCount(), 3);
        QCOMPARE(Recognition()->topLevelItem(0)->text(0), QStringLiteral("<Freeform Chart>"));
        QVERIFY(RecognitionItem(m_ids.recognition) && RecognitionItem(m_ids.emptyRecognition));
        // After a rebuild the freeform row is current in the recognition tree.
        QCOMPARE(Recognition()->currentItem(), Recognition()->topLevelItem(0));

        // From lists in memory: the check follows the job number, a measurement of an unknown chart is listed under
        // a stand-in for that chart.
        QList<ChartDesigData> charts = *m_model->GetDesignationCharts();
        // A non-zero job number on the first chart must make its item checked when these lists are
        // applied, and only that item.
        charts[0].JobNumber = 7;
        QList<ChartDesigMeasureData> measures = *m_model->GetDesignationMeasurements();
        // A copy of the first measurement with a new id and chart id 999, which no chart has.
        ChartDesigMeasureData orphan = measures.first();
        orphan.ID = 4242;
        orphan.ChartID = 999;
        measures.prepend(orphan);
        // The lists are given to the window directly, so only the tree changes. It gains a fourth
        // top-level item for chart 999 to hold that measurement, while the QR chart keeps its own
        // two.
        m_window->ReadDesignationChartFinished(charts, measures);
        QCOMPARE(Designation()->topLevelItemCount(), 4);
        QCOMPARE(Designation()->topLevelItem(0)->checkState(0), Qt::Checked);
        QCOMPARE(Designation()->topLevelItem(1)->checkState(0), Qt::Unchecked);
        // ChartItem finds the item made for 999 because that item carries the id, not because a
        // chart record exists.
        QCOMPARE(MeasureItem(4242)->parent(), ChartItem(999));
        QCOMPARE(ChartItem(m_ids.qrChart)->childCount(), 2);
    }

    // A start with a damaged settings file, user-illuminant file and chart file, and a diagnosis file that cannot
    // be opened: after the first show one box names each file, where it went (or why it stays) and what the
    // program did instead; the chart's measurements stay listed under their own names, beneath a marked stand-in
    // for the chart that offers nothing to do.
    void damagedFilesAtStart()
    {
        // The window is released first, and Restart later builds a new model that reads the
        // damaged files.
        m_window.reset();
        const QString settings = AppDataDir() + QStringLiteral("/Setting.bin");
        const QString lights = AppDataDir() + QStringLiteral("/UserLight.bin");
        const QString diagnosis = AppDataDir() + QStringLiteral("/Diagnose.bin");
        // Removed first so that the link can be made at that path.
        QFile::remove(diagnosis);
        QVERIFY(QFile::link(diagnosis, diagnosis)); // a link to itself: a loop
        const QString chart = CModelAccess::DocumentData(*m_model)->DesignationChartPath(m_ids.qrChart);
        // The measurement's name is taken while the chart file is still whole, to show later that
        // the measurement keeps this name.
        const QString measureName =
            CModelAccess::DocumentData(*m_model)->FindDesignationMeasure(m_ids.completeMeasure)->ChartName;
        // Each file is truncated to the seven bytes "damaged". For the chart, the box later says
        // it "does not begin with a format version".
        for (const QString &path : {settings, lights, chart}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write("damaged"), qint64(7));
        }
        Restart();
        // A failed QVERIFY or QCOMPARE inside Restart returns only from Restart, so the check
        // stops here on its own.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(m_script->Calls().isEmpty());
        m_window->show();
        QVERIFY(m_script->Calls().isEmpty()); // not before the window is on screen
        // Queued after the show. The box must come on the next round of event processing, not
        // inside show itself.
        m_script->ExpectRecord(QStringLiteral("Some files could not be read when the program started."));
        QCoreApplication::processEvents();
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        // Finds the one file beside the given one that is named after it with ".damaged-" and some
        // suffix. It gives an empty string when there are none or several, so the check below
        // fails in both cases.
        const auto kept = [](const QString &path) {
            const QFileInfo info(path);
            const QStringList names = info.dir().entryList({info.fileName() + QStringLiteral(".damaged-*")});
            return names.size() == 1 ? info.dir().filePath(names.first()) : QString();
        };
        QVERIFY(!kept(settings).isEmpty() && !kept(lights).isEmpty());
        // Expected details in the order settings, user illuminants, diagnosis, chart, joined by
        // blank lines. The two moved files name where they were kept. The looping link and the
        // chart stay where they are, with their reasons.
        const QStringList entries{
            settings + "\nKept as " + kept(settings) + ".\nThe default settings are used instead.",
            lights + "\nKept as " + kept(lights) + ".\nThe list of user illuminants starts empty.",
            diagnosis + "\nIt could not be read (Too many levels of symbolic links). It was left where it is and "
                        "will not be saved over.\nThe diagnosis history starts empty.",
            chart + "\nIt could not be read (it does not begin with a format version). It was left where it is.\n"
                    "It is left out of the data list."};
        QCOMPARE(m_script->Calls().size(), 1);
        QCOMPARE(m_script->Calls().first().icon, int(MessageIconInformation));
        QCOMPARE(m_script->Calls().first().details, entries.join("\n\n"));
        QCoreApplication::processEvents();
        QCOMPARE(m_script->Calls().size(), 1); // once

        QTreeWidgetItem *standIn = ChartItem(m_ids.qrChart);
        QVERIFY(standIn);
        QCOMPARE(Designation()->topLevelItemCount(), 3);
        // The listed name pads the id to five digits with zeros; for example, id 42 gives
        // "Unreadable chart 00042".
        QCOMPARE(standIn->text(0), QStringLiteral("Unreadable chart %1").arg(m_ids.qrChart, 5, 10, QLatin1Char('0')));
        // There is no check state data at all, not just an unchecked state, so the item shows no
        // check box.
        QVERIFY(!standIn->data(0, Qt::CheckStateRole).isValid());
        QCOMPARE(MarkedColumns(standIn), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(standIn->childCount(), 2);
        QTreeWidgetItem *measure = MeasureItem(m_ids.completeMeasure);
        QCOMPARE(measure->parent(), standIn);
        QCOMPARE(measure->text(0), measureName);
        QVERIFY(MeasureItem(m_ids.incompleteMeasure));

        // Opening the measurement is refused; neither item can be renamed or offers a menu.
        Select(Designation(), {measure});
        // With a measurement of the unreadable chart selected, saving measurement data is not
        // available.
        QVERIFY(!m_window->findChild<QAction *>(QStringLiteral("actionFileSaveMeasureData"))->isEnabled());
        for (QTreeWidgetItem *item : {standIn, measure}) {
            Select(Designation(), {item});
            // A double click on the name column opens no line edit on either item. The context
            // menu requests open nothing, since opened stays empty.
            m_window->treeDesignationDoubleClicked(item, 0);
            QVERIFY(Designation()->viewport()->findChildren<QLineEdit *>().isEmpty());
            m_window->treeDesignationCustomContextMenuRequested(QPoint());
        }
        QVERIFY(m_script->opened.isEmpty());
        // Clearing every chart's check gives the stand-in no check box.
        QVERIFY(m_window->close());
        QVERIFY(!standIn->data(0, Qt::CheckStateRole).isValid());
        // Removes the looping link, so later checks find the diagnosis file path free.
        QVERIFY(QFile::remove(diagnosis));
    }

    // Files a newer version wrote are named in the box after the first show, with the format each has and its
    // copy by the name it has: the settings' made at their first save, the chart's as the box names it.
    void newerFilesAtStart()
    {
        m_window.reset();
        const QString settings = AppDataDir() + QStringLiteral("/Setting.bin");
        const QString chart = CModelAccess::DocumentData(*m_model)->DesignationChartPath(m_ids.qrChart);
        // Each pair is a path and the first byte to write: 11 for the settings and 6 for the
        // chart. The box names these as newer than the formats this version writes.
        for (const auto &file : {qMakePair(settings, 11), qMakePair(chart, 6)}) {
            QFile newer(file.first);
            // Sixteen bytes are appended, then only the first byte is overwritten. The file keeps
            // its fields and gains trailing bytes, while its first byte names the newer format.
            QVERIFY(newer.open(QIODevice::ReadWrite) && newer.seek(newer.size()));
            QCOMPARE(newer.write(QByteArray(16, '\x5a')), qint64(16));
            QVERIFY(newer.seek(0));
            QCOMPARE(newer.write(QByteArray(1, char(file.second))), qint64(1));
        }
        Restart();
        if (QTest::currentTestFailed())
            return;
        m_window->show();
        m_script->ExpectRecord(QStringLiteral("Some files were written by a newer version of the program."));
        QCoreApplication::processEvents();
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        // The settings copy is found by listing the folder, since its suffix is chosen when it is
        // made. Exactly one must exist.
        const QStringList copies = QDir(AppDataDir()).entryList({QStringLiteral("Setting.bin.newer-*")});
        QCOMPARE(copies.size(), 1);
        const QStringList chartCopies =
            QFileInfo(chart).dir().entryList({QFileInfo(chart).fileName() + QStringLiteral(".newer-*")});
        QCOMPARE(chartCopies.size(), 1);
        // Settings first, then the chart. Each entry names its format, the format this version
        // writes, and the full path of its kept copy.
        const QStringList entries{
            settings + "\nIt was written by a newer version of the program (format 11; this version writes format 10)."
                       "\nA copy of it as the newer version wrote it is kept as " + AppDataDir() + "/" +
                copies.first() + ".",
            chart + "\nIt was written by a newer version of the program (format 6; this version writes format 5).\n"
                    "A copy of it as the newer version wrote it is kept as " + QFileInfo(chart).path() + "/" +
                chartCopies.first() + "."};
        QCOMPARE(m_script->Calls().size(), 1);
        QCOMPARE(m_script->Calls().first().details, entries.join("\n\n"));
    }

    // A measurement of a newer version and a damaged one, in the folder of a chart in another data group, met
    // when the user switches to that group: once the settings close, one box names both with their reasons;
    // switching back and forth again tells nothing more.
    void filesOfAnotherDataGroup()
    {
        m_window.reset();
        const CDocumentData *store = CModelAccess::DocumentData(*m_model);
        const QString group = store->CurrentDataGroup();
        const QFileInfo chartFolder(store->DesignationChartFolder(m_ids.qrChart));
        // The chart folder's parent is taken as the current group's folder. A "Press 2" folder is
        // made beside it, holding a folder with the same name as the chart's.
        const QString folder =
            QFileInfo(chartFolder.path()).path() + QStringLiteral("/Press 2/") + chartFolder.fileName();
        QVERIFY(QDir().mkpath(folder));
        // The file name the measurement has in the current group, placed in the new group's chart
        // folder.
        const auto inFolder = [&](int measure) {
            return folder + QLatin1Char('/') +
                   QFileInfo(store->DesignationMeasurePath(m_ids.qrChart, measure)).fileName();
        };
        const QString newer = inFolder(m_ids.completeMeasure);
        const QString damaged = inFolder(m_ids.incompleteMeasure);
        // The complete measurement is copied, and then only its first byte is set to 3. The box
        // later calls this format 3 against this version's 2.
        QVERIFY(QFile::copy(store->DesignationMeasurePath(m_ids.qrChart, m_ids.completeMeasure), newer));
        {
            // Only the format byte: a measurement with more after its fields is not listed.
            QFile file(newer);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.write(QByteArray(1, char(3))), qint64(1));
            QFile broken(damaged);
            QVERIFY(broken.open(QIODevice::WriteOnly));
            QCOMPARE(broken.write("damaged"), qint64(7));
        }
        Restart();
        if (QTest::currentTestFailed())
            return;
        m_window->show();
        QCoreApplication::processEvents();
        QVERIFY(m_script->Calls().isEmpty()); // the current group's files are fine

        const auto switchTo = [this](const QString &name) { ExpectDataGroupSwitch(name); };
        switchTo(QStringLiteral("Press 2"));
        // Queued after the two dialog scripts. The box must come only after the settings dialog
        // has closed.
        m_script->ExpectRecord(QStringLiteral("Some files of the data group Press 2 could not be read, and some "
                                              "were written by a newer version of the program."));
        // Triggering the settings action runs both queued dialog scripts in turn.
        m_window->findChild<QAction *>(QStringLiteral("actionEnvironSetting"))->trigger();
        QCoreApplication::processEvents();
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        QCOMPARE(m_model->GetUserEnvironment()->DataGroupName, QStringLiteral("Press 2"));
        // The damaged file comes first, then the newer one, even though the newer file was made
        // first. The newer copy's expected path comes from Store::KeptNewerCopy for that file.
        const QStringList entries{
            damaged + "\nIt could not be read (it does not begin with a format version). It was left where it is.\n"
                      "It is left out of the data list.",
            newer + "\nIt was written by a newer version of the program (format 3; this version writes format 2).\n"
                    "A copy of it as the newer version wrote it is kept as " + Store::KeptNewerCopy(newer) + "."};
        const ScriptedPresenter::Call box = m_script->Calls().last();
        QCOMPARE(box.icon, int(MessageIconInformation));
        QCOMPARE(box.details, entries.join("\n\n"));

        // Back to the original group, then to Press 2 again. Neither switch may bring another box,
        // so the Record count below stays at 1.
        for (const QString &name : {group, QStringLiteral("Press 2")}) {
            switchTo(name);
            m_window->findChild<QAction *>(QStringLiteral("actionEnvironSetting"))->trigger();
            QCoreApplication::processEvents();
            QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
            QCOMPARE(m_model->GetUserEnvironment()->DataGroupName, name);
        }
        // Counts every Record box the presenter was shown in the whole check, whichever switch
        // caused it.
        const auto records = std::count_if(m_script->Calls().begin(), m_script->Calls().end(),
                                           [](const ScriptedPresenter::Call &call) {
                                               return call.kind == ScriptedPresenter::Kind::Record;
                                           });
        QCOMPARE(int(records), 1); // each file told once
        QVERIFY(QFileInfo::exists(damaged)); // left where it is
    }

    // A data group restored read-only, as a user without root's permission override meets it, without a folder
    // for any chart (they were imported while another group was current): the switch to it lists the charts
    // without measurements and says nothing; a chart imported into it is refused with the folder it would make
    // and why, and the list stays as it was.
    void readOnlyDataGroup()
    {
        m_window.reset();
        const CDocumentData *store = CModelAccess::DocumentData(*m_model);
        // The folder that holds the group folders, two levels above a chart's folder, as in
        // filesOfAnotherDataGroup.
        const QString charts = QFileInfo(QFileInfo(store->DesignationChartFolder(m_ids.qrChart)).path()).path();
        const QString restored = charts + QStringLiteral("/Restored");
        QVERIFY(QDir().mkpath(restored));
        // Gives the owner read, write and execute back on every way out of the check, including a
        // skip or a failed check, so the folder does not stay read-only.
        const auto writable = qScopeGuard([&restored] {
            QFile::setPermissions(restored, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        // Read and execute only: the folder can be listed and entered but nothing can be made in
        // it.
        QVERIFY(QFile::setPermissions(restored, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QTemporaryDir elsewhere;
        const QString list = elsewhere.filePath(QStringLiteral("strip.csv"));
        QFile file(list);
        // A one-sample CSV file outside the data folder, to be opened while the read-only group is
        // current.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("SAMPLE_ID,RGB_R,RGB_G,RGB_B\n1,255,0,0\n") > 0);
        file.close();
        // The next start finds the group.
        Restart();
        if (QTest::currentTestFailed())
            return;
        m_window->show();
        QCoreApplication::processEvents();
        // Counted in the current group before the switch. The read-only group must list the same
        // number of charts.
        const int charted = m_model->GetDesignationCharts()->size();
        WithoutPermissionOverride unprivileged;
        // When the process keeps its permission override, the read-only folder would still be
        // written, so the check is skipped rather than failed.
        if (!unprivileged.Without())
            QSKIP("root writes it anyway, and cannot give up that right here");

        ExpectDataGroupSwitch(QStringLiteral("Restored"));
        m_window->findChild<QAction *>(QStringLiteral("actionEnvironSetting"))->trigger();
        QCoreApplication::processEvents();
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        QCOMPARE(m_model->GetUserEnvironment()->DataGroupName, QStringLiteral("Restored"));
        auto *tree = m_window->findChild<QTreeWidget *>(QStringLiteral("treeDesignation"));
        QCOMPARE(tree->topLevelItemCount(), charted);
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            QCOMPARE(tree->topLevelItem(i)->childCount(), 0);
        // The switch and the listing made nothing inside the read-only folder.
        QCOMPARE(QDir(restored).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

        // The open dialog answers with the CSV path. Saving the chart into the group then fails
        // with the "Failed to save the file." record.
        m_script->ExpectOpenFile(QStringLiteral("Open"), list, QStringLiteral("csv File (*.csv)"));
        m_script->ExpectRecord(QStringLiteral("Failed to save the file."));
        m_window->findChild<QAction *>(QStringLiteral("actionFileOpen"))->trigger();
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        const QString refused = m_script->Calls().last().informativeText;
        // The detail must be the group path, a slash, a numeric folder name and ": permission
        // denied", and nothing else.
        QVERIFY2(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(restored) +
                                    QStringLiteral("/\\d+: permission denied$"))
                     .match(refused)
                     .hasMatch(),
                 qPrintable(refused));
        QCOMPARE(tree->topLevelItemCount(), charted);
        QCOMPARE(m_model->GetDesignationCharts()->size(), charted);
    }

    void jobChecks()
    {
        // Jobs go through the simulated scanner, so it is connected first and its log cleared.
        Connect();
        QTreeWidgetItem *qr = ChartItem(m_ids.qrChart);
        // Checking the item is what registers the job: one Orlo_RegisterJob call, and a non-zero
        // job number stored in the record.
        qr->setCheckState(0, Qt::Checked);
        QCOMPARE(CallsSinceCleared("Orlo_RegisterJob"), 1);
        QVERIFY(ChartRecord(m_ids.qrChart)->JobNumber != 0);
        QCOMPARE(qr->checkState(0), Qt::Checked);

        // Handled again while the job exists: no second registration.
        m_window->treeDesignationItemChanged(qr, 0);
        QCOMPARE(CallsSinceCleared("Orlo_RegisterJob"), 1);

        // Unchecking deletes the job once and sets the job number back to 0. A repeated handler
        // call below adds no second delete.
        qr->setCheckState(0, Qt::Unchecked);
        QCOMPARE(CallsSinceCleared("Orlo_DeleteJob"), 1);
        QCOMPARE(ChartRecord(m_ids.qrChart)->JobNumber, 0);
        m_window->treeDesignationItemChanged(qr, 0);
        QCOMPARE(CallsSinceCleared("Orlo_DeleteJob"), 1);

        // The model deleted the job after its run: the check goes without the window asking the scanner again.
        qr->setCheckState(0, Qt::Checked);
        QVERIFY(ChartRecord(m_ids.qrChart)->JobNumber != 0);
        Setting::UserEnvironment environment = *m_model->GetUserEnvironment();
        environment.DeleteJobAfterUse = true;
        QCOMPARE(m_model->SetUserEnvironment(environment), 0);
        OrloSim_ClearCallLog();
        // With DeleteJobAfterUse set, the model deletes the job itself with one scanner call. The
        // window only follows by unchecking the item.
        QCOMPARE(m_model->DeleteSelectedChartJob(), 0);
        QCOMPARE(qr->checkState(0), Qt::Unchecked);
        QCOMPARE(ChartRecord(m_ids.qrChart)->JobNumber, 0);
        QCOMPARE(CallsSinceCleared("Orlo_DeleteJob"), 1);

        // Unchecking everything is the window's own change: no handler registers or deletes anything.
        QTreeWidgetItem *big = ChartItem(m_ids.big100);
        big->setCheckState(0, Qt::Checked);
        OrloSim_ClearCallLog();
        // Only big's job is left. The single delete call is for it, and the unchecking causes no
        // register or further delete from the item handler.
        m_window->UncheckAllDesignationCharts();
        QCOMPARE(big->checkState(0), Qt::Unchecked);
        QCOMPARE(CallsSinceCleared("Orlo_DeleteJob"), 1);
        QCOMPARE(CallsSinceCleared("Orlo_RegisterJob"), 0);
    }

    void pageLimit_data()
    {
        QTest::addColumn<QString>("chart");
        QTest::addColumn<bool>("registerFails");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("registrations");
        // Columns: chart name, whether the next registration fails, whether the item ends checked,
        // and how many registrations reach the scanner. Big101 is warned about and never sent,
        // while a scanner refusal still counts its one call.
        QTest::newRow("100 pages") << "Big100" << false << true << 1;
        QTest::newRow("101 pages") << "Big101" << false << false << 0;
        QTest::newRow("scanner refuses") << "QRChart" << true << false << 1;
    }
    void pageLimit()
    {
        QFETCH(QString, chart);
        QFETCH(bool, registerFails);
        QFETCH(bool, checked);
        QFETCH(int, registrations);
        Connect();
        // Maps the row's chart name to the seeded id.
        const int id = chart == "Big100" ? m_ids.big100 : chart == "Big101" ? m_ids.big101 : m_ids.qrChart;
        if (chart == "Big101")
            m_script->ExpectWarn(QStringLiteral("The chart is too many pages. If you want register job, please be "
                                                "less than 100 pages."));
        if (registerFails) {
            // -1 makes the next Orlo_RegisterJob fail. The call is still logged, the item is
            // unchecked again, and message 7's record is shown.
            OrloSim_FailNext("Orlo_RegisterJob", -1);
            m_script->ExpectRecord(FindMessageRecord(7).text);
        }
        QTreeWidgetItem *item = ChartItem(id);
        item->setCheckState(0, Qt::Checked);
        QCOMPARE(item->checkState(0), checked ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(CallsSinceCleared("Orlo_RegisterJob"), registrations);
        QCOMPARE(ChartRecord(id)->JobNumber != 0, checked);
        // Undoing the check leaves the name column as it was.
        QCOMPARE(item->text(0), chart);
    }

    void chartRenames_data()
    {
        QTest::addColumn<QString>("chart");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("answer"); // to the QR question; NoButton: not asked
        QTest::addColumn<bool>("renamed");
        QTest::addColumn<int>("message"); // the refusal's box, 0: none
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("detail"); // beneath the refusal
        // answer is the reply to the reprint question, or NoButton when the question must not
        // come. message is the number of the refusal's message table entry, 0 when nothing is
        // refused. translation, when not empty, is installed for the row.
        QTest::newRow("QR chart, accepted") << "QRChart" << "QRNEW" << int(QMessageBox::Yes) << true << 0
                                            << QString() << QString();
        QTest::newRow("QR chart, declined") << "QRChart" << "QRNEW" << int(QMessageBox::No) << false << 0
                                            << QString() << QString();
        QTest::newRow("plain chart") << "Big100" << "Big 100" << int(QMessageBox::NoButton) << true << 0
                                     << QString() << QString();
        // One character over the limit is refused with message 6 and an empty detail.
        QTest::newRow("101 characters") << "Big100" << QString(101, 'a') << int(QMessageBox::NoButton) << false
                                        << 6 << QString() << QString();
        // The characters the name may not hold are named, each once, a tab by its code.
        QTest::newRow("unusable characters") << "Big100" << "a/b:c/" << int(QMessageBox::NoButton) << false << 47
                                             << QString() << "These characters cannot be used: /  :";
        // A tab is named by its code point and the accented letter as itself. Names in the detail
        // are separated by two spaces.
        QTest::newRow("unusable tab and letter") << "Big100" << "a\tb\u00e9" << int(QMessageBox::NoButton) << false
                                                 << 47 << QString() << "These characters cannot be used: U+0009  \u00e9";
        // With the "deu" translation installed, the same refusal's detail comes in German.
        QTest::newRow("unusable characters, German") << "Big100" << "a/b:c" << int(QMessageBox::NoButton) << false
                                                     << 47 << "deu" << "Diese Zeichen sind nicht zulässig: /  :";
        // A name the QR chart cannot take is refused before the reprint question is asked.
        QTest::newRow("underscore in a QR chart") << "QRChart" << "QR_NEW" << int(QMessageBox::NoButton) << false
                                                  << 47 << QString() << "These characters cannot be used: _";
        QTest::newRow("unusable characters, QR chart") << "QRChart" << "a/b:c" << int(QMessageBox::NoButton) << false
                                                       << 47 << QString() << "These characters cannot be used: /  :";
        QTest::newRow("101 characters, QR chart") << "QRChart" << QString(101, 'a') << int(QMessageBox::NoButton)
                                                  << false << 6 << QString() << QString();
    }
    void chartRenames()
    {
        QFETCH(QString, chart);
        QFETCH(QString, name);
        QFETCH(int, answer);
        QFETCH(bool, renamed);
        QFETCH(int, message);
        QFETCH(QString, translation);
        QFETCH(QString, detail);
        const int id = chart == "QRChart" ? m_ids.qrChart : m_ids.big100;
        QTreeWidgetItem *item = ChartItem(id);
        Select(Designation(), {item});
        // Kept in a unique_ptr so the translation stays installed until the check function ends
        // and is removed with it.
        std::unique_ptr<TranslationScope> translated;
        if (!translation.isEmpty()) {
            translated = std::make_unique<TranslationScope>(translation);
            QVERIFY(translated->Installed());
        }
        // The expectations are queued before setText, because the rename is handled while setText
        // runs.
        if (answer != QMessageBox::NoButton)
            m_script->ExpectAsk(QStringLiteral("If the job name is changed, the chart has to be printed again because "
                                               "QR code is also changed.\nIs the job name changed?"),
                                QMessageBox::StandardButton(answer));
        if (message != 0)
            m_script->ExpectRecord(FindMessageRecord(message).text);
        // UpdatedBarcodeData must fire once for an accepted rename of the QR chart, and never for
        // a plain chart, a declined answer or a refused name.
        QSignalSpy barcode(m_model, &CModel::UpdatedBarcodeData);

        item->setText(0, name);
        // A declined or refused name is put back to the chart's old name, which is the row's chart
        // string.
        const QString expected = renamed ? name : chart;
        QCOMPARE(item->text(0), expected);
        QCOMPARE(ChartRecord(id)->ChartName, expected);
        QCOMPARE(barcode.size(), renamed && chart == "QRChart" ? 1 : 0);
        // A refused name is put back once; the put-back itself reaches the model no more.
        QCOMPARE(RecordCount(6) + RecordCount(47), message != 0 ? 1 : 0);
        if (message != 0) {
            QCOMPARE(RecordCount(message), 1);
            // The detail under the box must match exactly; for the length refusal it is empty.
            QCOMPARE(m_script->Calls().last().informativeText, detail);
        }
        // Accepted or not, the rename leaves the renamed item current.
        QCOMPARE(Designation()->currentItem(), item);
    }

    // The QR code keeps its size in the chart layout view when the chart is renamed to a name that carries as much:
    // the recomputed size is stored in 0.01 mm, as the chart editor places the code.
    void renameKeepsQrCodeSize()
    {
        CDocumentData *store = CModelAccess::DocumentData(*m_model);
        ChartDefinitionDataSheets chart;
        QCOMPARE(store->ReadDesignationChart(m_ids.qrChart, &chart), kDocumentOk);
        SheetInfoRecord record;
        FillSheetInfoRecord(&record, chart, 0);
        // The barcode's side for sheet 0, from pixels at 300 into fixed kUnitMm units. Stored in
        // 0.01 mm, more than 1000 means more than 10 mm.
        const int side = PixelsToUnitFixed(kUnitMm, m_model->GetBarcodeSize(record), 300);
        QVERIFY(side > 1000);
        chart.Sheets[0].BarcodeLeftTopX = 400;
        // The stored placement uses exactly the computed side. A rename that recomputes the code
        // should then store the same number.
        chart.Sheets[0].BarcodeWidth = side;
        chart.Sheets[0].BarcodeHeight = side;
        const int updated = store->UpdateDesignationChartDefinition(m_ids.qrChart, chart);
        ClearChartDefinitionData(&chart);
        QCOMPARE(updated, kDocumentOk);

        // The scene item whose user data is -1 is taken as the QR code. The result is an empty
        // rectangle when there is none, so the check fails if the code is not drawn.
        const auto barcodeRect = [this] {
            auto *view = m_window->findChild<QGraphicsView *>(QStringLiteral("graphicsViewChartLayout"));
            for (const QGraphicsItem *item : view->scene()->items()) {
                if (item->data(Qt::UserRole).toInt() == -1)
                    return item->sceneBoundingRect();
            }
            return QRectF();
        };
        // Chosen afresh, so the view draws the chart as now stored.
        Select(Designation(), {ChartItem(m_ids.big100)});
        QTreeWidgetItem *item = ChartItem(m_ids.qrChart);
        Select(Designation(), {item});
        const QRectF before = barcodeRect();
        QVERIFY(!before.isEmpty());

        m_script->ExpectAsk(QStringLiteral("If the job name is changed, the chart has to be printed again because "
                                           "QR code is also changed.\nIs the job name changed?"),
                            QMessageBox::Yes);
        // "QRCHART" has the same length as "QRChart". The size check is made in three places: the
        // view, the model's current definition and the stored file.
        item->setText(0, QStringLiteral("QRCHART"));
        QCOMPARE(ChartRecord(m_ids.qrChart)->ChartName, QStringLiteral("QRCHART"));
        QCOMPARE(barcodeRect(), before);
        QCOMPARE(m_model->GetChartDefinition()->Sheets[0].BarcodeWidth, side);
        QCOMPARE(store->ReadDesignationChart(m_ids.qrChart, &chart), kDocumentOk);
        const int stored = chart.Sheets[0].BarcodeWidth;
        ClearChartDefinitionData(&chart);
        QCOMPARE(stored, side);
    }

    void documentRenames()
    {
        // One rename must give exactly one update. The window's own later change to the item's
        // texts must not count as another.
        QSignalSpy measureUpdates(m_model, &CModel::UpdateDesignationMeasureFinished);
        QTreeWidgetItem *measure = MeasureItem(m_ids.completeMeasure);
        Select(Designation(), {measure});
        measure->setText(0, QStringLiteral("Proof 1"));
        QCOMPARE(m_model->GetSelectedDesignationMeasurement()->ChartName, QStringLiteral("Proof 1"));
        // The window's own update of the item's texts is no second rename.
        QCOMPARE(measureUpdates.size(), 1);

        QSignalSpy recognitionUpdates(m_model, &CModel::UpdateRecognitionMeasureFinished);
        QTreeWidgetItem *recognition = RecognitionItem(m_ids.recognition);
        Select(Recognition(), {recognition});
        recognition->setText(0, QStringLiteral("Scan 1"));
        QCOMPARE(m_model->GetSelectedRecognitionMeasure()->ChartName, QStringLiteral("Scan 1"));
        QCOMPARE(recognitionUpdates.size(), 1);

        // 101 characters are over the limit for a recognition as well. The old name comes back and
        // message 6 is shown once.
        m_script->ExpectRecord(FindMessageRecord(6).text);
        recognition->setText(0, QString(101, 'r'));
        QCOMPARE(recognition->text(0), QStringLiteral("Scan 1"));
        QCOMPARE(RecordCount(6), 1);
    }

    void doubleClickEditsOnlyNames()
    {
        // Only visible line edits in the viewport count, so an editor left hidden after closing
        // does not count.
        const auto editorOpen = [](QTreeWidget *tree) {
            const QList<QLineEdit *> editors = tree->viewport()->findChildren<QLineEdit *>();
            return std::any_of(editors.begin(), editors.end(), [](QLineEdit *e) { return e->isVisible(); });
        };
        // Neither the freeform row nor column 1 of a chart opens an editor.
        m_window->treeRecognitionDoubleClicked(Recognition()->topLevelItem(0), 0);
        QVERIFY(!editorOpen(Recognition()));
        QTreeWidgetItem *qr = ChartItem(m_ids.qrChart);
        m_window->treeDesignationDoubleClicked(qr, 1);
        QVERIFY(!editorOpen(Designation()));

        m_window->treeDesignationDoubleClicked(qr, 0);
        QVERIFY(editorOpen(Designation()));
        // The editor opens on column 0 even though the item is not flagged editable, so the window
        // opens it itself; the view's edit triggers alone would not.
        QVERIFY(!(qr->flags() & Qt::ItemIsEditable));
    }

    void contextMenus()
    {
        const QPoint at(5, 5);
        // With nothing selected, the request shows no menu.
        Designation()->clearSelection();
        m_window->treeDesignationCustomContextMenuRequested(at);
        QVERIFY(m_script->opened.isEmpty());

        QTreeWidgetItem *qr = ChartItem(m_ids.qrChart);
        Select(Designation(), {qr});
        // Diameter 3 must show as "3x3", the only checked entry of the Measurement Area submenu.
        QCOMPARE(m_model->SetDesignationChartDiameter(3), 0);
        // An empty second argument chooses nothing. "2x2" below chooses that area entry.
        m_script->ExpectMenu(QString(), QString());
        m_window->treeDesignationCustomContextMenuRequested(at);
        QCOMPARE(m_script->opened.size(), 1);
        QCOMPARE(m_script->opened.last().entries, kChartMenu);
        QCOMPARE(m_script->opened.last().checked, QStringList{"3x3"});

        // Choosing an area mode stores it and shows it in the chart's row.
        m_script->ExpectMenu(QString(), QStringLiteral("2x2"));
        m_window->treeDesignationCustomContextMenuRequested(at);
        // Choosing 2x2 stores Diameter 2 and shows "2x2" in column 3. Reopening the menu then
        // shows 2x2 checked.
        QCOMPARE(ChartRecord(m_ids.qrChart)->Diameter, 2);
        QCOMPARE(qr->text(3), QStringLiteral("2x2"));
        m_script->ExpectMenu(QString(), QString());
        m_window->treeDesignationCustomContextMenuRequested(at);
        QCOMPARE(m_script->opened.last().checked, QStringList{"2x2"});

        Select(Designation(), {MeasureItem(m_ids.completeMeasure)});
        m_script->ExpectMenu(QString(), QString());
        m_window->treeDesignationCustomContextMenuRequested(at);
        QCOMPARE(m_script->opened.last().entries, kMeasureMenu);

        Select(Designation(), {qr, ChartItem(m_ids.big100)});
        m_script->ExpectMenu(QString(), QString());
        m_window->treeDesignationCustomContextMenuRequested(at);
        QCOMPARE(m_script->opened.last().entries, kDesignationMultiMenu);

        // "<Freeform Chart>" has no menu.
        const int opened = m_script->opened.size();
        Select(Recognition(), {Recognition()->topLevelItem(0)});
        m_window->treeRecognitionCustomContextMenuRequested(at);
        QCOMPARE(m_script->opened.size(), opened);

        Select(Recognition(), {RecognitionItem(m_ids.recognition)});
        m_script->ExpectMenu(QString(), QString());
        m_window->treeRecognitionCustomContextMenuRequested(at);
        QCOMPARE(m_script->opened.last().entries, kRecognitionMenu);
        QVERIFY(m_script->opened.last().disabled.isEmpty());

        Select(Recognition(), {RecognitionItem(m_ids.recognition), RecognitionItem(m_ids.emptyRecognition)});
        m_script->ExpectMenu(QString(), QString());
        m_window->treeRecognitionCustomContextMenuRequested(at);
        QCOMPARE(m_script->opened.last().entries, kRecognitionMultiMenu);
        QVERIFY(m_script->opened.last().disabled.isEmpty());

        // More than 100 recognised charts cannot become one chart definition.
        QList<ChartRecogData> many;
        // 101 recognitions, one more than 100, are given to the window directly and then all
        // selected except the freeform row.
        for (int i = 1; i <= 101; ++i) {
            ChartRecogData record;
            record.ID = 1000 + i;
            record.RecordCount = 1;
            record.ChartName = QStringLiteral("Scan %1").arg(i);
            many << record;
        }
        m_window->ReadRecognitionMeasureFinished(many);
        Recognition()->selectAll();
        Recognition()->topLevelItem(0)->setSelected(false);
        m_script->ExpectMenu(QString(), QString());
        m_window->treeRecognitionCustomContextMenuRequested(at);
        QCOMPARE(m_script->opened.last().entries, kRecognitionMultiMenu);
        // Register Chart is still listed but disabled. In both earlier recognition menus nothing
        // was disabled.
        QCOMPARE(m_script->opened.last().disabled, QStringList{"Register Chart"});
    }

    void columnsAndColours()
    {
        Setting::DisplayDatalistColumn none;
        // All three optional columns are switched off. The name column stays visible while the
        // other three are hidden.
        none.Column1 = none.Column2 = none.Column3 = false;
        m_window->UpdateDatalistColumn(none);
        for (QTreeWidget *tree : {Designation(), Recognition()}) {
            QVERIFY(!tree->isColumnHidden(0));
            QVERIFY(tree->isColumnHidden(1) && tree->isColumnHidden(2) && tree->isColumnHidden(3));
        }

        QTreeWidgetItem *complete = MeasureItem(m_ids.completeMeasure);
        QTreeWidgetItem *incomplete = MeasureItem(m_ids.incompleteMeasure);
        // The incomplete measurement's marks are cleared first, so any mark after the call below
        // comes from that call.
        ClearMarks(incomplete);
        // The complete measurement is given no mark. The incomplete one is marked in all four
        // columns and reported as incomplete.
        m_window->SetDesignationMeasureItemBackColor(m_ids.completeMeasure);
        QVERIFY(MarkedColumns(complete).isEmpty());
        m_window->SetDesignationMeasureItemBackColor(m_ids.incompleteMeasure);
        QCOMPARE(MarkedColumns(incomplete), (QList<int>{0, 1, 2, 3}));
        QVERIFY(m_window->IsDesignationMeasureIncomplete(m_ids.qrChart, m_ids.incompleteMeasure));
        QVERIFY(!m_window->IsDesignationMeasureIncomplete(m_ids.qrChart, m_ids.completeMeasure));
        // Chart id 999 is unknown, so the answer is false even for the incomplete measurement's
        // id.
        QVERIFY(!m_window->IsDesignationMeasureIncomplete(999, m_ids.incompleteMeasure));
    }

    void newItems()
    {
        // Counts the progress signals that the creations below emit.
        QSignalSpy progress(m_window.get(), &CVCMainWindow::setProgressMeasurement);
        ChartDesigMeasureData record;
        record.ChartID = m_ids.qrChart;
        record.RecordCount = 20;
        record.ChartName = QStringLiteral("Meas90001");

        // Another measurement of the chart current, then nothing current: the item goes under its chart.
        Select(Designation(), {MeasureItem(m_ids.completeMeasure)});
        record.ID = 90001;
        // Made with a measurement of the QR chart current, so it can be placed by the current
        // item.
        m_window->CreateDesignationMeasureFinished(&record);
        Select(Designation(), {});
        // Nothing is selected or current now, so the second measurement can only be placed by its
        // ChartID.
        Designation()->setCurrentItem(nullptr);
        QVERIFY(!Designation()->currentItem());
        record.ID = 90002;
        m_window->CreateDesignationMeasureFinished(&record);
        QTreeWidgetItem *qr = ChartItem(m_ids.qrChart);
        QCOMPARE(MeasureItem(90001)->parent(), qr);
        QCOMPARE(MeasureItem(90002)->parent(), qr);
        // Two seeded measurements plus two new ones under the QR chart, which is expanded. Only
        // the newest one is selected.
        QCOMPARE(qr->childCount(), 4);
        QVERIFY(qr->isExpanded());
        QCOMPARE(Designation()->selectedItems(), QList<QTreeWidgetItem *>{MeasureItem(90002)});
        QCOMPARE(progress.size(), 2);
        // One progress signal per creation, the last one carrying 0.
        QCOMPARE(progress.last().at(0).toInt(), 0);

        // A finished designation measurement becomes current and shows whether it is complete.
        QTreeWidgetItem *incomplete = MeasureItem(m_ids.incompleteMeasure);
        ClearMarks(incomplete);
        Select(Designation(), {qr});
        // The recognition kind with the incomplete measurement's id changes neither the current
        // item nor its marks.
        m_window->MeasurementFinished(CModel::KindRecognition, m_ids.incompleteMeasure);
        QCOMPARE(Designation()->currentItem(), qr);
        QVERIFY(MarkedColumns(incomplete).isEmpty());
        m_window->MeasurementFinished(CModel::KindDesignationMeasure, m_ids.incompleteMeasure);
        QCOMPARE(Designation()->currentItem(), incomplete);
        QCOMPARE(MarkedColumns(incomplete), (QList<int>{0, 1, 2, 3}));
        m_window->MeasurementFinished(CModel::KindDesignationMeasure, m_ids.completeMeasure);
        QCOMPARE(Designation()->currentItem(), MeasureItem(m_ids.completeMeasure));
        QVERIFY(MarkedColumns(MeasureItem(m_ids.completeMeasure)).isEmpty());
    }

    void chartFoundByQr_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::newRow("listed") << true;
        QTest::newRow("not listed") << false;
    }
    void chartFoundByQr()
    {
        QFETCH(bool, listed);
        ChartDefinitionDataSheets definition;
        MakePrintableChart(&definition, QStringLiteral("QRFOUND"), {{{2, 3, 1500, 1500, 1000, 1000, 1200, 1200}}});
        QCOMPARE(m_model->CreateDesignationChart(&definition), 0);
        ClearChartDefinitionData(&definition);
        // The chart just made is last in the model's list, and its new item is current in the
        // tree.
        const int chartId = m_model->GetDesignationCharts()->last().ID;
        QTreeWidgetItem *item = ChartItem(chartId);
        QVERIFY(item);
        QCOMPARE(Designation()->currentItem(), item);
        ChartDefinitionDataSheets printed;
        // A copy of the definition as made, kept so a page can be printed from it even after its
        // item is deleted.
        CopyChartDefinitionData(&printed, *m_model->GetChartDefinition());
        if (!listed)
            delete item;
        // Another chart selected when the sheet comes in.
        Select(Designation(), {ChartItem(m_ids.big100)});
        QCOMPARE(m_model->GetSelectedChartID(), m_ids.big100);
        Connect();

        QList<QPair<QTreeWidgetItem *, int>> atFound; // current chart item, selected chart id
        // Records the current chart item and the selected chart id at the moment
        // FindDesignationChartFound is emitted.
        connect(m_model, &CModel::FindDesignationChartFound, this,
                [&] { atFound << qMakePair(Designation()->currentItem(), m_model->GetSelectedChartID()); });
        QCOMPARE(InsertPrintedPage(printed, 0), 0);
        ClearChartDefinitionData(&printed);
        // Delivers simulated scanner events one at a time until none is left. The cap of 1000
        // keeps a source that never runs dry from hanging the check.
        for (int events = 0; events < 1000 && OrloSim_DeliverOne() > 0; ++events) {
        }

        // The chart is found once in both rows. When listed, its item is current and it is the
        // selected chart, and patch recognition starts. When not listed, nothing starts and
        // Orlo_StopMeasurement(1) is logged.
        QCOMPARE(atFound.size(), 1);
        if (listed) {
            QCOMPARE(atFound.first().first, ChartItem(chartId));
            QCOMPARE(atFound.first().second, chartId);
            QCOMPARE(CallsSinceCleared("Orlo_StartPatchRecognition"), 1);
        } else {
            QCOMPARE(CallsSinceCleared("Orlo_StartPatchRecognition"), 0);
            // The log pointer is checked before a string is made from it.
            QVERIFY(OrloSim_CallLog() && QString::fromUtf8(OrloSim_CallLog()).contains("Orlo_StopMeasurement(1)"));
        }
    }

    void deleteRefusedWithMeasurements_data()
    {
        QTest::addColumn<bool>("withMeasurements");
        QTest::newRow("chart alone") << false;
        QTest::newRow("chart with its measurements") << true;
    }
    void deleteRefusedWithMeasurements()
    {
        QFETCH(bool, withMeasurements);
        QTreeWidgetItem *qr = ChartItem(m_ids.qrChart);
        // With or without its measurements in the selection, a Yes to the question ends in the
        // refusal warning. The chart and both measurements stay, in the model and in the tree.
        QList<QTreeWidgetItem *> items{qr};
        if (withMeasurements)
            items << MeasureItem(m_ids.completeMeasure) << MeasureItem(m_ids.incompleteMeasure);
        Select(Designation(), items);
        m_script->ExpectAsk(kDeleteQuestion, QMessageBox::Yes);
        m_script->ExpectWarn(QStringLiteral("Cannot delete, because measurement data exist."));
        m_window->actionDeleteDesignationTriggered();
        QCOMPARE(m_model->GetDesignationMeasurements()->size(), 2);
        QVERIFY(ChartRecord(m_ids.qrChart));
        QCOMPARE(ChartItem(m_ids.qrChart)->childCount(), 2);
    }

    void deleteDesignation()
    {
        // Declined: nothing goes.
        Select(Designation(), {MeasureItem(m_ids.completeMeasure)});
        m_script->ExpectAsk(kDeleteQuestion, QMessageBox::No);
        m_window->actionDeleteDesignationTriggered();
        // After a No, both measurements are still in the model.
        QCOMPARE(m_model->GetDesignationMeasurements()->size(), 2);

        // Two measurements and a chart that has none are deleted in one go. The QR chart stays,
        // now with no children.
        Select(Designation(), {MeasureItem(m_ids.incompleteMeasure), MeasureItem(m_ids.completeMeasure),
                               ChartItem(m_ids.big100)});
        m_script->ExpectAsk(kDeleteQuestion, QMessageBox::Yes);
        m_window->actionDeleteDesignationTriggered();
        QVERIFY(m_model->GetDesignationMeasurements()->isEmpty());
        QVERIFY(!ChartRecord(m_ids.big100));
        QCOMPARE(ChartItem(m_ids.qrChart)->childCount(), 0);
        QVERIFY(!ChartItem(m_ids.big100));

        // The last charts gone: "<Freeform Chart>" is current and there is no chart to edit.
        Select(Designation(), {ChartItem(m_ids.qrChart), ChartItem(m_ids.big101)});
        m_script->ExpectAsk(kDeleteQuestion, QMessageBox::Yes);
        m_window->actionDeleteDesignationTriggered();
        QVERIFY(m_model->GetDesignationCharts()->isEmpty());
        QCOMPARE(Designation()->topLevelItemCount(), 0);
        // Once the last charts are gone, the freeform row is current in the recognition tree and
        // the edit chart button is disabled.
        QCOMPARE(Recognition()->currentItem(), Recognition()->topLevelItem(0));
        QVERIFY(!m_window->findChild<QPushButton *>("pushEditChart")->isEnabled());
    }

    void deleteRecognitionStopsAtFailure()
    {
        // A directory with content where the first document's file was: it cannot be removed.
        const QString path = CModelAccess::DocumentData(*m_model)->RecognitionMeasurePath(m_ids.recognition);
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path + QStringLiteral("/kept")));

        // Both are selected and the first one fails. The warning detail is the path in native
        // separators followed by ": is a directory", and neither record nor item goes, so the
        // second one is not deleted either.
        Select(Recognition(), {RecognitionItem(m_ids.recognition), RecognitionItem(m_ids.emptyRecognition)});
        m_script->ExpectAsk(kDeleteQuestion, QMessageBox::Yes);
        m_script->ExpectWarn(QStringLiteral("The selected data could not be deleted."));
        m_window->actionDeleteRecognitionTriggered();
        QCOMPARE(m_script->Calls().last().informativeText, QDir::toNativeSeparators(path) + ": is a directory");
        QVERIFY(RecognitionItem(m_ids.recognition));
        QVERIFY(RecognitionItem(m_ids.emptyRecognition));
        QCOMPARE(m_model->GetRecognitionMeasurements()->size(), 2);

        // Selected alone, the empty recognition is deleted. The freeform row stays first.
        Select(Recognition(), {RecognitionItem(m_ids.emptyRecognition)});
        m_script->ExpectAsk(kDeleteQuestion, QMessageBox::Yes);
        m_window->actionDeleteRecognitionTriggered();
        QVERIFY(!RecognitionItem(m_ids.emptyRecognition));
        QCOMPARE(m_model->GetRecognitionMeasurements()->size(), 1);
        QCOMPARE(Recognition()->topLevelItem(0)->text(0), QStringLiteral("<Freeform Chart>"));
    }

    // With the data folder swapped for another, the one notice of the swap is not all: each rename and delete it
    // refuses says so, with the reason, and the list keeps what it showed.
    void refusedRenameAndDeleteAreSaid()
    {
        // The swap must be held before it is made. folder.notes collects the notices about the
        // swap, and the check requires exactly one of them however many refusals follow.
        SwappedDataFolder folder(AppDataDir());
        QVERIFY(folder.IsHeld());
        QVERIFY(folder.Swap());
        // The reason that every refusal's detail must contain.
        const QString replaced = QStringLiteral("the data folder was replaced by another folder while Varemo ran");

        QTreeWidgetItem *measure = MeasureItem(m_ids.completeMeasure);
        const QString name = measure->text(0);
        Select(Designation(), {measure});
        // The rename is refused with message 2, and the measurement item keeps its old name.
        m_script->ExpectRecord(FindMessageRecord(2).text);
        measure->setText(0, QStringLiteral("Proof 2"));
        QCOMPARE(MeasureItem(m_ids.completeMeasure)->text(0), name);
        QVERIFY2(m_script->Calls().last().informativeText.contains(replaced),
                 qPrintable(m_script->Calls().last().informativeText));

        Select(Recognition(), {RecognitionItem(m_ids.recognition)});
        m_script->ExpectAsk(kDeleteQuestion, QMessageBox::Yes);
        m_script->ExpectWarn(QStringLiteral("The selected data could not be deleted."));
        m_window->actionDeleteRecognitionTriggered();
        QVERIFY(RecognitionItem(m_ids.recognition));
        QVERIFY2(m_script->Calls().last().informativeText.contains(replaced),
                 qPrintable(m_script->Calls().last().informativeText));
        QCOMPARE(folder.notes.size(), 1);
    }

    // With the data folder swapped, an item picked and its delete refused: Edit Name on it is refused too, once, said
    // with the reason, and the list shows the stored name again. A measurement picked now is not selected in the
    // model, as its chart cannot be read; its rename is its own all the same.
    void renameAfterARefusedDeleteIsSaid_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("measurement") << "measurement";
        QTest::newRow("chart") << "chart";
        QTest::newRow("recognised measurement") << "recognition";
    }
    void renameAfterARefusedDeleteIsSaid()
    {
        QFETCH(QString, kind);
        SwappedDataFolder folder(AppDataDir());
        QVERIFY(folder.IsHeld());
        QVERIFY(folder.Swap());
        const QString replaced = QStringLiteral("the data folder was replaced by another folder while Varemo ran");
        const bool recognition = kind == QLatin1String("recognition");
        QTreeWidget *tree = recognition ? Recognition() : Designation();
        // Looked up again on each use, so the current item is found after any change to the tree.
        const auto item = [&] {
            return recognition                      ? RecognitionItem(m_ids.recognition)
                   : kind == QLatin1String("chart") ? ChartItem(m_ids.big100)
                                                    : MeasureItem(m_ids.incompleteMeasure);
        };
        const QString name = item()->text(0);

        Select(tree, {item()});
        m_script->ExpectAsk(kDeleteQuestion, QMessageBox::Yes);
        m_script->ExpectWarn(QStringLiteral("The selected data could not be deleted."));
        if (recognition)
            m_window->actionDeleteRecognitionTriggered();
        else
            m_window->actionDeleteDesignationTriggered();
        // The refused delete must be fully answered before the rename starts.
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        QVERIFY(item());

        // Edit Name, a new name typed and Enter pressed (what Enter makes the editor do).
        const int boxes = m_script->Calls().size();
        m_script->ExpectRecord(FindMessageRecord(2).text);
        if (recognition)
            m_window->actionRenameRecognitionTriggered();
        else
            m_window->actionRenameDesignationTriggered();
        // The editor opened by the rename action, found as the tree's line edit child.
        auto *editor = tree->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->setText(QStringLiteral("Proof 2"));
        // commitData and then closeEditor, in that order, hand the typed text on before the editor
        // closes.
        emit tree->itemDelegate()->commitData(editor);
        emit tree->itemDelegate()->closeEditor(editor);
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        QCOMPARE(m_script->Calls().size(), boxes + 1);
        QVERIFY2(m_script->Calls().last().informativeText.contains(replaced),
                 qPrintable(m_script->Calls().last().informativeText));
        QCOMPARE(item()->text(0), name);
    }
};

// Runs every private slot of TestDatalist, with init and cleanup around each one. The moc include
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestDatalist)
#include "test_datalist.moc"
