#pragma once
// Small pieces shared by the imports of chart layouts that other tools write as XML.

#include "app/recordhelpers.h"
#include "app/records.h"
#include "app/texthelpers.h"
#include "app/unithelpers.h"
#include "files/parsehelpers.h"

#include <QDomElement>

#include <cmath>

namespace xmlchart {

constexpr int kMinPatchId = 1;
constexpr int kMaxPatchId = 9999;
// Rows x columns of one page grid; the grouping walks every cell.
constexpr qint64 kMaxGridCells = 1000000;

// What every chart import sets before reading: a millimetre chart of kind Normal, recognition Combine, no pages.
inline void ResetImportedChart(ChartDefinitionDataSheets *chart)
{
    ClearChartDefinitionData(chart);
    chart->Diameter = 1;
    chart->Recog = ChartDefinitionData::RecogCombine;
}

// Millimetres to hundredths of a millimetre, rounded half up; false when that does not fit an int.
inline bool MillimetresToFixed(double millimetres, int *fixed)
{
    int checked = 0;
    if (!FitsInt(std::floor(millimetres * 100.0 + 0.5), &checked))
        return false;
    *fixed = ToUnitFixed(0, millimetres);
    return true;
}

// A refusal's detail at an element: "line 12: Patch: " and what is wrong with it.
inline QString ElementDetail(const QDomElement &element, const QString &what)
{
    return ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "line %1: %2: %3")).arg(element.lineNumber()).arg(element.tagName(), what);
}

// A text the chart keeps (an attribute, or the element's own text when attribute is null), refused at its element
// when longer than a name may be: "line 3: Chart: ChartName is 101 characters long, more than the 100 allowed".
inline bool TextFits(const QDomElement &element, const char *attribute, const QString &text, QString *detail)
{
    const int characters = CharacterCount(text);
    if (characters <= kMaxNameLength)
        return true;
    *detail = ElementDetail(
        element,
        attribute ? ReadDetail(QT_TRANSLATE_NOOP("CIODataFile", "%1 is %2 characters long, more than the %3 allowed"))
                        .arg(QLatin1String(attribute))
                        .arg(characters)
                        .arg(kMaxNameLength)
                  : ReadDetail(QT_TRANSLATE_NOOP("CIODataFile",
                                                 "its text is %1 characters long, more than the %2 allowed"))
                        .arg(characters)
                        .arg(kMaxNameLength));
    return false;
}

inline bool IsValidPatchId(qint64 id)
{
    return id >= kMinPatchId && id <= kMaxPatchId;
}

} // namespace xmlchart
