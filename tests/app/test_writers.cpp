// Every file the program writes goes through its one atomic writer: on a full disk over an existing file the old
// bytes stay, nothing is left beside it and the refusal names the file and the system's reason; and no source but
// the writer opens a file for writing.

#include "modelfixture.h"

#include "app/applicationdata.h"
#include "app/diagnosedata.h"
#include "app/documentdata.h"
#include "app/illuminantdata.h"
#include "app/texthelpers.h"
#include "tests/files/refusedwrites.h"

#include "app/partfile.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <functional>
#include <iterator>

#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What one write did: the file it concerns, its result and the line the user is shown under the message.
struct Written {
    QString path;
    int result = 0;
    QString detail;
};

// round 0 makes the file, round 1 writes other content over it.
using Writer = std::function<Written(ModelFixture &f, const QString &folder, int round)>;

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The temporaries of the atomic writer and of the earlier one, anywhere under folder.
QStringList Leftovers(const QString &folder)
{
    static const QRegularExpression temporary(QStringLiteral("(\\.part$|\\.(bin|vrchart|vrmeas)\\.[A-Za-z]{6}$)"));
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (temporary.match(it.fileName()).hasMatch())
            found << path;
    }
    return found;
}

QString LastDetail(const ModelFixture &f)
{
    return f.window->details.isEmpty() ? QString() : f.window->details.last();
}

Written SettingsFile(ModelFixture &f, const QString &folder, int round)
{
    const int result = f.model->SetLastFolder(folder + QStringLiteral("/last") + QString(40 * round, QLatin1Char('x')));
    return {CModelAccess::ApplicationData(*f.model)->GetSettingFilePath(), result, f.model->GetSettingsFailure(result)};
}

Written LanguageChoice(ModelFixture &f, const QString &, int round)
{
    f.model->SetLanguage(round == 0 ? QStringLiteral("de") : QStringLiteral("ja"));
    return {CLanguage::ChoiceFilePath(), f.window->errors.isEmpty() ? 0 : f.window->errors.last(), LastDetail(f)};
}

Written DiagnosisStore(ModelFixture &f, const QString &, int round)
{
    std::unique_ptr<DiagnoseHistoryRecord[]> records(new DiagnoseHistoryRecord[size_t(round + 1)]);
    for (int i = 0; i <= round; ++i)
        records[size_t(i)].SerialNumber = QStringLiteral("ORS0000%1").arg(i);
    const int result = f.model->SetDiagnoseHistory(unsigned(round + 1), std::move(records));
    return {CModelAccess::DiagnoseData(*f.model)->FilePath(), result, f.model->GetDiagnoseSaveFailure(result)};
}

Written IlluminantStore(ModelFixture &f, const QString &, int round)
{
    auto records = std::make_unique<EnvironLightData[]>(size_t(round + 1));
    for (int i = 0; i <= round; ++i)
        records[size_t(i)] = Light(QStringLiteral("Lamp%1").arg(i), 10.0f);
    CIlluminantData *store = CModelAccess::IlluminantData(*f.model);
    const int result = store->SetEnvironLightData(round + 1, std::move(records));
    return {store->FilePath(), result, f.model->GetIlluminantSaveFailure(result)};
}

Written ChartDocument(ModelFixture &f, const QString &, int round)
{
    CDocumentData *store = CModelAccess::DocumentData(*f.model);
    ChartDefinitionDataSheets chart;
    MakeChart(&chart, 1, 2 + round, 3);
    int result = 0;
    if (round == 0) {
        result = f.model->CreateDesignationChart(&chart);
    } else {
        result = store->UpdateDesignationChartDefinition(f.model->GetDesignationCharts()->last().ID, chart);
    }
    ClearChartDefinitionData(&chart);
    const int id = f.model->GetDesignationCharts()->isEmpty() ? 0 : f.model->GetDesignationCharts()->last().ID;
    return {store->DesignationChartPath(id), result, f.model->GetDocumentWriteFailure(result)};
}

Written ChartXml(ModelFixture &f, const QString &folder, int round)
{
    ChartDefinitionDataSheets chart;
    MakeChart(&chart, 1, 2 + round, 3);
    const QString path = folder + QStringLiteral("/chart.xml");
    const int result = f.model->ExportChartDefinition(path, &chart);
    ClearChartDefinitionData(&chart);
    return {path, result, result == 0 ? QString() : LastDetail(f)};
}

Written ChartPage(ModelFixture &f, const QString &folder, int round)
{
    ChartDefinitionDataSheets chart;
    MakeChart(&chart, 1, 2 + round, 3);
    const QString path = folder + QStringLiteral("/page.tif");
    const int result = f.model->ExportChartImage(path, &chart);
    ClearChartDefinitionData(&chart);
    return {CModel::ChartImagePageFileName(path, 0), result, f.model->GetWriteFailure(result)};
}

Written LightFile(ModelFixture &f, const QString &folder, int round)
{
    auto records = std::make_unique<EnvironLightData[]>(1);
    records[0] = Light(QStringLiteral("Lamp"), 10.0f + float(round));
    CModelAccess::IlluminantData(*f.model)->SetEnvironLightData(1, std::move(records));
    CModelAccess::IlluminantData(*f.model)->RebuildSlots();
    f.model->SetEnvironmentLightSource(1, 0);
    const QString path = folder + QStringLiteral("/lamp.uid2");
    const int result = f.model->ExportEnvironmentLight(path, 0);
    return {path, result, result == 0 ? QString() : LastDetail(f)};
}

const struct {
    const char *name;
    Writer write;
} kWriters[] = {
    {"settings", SettingsFile},
    {"language choice", LanguageChoice},
    {"diagnosis store", DiagnosisStore},
    {"user illuminants", IlluminantStore},
    {"chart document", ChartDocument},
    {"chart XML", ChartXml},
    {"chart page", ChartPage},
    {"light-source file", LightFile},
};

// Sources that may write a file other than through the writer, and why.
const QHash<QString, QString> kAllowed = {
    {QStringLiteral("app/partfile.cpp"), QStringLiteral("the atomic writer itself")},
    {QStringLiteral("platform/orlosdk/orlo_qr.cpp"),
     QStringLiteral("the instrument library writes where it is told: the program hands it a temporary of the writer")},
    {QStringLiteral("platform/hid/hidraw_backend.cpp"), QStringLiteral("a device node, not a file")},
};

// Makes the model and the output folder and writes the file of a row for the first time.
bool WriteFirst(ModelFixture &f, const Writer &writer, QString *folder, Written *first)
{
    *folder = f.home.path() + QStringLiteral("/out");
    if (!f.Make(true, QString()) || !QDir().mkpath(*folder))
        return false;
    *first = writer(f, *folder, 0);
    return first->result == 0;
}

} // namespace

class TestWriters : public QObject
{
    Q_OBJECT

private slots:
    void fullDiskKeepsOldFile_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kWriters)); ++i)
            QTest::newRow(kWriters[i].name) << i;
    }
    void fullDiskKeepsOldFile()
    {
        QFETCH(int, row);
        const Writer writer = kWriters[row].write;
        ModelFixture f;
        QString folder;
        Written first;
        QVERIFY(WriteFirst(f, writer, &folder, &first));
        const QByteArray before = ReadAll(first.path);
        QVERIFY2(!before.isEmpty(), qPrintable(first.path));
        f.window->errors.clear();
        f.window->details.clear();

        Written second;
        {
            const FileSizeLimit full(0);
            QVERIFY(full.IsSet());
            second = writer(f, folder, 1);
        }
        QVERIFY(second.result != 0);
        QCOMPARE(second.path, first.path);
        QCOMPARE(ReadAll(second.path), before);
        QCOMPARE(second.detail,
                 PathFailure(second.path, QStringLiteral("the file would be larger than this user may write")));
        QCOMPARE(Leftovers(f.home.path()), QStringList());
    }

    // A write touches nothing else in its folder: names that look like a temporary but lack the writer's own
    // prefix are the user's, and the writer's own go only at a run's first write into the folder (below).
    void writeLeavesFolderAlone_data() { fullDiskKeepsOldFile_data(); }
    void writeLeavesFolderAlone()
    {
        QFETCH(int, row);
        const Writer writer = kWriters[row].write;
        ModelFixture f;
        QString folder;
        Written first;
        QVERIFY(WriteFirst(f, writer, &folder, &first));
        const QFileInfo target(first.path);
        const QString beside = target.path();
        // The last but one has the writer's earlier name for this very file.
        const QStringList names = {QStringLiteral(".thesis.20261212.part"),
                                   QStringLiteral(".budget.xlsx.0badc0de.part"),
                                   QLatin1Char('.') + target.fileName() + QStringLiteral(".0123abcd.part"),
                                   QStringLiteral(".varemo-tmp.other.txt.0123abcd.part")};
        QStringList planted;
        for (const QString &name : names) {
            planted << beside + QLatin1Char('/') + name;
            QFile file(planted.last());
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(name.toUtf8()) == name.size());
        }
        QCOMPARE(writer(f, folder, 1).result, 0);
        for (int i = 0; i < planted.size(); ++i)
            QCOMPARE(ReadAll(planted[i]), names[i].toUtf8());
    }

    // Under a file-size limit (ulimit -f) a write is refused like one onto a full disk: the program goes on, the
    // old file stays, the temporary goes. Run in a child with the signal's default disposition, as a program
    // starts; the child reports what it found by its exit code.
    void fileSizeLimitRefusesTheWrite()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("page.tif"));
        QVERIFY(WriteBytes(target, "old"));
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limit {};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 4096;
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(77);
            QString failure;
            const int result = WriteThroughPartFile(target, QByteArray(64 * 1024, 'x'), 1, 2, &failure);
            if (result != 2)
                ::_exit(2);
            if (failure != PathFailure(target, QStringLiteral("the file would be larger than this user may write")))
                ::_exit(3);
            if (ReadAll(target) != "old")
                ::_exit(4);
            ::_exit(Leftovers(dir.path()).isEmpty() ? 0 : 5);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY2(!WIFSIGNALED(status), qPrintable(QStringLiteral("ended by signal %1").arg(WTERMSIG(status))));
        if (WEXITSTATUS(status) == 77)
            QSKIP("no file-size limit can be set here");
        // 2: not refused as a failed write, 3: another reason, 4: the old file changed, 5: a temporary left.
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    // A file written in place of a link is made as new files are (the umask), never with the mode of what the
    // link leads to; a file replaced keeps its own mode.
    void replacedLinkGetsNewFileMode_data()
    {
        QTest::addColumn<QString>("linkTo"); // empty: a regular file stands at the target
        QTest::addColumn<int>("mode");       // of the target before
        QTest::addColumn<int>("expected");
        QTest::newRow("link to a device") << "/dev/null" << 0 << 0644;
        QTest::newRow("link to a private file") << "private" << 0600 << 0644;
        QTest::newRow("private file") << QString() << 0600 << 0600;
        QTest::newRow("group-writable file") << QString() << 0664 << 0664;
    }
    void replacedLinkGetsNewFileMode()
    {
        QFETCH(QString, linkTo);
        QFETCH(int, mode);
        QFETCH(int, expected);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("out.csv"));
        const QString file = linkTo.isEmpty() ? target : dir.filePath(linkTo);
        if (!linkTo.startsWith(QLatin1Char('/'))) {
            QVERIFY(WriteBytes(file, "old"));
            QVERIFY(::chmod(QFile::encodeName(file).constData(), mode_t(mode)) == 0);
        }
        if (!linkTo.isEmpty())
            QVERIFY(QFile::link(linkTo.startsWith(QLatin1Char('/')) ? linkTo : file, target));
        const mode_t oldMask = ::umask(022);
        const auto restore = qScopeGuard([oldMask] { ::umask(oldMask); });
        QString failure;
        QCOMPARE(WriteThroughPartFile(target, "new", 1, 2, &failure), 0);
        struct stat written {};
        QVERIFY(::lstat(QFile::encodeName(target).constData(), &written) == 0);
        QVERIFY(S_ISREG(written.st_mode));
        QCOMPARE(int(written.st_mode & 07777), expected);
        if (!linkTo.isEmpty() && !linkTo.startsWith(QLatin1Char('/')))
            QCOMPARE(ReadAll(file), QByteArray("old"));
    }

    // A target on the kernel's file systems is said as such, in the readers' words, and a file on a read-only
    // file system as that, not as a missing permission. The read-only one is a tmpfs mounted in a child's own
    // mount namespace, where one can be made.
    void refusedTargetsSayWhy()
    {
        const QString kernel = QStringLiteral("this is a file the system makes as it is read (/proc, /sys), not a "
                                              "stored file");
        for (const QString &target : {QStringLiteral("/proc/self/comm"), QStringLiteral("/proc/self/varemo.csv")}) {
            QString failure;
            QCOMPARE(WriteThroughPartFile(target, "x", 1, 2, &failure), 1);
            QCOMPARE(failure, PathFailure(target, kernel));
        }
        QTemporaryDir dir;
        const QString mountPoint = dir.filePath(QStringLiteral("ro"));
        QVERIFY(QDir().mkpath(mountPoint));
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            const QByteArray point = QFile::encodeName(mountPoint);
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", point.constData(), "tmpfs", 0, "size=1m") != 0)
                ::_exit(77);
            const QString target = mountPoint + QStringLiteral("/out.csv");
            if (!WriteBytes(target, "old") ||
                ::mount(nullptr, point.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
                ::_exit(77);
            QString failure;
            const int result = WriteThroughPartFile(target, "new", 1, 2, &failure);
            std::fprintf(stderr, "%s\n", qUtf8Printable(failure));
            ::_exit(result == 1 && failure == PathFailure(target, QStringLiteral("read-only file system")) &&
                            ReadAll(target) == "old"
                        ? 0
                        : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77)
            QSKIP("no read-only file system can be mounted here");
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    // What killed writes left in a folder outside the data folder (a 70 MB page of an export) goes at the first
    // write of a run into that folder: only the writer's own names that no writer holds.
    void firstWriteIntoFolderSweepsStaleTemporaries()
    {
        QTemporaryDir dir;
        const QString stale = dir.filePath(QStringLiteral(".varemo-tmp.page_001.tif.0123abcd.part"));
        const QString held = dir.filePath(QStringLiteral(".varemo-tmp.page_002.tif.89abcdef.part"));
        const QString users = dir.filePath(QStringLiteral(".thesis.20261212.part"));
        for (const QString &path : {stale, held, users})
            QVERIFY(WriteBytes(path, "bytes"));
        const int lock = ::open(QFile::encodeName(held).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(lock >= 0);
        const auto unlock = qScopeGuard([lock] { ::close(lock); });
        QVERIFY(::flock(lock, LOCK_EX | LOCK_NB) == 0);

        QCOMPARE(WriteThroughPartFile(dir.filePath(QStringLiteral("page_001.tif")), "page", 1, 2), 0);
        QVERIFY(!QFileInfo::exists(stale));
        QCOMPARE(ReadAll(held), QByteArray("bytes"));
        QCOMPARE(ReadAll(users), QByteArray("bytes"));
    }

    // A line that opens a file for writing, in a source of the program, its libraries or its stand-ins, is in
    // the writer or on the short list above.
    void noOtherSourceOpensFilesForWriting()
    {
        static const QRegularExpression opensForWriting(QStringLiteral(
            "\\bQSaveFile\\b|QIODevice::(WriteOnly|ReadWrite|Append|Truncate)|\\bstd::(o?fstream|ofstream)\\b|"
            "\\b(fopen|freopen)\\s*\\([^;]*\"(w|a|r\\+)[bx+]*\"|\\b(fdopen|creat|open64)\\s*\\(|"
            "\\bO_(WRONLY|RDWR|CREAT|TRUNC|APPEND)\\b|"
            "TIFF(Open|FdOpen|ClientOpen)\\s*\\([^;]*\"[wa]|QFile::copy\\b|\\bQ(LockFile|ImageWriter|PdfWriter)\\b"));
        // Streams and buffers over bytes in memory write no file; a library filling the writer's temporary
        // writes through the writer.
        static const QRegularExpression inMemory(
            QStringLiteral("\\b(QDataStream|QTextStream|QBuffer)\\b|\\bTempPath\\(\\)"));
        const QString root = QStringLiteral(VAREMO_SOURCE_DIR);
        const QStringList folders = {"app", "files", "chart", "settings", "mainwindow", "libvexapi",
                                     "libvexhid", "libvexcolor", "libvexcalib", "platform", "Resource"};
        QStringList offenders;
        int scanned = 0;
        for (const QString &folder : folders) {
            QDirIterator it(root + QLatin1Char('/') + folder, {"*.cpp", "*.h", "*.c", "*.cc"}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                const QString relative = QDir(root).relativeFilePath(path);
                ++scanned;
                if (kAllowed.contains(relative))
                    continue;
                QFile file(path);
                QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
                int number = 0;
                while (!file.atEnd()) {
                    const QString line = QString::fromUtf8(file.readLine());
                    ++number;
                    const QString code = line.section(QStringLiteral("//"), 0, 0);
                    if (opensForWriting.match(code).hasMatch() && !inMemory.match(code).hasMatch())
                        offenders << QStringLiteral("%1:%2: %3").arg(relative).arg(number).arg(line.trimmed());
                }
            }
        }
        QVERIFY2(scanned > 0, qPrintable(root));
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestWriters)
#include "test_writers.moc"
