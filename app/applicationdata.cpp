/*
 * Keeps the program's settings in memory and persists them as one binary record in the data
 * folder. It also provides a file and folder-tree copier that never overwrites. Defaults come from
 * SetDefaults; Initialize then makes the folders, sweeps leftover temporaries and loads. Every
 * setter that returns an int writes the whole record again through SaveSetting, while the
 * window-layout setters only change memory. The record is a flat stream that SaveSetting writes
 * and ReadSetting reads back in exactly the same order: a fixed run of groups, then groups
 * appended by later format versions, read only when the file's version reaches them. After any
 * read that gets past opening, FinishLoad applies the reference inks, the position-gap rule and
 * range validation.
 */
#include "app/applicationdata.h"

#include "app/datafolder.h"
#include "app/documentfiles.h"
#include "app/partfile.h"
#include "app/storeio.h"
#include "app/texthelpers.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

// The name serves twice: as the base of the settings file name and as the record name handed to
// Store::SaveFile.
const QString kRecordName = QStringLiteral("Setting");

// Writes the eleven display fields as 32-bit ints in a fixed order that readDisplayInts mirrors;
// PatchColorShown is not part of this block and travels at the very end of the record.
void writeDisplayInts(QDataStream &s, const Setting::MeasureConditionSetting &r)
{
    s << qint32(r.DensityShown) << qint32(r.WhiteReference) << qint32(r.DensityStatus) << qint32(r.ColorSpaceShown)
      << qint32(r.LabShown) << qint32(r.LchShown) << qint32(r.XyzShown) << qint32(r.Observer) << qint32(r.Illuminant)
      << qint32(r.SpectralShown) << qint32(r.ConditionMask);
}

// Reads the eleven ints into a zeroed array and then assigns them; callers pass a copy and keep it
// only when the stream status is still Ok, so a short read never reaches the live record.
void readDisplayInts(QDataStream &s, Setting::MeasureConditionSetting &r)
{
    qint32 v[11] = {};
    for (qint32 &value : v)
        s >> value;
    r.DensityShown = v[0];
    r.WhiteReference = v[1];
    r.DensityStatus = v[2];
    r.ColorSpaceShown = v[3];
    r.LabShown = v[4];
    r.LchShown = v[5];
    r.XyzShown = v[6];
    r.Observer = v[7];
    r.Illuminant = v[8];
    r.SpectralShown = v[9];
    r.ConditionMask = v[10];
}

// Unsigned comparisons, so negative values count as too large.
bool above(int value, unsigned limit)
{
    // Example: -1 becomes 4294967295, so above(-1, 1) is true and the field is reset, just as
    // above(2, 1) would be.
    return unsigned(value) > limit;
}

bool notBit(int value)
{
    // True for anything but 0 or 1, negatives included by the same unsigned cast.
    return unsigned(value) > 1u;
}

bool validCount(qint32 count, int maximum)
{
    // A count read from the file must fit the fixed-size arrays before it bounds a loop; 0 is
    // allowed and means an empty list.
    return count >= 0 && count <= maximum;
}

} // namespace

namespace {

// As QFile::copy, never over an existing file, but through the checked atomic writer.
bool CopyFile(const QString &source, const QString &destination)
{
    const QFileInfo target(destination);
    // A symbolic link is refused even when its target is missing, since exists() follows the link
    // and would then report false.
    if (target.exists() || target.isSymLink())
        return false;
    QFile in(source);
    // Any refusal by Store::OpenRegularFile ends the copy before the destination is touched.
    if (!Store::OpenRegularFile(in))
        return false;
    const QByteArray bytes = in.readAll();
    // readAll returns what it got even after a read error, so the device error is checked to avoid
    // saving a truncated copy.
    if (in.error() != QFileDevice::NoError)
        return false;
    QString reason;
    // The content goes through SaveThroughPartFile, whose result 0 means success; the callback
    // reports failure unless every byte was written.
    if (SaveThroughPartFile(destination, [&bytes](QFileDevice &file) { return file.write(bytes) == bytes.size(); },
                            &reason) == 0)
        return true;
    // Said with the start's failure.
    NoteDocumentFolderFailure(destination, reason);
    return false;
}

} // namespace

// Recursion is depth-first with paths joined by '/'; the first failing entry returns false at
// once, and what was copied before it stays in place.
bool CopyRecursively(const QString &source, const QString &destination)
{
    const QFileInfo info(source);
    // A non-directory source that exists is copied as a file; a missing one counts as success with
    // nothing copied.
    if (!info.isDir())
        return info.exists() ? CopyFile(source, destination) : true;
    const QFileInfo target(destination);
    QString reason;
    // The destination folder is made before its entries; when that fails, the reason is recorded
    // against the destination and nothing inside is copied.
    if (!DataFolder::MakePath(target.absoluteFilePath(), &reason)) {
        NoteDocumentFolderFailure(destination, reason);
        return false;
    }
    // Hidden and system entries are included so the copy is complete; . and .. are excluded so the
    // recursion cannot revisit the folder itself or its parent.
    const QStringList entries =
        QDir(source).entryList(QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Unsorted);
    for (const QString &entry : entries)
        if (!CopyRecursively(source + QLatin1Char('/') + entry, destination + QLatin1Char('/') + entry))
            return false;
    return true;
}

CApplicationData::CApplicationData(CApplicationDataHost *host, QObject *parent, const QString &dataFolder,
                                   const QString &documentsFolder)
    : QObject(parent), m_host(host), m_dataFolder(dataFolder), m_documentsFolder(documentsFolder)
{
    // Registering the column record by name lets it travel as the argument of UpdateDatalistColumn
    // over queued connections.
    qRegisterMetaType<Setting::DisplayDatalistColumn>("Setting::DisplayDatalistColumn");
    // SetDefaults runs here so every member holds a usable value before Initialize loads; it
    // already consults m_host for the reference inks.
    SetDefaults();
}

InkChannelList CApplicationData::ReferenceColors() const
{
    // Without a host, the built-in reference ink table is used.
    return m_host ? m_host->GetReferenceColors() : ReferenceInkChannels();
}

void CApplicationData::SetDefaults()
{
    // The last folder and the auto-export folder both start at the documents folder given to the
    // constructor.
    m_lastFolder = m_documentsFolder;
    // Index 0 is the main window and 1 the density window, as in WindowIndex.
    for (int i = 0; i < 2; ++i) {
        m_windowGeometry[i].clear();
        m_windowState[i].clear();
        m_panelState[i].clear();
    }
    m_environment = Setting::UserEnvironment();
    m_environment.AutoExportFolder = m_documentsFolder;
    m_environment.Display = DefaultDisplayColumns();
    m_environment.Inks = ReferenceColors();
    m_connection = Setting::ConnectSetting();
    m_measureDataSave = Setting::MeasureDataSave();
    m_conditions[MainWindow] = DefaultDisplayColumns();
    m_conditions[DensityWindow] = DefaultDensityDisplayColumns();
    m_nextCalibrationTime.clear();
    // The filter indexes are never stored, so these values hold at every start; preset level 0
    // stays until a record of version 6 or later supplies one.
    m_openFilterIndex = 0;
    m_saveFilterIndex = 3;
    m_installedPresetLevel = 0;
}

int CApplicationData::Initialize()
{
    // The data folder is made by the lock at start; one that went since is not made again.
    if (!DataFolder::MakePath(m_dataFolder) || !DataFolder::MakePath(m_lastFolder))
        return FolderFailed;
    // Nothing of this program writes yet, so any temporary file of its atomic writer is a leftover. Only the data
    // folder is swept at start: a folder the settings name is the user's, swept only when first written to.
    Store::RemoveStaleTemporaries(m_dataFolder);
    // A missing or damaged file does not fail Initialize: defaults remain and the damage is
    // reported through m_damagedFile, so Success follows once the folders exist.
    LoadSetting();
    return Success;
}

int CApplicationData::Terminate()
{
    return SaveSetting();
}

QString CApplicationData::GetSettingFilePath() const
{
    // Rebuilt on each call: the data folder, a slash, then kRecordName with the extension
    // WithBinExtension adds.
    return m_dataFolder + QLatin1Char('/') + WithBinExtension(kRecordName);
}

int CApplicationData::SaveSetting()
{
    // This lambda defines the on-disk layout; ReadSetting's groups must read the same fields,
    // types and order, and a new field goes at the end with a new version group in ReadSetting.
    const auto body = [this](QDataStream &s) {
        const Setting::UserEnvironment &e = m_environment;
        s << m_windowGeometry[0] << m_windowState[0];
        s << m_lastFolder;
        // Integer fields are written as qint32 so their width in the file is fixed whatever the
        // member type; bools go out as QDataStream bools.
        s << qint32(e.ErrorHandling) << e.DeleteJobAfterUse << qint32(e.Aperture) << e.ConfirmChart;
        s << e.AutoExport << qint32(e.ConditionSource) << qint32(e.FileNameMode) << e.AutoExportFileName
          << qint32(e.AutoExportSerialNumber) << qint32(e.AutoExportFormat) << e.AutoExportFolder;
        writeDisplayInts(s, e.Display);
        s << qint32(e.LengthUnit) << qint32(e.ColorFormat);
        // No count is stored: always the eight channels the reader reads back.
        const InkChannelList reference = ReferenceColors();
        for (int i = 0; i < kReferenceInkCount; ++i) {
            // When the live list is shorter than eight, the missing channels are padded from the
            // reference colours so the reader always finds exactly eight.
            const InkChannel ink = i < e.Inks.size() ? e.Inks.at(i) : reference.value(i);
            s << ink.name << qint32(ink.L) << qint32(ink.a) << qint32(ink.b);
        }
        s << e.DataGroupName;
        s << m_nextCalibrationTime;
        s << qint32(m_connection.ConnectionKind) << m_connection.Port << qint32(m_connection.AddressKind)
          << m_connection.Address << m_connection.NetworkName;
        writeDisplayInts(s, m_conditions[MainWindow]);
        writeDisplayInts(s, m_conditions[DensityWindow]);
        const Setting::MeasureDataSave &d = m_measureDataSave;
        // Counts are clamped before writing so the stored count always equals the entries that
        // follow; for example, a FolderCount of -3 writes 0 and no folders.
        const int folders = qBound(0, d.FolderCount, Setting::kMaxSaveFolderCount);
        s << qint32(folders);
        for (int i = 0; i < folders; ++i)
            s << d.Folders[i];
        const int printers = qBound(0, d.PrinterCount, Setting::kMaxPrinterCount);
        s << qint32(printers);
        for (int i = 0; i < printers; ++i)
            s << d.Printers[i].Name << d.Printers[i].Password << d.Printers[i].IPAddress << d.Printers[i].Port;
        s << d.PrintID << d.AddFileName;
        s << m_panelState[0] << m_windowGeometry[1] << m_windowState[1] << m_panelState[1];
        s << e.DatalistColumns.Column1 << e.DatalistColumns.Column2 << e.DatalistColumns.Column3
          << qint32(e.AllConditionsInOneFile);
        s << d.AutoTransmission;
        s << qint32(d.SaveKind) << qint32(d.SelectedIndex);
        s << qint32(e.BitDepth);
        // The constant is written, not m_installedPresetLevel, so after this save the file carries
        // this program's level and the next load reads it back as installed.
        s << qint32(kPresetLevel);
        s << e.AutoConnect;
        s << e.ColorWarning << e.PositionGap;
        s << qint32(m_connection.SpecifyDevice) << m_connection.DeviceName;
        // PatchColorShown of the three display records goes last; ReadSetting's version 10 group
        // reads it back.
        s << qint32(e.Display.PatchColorShown) << qint32(m_conditions[MainWindow].PatchColorShown)
          << qint32(m_conditions[DensityWindow].PatchColorShown);
    };
    const QString path = GetSettingFilePath();
    // SaveFile says why only when it fails.
    QString reason;
    // BeforeSave may refuse to overwrite a file that the last load found damaged; its reason then
    // becomes the save failure, and nothing is written.
    if (!m_damagedFile.BeforeSave(path))
        reason = m_damagedFile.RefusedSaveReason();
    else if (!Store::SaveFile(path, kRecordName, body, &reason) && reason.isEmpty())
        reason = QStringLiteral("the file could not be written");
    // A non-empty reason always means failure, and a successful save clears m_saveFailure.
    m_saveFailure = reason.isEmpty() ? QString() : PathFailure(path, reason);
    return m_saveFailure.isEmpty() ? Success : SaveFailed;
}

void CApplicationData::LoadSetting()
{
    // The reader is capped at kMaxSettingFileBytes, 16 << 20 = 16,777,216 bytes.
    Store::FileReader reader(GetSettingFilePath(), kMaxSettingFileBytes);
    const bool loaded = ReadSetting(reader);
    // AfterLoad gets whether the whole record was read and the reader's failure, and uses them for
    // what it keeps aside before the next save.
    m_damagedFile.AfterLoad(GetSettingFilePath(), loaded, reader.Failure());
}

bool CApplicationData::ReadSetting(Store::FileReader &reader)
{
    // A file that did not open, or whose reader is not Ok, returns before FinishLoad, so members
    // keep their current values without the ink override or validation.
    if (!reader.Opened() || !reader.Ok())
        return false;
    QDataStream &s = reader.stream;
    // The version stored in the file decides how many of the later groups below are read.
    const qint8 version = reader.version;

    Setting::UserEnvironment &e = m_environment;
    Setting::MeasureDataSave &d = m_measureDataSave;
    Setting::ConnectSetting &c = m_connection;
    // The status stays bad once set, so one check after a group's last read covers every read in
    // it.
    const auto ok = [&s] { return s.status() == QDataStream::Ok; };

    // Each group is read into temporaries and taken only when the stream is still sound; the first group that
    // is not stops the load, so everything after a damage keeps its default.
    using Group = std::function<bool()>;
    // std::function lets the fixed groups share one loop; each lambda returns false when its part
    // of the stream is damaged.
    const Group groups[] = {
        [&] {
            QByteArray geometry, state;
            s >> geometry >> state;
            if (!ok())
                return false;
            m_windowGeometry[0] = geometry;
            m_windowState[0] = state;
            return true;
        },
        [&] {
            QString folder;
            s >> folder;
            if (!ok())
                return false;
            m_lastFolder = folder;
            return true;
        },
        [&] {
            qint32 errorHandling = 0, aperture = 0;
            bool deleteJob = false, confirm = false;
            s >> errorHandling >> deleteJob >> aperture >> confirm;
            if (!ok())
                return false;
            e.ErrorHandling = errorHandling;
            e.DeleteJobAfterUse = deleteJob;
            e.Aperture = aperture;
            e.ConfirmChart = confirm;
            return true;
        },
        [&] {
            bool autoExport = false;
            qint32 source = 0, mode = 0, serial = 0, format = 0;
            QString name, folder;
            s >> autoExport >> source >> mode >> name >> serial >> format >> folder;
            if (!ok())
                return false;
            e.AutoExport = autoExport;
            e.ConditionSource = source;
            e.FileNameMode = mode;
            e.AutoExportFileName = name;
            e.AutoExportSerialNumber = serial;
            e.AutoExportFormat = format;
            e.AutoExportFolder = folder;
            return true;
        },
        [&] {
            Setting::MeasureConditionSetting display = e.Display;
            readDisplayInts(s, display);
            if (!ok())
                return false;
            e.Display = display;
            return true;
        },
        [&] {
            qint32 unit = 0, format = 0;
            s >> unit >> format;
            if (!ok())
                return false;
            e.LengthUnit = unit;
            e.ColorFormat = format;
            return true;
        },
        [&] {
            // Starts from the current list so any channels beyond eight survive; the eight read
            // channels overwrite or extend it.
            InkChannelList inks = e.Inks;
            for (int i = 0; i < kReferenceInkCount; ++i) {
                InkChannel ink;
                qint32 l = 0, a = 0, b = 0;
                s >> ink.name >> l >> a >> b;
                ink.L = l;
                ink.a = a;
                ink.b = b;
                if (i < inks.size())
                    inks[i] = ink;
                else
                    inks.append(ink);
            }
            // One check after all eight channels covers a break anywhere in the ink block, and
            // then nothing is taken.
            if (!ok())
                return false;
            e.Inks = inks;
            return true;
        },
        [&] {
            QString group;
            s >> group;
            if (!ok())
                return false;
            e.DataGroupName = group;
            return true;
        },
        [&] {
            QString time;
            s >> time;
            if (!ok())
                return false;
            m_nextCalibrationTime = time;
            return true;
        },
        [&] {
            qint32 kind = 0, addressKind = 0;
            QString port, address, network;
            s >> kind >> port >> addressKind >> address >> network;
            if (!ok())
                return false;
            c.ConnectionKind = kind;
            c.Port = port;
            c.AddressKind = addressKind;
            c.Address = address;
            c.NetworkName = network;
            return true;
        },
        [&] {
            Setting::MeasureConditionSetting main = m_conditions[MainWindow];
            readDisplayInts(s, main);
            if (!ok())
                return false;
            m_conditions[MainWindow] = main;
            return true;
        },
        [&] {
            Setting::MeasureConditionSetting density = m_conditions[DensityWindow];
            readDisplayInts(s, density);
            if (!ok())
                return false;
            m_conditions[DensityWindow] = density;
            return true;
        },
        [&] {
            qint32 count = 0;
            s >> count;
            // The count is checked before the loop so a damaged value cannot drive reads past the
            // fixed array; a count above kMaxSaveFolderCount stops the load here.
            if (!ok() || !validCount(count, Setting::kMaxSaveFolderCount))
                return false;
            QString folders[Setting::kMaxSaveFolderCount];
            for (int i = 0; i < count; ++i)
                s >> folders[i];
            if (!ok())
                return false;
            d.FolderCount = count;
            for (int i = 0; i < count; ++i)
                d.Folders[i] = folders[i];
            return true;
        },
        [&] {
            qint32 count = 0;
            s >> count;
            // As with folders, a count outside 0 to kMaxPrinterCount stops the load before any
            // printer is read.
            if (!ok() || !validCount(count, Setting::kMaxPrinterCount))
                return false;
            Setting::PrinterInfo printers[Setting::kMaxPrinterCount];
            for (int i = 0; i < count; ++i)
                s >> printers[i].Name >> printers[i].Password >> printers[i].IPAddress >> printers[i].Port;
            if (!ok())
                return false;
            d.PrinterCount = count;
            for (int i = 0; i < count; ++i)
                d.Printers[i] = printers[i];
            return true;
        },
        [&] {
            QString printId, addFileName;
            s >> printId >> addFileName;
            if (!ok())
                return false;
            d.PrintID = printId;
            d.AddFileName = addFileName;
            return true;
        },
        [&] {
            QByteArray panel0, geometry1, state1, panel1;
            s >> panel0 >> geometry1 >> state1 >> panel1;
            if (!ok())
                return false;
            m_panelState[0] = panel0;
            m_windowGeometry[1] = geometry1;
            m_windowState[1] = state1;
            m_panelState[1] = panel1;
            return true;
        },
    };
    for (const Group &group : groups) {
        // Even after a failing fixed group, FinishLoad runs, so the values read before it and the
        // defaults after it are corrected and validated.
        if (!group()) {
            FinishLoad();
            return false;
        }
    }

    // Groups added by later versions, with the version that added them.
    const std::pair<int, Group> laterGroups[] = {
        {2,
         [&] {
             Setting::DisplayDatalistColumn columns;
             qint32 oneFile = 0;
             s >> columns.Column1 >> columns.Column2 >> columns.Column3 >> oneFile;
             if (!ok())
                 return false;
             e.DatalistColumns = columns;
             e.AllConditionsInOneFile = oneFile;
             return true;
         }},
        {3,
         [&] {
             bool flag = true;
             s >> flag;
             if (!ok())
                 return false;
             d.AutoTransmission = flag;
             return true;
         }},
        {4,
         [&] {
             qint32 kind = 0, index = 0;
             s >> kind >> index;
             if (!ok())
                 return false;
             d.SaveKind = kind;
             d.SelectedIndex = index;
             return true;
         }},
        {5,
         [&] {
             qint32 depth = 0;
             s >> depth;
             if (!ok())
                 return false;
             e.BitDepth = depth;
             return true;
         }},
        {6,
         [&] {
             // The level read is the kPresetLevel that the saving program wrote;
             // IsDataFormatCurrent compares it with this program's level.
             qint32 level = 0;
             s >> level;
             if (!ok())
                 return false;
             m_installedPresetLevel = level;
             return true;
         }},
        {7,
         [&] {
             bool autoConnect = true;
             s >> autoConnect;
             if (!ok())
                 return false;
             e.AutoConnect = autoConnect;
             return true;
         }},
        {8,
         [&] {
             bool warning = false, gap = false;
             s >> warning >> gap;
             if (!ok())
                 return false;
             e.ColorWarning = warning;
             e.PositionGap = gap;
             return true;
         }},
        {9,
         [&] {
             qint32 specify = 0;
             QString device;
             s >> specify >> device;
             if (!ok())
                 return false;
             c.SpecifyDevice = specify;
             c.DeviceName = device;
             return true;
         }},
        {10,
         [&] {
             qint32 environment = 0, main = 0, density = 0;
             s >> environment >> main >> density;
             if (!ok())
                 return false;
             e.Display.PatchColorShown = environment;
             m_conditions[MainWindow].PatchColorShown = main;
             m_conditions[DensityWindow].PatchColorShown = density;
             return true;
         }},
    };
    // Example: a version 5 file reads groups 2 to 5 and stops at 6 with whole still true, so
    // AutoConnect and the later fields keep their defaults and m_installedPresetLevel keeps its 0.
    bool whole = true;
    for (const auto &group : laterGroups) {
        // Versions ascend through the list, so the first group newer than the file ends the loop.
        if (version < group.first)
            break;
        // A damaged later group stops the loop and marks the record incomplete, but what earlier
        // groups read is kept.
        if (!group.second()) {
            whole = false;
            break;
        }
    }
    FinishLoad();
    return whole;
}

void CApplicationData::FinishLoad()
{
    const InkChannelList reference = ReferenceColors();
    // Channels 1 to 4 always come back from the reference colours, whatever the file held; only
    // the later channels keep their stored values.
    for (int i = 0; i < 4 && i < m_environment.Inks.size() && i < reference.size(); ++i)
        m_environment.Inks[i] = reference.at(i);
    // Position gap stays on only when a host reports position-gap mode; with no host it is always
    // off.
    if (!m_host || !m_host->IsPosGapMode())
        m_environment.PositionGap = false;
    // Validation runs last so the overrides above are range-checked too.
    ValidateSetting();
}

// Each out-of-range field is reset to its own fixed fallback; only the condition mask takes the
// caller's default, since the two window records default differently.
void CApplicationData::ValidateMeasureConditionSetting(Setting::MeasureConditionSetting &r, int defaultMask)
{
    if (notBit(r.DensityShown))
        r.DensityShown = 1;
    if (above(r.WhiteReference, 1))
        r.WhiteReference = 0;
    if (above(r.DensityStatus, 4))
        r.DensityStatus = 1;
    if (notBit(r.ColorSpaceShown))
        r.ColorSpaceShown = 1;
    if (notBit(r.LabShown))
        r.LabShown = 1;
    if (notBit(r.LchShown))
        r.LchShown = 0;
    if (notBit(r.XyzShown))
        r.XyzShown = 0;
    if (above(r.Observer, 1))
        r.Observer = 0;
    // Values 0 to 20 are kept; anything else falls back to 2.
    if (above(r.Illuminant, 20))
        r.Illuminant = 2;
    if (notBit(r.SpectralShown))
        r.SpectralShown = 1;
    // Twenty bits, 0x1 to 0x80000, are allowed, one for each row of the measurement condition
    // table; any higher bit or a negative mask resets the whole mask.
    if (above(r.ConditionMask, 0xFFFFF))
        r.ConditionMask = defaultMask;
    if (notBit(r.PatchColorShown))
        r.PatchColorShown = 1;
}

void CApplicationData::ValidateSetting()
{
    // The bool fields hold 0 or 1 by construction; the stream turns any non-zero byte into 1.
    Setting::UserEnvironment &e = m_environment;
    if (above(e.ErrorHandling, 1))
        e.ErrorHandling = 0;
    if (above(e.Aperture, 4))
        e.Aperture = 1;
    if (above(e.ConditionSource, 1))
        e.ConditionSource = 0;
    if (above(e.FileNameMode, 1))
        e.FileNameMode = 0;
    if (above(e.AutoExportFormat, 9))
        e.AutoExportFormat = 0;
    // The environment's display record and the main window share the main default mask; the
    // density window uses its own.
    ValidateMeasureConditionSetting(e.Display, DefaultDisplayColumns().ConditionMask);
    if (above(e.LengthUnit, 1))
        e.LengthUnit = 0;
    if (above(e.ColorFormat, 6))
        e.ColorFormat = 1;
    if (above(m_connection.ConnectionKind, 1))
        m_connection.ConnectionKind = 0;
    if (above(m_connection.AddressKind, 1))
        m_connection.AddressKind = 0;
    ValidateMeasureConditionSetting(m_conditions[MainWindow], DefaultDisplayColumns().ConditionMask);
    ValidateMeasureConditionSetting(m_conditions[DensityWindow], DefaultDensityDisplayColumns().ConditionMask);
    if (above(e.AllConditionsInOneFile, 1))
        e.AllConditionsInOneFile = 0;
    // Unlike most fields here, an out-of-range BitDepth falls back to 1.
    if (above(e.BitDepth, 1))
        e.BitDepth = 1;
    if (above(m_connection.SpecifyDevice, 1))
        m_connection.SpecifyDevice = 0;
    // The data-group name becomes a folder name; one that could leave the data folder is dropped and the
    // document store then takes its last group.
    if (!e.DataGroupName.isEmpty() && !IsUsableDataGroupName(e.DataGroupName))
        e.DataGroupName.clear();
    // Counts are clamped because SaveSetting and FindPrinter bound loops over fixed arrays by
    // them.
    m_measureDataSave.FolderCount = qBound(0, m_measureDataSave.FolderCount, Setting::kMaxSaveFolderCount);
    m_measureDataSave.PrinterCount = qBound(0, m_measureDataSave.PrinterCount, Setting::kMaxPrinterCount);
}

int CApplicationData::SetSetting(const Setting::UserEnvironment &environment)
{
    // Both comparisons are made before the assignment; a name change emits only
    // CurrentUserEnvironmentChanged, even when the columns changed too.
    const bool nameChanged = environment.DataGroupName != m_environment.DataGroupName;
    const bool columnsChanged = environment.DatalistColumns != m_environment.DatalistColumns;
    m_environment = environment;
    // The new environment stays in memory even when the save fails, but then no signal is emitted;
    // nothing here validates it.
    const int result = SaveSetting();
    if (result != Success)
        return result;
    if (nameChanged)
        emit CurrentUserEnvironmentChanged();
    else if (columnsChanged)
        emit UpdateDatalistColumn(m_environment.DatalistColumns);
    return Success;
}

int CApplicationData::SetConnectionSetting(const Setting::ConnectSetting &connection)
{
    m_connection = connection;
    return SaveSetting();
}

int CApplicationData::SetMeasureDataSaveSetting(const Setting::MeasureDataSave &record)
{
    m_measureDataSave = record;
    // Counts are clamped (for example, a PrinterCount of 99 becomes kMaxPrinterCount), while the
    // arrays are copied as given.
    m_measureDataSave.FolderCount = qBound(0, record.FolderCount, Setting::kMaxSaveFolderCount);
    m_measureDataSave.PrinterCount = qBound(0, record.PrinterCount, Setting::kMaxPrinterCount);
    return SaveSetting();
}

void CApplicationData::StorePrinterEntry(const Setting::PrinterInfo &entry)
{
    // The entry lands just past the counted printers without raising PrinterCount, so FindPrinter
    // and saving ignore it until a record with a larger count is stored.
    const int slot = m_measureDataSave.PrinterCount;
    if (slot < 0 || slot >= Setting::kMaxPrinterCount)
        return;
    m_measureDataSave.Printers[slot] = entry;
}

bool CApplicationData::FindPrinter(const QString &address, Setting::PrinterInfo *entry) const
{
    // The clamp keeps a bad count from indexing past the array; when an address appears twice, the
    // first match wins.
    const int count = qBound(0, m_measureDataSave.PrinterCount, Setting::kMaxPrinterCount);
    for (int i = 0; i < count; ++i) {
        if (m_measureDataSave.Printers[i].IPAddress == address) {
            if (entry)
                *entry = m_measureDataSave.Printers[i];
            return true;
        }
    }
    return false;
}

bool CApplicationData::IsPrinterListFull() const
{
    // Compares the raw count, so any count at or above the maximum reads as full.
    return m_measureDataSave.PrinterCount >= Setting::kMaxPrinterCount;
}

bool CApplicationData::IsAddFileNameEnabled() const
{
    return m_measureDataSave.AutoTransmission;
}

const Setting::MeasureConditionSetting &CApplicationData::GetMeasurementCondition(int i) const
{
    // An invalid index falls back to the main window record instead of failing.
    return m_conditions[IsWindowIndex(i) ? i : MainWindow];
}

int CApplicationData::SetMeasureCondition(const Setting::MeasureConditionSetting &record, int i)
{
    if (!IsWindowIndex(i))
        return InvalidArgument;
    // A valid index replaces the record without validating it and saves the whole file.
    m_conditions[i] = record;
    return SaveSetting();
}

QByteArray CApplicationData::GetWindowGeometry(int i) const
{
    return IsWindowIndex(i) ? m_windowGeometry[i] : QByteArray();
}

void CApplicationData::SetWindowGeometry(const QByteArray &bytes, int i)
{
    // Layout bytes are kept only in memory until the next SaveSetting, for example the one
    // Terminate makes.
    if (IsWindowIndex(i))
        m_windowGeometry[i] = bytes;
}

QByteArray CApplicationData::GetWindowState(int i) const
{
    return IsWindowIndex(i) ? m_windowState[i] : QByteArray();
}

void CApplicationData::SetWindowState(const QByteArray &bytes, int i)
{
    if (IsWindowIndex(i))
        m_windowState[i] = bytes;
}

QByteArray CApplicationData::GetPanelState(int i) const
{
    return IsWindowIndex(i) ? m_panelState[i] : QByteArray();
}

void CApplicationData::SetPanelState(const QByteArray &bytes, int i)
{
    if (IsWindowIndex(i))
        m_panelState[i] = bytes;
}

int CApplicationData::SetNextCalibrationTime(const QString &time)
{
    m_nextCalibrationTime = time;
    // Like every saving setter, a failure is returned here and is also left for GetSaveFailure.
    return SaveSetting();
}

int CApplicationData::SetLastFolder(const QString &folder)
{
    m_lastFolder = folder;
    return SaveSetting();
}
