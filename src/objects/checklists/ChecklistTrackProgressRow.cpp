/*
 * Paints a label with a switch beside it and flips the switch when the mouse is released inside
 * the row. The row's size is worked out once, from the label in the row's own font, and then
 * fixed. switchRect() places the switch from the right edge, and painting derives both the label's
 * room and the knob from it.
 */
#include "objects/checklists/ChecklistTrackProgressRow.h"

#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <cmath>

namespace {

constexpr double trackLabelInset = 14;
constexpr double trackSwitchInset = 12;
constexpr double trackLabelGap = 12;
constexpr double trackSwitchWidth = 30;
constexpr double trackSwitchHeight = 18;
constexpr int trackMinimumWidth = 210;
constexpr int trackMaximumWidth = 360;
constexpr double trackLabelPoints = 13;

} // namespace

ChecklistTrackProgressRow::ChecklistTrackProgressRow(bool on, std::function<void(bool)> onToggle,
                                                     QWidget *parent)
    : QWidget(parent), m_label(tr("Track Progress")), m_on(on), m_onToggle(std::move(onToggle))
{
    // The font comes before sizeHint(), which measures the label with font().
    setFont(Fonts::system(trackLabelPoints));
    setAccessibleName(m_label);
    setMouseTracking(true);
    const QSize size = sizeHint();
    setFixedSize(size);
}

QSize ChecklistTrackProgressRow::sizeHint() const
{
    const double label = std::ceil(QFontMetricsF(font()).horizontalAdvance(m_label));
    // The insets, the gap and the switch take 68 beside the label. A label 90 wide gives 158,
    // raised to 210; one 200 wide gives 268, and from 292 on the row stays at 360.
    const int width = int(std::clamp(label + trackLabelInset + trackLabelGap +
                                         std::ceil(trackSwitchWidth) + trackSwitchInset,
                                     double(trackMinimumWidth), double(trackMaximumWidth)));
    return {width, rowHeight};
}

QRectF ChecklistTrackProgressRow::switchRect() const
{
    return {width() - trackSwitchInset - trackSwitchWidth, (height() - trackSwitchHeight) / 2,
            trackSwitchWidth, trackSwitchHeight};
}

void ChecklistTrackProgressRow::toggle()
{
    // The new state is stored before the callback runs, so a callback that asks isOn() gets the
    // value it was handed. An empty callback is allowed.
    m_on = !m_on;
    update();
    if (m_onToggle)
        m_onToggle(m_on);
}

void ChecklistTrackProgressRow::mousePressEvent(QMouseEvent *event)
{
    // The press belongs to the row, not to the menu, which would close on it.
    event->accept();
}

void ChecklistTrackProgressRow::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Dragging out of the row before letting go cancels the click.
    if (rect().contains(event->position().toPoint()))
        toggle();
}

void ChecklistTrackProgressRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette &colours = palette();
    const QRectF track = switchRect();
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(
        QRectF(trackLabelInset, 0, track.left() - trackLabelGap - trackLabelInset, height()),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_label);
    const double radius = track.height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_on ? colours.color(QPalette::Highlight) : colours.color(QPalette::Mid));
    painter.drawRoundedRect(track, radius, radius);
    const double knob = track.height() - 4;
    // The knob keeps 2 clear of the track. In a row 210 wide the track runs from 168 to 198 and
    // the knob is 14 wide, so it starts at 170 when off and at 182 when on.
    const double knobX = m_on ? track.right() - 2 - knob : track.left() + 2;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(knobX, track.top() + 2, knob, knob));
}
