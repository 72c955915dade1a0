#include "editor/inline/TallyController.h"

#include <QtCore/QCoreApplication>

namespace {

QString tallyText(const char *text)
{
    return QCoreApplication::translate("TallyController", text);
}

} // namespace

TallyController::TallyController(MirvoTextView &view)
    : InlineItemController(view, AttachmentKind::Tally)
{}

void TallyController::setHover(const std::optional<QUuid> &id, const std::optional<Zone> &zone)
{
    if (id == m_hoveredTallyID && zone == m_hoveredZone)
        return;
    const std::optional<QUuid> previous = std::exchange(m_hoveredTallyID, id);
    m_hoveredZone = zone;
    if (previous)
        invalidate(*previous);
    if (id)
        invalidate(*id);
}

void TallyController::setPressed(const std::optional<QUuid> &id, const std::optional<Zone> &zone)
{
    const std::optional<QUuid> previous = std::exchange(m_pressedTallyID, id);
    m_pressedZone = zone;
    if (previous)
        invalidate(*previous);
    if (id)
        invalidate(*id);
}

void TallyController::setEditing(const std::optional<QUuid> &id)
{
    const std::optional<QUuid> previous = std::exchange(m_editingTallyID, id);
    if (previous)
        invalidate(*previous);
    if (id)
        invalidate(*id);
}

qint64 TallyController::count(const QUuid &id) const
{
    const InlineTally *tally = find(id);
    return tally ? tally->count : 0;
}

void TallyController::step(const QUuid &id, qint64 delta)
{
    change(
        id,
        [delta](InlineTally &tally) {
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
