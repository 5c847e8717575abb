// The model's user-illuminant operations over the simulated instruments, and the chart operations that talk to
// the scanner or write files: each row runs one operation on a store holding "Lamp" and "Window" and checks the
// result, the messages shown, the store as reloaded from its file and what reached the scanner or a file.

#include "modelfixture.h"

#include "app/applicationdata.h"
#include "app/illuminantdata.h"
#include "app/orlosdkcontroller.h"
#include "app/tanosdkcontroller.h"
#include "app/texthelpers.h"
#include "files/iodatafile.h"

#include "PellSim.h"
#include "vexhid_sim.h"

#include <QDir>
#include <QDomDocument>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Each row of operations names one Op, and the switch in operations() reads the a and b columns
// the way the comment beside that Op says. ExportChartXml and ExportChartImage use neither column.
enum Op {
    ImportFile,       // a: format
    ReplaceFromFile,  // a: list index, b: format
    Delete,           // a: environment-light index
    ImportInstrument, // a: source (2 handheld, 3 Lumet)
    ExportLight,      // a: source, b: index
    Register,         // a: slot, b: 1 = the scanner refuses
    Condition,        // a: condition id, b: illuminant id
    DeleteJob,        // a: selection kind, b: 0 setting off, 1 on, 2 on and the scanner refuses
    ExportChartXml,
    ExportChartImage,
};

// Every value of a fixture spectrum is the same, so one probe value tells the records apart.
constexpr int kProbe = 50;
// These are distinct probe values, one for each source of a spectrum. The stored-values and
// readBack columns compare against them exactly, so a reloaded record shows where it came from.
constexpr float kLamp = 10.0f, kWindow = 20.0f, kTungsten = 30.0f, kFlat = 40.0f, kHandheld = 50.0f;
constexpr float kLumetSpectrum = 0.0625f; // the controller scales the instrument's spectrum by 1000
// 0.0625 times 1000 gives 62.5. Both are exact binary fractions, so QCOMPARE on the Lumet's probe
// value can match without a tolerance.
constexpr float kLumet = 62.5f;
// NaN marks rows with nothing to read back. operations() tests for it with std::isnan, because NaN
// never compares equal to anything, itself included.
const double kNone = std::numeric_limits<double>::quiet_NaN();

// Writes kEnvironLightValueCount lines of the same value at four decimals, so 40.0f gives
// "40.0000" on every line. The Flat fixture is these lines alone, with no header, and Uid2 wraps
// them.
QByteArray ValueLines(float value)
{
    QByteArray lines;
    for (int i = 0; i < kEnvironLightValueCount; ++i)
        lines += QByteArray::number(double(value), 'f', 4) + '\n';
    return lines;
}

// Puts the header lines around the value lines. The range starts at 300 with a pitch of 5, which
// matches the index arithmetic (nm - 300) / 5 used in instrumentsGiveOneLightInOneUnit.
QByteArray Uid2(float value)
{
    return "#DATA_IDENTIFIER,ENVIRON_LIGHT_DATA\n\n#FORMAT_VERSION,01.00\n\n#CREATE_TIME,20240102030405\n\n"
           "#INSTRUMENTATION,Unknown\n\n#BEGIN_WAVELENGTH,300\n\n#PITCH_WAVELENGTH,5\n\n#END_WAVELENGTH,780\n\n"
           "#BEGIN_SPECTRUM_DATA\n" +
           ValueLines(value) + "#END_SPECTRUM_DATA\n";
}

} // namespace

// The light files are written once for all tests. init rebuilds the model and resets both
// simulators before every test function and every data row, so the rows cannot see each other's
// store, instruments or scanner log.
class TestModelIlluminants : public QObject
{
    Q_OBJECT

private:
    ModelFixture f;
    // All row paths are relative to this folder. Its files stay in place for every test, and
    // QTemporaryDir removes the folder when the test object is destroyed.
    QTemporaryDir files;

    // Creates the parent folders first, so names such as "lights.d/Flat" work. It returns false if
    // the open fails or the write is short. The QFile closes when it goes out of scope.
    bool WriteFixture(const QString &name, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(files.filePath(name)).path());
        QFile file(files.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

private slots:
    // Runs once, before any test. The fixture files it writes are only read by the rows, never
    // changed, so writing them once is enough.
    void initTestCase()
    {
        // If the temporary folder could not be made, every path built from it would be
        // meaningless, so the whole test stops here.
        QVERIFY(files.isValid());
        // A dot in the folder name must not shorten the imported name.
        QVERIFY(WriteFixture("lights.d/Tungsten.A.uid2", Uid2(kTungsten)));
        // This file has only value lines. The row "import .uid without suffix" passes format 1 to
        // read it.
        QVERIFY(WriteFixture("lights.d/Flat", ValueLines(kFlat)));
        // This file has a format line but no data identifier line. The details check in
        // operations() expects the reader to name that missing line.
        QVERIFY(WriteFixture("lights.d/Broken.uid2", "#FORMAT_VERSION,01.00\n" + ValueLines(1.0f)));
    }

    void init()
    {
        QVERIFY(f.Make());
        // Replaces the controller's sleep with a no-op, so waits inside the handheld controller
        // cost no time in the tests.
        CModelAccess::TanoController(*f.model)->SetSleepFunction([](unsigned long) {});
        // Clears both simulators, so instruments, stored measurements and user illuminants from an
        // earlier row are gone before this one.
        PellSim_Reset();
        VexSim_Reset();
        // The two records are moved into the illuminant data. Index 0 is Lamp and index 1 is
        // Window, which the rows' indexes and expected lists rely on.
        auto records = std::make_unique<EnvironLightData[]>(2);
        records[0] = Light("Lamp", kLamp);
        records[1] = Light("Window", kWindow);
        QCOMPARE(CModelAccess::IlluminantData(*f.model)->SetEnvironLightData(2, std::move(records)), 0);
        CModelAccess::IlluminantData(*f.model)->RebuildSlots();
    }

    // A caller's copy of the user-light list stays readable when the next operation rebuilds the model's list.
    void heldUserLightsOutliveRebuild()
    {
        CModel *model = f.model.get();
        EnvironLightData selected;
        // Source 1, index 0 selects Lamp. DeleteUserIlluminant removes the selected record, so
        // Lamp is the one that goes.
        model->SetEnvironmentLightSource(1, 0);
        QCOMPARE(model->GetSelectedEnvironmentLight(&selected), 0);
        // held is declared as a vector value, so it owns its elements whatever the model's list
        // does afterwards.
        const std::vector<EnvironLightData> held = model->GetUserLightList();
        QCOMPARE(model->DeleteUserIlluminant(), 0);
        QCOMPARE(held.size(), size_t(2));
        QCOMPARE(held[0].Name, QStringLiteral("Lamp"));
        // The copy still has Window's probe value after the deletion.
        QCOMPARE(held[1].Values[kProbe], kWindow);
        // A fresh read shows the deletion: only Window is left.
        const std::vector<EnvironLightData> after = model->GetUserLightList();
        QCOMPARE(after.size(), size_t(1));
        QCOMPARE(after[0].Name, QStringLiteral("Window"));
    }

    // Each simulated instrument as it comes, both measuring the lamp of their default light: the Lumet hands its
    // spectrum over in W/(m2 nm), the handheld in mW/(m2 nm), and the records the model makes of them are one
    // curve in mW/(m2 nm) at a lamp's level (a few mW at 560 nm for 500 lx).
    void instrumentsGiveOneLightInOneUnit()
    {
        CModel *model = f.model.get();
        // Adds one simulated instrument with its default stored measurements. This is the one
        // OpenVexDevice opens and source 3 reads.
        VexSim_AddInstrument(nullptr);
        VexSim_AddDefaultStoredMeasurements(0);
        int kind = 0, serial = 0;
        // Opens both devices. The kind and serial outputs are not checked.
        QCOMPARE(model->OpenTanoDevice(&kind, &serial), 0);
        QCOMPARE(model->OpenVexDevice(&kind, &serial), 0);
        const EnvironLightData *records = nullptr;
        int count = 0;
        // At least one stored record must exist, so that index 0 of source 3 can be selected
        // below.
        QCOMPARE(model->GetVexStoredData(&records, &count), 0);
        QVERIFY(count >= 1);
        EnvironLightData lumet, handheld;
        QCOMPARE(model->SetEnvironmentLightSource(3, 0), 0);
        QCOMPARE(model->GetSelectedEnvironmentLight(&lumet), 0);
        QCOMPARE(model->SetEnvironmentLightSource(2, 0), 0);
        QCOMPARE(model->GetSelectedEnvironmentLight(&handheld), 0);
        // With index 0 at 300 nm and steps of 5 nm, 560 nm is index (560 - 300) / 5 = 52.
        const int at560 = (560 - 300) / 5;
        // Between 2 and 20 is the bound this test accepts for a lamp's level in mW/(m2 nm). A
        // missing or doubled scale of 1000 would fall far outside it.
        QVERIFY2(lumet.Values[at560] > 2.0f && lumet.Values[at560] < 20.0f, qPrintable(QString::number(lumet.Values[at560])));
        // From 360 nm, index 12, to the end, each handheld value must lie within 1% of the
        // Lumet's. Values below 360 nm are not compared.
        for (int i = (360 - 300) / 5; i < kEnvironLightValueCount; ++i)
            QVERIFY2(std::abs(handheld.Values[i] - lumet.Values[i]) <= 0.01f * lumet.Values[i],
                     qPrintable(QStringLiteral("%1 nm: handheld %2, Lumet %3")
                                    .arg(300 + 5 * i).arg(handheld.Values[i]).arg(lumet.Values[i])));
        // Closes both devices, so the next test does not inherit open instruments.
        model->CloseVexDevice();
        model->CloseTanoDevice();
    }

    // Each row gives the operation, its two arguments, a file relative to the temporary folder,
    // the expected return code and window messages, the store as reloaded, an optional value to
    // read back and a scanner call to look for.
    void operations_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("result");
        QTest::addColumn<QList<int>>("messages");
        QTest::addColumn<QStringList>("names");   // the store as reloaded from its file
        QTest::addColumn<QList<float>>("values"); // the probe value of each of those records
        QTest::addColumn<double>("readBack");     // the probe value of the written file or the returned record
        QTest::addColumn<QString>("scannerCall"); // must be in the scanner's log; "!" in front: must not be

        const QStringList both{"Lamp", "Window"};
        const QList<float> bothValues{kLamp, kWindow};
        // The controller's refusal codes are converted to int, because the result column holds
        // ints.
        const int deleteRefused = int(COrloSDKController::kDeleteJobFailed);
        const int registerRefused = int(COrloSDKController::kUserIlluminantFailed);

        // The imported record takes the file's name without its last suffix, so "Tungsten.A.uid2"
        // gives "Tungsten.A".
        QTest::newRow("import .uid2: named after the file")
            << int(ImportFile) << 0 << 0 << "lights.d/Tungsten.A.uid2" << 0 << QList<int>{}
            << QStringList{"Lamp", "Window", "Tungsten.A"} << QList<float>{kLamp, kWindow, kTungsten} << kNone << "";
        QTest::newRow("import .uid without suffix")
            << int(ImportFile) << 1 << 0 << "lights.d/Flat" << 0 << QList<int>{}
            << QStringList{"Lamp", "Window", "Flat"} << QList<float>{kLamp, kWindow, kFlat} << kNone << "";
        // A file the reader refuses leaves the store as it was, with one message and the row's
        // return code.
        QTest::newRow("import a damaged file") << int(ImportFile) << 0 << 0 << "lights.d/Broken.uid2" << 70010
                                               << QList<int>{14} << both << bothValues << kNone << "";
        // Replacing index 1 keeps the name "Window" and the count of two, but the probe value
        // becomes kTungsten.
        QTest::newRow("replace: count and name stay")
            << int(ReplaceFromFile) << 1 << 0 << "lights.d/Tungsten.A.uid2" << 0 << QList<int>{} << both
            << QList<float>{kLamp, kTungsten} << kNone << "";
        QTest::newRow("replace from a damaged file") << int(ReplaceFromFile) << 0 << 0 << "lights.d/Broken.uid2"
                                                     << 70010 << QList<int>{14} << both << bothValues << kNone << "";
        QTest::newRow("delete the selected one") << int(Delete) << 0 << 0 << "" << 0 << QList<int>{}
                                                 << QStringList{"Window"} << QList<float>{kWindow} << kNone << "";
        // Index 2 is past the two records. The row expects kBadLightSource, no message and an
        // unchanged store.
        QTest::newRow("delete past the end") << int(Delete) << 2 << 0 << "" << int(CModel::kBadLightSource)
                                             << QList<int>{} << both << bothValues << kNone << "";
        // The new record takes the name passed to ImportUserIlluminantFromInstrument, "Desk", and
        // the instrument's probe value.
        QTest::newRow("import from the handheld")
            << int(ImportInstrument) << 2 << 0 << "" << 0 << QList<int>{} << QStringList{"Lamp", "Window", "Desk"}
            << QList<float>{kLamp, kWindow, kHandheld} << kNone << "";
        QTest::newRow("import from the Lumet")
            << int(ImportInstrument) << 3 << 0 << "" << 0 << QList<int>{} << QStringList{"Lamp", "Window", "Desk"}
            << QList<float>{kLamp, kWindow, kLumet} << kNone << "";
        // Source 1, index 1 is Window. The ".uid2" suffix makes operations() use format 0 for both
        // the write and the read-back.
        QTest::newRow("export a list entry") << int(ExportLight) << 1 << 1 << "out.uid2" << 0 << QList<int>{}
                                             << both << bothValues << double(kWindow) << "";
        // The ".uid" suffix selects format 1.
        QTest::newRow("export the handheld's light") << int(ExportLight) << 2 << 0 << "hand.uid" << 0
                                                     << QList<int>{} << both << bothValues << double(kHandheld) << "";
        QTest::newRow("export a Lumet record") << int(ExportLight) << 3 << 0 << "lumet.uid2" << 0 << QList<int>{}
                                               << both << bothValues << double(kLumet) << "";
        QTest::newRow("export into a missing folder") << int(ExportLight) << 1 << 0 << "missing/out.uid2" << 70001
                                                      << QList<int>{2} << both << bothValues << kNone << "";
        QTest::newRow("register a slot") << int(Register) << 1 << 0 << "" << 0 << QList<int>{} << both
                                         << bothValues << kNone << "Orlo_RegisterUserIlluminant";
        // With only two records, slot 2 is empty. The row expects a message and no registration
        // call in the scanner's log.
        QTest::newRow("register an empty slot") << int(Register) << 2 << 0 << "" << int(CModel::kBadLightSource)
                                                << QList<int>{15} << both << bothValues << kNone
                                                << "!Orlo_RegisterUserIlluminant";
        // b = 1 makes the scanner refuse the next registration. The result is the controller's
        // refusal code, with one message.
        QTest::newRow("registration refused") << int(Register) << 0 << 1 << "" << registerRefused
                                              << QList<int>{15} << both << bothValues << kNone << "";
        // Condition 16 with the Auto illuminant id is expected to return Window's record.
        QTest::newRow("user condition, Auto") << int(Condition) << 16 << kAutoIlluminantId << "" << 0
                                              << QList<int>{} << both << bothValues << double(kWindow) << "";
        QTest::newRow("user illuminant named") << int(Condition) << 0 << kFirstUserIlluminantId << "" << 0
                                               << QList<int>{} << both << bothValues << double(kLamp) << "";
        // The row expects the Auto id with condition 0 to be refused, with no message.
        QTest::newRow("Auto of an ordinary condition")
            << int(Condition) << 0 << kAutoIlluminantId << "" << int(CModel::kBadLightSource) << QList<int>{}
            << both << bothValues << kNone << "";
        QTest::newRow("user condition of an empty slot")
            << int(Condition) << 17 << kAutoIlluminantId << "" << int(CModel::kBadLightSource) << QList<int>{}
            << both << bothValues << kNone << "";
        QTest::newRow("chart job, chart selected")
            << int(DeleteJob) << int(CModel::KindDesignationChart) << 1 << "" << 0 << QList<int>{} << both
            << bothValues << kNone << "Orlo_DeleteJob";
        QTest::newRow("chart job, measurement selected")
            << int(DeleteJob) << int(CModel::KindDesignationMeasure) << 1 << "" << 0 << QList<int>{} << both
            << bothValues << kNone << "Orlo_DeleteJob";
        // With the setting off, the scanner is never asked to delete the job, and the job number
        // stays.
        QTest::newRow("chart job kept by the settings")
            << int(DeleteJob) << int(CModel::KindDesignationChart) << 0 << "" << 0 << QList<int>{} << both
            << bothValues << kNone << "!Orlo_DeleteJob";
        // The scanner is asked but refuses. The job number stays and no check-off signal is sent.
        QTest::newRow("chart job refused")
            << int(DeleteJob) << int(CModel::KindDesignationChart) << 2 << "" << deleteRefused << QList<int>{}
            << both << bothValues << kNone << "Orlo_DeleteJob";
        // The written file must load as an XML document.
        QTest::newRow("chart XML") << int(ExportChartXml) << 0 << 0 << "chart.xml" << 0 << QList<int>{} << both
                                   << bothValues << kNone << "";
        QTest::newRow("chart XML into a missing folder") << int(ExportChartXml) << 0 << 0 << "missing/chart.xml"
                                                         << 70001 << QList<int>{2} << both << bothValues << kNone
                                                         << "";
        QTest::newRow("chart image") << int(ExportChartImage) << 0 << 0 << "page.tif" << 0 << QList<int>{} << both
                                     << bothValues << kNone << "";
        // Handed back unreported: the window that asked reports it.
        QTest::newRow("chart image into a missing folder")
            << int(ExportChartImage) << 0 << 0 << "missing/page.tif" << 100002 << QList<int>{} << both
            << bothValues << kNone << "";
    }

    // Sets up what the row's Op needs, clears the message and call logs, runs the one operation,
    // then checks the return code, the messages, the store reloaded from its file, the read-back
    // value, the scanner log and the state of the chart job.
    void operations()
    {
        QFETCH(int, op);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, file);
        QFETCH(int, result);
        QFETCH(QList<int>, messages);
        QFETCH(QStringList, names);
        QFETCH(QList<float>, values);
        QFETCH(double, readBack);
        QFETCH(QString, scannerCall);

        // The path is built even when the file column is empty. Rows without a file never use it.
        const QString path = files.filePath(file);
        CModel *model = f.model.get();
        // -1 is not an expected result in any row, so a case that left it unset would fail the
        // compare.
        int got = -1;
        // Only ExportLight's read-back and Condition fill this. The other rows have a NaN
        // readBack, so it is never checked for them.
        EnvironLightData returned;
        int chartId = 0, job = 0;
        // The spy exists before the operation runs, so it records a signal sent during
        // DeleteSelectedChartJob.
        QSignalSpy checkedOff(model, &CModel::CheckOffDesigChartFromFileID);

        // Instruments and charts the row needs.
        if ((op == ImportInstrument || op == ExportLight) && a == 2) {
            float light[kEnvironLightValueCount];
            std::fill(std::begin(light), std::end(light), kHandheld);
            PellSim_SetUserIlluminant(light);
            int kind = 0, serial = 0;
            QCOMPARE(model->OpenTanoDevice(&kind, &serial), 0);
        }
        // Source 3 rows seed exactly one stored measurement of all kLumetSpectrum. The count of 1
        // ensures that index 0 is this seed.
        if ((op == ImportInstrument || op == ExportLight) && a == 3) {
            VexSim_AddInstrument(nullptr);
            VexSimStoredSeed seed{};
            std::fill(std::begin(seed.spectrum), std::end(seed.spectrum), kLumetSpectrum);
            const int date[6] = {2024, 5, 6, 7, 8, 9};
            std::copy(std::begin(date), std::end(date), seed.date);
            VexSim_AddStoredMeasurement(0, &seed);
            int kind = 0, serial = 0;
            QCOMPARE(model->OpenVexDevice(&kind, &serial), 0);
            const EnvironLightData *records = nullptr;
            int count = 0;
            QCOMPARE(model->GetVexStoredData(&records, &count), 0);
            QCOMPARE(count, 1);
        }
        // Chart rows create a chart and select it as a chart, so the operation acts on it.
        if (op == DeleteJob || op == ExportChartXml || op == ExportChartImage) {
            chartId = CreateChart(model, 1, 2, 3);
            QVERIFY(chartId > 0);
            QCOMPARE(model->SelectFileID(CModel::KindDesignationChart, chartId, chartId), 0);
        }
        // A job is registered so there is something to delete. A nonzero job number lets the final
        // check tell a deleted job (0) from a kept one.
        if (op == DeleteJob) {
            QCOMPARE(f.ConnectUsb(), 0);
            QCOMPARE(model->RegisterDesignationChartJob(), 0);
            job = CModelAccess::DocumentData(*model)->FindDesignationChart(chartId)->JobNumber;
            QVERIFY(job != 0);
            if (a == CModel::KindDesignationMeasure)
                model->SelectFileID(a, 0, chartId);
            // The environment is copied, changed and written back. b values of 1 and 2 both turn
            // DeleteJobAfterUse on.
            Setting::UserEnvironment environment = *model->GetUserEnvironment();
            environment.DeleteJobAfterUse = b != 0;
            QCOMPARE(model->SetUserEnvironment(environment), 0);
            // Makes only the next delete call fail, so the call is still logged but refused.
            if (b == 2)
                OrloSim_FailNext("Orlo_DeleteJob", 1);
        }
        if (op == Register && b == 1)
            OrloSim_FailNext("Orlo_RegisterUserIlluminant", 1);
        // Clears the messages and the call log after setup, so calls such as registering the job
        // are not counted against the operation.
        f.window->errors.clear();
        f.window->details.clear();
        OrloSim_ClearCallLog();

        switch (op) {
        case ImportFile: {
            UserIlluminantSlot slot;
            // On success, the returned slot is named after the file, and the new record, the last
            // of the expected names, becomes the selected light.
            got = model->ImportUserIlluminantFromFile(&slot, path, a);
            if (got == 0) {
                QCOMPARE(slot.Name, names.last());
                int source = 0, index = -1;
                model->GetEnvironmentLightSource(&source, &index);
                QCOMPARE(index, names.size() - 1);
            }
            break;
        }
        case ReplaceFromFile:
            got = model->ReplaceUserIlluminantFromFile(nullptr, a, path, b);
            break;
        case Delete:
            // Selects the environment light at index a, since DeleteUserIlluminant removes the
            // selected one.
            model->SetEnvironmentLightSource(1, a);
            got = model->DeleteUserIlluminant();
            break;
        case ImportInstrument:
            // Selects index 0 of the instrument's source, which is the handheld's light or the
            // single seeded Lumet record.
            model->SetEnvironmentLightSource(a, 0);
            got = model->ImportUserIlluminantFromInstrument(nullptr, QStringLiteral("Desk"));
            break;
        case ExportLight:
            model->SetEnvironmentLightSource(a, b);
            // Format 1 for ".uid", otherwise 0. The read-back uses the same flag, so a format
            // mismatch would fail the read.
            got = model->ExportEnvironmentLight(path, path.endsWith(QLatin1String(".uid")) ? 1 : 0);
            if (got == 0)
                QCOMPARE(CIODataFile::ReadEnvironmentLightData(&returned, path, path.endsWith(".uid") ? 1 : 0), 0);
            break;
        case Register:
            got = model->RegisterUserIlluminantToOrlo(a);
            break;
        case Condition:
            got = model->GetUserIlluminantForCondition(a, b, &returned);
            break;
        case DeleteJob:
            got = model->DeleteSelectedChartJob();
            break;
        case ExportChartXml:
            got = model->ExportChartDefinition(path, model->GetChartDefinition());
            if (got == 0) {
                QDomDocument document;
                QCOMPARE(CIODataFile::LoadXmlDocument(path, document), 0);
            }
            break;
        case ExportChartImage:
            // A successful export numbers its pages, so the first page file must exist and must
            // not be empty.
            got = model->ExportChartImage(path, model->GetChartDefinition());
            // One file per page, numbered.
            if (got == 0)
                QVERIFY(QFileInfo(files.filePath("page_001.tif")).size() > 0);
            break;
        }

        QCOMPARE(got, result);
        QCOMPARE(f.window->errors, messages);
        // A refused light file is named with what stopped its reader.
        if ((op == ImportFile || op == ReplaceFromFile) && result != 0)
            QCOMPARE(f.window->details, QStringList{QStringLiteral("Broken.uid2: not an illuminant data file: no "
                                                                   "#DATA_IDENTIFIER,ENVIRON_LIGHT_DATA line")});
        // A write into a missing folder says which file failed and why, under the message or to the window.
        if (file.startsWith(QLatin1String("missing/"))) {
            // For images, the failure text comes from GetWriteFailure for the returned code and
            // names the first page file. The other exports put it into the window's details,
            // naming the path itself.
            const bool pages = op == ExportChartImage;
            const QString failed = pages ? files.filePath(QStringLiteral("missing/page_001.tif")) : path;
            QCOMPARE(pages ? model->GetWriteFailure(got) : f.window->details.value(0),
                     PathFailure(failed, QStringLiteral("no such file or directory")));
        }

        // The store as the next start finds it.
        CIlluminantData reloaded(AppDataDir());
        QVERIFY(reloaded.LoadUserIlluminant());
        QStringList storedNames;
        QList<float> storedValues;
        for (int i = 0; i < reloaded.GetRecordCount(); ++i) {
            storedNames << reloaded.GetRecord(i)->Name;
            storedValues << reloaded.GetRecord(i)->Values[kProbe];
        }
        QCOMPARE(storedNames, names);
        QCOMPARE(storedValues, values);
        // The model's in-memory count must agree with what was stored.
        QCOMPARE(CModelAccess::IlluminantData(*model)->GetRecordCount(), names.size());
        if (!std::isnan(readBack))
            QCOMPARE(double(returned.Values[kProbe]), readBack);

        // A leading "!" in the scannerCall column turns the check into "must not appear". An empty
        // column skips the check.
        const QString log = QString::fromLatin1(OrloSim_CallLog());
        if (scannerCall.startsWith(QLatin1Char('!')))
            QVERIFY2(!log.contains(scannerCall.mid(1)), qPrintable(log));
        else if (!scannerCall.isEmpty())
            QVERIFY2(log.contains(scannerCall), qPrintable(log));

        // Only b = 1 deletes the job and sends one check-off signal carrying the chart id.
        // Whenever the setting is on, the log must show the delete call with this job's number.
        if (op == DeleteJob) {
            const bool deleted = b == 1;
            QCOMPARE(checkedOff.size(), deleted ? 1 : 0);
            if (deleted)
                QCOMPARE(checkedOff.at(0).at(0).toInt(), chartId);
            if (b != 0)
                QVERIFY(log.contains(QStringLiteral("Orlo_DeleteJob(%1)").arg(job)));
            // A deleted job is forgotten with its check mark; one the scanner kept stays.
            QCOMPARE(CModelAccess::DocumentData(*model)->FindDesignationChart(chartId)->JobNumber,
                     deleted ? 0 : job);
        }
        // Closes the devices this row may have opened. The handheld is closed only when it is
        // connected.
        if (model->IsHandyConnected())
            model->CloseTanoDevice();
        model->CloseVexDevice();
    }
};

QTEST_GUILESS_MAIN(TestModelIlluminants)
#include "test_model_illuminants.moc"
