/*
 * Draws a button as plain text whose opacity alone shows hover and emphasis. The font chosen in
 * the constructor feeds both sizeHint and the painting, and the enter and leave events end in
 * setHovering, which repaints.
 */
#include "settings/onboarding/TourTextButton.h"

#include "model/values/AssignIfChanged.h"

#include <QtCore/QTimer>
#include <QtGui/QPainter>

namespace {

QFont buttonFont(bool emphasized)
{
    QFont font;
    font.setPixelSize(13);
    font.setWeight(emphasized ? QFont::DemiBold : QFont::Normal);
    return font;
}

} // namespace

TourTextButton::TourTextButton(const QString &title, bool emphasized, QWidget *parent)
    : QAbstractButton(parent), m_emphasized(emphasized)
{
    setText(title);
    setFont(buttonFont(emphasized));
    setCursor(Qt::PointingHandCursor);
    // Clicking the button leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
}

QSize TourTextButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    // Text 40 wide gives a width of 52 when emphasised and 46 otherwise.
    const int sides = m_emphasized ? 6 : 3;
    return {metrics.horizontalAdvance(text()) + 2 * sides, metrics.height() + 6};
}

void TourTextButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    double alpha = m_hovering ? 0.85 : 0.55;
    if (m_emphasized)
        alpha = m_hovering ? 1.0 : 0.95;
    QColor colour(Qt::white);
    colour.setAlphaF(float(alpha));
    painter.setPen(colour);
    painter.drawText(rect(), Qt::AlignCenter, text());
}

// Hover is stored on the next turn, as the pointer's crossings arrive in bursts.
void TourTextButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    // With this as context the call is dropped if the button is destroyed first. An enter and a
    // leave in one burst run in order, so the last one decides.
    QTimer::singleShot(0, this, [this] { setHovering(true); });
}

void TourTextButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    QTimer::singleShot(0, this, [this] { setHovering(false); });
}

void TourTextButton::setHovering(bool hovering)
{
    if (assignIfChanged(m_hovering, hovering))
        update();
}
