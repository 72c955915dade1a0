#include "model/reminders/parser/ReminderDayPartMeridiem.h"

#include "model/reminders/parser/ReminderLexicon.h"
#include "model/reminders/parser/ReminderRegex.h"

namespace ReminderTextParser {

namespace {

// Stands in for the clock time's text while the words around it are sought.
constexpr char16_t dayPartPlaceholder = u'\uE000';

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

bool dayPartNearTime(const QString &text, const QString &family, const QString &run)
{
    const QString word =
        QStringLiteral("(?<![\\p{L}])(?:") + family + QStringLiteral(")(?![\\p{L}])");
    const QString placeholder{QChar(dayPartPlaceholder)};
    return firstMatch(word + run + placeholder, text) || firstMatch(placeholder + run + word, text);
}

} // namespace

TimeSpec shiftToLaterHalf(const TimeSpec &time, bool toAfternoon, bool night)
{
    const int h12 = twelveHour(time.hour);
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
    const qsizetype at = loweredText.indexOf(time.matched.toLower());
    if (time.matched.isEmpty() || at < 0)
        return time;
    const QString text =
        QString(loweredText).replace(at, time.matched.size(), QChar(dayPartPlaceholder));
    const QString run = QStringLiteral("(?:[\\s,]+(?:") +
                        lexicon.alternation(QStringLiteral("connectorAlternation")) +
                        QStringLiteral(")(?![\\p{L}]))*[\\s,]*");
    const int h12 = twelveHour(time.hour);

    QString morning = lexicon.alternation(QStringLiteral("morningAlternation"));
    if (lexicon.tomorrowWordAfterWeekdayIsMorning && !lexicon.tomorrow.isEmpty())
        morning += u'|' + lexicon.weekdayMorningAlternative(lexicon.tomorrow.front());
    if (dayPartNearTime(text, morning, run))
        return withHour(time, h12);
    if (dayPartNearTime(text, lexicon.alternation(QStringLiteral("nightOfDayAlternation")), run))
        return shiftToLaterHalf(time, true, true);
    if ((h12 == 12 || h12 < 4) &&
        dayPartNearTime(text, lexicon.alternation(QStringLiteral("eveningOnlyAlternation")), run)) {
        if (time.halfDay == HalfDay::leaned)
            return std::nullopt;
        return time;
    }
    if (dayPartNearTime(text, lexicon.alternation(QStringLiteral("nightAlternation")), run) ||
        dayPartNearTime(text, lexicon.alternation(QStringLiteral("afterNoonAlternation")), run))
        return withHour(time, h12 == 12 ? 12 : h12 + 12);
    return time;
}

} // namespace ReminderTextParser
