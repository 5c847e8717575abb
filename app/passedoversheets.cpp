#include "app/passedoversheets.h"

#include "app/partfile.h"
#include "app/storeio.h"
#include "app/texthelpers.h"

#include <QFile>

#include <cerrno>

namespace {

// A little above the largest log written: kMaxEntries lines of a long reason each.
constexpr qint64 kMaxLogBytes = qint64(CPassedOverSheets::kMaxEntries) * 2048;
const QLatin1Char kSeparator('\t');

// Tabs and line ends would split a field or an entry.
QString OneLine(const QString &text)
{
    QString line = text;
    for (QChar &c : line) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return line;
}

bool ParseLine(const QString &line, PassedOverSheet *sheet)
{
    const QStringList fields = line.split(kSeparator);
    if (fields.size() != 5)
        return false;
    bool pageOk = false, pagesOk = false;
    sheet->time = QDateTime::fromString(fields.at(0), Qt::ISODate);
    sheet->chart = fields.at(1);
    sheet->page = fields.at(2).toInt(&pageOk);
    sheet->pages = fields.at(3).toInt(&pagesOk);
    sheet->reason = fields.at(4);
    return sheet->time.isValid() && pageOk && pagesOk;
}

} // namespace

CPassedOverSheets::CPassedOverSheets(const QString &path) : m_path(path)
{
    Read();
}

void CPassedOverSheets::Read()
{
    QFile file(m_path);
    int openError = 0;
    if (!Store::OpenRegularFile(file, QIODevice::ReadOnly, &openError)) {
        // No log yet is the usual start; anything else in its place is not this program's to replace.
        m_writable = openError == ENOENT && !Store::NotRegularFileAt(m_path);
        return;
    }
    if (file.size() > kMaxLogBytes) {
        m_writable = false;
        return;
    }
    const QByteArray bytes = file.read(kMaxLogBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        m_writable = false;
        return;
    }
    QList<PassedOverSheet> entries;
    for (const QString &line : QString::fromUtf8(bytes).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        PassedOverSheet sheet;
        if (!ParseLine(line, &sheet)) {
            m_writable = false;
            return;
        }
        entries.append(sheet);
    }
    m_entries = entries.mid(qMax(0, entries.size() - kMaxEntries));
}

bool CPassedOverSheets::Add(const PassedOverSheet &sheet, QString *failure)
{
    m_entries.append(sheet);
    if (m_entries.size() > kMaxEntries)
        m_entries.removeFirst();
    if (!m_writable) {
        if (failure)
            *failure = PathFailure(m_path, QStringLiteral("not a log this program could read"));
        return false;
    }
    QByteArray bytes;
    for (const PassedOverSheet &entry : m_entries) {
        const QStringList fields = {entry.time.toString(Qt::ISODate), OneLine(entry.chart),
                                    QString::number(entry.page), QString::number(entry.pages), OneLine(entry.reason)};
        bytes += fields.join(kSeparator).toUtf8() + '\n';
    }
    return WriteThroughPartFile(m_path, bytes, 1, 1, failure) == 0;
}
