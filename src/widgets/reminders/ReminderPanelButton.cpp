/*
 * Paints a title, with a symbol before it if one is set, centred on a body that is ringMargin
 * smaller than the widget on each side. The setters store what paintEvent reads, and hover is a
 * plain flag, so entering or leaving changes the fill without a fade. setColors supplies the fill
 * and text colours and belongs before the first paint.
 */
#include "widgets/reminders/ReminderPanelButton.h"

#include "widgets/buttons/MenuButtonPressStyle.h"
#include "widgets/glyphs/SymbolRegistry.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

constexpr double cellRadius = 10;
constexpr double cellSymbolSide = 13;
constexpr double cellSymbolGap = 6;
constexpr double cellPadding = 14;

} // namespace

ReminderPanelButton::ReminderPanelButton(const QString &title, Scheduler &scheduler,
                                         QWidget *parent)
    : QAbstractButton(parent), m_press(new MenuButtonPressStyle(*this, scheduler))
{
    setText(title);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ReminderPanelButton::setColors(const QColor &fill, const QColor &hoverFill, const QColor &text)
{
    m_fill = fill;
    m_hoverFill = hoverFill;
    m_text = text;
    update();
}

void ReminderPanelButton::setTitleWeight(QFont::Weight weight)
{
    QFont font = this->font();
    font.setWeight(weight);
    setFont(font);
}

void ReminderPanelButton::setFocusRing(const QColor &ring)
{
    // Setting the same colour again costs no repaint.
    if (m_ring == ring)
        return;
    m_ring = ring;
    update();
}

QSize ReminderPanelButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    double width = metrics.horizontalAdvance(text()) + 2 * cellPadding;
    if (!m_symbol.isEmpty())
        width += cellSymbolSide + cellSymbolGap;
    // A title 60 wide with a symbol needs 60 + 28 + 19 = 107; the ring margins make it 115, and
    // the default minimum body gives a height of 44 + 8 = 52.
    const int bodyWidth = std::max(int(std::ceil(width)), m_minimumBody.width());
    return {bodyWidth + 2 * ringMargin, m_minimumBody.height() + 2 * ringMargin};
}

void ReminderPanelButton::enterEvent(QEnterEvent *event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void ReminderPanelButton::leaveEvent(QEvent *event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void ReminderPanelButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(rect()).adjusted(ringMargin, ringMargin, -ringMargin, -ringMargin);
    if (m_ring.alpha() > 0) {
        // The 2-wide pen, centred 3 outside the body, covers 2 to 4 and so just fills the margin
        // of 4. It is drawn before the press style is applied, so the ring does not shrink with
        // the body.
        painter.setPen(QPen(m_ring, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(body.adjusted(-3, -3, 3, 3), cellRadius + 2, cellRadius + 2);
    }
    m_press->apply(painter);
    QPainterPath shape;
    shape.addRoundedRect(body, cellRadius, cellRadius);
    // A disabled button keeps the plain fill even while m_hovered is set.
    painter.fillPath(shape, m_hovered && isEnabled() ? m_hoverFill : m_fill);
    const QFontMetrics metrics(font());
    double contentWidth = metrics.horizontalAdvance(text());
    if (!m_symbol.isEmpty())
        contentWidth += cellSymbolSide + cellSymbolGap;
    double x = body.center().x() - contentWidth / 2;
    if (!m_symbol.isEmpty()) {
        SymbolRegistry::draw(
            painter, m_symbol,
            QRectF(x, body.center().y() - cellSymbolSide / 2, cellSymbolSide, cellSymbolSide),
            m_text);
        x += cellSymbolSide + cellSymbolGap;
    }
    painter.setPen(m_text);
    painter.setFont(font());
    painter.drawText(QRectF(x, body.top(), body.right() - x, body.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}
