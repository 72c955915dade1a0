#pragma once

#include "model/stacks/EdgeRevealIntentGate.h"
#include "model/stacks/StackValues.h"
#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <optional>

class SpringRevealHintPanel;

// What the stack controller keeps of the Spring's edge reveal: whether it is on and showing,
// its pointer poll, its spots and its hint panels.
struct StackSpringRegistry
{
    bool fanRevealOnHover = false;
    bool fanRevealedByHover = false;
    double fanRevealLastEngagedAt = 0;
    std::optional<double> fanRevealCursorDistance;
    SpringRevealPresentationState fanRevealPresentation;
    // The pointer poll while the reveal is on.
    ScheduledWork fanRevealTimer;
    EdgeRevealIntentGate fanRevealIntentGate;
    Point fanRevealCornerOrigin;
    QList<SpringRevealSpot> fanRevealSpots;
    QMetaObject::Connection fanRevealScreenObserver;
    QList<QPointer<SpringRevealHintPanel>> fanRevealHintPanels;
};
