/*
 * Draws a shape or sticker object with its label as one node of a card. Figure, size, colours and
 * fitted label are worked out once, when the node is made, since none depends on the width
 * offered. Layout only records the strip's width, from which paint finds the shape's place along
 * it; paint then turns figure and label together.
 */
#include "library/minis/ShapeMini.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniTextFit.h"
#include "library/minis/MiniViewColors.h"
#include "library/minis/ShapeMiniBody.h"
#include "library/minis/StructuredCardMiniView.h"
#include "model/objects/FloatingShape.h"
#include "model/previews/minis/MiniColors.h"
#include "model/previews/minis/ShapeMiniGeometry.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QPainter>
#include <numbers>

namespace {

namespace Geometry = ShapeMiniGeometry;

constexpr int labelLines = 4;
constexpr double labelMinimumScale = 0.5;

// The shape as the note has it, scaled to the card, placed along the strip by its position in
// the note and turned about its centre. It takes the strip's full width.
class ShapeMiniNode final : public CardNode
{
public:
    // The order matters: the size comes before the label, whose font and room are measured from
    // it, and the fill before the label's colour. A preview without a kind is drawn as a
    // rectangle.
    ShapeMiniNode(const StructuredCardMiniView &mini, const Rgb &accent)
    {
        const StructuredCardPreview &preview = mini.preview;
        const FloatingShapeKind kind = preview.shapeKind.value_or(FloatingShapeKind::rectangle);
        m_figure = {kind, preview.shapeFilled, preview.shapeText,
                    preview.shapeStickerBorderEnabled};
        m_size = Geometry::size(preview.shapeWidth, preview.shapeHeight, preview.shapeWidthFraction,
                                mini.referenceWidth);
        m_fill = Geometry::fillColor(preview.shapeColorHex, accent);
        m_sourceX = preview.sourceX;
        m_rotation = Geometry::rotation(preview.shapeRotation);
        const QString label = Geometry::label(preview.shapeText, kind);
        if (!label.isEmpty()) {
            // The inset is taken off both sides: a shape 100 wide with an inset of 8 leaves 84 for
            // the text. An empty label skips this and leaves m_label without lines, which paint
            // tests.
            const QSizeF room(m_size.width() - 2 * Geometry::labelHorizontalInset(m_size),
                              m_size.height() - 2 * Geometry::labelVerticalInset(m_size));
            m_label = MiniTextFit::fit(
                label, Fonts::system(Geometry::labelFontSize(m_size), QFont::Medium), room.width(),
                labelLines, labelMinimumScale, room.height());
            m_labelColor = Geometry::labelColor(m_fill, preview.shapeFilled);
        }
    }

    QSizeF layout(double offeredWidth) override
    {
        m_stripWidth = offeredWidth;
        // The height is that of the unturned shape, so a rotation does not change the room taken:
        // a shape 40 by 20 turned a quarter still reports 20.
        return {offeredWidth, m_size.height()};
    }

    void paint(QPainter &painter) const override
    {
        painter.save();
        const double offset = Geometry::leadingOffset(m_sourceX, m_stripWidth, m_size.width());
        // Moves the origin to the shape's centre, turns, and moves back by half the size, so the
        // turn is about the centre. For a shape 40 by 20 at offset 30 the centre is at (50, 10),
        // and without rotation the corner lands at (30, 0).
        painter.translate(offset + m_size.width() / 2, m_size.height() / 2);
        // The rotation is kept in radians while QPainter takes degrees: half of pi becomes 90.
        painter.rotate(m_rotation * 180 / std::numbers::pi);
        painter.translate(-m_size.width() / 2, -m_size.height() / 2);
        ShapeMiniBody::paint(painter, m_figure, m_fill, m_size);
        if (!m_label.lines.isEmpty()) {
            painter.setPen(m_labelColor.toQColor());
            const QRectF box(QPointF(), m_size);
            // The same insets as in the constructor, so the lines are drawn in the box they were
            // broken for.
            const double across = Geometry::labelHorizontalInset(m_size);
            const double down = Geometry::labelVerticalInset(m_size);
            MiniTextFit::paint(painter, m_label, box.adjusted(across, down, -across, -down));
        }
        painter.restore();
    }

private:
    ShapeMiniBody::Figure m_figure;
    QSizeF m_size;
    Rgb m_fill;
    Rgb m_labelColor;
    MiniFittedText m_label;
    double m_sourceX = 0;
    double m_rotation = 0;
    double m_stripWidth = 0;
};

} // namespace

// The margins add 2 above and below but none at the sides, so the shape's place is still measured
// along the full strip.
std::unique_ptr<CardNode> ShapeMini::make(const StructuredCardMiniView &mini,
                                          CardBodyContext &context)
{
    Q_UNUSED(context)
    return std::make_unique<CardInsetNode>(
        std::make_unique<ShapeMiniNode>(mini, MiniColors::miniAccent(miniColorInputs(mini))),
        QMarginsF(0, 2, 0, 2));
}
