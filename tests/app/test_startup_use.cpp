// What a start on a data folder it can read but not write all of leaves working in its window: the stored chart and
// measurement listed with their values, an export into a folder elsewhere, and the saves into the data folder,
// each refused with the file and the reason where the folder does not take it. Each start runs in a child process
// of its own (a file system of its own, a file-size limit, root without its permission override), which drives
// the real main window from its event loop and prints what the user sees, a line a step.
#include "app/constants.h"
#include "app/documentfiles.h"
#include "app/model.h"
#include "app/startup.h"
#include "chart/vcgraphicsview.h"
#include "mainwindow/vcadjustdensity.h"
#include "mainwindow/vcmainwindow.h"
#include "qtsingleapplication.h"
#include "tests/files/refusedwrites.h"
#include "tests/gui/scriptedpresenter.h"
#include "modelaccess.h"
#include "modelfixture.h"
#include "startuptestutil.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSplashScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const char kUseChild[] = "--use-child";
const QString kChart = QStringLiteral("Proof");
const QString kExportName = QStringLiteral("Proof.txt");
const QString kImportName = QStringLiteral("Strip.csv");

// The transcript's own channel: the child's standard output as it started. What the program itself prints goes
// to standard error.
FILE *g_transcript = stdout;

void Say(const QString &line)
{
    std::fprintf(g_transcript, "%s\n", qUtf8Printable(line));
    std::fflush(g_transcript);
}

// The data folder as a user's earlier runs left it: the program's own first start, the settings with the scanner
// not connected at start and one measurement condition, and one chart of 2 x 2 patches with one measurement of
// every patch, patch 4 (row 2, column 2) measured as a flat reflectance of 0.25.
bool Seed()
{
    QStringList arguments{QStringLiteral("Varemo")};
    CModel model(nullptr, &arguments);
    WindowDouble reports(&model);
    if (model.Initialize() != 0)
        return false;
    Setting::UserEnvironment environment = *model.GetUserEnvironment();
    environment.AutoConnect = false;
    environment.AllConditionsInOneFile = 1;
    Setting::MeasureConditionSetting conditions = *model.GetMeasurementCondition(0);
    conditions.ConditionMask = MeasurementConditionBit(0);
    // The simulated scanner, which the density window connects to as it opens.
    Setting::ConnectSetting connection = *model.GetConnectSetting(nullptr);
    connection.ConnectionKind = 0;
    connection.Port = QStringLiteral("usb0");
    connection.DeviceName = QStringLiteral("ORS00001");
    bool ok = model.SetUserEnvironment(environment) == 0 && model.SetMeasureCondition(conditions, 0) == 0 &&
              model.SetConnectSetting(connection) == 0;

    CDocumentData *store = CModelAccess::DocumentData(model);
    ChartDefinitionDataSheets chart;
    MakeChart(&chart, 1, 2, 2);
    chart.ChartName = kChart;
    ok = ok && store->CreateDesignationChart(&chart) == kDocumentOk;
    ClearChartDefinitionData(&chart);
    const int chartId = ok ? store->GetDesignationCharts()->last().ID : 0;
    ok = ok && store->ReadDesignationChart(chartId, &chart) == kDocumentOk;
    MeasurementDataSheets measurement;
    InitMeasureFileData(&measurement);
    if (ok) {
        measurement.SerialNumber = QStringLiteral("ORS00001");
        measurement.SheetCount = 1;
        measurement.Sheets = NewMeasurementPages(1);
        measurement.Sheets[0] = MakeSmallMeasurement(chart.Sheets[0], chart.Sheets[0].PatchCount);
        MeasurementData::PatchData &last = measurement.Sheets[0].Records[3];
        ok = last.ID == 4;
        std::fill(last.Values, last.Values + kInstrumentValueCount, 0.25f);
    }
    int measureId = 0;
    ok = ok && store->CreateDesignationMeasure(&measureId, chartId, &measurement) == kDocumentOk;
    ClearMeasureFileData(&measurement);
    ClearChartDefinitionData(&chart);
    return model.Terminate() == 0 && ok;
}

// Seeds in a process of its own, as the runs before this start wrote the folder.
bool SeedInOwnProcess(int argc, char *argv[])
{
    const pid_t child = ::fork();
    if (child == 0) {
        SetProgramIdentity();
        QtSingleApplication app(QStringLiteral("VaremoStartupUseTest"), argc, argv);
        _exit(Seed() ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Takes the write permission from the folder and everything beneath it.
bool ReadOnlyTree(const QString &folder)
{
    bool ok = true;
    QDirIterator all(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                     QDirIterator::Subdirectories);
    while (all.hasNext()) {
        const QString path = all.next();
        ok = ::chmod(QFile::encodeName(path).constData(), all.fileInfo().isDir() ? 0555 : 0444) == 0 && ok;
    }
    return ::chmod(QFile::encodeName(folder).constData(), 0555) == 0 && ok;
}

// Gives the owner back the right to write everything under folder, so that it can be removed.
void WritableTree(const QString &folder)
{
    QDirIterator all(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                     QDirIterator::Subdirectories);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    while (all.hasNext()) {
        const QString path = all.next();
        ::chmod(QFile::encodeName(path).constData(), all.fileInfo().isDir() ? 0755 : 0644);
    }
}

// Every record box the window shows is said as it comes; the rest is answered from the script.
class UserPresenter : public ScriptedPresenter
{
public:
    using CUiPresenter::ShowRecord;
    void ShowRecord(QWidget *, const RecordBox &box) override
    {
        Say(QStringLiteral("box: %1 | %2").arg(box.text, box.informativeText));
    }
};

QString ItemTexts(const QTreeWidgetItem *item)
{
    QStringList children;
    for (int i = 0; i < item->childCount(); ++i)
        children << item->child(i)->text(0);
    return children.isEmpty() ? item->text(0) : item->text(0) + QStringLiteral(" > ") + children.join(", ");
}

QString ListTexts(const QTreeWidget *tree)
{
    QStringList items;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        items << ItemTexts(tree->topLevelItem(i));
    return items.join(QStringLiteral("; "));
}

// The names the files of the data folder hold, read back from the disk.
QString StoredNames(const QString &folder)
{
    QStringList charts;
    for (const QString &name : QDir(folder + QStringLiteral("/Chart")).entryList({"*.vrchart"}, QDir::Files)) {
        ChartDesigData record;
        ChartDefinitionDataSheets chart;
        InitChartDefinitionData(&chart);
        charts << (ReadChartFile(&record, &chart, folder + QStringLiteral("/Chart/") + name) == kDocumentOk
                       ? record.ChartName
                       : name + QStringLiteral(" unreadable"));
        ClearChartDefinitionData(&chart);
    }
    QStringList measurements;
    QDirIterator files(folder + QStringLiteral("/Chart"), {"*.vrmeas"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        ChartDesigMeasureData record;
        MeasurementDataSheets measurement;
        InitMeasureFileData(&measurement);
        measurements << (ReadMeasureFile(&record, &measurement, path) == kDocumentOk
                             ? record.ChartName
                             : QFileInfo(path).fileName() + QStringLiteral(" unreadable"));
        ClearMeasureFileData(&measurement);
    }
    return QStringLiteral("charts %1; measurements %2").arg(charts.join(", "), measurements.join(", "));
}

int DensityChartFiles(const QString &folder)
{
    return QDir(folder + QStringLiteral("/Density")).entryList({"*.vrchart"}, QDir::Files).size();
}

// The L*a*b* of sample 4 in a CGATS text export, or why there is none.
QString ExportedLab(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("no file");
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
    QStringList fields;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        if (lines.at(i) == QLatin1String("BEGIN_DATA_FORMAT"))
            fields = lines.at(i + 1).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    }
    const int id = fields.indexOf(QStringLiteral("SAMPLE_ID"));
    const int l = fields.indexOf(QStringLiteral("LAB_L"));
    const int a = fields.indexOf(QStringLiteral("LAB_A"));
    const int b = fields.indexOf(QStringLiteral("LAB_B"));
    if (id < 0 || l < 0 || a < 0 || b < 0)
        return QStringLiteral("no L*a*b* fields in ") + fields.join(' ');
    const int begin = lines.indexOf(QStringLiteral("BEGIN_DATA"));
    for (int i = begin + 1; begin >= 0 && i < lines.size() && lines.at(i) != QLatin1String("END_DATA"); ++i) {
        const QStringList values = lines.at(i).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (values.size() == fields.size() && values.at(id) == QLatin1String("4"))
            return QStringLiteral("sample 4 at L*a*b* %1, %2, %3").arg(values.at(l), values.at(a), values.at(b));
    }
    return QStringLiteral("no sample 4");
}

// Edit Name from the item's context menu, the new name typed and Enter pressed.
void Rename(QTreeWidget *tree, QTreeWidgetItem *item, const QString &name, ScriptedPresenter &script)
{
    tree->setCurrentItem(item);
    script.ExpectMenu(QString(), QStringLiteral("Edit Name"));
    emit tree->customContextMenuRequested(tree->visualItemRect(item).center());
    // A closed editor lingers until the loop deletes it: the open one is the one shown.
    QLineEdit *editor = nullptr;
    for (QLineEdit *open : tree->viewport()->findChildren<QLineEdit *>()) {
        if (open->isVisible())
            editor = open;
    }
    if (!editor) {
        Say(QStringLiteral("no editor"));
        return;
    }
    editor->setText(name);
    emit tree->itemDelegate()->commitData(editor);
    emit tree->itemDelegate()->closeEditor(editor);
}

// The user's session in the window: the measurement viewed, exported elsewhere, and the saves of the row.
void UseTheWindow(const QString &folder, const QString &elsewhere, const QStringList &saves, UserPresenter &script)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        // The splash's own timer would show the window two seconds later; its slot does that work now.
        if (qobject_cast<QSplashScreen *>(widget))
            QMetaObject::invokeMethod(widget, "timeout", Qt::DirectConnection);
    }
    CVCMainWindow *window = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *main = qobject_cast<CVCMainWindow *>(widget))
            window = main;
    }
    if (!window || !window->isVisible()) {
        Say(QStringLiteral("no main window shown"));
        return;
    }
    auto *list = window->findChild<QTreeWidget *>(QStringLiteral("treeDesignation"));
    Say(QStringLiteral("list: ") + ListTexts(list));
    QTreeWidgetItem *chart = list->topLevelItemCount() == 1 ? list->topLevelItem(0) : nullptr;
    QTreeWidgetItem *measure = chart && chart->childCount() == 1 ? chart->child(0) : nullptr;
    if (!measure)
        return;

    // (a) The measurement chosen in the list and its last patch (row 2, column 2) clicked in Chart Layout.
    list->setCurrentItem(measure);
    emit window->findChild<CVCGraphicsView *>(QStringLiteral("graphicsViewChartLayout"))->SelectPatch(0, 1, 1);
    auto *values = window->findChild<QTreeWidget *>(QStringLiteral("treeMeasureData"));
    const QTreeWidgetItem *lab = values->topLevelItem(2)->child(0);
    Say(QStringLiteral("values: patch %1, %2 %3")
            .arg(values->topLevelItem(0)->text(1), lab->text(0), lab->text(1)));

    // (b) File > Save Measurement Data as CGATS text into a folder outside the data folder.
    script.ExpectSaveFile(QStringLiteral("Save"), elsewhere + QLatin1Char('/') + kExportName,
                          OutputFormatFilters().at(3));
    window->findChild<QAction *>(QStringLiteral("actionFileSaveMeasureData"))->trigger();
    Say(QStringLiteral("export: ") + ExportedLab(elsewhere + QLatin1Char('/') + kExportName));

    // (c) The saves into the data folder.
    for (const QString &save : saves) {
        if (save == QLatin1String("rename-measurement")) {
            Say(QStringLiteral("save: measurement renamed to Proof 2"));
            Rename(list, list->topLevelItem(0)->child(0), QStringLiteral("Proof 2"), script);
            Say(QStringLiteral("list: %1 (stored: %2)").arg(ListTexts(list), StoredNames(folder)));
        } else if (save == QLatin1String("rename-chart")) {
            Say(QStringLiteral("save: chart renamed to Press"));
            Rename(list, list->topLevelItem(0), QStringLiteral("Press"), script);
            Say(QStringLiteral("list: %1 (stored: %2)").arg(ListTexts(list), StoredNames(folder)));
        } else if (save == QLatin1String("import-chart")) {
            Say(QStringLiteral("save: chart imported from ") + kImportName);
            script.ExpectOpenFile(QStringLiteral("Open"), elsewhere + QLatin1Char('/') + kImportName,
                                  QStringLiteral("csv File (*.csv)"));
            window->findChild<QAction *>(QStringLiteral("actionFileOpen"))->trigger();
            Say(QStringLiteral("list: %1 (stored: %2)").arg(ListTexts(list), StoredNames(folder)));
        } else if (save == QLatin1String("settings")) {
            Say(QStringLiteral("save: settings OK"));
            QFile settings(folder + QStringLiteral("/Setting.bin"));
            const QByteArray before = settings.open(QIODevice::ReadOnly) ? settings.readAll() : QByteArray();
            settings.close();
            script.ExpectDialog(QStringLiteral("CVCSetting"), [](QDialog *dialog) {
                dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
            });
            window->findChild<QAction *>(QStringLiteral("actionEnvironSetting"))->trigger();
            const QByteArray after = settings.open(QIODevice::ReadOnly) ? settings.readAll() : QByteArray();
            Say(QStringLiteral("stored: Setting.bin ") +
                (after == before ? QStringLiteral("as before") : QStringLiteral("written anew")));
        } else if (save == QLatin1String("density-chart")) {
            // Tool > density balance, the scanner's template, then Add Chart.
            Say(QStringLiteral("save: density chart added from ") + kImportName);
            script.ExpectDialog(QStringLiteral("CVCSelectAdjustDensity"), [](QDialog *dialog) {
                dialog->findChild<QListWidget *>(QStringLiteral("listTemplate"))->setCurrentRow(7);
                dialog->findChild<QListWidget *>(QStringLiteral("listInstrument"))->setCurrentRow(0);
                dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
            });
            window->findChild<QAction *>(QStringLiteral("actionToolAdjustDensity"))->trigger();
            CVCAdjustDensity *density = window->GetAdjustDensityWindow();
            auto *charts = density->findChild<QTreeWidget *>(QStringLiteral("treeChartList"));
            const int listed = charts->topLevelItemCount();
            const int stored = DensityChartFiles(folder);
            script.ExpectOpenFile(QStringLiteral("Open"), elsewhere + QLatin1Char('/') + kImportName,
                                  QStringLiteral("csv File (*.csv)"));
            density->findChild<QPushButton *>(QStringLiteral("pushAddChart"))->click();
            Say(QStringLiteral("density list: %1 more (stored: %2 more)")
                    .arg(charts->topLevelItemCount() - listed)
                    .arg(DensityChartFiles(folder) - stored));
            density->close();
        }
    }
}

// The child of useAfterTheStart: the data folder seeded, then made what argv[3] says ("folder": read-only as a
// whole, "settings": Setting.bin 444, "chart", "density", "group": Chart, Density or Chart/Data read-only, "full"
// and "read-only": on a file system of its own, "limit": no file may grow, "writable"), a start on it with its
// notice, and the window used (argv[4]: the saves, comma-separated; argv[5]: the folder elsewhere). "skip <why>"
// where the case cannot be made.
int RunUseChild(int argc, char *argv[])
{
    // Standard output keeps the transcript alone.
    const int transcript = ::dup(STDOUT_FILENO);
    if (transcript < 0 || !(g_transcript = ::fdopen(transcript, "w")) || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        return 1;
    const QString how = QString::fromLocal8Bit(argv[3]);
    const QStringList saves = QString::fromLocal8Bit(argv[4]).split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QString elsewhere = QString::fromLocal8Bit(argv[5]);
    const QString owner = QDir::cleanPath(qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/VELMAR OSTRAND"));
    const QString folder = owner + QStringLiteral("/Varemo");
    const char *const tmpfs = "size=16m,mode=0755";
    const bool ownFileSystem = how == QLatin1String("full") || how == QLatin1String("read-only");
    if (ownFileSystem && !PrivateFileSystem(owner, tmpfs, false)) {
        Say(QStringLiteral("skip no file system of its own can be made here"));
        return 0;
    }
    if (!SeedInOwnProcess(argc, argv)) {
        Say(QStringLiteral("the data folder could not be seeded"));
        return 1;
    }
    if (how == QLatin1String("full") && !Fill(owner)) {
        Say(QStringLiteral("skip the file system of its own cannot be filled"));
        return 0;
    }
    if (how == QLatin1String("read-only") &&
        ::mount(nullptr, QFile::encodeName(owner).constData(), nullptr, MS_REMOUNT | MS_RDONLY, tmpfs) != 0) {
        Say(QStringLiteral("skip the file system of its own cannot be made read-only"));
        return 0;
    }
    const QHash<QString, QString> locked{{QStringLiteral("settings"), QStringLiteral("/Setting.bin")},
                                         {QStringLiteral("chart"), QStringLiteral("/Chart")},
                                         {QStringLiteral("density"), QStringLiteral("/Density")},
                                         {QStringLiteral("group"), QStringLiteral("/Chart/Data")}};
    if (how == QLatin1String("folder") || locked.contains(how)) {
        const QString path = folder + locked.value(how);
        const bool done = how == QLatin1String("folder") ? ReadOnlyTree(folder)
                                                           : ::chmod(QFile::encodeName(path).constData(),
                                                                     QFileInfo(path).isDir() ? 0555 : 0444) == 0;
        if (!done) {
            Say(QStringLiteral("the permissions could not be taken"));
            return 1;
        }
        // Root meets the permission bits as their owner does, for the rest of the child.
        static WithoutPermissionOverride dropped;
        if (!dropped.Without()) {
            Say(QStringLiteral("skip root writes it anyway, and cannot give up that right here"));
            return 0;
        }
    }
    std::unique_ptr<FileSizeLimit> limit;
    if (how == QLatin1String("limit"))
        limit = std::make_unique<FileSizeLimit>(0);

    SetProgramIdentity();
    QtSingleApplication app(QStringLiteral("VaremoStartupUseTest"), argc, argv);
    const QString programFolder = QString::fromLocal8Bit(argv[2]);
    int code = 0;
    {
        ScriptedPresenter notice;
        code = ReportUnusableDataFolder(app, programFolder);
        // What cannot be written, as the notice says it.
        const QRegularExpression limits(
            QStringLiteral("^Varemo cannot write all of its data folder [^\\n]*?: (.*)\\n\\n"));
        for (const ScriptedPresenter::Call &call : notice.Calls()) {
            const QRegularExpressionMatch match = limits.match(call.text);
            Say(QStringLiteral("notice: ") + (match.hasMatch() ? match.captured(1) : call.text));
        }
        if (notice.Calls().isEmpty())
            Say(QStringLiteral("notice: none"));
    }
    if (code != 0)
        return code;
    UserPresenter script;
    const int run = RunApplication(
        app,
        [](int message, const ErrorMessageRecord &record) {
            Say(QStringLiteral("error %1: %2").arg(message).arg(record.text));
        },
        [&](int step) {
            if (step != kStepEventLoop)
                return;
            QTimer::singleShot(0, qApp, [&] {
                UseTheWindow(folder, elsewhere, saves, script);
                QCoreApplication::exit(0);
            });
        },
        programFolder);
    // A box or dialog nobody expected, up to the end of the run.
    if (!script.Done())
        Say(QStringLiteral("problem: ") + script.Problems());
    Say(QStringLiteral("run %1").arg(run));
    return run;
}

} // namespace

class TestStartupUse : public QObject
{
    Q_OBJECT

private slots:
    // Each start case with the saves that meet what it cannot write, and the transcript of what the user sees: the
    // notice, the list and the values of patch 4 (measured as a flat reflectance of 0.25: L* = 116 * 0.25^(1/3) - 16
    // = 57.08, a* = b* = 0), the export elsewhere, and each save with what the list and the files then hold.
    void useAfterTheStart_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("saves");
        QTest::addColumn<QString>("transcript"); // %1: the data folder, %2: the folder elsewhere
        const auto notice = [](const QString &limits) { return QStringLiteral("notice: ") + limits + '\n'; };
        const QString viewed = "list: Proof > Meas00001\nvalues: patch 4, L*a*b* 57.08, 0.00, 0.00\n";
        const QString exported = "export: sample 4 at L*a*b* 57.08, 0.00, 0.00\n";
        const QString refused = "box: Failed to save the file. | %1/";
        const QString renameMeasure = "save: measurement renamed to Proof 2\n";
        const QString measureFile = "Chart/Data/00001/00001.vrmeas: ";
        const QString kept = "list: Proof > Meas00001 (stored: charts Proof; measurements Meas00001)\n";
        const QString renamed = "list: Proof > Proof 2 (stored: charts Proof; measurements Proof 2)\n";
        const QString end = "run 0\n";

        QTest::newRow("a writable folder")
            << "writable"
            << QStringList{"rename-measurement", "rename-chart", "import-chart", "settings", "density-chart"}
            << "notice: none\n" + viewed + exported + renameMeasure + renamed +
                   "save: chart renamed to Press\n"
                   "list: Press > Proof 2 (stored: charts Press; measurements Proof 2)\n"
                   "save: chart imported from Strip.csv\n"
                   "list: Press > Proof 2; Strip (stored: charts Press, Strip; measurements Proof 2)\n"
                   "save: settings OK\n"
                   "stored: Setting.bin written anew\n"
                   "save: density chart added from Strip.csv\n"
                   "density list: 1 more (stored: 1 more)\n" + end;
        QTest::newRow("the data folder read-only as a whole")
            << "folder" << QStringList{"rename-measurement"}
            << notice("your user may not write into it (permission denied).") + viewed + exported + renameMeasure +
                   refused + measureFile + "permission denied\n" + kept + end;
        QTest::newRow("Setting.bin 444")
            << "settings" << QStringList{"settings", "rename-measurement"}
            << notice("Setting.bin in it cannot be written (permission denied).") + viewed + exported +
                   "save: settings OK\n" + refused + "Setting.bin: permission denied\n" +
                   "stored: Setting.bin as before\n" + renameMeasure + renamed + end;
        QTest::newRow("Chart read-only")
            << "chart" << QStringList{"rename-chart", "rename-measurement"}
            << notice("Chart in it cannot be written (permission denied).") + viewed + exported +
                   "save: chart renamed to Press\n" + refused + "Chart/00001.vrchart: permission denied\n" + kept +
                   renameMeasure + renamed + end;
        // The new chart's folder comes first; the installation's density charts end at 00260.
        QTest::newRow("Density read-only")
            << "density" << QStringList{"density-chart", "rename-measurement"}
            << notice("Density in it cannot be written (permission denied).") + viewed + exported +
                   "save: density chart added from Strip.csv\n" + refused +
                   "Density/Data/00261: permission denied\n" + "density list: 0 more (stored: 0 more)\n" +
                   renameMeasure + renamed + end;
        QTest::newRow("the current data group read-only")
            << "group" << QStringList{"import-chart", "rename-measurement"}
            << notice("Chart/Data in it cannot be written (permission denied).") + viewed + exported +
                   "save: chart imported from Strip.csv\n" + refused + "Chart/Data/00002: permission denied\n" + kept +
                   renameMeasure + renamed + end;
        QTest::newRow("a full disk")
            << "full" << QStringList{"rename-measurement"}
            << notice("the disk it lies on is full (no space left on device).") + viewed + exported + renameMeasure +
                   refused + measureFile + "the disk is full\n" + kept + end;
        QTest::newRow("a read-only file system")
            << "read-only" << QStringList{"rename-measurement"}
            << notice("it lies on a read-only file system (read-only file system).") + viewed + exported +
                   renameMeasure + refused + measureFile + "read-only file system\n" + kept + end;
        // The limit holds for every file of the process: the export elsewhere is refused too.
        QTest::newRow("no file may grow")
            << "limit" << QStringList{"rename-measurement"}
            << notice("Setting.bin in it cannot be written (the file would be larger than this user may write).") +
                   viewed +
                   "box: Failed to save the file. | %2/Proof.txt: the file would be larger than this user may write\n"
                   "export: no file\n" +
                   renameMeasure + refused + measureFile + "the file would be larger than this user may write\n" +
                   kept + end;
    }
    void useAfterTheStart()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, saves);
        QFETCH(QString, transcript);
        UserFolders folders;
        const QString owner = folders.root.path() + QStringLiteral("/data/VELMAR OSTRAND");
        const QString folder = owner + QStringLiteral("/Varemo");
        // Where a file system of its own is put.
        QVERIFY(QDir().mkpath(owner));
        const auto writable = qScopeGuard([&] { WritableTree(folders.root.path()); });
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        QFile strip(elsewhere.filePath(kImportName));
        QVERIFY(strip.open(QIODevice::WriteOnly));
        QVERIFY(strip.write("SAMPLE_ID,RGB_R,RGB_G,RGB_B\n1,255,0,0\n2,0,128,255\n3,255,255,0\n4,0,0,0\n") > 0);
        strip.close();

        QProcess child;
        child.setProgram(QCoreApplication::applicationFilePath());
        child.setArguments({QString::fromLatin1(kUseChild), QCoreApplication::applicationDirPath(), how,
                            saves.join(QLatin1Char(',')), elsewhere.path()});
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.remove(QStringLiteral("LANGUAGE"));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start();
        QVERIFY(child.waitForFinished(120000));
        const QString shown = QString::fromUtf8(child.readAllStandardOutput());
        if (shown.startsWith(QLatin1String("skip ")))
            QSKIP(qPrintable(shown.mid(5).trimmed()));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(child.exitCode() == 0,
                 qPrintable(QStringLiteral("exit code %1 after:\n").arg(child.exitCode()) + shown));
        transcript.replace(QStringLiteral("%1"), folder).replace(QStringLiteral("%2"), elsewhere.path());
        QVERIFY2(shown == transcript, qPrintable("The user saw:\n" + shown + "instead of:\n" + transcript));
    }
};

int main(int argc, char *argv[])
{
    if (argc == 6 && std::strcmp(argv[1], kUseChild) == 0)
        return RunUseChild(argc, argv);
    QCoreApplication app(argc, argv);
    TestStartupUse test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_startup_use.moc"
