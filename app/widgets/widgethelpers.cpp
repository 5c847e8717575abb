#include "app/widgets/widgethelpers.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QToolTip>
#include <QChildEvent>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace {

QRect g_availableArea;

const QScreen *ScreenOf(const QWidget *window)
{
    const QScreen *screen = window ? QGuiApplication::screenAt(window->frameGeometry().center()) : nullptr;
    if (!screen && window && window->windowHandle())
        screen = window->windowHandle()->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

// The frame the window manager puts around the window. Before the window is mapped the frame is not known yet,
// so a title bar of about two lines of text is assumed, as most window managers draw.
QMargins FrameMargins(const QWidget *window)
{
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins known(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                         frame.bottom() - inner.bottom());
    if (!known.isNull())
        return known;
    const int border = 4;
    return {border, 2 * window->fontMetrics().height() + border, border, border};
}

QSize MinimumWindowSize(const QWidget *window)
{
    return window->minimumSize().expandedTo(window->minimumSizeHint());
}

// Moves the dialog's contents into a scroll area that the dialog can be smaller than.
void ScrollDialogContents(QDialog *dialog)
{
    QLayout *layout = dialog->layout();
    if (!layout || dialog->findChild<QScrollArea *>(QStringLiteral("scrollFitScreen"), Qt::FindDirectChildrenOnly))
        return;
    const QSize minimum = MinimumWindowSize(dialog);
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollFitScreenContents"));
    contents->setLayout(layout); // takes the layout and its widgets from the dialog
    contents->setMinimumSize(minimum);
    dialog->setMinimumSize(0, 0);
    auto *scroll = new QScrollArea(dialog);
    scroll->setObjectName(QStringLiteral("scrollFitScreen"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(contents);
    auto *outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
}

// The part of [position, position + size) that lies within [0, extent).
int VisiblePart(int position, int size, int extent)
{
    return qMax(0, qMin(position + size, extent) - qMax(position, 0));
}

const QString kCutTextToolTips = QStringLiteral("cutTextToolTips");

QString CutHeaderText(const QHeaderView *header, const QPoint &pos, QRect *shown)
{
    const int section = header->logicalIndexAt(pos);
    const QAbstractItemModel *model = header->model();
    if (header->orientation() != Qt::Horizontal || section < 0 || !model ||
        model->headerData(section, Qt::Horizontal, Qt::ToolTipRole).isValid())
        return {};
    const int position = header->sectionViewportPosition(section);
    const int visible = VisiblePart(position, header->sectionSize(section), header->viewport()->width());
    if (header->sectionSizeHint(section) <= visible)
        return {};
    *shown = QRect(position, 0, header->sectionSize(section), header->height());
    return model->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
}

QString CutCellText(const QAbstractItemView *view, const QPoint &pos, QRect *shown)
{
    const QModelIndex index = view->indexAt(pos);
    if (!index.isValid() || index.data(Qt::ToolTipRole).isValid() || view->indexWidget(index))
        return {};
    const QRect rect = view->visualRect(index);
    const int visible = VisiblePart(rect.left(), rect.width(), view->viewport()->width());
    if (view->sizeHintForIndex(index).width() <= visible)
        return {};
    *shown = rect;
    return index.data(Qt::DisplayRole).toString();
}

QString CutText(const QWidget *viewport, const QPoint &pos, QRect *shown)
{
    if (const auto *header = qobject_cast<const QHeaderView *>(viewport->parentWidget()))
        return CutHeaderText(header, pos, shown);
    if (const auto *view = qobject_cast<const QAbstractItemView *>(viewport->parentWidget()))
        return CutCellText(view, pos, shown);
    return {};
}

// Shows the whole text of a cut cell or header section where the view's viewport is hovered.
class CutTextToolTips : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto *viewport = static_cast<QWidget *>(watched);
        const auto *help = static_cast<const QHelpEvent *>(event);
        QRect shown;
        const QString text = CutText(viewport, help->pos(), &shown);
        if (text.isEmpty())
            return false;
        QToolTip::showText(help->globalPos(), text, viewport, shown);
        return true;
    }
};

} // namespace

void ShowCutTextsInToolTips(QAbstractItemView *view)
{
    if (!view || view->findChild<QObject *>(kCutTextToolTips, Qt::FindDirectChildrenOnly))
        return;
    auto *filter = new CutTextToolTips(view);
    filter->setObjectName(kCutTextToolTips);
    view->viewport()->installEventFilter(filter);
    const QList<QHeaderView *> headers = view->findChildren<QHeaderView *>(QString(), Qt::FindDirectChildrenOnly);
    for (QHeaderView *header : headers)
        header->viewport()->installEventFilter(filter);
}

QString CutTextToolTipAt(const QWidget *viewport, const QPoint &pos)
{
    const QWidget *owner = viewport ? viewport->parentWidget() : nullptr;
    // A header's filter is its view's.
    if (owner && qobject_cast<const QHeaderView *>(owner))
        owner = owner->parentWidget();
    if (!owner || !owner->findChild<QObject *>(kCutTextToolTips, Qt::FindDirectChildrenOnly))
        return {};
    QRect shown;
    return CutText(viewport, pos, &shown);
}

void ShowCutTextsInToolTipsOf(QWidget *window)
{
    if (!window)
        return;
    const QList<QAbstractItemView *> views = window->findChildren<QAbstractItemView *>();
    for (QAbstractItemView *view : views) {
        if (!qobject_cast<QHeaderView *>(view))
            ShowCutTextsInToolTips(view);
    }
}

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

QRect AvailableScreenArea(const QWidget *window)
{
    if (!g_availableArea.isEmpty())
        return g_availableArea;
    // The offscreen platform's fixed 800 x 600 stands for no real screen: windows drawn there keep their size.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return {};
    const QScreen *screen = ScreenOf(window);
    return screen ? screen->availableGeometry() : QRect();
}

void SetAvailableScreenArea(const QRect &area)
{
    g_availableArea = area;
}

void FitWindowToScreen(QWidget *window)
{
    if (!window || !window->isWindow())
        return;
    const QRect area = AvailableScreenArea(window);
    if (area.isEmpty())
        return;
    const QMargins frame = FrameMargins(window);
    const QSize room = area.size() - QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    auto *dialog = qobject_cast<QDialog *>(window);
    if (dialog) {
        const QSize minimum = MinimumWindowSize(dialog);
        if (minimum.width() > room.width() || minimum.height() > room.height())
            ScrollDialogContents(dialog);
    }
    const QSize size = window->size().boundedTo(room).expandedTo(MinimumWindowSize(window));
    if (size != window->size())
        window->resize(size);

    const QPoint placed = window->geometry().topLeft() - QPoint(frame.left(), frame.top());
    QRect outer(placed, size.grownBy(frame));
    if (outer.right() > area.right())
        outer.moveRight(area.right());
    if (outer.bottom() > area.bottom())
        outer.moveBottom(area.bottom());
    if (outer.left() < area.left())
        outer.moveLeft(area.left());
    if (outer.top() < area.top())
        outer.moveTop(area.top());
    if (outer.topLeft() != placed)
        window->move(outer.topLeft());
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
        // The items' own widths count as well as the header: a chart's name or patch count is often the wider.
        const auto *view = static_cast<const QAbstractItemView *>(tree);
        int columnWidth = qMax(header->sectionSizeHint(column), view->sizeHintForColumn(column));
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
    const QMargins frame = FrameMargins(window);
    const int widest = AvailableScreenArea(window).width() - frame.left() - frame.right();
    if (needed > window->width())
        window->resize(widest > 0 ? qMin(needed, qMax(widest, window->width())) : needed, window->height());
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
