// The data-group dialog: its form, Add and the in-place edits refused by one rule, what it hands back, and the
// settings dialog that renames the groups' folders and switches to a new group.
#include "settings/vcselectmeasdataenvironment.h"
#include "settings/vcsetting.h"

#include "app/storeconventions.h"
#include "modalrunner.h"
#include "modelfixture.h"
#include "scriptedpresenter.h"

#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

namespace {

// Finds the data-group dialog's widgets by object name, so a script running while the dialog is
// modal can drive it as a user would. A pointer is null when no child of that name and type
// exists, and dialog is null unless d is a CVCSelectMeasDataEnvironment.
struct Form {
    CVCSelectMeasDataEnvironment *dialog;
    QLineEdit *edit;
    QPushButton *add;
    QTableWidget *table;
    QPushButton *ok;
    QPushButton *cancel;

    explicit Form(QDialog *d)
        : dialog(qobject_cast<CVCSelectMeasDataEnvironment *>(d)),
          edit(d->findChild<QLineEdit *>(QStringLiteral("editDataGroup"))),
          add(d->findChild<QPushButton *>(QStringLiteral("pushAdd"))),
          table(d->findChild<QTableWidget *>(QStringLiteral("tableDataGroup"))),
          ok(d->findChild<QPushButton *>(QStringLiteral("pushOK"))),
          cancel(d->findChild<QPushButton *>(QStringLiteral("cancelButton")))
    {
    }

    // Types the name into the edit and clicks Add, so the name passes through the same checks as a
    // user's entry; callers read the edit and the table afterwards to see whether it was taken.
    void Add(const QString &name)
    {
        edit->setText(name);
        QTest::mouseClick(add, Qt::LeftButton);
    }
    // Collects column 0 of each row in table order; every row must hold an item there, because
    // item(row, 0) is used without a null check.
    QStringList Names() const
    {
        QStringList names;
        for (int row = 0; row < table->rowCount(); ++row)
            names << table->item(row, 0)->text();
        return names;
    }
};

// The nine characters a name never holds.
const QStringList &nineCharacters()
{
    // add_data places each one between "a" and "b", so a refusal there comes from the character
    // itself, not from the name being empty or made only of dots.
    static const QStringList list = {"/", "\\", ":", "*", "?", "\"", "<", ">", "|"};
    return list;
}

} // namespace

// Every test slot gets a fresh ModelFixture from init and loses it in cleanup, so the model, the
// window's recorded error ids and the data folders never carry over from one test to the next.
class TestDataGroups : public QObject
{
    Q_OBJECT

    std::unique_ptr<ModelFixture> f;

    // Builds the model and sets application status 3 before any dialog is created;
    // renameThroughSettings calls it a second time after creating group folders, so the model is
    // rebuilt with those folders already present.
    void make()
    {
        QVERIFY(f->Make());
        f->model->SetAppStatus(3);
    }
    // Root folder under which the Chart and Density group folders are checked.
    QString dataRoot() const { return AppDataDir(); }

private slots:
    void init()
    {
        f.reset(new ModelFixture);
        make();
    }
    void cleanup() { f.reset(); }

    // One row per child the form must contain: its object name and the exact class name its
    // meta-object reports.
    void form_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        for (const auto &row : std::initializer_list<std::pair<const char *, const char *>>{
                 {"verticalLayout", "QVBoxLayout"},
                 {"hLayoutDataGroup", "QHBoxLayout"},
                 {"editDataGroup", "QLineEdit"},
                 {"pushAdd", "QPushButton"},
                 {"tableDataGroup", "QTableWidget"},
                 {"hLayoutFooter", "QHBoxLayout"},
                 {"pushOK", "QPushButton"},
                 {"cancelButton", "QPushButton"},
             })
            QTest::newRow(row.first) << QString::fromLatin1(row.first) << QString::fromLatin1(row.second);
    }
    // Each row builds its own dialog, so the title, icon and single "Name" column with its
    // 400-pixel minimum section are checked again in every row.
    void form()
    {
        QFETCH(QString, name);
        CVCSelectMeasDataEnvironment dialog(f->model.get());
        const QObject *object = dialog.findChild<QObject *>(name);
        QVERIFY2(object, qPrintable(name));
        QTEST(QString::fromLatin1(object->metaObject()->className()), "className");
        QCOMPARE(dialog.objectName(), QStringLiteral("SelectMeasDataEnvironmentDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Select Data Group"));
        QVERIFY(!dialog.windowIcon().isNull());
        const QTableWidget *table = Form(&dialog).table;
        QCOMPARE(table->columnCount(), 1);
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Name"));
        QCOMPARE(table->horizontalHeader()->minimumSectionSize(), 400);
    }

    // Return and Enter typed in the edit must leave the dialog open, and Escape must close it; in
    // every row the typed name is never added and the names and selection stay as set.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("openAfterKey");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }
    void keys()
    {
        QFETCH(int, key);
        CVCSelectMeasDataEnvironment dialog(f->model.get());
        dialog.SetGroupNames({"Data"});
        dialog.SetSelectedName("Data");
        bool open = false;
        const int result = ModalRunner::Run(&dialog, [&](QDialog *d) {
            Form form(d);
            form.edit->setText("New");
            QTest::keyClick(form.edit, Qt::Key(key));
            // Sampled straight after the key press, so it shows whether the key alone closed the
            // dialog.
            open = d->isVisible();
        });
        QTEST(open, "openAfterKey");
        // Rejected even for Return and Enter, so neither key accepted the dialog.
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(dialog.GroupNames(), QStringList{"Data"});
        QCOMPARE(dialog.SelectedName(), QStringLiteral("Data"));
    }

    // With no names set, OK starts disabled; the first Add enables it, and OK then hands back the
    // added name both as the only group and as the selection.
    void emptyListEnablesOkOnAdd()
    {
        CVCSelectMeasDataEnvironment dialog(f->model.get());
        bool before = true, after = false;
        const int result = ModalRunner::Run(&dialog, [&](QDialog *d) {
            Form form(d);
            before = form.ok->isEnabled();
            form.Add("First");
            after = form.ok->isEnabled();
            QTest::mouseClick(form.ok, Qt::LeftButton);
        });
        QVERIFY(!before);
        QVERIFY(after);
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(dialog.GroupNames(), QStringList{"First"});
        QCOMPARE(dialog.SelectedName(), QStringLiteral("First"));
    }

    // 0 means the name is accepted; any other value is the single error id the window must record.
    // For example "a:b" and ".." are refused alike and "Data" clashes with the existing group,
    // while "data" and " Data" pass, so the clash check keeps case and does not trim blanks.
    void add_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("message"); // 0: accepted
        QTest::newRow("empty 602") << QString() << 55;
        for (const QString &c : nineCharacters())
            QTest::newRow(qPrintable("'" + c + "' 603")) << "a" + c + "b" << 47;
        QTest::newRow("dot 603") << "." << 47;
        QTest::newRow("dot dot 603") << ".." << 47;
        QTest::newRow("tab 603") << "a\tb" << 47;
        QTest::newRow("same 604") << "Data" << 48;
        QTest::newRow("other case") << "data" << 0;
        QTest::newRow("leading blank") << " Data" << 0;
    }
    // The dialog starts with "Data" and "Other", the latter selected in row 1; OK is clicked in
    // both branches, so the result is always Accepted and only what the dialog hands back differs.
    void add()
    {
        QFETCH(QString, name);
        QFETCH(int, message);
        CVCSelectMeasDataEnvironment dialog(f->model.get());
        dialog.SetGroupNames({"Data", "Other"});
        dialog.SetSelectedName("Other");
        QString textAfter;
        QStringList namesAfter;
        int currentRow = -1;
        const int result = ModalRunner::Run(&dialog, [&](QDialog *d) {
            Form form(d);
            form.Add(name);
            textAfter = form.edit->text();
            namesAfter = form.Names();
            currentRow = form.table->currentRow();
            QTest::mouseClick(form.ok, Qt::LeftButton);
        });
        QCOMPARE(result, int(QDialog::Accepted));
        // A refused name stays in the edit for correction, the table and the current row 1 are
        // unchanged, and OK still hands back "Other".
        if (message != 0) {
            QCOMPARE(f->window->errors, QList<int>{message});
            QCOMPARE(textAfter, name);
            QCOMPARE(namesAfter, QStringList({"Data", "Other"}));
            QCOMPARE(currentRow, 1);
            QCOMPARE(dialog.SelectedName(), QStringLiteral("Other"));
        } else {
            QVERIFY(f->window->errors.isEmpty());
            QCOMPARE(textAfter, QString());
            QCOMPARE(namesAfter, QStringList({"Data", "Other", name}));
            QCOMPARE(dialog.GroupNames(), namesAfter);
            QCOMPARE(dialog.SelectedName(), name);
        }
    }

    // Names typed straight into a table cell are checked only when OK is pressed; row 2 set to
    // "Data" clashes with row 0, and "Lab" in row 1 is the one accepted edit.
    void inPlaceEdits_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("message"); // 0: accepted
        QTest::newRow("../x 603") << 1 << "../x" << 47;
        QTest::newRow("a/b 603") << 1 << "a/b" << 47;
        QTest::newRow("empty 602") << 1 << QString() << 55;
        QTest::newRow("duplicate 604") << 2 << "Data" << 48;
        QTest::newRow(". 603") << 1 << "." << 47;
        QTest::newRow("Lab") << 1 << "Lab" << 0;
    }
    // A refused edit keeps the dialog open, records one error id, makes the offending row current
    // and leaves GroupNames as it was set; an accepted edit replaces only that row.
    void inPlaceEdits()
    {
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(int, message);
        CVCSelectMeasDataEnvironment dialog(f->model.get());
        const QStringList names = {"Data", "Mid", "Last"};
        dialog.SetGroupNames(names);
        dialog.SetSelectedName("Data");
        int currentRow = -1;
        bool open = false;
        const int result = ModalRunner::Run(&dialog, [&](QDialog *d) {
            Form form(d);
            form.table->item(row, 0)->setText(name);
            QTest::mouseClick(form.ok, Qt::LeftButton);
            // Read after the OK click returns, so it tells whether OK closed the dialog.
            open = d->isVisible();
            currentRow = form.table->currentRow();
        });
        if (message != 0) {
            QVERIFY(open);
            QCOMPARE(result, int(QDialog::Rejected));
            QCOMPARE(f->window->errors, QList<int>{message});
            QCOMPARE(currentRow, row);
            QCOMPARE(dialog.GroupNames(), names);
        } else {
            QCOMPARE(result, int(QDialog::Accepted));
            QVERIFY(f->window->errors.isEmpty());
            QStringList edited = names;
            edited[row] = name;
            QCOMPARE(dialog.GroupNames(), edited);
        }
        // Nothing was renamed, least of all outside the data folder.
        QVERIFY(!QFileInfo::exists(dataRoot() + "/x"));
        // "../x" under the Chart folder resolves to the data root's own "x", so both spellings are
        // checked to be absent.
        QVERIFY(!QFileInfo::exists(dataRoot() + "/Chart/../x"));
    }

    // "A" appears twice when set, and the selection "Gone" matches no row, so no row is current at
    // opening. Changing row 2 to "C" leaves three distinct names, and OK without a current row
    // hands back the old selection unchanged.
    void okWithoutCurrentRowKeepsSelection()
    {
        CVCSelectMeasDataEnvironment dialog(f->model.get());
        dialog.SetGroupNames({"A", "B", "A"});
        dialog.SetSelectedName("Gone");
        int currentRow = 0;
        const int result = ModalRunner::Run(&dialog, [&](QDialog *d) {
            Form form(d);
            currentRow = form.table->currentRow();
            form.table->item(2, 0)->setText("C");
            QTest::mouseClick(form.ok, Qt::LeftButton);
        });
        QCOMPARE(currentRow, -1);
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(dialog.SelectedName(), QStringLiteral("Gone"));
        QCOMPARE(dialog.GroupNames(), QStringList({"A", "B", "C"}));
    }

    // The selection "B" sits in row 1, and that row is current once the dialog is shown.
    void lastEqualRowIsCurrent()
    {
        CVCSelectMeasDataEnvironment dialog(f->model.get());
        dialog.SetGroupNames({"A", "B"});
        dialog.SetSelectedName("B");
        int currentRow = -1;
        ModalRunner::Run(&dialog, [&](QDialog *d) { currentRow = Form(d).table->currentRow(); });
        QCOMPARE(currentRow, 1);
    }

    // ---- Through the settings dialog ----------------------------------------------------------------------------

    void addThenCancelChangesNothing()
    {
        // The group dialog adds "Press 2" and is cancelled, then the settings dialog is accepted:
        // the label still shows the stored group, the group list is only "Data" and no Chart
        // folder exists for the new name.
        ScriptedPresenter script;
        script.ExpectDialog("CVCSelectMeasDataEnvironment", [](QDialog *d) {
            Form form(d);
            form.Add("Press 2");
            QTest::mouseClick(form.cancel, Qt::LeftButton);
        });
        CVCSetting setting(f->model.get(), 1);
        QString shown;
        const QByteArray before = ReadSettingsFile();
        const int result = ModalRunner::Run(&setting, [&](QDialog *d) {
            QTest::mouseClick(d->findChild<QPushButton *>("pushChange"), Qt::LeftButton);
            shown = d->findChild<QLabel *>("labelEnvironment")->text();
            QTest::mouseClick(d->findChild<QPushButton *>("okButton"), Qt::LeftButton);
        });
        // Fails with the presenter's own account of what went wrong when the expected group dialog
        // never opened or another one did.
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(shown, f->model->GetUserEnvironment()->DataGroupName);
        QCOMPARE(*f->model->GetDataGroupNames(), QStringList{"Data"});
        QVERIFY(!QFileInfo::exists(dataRoot() + "/Chart/Press 2"));
    }

    // A new user's settings name the one group there is; the dialog shows it, and offers it in the group list.
    void freshInstallShowsItsGroup()
    {
        // Checked before any dialog is built, so the name comes from the fresh settings and not
        // from the settings dialog.
        QCOMPARE(f->model->GetUserEnvironment()->DataGroupName, QStringLiteral("Data"));
        int currentRow = -1;
        ScriptedPresenter script;
        script.ExpectDialog("CVCSelectMeasDataEnvironment", [&](QDialog *d) {
            currentRow = Form(d).table->currentRow();
            QTest::mouseClick(Form(d).cancel, Qt::LeftButton);
        });
        CVCSetting setting(f->model.get(), 1);
        QString shown;
        ModalRunner::Run(&setting, [&](QDialog *d) {
            shown = d->findChild<QLabel *>("labelEnvironment")->text();
            QTest::mouseClick(d->findChild<QPushButton *>("pushChange"), Qt::LeftButton);
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(shown, QStringLiteral("Data"));
        QCOMPARE(currentRow, 0);
    }

    // "file in the way" puts a plain file named Lab in the Density folder, at the path the group's
    // folder would be renamed to.
    void renameThroughSettings_data()
    {
        QTest::addColumn<bool>("blocked");
        QTest::newRow("renamed") << false;
        QTest::newRow("file in the way") << true;
    }
    void renameThroughSettings()
    {
        QFETCH(bool, blocked);
        // A group "Data" with folders of both kinds, current.
        const QString root = dataRoot();
        // The folders are created before make(), so the rebuilt model starts with both a Chart and
        // a Density folder for "Data".
        QVERIFY(QDir().mkpath(root + "/Chart/Data"));
        QVERIFY(QDir().mkpath(root + "/Density/Data"));
        make();
        Setting::UserEnvironment environment = *f->model->GetUserEnvironment();
        environment.DataGroupName = "Data";
        QCOMPARE(f->model->SetUserEnvironment(environment), 0);
        // The file is created empty and closed when it leaves scope; only its presence matters.
        if (blocked) {
            QFile file(root + "/Density/Lab");
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        ScriptedPresenter script;
        script.ExpectDialog("CVCSelectMeasDataEnvironment", [](QDialog *d) {
            Form form(d);
            form.table->item(0, 0)->setText("Lab");
            QTest::mouseClick(form.ok, Qt::LeftButton);
        });
        CVCSetting setting(f->model.get(), 1);
        const int result = ModalRunner::Run(&setting, [&](QDialog *d) {
            QTest::mouseClick(d->findChild<QPushButton *>("pushChange"), Qt::LeftButton);
            QTest::mouseClick(d->findChild<QPushButton *>("okButton"), Qt::LeftButton);
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(result, int(QDialog::Accepted));
        // The new name becomes the current group in both rows, even when the folders could not be
        // renamed.
        QCOMPARE(f->model->GetUserEnvironment()->DataGroupName, QStringLiteral("Lab"));
        // With the file in the way, error id 2 is recorded, the Chart folder also keeps its old
        // name and the file is left as it was; otherwise both folders move and no error is
        // recorded.
        if (blocked) {
            QVERIFY(f->window->errors.contains(2));
            QVERIFY(QFileInfo(root + "/Chart/Data").isDir());
            QVERIFY(QFileInfo(root + "/Density/Lab").isFile());
        } else {
            QCOMPARE(f->window->errors, QList<int>());
            QVERIFY(QFileInfo(root + "/Chart/Lab").isDir());
            QVERIFY(QFileInfo(root + "/Density/Lab").isDir());
            QVERIFY(!QFileInfo::exists(root + "/Chart/Data"));
            QVERIFY(!QFileInfo::exists(root + "/Density/Data"));
        }
    }

    // A new data group and channel 6 edited, then the next start finds both.
    void newGroupAndChannelWorkflow()
    {
        // Counts the environment-changed signal; a single settings OK that changes both the group
        // and channel 6 must emit it exactly once.
        QSignalSpy changed(CModelAccess::ApplicationData(*f->model), &CApplicationData::CurrentUserEnvironmentChanged);
        ScriptedPresenter script;
        script.ExpectDialog("CVCSelectMeasDataEnvironment", [](QDialog *d) {
            Form form(d);
            form.Add("Press 2");
            QTest::mouseClick(form.ok, Qt::LeftButton);
        });
        CVCSetting setting(f->model.get(), 1);
        int page = -1;
        QString shown;
        const int result = ModalRunner::Run(&setting, [&](QDialog *d) {
            // Read before any click, so it is the tab the settings dialog opens on.
            page = d->findChild<QTabWidget *>("tabSetting")->currentIndex();
            QTest::mouseClick(d->findChild<QPushButton *>("pushChange"), Qt::LeftButton);
            shown = d->findChild<QLabel *>("labelEnvironment")->text();
            d->findChild<QLineEdit *>("lineColor6Name")->setText("Violet");
            // 41.5 ends up as 4150 in the ink's L field, i.e. in hundredths, as the check after
            // the rebuild shows.
            d->findChild<QDoubleSpinBox *>("spinColor6L")->setValue(41.5);
            QTest::mouseClick(d->findChild<QPushButton *>("okButton"), Qt::LeftButton);
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(page, 1);
        QCOMPARE(shown, QStringLiteral("Press 2"));
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(changed.count(), 1);
        QVERIFY(QFileInfo(dataRoot() + "/Chart/Press 2").isDir());
        // Kept before the model is rebuilt, to show that editing L* left a* and b* of channel 6
        // alone.
        const InkChannel before = f->model->GetUserEnvironment()->Inks.at(5);

        // Rebuilding the model stands for the next start; the group and the ink must both be found
        // again.
        QVERIFY(f->Make());
        QVERIFY(f->model->GetDataGroupNames()->contains("Press 2"));
        const Setting::UserEnvironment *environment = f->model->GetUserEnvironment();
        QCOMPARE(environment->DataGroupName, QStringLiteral("Press 2"));
        const InkChannel &ink = environment->Inks.at(5);
        QCOMPARE(ink.name, QStringLiteral("Violet"));
        QCOMPARE(ink.L, 4150);
        QCOMPARE(ink.a, before.a);
        QCOMPARE(ink.b, before.b);
    }

private:
    // Gives an empty array when the settings file cannot be opened.
    QByteArray ReadSettingsFile() const
    {
        QFile file(CModelAccess::ApplicationData(*f->model)->GetSettingFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

QTEST_MAIN(TestDataGroups)
#include "test_datagroups.moc"
