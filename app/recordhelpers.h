#pragma once
// Initialising, clearing, copying, searching and checking the chart and measurement records.

#include "app/records.h"

#include <QList>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>

// New record arrays. The records come with every field zero; image bytes are left unset for a caller that
// writes them all. Like new[], a count of 0 gives an empty array and a failure throws std::bad_alloc.
std::unique_ptr<ChartDefinitionData::Sheet[]> NewChartSheets(size_t count);
std::unique_ptr<ChartDefinitionData::PatchColor[]> NewChartPatches(size_t count);
std::unique_ptr<MeasurementData[]> NewMeasurementPages(size_t count);
std::unique_ptr<MeasurementData::PatchData[]> NewMeasurementRecords(size_t count);
std::unique_ptr<unsigned char[]> NewImageBytes(size_t count);

// The record of a list (charts, measurements) with that ID; nullptr when none has it.
template <typename Record>
const Record *FindRecordById(const QList<Record> &records, int id)
{
    const auto found =
        std::find_if(records.begin(), records.end(), [id](const Record &record) { return record.ID == id; });
    return found == records.end() ? nullptr : &*found;
}

// Charts: Init and Clear both reset the record to empty, its page, patch and image arrays released.
void InitChartDefinitionData(ChartDefinitionDataSheets *chart);
void ClearChartDefinitionData(ChartDefinitionDataSheets *chart);
// Measurements: the same for a measurement record and its page entries.
void InitMeasureFileData(MeasurementDataSheets *measurement);
void ClearMeasureFileData(MeasurementDataSheets *measurement);

// One page: releases its image bytes and patch array and resets it.
void ClearSheetData(ChartDefinitionData::Sheet *sheet);
void ClearMeasurementPage(MeasurementData *page);

// Every field of a page but its two arrays, which the destination keeps.
void CopySheetFields(ChartDefinitionData::Sheet *destination, const ChartDefinitionData::Sheet &source);
// The chart's own fields without its pages: the destination is cleared first and gets page and patch count 0.
void CopyChartHeader(ChartDefinitionDataSheets *destination, const ChartDefinitionDataSheets &source);

// Deep copies: the destination is cleared first, then gets new page, patch, record and image arrays.
// An allocation failure leaves the destination cleared and passes std::bad_alloc on.
void CopySheetData(ChartDefinitionData::Sheet *destination, const ChartDefinitionData::Sheet &source);
void CopyMeasurementPage(MeasurementData *destination, const MeasurementData &source);
void CopyChartDefinitionData(ChartDefinitionDataSheets *destination, const ChartDefinitionDataSheets &source);
void CopyMeasureFileData(MeasurementDataSheets *destination, const MeasurementDataSheets &source);
// The index of the page entry that holds the 1-based chart page; -1 when none does. A run stores its pages in the
// order they were measured, which need not be the chart's.
int MeasuredEntryOfPage(const MeasurementDataSheets &measurement, int page);
// The chart as a measurement saw it: the chart's header and, for every measured page entry, a deep copy of the
// sheet of its page number (page number 0 and numbers the chart lacks take the first sheet); the patch count is
// the sum of those sheets'. The destination is cleared first.
void CopyChartForMeasurement(ChartDefinitionDataSheets *destination, const ChartDefinitionDataSheets &chart,
                             const MeasurementDataSheets &measurement);

// Fills the block handed to the chart scanner for sheet sheetIndex (zero-filled first; an index outside the
// chart leaves it all zero).
void FillSheetInfoRecord(SheetInfoRecord *record, const ChartDefinitionDataSheets &chart, int sheetIndex);
// The chart name a sheet's QR code carries, as text (the bytes FillSheetInfoRecord wrote, up to the first zero;
// a character the field's end cut left out).
QString SheetChartCode(const SheetInfoRecord &record);
// Whether a sheet's code names the chart of this name and page count, by the bytes the page writer put in the
// code: a name longer than the code's field in its encoding is cut there, even inside a character.
bool CodeNamesChart(const SheetInfoRecord &record, const QString &chartName, int sheetCount);
// The same for the name alone, whatever the record's page count.
bool CodeHoldsName(const SheetInfoRecord &record, const QString &name);

// Equal area, row and column.
bool IsSamePatchPosition(const ChartDefinitionData::PatchColor &a, const ChartDefinitionData::PatchColor &b);
bool IsSamePatchPosition(const MeasurementData::PatchData &a, const MeasurementData::PatchData &b);
// Equal words 0, 2, 3 and 4 (ID, row, column and X); area and Y take no part.
bool IsSameMeasurementKey(const MeasurementData::PatchData &a, const MeasurementData::PatchData &b);

// First record with this area, row and column, copied to *found; false (and *found untouched) when none.
bool FindChartPatch(const ChartDefinitionData::PatchColor *patches, int n, int area, int row, int column,
                    ChartDefinitionData::PatchColor *found);
bool FindPatchMeasurement(const MeasurementData::PatchData *records, int n, int area, int row, int column,
                          MeasurementData::PatchData *found);

// True when any of the instrument values is non-zero (NaN included).
bool AnyMeasuredValue(const MeasurementData::PatchData &record);

// The printable part of a page ends this far (0.01 mm) from its right and its bottom edge.
constexpr int kPrintMarginRight = 400;
constexpr int kPrintMarginBottom = 3300;

// False when an area with patches reaches past 4.00 mm from the right or 33.00 mm from the bottom of its sheet.
bool ChartFitsSheetMargins(const ChartDefinitionDataSheets &chart);

// A rectangle of a page in 0.01 mm, both ends inside; empty when an end lies before its start.
struct PageExtent {
    qint64 left = 0;
    qint64 top = 0;
    qint64 right = -1;
    qint64 bottom = -1;

    bool IsEmpty() const { return right < left || bottom < top; }
    bool Intersects(const PageExtent &other) const
    {
        return !IsEmpty() && !other.IsEmpty() && left <= other.right && other.left <= right &&
               top <= other.bottom && other.top <= bottom;
    }
};

// The patches of a grid of rows x columns at that corner, patch size and pitch; empty without patches.
PageExtent GridExtent(qint64 left, qint64 top, int rows, int columns, int patchWidth, int patchHeight, int pitchX,
                      int pitchY);
// The page writer prints a QR code's picture this far (0.01 mm) in from the code's corner, less the white inset the
// picture carries: the symbol itself begins this far in.
constexpr int kBarcodeClearZone = 1000;
// The QR code at its corner with the quiet zone around it that no patch may enter: 1 mm, less the white inset
// the code's own picture carries, on each side.
PageExtent BarcodeClearZone(qint64 left, qint64 top, qint64 width, qint64 height, int inset);
// False when the QR code reaches into the page's right or bottom margin.
bool BarcodeWithinPrintRange(qint64 left, qint64 top, qint64 width, qint64 height, qint64 pageWidth,
                             qint64 pageHeight);

// Where a chart's QR codes lie: within the print range and clear of every patch area, or not. The print range
// is checked first, as the chart editor asks.
enum class BarcodePlacement { Clear, BeyondPrintRange, OverPatches };
// codeSide gives the side (0.01 mm) the code of a page is drawn at; inset as for BarcodeClearZone. A chart
// without a QR code is Clear.
BarcodePlacement CheckBarcodePlacement(const ChartDefinitionDataSheets &chart,
                                       const std::function<int(int page)> &codeSide, int inset);

// False for a page wider or taller than the largest custom paper (CustomPaperSize), the largest page the page
// writer makes and the scanner takes.
bool PageWithinLargestPaper(const ChartDefinitionData::Sheet &sheet);
// The first page (from 0) that is not, -1 when every page is.
int FirstPageBeyondLargestPaper(const ChartDefinitionDataSheets &chart);

bool NoMeasurementConditionSelected(const Setting::MeasureConditionSetting &setting);

// Page image resolution, 150 when unknown (0).
int ImageDpiOrDefault(int dpi);

int FillWords(qint32 *words, int n, qint32 value);
int CopyWords(qint32 *destination, const qint32 *source, int n);
