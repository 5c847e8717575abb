// The Chart List dock: the density charts of the window's template and instrument with their measurements, kept
// in step with the model; checks as scanner jobs, measurement renames in place, context menus, adding a chart from
// a file, deleting, and saving a chart as XML or as TIFF pages.

#include "mainwindow/vcadjustdensity.h"
#include "ui_adjustdensity.h"

#include "app/messagetables.h"
#include "app/recordhelpers.h"
#include "app/storeconventions.h"
#include "app/texthelpers.h"
#include "app/widgets/conditiontree.h"
#include "app/widgets/uipresenter.h"
#include "app/widgets/widgethelpers.h"
#include "mainwindow/chartimagepath.h"
#include "mainwindow/fileactionnames.h"
#include "mainwindow/reportboxes.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QThread>
#include <QTreeWidget>

#include <algorithm>

namespace {

// Message number handed to ReportError when an import of a chart file is refused.
constexpr int kReadFailedMessage = 5;
// A selection the model has not taken after this many short sleeps drops the change.
constexpr int kSelectionSleeps = 10;
// With kSelectionSleeps this bounds the wait of WaitForSelectedFile at about 50 ms (10 sleeps of 5
// ms) on the calling thread.
constexpr int kSelectionSleepMs = 5;

// Reads the id that NewItem stores under Qt::UserRole in column 0; ok is false when that data does
// not convert to int, so callers can tell a missing id from an id of 0.
int ItemId(const QTreeWidgetItem *item, bool *ok)
{
    return item->data(0, Qt::UserRole).toInt(ok);
}

// An item whose id does not read never matches, not even an id of 0.
bool ItemHasId(const QTreeWidgetItem *item, int id)
{
    bool ok = false;
    const int itemId = ItemId(item, &ok);
    return ok && itemId == id;
}

// Complete before it reaches the tree, so that building it reports no change.
QTreeWidgetItem *NewItem(int id, const QString &name, const QString &time, int count)
{
    // Columns are name, creation time and count, the count written as decimal text.
    auto *item = new QTreeWidgetItem(QStringList{name, time, QString::number(count)});
    // Every lookup by id in this window reads this value back through ItemId or item->data(0,
    // Qt::UserRole).
    item->setData(0, Qt::UserRole, id);
    return item;
}

QTreeWidgetItem *NewChartItem(const DensityBalanceData &record)
{
    QTreeWidgetItem *item = NewItem(record.ID, record.ChartName, record.CreateTime, record.ChartPatchCount);
    // The check box mirrors the record: a job number above zero shows as checked, so a reloaded
    // list shows which charts have a scanner job.
    item->setCheckState(0, record.JobNumber > 0 ? Qt::Checked : Qt::Unchecked);
    return item;
}

// Measurement items get no check state, so the check logic of treeChartListItemChanged only ever
// sees chart items.
QTreeWidgetItem *NewMeasureItem(const ChartDesigMeasureData &record)
{
    return NewItem(record.ID, record.ChartName, record.CreateTime, record.RecordCount);
}

// The order matters: ImportDensityChartFile passes the index of the chosen filter as the file
// type, 0 for xml and 1 for csv.
QStringList ImportFilters()
{
    return {QCoreApplication::translate("FileFilter", "xml File (*.xml)"),
            QCoreApplication::translate("FileFilter", "csv File (*.csv)")};
}

// Keeps everything before the last '/', e.g. "/a/b/c.xml" gives "/a/b"; a path with no '/' makes
// lastIndexOf return -1, and left(-1) returns the whole path.
QString FolderOf(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}

} // namespace

// ---- Construction and item plumbing ----------------------------------------------------------------------------

void CVCAdjustDensity::InitChartListTree()
{
    // Qt::UniqueConnection on the dock and button keeps a repeated call from connecting those two
    // handlers twice.
    QTreeWidget *tree = ui->treeChartList;
    connect(ui->dockChartList, &QDockWidget::visibilityChanged, this,
            &CVCAdjustDensity::dockChartListVisibilityChanged, Qt::UniqueConnection);
    connect(ui->pushAddChart, &QPushButton::clicked, this, &CVCAdjustDensity::pushAddChartClicked,
            Qt::UniqueConnection);
    // With Qt::CustomContextMenu the tree emits customContextMenuRequested instead of showing a
    // menu of its own.
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tree, &QTreeWidget::itemCollapsed, this, &CVCAdjustDensity::itemColllapsedAndExpanded);
    connect(tree, &QTreeWidget::itemExpanded, this, &CVCAdjustDensity::itemColllapsedAndExpanded);
    // Connected through the same helper that WithoutItemChanged uses to reconnect, so the
    // connection type is the same before and after a suppressed change.
    ConnectItemChanged();
    // A direct connection runs the handler inside setCurrentItem, so the model's selection has
    // changed by the time setCurrentItem returns, which treeChartListItemChanged and
    // FindDensityChartFound count on.
    connect(tree, &QTreeWidget::currentItemChanged, this, &CVCAdjustDensity::treeChartListCurrentItemChanged,
            Qt::DirectConnection);
    connect(tree, &QTreeWidget::itemDoubleClicked, this, &CVCAdjustDensity::treeChartListDoubleClicked);
    connect(tree, &QWidget::customContextMenuRequested, this,
            &CVCAdjustDensity::treeChartListCustomContextMenuRequested);
    // Three menus: one for a single chart, one for a single measurement, one for several selected
    // items; treeChartListCustomContextMenuRequested picks among them.
    BuildChartListMenus();
}

void CVCAdjustDensity::BuildChartListMenus()
{
    connect(m_menuChart->addAction(tr("Save")), &QAction::triggered, this,
            &CVCAdjustDensity::actionSaveFileAdjustDensityTriggered);
    connect(m_menuChart->addAction(tr("Delete")), &QAction::triggered, this,
            &CVCAdjustDensity::actionDeleteAdjustDensityTriggered);

    connect(m_menuMeasure->addAction(tr("Edit Name")), &QAction::triggered, this,
            &CVCAdjustDensity::actionRenameAdjustDensityTriggered);
    // The lambda drops the bool of triggered, which cannot be passed as the slot's QString
    // argument.
    connect(m_menuMeasure->addAction(tr("Save")), &QAction::triggered, this,
            [this] { actionMeasureDataSaveTriggered(); });
    connect(m_menuMeasure->addAction(tr("Delete")), &QAction::triggered, this,
            &CVCAdjustDensity::actionDeleteAdjustDensityTriggered);

    connect(m_menuMulti->addAction(tr("Delete")), &QAction::triggered, this,
            &CVCAdjustDensity::actionDeleteAdjustDensityTriggered);
}

QTreeWidgetItem *CVCAdjustDensity::AddChartItem(const DensityBalanceData &record)
{
    QTreeWidgetItem *item = NewChartItem(record);
    // The item is complete before it is added, so adding it emits no itemChanged.
    ui->treeChartList->addTopLevelItem(item);
    return item;
}

QTreeWidgetItem *CVCAdjustDensity::AddMeasureItem(QTreeWidgetItem *chartItem, const ChartDesigMeasureData &record)
{
    QTreeWidgetItem *item = NewMeasureItem(record);
    chartItem->addChild(item);
    return item;
}

QTreeWidgetItem *CVCAdjustDensity::FindChartItem(int chartId) const
{
    QTreeWidget *tree = ui->treeChartList;
    // Searches top-level items only, so a measurement id never matches; returns the first chart
    // with the id, or nullptr.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (ItemHasId(tree->topLevelItem(i), chartId))
            return tree->topLevelItem(i);
    }
    return nullptr;
}

void CVCAdjustDensity::ConnectItemChanged()
{
    // A direct connection makes a change of check or text reach the handler before the call that
    // made it returns, so WithoutItemChanged can suppress it by disconnecting around the call.
    connect(ui->treeChartList, &QTreeWidget::itemChanged, this, &CVCAdjustDensity::treeChartListItemChanged,
            Qt::DirectConnection);
}

void CVCAdjustDensity::WithoutItemChanged(const std::function<void()> &change)
{
    // Only the outermost caller reconnects, so nested changes never connect the handler twice.
    const bool wasConnected =
        disconnect(ui->treeChartList, &QTreeWidget::itemChanged, this, &CVCAdjustDensity::treeChartListItemChanged);
    change();
    if (wasConnected)
        ConnectItemChanged();
}

void CVCAdjustDensity::StartMeasureRename(QTreeWidgetItem *item)
{
    // Editable only while the editor opens, so that a later click starts no edit of its own.
    WithoutItemChanged([item] { item->setFlags(item->flags() | Qt::ItemIsEditable); });
    // The finished edit sets the item's text, which arrives in treeChartListItemChanged as a
    // column-0 change and is stored there as the rename.
    ui->treeChartList->editItem(item, 0);
    WithoutItemChanged([item] { item->setFlags(item->flags() & ~Qt::ItemIsEditable); });
}

// Checks at once, then after each of the first nine of ten 5 ms sleeps, and returns false after
// the tenth; the GUI thread is blocked meanwhile.
bool CVCAdjustDensity::WaitForSelectedFile(int id) const
{
    if (m_model->IsSelectedFileID(id))
        return true;
    for (int sleep = 1; sleep <= kSelectionSleeps; ++sleep) {
        QThread::msleep(kSelectionSleepMs);
        if (sleep < kSelectionSleeps && m_model->IsSelectedFileID(id))
            return true;
    }
    return false;
}

// ---- Filling and keeping in step ----------------------------------------------------------------------------------

void CVCAdjustDensity::ReloadChartList()
{
    QTreeWidget *tree = ui->treeChartList;
    // clear() deletes all items without emitting itemChanged, so no job or rename is triggered by
    // the reload.
    tree->clear();

    // Built apart from the tree and inserted at once: nothing reports a change.
    QList<QTreeWidgetItem *> items;
    // Maps chart id to its item so each measurement finds its parent in one lookup; a measurement
    // whose chart was filtered out or is missing gets nullptr from value() and is skipped.
    QHash<int, QTreeWidgetItem *> byId;
    if (const QList<DensityBalanceData> *charts = m_model->GetDensityCharts()) {
        for (const DensityBalanceData &chart : *charts) {
            // Only the charts of this window's template row and instrument number are listed.
            if (chart.Template != m_templateRow || chart.SecondNumber != m_instrumentNumber)
                continue;
            QTreeWidgetItem *item = NewChartItem(chart);
            items << item;
            byId.insert(chart.ID, item);
        }
    }
    if (const QList<ChartDesigMeasureData> *measures = m_model->GetDensityMeasurements()) {
        for (const ChartDesigMeasureData &measure : *measures) {
            if (QTreeWidgetItem *chart = byId.value(measure.ChartID))
                chart->addChild(NewMeasureItem(measure));
        }
    }
    tree->addTopLevelItems(items);
    // Expanded so each measurement shows under its chart at once.
    tree->expandAll();
    ResizeTreeColumns(tree);
}

void CVCAdjustDensity::UncheckAllCharts()
{
    // The model drops every job first; the boxes are then cleared with itemChanged off so the
    // handler does not try to delete each job a second time.
    m_model->DeleteAllDensityChartJobs();
    QTreeWidget *tree = ui->treeChartList;
    WithoutItemChanged([tree] {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            tree->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    });
}

// A null record is ignored; making the new item current runs treeChartListCurrentItemChanged,
// which selects the new chart in the model.
void CVCAdjustDensity::CreateDensityChartFinished(DensityBalanceData *record)
{
    if (!record)
        return;
    QTreeWidgetItem *item = AddChartItem(*record);
    ResizeTreeColumns(ui->treeChartList);
    ui->treeChartList->setCurrentItem(item);
}

void CVCAdjustDensity::CreateDensityMeasureFinished(ChartDesigMeasureData *record)
{
    if (!record)
        return;
    // Under its own chart, whichever item is current.
    QTreeWidgetItem *chart = FindChartItem(record->ChartID);
    if (!chart)
        return;
    QTreeWidgetItem *item = AddMeasureItem(chart, *record);
    ResizeTreeColumns(ui->treeChartList);
    chart->setExpanded(true);
    // Selects only the new item without making it current, so currentItemChanged does not fire and
    // the views are not redrawn.
    ui->treeChartList->clearSelection();
    item->setSelected(true);
    // Resets the progress display for the run about to fill the new measurement.
    emit setMeasuredPatchCount(QStringLiteral("0 / 0"));
    emit setProgressMeasurement(0);
}

void CVCAdjustDensity::MeasurementFinished(int dataType, int fileId)
{
    // Only density measurements are listed here; other kinds are ignored.
    if (dataType != CModel::KindDensityMeasure)
        return;
    QTreeWidget *tree = ui->treeChartList;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *chart = tree->topLevelItem(i);
        for (int j = 0; j < chart->childCount(); ++j) {
            // Making the item current runs ShowMeasureItem, which draws the finished measurement;
            // if several children share the id, the last one found stays current.
            if (ItemHasId(chart->child(j), fileId))
                tree->setCurrentItem(chart->child(j));
        }
    }
}

void CVCAdjustDensity::SelectDensityChartFromFileID(int fileId)
{
    QTreeWidgetItem *item = FindChartItem(fileId);
    if (!item)
        return;
    // A change of current item runs treeChartListCurrentItemChanged, which selects the chart in
    // the model.
    if (ui->treeChartList->currentItem() != item) {
        ui->treeChartList->setCurrentItem(item);
        return;
    }
    // An item that already was current reports no change; the model must still hold its chart.
    int selectedId = 0;
    int selectedKind = 0;
    m_model->GetSelectedFileID(&selectedId, &selectedKind);
    // Only reselects when the model holds some other file, so the views are not reset needlessly.
    if (selectedKind != CModel::KindDensityChart || selectedId != fileId)
        treeChartListCurrentItemChanged(item);
}

void CVCAdjustDensity::CheckOffDensityBalanceFromFileID(int fileId)
{
    // The model has deleted the job at the scanner and forgotten it in the chart's record.
    if (QTreeWidgetItem *item = FindChartItem(fileId))
        WithoutItemChanged([item] { item->setCheckState(0, Qt::Unchecked); });
}

// ---- Tree signals -----------------------------------------------------------------------------------------------

void CVCAdjustDensity::treeChartListCurrentItemChanged(QTreeWidgetItem *current)
{
    // Every change of item, including to none, clears the drawings, the selected patch and its
    // value tree before the new item is shown.
    ui->graphicsViewOrloChartLayout->Reset();
    ui->graphicsViewHandyChartLayout->Reset();
    ui->graphicsViewMeasuredPoint->Reset();
    m_patchSelected = false;
    m_selectedArea = 0;
    m_selectedRow = 0;
    m_selectedColumn = 0;
    ClearPatchValueTree(ui->treeMeasurementData);

    // A top-level item is a chart, a child is a measurement; a null current item leaves only the
    // reset views.
    if (current && !current->parent())
        ShowChartItem(current);
    else if (current)
        ShowMeasureItem(current);

    // Whatever was shown, the handheld layout ends with its Measure button shown and enabled and
    // its Cancel button hidden.
    ui->pushHandyDensitometerChartLayoutCancel->hide();
    ui->pushHandyDensitometerChartLayoutMeasurement->setEnabled(true);
    ui->pushHandyDensitometerChartLayoutMeasurement->show();
    SetListAppStatus();
}

void CVCAdjustDensity::ShowChartItem(QTreeWidgetItem *item)
{
    m_model->SetDataTreeMode(1);
    bool ok = false;
    const int id = ItemId(item, &ok);
    ui->tabChartCanvas->setCurrentIndex(0);
    // Context menu and Delete act on selectedItems, so a current chart with nothing selected is
    // selected here.
    if (ui->treeChartList->selectedItems().isEmpty())
        item->setSelected(true);
    // SelectFileID returns 0 on success; nothing is drawn when the chart cannot be selected or has
    // no sheet.
    if (ok && m_model->SelectFileID(CModel::KindDensityChart, id, 0) == 0) {
        const ChartDefinitionDataSheets *chart = m_model->GetChartDefinition();
        if (chart && chart->Sheets && chart->SheetCount > 0) {
            // Both layout views start on sheet 0, and each page menu gets one entry per sheet of
            // the chart.
            ui->graphicsViewOrloChartLayout->DrawSheet(&chart->Sheets[0], 0, 0, 0, nullptr);
            BuildChartLayoutPageMenu(chart->SheetCount);
            m_newChartDisplay = true;
            BuildMeasurePointPageMenu(chart->SheetCount);
            m_newMeasurePointDisplay = true;
            ui->graphicsViewHandyChartLayout->DrawSheet(&chart->Sheets[0], 0, 0, 0, nullptr);
            BuildHandyChartLayoutPageMenu(chart->SheetCount);
            m_newHandyDisplay = true;
        }
    }
    // A chart has no measured points to show.
    ui->graphicsViewMeasuredPoint->Reset();
}

void CVCAdjustDensity::ShowMeasureItem(QTreeWidgetItem *item)
{
    m_model->SetDataTreeMode(1);
    bool ok = false;
    bool chartOk = false;
    const int id = ItemId(item, &ok);
    const int chartId = ItemId(item->parent(), &chartOk);
    // The chart is selected before the measurement, which is selected with its chart's id; any
    // failure leaves the views as treeChartListCurrentItemChanged reset them.
    if (!ok || !chartOk || m_model->SelectFileID(CModel::KindDensityChart, chartId, 0) != 0 ||
        m_model->SelectFileID(CModel::KindDensityMeasure, id, chartId) != 0)
        return;
    const ChartDefinitionDataSheets *chart = m_model->GetChartDefinition();
    MeasurementDataSheets *measurement = nullptr;
    if (!chart || !chart->Sheets || chart->SheetCount < 1 || m_model->GetMeasurementData(&measurement) != 0 ||
        !measurement || !measurement->Sheets || measurement->SheetCount < 1)
        return;
    const MeasurementData *entries = &measurement->Sheets[0];
    // The first page is drawn with the colours of the entry that holds it: a run need not have measured it first.
    const int firstPage = MeasuredEntryOfPage(*measurement, 1);
    const auto colourFirstPage = [&](CVCGraphicsView *view) {
        if (firstPage >= 0)
            view->ShowPatchColors(&measurement->Sheets[firstPage]);
    };
    ui->tabChartCanvas->setCurrentIndex(0);
    // A measurement of Mode 0 is drawn on the Orlo layout and the measured-point view; any other
    // mode goes to the handheld layout only.
    if (measurement->Mode == 0) {
        ui->graphicsViewOrloChartLayout->DrawSheet(&chart->Sheets[0], 0, 0, 0, nullptr);
        colourFirstPage(ui->graphicsViewOrloChartLayout);
        BuildChartLayoutPageMenu(chart->SheetCount);
        m_newChartDisplay = true;
        ui->graphicsViewMeasuredPoint->DrawMeasurement(entries);
        BuildMeasurePointPageMenu(measurement->SheetCount);
        m_newMeasurePointDisplay = true;
    } else {
        ui->graphicsViewHandyChartLayout->DrawSheet(&chart->Sheets[0], 0, 0, 0, nullptr);
        colourFirstPage(ui->graphicsViewHandyChartLayout);
        BuildHandyChartLayoutPageMenu(chart->SheetCount);
        m_newHandyDisplay = true;
    }
}

void CVCAdjustDensity::treeChartListCustomContextMenuRequested(const QPoint &pos)
{
    QTreeWidget *tree = ui->treeChartList;
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    QMenu *menu = nullptr;
    // One selected item picks the chart or measurement menu by whether it has a parent; several
    // pick the multi menu; none shows nothing.
    if (selected.size() == 1)
        menu = selected.first()->parent() ? m_menuMeasure : m_menuChart;
    else if (selected.size() > 1)
        menu = m_menuMulti;
    if (!menu)
        return;
    // The position arrives in viewport coordinates but is mapped from the tree, so the header
    // height is added to place the menu at the click.
    const QPoint global = tree->mapToGlobal(pos) + QPoint(0, tree->header()->height());
    CUiPresenter::Current().ExecMenu(menu, global);
}

void CVCAdjustDensity::treeChartListDoubleClicked(QTreeWidgetItem *item, int column)
{
    // Only measurements are renamed here; a chart's name is fixed in this window.
    if (item && item->parent() && column == 0)
        StartMeasureRename(item);
}

void CVCAdjustDensity::treeChartListItemChanged(QTreeWidgetItem *item, int column)
{
    // Check and name both live in column 0; changes of other columns are not handled.
    if (!item || column != 0)
        return;
    bool ok = false;
    const int id = ItemId(item, &ok);
    if (!ok)
        return;

    int selectedId = 0;
    int selectedKind = 0;
    m_model->GetSelectedFileID(&selectedId, &selectedKind);
    // Taken before clearSelection, which would lose it.
    const bool wasSelected = item->isSelected();
    QTreeWidget *tree = ui->treeChartList;
    tree->clearSelection();
    // A chart that is already the model's selection and was selected needs no reselection, and so
    // no wait.
    const bool alreadySelected =
        !item->parent() && selectedKind == CModel::KindDensityChart && selectedId == id && wasSelected;
    if (!alreadySelected) {
        // Through the direct connection this runs treeChartListCurrentItemChanged, which selects
        // the file in the model.
        tree->setCurrentItem(item);
        item->setSelected(true);
        // A selection not taken in time drops a check without a message; a rename goes by its id.
        if (!item->parent() && !WaitForSelectedFile(id))
            return;
    }

    if (item->parent()) {
        const ChartDesigMeasureData *measure = FindRecordById(*m_model->GetDensityMeasurements(), id);
        // An edit that leaves the name as it is stores nothing.
        if (!measure || measure->ChartName == item->text(0))
            return;
        const QString stored = measure->ChartName;
        // A measurement whose chart cannot be read is never selected: its rename is its own all the same.
        if (m_model->RenameDensityMeasure(id, item->text(0)) != 0)
            WithoutItemChanged([item, stored] { item->setText(0, stored); });
        return;
    }

    // The model's selected chart is this item's chart, made so by the selection above.
    const DensityBalanceData *chart = m_model->GetSelectedDensityChart();
    if (!chart)
        return;
    // Checking registers a job only when the chart has none; a failed registration unchecks the
    // box quietly. Unchecking deletes an existing job; the other two cases change nothing.
    if (item->checkState(0) == Qt::Checked) {
        if (chart->JobNumber == 0 && m_model->RegisterDensityChartJob() != 0)
            WithoutItemChanged([item] { item->setCheckState(0, Qt::Unchecked); });
    } else if (chart->JobNumber != 0) {
        m_model->DeleteSelectedDensityChartJob();
    }
}

// ---- Actions ----------------------------------------------------------------------------------------------------

void CVCAdjustDensity::pushAddChartClicked()
{
    // A true result stops the import before any dialog opens.
    if (m_model->CheckDensityChartLimit())
        return;
    ImportDensityChartFile();
    // Reports at once when this import filled the last free place.
    m_model->CheckDensityChartLimit();
}

void CVCAdjustDensity::ImportDensityChartFile()
{
    const QStringList filters = ImportFilters();
    // Starts as the xml filter, so the file type is 0 unless the dialog reports another choice.
    QString selectedFilter = filters.first();
    const QString fileName = CUiPresenter::Current().OpenFileName(
        this, tr("Open"), FileDialogFolder(m_model->GetLastFolder()), filters.join(QStringLiteral(";;")),
        &selectedFilter);
    if (fileName.isEmpty())
        return;
    m_model->SetLastFolder(FolderOf(fileName));
    // indexOf gives -1 for a filter not in the list; the clamp turns that into 0, the xml type.
    const int fileType = std::max(0, int(filters.indexOf(selectedFilter)));

    ChartDefinitionDataSheets chart;
    // Initialised before the import and cleared on every path after it, including the refusal
    // below.
    InitChartDefinitionData(&chart);
    int kind = 0;
    int count = 0;
    const int result = m_model->ImportChartDefinition(&chart, &kind, &count, fileName, fileType);
    m_model->ReportError(result, kReadFailedMessage, false,
                         ImportRefusalText(fileName, result, m_model->GetImportFailureDetail()));
    // Only a chart read whole is offered for the paper check; a refused chart is cleared and
    // nothing is stored.
    if (result == 0 && !AcceptPageBeyondLargestPaper(this, chart)) {
        ClearChartDefinitionData(&chart);
        return;
    }
    // Taken before the store names the new chart in the definition.
    QString dropped;
    const QString name =
        KeepMatchingCharsListing(&dropped, DefaultChartName(chart.ChartName, fileName), QStringLiteral("[ -~]"));
    // A chart read whole but not stored (a full disk, a read-only density folder) is refused like any other.
    const int created = result == 0 ? m_model->CreateDensityChart(m_templateRow, m_instrumentNumber, &chart) : result;
    if (result == 0 && created != 0)
        m_model->ReportError(created, kSaveFailedMessage, false, m_model->GetDocumentWriteFailure(created));
    if (created == 0 && !name.isEmpty()) {
        // The new chart's item selects it in the model; the rename must reach that chart and no other.
        const int id = m_model->GetDensityCharts()->last().ID;
        int selectedId = 0;
        int selectedKind = 0;
        m_model->GetSelectedFileID(&selectedId, &selectedKind);
        if (selectedKind != CModel::KindDensityChart || selectedId != id)
            m_model->SelectFileID(CModel::KindDensityChart, id, 0);
        // An empty name after filtering leaves the stored chart's name as it is.
        m_model->RenameDensityChart(name);
    }
    ClearChartDefinitionData(&chart);
}

void CVCAdjustDensity::actionDeleteAdjustDensityTriggered()
{
    CUiPresenter &presenter = CUiPresenter::Current();
    if (presenter.Ask(this, tr("Do you want to delete selected data?"), QMessageBox::Yes | QMessageBox::No,
                      QMessageBox::NoButton) != QMessageBox::Yes)
        return;
    QTreeWidget *tree = ui->treeChartList;
    QList<QTreeWidgetItem *> selected = tree->selectedItems();
    for (const QTreeWidgetItem *item : selected) {
        bool ok = false;
        const int id = ItemId(item, &ok);
        // One selected chart with measurements refuses the whole deletion before anything is
        // deleted.
        if (!item->parent() && ok && m_model->DensityChartHasMeasurements(id)) {
            presenter.Warn(this, tr("Cannot delete, because measurement data exist."));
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
        // An item whose id does not read counts as a failed deletion.
        int result = ok ? 0 : CModel::kDeleteFailed;
        if (item->parent()) {
            if (result == 0)
                result = m_model->DeleteDensityMeasurement(id);
        } else {
            while (result == 0 && item->childCount() > 0) {
                // Always child 0: deleting a child removes it from its parent, so the next one
                // moves up.
                QTreeWidgetItem *child = item->child(0);
                bool childOk = false;
                const int childId = ItemId(child, &childOk);
                result = childOk ? m_model->DeleteDensityMeasurement(childId) : CModel::kDeleteFailed;
                if (result == 0)
                    delete child;
            }
            if (result == 0)
                result = m_model->DeleteDensityChart(id);
        }
        // The first failure stops the loop; later items stay in the tree and at the model.
        if (result != 0)
            break;
        // Deleting the item removes it from the tree.
        delete item;
    }
    ResizeTreeColumns(tree);
}

void CVCAdjustDensity::actionRenameAdjustDensityTriggered()
{
    QTreeWidgetItem *item = ui->treeChartList->currentItem();
    // Only a measurement can be renamed; for a chart or no current item the action does nothing.
    if (item && item->parent())
        StartMeasureRename(item);
}

void CVCAdjustDensity::actionSaveFileAdjustDensityTriggered()
{
    ChartDefinitionDataSheets *chart = nullptr;
    if (m_model->QueryChartDefinition(&chart) != 0 || !chart)
        return;
    // The kind is set before export so that the file is written as a density chart.
    chart->Kind = ChartDefinitionData::KindDensity;
    const QString proposal =
        FileDialogFolder(m_model->GetLastFolder()) + QLatin1Char('/') + chart->ChartName + QStringLiteral(".xml");
    const QString fileName = CUiPresenter::Current().SaveFileName(
        this, tr("Save"), proposal, QCoreApplication::translate("FileFilter", "xml File (*.xml)"));
    if (fileName.isEmpty())
        return;
    m_model->SetLastFolder(FolderOf(fileName));
    m_model->ExportChartDefinition(fileName, chart);
}

void CVCAdjustDensity::actionSaveImageAdjustDensityTriggered()
{
    const QTreeWidgetItem *item = ui->treeChartList->currentItem();
    if (!item)
        return;
    ChartDefinitionDataSheets *chart = m_model->GetChartDefinition();
    if (!chart)
        return;
    const QString fileName = ChooseChartImagePath(
        this, FileDialogFolder(m_model->GetLastFolder()) + QLatin1Char('/') + item->text(0), chart->SheetCount);
    if (fileName.isEmpty())
        return;
    m_model->SetLastFolder(FolderOf(fileName));
    m_model->ExportChartImage(fileName, chart);
}

void CVCAdjustDensity::actionMeasureDataSaveTriggered(const QString &)
{
    // The argument is ignored; the save goes through DisplayMeasureDataSave(false), as for the
    // model's MeasureDataSave.
    DisplayMeasureDataSave(false);
}
