/*
 * Each entry point takes its list by value, finds one record by id, changes it in that copy and
 * returns the copy, so the caller's list stays as it was until the result is stored. An empty
 * result means that there is nothing to store. Clickers and progress items also answer empty when
 * the value would not move, while a tally already at its bound comes back as an unchanged list.
 * The time for timers and checklists is passed in, so no clock is read here.
 */
#include "model/objects/cards/CardQuickSteps.h"

#include "model/inline/InlineChecklist.h"
#include "model/inline/InlineTally.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace CardQuickSteps {

namespace {

template<typename Record> qsizetype indexOf(const QList<Record> &records, const QUuid &id)
{
    for (qsizetype i = 0; i < records.size(); ++i)
        if (records.at(i).id == id)
            return i;
    return -1;
}

// Signed overflow is undefined in C++, so the builtin reports it instead. The sign of the change
// then tells which end was passed: the largest qint64 plus 1 stays the largest.
qint64 saturatingAdd(qint64 value, qint64 change)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(value, change, &sum))
        return change > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

// The finite test is needed because infinity equals its own floor and would pass as whole.
bool isWhole(double value)
{
    return std::isfinite(value) && std::floor(value) == value;
}

} // namespace

std::optional<ClickerStep> steppedClickers(QList<FloatingClicker> clickers, const QUuid &id,
                                           bool increase)
{
    const qsizetype index = indexOf(clickers, id);
    if (index < 0)
        return std::nullopt;
    FloatingClicker &clicker = clickers[index];
    const qint64 step = increase ? clicker.step : -clicker.step;
    const qint64 limit = FloatingClicker::countLimit;
    // The clamp also pulls in a stored count that is already out of range, so stepping up from far
    // above the limit lands on the limit.
    const qint64 count = std::clamp(saturatingAdd(clicker.count, step), -limit, limit);
    if (count == clicker.count)
        return std::nullopt;
    ClickerStep result;
    result.oldCount = clicker.count;
    result.newCount = count;
    // Must run before the count is overwritten. With a goal of 10 and a step of 5, going from 8 to
    // 13 reports the goal, but going from 10 to 15 does not.
    result.reachedGoal = clicker.goal && clicker.count < *clicker.goal && count >= *clicker.goal;
    clicker.count = count;
    result.clickers = std::move(clickers);
    return result;
}

// A fraction takes precedence, and increase is then ignored.
double changedProgressAmount(const FloatingProgress &item, bool increase,
                             std::optional<double> fraction)
{
    const double limit = FloatingProgress::amountLimit;
    if (fraction) {
        const double f = *fraction;
        if (!std::isfinite(f) || f <= 0)
            return 0;
        // A full fraction skips the snapping, so a target that is no multiple of the step can
        // still be reached: with target 10 and step 3, 0.97 snaps to 9 but 1 gives 10.
        if (f >= 1)
            return item.target;
        double value = f * item.target;
        if (item.step > 0)
            value = std::round(value / item.step) * item.step; // halves away from zero
        // Matters when the step is 0 and nothing was snapped: half of a target of 5 is 2.5 and
        // becomes 3.
        if (isWhole(item.current) && isWhole(item.step) && isWhole(item.target))
            value = std::round(value);
        // Snapping can overshoot, hence the cap: with target 10 and step 6, 0.95 gives 9.5, which
        // snaps to 12 and is cut to 10.
        return std::min(item.target, std::max(0.0, value));
    }
    const double step = increase ? item.step : -item.step;
    const double sum = item.current + step;
    if (!std::isfinite(sum))
        return 0;
    double amount = std::min(std::max(sum, item.allowsNegative ? -limit : 0.0), limit);
    // With target 10, 8 plus 5 stops at 10, while a current 12 stays 12. Steps down skip this cap.
    if (step > 0)
        amount = std::min(amount, std::max(item.target, item.current));
    return amount;
}

std::optional<QList<FloatingProgress>> changedProgressItems(QList<FloatingProgress> items,
                                                            const QUuid &id, bool increase,
                                                            std::optional<double> fraction)
{
    const qsizetype index = indexOf(items, id);
    if (index < 0)
        return std::nullopt;
    const double amount = changedProgressAmount(items.at(index), increase, fraction);
    if (amount == items.at(index).current)
        return std::nullopt;
    items[index].current = amount;
    return items;
}

std::optional<QList<FloatingFocusTimer>> toggledFocusTimers(QList<FloatingFocusTimer> timers,
                                                            const QUuid &id, Date at)
{
    const qsizetype index = indexOf(timers, id);
    if (index < 0)
        return std::nullopt;
    const FloatingFocusTimer &timer = timers.at(index);
    timers[index] = timer.isRunning() ? timer.paused(at) : timer.started(at);
    return timers;
}

std::optional<SubtasksToggle> toggledSubtasks(QList<FloatingChecklist> checklists,
                                              const QUuid &checklistID, const QUuid &itemID,
                                              Date at)
{
    const qsizetype index = indexOf(checklists, checklistID);
    if (index < 0)
        return std::nullopt;
    FloatingChecklist &checklist = checklists[index];
    const qsizetype item = indexOf(checklist.items, itemID);
    // A missing item is ruled out first, so hasSubtasks is not called with -1.
    if (item < 0 || !InlineChecklist::hasSubtasks(item, checklist.items))
        return std::nullopt;
    bool &collapsed = checklist.items[item].subtasksCollapsed;
    collapsed = !collapsed;
    checklist.modifiedAt = at;
    // Copied out before the list is moved into the result, because collapsed refers to a bool
    // inside that list.
    const bool nowCollapsed = collapsed;
    return SubtasksToggle{std::move(checklists), nowCollapsed};
}

std::optional<QList<FloatingChecklist>> toggledChecklistItem(QList<FloatingChecklist> checklists,
                                                             const QUuid &checklistID,
                                                             const QUuid &itemID, Date at)
{
    const qsizetype index = indexOf(checklists, checklistID);
    if (index < 0)
        return std::nullopt;
    FloatingChecklist &checklist = checklists[index];
    std::optional<QList<InlineChecklistItem>> items = InlineChecklist::toggledItems(
        itemID, checklist.items, checklist.moveCompletedItemsToBottom);
    if (!items)
        return std::nullopt;
    checklist.items = std::move(*items);
    checklist.modifiedAt = at;
    return checklists;
}

std::optional<QList<InlineTally>> steppedTallies(QList<InlineTally> tallies, const QUuid &id,
                                                 bool increase)
{
    const qsizetype index = indexOf(tallies, id);
    if (index < 0)
        return std::nullopt;
    const qint64 count = saturatingAdd(tallies.at(index).count, increase ? 1 : -1);
    // The template argument is spelled out because the literal 0 is an int and would not deduce
    // together with qint64.
    tallies[index].count = std::clamp<qint64>(count, 0, InlineTally::highestCount);
    return tallies;
}

} // namespace CardQuickSteps
