/*
 * Keeps the full text and font apart from what the label displays, so each resize fits from the
 * originals and a widened label can grow its text back.
 */
#include "widgets/ShrinkingLabel.h"

#include "widgets/FittedText.h"

#include <QtGui/QFontMetricsF>
#include <cmath>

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
    // Measured from the full text at full size; using the fitted result would make a shrunken
    // label ask for ever less room.
    const QFontMetricsF metrics(m_font);
    return QSize(int(std::ceil(metrics.horizontalAdvance(m_text))),
                 int(std::ceil(metrics.height())));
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
    const FittedText fitted = FittedText::fit(m_text, m_font, width(), m_minimumScale);
    setFont(fitted.font);
    setText(fitted.text);
}
