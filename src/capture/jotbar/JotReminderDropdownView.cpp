/*
 * Draws the reminder options as rows and maps a pointer height back to a row. Options and
 * highlight are read from the view model whenever they are needed, so no copy here can go stale.
 * Painting and hit testing both place rows through rowTop, and a change to the row geometry
 * belongs there.
 */
#include "capture/jotbar/JotReminderDropdownView.h"

#include "capture/jotbar/JotBarViewModel.h"
#include "capture/jotbar/JotListAccessibility.h"
#include "widgets/jot/JotReminderMenuLook.h"

#include <QtGui/QPainter>
#include <QtGui/QPainterPath>

namespace {

using namespace JotReminderMenuLook;

constexpr double symbolSize = 13.3875;

} // namespace

// The callbacks and m_model refer to the caller's model, which must outlive the view. The model
// moves its selection by a step, so a wanted row is turned into a difference: from row 1 to row 4
// is +3.
JotReminderDropdownView::JotReminderDropdownView(JotBarViewModel &model, QWidget *parent)
    : JotDropdownList(
          cornerRadius, tr("Reminder"),
          {[&model] { return model.selectedReminderIndex(); },
           [&model](int row) { model.moveReminderSelection(row - model.selectedReminderIndex()); },
           [&model](int row) {
               // The row indexes the options as they are now, so it must lie within them; the -1
               // of rowAt is no row to choose.
               model.chooseReminderOption(model.reminderOptions().at(row));
           }},
          parent),
      m_model(model)
{}

void JotReminderDropdownView::describeHighlightedRow()
{
    const auto options = m_model.reminderOptions();
    const int index = m_model.selectedReminderIndex();
    // An index outside the options, such as one for no selection, gives an empty title instead of
    // a read out of range.
    JotListAccessibility::describeHighlightedRow(
        *this,
        index >= 0 && index < options.size() ? JotReminderOptions::title(options.at(index))
                                             : QString(),
        tr("Choose reminder time"));
}

// The four quick times, the divider, then the other two.
double JotReminderDropdownView::rowTop(int index)
{
    // Row 3 starts 123.165 below the padding; row 4 starts 164.22 plus the divider's height below
    // it. The 3 must agree with hasDividerAfter, which decides where paintEvent draws the line.
    return verticalPadding + index * rowHeight + (index > 3 ? dividerHeight : 0);
}

int JotReminderDropdownView::rowAt(double y)
{
    const int count = int(m_model.reminderOptions().size());
    // A row owns its top edge but not its bottom one, so adjoining rows never both match. The
    // padding and the divider's gap belong to no row and give -1.
    for (int i = 0; i < count; ++i)
        if (y >= rowTop(i) && y < rowTop(i) + rowHeight)
            return i;
    return -1;
}

void JotReminderDropdownView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The highlight fills a row's full width, so the clip is what keeps it from spilling past the
    // panel's shape.
    painter.setClipPath(paintSurface(painter));
    const auto options = m_model.reminderOptions();
    QFont font = this->font();
    font.setPixelSize(qRound(symbolSize));
    painter.setFont(font);
    for (int i = 0; i < options.size(); ++i) {
        const JotReminderOption option = options.at(i);
        const QRectF area(0, rowTop(i), width(), rowHeight);
        if (i == m_model.selectedReminderIndex())
            painter.fillRect(area, palette().color(QPalette::Highlight));
        const bool clear = isDestructive(option);
        const QRectF symbolArea(12.495, area.top(), 17.85, rowHeight);
        painter.setPen(clear ? destructiveColor() : palette().color(QPalette::ButtonText));
        painter.drawText(symbolArea, Qt::AlignCenter, symbol(option));
        painter.setPen(clear ? destructiveColor() : palette().color(QPalette::Text));
        // The label starts at 12.495 + 17.85 + 10.71 = 41.055, clear of the symbol's column, and
        // is elided to what remains before the right margin.
        const QRectF label = area.adjusted(12.495 + 17.85 + 10.71, 0, -12.495, 0);
        painter.drawText(label, Qt::AlignVCenter | Qt::AlignLeft,
                         painter.fontMetrics().elidedText(JotReminderOptions::title(option),
                                                          Qt::ElideRight, int(label.width())));
        if (hasDividerAfter(option)) {
            painter.setPen(QPen(palette().color(QPalette::Mid), 1));
            // A QRectF's bottom is its top plus its height, so this is the middle of the gap
            // rowTop leaves before the next row.
            const double y = area.bottom() + dividerHeight / 2;
            painter.drawLine(QPointF(dividerInset, y), QPointF(width() - dividerInset, y));
        }
    }
}
