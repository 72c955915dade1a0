#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QObject>

// The translation of a dragged image from its slot, apart from the drag controller so that
// only the floating image follows every pointer move. The sidebar's folder ghost has its own.
class DragOffsetModel final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Size offset() const { return m_offset; }
    // Reports offsetChanged only when the value differs.
    void setOffset(Size offset);

Q_SIGNALS:
    void offsetChanged();

private:
    Size m_offset;
};
