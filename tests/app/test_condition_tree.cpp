// The condition-tree, patch-value, spectral and zoom builders the windows share, on offscreen widgets.
#include "app/constants.h"
#include "app/patchdisplayvalues.h"
#include "app/widgets/conditiontree.h"
#include "app/widgets/widgethelpers.h"

#include <QAction>
#include <QChart>
#include <QComboBox>
#include <QLineSeries>
#include <QMenu>
#include <QScreen>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>
#include <QValueAxis>
#include <QtTest>

#include <cstring>
#include <memory>

using namespace QtCharts;

namespace {

// Builds the record every test starts from. The choice fields are fixed (white reference 1,
// density status 4, observer 1, illuminant 2), every row but LCh is shown, and only the condition
// mask comes from the caller. The {} start zeroes each field not set here.
Setting::MeasureConditionSetting Record(int mask)
{
    Setting::MeasureConditionSetting r{};
    r.DensityShown = 1;
    r.WhiteReference = 1;
    r.DensityStatus = 4;
    r.ColorSpaceShown = 1;
    r.LabShown = 1;
    r.LchShown = 0;
    r.XyzShown = 1;
    r.Observer = 1;
    r.Illuminant = 2;
    r.SpectralShown = 1;
    r.ConditionMask = mask;
    r.PatchColorShown = 1;
    return r;
}

// Fills user illuminant slots from index 0 in the order given, each slot's Number set to its own
// index. Slots past the last name keep their default state, so Slots({"Lamp A"}) leaves slot 1 as
// empty as a deleted lamp.
UserIlluminantSlots Slots(std::initializer_list<const char *> names)
{
    UserIlluminantSlots lights{};
    int k = 0;
    for (const char *name : names) {
        lights[static_cast<std::size_t>(k)].Number = k;
        lights[static_cast<std::size_t>(k)].Name = QString::fromLatin1(name);
        ++k;
    }
    return lights;
}

// The conditions row of a condition tree. Its children are the checkable conditions: fifteen fixed
// ones, then one per registered user illuminant, so two lamps give the 17 that applyAndReadBack
// counts.
QTreeWidgetItem *Conditions(QTreeWidget &tree)
{
    return tree.topLevelItem(kConditionRowConditions);
}

// Patch values with known numbers, so each expected string can be worked out. Colour values run
// 10, 20, ... 80. Value set k holds k + 0.25 * i at entry i, so set 0 reads 0, 0.25, 0.5, 0.75 and
// set 1 starts at 1. Every average of set k is k + 0.5. The ID is 17.
PatchDisplayValues Values(int format, bool averaged)
{
    PatchDisplayValues v;
    // Zeroing the whole struct first leaves every member not filled below at zero.
    std::memset(&v, 0, sizeof v);
    v.ID = 17;
    v.ColorFormat = format;
    v.Averaged = averaged;
    for (int i = 0; i < 8; ++i)
        v.ColorValue[i] = 10.0f * float(i + 1);
    for (int k = 0; k < kDisplayConditionCount; ++k) {
        for (int i = 0; i < kPatchValueSetSize; ++i) {
            v.Values[k][i] = float(k) + 0.25f * float(i);
            v.Averages[k][i] = float(k) + 0.5f;
        }
    }
    return v;
}

struct Trees {
    QTreeWidget conditions;
    QTreeWidget values;
    // Builds both trees: the conditions tree with a name column and a column for checks and
    // values, and the value tree with its name column only, to which ShowPatchValues adds value
    // columns. The value tree is built last, from the conditions tree as it stands after the
    // setting.
    Trees(int mask, const UserIlluminantSlots &lights = {})
    {
        conditions.setColumnCount(2);
        values.setColumnCount(1);
        BuildMeasureConditionTree(&conditions);
        ApplyMeasureConditionSetting(&conditions, Record(mask), lights, false);
        BuildPatchValueTree(&values, &conditions);
    }
    // Child i of the density row in the value tree. In a value column, child 0 shows entry 0 of
    // that column's value set.
    QTreeWidgetItem *densityChild(int i) { return values.topLevelItem(kConditionRowDensity)->child(i); }
};

} // namespace

class TestConditionTree : public QObject
{
    Q_OBJECT

private slots:
    void applyAndReadBack()
    {
        const UserIlluminantSlots lights = Slots({"Lamp A", "Lamp B"});
        // Mask 0x5 | (1 << 16) sets bits 0, 2 and 16: conditions 0 and 2, and the second lamp,
        // since the two lamps sit at children 15 and 16.
        Trees t(0x5 | (1 << 16), lights);
        QTreeWidgetItem *conditions = Conditions(t.conditions);
        QCOMPARE(conditions->childCount(), 17);
        QCOMPARE(conditions->child(15)->text(0), QStringLiteral("Lamp A"));
        QCOMPARE(conditions->child(16)->checkState(1), Qt::Checked);
        QCOMPARE(conditions->child(15)->checkState(1), Qt::Unchecked);
        // The conditions row's value column joins the names of the checked children in child order
        // with ", ": here the two fixed names, then Lamp B.
        QCOMPARE(conditions->text(1), conditions->child(0)->text(0) + QStringLiteral(", ") +
                                          conditions->child(2)->text(0) + QStringLiteral(", Lamp B"));
        QTreeWidgetItem *density = t.conditions.topLevelItem(kConditionRowDensity);
        // The record's choice numbers show as names in column 1: white reference 1 as
        // WhiteReferenceNames()[1], density status 4 as DIN, and observer 1 as 10 degree on the
        // fourth colour-space child.
        QCOMPARE(density->child(0)->text(1), WhiteReferenceNames().at(1));
        QCOMPARE(density->child(1)->text(1), QStringLiteral("DIN"));
        QCOMPARE(t.conditions.topLevelItem(kConditionRowColorSpace)->child(3)->text(1), QStringLiteral("10 degree"));

        // The choice fields are preset to the applied values and everything else starts at zero.
        // The byte comparison below then holds whether or not the read rewrites those fields, and
        // it checks that the shown flags and the mask come back from the tree.
        Setting::MeasureConditionSetting read{};
        read.WhiteReference = 1;
        read.DensityStatus = 4;
        read.Observer = 1;
        read.Illuminant = 2;
        read.ConditionMask = 1 << 19; // beyond the last child: kept
        ReadMeasureConditionSetting(&read, &t.conditions);
        Setting::MeasureConditionSetting expected = Record(0x5 | (1 << 16));
        expected.ConditionMask |= 1 << 19;
        QCOMPARE(std::memcmp(&read, &expected, sizeof read), 0);
    }

    void maskZero()
    {
        // With no mask bit set, every condition is unchecked and the joined summary in column 1 is
        // empty.
        Trees t(0);
        QTreeWidgetItem *conditions = Conditions(t.conditions);
        for (int i = 0; i < conditions->childCount(); ++i)
            QCOMPARE(conditions->child(i)->checkState(1), Qt::Unchecked);
        QVERIFY(conditions->text(1).isEmpty());
    }

    void partialChildReadAsSetWithoutColumn()
    {
        // A partially checked child counts as set when read: child 0 checked plus child 3 partial
        // gives 0x1 | 0x8 = 0x9. For display only child 0 gets a column, so the value tree has its
        // name column plus one: two.
        Trees t(0x1);
        Conditions(t.conditions)->child(3)->setCheckState(1, Qt::PartiallyChecked);
        Setting::MeasureConditionSetting read = Record(0);
        ReadMeasureConditionSetting(&read, &t.conditions);
        QCOMPARE(read.ConditionMask, 0x9);
        ShowPatchValues(&t.values, &t.conditions, Values(1, false), true);
        QCOMPARE(t.values.columnCount(), 2);
    }

    void patchValues_data()
    {
        // Each row fixes the mask, the patch colour format, and whether the patch is averaged and
        // measured, with the strings that Values() should produce. Format 1 shows three colour
        // values and format 2 four. Unmeasured cells read ---. An average is added only to the
        // first density cell, as the sign and 0.500 (the average of set 0), and it stays even when
        // unmeasured. Format 0 leaves the old text. Mask 0 gives no value column, so the strings
        // after the patch colour go unchecked.
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("averaged");
        QTest::addColumn<bool>("measured");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QString>("patchColor");
        QTest::addColumn<QString>("density0");
        QTest::addColumn<QString>("densityRow");
        QTest::addColumn<QString>("lab");
        QTest::addColumn<QString>("spectral0");
        // The sign that marks an average in a density cell.
        const QString sign(QChar(0x2300));
        // The density row joins entries 0 to 3 of set 0 with three decimals: 0.000, 0.250, 0.500,
        // 0.750.
        QTest::newRow("measured") << 0x2 << 1 << false << true << 2 << QStringLiteral("10.00, 20.00, 30.00")
                                  << QStringLiteral("0.000") << QStringLiteral("0.000, 0.250, 0.500, 0.750")
                                  << QStringLiteral("1.00, 1.25, 1.50") << QStringLiteral("325.00%");
        QTest::newRow("unmeasured") << 0x2 << 2 << false << false << 2
                                    << QStringLiteral("10.00, 20.00, 30.00, 40.00") << QStringLiteral("---")
                                    << QStringLiteral("---, ---, ---, ---") << QStringLiteral("---, ---, ---")
                                    << QStringLiteral("---%");
        QTest::newRow("averaged") << 0x2 << 1 << true << true << 2 << QStringLiteral("10.00, 20.00, 30.00")
                                  << QStringLiteral("0.000 (") + sign + QStringLiteral(" 0.500)")
                                  << QStringLiteral("0.000, 0.250, 0.500, 0.750")
                                  << QStringLiteral("1.00, 1.25, 1.50") << QStringLiteral("325.00%");
        QTest::newRow("averaged unmeasured")
            << 0x2 << 1 << true << false << 2 << QStringLiteral("10.00, 20.00, 30.00")
            << QStringLiteral("--- (") + sign + QStringLiteral(" 0.500)") << QStringLiteral("---, ---, ---, ---")
            << QStringLiteral("---, ---, ---") << QStringLiteral("---%");
        QTest::newRow("format 0 leaves the cell") << 0x2 << 0 << false << true << 2 << QStringLiteral("old")
                                                  << QStringLiteral("0.000")
                                                  << QStringLiteral("0.000, 0.250, 0.500, 0.750")
                                                  << QStringLiteral("1.00, 1.25, 1.50") << QStringLiteral("325.00%");
        QTest::newRow("no condition") << 0 << 1 << false << true << 1 << QStringLiteral("10.00, 20.00, 30.00")
                                      << QString() << QString() << QString() << QString();
    }

    void patchValues()
    {
        QFETCH(int, mask);
        QFETCH(int, format);
        QFETCH(bool, averaged);
        QFETCH(bool, measured);
        QFETCH(int, columns);
        QFETCH(QString, patchColor);
        QFETCH(QString, density0);
        QFETCH(QString, densityRow);
        QFETCH(QString, lab);
        QFETCH(QString, spectral0);
        Trees t(mask);
        // The patch colour sits on the ID row's first child. Writing "old" there first shows which
        // format leaves the cell as it was.
        QTreeWidgetItem *idRow = t.values.topLevelItem(kConditionRowId);
        idRow->child(0)->setText(1, QStringLiteral("old"));
        // Value set 0 belongs to the first shown column (condition 1 here): values 0, 0.25, ...
        ShowPatchValues(&t.values, &t.conditions, Values(format, averaged), measured);

        // The value tree has its name column plus one per fully checked condition: mask 0x2 gives
        // two columns, mask 0 gives one.
        QCOMPARE(t.values.columnCount(), columns);
        QCOMPARE(idRow->text(1), QStringLiteral("17"));
        QCOMPARE(idRow->child(0)->text(1), patchColor);
        // With no value column there are no value cells to read.
        if (columns < 2)
            return;
        // A value column's header names its condition, here condition 1 from mask 0x2.
        QCOMPARE(t.values.headerItem()->text(1),
                 QStringLiteral("Value(") + Conditions(t.conditions)->child(1)->text(0) + QLatin1Char(')'));
        QCOMPARE(t.densityChild(0)->text(1), density0);
        QCOMPARE(t.values.topLevelItem(kConditionRowDensity)->text(1), densityRow);
        QTreeWidgetItem *labRow = t.values.topLevelItem(kConditionRowColorSpace)->child(0);
        QCOMPARE(labRow->text(1), lab);
        // Averages only ever show on the density rows.
        QVERIFY(!labRow->child(0)->text(1).contains(QChar(0x2300)));
        QCOMPARE(t.values.topLevelItem(kConditionRowSpectral)->child(0)->text(1), spectral0);
        // Spectral rows run from 380nm at child 0 to 730nm at child 35, in steps of 10nm: 380 + 35
        // * 10 = 730, which makes 36 rows.
        QCOMPARE(t.values.topLevelItem(kConditionRowSpectral)->child(0)->text(0), QStringLiteral("380nm"));
        QCOMPARE(t.values.topLevelItem(kConditionRowSpectral)->child(35)->text(0), QStringLiteral("730nm"));
    }

    void rowVisibility()
    {
        // The setting applied below shows only XYZ among the colour spaces, hides the spectral and
        // patch colour rows, and keeps condition 0 checked.
        Setting::MeasureConditionSetting record = Record(0x1);
        record.LabShown = 0;
        record.LchShown = 0;
        record.XyzShown = 1;
        record.SpectralShown = 0;
        record.PatchColorShown = 0;
        Trees t(0x1);
        ApplyMeasureConditionSetting(&t.conditions, record, {}, false);
        // After a clear the ID row is hidden. Only the sync shows it again, and it keeps the patch
        // colour child hidden because PatchColorShown is 0.
        ClearPatchValueTree(&t.values);
        QVERIFY(t.values.topLevelItem(kConditionRowId)->isHidden());
        SyncPatchValueTreeVisibility(&t.values, &t.conditions);
        QVERIFY(!t.values.topLevelItem(kConditionRowId)->isHidden());
        QVERIFY(t.values.topLevelItem(kConditionRowId)->child(0)->isHidden());
        QTreeWidgetItem *colorSpace = t.values.topLevelItem(kConditionRowColorSpace);
        QVERIFY(!colorSpace->isHidden());
        // A shown colour-space row names the shown spaces in column 1, here XYZ alone. Only its
        // XYZ child, child 2, is visible.
        QCOMPARE(colorSpace->text(1), QStringLiteral("XYZ"));
        QVERIFY(colorSpace->child(0)->isHidden());
        QVERIFY(!colorSpace->child(2)->isHidden());
        QVERIFY(t.values.topLevelItem(kConditionRowSpectral)->isHidden());

        // No colour space shown: the row goes and its text is empty.
        t.conditions.topLevelItem(kConditionRowColorSpace)->child(2)->setCheckState(1, Qt::Unchecked);
        SyncPatchValueTreeVisibility(&t.values, &t.conditions);
        QVERIFY(colorSpace->isHidden());
        QVERIFY(colorSpace->text(1).isEmpty());
    }

    void illuminantEditor_data()
    {
        // Each row gives the record's illuminant, how many lamps are registered, and the expected
        // combo data and closed text. Illuminant 16 is the second lamp: with two lamps it reads
        // Lamp B, and with only Lamp A left the item falls back to data 2, which reads D50.
        QTest::addColumn<int>("illuminant");
        QTest::addColumn<int>("registered");
        QTest::addColumn<int>("selectedData");
        QTest::addColumn<QString>("closedText");
        QTest::newRow("standard") << 5 << 0 << 5 << IlluminantNames().at(5);
        QTest::newRow("auto") << 20 << 0 << 20 << IlluminantNames().at(20);
        QTest::newRow("user registered") << 16 << 2 << 16 << QStringLiteral("Lamp B");
        QTest::newRow("user deleted") << 16 << 1 << 2 << QStringLiteral("D50");
    }

    void illuminantEditor()
    {
        QFETCH(int, illuminant);
        QFETCH(int, registered);
        QFETCH(int, selectedData);
        QFETCH(QString, closedText);
        const UserIlluminantSlots lights = registered == 2   ? Slots({"Lamp A", "Lamp B"})
                                          : registered == 1 ? Slots({"Lamp A"})
                                                            : UserIlluminantSlots{};
        Setting::MeasureConditionSetting record = Record(1);
        record.Illuminant = illuminant;
        Trees t(1, lights);
        ApplyMeasureConditionSetting(&t.conditions, record, lights, false);
        // Child 4 of the colour-space row is the illuminant item.
        QTreeWidgetItem *item = t.conditions.topLevelItem(kConditionRowColorSpace)->child(4);
        QCOMPARE(item->text(1), closedText);

        // With no previous item, the switch opens a combo in column 1 of the new item and returns
        // it. The combo holds 16 fixed entries, the last carrying 20, and then one entry per
        // registered lamp.
        QComboBox *combo = SwitchMeasureConditionEditor(&t.conditions, item, nullptr, &record, lights);
        QVERIFY(combo);
        QCOMPARE(t.conditions.itemWidget(item, 1), combo);
        QCOMPARE(combo->count(), 16 + registered);
        QCOMPARE(ComboDataAt(combo, 15), 20);
        QCOMPARE(ComboDataAt(combo, combo->currentIndex()), selectedData);

        // The same item again: its combo stays and the record is untouched.
        const Setting::MeasureConditionSetting before = record;
        QVERIFY(!SwitchMeasureConditionEditor(&t.conditions, item, item, &record, lights));
        QCOMPARE(t.conditions.itemWidget(item, 1), combo);
        QCOMPARE(std::memcmp(&before, &record, sizeof record), 0);

        // Leaving it takes the choice into the record and the text.
        combo->setCurrentIndex(FindComboIndexByData(combo, 7));
        QTreeWidgetItem *spectral = t.conditions.topLevelItem(kConditionRowSpectral);
        // The spectral row has no editor, so the switch returns null. The combo on the previous
        // item has its choice written back to the record and the text, and it is removed.
        QVERIFY(!SwitchMeasureConditionEditor(&t.conditions, spectral, item, &record, lights));
        QCOMPARE(record.Illuminant, 7);
        QCOMPARE(item->text(1), IlluminantNames().at(7));
        QVERIFY(!t.conditions.itemWidget(item, 1));
    }

    void refreshWithOpenCombo()
    {
        UserIlluminantSlots lights = Slots({"Lamp A", "Lamp B"});
        Setting::MeasureConditionSetting record = Record(1 << 15);
        record.Illuminant = 16;
        Trees t(1 << 15, lights);
        QTreeWidgetItem *item = t.conditions.topLevelItem(kConditionRowColorSpace)->child(4);
        QComboBox *combo = SwitchMeasureConditionEditor(&t.conditions, item, nullptr, &record, lights);
        QVERIFY(combo);
        lights[1] = UserIlluminantSlot{}; // Lamp B deleted
        // With a combo open on the illuminant item, the refresh rebuilds its lamp entries: 16
        // fixed entries plus Lamp A make 17. Illuminant 16 pointed at the deleted lamp, so the
        // selection falls back to index 2. The conditions row drops Lamp B's child, leaving 16,
        // and Lamp A's child keeps its check from bit 15 but is disabled.
        RefreshUserIlluminantItems(&t.conditions, record, lights, true);
        QCOMPARE(combo->count(), 17);
        QCOMPARE(combo->itemText(16), QStringLiteral("Lamp A"));
        QCOMPARE(combo->currentIndex(), 2);
        QTreeWidgetItem *conditions = Conditions(t.conditions);
        QCOMPARE(conditions->childCount(), 16);
        QCOMPARE(conditions->child(15)->checkState(1), Qt::Checked);
        QVERIFY(conditions->child(15)->isDisabled());
    }

    void choiceEditors()
    {
        Trees t(1);
        Setting::MeasureConditionSetting record = Record(1);
        QTreeWidgetItem *whiteRef = t.conditions.topLevelItem(kConditionRowDensity)->child(0);
        QComboBox *combo = SwitchMeasureConditionEditor(&t.conditions, whiteRef, nullptr, &record, {});
        QVERIFY(combo);
        // The open combo starts at the record's white reference, 1, and SetWhiteRefSelection moves
        // it.
        QCOMPARE(combo->currentIndex(), 1);
        SetWhiteRefSelection(&t.conditions, 0);
        QCOMPARE(combo->currentIndex(), 0);
        QTreeWidgetItem *observer = t.conditions.topLevelItem(kConditionRowColorSpace)->child(3);
        // Switching to the observer closes the white-reference combo and writes its choice, 0,
        // into the record and into the item's text.
        QComboBox *observerCombo = SwitchMeasureConditionEditor(&t.conditions, observer, whiteRef, &record, {});
        QCOMPARE(record.WhiteReference, 0);
        QCOMPARE(whiteRef->text(1), WhiteReferenceNames().at(0));
        QVERIFY(observerCombo);
        QCOMPARE(observerCombo->currentText(), QStringLiteral("10 degree"));
        // A text that matches no entry selects nothing.
        observer->setText(1, QStringLiteral("10 Degree"));
        // Matching is case-sensitive: "10 Degree" differs from the entry only in case. The test
        // holds the combo in a unique_ptr, which deletes it when the slot ends.
        std::unique_ptr<QComboBox> none(CreateConditionEditor(observer, record, {}));
        QCOMPARE(none->currentIndex(), -1);
        // Items without an editor kind get none.
        QVERIFY(!CreateConditionEditor(t.conditions.topLevelItem(kConditionRowId)->child(0), record, {}));
        // With no combo open on the white reference, the selection goes straight to the item's
        // text.
        SetWhiteRefSelection(&t.conditions, 1);
        QCOMPARE(whiteRef->text(1), WhiteReferenceNames().at(1));
    }

    void spectralSeries()
    {
        // Mask 0x6 checks conditions 1 and 2. Each listed condition gets one line of 36 points
        // from 380 to 730nm, the first from value set 0 and the second from set 1.
        Trees t(0x6);
        PatchDisplayValues values = Values(1, false);
        values.Values[0][kPatchValueSpectralFirst] = 0.125f;
        values.Values[1][kPatchValueSpectralFirst] = -0.125f;
        values.Values[1][kPatchValueSpectralFirst + 35] = 0.994f;
        QChart chart;
        auto *x = new QValueAxis;
        auto *y = new QValueAxis;
        chart.addAxis(x, Qt::AlignBottom);
        chart.addAxis(y, Qt::AlignLeft);
        AddSpectralSeries(&chart, x, y, {1, 2}, values, &t.conditions);
        const QList<QAbstractSeries *> series = chart.series();
        QCOMPARE(series.size(), 2);
        auto *first = static_cast<QLineSeries *>(series[0]);
        auto *second = static_cast<QLineSeries *>(series[1]);
        QCOMPARE(first->name(), Conditions(t.conditions)->child(1)->text(0));
        QCOMPARE(first->count(), 36);
        // Y values are rounded to two decimals with halves going up: 0.125 gives 0.13, -0.125
        // gives -0.12 rather than -0.13, and 0.994 gives 0.99.
        QCOMPARE(first->at(0), QPointF(380, 0.13));
        QCOMPARE(second->at(0), QPointF(380, -0.12));
        QCOMPARE(second->at(35), QPointF(730, 0.99));
        // Each series is attached to both axes passed in, and the legend sits at the bottom.
        QCOMPARE(first->attachedAxes().size(), 2);
        QCOMPARE(chart.legend()->alignment(), Qt::AlignBottom);
    }

    void zoomControls_data()
    {
        QTest::addColumn<int>("table");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("actions");
        // Table 0 gives the sliders a minimum of 30 and six menu actions; table 1 a minimum of 5
        // and nine.
        QTest::newRow("first table") << 0 << 30 << 6;
        QTest::newRow("second table") << 1 << 5 << 9;
    }

    void zoomControls()
    {
        QFETCH(int, table);
        QFETCH(int, minimum);
        QFETCH(int, actions);
        QWidget parent;
        QSlider a;
        QSlider b;
        // The menu is parented to the widget passed, so it is freed with that widget. Every slider
        // given is set to the same range, value and page step.
        QMenu *menu = CreateZoomMenu(table, &parent, {&a, &b});
        QCOMPARE(menu->parent(), &parent);
        QCOMPARE(menu->actions().size(), actions);
        for (QSlider *slider : {&a, &b}) {
            QCOMPARE(slider->minimum(), minimum);
            QCOMPARE(slider->maximum(), 200);
            QCOMPARE(slider->value(), 100);
            QCOMPARE(slider->pageStep(), 10);
        }
        QToolButton button;
        button.setMenu(menu);
        // The last action is fit, marked by data 0. Applying it sets the slider to the passed fit
        // value clamped to the slider's range: 1 gives the minimum and 500 gives 200.
        QAction *fit = menu->actions().last();
        QCOMPARE(fit->data().toInt(), 0);
        ApplyZoomMenuAction(fit, &a, &button, 1);
        QCOMPARE(a.value(), minimum);
        QVERIFY(fit->isChecked());
        ApplyZoomMenuAction(fit, &a, &button, 500);
        QCOMPARE(a.value(), 200);
        QAction *first = menu->actions().first();
        // For the first action the slider ends at the minimum, not at the 80 passed, and the check
        // moves to it from fit.
        ApplyZoomMenuAction(first, &a, &button, 80);
        QCOMPARE(a.value(), minimum);
        QVERIFY(first->isChecked());
        QVERIFY(!fit->isChecked());

        // The zoom value is written as a percent, and afterwards the first action is no longer
        // checked.
        SetZoomButtonText(5, &button);
        QCOMPARE(button.text(), QStringLiteral("5%"));
        QVERIFY(!first->isChecked());
        SetZoomButtonText(150, &button);
        QCOMPARE(button.text(), QStringLiteral("150%"));
    }

    void comboHelpers()
    {
        QComboBox combo;
        combo.addItem(QStringLiteral("a"), 7);
        combo.addItem(QStringLiteral("b"));
        combo.addItem(QStringLiteral("c"), 9);
        combo.addItem(QStringLiteral("d"), 9);
        // The first entry with the data wins, and the entry without data does not match 0.
        QCOMPARE(FindComboIndexByData(&combo, 9), 2);
        QCOMPARE(FindComboIndexByData(&combo, 0), -1);
        QCOMPARE(ComboDataAt(&combo, 0), 7);
        // An index past either end gives -1.
        QCOMPARE(ComboDataAt(&combo, 4), -1);
        QCOMPARE(ComboDataAt(&combo, -1), -1);
    }

    void centerOnWidget()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget reference;
        reference.setGeometry(screen.left() + 100, screen.top() + 100, 400, 300);
        QWidget widget;
        widget.resize(200, 100);
        // When the widget fits on screen, its frame centre lands on the reference's frame centre.
        CenterOnWidget(&widget, &reference);
        QCOMPARE(widget.frameGeometry().center(), reference.frameGeometry().center());

        // Near the corner the widget is pushed inside the screen, never to negative coordinates.
        reference.setGeometry(screen.left(), screen.top(), 40, 30);
        CenterOnWidget(&widget, &reference);
        QVERIFY(widget.frameGeometry().left() >= qMax(0, screen.left()));
        QVERIFY(widget.frameGeometry().top() >= qMax(0, screen.top()));
        reference.setGeometry(screen.right() - 40, screen.bottom() - 30, 40, 30);
        CenterOnWidget(&widget, &reference);
        QVERIFY(widget.frameGeometry().right() <= screen.right());
        QVERIFY(widget.frameGeometry().bottom() <= screen.bottom());
    }

    // The frames here are the platform's own, no stand-in. A window never shown reports a frame one pixel short
    // of its own area on the right and bottom; centred, it must be placed with a frame assumed, a title bar's room
    // above its own area, not with that frame.
    void centerNeverShownWindow()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QWidget reference;
        reference.setGeometry(screen.left() + 100, screen.top() + 100, 400, 300);
        reference.show();
        QVERIFY(QTest::qWaitForWindowExposed(&reference));
        QWidget widget;
        widget.resize(200, 100);
        // The widget has never been shown, so no native window has been created for it.
        QVERIFY(!widget.testAttribute(Qt::WA_WState_Created));
        QCOMPARE(widget.frameGeometry().size(), widget.size() - QSize(1, 1));

        CenterOnWidget(&widget, &reference);
        // This is where the top of the widget's own area would be if the frame were ignored, and
        // the difference from the actual top is the room left above for a title bar. For a
        // reference centred at y 400 and a widget 100 high that top is 350; an actual top of 370
        // gives 20, which passes when the font height is 19 to 21.
        const int centredTop = reference.frameGeometry().center().y() - widget.height() / 2;
        const int titleBar = widget.geometry().top() - centredTop;
        QVERIFY2(qAbs(titleBar - widget.fontMetrics().height()) <= 1, qPrintable(QString::number(titleBar)));
    }
};

// Because widgets are used, QTEST_MAIN builds a QApplication and runs each private slot in turn; a
// slot ending in _data feeds the slot of the same name, row by row.
QTEST_MAIN(TestConditionTree)
#include "test_condition_tree.moc"
