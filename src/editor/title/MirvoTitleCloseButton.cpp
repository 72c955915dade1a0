/*
 * Turns mouse, context-menu and accessibility input into its owner's callbacks and paints a close
 * glyph whose strength follows a few state flags. A left press sets m_pressed and m_pressOrigin, a
 * move past the threshold trades that press for m_dragOrigin, and the release then either ends the
 * drag or clicks. The flag setters repaint only on a change. At paint time two alphas multiply:
 * the state's, put into the colour, and the owner's fade, held by m_alpha and applied as painter
 * opacity. The callbacks are optional, so each is tested before it is called.
 */
#include "editor/title/MirvoTitleCloseButton.h"

#include "editor/ChromeDragPhase.h"
#include "widgets/glyphs/CloseButtonGlyphs.h"
#include "widgets/opacity/OpacityFader.h"

#include <QtGui/QCursor>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <cmath>

namespace {

constexpr double compactGlyphSide = 6.325;

// Growth on each side as a fraction of the compact glyph's whole side, not of its half; glyphRect
// adds it once per edge.
double compactGrowth(CloseButtonXStyle style)
{
    switch (style) {
    case CloseButtonXStyle::CrissCross:
        return 0.22;
    case CloseButtonXStyle::Pixel:
        return 0.08;
    default:
        return 0.3;
    }
}

// Positive values shrink the glyph rectangle on all four edges and negative ones push it outwards:
// on 17 by 17 bounds Pixel leaves 15 by 15 and Heart makes 21 by 21.
double boundsInset(CloseButtonXStyle style)
{
    switch (style) {
    case CloseButtonXStyle::Rounded:
        return -0.5;
    case CloseButtonXStyle::Pixel:
        return 1;
    case CloseButtonXStyle::Square:
        return 0.83;
    case CloseButtonXStyle::Heart:
        return -2;
    default:
        return 0;
    }
}

} // namespace

MirvoTitleCloseButton::MirvoTitleCloseButton(QWidget *parent)
    : QWidget(parent), m_tint(palette().color(QPalette::WindowText)),
      m_alpha(new OpacityFader(1, this))
{
    setObjectName(QStringLiteral("title-close-button"));
    setAccessibleName(tr("Close Note"));
    setAccessibleDescription(tr("Closes this note window"));
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(int(side), int(side));
    connect(m_alpha, &OpacityFader::valueChanged, this, qOverload<>(&QWidget::update));
}

void MirvoTitleCloseButton::setTint(const QColor &tint)
{
    if (std::exchange(m_tint, tint) != tint)
        update();
}

void MirvoTitleCloseButton::setXStyle(CloseButtonXStyle style)
{
    if (std::exchange(m_xStyle, style) != style)
        update();
}

void MirvoTitleCloseButton::setCompactGlyph(bool compact)
{
    if (std::exchange(m_compactGlyph, compact) != compact)
        update();
}

void MirvoTitleCloseButton::setForceHovering(bool force)
{
    if (std::exchange(m_forceHovering, force) != force)
        update();
}

void MirvoTitleCloseButton::setHovering(bool hovering)
{
    if (std::exchange(m_hovering, hovering) != hovering)
        update();
}

void MirvoTitleCloseButton::setPressed(bool pressed)
{
    if (std::exchange(m_pressed, pressed) != pressed)
        update();
}

double MirvoTitleCloseButton::stateAlpha() const
{
    if (m_pressed)
        return pressedAlpha;
    return m_hovering || m_forceHovering ? hoveredAlpha : restingAlpha;
}

QRectF MirvoTitleCloseButton::glyphRect(const QRectF &bounds, CloseButtonXStyle style,
                                        bool compact)
{
    if (compact) {
        // Only the centre of the bounds counts here. CrissCross grows by 0.22 * 6.325 = 1.39, so
        // half is 3.16 + 1.39 = 4.55 and the rectangle is about 9.1 on a side.
        const double grow = compactGrowth(style) * compactGlyphSide;
        const double half = compactGlyphSide / 2 + grow;
        return QRectF(bounds.center().x() - half, bounds.center().y() - half, 2 * half, 2 * half);
    }
    const double inset = boundsInset(style);
    return bounds.adjusted(inset, inset, -inset, -inset);
}

double MirvoTitleCloseButton::alphaValue() const
{
    return m_alpha->value();
}

double MirvoTitleCloseButton::alphaTarget() const
{
    return m_alpha->target();
}

void MirvoTitleCloseButton::setAlphaValue(double alpha)
{
    m_alpha->jumpTo(alpha);
}

void MirvoTitleCloseButton::animateAlpha(double target, double seconds)
{
    m_alpha->animateTo(target, int(std::lround(seconds * 1000)), QEasingCurve::InOutQuad);
}

QPoint MirvoTitleCloseButton::pointer() const
{
    return pointerLocation ? pointerLocation() : QCursor::pos();
}

// Measures hover afresh instead of relying on enter and leave events. Hidden, suppressed or with
// the pointer elsewhere, it also drops a press, so the release that follows does not click.
void MirvoTitleCloseButton::syncHoverState()
{
    const QWidget *window = this->window();
    const bool canHover = window && window->isVisible() && isVisible() &&
                          !(isHoverSuppressedInStack && isHoverSuppressedInStack());
    const bool inside = canHover && rect().contains(mapFromGlobal(pointer()));
    setHovering(inside);
    if (!inside)
        setPressed(false);
}

bool MirvoTitleCloseButton::requestStyleMenu()
{
    // The anchor lies 10 below the bottom edge, at y = 27 for the 17-high button.
    const bool shown = showStyleMenu && showStyleMenu(QPointF(0, height() + 10));
    if (shown)
        syncHoverState();
    return shown;
}

bool MirvoTitleCloseButton::accessibilityPerformPress()
{
    if (!onClick)
        return false;
    onClick();
    return true;
}

bool MirvoTitleCloseButton::accessibilityPerformShowMenu()
{
    return requestStyleMenu();
}

void MirvoTitleCloseButton::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    if (!(isHoverSuppressedInStack && isHoverSuppressedInStack()))
        setHovering(true);
}

void MirvoTitleCloseButton::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    setHovering(false);
    if (!m_dragOrigin)
        setPressed(false);
}

void MirvoTitleCloseButton::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    // When no menu shows, a Ctrl-click carries on as an ordinary press.
    if (event->modifiers().testFlag(Qt::ControlModifier) && requestStyleMenu())
        return;
    setPressed(true);
    m_pressOrigin = event->globalPosition();
}

void MirvoTitleCloseButton::mouseMoveEvent(QMouseEvent *event)
{
    event->accept();
    const QPointF global = event->globalPosition();
    if (m_dragOrigin) {
        if (onWindowDrag)
            onWindowDrag(ChromeDragPhase::moved(
                QSizeF(global.x() - m_dragOrigin->x(), global.y() - m_dragOrigin->y())));
        return;
    }
    // The straight distance must exceed 4: a move of (4, 0) is still a click, while (3, 3), at
    // about 4.24, is a drag.
    if (!m_pressed || std::hypot(global.x() - m_pressOrigin.x(), global.y() - m_pressOrigin.y()) <=
                          dragThreshold)
        return;
    // Cleared before the stack check, because a stack member returns there and its release must
    // find no press left.
    setPressed(false);
    if (isStackMember && isStackMember())
        return;
    // Offsets count from here, not from the press, so the window does not jump by the threshold:
    // pressed at x 100 and begun at 105, a move to 110 reports 5.
    m_dragOrigin = global;
    if (onWindowDrag)
        onWindowDrag(ChromeDragPhase::began());
}

void MirvoTitleCloseButton::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    if (event->button() != Qt::LeftButton)
        return;
    if (std::exchange(m_dragOrigin, std::nullopt)) {
        if (onWindowDrag)
            onWindowDrag(ChromeDragPhase::ended());
        return;
    }
    // m_pressed is written directly here, so the repaint has to be asked for. It is cleared before
    // onClick runs.
    const bool wasPressed = std::exchange(m_pressed, false);
    update();
    // A release may miss the button by up to 4 on each side: x from -4 to 21 still clicks.
    const QRectF slop = QRectF(rect()).adjusted(-releaseSlop, -releaseSlop, releaseSlop, releaseSlop);
    if (wasPressed && slop.contains(event->position()) && onClick)
        onClick();
}

void MirvoTitleCloseButton::contextMenuEvent(QContextMenuEvent *event)
{
    if (requestStyleMenu())
        event->accept();
    else
        event->ignore();
}

void MirvoTitleCloseButton::paintEvent(QPaintEvent *)
{
    if (m_alpha->value() <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_alpha->value());
    QColor colour = m_tint;
    // This replaces any alpha the tint itself carried.
    colour.setAlphaF(float(stateAlpha()));
    const QRectF bounds(rect());
    const QRectF glyph = glyphRect(bounds, m_xStyle, m_compactGlyph);
    // The glyph rectangle already holds each style's own inset.
    if (m_xStyle == CloseButtonXStyle::Pixel)
        CloseButtonGlyphs::drawPixel(painter, colour, glyph, m_compactGlyph ? 1.0 : 0.98);
    else if (m_xStyle == CloseButtonXStyle::Heart)
        CloseButtonGlyphs::drawHeart(painter, colour, glyph);
    else
        CloseButtonGlyphs::drawStyle(painter, m_xStyle, colour, glyph);
}
