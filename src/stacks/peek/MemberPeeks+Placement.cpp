#include "stacks/peek/MemberPeeks.h"

#include "model/bubbles/StackBubbleLook.h"
#include "model/stacks/PeekPlacementMath.h"
#include "model/stacks/StackEditModePlacementMath.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/peek/MemberPeeksPeers.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/stackwindows/NoteWindowScreens.h"

#include <QtGui/QGuiApplication>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using StackEditModePlacementMath::Obstacle;

constexpr double peekGap = 24;
constexpr int peekColumns = 4;
constexpr double obstacleClearance = 12;
// A peeked note keeps more room above and below, where its neighbours' title bands are.
constexpr double peekedObstacleVerticalClearance = 46;
// A bubble fainter than this is no obstacle; a rail this faint or fainter takes no room.
constexpr double shownAlpha = 0.05;
constexpr double railShownAlpha = 0.01;
// The title band of a member that has not measured its own, and the least a band counts for.
constexpr double unmeasuredTitleBand = 42.5;
constexpr double smallestTitleBand = 20;
constexpr double railClearanceMargin = 10;

// The union of the window frames of the stack's members still in its pile that `counts` takes.
std::optional<Rect> tuckedFramesUnion(const MemberPeeks &peeks, const NoteStack &stack,
                                      const std::function<bool(const QUuid &)> &counts)
{
    std::optional<Rect> united;
    for (const QUuid &id : stack.orderedNoteIDs) {
        if (stack.peekedOutIDs.contains(id) || !counts(id))
            continue;
        if (const std::optional<Rect> frame = peeks.room.windows.noteWindowFrame(id))
            united = united ? united->united(*frame) : *frame;
    }
    return united;
}

// The pile without the note.
std::optional<Rect> pileFootprint(const MemberPeeks &peeks, const NoteStack &stack,
                                  const QUuid &excludedID)
{
    return tuckedFramesUnion(peeks, stack,
                             [&excludedID](const QUuid &id) { return id != excludedID; });
}

// The screen under the footprint's centre, else the note window's, else the arranging one.
std::optional<ScreenInfo> peekHomeScreen(const MemberPeeks &peeks, const QUuid &noteID,
                                         const Rect &footprint)
{
    const Point centre{footprint.midX(), footprint.midY()};
    for (const ScreenInfo &screen : peeks.room.windows.connectedScreens()) {
        if (screen.frame.contains(centre))
            return screen;
    }
    if (std::optional<ScreenInfo> own = peeks.room.windows.screens().noteWindowScreen(noteID))
        return own;
    return peeks.room.windows.arrangeTargetScreen();
}

void addPeekedMembers(QList<Obstacle> &obstacles, const MemberPeeks &peeks, const NoteStack &stack,
                      const QUuid &noteID)
{
    for (const QUuid &id : stack.peekedOutIDs) {
        if (id == noteID || !peeks.room.windows.isNoteWindowInPlainView(id))
            continue;
        if (const std::optional<Rect> frame = peeks.room.windows.noteWindowFrame(id))
            obstacles.append({*frame, obstacleClearance, peekedObstacleVerticalClearance});
    }
}

// A bubble counts while it is shown on the desktop in view.
void addOtherStack(QList<Obstacle> &obstacles, const MemberPeeks &peeks, const NoteStack &other)
{
    if (const StackBubblePanel *bubble = other.bubblePanel.data();
        other.isCollapsed && bubble && bubble->isVisible() && bubble->alpha() > shownAlpha &&
        peeks.peers.isStackChromeOnActiveSpace(*bubble))
        obstacles.append(
            {Rect(bubble->origin(), {StackBubbleLook::viewSide, StackBubbleLook::viewSide}),
             obstacleClearance, obstacleClearance});
    const std::optional<Rect> pile = tuckedFramesUnion(peeks, other, [&peeks](const QUuid &id) {
        return peeks.room.windows.isNoteWindowInPlainView(id);
    });
    if (pile)
        obstacles.append({*pile, obstacleClearance, obstacleClearance});
    addPeekedMembers(obstacles, peeks, other, QUuid());
}

// Loose windows front to back, so that one situation always places the same way.
void addLooseWindows(QList<Obstacle> &obstacles, const MemberPeeks &peeks)
{
    const QSet<QUuid> stacked = peeks.peers.allStackedNoteIDs();
    QList<std::pair<QUuid, quint64>> loose;
    for (const QUuid &id : peeks.room.windows.noteWindowIDs()) {
        if (!stacked.contains(id) && peeks.room.windows.isNoteWindowInPlainView(id))
            loose.append({id, peeks.room.windows.noteWindowNumber(id)});
    }
    for (const QUuid &id :
         PeekPlacementMath::frontToBack(loose, peeks.room.windows.onScreenWindowNumbers())) {
        if (const std::optional<Rect> frame = peeks.room.windows.noteWindowFrame(id))
            obstacles.append({*frame, obstacleClearance, obstacleClearance});
    }
}

QList<Obstacle> peekObstacles(const MemberPeeks &peeks, const NoteStack &stack, const QUuid &noteID)
{
    QList<Obstacle> obstacles;
    addPeekedMembers(obstacles, peeks, stack, noteID);
    for (const NoteStack *other : peeks.room.stacks) {
        if (other != &stack)
            addOtherStack(obstacles, peeks, *other);
    }
    addLooseWindows(obstacles, peeks);
    return obstacles;
}

// The room the shown rail takes beside the pile, reaching one title band lower, where it stands
// when the column's bottom member shows its title; none without a rail in sight or an anchor.
std::optional<Rect> peekRailClearance(const MemberPeeks &peeks, const NoteStack &stack,
                                      const QUuid &noteID)
{
    const StackActionRailPanel *rail = stack.chrome.stackActionRailPanel.data();
    if (!rail || !rail->isVisible() || rail->alpha() <= railShownAlpha || !rail->anchorNoteID)
        return std::nullopt;
    double band = unmeasuredTitleBand;
    if (const std::optional<QUuid> bottom =
            peeks.room.registry.pileGeometry().columnBottomMember(noteID, stack)) {
        if (const std::optional<double> measured = peeks.room.windows.titleBandHeight(*bottom))
            band = std::max(*measured, smallestTitleBand);
    }
    Rect area = rail->frame();
    // A rail sliding in or out reserves the place it rests at too.
    if (const Rect resting = rail->restingFrame();
        !resting.isEmpty() &&
        std::abs(area.midX() - resting.midX()) <= std::max(area.width(), resting.width()) + 1)
        area = area.united(resting);
    return area.united(area.offsetBy(0, -band)).insetBy(-railClearanceMargin, -railClearanceMargin);
}

QList<StackEditModePlacementMath::Display> placementDisplays(const MemberPeeks &peeks,
                                                             const ScreenInfo &home)
{
    QList<StackEditModePlacementMath::Display> displays{{home.frame, home.visibleFrame, true}};
    for (const ScreenInfo &screen :
         PeekPlacementMath::otherDisplaysInOrder(peeks.room.windows.connectedScreens(), home))
        displays.append({screen.frame, screen.visibleFrame, false});
    return displays;
}

} // namespace

std::pair<Rect, PeekSide> MemberPeeks::peekOutPlacement(const QUuid &noteID, const NoteStack &stack,
                                                        const std::optional<Size> &storedSize,
                                                        const Rect &sourceFrame) const
{
    const PeekSide preferred =
        QGuiApplication::layoutDirection() == Qt::RightToLeft ? PeekSide::Left : PeekSide::Right;
    const Rect current = room.windows.noteWindowFrame(noteID).value_or(sourceFrame);
    const Rect footprint = pileFootprint(*this, stack, noteID).value_or(sourceFrame);
    const std::optional<ScreenInfo> home = peekHomeScreen(*this, noteID, footprint);
    if (!home)
        return {current, preferred};

    StackEditModePlacementMath::Request request;
    request.sourceFrame = sourceFrame;
    request.stackFootprint = footprint;
    request.noteSize = storedSize.value_or(Size{sourceFrame.width(), current.height()});
    request.displays = placementDisplays(*this, *home);
    request.obstacles = peekObstacles(*this, stack, noteID);
    request.railClearance = peekRailClearance(*this, stack, noteID);
    if (request.railClearance)
        request.obstacles.append({*request.railClearance, 0, 0});
    request.preferredSide = preferred;
    request.horizontalGap = peekGap;
    request.maximumColumns = peekColumns;
    if (const std::optional<StackEditModePlacementMath::Placement> placed =
            StackEditModePlacementMath::place(request))
        return {placed->frame, placed->side};
    return {current, preferred};
}
