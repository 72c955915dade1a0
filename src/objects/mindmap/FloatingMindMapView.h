#pragma once

#include "model/objects/FloatingMindMap.h"
#include "objects/cards/PlainCardView.h"

// A mind map as it stands until the full map view comes: its title and how many ideas it
// holds, with "Delete Mind Map" in its menu. Its corner resizes the card freely within what
// the hosting allows.
class FloatingMindMapView final : public PlainCardView
{
    Q_OBJECT

public:
    FloatingMindMapView(const FloatingMindMap &map, Delegate delegate,
                        std::function<void(FloatingMindMapView &)> remove);

    QUuid mapID() const { return objectID(); }
    const FloatingMindMap &map() const { return m_map; }
    // Only a changed record redraws.
    void setRecord(const FloatingMindMap &map);

    // The idea the user works on; none while the map is not selected.
    std::optional<QUuid> selectedNodeID() const { return m_selectedNodeID; }
    void setSelectedNodeID(const std::optional<QUuid> &id);

protected:
    QString cardTitle() const override;
    QString cardValue() const override;
    std::optional<QColor> ownColor() const override;
    QList<AccessibleAction> menuActions() const override;

private:
    FloatingMindMap m_map;
    std::function<void(FloatingMindMapView &)> m_remove;
    std::optional<QUuid> m_selectedNodeID;
};
