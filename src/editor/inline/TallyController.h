#pragma once

#include "editor/inline/InlineItemController.h"
#include "editor/inline/TallyGeometry.h"
#include "model/inline/InlineTally.h"

// The note's tallies (one controller per text view): their list, the hover, press and editing
// state their capsules draw, and the count changes, each one undo step.
class TallyController final : public InlineItemController<InlineTally>
{
public:
    using Zone = TallyGeometry::Zone;

    explicit TallyController(MirvoTextView &view);

    std::optional<QUuid> hoveredTallyID() const { return m_hoveredTallyID; }
    std::optional<Zone> hoveredZone() const { return m_hoveredZone; }
    void setHover(const std::optional<QUuid> &id, const std::optional<Zone> &zone);
    std::optional<QUuid> pressedTallyID() const { return m_pressedTallyID; }
    std::optional<Zone> pressedZone() const { return m_pressedZone; }
    void setPressed(const std::optional<QUuid> &id, const std::optional<Zone> &zone);
    std::optional<QUuid> editingTallyID() const { return m_editingTallyID; }
    void setEditing(const std::optional<QUuid> &id);

    qint64 count(const QUuid &id) const;
    // The count moved by delta within 0...999,999,999, as "Change Tally"; a step that leaves
    // it where it is changes nothing.
    void step(const QUuid &id, qint64 delta);
    // The count clamped, as "Edit Tally".
    void setCount(const QUuid &id, qint64 count);
    std::optional<QUuid> insertTally();
    void deleteTally(const QUuid &id);

private:
    std::optional<QUuid> m_hoveredTallyID;
    std::optional<Zone> m_hoveredZone;
    std::optional<QUuid> m_pressedTallyID;
    std::optional<Zone> m_pressedZone;
    std::optional<QUuid> m_editingTallyID;
};
