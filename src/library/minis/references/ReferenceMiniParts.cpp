/*
 * Supplies the symbol-and-title row and the opening button that several reference minis share.
 * Both functions take ownership of the node passed in and return it inside a new one.
 */
#include "library/minis/references/ReferenceMiniParts.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniControlButton.h"
#include "library/minis/StructuredCardMiniView.h"

#include <QtGui/QColor>
#include <QtGui/QPainter>

namespace {

constexpr double symbolPoints = 11;
constexpr double referenceRowSpacing = 6;

} // namespace

namespace ReferenceMiniParts {

std::unique_ptr<CardNode> symbolRow(CardSymbols::Symbol symbol, const QColor &symbolColor,
                                    std::unique_ptr<CardNode> title)
{
    auto row = std::make_unique<CardStackNode>(CardStackNode::Axis::horizontal, referenceRowSpacing,
                                               CardStackNode::Alignment::center);
    // The painter function runs long after this call, so it captures the symbol and the colour by
    // value; symbolColor is a reference that may be gone by then.
    row->add(std::make_unique<CardPaintNode>(
        CardSymbols::naturalSize(symbolPoints),
        [symbol, symbolColor](QPainter &painter, const QSizeF &size) {
            CardSymbols::draw(painter, symbol, QRectF(QPointF(), size).center(), symbolPoints,
                              symbolColor);
        }));
    row->add(std::move(title));
    return row;
}

std::unique_ptr<CardNode> openButton(const StructuredCardMiniView &mini, CardBodyContext &context,
                                     const MiniControlButton &button,
                                     std::unique_ptr<CardNode> look, bool opens)
{
    // The padding comes before the test, so a mini that cannot open keeps the same space around
    // its look. In that case the button description is not used at all.
    std::unique_ptr<CardNode> padded = MiniControls::paddedControlLabel(std::move(look));
    if (!opens)
        return padded;
    return MiniControls::objectControlButton(mini, context, button, std::move(padded));
}

} // namespace ReferenceMiniParts
