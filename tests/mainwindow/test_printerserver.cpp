// The printer page the upload tests start: it is waited for however late Python says it is ready, and a page that
// ends before it is ready leaves what it said as the reason.
#include "printerserver.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestPrinterServer : public QObject
{
    Q_OBJECT

private slots:
    // Python's start made slow, or failing, by a site hook that every interpreter reads first.
    void startWaitsForThePage_data()
    {
        QTest::addColumn<QByteArray>("hook");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<QByteArray>("said"); // part of Output
        // Past the 10 s a start was once given: the lateness is what is tested, so it is a time.
        QTest::newRow("python starts late") << QByteArray("import time\ntime.sleep(12)\n") << true
                                            << QByteArray("ready 30091");
        // What a failing interpreter says goes to its error output.
        QTest::newRow("python ends first")
            << QByteArray("import os, sys\nsys.stderr.write('no interpreter today\\n')\nsys.stderr.flush()\nos._exit(3)\n")
            << false << QByteArray("no interpreter today");
    }
    void startWaitsForThePage()
    {
        QFETCH(QByteArray, hook);
        QFETCH(bool, ready);
        QFETCH(QByteArray, said);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile site(dir.filePath(QStringLiteral("sitecustomize.py")));
        QVERIFY(site.open(QIODevice::WriteOnly) && site.write(hook) == hook.size());
        site.close();
        const QByteArray pythonPath = qgetenv("PYTHONPATH");
        qputenv("PYTHONPATH", QFile::encodeName(dir.path()));
        bool started = false;
        QByteArray output;
        {
            PrinterServer server;
            started = server.Start(QStringLiteral("sentence0"), dir.filePath(QStringLiteral("report.json")));
            output = server.Output();
        }
        if (pythonPath.isNull())
            qunsetenv("PYTHONPATH");
        else
            qputenv("PYTHONPATH", pythonPath);
        QVERIFY2(output.contains(said), output.constData());
        QCOMPARE(started, ready);
    }
};

QTEST_GUILESS_MAIN(TestPrinterServer)
#include "test_printerserver.moc"
