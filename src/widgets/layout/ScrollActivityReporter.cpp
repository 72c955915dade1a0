/*
 * Watches the nearest scroll area above it in the widget tree and passes its movements to one
 * callback. Attaching is always posted through the scheduler, never done on the spot, and looks up
 * the tree as it is by then. Once attached, scroll bar changes and viewport resizes both end in
 * reportScroll(). A change of parent undoes the attachment and posts a new search.
 */
#include "widgets/layout/ScrollActivityReporter.h"

#include "platform/time/Scheduler.h"

#include <QtCore/QEvent>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QScrollBar>

ScrollActivityReporter::ScrollActivityReporter(Scheduler &scheduler,
                                               std::function<void()> onScroll, QWidget *parent)
    : QWidget(parent), m_scheduler(scheduler), m_onScroll(std::move(onScroll))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(0, 0);
    // Never drawn nor read: it only needs its place among the ancestors.
    hide();
    scheduleAttach();
}

ScrollActivityReporter::~ScrollActivityReporter()
{
    // The posted work would call attach() on this object, so it is cancelled before anything else
    // is taken down.
    m_pendingAttach.cancel();
    detach();
}

void ScrollActivityReporter::setOnScroll(std::function<void()> onScroll)
{
    // While attached nothing has to be connected again, because reportScroll() reads the callback
    // afresh at each step.
    m_onScroll = std::move(onScroll);
    if (!isAttached())
        scheduleAttach();
}

bool ScrollActivityReporter::event(QEvent *event)
{
    // Moved elsewhere in the tree: the scroll area it reported may no longer enclose it.
    if (event->type() == QEvent::ParentChange) {
        // Detaching comes first, since attach() does nothing while an area is still held.
        detach();
        scheduleAttach();
    }
    return QWidget::event(event);
}

bool ScrollActivityReporter::eventFilter(QObject *watched, QEvent *event)
{
    // A resize can change what is in view without either scroll bar changing its value. The event
    // is only observed and still reaches the viewport.
    if (m_area && watched == m_area->viewport() && event->type() == QEvent::Resize)
        reportScroll();
    return QWidget::eventFilter(watched, event);
}

void ScrollActivityReporter::scheduleAttach()
{
    // One posted search is enough for several requests, as it looks at the parents only when it
    // runs.
    if (m_pendingAttach.isPending())
        return;
    m_pendingAttach = m_scheduler.post(this, [this] { attach(); });
}

void ScrollActivityReporter::attach()
{
    if (isAttached())
        return;
    QAbstractScrollArea *area = nullptr;
    for (QWidget *ancestor = parentWidget(); ancestor && !area;
         ancestor = ancestor->parentWidget())
        area = qobject_cast<QAbstractScrollArea *>(ancestor);
    // With no scroll area above, the reporter stays detached until a new callback or parent starts
    // another search.
    if (!area)
        return;
    m_area = area;
    for (QScrollBar *bar : {area->horizontalScrollBar(), area->verticalScrollBar()})
        m_connections.append(
            connect(bar, &QScrollBar::valueChanged, this, &ScrollActivityReporter::reportScroll));
    area->viewport()->installEventFilter(this);
}

void ScrollActivityReporter::detach()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    // The pointer is null if the area has already been destroyed; there is then no filter left to
    // remove.
    if (m_area)
        m_area->viewport()->removeEventFilter(this);
    m_area.clear();
}

void ScrollActivityReporter::reportScroll()
{
    if (m_onScroll)
        m_onScroll();
}
