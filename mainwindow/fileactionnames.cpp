/*
 * Derives the file names the file actions propose, and finds which of the files a save would write
 * already stand on disk, using the model's own naming. The chart-page checks use lstat, so a link
 * is judged as itself and not by its target. The measurement check uses QFileInfo::exists on each
 * per-condition name.
 */
#include "mainwindow/fileactionnames.h"

#include "app/constants.h"
#include "app/model.h"
#include "app/texthelpers.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// The name a new measurement document gets: "Meas" and five digits, nothing else.
bool IsDefaultMeasurementName(const QString &name)
{
    // Length 9 is "Meas" plus exactly five characters: "Meas00012" passes, while "Meas12" and
    // "Meas000123" do not.
    if (name.size() != 9 || !name.startsWith(QLatin1String("Meas")))
        return false;
    for (int i = 4; i < name.size(); ++i) {
        if (name.at(i) < QLatin1Char('0') || name.at(i) > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

QString FirstExistingChartImagePage(const QString &path, int pageCount)
{
    // A pageCount of zero or less checks nothing and gives an empty result.
    for (int page = 0; page < pageCount; ++page) {
        const QString file = CModel::ChartImagePageFileName(path, page);
        // A link counts by itself, even one that leads nowhere: the save replaces it.
        struct stat status {};
        if (::lstat(QFile::encodeName(file).constData(), &status) == 0)
            return file;
    }
    return QString();
}

QString ChartImagePageRefusal(const QString &path, int pageCount)
{
    for (int page = 0; page < pageCount; ++page) {
        const QString file = CModel::ChartImagePageFileName(path, page);
        struct stat status {};
        // A missing page (lstat fails), a regular file or a link passes; only another kind of
        // entry refuses the save.
        if (::lstat(QFile::encodeName(file).constData(), &status) == 0 && !S_ISREG(status.st_mode) &&
            !S_ISLNK(status.st_mode))
            return PathFailure(file, NotAFileText(unsigned(status.st_mode & S_IFMT)));
    }
    return QString();
}

QString DefaultExportFileName(bool recognition, int fileId, const QString &name, const QString &chartName,
                              int filterIndex)
{
    // For example, fileId 42 gives "00042", so a recognition export is named "00042" plus the
    // filter's extension.
    const QString digits = ZeroPaddedNumber(fileId, 5);
    QString base;
    if (recognition)
        base = digits;
    else if (IsDefaultMeasurementName(name))
        base = chartName + QLatin1Char('_') + digits;
    else
        base = name;
    return base + OutputFormatExtension(filterIndex);
}

QString FirstExistingMeasurementFile(const CModel &model, const QString &path)
{
    const Setting::MeasureConditionSetting *conditions = model.GetMeasurementCondition(0);
    // Without condition block 0 there are no conditions to name files by, so no file counts as
    // existing.
    if (!conditions)
        return QString();
    for (int id : MeasurementConditionIdsFromMask(conditions->ConditionMask)) {
        const QString file = model.BuildMeasurementFileName(path, id);
        if (QFileInfo::exists(file))
            return file;
    }
    return QString();
}
