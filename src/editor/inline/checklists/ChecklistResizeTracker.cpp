/*
 * Follows a resize drag through an event filter on the application and turns pointer travel into a
 * checklist width. begin() ends an earlier drag, then start() notes the pointer's x, installs the
 * filter and sets off a poll of the button. The release, the window's closing, the poll and a
 * later begin() all lead to finish(), which takes down what start() set up and registers the undo
 * step if a width was applied.
 */
#include "editor/inline/checklists/ChecklistResizeTracker.h"

#include "editor/inline/checklists/ChecklistController.h"
#include "editor/inline/checklists/InlineChecklistHost.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/reach/TextViewPointerButtons.h"
#include "platform/input/CursorStack.h"
#include "platform/input/PointerButtons.h"
#include "platform/time/Scheduler.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>

namespace {

QPointer<ChecklistResizeTracker> &activeChecklistResizeTracker()
{
    static QPointer<ChecklistResizeTracker> tracker;
    return tracker;
}

// Window coordinates, so that the note scrolling under the pointer moves nothing.
double resizeWindowX(const QMouseEvent &event, const QWidget *window)
{
    return window ? window->mapFromGlobal(event.globalPosition()).x() : event.globalPosition().x();
}

} // namespace

ChecklistResizeTracker *ChecklistResizeTracker::begin(MirvoTextView &view, const QUuid &checklistID,
                                                      double initialWidth, const QMouseEvent &press)
{
    // The earlier drag ends first, so its undo step is registered before the new tracker takes its
    // own snapshot in the constructor.
    if (ChecklistResizeTracker *previous = activeChecklistResizeTracker())
        previous->finish();
    auto *tracker = new ChecklistResizeTracker(view, checklistID, initialWidth);
    activeChecklistResizeTracker() = tracker;
    tracker->start(press);
    return tracker;
}

ChecklistResizeTracker *ChecklistResizeTracker::active()
{
    return activeChecklistResizeTracker();
}

ChecklistResizeTracker::ChecklistResizeTracker(MirvoTextView &view, const QUuid &checklistID,
                                               double initialWidth)
    : m_view(&view), m_checklistID(checklistID), m_initialWidth(initialWidth),
      m_initialSnapshot(view.inlineChecklistHost().checklistController().checklists())
{}

void ChecklistResizeTracker::start(const QMouseEvent &press)
{
    m_window = m_view->window();
    m_startX = resizeWindowX(press, m_window);
    // Moves and the release reach the tracker first, wherever the pointer is; so does the
    // note window's closing.
    QCoreApplication::instance()->installEventFilter(this);
    m_monitoring = true;
    m_releasePoll = m_view->scheduler().schedule(Clock::seconds(releasePollSeconds), this,
                                                 [this] { pollRelease(); });
}

// Each run schedules the next, so the poll goes on until the button is up or the view is gone, or
// finish() cancels it.
void ChecklistResizeTracker::pollRelease()
{
    if (!m_view || !pointerButtons(*m_view).primaryButtonPressed()) {
        finish();
        return;
    }
    m_releasePoll = m_view->scheduler().schedule(Clock::seconds(releasePollSeconds), this,
                                                 [this] { pollRelease(); });
}

bool ChecklistResizeTracker::eventFilter(QObject *watched, QEvent *event)
{
    // The window hands mouse events on to its widgets and keeps the implicit grab in step:
    // only the widget's copy is taken.
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (!watched->isWidgetType() ||
            static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        finish();
        return true;
    // Moves without the left button pass through; ending the drag is left to the release or the
    // poll.
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (!watched->isWidgetType() || !(mouse->buttons() & Qt::LeftButton))
            return false;
        drag(*mouse);
        return true;
    }
    // The window still gets its close event; finish() merely runs ahead of it, while the view can
    // still take the undo step.
    case QEvent::Close:
        if (m_window && watched == m_window)
            finish();
        return false;
    default:
        return false;
    }
}

void ChecklistResizeTracker::drag(const QMouseEvent &event)
{
    if (!m_view || m_finished)
        return;
    // Counted, so the text under the pointer leaves the cursor alone while the button is down.
    m_heldCursor.hold(QCursor(Qt::SizeHorCursor));
    // Measured from the press, not from the last move, so overshooting a limit builds up no error:
    // from width 400 pressed at x 500, x 560 gives 460, x 100 gives 0 and is held at 220, and x
    // 560 gives 460 again.
    const double width = std::clamp(m_initialWidth + resizeWindowX(event, m_window) - m_startX,
                                    ChecklistLayout::minimumWidth, ChecklistLayout::maximumWidth);
    if (m_view->inlineChecklistHost().checklistController().setManualWidth(m_checklistID, width,
                                                                           false))
        m_didResize = true;
}

// Each step is guarded by its own flag or is tied to this tracker, so a second call registers no
// second undo step and schedules no second deletion.
void ChecklistResizeTracker::finish()
{
    if (std::exchange(m_monitoring, false))
        QCoreApplication::instance()->removeEventFilter(this);
    m_releasePoll.cancel();
    m_heldCursor.release();
    if (std::exchange(m_didResize, false) && m_view)
        m_view->inlineChecklistHost().checklistController().registerUndoSnapshot(
            m_initialSnapshot, tr("Resize Checklist"));
    if (activeChecklistResizeTracker() == this)
        activeChecklistResizeTracker() = nullptr;
    // Deletion is deferred because finish() can be running inside this object's own event filter
    // or poll callback.
    if (!std::exchange(m_finished, true))
        deleteLater();
}
