/*
 * Handles the close button, settings button and peek badge of a stack member for a pointer given
 * in screen coordinates: which close button looks hovered, which cursor shows and what a press
 * hits. buriedHoverCloseButtons remembers one lit button for a stack, so a change unlights the old
 * one before lighting the new. A press tries settings, close and badge in that order, and false
 * tells the caller that none of them took it.
 */
#include "stacks/press/MemberPresses.h"

#include "platform/desktop/ScreenSpace.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRoom.h"
#include "stacks/peek/NoteStackPeekState.h"
#include "windows/services/StackWindowServices.h"

#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QWidget>

namespace {

// A badge the pointer can see: shown with its ancestors, not faded to nothing.
bool isBadgeShowing(const QWidget &badge)
{
    if (!badge.isVisible())
        return false;
    // isVisible already covers hidden ancestors, but an opacity effect on a parent fades the badge
    // without hiding it, so the walk goes up to the top widget.
    for (const QWidget *view = &badge; view; view = view->parentWidget()) {
        const auto *fade = qobject_cast<const QGraphicsOpacityEffect *>(view->graphicsEffect());
        if (fade && fade->isEnabled() && fade->opacity() <= 0.001)
            return false;
    }
    return true;
}

QPoint badgePoint(const QWidget &badge, const Point &point)
{
    return badge.mapFromGlobal(ScreenSpace::toQt(point)).toPoint();
}

} // namespace

void MemberPresses::updateBuriedHoverCloseButton(const Point &point, bool clear,
                                                 const std::optional<QUuid> &noteID,
                                                 NoteStack &stack)
{
    // A clear, or no note, gives a null candidate and so takes the same path as leaving a button:
    // the held one is unlit and nothing replaces it.
    QWidget *candidate =
        clear || !noteID ? nullptr : room.windows.titleCloseButtonAt(*noteID, point);
    // A reference into the map, so the assignment at the end is what stores the new button.
    QPointer<QWidget> &held = buriedHoverCloseButtons[stack.id];
    if (candidate == held.data())
        return;
    if (held)
        room.windows.setTitleCloseButtonHovered(*held, false);
    if (candidate)
        room.windows.setTitleCloseButtonHovered(*candidate, true);
    held = candidate;
}

void MemberPresses::clearBuriedHoverCloseButton(NoteStack &stack)
{
    // Takes the entry out of the map as well as reading it. A button destroyed meanwhile reads as
    // null and is left alone.
    const QPointer<QWidget> held = buriedHoverCloseButtons.take(stack.id);
    if (held)
        room.windows.setTitleCloseButtonHovered(*held, false);
}

Qt::CursorShape MemberPresses::stripCursor(const std::optional<QUuid> &noteID,
                                           const NoteStack &stack, const Point &point) const
{
    if (noteID && (room.windows.titleCloseButtonAt(*noteID, point) ||
                   room.windows.titleSettingsButtonAt(*noteID, point)))
        return Qt::ArrowCursor;
    if (noteID) {
        const QWidget *badge = stack.peek.peekBadgeOverlays.value(*noteID).data();
        // The visible region leaves out what parents clip away, so the arrow shows just where the
        // badge can be seen.
        if (badge && isBadgeShowing(*badge) &&
            badge->visibleRegion().boundingRect().contains(badgePoint(*badge, point)))
            return Qt::ArrowCursor;
    }
    return stack.customSort.isCustomSortActive ? Qt::PointingHandCursor : Qt::OpenHandCursor;
}

bool MemberPresses::stripHotSpotPress(const QUuid &noteID, NoteStack &stack, const Point &point)
{
    if (!room.windows.hasNoteWindow(noteID))
        return false;
    // The settings button takes the press even without an action of its own.
    if (QWidget *settings = room.windows.titleSettingsButtonAt(noteID, point)) {
        room.windows.clickTitleSettingsButton(*settings);
        return true;
    }
    if (QWidget *button = room.windows.titleCloseButtonAt(noteID, point)) {
        // Passing true lets the moves and the release go on to their receiver after the pending
        // close has looked at them.
        beginPendingStackClose(*button, noteID, true);
        return true;
    }
    // The press rule looks at the badge's frame only, shown or not.
    const QWidget *badge = stack.peek.peekBadgeOverlays.value(noteID).data();
    if (badge && badge->rect().contains(badgePoint(*badge, point)))
        return room.windows.clickNoteWindowAt(noteID, point);
    return false;
}
