#pragma once

// What a stack's whole-stack drag, the drop glows, absorbing into a target and compression keep
// while they run; each feature reads and writes only its own group.

#include "model/stacks/StackDragSession.h"
#include "model/values/Geometry.h"
#include "platform/time/FrameTicker.h"
#include "platform/time/ScheduledWork.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

class StackGlowPanel;

struct NoteStackDragState
{
    // Present from the drag's start until its settle or reset.
    std::optional<StackDragSession> dragSession;
    QHash<QUuid, quint64> dragOrderSuppressionGenerations;
    bool barHiddenForDrag = false;
    double barRevealGraceUntil = 0;
    // A drag by the bar places the bar in the orientation it had at the drag's start.
    bool stackBarDragLocksVertical = false;
    // The drag's frame ticker, made with the stack as its context on the first drag; stopped,
    // never destroyed, by the step it runs.
    std::optional<FrameTicker> dragTicker;
    // The monotonic time of the ticker's last frame; 0 before its first.
    double dragLinkLastTimestamp = 0;
    ScheduledWork dragSettleWork;
    // The rail's own tray started this drag (the rail's chips stay in sight) until it ends.
    bool railOwnsDrag = false;
    // What the drag's start took hold of, given back once: the closed-hand cursor and the
    // member windows whose content it froze.
    bool holdsClosedHandCursor = false;
    QSet<QUuid> frozenMemberIDs;
};

struct NoteStackDropState
{
    QPointer<StackGlowPanel> confirmBridgePanel;
    qint64 confirmGlowGeneration = 0;
    QPointer<StackGlowPanel> activeConfirmGlowPanel;
};

struct NoteStackAbsorbState
{
    std::optional<QUuid> absorbCandidateID;
    bool absorbArmed = false;
    std::optional<QUuid> absorbCapacityRefusalTargetID;
    QPointer<StackGlowPanel> absorbGlowPanel;
    bool absorbFrozenForSettle = false;
    double lastAbsorbScan = 0;
};

struct NoteStackCompressState
{
    bool decompressionCatcherHandoffActive = false;
    ScheduledWork decompressionCatcherHandoffWork;
    std::optional<QHash<QUuid, Rect>> compressedRestore;
    std::optional<QHash<QUuid, Rect>> compressedFrames;
    QHash<QUuid, quint64> compressedContentRevisions;
    ScheduledWork pendingCompressWork;
};
