// The main job through the whole program: connect the scanner, tick a chart, feed its printed sheet and follow
// the window as the scanner works until the new measurement is listed; a second start restores the window.
#include "tests/app/modelfixture.h"
#include "tests/files/filelease.h"
#include "tests/gui/programfixture.h"

#include "app/model.h"
#include "mainwindow/vcmainwindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QSplashScreen>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

int CountCalls(const QString &log, const QString &function)
{
    return log.split(QLatin1Char('\n')).filter(QRegularExpression(QLatin1Char('^') + function + "\\(")).size();
}

QTreeWidgetItem *TopLevelItem(QTreeWidget *tree, const QString &name)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(0) == name)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

struct ChartCopy {
    ChartDefinitionDataSheets chart;
    ChartCopy() { InitChartDefinitionData(&chart); }
    ~ChartCopy() { ClearChartDefinitionData(&chart); }
};

} // namespace

class TestFrameWorkflow : public QObject
{
    Q_OBJECT

private slots:
    void measureAChartThenRestart()
    {
        ProgramFixture program;
        SeededStore ids;
        QVERIFY(program.Seed(&ids));

        bool connected = false;
        int jobs = -1;
        QStringList texts;
        QList<int> states;
        bool lockedWhileBusy = true;
        bool closeRefused = true;
        bool listed = false;
        bool unlocked = false;
        QSize size;
        program.Run([&] {
            auto *window = qobject_cast<CVCMainWindow *>(program.Window());
            CModel *model = program.Model();
            QVERIFY(window && model);
            Setting::ConnectSetting record = *model->GetConnectSetting(nullptr);
            record.ConnectionKind = 0;
            record.Port = QStringLiteral("usb0");
            record.DeviceName = QStringLiteral("ORS00001");
            QCOMPARE(model->SetConnectSetting(record), 0);
            window->findChild<QAction *>(QStringLiteral("actionOrloConnectDisconnect"))->trigger();
            connected = model->IsOrloConnected() == 1;

            auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("treeDesignation"));
            QTreeWidgetItem *chartItem = TopLevelItem(tree, QStringLiteral("QRChart"));
            QVERIFY(chartItem);
            OrloSim_ClearCallLog();
            chartItem->setCheckState(0, Qt::Checked);
            jobs = CountCalls(QString::fromUtf8(OrloSim_CallLog()), QStringLiteral("Orlo_RegisterJob"));

            ChartCopy copy;
            QCOMPARE(model->ReadDesignationChart(ids.qrChart, &copy.chart), 0);
            QCOMPARE(InsertPrintedPage(copy.chart, 0), 0);

            QLabel *status = window->statusBar()->findChildren<QLabel *>().value(0);
            QVERIFY(status);
            // Connected after the window's own slot, so each state is seen as the window left it.
            const auto connection = QObject::connect(model, &CModel::UpdateOrloStatus, window, [&](int state) {
                states << state;
                texts << status->text();
                if (state == 5 || state == 6 || state == 7) {
                    lockedWhileBusy = lockedWhileBusy && !tree->isEnabled();
                    closeRefused = closeRefused && !window->close() && window->isVisible();
                }
            });
            while (OrloSim_DeliverOne() > 0) {
            }
            QObject::disconnect(connection);

            const int measureId = model->GetNewMeasurementID();
            QTreeWidgetItem *current = tree->currentItem();
            listed = current && current->parent() == chartItem && current->data(0, Qt::UserRole).toInt() == measureId;
            unlocked = tree->isEnabled();

            window->statusBar()->hide();
            window->resize(900, 700);
            size = window->size();
            QVERIFY(window->close());
        });
        QVERIFY(program.BodyRan());
        QVERIFY2(program.script.Done(), qPrintable(program.script.Problems()));
        QVERIFY(connected);
        QCOMPARE(jobs, 1);
        for (int state : {3, 5, 6, 7})
            QVERIFY2(states.contains(state), qPrintable(QStringLiteral("state %1 in %2").arg(state).arg(
                                                 QStringList(texts).join(QLatin1String(" | ")))));
        for (const char *text : {"Feeding paper...", "Pre-scanning...", "Pre-scanning completed.", "Now measuring..."})
            QVERIFY2(texts.contains(QLatin1String(text)), text);
        QVERIFY(lockedWhileBusy);
        QVERIFY(closeRefused);
        QVERIFY(listed);
        QVERIFY(unlocked);

        bool statusBarHidden = false;
        QSize restored;
        program.Run([&] {
            statusBarHidden = !program.Window()->statusBar()->isVisible();
            restored = program.Window()->size();
        });
        QVERIFY(program.BodyRan());
        QVERIFY(statusBarHidden);
        // Without a window manager the position moves by the missing frame; the size is what was left.
        QCOMPARE(restored, size);
    }

    void damagedFileBoxWaitsForTheLoop_data()
    {
        QTest::addColumn<bool>("quit");
        QTest::newRow("started") << false;
        QTest::newRow("quit signal during start-up") << true;
    }

    // The box of files that could not be read comes once the window shows, but not after a quit signal: here the
    // signal comes during start-up, just before the splash shows the window.
    void damagedFileBoxWaitsForTheLoop()
    {
        QFETCH(bool, quit);
        ProgramFixture program;
        QVERIFY(program.Seed());
        QFile lights(program.DataFolder() + QStringLiteral("/UserLight.bin"));
        QVERIFY(lights.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(lights.write("damaged"), qint64(7));
        lights.close();
        if (!quit)
            program.script.ExpectRecord(QStringLiteral("Some files could not be read when the program started."));
        bool shownBeforeTheLoop = false;
        const int code = program.Run([] { QCoreApplication::processEvents(); },
                                     [&](int step) {
                                         if (!quit || step != kStepActivation)
                                             return;
                                         raise(SIGTERM);
                                         for (QWidget *widget : QApplication::topLevelWidgets()) {
                                             if (qobject_cast<QSplashScreen *>(widget))
                                                 QMetaObject::invokeMethod(widget, "timeout", Qt::DirectConnection);
                                         }
                                         QCoreApplication::processEvents();
                                         shownBeforeTheLoop = program.Window() && program.Window()->isVisible();
                                     });
        QCOMPARE(code, quit ? 128 + SIGTERM : 0);
        QCOMPARE(program.BodyRan(), !quit);
        QCOMPARE(shownBeforeTheLoop, quit);
        QVERIFY2(program.script.Done(), qPrintable(program.script.Problems()));
        QCOMPARE(program.script.Calls().size(), quit ? 0 : 1);
    }

    // Settings another program holds (a lease): the start waits for it to let go once, and reads them when it
    // does; when it does not, the box says so in the program's words, the defaults are used and the file is never
    // saved over. The scanner the defaults connect waits until the box is closed: its boxes would cover it.
    void heldSettings_data()
    {
        QTest::addColumn<bool>("holderLetsGo");
        QTest::newRow("holder lets go") << true;
        QTest::newRow("holder keeps it") << false;
    }
    void heldSettings()
    {
        QFETCH(bool, holderLetsGo);
        ProgramFixture program;
        QVERIFY(program.Seed());
        const QString path = program.DataFolder() + QStringLiteral("/Setting.bin");
        QFile settings(path);
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray before = settings.readAll();
        settings.close();

        bool connectedUnderTheBox = false;
        QStringList calledUnderTheBox;
        if (!holderLetsGo)
            program.script.ExpectRecord(QStringLiteral("Some files could not be read when the program started."), [&] {
                // The user reads the box: every timer the window has set runs out meanwhile.
                for (QTimer *timer : program.Window()->findChildren<QTimer *>()) {
                    if (timer->isActive())
                        timer->start(0);
                }
                QCoreApplication::processEvents();
                connectedUnderTheBox = program.Model()->IsOrloConnected() != 0;
                for (const ScriptedPresenter::Call &call : program.script.Calls())
                    calledUnderTheBox << call.text;
            });
        // The file it never read is not saved over at the quit, which says why.
        if (!holderLetsGo)
            program.script.ExpectRecord(QStringLiteral("Failed to save the file."));
        std::unique_ptr<FileLease> lease;
        QString unusable;
        bool autoConnect = true;
        const int code = program.Run(
            [&] {
                QCoreApplication::processEvents(); // the start's box
                autoConnect = program.Model()->GetUserEnvironment()->AutoConnect;
                QVERIFY(program.Window()->close());
            },
            [&](int step) {
                // Taken after the fixture's own writes, which replace the file.
                if (step == kStepModel) {
                    lease = std::make_unique<FileLease>(path, holderLetsGo);
                    unusable = lease->Unusable();
                }
            });
        lease.reset();
        if (!unusable.isEmpty())
            QSKIP(qPrintable(unusable));
        QVERIFY(program.BodyRan());
        QVERIFY2(program.script.Done(), qPrintable(program.script.Problems()));
        if (holderLetsGo) {
            QCOMPARE(code, 0);
            QVERIFY(!autoConnect); // as the fixture's settings say
            return;
        }
        QCOMPARE(code, -2);
        QVERIFY(autoConnect); // the default
        QVERIFY(!connectedUnderTheBox);
        QCOMPARE(calledUnderTheBox, QStringList{QStringLiteral("Some files could not be read when the program started.")});
        QCOMPARE(program.script.Calls().first().details,
                 QDir::toNativeSeparators(path) +
                     QStringLiteral("\nIt could not be read (another program holds the file and did not let it go "
                                    "within 2 seconds). It was left where it is and will not be saved over.\nThe "
                                    "default settings are used instead."));
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QCOMPARE(settings.readAll(), before);
    }
};

VAREMO_PROGRAM_TEST_MAIN(TestFrameWorkflow)
#include "test_frame_workflow.moc"
