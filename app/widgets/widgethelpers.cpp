#include "app/widgets/widgethelpers.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QChildEvent>
#include <QTreeWidget>
#include <QWidget>

void CenterOnWidget(QWidget *widget, const QWidget *reference)
{
    if (!widget || !reference)
        return;
    QRect frame = widget->frameGeometry();
    frame.moveCenter(reference->frameGeometry().center());

    const QScreen *screen = QGuiApplication::screenAt(reference->frameGeometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        if (frame.right() > available.right())
            frame.moveRight(available.right());
        if (frame.bottom() > available.bottom())
            frame.moveBottom(available.bottom());
        if (frame.left() < available.left())
            frame.moveLeft(available.left());
        if (frame.top() < available.top())
            frame.moveTop(available.top());
    }
    widget->move(qMax(0, frame.left()), qMax(0, frame.top()));
}

void ResizeTreeColumns(QTreeWidget *tree)
{
    if (!tree)
        return;
    for (int column = 0; column < tree->columnCount(); ++column)
        tree->resizeColumnToContents(column);
}

int TreeWidthForColumns(const QTreeWidget *tree, const QMap<int, QString> &samples)
{
    const QHeaderView *header = tree->header();
    // The item text's margins, as the item delegate lays the text out.
    const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
    int width = 2 * tree->frameWidth() + tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);
    for (int column = 0; column < tree->columnCount(); ++column) {
        if (tree->isColumnHidden(column))
            continue;
        int columnWidth = header->sectionSizeHint(column);
        if (samples.contains(column)) {
            const int indent = column == 0 ? tree->indentation() : 0;
            columnWidth = qMax(columnWidth, tree->fontMetrics().horizontalAdvance(samples.value(column)) + margin +
                                                indent);
        }
        width += columnWidth;
    }
    return width;
}

void FitListDockAtFirstStart(QMainWindow *window, QDockWidget *dock, const QList<QTreeWidget *> &trees,
                             const QList<QDockWidget *> &beside)
{
    const QMap<int, QString> samples{{1, QStringLiteral("0000/00/00 00:00:00")}};
    int list = 0;
    for (const QTreeWidget *tree : trees)
        list = qMax(list, TreeWidthForColumns(tree, samples));
    int besideWidth = 0;
    for (const QDockWidget *other : beside)
        besideWidth = qMax(besideWidth, other->sizeHint().width());
    const int separators = 2 * window->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, window);
    const int needed = list + window->centralWidget()->minimumSizeHint().width() + besideWidth + separators;
    if (needed > window->width())
        window->resize(needed, window->height());
    window->resizeDocks({dock}, {list}, Qt::Horizontal);
}

namespace {

// The main window makes a tab bar for each group of tabbed docks and sets it to shorten titles before it is polished.
class DockTabTitles : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildPolished) {
            if (auto *bar = qobject_cast<QTabBar *>(static_cast<QChildEvent *>(event)->child())) {
                bar->setElideMode(Qt::ElideNone);
                bar->setUsesScrollButtons(true);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void KeepDockTabTitlesWhole(QMainWindow *window)
{
    window->installEventFilter(new DockTabTitles(window));
}

int FindComboIndexByData(const QComboBox *combo, int value)
{
    if (!combo)
        return -1;
    for (int i = 0; i < combo->count(); ++i) {
        bool ok = false;
        const int data = combo->itemData(i).toInt(&ok);
        if (ok && data == value)
            return i;
    }
    return -1;
}

int ComboDataAt(const QComboBox *combo, int i)
{
    if (!combo || i < 0 || i >= combo->count())
        return -1;
    return combo->itemData(i).toInt();
}

void SyncDockViewAction(QMainWindow *window, QDockWidget *dock, QAction *action, bool visible)
{
    QObject::disconnect(action, &QAction::toggled, dock, &QWidget::setVisible);
    action->setChecked(visible || !window->tabifiedDockWidgets(dock).isEmpty());
    QObject::connect(action, &QAction::toggled, dock, &QWidget::setVisible);
}
