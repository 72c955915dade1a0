/*
 * Converts between the design's frames and Qt's geometry, and applies a frame either sanitized,
 * through setFrame, or as given, through setFrameDirectly. Programmatic flights are counted, and
 * the frame is reported as the user's when the last one ends. Qt's own move and resize events go
 * to reportFrameChange.
 */
#include "windows/window/NoteWindow.h"

#include "platform/desktop/ScreenSpace.h"
#include "platform/time/Scheduler.h"
#include "windows/window/NoteFrameRules.h"
#include "windows/manager/NoteWindowManager.h"

#include <QtGui/QMoveEvent>
#include <QtGui/QResizeEvent>

Scheduler &NoteWindow::scheduler() const
{
    return windowManager ? windowManager->scheduler() : Scheduler::main();
}

Rect NoteWindow::frame() const
{
    return ScreenSpace::fromQt(QRectF(geometry()));
}

Rect NoteWindow::sanitizeFrame(const Rect &proposed) const
{
    // A note whose collapse is still animating is held to the same rules as a collapsed one.
    return NoteFrameRules::sanitizeFrame(
        proposed, {.current = frame(),
                   .bandOnly = noteIsCollapsed || collapseAnimationInFlight,
                   .titleBandHeight = currentTitleBandHeight});
}

void NoteWindow::setFrame(const Rect &frame)
{
    setFrameDirectly(sanitizeFrame(frame));
}

void NoteWindow::setFrameDirectly(const Rect &frame)
{
    // Widget geometry is whole pixels: the stored frame keeps its exact values.
    const QRect target = ScreenSpace::toQt(frame).toRect();
    // A change that rounds to the same pixels ends here, without a move or resize event.
    if (target == geometry())
        return;
    m_settingFrame = true;
    setGeometry(target);
    m_settingFrame = false;
}

void NoteWindow::beginProgrammaticFrameFlight()
{
    // A flight starting outside a drag drops what the quiet end would have recorded.
    if (programmaticFrameFlightDepth == 0 && !hasIssuedDragPause) {
        m_dragQuietEnd.cancel();
        pendingDragFrame.reset();
    }
    // The count stops at the largest int instead of overflowing.
    if (programmaticFrameFlightDepth < std::numeric_limits<int>::max())
        ++programmaticFrameFlightDepth;
}

void NoteWindow::endProgrammaticFrameFlight()
{
    // An end without a beginning is ignored, so the depth stays at 0 or above. With two flights
    // under way, the first end leaves 1 and reports nothing; the second reaches 0 and commits.
    if (programmaticFrameFlightDepth < 1)
        return;
    if (--programmaticFrameFlightDepth == 0)
        commitFrameAfterFlight();
}

void NoteWindow::commitFrameAfterFlight()
{
    if (noteID && windowManager)
        Q_EMIT frameChangedByUser(frame());
}

void NoteWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    reportFrameChange(true);
}

void NoteWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    reportFrameChange(false);
}
