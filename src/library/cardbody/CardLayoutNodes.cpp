/*
 * Measures and places child nodes for stacks, insets, width limits and overlays, with a leaf that
 * draws through a callback. A parent passes a width down through layout, gets the child's size
 * back, and then sets the child's frame in its own coordinates, starting at 0, 0. The offered
 * width is a wish rather than a limit: a child may return another size, and the parent places what
 * it got.
 */
#include "library/cardbody/CardLayoutNodes.h"

#include <algorithm>

CardStackNode::CardStackNode(Axis axis, double spacing, Alignment alignment)
    : m_axis(axis), m_spacing(spacing), m_alignment(alignment)
{
}

CardStackNode &CardStackNode::fillingWidth()
{
    m_fillsWidth = true;
    return *this;
}

CardNode &CardStackNode::add(std::unique_ptr<CardNode> child, bool flexible)
{
    // Kept in step with the children, since the horizontal layout reads both by the same index; a
    // child added past this method would have no flag.
    m_flexible.push_back(flexible);
    return addChild(std::move(child));
}

QSizeF CardStackNode::layout(double offeredWidth)
{
    return m_axis == Axis::vertical ? layoutVertically(offeredWidth)
                                    : layoutHorizontally(offeredWidth);
}

QSizeF CardStackNode::layoutVertically(double offeredWidth)
{
    double y = 0;
    double width = 0;
    std::vector<QSizeF> sizes;
    for (const std::unique_ptr<CardNode> &child : children()) {
        const QSizeF size = child->layout(offeredWidth);
        sizes.push_back(size);
        width = std::max(width, size.width());
    }
    // Known only after every child is measured, hence the second loop. With an across of 100, a
    // centered child 60 wide starts at x 20.
    const double across = m_fillsWidth ? std::max(width, offeredWidth) : width;
    for (std::size_t index = 0; index < sizes.size(); ++index) {
        const QSizeF &size = sizes[index];
        const double x = m_alignment == Alignment::center ? (across - size.width()) / 2 : 0;
        children()[index]->frame = QRectF(QPointF(x, y), size);
        // Spacing goes between children only: three of height 10 with spacing 4 give 38, not 42.
        y += size.height() + (index + 1 < sizes.size() ? m_spacing : 0);
    }
    return {across, y};
}

QSizeF CardStackNode::layoutHorizontally(double offeredWidth)
{
    const auto &kids = children();
    const double gaps = kids.empty() ? 0 : m_spacing * double(kids.size() - 1);
    std::vector<QSizeF> sizes(kids.size());
    double fixedWidth = 0;
    std::size_t flexibleCount = 0;
    for (std::size_t index = 0; index < kids.size(); ++index) {
        if (m_flexible[index]) {
            ++flexibleCount;
            continue;
        }
        // Fixed children are measured first, in order, each offered what the gaps and earlier
        // fixed ones leave, so a late one may be offered 0.
        sizes[index] = kids[index]->layout(std::max(0.0, offeredWidth - gaps - fixedWidth));
        fixedWidth += sizes[index].width();
    }
    // With 200 offered, three children, spacing 10 and fixed widths 50 and 30, the one flexible
    // child is offered 200 - 20 - 80 = 100. The division is skipped when no child is flexible.
    const double share = flexibleCount == 0
                             ? 0
                             : std::max(0.0, offeredWidth - gaps - fixedWidth) /
                                   double(flexibleCount);
    double height = 0;
    for (std::size_t index = 0; index < kids.size(); ++index) {
        if (m_flexible[index])
            sizes[index] = kids[index]->layout(share);
        height = std::max(height, sizes[index].height());
    }
    double x = 0;
    for (std::size_t index = 0; index < kids.size(); ++index) {
        const QSizeF &size = sizes[index];
        const double y = m_alignment == Alignment::center ? (height - size.height()) / 2 : 0;
        kids[index]->frame = QRectF(QPointF(x, y), size);
        // Advances by the width a child returned, not its share, so a flexible child that takes
        // less pulls the later ones left. When the stack fills the width, the spare room stays at
        // the right end.
        x += size.width() + (index + 1 < kids.size() ? m_spacing : 0);
    }
    return {m_fillsWidth ? std::max(x, offeredWidth) : x, height};
}

CardInsetNode::CardInsetNode(std::unique_ptr<CardNode> child, QMarginsF margins)
    : m_margins(margins)
{
    addChild(std::move(child));
}

QSizeF CardInsetNode::layout(double offeredWidth)
{
    CardNode &child = *children().front();
    const double horizontal = m_margins.left() + m_margins.right();
    // Margins of 8 and 12 turn an offer of 100 into 80; a child that takes 50 of it makes this
    // node 70 wide. Margins wider than the offer give the child 0, not a negative width.
    const QSizeF size = child.layout(std::max(0.0, offeredWidth - horizontal));
    child.frame = QRectF(QPointF(m_margins.left(), m_margins.top()), size);
    return {size.width() + horizontal, size.height() + m_margins.top() + m_margins.bottom()};
}

CardWidthNode::CardWidthNode(std::unique_ptr<CardNode> child, double width, Rule rule)
    : m_width(std::max(0.0, width)), m_rule(rule)
{
    addChild(std::move(child));
}

QSizeF CardWidthNode::layout(double offeredWidth)
{
    CardNode &child = *children().front();
    // A limit of 120 with 80 offered lays the child out at 80, and the node is as wide as the
    // child turns out.
    if (m_rule == Rule::atMost) {
        const QSizeF size = child.layout(std::min(m_width, offeredWidth));
        child.frame = QRectF(QPointF(), size);
        return size;
    }
    // Here the offered width is ignored and the node reports its own width. In a width of 40, a
    // child 30 wide starts at x 5; a wider child sticks out equally on both sides.
    const QSizeF size = child.layout(m_width);
    child.frame = QRectF(QPointF((m_width - size.width()) / 2, 0), size);
    return {m_width, size.height()};
}

CardNarrowestNode::CardNarrowestNode(std::unique_ptr<CardNode> child)
{
    addChild(std::move(child));
}

QSizeF CardNarrowestNode::layout(double)
{
    CardNode &child = *children().front();
    const QSizeF size = child.layout(child.narrowestWidth());
    child.frame = QRectF(QPointF(), size);
    return size;
}

CardOverlayNode::CardOverlayNode(std::unique_ptr<CardNode> content,
                                 std::unique_ptr<CardNode> overlay, double inset)
    : m_inset(inset)
{
    addChild(std::move(content));
    addChild(std::move(overlay));
}

QSizeF CardOverlayNode::layout(double offeredWidth)
{
    // The content comes first because its size bounds the overlay. For content 100 wide and an
    // inset of 6, the overlay is offered 88; if it takes 20, it starts at x 74 and y 6. It never
    // enlarges the node.
    const QSizeF size = layoutFirstChild(offeredWidth);
    CardNode &overlay = *children().back();
    const QSizeF pinned = overlay.layout(std::max(0.0, size.width() - 2 * m_inset));
    overlay.frame =
        QRectF(QPointF(size.width() - m_inset - pinned.width(), m_inset), pinned);
    return size;
}

CardPaintNode::CardPaintNode(QSizeF size, Painter painter)
    : m_size(size), m_painter(std::move(painter))
{
}

QSizeF CardPaintNode::layout(double offeredWidth)
{
    Q_UNUSED(offeredWidth)
    return m_size;
}

void CardPaintNode::paint(QPainter &painter) const
{
    // Draws to the size of the frame the parent set, which need not be the size layout returned.
    if (m_painter)
        m_painter(painter, frame.size());
}
