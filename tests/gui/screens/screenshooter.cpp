#include "screenshooter.h"

#include "chart/vcgraphicsview.h"
#include "onscreen.h"
#include "steplimit.h"
#include "textfit.h"
#include "untranslated.h"

#include "app/model.h"
#include "app/widgets/widgethelpers.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QMargins>
#include <QMetaObject>
#include <QPair>
#include <QProcess>
#include <QRegion>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <cstdio>

namespace {

// The screen catches up with the windows (a window manager framing and placing a window, an expose repainting what
// a moved box uncovered) as fast as a busy machine lets it: it is looked at again until the step's limit.
constexpr int kSettlePollMs = 50;
// Each look at the title bars asks the X server through two processes per window.
constexpr int kTitleBarPollMs = 250;

QMap<QString, ScreenEntryScript> &Entries()
{
    static QMap<QString, ScreenEntryScript> entries;
    return entries;
}

QMap<QString, ProgramEntryScript> &ProgramEntries()
{
    static QMap<QString, ProgramEntryScript> entries;
    return entries;
}

QMap<QString, ScreenStartupScript> &StartupScripts()
{
    static QMap<QString, ScreenStartupScript> scripts;
    return scripts;
}

// True when below is a window that window stays above: its parent's window or the window it is transient for,
// or theirs in turn.
bool StaysAbove(const QWidget *window, const QWidget *below)
{
    for (const QWidget *w = window; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
        if (w != window && w == below)
            return true;
        for (const QWindow *t = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr; t;
             t = t->transientParent()) {
            if (t == below->windowHandle())
                return true;
        }
    }
    return false;
}

// The windows a picture of the screen shows, with their places as the X server has them.
QList<QPair<QWidget *, ServerPlace>> WindowsOnServer()
{
    QList<QPair<QWidget *, ServerPlace>> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->testAttribute(Qt::WA_DontShowOnScreen))
            windows.append({window, PlaceOnServer(window)});
    }
    return windows;
}

// The part of the screen the shown windows take, frames included: what a picture of the screen keeps once
// trimmed to the windows. A dry run has no X server to ask, and no frames: the windows' own places are taken.
bool WriteWindowsSize(const QString &file, const QList<QPair<QWidget *, ServerPlace>> *onServer)
{
    QRect screen = AvailableScreenArea(nullptr);
    if (screen.isEmpty())
        screen = QGuiApplication::primaryScreen()->geometry();
    QRect windows;
    if (onServer) {
        for (const auto &window : *onServer)
            windows |= window.second.frame & screen;
    } else {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                windows |= window->geometry() & screen;
        }
    }
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           out.write(QStringLiteral("%1x%2\n").arg(windows.width()).arg(windows.height()).toLatin1()) > 0;
}

// What the picture of the screen shows other than the windows draw themselves, in the part of each that no other
// window may cover (all but those it stays above): a window shown before its painting reached the screen shows the
// black of an empty window, or what was there before (a box's copy where the box was first placed, the window
// behind a frame whose inside is not painted yet). Each window's place is the X server's; a window the server
// does not show, or shows at another size than it draws itself, is not on the picture as it is either.
QStringList UnpaintedWindows(const QImage &screenPicture, const QList<QPair<QWidget *, ServerPlace>> &onServer)
{
    constexpr int kSquaresAllowed = 3;
    const QImage picture = screenPicture.convertToFormat(QImage::Format_RGB32);
    QStringList unpainted;
    for (const auto &[window, place] : onServer) {
        const QString name = QString::fromLatin1(window->metaObject()->className());
        if (!place.shown) {
            unpainted << QStringLiteral("the screen does not show the window ") + name;
            continue;
        }
        QRegion own(place.own & picture.rect());
        for (const auto &[other, otherPlace] : onServer) {
            if (other != window && otherPlace.shown && !StaysAbove(window, other))
                own -= otherPlace.frame;
        }
        if (own.isEmpty())
            continue;
        const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (drawn.size() != place.own.size()) {
            unpainted << QStringLiteral("the screen shows the window %1 at %2x%3, it draws itself at %4x%5")
                             .arg(name)
                             .arg(place.own.width())
                             .arg(place.own.height())
                             .arg(drawn.width())
                             .arg(drawn.height());
        } else if (SquaresNotAsDrawn(picture, drawn, own, place.own.topLeft()) > kSquaresAllowed) {
            unpainted << QStringLiteral("the picture shows the window ") + name + QStringLiteral(" unpainted");
        }
    }
    return unpainted;
}

// Whether the window shows a title bar on the screen, as the X server has it: the frame the window manager put
// around it has a top, and that top lies on the screen.
bool ShowsTitleBar(const QWidget *window)
{
    const ServerPlace place = PlaceOnServer(window);
    return place.shown && place.frame.top() < place.own.top() &&
           place.frame.top() >= window->screen()->geometry().top();
}

// Under a window manager every window it frames shows its title bar, above the window's own area and on the
// screen; without one no window has a frame.
QStringList WindowsWithoutTitleBar()
{
    QStringList missing;
    if (!UnderWindowManager())
        return missing;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (!window->isVisible() || (type != Qt::Window && type != Qt::Dialog) ||
            (window->windowFlags() & (Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)))
            continue;
        if (!ShowsTitleBar(window))
            missing << QString::fromLatin1(window->metaObject()->className());
    }
    return missing;
}

// Brings the screen up to date with the windows: the window system's events delivered (an expose where a box
// moved away), the paints they cause handed over, and the server through with them before the picture is taken.
void SyncWithScreen()
{
    QGuiApplication::sync();
    QGuiApplication::sync();
}

} // namespace

ScreenEntry::ScreenEntry(const char *name, ScreenEntryScript script)
{
    Entries().insert(QString::fromLatin1(name), std::move(script));
}

ScreenEntry::ScreenEntry(const char *name, int startupStep, ScreenEntryScript startupScript,
                         ScreenEntryScript script)
    : ScreenEntry(name, std::move(script))
{
    StartupScripts().insert(QString::fromLatin1(name), {startupStep, std::move(startupScript)});
}

ProgramEntry::ProgramEntry(const char *name, ProgramEntryScript script)
{
    ProgramEntries().insert(QString::fromLatin1(name), std::move(script));
}

ProgramEntryScript FindProgramEntry(const QString &name)
{
    return ProgramEntries().value(name);
}

QList<QString> ScreenEntryNames()
{
    QList<QString> names = Entries().keys() + ProgramEntries().keys();
    std::sort(names.begin(), names.end());
    return names;
}

ScreenEntryScript FindScreenEntry(const QString &name)
{
    return Entries().value(name);
}

ScreenStartupScript FindScreenStartupScript(const QString &name)
{
    return StartupScripts().value(name);
}

bool ScreenFailed(const QString &what)
{
    std::fprintf(stderr, "varemo_screens: %s\n", qPrintable(what));
    return false;
}

ScreenShooter::ScreenShooter(CModel *model, QWidget *mainWindow, const QString &outDir, bool dryRun,
                             StepLimit *limit)
    : m_model(model), m_mainWindow(mainWindow), m_outDir(outDir), m_dryRun(dryRun), m_limit(limit)
{
}

bool ScreenShooter::StartStep(const QString &step)
{
    if (!m_limit)
        return true;
    if (m_limit->Expired())
        return ScreenFailed(step + QStringLiteral(": not started, an earlier step went over its time limit"));
    m_limit->Start(step);
    return true;
}

ScreenShooter::Place ScreenShooter::PlaceOnScreen(const QWidget *window) const
{
    if (m_dryRun)
        return window->isVisible() ? Place{window->geometry(), window->frameGeometry()} : Place();
    const ServerPlace place = PlaceOnServer(window);
    return place.shown ? Place{place.own, place.frame} : Place();
}

bool ScreenShooter::Show(QWidget *window)
{
    if (!StartStep(QStringLiteral("show ") + QString::fromLatin1(window->metaObject()->className())))
        return false;
    // The window keeps its own first size, so the shot shows what a user sees first. Without a window manager
    // under Xvfb it keeps exactly this place, over the main window; under one it is where the program and the
    // window manager put it, as a user sees it.
    if (!UnderWindowManager())
        window->move(QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    window->show();
    window->raise();
    window->activateWindow();
    if (!WaitForExposed(window))
        return ScreenFailed(QStringLiteral("window not exposed"));
    return true;
}

bool ScreenShooter::TextsFit(const QString &screen) const
{
    QStringList cut;
    for (QWidget *window : QApplication::topLevelWidgets())
        cut << FindCutTexts(window);
    for (const QString &line : cut)
        ScreenFailed(screen + QStringLiteral(": cut text: ") + line);
    return cut.isEmpty() || qEnvironmentVariable("VAREMO_TEXT_FIT") == QLatin1String("report");
}

bool ScreenShooter::TextsTranslated(const QString &screen) const
{
    // English is the source language: its texts are the sources.
    if (!m_model || m_model->GetLanguageCode() == m_model->GetDefaultLanguageCode())
        return true;
    QStringList english;
    for (QWidget *window : QApplication::topLevelWidgets())
        english << FindUntranslatedTexts(window);
    for (const QString &line : english)
        ScreenFailed(screen + QStringLiteral(": text in English: ") + line);
    return english.isEmpty() || qEnvironmentVariable("VAREMO_UNTRANSLATED") == QLatin1String("report");
}

bool ScreenShooter::Capture(const QString &screen, const QList<CVCGraphicsView *> &views)
{
    if (!StartStep(screen))
        return false;
    QList<bool> painted;
    QList<QMetaObject::Connection> connections;
    for (int i = 0; i < views.size(); ++i) {
        painted << false;
        connections << QObject::connect(views[i], &CVCGraphicsView::PaintFinished, [&painted, i] {
            painted[i] = true;
        });
        views[i]->viewport()->update();
    }
    const bool done = WaitForState([&painted] { return !painted.contains(false); }, QStringLiteral("views painted"));
    for (const QMetaObject::Connection &c : connections)
        QObject::disconnect(c);
    if (!done)
        return ScreenFailed(screen + QStringLiteral(": views not painted"));
    // Hands the painted frame to the display before the picture is taken.
    QCoreApplication::processEvents();
    const bool translated = TextsTranslated(screen);
    if (!TextsFit(screen) || !translated)
        return false;
    if (!QDir().mkpath(m_outDir))
        return ScreenFailed(QStringLiteral("cannot make ") + m_outDir);
    const QString sizeFile = m_outDir + QLatin1Char('/') + screen + QStringLiteral(".size");
    if (m_dryRun)
        return WriteWindowsSize(sizeFile, nullptr) || ScreenFailed(screen + QStringLiteral(": cannot write its size"));

    // A window the window manager has not framed and placed yet would be shot without its title bar. What was seen
    // last is the failure once the step is over its limit: its windows are ended meanwhile.
    HangGuard guard;
    QStringList untitled;
    while (!(untitled = WindowsWithoutTitleBar()).isEmpty()) {
        QTest::qWait(kTitleBarPollMs);
        if (guard.Over()) {
            for (const QString &window : untitled)
                ScreenFailed(screen + QStringLiteral(": the window ") + window + QStringLiteral(" shows no title bar"));
            return false;
        }
    }

    // Taken again while the screen still shows a window other than it draws: the screen catches up with the
    // windows (an expose reaches the window behind a box that moved), a window that never paints stays.
    const QString file = m_outDir + QLatin1Char('/') + screen + QStringLiteral(".png");
    QStringList unpainted;
    for (;;) {
        if (guard.Over()) {
            for (const QString &problem : unpainted)
                ScreenFailed(screen + QStringLiteral(": ") + problem);
            return false;
        }
        SyncWithScreen();
        QProcess import;
        import.setProcessChannelMode(QProcess::ForwardedChannels);
        import.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file});
        if (!import.waitForFinished(StepLimit::DefaultLimitMs()) || import.exitStatus() != QProcess::NormalExit ||
            import.exitCode() != 0)
            return ScreenFailed(screen + QStringLiteral(": import failed"));
        const QImage picture(file);
        if (picture.isNull())
            return ScreenFailed(screen + QStringLiteral(": the picture cannot be read back"));
        // Asked after the picture: a window that moved in between differs from it, and the picture is taken again.
        const QList<QPair<QWidget *, ServerPlace>> onServer = WindowsOnServer();
        unpainted = UnpaintedWindows(picture, onServer);
        if (unpainted.isEmpty()) {
            return WriteWindowsSize(sizeFile, &onServer) ||
                   ScreenFailed(screen + QStringLiteral(": cannot write its size"));
        }
        QTest::qWait(kSettlePollMs);
    }
}

bool ShootShownDialog(ScreenShooter &shooter, QDialog *dialog, const QString &screen, const DialogScript &script,
                      const DialogClose &close)
{
    const QString what = screen.isEmpty() ? QString::fromLatin1(dialog->metaObject()->className()) : screen;
    bool ok = false;
    if (!shooter.StartStep(what))
        ok = false;
    else if (!WaitForExposed(dialog))
        ok = ScreenFailed(what + QStringLiteral(": dialog not exposed"));
    else
        ok = (!script || script(dialog)) && (screen.isEmpty() || shooter.Capture(screen, {}));
    // After a failed step the dialog's loop is ended without the dialog: its own reject or close could ask a question
    // that nothing answers, and the walk would hang with the dialog open.
    if (dialog->isVisible()) {
        if (!ok)
            ForceEndModal(dialog);
        else if (close)
            close(dialog);
        else
            QTest::keyClick(dialog, Qt::Key_Escape);
    }
    if (dialog->isVisible()) {
        ok = ScreenFailed(what + QStringLiteral(": the dialog stayed open"));
        ForceEndModal(dialog);
    }
    return ok;
}

bool ShootModalDialog(ScreenShooter &shooter, QDialog *dialog, const QString &screen, const DialogScript &script,
                      const DialogClose &close)
{
    bool ok = false;
    bool shown = false;
    QTimer::singleShot(0, dialog, [&] {
        shown = true;
        ok = ShootShownDialog(shooter, dialog, screen, script, close);
    });
    dialog->exec();
    // A dialog whose exec ends before its loop runs (nothing to show) leaves the timer unfired.
    const QString what = screen.isEmpty() ? QString::fromLatin1(dialog->metaObject()->className()) : screen;
    return shown ? ok : ScreenFailed(what + QStringLiteral(": the dialog was not shown"));
}
