#pragma once
// Paths of single files, the installation's tolerance defaults and the application font.

#include "app/records.h"

#include <QFont>
#include <QString>
#include <QStringList>

QString BarcodeImageFileName();
// The captured barcode picture in the per-user data folder.
QString BarcodeImagePath();

// Fills the five default tolerance rows from "toleranceDefaultSetting.txt" in folder (default: the program's
// folder). Ids are always set; tolerances only from the file's first five data lines, a missing or non-numeric
// field giving 0. Without a readable, non-empty file the tolerances stay untouched.
void ReadToleranceDefaultSetting(ToleranceRecord records[kDefaultToleranceRowCount],
                                 const QString &folder = QString());

// The language the user interface runs in (a language file code), set once the choice is read; empty (English)
// until then. It chooses the UI font: UiFontFamilies gives a language's family list in the order tried.
void SetUiLanguage(const QString &fileCode);
QString UiLanguage();
// Two sentences of one text, joined as the user interface language writes them: with a space, but directly in
// Japanese and Chinese, which put none after a full stop.
QString JoinSentences(const QString &first, const QString &second);
QStringList UiFontFamilies(const QString &fileCode);
QFont DefaultUiFont();

// The detail under "Unusable character is included.": each character of characters once, a control character
// or space by its code (U+0009).
QString UnusableCharactersDetail(const QString &characters);
