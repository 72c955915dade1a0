/*
 * Wraps one content widget in a box of fixed width and paints the background that shows behind it.
 */
#include "widgets/reminders/ReminderSettingControl.h"

#include "widgets/shapes/ContinuousRoundedRect.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr double settingBoxRadius = 10;

} // namespace

ReminderSettingControl::ReminderSettingControl(QWidget *content, QWidget *parent)
    : QWidget(parent), m_content(content)
{
    setFixedWidth(boxWidth);
    setMinimumHeight(minimumBoxHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout makes the content a child of this box, which then deletes it; centring keeps it
    // from being stretched to the box.
    layout->addWidget(content, 0, Qt::AlignCenter);
}

void ReminderSettingControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor primary = palette().color(QPalette::WindowText);
    const QPainterPath shape =
        continuousRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), settingBoxRadius);
    // One colour serves twice, at 5% for the fill and then at 10% for the outline.
    primary.setAlphaF(0.05f);
    painter.fillPath(shape, primary);
    primary.setAlphaF(0.10f);
    painter.strokePath(shape, QPen(primary, 1));
}
