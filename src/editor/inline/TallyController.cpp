/*
 * Keeps which tally is hovered, pressed or being edited, and routes count changes, insertion and
 * deletion through the shared base class calls, with a translated name for the undo step.
 */
#include "editor/inline/TallyController.h"

#include "model/values/TranslationContext.h"

namespace {

constexpr TranslationContext tallyText("TallyController");

} // namespace

TallyController::TallyController(MirvoTextView &view)
    : InlineItemController(view, AttachmentKind::Tally)
{}

void TallyController::setHover(const std::optional<QUuid> &id, const std::optional<Zone> &zone)
{
    // Both are compared, since moving from minus to plus inside one tally changes the zone but not
    // the id.
    if (id == m_hoveredTallyID && zone == m_hoveredZone)
        return;
    m_hoveredZone = zone;
    moveLook(m_hoveredTallyID, id);
}

void TallyController::setPressed(const std::optional<QUuid> &id, const std::optional<Zone> &zone)
{
    m_pressedZone = zone;
    moveLook(m_pressedTallyID, id);
}

void TallyController::setEditing(const std::optional<QUuid> &id)
{
    moveLook(m_editingTallyID, id);
}

qint64 TallyController::count(const QUuid &id) const
{
    const InlineTally *tally = find(id);
    // 0 also stands for an unknown id; find() tells the two cases apart.
    return tally ? tally->count : 0;
}

void TallyController::step(const QUuid &id, qint64 delta)
{
    change(
        id,
        [delta](InlineTally &tally) {
            // Clamped after adding, so a step of -1 at 0 gives -1 and comes back to 0.
            tally.count = InlineTally::clampedCount(tally.count + delta);
        },
        tallyText("Change Tally"));
}

void TallyController::setCount(const QUuid &id, qint64 count)
{
    change(
        id, [count](InlineTally &tally) { tally.count = InlineTally::clampedCount(count); },
        tallyText("Edit Tally"));
}

std::optional<QUuid> TallyController::insertTally()
{
    return insert(InlineTally::make(), tallyText("Add Tally"));
}

void TallyController::deleteTally(const QUuid &id)
{
    remove(id, tallyText("Delete Tally"));
}
