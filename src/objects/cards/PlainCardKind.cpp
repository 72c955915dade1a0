/*
 * Does the scrolling, clock and band work that the card-kind template calls for, as plain
 * functions.
 */
#include "objects/cards/PlainCardKind.h"

#include "editor/textview/TextScrollGuard.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "objects/hosting/FloatingContentBand.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "platform/time/Scheduler.h"

void PlainCards::revealInserted(MirvoTextView &view, const Rect &frame)
{
    if (TextScrollGuard::of(view).scrollGuardAllowsScrolling())
        TextScrollGuard::of(view).scrollViewportRectToVisible(
            frame.toQRectF().adjusted(-16, -16, 16, 16));
}

Date PlainCards::now(const MirvoTextView &view)
{
    return textViewScheduler(view).clock().now();
}

Point PlainCards::clampedViewOrigin(const MirvoTextView &view, Point bodyOrigin, Size body,
                                    double margin)
{
    // The band holds the body, not the frame: the body goes in as a rectangle at (margin, margin)
    // inside the view. A body proposed at (100, 50) with a margin of 6 is passed as view origin
    // (94, 44).
    return FloatingObjectsShared::clampedOrigin({bodyOrigin.x - margin, bodyOrigin.y - margin},
                                                {margin, margin, body.width, body.height},
                                                FloatingObjectsShared::contentBand(view));
}
