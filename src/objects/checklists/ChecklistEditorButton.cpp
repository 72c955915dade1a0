/*
 * Paints a flat button from a look that its owner hands over, and decides which clicks count. A
 * new look is stored and repainted. Availability is kept apart from Qt's enabled state: it steers
 * the cursor and the hit test, while painting reads the look alone, so an owner that wants an
 * unavailable button dimmed has to set a look for it.
 */
#include "objects/checklists/ChecklistEditorButton.h"

#include "widgets/CursorOnHover.h"

#include <QtGui/QPainter>

ChecklistEditorButton::ChecklistEditorButton(QWidget *parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    CursorOnHover::install(*this, Qt::PointingHandCursor);
}

void ChecklistEditorButton::setLook(const Look &look)
{
    m_look = look;
    update();
}

void ChecklistEditorButton::setAvailable(bool available)
{
    m_available = available;
    CursorOnHover::install(*this, available ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// QAbstractButton asks this before it treats a press as its own, so answering false here is what
// makes an unavailable but still enabled button ignore clicks.
bool ChecklistEditorButton::hitButton(const QPoint &position) const
{
    return m_available && rect().contains(position);
}

void ChecklistEditorButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on every side, so that the one pixel wide outline, which is centred on its
    // path, lies wholly inside the widget.
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // A 26 by 26 button has bounds of 25 by 25, so a negative corner radius becomes 12.5, a full
    // circle.
    const double radius = m_look.cornerRadius < 0 ? std::min(bounds.width(), bounds.height()) / 2
                                                  : m_look.cornerRadius;
    if (m_look.fill.isValid()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_look.fill);
        painter.drawRoundedRect(bounds, radius, radius);
    }
    if (m_look.outline.isValid()) {
        painter.setPen(QPen(m_look.outline, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(bounds, radius, radius);
    }

    // Glyph and text side by side, centred together.
    const QFontMetricsF metrics(m_look.font);
    const double glyphWidth = m_look.glyph ? m_look.glyphPoints : 0;
    const double textWidth = m_look.text.isEmpty() ? 0 : metrics.horizontalAdvance(m_look.text);
    // The gap counts only between two parts. A 13 point glyph beside a text 40 wide makes 13 + 7 +
    // 40 = 60, so drawing starts 30 left of the centre; a lone glyph is centred by itself.
    const double gap = glyphWidth > 0 && textWidth > 0 ? 7 : 0;
    double x = bounds.center().x() - (glyphWidth + gap + textWidth) / 2;
    if (m_look.glyph) {
        ChecklistEditorGlyphs::paint(painter, *m_look.glyph,
                                     QRectF(x, bounds.top(), glyphWidth, bounds.height()),
                                     m_look.foreground, m_look.glyphPoints, m_look.boldGlyph);
        x += glyphWidth + gap;
    }
    if (textWidth > 0) {
        painter.setFont(m_look.font);
        painter.setPen(m_look.foreground);
        // One unit wider than measured, so that rounding does not clip the last letter.
        painter.drawText(QRectF(x, bounds.top(), textWidth + 1, bounds.height()),
                         Qt::AlignVCenter | Qt::AlignLeft, m_look.text);
    }
}
