#pragma once
// The base of every dialog: title, system menu and close button always present, and Return or Enter never
// closes the dialog through its default button (users type values and press Return to confirm a field); shown, it
// lies within the screen, first centred on its parent's window and then where it was when it was last closed.

#include <QDialog>
#include <QPoint>

#include <optional>

class CVCDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CVCDialog(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    std::optional<QPoint> m_shownAt;
};
