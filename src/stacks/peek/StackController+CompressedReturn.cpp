/*
 * Tucks a note back into a compressed pile. compressedReturnAnchor only looks: it picks a tucked
 * member and its frame to line up with. retuckIntoCompressedStack takes such a pair, derives a
 * frame for each live member from it, stores these in m_layout and in the stack's compressed
 * state, and then flies the windows there, or just refreshes the bubble when the stack is
 * collapsed.
 */
#include "stacks/StackController.h"

#include "model/stacks/PileLayoutMath.h"
#include "model/stacks/StackMemberLists.h"
#include "stacks/NoteStack.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/hover/PileHover.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

namespace {

constexpr double retuckSeconds = 0.26;
constexpr double retuckRecoil = 1.5;
constexpr double retuckHoverPause = 0.44;

} // namespace

std::optional<StackController::CompressedReturnAnchor>
StackController::compressedReturnAnchor(const NoteStack &stack, bool silent) const
{
    if (!stack.isCompressed || silent)
        return std::nullopt;
    const QList<QUuid> tucked = uuidsRemovingMembers(stack.orderedNoteIDs, stack.peekedOutIDs);
    // The search runs from the end of the pile. For each member the laid-out frame is preferred to
    // the window's own, and with neither the next member is tried.
    for (auto member = tucked.crbegin(); member != tucked.crend(); ++member) {
        if (const auto frame = m_layout.constFind(*member); frame != m_layout.cend())
            return CompressedReturnAnchor{*member, *frame};
        if (const std::optional<Rect> frame = windows.noteWindowFrame(*member))
            return CompressedReturnAnchor{*member, *frame};
    }
    return std::nullopt;
}

void StackController::retuckIntoCompressedStack(const QUuid &noteID, NoteStack &stack,
                                                const QUuid &anchorID, const Rect &anchorFrame)
{
    const QList<QUuid> members = liveCompressionMembers(stack);
    const qsizetype anchorIndex = members.indexOf(anchorID);
    // A compressed pile needs two live members and an anchor among them; otherwise the compressed
    // state is dropped and the pile is laid out the ordinary way.
    if (members.size() < 2 || anchorIndex < 0) {
        stack.isCompressed = false;
        stack.compress.compressedRestore.reset();
        stack.compress.compressedFrames.reset();
        relayoutPile(stack, std::nullopt, retuckSeconds, 0);
        return;
    }
    if (!stack.isCollapsed)
        pileHover().hideBuriedCloseButtons(stack);
    suppressMemberHover(stack, retuckHoverPause);

    // The anchor keeps its top edge; every member stands 8 points above the one in front.
    QHash<QUuid, Rect> layout = m_layout;
    QHash<QUuid, Rect> compressed;
    QList<std::pair<QWidget *, Rect>> flights;
    for (qsizetype i = 0; i < members.size(); ++i) {
        const QUuid &member = members.at(i);
        const std::optional<Rect> current = windows.noteWindowFrame(member);
        // The returning note takes on the anchor's size; the others keep their laid-out size, or
        // their window's when the layout lacks them.
        const Size size = member == noteID ? anchorFrame.size
                                           : m_layout.value(member, current.value_or(Rect())).size;
        // With the anchor at index 2, member 0 is offset by -2 steps and the anchor by 0. Y grows
        // upward: an anchor top of 500 and a height of 200 put the anchor's y at 300.
        const double top =
            anchorFrame.maxY() + PileLayoutMath::compressedStep * double(i - anchorIndex);
        const Rect frame(anchorFrame.minX(), top - size.height, size.width, size.height);
        layout.insert(member, frame);
        compressed.insert(member, frame);
        // A member without a window still gets its layout entry, but no flight.
        if (current && !PileLayoutMath::sameToHalfPoint(*current, frame))
            flights.append({windows.noteWindowWidget(member), frame});
    }
    setLayout(std::move(layout));
    stack.compress.compressedFrames = compressed;
    stack.compress.compressedRestore.reset();
    stack.compress.compressedContentRevisions.insert(noteID,
                                                     windows.store().contentRevision(noteID));
    stack.isCompressed = true;

    if (stack.isCollapsed) {
        stackBubbles().refreshBuriedContentCovers(stack);
        stackBubbles().configureStackBubbleView(stack);
    } else {
        forceTitlesVisible(members);
        for (const QUuid &member : members)
            windows.applyWindowLevel(member);
        applyStackZOrder(stack, false, false);
        flyFrames(flights, retuckSeconds, noteID, {}, retuckRecoil);
        refreshStackChrome(stack, retuckSeconds, false);
        windows.bumpStateRevision(members);
    }
    scheduleStackPersistence();
}
