// The layout dialog for one new patch area on a captured page: the area it starts from, the layout tree and its
// editors, the drags from the view, the zoom, the sheet it hands back, and a model it never changes.
#include "chart/vceditchartgraphicsview.h"
#include "chart/vcgraphicspatch.h"
#include "chart/vcmodifychart.h"
#include "chartcompare.h"
#include "modelfixture.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QGraphicsPixmapItem>
#include <QMenu>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <cstring>

namespace {

using Sheet = ChartDefinitionData::Sheet;

// A region of the given size in 0.01 mm at (1500, 2000): {left, top, right, bottom}, right and bottom inclusive.
QRect Region(int width, int height)
{
    // The inclusive corners make the QRect exactly width by height; for example, Region(3000,
    // 2000) spans x 1500 to 4499 and y 2000 to 3999.
    return QRect(QPoint(1500, 2000), QPoint(1500 + width - 1, 2000 + height - 1));
}

// Wraps one dialog together with the child widgets the tests drive. Members are initialised in
// declaration order, so the dialog exists before the findChild lookups in the initialiser list
// run.
struct Form {
    CVCModifyChart dialog;
    // Each of these is found by object name and stays null if no child has that name.
    QTreeWidget *tree;
    CVCEditChartGraphicsView *view;
    QSlider *slider;
    QToolButton *zoomButton;

    // Builds the dialog over the region with the starting row and column counts, then looks up its
    // widgets by name.
    Form(CModel *model, const QRect &region, int rows, int columns)
        : dialog(model, region, 0, rows, columns),
          tree(dialog.findChild<QTreeWidget *>(QStringLiteral("treeLayout"))),
          view(dialog.findChild<CVCEditChartGraphicsView *>(QStringLiteral("graphicsView"))),
          slider(dialog.findChild<QSlider *>(QStringLiteral("sliderZoom"))),
          zoomButton(dialog.findChild<QToolButton *>(QStringLiteral("pushZoomSetting")))
    {
    }

    // Walks every item of the tree, depth first, and returns the first one whose column 0 holds
    // the tag as UserRole data. It returns nullptr if no item has it; an item with no such data
    // reads as 0.
    QTreeWidgetItem *Item(int tag) const
    {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if ((*it)->data(0, Qt::UserRole).toInt() == tag)
                return *it;
        }
        return nullptr;
    }
    // The tag must exist in the tree, because Item is dereferenced here without a check.
    QString Text(int tag) const { return Item(tag)->text(1); }

    // Making the item current is what brings up its editor; moving to another item takes it away
    // again. Items with no editor, such as the page size rows, give null here.
    QWidget *Edit(int tag)
    {
        tree->setCurrentItem(Item(tag));
        return tree->itemWidget(Item(tag), 1);
    }
    // Types the value into the item's editor and confirms it with Return, as a user does.
    void Type(int tag, double value)
    {
        // The tree creates this editor as the item becomes current, so it is fetched fresh on
        // every call.
        QWidget *editor = Edit(tag);
        // qobject_cast yields null for any other class, so only the matching branch runs. Counts
        // take the value truncated to int, so 4.0 becomes 4.
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(editor))
            spin->setValue(value);
        else if (auto *count = qobject_cast<QSpinBox *>(editor))
            count->setValue(int(value));
        // The Return key commits the value; the unchanged-text test shows that Return alone, with
        // no new value, triggers no redraw.
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // Reads back the whole sheet the dialog would hand out and keeps only area 0, which is the
    // dialog's single area.
    ChartDefinitionData::AreaPlacement Placement() const
    {
        Sheet sheet;
        dialog.GetSheet(&sheet);
        return sheet.Placements[0];
    }

    // The scene also holds the page pixmap, so only the items that cast to CVCGraphicsPatch are
    // counted.
    QList<CVCGraphicsPatch *> Patches() const
    {
        QList<CVCGraphicsPatch *> patches;
        for (QGraphicsItem *item : view->scene()->items()) {
            if (auto *patch = dynamic_cast<CVCGraphicsPatch *>(item))
                patches << patch;
        }
        return patches;
    }
};

// Joins the column 0 texts from the root down to the item; for example, tag 13 gives "Patch
// Area/Left Top/X".
QString Path(const QTreeWidgetItem *item)
{
    QStringList parts;
    for (; item; item = item->parent())
        parts.prepend(item->text(0));
    return parts.join(QLatin1Char('/'));
}

// Compares the sheets field by field. A failing QCOMPARE returns from this helper only, but the
// failure is still recorded for the calling test.
void CompareMeasurements(const MeasurementDataSheets &a, const MeasurementDataSheets &b)
{
    QCOMPARE(a.SheetCount, b.SheetCount);
    for (int s = 0; s < a.SheetCount; ++s) {
        const MeasurementData &x = a.Sheets[s];
        const MeasurementData &y = b.Sheets[s];
        QCOMPARE(x.PageNumber, y.PageNumber);
        QCOMPARE(x.RecordCount, y.RecordCount);
        QCOMPARE(x.MeasuredCount, y.MeasuredCount);
        // Compares RecordCount records byte for byte, so the two record buffers must match
        // exactly.
        QVERIFY(std::memcmp(x.Records.get(), y.Records.get(), sizeof(MeasurementData::PatchData) * x.RecordCount)
                == 0);
        QCOMPARE(QSize(x.Width, x.Height), QSize(y.Width, y.Height));
        QCOMPARE(x.BitPerPixel, y.BitPerPixel);
        // Compares Width × Height bytes, which is one byte per pixel and matches the 8-bit page
        // image the fixture sets up.
        QVERIFY(std::memcmp(x.ImageBytes.get(), y.ImageBytes.get(), size_t(x.Width * x.Height)) == 0);
    }
}

} // namespace

// Drives the layout dialog against a model that holds one page and its measured entry, all set up
// once for every test function.
class TestModifyChart : public QObject
{
    Q_OBJECT

    ModelFixture fixture;
    // Set in initTestCase and owned by the fixture.
    CModel *model = nullptr;

    // Copies the user environment, changes only the length unit and writes it back; a non-zero
    // return fails the calling test.
    void setUnit(int unit)
    {
        Setting::UserEnvironment environment = *model->GetUserEnvironment();
        environment.LengthUnit = unit;
        QCOMPARE(model->SetUserEnvironment(environment), 0);
    }

private slots:
    // One 200 x 150 mm page and its measured entry with a 16 x 16 8-bit image in the working buffer.
    void initTestCase()
    {
        QVERIFY(fixture.Make());
        model = fixture.model.get();
        ChartDefinitionDataSheets *chart = model->GetChartDefinition();
        chart->SheetCount = 1;
        chart->Sheets = NewChartSheets(1);
        chart->Sheets[0] = MakeSmallSheet();
        // The chart's total patch count has to agree with its only sheet.
        chart->ChartPatchCount = chart->Sheets[0].PatchCount;
        // The measurement is filled through the data buffer directly, not through a public setter
        // of the model.
        MeasurementDataSheets *measurement = CModelAccess::DataBuffer(*model)->GetMeasurement();
        measurement->SheetCount = 1;
        measurement->Sheets = NewMeasurementPages(1);
        measurement->Sheets[0] = MakeSmallMeasurement(chart->Sheets[0], 2);
    }

    // Runs before each test function, so the switch to inches made in inchDisplay never carries
    // over to the next test.
    void init() { setUnit(kUnitMm); }

    // Each row gives the region size in 0.01 mm, the requested counts, the counts the dialog
    // keeps, and the starting patch size.
    void startingLayout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("keptRows");
        QTest::addColumn<int>("keptColumns");
        QTest::addColumn<int>("patchWidth");
        QTest::addColumn<int>("patchHeight");
        // 3000 / 4 = 750 and 2000 / 3 = 666 with the remainder dropped; the gaps equal the sizes.
        QTest::newRow("30 x 20 mm, 3 x 4") << 3000 << 2000 << 3 << 4 << 3 << 4 << 750 << 666;
        // 1200 / 4 = 300 is below the 6 mm floor, so the width becomes 600.
        QTest::newRow("12 mm over 4 columns raised") << 1200 << 2000 << 2 << 4 << 2 << 4 << 600 << 1000;
        // 4000 / 1 = 4000 is above the 30 mm ceiling, so the width becomes 3000.
        QTest::newRow("40 mm over 1 column lowered") << 4000 << 2000 << 2 << 1 << 2 << 1 << 3000 << 1000;
        // The counts are held to the editors' maxima of 244 and 53; 3000 / 53 = 56 and 2000 / 244
        // = 8 both rise to 600.
        QTest::newRow("counts bounded to 244 x 53") << 3000 << 2000 << 300 << 60 << 244 << 53 << 600 << 600;
    }
    void startingLayout()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(int, keptRows);
        QFETCH(int, keptColumns);
        QFETCH(int, patchWidth);
        QFETCH(int, patchHeight);
        Form form(model, Region(width, height), rows, columns);

        Sheet sheet;
        form.dialog.GetSheet(&sheet);
        // The sheet takes the size of the captured page, not the size of the region.
        QCOMPARE(QSize(sheet.Width, sheet.Height), QSize(20000, 15000));
        QCOMPARE(sheet.AreaCount, 1);
        QCOMPARE(sheet.PatchCount, keptRows * keptColumns);
        QCOMPARE(sheet.Areas[0].RowCount, keptRows);
        QCOMPARE(sheet.Areas[0].ColumnCount, keptColumns);
        QCOMPARE(sheet.Areas[0].PatchCount, keptRows * keptColumns);
        const ChartDefinitionData::AreaPlacement &p = sheet.Placements[0];
        // The area starts at the region's top-left corner.
        QCOMPARE(QPoint(p.LeftTopX, p.LeftTopY), QPoint(1500, 2000));
        QCOMPARE(QSize(p.PatchWidth, p.PatchHeight), QSize(patchWidth, patchHeight));
        // A gap equal to the size means neighbouring patches touch, so the pitch equals the patch
        // size.
        QCOMPARE(QSize(p.PatchWidthGap, p.PatchHeightGap), QSize(patchWidth, patchHeight));
        // Row-major records at their positions, nothing else set.
        for (int k = 0; k < sheet.PatchCount; ++k) {
            const ChartDefinitionData::PatchColor &patch = sheet.Patches[k];
            // Row-major order: with 4 columns, k = 5 gives row 1, column 1.
            QCOMPARE(patch.Row, k / keptColumns);
            QCOMPARE(patch.Column, k % keptColumns);
            QCOMPARE(patch.ID, 0);
            QCOMPARE(patch.Area, 0);
            QCOMPARE(patch.ColorFormat, 0);
        }

        QCOMPARE(form.Text(15), QString::number(keptRows));
        QCOMPARE(form.Text(16), QString::number(keptColumns));
        // The third child under Patch Count shows the total number of patches.
        QCOMPARE(form.Item(15)->parent()->child(2)->text(1), QString::number(keptRows * keptColumns));
        // Two decimals in millimetres: 750 shows as "7.50 mm" and 666 as "6.66 mm".
        QCOMPARE(form.Text(17), QStringLiteral("%1 mm").arg(patchWidth / 100.0, 0, 'f', 2));
        QCOMPARE(form.Text(20), QStringLiteral("%1 mm").arg(patchHeight / 100.0, 0, 'f', 2));
        // The area over the page image, every patch outlined only.
        QCOMPARE(form.Patches().size(), keptRows * keptColumns);
        // Counts the pixmap items to show that exactly one page image lies under the patches.
        int images = 0;
        for (QGraphicsItem *item : form.view->scene()->items())
            images += qgraphicsitem_cast<QGraphicsPixmapItem *>(item) ? 1 : 0;
        QCOMPARE(images, 1);
    }

    // Maps each tag to its place in the tree and to its editor. An empty editor class means the
    // item is read-only; for those rows the range columns are unused zeros.
    void treeTagsAndEditors_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::newRow("10") << 10 << "Paper Layout/Page Size" << "" << 0.0 << 0.0;
        QTest::newRow("11") << 11 << "Paper Layout/Page Size/Width" << "" << 0.0 << 0.0;
        QTest::newRow("12") << 12 << "Paper Layout/Page Size/Height" << "" << 0.0 << 0.0;
        QTest::newRow("13") << 13 << "Patch Area/Left Top/X" << "QDoubleSpinBox" << 4.0 << 319.0;
        QTest::newRow("14") << 14 << "Patch Area/Left Top/Y" << "QDoubleSpinBox" << 0.0 << 1461.0;
        QTest::newRow("15") << 15 << "Patch Area/Patch Count/Row" << "QSpinBox" << 1.0 << 244.0;
        QTest::newRow("16") << 16 << "Patch Area/Patch Count/Column" << "QSpinBox" << 1.0 << 53.0;
        QTest::newRow("17") << 17 << "Patch Area/Patch Size/Width" << "QDoubleSpinBox" << 6.0 << 30.0;
        QTest::newRow("18") << 18 << "Patch Area/Patch Size/Height" << "QDoubleSpinBox" << 6.0 << 30.0;
        QTest::newRow("19") << 19 << "Patch Area/Patch Gap/Width" << "QDoubleSpinBox" << 6.0 << 32.0;
        QTest::newRow("20") << 20 << "Patch Area/Patch Gap/Height" << "QDoubleSpinBox" << 6.0 << 32.0;
    }
    void treeTagsAndEditors()
    {
        QFETCH(int, tag);
        QFETCH(QString, editor);
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        // A 3 × 4 layout over a 30 × 20 mm region, so every value lies inside its editor's range.
        Form form(model, Region(3000, 2000), 3, 4);
        QTreeWidgetItem *item = form.Item(tag);
        QVERIFY(item);
        QTEST(Path(item), "path");
        QWidget *widget = form.Edit(tag);
        if (editor.isEmpty()) {
            QVERIFY(!widget);
            return;
        }
        QVERIFY(widget);
        QCOMPARE(QByteArray(widget->metaObject()->className()), editor.toLatin1());
        // The number before the unit; for example, "7.50 mm" gives "7.50", and a count gives the
        // whole text.
        const QString number = item->text(1).section(QLatin1Char(' '), 0, 0);
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(widget)) {
            QCOMPARE(spin->decimals(), 2);
            QCOMPARE(spin->suffix(), QStringLiteral(" mm"));
            QCOMPARE(spin->minimum(), minimum);
            QCOMPARE(spin->maximum(), maximum);
            // The editor opens on the value the tree shows.
            QCOMPARE(QString::number(spin->value(), 'f', 2), number);
        } else {
            auto *count = qobject_cast<QSpinBox *>(widget);
            QCOMPARE(count->minimum(), int(minimum));
            QCOMPARE(count->maximum(), int(maximum));
            QCOMPARE(QString::number(count->value()), number);
        }
        // One editor at a time: moving on takes it away.
        form.tree->setCurrentItem(form.Item(10));
        // Once another item is current, this item no longer carries a widget in column 1.
        QVERIFY(!form.tree->itemWidget(item, 1));
    }

    void paperLayoutShowsThePage()
    {
        Form form(model, Region(3000, 2000), 3, 4);
        // The page's name is whatever the model finds for 200 × 150 mm, so the test follows the
        // model's paper list.
        QCOMPARE(form.Text(10), model->GetPageSizeName(model->FindPaperSizeIndex(20000, 15000)));
        QCOMPARE(form.Text(11), QStringLiteral("200.00 mm"));
        QCOMPARE(form.Text(12), QStringLiteral("150.00 mm"));
        // The second child of the paper section shows 1.
        QCOMPARE(form.Item(10)->parent()->child(1)->text(1), QStringLiteral("1"));
        // The parent rows of the size and gap items show the allowed ranges.
        QCOMPARE(form.Item(17)->parent()->text(1), QStringLiteral("(6.00 - 30.00 mm)"));
        QCOMPARE(form.Item(19)->parent()->text(1), QStringLiteral("(6.00 - 32.00 mm)"));
    }

    void inchDisplay()
    {
        setUnit(kUnitInch);
        // 30 mm over 3 columns gives 10 mm patches; 20 mm over 1 row gives 20 mm patches.
        Form form(model, Region(3000, 2000), 1, 3); // patches of 10.00 x 20.00 mm
        // 6 / 25.4 = 0.236, 30 / 25.4 = 1.181 and 32 / 25.4 = 1.260, each to three decimals.
        QCOMPARE(form.Item(17)->parent()->text(1), QStringLiteral("(0.236 - 1.181 inch)"));
        QCOMPARE(form.Item(19)->parent()->text(1), QStringLiteral("(0.236 - 1.260 inch)"));
        // The left edge of 15 mm gives 15 / 25.4 = 0.591 inch.
        QCOMPARE(form.Text(13), QStringLiteral("0.591 inch"));
        auto *spin = qobject_cast<QDoubleSpinBox *>(form.Edit(17));
        QVERIFY(spin);
        QCOMPARE(spin->decimals(), 3);
        QCOMPARE(spin->suffix(), QStringLiteral(" inch"));
        QCOMPARE(spin->minimum(), 0.236);
        // The inch text of the smallest size gives the smallest size exactly, not 599.
        form.Type(17, 0.236);
        // 0.236 × 2540 = 599.44, so plain conversion would fall one under the 600 minimum; the
        // dialog must land on 600.
        QCOMPARE(form.Placement().PatchWidth, 600);
        QCOMPARE(form.Text(17), QStringLiteral("0.236 inch"));
    }

    // Each row types one value into one editor and gives the whole width-side placement expected
    // afterwards.
    void typing_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("patchWidth");
        QTest::addColumn<int>("widthGap");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("columns");
        // Three 10.00 mm patches touching, from x = 15.00 mm.
        QTest::newRow("width above the gap raises it") << 17 << 12.0 << 1200 << 1200 << 1500 << 3;
        QTest::newRow("width below the gap keeps it") << 17 << 8.0 << 800 << 1000 << 1500 << 3;
        // A gap narrower than the patch pulls the patch width down to match it.
        QTest::newRow("gap below the width lowers it") << 19 << 8.0 << 800 << 800 << 1500 << 3;
        QTest::newRow("gap above the width keeps it") << 19 << 12.5 << 1000 << 1250 << 1500 << 3;
        // 20.25 mm becomes 2025 in 0.01 mm.
        QTest::newRow("x") << 13 << 20.25 << 1000 << 1000 << 2025 << 3;
        QTest::newRow("columns") << 16 << 5.0 << 1000 << 1000 << 1500 << 5;
    }
    void typing()
    {
        QFETCH(int, tag);
        QFETCH(double, value);
        QFETCH(int, patchWidth);
        QFETCH(int, widthGap);
        QFETCH(int, left);
        QFETCH(int, columns);
        // One row of three 10 × 20 mm patches that touch.
        Form form(model, Region(3000, 2000), 1, 3);
        // Counts the redraws the view asks for, with their display argument.
        QSignalSpy display(form.view, &CVCGraphicsView::SetDisplay);
        form.Type(tag, value);
        const ChartDefinitionData::AreaPlacement p = form.Placement();
        QCOMPARE(p.PatchWidth, patchWidth);
        QCOMPARE(p.PatchWidthGap, widthGap);
        QCOMPARE(p.LeftTopX, left);
        // Edits on the width side leave the height and the height gap at 2000.
        QCOMPARE(QSize(p.PatchHeight, p.PatchHeightGap), QSize(2000, 2000));
        Sheet sheet;
        form.dialog.GetSheet(&sheet);
        QCOMPARE(sheet.Areas[0].ColumnCount, columns);
        QCOMPARE(sheet.PatchCount, columns);
        QCOMPARE(form.Text(17), QStringLiteral("%1 mm").arg(patchWidth / 100.0, 0, 'f', 2));
        QCOMPARE(form.Text(19), QStringLiteral("%1 mm").arg(widthGap / 100.0, 0, 'f', 2));
        QCOMPARE(form.Text(13), QStringLiteral("%1 mm").arg(left / 100.0, 0, 'f', 2));
        QCOMPARE(form.Item(16)->parent()->child(2)->text(1), QString::number(columns));
        // Redrawn once, the new area outlined.
        QCOMPARE(display.count(), 1);
        // The redraw carries display value 5, the same value each patch reports below.
        QCOMPARE(display.at(0).at(0).toInt(), 5);
        QCOMPARE(form.Patches().size(), columns);
        for (CVCGraphicsPatch *patch : form.Patches())
            QCOMPARE(patch->GetDisplay(), 5);
    }

    // Covers every tag that has an editor, 13 to 20, named by its tag.
    void unchangedTextDoesNothing_data()
    {
        QTest::addColumn<int>("tag");
        for (int tag = 13; tag <= 20; ++tag)
            QTest::addRow("%d", tag) << tag;
    }
    void unchangedTextDoesNothing()
    {
        QFETCH(int, tag);
        // Return on an editor whose value has not changed must neither redraw nor change the text.
        Form form(model, Region(3000, 2000), 1, 3);
        const QString before = form.Text(tag);
        QSignalSpy display(form.view, &CVCGraphicsView::SetDisplay);
        QTest::keyClick(form.Edit(tag), Qt::Key_Return);
        QCOMPARE(display.count(), 0);
        QCOMPARE(form.Text(tag), before);
    }

    // Escape over a changed value takes the change back and keeps the dialog; over an unchanged one it closes
    // the dialog, with nothing of the change kept.
    void escapeTakesBackAnEdit_data()
    {
        QTest::addColumn<int>("tag");
        QTest::newRow("length") << 17;
        QTest::newRow("count") << 16;
    }
    void escapeTakesBackAnEdit()
    {
        QFETCH(int, tag);
        Form form(model, Region(3000, 2000), 1, 3);
        // Shown so that the second Escape can be seen closing the dialog through isVisible.
        form.dialog.show();
        const QString before = form.Text(tag);
        QWidget *editor = form.Edit(tag);
        // Appending a digit changes the editor's text without committing it.
        QTest::keyClicks(editor, QStringLiteral("9"));
        QVERIFY(qobject_cast<QAbstractSpinBox *>(editor)->text() != before);
        // The first Escape only reverts the editor, because its text differs from the stored
        // value.
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(form.dialog.isVisible());
        QCOMPARE(qobject_cast<QAbstractSpinBox *>(editor)->text(), before);
        QCOMPARE(form.Text(tag), before);
        // The editor's text now equals the stored value, so Escape falls through to the dialog and
        // rejects it.
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!form.dialog.isVisible());
        QCOMPARE(form.dialog.result(), int(QDialog::Rejected));
        QCOMPARE(form.Text(tag), before);
    }

    void resize_data()
    {
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("regionWidth");
        // A value of 0 skips typing a gap, so the gap starts equal to the patch width.
        QTest::addColumn<double>("typedGap"); // mm, 0 for none
        QTest::addColumn<int>("growth"); // of the whole area, 0.01 mm
        QTest::addColumn<int>("patchWidth");
        QTest::addColumn<int>("widthGap");
        // The area grows from 3000 to 3100 over 3 columns: 3100 / 3 = 1033 with the remainder
        // dropped, and the gap stays equal.
        QTest::newRow("+100 over 3 columns") << 3 << 3000 << 0.0 << 100 << 1033 << 1033;
        QTest::newRow("3000 / 3100 stays") << 1 << 3000 << 31.0 << 100 << 3000 << 3100;
        QTest::newRow("2900 / 3150, +200") << 1 << 2900 << 31.5 << 200 << 2950 << 3200;
        QTest::newRow("below the smallest size") << 1 << 700 << 8.0 << -300 << 600 << 700;
    }
    void resize()
    {
        QFETCH(int, columns);
        QFETCH(int, regionWidth);
        QFETCH(double, typedGap);
        QFETCH(int, growth);
        Form form(model, Region(regionWidth, 2000), 1, columns);
        if (typedGap > 0)
            form.Type(19, typedGap);
        // The gap's editor stays on its item and follows the drag.
        auto *gapEditor = qobject_cast<QDoubleSpinBox *>(form.tree->itemWidget(form.Item(19), 1));
        QSignalSpy display(form.view, &CVCGraphicsView::SetDisplay);
        // Emits the view's signal directly, as a drag would: area 0, growing in width only.
        emit form.view->AreaResized(0, QSize(growth, 0));
        const ChartDefinitionData::AreaPlacement p = form.Placement();
        QTEST(p.PatchWidth, "patchWidth");
        QTEST(p.PatchWidthGap, "widthGap");
        QCOMPARE(QSize(p.PatchHeight, p.PatchHeightGap), QSize(2000, 2000));
        QCOMPARE(form.Text(17), QStringLiteral("%1 mm").arg(p.PatchWidth / 100.0, 0, 'f', 2));
        QCOMPARE(form.Text(19), QStringLiteral("%1 mm").arg(p.PatchWidthGap / 100.0, 0, 'f', 2));
        // The gap editor exists only if a gap was typed, since Edit is what makes an item current
        // and shows its editor.
        if (gapEditor)
            QCOMPARE(gapEditor->value(), p.PatchWidthGap / 100.0);
        QCOMPARE(display.count(), 1);
    }

    void move_data()
    {
        QTest::addColumn<QSize>("offset");
        QTest::addColumn<QPoint>("origin");
        // 1500 + 250 = 1750 and 2000 − 500 = 1500, both inside the limits.
        QTest::newRow("inside") << QSize(250, -500) << QPoint(1750, 1500);
        // The origin is held at the X and Y editors' minima of 4.00 and 0.00 mm.
        QTest::newRow("past the left and top limits") << QSize(-5000, -5000) << QPoint(400, 0);
        // The origin is held at the editors' maxima of 319.00 and 1461.00 mm.
        QTest::newRow("past the right and bottom limits") << QSize(100000, 200000) << QPoint(31900, 146100);
    }
    void move()
    {
        QFETCH(QSize, offset);
        QFETCH(QPoint, origin);
        Form form(model, Region(3000, 2000), 1, 3);
        // The X editor is opened before the move, so its value must follow the drag.
        auto *editor = qobject_cast<QDoubleSpinBox *>(form.Edit(13));
        QSignalSpy display(form.view, &CVCGraphicsView::SetDisplay);
        emit form.view->AreaMoved(0, offset);
        const ChartDefinitionData::AreaPlacement p = form.Placement();
        QCOMPARE(QPoint(p.LeftTopX, p.LeftTopY), origin);
        QCOMPARE(form.Text(13), QStringLiteral("%1 mm").arg(origin.x() / 100.0, 0, 'f', 2));
        QCOMPARE(form.Text(14), QStringLiteral("%1 mm").arg(origin.y() / 100.0, 0, 'f', 2));
        QCOMPARE(editor->value(), origin.x() / 100.0);
        QCOMPARE(display.count(), 1);
        QCOMPARE(display.at(0).at(0).toInt(), 5);
    }

    void zoom()
    {
        Form form(model, Region(3000, 2000), 1, 3);
        // Before the dialog is shown the slider sits at 100 within 5 to 200.
        QCOMPARE(form.slider->minimum(), 5);
        QCOMPARE(form.slider->maximum(), 200);
        QCOMPARE(form.slider->value(), 100);
        form.dialog.show();
        // The fitted zoom is applied only once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&form.dialog));
        const int fit = qBound(5, form.view->GetFitZoom(), 200);
        QCOMPARE(form.slider->value(), fit);
        // The view's horizontal scale is the slider's percentage divided by 100.
        QCOMPARE(form.view->transform().m11(), fit / 100.0);
        const QList<QAction *> actions = form.zoomButton->menu()->actions();
        // The menu's last action is checked while the zoom is the fitted one.
        QVERIFY(actions.last()->isChecked());

        auto *zoomIn = form.dialog.findChild<QToolButton *>(QStringLiteral("pushZoomIn"));
        auto *zoomOut = form.dialog.findChild<QToolButton *>(QStringLiteral("pushZoomOut"));
        // Two clicks from 199 stop at the maximum of 200.
        form.slider->setValue(199);
        QTest::mouseClick(zoomIn, Qt::LeftButton);
        QTest::mouseClick(zoomIn, Qt::LeftButton);
        QCOMPARE(form.slider->value(), 200);
        QCOMPARE(form.zoomButton->text(), QStringLiteral("200%"));
        // Two clicks from 6 stop at the minimum of 5, which is a scale of 0.05.
        form.slider->setValue(6);
        QTest::mouseClick(zoomOut, Qt::LeftButton);
        QTest::mouseClick(zoomOut, Qt::LeftButton);
        QCOMPARE(form.slider->value(), 5);
        QCOMPARE(form.view->transform().m11(), 0.05);
        // A zoom chosen by hand unchecks the fitted entry.
        QVERIFY(!actions.last()->isChecked());

        actions.at(4)->trigger(); // 50%
        QCOMPARE(form.slider->value(), 50);
        QCOMPARE(form.zoomButton->text(), QStringLiteral("50%"));
        QVERIFY(actions.at(4)->isChecked());
        // Fitted once at show: a later resize keeps the zoom the user chose.
        form.dialog.resize(form.dialog.size() + QSize(200, 200));
        // Delivers the resize events before the slider is checked.
        QCoreApplication::processEvents();
        QCOMPARE(form.slider->value(), 50);
    }

    // Edits made in the dialog must leave the model's chart and measurement exactly as they were.
    void modelUnchanged()
    {
        ChartDefinitionDataSheets chartBefore;
        // Deep copies, taken before the dialog exists, to compare against afterwards.
        CopyChartDefinitionData(&chartBefore, *model->GetChartDefinition());
        MeasurementDataSheets *measurement = nullptr;
        QCOMPARE(model->GetMeasurementData(&measurement), 0);
        MeasurementDataSheets measurementBefore;
        CopyMeasureFileData(&measurementBefore, *measurement);
        {
            // The dialog is scoped so that it is destroyed before the comparison.
            Form form(model, Region(3000, 2000), 2, 3);
            form.Type(17, 7.0);
            // 4 rows of the 3 columns gives 4 × 3 = 12 patches.
            form.Type(15, 4);
            emit form.view->AreaMoved(0, QSize(300, 300));
            emit form.view->AreaResized(0, QSize(300, 300));
            Sheet sheet;
            form.dialog.GetSheet(&sheet);
            QCOMPARE(sheet.PatchCount, 12);
        }
        // The model is compared only after the dialog is gone.
        fixture::CompareCharts(*model->GetChartDefinition(), chartBefore);
        CompareMeasurements(*measurement, measurementBefore);
        // The copies own their buffers and must be cleared here.
        ClearChartDefinitionData(&chartBefore);
        ClearMeasureFileData(&measurementBefore);
    }
};

// QTEST_MAIN supplies main; the .moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestModifyChart)
#include "test_modifychart.moc"
