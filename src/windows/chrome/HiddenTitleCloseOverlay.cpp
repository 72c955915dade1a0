/*
 * Shows a close glyph over a note and fades it in and out as the inputs change. setInputs picks
 * the animation and places the widget, paintEvent draws at the fader's current value, and the
 * mouse handlers go by the fader's target instead. The glyph's position is computed in the
 * parent's coordinates by glyphRect, which both placing and painting use, so the two agree.
 */
#include "windows/chrome/HiddenTitleCloseOverlay.h"

#include "widgets/glyphs/CloseButtonGlyphs.h"
#include "widgets/opacity/OpacityFader.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <cmath>

namespace {

constexpr double glyphSide = 15.2;
constexpr double topPadding = 10.05;
constexpr double trailingPadding = 14.6125; // badges on the left: the glyph sits on the right
constexpr double leadingPadding = 16.6125;

} // namespace

HiddenTitleCloseOverlay::HiddenTitleCloseOverlay(std::function<void()> onClose, QWidget *parent)
    : QWidget(parent), m_onClose(std::move(onClose)), m_fader(new OpacityFader(0, this))
{
    setAttribute(Qt::WA_NoSystemBackground);
    setCursor(Qt::ArrowCursor);
    setAccessibleName(tr("Close Note"));
    connect(m_fader, &OpacityFader::valueChanged, this, qOverload<>(&QWidget::update));
    place();
}

void HiddenTitleCloseOverlay::setInputs(const Inputs &inputs)
{
    if (inputs == m_inputs)
        return;
    const Inputs old = m_inputs;
    m_inputs = inputs;
    const double target = shows(inputs) ? 1 : 0;
    // The order settles changes that come together: the start or end of a drag decides the timing
    // even if hover flips too. When neither changed but the target did, the glyph jumps without a
    // fade.
    if (inputs.dragging && !old.dragging)
        m_fader->animateTo(target, 140, QEasingCurve::OutQuad);
    else if (!inputs.dragging && old.dragging)
        m_fader->animateTo(target, 550, QEasingCurve::OutQuad, 100);
    else if (inputs.hovered != old.hovered)
        m_fader->animateTo(target, 160, QEasingCurve::OutQuad);
    else if (target != m_fader->target())
        m_fader->jumpTo(target);
    place();
    update();
}

double HiddenTitleCloseOverlay::glyphOpacity() const
{
    return m_fader->value();
}

double HiddenTitleCloseOverlay::targetOpacity() const
{
    return m_fader->target();
}

QRectF HiddenTitleCloseOverlay::glyphRect(double noteWidth, bool badgesOnLeft)
{
    // In a note 300 wide the glyph starts at x = 270.1875 with the badges on the left, and at
    // 16.6125 otherwise.
    const double x = badgesOnLeft ? noteWidth - trailingPadding - glyphSide : leadingPadding;
    return {x, topPadding, glyphSide, glyphSide};
}

void HiddenTitleCloseOverlay::place()
{
    if (!parentWidget())
        return;
    const QRectF glyph = glyphRect(parentWidget()->width(), m_inputs.badgesOnLeft);
    // Widgets sit on whole pixels, so the rectangle grows outwards: x from 16.6125 to 31.8125 and
    // y from 10.05 to 25.25 become a 16 by 16 widget at (16, 10). paintEvent then draws the glyph
    // at (0.6125, 0.05) inside it.
    setGeometry(glyph.toAlignedRect());
}

void HiddenTitleCloseOverlay::resizeEvent(QResizeEvent *)
{
    update();
}

void HiddenTitleCloseOverlay::paintEvent(QPaintEvent *)
{
    if (m_fader->value() <= 0 || !parentWidget())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_fader->value());
    // The glyph's exact place within this pixel-aligned widget.
    const QRectF glyph = glyphRect(parentWidget()->width(), m_inputs.badgesOnLeft)
                             .translated(-QPointF(geometry().topLeft()));
    CloseButtonGlyphs::drawStyle(painter, m_inputs.style, m_inputs.tint.toQColor(), glyph);
}

// Going by the target makes the glyph clickable as soon as it starts to appear, and lets clicks
// through as soon as it starts to fade.
void HiddenTitleCloseOverlay::mousePressEvent(QMouseEvent *event)
{
    // A visible glyph keeps the click for itself; a hidden one lets the paper start a drag.
    if (event->button() == Qt::LeftButton && m_fader->target() > 0)
        event->accept();
    else
        event->ignore();
}

// Letting go outside the widget does not close the note, so a press can be taken back by dragging
// off the glyph.
void HiddenTitleCloseOverlay::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a visible glyph closes the note.
    if (event->button() == Qt::LeftButton && m_fader->target() > 0 &&
        rect().contains(event->position().toPoint()) && m_onClose)
        m_onClose();
}
