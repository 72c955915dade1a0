#include "widgets/fan/cards/FanCardSlot.h"

#include <QtWidgets/QGraphicsSceneContextMenuEvent>
#include <QtWidgets/QMenu>

void FanCardSlot::fillActionsMenu(QMenu &menu)
{
    Q_UNUSED(menu)
}

void FanCardSlot::fillFoldersMenu(QMenu &menu)
{
    Q_UNUSED(menu)
}

void FanCardSlot::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    QGraphicsObject::contextMenuEvent(event);
}
