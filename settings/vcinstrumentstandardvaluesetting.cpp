/*
 * Edits the per-tile standard L*a*b* values in a fixed-size grid, with one label column and one
 * column per tile. exec loads the stored records into m_values and the source info into m_info,
 * and ShowValues writes them into the cells. OK and export both run CheckTable, then ReadTable, so
 * the stored or written values are the ones shown. Import parses a file into m_values and m_info,
 * and a tile measurement copies its results into them. Every handler shares those two members, so
 * the table and the members stay in step only through ShowValues and ReadTable.
 */
#include "settings/vcinstrumentstandardvaluesetting.h"

#include "ui_instrumentstandardvaluesettingdialog.h"

#include "app/constants.h"
#include "app/model.h"
#include "app/partfile.h"
#include "app/storeconventions.h"
#include "app/texthelpers.h"
#include "app/widgets/uipresenter.h"
#include "files/parsehelpers.h"
#include "settings/settingsclock.h"
#include "settings/standardvaluefile.h"
#include "settings/vcinstrumenttilemeasurement.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHeaderView>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr int kBadCellValue = 5002;
// A tile-name row, then one row per L*a*b* component; row r holds Lab[r - 1].
constexpr int kRowCount = 4;
// One label column plus one column per tile; tile t sits in column 1 + t.
constexpr int kColumnCount = 1 + kTileCount;
constexpr int kColumnWidth = 60;
constexpr int kNameRowHeight = 50;
constexpr int kValueRowHeight = 25;

QString FileFilter()
{
    return QCoreApplication::translate("FileFilter", "cgats txt File (*.txt)");
}

// Keeps everything before the last '/', so "/a/b/standardValue.txt" gives "/a/b"; with no '/' the
// index is -1 and QString::left returns the whole path.
QString FolderOf(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')));
}

} // namespace

CVCInstrumentStandardValueSetting::CVCInstrumentStandardValueSetting(CModel *model, QWidget *parent)
    : CVCDialog(parent),
      ui(new Ui::InstrumentStandardValueSettingDialog),
      m_model(model),
      m_tileMeasurement(new CVCInstrumentTileMeasurement(model, this))
{
    ui->setupUi(this);
    Initialize();
}

CVCInstrumentStandardValueSetting::~CVCInstrumentStandardValueSetting() = default;

void CVCInstrumentStandardValueSetting::Initialize()
{
    SetButtonBox();
    // Disabled here because toggled only reports changes, and radioMeasurement starts unchecked.
    ui->pushMeasurement->setEnabled(false);
    connect(ui->radioFile, &QRadioButton::toggled, ui->pushImport, &QPushButton::setEnabled);
    connect(ui->radioMeasurement, &QRadioButton::toggled, ui->pushMeasurement, &QPushButton::setEnabled);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->pushOK, &QPushButton::clicked, this, &CVCInstrumentStandardValueSetting::pushOKClicked);
    connect(ui->pushExport, &QPushButton::clicked, this, &CVCInstrumentStandardValueSetting::pushExportClicked);
    connect(ui->pushImport, &QPushButton::clicked, this, &CVCInstrumentStandardValueSetting::pushImportClicked);
    connect(ui->pushMeasurement, &QPushButton::clicked, this,
            &CVCInstrumentStandardValueSetting::pushMeasurementClicked);
}

// Moves the existing buttons into a QDialogButtonBox so they are placed by role rather than by
// their order in the form.
void CVCInstrumentStandardValueSetting::SetButtonBox()
{
    auto *box = new QDialogButtonBox(this);
    box->addButton(ui->pushOK, QDialogButtonBox::AcceptRole);
    box->addButton(ui->cancelButton, QDialogButtonBox::RejectRole);
    box->addButton(ui->pushExport, QDialogButtonBox::ResetRole);
    ui->hLayoutFooter->addWidget(box);
}

// Each opening starts again from the file option and a rebuilt, empty table.
int CVCInstrumentStandardValueSetting::exec()
{
    ui->radioFile->setChecked(true);
    BuildTable();
    unsigned int count = 0;
    const StandardValueRecord *stored = nullptr;
    m_model->GetStandardValues(&count, &stored);
    // m_info is taken even when no values are shown, so an OK without import or measurement stores
    // the existing info again.
    m_info = m_model->GetTileSetRecord();
    // A store that holds fewer than a full set is not a set of standard values.
    if (count == unsigned(kTileCount) && stored) {
        std::copy(stored, stored + kTileCount, m_values);
        // With no full set stored, the value cells stay empty and CheckTable refuses OK and export
        // until an import or a measurement fills them.
        ShowValues();
    }
    return CVCDialog::exec();
}

void CVCInstrumentStandardValueSetting::BuildTable()
{
    QTableWidget *table = ui->tableStandardValue;
    table->clear();
    table->setRowCount(kRowCount);
    table->setColumnCount(kColumnCount);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);

    // Both headers are hidden, so the header terms below add 0. The size is then columns * 60 + 4
    // wide and 50 + 3 * 25 + 4 = 129 high, fixed so the grid never scrolls.
    int width = 0;
    for (int c = 0; c < kColumnCount; ++c) {
        table->setColumnWidth(c, kColumnWidth);
        width += kColumnWidth;
    }
    int height = 0;
    for (int r = 0; r < kRowCount; ++r) {
        const int h = r == 0 ? kNameRowHeight : kValueRowHeight;
        table->setRowHeight(r, h);
        height += h;
    }
    width += (table->verticalHeader()->isHidden() ? 0 : table->verticalHeader()->width()) + 4;
    height += (table->horizontalHeader()->isHidden() ? 0 : table->horizontalHeader()->height()) + 4;
    table->setMinimumSize(width, height);
    table->setMaximumSize(width, height);

    auto *corner = new QTableWidgetItem(tr("Standard"));
    table->setItem(0, 0, corner);
    for (int t = 0; t < kTileCount; ++t) {
        auto *name = new QTableWidgetItem(TileName(t));
        name->setTextAlignment(Qt::AlignCenter);
        name->setForeground(TileTextColor(t));
        name->setBackground(TileBackgroundColor(t));
        table->setItem(0, 1 + t, name);
    }
    for (int r = 1; r < kRowCount; ++r) {
        auto *component = new QTableWidgetItem(LabComponentName(r - 1));
        component->setTextAlignment(Qt::AlignCenter);
        table->setItem(r, 0, component);
        // Every value cell gets an empty item now, so ShowValues and ReadTable can call item()
        // without a null check.
        for (int c = 1; c < kColumnCount; ++c) {
            auto *value = new QTableWidgetItem;
            value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(r, c, value);
        }
    }
}

void CVCInstrumentStandardValueSetting::ShowValues()
{
    for (int r = 1; r < kRowCount; ++r) {
        for (int t = 0; t < kTileCount; ++t)
            ui->tableStandardValue->item(r, 1 + t)->setText(FixedNumberText(double(m_values[t].Lab[r - 1]), 2));
    }
}

// Scans row by row and reports only the first bad cell, then stops. A missing item counts as
// empty, and isfinite also turns away the "inf" and "nan" that toFloat accepts.
bool CVCInstrumentStandardValueSetting::CheckTable()
{
    for (int r = 1; r < kRowCount; ++r) {
        for (int c = 1; c < kColumnCount; ++c) {
            const QTableWidgetItem *item = ui->tableStandardValue->item(r, c);
            bool ok = false;
            const float value = item ? item->text().toFloat(&ok) : 0.0f;
            if (!ok || !std::isfinite(value)) {
                // The cell by the labels the table shows: its L*a*b* row and its tile column.
                const QString field = ui->tableStandardValue->item(r, 0)->text();
                const QString tile = ui->tableStandardValue->item(0, c)->text();
                const QString text = item ? item->text().trimmed() : QString();
                m_model->ReportError(kBadCellValue, 37, false,
                                     text.isEmpty() ? tr("%1 of %2 is empty.").arg(field, tile)
                                                    : tr("%1 of %2 is not a number: %3").arg(field, tile, text));
                return false;
            }
        }
    }
    return true;
}

// The stored and exported L*a*b* are the two decimals the table shows.
void CVCInstrumentStandardValueSetting::ReadTable()
{
    // Relies on a passed CheckTable, since toFloat gives 0 for any text it cannot read.
    for (int r = 1; r < kRowCount; ++r) {
        for (int t = 0; t < kTileCount; ++t)
            m_values[t].Lab[r - 1] = ui->tableStandardValue->item(r, 1 + t)->text().toFloat();
    }
}

void CVCInstrumentStandardValueSetting::pushOKClicked()
{
    if (!CheckTable())
        return;
    ReadTable();
    // Both stores are written even when the first fails, and the first nonzero code is the one
    // reported.
    int result = m_model->SetStandardValues(kTileCount, m_values);
    const int infoResult = m_model->SetStandardValueInfo(m_info);
    if (result == 0)
        result = infoResult;
    // The values are lost at the next start when the store could not write them.
    if (result != 0)
        m_model->ReportError(result, 2, false, m_model->GetDiagnoseSaveFailure(result));
    // Closes as accepted even after a store failure, so the caller still rereads whatever the
    // model now holds.
    done(QDialog::Accepted);
}

void CVCInstrumentStandardValueSetting::pushExportClicked()
{
    if (!CheckTable())
        return;
    ReadTable();
    // The file text is composed before the path is asked for, so a cancel at the file dialog
    // leaves nothing behind.
    const QByteArray bytes = StandardValueFile::Compose(m_values, m_info, SettingsClock::Now()).toUtf8();
    const QString path = CUiPresenter::Current().SaveFileName(
        this, tr("Save"), FileDialogFolder(m_model->GetLastFolder()) + QStringLiteral("/standardValue.txt"),
        FileFilter());
    if (path.isEmpty())
        return;
    // An existing file is replaced only by a complete one.
    QString failure;
    if (WriteThroughPartFile(path, bytes, StandardValueFile::kMalformed, StandardValueFile::kMalformed, &failure) != 0)
        m_model->ReportError(StandardValueFile::kMalformed, 2, false, failure);
    // The folder is remembered even when the write failed.
    m_model->SetLastFolder(FolderOf(path));
}

void CVCInstrumentStandardValueSetting::pushImportClicked()
{
    const QString path = CUiPresenter::Current().OpenFileName(this, tr("Open"),
                                                              FileDialogFolder(m_model->GetLastFolder()), FileFilter());
    if (path.isEmpty())
        return;
    // The folder is remembered before reading, so even a refused file updates it.
    m_model->SetLastFolder(FolderOf(path));
    QByteArray bytes;
    QString failure;
    // Starts as kMalformed, so a failed bounded read is reported with that code and the read's
    // failure text.
    int result = StandardValueFile::kMalformed;
    if (ReadBoundedFile(path, ImportLimit::kStandardValues, &bytes, &failure))
        result = StandardValueFile::Parse(QString::fromUtf8(bytes), m_values, &m_info);
    if (result != 0) {
        m_model->ReportError(result, 36, false, ImportRefusalText(path, result, failure));
        return;
    }
    ShowValues();
}

void CVCInstrumentStandardValueSetting::pushMeasurementClicked()
{
    m_model->SetAppStatus(CModel::StatusTileMeasurement);
    const int measured = CUiPresenter::Current().Exec(m_tileMeasurement);
    // Back to this dialog's status however the measurement ended, so chart captures are not left blocked.
    m_model->SetAppStatus(CModel::StatusStandardValues);
    // Any result other than 1 leaves m_values and m_info as they were.
    if (measured != 1)
        return;

    const TileResultRecord *results = m_tileMeasurement->GetTileResults();
    for (int t = 0; t < kTileCount; ++t) {
        std::copy(std::begin(results[t].MeasuredReflectance), std::end(results[t].MeasuredReflectance),
                  m_values[t].Reflectance);
        std::copy(std::begin(results[t].MeasuredLab), std::end(results[t].MeasuredLab), m_values[t].Lab);
    }

    // A measured set is marked as coming from instrument 0 at the current minute, replacing
    // whatever info an import or the store gave.
    m_info.ModelIndex = 0;
    m_info.SerialNumber = m_model->GetInstrumentSerialNumber(0);
    m_info.CreateTime = SettingsClock::Now().toString(QStringLiteral("yyyy/MM/dd hh:mm"));
    ui->labelMeasurementInfo->setText(InstrumentModelName(m_info.ModelIndex) + QLatin1Char(' ') +
                                      m_info.SerialNumber + QLatin1Char(' ') + m_info.CreateTime);
    ShowValues();
}
