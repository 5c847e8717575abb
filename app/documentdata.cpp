/*
 * Keeps the run-time lists of designation charts, density charts, their measurements and the
 * recognition measurements, and maps each onto numbered files in the data folder. Chart files lie
 * directly in Chart or Density, each chart's measurements lie in a folder named by its number
 * under the current data group, and folder number 0 of Chart holds the recognitions. Reading first
 * counts every number in use from names alone, then lists each file's header; the counters it sets
 * feed TakeFreeNumber, which every create calls before it makes the folder and saves. Rewrites
 * read a document into a copy, change and save it, and only then update the list entry and emit
 * the matching signal. Appends keep the pages already written in m_written, checked against the
 * file's stamp, and deletes and folder changes go through DataFolder.
 */
#include "app/documentdata.h"

#include "app/applicationdata.h"
#include "app/colourhelpers.h"
#include "app/datafolder.h"
#include "app/partfile.h"
#include "app/recordhelpers.h"
#include "app/storablechart.h"
#include "app/storeio.h"
#include "app/texthelpers.h"
#include "app/unithelpers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>
#include <sys/stat.h>
#include <vector>

namespace {

// These are the kind folders, appended to m_dataFolder as they stand; chart files sit directly in
// them, and the data groups are their sub-folders.
const char kChartFolder[] = "/Chart";
const char kDensityFolder[] = "/Density";
// FileNumber compares the suffix exactly, so a different case or an extra extension makes a file
// no document at all.
const char kChartSuffix[] = "vrchart";
const char kMeasureSuffix[] = "vrmeas";
// The group used when Chart holds no group folder, and the fallback of CurrentDataGroup before any
// group is listed.
const char kDefaultGroup[] = "Data";
constexpr int kNumberWidth = 5;
// Recognition measurements live in the chart folder of this number. NameNumber gives 0 for its
// name, so no chart number ever falls on it.
constexpr int kRecognitionFolderNumber = 0;
// MakeUniqueChartName tries the suffixes -1 to -599 before giving up.
constexpr int kUniqueNameLimit = 599;
// Length unit values found in a chart file's header; a chart in inches is converted once, when it
// is read.
constexpr int kLengthUnitMm = 0;
constexpr int kLengthUnitInch = 1;

QString Number(int number)
{
    return ZeroPaddedNumber(number, kNumberWidth);
}

QString Now()
{
    // The same text form as the create times kept in the records.
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd hh:mm:ss"));
}

// A decimal name in 1 .. INT_MAX - 1 as a number; 0 for any other name.
int NameNumber(const QString &name)
{
    // Digits only, since toLongLong alone would also take a minus sign. An empty name passes the
    // loop but fails the conversion and gives 0; "00042" gives 42, and "2147483647" gives 0
    // because INT_MAX itself is refused.
    for (const QChar c : name)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    bool ok = false;
    const qlonglong value = name.toLongLong(&ok);
    return ok && value >= 1 && value < INT_MAX ? int(value) : 0;
}

// A document's number from its file name: a decimal base name in 1 .. INT_MAX - 1 and the exact suffix;
// 0 for any other file.
int FileNumber(const QString &fileName, const char *suffix)
{
    // For example, "00012.vrmeas" with kMeasureSuffix gives 12. ".vrmeas" fails because the dot is
    // first, "12.vrmeas.bak" because the text after the last dot is bak, and "a.12.vrmeas" because
    // its base name is not all digits.
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || fileName.mid(dot + 1) != QLatin1String(suffix))
        return 0;
    return NameNumber(fileName.left(dot));
}

// The numbered documents of a folder in name order.
CDocumentData::NumberedFileList NumberedFiles(const QString &folder, const char *suffix)
{
    CDocumentData::NumberedFileList files;
    // Only file entries, sorted by name. Names that are not numbered documents are skipped
    // silently, unlike in ListFolder, which keeps numbered names of other kinds.
    const QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString &name : names) {
        const int number = FileNumber(name, suffix);
        if (number > 0)
            files.append({number, folder + QLatin1Char('/') + name});
    }
    return files;
}

QStringList SubFolders(const QString &folder)
{
    // Hidden folders are walked too, so a number held by a hidden chart folder still counts as in
    // use.
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

// One listing of a folder: the highest document number among every name, whether or not the file can be read,
// the numbered regular files in name order, and the numbered names that are something else (never opened).
struct FolderListing {
    int highest = 0;
    CDocumentData::NumberedFileList files;
    QStringList others;
};

FolderListing ListFolder(const QString &folder, const char *suffix)
{
    FolderListing listing;
    // Every kind of entry is listed, hidden and system ones included, so a folder, link or other
    // object bearing a document's name still raises highest and its number is never given to a new
    // document.
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries) {
        const int number = FileNumber(entry.fileName(), suffix);
        listing.highest = std::max(listing.highest, number);
        // isFile follows a link to its target, so a link to a regular file is listed as a
        // document. Anything else that is numbered goes to others, which the readers note as
        // unreadable.
        if (number > 0 && entry.isFile())
            listing.files.append({number, folder + QLatin1Char('/') + entry.fileName()});
        else if (number > 0)
            listing.others.append(folder + QLatin1Char('/') + entry.fileName());
    }
    return listing;
}

// The highest numbers in use under a kind folder (D/Chart or D/Density), counted from names alone: chart files
// and the chart folders of every data group (measurements may outlive an unreadable or removed chart file), and
// the measurement files in the chart folders of the given group, the recognition folder apart. The same walk
// keeps the chart files and the given group's measurement files by chart folder name, so that the folders are
// listed once.
struct NumbersInUse {
    int charts = 0;
    int measures = 0;
    int recognitions = 0;
    CDocumentData::NumberedFileList chartFiles;
    QHash<QString, CDocumentData::NumberedFileList> measureFiles;
    QStringList others;
};

NumbersInUse CountNumbersInUse(const QString &kindFolder, const QString &group)
{
    NumbersInUse used;
    // Chart files come from the kind folder itself and are shared by every group.
    FolderListing charts = ListFolder(kindFolder, kChartSuffix);
    used.charts = charts.highest;
    used.chartFiles = std::move(charts.files);
    used.others = std::move(charts.others);
    for (const QString &groupName : SubFolders(kindFolder)) {
        const QString groupFolder = kindFolder + QLatin1Char('/') + groupName;
        // Chart folder names count toward the chart numbers in every group, but only the given
        // group's folders are opened.
        for (const QString &chartName : SubFolders(groupFolder)) {
            const int chart = NameNumber(chartName);
            used.charts = std::max(used.charts, chart);
            if (groupName != group)
                continue;
            // Every sub-folder of the given group is listed, numbered or not, and its files are
            // kept under the folder's own name; this is how the recognition folder's files reach
            // ReadRecognitionMeasures.
            FolderListing listing = ListFolder(groupFolder + QLatin1Char('/') + chartName, kMeasureSuffix);
            const int measure = listing.highest;
            used.measureFiles.insert(chartName, std::move(listing.files));
            used.others += listing.others;
            // One measurement counter serves all charts of the group, so a new measurement's
            // number lies above every number in any of its chart folders. A folder named neither
            // by a chart number nor as the recognition folder counts toward nothing. For example,
            // 00005/00002.vrmeas and 00000/00007.vrmeas give measures 2 and recognitions 7.
            if (chart > 0)
                used.measures = std::max(used.measures, measure);
            else if (chartName == Number(kRecognitionFolderNumber))
                used.recognitions = std::max(used.recognitions, measure);
        }
    }
    return used;
}

// The next number from *counter on whose paths nothing lies, and *counter moved past it. The counter was set
// when the documents were read; a file put there since (by hand, or by a program that did not know of this one) is
// never replaced by a new document.
int TakeFreeNumber(int *counter, const std::function<QStringList(int)> &paths)
{
    for (;;) {
        // A number is skipped when any of its paths exists, as a file or a folder, and the loop
        // runs until one is free. lstat looks at the path itself, so a dangling link on a
        // candidate path also counts as taken.
        const int number = NextId(counter, -1);
        const QStringList candidates = paths(number);
        if (std::none_of(candidates.begin(), candidates.end(), [](const QString &path) {
                struct stat status;
                return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
            }))
            return number;
    }
}

// Makes a folder; *made tells whether this call created it.
bool MakeFolder(const QString &path, bool *made)
{
    *made = false;
    // An existing folder is reported as not made, so a failed save never removes a folder that was
    // already there.
    if (QFileInfo(path).isDir())
        return true;
    QString reason;
    // DataFolder::MakePath refuses inside a data folder that no longer sits at its path; the
    // reason is kept through NoteDocumentFolderFailure so the user can be told.
    if (!DataFolder::MakePath(path, &reason)) {
        NoteDocumentFolderFailure(path, reason);
        return false;
    }
    *made = true;
    return true;
}

// Removes a folder only when this call made it and it is still empty.
void RemoveMadeFolder(const QString &path, bool made)
{
    // rmdir removes only an empty folder, so files put there since survive. The WriteAllowed check
    // keeps the removal away from a folder that has taken the held one's place.
    if (made && DataFolder::WriteAllowed(path))
        QDir().rmdir(path);
}

template <typename Record>
Record *FindByNumber(QList<Record> &list, int number)
{
    // A linear search that returns the first match. Callers change the entry in place through the
    // returned pointer.
    for (Record &record : list)
        if (record.ID == number)
            return &record;
    return nullptr;
}

template <typename Record>
Record *FindByJob(QList<Record> &list, int job)
{
    // JobNumber is carried across rereads and rewrites by ReadAllDocuments and
    // RewriteChartDocument, not taken from a file.
    for (Record &record : list)
        if (record.JobNumber == job)
            return &record;
    return nullptr;
}

template <typename Record>
bool RemoveByNumber(QList<Record> &list, int number)
{
    // Removes only the first entry with the number; false when there is none.
    for (int i = 0; i < list.size(); ++i) {
        if (list[i].ID == number) {
            list.removeAt(i);
            return true;
        }
    }
    return false;
}

// The reader and writer of each chart record kind, so that one rewrite serves both kinds.
int ReadChartDocument(ChartDesigData *record, ChartDefinitionDataSheets *chart, const QString &path)
{
    // These overloads pick the reader and the writer by record type, so the rewrite template calls
    // one name for both designation and density charts.
    return ReadChartFile(record, chart, path);
}

int ReadChartDocument(DensityBalanceData *record, ChartDefinitionDataSheets *chart, const QString &path)
{
    return ReadDensityChartFile(record, chart, path);
}

int SaveChartDocument(const QString &path, ChartDesigData *record, const ChartDefinitionDataSheets &chart,
                      const ChartDefinitionData::Sheet *page, int index)
{
    return SaveChartFile(path, record, chart, page, index);
}

int SaveChartDocument(const QString &path, DensityBalanceData *record, const ChartDefinitionDataSheets &chart,
                      const ChartDefinitionData::Sheet *page, int index)
{
    return SaveDensityChartFile(path, record, chart, page, index);
}

// Reads a chart document into a copy of record, lets change adjust the copy and writes it back with the
// replacement page; record takes the copy, keeping its run-time job number, only when both succeeded.
template <typename Record, typename Change>
int RewriteChartDocument(const QString &path, Record *record, const ChartDefinitionData::Sheet *page, int index,
                         Change change)
{
    // Both the header fields and the pages come from the file and are read into a copy, so a
    // failed read or write leaves *record as it was.
    Record changed = *record;
    ChartDefinitionDataSheets chart;
    int result = ReadChartDocument(&changed, &chart, path);
    // With a page, index must name an existing page. A negative index passes, and the page is then
    // appended.
    if (result == kDocumentOk && page && index >= chart.SheetCount)
        result = kDocumentInvalid;
    if (result == kDocumentOk) {
        change(changed, static_cast<const ChartDefinitionDataSheets &>(chart));
        result = SaveChartDocument(path, &changed, chart, page, index);
    }
    // The pages are freed on every path, success or not.
    ClearChartDefinitionData(&chart);
    if (result != kDocumentOk)
        return result;
    // The job number is taken from *record, whatever the read left in the copy.
    changed.JobNumber = record->JobNumber;
    *record = changed;
    return kDocumentOk;
}

// Reads a designation or density measurement into a copy of record, lets change adjust the copy and the pages
// (or refuse with a result) and writes it back with page, if any, appended; record takes the copy only when all
// succeeded.
template <typename Change>
int RewriteMeasureDocument(const QString &path, bool density, ChartDesigMeasureData *record,
                           const MeasurementData *page, Change change)
{
    // The change can refuse with its own result, for example for an invalid page order, and
    // nothing is written then.
    ChartDesigMeasureData changed = *record;
    MeasurementDataSheets measurement;
    int result = density ? ReadDensityMeasureFile(&changed, &measurement, path)
                         : ReadMeasureFile(&changed, &measurement, path);
    if (result == kDocumentOk)
        result = change(changed, measurement);
    if (result == kDocumentOk)
        result = density ? SaveDensityMeasureFile(path, &changed, measurement, page, -1)
                         : SaveMeasureFile(path, &changed, measurement, page, -1);
    // The pages are freed on every path; *record changes only after a successful write.
    ClearMeasureFileData(&measurement);
    if (result == kDocumentOk)
        *record = changed;
    return result;
}

// The preset density charts the installation ships, by the fields that identify them.
struct PresetRule {
    // name is matched against ChartName; file is the installation file, with its leading slash,
    // under the initial Density folder.
    const char *name;
    const char *file;
};
const PresetRule kA4Presets[] = {
    {"A4_1", "/00257.vrchart"}, {"A4_2", "/00258.vrchart"}, {"A4_3", "/00259.vrchart"}, {"A4_4", "/00260.vrchart"}};

// The installation file that replaces a user's density chart, or empty.
QString PresetFileFor(const DensityBalanceData &record)
{
    // There are two kinds of match: one exact rule on name, create time, template and second
    // number, and a family told apart by name whose create time contains "2018/", with template 7,
    // second number 0 and 506 patches. For example, "A4_2" of that family gives "/00258.vrchart".
    if (record.ChartName == QLatin1String("Type2_SRA3") &&
        record.CreateTime == QLatin1String("2015/01/01 00:00:00") && record.Template == 1 && record.SecondNumber == 1)
        return QStringLiteral("/00077.vrchart");
    if (!record.CreateTime.contains(QLatin1String("2018/")) || record.Template != 7 || record.SecondNumber != 0 ||
        record.ChartPatchCount != 506)
        return QString();
    for (const PresetRule &rule : kA4Presets)
        if (record.ChartName == QLatin1String(rule.name))
            return QLatin1String(rule.file);
    return QString();
}

// Installed preset level -> the smallest preset file number still to install.
int PresetThreshold(int installedLevel)
{
    // For example, level 1 makes preset files numbered 232 and up candidates for
    // InstallPresetsByLevel; any level outside 0 to 3 gives -1, and nothing is installed.
    switch (installedLevel) {
    case 0: return 120;
    case 1: return 232;
    case 2: return 241;
    case 3: return 310;
    default: return -1;
    }
}

} // namespace

CDocumentData::CDocumentData(CDocumentDataHost *host, QObject *parent, const QString &dataFolder,
                             const QString &initialDataFolder)
    : QObject(parent), m_host(host), m_dataFolder(dataFolder), m_initialDataFolder(initialDataFolder)
{
    // The pointer and list types are registered so that the signals carrying them can also pass
    // through queued connections.
    qRegisterMetaType<ChartDesigData *>("ChartDesigData*");
    qRegisterMetaType<ChartDesigMeasureData *>("ChartDesigMeasureData*");
    qRegisterMetaType<ChartRecogData *>("ChartRecogData*");
    qRegisterMetaType<DensityBalanceData *>("DensityBalanceData*");
    qRegisterMetaType<QList<ChartDesigData>>("QList<ChartDesigData>");
    qRegisterMetaType<QList<ChartDesigMeasureData>>("QList<ChartDesigMeasureData>");
    qRegisterMetaType<QList<ChartRecogData>>("QList<ChartRecogData>");
}

// ---- paths

QString CDocumentData::CurrentDataGroup() const
{
    // Read on each call, so every path follows the current group as soon as the settings change.
    // An unusable name falls back to the last listed group, or to Data before any group is read.
    const QString name = m_host->CurrentUserEnvironment().DataGroupName;
    if (IsUsableDataGroupName(name))
        return name;
    return m_groups.isEmpty() ? QLatin1String(kDefaultGroup) : m_groups.last();
}

QString CDocumentData::DesignationChartPath(int number) const
{
    // Chart files sit directly in Chart, outside any group, so a chart is shared by every group
    // while its measurements belong to one group.
    return m_dataFolder + QLatin1String(kChartFolder) + QLatin1Char('/') + Number(number) + QLatin1Char('.') +
           QLatin1String(kChartSuffix);
}

QString CDocumentData::DesignationChartFolder(int number) const
{
    return m_dataFolder + QLatin1String(kChartFolder) + QLatin1Char('/') + CurrentDataGroup() + QLatin1Char('/') +
           Number(number);
}

QStringList CDocumentData::DesignationChartPaths(int number) const
{
    // A folder left with the measurements of an earlier chart would give them to the new one.
    return {DesignationChartPath(number), DesignationChartFolder(number)};
}

QStringList CDocumentData::DensityChartPaths(int number) const
{
    return {DensityChartPath(number), DensityChartFolder(number)};
}

QString CDocumentData::DesignationMeasurePath(int chartNumber, int number) const
{
    // The path is <data>/Chart/<group>/<chart>/<number>.vrmeas, with both numbers written by
    // Number.
    return DesignationChartFolder(chartNumber) + QLatin1Char('/') + Number(number) + QLatin1Char('.') +
           QLatin1String(kMeasureSuffix);
}

QString CDocumentData::RecognitionFolder() const
{
    // Chart folder 0 of the current group, so recognitions too belong to one group.
    return DesignationChartFolder(kRecognitionFolderNumber);
}

QString CDocumentData::RecognitionMeasurePath(int number) const
{
    return DesignationMeasurePath(kRecognitionFolderNumber, number);
}

QString CDocumentData::DensityChartPath(int number) const
{
    return m_dataFolder + QLatin1String(kDensityFolder) + QLatin1Char('/') + Number(number) + QLatin1Char('.') +
           QLatin1String(kChartSuffix);
}

QString CDocumentData::DensityChartFolder(int number) const
{
    return m_dataFolder + QLatin1String(kDensityFolder) + QLatin1Char('/') + CurrentDataGroup() + QLatin1Char('/') +
           Number(number);
}

QString CDocumentData::DensityMeasurePath(int chartNumber, int number) const
{
    return DensityChartFolder(chartNumber) + QLatin1Char('/') + Number(number) + QLatin1Char('.') +
           QLatin1String(kMeasureSuffix);
}

// ---- start-up and reading

int CDocumentData::Initialize(bool firstRun)
{
    // Installation data that cannot be copied (a full disk, a folder the user may not write) leaves the program
    // without it, not without its start; the user is told which file could not be saved.
    if (firstRun && !CopyRecursively(m_initialDataFolder, m_dataFolder))
        m_copyFailure = LastDocumentWriteFailure();
    // Groups are read first, because the density counts and paths below use CurrentDataGroup.
    ReadDataGroups();
    // true lets a preset density chart whose bytes differ from the installed copy be replaced
    // while it is listed.
    int result = ReadDensityDocuments(true);
    if (result != kDocumentOk)
        return result;
    // With the data format current, neither the presets nor the density copy are looked at again.
    if (m_host->IsDataFormatCurrent())
        return kDocumentOk;
    const QString density = m_dataFolder + QLatin1String(kDensityFolder);
    // A Density folder with no numbered chart gets the installation's density folder copied in,
    // and is read again without the refresh, since its files just came from there.
    if (NumberedFiles(density, kChartSuffix).isEmpty()) {
        // Only the density presets: the rest of the first-run copy is already in place and is never overwritten.
        if (!CopyRecursively(m_initialDataFolder + QLatin1String(kDensityFolder), density) && m_copyFailure.isEmpty())
            m_copyFailure = LastDocumentWriteFailure();
        return ReadAllDensityDocuments();
    }
    // Otherwise only presets above the installed level are added, and the result of that install
    // is not passed on.
    InstallPresetsByLevel();
    return kDocumentOk;
}

void CDocumentData::ReadDataGroups()
{
    // Only visible folders are groups here, though the number counting walks hidden ones too. Name
    // order makes the last group the default.
    m_groups = QDir(m_dataFolder + QLatin1String(kChartFolder))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // This is a reference into the host's settings, so what is set here becomes the stored group
    // name.
    QString &current = m_host->CurrentUserEnvironment().DataGroupName;
    if (m_groups.isEmpty()) {
        m_groups = QStringList{QLatin1String(kDefaultGroup)};
        // With no group listed, the stored name is dropped, and the next lines set it to Data when
        // that name is usable.
        current.clear();
    }
    // The name is kept in the settings: were it left empty, a group added later would become the current one by
    // being last in the list, and after a restart the name order would choose another.
    if (current.isEmpty() && IsUsableDataGroupName(m_groups.last()))
        current = m_groups.last();
}

int CDocumentData::ReadAllDocuments()
{
    // The lists stay those of the folder held: a folder in its place is never listed as it.
    if (!DataFolder::ReadAllowed(m_dataFolder))
        return kDocumentFolderError;
    // Job numbers live only in memory. They are kept here by chart number and given back after the
    // reread, with 0 for a chart not seen before.
    QHash<int, int> jobs;
    for (const ChartDesigData &chart : m_charts)
        jobs.insert(chart.ID, chart.JobNumber);
    m_recognitions.clear();
    m_charts.clear();
    m_measures.clear();
    // The counters restart at 1 and are raised first from the names counted, then from each
    // document read.
    m_recognitionCounter = m_chartCounter = m_measureCounter = 1;
    // Counted before reading: a new document must never take the number of a file that cannot be read, nor of
    // one a failed walk did not reach.
    const NumbersInUse used = CountNumbersInUse(m_dataFolder + QLatin1String(kChartFolder), CurrentDataGroup());
    BumpIdCounter(&m_chartCounter, used.charts, -1);
    BumpIdCounter(&m_measureCounter, used.measures, -1);
    BumpIdCounter(&m_recognitionCounter, used.recognitions, -1);
    // Numbered names that are not regular files are noted as unreadable, each path once.
    for (const QString &path : used.others)
        NoteUnreadable(path);

    int result = ReadDesignationCharts(used.chartFiles, used.measureFiles);
    if (result == kDocumentOk) {
        // The signal carries the lists as values, before the job numbers are restored below.
        emit ReadDesignationChartFinished(m_charts, m_measures);
        // Recognitions come from the recognition folder's files gathered by the same walk, and are
        // read only when the designation read succeeded.
        result = ReadRecognitionMeasures(used.measureFiles.value(Number(kRecognitionFolderNumber)));
        if (result == kDocumentOk)
            emit ReadRecognitionMeasureFinished(m_recognitions);
    }
    for (ChartDesigData &chart : m_charts)
        chart.JobNumber = jobs.value(chart.ID, 0);
    return result;
}

// Reading makes no folder: a chart without its folder has no measurements in this group, and a group restored
// read-only is read as it is. The saves make the folders they write into.
int CDocumentData::ReadDesignationCharts(const NumberedFileList &charts,
                                         const QHash<QString, NumberedFileList> &measures)
{
    for (const auto &file : charts) {
        ChartDesigData record;
        int unit = kLengthUnitMm;
        ListedFile listed;
        // Only the header is listed here, with the length unit; the pages are read later, when a
        // document is opened.
        const int result = ListChartFile(&record, file.second, &unit, &listed);
        // A refusal, and a file written by a newer format, are both noted before the result is
        // looked at.
        NoteListed(file.second, result, listed);
        // The measurements of a chart that cannot be read are still the user's to see; opening one is refused.
        const auto unreadable = [&] {
            NoteUnreadable(file.second, listed);
            // These measurements keep this chart's number even though the chart does not enter
            // m_charts.
            ReadMeasureFolder(measures.value(Number(file.first)), file.first, false);
        };
        if (result != kDocumentOk) {
            unreadable();
            continue;
        }
        // The unit comes from the listing, so charts in millimetres skip the full read.
        if (unit == kLengthUnitInch) {
            // Rare: only such a chart is read whole, converted and written back.
            ChartDefinitionDataSheets chart;
            const int read = ReadChartFile(&record, &chart, file.second);
            if (read == kDocumentOk) {
                ConvertChartToMillimetres(&chart);
                // The converted chart is written back in place; whether that write succeeds does
                // not decide whether the chart is listed.
                SaveChartFile(file.second, &record, chart);
            }
            ClearChartDefinitionData(&chart);
            if (read != kDocumentOk) {
                // Its structure fitted the listing: what the full read refused is inside its pages.
                if (listed.unreadable.isEmpty() && read == kDocumentInvalid)
                    listed.damage = InvalidValueText();
                unreadable();
                continue;
            }
        }
        // The number comes from the file name, not from the file's contents, so no two listed
        // charts share a number.
        BumpIdCounter(&m_chartCounter, file.first, -1);
        record.ID = file.first;
        m_charts.append(record);
        ReadMeasureFolder(measures.value(Number(file.first)), file.first, false);
    }
    return kDocumentOk;
}

int CDocumentData::ReadMeasureFolder(const NumberedFileList &files, int chartNumber, bool density)
{
    // Designation and density measurements share this reader; the flag picks the list, the counter
    // and the file reader.
    QList<ChartDesigMeasureData> &list = density ? m_densityMeasures : m_measures;
    int &counter = density ? m_densityMeasureCounter : m_measureCounter;
    for (const auto &file : files) {
        ChartDesigMeasureData record;
        ListedFile listed;
        const int result = density ? ListDensityMeasureFile(&record, file.second, &listed)
                                   : ListMeasureFile(&record, file.second, &listed);
        NoteListed(file.second, result, listed);
        if (result != kDocumentOk)
            continue;
        BumpIdCounter(&counter, file.first, -1);
        record.ID = file.first;
        // The chart number is that of the folder, whatever the file holds.
        record.ChartID = chartNumber;
        list.append(record);
    }
    return kDocumentOk;
}

int CDocumentData::ReadRecognitionMeasures(const NumberedFileList &files)
{
    for (const auto &file : files) {
        ChartRecogData record;
        ListedFile listed;
        const int result = ListRecognitionFile(&record, file.second, &listed);
        NoteListed(file.second, result, listed);
        if (result != kDocumentOk)
            continue;
        BumpIdCounter(&m_recognitionCounter, file.first, -1);
        record.ID = file.first;
        // Recognitions belong to no chart.
        record.ChartID = 0;
        m_recognitions.append(record);
    }
    return kDocumentOk;
}

void CDocumentData::NoteUnreadable(const QString &path, const ListedFile &why)
{
    // A path is noted once per read, and never again after TakeUnreadableFiles has handed it out,
    // so a reread repeats no report.
    const bool noted = std::any_of(m_unreadable.begin(), m_unreadable.end(),
                                   [&path](const UnlistedFile &file) { return file.path == path; });
    if (!noted && !m_handedOverUnreadable.contains(path))
        m_unreadable.append({path, why});
}

void CDocumentData::NoteListed(const QString &path, int result, const ListedFile &listed)
{
    if (result != kDocumentOk)
        NoteUnreadable(path, listed);
    const bool noted = std::any_of(m_newer.begin(), m_newer.end(),
                                   [&path](const Store::NewerFile &file) { return file.path == path; });
    // A file whose version is above the current one is noted once in the same way, with its record
    // name for the report.
    if (listed.version > listed.current && !noted && !m_handedOverNewer.contains(path))
        m_newer.append({path, listed.version, listed.current, listed.recordName});
}

QList<CDocumentData::UnlistedFile> CDocumentData::TakeUnreadableFiles()
{
    QList<UnlistedFile> files;
    // swap leaves m_unreadable empty; the paths handed out are remembered so that later reads skip
    // them.
    files.swap(m_unreadable);
    for (const UnlistedFile &file : files)
        m_handedOverUnreadable.insert(file.path);
    return files;
}

QList<Store::NewerFile> CDocumentData::TakeNewerFiles()
{
    QList<Store::NewerFile> files;
    files.swap(m_newer);
    for (const Store::NewerFile &file : files)
        m_handedOverNewer.insert(file.path);
    return files;
}

int CDocumentData::ReadAllDensityDocuments()
{
    return ReadDensityDocuments(false);
}

int CDocumentData::ReadDensityDocuments(bool refreshPresets)
{
    // Refused when the held data folder no longer sits at its path; the density lists are then
    // left as they were.
    if (!DataFolder::ReadAllowed(m_dataFolder))
        return kDocumentFolderError;
    m_densityCharts.clear();
    m_densityMeasures.clear();
    // The counters restart at 1 and are raised from the names counted before any file is listed.
    m_densityChartCounter = m_densityMeasureCounter = 1;
    const NumbersInUse used = CountNumbersInUse(m_dataFolder + QLatin1String(kDensityFolder), CurrentDataGroup());
    BumpIdCounter(&m_densityChartCounter, used.charts, -1);
    BumpIdCounter(&m_densityMeasureCounter, used.measures, -1);
    for (const QString &path : used.others)
        NoteUnreadable(path);
    for (const auto &file : used.chartFiles) {
        DensityBalanceData record;
        ListedFile listed;
        int result = ListDensityChartFile(&record, file.second, &listed);
        // A replaced preset is listed from its new bytes; a newer version's file it replaced is named all the same.
        if (result == kDocumentOk && refreshPresets && RefreshPresetFile(file.second, record)) {
            NoteListed(file.second, result, listed);
            result = ListDensityChartFile(&record, file.second, &listed);
        }
        NoteListed(file.second, result, listed);
        // Unlike designation charts, a density chart that cannot be listed keeps its measurement
        // folder out of the lists.
        if (result != kDocumentOk)
            continue;
        BumpIdCounter(&m_densityChartCounter, file.first, -1);
        record.ID = file.first;
        m_densityCharts.append(record);
        ReadMeasureFolder(used.measureFiles.value(Number(file.first)), file.first, true);
    }
    return kDocumentOk;
}

// ---- data groups

int CDocumentData::UpdateDataGroupNames(const QStringList &names)
{
    // The first failure becomes the result, but every other name is still handled.
    int result = kDocumentOk;
    auto fail = [&result] {
        if (result == kDocumentOk)
            result = kDocumentFolderError;
    };
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names[i];
        // Names are matched by position: the same name at the same index is left alone.
        if (i < m_groups.size() && name == m_groups[i])
            continue;
        if (!IsUsableDataGroupName(name)) {
            fail();
            continue;
        }
        // A name past the end of the list is a new group; its folder is made in the loop below.
        if (i >= m_groups.size()) {
            m_groups.append(name);
            continue;
        }
        // Otherwise the group at this index is renamed in both kind folders, in each only where it
        // exists. For example, {Data, A} with names {Data, B, C}: Data stays, A becomes B under
        // Chart and Density, and C is added. Groups beyond the length of names are kept; nothing
        // is removed.
        const QString &old = m_groups[i];
        if (!IsUsableDataGroupName(old)) {
            fail();
            continue;
        }
        const QString chartFrom = m_dataFolder + QLatin1String(kChartFolder) + QLatin1Char('/') + old;
        const QString chartTo = m_dataFolder + QLatin1String(kChartFolder) + QLatin1Char('/') + name;
        const QString densityFrom = m_dataFolder + QLatin1String(kDensityFolder) + QLatin1Char('/') + old;
        const QString densityTo = m_dataFolder + QLatin1String(kDensityFolder) + QLatin1Char('/') + name;
        const bool moveChart = QFileInfo::exists(chartFrom);
        const bool moveDensity = QFileInfo::exists(densityFrom);
        // No rename is made inside a data folder that is no longer the held one.
        if (!DataFolder::WriteAllowed(m_dataFolder)) {
            fail();
            continue;
        }
        // A rename never replaces a folder that is already there.
        if ((moveChart && (QFileInfo::exists(chartTo) || !QDir().rename(chartFrom, chartTo)))) {
            fail();
            continue;
        }
        if (moveDensity && (QFileInfo::exists(densityTo) || !QDir().rename(densityFrom, densityTo))) {
            // The chart rename is undone so both kind folders keep the same group name; m_groups
            // keeps the old name too.
            if (moveChart)
                QDir().rename(chartTo, chartFrom);
            fail();
            continue;
        }
        m_groups[i] = name;
    }
    // The groups are the folders under Chart, and reading makes none: a group is kept by its folder, made as the
    // list is saved.
    for (const QString &name : qAsConst(m_groups)) {
        bool made = false;
        if (IsUsableDataGroupName(name) &&
            !MakeFolder(m_dataFolder + QLatin1String(kChartFolder) + QLatin1Char('/') + name, &made))
            fail();
    }
    return result;
}

// ---- creation

int CDocumentData::CreateDesignationChart(ChartDefinitionDataSheets *chart, bool emitSignal)
{
    // Refused before a number or a folder is taken: a file the reader refuses would be skipped at the next start.
    if (!IsStorableChart(*chart))
        return kDocumentInvalid;
    // The number must be free both as a chart file and as a chart folder of the current group.
    const int number = TakeFreeNumber(&m_chartCounter, [this](int n) { return DesignationChartPaths(n); });
    ChartDesigData record;
    record.ID = number;
    record.Kind = ChartDefinitionData::KindNormal;
    // An empty name becomes "Chart" with the number; any other name is made unique against the
    // listed charts, ignoring case.
    record.ChartName = chart->ChartName.isEmpty() ? QStringLiteral("Chart") + Number(number)
                                                  : MakeUniqueChartName(chart->ChartName, number);
    record.CreateTime = chart->CreateTime.isEmpty() ? Now() : chart->CreateTime;
    // Each new chart gets a new UUID, even when the caller's chart carried one.
    record.UUID = QUuid::createUuid().toString();
    record.SheetCount = chart->SheetCount;
    record.ChartPatchCount = chart->ChartPatchCount;
    record.Diameter = chart->Diameter;
    record.Recog = chart->Recog;

    // The folder is made before the file. On a failed save it is removed only when this call made
    // it and it is still empty.
    const QString folder = DesignationChartFolder(number);
    bool made = false;
    if (!MakeFolder(folder, &made))
        return kDocumentFolderError;
    const int result = SaveChartFile(DesignationChartPath(number), &record, *chart);
    if (result != kDocumentOk) {
        RemoveMadeFolder(folder, made);
        return result;
    }
    // The caller's chart takes the name, time and UUID stored in the file.
    chart->ChartName = record.ChartName;
    chart->CreateTime = record.CreateTime;
    chart->UUID = record.UUID;
    m_charts.append(record);
    // The signal carries a pointer to the new list entry.
    if (emitSignal)
        emit CreateDesignationChartFinished(&m_charts.last());
    return kDocumentOk;
}

int CDocumentData::CreateDensityChart(int templateNumber, int secondNumber, ChartDefinitionDataSheets *chart)
{
    if (!IsStorableChart(*chart))
        return kDocumentInvalid;
    // As with designation charts, the number must be free as the chart file and as the current
    // group's chart folder.
    const int number = TakeFreeNumber(&m_densityChartCounter, [this](int n) { return DensityChartPaths(n); });
    DensityBalanceData record;
    record.ID = number;
    record.Kind = ChartDefinitionData::KindDensity;
    record.Template = templateNumber;
    record.SecondNumber = secondNumber;
    // Density charts are always named by their number; the caller's name is not used.
    record.ChartName = QStringLiteral("DensityChart") + Number(number);
    record.CreateTime = chart->CreateTime.isEmpty() ? Now() : chart->CreateTime;
    record.UUID = QUuid::createUuid().toString();
    record.SheetCount = chart->SheetCount;
    record.ChartPatchCount = chart->ChartPatchCount;
    record.Diameter = chart->Diameter;

    const QString folder = DensityChartFolder(number);
    bool made = false;
    if (!MakeFolder(folder, &made))
        return kDocumentFolderError;
    const int result = SaveDensityChartFile(DensityChartPath(number), &record, *chart);
    if (result != kDocumentOk) {
        RemoveMadeFolder(folder, made);
        return result;
    }
    chart->Kind = ChartDefinitionData::KindDensity;
    chart->ChartName = record.ChartName;
    chart->CreateTime = record.CreateTime;
    chart->UUID = record.UUID;
    m_densityCharts.append(record);
    emit CreateDensityChartFinished(&m_densityCharts.last());
    return kDocumentOk;
}

int CDocumentData::CreateMeasure(int *number, int chartNumber, MeasurementDataSheets *measurement, bool density)
{
    // Refused before a number or a folder is taken; only the first page is written.
    const bool hasPage = measurement->SheetCount > 0 && measurement->Sheets;
    if (!IsStorableMeasurementFields(*measurement) || (hasPage && !IsStorableMeasuredPage(measurement->Sheets[0])))
        return kDocumentInvalid;
    // Measurement numbers come from one counter per kind shared by all charts, and need only be
    // free as the file path.
    const int id = TakeFreeNumber(density ? &m_densityMeasureCounter : &m_measureCounter, [&](int n) {
        return QStringList{density ? DensityMeasurePath(chartNumber, n) : DesignationMeasurePath(chartNumber, n)};
    });
    ChartDesigMeasureData record;
    record.ID = id;
    record.ChartID = chartNumber;
    record.ChartName = (density ? QStringLiteral("DensityMeas") : QStringLiteral("Meas")) + Number(id);
    record.CreateTime = Now();
    record.Diameter = measurement->Diameter;
    // Density measurements count their records by RecordCount and designation ones by
    // MeasuredCount; with no page the count is 0.
    record.RecordCount =
        hasPage ? (density ? measurement->Sheets[0].RecordCount : measurement->Sheets[0].MeasuredCount) : 0;
    // The caller's measurement takes the same count.
    measurement->RecordCount = record.RecordCount;

    const QString folder = density ? DensityChartFolder(chartNumber) : DesignationChartFolder(chartNumber);
    bool made = false;
    // A refused folder returns before anything is written; the number taken stays used up in the
    // counter.
    if (!MakeFolder(folder, &made))
        return kDocumentFolderError;
    const QString path = density ? DensityMeasurePath(chartNumber, id) : DesignationMeasurePath(chartNumber, id);
    // Only the first page goes into the new file (the page count is cut for the write); later pages are
    // appended by the updates.
    int result = kDocumentOk;
    {
        // Restored also when the write throws (bad_alloc): the caller's pages must stay whole.
        struct KeepCount {
            int *count;
            int saved;
            ~KeepCount() { *count = saved; }
        } keep{&measurement->SheetCount, measurement->SheetCount};
        // For example, a measurement of 3 pages is written with 1, and the count goes back to 3
        // when keep leaves the block.
        measurement->SheetCount = hasPage ? 1 : 0;
        result = density ? SaveDensityMeasureFile(path, &record, *measurement)
                         : SaveMeasureFile(path, &record, *measurement);
    }
    if (result != kDocumentOk) {
        RemoveMadeFolder(folder, made);
        return result;
    }
    // number may be null when the caller does not need it.
    if (number)
        *number = id;
    if (density) {
        m_densityMeasures.append(record);
        emit CreateDensityMeasureFinished(&m_densityMeasures.last());
    } else {
        m_measures.append(record);
        emit CreateDesignationMeasureFinished(&m_measures.last());
    }
    return kDocumentOk;
}

int CDocumentData::CreateDesignationMeasure(int *number, int chartNumber, MeasurementDataSheets *measurement)
{
    return CreateMeasure(number, chartNumber, measurement, false);
}

int CDocumentData::CreateDensityMeasure(int *number, int chartNumber, MeasurementDataSheets *measurement)
{
    return CreateMeasure(number, chartNumber, measurement, true);
}

int CDocumentData::CreateRecognitionMeasure(int *number, const ChartDefinitionDataSheets &chart,
                                            MeasurementDataSheets *measurement)
{
    // Both the chart and the measurement must be storable, since the file holds both.
    if (!IsStorableChart(chart) || !IsStorableMeasurement(*measurement))
        return kDocumentInvalid;
    const int id =
        TakeFreeNumber(&m_recognitionCounter, [this](int n) { return QStringList{RecognitionMeasurePath(n)}; });
    ChartRecogData record;
    record.ID = id;
    record.ChartName = QStringLiteral("Recog") + Number(id);
    record.CreateTime = Now();
    record.Diameter = chart.Diameter;
    // The record count is taken from the first page only when both the chart and the measurement
    // have one.
    const bool hasPage = chart.SheetCount > 0 && measurement->SheetCount > 0 && measurement->Sheets;
    record.RecordCount = hasPage ? measurement->Sheets[0].MeasuredCount : 0;

    const QString folder = RecognitionFolder();
    bool made = false;
    if (!MakeFolder(folder, &made))
        return kDocumentFolderError;
    // The chart and the measurement go into one recognition file.
    const int result = SaveRecognitionFile(RecognitionMeasurePath(id), &record, chart, *measurement);
    if (result != kDocumentOk) {
        RemoveMadeFolder(folder, made);
        return result;
    }
    if (number)
        *number = id;
    m_recognitions.append(record);
    emit CreateRecognitionMeasureFinished(&m_recognitions.last());
    return kDocumentOk;
}

// ---- rewrites

int CDocumentData::RewriteMeasure(int number, bool density, const MeasurementData *page,
                                  const std::function<void(ChartDesigMeasureData &)> &change)
{
    ChartDesigMeasureData *record = density ? FindDensityMeasure(number) : FindDesignationMeasure(number);
    // A number not in the list is refused before any file is touched.
    if (!record)
        return kDocumentFileError;
    if (page && !IsStorableMeasuredPage(*page))
        return kDocumentInvalid;
    // The path is built from the chart number in the record, under the current group.
    const QString path =
        density ? DensityMeasurePath(record->ChartID, number) : DesignationMeasurePath(record->ChartID, number);
    // The rewrite may keep the file's size and time; the next page must see its new header.
    if (m_written.number == number && m_written.density == density)
        ForgetWrittenPages();
    const int result = RewriteMeasureDocument(path, density, record, page,
                                              [&](ChartDesigMeasureData &changed, MeasurementDataSheets &) {
                                                  change(changed);
                                                  return kDocumentOk;
                                              });
    if (result != kDocumentOk)
        return result;
    if (density)
        emit UpdateDensityMeasureFinished(record);
    else
        emit UpdateDesignationMeasureFinished(record);
    return kDocumentOk;
}

bool CDocumentData::HoldsWrittenPages(int number, bool density, const QString &path) const
{
    // The kept pages serve only the same document at the same path, so a change of group moves the
    // path and forces a reread.
    if (m_written.number != number || m_written.density != density || m_written.path != path)
        return false;
    const FileStamp stamp = StampOf(path);
    // A negative size means the file is missing or not regular. Size, modification time, inode and
    // device must all agree with the stamp taken after the last write.
    return stamp.size >= 0 && stamp == m_written.stamp;
}

CDocumentData::FileStamp CDocumentData::StampOf(const QString &path)
{
    FileStamp stamp;
    struct stat info;
    // stat follows links; anything but a regular file gives the default stamp, whose size
    // HoldsWrittenPages refuses.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return stamp;
    stamp.size = qint64(info.st_size);
    // Nanoseconds, so two writes within one second are told apart where the file system keeps that
    // precision.
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + qint64(info.st_mtim.tv_nsec);
    stamp.inode = quint64(info.st_ino);
    stamp.device = quint64(info.st_dev);
    return stamp;
}

void CDocumentData::ForgetWrittenPages()
{
    m_written = WrittenPages();
}

// A scanner run appends its pages one by one: the file is rewritten whole (atomically, as every document), but
// from the pages kept since the last append, so a page costs the same whether it is the second or the
// twentieth. Only the first append of a run, or one after the file changed, reads the file.
int CDocumentData::AppendMeasurePage(int number, bool density, const MeasurementData &page)
{
    ChartDesigMeasureData *record = density ? FindDensityMeasure(number) : FindDesignationMeasure(number);
    if (!record)
        return kDocumentFileError;
    if (!IsStorableMeasuredPage(page))
        return kDocumentInvalid;
    const QString path =
        density ? DensityMeasurePath(record->ChartID, number) : DesignationMeasurePath(record->ChartID, number);
    // On the first append of a run, or when the file changed since the last one, the file is read
    // whole once.
    if (!HoldsWrittenPages(number, density, path)) {
        ForgetWrittenPages();
        // The stamp is taken before the read, so a change during the read makes the next append
        // read the file again.
        const FileStamp stamp = StampOf(path);
        // The header is read into a copy of the list entry, so a failed read leaves the entry as
        // it was.
        ChartDesigMeasureData header = *record;
        MeasurementDataSheets measurement;
        int result = density ? ReadDensityMeasureFile(&header, &measurement, path)
                             : ReadMeasureFile(&header, &measurement, path);
        // What the writer would refuse to write back is refused before anything is kept.
        if (result == kDocumentOk && !IsStorableMeasurement(measurement))
            result = kDocumentInvalid;
        if (result != kDocumentOk) {
            ClearMeasureFileData(&measurement);
            return result;
        }
        // Nothing is kept until the whole file has read back and passed the check above.
        WrittenPages read;
        read.density = density;
        read.number = number;
        read.path = path;
        read.stamp = stamp;
        read.header = header;
        read.mode = measurement.Mode;
        read.serialNumber = measurement.SerialNumber;
        read.barcodeText1 = measurement.BarcodeText1;
        read.barcodeText2 = measurement.BarcodeText2;
        // Each page is kept as MeasurementSheetBytes returns it, so later appends write the pages
        // again without rebuilding them.
        for (int i = 0; i < measurement.SheetCount; ++i)
            read.pages.push_back(MeasurementSheetBytes(measurement.Sheets[i]));
        ClearMeasureFileData(&measurement);
        m_written = std::move(read);
    }

    // For example, a header of 40 records and a page of 20 writes 60; m_written keeps 40 until the
    // write succeeds.
    ChartDesigMeasureData header = m_written.header;
    header.RecordCount += page.RecordCount;
    m_written.pages.push_back(MeasurementSheetBytes(page));
    const int result = SaveMeasurePageBytes(path, density, header, m_written.mode, m_written.serialNumber,
                                            m_written.pages, m_written.barcodeText1, m_written.barcodeText2);
    if (result != kDocumentOk) {
        // On failure the new page is dropped and the header is kept, so the cache still matches
        // what the last good write left.
        m_written.pages.pop_back();
        return result;
    }
    m_written.header = header;
    // The new stamp is taken at once, so the next append finds the cache current.
    m_written.stamp = StampOf(path);

    // Only the header fields an append can change are copied to the list entry.
    record->ChartName = header.ChartName;
    record->CreateTime = header.CreateTime;
    record->RecordCount = header.RecordCount;
    record->Diameter = header.Diameter;
    if (density)
        emit UpdateDensityMeasureFinished(record);
    else
        emit UpdateDesignationMeasureFinished(record);
    return kDocumentOk;
}

int CDocumentData::UpdateDesignationMeasure(int number, const MeasurementData &page)
{
    return AppendMeasurePage(number, false, page);
}

int CDocumentData::UpdateDensityMeasure(int number, const MeasurementData &page)
{
    return AppendMeasurePage(number, true, page);
}

int CDocumentData::ReorderDesignationMeasurePages(int number, const QList<int> &pageNumbers)
{
    ChartDesigMeasureData *record = FindDesignationMeasure(number);
    if (!record)
        return kDocumentFileError;
    return RewriteMeasureDocument(
        DesignationMeasurePath(record->ChartID, number), false, record, nullptr,
        [&](ChartDesigMeasureData &, MeasurementDataSheets &measurement) {
            // Only a permutation of 1..n moves pages; anything else would lose one or write past the pages.
            const int count = measurement.SheetCount;
            // pageNumbers[i] is the new position of page i, counted from 1. For example, with 3
            // pages, {2, 3, 1} moves page 1 to position 2, page 2 to 3 and page 3 to 1; {1, 1, 3}
            // is refused.
            QVector<bool> seen(count, false);
            bool valid = pageNumbers.size() == count;
            for (int i = 0; valid && i < count; ++i) {
                const int target = pageNumbers[i];
                valid = target >= 1 && target <= count && !seen[target - 1];
                if (valid)
                    seen[target - 1] = true;
            }
            if (!valid)
                return kDocumentInvalid;
            // At least one slot, so a file with no pages still gets an array.
            std::unique_ptr<MeasurementData[]> ordered = NewMeasurementPages(size_t(std::max(count, 1)));
            for (int i = 0; i < count; ++i)
                ordered[pageNumbers[i] - 1] = std::move(measurement.Sheets[i]);
            measurement.Sheets = std::move(ordered);
            return kDocumentOk;
        });
}

int CDocumentData::RewriteChart(ChartDesigData *record, const std::function<void(ChartDesigData &)> &change)
{
    // Header-only changes to a designation chart go through here, with no page.
    const int result = RewriteChartDocument(DesignationChartPath(record->ID), record, nullptr, -1,
                                            [&](ChartDesigData &changed, const ChartDefinitionDataSheets &) {
                                                change(changed);
                                            });
    if (result == kDocumentOk)
        emit UpdateDesignationChartFinished(record);
    return result;
}

int CDocumentData::UpdateDesignationChart(int number, const ChartDefinitionData::Sheet &page, int index,
                                          bool emitSignal)
{
    ChartDesigData *record = FindDesignationChart(number);
    if (!record)
        return kDocumentFileError;
    if (!IsStorableSheet(page))
        return kDocumentInvalid;
    // A negative index appends the page and raises the page count by one; any other index replaces
    // that page and keeps the count.
    const int result = RewriteChartDocument(DesignationChartPath(number), record, &page, index,
                                            [&](ChartDesigData &changed, const ChartDefinitionDataSheets &chart) {
                                                changed.SheetCount =
                                                    index < 0 ? chart.SheetCount + 1 : chart.SheetCount;
                                            });
    if (result == kDocumentOk && emitSignal)
        emit UpdateDesignationChartFinished(record);
    return result;
}

int CDocumentData::UpdateDesignationChartDefinition(int number, const ChartDefinitionDataSheets &chart)
{
    ChartDesigData *record = FindDesignationChart(number);
    if (!record)
        return kDocumentFileError;
    if (!IsStorableChart(chart))
        return kDocumentInvalid;
    // The whole chart is replaced without reading the old file, and the create time is set anew.
    ChartDesigData changed = *record;
    changed.CreateTime = Now();
    changed.ChartPatchCount = chart.ChartPatchCount;
    changed.SheetCount = chart.SheetCount;
    changed.Recog = chart.Recog;
    const int result = SaveChartFile(DesignationChartPath(number), &changed, chart);
    if (result != kDocumentOk)
        return result;
    *record = changed;
    emit UpdateDesignationChartFinished(record);
    return kDocumentOk;
}

int CDocumentData::RenameDesignationChart(int number, const QString &name)
{
    ChartDesigData *record = FindDesignationChart(number);
    if (!record)
        return kDocumentFileError;
    // Made unique before the rewrite without counting the chart itself, so renaming a chart to its
    // own name keeps that name.
    const QString unique = MakeUniqueChartName(name, number);
    return RewriteChart(record, [&](ChartDesigData &changed) { changed.ChartName = unique; });
}

int CDocumentData::SetDesignationChartDiameter(int number, int diameter)
{
    ChartDesigData *record = FindDesignationChart(number);
    if (!record)
        return kDocumentFileError;
    // An unchanged diameter writes nothing.
    if (record->Diameter == diameter)
        return kDocumentOk;
    return RewriteChart(record, [&](ChartDesigData &changed) { changed.Diameter = diameter; });
}

int CDocumentData::RenameDensityChart(int number, const QString &name)
{
    DensityBalanceData *record = FindDensityChart(number);
    if (!record)
        return kDocumentFileError;
    const int result = RewriteChartDocument(DensityChartPath(number), record, nullptr, -1,
                                            [&](DensityBalanceData &changed, const ChartDefinitionDataSheets &) {
                                                // Density chart names are taken as given, not made
                                                // unique.
                                                changed.ChartName = name;
                                            });
    if (result == kDocumentOk)
        emit UpdateDensityChartFinished(record);
    return result;
}

int CDocumentData::RenameDesignationMeasure(int number, const QString &name)
{
    return RewriteMeasure(number, false, nullptr, [&](ChartDesigMeasureData &changed) { changed.ChartName = name; });
}

int CDocumentData::RenameDensityMeasure(int number, const QString &name)
{
    return RewriteMeasure(number, true, nullptr, [&](ChartDesigMeasureData &changed) { changed.ChartName = name; });
}

int CDocumentData::RenameRecognitionMeasure(int number, const QString &name)
{
    ChartRecogData *record = FindRecognitionMeasure(number);
    if (!record)
        return kDocumentFileError;
    const QString path = RecognitionMeasurePath(number);
    ChartRecogData changed = *record;
    ChartDefinitionDataSheets chart;
    MeasurementDataSheets measurement;
    // A recognition file holds both a chart and a measurement, so both are read and written back
    // for a new name.
    int result = ReadRecognitionFile(&changed, &chart, &measurement, path);
    if (result == kDocumentOk) {
        changed.ChartName = name;
        result = SaveRecognitionFile(path, &changed, chart, measurement);
    }
    ClearChartDefinitionData(&chart);
    ClearMeasureFileData(&measurement);
    if (result != kDocumentOk)
        return result;
    *record = changed;
    emit UpdateRecognitionMeasureFinished(record);
    return kDocumentOk;
}

// ---- deletes

namespace {
// A document goes only from a data folder this process still holds.
bool RemoveHeldFile(const QString &path)
{
    // DataFolder::RemoveFile refuses when the held folder no longer sits at its path.
    QString reason;
    if (DataFolder::RemoveFile(path, &reason))
        return true;
    // Kept for the box that says the delete was refused.
    NoteDocumentFolderFailure(path, reason);
    return false;
}

} // namespace

bool CDocumentData::DeleteDesignationChart(int number)
{
    // The list entry goes only after the file is gone; a refused delete keeps both.
    if (!FindDesignationChart(number) || !RemoveHeldFile(DesignationChartPath(number)))
        return false;
    // Only the current group's chart folder is tried, and rmdir leaves it when measurement files
    // remain in it.
    RemoveMadeFolder(DesignationChartFolder(number), true);
    return RemoveByNumber(m_charts, number);
}

bool CDocumentData::DeleteDensityChart(int number)
{
    if (!FindDensityChart(number) || !RemoveHeldFile(DensityChartPath(number)))
        return false;
    RemoveMadeFolder(DensityChartFolder(number), true);
    return RemoveByNumber(m_densityCharts, number);
}

bool CDocumentData::DeleteDesignationMeasure(int number)
{
    const ChartDesigMeasureData *record = FindDesignationMeasure(number);
    // The path is built from the chart number in the record, under the current group.
    if (!record || !RemoveHeldFile(DesignationMeasurePath(record->ChartID, number)))
        return false;
    return RemoveByNumber(m_measures, number);
}

bool CDocumentData::DeleteDensityMeasure(int number)
{
    const ChartDesigMeasureData *record = FindDensityMeasure(number);
    if (!record || !RemoveHeldFile(DensityMeasurePath(record->ChartID, number)))
        return false;
    return RemoveByNumber(m_densityMeasures, number);
}

bool CDocumentData::DeleteRecognitionMeasure(int number)
{
    if (!FindRecognitionMeasure(number) || !RemoveHeldFile(RecognitionMeasurePath(number)))
        return false;
    return RemoveByNumber(m_recognitions, number);
}

// ---- reading single documents

int CDocumentData::ReadDesignationChart(int number, ChartDefinitionDataSheets *chart)
{
    ChartDesigData record;
    // Reads straight from the path, whether or not the number is in the list; the header read here
    // is discarded.
    return ReadChartFile(&record, chart, DesignationChartPath(number));
}

int CDocumentData::ReadDensityChart(int number, ChartDefinitionDataSheets *chart)
{
    DensityBalanceData record;
    return ReadDensityChartFile(&record, chart, DensityChartPath(number));
}

int CDocumentData::ReadDesignationMeasure(int number, int chartNumber, MeasurementDataSheets *measurement)
{
    ChartDesigMeasureData record;
    return ReadMeasureFile(&record, measurement, DesignationMeasurePath(chartNumber, number));
}

int CDocumentData::ReadDensityMeasure(int number, int chartNumber, MeasurementDataSheets *measurement)
{
    ChartDesigMeasureData record;
    return ReadDensityMeasureFile(&record, measurement, DensityMeasurePath(chartNumber, number));
}

int CDocumentData::ReadRecognitionMeasure(int number, ChartDefinitionDataSheets *chart,
                                          MeasurementDataSheets *measurement)
{
    ChartRecogData record;
    return ReadRecognitionFile(&record, chart, measurement, RecognitionMeasurePath(number));
}

// ---- finders

ChartDesigData *CDocumentData::FindDesignationChart(int number)
{
    return FindByNumber(m_charts, number);
}

ChartDesigData *CDocumentData::FindDesignationChartByJob(int job)
{
    return FindByJob(m_charts, job);
}

DensityBalanceData *CDocumentData::FindDensityChart(int number)
{
    return FindByNumber(m_densityCharts, number);
}

DensityBalanceData *CDocumentData::FindDensityChartByJob(int job)
{
    return FindByJob(m_densityCharts, job);
}

ChartDesigMeasureData *CDocumentData::FindDesignationMeasure(int number)
{
    return FindByNumber(m_measures, number);
}

ChartDesigMeasureData *CDocumentData::FindDensityMeasure(int number)
{
    return FindByNumber(m_densityMeasures, number);
}

ChartRecogData *CDocumentData::FindRecognitionMeasure(int number)
{
    return FindByNumber(m_recognitions, number);
}

bool CDocumentData::ChartFolderHasFiles(const QString &kindFolder, int number) const
{
    // All groups are checked, not only the current one, and any file counts, whether hidden,
    // system, numbered or not.
    const QStringList groups = QDir(kindFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &group : groups) {
        const QDir folder(kindFolder + QLatin1Char('/') + group + QLatin1Char('/') + Number(number));
        if (folder.exists() && !folder.entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty())
            return true;
    }
    return false;
}

bool CDocumentData::DesignationChartHasMeasurements(int number) const
{
    return ChartFolderHasFiles(m_dataFolder + QLatin1String(kChartFolder), number);
}

bool CDocumentData::DensityChartHasMeasurements(int number) const
{
    return ChartFolderHasFiles(m_dataFolder + QLatin1String(kDensityFolder), number);
}

// ---- recognition matching

bool CDocumentData::SheetMatchesChart(int chartNumber, int pageIndex, const SheetInfoRecord &result)
{
    ChartDefinitionDataSheets chart;
    bool matches = false;
    // pageIndex must name an existing page, and AreaCount must fit the area arrays, before any
    // area is compared.
    if (ReadDesignationChart(chartNumber, &chart) == kDocumentOk && pageIndex >= 0 && pageIndex < chart.SheetCount &&
        result.AreaCount >= 0 && result.AreaCount <= kMaxAreaCount) {
        const ChartDefinitionData::Sheet &sheet = chart.Sheets[pageIndex];
        // The page must match in patch count and area count, and each area in rows, columns and
        // patches.
        matches = sheet.PatchCount == result.PatchCount && sheet.AreaCount == result.AreaCount;
        for (int a = 0; matches && a < result.AreaCount; ++a)
            matches = sheet.Areas[a].RowCount == result.Areas[a].RowCount &&
                      sheet.Areas[a].ColumnCount == result.Areas[a].ColumnCount &&
                      sheet.Areas[a].PatchCount == result.Areas[a].PatchCount;
    }
    // The chart is freed whether or not it was read.
    ClearChartDefinitionData(&chart);
    return matches;
}

bool CDocumentData::HasDesignationChartNamedBy(const SheetInfoRecord &record)
{
    return std::any_of(m_charts.cbegin(), m_charts.cend(), [&record](const ChartDesigData &chart) {
        return CodeNamesChart(record, chart.ChartName, chart.SheetCount);
    });
}

QList<int> CDocumentData::DesignationChartsFittingCode(const SheetInfoRecord &result)
{
    QList<int> numbers;
    for (const ChartDesigData &chart : m_charts) {
        // SheetNumber counts from 1, the chart's pages from 0.
        if (CodeNamesChart(result, chart.ChartName, chart.SheetCount) &&
            SheetMatchesChart(chart.ID, result.SheetNumber - 1, result))
            numbers << chart.ID;
    }
    return numbers;
}

QList<int> CDocumentData::DensityChartsForRecognition(const SheetInfoRecord &result, int templateNumber) const
{
    // The code holds the first word of the name as the page writer cuts a name: by its bytes, not its characters.
    QList<int> numbers;
    for (const DensityBalanceData &chart : m_densityCharts) {
        // Only the first word of the chart name, split at spaces, must be held by the code; the
        // patch count and template must also be equal.
        if (CodeHoldsName(result, chart.ChartName.section(QLatin1Char(' '), 0, 0)) &&
            chart.ChartPatchCount == result.PatchCount && chart.Template == templateNumber)
            numbers << chart.ID;
    }
    return numbers;
}

QList<int> CDocumentData::FindDensityChartsForTemplate(const QList<BarcodeEntry> &entries, int templateNumber) const
{
    QList<int> numbers;
    for (const DensityBalanceData &chart : m_densityCharts) {
        if (chart.Template != templateNumber)
            continue;
        for (const BarcodeEntry &entry : entries) {
            // A chart is added at most once, at the first entry that matches.
            if (CodeHoldsName(entry.Record, chart.ChartName) && chart.ChartPatchCount == entry.Record.PatchCount) {
                numbers.append(chart.ID);
                break;
            }
        }
    }
    return numbers;
}

// ---- combining and conversions

void CDocumentData::ConvertPatchColor(ChartDefinitionData::Sheet *page, const MeasurementData &measured)
{
    const int format = m_host->CurrentUserEnvironment().ColorFormat;
    const float fill = format == ChartDefinitionData::FormatRGB ? 255.0f : 0.0f;
    // Patches are matched by index only when the page, the records and the measured count all
    // agree; otherwise each patch is looked up by area, row and column.
    const bool byIndex = measured.Records && page->PatchCount == measured.RecordCount &&
                         page->PatchCount == measured.MeasuredCount;
    for (int i = 0; i < page->PatchCount; ++i) {
        ChartDefinitionData::PatchColor &patch = page->Patches[i];
        // A patch with no measurement is converted from white.
        float rgb[3] = {255.0f, 255.0f, 255.0f};
        MeasurementData::PatchData found;
        const MeasurementData::PatchData *record = nullptr;
        if (byIndex)
            record = &measured.Records[i];
        else if (FindPatchMeasurement(measured.Records.get(), measured.Records ? measured.RecordCount : 0, patch.Area,
                                      patch.Row, patch.Column, &found))
            record = &found;
        if (record)
            std::copy(record->ColorValue, record->ColorValue + 3, rgb);
        float xyz[3] = {};
        RgbToXyz(xyz, rgb);
        patch.ColorFormat = format;
        // All colour values are zeroed first, so nothing of a previous format remains.
        std::fill(std::begin(patch.ColorValue), std::end(patch.ColorValue), 0.0f);
        XyzToPatchColorValues(patch.ColorValue, format, xyz, fill);
    }
}

int CDocumentData::CombineRecognitionMeasures(const QList<int> &numbers)
{
    ChartDefinitionDataSheets combined;
    std::vector<ChartDefinitionData::Sheet> pages;
    int result = kDocumentOk;
    int idOffset = 0;
    // The first failure stops the loop; for example, a file without a chart page or a measurement
    // page gives kDocumentNoChartPage.
    for (int n = 0; n < numbers.size() && result == kDocumentOk; ++n) {
        ChartDefinitionDataSheets chart;
        MeasurementDataSheets measurement;
        result = ReadRecognitionMeasure(numbers[n], &chart, &measurement);
        if (result == kDocumentOk && (chart.SheetCount < 1 || measurement.SheetCount < 1))
            result = kDocumentNoChartPage;
        if (result == kDocumentOk) {
            // The combined chart takes its header from the first recognition only.
            if (n == 0)
                CopyChartHeader(&combined, chart);
            // Page 1 is taken over; the chart keeps the rest and frees it.
            ChartDefinitionData::Sheet page = std::move(chart.Sheets[0]);
            ConvertPatchColor(&page, measurement.Sheets[0]);
            // Patch IDs are shifted past the patches of the charts before; for example, a first
            // chart of 30 patches moves the second chart's IDs up by 30.
            for (int p = 0; p < page.PatchCount; ++p)
                page.Patches[p].ID += idOffset;
            idOffset += chart.ChartPatchCount;
            pages.push_back(std::move(page));
        }
        ClearChartDefinitionData(&chart);
        ClearMeasureFileData(&measurement);
    }
    if (result == kDocumentOk) {
        // At least one slot, even with no pages.
        combined.Sheets = NewChartSheets(std::max<size_t>(pages.size(), 1));
        combined.SheetCount = int(pages.size());
        combined.ChartPatchCount = 0;
        for (size_t p = 0; p < pages.size(); ++p) {
            combined.ChartPatchCount += pages[p].PatchCount;
            combined.Sheets[p] = std::move(pages[p]);
        }
        pages.clear();
        combined.Kind = ChartDefinitionData::KindNormal;
        // An empty name makes CreateDesignationChart name the chart by its number.
        combined.ChartName.clear();
        combined.Recog = ChartDefinitionData::RecogCombine;
        // The new chart is stored, listed and signalled like any other chart.
        result = CreateDesignationChart(&combined, true);
    }
    pages.clear();
    ClearChartDefinitionData(&combined);
    return result;
}

void CDocumentData::ConvertChartToMillimetres(ChartDefinitionDataSheets *chart)
{
    const int leftMin = m_host->GetAreaLeftMin();
    const int leftMax = m_host->GetAreaLeftMax();
    const int topMin = m_host->GetAreaTopMin();
    const int topMax = m_host->GetAreaTopMax();
    // Every length goes through the unit conversion with a pair of bounds: the host's area limits
    // for positions, the paper's sizes for the page, and fixed pairs for patch sizes and gaps.
    auto toMm = [](int v, int a, int b) { return UnitFixedToMmFixed(kLengthUnitInch, v, a, b); };
    chart->UNIT = kLengthUnitMm;
    for (int s = 0; s < chart->SheetCount; ++s) {
        ChartDefinitionData::Sheet &sheet = chart->Sheets[s];
        // The paper is looked up by the size in inches before the width and height are changed.
        const int paper = m_host->FindPaperSizeIndexInUnit(kLengthUnitInch, sheet.Width, sheet.Height);
        sheet.Width = toMm(sheet.Width, m_host->GetPageSizeWidth(paper), m_host->GetPageSizeMaxWidth(paper));
        sheet.Height = toMm(sheet.Height, m_host->GetPageSizeHeight(paper), m_host->GetPageSizeMaxHeight(paper));
        // The area count is clamped, so a bad count never indexes past Placements.
        const int areas = std::clamp(sheet.AreaCount, 0, kMaxAreaCount);
        for (int a = 0; a < areas; ++a) {
            ChartDefinitionData::AreaPlacement &place = sheet.Placements[a];
            place.LeftTopX = toMm(place.LeftTopX, leftMin, leftMax);
            place.LeftTopY = toMm(place.LeftTopY, topMin, topMax);
            place.PatchWidth = toMm(place.PatchWidth, 600, 3000);
            place.PatchHeight = toMm(place.PatchHeight, 600, 3000);
            place.PatchWidthGap = toMm(place.PatchWidthGap, 600, 3200);
            place.PatchHeightGap = toMm(place.PatchHeightGap, 600, 3200);
        }
        sheet.BarcodeLeftTopX = toMm(sheet.BarcodeLeftTopX, leftMin, leftMax);
        sheet.BarcodeLeftTopY = toMm(sheet.BarcodeLeftTopY, topMin, topMax);
        // Barcode sizes are converted with no bounds.
        sheet.BarcodeWidth = ToUnitFixed(kLengthUnitMm, UnitFixedToMm(kLengthUnitInch, sheet.BarcodeWidth));
        sheet.BarcodeHeight = ToUnitFixed(kLengthUnitMm, UnitFixedToMm(kLengthUnitInch, sheet.BarcodeHeight));
    }
}

QString CDocumentData::MakeUniqueChartName(const QString &name, int ownNumber) const
{
    // Names compare without regard to case, and the chart's own entry does not count as taken.
    auto taken = [&](const QString &candidate) {
        const QString upper = candidate.toUpper();
        return std::any_of(m_charts.begin(), m_charts.end(), [&](const ChartDesigData &chart) {
            return chart.ID != ownNumber && chart.ChartName.toUpper() == upper;
        });
    };
    if (!taken(name))
        return name;
    for (int n = 1; n <= kUniqueNameLimit; ++n) {
        // The number goes in place of the name's last characters where the name has a name's whole length.
        const QString suffix = QLatin1Char('-') + QString::number(n);
        // For example, if "Test" is taken this gives "Test-1", then "Test-2"; a name at
        // kMaxNameLength is cut so that the name and suffix fit. After 599 tries the name is
        // returned unchanged.
        const QString candidate = CutCharacters(name, kMaxNameLength - suffix.size()) + suffix;
        if (!taken(candidate))
            return candidate;
    }
    return name;
}

QString CDocumentData::GetNewDesignationChartName() const
{
    // A copy of the counter, so the name shows the number a create would take now without taking
    // it.
    int counter = m_chartCounter;
    return QStringLiteral("Chart") +
           Number(TakeFreeNumber(&counter, [this](int n) { return DesignationChartPaths(n); }));
}

// ---- presets

bool CDocumentData::CopyPresetFile(const QString &source, const QString &target) const
{
    QFile in(source);
    if (!Store::OpenRegularFile(in))
        return false;
    // The whole source is read into memory first, so nothing is written when the read fails.
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError)
        return false;
    // Replaces the target in one step, so a failed copy leaves the old file or none; never a thing it could not read,
    // nor a newer version's chart before it is kept.
    if (Store::NotRegularFileAt(target) || !Store::KeepNewerFile(target, QStringLiteral("DensityChart")))
        return false;
    return WriteThroughPartFile(target, bytes, 1, 1) == 0;
}

bool CDocumentData::RefreshPresetFile(const QString &path, const DensityBalanceData &record) const
{
    // Only a chart matching one of the preset rules is compared with its installation file.
    const QString preset = PresetFileFor(record);
    if (preset.isEmpty())
        return false;
    const QString source = m_initialDataFolder + QLatin1String(kDensityFolder) + preset;
    QFile installed(source);
    // With no installation file there is nothing to refresh from.
    if (!installed.exists())
        return false;
    QFile current(path);
    // Files of different sizes differ; only same-sized ones are compared byte by byte.
    if (installed.size() == current.size() && Store::OpenRegularFile(installed) &&
        Store::OpenRegularFile(current) && installed.readAll() == current.readAll())
        return false;
    installed.close();
    current.close();
    // True only when the installation's bytes were written over path.
    return CopyPresetFile(source, path);
}

void CDocumentData::RefreshPresetDensityCharts()
{
    const auto files = NumberedFiles(m_dataFolder + QLatin1String(kDensityFolder), kChartSuffix);
    for (const auto &file : files) {
        DensityBalanceData record;
        // Every numbered density chart that can be listed is checked, whether or not it is in
        // m_densityCharts.
        if (ListDensityChartFile(&record, file.second) == kDocumentOk)
            RefreshPresetFile(file.second, record);
    }
}

bool CDocumentData::IsPresetDensityChartInstalled(const DensityBalanceData &preset) const
{
    return std::any_of(m_densityCharts.begin(), m_densityCharts.end(), [&](const DensityBalanceData &chart) {
        // A preset counts as installed when these five fields match, whatever its number.
        return chart.ChartName == preset.ChartName && chart.CreateTime == preset.CreateTime &&
               chart.ChartPatchCount == preset.ChartPatchCount && chart.Template == preset.Template &&
               chart.SecondNumber == preset.SecondNumber;
    });
}

int CDocumentData::InstallPresetsByLevel()
{
    const int installed = m_host->GetInstalledPresetLevel();
    // Nothing is done when the installed level is not below the wanted one.
    if (installed >= m_host->GetPresetLevel())
        return kDocumentOk;
    const int threshold = PresetThreshold(installed);
    if (threshold < 0)
        return kDocumentOk;
    // The installation's numbered density charts, in name order.
    const auto files = NumberedFiles(m_initialDataFolder + QLatin1String(kDensityFolder), kChartSuffix);
    for (const auto &file : files) {
        // Preset files below the threshold belong to levels already installed.
        if (file.first < threshold)
            continue;
        DensityBalanceData preset;
        if (ListDensityChartFile(&preset, file.second) != kDocumentOk || IsPresetDensityChartInstalled(preset))
            continue;
        // Each missing preset gets a free number of its own, and keeps its name, time and other
        // fields.
        const int number = TakeFreeNumber(&m_densityChartCounter, [this](int n) { return DensityChartPaths(n); });
        const QString target = DensityChartPath(number);
        bool made = false;
        // The first failure stops the install; presets copied so far stay listed.
        if (!MakeFolder(m_dataFolder + QLatin1String(kDensityFolder), &made) || !CopyPresetFile(file.second, target))
            return kDocumentFileError;
        // The copy holds the preset's bytes, so the preset's entry is the copy's.
        DensityBalanceData record = preset;
        // The listing of the installation file serves as the copy's entry, with the new number.
        record.ID = number;
        m_densityCharts.append(record);
    }
    return kDocumentOk;
}
