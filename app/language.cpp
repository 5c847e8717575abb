/*
 * Holds the user interface language choice. The constructor reads a file code from the choice file
 * in the per-user data folder, SetLanguageCode changes it in memory, and Write stores it through a
 * part file. Read and Write share the damaged-file guard: Read reports what it found, and Write
 * asks the guard before replacing the file. The translation file name and the Qt locale follow the
 * current code. The language list depends on which translation files lie in the program folder.
 */
#include "app/language.h"

#include "app/constants.h"
#include "app/partfile.h"
#include "app/storeconventions.h"
#include "app/storeio.h"
#include "app/texthelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cerrno>

namespace {

bool IsCustomLanguage(const QString &fileCode)
{
    // Custom languages are listed without an English name in brackets.
    return fileCode == QLatin1String("cl1") || fileCode == QLatin1String("cl2") || fileCode == QLatin1String("cl3");
}

} // namespace

CLanguage::CLanguage(QObject *parent, const QString &programFolder)
    : QObject(parent),
      m_programFolder(programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder)
{
    Read();
}

QString CLanguage::ChoiceFilePath()
{
    return AppDataDir() + QLatin1Char('/') + QStringLiteral("Language") + QLatin1Char('.') + BinExtension();
}

QString CLanguage::GetLanguageCode() const
{
    return m_code;
}

QString CLanguage::GetDefaultLanguageCode() const
{
    return DefaultLanguageCode();
}

QString CLanguage::GetTranslationFileName() const
{
    return m_programFolder + QLatin1Char('/') + QCoreApplication::applicationName() + QLatin1Char('_') + m_code;
}

QString CLanguage::GetQtLocaleName() const
{
    // The program's Chinese is the simplified one and its Portuguese the European one.
    static const char *const kRegions[][2] = {{"zh", "zh_CN"}, {"pt", "pt_PT"}};
    // Worked example: code "zh" gives "zh_CN", while "de" passes through as it is. A matching row
    // with an empty code or "en" gives no locale, and so does a code that matches no row.
    for (const Language &language : Languages()) {
        if (language.fileCode != m_code || language.code.isEmpty() || language.code == QLatin1String("en"))
            continue;
        for (const auto &region : kRegions)
            if (language.code == QLatin1String(region[0]))
                return QLatin1String(region[1]);
        return language.code;
    }
    return QString();
}

QStringList CLanguage::GetLanguageList() const
{
    // Rows whose display name is the language's own name in its own script, taken from the translation.
    SetLanguageDisplayName(1, tr("ja"));
    SetLanguageDisplayName(2, tr("zh"));
    SetLanguageDisplayName(4, tr("fr"));
    SetLanguageDisplayName(5, tr("es"));
    SetLanguageDisplayName(8, tr("ru"));
    SetLanguageDisplayName(9, tr("pt"));
    const QStringList englishNames = {
        tr("English"), tr("Japanese"),         tr("Simplified Chinese"), tr("German"),           tr("French"),
        tr("Spanish"), tr("Italian"),          tr("Polish"),             tr("Russian"),          tr("Portuguese"),
        tr("Custom Language1"), tr("Custom Language2"), tr("Custom Language3"),
    };

    QStringList list;
    const QVector<Language> &languages = Languages();
    // englishNames is indexed by the same row, so its order must match Languages().
    for (int row = 0; row < languages.size() && row < englishNames.size(); ++row) {
        const Language &language = languages[row];
        const QString file = m_programFolder + QLatin1Char('/') + QCoreApplication::applicationName() +
                             QLatin1Char('_') + language.fileCode + QStringLiteral(".qm");
        // A language without a ".qm" file in the program folder is left out of the list.
        if (!QFileInfo::exists(file))
            continue;
        if (IsCustomLanguage(language.fileCode))
            list.append(language.displayName + QLatin1Char(':') + language.fileCode);
        else
            list.append(language.displayName + QLatin1Char('(') + englishNames[row] + QStringLiteral("):") +
                        language.fileCode);
    }
    return list;
}

void CLanguage::Read()
{
    // The default is set first, so every path that fails to read leaves it in place.
    m_code = GetDefaultLanguageCode();
    int openError = 0;
    QFile file(ChoiceFilePath());
    Store::ReadFailure failure;
    bool loaded = false;
    if (Store::OpenRegularFile(file, QIODevice::ReadOnly, &openError)) {
        // The size is checked before anything is read, so a huge file costs neither time nor memory.
        failure.tooLarge = file.size() > kMaxChoiceFileBytes;
        if (!failure.tooLarge) {
            // Even past the size check, no more than the limit is read.
            const QByteArray bytes = file.read(kMaxChoiceFileBytes);
            if (file.error() == QFileDevice::ReadError) {
                failure.unreadable = file.errorString();
            } else {
                QTextStream stream(bytes);
                QString word;
                // Only the first whitespace-separated word becomes the code, so a trailing line
                // end or extra text is ignored.
                stream >> word;
                m_code = word;
                loaded = true;
            }
        }
    } else if (openError != 0 && openError != ENOENT) {
        failure.unreadable = Store::SystemReason(openError);
    } else if (openError == ENOENT) {
        loaded = true; // no choice made yet
    }
    m_damagedFile.AfterLoad(ChoiceFilePath(), loaded, failure);
}

void CLanguage::SetLanguageCode(const QString &code)
{
    m_code = code;
}

bool CLanguage::Write(QString *failure)
{
    // A pipe would hold the open until a reader came, and a device or folder is not this file; a file that could
    // not be read is left for the user.
    if (Store::NotRegularFileAt(ChoiceFilePath())) {
        if (failure)
            *failure = PathFailure(ChoiceFilePath(), QStringLiteral("not a regular file"));
        return false;
    }
    // When the guard refuses, nothing is written and *failure carries the guard's reason.
    if (!m_damagedFile.BeforeSave(ChoiceFilePath())) {
        if (failure)
            *failure = PathFailure(ChoiceFilePath(), m_damagedFile.RefusedSaveReason());
        return false;
    }
    // True only when the part-file write gives 0; on failure that write fills *failure.
    return WriteThroughPartFile(ChoiceFilePath(), m_code.toUtf8(), 1, 1, failure) == 0;
}
