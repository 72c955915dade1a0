/*
 * Draws a header button entirely by itself: applyColors() picks fill, border and text from the
 * tokens according to prominence, and paintEvent() uses them. Until applyColors() has run the
 * colours are unset. Dimming changes only the painter's opacity, not the enabled state, so a
 * dimmed button still takes clicks.
 */
#include "objects/code/viewer/CodeHeaderButton.h"

#include "model/appearance/EditorColorTokens.h"
#include "model/values/AssignIfChanged.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGraphicsDropShadowEffect>

CodeHeaderButton::CodeHeaderButton(const QString &title, bool prominent, QWidget *parent)
    : QAbstractButton(parent), m_prominent(prominent)
{
    setText(title);
    setAccessibleName(title);
    setCursor(Qt::PointingHandCursor);
    // Reached with Tab only; a click does not take the focus from the widget that has it.
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(sizeHint());
}

void CodeHeaderButton::applyColors(const EditorColorTokens &tokens, const QColor &themeText)
{
    m_fill = (m_prominent ? tokens.saveButtonBackground : tokens.toolbarButtonBackground).toQColor();
    m_border = (m_prominent ? tokens.dividerStrong : tokens.divider).toQColor();
    m_text = m_prominent ? tokens.saveButtonText.toQColor() : tokens.primaryText.toQColor();
    if (!m_prominent)
        m_text.setAlphaF(0.9);
    if (m_prominent) {
        // The effect is made once and then reused, so later calls only change its colour. The
        // button owns it after setGraphicsEffect().
        auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(graphicsEffect());
        if (!shadow) {
            shadow = new QGraphicsDropShadowEffect(this);
            shadow->setBlurRadius(7);
            shadow->setOffset(0, 3);
            setGraphicsEffect(shadow);
        }
        QColor shade = themeText;
        shade.setAlphaF(0.22);
        shadow->setColor(shade);
    }
    update();
}

void CodeHeaderButton::setDrawnOpacity(double opacity)
{
    if (assignIfChanged(m_opacity, opacity))
        update();
}

void CodeHeaderButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(m_opacity);
    painter.setPen(QPen(m_border, 1));
    painter.setBrush(m_fill);
    // The half-pixel inset keeps the one-pixel border within the widget, where it would otherwise
    // be cut off.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
    QFont font = this->font();
    font.setPointSizeF(14);
    font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    painter.setPen(m_text);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}
