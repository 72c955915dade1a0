/*
 * Builds a link's card as one row: the site's icon or a globe, the title over the host, and a
 * button that opens the link. The row goes into a rounded box, then the caption, the width limit
 * and the side echo are wrapped around it in that order. Icons come from the cache the minis
 * share, so a rebuild decodes nothing while the icon is still kept there.
 */
#include "library/minis/links/LinkMini.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniControlButton.h"
#include "library/minis/MiniRoundedBoxNode.h"
#include "library/minis/MiniSideEchoNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/links/LinkIconCache.h"
#include "model/previews/minis/ImageMiniRules.h"
#include "model/previews/minis/LinkMiniTexts.h"
#include "model/previews/minis/MiniColors.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardSymbols.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr QSizeF linkIconSize(20, 20);
constexpr double linkIconRadius = 5;
constexpr double linkGlobePoints = 12;
constexpr double linkRowSpacing = 7;
constexpr double linkTextSpacing = 1;
constexpr QMarginsF linkCardPadding(8, 7, 8, 7);
constexpr double linkCardRadius = 14;
constexpr double linkArrowPoints = 9;
// Half the side of the 20 by 20 box the arrow is given, so its plate is a circle.
constexpr double linkArrowPlateRadius = 10;

// Made once: cards are built again and again.
struct LinkFonts
{
    QFont title = Fonts::system(10.5, QFont::Medium);
    QFont host = Fonts::system(9);
};

const LinkFonts &linkFonts()
{
    static const LinkFonts fonts;
    return fonts;
}

// The site's icon filling a rounded square, or the globe without one.
class LinkIconNode final : public CardNode
{
public:
    LinkIconNode(QImage icon, QColor globe) : m_icon(std::move(icon)), m_globe(globe) {}

    // The offered width is ignored: the icon keeps its 20 by 20 however narrow the row gets.
    QSizeF layout(double) override { return linkIconSize; }
    void paint(QPainter &painter) const override
    {
        const QRectF box(QPointF(), frame.size());
        // Covers a preview without icon data as well as data the cache refused or could not
        // decode.
        if (m_icon.isNull()) {
            CardSymbols::draw(painter, CardSymbols::Symbol::globe, box.center(), linkGlobePoints,
                              m_globe);
            return;
        }
        // The clip and the render hints set below would otherwise carry over to whatever is
        // painted next.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath corners;
        corners.addRoundedRect(box, linkIconRadius, linkIconRadius);
        // Intersecting keeps a clip already set on the painter; replacing it would let the icon
        // show outside that area.
        painter.setClipPath(corners, Qt::IntersectClip);
        painter.drawImage(box, m_icon, ImageMiniRules::fillCrop(m_icon.size(), box.size()));
        painter.restore();
    }

private:
    QImage m_icon;
    QColor m_globe;
};

std::unique_ptr<CardNode> icon(const StructuredCardPreview &preview, const Rgb &accent)
{
    QImage image;
    // Without data the image stays null, which the node takes as its sign to draw the globe.
    if (preview.linkIconData)
        image = LinkIconCache::shared().image(*preview.linkIconData);
    return std::make_unique<LinkIconNode>(std::move(image), accent.withAlpha(0.6).toQColor());
}

// The title over the host, taking what the row leaves between the icon and the arrow.
std::unique_ptr<CardNode> texts(const StructuredCardPreview &preview, const Rgb &accent)
{
    auto column = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, linkTextSpacing);
    column->fillingWidth();
    column->add(std::make_unique<MiniTextLineNode>(LinkMiniTexts::title(preview), linkFonts().title,
                                                   accent.withAlpha(0.9).toQColor()));
    // With no host the column holds the title alone, which the row then centres against the icon.
    if (const std::optional<QString> host = LinkMiniTexts::hostLine(preview)) {
        // A long host loses its middle, so both its beginning and its ending with the domain stay
        // readable.
        column->add(std::make_unique<MiniTextLineNode>(
            *host, linkFonts().host, accent.withAlpha(0.55).toQColor(), Qt::ElideMiddle));
    }
    return column;
}

std::unique_ptr<CardNode> openArrow(const StructuredCardMiniView &mini, CardBodyContext &context,
                                    const MiniColorInputs &colors)
{
    const MiniControlButton button{FanObjectControl::of(FanObjectControl::Kind::openLink),
                                   QCoreApplication::translate("FanCard", "Open Link"),
                                   linkArrowPlateRadius, 0, false};
    // Uses the icon's size for the glyph box, which gives both ends of the row the same width.
    return MiniControls::hoverGlyphButton(mini, context, button,
                                          {CardSymbols::Symbol::openLink, linkArrowPoints,
                                           linkIconSize, MiniColors::controlTint(colors), 0.55,
                                           0.96});
}

} // namespace

std::unique_ptr<CardNode> LinkMini::make(const StructuredCardMiniView &mini,
                                         CardBodyContext &context, const MiniColorInputs &colors)
{
    const Rgb accent = MiniColors::miniAccent(colors);
    auto row = std::make_unique<CardStackNode>(CardStackNode::Axis::horizontal, linkRowSpacing,
                                               CardStackNode::Alignment::center);
    row->fillingWidth();
    row->add(icon(mini.preview, accent));
    // The texts take the width left over. In a row 200 wide, the icon's 20, the arrow's 20 and two
    // gaps of 7 leave them 146.
    row->add(texts(mini.preview, accent), true);
    row->add(openArrow(mini, context, colors));

    MiniRoundedBoxNode::Look look;
    look.cornerRadius = linkCardRadius;
    look.padding = linkCardPadding;
    look.fill = MiniColors::cardFill(colors);
    look.outline = MiniColors::cardStroke(colors);
    // The caption is added before the width is limited, so it is held to the same maximum as the
    // box.
    std::unique_ptr<CardNode> card = MiniTextLines::withObjectCaption(
        std::make_unique<MiniRoundedBoxNode>(std::move(row), look), colors);
    // `atMost` only caps the width, so a narrower card is not stretched to the maximum. The echo
    // node goes outermost and so wraps the card with its limit already applied.
    return std::make_unique<MiniSideEchoNode>(
        std::make_unique<CardWidthNode>(std::move(card), maximumWidth, CardWidthNode::Rule::atMost),
        mini);
}
