#include "library/fullpicture/view/FanCardStage.h"

#include <QtWidgets/QGraphicsScene>

FanCardStage::FanCardStage(Scheduler &scheduler, FaceFactory makeFace, QWidget *parent)
    : QGraphicsView(parent), m_scheduler(scheduler), m_makeFace(std::move(makeFace)),
      m_scene(new QGraphicsScene(this))
{
    setScene(m_scene);
}

FanCardStage::~FanCardStage() = default;

void FanCardStage::setCards(const QList<Card> &, std::optional<FanMotion>) {}

void FanCardStage::setCardArea(const QRectF &area)
{
    m_cardArea = area;
}

void FanCardStage::setRowOffset(double x)
{
    m_rowOffset = x;
}

FanCardSlot *FanCardStage::card(const QUuid &noteID) const
{
    return m_cards.value(noteID);
}

QList<FanCardSlot *> FanCardStage::cards() const
{
    QList<FanCardSlot *> shown;
    for (const QUuid &id : m_order)
        shown.append(m_cards.value(id));
    return shown;
}
