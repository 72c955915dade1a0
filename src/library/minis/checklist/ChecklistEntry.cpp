/*
 * Builds one checklist entry as a vertical stack without gaps: a hairline where one is due, then a
 * ChecklistRowNode. make() looks the item up by index, which must lie within the preview's items,
 * and derives the row's setup from it. The row node receives its content from ChecklistItemRow and
 * its fold button from subtaskToggle(), which may be null.
 */
#include "library/minis/checklist/ChecklistEntry.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/minis/MiniControlButton.h"
#include "library/minis/MiniRuleNode.h"
#include "library/minis/checklist/ChecklistItemRow.h"
#include "library/minis/checklist/ChecklistRowNode.h"
#include "widgets/CardSymbols.h"

#include <QtGui/QPainter>

namespace {

using Item = StructuredCardPreview::ChecklistItemPreview;

constexpr double dividerInset = 40;
constexpr QSizeF chevronFrame(9, 22);
constexpr double chevronPoints = 6.5;
constexpr double togglePlateRadius = 3;

std::unique_ptr<CardNode> chevron(const Item &item, const Rgb &accent)
{
    const CardSymbols::Symbol symbol = item.subtasksCollapsed ? CardSymbols::Symbol::chevronRight
                                                              : CardSymbols::Symbol::chevronDown;
    const QColor color = accent.withAlpha(0.58).toQColor();
    // Painting happens after this call has returned, so the lambda holds the symbol and colour by
    // value and not the item or accent.
    return std::make_unique<CardPaintNode>(chevronFrame, [symbol, color](QPainter &painter,
                                                                         const QSizeF &size) {
        CardSymbols::draw(painter, symbol, QRectF(QPointF(), size).center(), chevronPoints, color);
    });
}

std::unique_ptr<CardNode> subtaskToggle(const ChecklistBuild &build, const Item &item)
{
    // Null means a row without a toggle: there is nothing to fold without subtasks, and without an
    // id the control could not say which item it folds.
    if (item.subtaskCount <= 0 || !item.id)
        return nullptr;
    const MiniControlButton button{
        FanObjectControl::withItem(FanObjectControl::Kind::checklistToggleSubtasks, *item.id),
        ChecklistMiniRules::subtaskToggleLabel(item.subtasksCollapsed), togglePlateRadius, 0,
        false};
    const Rgb &accent = build->colors.accent;
    return MiniControls::objectControlButton(build->mini, build->context, button,
                                             chevron(item, accent));
}

} // namespace

std::unique_ptr<CardNode> ChecklistEntry::make(const ChecklistBuild &build, int index)
{
    const QList<Item> &items = build->preview().items;
    const Item &item = items[index];
    auto entry = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, 0);
    entry->fillingWidth();
    // Three items get two dividers, above indexes 1 and 2. Only the left side is inset, so each
    // line runs on to the trailing edge.
    if (index >= 1) {
        entry->add(std::make_unique<CardInsetNode>(
            std::make_unique<MiniRuleNode>(build->colors.rule, MiniRuleNode::hairline),
            QMarginsF(dividerInset, 0, 0, 0)));
    }
    ChecklistRowNode::Setup setup;
    setup.index = index;
    setup.subtask = item.indent > 0;
    if (setup.subtask)
        setup.connectorContinues = ChecklistMiniRules::continuesConnector(items, index);
    // Without an id or a toggle handler the hover identity stays unset.
    if (item.id && build->mini.onChecklistItemToggle)
        setup.hoverIdentity = *item.id;
    entry->add(std::make_unique<ChecklistRowNode>(
        build, setup, ChecklistItemRow::make(build, item, index), subtaskToggle(build, item)));
    return entry;
}
