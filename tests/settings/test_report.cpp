// The diagnosis result report: its bytes for one fixed entry in three time zones, its independence from the
// default locale, and the export from the diagnosis dialog (suggested name, last folder, cancel, failure).
#include "settings/diagnosisresult.h"
#include "settings/vcinstrumenttest.h"

#include "app/texthelpers.h"
#include "tests/files/refusedwrites.h"

#include "modalrunner.h"
#include "modelfixture.h"
#include "scriptedpresenter.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QtTest>

namespace {

// Values that are exact binary fractions with no more digits than printed, so no rounding is in question; a
// mix of checked, unchecked, passing and failing kinds, and one tile with every kind unchecked.
DiagnoseHistoryRecord FixedEntry(const QString &serial = QStringLiteral("ORS00001"))
{
    // Each tile t gets its own values, so a row in the report can be traced back to its tile. Tile
    // 0 ends up as the WHITE row: shape() finds its Differences[3] and [4] (1.50 and 0.75) there,
    // and noNegativeZero() finds its edits there.
    DiagnoseHistoryRecord entry;
    entry.ModelIndex = 0;
    entry.SerialNumber = serial;
    entry.DateTime = QStringLiteral("2024/07/15 13:45:30");
    entry.Judgement = 0;
    entry.Flag = 1;
    entry.TileCount = kTileCount;
    for (int t = 0; t < kTileCount; ++t) {
        TileResultRecord &tile = entry.Tiles[t];
        tile.TileId = t;
        for (int i = 0; i < kReflectanceCount; ++i) {
            // Dividing by 128 keeps every value an exact binary fraction. For example, tile 1,
            // index 2 gives 38/128 = 0.296875, and its standard value is one step higher at
            // 39/128.
            tile.MeasuredReflectance[i] = float(t * 36 + i) / 128.0f;
            tile.StandardReflectance[i] = float(t * 36 + i + 1) / 128.0f;
        }
        // Overwritten after the loop for every tile, so each reflectance row starts with 0.5.
        // shape() looks for this as "WHITE,0.5000000,".
        tile.MeasuredReflectance[0] = 0.5f;
        // For tile 0, measured is {50, -2.5, 10.75} and standard is {50.25, -2.5, 10.5}. The first
        // three differences are therefore {-0.25, 0, 0.25}, and -0.25 is the third field of the
        // WHITE difference row that shape() checks.
        const float measured[3] = {50.0f + float(t), -2.5f + 0.25f * float(t), 10.75f};
        const float standard[3] = {50.25f + float(t), -2.5f, 10.5f - float(t)};
        for (int i = 0; i < 3; ++i) {
            tile.MeasuredLab[i] = measured[i];
            tile.StandardLab[i] = standard[i];
            tile.Differences[i] = measured[i] - standard[i];
        }
        // These grow by 0.25 and 0.5 per tile: tile 0 gives 1.5 and 0.75, and tile 2 gives 2.0 and
        // 1.75.
        tile.Differences[3] = 1.5f + 0.25f * float(t);
        tile.Differences[4] = 0.75f + 0.5f * float(t);
        for (int k = 0; k < kColourDifferenceKindCount; ++k) {
            // Kind k gets tolerance 0.5 + 0.25k, so 0.5, 0.75, 1.0 and so on.
            tile.Tolerances[k] = 0.5f + 0.25f * float(k);
            // A kind fails (0) when t + k is a multiple of 3. Tile 0 fails kind 0, tile 1 fails
            // kind 2, and the others pass, so the entry mixes passes and failures.
            tile.Judgements[k] = (t + k) % 3 == 0 ? 0 : 1;
            // Every kind of tile 13, and kind 4 of every tile, is left unchecked (0); the rest are
            // checked (2). Tile 13 becomes the row of dashes that shape() expects after "BLACK".
            tile.CheckStates[k] = t == 13 || k == 4 ? 0 : 2;
        }
    }
    return entry;
}

// An unopenable file yields an empty array, the same as an empty file. golden() treats empty as
// the failure case.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The golden file for the zone the test runs in (its CTest registration sets TZ).
QString GoldenPath()
{
    // Any zone other than the two named, including an unset TZ, falls back to the UTC golden file.
    const QByteArray zone = qgetenv("TZ");
    QString name = QStringLiteral("report_utc.csv");
    if (zone == "Asia/Tokyo")
        name = QStringLiteral("report_tokyo.csv");
    else if (zone == "America/New_York")
        name = QStringLiteral("report_new_york.csv");
    // The data-folder macro is a string literal, so it joins the slash at compile time.
    return QStringLiteral(VAREMO_DIAGNOSIS_TEST_DATA "/") + name;
}

// Names the first differing line before the whole-array compare in golden(). Splitting on LF
// leaves each CR at the end of its piece, so CR differences show up too. Extra lines past the
// shorter input are caught only by the size check.
void CompareLines(const QByteArray &actual, const QByteArray &expected)
{
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    for (int i = 0; i < std::min(a.size(), e.size()); ++i)
        QVERIFY2(a.at(i) == e.at(i), qPrintable(QStringLiteral("line %1:\n  got  %2\n  want %3")
                                                     .arg(i + 1)
                                                     .arg(QString::fromUtf8(a.at(i)), QString::fromUtf8(e.at(i)))));
    QCOMPARE(a.size(), e.size());
}

} // namespace

// init() gives each test function a fresh fixture. cleanup() restores the C locale and drops the
// fixture.
class TestReport : public QObject
{
    Q_OBJECT

    std::unique_ptr<ModelFixture> f;

    // Stores the entries as the history and opens the dialog; script runs inside its modal loop.
    void RunDialog(const QVector<DiagnoseHistoryRecord> &entries,
                   const std::function<void(CVCInstrumentTest *)> &script)
    {
        // The model takes ownership of the array through the move. An empty vector gives a
        // zero-length array, which noCurrentRowNoDialog() relies on for an empty history.
        std::unique_ptr<DiagnoseHistoryRecord[]> records(new DiagnoseHistoryRecord[size_t(entries.size())]);
        std::copy(entries.begin(), entries.end(), records.get());
        // SetDiagnoseHistory must report 0 here, or the dialog would open on a history other than
        // the one given.
        QCOMPARE(f->model->SetDiagnoseHistory(unsigned(entries.size()), std::move(records)), 0);
        CVCInstrumentTest dialog(f->model.get(), nullptr);
        // The defaults folder points at a path under the fixture's home that these tests never
        // create.
        dialog.SetDefaultsFolder(f->home.path() + QStringLiteral("/no-defaults"));
        // The script runs inside the dialog's modal loop, so it can press buttons and call slots
        // while exec() is running.
        ModalRunner::Run(&dialog, [&](QDialog *) { script(&dialog); });
    }

private slots:
    void init()
    {
        f.reset(new ModelFixture);
        QVERIFY(f->Make());
    }
    void cleanup()
    {
        // germanDefaultLocale() changes the process-wide default locale. Resetting it here keeps
        // later tests formatting with C.
        QLocale::setDefault(QLocale::c());
        f.reset();
    }

    void golden()
    {
        const QByteArray bytes = DiagnosisResult::ReportBytes(FixedEntry(), f->model->GetUserIlluminants());
        const QByteArray expected = ReadAll(GoldenPath());
        // An empty result means the golden file was missing or unreadable; the message names the
        // path tried.
        QVERIFY2(!expected.isEmpty(), qPrintable(GoldenPath()));
        CompareLines(bytes, expected);
        QCOMPARE(bytes, expected);
    }

    void shape()
    {
        const QByteArray bytes = DiagnosisResult::ReportBytes(FixedEntry(), f->model->GetUserIlluminants());
        // The report must have no UTF-8 byte order mark and must end with CRLF.
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.endsWith("\r\n"));
        // Twelve header lines, then five blocks: keyword, column header, 14 tiles, end keyword.
        constexpr int kHeaderLines = 12;
        // 2 + 14 + 1 = 17 lines per block, so the report has 12 + 5 × 17 = 97 line ends.
        constexpr int kBlockLines = 2 + kTileCount + 1;
        QCOMPARE(bytes.count("\r\n"), kHeaderLines + 5 * kBlockLines);
        // Equal counts of CRLF and LF prove no line ends with a bare LF.
        QCOMPARE(bytes.count('\n'), kHeaderLines + 5 * kBlockLines);
        QList<QByteArray> lines = bytes.split('\n');
        // Drops the empty piece that follows the final CRLF.
        lines.removeLast();
        for (const QByteArray &line : lines)
            QVERIFY(line.endsWith('\r') && line.size() > 1);
        for (int block = 0; block < 5; ++block) {
            const int begin = kHeaderLines + block * kBlockLines;
            // The first two blocks have 40 fields in both header and rows, with no trailing comma.
            // The other three have a 6-field header and 7-field rows, where the seventh field is
            // the empty one after a trailing comma.
            const bool spectral = block < 2;
            QCOMPARE(lines.at(begin + 1).chopped(1).split(',').size(), spectral ? 40 : 6);
            QVERIFY(!lines.at(begin + 1).chopped(1).endsWith(','));
            for (int i = begin + 2; i < begin + 2 + kTileCount; ++i) {
                const QByteArray line = lines.at(i).chopped(1);
                QCOMPARE(line.split(',').size(), spectral ? 40 : 7);
                QCOMPARE(line.endsWith(','), !spectral);
            }
            QVERIFY(lines.at(begin + kBlockLines - 1).startsWith("END_"));
        }
        QVERIFY(bytes.contains("\r\nWHITE,0.5000000,"));
        QVERIFY(bytes.contains("\r\nWHITE,1.50,0.75,-0.25,"));
        // Tile 13 has every kind unchecked, so each value prints as a dash.
        QVERIFY(bytes.contains("\r\nBLACK,-,-,-,-,-,\r\n"));
    }

    void germanDefaultLocale()
    {
        // German formats decimals with a comma. Identical bytes before and after the locale switch
        // show the numbers do not follow the default locale.
        const QByteArray expected = DiagnosisResult::ReportBytes(FixedEntry(), f->model->GetUserIlluminants());
        QLocale::setDefault(QLocale::German);
        QCOMPARE(DiagnosisResult::ReportBytes(FixedEntry(), f->model->GetUserIlluminants()), expected);
    }

    void suggestedName_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("name");
        QTest::newRow("serial") << "ORS00001" << "ORS00001_Result.csv";
        // The suggested name is the serial followed by "_Result.csv", so an empty serial leaves
        // just the suffix.
        QTest::newRow("empty serial") << "" << "_Result.csv";
    }
    void suggestedName()
    {
        QFETCH(QString, serial);
        QFETCH(QString, name);
        const QString folder = f->home.path() + QStringLiteral("/out");
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(f->model->SetLastFolder(folder), 0);
        ScriptedPresenter script;
        // The save dialog answers with an empty path, so nothing is written. The test only looks
        // at what the dialog was offered.
        script.ExpectSaveFile(QStringLiteral("Save"), QString());
        RunDialog({FixedEntry(serial)}, [&](CVCInstrumentTest *dialog) {
            dialog->findChild<QPushButton *>(QStringLiteral("pushResultExport"))->click();
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        // The suggestion is the stored last folder joined with the file name.
        QCOMPARE(script.Calls().first().folder, folder + QLatin1Char('/') + name);
        QCOMPARE(script.Calls().first().filter, QStringLiteral("csv File (*.csv)"));
    }

    void writtenCancelledFailed_data()
    {
        QTest::addColumn<QString>("answer"); // relative to the temporary folder; empty: cancel
        QTest::addColumn<bool>("directoryThere");
        QTest::addColumn<int>("result");
        QTest::newRow("written") << "chosen/report.csv" << false << 0;
        QTest::newRow("cancelled") << "" << false << 0;
        // A folder already at the chosen path makes the export fail with 5001.
        QTest::newRow("a directory at the path") << "chosen/report.csv" << true << 5001;
    }
    void writtenCancelledFailed()
    {
        QFETCH(QString, answer);
        QFETCH(bool, directoryThere);
        QFETCH(int, result);
        const QString start = f->home.path() + QStringLiteral("/start");
        QVERIFY(QDir().mkpath(start));
        // The chosen folder exists beforehand, so only the file itself can be missing.
        QVERIFY(QDir().mkpath(f->home.path() + QStringLiteral("/chosen")));
        QCOMPARE(f->model->SetLastFolder(start), 0);
        // An empty answer stands for the user cancelling the save dialog.
        const QString path = answer.isEmpty() ? QString() : f->home.path() + QLatin1Char('/') + answer;
        if (directoryThere)
            QVERIFY(QDir().mkpath(path));

        ScriptedPresenter script;
        script.ExpectSaveFile(QStringLiteral("Save"), path);
        int returned = -1;
        // The first entry has serial "A". Comparing the file with FixedEntry()'s default-serial
        // bytes proves row 1 was exported, not row 0.
        RunDialog({FixedEntry(QStringLiteral("A")), FixedEntry()},
                  [&](CVCInstrumentTest *dialog) { returned = dialog->ExportResult(1); });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(returned, result);
        // A cancel leaves the last folder alone, writes no file and reports no error.
        if (path.isEmpty()) {
            QCOMPARE(f->model->GetLastFolder(), start);
            QCOMPARE(QDir(f->home.path() + QStringLiteral("/chosen")).entryList(QDir::Files), QStringList());
            QVERIFY(f->window->errors.isEmpty());
            return;
        }
        // Once a path was given, the last folder becomes its folder, even when the write then
        // fails.
        QCOMPARE(f->model->GetLastFolder(), f->home.path() + QStringLiteral("/chosen"));
        if (directoryThere) {
            QCOMPARE(f->window->errors, QList<int>{2});
            QVERIFY(QFileInfo(path).isDir());
            // No file, hidden ones included, is left beside the folder that blocked the write.
            QCOMPARE(QDir(f->home.path() + QStringLiteral("/chosen")).entryList(QDir::Files | QDir::Hidden),
                     QStringList());
        } else {
            QVERIFY(f->window->errors.isEmpty());
            QCOMPARE(ReadAll(path), DiagnosisResult::ReportBytes(FixedEntry(), f->model->GetUserIlluminants()));
        }
    }

    // A refused export keeps what was at the path and names the file and the system's reason.
    void refusedExportSaysWhy_data()
    {
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full disk over an earlier report")
            << true << "the file would be larger than this user may write";
        QTest::newRow("folder in the file's place") << false << "this is a folder, not a file";
    }
    void refusedExportSaysWhy()
    {
        QFETCH(bool, fullDisk);
        QFETCH(QString, reason);
        const QString path = f->home.path() + QStringLiteral("/report.csv");
        const QByteArray earlier("an earlier report\r\n");
        if (fullDisk) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(earlier), earlier.size());
        } else {
            QVERIFY(QDir().mkpath(path));
        }
        ScriptedPresenter script;
        script.ExpectSaveFile(QStringLiteral("Save"), path);
        int returned = -1;
        RunDialog({FixedEntry()}, [&](CVCInstrumentTest *dialog) {
            // Living inside the lambda, the limit lasts only for the ExportResult call. When
            // fullDisk is false the pointer stays null.
            const std::unique_ptr<FileSizeLimit> full(fullDisk ? new FileSizeLimit(0) : nullptr);
            returned = dialog->ExportResult(0);
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QCOMPARE(returned, 5001);
        QCOMPARE(f->window->errors, QList<int>{2});
        QCOMPARE(f->window->details, QStringList{PathFailure(path, reason)});
        // The earlier report must keep its bytes after a refused write.
        if (fullDisk)
            QCOMPARE(ReadAll(path), earlier);
        else
            QVERIFY(QFileInfo(path).isDir());
        // No "*.part" file, hidden or not, may remain in the folder after the refusal.
        QCOMPARE(QDir(f->home.path()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden), QStringList());
    }

    // A difference or value that rounds to zero is written without a sign.
    void noNegativeZero()
    {
        DiagnoseHistoryRecord entry = FixedEntry();
        TileResultRecord &tile = entry.Tiles[0];
        // Each value rounds to zero when printed. -0.00000001 at seven decimals and -0.004 at two
        // both give zero digits, and -0.0f is negative zero itself.
        tile.MeasuredReflectance[1] = -0.00000001f;
        tile.MeasuredLab[1] = -0.001f;
        tile.Differences[0] = -0.004f;
        tile.Differences[3] = -0.0f;
        tile.Tolerances[1] = -0.002f;
        const QByteArray bytes = DiagnosisResult::ReportBytes(entry, f->model->GetUserIlluminants());
        QVERIFY2(!bytes.contains(",-0.00,") && !bytes.contains(",-0.00\r") && !bytes.contains(",-0.0000000"),
                 bytes.constData());
        // With reflectance index 1 at -0.00000001, the WHITE row reads 0.5000000 then an unsigned
        // 0.0000000.
        QVERIFY(bytes.contains("\r\nWHITE,0.5000000,0.0000000,"));
        // The WHITE difference row starts with Differences[3], which is set to -0.0f above and
        // must print as 0.00.
        QVERIFY(bytes.contains("\r\nWHITE,0.00,"));
    }

    // With an empty history there is no current row. The button is disabled, and calling the slot
    // or ExportResult(0) directly opens no dialog; ExportResult returns 0.
    void noCurrentRowNoDialog()
    {
        ScriptedPresenter script;
        RunDialog({}, [&](CVCInstrumentTest *dialog) {
            QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("pushResultExport"))->isEnabled());
            dialog->pushResultExportClicked();
            QCOMPARE(dialog->ExportResult(0), 0);
        });
        QVERIFY2(script.Done(), qPrintable(script.Problems()));
        QVERIFY(script.Calls().isEmpty());
    }
};

QTEST_MAIN(TestReport)
#include "test_report.moc"
