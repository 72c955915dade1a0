/*
 * Builds a contact's mini: the avatar first, then a column with the name, a value line and the
 * action chips, all in a rounded box. contactCard settles the display name once and gives it to
 * both helpers, so the avatar's initials and the name line come from the same string. The nodes
 * are nested from the inside out (row, padding, box, width limit, side echo), and each wrapper
 * takes over ownership of the node built before it.
 */
#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniRoundedBoxNode.h"
#include "library/minis/MiniSideEchoNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/references/ContactActionChips.h"
#include "library/minis/references/ContactAvatarNode.h"
#include "library/minis/references/ReferenceMinis.h"
#include "model/appearance/EmbeddedObjectSurface.h"
#include "model/objects/cards/ContactActions.h"
#include "model/previews/minis/ContactMiniTexts.h"
#include "model/previews/minis/MiniColors.h"
#include "platform/desktop/fonts/Fonts.h"

namespace {

constexpr double rowSpacing = 8;
constexpr double textSpacing = 1;
constexpr QMarginsF cardPadding(9, 8, 9, 8);
// An upper limit for the whole box, padding included: 210 − 9 − 9 leaves 192 for the row, from
// which the avatar and the 8 points of spacing still go before the texts get their share.
constexpr double cardMaximumWidth = 210;
constexpr double cardRadius = 14;

std::unique_ptr<CardNode> avatar(const StructuredCardMiniView &mini, const MiniColorInputs &colors,
                                 const QString &name)
{
    const Rgb accent = MiniColors::miniAccent(colors);
    const std::optional<EmbeddedObjectSurface> surface = MiniColors::objectSurface(colors);
    // The surface's footer colour wins where the colour inputs yield a surface; without one the
    // disc is the accent at 14 percent. The optional is tested before it is read.
    const ContactAvatarNode::Look look{surface ? surface->footerBackground : accent.withAlpha(0.14),
                                       accent.withAlpha(0.82), MiniColors::cardStroke(colors)};
    return std::make_unique<ContactAvatarNode>(mini.preview.contactAvatarData,
                                               contactInitials(name), look);
}

// The name, the value line and the action buttons.
std::unique_ptr<CardNode> texts(const StructuredCardMiniView &mini, CardBodyContext &context,
                                const MiniColorInputs &colors, const QString &name)
{
    const Rgb accent = MiniColors::miniAccent(colors);
    auto column = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, textSpacing);
    column->add(std::make_unique<MiniTextLineNode>(name, Fonts::system(11, QFont::DemiBold),
                                                   accent.withAlpha(0.92).toQColor()));
    // No value, no line: the column then goes straight from the name to the chips. Eliding in the
    // middle keeps both the start and the end of a long value readable.
    if (const std::optional<QString> value = ContactMiniTexts::valueLine(mini.preview)) {
        column->add(std::make_unique<MiniTextLineNode>(
            *value, Fonts::system(9.5), accent.withAlpha(0.6).toQColor(), Qt::ElideMiddle));
    }
    // A null result means there are no chips to show, and the column simply ends after its text
    // lines.
    if (std::unique_ptr<CardNode> actions = ContactActionChips::make(mini, context, colors))
        column->add(std::move(actions));
    return column;
}

} // namespace

std::unique_ptr<CardNode> ReferenceMinis::contactCard(const StructuredCardMiniView &mini,
                                                      CardBodyContext &context,
                                                      const MiniColorInputs &colors)
{
    const QString name = ContactMiniTexts::displayName(mini.preview);
    auto row = std::make_unique<CardStackNode>(CardStackNode::Axis::horizontal, rowSpacing,
                                               CardStackNode::Alignment::center);
    // Fills the card, so the box keeps its width whatever the texts need.
    row->fillingWidth();
    row->add(avatar(mini, colors, name));
    row->add(texts(mini, context, colors, name));

    MiniRoundedBoxNode::Look look;
    look.cornerRadius = cardRadius;
    look.fill = MiniColors::cardFill(colors);
    look.outline = MiniColors::cardStroke(colors);
    // The padding sits inside the box, so the fill and the outline enclose it. The width limit
    // goes around the box, not the row, so that it is the visible card that stops at 210.
    auto card = std::make_unique<MiniRoundedBoxNode>(
        std::make_unique<CardInsetNode>(std::move(row), cardPadding), look);
    return std::make_unique<MiniSideEchoNode>(
        std::make_unique<CardWidthNode>(std::move(card), cardMaximumWidth,
                                        CardWidthNode::Rule::atMost),
        mini);
}
