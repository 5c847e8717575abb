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

// Each page's rows from top to bottom as poppler's pdftohtml lays the page out, above its footer: the texts of a
// line joined (a line of mixed fonts comes in pieces), or "[picture]" for a picture. Empty when the PDF could not
// be read.
QVector<QStringList> PageRows(const QString &pdf)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("pages"));
    if (Run(QStringLiteral("pdftohtml"), {QStringLiteral("-xml"), QStringLiteral("-q"), pdf, base}).exitCode != 0)
        return {};
    QFile xml(base + QStringLiteral(".xml"));
    if (!xml.open(QIODevice::ReadOnly))
        return {};
    struct Piece {
        qreal top, height, left;
        QString text;
    };
    QVector<QStringList> pages;
    QVector<Piece> pieces;
    int number = 0;
    QXmlStreamReader reader(&xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement() && reader.name() == QLatin1String("page")) {
            std::sort(pieces.begin(), pieces.end(), [](const Piece &a, const Piece &b) {
                return a.top < b.top || (a.top == b.top && a.left < b.left);
            });
            QStringList rows;
            qreal rowMiddle = -1;
            for (const Piece &piece : qAsConst(pieces)) {
                // A piece whose top lies above the middle of the row before belongs to it.
                if (!rows.isEmpty() && piece.top < rowMiddle && piece.text != QLatin1String("[picture]") &&
                    rows.last() != QLatin1String("[picture]")) {
                    rows.last() += QLatin1Char(' ') + piece.text;
                    continue;
                }
                rows << piece.text;
                rowMiddle = piece.top + piece.height / 2;
            }
            pages << rows;
            continue;
        }
        if (!reader.isStartElement())
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        const Piece piece = {a.value(QLatin1String("top")).toDouble(), a.value(QLatin1String("height")).toDouble(),
                             a.value(QLatin1String("left")).toDouble(), QString()};
        if (reader.name() == QLatin1String("page")) {
            number = a.value(QLatin1String("number")).toInt();
            pieces.clear();
        } else if (reader.name() == QLatin1String("image")) {
            pieces.append(piece);
            pieces.last().text = QStringLiteral("[picture]");
            reader.skipCurrentElement();
        } else if (reader.name() == QLatin1String("text")) {
            const QString text = reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
            if (!text.isEmpty() && text != QLatin1String("Varemo User Manual") && text != QString::number(number)) {
                pieces.append(piece);
                pieces.last().text = text;
            }
        }
    }
    return reader.hasError() ? QVector<QStringList>() : pages;
}

// A text without its white space: pdftohtml gives a line of mixed fonts in pieces, with or without the space
// between them.
QString Squeezed(const QString &text)
{
    QString squeezed;
    squeezed.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace())
            squeezed += c;
    }
    return squeezed;
}

struct Place {
    int page = 0; // from 1; 0 when not found
    int first = -1, last = -1; // the title's rows on that page (a long one wraps)
};

// Where a title stands: the first run of whole rows that reads as it, from page body on.
Place FindTitle(const QVector<QStringList> &pages, int body, const QString &title)
{
    const QString wanted = Squeezed(title);
    for (int page = body; page <= pages.size(); ++page) {
        const QStringList &rows = pages[page - 1];
        for (int first = 0; first < rows.size(); ++first) {
            QString joined;
            for (int last = first; last < rows.size() && joined.size() < wanted.size(); ++last) {
                joined += Squeezed(rows[last]);
                if (joined == wanted)
                    return {page, first, last};
            }
        }
    }
    return {};
}

// The first page of the body: the one whose first row is the first chapter's title (the contents list the titles
// too). 0 when there is none.
int BodyStart(const QVector<QStringList> &pages, const QString &firstTitle)
{
    for (int page = 2; page <= pages.size(); ++page) {
        if (pages[page - 1].value(0) == firstTitle)
            return page;
    }
    return 0;
}

// The body's pages whose last rows read as one of the titles.
QStringList TitlesAtFoot(const QVector<QStringList> &pages, int body, const QSet<QString> &titles)
{
    QSet<QString> wanted;
    for (const QString &title : titles)
        wanted.insert(Squeezed(title));
    QStringList alone;
    for (int page = body; page <= pages.size(); ++page) {
        const QStringList &rows = pages[page - 1];
        QString joined;
        for (int row = rows.size() - 1; row >= 0 && row >= rows.size() - 4; --row) {
            joined.prepend(Squeezed(rows[row]));
            if (wanted.contains(joined))
                alone << QStringLiteral("page %1: %2").arg(page).arg(rows.mid(row).join(QLatin1Char(' ')));
        }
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

// The titles of the manual's sources: every heading below a chapter's title and every paragraph that is bold
// pieces alone, with nothing but slashes between them (a message's title).
QSet<QString> SourceTitles(const QDir &sources)
{
    QSet<QString> titles;
    const QRegularExpression bold(QStringLiteral("^(\\*\\*(\\\\.|[^*\\\\])+\\*\\*[ /]*)+$"));
    for (const QString &chapter : sources.entryList({QStringLiteral("[0-9][0-9]-*.md")}, QDir::Files, QDir::Name)) {
        const QString markdown = QString::fromUtf8(ReadFile(sources.filePath(chapter)));
        QTextDocument parsed;
        parsed.setMarkdown(markdown);
        for (QTextBlock block = parsed.begin(); block.isValid(); block = block.next()) {
            if (block.blockFormat().headingLevel() > 1)
                titles.insert(block.text().simplified());
        }
        for (const QString &paragraph : markdown.split(QRegularExpression(QStringLiteral("\\n[ \\t]*\\n")))) {
            if (!bold.match(paragraph.simplified()).hasMatch())
                continue;
            QTextDocument title;
            title.setMarkdown(paragraph);
            titles.insert(title.begin().text().simplified());
        }
    }
    return titles;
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

    // No title of the manual the build wrote, a heading or a message's bold title, stands alone at the foot of a
    // page: what it heads starts below it. Each title is found on the pages, so none escapes the check unread.
    void builtManualTitlesWithText()
    {
#ifndef VAREMO_MANUAL_PDF
        QSKIP("docs/manual holds no chapters, so the build writes no manual");
#else
        const QDir sources(QStringLiteral(VAREMO_MANUAL_SOURCES));
        const QSet<QString> titles = SourceTitles(sources);
        for (const char *title : {"Recognition errors", "Failed to save the file.",
                                  "Cover is opened. / Paper is jammed.",
                                  "<file name>: 3 padding patches with SAMPLE_ID 0 skipped"})
            QVERIFY2(titles.contains(QString::fromUtf8(title)), title);
        QTextDocument first;
        first.setMarkdown(QString::fromUtf8(ReadFile(sources.filePath(
            sources.entryList({QStringLiteral("[0-9][0-9]-*.md")}, QDir::Files, QDir::Name).value(0)))));
        const QString pdf = QStringLiteral(VAREMO_MANUAL_PDF);
        const QVector<QStringList> pages = PageRows(pdf);
        QCOMPARE(pages.size(), PageCount(pdf));
        const int body = BodyStart(pages, first.begin().text().simplified());
        QVERIFY(body > 0);
        QStringList unread;
        for (const QString &title : titles) {
            if (FindTitle(pages, body, title).page == 0)
                unread << title;
        }
        QVERIFY2(unread.isEmpty(), qPrintable(unread.join(QLatin1Char('\n'))));
        const QStringList alone = TitlesAtFoot(pages, body, titles);
        QVERIFY2(alone.isEmpty(), qPrintable(alone.join(QLatin1Char('\n'))));
#endif
    }

    // A title goes to the next page with the first line of what it heads: a heading of any level before a
    // paragraph, a picture or a table, and a message's bold title (alone, two joined by a slash and long enough to
    // wrap, or under a section's heading, which goes along) before its list of causes.
    void titlesKeptWithWhatFollows_data()
    {
        QTest::addColumn<QByteArray>("title");    // its Markdown, with %1 for the text that tells it apart
        QTest::addColumn<int>("rows");            // the rows it takes on the page
        QTest::addColumn<QByteArray>("follower"); // what it heads
        QTest::addColumn<QString>("firstRow");    // what the row below it holds
        const QByteArray paragraph = "The text it heads, long enough to take several lines of the page when it is "
                                     "laid out: it goes on and on with words of no meaning, one after the other.\n";
        const QByteArray picture = "![Tall](images/tall.png)\n\nText after the picture.\n";
        const QByteArray table = "| Key | Value |\n|---|---|\n| a | 1 |\n| b | 2 |\n";
        const QByteArray causes = "- Cause: the first item under a message's title, long enough to wrap onto a "
                                  "second line of the page when it is laid out.\n- What to do: the second item.\n";
        const QString paragraphRow = QStringLiteral("The text it heads");
        QTest::newRow("level 2, paragraph") << QByteArray("## Title %1") << 1 << paragraph << paragraphRow;
        QTest::newRow("level 2, picture") << QByteArray("## Title %1") << 1 << picture << QStringLiteral("[picture]");
        QTest::newRow("level 2, table") << QByteArray("## Title %1") << 1 << table << QStringLiteral("Key");
        QTest::newRow("level 3, paragraph") << QByteArray("### Title %1") << 1 << paragraph << paragraphRow;
        QTest::newRow("level 3, table") << QByteArray("### Title %1") << 1 << table << QStringLiteral("Key");
        QTest::newRow("level 4, paragraph") << QByteArray("#### Title %1") << 1 << paragraph << paragraphRow;
        QTest::newRow("bold, causes") << QByteArray("**Title %1.**") << 1 << causes
                                      << QStringLiteral("Cause: the first item");
        QTest::newRow("two bold joined, wrapped, causes")
            << QByteArray("**Title %1.** / **And a second message of the same cause, long enough to wrap onto a "
                          "second line.**")
            << 2 << causes << QStringLiteral("Cause: the first item");
        QTest::newRow("bold under a heading, causes") << QByteArray("### Section %1\n\n**Title %1.**") << 2 << causes
                                                      << QStringLiteral("Cause: the first item");
    }
    // Each chapter puts its title a line lower, from the middle of its first page to the top of its second, so
    // that some come to lie at the page's foot.
    void titlesKeptWithWhatFollows()
    {
        QFETCH(QByteArray, title);
        QFETCH(int, rows);
        QFETCH(QByteArray, follower);
        QFETCH(QString, firstRow);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("manual"));
        QVERIFY(WritePicture(folder + QStringLiteral("/images/tall.png"), 300, 240));
        QByteArray chapters;
        QStringList titles; // as the pages show them
        for (int lines = 30; lines <= 40; ++lines) {
            // Each level-1 heading starts a page.
            chapters += "# Chapter " + QByteArray::number(lines) + "\n\n";
            for (int line = 1; line <= lines; ++line)
                chapters += "Line " + QByteArray::number(line) + ".  \n";
            const QByteArray markdown = QByteArray(title).replace("%1", QByteArray::number(lines));
            chapters += "\n" + markdown + "\n\n" + follower + "\n";
            QTextDocument parsed;
            parsed.setMarkdown(QString::fromUtf8(markdown));
            QString text;
            for (QTextBlock block = parsed.begin(); block.isValid(); block = block.next())
                text += QLatin1Char(' ') + block.text();
            titles << text.simplified();
        }
        QVERIFY(WriteFile(folder + QStringLiteral("/01-c.md"), chapters));
        const QString pdf = dir.filePath(QStringLiteral("manual.pdf"));
        const Result result = MakeManual(folder, pdf);
        QVERIFY2(result.exitCode == 0, qPrintable(result.err));
        const QVector<QStringList> pages = PageRows(pdf);
        QCOMPARE(pages.size(), PageCount(pdf));
        const int body = BodyStart(pages, QStringLiteral("Chapter 30"));
        QVERIFY(body > 0);
        QStringList faults;
        bool pageTop = false; // some title starts a page: the lines before it reached the page's foot
        for (const QString &text : qAsConst(titles)) {
            const Place place = FindTitle(pages, body, text);
            if (place.page == 0) {
                faults << QStringLiteral("not found whole on a page: ") + text;
                continue;
            }
            const QString below = pages[place.page - 1].value(place.last + 1, QStringLiteral("(the page's foot)"));
            if (!below.contains(firstRow) || place.last - place.first + 1 != rows)
                faults << QStringLiteral("page %1: %2, then %3").arg(place.page).arg(text, below);
            pageTop = pageTop || place.first == 0;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(pageTop);
        // The contents give each heading of level 2 the page it is on.
        if (!title.startsWith("## "))
            return;
        const QString contents = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"),
                                                                   QStringLiteral("2"), QStringLiteral("-l"),
                                                                   QString::number(body - 1), pdf, QStringLiteral("-")})
                                     .out;
        for (const QString &text : qAsConst(titles)) {
            const QRegularExpression listed(QRegularExpression::escape(text) + QStringLiteral("\\s+(\\d+)\\s*$"),
                                            QRegularExpression::MultilineOption);
            const int page = listed.match(contents).captured(1).toInt();
            QVERIFY2(page >= body && FindTitle(pages, page, text).page == page, qPrintable(text));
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
