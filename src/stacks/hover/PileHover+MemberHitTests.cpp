#include "stacks/hover/PileHover.h"

#include "model/chrome/CursorBox.h"
#include "model/stacks/hover/BuriedTitleBands.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/geometry/PileGeometry.h"
#include "windows/services/StackWindowServices.h"

#include <algorithm>

namespace {

// The band a window that has recorded none is taken to show.
constexpr double memberHitFallbackTitleBand = 30;

// The title band along the top of a member's frame.
Rect memberHitTitleBand(const Rect &frame, std::optional<double> recordedHeight)
{
    const double height = std::min(
        std::max(recordedHeight.value_or(memberHitFallbackTitleBand), 1.0), frame.height());
    return {frame.minX(), frame.maxY() - height, frame.width(), height};
}

} // namespace

std::optional<QUuid> PileHover::memberUnderPointer(const NoteStack &stack, Point point) const
{
    // Every strip and band lies well inside the pile's hover area: the other piles of a busy
    // desktop cost one union of frames each.
    if (const std::optional<Rect> area = room.registry.pileGeometry().pileHoverRect(stack);
        area && !area->contains(point))
        return std::nullopt;
    const std::optional<QUuid> front = stack.frontMemberID();
    // Where members are now first, then where they will rest: a member in flight is found
    // where it stands.
    for (const bool live : {true, false}) {
        if (const std::optional<Rect> handle =
                room.registry.stackStrips().handleStripFrame(stack, live);
            handle && cursorBoxTouchesBand(false, *handle, point))
            return room.registry.pileGeometry().lastTuckedMemberID(stack);
        const QHash<QUuid, Rect> strips =
            room.registry.stackStrips().memberStripFrames(stack, live);
        for (const QUuid &noteID : stack.orderedNoteIDs) {
            const auto strip = strips.constFind(noteID);
            if (strip != strips.cend() && cursorBoxTouchesBand(false, *strip, point))
                return noteID;
        }
        // Only a column's head shows its whole title; the front member's band reaches lower.
        for (const QList<std::pair<QUuid, Rect>> &column :
             room.registry.stackStrips().pileColumns(stack, live)) {
            const std::optional<QUuid> head = firstMemberInColumn(column, stack);
            if (!head || !room.windows.hasNoteWindow(*head))
                continue;
            const auto entry =
                std::find_if(column.cbegin(), column.cend(),
                             [&](const auto &member) { return member.first == *head; });
            const Rect band =
                memberHitTitleBand(entry->second, room.windows.titleBandHeight(*head));
            if (cursorBoxTouchesBand(head == front, band, point))
                return head;
        }
    }
    return std::nullopt;
}

std::optional<QUuid> PileHover::buriedTitleBandMember(const NoteStack &stack, bool live,
                                                      Point point) const
{
    if (const std::optional<QUuid> member =
            BuriedTitleBands::memberAt(room.registry.stackStrips().pileColumns(stack, live), point,
                                       BuriedTitleBands::deepestBandReach))
        return member;
    return room.registry.pileGeometry().lastTuckedMemberID(stack);
}

bool PileHover::isColumnHeadMember(const QUuid &noteID, const NoteStack &stack) const
{
    return room.registry.stackStrips().columnHeadMemberIDs(stack).contains(noteID);
}

std::optional<QUuid> PileHover::firstMemberInColumn(const QList<std::pair<QUuid, Rect>> &column,
                                                    const NoteStack &stack) const
{
    for (const QUuid &noteID : stack.orderedNoteIDs) {
        if (std::any_of(column.cbegin(), column.cend(),
                        [&](const auto &member) { return member.first == noteID; }))
            return noteID;
    }
    return std::nullopt;
}
