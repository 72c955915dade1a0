#pragma once

#include "widgets/bubbles/SpringCornerButton.h"

#include <QtGui/QImage>
#include <optional>

// The disc with a gear that opens the Spring's settings, on the fan bubble. The gear is centred
// on its visible pixels rather than its art's frame, so it sits optically in the middle.
class SpringSettingsButton final : public SpringCornerButton
{
public:
    struct Gear
    {
        QImage image;
        // Its visible pixels, in image points (opaqueContentRect).
        QRectF content;
    };

    // The gear in the glyph colour, made on first use and again whenever that colour changed;
    // none while the gear's art is missing (the next drawing tries again).
    std::optional<Gear> gearImage() const;

protected:
    // The gear scaled into the disc inset by 13.5 %, centred; nothing when it shows nothing.
    void paintMark(QPainter &painter, const QRectF &disc) const override;

private:
    struct CachedGear
    {
        Gear gear;
        Rgb color;
    };
    mutable std::optional<CachedGear> m_cachedGear;
};
