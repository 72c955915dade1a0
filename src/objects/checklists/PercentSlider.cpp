/*
 * Maps pointer positions and arrow keys to whole percentages and paints the track, fill and knob
 * for the value last set. Input leaves m_value alone: handleDrag and adjust call onChange, and the
 * picture moves once the owner answers with setValue. handleDrag and knobCentreX both build on
 * usableWidth, which keeps the pointer mapping and the painted position inverse to each other.
 */
#include "objects/checklists/PercentSlider.h"

#include "model/values/AssignIfChanged.h"
#include "objects/checklists/ChecklistEditorStyle.h"
#include "widgets/CursorOnHover.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

PercentSlider::PercentSlider(const QColor &tint, double trackHeight, double knob, QWidget *parent)
    : QWidget(parent), m_tint(tint), m_trackHeight(trackHeight), m_knob(knob)
{
    // This is the class constant 22, which hides QWidget::height().
    setFixedHeight(height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(tr("Progress"));
    updateAccessibleValue();
    CursorOnHover::install(*this, Qt::SizeHorCursor);
}

QSize PercentSlider::sizeHint() const
{
    return {160, height};
}

void PercentSlider::setValue(int value)
{
    if (!assignIfChanged(m_value, value))
        return;
    updateAccessibleValue();
    update();
}

void PercentSlider::updateAccessibleValue()
{
    // The second percent sign has no digit after it, so arg() leaves it in place: 40 reads "40%".
    setAccessibleDescription(QStringLiteral("%1%").arg(m_value));
}

double PercentSlider::usableWidth() const
{
    // A slider narrower than its knob still works.
    return std::max(width() - m_knob, 1.0);
}

double PercentSlider::knobCentreX() const
{
    // With a width of 160 and a knob of 20, the centre travels over 140, so 50 lies at 70 + 10 =
    // 80.
    return std::clamp(m_value, 0, 100) / 100.0 * usableWidth() + m_knob / 2;
}

void PercentSlider::handleDrag(double x)
{
    const double usable = usableWidth();
    // Undoes knobCentreX: in the same slider x = 80 gives 70 of 140, which is 50. Positions beyond
    // either end clamp to 0 or 100, and usable is at least 1, so the division holds.
    const double position = std::clamp(x - m_knob / 2, 0.0, usable);
    const int percent = int(std::round(position / usable * 100));
    if (percent != m_value && onChange)
        onChange(percent);
}

void PercentSlider::adjust(bool increment)
{
    if (onChange)
        onChange(increment ? std::min(m_value + 1, 100) : std::max(m_value - 1, 0));
}

void PercentSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        handleDrag(event->position().x());
}

void PercentSlider::mouseMoveEvent(QMouseEvent *event)
{
    // A move event carries no button of its own, so the held buttons are tested instead.
    if (event->buttons() & Qt::LeftButton)
        handleDrag(event->position().x());
}

void PercentSlider::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        adjust(true);
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        adjust(false);
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void PercentSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const double middle = QWidget::height() / 2.0;
    const double trackTop = middle - m_trackHeight / 2;
    const double radius = m_trackHeight / 2;
    const double centre = knobCentreX();

    painter.setBrush(ChecklistEditorStyle::primary(*this, 0.12));
    painter.drawRoundedRect(QRectF(0, trackTop, width(), m_trackHeight), radius, radius);
    painter.setBrush(m_tint);
    // The fill's rounded end lies under the knob, which is painted later and covers it.
    painter.drawRoundedRect(QRectF(0, trackTop, centre, m_trackHeight), radius, radius);

    const QRectF knob(centre - m_knob / 2, middle - m_knob / 2, m_knob, m_knob);
    painter.setBrush(QColor::fromRgbF(0, 0, 0, 0.22f * 0.5f));
    painter.drawEllipse(knob.translated(0, 1).adjusted(-0.75, -0.75, 0.75, 0.75));
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor::fromRgbF(0, 0, 0, 0.06f), 0.5));
    // Insetting by half the 0.5 pen keeps the outline's outer edge on the knob's rectangle.
    painter.drawEllipse(knob.adjusted(0.25, 0.25, -0.25, -0.25));
}
