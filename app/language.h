#pragma once
// The language chosen for the user interface, kept as a file code in "Language.bin" in the per-user data folder;
// a new choice takes effect at the next start.

#include "app/storeio.h"

#include <QObject>
#include <QString>
#include <QStringList>

class CLanguage : public QObject
{
    Q_OBJECT
public:
    // programFolder: where the translation files lie (default: the program's folder). Reads the choice file.
    explicit CLanguage(QObject *parent = nullptr, const QString &programFolder = QString());

    QString GetLanguageCode() const;
    QString GetDefaultLanguageCode() const;
    // "display(English name):code" for every language whose translation file exists, "display:code" for the
    // custom ones.
    QStringList GetLanguageList() const;
    // Program folder + "/" + application name + "_" + code, without the ".qm" the translator adds.
    QString GetTranslationFileName() const;
    // The locale whose translation of Qt's own texts goes with the current language ("de", "zh_CN", "pt_PT");
    // empty for English and the custom languages.
    QString GetQtLocaleName() const;

    // The first word of the choice file; the default code when it is missing, cannot be read or is larger than
    // any choice the program writes.
    void Read();
    void SetLanguageCode(const QString &code);
    // Writes the code without a line end; false when the file cannot be written, *failure then saying
    // "<path>: <reason>".
    bool Write(QString *failure = nullptr);

    static QString ChoiceFilePath();
    // The program writes a file code of a few letters; a larger choice file is damaged.
    static constexpr qint64 kMaxChoiceFileBytes = 4096;
    // What the last reading left at the file's path, for the start-up report (CModel::TakeDamagedFiles).
    Store::DamagedFileGuard &DamagedFile() { return m_damagedFile; }

private:
    Store::DamagedFileGuard m_damagedFile;
    QString m_code;
    QString m_programFolder;
};
