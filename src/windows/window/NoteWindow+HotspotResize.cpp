#include "windows/window/NoteWindow.h"

#include "windows/manager/NoteWindowManager.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/services/StackMemberPlacement.h"
#include "windows/services/StackServices.h"

void NoteWindow::beginHotspotResize()
{
    if (hasIssuedDragPause)
        return;
    hasIssuedDragPause = true;
    liveResizePauseActive = true;
    pendingDragFrame = frame();
    Q_EMIT liveResizeDidBegin();
}

void NoteWindow::setHotspotResizeFrame(const Rect &frame)
{
    setFrame(frame);
    if (liveResizePauseActive)
        pendingDragFrame = this->frame();
}

void NoteWindow::endHotspotResize()
{
    if (!hasIssuedDragPause || !liveResizePauseActive)
        return;
    // A band on its way to or from the note's size is not a frame of the note.
    if (collapseAnimationInFlight)
        pendingDragFrame.reset();
    endDragPause();
    if (!noteID || !windowManager)
        return;
    // The stack settles what the resize moved: the peek, or the pile and its title bands.
    if (const auto placement = windowManager->stackPlacement(*noteID)) {
        if (placement->peekedOut)
            windowManager->stack().finishPeekedMemberResize(*noteID);
        else
            windowManager->stack().finishMemberResize(*noteID);
    }
}

void NoteWindow::collapseForHotspotResize(const Rect &restoreFrame)
{
    if (collapseAnimationInFlight || !noteID || !windowManager ||
        windowManager->stackPlacement(*noteID) ||
        windowManager->room<ObservedNoteState>().collapsedNoteIDs.contains(*noteID))
        return;
    animateFrame(recordCollapse(restoreFrame));
}

void NoteWindow::expandForHotspotResize()
{
    if (!noteID || !windowManager ||
        !windowManager->room<ObservedNoteState>().collapsedNoteIDs.contains(*noteID))
        return;
    // The corner sizes the note from the next pointer move on: no animation to fight it.
    stopCollapseAnimation();
    collapseAnimationInFlight = false;
    setFrameDirectly(sanitizeFrame(recordExpansion()));
}
