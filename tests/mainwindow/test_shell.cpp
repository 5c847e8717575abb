// The splash screen's hand-over to the main window, the About dialog and the progress box. Timers are checked
// by what is armed and fired by hand, never waited for.
#include "mainwindow/vcprogressmessage.h"
#include "mainwindow/vcstartupscreen.h"
#include "mainwindow/vcversion.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Only timers that are running count, so a timer stopped by Fire or by the code under test drops
// out, and what remains is what would still expire if the test waited.
QList<QTimer *> ArmedTimers(const QObject *owner)
{
    QList<QTimer *> armed;
    // Only timers parented directly to the owner are looked at, so timers belonging to its child
    // widgets never count as armed for it.
    for (QTimer *timer : owner->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (timer->isActive())
            armed.append(timer);
    }
    return armed;
}

// Intervals come in the order findChildren returns the timers, so a comparison with
// QList<int>{1000} means exactly one armed timer, of 1000 ms.
QList<int> ArmedIntervals(const QObject *owner)
{
    QList<int> intervals;
    for (const QTimer *timer : ArmedTimers(owner))
        intervals.append(timer->interval());
    return intervals;
}

// Runs what the timer would run when it expires, then lets it remove itself.
void Fire(QTimer *timer)
{
    // An empty ArmedTimers list makes value(0) a null pointer; this check fails the test and
    // returns here rather than dereferencing it.
    QVERIFY(timer);
    // What runs may process events and so delete the timer already.
    const QPointer<QTimer> guard(timer);
    // Emitting the timeout signal by name runs every connected slot synchronously, as an expiry
    // would, but the timer itself is left running, hence the stop below.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    // Stopping makes the fired timer drop out of ArmedTimers, as a single-shot timer would after
    // it expires; the guard covers a slot that has already deleted it.
    if (guard)
        guard->stop();
    // Objects scheduled with deleteLater, such as a timer that removes itself on timeout, are
    // destroyed now, so they no longer appear among the owner's children.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A window that, as the main window does at its first show, leaves work (a box of the first start) to the events
// that follow.
class QueuingWindow : public QWidget
{
public:
    // Runs once per show event, after the event has been handled, never from inside showEvent
    // itself.
    std::function<void()> onShown;

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        // The queued call runs only when events are next processed, so whatever onShown checks
        // sees the state after the show has finished, not during it.
        QMetaObject::invokeMethod(this, onShown, Qt::QueuedConnection);
    }
};

// A box that notes whether the splash was still up when it showed.
class NotingBox : public QDialog
{
public:
    // The splash is only observed, not owned; it must outlive the box.
    explicit NotingBox(const QWidget *splash) : m_splash(splash) {}
    bool splashUp = false;
    bool shown = false;

protected:
    void showEvent(QShowEvent *event) override
    {
        // Read at the moment the box becomes visible, before the base class finishes the show.
        splashUp = m_splash->isVisible();
        shown = true;
        QDialog::showEvent(event);
    }

private:
    const QWidget *m_splash;
};

// Assumes the box has a child named progressBar; without one this dereferences a null pointer.
int ProgressValue(const CVCProgressMessage &box)
{
    return box.findChild<QProgressBar *>(QStringLiteral("progressBar"))->value();
}

} // namespace

class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void versionLabels_data()
    {
        QTest::addColumn<bool>("about");
        QTest::newRow("splash") << false;
        QTest::newRow("About picture") << true;
    }

    void versionLabels()
    {
        QFETCH(bool, about);
        // owner holds the top-level widget for the test's lifetime; parent is whichever widget's
        // direct labels are checked: the picture label in the About dialog, the splash itself
        // otherwise.
        std::unique_ptr<QWidget> owner;
        QWidget *parent = nullptr;
        if (about) {
            owner = std::make_unique<CVCVersion>(nullptr);
            parent = owner->findChild<QLabel *>(QStringLiteral("label"));
        } else {
            owner = std::make_unique<CVCStartupScreen>();
            parent = owner.get();
        }
        QVERIFY(parent);

        const QList<QLabel *> labels = parent->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        // Both forms must carry exactly three labels directly under that parent, no more.
        QCOMPARE(labels.size(), 3);

        struct Expected {
            const char *name;
            QRect geometry;
            const char *styleSheet;
            Qt::Alignment alignment;
            bool wordWrap;
            const char *text;
        };
        // Entries follow findChildren order; two labels share the name labelCopyright, so
        // geometry, font size and word wrap tell them apart.
        const Expected expected[] = {
            {"labelVersion", QRect(390, 160, 120, 21), "color : rgb(0, 135, 170); font: 10pt \"Arial\";",
             Qt::AlignRight | Qt::AlignTop, false, "Ver. 1.60.0008 "},
            {"labelCopyright", QRect(200, 200, 310, 20), "color: rgb(102, 102, 102); font: 7pt \"Arial\";",
             Qt::AlignLeft | Qt::AlignTop, false, "Copyright (C) VELMAR OSTRAND, INC."},
            {"labelCopyright", QRect(200, 220, 310, 90), "color: rgb(102, 102, 102); font: 8pt \"Arial\";",
             Qt::AlignLeft | Qt::AlignTop, true, ""},
        };
        for (int i = 0; i < 3; ++i) {
            const QLabel *label = labels[i];
            QCOMPARE(label->objectName(), QString::fromLatin1(expected[i].name));
            QCOMPARE(label->geometry(), expected[i].geometry);
            QCOMPARE(label->styleSheet(), QString::fromLatin1(expected[i].styleSheet));
            QCOMPARE(label->alignment(), expected[i].alignment);
            QCOMPARE(label->wordWrap(), expected[i].wordWrap);
            QCOMPARE(label->text(), QString::fromLatin1(expected[i].text));
        }
    }

    void splashWithoutWindowWaits()
    {
        CVCStartupScreen splash;
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        splash.show();
        // Calling the slot directly stands in for the start-up timer; with no main window set, the
        // splash stays up and arms one 1000 ms retry.
        splash.timeout();
        QVERIFY(splash.isVisible());
        QCOMPARE(ArmedIntervals(&splash), QList<int>{1000});

        // Still no window when the retry fires: it keeps waiting, one retry at a time.
        Fire(ArmedTimers(&splash).value(0));
        QVERIFY(splash.isVisible());
        QCOMPARE(ArmedIntervals(&splash), QList<int>{1000});
    }

    void splashHandsOver_data()
    {
        QTest::addColumn<bool>("beforeFirstTimeout");
        QTest::newRow("window set before the first timeout") << true;
        QTest::newRow("window set while retrying") << false;
    }

    void splashHandsOver()
    {
        QFETCH(bool, beforeFirstTimeout);
        QWidget window;
        CVCStartupScreen splash;
        splash.show();
        if (beforeFirstTimeout) {
            // With the window set first, this single timeout must show the window, hide the splash
            // and arm no retry.
            splash.SetMainWindow(&window);
            splash.timeout();
        } else {
            splash.timeout();
            QVERIFY(!window.isVisible());
            splash.SetMainWindow(&window);
            // The retry armed by the first timeout is fired by hand; it now finds the window and
            // hands over.
            Fire(ArmedTimers(&splash).value(0));
        }
        QVERIFY(window.isVisible());
        QVERIFY(!splash.isVisible());
        // After the hand-over nothing stays armed, so no later retry can show the window again.
        QVERIFY(ArmedTimers(&splash).isEmpty());

        // A later timeout (the start-up timer after an early hand-over) leaves a window hidden since then hidden.
        window.hide();
        // Only the first hand-over shows the window; this later timeout must leave it hidden.
        splash.timeout();
        QVERIFY(!window.isVisible());
    }

    // The splash stays on top: a box of the start that it covered could be neither read nor answered.
    void splashGoneBeforeTheFirstBox_data()
    {
        QTest::addColumn<bool>("queuedByTheWindow");
        QTest::newRow("asked for by the window's first show") << true;
        QTest::newRow("shown before the hand-over") << false;
    }

    void splashGoneBeforeTheFirstBox()
    {
        QFETCH(bool, queuedByTheWindow);
        CVCStartupScreen splash;
        QueuingWindow window;
        NotingBox box(&splash);
        bool splashUpWhenAsked = false;
        bool asked = false;
        window.onShown = [&] {
            asked = true;
            splashUpWhenAsked = splash.isVisible();
        };
        splash.show();
        splash.SetMainWindow(&window);
        if (queuedByTheWindow) {
            // The timeout shows the window, which queues onShown; processEvents then runs it, and
            // the splash must already be hidden by that point.
            splash.timeout();
            QCoreApplication::processEvents();
            QVERIFY(asked);
            QVERIFY(!splashUpWhenAsked);
        } else {
            // The box shows while the splash is still up and no timeout has run; its showEvent
            // must nevertheless see the splash hidden, and the later timeout still shows the
            // window.
            box.show();
            QVERIFY(box.shown);
            QVERIFY(!box.splashUp);
            splash.timeout();
            QVERIFY(window.isVisible());
        }
        QVERIFY(!splash.isVisible());
    }

    void aboutForm()
    {
        CVCVersion about(nullptr);
        QCOMPARE(about.objectName(), QStringLiteral("VersionDialog"));
        QCOMPARE(about.windowTitle(), QStringLiteral("About"));
        QCOMPARE(about.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(about.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
        const auto *picture = about.findChild<QLabel *>(QStringLiteral("label"));
        QVERIFY(picture);
        QCOMPARE(picture->minimumSize(), QSize(512, 316));
        QVERIFY(!picture->hasScaledContents());
        const auto *close = about.findChild<QPushButton *>(QStringLiteral("cancelButton"));
        QVERIFY(close);
        QCOMPARE(close->text(), QStringLiteral("Close"));
    }

    void aboutCloses_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Return") << "Return" << false;
        QTest::newRow("Enter") << "Enter" << false;
        QTest::newRow("Return on the Close button") << "Return on Close" << false;
        QTest::newRow("Escape") << "Escape" << true;
        QTest::newRow("Close clicked") << "Close" << true;
    }

    void aboutCloses()
    {
        QFETCH(QString, action);
        QFETCH(bool, closes);
        CVCVersion about(nullptr);
        auto *close = about.findChild<QPushButton *>(QStringLiteral("cancelButton"));
        about.show();
        // -1 is neither Accepted (1) nor Rejected (0), so a key press that closes nothing leaves
        // it untouched and the comparison below can tell the two apart.
        about.setResult(-1);
        if (action == QLatin1String("Return"))
            QTest::keyClick(&about, Qt::Key_Return);
        else if (action == QLatin1String("Enter"))
            QTest::keyClick(&about, Qt::Key_Enter);
        else if (action == QLatin1String("Return on Close"))
            QTest::keyClick(close, Qt::Key_Return);
        else if (action == QLatin1String("Escape"))
            QTest::keyClick(&about, Qt::Key_Escape);
        else
            QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(about.isVisible(), !closes);
        // Escape and the Close button reject the dialog; Return and Enter, even with focus on
        // Close, leave it open with the result unchanged.
        QCOMPARE(about.result(), closes ? int(QDialog::Rejected) : -1);
    }

    void progressBox()
    {
        CVCProgressMessage box(nullptr);
        const Qt::WindowFlags flags = box.windowFlags();
        // Stays on top and, with CustomizeWindowHint and no close-button hint, offers the user no
        // close button of its own.
        QVERIFY(flags & Qt::Window);
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        QVERIFY(!(flags & Qt::WindowCloseButtonHint));
        const auto *bar = box.findChild<QProgressBar *>(QStringLiteral("progressBar"));
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 100);
        box.SetMessage(QStringLiteral("Connecting"));
        QCOMPARE(box.findChild<QLabel *>(QStringLiteral("labelMessage"))->text(), QStringLiteral("Connecting"));
        // Hidden, nothing runs.
        QVERIFY(ArmedTimers(&box).isEmpty());

        box.show();
        // Showing arms exactly one step, 3000 ms away.
        QCOMPARE(ArmedIntervals(&box), QList<int>{3000});
        // The armed step advances the bar and arms the next one.
        Fire(ArmedTimers(&box).value(0));
        // One step adds 5, from 0 to 5, and arms the next 3000 ms step.
        QCOMPARE(ProgressValue(box), 5);
        QCOMPARE(ArmedIntervals(&box), QList<int>{3000});
    }

    void progressCreeps_data()
    {
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("armed");
        // The value is 5 per step, capped at 95: 3 steps give 15, 19 give 95, and a 20th adds
        // nothing. Armed timers: 3 steps give 1 + 3 = 4; 19 or 20 steps give 1 + 19 = 20, since
        // the step that starts at 95 arms none.
        QTest::newRow("3 steps") << 3 << 15 << 4;
        QTest::newRow("19 steps") << 19 << 95 << 20;
        QTest::newRow("20 steps") << 20 << 95 << 20;
    }

    void progressCreeps()
    {
        QFETCH(int, steps);
        QFETCH(int, value);
        QFETCH(int, armed);
        CVCProgressMessage box(nullptr);
        box.show();
        // onTimeout is called directly, so the timers armed earlier are never consumed and keep
        // counting.
        for (int i = 0; i < steps; ++i)
            box.onTimeout();
        QCOMPARE(ProgressValue(box), value);
        // One chain from the show, advanced by every step below 95; the step at 95 arms nothing.
        QCOMPARE(ArmedTimers(&box).size(), armed);
    }

    void progressRestartsWhenShownAgain()
    {
        CVCProgressMessage box(nullptr);
        box.show();
        for (int i = 0; i < 19; ++i)
            box.onTimeout();
        box.hide();
        // A step while hidden leaves the value at 95.
        box.onTimeout();
        QCOMPARE(ProgressValue(box), 95);
        box.show();
        // Showing again resets the bar to 0; the next step counts from there, giving 5.
        QCOMPARE(ProgressValue(box), 0);
        box.onTimeout();
        QCOMPARE(ProgressValue(box), 5);
    }

    void progressHiddenStepDoesNothing()
    {
        CVCProgressMessage box(nullptr);
        box.show();
        box.onTimeout();
        box.hide();
        // Counted after the hide, so the step below is checked to arm nothing new.
        const int armed = ArmedTimers(&box).size();
        box.onTimeout();
        QCOMPARE(ProgressValue(box), 5);
        QCOMPARE(ArmedTimers(&box).size(), armed);
    }

    void progressStopThenStart()
    {
        CVCProgressMessage box(nullptr);
        box.show();
        for (int i = 0; i < 3; ++i)
            box.onTimeout();
        // After Stop a step changes nothing: the value stays at 3 × 5 = 15 and no timer is added.
        box.Stop();
        const int armed = ArmedTimers(&box).size();
        box.onTimeout();
        QCOMPARE(ProgressValue(box), 15);
        QCOMPARE(ArmedTimers(&box).size(), armed);

        box.Start();
        // Start arms exactly one new step and keeps the value, so the next step gives 15 + 5 = 20
        // rather than 5.
        QCOMPARE(ArmedTimers(&box).size(), armed + 1);
        box.onTimeout();
        QCOMPARE(ProgressValue(box), 20);
    }
};

// The Q_OBJECT class is declared in this .cpp, so the moc output included below is what supplies
// its meta-object and makes the private slots run as tests.
QTEST_MAIN(TestShell)
#include "test_shell.moc"
