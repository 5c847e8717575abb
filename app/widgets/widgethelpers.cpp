#include "app/widgets/widgethelpers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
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

QMargins g_frameMargins;

// The frame the window manager puts around the window. Before the window is mapped the frame is not known yet,
// so a title bar of about two lines of text is assumed, as most window managers draw; known says which.
QMargins FrameMargins(const QWidget *window, bool *known = nullptr)
{
    if (known)
        *known = true;
    if (window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (!g_frameMargins.isNull())
        return g_frameMargins;
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins drawn(inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                         frame.bottom() - inner.bottom());
    // A window never shown reads a frame of -1 on its right and bottom.
    if (!drawn.isNull() && drawn.left() >= 0 && drawn.top() >= 0 && drawn.right() >= 0 && drawn.bottom() >= 0)
        return drawn;
    if (known)
        *known = false;
    const int border = 4;
    return {border, 2 * window->fontMetrics().height() + border, border, border};
}

// The area a window is placed in: the stand-in area when one is set, else its screen's available geometry.
QRect PlacementArea(const QWidget *window)
{
    if (!g_availableArea.isEmpty())
        return g_availableArea;
    const QScreen *screen = ScreenOf(window);
    return screen ? screen->availableGeometry() : QRect();
}

// Moves the outer rectangle into the area, its top left corner first: a title bar stays reachable.
QRect KeptInside(QRect outer, const QRect &area)
{
    if (outer.right() > area.right())
        outer.moveRight(area.right());
    if (outer.bottom() > area.bottom())
        outer.moveBottom(area.bottom());
    if (outer.left() < area.left())
        outer.moveLeft(area.left());
    if (outer.top() < area.top())
        outer.moveTop(area.top());
    return outer;
}

// Places the window's own area so that its frame lies at the outer rectangle's top left corner. The window's own
// area is set, not its frame's position: until the window manager has framed the window, Qt takes a move for one
// of the window's own area, and the title bar would end above the place.
void PlaceFramed(QWidget *window, const QPoint &outerTopLeft, const QSize &size, const QMargins &frame)
{
    const QRect inner(outerTopLeft + QPoint(frame.left(), frame.top()), size);
    if (inner != window->geometry())
        window->setGeometry(inner);
}

QSize MinimumWindowSize(const QWidget *window)
{
    return window->minimumSize().expandedTo(window->minimumSizeHint());
}

// True for a row of the dialog's buttons: buttons, button boxes and spacers, nothing else.
bool IsButtonRow(QLayoutItem *item)
{
    if (QWidget *widget = item->widget())
        return qobject_cast<QDialogButtonBox *>(widget) || qobject_cast<QAbstractButton *>(widget);
    QLayout *layout = item->layout();
    if (!layout)
        return false;
    bool buttons = false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *child = layout->itemAt(i);
        if (child->spacerItem())
            continue;
        if (!IsButtonRow(child))
            return false;
        buttons = true;
    }
    return buttons;
}

// Moves the dialog's contents into a scroll area that the dialog can be smaller than. The row of buttons at the
// bottom stays below the scroll area, so that OK, Cancel or Exit are in view without scrolling.
void ScrollDialogContents(QDialog *dialog)
{
    auto *layout = qobject_cast<QBoxLayout *>(dialog->layout());
    if (!layout || dialog->findChild<QScrollArea *>(QStringLiteral("scrollFitScreen"), Qt::FindDirectChildrenOnly))
        return;
    const QSize minimum = MinimumWindowSize(dialog);
    const QMargins margins = layout->contentsMargins();
    QLayoutItem *footer = nullptr;
    int footerHeight = 0;
    if (layout->direction() == QBoxLayout::TopToBottom && layout->count() > 1 &&
        IsButtonRow(layout->itemAt(layout->count() - 1))) {
        footer = layout->takeAt(layout->count() - 1);
        footerHeight = footer->minimumSize().height() + qMax(0, layout->spacing()) + margins.bottom();
        layout->setContentsMargins(margins.left(), margins.top(), margins.right(), 0);
    }
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollFitScreenContents"));
    contents->setLayout(layout); // takes the layout and its widgets from the dialog
    contents->setMinimumSize(
        QSize(minimum.width(), qMax(0, minimum.height() - footerHeight)).expandedTo(layout->totalMinimumSize()));
    dialog->setMinimumSize(0, 0);
    auto *scroll = new QScrollArea(dialog);
    scroll->setObjectName(QStringLiteral("scrollFitScreen"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(contents);
    auto *outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(scroll, 1);
    if (!footer)
        return;
    auto *row = new QHBoxLayout;
    row->setContentsMargins(margins.left(), qMax(0, layout->spacing()), margins.right(), margins.bottom());
    if (QLayout *footerLayout = footer->layout())
        row->addLayout(footerLayout); // a layout is its own item
    else
        row->addItem(footer);
    outer->addLayout(row);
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
    const QRect around = reference->isWindow()
                             ? reference->geometry().marginsAdded(FrameMargins(reference))
                             : QRect(reference->mapToGlobal(QPoint(0, 0)), reference->size());
    const QMargins frame = FrameMargins(widget);
    QRect outer(QPoint(0, 0), widget->size().grownBy(frame));
    outer.moveCenter(around.center());
    const QRect area = PlacementArea(reference);
    if (!area.isEmpty())
        outer = KeptInside(outer, area);
    outer.moveTopLeft(QPoint(qMax(0, outer.left()), qMax(0, outer.top())));
    PlaceFramed(widget, outer.topLeft(), widget->size(), frame);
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

void SetWindowFrameMargins(const QMargins &frame)
{
    g_frameMargins = frame;
}

namespace {

const QString kFitScreenWatch = QStringLiteral("fitScreenWatch");

// Fits the window again once its frame turns out other than the fit assumed: the window manager frames a window
// only after it is shown, and its title bar may be higher than assumed. Also once its known title bar lies above
// the area: a move asked for before the frame was known (its own area placed where the frame should be) may reach
// the window manager after the fit's own.
class FitAgainWhenFramed : public QObject
{
public:
    using QObject::QObject;

    QMargins fittedWith;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
            break;
        default:
            return false;
        }
        auto *window = static_cast<QWidget *>(watched);
        // Until the window system shows the window, the place Qt has for it is not the window manager's yet: while
        // the window manager frames it, Qt reports it at the screen's corner for a moment, with or without its frame.
        if (m_pending || !window->isVisible() || !window->windowHandle() || !window->windowHandle()->isExposed())
            return false;
        bool known = false;
        const QMargins frame = FrameMargins(window, &known);
        const QRect area = AvailableScreenArea(window);
        if (frame == fittedWith && (!known || area.isEmpty() || window->geometry().top() - frame.top() >= area.top()))
            return false;
        m_pending = true;
        QMetaObject::invokeMethod(
            this,
            [this, window] {
                m_pending = false;
                if (window->isVisible())
                    FitWindowToScreen(window);
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    bool m_pending = false;
};

} // namespace

void FitWindowToScreen(QWidget *window)
{
    // A maximised or full-screen window is the window manager's to place.
    if (!window || !window->isWindow() ||
        (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    const QRect area = AvailableScreenArea(window);
    if (area.isEmpty())
        return;
    const QMargins frame = FrameMargins(window);
    auto *watch = window->findChild<FitAgainWhenFramed *>(kFitScreenWatch, Qt::FindDirectChildrenOnly);
    if (!watch) {
        watch = new FitAgainWhenFramed(window);
        watch->setObjectName(kFitScreenWatch);
        window->installEventFilter(watch);
    }
    watch->fittedWith = frame;

    const QSize room = area.size().shrunkBy(frame);
    auto *dialog = qobject_cast<QDialog *>(window);
    if (dialog) {
        const QSize minimum = MinimumWindowSize(dialog);
        if (minimum.width() > room.width() || minimum.height() > room.height())
            ScrollDialogContents(dialog);
    }
    const QSize size = window->size().boundedTo(room).expandedTo(MinimumWindowSize(window));
    const QRect outer =
        KeptInside(QRect(window->geometry().topLeft() - QPoint(frame.left(), frame.top()), size.grownBy(frame)), area);
    PlaceFramed(window, outer.topLeft(), size, frame);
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
