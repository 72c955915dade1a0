/*
 * Turns a checklist into row rectangles, stacked from the top at a clamped width. compute() places
 * each circle by its indent, gives the text the width left over and measures it with
 * layOutRowText, so text drawn through that same function takes up the height reserved here.
 */
#include "editor/inline/checklists/ChecklistLayout.h"

#include "model/inline/InlineChecklist.h"
#include "platform/desktop/PointPaintDevice.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QTextLayout>
#include <cmath>

namespace {

constexpr double checklistTopPadding = 12;
constexpr double checklistBottomPadding = 12;
constexpr double checklistRowGap = 8;
constexpr double checklistLeadingInset = 16;
constexpr double checklistTrailingInset = 16;
constexpr double checklistIndentStep = 22;
constexpr double checklistCircleTextGap = 12;
constexpr double checklistMinimumTextWidth = 20;

// The height of the text wrapped by word into `width`, each line with the font's leading.
double measuredTextHeight(const QString &text, const QFont &font, double width)
{
    // A space stands in for empty text, so that there is a character to measure.
    QTextLayout layout(text.isEmpty() ? QStringLiteral(" ") : text, font,
                       &PointPaintDevice::shared());
    return std::ceil(ChecklistLayout::layOutRowText(layout, width));
}

} // namespace

double ChecklistLayout::layOutRowText(QTextLayout &layout, double width)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    double height = 0;
    layout.beginLayout();
    // createLine returns an invalid line once the text is used up, which ends the loop.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    return height;
}

ChecklistLayout ChecklistLayout::compute(const InlineChecklist &checklist, const QFont &font,
                                         double width)
{
    // Everything below uses the clamped width, and the result reports it: a request for 100 is
    // laid out at 220.
    const double clampedWidth = std::clamp(width, minimumWidth, maximumWidth);
    const QFontMetricsF metrics(font, &PointPaintDevice::shared());
    const double circle = std::max(10.0, metrics.capHeight()) + 8;
    const double lineHeight = std::ceil(metrics.ascent() + metrics.descent() + metrics.leading());

    ChecklistLayout layout{clampedWidth, 0, {}};
    double y = checklistTopPadding;
    for (const InlineChecklistItem &item : checklist.items) {
        // At width 300 with a circle of 20, indent 1 puts the circle at 16 + 22 = 38 and the text
        // at 38 + 20 + 12 = 70, leaving 300 - 70 - 16 = 214 for the text.
        const double circleX = checklistLeadingInset + checklistIndentStep * item.indent;
        const double textX = circleX + circle + checklistCircleTextGap;
        const double textWidth =
            std::max(clampedWidth - textX - checklistTrailingInset, checklistMinimumTextWidth);
        const double textHeight =
            std::max(lineHeight, measuredTextHeight(item.text, font, textWidth));
        // A circle taller than its text sets the row height, so neighbouring circles do not
        // overlap.
        const double rowHeight = std::max(circle, textHeight);
        // The circle sits on the first text line, never above the row.
        const double circleY = y + std::max((lineHeight - circle) / 2, 0.0);
        layout.rows.append({item.id, QRectF(circleX, circleY, circle, circle),
                            QRectF(textX, y, textWidth, textHeight), rowHeight, y, item.isChecked,
                            item.indent});
        y += rowHeight + checklistRowGap;
    }
    // The loop adds a gap after each row, so the last is taken back: one row of 20 gives 12 + 20 +
    // 12 = 44, an empty checklist 24.
    layout.height = (layout.rows.isEmpty() ? y : y - checklistRowGap) + checklistBottomPadding;
    return layout;
}
