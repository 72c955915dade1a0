/*
 * Maps a font family name to one of the note's font choices. The name is compared with the
 * families the presets resolve to on this system, then a name starting with a dot is sorted by the
 * words in it, and whatever remains becomes an installed-font choice. An empty name gives no
 * choice.
 */
#include "editor/clipboard/PastedFontChoice.h"

#include "editor/formatting/NoteFonts.h"

#include <QtGui/QFont>
#include <QtGui/QFontInfo>

namespace {

constexpr NoteFontStyle pastedFontPresetOrder[] = {NoteFontStyle::System, NoteFontStyle::Rounded,
                                                   NoteFontStyle::Serif, NoteFontStyle::Monospaced};

QString pastedPresetFamily(NoteFontStyle style)
{
    // QFontInfo gives the family the system really uses, which can differ from the one asked for.
    return QFontInfo(NoteFonts::systemFont(style, 12)).family();
}

NoteFontStyle pastedHiddenFamilyStyle(const QString &family)
{
    // Case, dots, spaces and digits drop out, so ".New York" is matched as "newyork".
    QString letters;
    for (QChar c : family.toLower()) {
        if (c.isLetter())
            letters += c;
    }
    if (letters.contains(QLatin1StringView("serif")) || letters.contains(QLatin1StringView("newyork")))
        return NoteFontStyle::Serif;
    if (letters.contains(QLatin1StringView("rounded")))
        return NoteFontStyle::Rounded;
    if (letters.contains(QLatin1StringView("mono")))
        return NoteFontStyle::Monospaced;
    return NoteFontStyle::System;
}

} // namespace

namespace PastedFontChoice {

std::optional<NoteFontChoice> forFamily(const QString &family)
{
    if (family.isEmpty())
        return std::nullopt;
    for (NoteFontStyle style : pastedFontPresetOrder) {
        // Presets can resolve to the same family; the first in the order then wins, with System
        // ahead of the others.
        if (pastedPresetFamily(style) == family)
            return NoteFontChoice::forPreset(style);
    }
    if (family.startsWith(u'.'))
        return NoteFontChoice::forPreset(pastedHiddenFamilyStyle(family));
    return NoteFontChoice{QStringLiteral("installed:") + family,
                          family,
                          family,
                          std::nullopt,
                          NoteFontSource::Installed,
                          std::nullopt,
                          NoteFontStyle::System};
}

std::optional<NoteFontChoice> forFont(const QFont &font)
{
    return forFamily(font.family());
}

} // namespace PastedFontChoice
