#include "chart/vcdialog.h"

#include "app/widgets/widgethelpers.h"

#include <QHideEvent>
#include <QKeyEvent>
#include <QShowEvent>

CVCDialog::CVCDialog(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
}

void CVCDialog::keyPressEvent(QKeyEvent *event)
{
    // Accepted and dropped, so QDialog never sees it and no default button fires. A focused push button
    // still handles Return itself before the event gets here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CVCDialog::showEvent(QShowEvent *event)
{
    // Placed by its caller, or shown before.
    const bool placed = testAttribute(Qt::WA_Moved);
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        // The base's own centring guesses the frame from other windows and moves the frame or the dialog's own
        // area depending on whether the window manager has framed the dialog yet, so a dialog opened again would
        // move by its title bar's height.
        if (m_shownAt)
            setGeometry(QRect(*m_shownAt, size()));
        else if (!placed && parentWidget())
            CenterOnWidget(this, parentWidget()->window());
    }
    FitWindowToScreen(this);
    ShowCutTextsInToolTipsOf(this);
}

void CVCDialog::hideEvent(QHideEvent *event)
{
    // Where the user left it: it opens there again.
    if (!event->spontaneous())
        m_shownAt = geometry().topLeft();
    QDialog::hideEvent(event);
}
