/*
 * Turns a font choice into a QFont. An installed choice is searched by PostScript name, then by
 * family, and what cannot be found falls back to a preset style. Bold and italic are swapped for
 * real faces where the family has them, and sizes grow until capitals match the system font's. The
 * title font passes through all of these steps.
 */
#include "model/appearance/fonts/NoteFontRegistry.h"

#include "model/appearance/fonts/PresetFont.h"
#include "model/appearance/fonts/TitleFontFitting.h"
#include "platform/desktop/fonts/FontRegistry.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QFontMetricsF>
#include <cmath>

namespace {

QFont sizedLike(QFont font, const QFont &model)
{
    // A QFont is sized either in pixels or in points, and Qt reports -1 for the other, so the unit
    // in use has to be copied.
    if (model.pixelSize() > 0)
        font.setPixelSize(model.pixelSize());
    else
        font.setPointSizeF(model.pointSizeF());
    return font;
}

// Cap height over size, measured large so whole-pixel sizes do not blur it.
double capHeightRatio(const QFont &font)
{
    constexpr double measuringPoints = 100;
    return QFontMetricsF(Fonts::sized(font, measuringPoints)).capHeight() / measuringPoints;
}

bool isBoldWeight(QFont::Weight weight)
{
    return weight >= QFont::DemiBold;
}

} // namespace

std::optional<QFont> NoteFontRegistry::resolveInstalledFont(const NoteFontChoice &choice,
                                                            double points) const
{
    // A PostScript name that is no longer found does not end the search; the family may still have
    // another face.
    if (choice.postScriptName) {
        if (const auto face = m_fonts.faceWithPostScriptName(*choice.postScriptName))
            return FontRegistry::font(*face, points);
    }
    if (!choice.familyName)
        return std::nullopt;
    const QList<InstalledFontFace> members = m_fonts.faces(*choice.familyName);
    if (members.isEmpty())
        return std::nullopt;
    const PreferredFontFace preferred = preferredFace(members);
    if (preferred.postScriptName) {
        if (const auto face = m_fonts.faceWithPostScriptName(*preferred.postScriptName))
            return FontRegistry::font(*face, points);
    }
    // Only the family name is known to work here, so Qt picks the face.
    return Fonts::sized(QFont(members.constFirst().family), points);
}

QFont NoteFontRegistry::applyingTraits(const QFont &font, bool italic, QFont::Weight weight) const
{
    const bool bold = isBoldWeight(weight);
    if (!bold && !italic)
        return font;
    // A real bold or italic face comes first; its font is given the size of the original, in the
    // same unit.
    if (const auto face = m_fonts.faceOf(font)) {
        if (const auto converted = m_fonts.faceWithTraits(*face, bold, italic))
            return sizedLike(FontRegistry::font(*converted, Fonts::points(font)), font);
    }
    QFont drawn = font;
    // Qt prefers a set style name over weight and slant when matching, so it would hide the
    // changes below.
    drawn.setStyleName(QString());
    // Takes the heavier of the two, so a Black font asked for DemiBold stays Black.
    if (bold)
        drawn.setWeight(std::max(weight, QFont::Weight(font.weight())));
    if (italic)
        drawn.setItalic(true);
    return drawn;
}

QFont NoteFontRegistry::font(const NoteFontChoice &choice, double points) const
{
    if (choice.source == NoteFontSource::SystemPreset && choice.preset)
        return presetSystemFont(*choice.preset, points);
    if (auto installed = resolveInstalledFont(choice, points))
        return *installed;
    return presetSystemFont(choice.preset.value_or(choice.fallback), points);
}

QFont NoteFontRegistry::objectFont(const NoteFontChoice &choice, double points,
                                   QFont::Weight weight) const
{
    QFont base;
    if (choice.source == NoteFontSource::SystemPreset && choice.preset)
        base = presetSystemFont(*choice.preset, points, weight);
    else if (std::optional<QFont> installed = resolveInstalledFont(choice, points))
        base = *installed;
    else
        base = presetSystemFont(choice.preset.value_or(choice.fallback), points, weight);
    // An installed face gets no weight below DemiBold: asked for Medium, it comes back as it is.
    return isBoldWeight(weight) ? sizedLike(applyingTraits(base, false, weight), base) : base;
}

double NoteFontRegistry::capHeightMatchedSize(const NoteFontChoice &choice, double points,
                                              QFont::Weight weight) const
{
    QFont chosen = font(choice, points);
    if (isBoldWeight(weight))
        chosen = applyingTraits(chosen, false, weight);
    const double ratio = capHeightRatio(chosen);
    // Written as negated comparisons so that NaN is caught too; the size then stays as given.
    if (!(points > 0) || !(ratio > 0) || !std::isfinite(ratio))
        return points;
    // With cap ratios of 0.7 for the system font and 0.5 for the chosen one, 20 points become 28.
    // A ratio of 0.35 would ask for 40 and is held at 32 by the growth limit.
    const double matched = capHeightRatio(Fonts::system(points, weight)) * points / ratio;
    return std::min(std::max(points, matched), points * capHeightGrowthLimit);
}

NoteCardFont NoteFontRegistry::fontPair(const NoteFontChoice &choice, double points,
                                        QFont::Weight weight) const
{
    const double matched = capHeightMatchedSize(choice, points, weight);
    // The font is made anew at the matched size, then given its weight, so both members of the
    // pair agree.
    return {matched, applyingTraits(font(choice, matched), false, weight)};
}

QFont NoteFontRegistry::titleFont(const NoteFontChoice &choice) const
{
    // Starting from 18 points, matching can reach 28.8 before the fitting.
    return TitleFontFitting::fitTitleFont(fontPair(choice, titlePoints, QFont::DemiBold).font);
}
