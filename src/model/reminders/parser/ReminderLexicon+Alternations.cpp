/*
 * Joins the word lists of a lexicon with English words into the alternatives that larger
 * expressions are put together from. alternation() looks up a build function by name and runs it
 * through the lexicon's memo; a build may ask alternation() for other names, so these references
 * must not form a circle. Several results, such as partOfDayAlternation, have a "|" at their top
 * level, so an expression that takes one in has to put a group around it. Patterns that depend on
 * a call site or on a word go through sitePattern() and weekdayMorningAlternative().
 */
#include "model/reminders/parser/ReminderLexicon.h"

#include "model/reminders/parser/PatternMemo.h"

// The named alternations of a lexicon, each built once per language and kept in its memo.
namespace {

using Build = QString (*)(const ReminderLexicon &);

QStringList englishWords(std::initializer_list<const char *> english)
{
    QStringList list;
    for (const char *w : english)
        list.append(QString::fromUtf8(w));
    return list;
}

// Compares whole phrases exactly and keeps the order of the rest: taking "a" out of the Italian
// "alle", "all'", "alla", "a" drops only the last.
QStringList withoutWords(const QStringList &list, const QStringList &left)
{
    QStringList kept;
    for (const QString &w : list) {
        if (!left.contains(w))
            kept.append(w);
    }
    return kept;
}

// Splitting the pairs into two lists loses which words belong together, and a word used in several
// pairs comes out several times. Code that must know whether a "from" and a "to" belong together
// has to look at the pairs themselves.
QStringList fromWords(const QList<ReminderLexicon::RangePair> &pairs)
{
    QStringList list;
    for (const auto &pair : pairs)
        list.append(pair.from);
    return list;
}

QStringList toWords(const QList<ReminderLexicon::RangePair> &pairs)
{
    QStringList list;
    for (const auto &pair : pairs)
        list.append(pair.to);
    return list;
}

// Matches a night that is tied to a day. Phrases that say so themselves stand alone ("tonight",
// "at night"); a bare night word counts only after a day, an "every" word, or "weekday" or
// "weekend".
QString nightOfDay(const ReminderLexicon &l)
{
    QStringList nightWords = englishWords({"night"}) + l.night;
    // A language may list under evening a phrase that is also said of the night; those that
    // isNightWord() accepts are taken in here.
    for (const QString &w : l.evening) {
        if (l.isNightWord(w))
            nightWords.append(w);
    }
    // Phrases that mean only the evening are removed, since tonight lists may hold both kinds:
    // German has "heute abend" next to "heute nacht".
    QStringList tonightWords = englishWords({"tonight", "tonite", "at night"}) + l.atNightWords +
                               withoutWords(l.tonight, l.eveningOnlyWords());
    // A phrase with a space or an apostrophe is taken as complete and may stand without a day.
    // French "la nuit" passes on its own, while "nuit" still needs a day before it.
    for (const QString &w : std::as_const(nightWords)) {
        if (w.contains(u' ') || w.contains(u'\''))
            tonightWords.append(w);
    }
    // The first "|" splits the result in two: the phrases that stand alone, and one group of day
    // words followed by white space and a night word.
    return phraseAlternation(tonightWords) + QStringLiteral("|(?:") +
           l.alternation(QStringLiteral("dayAnchorAlternation")) + u'|' +
           l.alternation(QStringLiteral("everyAlternation")) +
           QStringLiteral("|weekdays?|weekends?)\\s+(?:") + phraseAlternation(nightWords) + u')';
}

// Alternatives for a day, a part of the day or a similar phrase, each branch closed by its own
// boundary so that "on" does not match the beginning of "only". They are joined without an outer
// group.
QString bareHourFollow(const ReminderLexicon &l)
{
    QStringList parts{QStringLiteral("in\\s+the\\b"), QStringLiteral("on\\b")};
    const QStringList anchors =
        englishWords({"today", "tonite", "tonight", "tomorrow", "tmrw", "every", "each", "daily"}) +
        l.tomorrow + l.today + l.tonight + l.every;
    for (const QString &a : anchors)
        parts.append(escapedPattern(a) + QStringLiteral("\\b"));
    const QStringList dayParts =
        englishWords({"morning", "afternoon", "evening", "night", "next week", "next month"}) +
        l.morning + l.afternoon + l.evening + l.night + l.dayAfterTomorrow + l.nextWeek +
        l.nextMonth + l.oclockWords;
    parts.append(QStringLiteral("(?:") + phraseAlternation(dayParts) +
                 QStringLiteral(")(?![\\p{L}])"));
    // The cue and the white space after it are optional as one unit, so a weekday matches alone as
    // well as after "next" or "on".
    parts.append(QStringLiteral("(?:(?:") + l.alternation(QStringLiteral("weekdayCueAlternation")) +
                 QStringLiteral(")\\s+)?(?:") + phraseAlternation(l.weekdayWords()) +
                 QStringLiteral(")(?![\\p{L}])"));
    return parts.join(u'|');
}

// Finds an "am" that is the German preposition and not the English half of the day. `clock` is not
// a complete expression: it closes the group of cues opened here, and opens the lookahead groups
// that are closed after the weekday names. Group 1 holds the cue and the clock. In "um 9 am 15."
// it is "um 9 ", and the "15." is only looked at, not consumed.
QString prepositionAm(const ReminderLexicon &l, const QString &clock)
{
    return QStringLiteral("(?<![\\p{L}])((?:") + phraseAlternation(l.atCues) + clock +
           phraseAlternation(l.weekdayNames) + QStringLiteral(")(?![\\p{L}])|\\d{1,2}\\.))");
}

// Number words that can name an hour on a twelve-hour clock. German "acht" (8) passes, "fünfzehn"
// (15) is out of range, and "ein paar" (2) falls to the test for a space.
QStringList clockNumberWords(const ReminderLexicon &l)
{
    // Vague counts of one word have a value in range too: "quelques" counts as 3 in a duration and
    // would otherwise be read as three o'clock. They have to be named here to be kept out.
    static const QStringList vague =
        englishWords({"a", "an", "couple", "few", "quelques", "kilka", "alguns", "algumas"});
    QStringList list;
    for (const auto &[word, value] : l.allDurationNumberWords()) {
        if (value >= 1 && value <= 12 && !word.contains(u' ') && !vague.contains(word))
            list.append(word);
    }
    return list;
}

const QHash<QString, Build> &alternationBuilds()
{
    // One table serves all languages, since a build reads nothing but the lexicon passed to it.
    // The + turns a lambda without captures into the plain function pointer that Build is.
    static const QHash<QString, Build> table{
        {"weekdayCueAlternation",
         +[](const ReminderLexicon &l) -> QString {
             return phraseAlternation(
                 englishWords({"on", "next", "this", "every", "by", "coming", "due"}) +
                 l.weekdayCues + l.every);
         }},
        {"weekdayNameAlternation",
         +[](const ReminderLexicon &l) -> QString {
             return phraseAlternation(l.weekdayWords());
         }},
        {"tomorrowAlternation",
         +[](const ReminderLexicon &l) -> QString {
             return phraseAlternation(englishWords({"tomorrow", "tmrw", "tmro", "tmr"}) +
                                      l.tomorrow + l.dayAfterTomorrow);
         }},
        {"dayAnchorAlternation",
         +[](const ReminderLexicon &l) -> QString {
             return phraseAlternation(
                 englishWords({"today", "tonight", "tonite", "tomorrow", "tmrw", "tmro", "tmr",
                               "morning", "afternoon", "evening", "night"}) +
                 l.weekdayWords() + l.tomorrow + l.dayAfterTomorrow + l.today + l.tonight +
                 l.thisEvening + l.morning + l.afternoon + l.evening + l.night +
                 l.morningAmbiguous);
         }},
        {"dateCueAlternation",
         +[](const ReminderLexicon &l) -> QString {
             return phraseAlternation(
                 englishWords({"on", "by", "due", "until", "till", "from", "before"}) +
                 l.dateCues);
         }},
        {"everyAlternation",
         +[](const ReminderLexicon &l) -> QString {
             return phraseAlternation(englishWords({"every", "each"}) + l.every);
         }},
        {"morningAlternation",
         +[](const ReminderLexicon &l) -> QString {
             // The ambiguous words are needed as well: German "vormittags" is listed only among
             // them.
             return phraseAlternation(englishWords({"morning"}) + l.morning + l.morningAmbiguous);
         }},
        {"afterNoonAlternation",
         +[](const ReminderLexicon &l) -> QString {
             // thisEvening belongs here because it can hold phrases missing from the other two
             // lists, such as Spanish "esta tarde".
             return phraseAlternation(englishWords({"afternoon", "evening"}) + l.afternoon +
                                      l.evening + l.thisEvening);
         }},
        {"nightAlternation",
         +[](const ReminderLexicon &l) -> QString {
             // This can overlap with afterNoonAlternation: German "heute abend" stands both in
             // tonight and in thisEvening. A match here alone does not prove that the night is
             // meant.
             return phraseAlternation(englishWords({"night", "tonight", "tonite"}) + l.night +
                                      l.tonight);
         }},
        {"eveningOnlyAlternation",
         +[](const ReminderLexicon &l) -> QString {
             return phraseAlternation(l.eveningOnlyWords());
         }},
        {"partOfDayAlternation",
         +[](const ReminderLexicon &l) -> QString {
             return l.alternation(QStringLiteral("morningAlternation")) + u'|' +
                    l.alternation(QStringLiteral("afterNoonAlternation")) + u'|' +
                    l.alternation(QStringLiteral("nightAlternation"));
         }},
        {"nightOfDayAlternation", nightOfDay},
        {"connectorAlternation",
         +[](const ReminderLexicon &l) -> QString {
             return l.alternation(QStringLiteral("dayAnchorAlternation")) + u'|' +
                    phraseAlternation(
                        englishWords({"at", "in", "the", "on", "this", "next", "every", "each"}) +
                        l.atCues + l.weekdayCues + l.every);
         }},
        {"bareHourFollowAlt", bareHourFollow},
        {"clockCueAlternation",
         +[](const ReminderLexicon &l) -> QString {
             // Weak cues are dropped because they are common words in other roles. French loses
             // "a" here and keeps "à".
             return phraseAlternation(englishWords({"at"}) + withoutWords(l.atCues, l.weakAtCues));
         }},
        {"spelledClockCueAlternation",
         +[](const ReminderLexicon &l) -> QString {
             // Stricter than clockCueAlternation, as words that can be articles go too. Portuguese
             // "às", "as", "à", "ao" shrinks to "às" and "à".
             return phraseAlternation(englishWords({"at"}) +
                                      withoutWords(l.atCues, l.weakAtCues + l.articleLikeAtCues));
         }},
        {"aroundCueAlternation",
         +[](const ReminderLexicon &l) -> QString {
             return phraseAlternation(englishWords({"around", "circa"}) + l.aroundCues);
         }},
        {"quarterPastAlternation",
         +[](const ReminderLexicon &l) -> QString {
             return phraseAlternation(englishWords({"a quarter past", "quarter past",
                                                    "a quarter after", "quarter after"}) +
                                      l.quarterPast);
         }},
        {"quarterToAlternation",
         +[](const ReminderLexicon &l) -> QString {
             return phraseAlternation(englishWords({"a quarter to", "quarter to"}) + l.quarterTo);
         }},
        {"oclockAlternation",
         +[](const ReminderLexicon &l) -> QString {
             return phraseAlternation(l.oclockWords);
         }},
        {"spokenClockTailAlternation",
         +[](const ReminderLexicon &l) -> QString {
             // Only the phrases go into the expression. Their minutes stay in spokenClockTails, so
             // a matched phrase has to be looked up there again, as with Spanish "menos cuarto",
             // which is -15.
             QStringList phrases;
             for (const auto &tail : l.spokenClockTails)
                 phrases.append(tail.phrase);
             return phraseAlternation(phrases);
         }},
        {"halfHourTailAlternation",
         +[](const ReminderLexicon &l) -> QString {
             return phraseAlternation(englishWords({"and a half"}) + l.halfHourTails);
         }},
        {"clockNumberAlternation",
         +[](const ReminderLexicon &l) -> QString {
             return phraseAlternation(clockNumberWords(l));
         }},
        {"durationNumberAlternation",
         +[](const ReminderLexicon &l) -> QString {
             // Unlike clockNumberAlternation, this keeps vague counts, phrases of several words
             // and values above 12.
             QStringList list;
             for (const auto &entry : l.allDurationNumberWords())
                 list.append(entry.first);
             return phraseAlternation(list);
         }},
        {"clockRangeFromAlternation",
         +[](const ReminderLexicon &l) -> QString {
             // No English words are added, so a language without clock range pairs, such as
             // German, passes an empty list.
             return phraseAlternation(fromWords(l.clockRangePairs));
         }},
        {"clockRangeToAlternation",
         +[](const ReminderLexicon &l) -> QString {
             return phraseAlternation(toWords(l.clockRangePairs));
         }},
        {"looseRangeFromAlternation",
         +[](const ReminderLexicon &l) -> QString {
             return phraseAlternation(englishWords({"from", "between"}) +
                                      fromWords(l.looseRangePairs));
         }},
        {"looseRangeToAlternation",
         +[](const ReminderLexicon &l) -> QString {
             return phraseAlternation(englishWords({"to", "until", "till", "and"}) +
                                      toWords(l.looseRangePairs));
         }},
        {"listJoinerAlternation",
         +[](const ReminderLexicon &l) -> QString {
             return phraseAlternation(englishWords({"and"}) + l.listJoiners);
         }},
        {"durationUnits",
         +[](const ReminderLexicon &l) -> QString {
             return wordAlternation(l.durationUnitWords());
         }},
        {"nonHourDurationUnits",
         +[](const ReminderLexicon &l) -> QString {
             // Years are left out along with hours.
             return wordAlternation(l.minuteWords + l.dayWords + l.weekWords + l.monthWords);
         }},
        {"minuteUnit",
         +[](const ReminderLexicon &l) -> QString {
             return wordAlternation(l.minuteWords);
         }},
        {"hourUnit",
         +[](const ReminderLexicon &l) -> QString {
             return wordAlternation(l.hourWords);
         }},
        {"dayUnit",
         +[](const ReminderLexicon &l) -> QString {
             return wordAlternation(l.dayWords);
         }},
        {"weekUnit",
         +[](const ReminderLexicon &l) -> QString {
             return wordAlternation(l.weekWords);
         }},
        {"monthUnit",
         +[](const ReminderLexicon &l) -> QString {
             return wordAlternation(l.monthWords);
         }},
        {"yearUnit",
         +[](const ReminderLexicon &l) -> QString {
             return wordAlternation(l.yearWords);
         }},
        {"prepositionAmWithMinutesPattern",
         +[](const ReminderLexicon &l) -> QString {
             // This form demands minutes, the next one accepts them: "um 9:30 am 15." fits both,
             // "um 9 am 15." only the next.
             return prepositionAm(l, QStringLiteral(")\\s+\\d{1,2}:\\d{2}\\s+)am(?=\\s+(?:(?:"));
         }},
        {"prepositionAmPattern",
         +[](const ReminderLexicon &l) -> QString {
             return prepositionAm(l,
                                  QStringLiteral(")\\s+\\d{1,2}(?::\\d{2})?\\s+)am(?=\\s+(?:(?:"));
         }},
    };
    return table;
}

} // namespace

// An unknown key yields a null function pointer and then an empty string. Inside a larger
// expression an empty alternative matches anywhere, so a misspelt key shows up as a pattern that
// matches too much, not as an error.
QString ReminderLexicon::alternation(const QString &key) const
{
    const Build build = alternationBuilds().value(key);
    if (!build)
        return {};
    // A build may call alternation() for another key while this call is still running, so the memo
    // has to allow nested calls.
    return patterns->value(key, [&] { return build(*this); });
}

// The key alone identifies the pattern, so two different patterns must not share one. These
// entries have a memo of their own and cannot clash with the names of the alternations.
QString ReminderLexicon::sitePattern(const QString &key, const std::function<QString()> &build) const
{
    return sitePatterns->value(key, build);
}

// A weekday followed by `word`, for instance "morgen". Both ends are left open, so the expression
// that takes it in has to set the word boundaries.
QString ReminderLexicon::weekdayMorningAlternative(const QString &word) const
{
    // The prefix keeps a word apart from the alternation names stored in the same memo, and the
    // word in the key gives each word its own entry.
    return patterns->value(QStringLiteral("weekdayMorningAlternative:") + word, [&]() -> QString {
        return QStringLiteral("(?:") + phraseAlternation(weekdayWords()) + QStringLiteral(")\\s+") +
               escapedPattern(word);
    });
}
