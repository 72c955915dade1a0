/*
 * Shows text as large as its width allows, stepping the font down and eliding what still does not
 * fit. The full text and font are kept apart from what QLabel holds, so a new text or width is
 * fitted from the originals and a widened label grows back.
 */
#include "popover/noteinfo/ShrinkingLabel.h"

#include <QtGui/QFontMetricsF>

ShrinkingLabel::ShrinkingLabel(const QFont &font, double minimumScale, QWidget *parent)
    : QLabel(parent), m_font(font), m_minimumScale(minimumScale)
{
    setAlignment(Qt::AlignCenter);
    setFont(m_font);
}

void ShrinkingLabel::setFullText(const QString &text)
{
    if (text == m_text && !QLabel::text().isEmpty())
        return;
    m_text = text;
    fit();
}

QSize ShrinkingLabel::sizeHint() const
{
    // Measured from the full text at the full size, so shrinking or eliding does not narrow the
    // hint.
    const QFontMetricsF metrics(m_font);
    return QSize(int(std::ceil(metrics.horizontalAdvance(m_text))), int(std::ceil(metrics.height())));
}

QSize ShrinkingLabel::minimumSizeHint() const
{
    return QSize(0, sizeHint().height());
}

void ShrinkingLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fit();
}

void ShrinkingLabel::fit()
{
    const double available = std::max(1, width());
    QFont font = m_font;
    const double full = m_font.pointSizeF();
    // Half-point steps down to the smallest size allowed, then the ellipsis.
    for (double size = full; size >= full * m_minimumScale; size -= 0.5) {
        // With a 12-point font and a scale of 0.9, the sizes tried are 12, 11.5 and 11.
        font.setPointSizeF(size);
        if (QFontMetricsF(font).horizontalAdvance(m_text) <= available)
            break;
    }
    if (font.pointSizeF() < full * m_minimumScale)
        font.setPointSizeF(full * m_minimumScale);
    setFont(font);
    setText(QFontMetricsF(font).elidedText(m_text, Qt::ElideRight, available));
}
