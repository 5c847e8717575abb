// The chart-scanner side of the model: connection, instrument jobs and the forwarders to the controller.

#include "app/model.h"

#include "app/applicationdata.h"
#include "app/constants.h"
#include "app/documentdata.h"
#include "app/illuminantdata.h"
#include "app/orlosdkcontroller.h"
#include "app/recordhelpers.h"
#include "app/tanosdkcontroller.h"
#include "app/vexsdkcontroller.h"

#include <QDir>

#include <cstring>

// The windows' records mirror the library's field for field.
static_assert(sizeof(OrloStatusRecord) == sizeof(OrloStatus) &&
                  sizeof(OrloStatusRecord::Reserved0) == sizeof(OrloStatus::reserved0) &&
                  sizeof(OrloStatusRecord::Reserved1) == sizeof(OrloStatus::reserved1),
              "status record");
// The layout checks let GetOrloStatus and GetOrloDeviceList below copy the reserved, name and
// identity arrays with memcpy using either side's size. If the library changes a field's size, the
// build stops instead of truncating or overrunning the copy.
static_assert(sizeof(OrloDeviceRecord) == sizeof(OrloDeviceEntry) &&
                  sizeof(OrloDeviceRecord::Name) == sizeof(OrloDeviceEntry::name) &&
                  sizeof(OrloDeviceRecord::Identity) == sizeof(OrloDeviceEntry::identity),
              "device record");

namespace {

// Reads a fixed-size char field that may or may not end with a NUL. The text stops at the first
// NUL within size, or takes all size bytes when there is none.
QString FixedText(const char *bytes, int size)
{
    const void *end = std::memchr(bytes, 0, size_t(size));
    // With size 8, the bytes A, B, NUL and five more give "AB"; eight nonzero bytes give all eight
    // characters.
    const int n = end ? int(static_cast<const char *>(end) - bytes) : size;
    return QString::fromLocal8Bit(bytes, n);
}

// The density window lists the template's charts of the chart scanner, whose instrument number is 0.
constexpr int kScannerInstrument = 0;

// The scanner's kind 1 is USB, which the connection record calls kind 0 (port).
int ConnectionKindOfDevice(const OrloDeviceEntry &entry)
{
    // Every scanner kind other than 1 becomes connection kind 1, so a device kind of 0 or 2 both
    // give 1.
    return entry.kind == 1 ? 0 : 1;
}

} // namespace

// Looks for the stored device in the scanner's list in two passes. The first accepts only an exact
// match on both identity and connection kind, and returns the stored setting unchanged. The second
// takes the first device with the same identity and adapts the stored setting to the way that
// device is reached. record may be null when only the yes-or-no answer is needed.
bool CModel::FindConnectableOrloDevice(Setting::ConnectSetting *record)
{
    QList<OrloDeviceEntry> devices;
    // A failed list query and an empty list are treated alike: no device can be connected.
    if (m_orlo->GetDeviceList(&devices) != 0 || devices.isEmpty())
        return false;
    Setting::ConnectSetting candidate = m_applicationData->GetConnectionSetting();
    for (const OrloDeviceEntry &entry : devices) {
        if (FixedText(entry.identity, sizeof(entry.identity)) == candidate.DeviceName &&
            ConnectionKindOfDevice(entry) == candidate.ConnectionKind) {
            if (record)
                *record = candidate;
            return true;
        }
    }
    // The first pass found nothing, so a device with the stored identity but reached another way
    // is accepted with an adjusted setting.
    for (const OrloDeviceEntry &entry : devices) {
        if (FixedText(entry.identity, sizeof(entry.identity)) != candidate.DeviceName)
            continue;
        candidate.ConnectionKind = ConnectionKindOfDevice(entry);
        const QString address = FixedText(entry.name, sizeof(entry.name));
        // The device's name text goes into the field that matches its kind: Port for kind 0,
        // Address when AddressKind is 1, and NetworkName otherwise. The other fields keep their
        // stored values.
        if (candidate.ConnectionKind == 0)
            candidate.Port = address;
        else if (candidate.AddressKind == 1)
            candidate.Address = address;
        else
            candidate.NetworkName = address;
        if (record)
            *record = candidate;
        return true;
    }
    return false;
}

// With search, a device found in the scanner's list is tried first and saved when it connects; the
// stored setting is the fallback. Without search, the stored setting is used, and the name the
// scanner reports is saved over the stored name. Any failure is reported with message 4 and resets
// the scanner status to 0. The calibration check runs only when the scanner was not already
// connected before the call.
int CModel::ConnectOrlo(bool search)
{
    const bool wasConnected = m_orlo->IsConnected();
    const Setting::ConnectSetting stored = m_applicationData->GetConnectionSetting();
    int result = 0;
    if (search) {
        Setting::ConnectSetting found;
        const bool foundDevice = FindConnectableOrloDevice(&found);
        bool connected = false;
        if (foundDevice) {
            result = m_orlo->Connect(&found);
            if (result == 0) {
                connected = true;
                const int saved = m_applicationData->SetConnectionSetting(found);
                // ReportError shows nothing for a zero result, so only a failed save of the
                // setting reaches the user, as message 2.
                ReportError(saved, 2, false, GetSettingsFailure(saved));
            }
        }
        // Falls back to the stored setting if a found device refused to connect, or if nothing was
        // found and the scanner is not already connected. If nothing was found but a connection is
        // already up, result stays 0 and no connect is attempted.
        if (!connected && (foundDevice || !m_orlo->IsConnected())) {
            result = m_orlo->Connect(&stored);
            // A connection to a scanner whose system info differs from the stored name is undone
            // and becomes kIdentityMismatch.
            if (result == 0 && m_orlo->GetSystemInfo() != stored.DeviceName) {
                m_orlo->Disconnect();
                result = kIdentityMismatch;
            }
        }
    } else {
        result = m_orlo->Connect(&stored);
        if (result == 0) {
            Setting::ConnectSetting record = stored;
            // Without search, the stored setting is trusted to connect, and the name the scanner
            // gives back replaces the stored DeviceName before saving.
            record.DeviceName = m_orlo->GetSystemInfo();
            const int saved = m_applicationData->SetConnectionSetting(record);
            ReportError(saved, 2, false, GetSettingsFailure(saved));
        }
    }
    // Until a scanner has been chosen (the first start) the failure says why and what comes next: both windows
    // open the connection settings after it.
    QString chosen = stored.Port;
    // The same field choice as in FindConnectableOrloDevice: port, address or network name,
    // according to the stored kinds.
    if (stored.ConnectionKind != 0)
        chosen = stored.AddressKind == 1 ? stored.Address : stored.NetworkName;
    // The extra line appears only on failure and only when the chosen field is blank or holds only
    // whitespace.
    const QString detail = result != 0 && chosen.trimmed().isEmpty()
                               ? tr("No Orlo has been chosen yet. Choose yours in the connection settings that "
                                    "open next.")
                               : QString();
    ReportError(result, 4, false, detail);
    if (result != 0)
        SetOrloStatus(0);
    // A scanner that was already connected skips the calibration check, whatever the result.
    if (wasConnected)
        return result;
    if (result == 0) {
        OrloStatus status{};
        // If the status query fails, the calibration notice is skipped without any report.
        if (m_orlo->GetStatus(&status) == 0 && status.calibrationDue == 1)
            emit DetectPeriodCalibration();
    }
    return result;
}

// A missing controller counts as not connected, and the answer is an int, 1 or 0.
int CModel::IsOrloConnected() const
{
    return m_orlo && m_orlo->IsConnected() ? 1 : 0;
}

// A null record is passed on as null, so the library's result is returned without copying
// anything.
int CModel::GetOrloStatus(OrloStatusRecord *status)
{
    if (!status)
        return m_orlo->GetStatus(nullptr);
    // In and out: a call that fails before the library answers leaves the caller's record as it was.
    OrloStatus raw;
    // The caller's values go in first because the two record types differ, though their layouts
    // match (see the checks above).
    raw.deviceState = status->DeviceState;
    raw.stateFlag = status->StateFlag;
    raw.calibrationDue = status->CalibrationDue;
    std::memcpy(raw.reserved0, status->Reserved0, sizeof raw.reserved0);
    raw.state = status->State;
    std::memcpy(raw.reserved1, status->Reserved1, sizeof raw.reserved1);
    raw.otherComputer = status->OtherComputer;
    const int result = m_orlo->GetStatus(&raw);
    status->DeviceState = raw.deviceState;
    status->StateFlag = raw.stateFlag;
    status->CalibrationDue = raw.calibrationDue;
    std::memcpy(status->Reserved0, raw.reserved0, sizeof status->Reserved0);
    status->State = raw.state;
    std::memcpy(status->Reserved1, raw.reserved1, sizeof status->Reserved1);
    status->OtherComputer = raw.otherComputer;
    return result;
}

// The caller must provide storage laid out as an OrloSystemInfo, because the pointer is only cast.
int CModel::GetOrloSystemInfo(void *buffer)
{
    return m_orlo->GetSystemInfoRecord(static_cast<OrloSystemInfo *>(buffer));
}

int CModel::GetOrloPremeasurementError()
{
    return m_orlo->GetPremeasurementError();
}

// Reads back the pending flag that SetOrloChartHeld sets; without a controller the answer is 0.
int CModel::IsOrloDensityMeasurementActive() const
{
    return m_orlo ? m_orlo->GetDensityEndPending() : 0;
}

// The list is cleared before the query, so a failure leaves it empty rather than stale. A null
// list sends null to the library, and the loop then has nothing to copy. With report off, a
// failure comes back silently; with it on, the failure is shown as message 56.
int CModel::GetOrloDeviceList(QList<OrloDeviceRecord> *list, bool report)
{
    if (list)
        list->clear();
    QList<OrloDeviceEntry> devices;
    const int result = m_orlo->GetDeviceList(list ? &devices : nullptr);
    for (const OrloDeviceEntry &device : devices) {
        OrloDeviceRecord record;
        record.Kind = device.kind;
        std::memcpy(record.Name, device.name, sizeof record.Name);
        std::memcpy(record.Identity, device.identity, sizeof record.Identity);
        list->append(record);
    }
    if (report)
        ReportError(result, 56, false);
    return result;
}

int CModel::GetOrloNetworkSetting(OrloNetworkSetting *setting)
{
    // Reading and writing the network setting both report a failure as message 19.
    const int result = m_orlo->GetNetworkSetting(setting);
    ReportError(result, 19, false);
    return result;
}

int CModel::SetOrloNetworkSetting(const OrloNetworkSetting &setting)
{
    const int result = m_orlo->SetNetworkSetting(setting);
    ReportError(result, 19, false);
    return result;
}

int CModel::CreateBarcodeImage(const QString &path, SheetInfoRecord *record)
{
    return m_orlo->CreateBarcodeImage(path, record);
}

// These calls forward to the controller without reporting, so each caller must deal with a nonzero
// result.
int CModel::CalculateTileColor(float *lab, const float *block, int conditionId, int illuminantId, int observer)
{
    return m_orlo->CalculateLabWithOptions(lab, block, conditionId, illuminantId, observer);
}

int CModel::CalculatePatchValues(float *values, const float *block, const Setting::MeasureConditionSetting &conditions,
                                 int conditionId)
{
    return m_orlo->CalculatePatchValues(values, block, conditions, conditionId);
}

int CModel::CalculateReflectanceSpectrum(float *values, const float *block, int conditionId)
{
    return m_orlo->CalculateSpectrumForCondition(values, block, conditionId);
}

int CModel::DisconnectOrlo()
{
    return m_orlo->Disconnect();
}

int CModel::RestartOrloMeasurement()
{
    return m_orlo->StartMeasurement();
}

int CModel::StartOrloMeasurement(int option, bool secondVariant)
{
    return m_orlo->StartNextMeasurement(option, secondVariant);
}

int CModel::StartOrloRecognition(bool registration)
{
    return m_orlo->StartRecognition(registration ? 1 : 0);
}

int CModel::RestartOrloPatchRecognition(bool registration)
{
    return m_orlo->RestartRecognition(registration ? 1 : 0);
}

int CModel::ExitOrloMeasurement()
{
    return m_orlo->ExitMeasurement();
}

// Maps onto the controller's density end request flag. Without a controller, the call does
// nothing.
void CModel::SetOrloEjectAfterMeasurement(bool on)
{
    if (m_orlo)
        m_orlo->SetDensityEndRequest(on ? 1 : 0);
}

// Sets the pending flag that IsOrloDensityMeasurementActive reports.
void CModel::SetOrloChartHeld(bool on)
{
    if (m_orlo)
        m_orlo->SetDensityEndPending(on ? 1 : 0);
}

QString CModel::GetInstrumentSerialNumber(int kind)
{
    // Kind 0 answers with the Orlo's system info, kind 1 with the serial of m_tano, and kind 2
    // with the serial of m_vex. Any other kind gives an empty string.
    switch (kind) {
    case 0:
        return m_orlo->GetSystemInfo();
    case 1:
        return m_tano->GetSerialNumber();
    case 2:
        return m_vex->GetSerialNumber();
    default:
        return QString();
    }
}

bool CModel::GetSelectedChart(OrloSelectedChart *out)
{
    const ChartDefinitionDataSheets *chart = m_dataBuffer->GetChartDefinition();
    int job = 0;
    // Application states 7, 8, 12 and 13 take the job number from the density list, and every
    // other state takes it from the designation list. Both look up the selected chart id.
    if (m_appStatus == 7 || m_appStatus == 8 || m_appStatus == 13 || m_appStatus == 12) {
        const DensityBalanceData *record = m_documentData->FindDensityChart(m_selectedChartId);
        if (!record)
            return false;
        job = record->JobNumber;
    } else {
        const ChartDesigData *record = m_documentData->FindDesignationChart(m_selectedChartId);
        if (!record)
            return false;
        job = record->JobNumber;
    }
    // With out null, the call only tells whether the selected chart's record exists; the buffer's
    // chart definition is not read.
    if (out)
        DescribeForScanner(*chart, job, out);
    return true;
}

// Copies six fields: the job number from the record, and the rest from the buffer's chart
// definition.
void CModel::DescribeForScanner(const ChartDefinitionDataSheets &chart, int jobNumber, OrloSelectedChart *out)
{
    out->JobNumber = jobNumber;
    out->SheetCount = chart.SheetCount;
    out->Unit = chart.UNIT;
    out->Recog = chart.Recog;
    out->Diameter = chart.Diameter;
    out->Barcode = chart.Barcode;
}

// ---- Jobs ---------------------------------------------------------------------------------------------------------

int CModel::DeleteChartJob(int *jobNumber)
{
    // A missing pointer or a zero job counts as success without calling the scanner. Only a
    // successful delete zeroes the job number, so the record forgets the job; after a failure the
    // job is kept and can be deleted again.
    if (!jobNumber || *jobNumber == 0)
        return 0;
    const int result = m_orlo->DeleteJob(*jobNumber);
    if (result == 0)
        *jobNumber = 0;
    return result;
}

// The scanner job goes first, and a refusal there leaves the chart in place. A chart with no
// record or no job goes straight to the document delete, and a false from that delete becomes
// kDeleteFailed.
int CModel::DeleteDesignationChart(int id)
{
    if (ChartDesigData *record = m_documentData->FindDesignationChart(id)) {
        if (record->JobNumber != 0) {
            const int result = m_orlo->DeleteJob(record->JobNumber);
            if (result != 0)
                return result;
        }
    }
    return m_documentData->DeleteDesignationChart(id) ? 0 : kDeleteFailed;
}

int CModel::DeleteDensityChart(int id)
{
    if (DensityBalanceData *record = m_documentData->FindDensityChart(id)) {
        if (record->JobNumber != 0) {
            const int result = m_orlo->DeleteJob(record->JobNumber);
            if (result != 0)
                return result;
        }
    }
    return m_documentData->DeleteDensityChart(id) ? 0 : kDeleteFailed;
}

// Registers the buffer's chart definition under the selected id. The returned job number is stored
// only when the scanner accepts it and the record still exists, and a failure is reported as
// message 7.
int CModel::RegisterDesignationChartJob()
{
    int job = 0;
    int result = m_orlo->RegisterJob(m_selectedChartId, *m_dataBuffer->GetChartDefinition(), &job);
    if (result == 0) {
        if (ChartDesigData *record = m_documentData->FindDesignationChart(m_selectedChartId))
            record->JobNumber = job;
    }
    ReportError(result, 7, false);
    return result;
}

int CModel::RegisterDensityChartJob()
{
    // Taken from its file: a chart that can no longer be read must not become a job from what was loaded before.
    ChartDefinitionDataSheets chart;
    // The chart is read into a local copy, which is cleared on both the failure and the success
    // path, so nothing read here is kept.
    const int read = m_documentData->ReadDensityChart(m_selectedChartId, &chart);
    if (read != 0) {
        ClearChartDefinitionData(&chart);
        ReportError(read, 7, false, UnreadableDensityChartText(m_selectedChartId));
        return read;
    }
    int job = 0;
    int result = m_orlo->RegisterJob(m_selectedChartId, chart, &job);
    ClearChartDefinitionData(&chart);
    if (result == 0) {
        if (DensityBalanceData *record = m_documentData->FindDensityChart(m_selectedChartId))
            record->JobNumber = job;
    }
    ReportError(result, 7, false);
    return result;
}

QString CModel::UnreadableDensityChartText(int id) const
{
    const DensityBalanceData *record = m_documentData->FindDensityChart(id);
    return tr("The file of the density chart \"%1\" cannot be read: %2. Restore the file from a backup, or delete "
              "the chart in the Chart List and add it again from its file with Add Chart; then tick it again.")
        .arg(record ? record->ChartName : QString(), QDir::toNativeSeparators(m_documentData->DensityChartPath(id)));
}

// ---- Density sheets the window does not measure ---------------------------------------------------------------------

bool CModel::RefuseUnreadableDensityChart(int id)
{
    // The chart is read only to test whether it can be read. A readable chart gives false and no
    // signal; an unreadable one is refused with its name and native path, and gives true.
    ChartDefinitionDataSheets chart;
    const int read = m_documentData->ReadDensityChart(id, &chart);
    ClearChartDefinitionData(&chart);
    if (read == 0)
        return false;
    const DensityBalanceData *record = m_documentData->FindDensityChart(id);
    emit NoDensityChartForSheet(RefusedUnreadableChart, record ? record->ChartName : QString(),
                                QDir::toNativeSeparators(m_documentData->DensityChartPath(id)));
    return true;
}

// Density charts are searched first. A match in the current template with instrument 0 decides at
// once, whether as unreadable or as unregistered, while a match elsewhere only sets a flag. Then a
// designation match gives RefusedMainListChart. Otherwise the flag chooses RefusedNoTemplateChart,
// and without it RefusedUnlistedChart with the sheet's code.
void CModel::RefuseOwnCodeDensitySheet(const SheetInfoRecord &record)
{
    bool otherDensityChart = false;
    for (const DensityBalanceData &chart : *m_documentData->GetDensityCharts()) {
        if (!CodeNamesChart(record, chart.ChartName, chart.SheetCount))
            continue;
        if (chart.Template != m_densityTemplateIndex || chart.SecondNumber != kScannerInstrument) {
            otherDensityChart = true;
            continue;
        }
        // A ticked chart's sheet comes as its job; this one came without.
        if (!RefuseUnreadableDensityChart(chart.ID))
            emit NoDensityChartForSheet(RefusedUnregisteredChart, chart.ChartName);
        return;
    }
    for (const ChartDesigData &chart : *m_documentData->GetDesignationCharts()) {
        if (CodeNamesChart(record, chart.ChartName, chart.SheetCount)) {
            emit NoDensityChartForSheet(RefusedMainListChart, chart.ChartName);
            return;
        }
    }
    emit NoDensityChartForSheet(otherDensityChart ? RefusedNoTemplateChart : RefusedUnlistedChart,
                                SheetChartCode(record));
}

bool CModel::KeepDensityJobSheet(const SheetInfoRecord &record)
{
    // Measured from what was loaded before, the sheet would be stored under a chart the program cannot show.
    for (const DensityBalanceData &chart : *m_documentData->GetDensityCharts()) {
        // Only the first matching chart that holds a job is checked. If it is unreadable, the
        // sheet is refused and not kept; a sheet that matches no job-holding chart is kept.
        if (chart.JobNumber != 0 && CodeNamesChart(record, chart.ChartName, chart.SheetCount)) {
            if (RefuseUnreadableDensityChart(chart.ID))
                return false;
            break;
        }
    }
    // The sheet's text names the print ID and the printer that its measurement goes to.
    m_readBarcodes.append(record);
    return true;
}

int CModel::DeleteSelectedDesignationChartJob()
{
    // Both selected-job deletes look up the selected file id, not the selected chart id.
    ChartDesigData *record = m_documentData->FindDesignationChart(m_selectedFileId);
    return record ? DeleteChartJob(&record->JobNumber) : 0;
}

int CModel::DeleteSelectedDensityChartJob()
{
    DensityBalanceData *record = m_documentData->FindDensityChart(m_selectedFileId);
    return record ? DeleteChartJob(&record->JobNumber) : 0;
}

int CModel::DeleteAllDesignationChartJobs()
{
    // Every job is tried; the first failure is what the caller hears about.
    int first = 0;
    // The loop runs over a copy of the list, while each delete writes into the stored record found
    // again by its id, so the zeroed job number reaches the document.
    const QList<ChartDesigData> charts = *m_documentData->GetDesignationCharts();
    for (const ChartDesigData &chart : charts) {
        ChartDesigData *record = m_documentData->FindDesignationChart(chart.ID);
        const int result = record ? DeleteChartJob(&record->JobNumber) : 0;
        // Only the first nonzero result is kept: results 0, 12, 0 and 9 return 12.
        if (first == 0)
            first = result;
    }
    return first;
}

int CModel::DeleteAllDensityChartJobs()
{
    int first = 0;
    const QList<DensityBalanceData> charts = *m_documentData->GetDensityCharts();
    for (const DensityBalanceData &chart : charts) {
        DensityBalanceData *record = m_documentData->FindDensityChart(chart.ID);
        const int result = record ? DeleteChartJob(&record->JobNumber) : 0;
        if (first == 0)
            first = result;
    }
    return first;
}

int CModel::DeleteSelectedChartJob()
{
    // Nothing happens unless the user environment asks for jobs to be deleted after use.
    if (!m_applicationData->GetUserEnvironment().DeleteJobAfterUse)
        return 0;
    int id = 0;
    int *jobNumber = nullptr;
    const bool density = m_selectionKind == KindDensityChart || m_selectionKind == KindDensityMeasure;
    switch (m_selectionKind) {
    case KindDesignationChart:
    case KindDesignationMeasure: {
        // A selected chart is looked up by the selected file id, and a selected measurement by the
        // selected chart id.
        id = m_selectionKind == KindDesignationChart ? m_selectedFileId : m_selectedChartId;
        ChartDesigData *record = m_documentData->FindDesignationChart(id);
        jobNumber = record ? &record->JobNumber : nullptr;
        break;
    }
    case KindDensityChart:
    case KindDensityMeasure: {
        id = m_selectionKind == KindDensityChart ? m_selectedFileId : m_selectedChartId;
        DensityBalanceData *record = m_documentData->FindDensityChart(id);
        jobNumber = record ? &record->JobNumber : nullptr;
        break;
    }
    default:
        return 0;
    }
    if (!jobNumber || *jobNumber == 0)
        return 0;
    // The record forgets the job once the scanner has deleted it, so the chart can be registered again.
    const int result = DeleteChartJob(jobNumber);
    // Only a successful delete emits the check-off signal, with the id that was looked up.
    if (result == 0) {
        if (density)
            emit CheckOffDensityBalanceFromFileID(id);
        else
            emit CheckOffDesigChartFromFileID(id);
    }
    return result;
}

// ---- User illuminants at the scanner ------------------------------------------------------------------------------

int CModel::RegisterUserIlluminantToOrlo(int slot)
{
    // A slot out of range, or a slot whose number has no record, keeps kBadLightSource, which is
    // still reported as message 15.
    int result = kBadLightSource;
    const UserIlluminantSlots table = m_illuminantData->GetSlots();
    if (slot >= 0 && slot < kUserIlluminantSlotCount) {
        if (const EnvironLightData *record = m_illuminantData->GetRecord(table[size_t(slot)].Number)) {
            const EnvironLightData copy = *record;
            result = m_orlo->RegisterUserIlluminant(copy);
        }
    }
    ReportError(result, 15, false);
    return result;
}

int CModel::GetUserIlluminantForCondition(int conditionId, int illuminantId, EnvironLightData *out)
{
    int id = illuminantId;
    // An automatic illuminant is first resolved through the condition. The resolved id's user slot
    // is tried, and the condition's own user slot is tried only when the id has none.
    if (IsAutoIlluminant(id))
        id = AutoIlluminantFor(conditionId);
    int slot = IlluminantUserSlot(id);
    if (slot < 0)
        slot = MeasurementConditionUserSlot(conditionId);
    // The slot is range-checked before indexing the table. With out null, the call only tests that
    // a record exists.
    if (slot < 0 || slot >= kUserIlluminantSlotCount)
        return kBadLightSource;
    const EnvironLightData *record = m_illuminantData->GetRecord(m_illuminantData->GetSlots()[size_t(slot)].Number);
    if (!record)
        return kBadLightSource;
    if (out)
        *out = *record;
    return 0;
}
