#include "app/helpers.h"

#include "app/storeconventions.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTextStream>

QString BarcodeImageFileName()
{
    return QStringLiteral("barcode_image.tiff");
}

QString BarcodeImagePath()
{
    return AppDataDir() + QLatin1Char('/') + BarcodeImageFileName();
}

void ReadToleranceDefaultSetting(ToleranceRecord records[kDefaultToleranceRowCount], const QString &folder)
{
    for (int r = 0; r < kDefaultToleranceRowCount; ++r) {
        records[r].Kind = 2;
        records[r].RowIndex = r;
        records[r].PairCount = kTolerancePairCount;
        for (int t = 0; t < kTolerancePairCount; ++t)
            records[r].Pairs[t].TileId = t;
    }

    const QString dir = folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
    // A header and five rows of fourteen numbers take well under 1 KiB; anything far larger is no such file and is
    // not read, so the defaults stay as they are.
    constexpr qint64 kMaxFileBytes = 64 * 1024;
    constexpr qint64 kMaxLineChars = 4096;
    QFile file(dir + QStringLiteral("/toleranceDefaultSetting.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text) || file.size() == 0 || file.size() > kMaxFileBytes)
        return;
    QTextStream in(&file);
    in.readLine(kMaxLineChars); // header
    for (int r = 0; r < kDefaultToleranceRowCount && !in.atEnd(); ++r) {
        const QStringList fields = in.readLine(kMaxLineChars).split(QLatin1Char('\t'));
        for (int t = 0; t < kTolerancePairCount; ++t) {
            bool ok = false;
            const float value = t + 1 < fields.size() ? fields.at(t + 1).toFloat(&ok) : 0.0f;
            records[r].Pairs[t].Tolerance = ok ? value : 0.0f;
        }
    }
}

namespace {

QString &UiLanguageCode()
{
    static QString code;
    return code;
}

} // namespace

void SetUiLanguage(const QString &fileCode)
{
    UiLanguageCode() = fileCode;
}

QString UiLanguage()
{
    return UiLanguageCode();
}

QString JoinSentences(const QString &first, const QString &second)
{
    const QString &language = UiLanguageCode();
    const bool spaced = language != QLatin1String("jpn") && language != QLatin1String("zho");
    return spaced ? first + QLatin1Char(' ') + second : first + second;
}

QStringList UiFontFamilies(const QString &fileCode)
{
    // A CJK font draws Latin quotes and dashes at full width, so only Japanese and Chinese start with one; the
    // others draw Latin and Cyrillic in a proportional Latin font (the condensed cut takes the room the windows
    // were laid out for) and fall back to a CJK font for what it lacks, such as a Japanese chart name.
    if (fileCode == QLatin1String("jpn"))
        return {QStringLiteral("Meiryo UI"), QStringLiteral("Noto Sans CJK JP"), QStringLiteral("WenQuanYi Micro Hei"),
                QStringLiteral("DejaVu Sans")};
    if (fileCode == QLatin1String("zho"))
        return {QStringLiteral("Meiryo UI"), QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
                QStringLiteral("DejaVu Sans")};
    return {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans"),
            QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK JP")};
}

QFont DefaultUiFont()
{
    // Where none of the families is installed the TypeWriter hint would make fontconfig pick a monospace font,
    // so the list is tried in order first.
    const QStringList families = UiFontFamilies(UiLanguage());
    QFont font(families.first(), 9);
    font.setFamilies(families);
    font.setStyleHint(QFont::TypeWriter, QFont::PreferDefault);
    return font;
}

QString UnusableCharactersDetail(const QString &characters)
{
    QStringList shown;
    QString seen;
    for (const QChar c : characters) {
        if (seen.contains(c))
            continue;
        seen.append(c);
        if (c.isPrint() && !c.isSpace())
            shown << QString(c);
        else
            shown << QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    }
    return shown.isEmpty() ? QString()
                           : QCoreApplication::translate("QObject", "These characters cannot be used: %1")
                                 .arg(shown.join(QStringLiteral("  ")));
}
