#include "editor/textview/MirvoTextView.h"

#include "editor/textview/TextScrollGuard.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectView.h"
#include "platform/time/Scheduler.h"

#include <QtWidgets/QScrollArea>
#include <algorithm>

namespace {

constexpr double insertedObjectRevealMargin = 12;

} // namespace

Point MirvoTextView::caretInsertionOrigin(double height) const
{
    // cursorRect lays the text out up to the caret.
    const QRect caret = cursorRect(textCursor()).translated(viewport()->pos());
    const QScrollArea *area = enclosingScrollArea();
    const double visibleHeight = area ? area->viewport()->height() : this->height();
    const double top = visibleTop();
    const double lowest = std::max(top, top + visibleHeight - height);
    const double x = std::clamp<double>(caret.left(), 0, std::max(0, width() - 1));
    return {x, std::clamp<double>(caret.bottom() + 1, top, lowest)};
}

void MirvoTextView::revealInsertedObject(const QUuid &id)
{
    scheduler().post(this, [this, id] {
        const FloatingObjectView *view = floatingObjectHost().liveView(id);
        if (!view || !m_scrollGuard->scrollGuardAllowsScrolling())
            return;
        constexpr double m = insertedObjectRevealMargin;
        m_scrollGuard->scrollViewportRectToVisible(view->frame().toQRectF().adjusted(-m, -m, m, m));
    });
}
