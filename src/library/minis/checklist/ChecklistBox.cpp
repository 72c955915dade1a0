/*
 * Builds the box at the start of a checklist row: a check box, or a progress ring with a small
 * label. The face and its label go into a slot node that swells with the completion wave, and the
 * slot goes into a button when the item can be toggled. The paint functions hold copies of the
 * item's values and colours, while the wave's light is read from the shared state at each paint.
 */
#include "library/minis/checklist/ChecklistBox.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniFittedLineNode.h"
#include "library/minis/checklist/ChecklistPlainButton.h"
#include "library/minis/checklist/ChecklistWave.h"
#include "model/objects/ChecklistCompletionStyle.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardSymbols.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

using Item = StructuredCardPreview::ChecklistItemPreview;
using ChecklistMiniRules::Colors;

constexpr double boxSide = 11;
constexpr double boxRadius = 4.4;
constexpr double boxLineWidth = 1;
constexpr double ringLineWidth = 1.4;
constexpr double ringLabelWidth = 13;
constexpr double ringLabelPoints = 5.5;
constexpr double ringLabelMinimumScale = 0.45;
constexpr double waveSwell = 0.16;

// The slot's face, scaled about its centre by how lit the row is.
class BoxSlotNode final : public CardNode
{
public:
    BoxSlotNode(ChecklistBuild build, int index, std::unique_ptr<CardNode> face,
                std::unique_ptr<CardNode> label)
        : m_build(std::move(build)), m_index(index)
    {
        addChild(std::move(face));
        // Only the ring brings a label, so the slot has one child or two.
        if (label)
            addChild(std::move(label));
    }

    // The slot is a fixed square whatever width is offered, with each child centred in it: in a
    // square of 16, a child 10 wide starts at 3. One wider than the square gets a negative start
    // and sticks out equally on both sides.
    QSizeF layout(double) override
    {
        const QSizeF square(ChecklistBox::side, ChecklistBox::side);
        for (const std::unique_ptr<CardNode> &child : children()) {
            const QSizeF size = child->layout(square.width());
            child->frame = QRectF(
                QPointF((square.width() - size.width()) / 2, (square.height() - size.height()) / 2),
                size);
        }
        return square;
    }

    void paint(QPainter &painter) const override
    {
        // A light of 0 leaves the face at its own size and a light of 1 draws it 1.16 times as
        // large. Layout knows nothing of this, so the wave never moves the row's other content.
        const double scale = 1 + waveSwell * ChecklistWave::light(m_build->state(), m_index);
        painter.save();
        const QPointF centre = QRectF(QPointF(), frame.size()).center();
        // Moving the centre to the origin and back keeps it in place; scaling alone would grow the
        // face away from the slot's top left corner.
        painter.translate(centre);
        painter.scale(scale, scale);
        painter.translate(-centre);
        CardNode::paint(painter);
        painter.restore();
    }

private:
    ChecklistBuild m_build;
    int m_index;
};

void drawCheckBox(QPainter &painter, const QSizeF &slot, const Item &item, const Colors &colors,
                  ChecklistCompletionStyle style)
{
    const QRectF box(QPointF((slot.width() - boxSide) / 2, (slot.height() - boxSide) / 2),
                     QSizeF(boxSide, boxSide));
    QPainterPath shape;
    shape.addRoundedRect(box, boxRadius, boxRadius);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (item.isChecked)
        painter.fillPath(shape, colors.boxFill.toQColor());
    // A checked box is stroked too, in its fill colour, so that it is as large as an unchecked
    // one: the stroke reaches half its width beyond the path, making 11 into 12 across.
    QPen pen((item.isChecked ? colors.boxFill : colors.boxOutline).toQColor(), boxLineWidth,
             Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.strokePath(shape, pen);
    painter.restore();
    // An unchecked box ends here whatever the style, and the filled style needs no mark because
    // the fill already tells the state.
    if (!item.isChecked || style == ChecklistCompletionStyle::filledBox)
        return;
    const bool cross = style == ChecklistCompletionStyle::xMark;
    CardSymbols::draw(painter, cross ? CardSymbols::Symbol::xmark : CardSymbols::Symbol::checkmark,
                      box.center(), cross ? 6.5 : 7, colors.mark.toQColor());
}

void drawRing(QPainter &painter, const QSizeF &slot, double fraction, const Colors &colors)
{
    // The circle's path runs along the slot's edge, so half of the 1.4 line, 0.7, lies outside the
    // slot.
    const QRectF circle(QPointF(), slot);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colors.ringTint.withAlpha(0.18).toQColor(), ringLineWidth, Qt::SolidLine,
                        Qt::FlatCap));
    painter.drawEllipse(circle);
    const double share = ChecklistMiniRules::ringFraction(fraction);
    // A share of zero has to be skipped, as the round caps could still leave a dot at the top.
    if (share > 0) {
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, hence
        // the start at 90 and the negative span: a share of 0.25 gives -1440, a quarter turn to
        // the right.
        painter.setPen(QPen(colors.ringTint.withAlpha(0.72).toQColor(), ringLineWidth,
                            Qt::SolidLine, Qt::RoundCap));
        // From twelve o'clock, clockwise.
        painter.drawArc(circle, 90 * 16, -qRound(share * 360 * 16));
    }
    painter.restore();
}

std::unique_ptr<CardNode> ringLabel(const Item &item, const Colors &colors)
{
    // Reads progressValue without a test, so it may be called only for an item that has one; slot
    // calls it for the ring face alone.
    const QString label = ChecklistMiniRules::ringLabel(*item.progressValue);
    QFont font = Fonts::system(ringLabelPoints, QFont::DemiBold);
    auto line = std::make_unique<MiniFittedLineNode>([label] { return label; }, font,
                                                     colors.accent.withAlpha(0.82).toQColor(),
                                                     ringLabelMinimumScale);
    return std::make_unique<CardWidthNode>(std::move(line), ringLabelWidth);
}

} // namespace

std::unique_ptr<CardNode> ChecklistBox::slot(const ChecklistBuild &build, const Item &item,
                                             int index)
{
    const Colors &colors = build->colors;
    const QSizeF square(side, side);
    std::unique_ptr<CardNode> face;
    std::unique_ptr<CardNode> label;
    if (ChecklistMiniRules::boxFace(item) == ChecklistMiniRules::BoxFace::progressRing) {
        // The ring face has to imply that both the fraction and the value are set, since neither
        // is tested here.
        const double fraction = *item.progressFraction;
        face = std::make_unique<CardPaintNode>(
            square, [fraction, colors](QPainter &painter, const QSizeF &size) {
                drawRing(painter, size, fraction, colors);
            });
        label = ringLabel(item, colors);
    } else {
        const ChecklistCompletionStyle style = build->preview().checklistCompletionStyle;
        face = std::make_unique<CardPaintNode>(
            square, [item, colors, style](QPainter &painter, const QSizeF &size) {
                drawCheckBox(painter, size, item, colors, style);
            });
    }
    auto slotNode = std::make_unique<BoxSlotNode>(build, index, std::move(face), std::move(label));

    const auto &toggle = build->mini.onChecklistItemToggle;
    // An item without an identity, or a card without the callback, gets the bare slot: it looks
    // the same but takes no clicks.
    if (!item.id || !toggle)
        return slotNode;
    const QUuid objectID = build->preview().objectID;
    const QUuid itemID = *item.id;
    ChecklistPlainButton::Setup setup;
    // The callback and both identities are copied, so the action does not depend on the item or
    // the references used here.
    setup.action = [toggle, objectID, itemID] {
        toggle(objectID, itemID);
    };
    setup.name = ChecklistMiniRules::accessibilityLabel(item);
    setup.value = ChecklistMiniRules::accessibilityValue(item);
    setup.cursor = Qt::PointingHandCursor;
    setup.hoverIdentity = itemID;
    // A version 5 UUID is derived from its inputs, so the same item gets the same press identity
    // at every build, distinct from the item's own identity used for hover.
    setup.pressIdentity = QUuid::createUuidV5(itemID, QStringLiteral("box"));
    return std::make_unique<ChecklistPlainButton>(std::move(slotNode), std::move(setup));
}
