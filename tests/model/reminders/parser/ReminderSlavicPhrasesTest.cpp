#include "ReminderPhraseReadings.h"

#include <gtest/gtest.h>

// Polish phrases for the dates, offsets and times people write, each reading worked out by hand
// from the calendar. "Wed 2027-01-06 10:00" is the reference.
TEST(ReminderSlavicPhrasesTest, EveryFormReadsRight)
{
    const char *wed = "Wed 2027-01-06 10:00";
    expectPhraseReadings({
        // A date wins over the weekday beside it (5 March 2027 is a Friday).
        {"pl_PL", wed, "piątek, 3 marca 2028", "Fri 2028-03-03 09:00"},
        {"pl_PL", wed, "poniedziałek 5 marca o 10", "Fri 2027-03-05 10:00"},

        // A written date that gives no reminder leaves no other day to the clock time.
        {"pl_PL", wed, "5 czerwca 2019 o 10", nullptr},
        {"pl_PL", wed, "31 kwietnia o 17", nullptr},
        {"pl_PL", wed, "24.12.19 o 10", nullptr},

        // Days and months in digits, with and without a year.
        {"pl_PL", wed, "24.12. o 10", "Fri 2027-12-24 10:00"},
        {"pl_PL", wed, "w dniu 14.03", "Sun 2027-03-14 09:00"},
        {"pl_PL", wed, "24.12.2027", "Fri 2027-12-24 09:00"},
        {"pl_PL", wed, "24.12.27", "Fri 2027-12-24 09:00"},
        {"pl_PL", wed, "2028-03-03", "Fri 2028-03-03 09:00"},

        // Offsets of several parts, halves, decimals, counting words and a unit alone.
        {"pl_PL", wed, "za 1 godzinę i 30 minut", "Wed 2027-01-06 11:30"},
        {"pl_PL", wed, "za 3 dni i 4 godziny", "Sat 2027-01-09 14:00"},
        {"pl_PL", wed, "za pół godziny", "Wed 2027-01-06 10:30"},
        {"pl_PL", wed, "za półtorej godziny", "Wed 2027-01-06 11:30"},
        {"pl_PL", wed, "za 1,5 godziny", "Wed 2027-01-06 11:30"},
        {"pl_PL", wed, "za parę dni", "Fri 2027-01-08 10:00"},
        {"pl_PL", wed, "za kwadrans", "Wed 2027-01-06 10:15"},
        {"pl_PL", wed, "za godzinę", "Wed 2027-01-06 11:00"},

        // The day after tomorrow.
        {"pl_PL", wed, "pojutrze", "Fri 2027-01-08 09:00"},
        {"pl_PL", wed, "pojutrze o 17", "Fri 2027-01-08 17:00"},

        // The afternoon, not the noon inside it.
        {"pl_PL", wed, "jutro po południu", "Thu 2027-01-07 15:00"},

        // A range of hours or of days gives its start.
        {"pl_PL", wed, "jutro od 9:00 do 10:00", "Thu 2027-01-07 09:00"},
        {"pl_PL", wed, "od 3 do 5 maja", "Mon 2027-05-03 09:00"},

        // A bare hour before a part of the day.
        {"pl_PL", wed, "8 wieczorem", "Wed 2027-01-06 20:00"},
        {"pl_PL", wed, "6 po południu", "Wed 2027-01-06 18:00"},
        {"pl_PL", wed, "7 rano", "Thu 2027-01-07 07:00"},

        // Minutes as written in the 24-hour clock, a bare hour leaning to the afternoon, and
        // seconds that are not minutes.
        {"pl_PL", wed, "jutro o 6:30", "Thu 2027-01-07 06:30"},
        {"pl_PL", wed, "jutro o 6", "Thu 2027-01-07 18:00"},
        {"pl_PL", wed, "o 14:30:15", "Wed 2027-01-06 14:30"},

        // Short reminders.
        {"pl_PL", wed, "w ciągu 10 minut", "Wed 2027-01-06 10:10"},
        {"pl_PL", wed, "10 minut od teraz", "Wed 2027-01-06 10:10"},
        {"pl_PL", wed, "godzinę później", "Wed 2027-01-06 11:00"},
        {"pl_PL", wed, "w przyszłym tygodniu", "Wed 2027-01-13 09:00"},
        {"pl_PL", wed, "w przyszłym miesiącu", "Sat 2027-02-06 09:00"},
        {"pl_PL", wed, "za rok", "Thu 2028-01-06 10:00"},
    });
}
