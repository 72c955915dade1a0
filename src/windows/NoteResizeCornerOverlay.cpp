/*
 * Draws a small accent dot in the note's corner and turns a left press there into a window resize.
 * New inputs steer one fader, whose value sets both the dot's paint opacity and the pulse layer's
 * scale, so the two fade together. A press first offers the drag to the callback; if that
 * declines, the move events resize the window by hand until the button is released.
 */
#include "windows/NoteResizeCornerOverlay.h"

#include "windows/OpacityFader.h"
#include "windows/PulsingHighlightLayer.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>

NoteResizeCornerOverlay::NoteResizeCornerOverlay(std::function<bool()> beginResize, QWidget *parent)
    : QWidget(parent), m_beginResize(std::move(beginResize)), m_fader(new OpacityFader(0, this))
{
    setAttribute(Qt::WA_NoSystemBackground);
    setFixedSize(side, side);
    setCursor(Qt::SizeFDiagCursor);
    setAccessibleName(tr("Resize Note"));
    connect(m_fader, &OpacityFader::valueChanged, this, [this] {
        if (m_pulse)
            m_pulse->setOpacityScale(m_fader->value());
        update();
    });
}

void NoteResizeCornerOverlay::setInputs(const Inputs &inputs)
{
    if (inputs == m_inputs)
        return;
    // The old copy is needed below to tell whether the hover itself changed, after m_inputs has
    // been replaced.
    const Inputs old = m_inputs;
    m_inputs = inputs;
    if (inputs.pulsing && !m_pulse) {
        m_pulse = new PulsingHighlightLayer(inputs.accent, {15, 0.16, 0.62, 0.8}, this);
        m_pulse->setGeometry(2, 2, 30, 30);
        m_pulse->setOpacityScale(m_fader->value());
        m_pulse->show();
    } else if (!inputs.pulsing && m_pulse) {
        delete m_pulse;
        m_pulse = nullptr;
    }
    if (m_pulse)
        m_pulse->setColor(inputs.accent);
    // Hover or pulsing alone is enough for full opacity. Only a hover change is animated; when
    // just the pulse or the accent changes, the fader jumps to its target.
    const double target = inputs.cornerHovered || inputs.pulsing ? 1 : 0;
    if (inputs.cornerHovered != old.cornerHovered)
        m_fader->animateTo(target, 180, QEasingCurve::InOutQuad);
    else
        m_fader->jumpTo(target);
    update();
}

double NoteResizeCornerOverlay::cornerOpacity() const
{
    return m_fader->value();
}

double NoteResizeCornerOverlay::targetOpacity() const
{
    return m_fader->target();
}

void NoteResizeCornerOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_fader->value());
    // A near-invisible fill keeps the corner a hit area without showing a colour.
    painter.fillRect(rect(), QColor(0, 0, 0, 3));
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_inputs.accent.withAlpha(0.26).toQColor());
    painter.drawEllipse(QRectF(10, 10, 14, 14));
}

void NoteResizeCornerOverlay::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !m_beginResize)
        return;
    if (!m_beginResize())
        m_manualResize = std::pair(event->globalPosition().toPoint(), window()->size());
}

void NoteResizeCornerOverlay::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_manualResize || !(event->buttons() & Qt::LeftButton))
        return;
    const auto &[grab, size] = *m_manualResize;
    // Measured from the press, not from the last move, so clamped steps do not add up: a grab at
    // (500, 400) and a pointer at (520, 390) give the starting size plus 20 and minus 10.
    const QPoint moved = event->globalPosition().toPoint() - grab;
    window()->resize(size + QSize(moved.x(), moved.y())); // clamped to the window's limits
}

void NoteResizeCornerOverlay::mouseReleaseEvent(QMouseEvent *)
{
    m_manualResize.reset();
}
