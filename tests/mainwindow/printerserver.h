#pragma once
// The printer page script (tests/files/tools/printer_server.py) on the printers' upload port, so the URL the
// uploader builds reaches it. Tests that start it hold the printer port's resource lock.

#include "tests/gui/steplimit.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QString>

class PrinterServer
{
public:
    // mode "sentence0" answers with the success page, "sentence1" with the failure page; every request is written
    // to report as JSON. Waits for the page's "ready" line however long Python takes to start on a busy machine;
    // only a hang ends the wait. A page that ends first leaves what it said as Output.
    bool Start(const QString &mode, const QString &report)
    {
        m_report = report;
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.start(QStringLiteral("python3"),
                        {QStringLiteral(VAREMO_PRINTER_SERVER), mode, report, QStringLiteral("30091")});
        WaitForState([this] { return m_process.canReadLine() || m_process.state() == QProcess::NotRunning; },
                     QStringLiteral("the printer page's \"ready\""));
        m_output = m_process.canReadLine() ? m_process.readLine().trimmed() : m_process.readAll().trimmed();
        if (m_output != "ready 30091" && m_process.state() == QProcess::NotRunning) {
            const QByteArray rest = m_process.readAll().trimmed();
            m_output += (rest.isEmpty() ? "" : "\n" + rest) +
                        QStringLiteral(" (ended: %1)")
                            .arg(m_process.error() == QProcess::FailedToStart ? m_process.errorString()
                                                                             : QString::number(m_process.exitCode()))
                            .toUtf8();
        }
        return m_output == "ready 30091";
    }
    QByteArray Output() const { return m_output; }
    QJsonArray Requests() const
    {
        QFile file(m_report);
        return QJsonDocument::fromJson(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()).array();
    }
    ~PrinterServer()
    {
        m_process.kill();
        m_process.waitForFinished(StepLimit::DefaultLimitMs());
    }

private:
    QProcess m_process;
    QString m_report;
    QByteArray m_output;
};
