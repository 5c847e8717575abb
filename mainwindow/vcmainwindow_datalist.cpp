// The Data List dock: the chart and recognition trees, their checks, renames, context menus and rebuilds.

#include "mainwindow/vcmainwindow.h"
#include "ui_mainwindow.h"

#include "app/constants.h"
#include "app/recordhelpers.h"
#include "app/widgets/uipresenter.h"

#include <QBrush>
#include <QColor>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QThread>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The four columns are name, creation time, count and grid mode, in the order ItemTexts builds
// them. MarkIncomplete and MeasurementFinished paint or clear exactly this many columns.
constexpr int kColumnCount = 4;
// The scanner takes jobs of at most this many pages.
constexpr int kMaxJobPages = 100;
// At most this many recognised charts combine into one chart definition.
constexpr int kMaxRegisterItems = 100;
// HandleChartItemChange returns this when the model has no selected chart or when the chart has
// too many pages for a job. Like any nonzero result, it makes treeDesignationItemChanged put the
// stored name back.
constexpr int kSelectionNotTaken = 126;
// Returned when the user answers anything but Yes to the reprint question. Being nonzero, it puts
// the old name back into the item.
constexpr int kRenameDeclined = 128;
// SelectItemForChange checks the model's selection this many times, sleeping kSelectionSleepMs
// between checks. The calling thread therefore waits at most about 10 × 5 = 50 ms before the final
// check.
constexpr int kSelectionTries = 10;
constexpr int kSelectionSleepMs = 5;

const QColor kErrorColor(239, 182, 197);
// Marks the stand-in item of a chart whose file cannot be read.
constexpr int kUnreadableChartRole = Qt::UserRole + 1;

// Passes the diameter through ChartGridModeName, the same function that names the Measurement Area
// menu entries, so the fourth column reads like the menu.
QStringList ItemTexts(const QString &name, const QString &time, int count, int diameter)
{
    return {name, time, QString::number(count), ChartGridModeName(diameter)};
}

// For a chart, the count column shows its patch count. For a measurement, MeasureTexts puts its
// record count in the same column.
QStringList ChartTexts(const ChartDesigData &record)
{
    return ItemTexts(record.ChartName, record.CreateTime, record.ChartPatchCount, record.Diameter);
}

// Serves any record with ChartName, CreateTime, RecordCount and Diameter; both designation
// measurements and recognition records go through it.
template <typename Record>
QStringList MeasureTexts(const Record &record)
{
    return ItemTexts(record.ChartName, record.CreateTime, record.RecordCount, record.Diameter);
}

// Reads the id that NewItem stores under Qt::UserRole in column 0. *ok is false when that data
// does not convert to int, and callers then skip the item.
int ItemId(const QTreeWidgetItem *item, bool *ok)
{
    return item->data(0, Qt::UserRole).toInt(ok);
}

// An item without an integer id never matches, so a failed conversion, which yields 0, cannot be
// taken for id 0.
bool ItemHasId(const QTreeWidgetItem *item, int id)
{
    bool ok = false;
    const int itemId = ItemId(item, &ok);
    return ok && itemId == id;
}

// setBackground on an item that is already in a tree emits itemChanged, and column 0 is the one
// the handlers act on. Callers with a placed item therefore wrap this in WithoutItemChanged.
void MarkIncomplete(QTreeWidgetItem *item)
{
    const QBrush brush(kErrorColor);
    for (int column = 0; column < kColumnCount; ++column)
        item->setBackground(column, brush);
}

// Complete before it reaches a tree, so that building it reports no change.
QTreeWidgetItem *NewItem(int id, const QStringList &texts, bool incomplete)
{
    // The item has no tree yet, so neither the texts, the id nor the background reaches any
    // itemChanged handler.
    auto *item = new QTreeWidgetItem(texts);
    item->setData(0, Qt::UserRole, id);
    if (incomplete)
        MarkIncomplete(item);
    return item;
}

QTreeWidgetItem *NewChartItem(const ChartDesigData &record)
{
    QTreeWidgetItem *item = NewItem(record.ID, ChartTexts(record), false);
    // A chart with a nonzero job number shows checked; HandleChartItemChange registers or deletes
    // the job when the user toggles the box.
    item->setCheckState(0, record.JobNumber != 0 ? Qt::Checked : Qt::Unchecked);
    return item;
}

// An item of a chart whose file cannot be read, or one of its measurements: shown, but offers nothing to do.
bool InUnreadableChart(const QTreeWidgetItem *item)
{
    const QTreeWidgetItem *chart = item->parent() ? item->parent() : item;
    return chart->data(0, kUnreadableChartRole).toBool();
}

} // namespace

// The custom context-menu policy is what makes the trees emit customContextMenuRequested. Run this
// once: BuildDataListMenus appends actions and diameter entries on every call.
void CVCMainWindow::ConnectDataListSignals()
{
    for (QTreeWidget *tree : {ui->treeDesignation, ui->treeRecognition}) {
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        ConnectItemChanged(tree);
        connect(tree, &QTreeWidget::itemCollapsed, this, &CVCMainWindow::itemColllapsedAndExpanded);
        connect(tree, &QTreeWidget::itemExpanded, this, &CVCMainWindow::itemColllapsedAndExpanded);
    }
    connect(ui->treeDesignation, &QTreeWidget::itemDoubleClicked, this, &CVCMainWindow::treeDesignationDoubleClicked);
    connect(ui->treeDesignation, &QWidget::customContextMenuRequested, this,
            &CVCMainWindow::treeDesignationCustomContextMenuRequested);
    connect(ui->treeRecognition, &QTreeWidget::itemDoubleClicked, this, &CVCMainWindow::treeRecognitionDoubleClicked);
    connect(ui->treeRecognition, &QWidget::customContextMenuRequested, this,
            &CVCMainWindow::treeRecognitionCustomContextMenuRequested);
    BuildDataListMenus();
}

// Fills five menus. The chart menu's Measurement Area submenu has one checkable action per grid
// mode 0 to 4. Each action's data holds its mode, and its index in m_diameterActions equals that
// mode. The actions form no exclusive group, so the chart context menu sets all five check states
// before each popup.
void CVCMainWindow::BuildDataListMenus()
{
    QMenu *chart = m_menuDesignationChart;
    connect(chart->addAction(tr("Edit Name")), &QAction::triggered, this,
            &CVCMainWindow::actionRenameDesignationTriggered);
    connect(chart->addAction(tr("Save")), &QAction::triggered, this,
            &CVCMainWindow::actionSaveFileDesignationTriggered);
    connect(chart->addAction(tr("Edit Chart")), &QAction::triggered, this,
            &CVCMainWindow::actionModifyDesignationTriggered);
    connect(chart->addAction(tr("Save Tiff image data")), &QAction::triggered, this,
            &CVCMainWindow::actionSaveImageDesignationTriggered);
    connect(chart->addAction(tr("Delete")), &QAction::triggered, this,
            &CVCMainWindow::actionDeleteDesignationTriggered);
    QMenu *area = chart->addMenu(tr("Measurement Area"));
    // Appending in mode order is what makes m_diameterActions[n] the action of mode n; the
    // setDiameter connections below rely on those indices.
    for (int mode = 0; mode < 5; ++mode) {
        QAction *action = area->addAction(ChartGridModeName(mode));
        action->setCheckable(true);
        action->setData(mode);
        m_diameterActions << action;
    }
    // A single connection on the submenu delivers whichever mode action was triggered, carrying
    // its mode in data().
    connect(area, &QMenu::triggered, this, &CVCMainWindow::menuDiameterDesignationTriggered);
    connect(this, &CVCMainWindow::setDiameterAuto, m_diameterActions[0], &QAction::setChecked);
    connect(this, &CVCMainWindow::setDiameterNormal, m_diameterActions[1], &QAction::setChecked);
    connect(this, &CVCMainWindow::setDiameterSmall, m_diameterActions[2], &QAction::setChecked);
    connect(this, &CVCMainWindow::setDiameterMiddle, m_diameterActions[3], &QAction::setChecked);
    connect(this, &CVCMainWindow::setDiameterBig, m_diameterActions[4], &QAction::setChecked);

    // Rename shares the chart's handler, which renames the current item at either level.
    QMenu *measure = m_menuDesignationMeasure;
    connect(measure->addAction(tr("Edit Name")), &QAction::triggered, this,
            &CVCMainWindow::actionRenameDesignationTriggered);
    connect(measure->addAction(tr("Save")), &QAction::triggered, this,
            &CVCMainWindow::actionFileSaveMeasureDataTriggered);
    connect(measure->addAction(tr("Delete")), &QAction::triggered, this,
            &CVCMainWindow::actionDeleteDesignationTriggered);

    connect(m_menuDesignationMulti->addAction(tr("Delete")), &QAction::triggered, this,
            &CVCMainWindow::actionDeleteDesignationTriggered);

    QMenu *recognition = m_menuRecognition;
    connect(recognition->addAction(tr("Edit Name")), &QAction::triggered, this,
            &CVCMainWindow::actionRenameRecognitionTriggered);
    connect(recognition->addAction(tr("Save")), &QAction::triggered, this,
            &CVCMainWindow::actionFileSaveMeasureDataTriggered);
    connect(recognition->addAction(tr("Register Chart")), &QAction::triggered, this,
            &CVCMainWindow::actionRegisterChartRecognitionTriggered);
    connect(recognition->addAction(tr("Delete")), &QAction::triggered, this,
            &CVCMainWindow::actionDeleteRecognitionTriggered);

    // Kept so the context menu can disable it when more items are selected than one chart
    // definition takes.
    m_registerRecognitionMulti = m_menuRecognitionMulti->addAction(tr("Register Chart"));
    connect(m_registerRecognitionMulti, &QAction::triggered, this,
            &CVCMainWindow::actionRegisterChartRecognitionTriggered);
    connect(m_menuRecognitionMulti->addAction(tr("Delete")), &QAction::triggered, this,
            &CVCMainWindow::actionDeleteRecognitionTriggered);
}

// A direct connection runs the handler inside the setText or setCheckState call that emits the
// signal. WithoutItemChanged relies on this, because the change is then handled or dropped before
// the disconnect ends. Connecting twice would deliver each change twice.
void CVCMainWindow::ConnectItemChanged(QTreeWidget *tree)
{
    if (tree == ui->treeDesignation)
        connect(tree, &QTreeWidget::itemChanged, this, &CVCMainWindow::treeDesignationItemChanged,
                Qt::DirectConnection);
    else
        connect(tree, &QTreeWidget::itemChanged, this, &CVCMainWindow::treeRecognitionItemChanged,
                Qt::DirectConnection);
}

// disconnect returns true only when it removed a connection. For example, an outer call removes
// the connection and gets true; a nested call finds nothing and gets false, so it leaves the
// handler off. Only the outer call reconnects, once, after its change returns.
void CVCMainWindow::WithoutItemChanged(QTreeWidget *tree, const std::function<void()> &change)
{
    // Only the outermost caller reconnects, so nested changes never connect the handler twice.
    const bool wasConnected =
        tree == ui->treeDesignation
            ? disconnect(tree, &QTreeWidget::itemChanged, this, &CVCMainWindow::treeDesignationItemChanged)
            : disconnect(tree, &QTreeWidget::itemChanged, this, &CVCMainWindow::treeRecognitionItemChanged);
    change();
    if (wasConnected)
        ConnectItemChanged(tree);
}

QTreeWidgetItem *CVCMainWindow::FindChartItem(int chartId) const
{
    for (int i = 0; i < ui->treeDesignation->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = ui->treeDesignation->topLevelItem(i);
        if (ItemHasId(item, chartId))
            return item;
    }
    return nullptr;
}

// Returns false, and changes nothing, when no top-level item has the id.
bool CVCMainWindow::MakeChartItemCurrent(int chartId)
{
    QTreeWidgetItem *item = FindChartItem(chartId);
    if (!item)
        return false;
    ui->treeDesignation->setCurrentItem(item);
    // An item that already was current reports no change; the model must still hold its chart.
    int selectedId = 0;
    int selectedKind = 0;
    m_model->GetSelectedFileID(&selectedId, &selectedKind);
    if (selectedKind != CModel::KindDesignationChart || selectedId != chartId)
        m_model->SelectFileID(CModel::KindDesignationChart, chartId, 0);
    return true;
}

// Column 0, the name, is never hidden; the three flags govern columns 1 to 3.
void CVCMainWindow::ApplyDatalistColumns(QTreeWidget *tree, const Setting::DisplayDatalistColumn &columns)
{
    tree->setColumnHidden(1, !columns.Column1);
    tree->setColumnHidden(2, !columns.Column2);
    tree->setColumnHidden(3, !columns.Column3);
}

// Leaves the columns as they are when the model has no user environment.
void CVCMainWindow::ApplyUserDatalistColumns(QTreeWidget *tree)
{
    if (const Setting::UserEnvironment *environment = m_model->GetUserEnvironment())
        ApplyDatalistColumns(tree, environment->DatalistColumns);
}

void CVCMainWindow::ResizeDatalistColumns(QTreeWidget *tree)
{
    for (int column = 0; column < tree->columnCount(); ++column)
        tree->resizeColumnToContents(column);
}

// Sets only the columns whose text differs, with the handler detached. A refresh therefore never
// reaches the rename and job logic.
void CVCMainWindow::SetItemTextsQuietly(QTreeWidget *tree, QTreeWidgetItem *item, const QStringList &texts)
{
    WithoutItemChanged(tree, [&] {
        for (int column = 0; column < texts.size(); ++column) {
            if (item->text(column) != texts.at(column))
                item->setText(column, texts.at(column));
        }
    });
}

// The edit is committed later as an itemChanged on column 0, handled by treeDesignationItemChanged
// or treeRecognitionItemChanged; by then the handler is connected again.
void CVCMainWindow::StartItemRename(QTreeWidget *tree, QTreeWidgetItem *item)
{
    if (tree == ui->treeDesignation && InUnreadableChart(item))
        return;
    // Editable only while the editor opens, so that a later click starts no edit of its own.
    WithoutItemChanged(tree, [item] { item->setFlags(item->flags() | Qt::ItemIsEditable); });
    tree->editItem(item, 0);
    WithoutItemChanged(tree, [item] { item->setFlags(item->flags() & ~Qt::ItemIsEditable); });
}

// The point mapped through the tree is moved down by the header's height before the presenter
// shows the menu there.
void CVCMainWindow::PopupDatalistMenu(QTreeWidget *tree, QMenu *menu, const QPoint &pos)
{
    const QPoint global = tree->mapToGlobal(pos) + QPoint(0, tree->header()->height());
    CUiPresenter::Current().ExecMenu(menu, global);
}

// The default button is NoButton, and only an explicit Yes returns true.
bool CVCMainWindow::ConfirmDelete()
{
    return CUiPresenter::Current().Ask(this, tr("Do you want to delete selected data?"),
                                       QMessageBox::Yes | QMessageBox::No,
                                       QMessageBox::NoButton) == QMessageBox::Yes;
}

// A measurement is incomplete when its record count differs from its chart's patch count; for
// example, 40 patches against 38 records gives true. The answer is false when either list is
// missing, no chart has chartId, or no measurement has measureId.
bool CVCMainWindow::IsDesignationMeasureIncomplete(int chartId, int measureId) const
{
    const QList<ChartDesigData> *charts = m_model->GetDesignationCharts();
    const QList<ChartDesigMeasureData> *measures = m_model->GetDesignationMeasurements();
    if (!charts || !measures)
        return false;
    for (const ChartDesigData &chart : *charts) {
        if (chart.ID != chartId)
            continue;
        for (const ChartDesigMeasureData &measure : *measures) {
            if (measure.ID == measureId) {
                if (chart.ChartPatchCount != measure.RecordCount)
                    return true;
                break;
            }
        }
    }
    return false;
}

// The bool result is dropped; an unknown id leaves both the tree and the model as they were.
void CVCMainWindow::SelectDesigChartFromFileID(int fileId)
{
    MakeChartItemCurrent(fileId);
}

// The chart-found signal arrives while the scanner's capture result is handled; the controller starts the
// recognition once the QR record is accepted, so starting it here too would recognise and measure the sheet twice.
void CVCMainWindow::FindDesignationChartFound(int fileId, int pageNo)
{
    // A chart that is not in the list cannot take the sheet, so the running measurement is stopped
    // and no sheet index is set.
    if (!MakeChartItemCurrent(fileId)) {
        m_model->StopMeasurementOrlo(true);
        return;
    }
    m_model->SetCurrentSheetIndex(pageNo);
}

// The model selects the new chart before the tree makes its item current, so the current-item
// handler finds it already selected.
void CVCMainWindow::CreateDesignationChartFinished(ChartDesigData *record)
{
    if (!record)
        return;
    QTreeWidgetItem *item = NewChartItem(*record);
    ui->treeDesignation->addTopLevelItem(item);
    ResizeDatalistColumns(ui->treeDesignation);
    m_model->SelectFileID(CModel::KindDesignationChart, record->ID, 0);
    ui->treeDesignation->setCurrentItem(item);
}

// Returns when the tree has no current item. Clearing and restoring the current item reports the
// item as newly current after its texts change, so views of the current chart see the updated
// record.
void CVCMainWindow::UpdateDesignationChartFinished(ChartDesigData *record)
{
    QTreeWidget *tree = ui->treeDesignation;
    if (!record || !tree->currentItem())
        return;
    QTreeWidgetItem *item = FindChartItem(record->ID);
    if (!item)
        return;
    tree->setCurrentItem(nullptr);
    SetItemTextsQuietly(tree, item, ChartTexts(*record));
    ResizeDatalistColumns(tree);
    tree->setCurrentItem(item);
}

// Measurements get no check box. The selection moves to the new item and its chart is expanded,
// but the current item stays as it was.
void CVCMainWindow::CreateDesignationMeasureFinished(ChartDesigMeasureData *record)
{
    if (!record)
        return;
    // Under its own chart, whichever item is current.
    QTreeWidgetItem *chart = FindChartItem(record->ChartID);
    if (!chart)
        return;
    QTreeWidgetItem *item = NewItem(record->ID, MeasureTexts(*record), false);
    chart->addChild(item);
    ResizeDatalistColumns(ui->treeDesignation);
    chart->setExpanded(true);
    ui->treeDesignation->clearSelection();
    item->setSelected(true);
    ResetProgress();
}

// Does nothing unless some item is current. Only the item with the record's id under the record's
// chart is refreshed, and it is added to the selection without clearing the rest.
void CVCMainWindow::UpdateDesignationMeasureFinished(ChartDesigMeasureData *record)
{
    QTreeWidget *tree = ui->treeDesignation;
    if (!record || !tree->currentItem())
        return;
    QTreeWidgetItem *chart = FindChartItem(record->ChartID);
    if (!chart)
        return;
    for (int i = 0; i < chart->childCount(); ++i) {
        QTreeWidgetItem *item = chart->child(i);
        if (ItemHasId(item, record->ID)) {
            SetItemTextsQuietly(tree, item, MeasureTexts(*record));
            ResizeDatalistColumns(tree);
            item->setSelected(true);
            return;
        }
    }
}

// A recognition with no records is marked without asking the model. Otherwise the model decides
// whether it is incomplete.
void CVCMainWindow::CreateRecognitionMeasureFinished(ChartRecogData *record)
{
    if (!record)
        return;
    const bool incomplete = record->RecordCount == 0 || m_model->IsRecognitionMeasureIncomplete(record->ID);
    QTreeWidgetItem *item = NewItem(record->ID, MeasureTexts(*record), incomplete);
    QTreeWidget *tree = ui->treeRecognition;
    tree->addTopLevelItem(item);
    ResizeDatalistColumns(tree);
    tree->clearSelection();
    item->setSelected(true);
    tree->setCurrentItem(item);
    ResetProgress();
    UpdateModifyPatchButton();
}

void CVCMainWindow::UpdateRecognitionMeasureFinished(ChartRecogData *record)
{
    QTreeWidget *tree = ui->treeRecognition;
    QTreeWidgetItem *item = tree->currentItem();
    // Only the item of that document: "<Freeform Chart>" never takes a record's texts.
    if (!record || !item || !ItemHasId(item, record->ID))
        return;
    SetItemTextsQuietly(tree, item, MeasureTexts(*record));
    ResizeDatalistColumns(tree);
    tree->setCurrentItem(item);
}

// Only marks; it never clears a mark. MeasurementFinished clears the colour once a measurement
// proves complete.
void CVCMainWindow::SetDesignationMeasureItemBackColor(int fileId)
{
    QTreeWidget *tree = ui->treeDesignation;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *chart = tree->topLevelItem(i);
        bool ok = false;
        const int chartId = ItemId(chart, &ok);
        for (int j = 0; j < chart->childCount(); ++j) {
            QTreeWidgetItem *item = chart->child(j);
            if (ItemHasId(item, fileId) && IsDesignationMeasureIncomplete(chartId, fileId))
                WithoutItemChanged(tree, [item] { MarkIncomplete(item); });
        }
    }
}

// Unchecking with the handler detached keeps HandleChartItemChange from trying to delete the job a
// second time.
void CVCMainWindow::CheckOffDesigChartFromFileID(int fileId)
{
    // The model has deleted the job at the scanner and forgotten it in the chart's record.
    if (QTreeWidgetItem *item = FindChartItem(fileId))
        WithoutItemChanged(ui->treeDesignation, [item] { item->setCheckState(0, Qt::Unchecked); });
}

// Applies the given flags to both trees directly, not the stored user environment, and then refits
// the columns.
void CVCMainWindow::UpdateDatalistColumn(const Setting::DisplayDatalistColumn &columns)
{
    for (QTreeWidget *tree : {ui->treeDesignation, ui->treeRecognition}) {
        ApplyDatalistColumns(tree, columns);
        ResizeDatalistColumns(tree);
    }
}

// Only designation measurements are handled. Each item with fileId becomes current and is
// re-marked. For example, 24 patches against 24 records clears its background, while 24 against 20
// paints it.
void CVCMainWindow::MeasurementFinished(int dataType, int fileId)
{
    if (dataType != CModel::KindDesignationMeasure)
        return;
    QTreeWidget *tree = ui->treeDesignation;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *chart = tree->topLevelItem(i);
        bool ok = false;
        const int chartId = ItemId(chart, &ok);
        for (int j = 0; j < chart->childCount(); ++j) {
            QTreeWidgetItem *item = chart->child(j);
            if (!ItemHasId(item, fileId))
                continue;
            tree->setCurrentItem(item);
            // A run that waited for its missing pages was marked while it waited.
            WithoutItemChanged(tree, [&] {
                if (IsDesignationMeasureIncomplete(chartId, fileId))
                    MarkIncomplete(item);
                else
                    for (int column = 0; column < kColumnCount; ++column)
                        item->setBackground(column, QBrush());
            });
        }
    }
}

// tree->clear deletes every old item, so pointers to former items are invalid afterwards.
void CVCMainWindow::ReadDesignationChartFinished(QList<ChartDesigData> charts, QList<ChartDesigMeasureData> measures)
{
    QTreeWidget *tree = ui->treeDesignation;
    ApplyUserDatalistColumns(tree);
    tree->clear();

    // The whole list is built apart from the tree and inserted at once: nothing reports a change, and one
    // insertion is far cheaper than thousands.
    QList<QTreeWidgetItem *> items;
    items.reserve(charts.size());
    // QHash::insert replaces an existing key. If two charts share an id, their measurements all go
    // under the later one.
    QHash<int, QPair<QTreeWidgetItem *, int>> byId; // chart id -> item, patch count
    byId.reserve(charts.size());
    for (const ChartDesigData &chart : charts) {
        QTreeWidgetItem *item = NewChartItem(chart);
        items << item;
        byId.insert(chart.ID, qMakePair(item, chart.ChartPatchCount));
    }
    for (const ChartDesigMeasureData &measure : measures) {
        auto chart = byId.find(measure.ChartID);
        // The store lists the measurements of a chart it cannot read: they stay in sight under a stand-in for
        // that chart, marked, and the chart's patch count being unknown, marked themselves.
        if (chart == byId.end()) {
            // For example, ChartID 7 reads "Unreadable chart 00007": five digits, base 10, zero
            // padded.
            QTreeWidgetItem *item = NewItem(
                measure.ChartID, {tr("Unreadable chart %1").arg(measure.ChartID, 5, 10, QLatin1Char('0'))}, true);
            item->setData(0, kUnreadableChartRole, true);
            items << item;
            chart = byId.insert(measure.ChartID, qMakePair(item, -1));
        }
        const bool incomplete = chart->second != measure.RecordCount;
        chart->first->addChild(NewItem(measure.ID, MeasureTexts(measure), incomplete));
    }
    // One insertion for the whole list; items built apart from the tree emit no itemChanged.
    tree->addTopLevelItems(items);

    // While m_shown is false, itemColllapsedAndExpanded returns at once and does no resize for the
    // collapse. The previous value comes back and one resize follows.
    const bool shown = m_shown;
    m_shown = false;
    tree->collapseAll();
    m_shown = shown;
    ResizeDatalistColumns(tree);
}

// Items are removed from the end down to index 1 and deleted, since takeTopLevelItem hands
// ownership back. New records follow the kept first item.
void CVCMainWindow::ReadRecognitionMeasureFinished(QList<ChartRecogData> measures)
{
    QTreeWidget *tree = ui->treeRecognition;
    ApplyUserDatalistColumns(tree);
    // The first item is the form's "<Freeform Chart>" and stays.
    for (int i = tree->topLevelItemCount() - 1; i >= 1; --i)
        delete tree->takeTopLevelItem(i);

    QList<QTreeWidgetItem *> items;
    items.reserve(measures.size());
    for (const ChartRecogData &measure : measures) {
        const bool incomplete = measure.RecordCount == 0 || m_model->IsRecognitionMeasureIncomplete(measure.ID);
        items << NewItem(measure.ID, MeasureTexts(measure), incomplete);
    }
    tree->addTopLevelItems(items);
    ResizeDatalistColumns(tree);
    // Makes the first item current, which is the kept first item, or the first new record when the
    // tree was empty.
    if (tree->topLevelItemCount() > 0)
        tree->setCurrentItem(tree->topLevelItem(0));
}

// Returns true at once when the model already holds this kind and id and the item is selected.
// Otherwise it makes the item current and waits for the model to report the id as selected.
bool CVCMainWindow::SelectItemForChange(QTreeWidgetItem *item, int id)
{
    const int kind = item->parent() ? CModel::KindDesignationMeasure : CModel::KindDesignationChart;
    int selectedId = 0;
    int selectedKind = 0;
    m_model->GetSelectedFileID(&selectedId, &selectedKind);
    if (selectedKind == kind && selectedId == id && item->isSelected())
        return true;
    ui->treeDesignation->setCurrentItem(item);
    item->setSelected(true);
    // The current-item handler selects in the model; a selection not yet taken gets a short grace.
    for (int attempt = 0; attempt < kSelectionTries; ++attempt) {
        if (m_model->IsSelectedFileID(id))
            return true;
        QThread::msleep(kSelectionSleepMs);
    }
    // One last check after the final sleep. False makes treeDesignationItemChanged drop the change
    // without putting anything back.
    return m_model->IsSelectedFileID(id);
}

// itemChanged does not say whether the check or the text changed, so both are handled on every
// call, jobs first. A nonzero result from the job step returns before any rename. For example, a
// 120-page chart being checked warns (120 > 100), unchecks the box and returns kSelectionNotTaken.
int CVCMainWindow::HandleChartItemChange(QTreeWidgetItem *item)
{
    ChartDesigData *chart = m_model->GetSelectedDesignationChart();
    if (!chart)
        return kSelectionNotTaken;
    int result = 0;
    if (item->checkState(0) == Qt::Checked) {
        if (chart->SheetCount > kMaxJobPages) {
            CUiPresenter::Current().Warn(
                this, tr("The chart is too many pages. If you want register job, please be less than %1 pages.")
                          .arg(kMaxJobPages));
            result = kSelectionNotTaken;
        } else if (chart->JobNumber == 0) {
            result = m_model->RegisterDesignationChartJob();
        }
        // Only a refused or failed registration unchecks; with the handler detached, the uncheck
        // triggers nothing further.
        if (result != 0)
            WithoutItemChanged(ui->treeDesignation, [item] { item->setCheckState(0, Qt::Unchecked); });
    } else if (chart->JobNumber != 0) {
        result = m_model->DeleteSelectedDesignationChartJob();
    }
    if (result != 0)
        return result;

    const QString name = item->text(0);
    // Compared against the model's stored name, so a check-box toggle with an unchanged name ends
    // here with 0.
    if (!m_model->IsChartNameChanged(name))
        return 0;
    // A name the chart cannot take is refused before the user weighs a reprint for it.
    result = m_model->CheckDesignationChartName(name);
    if (result != 0)
        return result;
    const ChartDefinitionDataSheets *definition = m_model->GetChartDefinition();
    if (definition && definition->Barcode == 1 &&
        CUiPresenter::Current().Ask(this,
                                    tr("If the job name is changed, the chart has to be printed again because QR "
                                       "code is also changed.\nIs the job name changed?"),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) != QMessageBox::Yes)
        return kRenameDeclined;
    result = m_model->RenameDesignationChart(name);
    // The barcode size is updated only after a successful rename.
    if (result == 0)
        m_model->UpdateBarcodeSize();
    return result;
}

// Only column 0 carries the name and the check box. Measurements are renamed by id. Charts are
// first selected in the model, because HandleChartItemChange and the stored-name lookup work on
// the model's selected chart.
void CVCMainWindow::treeDesignationItemChanged(QTreeWidgetItem *item, int column)
{
    if (!item || column != 0)
        return;
    bool ok = false;
    const int id = ItemId(item, &ok);
    if (!ok)
        return;

    // The stored name goes back into the list wherever the new one is not kept.
    QString stored;
    int result = 0;
    if (item->parent()) {
        const ChartDesigMeasureData *measure = FindRecordById(*m_model->GetDesignationMeasurements(), id);
        // An edit that leaves the name as it is stores nothing.
        if (!measure || measure->ChartName == item->text(0))
            return;
        stored = measure->ChartName;
        // By its id: the list selects no measurement whose chart cannot be read, yet the rename is its own.
        result = m_model->RenameDesignationMeasure(id, item->text(0));
    } else {
        if (!SelectItemForChange(item, id))
            return;
        // Read before HandleChartItemChange runs, so it holds the name from before any rename.
        if (const ChartDesigData *chart = m_model->GetSelectedDesignationChart())
            stored = chart->ChartName;
        result = HandleChartItemChange(item);
    }
    // Reverting is quiet, so putting the old text back does not re-enter this handler. An empty
    // stored name leaves the edited text in place.
    if (result != 0 && !stored.isEmpty())
        WithoutItemChanged(ui->treeDesignation, [item, &stored] { item->setText(0, stored); });
}

// Only the name column can be renamed by double-click; StartItemRename refuses items of unreadable
// charts.
void CVCMainWindow::treeDesignationDoubleClicked(QTreeWidgetItem *item, int column)
{
    if (item && column == 0)
        StartItemRename(ui->treeDesignation, item);
}

void CVCMainWindow::treeDesignationCustomContextMenuRequested(const QPoint &pos)
{
    QTreeWidget *tree = ui->treeDesignation;
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    if (selected.isEmpty())
        return;
    if (selected.size() >= 2) {
        PopupDatalistMenu(tree, m_menuDesignationMulti, pos);
        return;
    }
    if (InUnreadableChart(selected.first()))
        return;
    if (selected.first()->parent()) {
        PopupDatalistMenu(tree, m_menuDesignationMeasure, pos);
        return;
    }
    const ChartDesigData *chart = m_model->GetSelectedDesignationChart();
    if (!chart)
        return;
    // Sets each of the five diameter actions from the model's selected chart, so exactly the
    // matching one is checked. A diameter outside 0 to 4 checks none.
    emit setDiameterAuto(chart->Diameter == 0);
    emit setDiameterNormal(chart->Diameter == 1);
    emit setDiameterSmall(chart->Diameter == 2);
    emit setDiameterMiddle(chart->Diameter == 3);
    emit setDiameterBig(chart->Diameter == 4);
    PopupDatalistMenu(tree, m_menuDesignationChart, pos);
}

// An item without an integer id, or without a recognition record, gets no lookup and is ignored.
void CVCMainWindow::treeRecognitionItemChanged(QTreeWidgetItem *item, int column)
{
    if (!item || column != 0)
        return;
    bool ok = false;
    const int id = ItemId(item, &ok);
    const ChartRecogData *measure = ok ? FindRecordById(*m_model->GetRecognitionMeasurements(), id) : nullptr;
    // Only to another name; the list's stand-in rows are no measurements.
    if (!measure || measure->ChartName == item->text(0))
        return;
    const QString stored = measure->ChartName;
    if (m_model->RenameRecognitionMeasure(id, item->text(0)) != 0)
        WithoutItemChanged(ui->treeRecognition, [item, &stored] { item->setText(0, stored); });
}

// Only items with an integer id of at least 1 can be renamed.
void CVCMainWindow::treeRecognitionDoubleClicked(QTreeWidgetItem *item, int column)
{
    if (!item || column != 0)
        return;
    bool ok = false;
    if (ItemId(item, &ok) >= 1 && ok)
        StartItemRename(ui->treeRecognition, item);
}

// A single item needs an integer id of at least 1. With two or more, Register Chart is enabled
// only up to kMaxRegisterItems; for example, 101 items disable it but still offer Delete.
void CVCMainWindow::treeRecognitionCustomContextMenuRequested(const QPoint &pos)
{
    QTreeWidget *tree = ui->treeRecognition;
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    if (selected.size() == 1) {
        bool ok = false;
        if (ItemId(selected.first(), &ok) >= 1 && ok)
            PopupDatalistMenu(tree, m_menuRecognition, pos);
    } else if (selected.size() >= 2) {
        m_registerRecognitionMulti->setEnabled(selected.size() <= kMaxRegisterItems);
        PopupDatalistMenu(tree, m_menuRecognitionMulti, pos);
    }
}

// The mode comes from the action's data. A missing action, unreadable data, no selected chart or
// an unchanged mode returns without asking the model.
void CVCMainWindow::menuDiameterDesignationTriggered(QAction *action)
{
    bool ok = false;
    const uint mode = action ? action->data().toUInt(&ok) : 0;
    const ChartDesigData *chart = m_model->GetSelectedDesignationChart();
    if (!ok || !chart || chart->Diameter == int(mode))
        return;
    if (m_model->SetDesignationChartDiameter(int(mode)) == 0)
        UpdateDesignationChartFinished(m_model->GetSelectedDesignationChart());
}

// sender() is the tree only when a collapse or expand signal calls this. A direct call finds no
// tree and does nothing.
void CVCMainWindow::itemColllapsedAndExpanded()
{
    if (!m_shown)
        return;
    if (auto *tree = qobject_cast<QTreeWidget *>(sender()))
        ResizeDatalistColumns(tree);
}

void CVCMainWindow::actionRenameDesignationTriggered()
{
    if (QTreeWidgetItem *item = ui->treeDesignation->currentItem())
        StartItemRename(ui->treeDesignation, item);
}

void CVCMainWindow::actionRenameRecognitionTriggered()
{
    if (QTreeWidgetItem *item = ui->treeRecognition->currentItem())
        StartItemRename(ui->treeRecognition, item);
}

// The detail text is the model's write-failure description for the result code.
void CVCMainWindow::WarnDeleteRefused(int result)
{
    CUiPresenter::Current().Warn(this, tr("The selected data could not be deleted."),
                                 m_model->GetDocumentWriteFailure(result));
}

// Any selected chart that still has measurements in the model stops the whole delete before
// anything is removed. Otherwise items are deleted in selection order, and the first failure warns
// and stops. Earlier deletions stay.
void CVCMainWindow::actionDeleteDesignationTriggered()
{
    if (!ConfirmDelete())
        return;
    QTreeWidget *tree = ui->treeDesignation;
    QList<QTreeWidgetItem *> selected = tree->selectedItems();
    for (const QTreeWidgetItem *item : selected) {
        bool ok = false;
        const int id = ItemId(item, &ok);
        if (!item->parent() && ok && m_model->DesignationChartHasMeasurements(id)) {
            CUiPresenter::Current().Warn(this, tr("Cannot delete, because measurement data exist."));
            return;
        }
    }
    // A selected chart takes its selected measurements with it.
    selected.erase(std::remove_if(selected.begin(), selected.end(),
                                  [](const QTreeWidgetItem *item) {
                                      return item->parent() && item->parent()->isSelected();
                                  }),
                   selected.end());

    for (QTreeWidgetItem *item : selected) {
        bool ok = false;
        const int id = ItemId(item, &ok);
        int result = 0;
        if (item->parent()) {
            if (ok)
                result = m_model->DeleteDesignationMeasurement(id);
        } else {
            // The chart's measurements are deleted first and stop at the first failure; the chart
            // itself is deleted only if all succeeded.
            for (int i = 0; i < item->childCount() && result == 0; ++i) {
                bool childOk = false;
                const int childId = ItemId(item->child(i), &childOk);
                if (childOk)
                    result = m_model->DeleteDesignationMeasurement(childId);
            }
            if (result == 0 && ok)
                result = m_model->DeleteDesignationChart(id);
        }
        if (result != 0) {
            WarnDeleteRefused(result);
            break;
        }
        delete item;
    }

    // With no charts left, the first recognition item becomes current, and chart editing and
    // measurement saving are disabled.
    if (tree->topLevelItemCount() == 0) {
        if (ui->treeRecognition->topLevelItemCount() > 0)
            ui->treeRecognition->setCurrentItem(ui->treeRecognition->topLevelItem(0));
        ui->pushEditChart->setEnabled(false);
        ui->actionFileSaveMeasureData->setEnabled(false);
    }
    ResizeDatalistColumns(tree);
}

void CVCMainWindow::actionDeleteRecognitionTriggered()
{
    if (!ConfirmDelete())
        return;
    QTreeWidget *tree = ui->treeRecognition;
    // Items without an integer id of at least 1 are skipped and stay. The first failed delete
    // warns and stops the rest.
    for (QTreeWidgetItem *item : tree->selectedItems()) {
        bool ok = false;
        const int id = ItemId(item, &ok);
        if (!ok || id < 1)
            continue;
        // A document that stays on disk keeps its item.
        const int result = m_model->DeleteRecognitionMeasurement(id);
        if (result != 0) {
            WarnDeleteRefused(result);
            break;
        }
        delete item;
    }
    ResizeDatalistColumns(tree);
    // Runs after every delete attempt, whether or not all items were removed.
    ClearSelectPatchData();
}
