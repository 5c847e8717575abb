// The model's own logic: arguments, status routing, renames, the scanner connection, jobs, start-up, user
// illuminants, the selection and the handheld position lists.

#include "modelfixture.h"
#include "pipeguard.h"

#include "app/applicationdata.h"
#include "app/constants.h"
#include "app/diagnosedata.h"
#include "app/illuminantdata.h"
#include "app/language.h"
#include "app/patchdisplayvalues.h"
#include "app/orlosdkcontroller.h"
#include "app/tanosdkcontroller.h"
#include "app/unithelpers.h"
#include "app/vexsdkcontroller.h"

#include "PellSim.h"
#include "libvexapi/lumet_protocol.h"
#include "vexhid_sim.h"

#include <QDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Root reads and writes past every file mode. For as long as this lives the calling thread does not, so a file
// of mode 000 is as unreadable to it as to any user; an unprivileged run has nothing to give up.
class WithoutPermissionOverride
{
public:
    WithoutPermissionOverride()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_ok = syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~WithoutPermissionOverride()
    {
        if (m_ok)
            syscall(SYS_capset, &m_header, m_saved);
    }
    bool Ok() const { return m_ok; }

private:
    __user_cap_header_struct m_header = {};
    __user_cap_data_struct m_saved[2] = {};
    bool m_ok = false;
};

} // namespace

class TestModel : public QObject
{
    Q_OBJECT

private:
    ModelFixture f;

    static bool LogHas(const char *call) { return QString::fromLatin1(OrloSim_CallLog()).contains(call); }

    // A designation chart, selected and in the buffer.
    int SelectNewChart(int barcode = 0)
    {
        const int id = CreateChart(f.model.get(), 1, 2, 3, barcode);
        if (id > 0)
            f.model->SelectFileID(CModel::KindDesignationChart, id, id);
        f.model->GetChartDefinition()->Barcode = barcode;
        return id;
    }

private slots:
    void init() { QVERIFY(f.Make()); }

    void posGapMode_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("on");
        QTest::newRow("second") << QStringList{"prog", "/PosGap"} << true;
        QTest::newRow("third") << QStringList{"prog", "x", "/PosGap"} << false;
        QTest::newRow("alone") << QStringList{"prog"} << false;
    }
    void posGapMode()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, on);
        CModel model(nullptr, &arguments);
        QCOMPARE(model.IsPosGapMode(), on);
    }

    void orloStatusRouting_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("route"); // 0 none, 1 main, 2 density
        for (int s = 0; s <= 18; ++s) {
            const int route = s == 1 ? 0 : (s <= 6 || s >= 14) ? 1 : 2;
            QTest::addRow("%d", s) << s << route;
        }
    }
    void orloStatusRouting()
    {
        QFETCH(int, status);
        QFETCH(int, route);
        QSignalSpy main(f.model.get(), &CModel::UpdateOrloStatus);
        QSignalSpy density(f.model.get(), &CModel::UpdateOrloStatusDensity);
        f.model->SetAppStatus(status);
        f.model->SetOrloStatus(6);
        QCOMPARE(f.model->GetOrloDeviceState(), 6);
        QVERIFY(f.model->IsOrloPrescanCompleted());
        QCOMPARE(main.size(), route == 1 ? 1 : 0);
        QCOMPARE(density.size(), route == 2 ? 1 : 0);
    }

    void renameDesignationChart_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("barcode");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("message");
        QTest::newRow("empty") << QString() << 0 << 10025 << 6;
        QTest::newRow("one") << QString("A") << 0 << 0 << -1;
        QTest::newRow("100") << QString(100, 'a') << 0 << 0 << -1;
        QTest::newRow("101 with _ and QR") << QString(100, 'a') + "_" << 1 << 10025 << 6;
        QTest::newRow("non-printable") << QString("ab\tc") << 0 << 10025 << 47;
        QTest::newRow("_ without QR") << QString("a_b") << 0 << 0 << -1;
        QTest::newRow("_ with QR") << QString("a_b") << 1 << 10025 << 47;
    }
    void renameDesignationChart()
    {
        QFETCH(QString, name);
        QFETCH(int, barcode);
        QFETCH(int, result);
        QFETCH(int, message);
        const int id = SelectNewChart(barcode);
        QVERIFY(id > 0);
        QCOMPARE(f.model->RenameDesignationChart(name), result);
        QCOMPARE(f.window->errors, message < 0 ? QList<int>{} : QList<int>{message});
        if (result == 0)
            QCOMPARE(f.model->GetChartDefinition()->ChartName, name);
    }

    // A name's limit counts characters as a person does: 100 emoji are 100 characters, not 200; half of a pair
    // alone is no character and is refused.
    void measurementNameCountsCharacters_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        const QString emoji = QStringLiteral("\U0001F600");
        QString hundred;
        for (int i = 0; i < 100; ++i)
            hundred += emoji;
        QTest::newRow("100 emoji") << hundred << false;
        QTest::newRow("101 emoji") << hundred + emoji << true;
        QTest::newRow("lone high surrogate") << QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b") << true;
        QTest::newRow("lone low surrogate at the end") << QStringLiteral("ab") + QChar(0xDE00) << true;
        QTest::newRow("pair reversed") << QString(QChar(0xDE00)) + QChar(0xD83D) << true;
    }
    void measurementNameCountsCharacters()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        // No measurement: a name within the limit goes on to the store, which finds none.
        QCOMPARE(f.model->RenameDesignationMeasure(0, name) == 10026, refused);
    }

    void renameOthers()
    {
        QString colon("a:b");
        QCOMPARE(f.model->RenameUserIlluminant(&colon), 10041);
        QString empty;
        QCOMPARE(f.model->RenameUserIlluminant(&empty), 10027);
        QCOMPARE(f.model->RenameDesignationMeasure(0, QString(101, 'm')), 10026);
        QCOMPARE(f.model->RenameDensityMeasure(0, QString(101, 'm')), 10026);
        QCOMPARE(f.model->RenameRecognitionMeasure(0, QString(101, 'm')), 10024);
        QCOMPARE(f.window->errors, (QList<int>{47, 6, 6, 6, 6}));
    }

    void connectWithSearch_data()
    {
        QTest::addColumn<int>("storedKind");
        QTest::addColumn<QString>("storedName");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("expectedKind");
        QTest::addColumn<QString>("expectedPort");
        QTest::newRow("identity and kind") << 0 << QString("ORS00001") << 0 << 0 << QString("usb0");
        QTest::newRow("identity only") << 1 << QString("ORS00001") << 0 << 0 << QString("usb0");
        QTest::newRow("identity differs") << 0 << QString("OTHER123") << 10046 << 0 << QString("usb0");
    }
    void connectWithSearch()
    {
        QFETCH(int, storedKind);
        QFETCH(QString, storedName);
        QFETCH(int, result);
        QFETCH(int, expectedKind);
        QFETCH(QString, expectedPort);
        Setting::ConnectSetting record;
        record.ConnectionKind = storedKind;
        record.Port = QStringLiteral("usb0");
        record.Address = QStringLiteral("10.0.0.9");
        record.AddressKind = 1;
        record.DeviceName = storedName;
        CModelAccess::ApplicationData(*f.model)->SetConnectionSetting(record);
        f.model->SetOrloStatus(5);
        QCOMPARE(f.model->ConnectOrlo(true), result);
        const Setting::ConnectSetting &stored = CModelAccess::ApplicationData(*f.model)->GetConnectionSetting();
        QCOMPARE(stored.ConnectionKind, expectedKind);
        QCOMPARE(stored.Port, expectedPort);
        if (result != 0) {
            QCOMPARE(f.model->IsOrloConnected(), 0);
            QCOMPARE(f.window->errors, QList<int>{4});
            QCOMPARE(f.model->GetOrloDeviceState(), 0);
        } else {
            QCOMPARE(f.model->IsOrloConnected(), 1);
        }
    }

    // A failed connection before any scanner was chosen (the first start) says so and what comes next; one to a
    // chosen scanner that does not answer adds nothing.
    void connectFailureReason_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("addressKind");
        QTest::addColumn<QString>("name"); // the port, address or network name the kind uses
        QTest::addColumn<bool>("search");
        QTest::addColumn<bool>("named");
        QTest::newRow("first start") << 0 << 0 << QString() << true << true;
        QTest::newRow("no port chosen") << 0 << 0 << QString() << false << true;
        QTest::newRow("no address chosen") << 1 << 1 << QString() << false << true;
        QTest::newRow("no network name chosen") << 1 << 0 << QStringLiteral("  ") << false << true;
        QTest::newRow("chosen port without scanner") << 0 << 0 << QStringLiteral("usb9") << false << false;
    }
    void connectFailureReason()
    {
        QFETCH(int, kind);
        QFETCH(int, addressKind);
        QFETCH(QString, name);
        QFETCH(bool, search);
        QFETCH(bool, named);
        Setting::ConnectSetting record;
        record.ConnectionKind = kind;
        record.AddressKind = addressKind;
        (kind == 0 ? record.Port : addressKind == 1 ? record.Address : record.NetworkName) = name;
        CModelAccess::ApplicationData(*f.model)->SetConnectionSetting(record);
        // No scanner answers a search.
        OrloSim_SetDeviceList(nullptr, 0);
        QVERIFY(f.model->ConnectOrlo(search) != 0);
        QCOMPARE(f.window->errors, QList<int>{4});
        QCOMPARE(f.window->details.value(0),
                 named ? QStringLiteral("No Orlo has been chosen yet. Choose yours in the connection settings that "
                                        "open next.")
                       : QString());
    }

    void calibrationDueOnNewConnectionOnly()
    {
        QSignalSpy due(f.model.get(), &CModel::DetectPeriodCalibration);
        OrloSim_ForceStatus(0, 0, 1, -1);
        QCOMPARE(f.ConnectUsb(), 0);
        QCOMPARE(due.size(), 1);
        OrloSim_ClearCallLog();
        QCOMPARE(f.model->ConnectOrlo(false), 0);
        QCOMPARE(due.size(), 1);
        QVERIFY(!LogHas("Orlo_GetStatus"));
    }

    // The windows get the scanner's status and device list in the program's own records, field for field; a
    // status read that fails before the library answers leaves the caller's record as it was.
    void scannerRecordsFieldForField()
    {
        OrloStatusRecord status{};
        status.State = 77;
        status.OtherComputer = 5;
        QCOMPARE(f.model->GetOrloStatus(&status), int(COrloSDKController::kStatusNotConnected));
        QCOMPARE(status.State, 77);
        QCOMPARE(status.OtherComputer, 5);

        QCOMPARE(f.ConnectUsb(), 0);
        OrloSim_ForceStatus(2, 1, 1, 101);
        QCOMPARE(f.model->GetOrloStatus(&status), 0);
        QCOMPARE(int(status.DeviceState), 2);
        QCOMPARE(int(status.StateFlag), 1);
        QCOMPARE(int(status.CalibrationDue), 1);
        QCOMPARE(status.State, 101);
        QCOMPARE(status.OtherComputer, 0);

        OrloDeviceEntry entries[2] = {{1, "usb0", {'O', 'R', 'S', '0', '0', '0', '0', '1'}},
                                      {0, "10.0.0.9", {'O', 'R', 'S', '0', '0', '0', '0', '2'}}};
        std::memset(entries[1].name + 8, 'x', sizeof entries[1].name - 8); // a full name has no terminator
        OrloSim_SetDeviceList(entries, 2);
        QList<OrloDeviceRecord> devices{OrloDeviceRecord{}};
        QCOMPARE(f.model->GetOrloDeviceList(&devices, false), 0);
        QCOMPARE(devices.size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(devices.at(i).Kind, entries[i].kind);
            QCOMPARE(QByteArray(devices.at(i).Name, 32), QByteArray(entries[i].name, 32));
            QCOMPARE(QByteArray(devices.at(i).Identity, 8), QByteArray(entries[i].identity, 8));
        }
    }

    void deleteChartWhoseJobIsRefused()
    {
        QCOMPARE(f.ConnectUsb(), 0);
        const int id = SelectNewChart();
        QCOMPARE(f.model->RegisterDesignationChartJob(), 0);
        QVERIFY(f.model->GetSelectedDesignationChart()->JobNumber != 0);
        OrloSim_FailNext("Orlo_DeleteJob", 1);
        QCOMPARE(f.model->DeleteDesignationChart(id), int(COrloSDKController::kDeleteJobFailed));
        QVERIFY(CModelAccess::DocumentData(*f.model)->FindDesignationChart(id));
    }

    void deleteAllJobsTriesEvery()
    {
        QCOMPARE(f.ConnectUsb(), 0);
        QList<int> ids;
        for (int i = 0; i < 3; ++i) {
            ids << SelectNewChart();
            QCOMPARE(f.model->RegisterDesignationChartJob(), 0);
        }
        // The second job is unknown to the scanner: refused, and the third is still deleted.
        CModelAccess::DocumentData(*f.model)->FindDesignationChart(ids[1])->JobNumber = 9999;
        QCOMPARE(f.model->DeleteAllDesignationChartJobs(), int(COrloSDKController::kDeleteJobFailed));
        QCOMPARE(CModelAccess::DocumentData(*f.model)->FindDesignationChart(ids[0])->JobNumber, 0);
        QCOMPARE(CModelAccess::DocumentData(*f.model)->FindDesignationChart(ids[1])->JobNumber, 9999);
        QCOMPARE(CModelAccess::DocumentData(*f.model)->FindDesignationChart(ids[2])->JobNumber, 0);
    }

    void chartLimit()
    {
        for (int i = 0; i < 599; ++i)
            QVERIFY(CreateChart(f.model.get(), 1, 1, 1) > 0);
        QVERIFY(!f.model->CheckDesignationChartLimit());
        QVERIFY(CreateChart(f.model.get(), 1, 1, 1) > 0);
        QVERIFY(f.model->CheckDesignationChartLimit());
        QCOMPARE(f.window->errors, QList<int>{53});
    }

    void initializeOnEmptyDataRoot()
    {
        QTemporaryDir other;
        qputenv("XDG_DATA_HOME", other.path().toUtf8());
        OrloSim_Reset();
        OrloSim_SetDelivery(OrloSim_Manual);
        QStringList arguments{"Varemo"};
        CModel model(nullptr, &arguments);
        QVERIFY(!QDir(AppDataDir()).exists());
        QCOMPARE(model.Initialize(), 0);
        QVERIFY(model.IsInitialized());
        QVERIFY(QDir(AppDataDir()).exists());
        const QStringList initial = QDir(InitialDataDir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
        for (const QString &entry : initial)
            QVERIFY2(QFileInfo::exists(AppDataDir() + "/" + entry), qPrintable(entry));
        QVERIFY(LogHas("Orlo_SetOption(0,"));
        QVERIFY(!LogHas("Orlo_Connect"));
        qputenv("XDG_DATA_HOME", f.home.path().toUtf8());
    }

    // The start removes only what the program's writer left, known by its prefix: names that merely look like the
    // leftovers of a save are the user's, and a temporary some running writer still holds is a save in progress.
    void startRemovesOnlyStaleTemporaries()
    {
        QVERIFY(f.Make(false));
        const QString root = AppDataDir();
        const QStringList users = {"Setting.bin.backup",
                                   "Setting.bin.BACKUP",
                                   "Chart/00002.vrchart.before",
                                   "Chart/Data/00002/00001.vrmeas.backup",
                                   "notes.bin.zipped",
                                   "Setting.bin.bak",
                                   "mine.vrchart.copy12",
                                   ".thesis.20261212.part",
                                   ".budget.xlsx.0badc0de.part",
                                   "Chart/.00002.vrchart.0badf00d.part"};
        const QString stale = root + "/Chart/.varemo-tmp.00002.vrchart.0badf00d.part";
        const QString held = root + "/.varemo-tmp.Setting.bin.a1b2c3d4.part";
        const auto removeAll = qScopeGuard([&] {
            for (const QString &name : users)
                QFile::remove(root + "/" + name);
            QFile::remove(stale);
            QFile::remove(held);
        });
        const auto write = [](const QString &path) {
            QFile file(path);
            return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
                   file.write(QFile::encodeName(path)) > 0;
        };
        for (const QString &name : users)
            QVERIFY(write(root + "/" + name));
        QVERIFY(write(stale));
        QVERIFY(write(held));
        const int heldFd = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(heldFd >= 0);
        const auto release = qScopeGuard([heldFd] { ::close(heldFd); });
        QCOMPARE(::flock(heldFd, LOCK_EX | LOCK_NB), 0);

        QCOMPARE(f.model->Initialize(), 0);
        for (const QString &name : users) {
            QFile file(root + "/" + name);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            QCOMPARE(file.readAll(), QFile::encodeName(file.fileName()));
        }
        QVERIFY(!QFileInfo::exists(stale));
        QVERIFY(QFileInfo(held).isFile());
    }

    // A pipe, a directory or a link to a device in place of a store file is not read, moved or written over: the
    // load does not wait on it and its save is refused with the usual failure.
    void storeFileNotRegular_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        for (const char *name : {"Setting.bin", "UserLight.bin", "Diagnose.bin"})
            for (const char *kind : {"pipe", "folder", "device"})
                QTest::newRow(QByteArray(name) + " " + kind) << QString::fromLatin1(name) << QString::fromLatin1(kind);
    }

    void storeFileNotRegular()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QVERIFY(f.Make(false));
        QVERIFY(QDir().mkpath(AppDataDir()));
        const QString path = AppDataDir() + "/" + name;
        const QByteArray native = QFile::encodeName(path);
        const auto clear = [&path] { return QFile::remove(path) || QDir().rmdir(path); };
        clear();
        // A row that fails leaves nothing in the way of the next.
        const auto clearAtEnd = qScopeGuard(clear);
        if (kind == "pipe")
            QCOMPARE(mkfifo(native.constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(path));
        else
            QVERIFY(QFile::link("/dev/zero", path));
        const auto type = [&native] {
            struct stat status = {};
            return lstat(native.constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
        };
        const mode_t before = type();
        PipeOpenGuard guard(native);
        QCOMPARE(f.model->Initialize(), 0);
        QVERIFY2(!guard.Done(), "the load waited on the pipe");
        const QList<CModel::DamagedFile> found = f.model->TakeDamagedFiles();
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].path, path);
        QVERIFY(found[0].notRegular);
        QVERIFY(found[0].keptAs.isEmpty());
        // Each store's own save: the settings go at the shut-down, the others when the user changes them.
        if (name == "Setting.bin")
            QCOMPARE(f.model->Terminate(), 2);
        else if (name == "UserLight.bin")
            QVERIFY(CModelAccess::IlluminantData(*f.model)->SaveUserIlluminant() != 0);
        else
            QVERIFY(CModelAccess::DiagnoseData(*f.model)->SaveDiagnose() != 0);
        QCOMPARE(type(), before);
        if (kind == "device")
            QCOMPARE(QFileInfo(path).symLinkTarget(), QStringLiteral("/dev/zero"));
        QCOMPARE(QDir(AppDataDir()).entryList({name + ".*"}, QDir::AllEntries | QDir::System | QDir::Hidden),
                 QStringList());
    }

    // A store file that is there but cannot be opened is left where it is, reported with the system's reason,
    // and its store's saves are refused: nothing the program did not read may replace it.
    void storeFileUnreadable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("loop");
        QTest::addColumn<QString>("reason");
        for (const char *name : {"Setting.bin", "UserLight.bin", "Diagnose.bin", "Language.bin"}) {
            QTest::newRow(QByteArray(name) + " link loop")
                << QString::fromLatin1(name) << true << QStringLiteral("Too many levels of symbolic links");
            QTest::newRow(QByteArray(name) + " no permission")
                << QString::fromLatin1(name) << false << QStringLiteral("Permission denied");
        }
    }

    void storeFileUnreadable()
    {
        QFETCH(QString, name);
        QFETCH(bool, loop);
        QFETCH(QString, reason);
        QVERIFY(f.Make(false, QString()));
        QVERIFY(QDir().mkpath(AppDataDir()));
        const QString path = AppDataDir() + "/" + name;
        // Whatever this row fails on, the next one finds no file of its own left behind.
        const auto removeAll = qScopeGuard([&path, &name] {
            QFile(path).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
            QFile::remove(path);
            for (const QString &other :
                 QDir(AppDataDir()).entryList({name + ".*"}, QDir::AllEntries | QDir::System | QDir::Hidden))
                QFile::remove(AppDataDir() + "/" + other);
        });
        const QByteArray kept("the user's only copy");
        if (loop) {
            QVERIFY(QFile::link(path, path));
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(kept) == kept.size());
            file.close();
            QVERIFY(file.setPermissions(QFileDevice::Permissions()));
        }
        {
            WithoutPermissionOverride unprivileged;
            QVERIFY(unprivileged.Ok());
            f.language->Read();
            QCOMPARE(f.model->Initialize(), 0);
            const QList<CModel::DamagedFile> found = f.model->TakeDamagedFiles();
            QCOMPARE(found.size(), 1);
            QCOMPARE(found[0].path, path);
            QCOMPARE(found[0].unreadable, reason);
            QVERIFY(found[0].keptAs.isEmpty());
            QVERIFY(!found[0].notRegular);
            if (name == "Setting.bin") {
                QString failure;
                QCOMPARE(f.model->Terminate(&failure), 2);
                QVERIFY2(failure.startsWith(path + ": ") && failure.endsWith(reason.mid(1)), qPrintable(failure));
            } else if (name == "UserLight.bin") {
                QVERIFY(CModelAccess::IlluminantData(*f.model)->SaveUserIlluminant() != 0);
            } else if (name == "Diagnose.bin") {
                QVERIFY(CModelAccess::DiagnoseData(*f.model)->SaveDiagnose() != 0);
            } else {
                QVERIFY(!f.language->Write());
            }
        }
        if (loop) {
            QCOMPARE(QFileInfo(path).symLinkTarget(), path);
        } else {
            QFile file(path);
            QVERIFY(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), kept);
        }
        QCOMPARE(QDir(AppDataDir()).entryList({name + ".*"}, QDir::AllEntries | QDir::System | QDir::Hidden),
                 QStringList());
    }

    // A store file larger than any the program writes is damaged however sound its start looks: it is not
    // read, but kept aside and reported, and the defaults are used. One at the bound is read as usual.
    void storeFileTooLarge_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("head"); // a sound start: the store's version bytes, or a language code
        QTest::addColumn<qint64>("bound");
        QTest::addColumn<int>("kind");
        // Each store's bound, a few times the largest file it writes:
        // settings: about forty texts of at most 32767 characters (64 KiB each as UTF-16) and six window layouts
        // come to under 4 MiB; the bound is 16 MiB.
        QTest::newRow("Setting.bin") << "Setting.bin" << QByteArray("\x0a\x00", 2) << qint64(16 * 1024 * 1024)
                                     << int(CModel::DamagedFile::Settings);
        // user illuminants: five records of a 64 KiB name, a short date, four ints and 97 doubles come to under
        // 400 KB; the bound is 4 MiB.
        QTest::newRow("UserLight.bin") << "UserLight.bin" << QByteArray("\x01\x00", 2) << qint64(4 * 1024 * 1024)
                                       << int(CModel::DamagedFile::UserIlluminants);
        // diagnosis: a history of 100 inspections with its standard values and tolerances comes to about 1.2 MB
        // plus its texts; the bound is 16 MiB.
        QTest::newRow("Diagnose.bin") << "Diagnose.bin" << QByteArray("\x01\x00", 2) << qint64(16 * 1024 * 1024)
                                      << int(CModel::DamagedFile::Diagnosis);
        // the language choice: a file code of three letters; the bound is 4 KiB.
        QTest::newRow("Language.bin") << "Language.bin" << QByteArray("deu") << qint64(4096)
                                      << int(CModel::DamagedFile::Language);
    }

    void storeFileTooLarge()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, head);
        QFETCH(qint64, bound);
        QFETCH(int, kind);
        const QString path = AppDataDir() + "/" + name;
        QList<CModel::DamagedFile> found;
        const auto removeAll = qScopeGuard([&path, &found] {
            QFile::remove(path);
            for (const CModel::DamagedFile &file : found)
                QFile::remove(file.keptAs);
        });
        for (const qint64 size : {bound, bound + 1}) {
            QVERIFY(f.Make(false, QString()));
            QVERIFY(QDir().mkpath(AppDataDir()));
            // Its start, then spaces after a language code (the word ends there) and zeros after version bytes
            // (every count and text reads as empty).
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(head), qint64(head.size()));
            if (kind == int(CModel::DamagedFile::Language))
                QVERIFY(file.write(QByteArray(int(size - head.size()), ' ')) == size - head.size());
            QVERIFY(file.resize(size));
            file.close();
            f.language->Read();
            QCOMPARE(f.model->Initialize(), 0);
            found = f.model->TakeDamagedFiles();
            if (size == bound) {
                QVERIFY2(found.isEmpty(), qPrintable(found.value(0).path));
                QVERIFY(QFileInfo(path).isFile());
                if (kind == int(CModel::DamagedFile::Language))
                    QCOMPARE(f.language->GetLanguageCode(), QStringLiteral("deu"));
                continue;
            }
            QCOMPARE(f.language->GetLanguageCode(), QStringLiteral("eng"));
            QCOMPARE(found.size(), 1);
            QCOMPARE(int(found[0].kind), kind);
            QVERIFY(found[0].tooLarge);
            QVERIFY2(found[0].keptAs.startsWith(path + ".damaged-"), qPrintable(found[0].keptAs));
            QCOMPARE(QFileInfo(found[0].keptAs).size(), size);
            QVERIFY(!QFileInfo::exists(path));
        }
    }

    // A store file that does not begin with a store's version bytes (0 and 0 of a file of zeros, or any other) is
    // damaged whatever follows: it is kept aside byte for byte, named, and the store starts as it would without a
    // file.
    void storeFileNotAStore_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("kind");
        const qint64 fiveMb = 5 * 1000 * 1000;
        QTest::newRow("Setting.bin, zeros") << "Setting.bin" << QByteArray() << fiveMb
                                            << int(CModel::DamagedFile::Settings);
        QTest::newRow("Diagnose.bin, zeros") << "Diagnose.bin" << QByteArray() << fiveMb
                                             << int(CModel::DamagedFile::Diagnosis);
        // UserLight.bin takes at most 4 MiB (five records of a few hundred KB at most), so its zeros stay below.
        QTest::newRow("UserLight.bin, zeros") << "UserLight.bin" << QByteArray() << qint64(1000 * 1000)
                                              << int(CModel::DamagedFile::UserIlluminants);
        QTest::newRow("Setting.bin, first byte -1") << "Setting.bin" << QByteArray("\xff\x00", 2) << fiveMb
                                                    << int(CModel::DamagedFile::Settings);
        QTest::newRow("Diagnose.bin, second byte 1") << "Diagnose.bin" << QByteArray("\x01\x01", 2) << fiveMb
                                                     << int(CModel::DamagedFile::Diagnosis);
        QTest::newRow("UserLight.bin, bytes 0, 1") << "UserLight.bin" << QByteArray("\x00\x01", 2)
                                                   << qint64(1000 * 1000) << int(CModel::DamagedFile::UserIlluminants);
    }

    void storeFileNotAStore()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, head);
        QFETCH(qint64, size);
        QFETCH(int, kind);
        // What each store holds after a start without its file.
        const auto state = [this] {
            const Setting::UserEnvironment &e = *f.model->GetUserEnvironment();
            unsigned int history = 0;
            const DiagnoseHistoryRecord *records = nullptr;
            f.model->GetDiagnoseHistory(&history, &records);
            QStringList inks;
            for (const InkChannel &ink : e.Inks)
                inks << ink.name;
            return QStringList{f.model->GetLastFolder(), e.AutoExportFolder, inks.join(','),
                               QString::number(e.Display.DensityShown), QString::number(e.Display.LabShown),
                               QString::number(history),
                               QString::number(CModelAccess::IlluminantData(*f.model)->GetRecordCount())};
        };
        for (const char *store : {"Setting.bin", "Diagnose.bin", "UserLight.bin"})
            QFile::remove(AppDataDir() + "/" + store);
        QVERIFY(f.Make());
        const QStringList defaults = state();
        QVERIFY(f.Make(false));
        const QString path = AppDataDir() + "/" + name;
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(head), qint64(head.size()));
            QVERIFY(file.resize(size));
        }
        QFile original(path);
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray bytes = original.readAll();
        original.close();

        QCOMPARE(f.model->Initialize(), 0);
        const QList<CModel::DamagedFile> found = f.model->TakeDamagedFiles();
        QCOMPARE(found.size(), 1);
        const auto removeKept = qScopeGuard([&found] { QFile::remove(found[0].keptAs); });
        QCOMPARE(int(found[0].kind), kind);
        QCOMPARE(found[0].path, path);
        QVERIFY2(found[0].keptAs.startsWith(path + ".damaged-"), qPrintable(found[0].keptAs));
        QVERIFY(!found[0].tooLarge);
        QVERIFY(!found[0].notRegular);
        QVERIFY(found[0].unreadable.isEmpty());
        QVERIFY(!QFileInfo::exists(path));
        QFile kept(found[0].keptAs);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll() == bytes);
        QCOMPARE(state(), defaults);
    }

    // A store file a newer version wrote (a higher format byte and fields this version does not know after its
    // own) loads as usual, is named once, and is copied whole beside it before this version first writes over it;
    // a second save makes no second copy. A file of this version's own format is neither copied nor named.
    // Each file is newer in one row only: a file is copied once while the program runs.
    void newerStoreFileKeptBeforeItsFirstSave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("current");
        QTest::newRow("Setting.bin of this version") << "Setting.bin" << 10 << 10;
        QTest::newRow("Setting.bin of version 11") << "Setting.bin" << 11 << 10;
        QTest::newRow("UserLight.bin of version 2") << "UserLight.bin" << 2 << 1;
        QTest::newRow("Diagnose.bin of version 7") << "Diagnose.bin" << 7 << 1;
    }

    void newerStoreFileKeptBeforeItsFirstSave()
    {
        QFETCH(QString, name);
        QFETCH(int, version);
        QFETCH(int, current);
        const QString path = AppDataDir() + "/" + name;
        const auto copies = [&name] {
            return QDir(AppDataDir()).entryList({name + ".newer-*"}, QDir::AllEntries | QDir::Hidden);
        };
        const auto removeAll = qScopeGuard([&] {
            QFile::remove(path);
            for (const QString &copy : copies())
                QFile::remove(AppDataDir() + "/" + copy);
        });
        const auto save = [this, &name] {
            if (name == "Setting.bin")
                return f.model->Terminate();
            if (name == "UserLight.bin")
                return CModelAccess::IlluminantData(*f.model)->SaveUserIlluminant();
            return CModelAccess::DiagnoseData(*f.model)->SaveDiagnose();
        };
        QVERIFY(f.Make());
        QCOMPARE(save(), 0);
        QByteArray original;
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            original = file.readAll();
            QCOMPARE(int(original.at(0)), current);
            original[0] = char(version);
            original += QByteArray(64, '\xa5'); // what the newer version added
            QVERIFY(file.seek(0) && file.write(original) == original.size());
        }

        QVERIFY(f.Make(false));
        QCOMPARE(f.model->Initialize(), 0);
        QVERIFY(f.model->TakeDamagedFiles().isEmpty());
        QVERIFY(copies().isEmpty()); // reading alone copies nothing
        // Taken for the start-up report, the file is copied aside, so that the report names the copy.
        const QList<CModel::NewerFile> told = f.model->TakeNewerFiles();
        QVERIFY(f.model->TakeNewerFiles().isEmpty());
        QCOMPARE(copies().size(), version == current ? 0 : 1);
        QCOMPARE(save(), 0);
        QCOMPARE(save(), 0);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(int(saved.read(1).at(0)), current);
        if (version == current) {
            QVERIFY(told.isEmpty());
            QCOMPARE(copies(), QStringList());
            return;
        }
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].path, path);
        QCOMPARE(told[0].version, version);
        QCOMPARE(told[0].current, current);
        QCOMPARE(copies().size(), 1);
        QCOMPARE(told[0].keptAs, AppDataDir() + "/" + copies().first());
        QVERIFY2(copies().first().startsWith(name + ".newer-20"), qPrintable(copies().first()));
        QFile kept(AppDataDir() + "/" + copies().first());
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QVERIFY(kept.readAll() == original);
    }

    // A newer store file that an earlier run copied aside, unchanged since, is neither copied again nor named
    // again at the next start (a fixture of its own: the copies a run made are remembered by path).
    void newerFileNamedOnlyByTheRunThatCopiedIt()
    {
        ModelFixture g;
        QVERIFY(g.Make());
        QCOMPARE(CModelAccess::DiagnoseData(*g.model)->SaveDiagnose(), 0);
        const QString path = AppDataDir() + "/Diagnose.bin";
        QByteArray newer;
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            newer = file.readAll();
            newer[0] = char(7);
            newer += QByteArray(64, '\xa5');
            QVERIFY(file.seek(0) && file.write(newer) == newer.size());
        }
        const QString earlier = path + ".newer-20240131T080509Z";
        {
            QFile copy(earlier);
            QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(newer) == newer.size());
        }
        QVERIFY(g.Make(false));
        QCOMPARE(g.model->Initialize(), 0);
        QCOMPARE(g.model->TakeNewerFiles().size(), 0);
        QCOMPARE(QDir(AppDataDir()).entryList({"Diagnose.bin.newer-*"}, QDir::Files),
                 QStringList{QFileInfo(earlier).fileName()});
    }

    // Store files that do not load are moved aside at start, before any save, so that the user can be told where
    // they went; a document that cannot be listed stays where it is. Each is handed over once.
    void damagedFilesAtStart()
    {
        const int chart = CreateChart(f.model.get(), 1, 2, 3);
        QVERIFY(chart > 0);
        const QString chartPath = CModelAccess::DocumentData(*f.model)->DesignationChartPath(chart);
        QVERIFY(f.Make(false));
        const QByteArray damaged("damaged");
        const auto write = [&damaged](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(damaged) == damaged.size();
        };
        const auto read = [](const QString &path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QStringList names{"Setting.bin", "UserLight.bin", "Diagnose.bin"};
        for (const QString &name : names)
            QVERIFY(write(AppDataDir() + "/" + name));
        QVERIFY(write(chartPath));

        QCOMPARE(f.model->Initialize(), 0);
        QCOMPARE(f.model->ReadAllDocuments(), 0);
        const QList<CModel::DamagedFile> found = f.model->TakeDamagedFiles();
        QCOMPARE(found.size(), 4);
        const CModel::DamagedFile::Kind kinds[] = {CModel::DamagedFile::Settings,
                                                   CModel::DamagedFile::UserIlluminants,
                                                   CModel::DamagedFile::Diagnosis};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(found[i].kind, kinds[i]);
            QCOMPARE(found[i].path, AppDataDir() + "/" + names[i]);
            QVERIFY2(found[i].keptAs.startsWith(found[i].path + ".damaged-"), qPrintable(found[i].keptAs));
            QVERIFY(!found[i].notRegular);
            QCOMPARE(read(found[i].keptAs), damaged);
            QVERIFY(!QFileInfo::exists(found[i].path));
        }
        QCOMPARE(found[3].kind, CModel::DamagedFile::Document);
        QCOMPARE(found[3].path, chartPath);
        QVERIFY(found[3].keptAs.isEmpty());
        QVERIFY(!found[3].notRegular);
        QCOMPARE(read(chartPath), damaged);
        QVERIFY(f.model->TakeDamagedFiles().isEmpty());
        // Kept once: the shut-down's save writes a new settings file beside the kept one.
        QCOMPARE(f.model->Terminate(), 0);
        QCOMPARE(QDir(AppDataDir()).entryList({"Setting.bin*"}, QDir::Files).size(), 2);
    }

    void installationFolder()
    {
        const QStringList instruments = f.model->GetInstrumentNames();
        const QStringList templates = f.model->GetTemplateList();
        QCOMPARE(instruments.size(), 4);
        // The installation files beside the program, all but the instrument list.
        QTemporaryDir install;
        const QDir program(QCoreApplication::applicationDirPath());
        QStringList names = program.entryList({"*.lst", "*.csv", "*.txt"}, QDir::Files);
        QCOMPARE(names.removeAll("Instrument.lst"), 1);
        QVERIFY(names.contains("Template.lst"));
        for (const QString &name : names)
            QVERIFY(QFile::copy(program.filePath(name), install.filePath(name)));
        QVERIFY(f.Make(true, std::nullopt, install.path()));
        QVERIFY(f.model->GetInstrumentNames().isEmpty());
        QCOMPARE(f.model->GetTemplateList(), templates);
        QCOMPARE(f.model->GetTemplateSecondNumber(7), 1);
        // Without a folder the model reads the program's own files again.
        QVERIFY(f.Make());
        QCOMPARE(f.model->GetInstrumentNames(), instruments);
    }

    void initializeFailureGivesMessageOne()
    {
        QTemporaryDir other;
        // A file where the data folder must be made.
        const QString root = other.path() + "/data";
        QFile blocker(root);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("XDG_DATA_HOME", root.toUtf8());
        QStringList arguments{"Varemo"};
        CModel model(nullptr, &arguments);
        QCOMPARE(model.Initialize(), 1);
        QVERIFY(!model.IsInitialized());
        qputenv("XDG_DATA_HOME", f.home.path().toUtf8());
    }

    void importFromInstrument_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("result");
        QTest::newRow("list") << 1 << 10018;
        QTest::newRow("handheld closed") << 2 << 10020;
        QTest::newRow("lumet closed") << 3 << 10021;
    }
    void importFromInstrument()
    {
        QFETCH(int, source);
        QFETCH(int, result);
        f.model->SetEnvironmentLightSource(source, 0);
        UserIlluminantSlot slot;
        QCOMPARE(f.model->ImportUserIlluminantFromInstrument(&slot, QStringLiteral("x")), result);
        QCOMPARE(CModelAccess::IlluminantData(*f.model)->GetRecordCount(), 0);
    }

    void illuminantIndexPastTheEnd()
    {
        auto records = std::make_unique<EnvironLightData[]>(1);
        records[0].Name = QStringLiteral("Lamp");
        CModelAccess::IlluminantData(*f.model)->SetEnvironLightData(1, std::move(records));
        CModelAccess::IlluminantData(*f.model)->RebuildSlots();
        f.model->SetEnvironmentLightSource(1, 3);
        EnvironLightData out;
        QCOMPARE(f.model->GetSelectedEnvironmentLight(&out), 10019);
        QString name("New");
        QCOMPARE(f.model->RenameUserIlluminant(&name), 10019);
        QCOMPARE(f.model->ReplaceUserIlluminantFromFile(&out, 3, QStringLiteral("/nonexistent.uid2"), 0), 10019);
        QCOMPARE(CModelAccess::IlluminantData(*f.model)->GetRecordCount(), 1);
        QCOMPARE(CModelAccess::IlluminantData(*f.model)->GetRecord(0)->Name, QStringLiteral("Lamp"));
        // In range: renamed in the store and handed back.
        f.model->SetEnvironmentLightSource(1, 0);
        QCOMPARE(f.model->RenameUserIlluminant(&name), 0);
        QCOMPARE(name, QStringLiteral("New"));
        QCOMPARE(CModelAccess::IlluminantData(*f.model)->GetRecord(0)->Name, QStringLiteral("New"));
    }

    void setLanguage()
    {
        QFile::remove(CLanguage::ChoiceFilePath());
        // The fixture's model has no language object: nothing can be written, and the caller must hear so.
        QVERIFY(!f.model->SetLanguage(QStringLiteral("ja")));
        QVERIFY(!QFile::exists(CLanguage::ChoiceFilePath()));
        QVERIFY(f.window->errors.isEmpty());

        QVERIFY(f.Make(false, QString()));
        QVERIFY(f.model->SetLanguage(QStringLiteral("ja")));
        QFile choice(CLanguage::ChoiceFilePath());
        QVERIFY(choice.open(QIODevice::ReadOnly));
        QCOMPARE(choice.readAll(), QByteArray("ja"));
    }

    // A new printer entry is counted and saved at once, so FindPrinter finds it now and after a restart.
    void storePrinterEntry_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("settingsFileBlocked");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("messages");
        QTest::newRow("two stored") << 2 << false << 0 << 3 << QList<int>{};
        QTest::newRow("five stored") << 5 << false << 0 << 5 << QList<int>{};
        QTest::newRow("directory in place of the settings file")
            << 2 << true << int(CApplicationData::SaveFailed) << 3 << QList<int>{2};
    }
    void storePrinterEntry()
    {
        QFETCH(int, stored);
        QFETCH(bool, settingsFileBlocked);
        Setting::MeasureDataSave record = *f.model->GetMeasureDataSaveSetting();
        record.PrinterCount = stored;
        for (int i = 0; i < stored; ++i)
            record.Printers[i] = {QStringLiteral("P%1").arg(i), QStringLiteral("pw"),
                                  QStringLiteral("10.0.0.%1").arg(i), QStringLiteral("30091")};
        QCOMPARE(f.model->SetMeasureDataSaveSetting(record), 0);
        const QString path = CModelAccess::ApplicationData(*f.model)->GetSettingFilePath();
        if (settingsFileBlocked) {
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkdir(path));
        }
        QFile file(path);
        const QByteArray before = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        file.close();

        const Setting::PrinterInfo entry = {QStringLiteral("New"), QStringLiteral("pw"), QStringLiteral("192.168.1.20"),
                                            QStringLiteral("30091")};
        QTEST(f.model->StorePrinterEntry(entry), "result");
        QTEST(f.model->GetMeasureDataSaveSetting()->PrinterCount, "count");
        QTEST(f.window->errors, "messages");
        if (settingsFileBlocked)
            QCOMPARE(f.window->details,
                     QStringList{QDir::toNativeSeparators(path) + QStringLiteral(": this is a folder, not a file")});
        if (stored == 5) {
            QVERIFY(!f.model->FindPrinter(entry.IPAddress, nullptr));
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), before);
            return;
        }
        QVERIFY(f.model->FindPrinter(entry.IPAddress, nullptr));
        if (settingsFileBlocked)
            return;
        QVERIFY(f.Make());
        Setting::PrinterInfo found;
        QVERIFY(f.model->FindPrinter(entry.IPAddress, &found));
        QCOMPARE(found.Name, entry.Name);
        QCOMPARE(f.model->GetMeasureDataSaveSetting()->PrinterCount, 3);
    }

    // The QR sizes the page writer uses must be those the scanner library draws: level 1, 7 pixels a module.
    void barcodeSizesMatchTheScannerDrawing()
    {
        QVERIFY(SelectNewChart(1) > 0);
        QCOMPARE(f.model->GetBarcodeInsetPixels(), 28);
        SheetInfoRecord record;
        FillSheetInfoRecord(&record, *f.model->GetChartDefinition(), 0);
        const int side = f.model->GetBarcodeSize(record);
        QVERIFY(side > 0);
        QCOMPARE(side % 7, 0);
        QCOMPARE((side / 7 - 17) % 4, 0);
        // The sheet keeps the side in 0.01 mm, as the chart editor places it.
        f.model->UpdateBarcodeSize();
        const int stored = PixelsToUnitFixed(kUnitMm, side, 300);
        QCOMPARE(f.model->GetChartDefinition()->Sheets[0].BarcodeWidth, stored);
        QCOMPARE(f.model->GetChartDefinition()->Sheets[0].BarcodeHeight, stored);
    }

    void selectFileId()
    {
        const int id = SelectNewChart();
        QCOMPARE(f.model->GetChartDefinition()->SheetCount, 1);
        QCOMPARE(f.model->GetSelectedChartID(), id);
        // Id 0 does not load.
        ClearChartDefinitionData(f.model->GetChartDefinition());
        QCOMPARE(f.model->SelectFileID(CModel::KindDesignationChart, 0, 0), 0);
        QCOMPARE(f.model->GetChartDefinition()->SheetCount, 0);
        // Kind 0 forces chart id 0; kind 1 with chart id 0 takes the file id, as the reload does.
        f.model->SelectFileID(CModel::KindRecognition, 5, 7);
        QCOMPARE(f.model->GetSelectedChartID(), 0);
        QCOMPARE(f.model->SelectFileID(CModel::KindDesignationChart, id, 0), 0);
        QCOMPARE(f.model->GetSelectedChartID(), id);
        ClearChartDefinitionData(f.model->GetChartDefinition());
        f.model->ResetSelectFileID();
        QCOMPARE(f.model->GetChartDefinition()->SheetCount, 1);
    }

    // The scanner reads the current sheet where the buffer keeps it: a page replaced meanwhile shows through.
    void currentSheetIsReadInPlace()
    {
        ChartDefinitionDataSheets *chart = f.model->GetChartDefinition();
        MakeChart(chart, 2, 2, 3);
        f.model->SetCurrentSheetIndex(1);
        const ChartDefinitionData::Sheet *sheet = nullptr;
        QCOMPARE(CModelAccess::OrloHost(*f.model)->GetCurrentSheet(&sheet), 0);
        ChartDefinitionData::Sheet replacement;
        CopySheetData(&replacement, chart->Sheets[0]);
        replacement.Patches[0].ID = 99;
        QCOMPARE(f.model->ReplaceChartSheet(replacement, 1), 0);
        QCOMPARE(sheet->Patches[0].ID, 99);
        QCOMPARE(sheet->Patches[5].ID, 6);
        f.model->SetCurrentSheetIndex(2);
        QCOMPARE(CModelAccess::OrloHost(*f.model)->GetCurrentSheet(&sheet), 10004);
    }

    // A selected patch's defined colour comes from the page the record names, wherever the buffer's run stands.
    void definedPatchColorOfTheRecordsPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("runSheet");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("id");
        // Page 1 holds ids 1 to 6, page 2 ids 7 to 12; the patch at row 1, column 0 is the fourth of its page.
        QTest::newRow("page 2, run on page 1") << 2 << 0 << 0 << 10;
        QTest::newRow("page 1, run on page 2") << 1 << 1 << 0 << 4;
        QTest::newRow("page 2, run past the last page") << 2 << 2 << 0 << 10;
        QTest::newRow("page 0") << 0 << 0 << 10004 << 0;
        QTest::newRow("page 3 of 2") << 3 << 0 << 10004 << 0;
    }
    void definedPatchColorOfTheRecordsPage()
    {
        QFETCH(int, page);
        QFETCH(int, runSheet);
        QFETCH(int, result);
        QFETCH(int, id);
        MakeChart(f.model->GetChartDefinition(), 2, 2, 3);
        f.model->SetCurrentSheetIndex(runSheet);
        PatchDisplayValues values;
        std::memset(&values, 0, sizeof values);
        values.PageNumber = page;
        values.Row = 1;
        QCOMPARE(f.model->GetDefinedPatchColor(values), result);
        QCOMPARE(values.ID, id);
        QCOMPARE(values.ColorFormat, id > 0 ? 1 : 0);
        QCOMPARE(values.ColorValue[0], id > 0 ? 20.0f : 0.0f);
    }

    // Windows hand edited pages in and drop theirs right after: the buffer keeps copies of its own.
    void replacedPagesAreCopies()
    {
        const int id = SelectNewChart();
        QVERIFY(id > 0);
        QCOMPARE(f.model->PrepareHandyMeasurement(), 0);
        {
            const ChartDefinitionData::Sheet sheet = MakeSmallSheet(SmallGrid{2, 2, 3});
            QCOMPARE(f.model->ReplaceChartSheet(sheet, 0), 0);
            QCOMPARE(f.model->ReplaceMeasurementSheet(MakeSmallMeasurement(sheet, 4), 0), 0);
        }
        const ChartDefinitionData::Sheet &sheet = f.model->GetChartDefinition()->Sheets[0];
        QCOMPARE(sheet.PatchCount, 12);
        QCOMPARE(sheet.Patches[11].Area, 1);
        QCOMPARE(sheet.ImageBytes[255], static_cast<unsigned char>(255));
        MeasurementDataSheets *measurement = nullptr;
        QCOMPARE(f.model->GetMeasurementData(&measurement), 0);
        const MeasurementData &page = measurement->Sheets[0];
        QCOMPARE(page.MeasuredCount, 4);
        QCOMPARE(page.Records[3].ColorValue[1], 60.0f);
        QCOMPARE(page.Records[11].ColorFormat, 0);
        QCOMPARE(page.ImageBytes[0], static_cast<unsigned char>(255));
    }

    void positionListsOwnership()
    {
        const auto makeList = [](int n) {
            QList<TanoSDK_PatchPosition *> list;
            for (int i = 0; i < n; ++i)
                list << new TanoSDK_PatchPosition{0, 0, i};
            return list;
        };
        QList<TanoSDK_PatchPosition *> first = makeList(3);
        f.model->SetHandyPatchPosition(first);
        QList<TanoSDK_PatchPosition *> same = makeList(3);
        f.model->SetHandyPatchPosition(same); // equal: the new entries are freed
        QList<TanoSDK_PatchPosition *> other = makeList(4);
        f.model->SetHandyPatchPosition(other); // different: the old entries are freed
        QList<TanoSDK_PatchPosition *> held;
        f.model->GetHandyPatchPositions(held);
        QCOMPARE(held.size(), 4);
        QCOMPARE(held.at(3)->column, 3);
        // The model frees what it holds when it goes (LeakSanitizer checks).
    }

    void lumetOpenFailureKeepsNothing()
    {
        // Remote mode refused: reported, and the next open sets the instrument up again instead of "already open".
        VexSim_Reset();
        VexSim_AddInstrument(nullptr);
        VexSimFault fault{};
        fault.command = lumet::kCmdRemoteMode;
        fault.kind = VEXSIM_FAULT_STATUS;
        fault.value = 2;
        VexSim_AddFault(0, &fault);
        int kind = -1, serial = -1;
        QCOMPARE(f.model->OpenVexDevice(&kind, &serial), int(CVexSDKController::kRemoteModeFailed));
        QCOMPARE(f.window->errors, QList<int>{11});
        QCOMPARE(VexSim_OpenHandleCount(), 0);
        QCOMPARE(f.model->OpenVexDevice(&kind, &serial), 0);
        QCOMPARE(kind, int(CVexSDKController::kLumetKind));
        QCOMPARE(serial, 12345678);
        QCOMPARE(VexSim_RemoteMode(0), 1);
        f.model->CloseVexDevice();
        QCOMPARE(VexSim_OpenHandleCount(), 0);
    }

    void destructionClosesTheLumet()
    {
        VexSim_Reset();
        VexSim_AddInstrument(nullptr);
        int kind = 0, serial = 0;
        QCOMPARE(f.model->OpenVexDevice(&kind, &serial), 0);
        QCOMPARE(VexSim_RemoteMode(0), 1);
        QVERIFY(VexSim_OpenHandleCount() > 0);
        f.window.reset();
        f.model.reset();
        // Left in remote mode, the instrument's own keys would stay locked after the program ends.
        QCOMPARE(VexSim_RemoteMode(0), 0);
        QCOMPARE(VexSim_OpenHandleCount(), 0);
    }

    void destructionClosesHandheld()
    {
        QList<unsigned long> sleeps;
        CModelAccess::TanoController(*f.model)->SetSleepFunction([&sleeps](unsigned long ms) { sleeps << ms; });
        int kind = 0, serial = 0;
        QCOMPARE(f.model->OpenTanoDevice(&kind, &serial), 0);
        QVERIFY(f.model->IsHandyConnected());
        f.model->StartTanoPolling();
        f.window.reset();
        f.model.reset();
        QCOMPARE(sleeps, QList<unsigned long>{1000});
    }
};

QTEST_GUILESS_MAIN(TestModel)
#include "test_model.moc"
