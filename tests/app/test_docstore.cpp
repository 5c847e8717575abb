// The document store over a temporary data folder and a stub owner backed by the shipped resource data.

#include "app/datafolder.h"
#include "app/documentdata.h"
#include "app/documentfiles.h"
#include "app/resourcedata.h"
#include "docfixtures.h"
#include "pipeguard.h"
#include "resourcehost.h"
#include "tests/files/refusedwrites.h"

#include <QDir>
#include <QDirIterator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

using namespace fixture;

namespace {

using StubHost = ResourceHost<>;

// A store over a fresh data folder; documents are read as at start-up.
struct Fixture {
    QTemporaryDir dir;
    StubHost host;
    // Declared after dir and host because members are built in declaration order, and the
    // initialiser hands the store &host and dir.path(), which must already exist by then; the
    // QTemporaryDir removes the whole folder when the fixture goes out of scope.
    CDocumentData store;
    // initialData is the folder the store copies presets from; it defaults to the shipped data,
    // and a test that wants no presets passes an empty temporary folder instead.
    explicit Fixture(const QString &initialData = InitialDataDir())
        : store(&host, nullptr, dir.path(), initialData)
    {
        // Reading the groups here settles the group list and the host's DataGroupName before any
        // create, so new documents land in the group folder the assertions name, which is "Data"
        // on a fresh folder.
        store.ReadDataGroups();
    }
    // Joined with a plain '/' and not cleaned, so relative must not begin with a slash; the result
    // is compared as a string with paths the store reports.
    QString Path(const QString &relative) const { return dir.path() + QLatin1Char('/') + relative; }

    // Returns the new chart's number on success and the negated error code otherwise, so one int
    // carries both outcomes: under NoFileGrowth a failed create gives -kDocumentFileError. The
    // number is taken from the list's last entry.
    int CreateChart(const QString &name, int pages = 1)
    {
        ChartDefinitionDataSheets chart = MakeChart(pages);
        // An empty name is passed on as is; numbering shows the store then names the chart after
        // its number, "Chart00001" for the first.
        chart.ChartName = name;
        const int result = store.CreateDesignationChart(&chart);
        // Cleared whatever the result, since the pages belong to this local copy and not to the
        // store.
        ClearChartDefinitionData(&chart);
        return result == kDocumentOk ? store.GetDesignationCharts()->last().ID : -result;
    }
};

// Builds what a page recognition reports: a code, the sheet count, the sheet's number and one area
// of rows by columns patches. For (code, 2, 2, 2, 2) it gives SheetCount 2, SheetNumber 2,
// PatchCount 4 and Areas[0] = {2, 2, 4}.
SheetInfoRecord RecognitionResult(const char *code, int sheets, int sheetNumber, int rows, int columns)
{
    SheetInfoRecord record;
    // Zeroing first leaves every field not set below at zero, and leaves a code shorter than the
    // field followed by zero bytes, so only a code that fills the field lacks a terminator.
    std::memset(&record, 0, sizeof record);
    // Cut at the code's field as the page writer cuts, with no terminator when the name fills it.
    std::memcpy(record.ChartCode, code, std::min(std::strlen(code), sizeof record.ChartCode));
    record.SheetCount = sheets;
    record.SheetNumber = sheetNumber;
    record.PatchCount = rows * columns;
    record.AreaCount = 1;
    record.Areas[0] = {rows, columns, rows * columns};
    return record;
}

// A density chart file as a preset would be, written straight into a folder.
void WriteDensityChart(const QString &path, const QString &name, const QString &time, int templateNumber,
                       int secondNumber, int rows = 2, int columns = 2)
{
    // A one-page chart of rows by columns patches; the record's ChartPatchCount is copied from it
    // so the saved header agrees with the saved page.
    ChartDefinitionDataSheets chart = MakeChart(1, rows, columns);
    DensityBalanceData record;
    record.ChartName = name;
    record.CreateTime = time;
    record.Template = templateNumber;
    record.SecondNumber = secondNumber;
    record.ChartPatchCount = chart.ChartPatchCount;
    // The parent folder is made first, since the helper is called with paths such as
    // Density/00005.vrchart in a folder that may not exist yet. A failing QVERIFY or QCOMPARE
    // returns from this helper and marks the running test function failed.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QCOMPARE(SaveDensityChartFile(path, &record, chart), kDocumentOk);
    ClearChartDefinitionData(&chart);
}

// Numbers in list order, so a comparison checks both which density charts are listed and their
// order.
QList<int> Numbers(const QList<DensityBalanceData> &list)
{
    QList<int> numbers;
    for (const auto &record : list)
        numbers << record.ID;
    return numbers;
}

// Every file and folder under folder (links not followed), with the files' bytes.
QMap<QString, QByteArray> Contents(const QString &folder)
{
    // Keyed by the relative path, so two folders at different places compare equal when their
    // trees match; a folder's value is the "<folder>" marker, which tells an empty folder from an
    // empty file.
    QMap<QString, QByteArray> contents;
    // Hidden and System take in dot-files and special entries too; without
    // QDirIterator::FollowSymlinks the walk does not descend through a linked folder.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        contents.insert(QDir(folder).relativeFilePath(path), info.isDir() ? QByteArray("<folder>") : ReadAll(path));
    }
    return contents;
}

// Three charts, the second with two measurements, their names starting with tag.
void FillDocuments(const QString &folder, const QString &tag)
{
    // A store of its own on folder, independent of any Fixture, so each call fills a fresh folder.
    // The charts get numbers 1 to 3 and 2 rows of 2, 3 and 4 columns; both measurements go to
    // chart 2 and take numbers 1 and 2.
    StubHost host;
    CDocumentData store(&host, nullptr, folder, InitialDataDir());
    store.ReadDataGroups();
    for (int i = 1; i <= 3; ++i) {
        ChartDefinitionDataSheets chart = MakeChart(1, 2, 1 + i);
        chart.ChartName = tag + QString::number(i);
        QCOMPARE(store.CreateDesignationChart(&chart), kDocumentOk);
        ClearChartDefinitionData(&chart);
    }
    MeasurementDataSheets m = MakeMeasurement(1);
    MeasurementGuard g{&m};
    // number is only an output; each create overwrites it with the new measurement's number.
    int number = 0;
    for (int i = 0; i < 2; ++i)
        QCOMPARE(store.CreateDesignationMeasure(&number, 2, &m), kDocumentOk);
}

// Takes an exclusive, non-blocking flock on the folder itself. Returns the open descriptor, which
// the caller must close; -1 both when the open fails and when another holder has the lock, in
// which case the descriptor is closed first. O_CLOEXEC keeps it out of any started process.
int LockedFolder(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

// Each private slot is one test function that QTest runs in turn; a slot named X_data supplies the
// rows for X, which then runs once per row and reads each column with QFETCH.
class TestDocStore : public QObject {
    Q_OBJECT

private slots:
    // New charts are numbered from 1 and named with the number padded to five digits; the chart's
    // file and its measurement folder under the current group are both made.
    void numbering()
    {
        Fixture f;
        QCOMPARE(f.store.GetNewDesignationChartName(), QStringLiteral("Chart00001"));
        QCOMPARE(f.CreateChart(QString()), 1);
        QVERIFY(QFileInfo(f.Path("Chart/00001.vrchart")).isFile());
        QVERIFY(QFileInfo(f.Path("Chart/Data/00001")).isDir());
        QCOMPARE(f.store.GetDesignationCharts()->last().ChartName, QStringLiteral("Chart00001"));

        // Copies of chart 1's bytes, so each file is a readable chart and only its name decides
        // whether it is listed.
        const QByteArray bytes = ReadAll(f.Path("Chart/00001.vrchart"));
        for (const char *name : {"00007.vrchart", "12.vrchart", "abc.vrchart", "7.VRCHART", "0.vrchart",
                                 "99999999999.vrchart", "+8.vrchart"})
            QVERIFY(WriteFile(f.Path(QStringLiteral("Chart/") + QLatin1String(name)), bytes));
        // Only 00007 and 12 are listed: leading zeros are not needed, but upper-case extensions,
        // letters, zero, a sign and a number too long are left out. The next number is the highest
        // listed plus one: 12 + 1 = 13.
        QCOMPARE(f.store.ReadAllDocuments(), kDocumentOk);
        QList<int> numbers;
        for (const auto &chart : *f.store.GetDesignationCharts())
            numbers << chart.ID;
        QCOMPARE(numbers, (QList<int>{1, 7, 12}));
        QCOMPARE(f.store.GetNewDesignationChartName(), QStringLiteral("Chart00013"));
        QCOMPARE(f.CreateChart(QString()), 13);

        // Measurement numbers run across all charts: the first measurement under chart 7 still
        // gets 2, because measurement 1 exists under chart 1, and its default name and file carry
        // that 2.
        MeasurementDataSheets m = MakeMeasurement(1);
        MeasurementGuard g{&m};
        int first = 0, second = 0;
        QCOMPARE(f.store.CreateDesignationMeasure(&first, 1, &m), kDocumentOk);
        QCOMPARE(f.store.CreateDesignationMeasure(&second, 7, &m), kDocumentOk);
        QCOMPARE(second, 2);
        QCOMPARE(f.store.GetDesignationMeasures()->last().ChartName, QStringLiteral("Meas00002"));
        QVERIFY(QFileInfo(f.Path("Chart/Data/00007/00002.vrmeas")).isFile());
    }

    // The numbers were counted at start; a file that came since under the next one (put there by hand, or by a
    // program that did not know of this one) is never replaced: the new document takes the next free number.
    void newDocumentNeverReplacesAFile_data()
    {
        // Each row names the kind of document made and a file put, after the start, under the next
        // number of that kind. A measurement file inside Chart/Data/00002 makes chart 2's folder
        // exist, so number 2 counts as taken for charts too; recognition measurements live under
        // chart folder 00000.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("foreign");
        QTest::newRow("chart") << "chart" << "Chart/00002.vrchart";
        QTest::newRow("folder of an earlier chart") << "chart" << "Chart/Data/00002/00009.vrmeas";
        QTest::newRow("measurement") << "measurement" << "Chart/Data/00001/00002.vrmeas";
        QTest::newRow("recognition") << "recognition" << "Chart/Data/00000/00002.vrmeas";
        QTest::newRow("density chart") << "density chart" << "Density/00002.vrchart";
        QTest::newRow("density measurement") << "density measurement" << "Density/Data/00001/00002.vrmeas";
    }
    void newDocumentNeverReplacesAFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, foreign);
        Fixture f;
        ChartDefinitionDataSheets chart = MakeChart(1);
        ChartGuard chartGuard{&chart};
        MeasurementDataSheets m = MakeMeasurement(1);
        MeasurementGuard measurementGuard{&m};
        // A designation chart 1 and a density chart 1 exist before the foreign file, so for both
        // chart kinds the next number would be 2.
        QCOMPARE(f.store.CreateDesignationChart(&chart), kDocumentOk);
        QCOMPARE(f.store.CreateDensityChart(7, 0, &chart), kDocumentOk);
        // Same convention as Fixture::CreateChart: the new number or the negated error code.
        // Charts report their number through the list's last entry, measurements through the
        // output parameter.
        const auto create = [&]() {
            int number = 0;
            int result = kDocumentOk;
            if (kind == QLatin1String("chart")) {
                result = f.store.CreateDesignationChart(&chart);
                number = f.store.GetDesignationCharts()->last().ID;
            } else if (kind == QLatin1String("density chart")) {
                result = f.store.CreateDensityChart(7, 0, &chart);
                number = f.store.GetDensityCharts()->last().ID;
            } else if (kind == QLatin1String("measurement")) {
                result = f.store.CreateDesignationMeasure(&number, 1, &m);
            } else if (kind == QLatin1String("density measurement")) {
                result = f.store.CreateDensityMeasure(&number, 1, &m);
            } else {
                result = f.store.CreateRecognitionMeasure(&number, chart, &m);
            }
            return result == kDocumentOk ? number : -result;
        };
        // Measurements have no document yet, so one is made first: it takes 1, which puts the
        // foreign file at the next number, 2, for every row.
        if (kind != QLatin1String("chart") && kind != QLatin1String("density chart"))
            QCOMPARE(create(), 1);
        const QByteArray bytes("not this program's");
        QVERIFY(QDir().mkpath(QFileInfo(f.Path(foreign)).path()));
        QVERIFY(WriteFile(f.Path(foreign), bytes));
        // The proposed name skips the taken number as well, so the name shown before a create
        // agrees with the number the create will take.
        if (kind == QLatin1String("chart"))
            QCOMPARE(f.store.GetNewDesignationChartName(), QStringLiteral("Chart00003"));
        // 3 for every kind: number 2 is skipped because a file or folder already holds it, though
        // the store never listed it.
        QCOMPARE(create(), 3);
        QCOMPARE(ReadAll(f.Path(foreign)), bytes);
    }

    // Names are compared ignoring case: "abc" meets "ABC" and becomes "abc-1", and the third,
    // meeting both, becomes "abc-2". Chart indexes after this: 0 ABC, 1 abc-1, 2 abc-2, 3 and 4
    // the long names, 5 and 6 the four-byte ones.
    void uniqueNames()
    {
        Fixture f;
        f.CreateChart(QStringLiteral("ABC"));
        f.CreateChart(QStringLiteral("abc"));
        f.CreateChart(QStringLiteral("abc"));
        const auto &charts = *f.store.GetDesignationCharts();
        QCOMPARE(charts[1].ChartName, QStringLiteral("abc-1"));
        QCOMPARE(charts[2].ChartName, QStringLiteral("abc-2"));
        // A chart keeps its own name when renamed to it.
        QCOMPARE(f.store.RenameDesignationChart(charts[1].ID, QStringLiteral("ABC-1")), kDocumentOk);
        QCOMPARE(f.store.GetDesignationCharts()->at(1).ChartName, QStringLiteral("ABC-1"));
        // A name of a name's whole length gives its last characters to the number.
        const QString full(100, QLatin1Char('L'));
        f.CreateChart(full);
        f.CreateChart(full);
        QCOMPARE(f.store.GetDesignationCharts()->at(4).ChartName, QString(98, QLatin1Char('L')) + "-1");
        // Counted in characters, as the limit is: a pair of UTF-16 units each.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x8E\xA8");
        f.CreateChart(emoji.repeated(100));
        f.CreateChart(emoji.repeated(100));
        QCOMPARE(f.store.GetDesignationCharts()->at(6).ChartName, emoji.repeated(98) + "-1");
    }

    // A two-page chart, and a measurement of two pages of 4 records each with the first page set
    // to 3 measured records.
    void measurements()
    {
        Fixture f;
        const int chart = f.CreateChart(QStringLiteral("C"), 2);
        MeasurementDataSheets m = MakeMeasurement(2, 4);
        MeasurementGuard g{&m};
        m.Sheets[0].MeasuredCount = 3;
        int number = 0;
        // Created, the measurement holds one page and counts its 3 measured records; the second
        // page is not saved by the create.
        QCOMPARE(f.store.CreateDesignationMeasure(&number, chart, &m), kDocumentOk);
        QCOMPARE(f.store.FindDesignationMeasure(number)->RecordCount, 3);
        MeasurementDataSheets back;
        MeasurementGuard g2{&back};
        QCOMPARE(f.store.ReadDesignationMeasure(number, chart, &back), kDocumentOk);
        QCOMPARE(back.SheetCount, 1);

        // Updating with another page adds it as page 2 and adds its 4 records to the count: 3 + 4
        // = 7.
        QCOMPARE(f.store.UpdateDesignationMeasure(number, m.Sheets[1]), kDocumentOk);
        QCOMPARE(f.store.FindDesignationMeasure(number)->RecordCount, 3 + 4);
        QCOMPARE(f.store.ReadDesignationMeasure(number, chart, &back), kDocumentOk);
        QCOMPARE(back.SheetCount, 2);
        QCOMPARE(back.Sheets[1].PageNumber, 2);

        // The new order lists page numbers in their new places: {2, 1} swaps the two pages.
        QCOMPARE(f.store.ReorderDesignationMeasurePages(number, {2, 1}), kDocumentOk);
        QCOMPARE(f.store.ReadDesignationMeasure(number, chart, &back), kDocumentOk);
        QCOMPARE(back.Sheets[0].PageNumber, 2);
        QCOMPARE(back.Sheets[1].PageNumber, 1);

        const QString path = f.store.DesignationMeasurePath(chart, number);
        const QByteArray before = ReadAll(path);
        // Each list is not a permutation of 1..2: too short, a repeat, a zero, a page out of
        // range, too long. Each is refused with kDocumentInvalid before anything is written, so
        // the file stays byte for byte.
        for (const QList<int> &wrong : {QList<int>{1}, QList<int>{1, 1}, QList<int>{0, 1}, QList<int>{1, 3},
                                        QList<int>{1, 2, 3}}) {
            QCOMPARE(f.store.ReorderDesignationMeasurePages(number, wrong), kDocumentInvalid);
            QCOMPARE(ReadAll(path), before);
        }

        // A density measurement counts the records of its first page.
        ChartDefinitionDataSheets densityChart = MakeChart(1);
        ChartGuard g3{&densityChart};
        QCOMPARE(f.store.CreateDensityChart(7, 0, &densityChart), kDocumentOk);
        const int densityNumber = f.store.GetDensityCharts()->last().ID;
        QCOMPARE(f.store.CreateDensityMeasure(&number, densityNumber, &m), kDocumentOk);
        QCOMPARE(f.store.FindDensityMeasure(number)->RecordCount, 4);
        QVERIFY(QFileInfo(f.store.DensityMeasurePath(densityNumber, number)).isFile());
        QCOMPARE(f.store.UpdateDensityMeasure(number, m.Sheets[1]), kDocumentOk);
        QCOMPARE(f.store.FindDensityMeasure(number)->RecordCount, 8);
    }

    // Deleting a number not in the list returns false and changes nothing.
    void deletes()
    {
        Fixture f;
        QVERIFY(!f.store.DeleteDesignationChart(99));
        const int kept = f.CreateChart(QStringLiteral("kept"));
        const int gone = f.CreateChart(QStringLiteral("gone"));
        MeasurementDataSheets m = MakeMeasurement(1);
        MeasurementGuard g{&m};
        int number = 0;
        QCOMPARE(f.store.CreateDesignationMeasure(&number, kept, &m), kDocumentOk);
        QVERIFY(f.store.DesignationChartHasMeasurements(kept));
        QVERIFY(!f.store.DesignationChartHasMeasurements(gone));

        // A chart with a measurement loses only its file; its folder stays so the measurement can
        // still be found. A chart without measurements loses its folder as well, and the list
        // empties.
        QVERIFY(f.store.DeleteDesignationChart(kept));
        QVERIFY(!QFileInfo::exists(f.store.DesignationChartPath(kept)));
        QVERIFY(QFileInfo(f.store.DesignationChartFolder(kept)).isDir());
        QVERIFY(f.store.DeleteDesignationChart(gone));
        QVERIFY(!QFileInfo::exists(f.store.DesignationChartFolder(gone)));
        QVERIFY(f.store.GetDesignationCharts()->isEmpty());
        // A measurement can be deleted after its chart; a second delete of the same number returns
        // false.
        QVERIFY(f.store.DeleteDesignationMeasure(number));
        QVERIFY(!f.store.DeleteDesignationMeasure(number));
    }

    // A store whose data folder is swapped for another, its link pointed elsewhere, or moved away while it holds it
    // writes, renames, removes and reads nothing by number: neither in the folder now at the path (whose numbers
    // name other documents) nor by making the folder again. The user is told once; the list stays. Put back, the
    // folder is used as before.
    void documentsOnlyWhereTheyWereListed_data()
    {
        // Each action is run against all four changes; told is the one message expected, or empty
        // when the store should go on as usual.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("told");
        const QString replacedNow = "The data folder %1 was replaced by another folder while Varemo ran. ";
        const QString movedNow = "The data folder %1 was moved or deleted while Varemo ran. ";
        const QString saves = "Varemo saves nothing into it. Close this Varemo: what was changed in it since then is "
                              "not saved.";
        // A read is told as a read.
        const QString reads = "Varemo neither reads from it nor saves into it. Close this Varemo: what was changed in it "
                              "since then is not saved.";
        // The message's second half depends on whether the action reads the folder: open, re-read
        // and rename get the read wording, the rest the save wording. %1 is filled with the path
        // when compared.
        for (const char *action : {"save", "rename", "delete", "open", "re-read", "rename group"}) {
            // A chart's rename reads the chart before it writes it.
            const bool read = std::strcmp(action, "open") == 0 || std::strcmp(action, "re-read") == 0 ||
                              std::strcmp(action, "rename") == 0;
            const QString replaced = replacedNow + (read ? reads : saves);
            const QString moved = movedNow + (read ? reads : saves);
            QTest::addRow("swapped, %s", action) << "swapped" << action << replaced;
            QTest::addRow("relinked, %s", action) << "relinked" << action << replaced;
            QTest::addRow("moved away, %s", action) << "moved" << action << moved;
            QTest::addRow("moved and put back, %s", action) << "put back" << action << QString();
        }
    }
    void documentsOnlyWhereTheyWereListed()
    {
        QFETCH(QString, change);
        QFETCH(QString, action);
        QFETCH(QString, told);
        QTemporaryDir root;
        // path is where the store looks; listed is where the documents really are, which for
        // "relinked" is A with path as a symbolic link to it.
        const QString path = root.filePath(QStringLiteral("Varemo")); // as the store names it
        const QString listed = root.filePath(change == QLatin1String("relinked") ? "A" : "Varemo");
        const QString other = root.filePath(QStringLiteral("Q"));
        // Both folders get the same shape with names starting P and Q, so each number in the other
        // folder names a different document than it did in the listed one.
        FillDocuments(listed, QStringLiteral("P"));
        FillDocuments(other, QStringLiteral("Q"));
        if (change == QLatin1String("relinked"))
            QVERIFY(QFile::link(listed, path));
        StubHost host;
        // Opened through path, which for "relinked" means through the link.
        CDocumentData store(&host, nullptr, path, InitialDataDir());
        store.ReadDataGroups();
        QCOMPARE(store.ReadAllDocuments(), kDocumentOk);
        QCOMPARE(store.GetDesignationCharts()->size(), 3);

        // The lock is registered with DataFolder as the held folder. The scope guard clears the
        // notifier, releases the hold and then closes the descriptor, even when a QCOMPARE leaves
        // early, so no later test function inherits them.
        const int lock = LockedFolder(path);
        QVERIFY(lock >= 0);
        QStringList notes;
        DataFolder::Hold(path, lock);
        DataFolder::SetNotifier([&notes](const QString &text) { notes << text; });
        const auto release = qScopeGuard([lock] {
            DataFolder::SetNotifier(DataFolder::Notifier());
            DataFolder::Release();
            ::close(lock);
        });
        // Snapshots taken before the change, compared against whatever ends up at each place
        // afterwards.
        const QMap<QString, QByteArray> listedBefore = Contents(listed);
        const QMap<QString, QByteArray> otherBefore = Contents(other);

        const QString away = root.filePath(QStringLiteral("Varemo.moved"));
        // For "relinked" the link is pointed at the other folder and the listed folder stays where
        // it was; otherwise path is renamed away, then "swapped" puts the other folder at path,
        // "put back" renames it straight back and "moved" leaves nothing at path.
        QString now = listed; // where the listed folder is after the change
        if (change == QLatin1String("relinked")) {
            QVERIFY(QFile::remove(path));
            QVERIFY(QFile::link(other, path));
        } else {
            QVERIFY(QDir().rename(path, away));
            now = away;
            if (change == QLatin1String("swapped")) {
                QVERIFY(QDir().rename(other, path));
            } else if (change == QLatin1String("put back")) {
                QVERIFY(QDir().rename(away, path));
                now = path;
            }
        }
        // Only a swap moves the other folder; after every other change it is still at its own
        // path.
        const QString otherNow = change == QLatin1String("swapped") ? path : other;

        // Refusal is expected exactly when a message is expected.
        const bool refused = !told.isEmpty();
        MeasurementDataSheets m = MakeMeasurement(1);
        MeasurementGuard g{&m};
        // Each action compares success against !refused: a save of a measurement under chart 2, a
        // rename of chart 3, a delete of measurement 2, a re-read, a group rename, or an open of
        // chart 1. A refused rename or delete also leaves the list entry as it was.
        if (action == QLatin1String("save")) {
            int number = 0;
            QCOMPARE(store.CreateDesignationMeasure(&number, 2, &m) == kDocumentOk, !refused);
        } else if (action == QLatin1String("rename")) {
            QCOMPARE(store.RenameDesignationChart(3, QStringLiteral("renamed")) == kDocumentOk, !refused);
            QCOMPARE(store.FindDesignationChart(3)->ChartName,
                     refused ? QStringLiteral("P3") : QStringLiteral("renamed"));
        } else if (action == QLatin1String("delete")) {
            QCOMPARE(store.DeleteDesignationMeasure(2), !refused);
            QCOMPARE(store.FindDesignationMeasure(2) != nullptr, refused);
        } else if (action == QLatin1String("re-read")) {
            // The list stays the held folder's: a folder at the path is never listed as it.
            QCOMPARE(store.ReadAllDocuments() == kDocumentOk, !refused);
            // Either way the list still holds the held folder's charts, never the Q charts of a
            // folder now at the path.
            QStringList names;
            for (const ChartDesigData &chart : *store.GetDesignationCharts())
                names << chart.ChartName;
            QCOMPARE(names, (QStringList{"P1", "P2", "P3"}));
        } else if (action == QLatin1String("rename group")) {
            QCOMPARE(store.UpdateDataGroupNames({QStringLiteral("Renamed")}) == kDocumentOk, !refused);
        } else {
            ChartDefinitionDataSheets chart;
            ChartGuard cg{&chart};
            QCOMPARE(store.ReadDesignationChart(1, &chart) == kDocumentOk, !refused);
            if (!refused)
                QCOMPARE(chart.ChartName, QStringLiteral("P1"));
        }

        // The folder put in the old one's place is as it was, byte for byte.
        QCOMPARE(Contents(otherNow), otherBefore);
        // Allowed: nothing was told, and the listed folder changed unless the action only reads.
        if (!refused) {
            QVERIFY(notes.isEmpty());
            QVERIFY(Contents(now) != listedBefore || action == QLatin1String("open") ||
                    action == QLatin1String("re-read"));
            return;
        }
        // Refused: the listed folder is unchanged wherever it now is, and after a move nothing was
        // made at path, not even a dangling link.
        QCOMPARE(Contents(now), listedBefore);
        if (change == QLatin1String("moved"))
            QVERIFY(!QFileInfo::exists(path) && !QFileInfo(path).isSymLink());
        // Exactly one message, naming the path in native separators, cleaned.
        QCOMPARE(notes, QStringList{told.arg(QDir::toNativeSeparators(QDir::cleanPath(path)))});
        // Asked again, the user is not told again.
        QVERIFY(!DataFolder::WriteAllowed(path + QStringLiteral("/Setting.bin")));
        QCOMPARE(notes.size(), 1);
    }

    // The folder swapped between the check and the work: a chart's folder is made inside the folder held, from its
    // descriptor, and the removal of a deleted chart's folder looks again, so the folder now at the path (whose
    // chart 3 has an empty folder too) stays as it was.
    void swappedWhileAtWork_data()
    {
        // Row "make" creates chart 4; row "delete" deletes chart 3, which has no measurements
        // since FillDocuments put them under chart 2, so its folder is removed too.
        QTest::addColumn<QString>("action");
        QTest::newRow("a new chart's folder") << "make";
        QTest::newRow("a deleted chart's folder") << "delete";
    }
    void swappedWhileAtWork()
    {
        QFETCH(QString, action);
        QTemporaryDir root;
        const QString path = root.filePath(QStringLiteral("Varemo"));
        const QString away = root.filePath(QStringLiteral("Varemo.moved"));
        const QString other = root.filePath(QStringLiteral("Q"));
        FillDocuments(path, QStringLiteral("P"));
        FillDocuments(other, QStringLiteral("Q"));
        StubHost host;
        CDocumentData store(&host, nullptr, path, InitialDataDir());
        store.ReadDataGroups();
        QCOMPARE(store.ReadAllDocuments(), kDocumentOk);
        const int lock = LockedFolder(path);
        QVERIFY(lock >= 0);
        QStringList notes;
        DataFolder::Hold(path, lock);
        DataFolder::SetNotifier([&notes](const QString &text) { notes << text; });
        // The one target the hook reacts to: the folder of the chart being made or removed.
        const QString chartFolder = store.DesignationChartFolder(action == QLatin1String("make") ? 4 : 3);
        bool swapped = false;
        const auto swap = [&] {
            // Sets swapped only when both renames succeed; the hook's first test reads this flag,
            // so the swap happens at most once.
            swapped = QDir().rename(path, away) && QDir().rename(other, path);
        };
        // The hook is called with each target and check point; paths are compared after cleanPath,
        // since the two may differ in separators.
        DataFolder::SetCheckHookForTesting([&](const QString &target, DataFolder::CheckPoint point) {
            if (swapped || QDir::cleanPath(target) != QDir::cleanPath(chartFolder))
                return;
            // Making: once the check let it through. Removing: as the folder's own check starts, the file gone.
            if ((action == QLatin1String("make")) == (point == DataFolder::CheckPoint::Passed))
                swap();
        });
        // The guard also clears the hook, so it cannot fire during later test functions.
        const auto release = qScopeGuard([lock] {
            DataFolder::SetCheckHookForTesting(DataFolder::CheckHook());
            DataFolder::SetNotifier(DataFolder::Notifier());
            DataFolder::Release();
            ::close(lock);
        });
        // Taken before the swap; after it, this folder is the one at path.
        const QMap<QString, QByteArray> otherBefore = Contents(other);

        // The create reports failure, yet chart 4's folder was made in the held folder, now at
        // away, and not in the folder now at path.
        if (action == QLatin1String("make")) {
            ChartDefinitionDataSheets chart = MakeChart(1);
            ChartGuard g{&chart};
            QVERIFY(store.CreateDesignationChart(&chart) != kDocumentOk);
            QVERIFY(QFileInfo(away + QStringLiteral("/Chart/Data/00004")).isDir());
        } else {
            QVERIFY(store.DeleteDesignationChart(3));
            // Chart 3's file path is made relative to path and joined to away, so the check is on
            // the held folder: the file is gone there.
            QVERIFY(!QFileInfo::exists(away + QLatin1Char('/') + QDir(path).relativeFilePath(store.DesignationChartPath(3))));
        }
        // Both rows end with the swap done, the folder at path equal to the other folder's
        // snapshot, and the user told once.
        QVERIFY(swapped);
        QCOMPARE(Contents(path), otherBefore);
        QCOMPARE(notes.size(), 1);
    }

    // A chart whose UNIT is 1, with an A-page width and height and one placement; UNIT 0 is what
    // the read returns.
    void inchChartReadsAsMillimetres()
    {
        Fixture f;
        ChartDefinitionDataSheets chart = MakeChart(1);
        ChartGuard g{&chart};
        chart.UNIT = 1;
        auto &s = chart.Sheets[0];
        s.Width = 8268;
        s.Height = 11693;
        s.Placements[0] = {157, 0, 236, 236, 236, 236};
        ChartDesigData record;
        record.ChartPatchCount = chart.ChartPatchCount;
        QVERIFY(QDir().mkpath(f.Path("Chart")));
        // Written straight under number 3 with the file writer, bypassing the store, and then
        // picked up by the listing.
        QCOMPARE(SaveChartFile(f.Path("Chart/00003.vrchart"), &record, chart), kDocumentOk);

        QCOMPARE(f.store.ReadAllDocuments(), kDocumentOk);
        ChartDefinitionDataSheets back;
        ChartGuard g2{&back};
        // The lengths come back converted and UNIT as 0: width 8268 reads as 21000, height 11693
        // as 29700, the offset 157 as 400 and the size 236 as 600, each about 2.54 times the
        // stored figure.
        QCOMPARE(f.store.ReadDesignationChart(3, &back), kDocumentOk);
        QCOMPARE(back.UNIT, 0);
        QCOMPARE(back.Sheets[0].Width, 21000);
        QCOMPARE(back.Sheets[0].Height, 29700);
        QCOMPARE(back.Sheets[0].Placements[0].LeftTopX, 400);
        QCOMPARE(back.Sheets[0].Placements[0].PatchWidth, 600);
    }

    // The code matches the chart's name upper-cased; the sheet count, the sheet's number within it
    // and the patch layout must agree too: 3 columns, 3 sheets, or sheet 3 of 2 each find nothing.
    void recognitionMatching()
    {
        Fixture f;
        const int chart = f.CreateChart(QStringLiteral("MyChart"), 2);
        QCOMPARE(f.store.DesignationChartsFittingCode(RecognitionResult("MYCHART", 2, 2, 2, 2)), QList<int>{chart});
        SheetInfoRecord other = RecognitionResult("MYCHART", 2, 2, 2, 2);
        other.Areas[0].ColumnCount = 3;
        QVERIFY(f.store.DesignationChartsFittingCode(other).isEmpty());
        QVERIFY(f.store.DesignationChartsFittingCode(RecognitionResult("MYCHART", 3, 2, 2, 2)).isEmpty());
        QVERIFY(f.store.DesignationChartsFittingCode(RecognitionResult("MYCHART", 2, 3, 2, 2)).isEmpty());
        // The page writer cuts a name at the code's 16 bytes, inside a character where it must: a Japanese one.
        const int japanese = f.CreateChart(QStringLiteral("色見本チャート第二版"), 2);
        QCOMPARE(f.store.DesignationChartsFittingCode(RecognitionResult("色見本チャート第二版", 2, 1, 2, 2)),
                 QList<int>{japanese});

        // A density chart of template 3, renamed so its first word is CODE1: template 4 finds
        // nothing, a 2 by 3 layout finds nothing, and the matching code and template find it.
        ChartDefinitionDataSheets density = MakeChart(1);
        ChartGuard g{&density};
        QCOMPARE(f.store.CreateDensityChart(3, 0, &density), kDocumentOk);
        const int number = f.store.GetDensityCharts()->last().ID;
        QCOMPARE(f.store.RenameDensityChart(number, QStringLiteral("CODE1 rest")), kDocumentOk);
        QVERIFY(f.store.DensityChartsForRecognition(RecognitionResult("CODE1", 1, 1, 2, 2), 4).isEmpty());
        QVERIFY(f.store.DensityChartsForRecognition(RecognitionResult("CODE1", 1, 1, 2, 3), 3).isEmpty());
        QCOMPARE(f.store.DensityChartsForRecognition(RecognitionResult("CODE1", 1, 1, 2, 2), 3), QList<int>{number});

        // Renamed to CODE1 alone, the chart is found through a barcode entry with template 3 and
        // not with template 2.
        QCOMPARE(f.store.RenameDensityChart(number, QStringLiteral("CODE1")), kDocumentOk);
        const QList<BarcodeEntry> entries{{QStringLiteral("5A1"), RecognitionResult("CODE1", 1, 1, 2, 2)}};
        QCOMPARE(f.store.FindDensityChartsForTemplate(entries, 3), QList<int>{number});
        QVERIFY(f.store.FindDensityChartsForTemplate(entries, 2).isEmpty());
    }

    // A density chart's code holds the first word of its name as the page writer cuts a name (upper-cased, 16
    // bytes, inside a character where it must); two charts whose first words agree that far are not told apart by
    // the list's order.
    void densityChartByCode_data()
    {
        // Each row makes the density charts, codes one name as the page writer would, and says
        // which one chart, if any, the code must find under template 3.
        QTest::addColumn<QStringList>("names");   // density charts of 4 patches
        QTest::addColumn<QList<int>>("templates"); // each one's template
        QTest::addColumn<QString>("coded");       // the name the code was written for
        QTest::addColumn<int>("found");           // the index of the one chart found under template 3, -1: not one
        // Nine three-byte characters make 27 bytes, cut at 16 inside the sixth.
        QTest::newRow("Japanese first word of 27 bytes")
            << QStringList{QString::fromUtf8("濃度チャート第二版 A3")} << QList<int>{3}
            << QString::fromUtf8("濃度チャート第二版") << 0;
        QTest::newRow("accented first word")
            << QStringList{QString::fromUtf8("Densité-Contrôle-Été 2026")} << QList<int>{3}
            << QString::fromUtf8("Densité-Contrôle-Été") << 0;
        // Both names upper-case to the same first 16 bytes, "DENSITYCHART2026", so both charts fit
        // the code and both are returned.
        QTest::newRow("two charts of one 16-byte code")
            << QStringList{"DENSITYCHART2026A", "DENSITYCHART2026B"} << QList<int>{3, 3} << "DENSITYCHART2026B"
            << -1;
        // Same shared code, but only the second chart has template 3, so it alone is found.
        QTest::newRow("two of one code, one of another template")
            << QStringList{"DENSITYCHART2026A", "DENSITYCHART2026B"} << QList<int>{4, 3} << "DENSITYCHART2026A"
            << 1;
    }
    void densityChartByCode()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, templates);
        QFETCH(QString, coded);
        QFETCH(int, found);
        Fixture f;
        QList<int> numbers;
        for (int i = 0; i < names.size(); ++i) {
            ChartDefinitionDataSheets density = MakeChart(1);
            ChartGuard g{&density};
            QCOMPARE(f.store.CreateDensityChart(templates.at(i), 0, &density), kDocumentOk);
            numbers << f.store.GetDensityCharts()->last().ID;
            QCOMPARE(f.store.RenameDensityChart(numbers.last(), names.at(i)), kDocumentOk);
        }
        // The coded name is upper-cased and turned into UTF-8 here; RecognitionResult then cuts it
        // at the code field's size, as the page writer does.
        const SheetInfoRecord code = RecognitionResult(coded.toUpper().toUtf8().constData(), 1, 1, 2, 2);
        // found -1 expects every chart made, in the order made.
        QCOMPARE(f.store.DensityChartsForRecognition(code, 3), found >= 0 ? QList<int>{numbers.at(found)} : numbers);
        // The size pick's list holds the whole name by the same rule: every chart of the template here.
        QList<int> ofTemplate;
        for (int i = 0; i < numbers.size(); ++i) {
            if (templates.at(i) == 3)
                ofTemplate << numbers.at(i);
        }
        QCOMPARE(f.store.FindDensityChartsForTemplate({{QStringLiteral("5A1"), code}}, 3), ofTemplate);
    }

    void combine()
    {
        Fixture f;
        // ColorFormat 1 is the format measured colours are converted to.
        f.host.environment.ColorFormat = 1;
        QList<int> numbers;
        for (int k = 0; k < 2; ++k) {
            ChartDefinitionDataSheets chart = MakeChart(1);
            MeasurementDataSheets m = MakeMeasurement(1, 4);
            int number = 0;
            // Two recognition measurements of one page of 4 records each; their saved files are
            // then rewritten with different creation times so the combined chart's time can be
            // traced.
            QCOMPARE(f.store.CreateRecognitionMeasure(&number, chart, &m), kDocumentOk);
            // A recognition measurement's chart was made when it was; set apart from "now" here.
            ChartRecogData record = f.store.GetRecognitionMeasures()->last();
            record.CreateTime = k == 0 ? QStringLiteral("2019/03/04 05:06:07") : QStringLiteral("2021/08/09 10:11:12");
            QCOMPARE(SaveRecognitionFile(f.store.RecognitionMeasurePath(number), &record, chart, m), kDocumentOk);
            numbers << number;
            // Both cleared here each pass, since no guard holds them inside this loop.
            ClearChartDefinitionData(&chart);
            ClearMeasureFileData(&m);
        }
        QSignalSpy created(&f.store, &CDocumentData::CreateDesignationChartFinished);
        // Combining makes one designation chart, announced once: the first chart's name by number,
        // 2 pages, 4 as its recognition value and the first measurement's creation time.
        QCOMPARE(f.store.CombineRecognitionMeasures(numbers), kDocumentOk);
        QCOMPARE(created.count(), 1);
        const ChartDesigData &record = f.store.GetDesignationCharts()->last();
        QCOMPARE(record.ChartName, QStringLiteral("Chart00001"));
        QCOMPARE(record.SheetCount, 2);
        QCOMPARE(record.Recog, 4);
        QCOMPARE(record.CreateTime, QStringLiteral("2019/03/04 05:06:07"));  // the first chart's, not "now"
        ChartDefinitionDataSheets combined;
        ChartGuard g{&combined};
        QCOMPARE(f.store.ReadDesignationChart(record.ID, &combined), kDocumentOk);
        // Patch numbers run on across pages: the first patch of page 2 is 1 + 4 = 5, and the last
        // of page 1 is 4; the measured colours fill the patches in format 1.
        QCOMPARE(combined.ChartPatchCount, 8);
        QCOMPARE(combined.Sheets[1].Patches[0].ID, 1 + 4);
        QCOMPARE(combined.Sheets[0].Patches[3].ID, 4);
        QCOMPARE(combined.Sheets[1].Patches[3].ColorFormat, 1);
        QVERIFY(qAbs(combined.Sheets[1].Patches[3].ColorValue[0] - 13.0f) < 0.02f);

        // A recognition measurement without a measured page cannot be combined.
        ChartDefinitionDataSheets chart = MakeChart(1);
        ChartGuard g2{&chart};
        MeasurementDataSheets empty;
        int number = 0;
        // A recognition measurement can be saved with no pages, but it cannot be combined: the
        // whole combine is refused and no second chart is announced.
        QCOMPARE(f.store.CreateRecognitionMeasure(&number, chart, &empty), kDocumentOk);
        QCOMPARE(f.store.CombineRecognitionMeasures({numbers[0], number}), kDocumentNoChartPage);
        QCOMPARE(created.count(), 1);
    }

    void convertPatchColor()
    {
        Fixture f;
        // A one-row page of 2 patches and 2 measured records.
        ChartDefinitionDataSheets chart = MakeChart(1, 1, 2);
        MeasurementDataSheets m = MakeMeasurement(1, 2);
        ChartGuard g1{&chart};
        MeasurementGuard g2{&m};
        auto &page = chart.Sheets[0];
        auto &measured = m.Sheets[0];
        // Records in the other order: by index when the counts agree, by key otherwise.
        std::swap(measured.Records[0], measured.Records[1]);
        // With both counts at 2 the records go to patches by index, so after the swap patch 0
        // takes the other record's values.
        f.host.environment.ColorFormat = 1;
        f.store.ConvertPatchColor(&page, measured);
        QVERIFY(qAbs(page.Patches[0].ColorValue[0] - 11.0f) < 0.02f);
        // With 1 measured record against 2 patches the counts differ, so records are matched by
        // key and patch 0 gets its own record's values again.
        measured.MeasuredCount = 1;
        f.store.ConvertPatchColor(&page, measured);
        QVERIFY(qAbs(page.Patches[0].ColorValue[0] - 10.0f) < 0.02f);
        QVERIFY(qAbs(page.Patches[1].ColorValue[2] - 30.0f) < 0.02f);

        // Moved to column 5, the record matches no patch; a patch left without a record gets the
        // new format 2 with all four values at zero.
        measured.Records[0].Column = 5;
        f.host.environment.ColorFormat = 2;
        f.store.ConvertPatchColor(&page, measured);
        QCOMPARE(page.Patches[1].ColorFormat, 2);
        for (int v = 0; v < 4; ++v)
            QVERIFY(qAbs(page.Patches[1].ColorValue[v]) < 0.01f);
        QVERIFY(page.Patches[0].ColorValue[3] > 50.0f);
    }

    void dataGroups()
    {
        Fixture f;
        // A stored group with no folder is dropped: the list falls back to "Data" and the
        // environment is rewritten to it.
        f.host.environment.DataGroupName = QStringLiteral("Gone");
        f.store.ReadDataGroups();
        QCOMPARE(*f.store.GetDataGroupNames(), QStringList{"Data"});
        QCOMPARE(f.host.environment.DataGroupName, QStringLiteral("Data"));
        const int chart = f.CreateChart(QStringLiteral("G"));
        MeasurementDataSheets m = MakeMeasurement(1);
        MeasurementGuard g{&m};
        int number = 0;
        QCOMPARE(f.store.CreateDesignationMeasure(&number, chart, &m), kDocumentOk);
        QVERIFY(QFileInfo(f.Path("Chart/Data/00001/00001.vrmeas")).isFile());
        QVERIFY(QDir().mkpath(f.Path("Density/Data/00009")));

        // The list is applied by position: the first, current group Data becomes Renamed in both
        // the Chart and the Density trees, moving what is inside, and Extra is added.
        QCOMPARE(f.store.UpdateDataGroupNames({QStringLiteral("Renamed"), QStringLiteral("Extra")}), kDocumentOk);
        QCOMPARE(*f.store.GetDataGroupNames(), (QStringList{"Renamed", "Extra"}));
        QVERIFY(QFileInfo(f.Path("Chart/Renamed/00001/00001.vrmeas")).isFile());
        QVERIFY(QFileInfo(f.Path("Density/Renamed/00009")).isDir());

        // The density folder cannot move onto an existing one: the chart folder moves back.
        QVERIFY(QDir().mkpath(f.Path("Density/Blocked")));
        QCOMPARE(f.store.UpdateDataGroupNames({QStringLiteral("Blocked"), QStringLiteral("Extra")}),
                 kDocumentFolderError);
        QVERIFY(QFileInfo(f.Path("Chart/Renamed/00001")).isDir());
        QVERIFY(!QFileInfo::exists(f.Path("Chart/Blocked")));
        QCOMPARE(f.store.GetDataGroupNames()->first(), QStringLiteral("Renamed"));

        // Names that leave the folder or contain ':' are refused before anything moves.
        for (const QString &unsafe : {QStringLiteral("../x"), QStringLiteral(".."), QStringLiteral("a:b")}) {
            QCOMPARE(f.store.UpdateDataGroupNames({unsafe}), kDocumentFolderError);
            QCOMPARE(f.store.GetDataGroupNames()->first(), QStringLiteral("Renamed"));
        }
        QVERIFY(QFileInfo(f.Path("Chart/Renamed/00001")).isDir());

        // A group text that cannot be a folder name counts as the list's last group.
        f.host.environment.DataGroupName = QStringLiteral("../escape");
        QCOMPARE(f.store.CurrentDataGroup(), QStringLiteral("Extra"));
    }

    // The groups are their folders, which reading does not make: each group of the saved list, one switched to
    // and one left with nothing saved in it, is found by the next start.
    void savedGroupsKeptWithoutDocuments()
    {
        // The host outlives both stores, so its environment plays the saved settings between the
        // two starts.
        QTemporaryDir dir;
        StubHost host;
        {
            CDocumentData store(&host, nullptr, dir.path(), InitialDataDir());
            store.ReadDataGroups();
            // Adding a group and switching to it by the environment, then reading, must leave its
            // chart folder empty.
            QCOMPARE(store.UpdateDataGroupNames({QStringLiteral("Data"), QStringLiteral("Added")}), kDocumentOk);
            host.environment.DataGroupName = QStringLiteral("Added");
            QCOMPARE(store.ReadAllDocuments(), kDocumentOk);
            const QDir added(dir.filePath(QStringLiteral("Chart/Added")));
            QCOMPARE(added.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        }
        // The restart finds both groups, listed in name order, and keeps Added as current.
        CDocumentData restarted(&host, nullptr, dir.path(), InitialDataDir());
        restarted.ReadDataGroups();
        QCOMPARE(*restarted.GetDataGroupNames(), (QStringList{"Added", "Data"}));
        QCOMPARE(host.environment.DataGroupName, QStringLiteral("Added"));
    }

    // An empty group text is given the list's last name and kept, so a group added later does not take the new
    // documents, and the next start, which lists the groups in name order, still finds them.
    void emptyGroupNameTakesLastGroup_data()
    {
        // Rows: no group folders and no stored name give "Data"; groups on disk and no stored name
        // give the last by name, "Press"; a stored name that exists is kept.
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("current");
        QTest::newRow("new user") << QStringList{} << "" << "Data";
        QTest::newRow("groups on disk") << QStringList{"Lab", "Press"} << "" << "Press";
        QTest::newRow("name kept") << QStringList{"Lab", "Press"} << "Lab" << "Lab";
    }
    void emptyGroupNameTakesLastGroup()
    {
        QFETCH(QStringList, folders);
        QFETCH(QString, stored);
        QFETCH(QString, current);
        QTemporaryDir dir;
        for (const QString &folder : folders)
            QVERIFY(QDir().mkpath(dir.filePath("Chart/" + folder)));
        StubHost host; // its environment stands for the settings kept across starts
        host.environment.DataGroupName = stored;
        int chart = 0;
        {
            CDocumentData store(&host, nullptr, dir.path(), InitialDataDir());
            store.ReadDataGroups();
            // After the first read the empty stored name has been replaced by the current group's
            // name.
            QCOMPARE(host.environment.DataGroupName, current);
            // A group added after the current one, whose name sorts after it, must not take the
            // new documents.
            QCOMPARE(store.UpdateDataGroupNames(QStringList(*store.GetDataGroupNames()) << "Added"), kDocumentOk);
            QCOMPARE(store.ReadAllDocuments(), kDocumentOk);
            ChartDefinitionDataSheets definition = MakeChart(1);
            QCOMPARE(store.CreateDesignationChart(&definition), kDocumentOk);
            ClearChartDefinitionData(&definition);
            chart = store.GetDesignationCharts()->last().ID;
            MeasurementDataSheets m = MakeMeasurement(1);
            MeasurementGuard g{&m};
            int number = 0;
            QCOMPARE(store.CreateDesignationMeasure(&number, chart, &m), kDocumentOk);
            // The measurement is saved under the current group, not under Added.
            QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("Chart/%1/00001/00001.vrmeas").arg(current))));
        }
        // Found again on the next start, with the same group current.
        CDocumentData restarted(&host, nullptr, dir.path(), InitialDataDir());
        restarted.ReadDataGroups();
        QCOMPARE(restarted.ReadAllDocuments(), kDocumentOk);
        QCOMPARE(host.environment.DataGroupName, current);
        QCOMPARE(restarted.GetDesignationMeasures()->size(), 1);
    }

    // A document a newer version wrote (a higher format byte and more after the fields this version reads) is
    // listed as usual and named once; its first rewrite here (a rename) is preceded by a whole copy beside it, the
    // second by none. One of this version's format is not copied.
    void newerDocumentKeptBeforeItsFirstRewrite_data()
    {
        // 0 designation chart, 1 density chart, 2 density measurement, 3 recognition, 4 designation measurement
        QTest::addColumn<int>("kind");
        // version is written into the file's first byte, current is what this version writes for
        // the kind: designation chart 5, density chart 2, density measurement 3, recognition and
        // designation measurements 2.
        QTest::addColumn<int>("version");
        QTest::addColumn<int>("current");
        QTest::newRow("designation chart of this version") << 0 << 5 << 5;
        QTest::newRow("designation chart of version 6") << 0 << 6 << 5;
        QTest::newRow("density chart of version 3") << 1 << 3 << 2;
        QTest::newRow("density measurement of version 4") << 2 << 4 << 3;
        QTest::newRow("recognition measurement of version 3") << 3 << 3 << 2;
        QTest::newRow("designation measurement of version 3") << 4 << 3 << 2;
    }

    void newerDocumentKeptBeforeItsFirstRewrite()
    {
        QFETCH(int, kind);
        QFETCH(int, version);
        QFETCH(int, current);
        Fixture f;
        ChartDefinitionDataSheets chart = MakeChart(1);
        ChartGuard g1{&chart};
        MeasurementDataSheets m = MakeMeasurement(1);
        MeasurementGuard g2{&m};
        QString path;
        int number = 0;
        switch (kind) {
        case 0:
            number = f.CreateChart(QStringLiteral("C"));
            path = f.store.DesignationChartPath(number);
            break;
        case 1:
            QCOMPARE(f.store.CreateDensityChart(7, 0, &chart), kDocumentOk);
            number = f.store.GetDensityCharts()->last().ID;
            path = f.store.DensityChartPath(number);
            break;
        case 2: {
            QCOMPARE(f.store.CreateDensityChart(7, 0, &chart), kDocumentOk);
            const int density = f.store.GetDensityCharts()->last().ID;
            QCOMPARE(f.store.CreateDensityMeasure(&number, density, &m), kDocumentOk);
            path = f.store.DensityMeasurePath(density, number);
            break;
        }
        case 3:
            QCOMPARE(f.store.CreateRecognitionMeasure(&number, chart, &m), kDocumentOk);
            path = f.store.RecognitionMeasurePath(number);
            break;
        default: {
            const int designation = f.CreateChart(QStringLiteral("C"));
            QCOMPARE(f.store.CreateDesignationMeasure(&number, designation, &m), kDocumentOk);
            path = f.store.DesignationMeasurePath(designation, number);
        }
        }
        // The document is made at this version, checked to start with the current byte, then given
        // the row's version and 32 filler bytes after its fields.
        QByteArray original = ReadAll(path);
        QCOMPARE(int(original.at(0)), current);
        original[0] = char(version);
        original += QByteArray(32, '\x5a');
        QVERIFY(WriteFile(path, original));

        // A newer file is listed and not counted unreadable; it is named once, and a second take
        // returns nothing.
        QCOMPARE(f.store.ReadAllDocuments(), kDocumentOk);
        QCOMPARE(f.store.ReadAllDensityDocuments(), kDocumentOk);
        QVERIFY(f.store.TakeUnreadableFiles().isEmpty());
        const QList<Store::NewerFile> told = f.store.TakeNewerFiles();
        QVERIFY(f.store.TakeNewerFiles().isEmpty());
        const auto rename = [&](const QString &name) {
            switch (kind) {
            case 0: return f.store.RenameDesignationChart(number, name);
            case 1: return f.store.RenameDensityChart(number, name);
            case 2: return f.store.RenameDensityMeasure(number, name);
            case 3: return f.store.RenameRecognitionMeasure(number, name);
            default: return f.store.RenameDesignationMeasure(number, name);
            }
        };
        // Two renames: each rewrites the file at the current version; only the first is preceded
        // by a copy.
        QCOMPARE(rename(QStringLiteral("renamed")), kDocumentOk);
        QCOMPARE(rename(QStringLiteral("renamed again")), kDocumentOk);
        QCOMPARE(int(ReadAll(path).at(0)), current);
        const QFileInfo info(path);
        // The copies beside the file are named after it followed by ".newer-" and more.
        const QStringList copies = info.dir().entryList({info.fileName() + QStringLiteral(".newer-*")});
        // A file of this version is neither named nor copied.
        if (version == current) {
            QVERIFY(told.isEmpty());
            QCOMPARE(copies, QStringList());
            return;
        }
        // Otherwise the one named file carries its path, its version and the current one, and the
        // single copy holds the newer file byte for byte, filler included; KeptNewerCopy returns
        // that copy's path.
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].path, path);
        QCOMPARE(told[0].version, version);
        QCOMPARE(told[0].current, current);
        QCOMPARE(copies.size(), 1);
        QVERIFY(ReadAll(info.dir().filePath(copies.first())) == original);
        QCOMPARE(Store::KeptNewerCopy(path), info.dir().filePath(copies.first()));
    }

    void unreadableFileKeepsItsNumber_data()
    {
        QTest::addColumn<int>("kind");
        // Rows pair each kind with its next number: charts 2, since chart 1 and density chart 1
        // exist, measurements 1.
        QTest::addColumn<int>("damagedNumber"); // the number the next document of its kind would take
        QTest::addColumn<QString>("thing");     // "file", "zeros", "pipe" or "device" (a link to /dev/zero)
        QTest::newRow("designation chart") << 0 << 2 << "file";
        QTest::newRow("designation measurement") << 1 << 1 << "file";
        QTest::newRow("recognition measurement") << 2 << 1 << "file";
        QTest::newRow("density chart") << 3 << 2 << "file";
        QTest::newRow("density measurement") << 4 << 1 << "file";
        QTest::newRow("zeros as designation chart") << 0 << 2 << "zeros";
        QTest::newRow("zeros as designation measurement") << 1 << 1 << "zeros";
        QTest::newRow("zeros as recognition measurement") << 2 << 1 << "zeros";
        QTest::newRow("zeros as density chart") << 3 << 2 << "zeros";
        QTest::newRow("zeros as density measurement") << 4 << 1 << "zeros";
        QTest::newRow("pipe as designation chart") << 0 << 2 << "pipe";
        QTest::newRow("pipe as density measurement") << 4 << 1 << "pipe";
        QTest::newRow("device as recognition measurement") << 2 << 1 << "device";
    }

    // A document file that cannot be read keeps its number: the next new document of its kind takes a higher one
    // and the damaged file stays byte for byte.
    void unreadableFileKeepsItsNumber()
    {
        QFETCH(int, kind);
        QFETCH(int, damagedNumber);
        QFETCH(QString, thing);
        Fixture f;
        // Chart 1 and density chart 1 are made first, to give the measurements a chart and to put
        // the chart numbers at 2.
        const int chart = f.CreateChart(QStringLiteral("C"));
        ChartDefinitionDataSheets page = MakeChart(1);
        ChartGuard g1{&page};
        QCOMPARE(f.store.CreateDensityChart(7, 0, &page), kDocumentOk);
        const int density = f.store.GetDensityCharts()->last().ID;
        // The path of the next document of each kind, indexed by kind.
        const QString damaged[] = {f.store.DesignationChartPath(damagedNumber),
                                   f.store.DesignationMeasurePath(chart, damagedNumber),
                                   f.store.RecognitionMeasurePath(damagedNumber),
                                   f.store.DensityChartPath(damagedNumber),
                                   f.store.DensityMeasurePath(density, damagedNumber)};
        // Zeros as long as an empty document of the kind: the two version bytes, then a 4-byte zero for each
        // text and count its header and blocks begin with (designation chart 8, the measurements 7, recognition
        // measurement and density chart 9).
        const int zeroBytes[] = {34, 30, 38, 38, 30};
        const QByteArray bytes = thing == QLatin1String("zeros") ? QByteArray(zeroBytes[kind], '\0')
                                                                 : QByteArray("damaged, no document");
        QVERIFY(QDir().mkpath(QFileInfo(damaged[kind]).absolutePath()));
        const QByteArray native = QFile::encodeName(damaged[kind]);
        // A plain file of text or zeros, a named pipe, or a link to /dev/zero.
        if (thing == QLatin1String("file") || thing == QLatin1String("zeros"))
            QVERIFY(WriteFile(damaged[kind], bytes));
        else if (thing == QLatin1String("pipe"))
            QCOMPARE(mkfifo(native.constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), damaged[kind]));
        // The guard watches the pipe's path while the folders are read; QVERIFY2 fails with its
        // message when guard.Done() is true.
        PipeOpenGuard guard(native);
        QCOMPARE(f.store.ReadAllDocuments(), kDocumentOk);
        QCOMPARE(f.store.ReadAllDensityDocuments(), kDocumentOk);
        QVERIFY2(!guard.Done(), "the listing waited on the pipe");
        // Named for the start-up report once, however often the folders were read.
        QCOMPARE(f.store.ReadAllDocuments(), kDocumentOk);
        const QList<CDocumentData::UnlistedFile> unlisted = f.store.TakeUnreadableFiles();
        QCOMPARE(unlisted.size(), 1);
        QCOMPARE(unlisted[0].path, damaged[kind]);
        // Neither text nor zeros begin with a format version; a pipe or a device is not opened, so it has no reason
        // of its own (the report says what it is).
        const bool opened = thing == QLatin1String("file") || thing == QLatin1String("zeros");
        QCOMPARE(unlisted[0].why.damage,
                 opened ? QStringLiteral("it does not begin with a format version") : QString());
        QVERIFY(unlisted[0].why.unreadable.isEmpty());
        QVERIFY(f.store.TakeUnreadableFiles().isEmpty());

        MeasurementDataSheets m = MakeMeasurement(1);
        MeasurementGuard g2{&m};
        int number = 0;
        switch (kind) {
        case 0: number = f.CreateChart(QStringLiteral("new")); break;
        case 1: QCOMPARE(f.store.CreateDesignationMeasure(&number, chart, &m), kDocumentOk); break;
        case 2: QCOMPARE(f.store.CreateRecognitionMeasure(&number, page, &m), kDocumentOk); break;
        case 3:
            QCOMPARE(f.store.CreateDensityChart(7, 0, &page), kDocumentOk);
            number = f.store.GetDensityCharts()->last().ID;
            break;
        case 4: QCOMPARE(f.store.CreateDensityMeasure(&number, density, &m), kDocumentOk); break;
        }
        // The next document skips the damaged number: damagedNumber + 1.
        QCOMPARE(number, damagedNumber + 1);
        // The damaged thing is left as it was: the file's bytes unchanged, the pipe still a pipe,
        // the link still pointing at /dev/zero.
        if (thing == QLatin1String("file") || thing == QLatin1String("zeros")) {
            QCOMPARE(ReadAll(damaged[kind]), bytes);
        } else {
            const QFileInfo info(damaged[kind]);
            QVERIFY(thing == QLatin1String("pipe") ? !info.isSymLink() && !info.isFile() && info.exists()
                                                   : info.symLinkTarget() == QLatin1String("/dev/zero"));
        }
    }

    // Measurements left under a chart that cannot be read are listed with that chart's number; those under a
    // chart folder whose chart file is gone are not. No new chart takes either number, and the damaged chart
    // cannot be renamed or deleted.
    void measurementsOfUnreadableChart()
    {
        Fixture f;
        // Charts 1 (kept) and 2 (lost); the lost chart's measurement takes number 1.
        const int kept = f.CreateChart(QStringLiteral("kept"));
        const int lost = f.CreateChart(QStringLiteral("lost"));
        MeasurementDataSheets m = MakeMeasurement(1);
        MeasurementGuard g{&m};
        int measure = 0;
        QCOMPARE(f.store.CreateDesignationMeasure(&measure, lost, &m), kDocumentOk);
        const QByteArray damaged("damaged, no chart");
        // Chart 2's file is overwritten with text; chart 3 gets a folder but no file, with a copy
        // of the measurement under number 5.
        QVERIFY(WriteFile(f.store.DesignationChartPath(lost), damaged));
        QVERIFY(QDir().mkpath(f.store.DesignationChartFolder(lost + 1)));
        QVERIFY(QFile::copy(f.store.DesignationMeasurePath(lost, measure),
                            f.store.DesignationMeasurePath(lost + 1, 5)));

        QCOMPARE(f.store.ReadAllDocuments(), kDocumentOk);
        // Only chart 1 is listed; measurement 1 is listed under chart 2 with its default name, and
        // measurement 5 is not listed.
        QCOMPARE(f.store.GetDesignationCharts()->size(), 1);
        QCOMPARE(f.store.GetDesignationCharts()->first().ID, kept);
        const auto listedMeasure = [&] {
            const QList<ChartDesigMeasureData> *measures = f.store.GetDesignationMeasures();
            QCOMPARE(measures->size(), 1);
            QCOMPARE(measures->first().ID, measure);
            QCOMPARE(measures->first().ChartID, lost);
            QCOMPARE(measures->first().ChartName, QStringLiteral("Meas%1").arg(measure, 5, 10, QLatin1Char('0')));
        };
        listedMeasure();
        const QList<CDocumentData::UnlistedFile> unlisted = f.store.TakeUnreadableFiles();
        QCOMPARE(unlisted.size(), 1);
        QCOMPARE(unlisted[0].path, f.store.DesignationChartPath(lost));
        ChartDefinitionDataSheets chart;
        ChartGuard g2{&chart};
        // The damaged chart cannot be opened; a rename gives kDocumentFileError and a delete
        // returns false.
        QVERIFY(f.store.ReadDesignationChart(lost, &chart) != kDocumentOk);
        QCOMPARE(f.store.RenameDesignationChart(lost, QStringLiteral("x")), kDocumentFileError);
        QVERIFY(!f.store.DeleteDesignationChart(lost));

        // Both numbers stay taken: chart 2 by its file, chart 3 by its folder, so the new chart
        // gets 2 + 2 = 4.
        const int created = f.CreateChart(QStringLiteral("new"));
        QCOMPARE(created, lost + 2);
        QCOMPARE(ReadAll(f.store.DesignationChartPath(lost)), damaged);
        // Re-read, charts 1 and 4 are listed and the measurement list is unchanged.
        QCOMPARE(f.store.ReadAllDocuments(), kDocumentOk);
        QCOMPARE(f.store.GetDesignationCharts()->size(), 2);
        listedMeasure();
        // The unlisted measurement 5 still counts: the next measurement gets 6.
        int next = 0;
        QCOMPARE(f.store.CreateDesignationMeasure(&next, created, &m), kDocumentOk);
        QCOMPARE(next, 6);
    }

    // A store of the start-up shape in small: charts with one-page measurements, recognition measurements and
    // density charts with their measurements, plus files the listing must leave out. The lists hold exactly the
    // files the full reader accepts, with the fields it reads.
    void listsMatchFullRead()
    {
        Fixture f;
        MeasurementDataSheets m = MakeMeasurement(1, 6);
        MeasurementGuard g1{&m};
        ChartDefinitionDataSheets page = MakeChart(2, 2, 3);
        ChartGuard g2{&page};
        // Chart c+1 gets c+1 pages and three measurements, so measurements 1 to 9 run across
        // charts 1 to 3; each pass also adds one recognition measurement, a density chart with
        // second number c and one density measurement.
        for (int c = 0; c < 3; ++c) {
            const int chart = f.CreateChart(QStringLiteral("C%1").arg(c), c + 1);
            for (int k = 0; k < 3; ++k) {
                int number = 0;
                QCOMPARE(f.store.CreateDesignationMeasure(&number, chart, &m), kDocumentOk);
            }
            int recognition = 0;
            QCOMPARE(f.store.CreateRecognitionMeasure(&recognition, page, &m), kDocumentOk);
            QCOMPARE(f.store.CreateDensityChart(7, c, &page), kDocumentOk);
            int density = 0;
            QCOMPARE(f.store.CreateDensityMeasure(&density, f.store.GetDensityCharts()->last().ID, &m), kDocumentOk);
        }
        // Measurement 2 gets a second page of 6 records: 6 + 6 = 12.
        QCOMPARE(f.store.UpdateDesignationMeasure(2, m.Sheets[0]), kDocumentOk);
        // Measurement 1 loses its last byte and chart 3 its last 8, so neither reads in full.
        const QString cutMeasure = f.store.DesignationMeasurePath(1, 1);
        QVERIFY(WriteFile(cutMeasure, ReadAll(cutMeasure).chopped(1)));
        const QString cutChart = f.store.DesignationChartPath(3);
        QVERIFY(WriteFile(cutChart, ReadAll(cutChart).chopped(8)));
        QCOMPARE(f.store.ReadAllDocuments(), kDocumentOk);
        QCOMPARE(f.store.ReadAllDensityDocuments(), kDocumentOk);

        int files = 0;
        QList<int> readable;
        // The full reader accepts charts 1 and 2, which are the ones listed.
        for (int number = 1; number <= 3; ++number) {
            ChartDesigData full;
            if (ReadChartFile(&full, nullptr, f.store.DesignationChartPath(number)) == kDocumentOk)
                readable << number;
        }
        QCOMPARE(readable, (QList<int>{1, 2}));
        QCOMPARE(f.store.GetDesignationCharts()->size(), 2);
        for (const ChartDesigData &listed : *f.store.GetDesignationCharts()) {
            ChartDesigData full;
            QCOMPARE(ReadChartFile(&full, nullptr, f.store.DesignationChartPath(listed.ID)), kDocumentOk);
            QCOMPARE(listed.ChartName, full.ChartName);
            QCOMPARE(listed.CreateTime, full.CreateTime);
            QCOMPARE(listed.UUID, full.UUID);
            QCOMPARE(listed.SheetCount, full.SheetCount);
            QCOMPARE(listed.ChartPatchCount, full.ChartPatchCount);
            QCOMPARE(listed.Diameter, full.Diameter);
            QCOMPARE(listed.Recog, full.Recog);
            // Chart c+1 was made with c+1 pages, so each listed chart's page count equals its
            // number.
            QCOMPARE(listed.SheetCount, listed.ID);
        }
        // Chart 1 lost its cut measurement; the measurements of chart 3 are listed, though chart 3 is not.
        QCOMPARE(f.store.GetDesignationMeasures()->size(), 8);
        for (const ChartDesigMeasureData &listed : *f.store.GetDesignationMeasures()) {
            ChartDesigMeasureData full;
            QCOMPARE(ReadMeasureFile(&full, nullptr, f.store.DesignationMeasurePath(listed.ChartID, listed.ID)),
                     kDocumentOk);
            QCOMPARE(listed.ChartName, full.ChartName);
            QCOMPARE(listed.CreateTime, full.CreateTime);
            QCOMPARE(listed.RecordCount, full.RecordCount);
            QCOMPARE(listed.Diameter, full.Diameter);
            ++files;
        }
        // The listed count follows the update: 12.
        QCOMPARE(f.store.FindDesignationMeasure(2)->RecordCount, 12);
        QCOMPARE(f.store.GetRecognitionMeasures()->size(), 3);
        for (const ChartRecogData &listed : *f.store.GetRecognitionMeasures()) {
            ChartRecogData full;
            QCOMPARE(ReadRecognitionFile(&full, nullptr, nullptr, f.store.RecognitionMeasurePath(listed.ID)),
                     kDocumentOk);
            QCOMPARE(listed.ChartName, full.ChartName);
            QCOMPARE(listed.RecordCount, full.RecordCount);
        }
        QCOMPARE(f.store.GetDensityCharts()->size(), 3);
        for (const DensityBalanceData &listed : *f.store.GetDensityCharts()) {
            DensityBalanceData full;
            QCOMPARE(ReadDensityChartFile(&full, nullptr, f.store.DensityChartPath(listed.ID)), kDocumentOk);
            QCOMPARE(listed.ChartName, full.ChartName);
            QCOMPARE(listed.UUID, full.UUID);
            QCOMPARE(listed.SheetCount, full.SheetCount);
            QCOMPARE(listed.ChartPatchCount, full.ChartPatchCount);
            QCOMPARE(listed.Template, full.Template);
            QCOMPARE(listed.SecondNumber, full.SecondNumber);
        }
        QCOMPARE(f.store.GetDensityMeasures()->size(), 3);
        // 9 measurements less the cut one: 8.
        QCOMPARE(files, 8);
    }

    void damagedRecordListedRefusedOnOpen_data()
    {
        QTest::addColumn<bool>("chart");
        QTest::newRow("measurement record") << false;
        QTest::newRow("chart patch") << true;
    }

    // Damage inside the records that leaves the file's structure whole: the document is listed, and opening it
    // is refused with the invalid-file code.
    void damagedRecordListedRefusedOnOpen()
    {
        QFETCH(bool, chart);
        Fixture f;
        const int number = f.CreateChart(QStringLiteral("C"));
        MeasurementDataSheets m = MakeMeasurement(1);
        MeasurementGuard g{&m};
        int measure = 0;
        QCOMPARE(f.store.CreateDesignationMeasure(&measure, number, &m), kDocumentOk);
        // The last colour format of the file: before the colour list of three values and the page resolution in
        // a measurement, before the colour list and the QR code, resolution and recognition blocks in a chart.
        const QString path =
            chart ? f.store.DesignationChartPath(number) : f.store.DesignationMeasurePath(number, measure);
        // The offset counts back from the end over the blocks the comment above names: 4 + 28 + 4
        // = 36 bytes in a measurement, 4 + 4 + 16 + 28 + 4 = 56 in a chart.
        QByteArray bytes = ReadAll(path);
        const int at = bytes.size() - (chart ? 4 + 4 + 16 + 28 + 4 : 4 + 28 + 4);
        // The format read there must be 1, which confirms the offset; it is then overwritten
        // big-endian with 99.
        QCOMPARE(qFromBigEndian<qint32>(bytes.constData() + at), 1);
        qToBigEndian<qint32>(99, bytes.data() + at);
        QVERIFY(WriteFile(path, bytes));

        QCOMPARE(f.store.ReadAllDocuments(), kDocumentOk);
        QVERIFY(f.store.FindDesignationChart(number));
        QVERIFY(f.store.FindDesignationMeasure(measure));
        ChartDefinitionDataSheets c;
        ChartGuard g2{&c};
        MeasurementDataSheets read;
        MeasurementGuard g3{&read};
        // Opening gives kDocumentInvalid, and neither target is left with pages.
        if (chart)
            QCOMPARE(f.store.ReadDesignationChart(number, &c), kDocumentInvalid);
        else
            QCOMPARE(f.store.ReadDesignationMeasure(measure, number, &read), kDocumentInvalid);
        QVERIFY(!c.Sheets && !read.Sheets);
    }

    void cutOrLongerFileNotListed_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("change"); // bytes added (> 0) or cut (< 0)
        QTest::newRow("measurement cut") << 0 << -1;
        QTest::newRow("measurement longer") << 0 << 1;
        QTest::newRow("density measurement cut") << 1 << -3;
        QTest::newRow("recognition cut") << 2 << -1;
    }

    void cutOrLongerFileNotListed()
    {
        QFETCH(int, kind);
        QFETCH(int, change);
        Fixture f;
        const int chart = f.CreateChart(QStringLiteral("C"));
        ChartDefinitionDataSheets page = MakeChart(1);
        ChartGuard g1{&page};
        QCOMPARE(f.store.CreateDensityChart(7, 0, &page), kDocumentOk);
        const int density = f.store.GetDensityCharts()->last().ID;
        MeasurementDataSheets m = MakeMeasurement(1);
        MeasurementGuard g2{&m};
        int numbers[3] = {};
        QCOMPARE(f.store.CreateDesignationMeasure(&numbers[0], chart, &m), kDocumentOk);
        QCOMPARE(f.store.CreateDensityMeasure(&numbers[1], density, &m), kDocumentOk);
        QCOMPARE(f.store.CreateRecognitionMeasure(&numbers[2], page, &m), kDocumentOk);
        const QString paths[] = {f.store.DesignationMeasurePath(chart, numbers[0]),
                                 f.store.DensityMeasurePath(density, numbers[1]),
                                 f.store.RecognitionMeasurePath(numbers[2])};
        const QByteArray bytes = ReadAll(paths[kind]);
        // The file is shortened or given trailing zero bytes; only that one document is left out,
        // and the other two kinds are still listed once each.
        QVERIFY(WriteFile(paths[kind], change < 0 ? bytes.chopped(-change) : bytes + QByteArray(change, '\0')));

        QCOMPARE(f.store.ReadAllDocuments(), kDocumentOk);
        QCOMPARE(f.store.ReadAllDensityDocuments(), kDocumentOk);
        QCOMPARE(f.store.GetDesignationMeasures()->size(), kind == 0 ? 0 : 1);
        QCOMPARE(f.store.GetDensityMeasures()->size(), kind == 1 ? 0 : 1);
        QCOMPARE(f.store.GetRecognitionMeasures()->size(), kind == 2 ? 0 : 1);
    }

    void finders()
    {
        Fixture f;
        // On an empty store each finder returns null, the job finder for job 0 too.
        QVERIFY(!f.store.FindDesignationChart(1));
        QVERIFY(!f.store.FindDensityChart(1));
        QVERIFY(!f.store.FindDesignationMeasure(1));
        QVERIFY(!f.store.FindDensityMeasure(1));
        QVERIFY(!f.store.FindRecognitionMeasure(1));
        QVERIFY(!f.store.FindDesignationChartByJob(0));
        const int chart = f.CreateChart(QStringLiteral("one"));
        QVERIFY(!f.store.FindDesignationChart(chart + 1));
        QCOMPARE(f.store.FindDesignationChart(chart)->ID, chart);
        // A rename of a number not in the list gives kDocumentFileError.
        QCOMPARE(f.store.RenameDesignationChart(chart + 1, QStringLiteral("x")), kDocumentFileError);
    }

    void failures()
    {
        Fixture f;
        const int chart = f.CreateChart(QStringLiteral("Before"));
        // No update signal may be sent for a change that was not saved.
        QSignalSpy updated(&f.store, &CDocumentData::UpdateDesignationChartFinished);
        {
            // Inside this scope both rewrites fail with kDocumentFileError; after it the list
            // still holds the old name and diameter 0, no signal was sent, and the same diameter
            // change then succeeds and signals once.
            NoFileGrowth limit;
            QCOMPARE(f.store.RenameDesignationChart(chart, QStringLiteral("After")), kDocumentFileError);
            QCOMPARE(f.store.SetDesignationChartDiameter(chart, 4), kDocumentFileError);
        }
        QCOMPARE(f.store.FindDesignationChart(chart)->ChartName, QStringLiteral("Before"));
        QCOMPARE(f.store.FindDesignationChart(chart)->Diameter, 0);
        QCOMPARE(updated.count(), 0);
        QCOMPARE(f.store.SetDesignationChartDiameter(chart, 4), kDocumentOk);
        QCOMPARE(updated.count(), 1);

        // A create whose write fails leaves no folder behind and the list as it was.
        {
            NoFileGrowth limit;
            QCOMPARE(f.CreateChart(QStringLiteral("x")), -kDocumentFileError);
        }
        QVERIFY(!QFileInfo::exists(f.store.DesignationChartFolder(chart + 1)));
        QVERIFY(!QFileInfo::exists(f.store.DesignationChartPath(chart + 1)));
        QCOMPARE(f.store.GetDesignationCharts()->size(), 1);

        // Reading makes no folder and fails for none: with a file in the place of a chart's folder and of the
        // recognition folder both charts are listed, without measurements, and job numbers are kept. A save into
        // such a place is refused, named with why; the files stay.
        const int second = f.CreateChart(QStringLiteral("second"));
        // The job number is set only in the list through the found pointer; a re-read keeps it.
        f.store.FindDesignationChart(chart)->JobNumber = 5;
        // Chart 2's folder and the recognition folder are each replaced by a file.
        QVERIFY(QDir().rmdir(f.store.DesignationChartFolder(second)));
        QVERIFY(WriteFile(f.store.DesignationChartFolder(second), "not a folder"));
        QVERIFY(!QFileInfo::exists(f.store.RecognitionFolder()));
        QVERIFY(WriteFile(f.store.RecognitionFolder(), "not a folder"));
        QCOMPARE(f.store.ReadAllDocuments(), kDocumentOk);
        QCOMPARE(f.store.GetDesignationCharts()->size(), 2);
        QCOMPARE(f.store.FindDesignationChart(chart)->JobNumber, 5);
        QVERIFY(f.store.GetDesignationMeasures()->isEmpty());
        MeasurementDataSheets m = MakeMeasurement(1);
        MeasurementGuard mg{&m};
        ChartDefinitionDataSheets recognised = MakeChart(1);
        ChartGuard cg{&recognised};
        int number = 0;
        // Each save into a file where a folder belongs gives kDocumentFolderError, records the
        // path and "not a directory" as the last write failure, and leaves the file and the lists
        // unchanged.
        QCOMPARE(f.store.CreateDesignationMeasure(&number, second, &m), kDocumentFolderError);
        QCOMPARE(LastDocumentWriteFailure(), f.store.DesignationChartFolder(second) + ": not a directory");
        QCOMPARE(f.store.CreateRecognitionMeasure(&number, recognised, &m), kDocumentFolderError);
        QCOMPARE(LastDocumentWriteFailure(), f.store.RecognitionFolder() + ": not a directory");
        QCOMPARE(ReadAll(f.store.DesignationChartFolder(second)), QByteArray("not a folder"));
        QCOMPARE(ReadAll(f.store.RecognitionFolder()), QByteArray("not a folder"));
        QVERIFY(f.store.GetDesignationMeasures()->isEmpty() && f.store.GetRecognitionMeasures()->isEmpty());
    }

    // A data group restored read-only, as a user without root's permission override meets it, after charts were
    // imported while another group was current: its lists are read without a folder made (a chart without its
    // folder there has no measurements there), and a save into it is refused, named with the folder and why.
    void readOnlyGroup_data()
    {
        // folder is the group folder the save would need to make under Restored: chart 1's,
        // density chart 1's, or the recognition folder 00000.
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("folder"); // the folder the save would make
        QTest::newRow("designation measurement") << "designation" << "Chart/Restored/00001";
        QTest::newRow("density measurement") << "density" << "Density/Restored/00001";
        QTest::newRow("recognition measurement") << "recognition" << "Chart/Restored/00000";
    }
    void readOnlyGroup()
    {
        QFETCH(QString, save);
        QFETCH(QString, folder);
        Fixture f;
        // Chart 1 and density chart 1 are made while Imported is current, so Restored holds no
        // chart folder.
        f.host.environment.DataGroupName = QStringLiteral("Imported");
        ChartDefinitionDataSheets chart = MakeChart(1);
        ChartGuard cg{&chart};
        QCOMPARE(f.CreateChart(QStringLiteral("Imported")), 1);
        QCOMPARE(f.store.CreateDensityChart(7, 0, &chart), kDocumentOk);
        QCOMPARE(f.store.GetDensityCharts()->last().ID, 1);
        const QStringList restored = {f.Path("Chart/Restored"), f.Path("Density/Restored")};
        // Owner write permission is given back on scope exit, so the temporary folder can be
        // removed.
        const auto writable = qScopeGuard([&restored] {
            for (const QString &group : restored)
                QFile::setPermissions(group, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner);
        });
        for (const QString &group : restored) {
            QVERIFY(QDir().mkpath(group));
            QVERIFY(QFile::setPermissions(group, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        }
        f.host.environment.DataGroupName = QStringLiteral("Restored");
        const QMap<QString, QByteArray> before = Contents(f.dir.path());
        // Without dropping the permission override the write would go through, so the test is
        // skipped when that cannot be done.
        WithoutPermissionOverride unprivileged;
        if (!unprivileged.Without())
            QSKIP("root writes it anyway, and cannot give up that right here");

        // Reading lists both charts with no measurements and makes nothing: the whole tree
        // compares equal with the snapshot.
        QCOMPARE(f.store.ReadAllDocuments(), kDocumentOk);
        QCOMPARE(f.store.ReadAllDensityDocuments(), kDocumentOk);
        QCOMPARE(f.store.GetDesignationCharts()->size(), 1);
        QCOMPARE(f.store.GetDensityCharts()->size(), 1);
        QVERIFY(f.store.GetDesignationMeasures()->isEmpty() && f.store.GetDensityMeasures()->isEmpty() &&
                f.store.GetRecognitionMeasures()->isEmpty());
        QCOMPARE(Contents(f.dir.path()), before);

        MeasurementDataSheets m = MakeMeasurement(1);
        MeasurementGuard mg{&m};
        int number = 0;
        int result = kDocumentOk;
        if (save == QLatin1String("designation"))
            result = f.store.CreateDesignationMeasure(&number, 1, &m);
        else if (save == QLatin1String("density"))
            result = f.store.CreateDensityMeasure(&number, 1, &m);
        else
            result = f.store.CreateRecognitionMeasure(&number, chart, &m);
        // The save is refused with kDocumentFolderError, recording the folder it would make and
        // "permission denied", and the tree is still unchanged.
        QCOMPARE(result, kDocumentFolderError);
        QCOMPARE(LastDocumentWriteFailure(), f.Path(folder) + QStringLiteral(": permission denied"));
        QCOMPARE(Contents(f.dir.path()), before);
    }

    void signalsPointIntoLists()
    {
        Fixture f;
        // One spy per signal; each created or updated signal's first argument is compared with the
        // entry the store's own list holds.
        QSignalSpy createdChart(&f.store, &CDocumentData::CreateDesignationChartFinished);
        QSignalSpy updatedChart(&f.store, &CDocumentData::UpdateDesignationChartFinished);
        QSignalSpy createdMeasure(&f.store, &CDocumentData::CreateDesignationMeasureFinished);
        QSignalSpy updatedMeasure(&f.store, &CDocumentData::UpdateDesignationMeasureFinished);
        QSignalSpy createdRecognition(&f.store, &CDocumentData::CreateRecognitionMeasureFinished);
        QSignalSpy updatedRecognition(&f.store, &CDocumentData::UpdateRecognitionMeasureFinished);
        QSignalSpy createdDensity(&f.store, &CDocumentData::CreateDensityChartFinished);
        QSignalSpy updatedDensity(&f.store, &CDocumentData::UpdateDensityChartFinished);
        QSignalSpy createdDensityMeasure(&f.store, &CDocumentData::CreateDensityMeasureFinished);
        QSignalSpy updatedDensityMeasure(&f.store, &CDocumentData::UpdateDensityMeasureFinished);

        const int chart = f.CreateChart(QStringLiteral("S"));
        QCOMPARE(createdChart.count(), 1);
        // The pointer sent equals the one FindDesignationChart returns, and after a rename it
        // shows the new name.
        QCOMPARE(createdChart.at(0).at(0).value<ChartDesigData *>(), f.store.FindDesignationChart(chart));
        QCOMPARE(f.store.RenameDesignationChart(chart, QStringLiteral("T")), kDocumentOk);
        QCOMPARE(updatedChart.count(), 1);
        QCOMPARE(updatedChart.at(0).at(0).value<ChartDesigData *>()->ChartName, QStringLiteral("T"));

        MeasurementDataSheets m = MakeMeasurement(1);
        MeasurementGuard g{&m};
        int number = 0;
        QCOMPARE(f.store.CreateDesignationMeasure(&number, chart, &m), kDocumentOk);
        QCOMPARE(createdMeasure.count(), 1);
        QCOMPARE(createdMeasure.at(0).at(0).value<ChartDesigMeasureData *>(), f.store.FindDesignationMeasure(number));
        QCOMPARE(f.store.RenameDesignationMeasure(number, QStringLiteral("M")), kDocumentOk);
        QCOMPARE(updatedMeasure.count(), 1);
        QCOMPARE(updatedMeasure.at(0).at(0).value<ChartDesigMeasureData *>(), f.store.FindDesignationMeasure(number));

        ChartDefinitionDataSheets c = MakeChart(1);
        ChartGuard g2{&c};
        QCOMPARE(f.store.CreateRecognitionMeasure(&number, c, &m), kDocumentOk);
        QCOMPARE(createdRecognition.count(), 1);
        QCOMPARE(createdRecognition.at(0).at(0).value<ChartRecogData *>(), f.store.FindRecognitionMeasure(number));
        QCOMPARE(f.store.RenameRecognitionMeasure(number, QStringLiteral("R")), kDocumentOk);
        QCOMPARE(updatedRecognition.count(), 1);
        QCOMPARE(f.store.FindRecognitionMeasure(number)->ChartName, QStringLiteral("R"));

        QCOMPARE(f.store.CreateDensityChart(1, 0, &c), kDocumentOk);
        const int density = f.store.GetDensityCharts()->last().ID;
        QCOMPARE(createdDensity.count(), 1);
        QCOMPARE(createdDensity.at(0).at(0).value<DensityBalanceData *>(), f.store.FindDensityChart(density));
        QCOMPARE(f.store.RenameDensityChart(density, QStringLiteral("D")), kDocumentOk);
        QCOMPARE(updatedDensity.count(), 1);
        QCOMPARE(f.store.CreateDensityMeasure(&number, density, &m), kDocumentOk);
        QCOMPARE(createdDensityMeasure.count(), 1);
        QCOMPARE(createdDensityMeasure.at(0).at(0).value<ChartDesigMeasureData *>(), f.store.FindDensityMeasure(number));
        QCOMPARE(f.store.RenameDensityMeasure(number, QStringLiteral("DM")), kDocumentOk);
        QCOMPARE(updatedDensityMeasure.count(), 1);

        // A full read sends one designation signal carrying the chart and measurement lists by
        // value, and one recognition signal.
        QSignalSpy read(&f.store, &CDocumentData::ReadDesignationChartFinished);
        QSignalSpy readRecognition(&f.store, &CDocumentData::ReadRecognitionMeasureFinished);
        QCOMPARE(f.store.ReadAllDocuments(), kDocumentOk);
        QCOMPARE(read.count(), 1);
        QCOMPARE(readRecognition.count(), 1);
        QCOMPARE(read.at(0).at(0).value<QList<ChartDesigData>>().size(), 1);
        QCOMPARE(read.at(0).at(1).value<QList<ChartDesigMeasureData>>().first().ChartName, QStringLiteral("M"));
    }

    // The installation's generated presets, copied on the first run, keep their own numbers.
    void presetsOnFirstRun()
    {
        // The installed presets must include 00077.vrchart, or the test stops before building a
        // store.
        const QDir presets(InitialDataDir() + QStringLiteral("/Density"));
        const QStringList files = presets.entryList({QStringLiteral("*.vrchart")}, QDir::Files, QDir::Name);
        QVERIFY2(files.contains(QStringLiteral("00077.vrchart")), "generated presets missing");
        Fixture f;
        // A first run copies the presets under the numbers their file names carry, in name order;
        // the next density chart takes the last number plus one.
        QCOMPARE(f.store.Initialize(true), kDocumentOk);
        QList<int> expected;
        for (const QString &file : files)
            expected << file.section(QLatin1Char('.'), 0, 0).toInt();
        QCOMPARE(Numbers(*f.store.GetDensityCharts()), expected);
        ChartDefinitionDataSheets chart = MakeChart(1);
        ChartGuard g{&chart};
        QCOMPARE(f.store.CreateDensityChart(7, 0, &chart), kDocumentOk);
        QCOMPARE(f.store.GetDensityCharts()->last().ID, expected.last() + 1);
    }

    void presetRefresh()
    {
        const QString installed = InitialDataDir() + QStringLiteral("/Density/00077.vrchart");
        Fixture f;
        // A user chart numbered 5 with a measurement; written with the preset's name, creation
        // time and numbers.
        const QString user = f.Path("Density/00005.vrchart");
        WriteDensityChart(user, QStringLiteral("Type2_SRA3"), QStringLiteral("2015/01/01 00:00:00"), 1, 1);
        QVERIFY(QDir().mkpath(f.Path("Density/Data/00005")));
        MeasurementDataSheets m = MakeMeasurement(1);
        MeasurementGuard g{&m};
        ChartDesigMeasureData record;
        QCOMPARE(SaveDensityMeasureFile(f.Path("Density/Data/00005/00001.vrmeas"), &record, m), kDocumentOk);
        // Not a preset: another creation time.
        const QString other = f.Path("Density/00006.vrchart");
        WriteDensityChart(other, QStringLiteral("Type2_SRA3"), QStringLiteral("2016/01/01 00:00:00"), 1, 1);
        const QByteArray otherBefore = ReadAll(other);

        // Refreshed: chart 5 now holds the installed bytes, its measurement stays listed under 5,
        // and the chart with only another time is unchanged.
        QCOMPARE(f.store.Initialize(false), kDocumentOk);
        QCOMPARE(ReadAll(user), ReadAll(installed));
        QCOMPARE(ReadAll(other), otherBefore);
        QCOMPARE(f.store.GetDensityMeasures()->size(), 1);
        QCOMPARE(f.store.GetDensityMeasures()->first().ChartID, 5);

        // Without the installation's file the user's chart stays as it is.
        QTemporaryDir emptyInitial;
        // With an empty installation folder there is nothing to refresh from, so the file is not
        // touched.
        Fixture g2(emptyInitial.path());
        const QString alone = g2.Path("Density/00005.vrchart");
        WriteDensityChart(alone, QStringLiteral("A4_2"), QStringLiteral("2018/05/05 00:00:00"), 7, 0, 22, 23);
        const QByteArray before = ReadAll(alone);
        QCOMPARE(g2.store.Initialize(false), kDocumentOk);
        QCOMPARE(ReadAll(alone), before);

        // A preset a newer version wrote is replaced too, but only once a whole copy of it is beside it.
        Fixture g3;
        const QString newer = g3.Path("Density/00005.vrchart");
        WriteDensityChart(newer, QStringLiteral("Type2_SRA3"), QStringLiteral("2015/01/01 00:00:00"), 1, 1);
        QByteArray newerBytes = ReadAll(newer);
        // Byte 0 set to 3, one above the density chart's format, plus 8 filler bytes: the refresh
        // keeps a full copy first and names the file once.
        newerBytes[0] = 3;
        newerBytes += QByteArray(8, '\x5a');
        QVERIFY(WriteFile(newer, newerBytes));
        QCOMPARE(g3.store.Initialize(false), kDocumentOk);
        QCOMPARE(ReadAll(newer), ReadAll(installed));
        QVERIFY(ReadAll(Store::KeptNewerCopy(newer)) == newerBytes);
        const QList<Store::NewerFile> told = g3.store.TakeNewerFiles();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0].path, newer);
    }

    void installByLevel_data()
    {
        // Each row gives the installed level and the preset names expected; at level 4 none is
        // copied, and P100 is never copied.
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("installed");
        QTest::newRow("0") << 0 << QStringList{"P120", "P232", "P241", "P310"};
        QTest::newRow("1") << 1 << QStringList{"P232", "P241", "P310"};
        QTest::newRow("2") << 2 << QStringList{"P241", "P310"};
        QTest::newRow("3") << 3 << QStringList{"P310"};
        QTest::newRow("4") << 4 << QStringList{};
    }

    void installByLevel()
    {
        QFETCH(int, level);
        QFETCH(QStringList, installed);
        QTemporaryDir initial;
        // Five presets in the installation folder, numbered by file name and all of template 7.
        for (int number : {100, 120, 232, 241, 310})
            WriteDensityChart(initial.filePath(QStringLiteral("Density/%1.vrchart").arg(number, 5, 10, QLatin1Char('0'))),
                              QStringLiteral("P%1").arg(number), QStringLiteral("2020/01/01 00:00:00"), 7, 0);
        Fixture f(initial.path());
        // A user chart at 400 stays; the presets copied take the numbers after it, 401 upwards, in
        // list order.
        WriteDensityChart(f.Path("Density/00400.vrchart"), QStringLiteral("Own"), QString(), 7, 0);
        f.host.installedLevel = level;
        QCOMPARE(f.store.Initialize(false), kDocumentOk);
        QStringList names;
        QList<int> numbers;
        for (const auto &chart : *f.store.GetDensityCharts()) {
            if (chart.ID == 400)
                continue;
            names << chart.ChartName;
            numbers << chart.ID;
            QVERIFY(QFileInfo(f.store.DensityChartPath(chart.ID)).isFile());
        }
        QCOMPARE(names, installed);
        for (int k = 0; k < numbers.size(); ++k)
            QCOMPARE(numbers[k], 401 + k);
        // Installing by level again adds nothing: the count stays the presets plus the user chart.
        QCOMPARE(f.store.InstallPresetsByLevel(), kDocumentOk);
        QCOMPARE(f.store.GetDensityCharts()->size(), installed.size() + 1);
    }

    // Settings from before the presets with an empty density folder: only the presets are copied again.
    void densityPresetsCopiedAgain()
    {
        QTemporaryDir initial;
        // The installation folder holds one preset and another file; the user folder already has
        // that file and an empty Density folder.
        WriteDensityChart(initial.filePath(QStringLiteral("Density/00077.vrchart")), QStringLiteral("Type2_SRA3"),
                          QStringLiteral("2015/01/01 00:00:00"), 1, 1);
        QVERIFY(WriteFile(initial.filePath(QStringLiteral("Other.txt")), "initial"));
        Fixture f(initial.path());
        QVERIFY(WriteFile(f.Path("Other.txt"), "initial"));
        QVERIFY(QDir().mkpath(f.Path("Density")));
        f.host.installedLevel = 0;
        QCOMPARE(f.store.Initialize(false), kDocumentOk);
        // The preset is copied again under its own number, 77.
        QCOMPARE(Numbers(*f.store.GetDensityCharts()), QList<int>{77});
    }
};

// main runs the tests under a QCoreApplication, with no display; the class's meta-object comes
// from the .moc file included below, as a Q_OBJECT class in a .cpp needs.
QTEST_GUILESS_MAIN(TestDocStore)
#include "test_docstore.moc"
