#include "windows/sealed/SealedFaceLook.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteChromeAccentPalette.h"
#include "model/appearance/fonts/NoteFontRegistry.h"
#include "model/appearance/fonts/TitleFontFitting.h"
#include "model/note/record/NoteRecord.h"

#include <QtCore/QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

QColor withAlpha(const QString &hex, double alpha)
{
    return ColorMath::colorFromHex(hex).withAlpha(alpha).toQColor();
}

} // namespace

double SealedFaceLook::contentOpacity(const NoteRecord &note)
{
    const double stored = note.isTextOpacityLinked ? note.opacity : note.textOpacity;
    return std::isfinite(stored) ? std::clamp(stored, 0.1, 1.0) : 1.0;
}

SealedFaceLook SealedFaceLook::derive(const NoteRecord &note, bool darkMode)
{
    SealedFaceLook look;
    look.opacity = contentOpacity(note);
    const QString accentHex = note.textColorHex(darkMode);
    look.accent = ColorMath::colorFromHex(accentHex).withAlpha(look.opacity);
    look.titleColor = look.accent.toQColor();
    look.closeTint = withAlpha(note.chromeAccentPalette().closeHex, look.opacity);
    if (const auto outline = note.outlineColors()) {
        QList<QColor> palette;
        for (const QString &hex : *outline)
            palette.append(withAlpha(hex, look.opacity));
        look.rainbowPalette = palette;
    }
    return look;
}

QFont SealedFaceLook::titleFont(const NoteRecord &note)
{
    constexpr double titlePoints = 18;
    return TitleFontFitting::fitTitleFont(
        NoteFontRegistry::shared().fontPair(note.fontChoice, titlePoints, QFont::Bold).font);
}

QString SealedFaceLook::placeholder()
{
    return QCoreApplication::translate("LockedNoteSealedView", "Locked Note");
}

QString SealedFaceLook::accessibleLabel(const QString &title)
{
    const QString trimmed = title.trimmed();
    return trimmed.isEmpty() ? placeholder() : trimmed;
}

Qt::Alignment SealedFaceLook::alignment(TitleAlignment alignment)
{
    switch (alignment) {
    case TitleAlignment::Left:
        return Qt::AlignLeft;
    case TitleAlignment::Center:
        return Qt::AlignHCenter;
    case TitleAlignment::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

SealedFaceZones SealedFaceZones::of(double width, bool badgesOnLeft, bool returnArrowOnCloseEdge,
                                    double badgeStripWidth)
{
    // The return arrow beside the close button widens the zone a click there stays out of.
    const double close = returnArrowOnCloseEdge ? 64 : 40;
    const double badges = std::min(width, std::max(badgeStripWidth - 10, 0.0));
    return {QRectF(badgesOnLeft ? width - close : 0, 0, close, zoneHeight),
            QRectF(badgesOnLeft ? 0 : width - badges, 0, badges, zoneHeight)};
}

SealedTitleReserves SealedTitleReserves::of(double rightReservedWidth,
                                            bool returnArrowOnCloseEdge, bool badgesOnLeft,
                                            TitleAlignment alignment)
{
    const double badges =
        std::isfinite(rightReservedWidth) && rightReservedWidth >= 0 ? rightReservedWidth : 0;
    const double close = returnArrowOnCloseEdge ? 42 : 18;
    // A centred title keeps the same room on both sides so it stays centred.
    if (alignment == TitleAlignment::Center)
        return {std::max(badges, close), std::max(badges, close)};
    return badgesOnLeft ? SealedTitleReserves{badges, close} : SealedTitleReserves{close, badges};
}
