/*
 * CModel is the single object the windows talk to. It owns the stores for installation resources,
 * settings, documents, diagnosis and user illuminants, plus the working buffer, the data-file
 * reader and writer, and three device controllers. Most methods forward to one of these; around
 * that, the model keeps the selected file, the chosen light source, the application status and the
 * handheld patch positions. Failures go out through ReportError with a numbered message, and store
 * signals are re-emitted as the model's own. The constructor comes first, then Initialize; the
 * Take functions then hand over what startup found, and Terminate saves the stores in a fixed
 * order.
 */
#include "app/model.h"

#include "app/constants.h"
#include "app/databuffer.h"
#include "app/diagnosedata.h"
#include "app/helpers.h"
#include "app/documentfiles.h"
#include "app/illuminantdata.h"
#include "app/language.h"
#include "app/messagetables.h"
#include "app/model_hosts.h"
#include "app/orlosdkcontroller.h"
#include "app/recordhelpers.h"
#include "app/refusalreasons.h"
#include "app/datafolder.h"
#include "app/storeconventions.h"
#include "app/storeio.h"
#include "app/tanosdkcontroller.h"
#include "app/texthelpers.h"
#include "app/unithelpers.h"
#include "app/vexsdkcontroller.h"
#include "files/outputimage.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

// The QR level and module size with which the scanner library draws the program's QR pictures.
constexpr int kBarcodeLevel = 1;
// The one module size behind both GetBarcodeSize and GetBarcodeInsetPixels, so the code size and
// its inset are always computed alike.
constexpr int kBarcodeModulePixels = 7;
// The QR picture's sizes are pixels at this resolution.
constexpr int kBarcodeDpi = 300;

// An empty name is refused here before NameFits ever sees it; every rename and name check of the
// model goes through this.
bool NameLengthOk(const QString &name)
{
    return !name.isEmpty() && NameFits(name);
}

// Equal when both lists have the same length and each pair matches in area, row and column. The
// same pointer, including two nulls, matches; a single null does not. For example, two lists of
// three that differ only in the column of entry 1 give false.
bool SamePositions(const QList<TanoSDK_PatchPosition *> &a, const QList<TanoSDK_PatchPosition *> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const TanoSDK_PatchPosition *p = a.at(i);
        const TanoSDK_PatchPosition *q = b.at(i);
        if (p == q)
            continue;
        if (!p || !q || p->area != q->area || p->row != q->row || p->column != q->column)
            return false;
    }
    return true;
}

} // namespace

// The Hosts object is made in the initializer list because every store below takes it. The buffer,
// the data file and the three controllers get no this argument; the destructor deletes them.
CModel::CModel(CLanguage *language, QStringList *arguments, QObject *parent)
    : QObject(parent), m_hosts(new Hosts(*this))
{
    Hosts *hosts = m_hosts.get();
    m_resourceData = new CResourceData(this);
    m_language = language;
    m_applicationData = new CApplicationData(hosts, this);
    m_documentData = new CDocumentData(hosts, this);
    m_diagnoseData = new CDiagnoseData(AppDataDir(), this);
    m_illuminantData = new CIlluminantData(AppDataDir(), this);
    m_dataBuffer = new CDataBuffer(hosts);
    m_dataFile = new CIODataFile(hosts);
    m_selectionKind = 0;
    m_selectedFileId = 0;
    m_selectedChartId = 0;
    // Stays -1 until set elsewhere; EmitDesignationMeasureItemBackColor sends whatever value it
    // holds.
    m_newMeasurementId = -1;
    m_orlo = new COrloSDKController(hosts);
    m_tano = new CTanoSDKController(hosts);
    m_vex = new CVexSDKController();
    m_appStatus = 0;
    m_orloStatus = 0;
    m_patchPositions = new QList<TanoSDK_PatchPosition *>();
    m_arguments = arguments;

    // Each store or controller signal is re-emitted as the CModel signal of the same name, so the
    // windows connect to the model only.
    connect(m_tano, &CTanoSDKController::HandyMeasurementFinished, this, &CModel::HandyMeasurementFinished);
    connect(m_applicationData, &CApplicationData::CurrentUserEnvironmentChanged, this,
            &CModel::CurrentUserEnvironmentChanged);
    connect(m_applicationData, &CApplicationData::UpdateDatalistColumn, this, &CModel::UpdateDatalistColumn);
    connect(m_documentData, &CDocumentData::CreateDesignationChartFinished, this,
            &CModel::CreateDesignationChartFinished);
    connect(m_documentData, &CDocumentData::UpdateDesignationChartFinished, this,
            &CModel::UpdateDesignationChartFinished);
    connect(m_documentData, &CDocumentData::CreateDesignationMeasureFinished, this,
            &CModel::CreateDesignationMeasureFinished);
    connect(m_documentData, &CDocumentData::UpdateDesignationMeasureFinished, this,
            &CModel::UpdateDesignationMeasureFinished);
    connect(m_documentData, &CDocumentData::CreateRecognitionMeasureFinished, this,
            &CModel::CreateRecognitionMeasureFinished);
    connect(m_documentData, &CDocumentData::UpdateRecognitionMeasureFinished, this,
            &CModel::UpdateRecognitionMeasureFinished);
    connect(m_documentData, &CDocumentData::CreateDensityChartFinished, this, &CModel::CreateDensityChartFinished);
    connect(m_documentData, &CDocumentData::UpdateDensityChartFinished, this, &CModel::UpdateDensityChartFinished);
    connect(m_documentData, &CDocumentData::CreateDensityMeasureFinished, this,
            &CModel::CreateDensityMeasureFinished);
    connect(m_documentData, &CDocumentData::UpdateDensityMeasureFinished, this,
            &CModel::UpdateDensityMeasureFinished);
    connect(m_documentData, &CDocumentData::ReadDesignationChartFinished, this,
            &CModel::ReadDesignationChartFinished);
    connect(m_documentData, &CDocumentData::ReadRecognitionMeasureFinished, this,
            &CModel::ReadRecognitionMeasureFinished);
}

// The positions list owns its entries, so they are deleted before the list itself.
CModel::~CModel()
{
    FreePatchPositions(m_patchPositions);
    delete m_patchPositions;
    m_patchPositions = nullptr;
    // Leaving the Lumet in remote mode would lock its keys after the program ends.
    if (m_vex->IsOpen())
        m_vex->CloseDevice();
    // Deleted only after CloseDevice above, which needs the controller alive.
    delete m_vex;
    m_vex = nullptr;
    delete m_tano;
    m_tano = nullptr;
    delete m_orlo;
    m_orlo = nullptr;
    m_readBarcodes.clear();
    delete m_dataFile;
    m_dataFile = nullptr;
    delete m_dataBuffer;
    m_dataBuffer = nullptr;
}

// ---- Life cycle ---------------------------------------------------------------------------------------------------

int CModel::Initialize(const QString &installFolder)
{
    // Each step that fails returns 1 at once. The steps after it are skipped, and m_initialized
    // stays false.
    const int failed = 1;
    if (m_resourceData->Initialize(installFolder) != 0)
        return failed;
    // The running program's lock made the folder already: an empty one is a first run too.
    const bool firstRun =
        QDir(AppDataDir()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (m_applicationData->Initialize() != 0)
        return failed;
    if (m_documentData->Initialize(firstRun) != 0)
        return failed;
    // Held until ReportStartCopyFailure reports it.
    m_startCopyFailure = m_documentData->TakeCopyFailure();
    if (m_diagnoseData->Initialize() != 0)
        return failed;
    if (m_illuminantData->Initialize() != 0)
        return failed;
    // The stores' unreadable files go aside now rather than at their first save, so that the user can be told
    // where they are.
    const auto note = [this](DamagedFile::Kind kind, Store::DamagedFileGuard &guard, const QString &path) {
        const QString unreadable = guard.Unreadable();
        if (guard.Blocked())
            m_damagedFiles.append({kind, path, QString(), unreadable.isEmpty(), unreadable, false, QString()});
        else if (guard.Marked())
            m_damagedFiles.append(
                {kind, path, guard.KeepAside(path), false, QString(), guard.TooLarge(), QString()});
    };
    note(DamagedFile::Settings, m_applicationData->DamagedFile(), m_applicationData->GetSettingFilePath());
    note(DamagedFile::UserIlluminants, m_illuminantData->DamagedFile(), m_illuminantData->FilePath());
    note(DamagedFile::Diagnosis, m_diagnoseData->DamagedFile(), m_diagnoseData->FilePath());
    // m_language may be null, as every language method here also allows.
    if (m_language)
        note(DamagedFile::Language, m_language->DamagedFile(), CLanguage::ChoiceFilePath());
    // A store file is named after its record (the language choice has no format version).
    for (const QString &path : {m_applicationData->GetSettingFilePath(), m_illuminantData->FilePath(),
                                m_diagnoseData->FilePath()}) {
        const QString record = QFileInfo(path).completeBaseName();
        const int version = Store::NewerFormatAt(path, record);
        if (version > 0)
            m_newerFiles.append({path, version, Store::FindVersionRow(record)->firstByte, QString()});
    }
    // The settings of condition 0 are handed to the m_orlo controller before startup counts as
    // done; if that fails, Initialize fails too.
    const Setting::MeasureConditionSetting conditions = m_applicationData->GetMeasurementCondition(0);
    if (m_orlo->SetOption(conditions, 0) != 0)
        return failed;
    m_initialized = true;
    return 0;
}

void CModel::ReportStartCopyFailure()
{
    // std::exchange empties the member, so a second call reports nothing.
    const QString failure = std::exchange(m_startCopyFailure, QString());
    if (!failure.isEmpty())
        ReportError(kDocumentCopyError, kSaveFailedMessage, false, failure);
}

// The member list is emptied by the swap. Document files the document store could not read are
// appended after the store files, with no kept-aside path.
QList<CModel::DamagedFile> CModel::TakeDamagedFiles()
{
    QList<DamagedFile> files;
    files.swap(m_damagedFiles);
    for (const CDocumentData::UnlistedFile &file : m_documentData->TakeUnreadableFiles())
        files.append({DamagedFile::Document, file.path, QString(), Store::NotRegularFileAt(file.path),
                      file.why.unreadable, false, file.why.damage});
    return files;
}

// records is built alongside files, so records.at(i) is always the record name of files[i]. Store
// files are named after their base name, and document files after the name the document store
// gives.
QList<CModel::NewerFile> CModel::TakeNewerFiles()
{
    QList<NewerFile> files;
    files.swap(m_newerFiles);
    // A store file is named after its record.
    QStringList records;
    for (const NewerFile &file : files)
        records << QFileInfo(file.path).completeBaseName();
    for (const Store::NewerFile &file : m_documentData->TakeNewerFiles()) {
        files.append({file.path, file.version, file.current, QString()});
        records << file.recordName;
    }
    // Copied aside now, unless saved over (and so kept) already, so that the user is told each copy's name; a
    // copy that cannot be made is tried again before the first save, which it refuses. A file an earlier run
    // copied aside as it is now was named to the user then.
    QList<NewerFile> told;
    // Every file is copied aside and removed from the member list. Only those whose copy was not
    // found from an earlier run are returned to be told.
    for (int i = 0; i < files.size(); ++i) {
        Store::KeepNewerFile(files[i].path, records.at(i));
        bool earlierRun = false;
        files[i].keptAs = Store::KeptNewerCopy(files[i].path, &earlierRun);
        if (!earlierRun)
            told.append(files[i]);
    }
    return told;
}

// Stores are saved in order: illuminants, diagnosis, documents, then settings. The first failure
// stops the rest, so a failed illuminant save leaves the settings unsaved. Any failure returns 2;
// failure gets a text only when the settings save failed.
int CModel::Terminate(QString *failure)
{
    int result = m_illuminantData->Terminate();
    if (result == 0)
        result = m_diagnoseData->Terminate();
    if (result == 0)
        result = m_documentData->Terminate();
    if (result == 0) {
        result = m_applicationData->Terminate();
        if (result != 0 && failure)
            *failure = m_applicationData->GetSaveFailure();
    }
    return result == 0 ? 0 : 2;
}

// ---- Status -------------------------------------------------------------------------------------------------------

int CModel::SetAppStatus(int status)
{
    // Returns the value just stored.
    m_appStatus = status;
    return m_appStatus;
}

// Status 0, 2-6 and 14-18 send UpdateOrloStatus, and 7-13 send UpdateOrloStatusDensity. Status 1,
// or any value above 18, sends nothing, though m_orloStatus is still updated; for example, status
// 9 goes to the density signal.
void CModel::SetOrloStatus(int state)
{
    m_orloStatus = state;
    const int s = m_appStatus;
    // Status 1 has no window to show the state in.
    if ((s == 0) || (s >= 2 && s <= 6) || (s >= 14 && s <= 18))
        emit UpdateOrloStatus(state);
    else if (s >= 7 && s <= 13)
        emit UpdateOrloStatusDensity(state);
}

// States 2, 8 and 9 share one text. Any state not listed, such as 0 or 1, gives an empty string.
QString CModel::GetOrloStatusText(int state)
{
    switch (state) {
    case 2:
    case 8:
    case 9:
        return tr("Waiting. please insert chart.");
    case 3:
        return tr("Feeding paper...");
    case 4:
        return tr("A fatal error has occurred.");
    case 5:
        return tr("Pre-scanning...");
    case 6:
        return tr("Pre-scanning completed.");
    case 7:
        return tr("Now measuring...");
    case 10:
        return tr("Cover is opened.");
    case 11:
        return tr("Paper is jammed.");
    case 12:
        return tr("Another PC is connecting.");
    default:
        return QString();
    }
}

// ---- Selection and view state -------------------------------------------------------------------------------------

int CModel::SelectFileID(int kind, int fileId, int chartId)
{
    m_selectionKind = kind;
    m_selectedFileId = fileId;
    // A recognition file has no chart id. For other kinds, a chart id below 1 falls back to the
    // file id: kind chart, file 7, chart 0 selects chart 7.
    if (kind == KindRecognition)
        m_selectedChartId = 0;
    else
        m_selectedChartId = chartId < 1 ? fileId : chartId;
    // Loads with the chart id kept, so a later ResetSelectFileID loads the same documents.
    if (fileId >= 1)
        return m_dataBuffer->Load(kind, fileId, m_selectedChartId);
    return 0;
}

// Reloads the stored selection into the buffer; with no file selected, nothing happens.
void CModel::ResetSelectFileID()
{
    if (m_selectedFileId >= 1)
        m_dataBuffer->Load(m_selectionKind, m_selectedFileId, m_selectedChartId);
}

// Both outputs may be null; the result is always 0.
int CModel::GetSelectedFileID(int *id, int *kind) const
{
    if (id)
        *id = m_selectedFileId;
    if (kind)
        *kind = m_selectionKind;
    return 0;
}

// The five selected-document getters all look up m_selectedFileId, whatever kind was selected, so
// only the getter that matches m_selectionKind finds the intended document.
ChartDesigData *CModel::GetSelectedDesignationChart()
{
    return m_documentData->FindDesignationChart(m_selectedFileId);
}

ChartDesigMeasureData *CModel::GetSelectedDesignationMeasurement()
{
    return m_documentData->FindDesignationMeasure(m_selectedFileId);
}

DensityBalanceData *CModel::GetSelectedDensityChart()
{
    return m_documentData->FindDensityChart(m_selectedFileId);
}

ChartDesigMeasureData *CModel::GetSelectedDensityMeasurement()
{
    return m_documentData->FindDensityMeasure(m_selectedFileId);
}

ChartRecogData *CModel::GetSelectedRecognitionMeasure()
{
    return m_documentData->FindRecognitionMeasure(m_selectedFileId);
}

int CModel::GetSelectionSource(int *mode) const
{
    if (mode)
        *mode = m_dataTreeMode;
    return 0;
}

int CModel::SetEnvironmentLightSource(int kind, int index)
{
    m_lightSource = kind;
    m_lightIndex = index;
    return 0;
}

int CModel::GetEnvironmentLightSource(int *kind, int *index) const
{
    if (kind)
        *kind = m_lightSource;
    if (index)
        *index = m_lightIndex;
    return 0;
}

void CModel::SetHandyScanMode(bool scanMode)
{
    m_handyScanMode = scanMode;
}

void CModel::FreePatchPositions(QList<TanoSDK_PatchPosition *> *list)
{
    if (!list)
        return;
    qDeleteAll(*list);
    list->clear();
}

// Takes ownership of the passed entries and always clears the caller's list, except when the list
// is the model's own. With equal positions, the old entries are kept and the new ones deleted. For
// example, old [a, b] and new [c, d] with the same area, row and column keep a and b and delete c
// and d. Otherwise the old entries are deleted and the new ones kept.
void CModel::SetHandyPatchPosition(QList<TanoSDK_PatchPosition *> &listPatchPosition)
{
    // Every emission hands over freshly allocated entries: keep the new ones when they differ, otherwise free them.
    if (&listPatchPosition == m_patchPositions)
        return;
    if (SamePositions(*m_patchPositions, listPatchPosition)) {
        for (TanoSDK_PatchPosition *entry : listPatchPosition) {
            if (!m_patchPositions->contains(entry))
                delete entry;
        }
        listPatchPosition.clear();
        return;
    }
    for (TanoSDK_PatchPosition *entry : *m_patchPositions) {
        if (!listPatchPosition.contains(entry))
            delete entry;
    }
    *m_patchPositions = listPatchPosition;
    listPatchPosition.clear();
}

// Only the pointers are copied. The model still owns the entries, which the next differing
// SetHandyPatchPosition or the destructor deletes.
void CModel::GetHandyPatchPositions(QList<TanoSDK_PatchPosition *> &positions)
{
    positions = *m_patchPositions;
}

bool CModel::IsMeasurementScreenActive() const
{
    // Statuses 0, 7 and 8 count as a measurement screen; 7 and 8 fall inside the density range of
    // SetOrloStatus.
    return m_appStatus == 0 || m_appStatus == 7 || m_appStatus == 8;
}

bool CModel::IsPosGapMode() const
{
    // Only an exact first argument after the program name counts; it needs at least two entries in
    // the list.
    return m_arguments && m_arguments->size() >= 2 && m_arguments->at(1) == QLatin1String("/PosGap");
}

void CModel::EmitMatchingMessage(int code)
{
    // Status 0 goes to the main window's box and status 7 to the density one; any other status
    // shows nothing.
    if (m_appStatus == 0)
        emit MatchingMessageBox(code);
    else if (m_appStatus == 7)
        emit MatchingMessageBoxDensity(code);
}

void CModel::EmitPatchColorUnmatch()
{
    emit DisplayMainWindowPatchColorUnmatchMessage();
}

void CModel::EmitReliableLow()
{
    emit DisplayMainWindowReliableLowMessage();
}

void CModel::EmitSetMainWindowChartCanvas(int value)
{
    emit SetMainWindowChartCanvas(value);
}

void CModel::EmitDesignationMeasureItemBackColor()
{
    // Sends m_newMeasurementId as it is, -1 included.
    emit SetDesignationMeasureItemBackColor(m_newMeasurementId);
}

void CModel::EmitMeasurementRestartEnable(bool enable)
{
    emit setMeasurementRestartEnable(enable);
}

// ---- Settings -----------------------------------------------------------------------------------------------------

const Setting::UserEnvironment *CModel::GetUserEnvironment() const
{
    return &m_applicationData->GetUserEnvironment();
}

Setting::UserEnvironment &CModel::CurrentUserEnvironment()
{
    // The store owns a non-const record; the document store may clear its data-group text.
    return const_cast<Setting::UserEnvironment &>(m_applicationData->GetUserEnvironment());
}

int CModel::SetUserEnvironment(const Setting::UserEnvironment &environment)
{
    return m_applicationData->SetSetting(environment);
}

const Setting::MeasureConditionSetting *CModel::GetMeasurementCondition(int i) const
{
    return &m_applicationData->GetMeasurementCondition(i);
}

int CModel::SetMeasureCondition(const Setting::MeasureConditionSetting &record, int i)
{
    return m_applicationData->SetMeasureCondition(record, i);
}

const Setting::MeasureDataSave *CModel::GetMeasureDataSaveSetting() const
{
    return &m_applicationData->GetMeasureDataSaveSetting();
}

int CModel::SetMeasureDataSaveSetting(const Setting::MeasureDataSave &record)
{
    return m_applicationData->SetMeasureDataSaveSetting(record);
}

int CModel::StorePrinterEntry(const Setting::PrinterInfo &entry)
{
    // The new printer counts and is saved at once: FindPrinter searches the counted entries only, so an
    // uncounted entry would be asked for again and lost at the next start.
    Setting::MeasureDataSave record = m_applicationData->GetMeasureDataSaveSetting();
    // A full list, or a negative count, stores nothing and returns 0.
    if (record.PrinterCount < 0 || record.PrinterCount >= Setting::kMaxPrinterCount)
        return 0;
    // The new entry takes the first uncounted slot, so the counted entries stay contiguous from
    // index 0.
    record.Printers[record.PrinterCount] = entry;
    ++record.PrinterCount;
    const int result = m_applicationData->SetMeasureDataSaveSetting(record);
    ReportError(result, 2, false, GetSettingsFailure(result));
    return result;
}

bool CModel::FindPrinter(const QString &address, Setting::PrinterInfo *entry) const
{
    return m_applicationData->FindPrinter(address, entry);
}

bool CModel::IsPrinterListFull() const
{
    return m_applicationData->IsPrinterListFull();
}

// configured is false when the field the connection kind uses is empty. Kind 0 uses Port;
// otherwise AddressKind 1 uses Address, and any other AddressKind uses NetworkName.
const Setting::ConnectSetting *CModel::GetConnectSetting(bool *configured) const
{
    const Setting::ConnectSetting &record = m_applicationData->GetConnectionSetting();
    if (configured) {
        *configured = true;
        QString text;
        if (record.ConnectionKind == 0)
            text = record.Port;
        else
            text = record.AddressKind == 1 ? record.Address : record.NetworkName;
        if (text.isEmpty())
            *configured = false;
    }
    return &record;
}

int CModel::SetConnectSetting(const Setting::ConnectSetting &record)
{
    const int result = m_applicationData->SetConnectionSetting(record);
    ReportError(result, 2, false, GetSettingsFailure(result));
    return result;
}

QByteArray CModel::GetWindowGeometry(int i) const
{
    return m_applicationData->GetWindowGeometry(i);
}

void CModel::SetWindowGeometry(const QByteArray &bytes, int i)
{
    m_applicationData->SetWindowGeometry(bytes, i);
}

QByteArray CModel::GetWindowState(int i) const
{
    return m_applicationData->GetWindowState(i);
}

void CModel::SetWindowState(const QByteArray &bytes, int i)
{
    m_applicationData->SetWindowState(bytes, i);
}

QByteArray CModel::GetWindowCheckState(int i) const
{
    return m_applicationData->GetPanelState(i);
}

void CModel::SetPanelState(const QByteArray &bytes, int i)
{
    m_applicationData->SetPanelState(bytes, i);
}

int CModel::GetOpenFilterIndex() const
{
    return m_applicationData->GetOpenFilterIndex();
}

void CModel::SetImportFilterIndex(int i)
{
    m_applicationData->SetImportFilterIndex(i);
}

int CModel::GetSaveFilterIndex() const
{
    return m_applicationData->GetSaveFilterIndex();
}

void CModel::SetExportFilterIndex(int i)
{
    m_applicationData->SetExportFilterIndex(i);
}

QString CModel::GetLastFolder() const
{
    return m_applicationData->GetLastFolder();
}

int CModel::SetLastFolder(const QString &folder)
{
    return m_applicationData->SetLastFolder(folder);
}

QString CModel::GetNextCalibrationTime() const
{
    return m_applicationData->GetNextCalibrationTime();
}

int CModel::SetNextCalibrationReminder(const QString &time)
{
    const int result = m_applicationData->SetNextCalibrationTime(time);
    ReportError(result, 2, false, GetSettingsFailure(result));
    return result;
}

int CModel::GetInstalledPresetLevel() const
{
    return m_applicationData->GetInstalledPresetLevel();
}

int CModel::GetPresetLevel() const
{
    return m_applicationData->GetPresetLevel();
}

bool CModel::IsDataFormatCurrent() const
{
    return m_applicationData->IsDataFormatCurrent();
}

// ---- Language -----------------------------------------------------------------------------------------------------

QString CModel::GetLanguageCode() const
{
    return m_language ? m_language->GetLanguageCode() : DefaultLanguageCode();
}

QString CModel::GetDefaultLanguageCode() const
{
    return m_language ? m_language->GetDefaultLanguageCode() : DefaultLanguageCode();
}

QStringList CModel::GetLanguageList() const
{
    return m_language ? m_language->GetLanguageList() : QStringList();
}

bool CModel::SetLanguage(const QString &code)
{
    if (!m_language)
        return false;
    // The code is set in memory even when the write below fails. The result is true whenever a
    // language object exists; a write failure only produces the message.
    m_language->SetLanguageCode(code);
    QString failure;
    if (!m_language->Write(&failure))
        ReportError(kLanguageWriteFailed, 2, false, failure);
    return true;
}

// ---- Documents ----------------------------------------------------------------------------------------------------

const QList<ChartDesigData> *CModel::GetDesignationCharts() const
{
    return m_documentData->GetDesignationCharts();
}

const QList<ChartDesigMeasureData> *CModel::GetDesignationMeasurements() const
{
    return m_documentData->GetDesignationMeasures();
}

const QList<ChartRecogData> *CModel::GetRecognitionMeasurements() const
{
    return m_documentData->GetRecognitionMeasures();
}

const QList<DensityBalanceData> *CModel::GetDensityCharts() const
{
    return m_documentData->GetDensityCharts();
}

const QList<ChartDesigMeasureData> *CModel::GetDensityMeasurements() const
{
    return m_documentData->GetDensityMeasures();
}

const QStringList *CModel::GetDataGroupNames() const
{
    return m_documentData->GetDataGroupNames();
}

int CModel::CreateDesignationChart(ChartDefinitionDataSheets *chart)
{
    return m_documentData->CreateDesignationChart(chart);
}

int CModel::UpdateDesignationChart(ChartDefinitionDataSheets *chart)
{
    // A null chart is refused before the store is reached. The update is keyed by
    // m_selectedChartId, which SelectFileID set, not by the file id.
    if (!chart)
        return kMissingArgument;
    return m_documentData->UpdateDesignationChartDefinition(m_selectedChartId, *chart);
}

int CModel::CombineDesignationCharts(const QList<int> &recognitionIds)
{
    // The recognition ids go straight to the document store, which combines those measures.
    return m_documentData->CombineRecognitionMeasures(recognitionIds);
}

int CModel::CreateDensityChart(int templateRow, int instrumentNumber, ChartDefinitionDataSheets *chart)
{
    return m_documentData->CreateDensityChart(templateRow, instrumentNumber, chart);
}

int CModel::UpdateDataGroupNames(const QStringList &names)
{
    return m_documentData->UpdateDataGroupNames(names);
}

QString CModel::GetNewDesignationChartName() const
{
    return m_documentData->GetNewDesignationChartName();
}

int CModel::DeleteDesignationMeasurement(int id)
{
    // The store's bool becomes 0 or kDeleteFailed; the same holds for the two deletes below.
    return m_documentData->DeleteDesignationMeasure(id) ? 0 : kDeleteFailed;
}

int CModel::DeleteDensityMeasurement(int id)
{
    return m_documentData->DeleteDensityMeasure(id) ? 0 : kDeleteFailed;
}

int CModel::DeleteRecognitionMeasurement(int id)
{
    return m_documentData->DeleteRecognitionMeasure(id) ? 0 : kDeleteFailed;
}

int CModel::ReadAllDocuments()
{
    return m_documentData->ReadAllDocuments();
}

int CModel::ReadDesignationChart(int id, ChartDefinitionDataSheets *chart)
{
    return m_documentData->ReadDesignationChart(id, chart);
}

int CModel::ReadDesignationMeasure(int id, int chartId, MeasurementDataSheets *measurement)
{
    return m_documentData->ReadDesignationMeasure(id, chartId, measurement);
}

int CModel::ReadDensityChart(int id, ChartDefinitionDataSheets *chart)
{
    return m_documentData->ReadDensityChart(id, chart);
}

int CModel::ReadDensityMeasure(int id, int chartId, MeasurementDataSheets *measurement)
{
    return m_documentData->ReadDensityMeasure(id, chartId, measurement);
}

int CModel::ReadRecognitionMeasure(int id, ChartDefinitionDataSheets *chart, MeasurementDataSheets *measurement)
{
    return m_documentData->ReadRecognitionMeasure(id, chart, measurement);
}

bool CModel::DesignationChartHasMeasurements(int id) const
{
    return m_documentData->DesignationChartHasMeasurements(id);
}

bool CModel::DensityChartHasMeasurements(int id) const
{
    return m_documentData->DensityChartHasMeasurements(id);
}

bool CModel::IsDesignationChartLimitReached() const
{
    return m_documentData->IsDesignationChartStoreFull();
}

bool CModel::IsMeasureDataLimitReached()
{
    return m_documentData->IsStoreFull();
}

// True when the store is full, in which case message 53 is reported; false when there is room,
// with nothing reported.
bool CModel::CheckDesignationChartLimit()
{
    if (!m_documentData->IsDesignationChartStoreFull())
        return false;
    ReportError(kChartStoreFull, 53, false);
    return true;
}

bool CModel::CheckDensityChartLimit()
{
    if (!m_documentData->IsDensityChartStoreFull())
        return false;
    ReportError(kChartStoreFull, 53, false);
    return true;
}

int CModel::CheckDesignationChartName(const QString &name)
{
    // Length is checked first, with message 6, so an empty name never reaches the character test.
    if (!NameLengthOk(name)) {
        ReportError(kBadChartName, 6, false);
        return kBadChartName;
    }
    const ChartDefinitionDataSheets *chart = m_dataBuffer->GetChartDefinition();
    // Checked against the chart in the working buffer, so the chart being named must be the one
    // loaded. The underscore is in the usable set only when Barcode is not 1.
    const QString usable = chart->Barcode == 1 ? QStringLiteral("[A-Za-z0-9 $%+\\-]")
                                               : QStringLiteral("[A-Za-z0-9 $%+\\-_]");
    QString unusable;
    KeepMatchingCharsListing(&unusable, name, usable);
    if (!unusable.isEmpty()) {
        // The box names the characters, which the user may not see as wrong ('/', ':', a tab).
        ReportError(kBadChartName, 47, false, UnusableCharactersDetail(unusable));
        return kBadChartName;
    }
    return 0;
}

int CModel::RenameDesignationChart(const QString &name)
{
    const int refused = CheckDesignationChartName(name);
    if (refused != 0)
        return refused;
    // On success, the buffer's copy takes the new name too, so IsChartNameChanged and later saves
    // of the buffer see it.
    const int result = m_documentData->RenameDesignationChart(m_selectedFileId, name);
    if (result == 0 && m_dataBuffer->GetChartDefinition()->ChartName != name)
        m_dataBuffer->GetChartDefinition()->ChartName = name;
    // A name the store could not keep goes back in the list: the user is told why.
    ReportError(result, 2, false, GetDocumentWriteFailure(result));
    return result;
}

int CModel::RenameDensityChart(const QString &name)
{
    // Both a bad length and a character outside printable ASCII give kBadChartName and message 6
    // without reaching the store.
    int result = kBadChartName;
    if (NameLengthOk(name) && IsPrintableAscii(name))
        result = m_documentData->RenameDensityChart(m_selectedFileId, name);
    // The loaded chart prints its pages' QR codes with its name; the scanner's job for it takes the stored one.
    if (result == 0 && m_selectionKind == KindDensityChart && m_dataBuffer->GetChartDefinition()->ChartName != name)
        m_dataBuffer->GetChartDefinition()->ChartName = name;
    ReportError(result, 6, false);
    return result;
}

int CModel::RenameDesignationMeasure(int id, const QString &name)
{
    // An invalid name never reaches the store and gets message 6. Store results get message 2 with
    // the write failure text.
    const int result = NameLengthOk(name) ? m_documentData->RenameDesignationMeasure(id, name) : kBadMeasurementName;
    if (result == kBadMeasurementName)
        ReportError(result, 6, false);
    else
        ReportError(result, 2, false, GetDocumentWriteFailure(result));
    return result;
}

int CModel::RenameDensityMeasure(int id, const QString &name)
{
    const int result = NameLengthOk(name) ? m_documentData->RenameDensityMeasure(id, name) : kBadMeasurementName;
    if (result == kBadMeasurementName)
        ReportError(result, 6, false);
    else
        ReportError(result, 2, false, GetDocumentWriteFailure(result));
    return result;
}

int CModel::RenameRecognitionMeasure(int id, const QString &name)
{
    const int result = NameLengthOk(name) ? m_documentData->RenameRecognitionMeasure(id, name) : kBadRecognitionName;
    if (result == kBadRecognitionName)
        ReportError(result, 6, false);
    else
        ReportError(result, 2, false, GetDocumentWriteFailure(result));
    return result;
}

int CModel::SetDesignationChartDiameter(int value)
{
    // The buffer's value changes before the store call and stays changed whatever the store
    // returns.
    m_dataBuffer->GetChartDefinition()->Diameter = value;
    return m_documentData->SetDesignationChartDiameter(m_selectedFileId, value);
}

int CModel::UpdateBarcodeSize()
{
    ChartDefinitionDataSheets *chart = m_dataBuffer->GetChartDefinition();
    // Only charts with Barcode 1 and allocated sheets are resized; any other chart returns 0 and
    // is not written.
    if (chart->Barcode != 1 || !chart->Sheets)
        return 0;
    // Each sheet gets a square code, with width equal to height. The pixel size from the resource
    // table, at level kBarcodeLevel and module kBarcodeModulePixels, is converted at 300 dpi.
    for (int i = 0; i < chart->SheetCount; ++i) {
        SheetInfoRecord record;
        FillSheetInfoRecord(&record, *chart, i);
        // The sheet keeps lengths in 0.01 mm, as the chart editor places the code; the table gives pixels.
        const int size = PixelsToUnitFixed(
            kUnitMm, m_resourceData->GetBarcodeSize(record, kBarcodeLevel, kBarcodeModulePixels), kBarcodeDpi);
        chart->Sheets[i].BarcodeWidth = size;
        chart->Sheets[i].BarcodeHeight = size;
    }
    // The whole buffer chart is written under m_selectedChartId, and UpdatedBarcodeData is emitted
    // only on success.
    const int result = m_documentData->UpdateDesignationChartDefinition(m_selectedChartId, *chart);
    if (result == 0)
        emit UpdatedBarcodeData();
    return result;
}

// ---- Working buffer -----------------------------------------------------------------------------------------------

ChartDefinitionDataSheets *CModel::GetChartDefinition()
{
    return m_dataBuffer->GetChartDefinition();
}

int CModel::QueryChartDefinition(ChartDefinitionDataSheets **chart)
{
    if (chart)
        *chart = m_dataBuffer->GetChartDefinition();
    return 0;
}

void CModel::CopyChartDefinition(ChartDefinitionDataSheets *out) const
{
    if (out)
        CopyChartDefinitionData(out, *m_dataBuffer->GetChartDefinition());
}

int CModel::GetMeasurementData(MeasurementDataSheets **measurement)
{
    return m_dataBuffer->GetMeasurement(measurement);
}

int CModel::ReplaceChartSheet(const ChartDefinitionData::Sheet &sheet, int index)
{
    return m_dataBuffer->ReplaceChartSheet(sheet, index);
}

int CModel::ReplaceMeasurementSheet(const MeasurementData &page, int index)
{
    return m_dataBuffer->ReplaceMeasurementSheet(page, index);
}

int CModel::SetSheetImage(const OrloImage *image, int pageMode)
{
    m_dataBuffer->SetSheetImage(image, pageMode);
    return 0;
}

void CModel::SetCurrentSheetIndex(int page)
{
    // A negative page becomes 0 before the unsigned conversion, so it can never wrap to a huge
    // index.
    m_dataBuffer->SetCurrentChartPageIndex(unsigned(qMax(page, 0)));
}

void CModel::SetPlannedSheetCount(unsigned count)
{
    m_dataBuffer->SetPlannedSheetCount(count);
}

QList<unsigned> CModel::GetChartPageNumbers() const
{
    return m_dataBuffer->GetChartPageNumbers();
}

QList<unsigned> CModel::GetMeasuredPageNumbers() const
{
    return m_dataBuffer->GetMeasuredPageNumbers();
}

unsigned CModel::GetCurrentRecordCount()
{
    return m_dataBuffer->GetCurrentRecordCount();
}

unsigned CModel::GetExpectedRecordCount()
{
    return m_dataBuffer->GetExpectedRecordCount();
}

unsigned CModel::GetCurrentChartPageIndex()
{
    return m_dataBuffer->GetCurrentChartPageIndex();
}

int CModel::GetMeasurementSheetCount()
{
    return m_dataBuffer->GetMeasurement()->SheetCount;
}

bool CModel::IsFirstSheet()
{
    return m_dataBuffer->IsFirstSheet();
}

bool CModel::IsAllSheetsMeasured()
{
    return m_dataBuffer->IsAllSheetsMeasured();
}

bool CModel::IsPageMeasured()
{
    return m_dataBuffer->IsCurrentPageComplete();
}

int CModel::BuildPageMeasurePoints(ChartDefinitionData::Sheet *targetSheet, MeasurementData *targetPage,
                                   const ChartDefinitionData::Sheet *sourceSheet, const MeasurementData *sourcePage,
                                   const QList<ChartDefinitionData::PatchColor> &removed)
{
    return m_dataBuffer->BuildPageMeasurePoints(targetSheet, targetPage, sourceSheet, sourcePage, removed);
}

void CModel::SetChartRowsColumnsSwapped(bool swapped)
{
    m_dataBuffer->SetRowsColumnsSwapped(swapped);
}

int CModel::GetCurrentSheet(ChartDefinitionData::Sheet **sheet)
{
    ChartDefinitionDataSheets *chart = m_dataBuffer->GetChartDefinition();
    const unsigned index = m_dataBuffer->GetCurrentChartPageIndex();
    // With no sheets, a null sheet array, or an index past the end, the result is kNoCurrentSheet;
    // for example, SheetCount 3 and index 3 is refused. sheet may be null to test only.
    if (chart->SheetCount <= 0 || !chart->Sheets || index >= unsigned(chart->SheetCount))
        return kNoCurrentSheet;
    if (sheet)
        *sheet = &chart->Sheets[index];
    return 0;
}

// The const overload delegates to the other one, so both apply the same bounds check.
int CModel::GetCurrentSheet(const ChartDefinitionData::Sheet **sheet)
{
    ChartDefinitionData::Sheet *current = nullptr;
    const int result = GetCurrentSheet(&current);
    if (result == 0 && sheet)
        *sheet = current;
    return result;
}

bool CModel::IsChartNameChanged(const QString &name)
{
    return m_dataBuffer->GetChartDefinition()->ChartName != name;
}

// ---- Diagnosis ----------------------------------------------------------------------------------------------------

void CModel::GetStandardValues(unsigned int *count, const StandardValueRecord **records) const
{
    m_diagnoseData->GetStandardValues(count, records);
}

int CModel::SetStandardValues(unsigned int count, const StandardValueRecord *records)
{
    return m_diagnoseData->SetStandardValues(count, records);
}

int CModel::SetStandardValueInfo(const TileSetInfo &info)
{
    return m_diagnoseData->SetStandardValueInfo(info.ModelIndex, info.SerialNumber, info.CreateTime);
}

const TileSetInfo &CModel::GetTileSetRecord() const
{
    return m_diagnoseData->GetTileSetRecord();
}

void CModel::GetToleranceValues(unsigned int *count, const ToleranceRecord **records) const
{
    m_diagnoseData->GetToleranceValues(count, records);
}

int CModel::SetToleranceValues(unsigned int count, const ToleranceRecord *records)
{
    return m_diagnoseData->SetToleranceValues(count, records);
}

void CModel::GetDiagnoseHistory(unsigned int *count, const DiagnoseHistoryRecord **records) const
{
    m_diagnoseData->GetDiagnoseHistory(count, records);
}

int CModel::SetDiagnoseHistory(unsigned int count, std::unique_ptr<DiagnoseHistoryRecord[]> records)
{
    return m_diagnoseData->SetDiagnoseHistory(count, std::move(records));
}

// ---- Installation resources ---------------------------------------------------------------------------------------

void CModel::GetAddFileName(QString &out, const QString &key) const
{
    out = m_resourceData->GetAddFileName(key);
}

QStringList CModel::GetTemplateList() const
{
    return m_resourceData->GetTemplateList();
}

QList<int> CModel::GetTemplateNumberList(int row) const
{
    return m_resourceData->GetTemplateNumberList(row);
}

int CModel::GetTemplateSecondNumber(int row) const
{
    return m_resourceData->GetTemplateSecondNumber(row);
}

int CModel::GetTemplateTextOutput(int row) const
{
    return m_resourceData->GetTemplateTextOutput(row);
}

QString CModel::GetDeviceCodeA(const SheetInfoRecord &record)
{
    return m_resourceData->GetDeviceCodeA(record);
}

QString CModel::GetDeviceCodeB(const SheetInfoRecord &record)
{
    return m_resourceData->GetDeviceCodeB(record);
}

int CModel::GetBarcodeInsetPixels() const
{
    // The inset scales with the same module size that GetBarcodeSize uses.
    return m_resourceData->GetBarcodeInsetPixels(kBarcodeModulePixels);
}

QStringList CModel::GetNoneExistNames() const
{
    return m_resourceData->GetNoneExistNames();
}

int CModel::GetBarcodeSize(const SheetInfoRecord &record) const
{
    return m_resourceData->GetBarcodeSize(record, kBarcodeLevel, kBarcodeModulePixels);
}

BarcodePlacement CModel::CheckBarcodePlacement(const ChartDefinitionDataSheets &chart) const
{
    // Both the inset and each page's code size are converted to lengths at 300 dpi with kUnitMm,
    // the same conversion UpdateBarcodeSize stores, so the placement check and the stored sizes
    // agree.
    const int inset = PixelsToUnitFixed(kUnitMm, GetBarcodeInsetPixels(), kBarcodeDpi);
    return ::CheckBarcodePlacement(
        chart,
        [&](int page) {
            SheetInfoRecord record;
            FillSheetInfoRecord(&record, chart, page);
            return PixelsToUnitFixed(kUnitMm, GetBarcodeSize(record), kBarcodeDpi);
        },
        inset);
}

InkChannelList CModel::GetReferenceColors() const
{
    return m_resourceData->GetReferenceColors();
}

float CModel::GetColorDefaultValue(int format) const
{
    return m_resourceData->GetColorDefaultValue(format);
}

float CModel::GetColorMaxValue(int format) const
{
    return m_resourceData->GetColorMaxValue(format);
}

float CModel::GetColorMinValue(int format) const
{
    return m_resourceData->GetColorMinValue(format);
}

QStringList CModel::GetColorChannelNames(int format) const
{
    return m_resourceData->GetColorChannelNames(format);
}

QStringList CModel::GetInstrumentNames() const
{
    return m_resourceData->GetInstrumentNames();
}

QString CModel::GetPageSizeName(int index) const
{
    return m_resourceData->GetPageSizeName(index);
}

QStringList CModel::GetPageSizeNames() const
{
    return m_resourceData->GetPageSizeNames();
}

int CModel::GetPageSizeWidth(int index) const
{
    return m_resourceData->GetPageSizeWidth(index);
}

int CModel::GetPageSizeHeight(int index) const
{
    return m_resourceData->GetPageSizeHeight(index);
}

int CModel::GetPageSizeMaxWidth(int index) const
{
    return m_resourceData->GetPageSizeMaxWidth(index);
}

int CModel::GetPageSizeMaxHeight(int index) const
{
    return m_resourceData->GetPageSizeMaxHeight(index);
}

int CModel::FindPaperSizeIndex(int width, int height) const
{
    return m_resourceData->FindPaperSizeIndex(width, height);
}

int CModel::FindPaperSizeIndexInUnit(int unit, int width, int height) const
{
    return m_resourceData->FindPaperSizeIndexInUnit(unit, width, height);
}

int CModel::GetMaxColumnCount() const
{
    return m_resourceData->GetMaxColumnCount();
}

int CModel::GetMaxRowCount() const
{
    return m_resourceData->GetMaxRowCount();
}

int CModel::GetMinRowColumnCount() const
{
    return m_resourceData->GetMinRowColumnCount();
}

int CModel::GetAreaLeftMin() const
{
    return m_resourceData->GetAreaLeftMin();
}

int CModel::GetAreaLeftMax() const
{
    return m_resourceData->GetAreaLeftMax();
}

int CModel::GetAreaTopMin() const
{
    // The top edge has a fixed minimum of 0; only its maximum comes from the resources.
    return 0;
}

int CModel::GetAreaTopMax() const
{
    return m_resourceData->GetAreaTopMax();
}

QPair<int, int> CModel::GetIso12642DefaultPosition(int id, int patchOrder) const
{
    return m_resourceData->GetIso12642DefaultPosition(id, patchOrder);
}

int CModel::GetIso12642LayoutLongSide() const
{
    return m_resourceData->GetIso12642LayoutLongSide();
}

int CModel::GetIso12642LayoutShortSide() const
{
    return m_resourceData->GetIso12642LayoutShortSide();
}

// ---- Chart files --------------------------------------------------------------------------------------------------

int CModel::ImportChartDefinition(ChartDefinitionDataSheets *chart, int *kind, int *count, const QString &fileName,
                                  int fileType)
{
    return m_dataFile->ImportChartDefinition(chart, kind, count, fileName, fileType);
}

int CModel::ImportChartDefinitionCgats(ChartDefinitionDataSheets *chart, const QString &fileName, int format)
{
    return m_dataFile->ImportCgatsChartWithFormat(chart, fileName, format);
}

int CModel::ImportChartDefinitionWithLayout(ChartDefinitionDataSheets *chart, const QString &fileName, int rows,
                                            int columns)
{
    return m_dataFile->ImportCgatsChartWithLayout(chart, fileName, rows, columns);
}

int CModel::ImportChartDefinitionTargetDescription(ChartDefinitionDataSheets *chart, const QString &fileName,
                                                   int rows, int columns)
{
    return m_dataFile->ImportTargetDefinitionWithLayout(chart, fileName, rows, columns);
}

QString CModel::GetImportNote() const
{
    return m_dataFile->LastImportNote();
}

QString CModel::GetImportFailureDetail() const
{
    return m_dataFile->LastFailureDetail();
}

int CModel::ExportChartDefinition(const QString &path, ChartDefinitionDataSheets *chart)
{
    // The writer's failure text is kept in m_writeFailure so that GetWriteFailure can name it.
    const int result = m_dataFile->WriteChartDefinition(path, chart);
    m_writeFailure = m_dataFile->LastWriteFailure();
    ReportError(result, 2, false, GetWriteFailure(result));
    return result;
}

QString CModel::Hosts::GetBarcodeImageFailure() const
{
    // Empty once the destructor has cleared m_orlo.
    return m_model.m_orlo ? m_model.m_orlo->LastBarcodeImageFailure() : QString();
}

int CModel::ExportChartImage(const QString &path, ChartDefinitionDataSheets *chart)
{
    // Unlike ExportChartDefinition, nothing is reported here; only m_writeFailure is kept for the
    // caller.
    const int result = m_dataFile->OutputChartImage(path, chart);
    m_writeFailure = m_dataFile->LastWriteFailure();
    return result;
}

QString CModel::GetSettingsFailure(int result) const
{
    if (result == 0)
        return QString();
    // Only SaveFailed carries the store's own text, and only when that text is non-empty; any
    // other result, or an empty text, gives RefusalReason(result). A result of 0 gives an empty
    // string.
    const QString failure = result == CApplicationData::SaveFailed ? m_applicationData->GetSaveFailure() : QString();
    return failure.isEmpty() ? RefusalReason(result) : failure;
}

QString CModel::GetDiagnoseSaveFailure(int result) const
{
    if (result == 0)
        return QString();
    const QString failure = result == kDiagnoseFileError ? m_diagnoseData->GetSaveFailure() : QString();
    return failure.isEmpty() ? RefusalReason(result) : failure;
}

QString CModel::GetIlluminantSaveFailure(int result) const
{
    if (result == 0)
        return QString();
    const QString failure = result == kIlluminantFileError ? m_illuminantData->GetSaveFailure() : QString();
    return failure.isEmpty() ? RefusalReason(result) : failure;
}

QString CModel::GetWriteFailure(int result) const
{
    if (result == 0)
        return QString();
    // m_writeFailure holds whatever the last write that sets it left, so a caller that wants a
    // fresh text clears it first, as ExportEnvironmentLight does.
    return m_writeFailure.isEmpty() ? RefusalReason(result) : m_writeFailure;
}

QString CModel::GetDocumentWriteFailure(int result) const
{
    // Only store failures (file, folder or delete) look at the folder and the store's text; any
    // other result goes straight to RefusalReason.
    const bool stored = result == kDocumentFileError || result == kDocumentFolderError || result == kDeleteFailed;
    // While the data folder's path names another folder, that is why, whatever the store noted last (a refused
    // read notes nothing).
    QString refused;
    if (stored && !DataFolder::WriteAllowed(AppDataDir(), &refused))
        return PathFailure(AppDataDir(), refused);
    const QString failure = stored ? LastDocumentWriteFailure() : QString();
    return failure.isEmpty() ? RefusalReason(result) : failure;
}

QString CModel::ChartImagePageFileName(const QString &path, int page)
{
    return COutputImage::PageFileName(path, page);
}

// ---- Data-file operations of later formats ------------------------------------------------------------------------

int CModel::WriteMeasurementExport(const QString &path, int format, const QString &dateText,
                                   const Setting::MeasureConditionSetting &conditions, const QVector<int> &conditionIds,
                                   const MeasurementDataSheets &measurement, const ChartDefinitionDataSheets &chart)
{
    const int result = m_dataFile->SaveMeasurementData(path, format, dateText, conditions, conditionIds.toList(),
                                                       measurement, chart);
    m_writeFailure = m_dataFile->LastWriteFailure();
    return result;
}

int CModel::WriteDensityMeasureFile(const QString &path, const QString &dateText, int templateFirstNumber,
                                    const Setting::MeasureConditionSetting &conditions,
                                    const MeasurementDataSheets &measurement, const ChartDefinitionDataSheets &chart)
{
    const int result =
        m_dataFile->SaveMeasureDataFile(path, dateText, templateFirstNumber, conditions, measurement, chart);
    m_writeFailure = m_dataFile->LastWriteFailure();
    return result;
}

int CModel::ReadLightSourceFile(EnvironLightData *record, const QString &path, int format, QString *detail)
{
    // Static on CIODataFile; the read uses no model state.
    return CIODataFile::ReadEnvironmentLightData(record, path, format, detail);
}

int CModel::WriteLightSourceFile(const QString &path, int format, const EnvironLightData &record)
{
    return CIODataFile::WriteEnvironmentLightData(path, format, record, &m_writeFailure);
}

// ---- Handheld instrument and Lumet --------------------------------------------------------------------------------

bool CModel::IsHandyConnected() const
{
    return m_tano->IsOpen();
}

void CModel::StartTanoPolling()
{
    // One poll per handheld run: a second start must not reset the button state of the running one.
    if (!m_tano->IsWaiting())
        m_tano->StartWaitButton();
}

void CModel::StopHandyPolling()
{
    m_tano->StopWaitButton();
}

int CModel::CloseTanoDevice()
{
    // Polling stops before the device closes.
    m_tano->StopWaitButton();
    return m_tano->CloseDevice();
}

int CModel::OpenTanoDevice(int *kind, int *serial)
{
    // An open device returns 0 at once, leaving kind and serial untouched; a failed open reports
    // message 10.
    if (m_tano->IsOpen())
        return 0;
    const int result = m_tano->OpenDevice(kind, serial);
    ReportError(result, 10, false);
    return result;
}

int CModel::OpenVexDevice(int *kind, int *serial)
{
    // The same pattern for the m_vex controller, with message 11.
    if (m_vex->IsOpen())
        return 0;
    const int result = m_vex->OpenDevice(kind, serial);
    ReportError(result, 11, false);
    return result;
}

void CModel::CloseVexDevice()
{
    m_vex->CloseDevice();
}

int CModel::GetVexStoredData(const EnvironLightData **records, int *count)
{
    // A failed read reports message 13.
    const int result = m_vex->ReadStoredData(records, count);
    ReportError(result, 13, false);
    return result;
}

// ---- User illuminants ---------------------------------------------------------------------------------------------

UserIlluminantSlots CModel::GetUserIlluminants() const
{
    return m_illuminantData->GetSlots();
}

void CModel::ClearUserLightList()
{
    m_userLights.clear();
}

void CModel::RebuildIlluminantList()
{
    // Copies the stored records into m_userLights, dropping any entries not yet handed back with
    // StoreUserIlluminantList. The methods that index by m_lightIndex call this first, so the
    // index always refers to the stored list.
    ClearUserLightList();
    for (int i = 0; i < m_illuminantData->GetRecordCount(); ++i)
        m_userLights.push_back(*m_illuminantData->GetRecord(i));
}

std::vector<EnvironLightData> CModel::GetUserLightList() const
{
    return m_userLights;
}

int CModel::GetSelectedEnvironmentLight(EnvironLightData *record)
{
    if (!record)
        return kMissingArgument;
    RebuildIlluminantList();
    // Kind 1 is the list: a negative index returns 0 and leaves record untouched, and an index at
    // or past the end, say 2 with two lights, gives kBadLightSource. Kinds 2 and 3 read from their
    // controllers, and a closed controller returns 0 with record untouched. Any other kind is
    // refused.
    switch (m_lightSource) {
    case 1:
        if (m_lightIndex < 0)
            return 0;
        if (m_lightIndex >= int(m_userLights.size()))
            return kBadLightSource;
        *record = m_userLights[size_t(m_lightIndex)];
        return 0;
    case 2:
        return m_tano->IsOpen() ? m_tano->GetUserIlluminant(record) : 0;
    case 3:
        return m_vex->IsOpen() ? m_vex->GetStoredRecord(record, m_lightIndex) : 0;
    default:
        return kBadLightSource;
    }
}

int CModel::StoreUserIlluminantList()
{
    // An empty list hands over a null array with count 0. The slots are rebuilt whether or not the
    // store accepted the list.
    const int count = int(m_userLights.size());
    std::unique_ptr<EnvironLightData[]> records;
    if (count > 0) {
        records = std::make_unique<EnvironLightData[]>(size_t(count));
        std::copy(m_userLights.begin(), m_userLights.end(), records.get());
    }
    const int result = m_illuminantData->SetEnvironLightData(count, std::move(records));
    m_illuminantData->RebuildSlots();
    return result;
}

int CModel::SaveUserIlluminantList()
{
    // Handing the list over writes the file.
    return StoreUserIlluminantList();
}

int CModel::ImportUserIlluminantFromInstrument(UserIlluminantSlot *slot, const QString &name)
{
    // The list itself cannot be an import source, and a closed handheld is refused before the
    // read.
    if (m_lightSource == 1)
        return kSourceIsList;
    if (m_lightSource == 2 && !m_tano->IsOpen())
        return kHandheldNotOpen;
    EnvironLightData record;
    const int read = GetSelectedEnvironmentLight(&record);
    if (read != 0)
        return read;
    // Tested after the read, because a closed m_vex makes the read return 0 with record untouched.
    if (m_lightSource == 3 && !m_vex->IsOpen())
        return kLumetNotOpen;
    // Before the append, the current size is exactly the index the new record will get, so the
    // selection follows it.
    m_lightIndex = int(m_userLights.size());
    QString kept;
    m_illuminantData->SetIlluminantName(&record, &kept, name, m_illuminantData->GetNewIlluminantNumber());
    if (slot)
        slot->Name = kept;
    m_userLights.push_back(record);
    return SaveUserIlluminantList();
}

int CModel::ImportUserIlluminantFromFile(UserIlluminantSlot *slot, const QString &path, int format,
                                         const QString &name)
{
    EnvironLightData record;
    QString detail;
    int result = ReadLightSourceFile(&record, path, format, &detail);
    // A refused file is named with its reason; a failure after the read is the store's.
    const QString refusal = result != 0 ? ImportRefusalText(path, result, detail) : QString();
    // The refusal text is made only for a failed read; a store failure after the read uses the
    // default text of message 14.
    if (result == 0) {
        record.Date = LightDateForStore(record.Date);
        QString given = name;
        // With no name given, the file's base name is used: for "/x/d65.txt" it is "d65", and for
        // "/a.b/light" the dot comes before the last slash, so the name is the whole "light".
        if (given.isEmpty()) {
            const int slash = path.lastIndexOf(QLatin1Char('/'));
            const int dot = path.lastIndexOf(QLatin1Char('.'));
            given = dot > slash ? path.mid(slash + 1, dot - slash - 1) : path.mid(slash + 1);
        }
        // Rebuilt before the append, so the new record goes after the stored ones and unsaved
        // entries are dropped.
        RebuildIlluminantList();
        QString kept;
        m_illuminantData->SetIlluminantName(&record, &kept, given, m_illuminantData->GetNewIlluminantNumber());
        if (slot)
            slot->Name = kept;
        m_userLights.push_back(record);
        m_lightIndex = int(m_userLights.size()) - 1;
        result = SaveUserIlluminantList();
    }
    ReportError(result, 14, false, refusal);
    return result;
}

int CModel::ReplaceUserIlluminantFromFile(EnvironLightData *record, int index, const QString &path, int format)
{
    RebuildIlluminantList();
    // The index is checked against the rebuilt list.
    if (index < 0 || index >= int(m_userLights.size()))
        return kBadLightSource;
    // The read starts from a copy of record, or of the stored entry when record is null.
    EnvironLightData read = record ? *record : m_userLights[size_t(index)];
    QString detail;
    int result = ReadLightSourceFile(&read, path, format, &detail);
    const QString refusal = result != 0 ? ImportRefusalText(path, result, detail) : QString();
    if (result == 0) {
        read.Date = LightDateForStore(read.Date);
        m_userLights[size_t(index)] = read;
        if (record)
            *record = read;
        result = SaveUserIlluminantList();
    }
    ReportError(result, 14, false, refusal);
    return result;
}

int CModel::RenameUserIlluminant(QString *name)
{
    if (!name)
        return kMissingArgument;
    if (!NameLengthOk(*name)) {
        ReportError(kBadIlluminantNameLength, 6, false);
        return kBadIlluminantNameLength;
    }
    static const QRegularExpression forbidden(QStringLiteral("[/\\\\:*?\"<>|]"));
    if (name->contains(forbidden)) {
        ReportError(kBadIlluminantName, 47, false);
        return kBadIlluminantName;
    }
    RebuildIlluminantList();
    if (m_lightIndex < 0 || m_lightIndex >= int(m_userLights.size()))
        return kBadLightSource;
    // Made unique against the other entries, with its own index left out, and handed back through
    // name.
    const QString kept = m_illuminantData->MakeUniqueName(*name, m_lightIndex);
    m_userLights[size_t(m_lightIndex)].Name = kept;
    *name = kept;
    return SaveUserIlluminantList();
}

int CModel::DeleteUserIlluminant()
{
    RebuildIlluminantList();
    if (m_lightIndex < 0 || m_lightIndex >= int(m_userLights.size()))
        return kBadLightSource;
    // m_lightIndex is left as it was, so after the erase it points at the entry that followed, or
    // past the end when the last entry was removed.
    m_userLights.erase(m_userLights.begin() + m_lightIndex);
    return SaveUserIlluminantList();
}

int CModel::ExportEnvironmentLight(const QString &path, int format)
{
    EnvironLightData record;
    // Cleared so that a failure in reading the selected light does not report a text left by an
    // earlier write.
    m_writeFailure.clear();
    int result = GetSelectedEnvironmentLight(&record);
    if (result == 0)
        result = WriteLightSourceFile(path, format, record);
    ReportError(result, 2, false, GetWriteFailure(result));
    return result;
}
