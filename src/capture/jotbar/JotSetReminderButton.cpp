/*
 * Sizes and paints a button as a filled, outlined capsule around its text, leaving clicks to
 * QAbstractButton. The palette is copied at construction and not replaced later. sizeHint and
 * paintEvent share setReminderFont, so the measured text is the drawn one.
 */
#include "capture/jotbar/JotSetReminderButton.h"

#include "platform/desktop/fonts/Fonts.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace {

constexpr double setHorizontalPadding = 12.495;
constexpr double setVerticalPadding = 6.2475;
constexpr double setStrokeWidth = 0.669375;

QFont setReminderFont()
{
    return Fonts::system(11.6025, QFont::DemiBold);
}

} // namespace

JotSetReminderButton::JotSetReminderButton(const JotBarAccentPalette &palette, QWidget *parent)
    : QAbstractButton(parent), m_palette(palette)
{
    setText(tr("Set reminder"));
    setAccessibleDescription(tr("Set the selected reminder time"));
    // A click leaves the keyboard focus where it was, and Tab passes the button by.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize JotSetReminderButton::sizeHint() const
{
    const QSizeF textSize = QFontMetricsF(setReminderFont()).size(Qt::TextSingleLine, text());
    // Rounded up so the text keeps its full padding: 76.3 wide gives 76.3 + 24.99 = 101.29, so
    // 102.
    return {int(std::ceil(textSize.width() + 2 * setHorizontalPadding)),
            int(std::ceil(textSize.height() + 2 * setVerticalPadding))};
}

void JotSetReminderButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    const QPainterPath capsule = continuousRoundedRect(bounds, bounds.height() / 2);
    painter.fillPath(capsule, m_palette.accent.toQColor());
    // Inside the edge: clipped to the capsule, so drawn twice as wide.
    painter.save();
    painter.setClipPath(capsule);
    // The pen is 1.33875 wide and centred on the edge; the clip removes the outer half and leaves
    // 0.669375 inside.
    painter.strokePath(capsule, QPen(m_palette.accentStroke.toQColor(), setStrokeWidth * 2));
    painter.restore();
    painter.setFont(setReminderFont());
    painter.setPen(m_palette.accentText.toQColor());
    painter.drawText(bounds, Qt::AlignCenter | Qt::TextSingleLine, text());
}
