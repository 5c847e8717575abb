// The main window's frame over the program's own model: the splash while the program starts, the first show,
// About, the simulated scanner connected, pre-scanning and an open cover; the data list over a seeded store with
// its menus, editor and refusals; the window as a second one finds it after the first was closed; and the box
// after a window's first show that names forty damaged charts and charts a newer version wrote, on the screen.
// After the data list, three sheets an unattended run passed over: the status bar's count and last reason, and
// their list opened from the count; then the box for a sheet whose code fits two charts of the list alike.
#include "screenshooter.h"
#include "steplimit.h"
#include "windowshots.h"

#include "modelaccess.h"
#include "programfixture.h"

#include "app/documentdata.h"
#include "app/messagetables.h"
#include "app/model.h"
#include "app/recordhelpers.h"
#include "app/records.h"
#include "app/startup.h"
#include "app/widgets/conditiontree.h"
#include "app/widgets/widgethelpers.h"
#include "chart/vcgraphicsview.h"
#include "app/orlosdkcontroller.h"
#include "mainwindow/vcmainwindow.h"
#include "mainwindow/vcprogressmessage.h"
#include "mainwindow/vcstartupscreen.h"
#include "mainwindow/vcversion.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

using namespace WindowShots;

constexpr int kPrescanning = 5;
constexpr int kCoverOpen = 10;
constexpr int kSpectrumGraphWidth = 460;

bool HasStatusText(QWidget *window, const QString &text)
{
    for (QLabel *label : Child<QStatusBar>(window, "statusBar")->findChildren<QLabel *>()) {
        if (label->text() == text)
            return true;
    }
    return false;
}

// Runs at the step after the splash appeared: no main window exists yet.
bool Splash(ScreenShooter &shooter)
{
    const QString screen = QStringLiteral("frame_01_splash");
    CVCStartupScreen *splash = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!splash)
            splash = qobject_cast<CVCStartupScreen *>(widget);
    }
    if (!splash || !splash->isVisible())
        return ScreenFailed(screen + QStringLiteral(": no splash on screen"));
    if (!WaitForExposed(splash))
        return ScreenFailed(screen + QStringLiteral(": the splash is not exposed"));
    bool version = false;
    for (QLabel *label : splash->findChildren<QLabel *>())
        version = version || label->text().startsWith(QStringLiteral("Ver. "));
    if (splash->pixmap().isNull() || !version)
        return ScreenFailed(screen + QStringLiteral(": the picture or its version line is missing"));
    return shooter.Capture(screen, {});
}

bool FirstShow(ScreenShooter &shooter)
{
    const QString screen = QStringLiteral("frame_02_first_show");
    QWidget *window = shooter.MainWindow();
    if (!window->isVisible())
        return ScreenFailed(screen + QStringLiteral(": the splash did not show the main window"));
    return shooter.Show(window) && shooter.Capture(screen, ShownViews(window));
}

// Help > About, through the window's own action.
bool About(ScreenShooter &shooter)
{
    const QString screen = QStringLiteral("frame_03_about");
    CModel *model = shooter.Model();
    bool ok = false;
    bool shown = false;
    // Dropped unfired when the action shows nothing.
    QObject guard;
    QTimer::singleShot(0, &guard, [&] {
        shown = true;
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *about = qobject_cast<CVCVersion *>(modal)) {
            ok = ShootShownDialog(shooter, about, screen, [&screen, model](QDialog *) {
                return model->GetOperationState() == CModel::StatusAbout ||
                       ScreenFailed(screen + QStringLiteral(": the program is not in its About status"));
            });
        } else {
            ok = ScreenFailed(screen + QStringLiteral(": another dialog is shown"));
            if (auto *other = qobject_cast<QDialog *>(modal))
                other->reject();
        }
    });
    Child<QAction>(shooter.MainWindow(), "actionHelpVersion")->trigger();
    if (!shown)
        return ScreenFailed(screen + QStringLiteral(": About was not shown"));
    if (ok && model->GetOperationState() != CModel::StatusMainWindow)
        return ScreenFailed(screen + QStringLiteral(": the main window's status is not back"));
    return ok;
}

// Instrument > Connect finds the simulated scanner on USB; the Instrument menu is shot open.
bool Connected(ScreenShooter &shooter)
{
    const QString screen = QStringLiteral("frame_04_connected");
    CModel *model = shooter.Model();
    QWidget *window = shooter.MainWindow();
    // As the connection settings store the scanner; a connection that failed would open them over the shot.
    Setting::ConnectSetting record = *model->GetConnectSetting(nullptr);
    record.ConnectionKind = 0;
    record.Port = QStringLiteral("usb0");
    record.DeviceName = QStringLiteral("ORS00001");
    if (model->SetConnectSetting(record) != 0 || !model->FindConnectableOrloDevice(nullptr))
        return ScreenFailed(screen + QStringLiteral(": the simulated scanner is not found"));
    Child<QAction>(window, "actionOrloConnect")->trigger();

    QAction *toggle = Child<QAction>(window, "actionOrloConnectDisconnect");
    QAction *disconnect = Child<QAction>(window, "actionOrloDisconnect");
    if (!model->IsOrloConnected() || !toggle->isChecked())
        return ScreenFailed(screen + QStringLiteral(": the scanner is not connected"));
    if (!HasStatusText(window, QStringLiteral("Orlo ORS00001")))
        return ScreenFailed(screen + QStringLiteral(": the status bar does not name the scanner"));
    if (!disconnect->isVisible() || Child<QAction>(window, "actionOrloConnect")->isVisible())
        return ScreenFailed(screen + QStringLiteral(": the Instrument menu does not offer Disconnect"));

    // The open menu would cover the tool bar's connection toggle: for this shot the tool bar sits at the bottom,
    // where a user may drag it.
    auto *mainWindow = qobject_cast<QMainWindow *>(window);
    auto *toolBar = Child<QToolBar>(window, "toolBar");
    mainWindow->addToolBar(Qt::BottomToolBarArea, toolBar);
    auto *bar = Child<QMenuBar>(window, "menuBar");
    auto *menu = Child<QMenu>(window, "menuOrlo");
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(menu->menuAction()).center());
    if (!WaitForState([menu] { return menu->isVisible(); }) || !WaitForExposed(menu))
        return ScreenFailed(screen + QStringLiteral(": the Instrument menu did not open"));
    menu->setActiveAction(disconnect);
    const bool ok = shooter.Capture(screen, ShownViews(window));
    menu->hide();
    mainWindow->addToolBar(Qt::TopToolBarArea, toolBar);
    return ok;
}

// The pre-scan locks the window and shows the progress box; the states come as the scanner would report them.
bool Prescanning(ScreenShooter &shooter)
{
    const QString screen = QStringLiteral("frame_05_prescanning");
    CModel *model = shooter.Model();
    QWidget *window = shooter.MainWindow();
    if (model->GetOperationState() != CModel::StatusMainWindow)
        return ScreenFailed(screen + QStringLiteral(": the main window is not the program's status"));
    model->SetOrloStatus(kPrescanning);
    auto *progress = window->findChild<CVCProgressMessage *>();
    if (!progress || !progress->isVisible() || !WaitForExposed(progress))
        return ScreenFailed(screen + QStringLiteral(": the progress box is not shown"));
    // A window manager places the box over its window; Xvfb has none and leaves it in the screen's corner,
    // over the tool bar.
    progress->move(window->geometry().center() - progress->rect().center());
    if (Child<QToolBar>(window, "toolBar")->isEnabled())
        return ScreenFailed(screen + QStringLiteral(": the tool bar is not locked"));
    const bool ok = shooter.Capture(screen, ShownViews(window));
    model->SetOrloStatus(0);
    return ok;
}

bool CoverOpen(ScreenShooter &shooter)
{
    const QString screen = QStringLiteral("frame_06_cover_open");
    CModel *model = shooter.Model();
    QWidget *window = shooter.MainWindow();
    model->SetOrloStatus(kCoverOpen);
    bool red = false;
    for (QLabel *label : Child<QStatusBar>(window, "statusBar")->findChildren<QLabel *>())
        red = red || (label->text() == CModel::GetOrloStatusText(kCoverOpen) &&
                      label->styleSheet().contains(QStringLiteral("red")));
    if (!red)
        return ScreenFailed(screen + QStringLiteral(": the status label is not red"));
    const bool ok = shooter.Capture(screen, ShownViews(window));
    model->SetOrloStatus(0);
    return ok;
}

QMenu *OpenPopup()
{
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

QMessageBox *OpenBox()
{
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

// A box with another text than the screen expects fails the screen, and is closed so that nothing waits on it.
bool BoxSays(QWidget *box, const QString &text, const QString &screen)
{
    const QString shown = qobject_cast<QMessageBox *>(box)->text();
    if (shown.startsWith(text))
        return true;
    qobject_cast<QDialog *>(box)->reject();
    return ScreenFailed(screen + QStringLiteral(": a box says \"%1\"").arg(shown));
}

// Closes every open menu as Escape would, submenus first.
void CloseMenus()
{
    for (int i = 0; i < 4 && QApplication::activePopupWidget(); ++i)
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

QAction *MenuEntry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Chooses an entry of the open menu as a user would: highlighted, then Return.
bool ChooseEntry(QMenu *menu, const QString &text)
{
    QAction *entry = MenuEntry(menu, text);
    if (!entry || !entry->isEnabled())
        return false;
    menu->setActiveAction(entry);
    QTest::keyClick(menu, Qt::Key_Return);
    return true;
}

QTreeWidget *Designation(QWidget *window)
{
    return Child<QTreeWidget>(window, "treeDesignation");
}

// Charts and measurements are numbered apart: a chart is looked for at the top level, a measurement among its
// chart's children.
QTreeWidgetItem *ItemWithId(QTreeWidgetItem *parent, int id)
{
    for (int i = 0; parent && i < parent->childCount(); ++i) {
        if (parent->child(i)->data(0, Qt::UserRole).toInt() == id)
            return parent->child(i);
    }
    return nullptr;
}

QTreeWidgetItem *ItemWithId(QTreeWidget *tree, int id)
{
    return ItemWithId(tree->invisibleRootItem(), id);
}

// Right-click on the item: the tree asks its window for the context menu at the item's place.
void RequestMenu(QTreeWidgetItem *item)
{
    QTreeWidget *tree = item->treeWidget();
    emit tree->customContextMenuRequested(tree->visualItemRect(item).center());
}

bool Marked(const QTreeWidgetItem *item)
{
    return item && item->background(0).color() == QColor(239, 182, 197);
}

// The seeded documents, listed as the window lists them at a start. The right docks are dragged wide enough
// for the graph's wavelength labels.
bool Filled(ScreenShooter &shooter, SeededStore *ids)
{
    const QString screen = QStringLiteral("datalist_01_filled");
    CModel *model = shooter.Model();
    auto *window = qobject_cast<QMainWindow *>(shooter.MainWindow());
    if (!SeedStore(CModelAccess::DocumentData(*model), ids) || model->ReadAllDocuments() != 0)
        return ScreenFailed(screen + QStringLiteral(": the seeded documents were not read"));
    window->resizeDocks({Child<QDockWidget>(window, "dockSpectrumGraph")}, {kSpectrumGraphWidth}, Qt::Horizontal);

    QTreeWidget *designation = Designation(window);
    QTreeWidgetItem *chart = ItemWithId(designation, ids->qrChart);
    QTreeWidgetItem *complete = ItemWithId(chart, ids->completeMeasure);
    QTreeWidgetItem *incomplete = ItemWithId(chart, ids->incompleteMeasure);
    QTreeWidgetItem *empty = ItemWithId(Child<QTreeWidget>(window, "treeRecognition"), ids->emptyRecognition);
    if (!complete || !incomplete || !empty)
        return ScreenFailed(screen + QStringLiteral(": the seeded documents are not listed"));
    chart->setExpanded(true);
    // The complete measurement is shown; the marked items stay unselected, so that their colour shows.
    Pick(complete);
    if (!Marked(incomplete) || !Marked(empty) || Marked(complete))
        return ScreenFailed(screen + QStringLiteral(": the error colours are not where they belong"));
    return shooter.Capture(screen, ShownViews(window));
}

// The chart's context menu through the window's presenter, with its Measurement Area submenu open.
bool ChartMenu(ScreenShooter &shooter, const SeededStore &ids)
{
    const QString screen = QStringLiteral("datalist_02_chart_menu");
    QWidget *window = shooter.MainWindow();
    QTreeWidgetItem *chart = ItemWithId(Designation(window), ids.qrChart);
    Pick(chart);
    bool ok = false;
    bool shown = false;
    QObject guard;
    WhenShown(&guard, OpenPopup, [&](QWidget *popup) {
        shown = true;
        auto *menu = qobject_cast<QMenu *>(popup);
        QAction *area = MenuEntry(menu, Tr("CVCMainWindow", "Measurement Area"));
        QMenu *submenu = area ? area->menu() : nullptr;
        if (!submenu) {
            ok = ScreenFailed(screen + QStringLiteral(": the chart menu has no Measurement Area"));
        } else {
            menu->setActiveAction(area);
            if (!WaitForState([submenu] { return submenu->isVisible(); }) || !WaitForExposed(submenu))
                ok = ScreenFailed(screen + QStringLiteral(": the Measurement Area submenu did not open"));
            else if (!MenuEntry(submenu, QStringLiteral("1x1"))->isChecked())
                ok = ScreenFailed(screen + QStringLiteral(": the chart's mode is not checked"));
            else
                ok = shooter.Capture(screen, ShownViews(window));
        }
        CloseMenus();
    });
    RequestMenu(chart);
    return shown ? ok : ScreenFailed(screen + QStringLiteral(": no menu opened"));
}

// Edit Name from the chart's menu opens the editor on the name; Escape leaves the name as it was.
bool Rename(ScreenShooter &shooter, const SeededStore &ids)
{
    const QString screen = QStringLiteral("datalist_03_rename");
    QWidget *window = shooter.MainWindow();
    QTreeWidget *tree = Designation(window);
    QTreeWidgetItem *chart = ItemWithId(tree, ids.qrChart);
    const QString name = chart->text(0);
    Pick(chart);
    bool chosen = false;
    QObject guard;
    // The menu opens over a window that has the keyboard, as after the user's click into it; its editor is typed
    // into once the keyboard is back from the menu.
    if (UnderWindowManager()) {
        window->activateWindow();
        if (!WaitForState([window] { return HasKeyboard(window); }))
            return ScreenFailed(screen + QStringLiteral(": the main window did not get the keyboard"));
    }
    WhenShown(&guard, OpenPopup, [&](QWidget *popup) {
        chosen = ChooseEntry(qobject_cast<QMenu *>(popup), Tr("CVCMainWindow", "Edit Name"));
        CloseMenus();
    });
    RequestMenu(chart);
    if (!chosen)
        return ScreenFailed(screen + QStringLiteral(": Edit Name was not chosen"));
    QPointer<QLineEdit> editor = tree->viewport()->findChild<QLineEdit *>();
    if (!editor ||
        !WaitForState([editor, window] {
            return editor && editor->isVisible() &&
                   (!UnderWindowManager() || (editor->hasFocus() && HasKeyboard(window)));
        }) ||
        editor->text() != name)
        return ScreenFailed(screen + QStringLiteral(": no editor on the chart's name"));
    // A name being typed shows the editor for what it is; Escape drops it.
    editor->setFocus();
    editor->end(false);
    QTest::keyClicks(editor, QStringLiteral(" 2"));
    const bool ok = shooter.Capture(screen, ShownViews(window));
    if (!editor)
        return ScreenFailed(screen + QStringLiteral(": the editor closed before Escape"));
    QTest::keyClick(editor, Qt::Key_Escape);
    if (chart->text(0) != name)
        return ScreenFailed(screen + QStringLiteral(": the name changed"));
    return ok;
}

// A check on the chart of 101 pages: the window refuses the job with its warning and unchecks the chart.
bool PageWarning(ScreenShooter &shooter, const SeededStore &ids)
{
    const QString screen = QStringLiteral("datalist_04_page_warning");
    QWidget *window = shooter.MainWindow();
    QTreeWidgetItem *chart = ItemWithId(Designation(window), ids.big101);
    Designation(window)->scrollToItem(chart);
    bool ok = false;
    bool shown = false;
    QObject guard;
    WhenShown(&guard, OpenBox, [&](QWidget *box) {
        shown = true;
        // The shot is taken here rather than by ShootShownDialog: the chart just selected behind the box is
        // waited for too.
        ok = ShootShownDialog(shooter, qobject_cast<QDialog *>(box), QString(), [&](QDialog *) {
            const QString warning = Tr("CVCMainWindow", "The chart is too many pages. If you want register job, "
                                                        "please be less than %1 pages.");
            if (qobject_cast<QMessageBox *>(box)->text() != warning.arg(100))
                return ScreenFailed(screen + QStringLiteral(": the box does not warn of 100 pages"));
            return shooter.Capture(screen, ShownViews(window));
        });
    });
    chart->setCheckState(0, Qt::Checked);
    if (!shown)
        return ScreenFailed(screen + QStringLiteral(": no warning"));
    if (chart->checkState(0) != Qt::Unchecked)
        return ScreenFailed(screen + QStringLiteral(": the chart stayed checked"));
    return ok;
}

// A choice of the Measurement Settings tree: the current row opens its combo, shown with its list open.
bool SettingsCombo(ScreenShooter &shooter)
{
    const QString screen = QStringLiteral("datalist_05_settings_combo");
    QWidget *window = shooter.MainWindow();
    Child<QDockWidget>(window, "dockMeasureSetting")->raise();
    auto *tree = Child<QTreeWidget>(window, "treeMeasureSetting");
    QTreeWidgetItem *illuminant = nullptr;
    for (QTreeWidgetItemIterator it(tree); *it && !illuminant; ++it) {
        if ((*it)->data(0, Qt::UserRole).toInt() == kEditorIlluminant)
            illuminant = *it;
    }
    if (!illuminant)
        return ScreenFailed(screen + QStringLiteral(": no Illuminant row"));
    tree->setCurrentItem(illuminant);
    tree->scrollToItem(illuminant);
    auto *combo = qobject_cast<QComboBox *>(tree->itemWidget(illuminant, 1));
    if (!combo)
        return ScreenFailed(screen + QStringLiteral(": the row opened no combo"));
    combo->showPopup();
    QWidget *list = combo->view()->window();
    bool ok = (WaitForState([list] { return list->isVisible(); }) &&
               WaitForExposed(list)) ||
              ScreenFailed(screen + QStringLiteral(": the combo's list did not open"));
    ok = ok && shooter.Capture(screen, ShownViews(window));
    combo->hidePopup();
    // Leaving the row closes its combo, with the choice unchanged. The tree deletes the combo later, which the
    // event loops of the next screen's menus and boxes do not reach: until then it is hidden here.
    tree->setCurrentItem(nullptr);
    if (tree->itemWidget(illuminant, 1))
        return ScreenFailed(screen + QStringLiteral(": the combo stayed open"));
    combo->hide();
    // The row gives back the height the combo took.
    tree->doItemsLayout();
    return ok;
}

// Delete on a chart that has measurements: confirmed, then refused with the window's message.
bool DeleteRefused(ScreenShooter &shooter, const SeededStore &ids)
{
    const QString screen = QStringLiteral("datalist_06_delete_refused");
    QWidget *window = shooter.MainWindow();
    QTreeWidget *tree = Designation(window);
    QTreeWidgetItem *chart = ItemWithId(tree, ids.qrChart);
    const int children = chart->childCount();
    Pick(chart);
    bool chosen = false;
    bool confirmed = false;
    bool refused = false;
    bool ok = false;
    QObject guard;
    // Each step looks for the next box before it acts: the box opens inside the action.
    const auto refusal = [&](QWidget *box) {
        refused = BoxSays(box, Tr("CVCMainWindow", "Cannot delete, because measurement data exist."), screen);
        ok = refused && ShootShownDialog(shooter, qobject_cast<QDialog *>(box), screen);
    };
    const auto question = [&](QWidget *box) {
        confirmed = BoxSays(box, Tr("CVCMainWindow", "Do you want to delete selected data?"), screen);
        if (confirmed) {
            WhenShown(&guard, OpenBox, refusal);
            qobject_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->click();
        }
    };
    WhenShown(&guard, OpenPopup, [&](QWidget *popup) {
        WhenShown(&guard, OpenBox, question);
        chosen = ChooseEntry(qobject_cast<QMenu *>(popup), Tr("CVCMainWindow", "Delete"));
        CloseMenus();
    });
    RequestMenu(chart);
    if (!chosen || !confirmed || !refused)
        return ScreenFailed(screen + QStringLiteral(": the menu, the question or the refusal did not show"));
    if (ItemWithId(tree, ids.qrChart) != chart || chart->childCount() != children)
        return ScreenFailed(screen + QStringLiteral(": something was deleted"));
    return ok;
}

bool DataList(ScreenShooter &shooter)
{
    SeededStore ids;
    return Filled(shooter, &ids) && ChartMenu(shooter, ids) && Rename(shooter, ids) && PageWarning(shooter, ids) &&
           SettingsCombo(shooter) && DeleteRefused(shooter, ids);
}

// A sheet passed over as the scanner's controller reports it in an unattended run: the code its QR code named
// (none when it was unread), then the reason.
void PassOver(CModel *model, const QByteArray &chart, int page, int pages, const QString &reason)
{
    COrloSDKHost *host = CModelAccess::OrloHost(*model);
    SheetInfoRecord code{};
    std::memcpy(code.ChartCode, chart.constData(), std::min(sizeof code.ChartCode, size_t(chart.size())));
    code.SheetNumber = page;
    code.SheetCount = pages;
    host->SetSheetCode(chart.isEmpty() ? nullptr : &code);
    host->PassOverSheet(reason);
    host->SetSheetCode(nullptr);
}

struct ListedSheet {
    QString chart;
    QString page;
    QString reason;
};

// The sheets as the list names them; the matching warning is passed over in the words of a run nobody watches.
QList<ListedSheet> PassedOverSheets()
{
    const QString of = Tr("CVCPassedOverSheets", "%1 of %2");
    return {{QStringLiteral("PRESS-0412"), of.arg(2).arg(3), UnattendedMatchingText(2)},
            {QString(), QString(), FindMessageRecord(kQrCodeUnreadMessage).text},
            {QStringLiteral("PROOF-A3"), of.arg(4).arg(4), FindMessageRecord(kSheetPageNotOfChartMessage).text}};
}

// Three sheets of a night passed over: the status bar counts them and gives the last one's whole reason, in as
// many lines as it takes, beside the count.
bool PassedOverStatus(ScreenShooter &shooter)
{
    const QString screen = QStringLiteral("passover_01_status_bar");
    CModel *model = shooter.Model();
    QWidget *window = shooter.MainWindow();
    auto *count = Child<QLabel>(window, "labelPassedOver");
    auto *reason = Child<QLabel>(window, "labelPassedOverReason");
    if (!count || !reason || count->isVisible() || reason->isVisible())
        return ScreenFailed(screen + QStringLiteral(": the status bar shows sheets passed over before any was"));
    PassOver(model, "PRESS-0412", 2, 3, UnattendedMatchingText(2));
    PassOver(model, QByteArray(), 0, 0, FindMessageRecord(kQrCodeUnreadMessage).text);
    PassOver(model, "PROOF-A3", 4, 4, FindMessageRecord(kSheetPageNotOfChartMessage).text);

    const QString said = FindMessageRecord(kSheetPageNotOfChartMessage).text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString counted = Tr("CVCMainWindow", "Sheets passed over: %1").arg(3);
    if (!count->text().contains(counted.toHtmlEscaped()))
        return ScreenFailed(screen + QStringLiteral(": the count says \"%1\"").arg(count->text()));
    if (!reason->text().contains(said) || !reason->text().contains(QStringLiteral("PROOF-A3")))
        return ScreenFailed(screen + QStringLiteral(": the reason says \"%1\"").arg(reason->text()));
    // The status bar takes the lines the reason needs once it is laid out.
    const auto laidOut = [count, reason] {
        return count->isVisible() && reason->isVisible() && reason->width() > 0 &&
               reason->height() >= reason->heightForWidth(reason->width());
    };
    if (!WaitForState(laidOut))
        return ScreenFailed(screen + QStringLiteral(": the reason is not given its lines"));
    if (reason->geometry().intersects(count->geometry()))
        return ScreenFailed(screen + QStringLiteral(": the reason lies over the count"));
    return shooter.Capture(screen, ShownViews(window));
}

QString PlaceText(const QRect &place)
{
    return place.isEmpty() ? QStringLiteral("nowhere")
                           : QStringLiteral("%1x%2+%3+%4").arg(place.width()).arg(place.height()).arg(place.x()).arg(place.y());
}

// A click on the count opens the list over the window, the sheets of the night at its end.
bool PassedOverList(ScreenShooter &shooter)
{
    const QString screen = QStringLiteral("passover_02_list");
    QWidget *window = shooter.MainWindow();
    auto *count = Child<QLabel>(window, "labelPassedOver");
    bool ok = false;
    bool shown = false;
    QObject guard;
    WhenShown(&guard, [] { return QApplication::activeModalWidget(); }, [&](QWidget *modal) {
        shown = true;
        auto *dialog = qobject_cast<QDialog *>(modal);
        if (!dialog || dialog->objectName() != QLatin1String("dialogPassedOverSheets")) {
            ok = ScreenFailed(screen + QStringLiteral(": another window opened"));
            ForceEndModal(modal);
            return;
        }
        ok = ShootShownDialog(shooter, dialog, screen, [&](QDialog *) {
            auto *tree = Child<QTreeWidget>(dialog, "treePassedOverSheets");
            const QList<ListedSheet> expected = PassedOverSheets();
            const int rows = tree ? tree->topLevelItemCount() : 0;
            for (int i = 0; i < expected.size(); ++i) {
                const QTreeWidgetItem *item = tree ? tree->topLevelItem(rows - expected.size() + i) : nullptr;
                if (!item || item->text(1) != expected[i].chart || item->text(2) != expected[i].page ||
                    item->text(3) != expected[i].reason)
                    return ScreenFailed(screen + QStringLiteral(": row %1 of the night is not listed").arg(i + 1));
                // The walk's fit check takes a tree's cells as one line: the reason's lines are measured here.
                const QRect cell = tree->visualItemRect(item).intersected(
                    QRect(tree->header()->sectionViewportPosition(3), 0, tree->columnWidth(3), 1 << 20));
                const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
                const QRect lines = tree->fontMetrics().boundingRect(QRect(0, 0, cell.width() - 2 * margin, 1 << 20),
                                                                     Qt::TextWordWrap, item->text(3));
                if (lines.width() > cell.width() - 2 * margin || lines.height() > cell.height())
                    return ScreenFailed(screen + QStringLiteral(": row %1's reason needs %2 x %3 px, has %4 x %5 px")
                                                     .arg(i + 1)
                                                     .arg(lines.width() + 2 * margin)
                                                     .arg(lines.height())
                                                     .arg(cell.width())
                                                     .arg(cell.height()));
            }
            // Both places as the screen shows them, once the window manager has framed and placed the list.
            QRect list;
            QRect under;
            const auto over = [&] {
                list = shooter.PlaceOnScreen(dialog).frame;
                under = shooter.PlaceOnScreen(window).frame;
                return !list.isEmpty() && under.contains(list.center());
            };
            if (!WaitForState(over))
                return ScreenFailed(screen + QStringLiteral(": the list did not open over the window (the list at "
                                                            "%1, the window at %2)")
                                                 .arg(PlaceText(list), PlaceText(under)));
            return true;
        });
    });
    // The count is a link: the click lands on its text.
    const QRect area = count->contentsRect();
    const int textWidth = count->fontMetrics().horizontalAdvance(Tr("CVCMainWindow", "Sheets passed over: %1").arg(3));
    QTest::mouseClick(count, Qt::LeftButton, Qt::NoModifier,
                      QPoint(area.left() + std::min(area.width(), textWidth) / 2, area.center().y()));
    return shown ? ok : ScreenFailed(screen + QStringLiteral(": the count opened no list"));
}

// A sheet whose code fits two charts of the list alike, grid and colours, as an attended run meets it: the box
// says so and names both charts, whose names agree in the 16 characters a code holds. The charts go again after the shot.
bool ChartsAlike(ScreenShooter &shooter)
{
    const QString screen = QStringLiteral("passover_03_charts_alike");
    CModel *model = shooter.Model();
    CDocumentData *store = CModelAccess::DocumentData(*model);
    const QStringList names{QStringLiteral("PRESS-PROOF-2025-MATT"), QStringLiteral("PRESS-PROOF-2025-GLOSS")};
    int seeded = 0;
    for (const ChartDesigData &chart : *store->GetDesignationCharts()) {
        if (chart.ChartName == QLatin1String("QRChart"))
            seeded = chart.ID;
    }
    SheetInfoRecord code{};
    QList<int> made;
    for (const QString &name : names) {
        ChartDefinitionDataSheets chart;
        InitChartDefinitionData(&chart);
        const bool read = seeded != 0 && store->ReadDesignationChart(seeded, &chart) == kDocumentOk;
        chart.ChartName = name;
        const bool added = read && store->CreateDesignationChart(&chart) == kDocumentOk;
        if (added) {
            made << store->GetDesignationCharts()->last().ID;
            FillSheetInfoRecord(&code, chart, 0);
        }
        ClearChartDefinitionData(&chart);
        if (!added)
            return ScreenFailed(screen + QStringLiteral(": the chart %1 was not added").arg(name));
    }
    COrloSDKHost *host = CModelAccess::OrloHost(*model);
    host->SetSheetCode(&code);
    // The two are copies of one chart: the colours of the sheet pass for both, so they decide nothing.
    int refusal = host->HandleScannedBarcode(code);
    if (refusal == kSheetToTellByColours)
        refusal = host->ChooseChartByColours(host->GetColourCandidates());
    bool ok = false;
    bool shown = false;
    if (refusal != kSheetFitsChartsMessage) {
        ok = ScreenFailed(screen + QStringLiteral(": the code was answered with %1").arg(refusal));
    } else {
        QObject guard;
        WhenShown(&guard, [] { return QApplication::activeModalWidget(); }, [&](QWidget *modal) {
            shown = true;
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box) {
                ok = ScreenFailed(screen + QStringLiteral(": another window opened"));
                ForceEndModal(modal);
                return;
            }
            ok = ShootShownDialog(shooter, box, screen, [&](QDialog *) {
                if (box->text() != FindMessageRecord(kSheetFitsChartsMessage).text)
                    return ScreenFailed(screen + QStringLiteral(": the box says \"%1\"").arg(box->text()));
                if (!box->informativeText().contains(names.at(0)) || !box->informativeText().contains(names.at(1)))
                    return ScreenFailed(screen + QStringLiteral(": the box names \"%1\"").arg(box->informativeText()));
                return true;
            });
        });
        host->RefuseSheet(COrloSDKController::kSheetNotOfList, kSheetFitsChartsMessage);
        if (!shown)
            ok = ScreenFailed(screen + QStringLiteral(": no box came"));
    }
    host->SetSheetCode(nullptr);
    for (int id : made)
        store->DeleteDesignationChart(id);
    return ok;
}

// The second window shows what the first one stored at its close.
bool ShootRestored(ScreenShooter &shooter, CVCMainWindow *second, const QSize &size, const QString &screen)
{
    if (second->RestoreWindowState() != 0)
        return ScreenFailed(screen + QStringLiteral(": the documents were not read"));
    second->show();
    if (!WaitForExposed(second))
        return ScreenFailed(screen + QStringLiteral(": the second window is not exposed"));
    if (Child<QStatusBar>(second, "statusBar")->isVisible())
        return ScreenFailed(screen + QStringLiteral(": the status bar is back"));
    if (second->size() != size)
        return ScreenFailed(screen + QStringLiteral(": the window's size is not restored"));
    auto *setting = Child<QDockWidget>(second, "dockMeasureSetting");
    auto *measureData = Child<QDockWidget>(second, "dockMeasureData");
    auto *spectrum = Child<QDockWidget>(second, "dockSpectrumGraph");
    if (second->dockWidgetArea(setting) != Qt::LeftDockWidgetArea ||
        !second->tabifiedDockWidgets(spectrum).contains(measureData))
        return ScreenFailed(screen + QStringLiteral(": the docks are not where they were left"));
    // Qt moves a window restored at the screen's top edge down by the title bar Xvfb does not draw: the shot
    // puts it where the first one was.
    return shooter.Show(second) && shooter.Capture(screen, ShownViews(second));
}

// A restart within the one program start: the window is left as a user might leave it and closed, which
// stores its state, and a second window on the same model restores it.
bool Restored(ScreenShooter &shooter)
{
    const QString screen = QStringLiteral("frame_07_restored");
    auto *first = qobject_cast<QMainWindow *>(shooter.MainWindow());
    Child<QAction>(first, "actionViewStatusBar")->trigger();
    first->splitDockWidget(Child<QDockWidget>(first, "dockDataList"),
                           Child<QDockWidget>(first, "dockMeasureSetting"), Qt::Vertical);
    first->tabifyDockWidget(Child<QDockWidget>(first, "dockMeasureData"),
                            Child<QDockWidget>(first, "dockSpectrumGraph"));
    if (Child<QStatusBar>(first, "statusBar")->isVisible())
        return ScreenFailed(screen + QStringLiteral(": View > Status Bar did not hide the status bar"));

    // The closed window is the only one on screen: its close must not end the program.
    const bool quitOnClose = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    bool ok = first->close() || ScreenFailed(screen + QStringLiteral(": the window refused to close"));
    if (ok) {
        CVCMainWindow second(shooter.Model());
        ok = ShootRestored(shooter, &second, first->size(), screen);
        second.close();
    }
    QApplication::setQuitOnLastWindowClosed(quitOnClose);
    return ok;
}

// Twenty charts of a newer version and twenty damaged ones lie in the data folder when a window starts over the
// model: the box that follows its first show names all forty and stays on the screen, its OK button within it.
bool FilesAtStart(ScreenShooter &shooter)
{
    const QString screen = QStringLiteral("frame_08_files_at_start");
    constexpr int kEach = 20;
    CModel *model = shooter.Model();
    CDocumentData *store = CModelAccess::DocumentData(*model);
    const QList<ChartDesigData> *charts = model->GetDesignationCharts();
    if (charts->isEmpty())
        return ScreenFailed(screen + QStringLiteral(": no chart to copy"));
    int free = 0;
    for (const ChartDesigData &chart : *charts)
        free = std::max(free, chart.ID);
    const QString source = store->DesignationChartPath(charts->first().ID);
    bool seeded = true;
    for (int i = 1; seeded && i <= kEach; ++i) {
        QFile newer(store->DesignationChartPath(free + i));
        QFile damaged(store->DesignationChartPath(free + kEach + i));
        seeded = QDir().mkpath(QFileInfo(newer).path()) && QDir().mkpath(QFileInfo(damaged).path()) &&
                 QFile::copy(source, newer.fileName()) && newer.open(QIODevice::ReadWrite) &&
                 newer.seek(newer.size()) && newer.write(QByteArray(16, '\x5a')) == 16 && newer.seek(0) &&
                 newer.write("\x06", 1) == 1;
        newer.close();
        seeded = seeded && damaged.open(QIODevice::WriteOnly) && damaged.write("damaged") == 7;
        damaged.close();
    }
    if (!seeded)
        return ScreenFailed(screen + QStringLiteral(": the files were not seeded"));

    const bool quitOnClose = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    bool ok = false;
    bool shown = false;
    {
        CVCMainWindow window(model);
        QObject guard;
        WhenShown(&guard, OpenBox, [&](QWidget *box) {
            shown = true;
            ok = BoxSays(box,
                         Tr("CVCMainWindow", "Some files could not be read when the program started, and some were "
                                             "written by a newer version of the program."),
                         screen);
            QMessageBox *message = qobject_cast<QMessageBox *>(box);
            const QRect area = AvailableScreenArea(box);
            QAbstractButton *okButton = message ? message->button(QMessageBox::Ok) : nullptr;
            const QString named = message ? message->informativeText() + message->detailedText() : QString();
            if (ok && named.count(QStringLiteral(".vrchart\n")) < 2 * kEach)
                ok = ScreenFailed(screen + QStringLiteral(": the box does not name every file"));
            else if (ok && !area.isEmpty()) {
                // The box and its button where the screen shows them, once the window manager has placed the box.
                ScreenShooter::Place place;
                QRect button;
                const auto onScreen = [&] {
                    place = shooter.PlaceOnScreen(box);
                    button = okButton && okButton->isVisible() && !place.own.isEmpty()
                                 ? QRect(place.own.topLeft() + okButton->mapTo(box, QPoint()), okButton->size())
                                 : QRect();
                    return !place.frame.isEmpty() && area.contains(place.frame) && !button.isEmpty() &&
                           area.contains(button);
                };
                if (!WaitForState(onScreen))
                    ok = ScreenFailed(screen + QStringLiteral(": the box (%1) or its OK button (%2) is not on the %3 "
                                                              "screen")
                                                   .arg(PlaceText(place.frame), PlaceText(button), PlaceText(area)));
            }
            if (ok)
                ok = ShootShownDialog(shooter, qobject_cast<QDialog *>(box), screen);
            else
                message->reject();
        });
        if (window.RestoreWindowState() != 0)
            ok = ScreenFailed(screen + QStringLiteral(": the documents were not read"));
        else if (shooter.Show(&window) && !WaitForState([&shown] { return shown; }))
            ok = ScreenFailed(screen + QStringLiteral(": no box after the first show"));
        window.close();
    }
    QApplication::setQuitOnLastWindowClosed(quitOnClose);
    return ok;
}

const ScreenEntry kEntry("mainwindow_frame", kStepArguments, Splash, [](ScreenShooter &shooter) {
    return FirstShow(shooter) && About(shooter) && Connected(shooter) && Prescanning(shooter) &&
           CoverOpen(shooter) && DataList(shooter) && PassedOverStatus(shooter) && PassedOverList(shooter) &&
           ChartsAlike(shooter) && Restored(shooter) && FilesAtStart(shooter);
});

} // namespace
