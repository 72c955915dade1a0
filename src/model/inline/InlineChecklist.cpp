/*
 * Keeps a checklist's flat row list consistent and carries out ticking, sorting and reading on it.
 * A group is a row of indent 0 with the indented rows right after it, so hierarchy rests on order
 * alone. The range and progress helpers find groups by scanning, and normalizedIndents restores
 * the rules they count on, which is why the changing operations run it first. Reading JSON passes
 * the rows through the same clean-up.
 */
#include "model/inline/InlineChecklist.h"

#include "model/values/FieldRules.h"
#include "model/values/FreshIdentifiers.h"
#include "model/values/JsonTry.h"
#include "model/values/ValueEquality.h"

#include <algorithm>
#include <cmath>

// Both sides of the comparison use this one list, so a new member has to be added here to count in
// equality.
static auto fields(const InlineChecklist &checklist)
{
    return std::tie(checklist.id, checklist.items, checklist.manualWidth, checklist.createdAt,
                    checklist.modifiedAt, checklist.isUnplaced);
}

bool InlineChecklist::operator==(const InlineChecklist &other) const
{
    return sameFields(fields(*this), fields(other));
}

// The cut comes first, so ids are checked only among rows that stay. An empty list becomes one
// fresh row, so a checklist read from JSON has at least one.
QList<InlineChecklistItem> InlineChecklist::sanitizedItems(QList<InlineChecklistItem> items)
{
    if (items.size() > maximumItems)
        items.resize(maximumItems);
    items = assigningFreshIDsToDuplicates(std::move(items));
    if (items.isEmpty())
        return {InlineChecklistItem::make()};
    return normalizedIndents(std::move(items));
}

QList<InlineChecklistItem> InlineChecklist::normalizedIndents(QList<InlineChecklistItem> items)
{
    // Only a row that was already at the top level sets this. Indents 1, 1, 0, 3 become 0, 0, 0,
    // 1: the leading rows have no parent and move up, and deeper levels flatten to one.
    bool metTopLevel = false;
    for (InlineChecklistItem &item : items) {
        if (item.indent <= 0) {
            item.indent = 0;
            metTopLevel = true;
        } else {
            item.indent = metTopLevel ? 1 : 0;
            item.subtasksCollapsed = false;
        }
    }
    // A second pass is needed because whether a row has subtasks depends on the next row's indent,
    // which must be settled first.
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).indent != 0)
            continue;
        if (!hasSubtasks(i, items)) {
            items[i].subtasksCollapsed = false;
            continue;
        }
        // Dereferencing is sound here because hasSubtasks, the one condition for a value, has just
        // held.
        const auto progress = subtaskProgress(i, items);
        items[i].progressEnabled = false;
        // A parent's tick is derived and its stored one overwritten: 2 of 3 subtasks done leaves
        // it open, 3 of 3 ticks it.
        items[i].isChecked = progress->checked == progress->total;
    }
    return items;
}

static bool isChecklistRowIndex(qsizetype index, const QList<InlineChecklistItem> &items)
{
    return index >= 0 && index < items.size();
}

QList<InlineChecklistItem> InlineChecklist::visibleItems(const QList<InlineChecklistItem> &items)
{
    QList<InlineChecklistItem> visible;
    // Holds the collapsed state of the latest top-level row. It starts false, so indented rows
    // ahead of any top-level row are shown.
    bool hidingSubtasks = false;
    for (const InlineChecklistItem &item : items) {
        if (item.indent <= 0)
            hidingSubtasks = item.subtasksCollapsed;
        else if (hidingSubtasks)
            continue;
        visible.append(item);
    }
    return visible;
}

// The range is half open. For indents 0, 1, 1, 0, row 0 gives 1 to 3 and row 3 gives 4 to 4:
// empty, but its end still marks where the group stops, which groupEnd uses.
InlineChecklist::RowRange InlineChecklist::subtaskRange(qsizetype index,
                                                        const QList<InlineChecklistItem> &items)
{
    if (!isChecklistRowIndex(index, items) || items.at(index).indent != 0)
        return {};
    qsizetype end = index + 1;
    while (end < items.size() && items.at(end).indent > 0)
        ++end;
    return {index + 1, end};
}

// The nearest row above with indent 0 is the parent. There may be none in a list that has not been
// normalized.
std::optional<qsizetype> InlineChecklist::parentIndex(qsizetype index,
                                                      const QList<InlineChecklistItem> &items)
{
    if (!isChecklistRowIndex(index, items) || items.at(index).indent <= 0)
        return std::nullopt;
    for (qsizetype i = index - 1; i >= 0; --i) {
        if (items.at(i).indent == 0)
            return i;
    }
    return std::nullopt;
}

bool InlineChecklist::hasSubtasks(qsizetype index, const QList<InlineChecklistItem> &items)
{
    return isChecklistRowIndex(index, items) && items.at(index).indent == 0 &&
           index + 1 < items.size() && items.at(index + 1).indent > 0;
}

// A result has a total of at least 1, since rows without subtasks give none; a caller can divide
// by it.
std::optional<InlineChecklist::SubtaskProgress>
InlineChecklist::subtaskProgress(qsizetype index, const QList<InlineChecklistItem> &items)
{
    if (!hasSubtasks(index, items))
        return std::nullopt;
    const RowRange range = subtaskRange(index, items);
    SubtaskProgress progress{0, range.size()};
    for (qsizetype i = range.begin; i < range.end; ++i)
        progress.checked += items.at(i).isChecked ? 1 : 0;
    return progress;
}

// An index outside the list gives the list's size, the position for appending. A subtask's group
// is just itself, so its end is the next row.
qsizetype InlineChecklist::groupEnd(qsizetype index, const QList<InlineChecklistItem> &items)
{
    if (!isChecklistRowIndex(index, items))
        return items.size();
    if (items.at(index).indent != 0)
        return index + 1;
    return subtaskRange(index, items).end;
}

std::optional<QList<InlineChecklistItem>>
InlineChecklist::toggledItems(const QUuid &itemID, QList<InlineChecklistItem> items,
                              bool moveCompletedToBottom)
{
    // Normalizing first makes a parent's tick agree with its subtasks before it is inverted below.
    items = normalizedIndents(std::move(items));
    const auto target = std::ranges::find(items, itemID, &InlineChecklistItem::id);
    // An unknown id gives no list at all, which a caller can tell from a list that was changed.
    if (target == items.end())
        return std::nullopt;
    const qsizetype index = target - items.begin();
    if (hasSubtasks(index, items)) {
        // A parent with 2 of 3 subtasks done counts as open, so toggling it ticks all three;
        // toggling again clears all three.
        const bool checked = !items.at(index).isChecked;
        items[index].setChecked(checked);
        const RowRange subtasks = subtaskRange(index, items);
        for (qsizetype i = subtasks.begin; i < subtasks.end; ++i)
            items[i].setChecked(checked);
    } else {
        items[index].toggle();
        // The changed row is among the siblings examined, so ticking the last open subtask
        // completes the parent, and clearing one reopens it.
        if (const std::optional<qsizetype> parent = parentIndex(index, items)) {
            const RowRange siblings = subtaskRange(*parent, items);
            bool allDone = siblings.size() > 0;
            for (qsizetype i = siblings.begin; i < siblings.end; ++i)
                allDone = allDone && items.at(i).isChecked;
            // A parent whose state already fits is left alone, without a needless setChecked.
            if (allDone != items.at(*parent).isChecked)
                items[*parent].setChecked(allDone);
        }
    }
    return moveCompletedToBottom ? completedMovedToBottom(std::move(items))
                                 : normalizedIndents(std::move(items));
}

QList<InlineChecklistItem> InlineChecklist::completedMovedToBottom(QList<InlineChecklistItem> items)
{
    items = normalizedIndents(std::move(items));
    const auto isCompleted = [](const InlineChecklistItem &item) {
        // A ticked row without visible text does not count as completed and stays among the open
        // ones.
        return item.isChecked && !item.text.trimmed().isEmpty();
    };
    QList<InlineChecklistItem> open;
    QList<InlineChecklistItem> completed;
    for (qsizetype top = 0; top < items.size();) {
        const RowRange subtasks = subtaskRange(top, items);
        // The max moves the loop on by at least one row in each pass, so it cannot stall.
        const qsizetype end = std::max(subtasks.end, top + 1);
        QList<InlineChecklistItem> &groups = isCompleted(items.at(top)) ? completed : open;
        groups.append(items.at(top));
        // One pass for open and one for completed subtasks keeps the order within each kind. Given
        // A done, then B open with b1 done and b2 open, the result is B, b2, b1, A.
        for (const bool done : {false, true}) {
            for (qsizetype i = top + 1; i < end; ++i) {
                if (isCompleted(items.at(i)) == done)
                    groups.append(items.at(i));
            }
        }
        top = end;
    }
    // Groups move whole, so each subtask still follows its own parent once the lists are joined.
    return open + completed;
}

QList<InlineChecklistItem> decodeLenientChecklistItems(const QJsonValue &items)
{
    QList<InlineChecklistItem> rows;
    if (!items.isArray())
        return rows;
    const QJsonArray array = items.toArray();
    // The limit counts entries looked at, not rows gained: unreadable entries use it up, and a
    // huge array costs no more than a full one.
    const qsizetype examined = std::min<qsizetype>(array.size(), InlineChecklist::maximumItems);
    for (qsizetype i = 0; i < examined; ++i) {
        if (auto row = Json<InlineChecklistItem>::read(array.at(i)))
            rows.append(std::move(*row));
    }
    return rows;
}

JsonResult<InlineChecklist> Json<InlineChecklist>::read(const QJsonValue &value)
{
    MIRVO_TRY(reader, JsonObjectReader::from(value));
    // Taken once so that a checklist lacking both dates gets the same moment for both.
    const Date now = Date::now();
    InlineChecklist checklist;
    checklist.id = FieldRules::identifier(*reader);
    checklist.items = InlineChecklist::sanitizedItems(
        decodeLenientChecklistItems(reader->object().value("items")));
    // A width of 100 becomes 220 and one of 900 becomes 720. One that is not finite stays unset;
    // clamping alone would turn infinity into 720 and let NaN through.
    if (const auto width = reader->lenientOptional<double>("manualWidth");
        width && std::isfinite(*width))
        checklist.manualWidth = std::clamp(*width, 220.0, 720.0);
    checklist.createdAt = reader->lenient("createdAt", now);
    checklist.modifiedAt = reader->lenient("modifiedAt", now);
    checklist.isUnplaced = reader->lenientOptional<bool>("isUnplaced");
    return checklist;
}

QJsonValue Json<InlineChecklist>::write(const InlineChecklist &value)
{
    JsonObjectWriter writer;
    writer.write("id", value.id);
    // Rows go out as they stand. The row limit, unique ids and indent rules are applied when they
    // are read back.
    writer.write("items", value.items);
    writer.writeOptional("manualWidth", value.manualWidth);
    writer.write("createdAt", value.createdAt);
    writer.write("modifiedAt", value.modifiedAt);
    writer.writeOptional("isUnplaced", value.isUnplaced);
    return writer.take();
}
