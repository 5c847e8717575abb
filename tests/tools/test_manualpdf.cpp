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
#include <QXmlStreamReader>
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

// What each page shows lowest, above its footer, as poppler's pdftohtml lays the page out: the text of its
// lowest line, or "[picture]" when a picture reaches lower. Empty when the PDF could not be read.
QStringList PageFoots(const QString &pdf)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("pages"));
    if (Run(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-q"), pdf, base}).exitCode != 0)
        return {};
    QFile xml(base + QStringLiteral(".xml"));
    if (!xml.open(QIODevice::ReadOnly))
        return {};
    QStringList foots;
    QXmlStreamReader reader(&xml);
    int number = 0;
    qreal lowest = -1;
    QString foot;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("page")) {
            foots << foot;
            continue;
        }
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        const qreal bottom = a.value(QLatin1String("top")).toDouble() + a.value(QLatin1String("height")).toDouble();
        if (reader.name() == QLatin1String("page")) {
            number = a.value(QLatin1String("number")).toInt();
            lowest = -1;
            foot.clear();
        } else if (reader.name() == QLatin1String("image")) {
            if (bottom > lowest) {
                lowest = bottom;
                foot = QStringLiteral("[picture]");
            }
            reader.skipCurrentElement();
        } else if (reader.name() == QLatin1String("text")) {
            const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            if (text != QLatin1String("Varemo User Manual") && text != QString::number(number) && bottom > lowest) {
                lowest = bottom;
                foot = text;
            }
        }
    }
    return reader.hasError() ? QStringList() : foots;
}

// The body's pages (from the one the first chapter's title starts) whose foot is one of the headings. The
// contents before them list the headings too.
QStringList HeadingsAtFoot(const QString &pdf, const QString &firstTitle, const QSet<QString> &headings)
{
    const QStringList foots = PageFoots(pdf);
    int body = 2;
    while (body <= foots.size() && PageLines(pdf, body).value(0) != firstTitle)
        ++body;
    if (body > foots.size())
        return {QStringLiteral("no page starts with ") + firstTitle};
    QStringList alone;
    for (int i = body - 1; i < foots.size(); ++i) {
        if (headings.contains(foots[i]))
            alone << QStringLiteral("page %1: %2").arg(i + 1).arg(foots[i]);
    }
    return alone;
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

    // No heading of the manual the build wrote stands alone at the foot of a page: what it heads starts below it.
    void builtManualHeadingsWithText()
    {
#ifndef VAREMO_MANUAL_PDF
        QSKIP("docs/manual holds no chapters, so the build writes no manual");
#else
        const QDir sources(QStringLiteral(VAREMO_MANUAL_SOURCES));
        QSet<QString> headings;
        const QStringList chapters = sources.entryList({QStringLiteral("[0-9][0-9]-*.md")}, QDir::Files, QDir::Name);
        for (const QString &chapter : chapters) {
            QTextDocument parsed;
            parsed.setMarkdown(QString::fromUtf8(ReadFile(sources.filePath(chapter))));
            for (QTextBlock block = parsed.begin(); block.isValid(); block = block.next()) {
                if (block.blockFormat().headingLevel() > 1)
                    headings.insert(block.text().simplified());
            }
        }
        QVERIFY(headings.contains(QStringLiteral("Recognition errors")));
        QTextDocument first;
        first.setMarkdown(QString::fromUtf8(ReadFile(sources.filePath(chapters.value(0)))));
        const QString pdf = QStringLiteral(VAREMO_MANUAL_PDF);
        QCOMPARE(PageFoots(pdf).size(), PageCount(pdf));
        const QStringList alone = HeadingsAtFoot(pdf, first.begin().text().simplified(), headings);
        QVERIFY2(alone.isEmpty(), qPrintable(alone.join(QLatin1Char('\n'))));
#endif
    }

    // A heading goes to the next page with the start of what it heads, whether that is a paragraph, a picture or
    // a table: each chapter puts its heading a line lower, so that some come to lie at a page's foot.
    void headingsKeptWithWhatFollows()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("manual"));
        QVERIFY(WritePicture(folder + QStringLiteral("/images/tall.png"), 300, 240));
        const QList<QPair<QByteArray, QByteArray>> followers = {
            {"paragraph", "The text it heads, long enough to take several lines of the page when it is laid out: "
                          "it goes on and on with words of no meaning, one after the other, to the end.\n"},
            {"picture", "![Tall](images/tall.png)\n\nText after the picture.\n"},
            {"table", "| Key | Value |\n|---|---|\n| a | 1 |\n| b | 2 |\n"},
        };
        QSet<QString> headings;
        int number = 0;
        int file = 0;
        for (const QByteArray &level : {QByteArray("##"), QByteArray("###")}) {
            for (const auto &[kind, follower] : followers) {
                // Each level-1 heading starts a page.
                QByteArray chapters;
                for (int lines = 46; lines <= 64; ++lines) {
                    const QByteArray heading =
                        "Heading " + QByteArray::number(level.size()) + " " + kind + " " + QByteArray::number(lines);
                    chapters += "# Chapter " + QByteArray::number(++number) + "\n\n";
                    for (int line = 1; line <= lines; ++line)
                        chapters += "Line " + QByteArray::number(line) + ".  \n";
                    chapters += "\n" + level + " " + heading + "\n\n" + follower + "\n";
                    headings.insert(QString::fromUtf8(heading));
                }
                QVERIFY(WriteFile(folder + QStringLiteral("/%1-c.md").arg(++file, 2, 10, QLatin1Char('0')),
                                  chapters));
            }
        }
        const QString pdf = dir.filePath(QStringLiteral("manual.pdf"));
        const Result result = MakeManual(folder, pdf);
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        QCOMPARE(PageFoots(pdf).size(), PageCount(pdf));
        const QStringList alone = HeadingsAtFoot(pdf, QStringLiteral("Chapter 1"), headings);
        QVERIFY2(alone.isEmpty(), qPrintable(alone.join(QLatin1Char('\n'))));
        // None lost on the way, and the contents give each heading of level 2 the page it is on.
        const QString contents = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"),
                                                                   QStringLiteral("2"), QStringLiteral("-l"),
                                                                   QStringLiteral("7"), pdf, QStringLiteral("-")})
                                     .out;
        const QString text = PdfText(pdf);
        for (const QString &heading : headings) {
            if (!heading.startsWith(QLatin1String("Heading 2 "))) {
                QVERIFY2(text.contains(heading), qPrintable(heading));
                continue;
            }
            const QRegularExpression listed(QRegularExpression::escape(heading) + QStringLiteral("\\s+(\\d+)\\s*$"),
                                            QRegularExpression::MultilineOption);
            const int page = listed.match(contents).captured(1).toInt();
            QVERIFY2(page > 4 && PdfText(pdf, page, page).contains(heading), qPrintable(heading));
        }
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
