/*
 * Places pieces left to right on a common baseline and narrows the flexible ones when they do not
 * fit. The flexible flags run parallel to the children, so pieces must be added through the method
 * below.
 */
#include "library/cardbody/InlineRowNode.h"

#include <algorithm>

void InlineRowNode::add(std::unique_ptr<BaselineNode> piece, bool flexible)
{
    addChild(std::move(piece));
    m_flexible.push_back(flexible);
}

QSizeF InlineRowNode::layout(double offeredWidth)
{
    const auto &pieces = children();
    const double width = std::max(offeredWidth, 0.0);
    std::vector<QSizeF> sizes(pieces.size());
    double fixedWidth = 0;
    double flexibleWanted = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        sizes[i] = pieces[i]->layout(width);
        (m_flexible[i] ? flexibleWanted : fixedWidth) += sizes[i].width();
    }
    // Text pieces share what the capsules leave, each in proportion to what it wants.
    const double left = std::max(width - fixedWidth, 0.0);
    // With 300 left and texts wanting 400 and 200, they are offered 200 and 100. Fixed pieces are
    // never narrowed.
    if (flexibleWanted > left) {
        for (size_t i = 0; i < pieces.size(); ++i) {
            if (m_flexible[i])
                sizes[i] = pieces[i]->layout(left * sizes[i].width() / flexibleWanted);
        }
    }
    // Read after the second layout, which may have changed a text's baseline.
    double baseline = 0;
    for (const auto &piece : pieces)
        baseline = std::max(baseline, static_cast<BaselineNode &>(*piece).firstBaseline());
    double x = 0;
    double bottom = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        auto &piece = static_cast<BaselineNode &>(*pieces[i]);
        // Baselines of 12 and 15 put the first piece 3 lower.
        const double y = baseline - piece.firstBaseline();
        piece.frame = QRectF(QPointF(x, y), sizes[i]);
        x += sizes[i].width();
        bottom = std::max(bottom, y + sizes[i].height());
    }
    return {width, bottom};
}
