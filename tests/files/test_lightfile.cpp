// Light-source spectral data files: round trips, the bare value list, and every malformed ".uid2" shape.

#include "measfixture.h"

#include <QFileInfo>
#include <QLocale>
#include <QtTest>

namespace {

// Values i × 0.123456 carry more digits than the four decimals the light files keep, so a
// read-back matches only after rounding as Written does; index 1 gives 0.123456, which reads back
// as 0.1235.
EnvironLightData SampleLight()
{
    EnvironLightData light;
    light.Name = QStringLiteral("Office");
    light.Date = QStringLiteral("2024/01/31 08:05:09");
    // uid2RoundTrip expects this kind back from the instrumentation line that the writer puts in
    // the file for it.
    light.Source = 3;
    for (int i = 0; i < kEnvironLightValueCount; ++i)
        light.Values[i] = float(i) * 0.123456f;
    return light;
}

// Line i holds i × 0.5 with four decimals, so whenever 97 or more lines are written, index 96
// holds 48.0000, the value several tests check after a read.
QByteArray ValueLines(int count, const char *eol = "\n")
{
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += QByteArray::number(i * 0.5, 'f', 4) + eol;
    return lines;
}

QByteArray Uid2(const QByteArray &version, const QByteArray &begin, const QByteArray &values, bool end = true,
                const char *instrument = "Velmar Ostrand Calen")
{
    return "#DATA_IDENTIFIER,ENVIRON_LIGHT_DATA\n\n#FORMAT_VERSION," + version + "\n\n#CREATE_TIME,20240131\n\n"
           "#INSTRUMENTATION," + QByteArray(instrument) + "\n\n" + begin + "\n#BEGIN_SPECTRUM_DATA\n" + values +
           (end ? "#END_SPECTRUM_DATA\n" : "");
}

// 300 to 780 nm in steps of 5 gives (780 − 300) / 5 + 1 = 97 wavelengths, the number of values in
// a spectrum.
const QByteArray kRange = "#BEGIN_WAVELENGTH,300\n#PITCH_WAVELENGTH,5\n#END_WAVELENGTH,780\n";

// 97 values around the edges of what a value line can hold.
QByteArray ExtremeValueLines()
{
    // Seven values with exponents, surrounding spaces and signs, then 90 plain ones, for 97 in
    // all.
    QByteArray lines = "1e-7\n 2.5 \n-0.00004\n3.4e38\n123456.789012\n-1.5E+3\n0.99995\n";
    return lines + ValueLines(90);
}

// The record the file format can give back for a record the reader produced.
float Written(float value)
{
    // For 0.123456 the text is "0.1235" and the result is 0.1235f.
    return float(QString::number(double(value), 'f', 4).toDouble());
}

// Name is not compared, because uid2RoundTrip shows that the reader leaves the caller's name as it
// was.
void CompareRead(const EnvironLightData &read, const EnvironLightData &expected)
{
    QCOMPARE(read.Date, expected.Date);
    QCOMPARE(read.Source, expected.Source);
    QCOMPARE(read.Start, expected.Start);
    QCOMPARE(read.Step, expected.Step);
    QCOMPARE(read.End, expected.End);
    // Each value is compared with its four-decimal rounding, so a read, write and read must lose
    // nothing beyond that rounding.
    for (int i = 0; i < kEnvironLightValueCount; ++i)
        QCOMPARE(read.Values[i], Written(expected.Values[i]));
}

} // namespace

class LightFileTest : public QObject
{
    Q_OBJECT

private slots:
    void uid2RoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("light.uid2");
        // Format 0 is the uid2 layout, with its header and block markers.
        QCOMPARE(CIODataFile::WriteEnvironmentLightData(path, 0, SampleLight()), 0);
        const QByteArray bytes = ReadBytes(path);
        // The writer ends every line with CR LF, so each empty header line appears as a second CR
        // LF.
        QVERIFY(bytes.startsWith("#DATA_IDENTIFIER,ENVIRON_LIGHT_DATA\r\n\r\n#FORMAT_VERSION,01.00\r\n\r\n"));
        // This is the instrumentation line written for Source 3, and the reader turns it back into
        // 3 below.
        QVERIFY(bytes.contains("\r\n#INSTRUMENTATION,Velmar Ostrand Lumet\r\n"));
        // Each LF is part of a CR LF pair, so no line ends with a bare LF.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));

        EnvironLightData read;
        // The reader does not set Name, so a value set before the read must come through
        // unchanged.
        read.Name = QStringLiteral("kept");
        QCOMPARE(CIODataFile::ReadEnvironmentLightData(&read, path, 0), 0);
        const EnvironLightData light = SampleLight();
        QCOMPARE(read.Name, QStringLiteral("kept"));
        QCOMPARE(read.Date, light.Date);
        QCOMPARE(read.Source, 3);
        // The range comes from the file's wavelength lines: 300 to 780 in steps of 5.
        QCOMPARE(read.Start, 300);
        QCOMPARE(read.Step, 5);
        QCOMPARE(read.End, 780);
        for (int i = 0; i < kEnvironLightValueCount; ++i)
            QCOMPARE(read.Values[i], float(QString::number(double(light.Values[i]), 'f', 4).toDouble()));
    }

    void uidValueList()
    {
        // The bare list carries no date, so the reader takes the file's modification time in local
        // time. Tokyo's +9 hours turn 23:30:15 UTC on 2023-12-31 into 20240101083015.
        SetTimeZone("Asia/Tokyo");
        QTemporaryDir dir;
        const QString path = dir.filePath("light.uid");
        // Format 1 is the bare value list: 97 lines of one value each, every one ended by CR LF,
        // and nothing else.
        QCOMPARE(CIODataFile::WriteEnvironmentLightData(path, 1, SampleLight()), 0);
        QCOMPARE(ReadBytes(path).count("\r\n"), 97);
        {
            // The file is opened in its own scope so that it is closed again before the read;
            // setFileTime needs an open file.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime(QDate(2023, 12, 31), QTime(23, 30, 15), Qt::UTC),
                                     QFileDevice::FileModificationTime));
        }
        EnvironLightData read;
        // Values set before the read must be replaced. The bare list has no kind, so Source
        // becomes 0, and Start is set to 300.
        read.Source = 2;
        read.Start = 1;
        QCOMPARE(CIODataFile::ReadEnvironmentLightData(&read, path, 1), 0);
        QCOMPARE(read.Date, QStringLiteral("20240101083015"));
        QCOMPARE(read.Source, 0);
        QCOMPARE(read.Start, 300);
        QCOMPARE(read.Values[96], float(QString::number(96 * 0.123456f, 'f', 4).toDouble()));
        // Back to UTC, because the cases that follow do not depend on the zone.
        SetTimeZone("UTC");

        QCOMPARE(CIODataFile::ReadEnvironmentLightData(&read, WriteFixture(dir, "100.uid", ValueLines(100)), 1), 0);
        QCOMPARE(read.Values[96], 48.0f);
        QString why;
        // Fewer than 97 values is refused with 70010, and the detail counts the values.
        QCOMPARE(CIODataFile::ReadEnvironmentLightData(&read, WriteFixture(dir, "96.uid", ValueLines(96)), 1, &why),
                 70010);
        QCOMPARE(why, QStringLiteral("96 values where a spectrum takes 97"));
        // An empty line inside the list gives 70011.
        QCOMPARE(CIODataFile::ReadEnvironmentLightData(&read, WriteFixture(dir, "gap.uid", ValueLines(3) + "\n" + ValueLines(94)), 1),
                 70011);
        // A file that does not exist gives 70001, and the detail carries the system's reason.
        QCOMPARE(CIODataFile::ReadEnvironmentLightData(&read, dir.filePath("none.uid"), 1, &why), 70001);
        QCOMPARE(why, QStringLiteral("the file cannot be opened: no such file or directory"));
    }

    // A file far larger than a spectrum (limit 262144 bytes) is refused before it is read, and so is a line
    // longer than 65536 bytes, in both formats.
    void tooLargeOrLongLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("size"); // > 0: a hole up to this size after the content
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("detail"); // %1: the file's path
        // The size detail is the same for both formats.
        const QString large = "the file is 2 GB, more than the 256 KB of the largest file of its kind the program "
                              "can use";
        const QString longLine = "line %1 is longer than 65536 bytes, more than any line of this kind of file takes";
        // qint64(2) << 30 is 2147483648 bytes. The content is a valid file before the resize, so
        // only its size can make the read fail.
        QTest::newRow("uid2, 2 GiB") << Uid2("01.00", kRange, ValueLines(97)) << (qint64(2) << 30) << 0 << large;
        QTest::newRow("uid, 2 GiB") << ValueLines(97) << (qint64(2) << 30) << 1 << large;
        QTest::newRow("uid2, a long comment line")
            << "#COMMENT," + QByteArray(65536, 'x') + "\n" + Uid2("01.00", kRange, ValueLines(97)) << qint64(0) << 0
            << longLine.arg(1);
        // A single value line of 65537 bytes comes first, then 96 ordinary ones.
        QTest::newRow("uid, a long value") << "1" + QByteArray(65536, '0') + "\n" + ValueLines(96) << qint64(0) << 1
                                           << longLine.arg(1);
    }
    void tooLargeOrLongLine()
    {
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QFETCH(int, format);
        QFETCH(QString, detail);
        QTemporaryDir dir;
        const QString path = WriteFixture(dir, format == 0 ? "l.uid2" : "l.uid", content);
        // Resizing past the end extends the file without the test writing its content.
        if (size > 0)
            QVERIFY(QFile::resize(path, size));
        EnvironLightData light;
        QString why;
        // Any non-zero code is accepted here; only the detail is pinned.
        QVERIFY(CIODataFile::ReadEnvironmentLightData(&light, path, format, &why) != 0);
        QCOMPARE(why, detail.contains(QLatin1String("%1")) ? detail.arg(path) : detail);
    }

    void malformedUid2_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("code");
        // The Source expected on success, or -1 where the read fails.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("detail"); // the spectrum values start on line 14
        QTest::newRow("well formed, LF") << Uid2("01.00", kRange, ValueLines(97)) << 0 << 2 << "";
        QByteArray crlf = Uid2("01.00", kRange, ValueLines(97));
        // Every LF becomes CR LF, in the header and in the values alike.
        crlf.replace("\n", "\r\n");
        QTest::newRow("well formed, CR LF") << crlf << 0 << 2 << "";
        // The same instrument name in capitals is accepted but gives kind 0, not the 2 of the
        // mixed-case name, so the name gives 2 only in its exact case.
        QTest::newRow("instrument in capitals") << Uid2("01.00", kRange, ValueLines(97), true, "VELMAR OSTRAND CALEN")
                                                << 0 << 0 << "";
        // The identifier line with its LF is 36 bytes, so mid(36) starts the file at the empty
        // line after it.
        QTest::newRow("no header") << Uid2("01.00", kRange, ValueLines(97)).mid(36) << 70010 << -1
                                   << "not an illuminant data file: no #DATA_IDENTIFIER,ENVIRON_LIGHT_DATA line";
        // A version without a dot gives 70010, while a dotted version that is not a number gives
        // 70011 and names its line.
        QTest::newRow("version without dot") << Uid2("1", kRange, ValueLines(97)) << 70010 << -1
                                             << "no #FORMAT_VERSION line of the form major.minor";
        QTest::newRow("version not a number") << Uid2("01.x", kRange, ValueLines(97)) << 70011 << -1
                                              << "line 3: \"01.x\" is not a number";
        // The header up to the end of the instrumentation line is 121 bytes, so left(120) ends
        // inside that line, before any range or spectrum line.
        QTest::newRow("no spectrum block") << Uid2("01.00", kRange, ValueLines(97)).left(120) << 70010 << -1
                                           << "no complete spectrum";
        QTest::newRow("block without end") << Uid2("01.00", kRange, ValueLines(97), false) << 70010 << -1
                                           << "no complete spectrum";
        QTest::newRow("98 values") << Uid2("01.00", kRange, ValueLines(98)) << 70010 << -1
                                   << "line 112: 98 values where a spectrum takes 97";
        QTest::newRow("96 values") << Uid2("01.00", kRange, ValueLines(96)) << 70010 << -1
                                   << "line 110: 96 values where a spectrum takes 97";
        QTest::newRow("pitch 1") << Uid2("01.00", "#BEGIN_WAVELENGTH,300\n#PITCH_WAVELENGTH,1\n#END_WAVELENGTH,780\n",
                                         ValueLines(97))
                                 << 70010 << -1 << "line 13: the wavelengths are not 300 to 780 nm in steps of 5 nm";
        // A decimal comma is refused as text that is not a number.
        QTest::newRow("comma decimal") << Uid2("01.00", kRange, "0,5\n" + ValueLines(96)) << 70011 << -1
                                       << "line 14: \"0,5\" is not a number";
        // nan is refused like any other text that is not a number.
        QTest::newRow("nan") << Uid2("01.00", kRange, "nan\n" + ValueLines(96)) << 70011 << -1
                             << "line 14: \"nan\" is not a number";
        QTest::newRow("wavelength not a number")
            << Uid2("01.00", "#BEGIN_WAVELENGTH,3x0\n", ValueLines(97)) << 70011 << -1
            << "line 9: \"3x0\" is not a number";
        // An empty file gets its own detail, not the one for a missing header.
        QTest::newRow("empty file") << QByteArray() << 70010 << -1 << "the file is empty";
    }
    void malformedUid2()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, code);
        QFETCH(int, kind);
        QFETCH(QString, detail);
        QTemporaryDir dir;
        EnvironLightData light;
        // why starts as "stale", so a successful read must clear it to an empty string.
        QString why = QStringLiteral("stale");
        QCOMPARE(CIODataFile::ReadEnvironmentLightData(&light, WriteFixture(dir, "l.uid2", content), 0, &why), code);
        QCOMPARE(why, detail);
        if (code == 0) {
            QCOMPARE(light.Source, kind);
            QCOMPARE(light.Values[96], 48.0f);
            // The uid2 date is the create-time text as it stands, not a reformatted date.
            QCOMPARE(light.Date, QStringLiteral("20240131"));
        }
    }

    // What the reader accepts, the writer writes back so that it reads the same, in both formats; what the
    // writer could not write back readable, the reader refuses.
    void readWriteRead_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("code");
        const QByteArray v97 = ValueLines(97);
        QTest::newRow("uid2 01.00") << Uid2("01.00", kRange, v97) << 0 << 0;
        // Any dotted version that parses is accepted, padded or not.
        QTest::newRow("uid2 another version") << Uid2("02.07", kRange, v97) << 0 << 0;
        QTest::newRow("uid2 version without padding") << Uid2("1.0", kRange, v97) << 0 << 0;
        // The range lines may be left out, and the read still succeeds.
        QTest::newRow("uid2 without range lines") << Uid2("01.00", "", v97) << 0 << 0;
        // Repeating the same range after the block is accepted. A different pitch after it, an end
        // line inside it, or a new begin line after it is refused.
        QTest::newRow("uid2 same range again after the block") << Uid2("01.00", kRange, v97) + kRange << 0 << 0;
        QTest::newRow("uid2 pitch line after the block")
            << Uid2("02.00", kRange, v97) + "#PITCH_WAVELENGTH,10\n" << 0 << 70010;
        QTest::newRow("uid2 end line inside the block")
            << Uid2("01.00", kRange, ValueLines(21) + "#END_WAVELENGTH,400\n" + ValueLines(76)) << 0 << 70010;
        QTest::newRow("uid2 begin line after the block")
            << Uid2("01.00", kRange, v97) + "\n#BEGIN_WAVELENGTH,380\n" << 0 << 70010;
        // 300 to 780 in steps of 10 would be (780 − 300) / 10 + 1 = 49 values, and a list of that
        // length is still refused.
        QTest::newRow("uid2 short list with a pitch line")
            << Uid2("02.00", "#BEGIN_WAVELENGTH,300\n#PITCH_WAVELENGTH,10\n#END_WAVELENGTH,780\n", ValueLines(49))
            << 0 << 70010;
        // One complete block followed by an unclosed one is refused, while two complete blocks are
        // accepted.
        QTest::newRow("uid2 complete block, then an unfinished one")
            << Uid2("01.00", kRange, v97) + "#BEGIN_SPECTRUM_DATA\n" + ValueLines(10) << 0 << 70010;
        QTest::newRow("uid2 two blocks") << Uid2("01.00", kRange, ValueLines(97)) + "#BEGIN_SPECTRUM_DATA\n" +
                                                ExtremeValueLines() + "#END_SPECTRUM_DATA\n"
                                         << 0 << 0;
        QByteArray crDate = Uid2("01.00", kRange, v97);
        // Only the date line gets a CR before its CR LF.
        crDate.replace("#CREATE_TIME,20240131\n", "#CREATE_TIME,20240131\r\r\n");
        QTest::newRow("uid2 date line ending in CR") << crDate << 0 << 0;
        QByteArray crcrlf = Uid2("01.00", kRange, v97);
        // Every line ends in CR CR LF.
        crcrlf.replace("\n", "\r\r\n");
        QTest::newRow("uid2 CR CR LF line ends") << crcrlf << 0 << 0;
        QByteArray oddDate = Uid2("01.00", kRange, v97);
        // The create-time field holds a block keyword, a lone CR and a second comma field. The
        // read is accepted, and the writer must carry the field back so that it reads the same.
        oddDate.replace("#CREATE_TIME,20240131", "#CREATE_TIME, #END_SPECTRUM_DATA \r x,more");
        QTest::newRow("uid2 date with a keyword, a CR and a second field") << oddDate << 0 << 0;
        QTest::newRow("uid2 unknown instrument") << Uid2("01.00", kRange, v97, true, "Lumet") << 0 << 0;
        QTest::newRow("uid2 extreme values") << Uid2("01.00", kRange, ExtremeValueLines()) << 0 << 0;
        // A byte-order mark stands before the identifier.
        QTest::newRow("uid2 byte-order mark") << "\xEF\xBB\xBF" + Uid2("01.00", kRange, v97) << 0 << 0;
        QTest::newRow("uid 97 lines") << v97 << 1 << 0;
        // The bare list accepts more than 97 lines, as uidValueList shows.
        QTest::newRow("uid 100 lines") << ValueLines(100) << 1 << 0;
        QTest::newRow("uid CR LF, extreme values") << QByteArray(ExtremeValueLines()).replace("\n", "\r\n") << 1 << 0;
    }
    void readWriteRead()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, format);
        QFETCH(int, code);
        QTemporaryDir dir;
        EnvironLightData first;
        // The file name has no extension, so the format comes from the argument alone.
        QCOMPARE(CIODataFile::ReadEnvironmentLightData(&first, WriteFixture(dir, "source", content), format), code);
        if (code != 0)
            return;
        // Each accepted read is written in both formats, 0 and 1, whatever format it was read
        // from.
        for (int target = 0; target <= 1; ++target) {
            const QString path = dir.filePath(QStringLiteral("written%1").arg(target));
            QCOMPARE(CIODataFile::WriteEnvironmentLightData(path, target, first), 0);
            const QByteArray bytes = ReadBytes(path);
            EnvironLightData second;
            second.Start = 1; // the reader sets the range itself
            QCOMPARE(CIODataFile::ReadEnvironmentLightData(&second, path, target), 0);
            EnvironLightData expected = first;
            if (target == 1) {
                // A bare value list carries neither date nor instrument.
                expected.Source = 0;
                // For format 1 the reader takes the date from the file's modification time as
                // yyyyMMddhhmmss, and the C locale keeps the digits plain.
                expected.Date = QLocale::c().toString(QFileInfo(path).lastModified(), QStringLiteral("yyyyMMddhhmmss"));
            }
            CompareRead(second, expected);
            // What was read back writes the same bytes again.
            QCOMPARE(CIODataFile::WriteEnvironmentLightData(path, target, second), 0);
            QCOMPARE(ReadBytes(path), bytes);
        }
    }

    void unknownFormatTouchesNothing_data()
    {
        QTest::addColumn<int>("format");
        // Only 0 and 1 are formats; -1 and 2 lie on either side of them.
        QTest::newRow("-1") << -1;
        QTest::newRow("2") << 2;
    }
    void unknownFormatTouchesNothing()
    {
        QFETCH(int, format);
        QTemporaryDir dir;
        const QString path = WriteFixture(dir, "keep.uid2", "old content");
        // An unknown format gives 70009 and leaves an existing file's bytes as they were.
        QCOMPARE(CIODataFile::WriteEnvironmentLightData(path, format, SampleLight()), 70009);
        QCOMPARE(ReadBytes(path), QByteArray("old content"));
        // An unknown format also creates no file where none was.
        QCOMPARE(CIODataFile::WriteEnvironmentLightData(dir.filePath("new.uid2"), format, SampleLight()), 70009);
        QVERIFY(!QFile::exists(dir.filePath("new.uid2")));
        EnvironLightData light;
        // Reading with an unknown format gives the same code.
        QCOMPARE(CIODataFile::ReadEnvironmentLightData(&light, path, format), 70009);
        // A known format written into a folder that does not exist gives 70001.
        QCOMPARE(CIODataFile::WriteEnvironmentLightData(dir.filePath("missing/x.uid2"), 0, SampleLight()), 70001);
    }

    // A record the reader would refuse, or give back otherwise, is not written; an existing file stays.
    void unreadableRecordIsNotWritten_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("end");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("code");
        // The reader refuses "nan" as text that is not a number, so a record holding such a value
        // must be refused before it is written.
        const float nan = std::numeric_limits<float>::quiet_NaN();
        const float inf = std::numeric_limits<float>::infinity();
        const QString date = SampleLight().Date;
        // Each case runs for both formats.
        for (int format = 0; format <= 1; ++format) {
            const char *f = format == 0 ? "uid2" : "uid";
            // A zero pitch gives no count of values at all.
            QTest::addRow("%s zero pitch", f) << format << 0 << 2000 << 1.0f << date << 70010;
            // 300 to 400 in steps of 5 is 21 values, not the 97 the reader takes.
            QTest::addRow("%s end 400", f) << format << 5 << 400 << 1.0f << date << 70010;
            QTest::addRow("%s NaN value", f) << format << 5 << 780 << nan << date << 70010;
            QTest::addRow("%s infinite value", f) << format << 5 << 780 << -inf << date << 70010;
            // The bare value list carries no date.
            QTest::addRow("%s date with a line break", f)
                << format << 5 << 780 << 1.0f << "2024\n#BEGIN_SPECTRUM_DATA" << (format == 0 ? 70010 : 0);
            QTest::addRow("%s date with a comma", f) << format << 5 << 780 << 1.0f << "2024,01" << (format == 0 ? 70010 : 0);
            QTest::addRow("%s date ending in CR", f) << format << 5 << 780 << 1.0f << "2024\r" << (format == 0 ? 70010 : 0);
        }
    }
    void unreadableRecordIsNotWritten()
    {
        QFETCH(int, format);
        QFETCH(int, step);
        QFETCH(int, end);
        QFETCH(float, value);
        QFETCH(QString, date);
        QFETCH(int, code);
        EnvironLightData light = SampleLight();
        light.Step = step;
        light.End = end;
        // Index 40 is the one value that the case changes.
        light.Values[40] = value;
        light.Date = date;
        QTemporaryDir dir;
        // A file with other content stands at the target, and a refused write must leave it byte
        // for byte.
        const QString path = WriteFixture(dir, "keep", "old content");
        QCOMPARE(CIODataFile::WriteEnvironmentLightData(path, format, light), code);
        if (code != 0) {
            QCOMPARE(ReadBytes(path), QByteArray("old content"));
            return;
        }
        EnvironLightData read;
        // A record the writer took must also read back.
        QCOMPARE(CIODataFile::ReadEnvironmentLightData(&read, path, format), 0);
    }
};

QTEST_GUILESS_MAIN(LightFileTest)
#include "test_lightfile.moc"
