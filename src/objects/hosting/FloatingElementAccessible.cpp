/*
 * Answers window and parent through a weak pointer to the owner widget, so both become null once
 * it is destroyed.
 */
#include "objects/hosting/FloatingElementAccessible.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

FloatingElementAccessible::FloatingElementAccessible(QWidget *owner) : m_owner(owner) {}

QWindow *FloatingElementAccessible::window() const
{
    return m_owner ? m_owner->window()->windowHandle() : nullptr;
}

QAccessibleInterface *FloatingElementAccessible::parent() const
{
    return m_owner ? QAccessible::queryAccessibleInterface(m_owner.data()) : nullptr;
}

void *FloatingElementAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast yields the address of the action base; turning this straight into void * would give
    // another one.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}
