/*
 * Decides whether a data-group name can serve as a folder name by collecting the characters it may
 * not hold.
 */
#include "app/settingrecords.h"

QString UnusableDataGroupNameCharacters(const QString &name)
{
    static const QString kExcluded = QStringLiteral("/\\:*?\"<>|");
    QString found;
    for (const QChar c : name) {
        // Other_Control covers characters such as tab and newline.
        if (kExcluded.contains(c) || c.category() == QChar::Other_Control)
            found.append(c);
    }
    return found;
}

bool IsUsableDataGroupName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return UnusableDataGroupNameCharacters(name).isEmpty();
}
