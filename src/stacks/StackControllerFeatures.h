#pragma once

// What the stack controller keeps for each stack feature across all stacks: bubbles, the
// Spring and its edge reveal, the chrome panels, drag and drop, the desktop monitors and the
// member hover. Each feature reads and writes only its own group.

#include "model/stacks/EdgeRevealIntentGate.h"
#include "model/stacks/StackValues.h"
#include "model/stacks/saved/StackPersistenceFile.h"
#include "model/values/Geometry.h"
#include "platform/desktop/windows/WindowStack.h"
#include "platform/process/TerminationGuard.h"
#include "platform/time/ScheduledWork.h"
#include "stacks/bubbles/BubbleDropTarget.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class CustomSortEscapeMonitor;
class StackHoverEnvironment;
class QWidget;
class SpringRevealHintPanel;
class StackBubblePanel;
// Declared alone: only the saves, which tell of the hold, need the rest of its header.
enum class StacksFileHold;

struct StackBubbleRegistry
{
    struct ExpandedSlot
    {
        Point origin;
        std::optional<quint32> display;
    };
    QHash<QUuid, QPointer<StackBubblePanel>> noteBubblePanels;
    QSet<QUuid> pendingBubbleTuckNoteIDs;
    QHash<QUuid, quint64> bubbleTuckGenerations;
    QHash<QUuid, Point> noteBubbleOrigins;
    QHash<QUuid, ExpandedSlot> expandedBubbleSlots;
    QHash<QUuid, bool> noteBubbleFloats;
    QHash<QUuid, bool> noteBubbleAllSpaces;
    // By the identity of the bubble panel.
    QHash<const void *, Point> displacedBubbleHomes;
    bool bubbleMenuTracking = false;
    // The bubble lit up under a dragged bubble; at most one.
    std::optional<BubbleDropTarget> bubbleDragHighlight;
    QHash<QUuid, qint64> bubbleDisplayHandoffGenerations;
    qint64 bubbleDisplayHandoffSequence = 0;
    double bubbleHoverSuppressedUntil = 0;

    // The note's remembered bubble origin; none without one, or when it is no number.
    std::optional<Point> rememberedOrigin(const QUuid &noteID) const
    {
        const auto origin = noteBubbleOrigins.constFind(noteID);
        if (origin == noteBubbleOrigins.cend() || !isFinite(*origin))
            return std::nullopt;
        return *origin;
    }
};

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

struct StackChromeRegistry
{
    // Whether a chrome window is on the desktop in view, as its _NET_WM_DESKTOP says; tests
    // replace it.
    std::function<bool(const QWidget &window)> stackChromeIsOnActiveSpace;
    // Front first, one request per moving window.
};

struct StackDragDropRegistry
{};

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

struct StackHoverRegistry
{
    Point lastMemberHoverCursor;
    QHash<QUuid, StackMemberHoverFrameFlight> memberHoverFrameFlights;
    std::optional<QUuid> hoveredMemberID;
    double hoveredMemberAppliedLift = 0;
    // None: the desktop's own.
    StackHoverEnvironment *environment = nullptr;
    // The window list the hover tests walk, and when it was read (seconds, media time).
    mutable std::optional<WindowStack> windowList;
    mutable std::optional<double> windowListReadAt;
};

// What the tour's Spring lessons borrowed: the note they fold into the Spring and the Spring as
// it stood when they began, the way the stacks file had it.
struct SpringTourLoan
{
    QUuid noteID;
    bool noteWasBubble = false;
    bool springExisted = false;
    bool includesFan = false;
    bool revealOnHover = false;
    bool isCollapsed = false;
    std::optional<StackPersistenceFile::SpringRecord> springRecord;
};

// Saves of the stacks file asked for; the stacks file itself is written elsewhere.
struct StackPersistenceState
{
    ScheduledWork stackPersistWork;
    // Held while a debounced save waits, so the quit path writes it first.
    TerminationGuard::Token saveToken;
    bool stackSaveSuspendedTermination = false;
    bool stackPersistenceWritesBlocked = false;
    // Why the launch blocked writes; the user hears of it once, at the first stack made.
    std::optional<StacksFileHold> heldBack;
    bool toldStacksCannotBeKept = false;
    // Writes that failed in a row; the retry waits longer after each.
    int failedWrites = 0;
    bool hasFinishedInitialRestore = false;
    qint64 scheduledSaveRequests = 0;
    qint64 immediateSaveRequests = 0;
    std::optional<StackPersistenceFile> lastStackPersistenceSnapshot;
    // The bubbled notes the file listed that launch could not rebuild, written back beside the
    // live bubbles until their notes come back.
    std::optional<QList<StackPersistenceFile::BubbledNote>> keptBubbledNotes;
    // The Spring as read, written back unchanged until it is rebuilt.
    std::optional<StackPersistenceFile::SpringRecord> keptSpring;
    // While the tour holds it, the file shows the desktop as it was before.
    std::optional<SpringTourLoan> springTourLoan;
};
