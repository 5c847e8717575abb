/*
 * Builds a test program's surroundings and runs it: a private home, data and config folders under
 * a temporary root, a store seeded with charts and measurements, and a start-up whose steps and
 * error messages are recorded. Seed and the auto-connect setting go through WriteSettings, which
 * starts and terminates a model of its own over the same folders before any Run. Run then starts
 * the real application, catches the main window and model at the restore step, and queues the test
 * body for the event loop. The window and model pointers are only valid between those start-up
 * steps.
 */
#include "programfixture.h"

#include "modelfixture.h"

#include "app/documentdata.h"
#include "app/model.h"
#include "app/storeconventions.h"
#include "mainwindow/vcmainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QSplashScreen>
#include <QStandardPaths>
#include <QTimer>

namespace {

// The QR chart is one page of 4 x 5 patches.
constexpr int kQrRows = 4;
constexpr int kQrColumns = 5;
// The incomplete measurement has records for only the first 12 patches of the stored QR chart's
// sheet.
constexpr int kIncompleteRecords = 12;

// Frees what the builders allocated when the seeding leaves the scope, also on an early return.
struct SeedChart {
    ChartDefinitionDataSheets chart;
    ~SeedChart() { ClearChartDefinitionData(&chart); }
};
struct SeedMeasurement {
    MeasurementDataSheets measurement;
    ~SeedMeasurement() { ClearMeasureFileData(&measurement); }
};

// A one-page measurement of the sheet in which the first `measured` patches have records.
void MakeOnePageMeasurement(MeasurementDataSheets *measurement, const ChartDefinitionData::Sheet &sheet,
                            int measured)
{
    InitMeasureFileData(measurement);
    measurement->Mode = 0;
    measurement->SerialNumber = QStringLiteral("ORS00001");
    measurement->SheetCount = 1;
    measurement->Sheets = NewMeasurementPages(1);
    measurement->Sheets[0] = MakeSmallMeasurement(sheet, measured);
}

// Stores a generated chart and returns its ID through id. It fails when the store rejects the
// chart or changes its name.
bool AddChart(CDocumentData *store, const QString &name, int pages, int rows, int columns, int barcode, int *id)
{
    SeedChart seed;
    MakeChart(&seed.chart, pages, rows, columns, barcode);
    seed.chart.ChartName = name;
    // A code right of the grid, clear of its patches as the chart editor would keep it.
    for (int p = 0; barcode == 1 && p < pages; ++p) {
        ChartDefinitionData::Sheet &sheet = seed.chart.Sheets[p];
        // With a barcode, every page gets the same code area, in the same units as the page's
        // other placements.
        sheet.BarcodeLeftTopX = 12000;
        sheet.BarcodeLeftTopY = 1000;
        sheet.BarcodeWidth = sheet.BarcodeHeight = 2000;
    }
    if (store->CreateDesignationChart(&seed.chart) != kDocumentOk || seed.chart.ChartName != name)
        return false;
    *id = store->GetDesignationCharts()->last().ID;
    return true;
}

bool AddMeasurement(CDocumentData *store, int chartId, const ChartDefinitionData::Sheet &sheet, int measured,
                    int *id)
{
    SeedMeasurement seed;
    MakeOnePageMeasurement(&seed.measurement, sheet, measured);
    return store->CreateDesignationMeasure(id, chartId, &seed.measurement) == kDocumentOk;
}

// Stores a recognition measurement of a one-page small sheet, with `measured` patches recorded.
// Zero gives a recognition with no records.
bool AddRecognition(CDocumentData *store, int measured, int *id)
{
    SeedChart seed;
    InitChartDefinitionData(&seed.chart);
    seed.chart.SheetCount = 1;
    seed.chart.Recog = 1;
    seed.chart.Diameter = 1;
    seed.chart.Sheets = NewChartSheets(1);
    seed.chart.Sheets[0] = MakeSmallSheet();
    seed.chart.ChartPatchCount = seed.chart.Sheets[0].PatchCount;
    SeedMeasurement measurement;
    MakeOnePageMeasurement(&measurement.measurement, seed.chart.Sheets[0], measured);
    return store->CreateRecognitionMeasure(id, seed.chart, &measurement.measurement) == kDocumentOk;
}

} // namespace

// Seeds three charts, two measurements of the QR chart (complete and partial) and two recognitions
// (full and empty). The IDs reach ids only when every step succeeds, so a failure leaves the
// caller's IDs untouched.
bool SeedStore(CDocumentData *store, SeededStore *ids)
{
    SeededStore made;
    if (!AddChart(store, QStringLiteral("QRChart"), 1, kQrRows, kQrColumns, 1, &made.qrChart) ||
        !AddChart(store, QStringLiteral("Big100"), 100, 1, 2, 0, &made.big100) ||
        !AddChart(store, QStringLiteral("Big101"), 101, 1, 2, 0, &made.big101))
        return false;

    // The measurements are made from the chart as it was stored.
    SeedChart qr;
    // A sheet count other than one fails here, so that Sheets[0] below exists.
    if (store->ReadDesignationChart(made.qrChart, &qr.chart) != kDocumentOk || qr.chart.SheetCount != 1)
        return false;
    const ChartDefinitionData::Sheet &sheet = qr.chart.Sheets[0];
    if (!AddMeasurement(store, made.qrChart, sheet, sheet.PatchCount, &made.completeMeasure) ||
        !AddMeasurement(store, made.qrChart, sheet, kIncompleteRecords, &made.incompleteMeasure) ||
        !AddRecognition(store, MakeSmallSheet().PatchCount, &made.recognition) ||
        !AddRecognition(store, 0, &made.emptyRecognition))
        return false;
    if (ids)
        *ids = made;
    return true;
}

// Points HOME and the XDG folders at the root, so the program's settings, data and documents stay
// inside it. Running again on the same root reuses the folders.
void MakeUserWorld(const QString &root)
{
    const QString home = root + QStringLiteral("/home");
    const QString config = root + QStringLiteral("/config");
    const QString documents = home + QStringLiteral("/Documents");
    QDir().mkpath(config);
    QDir().mkpath(documents);
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (root + QStringLiteral("/cache")).toLocal8Bit());
    // The user's own folder list could name another Documents folder; this world has its own.
    QFile userDirs(config + QStringLiteral("/user-dirs.dirs"));
    if (userDirs.open(QIODevice::WriteOnly))
        userDirs.write("XDG_DOCUMENTS_DIR=\"" + documents.toLocal8Bit() + "\"\n");
    QDir().mkpath(root + QStringLiteral("/program"));
    // The application and organisation names choose the data folder, so they are set before
    // anything asks for it.
    NameAsTheProgram();
}

void NameAsTheProgram()
{
    // As the program names itself at its first step, so that the data folder is known before a run.
    QCoreApplication::setApplicationName(QStringLiteral("Varemo"));
    QCoreApplication::setOrganizationName(QStringLiteral("VELMAR OSTRAND"));
}

ProgramFixture::ProgramFixture()
{
    MakeUserWorld(m_root.path());
}

ProgramFixture::~ProgramFixture() = default;

QString ProgramFixture::Home() const
{
    return m_root.path() + QStringLiteral("/home");
}

QString ProgramFixture::DataFolder() const
{
    return AppDataDir();
}

// Starts a model over the fixture's folders, stores autoConnect and runs extra, then terminates
// the model even when extra failed. Only a fully successful write records autoConnect as written,
// so Run will not write it again.
bool ProgramFixture::WriteSettings(const std::function<bool(CModel *)> &extra)
{
    OrloSim_Reset();
    OrloSim_SetDelivery(OrloSim_Manual);
    QStringList arguments{QStringLiteral("Varemo")};
    CModel model(nullptr, &arguments);
    WindowDouble window(&model);
    if (model.Initialize() != 0)
        return false;
    Setting::UserEnvironment environment = *model.GetUserEnvironment();
    environment.AutoConnect = autoConnect;
    // An empty extra counts as success.
    bool ok = model.SetUserEnvironment(environment) == 0 && (!extra || extra(&model));
    ok = model.Terminate() == 0 && ok;
    if (ok)
        m_writtenAutoConnect = autoConnect;
    return ok;
}

bool ProgramFixture::Seed(SeededStore *ids)
{
    // A temporary root that could not be made would seed the real user's folders.
    if (!m_root.isValid())
        return false;
    return WriteSettings([ids](CModel *model) { return SeedStore(CModelAccess::DocumentData(*model), ids); });
}

void ProgramFixture::ShowMainWindow()
{
    // The splash's own timer would show the window two seconds later; its slot does that work now.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // The main window is shown by the splash's timeout slot, called directly here instead of
        // waiting for its timer.
        if (qobject_cast<QSplashScreen *>(widget))
            QMetaObject::invokeMethod(widget, "timeout", Qt::DirectConnection);
    }
}

int ProgramFixture::Run(const Body &body, const StartupStepHook &hook)
{
    m_bodyRan = false;
    m_steps.clear();
    m_startupErrors.clear();
    m_window = nullptr;
    m_model = nullptr;
    auto *app = qobject_cast<QtSingleApplication *>(qApp);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Documents must lie under the fixture's home; otherwise the user world did not take effect
    // and the run would touch real folders.
    if (!app || !m_root.isValid() || !documents.startsWith(Home() + QLatin1Char('/')))
        return -1;

    // Default settings connect the scanner at start-up; without a settings file that is what autoConnect asks.
    const bool settingsWanted = m_writtenAutoConnect != autoConnect &&
                                (!autoConnect || QFile::exists(DataFolder() + QStringLiteral("/Setting.bin")));
    if (settingsWanted && !WriteSettings({}))
        return -1;
    OrloSim_Reset();
    OrloSim_SetDelivery(OrloSim_Manual);

    const auto runBody = [this, &body] {
        if (showWindow)
            ShowMainWindow();
        m_bodyRan = true;
        if (body)
            body();
        QCoreApplication::exit(exitCode);
    };
    // A run that ends before its loop (a quit signal) leaves the body's call queued: it goes with this run.
    QObject runContext;
    // Each start-up step is recorded before the caller's hook runs. The model is cleared after the
    // hook, so the hook still sees the model at the destroy step.
    const StartupStepHook steps = [this, &hook, &runBody, &runContext](int step) {
        m_steps << step;
        if (step == kStepRestore) {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *window = qobject_cast<CVCMainWindow *>(widget)) {
                    m_window = window;
                    m_model = window->GetModel();
                }
            }
        }
        if (step == kStepEventLoop)
            QTimer::singleShot(0, &runContext, runBody);
        if (hook)
            hook(step);
        if (step == kStepDestroyModel)
            m_model = nullptr;
    };
    // Each start-up error is recorded, then answered by the script instead of a user.
    const StartupErrorPresenter errors = [this](int message, const ErrorMessageRecord &record) {
        m_startupErrors << message;
        script.ShowRecord(nullptr, record);
    };
    const int result = RunApplication(*app, errors, steps, m_root.path() + QStringLiteral("/program"));
    // The window and model die with the run, so the pointers are cleared before returning.
    m_window = nullptr;
    m_model = nullptr;
    return result;
}
