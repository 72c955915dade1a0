/*
 * Holds the one compact renderer the cards share and works out a face's pixel size and fill.
 */
#include "objects/code/CodeBlockFaceRenderer.h"

#include "objects/code/CodeBlockFace.h"
#include "objects/code/CompactCodeBlockFaceRenderer.h"

#include <cmath>

const CodeBlockFaceRenderer &CodeBlockFaceRenderer::standard()
{
    static const CompactCodeBlockFaceRenderer renderer;
    return renderer;
}

QSize CodeBlockFaceRenderer::pixelSize(QSizeF size, double scale)
{
    // Rounds up, so 150.75 pixels give 151. The clamp comes before the cast because an
    // out-of-range double has no defined int value.
    const auto side = [scale](double points) {
        const double pixels = std::ceil(points * scale);
        return std::isfinite(pixels) ? int(std::clamp(pixels, 0.0, double(maximumSidePixels))) : 0;
    };
    return {side(size.width()), side(size.height())};
}

QColor CodeBlockFaceRenderer::background(const CodeBlockFaceInputs &inputs)
{
    return CodeBlockFace::colors(inputs).cardFill.toQColor();
}
