/*
 * Paints a line of text centred on a capsule and asks for just enough room to hold it. The setters
 * act on a real change only: new colours repaint, new text also renews the accessible name and the
 * size request. sizeHint and paintEvent both take their font from textFont, so the width measured
 * is the width drawn.
 */
#include "capture/jotbar/JotReminderDateCapsule.h"

#include "model/values/AssignIfChanged.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace {

constexpr double capsuleHorizontalPadding = 8.925;

} // namespace

JotReminderDateCapsule::JotReminderDateCapsule(const JotBarAccentPalette &palette,
                                               double pointSize, double verticalPadding,
                                               QWidget *parent)
    : QWidget(parent), m_palette(palette), m_pointSize(pointSize),
      m_verticalPadding(verticalPadding)
{
    // A Fixed policy makes a layout keep to sizeHint, so setText has to call updateGeometry or a
    // longer text would be drawn in the old width.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QFont JotReminderDateCapsule::textFont() const
{
    return Fonts::system(m_pointSize, QFont::DemiBold);
}

void JotReminderDateCapsule::setColors(const JotBarAccentPalette &palette)
{
    if (assignIfChanged(m_palette, palette))
        update();
}

void JotReminderDateCapsule::setText(const QString &text)
{
    if (!assignIfChanged(m_text, text))
        return;
    setAccessibleName(text);
    updateGeometry();
    update();
}

QSize JotReminderDateCapsule::sizeHint() const
{
    const QSizeF textSize = QFontMetricsF(textFont()).size(Qt::TextSingleLine, m_text);
    // Rounded up so that a fraction is not lost at the edge: a text 100.2 wide gives 100.2 + 17.85
    // = 118.05, so 119.
    return {int(std::ceil(textSize.width() + 2 * capsuleHorizontalPadding)),
            int(std::ceil(textSize.height() + 2 * m_verticalPadding))};
}

void JotReminderDateCapsule::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    const QPainterPath capsule = continuousRoundedRect(bounds, bounds.height() / 2);
    painter.fillPath(capsule, m_palette.accentSoftFill.toQColor());
    painter.setFont(textFont());
    painter.setPen(m_palette.accent.toQColor());
    painter.drawText(bounds, Qt::AlignCenter | Qt::TextSingleLine, m_text);
}
