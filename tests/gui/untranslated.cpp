/*
 * Records every non-empty source text that no other translator answered, using a translator that
 * Qt asks last. It then checks a shown window against that record. FindUntranslatedTexts walks the
 * window and each visible widget that belongs to the same window, and reads the texts each kind of
 * widget shows. A text is reported only if it, or its trimmed form, reached the recorder as a
 * source. The global recorder is shared by both steps, and nothing is found until
 * InstallUntranslatedRecorder has run. Only texts translated after that point can be seen.
 */
#include "untranslated.h"

#include "textfit.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDockWidget>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMutex>
#include <QSet>
#include <QTabBar>
#include <QTextDocument>
#include <QTranslator>

namespace {

// Asked last: whatever reaches it, no other translation knew.
class UntranslatedRecorder : public QTranslator
{
public:
    // Returning a null string makes QCoreApplication::translate try no further and show the source
    // text unchanged, so recording has no effect on what the user sees. The lock is needed because
    // translate may be called from any thread.
    QString translate(const char *, const char *source, const char *, int) const override
    {
        if (source && *source) {
            QMutexLocker lock(&m_mutex);
            m_missed.insert(QString::fromUtf8(source));
        }
        return QString();
    }
    // A QTranslator with no loaded file reports itself empty by default; this one loads no file,
    // so it overrides that.
    bool isEmpty() const override { return false; }

    bool Missed(const QString &text) const
    {
        QMutexLocker lock(&m_mutex);
        return m_missed.contains(text);
    }

private:
    // Both fields are mutable because translate and Missed are const.
    mutable QMutex m_mutex;
    mutable QSet<QString> m_missed;
};

// Created once by InstallUntranslatedRecorder and never replaced; while it is null,
// FindUntranslatedTexts returns nothing.
UntranslatedRecorder *g_recorder = nullptr;

// The same in every language: names, units, codes.
const QSet<QString> &Unchanged()
{
    // Matched against the text exactly as shown, with any '&' mnemonic still in it and no
    // trimming.
    static const QSet<QString> words = {
        QStringLiteral("OK"),   QStringLiteral("Orlo"),      QStringLiteral("Lumet"), QStringLiteral("Brisa"),
        QStringLiteral("Calen"), QStringLiteral("Calen BT2"), QStringLiteral("ID"),    QStringLiteral("mm"),
        QStringLiteral("inch"), QStringLiteral("%"),         QStringLiteral("XYZ"),   QStringLiteral("RGB"),
        QStringLiteral("CMYK"), QStringLiteral("L*a*b*"),    QStringLiteral("L*C*h"), QStringLiteral("QR"),
    };
    return words;
}

// Blank texts and exact entries of Unchanged are skipped first. A text is then reported only if
// it, or its trimmed form, is a recorded source. For example, "&Save " counts if either "&Save "
// or "&Save" was missed. The report line carries the text without '&', here "Save ".
void Check(QStringList &found, const QWidget *widget, const QString &text)
{
    if (text.trimmed().isEmpty() || Unchanged().contains(text))
        return;
    QString plain = text;
    plain.remove(QLatin1Char('&'));
    if (!g_recorder->Missed(text) && !g_recorder->Missed(text.trimmed()))
        return;
    found << QStringLiteral("%1 (%2) \"%3\"")
                 .arg(WidgetPath(widget), QString::fromLatin1(widget->metaObject()->className()), plain);
}

// Qt::mightBeRichText is a heuristic; when it fires, the HTML is parsed and its plain text is
// checked instead of the markup.
QString LabelText(const QLabel *label)
{
    if (!Qt::mightBeRichText(label->text()))
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// Walks the model breadth-first from the view's root index, so only the part the view shows is
// checked.
void CheckItemView(QStringList &found, const QAbstractItemView *view)
{
    const QAbstractItemModel *model = view->model();
    // Qt's file dialog lists the folder's own names.
    if (!model || qobject_cast<const QFileDialog *>(view->window()))
        return;
    QList<QModelIndex> parents = {view->rootIndex()};
    while (!parents.isEmpty()) {
        const QModelIndex parent = parents.takeFirst();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            for (int column = 0; column < model->columnCount(parent); ++column) {
                const QModelIndex index = model->index(row, column, parent);
                Check(found, view, index.data(Qt::DisplayRole).toString());
                // Children are queued only from column 0, where tree models hang them; otherwise a
                // row's subtree would be walked once per column.
                if (column == 0 && model->hasChildren(index))
                    parents << index;
            }
        }
    }
}

// The window title is checked for any top-level widget, before its own kind. Only the first
// matching branch runs, so QHeaderView must come before QAbstractItemView: a header is also an
// item view and would otherwise be walked as model cells.
void CheckWidget(QStringList &found, const QWidget *widget)
{
    if (widget->isWindow())
        Check(found, widget, widget->windowTitle());
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        Check(found, widget, LabelText(label));
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        Check(found, widget, button->text());
    } else if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
        Check(found, widget, box->title());
    } else if (const auto *dock = qobject_cast<const QDockWidget *>(widget)) {
        Check(found, widget, dock->windowTitle());
    } else if (const auto *bar = qobject_cast<const QTabBar *>(widget)) {
        for (int i = 0; i < bar->count(); ++i)
            Check(found, widget, bar->tabText(i));
    } else if (const auto *header = qobject_cast<const QHeaderView *>(widget)) {
        // Hidden sections and the headers inside Qt's file dialog are skipped.
        if (header->model() && !qobject_cast<const QFileDialog *>(header->window()))
            for (int i = 0; i < header->count(); ++i)
                if (!header->isSectionHidden(i))
                    Check(found, widget,
                          header->model()->headerData(i, header->orientation(), Qt::DisplayRole).toString());
    } else if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            Check(found, widget, combo->itemText(i));
    } else if (const auto *menuBar = qobject_cast<const QMenuBar *>(widget)) {
        for (const QAction *action : menuBar->actions())
            Check(found, widget, action->text());
    } else if (const auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
        CheckItemView(found, view);
    }
}

} // namespace

// Only the first call creates and installs the recorder; later calls do nothing, so its place
// among the translators is kept.
void InstallUntranslatedRecorder()
{
    if (!g_recorder) {
        g_recorder = new UntranslatedRecorder;
        QCoreApplication::installTranslator(g_recorder);
    }
}

// Returns an empty list when no recorder exists or the window is hidden.
QStringList FindUntranslatedTexts(QWidget *window)
{
    QStringList found;
    if (!g_recorder || !window->isVisible())
        return found;
    CheckWidget(found, window);
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        // A child with its own window, such as an open dialog, is left for its own call. isVisible
        // is false for a widget whose ancestor is hidden.
        if (widget->window() == window && widget->isVisible())
            CheckWidget(found, widget);
    }
    return found;
}
