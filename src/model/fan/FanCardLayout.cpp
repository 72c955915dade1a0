#include "model/fan/FanCardLayout.h"

#include <QtCore/QSizeF>
#include <QtGui/QTransform>

FanCardLayout FanCardLayout::card(qint64 distance)
{
    return {distance, 0, 0, 0, 0}; // placeholder
}

FanCardLayout::Pose FanCardLayout::pose() const
{
    return {}; // placeholder
}

QTransform FanCardLayout::Pose::transform(const QSizeF &cardSize) const
{
    Q_UNUSED(cardSize)
    return {}; // placeholder
}
