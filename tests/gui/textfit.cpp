/*
 * Reports texts that a visible window draws cut off. FindCutTexts walks every visible widget of
 * the window, and CheckWidget hands each one to a check for its type: labels, buttons, group
 * boxes, tab bars, headers or item views. Each check measures the text with font metrics, compares
 * the size with the room the style or view gives it, and appends one line built by Finding to a
 * shared list. Placed texts also pass through CuttingAncestor and CoveringSibling, which catch
 * text that runs out of an ancestor or lies under a sibling stacked above it. The file-level flag
 * g_toolTipsExcuse is cleared only for the length of FindCutTextsAtFirstSight, and it decides
 * whether a tooltip holding the whole text excuses a cut header section or cell.
 */
#include "textfit.h"

#include "app/widgets/widgethelpers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>
#include <QtMath>

namespace {

// A pixel of rounding either way is no cut.
constexpr int kTolerance = 1;
// Off while a test asks what the user reads at first sight, before hovering anything.
bool g_toolTipsExcuse = true;

QString Finding(const QWidget *widget, const QString &text, const QString &problem)
{
    QString shown = text;
    // Newlines are written as the two characters backslash and n, so that a multi-line text still
    // gives one report line.
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QStringLiteral("%1 (%2) \"%3\": %4")
        .arg(WidgetPath(widget), QString::fromLatin1(widget->metaObject()->className()), shown, problem);
}

// Formats a width shortfall; for example Needs(120, 80) gives "needs 120 px, has 80 px".
QString Needs(int needed, int room)
{
    return QStringLiteral("needs %1 px, has %2 px").arg(needed).arg(room);
}

// Where a scroll area's viewport holds the widget, the user scrolls to what runs out: no cut.
bool InScrolledContent(const QWidget *widget)
{
    // Starts at the parent and never tests a window itself; it is true as soon as some ancestor is
    // the viewport of the scroll area that is its own parent.
    for (const QWidget *w = widget->parentWidget(); w && !w->isWindow(); w = w->parentWidget()) {
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(w->parentWidget()))
            if (area->viewport() == w)
                return true;
    }
    return false;
}

// The first ancestor whose rectangle does not hold the rectangle (in widget coordinates), or null.
const QWidget *CuttingAncestor(const QWidget *widget, const QRect &rect)
{
    // Content inside a scroll area's viewport is excused as a whole, so no ancestor is ever
    // reported for it.
    if (InScrolledContent(widget))
        return nullptr;
    const QWidget *window = widget->window();
    // Moving the rectangle into window coordinates lets every ancestor be compared in one frame;
    // mapping only shifts it, so the size stays.
    const QRect inWindow(widget->mapTo(window, rect.topLeft()), rect.size());
    for (const QWidget *a = widget->parentWidget(); a; a = a->parentWidget()) {
        const QRect ancestor(a->mapTo(window, QPoint(0, 0)), a->size());
        // Each ancestor is grown by kTolerance on every side: a text 1 px past an edge still
        // counts as held, while one 2 px past is reported.
        if (!ancestor.adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(inWindow))
            return a;
        // The walk ends at the window, so widgets above it (the owner of a dialog, say) are never
        // compared.
        if (a == window)
            break;
    }
    return nullptr;
}

// A plain container draws nothing of its own over a sibling: only its children can cover.
bool IsTransparentContainer(const QWidget *w)
{
    // A widget that fills its own background paints over whatever lies below it, so it counts as
    // covering.
    if (w->autoFillBackground())
        return false;
    // Only an exact QWidget matches here; any subclass may paint and so is treated as covering.
    if (w->metaObject() == &QWidget::staticMetaObject)
        return true;
    // A plain QFrame is transparent only while it draws no frame shape.
    if (w->metaObject() == &QFrame::staticMetaObject)
        return static_cast<const QFrame *>(w)->frameShape() == QFrame::NoFrame;
    return false;
}

// Where a plain label draws: its text only (parent coordinates).
QRect LabelTextArea(const QLabel *label)
{
    // A filled background, a frame or a pixmap can paint the whole rectangle, so the label's full
    // geometry is returned.
    if (label->autoFillBackground() || label->frameShape() != QFrame::NoFrame || !label->pixmap(Qt::ReturnByValue).isNull())
        return label->geometry();
    const QRect room = label->contentsRect();
    // Measures the text wrapped within the contents rectangle, bounds it to that room and aligns
    // it as the label does; translating by pos gives parent coordinates.
    const QSize size = label->fontMetrics().boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text()).size();
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size.boundedTo(room.size()), room)
        .translated(label->pos());
}

// A visible widget (or, for a plain container, a visible child of it) over rect, both in parent coordinates.
const QWidget *Covering(const QWidget *candidate, const QRect &rect)
{
    // An invisible candidate, or one whose geometry misses the rectangle, covers nothing.
    if (!candidate->isVisible() || !candidate->geometry().intersects(rect))
        return nullptr;
    // A label covers only where its text lies, so its empty margins next to another widget's text
    // are no cover.
    if (const auto *label = qobject_cast<const QLabel *>(candidate))
        return LabelTextArea(label).intersects(rect) ? candidate : nullptr;
    if (!IsTransparentContainer(candidate))
        return candidate;
    // Children's geometry is relative to the candidate, so the rectangle is moved into the
    // candidate's own coordinates before the recursion.
    const QRect inside = rect.translated(-candidate->pos());
    // Depth-first search; the first covering descendant found is returned.
    for (const QObject *o : candidate->children()) {
        const auto *child = qobject_cast<const QWidget *>(o);
        if (child && !child->isWindow())
            if (const QWidget *c = Covering(child, inside))
                return c;
    }
    return nullptr;
}

// A sibling stacked above the widget over its text rectangle (widget coordinates), or null.
const QWidget *CoveringSibling(const QWidget *widget, const QRect &textRect)
{
    const QWidget *parent = widget->parentWidget();
    if (!parent || widget->isWindow())
        return nullptr;
    // Moves the rectangle into parent coordinates and shrinks it by kTolerance on each side, so a
    // sibling that only touches the edge is no cover; for example 10x10 at (5,5) becomes 8x8 at
    // (6,6).
    const QRect rect = textRect.translated(widget->pos()).adjusted(kTolerance, kTolerance, -kTolerance, -kTolerance);
    // A text 2 px or less across shrinks to nothing, and then no sibling is tested.
    if (rect.isEmpty())
        return nullptr;
    const QObjectList &siblings = parent->children();
    // A parent's children list follows stacking order, so only siblings after the widget can be
    // drawn above it.
    for (int i = siblings.indexOf(const_cast<QWidget *>(widget)) + 1; i < siblings.size(); ++i) {
        const auto *sibling = qobject_cast<const QWidget *>(siblings.at(i));
        if (sibling && !sibling->isWindow())
            if (const QWidget *c = Covering(sibling, rect))
                return c;
    }
    return nullptr;
}

// Room, place and enclosure of a text drawn at rect inside the widget.
void CheckPlacedText(QStringList &found, const QWidget *widget, const QString &text, const QSize &needed,
                     const QRect &room, Qt::Alignment alignment)
{
    // Width is tested first and each failure returns at once, so one text gives at most one
    // finding.
    if (needed.width() > room.width() + kTolerance) {
        found << Finding(widget, text, Needs(needed.width(), room.width()));
        return;
    }
    if (needed.height() > room.height() + kTolerance) {
        found << Finding(widget, text, QStringLiteral("needs %1 px high, has %2 px").arg(needed.height())
                                           .arg(room.height()));
        return;
    }
    // The text rectangle is placed in the room with the alignment it is drawn with; the enclosure
    // and cover tests need that position, not just the size.
    const QRect textRect = QStyle::alignedRect(widget->layoutDirection(), alignment, needed, room);
    if (const QWidget *a = CuttingAncestor(widget, textRect)) {
        found << Finding(widget, text, QStringLiteral("runs out of %1").arg(WidgetPath(a)));
        return;
    }
    if (const QWidget *s = CoveringSibling(widget, textRect))
        found << Finding(widget, text, QStringLiteral("covered by %1 (%2)")
                                           .arg(WidgetPath(s), QString::fromLatin1(s->metaObject()->className())));
}

// Rebuilds a QLabel's text room from its contents rectangle less margin and indent, measures plain
// or rich text to match the label's format and wrapping, and then checks room, place and
// enclosure.
void CheckLabel(QStringList &found, const QLabel *label)
{
    const QString text = label->text();
    if (text.isEmpty())
        return;
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                -label->margin());
    int indent = label->indent();
    // A negative indent on a framed label becomes half the advance of 'x'.
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0) {
        // visualAlignment turns leading and trailing into left and right for the layout direction,
        // so the indent comes off the side where the text starts.
        const Qt::Alignment a = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        if (a & Qt::AlignLeft)
            room.setLeft(room.left() + indent);
        else if (a & Qt::AlignRight)
            room.setRight(room.right() - indent);
    }
    QSize needed;
    // Under AutoText the text counts as rich only when Qt::mightBeRichText says so.
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        // A zero document margin makes the document's size that of the text alone.
        document.setDocumentMargin(0);
        document.setHtml(text);
        if (label->wordWrap())
            document.setTextWidth(room.width());
        // When wrapping, the laid-out width at the room's width counts; otherwise idealWidth gives
        // the width of the unwrapped text.
        needed = QSize(qCeil(label->wordWrap() ? document.size().width() : document.idealWidth()),
                       qCeil(document.size().height()));
    } else {
        // The mnemonic flag is set only when the label has a buddy, so that an ampersand is then
        // measured as a mnemonic.
        const int flags = (label->buddy() ? Qt::TextShowMnemonic : 0) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // A width of 1 << 20 acts as unbounded, so an unwrapped text is measured at its full
        // one-line width.
        const int width = label->wordWrap() ? room.width() : 1 << 20;
        needed = label->fontMetrics().boundingRect(QRect(0, 0, width, 1 << 20), flags, text).size();
    }
    CheckPlacedText(found, label, text, needed, room,
                    QStyle::visualAlignment(label->layoutDirection(), label->alignment()));
}

void CheckButton(QStringList &found, const QAbstractButton *button)
{
    const QString text = button->text();
    if (text.isEmpty())
        return;
    QStyle::SubElement element;
    // Check boxes, radio buttons and push buttons each get the style sub-element whose rectangle
    // holds their contents.
    if (qobject_cast<const QCheckBox *>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (qobject_cast<const QPushButton *>(button))
        element = QStyle::SE_PushButtonContents;
    else {
        // Any other button is checked only if it is a tool button that shows text, by its size
        // hint's width against its width, with no placement check.
        const auto *tool = qobject_cast<const QToolButton *>(button);
        if (tool && tool->toolButtonStyle() != Qt::ToolButtonIconOnly &&
            tool->sizeHint().width() > tool->width() + kTolerance)
            found << Finding(button, text, Needs(tool->sizeHint().width(), tool->width()));
        return;
    }
    // The option is filled from the button, so the style computes the contents rectangle as it
    // does when painting.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect room = button->style()->subElementRect(element, &option, button);
    QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, text);
    // An icon adds its width plus a fixed 4 px to the text's needed width.
    if (!button->icon().isNull())
        needed.rwidth() += button->iconSize().width() + 4;
    // Push-button text is centred; check-box and radio-button text starts at the left and is
    // centred vertically.
    const Qt::Alignment alignment = element == QStyle::SE_PushButtonContents ? Qt::AlignCenter
                                                                              : Qt::AlignLeft | Qt::AlignVCenter;
    CheckPlacedText(found, button, text, needed, room, alignment);
}

void CheckGroupBox(QStringList &found, const QGroupBox *box)
{
    const QString title = box->title();
    if (title.isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = title;
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = Qt::Alignment(box->alignment());
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    // The label rectangle the style gives for the title under these options.
    QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // The style clips the title to the label rectangle it gives.
    const int needed = box->fontMetrics().size(Qt::TextShowMnemonic, title).width();
    if (needed > label.width() + kTolerance) {
        found << Finding(box, title, Needs(needed, label.width()));
        return;
    }
    // With a check box, its rectangle is joined to the title's, so the enclosure tests cover both.
    if (box->isCheckable())
        label |= box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box);
    if (!box->rect().adjusted(-kTolerance, -kTolerance, kTolerance, kTolerance).contains(label)) {
        // The need reported is the label's right edge plus one; for example a right edge at 129 in
        // a box 120 px wide gives "needs 130 px, has 120 px".
        found << Finding(box, title, Needs(label.right() + 1, box->width()));
        return;
    }
    if (const QWidget *a = CuttingAncestor(box, label))
        found << Finding(box, title, QStringLiteral("runs out of %1").arg(WidgetPath(a)));
}

void CheckTabBar(QStringList &found, const QTabBar *bar)
{
    // The style's horizontal tab spacing is added to every tab's text width.
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        const QString text = bar->tabText(i);
        if (text.isEmpty() || !bar->isTabVisible(i))
            continue;
        int needed = bar->fontMetrics().size(Qt::TextShowMnemonic, text).width() + space;
        if (!bar->tabIcon(i).isNull())
            needed += bar->iconSize().width() + 4;
        const QRect rect = bar->tabRect(i);
        // West and east tabs run vertically, so their room is measured along the height.
        const bool vertical = bar->shape() == QTabBar::RoundedWest || bar->shape() == QTabBar::RoundedEast ||
                              bar->shape() == QTabBar::TriangularWest || bar->shape() == QTabBar::TriangularEast;
        const int room = vertical ? rect.height() : rect.width();
        if (needed > room + kTolerance)
            found << Finding(bar, text, Needs(needed, room));
        else if (!bar->usesScrollButtons() &&
                 (vertical ? rect.bottom() > bar->height() - 1 + kTolerance : rect.right() > bar->width() - 1 + kTolerance))
            found << Finding(bar, text, QStringLiteral("runs out of the tab bar"));
    }
}

// Where room runs out, a tooltip that holds the whole text shows it: the item's own, or the one shown on hovering.
bool WholeInToolTip(const QVariant &toolTip, const QString &text, QWidget *viewport, const QPoint &pos)
{
    // Excused only while the flag is on and the whole text is in the item's own tooltip or in what
    // CutTextToolTipAt returns for that viewport point.
    return g_toolTipsExcuse &&
           (toolTip.toString().contains(text) || CutTextToolTipAt(viewport, pos).contains(text));
}

void CheckHeader(QStringList &found, QHeaderView *header)
{
    const QAbstractItemModel *model = header->model();
    if (!model)
        return;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    // The viewport's length along the header's orientation: the part of the header the user sees.
    const int extent = header->orientation() == Qt::Horizontal ? header->viewport()->width()
                                                               : header->viewport()->height();
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section) || header->sectionSize(section) <= 0)
            continue;
        // Sections lying wholly outside the viewport are skipped.
        const int position = header->sectionViewportPosition(section);
        if (position >= extent || position + header->sectionSize(section) <= 0)
            continue;
        const QString text = model->headerData(section, header->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        const QVariant fontData = model->headerData(section, header->orientation(), Qt::FontRole);
        // A section's FontRole font, where the model gives one, takes the place of the header's
        // font.
        const QFontMetrics metrics(fontData.isValid() ? fontData.value<QFont>() : header->font());
        const QSize textSize = metrics.size(0, text);
        // Margins on both sides; the sorted section also needs the mark's size and one more
        // margin.
        int needed = textSize.width() + 2 * margin;
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
            needed += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
        const int size = header->sectionSize(section);
        bool runsOut = false;
        if (header->orientation() == Qt::Horizontal) {
            // Text cannot pass its section, so qMin caps it; for example position 300, size 120,
            // needed 90 and extent 350 give 390 > 351, which runs out.
            runsOut = position + qMin(needed, size) > extent + kTolerance;
        } else {
            // A row's number stands in the middle of its section, which must be high enough for it.
            if (textSize.height() > size + kTolerance) {
                found << Finding(header, text, QStringLiteral("needs %1 px high, has %2 px")
                                                   .arg(textSize.height()).arg(size));
                continue;
            }
            // The last row the view shows in part is no cut where the view scrolls on to it.
            const auto *view = qobject_cast<const QAbstractScrollArea *>(header->parentWidget());
            const bool scrollsOn = view && view->verticalScrollBar()->value() < view->verticalScrollBar()->maximum();
            // Centred text ends at position + (size + height) / 2; for example 280 + (30 + 16) / 2
            // = 303 > 301 runs out at extent 300 unless the scroll bar can still move down.
            runsOut = !scrollsOn && position + (size + textSize.height()) / 2 > extent + kTolerance;
        }
        // A horizontal section's room is its size; a vertical header's text runs across, so its
        // room is the header's width.
        const int room = header->orientation() == Qt::Horizontal ? size : header->width();
        if (needed <= room + kTolerance && !runsOut)
            continue;
        // A scroll bar does not excuse it: at first sight the user reads what the view shows.
        const int middle = qBound(0, position + header->sectionSize(section) / 2, extent - 1);
        const QPoint inSection = header->orientation() == Qt::Horizontal ? QPoint(middle, header->height() / 2)
                                                                         : QPoint(header->width() / 2, middle);
        if (WholeInToolTip(model->headerData(section, header->orientation(), Qt::ToolTipRole), text,
                           header->viewport(), inSection))
            continue;
        // A width shortage is reported ahead of running out of the view.
        if (needed > room + kTolerance)
            found << Finding(header, text, Needs(needed, room));
        else
            found << Finding(header, text, QStringLiteral("runs out of the view at %1 px").arg(extent));
    }
}

void CheckCell(QStringList &found, QAbstractItemView *view, const QModelIndex &index)
{
    const QString text = index.data(Qt::DisplayRole).toString();
    // Empty texts and cells that carry an index widget are skipped.
    if (text.isEmpty() || view->indexWidget(index))
        return;
    const QRect rect = view->visualRect(index);
    // Cells outside the viewport are skipped.
    if (!rect.intersects(view->viewport()->rect()))
        return;
    // The view's size hint for the index, which holds the delegate's padding around the text.
    const int needed = view->sizeHintForIndex(index).width();
    const QString where = QStringLiteral(" (row %1, column %2)").arg(index.row()).arg(index.column());
    const int right = view->viewport()->width();
    const auto *table = qobject_cast<const QTableView *>(view);
    // A tooltip excuses a cell for either shortage; the hover point is the centre of the cell's
    // visible part.
    if ((needed > rect.width() + kTolerance || rect.left() + needed > right + kTolerance) &&
        WholeInToolTip(index.data(Qt::ToolTipRole), text, view->viewport(),
                       (rect & view->viewport()->rect()).center()))
        return;
    if (needed > rect.width() + kTolerance && table && table->wordWrap()) {
        // A table wraps a long text at its spaces: each word must fit the cell's width, the lines its height.
        const int margin = needed - view->fontMetrics().horizontalAdvance(text);
        const int width = rect.width() - margin;
        const QRect wrapped = view->fontMetrics().boundingRect(QRect(0, 0, width, 1 << 20), Qt::TextWordWrap, text);
        // Wrapping breaks only at spaces, so a word wider than the width leaves the bounding
        // rectangle wider than it.
        if (wrapped.width() > width + kTolerance)
            found << Finding(view, text, Needs(wrapped.width() + margin, rect.width()) + where);
        else if (wrapped.height() > rect.height() + kTolerance)
            found << Finding(view, text, QStringLiteral("needs %1 px high, has %2 px").arg(wrapped.height())
                                             .arg(rect.height()) + where);
    } else if (needed > rect.width() + kTolerance)
        found << Finding(view, text, Needs(needed, rect.width()) + where);
    else if (rect.left() + needed > right + kTolerance)
        found << Finding(view, text, QStringLiteral("runs out of the view at %1 px").arg(right) + where);
}

void CheckItemView(QStringList &found, QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    const int bottom = view->viewport()->height();
    if (const auto *tree = qobject_cast<const QTreeView *>(view)) {
        const int columns = tree->header()->count();
        // Begins at the item just inside the viewport's top-left, in the first column's section,
        // and follows indexBelow while each row's top is above the viewport's bottom, so only
        // shown rows, expanded children among them, are checked.
        for (QModelIndex row = tree->indexAt(QPoint(tree->header()->sectionViewportPosition(0) + 1, 1));
             row.isValid() && tree->visualRect(row).top() < bottom; row = tree->indexBelow(row)) {
            for (int column = 0; column < columns; ++column)
                if (!tree->isColumnHidden(column))
                    CheckCell(found, view, row.sibling(row.row(), column));
        }
        return;
    }
    if (const auto *table = qobject_cast<const QTableView *>(view)) {
        // rowAt gives -1 below the last row; then the model's last row bounds the loop, and the
        // same holds for columns.
        const int lastRow = table->rowAt(bottom - 1) < 0 ? model->rowCount(table->rootIndex()) - 1
                                                         : table->rowAt(bottom - 1);
        const int right = table->viewport()->width();
        const int lastColumn = table->columnAt(right - 1) < 0 ? model->columnCount(table->rootIndex()) - 1
                                                              : table->columnAt(right - 1);
        // rowAt(0) and columnAt(0) can be -1, so the loops start at 0 at least.
        for (int row = qMax(0, table->rowAt(0)); row <= lastRow; ++row)
            for (int column = qMax(0, table->columnAt(0)); column <= lastColumn; ++column)
                if (!table->isRowHidden(row) && !table->isColumnHidden(column))
                    CheckCell(found, view, model->index(row, column, table->rootIndex()));
        return;
    }
    if (qobject_cast<const QListView *>(view)) {
        // Every row of the list is passed; CheckCell skips the ones outside the viewport.
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
            CheckCell(found, view, model->index(row, 0, view->rootIndex()));
    }
}

// The order matters: QHeaderView is a QAbstractItemView, so it is tested first, and the
// file-dialog case comes after labels, buttons, group boxes and tab bars, so only the dialog's
// headers and views are left out.
void CheckWidget(QStringList &found, QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        CheckLabel(found, label);
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        CheckButton(found, button);
    else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
        CheckGroupBox(found, box);
    else if (const auto *bar = qobject_cast<const QTabBar *>(widget))
        CheckTabBar(found, bar);
    else if (qobject_cast<const QFileDialog *>(widget->window())) {
        // Qt's file dialog lists the folder's files with their sizes and dates in columns the user sizes: those
        // are the file system's texts, not the program's.
    } else if (auto *header = qobject_cast<QHeaderView *>(widget))
        CheckHeader(found, header);
    else if (auto *view = qobject_cast<QAbstractItemView *>(widget))
        CheckItemView(found, view);
}

} // namespace

QStringList FindCutTexts(QWidget *window)
{
    QStringList found;
    // An invisible window gives an empty list.
    if (!window->isVisible())
        return found;
    CheckWidget(found, window);
    // findChildren searches recursively, so children of windows parented here come back too and
    // are filtered out.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // A widget of another window (a dialog parented here) is checked with its own window.
        if (widget->window() == window && widget->isVisible())
            CheckWidget(found, widget);
    }
    return found;
}

QStringList FindCutTextsAtFirstSight(QWidget *window)
{
    // The flag is cleared for this one call and set again before returning, so later FindCutTexts
    // calls are excused by tooltips again.
    g_toolTipsExcuse = false;
    const QStringList found = FindCutTexts(window);
    g_toolTipsExcuse = true;
    return found;
}

// Walks up to and including the window, naming each widget by object name or class name; for
// example "MainWindow > central > QLabel".
QString WidgetPath(const QWidget *widget)
{
    QStringList names;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                : w->objectName());
        if (w->isWindow())
            break;
    }
    return names.join(QStringLiteral(" > "));
}
