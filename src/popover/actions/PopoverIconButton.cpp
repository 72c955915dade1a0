/*
 * Draws a symbol button whose look follows two helpers: HoverFade supplies an amount from 0 to 1
 * that paintEvent() turns into fill and ink, and the optional FloatingGearSpin supplies an angle.
 * setDark() picks the two inks that hovering blends between.
 */
#include "popover/actions/PopoverIconButton.h"

#include "model/appearance/ColorMath.h"
#include "model/values/Rgb.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "popover/surfaces/PopoverSurfaces.h"
#include "widgets/buttons/HoverFade.h"
#include "widgets/buttons/MenuButtonPressStyle.h"
#include "widgets/glyphs/GearSpin.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QPainter>

namespace {

constexpr double symbolSide = 15;

} // namespace

PopoverIconButton::PopoverIconButton(const QString &symbolName, const QString &title,
                                     bool turnsOnHover, Scheduler &scheduler, QWidget *parent)
    : QAbstractButton(parent), m_symbolName(symbolName),
      m_press(new MenuButtonPressStyle(*this, scheduler)),
      m_hover(new HoverFade(*this, scheduler, hoverSeconds, QEasingCurve::InOutQuad))
{
    if (turnsOnHover) {
        m_turn = FloatingGearSpin::redrawing(*this, scheduler);
        connect(m_hover, &HoverFade::hoveredChanged, this, [this](bool hovered) {
            // Reduce Motion is asked at each hover change, so switching it takes effect at the
            // next one. When the pointer leaves, the target is 0 either way.
            m_turn->animateTo(hovered && !AccessibilitySettings::reduceMotion() ? hoverTurnDegrees
                                                                                : 0);
        });
    }
    setToolTip(title);
    setAccessibleName(title);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

bool PopoverIconButton::isHovered() const
{
    return m_hover->isHovered();
}

double PopoverIconButton::hoverAmount() const
{
    return m_hover->amount();
}

double PopoverIconButton::turnDegrees() const
{
    return m_turn ? m_turn->angle() : 0;
}

void PopoverIconButton::setDark(bool dark)
{
    m_dark = dark;
    update();
}

QSize PopoverIconButton::sizeHint() const
{
    return {width, 33};
}

void PopoverIconButton::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    m_press->apply(painter);
    // A disabled button shows no hover, even with the pointer over it. Halfway through the fade,
    // at 0.5, the fill's alpha is 0.04 and the ink is an even blend of muted and strong.
    const double lit = isEnabled() ? m_hover->amount() : 0;
    if (lit > 0) {
        QColor fill = palette().color(QPalette::WindowText);
        fill.setAlphaF(float(0.08 * lit));
        painter.fillRect(bounds, fill);
    }
    // With the origin at the centre, the symbol turns about its own middle and its box runs from
    // -7.5 to 7.5. The fill is painted before this, so it does not turn.
    painter.translate(bounds.center());
    painter.rotate(turnDegrees());
    SymbolRegistry::draw(painter, m_symbolName,
                         QRectF(-symbolSide / 2, -symbolSide / 2, symbolSide, symbolSide),
                         ColorMath::blend(Rgb::fromQColor(PopoverSurfaces::mutedInk(m_dark)),
                                          Rgb::fromQColor(PopoverSurfaces::strongInk(m_dark)), lit)
                             .toQColor());
}
