#include "windows/window/NoteWindow.h"

#include "platform/desktop/windows/WindowServerPosition.h"
#include "platform/input/PointerButtons.h"
#include "platform/time/Scheduler.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/services/StackServices.h"

#include <QtGui/QWindow>

PointerButtons &NoteWindow::buttons() const
{
    return pointerButtons ? *pointerButtons : PointerButtons::system();
}

bool NoteWindow::isPrimaryButtonHeld() const
{
    return buttons().primaryButtonPressed();
}

void NoteWindow::reportFrameChange(bool moved)
{
    if (m_settingFrame || !isVisible() || collapseAnimationInFlight ||
        programmaticFrameFlightDepth > 0 ||
        (windowHandle() && WindowServerPosition::isBeingMapped(*windowHandle())))
        return;
    // The resize corner runs its own live resize and ends it at its release.
    if (isHotspotResizing && liveResizePauseActive) {
        pendingDragFrame = frame();
        return;
    }
    if (!hasIssuedDragPause && !buttons().primaryButtonPressed()) {
        // Nobody holds the window (the keyboard, another program): the change is final now,
        // and the manager groups a burst of them. The band of a collapsed note is not its
        // size.
        if (moved || !noteIsCollapsed)
            Q_EMIT frameChangedByUser(frame());
        return;
    }
    pendingDragFrame = frame();
    if (!hasIssuedDragPause) {
        liveResizePauseActive = !moved;
        beginDragPause();
    }
    armDragQuietEnd();
    // The user carries the window: it may be dropped onto a note or a stack.
    if (moved && !liveResizePauseActive && !isHotspotResizing && noteID && windowManager)
        windowManager->stack().updateDropSession(*noteID);
}

void NoteWindow::beginDragPause()
{
    hasIssuedDragPause = true;
    if (windowManager && !liveResizePauseActive) {
        windowManager->room<ObservedNoteState>().setDraggingNoteID(noteID);
        if (noteID)
            windowManager->stack().noteWindowDragDidBegin(*noteID);
    }
    if (liveResizePauseActive)
        Q_EMIT liveResizeDidBegin();
    else
        Q_EMIT dragDidBegin();
    m_dragReleasePoll.cancel();
    m_dragReleasePoll = scheduler().schedule(Clock::seconds(dragReleasePollSeconds), this,
                                             [this] { pollDragRelease(); });
}

void NoteWindow::pollDragRelease()
{
    if (!buttons().primaryButtonPressed()) {
        scheduler().post(this, [this] { endDragPause(); });
        return;
    }
    m_dragReleasePoll = scheduler().schedule(Clock::seconds(dragReleasePollSeconds), this,
                                             [this] { pollDragRelease(); });
}

void NoteWindow::followSystemMove()
{
    m_systemMoveFollow.cancel();
    QWindow *native = windowHandle();
    if (!native || !buttons().primaryButtonPressed())
        return;
    if (const WindowServerPosition::Agreement agreement = WindowServerPosition::sync(*native);
        agreement == WindowServerPosition::Agreement::NoServer ||
        agreement == WindowServerPosition::Agreement::NoAnswer)
        return;
    m_systemMoveFollow = scheduler().schedule(Clock::seconds(dragReleasePollSeconds), this,
                                              [this] { followSystemMove(); });
}

void NoteWindow::armDragQuietEnd()
{
    m_dragQuietEnd.cancel();
    m_dragQuietEnd = scheduler().schedule(Clock::seconds(dragQuietEndSeconds), this,
                                          [this] { endDragPause(); });
}

void NoteWindow::endDragPause()
{
    m_dragQuietEnd.cancel();
    m_dragReleasePoll.cancel();
    const bool wasPaused = hasIssuedDragPause;
    const bool wasResize = liveResizePauseActive;
    hasIssuedDragPause = false;
    liveResizePauseActive = false;
    if (wasPaused && !wasResize && windowManager &&
        windowManager->room<ObservedNoteState>().draggingNoteID() == noteID)
        windowManager->room<ObservedNoteState>().setDraggingNoteID(std::nullopt);
    const std::optional<Rect> landed = std::exchange(pendingDragFrame, std::nullopt);
    // A resize of the band leaves the note's expanded frame as it was.
    if (noteID && landed && !(wasResize && noteIsCollapsed))
        Q_EMIT frameChangedByUser(*landed);
    if (wasPaused && !wasResize && noteID) {
        Q_EMIT dragDidEnd();
        // Stands for the release the window system keeps to itself; the stacks' own poll
        // catches one this misses.
        if (windowManager) {
            windowManager->stack().noteWindowDragDidEnd(*noteID);
            windowManager->stack().finishDropSession(*noteID);
        }
    }
    if (wasPaused && wasResize)
        Q_EMIT liveResizeDidEnd();
}

void NoteWindow::abandonDragPause()
{
    m_systemMoveFollow.cancel();
    m_dragQuietEnd.cancel();
    m_dragReleasePoll.cancel();
    // The desktop must not go on counting a drag of a window that is gone.
    if (hasIssuedDragPause && !liveResizePauseActive && windowManager &&
        windowManager->room<ObservedNoteState>().draggingNoteID() == noteID)
        windowManager->room<ObservedNoteState>().setDraggingNoteID(std::nullopt);
    hasIssuedDragPause = false;
    liveResizePauseActive = false;
    pendingDragFrame.reset();
}
