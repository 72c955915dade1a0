/*
 * Splits a tally's box into minus, number and plus zones and acts on the one under the pointer.
 * The zones are worked out afresh from the current count, the font and the laid-out box. A press
 * on the number opens the count editor, while a press on a button starts a hold that lives in
 * m_tallyHold until the release or a key ends it.
 */
#include "editor/inline/InlineItems.h"

#include "editor/formatting/TextFormats.h"
#include "editor/inline/InlineItemFont.h"
#include "editor/inline/TallyController.h"
#include "editor/inline/TallyCountEditor.h"
#include "editor/inline/TallyStepHold.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextScrollGuard.h"

namespace {

// A tally's zones in viewport coordinates.
TallyGeometry::Zones tallyZonesAt(const MirvoTextView &view, const InlineItems::InlineItemHit &hit)
{
    const InlineItemFont font =
        InlineItemFont::at(view, TextFormats::formatAt(*view.document(), hit.position));
    TallyGeometry::Zones zones = TallyGeometry::zones(
        view.inlineItems().tallyController().count(hit.id), font.points, hit.rect.height());
    // Zones start out relative to the box; the pointers let the loop shift the three rectangles in
    // place.
    for (QRectF *zone : {&zones.minus, &zones.number, &zones.plus})
        zone->translate(hit.rect.topLeft());
    return zones;
}

} // namespace

bool InlineItems::pressInlineTally(const QPointF &point)
{
    const std::optional<InlineItemHit> hit = inlineItemAt(point, AttachmentKind::Tally);
    if (!hit)
        return false;
    const TallyGeometry::Zones zones = tallyZonesAt(m_view, *hit);
    const std::optional<TallyGeometry::Zone> zone = TallyGeometry::zoneAt(zones, point);
    // A press on the rim or in a read-only text returns before an open count editor is made to
    // commit.
    if (!zone || !(m_view.textInteractionFlags() & Qt::TextEditable))
        return false;
    TallyCountEditor::commitActive(&m_view);
    if (*zone == TallyGeometry::Zone::Number) {
        TallyCountEditor::begin(m_view, hit->id, zones.number);
        return true;
    }
    // Stays set until routeInlineItemMouseEvent handles the release, even when a key ends the hold
    // earlier.
    m_view.scrollGuard().setInUserMouseEvent(true);
    // The hold gets the button grown by 4 on each side: 20 by 20 becomes 28 by 28.
    const QRectF pressed = *zone == TallyGeometry::Zone::Plus ? zones.plus : zones.minus;
    m_tallyHold = std::make_unique<TallyStepHold>(*m_tallyController, m_view.scheduler(), hit->id,
                                                  *zone, pressed.adjusted(-4, -4, 4, 4));
    return true;
}

std::optional<InlineItems::TallyPointerHit> InlineItems::tallyPointerHit(const QPointF &point) const
{
    const std::optional<InlineItemHit> hit = inlineItemAt(point, AttachmentKind::Tally);
    if (!hit)
        return std::nullopt;
    return TallyPointerHit{hit->id, TallyGeometry::zoneAt(tallyZonesAt(m_view, *hit), point)};
}

bool InlineItems::editTallyCount(const QUuid &id)
{
    if (!m_tallyController->find(id))
        return false;
    const std::optional<InlineItemHit> item = revealedItem(AttachmentKind::Tally, id);
    if (!item)
        return false;
    // Measured after the scroll, since the zones are in viewport coordinates.
    const TallyGeometry::Zones zones = tallyZonesAt(m_view, *item);
    return TallyCountEditor::begin(m_view, id, zones.number) != nullptr;
}

void InlineItems::trackTallyHover(const QPointF &point)
{
    const std::optional<TallyPointerHit> hit = tallyPointerHit(point);
    // On the rim the id is set without a zone; away from tallies both are none, which clears the
    // hover.
    m_tallyController->setHover(hit ? std::optional(hit->id) : std::nullopt,
                                hit ? hit->zone : std::nullopt);
}
