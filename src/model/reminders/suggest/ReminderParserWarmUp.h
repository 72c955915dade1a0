#pragma once

#include <memory>
#include <stop_token>
#include <thread>

class QLocale;
class ReminderCalendar;

// Builds what the first reminder phrase typed in a language needs (the language's lexicon, its
// alternations, compiled patterns, month and weekday names) on a thread of its own, by reading a
// set of phrases in that language as the typing path reads them; the first keystroke then finds
// them built. Destroying the warm-up stops it at its next phrase and waits for it.
class ReminderParserWarmUp
{
public:
    // Starts at once on a new thread, for the locale's language in the calendar's locale and
    // zone.
    static std::unique_ptr<ReminderParserWarmUp> start(const QLocale &locale,
                                                       const ReminderCalendar &calendar);

    // Waits until every phrase is read.
    void wait();

    // The reading itself, on the calling thread; stops early once `stop` is requested.
    static void readPhrases(const QLocale &locale, const ReminderCalendar &calendar,
                            std::stop_token stop = {});

private:
    ReminderParserWarmUp() = default;

    std::jthread m_thread;
};
