/*
 * Computes the rectangles of a checklist panel from top to bottom. compute fixes the width and the
 * optional title, gathers the shared sizes and fonts in a RowContext, then passes a running y
 * through layOutRow for each visible row and ends with the footer and total height. layOutRow gets
 * its text width from textColumn before measuring heights, since wrapping depends on it, and
 * leaves the menu, reminder, count and disclosure to placeSharedControls. The font and visible-id
 * helpers at the end follow the same size and folding rules.
 */
#include "model/checklists/ChecklistPanelLayout.h"

#include "model/checklists/TextMeasurer.h"
#include "model/inline/InlineChecklist.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtCore/QHash>
#include <QtGui/QFont>
#include <algorithm>

namespace {

double pointSize(const QFont &font)
{
    // Qt reports a pixel size of -1 for a font sized in points, and a point size of -1 for one
    // sized in pixels, so whichever is set is used.
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
}

Rect square(double side, double centreX, double centreY)
{
    return {centreX - side / 2, centreY - side / 2, side, side};
}

// What every row of one computation shares.
struct RowContext
{
    // Held by reference, like the measurer, so a context must not outlive the compute call that
    // built it.
    const ChecklistPanelLayout::Input &input;
    const TextMeasurer &measurer;
    double panelWidth = 0;
    double boxSide = 0;
    double margin = 0;
    double spacing = 0;
    double countWidth = 0;
    double countLineHeight = 0;
    double disclosureSide = 0;
    double disclosureX = 0;
    QFont subtaskFont;
    // Measured once per layout, not per row.
    TextMeasurer::Metrics rowMetrics;
    TextMeasurer::Metrics subtaskMetrics;
    QFont subtitleFont;
    QFont subtaskSubtitleFont;
};

struct RowText
{
    double width = 0;
    // None when the row has no subtasks or is too narrow to show their count.
    std::optional<double> countX;
};

// The text column between the text's start and the controls on the right; the subtask count
// takes its share only when at least 32 points of text remain.
RowText textColumn(const RowContext &context, double textX, double right, double countGap,
                   bool hasSubtasks, double minimumGap)
{
    // With right at 270, text from 68, a gap of 8 and a count width of 44, the count starts at 218
    // and leaves 142 for the text, well above 32. The same row without subtasks and with a minimum
    // gap of 10 gets 192.
    const double countX = right - countGap - context.countWidth;
    if (hasSubtasks && countX - countGap - textX >= 32)
        return {countX - countGap - textX, countX};
    // The floor of 10 keeps the width positive for measuring, even when the controls leave no
    // room.
    return {std::max(right - minimumGap - textX, 10.0), std::nullopt};
}

double textHeight(const RowContext &context, const QString &text, const QFont &font, double width,
                  double lineHeight)
{
    // An empty row still takes one line, so it does not collapse.
    if (text.isEmpty())
        return lineHeight;
    return std::max(context.measurer.wrappedHeight(text, font, width), lineHeight);
}

// Places the controls that every row shares around the vertical centre `centreY`.
void placeSharedControls(const RowContext &context, ChecklistPanelItemLayout &row, double centreY,
                         const RowText &text, bool hasSubtasks, std::optional<double> reminderX)
{
    const double width = context.panelWidth;
    row.itemMenuButtonRect = Rect(width - 30, centreY - 9, 18, 18);
    if (reminderX)
        row.reminderBadgeRect = Rect(*reminderX, centreY - 7.5, 15, 15);
    // The count depends on the column decision, not on hasSubtasks: a narrow row drops its count
    // but keeps its disclosure below.
    if (text.countX) {
        row.subtaskProgressRect = Rect(*text.countX, centreY - context.countLineHeight / 2,
                                       context.countWidth, context.countLineHeight);
    }
    if (hasSubtasks) {
        row.disclosureRect = Rect(context.disclosureX, centreY - context.disclosureSide / 2,
                                  context.disclosureSide, context.disclosureSide);
    }
}

// Lays out one row from its top `y`; returns the row height.
double layOutRow(const RowContext &context, const InlineChecklistItem &item, bool hasSubtasks,
                 double y, ChecklistPanelItemLayout &row)
{
    const double scale = context.input.fontScale;
    const double width = context.panelWidth;
    const bool isSubtask = item.indent > 0;
    const QFont &font = isSubtask ? context.subtaskFont : context.input.rowFont;
    const TextMeasurer::Metrics &metrics = isSubtask ? context.subtaskMetrics : context.rowMetrics;
    const double lineHeight = metrics.lineHeight();
    const double rowScale = isSubtask ? 0.82 : 1;
    const double indentOffset = isSubtask ? 28 * scale : 0;
    const double boxCentreX = context.margin + indentOffset + context.boxSide / 2;
    const double textX =
        context.margin + indentOffset + context.boxSide + context.margin * rowScale;
    const double spacing = rowScale * context.spacing;
    const bool hasReminder = context.input.reminderItemIDs.contains(item.id);

    if (!item.progressEnabled) {
        // The badge is 15 wide and starts at width - 51, which leaves 6 points before the menu
        // button at width - 30.
        const double right = hasReminder ? width - 51 : width - 30;
        const RowText text = textColumn(context, textX, right, 8 * scale, hasSubtasks, 10);
        const double height = textHeight(context, item.text, font, text.width, lineHeight);
        const double content = std::max(context.boxSide, height);
        // Text shorter than the box is centred against it: a line of 18 beside a box of 24 starts
        // 3 points lower. Taller text starts right at the spacing.
        const double textY = y + spacing + std::max(content - height, 0.0) / 2;
        // The middle of the first line's capitals.
        const double capCentre = textY + metrics.ascent - metrics.capHeight / 2;
        // The box follows the first line rather than the row's middle, so it stays at the top when
        // the text wraps.
        row.boxRect = square(context.boxSide - 0.5, boxCentreX, capCentre);
        row.textRect = Rect(textX, textY, text.width, height);
        placeSharedControls(context, row, capCentre, text, hasSubtasks,
                            hasReminder ? std::optional(width - 51) : std::nullopt);
        return 2 * spacing + content;
    }

    const double subtaskFactor = isSubtask ? 0.88 : 1;
    const double control = 26 * scale * subtaskFactor;
    const double gap = 6 * scale * subtaskFactor;
    // The steppers are placed from the right edge inwards. For a top-level row at scale 1 in a
    // width of 400, plus starts at 336, minus at 304 and a reminder badge at 283.
    const double plusX = width - 30 - 8 * scale - control;
    const double minusX = plusX - gap - control;
    const double badgeX = minusX - 6 - 15;
    const double right = hasReminder ? badgeX : minusX;
    const RowText text = textColumn(context, textX, right, 8 * scale, hasSubtasks, 12 * scale);

    const QFont &subtitleFont = isSubtask ? context.subtaskSubtitleFont : context.subtitleFont;
    const double subtitleLineHeight = context.measurer.metrics(subtitleFont).lineHeight();
    const double subtitleHeight =
        textHeight(context, item.progressLabel(), subtitleFont, text.width, subtitleLineHeight);
    const double height = textHeight(context, item.text, font, text.width, lineHeight);
    const double ring = context.boxSide + 7;
    // The scale itself serves as the gap between text and subtitle, 1 point at scale 1; the
    // subtitle's position below must add the same amount.
    const double stack = scale + height + subtitleHeight;
    const double content = std::max(ring, stack);
    // Tracking rows centre everything on the whole row, not on the first line as plain rows do.
    const double centreY = y + spacing + content / 2;

    row.boxRect = square(ring, boxCentreX, centreY);
    row.ringRect = row.boxRect;
    row.textRect = Rect(textX, centreY - stack / 2, text.width, height);
    row.subtitleRect =
        Rect(textX, centreY - stack / 2 + height + scale, text.width, subtitleHeight);
    row.minusButtonRect = Rect(minusX, centreY - control / 2, control, control);
    row.plusButtonRect = Rect(plusX, centreY - control / 2, control, control);
    placeSharedControls(context, row, centreY, text, hasSubtasks,
                        hasReminder ? std::optional(badgeX) : std::nullopt);
    return 2 * spacing + content;
}

} // namespace

ChecklistPanelLayout ChecklistPanelLayout::compute(const Input &input)
{
    return compute(input, TextMeasurer::standard());
}

ChecklistPanelLayout ChecklistPanelLayout::compute(const Input &input, const TextMeasurer &measurer)
{
    const double scale = input.fontScale;
    // The result can be wider than asked for; use the layout's width, not the input's.
    const double width = std::max(input.width, minimumWidth);
    const TextMeasurer::Metrics rowMetrics = measurer.metrics(input.rowFont);
    const double margin = 22 * scale;

    ChecklistPanelLayout layout;
    layout.width = width;
    // This top padding applies only without a title, whose height replaces it below.
    double y = 7 * scale;
    if (input.showsTitle) {
        const QFont &font = input.titleFont ? *input.titleFont : input.rowFont;
        const TextMeasurer::Metrics metrics = measurer.metrics(font);
        const double lineHeight = metrics.lineHeight();
        const double titleHeight = 13 * scale + lineHeight + 10 * scale;
        layout.titleRect = Rect(0, 0, width, titleHeight);
        // The first line's capitals are centred on the row's middle.
        layout.titleTextRect =
            Rect(margin, titleHeight / 2 - (metrics.ascent - metrics.capHeight / 2),
                 std::max(width - margin - 46, 20.0), lineHeight);
        layout.menuButtonRect = Rect(width - 38, titleHeight / 2 - 13, 26, 26);
        y = titleHeight;
    }

    const QFont countFont = Fonts::system(std::max(10 * scale, 9.0), QFont::Medium);
    // The disclosure has to fit in the left margin. A margin of 22 gives a side of 18 at x 2,
    // ending 2 points before the box; a margin of 11 gives the minimum side of 12 at x 1.
    const double disclosureSide = std::min(std::max(margin - 4, 12.0), 20.0);
    const QFont subtaskFont =
        Fonts::sized(input.rowFont, std::max(pointSize(input.rowFont) * 0.92, 8.0));
    // The values are matched to RowContext's fields by position. Many neighbours are doubles, so a
    // swapped pair would still compile and only misplace things.
    const RowContext context{input,
                             measurer,
                             width,
                             std::max(rowMetrics.capHeight, 11.0) + 13,
                             margin,
                             input.rowDensity * scale * 14,
                             std::max(44 * scale, 42.0),
                             measurer.metrics(countFont).lineHeight(),
                             disclosureSide,
                             std::max(margin - disclosureSide - 2, 1.0),
                             subtaskFont,
                             rowMetrics,
                             measurer.metrics(subtaskFont),
                             Fonts::system(std::max(scale * 11.5, 9.0)),
                             Fonts::system(std::max(0.92 * scale * 11.5, 9.0))};

    // Visibility, parents and progress are all read from this one normalized list, so their
    // indexes agree.
    const QList<InlineChecklistItem> items = InlineChecklist::normalizedIndents(input.items);
    // Folded rows are absent from the visible list, so a row's place there is not its index in the
    // full list. Should an id occur twice, the later index wins.
    QHash<QUuid, qsizetype> indexOf;
    indexOf.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        indexOf.insert(items.at(i).id, i);

    for (const InlineChecklistItem &item : InlineChecklist::visibleItems(items)) {
        const auto found = indexOf.constFind(item.id);
        if (found == indexOf.cend())
            continue;
        const qsizetype index = *found;
        // Counting over the full list lets a folded parent still report its hidden subtasks.
        // Having a value also serves as the row's hasSubtasks flag.
        const auto progress = InlineChecklist::subtaskProgress(index, items);
        ChecklistPanelItemLayout row;
        row.itemID = item.id;
        row.isChecked = item.isChecked;
        row.indent = item.indent;
        row.subtasksCollapsed = item.subtasksCollapsed;
        if (const auto parent = InlineChecklist::parentIndex(index, items))
            row.parentItemID = items.at(*parent).id;
        if (progress) {
            row.completedSubtaskCount = int(progress->checked);
            row.subtaskCount = int(progress->total);
        }
        const double rowHeight = layOutRow(context, item, progress.has_value(), y, row);
        row.rowRect = Rect(0, y, width, rowHeight);
        layout.rows.append(row);
        // Rows touch without gaps, since each height already includes its spacing above and below.
        y += rowHeight;
    }

    layout.footerRect = Rect(0, y, width, 40 * scale);
    // Without a title row the menu button moves into the footer, 2 scaled points below its middle.
    if (!input.showsTitle)
        layout.menuButtonRect = Rect(width - 38, layout.footerRect.midY() + 2 * scale - 13, 26, 26);
    // The last 4 scaled points are padding under the footer. At scale 1 a panel without title or
    // rows is 7 + 40 + 4 = 51 high.
    layout.height = y + 40 * scale + 4 * scale;
    return layout;
}

QFont ChecklistPanelLayout::rowFont(const QFont &baseFont, double fontScale)
{
    QFont font = baseFont;
    // titleFont builds on this font, so bold is cleared for it as well.
    font.setBold(false);
    return Fonts::sized(font, std::max(15 * fontScale, 8.0));
}

QFont ChecklistPanelLayout::titleFont(const QFont &baseFont, double fontScale)
{
    const QFont row = rowFont(baseFont, fontScale);
    // One step above the row font, but never below 10: a row size of 8 gives 10, not 9.
    return Fonts::sized(row, std::max(pointSize(row) + 1, 10.0));
}

QList<QUuid> ChecklistPanelLayout::visibleItemIDs(const QList<InlineChecklistItem> &items)
{
    QList<QUuid> ids;
    for (const InlineChecklistItem &item :
         InlineChecklist::visibleItems(InlineChecklist::normalizedIndents(items)))
        ids.append(item.id);
    return ids;
}

bool ChecklistPanelLayout::isFirstVisibleItemWithoutTitle(bool titleShown, const QUuid &itemID,
                                                          const QList<InlineChecklistItem> &items)
{
    if (titleShown)
        return false;
    const QList<QUuid> ids = visibleItemIDs(items);
    // The emptiness check must come first, as first() is invalid on an empty list.
    return !ids.isEmpty() && ids.first() == itemID;
}
