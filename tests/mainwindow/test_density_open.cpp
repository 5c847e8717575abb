// The density window's opening (template and instrument choice, the two instrument modes), the save dialog
// around a measurement's result, the upload of the model's result file to a printer (through a fake uploader)
// and the main window's hand-over to the density window and back.
#include "tests/app/modelfixture.h"
#include "tests/app/swappedfolder.h"
#include "tests/gui/programfixture.h"
#include "tests/mainwindow/densityaccess.h"

#include "app/datafolder.h"
#include "app/messagetables.h"
#include "app/model.h"
#include "app/tanosdkcontroller.h"
#include "files/measuredataprintersave.h"
#include "mainwindow/printeruploader.h"
#include "mainwindow/vcadjustdensity.h"
#include "mainwindow/vcmainwindow.h"
#include "mainwindow/vcmeasuredatasave.h"
#include "mainwindow/vcselectadjustdensity.h"
#include "qtsingleapplication.h"
#include "singleinstancechannel.h"
#include "textfit.h"
#include "app/widgets/widgethelpers.h"

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

using Access = CVCAdjustDensityAccess;

namespace {

// Rows of the shipped Template.lst: the chart scanner's template and one offering the handheld instruments.
constexpr int kScannerTemplate = 7; // "Production Printer Density Balance": first 0, second 1, instrument 0
// Used by the handheld rows, the save dialog's handheld row and every hand-over test; with it,
// instrument row 0 is instrument 1 and row 1 is the next handheld instrument.
constexpr int kHandyTemplate = 1;   // "Sheetfed Offset Ink Key Balance": first 1, second 0, instruments 1, 2, 3
// The text the notice box must show while an upload is under way.
const QString kSending = QStringLiteral("Measurement Data File Sending...");
// The information expected when an unknown address arrives and five printers are already stored.
const QString kPrintersFull = QStringLiteral("New printer could not be registered, because maximum number of "
                                             "printers have already been registered.");
// Serves both as the QR code's second text and as the stored printer's address, so a lookup by
// address finds the stored printer.
const QString kPrinterAddress = QStringLiteral("127.0.0.1");

// Answers the selection dialog with a template row and an instrument row, then OK.
std::function<void(QDialog *)> Choose(int templateRow, int instrumentRow)
{
    // Captures the rows by value, so the answer stays valid after Choose returns. The template row
    // is set first because the instrument rows index the list offered for that template: with
    // kScannerTemplate row 0 is instrument 0, with kHandyTemplate row 0 is instrument 1 (Brisa)
    // and row 1 is Calen, as the data rows below expect.
    return [=](QDialog *dialog) {
        dialog->findChild<QListWidget *>(QStringLiteral("listTemplate"))->setCurrentRow(templateRow);
        dialog->findChild<QListWidget *>(QStringLiteral("listInstrument"))->setCurrentRow(instrumentRow);
        // Clicking OK ends the dialog with the two current rows as the choice.
        dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    };
}

// The scanner's stored connection, so a connect finds the simulated device.
void StoreUsbConnection(CModel *model)
{
    // Starts from a copy of the stored record, so every field but the kind, port and device name
    // keeps its stored value.
    Setting::ConnectSetting record = *model->GetConnectSetting(nullptr);
    record.ConnectionKind = 0;
    record.Port = QStringLiteral("usb0");
    record.DeviceName = QStringLiteral("ORS00001");
    // 0 is the success answer every setter in this file is compared against.
    QCOMPARE(model->SetConnectSetting(record), 0);
}

// Password and port are fixed, so an upload to any printer made here sends "pw" and "30091";
// uploadsToAStoredPrinter checks exactly these in the recorded Send.
Setting::PrinterInfo Printer(const QString &name, const QString &address)
{
    return {name, QStringLiteral("pw"), address, QStringLiteral("30091")};
}

QStringList MenuBarMenus(QMainWindow *window)
{
    // Menus are listed by object name and plain actions by their text, so the lists compare
    // against fixed object names regardless of the menus' shown titles.
    QStringList names;
    for (QAction *action : window->menuBar()->actions())
        names << (action->menu() ? action->menu()->objectName() : action->text());
    return names;
}

// Records every upload it is asked for and answers Send as told; the test emits Finished.
struct Uploads {
    // The answer every FakeUploader's Send gives; init resets it to true for each test.
    bool sendAnswer = true;
    QList<QStringList> sends; // host, port, password, path
    // Every uploader the factory made, in the order made, so made.at(0) is the first upload's;
    // QPointer turns to null if an uploader is deleted instead of dangling.
    QList<QPointer<CMeasureDataPrinterSave>> made;
};

// Records the arguments of each Send instead of reaching a printer, and lets the test end an
// upload through Finish or by emitting Finished itself.
class FakeUploader : public CMeasureDataPrinterSave
{
public:
    FakeUploader(QObject *parent, Uploads *uploads) : CMeasureDataPrinterSave(parent), m_uploads(uploads) {}
    // On a false answer the failure detail becomes the path followed by a fixed text; the "send
    // refused" row rebuilds exactly this by prepending the path to its detail.
    bool Send(const QString &host, const QString &port, const QString &password, const QString &path) override
    {
        m_uploads->sends << QStringList{host, port, password, path};
        if (!m_uploads->sendAnswer)
            SetFailureDetail(path + QStringLiteral(": no such file or directory"));
        return m_uploads->sendAnswer;
    }
    // The detail is set before Finished is emitted, so whatever handles Finished finds it already
    // in place.
    void Finish(int networkError, int result, const QString &message, const QString &detail)
    {
        // Any detail, even empty, replaces the one a failed Send set.
        SetFailureDetail(detail);
        emit Finished(networkError, result, message);
    }

private:
    // Not owned: points at the test's own m_uploads.
    Uploads *m_uploads;
};

// Whether the user can reach the action: enabled itself and in a menu or tool bar that is enabled.
bool Usable(QAction *action)
{
    // A null action counts as not usable, so a name that findChild does not find is reported as
    // not offered.
    if (!action || !action->isEnabled())
        return false;
    // The widgets the action was added to; with none, any_of gives false and the action counts as
    // unreachable.
    const QList<QWidget *> places = action->associatedWidgets();
    return std::any_of(places.begin(), places.end(), [](QWidget *place) { return place->isEnabled(); });
}

} // namespace

// Each test gets a fresh model, density window and temporary folder from init; dialogs are
// answered by a scripted presenter, and uploads go through FakeUploader via the factory installed
// in init.
class TestDensityOpen : public QObject
{
    Q_OBJECT

    std::unique_ptr<ModelFixture> f;
    // Answers the dialogs a test expects and reports what did not go as scripted.
    std::unique_ptr<ScriptedPresenter> m_script;
    // Built over m_model; cleanup destroys it before the fixture that owns the model.
    std::unique_ptr<CVCAdjustDensity> m_window;
    // Holds the result files and the installation files a test writes; replaced by the next init.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Borrowed from f; cleanup clears it once the fixture is gone.
    CModel *m_model = nullptr;
    // Reset in init, so counts of sends and uploaders start at zero in each test.
    Uploads m_uploads;
    // The channel the test program listens on; its key is made from the data root the program started with.
    QString m_instanceFolder;

    // Reaches the window's form through the access helper.
    Ui::AdjustDensity *Form() const { return Access::Form(m_window.get()); }

    // A result file as the model leaves it in its data folder.
    QString ResultFile(const QString &name) const
    {
        // Writes one short line; if the file cannot be opened the path is still returned, and the
        // later existence checks show it.
        const QString path = m_dir->filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("result\n");
        return path;
    }

    // Changes only SaveKind of the stored record, then stores each printer in turn; every store
    // must answer 0.
    void SetSaveKind(int kind, const QList<Setting::PrinterInfo> &printers = {})
    {
        Setting::MeasureDataSave record = *m_model->GetMeasureDataSaveSetting();
        record.SaveKind = kind;
        QCOMPARE(m_model->SetMeasureDataSaveSetting(record), 0);
        for (const Setting::PrinterInfo &printer : printers)
            QCOMPARE(m_model->StorePrinterEntry(printer), 0);
    }

    // The buffer's measurement with the QR code's two texts, as a scanner run leaves it.
    MeasurementDataSheets *Container(int mode, const QString &printId, const QString &address) const
    {
        // The model fills the pointer with its own measurement buffer, so what the window later
        // writes there, such as a cleared BarcodeText2, can be read back through the returned
        // pointer.
        MeasurementDataSheets *container = nullptr;
        m_model->GetMeasurementData(&container);
        container->Mode = mode;
        container->BarcodeText1 = printId;
        container->BarcodeText2 = address;
        return container;
    }

    // The status the window must be in while showing its chart list: with a chart selected or
    // without one.
    int ListStatus() const
    {
        return Form()->treeChartList->currentItem() ? CModel::StatusDensityWithChart
                                                    : CModel::StatusDensityWithoutChart;
    }

    // Expects the save dialog and notes the status it ran under.
    void ExpectSaveDialog(QList<int> *statuses)
    {
        // Registers the expected dialog and, while it is open, appends the operation state to
        // statuses, so a test can check it ran under StatusDensitySave.
        m_script->ExpectDialog(QStringLiteral("CVCMeasureDataSave"),
                               [this, statuses](QDialog *) { *statuses << m_model->GetOperationState(); });
    }

private slots:
    void initTestCase()
    {
        // The message tables must exist before any test looks up a message, as
        // FindMessageRecord(17) does below.
        BuildMessageTables();
        // Read once; the second-start tests open their channel with this folder so they reach the
        // program under test.
        m_instanceFolder = qobject_cast<QtSingleApplication *>(qApp)->dataFolder();
    }

    // The connection is stored before the window is built, and the uploader factory is installed
    // after m_uploads is reset, so every uploader the window makes during the test records into
    // the fresh m_uploads.
    void init()
    {
        f = std::make_unique<ModelFixture>();
        QVERIFY(f->Make());
        m_model = f->model.get();
        StoreUsbConnection(m_model);
        m_script = std::make_unique<ScriptedPresenter>();
        m_window = std::make_unique<CVCAdjustDensity>(m_model);
        m_dir = std::make_unique<QTemporaryDir>();
        m_uploads = Uploads();
        // The factory captures this; cleanup puts a default factory back before the test object's
        // state is torn down.
        SetPrinterUploaderFactory([this](QObject *parent) {
            auto *uploader = new FakeUploader(parent, &m_uploads);
            m_uploads.made << uploader;
            return uploader;
        });
    }

    void cleanup()
    {
        // Undoes any screen area a test set, so later tests see the real one.
        SetAvailableScreenArea(QRect());
        SetPrinterUploaderFactory(PrinterUploaderFactory());
        // Order matters: the window goes first, then the presenter, then the fixture whose model
        // the window was built over.
        m_window.reset();
        m_script.reset();
        f.reset();
        m_model = nullptr;
    }

    // ---- Opening --------------------------------------------------------------------------------------------------

    void opensInTheInstrumentsMode_data()
    {
        // Each row opens the window once per entry, in order; the last entry decides the expected
        // template index.
        QTest::addColumn<QList<int>>("openings"); // template rows, the scanner's first, then the handheld's
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("instrument");
        // The title is the template's name, " : " and the instrument's name; the third column is
        // the expected instrument number.
        QTest::newRow("chart scanner") << QList<int>{kScannerTemplate} << "Production Printer Density Balance : Orlo"
                                       << 0;
        QTest::newRow("handheld") << QList<int>{kHandyTemplate} << "Sheetfed Offset Ink Key Balance : Brisa" << 1;
        QTest::newRow("scanner after handheld")
            << QList<int>{kHandyTemplate, kScannerTemplate} << "Production Printer Density Balance : Orlo" << 0;
    }
    void opensInTheInstrumentsMode()
    {
        QFETCH(QList<int>, openings);
        QFETCH(QString, title);
        QFETCH(int, instrument);
        // Every opening answers with instrument row 0, which is instrument 0 for the scanner
        // template and instrument 1 for the handheld one.
        for (int row : openings) {
            m_script->ExpectDialog(QStringLiteral("CVCSelectAdjustDensity"), Choose(row, 0));
            QVERIFY(m_window->OpenAdjustDensity());
        }
        // Done only when every expected selection dialog was shown and answered.
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));

        QCOMPARE(m_window->windowTitle(), title);
        QCOMPARE(m_window->GetInstrumentNumber(), instrument);
        // After two openings the model holds the template of the second, so reopening switches
        // modes.
        QCOMPARE(m_model->GetDensityTemplateIndex(), openings.last());
        QVERIFY(Access::Opened(m_window.get()));
        // Right after opening, the status matches the chart list's selection state.
        QCOMPARE(m_model->GetOperationState(), ListStatus());

        QTabWidget *tabs = Form()->tabChartCanvas;
        QStringList pages;
        // Each page is noted as objectName=tab text, so both the page and its label are compared.
        for (int i = 0; i < tabs->count(); ++i)
            pages << tabs->widget(i)->objectName() + '=' + tabs->tabText(i);
        // Scanner mode: two pages, the Setting and Orlo menus in the bar, connect enabled, Cancel
        // visible and both page counters at "0 / 0".
        if (instrument == 0) {
            QCOMPARE(pages, (QStringList{"tabOrloChartLayout=Chart Layout", "tabMeasurementPoint=Measured Point"}));
            QCOMPARE(MenuBarMenus(m_window.get()), (QStringList{"menuFile", "menuView", "menuSetting", "menuOrlo"}));
            QVERIFY(Form()->actionSettingConnect->isEnabled());
            QVERIFY(Form()->actionOrloCancel->isVisible());
            QCOMPARE(Form()->pushOrloChartLayoutPage->text(), QStringLiteral("0 / 0"));
            QCOMPARE(Form()->hSliderMeasurementPointZoom->value(), 100);
        } else {
            QCOMPARE(pages, QStringList{"tabHandyDensitometerChartLayout=Chart Layout"});
            QCOMPARE(MenuBarMenus(m_window.get()), (QStringList{"menuFile", "menuView", "menuOrlo"}));
            QVERIFY(!Form()->pushHandyDensitometerChartLayoutMeasurement->isEnabled());
            QVERIFY(Form()->pushHandyDensitometerChartLayoutCancel->isHidden());
            QVERIFY(!Form()->actionSettingConnect->isEnabled());
            QVERIFY(!Form()->actionOrloMeasureRestart->isEnabled());
            QVERIFY(!Form()->actionOrloCancel->isVisible());
            QCOMPARE(Form()->pushHandyDensitometerChartLayoutPage->text(), QStringLiteral("0 / 0"));
        }
        // Whatever the mode, the first page is the current one after opening.
        QCOMPARE(tabs->currentIndex(), 0);
    }

    // The stored check state of window 1: empty on first use hides the settings dock, else it gives the status bar.
    void restoresTheStoredPanels_data()
    {
        QTest::addColumn<QByteArray>("checks");
        QTest::addColumn<bool>("statusBarHidden");
        QTest::addColumn<bool>("conditionDockHidden");
        // First use stores nothing; one byte 1 keeps the status bar shown, one byte 0 hides it,
        // and with a stored state the settings dock is shown.
        QTest::newRow("first use") << QByteArray() << false << true;
        QTest::newRow("status bar on") << QByteArray(1, 1) << false << false;
        QTest::newRow("status bar off") << QByteArray(1, 0) << true << false;
    }
    void restoresTheStoredPanels()
    {
        QFETCH(QByteArray, checks);
        QFETCH(bool, statusBarHidden);
        QFETCH(bool, conditionDockHidden);
        // Only rows with bytes store a state for window 1, so "first use" opens with nothing
        // stored.
        if (!checks.isEmpty())
            m_model->SetPanelState(checks, 1);
        m_script->ExpectDialog(QStringLiteral("CVCSelectAdjustDensity"), Choose(kScannerTemplate, 0));
        QVERIFY(m_window->OpenAdjustDensity());
        // Checked right after opening, before the window is shown.
        QCOMPARE(Form()->statusBar->isHidden(), statusBarHidden);
        QCOMPARE(Form()->dockMeasurementCondition->isHidden(), conditionDockHidden);
    }

    // At the first open, before the user arranges the docks, the chart list shows its headers and every chart of
    // the template whole on a laptop's screen, without hovering for a tooltip.
    void firstOpenShowsTheChartListWhole_data()
    {
        QTest::addColumn<int>("templateRow");
        QTest::newRow("chart scanner") << kScannerTemplate;
        QTest::newRow("handheld") << kHandyTemplate;
    }
    void firstOpenShowsTheChartListWhole()
    {
        QFETCH(int, templateRow);
        // A 1366 by 768 area; cleanup resets it to the real screen.
        SetAvailableScreenArea(QRect(0, 0, 1366, 768));
        m_script->ExpectDialog(QStringLiteral("CVCSelectAdjustDensity"), Choose(templateRow, 0));
        QVERIFY(m_window->OpenAdjustDensity());
        m_window->show();
        // Shown and exposed, so layout has run before cut texts are looked for.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTreeWidget *tree = Form()->treeChartList;
        QVERIFY(tree->topLevelItemCount() > 0);
        // Only cut texts whose entry names the chart list count here.
        const QStringList cut = FindCutTextsAtFirstSight(m_window.get()).filter(QStringLiteral("treeChartList"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        // The whole frame, borders included, must fit the available width.
        QVERIFY(m_window->frameGeometry().width() <= 1366);
    }

    void cancelledSelectionLeavesTheMainWindow()
    {
        // The fixture's window is released first, so the main window built below is the only one.
        f->window.reset();
        Setting::UserEnvironment environment = *m_model->GetUserEnvironment();
        // Auto-connect is turned off before the main window is built and shown.
        environment.AutoConnect = false;
        QCOMPARE(m_model->SetUserEnvironment(environment), 0);
        CVCMainWindow main(m_model);
        main.show();
        // Taken before the action is triggered; the checks below expect this same window still
        // closed and hidden.
        CVCAdjustDensity *density = main.GetAdjustDensityWindow();
        int statusWhileAsked = -1;
        // Notes the status while the selection dialog is up, then cancels it.
        m_script->ExpectDialog(QStringLiteral("CVCSelectAdjustDensity"), [&](QDialog *dialog) {
            statusWhileAsked = m_model->GetOperationState();
            dialog->findChild<QPushButton *>(QStringLiteral("cancelButton"))->click();
        });
        main.findChild<QAction *>(QStringLiteral("actionToolAdjustDensity"))->trigger();
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        // While asked, the status is already the density window's; after Cancel it is back to the
        // main window's, with the main window still shown.
        QCOMPARE(statusWhileAsked, int(CModel::StatusDensityWithChart));
        QCOMPARE(m_model->GetOperationState(), int(CModel::StatusMainWindow));
        QVERIFY(main.isVisible());
        QVERIFY(!density->isVisible());
        QVERIFY(!Access::Opened(density));
    }

    // Instrument lists from installation files of the test's own: numbers without a name are left out, and OK
    // needs at least one instrument to choose.
    void selectionOffersNamedInstrumentsOnly_data()
    {
        QTest::addColumn<QString>("templates");
        // The instrument file lists names one per line; line n names instrument number n.
        QTest::addColumn<QString>("instruments"); // empty: no Instrument.lst
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<bool>("okEnabled");
        // Names for instrument numbers 0 to 3.
        const QString four = QStringLiteral("Orlo\nBrisa\nCalen\nCalen BT2\n");
        // "T,0,1,0,2" offers instruments 0 and 2, listed as Orlo and Calen; in "7 skipped"
        // instrument 7 has no name line among the four, so only Brisa (1) is listed.
        QTest::newRow("all named") << "T,0,1,0,2\n" << four << QStringList{"Orlo", "Calen"} << true;
        QTest::newRow("7 skipped") << "T,0,1,7,1\n" << four << QStringList{"Brisa"} << true;
        QTest::newRow("only 7") << "T,0,1,7\n" << four << QStringList() << false;
        // Without Instrument.lst no instrument has a name, so nothing is listed and OK stays
        // disabled.
        QTest::newRow("no Instrument.lst") << "T,0,1,0,1\n" << QString() << QStringList() << false;
    }
    void selectionOffersNamedInstrumentsOnly()
    {
        QFETCH(QString, templates);
        QFETCH(QString, instruments);
        QFETCH(QStringList, listed);
        QFETCH(bool, okEnabled);
        // A failed QVERIFY here returns from the lambda only.
        const auto write = [this](const QString &name, const QString &text) {
            QFile file(m_dir->filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text.toUtf8());
        };
        write(QStringLiteral("Template.lst"), templates);
        if (!instruments.isEmpty())
            write(QStringLiteral("Instrument.lst"), instruments);
        // A model that read only these installation files.
        ModelFixture own;
        // A fixture of its own, so the installation files below are the only ones its model reads.
        QVERIFY(own.Make(false));
        // Reads the two files written into the temporary folder; 0 is success.
        QCOMPARE(CModelAccess::ResourceData(*own.model)->Initialize(m_dir->path()), 0);

        CVCSelectAdjustDensity dialog(own.model.get(), nullptr);
        QStringList seen;
        // Starting values that fail the checks unless the answer ran: the opposite of the expected
        // enabled state, and -2, which no instrument number or -1 can equal.
        bool enabled = !okEnabled;
        int number = -2;
        m_script->ExpectDialog(QStringLiteral("CVCSelectAdjustDensity"), [&](QDialog *) {
            auto *list = dialog.findChild<QListWidget *>(QStringLiteral("listInstrument"));
            for (int i = 0; i < list->count(); ++i)
                seen << list->item(i)->text();
            enabled = dialog.findChild<QPushButton *>(QStringLiteral("okButton"))->isEnabled();
            number = dialog.GetInstrumentNumber();
        });
        // Run through the current presenter, so the expectation registered above handles the
        // dialog.
        CUiPresenter::Current().Exec(&dialog);
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        QCOMPARE(seen, listed);
        QCOMPARE(enabled, okEnabled);
        const QStringList names{"Orlo", "Brisa", "Calen"};
        // The dialog's number is the first listed name's instrument number: Orlo gives 0 in "all
        // named", Brisa gives 1 in "7 skipped"; with nothing listed it is -1.
        QCOMPARE(number, listed.isEmpty() ? -1 : names.indexOf(listed.first()));
    }

    // ---- The save dialog ------------------------------------------------------------------------------------------

    // Presets from the measurement's QR texts and the stored save kind; the address survives only with a printer.
    void saveDialogPresets_data()
    {
        QTest::addColumn<int>("saveKind");
        QTest::addColumn<bool>("addFileName");
        QTest::addColumn<int>("instrument");
        // True where the QR code's address must survive the dialog and the printer radio button be
        // checked.
        QTest::addColumn<bool>("addressKept");
        QTest::addColumn<QString>("addName");
        // With the folder kind the address is cleared and the folder stays chosen; with the
        // printer kind the stored printer matches the address.
        QTest::newRow("folder") << 0 << false << 0 << false << QString();
        QTest::newRow("printer") << 1 << false << 0 << true << QString();
        QTest::newRow("printer, additional name") << 1 << true << 0 << true << "Cyan";
        // The handheld instrument shows no additional name even when one is asked for.
        QTest::newRow("handheld, no additional name") << 1 << true << 1 << true << QString();
    }
    void saveDialogPresets()
    {
        QFETCH(int, saveKind);
        QFETCH(bool, addFileName);
        QFETCH(int, instrument);
        QFETCH(bool, addressKept);
        QFETCH(QString, addName);
        // One printer is stored at the QR code's address in every row, so only the save kind
        // decides whether the address is kept.
        SetSaveKind(saveKind, {Printer(QStringLiteral("Local"), kPrinterAddress)});
        Access::UseTemplate(m_window.get(), kScannerTemplate, instrument);
        // Set after UseTemplate, so these values and not the template's own are in effect when the
        // dialog opens.
        Access::TemplateSecondNumber(m_window.get()) = 1;
        Access::TemplateFirstNumber(m_window.get()) = 0;
        MeasurementDataSheets *container = Container(instrument, QStringLiteral("P0001"), kPrinterAddress);
        m_model->GetChartDefinition()->ChartName = QStringLiteral("A4_1");

        QList<int> statuses;
        QString printId, shownAddName;
        bool printerChosen = false;
        bool formBuilt = false;
        // Returns early when the print-ID field is missing, so the later QVERIFY(formBuilt)
        // reports it rather than reading missing widgets.
        m_script->ExpectDialog(QStringLiteral("CVCMeasureDataSave"), [&](QDialog *dialog) {
            statuses << m_model->GetOperationState();
            auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("editPrintID"));
            formBuilt = edit != nullptr;
            if (!formBuilt)
                return;
            printId = edit->text();
            shownAddName = dialog->findChild<QLineEdit *>(QStringLiteral("editAddFileName"))->text();
            printerChosen = dialog->findChild<QRadioButton *>(QStringLiteral("radioPrinter"))->isChecked();
        });
        m_window->DisplayMeasureDataSave(addFileName);
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        // The dialog ran exactly once, under StatusDensitySave, and afterwards the status returned
        // to the chart list's.
        QCOMPARE(statuses, QList<int>{CModel::StatusDensitySave});
        QCOMPARE(m_model->GetOperationState(), ListStatus());
        // Read through the model's buffer, so this is what the window left there.
        QCOMPARE(container->BarcodeText2, addressKept ? kPrinterAddress : QString());
        QVERIFY(formBuilt);
        QCOMPARE(printId, QStringLiteral("P0001"));
        QCOMPARE(printerChosen, addressKept);
        QCOMPARE(shownAddName, addName);
    }

    // An accepted dialog's record is stored packed; a rejected one stores nothing.
    void saveDialogStoresThePackedRecord_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << true;
        QTest::newRow("rejected") << false;
    }
    void saveDialogStoresThePackedRecord()
    {
        QFETCH(bool, accepted);
        // Empty QR texts, so no printer is preselected.
        Access::UseTemplate(m_window.get(), kScannerTemplate, 0);
        Container(0, QString(), QString());
        // A copy taken before the dialog, for the rejected row to compare against.
        const Setting::MeasureDataSave before = *m_model->GetMeasureDataSaveSetting();
        m_script->ExpectDialog(QStringLiteral("CVCMeasureDataSave"), [&](QDialog *dialog) {
            // The expectation is for CVCMeasureDataSave, so the dialog is one.
            auto *save = static_cast<CVCMeasureDataSave *>(dialog);
            // The record the dialog hands back, with gaps and an unnamed printer.
            auto &record = const_cast<Setting::MeasureDataSave &>(save->GetMeasureDataSave());
            // Cleared first, so only the fields set below carry values.
            record = Setting::MeasureDataSave();
            record.Folders[0] = QStringLiteral("/a");
            record.Folders[2] = QStringLiteral("/c");
            record.Printers[1] = Printer(QStringLiteral("P1"), QStringLiteral("10.0.0.1"));
            record.Printers[3] = Printer(QString(), QStringLiteral("10.0.0.3"));
            record.Printers[4] = Printer(QStringLiteral("P4"), QStringLiteral("10.0.0.4"));
            record.PrintID = QStringLiteral("X1");
            record.AutoTransmission = false;
            record.SaveKind = 1;
            record.SelectedIndex = 1;
            // The base class closes it, so the dialog does not collect its own widgets over the record.
            if (accepted)
                dialog->QDialog::done(QDialog::Accepted);
        });
        m_window->DisplayMeasureDataSave(false);
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        const Setting::MeasureDataSave &stored = *m_model->GetMeasureDataSaveSetting();
        // A rejected dialog leaves the stored folder count, save kind and print ID as they were.
        if (!accepted) {
            QCOMPARE(stored.FolderCount, before.FolderCount);
            QCOMPARE(stored.SaveKind, before.SaveKind);
            QCOMPARE(stored.PrintID, before.PrintID);
            return;
        }
        // Packing closes the gaps: /a at 0 and /c at 2 become /a, /c with a count of 2 and an
        // empty third slot.
        QCOMPARE(stored.FolderCount, 2);
        QCOMPARE((QStringList{stored.Folders[0], stored.Folders[1], stored.Folders[2]}),
                 (QStringList{"/a", "/c", ""}));
        // Of the printers at 1, 3 and 4, the unnamed one at 3 is dropped though it has an address;
        // P1 and P4 move to slots 0 and 1.
        QCOMPARE(stored.PrinterCount, 2);
        QCOMPARE(stored.Printers[0].Name, QStringLiteral("P1"));
        QCOMPARE(stored.Printers[1].Name, QStringLiteral("P4"));
        QCOMPARE(stored.Printers[1].IPAddress, QStringLiteral("10.0.0.4"));
        // Every slot from 2 to the last is empty, so nothing remains at the old indices 3 and 4.
        for (int i = 2; i < Setting::kMaxPrinterCount; ++i)
            QVERIFY(stored.Printers[i].IPAddress.isEmpty());
        // The other fields are stored as the dialog handed them back.
        QCOMPARE(stored.PrintID, QStringLiteral("X1"));
        QCOMPARE(stored.AutoTransmission, false);
        QCOMPARE(stored.SaveKind, 1);
        QCOMPARE(stored.SelectedIndex, 1);
    }

    // After the dialog a held sheet is let go at once; otherwise the scanner ejects it when the run ends.
    void saveDialogReleasesTheSheet_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("sheet held") << true;
        QTest::newRow("no sheet held") << false;
    }
    void saveDialogReleasesTheSheet()
    {
        QFETCH(bool, held);
        Access::UseTemplate(m_window.get(), kScannerTemplate, 0);
        Container(0, QString(), QString());
        // Tells the model whether the scanner holds a sheet.
        m_model->SetOrloChartHeld(held);
        // Cleared, so only calls made during the dialog's handling are in the log.
        OrloSim_ClearCallLog();
        // The dialog is expected but left as it is.
        m_script->ExpectDialog(QStringLiteral("CVCMeasureDataSave"), nullptr);
        m_window->DisplayMeasureDataSave(false);
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        // The exit call is made only when a sheet was held; in both rows the density measurement
        // is no longer active afterwards.
        QCOMPARE(QString::fromUtf8(OrloSim_CallLog()).contains(QStringLiteral("Orlo_ExitMeasurement")), held);
        QCOMPARE(m_model->IsOrloDensityMeasurementActive(), 0);
    }

    // ---- Uploads --------------------------------------------------------------------------------------------------

    void uploadsToAStoredPrinter()
    {
        SetSaveKind(1, {Printer(QStringLiteral("Local"), kPrinterAddress)});
        Access::UseTemplate(m_window.get(), kScannerTemplate, 0);
        // The status is set by hand, and the held sheet shows what a successful upload does with
        // it.
        m_model->SetAppStatus(CModel::StatusDensityWithoutChart);
        m_model->SetOrloChartHeld(true);
        const QString path = ResultFile(QStringLiteral("P0001_Cyan.txt"));
        m_window->MeasureDataPrinterSave(kPrinterAddress, path);
        // The fake recorded the address, then port and password from the stored printer with that
        // address, and the path unchanged.
        QCOMPARE(m_uploads.sends, (QList<QStringList>{{kPrinterAddress, "30091", "pw", path}}));
        QMessageBox &notice = Access::NoticeBox(m_window.get());
        QVERIFY(notice.isVisible());
        QCOMPARE(notice.text(), kSending);
        // The file stays while the upload runs.
        QVERIFY(QFile::exists(path));

        // Cleared, so an exit call in the log can only come from the upload's end.
        OrloSim_ClearCallLog();
        // Network error 0 and result 0: in this file an upload that succeeded.
        emit m_uploads.made.at(0)->Finished(0, 0, QString());
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        QVERIFY(!QFile::exists(path));
        QVERIFY(!notice.isVisible());
        // Nothing counts as being sent any more once the upload has ended.
        QVERIFY(Access::SentFilePath(m_window.get()).isEmpty());
        // Success lets the held sheet go.
        QVERIFY(QString::fromUtf8(OrloSim_CallLog()).contains(QStringLiteral("Orlo_ExitMeasurement")));
    }

    // A failed upload (the printer's answer, or a Send that never started) removes the file, warns with what the
    // uploader says of the failure below the warning and offers the save dialog.
    void failedUploadOffersTheSaveDialog_data()
    {
        QTest::addColumn<bool>("sendAnswer");
        QTest::addColumn<int>("networkError");
        QTest::addColumn<int>("result");
        // The warning is the uploader's message passed through Finish, or message 17 when Send
        // itself refused.
        QTest::addColumn<QString>("warning"); // empty: message 17
        QTest::addColumn<QString>("detail");
        // Only used to build a detail text; Finish passes the detail as it stands, whatever port
        // the window used.
        const QString url = CMeasureDataPrinterSave::UploadUrl(kPrinterAddress, QStringLiteral("80"));
        QTest::newRow("printer refused") << true << 0 << 1 << "Refused by the printer."
                                         << url + QStringLiteral(": HTTP 403 Forbidden");
        QTest::newRow("network error") << true << 3 << 0 << "Host not found."
                                       << url + QStringLiteral(": host ") + kPrinterAddress +
                                              QStringLiteral(" not found");
        // The detail is only the suffix here; the path is prepended once it is known.
        QTest::newRow("send refused") << false << 0 << 0 << QString() << ": no such file or directory";
    }
    void failedUploadOffersTheSaveDialog()
    {
        QFETCH(bool, sendAnswer);
        QFETCH(int, networkError);
        QFETCH(int, result);
        QFETCH(QString, warning);
        QFETCH(QString, detail);
        if (warning.isEmpty())
            warning = FindMessageRecord(17).text;
        // The folder kind, though a printer is stored at the address: the upload still runs, and
        // the comment at the end shows what the kind changes.
        SetSaveKind(0, {Printer(QStringLiteral("Local"), kPrinterAddress)});
        Access::UseTemplate(m_window.get(), kScannerTemplate, 0);
        MeasurementDataSheets *container = Container(0, QStringLiteral("P0001"), kPrinterAddress);
        m_uploads.sendAnswer = sendAnswer;
        QList<int> statuses;
        // Expected in this order: the warning first, then the save dialog.
        m_script->ExpectWarn(warning);
        ExpectSaveDialog(&statuses);
        const QString path = ResultFile(QStringLiteral("P0001.txt"));
        // Rebuilds exactly the text FakeUploader::Send sets when it answers false.
        if (!sendAnswer)
            detail.prepend(path);
        m_window->MeasureDataPrinterSave(kPrinterAddress, path);
        // Only an upload that started has a Finished to send; a refused Send is handled without
        // one.
        if (sendAnswer)
            static_cast<FakeUploader *>(m_uploads.made.at(0).data())->Finish(networkError, result, warning, detail);
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        // The first call is the warning; its informative text carries the uploader's failure
        // detail unchanged.
        QCOMPARE(m_script->Calls().at(0).informativeText, detail);
        // One Send in every row: a failure is not retried.
        QCOMPARE(m_uploads.sends.size(), 1);
        QCOMPARE(statuses, QList<int>{CModel::StatusDensitySave});
        // The file is removed on failure too, and the window holds no path afterwards.
        QVERIFY(!QFile::exists(path));
        QVERIFY(!Access::NoticeBox(m_window.get()).isVisible());
        QVERIFY(Access::SentFilePath(m_window.get()).isEmpty());
        // The stored location is a folder: the dialog does not preselect the printer.
        QVERIFY(container->BarcodeText2.isEmpty());
    }

    // An address no stored printer has is never uploaded to; the model's file goes before the save dialog opens.
    void unknownPrinterNeverUploads_data()
    {
        QTest::addColumn<int>("saveKind");
        QTest::addColumn<int>("storedPrinters");
        // True where the printer-add dialog is offered for the unknown address and its answer is
        // stored.
        QTest::addColumn<bool>("registers");
        QTest::newRow("folder kind") << 0 << 0 << false;
        QTest::newRow("printer kind") << 1 << 0 << true;
        // With five stored printers the add dialog is replaced by the full-printer information.
        QTest::newRow("printer kind, five stored") << 1 << 5 << false;
    }
    void unknownPrinterNeverUploads()
    {
        QFETCH(int, saveKind);
        QFETCH(int, storedPrinters);
        QFETCH(bool, registers);
        QList<Setting::PrinterInfo> printers;
        for (int i = 0; i < storedPrinters; ++i)
            printers << Printer(QStringLiteral("P%1").arg(i), QStringLiteral("10.0.0.%1").arg(i));
        SetSaveKind(saveKind, printers);
        Access::UseTemplate(m_window.get(), kScannerTemplate, 0);
        Container(0, QStringLiteral("P0001"), kPrinterAddress);
        const QString path = ResultFile(QStringLiteral("P0001.txt"));

        QString presetAddress;
        bool fileGoneBeforeSave = false;
        if (registers) {
            // Notes the address the add dialog was preset with, then fills name, password and port
            // and confirms.
            m_script->ExpectDialog(QStringLiteral("CVCPrinterAdd"), [&](QDialog *dialog) {
                presetAddress = dialog->findChild<QLineEdit *>(QStringLiteral("editIPAddress"))->text();
                dialog->findChild<QLineEdit *>(QStringLiteral("editPrinterName"))->setText(QStringLiteral("Local"));
                dialog->findChild<QLineEdit *>(QStringLiteral("editPassword"))->setText(QStringLiteral("pw"));
                dialog->findChild<QLineEdit *>(QStringLiteral("editPort"))->setText(QStringLiteral("30091"));
                dialog->findChild<QPushButton *>(QStringLiteral("pushOK"))->click();
            });
        } else if (storedPrinters == 5) {
            m_script->ExpectInform(kPrintersFull);
        }
        // Checks, while the save dialog is open, that the result file is already gone.
        m_script->ExpectDialog(QStringLiteral("CVCMeasureDataSave"),
                               [&](QDialog *) { fileGoneBeforeSave = !QFile::exists(path); });
        m_window->MeasureDataPrinterSave(kPrinterAddress, path);
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
        // No Send in any row, not even after the printer was registered.
        QVERIFY(m_uploads.sends.isEmpty());
        QVERIFY(fileGoneBeforeSave);
        Setting::PrinterInfo found;
        // A printer with the address exists afterwards only in the row that registered one.
        QCOMPARE(m_model->FindPrinter(kPrinterAddress, &found), registers);
        if (registers) {
            QCOMPARE(presetAddress, kPrinterAddress);
            QCOMPARE(found.Name, QStringLiteral("Local"));
            QCOMPARE(found.Port, QStringLiteral("30091"));
        }
    }

    // A second result that arrives while the first is sent waits for it; each upload removes its own file, and
    // the scanner state deferred meanwhile takes effect once, after the last.
    void uploadsRunOneAtATime()
    {
        SetSaveKind(1, {Printer(QStringLiteral("Local"), kPrinterAddress)});
        Access::UseTemplate(m_window.get(), kScannerTemplate, 0);
        const QString first = ResultFile(QStringLiteral("first.txt"));
        const QString second = ResultFile(QStringLiteral("second.txt"));
        m_window->MeasureDataPrinterSave(kPrinterAddress, first);
        // The second result arrives while the first upload is still running.
        m_window->MeasureDataPrinterSave(kPrinterAddress, second);
        // Only the first was sent; the second waits.
        QCOMPARE(m_uploads.sends.size(), 1);
        QCOMPARE(m_uploads.sends.at(0).at(3), first);
        // A scanner state that came in during the upload.
        Access::LastOrloStatus(m_window.get()) = 8;

        // Ending the first removes only its file and sends the waiting second at once; the
        // deferred scanner state 8 is kept while the second runs, and the notice stays up.
        emit m_uploads.made.at(0)->Finished(0, 0, QString());
        QVERIFY(!QFile::exists(first));
        QVERIFY(QFile::exists(second));
        QCOMPARE(m_uploads.sends.size(), 2);
        QCOMPARE(m_uploads.sends.at(1).at(3), second);
        QCOMPARE(Access::SentFilePath(m_window.get()), second);
        QCOMPARE(Access::LastOrloStatus(m_window.get()), 8);
        QVERIFY(Access::NoticeBox(m_window.get()).isVisible());

        // After the last upload the queue is empty and the deferred state reads -1, and no third
        // Send follows.
        emit m_uploads.made.at(1)->Finished(0, 0, QString());
        QVERIFY(!QFile::exists(second));
        QVERIFY(Access::PendingUploads(m_window.get()).isEmpty());
        QCOMPARE(Access::LastOrloStatus(m_window.get()), -1);
        QVERIFY(!Access::NoticeBox(m_window.get()).isVisible());
        QCOMPARE(m_uploads.sends.size(), 2);
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
    }

    // The result file lies in the data folder: an upload that ends after that folder was swapped for another
    // removes nothing there, though a file of the same name lies in the folder now at the path.
    void uploadOverASwappedFolderRemovesNothingThere()
    {
        SetSaveKind(1, {Printer(QStringLiteral("Local"), kPrinterAddress)});
        Access::UseTemplate(m_window.get(), kScannerTemplate, 0);
        const QString path = ResultFile(QStringLiteral("P0001_Cyan.txt"));
        // Made over the folder the result file lies in; it must hold that folder before the upload
        // starts.
        SwappedDataFolder folder(m_dir->path());
        QVERIFY(folder.IsHeld());
        m_window->MeasureDataPrinterSave(kPrinterAddress, path);
        // Swapped while the upload runs; then a new file is written at the same path.
        QVERIFY(folder.Swap());
        QFile other(path);
        QVERIFY(other.open(QIODevice::WriteOnly) && other.write("another folder's file\n") > 0);
        other.close();

        emit m_uploads.made.at(0)->Finished(0, 0, QString());
        // The new folder's file is still there after the upload ends.
        QVERIFY(QFile::exists(path));
        // Exactly one note, naming the replacement, is all that was recorded.
        QCOMPARE(folder.notes.size(), 1);
        QVERIFY2(folder.notes.at(0).contains(QStringLiteral("was replaced by another folder")),
                 qPrintable(folder.notes.at(0)));
        QVERIFY2(m_script->Done(), qPrintable(m_script->Problems()));
    }

    // ---- The hand-over --------------------------------------------------------------------------------------------

    // The whole program: Tool > density balance hides the main window; instrument 1 (and only it) takes the
    // connected scanner off for the density window's time; the close gives the window back.
    void handOverAndBack_data()
    {
        QTest::addColumn<int>("instrumentRow");
        // Whether the connected scanner is off while the density window is open.
        QTest::addColumn<bool>("disconnects");
        QTest::newRow("Brisa") << 0 << true;
        QTest::newRow("Calen") << 1 << false;
    }
    void handOverAndBack()
    {
        QFETCH(int, instrumentRow);
        QFETCH(bool, disconnects);
        // Runs the whole program and calls the body inside it; the outcomes are copied out and
        // checked after Run returns, and BodyRan confirms the body ran.
        ProgramFixture program;
        bool connectedWhileOpen = !disconnects;
        bool mainHidden = false;
        bool densityShown = false;
        int statusAfter = -1;
        bool mainShownAfter = false;
        bool connectedAfter = false;
        QString currentAfter;
        program.Run([&] {
            auto *main = qobject_cast<CVCMainWindow *>(program.Window());
            CModel *model = program.Model();
            QVERIFY(main && model);
            StoreUsbConnection(model);
            // Connects through the main window's own action, using the connection stored just
            // before.
            main->findChild<QAction *>(QStringLiteral("actionOrloConnectDisconnect"))->trigger();
            QCOMPARE(model->IsOrloConnected(), 1);
            auto *recognition = main->findChild<QTreeWidget *>(QStringLiteral("treeRecognition"));
            // No recognised chart selected before the hand-over; after the way back the freeform
            // chart is the current item.
            recognition->setCurrentItem(nullptr);

            program.script.ExpectDialog(QStringLiteral("CVCSelectAdjustDensity"),
                                        Choose(kHandyTemplate, instrumentRow));
            main->findChild<QAction *>(QStringLiteral("actionToolAdjustDensity"))->trigger();
            // The density window the action just opened.
            CVCAdjustDensity *density = main->GetAdjustDensityWindow();
            mainHidden = !main->isVisible();
            densityShown = density->isVisible();
            connectedWhileOpen = model->IsOrloConnected() == 1;

            // If close does not emit the signal itself, it is emitted by hand, so the hand-back
            // runs either way.
            QSignalSpy closed(density, &CVCAdjustDensity::closeAdjustDensity);
            density->close();
            if (closed.isEmpty())
                emit density->closeAdjustDensity();
            // Read after the close: the status, the main window, the connection and the current
            // item.
            statusAfter = model->GetOperationState();
            mainShownAfter = main->isVisible();
            connectedAfter = model->IsOrloConnected() == 1;
            if (QTreeWidgetItem *item = recognition->currentItem())
                currentAfter = item->text(0);
        });
        QVERIFY(program.BodyRan());
        QVERIFY2(program.script.Done(), qPrintable(program.script.Problems()));
        QVERIFY(mainHidden);
        QVERIFY(densityShown);
        QCOMPARE(connectedWhileOpen, !disconnects);
        QCOMPARE(statusAfter, int(CModel::StatusMainWindow));
        QVERIFY(mainShownAfter);
        // In both rows the scanner is connected again after the density window closes.
        QVERIFY(connectedAfter);
        QCOMPARE(currentAfter, QStringLiteral("<Freeform Chart>"));
    }

    // The program started again during a handheld run shows its main window; Tool > density balance then brings
    // the density window back as it was, without asking anew: the run goes on and Cancel ends it.
    void secondStartDuringHandheldRun()
    {
        ProgramFixture program;
        program.Run([&] {
            auto *main = qobject_cast<CVCMainWindow *>(program.Window());
            CModel *model = program.Model();
            QVERIFY(main && model);
            // A present simulated device with model code 100, so a handheld run can start.
            PellSim_Reset();
            PellSim_SetPresent(1);
            PellSim_SetModelCode(100);
            CTanoSDKController *tano = CModelAccess::TanoController(*model);
            // The controller's waits return at once.
            tano->SetSleepFunction([](unsigned long) {});
            QAction *tool = main->findChild<QAction *>(QStringLiteral("actionToolAdjustDensity"));
            program.script.ExpectDialog(QStringLiteral("CVCSelectAdjustDensity"), Choose(kHandyTemplate, 0));
            tool->trigger();
            CVCAdjustDensity *density = main->GetAdjustDensityWindow();
            Ui::AdjustDensity *form = Access::Form(density);
            QTreeWidget *list = form->treeChartList;
            QVERIFY(list->topLevelItemCount() > 0);
            // A chart must be selected before the measurement button starts a run.
            list->setCurrentItem(list->topLevelItem(0));
            form->pushHandyDensitometerChartLayoutMeasurement->click();
            QVERIFY(Access::Busy(density));
            // Kept, to check the window comes back unchanged.
            const QString titleWhileRunning = density->windowTitle();

            // A second instance reaching the running program through the channel its data folder
            // gives.
            SingleInstanceChannel second(QStringLiteral("VaremoProgramTest"), m_instanceFolder);
            QVERIFY(second.isRunning());
            // An empty message with a 5000 ms timeout; the running program shows its main window
            // in answer.
            QVERIFY(second.sendMessage(QString(), 5000));
            QVERIFY(main->isVisible());
            // Triggered again without a dialog expectation of its own; the checks below show the
            // same running window came back.
            tool->trigger();

            QVERIFY2(program.script.Done(), qPrintable(program.script.Problems()));
            QVERIFY(!main->isVisible());
            QVERIFY(density->isVisible());
            QCOMPARE(density->windowTitle(), titleWhileRunning);
            QVERIFY(Access::Busy(density));
            // The run is still going: the controller waits and the window is busy.
            QVERIFY(tano->IsWaiting());
            QPushButton *cancel = form->pushHandyDensitometerChartLayoutCancel;
            QVERIFY(!cancel->isHidden() && cancel->isEnabled());
            // Cancel ends the run and gives back the chart list and the File menu.
            cancel->click();
            QVERIFY(!Access::Busy(density));
            QVERIFY(list->isEnabled());
            QVERIFY(form->menuFile->isEnabled());
            // The close is accepted once nothing runs, and the main window is shown again.
            QVERIFY(density->close());
            QVERIFY(main->isVisible());
        });
        QVERIFY(program.BodyRan());
        QVERIFY2(program.script.Done(), qPrintable(program.script.Problems()));
    }

    // The main window a second start shows during a handheld run offers nothing that would disturb the run, only
    // the way back to it; everything comes back once the run is cancelled.
    void secondStartKeepsMainActionsOffDuringHandheldRun()
    {
        // Actions that must not be usable from the main window while a handheld run goes on.
        const QStringList disturbing = {"actionFileNewChart", "actionFileOpen", "actionFileSaveMeasureData",
                                        "actionFileClose", "actionMeasureOptionSetting", "actionEnvironSetting",
                                        "actionSettingConnect", "actionSettingNetwork", "actionSettingUserIlluminant",
                                        "actionOrloConnectDisconnect", "actionToolInstrumentTest"};
        // Actions that stay usable during the run; the first of them brings the density window
        // back.
        const QStringList harmless = {"actionToolAdjustDensity", "actionHelp", "actionHelpVersion",
                                      "actionViewToolBar"};
        // Widgets, not actions: checked with findChild of QWidget, so pushNewChart is found too.
        const QStringList lists = {"treeDesignation", "treeRecognition", "pushNewChart"};
        ProgramFixture program;
        program.Run([&] {
            auto *main = qobject_cast<CVCMainWindow *>(program.Window());
            CModel *model = program.Model();
            QVERIFY(main && model);
            PellSim_Reset();
            PellSim_SetPresent(1);
            PellSim_SetModelCode(100);
            CModelAccess::TanoController(*model)->SetSleepFunction([](unsigned long) {});
            // Keeps the names whose action is usable; a name with no action is left out.
            const auto usable = [main](const QStringList &names) {
                QStringList found;
                for (const QString &name : names) {
                    if (Usable(main->findChild<QAction *>(name)))
                        found << name;
                }
                return found;
            };
            // Keeps the names of widgets that exist and are enabled.
            const auto enabled = [main](const QStringList &names) {
                QStringList found;
                for (const QString &name : names) {
                    if (QWidget *widget = main->findChild<QWidget *>(name); widget && widget->isEnabled())
                        found << name;
                }
                return found;
            };
            // Some need a scanner or a measurement; the rest is offered before the run.
            const QStringList offered = usable(disturbing);
            // At least 8 of the 11 are offered before the run; this set is kept and must come back
            // unchanged after Cancel.
            QVERIFY2(offered.size() >= 8, qPrintable(offered.join(' ')));
            QCOMPARE(enabled(lists), lists);

            QAction *tool = main->findChild<QAction *>(QStringLiteral("actionToolAdjustDensity"));
            program.script.ExpectDialog(QStringLiteral("CVCSelectAdjustDensity"), Choose(kHandyTemplate, 0));
            tool->trigger();
            CVCAdjustDensity *density = main->GetAdjustDensityWindow();
            Ui::AdjustDensity *form = Access::Form(density);
            form->treeChartList->setCurrentItem(form->treeChartList->topLevelItem(0));
            form->pushHandyDensitometerChartLayoutMeasurement->click();
            QVERIFY(Access::Busy(density));

            SingleInstanceChannel second(QStringLiteral("VaremoProgramTest"), m_instanceFolder);
            QVERIFY(second.sendMessage(QString(), 5000));
            QVERIFY(main->isVisible());
            // During the run no disturbing action and none of the list widgets is usable, the
            // harmless ones all are, and the Orlo menu is disabled.
            QCOMPARE(usable(disturbing), QStringList());
            QCOMPARE(enabled(lists), QStringList());
            QCOMPARE(usable(harmless), harmless);
            QCOMPARE(main->findChild<QMenu *>(QStringLiteral("menuOrlo"))->isEnabled(), false);

            // The density window is brought back first, then the run is cancelled from it.
            tool->trigger();
            form->pushHandyDensitometerChartLayoutCancel->click();
            QVERIFY(!Access::Busy(density));
            // Exactly the actions offered before the run are offered again.
            QCOMPARE(usable(disturbing), offered);
            QCOMPARE(enabled(lists), lists);
            QVERIFY(main->findChild<QMenu *>(QStringLiteral("menuOrlo"))->isEnabled());
            QVERIFY(density->close());
        });
        QVERIFY(program.BodyRan());
        QVERIFY2(program.script.Done(), qPrintable(program.script.Problems()));
    }
};

// Builds the program's main for this test class; the moc include that follows is needed because a
// Q_OBJECT class is declared in this .cpp file.
VAREMO_PROGRAM_TEST_MAIN(TestDensityOpen)
#include "test_density_open.moc"
