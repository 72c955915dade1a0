#pragma once

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QSizeF>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QPainterPath;

// One piece of a card body's retained drawing. A node lays itself and its children out at the
// width it is offered, paints at its own origin and, when interactive, takes the pointer. Each
// child's `frame` is in its parent's coordinates. Nodes are rebuilt whenever the body's inputs
// change, a mini's only when its own did; what must outlive a rebuild (hover, holds, edits) is
// kept by the body, not here.
class CardNode
{
public:
    CardNode() = default;
    CardNode(const CardNode &) = delete;
    CardNode &operator=(const CardNode &) = delete;
    virtual ~CardNode();

    // Places the children and gives the size taken, at most `offeredWidth` wide unless the node
    // cannot be narrower.
    virtual QSizeF layout(double offeredWidth) = 0;
    // The least width the node can take: by default its width laid out at none, which leaves its
    // children placed there.
    virtual double narrowestWidth() { return layout(0).width(); }
    // Draws the node at its origin; by default just its children, back to front.
    virtual void paint(QPainter &painter) const;
    // Whether `paint` leaves the painter as it found it: its parent then only moves the painter
    // there and back instead of saving and restoring all of its state, most of a small node's
    // cost. The default paint does, but a node that paints itself says so only if it does.
    virtual bool paintKeepsPainter() const { return false; }

    // The interactive node under `point` (in this node's coordinates), front to back.
    CardNode *interactiveNodeAt(QPointF point);
    // Whether `point` (in this node's coordinates) is on this node's own hot area: its whole
    // rectangle unless the node says otherwise (text hot only on its links).
    virtual bool hits(QPointF point) const;

    // Pointer handling, in this node's coordinates; only called on interactive nodes.
    virtual bool isInteractive() const { return false; }
    // Who the hover reports name while the pointer is over the node (none: no reports).
    virtual std::optional<QUuid> hoverIdentity() const { return std::nullopt; }
    // Who a press on the node stands for, unique within the body, so that a press carries over
    // to the rebuilt node of the same control (none: a rebuild ends the press).
    virtual std::optional<QUuid> pressIdentity() const { return hoverIdentity(); }
    virtual Qt::CursorShape cursorAt(QPointF point) const;
    virtual void pointerEntered() {}
    virtual void pointerHovered(QPointF point) { Q_UNUSED(point) }
    virtual void pointerLeft() {}
    virtual void pointerPressed(QPointF point) { Q_UNUSED(point) }
    virtual void pointerDragged(QPointF point) { Q_UNUSED(point) }
    virtual void pointerReleased(QPointF point, bool inside)
    {
        Q_UNUSED(point)
        Q_UNUSED(inside)
    }

    // What assistive technologies read of an interactive node, and its one action.
    virtual QString accessibleName() const { return {}; }
    // A state read after the name, as "On" or "Off".
    virtual QString accessibleValue() const { return {}; }
    virtual QString accessibleHint() const { return {}; }
    // The name of the node's one action when it says more than a press ("Pause"); none: a press.
    virtual QString accessibleActionName() const { return {}; }
    virtual void accessibleActivate() {}
    // A node assistive technologies step up and down (a progress bar): its value within
    // 0 ... 100, read with the name; none for every other node.
    virtual std::optional<double> accessiblePercent() const { return std::nullopt; }
    virtual void accessibleIncrement() {}
    virtual void accessibleDecrement() {}

    QRectF frame;
    CardNode *parent = nullptr;

    CardNode &addChild(std::unique_ptr<CardNode> child);
    // Takes `child` out of this node, for a tree that keeps it past this one.
    std::unique_ptr<CardNode> takeChild(CardNode &child);
    const std::vector<std::unique_ptr<CardNode>> &children() const { return m_children; }
    // The node's rectangle in the coordinates of the tree's root.
    QRectF rootFrame() const;

protected:
    // Lays the first child out at `offeredWidth` at this node's origin; answers its size.
    QSizeF layoutFirstChild(double offeredWidth);
    // The children as `paint` draws them, clipped to `shape` when one is given; the painter is as
    // it was after.
    void paintChildrenClipped(QPainter &painter, const QPainterPath *shape) const;

private:
    std::vector<std::unique_ptr<CardNode>> m_children;
};

// Every interactive node of a tree, front to back, for hit-testing and accessibility.
std::vector<CardNode *> interactiveNodes(CardNode &root);
