/*
 * Turns a font choice and a size into a QFont. fontForChoice takes a system preset if the choice
 * asks for one and names it, otherwise an installed family, and a system style when no family
 * matches. Weight and italic are set last, whichever way the font was found.
 */
#include "editor/NoteFonts.h"

#include "platform/Fonts.h"

#include <QtGui/QFontDatabase>

namespace NoteFonts {

QFont systemFont(NoteFontStyle style, double points, QFont::Weight weight)
{
    QFont font;
    switch (style) {
    case NoteFontStyle::Serif:
        font = Fonts::serif(points, weight);
        break;
    case NoteFontStyle::Monospaced:
        font = Fonts::monospaced(points, weight);
        break;
    // Rounded gives the same face as System.
    case NoteFontStyle::System:
    case NoteFontStyle::Rounded:
        font = Fonts::system(points, weight);
        break;
    }
    font.setPointSizeF(points);
    return font;
}

std::optional<QFont> resolveInstalledFont(const NoteFontChoice &choice, double points)
{
    const QStringList families = QFontDatabase::families();
    // The PostScript name is tried before the family name, but both are compared with installed
    // family names, ignoring case. A name such as "Example-Bold" therefore matches only if a
    // family is called exactly that.
    for (const std::optional<QString> &name : {choice.postScriptName, choice.familyName}) {
        if (!name || name->isEmpty())
            continue;
        const auto found =
            std::find_if(families.cbegin(), families.cend(), [&name](const QString &family) {
                return family.compare(*name, Qt::CaseInsensitive) == 0;
            });
        if (found == families.cend())
            continue;
        QFont font(*found);
        font.setPointSizeF(points);
        return font;
    }
    return std::nullopt;
}

QFont fontForChoice(const NoteFontChoice &choice, double points, QFont::Weight weight, bool italic)
{
    QFont font;
    if (choice.source == NoteFontSource::SystemPreset && choice.preset) {
        font = systemFont(*choice.preset, points, weight);
    } else if (const auto installed = resolveInstalledFont(choice, points)) {
        font = *installed;
    } else {
        // A preset in the choice goes before its fallback, even when the source is not
        // SystemPreset.
        font = systemFont(choice.preset.value_or(choice.fallback), points, weight);
    }
    // Needed for an installed font, since resolveInstalledFont sets only family and size.
    font.setWeight(weight);
    font.setItalic(italic);
    return font;
}

} // namespace NoteFonts
