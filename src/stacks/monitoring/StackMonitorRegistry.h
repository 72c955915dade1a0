#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>

class CustomSortEscapeMonitor;

// What the stack controller keeps of the desktop monitors the stacks listen to: the event
// monitors, the observers of spaces, screens, occlusion, activation, sheets and wake, and the
// ordering passes they start.
struct StackMonitorRegistry
{
    // Armed while a stack is sorted by hand.
    QPointer<CustomSortEscapeMonitor> customSortEscapeMonitor;
    QList<QMetaObject::Connection> eventMonitors;
    QMetaObject::Connection spaceChangeObserver;
    quint64 activeSpaceOrderingGeneration = 0;
    double activeSpaceOrderingSuppressedUntil = 0;
    ScheduledWork activeSpaceOrderingSettleWork;
    QMetaObject::Connection screenChangeObserver;
    QMetaObject::Connection appOcclusionObserver;
    QMetaObject::Connection appActivationObserver;
    QMetaObject::Connection sheetEndObserver;
    QMetaObject::Connection windowOcclusionObserver;
    QList<QMetaObject::Connection> wakeObservers;
    qint64 looseAnimationCounter = 0;
    bool isReflowingStackResize = false;
};
