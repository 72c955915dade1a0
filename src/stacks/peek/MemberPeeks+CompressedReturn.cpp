/*
 * Puts a peeked-out note back into a compressed stack without expanding the pile. One step picks
 * an anchor, the last tucked member whose place is known; the other builds the compressed column
 * around it, stores the frames in the registry's layout and on the stack, and flies the windows
 * that have to move. The anchor must be picked while the note still counts as peeked out, or the
 * note itself could be chosen and the column would form around it.
 */
#include "stacks/peek/MemberPeeks.h"

#include "model/stacks/PileLayoutMath.h"
#include "model/stacks/StackMemberLists.h"
#include "stacks/MemberChrome.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/bubbles/StackCollapsing.h"
#include "stacks/chrome/StackChrome.h"
#include "stacks/flight/FrameFlights.h"
#include "stacks/geometry/PileLayout.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/hover/PileHover.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/peek/MemberPeeksPeers.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

namespace {

constexpr double retuckSeconds = 0.26;
constexpr double retuckRecoil = 1.5;
// Longer than retuckSeconds by 0.18, so member hover stays off until the flight is over.
constexpr double retuckHoverPause = 0.44;

} // namespace

std::optional<MemberPeeks::CompressedReturnAnchor>
MemberPeeks::compressedReturnAnchor(const NoteStack &stack, bool silent) const
{
    if (!stack.isCompressed || silent)
        return std::nullopt;
    const QList<QUuid> tucked = uuidsRemovingMembers(stack.orderedNoteIDs, stack.peekedOutIDs);
    const QHash<QUuid, Rect> &layout = room.registry.layout();
    // Searched from the back of the order, so a member further forward is used only when those
    // behind it have neither a layout frame nor a window frame.
    for (auto member = tucked.crbegin(); member != tucked.crend(); ++member) {
        if (const auto frame = layout.constFind(*member); frame != layout.cend())
            return CompressedReturnAnchor{*member, *frame};
        if (const std::optional<Rect> frame = room.windows.noteWindowFrame(*member))
            return CompressedReturnAnchor{*member, *frame};
    }
    return std::nullopt;
}

void MemberPeeks::retuckIntoCompressedStack(const QUuid &noteID, NoteStack &stack,
                                            const QUuid &anchorID, const Rect &anchorFrame)
{
    const QList<QUuid> members = room.registry.stackCompression().liveCompressionMembers(stack);
    const qsizetype anchorIndex = members.indexOf(anchorID);
    // With fewer than two members, or an anchor that is no longer among them, there is no column
    // to build, so the stack gives up its compressed state and gets an ordinary layout.
    if (members.size() < 2 || anchorIndex < 0) {
        stack.isCompressed = false;
        stack.compress.compressedRestore.reset();
        stack.compress.compressedFrames.reset();
        room.registry.pileLayout().relayoutPile(stack, std::nullopt, retuckSeconds, 0);
        return;
    }
    if (!stack.isCollapsed)
        room.registry.pileHover().hideBuriedCloseButtons(stack);
    room.registry.pileHover().suppressMemberHover(stack, retuckHoverPause);

    // The anchor keeps its top edge; every member stands 8 points above the one in front.
    const QHash<QUuid, Rect> &laidOut = room.registry.layout();
    // The copy keeps the frames of notes outside this stack, which setLayout would otherwise drop,
    // and the loop can still read the old sizes from laidOut.
    QHash<QUuid, Rect> layout = laidOut;
    QHash<QUuid, Rect> compressed;
    QList<std::pair<QWidget *, Rect>> flights;
    for (qsizetype i = 0; i < members.size(); ++i) {
        const QUuid &member = members.at(i);
        const std::optional<Rect> current = room.windows.noteWindowFrame(member);
        // The returning note takes the anchor's size, not the size it had while peeked out.
        const Size size = member == noteID ? anchorFrame.size
                                           : laidOut.value(member, current.value_or(Rect())).size;
        // With the anchor at index 2 and its top at 500, the member at index 0 gets its top at 484
        // and the one at index 3 at 508. Y grows upward, so the origin is the top less the height.
        const double top =
            anchorFrame.maxY() + PileLayoutMath::compressedStep * double(i - anchorIndex);
        const Rect frame(anchorFrame.minX(), top - size.height, size.width, size.height);
        layout.insert(member, frame);
        compressed.insert(member, frame);
        // A window already in place gets no flight, and a member without a window frame gets its
        // place in the layout only.
        if (current && !PileLayoutMath::sameToHalfPoint(*current, frame))
            flights.append({room.windows.noteWindowWidget(member), frame});
    }
    room.registry.setLayout(std::move(layout));
    stack.compress.compressedFrames = compressed;
    stack.compress.compressedRestore.reset();
    stack.compress.compressedContentRevisions.insert(noteID,
                                                     room.windows.store().contentRevision(noteID));
    stack.isCompressed = true;

    // A collapsed stack refreshes its covers and its bubble instead, and the flights gathered
    // above are not flown.
    if (stack.isCollapsed) {
        room.registry.stackCollapsing().refreshBuriedContentCovers(stack);
        room.registry.stackCollapsing().configureStackBubbleView(stack);
    } else {
        room.registry.memberChrome().forceTitlesVisible(members);
        for (const QUuid &member : members)
            room.windows.applyWindowLevel(member);
        // The order has to come before the flights, because a pass is put off while flights other
        // than lifts run.
        room.registry.stackZOrder().applyStackZOrder(stack, false, false);
        room.registry.frameFlights().flyFrames(flights, retuckSeconds, noteID, {}, retuckRecoil);
        room.registry.stackChrome().refreshStackChrome(stack, retuckSeconds, false);
        room.windows.bumpStateRevision(members);
    }
    room.registry.scheduleStackPersistence();
}
