#pragma once

#include <QtCore/QPointF>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

class CardHoverLedger;
class CardNode;

// Routes one body's pointer into its node tree: hit-tests front to back, moves the hover from
// node to node through the ledger (the old identity leaves before the new one enters), sets the
// cursor the node under the pointer asks for, and sends press, drag and release to the node
// that was pressed. Points are in the root's coordinates.
class CardNodeHost
{
public:
    using CursorSetter = std::function<void(Qt::CursorShape shape)>;

    CardNodeHost(CardHoverLedger &ledger, CursorSetter setCursor);

    // A rebuilt tree: the pointer is looked up again where it was, so a hovered element that is
    // still there under the same identity reports nothing (though a node of another of its
    // controls is entered), and a press goes on with the node of the same press identity. The
    // old tree may be gone already; it is not touched, so a press that finds no node is ended
    // through `dropped`, which must not rebuild the body.
    void setRoot(CardNode *root);
    void setPressDropped(std::function<void()> dropped);

    void pointerMoved(QPointF point);
    void pointerPressed(QPointF point);
    void pointerReleased(QPointF point);
    // The pointer left the body.
    void pointerLeft();
    // The body is hidden or lost the pointer for good: a press ends without acting and every
    // hover leaves.
    void endAll();

    CardNode *hoveredNode() const { return m_hovered; }
    CardNode *pressedNode() const { return m_pressed; }

private:
    void hover(CardNode *node, QPointF point, bool rebuilt = false);
    void updateCursor(QPointF point);

    CardHoverLedger &m_ledger;
    CursorSetter m_setCursor;
    std::function<void()> m_pressDropped;
    CardNode *m_root = nullptr;
    // Moves on with every root, so a report that rebuilt the body is noticed.
    quint64 m_rootGeneration = 0;
    CardNode *m_hovered = nullptr;
    std::optional<QUuid> m_hoveredIdentity;
    // Which control of the element the hovered node stands for.
    std::optional<QUuid> m_hoveredPressIdentity;
    CardNode *m_pressed = nullptr;
    std::optional<QUuid> m_pressedIdentity;
    std::optional<QPointF> m_pointer;
};
