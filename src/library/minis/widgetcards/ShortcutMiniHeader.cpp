/*
 * Builds a shortcut's small card: a row of an icon tile and one or two lines of text, framed in
 * the mini's card colours. The texts and the bound flag are worked out from the preview, and every
 * ink is the one accent at some opacity. An unbound shortcut gets another symbol and a fainter
 * symbol and name.
 */
#include "library/minis/widgetcards/ShortcutMiniHeader.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/widgetcards/WidgetMiniCard.h"
#include "model/previews/minis/MiniColors.h"
#include "model/previews/minis/WidgetMiniTexts.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardSymbols.h"
#include "widgets/painting/RoundedFillStamp.h"

#include <QtGui/QPainter>

namespace {

constexpr double tileSize = 20;
constexpr double tileRadius = 6;
constexpr double symbolPoints = 10;
constexpr double shortcutHeaderRowSpacing = 8;
constexpr double labelSpacing = 1;
constexpr QMarginsF padding(8, 7, 8, 7);
// In order: radius 8, no clipping, the outline astride the edge, full width. The padding of 8 and
// 7 pt already keeps the content off the rounded corners, so no clip is needed.
constexpr WidgetCardChrome headerChrome{8, false, false, true};

std::unique_ptr<CardNode> iconTile(bool bound, const Rgb &accent)
{
    const CardSymbols::Symbol symbol =
        bound ? CardSymbols::Symbol::bolt : CardSymbols::Symbol::dashedSquare;
    // Only the symbol and its ink tell bound from unbound; the plate keeps one opacity in both.
    const QColor ink = accent.withAlpha(bound ? 0.8 : 0.5).toQColor();
    const QColor plate = accent.withAlpha(0.12).toQColor();
    // The closure captures by value, as it is painted after this function has returned and its
    // locals are gone.
    return std::make_unique<CardPaintNode>(
        QSizeF(tileSize, tileSize), [symbol, ink, plate](QPainter &painter, const QSizeF &size) {
            const QRectF tile(QPointF(), size);
            RoundedFillStamp::fillSmooth(painter, tile, tileRadius, plate);
            CardSymbols::draw(painter, symbol, tile.center(), symbolPoints, ink);
        });
}

std::unique_ptr<CardNode> labels(const ShortcutHeaderTexts &texts, const Rgb &accent)
{
    auto stack = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, labelSpacing);
    // An unbound name dims to 0.62, still above the folder's 0.55, so it stays the stronger line.
    stack->add(
        std::make_unique<MiniTextLineNode>(texts.name, Fonts::system(11, QFont::DemiBold),
                                           accent.withAlpha(texts.bound ? 1.0 : 0.62).toQColor()));
    // Without a folder the stack holds the name alone, with no empty line under it, and the row
    // centres that name against the tile.
    if (texts.folder) {
        stack->add(std::make_unique<MiniTextLineNode>(*texts.folder, Fonts::system(8),
                                                      accent.withAlpha(0.55).toQColor()));
    }
    return stack;
}

} // namespace

std::unique_ptr<CardNode> ShortcutMiniHeader::make(const StructuredCardPreview &preview,
                                                   const MiniColorInputs &colors)
{
    const ShortcutHeaderTexts texts = WidgetMiniTexts::shortcutHeaderTexts(preview);
    const Rgb accent = MiniColors::miniAccent(colors);
    // Filling the width keeps the tile and labels at the leading edge.
    auto row =
        std::make_unique<CardStackNode>(CardStackNode::Axis::horizontal, shortcutHeaderRowSpacing,
                                        CardStackNode::Alignment::center);
    row->fillingWidth();
    row->add(iconTile(texts.bound, accent));
    row->add(labels(texts, accent));
    return WidgetMiniCard::framed(std::make_unique<CardInsetNode>(std::move(row), padding), colors,
                                  headerChrome);
}
