/*
 * Lays the floating objects out again when the text column's width changes: a resize of the text
 * view queues a check, which compares widths and reconciles the kinds.
 */
#include "objects/hosting/FloatingObjectHost.h"

#include "editor/textview/MirvoTextView.h"
#include "objects/hosting/FloatingObjectView.h"

#include <QtCore/QEvent>
#include <algorithm>
#include <cmath>

bool FloatingObjectHost::eventFilter(QObject *watched, QEvent *event)
{
    // The text column takes its new width as the view handles the event: look after it.
    if (watched == &m_textView && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &FloatingObjectHost::layoutWidthMayHaveChanged,
                                  Qt::QueuedConnection);
    return QObject::eventFilter(watched, event);
}

void FloatingObjectHost::layoutWidthMayHaveChanged()
{
    const double width = m_textView.floatingLayoutWidth();
    // A skipped step is not stored, so small steps add up: from 400, a width of 400.4 is ignored
    // but 400.8 passes.
    if (std::abs(width - m_lastLayoutWidth) <= 0.5)
        return;
    const QList<FloatingObjectView *> views = liveViews();
    if (views.isEmpty()) {
        m_lastLayoutWidth = width;
        return;
    }
    // The stored width stays old here, so the next call still sees the difference.
    if (std::ranges::any_of(views, [](const FloatingObjectView *view) {
            return view->isDragging() || view->isResizing();
        }))
        return;
    m_lastLayoutWidth = width;
    reconcileAll();
}
