#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <optional>

// The gap a card drag opens in the grid: the slot the pointer targets and, for every card that
// slides aside, its displacement from its own slot. Changed only through update, which reports
// only real changes, so the grid re-lays out once per new target, not once per pointer move.
class DragAccordionModel final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    std::optional<QUuid> hoveredCardId() const { return m_hoveredCardId; }
    const QHash<QUuid, Size> &cellOffsets() const { return m_cellOffsets; }

    // Stores both, then reports changed; nothing when both equal what is stored.
    void update(const std::optional<QUuid> &target, const QHash<QUuid, Size> &offsets);

Q_SIGNALS:
    void changed();

private:
    std::optional<QUuid> m_hoveredCardId;
    QHash<QUuid, Size> m_cellOffsets;
};
