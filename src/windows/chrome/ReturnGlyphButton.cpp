/*
 * Turns mouse events into two flags, hovered and pressed, each with a fader that eases toward it.
 * The flags decide what a click does and which tint the chevron takes; painting blends the backing
 * from the fader values. An outer opacity set by the owner scales the whole drawing without
 * touching either flag.
 */
#include "windows/chrome/ReturnGlyphButton.h"

#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "widgets/glyphs/TitleGlyphs.h"
#include "widgets/opacity/OpacityFader.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtGui/QPen>
#include <algorithm>
#include <cmath>

ReturnGlyphButton::BackingShape ReturnGlyphButton::backingShape(double hitDiameter)
{
    // The backing grows with the hit area up to 27. A diameter of 20 gives a side of 20 with radii
    // of 8.6 and 5.4; from 27 upward the radii stay at 11.61 and 7.29.
    const double side = std::min(hitDiameter, 27.0);
    return {side, 0.43 * side, 0.27 * side};
}

ReturnGlyphButton::ReturnGlyphButton(std::function<void()> action, QWidget *parent)
    : QWidget(parent), m_action(std::move(action)), m_hover(new OpacityFader(0, this)),
      m_press(new OpacityFader(0, this))
{
    setAttribute(Qt::WA_NoSystemBackground);
    // A click on an inactive note acts at once and leaves the activation to the window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setCursor(Qt::ArrowCursor);
    setToolTip(tr("Return to Stack"));
    setAccessibleName(tr("Return to stack"));
    setFixedSize(int(std::ceil(m_look.hitDiameter)), int(std::ceil(m_look.hitDiameter)));
    connect(m_hover, &OpacityFader::valueChanged, this, qOverload<>(&QWidget::update));
    connect(m_press, &OpacityFader::valueChanged, this, qOverload<>(&QWidget::update));
}

void ReturnGlyphButton::setLook(const Look &look)
{
    if (!assignIfChanged(m_look, look))
        return;
    // The widget's side is rounded up to whole pixels, while painting uses the exact diameter.
    setFixedSize(int(std::ceil(look.hitDiameter)), int(std::ceil(look.hitDiameter)));
    update();
}

double ReturnGlyphButton::backingFillOpacity() const
{
    // The value the backing is heading for, not the one on screen in mid-fade; a press outranks a
    // hover.
    return m_pressInside ? 0.23 : m_hovered ? 0.16 : 0;
}

void ReturnGlyphButton::setOpacity(double opacity)
{
    if (assignIfChanged(m_opacity, opacity))
        update();
}

void ReturnGlyphButton::setHovered(bool hovered)
{
    // The flag flips at once and the fader catches up. A repeated call with the same state does
    // not restart the fade.
    if (assignIfChanged(m_hovered, hovered))
        m_hover->animateTo(hovered ? 1 : 0, 120, QEasingCurve::OutQuad);
}

void ReturnGlyphButton::setPressed(bool pressed)
{
    if (assignIfChanged(m_pressInside, pressed))
        m_press->animateTo(pressed ? 1 : 0, 75, QEasingCurve::OutQuad);
}

void ReturnGlyphButton::enterEvent(QEnterEvent *event)
{
    setHovered(true);
    QWidget::enterEvent(event);
}

void ReturnGlyphButton::leaveEvent(QEvent *event)
{
    // Drops the press along with the hover, so a backing left behind does not stay lit.
    setPressed(false);
    setHovered(false);
    QWidget::leaveEvent(event);
}

void ReturnGlyphButton::mousePressEvent(QMouseEvent *event)
{
    // Taken here so the press never reaches the paper, which would move the window.
    event->accept();
    if (event->button() == Qt::LeftButton)
        setPressed(rect().contains(event->position().toPoint()));
}

void ReturnGlyphButton::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    // While the left button is held the press follows the pointer: dragging out releases the look,
    // and dragging back in restores it.
    if (event->buttons() & Qt::LeftButton)
        setPressed(rect().contains(event->position().toPoint()));
}

void ReturnGlyphButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // Read before setPressed(false) clears it. The action needs both this and a release inside,
    // and it runs last, once the pressed state is gone.
    const bool wasInside = m_pressInside;
    setPressed(false);
    if (wasInside && rect().contains(event->position().toPoint()) && m_action)
        m_action();
}

void ReturnGlyphButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    const QRectF frame(0, 0, m_look.hitDiameter, m_look.hitDiameter);
    const double hover = m_hover->value();
    const double press = m_press->value();
    // Shrinks about the centre, down to 0.94 at full press; without the two translations it would
    // shrink toward the top left corner. Reduced motion skips the scaling but keeps the fill
    // change.
    if (press > 0 && !AccessibilitySettings::reduceMotion()) {
        const double scale = 1 - 0.06 * press;
        painter.translate(frame.center());
        painter.scale(scale, scale);
        painter.translate(-frame.center());
    }
    const BackingShape shape = backingShape(m_look.hitDiameter);
    QRectF backing(0, 0, shape.side, shape.side);
    backing.moveCenter(frame.center());
    CornerRadii radii{shape.otherCornerRadius, shape.otherCornerRadius, shape.otherCornerRadius,
                      shape.otherCornerRadius};
    (m_look.pointsLeft ? radii.topLeft : radii.topRight) = shape.pointingCornerRadius;
    const QPainterPath path = continuousRoundedRect(backing, radii);
    // The press adds just the difference, so hover and press together reach 0.16 + 0.07 = 0.23,
    // matching backingFillOpacity(). The tint's alpha then scales that: 0.8 with hover alone gives
    // 0.128.
    const double fill = 0.16 * hover + (0.23 - 0.16) * press;
    if (fill > 0)
        painter.fillPath(path, m_look.fullTint.withAlpha(m_look.fullTint.alpha * fill).toQColor());
    if (hover > 0) {
        painter.setPen(
            QPen(m_look.fullTint.withAlpha(m_look.fullTint.alpha * 0.18 * hover).toQColor(), 0.5));
        painter.drawPath(path);
    }
    // Chosen by the flag, so the chevron changes tint at once while the backing is still fading.
    const Rgb &tint = m_hovered ? m_look.fullTint : m_look.dimTint;
    TitleGlyphs::draw(painter,
                      m_look.pointsLeft ? TitleGlyphs::Symbol::ChevronLeft
                                        : TitleGlyphs::Symbol::ChevronRight,
                      frame.center(), m_look.glyphSize, tint.toQColor());
}
