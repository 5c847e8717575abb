/*
 * Dialog for the user's illuminant list, which holds at most five entries, and for the instruments
 * that can supply a light spectrum; it plots whichever one is chosen. The model keeps a single
 * selected light source, a kind and an index, and nearly every model call here acts on it. So each
 * handler first points it at the row in hand with SetEnvironmentLightSource, and RestoreSelection
 * points it back after imports. The instrument tree has a handheld entry at the top, and a second
 * entry whose stored records show as child rows while its device is open. exec fills the list and
 * sets application status 3; done closes the instruments and sets status 0.
 */
#include "settings/vcilluminantsetting.h"

#include "ui_illuminantsettingdialog.h"

#include "app/constants.h"
#include "app/helpers.h"
#include "app/model.h"
#include "app/storeconventions.h"
#include "app/widgets/chartaxes.h"
#include "app/widgets/uipresenter.h"
#include "app/widgets/widgethelpers.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

using namespace QtCharts;

namespace {

// Top-level rows of the instrument tree, by position: 0 is the handheld device, and 1 is the
// device that holds stored records.
constexpr int kHandheldEntry = 0;
constexpr int kLumetEntry = 1;
constexpr int kMaxUserIlluminants = 5;
// The plot never draws more points than one light record can hold.
constexpr int kMaxPlotPoints = kEnvironLightValueCount;

// Source kinds of the model's light-source selection.
constexpr int kSourceUserList = 1;
constexpr int kSourceHandheld = 2;
constexpr int kSourceLumetRecord = 3;
constexpr int kSourceNone = 4;

// Result codes of this dialog.
constexpr int kNoLumetEntry = 802;

// Text for a slot's source column. Any kind other than 1 to 3 reads as a translated Unknown.
QString InstrumentText(int kind)
{
    switch (kind) {
    case 1:
        return QStringLiteral("Brisa");
    case 2:
        return QStringLiteral("Calen");
    case 3:
        return QStringLiteral("Lumet");
    default:
        return CVCIlluminantSetting::tr("Unknown");
    }
}

// Each list row keeps its model slot number in column 0's user data. When ok is given, it reports
// whether that data was a number.
int SlotOf(const QTreeWidgetItem *item, bool *ok = nullptr)
{
    return item->data(0, Qt::UserRole).toInt(ok);
}

} // namespace

// The chart is created without a parent; QChartView takes ownership of it, and the view is a child
// of the dialog.
CVCIlluminantSetting::CVCIlluminantSetting(CModel *model, QWidget *parent)
    : CVCDialog(parent),
      ui(new Ui::IlluminantSettingDialog),
      m_model(model)
{
    ui->setupUi(this);
    m_menu = new QMenu(this);
    m_chart = new QChart;
    m_chartView = new QChartView(m_chart, this);
    const QFont font = DefaultUiFont();
    ui->groupIlluminant->setFont(font);
    ui->groupInstrument->setFont(font);
    ui->groupSpectral->setFont(font);
    Initialize();
}

CVCIlluminantSetting::~CVCIlluminantSetting() = default;

void CVCIlluminantSetting::Initialize()
{
    m_chart->setMargins(QMargins(10, 0, 0, 10));
    m_chart->legend()->hide();
    m_chartView->setRenderHint(QPainter::Antialiasing, true);
    ui->vLayoutSpectral->addWidget(m_chartView);
    KeepAxisTitlesWhole(m_chartView);

    m_deleteAction = m_menu->addAction(tr("Delete"));
    m_renameAction = m_menu->addAction(tr("Edit Name"));

    SetButtonBox();
    // Qt's own first sort order is descending; names read better ascending.
    ui->treeIlluminant->sortByColumn(0, Qt::AscendingOrder);

    connect(ui->treeIlluminant, &QTreeWidget::currentItemChanged, this,
            &CVCIlluminantSetting::SelectIlluminantListItem);
    connect(ui->treeIlluminant, &QTreeWidget::customContextMenuRequested, this,
            &CVCIlluminantSetting::treeIlluminantMenu);
    connect(ui->treeIlluminant, &QTreeWidget::itemChanged, this, &CVCIlluminantSetting::treeIlluminantItemChanged);
    connect(ui->treeInstrument, &QTreeWidget::currentItemChanged, this, &CVCIlluminantSetting::SelectInstrumentItem);
    connect(ui->treeInstrument, &QTreeWidget::itemChanged, this, &CVCIlluminantSetting::treeInstrumentItemChanged);
    connect(ui->pushDataImport, &QPushButton::clicked, this, &CVCIlluminantSetting::pushDataImport);
    connect(ui->pushFileImport, &QPushButton::clicked, this, &CVCIlluminantSetting::pushFileImport);
    connect(ui->pushFileExport, &QPushButton::clicked, this, &CVCIlluminantSetting::pushFileExport);
    connect(m_deleteAction, &QAction::triggered, this, &CVCIlluminantSetting::DeleteIlluminantData);
    connect(m_renameAction, &QAction::triggered, this, &CVCIlluminantSetting::RenameIlluminantData);
    connect(ui->treeIlluminant, &QTreeWidget::itemDoubleClicked, this,
            &CVCIlluminantSetting::treeIlluminantItemDoubleClicked);
}

// Moves the designer's import, export and cancel buttons into one button box so they are laid out
// together. Cancel is wired to reject, so it closes through done like any other way out.
void CVCIlluminantSetting::SetButtonBox()
{
    auto *box = new QDialogButtonBox(this);
    box->addButton(ui->pushFileImport, QDialogButtonBox::ActionRole);
    box->addButton(ui->pushFileExport, QDialogButtonBox::ActionRole);
    box->addButton(ui->cancelButton, QDialogButtonBox::RejectRole);
    ui->hLayoutFooter->addWidget(box);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Rebuilds the list from the model each time the dialog opens. Making the first row current also
// plots it and points the model at it, through currentItemChanged.
int CVCIlluminantSetting::exec()
{
    UpdateIlluminantList();
    if (ui->treeIlluminant->topLevelItemCount() > 0)
        ui->treeIlluminant->setCurrentItem(ui->treeIlluminant->topLevelItem(0));
    UpdateImportButtons();
    m_model->SetAppStatus(3);
    return QDialog::exec();
}

void CVCIlluminantSetting::done(int result)
{
    // Unchecking an entry closes its instrument.
    for (int i = 0; i < ui->treeInstrument->topLevelItemCount(); ++i)
        ui->treeInstrument->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    // The plot is emptied so that the next opening does not show a stale spectrum.
    ClearSpectrum();
    m_model->SetAppStatus(0);
    QDialog::done(result);
}

void CVCIlluminantSetting::keyPressEvent(QKeyEvent *event)
{
    // When the key reaches the dialog, Delete asks about and removes the current list row. The
    // event is still passed on afterwards.
    if (event->matches(QKeySequence::Delete) && ui->treeIlluminant->currentItem())
        DeleteIlluminantData();
    // Return and Enter reach the dialog here: only Close is a button of this dialog's own.
    QDialog::keyPressEvent(event);
}

// ---- User list ------------------------------------------------------------------------------------------------------

void CVCIlluminantSetting::UpdateIlluminantList()
{
    // Filling the list must not look like a rename, nor select rows one by one.
    {
        // Blocking also keeps currentItemChanged silent, so clearing and refilling neither plots
        // anything nor changes the model's selection.
        const QSignalBlocker blocker(ui->treeIlluminant);
        ui->treeIlluminant->clear();
        const UserIlluminantSlots table = m_model->GetUserIlluminants();
        for (const UserIlluminantSlot &slot : table) {
            // Slots with a negative number are empty and get no row.
            if (slot.Number >= 0)
                AddIlluminantItem(slot);
        }
    }
    ResizeTreeColumns(ui->treeIlluminant);
}

void CVCIlluminantSetting::AddIlluminantItem(const UserIlluminantSlot &slot)
{
    // Built in full before it is inserted, so no itemChanged reaches the rename.
    auto *item = new QTreeWidgetItem(QStringList{slot.Name, InstrumentText(slot.Source), slot.DisplayDate});
    // The slot number is stored rather than the row position, because rows are sorted by name and
    // move.
    item->setData(0, Qt::UserRole, slot.Number);
    ui->treeIlluminant->addTopLevelItem(item);
}

void CVCIlluminantSetting::UpdateImportButtons()
{
    // Four rows leave both import buttons enabled, and five disable them.
    const bool room = ui->treeIlluminant->topLevelItemCount() < kMaxUserIlluminants;
    ui->pushDataImport->setEnabled(room);
    ui->pushFileImport->setEnabled(room);
}

// Compares column 0 exactly. The file import uses it to choose between adding a new entry and
// overwriting an existing one.
QTreeWidgetItem *CVCIlluminantSetting::FindIlluminantItem(const QString &name) const
{
    for (int i = 0; i < ui->treeIlluminant->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = ui->treeIlluminant->topLevelItem(i);
        if (item->text(0) == name)
            return item;
    }
    return nullptr;
}

void CVCIlluminantSetting::SelectIlluminantListItem(QTreeWidgetItem *item)
{
    if (!item)
        return;
    // The model is pointed at the row's slot before its light is read, and only a successful read
    // is plotted.
    m_model->SetEnvironmentLightSource(kSourceUserList, SlotOf(item));
    EnvironLightData record;
    record.Step = 0; // nothing copied: nothing to plot
    if (m_model->GetSelectedEnvironmentLight(&record) == 0)
        ShowSpectrum(record);
}

// Points the model back at what the dialog shows: the current list row if there is one, else the
// current instrument row. With neither, the model keeps whatever the import left selected.
void CVCIlluminantSetting::RestoreSelection()
{
    if (QTreeWidgetItem *row = ui->treeIlluminant->currentItem()) {
        m_model->SetEnvironmentLightSource(kSourceUserList, SlotOf(row));
        return;
    }
    QTreeWidgetItem *entry = ui->treeInstrument->currentItem();
    if (!entry)
        return;
    int kind = 0;
    int index = 0;
    InstrumentSource(entry, &kind, &index);
    m_model->SetEnvironmentLightSource(kind, index);
}

// Used after the model failed to write the illuminant file. The list is rebuilt from the model's
// table, because the rows may no longer match it. report says whether the error is shown here or
// was already shown.
void CVCIlluminantSetting::RebuildAfterWriteFailure(bool report)
{
    UpdateIlluminantList();
    UpdateImportButtons();
    if (report)
        m_model->ReportError(kIlluminantFileError, 2, false,
                             m_model->GetIlluminantSaveFailure(kIlluminantFileError));
}

void CVCIlluminantSetting::treeIlluminantMenu(const QPoint &point)
{
    QTreeWidget *tree = ui->treeIlluminant;
    if (tree->selectedItems().isEmpty())
        return;
    // point is in viewport coordinates, but mapToGlobal maps from the tree widget itself, so the
    // header height is added to place the menu at the cursor.
    const QPoint global = tree->mapToGlobal(point) + QPoint(0, tree->header()->height());
    CUiPresenter::Current().ExecMenu(m_menu, global);
}

void CVCIlluminantSetting::DeleteIlluminantData()
{
    // Falls back to the first selected row when there is no current one.
    QTreeWidgetItem *row = ui->treeIlluminant->currentItem();
    if (!row && !ui->treeIlluminant->selectedItems().isEmpty())
        row = ui->treeIlluminant->selectedItems().first();
    if (!row)
        return;
    const int slot = SlotOf(row);
    if (CUiPresenter::Current().Ask(this, tr("Do you want to delete Illuminant Data?"),
                                    QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    // The delete acts on the model's selected slot, so the row's slot is selected first.
    m_model->SetEnvironmentLightSource(kSourceUserList, slot);
    const int result = m_model->DeleteUserIlluminant();
    if (result == kIlluminantFileError) {
        RebuildAfterWriteFailure(true);
        return;
    }
    // Any other failure leaves both the list and the plot as they were.
    if (result != 0)
        return;
    UpdateIlluminantList();
    UpdateImportButtons();
    // After a delete the first row becomes current, which plots it; an empty list clears the plot
    // instead.
    if (ui->treeIlluminant->topLevelItemCount() > 0)
        ui->treeIlluminant->setCurrentItem(ui->treeIlluminant->topLevelItem(0));
    else
        ClearSpectrum();
}

// Both flag changes are made with signals blocked, so they raise no itemChanged, which
// treeIlluminantItemChanged would take as a rename.
void CVCIlluminantSetting::StartRename(QTreeWidgetItem *item)
{
    // Editable only while the editor opens: no other way may change a name.
    QTreeWidget *tree = ui->treeIlluminant;
    const Qt::ItemFlags flags = item->flags();
    {
        const QSignalBlocker blocker(tree);
        item->setFlags(flags | Qt::ItemIsEditable);
    }
    tree->editItem(item, 0);
    {
        const QSignalBlocker blocker(tree);
        item->setFlags(flags & ~Qt::ItemIsEditable);
    }
}

void CVCIlluminantSetting::RenameIlluminantData()
{
    if (QTreeWidgetItem *row = ui->treeIlluminant->currentItem())
        StartRename(row);
}

void CVCIlluminantSetting::treeIlluminantItemDoubleClicked(QTreeWidgetItem *item, int column)
{
    if (item && column == 0)
        StartRename(item);
}

// Every unblocked change to column 0 is treated as a rename, sent to the model for the row's slot.
// On success the model's version of the name is shown. On a refusal the stored name is put back,
// and on a write failure the list is rebuilt afterwards.
void CVCIlluminantSetting::treeIlluminantItemChanged(QTreeWidgetItem *item, int column)
{
    if (!item || column != 0)
        return;
    const int slot = SlotOf(item);
    m_model->SetEnvironmentLightSource(kSourceUserList, slot);
    QString name = item->text(0);
    // name goes both ways: the model may return a different name, which then replaces the edited
    // text.
    const int result = m_model->RenameUserIlluminant(&name);
    if (result == kIlluminantFileError) {
        m_model->ReportError(kIlluminantFileError, 2, false,
                             m_model->GetIlluminantSaveFailure(kIlluminantFileError));
        // The item is still inside its own change notification: rebuild once that is over.
        QMetaObject::invokeMethod(this, [this] { RebuildAfterWriteFailure(false); }, Qt::QueuedConnection);
        return;
    }
    if (result == 0) {
        if (name != item->text(0)) {
            const QSignalBlocker blocker(ui->treeIlluminant);
            item->setText(0, name);
        }
    } else {
        // A refused rename is undone by looking the slot up in the model's table. If the slot is
        // no longer there, the edited text stays.
        const UserIlluminantSlots table = m_model->GetUserIlluminants();
        for (const UserIlluminantSlot &stored : table) {
            if (stored.Number == slot) {
                const QSignalBlocker blocker(ui->treeIlluminant);
                item->setText(0, stored.Name);
                break;
            }
        }
    }
    ResizeTreeColumns(ui->treeIlluminant);
}

// ---- Instruments ----------------------------------------------------------------------------------------------------

void CVCIlluminantSetting::SetConnectionText(int state, int kind, int number, QTreeWidgetItem *entry)
{
    if (!entry)
        return;
    const QString connect = tr("Connect");
    // Only the top-level row at the handheld position counts; a child row or an item outside a
    // tree does not.
    const bool handheld = !entry->parent() && entry->treeWidget() &&
                          entry->treeWidget()->indexOfTopLevelItem(entry) == kHandheldEntry;
    QString text;
    // State 1 writes the connected model and its number, so kind 2 with number 5 ends in (5).
    // State 0 writes Disconnect, but only for kinds 1 to 3. Any other state or kind leaves the
    // text as it was.
    if (state == 1) {
        switch (kind) {
        case 1:
            text = connect + QStringLiteral(" : Brisa(%1)").arg(number);
            break;
        case 2:
            text = connect + QStringLiteral(" : Calen(%1)").arg(number);
            break;
        case 3:
            // The handheld's kind 3 is the Calen BT2; the Lumet reports kind 3 as well.
            text = connect + (handheld ? QStringLiteral(" : Calen BT2(%1)") : QStringLiteral(" : %1")).arg(number);
            break;
        default:
            return;
        }
    } else if (state == 0) {
        if (kind < 1 || kind > 3)
            return;
        text = tr("Disconnect");
    } else {
        return;
    }
    entry->setText(1, text);
}

// Maps a row to the model's source kind and index. A child row is a stored record at its position
// under its parent. The handheld row is index 0. Any other top-level row is no source, with index
// -1.
void CVCIlluminantSetting::InstrumentSource(QTreeWidgetItem *item, int *kind, int *index) const
{
    if (QTreeWidgetItem *parent = item->parent()) {
        *kind = kSourceLumetRecord;
        *index = parent->indexOfChild(item);
    } else if (ui->treeInstrument->indexOfTopLevelItem(item) == kHandheldEntry) {
        *kind = kSourceHandheld;
        *index = 0;
    } else {
        *kind = kSourceNone;
        *index = -1;
    }
}

// Makes the row's instrument the model's source and plots its light when it can be read. It then
// clears the list's current row, so RestoreSelection and export fall back to the instrument.
void CVCIlluminantSetting::SelectInstrumentItem(QTreeWidgetItem *item)
{
    if (!item)
        return;
    int kind = 0;
    int index = 0;
    InstrumentSource(item, &kind, &index);
    // A row that is no source clears the plot. The model is still told, and its answer decides
    // whether anything is drawn.
    if (kind == kSourceNone)
        ClearSpectrum();
    if (m_model->SetEnvironmentLightSource(kind, index) == 0) {
        EnvironLightData record;
        record.Step = 0; // nothing copied (instrument closed): nothing to plot
        if (m_model->GetSelectedEnvironmentLight(&record) == 0)
            ShowSpectrum(record);
    }
    ui->treeIlluminant->setCurrentItem(nullptr);
    ui->treeIlluminant->clearSelection();
}

void CVCIlluminantSetting::treeInstrumentItemChanged(QTreeWidgetItem *item, int column)
{
    QTreeWidget *tree = ui->treeInstrument;
    if (item && column == 0) {
        // Checking a box also selects its row, and the current-row change at the end then makes it
        // the source.
        if (!item->isSelected())
            item->setSelected(true);
        const bool checked = item->checkState(0) == Qt::Checked;
        // Child rows get -1, so a check change on a stored record is ignored.
        const int entry = item->parent() ? -1 : tree->indexOfTopLevelItem(item);
        if (entry == kHandheldEntry) {
            if (checked) {
                int kind = 0;
                int number = 0;
                if (m_model->OpenTanoDevice(&kind, &number) == 0) {
                    {
                        const QSignalBlocker blocker(tree);
                        // Blocked so that writing column 1 does not re-enter this handler.
                        SetConnectionText(1, kind, number, item);
                    }
                    SelectInstrumentItem(item);
                } else {
                    // This uncheck is not blocked, so it re-enters this handler on the uncheck
                    // branch, which closes the device and clears the plot.
                    item->setCheckState(0, Qt::Unchecked);
                }
            } else {
                m_model->CloseTanoDevice();
                {
                    const QSignalBlocker blocker(tree);
                    item->setText(1, tr("Disconnect"));
                }
                ClearSpectrum();
            }
        } else if (entry == kLumetEntry) {
            if (checked) {
                int kind = 0;
                int number = 0;
                if (m_model->OpenVexDevice(&kind, &number) == 0) {
                    {
                        const QSignalBlocker blocker(tree);
                        SetConnectionText(1, kind, number, item);
                    }
                    // Once its device is open, the second entry lists its stored records as child
                    // rows.
                    UpdateStoredDataItems(true);
                } else {
                    item->setCheckState(0, Qt::Unchecked);
                }
            } else {
                m_model->CloseVexDevice();
                // The plot stays: the rows go without choosing another entry.
                const QSignalBlocker blocker(tree);
                item->setText(1, tr("Disconnect"));
                UpdateStoredDataItems(false);
            }
        }
    }
    // The row is always made current, so currentItemChanged can select it as the source.
    tree->setCurrentItem(item);
}

// When off, every child row is removed. When on, one row is added per stored record, with its
// number and date. Returns kNoLumetEntry when the tree has no second row, the model's error when
// the read fails, else 0.
int CVCIlluminantSetting::UpdateStoredDataItems(bool on)
{
    QTreeWidgetItem *lumet = ui->treeInstrument->topLevelItem(kLumetEntry);
    if (!lumet)
        return kNoLumetEntry;
    if (!on) {
        qDeleteAll(lumet->takeChildren());
        return 0;
    }
    const EnvironLightData *records = nullptr;
    int count = 0;
    const int result = m_model->GetVexStoredData(&records, &count);
    if (result != 0)
        return result;
    for (int i = 0; i < count && records; ++i) {
        // Three digits, zero-filled: record 0 shows as 001, and record 11 as 012.
        const QString number = QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
        lumet->addChild(new QTreeWidgetItem(QStringList{number, LightDateForDisplay(records[i].Date)}));
    }
    lumet->setExpanded(true);
    return 0;
}

// ---- Plot -----------------------------------------------------------------------------------------------------------

void CVCIlluminantSetting::ClearSpectrum()
{
    // Axes are deleted one by one, because removing an axis from a chart hands ownership back to
    // the caller.
    m_chart->removeAllSeries();
    const QList<QAbstractAxis *> axes = m_chart->axes();
    for (QAbstractAxis *axis : axes) {
        m_chart->removeAxis(axis);
        delete axis;
    }
}

void CVCIlluminantSetting::ShowSpectrum(const EnvironLightData &record)
{
    ClearSpectrum();
    // Signed and wide: a damaged record may hold any wavelengths.
    const qint64 begin = record.Start;
    const qint64 pitch = record.Step;
    const qint64 end = record.End;
    // A non-positive step or an inverted range draws nothing, and leaves the plot cleared.
    if (pitch <= 0 || end < begin)
        return;
    // The point count comes from the range, capped at the record's capacity: 380 to 780 at step 5
    // gives (400 / 5) + 1 = 81 points.
    const int points = int(std::min<qint64>((end - begin) / pitch + 1, kMaxPlotPoints));
    auto *series = new QLineSeries;
    for (int i = 0; i < points; ++i)
        series->append(double(begin + i * pitch), double(record.Values[i]));
    m_chart->addSeries(series);

    QFont titleFont;
    titleFont.setWeight(QFont::Normal);

    auto *wavelength = new QValueAxis;
    wavelength->setTitleText(tr("Wavelength") + QStringLiteral(" (nm)"));
    wavelength->setTitleFont(titleFont);
    // Roughly one tick per ten points, so 81 points give 8 ticks.
    wavelength->setTickCount(points / 10);
    wavelength->setLabelFormat(QStringLiteral("%d"));
    m_chart->addAxis(wavelength, Qt::AlignBottom);
    series->attachAxis(wavelength);

    auto *irradiance = new QValueAxis;
    irradiance->setTitleText(tr("Spectral Irradiance") + QStringLiteral(" (mW/m2/nm)"));
    irradiance->setTitleFont(titleFont);
    irradiance->setTickCount(10);
    irradiance->setLabelFormat(QStringLiteral("%.4f"));
    m_chart->addAxis(irradiance, Qt::AlignLeft);
    series->attachAxis(irradiance);
}

// ---- Copy, import and export ----------------------------------------------------------------------------------------

void CVCIlluminantSetting::pushDataImport()
{
    // Re-selects the current instrument row so that it becomes the model's source. The import then
    // runs only when that source is the handheld device or a stored record.
    SelectInstrumentItem(ui->treeInstrument->currentItem());
    int kind = 0;
    int index = 0;
    m_model->GetEnvironmentLightSource(&kind, &index);
    if (kind == kSourceHandheld || kind == kSourceLumetRecord) {
        const int rows = ui->treeIlluminant->topLevelItemCount();
        UserIlluminantSlot added;
        const int result = m_model->ImportUserIlluminantFromInstrument(&added);
        if (result == 0) {
            const UserIlluminantSlots table = m_model->GetUserIlluminants();
            // The new entry is read from the table position equal to the earlier row count: with 3
            // rows, slot 3 is checked and added if it is filled.
            if (rows < kMaxUserIlluminants && table[size_t(rows)].Number >= 0)
                AddIlluminantItem(table[size_t(rows)]);
            UpdateImportButtons();
            // The import may have moved the model's source, so it is pointed back at what the
            // dialog shows.
            RestoreSelection();
        } else if (result == kIlluminantFileError) {
            RebuildAfterWriteFailure(true);
        }
    }
    ResizeTreeColumns(ui->treeIlluminant);
}

void CVCIlluminantSetting::pushFileImport()
{
    CUiPresenter &presenter = CUiPresenter::Current();
    // Loops only to ask again for a file after the user declines an overwrite; every other outcome
    // leaves the loop.
    for (;;) {
        const QString path =
            presenter.OpenFileName(this, tr("Open"), FileDialogFolder(m_model->GetLastFolder()),
                                   QCoreApplication::translate("FileFilter", "uid Files (*.uid2 *.uid)"));
        if (path.isEmpty())
            break;
        // Folder and file name are split at the last slash.
        const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')));
        const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        // A name without a dot has no extension, even one that reads "uid2".
        const int dot = fileName.lastIndexOf(QLatin1Char('.'));
        const QString extension = dot >= 0 ? fileName.mid(dot + 1) : QString();
        // With no dot, left(-1) keeps the whole name, so lamp stays lamp and has no extension.
        const QString baseName = fileName.left(dot);
        // The format is the extension's position among the light-data extensions, or -1 when it is
        // not one of them.
        const int format = LightDataExtensions().indexOf(extension);

        // A list row with the same name as the file turns the import into an overwrite of that
        // row's slot.
        QTreeWidgetItem *existing = FindIlluminantItem(baseName);
        if (!existing) {
            m_model->SetLastFolder(folder);
            UserIlluminantSlot added;
            const int result = m_model->ImportUserIlluminantFromFile(&added, path, format);
            if (result == 0) {
                const UserIlluminantSlots table = m_model->GetUserIlluminants();
                int kind = 0;
                int index = -1;
                m_model->GetEnvironmentLightSource(&kind, &index);
                // After a new file import, the slot comes from the model's selected index. A row
                // is added only when that index is in range and its slot is filled.
                if (index >= 0 && index < kUserIlluminantSlotCount && table[size_t(index)].Number >= 0)
                    AddIlluminantItem(table[size_t(index)]);
                UpdateImportButtons();
                RestoreSelection();
            } else if (result == kIlluminantFileError) {
                RebuildAfterWriteFailure(false);
            }
            break;
        }
        if (presenter.Ask(this, baseName + tr(" already exists. Are you sure you want to overwrite?"),
                          QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            continue;
        m_model->SetLastFolder(folder);
        bool ok = false;
        const int slot = SlotOf(existing, &ok);
        if (!ok)
            break;
        EnvironLightData record;
        record.Name = baseName;
        // The model fills record from the file, so it can be plotted directly. The row keeps its
        // name.
        const int result = m_model->ReplaceUserIlluminantFromFile(&record, slot, path, format);
        if (result == 0)
            ShowSpectrum(record);
        else if (result == kIlluminantFileError)
            RebuildAfterWriteFailure(false);
        break;
    }
    ResizeTreeColumns(ui->treeIlluminant);
}

// Reads the model name back from the handheld row's connection text, so Connect : X(3) gives X.
// Disconnect, or any other text, gives an empty name, and then nothing is exported.
QString CVCIlluminantSetting::HandheldModelName() const
{
    const QTreeWidgetItem *handheld = ui->treeInstrument->topLevelItem(kHandheldEntry);
    if (!handheld)
        return QString();
    static const QRegularExpression named(QStringLiteral(" : (.+)\\(\\d+\\)$"));
    const QRegularExpressionMatch match = named.match(handheld->text(1));
    return match.hasMatch() ? match.captured(1) : QString();
}

// The suggested file name follows the model's source: a list row's name, the handheld model's
// name, or a prefix joined to a stored record's number. A suggestion always ends in .uid2.
void CVCIlluminantSetting::pushFileExport()
{
    int kind = 0;
    int index = 0;
    m_model->GetEnvironmentLightSource(&kind, &index);
    QString name;
    switch (kind) {
    case kSourceUserList: {
        QTreeWidgetItem *row = ui->treeIlluminant->currentItem();
        if (!row)
            return;
        // The model's selection is reset to the current row, in case something left it elsewhere.
        m_model->SetEnvironmentLightSource(kSourceUserList, SlotOf(row));
        name = row->text(0);
        break;
    }
    case kSourceHandheld:
        name = HandheldModelName();
        if (name.isEmpty())
            return;
        break;
    case kSourceLumetRecord: {
        const QTreeWidgetItem *lumet = ui->treeInstrument->topLevelItem(kLumetEntry);
        // index is the child position. A missing child, as after the device closed and its rows
        // went, means no export.
        const QTreeWidgetItem *row = lumet && index >= 0 ? lumet->child(index) : nullptr;
        if (!row)
            return;
        name = QStringLiteral("Lumet_") + row->text(0);
        break;
    }
    default:
        return;
    }

    const QStringList filters = LightDataFilters();
    QString chosenFilter = filters.value(0);
    const QString path =
        CUiPresenter::Current().SaveFileName(this, tr("Save"), FileDialogFolder(m_model->GetLastFolder()) + QLatin1Char('/') + name +
                                                                    QStringLiteral(".uid2"),
                                             filters.join(QStringLiteral(";;")), &chosenFilter);
    if (path.isEmpty())
        return;
    m_model->SetLastFolder(path.left(path.lastIndexOf(QLatin1Char('/'))));
    // The position of the chosen filter picks the export format, and is -1 when it matches none of
    // the filters.
    m_model->ExportEnvironmentLight(path, filters.indexOf(chosenFilter));
}
