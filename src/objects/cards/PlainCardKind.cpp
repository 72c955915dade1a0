#include "objects/cards/PlainCardKind.h"

#include "editor/textview/TextScrollGuard.h"

void PlainCards::revealInserted(MirvoTextView &view, const Rect &frame)
{
    if (view.scrollGuard().scrollGuardAllowsScrolling())
        view.scrollGuard().scrollViewportRectToVisible(frame.toQRectF().adjusted(-16, -16, 16, 16));
}
