/*
 * Answers questions about stack members from live state: what frame a departing member goes back
 * to, which member owns a window number, and what a press on a title landed on. The lookups change
 * nothing; only the right-click forward at the end acts on a window. A missing window or frame
 * gives an empty or false answer rather than an error. Press points arrive in window coordinates,
 * and each test converts them as it needs.
 */
#include "stacks/members/MemberMoves.h"

#include "model/stacks/actions/MemberDepartureFrame.h"
#include "model/stacks/actions/SealedTitlePress.h"
#include "platform/desktop/ScreenSpace.h"
#include "stacks/NoteStack.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "stacks/peek/NoteStackPeekState.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QWidget>

// Notes that are in no stack, peeked out or without a layout frame are left out, so callers must
// treat a missing key as no remembered size.
QHash<QUuid, Size> MemberMoves::memberRememberedSizes(const QList<QUuid> &noteIDs) const
{
    QHash<QUuid, Size> sizes;
    for (const QUuid &noteID : noteIDs) {
        const NoteStack *stack = room.registry.stackHolding(noteID);
        if (!stack || stack->peekedOutIDs.contains(noteID) ||
            !room.registry.layout().contains(noteID))
            continue;
        if (const std::optional<Size> size = stack->memberRememberedSize(noteID))
            sizes.insert(noteID, *size);
    }
    return sizes;
}

// Tries the remembered size first and the size from before stacking second, then places the first
// usable one with the help of the current frame and the visible screen. Empty when the window or
// remembered size is missing, or when neither size is usable.
std::optional<Rect> MemberMoves::departureFrame(const QUuid &noteID) const
{
    const QHash<QUuid, Size> remembered = memberRememberedSizes({noteID});
    const QWidget *window = room.windows.noteWindowWidget(noteID);
    const std::optional<Rect> current = room.windows.noteWindowFrame(noteID);
    // A remembered size is found only for a note that a stack holds, which is why the stackHolding
    // result below is used without a null test.
    if (!window || !current || !remembered.contains(noteID))
        return std::nullopt;
    // A remembered size from the stacks file or sync may be one no window can take.
    const QHash<QUuid, Rect> &preStackFrames = room.registry.stackHolding(noteID)->preStackFrames;
    const auto before = preStackFrames.constFind(noteID);
    const std::optional<Size> size = MemberDepartureFrame::firstUsable(
        {remembered.value(noteID),
         before != preStackFrames.cend() ? std::optional(before->size) : std::nullopt});
    if (!size)
        return std::nullopt;
    return MemberDepartureFrame::place(*size, *current,
                                       FlightWindowFrames::visibleScreenFrame(*window));
}

std::optional<std::pair<NoteStack *, QUuid>>
MemberMoves::stackMemberForWindowNumber(quint64 number) const
{
    // Zero is never matched, even if some member's window reports it as its number.
    if (number == 0)
        return std::nullopt;
    for (NoteStack *stack : room.stacks) {
        for (const QUuid &noteID : stack->orderedNoteIDs) {
            // A member counts if it is placed in the pile or peeked out; one that is neither is
            // skipped, even if it has a window.
            if (!room.registry.layout().contains(noteID) && !stack->peekedOutIDs.contains(noteID))
                continue;
            if (room.windows.noteWindowNumber(noteID) == number)
                return std::pair(stack, noteID);
        }
    }
    return std::nullopt;
}

// The accessory widget is tried first. Failing that, a locked note that has not been unlocked also
// counts a press on its title badges.
bool MemberMoves::pressHitsTitleAccessory(const QUuid &noteID, const QPointF &windowPoint) const
{
    const QWidget *window = room.windows.noteWindowWidget(noteID);
    if (!window)
        return false;
    const QWidget *host = room.windows.noteTitleAccessoryHost(noteID);
    // The host must sit in this very window and not be hidden in it, or its geometry would say
    // nothing about the press.
    if (host && host->window() == window && host->isVisibleTo(window)) {
        // geometry() is in the parent's coordinates, so the point is mapped to the parent and not
        // to the host. With the parent at x 100 and a host at x 10, 20 wide, a press at window x
        // 115 maps to 15 and falls within the host's width.
        if (const QWidget *parent = host->parentWidget();
            parent && QRectF(host->geometry()).contains(parent->mapFrom(window, windowPoint)))
            return true;
    }
    const std::optional<NoteRecord> record = room.windows.store().noteByID(noteID);
    if (!record || !record->isLocked || room.windows.isNoteUnlocked(noteID))
        return false;
    return SealedTitlePress::hitsBadges(windowPoint, Size::from(QSizeF(window->size())),
                                        room.windows.noteTitleBadgeRowWidth(noteID),
                                        room.windows.store().preferences().chromeBadgesOnLeft);
}

QWidget *MemberMoves::closeButtonUnderPress(const QUuid &noteID, const QPointF &windowPoint) const
{
    const QWidget *window = room.windows.noteWindowWidget(noteID);
    if (!window)
        return nullptr;
    // The button lookup takes a screen point, hence the step through global coordinates.
    return room.windows.titleCloseButtonAt(noteID,
                                           ScreenSpace::fromQt(window->mapToGlobal(windowPoint)));
}

bool MemberMoves::pressHitsPeekBadge(const QUuid &noteID, const NoteStack &stack,
                                     const QPointF &windowPoint) const
{
    const QWidget *badge = stack.peek.peekBadgeOverlays.value(noteID);
    const QWidget *window = room.windows.noteWindowWidget(noteID);
    // A member without a badge gives a null badge and so a null parent, which lets the single test
    // below cover both cases.
    const QWidget *parent = badge ? badge->parentWidget() : nullptr;
    if (!parent || !window)
        return false;
    // Going through global coordinates works even when the badge's parent belongs to a different
    // window from the note's.
    const QPointF local = parent->mapFromGlobal(window->mapToGlobal(windowPoint));
    return QRectF(badge->geometry()).contains(local);
}

void MemberMoves::forwardStripRightClick(const QUuid &noteID, const Point &screenPoint)
{
    if (room.windows.hasNoteWindow(noteID))
        room.windows.forwardTitleBandRightClick(noteID, screenPoint);
}
