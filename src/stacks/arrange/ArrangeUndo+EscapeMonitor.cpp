#include "stacks/arrange/ArrangeUndo.h"

#include "stacks/StackRegistry.h"
#include "stacks/StackRoom.h"
#include "stacks/arrange/ArrangeEscapeMonitor.h"
#include "windows/services/StackWindowServices.h"

#include <QtGui/QKeyEvent>

namespace {

// Escape with Shift or nothing held: Ctrl, Alt and Meta make it another shortcut.
bool isPlainEscape(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Escape &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

void ArrangeUndo::removeEscapeMonitor()
{
    if (escapeMonitor.isNull())
        return;
    escapeMonitor->retire();
    escapeMonitor.clear();
}

bool ArrangeUndo::handleEscapeMonitorEvent(const QEvent &event)
{
    const bool isKey = event.type() == QEvent::KeyPress || event.type() == QEvent::ShortcutOverride;
    if (isKey && !isPlainEscape(static_cast<const QKeyEvent &>(event)))
        return false;
    return undoArrangeOnEscape(!isKey, room.registry.mediaTime());
}

bool ArrangeUndo::undoArrangeOnEscape(bool isClick, double now)
{
    if (!isClick && lastSnapshot) {
        // A capture stamped later than now (never on the monotonic clock) closes the window.
        const double elapsed = now - lastSnapshot->capturedAt;
        if (elapsed >= 0 && elapsed <= escapeUndoSeconds) {
            // The overview closes on this Escape; the undo waits for the next.
            if (room.windows.isFullPictureOpen())
                return false;
            restorePreviousLayout();
            return true;
        }
    }
    removeEscapeMonitor();
    return false;
}
