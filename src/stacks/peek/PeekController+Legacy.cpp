#include "stacks/peek/PeekController.h"

#include "model/arrange/ArrangeLayoutSnapshot.h"
#include "model/stacks/StackMemberLists.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

namespace {

// The snapshot as the arrangement's rebuild takes a stack.
ArrangeLayoutSnapshot::StackGroup stackGroupOf(const ClosedStackSnapshot &snapshot)
{
    ArrangeLayoutSnapshot::StackGroup group;
    group.stackID = snapshot.stackID;
    group.orderedNoteIDs = uuidsUniquedPreservingOrder(snapshot.memberIDs);
    group.restingFrames = snapshot.frames;
    group.preStackFrames = snapshot.preStackFrames;
    group.name = snapshot.name;
    group.ordinal = snapshot.ordinal;
    group.folderID = snapshot.folderID;
    group.isCompressed = snapshot.isCompressed;
    group.compressedRestore = snapshot.compressedRestore;
    group.compressedFrames = snapshot.compressedFrames;
    group.peekSizes = snapshot.peekSizes;
    group.membersGluedToDesktop = snapshot.membersGluedToDesktop;
    group.membersFloatOnTop = snapshot.membersFloatOnTop && !snapshot.membersGluedToDesktop;
    group.membersShowOnAllSpaces = snapshot.membersShowOnAllSpaces;
    return group;
}

} // namespace

NoteStack *PeekController::restoreClosedStack(const ClosedStackSnapshot &snapshot, bool quiet,
                                              bool activate, bool peekedOut)
{
    StackWindowServices &windows = m_stacks.windows;
    // A note another live stack holds stays there. Members peeked out, or without a frame to go
    // to, come back as loose windows: nothing can peek out of a pile yet. They stay listed in the
    // saved stack as closed members, so the stack keeps them for later.
    const ArrangeLayoutSnapshot::StackGroup group = stackGroupOf(snapshot);
    QList<QUuid> pile;
    QList<QUuid> loose;
    for (const QUuid &member : group.orderedNoteIDs) {
        if (!windows.store().noteExists(member) || m_stacks.stackHolding(member))
            continue;
        const bool staysOut =
            snapshot.peekedOutIDs.contains(member) || !snapshot.frames.contains(member);
        (staysOut ? loose : pile).append(member);
    }
    // Opened back to front, so that the front member ends on top before the pile is ordered.
    for (auto member = loose.crbegin(); member != loose.crend(); ++member)
        windows.openNoteWindowActivating(*member, false);
    for (auto member = pile.crbegin(); member != pile.crend(); ++member)
        windows.openNoteWindowActivating(*member, false);
    pile.removeIf([&](const QUuid &member) { return !windows.hasNoteWindow(member); });

    NoteStack *stack = nullptr;
    if (pile.size() >= 2) {
        stack = m_stacks.rebuildStackFromGroup(group.restricted({pile.cbegin(), pile.cend()}),
                                               snapshot.frames);
        for (const QUuid &member : std::as_const(loose))
            m_stacks.savedStacks.markMemberClosed(member);
    }

    QList<std::pair<QWidget *, Rect>> flights;
    for (const QUuid &member : pile + loose) {
        QWidget *window = windows.noteWindowWidget(member);
        if (const auto frame = snapshot.frames.constFind(member);
            window && frame != snapshot.frames.cend())
            flights.append({window, *frame});
    }
    m_stacks.flyFrames(flights, std::nullopt, std::nullopt, {}, 0);
    if (activate && !quiet && !pile.isEmpty())
        windows.openNoteWindowActivating(pile.constFirst(), true);
    if (!stack)
        return nullptr;

    // Ordered once its flights have landed.
    m_stacks.finishRebuiltStack(*stack);
    if (peekedOut)
        changeWholeStackPeek([id = stack->id](auto &peeks) { peeks[id].isPeekedOut = true; });
    m_stacks.scheduleStackPersistence();
    return stack;
}
