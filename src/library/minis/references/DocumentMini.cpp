/*
 * Builds a document's mini: the sheet glyph over the file's name, centred on each other and
 * together forming the button that opens the attachment. The glyph and the name box both have
 * fixed sizes, so neither the name nor the extension changes how much room the stack needs.
 */
#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniControlButton.h"
#include "library/minis/MiniSideEchoNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/references/DocumentGlyphNode.h"
#include "library/minis/references/FixedSizeBoxNode.h"
#include "library/minis/references/ReferenceMiniParts.h"
#include "library/minis/references/ReferenceMinis.h"
#include "model/previews/minis/MiniColors.h"
#include "model/previews/minis/ReferenceMiniTexts.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtCore/QCoreApplication>

namespace {

constexpr double namePoints = 10;
constexpr double nameOpacity = 0.62;
// Twice as wide as the 32-point glyph, so the name box sets the stack's width. The height comes to
// 39 + 3 + 13 = 55 points, before openButton adds its space around it.
constexpr QSizeF nameBoxSize(64, 13);
constexpr double glyphSpacing = 3;
constexpr double documentPlateRadius = 9;

} // namespace

std::unique_ptr<CardNode> ReferenceMinis::documentCard(const StructuredCardMiniView &mini,
                                                       CardBodyContext &context,
                                                       const MiniColorInputs &colors)
{
    const Rgb accent = MiniColors::miniAccent(colors);
    auto stack = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, glyphSpacing,
                                                 CardStackNode::Alignment::center);
    stack->add(std::make_unique<DocumentGlyphNode>(
        accent, ReferenceMiniTexts::documentExtensionLabel(mini.preview)));
    // The box lays the line out within 64 points; a longer name is cut in the middle, which keeps
    // its beginning and its extension in view.
    stack->add(std::make_unique<FixedSizeBoxNode>(
        std::make_unique<MiniTextLineNode>(
            ReferenceMiniTexts::documentName(mini.preview), Fonts::system(namePoints),
            accent.withAlpha(nameOpacity).toQColor(), Qt::ElideMiddle),
        nameBoxSize));
    // The button is only described here; openButton makes it, with its last argument left at the
    // default that lets it open.
    const MiniControlButton button{FanObjectControl::of(FanObjectControl::Kind::openAttachment),
                                   QCoreApplication::translate("FanCard", "Preview"),
                                   documentPlateRadius, 0, false};
    // A file shows no caption.
    return std::make_unique<MiniSideEchoNode>(
        ReferenceMiniParts::openButton(mini, context, button, std::move(stack)), mini);
}
