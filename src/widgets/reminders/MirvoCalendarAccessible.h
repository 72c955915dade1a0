#pragma once

// What assistive technologies see of the month calendar: its header buttons, and one child per
// day it shows, named by the full date, read as selected while chosen, with "Today", "Past" or
// "Different month" as its value; a day that is not past is a button that picks it, a past day
// plain text.
namespace MirvoCalendarAccessible {

void install();

} // namespace MirvoCalendarAccessible
