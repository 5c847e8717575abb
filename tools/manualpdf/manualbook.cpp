#include "manualbook.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <cmath>

namespace ManualPdf {
namespace {

const char *const kBodyFamily = "DejaVu Sans";
const char *const kCodeFamily = "DejaVu Sans Mono";
constexpr qreal kBodyPoints = 9.5;
// The layout's unit: the PDF's coordinates in dots of this resolution.
constexpr int kResolution = 600;
// A screenshot pixel as the screen showed it; a picture is never printed larger than that.
constexpr qreal kScreenDpi = 96.0;
constexpr qreal kMaxPictureHeight = 0.72; // of the text height, so a caption still fits beside it
const QMarginsF kMarginsMm(22.0, 20.0, 20.0, 24.0);
const QColor kHeadingColour(0x1f, 0x3a, 0x5f);

qreal Dots(qreal millimetres)
{
    return millimetres / 25.4 * kResolution;
}

qreal PointDots(qreal points)
{
    return points / 72.0 * kResolution;
}

QFont Font(const char *family, qreal points, bool bold = false)
{
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    // Any letter spacing keeps Qt from joining "fi" and "fl" into ligature glyphs, which a search in the PDF and
    // its text extraction would not find as those letters; this one is far below a visible amount.
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);
    return font;
}

// A picture's file for its name in the Markdown, relative to the manual's folder; empty for anything but a
// local relative path, which is all the manual may name.
QString PicturePath(const QString &folder, const QString &name)
{
    const QUrl url(name);
    if (!url.isRelative() || url.path().isEmpty() || QDir::isAbsolutePath(url.path()))
        return QString();
    return QDir(folder).filePath(url.path());
}

QStringList PictureNames(const QTextDocument &document)
{
    QStringList names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat() && !names.contains(format.toImageFormat().name()))
                names.append(format.toImageFormat().name());
        }
    }
    return names;
}

// A picture's alt text as one plain piece: its letters, digits and spaces.
QString PlainCaption(const QString &alt)
{
    QString plain;
    for (const QChar c : alt) {
        if (c.isLetterOrNumber() || c.isMark())
            plain += c;
        else if (c.isSpace() && !plain.isEmpty() && !plain.endsWith(QLatin1Char(' ')))
            plain += QLatin1Char(' ');
    }
    plain = plain.trimmed();
    // Without alt text the importer inserts no picture at all.
    return plain.isEmpty() ? QStringLiteral("picture") : plain;
}

// Whether the line at position is blank (or the text ends there).
bool BlankFrom(const QString &text, int position)
{
    while (position < text.size() && (text[position] == QLatin1Char(' ') || text[position] == QLatin1Char('\t')))
        ++position;
    return position >= text.size() || text[position] == QLatin1Char('\n');
}

// Qt's Markdown importer inserts a picture once for every piece it reads the alt text as (at an escape, a code
// span, emphasis, an entity) and puts an entity's text into the paragraph beside it. Joining the pictures after
// the import cannot take that text back out, so the alt texts are made plain before it; the PDF carries no alt
// text. Code (fenced blocks, code spans) is left as written, and so is anything escaped.
QString PlainPictureCaptions(const QString &markdown)
{
    QString out;
    out.reserve(markdown.size());
    const int n = markdown.size();
    QString fence; // the fence that opened the code block the text is in
    bool lineStart = true;
    int i = 0;
    while (i < n) {
        if (lineStart) {
            int j = i;
            while (j < n && j - i < 3 && markdown[j] == QLatin1Char(' '))
                ++j;
            const QString mark = markdown.mid(j, 3);
            const bool isFence = mark == QLatin1String("```") || mark == QLatin1String("~~~");
            if (isFence && fence.isEmpty())
                fence = mark;
            else if (isFence && mark == fence)
                fence.clear();
            if (isFence || !fence.isEmpty()) {
                const int end = markdown.indexOf(QLatin1Char('\n'), i);
                const int next = end < 0 ? n : end + 1;
                out += markdown.midRef(i, next - i);
                i = next;
                continue;
            }
        }
        const QChar c = markdown[i];
        lineStart = c == QLatin1Char('\n');
        if (c == QLatin1Char('\\') && i + 1 < n) {
            out += markdown.midRef(i, 2);
            i += 2;
            continue;
        }
        if (c == QLatin1Char('`')) {
            int run = i;
            while (run < n && markdown[run] == QLatin1Char('`'))
                ++run;
            const QString ticks = markdown.mid(i, run - i);
            // The span ends at the next run of as many backticks; a longer or shorter run does not end it.
            int close = markdown.indexOf(ticks, run);
            while (close >= 0 && close + ticks.size() < n && markdown[close + ticks.size()] == QLatin1Char('`'))
                close = markdown.indexOf(ticks, close + ticks.size() + 1);
            const int next = close < 0 ? run : close + ticks.size();
            out += markdown.midRef(i, next - i);
            i = next;
            continue;
        }
        if (c == QLatin1Char('!') && i + 1 < n && markdown[i + 1] == QLatin1Char('[')) {
            int depth = 0;
            int j = i + 2;
            for (; j < n; ++j) {
                const QChar d = markdown[j];
                if (d == QLatin1Char('\\'))
                    ++j;
                else if (d == QLatin1Char('['))
                    ++depth;
                else if (d == QLatin1Char(']') && depth-- == 0)
                    break;
                else if (d == QLatin1Char('\n') && BlankFrom(markdown, j + 1)) {
                    j = n; // the paragraph ends: no picture
                    break;
                }
            }
            if (j + 1 < n && (markdown[j + 1] == QLatin1Char('(') || markdown[j + 1] == QLatin1Char('['))) {
                out += QStringLiteral("![") + PlainCaption(markdown.mid(i + 2, j - i - 2)) + QLatin1Char(']');
                i = j + 1;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

struct Page {
    QRectF full;       // the sheet, in dots
    QRectF text;       // the text area within it
    qreal unit = 1.0;            // dots per unit of a text format's length (pictures, tabs, vertical margins)
    qreal horizontalUnit = 1.0;  // the same for its horizontal margins

    qreal Length(qreal points) const { return PointDots(points) / unit; }
    qreal Indent(qreal points) const { return PointDots(points) / horizontalUnit; }
};

Page A4Page()
{
    const QSizeF sheet = QPageSize(QPageSize::A4).sizePoints() / 72.0 * kResolution;
    Page page;
    page.full = QRectF(QPointF(0, 0), sheet);
    page.text = page.full.adjusted(Dots(kMarginsMm.left()), Dots(kMarginsMm.top()), -Dots(kMarginsMm.right()),
                                   -Dots(kMarginsMm.bottom()));
    return page;
}

void Prepare(QTextDocument *document, QPaintDevice *device, const Page &page)
{
    document->documentLayout()->setPaintDevice(device);
    document->setDefaultFont(Font(kBodyFamily, kBodyPoints));
    document->setDocumentMargin(0);
    document->setPageSize(page.text.size());
}

bool IsCodeBlock(const QTextBlockFormat &format)
{
    return format.hasProperty(QTextFormat::BlockCodeFence) || format.hasProperty(QTextFormat::BlockCodeLanguage) ||
           format.nonBreakableLines();
}

// Applied over a fragment's own format, which keeps its emphasis.
void MakeHeading(QTextCharFormat *format, int level)
{
    static const qreal points[] = {20.0, 14.0, 11.5, 10.0};
    format->setFontFamily(QString::fromLatin1(kBodyFamily));
    format->setFontPointSize(points[qBound(1, level, 4) - 1]);
    format->setFontWeight(QFont::Bold);
    format->setForeground(kHeadingColour);
    // The importer's relative size would otherwise replace the size set here with one relative to the default.
    format->clearProperty(QTextFormat::FontSizeAdjustment);
}

QTextBlockFormat HeadingBlockFormat(QTextBlockFormat format, int level, const Page &page)
{
    static const qreal above[] = {0.0, 16.0, 12.0, 9.0};
    static const qreal below[] = {14.0, 6.0, 4.0, 3.0};
    format.setTopMargin(page.Length(above[qBound(1, level, 4) - 1]));
    format.setBottomMargin(page.Length(below[qBound(1, level, 4) - 1]));
    format.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
    return format;
}

// How many dots a length of a text format takes. Qt scales pictures, tab stops and vertical margins by the paint
// device's resolution against the screen's but takes horizontal margins as they are, so both are measured.
void MeasureUnits(QPaintDevice *device, Page *page)
{
    QTextDocument probe;
    Prepare(&probe, device, *page);
    QImage dot(1, 1, QImage::Format_RGB32);
    dot.fill(Qt::white);
    probe.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("probe.png")), dot);
    QTextImageFormat picture;
    picture.setName(QStringLiteral("probe.png"));
    picture.setWidth(100);
    picture.setHeight(100);
    QTextBlockFormat indented;
    indented.setLeftMargin(100);
    QTextCursor cursor(&probe);
    cursor.setBlockFormat(indented);
    cursor.insertImage(picture);
    probe.documentLayout()->documentSize();
    const QTextLine line = probe.begin().layout()->lineAt(0);
    page->unit = line.naturalTextWidth() > 0 ? line.naturalTextWidth() / 100 : 1.0;
    page->horizontalUnit = line.x() > 0 ? line.x() / 100 : 1.0;
}

// Fonts, spacing and pictures of the rendered Markdown; pictures are loaded from the manual's folder and never
// enlarged, only narrowed to the text width (and shortened to most of a page).
bool Style(QTextDocument *document, const QString &folder, const Page &page, QString *error)
{
    QHash<QString, QImage> pictures;
    for (const QString &name : PictureNames(*document)) {
        const QString path = PicturePath(folder, name);
        QImageReader reader(path);
        const QImage image = path.isEmpty() ? QImage() : reader.read();
        if (image.isNull()) {
            *error = QStringLiteral("%1: picture \"%2\" cannot be read").arg(path.isEmpty() ? folder : path, name);
            return false;
        }
        document->addResource(QTextDocument::ImageResource, QUrl(name), image);
        pictures.insert(name, image);
    }

    const qreal width = page.text.width();
    const qreal maxHeight = page.text.height() * kMaxPictureHeight;
    // One edit block: the document is laid out once at its end, not after every change.
    QTextCursor edit(document);
    edit.beginEditBlock();
    const QString fixedFamily = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    bool firstChapter = true;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat blockFormat = block.blockFormat();
        const int level = blockFormat.headingLevel();
        const bool code = IsCodeBlock(blockFormat);
        const bool inTable = qobject_cast<QTextTable *>(cursor.currentFrame()) != nullptr;

        struct Span {
            int start;
            int end;
            QTextCharFormat format;
        };
        QVector<Span> spans;
        bool onlyPicture = !block.text().isEmpty();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                QTextImageFormat picture = format.toImageFormat();
                const QImage &image = pictures[picture.name()];
                qreal w = image.width() * kResolution / kScreenDpi;
                qreal h = image.height() * kResolution / kScreenDpi;
                const qreal scale = qMin(1.0, qMin(width / w, maxHeight / h));
                picture.setWidth(w * scale / page.unit);
                picture.setHeight(h * scale / page.unit);
                spans.append({fragment.position(), fragment.position() + fragment.length(), picture});
                continue;
            }
            if (!fragment.text().trimmed().isEmpty())
                onlyPicture = false;
            // Inline code carries the platform's fixed font, which need not be fixed-pitch.
            const bool fixed = code || format.fontFixedPitch() ||
                               (format.hasProperty(QTextFormat::FontFamily) && format.fontFamily() == fixedFamily);
            if (level > 0)
                MakeHeading(&format, level);
            if (fixed) {
                format.setFontFamily(QString::fromLatin1(kCodeFamily));
                format.setFontFixedPitch(true);
                if (level == 0)
                    format.setFontPointSize(kBodyPoints * 0.9);
            }
            if (level > 0 || fixed)
                spans.append({fragment.position(), fragment.position() + fragment.length(), format});
        }
        for (const Span &span : spans) {
            QTextCursor range(document);
            range.setPosition(span.start);
            range.setPosition(span.end, QTextCursor::KeepAnchor);
            range.setCharFormat(span.format);
        }

        if (level > 0) {
            blockFormat = HeadingBlockFormat(blockFormat, level, page);
            // Every chapter on a page of its own.
            if (level == 1 && !firstChapter)
                blockFormat.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            if (level == 1)
                firstChapter = false;
        } else if (code) {
            blockFormat.setBackground(QColor(0xf2, 0xf2, 0xf2));
            blockFormat.setLeftMargin(blockFormat.leftMargin() + page.Indent(6));
            blockFormat.setTopMargin(0);
            blockFormat.setBottomMargin(0);
            if (!block.next().isValid() || !IsCodeBlock(block.next().blockFormat()))
                blockFormat.setBottomMargin(page.Length(6));
        } else if (onlyPicture) {
            blockFormat.setAlignment(Qt::AlignHCenter);
            blockFormat.setTopMargin(page.Length(6));
            blockFormat.setBottomMargin(page.Length(6));
        } else if (inTable) {
            blockFormat.setTopMargin(0);
            blockFormat.setBottomMargin(0);
        } else if (block.textList()) {
            blockFormat.setTopMargin(0);
            blockFormat.setBottomMargin(page.Length(2.5));
            blockFormat.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
        } else {
            blockFormat.setTopMargin(0);
            blockFormat.setBottomMargin(page.Length(6));
            blockFormat.setLineHeight(118, QTextBlockFormat::ProportionalHeight);
        }
        cursor.setBlockFormat(blockFormat);
    }

    // Tables: ruled, padded, the header row shaded and repeated on every page the table runs onto.
    QVector<QTextFrame *> frames = {document->rootFrame()};
    while (!frames.isEmpty()) {
        QTextFrame *frame = frames.takeLast();
        frames += frame->childFrames().toVector();
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorder(page.Length(0.5));
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderBrush(QColor(0x9a, 0x9a, 0x9a));
        format.setCellSpacing(0);
        format.setCellPadding(page.Length(3.5));
        format.setHeaderRowCount(1);
        format.setTopMargin(page.Length(3));
        format.setBottomMargin(page.Length(9));
        table->setFormat(format);
        for (int column = 0; column < table->columns(); ++column) {
            QTextTableCell cell = table->cellAt(0, column);
            QTextCharFormat cellFormat = cell.format();
            cellFormat.setBackground(QColor(0xe6, 0xeb, 0xf1));
            cellFormat.setFontWeight(QFont::Bold);
            cell.setFormat(cellFormat);
        }
    }
    edit.endEditBlock();
    return true;
}

// The page a line at y of the document lies on. A line pushed onto the next page starts a little above its top,
// more so the further down the document: rounding adds up over the pages.
int PageAt(const QTextDocument &document, qreal y)
{
    constexpr qreal kPageSlack = 2;
    return int(std::floor((y + kPageSlack) / document.pageSize().height()));
}

// The page of the block's first line. The block's own top can lie a page before it: a line, or a picture, that
// does not fit below the top margin is pushed onto the next page without the margin.
int FirstLinePage(const QTextDocument &document, const QTextBlock &block)
{
    const qreal top = document.documentLayout()->blockBoundingRect(block).top();
    const QTextLayout *layout = block.layout();
    return PageAt(document, top + (layout && layout->lineCount() > 0 ? layout->lineAt(0).y() : 0));
}

// A heading of any level, or a paragraph whose every letter is bold: the run-in titles that head a message, a
// choice or a command, alone or several joined by a slash.
bool IsTitle(const QTextBlock &block)
{
    const QTextBlockFormat format = block.blockFormat();
    if (format.headingLevel() > 0)
        return true;
    if (block.textList() || IsCodeBlock(format) || qobject_cast<QTextTable *>(QTextCursor(block).currentFrame()))
        return false;
    bool letters = false;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const bool bold = fragment.charFormat().fontWeight() >= QFont::Bold;
        for (const QChar c : fragment.text()) {
            if (!c.isLetterOrNumber())
                continue;
            if (!bold)
                return false;
            letters = true;
        }
    }
    return letters;
}

// A title left alone at the foot of a page goes to the next one with the start of what it heads, and so do the
// titles right above it (a section's heading over a message's title): a break between them would leave the upper
// one alone. One that ends a chapter heads nothing there and stays; so does a run of titles that already starts
// a page, which no break can help.
bool KeepHeadingWithText(QTextDocument *document, const QTextBlock &block)
{
    const QTextBlock next = block.next();
    if (!next.isValid() || next.blockFormat().headingLevel() == 1 || !IsTitle(block) ||
        FirstLinePage(*document, block) == FirstLinePage(*document, next))
        return false;
    QTextBlock first = block;
    while (!(first.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) &&
           first.previous().isValid() && IsTitle(first.previous()))
        first = first.previous();
    QTextBlockFormat format = first.blockFormat();
    if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
        return false;
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    QTextCursor(first).setBlockFormat(format);
    return true;
}

// A paragraph that runs over a page break is split there into two. Qt draws a paragraph on a page from the last
// of its lines above the page's top: clipped away, but in the PDF's text, so the line at the break would come out
// twice when copied or searched. A list item's second part is no item of its own, only indented as the item's
// text is; a table cell's paragraph is split within its cell, since a row runs over a break the same way.
bool SplitParagraphAtPageBreak(QTextDocument *document, const QTextBlock &block)
{
    const QTextLayout *layout = block.layout();
    if (!layout || layout->lineCount() < 2)
        return false;
    const qreal top = document->documentLayout()->blockBoundingRect(block).top();
    const int first = FirstLinePage(*document, block);
    for (int i = 1; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        if (PageAt(*document, top + line.y()) == first)
            continue;
        QTextBlockFormat before = block.blockFormat();
        QTextBlockFormat after = before;
        before.setBottomMargin(0);
        after.setTopMargin(0);
        after.setTextIndent(0);
        after.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + line.textStart());
        cursor.insertBlock(after);
        if (QTextList *list = cursor.block().textList())
            list->remove(cursor.block());
        QTextCursor(block).setBlockFormat(before);
        return true;
    }
    return false;
}

// Breaks the body's pages: titles kept with what follows them, paragraphs split at the breaks. Each change
// moves only what comes after it, so the first place to change in the document's order is changed first, then the
// rest looked at again as laid out anew; a paragraph split before a heading moved above it would break mid-page.
void BreakPages(QTextDocument *document)
{
    for (int pass = 0; pass < 2000; ++pass) {
        bool changed = false;
        for (QTextBlock block = document->begin(); block.isValid() && !changed; block = block.next())
            changed = KeepHeadingWithText(document, block) || SplitParagraphAtPageBreak(document, block);
        if (!changed)
            return;
        // Qt relays out only from the changed block and can leave the blocks after it without lines.
        document->markContentsDirty(0, document->characterCount());
    }
}

struct Entry {
    int level;
    QString title;
    int page; // of the body, from 0
};

void FillContents(QTextDocument *contents, const QVector<Entry> &entries, int firstBodyPage, const Page &page)
{
    contents->clear();
    QTextCursor cursor(contents);
    QTextCharFormat heading;
    MakeHeading(&heading, 1);
    cursor.setBlockFormat(HeadingBlockFormat(QTextBlockFormat(), 1, page));
    cursor.setCharFormat(heading);
    cursor.insertText(QStringLiteral("Contents"));
    for (const Entry &entry : entries) {
        QTextBlockFormat format;
        const qreal indent = entry.level == 1 ? 0 : PointDots(14);
        format.setLeftMargin(indent / page.horizontalUnit);
        format.setTabPositions({QTextOption::Tab((page.text.width() - indent) / page.unit, QTextOption::RightTab)});
        format.setTopMargin(entry.level == 1 ? page.Length(7) : page.Length(1.5));
        QTextCharFormat text;
        text.setFont(Font(kBodyFamily, entry.level == 1 ? 10.5 : kBodyPoints, entry.level == 1));
        cursor.insertBlock(format, text);
        cursor.insertText(QStringLiteral("%1\t%2").arg(entry.title).arg(firstBodyPage + entry.page));
    }
}

void DrawPage(QPainter *painter, QTextDocument *document, int index, const Page &page)
{
    const qreal height = document->pageSize().height();
    painter->save();
    painter->translate(page.text.left(), page.text.top() - index * height);
    // The layout puts a page's first line a little above the page's top (see SplitParagraphAtPageBreak), where
    // the clip of the page before would take it in: two dots less at the bottom leave it to its own page.
    document->drawContents(painter, QRectF(0, index * height, page.text.width(), height - 2));
    painter->restore();
}

void DrawFooter(QPainter *painter, int number, const Page &page)
{
    painter->save();
    painter->setFont(Font(kBodyFamily, 8));
    painter->setPen(QColor(0x55, 0x55, 0x55));
    const QRectF line(page.text.left(), page.text.bottom() + Dots(8), page.text.width(), Dots(6));
    painter->drawText(line, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Varemo User Manual"));
    painter->drawText(line, Qt::AlignRight | Qt::AlignVCenter, QString::number(number));
    painter->setPen(QPen(QColor(0xb0, 0xb0, 0xb0), PointDots(0.4)));
    painter->drawLine(QPointF(line.left(), line.top()), QPointF(line.right(), line.top()));
    painter->restore();
}

void DrawTitlePage(QPainter *painter, const QString &version, const Page &page)
{
    painter->save();
    const qreal left = page.text.left();
    const qreal width = page.text.width();
    painter->setPen(kHeadingColour);
    painter->setFont(Font(kBodyFamily, 40, true));
    painter->drawText(QRectF(left, page.full.height() * 0.30, width, PointDots(56)), Qt::AlignLeft | Qt::AlignBottom,
                      QStringLiteral("Varemo"));
    painter->setPen(QPen(kHeadingColour, PointDots(1.5)));
    const qreal rule = page.full.height() * 0.30 + PointDots(66);
    painter->drawLine(QPointF(left, rule), QPointF(left + width, rule));
    painter->setFont(Font(kBodyFamily, 22));
    painter->drawText(QRectF(left, rule + PointDots(12), width, PointDots(32)), Qt::AlignLeft | Qt::AlignTop,
                      QStringLiteral("User Manual"));
    painter->setPen(QColor(0x44, 0x44, 0x44));
    painter->setFont(Font(kBodyFamily, 12));
    painter->drawText(QRectF(left, rule + PointDots(52), width, PointDots(20)), Qt::AlignLeft | Qt::AlignTop,
                      QStringLiteral("Version %1").arg(version));
    painter->restore();
}

} // namespace

bool ReadChapters(const QString &folder, QVector<Chapter> *chapters, QString *error)
{
    const QDir dir(folder);
    if (!dir.exists()) {
        *error = QStringLiteral("%1: no such folder").arg(folder);
        return false;
    }
    const QStringList names = dir.entryList({QStringLiteral("[0-9][0-9]-*.md")}, QDir::Files, QDir::Name);
    if (names.isEmpty()) {
        *error = QStringLiteral("%1: no chapters (NN-name.md)").arg(folder);
        return false;
    }
    chapters->clear();
    for (const QString &name : names) {
        Chapter chapter;
        chapter.file = dir.filePath(name);
        QFile file(chapter.file);
        if (!file.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("%1: %2").arg(chapter.file, file.errorString());
            return false;
        }
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            *error = QStringLiteral("%1: %2").arg(chapter.file, file.errorString());
            return false;
        }
        chapter.markdown = QString::fromUtf8(bytes);

        QTextDocument parsed;
        parsed.setMarkdown(chapter.markdown, QTextDocument::MarkdownDialectGitHub);
        const QTextBlock first = parsed.begin();
        chapter.title = first.text().trimmed();
        if (first.blockFormat().headingLevel() != 1 || chapter.title.isEmpty()) {
            *error = QStringLiteral("%1: does not start with a level-1 heading (\"# Title\")").arg(chapter.file);
            return false;
        }
        for (const QString &picture : PictureNames(parsed)) {
            const QString path = PicturePath(folder, picture);
            if (path.isEmpty() || !QFileInfo(path).isFile()) {
                *error = QStringLiteral("%1: picture \"%2\" does not exist").arg(chapter.file, picture);
                return false;
            }
            if (!QImageReader(path).canRead()) {
                *error = QStringLiteral("%1: picture \"%2\" is no readable picture").arg(chapter.file, picture);
                return false;
            }
        }
        chapters->append(chapter);
    }
    return true;
}

bool WriteManual(const QString &folder, const QVector<Chapter> &chapters, const QString &version,
                 const QString &output, QString *error)
{
    // Written beside the output under a temporary name and renamed when complete; dropped on any failure.
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("%1: %2").arg(output, file.errorString());
        return false;
    }
    QPdfWriter writer(&file);
    writer.setResolution(kResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setTitle(QStringLiteral("Varemo User Manual"));
    writer.setCreator(QStringLiteral("Varemo %1").arg(version));
    Page page = A4Page();
    MeasureUnits(&writer, &page);

    QString markdown;
    for (const Chapter &chapter : chapters)
        markdown += chapter.markdown + QStringLiteral("\n\n");
    QTextDocument body;
    body.setMarkdown(PlainPictureCaptions(markdown), QTextDocument::MarkdownDialectGitHub);
    Prepare(&body, &writer, page);
    if (!Style(&body, folder, page, error))
        return false;
    BreakPages(&body);

    QVector<Entry> entries;
    for (QTextBlock block = body.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level == 1 || level == 2)
            entries.append({level, block.text().trimmed(), FirstLinePage(body, block)});
    }
    // The contents' length decides where the body starts; the numbers' widths cannot change it, but check.
    QTextDocument contents;
    Prepare(&contents, &writer, page);
    int contentsPages = 1;
    for (int pass = 0; pass < 3; ++pass) {
        FillContents(&contents, entries, 2 + contentsPages, page);
        if (contents.pageCount() == contentsPages)
            break;
        contentsPages = contents.pageCount();
    }

    QPainter painter;
    if (!painter.begin(&writer)) {
        *error = QStringLiteral("%1: the PDF cannot be started").arg(output);
        return false;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    DrawTitlePage(&painter, version, page);
    int number = 1;
    for (QTextDocument *document : {&contents, &body}) {
        for (int index = 0; index < document->pageCount(); ++index) {
            writer.newPage();
            ++number;
            DrawPage(&painter, document, index, page);
            DrawFooter(&painter, number, page);
        }
    }
    if (!painter.end() || !file.commit()) {
        *error = QStringLiteral("%1: %2").arg(output, file.errorString());
        return false;
    }
    return true;
}

} // namespace ManualPdf
