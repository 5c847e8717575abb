/*
 * Holds the record names with their two format version bytes, sets up the stream every store file
 * uses, and builds the folder paths that stores and file dialogs start from. A writer calls
 * PrepareStream, then WriteVersionBytes, then writes its body. A reader prepares the stream, reads
 * the two bytes, then checks them with IsStoreVersion and WrittenByNewerVersion. Name lookups scan
 * the table for an exact, case-sensitive match.
 */
#include "app/storeconventions.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QFileInfo>
#include <QStandardPaths>

namespace Store {

namespace {
// Every second byte is 0, as IsStoreVersion requires.
constexpr VersionRow kVersionTable[] = {
    {"Setting", 10, 0},     {"Diagnose", 1, 0},     {"Recog", 2, 0},       {"Chart", 5, 0},
    {"Meas", 2, 0},         {"DensityChart", 2, 0}, {"DensityMeas", 3, 0}, {"UserLight", 1, 0},
    {"UserIlluminant", 1, 0},
};
} // namespace

const VersionRow *VersionTable(int *count)
{
    if (count)
        *count = int(sizeof kVersionTable / sizeof kVersionTable[0]);
    return kVersionTable;
}

const VersionRow *FindVersionRow(const QString &recordName)
{
    for (const VersionRow &row : kVersionTable)
        if (recordName == QLatin1String(row.recordName))
            return &row;
    return nullptr;
}

void PrepareStream(QDataStream &stream)
{
    stream.setVersion(QDataStream::Qt_5_2);
    stream.setByteOrder(QDataStream::BigEndian);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

bool WriteVersionBytes(QDataStream &stream, const QString &recordName)
{
    const VersionRow *row = FindVersionRow(recordName);
    if (!row)
        return false;
    stream << row->firstByte << row->secondByte;
    return stream.status() == QDataStream::Ok;
}

void ReadVersionBytes(QDataStream &stream, qint8 &first, qint8 &second)
{
    // Both start at 0, so a read that gets nothing leaves 0, 0, which IsStoreVersion rejects.
    first = 0;
    second = 0;
    stream >> first >> second;
}

bool IsStoreVersion(qint8 first, qint8 second)
{
    // For example, (3, 0) passes, while (0, 0) and (2, 1) fail.
    return first >= 1 && second == 0;
}

bool WrittenByNewerVersion(qint8 first, const QString &recordName)
{
    const VersionRow *row = FindVersionRow(recordName);
    // For example, a "Setting" file starting with 11 counts as newer, and one starting with 10
    // does not.
    return row && first > row->firstByte;
}

} // namespace Store

QString AppDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::DataLocation);
}

QString UserDocumentsDataDir()
{
    // This uses the organization and application names, so SetProgramIdentity must run first.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/') +
           QCoreApplication::organizationName() + QLatin1Char('/') + QCoreApplication::applicationName();
}

QString FileDialogFolder(const QString &lastFolder)
{
    return !lastFolder.isEmpty() && QFileInfo::exists(lastFolder) ? lastFolder : UserDocumentsDataDir();
}

QString InitialDataDir()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    // For example, "/opt/App/bin" gives "/opt/App/InitialData"; a path with no slash keeps the
    // whole path as the parent.
    const int cut = appDir.lastIndexOf(QLatin1Char('/'), -1, Qt::CaseSensitive);
    return (cut >= 0 ? appDir.left(cut) : appDir) + QStringLiteral("/InitialData");
}

QString BinExtension()
{
    return QStringLiteral("bin");
}

QString WithBinExtension(const QString &recordName)
{
    return recordName + QLatin1Char('.') + BinExtension();
}
