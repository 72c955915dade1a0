/*
 * Answers assistive technology about one idea by asking the map view with the idea's ID at each
 * call, so no answer here can go stale. Without a view the text, rectangle and action list are
 * empty, the idea is unselected and an action does nothing.
 */
#include "objects/mindmap/MindMapAccessibility.h"

#include "objects/mindmap/FloatingMindMapView.h"

MindMapIdeaAccessible::MindMapIdeaAccessible(FloatingMindMapView *view, const QUuid &id)
    : FloatingElementAccessible(view), m_id(id)
{}

FloatingMindMapView *MindMapIdeaAccessible::view() const
{
    return static_cast<FloatingMindMapView *>(owner());
}

QString MindMapIdeaAccessible::text(QAccessible::Text t) const
{
    const FloatingMindMapView *map = view();
    return map && t == QAccessible::Name ? map->ideaAccessibleLabel(m_id) : QString();
}

QRect MindMapIdeaAccessible::rect() const
{
    const FloatingMindMapView *map = view();
    return map ? map->ideaAccessibleScreenRect(m_id) : QRect();
}

QAccessible::State MindMapIdeaAccessible::state() const
{
    QAccessible::State state;
    state.selectable = true;
    state.focusable = true;
    const FloatingMindMapView *map = view();
    state.selected = map && map->selectedNodeID() == m_id;
    return state;
}

QStringList MindMapIdeaAccessible::actionNames() const
{
    const FloatingMindMapView *map = view();
    // Press is put ahead of the view's names here, while doAction hands the name it gets on to the
    // view.
    return map ? QStringList{pressAction()} + map->ideaAccessibleActionNames(m_id) : QStringList();
}

void MindMapIdeaAccessible::doAction(const QString &actionName)
{
    if (FloatingMindMapView *map = view())
        map->performIdeaAccessibleAction(m_id, actionName);
}
