#pragma once
// The user manual as a PDF: the chapters of docs/manual (Markdown, one file each) on A4 pages behind a title page
// and a table of contents.

#include <QString>
#include <QStringList>

namespace ManualPdf {

struct Chapter {
    QString file;     // the source, for messages
    QString markdown; // as read
    QString title;    // its leading level-1 heading
};

// The chapters "NN-*.md" of folder in file-name order, each checked: readable, a level-1 heading first, every
// picture present and readable. False with a message naming the file otherwise.
bool ReadChapters(const QString &folder, QVector<Chapter> *chapters, QString *error);

// Renders the chapters (pictures relative to folder) and writes the PDF through a temporary file renamed at the
// end, so a failed run leaves an existing output as it was. False with a message otherwise.
bool WriteManual(const QString &folder, const QVector<Chapter> &chapters, const QString &version,
                 const QString &output, QString *error);

} // namespace ManualPdf
