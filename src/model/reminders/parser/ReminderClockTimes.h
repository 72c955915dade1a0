#pragma once

#include "model/reminders/parser/ReminderTimeSpec.h"

#include <optional>

struct ReminderLexicon;
namespace ReminderIntentCatalog {
struct Match;
}

// The clock time of a reminder phrase in its written forms: am/pm, colon and dotted times,
// "uhr" and "h" forms, spoken half hours, o'clock, a time right after "remind me", and the named
// times of day. Ranges, quarter forms and cued bare hours come from ReminderClockForms.
namespace ReminderTextParser {

std::optional<TimeSpec> detectClockTime(const QString &text, const ReminderLexicon &lexicon);
std::optional<TimeSpec>
detectClockAfterIntent(const QString &text,
                       const std::optional<ReminderIntentCatalog::Match> &intent,
                       const ReminderLexicon &lexicon);
std::optional<TimeSpec> detectDottedClockAfterCue(const QString &text,
                                                  const ReminderLexicon &lexicon);
// Midnight, noon, morning, afternoon, evening and night words as a time.
std::optional<TimeSpec> detectDayPartClock(const QString &loweredText,
                                           const ReminderLexicon &lexicon);

struct LeanedHour
{
    int hour = 0;
    HalfDay halfDay = HalfDay::leaned;
};
// A bare hour as written: 0 and 13-23 and "07" are fixed, 1-7 lean to the afternoon, 8-12 stay.
std::optional<LeanedHour> leanBareHour(const QString &hourDigits);
HalfDay notationHalfDay(const QString &hourDigits);
// The hour of a time written with minutes: as written in a language that writes the 24-hour
// clock ("6:30" is 06:30, day-part words may still move it), leaned as a bare hour in English.
std::optional<LeanedHour> hourWithMinutes(const QString &hourDigits,
                                          const ReminderLexicon &lexicon);
bool hasTimeCue(const QString &loweredText, const ReminderLexicon &lexicon);
// A time right after a capitalised word in mid-sentence ("read John 3:16") is a reference.
bool followsCapitalizedWord(const QString &timeText, const QString &originalText,
                            const ReminderLexicon &lexicon);
// The German "am" after a cue and an hour blanked to two spaces ("um 5 am Montag").
QString withoutPrepositionAm(const QString &loweredText, const ReminderLexicon &lexicon);

} // namespace ReminderTextParser
