// The user manual's PDF: the one the build wrote from docs/manual, read back with poppler's tools, and the
// manual tool on small manuals of its own: what it renders and what it refuses.
#include "app/version.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

namespace {

struct Result {
    int exitCode = -1;
    QString out;
    QString err;
};

Result Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    Result result;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

Result MakeManual(const QString &folder, const QString &output)
{
    return Run(QStringLiteral(VAREMO_MANUALPDF), {folder, output, QStringLiteral("9.8.7")});
}

// The text of the PDF (or of its pages first..last) with every run of white space one space, as a reader searches.
QString PdfText(const QString &pdf, int first = 0, int last = 0)
{
    QStringList arguments = {QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (first > 0)
        arguments << QStringLiteral("-f") << QString::number(first) << QStringLiteral("-l") << QString::number(last);
    const Result result = Run(QStringLiteral("pdftotext"), arguments << pdf << QStringLiteral("-"));
    return result.exitCode == 0 ? result.out.simplified() : QString();
}

// The lines of page number, without the footer (the manual's name and the page number) and blank lines.
QStringList PageLines(const QString &pdf, int number)
{
    const Result result = Run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                            QStringLiteral("-f"), QString::number(number),
                                                            QStringLiteral("-l"), QString::number(number), pdf,
                                                            QStringLiteral("-")});
    QStringList lines;
    for (const QString &line : result.out.split(QLatin1Char('\n'))) {
        const QString text = line.trimmed().remove(QLatin1Char('\f'));
        if (!text.isEmpty() && text != QLatin1String("Varemo User Manual") && text != QString::number(number))
            lines << text;
    }
    return lines;
}

// pdfimages' list: one row per embedded picture, as width -> horizontal resolution (pixels per inch on the page).
QMap<int, int> PictureResolutions(const QString &pdf)
{
    const Result result = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QMap<int, int> resolutions;
    for (const QString &line : result.out.split(QLatin1Char('\n')).mid(2)) {
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        if (columns.size() > 12)
            resolutions.insert(columns[3].toInt(), columns[12].toInt());
    }
    return resolutions;
}

// The pictures the PDF holds, by object number (the pages that show one share it).
QSet<int> PictureObjects(const QString &pdf)
{
    const Result result = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QSet<int> objects;
    for (const QString &line : result.out.split(QLatin1Char('\n')).mid(2)) {
        const QStringList columns = line.simplified().split(QLatin1Char(' '));
        if (columns.size() > 10)
            objects.insert(columns[10].toInt());
    }
    return objects;
}

// How often the pages draw a picture: pdfimages lists one row each time.
int PictureDrawings(const QString &pdf)
{
    const Result result = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    int drawings = 0;
    for (const QString &line : result.out.split(QLatin1Char('\n')).mid(2)) {
        if (line.simplified().split(QLatin1Char(' ')).size() > 10)
            ++drawings;
    }
    return drawings;
}

int PageCount(const QString &pdf)
{
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption);
    return pages.match(Run(QStringLiteral("pdfinfo"), {pdf}).out).captured(1).toInt();
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WritePicture(const QString &path, int width, int height)
{
    QDir().mkpath(QFileInfo(path).path());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(40, 90, 160));
    return image.save(path, "PNG");
}

} // namespace

class TestManualPdf : public QObject
{
    Q_OBJECT

private slots:
    // The manual the build wrote: every chapter heading of the sources (read now, so the check follows the
    // content) in the contents and in the body, the section the program's warning names, and pictures.
    void builtManual()
    {
#ifndef VAREMO_MANUAL_PDF
        QSKIP("docs/manual holds no chapters, so the build writes no manual");
#else
        const QString pdf = QStringLiteral(VAREMO_MANUAL_PDF);
        QVERIFY2(QFileInfo(pdf).isFile(), qPrintable(pdf));
        const QString text = PdfText(pdf);
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
        const QDir sources(QStringLiteral(VAREMO_MANUAL_SOURCES));
        const QStringList chapters = sources.entryList({QStringLiteral("[0-9][0-9]-*.md")}, QDir::Files, QDir::Name);
        QVERIFY(!chapters.isEmpty());
        // Every heading and every picture reaches the pages: a layout that loses blocks loses some of them.
        QSet<QString> pictures;
        for (const QString &chapter : chapters) {
            QTextDocument parsed;
            parsed.setMarkdown(QString::fromUtf8(ReadFile(sources.filePath(chapter))));
            QCOMPARE(parsed.begin().blockFormat().headingLevel(), 1);
            const QString title = parsed.begin().text().simplified();
            QVERIFY2(text.count(title) >= 2, qPrintable(chapter + QStringLiteral(": ") + title));
            for (QTextBlock block = parsed.begin(); block.isValid(); block = block.next()) {
                const QString heading = block.text().simplified();
                if (block.blockFormat().headingLevel() > 1)
                    QVERIFY2(text.contains(heading), qPrintable(chapter + QStringLiteral(": ") + heading));
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    if (it.fragment().charFormat().isImageFormat())
                        pictures.insert(it.fragment().charFormat().toImageFormat().name());
                }
            }
        }
        QVERIFY(text.contains(QStringLiteral("Settings Dialog: Measurement Option tab")));
        QCOMPARE(PictureObjects(pdf).size(), pictures.size());
        // Each shown once: Qt's Markdown importer inserts a picture again for every piece its alt text is parsed
        // into (at an escaped star, an entity or emphasis).
        QCOMPARE(PictureDrawings(pdf), pictures.size());
#endif
    }

    // The cover shows the version the program shows, and every line of text is on one page only: copied or
    // searched, the line at a page break comes out once, not at the end of one page and again atop the next.
    void builtManualVersionAndPageBreaks()
    {
#ifndef VAREMO_MANUAL_PDF
        QSKIP("docs/manual holds no chapters, so the build writes no manual");
#else
        const QString pdf = QStringLiteral(VAREMO_MANUAL_PDF);
        QVERIFY(PdfText(pdf, 1, 1).contains(QStringLiteral("Varemo User Manual Version " VAREMO_VERSION_TEXT)));
        const int pages = PageCount(pdf);
        QVERIFY(pages > 10);
        QStringList twice;
        QStringList previous = PageLines(pdf, 1);
        for (int number = 2; number <= pages; ++number) {
            const QStringList lines = PageLines(pdf, number);
            if (!previous.isEmpty() && !lines.isEmpty() && previous.last() == lines.first())
                twice << QStringLiteral("%1: %2").arg(number).arg(lines.first());
            previous = lines;
        }
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QLatin1Char('\n'))));
#endif
    }

    // A table cell that wraps over a page break comes out once too: long cells of differing lengths over several
    // pages put some cell's lines on both sides of a break.
    void tableCellAtPageBreak()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("manual"));
        QByteArray chapter = "# Table\n\n| Key | Value |\n|---|---|\n";
        for (int row = 1; row <= 90; ++row) {
            chapter += "| key" + QByteArray::number(row) + " |";
            for (int word = 0; word < 20 + row % 7 * 6; ++word)
                chapter += " row" + QByteArray::number(row) + "word" + QByteArray::number(word);
            chapter += " |\n";
        }
        QVERIFY(WriteFile(folder + QStringLiteral("/01-table.md"), chapter));
        const QString pdf = dir.filePath(QStringLiteral("manual.pdf"));
        const Result result = MakeManual(folder, pdf);
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        const int pages = PageCount(pdf);
        QVERIFY(pages > 4);
        QStringList twice;
        for (int number = 4; number <= pages; ++number) {
            const QStringList before = PageLines(pdf, number - 1), lines = PageLines(pdf, number);
            if (!before.isEmpty() && !lines.isEmpty() && before.last() == lines.first())
                twice << QStringLiteral("%1: %2").arg(number).arg(lines.first());
        }
        QVERIFY2(twice.isEmpty(), qPrintable(twice.join(QLatin1Char('\n'))));
    }

    // Title page, contents with page numbers, each chapter on a page of its own; a picture wider than the text
    // is narrowed to it, a small one keeps its screen size (96 pixels an inch) and is not enlarged.
    void rendering()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("manual"));
        QVERIFY(WritePicture(folder + QStringLiteral("/images/wide.png"), 2000, 300));
        QVERIFY(WritePicture(folder + QStringLiteral("/images/small.png"), 240, 120));
        QVERIFY(WriteFile(folder + QStringLiteral("/01-pictures.md"),
                          "# Pictures\n\nA wide one:\n\n![Wide](images/wide.png)\n\n![Small](images/small.png)\n\n"
                          "## Table\n\n| Key | Value |\n|---|---|\n| a | `1` |\n"));
        QVERIFY(WriteFile(folder + QStringLiteral("/02-second.md"), "# Second chapter\n\nText.\n"));
        // Only NN-name.md files are chapters.
        QVERIFY(WriteFile(folder + QStringLiteral("/README.md"), "not a chapter\n"));
        const QString pdf = dir.filePath(QStringLiteral("out/manual.pdf"));
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("out"))));

        const Result result = MakeManual(folder, pdf);
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        QCOMPARE(PageCount(pdf), 4);
        QVERIFY(PdfText(pdf, 1, 1).contains(QStringLiteral("Varemo User Manual Version 9.8.7")));
        const QString contents = PdfText(pdf, 2, 2);
        QVERIFY2(contents.contains(QStringLiteral("Contents Pictures 3 Table 3 Second chapter 4")),
                 qPrintable(contents));
        QVERIFY(PdfText(pdf, 3, 3).contains(QStringLiteral("Pictures A wide one:")));
        QVERIFY(!PdfText(pdf, 3, 3).contains(QStringLiteral("Second chapter")));
        QVERIFY(PdfText(pdf, 4, 4).startsWith(QStringLiteral("Second chapter Text.")));
        QVERIFY(!PdfText(pdf).contains(QStringLiteral("not a chapter")));

        const QMap<int, int> resolutions = PictureResolutions(pdf);
        QCOMPARE(resolutions.size(), 2);
        // Narrower than the sheet (210 mm), wider than half of it.
        QVERIFY2(resolutions.value(2000) > 2000 / (210 / 25.4) && resolutions.value(2000) < 2000 / (105 / 25.4),
                 qPrintable(QString::number(resolutions.value(2000))));
        QCOMPARE(resolutions.value(240), 96);
        QCOMPARE(QDir(dir.filePath(QStringLiteral("out"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("manual.pdf")});
    }

    // Each picture is drawn once whatever its caption holds: Qt's importer inserts one per piece it parses the
    // caption into. A picture named twice in the text is drawn twice; code showing one is left as written.
    void pictureCaptionPieces()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("manual"));
        QVERIFY(WritePicture(folder + QStringLiteral("/images/a.png"), 200, 100));
        QVERIFY(WritePicture(folder + QStringLiteral("/images/b.png"), 120, 80));
        QVERIFY(WriteFile(folder + QStringLiteral("/01-captions.md"),
                          "# Captions\n\n"
                          "![Instrument \\(Δb\\*\\) and L\\_max \\`raw\\` &amp; *more*](images/a.png)\n\n"
                          "Between `![a\\*b](images/a.png)`.\n\n"
                          "![Plain](images/b.png)\n\n"
                          "Again ![a\\*\\*b](images/a.png \"Title\\*\") inline.\n"));
        const QString pdf = dir.filePath(QStringLiteral("manual.pdf"));
        const Result result = MakeManual(folder, pdf);
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        QCOMPARE(PictureObjects(pdf).size(), 2);
        QCOMPARE(PictureDrawings(pdf), 3);
        // Nor does a caption's text reach the page (the importer put an entity's there).
        QCOMPARE(PageLines(pdf, 3).join(QLatin1Char(' ')),
                 QStringLiteral("Captions Between ![a\\*b](images/a.png). Again inline."));
    }

    // A broken manual never ships: non-zero exit, a message naming the file, no output written, and an earlier
    // output left as it was.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("chapters"); // written as 01-a.md, 02-b.md, ...
        QTest::addColumn<QString>("named");        // in the message
        const QString good = QStringLiteral("# Good\n\n![Picture](images/present.png)\n");
        QTest::newRow("missing picture") << QStringList{good, QStringLiteral("# B\n\nSee ![this](images/gone.png).\n")}
                                         << QStringLiteral("02-b.md: picture \"images/gone.png\" does not exist");
        QTest::newRow("picture that is none") << QStringList{QStringLiteral("# A\n\n![x](images/broken.png)\n")}
                                              << QStringLiteral("01-a.md: picture \"images/broken.png\"");
        QTest::newRow("picture outside the folder")
            << QStringList{QStringLiteral("# A\n\n![x](/tmp/present.png)\n")} << QStringLiteral("01-a.md: picture");
        QTest::newRow("text before the heading")
            << QStringList{good, QStringLiteral("Intro\n\n# B\n")} << QStringLiteral("02-b.md: does not start");
        QTest::newRow("level-2 heading first")
            << QStringList{QStringLiteral("## A\n\nText.\n")} << QStringLiteral("01-a.md: does not start");
        QTest::newRow("empty chapter") << QStringList{QString()} << QStringLiteral("01-a.md: does not start");
        QTest::newRow("no chapters") << QStringList{} << QStringLiteral("manual: no chapters");
    }
    void refusals()
    {
        QFETCH(QStringList, chapters);
        QFETCH(QString, named);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("manual"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(WritePicture(folder + QStringLiteral("/images/present.png"), 50, 50));
        QVERIFY(WriteFile(folder + QStringLiteral("/images/broken.png"), "no picture"));
        for (int i = 0; i < chapters.size(); ++i) {
            const QString name = QStringLiteral("%1-%2.md").arg(i + 1, 2, 10, QLatin1Char('0')).arg(QChar('a' + i));
            QVERIFY(WriteFile(folder + QLatin1Char('/') + name, chapters[i].toUtf8()));
        }
        const QString out = dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(out));

        const Result fresh = MakeManual(folder, out + QStringLiteral("/new.pdf"));
        QCOMPARE(fresh.exitCode, 1);
        QVERIFY2(fresh.err.contains(named), qPrintable(fresh.err));
        QVERIFY(QDir(out).entryList(QDir::Files | QDir::Hidden).isEmpty());

        QVERIFY(WriteFile(out + QStringLiteral("/old.pdf"), "%PDF-1.4 the earlier manual"));
        QCOMPARE(MakeManual(folder, out + QStringLiteral("/old.pdf")).exitCode, 1);
        QCOMPARE(ReadFile(out + QStringLiteral("/old.pdf")), QByteArray("%PDF-1.4 the earlier manual"));
        QCOMPARE(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.pdf")});
    }
};

QTEST_MAIN(TestManualPdf)
#include "test_manualpdf.moc"
