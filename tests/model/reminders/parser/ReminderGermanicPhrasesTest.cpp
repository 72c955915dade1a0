#include "ReminderPhraseReadings.h"

#include <gtest/gtest.h>

// English, German and Dutch phrases for the dates, offsets and times people write, each reading
// worked out by hand from the calendar. "Wed 2027-01-06 10:00" is the usual reference.
TEST(ReminderGermanicPhrasesTest, EveryFormReadsRight)
{
    const char *wed = "Wed 2027-01-06 10:00";
    const char *sat = "Sat 2027-11-20 23:30";
    expectPhraseReadings({
        // A date wins over the weekday beside it, which only confirms it (5 March is a Friday).
        {"en_US", wed, "Friday, 3 March 2028", "Fri 2028-03-03 09:00"},
        {"en_US", wed, "Monday, March 5 at 10am", "Fri 2027-03-05 10:00"},
        {"de_DE", wed, "Freitag, 3. März 2028", "Fri 2028-03-03 09:00"},
        {"de_DE", wed, "Freitag, 5. März um 10 Uhr", "Fri 2027-03-05 10:00"},
        {"nl_NL", wed, "vrijdag 3 maart 2028", "Fri 2028-03-03 09:00"},
        {"nl_NL", wed, "maandag 5 maart om 10 uur", "Fri 2027-03-05 10:00"},

        // A written date that gives no reminder leaves no other day to the clock time; a year
        // written is kept.
        {"en_US", wed, "on 5 June 2019 at 10", nullptr},
        {"en_US", wed, "31 April at 5pm", nullptr},
        {"en_US", wed, "31 February 2028 at 5pm", nullptr},
        {"en_US", wed, "31 March, 2030", "Sun 2030-03-31 09:00"},
        {"de_DE", wed, "am 5. Juni 2019 um 10 Uhr", nullptr},
        {"de_DE", wed, "31.04. um 17 Uhr", nullptr},
        {"de_DE", wed, "24.12.19 um 10", nullptr},
        {"nl_NL", wed, "op 5 juni 2019 om 10 uur", nullptr},
        {"nl_NL", wed, "31-04 om 17 uur", nullptr},

        // Days and months in digits, with and without a year, in each language's way.
        {"en_US", wed, "12/24 at 10am", "Fri 2027-12-24 10:00"},
        {"en_US", wed, "12/24/27", "Fri 2027-12-24 09:00"},
        {"en_GB", wed, "24/12/27", "Fri 2027-12-24 09:00"},
        {"en_US", wed, "2028-03-03", "Fri 2028-03-03 09:00"},
        {"de_DE", wed, "am 24.12. um 10", "Fri 2027-12-24 10:00"},
        {"de_DE", wed, "24.12.27", "Fri 2027-12-24 09:00"},
        {"de_DE", wed, "am 14.03 um 9", "Sun 2027-03-14 09:00"},
        {"de_DE", wed, "bis 3.2.", "Wed 2027-02-03 09:00"},
        {"de_DE", wed, "2028-03-03", "Fri 2028-03-03 09:00"},
        {"nl_NL", wed, "op 24-12 om 10 uur", "Fri 2027-12-24 10:00"},
        {"nl_NL", wed, "24-12-2027", "Fri 2027-12-24 09:00"},
        {"nl_NL", wed, "24-12-27", "Fri 2027-12-24 09:00"},
        {"nl_NL", wed, "24/12", "Fri 2027-12-24 09:00"},
        // Pairs that may be prices, times or scores are no dates without a date cue.
        {"de_DE", wed, "Preis 25.10 um 17 Uhr", "Wed 2027-01-06 17:00"},
        {"nl_NL", wed, "stand 2-1 om 17 uur", "Wed 2027-01-06 17:00"},

        // Offsets of several parts, halves, decimals and counting words.
        {"en_US", wed, "in 1 hour 30 minutes", "Wed 2027-01-06 11:30"},
        {"en_US", wed, "in 2 hours and 15 minutes", "Wed 2027-01-06 12:15"},
        {"en_US", wed, "in 3 days and 4 hours", "Sat 2027-01-09 14:00"},
        {"en_US", sat, "in 3 days and 4 hours", "Wed 2027-11-24 03:30"},
        {"en_US", wed, "in half an hour", "Wed 2027-01-06 10:30"},
        {"en_US", wed, "in an hour and a half", "Wed 2027-01-06 11:30"},
        {"en_US", wed, "in 1.5 hours", "Wed 2027-01-06 11:30"},
        {"en_US", wed, "in a couple of days", "Fri 2027-01-08 10:00"},
        {"en_US", wed, "in twenty minutes", "Wed 2027-01-06 10:20"},
        {"de_DE", wed, "in 1 Stunde und 30 Minuten", "Wed 2027-01-06 11:30"},
        {"de_DE", wed, "in 3 Tagen und 4 Stunden", "Sat 2027-01-09 14:00"},
        {"de_DE", wed, "in einer halben Stunde", "Wed 2027-01-06 10:30"},
        {"de_DE", wed, "in anderthalb Stunden", "Wed 2027-01-06 11:30"},
        {"de_DE", wed, "in 1,5 Stunden", "Wed 2027-01-06 11:30"},
        {"de_DE", wed, "in ein paar Tagen", "Fri 2027-01-08 10:00"},
        {"de_DE", wed, "in einer Viertelstunde", "Wed 2027-01-06 10:15"},
        {"nl_NL", wed, "over 1 uur en 30 minuten", "Wed 2027-01-06 11:30"},
        {"nl_NL", wed, "over 3 dagen en 4 uur", "Sat 2027-01-09 14:00"},
        {"nl_NL", wed, "over een half uur", "Wed 2027-01-06 10:30"},
        {"nl_NL", wed, "over anderhalf uur", "Wed 2027-01-06 11:30"},
        {"nl_NL", wed, "over 1,5 uur", "Wed 2027-01-06 11:30"},
        {"nl_NL", wed, "over een paar dagen", "Fri 2027-01-08 10:00"},
        {"nl_NL", wed, "over een kwartier", "Wed 2027-01-06 10:15"},

        // The day after tomorrow, also without umlauts.
        {"en_US", wed, "the day after tomorrow", "Fri 2027-01-08 09:00"},
        {"en_US", wed, "day after tomorrow at 5pm", "Fri 2027-01-08 17:00"},
        {"de_DE", wed, "übermorgen", "Fri 2027-01-08 09:00"},
        {"de_DE", wed, "uebermorgen um 17 Uhr", "Fri 2027-01-08 17:00"},
        {"de_DE", wed, "ubermorgen", "Fri 2027-01-08 09:00"},
        {"nl_NL", wed, "overmorgen", "Fri 2027-01-08 09:00"},
        {"nl_NL", wed, "overmorgen om 17 uur", "Fri 2027-01-08 17:00"},

        // The longest part of the day is the one read.
        {"en_US", wed, "this afternoon", "Wed 2027-01-06 15:00"},
        {"de_DE", wed, "morgen Nachmittag", "Thu 2027-01-07 15:00"},
        {"de_DE", wed, "heute Nachmittag", "Wed 2027-01-06 15:00"},
        {"nl_NL", wed, "morgenmiddag", "Thu 2027-01-07 15:00"},
        {"nl_NL", wed, "vanmiddag", "Wed 2027-01-06 15:00"},

        // A range of hours or of days gives its start.
        {"en_US", wed, "tomorrow 9:00-10:00", "Thu 2027-01-07 09:00"},
        {"en_US", wed, "from 3 to 5pm", "Wed 2027-01-06 15:00"},
        {"en_US", wed, "3-5 May", "Mon 2027-05-03 09:00"},
        {"en_US", wed, "May 3-5, 2028", "Wed 2028-05-03 09:00"},
        {"de_DE", wed, "morgen 9:00 - 10:00 Uhr", "Thu 2027-01-07 09:00"},
        {"de_DE", wed, "vom 3. bis 5. Mai", "Mon 2027-05-03 09:00"},
        {"nl_NL", wed, "morgen van 9:00 tot 10:00", "Thu 2027-01-07 09:00"},
        {"nl_NL", wed, "van 3 tot 5 mei", "Mon 2027-05-03 09:00"},

        // A bare hour before a part of the day.
        {"en_US", wed, "8 in the evening", "Wed 2027-01-06 20:00"},
        {"en_US", wed, "11 tonight", "Wed 2027-01-06 23:00"},
        {"en_US", sat, "11 tonight", "Sun 2027-11-21 23:00"},
        {"en_US", wed, "6 in the afternoon", "Wed 2027-01-06 18:00"},
        {"en_US", wed, "7 in the morning", "Thu 2027-01-07 07:00"},
        {"de_DE", wed, "8 abends", "Wed 2027-01-06 20:00"},
        {"de_DE", wed, "11 heute Nacht", "Wed 2027-01-06 23:00"},
        {"de_DE", wed, "7 morgens", "Thu 2027-01-07 07:00"},
        {"nl_NL", wed, "8 uur 's avonds", "Wed 2027-01-06 20:00"},
        {"nl_NL", wed, "11 uur vannacht", "Wed 2027-01-06 23:00"},
        {"nl_NL", wed, "7 uur 's ochtends", "Thu 2027-01-07 07:00"},
        {"en_US", wed, "page 5 tomorrow morning", "Thu 2027-01-07 09:00"},
        {"en_US", wed, "call 2 people tonight", "Wed 2027-01-06 19:00"},

        // Minutes are read as written where the 24-hour clock is written; bare hours and
        // English lean to the afternoon.
        {"en_US", wed, "tomorrow at 6:30", "Thu 2027-01-07 18:30"},
        {"de_DE", wed, "morgen um 6:30", "Thu 2027-01-07 06:30"},
        {"de_DE", wed, "morgen um 6", "Thu 2027-01-07 18:00"},
        {"de_DE", wed, "morgen um 6:30 abends", "Thu 2027-01-07 18:30"},
        {"nl_NL", wed, "morgen om 6:30", "Thu 2027-01-07 06:30"},

        // Seconds are not minutes; an hour next to a month with its own day is no day.
        {"en_US", wed, "10:12:59 pm", "Wed 2027-01-06 22:12"},
        {"en_US", wed, "at 9:15:30 tomorrow", "Thu 2027-01-07 09:15"},
        {"de_DE", wed, "um 14:30:15", "Wed 2027-01-06 14:30"},
        {"nl_NL", wed, "om 14:30:15", "Wed 2027-01-06 14:30"},
        {"en_US", wed, "at 10 May 5", "Wed 2027-05-05 10:00"},
        {"en_US", wed, "at 5 May", "Wed 2027-05-05 09:00"},

        // Short reminders.
        {"en_US", wed, "within 10 minutes", "Wed 2027-01-06 10:10"},
        {"en_US", wed, "10 minutes from now", "Wed 2027-01-06 10:10"},
        {"en_US", wed, "an hour later", "Wed 2027-01-06 11:00"},
        {"en_US", wed, "next week", "Wed 2027-01-13 09:00"},
        {"en_US", wed, "next month", "Sat 2027-02-06 09:00"},
        {"en_US", wed, "in a year", "Thu 2028-01-06 10:00"},
        {"de_DE", wed, "innerhalb von 10 Minuten", "Wed 2027-01-06 10:10"},
        {"de_DE", wed, "10 Minuten ab jetzt", "Wed 2027-01-06 10:10"},
        {"de_DE", wed, "eine Stunde später", "Wed 2027-01-06 11:00"},
        {"de_DE", wed, "nächste Woche", "Wed 2027-01-13 09:00"},
        {"de_DE", wed, "nächsten Monat", "Sat 2027-02-06 09:00"},
        {"de_DE", wed, "in einem Jahr", "Thu 2028-01-06 10:00"},
        {"nl_NL", wed, "binnen 5 minuten", "Wed 2027-01-06 10:05"},
        {"nl_NL", wed, "over een uur", "Wed 2027-01-06 11:00"},
        {"nl_NL", wed, "10 minuten vanaf nu", "Wed 2027-01-06 10:10"},
        {"nl_NL", wed, "een uur later", "Wed 2027-01-06 11:00"},
        {"nl_NL", wed, "volgende week", "Wed 2027-01-13 09:00"},
        {"nl_NL", wed, "volgende maand", "Sat 2027-02-06 09:00"},
        {"nl_NL", wed, "over een jaar", "Thu 2028-01-06 10:00"},
    });
}
