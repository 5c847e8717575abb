// varemo_manualpdf <manual folder> <output.pdf> <version>: the user manual's PDF from its Markdown chapters.
#include "manualbook.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // A QGuiApplication for the fonts and the PDF engine; the build runs it offscreen.
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    QTextStream err(stderr);
    if (arguments.size() != 4) {
        err << "usage: varemo_manualpdf <manual folder> <output.pdf> <version>\n";
        return 2;
    }
    QVector<ManualPdf::Chapter> chapters;
    QString error;
    if (!ManualPdf::ReadChapters(arguments[1], &chapters, &error) ||
        !ManualPdf::WriteManual(arguments[1], chapters, arguments[3], arguments[2], &error)) {
        err << "varemo_manualpdf: " << error << '\n';
        return 1;
    }
    return 0;
}
