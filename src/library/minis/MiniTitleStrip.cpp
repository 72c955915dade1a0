/*
 * Builds the coloured band with a mini's title and picks its colours. Both colours follow one
 * rule: the object's own surface decides when it has one, else a faint tint of the mini's accent
 * does. The strip wraps a padded text line, takes its height from it and paints band, title and
 * hairline in that order.
 */
#include "library/minis/MiniTitleStrip.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniTextLineNode.h"
#include "model/appearance/EmbeddedObjectSurface.h"
#include "model/previews/minis/MiniColors.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QPainter>

namespace {

// The title's padded line across the whole width, on the band, with the hairline over the
// band's bottom edge: the hairline adds nothing to the height.
class TitleStripNode final : public CardNode
{
public:
    TitleStripNode(std::unique_ptr<CardNode> paddedTitle, Rgb band, Rgb hairline)
        : m_band(band), m_hairline(hairline)
    {
        // The title is the only child, which layout counts on when it takes the front one.
        addChild(std::move(paddedTitle));
    }

    QSizeF layout(double offeredWidth) override
    {
        CardNode &title = *children().front();
        const QSizeF size = title.layout(offeredWidth);
        title.frame = QRectF(QPointF(), size);
        // The band fills the width offered even under a short title: a title 50 wide in an offer
        // of 200 gives a strip 200 wide.
        return {std::max(size.width(), offeredWidth), size.height()};
    }

    void paint(QPainter &painter) const override
    {
        const QRectF strip(QPointF(), frame.size());
        painter.fillRect(strip, m_band.toQColor());
        CardNode::paint(painter);
        // The hairline lies inside the strip, over what is painted before it: in a strip 20 high
        // it covers 19.25 to 20.
        painter.fillRect(QRectF(0, strip.height() - MiniTitleStrip::hairlineHeight,
                                strip.width(), MiniTitleStrip::hairlineHeight),
                         m_hairline.toQColor());
    }

private:
    Rgb m_band;
    Rgb m_hairline;
};

} // namespace

Rgb MiniTitleStrip::miniBandFill(const MiniColorInputs &colors)
{
    if (const auto surface = MiniColors::objectSurface(colors))
        return surface->footerBackground;
    // At 7% the tint is half as strong as the hairline's 14%, so the line still stands out on the
    // band.
    return MiniColors::miniAccent(colors).withAlpha(0.07);
}

Rgb MiniTitleStrip::miniTitleHairline(const MiniColorInputs &colors)
{
    if (const auto surface = MiniColors::objectSurface(colors))
        return surface->divider;
    return MiniColors::miniAccent(colors).withAlpha(0.14);
}

std::unique_ptr<CardNode> MiniTitleStrip::miniTitleStrip(const QString &title,
                                                         const MiniColorInputs &colors)
{
    auto line = std::make_unique<MiniTextLineNode>(
        title, Fonts::system(10, QFont::Bold),
        MiniColors::miniAccent(colors).withAlpha(0.85).toQColor());
    // 8 at the left and right, 4 above and below; the band's height includes this padding.
    auto padded = std::make_unique<CardInsetNode>(std::move(line), QMarginsF(8, 4, 8, 4));
    return std::make_unique<TitleStripNode>(std::move(padded), miniBandFill(colors),
                                            miniTitleHairline(colors));
}
