/*
 * Runs the save dialog for a chart's TIFF pages in a loop. Each chosen name is first checked for a
 * page name taken by something other than a file, which ends the choice with a warning. It is then
 * checked for a page that already exists, which asks before overwriting.
 */
#include "mainwindow/chartimagepath.h"

#include "app/widgets/uipresenter.h"
#include "mainwindow/fileactionnames.h"

#include <QCoreApplication>
#include <QFileInfo>

QString ChooseChartImagePath(QWidget *parent, const QString &proposal, int pageCount)
{
    CUiPresenter &presenter = CUiPresenter::Current();
    QString start = proposal;
    for (;;) {
        const QString fileName =
            presenter.SaveFileName(parent, QCoreApplication::translate("FileActions", "Save"), start,
                                   QCoreApplication::translate("FileFilter", "tiff File (*.tiff)"));
        // A cancelled dialog gives an empty name, which is returned as is so that the caller saves
        // nothing.
        if (fileName.isEmpty())
            return fileName;
        // Said before any question: a page that cannot be written would stop the save after the pages before it.
        const QString refusal = ChartImagePageRefusal(fileName, pageCount);
        if (!refusal.isEmpty()) {
            presenter.Warn(parent, QCoreApplication::translate("FileActions", "Tiff image cannot be created."),
                           refusal);
            return QString();
        }
        const QString existing = FirstExistingChartImagePage(fileName, pageCount);
        if (existing.isEmpty())
            return fileName;
        const QString question =
            QFileInfo(existing).fileName() +
            QCoreApplication::translate("FileActions", " already exists. Are you sure you want to overwrite?");
        if (presenter.Ask(parent, question, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes)
            return fileName;
        // On No, the dialog reopens at the name just chosen rather than at the first proposal.
        start = fileName;
    }
}
