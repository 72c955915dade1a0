/*
 * Keeps a tree of nodes in which each parent owns its children and each child points back at its
 * parent. Painting and hit-testing walk down the tree, shifting by each child's frame on the way,
 * so layout has to set the frames first. Painting runs through the children forwards and
 * hit-testing backwards, so the one drawn last is hit first.
 */
#include "library/cardbody/CardNode.h"

#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QPainter>
#include <algorithm>
#include <optional>

CardNode::~CardNode() = default;

void CardNode::paint(QPainter &painter) const
{
    for (const std::unique_ptr<CardNode> &child : m_children) {
        if (child->paintKeepsPainter()) {
            const QTransform around = painter.transform();
            painter.translate(child->frame.topLeft());
            child->paint(painter);
            painter.setTransform(around);
            continue;
        }
        painter.save();
        painter.translate(child->frame.topLeft());
        child->paint(painter);
        painter.restore();
    }
}

CardNode *CardNode::interactiveNodeAt(QPointF point)
{
    for (auto child = m_children.rbegin(); child != m_children.rend(); ++child) {
        if (!(*child)->frame.contains(point))
            continue;
        // With the child's frame at (10, 20), a point at (15, 50) becomes (5, 30). A child with
        // nothing interactive there lets the search go on to the siblings beneath it, then to this
        // node.
        if (CardNode *found = (*child)->interactiveNodeAt(point - (*child)->frame.topLeft()))
            return found;
    }
    return isInteractive() && hits(point) ? this : nullptr;
}

bool CardNode::hits(QPointF point) const
{
    return QRectF(QPointF(), frame.size()).contains(point);
}

Qt::CursorShape CardNode::cursorAt(QPointF point) const
{
    Q_UNUSED(point)
    return Qt::ArrowCursor;
}

CardNode &CardNode::addChild(std::unique_ptr<CardNode> child)
{
    child->parent = this;
    m_children.push_back(std::move(child));
    return *m_children.back();
}

QSizeF CardNode::layoutFirstChild(double offeredWidth)
{
    // There must be a child already: front() of an empty vector is undefined.
    CardNode &child = *m_children.front();
    const QSizeF size = child.layout(offeredWidth);
    child.frame = QRectF(QPointF(), size);
    return size;
}

void CardNode::paintChildrenClipped(QPainter &painter, const QPainterPath *shape) const
{
    painter.save();
    std::optional<RoundedFillStamp::SoftClip> clip;
    if (shape)
        clip.emplace(painter, *shape);
    // Named with its class, so that an override of paint can call this without calling itself
    // again.
    CardNode::paint(painter);
    clip.reset();
    painter.restore();
}

std::unique_ptr<CardNode> CardNode::takeChild(CardNode &child)
{
    // Looks among direct children only; for a deeper node the answer is null and the tree stays as
    // it was.
    const auto found = std::ranges::find_if(
        m_children, [&child](const std::unique_ptr<CardNode> &node) { return node.get() == &child; });
    if (found == m_children.end())
        return nullptr;
    std::unique_ptr<CardNode> taken = std::move(*found);
    m_children.erase(found);
    taken->parent = nullptr;
    return taken;
}

QRectF CardNode::rootFrame() const
{
    QRectF rect(QPointF(), frame.size());
    // The root's own position is left out: a node at (5, 5) in a parent at (10, 20) under the root
    // gives (15, 25).
    for (const CardNode *node = this; node->parent; node = node->parent)
        rect.translate(node->frame.topLeft());
    return rect;
}

namespace {

void collectInteractive(CardNode &node, std::vector<CardNode *> &found)
{
    const auto &children = node.children();
    // A node comes after its descendants, as they lie over it.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        collectInteractive(**child, found);
    if (node.isInteractive())
        found.push_back(&node);
}

} // namespace

std::vector<CardNode *> interactiveNodes(CardNode &root)
{
    std::vector<CardNode *> found;
    collectInteractive(root, found);
    return found;
}
