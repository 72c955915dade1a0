#include "objects/mindmap/MindMapAccessibility.h"

#include "objects/mindmap/FloatingMindMapView.h"

#include <QtGui/QWindow>

MindMapIdeaAccessible::MindMapIdeaAccessible(FloatingMindMapView *view, const QUuid &id)
    : m_view(view), m_id(id)
{}

QWindow *MindMapIdeaAccessible::window() const
{
    return m_view ? m_view->window()->windowHandle() : nullptr;
}

QAccessibleInterface *MindMapIdeaAccessible::parent() const
{
    return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
}

QString MindMapIdeaAccessible::text(QAccessible::Text t) const
{
    if (!m_view || t != QAccessible::Name)
        return {};
    return m_view->ideaAccessibleLabel(m_id);
}

QRect MindMapIdeaAccessible::rect() const
{
    return m_view ? m_view->ideaAccessibleScreenRect(m_id) : QRect();
}

QAccessible::State MindMapIdeaAccessible::state() const
{
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    state.selected = m_view && m_view->selectedNodeID() == m_id;
    return state;
}

void *MindMapIdeaAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

QStringList MindMapIdeaAccessible::actionNames() const
{
    if (!m_view)
        return {};
    return QStringList{pressAction()} + m_view->ideaAccessibleActionNames(m_id);
}

void MindMapIdeaAccessible::doAction(const QString &actionName)
{
    if (FloatingMindMapView *view = m_view)
        view->performIdeaAccessibleAction(m_id, actionName);
}
