#include "widgets/fan/cards/FanCardSlot.h"

#include "widgets/fan/cards/FanCardFace.h"

#include <QtWidgets/QGraphicsProxyWidget>

FanCardSlot::FanCardSlot(FanCardFace *face, Inputs inputs, Callbacks callbacks,
                         Scheduler &scheduler, QGraphicsItem *parent)
    : QGraphicsObject(parent), m_inputs(std::move(inputs)), m_callbacks(std::move(callbacks)),
      m_scheduler(scheduler), m_face(face), m_faceProxy(new QGraphicsProxyWidget(this))
{
    m_faceProxy->setWidget(m_face);
    applyFaceInputs();
}

FanCardSlot::~FanCardSlot() = default;

void FanCardSlot::setInputs(Inputs inputs)
{
    const qint64 oldDistance = m_inputs.distance;
    m_inputs = std::move(inputs);
    if (oldDistance != m_inputs.distance)
        distanceChanged(oldDistance, m_inputs.distance);
    applyFaceInputs();
}

QRectF FanCardSlot::boundingRect() const
{
    return {QPointF(0, 0), cardSize};
}

void FanCardSlot::paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *)
{
}

void FanCardSlot::applyFaceInputs()
{
}

void FanCardSlot::distanceChanged(qint64 oldDistance, qint64 newDistance)
{
    Q_UNUSED(oldDistance) Q_UNUSED(newDistance)
}
