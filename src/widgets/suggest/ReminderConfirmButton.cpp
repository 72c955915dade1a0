/*
 * Paints one control of the reminder bar from its Look and works out how much room it needs.
 * sizeHint and paintEvent add up the same widths (symbol, gap, text, key cap) separately, so a
 * change to one needs the same change in the other or the content stops fitting its shape. The
 * hover fade's amount blends the resting colours into the hovered ones, and the press style acts
 * on the painter before the shape is drawn.
 */
#include "widgets/suggest/ReminderConfirmButton.h"

#include "widgets/buttons/HoverFade.h"
#include "widgets/buttons/MenuButtonPressStyle.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/ColorMixing.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

#include <cmath>

namespace {

// The key cap after "Add reminder": 17 points square, 8 after the text.
constexpr double keyCapSide = 17;
constexpr double keyCapGap = 8;
constexpr double keyCapRadius = 4;
constexpr double keyCapSymbolSize = 10;

} // namespace

ReminderConfirmButton::ReminderConfirmButton(const QString &text, Scheduler &scheduler,
                                             QWidget *parent)
    : QPushButton(text, parent),
      m_hover(new HoverFade(*this, scheduler, hoverSeconds, QEasingCurve::OutCubic)),
      m_press(new MenuButtonPressStyle(*this, scheduler))
{
    setFocusPolicy(Qt::NoFocus);
    setFlat(true);
    setAttribute(Qt::WA_Hover);
}

ReminderConfirmButton::~ReminderConfirmButton() = default;

void ReminderConfirmButton::setLook(const Look &look)
{
    m_look = look;
    setFont(look.font);
    // Font, paddings and symbol all feed sizeHint, so the layout has to ask for it again; a
    // repaint alone would keep the old size.
    updateGeometry();
    update();
}

double ReminderConfirmButton::shapeRadius() const
{
    // Zero is a real radius and gives square corners; only a negative one follows the height, so a
    // capsule 28 high gets 14.
    return m_look.cornerRadius < 0 ? height() / 2.0 : m_look.cornerRadius;
}

QSize ReminderConfirmButton::sizeHint() const
{
    const QFontMetricsF metrics(m_look.font);
    double width = metrics.horizontalAdvance(text()) + 2 * m_look.horizontalPadding;
    if (!m_look.symbol.isEmpty())
        width += m_look.symbolSize + m_look.symbolGap;
    double content = metrics.height();
    if (m_look.keyCap) {
        width += keyCapGap + keyCapSide;
        content = std::max(content, keyCapSide);
    }
    const double height = std::max(content + 2 * m_look.verticalPadding, m_look.minimumHeight);
    return {int(std::ceil(width)), int(std::ceil(height))};
}

double ReminderConfirmButton::hoverProgress() const
{
    return m_hover->amount();
}

ReminderConfirmButton::Colours ReminderConfirmButton::currentColours() const
{
    const double hover = m_hover->amount();
    return {ColorMixing::mixed(m_look.rest.text, m_look.hovered.text, hover),
            ColorMixing::mixed(m_look.rest.fill, m_look.hovered.fill, hover),
            ColorMixing::mixed(m_look.rest.edge, m_look.hovered.edge, hover)};
}

void ReminderConfirmButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Comes before the drawing, because a change to the painter affects only what is painted after
    // it.
    if (m_look.pressEffect)
        m_press->apply(painter);
    // Half, not the press style's own dimming: a disabled button is never pressed.
    if (!isEnabled())
        painter.setOpacity(0.5);
    const Colours colours = currentColours();
    const QRectF bounds(rect());
    painter.fillPath(continuousRoundedRect(bounds, shapeRadius()), colours.fill);
    // The edge lies inside the shape.
    const QRectF edgeBounds = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
    QPen edge(colours.edge, 1);
    if (m_look.shiningEdge) {
        // The shine runs diagonally, not straight down: on an edge 100 by 30 it ends 50 across and
        // 18 down, and past that point the edge stays clear.
        QLinearGradient shine(edgeBounds.topLeft(),
                              QPointF(edgeBounds.left() + 0.5 * edgeBounds.width(),
                                      edgeBounds.top() + 0.6 * edgeBounds.height()));
        shine.setColorAt(0, colours.edge);
        shine.setColorAt(1, Qt::transparent);
        edge.setBrush(shine);
    }
    painter.setPen(edge);
    painter.setBrush(Qt::NoBrush);
    // The radius shrinks by the same half pixel as the bounds, so edge and fill stay concentric:
    // 14 becomes 13.5 on a capsule 28 high. The lower limit keeps square corners from getting a
    // negative radius.
    painter.drawPath(continuousRoundedRect(edgeBounds, std::max(0.0, shapeRadius() - 0.5)));

    // The content centred: symbol, text, key cap.
    const QFontMetricsF metrics(m_look.font);
    const double textWidth = metrics.horizontalAdvance(text());
    double contentWidth = textWidth;
    if (!m_look.symbol.isEmpty())
        contentWidth += m_look.symbolSize + m_look.symbolGap;
    if (m_look.keyCap)
        contentWidth += keyCapGap + keyCapSide;
    // Room beyond the size hint is split evenly: content 60 wide in a button of 100 starts at 20.
    double x = bounds.center().x() - contentWidth / 2;
    const double middle = bounds.center().y();
    if (!m_look.symbol.isEmpty()) {
        const double side = m_look.symbolSize;
        SymbolRegistry::draw(painter, m_look.symbol, QRectF(x, middle - side / 2, side, side),
                             colours.text);
        x += side + m_look.symbolGap;
    }
    painter.setFont(m_look.font);
    painter.setPen(colours.text);
    // The extra pixel allows for rounding in the text's width; x moves on without it, so the key
    // cap stays where sizeHint counted it.
    painter.drawText(QRectF(x, bounds.top(), textWidth + 1, bounds.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
    x += textWidth;
    if (m_look.keyCap) {
        const QRectF cap(x + keyCapGap, middle - keyCapSide / 2, keyCapSide, keyCapSide);
        painter.fillPath(continuousRoundedRect(cap, keyCapRadius),
                         ColorMixing::withOpacity(colours.text, 0.18));
        const double side = keyCapSymbolSize;
        SymbolRegistry::draw(painter, QStringLiteral("return"),
                             QRectF(cap.center() - QPointF(side, side) / 2, QSizeF(side, side)),
                             ColorMixing::withOpacity(colours.text, 0.8));
    }
}
