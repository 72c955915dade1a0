/*
 * Paints one button by hand and turns raw mouse events into callbacks. A left press stores its
 * start point and calls onGestureArm; it then ends as a click, as a drag reported step by step, or
 * as an abandoned press when the widget hides or another press arrives. Each of these ends clears
 * the start point and calls onGestureEnd, which keeps arm and end calls paired. The hover, press
 * and enabled flags feed refreshHighlight, which derives the colours paintEvent reads, while the
 * press scale is animated on its own.
 */
#include "widgets/stackbar/StackBarButton.h"

#include "model/values/TimingCurves.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "widgets/glyphs/ChipGlyphs.h"
#include "widgets/stackbar/StackBarInk.h"

#include <QtCore/QVariantAnimation>
#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <cmath>
#include <utility>

namespace {

using StackBarInk::black;
using StackBarInk::white;

constexpr double rowSpacing = 7;

} // namespace

StackBarButton::StackBarButton(Style style, QWidget *parent)
    : QWidget(parent), m_style(style), m_scaleAnimation(new QVariantAnimation(this))
{
    m_labelFont.setPointSizeF(11.7);
    // labelColor reads m_isDark, which starts out true, so the first tint is white at 0.85 until
    // the caller sets others.
    m_baseTint = labelColor();
    m_iconTint = m_baseTint;
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    m_scaleAnimation->setDuration(int(std::lround(pressSeconds * 1000)));
    // The ease of an implicit layer animation.
    m_scaleAnimation->setEasingCurve(cubicBezierCurve(0.25, 0.1, 0.25, 1));
    // m_scale is thus the size on screen at this moment, and setPressed can turn an unfinished
    // animation round from there.
    connect(m_scaleAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) {
                m_scale = value.toDouble();
                update();
            });
    resize(sizeHint());
}

StackBarButton::~StackBarButton() = default;

void StackBarButton::setIcon(const QString &symbol, double pointSize)
{
    m_iconName = symbol;
    m_iconPointSize = pointSize;
    update();
}

void StackBarButton::setText(const QString &text)
{
    // The text changes sizeHint, so a surrounding layout is told; the button does not resize
    // itself.
    m_text = text;
    updateGeometry();
    update();
}

void StackBarButton::setActionEnabled(bool enabled)
{
    // Disabling drops the hover, and enterEvent ignores a disabled button, so one enabled again
    // under a resting pointer lights up only after the pointer leaves and returns.
    m_isEnabled = enabled;
    if (!enabled)
        m_isHovered = false;
    refreshHighlight();
}

bool StackBarButton::showsLabel() const
{
    return m_style == Style::Text || m_style == Style::TextWithCircleIcon;
}

double StackBarButton::labelWidth() const
{
    if (!showsLabel())
        return 0;
    return std::min(maximumLabelWidth, QFontMetricsF(m_labelFont).horizontalAdvance(m_text));
}

QColor StackBarButton::labelColor() const
{
    return m_isDark ? white(0.85) : black(0.85);
}

QSizeF StackBarButton::fittingSize() const
{
    // A circle with a 40-pt label needs 12 + 23.4 + 40 + 7 = 82.4 pt. A CircleIcon has no inset
    // and takes just 23.4.
    double width = 2 * inset();
    if (showsCircle())
        width += circleDiameter;
    if (showsLabel())
        width += labelWidth() + (showsCircle() ? rowSpacing : 0);
    return {width, buttonHeight};
}

QSize StackBarButton::sizeHint() const
{
    const QSizeF size = fittingSize();
    return {int(std::ceil(size.width())), int(std::ceil(size.height()))};
}

void StackBarButton::applyTheme(bool dark)
{
    m_isDark = dark;
    refreshHighlight();
}

double StackBarButton::buttonOpacity() const
{
    if (m_isEnabled)
        return 1;
    return m_isDark ? 0.35 : 0.58;
}

void StackBarButton::refreshHighlight()
{
    // Press wins over hover, and a disabled button falls back to the resting fill whatever its
    // flags say.
    const bool highlighted = m_isEnabled && (m_isHovered || m_isPressed);
    if (!highlighted)
        m_circleFill = m_circleRestFill;
    else if (m_isPressed)
        m_circleFill = m_isDark ? white(0.2) : black(0.12);
    else
        m_circleFill = m_isDark ? white(0.12) : black(0.07);
    // Without a hover tint the icon tint is left as setIconTint put it; with one, it is
    // overwritten on each refresh.
    if (m_hoverTint)
        m_iconTint = highlighted ? *m_hoverTint : m_baseTint;
    update();
}

void StackBarButton::setPressed(bool pressed)
{
    m_isPressed = pressed;
    refreshHighlight();
    const double target = pressed ? pressedScale : 1;
    m_scaleAnimation->stop();
    if (AccessibilitySettings::reduceMotion() || m_scale == target) {
        m_scale = target;
        update();
        return;
    }
    // Starting from the current scale avoids a jump: a release at 0.95 grows from 0.95 to 1, not
    // from 0.92.
    m_scaleAnimation->setStartValue(m_scale);
    m_scaleAnimation->setEndValue(target);
    m_scaleAnimation->start();
}

void StackBarButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(buttonOpacity());
    const double centreY = height() / 2.0;
    double x = inset();
    if (showsCircle()) {
        const QPointF centre(x + circleDiameter / 2, centreY);
        painter.save();
        // With the origin at the circle's centre, circle and glyph shrink about their middle; the
        // restore leaves the label at full size.
        painter.translate(centre);
        painter.scale(m_scale, m_scale);
        const double radius = circleDiameter / 2;
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_circleFill);
        painter.drawEllipse(QPointF(), radius, radius);
        ChipGlyphs::draw(painter, m_iconName, QPointF(), m_iconPointSize, m_iconTint);
        painter.restore();
        x += circleDiameter + rowSpacing;
    }
    if (showsLabel()) {
        painter.setFont(m_labelFont);
        painter.setPen(labelColor());
        const QRectF box(x, 0, labelWidth(), height());
        const QString shown =
            QFontMetricsF(m_labelFont).elidedText(m_text, Qt::ElideRight, box.width());
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
}

void StackBarButton::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (!m_isEnabled)
        return;
    m_isHovered = true;
    refreshHighlight();
}

void StackBarButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_isHovered = false;
    refreshHighlight();
}

void StackBarButton::mousePressEvent(QMouseEvent *event)
{
    // Other buttons go on to the bar, which opens its menu on a right press.
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // A press while one is still live: the release of that one was lost.
    abandonPress();
    // Global coordinates keep the measured travel right even if the bar itself moves under the
    // pointer.
    m_pressStart = event->globalPosition();
    // Arming comes before the enabled test, and onGestureEnd is not tied to that flag either, so
    // the pair holds if the button is enabled or disabled during the press.
    if (onGestureArm)
        onGestureArm();
    if (m_isEnabled)
        setPressed(true);
}

void StackBarButton::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressStart)
        return;
    const QPointF pointer = event->globalPosition();
    if (!m_pressDragging) {
        const QPointF travel = pointer - *m_pressStart;
        // A travel of (3, 2) is 3.6 pt and stays a click; (3, 3) is 4.2 pt and starts a drag. The
        // move that crosses the threshold reports both the original start and the current pointer.
        if (std::hypot(travel.x(), travel.y()) <= dragThreshold)
            return;
        m_pressDragging = true;
        m_isHovered = false;
        refreshHighlight();
        if (onDragBegin)
            onDragBegin(ScreenSpace::fromQt(*m_pressStart));
    }
    if (onDragUpdate)
        onDragUpdate(ScreenSpace::fromQt(pointer));
}

void StackBarButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_pressStart) {
        event->ignore();
        return;
    }
    // Cleared before the callbacks run: if one of them hides the button, hideEvent finds no live
    // press and does not end the gesture twice.
    m_pressStart.reset();
    if (onGestureEnd)
        onGestureEnd();
    setPressed(false);
    if (std::exchange(m_pressDragging, false)) {
        if (onDragEnd)
            onDragEnd(ScreenSpace::fromQt(event->globalPosition()));
        return;
    }
    // A press near the edge can be released outside the button without reaching the drag
    // threshold; that cancels the click.
    if (m_isEnabled && QRectF(rect()).contains(event->position()) && onPress)
        onPress();
}

// A hidden widget never gets its release: the press ends here, so the count it raised on arming
// comes down.
void StackBarButton::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_isHovered = false;
    abandonPress();
}

// Ends a press whose release will not come. A drag under way is only reported lost; the stack
// drag ends it itself.
void StackBarButton::abandonPress()
{
    if (!m_pressStart)
        return;
    m_pressStart.reset();
    const bool wasDragging = std::exchange(m_pressDragging, false);
    if (onGestureEnd)
        onGestureEnd();
    setPressed(false);
    if (wasDragging && onDragLost)
        onDragLost();
}

bool StackBarButton::accessibilityPress()
{
    // Runs the click action without arming a gesture or showing the pressed look. An enabled
    // button returns true even when no action is set.
    if (!m_isEnabled)
        return false;
    if (onPress)
        onPress();
    return true;
}
