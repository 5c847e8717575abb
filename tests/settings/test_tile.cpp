// The tile measurement dialog on the simulated chart scanner: its form, the cover and status checks before a
// strip, the wait and busy box, the two steps, the results against the colour library, and every failure.
#include "settings/vcinstrumenttilemeasurement.h"

#include "app/diagnosedata.h"
#include "app/orlosdkcontroller.h"
#include "app/widgets/widgethelpers.h"
#include "formprobe.h"
#include "modalrunner.h"
#include "modelfixture.h"
#include "scriptedpresenter.h"

#include "vexcolor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {

// The exact step 1 prompt that VerifyIdle(1) compares with the message label, so any change to the
// dialog's wording fails every idle check in step 1.
const QString kStrip1Text =
    QStringLiteral("Please open cover of Orlo and set Tile Strip No.1.\nAfter setting, please close the cover.");
// The step 2 prompt, which VerifyIdle expects for any step other than 1.
const QString kStrip2Text =
    QStringLiteral("Please open cover of Orlo and set Tile Strip No.2.\nAfter setting, please close the cover.");

// Looks a descendant up by object name and type and yields null when none matches; the helpers
// that dereference the result rely on the form tests having confirmed the names.
template <typename T> T *Child(QObject *dialog, const char *name)
{
    return dialog->findChild<T *>(QString::fromLatin1(name));
}

QImage Picture(const QString &path)
{
    // Both sides of an image comparison are brought to ARGB32, so equality depends on the pixels
    // and not on how the resource or the pixmap happens to be stored.
    return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

int CallCount(const char *function)
{
    // The simulator's log is read as one call per line; empty lines are dropped.
    const QStringList lines = QString::fromUtf8(OrloSim_CallLog()).split('\n', Qt::SkipEmptyParts);
    // The '(' after the name keeps a function from also counting calls to a longer name that
    // starts with it, e.g. "Orlo_GetStatus(" does not match "Orlo_GetStatusEx(".
    const QString prefix = QString::fromLatin1(function) + '(';
    return int(std::count_if(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith(prefix); }));
}

using Results = std::array<TileResultRecord, kTileCount>;

Results Snapshot(CVCInstrumentTileMeasurement &dialog)
{
    // The records are copied by value, so a later measurement that rewrites the dialog's results
    // cannot change the baseline; GetTileResults must point at kTileCount records.
    Results results;
    std::copy_n(dialog.GetTileResults(), kTileCount, results.begin());
    return results;
}

bool SameRecords(const Results &a, const Results &b, int first, int count)
{
    // Compares the raw bytes of count records from index first on, e.g. first 7 and count 7 cover
    // records 7 to 13, the second strip, with floats matched bit for bit.
    return std::memcmp(&a[size_t(first)], &b[size_t(first)], sizeof(TileResultRecord) * size_t(count)) == 0;
}

// The seven blocks the simulator delivers for a strip (0 or 1).
std::vector<float> StripBlocks(int strip)
{
    // Room for seven blocks of ORLO_BLOCK_SIZE floats each.
    std::vector<float> blocks(size_t(7) * ORLO_BLOCK_SIZE);
    // Selecting the strip first makes the simulator hand back the same data the dialog received
    // for that strip, which is what makes these blocks usable as expected values.
    OrloSim_SetTileStrip(strip);
    // On any non-zero return the vector is emptied, so callers test empty() instead of a code.
    if (JIG_TileMeasurement(blocks.data(), 7) != 0)
        blocks.clear();
    return blocks;
}

} // namespace

// init gives each test a new fixture and dialog; the helpers look widgets up by name on each call,
// so they always see the dialog's current children.
class TestTile : public QObject
{
    Q_OBJECT

    std::unique_ptr<ModelFixture> f;
    // Built on the fixture's model, so cleanup destroys it before the fixture.
    std::unique_ptr<CVCInstrumentTileMeasurement> dialog;
    // Filled by the pause function set in init instead of sleeping, so the status tests can count
    // the waits without spending real time.
    QList<unsigned long> pauses;

    QTimer *Timer() { return Child<QTimer>(dialog.get(), "waitTimer"); }
    QMessageBox *Busy() { return Child<QMessageBox>(dialog.get(), "busyBox"); }
    QPushButton *Button(const char *name) { return Child<QPushButton>(dialog.get(), name); }
    QString Message() { return Child<QLabel>(dialog.get(), "labelMessage")->text(); }
    QImage Shown()
    {
        // The label's pixmap is taken by value and converted like Picture so the two compare equal
        // when they hold the same picture.
        return Child<QLabel>(dialog.get(), "labelImage")->pixmap(Qt::ReturnByValue).toImage().convertToFormat(
            QImage::Format_ARGB32);
    }

    // Presses Measurement with the strip the simulator delivers next and lets the wait run out.
    void Measure(int strip)
    {
        // The strip chosen here is the one JIG_TileMeasurement delivers once the wait ends.
        OrloSim_SetTileStrip(strip);
        Button("pushMeasurement")->click();
        // A press must start the wait; stopping the timer and calling waitTimeout directly runs
        // the measurement at once instead of after the 500 ms.
        QVERIFY(Timer()->isActive());
        Timer()->stop();
        dialog->waitTimeout();
    }

    // Both strips measured in one opening.
    void MeasureAll()
    {
        // After strip No.2 succeeds the dialog closes itself with 1, which Run returns; a QVERIFY
        // failing inside Measure returns from Measure only, so callers check
        // QTest::currentTestFailed afterwards.
        const int result = ModalRunner::Run(dialog.get(), [this](QDialog *) {
            Measure(0);
            Measure(1);
        });
        QCOMPARE(result, 1);
    }

    // The state between measurements: the step's prompt, Back shown only in step 2, every button
    // enabled, no wait running and no busy box.
    void VerifyIdle(int step)
    {
        QCOMPARE(Message(), step == 1 ? kStrip1Text : kStrip2Text);
        // isVisibleTo judges Back relative to the dialog, so the check does not depend on whether
        // the dialog itself is on screen.
        QCOMPARE(Button("pushBack")->isVisibleTo(dialog.get()), step == 2);
        QVERIFY(Button("pushMeasurement")->isEnabled());
        QVERIFY(Button("cancelButton")->isEnabled());
        // Back must be enabled in step 1 too, although it is hidden there.
        QVERIFY(Button("pushBack")->isEnabled());
        QVERIFY(!Timer()->isActive());
        QVERIFY(!Busy()->isVisible());
    }

private slots:
    void init()
    {
        f.reset(new ModelFixture);
        QVERIFY(f->Make());
        // No parent: the test owns the dialog through the unique_ptr.
        dialog.reset(new CVCInstrumentTileMeasurement(f->model.get(), nullptr));
        pauses.clear();
        // Replaces the dialog's pause with a recorder, so no test sleeps and every requested delay
        // lands in pauses.
        dialog->SetPauseFunction([this](unsigned long ms) { pauses << ms; });
    }
    void cleanup()
    {
        dialog.reset();
        f.reset();
    }

    void form_data()
    {
        // One row per object, name and class, which form() then checks on the built dialog.
        AddFormObjectRows({
            {"labelMessage", "QLabel"},          {"labelImage", "QLabel"},           {"pushMeasurement", "QPushButton"},
            {"pushBack", "QPushButton"},         {"cancelButton", "QPushButton"},    {"hLayoutFooter", "QHBoxLayout"},
            {"verticalLayout", "QVBoxLayout"},   {"verticalLayout_2", "QVBoxLayout"}, {"message", "QHBoxLayout"}});
    }
    void form()
    {
        VerifyFormObject(dialog.get());
    }

    void formAsBuilt()
    {
        QCOMPARE(dialog->objectName(), QStringLiteral("InstrumentTileMeasurementDialog"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Tile Measurement"));
        // Only upper bounds are checked, so the dialog and its image may be smaller.
        QVERIFY(dialog->maximumWidth() <= 450 && dialog->maximumHeight() <= 422);
        auto *image = Child<QLabel>(dialog.get(), "labelImage");
        QVERIFY(image->maximumWidth() <= 430 && image->maximumHeight() <= 345);
        QVERIFY(image->hasScaledContents());
        QVERIFY(Child<QLabel>(dialog.get(), "labelMessage")->wordWrap());

        auto *box = Button("pushMeasurement")->parentWidget();
        QVERIFY(box->inherits("QDialogButtonBox"));
        QCOMPARE(Button("cancelButton")->parentWidget(), box);
        QCOMPARE(Button("pushBack")->parentWidget(), box);

        QVERIFY(Timer());
        // Single shot: each press runs the wait once.
        QVERIFY(Timer()->isSingleShot());
        QCOMPARE(Timer()->interval(), 500);
        QMessageBox *busy = Busy();
        QVERIFY(busy);
        QCOMPARE(busy->text(), QStringLiteral("Now measuring..."));
        // The busy box blocks the whole application, stays on top as a tool window, and stays
        // hidden until a measurement starts.
        QCOMPARE(busy->windowModality(), Qt::ApplicationModal);
        QVERIFY(busy->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY((busy->windowFlags() & Qt::Tool) == Qt::Tool);
        QVERIFY(!busy->isVisible());
    }

    // Cover open: one box, nothing measured, the slot ends; closed: the wait starts and the steps follow.
    void coverThenSteps()
    {
        QCOMPARE(f->ConnectUsb(), 0);
        // The presenter must see exactly one warning with this text; Done fails the test if it is
        // missing or if others appear.
        ScriptedPresenter script;
        script.ExpectWarn(QStringLiteral("Cover is opened."));
        ModalRunner::Run(dialog.get(), [&](QDialog *) {
            VerifyIdle(1);
            QCOMPARE(Shown(), Picture(QStringLiteral(":/CVaremo/Resource/tile1.png")));
            // Forces the status that must produce the cover warning scripted above.
            OrloSim_ForceStatus(-1, -1, -1, 101);
            // Cleared so the counts below cover this press only.
            OrloSim_ClearCallLog();
            Button("pushMeasurement")->click();
            QCOMPARE(script.Calls().size(), 1);
            QCOMPARE(CallCount("JIG_TileMeasurement"), 0);
            // One status read and no strip measurement: the press stops at the cover check.
            QCOMPARE(CallCount("Orlo_GetStatus"), 1);
            VerifyIdle(1);

            // With this status the next press passes the checks and reaches the wait.
            OrloSim_ForceStatus(-1, -1, -1, -1);
            Button("pushMeasurement")->click();
            QVERIFY(Timer()->isActive());
            QCOMPARE(Timer()->interval(), 500);
            QVERIFY(Busy()->isVisible());
            QVERIFY(Busy()->buttons().isEmpty());
            QVERIFY(!Button("pushMeasurement")->isEnabled());
            QVERIFY(!Button("cancelButton")->isEnabled());
            QCOMPARE(CallCount("JIG_TileMeasurement"), 0); // only when the wait ran out

            Timer()->stop();
            dialog->waitTimeout();
            // A successful strip No.1 moves to step 2 and its picture.
            VerifyIdle(2);
            QCOMPARE(Shown(), Picture(QStringLiteral(":/CVaremo/Resource/tile2.png")));

            // In step 2 Back is held as well while measuring.
            Button("pushMeasurement")->click();
            QVERIFY(!Button("pushBack")->isEnabled());
            Timer()->stop();
            // The strip fails, so the dialog must stay in step 2 with its buttons enabled again.
            OrloSim_FailNext("JIG_TileMeasurement", 1);
            dialog->waitTimeout();
            VerifyIdle(2);

            // Back returns to step 1, its prompt and its picture.
            Button("pushBack")->click();
            VerifyIdle(1);
            QCOMPARE(Shown(), Picture(QStringLiteral(":/CVaremo/Resource/tile1.png")));
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        // The failed strip is the only error the window sees; the cover warning went through the
        // presenter instead.
        QCOMPARE(f->window->errors, QList<int>{39});
    }

    // Strip No.2 ends the dialog with 1: ids in order, reflectances as delivered, L*a*b* under D50, 2 degree.
    void resultsOfBothStrips()
    {
        QCOMPARE(f->ConnectUsb(), 0);
        MeasureAll();
        if (QTest::currentTestFailed())
            return;
        QVERIFY(f->window->errors.isEmpty());
        // The record of tile t of strip s sits at s * 7 + t.
        const TileResultRecord *results = dialog->GetTileResults();
        for (int strip = 0; strip < 2; ++strip) {
            // Read after the dialog closed, with the simulator set to each strip in turn.
            const std::vector<float> blocks = StripBlocks(strip);
            QVERIFY(!blocks.empty());
            for (int t = 0; t < 7; ++t) {
                const TileResultRecord &record = results[strip * 7 + t];
                const float *block = blocks.data() + size_t(t) * ORLO_BLOCK_SIZE;
                QCOMPARE(record.TileId, strip * 7 + t);
                // Compared exactly: the stored reflectances must be the delivered floats
                // unchanged.
                for (int i = 0; i < kReflectanceCount; ++i)
                    QCOMPARE(record.MeasuredReflectance[i], block[i]);
                // Converted independently with the same library call and settings; each component
                // must agree within 1e-4.
                CalColorRecord lab{};
                lab.type = 0;
                lab.observer = 0;
                lab.illuminant = 2;
                QCOMPARE(SpectrumToColor(block, kReflectanceCount, &lab), 0);
                for (int c = 0; c < 3; ++c)
                    QVERIFY2(qAbs(record.MeasuredLab[c] - lab.values[c]) <= 1e-4f,
                             qPrintable(QStringLiteral("tile %1 component %2: %3 against %4")
                                            .arg(record.TileId).arg(c).arg(record.MeasuredLab[c]).arg(lab.values[c])));
            }
        }
        // Tiles of different colours: the strips were not mixed up.
        QVERIFY(results[0].MeasuredLab[0] > results[13].MeasuredLab[0]);
    }

    // A failed strip keeps its step, re-enables the buttons, reports message 39 with its code and changes none
    // of the strip's earlier results.
    void stripFailures_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("code");
        QTest::newRow("tile measurement fails, strip 1") << 1 << "JIG_TileMeasurement" << 5004;
        QTest::newRow("tile measurement fails, strip 2") << 2 << "JIG_TileMeasurement" << 5004;
        // Tile 0 and tile 7 are the first tiles of strip No.1 and No.2, so the colour fails before
        // any of the strip's records could be complete.
        QTest::newRow("colour of tile 0 fails") << 1 << "Orlo_CalculateData" << int(COrloSDKController::kColorFailed);
        QTest::newRow("colour of tile 7 fails") << 2 << "Orlo_CalculateData" << int(COrloSDKController::kColorFailed);
    }
    void stripFailures()
    {
        QFETCH(int, step);
        QFETCH(QString, function);
        QFETCH(int, code);
        QCOMPARE(f->ConnectUsb(), 0);
        MeasureAll();
        if (QTest::currentTestFailed())
            return;
        // Taken after a full successful run, so every record already holds values a partial write
        // would change.
        const Results before = Snapshot(*dialog);
        // Index of the failing step's first record: 0 for strip No.1, 7 for strip No.2.
        const int first = step == 1 ? 0 : 7;

        const int result = ModalRunner::Run(dialog.get(), [&](QDialog *) {
            if (step == 2)
                Measure(1); // the other strip's values, so a partial write shows
            OrloSim_FailNext(function.toLatin1().constData(), 7);
            // The strip delivered here differs from the one stored for this step (strip 1 data in
            // step 1, strip 0 data in step 2), so any record written before the failure would
            // differ from the snapshot.
            Measure(step == 1 ? 1 : 0);
            // The dialog keeps the failure's code, which must be the one the failing function
            // produced.
            QCOMPARE(dialog->LastResult(), code);
            VerifyIdle(step);
        });
        // The failed run never completes the dialog, so the opening ends with 0.
        QCOMPARE(result, 0);
        QCOMPARE(f->window->errors, QList<int>{39});
        // Only the failing step's seven records are compared; in step 2 the first seven were
        // rewritten on purpose.
        QVERIFY(SameRecords(Snapshot(*dialog), before, first, 7));
    }

    // Before any strip: the status must be readable and reach "ready"; a busy scanner is read 50 times with
    // a 100 ms pause between reads, through the injected pause only.
    void statusFailures_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("pauseCount");
        // A busy scanner: 50 status reads with a pause between each two gives 49 pauses of 100 ms.
        QTest::newRow("busy: 50 reads, 49 pauses, no wall-clock wait") << true << 5004 << 49;
        QTest::newRow("status read fails") << false << int(COrloSDKController::kStatusNotConnected) << 0;
    }
    void statusFailures()
    {
        QFETCH(bool, busy);
        QFETCH(int, code);
        QFETCH(int, pauseCount);
        QCOMPARE(f->ConnectUsb(), 0);
        ModalRunner::Run(dialog.get(), [&](QDialog *) {
            // Neither ready nor cover open.
            if (busy)
                OrloSim_ForceStatus(-1, -1, -1, 2);
            else
                OrloSim_FailNext("Orlo_GetStatus", 7);
            // Cleared so the count below covers this press only.
            OrloSim_ClearCallLog();
            Button("pushMeasurement")->click();
            QCOMPARE(CallCount("JIG_TileMeasurement"), 0);
            // The code left by the status check decides the dialog's result; no strip may be
            // measured.
            QCOMPARE(dialog->LastResult(), code);
            VerifyIdle(1);
        });
        // A pause between two reads, none after the last.
        QList<unsigned long> expected;
        // One 100 ms pause per expected wait, in order.
        for (int i = 0; i < pauseCount; ++i)
            expected << 100;
        QCOMPARE(pauses, expected);
        QCOMPARE(f->window->errors, QList<int>{39});
    }

    void notConnected()
    {
        // An empty device list leaves no scanner to connect to, so the press fails before any
        // status read.
        OrloSim_SetDeviceList(nullptr, 0);
        ModalRunner::Run(dialog.get(), [&](QDialog *) {
            OrloSim_ClearCallLog();
            Button("pushMeasurement")->click();
            QVERIFY(dialog->LastResult() != 0);
            QCOMPARE(CallCount("JIG_TileMeasurement"), 0);
            QCOMPARE(CallCount("Orlo_GetStatus"), 0);
            VerifyIdle(1);
        });
        // Error 4 must be among the errors; other errors may be reported as well.
        QVERIFY(f->window->errors.contains(4));
    }

    // Cancel returns 0 in either step; the next opening starts at strip No.1.
    void cancel_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("step 1") << 1;
        QTest::newRow("step 2") << 2;
    }
    void cancel()
    {
        QFETCH(int, step);
        QCOMPARE(f->ConnectUsb(), 0);
        int result = ModalRunner::Run(dialog.get(), [&](QDialog *) {
            // Step 2 is reached by measuring strip No.1 first.
            if (step == 2)
                Measure(0);
            VerifyIdle(step);
            Button("cancelButton")->click();
        });
        QCOMPARE(result, 0);
        // This opening only checks the start state: it must be step 1 again, and it ends with 0.
        result = ModalRunner::Run(dialog.get(), [&](QDialog *) { VerifyIdle(1); });
        QCOMPARE(result, 0);
        // Cancel reports no error.
        QVERIFY(f->window->errors.isEmpty());
    }

    // First opened over the middle of the window it belongs to, frame and all; opened again, where it was when it
    // closed, also when the user (through the window manager) had moved it.
    void opensWhereItWas()
    {
        // Frame margins of 4 left, right and bottom and 37 on top, applied to every window.
        const QMargins frame(4, 37, 4, 4);
        // A fixed screen area keeps the placement independent of the machine's screens.
        SetAvailableScreenArea(QRect(0, 0, 1366, 768));
        SetWindowFrameMargins(frame);
        QWidget owner;
        // This is the owner's client area; with the frame it spans 200-4 to 1099+4 across and
        // 150-37 to 709+4 down.
        owner.setGeometry(200, 150, 900, 560);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        CVCInstrumentTileMeasurement tile(f->model.get(), &owner);
        QList<QRect> places;
        // Three openings: placed first, reopened unmoved, then reopened after the move.
        for (int opening = 0; opening < 3; ++opening) {
            ModalRunner::Run(&tile, [&](QDialog *d) {
                QVERIFY(QTest::qWaitForWindowExposed(d));
                places << d->geometry();
                if (opening == 1) {
                    // As the window manager moves it: not through the widget.
                    d->windowHandle()->setPosition(d->geometry().topLeft() + QPoint(30, 40));
                    // Lets the dialog take in the move before the opening ends.
                    QCoreApplication::processEvents();
                }
            });
        }
        // Reset before the comparisons, since a failed QCOMPARE returns at once and would leave
        // the overrides in place for later tests.
        SetAvailableScreenArea(QRect());
        SetWindowFrameMargins(QMargins());
        QCOMPARE(places.size(), 3);
        // The second opening must come back exactly where the first one was.
        QCOMPARE(places.at(1), places.at(0));
        QCOMPARE(places.at(2), places.at(0).translated(30, 40));
        // The owner's frame spans 196..1103 x 113..713: its middle is 649, 413.
        const QPoint middle = places.at(0).marginsAdded(frame).center();
        // One pixel of slack for rounding the centre of an even-sized frame.
        QVERIFY2((middle - QPoint(649, 413)).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("middle at %1,%2").arg(middle.x()).arg(middle.y())));
    }
};

QTEST_MAIN(TestTile)
#include "test_tile.moc"
