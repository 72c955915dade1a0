/*
 * Paints a symbol and a label as one centred group on a rounded rectangle, with hover and press
 * handled by two helpers. HoverFade keeps the hover amount, which fillColor and strokeColor turn
 * into opacities; MenuButtonPressStyle acts on the painter before the cell is drawn. sizeHint and
 * paintEvent add up the same symbol side, gap and padding, so a change to the layout must be made
 * in both.
 */
#include "widgets/reminders/PresetCellButton.h"

#include "platform/desktop/fonts/Fonts.h"
#include "widgets/buttons/HoverFade.h"
#include "widgets/buttons/MenuButtonPressStyle.h"
#include "widgets/glyphs/SymbolRegistry.h"
#include "widgets/painting/ColorMixing.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace {

constexpr double presetCellRadius = 10;
constexpr double presetSymbolSide = 12;
constexpr double presetSymbolGap = 6;
constexpr double presetSidePadding = 4;
constexpr double presetHoverSeconds = 0.12;

QFont presetLabelFont(QFont font)
{
    Fonts::setPoints(font, 15);
    font.setWeight(QFont::Medium);
    return font;
}

} // namespace

PresetCellButton::PresetCellButton(const QString &symbol, const QString &label,
                                   const QColor &accent, Scheduler &scheduler, QWidget *parent)
    : QAbstractButton(parent), m_press(new MenuButtonPressStyle(*this, scheduler)),
      m_hover(new HoverFade(*this, scheduler, presetHoverSeconds, QEasingCurve::OutCubic)),
      m_symbol(symbol), m_accent(accent)
{
    setText(label);
    setFont(presetLabelFont(font()));
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

double PresetCellButton::hoverAmount() const
{
    return m_hover->amount();
}

QColor PresetCellButton::fillColor() const
{
    // Opacity goes from 0.045 at rest to 0.085 at full hover; halfway, 0.045 + 0.04 * 0.5 gives
    // 0.065.
    return ColorMixing::withAlpha(palette().color(QPalette::WindowText),
                                  0.045 + 0.04 * hoverAmount());
}

QColor PresetCellButton::strokeColor() const
{
    return ColorMixing::withAlpha(palette().color(QPalette::WindowText),
                                  0.08 + 0.04 * hoverAmount());
}

QSize PresetCellButton::sizeHint() const
{
    const double content = presetSymbolSide + presetSymbolGap + QFontMetricsF(font()).horizontalAdvance(text());
    return {int(std::ceil(content + 2 * presetSidePadding)), cellHeight};
}

QSize PresetCellButton::minimumSizeHint() const
{
    // Symbol and padding alone, 12 + 2 * 4 = 20; the label may be squeezed, since painting elides
    // it.
    return {int(presetSymbolSide + 2 * presetSidePadding), cellHeight};
}

bool PresetCellButton::hitButton(const QPoint &pos) const
{
    // A QPoint names a pixel by its corner, so half a pixel is added to test the centre. Clicks
    // outside the rounded corners miss the button.
    return continuousRoundedRect(QRectF(rect()), presetCellRadius).contains(QPointF(pos) + QPointF(.5, .5));
}

void PresetCellButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    m_press->apply(painter);
    // Inset by half the 1-wide outline, which is centred on the path and would otherwise be cut at
    // the widget's edge.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath shape = continuousRoundedRect(body, presetCellRadius);
    painter.fillPath(shape, fillColor());
    painter.strokePath(shape, QPen(strokeColor(), 1));

    const QFontMetricsF metrics(font());
    const double room = body.width() - 2 * presetSidePadding - presetSymbolSide - presetSymbolGap;
    // In a cell 100 wide the body is 99 and the label gets 99 - 8 - 12 - 6 = 73. A very narrow
    // cell makes the room negative, hence the floor of 0.
    const QString shown = metrics.elidedText(text(), Qt::ElideRight, std::max(0.0, room));
    // Measured from the elided text, so the group stays centred when the label is cut.
    const double contentWidth = presetSymbolSide + presetSymbolGap + metrics.horizontalAdvance(shown);
    double x = body.center().x() - contentWidth / 2;
    SymbolRegistry::draw(painter, m_symbol,
                         QRectF(x, body.center().y() - presetSymbolSide / 2, presetSymbolSide, presetSymbolSide),
                         m_accent);
    x += presetSymbolSide + presetSymbolGap;
    painter.setPen(ColorMixing::withAlpha(palette().color(QPalette::WindowText), 0.88));
    painter.setFont(font());
    painter.drawText(QRectF(x, body.top(), body.right() - x, body.height()),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}
