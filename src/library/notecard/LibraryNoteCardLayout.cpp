/*
 * Computes the rectangles of a card's parts from measured sizes, without touching a widget. The
 * header is placed from the top and the footer from the bottom of the fixed card height; the rule
 * and the caption then take their share, and the body gets what is left. Parts that are absent
 * keep an empty rectangle and take no spacing.
 */
#include "library/notecard/LibraryNoteCardLayout.h"

#include "library/notecard/LibraryCardChipRow.h"
#include "library/notecard/LibraryNoteCard.h"

#include <algorithm>

namespace {

constexpr double cardLayoutPadding = 14;
constexpr double cardLayoutRowSpacing = 7;
constexpr double cardLayoutHeaderSpacing = 6;
constexpr double cardLayoutActionsSide = 26;
constexpr double cardLayoutBadgesHeight = 20;
constexpr double cardLayoutRuleTrailing = 24;
constexpr double cardLayoutFooterMinimum = 18;
constexpr double cardLayoutFooterSpacing = 8;

} // namespace

LibraryNoteCardLayout LibraryNoteCardLayout::of(const Measures &measures)
{
    LibraryNoteCardLayout layout;
    const double left = cardLayoutPadding;
    // Never left of the left edge, so a card narrower than its padding gets a content width of 0
    // and not a negative one.
    const double right = std::max(left, measures.width - cardLayoutPadding);
    const double contentWidth = right - left;
    const double bottom = LibraryNoteCard::cardHeight - cardLayoutPadding;

    // Header: the spacer between title and actions button still has the spacing on both sides.
    const bool hasBadges = measures.badgesWidth > 0;
    const double badgesRoom = hasBadges ? measures.badgesWidth + cardLayoutHeaderSpacing : 0;
    // At width 240 the content is 212 wide. Badges of 40 take 46 with their spacing, the button 26
    // and the two gaps 12, which leaves 128 for the title.
    const double titleRoom = std::max(0.0, contentWidth - badgesRoom - cardLayoutActionsSide -
                                               2 * cardLayoutHeaderSpacing);
    // The height is asked for only now, because it can depend on the width the title was given.
    // The tallest part then sets the header height, and all parts are centred on its middle.
    const double titleHeight = measures.titleHeight ? measures.titleHeight(titleRoom) : 0;
    const double headerHeight =
        std::max({titleHeight, cardLayoutActionsSide, hasBadges ? cardLayoutBadgesHeight : 0.0});
    const double headerTop = cardLayoutPadding;
    const double headerMiddle = headerTop + headerHeight / 2;
    double x = left;
    if (hasBadges && measures.badgesOnLeft) {
        layout.badges = QRectF(x, headerMiddle - cardLayoutBadgesHeight / 2, measures.badgesWidth,
                               cardLayoutBadgesHeight);
        x += badgesRoom;
    }
    // Moved up a point, as the title sits optically centred on the button.
    layout.title = QRectF(x, headerMiddle - titleHeight / 2 - 1, titleRoom, titleHeight);
    double actionsRight = right;
    if (hasBadges && !measures.badgesOnLeft) {
        layout.badges =
            QRectF(right - measures.badgesWidth, headerMiddle - cardLayoutBadgesHeight / 2,
                   measures.badgesWidth, cardLayoutBadgesHeight);
        // Badges on the right push the button inward: with badges of 40 at width 240 they start at
        // 186, and the button ends at 180.
        actionsRight -= badgesRoom;
    }
    layout.actions =
        QRectF(actionsRight - cardLayoutActionsSide, headerMiddle - cardLayoutActionsSide / 2,
               cardLayoutActionsSide, cardLayoutActionsSide);

    double top = headerTop + headerHeight + cardLayoutRowSpacing;
    if (measures.showsRule) {
        layout.rule = QRectF(left, top, std::max(0.0, contentWidth - cardLayoutRuleTrailing), 1);
        top += 1 + cardLayoutRowSpacing;
    }

    const double chipsHeight = measures.chipRowWidth > 0 ? LibraryCardChipRow::rowHeight : 0;
    // The chips and the text both rest on the bottom edge, so the taller one, or the minimum of
    // 18, decides where the footer starts.
    const double footerHeight =
        std::max({cardLayoutFooterMinimum, chipsHeight, measures.footerTextHeight});
    const double footerTop = bottom - footerHeight;
    if (measures.chipRowWidth > 0)
        layout.chips = QRectF(right - measures.chipRowWidth, bottom - chipsHeight,
                              measures.chipRowWidth, chipsHeight);
    // As in the header, the spacer before the chips has the spacing on both sides.
    const double chipsRoom = measures.chipRowWidth > 0
                                 ? measures.chipRowWidth + 2 * cardLayoutFooterSpacing
                                 : cardLayoutFooterSpacing;
    layout.footerText = QRectF(left, bottom - measures.footerTextHeight,
                               std::max(0.0, contentWidth - chipsRoom), measures.footerTextHeight);

    double bodyBottom = footerTop - cardLayoutRowSpacing;
    if (measures.captionHeight > 0) {
        layout.caption =
            QRectF(left, bodyBottom - measures.captionHeight, contentWidth, measures.captionHeight);
        bodyBottom = layout.caption.top() - cardLayoutRowSpacing;
    }
    // Clamped, as a tall title or caption can use up the space. With a header of 26, a rule, a
    // footer of 18 and a caption of 16, the body runs from 55 to 162 and is 107 high.
    layout.body = QRectF(left, top, contentWidth, std::max(0.0, bodyBottom - top));
    return layout;
}
