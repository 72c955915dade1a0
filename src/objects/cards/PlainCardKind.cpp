#include "objects/cards/PlainCardKind.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/textview/TextScrollGuard.h"
#include "platform/time/Scheduler.h"

void PlainCards::revealInserted(MirvoTextView &view, const Rect &frame)
{
    if (view.scrollGuard().scrollGuardAllowsScrolling())
        view.scrollGuard().scrollViewportRectToVisible(frame.toQRectF().adjusted(-16, -16, 16, 16));
}

Date PlainCards::now(const MirvoTextView &view)
{
    return view.scheduler().clock().now();
}

double PlainCards::widestBody(const MirvoTextView &view)
{
    return std::max(view.floatingLayoutWidth() + 18, 80.0);
}
