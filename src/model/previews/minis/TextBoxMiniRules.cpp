#include "model/previews/minis/TextBoxMiniRules.h"

#include "model/appearance/EmbeddedObjectSurface.h"
#include "model/previews/PreviewColors.h"
#include "model/previews/minis/MiniColors.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/TextHyperlink.h"

namespace TextBoxMiniRules {

Rgb linkPaper(const MiniColorInputs &inputs)
{
    if (const std::optional<EmbeddedObjectSurface> surface = MiniColors::objectSurface(inputs))
        return surface->background;
    return PreviewColors::fromHex(inputs.noteBottomHex);
}

std::optional<PreviewSegmentText::DisplayText> bodyText(const MiniColorInputs &inputs)
{
    const StructuredCardPreview &preview = inputs.preview;
    if (!preview.textBoxText || preview.textBoxText->isEmpty())
        return std::nullopt;
    const AttributedText linked =
        TextHyperlink::attributedText(*preview.textBoxText, preview.textBoxLinks, {},
                                      TextHyperlink::linkColor(linkPaper(inputs)));
    return PreviewSegmentText::linkStyledText(linked);
}

} // namespace TextBoxMiniRules
