/*
 * Passes calls from the views inside a note window, and from the stacks' flights, on to the one
 * NoteWindow both adapters refer to. The adapters keep no state of their own: each answer is read
 * from the window at the time of the call. Gestures go the other way, from the window's signals to
 * a callback.
 */
#include "windows/window/NoteWindowAdapters.h"

#include "editor/textview/MirvoScrollView.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/window/NoteWindow.h"

NoteWindowHostAdapter::NoteWindowHostAdapter(NoteWindow &window)
    : NoteWindowHost(window), m_window(window)
{}

std::optional<QUuid> NoteWindowHostAdapter::hostedNoteID() const
{
    return m_window.noteID;
}

NoteWindowServices *NoteWindowHostAdapter::services() const
{
    // The manager is held by a QPointer, which turns null once the manager is destroyed, so
    // callers must be ready for a null answer.
    return m_window.windowManager ? &m_window.windowManager->services() : nullptr;
}

bool NoteWindowHostAdapter::isOnActiveSpace() const
{
    return m_window.isOnActiveSpace();
}

bool NoteWindowHostAdapter::isNoteCollapsed() const
{
    return m_window.noteIsCollapsed;
}

bool NoteWindowHostAdapter::toggleCollapsed(bool fromClick)
{
    return m_window.toggleCollapsed(fromClick);
}

bool NoteWindowHostAdapter::isLiveResizePaused() const
{
    return m_window.isLiveResizePaused();
}

void NoteWindowHostAdapter::setTitleBandHeight(std::optional<double> height)
{
    // Stored before the reconciling call, which fits a collapsed window to the band's height; an
    // empty height is stored as well.
    m_window.currentTitleBandHeight = height;
    m_window.reconcileCollapsedHeight();
}

void NoteWindowHostAdapter::makeKeyAndOrderFront()
{
    m_window.makeKeyAndOrderFront();
}

bool NoteWindowHostAdapter::makeFirstResponder(QWidget *responder)
{
    return m_window.makeFirstResponder(responder);
}

void NoteWindowHostAdapter::announceContextMenu()
{
    Q_EMIT m_window.contextMenuWillOpen();
}

void NoteWindowHostAdapter::handleRightClick(const QPoint &globalPosition)
{
    // The same point goes in twice: in window coordinates to place it against the title band, and
    // in global ones for a menu to open at.
    m_window.handleTitleBandRightClick(m_window.mapFromGlobal(globalPosition), globalPosition);
}

void NoteWindowHostAdapter::followGestures(QObject *context,
                                           std::function<void(Gesture, bool)> changed)
{
    // With `context` as the receiver, Qt drops these connections when it or the window is
    // destroyed, so the callback does not run after its owner is gone. Each lambda holds its own
    // copy of `changed`, and a second call adds a second set of connections rather than replacing
    // the first.
    connect(&m_window, &NoteWindow::liveResizeDidBegin, context,
            [changed] { changed(Gesture::LiveResize, true); });
    connect(&m_window, &NoteWindow::liveResizeDidEnd, context,
            [changed] { changed(Gesture::LiveResize, false); });
    connect(&m_window, &NoteWindow::dragDidBegin, context,
            [changed] { changed(Gesture::Drag, true); });
    connect(&m_window, &NoteWindow::dragDidEnd, context,
            [changed] { changed(Gesture::Drag, false); });
}

NoteWindowFlightAdapter::NoteWindowFlightAdapter(NoteWindow &window)
    : NoteFlightWindow(window), m_window(window)
{}

std::optional<QUuid> NoteWindowFlightAdapter::flightNoteID() const
{
    return m_window.noteID;
}

Rect NoteWindowFlightAdapter::frame() const
{
    return m_window.frame();
}

void NoteWindowFlightAdapter::setFlightFrame(const Rect &frame)
{
    m_window.setFlightFrame(frame);
}

int NoteWindowFlightAdapter::flightDepth() const
{
    return m_window.programmaticFrameFlightDepth;
}

void NoteWindowFlightAdapter::beginProgrammaticFrameFlight()
{
    m_window.beginProgrammaticFrameFlight();
}

void NoteWindowFlightAdapter::endProgrammaticFrameFlight()
{
    m_window.endProgrammaticFrameFlight();
}

void NoteWindowFlightAdapter::setContentFrozen(bool frozen)
{
    m_window.setContentFrozen(frozen);
}

bool NoteWindowFlightAdapter::isContentFrozen() const
{
    return m_window.isContentFrozen();
}

void NoteWindowFlightAdapter::muteTextScrollers(double seconds)
{
    // The search goes through all descendants and may find no text scroll view, as when the note
    // shows no editor; then nothing is muted.
    if (auto *scroll = m_window.findChild<MirvoScrollView *>())
        scroll->muteScrollersTransiently(seconds);
}

void NoteWindowFlightAdapter::resetEditorAfterFlight()
{
    m_window.resetEditorAfterFlight();
}

QWidget *NoteWindowFlightAdapter::contentView()
{
    return m_window.contentView();
}
