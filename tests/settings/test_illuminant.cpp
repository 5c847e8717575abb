// The user illuminant dialog over a real model: the Lumet through the real libraries on the simulated bus, the
// simulated handheld, light-source files, and the user-illuminant store file written by hand where a damaged
// or unusual record matters.
#include "settings/vcilluminantsetting.h"

#include "files/iodatafile.h"

#include "chartprobe.h"
#include "formprobe.h"
#include "modalrunner.h"
#include "modelfixture.h"
#include "scriptedpresenter.h"

#include "vexhid_sim.h"

#include <QDataStream>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <QtTest>

#include <cmath>

#include <sys/stat.h>

using namespace QtCharts;

namespace {

struct Plotted {
    QVector<QPointF> points;
    int series = 0;
    int axes = 0;
};

// Builds a simulated stored measurement whose 1 nm spectrum rises in a straight line: entry j is
// level*(1+j/100). For example, level 0.5 gives 0.5 at entry 0 and 2.6 at entry 420. std::copy
// writes only as many date fields as the list holds, which is six at every call here.
VexSimStoredSeed Seed(float level, std::initializer_list<int> date)
{
    VexSimStoredSeed seed{};
    // The 421 entries cover 360 to 780 nm at 1 nm, matching the index nm - 360 that SeedValue
    // reads.
    for (int j = 0; j < 421; ++j)
        seed.spectrum[j] = level * (1.0f + float(j) / 100.0f);
    std::copy(date.begin(), date.end(), seed.date);
    return seed;
}

// The stored record as the program holds it: 300 to 780 nm at 5 nm, the 1 nm spectrum in mW, 0 below 360 nm.
double SeedValue(const VexSimStoredSeed &seed, int i)
{
    // Worked example: i=12 is 360 nm and reads entry 0, so level 0.5 gives 500. i=11 is 355 nm and
    // gives 0.
    const int nm = 300 + 5 * i;
    // The value is rounded to float before it is widened back to double, so the expected numbers
    // have float precision for the exact QCOMPAREs in lumet.
    return nm < 360 ? 0.0 : double(static_cast<float>(seed.spectrum[nm - 360] * 1000.0));
}

// Returns an empty string when the file cannot be opened, so a later contains or startsWith check
// fails instead of erroring.
QString ReadText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly | QIODevice::Text) ? QString::fromUtf8(file.readAll()) : QString();
}

// True only when the open succeeds and write does not report -1. Text mode is used to match
// ReadText.
bool WriteText(const QString &path, const QString &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(text.toUtf8()) >= 0;
}

QString ValueLines(float base)
{
    QString text;
    for (int i = 0; i < 97; ++i)
        text += QString::number(double(base) + i * 0.5, 'f', 4) + QLatin1Char('\n');
    return text;
}

// Builds a text file of tag lines separated by blank lines, declaring 300 to 780 nm at 5 nm, with
// date as the creation time. Passing spectrum false leaves out the data block, which the import
// test expects to be refused.
QString Uid2(const QString &date, float base, bool spectrum = true)
{
    QString text = QStringLiteral("#DATA_IDENTIFIER,ENVIRON_LIGHT_DATA\n\n#FORMAT_VERSION,01.00\n\n#CREATE_TIME,%1\n\n"
                                  "#INSTRUMENTATION,Velmar Ostrand Brisa\n\n#BEGIN_WAVELENGTH,300\n\n"
                                  "#PITCH_WAVELENGTH,5\n\n#END_WAVELENGTH,780\n\n")
                       .arg(date);
    // The spectrum block is 97 value lines between its begin and end tags, one per 5 nm step from
    // 300 to 780.
    if (spectrum)
        text += QStringLiteral("#BEGIN_SPECTRUM_DATA\n") + ValueLines(base) + QStringLiteral("#END_SPECTRUM_DATA\n");
    return text;
}

// One record of the store file as WriteStore lays it out. start, step and end describe the
// wavelength grid, and base is the first of the 97 stored values.
struct StoreRecord {
    QString name;
    QString date;
    int source;
    int start;
    int step;
    int end;
    // WriteStore writes base, base+1, ... base+96. For example, 0.5 runs to 96.5, which are the
    // endpoints the plot test checks.
    float base;
};

// The user-illuminant store file as the store writes it: version bytes, count, then each record with 97 values.
bool WriteStore(const QString &path, const QList<StoreRecord> &records)
{
    // Truncate ensures that a shorter store replaces a longer one whole, with no bytes left over
    // from the old file.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QDataStream stream(&file);
    // Pins the stream format and keeps the values at 8 bytes, so the layout does not depend on
    // QDataStream defaults.
    stream.setVersion(15);
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
    // The two single bytes are the version bytes named above, followed by the record count.
    stream << quint8(1) << quint8(0) << qint32(records.size());
    for (const StoreRecord &r : records) {
        stream << r.name << r.date << qint32(r.source) << qint32(r.start) << qint32(r.step) << qint32(r.end);
        // Each record carries its own value count, always 97 here, even when start, step and end
        // describe another grid as in plot_data.
        stream << qint32(97);
        for (int i = 0; i < 97; ++i)
            stream << double(r.base + float(i));
    }
    // An earlier write error sticks in the stream status, so one check at the end covers every
    // write.
    return stream.status() == QDataStream::Ok;
}

// Every record made here shares one date, the 300/5/780 grid and values 1 to 97; only the name and
// source differ.
StoreRecord Named(const QString &name, int source = 3)
{
    return {name, QStringLiteral("20230506070809"), source, 300, 5, 780, 1.0f};
}

// Returns 0 when stat fails. An unchanged inode shows that the same file is still in place,
// because writing a new file and renaming it over the path would give a new inode.
ino_t Inode(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

// Each test gets a fresh model fixture and dialog from init. The dialog's checks run inside Run
// while it is open, and the store file is written and reloaded through Store before Run.
class TestIlluminant : public QObject
{
    Q_OBJECT

    std::unique_ptr<ModelFixture> f;
    // Declared after f, so in reverse-order destruction it goes before the model it was built on.
    // cleanup and renamedSurvivesRestart also reset it first.
    std::unique_ptr<CVCIlluminantSetting> dialog;
    // Collects each delay the controller asks for instead of waiting. handheld expects exactly one
    // delay of 1000 ms.
    QVector<unsigned long> sleeps;
    // Holds imported and exported files. As a member it lives for the whole run, so tests name
    // their files apart.
    QTemporaryDir files;

    QTreeWidget *UserList() const { return dialog->findChild<QTreeWidget *>(QStringLiteral("treeIlluminant")); }
    QTreeWidget *Instruments() const { return dialog->findChild<QTreeWidget *>(QStringLiteral("treeInstrument")); }
    // Top-level rows 0 and 1 are the handheld and the Lumet, in the order formAsBuilt checks.
    QTreeWidgetItem *Handheld() const { return Instruments()->topLevelItem(0); }
    QTreeWidgetItem *Lumet() const { return Instruments()->topLevelItem(1); }
    QPushButton *Button(const char *name) const { return dialog->findChild<QPushButton *>(QString::fromLatin1(name)); }
    // Asked of the model each time, so the path stays right after f->Make() rebuilds the model.
    QString StorePath() const { return CModelAccess::IlluminantData(*f->model)->FilePath(); }

    // Only the first series is read, and it is cast without a check as a line series. series 0
    // means nothing is plotted.
    Plotted Plot() const
    {
        QChart *chart = dialog->findChild<QChartView *>()->chart();
        Plotted p;
        p.series = chart->series().size();
        p.axes = chart->axes().size();
        // With no series there are no points to read, so points stays empty and only the counts
        // tell the case.
        if (p.series > 0)
            p.points = static_cast<QLineSeries *>(chart->series().first())->pointsVector();
        return p;
    }

    // Returned in display order. With sorting on, this can differ from slot order, which is why
    // tests compare Rows with SlotNames.
    QStringList Rows() const
    {
        QStringList rows;
        for (int i = 0; i < UserList()->topLevelItemCount(); ++i)
            rows << UserList()->topLevelItem(i)->text(0);
        return rows;
    }

    // What the model's slot table lists, in slot order.
    QStringList SlotNames() const
    {
        QStringList names;
        // A slot with a negative Number is left out, so a deleted slot drops from this list, as
        // lumetToUserIlluminant checks for slot 0.
        for (const UserIlluminantSlot &slot : f->model->GetUserIlluminants())
            if (slot.Number >= 0)
                names << slot.Name;
        return names;
    }

    // Matches column 0 exactly and case-sensitively and gives null when nothing matches, so
    // QVERIFY(Row(x)) tests presence.
    QTreeWidgetItem *Row(const QString &name) const
    {
        const QList<QTreeWidgetItem *> found = UserList()->findItems(name, Qt::MatchExactly, 0);
        return found.isEmpty() ? nullptr : found.first();
    }

    // Replaces the store's content with the records and reloads it.
    void Store(const QList<StoreRecord> &records)
    {
        QVERIFY(WriteStore(StorePath(), records));
        CModelAccess::IlluminantData(*f->model)->Initialize();
    }

    void Run(const std::function<void()> &script)
    {
        // Checks that need the open dialog go in the script; checks after Run see the state once
        // it has returned.
        ModalRunner::Run(dialog.get(), [&](QDialog *) { script(); });
    }

    // Three stored measurements; the second at 07:05:02 to show minutes before seconds.
    void SeedLumet()
    {
        // The reset leaves one instrument, index 0, holding the three seeds in order, so child
        // rows 001 to 003 map to LumetSeeds entries 0 to 2.
        VexSim_Reset();
        VexSim_AddInstrument(nullptr);
        for (const VexSimStoredSeed &seed : LumetSeeds())
            VexSim_AddStoredMeasurement(0, &seed);
    }
    // Rebuilt on every call with the same values, so a test can recompute the expected curve after
    // the simulation has been seeded.
    static QList<VexSimStoredSeed> LumetSeeds()
    {
        return {Seed(0.5f, {2023, 4, 5, 6, 7, 8}), Seed(1.5f, {2023, 5, 6, 7, 5, 2}),
                Seed(2.5f, {2023, 6, 7, 8, 9, 10})};
    }

    QString File(const QString &name) const { return files.path() + QLatin1Char('/') + name; }

private slots:
    void init()
    {
        f.reset(new ModelFixture);
        QVERIFY(f->Make());
        sleeps.clear();
        // Replaces real waiting with recording, so tests run without delay and can count the
        // waits.
        CModelAccess::TanoController(*f->model)->SetSleepFunction([this](unsigned long ms) { sleeps << ms; });
        // The simulation is reset before the dialog is built, so the dialog never sees a previous
        // test's instruments.
        VexSim_Reset();
        dialog.reset(new CVCIlluminantSetting(f->model.get(), nullptr));
    }

    void cleanup()
    {
        // The dialog goes first, then the model, then the simulation state, so the next test
        // starts with an empty bus.
        dialog.reset();
        f.reset();
        VexSim_Reset();
    }

    void form_data()
    {
        // Each row gives an object name and class that VerifyFormObject looks for in the dialog.
        AddFormObjectRows({
            {"groupIlluminant", "QGroupBox"},  {"treeIlluminant", "QTreeWidget"}, {"pushDataImport", "QPushButton"},
            {"groupInstrument", "QGroupBox"},  {"treeInstrument", "QTreeWidget"}, {"groupSpectral", "QGroupBox"},
            {"vLayoutSpectral", "QVBoxLayout"}, {"line", "QFrame"},               {"hLayoutFooter", "QHBoxLayout"},
            {"pushFileImport", "QPushButton"}, {"pushFileExport", "QPushButton"}, {"cancelButton", "QPushButton"}});
    }
    void form()
    {
        VerifyFormObject(dialog.get());
    }

    void formAsBuilt()
    {
        // The size is the one the dialog is built with; plotTextsWhole relies on it as the "own
        // size" case.
        QCOMPARE(dialog->size(), QSize(792, 655));
        QCOMPARE(Instruments()->topLevelItemCount(), 2);
        const QStringList names = {QStringLiteral("Brisa"), QStringLiteral("Lumet")};
        for (int i = 0; i < 2; ++i) {
            QTreeWidgetItem *entry = Instruments()->topLevelItem(i);
            QCOMPARE(entry->text(0), names.at(i));
            // Both instruments start unchecked and labelled "Disconnect" until a check connects
            // them.
            QCOMPARE(entry->text(1), QStringLiteral("Disconnect"));
            QVERIFY(entry->flags() & Qt::ItemIsUserCheckable);
            QCOMPARE(entry->checkState(0), Qt::Unchecked);
        }
        QCOMPARE(UserList()->columnCount(), 3);
        QCOMPARE(UserList()->headerItem()->text(2), QStringLiteral("Date"));
        QVERIFY(UserList()->isSortingEnabled());
        // CustomContextMenu routes right-clicks to treeIlluminantMenu, which deleteRows calls
        // directly.
        QCOMPARE(UserList()->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(Button("pushDataImport")->text(), QStringLiteral("<<"));
        // autoDefault off keeps the copy button from becoming the dialog's default button when it
        // has focus.
        QVERIFY(!Button("pushDataImport")->autoDefault());
        auto *layout = dialog->findChild<QVBoxLayout *>(QStringLiteral("vLayoutSpectral"));
        QCOMPARE(layout->count(), 1);
        QVERIFY(qobject_cast<QChartView *>(layout->itemAt(0)->widget()));
        QVERIFY(qobject_cast<QDialogButtonBox *>(Button("cancelButton")->parentWidget()));
    }

    void lumet()
    {
        SeedLumet();
        const QList<VexSimStoredSeed> seeds = LumetSeeds();
        Run([&] {
            // Checking the row connects and lists each stored measurement as a child numbered from
            // 001, and the status text shows the serial.
            Lumet()->setCheckState(0, Qt::Checked);
            QCOMPARE(Lumet()->text(1), QStringLiteral("Connect : 12345678"));
            QCOMPARE(Lumet()->childCount(), 3);
            QCOMPARE(Lumet()->child(0)->text(0), QStringLiteral("001"));
            QCOMPARE(Lumet()->child(0)->text(1), QStringLiteral("2023/04/05 06:07:08"));
            QCOMPARE(Lumet()->child(1)->text(1), QStringLiteral("2023/05/06 07:05:02"));
            QCOMPARE(Lumet()->child(2)->text(0), QStringLiteral("003"));

            // Child 1 is seed 1, so point 40 (500 nm) reads entry 140: 1.5*(1+1.4)*1000 = 3600.
            Instruments()->setCurrentItem(Lumet()->child(1));
            Plotted p = Plot();
            QCOMPARE(p.points.size(), 97);
            for (int i = 0; i < 97; ++i) {
                QCOMPARE(p.points.at(i).x(), 300.0 + 5 * i);
                QCOMPARE(p.points.at(i).y(), SeedValue(seeds.at(1), i));
            }
            // Selecting the Lumet entry itself, not a measurement, leaves the chart empty.
            Instruments()->setCurrentItem(Lumet());
            QCOMPARE(Plot().series, 0);

            Instruments()->setCurrentItem(Lumet()->child(2));
            // Unchecking with child 2 current drops the children, but the last curve stays. At 780
            // nm it reads entry 420: 2.5*5.2*1000 = 13000.
            Lumet()->setCheckState(0, Qt::Unchecked);
            QCOMPARE(Lumet()->childCount(), 0);
            QCOMPARE(Lumet()->text(1), QStringLiteral("Disconnect"));
            p = Plot();
            QCOMPARE(p.points.size(), 97);
            QCOMPARE(p.points.at(96).y(), SeedValue(seeds.at(2), 96));
        });
        QVERIFY(f->window->errors.isEmpty());
        // Every handle the libraries opened must be closed once the dialog has returned.
        QCOMPARE(VexSim_OpenHandleCount(), 0);
    }

    // The Lumet's first stored light and the handheld's light are one lamp as the simulated instruments come:
    // plotted in mW/(m2 nm), they give one curve, at a lamp's level.
    void lumetAndHandheldPlotOneLight()
    {
        VexSim_AddInstrument(nullptr);
        // Uses the simulation's own default records, not LumetSeeds, so the two instruments
        // describe one lamp.
        VexSim_AddDefaultStoredMeasurements(0);
        Run([&] {
            Lumet()->setCheckState(0, Qt::Checked);
            QVERIFY(Lumet()->childCount() > 0);
            Instruments()->setCurrentItem(Lumet()->child(0));
            const QVector<QPointF> lumet = Plot().points;
            Handheld()->setCheckState(0, Qt::Checked);
            Instruments()->setCurrentItem(Handheld());
            const QVector<QPointF> handheld = Plot().points;
            QCOMPARE(lumet.size(), 97);
            QCOMPARE(handheld.size(), 97);
            // Starts at index 12 (360 nm) because the Lumet record is 0 below 360 nm. Each point
            // must agree within 1% of the Lumet value.
            for (int i = (360 - 300) / 5; i < 97; ++i)
                QVERIFY2(std::abs(handheld.at(i).y() - lumet.at(i).y()) <= 0.01 * lumet.at(i).y(),
                         qPrintable(QStringLiteral("%1 nm: handheld %2, Lumet %3")
                                        .arg(lumet.at(i).x()).arg(handheld.at(i).y()).arg(lumet.at(i).y())));
            // Index 52 is 560 nm. Values scaled by 1000 in either direction would fall outside 2
            // to 20.
            const double at560 = lumet.at((560 - 300) / 5).y();
            QVERIFY2(at560 > 2 && at560 < 20, qPrintable(QString::number(at560)));
        });
    }

    void lumetFailures_data()
    {
        QTest::addColumn<bool>("instrument");
        QTest::addColumn<int>("message");
        QTest::addColumn<bool>("checked");
        // With an instrument but nothing stored, the row stays checked and lists nothing. With no
        // instrument, the row unchecks again. Each case raises exactly one error, with its own
        // code.
        QTest::newRow("nothing stored") << true << 13 << true;
        QTest::newRow("no instrument") << false << 11 << false;
    }
    void lumetFailures()
    {
        QFETCH(bool, instrument);
        QFETCH(int, message);
        QFETCH(bool, checked);
        VexSim_Reset();
        if (instrument)
            VexSim_AddInstrument(nullptr);
        Run([&] {
            Lumet()->setCheckState(0, Qt::Checked);
            QCOMPARE(f->window->errors, QList<int>{message});
            QCOMPARE(Lumet()->checkState(0) == Qt::Checked, checked);
            QCOMPARE(Lumet()->childCount(), 0);
            // Only a row that failed to stay checked must read "Disconnect" again.
            if (!checked)
                QCOMPARE(Lumet()->text(1), QStringLiteral("Disconnect"));
        });
        QCOMPARE(VexSim_OpenHandleCount(), 0);
    }

    void handheld_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("text");
        // Each model code is shown by name with the serial in brackets, while column 0 keeps the
        // first handheld's label whatever the model.
        QTest::newRow("Brisa") << 100 << "Connect : Brisa(1234567)";
        QTest::newRow("Calen") << 200 << "Connect : Calen(1234567)";
        QTest::newRow("Calen BT2") << 210 << "Connect : Calen BT2(1234567)";
    }
    void handheld()
    {
        QFETCH(int, model);
        QFETCH(QString, text);
        PellSim_SetModelCode(model);
        float values[97];
        for (int i = 0; i < 97; ++i)
            values[i] = 0.25f * float(i);
        PellSim_SetUserIlluminant(values);
        Run([&] {
            Handheld()->setCheckState(0, Qt::Checked);
            QCOMPARE(Handheld()->text(1), text);
            QCOMPARE(Handheld()->text(0), QStringLiteral("Brisa"));
            // The operation state is 3 while the handheld is connected and returns to 0 after the
            // dialog closes.
            QCOMPARE(f->model->GetOperationState(), 3);
            const Plotted p = Plot();
            QCOMPARE(p.points.size(), 97);
            QCOMPARE(p.points.at(40), QPointF(500.0, double(values[40])));
            // Clearing the log inside the script leaves only the calls made while closing, so the
            // close call below comes from the dialog's shutdown.
            PellSim_ClearCallLog();
        });
        QVERIFY(QString::fromLatin1(PellSim_CallLog()).contains(QStringLiteral("ZUCloseDevice")));
        QCOMPARE(Handheld()->checkState(0), Qt::Unchecked);
        QCOMPARE(f->model->GetOperationState(), 0);
        // Exactly one wait of 1000 ms passes through the hook for one connect and close.
        QCOMPARE(sleeps, QVector<unsigned long>{1000});
        QVERIFY(f->window->errors.isEmpty());
    }

    void handheldAbsent()
    {
        // With no handheld present, connecting fails. The stored record is plotted on open, so
        // series 1 before the attempt shows that the failure clears the chart.
        PellSim_SetPresent(0);
        Store({Named(QStringLiteral("Kept"))});
        Run([&] {
            QCOMPARE(Plot().series, 1);
            Handheld()->setCheckState(0, Qt::Checked);
            QCOMPARE(f->window->errors, QList<int>{10});
            QCOMPARE(Handheld()->checkState(0), Qt::Unchecked);
            QCOMPARE(Handheld()->text(1), QStringLiteral("Disconnect"));
            QCOMPARE(Plot().series, 0);
        });
    }

    // A Calen BT2's spectrum is a Calen's: listed, suggested and written as such.
    void copyFromCalenBt2()
    {
        // Model code 210. The save dialog's suggested name keeps the full model name, while the
        // exported INSTRUMENTATION line and the list's source column use the base model.
        PellSim_SetModelCode(210);
        ScriptedPresenter script;
        script.ExpectSaveFile(QStringLiteral("Save"), File(QStringLiteral("bt2.uid2")));
        Run([&] {
            Handheld()->setCheckState(0, Qt::Checked);
            // Copying with the handheld connected adds a row named UserIlluminant1 from the
            // handheld's spectrum.
            Button("pushDataImport")->click();
            QCOMPARE(Rows(), QStringList{QStringLiteral("UserIlluminant1")});
            QCOMPARE(UserList()->topLevelItem(0)->text(1), QStringLiteral("Calen"));
            Button("pushFileExport")->click();
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QVERIFY(script.Calls().first().folder.endsWith(QStringLiteral("/Calen BT2.uid2")));
        QVERIFY(ReadText(File(QStringLiteral("bt2.uid2")))
                    .contains(QStringLiteral("#INSTRUMENTATION,Velmar Ostrand Calen\n")));
        // The device is closed, and the operation state is back to 0, once the dialog has
        // returned.
        QVERIFY(QString::fromLatin1(PellSim_CallLog()).contains(QStringLiteral("ZUCloseDevice")));
        QCOMPARE(f->model->GetOperationState(), 0);
    }

    // A Lumet light source becomes a user illuminant, is renamed, exported and deleted.
    void lumetToUserIlluminant()
    {
        SeedLumet();
        const QString exported = File(QStringLiteral("lumet.uid2"));
        ScriptedPresenter script;
        script.ExpectSaveFile(QStringLiteral("Save"), exported);
        script.ExpectAsk(QStringLiteral("Do you want to delete Illuminant Data?"), QMessageBox::Yes);
        Run([&] {
            Lumet()->setCheckState(0, Qt::Checked);
            Instruments()->setCurrentItem(Lumet()->child(1));
            Button("pushDataImport")->click();
            QCOMPARE(Rows(), QStringList{QStringLiteral("UserIlluminant1")});
            // The copy does not select the new row, so the test selects it before renaming.
            QVERIFY(!UserList()->currentItem());

            UserList()->setCurrentItem(UserList()->topLevelItem(0));
            // Opens the in-place editor on the current row; the editor is then found among the
            // viewport's children.
            dialog->RenameIlluminantData();
            auto *editor = UserList()->viewport()->findChild<QLineEdit *>();
            QVERIFY(editor);
            editor->setText(QStringLiteral("Window"));
            QTest::keyClick(editor, Qt::Key_Return);
            QCoreApplication::processEvents(); // the delegate commits from a queued call
            QCOMPARE(Rows(), QStringList{QStringLiteral("Window")});

            Button("pushFileExport")->click();
            // Deleting asks the scripted question, answered Yes, and removes the row.
            dialog->DeleteIlluminantData();
            QCOMPARE(UserList()->topLevelItemCount(), 0);
            // Clearing the log here leaves only the events of closing the dialog for the count
            // below.
            VexSim_ClearLog();
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QVERIFY(script.Calls().first().folder.endsWith(QStringLiteral("/Window.uid2")));

        EnvironLightData read;
        QCOMPARE(CIODataFile::ReadEnvironmentLightData(&read, exported, 0), 0);
        QCOMPARE(read.Source, 3);
        // The date is seed 1's six fields packed as year, month, day, hour, minute, second:
        // 2023,5,6,7,5,2 becomes 20230506070502.
        QCOMPARE(read.Date, QStringLiteral("20230506070502"));
        QVERIFY(ReadText(exported).contains(QStringLiteral("#INSTRUMENTATION,Velmar Ostrand Lumet\n")));

        // The deleted row's slot has a negative Number, which is why SlotNames skips it.
        QVERIFY(f->model->GetUserIlluminants()[0].Number < 0);
        QCOMPARE(f->model->GetOperationState(), 0);
        QCOMPARE(VexSim_RemoteMode(0), 0);
        QVERIFY(!VexSim_IsInterfaceOpen(0));
        QVERIFY(!VexSim_IsInterfaceOpen(1));
        int closes = 0;
        // Counts close events in the log. The two expected closes match the two interfaces checked
        // shut just above.
        for (int i = 0; i < VexSim_LogCount(); ++i) {
            VexSimLogEntry entry{};
            VexSim_LogEntry(i, &entry);
            closes += entry.event == VEXSIM_LOG_CLOSE;
        }
        QCOMPARE(closes, 2);
    }

    void renamedSurvivesRestart()
    {
        Store({Named(QStringLiteral("Old"))});
        // Editing the item text is enough to store the rename. The dialog is dropped before Make
        // rebuilds the model from the file on disk.
        Run([&] { UserList()->topLevelItem(0)->setText(0, QStringLiteral("New")); });
        dialog.reset();
        QVERIFY(f->Make());
        QCOMPARE(SlotNames(), QStringList{QStringLiteral("New")});
    }

    void copyNaming_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("added");
        QTest::newRow("none") << QStringList() << "UserIlluminant1";
        // The name is UserIlluminant plus the lowest number not taken: with 1 and 3 stored, the
        // copy gets 2.
        QTest::newRow("1 and 3 taken") << QStringList{"UserIlluminant1", "UserIlluminant3"} << "UserIlluminant2";
    }
    void copyNaming()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, added);
        QList<StoreRecord> records;
        for (const QString &name : stored)
            records << Named(name);
        Store(records);
        Run([&] {
            Handheld()->setCheckState(0, Qt::Checked);
            Button("pushDataImport")->click();
            QCOMPARE(UserList()->topLevelItemCount(), stored.size() + 1);
            QVERIFY(Row(added));
            QVERIFY(!UserList()->currentItem());
            // The new record takes the last slot in slot order.
            QCOMPARE(SlotNames().last(), added);
        });
    }

    void fiveRowsDisableImport()
    {
        QList<StoreRecord> records;
        // Four stored records plus one copy make five. At five, both ways of adding are disabled.
        for (int i = 0; i < 4; ++i)
            records << Named(QStringLiteral("Light%1").arg(i));
        Store(records);
        ScriptedPresenter script;
        script.ExpectAsk(QString(), QMessageBox::Yes);
        Run([&] {
            QVERIFY(Button("pushDataImport")->isEnabled());
            Handheld()->setCheckState(0, Qt::Checked);
            Button("pushDataImport")->click();
            QCOMPARE(UserList()->topLevelItemCount(), 5);
            QVERIFY(!Button("pushDataImport")->isEnabled());
            QVERIFY(!Button("pushFileImport")->isEnabled());
            UserList()->setCurrentItem(UserList()->topLevelItem(0));
            // Delete on the dialog removes the current row after the question, answered Yes, and
            // one free place enables both buttons again.
            QTest::keyClick(dialog.get(), Qt::Key_Delete);
            QCOMPARE(UserList()->topLevelItemCount(), 4);
            QVERIFY(Button("pushDataImport")->isEnabled());
            QVERIFY(Button("pushFileImport")->isEnabled());
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
    }

    void copyWithoutInstrumentRow()
    {
        Store({Named(QStringLiteral("A"))});
        const ino_t before = Inode(StorePath());
        Run([&] {
            // With no instrument checked and no current row, copying adds nothing. The unchanged
            // inode and empty error list show the store was not written.
            UserList()->setCurrentItem(nullptr);
            Button("pushDataImport")->click();
            QCOMPARE(UserList()->topLevelItemCount(), 1);
        });
        QCOMPARE(Inode(StorePath()), before);
        QVERIFY(f->window->errors.isEmpty());
    }

    void writeFailures_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::newRow("copy") << "copy";
        QTest::newRow("delete") << "delete";
        QTest::newRow("rename") << "rename";
    }
    void writeFailures()
    {
        QFETCH(QString, operation);
        Store({Named(QStringLiteral("Kept"))});
        ScriptedPresenter script;
        if (operation == QLatin1String("delete"))
            script.ExpectAsk(QString(), QMessageBox::Yes);
        Run([&] {
            // Replacing the store file with a directory at the same path makes the next write
            // fail.
            QVERIFY(QFile::remove(StorePath()));
            QVERIFY(QDir().mkpath(StorePath()));
            if (operation == QLatin1String("copy")) {
                Handheld()->setCheckState(0, Qt::Checked);
                Button("pushDataImport")->click();
            } else if (operation == QLatin1String("delete")) {
                QTest::keyClick(dialog.get(), Qt::Key_Delete);
            } else {
                UserList()->topLevelItem(0)->setText(0, QStringLiteral("Renamed"));
                // Gives queued handling a chance to run, so the rename's write happens before the
                // checks.
                QCoreApplication::processEvents();
            }
            // Each operation reports one error, and the rows shown still match the model's slots,
            // with no row left that the store lacks.
            QCOMPARE(f->window->errors, QList<int>{2});
            QCOMPARE(Rows(), SlotNames());
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
    }

    // Delete, rename and export act on the rows the user sees, also right after an import.
    void deleteAfterImportKeepsImported()
    {
        Store({Named(QStringLiteral("A"))});
        const QString b = File(QStringLiteral("B.uid2"));
        QVERIFY(WriteText(b, Uid2(QStringLiteral("20230101000000"), 5.0f)));
        ScriptedPresenter script;
        script.ExpectOpenFile(QStringLiteral("Open"), b);
        script.ExpectAsk(QString(), QMessageBox::Yes);
        Run([&] {
            // A is current when the dialog opens. After B is imported, Delete removes A, the row
            // the user sees as current, not the imported B.
            QCOMPARE(UserList()->currentItem(), Row(QStringLiteral("A")));
            Button("pushFileImport")->click();
            QTest::keyClick(dialog.get(), Qt::Key_Delete);
            QCOMPARE(Rows(), QStringList{QStringLiteral("B")});
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(SlotNames(), QStringList{QStringLiteral("B")});
    }

    void exportAfterCopyNamesVisibleRow()
    {
        SeedLumet();
        Store({Named(QStringLiteral("A"))});
        const QString path = File(QStringLiteral("row3.uid"));
        ScriptedPresenter script;
        // The chosen .uid filter writes plain value lines. The suggestion names the Lumet
        // measurement by its three-digit number.
        script.ExpectSaveFile(QStringLiteral("Save"), path, QStringLiteral("uid File (*.uid)"));
        Run([&] {
            Lumet()->setCheckState(0, Qt::Checked);
            Instruments()->setCurrentItem(Lumet()->child(2));
            Button("pushDataImport")->click();
            Button("pushFileExport")->click();
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QVERIFY(script.Calls().first().folder.endsWith(QStringLiteral("/Lumet_003.uid2")));
        const QStringList lines = ReadText(path).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 97);
        // The last line is seed 2 at 780 nm, 13000, written with four decimals.
        QCOMPARE(lines.at(96), QString::number(SeedValue(LumetSeeds().at(2), 96), 'f', 4));
    }

    void renameAfterImportRenamesVisibleRow()
    {
        Store({Named(QStringLiteral("A"))});
        const QString b = File(QStringLiteral("B.uid2"));
        QVERIFY(WriteText(b, Uid2(QStringLiteral("20230101000000"), 5.0f)));
        ScriptedPresenter script;
        script.ExpectOpenFile(QStringLiteral("Open"), b);
        Run([&] {
            Button("pushFileImport")->click();
            // Renaming A after importing B keeps slot order: A's slot, now C, stays first and B
            // stays second.
            Row(QStringLiteral("A"))->setText(0, QStringLiteral("C"));
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(SlotNames(), (QStringList{QStringLiteral("C"), QStringLiteral("B")}));
    }

    void import_data()
    {
        QTest::addColumn<QString>("stored");   // a row of that name, or none
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("message");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("dateColumn"); // of the imported row
        QTest::addColumn<QString>("storedDate");
        QTest::addColumn<QString>("reason"); // the refusal box's line
        const QString slashed = QStringLiteral("2023/05/06 07:08:09");
        const QString unknown = QStringLiteral(": not an illuminant data file of a known format");
        QTest::newRow("uid2") << "" << "Office.uid2" << Uid2("20230506070809", 2.0f) << 0 << QStringList{"Office"}
                              << slashed << "20230506070809" << "";
        // Import takes the row name from the file's base name, and names differing only in case
        // are kept as separate rows here.
        QTest::newRow("other case") << "Office" << "office.uid2" << Uid2("20230506070809", 2.0f) << 0
                                    << QStringList{"Office", "office"} << slashed << "20230506070809" << "";
        // Of no kind the program reads, not damaged, whatever the file holds.
        QTest::newRow("no extension") << "" << "noext" << Uid2("20230506070809", 2.0f) << 14 << QStringList()
                                      << "" << "" << "noext" + unknown;
        // A file literally named uid2 has no extension and is refused like any other extensionless
        // file, whatever it holds.
        QTest::newRow("no extension, named uid2") << "" << "uid2" << Uid2("20230506070809", 2.0f) << 14
                                                  << QStringList() << "" << "" << "uid2" + unknown;
        QTest::newRow("no spectrum block") << "" << "Empty.uid2" << Uid2("20230506070809", 2.0f, false) << 14
                                           << QStringList() << "" << "" << "Empty.uid2: no complete spectrum";
        // A creation time written with slashes is stored as 14 digits and shown with slashes.
        QTest::newRow("slashed date") << "" << "Slash.uid2" << Uid2(slashed, 2.0f) << 0 << QStringList{"Slash"}
                                      << slashed << "20230506070809" << "";
        // A date that is not a time is stored as written and shows an empty date column.
        QTest::newRow("date yesterday") << "" << "Old.uid2" << Uid2("yesterday", 2.0f) << 0 << QStringList{"Old"}
                                        << "" << "yesterday" << "";
    }
    void import()
    {
        QFETCH(QString, stored);
        QFETCH(QString, fileName);
        QFETCH(QString, content);
        QFETCH(int, message);
        QFETCH(QStringList, rows);
        QFETCH(QString, dateColumn);
        QFETCH(QString, storedDate);
        QFETCH(QString, reason);
        if (!stored.isEmpty())
            Store({Named(stored)});
        const QString path = File(fileName);
        QVERIFY(WriteText(path, content));
        ScriptedPresenter script;
        script.ExpectOpenFile(QStringLiteral("Open"), path);
        Run([&] {
            Button("pushFileImport")->click();
            QCOMPARE(Rows(), rows);
            if (!rows.isEmpty())
                QCOMPARE(Row(rows.last())->text(2), dateColumn);
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        // The open dialog offers both extensions in one filter.
        QCOMPARE(script.Calls().first().filter, QStringLiteral("uid Files (*.uid2 *.uid)"));
        QCOMPARE(f->window->errors, message ? QList<int>{message} : QList<int>());
        // A refused file gives exactly one error code and one detail line, the file name followed
        // by the reason.
        QCOMPARE(f->window->details, message ? QStringList{reason} : QStringList());
        if (!rows.isEmpty()) {
            QCOMPARE(f->model->GetUserLightList().back().Date, storedDate);
            // After a successful import, the last folder becomes the folder the file came from.
            QCOMPARE(f->model->GetLastFolder(), files.path());
        }
    }

    void importOverwrite()
    {
        StoreRecord office = Named(QStringLiteral("Office"), 1);
        Store({office});
        const QString path = File(QStringLiteral("Office.uid"));
        // A .uid file is bare value lines. Base 7 makes value 10 equal 7 + 10*0.5 = 12.
        QVERIFY(WriteText(path, ValueLines(7.0f)));
        const QString question = QStringLiteral("Office already exists. Are you sure you want to overwrite?");
        ScriptedPresenter script;
        script.ExpectOpenFile(QStringLiteral("Open"), path);
        // Answering No brings the open dialog back within the same click. The second pass is
        // answered Yes and overwrites Office.
        script.ExpectAsk(question, QMessageBox::No);
        script.ExpectOpenFile(QStringLiteral("Open"), path);
        script.ExpectAsk(question, QMessageBox::Yes);
        script.ExpectSaveFile(QStringLiteral("Save"), File(QStringLiteral("copy.uid")),
                              QStringLiteral("uid File (*.uid)"));
        Run([&] {
            const QString before = Row(QStringLiteral("Office"))->text(2);
            Button("pushFileImport")->click();
            QCOMPARE(Rows(), QStringList{QStringLiteral("Office")});
            QCOMPARE(Row(QStringLiteral("Office"))->text(1), QStringLiteral("Brisa"));
            // Overwriting keeps the row's date but replaces its values and source, so the source
            // column changes.
            QCOMPARE(Row(QStringLiteral("Office"))->text(2), before);
            QCOMPARE(Plot().points.at(10).y(), 12.0);
            Button("pushFileExport")->click();
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(f->model->GetUserLightList().front().Source, 0);
        QCOMPARE(f->model->GetUserLightList().front().Values[10], 12.0f);
        QVERIFY(script.Calls().last().folder.endsWith(QStringLiteral("/Office.uid2")));
        // Exporting as .uid writes the same bytes the imported .uid file held, although the
        // suggestion ends in .uid2.
        QCOMPARE(ReadText(File(QStringLiteral("copy.uid"))), ReadText(path));
    }

    void rename_data()
    {
        QTest::addColumn<QStringList>("stored"); // the first row is renamed
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("message");
        const QString hundred(100, QLatin1Char('n'));
        const QStringList mine{QStringLiteral("Mine")};
        // Names must be 1 to 100 characters. Empty and 101 characters are refused with one code, a
        // question mark with another, and the row keeps its old name.
        QTest::newRow("empty") << mine << "" << "Mine" << 6;
        QTest::newRow("101 characters") << mine << QString(101, 'n') << "Mine" << 6;
        QTest::newRow("100 characters") << mine << hundred << hundred << 0;
        QTest::newRow("question mark") << mine << "a?b" << "Mine" << 47;
        // Against other names, rename compares case-insensitively and adds the lowest free -N
        // suffix. office-1 counts as taken, so Office becomes Office-2.
        QTest::newRow("other case") << QStringList{"Mine", "Office"} << "OFFICE" << "OFFICE-1" << 0;
        QTest::newRow("next suffix") << QStringList{"Mine", "Office", "office-1"} << "Office" << "Office-2" << 0;
    }
    void rename()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, message);
        QList<StoreRecord> records;
        for (const QString &name : stored)
            records << Named(name);
        Store(records);
        Run([&] {
            Row(stored.first())->setText(0, typed);
            QVERIFY(Row(shown));
            // The renamed row keeps UserRole data 0, and slot 0 carries the name shown.
            QCOMPARE(Row(shown)->data(0, Qt::UserRole).toInt(), 0);
            QCOMPARE(SlotNames().first(), shown);
        });
        QCOMPARE(f->window->errors, message ? QList<int>{message} : QList<int>());
    }

    void execDoesNotRewriteStore()
    {
        Store({Named(QStringLiteral("A")), Named(QStringLiteral("B"))});
        const ino_t before = Inode(StorePath());
        QVERIFY(before != 0);
        // Opening and closing the dialog twice with no change leaves the same file in place.
        Run([] {});
        Run([] {});
        QCOMPARE(Inode(StorePath()), before);
    }

    void exportSuggestion_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("suggested"); // empty: no file dialog
        QTest::newRow("user list") << "user" << "Mine.uid2";
        // With no current user row, or with the Lumet entry rather than a measurement selected,
        // export shows no save dialog at all.
        QTest::newRow("user list without current row") << "user none" << "";
        QTest::newRow("Brisa") << "Brisa" << "Brisa.uid2";
        QTest::newRow("Calen") << "Calen" << "Calen.uid2";
        QTest::newRow("Lumet row") << "Lumet" << "Lumet_003.uid2";
        QTest::newRow("Lumet entry") << "Lumet entry" << "";
    }
    void exportSuggestion()
    {
        QFETCH(QString, source);
        QFETCH(QString, suggested);
        Store({Named(QStringLiteral("Mine"))});
        SeedLumet();
        // Model code 100 for the first handheld case, 200 for all others, which fixes the name
        // suggested for the handheld.
        PellSim_SetModelCode(source == QLatin1String("Brisa") ? 100 : 200);
        const QString path = File(QStringLiteral("out.uid2"));
        // The suggestion is built in the last folder used; after saving, the last folder becomes
        // the temporary directory.
        const QString start = f->model->GetLastFolder();
        QVERIFY(QDir(start).exists());
        ScriptedPresenter script;
        if (!suggested.isEmpty())
            script.ExpectSaveFile(QStringLiteral("Save"), path);
        Run([&] {
            if (source == QLatin1String("user none")) {
                UserList()->setCurrentItem(nullptr);
            } else if (source == QLatin1String("Brisa") || source == QLatin1String("Calen")) {
                Handheld()->setCheckState(0, Qt::Checked);
            } else if (source.startsWith(QLatin1String("Lumet"))) {
                Lumet()->setCheckState(0, Qt::Checked);
                Instruments()->setCurrentItem(source == QLatin1String("Lumet") ? Lumet()->child(2) : Lumet());
            }
            Button("pushFileExport")->click();
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        if (suggested.isEmpty())
            return;
        const ScriptedPresenter::Call &call = script.Calls().first();
        QCOMPARE(call.folder, start + QLatin1Char('/') + suggested);
        QCOMPARE(call.filter, QStringLiteral("uid2 File (*.uid2);;uid File (*.uid)"));
        QVERIFY(ReadText(path).startsWith(QStringLiteral("#DATA_IDENTIFIER,ENVIRON_LIGHT_DATA\n")));
        QCOMPARE(f->model->GetLastFolder(), files.path());
    }

    void plot_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("points");
        QTest::newRow("300/5/780") << 300 << 5 << 780 << 97;
        // An end past 780 still gives 97 points, one per stored value. A zero or negative pitch,
        // or a start above the end, gives no series and no axes.
        QTest::newRow("300/5/1000") << 300 << 5 << 1000 << 97;
        QTest::newRow("pitch 0") << 300 << 0 << 780 << 0;
        QTest::newRow("pitch -5") << 300 << -5 << 780 << 0;
        QTest::newRow("780/5/300") << 780 << 5 << 300 << 0;
    }
    void plot()
    {
        QFETCH(int, start);
        QFETCH(int, step);
        QFETCH(int, end);
        QFETCH(int, points);
        Store({{QStringLiteral("Odd"), QStringLiteral("20230506070809"), 1, start, step, end, 0.5f}});
        Run([&] {
            const Plotted p = Plot();
            if (points == 0) {
                QCOMPARE(p.series, 0);
                QCOMPARE(p.axes, 0);
                return;
            }
            QCOMPARE(p.points.size(), points);
            // With base 0.5 rising by 1, the points run from (300, 0.5) to (780, 96.5).
            QCOMPARE(p.points.first(), QPointF(300.0, 0.5));
            QCOMPARE(p.points.last(), QPointF(780.0, 96.5));
            QChart *chart = dialog->findChild<QChartView *>()->chart();
            auto *x = qobject_cast<QValueAxis *>(chart->axes(Qt::Horizontal).value(0));
            auto *y = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).value(0));
            QVERIFY(x && y);
            // Nine wavelength ticks put a label every 60 nm from 300 to 780, and ten ticks on the
            // irradiance axis.
            QCOMPARE(x->tickCount(), 9);
            QCOMPARE(y->tickCount(), 10);
            QCOMPARE(x->titleText(), QStringLiteral("Wavelength (nm)"));
            QCOMPARE(y->titleText(), QStringLiteral("Spectral Irradiance (mW/m2/nm)"));
            QCOMPARE(x->labelFormat(), QStringLiteral("%d"));
            QCOMPARE(y->labelFormat(), QStringLiteral("%.4f"));
            // Weight 50 is Qt 5's normal weight, so neither axis title is drawn bold.
            QCOMPARE(x->titleFont().weight(), 50);
            QCOMPARE(y->titleFont().weight(), 50);
        });
    }

    // With the program's font the plot draws both axis titles, its 9 wavelengths and its 10 irradiance labels
    // whole, inside the view and apart: at the dialog's own size and at the smallest the user can make it.
    void plotTextsWhole_data()
    {
        QTest::addColumn<bool>("smallest");
        QTest::newRow("own size") << false;
        QTest::newRow("smallest size") << true;
    }
    void plotTextsWhole()
    {
        QFETCH(bool, smallest);
        // The font object lives until the test ends, and the dialog is rebuilt after it so the
        // dialog is created under that font.
        chartprobe::ProgramFont font;
        dialog.reset(new CVCIlluminantSetting(f->model.get(), nullptr));
        Store({{QStringLiteral("Odd"), QStringLiteral("20230506070809"), 1, 300, 5, 780, 0.5f}});
        QStringList expected = {QStringLiteral("Wavelength (nm)"), QStringLiteral("Spectral Irradiance (mW/m2/nm)")};
        for (int nm = 300; nm <= 780; nm += 60)
            expected << QString::number(nm);
        // The plotted values run from 0.5 to 96.5.
        for (int i = 0; i < 10; ++i)
            expected << QString::asprintf("%.4f", 0.5 + i * 96.0 / 9);
        // Both lists are sorted, so the comparison ignores the order in which the texts are drawn.
        expected.sort();
        QStringList texts;
        QString problems;
        Run([&] {
            auto *view = dialog->findChild<QChartView *>();
            QVERIFY(view);
            QCOMPARE(view->chart()->series().size(), 1);
            if (smallest)
                dialog->resize(1, 1);
            const auto settled = [&] {
                const QList<chartprobe::DrawnText> drawn = chartprobe::AxisTexts(view);
                texts = chartprobe::Texts(drawn);
                problems = chartprobe::Problems(view, drawn);
                QStringList sorted = texts;
                sorted.sort();
                return problems.isEmpty() && sorted == expected;
            };
            // Retries until the layout settles or the timeout ends. The last texts and problems
            // are kept for the failure message.
            QTRY_VERIFY2(settled(), qPrintable(problems + QLatin1String(" | ") + texts.join(QLatin1Char(' '))));
        });
    }

    void deleteRows()
    {
        // B has an empty date and values starting at 40, so its plot is told apart from A's.
        Store({Named(QStringLiteral("A")), {QStringLiteral("B"), QString(), 1, 300, 5, 780, 40.0f}});
        ScriptedPresenter script;
        script.ExpectAsk(QStringLiteral("Do you want to delete Illuminant Data?"), QMessageBox::No);
        script.ExpectMenu(QString(), QStringLiteral("Delete"));
        script.ExpectAsk(QString(), QMessageBox::Yes);
        script.ExpectAsk(QString(), QMessageBox::Yes);
        Run([&] {
            // The first Delete is answered No and leaves both rows.
            QTest::keyClick(dialog.get(), Qt::Key_Delete);
            QCOMPARE(Rows(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
            UserList()->topLevelItem(0)->setSelected(true);
            // The menu's Delete acts on the selected A after a Yes. B then becomes current and is
            // plotted from 40.
            dialog->treeIlluminantMenu(QPoint(5, 5));
            QCOMPARE(Rows(), QStringList{QStringLiteral("B")});
            QCOMPARE(UserList()->currentItem(), UserList()->topLevelItem(0));
            QCOMPARE(Plot().points.at(0).y(), 40.0);
            QTest::keyClick(dialog.get(), Qt::Key_Delete);
            QCOMPARE(UserList()->topLevelItemCount(), 0);
            QCOMPARE(Plot().series, 0);
            // With no rows left, Delete asks nothing; an extra question would leave the script
            // unfinished.
            QTest::keyClick(dialog.get(), Qt::Key_Delete); // no current row: no question
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QVERIFY(SlotNames().isEmpty());
    }
};

// Builds a main with a widget application, which the dialog and charts need. The class's Q_OBJECT
// sits in this .cpp, hence the moc include after it.
QTEST_MAIN(TestIlluminant)
#include "test_illuminant.moc"
