/*
 * Builds the mini of an embedded note: a capsule with the note symbol and the title, the button
 * around it and the object's caption, all held to a greatest width. One NoteEmbedLook, taken from
 * the colour inputs, supplies the content, fill and outline colours. A missing note goes through
 * the same path and loses only its button.
 */
#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniControlButton.h"
#include "library/minis/MiniRoundedBoxNode.h"
#include "library/minis/MiniSideEchoNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/references/ReferenceMiniParts.h"
#include "library/minis/references/ReferenceMinis.h"
#include "model/previews/minis/MiniColors.h"
#include "model/previews/minis/NoteEmbedLook.h"
#include "model/previews/minis/ReferenceMiniTexts.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtCore/QCoreApplication>

namespace {

constexpr double titlePoints = 11;
constexpr QMarginsF capsulePadding(10, 7, 10, 7);
constexpr double capsuleRadius = 12;
// The capsule's radius plus the 3 points that openButton puts around it: 12 + 3 = 15, so the
// plate's corners run parallel to the capsule's.
constexpr double noteEmbedPlateRadius = 15;
// Covers the padding on both levels: 196 − 2 × 3 − 2 × 10 leaves 170 points for the symbol, the
// spacing and the title.
constexpr double widest = 196;

std::unique_ptr<CardNode> capsule(const StructuredCardPreview &preview, const NoteEmbedLook &look)
{
    // The symbol and the title share this colour, unlike in the folder shortcut's capsule.
    const QColor content = look.content.toQColor();
    auto row = ReferenceMiniParts::symbolRow(
        CardSymbols::Symbol::note, content,
        std::make_unique<MiniTextLineNode>(ReferenceMiniTexts::noteEmbedTitle(preview),
                                           Fonts::system(titlePoints, QFont::Medium), content));
    MiniRoundedBoxNode::Look box;
    box.cornerRadius = capsuleRadius;
    box.fill = look.fill;
    box.outline = look.outline;
    return std::make_unique<MiniRoundedBoxNode>(
        std::make_unique<CardInsetNode>(std::move(row), capsulePadding), box);
}

} // namespace

std::unique_ptr<CardNode> ReferenceMinis::noteEmbedCard(const StructuredCardMiniView &mini,
                                                        CardBodyContext &context,
                                                        const MiniColorInputs &colors)
{
    const MiniControlButton button{FanObjectControl::of(FanObjectControl::Kind::openNoteEmbed),
                                   QCoreApplication::translate("FanCard", "Open Note"),
                                   noteEmbedPlateRadius, 0, false};
    // A missing note has nothing to open.
    auto look = ReferenceMiniParts::openButton(mini, context, button,
                                               capsule(mini.preview, NoteEmbedLook::of(colors)),
                                               !mini.preview.embedIsMissing);
    // The caption joins the capsule before the limit is applied, so a long caption cannot make the
    // mini wider than 196 either.
    return std::make_unique<MiniSideEchoNode>(
        std::make_unique<CardWidthNode>(MiniTextLines::withObjectCaption(std::move(look), colors),
                                        widest, CardWidthNode::Rule::atMost),
        mini);
}
