#include "capture/jotbar/JotReminderDropdownView.h"

#include "capture/jotbar/JotBarViewModel.h"

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

constexpr double topPadding = 3.57;

} // namespace

JotReminderDropdownView::JotReminderDropdownView(JotBarViewModel &model, QWidget *parent)
    : QWidget(parent), m_model(model)
{
    setAccessibleName(tr("Reminder"));
}

int JotReminderDropdownView::rowAt(double y) const
{
    const int index = int(std::floor((y - topPadding) / rowHeight));
    return index >= 0 && index < m_model.reminderOptions().size() ? index : -1;
}

void JotReminderDropdownView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath surface;
    surface.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 12, 12);
    painter.fillPath(surface, palette().color(QPalette::Base));
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.drawPath(surface);
    const auto options = m_model.reminderOptions();
    for (int i = 0; i < options.size(); ++i) {
        const QRectF area(6, topPadding + i * rowHeight, width() - 12, rowHeight);
        const bool highlighted = i == m_model.selectedReminderIndex();
        if (highlighted) {
            QPainterPath fill;
            fill.addRoundedRect(area.adjusted(0, 2, 0, -2), 9, 9);
            painter.fillPath(fill, palette().color(QPalette::Highlight));
        }
        painter.setPen(palette().color(highlighted ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(area.adjusted(14, 0, -14, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         JotReminderOptions::title(options.at(i)));
    }
}

void JotReminderDropdownView::mousePressEvent(QMouseEvent *event)
{
    const int index = rowAt(event->position().y());
    if (index >= 0)
        m_model.chooseReminderOption(m_model.reminderOptions().at(index));
}
