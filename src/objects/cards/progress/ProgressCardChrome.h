#pragma once

#include "model/appearance/EmbeddedObjectSurface.h"
#include "objects/cards/progress/ProgressCardLayout.h"

#include <QtGui/QImage>
#include <optional>

class QPainter;

// The parts of a progress card that change only with its width and colours: the shadow, the
// background, the header band, the outline, the line under the header and, while selected,
// the selection ring. They are drawn once into an image at the painter's pixel ratio and blitted
// on every later paint, so the fill's spring, the pulse and the glow repaint little more than
// the bar and the texts.
class ProgressCardChrome
{
public:
    static constexpr double cornerRadius = 14;
    // How far the shadow reaches past the card's frame.
    static constexpr double overhang = 4;

    struct Look
    {
        double bodyWidth = 0;
        double pixelRatio = 1;
        EmbeddedObjectSurface surface;
        double backgroundAlpha = 1;
        // The ring's colour while the card is selected.
        std::optional<Rgb> selection;
        bool operator==(const Look &) const = default;
    };

    // Draws the parts on a painter in card coordinates, from the image when the look is the one
    // last drawn.
    void paint(QPainter &painter, const ProgressCardLayout &layout, const Look &look);
    int renderCount() const { return m_renders; }

    // The same parts drawn directly, as the image holds them.
    static void draw(QPainter &painter, const ProgressCardLayout &layout, const Look &look);

private:
    std::optional<Look> m_look;
    QImage m_image;
    int m_renders = 0;
};
