/*
 * Stores the offset before signalling, so listeners read the new value.
 */
#include "library/cards/DragOffsetModel.h"

#include "model/values/AssignIfChanged.h"

void DragOffsetModel::setOffset(Size offset)
{
    if (assignIfChanged(m_offset, offset))
        Q_EMIT offsetChanged();
}
