/*
 * Decides whether a line of text should be offered as a reminder. lineInfo picks the line at the
 * caret and the text worth reading; detectReminder takes such a text through the request phrase,
 * the exclusions and the parser, and asks for more evidence the vaguer the line is.
 * makeSuppressionKey reduces a result to a comparable string, and isShorterForm tells whether one
 * line is a thinned-out version of another. The functions keep no state, so the current time,
 * calendar and locale must be passed in where they matter.
 */
#include "model/reminders/suggest/ReminderSuggest.h"

#include "model/reminders/ReminderCalendar.h"
#include "model/reminders/parser/ReminderIntentCatalog.h"
#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/parser/ReminderRegex.h"
#include "model/reminders/parser/ReminderTextParser.h"
#include "model/reminders/suggest/ReminderScheduleCuts.h"
#include "model/reminders/suggest/ReminderSuggestText.h"
#include "model/reminders/suggest/ReminderSuggestWords.h"
#include "model/richtext/NoteListPrefix.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QLocale>

#include <algorithm>

namespace ReminderSuggest {

using ReminderTextParser::firstMatch;

namespace {

// Seconds from now for a request that names no time: 900 is 15 minutes.
constexpr double intentOnlyDelay = 900;

bool isLineBreakUnit(QChar c)
{
    return !c.isSurrogate() && TextCharacters::isNewline(c.unicode());
}

bool isBlankUnit(QChar c)
{
    return !c.isSurrogate() && TextCharacters::isWhitespace(c.unicode());
}

bool holdsDigit(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isDigit(); });
}

// The polite words of the locale's language, then of English.
QStringList politeWords(const QString &code)
{
    return ReminderSuggestWords::politePhrases(code) + ReminderSuggestWords::politePhrases("en");
}

// The blank must follow, so a text that is just the word does not count. isExcluded therefore
// compares negations for equality as well.
bool startsWithWord(const QString &text, const QString &word)
{
    return text.startsWith(word + u' ');
}

// Only letters bound a word here. A digit does not, so "room" is found in "room5" but not in
// "rooms".
bool containsWholeWord(const QString &text, const QStringList &words)
{
    return std::any_of(words.cbegin(), words.cend(), [&text](const QString &word) {
        return firstMatch(QStringLiteral("(?<![\\p{L}])") + escapedWords(word) +
                              QStringLiteral("(?![\\p{L}])"),
                          text)
            .has_value();
    });
}

bool sameIgnoringCaseAndDiacritics(const QString &a, const QString &b)
{
    using ReminderInlinePresentation::foldedForSearch;
    return foldedForSearch(a, true) == foldedForSearch(b, true);
}

// Asks for a task of at least three letters or digits, or two when it contains CJK text, where a
// word can be that short. "tomorrow ok" leaves "ok" and fails. Counting code points keeps a
// surrogate pair from counting twice.
bool passesTaskCheck(const QString &text, const ParsedReminder &candidate,
                     const ReminderCalendar &calendar, const QLocale &locale)
{
    const auto rest =
        ReminderInlinePresentation::taskText(text, candidate, calendar, locale, false);
    if (!rest)
        return false;
    const QString letters = alphanumericsOnly(*rest);
    if (letters.isEmpty())
        return false;
    const qsizetype scalars = letters.toUcs4().size();
    return scalars >= (containsCJK(letters) ? 2 : 3);
}

// The lead text before an intent phrase lets the request stand: nothing, a polite word, or a
// pure schedule ("tomorrow at 5 remind me …").
bool leadAllowsIntent(const QString &lead, Date now, const ReminderCalendar &calendar,
                      const QLocale &locale)
{
    const QString stripped = strippedLeadText(lead);
    if (stripped.isEmpty())
        return true;
    const QString normal = normalizedPhrase(stripped);
    const QStringList polite = politeWords(reminderLanguageCode(locale));
    if (std::any_of(polite.cbegin(), polite.cend(),
                    [&normal](const QString &word) { return normalizedPhrase(word) == normal; }))
        return true;
    // A lead that parses and leaves no task is pure schedule. "call mom tomorrow" before the
    // request phrase leaves "call mom", so the phrase is not taken as the start of a request.
    const auto schedule = ReminderTextParser::parse(stripped, now, calendar, locale);
    return schedule &&
           !ReminderInlinePresentation::taskText(stripped, *schedule, calendar, locale, false);
}

} // namespace

// Returns the line with its break, its content without the break, and the anchor without outer
// blanks. For "Call mom", two blanks and a line feed, these are {0, 11}, {0, 10} and {0, 8}. None
// comes back when the caret lies outside the text, or when the content is empty, blank or longer
// than longestLine.
std::optional<LineInfo> lineInfo(const QString &text, qsizetype caret)
{
    if (caret < 0 || caret > text.size())
        return std::nullopt;
    qsizetype start = caret;
    while (start > 0 && !isLineBreakUnit(text.at(start - 1)))
        --start;
    qsizetype end = caret;
    while (end < text.size() && !isLineBreakUnit(text.at(end)))
        ++end;
    if (end < text.size()) {
        const bool crlf = text.at(end) == u'\r' && end + 1 < text.size() && text.at(end + 1) == u'\n';
        end += crlf ? 2 : 1;
    }
    qsizetype contentEnd = end;
    while (contentEnd > start && isLineBreakUnit(text.at(contentEnd - 1)))
        --contentEnd;
    const qsizetype contentLength = contentEnd - start;
    if (contentLength < 1 || contentLength > longestLine)
        return std::nullopt;
    qsizetype anchorStart = start;
    while (anchorStart < contentEnd && isBlankUnit(text.at(anchorStart)))
        ++anchorStart;
    qsizetype anchorEnd = contentEnd;
    while (anchorEnd > anchorStart && isBlankUnit(text.at(anchorEnd - 1)))
        --anchorEnd;
    if (anchorEnd <= anchorStart)
        return std::nullopt;
    // The caret must stand at the end of the words or in the blanks behind them, 8 to 10 in the
    // example above; a caret inside the words gives none.
    if (caret < anchorEnd || caret > contentEnd)
        return std::nullopt;
    return LineInfo{{start, end - start},
                    {start, contentLength},
                    {anchorStart, anchorEnd - anchorStart},
                    text.mid(anchorStart, anchorEnd - anchorStart)};
}

// Brings phrases to one form so that they can be compared with plain equality: "Don’t  Forget"
// becomes "don't forget". Both sides of a comparison have to pass through here.
QString normalizedPhrase(const QString &text)
{
    QString normal = text.normalized(QString::NormalizationForm_C).toLower();
    normal.replace(u'’', u'\'');
    return wordsAtWhiteSpace(normal).join(u' ');
}

QString strippedLeadText(const QString &text)
{
    // Leading blanks go first so that a list prefix stands at the very start when parseRow looks
    // for it.
    qsizetype start = 0;
    while (start < text.size() && SuggestText::isSpaceUnit(text.at(start)))
        ++start;
    QString rest = text.mid(start);
    if (const auto row = NoteListPrefix::parseRow(rest))
        rest = rest.mid(row->prefixLength());
    return SuggestText::trimmedSpace(rest);
}

// Refuses quoted text, negated requests and, without a request phrase, talk of past reminders. The
// order of the tests matters, as an early answer ends the rest.
bool isExcluded(const QString &text, bool hasIntent, const QLocale &locale)
{
    QString s = normalizedPhrase(strippedLeadText(text));
    if (!s.isEmpty() && QStringView(u"\"“‘'`>").contains(s.at(0)))
        return true;
    const QString code = reminderLanguageCode(locale);
    // One polite word at most is dropped, so that the phrase behind it stands at the start, where
    // the tests below look.
    for (const QString &word : politeWords(code)) {
        const QString normal = normalizedPhrase(word);
        if (startsWithWord(s, normal)) {
            s = s.mid(normal.size() + 1);
            break;
        }
    }
    const QStringList openings = ReminderSuggestWords::dontForgetPhrases(code) +
                                 ReminderSuggestWords::dontForgetPhrases("en");
    // Tested before the negations, because an opening such as "don't forget" may itself begin with
    // a negation such as "don't" and would otherwise be refused.
    for (const QString &opening : openings) {
        if (startsWithWord(s, normalizedPhrase(opening)))
            return false;
    }
    const QStringList negations = ReminderSuggestWords::negationPhrases(code) +
                                  ReminderSuggestWords::negationPhrases("en");
    for (const QString &negation : negations) {
        const QString normal = normalizedPhrase(negation);
        if (s == normal || startsWithWord(s, normal))
            return true;
    }
    // In German and Dutch the negation follows the verb and pronoun, so the search at the start of
    // the text above does not see it.
    if (firstMatch(QStringLiteral("^(?:erinnere mich|erinner mich|herinner me|herinner mij) "
                                  "(?:nicht|niet)\\b"),
                   s))
        return true;
    if (!hasIntent) {
        const QStringList past = ReminderSuggestWords::pastReminderForms(code) +
                                 ReminderSuggestWords::pastReminderForms("en");
        if (containsWholeWord(s, past))
            return true;
    }
    return false;
}

// A time written in words, with neither a digit nor a meridiem, does not count. detectReminder
// then holds the line to stricter checks.
bool hasExplicitClockTime(const QString &text, const QLocale &locale)
{
    const auto spec = ReminderTextParser::detectTimeSpec(text, locale);
    return spec && (spec->explicitMeridiem || holdsDigit(spec->matched));
}

bool hasCueBeforeTime(const QString &text, const QString &timeText,
                      const ReminderLexicon &lexicon)
{
    using ReminderInlinePresentation::foldedForSearch;
    // Folding keeps the length, so a position in the folded text is valid in the original. For
    // "call at 5" it is 8, and the trimmed text before it, "call at", ends in a cue.
    const qsizetype at = foldedForSearch(text, true).indexOf(foldedForSearch(timeText, true));
    if (timeText.isEmpty() || at < 0)
        return false;
    const QString before = SuggestText::trimmedSpace(text.left(at)).toLower();
    if (before.endsWith(u'@'))
        return true;
    QStringList cues{QStringLiteral("at"), QStringLiteral("by"), QStringLiteral("before"),
                     QStringLiteral("after")};
    cues += lexicon.atCues;
    return std::any_of(cues.cbegin(), cues.cend(), [&before](const QString &cue) {
        return !cue.isEmpty() &&
               firstMatch(QStringLiteral("(?<![\\p{L}])") + escapedWords(cue) +
                              QStringLiteral("$"),
                          before);
    });
}

// Applies only when a bare clock is all the parser matched. A recurrence, matched words beyond the
// clock or a cue such as "at" already show that a time is meant. What remains is refused if the
// text holds a word that points to another use of the number.
bool isNonTimeContext(const QString &text, const ParsedReminder &parsed, const QLocale &locale)
{
    if (parsed.recurrence)
        return false;
    const auto spec = ReminderTextParser::detectTimeSpec(text, locale);
    if (!spec || !sameIgnoringCaseAndDiacritics(spec->matched, parsed.matchedText))
        return false;
    if (hasCueBeforeTime(text, spec->matched, ReminderLexicon::forLocale(locale)))
        return false;
    const QString code = reminderLanguageCode(locale);
    QStringList words = ReminderSuggestWords::nonTimeContextWords(code);
    if (code != u"en")
        words += ReminderSuggestWords::nonTimeContextWords("en");
    return containsWholeWord(text.toLower(), words);
}

QString alphanumericsOnly(const QString &text)
{
    QList<uint> kept;
    for (const uint scalar : text.toUcs4()) {
        if (SuggestText::isAlphanumericScalar(scalar))
            kept.append(scalar);
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(kept.constData()), kept.size());
}

bool containsCJK(const QString &text)
{
    const QList<uint> scalars = text.toUcs4();
    return std::any_of(scalars.cbegin(), scalars.cend(), [](uint s) {
        return (s >= 0x3040 && s <= 0x30FE) || (s >= 0x3400 && s <= 0x4DBE) ||
               (s >= 0x4E00 && s <= 0x9FFE) || (s >= 0xAC00 && s <= 0xD7AE);
    });
}

// The evidence needed depends on what the line offers. With a request phrase, a successful parse
// is enough once the exclusions are passed; with the phrase alone, further checks guard the
// default delay. Without a phrase, an explicit clock suffices unless its context speaks against
// it, and anything vaguer must also leave a task.
std::optional<ParsedReminder> detectReminder(const QString &text, Date now,
                                             const ReminderCalendar &calendar,
                                             const QLocale &locale)
{
    const auto intent = ReminderIntentCatalog::match(text, locale);
    bool hasIntent = false;
    if (intent) {
        if (!leadAllowsIntent(text.left(intent->location), now, calendar, locale))
            return std::nullopt;
        hasIntent = true;
    }
    if (isExcluded(text, hasIntent, locale))
        return std::nullopt;

    const auto parsed = ReminderTextParser::parse(text, now, calendar, locale);
    if (!parsed) {
        if (!intent)
            return std::nullopt;
        // A single word turns up easily in ordinary sentences, so it counts as a request only when
        // listed for that purpose.
        if (!intent->alias.contains(u' ') &&
            !ReminderSuggestWords::singleWordIntents().contains(intent->alias))
            return std::nullopt;
        if (!ReminderTextParser::recurrenceIsAcceptable(text, now, calendar, locale))
            return std::nullopt;
        // A digit behind the phrase may be a schedule the parser could not read. Without this
        // check such a request would quietly be set to 15 minutes from now.
        if (holdsDigit(text.mid(intent->location + intent->length)))
            return std::nullopt;
        const ParsedReminder candidate{now.addingSeconds(intentOnlyDelay),
                                       std::nullopt,
                                       intent->matchedText,
                                       ParsedReminder::Confidence::medium,
                                       false,
                                       false,
                                       true};
        if (!passesTaskCheck(text, candidate, calendar, locale))
            return std::nullopt;
        return candidate;
    }
    if (hasIntent)
        return parsed;
    if (hasExplicitClockTime(text, locale)) {
        if (isNonTimeContext(text, *parsed, locale))
            return std::nullopt;
        return parsed;
    }
    if (!parsed->recurrence) {
        const auto spec = ReminderTextParser::detectTimeSpec(text, locale);
        using ReminderInlinePresentation::foldedForSearch;
        // A clock in words that forms part of the matched phrase needs a cue before it, as it is
        // weak evidence on its own. A recurrence is exempt.
        if (spec && !holdsDigit(spec->matched) &&
            foldedForSearch(parsed->matchedText, true).contains(foldedForSearch(spec->matched, true)) &&
            !hasCueBeforeTime(text, spec->matched, ReminderLexicon::forLocale(locale)))
            return std::nullopt;
    }
    // Reached only without a request phrase or an explicit clock: "tomorrow" alone leaves no task
    // and gives none, while "tomorrow call mom" passes.
    if (!passesTaskCheck(text, *parsed, calendar, locale))
        return std::nullopt;
    return parsed;
}

// Joins matched text, recurrence and time with "|". "Tomorrow at 5pm", parsed as 17:00 without
// recurrence, gives "tomorrow at 5pm|-|T17:0"; the minute is not padded. The day is left out, so
// the same wording on another day has the same key. Relative and intent-only requests get a fixed
// word, because their clock time shifts with the current time.
QString makeSuppressionKey(const ParsedReminder &parsed, const ReminderCalendar &calendar)
{
    QString recurrence = QStringLiteral("-");
    if (parsed.recurrence) {
        const NoteReminderRecurrence &r = *parsed.recurrence;
        using Kind = NoteReminderRecurrence::Kind;
        switch (r.kind) {
        case Kind::minutes: recurrence = QStringLiteral("m%1").arg(r.interval); break;
        case Kind::hours: recurrence = QStringLiteral("h%1").arg(r.interval); break;
        case Kind::days: recurrence = QStringLiteral("d%1").arg(r.interval); break;
        case Kind::weekdays: {
            // Sorting a copy makes the order of the days irrelevant: 5, 2 and 2, 5 both give
            // "w2,5".
            QList<qint64> days = r.weekdays;
            std::sort(days.begin(), days.end());
            QStringList numbers;
            for (const qint64 day : days)
                numbers.append(QString::number(day));
            recurrence = u'w' + numbers.join(u',');
            break;
        }
        }
    }
    QString time;
    if (parsed.isIntentOnly) {
        time = QStringLiteral("intent");
    } else if (parsed.isRelativeOffset) {
        time = QStringLiteral("rel");
    } else {
        const ReminderCalendar::Fields fields = calendar.fields(parsed.date);
        time = QStringLiteral("T%1:%2").arg(fields.hour).arg(fields.minute);
    }
    return parsed.matchedText.toLower() + u'|' + recurrence + u'|' + time;
}

// True when the line is strictly shorter and its units occur in the other text in the same order,
// ignoring case and allowing gaps. "cal mom" is a shorter form of "call mom tomorrow", "mom call"
// is not. An empty line passes against any non-empty text.
bool isShorterForm(const QString &line, const QString &dismissed)
{
    if (line.size() >= dismissed.size())
        return false;
    const QString shorter = line.toCaseFolded();
    const QString longer = dismissed.toCaseFolded();
    qsizetype at = 0;
    for (const QChar c : shorter) {
        // Taking the earliest hit leaves the longest rest for the units still to come, so no other
        // choice could succeed where this one fails.
        at = longer.indexOf(c, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

} // namespace ReminderSuggest
