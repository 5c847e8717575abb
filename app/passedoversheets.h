#pragma once
// The sheets an unattended feeder run passed over, kept as a plain-text log in the data folder so that the list
// of a night can still be read after the program closed: one line a sheet, its fields separated by tabs (time,
// the chart and page its QR code named, the page count, the reason). Only a log this program could read is ever
// written over; the newest entries are kept.

#include <QDateTime>
#include <QList>
#include <QString>

struct PassedOverSheet {
    QDateTime time;
    QString chart; // empty when no QR code was read
    int page = 0;
    int pages = 0;
    QString reason;
};

class CPassedOverSheets
{
public:
    static constexpr int kMaxEntries = 2000;

    explicit CPassedOverSheets(const QString &path);

    const QList<PassedOverSheet> &Entries() const { return m_entries; }
    // Adds the sheet and writes the log; false (the entry still listed) when the log could not be written, or
    // when the file there could not be read and so is left as it is.
    bool Add(const PassedOverSheet &sheet, QString *failure = nullptr);

private:
    void Read();

    QString m_path;
    QList<PassedOverSheet> m_entries;
    bool m_writable = true;
};
