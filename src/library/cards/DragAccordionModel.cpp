/*
 * Stores the target and the offsets together and signals after both are set, so listeners never
 * read a mixed pair.
 */
#include "library/cards/DragAccordionModel.h"

void DragAccordionModel::update(const std::optional<QUuid> &target,
                                const QHash<QUuid, Size> &offsets)
{
    if (m_hoveredCardId == target && m_cellOffsets == offsets)
        return;
    m_hoveredCardId = target;
    m_cellOffsets = offsets;
    Q_EMIT changed();
}
