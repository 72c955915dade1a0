#pragma once

#include "model/note/NoteReminderRecurrence.h"
#include "model/values/Date.h"

#include <optional>

// The state of the inline confirm bar: the fire date and repeat it shows, the repeat last
// taken off with the repeat chip, and which of its seven items has keyboard focus (none until
// an arrow key is used). Items in order: repeat chip, 15 minutes earlier, 15 minutes later, one
// hour later, one day later, "More options…", "Add reminder".
struct InlineConfirmModel
{
    enum class Item { repeat, earlier15, later15, later60, laterDay, moreOptions, add };
    static constexpr int itemCount = 7;
    // A nudge never sets a time closer than this to now.
    static constexpr double leastLead = 60;

    Date date;
    std::optional<NoteReminderRecurrence> recurrence;
    std::optional<NoteReminderRecurrence> removedRecurrence;
    std::optional<int> focusIndex;

    // +1 first lands on the repeat chip, −1 on "Add reminder"; both wrap.
    void moveFocus(int delta);
    void nudge(double seconds, Date now);
    // False when there was no repeat to take off or put back.
    bool toggleRepeat();
    // The seconds an item moves the date by; none for the repeat chip, "More options…" and add.
    static std::optional<double> nudgeSeconds(Item item);
    // Any index outside the first six adds.
    static Item itemAt(int index);
};
