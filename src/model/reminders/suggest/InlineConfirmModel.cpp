/*
 * Changes the confirm bar's state in place, moving its focus and date and switching its repeat off
 * and on.
 */
#include "model/reminders/suggest/InlineConfirmModel.h"

#include <algorithm>
#include <utility>

void InlineConfirmModel::moveFocus(int delta)
{
    const int base = focusIndex.value_or(delta > 0 ? -1 : 0);
    // A C++ remainder keeps the sign of its left side, hence the added itemCount: with no focus,
    // −1 gives −1 % 7 = −1, then (−1 + 7) % 7 = 6.
    focusIndex = ((base + delta) % itemCount + itemCount) % itemCount;
}

void InlineConfirmModel::nudge(double seconds, Date now)
{
    date = std::max(date.addingSeconds(seconds), now.addingSeconds(leastLead));
}

bool InlineConfirmModel::toggleRepeat()
{
    // The repeat moves between the two fields, so a second toggle restores it.
    if (recurrence) {
        removedRecurrence = std::exchange(recurrence, std::nullopt);
        return true;
    }
    if (removedRecurrence) {
        recurrence = std::exchange(removedRecurrence, std::nullopt);
        return true;
    }
    return false;
}

std::optional<double> InlineConfirmModel::nudgeSeconds(Item item)
{
    switch (item) {
    case Item::earlier15: return -900;
    case Item::later15: return 900;
    case Item::later60: return 3600;
    case Item::laterDay: return 86400;
    default: return std::nullopt;
    }
}

InlineConfirmModel::Item InlineConfirmModel::itemAt(int index)
{
    if (index < 0 || index > 5)
        return Item::add;
    return Item(index);
}
