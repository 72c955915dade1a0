#include "stacks/geometry/PileLayout.h"

#include "model/stacks/PileLayoutMath.h"
#include "model/stacks/StackMemberLists.h"
#include "model/values/ScreenLayout.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "stacks/ordering/StackZOrder.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

PileLayout::PileLayout(StackRegistry &registry) : StackRoom(registry) {}

// The pile is laid out again where its lowest member stands and only windows that are not
// there already fly; the layout takes every frame in one assignment.
void PileLayout::relayoutPile(NoteStack &stack, const std::optional<QUuid> &focusNoteID,
                              double duration, double recoil)
{
    if (!registry.isLive(&stack))
        return;
    const QList<QUuid> tucked = uuidsRemovingMembers(stack.orderedNoteIDs, stack.peekedOutIDs);
    if (tucked.isEmpty())
        return;
    const QUuid &front = tucked.constFirst();
    const std::optional<Rect> frontFrame = windows.noteWindowFrame(front);
    if (!frontFrame)
        return;
    if (hover.hoveredMemberID && stack.orderedNoteIDs.contains(*hover.hoveredMemberID))
        registry.pileHover().clearMemberHoverLift(true, false, false);

    QList<std::optional<Rect>> laidOut;
    for (const QUuid &noteID : tucked) {
        const auto frame = registry.layout().constFind(noteID);
        laidOut.append(frame == registry.layout().cend() ? std::nullopt : std::optional(*frame));
    }
    const std::optional<qsizetype> anchor = PileLayoutMath::pileAnchorIndex(laidOut);
    std::optional<ScreenInfo> screen =
        anchor ? windows.noteWindowScreen(tucked.at(*anchor)) : std::nullopt;
    if (!screen)
        screen = windows.noteWindowScreen(front);
    if (!screen)
        screen = windows.mainScreen();
    if (!screen)
        return;
    const QList<Rect> frames = PileLayoutMath::relaidPile(
        laidOut, *frontFrame, screen->visibleFrame, windows.titleBandHeight(front));

    QHash<QUuid, Rect> layout = registry.layout();
    QList<std::pair<QWidget *, Rect>> moves;
    for (qsizetype i = 0; i < tucked.size(); ++i) {
        const QUuid &noteID = tucked.at(i);
        const Rect &target = frames.at(i);
        layout.insert(noteID, target);
        QWidget *window = windows.noteWindowWidget(noteID);
        const std::optional<Rect> current = windows.noteWindowFrame(noteID);
        if (!window || !current)
            continue;
        // The focus still gets its flight so that its recoil shows.
        if (!PileLayoutMath::sameToHalfPoint(*current, target) ||
            (recoil > 0 && focusNoteID == noteID))
            moves.append({window, target});
    }
    registry.setLayout(std::move(layout));

    if (stack.isCollapsed) {
        registry.stackCollapsing().refreshBuriedContentCovers(stack);
        registry.stackCollapsing().configureStackBubbleView(stack);
        registry.scheduleStackPersistence();
        return;
    }
    if (!moves.isEmpty())
        registry.pileHover().suppressMemberHover(stack, duration);
    registry.stackZOrder().applyStackZOrder(stack, false, false);
    registry.frameFlights().flyFrames(moves, duration, focusNoteID, {}, recoil);
    registry.stackChrome().refreshStackChrome(stack, duration, false);
}
