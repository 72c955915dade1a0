/*
 * Converts the resolved choice to a Qt colour, passing on "none" so callers can fall back.
 */
#include "objects/color/ObjectColorSelection.h"

#include <QtGui/QColor>

std::optional<QColor> FloatingObjectColorSelection::ownColor() const
{
    const std::optional<Rgb> own = FloatingObjectColors::resolvedColor(customHex, theme);
    return own ? std::optional(own->toQColor()) : std::nullopt;
}
