/*
 * Changes checklist items and widths by editing a copy of the record list and handing it to
 * applyChecklists, which swaps it in, redraws, reports and registers undo. The item operations
 * share changeChecklist and differ only in the edit they pass; setManualWidth takes the same path
 * by itself, since its caller chooses whether undo is registered and learns whether the width
 * changed. Items are a flat list with two levels, where a subtask (indent 1) belongs to the
 * top-level item above it. Adding, deleting and indenting therefore end in sanitizedItems.
 */
#include "editor/inline/checklists/ChecklistController.h"

#include "editor/textview/MirvoTextView.h"
#include "model/values/Identifier.h"
#include "model/values/TranslationContext.h"
#include "model/values/text/TextCharacters.h"
#include "platform/time/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TranslationContext checklistActionName("ChecklistController");

qsizetype checklistItemIndex(const InlineChecklist &checklist, const QUuid &itemID)
{
    const auto found = std::ranges::find(checklist.items, itemID, &InlineChecklistItem::id);
    return found == checklist.items.cend() ? -1 : found - checklist.items.cbegin();
}

} // namespace

// `edit` works on the copy and returns whether it changed anything. On false the copy is thrown
// away, so no time is stamped, nothing is reported and no undo step appears; an edit must not
// return true for a change that did not happen, as the new time alone would make the lists differ.
void ChecklistController::changeChecklist(const QUuid &checklistID,
                                          const std::function<bool(InlineChecklist &)> &edit,
                                          const QString &name)
{
    QList<InlineChecklist> list = m_checklists;
    const auto found = std::ranges::find(list, checklistID, &InlineChecklist::id);
    if (found == list.end() || !edit(*found))
        return;
    found->modifiedAt = m_view.scheduler().clock().now();
    applyChecklists(list, true, name);
}

void ChecklistController::toggleItem(const QUuid &checklistID, const QUuid &itemID)
{
    changeChecklist(
        checklistID,
        [&itemID](InlineChecklist &checklist) {
            const auto toggled = InlineChecklist::toggledItems(itemID, checklist.items, false);
            if (!toggled)
                return false;
            checklist.items = *toggled;
            return true;
        },
        checklistActionName(QT_TRANSLATE_NOOP("ChecklistController", "Toggle Checklist Item")));
}

void ChecklistController::updateItemText(const QUuid &checklistID, const QUuid &itemID,
                                         const QString &text)
{
    // Cut before the comparison below: text typed past the end of an item already at the limit is
    // cut back to what is stored, and leaves no step.
    const QString limited =
        TextCharacters::leadingGraphemes(text, InlineChecklistItem::maximumTextLength);
    changeChecklist(
        checklistID,
        [&](InlineChecklist &checklist) {
            const qsizetype index = checklistItemIndex(checklist, itemID);
            if (index < 0 || checklist.items.at(index).text == limited)
                return false;
            checklist.items[index].text = limited;
            return true;
        },
        checklistActionName(QT_TRANSLATE_NOOP("ChecklistController", "Edit Checklist Item")));
}

std::optional<QUuid> ChecklistController::addItem(const QUuid &checklistID,
                                                  const QUuid &afterItemID, int indent,
                                                  bool inheritIndent)
{
    std::optional<QUuid> added;
    changeChecklist(
        checklistID,
        [&](InlineChecklist &checklist) {
            const qsizetype index = checklistItemIndex(checklist, afterItemID);
            if (index < 0 || checklist.items.size() >= InlineChecklist::maximumItems)
                return false;
            InlineChecklistItem item = InlineChecklistItem::make();
            // Only two levels exist, so a given indent of 3 becomes 1 and one of -2 becomes 0.
            item.indent = (inheritIndent ? checklist.items.at(index).indent : indent) > 0 ? 1 : 0;
            // `index` names the item to insert after, and groupEnd turns it into a place past that
            // item's group, so a new top-level item does not split a parent from its subtasks.
            checklist.items.insert(InlineChecklist::groupEnd(index, checklist.items), item);
            checklist.items = InlineChecklist::sanitizedItems(checklist.items);
            added = item.id;
            return true;
        },
        checklistActionName(QT_TRANSLATE_NOOP("ChecklistController", "Add Checklist Item")));
    return added;
}

void ChecklistController::deleteItem(const QUuid &checklistID, const QUuid &itemID)
{
    changeChecklist(
        checklistID,
        [&itemID](InlineChecklist &checklist) {
            const qsizetype index = checklistItemIndex(checklist, itemID);
            if (index < 0)
                return false;
            const InlineChecklist::RowRange subtasks =
                InlineChecklist::subtaskRange(index, checklist.items);
            // Raised before their parent goes. With rows A, B, b1, b2, deleting B while b1 and b2
            // still had indent 1 would leave them as subtasks of A. The loop moves no rows, so
            // `index` still names the item afterwards.
            for (qsizetype i = subtasks.begin; i < subtasks.end; ++i) {
                checklist.items[i].indent = 0;
                checklist.items[i].subtasksCollapsed = false;
            }
            checklist.items.removeAt(index);
            // Never empty: the last item leaves a fresh one behind.
            checklist.items = InlineChecklist::sanitizedItems(checklist.items);
            return true;
        },
        checklistActionName(QT_TRANSLATE_NOOP("ChecklistController", "Delete Checklist Item")));
}

void ChecklistController::changeIndent(const QUuid &checklistID, const QUuid &itemID, int delta)
{
    changeChecklist(checklistID,
                    [&itemID, delta](InlineChecklist &checklist) {
                        QList<InlineChecklistItem> &items = checklist.items;
                        const qsizetype index = checklistItemIndex(checklist, itemID);
                        if (index < 0)
                            return false;
                        // A delta of 0 also counts as moving out. A top-level item has no parent
                        // and is left alone.
                        if (delta < 1) {
                            const std::optional<qsizetype> parent =
                                InlineChecklist::parentIndex(index, items);
                            if (!parent)
                                return false;
                            // Read before the item is taken out, while `parent` and the range
                            // still match the list.
                            const qsizetype groupEnd =
                                InlineChecklist::subtaskRange(*parent, items).end;
                            InlineChecklistItem item = items.takeAt(index);
                            item.indent = 0;
                            item.subtasksCollapsed = false;
                            // Taking the item out shifts the end of the group down by one. For P,
                            // a, b, c, Q the group of P ends at 4; moving a out leaves P, b, c, Q,
                            // and inserting at 3 gives P, b, c, a, Q.
                            items.insert(std::min(groupEnd - 1, items.size()), item);
                        } else {
                            // The first row has no item above it to belong to, and an item with
                            // subtasks would need a third level.
                            if (index == 0 || items.at(index).indent != 0 ||
                                InlineChecklist::hasSubtasks(index, items))
                                return false;
                            items[index].indent = 1;
                        }
                        items = InlineChecklist::sanitizedItems(items);
                        return true;
                    },
                    {});
}

bool ChecklistController::setManualWidth(const QUuid &checklistID, std::optional<double> width,
                                         bool registerUndo)
{
    std::optional<double> clamped;
    // A NaN would pass through the clamp and, being unequal even to itself, count as a change on
    // each call. Non-finite widths therefore clear the manual width, like a missing one.
    if (width && std::isfinite(*width))
        clamped = std::clamp(*width, ChecklistLayout::minimumWidth, ChecklistLayout::maximumWidth);
    QList<InlineChecklist> list = m_checklists;
    const auto found = std::ranges::find(list, checklistID, &InlineChecklist::id);
    // Compared after clamping: with 720 stored, a request for 900 changes nothing and returns
    // false.
    if (found == list.end() || found->manualWidth == clamped)
        return false;
    found->manualWidth = clamped;
    found->modifiedAt = m_view.scheduler().clock().now();
    applyChecklists(list, registerUndo);
    return true;
}
