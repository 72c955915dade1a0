/*
 * Draws the two gauges of the progress editors, a ring with a count and a thin bar. The setters
 * only store values and ask for a repaint; the paint events work everything out from those values
 * and the current size. A fraction is drawn as given, 1 being the full circle or the full width.
 */
#include "objects/checklists/ChecklistProgressGauges.h"

#include "objects/checklists/ChecklistEditorStyle.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QPainter>
#include <cmath>

namespace {

constexpr double ringSide = 64;
constexpr double ringLineWidth = 4;

} // namespace

ChecklistProgressRing::ChecklistProgressRing(const QColor &tint, QWidget *parent)
    : QWidget(parent), m_tint(tint)
{
    setFixedSize(int(ringSide), int(ringSide));
}

void ChecklistProgressRing::setProgress(double fraction, int count)
{
    m_fraction = fraction;
    m_count = count;
    // The count is only painted, not held in a label, so assistive tools get it from here.
    setAccessibleDescription(QString::number(count));
    update();
}

void ChecklistProgressRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so the circle is inset by half the line width: 2 on each side
    // of 64 leaves a circle of 60 whose stroke ends at the widget's edge.
    const QRectF circle = QRectF(rect()).adjusted(ringLineWidth / 2, ringLineWidth / 2,
                                                  -ringLineWidth / 2, -ringLineWidth / 2);
    QColor faint = m_tint;
    faint.setAlphaF(0.2f);
    painter.setPen(QPen(faint, ringLineWidth, Qt::SolidLine, Qt::FlatCap));
    painter.drawEllipse(circle);
    // At zero the arc is skipped, since its round caps would still leave a dot at the top. A
    // fraction of 0.25 gives a span of -1440, a quarter turn clockwise.
    if (m_fraction > 0) {
        painter.setPen(QPen(m_tint, ringLineWidth, Qt::SolidLine, Qt::RoundCap));
        // Qt's angles run counter-clockwise in sixteenths of a degree from three o'clock.
        painter.drawArc(circle, 90 * 16, -int(std::round(m_fraction * 360 * 16)));
    }
    painter.setPen(ChecklistEditorStyle::primary(*this));
    painter.setFont(Fonts::system(20, QFont::DemiBold));
    painter.drawText(rect(), Qt::AlignCenter, QString::number(m_count));
}

ChecklistProgressBar::ChecklistProgressBar(const QColor &tint, QWidget *parent)
    : QWidget(parent), m_tint(tint)
{
    setFixedHeight(4);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(tr("Progress"));
}

void ChecklistProgressBar::setFraction(double fraction)
{
    m_fraction = fraction;
    update();
}

void ChecklistProgressBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Half the height, 2 at the fixed height of 4, makes the ends semicircles.
    const double radius = height() / 2.0;
    painter.setBrush(ChecklistEditorStyle::primary(*this, 0.1));
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    painter.setBrush(m_tint);
    painter.drawRoundedRect(QRectF(0, 0, m_fraction * width(), height()), radius, radius);
}
