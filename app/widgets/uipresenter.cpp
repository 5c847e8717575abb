/*
 * Puts up the program's message boxes, file and folder choosers, dialogs, menus and URL opening
 * through one presenter object. Callers reach it with Current(), which returns the presenter set
 * by Install or, when none is set, a default that calls the Qt dialogs directly. The ShowRecord
 * overloads turn their records into a RecordBox and share one box-building path, which can add an
 * opened, sized details area.
 */
#include "app/widgets/uipresenter.h"

#include "app/widgets/widgethelpers.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QTextEdit>
#include <QUrl>

#include <algorithm>

namespace {

// Null means the function-static default presenter is used.
CUiPresenter *g_installed = nullptr;

QMessageBox::Icon BoxIcon(int icon)
{
    // Any other value, unknown ones included, gives the information icon.
    switch (icon) {
    case MessageIconWarning:
        return QMessageBox::Warning;
    case MessageIconCritical:
        return QMessageBox::Critical;
    default:
        return QMessageBox::Information;
    }
}

// Puts the list under the box's details, open, in a text area as wide as a paragraph reads well and at most half
// the screen high; what is longer scrolls.
void OpenDetails(QMessageBox *box, const QString &details)
{
    box->setDetailedText(details);
    // Clicking the action-role buttons opens the details before the text area is sized.
    for (QAbstractButton *button : box->buttons())
        if (box->buttonRole(button) == QMessageBox::ActionRole)
            button->click();
    auto *area = box->findChild<QTextEdit *>();
    if (!area)
        return;
    QRect available = AvailableScreenArea(box->parentWidget() ? box->parentWidget()->window() : nullptr);
    if (available.isEmpty()) // no real screen: a small one
        available = QRect(0, 0, 1280, 720);
    const QFontMetrics metrics(area->font());
    area->setLineWrapMode(QTextEdit::WidgetWidth);
    // E.g. an average character 8 px wide asks for 640 px, capped at two thirds of the screen
    // width, 853 px on the 1280 px fallback.
    area->setMinimumWidth(std::min(metrics.averageCharWidth() * 80, available.width() * 2 / 3));
    // Two lines beyond the newline count; e.g. three newlines with 16 px spacing give 80 px plus
    // the frames and 8 px, capped at half the screen height.
    const int lines = details.count(QLatin1Char('\n')) + 2;
    area->setFixedHeight(std::min(metrics.lineSpacing() * lines + 2 * area->frameWidth() + 8,
                                  available.height() / 2));
}

} // namespace

CUiPresenter &CUiPresenter::Current()
{
    static CUiPresenter widgets;
    // The static default lives for the whole program; Install(nullptr) goes back to it.
    return g_installed ? *g_installed : widgets;
}

CUiPresenter *CUiPresenter::Install(CUiPresenter *presenter)
{
    // Returns the presenter it replaces so the caller can put it back.
    CUiPresenter *previous = g_installed;
    g_installed = presenter;
    return previous;
}

QMessageBox::StandardButton CUiPresenter::Ask(QWidget *parent, const QString &text,
                                              QMessageBox::StandardButtons buttons,
                                              QMessageBox::StandardButton defaultButton)
{
    // Asks with the warning icon and no title and returns the button pressed.
    return QMessageBox::warning(parent, QString(), text, buttons, defaultButton);
}

void CUiPresenter::Warn(QWidget *parent, const QString &text, const QString &informativeText)
{
    // Without informative text the static helper is enough; otherwise a box is built so that text
    // can be added.
    if (informativeText.isEmpty()) {
        QMessageBox::warning(parent, QString(), text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, parent);
    box.setInformativeText(informativeText);
    box.exec();
}

void CUiPresenter::Inform(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, QString(), text);
}

void CUiPresenter::ShowRecord(QWidget *parent, const RecordBox &content)
{
    QMessageBox box(parent);
    box.setIcon(BoxIcon(content.icon));
    box.setText(content.text);
    if (!content.informativeText.isEmpty())
        box.setInformativeText(content.informativeText);
    box.setStandardButtons(QMessageBox::Ok);
    // stayOnTop adds the hint to the box's existing window flags.
    if (content.stayOnTop)
        box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    if (!content.details.isEmpty())
        OpenDetails(&box, content.details);
    box.exec();
}

void CUiPresenter::ShowRecord(QWidget *parent, const ErrorMessageRecord &record, const QString &informativeText,
                              bool stayOnTop)
{
    ShowRecord(parent, RecordBox{record.icon, record.text, informativeText, stayOnTop});
}

void CUiPresenter::ShowRecord(QWidget *parent, const MessageAdviceRecord &record, int icon, bool stayOnTop)
{
    ShowRecord(parent, RecordBox{icon, record.message, record.advice, stayOnTop});
}

QString CUiPresenter::OpenFileName(QWidget *parent, const QString &caption, const QString &folder,
                                   const QString &filter, QString *selectedFilter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter, selectedFilter);
}

QString CUiPresenter::SaveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                   const QString &filter, QString *selectedFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, folder, filter, selectedFilter);
}

QString CUiPresenter::ExistingDirectory(QWidget *parent, const QString &caption, const QString &folder)
{
    return QFileDialog::getExistingDirectory(parent, caption, folder);
}

int CUiPresenter::Exec(QDialog *dialog)
{
    return dialog->exec();
}

QAction *CUiPresenter::ExecMenu(QMenu *menu, const QPoint &globalPoint)
{
    return menu->exec(globalPoint);
}

bool CUiPresenter::OpenUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}
