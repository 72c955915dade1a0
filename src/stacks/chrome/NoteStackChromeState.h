/*
 * Per-stack state shared by the rail's hide, follow and drag code. The panels are held weakly, so
 * a pointer turns null once its panel is deleted and has to be checked on each use.
 */
#pragma once

#include "model/chrome/ActionRailHoverIntentGate.h"
#include "model/values/Geometry.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QUuid>
#include <optional>

class StackActionRailPanel;
class StackBarPanel;
class StackHandleStripPanel;
class StackMemberStripPanel;
class StackTitleEditorPanel;

// What a stack's chrome panels keep: its bar, action rail, strips and title editor panels, and
// when each shows or hides.
struct NoteStackChromeState
{
    double chromeScopeChangedAt = 0;
    bool pointerNearPile = false;
    std::optional<Point> stackActionRailCorridorOrigin;
    bool stackActionRailTitleClaimedLastSample = false;
    double catcherApproachRefitAt = 0;
    QPointer<StackBarPanel> stackBarPanel;
    QPointer<StackActionRailPanel> stackActionRailPanel;
    ScheduledWork stackActionRailHideWork;
    // Goes up with each hide that starts; a fade's completion carries the number it began with.
    quint64 stackActionRailHideGeneration = 0;
    // Up from the start of a hide. A hide at once lowers it before returning, while a fade leaves
    // it up, which keeps the follow code off the rail.
    bool stackActionRailIsHiding = false;
    bool stackActionRailPileTransitionPending = false;
    // A media time, set when a whole-stack drag ends; 0 means no hold.
    double stackActionRailDragRevealUntil = 0;
    bool stackActionRailYieldingToOtherOwner = false;
    ActionRailHoverIntentGate stackActionRailHoverIntent;
    double stackActionRailValidatedHoverUntil = 0;
    bool stackActionRailMenuTracking = false;
    QPointer<StackHandleStripPanel> handleStripPanel;
    bool barRevealHeldForGlow = false;
    QHash<QUuid, QPointer<StackMemberStripPanel>> memberStripPanels;
    QPointer<StackTitleEditorPanel> titleEditorPanel;
    double barRevealGraceUntil = 0;
    bool barRevealSuppressedUntilPointerExit = false;
    bool barHiddenForDrag = false;
    bool stackBarPlacedVertical = false;
};
