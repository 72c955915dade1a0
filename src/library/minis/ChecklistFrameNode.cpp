/*
 * Wraps a checklist's node in a rounded box whose colours are worked out once, when the node is
 * built. Layout passes straight through to that box, and the frame takes the size it returns.
 */
#include "library/minis/ChecklistFrameNode.h"

#include "library/minis/MiniRoundedBoxNode.h"
#include "model/appearance/EmbeddedObjectSurface.h"
#include "model/previews/minis/MiniColors.h"

namespace {

constexpr double shadowOpacity = 0.06;

MiniRoundedBoxNode::Look frameLook(const MiniColorInputs &colors)
{
    MiniRoundedBoxNode::Look look;
    look.cornerRadius = ChecklistFrameNode::cornerRadius;
    look.outlineInside = true;
    look.clipsContent = true;
    // The surface wins over the background tint, and only it brings a shadow. With neither, fill
    // and outline keep the defaults of Look.
    if (const auto surface = MiniColors::checklistSurface(colors)) {
        look.fill = surface->background;
        look.outline = surface->border;
        look.shadowOpacity = shadowOpacity;
    } else if (colors.preview.checklistShowsBackground) {
        const Rgb accent = MiniColors::checklistAccent(colors);
        look.fill = accent.withAlpha(0.05);
        look.outline = accent.withAlpha(0.16);
    }
    return look;
}

} // namespace

ChecklistFrameNode::ChecklistFrameNode(std::unique_ptr<CardNode> checklist,
                                       const MiniColorInputs &colors)
{
    addChild(std::make_unique<MiniRoundedBoxNode>(std::move(checklist), frameLook(colors)));
}

QSizeF ChecklistFrameNode::layout(double offeredWidth)
{
    // The constructor adds exactly one child, the box, so front() is valid here.
    CardNode &box = *children().front();
    const QSizeF size = box.layout(offeredWidth);
    box.frame = QRectF(QPointF(), size);
    return size;
}
