/*
 * Scrolls a floating object into view by its id, with a small margin around its frame.
 */
#include "editor/textview/MirvoTextView.h"

#include "editor/textview/TextScrollGuard.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/views/FloatingViewReach.h"
#include "platform/time/Scheduler.h"

namespace {

constexpr double insertedObjectRevealMargin = 12;

} // namespace

void MirvoTextView::revealInsertedObject(const QUuid &id)
{
    // Posted, not run at once, so the view is looked up only when the task runs; an object without
    // a live view by then is skipped.
    scheduler().post(this, [this, id] {
        const FloatingObjectView *view = floatingObjectHost().liveView(id);
        if (!view || !scrollGuard().scrollGuardAllowsScrolling())
            return;
        constexpr double m = insertedObjectRevealMargin;
        scrollGuard().scrollViewportRectToVisible(
            floatingViewFrame(*view).toQRectF().adjusted(-m, -m, m, m));
    });
}
