// The measurement-data save dialog over a model with one stored density measurement: its form, the two
// preparations, the folder and printer lists, the file name, Save's refusals and files, and the upload's end,
// with a fake uploader and against the printer server script.

#include "mainwindow/vcmeasuredatasave.h"

#include "app/helpers.h"
#include "app/messagetables.h"
#include "app/storeconventions.h"
#include "files/measuredataprintersave.h"
#include "mainwindow/printeruploader.h"
#include "formprobe.h"
#include "modelfixture.h"
#include "printerserver.h"
#include "scriptedpresenter.h"
#include "tests/files/refusedwrites.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Passed both to the dialog's Prepare and to ExportDensityMeasureData in Expected, so the file
// Save writes and the reference file carry the same timestamp and can be compared byte for byte.
const QString kDate = QStringLiteral("2024/03/04 05:06:07");

// Looks a child up by object name and stops the whole run with qFatal when it is missing, so every
// caller can dereference the result at once; a renamed widget fails loudly here instead of as a
// null pointer later.
template <typename T> T *Child(QObject *dialog, const char *name)
{
    T *child = dialog->findChild<T *>(QString::fromLatin1(name));
    if (!child)
        qFatal("no %s", name);
    return child;
}

// Folders and printers share this one table; switching the kind radio buttons refills it, so every
// row check goes through here.
QTableWidget *Table(QObject *d)
{
    return Child<QTableWidget>(d, "tableSaveList");
}

// The table's texts row by row.
QList<QStringList> Rows(QObject *d)
{
    QList<QStringList> rows;
    QTableWidget *table = Table(d);
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < table->columnCount(); ++c)
            row << (table->item(r, c) ? table->item(r, c)->text() : QString());
        rows << row;
    }
    return rows;
}

// A file that cannot be opened reads as an empty array; Expected passes that through, and its
// callers reject an empty result with QVERIFY.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when the file opens and every byte is written; used to plant files that Save must or
// must not replace.
bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The password is derived from the name, so a test can tell which printer's password reached Send
// or the returned record: Printer("P3", ...) carries "pw-P3". Without a port the printer gets
// "80".
Setting::PrinterInfo Printer(const QString &name, const QString &address, const QString &port = QStringLiteral("80"))
{
    return {name, QStringLiteral("pw-") + name, address, port};
}

// Records every Send, answers it as told and finishes only when the test says so.
class FakeUploader : public CMeasureDataPrinterSave
{
public:
    // The answer is fixed for the uploader's lifetime; sends points at the test object's list,
    // which outlives every dialog and uploader.
    FakeUploader(QObject *parent, bool answer, QList<QStringList> *sends)
        : CMeasureDataPrinterSave(parent), m_answer(answer), m_sends(sends)
    {
    }
    // Records host, port, password and file path in that order; answering false with a failure
    // detail is how uploadRefused makes an upload fail before it starts, the detail becoming the
    // warning's informative text.
    bool Send(const QString &host, const QString &port, const QString &password, const QString &path) override
    {
        *m_sends << QStringList{host, port, password, path};
        if (!m_answer)
            SetFailureDetail(path + QStringLiteral(": no such file or directory"));
        return m_answer;
    }
    // Stands in for the printer's reply. The detail is set before Finished is emitted so that
    // whatever handles the signal already finds it; uploadEnd expects it as the warning's
    // informative text.
    void Finish(int networkError, int result, const QString &message, const QString &detail = QString())
    {
        SetFailureDetail(detail);
        emit Finished(networkError, result, message);
    }

private:
    // What every Send of this uploader returns.
    bool m_answer;
    // Not owned: the test object's sends list, which init clears before each test function.
    QList<QStringList> *m_sends;
};

} // namespace

// Each test function gets a fresh model fixture with one selected density measurement and a fresh
// temporary directory from init, both dropped again in cleanup.
class TestMeasureDataSave : public QObject
{
    Q_OBJECT

    std::unique_ptr<ModelFixture> f;
    // Holds the folders, the scratch export and the printer server's report; resetting it in
    // cleanup removes them all.
    std::unique_ptr<QTemporaryDir> dir;
    // Every Send of any fake uploader, in call order.
    QList<QStringList> sends;
    // The dialog parents each uploader and may delete it; QPointer turns to null then instead of
    // dangling, which is why uploadEnd can QVERIFY it before use.
    QPointer<FakeUploader> uploader;

    // The fixture owns the model; the pointer is valid only between init and cleanup.
    CModel *Model() { return f->model.get(); }

    // A density chart with one measurement, selected as the density window selects it before saving.
    bool MakeMeasurement()
    {
        // Zero means the chart could not be made and fails init. The measurement below is built on
        // the same SmallGrid so it fits this chart.
        const int chartId = CreateDensityChart(Model(), SmallGrid{1, 2, 3});
        if (chartId == 0)
            return false;
        MeasurementDataSheets measurement;
        measurement.SerialNumber = QStringLiteral("1234567");
        measurement.SheetCount = 1;
        measurement.RecordCount = 6;
        measurement.Sheets = NewMeasurementPages(1);
        measurement.Sheets[0] = MakeSmallMeasurement(MakeSmallSheet(SmallGrid{1, 2, 3}, false), 6);
        // CreateDensityMeasure fills id; a non-zero return fails init.
        int id = 0;
        if (CModelAccess::DocumentData(*Model())->CreateDensityMeasure(&id, chartId, &measurement) != 0)
            return false;
        // Expected exports through the model without naming a measurement, so it relies on this
        // selection as well as the dialog does.
        return Model()->SelectFileID(CModel::KindDensityMeasure, id, chartId) == 0;
    }

    // What Save must write for that measurement.
    QByteArray Expected(int templateFirstNumber)
    {
        // Exported into the temporary directory's root, outside the folders the tests inspect, and
        // removed first so a failed export cannot leave older bytes to be read.
        const QString path = dir->filePath(QStringLiteral("expected.out"));
        QFile::remove(path);
        // Condition block 1 is what the comparison assumes Save uses as well.
        const Setting::MeasureConditionSetting &conditions = *Model()->GetMeasurementCondition(1);
        // Any failure gives an empty array, which callers reject.
        if (Model()->ExportDensityMeasureData(path, kDate, templateFirstNumber, conditions) != 0)
            return QByteArray();
        const QByteArray bytes = ReadAll(path);
        // Removed again so later Expected calls and folder listings start from nothing.
        QFile::remove(path);
        return bytes;
    }

    // Folders and printers are packed from slot 0 and the counts set to the list sizes; by default
    // the folder kind, its first row and automatic transmission. A failed QCOMPARE returns from
    // Store only, but QtTest still records the failure for the running test.
    void Store(const QStringList &folders, const QList<Setting::PrinterInfo> &printers, int kind = 0,
               int selected = 0, bool autoTransmission = true)
    {
        Setting::MeasureDataSave record;
        for (int i = 0; i < folders.size(); ++i)
            record.Folders[i] = folders.at(i);
        for (int i = 0; i < printers.size(); ++i)
            record.Printers[i] = printers.at(i);
        record.FolderCount = folders.size();
        record.PrinterCount = printers.size();
        record.SaveKind = kind;
        record.SelectedIndex = selected;
        record.AutoTransmission = autoTransmission;
        QCOMPARE(Model()->SetMeasureDataSaveSetting(record), 0);
    }

    QString Folder(const QString &name)
    {
        // mkpath also makes nested paths such as "out/inner" and succeeds if the folder is already
        // there.
        const QString path = dir->filePath(name);
        QDir().mkpath(path);
        return path;
    }

    // Where an upload's file is expected to be put: the application data folder, named after the
    // file label, so "P1" gives AppDataDir()/P1.txt.
    QString UploadFile(const QString &label)
    {
        return AppDataDir() + QLatin1Char('/') + label + QStringLiteral(".txt");
    }

    // Every uploader a dialog asks for from now on is a FakeUploader; the newest one is kept in
    // uploader so the test can finish it. cleanup clears the factory, so liveUpload gets the real
    // uploader.
    void UseFakeUploader(bool answer)
    {
        SetPrinterUploaderFactory([this, answer](QObject *parent) {
            auto *fake = new FakeUploader(parent, answer, &sends);
            uploader = fake;
            return fake;
        });
    }

    // Save mode, printer kind, the one printer current, PrintID P1.
    void PrepareUpload(CVCMeasureDataSave &dialog, const Setting::PrinterInfo &printer)
    {
        // The printer kind with its only printer current; the folder "out" is stored too so
        // uploadEnd can check that nothing lands there.
        Store({Folder(QStringLiteral("out"))}, {printer}, 1, 0);
        // Measure kind 1 and template first number 7 give a .txt name, and second number 0 hides
        // the additional name, so the upload file is P1.txt, which liveUpload looks for among the
        // request's parts.
        dialog.Prepare(kDate, 1, 0, 7, 0);
        dialog.SetPrintID(QStringLiteral("P1"));
    }

private slots:
    // A QVERIFY failing here fails the test function before its body runs.
    void init()
    {
        f.reset(new ModelFixture);
        dir.reset(new QTemporaryDir);
        QVERIFY(f->Make());
        QVERIFY(MakeMeasurement());
        // Cleared here rather than in cleanup so every test function starts counting Sends from
        // zero.
        sends.clear();
    }
    void cleanup()
    {
        // Cleared first so no fake uploader outlives the function that installed it.
        SetPrinterUploaderFactory(nullptr);
        f.reset();
        dir.reset();
    }

    // The dialog's widgets and layouts by object name and class, the rows form runs over.
    void form_data()
    {
        AddFormObjectRows({{"groupSaveLocation", "QGroupBox"},
                           {"radioFolder", "QRadioButton"},
                           {"radioPrinter", "QRadioButton"},
                           {"tableSaveList", "QTableWidget"},
                           {"pushDelete", "QPushButton"},
                           {"pushAdd", "QPushButton"},
                           {"groupFileName", "QGroupBox"},
                           {"labelName", "QLabel"},
                           {"labelSaveFileName", "QLabel"},
                           {"labelPrintID", "QLabel"},
                           {"editPrintID", "QLineEdit"},
                           {"labelAddFileName", "QLabel"},
                           {"editAddFileName", "QLineEdit"},
                           {"groupAutomaticTransmission", "QGroupBox"},
                           {"checkAutoSave", "QCheckBox"},
                           {"line_3", "QFrame"},
                           {"hLayoutFooter", "QHBoxLayout"},
                           {"okButton", "QPushButton"},
                           {"pushSave", "QPushButton"},
                           {"cancelButton", "QPushButton"}});
    }
    // The object name is checked apart from the widget rows.
    void form()
    {
        CVCMeasureDataSave dialog(Model());
        QCOMPARE(dialog.objectName(), QStringLiteral("MeasureDataSaveDialog"));
        VerifyFormObject(&dialog);
    }

    // The state straight after construction, before any preparation: folder kind, automatic
    // sending checked, and a table with no columns, since columns only come when the table is
    // filled.
    void formAsBuilt()
    {
        CVCMeasureDataSave dialog(Model());
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save Measurement data"));
        QCOMPARE(dialog.size(), QSize(600, 550));
        QVERIFY(Child<QRadioButton>(&dialog, "radioFolder")->isChecked());
        QVERIFY(Child<QCheckBox>(&dialog, "checkAutoSave")->isChecked());
        QCOMPARE(Child<QCheckBox>(&dialog, "checkAutoSave")->text(),
                 QStringLiteral("Send measurement result automatically after measurement"));
        QVERIFY(Child<QGroupBox>(&dialog, "groupAutomaticTransmission")->isEnabled());
        for (const char *name : {"groupSaveLocation", "groupFileName"}) {
            const QFont font = Child<QGroupBox>(&dialog, name)->font();
            QCOMPARE(font.family(), DefaultUiFont().family());
            QCOMPARE(font.pointSize(), DefaultUiFont().pointSize());
        }

        QTableWidget *table = Table(&dialog);
        QCOMPARE(table->rowCount(), 0);
        QCOMPARE(table->columnCount(), 0);
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        QVERIFY(table->verticalHeader()->isHidden());
        QVERIFY(!Child<QPushButton>(&dialog, "pushAdd")->autoDefault());
        QVERIFY(!Child<QPushButton>(&dialog, "pushDelete")->autoDefault());

        for (const char *name : {"editPrintID", "editAddFileName"}) {
            QCOMPARE(Child<QLineEdit>(&dialog, name)->maxLength(), 255);
            QVERIFY(Child<QLineEdit>(&dialog, name)->minimumWidth() >= 360);
        }
        QVERIFY(Child<QLabel>(&dialog, "labelSaveFileName")->minimumWidth() >= 360);

        auto *footer = Child<QHBoxLayout>(&dialog, "hLayoutFooter");
        QCOMPARE(footer->spacing(), 6);
        QCOMPARE(footer->contentsMargins(), QMargins());
        auto *ok = Child<QPushButton>(&dialog, "okButton");
        auto *box = qobject_cast<QDialogButtonBox *>(ok->parentWidget());
        QVERIFY(box);
        QCOMPARE(box->buttonRole(ok), QDialogButtonBox::ActionRole);
        QCOMPARE(box->buttonRole(Child<QPushButton>(&dialog, "pushSave")), QDialogButtonBox::AcceptRole);
        QCOMPARE(box->buttonRole(Child<QPushButton>(&dialog, "cancelButton")), QDialogButtonBox::RejectRole);

        // Cancel alone finishes the dialog, with Rejected.
        QSignalSpy finished(&dialog, &QDialog::finished);
        Child<QPushButton>(&dialog, "cancelButton")->click();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
    }

    // Which parts each preparation shows. The automatic-transmission group follows instruments 0 and 1 of
    // the last save-mode preparation only.
    void modes_data()
    {
        QTest::addColumn<int>("earlierInstrument"); // a save-mode preparation before; -1 none
        QTest::addColumn<bool>("setting");
        QTest::addColumn<int>("secondNumber");
        QTest::addColumn<int>("instrument");
        QTest::addColumn<QList<bool>>("shown"); // file name, Save, OK, additional name, automatic transmission
        // Trace: second number 1 shows the additional name and 0 hides it; the setting preparation
        // swaps Save for OK and hides the file name group.
        QTest::newRow("save, second number 1, scanner") << -1 << false << 1 << 0 << QList<bool>{1, 1, 0, 1, 1};
        QTest::newRow("save, second number 0, handheld") << -1 << false << 0 << 1 << QList<bool>{1, 1, 0, 0, 0};
        // Instrument 2 leaves the transmission group as the earlier preparation left it: hidden
        // after instrument 1, shown after instrument 0.
        QTest::newRow("save, instrument 2 after a handheld") << 1 << false << 2 << 2 << QList<bool>{1, 1, 0, 1, 0};
        QTest::newRow("save, instrument 2 after the scanner") << 0 << false << 0 << 2 << QList<bool>{1, 1, 0, 0, 1};
        QTest::newRow("setting, first use") << -1 << true << 0 << 0 << QList<bool>{0, 0, 1, 0, 1};
        QTest::newRow("setting after a handheld save") << 1 << true << 0 << 0 << QList<bool>{0, 0, 1, 0, 0};
    }
    void modes()
    {
        QFETCH(int, earlierInstrument);
        QFETCH(bool, setting);
        QFETCH(int, secondNumber);
        QFETCH(int, instrument);
        QFETCH(QList<bool>, shown);
        CVCMeasureDataSave dialog(Model());
        // The earlier preparation always uses second number 1; only its instrument matters to the
        // group.
        if (earlierInstrument >= 0)
            dialog.Prepare(kDate, 1, 1, 7, earlierInstrument);
        if (setting)
            dialog.PrepareSetting();
        else
            dialog.Prepare(kDate, 1, secondNumber, 7, instrument);
        // isVisibleTo(&dialog) because the dialog is never shown; isVisible would be false for
        // every child.
        const auto visible = [&dialog](const char *name) {
            return Child<QWidget>(&dialog, name)->isVisibleTo(&dialog);
        };
        QCOMPARE(visible("groupFileName"), shown.at(0));
        QCOMPARE(visible("pushSave"), shown.at(1));
        QCOMPARE(visible("okButton"), shown.at(2));
        QCOMPARE(visible("editAddFileName"), shown.at(3));
        QCOMPARE(visible("labelAddFileName"), shown.at(3));
        QCOMPARE(visible("groupAutomaticTransmission"), shown.at(4));
        QCOMPARE(visible("checkAutoSave"), shown.at(4));
    }

    // Slots with gaps come in as compact lists; the stored kind and index choose the row; OK hands back the
    // lists compacted with the group counts at 0, and the additional file name of the record while its field
    // is hidden.
    void recordInAndOut()
    {
        // No expectations are queued, so Done at the end fails if the dialog raised any prompt.
        ScriptedPresenter script;
        Setting::MeasureDataSave record;
        // Slot 1 stays empty while FolderCount says 3; only filled slots become rows.
        record.Folders[0] = Folder(QStringLiteral("a"));
        record.Folders[2] = Folder(QStringLiteral("c"));
        record.FolderCount = 3;
        record.Printers[0] = Printer(QStringLiteral("P1"), QStringLiteral("10.0.0.1"));
        record.Printers[2] = Printer(QStringLiteral("P3"), QStringLiteral("10.0.0.3"), QStringLiteral("30091"));
        record.PrinterCount = 3;
        record.SaveKind = 1;
        // Printer kind with index 1 chooses the second listed printer, P3, not slot 1.
        record.SelectedIndex = 1;
        record.AutoTransmission = false;
        record.AddFileName = QStringLiteral("Kept");
        QCOMPARE(Model()->SetMeasureDataSaveSetting(record), 0);

        CVCMeasureDataSave dialog(Model());
        dialog.PrepareSetting();
        QVERIFY(Child<QRadioButton>(&dialog, "radioPrinter")->isChecked());
        QVERIFY(!Child<QCheckBox>(&dialog, "checkAutoSave")->isChecked());
        QTableWidget *table = Table(&dialog);
        QCOMPARE(Rows(&dialog), (QList<QStringList>{{"P1", "10.0.0.1", "80"}, {"P3", "10.0.0.3", "30091"}}));
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Name"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("IP"));
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Port"));
        // Three printer columns at fixed widths; the folder list has a single wider column.
        QCOMPARE(QList<int>({table->columnWidth(0), table->columnWidth(1), table->columnWidth(2)}),
                 QList<int>({220, 120, 70}));
        QCOMPARE(table->currentRow(), 1);
        QVERIFY(Child<QPushButton>(&dialog, "pushAdd")->isEnabled());
        QVERIFY(Child<QPushButton>(&dialog, "pushDelete")->isEnabled());

        // The stored index belonged to the printer kind, so the folder list starts at row 0.
        Child<QRadioButton>(&dialog, "radioFolder")->setChecked(true);
        QCOMPARE(Rows(&dialog), (QList<QStringList>{{record.Folders[0]}, {record.Folders[2]}}));
        QCOMPARE(table->columnWidth(0), 410);
        QCOMPARE(table->currentRow(), 0);
        // Choosing the second folder is what later comes back as SaveKind 0 with SelectedIndex 1.
        table->setCurrentCell(1, 0);

        QSignalSpy finished(&dialog, &QDialog::finished);
        Child<QPushButton>(&dialog, "okButton")->click();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
        // Trace: folders a and c end up in slots 0 and 1, P3 moves from slot 2 to slot 1 with its
        // password, slot 2 is empty and both counts read 0.
        const Setting::MeasureDataSave &out = dialog.GetMeasureDataSave();
        QCOMPARE(out.FolderCount, 0);
        QCOMPARE(out.PrinterCount, 0);
        QCOMPARE(QStringList(std::begin(out.Folders), std::end(out.Folders)),
                 QStringList({record.Folders[0], record.Folders[2], "", "", ""}));
        QCOMPARE(out.Printers[1].Name, QStringLiteral("P3"));
        QCOMPARE(out.Printers[1].Password, QStringLiteral("pw-P3"));
        QVERIFY(out.Printers[2].Name.isEmpty());
        QCOMPARE(out.SaveKind, 0);
        QCOMPARE(out.SelectedIndex, 1);
        QCOMPARE(out.AutoTransmission, false);
        QCOMPARE(out.AddFileName, QStringLiteral("Kept"));
        // The dialog never stores the record.
        QCOMPARE(Model()->GetMeasureDataSaveSetting()->FolderCount, 3);
        // Done after OK confirms that handing back the record raised no prompt.
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
    }

    // With no stored folder the user's documents folder is offered as the only row and made
    // current, so Save still has a target.
    void noStoredFolderGivesTheDocumentsFolder()
    {
        CVCMeasureDataSave dialog(Model());
        dialog.Prepare(kDate, 1, 0, 7, 0);
        QCOMPARE(Rows(&dialog), QList<QStringList>{{UserDocumentsDataDir()}});
        QCOMPARE(Table(&dialog)->currentRow(), 0);
    }

    // The label joins PrintID and additional name with an underscore, dropping it when one side is
    // empty: "A12" and "B7" give "A12_B7". With second number 0 only PrintID counts.
    void label_data()
    {
        QTest::addColumn<int>("secondNumber");
        QTest::addColumn<QString>("printId");
        QTest::addColumn<QString>("addName");
        QTest::addColumn<QString>("label");
        QTest::newRow("both") << 1 << "A12" << "B7" << "A12_B7";
        QTest::newRow("PrintID only") << 1 << "A12" << "" << "A12";
        QTest::newRow("additional name only") << 1 << "" << "B7" << "B7";
        QTest::newRow("row hidden, PrintID empty") << 0 << "" << "" << "";
    }
    // The dialog is shown because typing into a field needs a window that can hold focus.
    void label()
    {
        QFETCH(int, secondNumber);
        QFETCH(QString, printId);
        QFETCH(QString, addName);
        QFETCH(QString, label);
        CVCMeasureDataSave dialog(Model());
        dialog.Prepare(kDate, 1, secondNumber, 7, 0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // The label follows the end of editing, by Return as by focus.
        auto *addField = Child<QLineEdit>(&dialog, "editAddFileName");
        // With second number 0 the additional field is hidden and left untouched.
        if (addField->isVisible()) {
            addField->setFocus();
            QTest::keyClicks(addField, addName);
            QTest::keyClick(addField, Qt::Key_Return);
        }
        auto *idField = Child<QLineEdit>(&dialog, "editPrintID");
        idField->setFocus();
        QTest::keyClicks(idField, printId);
        QTest::keyClick(idField, Qt::Key_Return);
        QCOMPARE(Child<QLabel>(&dialog, "labelSaveFileName")->text(), label);
    }

    // Typed "Ab", é, "_9 -z": é, underscore, space and hyphen are all dropped, leaving "Ab9z".
    void additionalNameTakesLettersAndDigitsOnly()
    {
        CVCMeasureDataSave dialog(Model());
        dialog.Prepare(kDate, 1, 1, 7, 0);
        auto *field = Child<QLineEdit>(&dialog, "editAddFileName");
        QTest::keyClicks(field, QStringLiteral("Ab"));
        QTest::sendKeyEvent(QTest::Press, field, Qt::Key_Eacute, QStringLiteral("\u00e9"), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, field, Qt::Key_Eacute, QStringLiteral("\u00e9"), Qt::NoModifier);
        QTest::keyClicks(field, QStringLiteral("_9 -z"));
        QCOMPARE(field->text(), QStringLiteral("Ab9z"));
    }

    // Each refusal reports its message, writes nothing and leaves the dialog open.
    void saveRefused_data()
    {
        // Each row gives the situation set up below, a PrintID and the one message number expected
        // in the window's errors, for instance 47 for names with a separator, a colon or a lone
        // dot.
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("printId");
        QTest::addColumn<int>("message");
        QTest::newRow("no printer row") << "no printer" << "P1" << 40;
        QTest::newRow("no current row") << "no current" << "P1" << 40;
        QTest::newRow("empty PrintID, additional row hidden") << "" << "" << 41;
        QTest::newRow("../x") << "" << "../x" << 47;
        QTest::newRow("a/b") << "" << "a/b" << 47;
        QTest::newRow("a:b") << "" << "a:b" << 47;
        QTest::newRow(".") << "" << "." << 47;
        QTest::newRow("folder gone: the write fails") << "folder gone" << "P1" << 51;
    }
    // Every refusal must leave all folders, the application data folder and the uploader
    // untouched, and the dialog unfinished.
    void saveRefused()
    {
        QFETCH(QString, situation);
        QFETCH(QString, printId);
        QFETCH(int, message);
        ScriptedPresenter script;
        UseFakeUploader(true);
        const QString folder = Folder(QStringLiteral("out/inner"));
        // The subfolder a and the parent out catch names that would leave the folder: "a/b" would
        // land in out/inner/a and "../x" in out, both checked empty.
        QDir().mkpath(folder + QStringLiteral("/a"));
        // The printer kind with no printer stored makes the dialog ask for one; that request is
        // rejected, leaving the table empty.
        Store({folder}, {}, situation == QLatin1String("no printer") ? 1 : 0);
        if (situation == QLatin1String("no printer"))
            script.ExpectDialog(QStringLiteral("CVCPrinterAdd"), [](QDialog *d) { d->reject(); });

        CVCMeasureDataSave dialog(Model());
        dialog.Prepare(kDate, 1, 0, 7, 0);
        // (-1, -1) clears the current cell, so a folder is listed but none is chosen.
        if (situation == QLatin1String("no current"))
            Table(&dialog)->setCurrentCell(-1, -1);
        // Removed after Prepare, so the folder is still listed and the refusal comes from the
        // write itself.
        if (situation == QLatin1String("folder gone"))
            QVERIFY(QDir(folder).removeRecursively());
        dialog.SetPrintID(printId);
        QSignalSpy finished(&dialog, &QDialog::finished);
        // A snapshot, so any upload file left behind in the application data folder shows up as a
        // difference.
        const QStringList appDataBefore = QDir(AppDataDir()).entryList(QDir::Files);
        Child<QPushButton>(&dialog, "pushSave")->click();

        // Exactly one message, and the number the row expects.
        QCOMPARE(f->window->errors, QList<int>{message});
        QCOMPARE(finished.size(), 0);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(folder + QStringLiteral("/a")).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(dir->filePath(QStringLiteral("out"))).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(AppDataDir()).entryList(QDir::Files), appDataBefore);
        QVERIFY(sends.isEmpty());
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
    }

    // A write the system refuses reports message 51 with the file and the system's reason as its line.
    void saveFailureSaysWhy_data()
    {
        // One row for each refused-write case kRefusedWrites lists, with the reason text the
        // system gives for it.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("reason");
        for (const RefusedWriteCase &c : kRefusedWrites)
            QTest::newRow(c.name) << int(c.kind) << QString::fromLatin1(c.reason);
    }
    void saveFailureSaysWhy()
    {
        QFETCH(int, kind);
        QFETCH(QString, reason);
        // An empty path means this kind of refusal cannot be set up on this system, and the row is
        // skipped.
        const QString path = PrepareRefusedWrite(dir->path(), RefusedWrite(kind), QStringLiteral("P1.txt"));
        if (path.isEmpty())
            QSKIP("this refusal cannot be made here");
        ScriptedPresenter script;
        // When the refusal already puts something at P1.txt, Save asks about overwriting first;
        // Yes lets the write go ahead and fail.
        if (InTheWay(RefusedWrite(kind)))
            script.ExpectAsk(QStringLiteral("P1.txt already exists. Are you sure you want to overwrite?"),
                             QMessageBox::Yes);
        // The folder kind, with the folder that holds the prepared path.
        Store({QFileInfo(path).path()}, {});
        CVCMeasureDataSave dialog(Model());
        dialog.Prepare(kDate, 1, 0, 7, 0);
        dialog.SetPrintID(QStringLiteral("P1"));
        QSignalSpy finished(&dialog, &QDialog::finished);
        {
            // The refusal holds only while the scope lives, around the click and nothing else.
            const RefusedWriteScope refusing{RefusedWrite(kind)};
            Child<QPushButton>(&dialog, "pushSave")->click();
        }
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(f->window->errors, QList<int>{51});
        // The detail is the native path, a colon and the system's reason, with nothing else
        // reported.
        QCOMPARE(f->window->details, QStringList{QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason});
        QCOMPARE(finished.size(), 0);
    }

    // The extension is .mdz only for measure kinds 2 and 3 with template first number 0; first
    // number 7 turns kind 2 into .txt, and kind 1 is .txt either way. The content depends on the
    // first number alone.
    void saveToFolder_data()
    {
        QTest::addColumn<int>("templateFirstNumber");
        QTest::addColumn<int>("measureKind");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("first number 0, kind 2") << 0 << 2 << "P1_B7.mdz";
        QTest::newRow("first number 0, kind 3") << 0 << 3 << "P1_B7.mdz";
        QTest::newRow("first number 0, kind 1") << 0 << 1 << "P1_B7.txt";
        QTest::newRow("first number 7, kind 2") << 7 << 2 << "P1_B7.txt";
    }
    void saveToFolder()
    {
        QFETCH(int, templateFirstNumber);
        QFETCH(int, measureKind);
        QFETCH(QString, fileName);
        const QString first = Folder(QStringLiteral("first"));
        const QString second = Folder(QStringLiteral("second"));
        // Index 1 chooses the second folder; the first must stay empty.
        Store({first, second}, {}, 0, 1);
        CVCMeasureDataSave dialog(Model());
        dialog.Prepare(kDate, measureKind, 1, templateFirstNumber, 0);
        dialog.SetPrintID(QStringLiteral("P1"));
        dialog.SetAddFileName(QStringLiteral("B7"));
        QSignalSpy finished(&dialog, &QDialog::finished);
        Child<QPushButton>(&dialog, "pushSave")->click();

        QCOMPARE(f->window->errors, QList<int>());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
        QCOMPARE(QDir(first).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(second).entryList(QDir::Files), QStringList{fileName});
        // Measured after Save so the reference export uses the same first number as the dialog's
        // preparation.
        const QByteArray expected = Expected(templateFirstNumber);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(ReadAll(second + QLatin1Char('/') + fileName), expected);
        // After Save the record carries the names used and the row written to.
        QCOMPARE(dialog.GetMeasureDataSave().PrintID, QStringLiteral("P1"));
        QCOMPARE(dialog.GetMeasureDataSave().AddFileName, QStringLiteral("B7"));
        QCOMPARE(dialog.GetMeasureDataSave().SelectedIndex, 1);
    }

    void overwrite_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void overwrite()
    {
        QFETCH(bool, yes);
        ScriptedPresenter script;
        const QString folder = Folder(QStringLiteral("out"));
        const QString path = folder + QStringLiteral("/P1.txt");
        // Planted so Save meets an existing P1.txt and must ask.
        QVERIFY(WriteAll(path, "old"));
        // Another kind's file of the same name is no question.
        QVERIFY(WriteAll(folder + QStringLiteral("/P1.mdz"), "other"));
        Store({folder}, {});
        // Yes replaces "old" with the export and finishes the dialog; No keeps "old" and leaves
        // the dialog open.
        script.ExpectAsk(QStringLiteral("P1.txt already exists. Are you sure you want to overwrite?"),
                         yes ? QMessageBox::Yes : QMessageBox::No);
        CVCMeasureDataSave dialog(Model());
        dialog.Prepare(kDate, 1, 0, 7, 0);
        dialog.SetPrintID(QStringLiteral("P1"));
        QSignalSpy finished(&dialog, &QDialog::finished);
        Child<QPushButton>(&dialog, "pushSave")->click();
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(finished.size(), yes ? 1 : 0);
        QCOMPARE(ReadAll(path), yes ? Expected(7) : QByteArray("old"));
        QCOMPARE(ReadAll(folder + QStringLiteral("/P1.mdz")), QByteArray("other"));
    }

    // Each kind remembers its own current row: folder row 2 survives a trip to the printers, and
    // printer row 1 survives a trip back.
    void kindSwitchRestoresTheFolderRow()
    {
        ScriptedPresenter script;
        Store({Folder("a"), Folder("b"), Folder("c")},
              {Printer("P1", "10.0.0.1"), Printer("P2", "10.0.0.2")});
        CVCMeasureDataSave dialog(Model());
        dialog.Prepare(kDate, 1, 0, 7, 0);
        Table(&dialog)->setCurrentCell(2, 0);
        Child<QRadioButton>(&dialog, "radioPrinter")->setChecked(true);
        QCOMPARE(Rows(&dialog).size(), 2);
        // First visit to the printer kind: its row starts at 0.
        QCOMPARE(Table(&dialog)->currentRow(), 0);
        Table(&dialog)->setCurrentCell(1, 0);
        Child<QRadioButton>(&dialog, "radioFolder")->setChecked(true);
        QCOMPARE(Table(&dialog)->currentRow(), 2);
        Child<QRadioButton>(&dialog, "radioPrinter")->setChecked(true);
        QCOMPARE(Table(&dialog)->currentRow(), 1);
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
    }

    // The printer kind with no printer asks for one at once, preset with the chart's address; deleting the
    // last printer afterwards asks for nothing.
    void printerKindWithoutPrinterAsksForOne()
    {
        // The printer entry dialog is answered by filling in name, password and port and pressing
        // OK; the address is only read, to see what it was preset with.
        ScriptedPresenter script;
        QString presetAddress;
        script.ExpectDialog(QStringLiteral("CVCPrinterAdd"), [&presetAddress](QDialog *d) {
            presetAddress = Child<QLineEdit>(d, "editIPAddress")->text();
            Child<QLineEdit>(d, "editPrinterName")->setText(QStringLiteral("Local"));
            Child<QLineEdit>(d, "editPassword")->setText(QStringLiteral("pw"));
            Child<QLineEdit>(d, "editPort")->setText(QStringLiteral("30091"));
            Child<QPushButton>(d, "pushOK")->click();
        });
        Store({Folder("a")}, {});
        CVCMeasureDataSave dialog(Model());
        dialog.PrepareSetting();
        // The printer kind with no printer asks for one at once, preset with the given address.
        dialog.SelectPrinterByAddress(QStringLiteral("127.0.0.1"));
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(presetAddress, QStringLiteral("127.0.0.1"));
        QVERIFY(Child<QRadioButton>(&dialog, "radioPrinter")->isChecked());
        QCOMPARE(Rows(&dialog), (QList<QStringList>{{"Local", "127.0.0.1", "30091"}}));
        QCOMPARE(Table(&dialog)->currentRow(), 0);

        // OK hands back the new printer whole and the printer kind as the save kind.
        Child<QPushButton>(&dialog, "okButton")->click();
        const Setting::PrinterInfo &stored = dialog.GetMeasureDataSave().Printers[0];
        QCOMPARE(QStringList({stored.Name, stored.Password, stored.IPAddress, stored.Port}),
                 QStringList({"Local", "pw", "127.0.0.1", "30091"}));
        QCOMPARE(dialog.GetMeasureDataSave().SaveKind, 1);

        // Deleting the only printer empties the table and disables Delete; the second Done proves
        // no new prompt follows.
        Child<QPushButton>(&dialog, "pushDelete")->click();
        QCOMPARE(Rows(&dialog), QList<QStringList>());
        QVERIFY(!Child<QPushButton>(&dialog, "pushDelete")->isEnabled());
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
    }

    // A and C share an address, so the last match, C in row 2, becomes current.
    void selectPrinterByAddressTakesTheLastMatch()
    {
        ScriptedPresenter script;
        Store({Folder("a")}, {Printer("A", "10.0.0.1"), Printer("B", "10.0.0.2"), Printer("C", "10.0.0.1")});
        CVCMeasureDataSave dialog(Model());
        dialog.Prepare(kDate, 1, 0, 7, 0);
        dialog.SelectPrinterByAddress(QStringLiteral("10.0.0.1"));
        QVERIFY(Child<QRadioButton>(&dialog, "radioPrinter")->isChecked());
        QCOMPARE(Table(&dialog)->currentRow(), 2);
        // An address no printer has keeps the row.
        dialog.SelectPrinterByAddress(QStringLiteral("10.0.0.9"));
        QCOMPARE(Table(&dialog)->currentRow(), 2);
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
    }

    // Runs once with five folders and once with five printers, the kind chosen by Store.
    void fiveRowsDisableAdd_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("folders") << 0;
        QTest::newRow("printers") << 1;
    }
    void fiveRowsDisableAdd()
    {
        QFETCH(int, kind);
        // Five rows already, so no add dialog must open even when the add slots are called
        // directly.
        ScriptedPresenter script; // no directory dialog and no printer entry expected
        QStringList folders;
        QList<Setting::PrinterInfo> printers;
        for (int i = 0; i < 5; ++i) {
            // Folders and printers are both made so either kind starts full.
            folders << Folder(QStringLiteral("f%1").arg(i));
            printers << Printer(QStringLiteral("P%1").arg(i), QStringLiteral("10.0.0.%1").arg(i));
        }
        Store(folders, printers, kind);
        CVCMeasureDataSave dialog(Model());
        dialog.Prepare(kDate, 1, 0, 7, 0);
        auto *add = Child<QPushButton>(&dialog, "pushAdd");
        QCOMPARE(Rows(&dialog).size(), 5);
        QVERIFY(!add->isEnabled());
        // The slots are called directly because the disabled Add button cannot be clicked.
        if (kind == 0)
            dialog.addFolderInfo();
        else
            dialog.addPrinterInfo();
        QCOMPARE(Rows(&dialog).size(), 5);
        QVERIFY2(script.Done(), qPrintable(script.Problems()));

        // Deleting row 3 moves the fifth entry up into row 3 and enables Add again.
        Table(&dialog)->setCurrentCell(3, 0);
        Child<QPushButton>(&dialog, "pushDelete")->click();
        QCOMPARE(Rows(&dialog).size(), 4);
        QVERIFY(add->isEnabled());
        QCOMPARE(Rows(&dialog).at(3).at(0), kind == 0 ? folders.at(4) : QStringLiteral("P4"));
    }

    // The last folder opens the folder chooser and is updated from each choice, whether or not
    // that choice is added.
    void addFolder()
    {
        ScriptedPresenter script;
        const QString a = Folder("a");
        const QString b = Folder("b");
        const QString fresh = Folder("fresh");
        // The chooser must open at b, as the first call records.
        QCOMPARE(Model()->SetLastFolder(b), 0);
        Store({a, b}, {});
        // Three answers for three clicks in order: a folder already listed, a new one, and an
        // empty string for a cancelled choice.
        script.ExpectDirectory(QStringLiteral("Choose Folder"), a)
            .ExpectDirectory(QStringLiteral("Choose Folder"), fresh)
            .ExpectDirectory(QStringLiteral("Choose Folder"), QString());
        CVCMeasureDataSave dialog(Model());
        dialog.Prepare(kDate, 1, 0, 7, 0);
        auto *add = Child<QPushButton>(&dialog, "pushAdd");

        // Listed already: nothing added, but it is the last folder now.
        add->click();
        QCOMPARE(Rows(&dialog), (QList<QStringList>{{a}, {b}}));
        QCOMPARE(Model()->GetLastFolder(), a);
        QCOMPARE(script.Calls().at(0).folder, b);

        add->click();
        // A new folder is appended and made current.
        QCOMPARE(Rows(&dialog), (QList<QStringList>{{a}, {b}, {fresh}}));
        QCOMPARE(Table(&dialog)->currentRow(), 2);
        QCOMPARE(Model()->GetLastFolder(), fresh);

        add->click(); // cancelled
        QCOMPARE(Rows(&dialog).size(), 3);
        QCOMPARE(Model()->GetLastFolder(), fresh);
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
    }

    // An upload that cannot start fails at once: its file goes, the dialog is free and stays open.
    void uploadRefused()
    {
        // Message 17 is raised through the presenter, not through the window's error list, which
        // stays empty.
        ScriptedPresenter script;
        script.ExpectWarn(FindMessageRecord(17).text);
        UseFakeUploader(false);
        CVCMeasureDataSave dialog(Model());
        PrepareUpload(dialog, Printer(QStringLiteral("Local"), QStringLiteral("10.0.0.5"), QStringLiteral("30091")));
        QSignalSpy finished(&dialog, &QDialog::finished);
        Child<QPushButton>(&dialog, "pushSave")->click();

        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        // The uploader's failure detail becomes the warning's informative text.
        QCOMPARE(script.Calls().last().informativeText,
                 UploadFile("P1") + QStringLiteral(": no such file or directory"));
        QCOMPARE(FindMessageRecord(17).text, QStringLiteral("Failed to save measurement data to printer. "));
        // One Send with host, port, password and the file in the application data folder.
        const QList<QStringList> expectedSends{{"10.0.0.5", "30091", "pw-Local", UploadFile("P1")}};
        QCOMPARE(sends, expectedSends);
        // The file made for the upload is removed even though it never went out.
        QVERIFY(!QFileInfo::exists(UploadFile("P1")));
        QCOMPARE(finished.size(), 0);
        // The controls are usable again, and the dialog only finishes when the test rejects it.
        for (const char *name : {"groupSaveLocation", "groupFileName", "pushSave", "cancelButton"})
            QVERIFY2(Child<QWidget>(&dialog, name)->isEnabled(), name);
        QCOMPARE(f->window->errors, QList<int>());
        dialog.reject();
        QCOMPARE(finished.size(), 1);
    }

    // While the upload runs nothing closes the dialog; its end removes the file it sent whatever the kind
    // shows by then, and only a written answer closes the dialog.
    void uploadEnd_data()
    {
        // Three ways an upload can end: written, refused by the printer with a result, or a
        // network error with the transport's message.
        QTest::addColumn<int>("networkError");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("detail"); // what the uploader says of the failure
        // The details the fake reports are built on the real upload address, as the real
        // uploader's would be.
        const QString url = CMeasureDataPrinterSave::UploadUrl(QStringLiteral("10.0.0.5"), QStringLiteral("80"));
        QTest::newRow("written") << 0 << 0 << "" << true << QString();
        QTest::newRow("printer refused") << 0 << 1 << "Failed to write data." << false
                                         << url + QStringLiteral(": HTTP 403 Forbidden");
        QTest::newRow("transport error") << 1 << 0 << "Connection refused" << false
                                         << url + QStringLiteral(": connection refused");
    }
    void uploadEnd()
    {
        QFETCH(int, networkError);
        QFETCH(int, result);
        QFETCH(QString, message);
        QFETCH(bool, accepted);
        QFETCH(QString, detail);
        ScriptedPresenter script;
        UseFakeUploader(true);
        CVCMeasureDataSave dialog(Model());
        PrepareUpload(dialog, Printer(QStringLiteral("Local"), QStringLiteral("10.0.0.5")));
        // Shown so that close and Escape below act on a visible dialog.
        dialog.show();
        QSignalSpy finished(&dialog, &QDialog::finished);
        Child<QPushButton>(&dialog, "pushSave")->click();
        QCOMPARE(sends.size(), 1);
        QVERIFY(uploader);
        // The uploader is a child of the dialog, so it goes when the dialog does.
        QCOMPARE(uploader->parent(), &dialog);
        QVERIFY(QFileInfo::exists(UploadFile("P1")));
        // While the upload runs, every control that could start another Save or close the dialog
        // is disabled.
        for (const char *name : {"groupSaveLocation", "groupFileName", "pushSave", "cancelButton"})
            QVERIFY2(!Child<QWidget>(&dialog, name)->isEnabled(), name);

        // Reject, close and Escape are each ignored while the upload runs.
        dialog.reject();
        dialog.close();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(finished.size(), 0);
        QVERIFY(dialog.isVisible());

        // Switching to the folder kind before the end shows that the cleanup follows the file that
        // was sent, not the kind now shown.
        Child<QRadioButton>(&dialog, "radioFolder")->setChecked(true);
        if (!accepted)
            script.ExpectWarn(message);
        // Only now does the upload end; a failure raises the warning with the fake's detail.
        uploader->Finish(networkError, result, message, detail);
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        if (!accepted)
            QCOMPARE(script.Calls().last().informativeText, detail);
        QVERIFY(!QFileInfo::exists(UploadFile("P1")));
        // Nothing was written to the folder, though the folder kind was shown at the end.
        QCOMPARE(QDir(dir->filePath(QStringLiteral("out"))).entryList(QDir::Files), QStringList());
        QCOMPARE(finished.size(), accepted ? 1 : 0);
        for (const char *name : {"groupSaveLocation", "groupFileName", "pushSave", "cancelButton"})
            QVERIFY2(Child<QWidget>(&dialog, name)->isEnabled(), name);
        // Only a written upload finishes the dialog, and with Accepted.
        if (accepted) {
            QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Accepted));
        } else {
            dialog.reject();
            QCOMPARE(finished.size(), 1);
        }
    }

    // The real uploader against the printer page script.
    void liveUpload_data()
    {
        // The mode picks the page the printer server script answers with; the warning is what the
        // dialog must show for it, empty for none.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("warning");
        QTest::newRow("success page") << "sentence0" << "";
        QTest::newRow("failure page") << "sentence1" << "Failed to write data.";
    }
    void liveUpload()
    {
        QFETCH(QString, mode);
        QFETCH(QString, warning);
        ScriptedPresenter script;
        if (!warning.isEmpty())
            script.ExpectWarn(warning);
        CVCMeasureDataSave dialog(Model());
        // The real uploader, since cleanup cleared the factory, posting to the local server on
        // port 30091.
        PrepareUpload(dialog, {QStringLiteral("Local"), QStringLiteral("pw"), QStringLiteral("127.0.0.1"),
                               QStringLiteral("30091")});
        // Taken before Save so the reference bytes exist to compare with what the server received.
        const QByteArray expected = Expected(7);
        QVERIFY(!expected.isEmpty());
        // The server keeps the requests it received in report.json in the temporary directory.
        PrinterServer server;
        QVERIFY2(server.Start(mode, dir->filePath(QStringLiteral("report.json"))),
                 qPrintable(QStringLiteral("printer server did not start: ") + QString::fromUtf8(server.Output())));

        QSignalSpy finished(&dialog, &QDialog::finished);
        Child<QPushButton>(&dialog, "pushSave")->click();
        // The uploader is found as the dialog's child, since the real one is created inside Save.
        auto *sender = dialog.findChild<CMeasureDataPrinterSave *>();
        QVERIFY(sender);
        QSignalSpy answered(sender, &CMeasureDataPrinterSave::Finished);
        // Waits up to 15 seconds for the reply; the spy only exists after the click but the reply
        // comes later through the event loop.
        QVERIFY(answered.wait(15000));

        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QVERIFY(!QFileInfo::exists(UploadFile("P1")));
        // The dialog finishes only on the success page, and Save is usable again either way.
        QCOMPARE(finished.size(), warning.isEmpty() ? 1 : 0);
        QVERIFY(Child<QWidget>(&dialog, "pushSave")->isEnabled());
        const QJsonArray requests = server.Requests();
        QCOMPARE(requests.size(), 1);
        QByteArray sent;
        // The request's parts are searched for the one whose file name holds P1.txt; its body,
        // stored as base64, must equal the reference export byte for byte.
        for (const QJsonValue &part : requests.at(0).toObject().value(QStringLiteral("parts")).toArray()) {
            if (part.toObject().value(QStringLiteral("filename_raw")).toString().contains(QStringLiteral("P1.txt")))
                sent = QByteArray::fromBase64(part.toObject().value(QStringLiteral("body_b64")).toString().toLatin1());
        }
        QCOMPARE(sent, expected);
    }
};

// Builds the application object and runs every private slot, with init before each and cleanup
// after.
QTEST_MAIN(TestMeasureDataSave)
#include "test_measuredatasave.moc"
