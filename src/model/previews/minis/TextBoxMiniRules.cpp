/*
 * Turns a text box's text into display text, giving links their colour for the paper beneath
 * before the conversion.
 */
#include "model/previews/minis/TextBoxMiniRules.h"

#include "model/previews/minis/MiniColors.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/TextHyperlink.h"

namespace TextBoxMiniRules {

std::optional<PreviewSegmentText::DisplayText> bodyText(const MiniColorInputs &inputs)
{
    const StructuredCardPreview &preview = inputs.preview;
    // Only emptiness is tested, so text made up of blanks still gives a body.
    if (!preview.textBoxText || preview.textBoxText->isEmpty())
        return std::nullopt;
    const AttributedText linked =
        TextHyperlink::attributedText(*preview.textBoxText, preview.textBoxLinks, {},
                                      TextHyperlink::linkColor(MiniColors::linkPaper(inputs)));
    return PreviewSegmentText::linkStyledText(linked);
}

} // namespace TextBoxMiniRules
