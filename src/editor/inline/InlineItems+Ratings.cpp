/*
 * Maps viewport points to ratings and star values, and turns presses, hover and menu requests into
 * calls on the rating controller. The pointer paths start from inlineItemAt and measure the stars
 * with the font at the hit character. Opening a menu by id goes the other way: the item is found
 * in the text, scrolled into view and only then measured.
 */
#include "editor/inline/InlineItems.h"

#include "editor/formatting/TextFormats.h"
#include "editor/inline/InlineItemFont.h"
#include "editor/inline/RatingController.h"
#include "editor/inline/RatingGeometry.h"
#include "editor/textview/MirvoTextView.h"

#include <QtWidgets/QMenu>

namespace {

// The half-star value under a viewport point of a rating's box.
std::optional<double> ratingValueAt(const MirvoTextView &view,
                                    const InlineItems::InlineItemHit &hit, const QPointF &point)
{
    // A character whose record is missing is measured as five stars.
    const InlineRating *rating = view.inlineItems().ratingController().find(hit.id);
    const InlineItemFont font =
        InlineItemFont::at(view, TextFormats::formatAt(*view.document(), hit.position));
    // Star rectangles are relative to the item's box, so the point is moved there first: x 130 in
    // a box starting at 100 is tested as 30.
    return RatingGeometry::starValueAt(
        RatingGeometry::starRects(rating ? rating->maximum : 5, font.points, hit.rect.height()),
        point - hit.rect.topLeft());
}

} // namespace

bool InlineItems::pressInlineRating(const QPointF &point)
{
    const std::optional<InlineItemHit> hit = inlineItemAt(point, AttachmentKind::Rating);
    if (!hit || !(m_view.textInteractionFlags() & Qt::TextEditable))
        return false;
    const std::optional<double> value = ratingValueAt(m_view, *hit, point);
    // A press between stars is left to the handlers tried next.
    if (!value)
        return false;
    m_ratingController->clickStar(hit->id, *value);
    return true;
}

QMenu *InlineItems::ratingMenuAt(const QPointF &point)
{
    const std::optional<InlineItemHit> hit = inlineItemAt(point, AttachmentKind::Rating);
    return hit ? m_ratingController->ratingMenu(hit->id, &m_view) : nullptr;
}

std::optional<InlineItems::RatingPointerHit>
InlineItems::ratingPointerHit(const QPointF &point) const
{
    const std::optional<InlineItemHit> hit = inlineItemAt(point, AttachmentKind::Rating);
    if (!hit)
        return std::nullopt;
    return RatingPointerHit{hit->id, ratingValueAt(m_view, *hit, point)};
}

bool InlineItems::showRatingMenu(const QUuid &id)
{
    // An unknown id fails before anything is scrolled.
    if (!m_ratingController->find(id))
        return false;
    const std::optional<InlineItemHit> item = revealedItem(AttachmentKind::Rating, id);
    if (!item)
        return false;
    QMenu *menu = m_ratingController->ratingMenu(id, &m_view);
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_view.viewport()
                    ->mapToGlobal(QPointF(item->rect.center().x(), item->rect.bottom()))
                    .toPoint());
    return true;
}

void InlineItems::trackInlineItemHover(const QPointF &point)
{
    const std::optional<RatingPointerHit> rating = ratingPointerHit(point);
    // Called without a rating too, to clear the old hover. The tallies are told in either case, so
    // moving from one kind to the other updates both.
    m_ratingController->setHover(rating ? std::optional(rating->id) : std::nullopt,
                                 rating ? rating->value : std::nullopt);
    trackTallyHover(point);
}
