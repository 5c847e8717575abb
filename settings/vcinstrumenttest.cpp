/*
 * Runs the instrument verification. exec rebuilds the tables, writes default tolerances when the
 * store holds fewer than a full set, then loads the standards and the test history. An inspection
 * runs the tile measurement, judges it against the cached standards and tolerances, and appends
 * the result to a capped history. It then shows and saves that history. Choosing a history row
 * rebuilds the result table for that entry. The standard-value and tolerance sub-dialogs refresh
 * the caches and decide whether inspection is allowed. Each sub-dialog is opened between app
 * status changes, and the test status is restored afterwards.
 */
#include "settings/vcinstrumenttest.h"

#include "ui_instrumenttestdialog.h"

#include "app/helpers.h"
#include "app/model.h"
#include "app/partfile.h"
#include "app/storeconventions.h"
#include "app/texthelpers.h"
#include "app/widgets/uipresenter.h"
#include "settings/diagnosisresult.h"
#include "settings/settingsclock.h"
#include "settings/vcinstrumentstandardvaluesetting.h"
#include "settings/vcinstrumenttilemeasurement.h"
#include "settings/vcinstrumenttolerancesetting.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace {


// Result table rows: a tile header row, then three or five value rows, for the test, the standard and the
// differences.
constexpr int kTestRow = 0;
// Row 0 is the test header and rows 1 to 3 its L*a*b*; the standard header follows at 1 + 3 = 4.
constexpr int kStandardRow = 4;
// 4 + 1 + 3 = 8; the difference rows 9 to 13 follow it.
constexpr int kDifferenceRow = 8;
// 8 header + 5 difference rows after it = 14 rows in all.
constexpr int kResultRows = 14;
constexpr int kResultColumns = 1 + kTileCount;

QTableWidgetItem *CentredItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// Creates the item when the cell has none, so it also works on cells that were never filled.
void SetNumber(QTableWidget *table, int row, int column, float value)
{
    QTableWidgetItem *item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
    }
    item->setText(FixedNumberText(double(value), 2));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void CommonTableSetUp(QTableWidget *table)
{
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setHighlightSections(false);
    table->verticalHeader()->setHighlightSections(false);
}

int HeaderHeight(const QTableWidget *table)
{
    // A hidden header adds no height.
    return table->horizontalHeader()->isHidden() ? 0 : table->horizontalHeader()->sizeHint().height();
}

int HeaderWidth(const QTableWidget *table)
{
    const QHeaderView *header = table->verticalHeader();
    // Takes the larger of the minimum width and the size hint, so a minimum such as 105 in
    // SetUpInfoTables counts even when the labels are shorter.
    return header->isHidden() ? 0 : std::max(header->minimumWidth(), header->sizeHint().width());
}

// A table as large as its rows and columns: no scrolling, no spare space.
void FixToContents(QTableWidget *table)
{
    // A fixed 4 pixels on top of the header and the cells.
    int width = HeaderWidth(table) + 4;
    for (int c = 0; c < table->columnCount(); ++c)
        width += table->columnWidth(c);
    int height = HeaderHeight(table) + 4;
    for (int r = 0; r < table->rowCount(); ++r)
        height += table->rowHeight(r);
    table->setFixedSize(width, height);
}

// Each result column as wide as its widest value or tile name, never narrower than its base width, and the table as
// wide as all of them: a column half in view would cut its texts. Where the screen is narrower, the dialog scrolls.
void SizeResultColumns(QTableWidget *table)
{
    // sizeHintForColumn is protected in QTableView but public in QAbstractItemView; calling it
    // through the base still dispatches to the table's override.
    const auto *view = static_cast<const QAbstractItemView *>(table);
    int width = HeaderWidth(table) + 4;
    for (int c = 0; c < table->columnCount(); ++c) {
        // The label column is at least 80 wide and each tile column at least 60.
        table->setColumnWidth(c, std::max(c == 0 ? 80 : 60, view->sizeHintForColumn(c)));
        width += table->columnWidth(c);
    }
    table->setFixedWidth(width);
}

} // namespace

CVCInstrumentTest::CVCInstrumentTest(CModel *model, QWidget *parent)
    : CVCDialog(parent, Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint),
      ui(new Ui::InstrumentTestDialog),
      m_model(model)
{
    ui->setupUi(this);
    // The sub-dialogs are created once and parented to this dialog, so their state lasts across
    // openings.
    m_tileMeasurement = new CVCInstrumentTileMeasurement(model, this);
    m_standardValueSetting = new CVCInstrumentStandardValueSetting(model, this);
    m_toleranceSetting = new CVCInstrumentToleranceSetting(model, this);

    CommonTableSetUp(ui->tableVerificationHistory);
    ui->tableVerificationHistory->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tableVerificationHistory->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Always shown so the fixed width from SetUpHistoryTable, which reserves a scroll bar's
    // extent, always fits.
    ui->tableVerificationHistory->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    for (QTableWidget *table :
         {ui->tableVerificationInfo, ui->tableVerificationJudgement, ui->tableVerificationResult}) {
        CommonTableSetUp(table);
        table->setSelectionMode(QAbstractItemView::NoSelection);
        table->horizontalHeader()->hide();
    }
    ui->tableVerificationResult->verticalHeader()->hide();
    // Always shown because SetUpResultTable adds a scroll bar's extent to the fixed height.
    ui->tableVerificationResult->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui->tableVerificationResult->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);

    connect(ui->pushStandardValueSetting, &QPushButton::clicked, this,
            &CVCInstrumentTest::pushStandardValueSettingClicked);
    connect(ui->pushToleranceSetting, &QPushButton::clicked, this, &CVCInstrumentTest::pushToleranceSettingClicked);
    connect(ui->pushResultExport, &QPushButton::clicked, this, &CVCInstrumentTest::pushResultExportClicked);
    connect(ui->pushInspection, &QPushButton::clicked, this, &CVCInstrumentTest::pushInspectionClicked);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Selecting a history row shows that entry through ShowEntry.
    connect(ui->tableVerificationHistory, &QTableWidget::currentCellChanged, this,
            &CVCInstrumentTest::tableVerificationHistoryCurrentCellChanged);
    SetUpTables();
}

CVCInstrumentTest::~CVCInstrumentTest() = default;

// The folder is also handed to the tolerance dialog; exec reads default tolerances from it when
// the store is short.
void CVCInstrumentTest::SetDefaultsFolder(const QString &folder)
{
    m_defaultsFolder = folder;
    m_toleranceSetting->SetDefaultsFolder(folder);
}

// Both OK and cancel pass through done, so the close signal is sent however the dialog ends.
void CVCInstrumentTest::done(int result)
{
    emit closeInstrumentTest();
    QDialog::done(result);
}

int CVCInstrumentTest::exec()
{
    SetUpTables();
    // Export stays off until LoadHistory finds entries or an inspection adds one.
    ui->pushResultExport->setEnabled(false);
    ui->pushInspection->setFocus();

    ReadToleranceValues();
    if (!TolerancesComplete()) {
        // Defaults go to the store first and are then read back, so m_tolerances holds what the
        // store kept. If the store fails, they can stay incomplete and inspection stays disabled.
        ReadToleranceDefaultSetting(m_workingTolerances, m_defaultsFolder);
        const int stored = m_model->SetToleranceValues(kColourDifferenceKindCount, m_workingTolerances);
        if (stored != 0)
            m_model->ReportError(stored, 2, false, m_model->GetDiagnoseSaveFailure(stored));
        ReadToleranceValues();
    }
    ReadStandardValues();
    ShowStandardValues();
    LoadHistory();
    // Judging needs all 14 standard values and all five tolerance rows.
    ui->pushInspection->setEnabled(StandardsComplete() && TolerancesComplete());
    return QDialog::exec();
}

void CVCInstrumentTest::pushStandardValueSettingClicked()
{
    m_model->SetAppStatus(CModel::StatusStandardValues);
    if (CUiPresenter::Current().Exec(m_standardValueSetting) == 1) {
        ReadStandardValues();
        // With history present, the result table shows the selected entry's own recorded
        // standards, so only an empty history shows the new values.
        if (m_history.empty())
            ShowStandardValues();
        ui->pushInspection->setEnabled(StandardsComplete() && TolerancesComplete());
    }
    // Restored whether the sub-dialog was accepted or not.
    m_model->SetAppStatus(CModel::StatusInstrumentTest);
}

void CVCInstrumentTest::pushToleranceSettingClicked()
{
    m_model->SetAppStatus(CModel::StatusTolerances);
    if (CUiPresenter::Current().Exec(m_toleranceSetting) == 1) {
        ReadToleranceValues();
        ui->pushInspection->setEnabled(StandardsComplete() && TolerancesComplete());
    }
    m_model->SetAppStatus(CModel::StatusInstrumentTest);
}

void CVCInstrumentTest::pushResultExportClicked()
{
    const int row = ui->tableVerificationHistory->currentRow();
    if (row >= 0)
        ExportResult(row);
}

void CVCInstrumentTest::pushInspectionClicked()
{
    if (!StandardsComplete() || !TolerancesComplete())
        return;
    m_model->SetAppStatus(CModel::StatusTileMeasurement);
    // Only a result of 0 counts as cancelled; any other result is judged.
    if (CUiPresenter::Current().Exec(m_tileMeasurement) == 0) {
        m_model->SetAppStatus(CModel::StatusInstrumentTest);
        return;
    }
    std::copy(m_tileMeasurement->GetTileResults(), m_tileMeasurement->GetTileResults() + kTileCount, m_results);
    const int judgement = DiagnosisResult::Evaluate(m_results, m_standards.data(), m_tolerances.data());
    // AddHistoryEntry refills the history table, and ShowEntry then shows the new last row.
    AddHistoryEntry(judgement);
    ShowEntry(int(m_history.size()) - 1);
    ui->pushResultExport->setEnabled(true);
    m_model->SetAppStatus(CModel::StatusInstrumentTest);
    // The status is restored before saving; a failed save is reported but keeps the entry in
    // memory and in the table.
    const int saved = SaveHistory();
    if (saved != 0)
        m_model->ReportError(saved, 2, false, m_model->GetDiagnoseSaveFailure(saved));
}

void CVCInstrumentTest::tableVerificationHistoryCurrentCellChanged(int currentRow, int, int, int)
{
    ShowEntry(currentRow);
}

// Returns 0 for a row out of range and for a cancelled file dialog, and kFileError only when the
// write fails.
int CVCInstrumentTest::ExportResult(int row)
{
    if (row < 0 || row >= int(m_history.size()))
        return 0;
    const DiagnoseHistoryRecord &entry = m_history[size_t(row)];
    const QByteArray bytes = DiagnosisResult::ReportBytes(entry, m_model->GetUserIlluminants());
    const QString folder = FileDialogFolder(m_model->GetLastFolder());
    const QString path = CUiPresenter::Current().SaveFileName(
        this, tr("Save"), folder + QLatin1Char('/') + DiagnosisResult::ReportFileName(entry),
        QCoreApplication::translate("FileFilter", "csv File (*.csv)"));
    if (path.isEmpty())
        return 0;
    QString failure;
    const bool written = WriteThroughPartFile(path, bytes, kFileError, kFileError, &failure) == 0;
    // The folder is remembered even when the write fails.
    m_model->SetLastFolder(path.left(path.lastIndexOf(QLatin1Char('/'))));
    if (!written) {
        m_model->ReportError(kFileError, 2, false, failure);
        return kFileError;
    }
    return 0;
}

void CVCInstrumentTest::SetUpTables()
{
    SetUpHistoryTable();
    SetUpInfoTables();
    SetUpResultTable();
}

void CVCInstrumentTest::SetUpHistoryTable()
{
    QTableWidget *table = ui->tableVerificationHistory;
    // clear() removes the header labels too, so they are set again below.
    table->clear();
    table->setRowCount(0);
    table->setColumnCount(3);
    table->setHorizontalHeaderLabels({tr("Serial No"), tr("Date"), tr("Judgement")});
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const int widths[] = {80, 110, 75};
    for (int c = 0; c < 3; ++c)
        table->setColumnWidth(c, widths[c]);
    // 36 + 80 + 110 + 75 = 301 pixels, plus one scroll bar's extent.
    table->setFixedWidth(36 + widths[0] + widths[1] + widths[2] + style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void CVCInstrumentTest::SetUpInfoTables()
{
    QTableWidget *info = ui->tableVerificationInfo;
    info->clear();
    info->setColumnCount(1);
    info->setRowCount(5);
    info->setColumnWidth(0, 150);
    info->setVerticalHeaderLabels(
        {tr("Serial No"), tr("Date"), tr("Meas. Condition"), tr("Observer"), tr("Illuminant")});
    info->verticalHeader()->setMinimumWidth(105);
    // Empty centred items are placed now so ShowEntry can set texts without null checks. The
    // horizontal header is hidden, so the height is 4 + 5 * 25 = 129.
    for (int r = 0; r < 5; ++r) {
        info->setRowHeight(r, 25);
        info->setItem(r, 0, CentredItem(QString()));
    }
    FixToContents(info);

    QTableWidget *judgement = ui->tableVerificationJudgement;
    judgement->clear();
    judgement->setColumnCount(1);
    judgement->setRowCount(1);
    judgement->setColumnWidth(0, 90);
    judgement->setRowHeight(0, 25);
    judgement->setVerticalHeaderLabels({tr("Judgement")});
    judgement->verticalHeader()->setMinimumWidth(75);
    judgement->setItem(0, 0, CentredItem(QString()));
    // 25 + 4 = 29 high, and 90 + 4 wide plus a header of at least 75.
    FixToContents(judgement);
}

// Called on every ShowEntry as well, so each entry starts from empty cells with no leftover
// judgement backgrounds.
void CVCInstrumentTest::SetUpResultTable()
{
    QTableWidget *table = ui->tableVerificationResult;
    table->clear();
    table->setColumnCount(kResultColumns);
    table->setRowCount(kResultRows);
    for (int r = 0; r < kResultRows; ++r) {
        for (int c = 0; c < kResultColumns; ++c)
            table->setItem(r, c, new QTableWidgetItem);
    }
    // Both headers are hidden, so this is 4 plus the scroll bar extent; the rows add 3 * 50 + 11 *
    // 25 = 425.
    int height = HeaderHeight(table) + 4 + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int r = 0; r < kResultRows; ++r) {
        const bool header = r == kTestRow || r == kStandardRow || r == kDifferenceRow;
        table->setRowHeight(r, header ? 50 : 25);
        height += table->rowHeight(r);
    }
    table->setFixedHeight(height);

    table->item(kTestRow, 0)->setText(tr("Test"));
    table->item(kStandardRow, 0)->setText(tr("Standard"));
    table->item(kDifferenceRow, 0)->setText(tr("Difference"));
    // Rows 1 to 3 and 5 to 7 get the L*a*b* names; the difference section uses colour-difference
    // names instead.
    for (int i = 0; i < 3; ++i) {
        for (int base : {kTestRow, kStandardRow}) {
            QTableWidgetItem *item = table->item(base + 1 + i, 0);
            item->setText(LabComponentName(i));
            item->setTextAlignment(Qt::AlignCenter);
        }
    }
    for (int k = 0; k < kColourDifferenceKindCount; ++k) {
        QTableWidgetItem *item = table->item(kDifferenceRow + 1 + k, 0);
        item->setText(ColorDifferenceName(k));
        item->setTextAlignment(Qt::AlignCenter);
    }
    for (int base : {kTestRow, kStandardRow, kDifferenceRow}) {
        for (int tile = 0; tile < kTileCount; ++tile) {
            QTableWidgetItem *item = table->item(base, 1 + tile);
            item->setText(TileName(tile));
            item->setTextAlignment(Qt::AlignCenter);
            item->setForeground(TileTextColor(tile));
            item->setBackground(TileBackgroundColor(tile));
        }
    }
    SizeResultColumns(table);
}

void CVCInstrumentTest::ReadStandardValues()
{
    unsigned int count = 0;
    const StandardValueRecord *records = nullptr;
    m_model->GetStandardValues(&count, &records);
    // A null pointer gives the empty range [null, null], so a missing store leaves the cache empty
    // rather than failing.
    m_standards.assign(records, records ? records + count : records);
}

void CVCInstrumentTest::ReadToleranceValues()
{
    unsigned int count = 0;
    const ToleranceRecord *records = nullptr;
    m_model->GetToleranceValues(&count, &records);
    m_tolerances.assign(records, records ? records + count : records);
}

bool CVCInstrumentTest::StandardsComplete() const
{
    // Extra records beyond the tile count are accepted; fewer are not.
    return m_standards.size() >= size_t(kTileCount);
}

bool CVCInstrumentTest::TolerancesComplete() const
{
    return m_tolerances.size() >= size_t(kColourDifferenceKindCount);
}

void CVCInstrumentTest::ShowStandardValues()
{
    // With too few standards the cells keep whatever SetUpResultTable left, empty after a rebuild.
    if (!StandardsComplete())
        return;
    for (int j = 0; j < kTileCount; ++j) {
        for (int i = 0; i < 3; ++i)
            SetNumber(ui->tableVerificationResult, kStandardRow + 1 + i, 1 + j, m_standards[size_t(j)].Lab[i]);
    }
    SizeResultColumns(ui->tableVerificationResult);
}

void CVCInstrumentTest::LoadHistory()
{
    unsigned int count = 0;
    const DiagnoseHistoryRecord *records = nullptr;
    m_model->GetDiagnoseHistory(&count, &records);
    m_history.assign(records, records ? records + count : records);
    if (!m_history.empty()) {
        // Filling selects the last row, which through currentCellChanged shows the newest entry.
        FillHistoryTable();
        ui->pushResultExport->setEnabled(true);
    }
}

void CVCInstrumentTest::FillHistoryTable()
{
    QTableWidget *table = ui->tableVerificationHistory;
    // Dropping to zero rows first discards every old item and clears the current cell, so the
    // setCurrentCell below counts as a change and emits the signal.
    table->setRowCount(0);
    table->setRowCount(int(m_history.size()));
    for (int i = 0; i < int(m_history.size()); ++i) {
        const DiagnoseHistoryRecord &entry = m_history[size_t(i)];
        table->setItem(i, 0, new QTableWidgetItem(entry.SerialNumber));
        // The first 16 characters keep "yyyy/MM/dd hh:mm" and drop the seconds stored by
        // AddHistoryEntry.
        table->setItem(i, 1, new QTableWidgetItem(entry.DateTime.left(16)));
        // Any nonzero judgement shows as the judgement with index 1.
        table->setItem(i, 2, new QTableWidgetItem(JudgementName(entry.Judgement != 0 ? 1 : 0)));
    }
    if (!m_history.empty())
        table->setCurrentCell(int(m_history.size()) - 1, 0);
}

void CVCInstrumentTest::ShowEntry(int row)
{
    // A cleared selection reports row -1, which leaves the tables as they are.
    if (row < 0 || row >= int(m_history.size()))
        return;
    const DiagnoseHistoryRecord &entry = m_history[size_t(row)];
    SetUpResultTable();
    QTableWidget *table = ui->tableVerificationResult;
    // An entry that records fewer tiles fills only those columns; the rest stay empty.
    for (int j = 0; j < kTileCount && j < int(entry.TileCount); ++j) {
        const TileResultRecord &tile = entry.Tiles[j];
        for (int i = 0; i < 3; ++i) {
            SetNumber(table, kTestRow + 1 + i, 1 + j, tile.MeasuredLab[i]);
            SetNumber(table, kStandardRow + 1 + i, 1 + j, tile.StandardLab[i]);
        }
        for (int k = 0; k < kColourDifferenceKindCount; ++k) {
            SetNumber(table, kDifferenceRow + 1 + k, 1 + j, tile.Differences[k]);
            // Only checked differences are coloured: a judgement of 1 gets background 1, and
            // anything else gets 0.
            if (tile.CheckStates[k] == DiagnosisResult::kChecked)
                table->item(kDifferenceRow + 1 + k, 1 + j)
                    ->setBackground(JudgementBackgroundColor(tile.Judgements[k] == 1 ? 1 : 0));
        }
    }
    SizeResultColumns(table);

    const UserIlluminantSlots illuminants = m_model->GetUserIlluminants();
    QTableWidget *info = ui->tableVerificationInfo;
    info->item(0, 0)->setText(entry.SerialNumber);
    info->item(1, 0)->setText(entry.DateTime.left(16));
    // The condition, observer and illuminant texts come from fixed arguments, not from the entry.
    info->item(2, 0)->setText(MeasurementConditionName(1, illuminants));
    info->item(3, 0)->setText(ObserverName(0) + tr(" degree"));
    info->item(4, 0)->setText(IlluminantName(2, 1, illuminants));

    const int judgement = entry.Judgement != 0 ? 1 : 0;
    QTableWidgetItem *cell = ui->tableVerificationJudgement->item(0, 0);
    cell->setText(JudgementName(judgement));
    cell->setBackground(JudgementBackgroundColor(judgement));
}

void CVCInstrumentTest::AddHistoryEntry(int judgement)
{
    DiagnoseHistoryRecord entry;
    entry.ModelIndex = 0;
    entry.SerialNumber = m_model->GetInstrumentSerialNumber(0);
    entry.DateTime = SettingsClock::Now().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
    entry.Judgement = judgement;
    entry.Flag = 1;
    entry.TileCount = kTileCount;
    // The record stores a copy of each tile's measured and standard values, so later changes to
    // the standards leave old entries unchanged.
    std::copy(m_results, m_results + kTileCount, entry.Tiles);
    // The store keeps at most the limit: the oldest entry makes room.
    while (m_history.size() >= size_t(kHistoryLimit))
        m_history.erase(m_history.begin());
    m_history.push_back(entry);
    FillHistoryTable();
}

int CVCInstrumentTest::SaveHistory()
{
    const size_t count = m_history.size();
    // The model receives ownership of this array; an empty history passes a zero-length array with
    // a count of 0.
    std::unique_ptr<DiagnoseHistoryRecord[]> records(new DiagnoseHistoryRecord[count]);
    std::copy(m_history.begin(), m_history.end(), records.get());
    return m_model->SetDiagnoseHistory(unsigned(count), std::move(records));
}
