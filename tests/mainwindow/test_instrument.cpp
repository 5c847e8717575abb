// The main window's instrument actions and message relays: error boxes, the chart-matching and recognition
// warnings, Measurement and Cancel with the restart state, the Settings and Tool entries and the manual. Runs are
// held by the simulated scanner in manual delivery; every box and dialog goes to a scripted presenter.
#include "tests/app/modelfixture.h"

#include "app/constants.h"
#include "app/diagnosedata.h"
#include "app/messagetables.h"
#include "app/model.h"
#include "app/orlobuilders.h"
#include "app/storeconventions.h"
#include "app/widgets/conditiontree.h"
#include "chart/vcchartgraphicsview.h"
#include "mainwindow/vcmainwindow.h"
#include "mainwindow/vcprogressmessage.h"
#include "programfixture.h"
#include "scriptedpresenter.h"
#include "translated.h"

#include <QAction>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>
#include <QtTest>

#include <memory>
#include <vector>

// Gives the tests direct read and write access to the window's restart flag and mode. With it,
// restartAndCancel can put the window in each restart state without driving a run there, and can
// then check that a trigger cleared both.
class CVCMainWindowAccess
{
public:
    // Sets the flag and the mode together, because each restartAndCancel row names a pair and the
    // window's choice depends on both.
    static void SetRestart(CVCMainWindow &window, bool flag, int mode)
    {
        window.m_restartFlag = flag;
        window.m_restartMode = mode;
    }
    static bool RestartFlag(const CVCMainWindow &window) { return window.m_restartFlag; }
    static int RestartMode(const CVCMainWindow &window) { return window.m_restartMode; }
};

namespace {

// Used as the diameter of the chart HoldRun creates and added to kPositionGapOption for the
// expected start call: 3 + 8 gives "Orlo_StartMeasurement2(11,1)" when a run continues with the
// chart.
constexpr int kChartDiameter = 3;
// The aperture MakeWindow stores in the environment; a start from the environment is expected as 2
// + 8, that is "Orlo_StartMeasurement2(10,1)".
constexpr int kAperture = 2;
// Option of Orlo_StartMeasurement2 in position-gap mode.
constexpr int kPositionGapOption = 8;

// Counts the log lines that begin with the given text. Callers pass a name with its opening
// parenthesis, or a whole call, so a longer name sharing the prefix is not counted. For example,
// "Orlo_Connect(" in "Orlo_Connect(0)\nOrlo_GetDeviceList()" gives 1, and an empty log gives 0.
int CountCalls(const QString &log, const QString &call)
{
    int n = 0;
    for (const QString &line : log.split(QLatin1Char('\n')))
        n += line.startsWith(call) ? 1 : 0;
    return n;
}

// Returns the calls logged so far and clears the log, so the next check sees only the calls made
// after this point.
QString TakeCallLog()
{
    const QString log = QString::fromUtf8(OrloSim_CallLog());
    OrloSim_ClearCallLog();
    return log;
}

// True when the window acknowledged the last report: a waiter on another thread then returns at once. A report
// left unacknowledged is released after the bounded wait, so the test fails instead of hanging.
bool Acknowledged(CModel *model)
{
    std::unique_ptr<QThread> waiter(QThread::create([model] { model->WaitErrorAcknowledge(); }));
    waiter->start();
    // Waits at most ten seconds. If the waiter is still blocked, the test acknowledges here so the
    // thread can finish; the unique_ptr must not destroy a QThread that is still running.
    const bool done = waiter->wait(10000);
    if (!done) {
        model->AcknowledgeError();
        waiter->wait();
    }
    return done;
}

// True only when the file opened and every byte was written; the QFile destructor closes it.
bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Builds an environment-light text file whose header and spectrum the illuminant import reads. The
// range 300 to 780 at a pitch of 5 holds (780 - 300) / 5 + 1 = 97 values, so exactly 97 lines are
// written.
QByteArray LightSourceFile()
{
    QByteArray text("#DATA_IDENTIFIER,ENVIRON_LIGHT_DATA\n\n#FORMAT_VERSION,01.00\n\n#CREATE_TIME,20230101000000\n\n"
                    "#INSTRUMENTATION,Velmar Ostrand Brisa\n\n#BEGIN_WAVELENGTH,300\n\n#PITCH_WAVELENGTH,5\n\n"
                    "#END_WAVELENGTH,780\n\n#BEGIN_SPECTRUM_DATA\n");
    // The values climb by 0.5 from 1.0 and have four decimals: the first line is "1.0000" and the
    // 97th is 1.0 + 96 * 0.5, written "49.0000".
    for (int i = 0; i < 97; ++i)
        text += QByteArray::number(1.0 + i * 0.5, 'f', 4) + '\n';
    return text + "#END_SPECTRUM_DATA\n";
}

// Collects the names of the condition rows from child 15 on and skips the rows before it.
// userIlluminants expects these rows to be the imported illuminant names, in slot order. A tree
// without the conditions row gives an empty list.
QStringList UserConditionRows(const QTreeWidget *tree)
{
    QStringList rows;
    const QTreeWidgetItem *conditions = tree->topLevelItem(kConditionRowConditions);
    for (int i = 15; conditions && i < conditions->childCount(); ++i)
        rows << conditions->child(i)->text(0);
    return rows;
}

} // namespace

// Each test builds a model fixture and its own main window through MakeWindow, and cleanup drops
// both. Scanner runs are held by HoldRun so the tests can act at the pre-scanning-completed stop.
class TestInstrument : public QObject
{
    Q_OBJECT

    std::unique_ptr<ModelFixture> f;
    // Borrowed from f and never owned here; cleanup sets it back to null once the fixture is gone.
    CModel *m_model = nullptr;
    std::unique_ptr<CVCMainWindow> m_window;

    // Looks up a child of the window by object name. A missing child returns null and logs a
    // warning that names it, so a renamed widget shows in the log.
    template <typename T>
    T *Child(const char *name) const
    {
        T *child = m_window->findChild<T *>(QLatin1String(name));
        if (!child)
            qWarning("no %s", name);
        return child;
    }

    // A window on a fresh model in position-gap mode (aperture 2, start variant on), the automatic connection off.
    void MakeWindow(bool show = true, const QString &programFolder = QString())
    {
        // A new fixture for each call. The /PosGap argument puts the model in position-gap mode,
        // which adds kPositionGapOption to every expected start option.
        f = std::make_unique<ModelFixture>();
        f->arguments << QStringLiteral("/PosGap");
        QVERIFY(f->Make(true, QString()));
        // The fixture's own window is released, and the one built below takes its place so the
        // test can pass its own program folder.
        f->window.reset();
        m_model = f->model.get();
        Setting::UserEnvironment environment = *m_model->GetUserEnvironment();
        // With the automatic connection off, the scanner connects only when a test calls
        // ConnectUsb, and nothing is connected before a test is ready for it.
        environment.AutoConnect = false;
        environment.Aperture = kAperture;
        environment.PositionGap = true;
        QCOMPARE(m_model->SetUserEnvironment(environment), 0);
        m_window = std::make_unique<CVCMainWindow>(m_model, nullptr, programFolder);
        // A window left unshown is the "before the first show" case of errorRelay.
        if (show)
            m_window->show();
    }

    // A 2 x 3 chart of diameter 3 selected, the scanner connected and a sheet fed whose recognition reports
    // resultCode, and the chart's layout or one row of six. With device state 0 the run then waits at
    // "Pre-scanning completed" for the user: the chart-matching warning when the rows and columns differ, the
    // colour-mismatch warning for result 16384. What the run reports goes to the given presenter, or to a quiet
    // one. True when the model stands at status 6.
    bool HoldRun(int resultCode, bool oneRow, ScriptedPresenter *script = nullptr)
    {
        ChartDefinitionDataSheets chart;
        // The chart definition is made locally, handed to the model, and cleared before the early
        // return below, whether or not creation succeeded.
        MakeChart(&chart, 1, 2, 3);
        chart.Diameter = kChartDiameter;
        const int created = m_model->CreateDesignationChart(&chart);
        ClearChartDefinitionData(&chart);
        if (created != 0 || f->ConnectUsb() != 0)
            return false;
        // The new chart's id is taken as the last entry of the model's chart list; this helper
        // relies on the chart just created being listed last.
        const int id = m_model->GetDesignationCharts()->last().ID;
        if (m_model->SelectFileID(CModel::KindDesignationChart, id, id) != 0)
            return false;
        // A selected chart makes a sheet without QR code a registered run.
        m_model->SetDataTreeMode(1);
        // Forces device state 0 and delivers everything still pending, so events left over from
        // connecting do not mix with the run started below.
        OrloSim_ForceStatus(0, -1, -1, -1);
        while (OrloSim_DeliverPending() > 0) {
        }
        const ChartDefinitionData::Sheet &sheet = m_model->GetChartDefinition()->Sheets[0];
        OrloLayoutRecord layout;
        BuildLayoutRecord(sheet, &layout, nullptr);
        // Turns the 2 x 3 grid into one row of six. The patch count stays six, but the rows and
        // columns no longer match the chart, and that mismatch raises the chart-matching warning.
        if (oneRow) {
            layout.areaCounts[0][0] = 1;
            layout.areaCounts[0][1] = 6;
        }
        const ChartDefinitionData::AreaPlacement &g = sheet.Placements[0];
        std::vector<OrloMeasurePoint> points;
        // One measure point at the centre of each patch of the first placement. For column 2 of
        // row 0, x is LeftTopX + 2 * PatchWidthGap + PatchWidth / 2 and y is LeftTopY +
        // PatchHeight / 2; the last two fields carry the row and column.
        for (int r = 0; r < layout.areaCounts[0][0]; ++r)
            for (int c = 0; c < layout.areaCounts[0][1]; ++c)
                points.push_back({g.LeftTopX + c * g.PatchWidthGap + g.PatchWidth / 2,
                                  g.LeftTopY + r * g.PatchHeightGap + g.PatchHeight / 2, 0, r, c});
        // The sheet carries no code data, so the selected chart and data tree mode 1 decide how it
        // is measured.
        const OrloSimSheet blank = {2000, 2000, 0, nullptr, nullptr, nullptr, 0, 0, 0};
        // The log is cleared so the recognition count in deliver counts only this sheet's looks.
        OrloSim_ClearCallLog();
        if (OrloSim_InsertSheet(&blank) != 0)
            return false;
        // The scanner looks at a sheet without a code twice: first for its grid alone, which tells the chart it
        // is, then measuring it against that chart's layout, which reports resultCode.
        const auto deliver = [&] {
            // Arms each look once, before the delivery that starts it. At a count of 0 it arms
            // result 0 and records 0; once the first look is logged, the count of 1 arms
            // resultCode; at a count of 2 nothing more is armed. The do-while arms before the
            // first delivery.
            int armed = -1;
            do {
                const int looks = CountCalls(QString::fromUtf8(OrloSim_CallLog()),
                                             QStringLiteral("Orlo_StartPatchRecognition("));
                if (looks < 2 && looks != armed) {
                    OrloSim_SetNextRecognition(looks == 0 ? 0 : resultCode, &layout, points.data(),
                                               int(points.size()));
                    armed = looks;
                }
            } while (OrloSim_DeliverOne() > 0);
        };
        // With a caller's presenter, the run's boxes are checked against its script. Otherwise a
        // quiet presenter lives only while delivery runs, and anything it did not expect is only
        // logged as a warning.
        if (script) {
            deliver();
        } else {
            // Whatever the run reports would otherwise wait in a real box.
            ScriptedPresenter quiet;
            deliver();
            if (!quiet.Problems().isEmpty())
                qWarning("%s", qPrintable(quiet.Problems()));
        }
        // Clears the calls the hold made, so each caller's log holds only what its own trigger
        // caused.
        TakeCallLog();
        return m_model->GetOrloDeviceState() == 6;
    }

    // The run held at the chart-matching warning, with the window's own answer kept out of the way.
    bool HoldAtMatchingWarning(int *code)
    {
        // The window's slot is disconnected so no box answers the warning during the hold. The spy
        // takes the code instead, and the slot is connected again so the test can later emit the
        // signal or call the slot itself.
        disconnect(m_model, &CModel::MatchingMessageBox, m_window.get(), &CVCMainWindow::MatchingMessageBox);
        QSignalSpy warning(m_model, &CModel::MatchingMessageBox);
        const bool held = HoldRun(0, true);
        connect(m_model, &CModel::MatchingMessageBox, m_window.get(), &CVCMainWindow::MatchingMessageBox);
        // Exactly one warning is expected; none, or a second one, means the hold did not stop
        // where the tests need it.
        if (!held || warning.size() != 1)
            return false;
        *code = warning.at(0).at(0).toInt();
        return true;
    }

    // The tests pass root/bin as the program folder, so the manual is looked for in a
    // Document/Manual folder beside it.
    QString ManualFolder(const QTemporaryDir &root) const { return root.path() + QStringLiteral("/Document/Manual"); }

private slots:
    // Builds the message tables once, before any test; FindMessageRecord and the other lookups
    // read them.
    void initTestCase() { BuildMessageTables(); }

    // The window goes first, while the model it was built on still exists in the fixture; then the
    // fixture goes, and the borrowed pointer is cleared.
    void cleanup()
    {
        m_window.reset();
        f.reset();
        m_model = nullptr;
    }

    // Boxes follow the first show, not visibility; every report is acknowledged, shown or not.
    void errorRelay_data()
    {
        // A box follows the first show and the message's place in the table. progress and busy are
        // hidden only when a box is shown.
        QTest::addColumn<bool>("showFirst");
        QTest::addColumn<bool>("hideAgain");
        QTest::addColumn<int>("message");
        QTest::addColumn<bool>("shown");
        QTest::newRow("before the first show") << false << false << 2 << false;
        QTest::newRow("visible") << true << false << 2 << true;
        // 61 is the last message these rows show; kMessageCount and -1 lie outside the table, show
        // nothing and must still be acknowledged.
        QTest::newRow("last of the table") << true << false << 61 << true;
        QTest::newRow("beyond the table") << true << false << kMessageCount << false;
        QTest::newRow("negative") << true << false << -1 << false;
        // Hiding the window after its first show does not stop the box.
        QTest::newRow("hidden after the first show") << true << true << 41 << true;
    }
    void errorRelay()
    {
        QFETCH(bool, showFirst);
        QFETCH(bool, hideAgain);
        QFETCH(int, message);
        QFETCH(bool, shown);
        MakeWindow(showFirst);
        if (hideAgain)
            m_window->hide();
        // The progress message and the busy box are shown first, so the test can see that a shown
        // error box hides them and that no box leaves them up.
        auto *progress = m_window->findChild<CVCProgressMessage *>();
        auto *busy = m_window->findChild<QMessageBox *>();
        QVERIFY(progress && busy);
        progress->show();
        busy->show();
        ScriptedPresenter script;
        if (shown)
            script.ExpectRecord(FindMessageRecord(message).text);
        // The signal is emitted directly, with no scanner run behind it.
        emit m_model->ErrorMessage(message);
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(script.Calls().size(), shown ? 1 : 0);
        // Every row must acknowledge, including those that show no box, or a waiter on the model
        // would block.
        QVERIFY(Acknowledged(m_model));
        QCOMPARE(progress->isVisible(), !shown);
        QCOMPARE(busy->isVisible(), !shown);
        if (shown) {
            const ScriptedPresenter::Call &box = script.Calls().at(0);
            QCOMPARE(box.parent, m_window.get());
            QVERIFY(box.stayOnTop);
            QCOMPARE(box.icon, int(FindMessageRecord(message).icon));
            QVERIFY(box.informativeText.isEmpty());
        }
        // Message 61 is also checked to be critical, not just whatever icon its record holds.
        if (message == 61)
            QCOMPARE(script.Calls().at(0).icon, int(MessageIconCritical));
    }

    // A failure's box warns, or is critical: never the information icon.
    void failureBoxIcons_data()
    {
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("icon");
        // Each row's name is the exact text of the message, because the test expects a box with
        // the data tag as its text.
        QTest::newRow("Failed to save the file.") << 2 << int(QMessageBox::Warning);
        QTest::newRow("Failed to load the file.") << 3 << int(QMessageBox::Warning);
        QTest::newRow("Failed to read the chart definition file.") << 5 << int(QMessageBox::Warning);
        QTest::newRow("Failed to register Job.") << 7 << int(QMessageBox::Warning);
        QTest::newRow("Failed to set measurement conditions.") << 9 << int(QMessageBox::Warning);
        QTest::newRow("Failed to connect to instrument.") << 10 << int(QMessageBox::Warning);
        QTest::newRow("White reference patch was not found.") << 33 << int(QMessageBox::Warning);
        QTest::newRow("Failed to allocate memory.") << 54 << int(QMessageBox::Critical);
    }
    void failureBoxIcons()
    {
        QFETCH(int, message);
        QFETCH(int, icon);
        MakeWindow();
        ScriptedPresenter script;
        // The row name is the expected box text, so a changed message text fails here.
        script.ExpectRecord(QString::fromUtf8(QTest::currentDataTag()));
        emit m_model->ErrorMessage(message);
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        // The presenter's icon number is compared with a QMessageBox::Icon value.
        QCOMPARE(script.Calls().at(0).icon, icon);
    }

    // Pre-scanning failed and chart too long show the recognition record with its advice.
    void recognitionErrorAdvice_data()
    {
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("record");
        QTest::newRow("pre-scanning failed: the scanner's error") << 23 << 5;
        QTest::newRow("chart too long") << 35 << 6;
    }
    void recognitionErrorAdvice()
    {
        QFETCH(int, message);
        QFETCH(int, record);
        MakeWindow();
        QCOMPARE(f->ConnectUsb(), 0);
        // The connected simulated scanner gets a pre-measurement error, so the pre-scanning-failed
        // row has a scanner error to report. The chart-too-long row runs with the same setting.
        OrloSim_SetPremeasurementError(5);
        const MessageAdviceRecord advice = FindRecognitionErrorRecord(record);
        ScriptedPresenter script;
        script.ExpectRecord(advice.message);
        emit m_model->ErrorMessage(message);
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        // The recognition record's advice goes into the informative text, while the icon still
        // comes from the message record.
        QCOMPARE(script.Calls().at(0).informativeText, advice.advice);
        QCOMPARE(script.Calls().at(0).icon, int(FindMessageRecord(message).icon));
        QVERIFY(Acknowledged(m_model));
    }

    // The model's report reaches the idle window as one box, parented to it, and returns.
    void modelReportReachesTheWindow()
    {
        MakeWindow();
        ScriptedPresenter script;
        script.ExpectRecord(FindMessageRecord(2).text);
        // Message 2 is reported through the model rather than emitted as a signal, and must still
        // reach the window as a single box.
        m_model->ReportError(1, 2, true);
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(script.Calls().at(0).parent, m_window.get());
        QVERIFY(script.Calls().at(0).informativeText.isEmpty());

        // A report with a line of its own shows it under the message.
        script.ExpectRecord(FindMessageRecord(34).text);
        m_model->ReportError(20024, 34, true, QStringLiteral("Measurement condition: Lamp"));
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        // Calls accumulate on one presenter, so the second report's box is at index 1.
        QCOMPARE(script.Calls().at(1).informativeText, QStringLiteral("Measurement condition: Lamp"));
    }

    // The kept list of sheets passed over, read back at a start: the status bar counts its sheets from the first
    // show, the count opens them, and a sheet passed over now is one more of them.
    void keptPassedOverSheetsAfterARestart()
    {
        // The first window is built and dropped only to set up the fixture's folders. The log is
        // then written, and the model is made again so it reads the log as a new start would.
        MakeWindow();
        m_window.reset();
        // Last night's sheets as the log keeps them: time, chart, page, pages, reason.
        QFile log(AppDataDir() + QStringLiteral("/PassedOverSheets.txt"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("2026-12-12T23:14:05\tPRESS-0412\t2\t3\tThe layout differs.\n"
                  "2026-12-12T23:20:41\t\t0\t0\tThe QR code could not be read.\n"
                  "2026-12-13T01:02:03\tPROOF-A3\t4\t4\tThe chart has no such page.\n");
        log.close();
        // Making the model again is the restart; the kept log must be read here.
        QVERIFY(f->Make(true, QString()));
        f->window.reset();
        m_model = f->model.get();
        m_window = std::make_unique<CVCMainWindow>(m_model);
        m_window->show();

        auto *count = m_window->findChild<QLabel *>(QStringLiteral("labelPassedOver"));
        auto *reason = m_window->findChild<QLabel *>(QStringLiteral("labelPassedOverReason"));
        QVERIFY(count && reason);
        QVERIFY(count->isVisible());
        // The three lines of the log count as three sheets as soon as the window is first shown.
        QVERIFY2(count->text().contains(Tr("CVCMainWindow", "Sheets passed over: %1").arg(3)), qPrintable(count->text()));
        // Only a sheet passed over in this run is news for the status line.
        QVERIFY(!reason->isVisible());

        // Opens the list through the count label's link and reads its four columns into rows
        // joined by " | ".
        const auto listed = [&](QStringList *rows) {
            ScriptedPresenter script;
            script.ExpectDialog(QStringLiteral("CVCPassedOverSheets"), [rows](QDialog *dialog) {
                auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("treePassedOverSheets"));
                for (int i = 0; tree && i < tree->topLevelItemCount(); ++i) {
                    const QTreeWidgetItem *item = tree->topLevelItem(i);
                    *rows << QStringLiteral("%1 | %2 | %3 | %4")
                                 .arg(item->text(0), item->text(1), item->text(2), item->text(3));
                }
            });
            emit count->linkActivated(QStringLiteral("list"));
            QVERIFY2(script.Done(), qPrintable(script.Problems()));
        };
        // Times are shown as "2026/12/12 23:14:05", and page 2 of 3 as "2 of 3". The line with an
        // empty chart and page 0 of 0 shows empty chart and page columns.
        const QStringList kept = {
            QStringLiteral("2026/12/12 23:14:05 | PRESS-0412 | 2 of 3 | The layout differs."),
            QStringLiteral("2026/12/12 23:20:41 |  |  | The QR code could not be read."),
            QStringLiteral("2026/12/13 01:02:03 | PROOF-A3 | 4 of 4 | The chart has no such page."),
        };
        QStringList rows;
        listed(&rows);
        QCOMPARE(rows, kept);

        // One more sheet is passed over in this run: the count goes from 3 to 4, and the reason
        // line appears because this sheet is new.
        CModelAccess::OrloHost(*m_model)->PassOverSheet(QStringLiteral("The sheet could not be measured."));
        QVERIFY2(count->text().contains(Tr("CVCMainWindow", "Sheets passed over: %1").arg(4)), qPrintable(count->text()));
        QVERIFY(reason->isVisible());
        rows.clear();
        listed(&rows);
        QCOMPARE(rows.mid(0, 3), kept);
        QCOMPARE(rows.size(), 4);
        // The new row's time is the current time, so only its empty chart and page columns and its
        // reason are compared.
        QVERIFY2(rows.at(3).endsWith(QStringLiteral(" |  |  | The sheet could not be measured.")), qPrintable(rows.at(3)));
    }

    void matchingWarning_data()
    {
        // Row "cancel, from the model" emits the signal, so started stays false. The other rows
        // call the slot and read its result.
        QTest::addColumn<bool>("viaModel"); // the model's signal, or the slot called for its result
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("refuseStart");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("call");
        QTest::newRow("measurement") << false << int(QMessageBox::Ok) << false << true
                                     << QStringLiteral("Orlo_StartMeasurement2(%1,1)")
                                            .arg(kChartDiameter + kPositionGapOption);
        // The start is made to fail: the call is still logged once, but the slot reports false.
        QTest::newRow("measurement refused") << false << int(QMessageBox::Ok) << true << false
                                             << QStringLiteral("Orlo_StartMeasurement2(");
        QTest::newRow("cancel") << false << int(QMessageBox::Cancel) << false << false
                                << QStringLiteral("Orlo_StopMeasurement(0)");
        QTest::newRow("cancel, from the model") << true << int(QMessageBox::Cancel) << false << false
                                                << QStringLiteral("Orlo_StopMeasurement(0)");
    }
    void matchingWarning()
    {
        QFETCH(bool, viaModel);
        QFETCH(int, answer);
        QFETCH(bool, refuseStart);
        QFETCH(bool, result);
        QFETCH(QString, call);
        MakeWindow();
        int code = 0;
        // Holds a run at the chart-matching warning and gets its code. The code then selects the
        // record whose message and advice the box must show.
        QVERIFY(HoldAtMatchingWarning(&code));
        const MessageAdviceRecord record = FindMatchingWarningRecord(code);
        QVERIFY(!record.message.isEmpty());
        // The canvas is set to tab 0 so the test can see the box switch it to tab 1.
        Child<QTabWidget>("tabChartCanvas")->setCurrentIndex(0);
        if (refuseStart)
            OrloSim_FailNext("Orlo_StartMeasurement2", 1);

        ScriptedPresenter script;
        script.ExpectDialog(QStringLiteral("QMessageBox"), [&](QDialog *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            QVERIFY(box);
            QCOMPARE(box->parentWidget(), m_window.get());
            QCOMPARE(box->text(), record.message);
            QCOMPARE(box->informativeText(), record.advice);
            QCOMPARE(box->icon(), QMessageBox::Warning);
            QVERIFY(box->windowFlags() & Qt::WindowStaysOnTopHint);
            QCOMPARE(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
            // The OK button is relabelled "Measurement"; clicking it continues the run, and Cancel
            // stops it.
            QCOMPARE(box->button(QMessageBox::Ok)->text(), QStringLiteral("Measurement"));
            QCOMPARE(Child<QTabWidget>("tabChartCanvas")->currentIndex(), 1);
            box->button(QMessageBox::StandardButton(answer))->click();
        });
        bool started = false;
        if (viaModel)
            emit m_model->MatchingMessageBox(code);
        else
            started = m_window->MatchingMessageBox(code);
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(started, result);
        const QString log = TakeCallLog();
        // The expected call must appear exactly once. After Cancel, no start at all is allowed.
        QVERIFY2(CountCalls(log, call) == 1, qPrintable(log));
        if (answer == QMessageBox::Cancel)
            QCOMPARE(CountCalls(log, QStringLiteral("Orlo_StartMeasurement2(")), 0);
    }

    // Measurement and Cancel from both tabs and the Instrument menu, by the restart flag and mode.
    void restartAndCancel_data()
    {
        QTest::addColumn<QString>("trigger"); // button or action, or "slot" for a direct call
        QTest::addColumn<bool>("prescanDone");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("call");
        QTest::addColumn<bool>("reselected");
        // A start that continues with the chart takes the chart diameter (3 + 8 = 11); one that
        // starts from the environment takes the aperture (2 + 8 = 10).
        const QString chartStart =
            QStringLiteral("Orlo_StartMeasurement2(%1,1)").arg(kChartDiameter + kPositionGapOption);
        const QString environmentStart =
            QStringLiteral("Orlo_StartMeasurement2(%1,1)").arg(kAperture + kPositionGapOption);
        const QString recognition = QStringLiteral("Orlo_StartPatchRecognition(");
        const QString stop = QStringLiteral("Orlo_StopMeasurement(0)");
        // Flag set and mode 0 continue with the chart, flag clear and mode 0 start from the
        // environment, and mode 1 recognises again. Cancel only stops when the flag is set, and
        // stops and reselects when it is clear.
        QTest::newRow("restart continues after a mismatch")
            << "pushMeasuredPointRestart" << true << true << 0 << chartStart << false;
        QTest::newRow("restart starts with the environment")
            << "pushChartLayoutRestart" << true << false << 0 << environmentStart << false;
        QTest::newRow("menu restart") << "actionOrloRestart" << true << false << 0 << environmentStart << false;
        QTest::newRow("restart after edited points recognises again")
            << "pushMeasuredPointRestart" << true << false << 1 << recognition << false;
        // Back at status 2, before pre-scanning completes, a restart must start nothing and must
        // leave the flag as it was.
        QTest::newRow("restart before pre-scanning completes") << "slot" << false << true << 1 << QString() << false;
        QTest::newRow("cancel after a mismatch only stops")
            << "pushMeasuredPointCancel" << true << true << 0 << stop << false;
        QTest::newRow("cancel stops and reselects") << "pushChartLayoutCancel" << true << false << 0 << stop << true;
        QTest::newRow("menu cancel after a mismatch only stops")
            << "actionOrloCancel" << true << true << 0 << stop << false;
        QTest::newRow("menu cancel stops and reselects") << "actionOrloCancel" << true << false << 0 << stop << true;
    }
    void restartAndCancel()
    {
        QFETCH(QString, trigger);
        QFETCH(bool, prescanDone);
        QFETCH(bool, flag);
        QFETCH(int, mode);
        QFETCH(QString, call);
        QFETCH(bool, reselected);
        MakeWindow();
        int code = 0;
        QVERIFY(HoldAtMatchingWarning(&code));
        // Status 2 puts the held run back before pre-scanning completed, for the one row that
        // needs it.
        if (!prescanDone)
            m_model->SetOrloStatus(2);
        // Set after the hold, so the state the hold left is replaced by the row's flag and mode.
        CVCMainWindowAccess::SetRestart(*m_window, flag, mode);
        // The measurement in the buffer, marked before the stop and again as the scanner state changes or a
        // measurement is stored, stays marked unless reselecting reloads the selection from the store.
        const QString mark = QStringLiteral("MARK");
        const auto setMark = [this, &mark] {
            MeasurementDataSheets *measurement = nullptr;
            if (m_model->GetMeasurementData(&measurement) == 0 && measurement)
                measurement->SerialNumber = mark;
        };
        setMark();
        // The window is the context object, so both connections end when cleanup destroys the
        // window.
        connect(m_model, &CModel::UpdateOrloStatus, m_window.get(), setMark);
        connect(m_model, &CModel::MeasurementFinished, m_window.get(), setMark);

        // Whether the row cancels is read from the trigger's name: each cancel trigger contains
        // "Cancel".
        const bool cancel = trigger.contains(QLatin1String("Cancel"));
        if (trigger == QLatin1String("slot")) {
            m_window->actionOrloRestartTriggered();
        } else if (trigger.startsWith(QLatin1String("push"))) {
            auto *button = m_window->findChild<QPushButton *>(trigger);
            QVERIFY(button && button->isEnabled());
            button->click();
        } else {
            auto *action = m_window->findChild<QAction *>(trigger);
            QVERIFY(action && action->isEnabled());
            action->trigger();
        }

        const QString log = TakeCallLog();
        // An empty expected call means nothing may start: no measurement, no recognition, and the
        // flag unchanged.
        if (call.isEmpty()) {
            QCOMPARE(CountCalls(log, QStringLiteral("Orlo_StartMeasurement2(")), 0);
            QCOMPARE(CountCalls(log, QStringLiteral("Orlo_StartPatchRecognition(")), 0);
            QCOMPARE(CVCMainWindowAccess::RestartFlag(*m_window), flag);
            return;
        }
        QVERIFY2(CountCalls(log, call) == 1, qPrintable(log));
        // Any trigger that acts clears the flag and returns the mode to 0, so a later trigger does
        // not repeat the restart.
        QVERIFY(!CVCMainWindowAccess::RestartFlag(*m_window));
        QCOMPARE(CVCMainWindowAccess::RestartMode(*m_window), 0);
        // A restart in mode 1 recognises again, which leaves the device at state 5.
        if (!cancel && mode == 1)
            QCOMPARE(m_model->GetOrloDeviceState(), 5);
        if (cancel) {
            MeasurementDataSheets *measurement = nullptr;
            QCOMPARE(m_model->GetMeasurementData(&measurement), 0);
            QVERIFY(measurement);
            // The mark survives a cancel that only stops. Reselecting reloads the measurement, so
            // the mark is gone exactly when the row expects reselection.
            QCOMPARE(measurement->SerialNumber != mark, reselected);
        }
    }

    // The colour-mismatch warning sets the restart state: Measurement then continues the run.
    void colourMismatch()
    {
        MakeWindow();
        // Record 1 of the recognition records is the colour-mismatch warning that result 16384
        // raises.
        const MessageAdviceRecord record = FindRecognitionErrorRecord(1);
        Child<QTabWidget>("tabChartCanvas")->setCurrentIndex(0);
        auto *modify = Child<QPushButton>("pushMeasuredPointModifyPatch");
        // Enabled first so the test can see the warning disable it.
        modify->setEnabled(true);
        ScriptedPresenter script;
        script.ExpectRecord(record.message);
        QVERIFY(HoldRun(16384, false, &script));
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        const ScriptedPresenter::Call &box = script.Calls().at(0);
        QCOMPARE(box.parent, m_window.get());
        QCOMPARE(box.informativeText, record.advice);
        QCOMPARE(box.icon, int(MessageIconWarning));
        QVERIFY(box.stayOnTop);
        QCOMPARE(Child<QTabWidget>("tabChartCanvas")->currentIndex(), 1);
        QVERIFY(!modify->isEnabled());

        // The warning set the restart flag, so Measurement continues with the chart: the call
        // expected is "Orlo_StartMeasurement2(11,1)".
        Child<QPushButton>("pushMeasuredPointRestart")->click();
        const QString log = TakeCallLog();
        QVERIFY2(CountCalls(log, QStringLiteral("Orlo_StartMeasurement2(%1,1)")
                                     .arg(kChartDiameter + kPositionGapOption)) == 1,
                 qPrintable(log));
    }

    void reliabilityWarning()
    {
        MakeWindow();
        ScriptedPresenter script;
        script.ExpectWarn(QStringLiteral("Measurement points might not be recognized correctly.\n"
                                         "Check the measurement points."));
        // The signal is emitted directly; the warning must come as one box parented to the window.
        emit m_model->DisplayMainWindowReliableLowMessage();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(script.Calls().at(0).parent, m_window.get());
    }

    // Each Settings entry runs its dialog over the window at its own status and gives status 0 back.
    void settingsDialogs_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("dialogClass");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("page");
        // A page of -1 is for dialogs without a tabSetting tab widget, where pageWhileOpen keeps
        // its start value.
        QTest::newRow("measurement options") << "actionMeasureOptionSetting" << "CVCSetting"
                                             << int(CModel::StatusSettings) << 0;
        QTest::newRow("environment") << "actionEnvironSetting" << "CVCSetting" << int(CModel::StatusSettings) << 1;
        QTest::newRow("connection") << "actionSettingConnect" << "CVCConnectSetting"
                                    << int(CModel::StatusConnectSettings) << -1;
        QTest::newRow("network") << "actionSettingNetwork" << "CVCNetworkSetting"
                                 << int(CModel::StatusNetworkSettings) << -1;
    }
    void settingsDialogs()
    {
        QFETCH(QString, action);
        QFETCH(QString, dialogClass);
        QFETCH(int, status);
        QFETCH(int, page);
        MakeWindow();
        // The network page reads the connected scanner's settings.
        QCOMPARE(f->ConnectUsb(), 0);
        auto *entry = m_window->findChild<QAction *>(action);
        QVERIFY(entry);
        // Enabled explicitly because QAction::trigger does nothing on a disabled action.
        entry->setEnabled(true);
        int statusWhileOpen = -1;
        int pageWhileOpen = -1;
        ScriptedPresenter script;
        script.ExpectDialog(dialogClass, [&](QDialog *dialog) {
            // The status is read while the dialog is open, then the dialog is rejected; the
            // rejection must still give status 0 back.
            statusWhileOpen = m_model->GetOperationState();
            QCOMPARE(dialog->parentWidget(), m_window.get());
            if (auto *tabs = dialog->findChild<QTabWidget *>(QStringLiteral("tabSetting")))
                pageWhileOpen = tabs->currentIndex();
            dialog->reject();
        });
        entry->trigger();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(statusWhileOpen, status);
        QCOMPARE(pageWhileOpen, page);
        QCOMPARE(m_model->GetOperationState(), int(CModel::StatusMainWindow));
    }

    // After the environment page the chart view draws with the stored inks.
    void environmentAppliesTheInks()
    {
        MakeWindow();
        Setting::UserEnvironment environment = *m_model->GetUserEnvironment();
        environment.Inks[4].L = 12;
        environment.Inks[4].a = -34;
        environment.Inks[4].b = 56;
        QCOMPARE(m_model->SetUserEnvironment(environment), 0);
        ScriptedPresenter script;
        // The dialog is rejected, yet the view must draw with the inks stored before it opened.
        script.ExpectDialog(QStringLiteral("CVCSetting"), [](QDialog *dialog) { dialog->reject(); });
        Child<QAction>("actionEnvironSetting")->trigger();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        const InkChannelList &inks = Child<CVCChartGraphicsView>("graphicsViewChartLayout")->InkColorList();
        // The view holds one entry for each stored ink, and ink 4 carries the L, a and b set
        // above.
        QCOMPARE(inks.size(), environment.Inks.size());
        QCOMPARE(inks.at(4).L, 12);
        QCOMPARE(inks.at(4).a, -34);
        QCOMPARE(inks.at(4).b, 56);
    }

    // Accepted connection settings connect at once, without searching for the device.
    void connectionSettingsConnect()
    {
        MakeWindow();
        // The connection setting is written straight into the application data, so the dialog
        // opens with a USB port and device already chosen.
        Setting::ConnectSetting record = CModelAccess::ApplicationData(*m_model)->GetConnectionSetting();
        record.ConnectionKind = 0;
        record.Port = QStringLiteral("usb0");
        record.DeviceName = QStringLiteral("ORS00001");
        CModelAccess::ApplicationData(*m_model)->SetConnectionSetting(record);
        QSignalSpy connected(m_window.get(), &CVCMainWindow::setOrloConnected);
        ScriptedPresenter script;
        script.ExpectDialog(QStringLiteral("CVCConnectSetting"), [](QDialog *dialog) {
            // The log is cleared inside the dialog, so only the calls after acceptance are
            // counted: one connect and no device search.
            OrloSim_ClearCallLog();
            dialog->done(QDialog::Accepted);
        });
        Child<QAction>("actionSettingConnect")->trigger();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        const QString log = TakeCallLog();
        QCOMPARE(CountCalls(log, QStringLiteral("Orlo_Connect(")), 1);
        QCOMPARE(CountCalls(log, QStringLiteral("Orlo_GetDeviceList(")), 0);
        // The window signals once that it is connected.
        QCOMPARE(connected.size(), 1);
        QCOMPARE(connected.at(0).at(0).toBool(), true);
        QCOMPARE(m_model->GetOperationState(), int(CModel::StatusMainWindow));
    }

    // A user illuminant removed in the dialog takes its condition out of block 0 and out of the tree.
    void userIlluminants_data()
    {
        QTest::addColumn<QStringList>("names"); // slots 0, 1, ... in this order
        QTest::addColumn<QString>("removed");
        QTest::addColumn<int>("mask");
        QTest::addColumn<int>("expectedMask");
        // (1 << 18) - 1 sets bits 0 to 17. Removing C, in slot 2, is expected to clear bit 17
        // alone: 262143 - 131072 = 131071. With nothing removed, the 20-bit mask is kept whole.
        QTest::newRow("slot 2 emptied") << QStringList{"A", "B", "C"} << "C" << (1 << 18) - 1
                                        << (((1 << 18) - 1) & ~(1 << 17));
        QTest::newRow("nothing emptied") << QStringList{"A", "B", "C", "D", "E"} << QString() << (1 << 20) - 1
                                         << (1 << 20) - 1;
    }
    void userIlluminants()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, removed);
        QFETCH(int, mask);
        QFETCH(int, expectedMask);
        MakeWindow();
        QTemporaryDir files;
        for (const QString &name : names) {
            // The names are imported in list order, so they take slots 0, 1 and on in that order.
            const QString path = files.filePath(name + QStringLiteral(".uid2"));
            QVERIFY(WriteFile(path, LightSourceFile()));
            UserIlluminantSlot slot;
            QCOMPARE(m_model->ImportUserIlluminantFromFile(&slot, path, 0, name), 0);
        }
        Setting::MeasureConditionSetting block = *m_model->GetMeasurementCondition(0);
        // Block 0 gets the row's mask before the dialog opens, so the removal can be seen in it.
        block.ConditionMask = mask;
        QCOMPARE(m_model->SetMeasureCondition(block, 0), 0);

        ScriptedPresenter script;
        script.ExpectDialog(QStringLiteral("CVCIlluminantSetting"), [&](QDialog *dialog) {
            // With nothing to remove, the dialog is closed untouched; no confirmation is then
            // expected.
            if (removed.isEmpty())
                return;
            auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("treeIlluminant"));
            const QList<QTreeWidgetItem *> rows = list->findItems(removed, Qt::MatchExactly, 0);
            QCOMPARE(rows.size(), 1);
            list->setCurrentItem(rows.first());
            // Delete on the selected row asks for confirmation, which the script answers Yes.
            QTest::keyClick(dialog, Qt::Key_Delete);
        });
        if (!removed.isEmpty())
            script.ExpectAsk(QString(), QMessageBox::Yes);
        Child<QAction>("actionSettingUserIlluminant")->trigger();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));

        // The new mask and the tree's user condition rows must both lose the removed illuminant.
        QCOMPARE(m_model->GetMeasurementCondition(0)->ConditionMask, expectedMask);
        QStringList expectedRows = names;
        expectedRows.removeAll(removed);
        QCOMPARE(UserConditionRows(Child<QTreeWidget>("treeMeasureSetting")), expectedRows);
    }

    // Diagnose instrument: standard values first when none are stored; every way out ends at status 0.
    void instrumentTest_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<bool>("acceptValues");
        QTest::addColumn<bool>("diagnosis");
        QTest::newRow("no standard values, cancelled") << false << false << false;
        QTest::newRow("no standard values, entered") << false << true << true;
        QTest::newRow("standard values stored") << true << false << true;
    }
    void instrumentTest()
    {
        QFETCH(bool, stored);
        QFETCH(bool, acceptValues);
        QFETCH(bool, diagnosis);
        MakeWindow();
        if (stored) {
            // Zeroed values are enough: any stored values let the diagnosis open without the
            // standard-value dialog.
            StandardValueRecord values[kTileCount] = {};
            QCOMPARE(m_model->SetStandardValues(kTileCount, values), 0);
        }
        QSignalSpy connected(m_window.get(), &CVCMainWindow::setOrloConnected);
        int statusInDiagnosis = -1;
        ScriptedPresenter script;
        if (!stored) {
            script.ExpectDialog(QStringLiteral("CVCInstrumentStandardValueSetting"), [&](QDialog *dialog) {
                QCOMPARE(dialog->parentWidget(), m_window.get());
                dialog->done(acceptValues ? QDialog::Accepted : QDialog::Rejected);
            });
        }
        if (diagnosis) {
            script.ExpectDialog(QStringLiteral("CVCInstrumentTest"), [&](QDialog *dialog) {
                statusInDiagnosis = m_model->GetOperationState();
                dialog->reject();
            });
        }
        Child<QAction>("actionToolInstrumentTest")->trigger();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(m_model->GetOperationState(), int(CModel::StatusMainWindow));
        // Opening the diagnosis signals the window once as not connected; a cancelled
        // standard-value dialog signals nothing.
        QCOMPARE(connected.size(), diagnosis ? 1 : 0);
        if (diagnosis) {
            QCOMPARE(statusInDiagnosis, int(CModel::StatusInstrumentTest));
            QCOMPARE(connected.at(0).at(0).toBool(), false);
        }
    }

    // The manual beside the program folder: the user's language, else the default one, else message 46 with the
    // folder it was looked for in, in the language the user reads (German through the build's translation).
    void manual_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("opened"); // empty: message 46
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("reason"); // beneath message 46, after "<folder>: "
        const QString none = QStringLiteral("no PDF file of the manual in this folder");
        // The user language is set to jpn below. jpn.manual.txt is not a PDF, so eng is used; with
        // only deu, neither the user's language nor the default has a manual.
        QTest::newRow("user language") << QStringList{"eng.manual.pdf", "jpn.manual.pdf"} << "jpn.manual.pdf"
                                       << QString() << QString();
        QTest::newRow("default language") << QStringList{"eng.manual.pdf", "jpn.manual.txt"} << "eng.manual.pdf"
                                          << QString() << QString();
        QTest::newRow("neither") << QStringList{"deu.manual.pdf"} << QString() << QString() << none;
        QTest::newRow("no manual folder") << QStringList{} << QString() << QString() << none;
        QTest::newRow("no manual folder, German") << QStringList{} << QString() << "deu"
                                                  << "keine PDF-Datei des Handbuchs in diesem Ordner";
    }
    void manual()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, opened);
        QFETCH(QString, translation);
        QFETCH(QString, reason);
        QTemporaryDir root;
        // The program folder is root/bin, so the manual is looked for in root/Document/Manual.
        MakeWindow(true, root.filePath(QStringLiteral("bin")));
        QVERIFY(m_model->SetLanguage(QStringLiteral("jpn")));
        // The manual folder is created only when a row has files; the rows without files test a
        // missing folder.
        if (!files.isEmpty())
            QVERIFY(QDir().mkpath(ManualFolder(root)));
        for (const QString &name : files)
            QVERIFY(WriteFile(ManualFolder(root) + QLatin1Char('/') + name, "%PDF"));
        std::unique_ptr<TranslationScope> translated;
        if (!translation.isEmpty()) {
            // The translation stays installed until the test ends, which is when the scope is
            // destroyed.
            translated = std::make_unique<TranslationScope>(translation);
            QVERIFY(translated->Installed());
        }
        ScriptedPresenter script;
        if (opened.isEmpty())
            script.ExpectRecord(FindMessageRecord(46).text);
        else
            script.ExpectUrl(QUrl::fromLocalFile(ManualFolder(root) + QLatin1Char('/') + opened));
        Child<QAction>("actionHelp")->trigger();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        if (opened.isEmpty())
            QCOMPARE(script.Calls().last().informativeText,
                     QDir::toNativeSeparators(ManualFolder(root)) + QStringLiteral(": ") + reason);
    }

    // With no program to open the manual, a box says so and names the file.
    void manualWithoutViewer()
    {
        QTemporaryDir root;
        MakeWindow(true, root.filePath(QStringLiteral("bin")));
        QVERIFY(QDir().mkpath(ManualFolder(root)));
        const QString path = ManualFolder(root) + QStringLiteral("/eng.manual.pdf");
        QVERIFY(WriteFile(path, "%PDF"));
        ScriptedPresenter script;
        // The open is made to fail, so the window must fall back to a warning that names the file
        // in native separators.
        script.ExpectUrl(QUrl::fromLocalFile(path), false);
        script.ExpectWarn(QStringLiteral("No program could open the manual. It is this file:"));
        Child<QAction>("actionHelp")->trigger();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(script.Calls().last().informativeText, QDir::toNativeSeparators(path));
        QCOMPARE(script.Calls().last().parent, m_window.get());
    }

    // The manual the build writes, found from the real program folder (test programs live there too): for
    // English, and for a language without a manual of its own through the default language.
    void manualOfTheBuild_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("eng");
        QTest::newRow("German, falling back") << QStringLiteral("deu");
    }
    void manualOfTheBuild()
    {
#ifndef VAREMO_MANUAL_PDF
        // Without the macro there is no built manual to find, so the test is skipped.
        QSKIP("docs/manual holds no chapters, so the build writes no manual");
#else
        QFETCH(QString, language);
        // No program folder is passed, so the window looks beside the real program folder, where
        // the build writes the manual.
        MakeWindow(true);
        QVERIFY(m_model->SetLanguage(language));
        ScriptedPresenter script;
        script.ExpectUrl(QUrl::fromLocalFile(QStringLiteral(VAREMO_MANUAL_PDF)));
        Child<QAction>("actionHelp")->trigger();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
#endif
    }

    // The start-up hands its program folder to the window.
    void manualOfTheStartedProgram()
    {
        ProgramFixture program;
        // The folder sits under the fixture's root, where a started program finds it through the
        // program folder handed down at start-up.
        const QString folder = program.Root() + QStringLiteral("/Document/Manual");
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(WriteFile(folder + QStringLiteral("/eng.manual.pdf"), "%PDF"));
        program.script.ExpectUrl(QUrl::fromLocalFile(folder + QStringLiteral("/eng.manual.pdf")));
        // The body triggers the Help action in the running program; the script expects the manual
        // to be opened.
        program.Run([&] { program.Window()->findChild<QAction *>(QStringLiteral("actionHelp"))->trigger(); });
        QVERIFY(program.BodyRan());
        QVERIFY2(program.script.Done(), qPrintable(program.script.Problems()));
    }
};

VAREMO_PROGRAM_TEST_MAIN(TestInstrument)
#include "test_instrument.moc"
