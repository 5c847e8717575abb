/*
 * Maps numeric result codes to translated reason texts through a constant table searched at call
 * time, and builds the one reason that carries values: a page larger than the biggest custom
 * paper. That reason turns sizes from hundredths of a millimetre into locale-formatted
 * millimetres. The table holds only untranslated source texts, so each lookup translates into
 * whatever language is installed when it runs.
 */
#include "app/refusalreasons.h"

#include "app/constants.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

// A code and its untranslated source text. QT_TRANSLATE_NOOP only marks the text for extraction,
// so translation happens at lookup, not when the table is built.
struct ReasonRow {
    int code;
    const char *text;
};

// One row per code. A reader that says more about its refusal is shown with that instead of its row.
const ReasonRow kReasons[] = {
    {5001, QT_TRANSLATE_NOOP("RefusalReason", "not a standard-value file of the supported kind")},
    {70001, QT_TRANSLATE_NOOP("RefusalReason", "the file cannot be opened")},
    {70002, QT_TRANSLATE_NOOP("RefusalReason", "not well-formed XML")},
    {70004, QT_TRANSLATE_NOOP("RefusalReason", "the XML document is no chart format this program reads")},
    {70005, QT_TRANSLATE_NOOP("RefusalReason", "the chart definition is damaged or inconsistent")},
    {70006, QT_TRANSLATE_NOOP("RefusalReason", "the chart layout in the file is incomplete or inconsistent")},
    {70007, QT_TRANSLATE_NOOP("RefusalReason", "a required element is missing")},
    {70008, QT_TRANSLATE_NOOP("RefusalReason", "a field is missing or a value is out of range")},
    {70009, QT_TRANSLATE_NOOP("RefusalReason", "not an illuminant data file of a known format")},
    {70010, QT_TRANSLATE_NOOP("RefusalReason", "the illuminant data file is damaged")},
    {70011, QT_TRANSLATE_NOOP("RefusalReason", "a value that must be a number is not one")},
    {70013, QT_TRANSLATE_NOOP("RefusalReason", "not a CxF3 file of the supported kind")},
    {70014, QT_TRANSLATE_NOOP("RefusalReason", "a colour value of a CxF3 object is missing or not a number")},
    {70015, QT_TRANSLATE_NOOP("RefusalReason", "the CxF3 object list is missing or damaged")},
    {70016, QT_TRANSLATE_NOOP("RefusalReason", "the patches do not fill the pages of the layout")},
    {70017, QT_TRANSLATE_NOOP("RefusalReason", "the patches do not fill the columns of the layout")},
    {70018, QT_TRANSLATE_NOOP("RefusalReason", "the profiling tool's CGATS file cannot be read")},
    {70019, QT_TRANSLATE_NOOP("RefusalReason", "the sample names give no layout")},
    {70020, QT_TRANSLATE_NOOP("RefusalReason", "an identifier or colour value is not a number")},
    {70021, QT_TRANSLATE_NOOP("RefusalReason", "the CGATS file gives no usable chart layout")},
    {70022, QT_TRANSLATE_NOOP("RefusalReason", "the instrument information is incomplete")},
    {70023, QT_TRANSLATE_NOOP("RefusalReason", "no RGB or CMYK fields in the data format")},
    {70024, QT_TRANSLATE_NOOP("RefusalReason", "the CGATS file cannot be laid out as asked")},
    {70025, QT_TRANSLATE_NOOP("RefusalReason", "a patch identifier has no place in the ISO 12642-2 layout")},
    {10040, QT_TRANSLATE_NOOP("RefusalReason", "the export folder could not be created")},
    {60001, QT_TRANSLATE_NOOP("RefusalReason", "the settings file could not be written")},
    {100001, QT_TRANSLATE_NOOP("RefusalReason", "the page could not be made or written")},
    {100002, QT_TRANSLATE_NOOP("RefusalReason", "the image library could not write the page")},
    {130, QT_TRANSLATE_NOOP("RefusalReason", "more patches than any chart layout holds")},
};

} // namespace

QString RefusalReason(int code)
{
    // Linear search in table order, which is not sorted by code. The first row with a matching
    // code wins, so a duplicated code would show only its earlier text.
    for (const ReasonRow &row : kReasons) {
        if (row.code == code)
            return QCoreApplication::translate("RefusalReason", row.text);
    }
    return QString();
}

namespace {

// 0.01 mm as millimetres, without trailing zeros: 37000 is "370", 32950 "329.5".
QString Millimetres(qint64 hundredths)
{
    // The default locale supplies the decimal separator. Grouping is turned off so that, for
    // example, 120000 hundredths reads "1200" rather than "1,200".
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The number of decimals follows the last nonzero digits. 32955 leaves 55 after % 100 and 5
    // after % 10, so two decimals give "329.55". A negative value such as -250 leaves -50 and then
    // 0, so one decimal gives "-2.5".
    return locale.toString(double(hundredths) / 100.0, 'f', hundredths % 100 == 0 ? 0 : hundredths % 10 == 0 ? 1 : 2);
}

} // namespace

QString PageBeyondLargestPaperReason(const ChartDefinitionData::Sheet &sheet, int page)
{
    // The sheet and the limits are both formatted by Millimetres as hundredths. The page is
    // counted from 0 and shown from 1, so page 0 reads "page 1". The first arg fills %1, and the
    // four-string arg fills %2 to %5 in one pass.
    const CustomPaperSizeLimits limits = CustomPaperSize();
    return QCoreApplication::translate("RefusalReason", "page %1 is %2 × %3 mm, larger than the largest page the "
                                                        "program writes, %4 × %5 mm")
        .arg(page + 1)
        .arg(Millimetres(sheet.Width), Millimetres(sheet.Height), Millimetres(limits.maxWidth),
             Millimetres(limits.maxHeight));
}
