#pragma once

#include "model/chrome/PeekSide.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QUuid>

class QWidget;

// What a stack keeps of its peeked-out members: the side they peek from, the settle of a
// dragged one and their badges.
struct NoteStackPeekState
{
    PeekSide peekedOutSide = PeekSide::Right;
    ScheduledWork peekedOutDragSettleWork;
    QList<QMetaObject::Connection> peekedReleaseMonitors;
    // The button polled while a dragged peeked member waits for its release.
    ScheduledWork peekedReleasePoll;
    QHash<QUuid, QPointer<QWidget>> peekBadgeOverlays;
};
