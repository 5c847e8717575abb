#pragma once
// Which chart and page a sheet is, judged from the sheet's own evidence against what each candidate chart itself
// defines, and why not. Pure: it reads the evidence and the charts it is given; the controller asks the scanner
// for the evidence and the model acts on the decision.

#include "app/records.h"

#include "OrloSDK.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace SheetIdentity {

// How a sheet without a code lies on a chart's page: as the page itself, turned end over end, or neither.
enum class Fit { Own, Turned, None };

// The patches the scanner found on a sheet without a code when given no layout: the picture's size and each
// patch's middle (0.01 mm from the picture's top left corner), and the grid as found, which the layout warning
// words the difference by.
struct FoundPatches {
    int width = 0;
    int height = 0;
    std::vector<OrloMeasurePoint> points;
    OrloLayoutRecord grid{};
};

// True where a patch's defined colour lies so near the paper that the scanner may see paper there: every ink at
// most a tenth, or an RGB colour as light.
bool IsPale(const ChartDefinitionData::PatchColor &patch);

// How the sheet fits the page: every patch found lies in a cell of the page's own areas (one patch a cell, the
// whole sheet moved by a feeder's few millimetres at most), and every cell without one is pale.
Fit FitOnPage(const FoundPatches &found, const ChartDefinitionData::Sheet &page);

// A chart without a code the sheet may be, judged on the page it would be measured as.
struct Candidate {
    int id = 0;
    QString name;
    bool selected = false;
    Fit fit = Fit::None;
    int outcome = 0; // the grid found compared with that page (CCheckChartCoordinate), for the warning
};

struct Decision {
    enum Verdict { Take, Alike, NoChart };
    Verdict verdict = NoChart;
    int id = 0;
    // For a chart taken: CCheckChartCoordinate::Same to measure it, else the layout warning the sheet gets.
    int outcome = 0;
    QStringList names; // the charts the sheet fits alike
};

// The chart without a code the sheet is: among charts whose own layout it fits, the selected one is the user's
// word, else one must fit alone; a grid that fits only turned end over end is taken for the warning alone; where
// nothing fits, the selected chart (or the only candidate) takes the sheet for its layout warning.
Decision ChooseWithoutCode(const QList<Candidate> &candidates);

// ---- Sheets whose code was read -------------------------------------------------------------------------------

// What the list and the run make of a code: the charts whose name, page count and page (its areas and patches)
// the code fits, whether any chart carries its name and page count, and the selected chart's open run of pages
// with codes.
struct CodedSheet {
    QList<int> fitting;
    bool named = false;
    int selected = 0;
    bool runOpen = false;
    bool pageInRun = false; // the open run holds the page the code names
};

struct CodedDecision {
    enum Verdict { Take, TellByColours, Refuse };
    Verdict verdict = Refuse;
    int id = 0;
    // The sheet is the open run's next page; else that run waits aside and the sheet's chart takes it up, or
    // begins a new run where it holds this page already.
    bool continueRun = false;
    QList<int> candidates; // the charts the colours tell between, or that it fits alike
    int message = 0;       // why it is refused
};

// A sheet is measured only as the one chart and page its code names: charts that the code fits alike are told
// by the sheet's colours; a code that no chart fits is refused, as naming no chart of the list or no page of it.
CodedDecision DecideCoded(const CodedSheet &sheet);
// After the colour trials among sheet.fitting: the one chart that passed them is the sheet's; none or several,
// which one it is would be a guess.
CodedDecision DecideByColours(const CodedSheet &sheet, const QList<int> &passed);

// ---- Charts of one code and grid, told by the sheet's colours ---------------------------------------------------

// A candidate's colour-check list as the scanner takes it.
struct ColourList {
    int flag = 0; // 0: C, M, Y percent; 1: RGB 0-255
    std::vector<OrloColorCheckEntry> entries;
};

// One recognition of the sheet against a candidate's layout with a list of colours; the candidate keeps its
// place only while the scanner's colour check passes each of its trials.
struct ColourTrial {
    int candidate = 0; // index into the candidates
    ColourList list;
    bool cannotPass = false; // nothing the scanner sees could pass it: the candidate is not singled out
};

// The trials that single out each candidate: its own list whole, as the scanner checks a chart, then the patches
// where it differs from the others, each ink that differs held on the candidate's side of the midway between
// them by a clear margin (a few at a time, as the scanner lets a tenth of a list pass off). A candidate that does
// not differ from another in any ink the list carries (black is not among C, M and Y), or that lies too close
// to others, gets a trial that cannot pass: the sheet cannot single it out.
std::vector<ColourTrial> ColourTrials(const QList<ColourList> &candidates);

} // namespace SheetIdentity
