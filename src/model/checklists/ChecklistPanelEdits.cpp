/*
 * Edits checklist rows as values: the callers' lists and items are only read, and a changed copy
 * is returned, or none when the edit does not apply. List edits find their row by id through
 * indexOf, take group bounds from InlineChecklist and then change the copy. Row edits keep the
 * count, total and checked mark in step with each other. The text functions at the end cut typed
 * text to its stored length.
 */
#include "model/checklists/ChecklistPanelEdits.h"

#include "model/inline/InlineChecklist.h"
#include "model/objects/FloatingChecklist.h"
#include "model/values/text/TextCharacters.h"

#include <algorithm>
#include <cmath>

namespace ChecklistPanelEdits {

namespace {

constexpr int maximumReminderLabel = 60;

bool isFull(const Items &items)
{
    return items.size() >= InlineChecklist::maximumItems;
}

Insertion insertingNew(Items items, qsizetype at, int indent)
{
    const InlineChecklistItem added = newItem(indent);
    // Clamping makes a position past either end an insertion at that end instead of an invalid
    // index.
    items.insert(std::clamp<qsizetype>(at, 0, items.size()), added);
    return {std::move(items), added.id};
}

// A worked-on row counts without a goal, so changing its count must leave the checked mark alone.
bool countsTowardsTotal(const InlineChecklistItem &item)
{
    return item.progressType != ChecklistProgressType::workedOn;
}

} // namespace

std::optional<qsizetype> indexOf(const Items &items, const QUuid &id)
{
    const auto found = std::ranges::find(items, id, &InlineChecklistItem::id);
    if (found == items.end())
        return std::nullopt;
    return found - items.begin();
}

InlineChecklistItem newItem(int indent)
{
    InlineChecklistItem item = InlineChecklistItem::make();
    item.indent = indent > 0 ? 1 : 0;
    return item;
}

std::optional<Insertion> insertedAfter(const Items &items, const QUuid &id)
{
    const auto index = indexOf(items, id);
    if (!index || isFull(items))
        return std::nullopt;
    // The new row copies the level of the row it follows, so Return-like insertion after a subtask
    // stays inside the same parent.
    return insertingNew(items, InlineChecklist::groupEnd(*index, items),
                        items.at(*index).indent > 0 ? 1 : 0);
}

std::optional<QUuid> emptySiblingAfter(const Items &items, const QUuid &id)
{
    const auto index = indexOf(items, id);
    if (!index)
        return std::nullopt;
    const qsizetype next = InlineChecklist::groupEnd(*index, items);
    if (next >= items.size())
        return std::nullopt;
    const InlineChecklistItem &candidate = items.at(next);
    // Only truly empty text qualifies; a row holding just spaces does not. The indent must match
    // too, or the row found would belong to another level than the one insertedAfter would create.
    if (!candidate.text.isEmpty() || candidate.indent != items.at(*index).indent)
        return std::nullopt;
    return candidate.id;
}

std::optional<Insertion> withSubtask(const Items &items, const QUuid &parentID)
{
    const auto index = indexOf(items, parentID);
    if (!index || items.at(*index).indent != 0 || isFull(items))
        return std::nullopt;
    Items changed = items;
    changed[*index].subtasksCollapsed = false;
    // The group's end is read from the untouched list, because the copy may already have been
    // moved from when this argument is evaluated. Unfolding a row does not shift positions, so the
    // index fits both lists.
    return insertingNew(std::move(changed), InlineChecklist::groupEnd(*index, items), 1);
}

std::optional<Insertion> appended(const Items &items)
{
    if (isFull(items))
        return std::nullopt;
    return insertingNew(items, items.size(), 0);
}

std::optional<Items> withoutItem(const Items &items, const QUuid &id)
{
    const auto index = indexOf(items, id);
    if (!index)
        return std::nullopt;
    Items changed = items;
    // The subtasks are outdented while the indexes of both lists still agree. Removing the parent
    // first would shift them by one, and leaving the indent would attach them to whichever
    // top-level row comes before.
    const InlineChecklist::RowRange subtasks = InlineChecklist::subtaskRange(*index, items);
    for (qsizetype i = subtasks.begin; i < subtasks.end; ++i) {
        changed[i].indent = 0;
        changed[i].subtasksCollapsed = false;
    }
    changed.removeAt(*index);
    if (changed.isEmpty())
        changed.append(newItem(0));
    return changed;
}

std::optional<Items> promoted(const Items &items, const QUuid &id)
{
    const auto index = indexOf(items, id);
    if (!index)
        return std::nullopt;
    const auto parent = InlineChecklist::parentIndex(*index, items);
    if (!parent)
        return std::nullopt;
    // This end is measured before the row is taken out, so the insertion below uses one less. With
    // a parent at 0 and subtasks at 1 to 3 the end is 4; promoting row 1 leaves the others at 1
    // and 2, and the row goes in at 3.
    const qsizetype groupEnd = InlineChecklist::subtaskRange(*parent, items).end;
    Items changed = items;
    InlineChecklistItem item = changed.takeAt(*index);
    item.indent = 0;
    item.subtasksCollapsed = false;
    changed.insert(std::min(groupEnd - 1, changed.size()), item);
    return changed;
}

std::optional<Items> collapseToggled(const Items &items, const QUuid &id)
{
    const auto index = indexOf(items, id);
    if (!index || !InlineChecklist::hasSubtasks(*index, items))
        return std::nullopt;
    Items changed = items;
    changed[*index].subtasksCollapsed = !changed.at(*index).subtasksCollapsed;
    return changed;
}

std::optional<InlineChecklistItem> steppedProgress(const InlineChecklistItem &item, bool increase)
{
    if (!item.progressEnabled)
        return std::nullopt;
    const int total = item.progressTotal;
    int current = 0;
    if (item.progressType == ChecklistProgressType::workedOn) {
        // The stored count is brought into range before stepping, so a bad value cannot carry
        // over.
        const int count =
            std::clamp(item.progressCurrent, 0, InlineChecklistItem::maximumWorkedOnCount);
        current = increase ? std::min(count + 1, InlineChecklistItem::maximumWorkedOnCount)
                           : std::max(count - 1, 0);
    } else {
        const int step = item.progressType == ChecklistProgressType::percent ? item.percentStep : 1;
        const int count = std::max(std::min(item.progressCurrent, total), 0);
        // The last step is shortened to land on the end: with a total of 100 and a step of 20, 90
        // goes to 100, not 110.
        current = increase ? std::min(count + step, total) : std::max(count - step, 0);
    }
    // This compares with the stored count, not the clamped one. A goal of 5 stored at 9 therefore
    // becomes 5 on plus rather than being refused.
    if (current == item.progressCurrent)
        return std::nullopt;
    InlineChecklistItem stepped = item;
    stepped.progressCurrent = current;
    // Stepping back from the total also clears the mark. A total of 0 never counts as reached.
    if (countsTowardsTotal(item))
        stepped.isChecked = total > 0 && current >= total;
    return stepped;
}

std::optional<InlineChecklistItem> withProgressValues(const InlineChecklistItem &item, int current,
                                                      int total)
{
    if (!item.progressEnabled)
        return std::nullopt;
    const bool percent = item.progressType == ChecklistProgressType::percent;
    // Worked-on rows get the 2 to 50 total as well, although their count is not limited by it.
    const int kept = percent ? 100 : std::min(std::max(total, 2), 50);
    const int count = item.progressType == ChecklistProgressType::workedOn
                          ? std::clamp(current, 0, InlineChecklistItem::maximumWorkedOnCount)
                          : std::clamp(current, 0, kept);
    if (count == item.progressCurrent && kept == item.progressTotal)
        return std::nullopt;
    InlineChecklistItem changed = item;
    changed.progressTotal = kept;
    changed.progressCurrent = count;
    if (countsTowardsTotal(item))
        changed.isChecked = count >= kept;
    return changed;
}

std::optional<InlineChecklistItem> trackingProgress(const InlineChecklistItem &item)
{
    if (item.progressEnabled)
        return std::nullopt;
    InlineChecklistItem tracking = item;
    tracking.progressEnabled = true;
    tracking.progressType = ChecklistProgressType::goalCount;
    tracking.progressTotal = std::clamp(item.progressTotal, 2, 50);
    // Starting at the full count keeps a checked row consistent: one with an old total of 0
    // becomes 2 of 2, an unchecked one 0 of 2.
    tracking.progressCurrent = item.isChecked ? tracking.progressTotal : 0;
    return tracking;
}

std::optional<InlineChecklistItem> notTrackingProgress(const InlineChecklistItem &item)
{
    if (!item.progressEnabled)
        return std::nullopt;
    InlineChecklistItem plain = item;
    // The checked mark is left as it stands, so a finished goal stays a checked plain row.
    plain.progressEnabled = false;
    plain.progressCurrent = 0;
    return plain;
}

int percentStep(int proposed)
{
    return proposed == 10 || proposed == 20 ? proposed : 5;
}

double progressFraction(const InlineChecklistItem &item)
{
    if (!item.progressEnabled || item.progressTotal < 1)
        return 0;
    return std::clamp(double(item.progressCurrent) / item.progressTotal, 0.0, 1.0);
}

int shownPercent(const InlineChecklistItem &item)
{
    if (item.progressTotal < 1)
        return 0;
    // Unlike progressFraction this ignores whether tracking is on. 2 of 3 gives 66.67 and rounds
    // to 67.
    return std::clamp(int(std::round(double(item.progressCurrent) * 100 / item.progressTotal)), 0,
                      100);
}

QString storedTitle(const QString &typed)
{
    return TextCharacters::leadingGraphemes(TextCharacters::newlinesAsSpaces(typed),
                                            FloatingChecklist::maximumTitleLength);
}

std::optional<QString> storedCaption(const QString &typed)
{
    // Trimming comes first, so outer blanks do not use up the limit and outer line breaks do not
    // turn into spaces. The cut comes last and may itself leave a space at the end.
    const QString caption = TextCharacters::leadingGraphemes(
        TextCharacters::newlinesAsSpaces(TextCharacters::trimmedWhitespaceAndNewlines(typed)),
        FloatingChecklist::maximumCaptionLength);
    if (caption.isEmpty())
        return std::nullopt;
    return caption;
}

QString storedItemText(const QString &typed)
{
    // Line breaks are kept here, unlike in titles and captions.
    return TextCharacters::leadingGraphemes(typed, InlineChecklistItem::maximumTextLength);
}

std::optional<QString> itemReminderLabel(const QString &itemText,
                                         const std::optional<QString> &title)
{
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(itemText);
    if (trimmed.isEmpty())
        return title;
    return TextCharacters::leadingGraphemes(trimmed, maximumReminderLabel);
}

} // namespace ChecklistPanelEdits
