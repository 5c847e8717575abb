// The chart editor dialog over the real model: its form, the layout tree and its editors, pages, tabs, the patch
// table with its cell editors and keys, copy and paste, the transforms, IDs, the QR code and every way to close.
#include "chart/vccreatechart.h"
#include "chart/vceditchartgraphicsview.h"
#include "modalrunner.h"
#include "modelfixture.h"
#include "scriptedpresenter.h"
#include "textfit.h"
#include "tests/files/refusedwrites.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QDoubleSpinBox>
#include <QGraphicsScene>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <optional>

namespace {

// Expected text of the question asked when the dialog is closed with unsaved work; tests hand it
// to ScriptedPresenter::ExpectAsk, so it must match the dialog's wording exactly.
const QString kSaveQuestion = QStringLiteral("Do want to save chart definition data?");
// Expected question when Save As is pressed with the QR code moved outside the page; qrQuestions
// pairs it with a move of 40000 in X.
const QString kOutOfRange =
    QStringLiteral("QR Code exists out of a print range.\nDo want to save chart definition data?");
// Expected question when Save As is pressed with a patch area moved onto the QR code.
const QString kOverlap =
    QStringLiteral("QR code is overlapped with patch area.\nDo want to save chart definition data?");
// Expected question from both ID-numbering buttons in assignIds; the answer decides whether the
// IDs change.
const QString kAssign = QStringLiteral("Do you want to assign ID automatically?");

// Looks up a descendant by object name, at any depth because findChild searches recursively by
// default; it yields null for a missing name or a different type, and callers dereference it
// directly.
template <typename T>
T *find(QObject *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

// The layout tree whose items and editors most helpers below drive.
QTreeWidget *tree(QObject *d)
{
    return find<QTreeWidget>(d, "treeLayout");
}

// The patch table; it lists the patches of the current area, one row each.
QTableWidget *table(QObject *d)
{
    return find<QTableWidget>(d, "tablePatch");
}

QPushButton *button(QObject *d, const char *name)
{
    return find<QPushButton>(d, name);
}

// Only for QToolButtons: a QPushButton name gives a null lookup here, so push buttons go through
// button() and click() instead.
void click(QObject *d, const char *name)
{
    find<QToolButton>(d, name)->click();
}

// Children of the first top-level item as the tests use them: 0 is the QR code choice, 1 the paper
// size with width and height under it.
QTreeWidgetItem *paperItem(QObject *d, int child)
{
    return tree(d)->topLevelItem(0)->child(child);
}

// Patch areas follow the paper item as top-level items, so slot 0 is top-level item 1.
QTreeWidgetItem *areaItem(QObject *d, int slot)
{
    return tree(d)->topLevelItem(1 + slot);
}

// group: 0 Left Top, 1 Patch Count, 2 Patch Size, 3 Patch Gap.
QTreeWidgetItem *areaChild(QObject *d, int slot, int group, int child)
{
    // In each group child 0 is the first value (X, rows, width) and child 1 the second (Y,
    // columns, height), as scrambleTabTreeIsReadOnly_data names them.
    return areaItem(d, slot)->child(group)->child(child);
}

template <typename Editor>
Editor *open(QObject *d, QTreeWidgetItem *item)
{
    tree(d)->setCurrentItem(item);
    // Making the item current is what makes the tree place an editor in column 1; the cast yields
    // null when no editor opened or it has another type.
    return qobject_cast<Editor *>(tree(d)->itemWidget(item, 1));
}

// Types a value into an item's editor and leaves it; false when the item opens no such editor.
bool typeLength(QObject *d, QTreeWidgetItem *item, double value)
{
    auto *spin = open<QDoubleSpinBox>(d, item);
    if (!spin)
        return false;
    spin->setValue(value);
    // QAbstractSpinBox emits editingFinished on Return or focus loss, not on setValue, so this
    // signal stands in for the user leaving the editor; setValue also clamps to the editor's
    // range.
    emit spin->editingFinished();
    return true;
}

bool typeCount(QObject *d, QTreeWidgetItem *item, int value)
{
    auto *spin = open<QSpinBox>(d, item);
    if (!spin)
        return false;
    spin->setValue(value);
    // Same as typeLength for whole-number items such as the row and column counts.
    emit spin->editingFinished();
    return true;
}

bool choose(QObject *d, QTreeWidgetItem *item, int index)
{
    auto *combo = open<QComboBox>(d, item);
    if (!combo)
        return false;
    // A combo stores on its index change, so no editingFinished is needed; choosing the index
    // already shown emits nothing and changes nothing.
    combo->setCurrentIndex(index);
    return true;
}

const CreateChartPage &page(const CVCCreateChart &dialog, int index = 0)
{
    // Reads the Original page list, the one the tree and table edit; the index picks the page, not
    // the shown page.
    return dialog.Core().PageLists[CreateChartCore::OriginalList].at(index);
}

const CreateChartArea &area(const CVCCreateChart &dialog, int slot, int pageIndex = 0)
{
    // The slot is a position in the page's Areas array, so a slot must exist there even when the
    // area is unused.
    return page(dialog, pageIndex).Areas[size_t(slot)];
}

// Runs the editor's own loop; whatever the body leaves open is closed without the save question.
int run(CVCCreateChart *dialog, const std::function<void()> &body)
{
    // The body runs while the dialog's own event loop is active, so signals and key presses reach
    // it as in real use; the value returned is what closing compares with the dialog's result.
    return ModalRunner::Run(dialog, [&](QDialog *d) {
        body();
        // QDialog::done is called by its qualified name, which skips any override in the dialog,
        // so nothing is asked or saved; a body that closed the dialog itself is left alone.
        if (d->isVisible())
            d->QDialog::done(0);
    });
}

// Types into a table cell through its editor, as a click and Return would.
bool typeCell(QObject *d, int row, int column, double value)
{
    QTableWidget *t = table(d);
    // The editor opens on the current cell, so the cell is made current before the click.
    t->setCurrentCell(row, column);
    emit t->cellClicked(row, column);
    // No widget means the cell opened no editor, for instance on the Scramble tab.
    auto *editor = qobject_cast<QAbstractSpinBox *>(t->cellWidget(row, column));
    if (!editor)
        return false;
    // The ID column uses a QSpinBox, so the value is truncated: 12.7 would be typed as 12; all
    // other columns take the double as given, clamped to the editor's range.
    if (auto *id = qobject_cast<QSpinBox *>(editor))
        id->setValue(int(value));
    else
        qobject_cast<QDoubleSpinBox *>(editor)->setValue(value);
    emit t->cellClicked(row, column); // a second click on the cell: the value goes in and a fresh editor opens
    return true;
}

// The layout of a page (sizes, used areas, QR rectangle): what the layout tree edits.
QVector<int> layoutOf(const CreateChartPage &p)
{
    // Only fields the layout tree can change are collected, so comparing two results shows whether
    // any tree edit reached a page.
    QVector<int> fields{p.PaperSize, p.Width, p.Height, p.AreaCount,
                        p.BarcodeLeftTopX, p.BarcodeLeftTopY, p.BarcodeWidth, p.BarcodeHeight};
    for (const CreateChartArea &a : p.Areas) {
        // Unused slots have no patches and are skipped, so only the areas in use take part;
        // Patches.size() catches a row or column change that left the other fields alone.
        if (a.PatchCount > 0)
            fields << a.LeftTopX << a.LeftTopY << a.RowCount << a.ColumnCount << a.PatchCount << a.PatchWidth
                   << a.PatchHeight << a.PatchWidthGap << a.PatchHeightGap << a.Patches.size();
    }
    return fields;
}

// Changes the value of whatever editor the item opens, as a user would; false when it opens none.
bool tryEdit(QObject *d, QTreeWidgetItem *item)
{
    tree(d)->setCurrentItem(item);
    QWidget *editor = tree(d)->itemWidget(item, 1);
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // Moves to the next entry and wraps: with three entries, index 2 becomes 0; with one entry
        // the index cannot change.
        combo->setCurrentIndex((combo->currentIndex() + 1) % combo->count());
    } else if (auto *length = qobject_cast<QDoubleSpinBox *>(editor)) {
        // Toggles between the extremes so the value always differs unless minimum equals maximum;
        // editingFinished then stores it as a user leaving the field would.
        length->setValue(length->value() == length->maximum() ? length->minimum() : length->maximum());
        emit length->editingFinished();
    } else if (auto *count = qobject_cast<QSpinBox *>(editor)) {
        count->setValue(count->value() == count->maximum() ? count->minimum() : count->maximum());
        emit count->editingFinished();
    } else {
        // No editor at all: on the Scramble tab this is what scrambleTabTreeIsReadOnly expects.
        return false;
    }
    return true;
}

void setEnvironment(CModel *model, int unit, int format)
{
    // Copies the current environment so fields other than the two set here keep their values.
    Setting::UserEnvironment environment = *model->GetUserEnvironment();
    environment.LengthUnit = unit;
    environment.ColorFormat = format;
    // QCOMPARE returns only from this helper on failure, so the failure is recorded but the
    // calling test goes on.
    QCOMPARE(model->SetUserEnvironment(environment), 0);
}

} // namespace

// Each slot builds its own ModelFixture and dialog, so no test depends on another's state or
// order.
class TestCreateChart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Loads the resource named Resource, which supplies icons such as the Rotate button's
        // checked in form.
        Q_INIT_RESOURCE(Resource);
        // QSignalSpy can only store arguments of registered types; pageMenu reads a QAction
        // pointer from menuZoomTrigger.
        qRegisterMetaType<QAction *>();
    }

    // Checks the dialog's widget tree, sizes, flags and initial states in edit mode, before the
    // dialog is shown.
    void form()
    {
        ModelFixture f;
        QVERIFY(f.Make());
        CVCCreateChart dialog(f.model.get(), 0);
        const QList<QPair<const char *, const char *>> widgets = {
            {"gridLayout", "QGridLayout"}, {"splitterLayoutCreateChart", "QSplitter"},
            {"lineFooter", "QFrame"}, {"hLayoutFooter", "QHBoxLayout"}, {"labelMessage", "QLabel"},
            {"dockLayout", "QDockWidget"}, {"dockLayoutContents", "QWidget"}, {"vLayoutLayout", "QVBoxLayout"},
            {"treeLayout", "QTreeWidget"}, {"hLayoutLayout", "QHBoxLayout"}, {"hLayoutLayoutPage", "QHBoxLayout"},
            {"labelLayoutPage", "QLabel"}, {"pushAddLayoutPage", "QToolButton"},
            {"pushDeleteLayoutPage", "QToolButton"}, {"hLayoutLayoutPatchArea", "QHBoxLayout"},
            {"labelLayoutPatchArea", "QLabel"}, {"pushAddLayoutPatchArea", "QToolButton"},
            {"pushDeleteLayoutPatchArea", "QToolButton"}, {"splitterLayoutPatchColor", "QSplitter"},
            {"dockPatch", "QDockWidget"}, {"dockPatchContents", "QWidget"}, {"vLayoutPatchColor", "QVBoxLayout"},
            {"tablePatch", "QTableWidget"}, {"tabChartCanvas", "QTabWidget"}, {"tabOriginal", "QWidget"},
            {"graphicsViewOriginal", "CVCEditChartGraphicsView"}, {"horizontalLayout", "QHBoxLayout"},
            {"tabScramble", "QWidget"}, {"graphicsViewScramble", "CVCChartGraphicsView"},
            {"hLayoutScramble", "QHBoxLayout"}, {"pushOriginalID", "QToolButton"},
            {"pushOriginalLengthID", "QToolButton"}, {"pushOriginalRotate", "QToolButton"},
            {"pushOriginalCopy", "QToolButton"}, {"pushOriginalPaste", "QToolButton"},
            {"pushOriginalFlipHorizontal", "QToolButton"}, {"pushOriginalFlipVertical", "QToolButton"},
            {"pushOriginalExchangeRowColumn", "QToolButton"}, {"pushOriginalUndo", "QToolButton"},
            {"pushOriginalRedo", "QToolButton"}, {"pushOriginalPage", "QToolButton"},
            {"pushScramblePage", "QToolButton"}, {"pushOriginalColor", "QToolButton"},
            {"pushScrambleColor", "QToolButton"}, {"pushOriginalZoomSetting", "QToolButton"},
            {"pushScrambleZoomSetting", "QToolButton"}, {"pushOriginalZoomOut", "QToolButton"},
            {"pushScrambleZoomOut", "QToolButton"}, {"hSliderOriginalZoom", "QSlider"},
            {"hSliderScrambleZoom", "QSlider"}, {"pushOriginalZoomIn", "QToolButton"},
            {"pushScrambleZoomIn", "QToolButton"}, {"pushSave", "QPushButton"}, {"okButton", "QPushButton"},
            {"cancelButton", "QPushButton"}};
        for (const auto &w : widgets) {
            QObject *object = dialog.findChild<QObject *>(QLatin1String(w.first));
            QVERIFY2(object, w.first);
            // inherits takes a class name and also accepts subclasses, so each entry checks the
            // kind of widget, not its exact class.
            QVERIFY2(object->inherits(w.second), w.first);
        }
        QCOMPARE(dialog.objectName(), QStringLiteral("CreateChartDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Create Chart"));
        QCOMPARE(dialog.size(), QSize(1024, 768));
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(find<QDockWidget>(&dialog, "dockPatch")->windowTitle(), QStringLiteral("Patch Color "));
        QCOMPARE(find<QDockWidget>(&dialog, "dockLayout")->features(), QDockWidget::NoDockWidgetFeatures);
        QCOMPARE(tree(&dialog)->headerItem()->text(0), QStringLiteral("Item"));
        QCOMPARE(tree(&dialog)->headerItem()->text(1), QStringLiteral("Value"));
        QCOMPARE(tree(&dialog)->header()->defaultSectionSize(), 140);
        QCOMPARE(table(&dialog)->horizontalHeader()->defaultSectionSize(), 64);
        QCOMPARE(table(&dialog)->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(table(&dialog)->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(find<QTabWidget>(&dialog, "tabChartCanvas")->currentIndex(), 0);
        // A freshly opened dialog has no edit to undo or redo and nothing copied to paste.
        for (const char *name : {"pushOriginalUndo", "pushOriginalRedo", "pushOriginalPaste"})
            QVERIFY2(!find<QToolButton>(&dialog, name)->isEnabled(), name);
        // Both colour buttons start checked; colourButtonSetsDisplay relies on the first click
        // unchecking.
        for (const char *name : {"pushOriginalColor", "pushScrambleColor"})
            QVERIFY2(find<QToolButton>(&dialog, name)->isChecked(), name);
        // Every tool button named with the push prefix is held to small icon-button limits, except
        // the four that show text.
        for (QToolButton *tool : dialog.findChildren<QToolButton *>()) {
            if (!tool->objectName().startsWith(QLatin1String("push")))
                continue;
            // The page and zoom buttons show text ("1 / 2", "100%") and take the width it needs.
            const bool showsText = QStringList({"pushOriginalPage", "pushScramblePage", "pushOriginalZoomSetting",
                                                "pushScrambleZoomSetting"})
                                       .contains(tool->objectName());
            QVERIFY2((showsText || tool->maximumWidth() <= 28) && tool->maximumHeight() <= 24,
                     qPrintable(tool->objectName()));
            if (showsText)
                QVERIFY2(tool->minimumWidth() >= 50, qPrintable(tool->objectName()));
        }
        // The add and delete buttons of the layout dock are square.
        QCOMPARE(find<QToolButton>(&dialog, "pushAddLayoutPage")->maximumSize(), QSize(23, 23));
        QCOMPARE(find<QToolButton>(&dialog, "pushOriginalRotate")->toolTip(), QStringLiteral("Rotate"));
        QVERIFY(!find<QToolButton>(&dialog, "pushOriginalRotate")->icon().isNull());
        QSlider *slider = find<QSlider>(&dialog, "hSliderOriginalZoom");
        QCOMPARE(slider->orientation(), Qt::Horizontal);
        QCOMPARE(slider->tickPosition(), QSlider::TicksAbove);
        QVERIFY(slider->minimumWidth() >= 120);
        // The zoom slider covers 30 to 200, a wider range than the 100 that the zoom text shows at
        // start.
        QCOMPARE(std::make_pair(slider->minimum(), slider->maximum()), std::make_pair(30, 200));
        auto *view = find<CVCChartGraphicsView>(&dialog, "graphicsViewScramble");
        QCOMPARE(view->BarcodeInset(), 237);
        // The scramble view gets one colour for each ink in the user environment.
        QCOMPARE(view->InkColorList().size(), f.model->GetUserEnvironment()->Inks.size());
    }

    // Mode is the dialog's second constructor argument; each row gives which of Save and Save As
    // are shown for it.
    void buttonSets_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("saveAs");
        QTest::newRow("edit") << 0 << true << true;
        QTest::newRow("edit at the limit") << 1 << true << false;
        QTest::newRow("new chart") << 2 << false << true;
    }

    void buttonSets()
    {
        QFETCH(int, mode);
        QFETCH(bool, save);
        QFETCH(bool, saveAs);
        ModelFixture f;
        QVERIFY(f.Make());
        CVCCreateChart dialog(f.model.get(), mode);
        QCOMPARE(!button(&dialog, "pushSave")->isHidden(), save);
        QCOMPARE(!button(&dialog, "okButton")->isHidden(), saveAs);
        QVERIFY(!button(&dialog, "cancelButton")->isHidden());
        QCOMPARE(button(&dialog, "pushSave")->text(), QStringLiteral("Save"));
        QCOMPARE(button(&dialog, "okButton")->text(), QStringLiteral("Save As"));
        QCOMPARE(button(&dialog, "cancelButton")->text(), QStringLiteral("Cancel"));
        auto *box = dialog.findChild<QDialogButtonBox *>();
        QVERIFY(box);
        // Three buttons only when both save buttons show: a hidden one is taken out of the box,
        // not merely hidden.
        QCOMPARE(box->buttons().size(), save && saveAs ? 3 : 2);
        // Cancel has the reject role, so Escape on the dialog reaches the same close path as the
        // button.
        QCOMPARE(box->buttonRole(button(&dialog, "cancelButton")), QDialogButtonBox::RejectRole);
    }

    // Mode 2 starts a new chart with one page of paper size 0 and no patch areas.
    void newChart()
    {
        ModelFixture f;
        QVERIFY(f.Make());
        ScriptedPresenter script;
        CVCCreateChart dialog(f.model.get(), 2);
        run(&dialog, [&] {
            QCOMPARE(dialog.Core().PageLists[0].size(), 1);
            QCOMPARE(page(dialog).PaperSize, 0);
            QCOMPARE(page(dialog).Width, f.model->GetPageSizeWidth(0));
            QCOMPARE(page(dialog).Height, f.model->GetPageSizeHeight(0));
            QCOMPARE(page(dialog).AreaCount, 0);
            QCOMPARE(find<QToolButton>(&dialog, "pushOriginalPage")->text(), QStringLiteral("1 / 1"));
            QVERIFY(button(&dialog, "pushSave")->isHidden());
            // Save As stays disabled until the chart has at least one patch area.
            QVERIFY(!button(&dialog, "okButton")->isEnabled());
            // Area items for unused slots stay in the tree but hidden.
            QVERIFY(areaItem(&dialog, 0)->isHidden());
            QCOMPARE(paperItem(&dialog, 2)->text(1), QStringLiteral("1"));
            QCOMPARE(paperItem(&dialog, 1)->text(1), f.model->GetPageSizeName(0));

            // Adding an area makes it current, which fills the table with its single patch and
            // names it in the dock title.
            click(&dialog, "pushAddLayoutPatchArea");
            QVERIFY(button(&dialog, "okButton")->isEnabled());
            QVERIFY(!areaItem(&dialog, 0)->isHidden());
            QCOMPARE(tree(&dialog)->currentItem(), areaItem(&dialog, 0));
            QCOMPARE(table(&dialog)->rowCount(), 1);
            QCOMPARE(find<QDockWidget>(&dialog, "dockPatch")->windowTitle(),
                     QStringLiteral("Patch Color / Patch Area 1"));
            // New areas start at 4.00 mm and the patch size group shows its allowed range;
            // lengthEditors checks the same range in inches.
            QCOMPARE(areaChild(&dialog, 0, 0, 0)->text(1), QStringLiteral("4.00 mm"));
            QCOMPARE(areaItem(&dialog, 0)->child(2)->text(1), QStringLiteral("(6.00 - 30.00 mm)"));
        });
        // On failure the message is the presenter's list of questions or warnings that differed
        // from the script.
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
    }

    // A new chart's layout tree shows every item and value whole without hovering, in a language with long paper
    // names too.
    void layoutTreeShowsItsTextsWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("eng");
        QTest::newRow("Russian") << QStringLiteral("rus");
    }
    void layoutTreeShowsItsTextsWhole()
    {
        QFETCH(QString, language);
        QTranslator translator;
        // The translation file is looked up beside the test executable; without it the test fails
        // here rather than checking untranslated text.
        QVERIFY(translator.load(QStringLiteral("Varemo_") + language, QCoreApplication::applicationDirPath()));
        // The QTranslator destructor removes it from the application, so the language lasts only
        // for this test.
        QCoreApplication::installTranslator(&translator);
        // The paper names are translated as the model is made.
        ModelFixture f;
        QVERIFY(f.Make());
        ScriptedPresenter script;
        CVCCreateChart dialog(f.model.get(), 2);
        run(&dialog, [&] {
            click(&dialog, "pushAddLayoutPatchArea");
            QCOMPARE(paperItem(&dialog, 1)->text(1), f.model->GetPageSizeName(0));
            // Keeps only the reports of cut text that name the layout tree; cut text elsewhere in
            // the dialog does not fail this test.
            const QStringList cut = FindCutTextsAtFirstSight(&dialog).filter(QStringLiteral("treeLayout"));
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
    }

    // Unit 0 is millimetres and 1 inches; the same stored range of 6 to 30 mm reads 0.236 to 1.181
    // inch, since 6 / 25.4 = 0.236 and 30 / 25.4 = 1.181.
    void lengthEditors_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("range");
        QTest::newRow("mm") << 0 << 2 << 0.01 << QStringLiteral(" mm") << QStringLiteral("(6.00 - 30.00 mm)");
        QTest::newRow("inch") << 1 << 3 << 0.001 << QStringLiteral(" inch")
                              << QStringLiteral("(0.236 - 1.181 inch)");
    }

    void lengthEditors()
    {
        QFETCH(int, unit);
        QFETCH(int, decimals);
        QFETCH(double, step);
        QFETCH(QString, suffix);
        QFETCH(QString, range);
        ModelFixture f;
        QVERIFY(f.Make());
        // Colour format 1 is the RGB table of tableHeaders; only the unit differs between rows.
        setEnvironment(f.model.get(), unit, 1);
        CVCCreateChart dialog(f.model.get(), 2);
        run(&dialog, [&] {
            click(&dialog, "pushAddLayoutPatchArea");
            QCOMPARE(areaItem(&dialog, 0)->child(2)->text(1), range);
            // Area child 2, 0 is the patch width editor.
            auto *spin = open<QDoubleSpinBox>(&dialog, areaChild(&dialog, 0, 2, 0));
            QVERIFY(spin);
            QCOMPARE(spin->decimals(), decimals);
            QCOMPARE(spin->singleStep(), step);
            QCOMPARE(spin->suffix(), suffix);
            // The displayed maximum stores the limit exactly; 30.5 mm cannot be typed.
            spin->setValue(spin->maximum() + 0.5);
            emit spin->editingFinished();
            // Lengths are stored in hundredths of a millimetre: 30.00 mm is 3000, and in inches
            // the maximum 1.181 still stores 3000 rather than 1.181 x 2540 = 2999.74.
            QCOMPARE(area(dialog, 0).PatchWidth, 3000);
            // Raising the width to 30 mm raised the gap with it; couplingsAndUnchangedText shows
            // the gap never stays below the patch size.
            QCOMPARE(area(dialog, 0).PatchWidthGap, 3000);
        });
    }

    void couplingsAndUnchangedText()
    {
        ModelFixture f;
        QVERIFY(f.Make());
        CVCCreateChart dialog(f.model.get(), 2);
        run(&dialog, [&] {
            click(&dialog, "pushAddLayoutPatchArea");
            // Gap 20 mm, then width 25 mm: the gap is pushed up to 25 mm, in the data and in its
            // tree text.
            QVERIFY(typeLength(&dialog, areaChild(&dialog, 0, 3, 0), 20.0));
            QVERIFY(typeLength(&dialog, areaChild(&dialog, 0, 2, 0), 25.0));
            QCOMPARE(area(dialog, 0).PatchWidth, 2500);
            QCOMPARE(area(dialog, 0).PatchWidthGap, 2500);
            QCOMPARE(areaChild(&dialog, 0, 3, 0)->text(1), QStringLiteral("25.00 mm"));
            // Height 12 mm, then gap 10 mm: this time the height is pulled down to the gap, 10 mm.
            QVERIFY(typeLength(&dialog, areaChild(&dialog, 0, 2, 1), 12.0));
            QVERIFY(typeLength(&dialog, areaChild(&dialog, 0, 3, 1), 10.0));
            QCOMPARE(area(dialog, 0).PatchHeight, 1000);
            QCOMPARE(areaChild(&dialog, 0, 2, 1)->text(1), QStringLiteral("10.00 mm"));

            // An edit that leaves the text as it was draws nothing and keeps the undo history.
            QVERIFY(typeCell(&dialog, 0, 1, 12.0));
            // The cell edit left one undo step that the next edit must not clear.
            QVERIFY(find<QToolButton>(&dialog, "pushOriginalUndo")->isEnabled());
            // A copy of the item pointers: the same list afterwards means no item was removed or
            // added.
            const QList<QGraphicsItem *> items = find<QGraphicsView>(&dialog, "graphicsViewOriginal")->scene()->items();
            // 4.0 mm is the left top X a new area already has, so the text does not change.
            QVERIFY(typeLength(&dialog, areaChild(&dialog, 0, 0, 0), 4.0));
            QCOMPARE(find<QGraphicsView>(&dialog, "graphicsViewOriginal")->scene()->items(), items);
            QVERIFY(find<QToolButton>(&dialog, "pushOriginalUndo")->isEnabled());
        });
    }

    // Shows that changing the row count rebuilds the area's patches, clears undo and places the QR
    // code again.
    void rowChangeResizesAndPlacesQr()
    {
        ModelFixture f;
        QVERIFY(f.Make());
        CVCCreateChart dialog(f.model.get(), 2);
        run(&dialog, [&] {
            // Paper child 0 is the QR code choice; entry 1 sets the chart's Barcode to 1.
            QVERIFY(choose(&dialog, paperItem(&dialog, 0), 1));
            QCOMPARE(dialog.Core().Header.Barcode, 1);
            click(&dialog, "pushAddLayoutPatchArea");
            // With a QR code chosen, adding an area also gives the page a QR rectangle.
            const int width = page(dialog).BarcodeWidth;
            QVERIFY(width > 0);
            // Moving by 1000 from X 400 gives 1400; 400 is where the code places it again below.
            dialog.BarcodeMoved(QSize(1000, 500));
            QCOMPARE(page(dialog).BarcodeLeftTopX, 1400);
            QVERIFY(typeCell(&dialog, 0, 1, 12.0));
            QVERIFY(find<QToolButton>(&dialog, "pushOriginalUndo")->isEnabled());
            const int firstId = area(dialog, 0).Patches.at(0).ID;
            // Three rows of one column: three patches, where the first keeps its ID and the others
            // are added.
            QVERIFY(typeCount(&dialog, areaChild(&dialog, 0, 1, 0), 3));
            QCOMPARE(area(dialog, 0).PatchCount, 3);
            QCOMPARE(area(dialog, 0).Patches.size(), 3);
            QCOMPARE(area(dialog, 0).Patches.at(0).ID, firstId);
            QCOMPARE(areaChild(&dialog, 0, 1, 2)->text(1), QStringLiteral("3"));
            QCOMPARE(table(&dialog)->rowCount(), 3);
            // A layout change clears the undo history, including the earlier cell edit.
            QVERIFY(!find<QToolButton>(&dialog, "pushOriginalUndo")->isEnabled());
            // After the row change the QR code is back at (400, 0), not at the moved 1400.
            QCOMPARE(page(dialog).BarcodeLeftTopX, 400);
            QCOMPARE(page(dialog).BarcodeLeftTopY, 0);
        });
    }

    void pageSizes()
    {
        ModelFixture f;
        QVERIFY(f.Make());
        CVCCreateChart dialog(f.model.get(), 2);
        run(&dialog, [&] {
            // A new page becomes the shown one, as the page button text shows.
            click(&dialog, "pushAddLayoutPage");
            QCOMPARE(find<QToolButton>(&dialog, "pushOriginalPage")->text(), QStringLiteral("2 / 2"));
            // The size choice applies to the shown page only; page 0 keeps size 0.
            QVERIFY(choose(&dialog, paperItem(&dialog, 1), 1));
            QCOMPARE(page(dialog, 1).PaperSize, 1);
            QCOMPARE(page(dialog, 1).Width, f.model->GetPageSizeWidth(1));
            QCOMPARE(page(dialog, 0).PaperSize, 0);
            QCOMPARE(page(dialog, 0).Width, f.model->GetPageSizeWidth(0));
            // Fixed sizes open no editor; Custom keeps the size and edits it within its limits.
            QVERIFY(!open<QDoubleSpinBox>(&dialog, paperItem(&dialog, 1)->child(0)));
            // Custom keeps the width and height of the size chosen before, in hundredths of a
            // millimetre.
            QVERIFY(choose(&dialog, paperItem(&dialog, 1), kCustomPaperSizeRow));
            QCOMPARE(page(dialog, 1).Width, f.model->GetPageSizeWidth(1));
            auto *width = open<QDoubleSpinBox>(&dialog, paperItem(&dialog, 1)->child(0));
            QVERIFY(width);
            // Custom width runs from 10 to 329 mm and height from 10 to 1500 mm.
            QCOMPARE(std::make_pair(width->minimum(), width->maximum()), std::make_pair(10.0, 329.0));
            auto *height = open<QDoubleSpinBox>(&dialog, paperItem(&dialog, 1)->child(1));
            QVERIFY(height);
            QCOMPARE(std::make_pair(height->minimum(), height->maximum()), std::make_pair(10.0, 1500.0));
            QVERIFY(typeLength(&dialog, paperItem(&dialog, 1)->child(1), 500.0));
            // 500.0 mm is stored as 50000.
            QCOMPARE(page(dialog, 1).Height, 50000);
        });
    }

    // Values loaded outside an editor's range must survive an editor that is opened and left
    // without a change.
    void visitingOutOfRangeValuesStoresNothing()
    {
        ModelFixture f;
        QVERIFY(f.Make());
        ChartDefinitionDataSheets chart;
        // One sheet of one row and two columns, as the two table rows in nearZeroColourValue show
        // for the same call.
        MakeChart(&chart, 1, 1, 2);
        // 40000 is 400 mm, above the 329 mm maximum of the Custom width editor.
        chart.Sheets[0].Width = 40000;
        chart.Sheets[0].Placements[0].LeftTopX = 200;
        CVCCreateChart dialog(f.model.get(), 0);
        QVERIFY(dialog.SetChartDefinition(&chart));
        ClearChartDefinitionData(&chart);
        run(&dialog, [&] {
            // A loaded width that matches no fixed size is shown as Custom.
            QCOMPARE(page(dialog).PaperSize, kCustomPaperSizeRow);
            auto *width = open<QDoubleSpinBox>(&dialog, paperItem(&dialog, 1)->child(0));
            QVERIFY(width);
            // The editor can only show its maximum, 329, yet leaving it unchanged must not store
            // 32900.
            QCOMPARE(width->value(), 329.0);
            emit width->editingFinished();
            auto *x = open<QDoubleSpinBox>(&dialog, areaChild(&dialog, 0, 0, 0));
            QVERIFY(x);
            emit x->editingFinished();
            // Clearing the current item closes the open editor, the last chance for it to store.
            tree(&dialog)->setCurrentItem(nullptr);
            QCOMPARE(page(dialog).Width, 40000);
            QCOMPARE(area(dialog, 0).LeftTopX, 200);
            // The tree text still shows the loaded 400 mm, not the clamped value.
            QCOMPARE(paperItem(&dialog, 1)->child(0)->text(1), QStringLiteral("400.00 mm"));
        });
    }

    void pageMenu()
    {
        ModelFixture f;
        QVERIFY(f.Make());
        CVCCreateChart dialog(f.model.get(), 2);
        run(&dialog, [&] {
            // Each of the two pages gets one area so both can be shown.
            click(&dialog, "pushAddLayoutPatchArea");
            click(&dialog, "pushAddLayoutPage");
            click(&dialog, "pushAddLayoutPatchArea");
            QVERIFY(typeCell(&dialog, 0, 1, 12.0));
            // The page button opens a menu with one checkable action for each page.
            QMenu *menu = find<QToolButton>(&dialog, "pushOriginalPage")->menu();
            QVERIFY(menu);
            QCOMPARE(menu->actions().size(), 2);
            menu->actions().at(1)->trigger(); // the page shown: nothing happens
            QVERIFY(find<QToolButton>(&dialog, "pushOriginalUndo")->isEnabled());
            // menuZoomTrigger carries the chosen action; the view is fitted to the new page
            // through it.
            QSignalSpy fitted(&dialog, &CVCCreateChart::menuZoomTrigger);
            // Choosing another page shows it, clears undo, updates the text and moves the check
            // mark.
            menu->actions().at(0)->trigger();
            QCOMPARE(dialog.Core().CurrentPages[0], 0);
            QVERIFY(!find<QToolButton>(&dialog, "pushOriginalUndo")->isEnabled());
            QCOMPARE(find<QToolButton>(&dialog, "pushOriginalPage")->text(), QStringLiteral("1 / 2"));
            QVERIFY(menu->actions().at(0)->isChecked() && !menu->actions().at(1)->isChecked());
            // The signal may arrive later through the event loop, so the spy waits up to five
            // seconds if it has nothing yet.
            QVERIFY(!fitted.isEmpty() || fitted.wait(5000));
            // The action's data is the page index, 0 here.
            QCOMPARE(fitted.last().at(0).value<QAction *>()->data().toInt(), 0);
        });
    }

    void enabledRules()
    {
        ModelFixture f;
        QVERIFY(f.Make());
        CVCCreateChart dialog(f.model.get(), 2);
        run(&dialog, [&] {
            // With one page and no area, neither delete button has anything to remove.
            QVERIFY(!find<QToolButton>(&dialog, "pushDeleteLayoutPage")->isEnabled());
            QVERIFY(!find<QToolButton>(&dialog, "pushDeleteLayoutPatchArea")->isEnabled());
            // Fifty areas is a page's limit: the add button turns off at the fiftieth.
            for (int i = 0; i < 50; ++i)
                click(&dialog, "pushAddLayoutPatchArea");
            QCOMPARE(page(dialog).AreaCount, 50);
            QVERIFY(!find<QToolButton>(&dialog, "pushAddLayoutPatchArea")->isEnabled());
            QVERIFY(find<QToolButton>(&dialog, "pushDeleteLayoutPatchArea")->isEnabled());
            // Starting from one page, 99 more reach the limit of 100 pages.
            for (int i = 1; i < 100; ++i)
                click(&dialog, "pushAddLayoutPage");
            QCOMPARE(dialog.Core().PageLists[0].size(), 100);
            QVERIFY(!find<QToolButton>(&dialog, "pushAddLayoutPage")->isEnabled());
            QVERIFY(find<QToolButton>(&dialog, "pushDeleteLayoutPage")->isEnabled());
            click(&dialog, "pushDeleteLayoutPage");
            QCOMPARE(dialog.Core().PageLists[0].size(), 99);
            // On the Scramble tab all four add and delete buttons are off, as pages there are only
            // viewed.
            find<QTabWidget>(&dialog, "tabChartCanvas")->setCurrentIndex(1);
            for (const char *name : {"pushAddLayoutPage", "pushDeleteLayoutPage", "pushAddLayoutPatchArea",
                                     "pushDeleteLayoutPatchArea"})
                QVERIFY2(!find<QToolButton>(&dialog, name)->isEnabled(), name);
        });
    }

    // With the uniform layout check on, Save is allowed only while the layout matches the loaded
    // one; Save As stays allowed.
    void uniformLayout()
    {
        ModelFixture f;
        QVERIFY(f.Make());
        ChartDefinitionDataSheets chart;
        MakeChart(&chart, 1, 2, 2);
        CVCCreateChart dialog(f.model.get(), 0);
        // Set before the chart is loaded, so the loaded layout is what later layouts are held to.
        dialog.SetUniformLayoutCheck(true);
        QVERIFY(dialog.SetChartDefinition(&chart));
        ClearChartDefinitionData(&chart);
        run(&dialog, [&] {
            QVERIFY(button(&dialog, "pushSave")->isEnabled());
            // Moving the area away from the loaded layout disables Save but not Save As.
            dialog.AreaMoved(0, QSize(500, 0));
            QVERIFY(!button(&dialog, "pushSave")->isEnabled());
            QVERIFY(button(&dialog, "okButton")->isEnabled());
            // Moving back by the same amount enables Save again: the layout is compared with the
            // loaded one, not counted as changed.
            dialog.AreaMoved(0, QSize(-500, 0));
            QVERIFY(button(&dialog, "pushSave")->isEnabled());
            // Colours and IDs may change.
            tree(&dialog)->setCurrentItem(areaItem(&dialog, 0));
            // A colour edit leaves the layout as loaded, so Save stays on.
            QVERIFY(typeCell(&dialog, 0, 1, 12.0));
            QVERIFY(button(&dialog, "pushSave")->isEnabled());
        });
    }

    // Switching to Scramble and back must restore the tree selection, table cell and scroll
    // position on the Original tab.
    void scrambleTabRestores()
    {
        ModelFixture f;
        QVERIFY(f.Make());
        ChartDefinitionDataSheets chart;
        // Twelve rows of ten columns give 120 table rows, enough to select row 57 and scroll.
        MakeChart(&chart, 1, 12, 10);
        CVCCreateChart dialog(f.model.get(), 0);
        QVERIFY(dialog.SetChartDefinition(&chart));
        ClearChartDefinitionData(&chart);
        run(&dialog, [&] {
            QTreeWidgetItem *item = areaChild(&dialog, 0, 1, 0);
            tree(&dialog)->setCurrentItem(item);
            table(&dialog)->setCurrentCell(57, 2);
            table(&dialog)->verticalScrollBar()->setValue(30);
            // Read back from the scroll bar, since it may clamp the 30 set before.
            const int tableScroll = table(&dialog)->verticalScrollBar()->value();
            auto *tabs = find<QTabWidget>(&dialog, "tabChartCanvas");
            // Unchecking on the Original tab carries over: the Scramble button shows unchecked
            // after the switch.
            find<QToolButton>(&dialog, "pushOriginalColor")->setChecked(false);
            tabs->setCurrentIndex(1);
            QCOMPARE(dialog.Core().CurrentTab, 1);
            QVERIFY(!find<QToolButton>(&dialog, "pushScrambleColor")->isChecked());
            // The Scramble list holds one page, like the loaded chart.
            QCOMPARE(dialog.Core().PageLists[1].size(), 1);
            tabs->setCurrentIndex(0);
            QCOMPARE(tree(&dialog)->currentItem(), item);
            QCOMPARE(table(&dialog)->currentRow(), 57);
            QCOMPARE(table(&dialog)->currentColumn(), 2);
            QCOMPARE(table(&dialog)->verticalScrollBar()->value(), tableScroll);
        });
    }

    // The Scramble pages are only viewed: on that tab no tree item opens its editor, so nothing reaches either page
    // list or the header. Each item does open its editor on the Original tab.
    void scrambleTabTreeIsReadOnly_data()
    {
        QTest::addColumn<int>("slot"); // -1: the paper items
        // Child indices followed from the top-level item, as in areaChild.
        QTest::addColumn<QList<int>>("path");
        QTest::newRow("QR code") << -1 << QList<int>{0};
        QTest::newRow("page size") << -1 << QList<int>{1};
        QTest::newRow("page width") << -1 << QList<int>{1, 0};
        QTest::newRow("page height") << -1 << QList<int>{1, 1};
        QTest::newRow("left top X") << 0 << QList<int>{0, 0};
        QTest::newRow("left top Y") << 0 << QList<int>{0, 1};
        QTest::newRow("row") << 0 << QList<int>{1, 0};
        QTest::newRow("column") << 0 << QList<int>{1, 1};
        QTest::newRow("patch width") << 0 << QList<int>{2, 0};
        QTest::newRow("patch height") << 0 << QList<int>{2, 1};
        QTest::newRow("gap width") << 0 << QList<int>{3, 0};
        QTest::newRow("gap height") << 0 << QList<int>{3, 1};
    }

    void scrambleTabTreeIsReadOnly()
    {
        QFETCH(int, slot);
        QFETCH(QList<int>, path);
        ModelFixture f;
        QVERIFY(f.Make());
        ChartDefinitionDataSheets chart;
        MakeChart(&chart, 1, 2, 3);
        CVCCreateChart dialog(f.model.get(), 0);
        QVERIFY(dialog.SetChartDefinition(&chart));
        ClearChartDefinitionData(&chart);
        run(&dialog, [&] {
            QCOMPARE(page(dialog).PaperSize, kCustomPaperSizeRow); // width and height are editable
            // The paper item for slot -1, otherwise the area item; the path then leads to the
            // edited child.
            QTreeWidgetItem *item = slot < 0 ? tree(&dialog)->topLevelItem(0) : areaItem(&dialog, slot);
            for (int child : path)
                item = item->child(child);
            tree(&dialog)->setCurrentItem(item);
            // Shows the item does open an editor on the Original tab; clearing the current item
            // then closes it before the snapshot.
            QVERIFY(tree(&dialog)->itemWidget(item, 1));
            tree(&dialog)->setCurrentItem(nullptr);
            // Snapshots of the page layout and the item's text to compare after the attempted
            // edit.
            const QVector<int> layout = layoutOf(page(dialog));
            const QString text = item->text(1);

            auto *tabs = find<QTabWidget>(&dialog, "tabChartCanvas");
            tabs->setCurrentIndex(1);
            // tryEdit makes the item current on the Scramble tab; any editor it opened would be
            // changed and left at once.
            const bool opened = tryEdit(&dialog, item);
            QCOMPARE(item->text(1), text);
            // The loaded chart has no QR code, so a QR choice that got through would show here.
            QCOMPARE(dialog.Core().Header.Barcode, 0);
            QCOMPARE(layoutOf(dialog.Core().PageLists[CreateChartCore::ScrambleList].at(0)), layout);
            QVERIFY(!opened);
            // Back on the Original tab the page and text must be untouched too.
            tabs->setCurrentIndex(0);
            QCOMPARE(layoutOf(page(dialog)), layout);
            QCOMPARE(item->text(1), text);
        });
    }

    void colourButtonSetsDisplay()
    {
        ModelFixture f;
        QVERIFY(f.Make());
        CVCCreateChart dialog(f.model.get(), 2);
        run(&dialog, [&] {
            // SetDisplay is the view's signal carrying the display value chosen by the colour
            // button.
            QSignalSpy display(find<CVCGraphicsView>(&dialog, "graphicsViewOriginal"), &CVCGraphicsView::SetDisplay);
            click(&dialog, "pushOriginalColor");
            // Unchecking the button, which starts checked, sends 3; checking it again sends 0.
            QCOMPARE(display.last().at(0).toInt(), 3);
            click(&dialog, "pushOriginalColor");
            QCOMPARE(display.last().at(0).toInt(), 0);
        });
    }

    void tableHeaders_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("headers");
        // Column 0 is always the ID; the rest follow the colour format: 1 RGB, 2 CMYK, 4 six inks.
        QTest::newRow("RGB") << 1 << QStringList{"ID", "Red", "Green", "Blue"};
        QTest::newRow("CMYK") << 2 << QStringList{"ID", "Cyan", "Magenta", "Yellow", "Black"};
        QTest::newRow("six inks") << 4
                                  << QStringList{"ID", "Cyan", "Magenta", "Yellow", "Black", "Orange", "Green"};
    }

    void tableHeaders()
    {
        QFETCH(int, format);
        QFETCH(QStringList, headers);
        ModelFixture f;
        QVERIFY(f.Make());
        setEnvironment(f.model.get(), 0, format);
        CVCCreateChart dialog(f.model.get(), 2);
        run(&dialog, [&] {
            QTableWidget *t = table(&dialog);
            QCOMPARE(t->columnCount(), headers.size());
            for (int c = 0; c < headers.size(); ++c)
                QCOMPARE(t->horizontalHeaderItem(c)->text(), headers.at(c));
        });
    }

    void cellEditorsAndUndo()
    {
        ModelFixture f;
        QVERIFY(f.Make());
        // Format 2 is CMYK, so the table has ID plus four value columns.
        setEnvironment(f.model.get(), 0, 2);
        CVCCreateChart dialog(f.model.get(), 2);
        run(&dialog, [&] {
            click(&dialog, "pushAddLayoutPatchArea");
            // Three columns of one row: table rows 0 to 2, one per patch.
            QVERIFY(typeCount(&dialog, areaChild(&dialog, 0, 1, 1), 3));
            QTableWidget *t = table(&dialog);
            t->setCurrentCell(0, 0);
            emit t->cellClicked(0, 0);
            auto *id = qobject_cast<QSpinBox *>(t->cellWidget(0, 0));
            QVERIFY(id);
            // The ID editor accepts 1 to 9999; clipboardPaste treats ID 0 as bad data.
            QCOMPARE(std::make_pair(id->minimum(), id->maximum()), std::make_pair(1, 9999));
            t->setCurrentCell(0, 2);
            emit t->cellClicked(0, 2);
            // Opening another cell's editor closes the previous one.
            QVERIFY(!t->cellWidget(0, 0));
            auto *value = qobject_cast<QDoubleSpinBox *>(t->cellWidget(0, 2));
            QVERIFY(value);
            QCOMPARE(value->decimals(), 2);
            QCOMPARE(value->singleStep(), 0.01);
            // CMYK values run from 0 to 100 with two decimals.
            QCOMPARE(std::make_pair(value->minimum(), value->maximum()), std::make_pair(0.0, 100.0));

            // Return inside the editor moves on as Tab does, the value goes in as one undo step.
            value->setValue(42.5);
            // Return stores the value and moves one column right; column 2 is ColorValue[1], as
            // value columns are offset by the ID column.
            QTest::keyClick(value, Qt::Key_Return);
            // 42.5 is stored and shown as 42.50.
            QCOMPARE(area(dialog, 0).Patches.at(0).ColorValue[1], 42.5f);
            QCOMPARE(t->item(0, 2)->text(), QStringLiteral("42.50"));
            QCOMPARE(std::make_pair(t->currentRow(), t->currentColumn()), std::make_pair(0, 3));
            auto *next = qobject_cast<QDoubleSpinBox *>(t->cellWidget(0, 3));
            QVERIFY(next);
            next->setValue(7.0);
            // Tab does the same: 7 is stored and the editor opens on column 4.
            QTest::keyClick(next, Qt::Key_Tab);
            QCOMPARE(area(dialog, 0).Patches.at(0).ColorValue[2], 7.0f);
            QCOMPARE(std::make_pair(t->currentRow(), t->currentColumn()), std::make_pair(0, 4));
            QVERIFY(t->cellWidget(0, 4));

            // Undo goes back one cell edit at a time, latest first.
            QTest::keySequence(&dialog, QKeySequence::Undo);
            QCOMPARE(area(dialog, 0).Patches.at(0).ColorValue[2], 0.0f);
            QCOMPARE(area(dialog, 0).Patches.at(0).ColorValue[1], 42.5f);
            QTest::keySequence(&dialog, QKeySequence::Undo);
            QCOMPARE(area(dialog, 0).Patches.at(0).ColorValue[1], 0.0f);
            // Both steps undone: the button turns off.
            QVERIFY(!find<QToolButton>(&dialog, "pushOriginalUndo")->isEnabled());
            QTest::keySequence(&dialog, QKeySequence::Undo); // nothing left: nothing happens
            // Redo brings back the first edit in the data and in the cell text.
            QTest::keySequence(&dialog, QKeySequence::Redo);
            QCOMPARE(area(dialog, 0).Patches.at(0).ColorValue[1], 42.5f);
            QCOMPARE(t->item(0, 2)->text(), QStringLiteral("42.50"));

            // Return in the dialog presses no button.
            QTest::keyClick(&dialog, Qt::Key_Return);
            // Return that no editor took does not trigger a default button.
            QVERIFY(dialog.isVisible());
        });
    }

    // Escape in a cell's editor takes back that edit and leaves the dialog open; the next Escape is the
    // dialog's again and asks about saving.
    void escapeCancelsCellEdit()
    {
        ModelFixture f;
        QVERIFY(f.Make());
        setEnvironment(f.model.get(), 0, 2);
        ScriptedPresenter script;
        // The second Escape asks about saving; Cancel keeps the dialog open.
        script.ExpectAsk(kSaveQuestion, QMessageBox::Cancel);
        CVCCreateChart dialog(f.model.get(), 2);
        // Recorded inside the body because run closes whatever is still open, so visibility cannot
        // be checked afterwards.
        bool openAfterEdit = false;
        bool openAfterQuestion = false;
        run(&dialog, [&] {
            click(&dialog, "pushAddLayoutPatchArea");
            QVERIFY(typeCount(&dialog, areaChild(&dialog, 0, 1, 1), 3));
            QTableWidget *t = table(&dialog);
            t->setCurrentCell(0, 2);
            emit t->cellClicked(0, 2);
            auto *value = qobject_cast<QDoubleSpinBox *>(t->cellWidget(0, 2));
            QVERIFY(value);
            value->setValue(42.5);
            // Escape in the editor closes it and drops the typed 42.5; the dialog must not see the
            // key.
            QTest::keyClick(value, Qt::Key_Escape);
            openAfterEdit = dialog.isVisible();
            QVERIFY(!t->cellWidget(0, 2));
            // The cell shows the stored 0.00 again and no undo step was made.
            QCOMPARE(t->item(0, 2)->text(), QStringLiteral("0.00"));
            QCOMPARE(area(dialog, 0).Patches.at(0).ColorValue[1], 0.0f);
            QVERIFY(!find<QToolButton>(&dialog, "pushOriginalUndo")->isEnabled());

            // With no editor open, Escape reaches the dialog, which asks the save question.
            QTest::keyClick(t, Qt::Key_Escape);
            openAfterQuestion = dialog.isVisible();
        });
        QVERIFY(openAfterEdit);
        QVERIFY(openAfterQuestion);
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
    }

    // A loaded colour value just below zero shows no minus sign, and an editor left as it opened changes nothing.
    void nearZeroColourValue()
    {
        ModelFixture f;
        QVERIFY(f.Make());
        ChartDefinitionDataSheets chart;
        MakeChart(&chart, 1, 1, 2);
        // -0.004 rounds to 0.00 at two decimals, while -0.006 rounds to -0.01.
        chart.Sheets[0].Patches[0].ColorValue[0] = -0.004f;
        chart.Sheets[0].Patches[0].ColorValue[1] = -0.006f;
        CVCCreateChart dialog(f.model.get(), 0);
        QVERIFY(dialog.SetChartDefinition(&chart));
        ClearChartDefinitionData(&chart);
        run(&dialog, [&] {
            tree(&dialog)->setCurrentItem(areaItem(&dialog, 0));
            QTableWidget *t = table(&dialog);
            QCOMPARE(t->rowCount(), 2);
            // The near-zero value shows without a minus sign, as 0.00.
            QCOMPARE(t->item(0, 1)->text(), QStringLiteral("0.00"));
            // A value that rounds below zero keeps its sign.
            QCOMPARE(t->item(0, 2)->text(), QStringLiteral("-0.01"));
            t->setCurrentCell(0, 1);
            emit t->cellClicked(0, 1);
            // The editor on column 1 shows 0.00; its minimum of 0 means it cannot hold -0.004
            // itself.
            QVERIFY(t->cellWidget(0, 1));
            t->setCurrentCell(0, 3);
            emit t->cellClicked(0, 3);
            // Moving to another cell closes the untouched editor; the stored -0.004 stays and no
            // undo step is made.
            QVERIFY(!t->cellWidget(0, 1));
            QCOMPARE(area(dialog, 0).Patches.at(0).ColorValue[0], -0.004f);
            QVERIFY(!find<QToolButton>(&dialog, "pushOriginalUndo")->isEnabled());
        });
    }

    // The same ID on two pages marks both patches and blocks saving until it is changed.
    void duplicateIdAcrossPages()
    {
        ModelFixture f;
        QVERIFY(f.Make());
        CVCCreateChart dialog(f.model.get(), 0);
        run(&dialog, [&] {
            click(&dialog, "pushAddLayoutPatchArea");
            // The ID given to the first page's new patch, to be typed on the second page.
            const int firstId = area(dialog, 0).Patches.at(0).ID;
            click(&dialog, "pushAddLayoutPage");
            click(&dialog, "pushAddLayoutPatchArea");
            QVERIFY(find<QLabel>(&dialog, "labelMessage")->isHidden());
            // The table shows the second page's area, so row 0 is that page's patch.
            QVERIFY(typeCell(&dialog, 0, 0, firstId));
            QCOMPARE(area(dialog, 0, 1).Patches.at(0).ID, firstId);
            QVERIFY(!find<QLabel>(&dialog, "labelMessage")->isHidden());
            QCOMPARE(find<QLabel>(&dialog, "labelMessage")->text(),
                     QStringLiteral("The ID is already in use. Specify another one."));
            // Both patches are marked, on the page shown and on the other one.
            QCOMPARE(area(dialog, 0, 0).Patches.at(0).Duplicated, 1);
            QCOMPARE(area(dialog, 0, 1).Patches.at(0).Duplicated, 1);
            QVERIFY(!button(&dialog, "okButton")->isEnabled());
            QVERIFY(!button(&dialog, "pushSave")->isEnabled());
            // A free ID clears the marks, hides the message and enables Save As again.
            QVERIFY(typeCell(&dialog, 0, 0, 77));
            QVERIFY(find<QLabel>(&dialog, "labelMessage")->isHidden());
            QVERIFY(button(&dialog, "okButton")->isEnabled());
        });
    }

    // Rows are split on newlines, with CRLF and a trailing newline accepted; fields are split on
    // tabs, the ID first and then the colour values.
    void clipboardPaste_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<QList<int>>("ids");
        // All three rows go in from the current row down.
        QTest::newRow("three rows") << QStringLiteral("11\t1\t2\t3\n12\t4\t5\t6\r\n13\t7\t8\t9\n") << false
                                    << QList<int>{11, 12, 13};
        // ID 0 is outside the ID range: the first row goes in, nothing from the bad row on, and a
        // warning is shown; 0 in ids means the ID is unchanged.
        QTest::newRow("bad second row") << QStringLiteral("11\t1\t2\t3\n0\t4\t5\t6\n13\t7\t8\t9") << true
                                        << QList<int>{11, 0, 0};
    }

    void clipboardPaste()
    {
        QFETCH(QString, text);
        QFETCH(bool, warned);
        QFETCH(QList<int>, ids);
        ModelFixture f;
        QVERIFY(f.Make());
        ScriptedPresenter script;
        // The warning is expected only for the bad data, so any other warning fails script.Done.
        if (warned)
            script.ExpectWarn(QStringLiteral("Pasted Data is the error."));
        CVCCreateChart dialog(f.model.get(), 2);
        run(&dialog, [&] {
            click(&dialog, "pushAddLayoutPatchArea");
            // Three rows of one column, so the three pasted rows have three patches to fill.
            QVERIFY(typeCount(&dialog, areaChild(&dialog, 0, 1, 0), 3));
            QList<int> before;
            for (const CreateChartPatch &patch : area(dialog, 0).Patches)
                before << patch.ID;
            // Paste starts at the current cell, row 0, column 0.
            table(&dialog)->setCurrentCell(0, 0);
            QApplication::clipboard()->setText(text);
            QTest::keySequence(&dialog, QKeySequence::Paste);
            for (int row = 0; row < 3; ++row)
                QCOMPARE(area(dialog, 0).Patches.at(row).ID, ids.at(row) ? ids.at(row) : before.at(row));
            // The third field of the first row, 3, lands in ColorValue[2], as value columns follow
            // the ID.
            QCOMPARE(area(dialog, 0).Patches.at(0).ColorValue[2], 3.0f);
            // The whole paste is one undo step: every ID comes back with one Undo.
            QTest::keySequence(&dialog, QKeySequence::Undo);
            for (int row = 0; row < 3; ++row)
                QCOMPARE(area(dialog, 0).Patches.at(row).ID, before.at(row));
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
    }

    void copyAndPasteButtons()
    {
        ModelFixture f;
        QVERIFY(f.Make());
        CVCCreateChart dialog(f.model.get(), 2);
        run(&dialog, [&] {
            click(&dialog, "pushAddLayoutPatchArea");
            // Two columns of one row: two patches.
            QVERIFY(typeCount(&dialog, areaChild(&dialog, 0, 1, 1), 2));
            QVERIFY(typeCell(&dialog, 0, 1, 200.0));
            auto *view = find<CVCEditChartGraphicsView>(&dialog, "graphicsViewOriginal");
            // Selection comes from the canvas view's signals; the last argument picks the patch, 0
            // here and 1 below, as the pasted patch shows.
            emit view->SetSelected(0, 0, 0);
            // Copying a selection enables Paste.
            click(&dialog, "pushOriginalCopy");
            QVERIFY(find<QToolButton>(&dialog, "pushOriginalPaste")->isEnabled());
            emit view->ClearSelected();
            emit view->SetSelected(0, 0, 1);
            const int id = area(dialog, 0).Patches.at(1).ID;
            click(&dialog, "pushOriginalPaste");
            QCOMPARE(area(dialog, 0).Patches.at(1).ColorValue[0], 200.0f);
            // Paste copies the colour values but keeps the target's own ID.
            QCOMPARE(area(dialog, 0).Patches.at(1).ID, id);
            QTest::keySequence(&dialog, QKeySequence::Undo);
            // Undo restores the default value the model gives for that colour channel.
            QCOMPARE(area(dialog, 0).Patches.at(1).ColorValue[0], f.model->GetColorDefaultValue(1));
        });
    }

    void assignIds_data()
    {
        QTest::addColumn<bool>("columnByColumn");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<int>>("ids");
        // Patches are listed row by row, so numbering by rows gives 1, 2, 3, 4.
        QTest::newRow("rows, yes") << false << int(QMessageBox::Yes) << QList<int>{1, 2, 3, 4};
        // Numbering column by column in a 2 x 2 area: (0,0)=1, (1,0)=2, (0,1)=3, (1,1)=4; in list
        // order (0,0), (0,1), (1,0), (1,1) that reads 1, 3, 2, 4.
        QTest::newRow("columns, yes") << true << int(QMessageBox::Yes) << QList<int>{1, 3, 2, 4};
        // No leaves the loaded IDs 11 to 14.
        QTest::newRow("no") << false << int(QMessageBox::No) << QList<int>{11, 12, 13, 14};
    }

    void assignIds()
    {
        QFETCH(bool, columnByColumn);
        QFETCH(int, answer);
        QFETCH(QList<int>, ids);
        ModelFixture f;
        QVERIFY(f.Make());
        ScriptedPresenter script;
        script.ExpectAsk(kAssign, QMessageBox::StandardButton(answer));
        ChartDefinitionDataSheets chart;
        MakeChart(&chart, 1, 2, 2);
        // Loaded IDs 11 to 14 differ from both numberings, so any change shows.
        for (int k = 0; k < 4; ++k)
            chart.Sheets[0].Patches[k].ID = 11 + k;
        CVCCreateChart dialog(f.model.get(), 0);
        QVERIFY(dialog.SetChartDefinition(&chart));
        ClearChartDefinitionData(&chart);
        run(&dialog, [&] {
            tree(&dialog)->setCurrentItem(areaItem(&dialog, 0));
            // Makes an undo step, to show whether numbering clears the history.
            QVERIFY(typeCell(&dialog, 0, 1, 12.0));
            click(&dialog, columnByColumn ? "pushOriginalLengthID" : "pushOriginalID");
            for (int k = 0; k < 4; ++k)
                QCOMPARE(area(dialog, 0).Patches.at(k).ID, ids.at(k));
            // Table row 1 shows the new ID, so the table is refreshed as well as the data.
            QCOMPARE(table(&dialog)->item(1, 0)->text(), QString::number(ids.at(1)));
            // Only a Yes clears the history; No leaves the earlier cell edit undoable.
            QCOMPARE(find<QToolButton>(&dialog, "pushOriginalUndo")->isEnabled(), answer != QMessageBox::Yes);
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
    }

    void rotateWithQrCode()
    {
        ModelFixture f;
        QVERIFY(f.Make());
        ChartDefinitionDataSheets chart;
        // One sheet of two rows and three columns with a QR code.
        MakeChart(&chart, 1, 2, 3, 1);
        CVCCreateChart dialog(f.model.get(), 0);
        QVERIFY(dialog.SetChartDefinition(&chart));
        ClearChartDefinitionData(&chart);
        run(&dialog, [&] {
            // Moves the QR code away from where rotation places it, at (400, 0).
            dialog.BarcodeMoved(QSize(3000, 3000));
            tree(&dialog)->setCurrentItem(areaItem(&dialog, 0));
            table(&dialog)->setCurrentCell(1, 0); // row 0, column 1
            QVERIFY(typeCell(&dialog, 0, 1, 12.0));
            // typeCell left row 0 current, so row 1, patch (0, 1), is chosen again before
            // rotating.
            table(&dialog)->setCurrentCell(1, 0);
            click(&dialog, "pushOriginalRotate");
            // After rotation the page is 150 x 200 mm.
            QCOMPARE(page(dialog).Width, 15000);
            QCOMPARE(page(dialog).Height, 20000);
            // Rows and columns swap: 2 x 3 becomes 3 x 2, and the tree's row count reads 3.
            QCOMPARE(area(dialog, 0).RowCount, 3);
            QCOMPARE(area(dialog, 0).ColumnCount, 2);
            QCOMPARE(areaChild(&dialog, 0, 1, 0)->text(1), QStringLiteral("3"));
            // Rotation places the QR code anew at (400, 0), not at the moved position.
            QCOMPARE(page(dialog).BarcodeLeftTopX, 400);
            QCOMPARE(page(dialog).BarcodeLeftTopY, 0);
            QVERIFY(page(dialog).BarcodeWidth > 0);
            // Patch (0, 1) of the 2 x 3 area moves to row 1, column 1 of the 3 x 2 one.
            QCOMPARE(table(&dialog)->currentRow(), 3);
            // Rotation clears undo as a layout change does.
            QVERIFY(!find<QToolButton>(&dialog, "pushOriginalUndo")->isEnabled());
        });
    }

    // Undo and Paste keys do nothing on the Scramble tab but work again on the Original tab.
    void keysIgnoredOnScrambleTab()
    {
        ModelFixture f;
        QVERIFY(f.Make());
        ScriptedPresenter script;
        CVCCreateChart dialog(f.model.get(), 2);
        run(&dialog, [&] {
            click(&dialog, "pushAddLayoutPatchArea");
            // Makes an undo step that a working Undo on the Scramble tab would remove.
            QVERIFY(typeCell(&dialog, 0, 1, 12.0));
            find<QTabWidget>(&dialog, "tabChartCanvas")->setCurrentIndex(1);
            tree(&dialog)->setCurrentItem(areaItem(&dialog, 0));
            table(&dialog)->setCurrentCell(0, 0);
            QTest::keySequence(&dialog, QKeySequence::Undo);
            // Still 12: Undo on the Scramble tab changed nothing.
            QCOMPARE(area(dialog, 0).Patches.at(0).ColorValue[0], 12.0f);
            QApplication::clipboard()->setText(QStringLiteral("99\t1\t2\t3"));
            QTest::keySequence(&dialog, QKeySequence::Paste);
            // The pasted 99 did not reach the patch.
            QVERIFY(area(dialog, 0).Patches.at(0).ID != 99);
            find<QTabWidget>(&dialog, "tabChartCanvas")->setCurrentIndex(0);
            tree(&dialog)->setCurrentItem(areaItem(&dialog, 0));
            table(&dialog)->setCurrentCell(0, 0);
            // The same clipboard text pasted on the Original tab does set ID 99.
            QTest::keySequence(&dialog, QKeySequence::Paste);
            QCOMPARE(area(dialog, 0).Patches.at(0).ID, 99);
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
    }

    void underscoreNameRefusesQr_data()
    {
        QTest::addColumn<int>("barcode");
        QTest::addColumn<QList<int>>("messages");
        // Chosen later: choosing the QR code reports error 60 and the choice returns to None.
        QTest::newRow("chosen") << 0 << QList<int>{60};
        // Loaded with a QR code: choosing None reports nothing.
        QTest::newRow("loaded with one") << 1 << QList<int>{};
    }

    void underscoreNameRefusesQr()
    {
        QFETCH(int, barcode);
        QFETCH(QList<int>, messages);
        ModelFixture f;
        QVERIFY(f.Make());
        ChartDefinitionDataSheets chart;
        // Two sheets of one row and two columns; the last argument gives them a QR code or not.
        MakeChart(&chart, 2, 1, 2, barcode);
        // A chart name with an underscore; with it the QR code is refused.
        chart.ChartName = QStringLiteral("A_B");
        // Runs only for charts loaded with a QR code, giving both sheets a 1000 x 1000 code.
        for (int p = 0; p < 2 && barcode; ++p)
            chart.Sheets[p].BarcodeWidth = chart.Sheets[p].BarcodeHeight = 1000;
        CVCCreateChart dialog(f.model.get(), 0);
        QVERIFY(dialog.SetChartDefinition(&chart));
        ClearChartDefinitionData(&chart);
        run(&dialog, [&] {
            auto *combo = open<QComboBox>(&dialog, paperItem(&dialog, 0));
            QVERIFY(combo);
            // Picks the other entry from the loaded one: QR code for a chart without it, None for
            // one with it.
            combo->setCurrentIndex(barcode ? 0 : 1);
            // The fixture's window records the error codes it was given.
            QCOMPARE(f.window->errors, messages);
            QCOMPARE(dialog.Core().Header.Barcode, 0);
            QCOMPARE(combo->currentIndex(), 0);
            QCOMPARE(paperItem(&dialog, 0)->text(1), QStringLiteral("None"));
            // The second page loses its QR rectangle too, not only the page shown.
            QCOMPARE(page(dialog, 1).BarcodeWidth, 0);
        });
    }

    void closing_data()
    {
        QTest::addColumn<int>("mode");
        // Names which button is pressed; the test body matches these strings.
        QTest::addColumn<QString>("how"); // cancel, saveAs, save
        QTest::addColumn<int>("answer");
        // 0 is the result of a close without saving, 1 after Save As and 2 after Save.
        QTest::addColumn<int>("result"); // -1: still open
        QTest::addColumn<int>("created");
        QTest::addColumn<int>("updated");
        const int none = QMessageBox::NoButton;
        // A new chart with an area asks the question; Cancel keeps the dialog open.
        QTest::newRow("cancel, kept open") << 2 << "cancel" << int(QMessageBox::Cancel) << -1 << 0 << 0;
        QTest::newRow("cancel, no") << 2 << "cancel" << int(QMessageBox::No) << 0 << 0 << 0;
        // Yes on the question saves the edited chart as a new one.
        QTest::newRow("cancel, yes saves as new") << 0 << "cancel" << int(QMessageBox::Yes) << 1 << 1 << 0;
        // This row's tag is checked in the test body to skip adding an area; with no area nothing
        // is asked.
        QTest::newRow("cancel without areas") << 2 << "cancel" << none << 0 << 0 << 0;
        // Edit at the limit closes without asking.
        QTest::newRow("edit at the limit") << 1 << "cancel" << none << 0 << 0 << 0;
        QTest::newRow("save as") << 2 << "saveAs" << none << 1 << 1 << 0;
        // Save updates the loaded chart instead of creating one.
        QTest::newRow("save") << 0 << "save" << none << 2 << 0 << 1;
    }

    void closing()
    {
        QFETCH(int, mode);
        QFETCH(QString, how);
        QFETCH(int, answer);
        QFETCH(int, result);
        QFETCH(int, created);
        QFETCH(int, updated);
        ModelFixture f;
        QVERIFY(f.Make());
        // A stored chart of one sheet with one patch, selected so the edit modes have something to
        // open.
        const int id = CreateChart(f.model.get(), 1, 1, 1);
        QVERIFY(id > 0);
        QCOMPARE(f.model->SelectFileID(CModel::KindDesignationChart, id, id), 0);
        ScriptedPresenter script;
        // Only rows that expect a question script one; any other question fails script.Done.
        if (answer != QMessageBox::NoButton)
            script.ExpectAsk(kSaveQuestion, QMessageBox::StandardButton(answer));
        QSignalSpy createdSpy(f.model.get(), &CModel::CreateDesignationChartFinished);
        QSignalSpy updatedSpy(f.model.get(), &CModel::UpdateDesignationChartFinished);
        // The chart count before, so the end can check that exactly the created charts were added.
        const int before = f.model->GetDesignationCharts()->size();
        CVCCreateChart dialog(f.model.get(), mode);
        // Edit modes load the stored chart; mode 2 starts empty.
        if (mode != 2) {
            ChartDefinitionDataSheets chart;
            QCOMPARE(f.model->ReadDesignationChart(id, &chart), 0);
            QVERIFY(dialog.SetChartDefinition(&chart));
            ClearChartDefinitionData(&chart);
        }
        // Only the row named cancel without areas leaves the new chart empty.
        const bool withArea = QString::fromLatin1(QTest::currentDataTag()) != QLatin1String("cancel without areas");
        bool stayedOpen = false;
        const int r = run(&dialog, [&] {
            if (mode == 2 && withArea)
                click(&dialog, "pushAddLayoutPatchArea");
            if (how == QLatin1String("cancel"))
                button(&dialog, "cancelButton")->click();
            else if (how == QLatin1String("saveAs"))
                button(&dialog, "okButton")->click();
            else
                button(&dialog, "pushSave")->click();
            // Read inside the body since run closes whatever is still open afterwards.
            stayedOpen = dialog.isVisible();
        });
        QCOMPARE(stayedOpen, result < 0);
        // The result is compared only when the dialog closed itself; one left open is closed by
        // run with 0.
        if (result >= 0)
            QCOMPARE(r, result);
        QCOMPARE(createdSpy.size(), created);
        QCOMPARE(updatedSpy.size(), updated);
        // Only Save As, directly or through Yes, adds a chart; Save updates the one there.
        QCOMPARE(f.model->GetDesignationCharts()->size(), before + created);
        QVERIFY(f.window->errors.isEmpty());
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
    }

    void qrQuestions_data()
    {
        QTest::addColumn<QSize>("move");
        QTest::addColumn<QString>("question");
        QTest::addColumn<int>("answer");
        // 40000 in X puts the QR code outside the page.
        QTest::newRow("out of range, no") << QSize(40000, 0) << kOutOfRange << int(QMessageBox::No);
        // No move: the area is moved instead, onto the QR code, which asks the overlap question.
        QTest::newRow("overlap, no") << QSize(0, 0) << kOverlap << int(QMessageBox::No);
        QTest::newRow("overlap, yes") << QSize(0, 0) << kOverlap << int(QMessageBox::Yes);
    }

    void qrQuestions()
    {
        QFETCH(QSize, move);
        QFETCH(QString, question);
        QFETCH(int, answer);
        ModelFixture f;
        QVERIFY(f.Make());
        ScriptedPresenter script;
        script.ExpectAsk(question, QMessageBox::StandardButton(answer));
        QSignalSpy createdSpy(f.model.get(), &CModel::CreateDesignationChartFinished);
        CVCCreateChart dialog(f.model.get(), 2);
        bool stayedOpen = false;
        run(&dialog, [&] {
            // Chooses the QR code before adding the area, so the area is placed clear of it.
            QVERIFY(choose(&dialog, paperItem(&dialog, 0), 1));
            click(&dialog, "pushAddLayoutPatchArea");
            dialog.BarcodeMoved(move);
            if (move.isNull())
                dialog.AreaMoved(0, QSize(0, -100000)); // back onto the QR code's clear zone
            button(&dialog, "okButton")->click();
            stayedOpen = dialog.isVisible();
        });
        // Only Yes saves and closes; No keeps the dialog open without creating a chart.
        QCOMPARE(stayedOpen, answer != QMessageBox::Yes);
        QCOMPARE(createdSpy.size(), answer == QMessageBox::Yes ? 1 : 0);
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
    }

    // Both save paths keep the dialog open with its data when the write fails.
    void failedSaveKeepsTheDialog_data()
    {
        QTest::addColumn<bool>("update");
        QTest::newRow("create") << false;
        QTest::newRow("update") << true;
    }

    void failedSaveKeepsTheDialog()
    {
        QFETCH(bool, update);
        ModelFixture f;
        QVERIFY(f.Make());
        const int id = CreateChart(f.model.get(), 1, 1, 2);
        QVERIFY(id > 0);
        QCOMPARE(f.model->SelectFileID(CModel::KindDesignationChart, id, id), 0);
        ChartDefinitionDataSheets chart;
        QCOMPARE(f.model->ReadDesignationChart(id, &chart), 0);
        // Gives the document folders, to find the path of the chart's file.
        CDocumentData *documents = CModelAccess::DocumentData(*f.model);
        // A folder where the chart file goes makes rewriting it fail; a new chart takes a number no file has, so
        // its write fails as on a full disk.
        if (update) {
            // The file is removed and a directory made at its path, so the update cannot write the
            // file.
            QVERIFY(QFile::remove(documents->DesignationChartPath(id)));
            QVERIFY(QDir().mkpath(documents->DesignationChartPath(id)));
        }
        // While the optional holds it, the FileSizeLimit constructed with 0 is in force; it is
        // only created for the create case.
        std::optional<FileSizeLimit> full;
        if (!update)
            full.emplace(0);
        CVCCreateChart dialog(f.model.get(), 0);
        QVERIFY(dialog.SetChartDefinition(&chart));
        ClearChartDefinitionData(&chart);
        QSignalSpy createdSpy(f.model.get(), &CModel::CreateDesignationChartFinished);
        QSignalSpy updatedSpy(f.model.get(), &CModel::UpdateDesignationChartFinished);
        bool stayedOpen = false;
        run(&dialog, [&] {
            // Save for the update row and Save As for the create row.
            button(&dialog, update ? "pushSave" : "okButton")->click();
            stayedOpen = dialog.isVisible();
            // After the failure the loaded page and its area are still in the dialog.
            QCOMPARE(dialog.Core().PageLists[0].size(), 1);
            QCOMPARE(page(dialog).AreaCount, 1);
        });
        // Ends the limit before the checks below run.
        full.reset();
        QVERIFY(stayedOpen);
        // A single error with code 2 is reported to the window.
        QCOMPARE(f.window->errors, QList<int>{2});
        // The box names the file and the system's reason.
        const QString detail = f.window->details.value(0);
        // The message detail starts with the folder of the chart files in native separators and
        // contains a colon and space before the reason.
        QVERIFY2(detail.startsWith(QDir::toNativeSeparators(QFileInfo(documents->DesignationChartPath(id)).path())) &&
                     detail.contains(QLatin1String(": ")),
                 qPrintable(detail));
        // A failed write emits neither the created nor the updated signal.
        QCOMPARE(createdSpy.size() + updatedSpy.size(), 0);
    }
};

// QTEST_MAIN creates the QApplication needed by the widgets and the clipboard; the moc include is
// needed because the Q_OBJECT class is in this .cpp file.
QTEST_MAIN(TestCreateChart)
#include "test_createchart.moc"
