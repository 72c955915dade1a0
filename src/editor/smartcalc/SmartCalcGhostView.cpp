/*
 * Draws one offer as faint text over the note and turns a press and release on it into a call of
 * onClick. configure sets text, style and interactivity, and rebuild sizes the widget to the text
 * plus a margin. The mouse handlers keep the hovered and pressed flags, which drawnOpacity turns
 * into the strength used by paintEvent.
 */
#include "editor/smartcalc/SmartCalcGhostView.h"

#include "editor/smartcalc/SmartCalcGhostAccessible.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <cmath>

SmartCalcGhostView::SmartCalcGhostView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    SmartCalcGhostAccessible::install();
}

// Set onClick before calling this: whether the ghost takes the mouse, and which cursor it shows,
// is read from it here. Hover and press survive a restyle while the ghost stays actionable.
void SmartCalcGhostView::configure(const QString &text, const QFont &font, const QColor &color,
                                   bool softError, double opacity)
{
    m_text = text;
    m_font = font;
    m_color = color;
    m_opacity = opacity;
    if (softError) {
        m_actionable = m_hovered = m_pressed = false;
    } else {
        m_actionable = bool(onClick);
        if (!m_actionable)
            m_hovered = m_pressed = false;
    }
    // A hint is only read: the click goes to the text under it.
    setAttribute(Qt::WA_TransparentForMouseEvents, !onClick);
    setCursor(onClick ? Qt::PointingHandCursor : Qt::IBeamCursor);
    rebuild();
}

double SmartCalcGhostView::drawnOpacity() const
{
    // A press outranks a hover instead of adding to it, and the sum is capped.
    const double boost = m_pressed ? pressedBoost : m_hovered ? hoveredBoost : 0;
    return std::min(m_opacity + boost, highestOpacity);
}

void SmartCalcGhostView::rebuild()
{
    const QSizeF size = QFontMetricsF(m_font).size(Qt::TextSingleLine, m_text);
    // Rounded up so the last glyph is not cut: 41.2 by 16.5 becomes 42 by 17.
    m_measuredSize = QSize(int(std::ceil(size.width())), int(std::ceil(size.height())));
    resize(m_measuredSize.width() + 2 * horizontalSlop, m_measuredSize.height() + 2 * verticalSlop);
    update();
}

void SmartCalcGhostView::placeText(const QPoint &topLeft)
{
    // Takes the text's corner, not the widget's; the offset must match the one in textRect.
    move(topLeft - QPoint(horizontalSlop, verticalSlop));
}

QRect SmartCalcGhostView::textRect() const
{
    return QRect(QPoint(horizontalSlop, verticalSlop), m_measuredSize);
}

void SmartCalcGhostView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QColor color = m_color;
    // The colour's own alpha is kept as a factor: opacity 0.5 with alpha 0.8 draws at 0.4.
    color.setAlphaF(float(drawnOpacity() * m_color.alphaF()));
    painter.setFont(m_font);
    painter.setPen(color);
    painter.drawText(textRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_text);
}

void SmartCalcGhostView::enterEvent(QEnterEvent *)
{
    if (!m_actionable)
        return;
    m_hovered = true;
    update();
}

void SmartCalcGhostView::leaveEvent(QEvent *)
{
    // During a press mouseMoveEvent decides the hover, since the widget holds the mouse until
    // release.
    if (!m_actionable || m_pressed)
        return;
    m_hovered = false;
    update();
}

void SmartCalcGhostView::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    if (!suggestion || !onClick)
        return;
    m_pressed = true;
    update();
}

void SmartCalcGhostView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_actionable || !(event->buttons() & Qt::LeftButton))
        return;
    const bool inside = rect().contains(event->position().toPoint());
    // Dragging off the ghost disarms the click, and dragging back on arms it again.
    m_pressed = m_hovered = inside;
    update();
}

void SmartCalcGhostView::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint point = event->position().toPoint();
    // Read before the flag is cleared. The margin counts for the click, while the hover below
    // needs the text itself.
    const bool fire = m_pressed && rect().contains(point);
    m_pressed = false;
    m_hovered = textRect().contains(point);
    update();
    if (fire && suggestion && onClick) {
        // The click may remove this ghost: keep what it needs.
        const auto handler = onClick;
        const SmartCalc::Suggestion accepted = *suggestion;
        handler(accepted);
    }
}

QString SmartCalcGhostView::accessibleResultText(const QString &text)
{
    QString trimmed = text.trimmed();
    for (const QString &prefix : {QStringLiteral("\u2192 "), QStringLiteral("\u2192"),
                                 QStringLiteral("= "), QStringLiteral("=")}) {
        // Only one prefix is taken off: "== 3" becomes "= 3".
        if (trimmed.startsWith(prefix))
            return trimmed.mid(prefix.size()).trimmed();
    }
    return trimmed;
}
