#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>

class LibraryCardDragController;
class Scheduler;
class ScheduledTween;

// The flight of a dropped card's floating image: its offset eases from where the pointer left
// it to the resting offset along the library's card curve, then the drag ends, unless another
// drag has taken over meanwhile (the controller's dropping card is no longer this one).
class CardDropFlight final : public QObject
{
    Q_OBJECT

public:
    CardDropFlight(LibraryCardDragController &controller, Scheduler &scheduler,
                   QObject *parent = nullptr);
    ~CardDropFlight() override;

    void start(const QUuid &card, Size to);
    // The offset stays where it is and the drag is not ended.
    void stop();
    bool isRunning() const;

private:
    void land();

    QPointer<LibraryCardDragController> m_controller;
    ScheduledTween *m_tween;
    QUuid m_card;
    Size m_from;
    Size m_to;
};
