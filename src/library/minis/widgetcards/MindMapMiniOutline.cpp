/*
 * Turns the preview's mind map lines into rows of a dot and a text, indented as the outline says,
 * and ends with a line for the ideas left out, if there are any to name. Colours and texts are
 * settled while building, so a change of map or appearance needs a new outline.
 */
#include "library/minis/widgetcards/MindMapMiniOutline.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/StructuredCardMiniView.h"
#include "model/objects/FloatingMindMap.h"
#include "model/previews/minis/MindMapOutline.h"
#include "model/previews/minis/MiniColors.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardFonts.h"

#include <QtGui/QPainter>

namespace {

constexpr double outlineSpacing = 3;
constexpr double dotSpacing = 5;

// What sets the root's row apart from the others: the dot's size and opacity, and the text's font
// and opacity.
struct RowLook
{
    double dotSize;
    double dotOpacity;
    QFont font;
    double textOpacity;
};

RowLook rowLook(bool isRoot)
{
    if (isRoot)
        return {6, 0.85, Fonts::system(11, QFont::DemiBold), 0.92};
    return {4, 0.45, Fonts::system(10), 0.75};
}

// The ellipse fills the node's square, so the size is the dot's diameter.
std::unique_ptr<CardNode> dot(double size, const Rgb &color)
{
    const QColor fill = color.toQColor();
    return std::make_unique<CardPaintNode>(QSizeF(size, size),
                                           [fill](QPainter &painter, const QSizeF &area) {
                                               painter.save();
                                               painter.setRenderHint(QPainter::Antialiasing);
                                               painter.setPen(Qt::NoPen);
                                               painter.setBrush(fill);
                                               painter.drawEllipse(QRectF(QPointF(), area));
                                               painter.restore();
                                           });
}

std::unique_ptr<CardNode> outlineRow(const MindMapOutlineRow &row, const Rgb &accent, bool dark)
{
    const RowLook look = rowLook(row.isRoot);
    // A node's own tint colours only its dot, in the shade for the dark or light appearance; the
    // text keeps the accent.
    const Rgb dotColor = row.tint ? MindMapNodeTints::color(*row.tint, dark) : accent;
    auto content = std::make_unique<CardStackNode>(CardStackNode::Axis::horizontal, dotSpacing,
                                                   CardStackNode::Alignment::center);
    // Scales the colour's own alpha instead of replacing it, so a see-through tint stays so: an
    // alpha of 0.8 on an ordinary row becomes 0.8 * 0.45 = 0.36. The text's opacity below is set
    // outright.
    content->add(dot(look.dotSize, dotColor.withAlpha(dotColor.alpha * look.dotOpacity)));
    content->add(std::make_unique<MiniTextLineNode>(row.text, look.font,
                                                    accent.withAlpha(look.textOpacity).toQColor()));
    // The indent is a left margin round the whole row, so dot and text move together.
    return std::make_unique<CardInsetNode>(std::move(content), QMarginsF(row.indent, 0, 0, 0));
}

} // namespace

std::unique_ptr<CardNode> MindMapMiniOutline::make(const StructuredCardMiniView &mini,
                                                   CardBodyContext &context,
                                                   const MiniColorInputs &colors)
{
    const StructuredCardPreview &preview = mini.preview;
    const Rgb accent = MiniColors::miniAccent(colors);
    auto outline = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, outlineSpacing);
    const QList<MindMapOutlineRow> rows =
        MindMapOutline::rows(preview.mindMapLines, preview.mindMapNodeTints);
    for (const MindMapOutlineRow &row : rows)
        outline->add(outlineRow(row, accent, context.darkAppearance()));
    // Compares the idea count with the lines the preview carries, not with the rows built above.
    const int further =
        MindMapOutline::furtherIdeas(preview.mindMapIdeaCount, preview.mindMapLines.size());
    // No text means no closing line, and the outline then ends with its last row.
    if (const std::optional<QString> more = MindMapOutline::furtherIdeasText(further)) {
        outline->add(std::make_unique<MiniTextLineNode>(
            *more, CardFonts::digits(9.5, QFont::Medium), accent.withAlpha(0.5).toQColor()));
    }
    return outline;
}
