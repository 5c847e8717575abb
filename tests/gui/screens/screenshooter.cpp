#include "screenshooter.h"

#include "chart/vcgraphicsview.h"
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
#include <QMetaObject>
#include <QProcess>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kExposeTimeoutMs = 10000;
constexpr int kPaintTimeoutMs = 10000;
constexpr int kCaptureTimeoutMs = 60000;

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

// The part of the screen the shown windows take: what a picture of the screen keeps once trimmed to the windows
// (under Xvfb, where no window manager draws frames).
bool WriteWindowsSize(const QString &file)
{
    QRect screen = AvailableScreenArea(nullptr);
    if (screen.isEmpty())
        screen = QGuiApplication::primaryScreen()->geometry();
    QRect windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            windows |= window->geometry() & screen;
    }
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           out.write(QStringLiteral("%1x%2\n").arg(windows.width()).arg(windows.height()).toLatin1()) > 0;
}

// True when the image shows a single colour over the whole region.
bool OneColour(const QImage &image, const QRegion &region)
{
    bool first = true;
    QRgb colour = 0;
    for (const QRect &rect : region) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QRgb pixel = line[x] & RGB_MASK;
                if (first)
                    colour = pixel;
                else if (pixel != colour)
                    return false;
                first = false;
            }
        }
    }
    return true;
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

// The windows the picture of the screen shows unpainted: a single colour over the part of the window that no
// other window may cover (all but those it stays above), where the window itself draws more than one. A window
// shown before its painting reached the screen shows the black of an empty window, or what was there before.
QStringList UnpaintedWindows(const QImage &screenPicture)
{
    const QImage picture = screenPicture.convertToFormat(QImage::Format_RGB32);
    QList<QWidget *> shown;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && !window->geometry().isEmpty())
            shown << window;
    }
    QStringList unpainted;
    for (QWidget *window : shown) {
        QRegion own(window->geometry() & picture.rect());
        for (QWidget *other : shown) {
            if (other != window && !StaysAbove(window, other))
                own -= other->frameGeometry();
        }
        if (own.isEmpty() || !OneColour(picture, own))
            continue;
        const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRegion inWindow = own.translated(-window->geometry().topLeft());
        if (drawn.size() == window->size() && !OneColour(drawn, inWindow))
            unpainted << QString::fromLatin1(window->metaObject()->className());
    }
    return unpainted;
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

bool ScreenShooter::Show(QWidget *window)
{
    if (!StartStep(QStringLiteral("show ") + QString::fromLatin1(window->metaObject()->className())))
        return false;
    // The window keeps its own first size, so the shot shows what a user sees first. Without a window manager
    // under Xvfb it keeps exactly this place, over the main window.
    window->move(QGuiApplication::primaryScreen()->availableGeometry().topLeft());
    window->show();
    window->raise();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window, kExposeTimeoutMs))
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
    const bool done = QTest::qWaitFor([&painted] { return !painted.contains(false); }, kPaintTimeoutMs);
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
    if (!WriteWindowsSize(m_outDir + QLatin1Char('/') + screen + QStringLiteral(".size")))
        return ScreenFailed(screen + QStringLiteral(": cannot write its size"));
    if (m_dryRun)
        return true;

    const QString file = m_outDir + QLatin1Char('/') + screen + QStringLiteral(".png");
    QProcess import;
    import.setProcessChannelMode(QProcess::ForwardedChannels);
    import.start(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file});
    if (!import.waitForFinished(kCaptureTimeoutMs) || import.exitStatus() != QProcess::NormalExit ||
        import.exitCode() != 0)
        return ScreenFailed(screen + QStringLiteral(": import failed"));
    const QImage picture(file);
    if (picture.isNull())
        return ScreenFailed(screen + QStringLiteral(": the picture cannot be read back"));
    const QStringList unpainted = UnpaintedWindows(picture);
    for (const QString &window : unpainted)
        ScreenFailed(screen + QStringLiteral(": the picture shows the window ") + window + QStringLiteral(" unpainted"));
    return unpainted.isEmpty();
}

bool ShootShownDialog(ScreenShooter &shooter, QDialog *dialog, const QString &screen, const DialogScript &script,
                      const DialogClose &close)
{
    constexpr int kExposeTimeoutMs = 10000;
    const QString what = screen.isEmpty() ? QString::fromLatin1(dialog->metaObject()->className()) : screen;
    bool ok = false;
    if (!shooter.StartStep(what))
        ok = false;
    else if (!QTest::qWaitForWindowExposed(dialog, kExposeTimeoutMs))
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
