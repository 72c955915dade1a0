/*
 * Handles the pointer and the count editor for inline tallies. A point is first matched to a
 * tally's box and then to its minus, number or plus zone, which are computed afresh from the
 * count, the font and the box height. The number opens the count editor, the other two start a
 * step hold, and hovering passes the same hit to the controller.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/formatting/TextFormats.h"
#include "editor/inline/InlineItemFont.h"
#include "editor/inline/InlineItemText.h"
#include "editor/inline/TallyController.h"
#include "editor/inline/TallyCountEditor.h"
#include "editor/inline/TallyStepHold.h"

namespace {

// A tally's zones in viewport coordinates.
TallyGeometry::Zones tallyZonesAt(const MirvoTextView &view,
                                  const MirvoTextView::InlineItemHit &hit)
{
    // The font is read at the tally's own character, so the zones follow the size of the text
    // there.
    const InlineItemFont font =
        InlineItemFont::at(view, TextFormats::formatAt(*view.document(), hit.position));
    TallyGeometry::Zones zones =
        TallyGeometry::zones(view.tallyController().count(hit.id), font.points, hit.rect.height());
    // The zones are measured from the box's corner, so they are moved to where the box stands.
    for (QRectF *zone : {&zones.minus, &zones.number, &zones.plus})
        zone->translate(hit.rect.topLeft());
    return zones;
}

} // namespace

bool MirvoTextView::pressInlineTally(const QPointF &point)
{
    const std::optional<InlineItemHit> hit = inlineItemAt(point, AttachmentKind::Tally);
    if (!hit)
        return false;
    const TallyGeometry::Zones zones = tallyZonesAt(*this, *hit);
    const std::optional<TallyGeometry::Zone> zone = TallyGeometry::zoneAt(zones, point);
    // A press between the zones or in a read-only text is not taken, and an open count editor
    // stays open.
    if (!zone || !(textInteractionFlags() & Qt::TextEditable))
        return false;
    // An open count edit is finished before a new edit or step begins.
    TallyCountEditor::commitActive(this);
    if (*zone == TallyGeometry::Zone::Number) {
        TallyCountEditor::begin(*this, hit->id, zones.number);
        return true;
    }
    m_inUserMouseEvent = true;
    const QRectF pressed = *zone == TallyGeometry::Zone::Plus ? zones.plus : zones.minus;
    // The hold gets the pressed zone with 4 added on each side, so a zone 20 wide accepts the
    // pointer over 28.
    m_tallyHold = std::make_unique<TallyStepHold>(*m_tallyController, scheduler(), hit->id, *zone,
                                                  pressed.adjusted(-4, -4, 4, 4));
    return true;
}

std::optional<MirvoTextView::TallyPointerHit>
MirvoTextView::tallyPointerHit(const QPointF &point) const
{
    const std::optional<InlineItemHit> hit = inlineItemAt(point, AttachmentKind::Tally);
    if (!hit)
        return std::nullopt;
    // The zone may be empty while the id is set: the pointer is on the tally but on none of its
    // parts.
    return TallyPointerHit{hit->id, TallyGeometry::zoneAt(tallyZonesAt(*this, *hit), point)};
}

bool MirvoTextView::editTallyCount(const QUuid &id)
{
    const std::optional<qsizetype> position =
        InlineItemText::positionOf(*document(), AttachmentKind::Tally, id);
    if (!position || !isVisible() || !m_tallyController->find(id))
        return false;
    scrollRangeToVisible(TextRange{*position, 1});
    // Asked for after the scroll, since scrolling moves the box.
    const std::optional<QRectF> box = inlineItemBox(*position);
    if (!box)
        return false;
    const TallyGeometry::Zones zones = tallyZonesAt(*this, InlineItemHit{id, *position, *box});
    return TallyCountEditor::begin(*this, id, zones.number) != nullptr;
}

void MirvoTextView::trackTallyHover(const QPointF &point)
{
    const std::optional<TallyPointerHit> hit = tallyPointerHit(point);
    // Without a hit both values are empty, which clears the hover.
    m_tallyController->setHover(hit ? std::optional(hit->id) : std::nullopt,
                                hit ? hit->zone : std::nullopt);
}
