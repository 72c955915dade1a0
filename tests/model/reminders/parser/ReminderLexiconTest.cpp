/*
 * Checks the words, numbers, units and pattern fragments that a language's lexicon supplies for
 * reading reminders. A locale selects the lexicon by its language, and named alternations turn its
 * words into regular-expression text. The builders behind such fragments are tested on their own,
 * as is the memo that keeps each built string under its key.
 */
#include "model/reminders/parser/PatternMemo.h"
#include "model/reminders/parser/ReminderLexicon.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

namespace {

ReminderLexicon lexiconFor(const char *locale)
{
    return ReminderLexicon::forLocale(QLocale(QString::fromLatin1(locale)));
}

} // namespace

TEST(ReminderLexiconTest, TheLocalesLanguageChoosesTheLexiconAndEverythingElseIsEnglish)
{
    const struct
    {
        const char *locale;
        const char *firstTomorrowWord; // empty for English
    } cases[] = {
        {"pt_BR", "amanhã"}, {"pt_PT", "amanhã"}, {"de_AT", "morgen"}, {"nl_NL", "morgen"},
        {"pl_PL", "jutro"},  {"it_IT", "domani"}, {"fr_CA", "demain"}, {"es_MX", "mañana"},
        {"en_GB", ""},       {"sv_SE", ""},       {"zh_Hans", ""},     {"C", ""},
    };
    for (const auto &c : cases) {
        const ReminderLexicon lexicon = lexiconFor(c.locale);
        // value(0) gives an empty string when the list is empty, where an index would be out of
        // range. English rows and unsupported languages rely on this.
        EXPECT_EQ(lexicon.tomorrow.value(0), QString::fromUtf8(c.firstTomorrowWord)) << c.locale;
    }
    EXPECT_TRUE(ReminderLexicon::forLocale(QLocale::c()).tomorrow.isEmpty());
}

TEST(ReminderLexiconTest, CopiesOfOneLanguageShareTheirMemo)
{
    // German and Austrian locales have one language and so one memo. Dutch must have its own,
    // because the keys are the same in every language and a shared memo would hand it German
    // patterns.
    EXPECT_EQ(lexiconFor("de_DE").patterns, lexiconFor("de_AT").patterns);
    EXPECT_NE(lexiconFor("de_DE").patterns, lexiconFor("nl_NL").patterns);
}

TEST(ReminderLexiconTest, WeekdayWordsAreTheLongLocalNamesThenTheEnglishOnes)
{
    // Both halves start on Sunday, so a word's index modulo 7 gives its weekday. For English the
    // names are not listed twice.
    const QStringList german = lexiconFor("de_DE").weekdayWords();
    const QStringList expected{"sonntag",   "montag",   "dienstag", "mittwoch", "donnerstag",
                               "freitag",   "samstag",  "sunday",   "monday",   "tuesday",
                               "wednesday", "thursday", "friday",   "saturday"};
    EXPECT_EQ(german, expected);
    EXPECT_EQ(lexiconFor("en_US").weekdayWords(),
              QStringList(
                  {"sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"}));
    // French short names lose their full stop ("dim." is "dim").
    EXPECT_TRUE(lexiconFor("fr_FR").weekdayNames.contains(QStringLiteral("dim")));
    EXPECT_EQ(lexiconFor("fr_FR").weekdayNames.size(), 14);
}

TEST(ReminderLexiconTest, NamedAlternationsPerLanguage)
{
    // Longer words come first because a regular expression takes the first branch that fits: with
    // "morgen" ahead of "morgenmiddag", the rest of the word could be left over. Spaces become
    // \s+, so a phrase also matches across several blanks. An unknown key gives the same empty
    // string as a list without words, so a mistyped key raises no error.
    const struct
    {
        const char *locale;
        const char *key;
        const char *expected;
    } cases[] = {
        {"en_US", "clockCueAlternation", "at"},
        {"es_ES", "clockCueAlternation", "a\\s+las|a\\s+la|at"},
        {"pt_PT", "clockCueAlternation", "at|às|as|à"},
        {"pt_PT", "spelledClockCueAlternation", "at|às|à"},
        {"nl_NL", "tomorrowAlternation",
         "morgenochtend|morgenmiddag|morgenavond|overmorgen|tomorrow|morgen|tmrw|tmro|tmr"},
        {"en_US", "oclockAlternation", ""},
        {"en_US", "clockRangeFromAlternation", ""},
        {"es_ES", "eveningOnlyAlternation", "esta\\s+tarde|evening"},
        {"it_IT", "eveningOnlyAlternation", "evening|di\\s+sera|la\\s+sera|stasera|sera"},
        {"en_US", "listJoinerAlternation", "and"},
        {"en_US", "noSuchKey", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(lexiconFor(c.locale).alternation(QString::fromLatin1(c.key)),
                  QString::fromUtf8(c.expected))
            << c.locale << " " << c.key;
    }
    // These are the plain words, with ordinary spaces and not sorted by length, unlike the
    // alternation of the same name above.
    EXPECT_EQ(lexiconFor("it_IT").eveningOnlyWords(),
              QStringList({"evening", "di sera", "la sera", "sera", "stasera"}));
    EXPECT_EQ(lexiconFor("es_ES").eveningOnlyWords(), QStringList({"evening", "esta tarde"}));
    // The German "am" before a weekday: the cue, a clock time with minutes, then "am".
    const QString am =
        lexiconFor("de_DE").alternation(QStringLiteral("prepositionAmWithMinutesPattern"));
    // The lookbehind keeps the cue from starting inside a word. The cue and time are captured in a
    // group, apart from "am", and the lookahead tests what follows without consuming it.
    EXPECT_TRUE(am.startsWith(QStringLiteral("(?<![\\p{L}])((?:um)\\s+\\d{1,2}:\\d{2}\\s+)am(?=")));
    EXPECT_TRUE(am.contains(QStringLiteral("montag")));
}

TEST(ReminderLexiconTest, AlternationBuilders)
{
    // The empty string is dropped, since an empty branch would match anywhere.
    EXPECT_EQ(phraseAlternation({"de la mañana", "", "tarde"}),
              QStringLiteral("de\\s+la\\s+mañana|tarde"));
    // Duplicates are removed as well, and the longest word leads.
    EXPECT_EQ(wordAlternation({"min", "min", "minutes"}), QStringLiteral("minutes|min"));
    EXPECT_EQ(phraseAlternation({}), QString());
    // Only characters with a meaning in a pattern are escaped. The space and the apostrophe stay
    // as they are, whereas QRegularExpression::escape would put a backslash before them too.
    EXPECT_EQ(escapedPattern(QStringLiteral("all' (x)? a.b")),
              QStringLiteral("all' \\(x\\)\\? a\\.b"));
    // Equal lengths keep their order; length counts characters as seen, not UTF-16 units.
    QStringList strings{"ab", "é", "e\u0301x", "cd", "abc"};
    sortStringsLongestFirst(strings);
    EXPECT_EQ(strings, QStringList({"abc", "ab", "e\u0301x", "cd", "é"}));
}

TEST(ReminderLexiconTest, NumberValues)
{
    const ReminderLexicon english = lexiconFor("en_US");
    const ReminderLexicon german = lexiconFor("de_DE");
    const ReminderLexicon french = lexiconFor("fr_FR");
    EXPECT_EQ(english.numberValue(QStringLiteral("couple  of")), 2);
    EXPECT_EQ(german.numberValue(QStringLiteral("Zwölf")), 12);
    // A lexicon knows its own number words and the English ones, not those of a third language.
    EXPECT_EQ(french.numberValue(QStringLiteral("Zwölf")), std::nullopt);
    EXPECT_EQ(english.numberValue(QStringLiteral("+7")), 7);
    EXPECT_EQ(english.numberValue(QStringLiteral("-3")), -3);
    EXPECT_EQ(english.numberValue(QStringLiteral("0")), 0);
    EXPECT_EQ(english.numberValue(QStringLiteral("7a")), std::nullopt);
    // Twenty digits don't fit an integer, and the result is no value instead of a wrapped one.
    EXPECT_EQ(english.numberValue(QStringLiteral("99999999999999999999")), std::nullopt);
    for (const char *locale : {"en", "de", "es", "fr", "it", "nl", "pl", "pt"})
        EXPECT_EQ(lexiconFor(locale).numberValue(QStringLiteral("six")), 6) << locale;
    // The language's word wins over the English one: Polish "jeden" is one.
    EXPECT_EQ(lexiconFor("pl").numberValue(QStringLiteral("jeden")), 1);
}

TEST(ReminderLexiconTest, UnitKinds)
{
    const ReminderLexicon english = lexiconFor("en_US");
    // Unit words are partly shared across languages: the English lexicon reads German "Stunden"
    // and Polish "tygodni", but not "jaar" or "ans".
    EXPECT_EQ(english.unitKind(QStringLiteral("Stunden")), DurationUnitKind::hour);
    EXPECT_EQ(english.unitKind(QStringLiteral("min")), DurationUnitKind::minute);
    EXPECT_EQ(english.unitKind(QStringLiteral("jaar")), std::nullopt);
    EXPECT_EQ(english.unitKind(QStringLiteral("ans")), std::nullopt);
    EXPECT_EQ(english.unitKind(QStringLiteral("tygodni")), DurationUnitKind::week);
}

TEST(ReminderLexiconTest, SpokenHalfHours)
{
    const auto german = lexiconFor("de_DE").spokenHalf;
    ASSERT_EQ(german.size(), 26);
    EXPECT_EQ(german.last().pattern, QStringLiteral("\\bhalb\\s+12\\b"));
    // This is the hour as spoken. "halb 12" means 11:30, so whoever uses the entry has to step
    // back half an hour.
    EXPECT_EQ(german.last().spokenHour, 12);
    const auto polish = lexiconFor("pl_PL").spokenHalf;
    EXPECT_EQ(polish.size(), 36);
    // Looks for a digit in the text of each pattern, which shows that the Polish forms name their
    // hours in words only.
    EXPECT_TRUE(std::none_of(polish.begin(), polish.end(), [](const auto &half) {
        return half.pattern.contains(QRegularExpression(QStringLiteral("\\d")));
    }));
    EXPECT_EQ(lexiconFor("nl_NL").spokenHalf.size(), 24);
    EXPECT_TRUE(lexiconFor("fr_FR").spokenHalf.isEmpty());
}

TEST(ReminderLexiconTest, TheMemoBuildsEachKeyOncePerLanguage)
{
    // The nested call below adds "inner" while "outer" is still being built. A value() that held a
    // plain mutex during the build would deadlock there, and one that kept an iterator into its
    // table could find it invalid.
    PatternMemo memo;
    int builds = 0;
    // Counts its own calls, so a second lookup that built the string again would show up even
    // though the text is equal.
    const auto build = [&] {
        ++builds;
        return QStringLiteral("x");
    };
    EXPECT_EQ(memo.value(QStringLiteral("k"), build), QStringLiteral("x"));
    EXPECT_EQ(memo.value(QStringLiteral("k"), build), QStringLiteral("x"));
    EXPECT_EQ(builds, 1);
    // A build may ask for another key of the same memo.
    EXPECT_EQ(
        memo.value(QStringLiteral("outer"),
                   [&]() -> QString { return memo.value(QStringLiteral("inner"), build) + u'!'; }),
        QStringLiteral("x!"));

    // One key asked of two languages must give two patterns, each with its own weekday names.
    const QString dutch = lexiconFor("nl_NL").alternation(QStringLiteral("weekdayNameAlternation"));
    const QString german =
        lexiconFor("de_DE").alternation(QStringLiteral("weekdayNameAlternation"));
    EXPECT_NE(dutch, german);
    EXPECT_TRUE(german.contains(QStringLiteral("donnerstag")));
    EXPECT_TRUE(dutch.contains(QStringLiteral("donderdag")));
}
