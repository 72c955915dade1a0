/*
 * Applies the limits to a progress editor's values and turns them into fractions for display. The
 * setters store the limited value and compare that, not the proposal, so a press at a limit
 * returns false. Completion is a flag of its own that reaching the total does not set.
 */
#include "model/checklists/ChecklistProgressValues.h"

#include <algorithm>
#include <cmath>

bool ChecklistProgressValues::setCurrent(int proposed)
{
    // Taking min before max lets a negative total yield 0; std::clamp is undefined when its bounds
    // are reversed.
    const int value = type == ChecklistProgressType::workedOn
                          ? std::clamp(proposed, 0, InlineChecklistItem::maximumWorkedOnCount)
                          : std::max(std::min(proposed, total), 0);
    if (value == current)
        return false;
    current = value;
    return true;
}

bool ChecklistProgressValues::setTotal(int proposed)
{
    const int value = std::clamp(proposed, minimumGoal, maximumGoal);
    if (value == total)
        return false;
    total = value;
    // 8 of 10 becomes 5 of 5 when the goal drops to 5.
    current = std::min(current, total);
    return true;
}

bool ChecklistProgressValues::markComplete()
{
    if (isComplete)
        return false;
    isComplete = true;
    return true;
}

bool ChecklistProgressValues::canIncreaseCount() const
{
    return current < InlineChecklistItem::maximumWorkedOnCount;
}

double ChecklistProgressValues::ringFraction() const
{
    if (isComplete)
        return 1;
    return total > 0 ? std::min(double(current) / total, 1.0) : 0;
}

double ChecklistProgressValues::barFraction() const
{
    // Ignores isComplete, unlike the ring: 3 of 10 marked complete gives 0.3 here and 1 there.
    return total > 0 ? std::clamp(double(current) / total, 0.0, 1.0) : 0;
}

int ChecklistProgressValues::percentValue() const
{
    // 1 of 8 is 12.5 and gives 13. There is no cap, so 15 of 10 gives 150.
    return total > 0 ? int(std::round(double(current) * 100 / total)) : 0;
}
