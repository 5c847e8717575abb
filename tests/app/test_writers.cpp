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

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <iterator>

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
        QCOMPARE(second.detail, PathFailure(second.path, QStringLiteral("file too large")));
        QCOMPARE(Leftovers(f.home.path()), QStringList());
    }

    // A write touches nothing else in its folder: names that look like a temporary but lack the writer's own
    // prefix are the user's, and even the writer's own are left to the start's sweep of the data folder.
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
