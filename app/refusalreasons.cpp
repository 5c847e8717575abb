#include "app/refusalreasons.h"

#include <QCoreApplication>

namespace {

struct ReasonRow {
    int code;
    const char *text;
};

// One row per code, translated in the context "RefusalReason".
const ReasonRow kReasons[] = {
    {10040, QT_TRANSLATE_NOOP("RefusalReason", "the export folder could not be created")},
    {60001, QT_TRANSLATE_NOOP("RefusalReason", "the settings file could not be written")},
    {100001, QT_TRANSLATE_NOOP("RefusalReason", "the page could not be made or written")},
    {100002, QT_TRANSLATE_NOOP("RefusalReason", "the image library could not write the page")},
};

} // namespace

QString RefusalReason(int code)
{
    for (const ReasonRow &row : kReasons) {
        if (row.code == code)
            return QCoreApplication::translate("RefusalReason", row.text);
    }
    return QString();
}
