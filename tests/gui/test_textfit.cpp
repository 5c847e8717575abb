// The cut-text finder: each kind of text it knows, once cut and once with room to spare.
#include "textfit.h"

#include "app/widgets/uistyle.h"
#include "app/widgets/widgethelpers.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A text about 140 px wide or more in a common font. It is cut at 60 px and whole at 400 px.
const QString kText = QStringLiteral("Measurement Condition");

// How the scrolled view makes its cut text readable: not at all, by tooltips on the model's items,
// or by the helper's tooltips on hover.
enum ToolTips { NoToolTips, ItemToolTips, HoverToolTips };

// Puts the widget of one kind into window, with the given width, and returns it.
using Build = std::function<QWidget *(QWidget *window, int width)>;

// A height of 30 px leaves room for one line, so only the width decides whether the text is cut.
QWidget *Place(QWidget *widget, int width)
{
    widget->setGeometry(10, 10, width, 30);
    return widget;
}

// Places the text either in the header section of column 0 or in its cell. The view is 100 px
// wider than that column, so the cut comes from the column and not from the view's edge.
QWidget *View(QAbstractItemView *view, int width, bool header)
{
    auto *model = new QStandardItemModel(1, 2, view);
    model->setItem(0, 0, new QStandardItem(header ? QStringLiteral("x") : kText));
    model->setHorizontalHeaderLabels({header ? kText : QStringLiteral("x"), QStringLiteral("y")});
    view->setModel(model);
    view->setGeometry(10, 10, width + 100, 120);
    if (auto *table = qobject_cast<QTableView *>(view))
        table->horizontalHeader()->resizeSection(0, width);
    return view;
}

} // namespace

// Needed for the function type to serve as a QTest data column.
Q_DECLARE_METATYPE(Build)

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void cutAndWhole_data();
    void cutAndWhole();
    void textOutsideItsParent();
    void textUnderASibling();
    void groupBoxTitlesWholeInTheApplicationStyle();
    void scrolledViewCutAtItsEdge_data();
    void scrolledViewCutAtItsEdge();
    void lastRowInPart_data();
    void lastRowInPart();
};

void TestTextFit::cutAndWhole_data()
{
    QTest::addColumn<Build>("build");
    QTest::newRow("label") << Build([](QWidget *w, int width) { return Place(new QLabel(kText, w), width); });
    QTest::newRow("check box") << Build([](QWidget *w, int width) { return Place(new QCheckBox(kText, w), width); });
    QTest::newRow("radio button")
        << Build([](QWidget *w, int width) { return Place(new QRadioButton(kText, w), width); });
    QTest::newRow("push button")
        << Build([](QWidget *w, int width) { return Place(new QPushButton(kText, w), width); });
    QTest::newRow("group box") << Build([](QWidget *w, int width) {
        auto *box = new QGroupBox(kText, w);
        box->setGeometry(10, 10, width, 80);
        return box;
    });
    // With scroll buttons off and no expanding, the bar cannot scroll the tab out of the way. A
    // width of 60 squeezes the tab so its text is cut.
    QTest::newRow("tab") << Build([](QWidget *w, int width) {
        auto *bar = new QTabBar(w);
        bar->addTab(kText);
        bar->setUsesScrollButtons(false);
        bar->setExpanding(false);
        bar->setGeometry(10, 10, width, 30);
        bar->setMaximumWidth(width);
        return bar;
    });
    QTest::newRow("header section")
        << Build([](QWidget *w, int width) { return View(new QTableView(w), width, true); });
    QTest::newRow("table cell") << Build([](QWidget *w, int width) { return View(new QTableView(w), width, false); });
}

void TestTextFit::cutAndWhole()
{
    QFETCH(Build, build);
    // A fresh window for each width, so findings from the cut pass cannot carry over into the
    // whole pass.
    for (const bool cut : {true, false}) {
        QWidget window;
        window.resize(700, 300);
        build(&window, cut ? 60 : 400);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QStringList found = FindCutTexts(&window);
        if (cut) {
            QCOMPARE(found.size(), 1);
            // The finding quotes the text, which identifies the widget it came from.
            QVERIFY2(found.first().contains(QLatin1Char('"') + kText + QLatin1Char('"')), qPrintable(found.first()));
        } else {
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
        }
    }
}

void TestTextFit::textOutsideItsParent()
{
    QWidget window;
    window.resize(400, 200);
    auto *box = new QGroupBox(&window);
    box->setGeometry(10, 10, 120, 80);
    auto *label = new QLabel(kText, box);
    // The label spans 60 to 360 in a box 120 px wide, so most of its text lies outside its parent.
    label->setGeometry(60, 20, 300, 20);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QStringList found = FindCutTexts(&window);
    QCOMPARE(found.size(), 1);
    QVERIFY2(found.first().contains(QStringLiteral("runs out of")), qPrintable(found.first()));
}

void TestTextFit::textUnderASibling()
{
    QWidget window;
    window.resize(400, 200);
    auto *label = new QLabel(kText, &window);
    label->setGeometry(10, 10, 300, 20);
    auto *button = new QPushButton(QStringLiteral("OK"), &window);
    // The button covers x 40 to 120 and y 5 to 35, lying over the start of the label's text at y
    // 10 to 30.
    button->setGeometry(40, 5, 80, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList found = FindCutTexts(&window);
    QCOMPARE(found.size(), 1);
    QVERIFY2(found.first().contains(QStringLiteral("covered by")), qPrintable(found.first()));

    // Over the label's empty end the button covers nothing, above it or below.
    button->move(240, 5);
    found = FindCutTexts(&window);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    // Lowered beneath the label, the button still overlaps only the empty part, so nothing is
    // reported.
    button->lower();
    found = FindCutTexts(&window);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestTextFit::groupBoxTitlesWholeInTheApplicationStyle()
{
    CUiStyle style;
    QStringList found;
    // Three families, three alignments and three titles make nine windows. Each title gets a 380
    // px box, with boxes 400 px apart so they do not overlap.
    for (const char *family : {"DejaVu Sans Mono", "DejaVu Sans", "WenQuanYi Micro Hei"}) {
        QFont font(QString::fromLatin1(family));
        font.setPixelSize(12);
        for (const Qt::Alignment alignment : {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight}) {
            QWidget window;
            window.setFont(font);
            window.resize(1200, 100);
            int x = 0;
            for (const QString &title : {QStringLiteral("Measurement Condition"),
                                         QStringLiteral("Error handling (Auto Sheet Feeder only)"),
                                         QStringLiteral("Display items of Data List Window")}) {
                auto *box = new QGroupBox(title, &window);
                // Only the boxes get the application style, so the finder measures their titles as
                // that style draws them.
                box->setStyle(&style);
                box->setAlignment(alignment);
                box->setGeometry(x, 0, 380, 60);
                x += 400;
            }
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            found << FindCutTexts(&window);
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

void TestTextFit::scrolledViewCutAtItsEdge_data()
{
    QTest::addColumn<int>("toolTips");
    QTest::addColumn<int>("expected");
    // Without tooltips, both the header section and the cell of column 1 count as cut at the
    // view's edge.
    QTest::newRow("no tooltips: header and cell") << int(NoToolTips) << 2;
    QTest::newRow("the items' own tooltips") << int(ItemToolTips) << 0;
    QTest::newRow("tooltips on hovering") << int(HoverToolTips) << 0;
}

// A scroll bar does not excuse a column the view's edge cuts at first sight; a tooltip with the whole text does.
void TestTextFit::scrolledViewCutAtItsEdge()
{
    QFETCH(int, toolTips);
    QFETCH(int, expected);
    QWidget window;
    window.resize(400, 200);
    auto *view = new QTableView(&window);
    auto *model = new QStandardItemModel(1, 3, view);
    model->setHorizontalHeaderLabels({QStringLiteral("x"), kText, QStringLiteral("y")});
    auto *cell = new QStandardItem(kText);
    model->setItem(0, 1, cell);
    if (toolTips == ItemToolTips) {
        cell->setToolTip(kText);
        // The tooltip role on the header section gives that section its whole text too.
        model->setHeaderData(1, Qt::Horizontal, kText, Qt::ToolTipRole);
    }
    view->setModel(model);
    view->setGeometry(10, 10, 300, 150);
    view->verticalHeader()->hide();
    if (toolTips == HoverToolTips)
        ShowCutTextsInToolTips(view);
    // Column 1 starts at 250 in a view 300 px wide, so only about 50 px of it shows and its text
    // runs out at the edge.
    view->horizontalHeader()->resizeSection(0, 250);
    view->horizontalHeader()->resizeSection(1, 300);
    view->horizontalHeader()->resizeSection(2, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The view can scroll horizontally, yet without tooltips the cut is still reported.
    QVERIFY(view->horizontalScrollBar()->isVisible());
    const QStringList found = FindCutTexts(&window);
    QVERIFY2(found.size() == expected, qPrintable(found.join(QLatin1Char('\n'))));
    for (const QString &line : found)
        QVERIFY2(line.contains(QStringLiteral("runs out of the view")), qPrintable(line));
    if (toolTips == HoverToolTips) {
        // The user hovering the cut cell sees its whole text; a whole cell shows none.
        const QRect cut = view->visualRect(model->index(0, 1)) & view->viewport()->rect();
        QHelpEvent help(QEvent::ToolTip, cut.center(), view->viewport()->mapToGlobal(cut.center()));
        QCoreApplication::sendEvent(view->viewport(), &help);
        QCOMPARE(QToolTip::text(), kText);
        // Column 0's cell holds no item, so nothing is cut there and no tooltip text is given.
        QCOMPARE(CutTextToolTipAt(view->viewport(), view->visualRect(model->index(0, 0)).center()), QString());
    }
}

// The defect a row adds, other than the part of the last row hidden by the viewport edge.
enum RowFault { NoFault, CellCutByColumn, HeaderCut, RowTooLow };

void TestTextFit::lastRowInPart_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("expected"); // the one cut text, or none
    QTest::newRow("last row half shown, the view scrolls on") << int(NoFault) << QString();
    QTest::newRow("a cell of that row cut by its column") << int(CellCutByColumn) << kText;
    QTest::newRow("a column header cut") << int(HeaderCut) << kText;
    QTest::newRow("a row too low for its number") << int(RowTooLow) << QStringLiteral("10");
}

// A table of 20 rows of 30 px scrolled to its ninth, whose viewport shows three rows and a half: row "12", half
// shown, is read once the user scrolls on; what is cut within its column or its section is cut wherever the view
// stands.
void TestTextFit::lastRowInPart()
{
    QFETCH(int, fault);
    QFETCH(QString, expected);
    constexpr int kRow = 30;
    QWidget window;
    window.resize(600, 400);
    auto *view = new QTableView(&window);
    auto *model = new QStandardItemModel(20, 2, view);
    // The 60 px column 0 cuts the header text, but only in the HeaderCut row.
    model->setHorizontalHeaderLabels({fault == HeaderCut ? kText : QStringLiteral("x"), QStringLiteral("y")});
    for (int row = 0; row < model->rowCount(); ++row)
        model->setItem(row, 0, new QStandardItem(QString::number(row * 10)));
    if (fault == CellCutByColumn)
        model->setItem(11, 1, new QStandardItem(kText));
    view->setModel(model);
    // Without a minimum of 1, the header could refuse the 6 px section that RowTooLow sets.
    view->verticalHeader()->setMinimumSectionSize(1);
    view->verticalHeader()->setDefaultSectionSize(kRow);
    if (fault == RowTooLow)
        view->verticalHeader()->resizeSection(9, 6);
    view->horizontalHeader()->resizeSection(0, 60);
    view->horizontalHeader()->resizeSection(1, 60);
    view->move(10, 10);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // RowTooLow removes 24 px from the three whole rows: 90 - (30 - 6) = 66 px, otherwise 90 px.
    const int rowsShown = fault == RowTooLow ? 3 * kRow - (kRow - 6) : 3 * kRow;
    // Keeps the view's frame and header height, and sizes the viewport to the whole rows plus 15
    // px, which is half a row.
    view->resize(300, view->height() - view->viewport()->height() + rowsShown + kRow / 2);
    QCOMPARE(view->viewport()->height(), rowsShown + kRow / 2);
    // The value 8 puts row 8 at the top, as the next check confirms. Rows 8 to 10 show whole, and
    // row 11 shows only its top half.
    view->verticalScrollBar()->setValue(8);
    QCOMPARE(view->rowAt(0), 8);
    QCOMPARE(view->rowAt(view->viewport()->height() - 1), 11);
    // The view can still scroll further, so the half-shown last row alone is no finding.
    QVERIFY(view->verticalScrollBar()->value() < view->verticalScrollBar()->maximum());

    const QStringList found = FindCutTextsAtFirstSight(&window);
    if (expected.isEmpty()) {
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    } else {
        // CellCutByColumn and HeaderCut report the text cut by its 60 px column. RowTooLow reports
        // the row number its 6 px section cannot hold.
        QVERIFY2(found.size() == 1, qPrintable(found.join(QLatin1Char('\n'))));
        QVERIFY2(found.first().contains(QLatin1Char('"') + expected + QLatin1Char('"')), qPrintable(found.first()));
    }
}

QTEST_MAIN(TestTextFit)
#include "test_textfit.moc"
