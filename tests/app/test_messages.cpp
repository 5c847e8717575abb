#include "app/messagetables.h"
#include "app/refusalreasons.h"
#include "files/iodatafile.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>
#include <QtTest>

namespace {

// Marks every text it is asked for, so a test sees which texts went through the translator and in which context.
class MarkingTranslator : public QTranslator
{
public:
    // Answers every lookup with the context in angle brackets before the untouched source text,
    // ignoring disambiguation and count: "Failed to load the file." in context QObject comes back
    // as "<QObject>Failed to load the file.". A test can therefore see both that a text was
    // translated and which context asked for it.
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        return QStringLiteral("<%1>").arg(QLatin1String(context)) + QString::fromLatin1(sourceText);
    }
    // A QTranslator with nothing loaded reports itself empty; this one must not.
    bool isEmpty() const override { return false; }
};

// Compared whole, so its wording and its double space after "again." must match the table exactly.
const QString kAdvice8 = QStringLiteral(
    "Make sure that the chart and selected defined chart satisfy recommended chart conditions and check the printing "
    "conditions, and then try taking the measurement again.  If the condition persists, contact the nearest VELMAR "
    "OSTRAND authorized service facility.");

} // namespace

class TestMessages : public QObject
{
    Q_OBJECT

private slots:
    // Runs first: nothing has built the tables yet.
    void lookupBeforeBuild();
    void tableOne();
    void quirkTexts_data();
    void quirkTexts();
    void unknownCodes_data();
    void unknownCodes();
    void matchingWarnings();
    void recognitionErrors();
    void translatedAndRebuilt();
    void refusalReasons();
};

void TestMessages::lookupBeforeBuild()
{
    // The table is still empty, yet each finder below answers with a full record.
    QVERIFY(ErrorMessageTable().isEmpty());
    const ErrorMessageRecord record = FindMessageRecord(2);
    QCOMPARE(record.code, 2);
    QCOMPARE(record.text, QStringLiteral("Failed to save the file."));
    QCOMPARE(record.flag, 1);
    // 400 is far past the table, so the finder falls back to record 61, the unknown error, with
    // its critical icon.
    const ErrorMessageRecord unknown = FindMessageRecord(400);
    QCOMPARE(unknown.code, 61);
    QCOMPARE(unknown.text, QStringLiteral("Unknown error has occurred."));
    QCOMPARE(unknown.icon, int(MessageIconCritical));
    QCOMPARE(FindRecognitionErrorRecord(6).message, QStringLiteral("Chart is too long."));
    // No matching warning has code 1; the empty answer carries code 0.
    QCOMPARE(FindMatchingWarningRecord(1).code, 0);
}

void TestMessages::tableOne()
{
    BuildMessageTables();
    const QList<ErrorMessageRecord> &table = ErrorMessageTable();
    // 66 records, codes 0 to 65, each at the index equal to its code.
    QCOMPARE(table.size(), 66);
    // Every message of the table tells of a failure or a limit: none but the empty one is mere information.
    const QSet<int> information{0};
    const QSet<int> critical{54, 61};
    const QSet<int> flagged{2, 4, 20, 21, 22, 25, 31, 52, 54, 60, 61};
    for (int i = 0; i < table.size(); ++i) {
        const ErrorMessageRecord &record = table.at(i);
        QCOMPARE(record.code, i);
        // Codes in no set get icon 2; code 54 gets 3, the same value unknownCodes expects as
        // MessageIconCritical for record 61.
        const int icon = information.contains(i) ? 1 : critical.contains(i) ? 3 : 2;
        QVERIFY2(record.icon == icon, qPrintable(QString::number(i)));
        QVERIFY2(record.flag == (flagged.contains(i) ? 1 : 0), qPrintable(QString::number(i)));
        QVERIFY2(i == 0 || !record.text.isEmpty(), qPrintable(QString::number(i)));
    }
    QVERIFY(table.at(0).text.isEmpty());
    // Message 35 and recognition error 6 say the same thing.
    QCOMPARE(table.at(35).text, FindRecognitionErrorRecord(6).message);
}

void TestMessages::quirkTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Each text must be kept byte for byte, with its trailing blank or line break; trimming or
    // reflowing a text in the table fails these rows.
    QTest::newRow("17 trailing blank") << 17 << QStringLiteral("Failed to save measurement data to printer. ");
    QTest::newRow("51 line break")
        << 51 << QStringLiteral("Check remaining disk free space.\nCheck whether disk is write-protected.");
    QTest::newRow("52 line break") << 52
                                   << QStringLiteral("reached the maximum number.\nPlease create a new data group.");
    QTest::newRow("53 line break") << 53
                                   << QStringLiteral("reached the maximum number of chart definition data.\nPlease "
                                                     "register a new chart after deleting other chart.");
    QTest::newRow("18") << 18
                        << QStringLiteral("The number of patch areas exceeds 50. Please delete patch areas so number "
                                          "is 50 or less.");
    QTest::newRow("59") << 59
                        << QStringLiteral("In order to output the measurement data, one or more measurement "
                                          "conditions need to be enabled.");
}

void TestMessages::quirkTexts()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(FindMessageRecord(code).text, text);
}

void TestMessages::unknownCodes_data()
{
    QTest::addColumn<int>("code");
    // 66 is one past the last code, 65; 75 and -1 fall on either side of the table.
    QTest::newRow("66") << 66;
    QTest::newRow("75") << 75;
    QTest::newRow("-1") << -1;
}

void TestMessages::unknownCodes()
{
    QFETCH(int, code);
    const ErrorMessageRecord record = FindMessageRecord(code);
    QCOMPARE(record.code, 61);
    QCOMPARE(record.text, QStringLiteral("Unknown error has occurred."));
    QCOMPARE(record.icon, int(MessageIconCritical));
}

void TestMessages::matchingWarnings()
{
    // Warnings are coded 2 to 4. Warnings 3 and 4 share both message and advice, and warning 2
    // shares only its advice with 3.
    QCOMPARE(MatchingWarningTable().size(), 3);
    const MessageAdviceRecord two = FindMatchingWarningRecord(2);
    const MessageAdviceRecord three = FindMatchingWarningRecord(3);
    const MessageAdviceRecord four = FindMatchingWarningRecord(4);
    QCOMPARE(two.code, 2);
    QVERIFY(two.message.startsWith(QLatin1String("The number of rows or columns")));
    QCOMPARE(two.advice, three.advice);
    QCOMPARE(three.message, four.message);
    QCOMPARE(three.advice, four.advice);
    QCOMPARE(four.code, 4);
    QVERIFY(two.message != three.message);
    // Codes outside 2 to 4, including 0, give an empty record with code 0, not a fallback as
    // FindMessageRecord does.
    for (int code : {1, 5, 0}) {
        const MessageAdviceRecord none = FindMatchingWarningRecord(code);
        QVERIFY(none.message.isEmpty() && none.advice.isEmpty());
        QCOMPARE(none.code, 0);
    }
}

void TestMessages::recognitionErrors()
{
    const QList<MessageAdviceRecord> &table = RecognitionErrorTable();
    // Eleven records coded 1 to 11; 0 and 12 are the nearest codes outside the table.
    QCOMPARE(table.size(), 11);
    for (int code = 1; code <= 11; ++code)
        QCOMPARE(FindRecognitionErrorRecord(code).code, code);
    for (int code : {0, 12}) {
        const MessageAdviceRecord none = FindRecognitionErrorRecord(code);
        QVERIFY(none.message.isEmpty() && none.advice.isEmpty());
        QCOMPARE(none.code, 0);
    }
    // The double space in "Chart  content" belongs to the stored text.
    QCOMPARE(FindRecognitionErrorRecord(3).message,
             QStringLiteral("Chart  content does not match selected defined chart."));
    QCOMPARE(FindRecognitionErrorRecord(3).advice, FindRecognitionErrorRecord(2).advice);
    QCOMPARE(FindRecognitionErrorRecord(8).advice, kAdvice8);
    // The advice of recognition error 9 is the very text of message 51, line break included.
    QCOMPARE(FindRecognitionErrorRecord(9).advice, FindMessageRecord(51).text);
    const QString advice1 = FindRecognitionErrorRecord(1).advice;
    QVERIFY(advice1.contains(
        QStringLiteral("selecting \"Do not display warning about definition data color information\" in the")));
    QVERIFY(advice1.endsWith(QStringLiteral("(See \"Settings Dialog: Measurement Option tab\" in the instruction "
                                            "manual.)")));
    QCOMPARE(FindRecognitionErrorRecord(1).message,
             QStringLiteral("Patch color/density does not match selected defined chart.\nCheck measurement points. "
                            "If they are correct, continue with measurement."));
}

void TestMessages::translatedAndRebuilt()
{
    MarkingTranslator translator;
    // Installed only while the tables are built: the texts stay marked after removal, which shows
    // that translation happens at build time and not at lookup.
    QCoreApplication::installTranslator(&translator);
    BuildMessageTables();
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(ErrorMessageTable().size(), 66);
    QCOMPARE(FindMessageRecord(3).text, QStringLiteral("<QObject>Failed to load the file."));
    // "<QObject>" is nine characters, so this checks only that the text went through the
    // translator in context QObject.
    QCOMPARE(FindMatchingWarningRecord(4).message.left(9), QStringLiteral("<QObject>"));
    QCOMPARE(FindRecognitionErrorRecord(11).advice.left(9), QStringLiteral("<QObject>"));
    QCOMPARE(FindRecognitionErrorRecord(11).message, QStringLiteral("<QObject>Unexpected error"));

    // Built again without the translator: replaced, not appended.
    BuildMessageTables();
    // Sizes equal to the first build show that the second build cleared each table before filling
    // it.
    QCOMPARE(ErrorMessageTable().size(), 66);
    QCOMPARE(MatchingWarningTable().size(), 3);
    QCOMPARE(RecognitionErrorTable().size(), 11);
    QCOMPARE(FindMessageRecord(3).text, QStringLiteral("Failed to load the file."));
}

void TestMessages::refusalReasons()
{
    // Every code an import can answer has its plain reason, so no refused import is left without one.
    for (const int code :
         {int(CIODataFile::FileOpenFailed), int(CIODataFile::XmlNotWellFormed), int(CIODataFile::UnknownXmlRoot),
          int(CIODataFile::ChartXmlInvalid), int(CIODataFile::XmlLayoutInvalid), int(CIODataFile::XmlElementMissing),
          int(CIODataFile::ListInvalid), int(CIODataFile::LightFormatUnknown), int(CIODataFile::LightFileInvalid),
          int(CIODataFile::NotAnInteger), int(CIODataFile::CxfChartInvalid), int(CIODataFile::CxfColorInvalid),
          int(CIODataFile::CxfObjectsInvalid), int(CIODataFile::PageBuildFailed), int(CIODataFile::ColumnBuildFailed),
          int(CIODataFile::ProfilerCgatsFailed), int(CIODataFile::NoSampleNameLayout),
          int(CIODataFile::ProfilerNotANumber), int(CIODataFile::CgatsNeedsLayout),
          int(CIODataFile::InstrumentInfoInvalid), int(CIODataFile::CgatsNoColorFields),
          int(CIODataFile::CgatsSecondStageFailed), int(CIODataFile::NoDefaultPosition)}) {
        // Each listed code must map to a non-empty reason; the code list has to be kept in step
        // with the import codes.
        const QString reason = RefusalReason(code);
        QVERIFY2(!reason.isEmpty(), qPrintable(QString::number(code)));
        // Read after a file name and a colon: lower case, no full stop.
        QVERIFY2(reason.at(0).isLower() && !reason.endsWith(QLatin1Char('.')), qPrintable(reason));
    }
    // Passed as the enumerator itself rather than as an int, as callers may pass it.
    QCOMPARE(RefusalReason(CIODataFile::CgatsNoColorFields),
             QStringLiteral("no RGB or CMYK fields in the data format"));
    // 0 and 70003 are not import codes, so they get no reason at all rather than a fallback.
    QCOMPARE(RefusalReason(0), QString());
    QCOMPARE(RefusalReason(70003), QString());

    MarkingTranslator translator;
    // Unlike the tables, a reason is translated when it is asked for, in the context
    // RefusalReason, so the translator only has to be installed around the call.
    QCoreApplication::installTranslator(&translator);
    const QString translated = RefusalReason(CIODataFile::XmlNotWellFormed);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, QStringLiteral("<RefusalReason>not well-formed XML"));
}

// Runs the cases under a QCoreApplication, with no widgets, which the tables and reasons do not
// need.
QTEST_GUILESS_MAIN(TestMessages)
#include "test_messages.moc"
