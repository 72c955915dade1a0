#include "objects/mindmap/FloatingMindMapView.h"

FloatingMindMapView::FloatingMindMapView(const FloatingMindMap &map, Delegate delegate,
                                         std::function<void(FloatingMindMapView &)> remove)
    : PlainCardView(map.id, std::move(delegate)), m_map(map), m_remove(std::move(remove))
{}

void FloatingMindMapView::setRecord(const FloatingMindMap &map)
{
    if (map == m_map)
        return;
    m_map = map;
    update();
    updateAccessibility();
}

void FloatingMindMapView::setSelectedNodeID(const std::optional<QUuid> &id)
{
    if (id == m_selectedNodeID)
        return;
    m_selectedNodeID = id;
    update();
    updateAccessibility();
}

QString FloatingMindMapView::cardTitle() const
{
    return m_map.title.value_or(tr("Mind Map"));
}

QString FloatingMindMapView::cardValue() const
{
    return tr("%n idea(s)", nullptr, int(m_map.nodes.size()));
}

std::optional<QColor> FloatingMindMapView::ownColor() const
{
    return colorOf(m_map.customColorHex, m_map.colorTheme);
}

QList<FloatingObjectView::AccessibleAction> FloatingMindMapView::menuActions() const
{
    return {{tr("Delete Mind Map"), whileAlive<FloatingMindMapView>(this, [](auto &view) {
                 if (view.m_remove)
                     view.m_remove(view);
             })}};
}
