#include "library/cards/DragOffsetModel.h"

void DragOffsetModel::setOffset(Size offset)
{
    if (m_offset == offset)
        return;
    m_offset = offset;
    Q_EMIT offsetChanged();
}
