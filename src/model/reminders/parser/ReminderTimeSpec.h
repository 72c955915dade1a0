#pragma once

#include <QtCore/QString>

// A clock time read out of a reminder phrase: the hour (24 to 27 for a time after the coming
// midnight), the minute, the text that gave it and how sure the half of the day is.
namespace ReminderTextParser {

enum class HalfDay {
    fixed,    // final: 24-hour form, a leading zero, am/pm, or a named time
    notation, // 1-12 in a 24-hour notation ("5 uhr"); day-part words may still move it
    leaned,   // the recogniser chose the half itself
};

struct TimeSpec
{
    int hour = 0;
    int minute = 0;
    // Minutes, am/pm, "uhr" or "h", an hour of 13 or more, spoken halves and quarters, noon and
    // midnight; not other bare hours or part-of-day words.
    bool explicitMeridiem = false;
    QString matched;
    HalfDay halfDay = HalfDay::leaned;
    // Read together with a day word before it ("tomorrow at 5").
    bool dayAnchored = false;

    bool operator==(const TimeSpec &) const = default;
};

} // namespace ReminderTextParser
