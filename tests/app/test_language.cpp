// The language choice file, the translation file name and the language list, and a translation reaching the
// message tables through the program's start-up.
#include "app/language.h"
#include "app/messagetables.h"
#include "app/startup.h"
#include "app/storeconventions.h"
#include "app/widgets/uipresenter.h"
#include "pipeguard.h"
#include "qtsingleapplication.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMainWindow>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Window boxes of a run show nothing, so none can block it.
class QuietPresenter : public CUiPresenter
{
public:
    void ShowRecord(QWidget *, const RecordBox &) override {}
    // A nested dialog is not run: its first tab's text is kept, as the user would see it.
    int Exec(QDialog *dialog) override
    {
        if (const auto *tabs = dialog->findChild<QTabWidget *>())
            firstTab = tabs->tabText(0);
        return QDialog::Rejected;
    }
    QString firstTab;
};
QuietPresenter g_quiet;

void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestLanguage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QTemporaryDir m_program;

private slots:
    void init()
    {
        // A fresh data root for every case.
        qputenv("XDG_DATA_HOME", (m_home.path() + QLatin1Char('/') + QString(QTest::currentTestFunction()) +
                                  QLatin1Char('/') + QString(QTest::currentDataTag()))
                                     .toLocal8Bit());
        QDir().mkpath(AppDataDir());
    }

    void choiceFile_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("code");
        QTest::newRow("missing") << false << QByteArray() << QStringLiteral("eng");
        QTest::newRow("empty") << true << QByteArray() << QString();
        QTest::newRow("word") << true << QByteArray("jpn") << QStringLiteral("jpn");
        QTest::newRow("first word") << true << QByteArray("  fra\nspa\n") << QStringLiteral("fra");
    }

    void choiceFile()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, content);
        QFETCH(QString, code);
        if (present)
            WriteFile(CLanguage::ChoiceFilePath(), content);
        CLanguage language(nullptr, m_program.path());
        QCOMPARE(language.GetLanguageCode(), code);
        QCOMPARE(language.GetDefaultLanguageCode(), QStringLiteral("eng"));
        const QString expected = m_program.path() + QStringLiteral("/") + QCoreApplication::applicationName() +
                                 QStringLiteral("_") + code;
        QCOMPARE(language.GetTranslationFileName(), expected);
        if (code.isEmpty()) {
            // "Varemo_" names no translation, so none would be installed.
            QVERIFY(language.GetTranslationFileName().endsWith(QLatin1Char('_')));
            QTranslator translator;
            QVERIFY(!translator.load(language.GetTranslationFileName(), QString(), QString(), QString()));
        }
    }

    void writeThenRead()
    {
        CLanguage language(nullptr, m_program.path());
        language.SetLanguageCode(QStringLiteral("cl3"));
        QVERIFY(language.Write());
        QCOMPARE(ReadFile(CLanguage::ChoiceFilePath()), QByteArray("cl3"));
        language.SetLanguageCode(QStringLiteral("de"));
        language.Read();
        QCOMPARE(language.GetLanguageCode(), QStringLiteral("cl3"));

        // A directory where the file must be written.
        QFile::remove(CLanguage::ChoiceFilePath());
        QDir().mkpath(CLanguage::ChoiceFilePath());
        QVERIFY(!language.Write());
    }

    // A pipe or a link to a device in place of the choice file: read as missing without waiting, never written.
    void choiceFileNotRegular_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("pipe") << true;
        QTest::newRow("device") << false;
    }

    void choiceFileNotRegular()
    {
        QFETCH(bool, pipe);
        const QString path = CLanguage::ChoiceFilePath();
        const QByteArray native = QFile::encodeName(path);
        if (pipe)
            QCOMPARE(mkfifo(native.constData(), 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        PipeOpenGuard guard(native);
        CLanguage language(nullptr, m_program.path());
        QVERIFY2(!guard.Done(), "the read waited on the pipe");
        QCOMPARE(language.GetLanguageCode(), QStringLiteral("eng"));
        QVERIFY(!language.Write());
        const QFileInfo info(path);
        QCOMPARE(info.isSymLink(), !pipe);
        QVERIFY(info.exists() && !info.isFile());
    }

    // A choice file of any size is refused by its size: no more of it is read than a choice can hold, the file is
    // kept aside at the start and the program starts in English. (What such a start costs is bench_store_reads' to time.)
    void hugeChoiceFile_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("sparse");
        QTest::newRow("2 GB, sparse") << (qint64(2) << 30) << true;
        QTest::newRow("64 MB, one word") << (qint64(64) << 20) << false;
    }

    void hugeChoiceFile()
    {
        QFETCH(qint64, size);
        QFETCH(bool, sparse);
        const auto start = [] {
            CUiPresenter::Install(&g_quiet);
            const int code = RunApplication(
                *qobject_cast<QtSingleApplication *>(qApp), [](int, const ErrorMessageRecord &) {},
                [](int step) {
                    if (step == kStepEventLoop)
                        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
                },
                QStringLiteral(VAREMO_BIN_DIR));
            CUiPresenter::Install(nullptr);
            return code;
        };
        QCOMPARE(start(), 0); // the first run copies the initial data

        const QString path = CLanguage::ChoiceFilePath();
        const auto removeAll = qScopeGuard([&path] {
            QFile::remove(path);
            for (const QString &kept : QDir(AppDataDir()).entryList({"Language.bin.*"}, QDir::Files))
                QFile::remove(AppDataDir() + "/" + kept);
        });
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (sparse) {
                QVERIFY(file.resize(size));
            } else {
                const QByteArray block(1 << 20, 'a');
                for (qint64 done = 0; done < size; done += block.size())
                    QCOMPARE(file.write(block), qint64(block.size()));
            }
        }
        // The bytes this process has read through the system, all files and pipes together.
        const auto bytesRead = [] {
            QFile io(QStringLiteral("/proc/self/io"));
            if (!io.open(QIODevice::ReadOnly))
                return qint64(-1);
            for (const QByteArray &line : io.readAll().split('\n'))
                if (line.startsWith("rchar:"))
                    return line.mid(6).trimmed().toLongLong();
            return qint64(-1);
        };
        const qint64 before = bytesRead();
        QVERIFY(before >= 0);
        const CLanguage reader(nullptr, m_program.path());
        const qint64 read = bytesRead() - before;
        QCOMPARE(reader.GetLanguageCode(), QStringLiteral("eng"));
        // The read stops at the 4 KiB a choice file may hold (the count also takes in the read of /proc/self/io
        // itself, a few hundred bytes).
        QVERIFY2(read <= 4096 + 1024, qPrintable(QString::number(read)));

        QCOMPARE(start(), 0);
        const QStringList kept = QDir(AppDataDir()).entryList({"Language.bin.damaged-*"}, QDir::Files);
        QCOMPARE(kept.size(), 1);
        QCOMPARE(QFileInfo(AppDataDir() + "/" + kept.first()).size(), size);
        QVERIFY(!QFileInfo::exists(path));
        QCOMPARE(CLanguage(nullptr, m_program.path()).GetLanguageCode(), QStringLiteral("eng"));
        BuildMessageTables();
    }

    void languageList()
    {
        QTemporaryDir program;
        for (const char *name : {"Varemo_jpn.qm", "Varemo_cl1.qm", "Varemo_jpn.ts", "Other_fra.qm"})
            WriteFile(program.path() + QLatin1Char('/') + QLatin1String(name), QByteArray("x"));
        CLanguage language(nullptr, program.path());
        QCOMPARE(language.GetLanguageList(),
                 QStringList({QStringLiteral("ja(Japanese):jpn"), QStringLiteral("Custom Language1:cl1")}));
    }

    void translationReachesMessageTables()
    {
        QTemporaryDir program;
        QVERIFY(QFile::copy(QStringLiteral(FIXTURE_QM), program.path() + QStringLiteral("/Varemo_cl2.qm")));
        WriteFile(CLanguage::ChoiceFilePath(), QByteArray("cl2"));

        QString shownAfterStart;
        QStringList list;
        CUiPresenter::Install(&g_quiet);
        const int code = RunApplication(
            *qobject_cast<QtSingleApplication *>(qApp), [](int, const ErrorMessageRecord &) {},
            [&](int step) {
                if (step != kStepEventLoop)
                    return;
                shownAfterStart = FindMessageRecord(2).text;
                list = CLanguage(nullptr, program.path()).GetLanguageList();
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            },
            program.path());
        CUiPresenter::Install(nullptr);
        QCOMPARE(code, 0);
        QCOMPARE(shownAfterStart, QStringLiteral("Die Datei konnte nicht gespeichert werden."));
        QCOMPARE(list, QStringList(QStringLiteral("Custom Language2:cl2")));
        // The translator went with the run.
        BuildMessageTables();
        QCOMPARE(FindMessageRecord(2).text, QStringLiteral("Failed to save the file."));
    }

    // Every shipped translation file loads, and each but English (the source language) translates the menus.
    void shippedFilesLoad()
    {
        for (const char *code : {"eng", "jpn", "zho", "deu", "fra", "spa", "ita", "pol", "rus", "por"}) {
            QTranslator translator;
            const QString file = QStringLiteral(VAREMO_BIN_DIR "/Varemo_") + QLatin1String(code);
            QVERIFY2(translator.load(file) && !translator.isEmpty(), code);
            const QString menu = translator.translate("MainWindow", "File(&F)");
            QVERIFY2(qstrcmp(code, "eng") == 0 ? menu.isEmpty() : !menu.isEmpty(), code);
            // An instrument's connection state reads as a state, not as the menu's command.
            if (qstrcmp(code, "eng") != 0)
                for (const char *word : {"Connect", "Disconnect"})
                    QVERIFY2(translator.translate("CVCIlluminantSetting", word) !=
                                 translator.translate("MainWindow", word),
                             code);
        }
    }

    // The shipped translations: chosen and started with, the menus and the numbered messages are in that language,
    // and the Language box offers the ten languages in table order, each by its own name and its English name.
    void shippedLanguages_data()
    {
        QTest::addColumn<QString>("code");
        for (const char *code : {"jpn", "deu", "rus", "zho", "por"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void shippedLanguages()
    {
        QFETCH(QString, code);
        const QString program = QStringLiteral(VAREMO_BIN_DIR);
        QTranslator expected;
        QVERIFY(expected.load(program + QStringLiteral("/Varemo_") + code));
        WriteFile(CLanguage::ChoiceFilePath(), code.toLatin1());

        QStringList menus;
        QString message;
        QStringList list;
        QString qtYes;
        QFont uiFont;
        CUiPresenter::Install(&g_quiet);
        const int result = RunApplication(
            *qobject_cast<QtSingleApplication *>(qApp), [](int, const ErrorMessageRecord &) {},
            [&](int step) {
                if (step != kStepEventLoop)
                    return;
                for (QWidget *window : QApplication::topLevelWidgets())
                    if (auto *main = qobject_cast<QMainWindow *>(window))
                        for (const QAction *action : main->menuBar()->actions())
                            menus << action->text();
                message = FindMessageRecord(2).text;
                list = CLanguage(nullptr, program).GetLanguageList();
                qtYes = QCoreApplication::translate("QPlatformTheme", "&Yes");
                uiFont = QApplication::font();
                for (QWidget *window : QApplication::topLevelWidgets())
                    if (auto *action = window->findChild<QAction *>(QStringLiteral("actionMeasureOptionSetting")))
                        action->trigger();
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
            },
            program);
        CUiPresenter::Install(nullptr);
        QCOMPARE(result, 0);
        const QString file = expected.translate("MainWindow", "File(&F)");
        QVERIFY(!file.isEmpty() && file != QLatin1String("File(&F)"));
        QVERIFY2(menus.contains(file), qPrintable(menus.join(QLatin1Char(' '))));
        const QString saveFailed = expected.translate("QObject", "Failed to save the file.");
        QVERIFY(!saveFailed.isEmpty());
        QCOMPARE(message, saveFailed);
        // The settings dialog opened from the menu.
        const QString optionTab = expected.translate("SettingDialog", "Measurement Option");
        QVERIFY(!optionTab.isEmpty() && optionTab != QLatin1String("Measurement Option"));
        QCOMPARE(g_quiet.firstTab, optionTab);
        g_quiet.firstTab.clear();

        QCOMPARE(list.size(), 10);
        const QStringList codes = {"eng", "jpn", "zho", "deu", "fra", "spa", "ita", "pol", "rus", "por"};
        const QStringList english = {"English", "Japanese", "Simplified Chinese", "German", "French",
                                     "Spanish", "Italian", "Polish", "Russian", "Portuguese"};
        for (int row = 0; row < codes.size(); ++row) {
            const QString name = expected.translate("CLanguage", qPrintable(english[row]));
            QVERIFY2(list[row].endsWith(QLatin1Char('(') + name + QStringLiteral("):") + codes[row]),
                     qPrintable(list[row]));
        }
        QVERIFY2(list[1].startsWith(QStringLiteral("日本語(")), qPrintable(list[1]));
        QVERIFY2(list[7].startsWith(QStringLiteral("Polski(")), qPrintable(list[7]));
        QVERIFY2(list[8].startsWith(QStringLiteral("Русский(")), qPrintable(list[8]));
        // Qt's own buttons and dialogs speak the language too.
        QVERIFY2(!qtYes.isEmpty() && qtYes != QLatin1String("&Yes"), qPrintable(qtYes));
        BuildMessageTables();

        // Latin and Cyrillic quotes in their own widths, not as full-width CJK glyphs; Japanese and Chinese in a
        // CJK font.
        const QFontMetricsF metrics(uiFont);
        const qreal em = metrics.horizontalAdvance(QChar(0x65E5));
        const bool cjk = code == QLatin1String("jpn") || code == QLatin1String("zho");
        if (!cjk) {
            for (const QChar quote : {QChar(0x201E), QChar(0x201C)})
                QVERIFY2(metrics.horizontalAdvance(quote) < em / 2,
                         qPrintable(QStringLiteral("%1 in %2").arg(quote).arg(QFontInfo(uiFont).family())));
        } else {
            QVERIFY2(metrics.horizontalAdvance(QChar(0x201C)) > em * 0.9, qPrintable(QFontInfo(uiFont).family()));
        }
    }
};

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    QtSingleApplication app(QStringLiteral("VaremoLanguageTest"), argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Varemo"));
    QCoreApplication::setOrganizationName(QStringLiteral("VELMAR OSTRAND"));
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_language.moc"
