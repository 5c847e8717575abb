// The reference tile standard-value dialog and its file: the table, what OK stores, the exported bytes, the
// import that changes nothing unless the whole file is sound, and the measurement through the tile dialog.
#include "settings/standardvaluefile.h"
#include "settings/settingsclock.h"
#include "settings/vcinstrumentstandardvaluesetting.h"
#include "settings/vcinstrumenttilemeasurement.h"

#include "formprobe.h"
#include "modalrunner.h"
#include "modelfixture.h"
#include "scriptedpresenter.h"
#include "translated.h"

#include "app/storeconventions.h"
#include "app/texthelpers.h"
#include "tests/files/pipeguard.h"
#include "tests/files/refusedwrites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <limits>
#include <memory>

namespace {

// Object name the scripted presenter matches when the standard dialog opens the tile measurement
// dialog, so the measurement tests can answer it in place of a user.
const QString kTileDialog = QStringLiteral("CVCInstrumentTileMeasurement");
// The filter both the save and the open dialog must be asked with; the export and import tests
// compare it against the first scripted call.
const QString kFilter = QStringLiteral("cgats txt File (*.txt)");
// Reference bytes that an export of GoldenValues() must equal exactly. The malformed and accepted
// variants are built by editing its lines.
const QString kGoldenPath = QStringLiteral(VAREMO_SETTINGS_TEST_DATA "/standardValue_golden.txt");

// Looks a child up by object name. It is null when the name or type does not match, and most
// callers dereference the result without a check.
template <typename T> T *Child(QObject *dialog, const char *name)
{
    return dialog->findChild<T *>(QString::fromLatin1(name));
}

// QVERIFY returns only from this helper, so a missing button records a failure while the calling
// lambda goes on.
void Click(QDialog *d, const char *button)
{
    QPushButton *push = Child<QPushButton>(d, button);
    // A missing button records the failure here and skips the click.
    QVERIFY(push);
    push->click();
}

// The values behind the golden file: no reflectance or L*a*b* there sits on a rounding tie.
struct StandardSet {
    // One record per tile, zero-initialised, so any field the loops below do not set reads as 0.
    StandardValueRecord records[kTileCount] = {};
};

// Tile 0 gets L*a*b* 96.37, -20.13, 10.97 and first reflectance 1/997. Tile 1 gets 89.87, -17.12,
// 8.50 and starts at 37/997, so every tile's values differ from every other tile's.
StandardSet GoldenValues()
{
    StandardSet set;
    // Each value is computed in double and narrowed to float once, so tests that rebuild the set
    // get bit-identical floats.
    for (int t = 0; t < kTileCount; ++t) {
        for (int k = 0; k < kReflectanceCount; ++k)
            set.records[t].Reflectance[k] = float((t * 36 + k + 1) / 997.0);
        // The steps of 6.5, 3.01 and -2.47 per tile keep every L*a*b* exactly on two decimals.
        set.records[t].Lab[0] = float(96.37 - 6.5 * t);
        set.records[t].Lab[1] = float(-20.13 + 3.01 * t);
        set.records[t].Lab[2] = float(10.97 - 2.47 * t);
    }
    return set;
}

// Rounds through decimal text, giving the float nearest the printed number, as the table text and
// the file do. For example, 90.126 with 2 decimals prints "90.13" and parses back as 90.13f.
float Rounded(float value, int decimals)
{
    return QString::number(double(value), 'f', decimals).toFloat();
}

// What a file of the set gives back (7 decimals of reflectance, 2 of L*a*b*), or with fromFile false what OK
// stores after the table showed the set (L*a*b* only rounded).
StandardSet RoundTripped(const StandardSet &set, bool fromFile = true)
{
    // Starts from a copy so the caller's set is untouched. Only the fields a round trip rounds are
    // changed.
    StandardSet out = set;
    // With fromFile false, reflectances pass through unchanged because OK stores the working
    // reflectances as they are. Only L*a*b* go through the table's two-decimal text, so 1/997
    // stays 1/997 in that case and becomes 0.0010030 from a file.
    for (StandardValueRecord &record : out.records) {
        for (float &r : record.Reflectance)
            r = fromFile ? Rounded(r, 7) : r;
        for (float &v : record.Lab)
            v = Rounded(v, 2);
    }
    return out;
}

// Exact float comparison of every reflectance and L*a*b*. An empty result means equal, so callers
// pass it straight to QVERIFY2.
QString Differences(const StandardValueRecord *actual, const StandardSet &expected)
{
    QStringList out;
    for (int t = 0; t < kTileCount; ++t) {
        for (int k = 0; k < kReflectanceCount; ++k) {
            // Nine significant digits tell any two distinct floats apart, so a one-bit rounding
            // difference still shows in the message.
            if (actual[t].Reflectance[k] != expected.records[t].Reflectance[k])
                out << QStringLiteral("tile %1 reflectance %2: %3 != %4")
                           .arg(t)
                           .arg(k)
                           .arg(double(actual[t].Reflectance[k]), 0, 'g', 9)
                           .arg(double(expected.records[t].Reflectance[k]), 0, 'g', 9);
        }
        // Three L*a*b* components per tile.
        for (int k = 0; k < 3; ++k) {
            if (actual[t].Lab[k] != expected.records[t].Lab[k])
                out << QStringLiteral("tile %1 Lab %2: %3 != %4")
                           .arg(t)
                           .arg(k)
                           .arg(double(actual[t].Lab[k]), 0, 'g', 9)
                           .arg(double(expected.records[t].Lab[k]), 0, 'g', 9);
        }
    }
    // Only the first five mismatches are reported, which keeps a wholesale failure readable.
    return out.mid(0, 5).join(QLatin1Char('\n'));
}

// Skips header row 0 and label column 0 and reads row by row. Index t is L* of tile t, kTileCount
// + t its a*, and 2 * kTileCount + t its b*.
QStringList ValueCells(QDialog *d)
{
    auto *table = Child<QTableWidget>(d, "tableStandardValue");
    QStringList cells;
    for (int r = 1; r < table->rowCount(); ++r) {
        for (int c = 1; c < table->columnCount(); ++c)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QStringLiteral("<none>"));
    }
    return cells;
}

// An opened table with nothing stored holds items with empty text in all 3 × kTileCount value
// cells.
QStringList EmptyCells()
{
    QStringList cells;
    for (int i = 0; i < 3 * kTileCount; ++i)
        cells << QString();
    return cells;
}

// An unopenable file reads as empty. Callers that need content check isEmpty, as the golden read
// does.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // Reads the whole file at once.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opened and every byte was written.
bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Compares at '\n' only, so a stray or missing '\r' stays in the line and shows. Percent-encoding
// makes control bytes visible (CR prints as %0D) while leaving spaces, tabs and the CGATS
// punctuation readable.
QString FirstDifference(const QByteArray &ours, const QByteArray &golden)
{
    const QList<QByteArray> a = ours.split('\n');
    const QList<QByteArray> b = golden.split('\n');
    // Runs to the longer file's length. value() yields an empty line past the end, so an extra or
    // missing trailing line is reported too.
    for (int i = 0; i < qMax(a.size(), b.size()); ++i) {
        // The differing line is shown with its number, starting at 1.
        const QByteArray x = a.value(i), y = b.value(i);
        if (x != y)
            return QStringLiteral("line %1:\n ours:   %2\n golden: %3")
                .arg(i + 1)
                .arg(QString::fromUtf8(x.toPercentEncoding(" \t,.\"/:-")),
                     QString::fromUtf8(y.toPercentEncoding(" \t,.\"/:-")));
    }
    return QString();
}

// The golden file's lines without their line ends.
QList<QByteArray> GoldenLines()
{
    // The final '\n' leaves one empty element at the end, which is dropped so the golden file
    // counts 30 lines.
    QList<QByteArray> lines = ReadAll(kGoldenPath).split('\n');
    // Guards an unreadable golden file, which splits into a single empty element.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Each golden line ends in CR LF, so after splitting at '\n' exactly one '\r' is left to drop.
    for (QByteArray &line : lines)
        line.chop(1); // "\r"
    return lines;
}

// With the default CR LF, Joined(GoldenLines()) rebuilds the golden bytes. Passing "\n" gives the
// LF-only variant.
QByteArray Joined(const QList<QByteArray> &lines, const QByteArray &end = "\r\n")
{
    QByteArray out;
    for (const QByteArray &line : lines)
        out += line + end;
    return out;
}

// CGATS fields here are tab-separated. Quotes stay part of the field.
QList<QByteArray> Fields(const QByteArray &line)
{
    return line.split('\t');
}

// Inverse of Fields: tabs between fields, none before the first or after the last.
QByteArray Line(const QList<QByteArray> &fields)
{
    QByteArray out;
    for (int i = 0; i < fields.size(); ++i)
        out += (i ? "\t" : "") + fields.at(i);
    return out;
}

// Tile results as the tile measurement hands them over; only ids, L*a*b* and the measured reflectances count.
void FillResults(TileResultRecord *results)
{
    // Tile 0 measures L*a*b* 90.126, -3.333, 7.777, which the table shows as 90.13. Tile 1
    // measures 85.126. Reflectance k of tile t is 0.0123456·(k+1) + 0.001·t.
    for (int t = 0; t < kTileCount; ++t) {
        results[t] = TileResultRecord();
        results[t].TileId = t;
        // The third decimal makes the two-decimal rounding observable in both the table and the
        // stored value.
        results[t].MeasuredLab[0] = 90.126f - 5.0f * float(t);
        results[t].MeasuredLab[1] = -3.333f + 1.1f * float(t);
        results[t].MeasuredLab[2] = 7.777f - 0.9f * float(t);
        for (int k = 0; k < kReflectanceCount; ++k)
            results[t].MeasuredReflectance[k] = 0.0123456f * float(k + 1) + 0.001f * float(t);
        // What the diagnosis fills must not leak into standard values.
        std::fill(std::begin(results[t].StandardReflectance), std::end(results[t].StandardReflectance), 9.0f);
        // Any standard value stored from these 9.0 fields instead of the measured ones fails the
        // comparisons.
        std::fill(std::begin(results[t].StandardLab), std::end(results[t].StandardLab), 9.0f);
    }
}

} // namespace

// Each test function gets a fresh ModelFixture from init(). The temporary folder lives as long as
// the test object, so files written there can be reused by later steps of the same test.
class TestStandard : public QObject
{
    Q_OBJECT

    std::unique_ptr<ModelFixture> f;
    // Holds exported and malformed files. It is removed with the test object.
    QTemporaryDir m_files;

    // Puts the golden values, serial and creation time into the model, which is exactly what the
    // golden export is expected to hold.
    void StoreGolden()
    {
        const StandardSet set = GoldenValues();
        QCOMPARE(f->model->SetStandardValues(kTileCount, set.records), 0);
        TileSetInfo info;
        info.SerialNumber = QStringLiteral("ORS00001");
        info.CreateTime = QStringLiteral("2024/05/06 07:08");
        QCOMPARE(f->model->SetStandardValueInfo(info), 0);
    }

    // Returns the model's own records. GetStandardValues writes the count, which callers check
    // before trusting the pointer.
    const StandardValueRecord *Stored(unsigned int *count)
    {
        const StandardValueRecord *records = nullptr;
        f->model->GetStandardValues(count, &records);
        return records;
    }

private slots:
    // Fixes the settings clock, so a timestamp an export writes is the same in every run and
    // matches the golden file and the quoted time expected after import.
    void init()
    {
        f.reset(new ModelFixture);
        QVERIFY(f->Make());
        // The same fixed moment for every call.
        SettingsClock::SetNowFunction([] {
            return QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9));
        });
    }
    // Clears the fixed clock before the fixture goes, so nothing from this test reaches another.
    void cleanup()
    {
        // An empty function takes the place of the fixed one.
        SettingsClock::SetNowFunction({});
        f.reset();
    }

    // Each row pairs an object name the dialog's form must hold with its class name, for
    // VerifyFormObject.
    void form_data()
    {
        AddFormObjectRows({
            {"radioFile", "QRadioButton"},
            {"pushImport", "QPushButton"},
            {"radioMeasurement", "QRadioButton"},
            {"pushMeasurement", "QPushButton"},
            {"labelMeasurementInfo", "QLabel"},
            {"label", "QLabel"},
            {"tableStandardValue", "QTableWidget"},
            {"pushExport", "QPushButton"},
            {"pushOK", "QPushButton"},
            {"cancelButton", "QPushButton"},
            {"hLayoutFooter", "QHBoxLayout"},
            {"gridLayout", "QGridLayout"},
            {"verticalLayout", "QVBoxLayout"},
            {"verticalLayout_2", "QVBoxLayout"}});
    }
    void form()
    {
        // A null parent, so the dialog lives only on this stack frame.
        CVCInstrumentStandardValueSetting dialog(f->model.get(), nullptr);
        VerifyFormObject(&dialog);
    }

    // The selector, the table as built at opening and the radio buttons that drive the two buttons.
    void openingWithEmptyStore()
    {
        // Nothing is scripted, so Done() passes only if the dialog asks for no file dialog or box.
        ScriptedPresenter script;
        CVCInstrumentStandardValueSetting dialog(f->model.get(), nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Standard Setting"));
        // Disabled already after construction, before the dialog is ever shown.
        QVERIFY(!Child<QPushButton>(&dialog, "pushMeasurement")->isEnabled());
        // The lambda runs while the dialog is shown modally. Run returns the dialog's result.
        ModalRunner::Run(&dialog, [&](QDialog *d) {
            auto *table = Child<QTableWidget>(d, "tableStandardValue");
            QCOMPARE(table->rowCount(), 4);
            QCOMPARE(table->columnCount(), 15);
            QVERIFY(table->horizontalHeader()->isHidden());
            QVERIFY(table->verticalHeader()->isHidden());
            QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
            QCOMPARE(table->selectionMode(), QAbstractItemView::NoSelection);
            for (int c = 0; c < 15; ++c)
                QCOMPARE(table->columnWidth(c), 60);
            QCOMPARE(table->rowHeight(0), 50);
            for (int r = 1; r < 4; ++r)
                QCOMPARE(table->rowHeight(r), 25);
            // Fixed size with no scrolling: 15 × 60 + 4 = 904 wide and 50 + 3 × 25 + 4 = 129 high.
            QCOMPARE(table->minimumSize(), QSize(15 * 60 + 4, 50 + 3 * 25 + 4));
            QCOMPARE(table->maximumSize(), table->minimumSize());
            QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Standard"));
            for (int t = 0; t < kTileCount; ++t) {
                const QTableWidgetItem *item = table->item(0, 1 + t);
                QCOMPARE(item->text(), TileName(t));
                QCOMPARE(item->textAlignment(), int(Qt::AlignCenter));
                QCOMPARE(item->foreground().color(), TileTextColor(t));
                QCOMPARE(item->background().color(), TileBackgroundColor(t));
            }
            QCOMPARE(table->item(1, 0)->text(), QStringLiteral("L*"));
            QCOMPARE(table->item(2, 0)->text(), QStringLiteral("a*"));
            QCOMPARE(table->item(3, 0)->text(), QStringLiteral("b*"));
            QCOMPARE(ValueCells(d), EmptyCells());

            // The file source is preselected. Switching to measurement enables the measurement
            // button and disables import.
            QVERIFY(Child<QRadioButton>(d, "radioFile")->isChecked());
            QVERIFY(Child<QPushButton>(d, "pushImport")->isEnabled());
            Child<QRadioButton>(d, "radioMeasurement")->click();
            QVERIFY(!Child<QPushButton>(d, "pushImport")->isEnabled());
            QVERIFY(Child<QPushButton>(d, "pushMeasurement")->isEnabled());
        });
        // Every opening starts from the file source again.
        ModalRunner::Run(&dialog, [&](QDialog *d) {
            QVERIFY(Child<QRadioButton>(d, "radioFile")->isChecked());
            // The measurement button is disabled again because the file source is reselected on
            // each opening.
            QVERIFY(!Child<QPushButton>(d, "pushMeasurement")->isEnabled());
        });
        // Reports any dialog or box the presenter saw without a script, or any scripted one never
        // asked for.
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
    }

    // Nothing measured or imported: neither OK nor Export gets past the table check, and the box names the first
    // empty field as the table labels it (its L*a*b* row and its tile), in the user's language.
    void emptyTableRefused_data()
    {
        // The button to click, a translation to install (empty for none), and the detail text the
        // error must carry.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("detail");
        QTest::newRow("OK") << "pushOK" << QString() << "L* of WHITE is empty.";
        QTest::newRow("Export") << "pushExport" << QString() << "L* of WHITE is empty.";
        QTest::newRow("Export, German") << "pushExport" << "deu" << "L* für WHITE ist leer.";
    }
    void emptyTableRefused()
    {
        QFETCH(QString, button);
        QFETCH(QString, translation);
        QFETCH(QString, detail);
        // Kept for the whole test so the refusal text is produced in that language.
        std::unique_ptr<TranslationScope> translated;
        if (!translation.isEmpty()) {
            translated = std::make_unique<TranslationScope>(translation);
            QVERIFY(translated->Installed());
        }
        ScriptedPresenter script; // no save dialog expected
        CVCInstrumentStandardValueSetting dialog(f->model.get(), nullptr);
        // Read inside the lambda, right after the click, because the dialog is closed once Run
        // returns in any case.
        bool stayedOpen = false;
        const int result = ModalRunner::Run(&dialog, [&](QDialog *d) {
            Click(d, qPrintable(button));
            stayedOpen = d->isVisible();
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QVERIFY(stayedOpen);
        // 0: the dialog was not accepted.
        QCOMPARE(result, 0);
        // The window records each error code and detail it was asked to show. Exactly one is
        // expected.
        QCOMPARE(f->window->errors, QList<int>{37});
        QCOMPARE(f->window->details, QStringList{detail});
        // Starts at 1 so that a 0 afterwards shows GetStandardValues really wrote it.
        unsigned int count = 1;
        Stored(&count);
        QCOMPARE(count, 0u);
        // A refused export must leave no file at the name the save dialog would suggest.
        QVERIFY(!QFileInfo::exists(UserDocumentsDataDir() + QStringLiteral("/standardValue.txt")));
    }

    // A cell that holds no number (a measurement that gave none) is named with what it holds.
    void cellWithoutNumberRefused()
    {
        StandardSet set = GoldenValues();
        // a* of tile 2, the tile the detail names "MID GREY", becomes NaN, and the table cell then
        // holds its text "nan".
        set.records[2].Lab[1] = std::numeric_limits<float>::quiet_NaN();
        QCOMPARE(f->model->SetStandardValues(kTileCount, set.records), 0);
        ScriptedPresenter script;
        CVCInstrumentStandardValueSetting dialog(f->model.get(), nullptr);
        ModalRunner::Run(&dialog, [&](QDialog *d) { Click(d, "pushExport"); });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(f->window->errors, QList<int>{37});
        QCOMPARE(f->window->details, QStringList{QStringLiteral("a* of MID GREY is not a number: nan")});
    }

    // An L*a*b* that rounds to zero shows no minus sign, and OK stores the zero the table shows.
    void nearZeroShownWithoutSign()
    {
        StandardSet set = GoldenValues();
        // -0.004 rounds to -0.00, which must show as 0.00. -0.006 rounds to -0.01 and keeps its
        // sign.
        set.records[0].Lab[1] = -0.004f;
        set.records[0].Lab[2] = -0.006f;
        QCOMPARE(f->model->SetStandardValues(kTileCount, set.records), 0);
        CVCInstrumentStandardValueSetting dialog(f->model.get(), nullptr);
        QStringList cells;
        ModalRunner::Run(&dialog, [&](QDialog *d) {
            cells = ValueCells(d);
            Click(d, "pushOK");
        });
        // Index kTileCount is a* of tile 0, and 2 · kTileCount is its b*.
        QCOMPARE(cells.at(kTileCount), QStringLiteral("0.00"));
        QCOMPARE(cells.at(2 * kTileCount), QStringLiteral("-0.01"));
        unsigned int count = 0;
        const StandardValueRecord *stored = Stored(&count);
        QCOMPARE(count, 14u);
        QCOMPARE(stored[0].Lab[1], 0.0f);
        QCOMPARE(stored[0].Lab[2], -0.01f);
    }

    // A store with fewer than 14 values is shown as empty.
    void partialStoreNotShown()
    {
        const StandardSet set = GoldenValues();
        // Thirteen records only. The dialog treats anything short of a full set as no values.
        QCOMPARE(f->model->SetStandardValues(13, set.records), 0);
        CVCInstrumentStandardValueSetting dialog(f->model.get(), nullptr);
        ModalRunner::Run(&dialog, [&](QDialog *d) { QCOMPARE(ValueCells(d), EmptyCells()); });
    }

    // S10: the file exported from one data root matches the golden bytes, and another data root imports the same
    // values from it.
    void exportGoldenThenImportElsewhere()
    {
        StoreGolden();
        // A remembered folder that is gone: the dialogs start in the documents folder.
        QCOMPARE(f->model->SetLastFolder(m_files.filePath(QStringLiteral("gone"))), 0);
        // The chosen file sits directly in m_files, so the remembered folder becomes m_files
        // itself.
        const QString path = m_files.filePath(QStringLiteral("exported.txt"));
        {
            ScriptedPresenter script;
            script.ExpectSaveFile(QStringLiteral("Save"), path);
            CVCInstrumentStandardValueSetting dialog(f->model.get(), nullptr);
            ModalRunner::Run(&dialog, [&](QDialog *d) {
                // First cell: L* of tile 0.
                QCOMPARE(ValueCells(d).first(), QStringLiteral("96.37"));
                Click(d, "pushExport");
            });
            QVERIFY2(script.Done(), qPrintable(script.Problems()));
            // The suggested path is the documents folder plus the default file name, because the
            // remembered folder no longer exists.
            QCOMPARE(script.Calls().first().folder, UserDocumentsDataDir() + QStringLiteral("/standardValue.txt"));
            QCOMPARE(script.Calls().first().filter, kFilter);
        }
        QVERIFY(f->window->errors.isEmpty());
        const QByteArray golden = ReadAll(kGoldenPath);
        QVERIFY(!golden.isEmpty());
        const QByteArray ours = ReadAll(path);
        QVERIFY2(ours == golden, qPrintable(FirstDifference(ours, golden)));
        // A successful export remembers the folder of the file saved.
        QCOMPARE(f->model->GetLastFolder(), m_files.path());

        // A fresh data root with nothing stored, so only the import can supply what OK then
        // stores.
        f.reset(new ModelFixture);
        QVERIFY(f->Make());
        ScriptedPresenter script;
        script.ExpectOpenFile(QStringLiteral("Open"), path);
        CVCInstrumentStandardValueSetting dialog(f->model.get(), nullptr);
        const int result = ModalRunner::Run(&dialog, [&](QDialog *d) {
            Click(d, "pushImport");
            // Import leaves the measurement info line empty. Only an accepted measurement fills
            // it.
            QCOMPARE(Child<QLabel>(d, "labelMeasurementInfo")->text(), QString());
            Click(d, "pushOK");
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(script.Calls().first().filter, kFilter);
        // OK accepts the dialog.
        QCOMPARE(result, 1);
        QVERIFY(f->window->errors.isEmpty());
        QCOMPARE(f->model->GetLastFolder(), m_files.path());
        unsigned int count = 0;
        const StandardValueRecord *stored = Stored(&count);
        QCOMPARE(count, 14u);
        // The file carries 7 decimals of reflectance and 2 of L*a*b*, so 1/997 comes back as
        // 0.0010030.
        const QString differences = Differences(stored, RoundTripped(GoldenValues()));
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
        const TileSetInfo &info = f->model->GetTileSetRecord();
        QCOMPARE(info.ModelIndex, 0);
        QCOMPARE(info.SerialNumber, QStringLiteral("ORS00001"));
        // The creation time is the quoted value the export wrote from the fixed clock, not the
        // stored slash form.
        QCOMPARE(info.CreateTime, QStringLiteral("\"2024-05-06T07:08:09\""));
    }

    // A refused file changes nothing: not the working values that a later OK stores, not the table, not the info.
    void malformedFileRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("asDirectory");
        const QList<QByteArray> golden = GoldenLines();
        // The golden file has 30 lines. Every row below edits it by index.
        QVERIFY(golden.size() == 30);
        // Splits one line into fields, lets edit change them, and rejoins the whole file with CR
        // LF.
        const auto changed = [&](int index, const std::function<void(QList<QByteArray> &)> &edit) {
            QList<QByteArray> fields = Fields(golden.at(index));
            edit(fields);
            QList<QByteArray> lines = golden;
            lines[index] = Line(fields);
            return Joined(lines);
        };
        // Lower-cases the first field of each line outside the tile data. Indices 15 to 28, the
        // fourteen lines of tile data, are left to the rows below.
        for (int line = 0; line < 30; ++line) {
            if (line >= 15 && line < 29)
                continue;
            QTest::newRow(qPrintable(QStringLiteral("keyword of line %1").arg(line + 1)))
                << changed(line, [](QList<QByteArray> &fields) { fields[0] = fields[0].toLower(); }) << false;
        }
        QTest::newRow("MEASUREMENT_GEOMETRY")
            << changed(5, [](QList<QByteArray> &fields) { fields[0] = "MEASUREMENT_GEOMETRY"; }) << false;
        QTest::newRow("SERIAL empty quotes") << changed(4, [](QList<QByteArray> &fields) { fields[1] = "\"\""; })
                                             << false;
        // The keyword stays but its value field is gone.
        QTest::newRow("SERIAL without value") << changed(4, [](QList<QByteArray> &fields) { fields.removeLast(); })
                                              << false;
        QTest::newRow("CREATED without value") << changed(2, [](QList<QByteArray> &fields) { fields.removeLast(); })
                                               << false;
        // Late data lines: the tiles before them were parsed already.
        QTest::newRow("39 fields") << changed(27, [](QList<QByteArray> &fields) { fields.removeLast(); }) << false;
        // One field too many on the 13th tile's line.
        QTest::newRow("41 fields") << changed(27, [](QList<QByteArray> &fields) { fields << "1.00"; }) << false;
        // A non-number on the 12th tile's line, after eleven tiles have parsed.
        QTest::newRow("abc") << changed(26, [](QList<QByteArray> &fields) { fields[5] = "abc"; }) << false;
        QTest::newRow("nan") << changed(26, [](QList<QByteArray> &fields) { fields[5] = "nan"; }) << false;
        // An infinite value in the last of the 40 fields.
        QTest::newRow("inf") << changed(26, [](QList<QByteArray> &fields) { fields[38] = "inf"; }) << false;
        // The last line is missing.
        QTest::newRow("29 lines") << Joined(golden.mid(0, 29)) << false;
        // An empty file.
        QTest::newRow("empty file") << QByteArray() << false;
        // Text after the 30 lines. Trailing blank lines alone are accepted in acceptedVariants.
        QTest::newRow("31st line x") << Joined(golden + QList<QByteArray>{"x"}) << false;
        // A blank line does not end the file: text after it still refuses the whole file.
        QTest::newRow("blank then x") << Joined(golden + QList<QByteArray>{"", "x"}) << false;
        // asDirectory makes a folder at the path in place of the bytes.
        QTest::newRow("a directory") << QByteArray() << true;
    }
    void malformedFileRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, asDirectory);
        // The data tag names each file, so rows never share one and the detail starts with that
        // name.
        const QString path = m_files.filePath(QStringLiteral("malformed_%1.txt").arg(QTest::currentDataTag()));
        QVERIFY(asDirectory ? QDir().mkpath(path) : WriteAll(path, bytes));

        // Working values differ from the file's in every reflectance and L*a*b*.
        StandardSet before = GoldenValues();
        // Reflectances halved and L*a*b* raised by 1, each pre-rounded, so the values differ from
        // the file's everywhere and pass unchanged through the table and OK.
        for (StandardValueRecord &record : before.records) {
            for (float &r : record.Reflectance)
                r = Rounded(r * 0.5f, 7);
            for (float &v : record.Lab)
                v = Rounded(v + 1.0f, 2);
        }
        // These are the working values OK stores if the import is refused.
        QCOMPARE(f->model->SetStandardValues(kTileCount, before.records), 0);
        TileSetInfo info;
        info.SerialNumber = QStringLiteral("OLD00001");
        info.CreateTime = QStringLiteral("2023/01/02 03:04");
        QCOMPARE(f->model->SetStandardValueInfo(info), 0);

        ScriptedPresenter script;
        script.ExpectOpenFile(QStringLiteral("Open"), path);
        CVCInstrumentStandardValueSetting dialog(f->model.get(), nullptr);
        QStringList cellsBefore, cellsAfter;
        const int result = ModalRunner::Run(&dialog, [&](QDialog *d) {
            cellsBefore = ValueCells(d);
            Click(d, "pushImport");
            cellsAfter = ValueCells(d);
            Click(d, "pushOK");
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        // One error 36 for the refused file.
        QCOMPARE(f->window->errors, QList<int>{36});
        // The box names the file and why it was refused.
        const QString why = asDirectory ? QStringLiteral("this is a folder, not a file")
                                        : QStringLiteral("not a standard-value file of the supported kind");
        // The detail is the file name, a colon, and the reason.
        QCOMPARE(f->window->details, QStringList{QFileInfo(path).fileName() + QStringLiteral(": ") + why});
        // The table shows exactly what it showed before the import.
        QCOMPARE(cellsAfter, cellsBefore);
        // After a refused import, OK still accepts and stores the working values.
        QCOMPARE(result, 1);
        unsigned int count = 0;
        const StandardValueRecord *stored = Stored(&count);
        QCOMPARE(count, 14u);
        const QString differences = Differences(stored, before);
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
        QCOMPARE(f->model->GetTileSetRecord().SerialNumber, info.SerialNumber);
        QCOMPARE(f->model->GetTileSetRecord().CreateTime, info.CreateTime);

        if (!asDirectory) {
            // Parse called directly: even when the fault sits in a late line, no record is touched
            // and the info keeps its preset serial.
            StandardValueRecord records[kTileCount] = {};
            TileSetInfo parsedInfo;
            parsedInfo.SerialNumber = QStringLiteral("kept");
            // 5001 is the refusal Parse returns for every row written as bytes.
            QCOMPARE(StandardValueFile::Parse(QString::fromUtf8(bytes), records, &parsedInfo), 5001);
            QCOMPARE(parsedInfo.SerialNumber, QStringLiteral("kept"));
            for (const StandardValueRecord &record : records)
                QCOMPARE(record.Reflectance[0], 0.0f);
        }
    }

    // A file far larger than a standard-value file can be is refused before it is read, with its size and the
    // limit (256 KB), and what is no file at all at once, with what it is; the working values stay. A pipe that
    // nothing writes to would hold the dialog for good.
    void unreadableFileRefused_data()
    {
        // -1 selects an oversized regular file. Other values are a NotAFile kind.
        QTest::addColumn<int>("kind"); // -1: a file of 300 000 bytes, else a NotAFile
        QTest::addColumn<QString>("detail");
        // 300 000 bytes / 1024 is 292.97, shown as 293 KB.
        QTest::newRow("300 000 bytes") << -1
                                       << "the file is 293 KB, more than the 256 KB of the largest file of its kind "
                                          "the program can use";
        QTest::newRow("named pipe") << int(NotAFile::Pipe) << "this is a named pipe, not a file";
        QTest::newRow("link to /dev/zero") << int(NotAFile::DeviceLink) << "this is a device, not a file";
    }
    void unreadableFileRefused()
    {
        QFETCH(int, kind);
        QFETCH(QString, detail);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("standard.txt"));
        // MakeNotAFile writes to this out parameter. The test does not use it.
        int unused = -1;
        if (kind < 0) {
            // Golden content grown to 300 000 bytes, so only its size can refuse it.
            QVERIFY(WriteAll(path, Joined(GoldenLines())));
            QVERIFY(QFile::resize(path, 300000));
        } else {
            QCOMPARE(MakeNotAFile(dir, QStringLiteral("standard.txt"), NotAFile(kind), &unused), path);
        }
        ScriptedPresenter script;
        script.ExpectOpenFile(QStringLiteral("Open"), path);
        CVCInstrumentStandardValueSetting dialog(f->model.get(), nullptr);
        QStringList cellsBefore, cellsAfter;
        bool waited = false;
        ModalRunner::Run(&dialog, [&](QDialog *d) {
            cellsBefore = ValueCells(d);
            {
                // The guard lives only around the import click. Waited() tells whether that click
                // blocked on the path.
                const PipeGuard guard(path);
                Click(d, "pushImport");
                waited = guard.Waited();
            }
            cellsAfter = ValueCells(d);
            // Cancel closes the dialog without storing anything.
            Click(d, "cancelButton");
        });
        QVERIFY2(!waited, "the dialog waited on the pipe");
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(f->window->errors, QList<int>{36});
        QCOMPARE(f->window->details, QStringList{QStringLiteral("standard.txt: ") + detail});
        QCOMPARE(cellsAfter, cellsBefore);
    }

    // Line ends and the serial's quotes as other tools write them.
    void acceptedVariants_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("serial");
        const QList<QByteArray> golden = GoldenLines();
        QTest::newRow("CR LF") << Joined(golden) << "ORS00001";
        QTest::newRow("LF") << Joined(golden, "\n") << "ORS00001";
        // chopped(2) drops the final CR LF.
        QTest::newRow("no final line end") << Joined(golden).chopped(2) << "ORS00001";
        // Blank lines after the last line, one holding a space, are ignored.
        QTest::newRow("trailing blank lines") << Joined(golden + QList<QByteArray>{"", " ", ""}) << "ORS00001";
        QList<QByteArray> unquoted = golden;
        // Without quotes the whole field, inner space included, is the serial.
        unquoted[4] = "SERIAL\tORS 0002";
        QTest::newRow("SERIAL without quotes") << Joined(unquoted) << "ORS 0002";
    }
    void acceptedVariants()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, serial);
        StandardValueRecord records[kTileCount] = {};
        TileSetInfo info;
        // Preset to 3 so the 0 after Parse shows Parse set it.
        info.ModelIndex = 3;
        QCOMPARE(StandardValueFile::Parse(QString::fromUtf8(bytes), records, &info), 0);
        const QString differences = Differences(records, RoundTripped(GoldenValues()));
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
        QCOMPARE(info.SerialNumber, serial);
        QCOMPARE(info.ModelIndex, 0);
        QCOMPARE(info.CreateTime, QStringLiteral("\"2024-05-06T07:08:09\""));
    }

    // A directory at the chosen name: reported as a failed save, nothing written, the folder still remembered.
    void exportToDirectory()
    {
        StoreGolden();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("taken.txt"));
        // A folder takes the name the save dialog returns.
        QVERIFY(QDir().mkpath(path));
        QCOMPARE(f->model->SetLastFolder(folder.path()), 0);
        ScriptedPresenter script;
        script.ExpectSaveFile(QStringLiteral("Save"), path);
        CVCInstrumentStandardValueSetting dialog(f->model.get(), nullptr);
        ModalRunner::Run(&dialog, [&](QDialog *d) { Click(d, "pushExport"); });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        // The remembered folder exists, so the suggestion is that folder plus the default name.
        QCOMPARE(script.Calls().first().folder, folder.filePath(QStringLiteral("standardValue.txt")));
        // Error 2: the save failed.
        QCOMPARE(f->window->errors, QList<int>{2});
        QVERIFY(QFileInfo(path).isDir());
        // No regular file appeared in the folder, partial or otherwise.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
        // The folder stays remembered even though the save failed.
        QCOMPARE(f->model->GetLastFolder(), folder.path());
    }

    // A refused export keeps what was at the path and names the file and the system's reason.
    void refusedExportSaysWhy_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("reason");
        // A size limit of 0 over an existing file stands for a full disk.
        QTest::newRow("full disk over an earlier file") << true << "the file would be larger than this user may write";
        QTest::newRow("folder in the file's place") << false << "this is a folder, not a file";
    }
    void refusedExportSaysWhy()
    {
        QFETCH(bool, fullDisk);
        QFETCH(QString, reason);
        StoreGolden();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("taken.txt"));
        // The earlier file's contents, which must survive a refused save unchanged.
        const QByteArray earlier("earlier values\n");
        if (fullDisk) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(earlier), earlier.size());
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        QCOMPARE(f->model->SetLastFolder(folder.path()), 0);
        ScriptedPresenter script;
        script.ExpectSaveFile(QStringLiteral("Save"), path);
        CVCInstrumentStandardValueSetting dialog(f->model.get(), nullptr);
        ModalRunner::Run(&dialog, [&](QDialog *d) {
            // The limit holds only during the export click. It is null for the folder row.
            const std::unique_ptr<FileSizeLimit> full(fullDisk ? new FileSizeLimit(0) : nullptr);
            Click(d, "pushExport");
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(f->window->errors, QList<int>{2});
        // PathFailure formats the path with the reason. One detail is expected.
        QCOMPARE(f->window->details, QStringList{PathFailure(path, reason)});
        if (fullDisk)
            QCOMPARE(ReadAll(path), earlier);
        else
            QVERIFY(QFileInfo(path).isDir());
        // No temporary *.part file remains, hidden or not.
        QCOMPARE(QDir(folder.path()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden), QStringList());
    }

    void measurementCancelled()
    {
        StoreGolden();
        // The status the tile dialog must switch away from while it runs and that must come back
        // afterwards.
        f->model->SetAppStatus(CModel::StatusStandardValues);
        int statusInside = -1;
        ScriptedPresenter script;
        script.ExpectDialog(kTileDialog, [&](QDialog *d) {
            // Read while the tile dialog is open: the model is in tile measurement then.
            statusInside = f->model->GetOperationState();
            // A measured but not accepted run must not reach the standard values.
            FillResults(static_cast<CVCInstrumentTileMeasurement *>(d)->GetTileResults());
            // reject() discards the results just filled.
            d->reject();
        });
        CVCInstrumentStandardValueSetting dialog(f->model.get(), nullptr);
        QStringList cellsBefore, cellsAfter;
        QString infoLine;
        ModalRunner::Run(&dialog, [&](QDialog *d) {
            cellsBefore = ValueCells(d);
            Child<QRadioButton>(d, "radioMeasurement")->click();
            Click(d, "pushMeasurement");
            cellsAfter = ValueCells(d);
            infoLine = Child<QLabel>(d, "labelMeasurementInfo")->text();
            Click(d, "pushOK");
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        // While the tile dialog ran, the operation state was tile measurement.
        QCOMPARE(statusInside, int(CModel::StatusTileMeasurement));
        QCOMPARE(f->model->GetOperationState(), int(CModel::StatusStandardValues));
        QCOMPARE(cellsAfter, cellsBefore);
        QCOMPARE(infoLine, QString());
        unsigned int count = 0;
        const StandardValueRecord *stored = Stored(&count);
        // OK stores the golden values as the table showed them: L*a*b* rounded to two decimals,
        // reflectances untouched.
        const QString differences = Differences(stored, RoundTripped(GoldenValues(), false));
        QVERIFY2(differences.isEmpty(), qPrintable(differences));
        QCOMPARE(f->model->GetTileSetRecord().SerialNumber, QStringLiteral("ORS00001"));
    }

    // The measured tiles become the standard values, L*a*b* with the two decimals the table shows.
    void measurementStored()
    {
        // Measurement needs a connected instrument. 0 means the connection succeeded.
        QCOMPARE(f->ConnectUsb(), 0);
        f->model->SetAppStatus(CModel::StatusStandardValues);
        ScriptedPresenter script;
        script.ExpectDialog(kTileDialog, [&](QDialog *d) {
            FillResults(static_cast<CVCInstrumentTileMeasurement *>(d)->GetTileResults());
            // done(1) accepts, so the filled results become the new working values.
            d->done(1);
        });
        CVCInstrumentStandardValueSetting dialog(f->model.get(), nullptr);
        QString infoLine;
        QStringList cells;
        int status = -1;
        const int result = ModalRunner::Run(&dialog, [&](QDialog *d) {
            Child<QRadioButton>(d, "radioMeasurement")->click();
            Click(d, "pushMeasurement");
            infoLine = Child<QLabel>(d, "labelMeasurementInfo")->text();
            cells = ValueCells(d);
            status = f->model->GetOperationState();
            Click(d, "pushOK");
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(result, 1);
        QVERIFY(f->window->errors.isEmpty());
        // The info line is filled only after an accepted measurement, from the instrument's tile
        // set.
        QCOMPARE(infoLine, QStringLiteral("Orlo ORS00001 2024/05/06 07:08"));
        QCOMPARE(status, int(CModel::StatusStandardValues));
        // 90.126 shows as 90.13.
        QCOMPARE(cells.first(), QStringLiteral("90.13"));

        // FillResults is deterministic, so a local copy gives the values the tile dialog held.
        TileResultRecord results[kTileCount];
        FillResults(results);
        unsigned int count = 0;
        const StandardValueRecord *stored = Stored(&count);
        QCOMPARE(count, 14u);
        // Reflectances are stored exactly as measured. L*a*b* are stored rounded to two decimals,
        // as the table shows them.
        for (int t = 0; t < kTileCount; ++t) {
            for (int k = 0; k < kReflectanceCount; ++k)
                QCOMPARE(stored[t].Reflectance[k], results[t].MeasuredReflectance[k]);
            for (int k = 0; k < 3; ++k)
                QCOMPARE(stored[t].Lab[k], Rounded(results[t].MeasuredLab[k], 2));
            // Row 1 cells show each tile's L* printed to two decimals.
            QCOMPARE(cells.at(t), QString::number(double(results[t].MeasuredLab[0]), 'f', 2));
        }
        const TileSetInfo &info = f->model->GetTileSetRecord();
        QCOMPARE(info.ModelIndex, 0);
        QCOMPARE(info.SerialNumber, QStringLiteral("ORS00001"));
        // The creation time comes in slash form without quotes, unlike the import.
        QCOMPARE(info.CreateTime, QStringLiteral("2024/05/06 07:08"));
    }

    // The store cannot write its file: OK still ends the dialog, the user is told once.
    void storeWriteFailure()
    {
        StoreGolden();
        // A folder where the store's file goes, so writing that file fails.
        const QString file = AppDataDir() + QStringLiteral("/Diagnose.bin");
        QFile::remove(file);
        // mkpath makes the folder under the file's name.
        QVERIFY(QDir().mkpath(file));
        CVCInstrumentStandardValueSetting dialog(f->model.get(), nullptr);
        const int result = ModalRunner::Run(&dialog, [&](QDialog *d) { Click(d, "pushOK"); });
        // OK still ends the dialog with 1 while the failure shows as a single error 2.
        QCOMPARE(result, 1);
        QCOMPARE(f->window->errors, QList<int>{2});
    }
};

// Builds the Qt test entry point that runs every private slot in turn, with init and cleanup
// around each.
QTEST_MAIN(TestStandard)
#include "test_standard.moc"
