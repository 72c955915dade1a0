#include "objects/code/CodeBlockFaceRenderer.h"

#include "model/codeblocks/CodeThemePalette.h"
#include "objects/code/MonospaceCodeBlockFaceRenderer.h"

#include <cmath>

const CodeBlockFaceRenderer &CodeBlockFaceRenderer::standard()
{
    static const MonospaceCodeBlockFaceRenderer renderer;
    return renderer;
}

QSize CodeBlockFaceRenderer::pixelSize(QSizeF size, double scale)
{
    const auto side = [scale](double points) {
        const double pixels = std::ceil(points * scale);
        return std::isfinite(pixels) ? int(std::clamp(pixels, 0.0, double(maximumSidePixels))) : 0;
    };
    return {side(size.width()), side(size.height())};
}

QColor CodeBlockFaceRenderer::background(const CodeBlockFaceInputs &inputs)
{
    if (const auto palette = CodeThemes::palette(inputs.snippet.codeTheme))
        return CodeThemePalette::colorFromHex(palette->backgroundHex).toQColor();
    const Rgb note = Rgb::fromHex(inputs.theme.headerHex).value_or(Rgb{1, 1, 1, 1});
    return note.withAlpha(std::clamp(inputs.theme.opacity, 0.0, 1.0)).toQColor();
}

QColor CodeBlockFaceRenderer::foreground(const CodeBlockFaceInputs &inputs)
{
    if (const auto palette = CodeThemes::palette(inputs.snippet.codeTheme))
        return CodeThemePalette::colorFromHex(palette->foregroundHex).toQColor();
    const Rgb text = Rgb::fromHex(inputs.theme.textHex).value_or(Rgb{0, 0, 0, 1});
    return text.withAlpha(std::clamp(inputs.theme.textOpacity, 0.0, 1.0)).toQColor();
}
