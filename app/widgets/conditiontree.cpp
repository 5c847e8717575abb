/*
 * Builds and keeps in step two trees for a measured patch: a condition tree whose check boxes and
 * drop-down editors hold a MeasureConditionSetting, and a value tree that mirrors its first four
 * rows and shows one column of numbers per fully checked measurement condition.
 * ApplyMeasureConditionSetting writes a setting into the condition tree and
 * ReadMeasureConditionSetting takes it back. SwitchMeasureConditionEditor keeps at most one combo
 * open in column 1, committing the previous one into the record when the current item moves. Both
 * trees are reached by fixed row and child positions, so the other calls find nothing to change
 * until BuildMeasureConditionTree and BuildPatchValueTree have run. The file also adds spectral
 * curves to a chart and drives zoom menus, buttons and sliders.
 */
#include "app/widgets/conditiontree.h"

#include "app/constants.h"
#include "app/texthelpers.h"
#include "app/widgets/widgethelpers.h"

#include <QAction>
#include <QChart>
#include <QComboBox>
#include <QCoreApplication>
#include <QLegend>
#include <QLineSeries>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>

#include <cmath>

using namespace QtCharts;

namespace {

// The first 15 children of the Measurement Condition row are the standard conditions; registered
// user illuminants are appended after them and read mask bits from 15 on.
constexpr int kStandardConditionCount = 15;
// User illuminant ids run from 15 to 19, so slot n of UserIlluminantSlots has id 15 + n; e.g. id
// 17 is slot 2.
constexpr int kFirstUserIlluminant = 15;
constexpr int kLastUserIlluminant = 19;
// Fallback when the record's illuminant is not in the combo; used as a combo index it lands on id
// 2, because the standard illuminants fill the first indexes in id order.
constexpr int kD50Index = 2;
constexpr int kColorSpaceCount = 3;
constexpr int kDensityChannelCount = 4;
const QChar kAverageSign(0x2300);

QString DegreeSuffix()
{
    return QCoreApplication::translate("QObject", " degree");
}

Qt::CheckState CheckStateOf(int field)
{
    return field != 0 ? Qt::Checked : Qt::Unchecked;
}

// Reading back, a partial check counts as set.
int IsSet(const QTreeWidgetItem *item)
{
    return item && item->checkState(1) != Qt::Unchecked ? 1 : 0;
}

QTreeWidgetItem *TopItem(const QTreeWidget *tree, int row)
{
    return tree ? tree->topLevelItem(row) : nullptr;
}

QTreeWidgetItem *ChildItem(const QTreeWidget *tree, int row, int child)
{
    QTreeWidgetItem *top = TopItem(tree, row);
    return top ? top->child(child) : nullptr;
}

// These positions come from BuildMeasureConditionTree: Observer is child 3 and Illuminant child 4
// of Color space because the three color spaces are added first.
QTreeWidgetItem *PatchColorItem(const QTreeWidget *tree) { return ChildItem(tree, kConditionRowId, 0); }
QTreeWidgetItem *WhiteRefItem(const QTreeWidget *tree) { return ChildItem(tree, kConditionRowDensity, 0); }
QTreeWidgetItem *DensityStatusItem(const QTreeWidget *tree) { return ChildItem(tree, kConditionRowDensity, 1); }
QTreeWidgetItem *ObserverItem(const QTreeWidget *tree) { return ChildItem(tree, kConditionRowColorSpace, 3); }
QTreeWidgetItem *IlluminantItem(const QTreeWidget *tree) { return ChildItem(tree, kConditionRowColorSpace, 4); }

// Returns the combo in column 1 only while that item's editor is open; otherwise null, and the
// item shows plain text instead.
QComboBox *OpenCombo(const QTreeWidget *tree, QTreeWidgetItem *item)
{
    return tree && item ? qobject_cast<QComboBox *>(tree->itemWidget(item, 1)) : nullptr;
}

void SetCheck(QTreeWidgetItem *item, int field)
{
    if (item)
        item->setCheckState(1, CheckStateOf(field));
}

// editorKind goes into UserRole of column 0; -1 stores nothing, and SwitchMeasureConditionEditor
// and CreateConditionEditor treat an item without that data as having no editor.
QTreeWidgetItem *AddChild(QTreeWidgetItem *parent, const QString &label, bool checkable, int editorKind = -1)
{
    auto *item = new QTreeWidgetItem(parent, QStringList(label));
    if (checkable)
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    if (editorKind >= 0)
        item->setData(0, Qt::UserRole, editorKind);
    return item;
}

void SetText(QTreeWidgetItem *item, int column, const QString &text)
{
    if (item)
        item->setText(column, text);
}

// Keeps slot order and drops slots whose Number is -1, so the list can be shorter than the slot
// array.
QStringList RegisteredNames(const UserIlluminantSlots &illuminants)
{
    QStringList names;
    for (const UserIlluminantSlot &slot : illuminants) {
        if (slot.Number != -1)
            names.append(slot.Name);
    }
    return names;
}

bool IsUserIlluminantId(int id)
{
    return id >= kFirstUserIlluminant && id <= kLastUserIlluminant;
}

QComboBox *ComboWithTexts(const QStringList &texts, const QString &selectedText)
{
    auto *combo = new QComboBox;
    combo->addItems(texts);
    // indexOf gives -1 when no entry matches, which leaves the combo with no current item.
    combo->setCurrentIndex(texts.indexOf(selectedText));
    return combo;
}

QString Joined(const QStringList &texts)
{
    return texts.join(QStringLiteral(", "));
}

} // namespace

// ---- Measurement-condition tree ----------------------------------------------------------------------------

void BuildMeasureConditionTree(QTreeWidget *tree)
{
    if (!tree)
        return;
    tree->clear();
    auto addTop = [tree](const QString &label, bool checkable) {
        auto *item = new QTreeWidgetItem(tree, QStringList(label));
        if (checkable)
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        return item;
    };

    // Top rows are added in the order ID, Density, Color space, Spectral data, Measurement
    // Condition; the lookups in this file find rows by the kConditionRow constants as positions,
    // so changing this order changes what they find.
    QTreeWidgetItem *id = addTop(QCoreApplication::translate("QObject", "ID"), false);
    AddChild(id, QCoreApplication::translate("QObject", "Patch Color"), true, kEditorPatchColor);

    QTreeWidgetItem *density = addTop(QCoreApplication::translate("QObject", "Density"), true);
    AddChild(density, QCoreApplication::translate("QObject", "Den. White Ref."), false, kEditorWhiteReference);
    AddChild(density, QCoreApplication::translate("QObject", "Density Status"), false, kEditorDensityStatus);

    QTreeWidgetItem *colorSpace = addTop(QCoreApplication::translate("QObject", "Color space"), true);
    for (int i = 0; i < kColorSpaceCount; ++i)
        AddChild(colorSpace, ColorSpaceName(i), true);
    AddChild(colorSpace, QCoreApplication::translate("QObject", "Observer"), false, kEditorObserver);
    AddChild(colorSpace, QCoreApplication::translate("QObject", "Illuminant"), false, kEditorIlluminant);

    addTop(QCoreApplication::translate("QObject", "Spectral data"), true);

    QTreeWidgetItem *conditions = addTop(QCoreApplication::translate("QObject", "Measurement Condition"), false);
    // Standard names are built with no registered illuminants; the user-illuminant children are
    // added later by RefreshUserIlluminantItems.
    const UserIlluminantSlots none{};
    for (int i = 0; i < kStandardConditionCount; ++i)
        AddChild(conditions, MeasurementConditionName(i, none), true);

    tree->expandAll();
}

void ApplyMeasureConditionSetting(QTreeWidget *tree, const Setting::MeasureConditionSetting &record,
                                  const UserIlluminantSlots &illuminants, bool disabled)
{
    if (!tree)
        return;
    SetCheck(PatchColorItem(tree), record.PatchColorShown);
    SetCheck(TopItem(tree, kConditionRowDensity), record.DensityShown);
    SetCheck(TopItem(tree, kConditionRowColorSpace), record.ColorSpaceShown);
    SetCheck(ChildItem(tree, kConditionRowColorSpace, 0), record.LabShown);
    SetCheck(ChildItem(tree, kConditionRowColorSpace, 1), record.LchShown);
    SetCheck(ChildItem(tree, kConditionRowColorSpace, 2), record.XyzShown);
    SetCheck(TopItem(tree, kConditionRowSpectral), record.SpectralShown);

    if (QTreeWidgetItem *conditions = TopItem(tree, kConditionRowConditions)) {
        for (int i = 0; i < kStandardConditionCount && i < conditions->childCount(); ++i) {
            QTreeWidgetItem *child = conditions->child(i);
            // Bit i above MeasurementConditionBit(0) drives the i-th standard condition; only the
            // condition children take the disabled state.
            SetCheck(child, record.ConditionMask & (MeasurementConditionBit(0) << i));
            child->setDisabled(disabled);
        }
    }

    // QStringList::value gives an empty string for an index outside the list, so an unknown value
    // shows an empty cell, and the observer then shows only the degree suffix.
    SetText(WhiteRefItem(tree), 1, WhiteReferenceNames().value(record.WhiteReference));
    SetText(DensityStatusItem(tree), 1, DensityStatusNames().value(record.DensityStatus));
    SetText(ObserverItem(tree), 1, ObserverNames().value(record.Observer) + DegreeSuffix());
    // This also rebuilds the user-illuminant conditions and the summary text, so no separate
    // summary update is needed.
    RefreshUserIlluminantItems(tree, record, illuminants, disabled);
}

void ReadMeasureConditionSetting(Setting::MeasureConditionSetting *record, const QTreeWidget *tree)
{
    if (!record || !tree)
        return;
    record->PatchColorShown = IsSet(PatchColorItem(tree));
    record->DensityShown = IsSet(TopItem(tree, kConditionRowDensity));
    // A combo is read only while its editor is open; a closed editor already wrote its choice into
    // the record when SwitchMeasureConditionEditor closed it, so the record keeps that value.
    if (QComboBox *combo = OpenCombo(tree, WhiteRefItem(tree)))
        record->WhiteReference = combo->currentIndex();
    if (QComboBox *combo = OpenCombo(tree, DensityStatusItem(tree)))
        record->DensityStatus = combo->currentIndex();

    record->ColorSpaceShown = IsSet(TopItem(tree, kConditionRowColorSpace));
    record->LabShown = IsSet(ChildItem(tree, kConditionRowColorSpace, 0));
    record->LchShown = IsSet(ChildItem(tree, kConditionRowColorSpace, 1));
    record->XyzShown = IsSet(ChildItem(tree, kConditionRowColorSpace, 2));
    if (QComboBox *combo = OpenCombo(tree, ObserverItem(tree)))
        record->Observer = combo->currentIndex();
    if (QComboBox *combo = OpenCombo(tree, IlluminantItem(tree)))
        record->Illuminant = ComboDataAt(combo, combo->currentIndex());

    record->SpectralShown = IsSet(TopItem(tree, kConditionRowSpectral));

    if (const QTreeWidgetItem *conditions = TopItem(tree, kConditionRowConditions)) {
        // Bits beyond the last child keep their value.
        for (int i = 0; i < conditions->childCount() && i < kMeasurementConditionCount; ++i) {
            // E.g. with 15 standard and 2 user children, bits 0 to 16 above
            // MeasurementConditionBit(0) are rewritten.
            const int bit = MeasurementConditionBit(0) << i;
            if (IsSet(conditions->child(i)))
                record->ConditionMask |= bit;
            else
                record->ConditionMask &= ~bit;
        }
    }
}

void RefreshUserIlluminantItems(QTreeWidget *tree, const Setting::MeasureConditionSetting &record,
                                const UserIlluminantSlots &illuminants, bool disabled)
{
    if (!tree)
        return;
    const QStringList names = RegisteredNames(illuminants);

    QTreeWidgetItem *illuminantItem = IlluminantItem(tree);
    if (QComboBox *combo = OpenCombo(tree, illuminantItem)) {
        // Walks backwards from index 15 so that removing an item does not shift those not yet
        // visited; only items whose data is a user id go, and any item with data outside 15 to 19
        // stays.
        for (int i = combo->count() - 1; i >= kFirstUserIlluminant; --i) {
            if (IsUserIlluminantId(ComboDataAt(combo, i)))
                combo->removeItem(i);
        }
        // Registered names are then appended again, so repeated calls do not duplicate them.
        for (int k = 0; k < names.size(); ++k)
            combo->addItem(names[k], kFirstUserIlluminant + k);
        const int index = FindComboIndexByData(combo, record.Illuminant);
        // If the record's id is no longer offered, e.g. its slot was unregistered, index 2 is
        // chosen.
        combo->setCurrentIndex(index >= 0 ? index : kD50Index);
    } else if (illuminantItem) {
        const int id = record.Illuminant;
        QString text;
        if (!IsUserIlluminantId(id))
            text = IlluminantNames().value(id);
        else if (illuminants[static_cast<std::size_t>(id - kFirstUserIlluminant)].Number == -1)
            text = IlluminantNames().value(kD50Index);
        else
            text = illuminants[static_cast<std::size_t>(id - kFirstUserIlluminant)].Name;
        illuminantItem->setText(1, text);
    }

    if (QTreeWidgetItem *conditions = TopItem(tree, kConditionRowConditions)) {
        // Removes every child past the first 15 before re-adding one per registered name, so
        // repeated calls do not pile up children; takeChild detaches the item and delete frees it.
        while (conditions->childCount() > kStandardConditionCount)
            delete conditions->takeChild(kStandardConditionCount);
        for (int k = 0; k < names.size(); ++k) {
            QTreeWidgetItem *child = AddChild(conditions, names[k], true);
            // The k-th added child reads mask bit 15 + k.
            SetCheck(child, record.ConditionMask & (MeasurementConditionBit(0) << (kStandardConditionCount + k)));
            child->setDisabled(disabled);
        }
    }
    UpdateMeasureConditionSummary(tree);
}

void UpdateMeasureConditionSummary(QTreeWidget *tree)
{
    QTreeWidgetItem *conditions = TopItem(tree, kConditionRowConditions);
    if (!conditions)
        return;
    QStringList labels;
    // Only fully checked conditions count here, unlike IsSet; e.g. checked children A and C give
    // "A, C" in column 1 of the Measurement Condition row.
    for (int i = 0; i < conditions->childCount(); ++i) {
        if (conditions->child(i)->checkState(1) == Qt::Checked)
            labels.append(conditions->child(i)->text(0));
    }
    conditions->setText(1, Joined(labels));
    ResizeTreeColumns(tree);
}

QComboBox *SwitchMeasureConditionEditor(QTreeWidget *tree, QTreeWidgetItem *current, QTreeWidgetItem *previous,
                                        Setting::MeasureConditionSetting *record,
                                        const UserIlluminantSlots &illuminants)
{
    // Returns null without touching the record when the tree or record is null or the current item
    // did not change.
    if (!tree || !record || current == previous)
        return nullptr;

    bool ok = false;
    const int previousKind = previous ? previous->data(0, Qt::UserRole).toInt(&ok) : -1;
    // The previous item's open combo is committed first: its text becomes the column-1 text and
    // its index, or for the illuminant its id data, goes into the record.
    if (previous && ok) {
        if (QComboBox *combo = OpenCombo(tree, previous)) {
            switch (previousKind) {
            case kEditorWhiteReference:
                SetText(WhiteRefItem(tree), 1, combo->currentText());
                record->WhiteReference = combo->currentIndex();
                break;
            case kEditorDensityStatus:
                SetText(DensityStatusItem(tree), 1, combo->currentText());
                record->DensityStatus = combo->currentIndex();
                break;
            case kEditorObserver:
                SetText(ObserverItem(tree), 1, combo->currentText());
                record->Observer = combo->currentIndex();
                break;
            case kEditorIlluminant:
                SetText(IlluminantItem(tree), 1, combo->currentText());
                record->Illuminant = ComboDataAt(combo, combo->currentIndex());
                break;
            default:
                break;
            }
        }
        // Removes the column-1 widget even when no combo was found there, so the item goes back to
        // showing its text.
        tree->removeItemWidget(previous, 1);
    }

    if (!current)
        return nullptr;
    // Only an item carrying an editor kind can get an editor; the Patch Color kind has no combo,
    // so CreateConditionEditor returns null and nothing is set.
    current->data(0, Qt::UserRole).toInt(&ok);
    if (!ok)
        return nullptr;
    QComboBox *combo = CreateConditionEditor(current, *record, illuminants);
    if (combo)
        tree->setItemWidget(current, 1, combo);
    // Returns the new combo, or null when none was opened.
    return combo;
}

QComboBox *CreateConditionEditor(const QTreeWidgetItem *item, const Setting::MeasureConditionSetting &record,
                                 const UserIlluminantSlots &illuminants)
{
    if (!item)
        return nullptr;
    bool ok = false;
    const int kind = item->data(0, Qt::UserRole).toInt(&ok);
    if (!ok)
        return nullptr;
    switch (kind) {
    case kEditorWhiteReference:
        // The text-based combos preselect the entry equal to the cell's current text, so that text
        // must match a list entry exactly.
        return CreateWhiteRefCombo(item->text(1));
    case kEditorDensityStatus:
        return CreateDensityStatusCombo(item->text(1));
    case kEditorObserver:
        return CreateObserverCombo(item->text(1));
    case kEditorIlluminant:
        // The illuminant combo is selected by the record's id rather than by text.
        return CreateIlluminantCombo(record, illuminants);
    default:
        return nullptr;
    }
}

QComboBox *CreateWhiteRefCombo(const QString &selectedText)
{
    return ComboWithTexts(WhiteReferenceNames(), selectedText);
}

QComboBox *CreateDensityStatusCombo(const QString &selectedText)
{
    return ComboWithTexts(DensityStatusNames(), selectedText);
}

QComboBox *CreateObserverCombo(const QString &selectedText)
{
    QStringList texts;
    // Each entry gets the same degree suffix the cell text gets, so matching by text finds it.
    for (const QString &name : ObserverNames())
        texts.append(name + DegreeSuffix());
    return ComboWithTexts(texts, selectedText);
}

QComboBox *CreateIlluminantCombo(const Setting::MeasureConditionSetting &record,
                                 const UserIlluminantSlots &illuminants)
{
    auto *combo = new QComboBox;
    const QStringList names = IlluminantNames();
    // Ids 0 to 14 are added in order so that their combo index equals their id; the auto entry
    // follows at index 15.
    for (int id = 0; id < kFirstUserIlluminant; ++id)
        combo->addItem(names.value(id), id);
    combo->addItem(names.value(kAutoIlluminantId), kAutoIlluminantId);
    // Registered slots follow with data 15 + slot index; e.g. slots 0 and 2 registered give data
    // 15 and 17 at combo indexes 16 and 17.
    for (std::size_t slot = 0; slot < illuminants.size(); ++slot) {
        if (illuminants[slot].Number != -1)
            combo->addItem(illuminants[slot].Name, kFirstUserIlluminant + static_cast<int>(slot));
    }
    const int index = FindComboIndexByData(combo, record.Illuminant);
    combo->setCurrentIndex(index >= 0 ? index : kD50Index);
    return combo;
}

void SetWhiteRefSelection(QTreeWidget *tree, int index)
{
    QTreeWidgetItem *item = WhiteRefItem(tree);
    // With the editor open the combo changes; otherwise only the cell text does, and no record is
    // touched.
    if (QComboBox *combo = OpenCombo(tree, item))
        combo->setCurrentIndex(index);
    else
        SetText(item, 1, WhiteReferenceNames().value(index));
}

// ---- Patch value tree --------------------------------------------------------------------------------------

namespace {

// A child of -1 reads the top row's label; a missing item gives an empty label.
QString ConditionLabel(const QTreeWidget *tree, int row, int child = -1)
{
    QTreeWidgetItem *item = child < 0 ? TopItem(tree, row) : ChildItem(tree, row, child);
    return item ? item->text(0) : QString();
}

QTreeWidgetItem *ValueRow(const QTreeWidget *valueTree, int row)
{
    return TopItem(valueTree, row);
}

} // namespace

// Copies labels from the condition tree so the value tree's first four rows sit at the same
// kConditionRow positions; with a null condition tree the labels are empty, and no Measurement
// Condition row is built.
void BuildPatchValueTree(QTreeWidget *valueTree, const QTreeWidget *conditionTree)
{
    if (!valueTree)
        return;
    valueTree->clear();
    auto addTop = [valueTree](const QString &label) { return new QTreeWidgetItem(valueTree, QStringList(label)); };
    auto addChild = [](QTreeWidgetItem *parent, const QString &label) {
        return new QTreeWidgetItem(parent, QStringList(label));
    };

    QTreeWidgetItem *id = addTop(ConditionLabel(conditionTree, kConditionRowId));
    addChild(id, ConditionLabel(conditionTree, kConditionRowId, 0));

    QTreeWidgetItem *density = addTop(ConditionLabel(conditionTree, kConditionRowDensity));
    for (const char *channel : {"C", "M", "Y", "K"})
        addChild(density, QString::fromLatin1(channel));

    QTreeWidgetItem *colorSpace = addTop(ConditionLabel(conditionTree, kConditionRowColorSpace));
    // Component names for the three spaces, in the condition tree's child order.
    const char *const components[kColorSpaceCount][3] = {{"L*", "a*", "b*"}, {"L*", "C*", "h"}, {"X", "Y", "Z"}};
    for (int j = 0; j < kColorSpaceCount; ++j) {
        QTreeWidgetItem *space = addChild(colorSpace, ConditionLabel(conditionTree, kConditionRowColorSpace, j));
        for (const char *component : components[j])
            addChild(space, QString::fromLatin1(component));
    }

    QTreeWidgetItem *spectral = addTop(ConditionLabel(conditionTree, kConditionRowSpectral));
    // Wavelength labels in 10 nm steps from 380; e.g. i = 4 gives "420nm".
    for (int i = 0; i < kPatchValueSpectralCount; ++i)
        addChild(spectral, QString::number(380 + 10 * i) + QStringLiteral("nm"));

    valueTree->expandAll();
}

void ShowPatchValues(QTreeWidget *valueTree, const QTreeWidget *conditionTree, const PatchDisplayValues &values,
                     bool measured)
{
    // Needs the rows from BuildPatchValueTree; a tree without the spectral row is left as it is.
    if (!valueTree || valueTree->topLevelItemCount() <= kConditionRowSpectral)
        return;
    // Drops all value columns, then adds one per fully checked condition, headed "Value(label)",
    // in child order.
    valueTree->setColumnCount(1);
    if (const QTreeWidgetItem *conditions = TopItem(conditionTree, kConditionRowConditions)) {
        QTreeWidgetItem *header = valueTree->headerItem();
        for (int i = 0; i < conditions->childCount(); ++i) {
            const QTreeWidgetItem *child = conditions->child(i);
            if (child->checkState(1) != Qt::Checked)
                continue;
            const int column = valueTree->columnCount();
            valueTree->setColumnCount(column + 1);
            header->setText(column, QCoreApplication::translate("QObject", "Value") + QLatin1Char('(') + child->text(0) + QLatin1Char(')'));
        }
    }

    QTreeWidgetItem *idRow = ValueRow(valueTree, kConditionRowId);
    idRow->setText(1, QString::number(values.ID));
    if (values.ColorFormat != 0 && idRow->childCount() > 0) {
        // ColorFormat + 2 values are listed, kept within 0 to 8; e.g. ColorFormat 1 shows three.
        // With ColorFormat 0 the child keeps its old text.
        const int shown = qBound(0, values.ColorFormat + 2, 8);
        QStringList texts;
        for (int i = 0; i < shown; ++i)
            texts.append(FixedNumberText(double(values.ColorValue[i]), 2));
        idRow->child(0)->setText(1, Joined(texts));
    }

    QTreeWidgetItem *densityRow = ValueRow(valueTree, kConditionRowDensity);
    QTreeWidgetItem *colorSpaceRow = ValueRow(valueTree, kConditionRowColorSpace);
    QTreeWidgetItem *spectralRow = ValueRow(valueTree, kConditionRowSpectral);
    const QString unmeasured = QStringLiteral("---");
    // Column c shows value set c - 1, so the k-th checked condition must match the k-th set in
    // values; at most kDisplayConditionCount columns get numbers.
    const int columns = qMin(valueTree->columnCount() - 1, kDisplayConditionCount);
    for (int column = 1; column <= columns; ++column) {
        const int k = column - 1;
        const float *set = values.Values[k];

        QStringList plain;
        // Each set holds density C, M, Y, K at indexes 0 to 3, three components per color space
        // from 4, and spectral values from kPatchValueSpectralFirst.
        for (int i = 0; i < kDensityChannelCount && i < densityRow->childCount(); ++i) {
            QString text = measured ? FixedNumberText(double(set[i]), 3) : unmeasured;
            plain.append(text);
            // The average goes only into the child cells; the row's own text joins the plain
            // values.
            if (values.Averaged)
                text += QStringLiteral(" (") + kAverageSign + QLatin1Char(' ') +
                        FixedNumberText(double(values.Averages[k][i]), 3) + QLatin1Char(')');
            densityRow->child(i)->setText(column, text);
        }
        densityRow->setText(column, Joined(plain));

        for (int j = 0; j < kColorSpaceCount && j < colorSpaceRow->childCount(); ++j) {
            QTreeWidgetItem *space = colorSpaceRow->child(j);
            QStringList texts;
            for (int i = 0; i < 3 && i < space->childCount(); ++i) {
                // Component i of space j is at 4 + 3j + i; e.g. the second space's second
                // component (j 1, i 1) is index 8.
                const QString text = measured ? FixedNumberText(double(set[4 + 3 * j + i]), 2) : unmeasured;
                texts.append(text);
                space->child(i)->setText(column, text);
            }
            space->setText(column, Joined(texts));
        }

        for (int i = 0; i < kPatchValueSpectralCount && i < spectralRow->childCount(); ++i) {
            const QString number =
                measured ? FixedNumberText(double(set[kPatchValueSpectralFirst + i]) * 100.0, 2) : unmeasured;
            spectralRow->child(i)->setText(column, number + QLatin1Char('%'));
        }
    }
    // Rows of unchecked conditions are hidden after the numbers are filled.
    SyncPatchValueTreeVisibility(valueTree, conditionTree);
}

void ClearPatchValueTree(QTreeWidget *valueTree)
{
    if (!valueTree)
        return;
    // Hides every row and color space; SyncPatchValueTreeVisibility shows them again.
    valueTree->setColumnCount(1);
    for (int row = kConditionRowId; row <= kConditionRowSpectral; ++row) {
        if (QTreeWidgetItem *item = ValueRow(valueTree, row))
            item->setHidden(true);
    }
    if (QTreeWidgetItem *colorSpace = ValueRow(valueTree, kConditionRowColorSpace)) {
        for (int j = 0; j < kColorSpaceCount && j < colorSpace->childCount(); ++j)
            colorSpace->child(j)->setHidden(true);
    }
}

void SyncPatchValueTreeVisibility(QTreeWidget *valueTree, const QTreeWidget *conditionTree)
{
    if (!valueTree || !conditionTree || valueTree->topLevelItemCount() <= kConditionRowSpectral)
        return;
    // A missing item counts as unchecked; a partial check counts as shown.
    auto unchecked = [](const QTreeWidgetItem *item) { return !item || item->checkState(1) == Qt::Unchecked; };

    QTreeWidgetItem *idRow = ValueRow(valueTree, kConditionRowId);
    // The ID row is always shown; only its patch color child follows its check box.
    idRow->setHidden(false);
    if (idRow->childCount() > 0)
        idRow->child(0)->setHidden(unchecked(PatchColorItem(conditionTree)));

    ValueRow(valueTree, kConditionRowDensity)->setHidden(unchecked(TopItem(conditionTree, kConditionRowDensity)));

    QTreeWidgetItem *colorSpaceRow = ValueRow(valueTree, kConditionRowColorSpace);
    colorSpaceRow->setHidden(unchecked(TopItem(conditionTree, kConditionRowColorSpace)));
    QStringList shown;
    for (int j = 0; j < kColorSpaceCount && j < colorSpaceRow->childCount(); ++j) {
        QTreeWidgetItem *space = colorSpaceRow->child(j);
        // A space is hidden when the Color space row is hidden or its own box is clear.
        const bool hidden =
            colorSpaceRow->isHidden() || unchecked(ChildItem(conditionTree, kConditionRowColorSpace, j));
        space->setHidden(hidden);
        if (!hidden)
            shown.append(space->text(0));
    }
    // The row is hidden when no space is left, even if the Color space box is checked; column 1
    // lists the names of the shown spaces.
    colorSpaceRow->setHidden(shown.isEmpty());
    colorSpaceRow->setText(1, Joined(shown));

    ValueRow(valueTree, kConditionRowSpectral)->setHidden(unchecked(TopItem(conditionTree, kConditionRowSpectral)));
    ResizeTreeColumns(valueTree);
}

// ---- Spectral chart ----------------------------------------------------------------------------------------

void AddSpectralSeries(QChart *chart, QAbstractAxis *xAxis, QAbstractAxis *yAxis, const QVector<int> &conditionIds,
                       const PatchDisplayValues &values, const QTreeWidget *conditionTree)
{
    if (!chart)
        return;
    const QTreeWidgetItem *conditions = TopItem(conditionTree, kConditionRowConditions);
    // conditionIds[k] names the curve while values.Values[k] gives its points; at most
    // kDisplayConditionCount curves are added.
    for (int k = 0; k < conditionIds.size() && k < kDisplayConditionCount; ++k) {
        auto *series = new QLineSeries;
        for (int i = 0; i < kPatchValueSpectralCount; ++i) {
            // Half up: 0.125 gives 0.13 and -0.125 gives -0.12.
            const double value = std::floor(double(values.Values[k][kPatchValueSpectralFirst + i]) * 100.0 + 0.5) / 100.0;
            series->append(380 + 10 * i, value);
        }
        // QTreeWidgetItem::child returns null for an index out of range, which leaves the series
        // unnamed.
        const QTreeWidgetItem *child = conditions ? conditions->child(conditionIds[k]) : nullptr;
        series->setName(child ? child->text(0) : QString());
        // addSeries hands the series to the chart, and attachAxis comes after it because an axis
        // can be attached only to a series that is in a chart.
        chart->addSeries(series);
        if (xAxis)
            series->attachAxis(xAxis);
        if (yAxis)
            series->attachAxis(yAxis);
    }
    chart->legend()->setMinimumHeight(5.0);
    chart->legend()->setAlignment(Qt::AlignBottom);
}

// ---- Zoom controls -----------------------------------------------------------------------------------------

QMenu *CreateZoomMenu(int table, QWidget *parent, const QList<QSlider *> &sliders)
{
    auto *menu = new QMenu(parent);
    const QVector<ZoomStep> steps = ZoomTable(table);
    int maximum = 0;
    // Steps with an empty label get no menu entry but still count: the first step's percent is the
    // slider minimum even when it is unlabeled, while the maximum comes from labeled steps only.
    for (const ZoomStep &step : steps) {
        if (step.label.isEmpty())
            continue;
        QAction *action = menu->addAction(step.label);
        action->setCheckable(true);
        action->setData(step.percent);
        maximum = qMax(maximum, step.percent);
    }
    const int minimum = steps.isEmpty() ? 0 : steps.first().percent;
    for (QSlider *slider : sliders) {
        if (!slider)
            continue;
        slider->setMinimum(minimum);
        slider->setMaximum(maximum);
        slider->setSingleStep(1);
        slider->setPageStep(10);
        // Every slider starts at 100, which QSlider clamps into its range.
        slider->setValue(100);
        slider->setSliderPosition(100);
    }
    return menu;
}

namespace {

// Tool buttons and push buttons each keep their own menu; the zoom helpers take it alongside the button.
void ApplyZoomMenuActionToMenu(QAction *action, QSlider *slider, QMenu *menu, int fitPercent)
{
    if (!action)
        return;
    int percent = action->data().toInt();
    if (slider) {
        // Percent 0 marks the fit entry: fitPercent is clamped to the slider range, e.g. fit 30
        // with minimum 50 gives 50.
        if (percent == 0)
            percent = qBound(slider->minimum(), fitPercent, slider->maximum());
        slider->setValue(percent);
    }
    if (menu) {
        // Only the chosen action stays checked.
        for (QAction *item : menu->actions())
            item->setChecked(item == action);
    }
}

void SetZoomButtonTextWithMenu(int percent, QAbstractButton *button, QMenu *menu)
{
    if (!button)
        return;
    // A percent shown this way leaves no menu entry checked; e.g. 75 shows "75%".
    if (menu) {
        for (QAction *item : menu->actions())
            item->setChecked(false);
    }
    button->setText(QStringLiteral("%1%").arg(percent, 0, 10));
}

} // namespace

void ApplyZoomMenuAction(QAction *action, QSlider *slider, QToolButton *button, int fitPercent)
{
    ApplyZoomMenuActionToMenu(action, slider, button ? button->menu() : nullptr, fitPercent);
}

void ApplyZoomMenuAction(QAction *action, QSlider *slider, QPushButton *button, int fitPercent)
{
    ApplyZoomMenuActionToMenu(action, slider, button ? button->menu() : nullptr, fitPercent);
}

void SetZoomButtonText(int percent, QToolButton *button)
{
    SetZoomButtonTextWithMenu(percent, button, button ? button->menu() : nullptr);
}

void SetZoomButtonText(int percent, QPushButton *button)
{
    SetZoomButtonTextWithMenu(percent, button, button ? button->menu() : nullptr);
}

void StepZoomSlider(QSlider *slider, int steps)
{
    // Moves by the given number of single steps and clamps; e.g. value 100, steps -3 and single
    // step 1 give 97.
    if (slider)
        slider->setValue(qBound(slider->minimum(), slider->value() + steps * slider->singleStep(), slider->maximum()));
}
