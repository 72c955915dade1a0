#include "stacks/actions/StackMenus.h"

#include "platform/desktop/ScreenSpace.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackOrderingFeatures.h"
#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/actions/StackMenusPeers.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/hover/PileHover.h"
#include "stacks/ordering/StackZOrder.h"
#include "stacks/press/StackTitleTaps.h"
#include "widgets/RowPlaceLog.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "widgets/stackrail/StackActionRailView.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackHandleStripView.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "widgets/stackstrips/StackMemberStripView.h"
#include "windows/services/StackWindowServices.h"

#include <QtGui/QWindow>
#include <QtWidgets/QMenu>
#include <utility>

namespace {

// A menu opened from a rail keeps this far beside it; one hung from another view starts this
// far above that view's top edge.
constexpr double stackMenuRailGap = 6;
constexpr int stackMenuAnchorRise = 6;

// Where a menu hung from the anchor starts (its top-left corner), in Qt's global coordinates.
QPoint stackMenuPointAt(const QMenu &menu, const QWidget &anchor)
{
    if (const auto *rail = qobject_cast<const StackActionRailPanel *>(anchor.window())) {
        const Rect control = ScreenSpace::fromQt(
            QRectF(QPointF(anchor.mapToGlobal(QPoint())), QSizeF(anchor.size())));
        const Rect railFrame = rail->frame();
        const double x = rail->displayedOnLeft()
                             ? railFrame.minX() - stackMenuRailGap - menu.sizeHint().width()
                             : railFrame.maxX() + stackMenuRailGap;
        return ScreenSpace::toQt(Point{x, control.maxY()}).toPoint();
    }
    // The design's views grow upward, so "6 beyond the top" is above it here.
    return anchor.mapToGlobal(QPoint(0, -stackMenuAnchorRise));
}

// The chrome windows of a stack a menu may belong to, each with its content: rail and handle
// strip first, then the member strips in stack order.
QList<std::pair<QWidget *, QWidget *>> stackMenuChrome(const NoteStack &stack)
{
    QList<std::pair<QWidget *, QWidget *>> chrome;
    if (StackActionRailPanel *rail = stack.chrome.stackActionRailPanel)
        chrome.append({rail, &rail->railView()});
    if (StackHandleStripPanel *handle = stack.chrome.handleStripPanel)
        chrome.append({handle, &handle->stripView()});
    for (const QUuid &noteID : stack.orderedNoteIDs) {
        if (StackMemberStripPanel *strip = stack.chrome.memberStripPanels.value(noteID))
            chrome.append({strip, &strip->stripView()});
    }
    return chrome;
}

} // namespace

void StackMenus::popUpStackMenu(QMenu &menu, QWidget *anchorView,
                                const std::optional<QUuid> &noteID)
{
    QPoint at;
    const QWidget *owner = anchorView;
    if (anchorView) {
        at = stackMenuPointAt(menu, *anchorView);
    } else {
        const Point pointer = room.windows.pointerLocation();
        owner = menuAnchorView(noteID, pointer);
        at = ScreenSpace::toQt(pointer).toPoint();
    }
    // Qt places a pop-up by global point alone; the view it was asked for names the window the
    // menu belongs to.
    if (owner) {
        menu.winId();
        if (QWindow *handle = menu.windowHandle())
            handle->setTransientParent(owner->window()->windowHandle());
    }
    RowPlaceLog::logWhenShown(menu);
    menu.exec(at);
}

QWidget *StackMenus::menuAnchorView(const std::optional<QUuid> &noteID, Point point) const
{
    if (noteID) {
        if (QWidget *window = room.windows.noteWindowWidget(*noteID)) {
            // A member buried in its pile shows no title of its own to hang from.
            const NoteStack *stack = room.registry.stackHolding(*noteID);
            if (!stack || stack->peekedOutIDs.contains(*noteID) ||
                room.registry.pileHover().isColumnHeadMember(*noteID, *stack))
                return window;
        }
    }
    for (const NoteStack *stack : room.stacks) {
        for (const auto &[panel, content] : stackMenuChrome(*stack)) {
            if (panel->isVisible() && peers.isStackChromeOnActiveSpace(*panel) &&
                ScreenSpace::fromQt(QRectF(panel->geometry())).contains(point))
                return content;
        }
    }
    return nullptr;
}

void StackMenus::restoreStackAfterMenu(NoteStack *stack)
{
    if (!stack || !room.registry.isLive(stack) || stack->isCollapsed)
        return;
    // The menu's loop may have let other windows over the pile: the pass must run again.
    stack->ordering.lastZOrderPassSignature.reset();
    room.registry.stackZOrder().applyStackZOrder(*stack, false, true);
    if (room.registry.isLive(stack))
        room.registry.stackStrips().updateStripsUnlessDragged(*stack, 0, false);
}

bool StackMenus::showStackMenuForMember(const QUuid &noteID)
{
    NoteStack *stack = room.registry.stackHolding(noteID);
    if (!stack || stack->peekedOutIDs.contains(noteID))
        return false;
    room.registry.stackTitleTaps().cancelPendingStackTitleTap();
    buildStackMenu(*stack, nullptr, noteID);
    return true;
}

void StackMenus::settleStackAfterMenu(const QUuid &noteID)
{
    restoreStackAfterMenu(room.registry.stackHolding(noteID));
}
