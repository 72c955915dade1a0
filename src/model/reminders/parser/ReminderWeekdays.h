#pragma once

#include "model/values/Date.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>

struct ReminderLexicon;
class ReminderCalendar;

// Weekday phrases shared by the recurrence and the relative-day readers: the written forms of
// each weekday (the language's names, its aliases, the English names and three-letter forms),
// lists of weekdays ("every mon, wed & fri", "mondays and wednesdays"), "every" before a
// weekday, single mentions, and the next date on one of a set of weekdays.
namespace ReminderTextParser {

struct WeekdayForm
{
    QString form;
    int weekday = 0; // 1 Sunday ... 7 Saturday
};

struct WeekdayList
{
    QSet<int> weekdays;
    QString matched;
};

struct WeekdayMention
{
    int weekday = 0;
    QString form;
    QString matched;
};

// The calendar locale's names, the lexicon's aliases, then the English names and three-letter
// forms; longest first, equal lengths in that order. Kept per calendar locale and language.
QList<WeekdayForm> weekdayForms(const ReminderCalendar &calendar, const ReminderLexicon &lexicon);
// Whether any weekday form occurs in the text at all, word bounds aside: the per-form searches
// are skipped without one.
bool mentionsWeekdayForm(const QString &text, const ReminderCalendar &calendar,
                         const ReminderLexicon &lexicon);
enum class EveryWeekday {
    everyOrPlural, // "every monday", "mondays"
    everyOther,    // "every other monday"
    everyOrdinal,  // "every second monday", "every last friday"
};
// Whether the every-words stand before any weekday form so: one search in place of one per form.
bool mentionsEveryWeekday(EveryWeekday which, const QString &text, const ReminderCalendar &calendar,
                          const QString &every, const ReminderLexicon &lexicon);
std::optional<WeekdayList> detectWeekdayList(const QString &text, const ReminderCalendar &calendar,
                                             const QString &every, const ReminderLexicon &lexicon,
                                             bool requireEvery);
std::optional<WeekdayMention> detectEveryWeekday(const QString &text,
                                                 const ReminderCalendar &calendar,
                                                 const QString &every,
                                                 const ReminderLexicon &lexicon);
std::optional<WeekdayMention> findWeekdayMention(const QString &text,
                                                 const ReminderCalendar &calendar,
                                                 const ReminderLexicon &lexicon);
// The span from the first phrase to the second when only blanks, commas, weekday cues and "the"
// stand between them.
std::optional<QString> joinMatchedPhrases(const QString &first, const QString &second,
                                          const QString &text, const ReminderLexicon &lexicon);
// The earliest moment after the reference on one of the weekdays at that time (09:00 without
// one); an hour of 24 to 27 is that weekday's following night. The reference when none.
Date nextWeekdayOccurrence(const QSet<int> &weekdays, int hour, int minute, bool noTime,
                           Date reference, const ReminderCalendar &calendar);

} // namespace ReminderTextParser
