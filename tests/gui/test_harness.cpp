// The scripted presenter and the modal runner: expected calls are answered, unexpected ones are recorded and
// answered safely, and no modal loop is left running. A walk's waits end only when their state comes or the step
// goes over its limit.
#include "modalrunner.h"
#include "scriptedpresenter.h"
#include "steplimit.h"

#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A dialog that accepts when its button is clicked, so a handler can drive it as a user would.
class NameDialog : public QDialog
{
    Q_OBJECT
public:
    NameDialog()
    {
        auto *layout = new QVBoxLayout(this);
        edit = new QLineEdit(this);
        ok = new QPushButton(QStringLiteral("OK"), this);
        layout->addWidget(edit);
        layout->addWidget(ok);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }
    QLineEdit *edit = nullptr;
    QPushButton *ok = nullptr;
};

// Its own class name, from Q_OBJECT, differs from "NameDialog", so the script's expectation does
// not match it.
class OtherDialog : public QDialog
{
    Q_OBJECT
};

} // namespace

class TestHarness : public QObject
{
    Q_OBJECT

private slots:
    void installsAndRestores()
    {
        // The presenter in place before the test, restored once both scripted ones are gone.
        CUiPresenter *widgets = &CUiPresenter::Current();
        {
            ScriptedPresenter outer;
            QCOMPARE(&CUiPresenter::Current(), static_cast<CUiPresenter *>(&outer));
            {
                // Installed on top of outer. Its destructor must put back outer, not the original,
                // so restoring follows nesting order.
                ScriptedPresenter inner;
                QCOMPARE(&CUiPresenter::Current(), static_cast<CUiPresenter *>(&inner));
            }
            QCOMPARE(&CUiPresenter::Current(), static_cast<CUiPresenter *>(&outer));
        }
        QCOMPARE(&CUiPresenter::Current(), widgets);
    }

    // The four kinds of box match in sequence. An empty expected text, as with Inform, accepts any
    // text.
    void boxesAnsweredInOrder()
    {
        ScriptedPresenter script;
        script.ExpectAsk(QStringLiteral("Delete?"), QMessageBox::Yes)
            .ExpectWarn(QStringLiteral("Careful"))
            .ExpectInform(QString())
            .ExpectRecord(QStringLiteral("Failed to save the file."));
        CUiPresenter &ui = CUiPresenter::Current();
        // The two-argument Ask reaches the presenter with Yes|No and no default button, as the
        // later checks on calls[0] show.
        QCOMPARE(ui.Ask(nullptr, QStringLiteral("Delete?")), QMessageBox::Yes);
        ui.Warn(nullptr, QStringLiteral("Careful"));
        ui.Inform(nullptr, QStringLiteral("any text"));
        ErrorMessageRecord record;
        record.text = QStringLiteral("Failed to save the file.");
        record.icon = MessageIconCritical;
        // The three-argument overload comes from the base class. The test expects it to arrive
        // here with the icon, the advice as informative text, and the box staying on top.
        ui.ShowRecord(nullptr, record, QStringLiteral("advice"));
        QVERIFY2(script.Done(), qPrintable(script.Problems()));

        const QList<ScriptedPresenter::Call> &calls = script.Calls();
        QCOMPARE(calls.size(), 4);
        QCOMPARE(calls[0].buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(calls[0].defaultButton, QMessageBox::NoButton);
        QCOMPARE(calls[2].text, QStringLiteral("any text"));
        QCOMPARE(calls[3].icon, int(MessageIconCritical));
        QCOMPARE(calls[3].informativeText, QStringLiteral("advice"));
        QVERIFY(calls[3].stayOnTop);
    }

    void unexpectedAskAnsweredSafely_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        // The expected safe answer is Cancel when the box has it, otherwise No. A box with only Ok
        // gets NoButton.
        QTest::newRow("yes no") << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::No);
        QTest::newRow("yes no cancel") << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
                                       << int(QMessageBox::Cancel);
        QTest::newRow("ok") << int(QMessageBox::Ok) << int(QMessageBox::NoButton);
    }

    void unexpectedAskAnsweredSafely()
    {
        QFETCH(int, buttons);
        QFETCH(int, answer);
        ScriptedPresenter script;
        // The expected answer is not among the buttons: also safe.
        script.ExpectAsk(QStringLiteral("Overwrite?"), QMessageBox::Save);
        const auto shown = CUiPresenter::Current().Ask(nullptr, QStringLiteral("Overwrite?"),
                                                       QMessageBox::StandardButtons(buttons), QMessageBox::Yes);
        QCOMPARE(int(shown), answer);
        // With the queue empty, this call is unexpected and gets the same safe answer as the
        // unmatched one.
        QCOMPARE(CUiPresenter::Current().Ask(nullptr, QStringLiteral("Unplanned"),
                                             QMessageBox::StandardButtons(buttons)),
                 QMessageBox::StandardButton(answer));
        QVERIFY(!script.Done());
        QVERIFY(script.Problems().contains(QStringLiteral("has no button")));
        QVERIFY(script.Problems().contains(QStringLiteral("unexpected Ask \"Unplanned\"")));
        QCOMPARE(script.Calls().size(), 2);
        // The default button is recorded as the caller passed it, even though nothing answered
        // with it.
        QCOMPARE(script.Calls()[0].defaultButton, QMessageBox::Yes);
    }

    // A box out of order or never shown is a failure; the queue head stays for the call it expects.
    void mismatchesAreProblems()
    {
        ScriptedPresenter script;
        script.ExpectWarn(QStringLiteral("first")).ExpectInform(QStringLiteral("never shown"));
        // The head of the queue is Warn, so this Inform is unexpected. The head stays, and the
        // Warn below still matches it.
        CUiPresenter::Current().Inform(nullptr, QStringLiteral("never shown"));
        CUiPresenter::Current().Warn(nullptr, QStringLiteral("first"));
        QVERIFY(!script.Done());
        const QString problems = script.Problems();
        QVERIFY2(problems.contains(QStringLiteral("unexpected Inform \"never shown\"")), qPrintable(problems));
        // The unmatched Inform expectation is still in the queue at the end, and it is reported as
        // never reached.
        QVERIFY2(problems.contains(QStringLiteral("expected Inform \"never shown\" never came")), qPrintable(problems));
        // The Warn matched, so no problem mentions it.
        QVERIFY2(!problems.contains(QStringLiteral("first")), qPrintable(problems));
    }

    void fileDialogs()
    {
        ScriptedPresenter script;
        script.ExpectOpenFile(QStringLiteral("Open"), QStringLiteral("/tmp/a.xml"), QStringLiteral("XML (*.xml)"))
            .ExpectSaveFile(QStringLiteral("Save"), QStringLiteral("/tmp/b.txt"))
            .ExpectDirectory(QStringLiteral("Choose Folder"), QStringLiteral("/tmp"));
        CUiPresenter &ui = CUiPresenter::Current();
        const QString filters = QStringLiteral("Text (*.txt);;XML (*.xml)");
        QString filter = QStringLiteral("Text (*.txt)");
        QCOMPARE(ui.OpenFileName(nullptr, QStringLiteral("Open"), QStringLiteral("/home"), filters, &filter),
                 QStringLiteral("/tmp/a.xml"));
        // The script's chosen filter replaces the caller's.
        QCOMPARE(filter, QStringLiteral("XML (*.xml)"));
        // No chosen filter in the script: the caller's stays.
        QCOMPARE(ui.SaveFileName(nullptr, QStringLiteral("Save"), QStringLiteral("/home"), filters, &filter),
                 QStringLiteral("/tmp/b.txt"));
        QCOMPARE(filter, QStringLiteral("XML (*.xml)"));
        QCOMPARE(ui.ExistingDirectory(nullptr, QStringLiteral("Choose Folder"), QStringLiteral("/home")),
                 QStringLiteral("/tmp"));
        // Unexpected: cancelled.
        QVERIFY(ui.OpenFileName(nullptr, QStringLiteral("Open"), QString()).isEmpty());
        // The call records the filter the caller passed in, before the scripted answer overwrote
        // it.
        QCOMPARE(script.Calls()[0].selectedFilter, QStringLiteral("Text (*.txt)"));
        QCOMPARE(script.Calls()[0].filter, filters);
        QCOMPARE(script.Calls()[0].folder, QStringLiteral("/home"));
        QVERIFY(script.Problems().contains(QStringLiteral("unexpected OpenFileName")));
    }

    void nestedDialogAnsweredByClass()
    {
        ScriptedPresenter script;
        bool ranInLoop = false;
        // The handler checks that it runs while the dialog is shown modally, then types into it
        // and accepts it with a real click.
        script.ExpectDialog(QStringLiteral("NameDialog"), [&](QDialog *dialog) {
            auto *names = qobject_cast<NameDialog *>(dialog);
            QVERIFY(names);
            ranInLoop = dialog->isVisible() && dialog->isModal();
            QTest::keyClicks(names->edit, QStringLiteral("chart 1"));
            QTest::mouseClick(names->ok, Qt::LeftButton);
        });
        NameDialog dialog;
        QCOMPARE(CUiPresenter::Current().Exec(&dialog), int(QDialog::Accepted));
        QVERIFY(ranInLoop);
        QCOMPARE(dialog.edit->text(), QStringLiteral("chart 1"));
        // Accepting ended the modal loop and hid the dialog.
        QVERIFY(!dialog.isVisible());
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
    }

    void unexpectedDialogIsRejected()
    {
        ScriptedPresenter script;
        bool ran = false;
        script.ExpectDialog(QStringLiteral("NameDialog"), [&](QDialog *) { ran = true; });
        OtherDialog other;
        QSignalSpy rejected(&other, &QDialog::rejected);
        // A dialog whose class matches no expectation is rejected, and its rejected signal fires
        // once.
        QCOMPARE(CUiPresenter::Current().Exec(&other), int(QDialog::Rejected));
        QCOMPARE(rejected.count(), 1);
        // The handler of the unmatched expectation never runs, and the expectation stays in the
        // queue.
        QVERIFY(!ran);
        QVERIFY(script.Problems().contains(QStringLiteral("unexpected Exec \"OtherDialog\"")));
    }

    void runnerClosesWhatTheScriptLeftOpen_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("result");
        // When the handler leaves the dialog open, the runner rejects it. When the handler
        // accepts, that result is kept.
        QTest::newRow("script forgets to close") << false << int(QDialog::Rejected);
        QTest::newRow("script accepts") << true << int(QDialog::Accepted);
    }

    void runnerClosesWhatTheScriptLeftOpen()
    {
        QFETCH(bool, accept);
        QFETCH(int, result);
        NameDialog dialog;
        QSignalSpy finished(&dialog, &QDialog::finished);
        const int code = ModalRunner::Run(&dialog, [&](QDialog *d) {
            QVERIFY(QTest::qWaitForWindowExposed(d));
            if (accept)
                d->accept();
        });
        QCOMPARE(code, result);
        // In both rows the dialog finishes exactly once: the runner's rejection does not finish an
        // already accepted dialog again.
        QCOMPARE(finished.count(), 1);
        QVERIFY(!dialog.isVisible());
    }

    void contextMenu()
    {
        QMenu menu;
        QAction *copy = menu.addAction(QStringLiteral("Copy"));
        QMenu *more = menu.addMenu(QStringLiteral("More"));
        QAction *rename = more->addAction(QStringLiteral("Rename"));
        QAction *remove = menu.addAction(QStringLiteral("Delete"));
        // Disabled, so the fourth expectation has nothing it may choose.
        remove->setEnabled(false);
        QSignalSpy copied(copy, &QAction::triggered);
        QSignalSpy renamed(rename, &QAction::triggered);
        QSignalSpy menuTriggered(&menu, &QMenu::triggered);

        ScriptedPresenter script;
        // Four menus in sequence: a top-level action, an action in the submenu, an empty text that
        // chooses nothing, and the disabled action.
        script.ExpectMenu(QString(), QStringLiteral("Copy"))
            .ExpectMenu(QString(), QStringLiteral("Rename"))
            .ExpectMenu(QString(), QString())
            .ExpectMenu(QString(), QStringLiteral("Delete"));
        CUiPresenter &ui = CUiPresenter::Current();
        QCOMPARE(ui.ExecMenu(&menu, QPoint(10, 10)), copy);
        QCOMPARE(ui.ExecMenu(&menu, QPoint(10, 10)), rename);
        QCOMPARE(ui.ExecMenu(&menu, QPoint(10, 10)), static_cast<QAction *>(nullptr));
        QCOMPARE(copied.count(), 1);
        QCOMPARE(renamed.count(), 1);
        QVERIFY(menuTriggered.count() >= 1);
        // The top-level menu's triggered signal carries the chosen action, as a real menu's does.
        QCOMPARE(menuTriggered.first().first().value<QAction *>(), copy);
        QVERIFY2(!script.Problems().contains(QStringLiteral("Copy")), qPrintable(script.Problems()));
        // A disabled action cannot be chosen.
        QCOMPARE(ui.ExecMenu(&menu, QPoint(10, 10)), static_cast<QAction *>(nullptr));
        QVERIFY(script.Problems().contains(QStringLiteral("no enabled action \"Delete\"")));
        // Nothing left to expect: the next menu is unexpected and chooses nothing.
        QCOMPARE(ui.ExecMenu(&menu, QPoint(10, 10)), static_cast<QAction *>(nullptr));
        QVERIFY(script.Problems().contains(QStringLiteral("unexpected ExecMenu")));
        QCOMPARE(copied.count(), 1);
    }

    void urls()
    {
        ScriptedPresenter script;
        script.ExpectUrl(QUrl(QStringLiteral("https://example.org/help")));
        // The default of ExpectUrl answers as opened.
        QVERIFY(CUiPresenter::Current().OpenUrl(QUrl(QStringLiteral("https://example.org/help"))));
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        // An unexpected URL counts as not opened and is recorded with its text.
        QVERIFY(!CUiPresenter::Current().OpenUrl(QUrl(QStringLiteral("https://example.org/other"))));
        QCOMPARE(script.Calls().size(), 2);
        QCOMPARE(script.Calls()[1].text, QStringLiteral("https://example.org/other"));
        QVERIFY(!script.Done());
    }

    // A URL no program opens is answered as such, and that is no problem of the script.
    void urlNotOpened()
    {
        ScriptedPresenter script;
        // Answered as not opened. This is the script's plan, so Done holds.
        script.ExpectUrl(QUrl(QStringLiteral("file:///manual.pdf")), false);
        QVERIFY(!CUiPresenter::Current().OpenUrl(QUrl(QStringLiteral("file:///manual.pdf"))));
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
    }

    // A state that takes many passes of the event loop to come (a slow program) is waited for as long as the step
    // runs; progress keeps a step going past its limit; a state that never comes fails the step, naming it. The
    // passes are counted, each at least the wait's 10 ms: the lateness is what is tested.
    void waitsEndOnlyAtTheStepLimit_data()
    {
        QTest::addColumn<int>("limitMs");
        QTest::addColumn<int>("passes"); // until the state comes; 0: never
        QTest::addColumn<bool>("progress");
        QTest::addColumn<bool>("held");
        QTest::addColumn<QString>("failure");
        // At 50 passes of at least 10 ms each, the state comes after 500 ms or more, well inside
        // 10 s.
        QTest::newRow("late, within the limit") << 10000 << 50 << false << true << QString();
        // Zero passes means the condition is never true. The 1000 ms limit prints as "1 s", and
        // the wait's name follows.
        QTest::newRow("never") << 1000 << 0 << false << false
                               << QStringLiteral("step wait did not end within 1 s, waiting for the state");
        // At 300 passes of at least 10 ms, the wait lasts at least 3 s, past the 2 s limit. Each
        // pass raises the progress count by one, and that restarts the clock every time.
        QTest::newRow("past the limit, getting on") << 2000 << 300 << true << true << QString();
        // The same length without progress, so the clock runs out at 2 s and the state never
        // arrives.
        QTest::newRow("past the limit, standing still")
            << 2000 << 300 << false << false << QStringLiteral("step wait did not end within 2 s, waiting for the state");
    }
    void waitsEndOnlyAtTheStepLimit()
    {
        QFETCH(int, limitMs);
        QFETCH(int, passes);
        QFETCH(bool, progress);
        QFETCH(bool, held);
        QFETCH(QString, failure);
        QString failed;
        // The failure text is captured, so the exact message can be compared.
        StepLimit limit([&failed](const QString &what) { failed = what; }, limitMs);
        limit.Start(QStringLiteral("wait"));
        int passed = 0;
        // With passes 0 the && stops before the increment, so passed stays 0 and the condition
        // stays false.
        const bool came = WaitForState([&] { return passes > 0 && ++passed >= passes; }, QStringLiteral("the state"),
                                       progress ? std::function<qint64()>([&passed] { return qint64(passed); })
                                                : std::function<qint64()>());
        // Before the limit's second run, which ends a walk that does not unwind.
        limit.Stop();
        QCOMPARE(came, held);
        QCOMPARE(failed, failure);
        // Stop cleared the running pointer, so limits do not leak into later tests.
        QVERIFY(!StepLimit::Running());
    }
};

QTEST_MAIN(TestHarness)
#include "test_harness.moc"
