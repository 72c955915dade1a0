/*
 * Watches two widgets through one event filter: the view, to notice a change of parent, and the
 * current parent, whose mouse moves and leave events become the callbacks. Every path returns
 * false, so the watched widgets still handle their own events.
 */
#include "objects/hosting/input/FloatingHoverRelay.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QWidget>

FloatingHoverRelay::FloatingHoverRelay(QWidget &view, Callbacks callbacks)
    : QObject(&view), m_view(view), m_callbacks(std::move(callbacks))
{
    view.installEventFilter(this);
    follow(view.parentWidget());
}

void FloatingHoverRelay::follow(QWidget *parent)
{
    // The null call on ParentAboutToChange takes the filter off while the old parent is still
    // attached; the later ParentChange then only has to install it on the new one.
    if (m_parent)
        m_parent->removeEventFilter(this);
    m_parent = parent;
    if (m_parent)
        m_parent->installEventFilter(this);
}

bool FloatingHoverRelay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_view) {
        if (event->type() == QEvent::ParentAboutToChange)
            follow(nullptr);
        else if (event->type() == QEvent::ParentChange)
            follow(m_view.parentWidget());
        return false;
    }
    if (watched != m_parent)
        return false;
    // Qt sends moves with no button held only to a widget that has mouse tracking on, so following
    // the pointer at rest depends on the parent's setting.
    if (event->type() == QEvent::MouseMove && m_callbacks.moved) {
        const auto *move = static_cast<QMouseEvent *>(event);
        m_callbacks.moved(m_view.mapFromParent(move->position()), move->buttons());
    } else if (event->type() == QEvent::Leave && m_callbacks.left) {
        m_callbacks.left();
    }
    return false;
}
