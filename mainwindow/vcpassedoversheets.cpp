#include "mainwindow/vcpassedoversheets.h"

#include <QHeaderView>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kReasonColumn = 3;

// A tree view asks its rows' heights as if every cell were one line: this gives a wrapping cell the lines its
// column's width leaves it.
class ColumnWrapDelegate : public QStyledItemDelegate
{
public:
    explicit ColumnWrapDelegate(QTreeView *view) : QStyledItemDelegate(view), m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem cell = option;
        cell.rect = QRect(0, 0, m_view->columnWidth(index.column()), 1);
        return QStyledItemDelegate::sizeHint(cell, index);
    }

private:
    QTreeView *m_view;
};

} // namespace

CVCPassedOverSheets::CVCPassedOverSheets(const QList<PassedOverSheet> &sheets, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dialogPassedOverSheets"));
    setWindowTitle(tr("Sheets passed over"));
    auto *list = new QTreeWidget(this);
    list->setObjectName(QStringLiteral("treePassedOverSheets"));
    list->setRootIsDecorated(false);
    list->setWordWrap(true);
    list->setUniformRowHeights(false);
    // Reasons of several lines run into each other without it.
    list->setAlternatingRowColors(true);
    list->setItemDelegateForColumn(kReasonColumn, new ColumnWrapDelegate(list));
    // The rows take their heights again as the window's width changes the reasons' column.
    connect(list->header(), &QHeaderView::sectionResized, list, &QTreeView::doItemsLayout);
    list->setHeaderLabels({tr("Time"), tr("Chart"), tr("Page"), tr("Reason")});
    // Times in the Data List's form: the system's locale is not the language chosen in the program.
    for (const PassedOverSheet &sheet : sheets) {
        const QString page = sheet.chart.isEmpty() ? QString() : tr("%1 of %2").arg(sheet.page).arg(sheet.pages);
        list->addTopLevelItem(new QTreeWidgetItem(
            {sheet.time.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")), sheet.chart, page, sheet.reason}));
    }
    for (int column = 0; column < kReasonColumn; ++column)
        list->resizeColumnToContents(column);
    if (list->topLevelItemCount() > 0)
        list->scrollToItem(list->topLevelItem(list->topLevelItemCount() - 1));
    auto *close = new QPushButton(tr("Close"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(900, 420);
}
