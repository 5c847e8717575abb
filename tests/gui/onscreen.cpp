/*
 * Checks from the X server's side that a window is really shown and shows what the program
 * painted. AskServer runs command-line X tools: xwininfo and xprop give the window's place and
 * frame, and import captures its pixels. SquaresNotAsDrawn compares such a capture with the
 * widget's own grab, square by square. ServerShowsPainted combines the two, and PopupOnScreen uses
 * it to decide whether a popup has reached the screen.
 */
#include "onscreen.h"

#include "steplimit.h"

#include <QImage>
#include <QMap>
#include <QMargins>
#include <QProcess>
#include <QRegion>
#include <QRegularExpression>

QString AskServer(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    // An empty string stands for every failure (not finishing within the step limit, crashing or
    // exiting nonzero), so callers' patterns then find nothing.
    if (!process.waitForFinished(StepLimit::DefaultLimitMs()) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

ServerPlace PlaceOnServer(const QWidget *window)
{
    // MultilineOption lets ^ and $ match each line of xwininfo's output, so each of the four
    // labelled lines gives one integer keyed by its label.
    static const QRegularExpression number(
        QStringLiteral("^\\s*(Absolute upper-left X|Absolute upper-left Y|Width|Height):\\s*(-?\\d+)\\s*$"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression viewable(QStringLiteral("^\\s*Map State:\\s*IsViewable\\s*$"),
                                             QRegularExpression::MultilineOption);
    // Takes the four comma-separated numbers after "=" in xprop's reply.
    static const QRegularExpression extents(QStringLiteral("=\\s*(\\d+),\\s*(\\d+),\\s*(\\d+),\\s*(\\d+)"));
    ServerPlace place;
    const QString id = QString::number(window->winId());
    const QString info = AskServer(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    QMap<QString, int> values;
    for (auto it = number.globalMatch(info); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        values.insert(match.captured(1), match.captured(2).toInt());
    }
    // A missing value or an unmapped window returns the place without setting shown.
    if (values.size() != 4 || !viewable.match(info).hasMatch())
        return place;
    place.shown = true;
    place.own = QRect(values.value(QStringLiteral("Absolute upper-left X")),
                      values.value(QStringLiteral("Absolute upper-left Y")), values.value(QStringLiteral("Width")),
                      values.value(QStringLiteral("Height")));
    place.frame = place.own;
    if (UnderWindowManager()) {
        // left, right, top, bottom
        const QRegularExpressionMatch frame = extents.match(
            AskServer(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS")}));
        // QMargins takes left, top, right, bottom, hence captures 1, 3, 2, 4: extents "2, 2, 24,
        // 2" give top 24 and 2 elsewhere. Without a match, frame stays equal to own.
        if (frame.hasMatch())
            place.frame = place.own.marginsAdded(QMargins(frame.captured(1).toInt(), frame.captured(3).toInt(),
                                                          frame.captured(2).toInt(), frame.captured(4).toInt()));
    }
    return place;
}

namespace {

bool SamePixel(QRgb a, QRgb b)
{
    // Each colour channel may differ by up to 16; alpha is not compared.
    constexpr int kSlack = 16;
    return qAbs(qRed(a) - qRed(b)) <= kSlack && qAbs(qGreen(a) - qGreen(b)) <= kSlack &&
           qAbs(qBlue(a) - qBlue(b)) <= kSlack;
}

} // namespace

int SquaresNotAsDrawn(const QImage &picture, const QImage &drawn, const QRegion &own, const QPoint &origin)
{
    constexpr int kSquare = 16;
    int squares = 0;
    // Tiles drawn into 16-pixel squares. Each square is cut to the part of own it covers after
    // moving by origin, so picture is indexed at absolute positions and drawn at positions minus
    // origin.
    for (int top = 0; top < drawn.height(); top += kSquare) {
        for (int left = 0; left < drawn.width(); left += kSquare) {
            const QRegion part = own & QRect(origin + QPoint(left, top), QSize(kSquare, kSquare));
            int pixels = 0;
            int differ = 0;
            for (const QRect &rect : part) {
                for (int y = rect.top(); y <= rect.bottom(); ++y) {
                    const auto *shown = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
                    const auto *line = reinterpret_cast<const QRgb *>(drawn.constScanLine(y - origin.y()));
                    for (int x = rect.left(); x <= rect.right(); ++x) {
                        ++pixels;
                        differ += SamePixel(shown[x], line[x - origin.x()]) ? 0 : 1;
                    }
                }
            }
            // A square counts only if at least a quarter of it (64 pixels) lies in own and more
            // than one pixel in eight differs. For example, 256 pixels with 33 differing gives 264
            // > 256 and counts, while 32 differing does not.
            if (pixels >= kSquare * kSquare / 4 && differ * 8 > pixels)
                ++squares;
        }
    }
    return squares;
}

bool ServerShowsPainted(const QWidget *window)
{
    constexpr int kSquaresAllowed = 3;
    const ServerPlace place = PlaceOnServer(window);
    if (!place.shown)
        return false;
    // The window's own area as the server holds it, in its own coordinates.
    QProcess import;
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-window"), QString::number(window->winId()), QStringLiteral("png:-")});
    if (!import.waitForFinished(StepLimit::DefaultLimitMs()) || import.exitStatus() != QProcess::NormalExit ||
        import.exitCode() != 0)
        return false;
    // Both images become RGB32 so their scanlines can be read as QRgb arrays.
    const QImage picture = QImage::fromData(import.readAllStandardOutput()).convertToFormat(QImage::Format_RGB32);
    const QImage drawn = const_cast<QWidget *>(window)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A failed decode or a size mismatch gives false. Otherwise the whole capture is compared at
    // origin 0, allowing at most three mismatched squares.
    return !picture.isNull() && picture.size() == drawn.size() &&
           SquaresNotAsDrawn(picture, drawn, QRegion(picture.rect()), QPoint(0, 0)) <= kSquaresAllowed;
}

bool PopupOnScreen::operator()(const QWidget *popup)
{
    if (!popup || !popup->isVisible())
        return false;
    // Without a window manager, being visible is taken as being on screen.
    if (!UnderWindowManager())
        return true;
    if (!popup->windowHandle() || !popup->windowHandle()->isExposed())
        return false;
    // Keyboard focus already shows the popup is mapped, so no capture is needed.
    if (HasKeyboard(popup))
        return true;
    if (!ServerShowsPainted(popup))
        return false;
    // Whatever the server did on the map (a focus handed over) has reached the program once the round trip is
    // through; a keyboard that has not come by then is not coming.
    QGuiApplication::sync();
    // Visibility is read again after the sync, so a popup hidden in the meantime fails.
    return popup->isVisible();
}
