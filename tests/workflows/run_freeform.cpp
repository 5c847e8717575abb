// A printed page measured without a chart definition: the chart scanner finds the patches itself, each sheet
// becomes a recognition measurement, and two of them are registered as one new chart definition.
#include "workflowruns.h"
#include "workflowsteps.h"

#include "app/documentfiles.h"
#include "app/recordhelpers.h"
#include "app/storeconventions.h"
#include "mainwindow/vcmainwindow.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QTreeWidget>

#include <cmath>

namespace {

// Drives the main window through a freeform recognition run. A CSV chart is opened and saved as a
// TIFF page, no chart is checked, the freeform entry is made current, and the page is fed to the
// scanner twice. Each fed sheet must add a recognition item whose stored measurement holds the
// CSV's non-white patches in printed order. Both items are then registered as a two-sheet chart
// and compared with their recognition files. The disk helpers return an empty string when the data
// agrees, or a message naming the file or the difference.
const char kFreeform[] = "<Freeform Chart>";
// The top-level name the opened CSV gets in the chart tree; the run waits for an item of this
// name.
const QString kChartName = QStringLiteral("chart_list");
// The filters are handed to AnswerFileDialog together with the path to choose.
const QString kCsvFilter = QStringLiteral("csv File (*.csv)");
const QString kTiffFilter = QStringLiteral("tiff File (*.tiff)");
// An incomplete recognition item must carry this background in all four columns; a complete one
// must carry none.
const QColor kIncompleteColour(239, 182, 197);

// findChild searches recursively by object name and gives null when no tree has that name, which
// the run's first check catches.
QTreeWidget *Tree(CVCMainWindow *window, const char *name)
{
    return window->findChild<QTreeWidget *>(QLatin1String(name));
}

// Tree items keep their record's id in column 0 under Qt::UserRole; -1 stands for data that is
// missing or is not a number.
int ItemId(const QTreeWidgetItem *item)
{
    bool ok = false;
    const int id = item->data(0, Qt::UserRole).toInt(&ok);
    return ok ? id : -1;
}

// The weights sum to 1, so white (255,255,255) gives 255 and black gives 0; green weighs most:
// (0,255,0) gives 182.4 against 54.2 for (255,0,0).
double Luma(double r, double g, double b)
{
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

// The patches of the CSV chart the scanner can tell from white paper, in the chart's order, and which of them is
// the lightest.
struct PrintedPatches {
    int count = 0;
    int lightest = -1;
};

PrintedPatches ReadPrintedPatches(const QString &csvPath)
{
    // When the file does not open, count stays 0 and lightest stays -1, so the run's expectation
    // of 11 and 2 fails.
    PrintedPatches printed;
    QFile file(csvPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return printed;
    // Starts below any luma of non-negative channels, so the first kept row always becomes the
    // lightest.
    double lightest = -1;
    file.readLine(); // the header
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split(',');
        // Rows without exactly four fields, and pure white rows, are skipped without advancing
        // count, so indices count printed patches only. For rows (0,0,0), (255,255,255),
        // (200,200,0): index 0 has luma 0, white is skipped, and index 1 has luma 185.6, giving
        // count 2 and lightest 1.
        if (fields.size() != 4 || (fields[1] == "255" && fields[2] == "255" && fields[3] == "255"))
            continue;
        const double luma = Luma(fields[1].toInt(), fields[2].toInt(), fields[3].toInt());
        // A strict comparison keeps the earlier patch when two lumas are equal.
        if (luma > lightest) {
            lightest = luma;
            printed.lightest = printed.count;
        }
        ++printed.count;
    }
    return printed;
}

// Same rule as ReadPrintedPatches, applied to measured records: ties keep the earlier record, and
// no records gives -1. Comparing the result with the CSV's lightest index checks the order of the
// records.
int LightestRecord(const MeasurementData &measured)
{
    int lightest = -1;
    for (int i = 0; i < measured.RecordCount; ++i) {
        const float *rgb = measured.Records[i].ColorValue;
        // best is null only on the first record, which is then taken unconditionally.
        const float *best = lightest >= 0 ? measured.Records[lightest].ColorValue : nullptr;
        if (!best || Luma(rgb[0], rgb[1], rgb[2]) > Luma(best[0], best[1], best[2]))
            lightest = i;
    }
    return lightest;
}

// A box nobody expects: its text is kept and it is closed, so that the walk fails instead of blocking.
class UnexpectedBox
{
public:
    // The ModalAnswer calls this lambda with the modal that came; a QMessageBox leaves its text,
    // any other widget its window title.
    UnexpectedBox()
        : m_answer([this](QWidget *modal) {
              auto *box = qobject_cast<QMessageBox *>(modal);
              m_text = box ? box->text() : modal->windowTitle();
          })
    {
    }
    QString Problem() const
    {
        // Empty while no modal has come, so the run's waits keep going; once one has come, the
        // message ends the wait and fails the following WF_DO.
        return m_answer.Came() ? QStringLiteral("unexpected box \"%1\"").arg(m_text) : QString();
    }

private:
    // Declared before m_answer, so it is destroyed after it, and the answer that writes it is gone
    // first.
    QString m_text;
    ModalAnswer m_answer;
};

// Checks all four columns: a valid colour needs a solid brush of exactly that colour in each, and
// an invalid QColor needs no brush in any.
bool HasBackground(const QTreeWidgetItem *item, const QColor &colour)
{
    for (int column = 0; column < 4; ++column) {
        const QBrush brush = item->background(column);
        if (colour.isValid() ? brush.style() != Qt::SolidPattern || brush.color() != colour
                             : brush.style() != Qt::NoBrush)
            return false;
    }
    return true;
}

// The documents as the store left them on disk.
QString ChartFolder()
{
    // The chart and recognition files are read straight from this folder, not through the window.
    return AppDataDir() + QStringLiteral("/Chart");
}

// Pads to five digits with zeros: 7 becomes "00007"; arg pads but never cuts, so 123456 keeps six
// digits.
QString Numbered(int number)
{
    return QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0'));
}

// Owns one chart read: the destructor frees the chart data with ClearChartDefinitionData, so each
// object is read into once.
struct ChartOnDisk {
    ChartDesigData record;
    ChartDefinitionDataSheets chart;
    ~ChartOnDisk() { ClearChartDefinitionData(&chart); }
};

// Frees both the chart and the measurement that one recognition read fills.
struct RecognitionOnDisk {
    ChartRecogData record;
    ChartDefinitionDataSheets chart;
    MeasurementDataSheets measurement;
    ~RecognitionOnDisk()
    {
        ClearChartDefinitionData(&chart);
        ClearMeasureFileData(&measurement);
    }
};

QString ReadChart(int id, ChartOnDisk *disk)
{
    // For id 3 this is <ChartFolder>/00003.vrchart; any nonzero reader result becomes a message
    // carrying the path and the code.
    const QString path = ChartFolder() + QLatin1Char('/') + Numbered(id) + QStringLiteral(".vrchart");
    const int result = ReadChartFile(&disk->record, &disk->chart, path);
    return result == 0 ? QString() : QStringLiteral("chart file %1 not read (%2)").arg(path).arg(result);
}

// Recognition measurements live in the chart folder numbered 0 of the data group.
QString ReadRecognition(int id, RecognitionOnDisk *disk)
{
    const QString file = QStringLiteral("/00000/") + Numbered(id) + QStringLiteral(".vrmeas");
    // Groups are tried in listing order. The first one holding the file decides the result, even
    // when the read fails, and later groups are not tried.
    for (const QString &group : QDir(ChartFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = ChartFolder() + QLatin1Char('/') + group + file;
        if (!QFile::exists(path))
            continue;
        const int result = ReadRecognitionFile(&disk->record, &disk->chart, &disk->measurement, path);
        return result == 0 ? QString() : QStringLiteral("recognition file %1 not read (%2)").arg(path).arg(result);
    }
    // Reached only when no group holds the numbered file.
    return QStringLiteral("no recognition file for id %1").arg(id);
}

// A registered page carries the recognised layout and, as defined colours, the colours measured on that sheet.
QString PageMatchesRecognition(const ChartDefinitionData::Sheet &page, const RecognitionOnDisk &recognition,
                               int firstId)
{
    // Only the first sheet of the recognition's chart and of its measurement is compared.
    const ChartDefinitionData::Sheet &recognised = recognition.chart.Sheets[0];
    const MeasurementData &measured = recognition.measurement.Sheets[0];
    // The patch count must agree three ways: registered page, recognised layout and measured
    // records.
    if (page.PatchCount != recognised.PatchCount || page.PatchCount != measured.RecordCount)
        return QStringLiteral("%1 patches for %2 recognised and %3 measured")
            .arg(page.PatchCount)
            .arg(recognised.PatchCount)
            .arg(measured.RecordCount);
    if (page.AreaCount != recognised.AreaCount || page.Width != recognised.Width || page.Height != recognised.Height)
        return QStringLiteral("the page's layout is not the recognised one");
    for (int i = 0; i < page.PatchCount; ++i) {
        const ChartDefinitionData::PatchColor &patch = page.Patches[i];
        // Ids run on across pages. With 11 patches, page 1 starts at 12, so its patch i must have
        // id 12+i, as well as the recognised area, row and column.
        if (patch.ID != firstId + i || patch.Area != recognised.Patches[i].Area ||
            patch.Row != recognised.Patches[i].Row || patch.Column != recognised.Patches[i].Column)
            return QStringLiteral("patch %1 is not the recognised patch").arg(i);
        for (int c = 0; c < 3; ++c) {
            // Measured values are clamped to 0..255 and half a unit is allowed. A measured 257.0
            // expects 255, so a saved 254.6 passes and 254.4 fails.
            const float expected = qBound(0.0f, measured.Records[i].ColorValue[c], 255.0f);
            if (std::fabs(patch.ColorValue[c] - expected) > 0.5f)
                return QStringLiteral("patch %1 has %2 in channel %3, measured %4")
                    .arg(i)
                    .arg(double(patch.ColorValue[c]))
                    .arg(c)
                    .arg(double(expected));
        }
    }
    return QString();
}

} // namespace

void RunFreeform(WorkflowRun &run)
{
    // The chart CSV comes from the main window's data folder; the TIFF is written into the run's
    // work folder.
    const QString csv = QStringLiteral(VAREMO_MAINWINDOW_DATA "/chart_list.csv");
    const PrintedPatches printed = ReadPrintedPatches(csv);
    const int printedPatches = printed.count;
    const QString tiff = run.WorkDir() + QStringLiteral("/freeform_page.tiff");
    // The walk runs in this lambda against the main window; Start gives the program's exit code,
    // checked once it has ended.
    const int result = run.Start([&](CVCMainWindow *window) {
        QTreeWidget *charts = Tree(window, "treeDesignation");
        QTreeWidget *recognition = Tree(window, "treeRecognition");
        WF_VERIFY(run, charts && recognition);
        // A fixed expectation of the CSV (eleven printed patches, the third the lightest), so a
        // changed CSV fails here before any scanning.
        WF_VERIFY(run, printedPatches == 11 && printed.lightest == 2);

        run.Step(QStringLiteral("open the CSV chart"));
        {
            QString problem;
            // The answer is set up before the menu action, so the file dialog the action opens is
            // answered with the CSV; any answering failure lands in problem.
            ModalAnswer open([&](QWidget *dialog) { problem = AnswerFileDialog(dialog, csv, kCsvFilter); });
            WF_DO(run, TriggerMenu(window, "menuFile", "actionFileOpen"));
            WF_DO(run, problem);
            WF_DO(run, open.Problem());
        }
        WF_WAIT(run, TopLevelNamed(charts, kChartName));
        QTreeWidgetItem *chart = TopLevelNamed(charts, kChartName);
        WF_VERIFY(run, charts->topLevelItemCount() == 1);
        // Column 2 must read 12, while only 11 of the CSV's patches are counted as printed.
        WF_VERIFY(run, chart->text(2) == QLatin1String("12"));
        ChartOnDisk imported;
        WF_DO(run, ReadChart(ItemId(chart), &imported));
        // The imported chart has one sheet and no barcode; its sheet size is kept for the
        // comparison at the end.
        WF_VERIFY(run, imported.chart.SheetCount == 1 && imported.chart.Barcode == 0);

        run.Step(QStringLiteral("save the page as TIFF"));
        // The chart is made current before its context menu is used.
        ClickItem(charts, chart);
        WF_VERIFY(run, charts->currentItem() == chart);
        {
            QString problem;
            ModalAnswer save([&](QWidget *dialog) { problem = AnswerFileDialog(dialog, tiff, kTiffFilter); });
            WF_DO(run, ContextMenuEntry(charts, chart, Tr("CVCMainWindow", "Save Tiff image data")));
            WF_DO(run, problem);
            WF_DO(run, save.Problem());
        }
        // The written page is looked for by pattern, not by its exact name; exactly one must
        // appear, and it must load as an image.
        const QStringList written =
            QDir(run.WorkDir()).entryList({QStringLiteral("freeform_page*.tiff")}, QDir::Files, QDir::Name);
        WF_VERIFY(run, written.size() == 1);
        const QString page = run.WorkDir() + QLatin1Char('/') + written.first();
        WF_VERIFY(run, !QImage(page).isNull());

        run.Step(QStringLiteral("no chart checked, freeform current"));
        // With no chart checked and the freeform entry current, the scanned sheets are recognised
        // freeform.
        for (int i = 0; i < charts->topLevelItemCount(); ++i)
            WF_VERIFY(run, charts->topLevelItem(i)->checkState(0) == Qt::Unchecked);
        // Item 0 is the freeform entry; each recognised sheet is appended after it.
        QTreeWidgetItem *freeform = recognition->topLevelItem(0);
        WF_VERIFY(run, freeform && freeform->text(0) == Tr("MainWindow", kFreeform));
        ClickItem(recognition, freeform);
        WF_VERIFY(run, recognition->currentItem() == freeform);
        WF_VERIFY(run, !charts->currentItem());

        run.Step(QStringLiteral("connect"));
        WF_DO(run, ConnectScanner(run, window));

        for (int sheet = 1; sheet <= 2; ++sheet) {
            run.Step(QStringLiteral("sheet %1 recognised").arg(sheet));
            // A fresh box watcher per sheet, alive only while that sheet is processed.
            UnexpectedBox box;
            WF_DO(run, run.FeedSheet(page));
            // The wait ends on the new item or on a box; a box then fails the step through
            // Problem.
            WF_WAIT(run, recognition->topLevelItemCount() == 1 + sheet || box.Problem().size());
            WF_DO(run, box.Problem());
            // The new item is the current one.
            WF_VERIFY(run, recognition->currentItem() == recognition->topLevelItem(sheet));
        }
        WF_DO(run, run.Shoot(QStringLiteral("freeform_01_recognised")));

        run.Step(QStringLiteral("recognition items"));
        // Items 1 and 2 are the two recognised sheets.
        QList<QTreeWidgetItem *> measured{recognition->topLevelItem(1), recognition->topLevelItem(2)};
        QList<int> recognitionIds;
        for (QTreeWidgetItem *item : measured) {
            recognitionIds << ItemId(item);
            WF_VERIFY(run, recognitionIds.last() >= 1);
            RecognitionOnDisk stored;
            WF_DO(run, ReadRecognition(recognitionIds.last(), &stored));
            // The record count must equal the CSV's printed patches: the white one is not
            // recognised.
            WF_VERIFY(run, stored.measurement.RecordCount == printedPatches);
            // Measured in the printed order: the lightest ink is where the chart put it.
            WF_VERIFY(run, LightestRecord(stored.measurement.Sheets[0]) == printed.lightest);
            WF_VERIFY(run, item->text(2) == QString::number(stored.measurement.RecordCount));
            // Incomplete means nothing measured, or a chart patch count different from the
            // records; such an item must show kIncompleteColour, any other item no background.
            const bool incomplete =
                stored.measurement.RecordCount == 0 || stored.chart.ChartPatchCount != stored.measurement.RecordCount;
            WF_VERIFY(run, HasBackground(item, incomplete ? kIncompleteColour : QColor()));
        }
        // The two sheets were stored as separate recognitions.
        WF_VERIFY(run, recognitionIds[0] != recognitionIds[1]);

        run.Step(QStringLiteral("register both"));
        ClickItem(recognition, measured[0]);
        // Ctrl-click adds the second item to the selection; the context menu is then opened on it,
        // so it registers both.
        ClickItem(recognition, measured[1], Qt::ControlModifier);
        WF_VERIFY(run, recognition->selectedItems().size() == 2);
        {
            UnexpectedBox box;
            WF_DO(run, ContextMenuEntry(recognition, measured[1], Tr("CVCMainWindow", "Register Chart")));
            // Registration ends with a second chart item, or fails on any box.
            WF_WAIT(run, charts->topLevelItemCount() == 2 || box.Problem().size());
            WF_DO(run, box.Problem());
        }
        QTreeWidgetItem *registered = charts->topLevelItem(1);
        WF_VERIFY(run, charts->currentItem() == registered);
        WF_VERIFY(run, registered->checkState(0) == Qt::Unchecked);
        // Twice the printed patches: 22 with this CSV.
        WF_VERIFY(run, registered->text(2) == QString::number(2 * printedPatches));
        WF_DO(run, run.Shoot(QStringLiteral("freeform_02_registered")));

        run.Step(QStringLiteral("the registered chart on disk"));
        ChartOnDisk made;
        WF_DO(run, ReadChart(ItemId(registered), &made));
        WF_VERIFY(run, made.record.ChartName == registered->text(0));
        WF_VERIFY(run, made.chart.SheetCount == 2);
        WF_VERIFY(run, made.chart.ChartPatchCount == 2 * printedPatches);
        // The sheets of the new chart are combined recognitions.
        WF_VERIFY(run, made.chart.Recog == ChartDefinitionData::RecogCombine);
        for (int p = 0; p < 2; ++p) {
            RecognitionOnDisk source;
            WF_DO(run, ReadRecognition(recognitionIds[p], &source));
            // The first ids are 1 for page 0 and 1 + 11 = 12 for page 1.
            WF_DO(run, PageMatchesRecognition(made.chart.Sheets[p], source, 1 + p * printedPatches));
            // The scanner saw the whole printed page.
            const ChartDefinitionData::Sheet &printedPage = imported.chart.Sheets[0];
            // Each page's size must lie within 50 of the imported printed page's size.
            WF_VERIFY(run, std::abs(made.chart.Sheets[p].Width - printedPage.Width) <= 50);
            WF_VERIFY(run, std::abs(made.chart.Sheets[p].Height - printedPage.Height) <= 50);
        }

        run.Step(QStringLiteral("exit"));
        WF_DO(run, TriggerMenu(window, "menuFile", "actionFileClose"));
    });
    // Runs after Start returns: the walk must have run, and the program must have exited with 0.
    run.Step(QStringLiteral("program ended"));
    WF_VERIFY(run, run.WalkRan());
    WF_VERIFY(run, result == 0);
}
