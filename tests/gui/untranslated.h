#pragma once
// Finds the texts a window shows in English although the user chose another language: every text the program or
// Qt asked a translation for and that no installed translation knew, wherever a window shows it (labels, buttons,
// group-box and tab titles, headers, item cells, combo-box entries, menus, window titles). Words that read the
// same in every language (names, units, "OK") are let through.

#include <QStringList>

class QWidget;

// Installs the recorder of the texts no translation knew. It must come before the program's and Qt's
// translations, so that it is asked last: only what they all miss reaches it.
void InstallUntranslatedRecorder();

// One line per shown text in English: "<window> > <widget path> (<class>) "<text>"". Empty when all are in the
// user's language, and always empty before the recorder is installed.
QStringList FindUntranslatedTexts(QWidget *window);
