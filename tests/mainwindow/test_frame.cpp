// The main window's frame: its form, the controls it switches as the chart scanner changes state, connecting
// and disconnecting, closing with its saved layout and restoring it, the docks and the first show. Every box and
// nested dialog goes to a scripted presenter; the scanner is the simulated one in manual delivery.
#include "tests/app/modelfixture.h"
#include "tests/app/swappedfolder.h"

#include "app/messagetables.h"
#include "app/model.h"
#include "chart/vcchartgraphicsview.h"
#include "chart/vcmeasuredpointgraphicsview.h"
#include "mainwindow/vcmainwindow.h"
#include "mainwindow/vcprogressmessage.h"
#include "settings/vcilluminantsetting.h"
#include "settings/vcinstrumenttest.h"
#include "chartprobe.h"
#include "scriptedpresenter.h"

#include <QDir>
#include <QDirIterator>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include "textfit.h"
#include "app/widgets/widgethelpers.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// Counts the log lines that begin with the given name followed by "(". For example, counting
// "Orlo_Connect" in "Orlo_Connect(usb0)\nOrlo_Disconnect()" gives 1, and a name that only begins
// with the searched one is not counted, because the "(" must come right after it.
int CountCalls(const QString &log, const QString &function)
{
    return log.split(QLatin1Char('\n')).filter(QRegularExpression(QLatin1Char('^') + function + "\\(")).size();
}

// Separators become "|", so the expected lists below check the order of the entries and where the
// separators fall, in one comparison.
QStringList ActionNames(const QList<QAction *> &actions)
{
    QStringList names;
    for (QAction *action : actions)
        names << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    return names;
}

// Builds the simulated device's system information: the whole struct is zeroed first, so any byte
// not written stays zero.
void SetSerial(const char *serial, bool terminated)
{
    OrloSystemInfo info;
    std::memset(&info, 0, sizeof info);
    std::memcpy(info.maker, "Orlo", 4);
    // At most sizeof info.serial bytes are copied, so an 8-character serial fills the field with
    // no zero after it, and an empty serial leaves it all zero.
    std::memcpy(info.serial, serial, qMin(std::strlen(serial), sizeof info.serial));
    // With terminated false the reserved bytes become 'X' rather than zero. The no-terminator row
    // still expects the label to stop at the eighth character.
    if (!terminated)
        std::memset(info.reserved, 'X', sizeof info.reserved);
    OrloSim_SetSystemInfo(&info);
}

// The texts the chart draws along its axes (tick labels and titles).
QStringList AxisTexts(const QtCharts::QChartView *view)
{
    return chartprobe::Texts(chartprobe::AxisTexts(view));
}

} // namespace

// Drives one CVCMainWindow per test on a model from ModelFixture. cleanup destroys the window
// before the fixture, because the window holds m_model, which the fixture owns.
class TestFrame : public QObject
{
    Q_OBJECT

    std::unique_ptr<ModelFixture> f;
    // Borrowed from the fixture's model; it is null between tests.
    CModel *m_model = nullptr;
    // The window under test; each test builds it through MakeWindow.
    std::unique_ptr<CVCMainWindow> m_window;

    // Looks a child up by object name. On a miss it logs the name with qWarning and returns null,
    // so the caller's use of the result is where the test then stops.
    template <typename T>
    T *Child(const char *name) const
    {
        T *child = m_window->findChild<T *>(QLatin1String(name));
        if (!child)
            qWarning("no %s", name);
        return child;
    }
    // The progress box has no object name, so the first CVCProgressMessage child is taken.
    CVCProgressMessage *ProgressBox() const { return m_window->findChild<CVCProgressMessage *>(); }

    // Copies the user environment, changes AutoConnect only and writes it back. A failing QCOMPARE
    // here returns from this helper only, not from the calling test.
    void SetAutoConnect(bool on)
    {
        Setting::UserEnvironment environment = *m_model->GetUserEnvironment();
        environment.AutoConnect = on;
        QCOMPARE(m_model->SetUserEnvironment(environment), 0);
    }

    // Writes the given kind into the stored connection setting, with a fixed port and device name.
    // Most tests pass 0 before connecting; connectionLabel changes the kind after connecting.
    void SetConnectionRecord(int kind)
    {
        Setting::ConnectSetting record = CModelAccess::ApplicationData(*m_model)->GetConnectionSetting();
        record.ConnectionKind = kind;
        record.Port = QStringLiteral("usb0");
        record.DeviceName = QStringLiteral("ORS00001");
        CModelAccess::ApplicationData(*m_model)->SetConnectionSetting(record);
    }

    // Only the labels placed directly on the status bar, in child order. The tests read the state
    // text at index 0 and the connection label at index 1.
    QList<QLabel *> StatusLabels() const
    {
        return m_window->statusBar()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
    }

    // The designation tree stands for the whole set of controls that the scanner states lock and
    // unlock.
    bool ControlsEnabled() const
    {
        return Child<QTreeWidget>("treeDesignation")->isEnabled();
    }

    // A window on a fresh model, with the automatic connection off.
    void MakeWindow(bool autoConnect = false)
    {
        // Make() must succeed before the model is used, and QVERIFY returns from MakeWindow on
        // failure.
        f = std::make_unique<ModelFixture>();
        QVERIFY(f->Make());
        // The fixture's own window is dropped, so the one built below is the window the test
        // drives.
        f->window.reset();
        m_model = f->model.get();
        // The setting is written before the window exists, so the window built next starts with
        // it.
        SetAutoConnect(autoConnect);
        m_window = std::make_unique<CVCMainWindow>(m_model);
    }

private slots:
    // The message tables are built once for all tests, before FindMessageRecord looks up message
    // 31 in them.
    void initTestCase() { BuildMessageTables(); }

    // Clears the screen area and frame margins that progressBoxCentredOnTheWindow sets, so later
    // tests run without them. The window goes before the fixture.
    void cleanup()
    {
        SetAvailableScreenArea(QRect());
        SetWindowFrameMargins(QMargins());
        m_window.reset();
        f.reset();
        m_model = nullptr;
    }

    // Checks that each form widget exists under its object name and inherits the listed class,
    // then the initial texts, sizes, dock areas and disabled buttons.
    void formWidgets()
    {
        MakeWindow();
        const QList<QPair<const char *, const char *>> widgets = {
            {"centralMainWindow", "QWidget"},
            {"tabChartCanvas", "QTabWidget"},
            {"ChartLayout", "QWidget"},
            {"graphicsViewChartLayout", "CVCChartGraphicsView"},
            {"pushChartLayoutPage", "QPushButton"},
            {"pushChartLayoutZoom", "QPushButton"},
            {"pushChartLayoutZoomOut", "QPushButton"},
            {"sliderChartLayoutZoom", "QSlider"},
            {"pushChartLayoutZoomIn", "QPushButton"},
            {"lineChartLayout", "QFrame"},
            {"labelChartLayoutMeasuredPatchCount", "QLabel"},
            {"progressChartLayout", "QProgressBar"},
            {"labelChartLayoutProgress", "QLabel"},
            {"labelChartLayoutPercent", "QLabel"},
            {"pushChartLayoutCancel", "QPushButton"},
            {"pushChartLayoutRestart", "QPushButton"},
            {"MeasuredPoint", "QWidget"},
            {"graphicsViewMeasuredPoint", "CVCMeasuredPointGraphicsView"},
            {"pushMeasuredPointPage", "QPushButton"},
            {"pushMeasuredPointZoom", "QPushButton"},
            {"pushMeasuredPointZoomOut", "QPushButton"},
            {"sliderMeasuredPointZoom", "QSlider"},
            {"pushMeasuredPointZoomIn", "QPushButton"},
            {"pushMeasuredPointModifyPatch", "QPushButton"},
            {"lineMeasuredPoint", "QFrame"},
            {"labelMeasuredPointMeasuredPatchCount", "QLabel"},
            {"progressMeasuredPoint", "QProgressBar"},
            {"labelMeasuredPointProgress", "QLabel"},
            {"labelMeasuredPointPercent", "QLabel"},
            {"pushMeasuredPointCancel", "QPushButton"},
            {"pushMeasuredPointRestart", "QPushButton"},
            {"menuBar", "QMenuBar"},
            {"statusBar", "QStatusBar"},
            {"dockDataList", "QDockWidget"},
            {"splitterDataList", "QSplitter"},
            {"treeDesignation", "QTreeWidget"},
            {"treeRecognition", "QTreeWidget"},
            {"pushNewChart", "QPushButton"},
            {"pushEditChart", "QPushButton"},
            {"toolBar", "QToolBar"},
            {"dockMeasureSetting", "QDockWidget"},
            {"treeMeasureSetting", "QTreeWidget"},
            {"dockMeasureData", "QDockWidget"},
            {"treeMeasureData", "QTreeWidget"},
            {"dockSpectrumGraph", "QDockWidget"},
            {"dockSpectrumGraphContents", "QWidget"},
        };
        // QVERIFY2 reports the failing object name, both for a missing widget and for a wrong
        // class.
        for (const auto &widget : widgets) {
            QWidget *child = m_window->findChild<QWidget *>(QLatin1String(widget.first));
            QVERIFY2(child, widget.first);
            QVERIFY2(child->inherits(widget.second), widget.first);
        }
        // The window starts at 1024 by 768, the size the graph tests also rely on.
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Measurement Utility Software Varemo"));
        QCOMPARE(m_window->size(), QSize(1024, 768));
        auto *tabs = Child<QTabWidget>("tabChartCanvas");
        QCOMPARE(tabs->tabText(0), QStringLiteral("Chart Layout"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Measured Point"));
        // The zoom tables set the sliders, whatever the form says.
        QCOMPARE(Child<QSlider>("sliderChartLayoutZoom")->minimum(), 30);
        QCOMPARE(Child<QSlider>("sliderMeasuredPointZoom")->minimum(), 5);
        // Nothing is running at start, so stopping, restarting, editing a patch and editing a
        // chart are all off.
        for (const char *name : {"pushChartLayoutCancel", "pushChartLayoutRestart", "pushMeasuredPointCancel",
                                 "pushMeasuredPointRestart", "pushMeasuredPointModifyPatch", "pushEditChart"})
            QVERIFY2(!Child<QPushButton>(name)->isEnabled(), name);
        // The network setting stays off until a connection of kind 0 is reported, as
        // connectionLabel shows.
        QVERIFY(!Child<QAction>("actionSettingNetwork")->isEnabled());
        QVERIFY(!Child<QAction>("actionOrloCancel")->isEnabled());
        QVERIFY(!Child<QAction>("actionOrloRestart")->isEnabled());

        // A fresh model lists only the freeform entry in the recognition tree, and several rows
        // may be selected at once.
        auto *recognition = Child<QTreeWidget>("treeRecognition");
        QCOMPARE(recognition->topLevelItemCount(), 1);
        QCOMPARE(recognition->topLevelItem(0)->text(0), QStringLiteral("<Freeform Chart>"));
        QCOMPARE(recognition->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(Child<QTreeWidget>("treeDesignation")->headerItem()->text(0),
                 QStringLiteral("Chart definition data"));
        QCOMPARE(Child<QTreeWidget>("treeDesignation")->columnCount(), 4);
        QCOMPARE(m_window->dockWidgetArea(Child<QDockWidget>("dockDataList")), Qt::LeftDockWidgetArea);
        for (const char *name : {"dockMeasureSetting", "dockMeasureData", "dockSpectrumGraph"})
            QCOMPARE(m_window->dockWidgetArea(Child<QDockWidget>(name)), Qt::RightDockWidgetArea);
        // The form's three, and the count of sheets a run passed over and the last one's reason, hidden until
        // there is one.
        QCOMPARE(StatusLabels().size(), 5);
        QVERIFY(Child<QLabel>("labelPassedOver")->isHidden());
        QVERIFY(Child<QLabel>("labelPassedOverReason")->isHidden());
    }

    // Checks the order of the menus, their entries and the tool bar, plus which actions are
    // checkable, checked or disabled at start.
    void menusAndToolBar()
    {
        MakeWindow();
        QStringList menus;
        for (QAction *action : m_window->menuBar()->actions()) {
            menus << action->menu()->objectName();
            // NoRole keeps Qt from moving any entry by its text into a platform application menu,
            // so every menu keeps the entries listed below.
            QCOMPARE(action->menuRole(), QAction::NoRole);
        }
        QCOMPARE(menus, (QStringList{"menuFile", "menuView", "menuSetting", "menuOrlo", "menuTool", "menuHelp"}));
        const QList<QPair<const char *, QStringList>> entries = {
            {"menuFile", {"actionFileNewChart", "actionFileOpen", "actionFileSaveMeasureData", "|", "actionFileClose"}},
            {"menuView",
             {"actionViewToolBar", "actionViewStatusBar", "actionViewDataList", "actionViewMeasureSetting",
              "actionViewMeasureData", "actionViewSpectrumGraph"}},
            {"menuSetting",
             {"actionMeasureOptionSetting", "actionEnvironSetting", "|", "actionSettingConnect",
              "actionSettingNetwork", "actionSettingUserIlluminant"}},
            {"menuOrlo", {"actionOrloConnect", "actionOrloDisconnect", "|", "actionOrloRestart", "actionOrloCancel"}},
            {"menuTool", {"actionToolInstrumentTest", "actionToolAdjustDensity"}},
            {"menuHelp", {"actionHelp", "actionHelpVersion"}},
        };
        for (const auto &entry : entries)
            QCOMPARE(ActionNames(Child<QMenu>(entry.first)->actions()), entry.second);
        // The tool bar carries the single connect/disconnect toggle instead of the menu's separate
        // Connect and Disconnect entries.
        QCOMPARE(ActionNames(Child<QToolBar>("toolBar")->actions()),
                 (QStringList{"actionFileNewChart", "actionFileOpen", "actionFileSaveMeasureData", "|",
                              "actionMeasureOptionSetting", "actionEnvironSetting", "actionSettingConnect",
                              "actionSettingNetwork", "actionSettingUserIlluminant", "|",
                              "actionOrloConnectDisconnect", "|", "actionToolAdjustDensity"}));
        // Every View entry is checkable and starts checked, matching the docks and bars shown by
        // default.
        for (QAction *view : Child<QMenu>("menuView")->actions())
            QVERIFY(view->isCheckable() && view->isChecked());
        auto *toggle = Child<QAction>("actionOrloConnectDisconnect");
        QVERIFY(toggle->isCheckable());
        QVERIFY(!toggle->isChecked());
        QCOMPARE(toggle->text(), QStringLiteral("Orlo Connect/Disconnect"));
        // Both Quit actions read "Quit", and the first starts disabled.
        for (const char *quit : {"actionQuit", "actionQuit_2"})
            QCOMPARE(Child<QAction>(quit)->text(), QStringLiteral("Quit"));
        QVERIFY(!Child<QAction>("actionQuit")->isEnabled());
    }

    // Each state after pre-scanning (5) has locked the window: what the state unlocks, shows and allows.
    void orloStatusTable_data()
    {
        // The expected outcome for each state: the state text, whether it is styled red, whether
        // the controls are unlocked, and whether Cancel and Restart are enabled. The last column
        // says whether the counters are back at zero. For example, "6 pre-scanned" stays locked,
        // enables both Cancel and Restart, and keeps "3 / 9" and 40.
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("red");
        QTest::addColumn<bool>("unlocked");
        QTest::addColumn<bool>("stop");
        QTest::addColumn<bool>("restart");
        QTest::addColumn<bool>("progressReset");
        const QString waiting = QStringLiteral("Waiting. please insert chart.");
        QTest::newRow("0 idle") << 0 << QString() << false << true << false << false << true;
        QTest::newRow("1 connection lost") << 1 << QString() << false << true << false << false << true;
        QTest::newRow("2 waiting") << 2 << waiting << false << true << false << false << true;
        QTest::newRow("3 feeding") << 3 << QStringLiteral("Feeding paper...") << false << false << false << false
                                   << false;
        QTest::newRow("4 fatal") << 4 << QStringLiteral("A fatal error has occurred.") << false << true << false
                                 << false << true;
        QTest::newRow("5 pre-scanning") << 5 << QStringLiteral("Pre-scanning...") << false << false << false
                                        << false << false;
        QTest::newRow("6 pre-scanned") << 6 << QStringLiteral("Pre-scanning completed.") << false << false << true
                                       << true << false;
        QTest::newRow("7 measuring") << 7 << QStringLiteral("Now measuring...") << false << false << true << false
                                     << false;
        QTest::newRow("8 waiting") << 8 << waiting << false << true << false << false << true;
        QTest::newRow("9 waiting in a run") << 9 << waiting << false << false << true << false << false;
        QTest::newRow("10 cover") << 10 << QStringLiteral("Cover is opened.") << true << false << false << false
                                  << false;
        QTest::newRow("11 jam") << 11 << QStringLiteral("Paper is jammed.") << true << false << false << false
                                << false;
        QTest::newRow("12 another PC") << 12 << QStringLiteral("Another PC is connecting.") << false << true
                                       << false << false << true;
    }
    // Connects, locks the window with state 5, fills the counters, then moves to the row's state
    // and checks each control group, the counters and whether closing is allowed.
    void orloStatusTable()
    {
        QFETCH(int, state);
        QFETCH(QString, text);
        QFETCH(bool, red);
        QFETCH(bool, unlocked);
        QFETCH(bool, stop);
        QFETCH(bool, restart);
        QFETCH(bool, progressReset);
        MakeWindow();
        ScriptedPresenter script;
        // Only the connection-lost row brings up a box, message 31, and the script fails if a
        // different text or no box appears.
        if (state == 1)
            script.ExpectRecord(FindMessageRecord(31).text);
        m_window->show();
        SetConnectionRecord(0);
        // Connects through the window's own handler with record kind 0, leaving the operation
        // state at the main window.
        m_window->actionOrloConnectTriggered(false);
        QCOMPARE(m_model->IsOrloConnected(), 1);
        QCOMPARE(m_model->GetOperationState(), int(CModel::StatusMainWindow));

        // State 5 locks the window and shows the progress box. The counters are seeded afterwards
        // so that a row resetting them shows "0 / 0" and 0 instead of these values.
        m_model->SetOrloStatus(5);
        QVERIFY(!ControlsEnabled());
        emit m_window->setMeasuredPatchCount(QStringLiteral("3 / 9"));
        emit m_window->setProgressMeasurement(40);

        QVERIFY(ProgressBox()->isVisible());
        m_model->SetOrloStatus(state);
        // The box stays open only while the state remains pre-scanning.
        QCOMPARE(ProgressBox()->isVisible(), state == 5);
        // value(0) gives null when there is no label, which the next check catches.
        const QLabel *status = StatusLabels().value(0);
        QVERIFY(status);
        QCOMPARE(status->text(), text);
        QCOMPARE(status->styleSheet().contains(QStringLiteral("red")), red);
        QCOMPARE(ControlsEnabled(), unlocked);
        // These follow the lock exactly, while the View, Orlo and Help menus stay usable in every
        // state.
        for (const char *name : {"treeRecognition", "pushNewChart", "toolBar", "pushChartLayoutPage",
                                 "pushMeasuredPointPage"})
            QVERIFY2(Child<QWidget>(name)->isEnabled() == unlocked, name);
        for (const char *name : {"menuFile", "menuSetting", "menuTool"})
            QVERIFY2(Child<QMenu>(name)->isEnabled() == unlocked, name);
        for (const char *name : {"menuView", "menuOrlo", "menuHelp"})
            QVERIFY2(Child<QMenu>(name)->isEnabled(), name);
        // A lost connection hides Disconnect, which then reads as disabled.
        QCOMPARE(Child<QAction>("actionOrloDisconnect")->isVisible(), state != 1);
        if (state != 1)
            QCOMPARE(Child<QAction>("actionOrloDisconnect")->isEnabled(), unlocked);
        // Chart editing is off in every row, whatever the lock.
        QVERIFY(!Child<QPushButton>("pushEditChart")->isEnabled());
        QCOMPARE(Child<QPushButton>("pushChartLayoutCancel")->isEnabled(), stop);
        QCOMPARE(Child<QPushButton>("pushMeasuredPointCancel")->isEnabled(), stop);
        QCOMPARE(Child<QAction>("actionOrloCancel")->isEnabled(), stop);
        QCOMPARE(Child<QPushButton>("pushChartLayoutRestart")->isEnabled(), restart);
        QCOMPARE(Child<QAction>("actionOrloRestart")->isEnabled(), restart);
        QCOMPARE(Child<QLabel>("labelMeasuredPointMeasuredPatchCount")->text(),
                 progressReset ? QStringLiteral("0 / 0") : QStringLiteral("3 / 9"));
        QCOMPARE(Child<QProgressBar>("progressChartLayout")->value(), progressReset ? 0 : 40);
        QCOMPARE(Child<QLabel>("labelChartLayoutProgress")->text(),
                 progressReset ? QStringLiteral("0") : QStringLiteral("40"));

        // The window refuses to close while it is locked.
        QCOMPARE(m_window->close(), unlocked);
        // A refused close leaves the window shown, so it is visible exactly when the state keeps
        // it locked.
        QCOMPARE(m_window->isVisible(), !unlocked);
        QVERIFY2(script.Done(), qPrintable(script.Problems()));

        // For the two red states, a later waiting state empties the style sheet again rather than
        // leaving the red.
        if (red) {
            m_model->SetOrloStatus(2);
            QVERIFY(status->styleSheet().isEmpty());
        }
    }

    // Pre-scanning empties both views; the measured-point editing button needs a measured page.
    void prescanResetsTheViews()
    {
        MakeWindow();
        auto *modify = Child<QPushButton>("pushMeasuredPointModifyPatch");
        // The button is enabled by hand, so that pre-scanning can be seen to turn it off.
        modify->setEnabled(true);
        m_model->SetOrloStatus(5);
        QVERIFY(!modify->isEnabled());
        QVERIFY(!Child<CVCMeasuredPointGraphicsView>("graphicsViewMeasuredPoint")->HasItems());
        // State 8 unlocks the rest of the window, but the button stays off because no page has
        // been measured.
        m_model->SetOrloStatus(8);
        QVERIFY(!modify->isEnabled());
    }

    // A lost connection during a run deletes the jobs, disconnects, says so and unlocks the window.
    void connectionLoss()
    {
        MakeWindow();
        ScriptedPresenter script;
        script.ExpectRecord(FindMessageRecord(31).text);
        m_window->show();
        SetConnectionRecord(0);
        m_window->actionOrloConnectTriggered(false);
        QCOMPARE(m_model->IsOrloConnected(), 1);
        QVERIFY(Child<QAction>("actionOrloConnectDisconnect")->isChecked());
        // A designation chart is created, selected and registered as a job, so the lost connection
        // has a job to delete.
        const int chart = CreateChart(m_model, 1, 2, 2);
        QVERIFY(chart);
        QCOMPARE(m_model->SelectFileID(CModel::KindDesignationChart, chart, chart), 0);
        QCOMPARE(m_model->RegisterDesignationChartJob(), 0);
        m_model->SetOrloStatus(5);
        // Pre-scanning locks the window, so close is refused here.
        QVERIFY(!m_window->close());

        // The log is cleared so that only the calls caused by the lost connection are counted.
        OrloSim_ClearCallLog();
        m_model->SetOrloStatus(1);
        const QString log = QString::fromUtf8(OrloSim_CallLog());
        QCOMPARE(CountCalls(log, QStringLiteral("Orlo_DeleteJob")), 1);
        QCOMPARE(m_model->IsOrloConnected(), 0);
        QVERIFY(!Child<QAction>("actionOrloConnectDisconnect")->isChecked());
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        // Exactly one box is shown, message 31, with the window as its parent.
        QCOMPARE(script.Calls().size(), 1);
        QCOMPARE(script.Calls().at(0).parent, m_window.get());
        QVERIFY(ControlsEnabled());
        // Once unlocked, the window closes.
        QVERIFY(m_window->close());
    }

    // A disconnect that fails leaves the toggle checked and Disconnect shown; the next attempt
    // succeeds.
    void failedDisconnectKeepsTheToggleChecked()
    {
        MakeWindow();
        SetConnectionRecord(0);
        m_window->actionOrloConnectTriggered(false);
        auto *toggle = Child<QAction>("actionOrloConnectDisconnect");
        QVERIFY(toggle->isChecked());
        // Only the next Orlo_Disconnect fails, so the second uncheck below goes through.
        OrloSim_FailNext("Orlo_Disconnect", 1);
        // Unchecking the toggle asks for a disconnect. After the failure the window sets the check
        // back, because the model still reports a connection.
        toggle->setChecked(false);
        QCOMPARE(m_model->IsOrloConnected(), 1);
        QVERIFY(toggle->isChecked());
        QVERIFY(Child<QAction>("actionOrloDisconnect")->isVisible());
        QVERIFY(!Child<QAction>("actionOrloConnect")->isVisible());

        toggle->setChecked(false);
        QCOMPARE(m_model->IsOrloConnected(), 0);
        QVERIFY(!toggle->isChecked());
        QVERIFY(Child<QAction>("actionOrloConnect")->isVisible());
        QVERIFY(!Child<QAction>("actionOrloDisconnect")->isVisible());
    }

    // The connection label: the serial field is read up to its first zero, never beyond its 8 characters.
    void connectionLabel_data()
    {
        QTest::addColumn<QByteArray>("serial");
        QTest::addColumn<bool>("terminated");
        QTest::addColumn<bool>("infoFails");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("network");
        // An empty serial still gives "Orlo " with its trailing space, while a failed information
        // call gives "Orlo" alone. Kind 1 keeps the network setting off, and every other row
        // enables it.
        QTest::newRow("empty serial") << QByteArray() << true << false << 0 << QStringLiteral("Orlo ") << true;
        QTest::newRow("8 characters") << QByteArray("ABCDEFGH") << true << false << 0
                                      << QStringLiteral("Orlo ABCDEFGH") << true;
        QTest::newRow("no terminator") << QByteArray("ABCDEFGH") << false << false << 0
                                       << QStringLiteral("Orlo ABCDEFGH") << true;
        QTest::newRow("short serial") << QByteArray("AB") << true << false << 0 << QStringLiteral("Orlo AB")
                                      << true;
        QTest::newRow("info fails") << QByteArray("ABCDEFGH") << true << true << 0 << QStringLiteral("Orlo")
                                    << true;
        QTest::newRow("network kind") << QByteArray("ABCDEFGH") << true << false << 1
                                      << QStringLiteral("Orlo ABCDEFGH") << false;
    }
    // Connects through the model, then changes the record and the simulated serial, so the label
    // is built from these when the window is told of the connection.
    void connectionLabel()
    {
        QFETCH(QByteArray, serial);
        QFETCH(bool, terminated);
        QFETCH(bool, infoFails);
        QFETCH(int, kind);
        QFETCH(QString, label);
        QFETCH(bool, network);
        MakeWindow();
        SetConnectionRecord(0);
        // The record holds kind 0 during the connection; the row's kind only applies from the next
        // line on.
        QCOMPARE(m_model->ConnectOrlo(false), 0);
        SetConnectionRecord(kind);
        SetSerial(serial.constData(), terminated);
        if (infoFails)
            OrloSim_FailNext("Orlo_GetSystemInfo", 1);
        // Reporting the connection rebuilds the label from the device information and enables or
        // disables the network setting.
        emit m_window->setOrloConnected(true);
        QCOMPARE(StatusLabels().value(1)->text(), label);
        QCOMPARE(Child<QAction>("actionSettingNetwork")->isEnabled(), network);

        // Reporting the disconnection empties the label and turns the network setting off,
        // whatever the kind.
        emit m_window->setOrloConnected(false);
        QVERIFY(StatusLabels().value(1)->text().isEmpty());
        QVERIFY(!Child<QAction>("actionSettingNetwork")->isEnabled());
    }

    // Checks how the dock visibility, the View actions and the dock tab bars work together.
    void docks()
    {
        MakeWindow();
        m_window->show();
        auto *settings = Child<QDockWidget>("dockMeasureSetting");
        auto *data = Child<QDockWidget>("dockMeasureData");
        auto *graph = Child<QDockWidget>("dockSpectrumGraph");
        // The spy watches the settings dock from before it is tabified, so the hidden report
        // caused by tabifying is recorded.
        QSignalSpy settingsShown(settings, &QDockWidget::visibilityChanged);
        m_window->tabifyDockWidget(settings, data);
        // The tab of the other dock covers it: reported invisible, yet still open.
        QVERIFY(settings->visibleRegion().isEmpty());
        QVERIFY(!settingsShown.isEmpty());
        QCOMPARE(settingsShown.last().at(0).toBool(), false);
        // Covered by a tab is not closed, so both View actions stay checked.
        QVERIFY(Child<QAction>("actionViewMeasureSetting")->isChecked());
        QVERIFY(Child<QAction>("actionViewMeasureData")->isChecked());
        // The dock tabs keep their whole titles and scroll where they do not fit.
        QTRY_VERIFY(!m_window->findChildren<QTabBar *>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
        for (const QTabBar *bar : m_window->findChildren<QTabBar *>(QString(), Qt::FindDirectChildrenOnly)) {
            QTRY_COMPARE(bar->elideMode(), Qt::ElideNone);
            QVERIFY(bar->usesScrollButtons());
        }

        // Closing a dock directly clears its View action.
        graph->close();
        QVERIFY(!Child<QAction>("actionViewSpectrumGraph")->isChecked());
        // The action still shows the dock after the window set its check itself.
        Child<QAction>("actionViewSpectrumGraph")->setChecked(true);
        QVERIFY(graph->isVisible());
        // Unchecking a View action hides its dock.
        Child<QAction>("actionViewDataList")->setChecked(false);
        QVERIFY(!Child<QDockWidget>("dockDataList")->isVisible());
    }

    // At the window's own size with all three right-hand docks stacked, the graph's reflectance labels and both
    // titles are drawn in full: the chart puts "..." in place of a text that does not fit.
    void graphLabelsFitTheDefaultLayout()
    {
        // The usual scale is 0.0 to 1.0 in steps of 0.1, which gives 11 ticks labelled "0.0" to
        // "1.0".
        const int ticks = 11;
        MakeWindow();
        auto *view = Child<QDockWidget>("dockSpectrumGraph")->findChild<QtCharts::QChartView *>();
        QVERIFY(view);
        auto *axisY = qobject_cast<QtCharts::QValueAxis *>(view->chart()->axes(Qt::Vertical).value(0));
        QVERIFY(axisY);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QCOMPARE(m_window->size(), QSize(1024, 768));
        QCOMPARE(axisY->tickCount(), ticks);
        // A drawn curve brings the legend below the plot.
        auto *curve = new QtCharts::QLineSeries;
        curve->setName(QStringLiteral("M0"));
        view->chart()->addSeries(curve);
        view->chart()->legend()->setAlignment(Qt::AlignBottom);
        // The chart lays itself out again on later events; the texts are taken once it has.
        QStringList texts;
        // Holds only when all 11 reflectance labels and both axis titles are drawn; texts keeps
        // the last reading for the failure message.
        const auto drawnInFull = [&] {
            texts = AxisTexts(view);
            for (int i = 0; i < ticks; ++i) {
                if (!texts.contains(QString::number(0.1 * i, 'f', 1)))
                    return false;
            }
            return texts.contains(QStringLiteral("Reflectance")) && texts.contains(QStringLiteral("Wavelength (nm)"));
        };
        // Retries until the texts appear whole or the timeout passes, then prints what was drawn.
        QTRY_VERIFY2(drawnInFull(), qPrintable(texts.join(QLatin1Char(' '))));
    }

    // Each axis keeps its range and a grid line at each of its steps, and labels every tick, every second or
    // every fourth one, whichever it can draw whole and apart: at the window's first size with the program's font
    // or Qt's, on the tall reflectance scale, and in a dock wide enough for all 19 wavelengths.
    void graphLabelsWholeAndApart_data()
    {
        // programFont installs the program's font for the whole test. dockWidth 0 keeps the first
        // size. everyWavelength 0 accepts any valid label step, and 1 requires every wavelength
        // label.
        QTest::addColumn<bool>("programFont");
        QTest::addColumn<bool>("tall");
        QTest::addColumn<int>("dockWidth");
        QTest::addColumn<int>("everyWavelength");
        QTest::newRow("first size, program font") << true << false << 0 << 0;
        QTest::newRow("first size, Qt's font") << false << false << 0 << 0;
        QTest::newRow("first size, tall scale") << true << true << 0 << 0;
        QTest::newRow("dock widened") << true << false << 900 << 1;
    }
    void graphLabelsWholeAndApart()
    {
        QFETCH(bool, programFont);
        QFETCH(bool, tall);
        QFETCH(int, dockWidth);
        QFETCH(int, everyWavelength);
        // The font object lives until the test ends and is created before the window, so the
        // window is built under it.
        std::unique_ptr<chartprobe::ProgramFont> font;
        if (programFont)
            font = std::make_unique<chartprobe::ProgramFont>();
        MakeWindow();
        auto *dock = Child<QDockWidget>("dockSpectrumGraph");
        auto *view = dock->findChild<QtCharts::QChartView *>();
        QVERIFY(view);
        QtCharts::QChart *chart = view->chart();
        auto *axisX = qobject_cast<QtCharts::QValueAxis *>(chart->axes(Qt::Horizontal).value(0));
        auto *axisY = qobject_cast<QtCharts::QValueAxis *>(chart->axes(Qt::Vertical).value(0));
        QVERIFY(axisX && axisY);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        if (dockWidth > 0) {
            // The window is widened first, so the dock has room to take the requested width.
            m_window->resize(dockWidth + 900, 768);
            m_window->resizeDocks({dock}, {dockWidth}, Qt::Horizontal);
        }
        // As a patch with a value above 1.0 sets it.
        if (tall) {
            axisY->setRange(0, 1.5);
            axisY->setTickCount(16);
        }
        // 0 to 1.5 in steps of 0.1 is 15 steps, and 0 to 1.0 is 10.
        const int reflectanceSteps = tall ? 15 : 10;

        // The labels drawn of an axis: its first tick's, then those of every step-th tick; 0 when they are not.
        QStringList texts;
        // Example with the 19 wavelengths: labels drawn at indexes 0, 2, …, 18 give step 2, and 10
        // equals (19 - 1) / 2 + 1, so 2 is returned. Labels at 0, 4, …, 16 give 5 equal to 18 / 4
        // + 1, so 4 is returned. A single drawn label, a gap, or a missing later label that the
        // step should reach all give 0.
        const auto labelledEvery = [&texts](const QStringList &ticks) {
            QList<int> drawn;
            for (int i = 0; i < ticks.size(); ++i) {
                if (texts.contains(ticks.at(i)))
                    drawn << i;
            }
            const int step = drawn.size() > 1 ? drawn.at(1) : 0;
            for (int i = 0; i < drawn.size(); ++i) {
                if (drawn.at(i) != i * step)
                    return 0;
            }
            // Integer division lets the last tick go unlabelled when it is not a multiple of the
            // step, as index 18 is for step 4.
            return step > 0 && drawn.size() == (ticks.size() - 1) / step + 1 ? step : 0;
        };
        QStringList wavelengths;
        // 380 to 740 nm in steps of 20 gives 19 labels.
        for (int nm = 380; nm <= 740; nm += 20)
            wavelengths << QString::number(nm);
        QStringList reflectances;
        for (int i = 0; i <= reflectanceSteps; ++i)
            reflectances << QString::number(0.1 * i, 'f', 1);

        // Texts are read once the chart has laid itself out again.
        QString problems;
        int everyX = 0;
        int everyY = 0;
        const auto settled = [&] {
            const QList<chartprobe::DrawnText> drawn = chartprobe::AxisTexts(view);
            texts = chartprobe::Texts(drawn);
            problems = chartprobe::Problems(view, drawn);
            everyX = labelledEvery(wavelengths);
            everyY = labelledEvery(reflectances);
            // All must hold at once: no drawing problems reported, a regular label step on both
            // axes, the required wavelength step if one is set, and both titles drawn.
            return problems.isEmpty() && everyX > 0 && everyY > 0 &&
                   (everyWavelength == 0 || everyX == everyWavelength) &&
                   texts.contains(QStringLiteral("Reflectance")) && texts.contains(QStringLiteral("Wavelength (nm)"));
        };
        QTRY_VERIFY2(settled(), qPrintable(problems + QLatin1String(" | ") + texts.join(QLatin1Char(' '))));
        // labelledEvery can return other steps, such as 3, but only every, every second or every
        // fourth label is accepted.
        QVERIFY2(everyX == 1 || everyX == 2 || everyX == 4, qPrintable(QString::number(everyX)));
        // The eleven reflectances of the usual scale fit the first size.
        QVERIFY2(tall ? everyY == 2 || everyY == 4 : everyY == 1, qPrintable(QString::number(everyY)));

        QCOMPARE(axisX->min(), 380.0);
        QCOMPARE(axisX->max(), 740.0);
        QCOMPARE(axisX->labelFormat(), QStringLiteral("%d"));
        QCOMPARE(axisX->tickCount(), 19);
        QCOMPARE(axisY->labelFormat(), QStringLiteral("%.1f"));
        QCOMPARE(axisY->tickCount(), reflectanceSteps + 1);
        // A grid line at every step: labelled ticks with minor ticks between.
        const QList<QPair<QtCharts::QValueAxis *, int>> axes = {{axisX, everyX}, {axisY, everyY}};
        for (const auto &axis : axes) {
            // The span of one grid step, for example (740 - 380) / 18 = 20 nm on X and 1.0 / 10 =
            // 0.1 on the usual Y scale.
            const double grid = (axis.first->max() - axis.first->min()) / (axis.first->tickCount() - 1);
            // Fixed ticks label every grid line, so only a step of 1 with no minor ticks fits
            // them.
            if (axis.first->tickType() == QtCharts::QValueAxis::TicksFixed) {
                QCOMPARE(axis.second, 1);
                QCOMPARE(axis.first->minorTickCount(), 0);
            } else {
                // Dynamic ticks start at the minimum and jump by whole label steps, with the
                // skipped grid lines drawn as minor ticks. For step 2 on X that is an interval of
                // 40 and one minor tick.
                QCOMPARE(axis.first->tickAnchor(), axis.first->min());
                QCOMPARE(axis.first->tickInterval(), grid * axis.second);
                QCOMPARE(axis.first->minorTickCount(), axis.second - 1);
            }
        }
    }

    // The pre-scan progress box opens over the middle of the window, frame and all, wherever the window is.
    void progressBoxCentredOnTheWindow()
    {
        // The frame the window system is told to add. Both middles are taken with it, so the box
        // is compared frame and all.
        const QMargins frame(4, 37, 4, 4);
        // A 1280 by 720 screen; the second place puts the window near its top-left corner.
        SetAvailableScreenArea(QRect(0, 0, 1280, 720));
        SetWindowFrameMargins(frame);
        MakeWindow();
        m_window->show();
        SetConnectionRecord(0);
        m_window->actionOrloConnectTriggered(false);
        QCOMPARE(m_model->IsOrloConnected(), 1);
        for (const QPoint &place : {QPoint(200, 80), QPoint(10, 40)}) {
            m_window->move(place);
            m_model->SetOrloStatus(5);
            CVCProgressMessage *box = ProgressBox();
            QVERIFY(box->isVisible());
            const QPoint middle = m_window->geometry().marginsAdded(frame).center();
            const QPoint boxMiddle = box->geometry().marginsAdded(frame).center();
            // One pixel either way is allowed for the rounding of the centres.
            QVERIFY2((boxMiddle - middle).manhattanLength() <= 1,
                     qPrintable(QStringLiteral("box at %1,%2, window's middle %3,%4")
                                    .arg(boxMiddle.x()).arg(boxMiddle.y()).arg(middle.x()).arg(middle.y())));
            // Returning to waiting hides the box, so the next place opens it afresh.
            m_model->SetOrloStatus(2);
            QVERIFY(!box->isVisible());
        }
    }

    void firstShow()
    {
        MakeWindow();
        // Hidden before the first show while its action is still checked; showing brings the check
        // in line with the bar.
        m_window->statusBar()->hide();
        QVERIFY(Child<QAction>("actionViewStatusBar")->isChecked());
        m_window->show();
        auto *recognition = Child<QTreeWidget>("treeRecognition");
        // The first show makes the freeform entry the current item.
        QCOMPARE(recognition->currentItem(), recognition->topLevelItem(0));
        QVERIFY(!Child<QAction>("actionViewStatusBar")->isChecked());
        QVERIFY(Child<QAction>("actionViewToolBar")->isChecked());
        QVERIFY(Child<QAction>("actionViewDataList")->isChecked());
    }

    // The automatic connection runs once, after the first show and the start's box, and only with the setting on.
    void automaticConnection_data()
    {
        QTest::addColumn<bool>("setting");
        QTest::newRow("on") << true;
        QTest::newRow("off") << false;
    }
    void automaticConnection()
    {
        QFETCH(bool, setting);
        MakeWindow(setting);
        SetConnectionRecord(0);
        QSignalSpy connected(m_window.get(), &CVCMainWindow::setOrloConnected);
        m_window->show();
        QCoreApplication::processEvents(); // the start's box, none here
        QTimer *timer = nullptr;
        // The automatic connection is found as the single-shot timer of 500 ms among the window's
        // children.
        for (QTimer *t : m_window->findChildren<QTimer *>()) {
            if (t->isSingleShot() && t->interval() == 500)
                timer = t;
        }
        // After the first show the timer runs only with the setting on; with it off there is
        // nothing more to check.
        QCOMPARE(timer && timer->isActive(), setting);
        if (!setting)
            return;
        // Waits up to 5 seconds for the timer to fire and report the connection.
        QVERIFY(connected.wait(5000));
        QCOMPARE(connected.at(0).at(0).toBool(), true);
        QCOMPARE(m_model->IsOrloConnected(), 1);
        QVERIFY(!timer->isActive());
        // Showing the window again neither restarts the timer nor reports a second connection.
        m_window->hide();
        m_window->show();
        QVERIFY(!timer->isActive());
        QCOMPARE(connected.size(), 1);
    }

    // The menu entry looks for the device, as the tool-bar toggle does.
    void menuConnectSearches()
    {
        MakeWindow();
        SetConnectionRecord(0);
        OrloSim_ClearCallLog();
        // The menu entry searches the device list at least once and checks the tool-bar toggle.
        Child<QAction>("actionOrloConnect")->trigger();
        QCOMPARE(m_model->IsOrloConnected(), 1);
        QVERIFY(CountCalls(QString::fromUtf8(OrloSim_CallLog()), QStringLiteral("Orlo_GetDeviceList")) >= 1);
        QVERIFY(Child<QAction>("actionOrloConnectDisconnect")->isChecked());

        OrloSim_ClearCallLog();
        Child<QAction>("actionOrloDisconnect")->trigger();
        QCOMPARE(m_model->IsOrloConnected(), 0);
        // Checking the toggle connects again, and it also searches.
        Child<QAction>("actionOrloConnectDisconnect")->setChecked(true);
        QCOMPARE(m_model->IsOrloConnected(), 1);
        QVERIFY(CountCalls(QString::fromUtf8(OrloSim_CallLog()), QStringLiteral("Orlo_GetDeviceList")) >= 1);
    }

    // A failed connection opens the connection settings; accepting them retries without a search.
    void failedConnectionOpensTheSettings_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }
    void failedConnectionOpensTheSettings()
    {
        QFETCH(bool, accept);
        MakeWindow();
        SetConnectionRecord(0);
        ScriptedPresenter script;
        int statusInside = -1;
        // Records the operation state while the settings are open, and clears the log so that only
        // the calls made after they close are counted. It then closes them as the row says.
        script.ExpectDialog(QStringLiteral("CVCConnectSetting"), [&](QDialog *dialog) {
            statusInside = m_model->GetOperationState();
            OrloSim_ClearCallLog();
            dialog->done(accept ? QDialog::Accepted : QDialog::Rejected);
        });
        // Both the direct connection and the search fail once, so the first attempt ends in the
        // settings dialog.
        OrloSim_FailNext("Orlo_Connect", 1);
        OrloSim_FailNext("Orlo_GetDeviceList", 1);
        Child<QAction>("actionOrloConnect")->trigger();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(statusInside, int(CModel::StatusConnectSettings));
        QCOMPARE(m_model->GetOperationState(), int(CModel::StatusMainWindow));
        const QString log = QString::fromUtf8(OrloSim_CallLog());
        QCOMPARE(m_model->IsOrloConnected(), accept ? 1 : 0);
        QCOMPARE(Child<QAction>("actionOrloConnectDisconnect")->isChecked(), accept);
        // No search follows the dialog, and a single Orlo_Connect is made only when it is
        // accepted.
        QCOMPARE(CountCalls(log, QStringLiteral("Orlo_GetDeviceList")), 0);
        QCOMPARE(CountCalls(log, QStringLiteral("Orlo_Connect")), accept ? 1 : 0);
    }

    // A new connection with calibration due runs the reminder once, over the window.
    void reminderOnNewConnection()
    {
        MakeWindow();
        SetConnectionRecord(0);
        // The simulator's status is forced before connecting, so the new connection finds it.
        OrloSim_ForceStatus(-1, -1, 1, -1);
        ScriptedPresenter script;
        script.ExpectDialog(QStringLiteral("CVCPeriodicCalibrationDialog"), [](QDialog *) {});
        m_window->actionOrloConnectTriggered(false);
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        // The dialog runs only once for this connection, with the window as its parent.
        QCOMPARE(script.Calls().size(), 1);
        QCOMPARE(script.Calls().at(0).parent, m_window.get());
    }

    // Close stores the layout and the status bar's check; a new window on the same settings takes them back.
    void closeAndRestore()
    {
        MakeWindow();
        // With nothing stored yet, restoring returns 0 and leaves the status bar shown.
        QCOMPARE(m_window->RestoreWindowState(), 0);
        QVERIFY(m_window->statusBar()->isVisibleTo(m_window.get()));
        m_window->show();
        m_window->resize(900, 600);
        Child<QAction>("actionViewStatusBar")->setChecked(false);
        Child<QAction>("actionViewSpectrumGraph")->setChecked(false);
        QVERIFY(m_window->close());
        // The status bar's check is stored as one zero byte for unchecked. The geometry is stored,
        // and the state is stored exactly as saveState gives it.
        QCOMPARE(m_model->GetWindowCheckState(0), QByteArray(1, 0));
        QVERIFY(!m_model->GetWindowGeometry(0).isEmpty());
        QCOMPARE(m_model->GetWindowState(0), m_window->saveState());

        // A second window on the same model restores the size, the hidden status bar and the
        // closed graph dock, and both actions read unchecked, while the other docks stay open.
        CVCMainWindow restored(m_model);
        QCOMPARE(restored.RestoreWindowState(), 0);
        restored.show();
        QVERIFY(!restored.statusBar()->isVisible());
        QCOMPARE(restored.size(), QSize(900, 600));
        QVERIFY(!restored.findChild<QDockWidget *>(QStringLiteral("dockSpectrumGraph"))->isVisible());
        QVERIFY(restored.findChild<QDockWidget *>(QStringLiteral("dockMeasureData"))->isVisible());
        QVERIFY(!restored.findChild<QAction *>(QStringLiteral("actionViewStatusBar"))->isChecked());
        QVERIFY(!restored.findChild<QAction *>(QStringLiteral("actionViewSpectrumGraph"))->isChecked());
        restored.hide();
    }

    // Before the user arranges the docks, both data-list trees show every header whole, and a document's date
    // too once it is listed.
    void firstStartShowsTheListHeadersWhole()
    {
        MakeWindow();
        QCOMPARE(m_window->RestoreWindowState(), 0);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(m_window->width() >= 1024);
        for (const char *name : {"treeDesignation", "treeRecognition"}) {
            auto *tree = Child<QTreeWidget>(name);
            // A row with a dated entry tests that a listed document's date column also fits.
            tree->addTopLevelItem(new QTreeWidgetItem({QStringLiteral("Chart"), QStringLiteral("2026/12/31 23:59:59"),
                                                       QStringLiteral("1617")}));
            // The columns are sized for the contents before the scroll bar and the cut texts are
            // checked.
            ResizeTreeColumns(tree);
            QVERIFY2(!tree->horizontalScrollBar()->isVisible(), name);
            // Only cut texts that name this tree are kept, so other widgets do not affect the
            // check.
            const QStringList cut = FindCutTexts(m_window.get()).filter(QLatin1String(name));
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        }
    }

    // Documents that cannot be read (another folder in the data folder's place: reading makes no folder, so nothing
    // else stops the lists) are said with message 3.
    void unreadableDocumentsGiveMessage3()
    {
        MakeWindow();
        QCOMPARE(m_window->RestoreWindowState(), 0);
        // Another folder takes the data folder's place, so the documents cannot be read and
        // restoring reports 3.
        SwappedDataFolder swapped(AppDataDir());
        QVERIFY(swapped.Swap());
        QCOMPARE(m_window->RestoreWindowState(), 3);
    }

    // The diagnosis dialog built with the window hands the status back when it closes.
    void diagnosisCloseRestoresTheStatus()
    {
        MakeWindow();
        auto *diagnosis = m_window->findChild<CVCInstrumentTest *>();
        QVERIFY(diagnosis);
        QVERIFY(m_window->findChild<CVCIlluminantSetting *>());
        // The instrument-test status is set first, so that closing the dialog can be seen to hand
        // back the main-window status.
        m_model->SetAppStatus(CModel::StatusInstrumentTest);
        emit diagnosis->closeInstrumentTest();
        QCOMPARE(m_model->GetOperationState(), int(CModel::StatusMainWindow));
    }

    // About runs over the window at status 14 and gives the status back when it closes.
    void aboutRunsAtItsStatus()
    {
        MakeWindow();
        m_window->show();
        int statusWhileOpen = -1;
        ScriptedPresenter script;
        script.ExpectDialog(QStringLiteral("CVCVersion"), [&](QDialog *dialog) {
            statusWhileOpen = m_model->GetOperationState();
            // A failing QCOMPARE here returns from the handler only, and the status check after
            // the trigger still runs.
            QCOMPARE(dialog->parentWidget(), m_window.get());
            dialog->reject();
        });
        Child<QAction>("actionHelpVersion")->trigger();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(statusWhileOpen, int(CModel::StatusAbout));
        QCOMPARE(m_model->GetOperationState(), int(CModel::StatusMainWindow));
    }

    // Without a connection the window is unlocked, so File Close hides it.
    void exitClosesTheWindow()
    {
        MakeWindow();
        m_window->show();
        Child<QAction>("actionFileClose")->trigger();
        QVERIFY(!m_window->isVisible());
    }
};

// Creates the application object and runs every private slot of TestFrame as a test, with init and
// cleanup around each one.
QTEST_MAIN(TestFrame)
#include "test_frame.moc"
