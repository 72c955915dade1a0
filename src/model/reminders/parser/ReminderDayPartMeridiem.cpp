/*
 * Decides which half of the day a clock time means from the day-part words beside it. The resolver
 * swaps the time's own text for one placeholder character, then tries the word families in a fixed
 * order: morning, night of the day, evening words for small hours, and last the wider night and
 * afternoon families. The first family found next to the placeholder decides, so the order is part
 * of the result. A time with no such word beside it comes back unchanged.
 */
#include "model/reminders/parser/ReminderDayPartMeridiem.h"

#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/parser/ReminderRegex.h"

#include <functional>

namespace ReminderTextParser {

namespace {

// Stands in for the clock time's text while the words around it are sought.
constexpr char16_t dayPartPlaceholder = u'\uE000';

// 13 becomes 1 and 23 becomes 11, but 0 stays 0, so a midnight written as 0 is caught below by h12
// < 4 and not by h12 == 12.
int twelveHour(int hour)
{
    return hour < 13 ? hour : hour - 12;
}

TimeSpec withHour(TimeSpec time, int hour)
{
    time.hour = hour;
    time.halfDay = HalfDay::fixed;
    return time;
}

// A word of the family just before or just after the placeholder, with only connectors between;
// the pattern is built once per language under the family's key.
bool dayPartNearTime(const QString &text, const ReminderLexicon &lexicon, const QString &key,
                     const std::function<QString()> &family)
{
    // Each family needs a key of its own, or it would be given the pattern stored for another.
    const QString pattern = lexicon.sitePattern(key, [&]() -> QString {
        const QString word =
            QStringLiteral("(?<![\\p{L}])(?:") + family() + QStringLiteral(")(?![\\p{L}])");
        const QString run = QStringLiteral("(?:[\\s,]+(?:") +
                            lexicon.alternation(QStringLiteral("connectorAlternation")) +
                            QStringLiteral(")(?![\\p{L}]))*[\\s,]*");
        // The placeholder is not a letter, so the word's letter boundaries hold even where it
        // touches the time.
        const QString placeholder{QChar(dayPartPlaceholder)};
        return QStringLiteral("(?:") + word + run + placeholder + QStringLiteral(")|(?:") +
               placeholder + run + word + u')';
    });
    return matches(pattern, text);
}

bool nearAlternation(const QString &text, const ReminderLexicon &lexicon, const QString &key,
                     const QString &alternationKey)
{
    return dayPartNearTime(text, lexicon, key, [&] { return lexicon.alternation(alternationKey); });
}

} // namespace

TimeSpec shiftToLaterHalf(const TimeSpec &time, bool toAfternoon, bool night)
{
    const int h12 = twelveHour(time.hour);
    // Small hours count on past midnight: 12 becomes 24 and 3 becomes 27. From 4 on the ordinary
    // shift applies, so 10 becomes 22 with toAfternoon.
    if (night && (h12 == 12 || h12 < 4))
        return withHour(time, h12 % 12 + 24);
    if (h12 == 12)
        return withHour(time, 12);
    return withHour(time, toAfternoon ? h12 + 12 : h12);
}

std::optional<TimeSpec> resolveMeridiemFromDayParts(const TimeSpec &time,
                                                    const QString &loweredText,
                                                    const ReminderLexicon &lexicon)
{
    // indexOf finds an empty string at position 0, so emptiness is tested as well as the position.
    const qsizetype at = loweredText.indexOf(time.matched.toLower());
    if (time.matched.isEmpty() || at < 0)
        return time;
    // One search for a word of any family before the families are tried one by one.
    const QString anyFamily =
        lexicon.sitePattern(QStringLiteral("meridiem.anyFamily"), [&]() -> QString {
            // This union has to cover the words of each family tried below; a word missing here
            // ends the search before its family is reached.
            QString words = lexicon.alternation(QStringLiteral("partOfDayAlternation")) + u'|' +
                            lexicon.alternation(QStringLiteral("eveningOnlyAlternation")) + u'|' +
                            lexicon.alternation(QStringLiteral("nightOfDayAlternation"));
            if (lexicon.tomorrowWordAfterWeekdayIsMorning && !lexicon.tomorrow.isEmpty())
                words += u'|' + lexicon.weekdayMorningAlternative(lexicon.tomorrow.front());
            return QStringLiteral("(?<![\\p{L}])(?:") + words + QStringLiteral(")(?![\\p{L}])");
        });
    if (!matches(anyFamily, loweredText))
        return time;
    const QString text =
        QString(loweredText).replace(at, time.matched.size(), QChar(dayPartPlaceholder));
    const int h12 = twelveHour(time.hour);

    // A morning word also undoes an afternoon hour: 19 becomes 7.
    if (dayPartNearTime(text, lexicon, QStringLiteral("meridiem.morning"), [&] {
            QString morning = lexicon.alternation(QStringLiteral("morningAlternation"));
            if (lexicon.tomorrowWordAfterWeekdayIsMorning && !lexicon.tomorrow.isEmpty())
                morning += u'|' + lexicon.weekdayMorningAlternative(lexicon.tomorrow.front());
            return morning;
        }))
        return withHour(time, h12);
    // Comes before the wider night family so that 1 becomes 25 here and not 13 there.
    if (nearAlternation(text, lexicon, QStringLiteral("meridiem.nightOfDay"),
                        QStringLiteral("nightOfDayAlternation")))
        return shiftToLaterHalf(time, true, true);
    // An evening word does not settle 12 to 3: a leaned hour is given up, any other is kept as it
    // is. Falling through could turn 1 into 13.
    if ((h12 == 12 || h12 < 4) &&
        nearAlternation(text, lexicon, QStringLiteral("meridiem.eveningOnly"),
                        QStringLiteral("eveningOnlyAlternation"))) {
        if (time.halfDay == HalfDay::leaned)
            return std::nullopt;
        return time;
    }
    if (nearAlternation(text, lexicon, QStringLiteral("meridiem.night"),
                        QStringLiteral("nightAlternation")) ||
        nearAlternation(text, lexicon, QStringLiteral("meridiem.afterNoon"),
                        QStringLiteral("afterNoonAlternation")))
        return withHour(time, h12 == 12 ? 12 : h12 + 12);
    return time;
}

} // namespace ReminderTextParser
