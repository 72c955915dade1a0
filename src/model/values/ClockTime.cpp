/*
 * Reads a typed time of day by peeling off what marks it, then judging the numbers left. The input
 * is lowered, its digits made ASCII, and a day period, a clock word or an "h" separator is taken
 * out in that order; each of these makes the reading explicit. What remains is split at ":" and
 * "." into an hour and a minute, range-checked, and placed in a half of the day by the day period
 * or, in lenient reading for a twelve-hour locale, by the reference hour. Input that does not fit
 * gives no time.
 */
#include "model/values/ClockTime.h"

#include <QtCore/QLocale>
#include <unicode/dtptngen.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <limits>
#include <memory>

namespace {

struct DayPeriodMarker
{
    QString text;
    int hourOffset;
};

QString clockLanguageCode(const QLocale &locale)
{
    const QLocale::Language language = locale.language();
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return QStringLiteral("en");
    return QLocale::languageToCode(language);
}

qsizetype firstLetterIndex(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isLetter())
            return i;
    }
    return -1;
}

QList<DayPeriodMarker> dayPeriodMarkers(const QLocale &locale)
{
    const QString am = locale.amText();
    const QString pm = locale.pmText();
    // The locale's own markers come first; the English ones are accepted in every locale and stand
    // in where the locale has none. The offset is added to an hour already reduced to 0–11.
    return {{am.isEmpty() ? QStringLiteral("AM") : am, 0},
            {pm.isEmpty() ? QStringLiteral("PM") : pm, 12},
            {QStringLiteral("am"), 0},
            {QStringLiteral("pm"), 12}};
}

// "7pm", "7 p.m.", "7:15 PM": the marker is everything from the first letter on.
std::optional<int> takeDayPeriod(QString &text, const QLocale &locale)
{
    const qsizetype letter = firstLetterIndex(text);
    if (text.isEmpty() || letter < 0)
        return std::nullopt;
    const QString tail =
        ClockTimeParsing::normalizedDayPeriodMarker(QStringView(text).sliced(letter), locale);
    for (const DayPeriodMarker &marker : dayPeriodMarkers(locale)) {
        const QString normalized = ClockTimeParsing::normalizedDayPeriodMarker(marker.text, locale);
        if (!normalized.isEmpty() && tail == normalized) {
            // Only a match shortens the text, so "15 uhr" or "14h30" reaches the later steps
            // whole.
            text = text.first(letter).trimmed();
            return marker.hourOffset;
        }
    }
    return std::nullopt;
}

std::optional<ClockTime> hourAndMinute(const QStringList &parts, bool strict, bool isExplicit)
{
    using ClockTimeParsing::parseClockTimeComponent;
    if (parts.size() == 2) {
        const auto hour = parseClockTimeComponent(parts[0]);
        const auto minute = parseClockTimeComponent(parts[1]);
        const qsizetype hourDigits = parts[0].trimmed().size();
        // The minute needs both digits: "9:05" passes, "9:5" does not.
        if (!hour || !minute || hourDigits < 1 || hourDigits > 2 || parts[1].trimmed().size() != 2)
            return std::nullopt;
        return ClockTime{int(*hour), int(*minute)};
    }
    if (parts.size() == 1) {
        const auto value = parseClockTimeComponent(parts[0]);
        const qsizetype digits = parts[0].trimmed().size();
        // Strict reading takes a lone number only when it is explicit and has at most two digits:
        // "7 pm" passes, "930" does not.
        if (!value || digits > 4 || (strict && !(isExplicit && digits <= 2)))
            return std::nullopt;
        // Three or four digits run hour and minute together: 930 gives 9 and 30, 1945 gives 19 and
        // 45.
        if (digits >= 3)
            return ClockTime{int(*value / 100), int(*value % 100)};
        return ClockTime{int(*value), 0};
    }
    return std::nullopt;
}

} // namespace

namespace ClockTimeParsing {

std::optional<ClockTime> parseClockTime(QStringView input, const QLocale &locale,
                                        int referenceHour, bool strict)
{
    QString text = normalizedDigits(locale.toLower(input.toString()).trimmed());
    bool isExplicit = false;

    // Must come before the split, where the dots of "7 p.m." would count as separators.
    const std::optional<int> dayPeriodOffset = takeDayPeriod(text, locale);
    isExplicit = dayPeriodOffset.has_value();

    const QString language = clockLanguageCode(locale);
    const QString clockWord = language == u"de"   ? QStringLiteral("uhr")
                              : language == u"nl" ? QStringLiteral("uur")
                                                  : QString();
    if (!clockWord.isEmpty() && text.endsWith(clockWord)) {
        text = text.chopped(clockWord.size()).trimmed();
        isExplicit = true;
    }
    if ((language == u"fr" || language == u"pt") && text.contains(u'h')) {
        text.replace(u'h', u':');
        // "14h" has become "14:" here, whose empty minute would be refused.
        if (text.endsWith(u':'))
            text += u"00";
        isExplicit = true;
    }

    const std::optional<ClockTime> written =
        hourAndMinute(splitClockTimeParts(text, -1, false), strict, isExplicit);
    // Digits run together can carry an impossible minute: "975" reads as 9:75 and is refused here.
    if (!written || written->hour < 0 || written->hour > 23 || written->minute < 0 ||
        written->minute > 59)
        return std::nullopt;

    const int hour = written->hour;
    // Twelve counts as 0, so "12 am" becomes 0:00 and "12 pm" becomes 12:00.
    const int hour12 = hour >= 12 ? hour - 12 : hour;
    if (dayPeriodOffset) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        return ClockTime{hour12 + *dayPeriodOffset, written->minute};
    }
    // On a twelve-hour clock "7" becomes 19:00 when the reference hour is 15 and stays 7:00 when
    // it is 9. Hours 0 and 13–23 are unambiguous and pass through.
    if (!strict && !isExplicit && hour >= 1 && hour <= 12 && localeUsesTwelveHourClock(locale))
        return ClockTime{referenceHour < 12 ? hour12 : hour12 + 12, written->minute};
    return written;
}

QString normalizedDigits(QStringView text)
{
    QString result;
    result.reserve(text.size());
    // Goes by code point, not by QChar, since the digits of some scripts take two UTF-16 units.
    for (const char32_t scalar : text.toUcs4()) {
        if (u_charType(UChar32(scalar)) == U_DECIMAL_DIGIT_NUMBER)
            result += QChar(u'0' + u_charDigitValue(UChar32(scalar)));
        else
            result += QString::fromUcs4(&scalar, 1);
    }
    return result;
}

QString normalizedDayPeriodMarker(QStringView text, const QLocale &locale)
{
    QString result;
    for (const QChar c : locale.toLower(text.toString())) {
        if (!c.isSpace() && c != u'.')
            result += c;
    }
    return result;
}

QStringList splitClockTimeParts(QStringView text, int maximumSplits, bool omitEmpty)
{
    QStringList parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The limit counts the parts kept so far: "9:30.5" with a limit of 1 gives "9" and "30.5".
        if (maximumSplits >= 0 && parts.size() >= maximumSplits)
            break;
        if (text.at(i) != u':' && text.at(i) != u'.')
            continue;
        const QStringView piece = text.sliced(start, i - start);
        if (!omitEmpty || !piece.isEmpty())
            parts.append(piece.toString());
        start = i + 1;
    }
    const QStringView rest = text.sliced(start);
    if (!omitEmpty || !rest.isEmpty())
        parts.append(rest.toString());
    return parts;
}

std::optional<qint64> parseClockTimeComponent(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : trimmed) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Tested before multiplying, since signed overflow is undefined.
        if (value > (std::numeric_limits<qint64>::max() - (c.unicode() - u'0')) / 10)
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

bool localeUsesTwelveHourClock(const QLocale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(locale.name().toUtf8().constData());
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icuLocale, status));
    if (U_FAILURE(status) || !generator)
        return false;
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(u"j"), status);
    if (U_FAILURE(status))
        return false;
    bool quoted = false;
    for (int32_t i = 0; i < pattern.length(); ++i) {
        const char16_t c = pattern.charAt(i);
        // Letters inside quotes are literal text, not hour fields; a doubled quote flips the flag
        // twice and leaves it as it was.
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && (c == u'h' || c == u'K'))
            return true;
    }
    return false;
}

} // namespace ClockTimeParsing
