#pragma once

#include <initializer_list>

// One hand-checked reading of the reminder parser: a phrase under a locale at a reference moment
// ("Wed 2027-01-06 10:00", wall clock in the system zone) and the moment it must give, written
// the same way, or nullptr when it must give no reminder. The weekday of every moment is checked
// against its date, so that a slip in working a date out by hand shows as such.
struct PhraseReading
{
    const char *locale;
    const char *reference;
    const char *phrase;
    const char *expected;
};

void expectPhraseReadings(std::initializer_list<PhraseReading> readings);
