/*
 * Measures text as one line in the card's font, adds fixed room around it and clamps the sum. The
 * folder shortcut falls back on this measure only when its card has no usable stored width.
 */
#include "model/objects/cards/CardSizing.h"

#include "model/appearance/AppearanceEnums.h"
#include "model/appearance/PresetFont.h"
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "platform/desktop/Fonts.h"

#include <QtGui/QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace {

double textWidth(const QString &text, const QFont &font)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

} // namespace

double noteReferenceTitleWidth(const QString &title, NoteFontStyle style)
{
    const QFont font = presetSystemFont(style, 13, QFont::DemiBold);
    return std::clamp(std::ceil(textWidth(title, font)) + 41, 100.0, 520.0);
}

double folderShortcutNameWidth(const QString &name)
{
    return std::clamp(textWidth(name, Fonts::system(16, QFont::Medium)) + 50, 132.0, 320.0);
}

Size folderShortcutPreferredSize(const FloatingFolderShortcut &card)
{
    constexpr double margin = 16;
    const auto positive = [](const std::optional<double> &value) {
        // A stored zero, negative or NaN size counts as absent.
        return value && *value > 0 ? value : std::nullopt;
    };
    const double width =
        positive(card.widthPoints).value_or(folderShortcutNameWidth(card.displayName));
    double height = positive(card.heightPoints).value_or(44);
    // The caption adds to a stored height too: 60 stored becomes 60 + 20 + 16 = 96.
    if (card.caption && !card.caption->isEmpty())
        height += 20;
    return {width + margin, height + margin};
}
