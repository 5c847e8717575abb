/*
 * Stands in for the program's presenter of message boxes, file choosers, dialogs, menus and links,
 * answering each from a queue of expected calls. The constructor installs it and the destructor
 * puts the previous presenter back. Each presenter method builds a Call and passes it to Take,
 * which logs it and matches it against the head of the queue only. A match supplies the scripted
 * answer. A mismatch is kept as a problem and gets a fallback answer. Problems then lists those
 * mismatches and every expectation left in the queue.
 */
#include "scriptedpresenter.h"

#include "modalrunner.h"

#include <QAction>
#include <QDialog>
#include <QMenu>

namespace {

// Names a kind in problem lines; "?" covers a value outside the listed enumerators.
const char *KindName(ScriptedPresenter::Kind kind)
{
    switch (kind) {
    case ScriptedPresenter::Kind::Ask:
        return "Ask";
    case ScriptedPresenter::Kind::Warn:
        return "Warn";
    case ScriptedPresenter::Kind::Inform:
        return "Inform";
    case ScriptedPresenter::Kind::Record:
        return "ShowRecord";
    case ScriptedPresenter::Kind::OpenFile:
        return "OpenFileName";
    case ScriptedPresenter::Kind::SaveFile:
        return "SaveFileName";
    case ScriptedPresenter::Kind::Directory:
        return "ExistingDirectory";
    case ScriptedPresenter::Kind::Dialog:
        return "Exec";
    case ScriptedPresenter::Kind::Menu:
        return "ExecMenu";
    case ScriptedPresenter::Kind::Url:
        return "OpenUrl";
    }
    return "?";
}

// Searches depth-first in menu order, descending into submenus; the first plain action whose text
// matches wins, and an action that carries a submenu or a separator is never returned itself.
QAction *FindAction(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->menu()) {
            if (QAction *found = FindAction(action->menu(), text))
                return found;
        } else if (!action->isSeparator() && action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

} // namespace

// Install returns the presenter it replaces, kept here so the destructor can restore it; nested
// presenters therefore unwind correctly only when destroyed in reverse order of creation.
ScriptedPresenter::ScriptedPresenter() : m_previous(CUiPresenter::Install(this)) {}

ScriptedPresenter::~ScriptedPresenter()
{
    CUiPresenter::Install(m_previous);
}

// Appends to the end of the queue: since Take only looks at the first entry, the calls must arrive
// in the same order the expectations were added.
ScriptedPresenter &ScriptedPresenter::Expect(Expected expected)
{
    m_expected.append(std::move(expected));
    return *this;
}

ScriptedPresenter &ScriptedPresenter::ExpectAsk(const QString &text, QMessageBox::StandardButton answer)
{
    Expected e;
    e.kind = Kind::Ask;
    e.text = text;
    e.button = answer;
    return Expect(std::move(e));
}

ScriptedPresenter &ScriptedPresenter::ExpectAskDefault(const QString &text)
{
    Expected e;
    e.kind = Kind::Ask;
    e.text = text;
    e.pressDefault = true;
    return Expect(std::move(e));
}

ScriptedPresenter &ScriptedPresenter::ExpectWarn(const QString &text)
{
    Expected e;
    e.kind = Kind::Warn;
    e.text = text;
    return Expect(std::move(e));
}

ScriptedPresenter &ScriptedPresenter::ExpectInform(const QString &text)
{
    Expected e;
    e.kind = Kind::Inform;
    e.text = text;
    return Expect(std::move(e));
}

ScriptedPresenter &ScriptedPresenter::ExpectRecord(const QString &text, std::function<void()> whileShown)
{
    Expected e;
    e.kind = Kind::Record;
    e.text = text;
    e.whileShown = std::move(whileShown);
    return Expect(std::move(e));
}

ScriptedPresenter &ScriptedPresenter::ExpectOpenFile(const QString &caption, const QString &fileName,
                                                     const QString &chosenFilter)
{
    Expected e;
    e.kind = Kind::OpenFile;
    e.text = caption;
    e.answer = fileName;
    e.filter = chosenFilter;
    return Expect(std::move(e));
}

ScriptedPresenter &ScriptedPresenter::ExpectSaveFile(const QString &caption, const QString &fileName,
                                                     const QString &chosenFilter)
{
    Expected e;
    e.kind = Kind::SaveFile;
    e.text = caption;
    e.answer = fileName;
    e.filter = chosenFilter;
    return Expect(std::move(e));
}

ScriptedPresenter &ScriptedPresenter::ExpectDirectory(const QString &caption, const QString &folder)
{
    Expected e;
    e.kind = Kind::Directory;
    e.text = caption;
    e.answer = folder;
    return Expect(std::move(e));
}

ScriptedPresenter &ScriptedPresenter::ExpectDialog(const QString &className, std::function<void(QDialog *)> handler)
{
    Expected e;
    e.kind = Kind::Dialog;
    e.text = className;
    e.handler = std::move(handler);
    return Expect(std::move(e));
}

ScriptedPresenter &ScriptedPresenter::ExpectMenu(const QString &title, const QString &actionText)
{
    Expected e;
    e.kind = Kind::Menu;
    e.text = title;
    e.answer = actionText;
    return Expect(std::move(e));
}

ScriptedPresenter &ScriptedPresenter::ExpectUrl(const QUrl &url, bool opens)
{
    Expected e;
    e.kind = Kind::Url;
    e.text = url.toString();
    e.opens = opens;
    return Expect(std::move(e));
}

// Empty when every expectation was consumed and no call went unmatched; for example one stray Warn
// plus one unconsumed Ask gives two lines.
QString ScriptedPresenter::Problems() const
{
    QStringList all = m_problems;
    for (const Expected &e : m_expected)
        all << QStringLiteral("expected %1 \"%2\" never came").arg(QLatin1String(KindName(e.kind)), e.text);
    return all.join(QLatin1Char('\n'));
}

// Every call is logged in m_calls, matched or not, and an expectation is consumed only by the call
// it matches.
bool ScriptedPresenter::Take(const Call &call, Expected *expected)
{
    m_calls.append(call);
    if (!m_expected.isEmpty()) {
        const Expected &head = m_expected.first();
        // Kind must match; an expectation with empty text accepts any text of that kind, as
        // ExpectDialog or ExpectOpenFile with an empty argument would.
        if (head.kind == call.kind && (head.text.isEmpty() || head.text == call.text)) {
            *expected = m_expected.takeFirst();
            return true;
        }
    }
    // A call that fits a later expectation but not the head lands here and leaves the queue
    // untouched, so that later expectation is also reported as never come.
    m_problems << QStringLiteral("unexpected %1 \"%2\"").arg(QLatin1String(KindName(call.kind)), call.text);
    return false;
}

QMessageBox::StandardButton ScriptedPresenter::Ask(QWidget *parent, const QString &text,
                                                   QMessageBox::StandardButtons buttons,
                                                   QMessageBox::StandardButton defaultButton)
{
    Call call;
    call.kind = Kind::Ask;
    call.parent = parent;
    call.text = text;
    call.icon = MessageIconWarning;
    call.buttons = buttons;
    call.defaultButton = defaultButton;
    Expected e;
    if (Take(call, &e)) {
        // The default button counts only when it is set and also among the offered buttons;
        // otherwise the mismatch is recorded and the fallback below answers.
        if (e.pressDefault) {
            if (defaultButton != QMessageBox::NoButton && buttons.testFlag(defaultButton))
                return defaultButton;
            m_problems << QStringLiteral("Ask \"%1\" has no default button").arg(text);
        } else if (buttons.testFlag(e.button)) {
            return e.button;
        } else {
            m_problems << QStringLiteral("Ask \"%1\" has no button %2").arg(text).arg(int(e.button));
        }
    }
    // Unexpected calls and unanswerable scripts get the most cautious offered answer, Cancel
    // before No, else NoButton; e.g. an unexpected Ask offering Yes|No returns No.
    if (buttons.testFlag(QMessageBox::Cancel))
        return QMessageBox::Cancel;
    if (buttons.testFlag(QMessageBox::No))
        return QMessageBox::No;
    return QMessageBox::NoButton;
}

void ScriptedPresenter::Warn(QWidget *parent, const QString &text, const QString &informativeText)
{
    Call call;
    call.kind = Kind::Warn;
    call.parent = parent;
    call.text = text;
    call.informativeText = informativeText;
    call.icon = MessageIconWarning;
    call.buttons = QMessageBox::Ok;
    Expected e;
    // whileShown runs where the real box would be on screen, and Warn returns only after it
    // finishes; an unexpected call runs nothing.
    if (Take(call, &e) && e.whileShown)
        e.whileShown();
}

void ScriptedPresenter::Inform(QWidget *parent, const QString &text)
{
    Call call;
    call.kind = Kind::Inform;
    call.parent = parent;
    call.text = text;
    call.icon = MessageIconInformation;
    call.buttons = QMessageBox::Ok;
    Expected e;
    if (Take(call, &e) && e.whileShown)
        e.whileShown();
}

void ScriptedPresenter::ShowRecord(QWidget *parent, const RecordBox &box)
{
    Call call;
    call.kind = Kind::Record;
    call.parent = parent;
    call.text = box.text;
    call.informativeText = box.informativeText;
    call.details = box.details;
    call.icon = box.icon;
    call.stayOnTop = box.stayOnTop;
    call.buttons = QMessageBox::Ok;
    Expected e;
    if (Take(call, &e) && e.whileShown)
        e.whileShown();
}

// Shared by the open, save and directory choosers: an unmatched call returns an empty string, the
// same result a cancelled chooser gives.
QString ScriptedPresenter::FileName(Kind kind, QWidget *parent, const QString &caption, const QString &folder,
                                    const QString &filter, QString *selectedFilter)
{
    Call call;
    call.kind = kind;
    call.parent = parent;
    call.text = caption;
    call.folder = folder;
    call.filter = filter;
    if (selectedFilter)
        call.selectedFilter = *selectedFilter;
    Expected e;
    if (!Take(call, &e))
        return QString();
    // The caller's selected filter is overwritten only when the expectation names one, so a
    // scripted empty filter leaves the caller's choice as it was.
    if (selectedFilter && !e.filter.isEmpty())
        *selectedFilter = e.filter;
    return e.answer;
}

QString ScriptedPresenter::OpenFileName(QWidget *parent, const QString &caption, const QString &folder,
                                        const QString &filter, QString *selectedFilter)
{
    return FileName(Kind::OpenFile, parent, caption, folder, filter, selectedFilter);
}

QString ScriptedPresenter::SaveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                        const QString &filter, QString *selectedFilter)
{
    return FileName(Kind::SaveFile, parent, caption, folder, filter, selectedFilter);
}

QString ScriptedPresenter::ExistingDirectory(QWidget *parent, const QString &caption, const QString &folder)
{
    return FileName(Kind::Directory, parent, caption, folder, QString(), nullptr);
}

int ScriptedPresenter::Exec(QDialog *dialog)
{
    Call call;
    call.kind = Kind::Dialog;
    call.parent = dialog->parentWidget();
    call.text = QString::fromLatin1(dialog->metaObject()->className());
    Expected e;
    // An unexpected dialog still runs its modal loop, only to be rejected at once.
    const bool expected = Take(call, &e);
    // For an unexpected dialog the handler is empty, so ModalRunner gets nothing to run inside the
    // loop.
    return ModalRunner::Run(dialog, expected ? e.handler : std::function<void(QDialog *)>());
}

QAction *ScriptedPresenter::ExecMenu(QMenu *menu, const QPoint &)
{
    Call call;
    call.kind = Kind::Menu;
    call.parent = menu->parentWidget();
    call.text = menu->title();
    Expected e;
    // An expected menu with empty action text returns null, as if the user dismissed it.
    if (!Take(call, &e) || e.answer.isEmpty())
        return nullptr;
    QAction *action = FindAction(menu, e.answer);
    // A disabled action is treated like a missing one: the menu returns null and the problem is
    // recorded rather than triggering it.
    if (!action || !action->isEnabled()) {
        m_problems << QStringLiteral("menu \"%1\" has no enabled action \"%2\"").arg(call.text, e.answer);
        return nullptr;
    }
    // What the real menu does when the action is chosen; the menu relays the action's trigger itself.
    action->activate(QAction::Trigger);
    return action;
}

bool ScriptedPresenter::OpenUrl(const QUrl &url)
{
    Call call;
    call.kind = Kind::Url;
    call.text = url.toString();
    Expected e;
    // A link counts as opened only when the call was expected and the expectation said it opens;
    // any unexpected link reports failure to open.
    return Take(call, &e) && e.opens;
}
