/*
 * Lets the user pick where measured data goes, a folder or a printer, and name the file from a
 * print ID and an optional extra name; it then writes the file, or, when prepared for settings,
 * keeps only the choices. Prepare or PrepareSetting copies the model's stored record into m_record
 * and into working lists of folders and printers. Checking a radio button rebuilds the one table
 * for that kind through ShowKind. Save checks the input, writes the widgets back into the record
 * and exports the data to a file. It then either closes or uploads that file to the chosen
 * printer, staying busy until the upload ends.
 */
#include "mainwindow/vcmeasuredatasave.h"

#include "ui_measuredatasavedialog.h"

#include "app/helpers.h"
#include "app/messagetables.h"
#include "app/model.h"
#include "app/storeconventions.h"
#include "app/widgets/uipresenter.h"
#include "app/widgets/widgethelpers.h"
#include "files/measuredataprintersave.h"
#include "mainwindow/printeruploader.h"
#include "settings/vcprinteradd.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QRegExpValidator>
#include <QTableWidgetItem>

namespace {

// Error numbers handed to the model's ReportError, with the matching message number below, when
// CheckSaveInput rejects the input.
enum SaveInputResult {
    kNoSaveLocation = 6001,
    kNoPrintId = 6002,
    kUnusableFileName = 6003,
};

constexpr int kMessageNoSaveLocation = 40;
constexpr int kMessageNoPrintId = 41;
constexpr int kMessageUnusableCharacter = 47;
constexpr int kMessageWriteFailed = 51;
constexpr int kMessagePrinterSaveFailed = 17;

// Column widths in pixels: one column for folders, and name, IP and port for printers.
constexpr int kFolderColumnWidth = 410;
constexpr int kPrinterColumnWidths[] = {220, 120, 70};

// The measurement's condition block the saved file carries.
constexpr int kSaveConditionBlock = 1;

} // namespace

CVCMeasureDataSave::CVCMeasureDataSave(CModel *model, QWidget *parent)
    : CVCDialog(parent), ui(new Ui::MeasureDataSaveDialog), m_model(model)
{
    ui->setupUi(this);
    ui->groupSaveLocation->setFont(DefaultUiFont());
    ui->groupFileName->setFont(DefaultUiFont());
    // Only ASCII letters and digits can be typed into the extra name; the print ID has no
    // validator and is checked by CheckSaveInput instead.
    ui->editAddFileName->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("[A-Za-z0-9]+")), ui->editAddFileName));
    ui->tableSaveList->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetButtonBox();
    // One printer dialog is kept for this dialog's life and reused by every addPrinterInfo.
    m_printerAdd = new CVCPrinterAdd(model, this);

    connect(ui->radioFolder, &QRadioButton::toggled, this, &CVCMeasureDataSave::setFolderInfo);
    connect(ui->radioPrinter, &QRadioButton::toggled, this,
            qOverload<bool>(&CVCMeasureDataSave::setPrinterInfo));
    connect(ui->pushAdd, &QPushButton::clicked, this, &CVCMeasureDataSave::pushAddClicked);
    connect(ui->pushDelete, &QPushButton::clicked, this, &CVCMeasureDataSave::pushDeleteClicked);
    connect(ui->editPrintID, &QLineEdit::editingFinished, this, &CVCMeasureDataSave::editPrintIDEditingFinished);
    connect(ui->editAddFileName, &QLineEdit::editingFinished, this,
            &CVCMeasureDataSave::editAddFileNameEditingFinished);
    connect(ui->pushSave, &QPushButton::clicked, this, &CVCMeasureDataSave::pushSaveClicked);
    connect(ui->okButton, &QPushButton::clicked, this, &CVCMeasureDataSave::pushOkClicked);
}

CVCMeasureDataSave::~CVCMeasureDataSave()
{
    // The base class hides the dialog, which ends the focused field's editing: no slot of this class may
    // run then. An upload still running is dropped with its file.
    ui->editPrintID->disconnect(this);
    ui->editAddFileName->disconnect(this);
    if (m_uploader)
        m_uploader->disconnect(this);
    if (!m_uploadPath.isEmpty())
        QFile::remove(m_uploadPath);
}

// Moves the form's buttons into a button box so their order follows the box's roles. OK and Save
// are both placed there, and Prepare and PrepareSetting each show only one of them.
void CVCMeasureDataSave::SetButtonBox()
{
    auto *box = new QDialogButtonBox(this);
    box->addButton(ui->okButton, QDialogButtonBox::ActionRole);
    box->addButton(ui->pushSave, QDialogButtonBox::AcceptRole);
    box->addButton(ui->cancelButton, QDialogButtonBox::RejectRole);
    ui->hLayoutFooter->addWidget(box);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// ---- Preparing ----------------------------------------------------------------------------------------------------

void CVCMeasureDataSave::Prepare(const QString &dateText, int measureKind, int templateSecondNumber,
                                 int templateFirstNumber, int instrumentNumber)
{
    ui->groupFileName->show();
    ui->pushSave->show();
    ui->okButton->hide();

    // The extra name's label and field are taken out of the grid each time. They are put back on
    // its last row only for a template with a nonzero second number; a zero hides them, and
    // IsAddFileNameShown and the file name depend on that.
    ui->gridFileName->removeWidget(ui->labelAddFileName);
    ui->gridFileName->removeWidget(ui->editAddFileName);
    if (templateSecondNumber != 0) {
        const int row = ui->gridFileName->rowCount() - 1;
        ui->gridFileName->addWidget(ui->labelAddFileName, row, 0);
        ui->gridFileName->addWidget(ui->editAddFileName, row, 1);
        ui->labelAddFileName->show();
        ui->editAddFileName->show();
    } else {
        ui->labelAddFileName->hide();
        ui->editAddFileName->hide();
    }

    // Instrument 0 shows the automatic transmission choice and 1 hides it; any other number leaves
    // it as the previous use set it.
    if (instrumentNumber == 0) {
        ui->groupAutomaticTransmission->show();
        ui->checkAutoSave->show();
    } else if (instrumentNumber == 1) {
        ui->groupAutomaticTransmission->hide();
        ui->checkAutoSave->hide();
    }

    LoadRecord();
    ui->editPrintID->clear();
    ui->editAddFileName->clear();
    UpdateSaveFileName();

    m_dateText = dateText;
    m_measureKind = measureKind;
    m_templateFirstNumber = templateFirstNumber;
    // Encoded files get the .mdz extension, others .txt. For example, template first number 0 with
    // measure kind 3 gives .mdz, while first number 1 with kind 3 gives .txt.
    m_encodedFile = templateFirstNumber == 0 && (measureKind == 2 || measureKind == 3);

    ShowStoredKind();
    ui->checkAutoSave->setChecked(m_record.AutoTransmission);
    UpdateListButtons();
}

void CVCMeasureDataSave::PrepareSetting()
{
    ui->groupFileName->hide();
    ui->pushSave->hide();
    ui->okButton->show();
    LoadRecord();
    ui->checkAutoSave->setChecked(m_record.AutoTransmission);
    ShowStoredKind();
    UpdateListButtons();
}

void CVCMeasureDataSave::LoadRecord()
{
    // The stored selection belongs only to the stored kind; the other kind starts at its first
    // entry. For example, SaveKind printer with SelectedIndex 2 gives printer index 2 and folder
    // index 0.
    m_record = *m_model->GetMeasureDataSaveSetting();
    m_folderIndex = 0;
    m_printerIndex = 0;
    (m_record.SaveKind == KindPrinter ? m_printerIndex : m_folderIndex) = m_record.SelectedIndex;

    m_folders.clear();
    for (const QString &folder : m_record.Folders) {
        if (!folder.isEmpty())
            m_folders << folder;
    }
    // After loading, the folder list is never empty: with no stored folder, the user's documents
    // data folder is offered.
    if (m_folders.isEmpty())
        m_folders << UserDocumentsDataDir();

    m_printers.clear();
    // Printers without a name are dropped, so unused record slots never become rows.
    for (const Setting::PrinterInfo &printer : m_record.Printers) {
        if (!printer.Name.isEmpty())
            m_printers << printer;
    }
}

// The rows of the previous use must not count as the current entry of the record just loaded.
void CVCMeasureDataSave::ShowStoredKind()
{
    ui->tableSaveList->clearContents();
    ui->tableSaveList->setRowCount(0);
    if (m_record.SaveKind == KindPrinter) {
        if (!ui->radioPrinter->isChecked())
            ui->radioPrinter->setChecked(true);
        else
            setPrinterInfo(true);
    } else {
        if (!ui->radioFolder->isChecked())
            ui->radioFolder->setChecked(true);
        else
            setFolderInfo(true);
    }
}

void CVCMeasureDataSave::SetPrintID(const QString &printId)
{
    ui->editPrintID->setText(printId);
}

void CVCMeasureDataSave::SetAddFileName(const QString &name)
{
    ui->editAddFileName->setText(name);
}

void CVCMeasureDataSave::SelectPrinterByAddress(const QString &address)
{
    m_printerAddress = address;
    if (address.isEmpty())
        return;
    // Checking the printer radio rebuilds the printer table first. With no printers it also opens
    // the add dialog, which m_printerAddress prefills.
    if (!ui->radioPrinter->isChecked())
        ui->radioPrinter->setChecked(true);
    // Searches every record slot, not the shown list, and the last matching slot wins; its slot
    // number is used as the table row only when such a row exists.
    int slot = -1;
    for (int i = 0; i < Setting::kMaxPrinterCount; ++i) {
        if (m_record.Printers[i].IPAddress == address)
            slot = i;
    }
    if (slot >= 0 && slot < ui->tableSaveList->rowCount())
        ui->tableSaveList->setCurrentCell(slot, 0);
}

// ---- The list of folders or printers --------------------------------------------------------------------------------

void CVCMeasureDataSave::setFolderInfo(bool checked)
{
    if (checked)
        ShowKind(KindFolder);
}

void CVCMeasureDataSave::setPrinterInfo(bool checked)
{
    if (!checked)
        return;
    ShowKind(KindPrinter);
    // Shown ahead of its exec, the dialog must be modal already: exec does not make a visible dialog modal.
    if (!isVisible())
        setWindowModality(Qt::ApplicationModal);
    show();
    // With no printer to choose, the add dialog opens at once; a rejected add leaves the list
    // empty.
    if (m_printers.isEmpty())
        addPrinterInfo();
}

// Rebuilds the printer table without showing the dialog or opening the add dialog, so deleting the
// last printer does not ask for a new one.
void CVCMeasureDataSave::setPrinterInfo()
{
    ShowKind(KindPrinter);
}

void CVCMeasureDataSave::ShowKind(int kind)
{
    QTableWidget *table = ui->tableSaveList;
    // The row that was current before the rebuild is kept as the remembered index of the kind
    // being left, so switching back returns to it.
    const int current = CurrentEntryIndex();
    if (current >= 0)
        (m_currentKind == KindFolder ? m_folderIndex : m_printerIndex) = current;
    m_currentKind = kind;
    m_selectedIndex = kind == KindFolder ? m_folderIndex : m_printerIndex;

    // clear also removes the headers, so they are set again for the new kind.
    table->clear();
    table->setRowCount(0);
    QList<QStringList> rows;
    if (kind == KindFolder) {
        table->setColumnCount(1);
        table->setHorizontalHeaderLabels({tr("Name")});
        table->setColumnWidth(0, kFolderColumnWidth);
        for (const QString &folder : qAsConst(m_folders))
            rows << QStringList{folder};
    } else {
        table->setColumnCount(3);
        table->setHorizontalHeaderLabels({tr("Name"), QStringLiteral("IP"), tr("Port")});
        for (int c = 0; c < 3; ++c)
            table->setColumnWidth(c, kPrinterColumnWidths[c]);
        for (const Setting::PrinterInfo &printer : qAsConst(m_printers))
            rows << QStringList{printer.Name, printer.IPAddress, printer.Port};
    }

    // A remembered index past the last row selects row 0: with index 5 and three rows, no r equals
    // 5.
    int selectRow = 0;
    table->setRowCount(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c) {
            auto *item = new QTableWidgetItem(rows.at(r).at(c));
            // Column 0 carries the entry's index in the working list; CurrentEntryIndex reads it
            // back.
            if (c == 0)
                item->setData(Qt::UserRole, r);
            table->setItem(r, c, item);
        }
        if (r == m_selectedIndex)
            selectRow = r;
    }
    if (table->rowCount() > 0)
        table->setCurrentCell(selectRow, 0);
    UpdateListButtons();
}

void CVCMeasureDataSave::UpdateListButtons()
{
    const int rows = ui->tableSaveList->rowCount();
    // Add is enabled only below the kind's maximum count, and Delete only with at least one row.
    const int limit = m_currentKind == KindFolder ? Setting::kMaxSaveFolderCount : Setting::kMaxPrinterCount;
    ui->pushAdd->setEnabled(rows < limit);
    ui->pushDelete->setEnabled(rows >= 1);
}

void CVCMeasureDataSave::SelectLastRow()
{
    const int rows = ui->tableSaveList->rowCount();
    if (rows > 0)
        ui->tableSaveList->setCurrentCell(rows - 1, 0);
}

// Gives -1 when no row is current or the row has no first cell.
int CVCMeasureDataSave::CurrentEntryIndex() const
{
    const QTableWidgetItem *item = ui->tableSaveList->item(ui->tableSaveList->currentRow(), 0);
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

void CVCMeasureDataSave::addFolderInfo()
{
    if (m_folders.size() >= Setting::kMaxSaveFolderCount)
        return;
    const QString folder = CUiPresenter::Current().ExistingDirectory(this, tr("Choose Folder"),
                                                                     FileDialogFolder(m_model->GetLastFolder()));
    if (folder.isEmpty())
        return;
    // A folder already listed with exactly the same text is not added again, yet it still becomes
    // the model's last folder.
    const QList<QTableWidgetItem *> listed = ui->tableSaveList->findItems(folder, Qt::MatchExactly);
    if (listed.isEmpty()) {
        m_folders << folder;
        setFolderInfo(true);
        SelectLastRow();
    }
    m_model->SetLastFolder(folder);
}

void CVCMeasureDataSave::addPrinterInfo()
{
    if (m_printers.size() >= Setting::kMaxPrinterCount)
        return;
    // The address from SelectPrinterByAddress is prefilled only when no stored printer already has
    // it.
    if (!m_printerAddress.isEmpty()) {
        bool known = false;
        for (const Setting::PrinterInfo &printer : m_record.Printers)
            known = known || printer.IPAddress == m_printerAddress;
        if (!known)
            m_printerAdd->SetIPAddress(m_printerAddress);
    }
    CenterOnWidget(m_printerAdd, this);
    if (CUiPresenter::Current().Exec(m_printerAdd) != QDialog::Accepted)
        return;
    Setting::PrinterInfo printer;
    m_printerAdd->GetPrinter(&printer.Name, &printer.Password, &printer.IPAddress, &printer.Port);
    // Once a new printer is accepted, the address is no longer offered to later adds.
    m_printerAddress.clear();
    m_printers << printer;
    setPrinterInfo(true);
    SelectLastRow();
}

void CVCMeasureDataSave::deleteFolderInfo()
{
    const int row = ui->tableSaveList->currentRow();
    // The current row equals the entry index because ShowKind fills rows in list order.
    if (row < 0 || row >= m_folders.size())
        return;
    // The rebuild keeps the removed row's number as the remembered index. Deleting row 2 of three
    // leaves two rows, so row 0 becomes current; deleting row 0 keeps row 0 current.
    m_folders.removeAt(row);
    setFolderInfo(true);
}

void CVCMeasureDataSave::deletePrinterInfo()
{
    const int row = ui->tableSaveList->currentRow();
    if (row < 0 || row >= m_printers.size())
        return;
    m_printers.removeAt(row);
    setPrinterInfo();
}

void CVCMeasureDataSave::pushAddClicked()
{
    if (ui->radioFolder->isChecked())
        addFolderInfo();
    else
        addPrinterInfo();
}

void CVCMeasureDataSave::pushDeleteClicked()
{
    if (ui->radioFolder->isChecked())
        deleteFolderInfo();
    else
        deletePrinterInfo();
}

// ---- File name ----------------------------------------------------------------------------------------------------

void CVCMeasureDataSave::editPrintIDEditingFinished()
{
    UpdateSaveFileName();
}

void CVCMeasureDataSave::editAddFileNameEditingFinished()
{
    UpdateSaveFileName();
}

// Judged against the dialog, so a dialog not shown yet answers as it will look.
bool CVCMeasureDataSave::IsAddFileNameShown() const
{
    return ui->editAddFileName->isVisibleTo(this);
}

void CVCMeasureDataSave::UpdateSaveFileName()
{
    const QString printId = ui->editPrintID->text();
    const QString addName = ui->editAddFileName->text();
    QString label;
    // The shown file name joins print ID and extra name with an underscore, so A12 and B give
    // A12_B. Without a print ID, the extra name alone is used only while its field is shown;
    // otherwise the name stays empty.
    if (!printId.isEmpty() && !addName.isEmpty())
        label = printId + QLatin1Char('_') + addName;
    else if (!printId.isEmpty())
        label = printId;
    else if (IsAddFileNameShown() && !addName.isEmpty())
        label = addName;
    ui->labelSaveFileName->setText(label);
}

// ---- Save, OK and closing ------------------------------------------------------------------------------------------

bool CVCMeasureDataSave::CheckSaveInput()
{
    // Checks run in this order and only the first failure is reported: location, then print ID,
    // then the composed name.
    if (ui->tableSaveList->rowCount() == 0 || ui->tableSaveList->currentRow() < 0) {
        m_model->ReportError(kNoSaveLocation, kMessageNoSaveLocation, false);
        return false;
    }
    if (ui->editPrintID->text().isEmpty()) {
        m_model->ReportError(kNoPrintId, kMessageNoPrintId, false);
        return false;
    }
    // The name becomes a file in the chosen folder: nothing that leaves it or cannot be a file name.
    if (!IsUsableDataGroupName(ui->labelSaveFileName->text())) {
        m_model->ReportError(kUnusableFileName, kMessageUnusableCharacter, false,
                             UnusableCharactersDetail(UnusableDataGroupNameCharacters(ui->labelSaveFileName->text())));
        return false;
    }
    return true;
}

void CVCMeasureDataSave::CollectRecord()
{
    m_record.FolderCount = 0;
    m_record.PrinterCount = 0;
    // Every slot of the fixed-size record arrays is written. Slots beyond the working lists get
    // default values, which LoadRecord skips as empty.
    for (int i = 0; i < Setting::kMaxSaveFolderCount; ++i)
        m_record.Folders[i] = m_folders.value(i);
    for (int i = 0; i < Setting::kMaxPrinterCount; ++i)
        m_record.Printers[i] = m_printers.value(i);
    m_record.PrintID = ui->editPrintID->text();
    // While the extra name is hidden, the stored one is left as it was.
    if (IsAddFileNameShown())
        m_record.AddFileName = ui->editAddFileName->text();
    m_record.AutoTransmission = ui->checkAutoSave->isChecked();
    m_record.SaveKind = ui->radioFolder->isChecked() ? KindFolder : KindPrinter;
    // With no current row, the first entry is stored.
    m_record.SelectedIndex = qMax(CurrentEntryIndex(), 0);
}

bool CVCMeasureDataSave::ConfirmOverwrite(const QString &folder, const QString &extension)
{
    // The listing shows only entries with the extension being written, hidden and system ones
    // included. The user is asked only when one has exactly the target's file name, and a No
    // answer cancels the save.
    const QString path =
        QStringLiteral("%1%2%3%4").arg(folder, QStringLiteral("/"), ui->labelSaveFileName->text(), extension);
    const QFileInfo info(path);
    const QStringList existing =
        QDir(info.absolutePath())
            .entryList({m_encodedFile ? QStringLiteral("*.mdz") : QStringLiteral("*.txt")},
                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!existing.contains(info.fileName()))
        return true;
    return CUiPresenter::Current().Ask(this, info.fileName() +
                                                 tr(" already exists. Are you sure you want to overwrite?"),
                                       QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void CVCMeasureDataSave::pushSaveClicked()
{
    UpdateSaveFileName();
    if (!CheckSaveInput())
        return;
    CollectRecord();

    const QString extension = m_encodedFile ? QStringLiteral(".mdz") : QStringLiteral(".txt");
    const bool toFolder = ui->radioFolder->isChecked();
    const int row = ui->tableSaveList->currentRow();
    if (toFolder) {
        m_chosenFolder = m_folders.value(row);
        if (!ConfirmOverwrite(m_chosenFolder, extension))
            return;
    } else {
        // A printer target is first written into the application's data folder and then uploaded;
        // no overwrite question is asked there.
        m_chosenFolder = AppDataDir();
    }
    m_fullPath = m_chosenFolder + QLatin1Char('/') + ui->labelSaveFileName->text() + extension;

    // Without the condition block the export is skipped, and -1 counts as a failure, so nothing is
    // saved or uploaded.
    const Setting::MeasureConditionSetting *conditions = m_model->GetMeasurementCondition(kSaveConditionBlock);
    const int result =
        conditions ? m_model->ExportDensityMeasureData(m_fullPath, m_dateText, m_templateFirstNumber, *conditions)
                   : -1;
    m_model->ReportError(result, kMessageWriteFailed, false, m_model->GetWriteFailure(result));
    // A failed write leaves the dialog open for another try.
    if (result != 0)
        return;
    if (toFolder)
        done(QDialog::Accepted);
    else
        StartUpload(m_fullPath);
}

void CVCMeasureDataSave::StartUpload(const QString &path)
{
    const Setting::PrinterInfo printer = m_printers.value(ui->tableSaveList->currentRow());
    CMeasureDataPrinterSave *uploader = CreatePrinterUploader(this);
    m_uploader = uploader;
    m_uploadPath = path;
    // While busy, Save and Cancel are disabled and done refuses to close, until EndUpload.
    SetBusy(true);
    connect(uploader, &CMeasureDataPrinterSave::Finished, this, &CVCMeasureDataSave::measureDataSaveFinished);
    // A refused upload never finishes: end it here so the dialog is free for another try.
    if (!uploader->Send(printer.IPAddress, printer.Port, printer.Password, path) && m_uploader == uploader) {
        // The detail is read before EndUpload releases the uploader. Reaching here with m_uploader
        // unchanged means Finished did not already end the upload during Send.
        const QString detail = uploader->FailureDetail();
        EndUpload();
        CUiPresenter::Current().Warn(this, FindMessageRecord(kMessagePrinterSaveFailed).text, detail);
    }
}

void CVCMeasureDataSave::measureDataSaveFinished(const int networkError, const int result, const QString &message)
{
    // Only the running upload ends the busy state.
    if (sender() && sender() != m_uploader)
        return;
    // FailureDetail is taken before EndUpload clears m_uploader; a direct call with no sender is
    // treated as the running upload's end.
    const QString detail = m_uploader ? m_uploader->FailureDetail() : QString();
    EndUpload();
    // Only a zero network error and a zero result close the dialog as accepted; otherwise it stays
    // open with a warning and the inputs enabled again.
    if (networkError == 0 && result == 0)
        done(QDialog::Accepted);
    else
        CUiPresenter::Current().Warn(this, message, detail);
}

void CVCMeasureDataSave::EndUpload()
{
    // The copy written for the upload is removed whatever the outcome.
    if (!m_uploadPath.isEmpty())
        QFile::remove(m_uploadPath);
    m_uploadPath.clear();
    m_fullPath.clear();
    // Disconnected before deletion, so a late Finished from this uploader cannot reach
    // measureDataSaveFinished.
    if (m_uploader) {
        m_uploader->disconnect(this);
        m_uploader->deleteLater();
        m_uploader = nullptr;
    }
    SetBusy(false);
}

void CVCMeasureDataSave::SetBusy(bool busy)
{
    m_busy = busy;
    ui->groupSaveLocation->setEnabled(!busy);
    ui->groupFileName->setEnabled(!busy);
    ui->pushSave->setEnabled(!busy);
    ui->cancelButton->setEnabled(!busy);
}

void CVCMeasureDataSave::pushOkClicked()
{
    CollectRecord();
    done(QDialog::Accepted);
}

void CVCMeasureDataSave::done(int r)
{
    // While an upload runs, every close through done is ignored, including reject and so Escape.
    if (m_busy)
        return;
    // An accepted close copies the widgets into m_record, so it holds the final choices
    // afterwards.
    if (r == QDialog::Accepted)
        CollectRecord();
    CVCDialog::done(r);
}
