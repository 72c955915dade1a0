/*
 * Connects the mouse to inline ratings: a hit test finds the rating under a point, and the
 * controller gets the click, menu request or hover for its id. For clicks and hover, ratingValueAt
 * turns the point into a star value by laying out the star rectangles from the item's font and
 * height.
 */
#include "editor/MirvoTextView.h"

#include "editor/TextFormats.h"
#include "editor/inline/InlineItemFont.h"
#include "editor/inline/RatingController.h"
#include "editor/inline/RatingGeometry.h"

#include <QtWidgets/QMenu>

namespace {

// The half-star value under a viewport point of a rating's box.
std::optional<double> ratingValueAt(const MirvoTextView &view,
                                    const MirvoTextView::InlineItemHit &hit, const QPointF &point)
{
    const InlineRating *rating = view.ratingController().find(hit.id);
    const InlineItemFont font =
        InlineItemFont::at(view, TextFormats::formatAt(*view.document(), hit.position));
    // The point is made relative to the rating's box before the test: with the box at x 100, a
    // point at x 130 is tested at 30. An id the controller does not know is measured with five
    // stars.
    return RatingGeometry::starValueAt(
        RatingGeometry::starRects(rating ? rating->maximum : 5, font.points, hit.rect.height()),
        point - hit.rect.topLeft());
}

} // namespace

bool MirvoTextView::pressInlineRating(const QPointF &point)
{
    const std::optional<InlineItemHit> hit = inlineItemAt(point, AttachmentKind::Rating);
    if (!hit || !(textInteractionFlags() & Qt::TextEditable))
        return false;
    // A point inside the box can still give no star value; the press then counts as unhandled.
    const std::optional<double> value = ratingValueAt(*this, *hit, point);
    if (!value)
        return false;
    m_ratingController->clickStar(hit->id, *value);
    return true;
}

QMenu *MirvoTextView::ratingMenuAt(const QPointF &point)
{
    const std::optional<InlineItemHit> hit = inlineItemAt(point, AttachmentKind::Rating);
    return hit ? m_ratingController->ratingMenu(hit->id, this) : nullptr;
}

void MirvoTextView::trackInlineItemHover(const QPointF &point)
{
    const std::optional<InlineItemHit> rating = inlineItemAt(point, AttachmentKind::Rating);
    // Also called with two empty values when no rating is under the point, so the controller
    // learns that the pointer has left.
    m_ratingController->setHover(rating ? std::optional(rating->id) : std::nullopt,
                                 rating ? ratingValueAt(*this, *rating, point) : std::nullopt);
    trackTallyHover(point);
}
