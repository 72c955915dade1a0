/*
 * Draws a rounded button showing either a symbol or its title, with colours blended by the hover
 * fade and the painter prepared by the press style. Size, click area and painting all take their
 * measures from the same Look.
 */
#include "capture/reminders/panel/PanelActionButton.h"

#include "widgets/buttons/HoverFade.h"
#include "widgets/buttons/MenuButtonPressStyle.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/ColorMixing.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

constexpr double actionDisabledOpacity = 0.5;

} // namespace

PanelActionButton::PanelActionButton(const QString &title, const Look &look, Scheduler &scheduler,
                                     QWidget *parent)
    : QAbstractButton(parent), m_look(look), m_press(new MenuButtonPressStyle(*this, scheduler)),
      m_hover(new HoverFade(*this, scheduler, look.hoverSeconds, QEasingCurve::OutCubic))
{
    setText(title);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

double PanelActionButton::hoverAmount() const
{
    return m_hover->amount();
}

// Disabled, the button keeps its resting fill even if the hover fade is part way.
QColor PanelActionButton::currentFill() const
{
    return ColorMixing::mixed(m_look.fill, m_look.hoverFill, isEnabled() ? hoverAmount() : 0);
}

QSize PanelActionButton::sizeHint() const
{
    const double content = m_symbol.isEmpty() ? QFontMetricsF(font()).horizontalAdvance(text())
                                              : m_look.symbolSide;
    // Rounded up so the text is not cut: 60.2 of text with padding 12 gives 84.2, hence 85, unless
    // the minimum width is larger.
    const int width = int(std::ceil(content + 2 * m_look.horizontalPadding));
    return {std::max(width, m_look.minimumSize.width()), m_look.minimumSize.height()};
}

// Clicks in the cut-off corners miss. The half offset tests the pixel's centre, not its top left
// corner.
bool PanelActionButton::hitButton(const QPoint &pos) const
{
    return continuousRoundedRect(QRectF(rect()), m_look.radius)
        .contains(QPointF(pos) + QPointF(.5, .5));
}

void PanelActionButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_press->apply(painter);
    // Comes after the press style because setOpacity replaces the painter's opacity instead of
    // multiplying it.
    if (!isEnabled())
        painter.setOpacity(actionDisabledOpacity);
    // Half a pixel in, the 1 wide stroke covers the outermost pixel row, from 0 to 1, instead of
    // being clipped in half.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath shape = continuousRoundedRect(body, m_look.radius);
    painter.fillPath(shape, currentFill());
    if (m_look.stroke.alpha() > 0)
        painter.strokePath(shape, QPen(m_look.stroke, 1));
    const QColor content =
        ColorMixing::mixed(m_look.content, m_look.hoverContent, isEnabled() ? hoverAmount() : 0);
    // A symbol takes the title's place, centred in a square; the text is then not drawn, just as
    // sizeHint does not measure it.
    if (!m_symbol.isEmpty()) {
        const double side = m_look.symbolSide;
        SymbolRegistry::draw(painter, m_symbol,
                             QRectF(body.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                             content);
        return;
    }
    painter.setPen(content);
    painter.setFont(font());
    painter.drawText(body.adjusted(m_look.horizontalPadding, 0, -m_look.horizontalPadding, 0),
                     Qt::AlignCenter | Qt::TextSingleLine, text());
}
