/*
 * Turns the windows' current frames into a stack's layout and dresses the members as a pile.
 * Presenting a stack is the same adoption; no window is moved to a computed place here, and the
 * returned flag tells the caller whether the frames already form a regular pile.
 */
#include "stacks/StackLifecycle.h"

#include "model/stacks/RestoredPileGeometry.h"
#include "model/values/Geometry.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/hover/PileHover.h"
#include "stacks/ordering/StackZOrder.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

StackLifecycle::StackLifecycle(const StackRoom &room) : room(room) {}

bool StackLifecycle::adoptWindowFramesAsPile(NoteStack &stack, bool sendBack)
{
    // The two lists run in step: frames.at(i) belongs to members.at(i), and notes without a window
    // frame are in neither.
    QList<QUuid> members;
    QList<Rect> frames;
    for (const QUuid &noteID : std::as_const(stack.orderedNoteIDs)) {
        if (const std::optional<Rect> frame = room.windows.noteWindowFrame(noteID)) {
            members.append(noteID);
            frames.append(*frame);
        }
    }
    // One window makes no pile, so the layout and the chrome stay untouched.
    if (members.size() < 2)
        return false;
    const bool regular = RestoredPileGeometry::isRegularPile(frames);
    QHash<QUuid, Rect> layout = room.registry.layout();
    for (qsizetype i = 0; i < members.size(); ++i) {
        // A peeked-out member stands away from the pile, so its frame must not become its place
        // there, though regularity above was judged with it included.
        if (stack.peekedOutIDs.contains(members.at(i)))
            layout.remove(members.at(i));
        else
            layout.insert(members.at(i), frames.at(i));
    }
    room.registry.setLayout(std::move(layout));
    QList<QUuid> tucked = members;
    tucked.removeIf([&](const QUuid &noteID) { return stack.peekedOutIDs.contains(noteID); });
    room.registry.memberChrome().forceTitlesVisible(tucked);
    for (const QUuid &noteID : std::as_const(members)) {
        if (QWidget *window = room.windows.noteWindowWidget(noteID))
            room.registry.pileHover().updatePeekBadgeOverlay(noteID, *window, stack);
        room.windows.applyWindowLevel(noteID);
    }
    room.registry.stackZOrder().applyStackZOrder(stack, false, sendBack);
    room.registry.pileHover().installHoverTrackers(stack);
    room.registry.stackChrome().refreshStackChrome(stack, 0, false);
    return regular;
}

bool StackLifecycle::presentStack(NoteStack &stack, bool sendBack)
{
    return adoptWindowFramesAsPile(stack, sendBack);
}
