/*
 * Builds a folder shortcut's mini: a capsule with the folder symbol and the title, made into the
 * button that opens the folder, with the object's caption set by it in one cell. The capsule
 * helper makes only the look; the click, the caption and the side echo are added around it by
 * folderShortcutCard.
 */
#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniControlButton.h"
#include "library/minis/MiniRoundedBoxNode.h"
#include "library/minis/MiniSideEchoNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/references/CaptionedCellNode.h"
#include "library/minis/references/IdealWidthNode.h"
#include "library/minis/references/ReferenceMiniParts.h"
#include "library/minis/references/ReferenceMinis.h"
#include "model/previews/minis/MiniColors.h"
#include "model/previews/minis/ReferenceMiniTexts.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtCore/QCoreApplication>

namespace {

constexpr double folderTitlePoints = 10.5;
constexpr double contentOpacity = 0.9;
constexpr QMarginsF folderCapsulePadding(9, 6, 9, 6);
constexpr double folderCapsuleRadius = 11;
// The same as the capsule's own radius, because the button wraps the capsule directly. With
// padding in between, as openButton adds for other minis, the two radii would have to differ to
// keep the curves parallel.
constexpr double buttonPlateRadius = 11;
constexpr double capsuleFillOpacity = 0.1;
constexpr double capsuleOutlineOpacity = 0.24;
constexpr double folderCaptionSpacing = 3;

// The ideal-width node sits innermost, around the row, so the padding is added to the row's full
// width: a row 80 points wide makes a capsule of 9 + 80 + 9 = 98, even if less was offered.
std::unique_ptr<CardNode> capsule(const StructuredCardPreview &preview,
                                  const MiniColorInputs &colors, const Rgb &accent)
{
    // The symbol takes the control tint and the title the accent, both at 90 percent, so the two
    // can differ in colour.
    auto row = ReferenceMiniParts::symbolRow(
        CardSymbols::Symbol::folder,
        MiniColors::controlTint(colors).withAlpha(contentOpacity).toQColor(),
        std::make_unique<MiniTextLineNode>(ReferenceMiniTexts::folderTitle(preview),
                                           Fonts::system(folderTitlePoints, QFont::Medium),
                                           accent.withAlpha(contentOpacity).toQColor()));
    MiniRoundedBoxNode::Look box;
    box.cornerRadius = folderCapsuleRadius;
    box.fill = accent.withAlpha(capsuleFillOpacity);
    box.outline = accent.withAlpha(capsuleOutlineOpacity);
    // The title is already short; the card never cuts it further.
    return std::make_unique<MiniRoundedBoxNode>(
        std::make_unique<CardInsetNode>(std::make_unique<IdealWidthNode>(std::move(row)),
                                        folderCapsulePadding),
        box);
}

} // namespace

std::unique_ptr<CardNode> ReferenceMinis::folderShortcutCard(const StructuredCardMiniView &mini,
                                                             CardBodyContext &context,
                                                             const MiniColorInputs &colors)
{
    const Rgb accent = MiniColors::miniAccent(colors);
    const MiniControlButton button{FanObjectControl::of(FanObjectControl::Kind::openAttachment),
                                   QCoreApplication::translate("FanCard", "Open Folder"),
                                   buttonPlateRadius, 0, false};
    // Only the capsule goes into the button; the caption is handed to the cell separately and so
    // is not part of the clickable look.
    auto cell = std::make_unique<CaptionedCellNode>(
        MiniControls::objectControlButton(mini, context, button,
                                          capsule(mini.preview, colors, accent)),
        MiniTextLines::objectCaptionLine(colors), folderCaptionSpacing);
    return std::make_unique<MiniSideEchoNode>(std::move(cell), mini);
}
