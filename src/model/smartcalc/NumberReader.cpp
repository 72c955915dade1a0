/*
 * Reads the number at a position in a character array and decides from what surrounds it whether
 * it is a percentage, money, a duration or plain. The digits go through readMantissa into an ASCII
 * buffer that strictDouble converts; readMantissa asks isGroupingSeparatorAt which separators to
 * step over. What follows the digits is then tried in a fixed order, and the first match settles
 * the kind and the end of the token. The TokenScan is passed through and keeps the locale profile
 * and the last grouping verdict between calls.
 */
#include "model/smartcalc/CalcCharacters.h"
#include "model/smartcalc/CalcText.h"
#include "model/smartcalc/LocaleProfile.h"
#include "model/smartcalc/TokenScan.h"
#include "model/smartcalc/WordTables.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace SmartCalc {

namespace {

// Strict text to double in the C locale, whatever the process locale: the whole text must be
// consumed. Overflow gives infinity, underflow zero or a subnormal.
std::optional<double> strictDouble(const QByteArray &text)
{
    // strtod_l consumes nothing of an empty text and returns 0, which would pass the end check
    // below as a valid zero.
    if (text.isEmpty())
        return std::nullopt;
    // Created on the first call and reused by later ones.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    char *end = nullptr;
    const double value = strtod_l(text.constData(), &end, cLocale);
    if (end != text.constData() + text.size())
        return std::nullopt;
    return value;
}

bool isPercentSign(const Character &c)
{
    return c.is(U'%') || c.is(0x066A) || c.is(0xFF05);
}

bool isWordEnd(const CharacterArray &chars, qsizetype index)
{
    // Digits count as a word end, so the "h" of "2h30" still stands alone as a unit.
    return index >= chars.size() || (!isLetter(chars[index]) && !chars[index].is(U'_'));
}

std::optional<qsizetype> hourWordAt(const CharacterArray &chars, qsizetype index)
{
    return wordMatchEnd(hourWordsLongestFirst(), chars, index, chars.size());
}

std::optional<qsizetype> minuteWordAt(const CharacterArray &chars, qsizetype index)
{
    return wordMatchEnd(minuteWordsLongestFirst(), chars, index, chars.size());
}

// Minutes written right after the hour unit ("2h30", "2h30m").
DurationRead touchingMinutes(const CharacterArray &chars, qsizetype q, double total)
{
    // The minutes are already part of total; finding a unit here only moves the end past it.
    if (const auto end = minuteWordAt(chars, q))
        return {total, *end};
    if (!hourWordAt(chars, q) && chars.isAt(q, U'm') && isWordEnd(chars, q + 1))
        return {total, q + 1};
    return {total, q};
}

DurationRead hoursForm(const CharacterArray &chars, qsizetype h, double v)
{
    // Here h is the index just after the hour unit and v the hours. Wherever the text after it
    // does not read as minutes, the plain hours are returned with the end at h, which leaves that
    // text to be read on its own.
    const qsizetype n = chars.size();
    const double base = v * 60;
    if (const auto d1 = digitValueAt(chars, h, n)) {
        if (const auto d2 = digitValueAt(chars, h + 1, n)) {
            // Three touching digits are not minutes: "2h300" gives 120 and stops after the "h".
            if (hasDigitAt(chars, h + 2, n))
                return {base, h};
            // "2h30" gives 120 + 10 * 3 + 0 = 150; with one digit, "2h5" gives 125.
            return touchingMinutes(chars, h + 2, base + 10 * *d1 + *d2);
        }
        return touchingMinutes(chars, h + 1, base + *d1);
    }
    const qsizetype s = skipWhitespace(chars, h);
    if (s == h || s >= n)
        return {base, h};
    QByteArray digits;
    qsizetype f = s;
    while (f < n && isDigitCharacter(chars[f]))
        digits.append(*asciiDigit(chars[f++].first));
    // After a space up to three digits are allowed, so "1h 120m" gives 60 + 120 = 180.
    if (digits.isEmpty() || digits.size() > 3)
        return {base, h};
    if (f < n && (chars[f].is(U'.') || chars[f].is(U',')) && hasDigitAt(chars, f + 1, n)) {
        QByteArray fraction;
        qsizetype g = f + 1;
        while (g < n && isDigitCharacter(chars[g]))
            fraction.append(*asciiDigit(chars[g++].first));
        // "1h 7.5m" gives 67.5. With more than two decimals f stays at the point, no unit is found
        // there and only the hours are kept.
        if (fraction.size() <= 2) {
            digits += '.' + fraction;
            f = g;
        }
    }
    const std::optional<double> minutes = strictDouble(digits);
    if (!minutes)
        return {base, h};
    // A number followed by an hour unit starts a duration of its own, as in "1h 2h", and must not
    // be taken as minutes.
    if (!hourWordAt(chars, f)) {
        if (const auto end = minuteWordAt(chars, f))
            return {base + *minutes, *end};
        if (chars.isAt(f, U'm') && isWordEnd(chars, f + 1))
            return {base + *minutes, f + 1};
    }
    const qsizetype s2 = skipWhitespace(chars, f);
    if (s2 > f && !hourWordAt(chars, s2)) {
        // A minute word set apart by a space counts only if no operand follows it. The single
        // letter "m" is not tried in this position.
        if (const auto end = minuteWordAt(chars, s2); end && !operandFollows(chars, *end, n))
            return {base + *minutes, *end};
    }
    return {base, h};
}

// The digits in ASCII with at most one '.', grouping separators left out, and the index of the
// first character not read.
struct Mantissa
{
    QByteArray buffer;
    qsizetype end = 0;
    bool currencyPointUsed = false;
};

Mantissa readMantissa(TokenScan &scan, qsizetype p, bool allowCurrencyPoint)
{
    const CharacterArray &chars = scan.chars;
    const TokenizationLocaleProfile &profile = scan.profile();
    const qsizetype n = chars.size();
    Mantissa m;
    bool pointTaken = false;
    while (p < n) {
        const Character &c = chars[p];
        if (isDigitCharacter(c)) {
            m.buffer.append(*asciiDigit(c.first));
            ++p;
            continue;
        }
        // Once the decimal point is taken a comma ends the number, so where '.' is the decimal
        // separator "1.5,200" stops after "1.5".
        if (pointTaken) {
            if (c.is(U',') || c.is(0xFF0C))
                break;
        } else if (hasDigitAt(chars, p + 1, n)) {
            // The decimal separator is tested before grouping and only with a digit after it, so
            // the full stop in "5." stays outside the number.
            if (matchesSeparator(c, profile.decimalSeparator)) {
                m.buffer.append('.');
                pointTaken = true;
                ++p;
                continue;
            }
            // A locale may write money with another decimal separator than plain numbers. Its use
            // is remembered, because readNumber takes it as a sign of the locale's currency.
            if (allowCurrencyPoint && profile.currencyDecimalSeparator
                && *profile.currencyDecimalSeparator != profile.decimalSeparator
                && matchesSeparator(c, *profile.currencyDecimalSeparator)) {
                m.buffer.append('.');
                pointTaken = true;
                m.currencyPointUsed = true;
                ++p;
                continue;
            }
        }
        // A valid grouping separator is stepped over without being copied: "1,234" leaves "1234"
        // in the buffer.
        if (!isGroupingSeparatorAt(scan, p))
            break;
        ++p;
    }
    m.end = p;
    return m;
}

} // namespace

// Tells whether the character at b groups digits. Apostrophes and spaces are judged by what is
// next to them, while the profile's other separators are judged over the whole run of groups, and
// that verdict is stored in the scan.
bool isGroupingSeparatorAt(TokenScan &scan, qsizetype b)
{
    const CharacterArray &chars = scan.chars;
    const TokenizationLocaleProfile &profile = scan.profile();
    const qsizetype n = chars.size();
    if (!hasDigitAt(chars, b + 1, n))
        return false;
    const Character &c = chars[b];
    if (profile.groupingIsApostrophe && (c.is(U'\'') || c.is(0x2019)))
        return true;
    if (profile.groupingIsSpace && c.single && isSpaceGroupingCharacter(c.first)) {
        if (!c.is(U' '))
            return true;
        // An ordinary space also separates words, so exactly three digits must follow: "1 234" is
        // grouped, "12 34" is not. Other grouping spaces need just one digit after them.
        return hasDigitAt(chars, b + 2, n) && hasDigitAt(chars, b + 3, n)
            && !hasDigitAt(chars, b + 4, n);
    }
    std::optional<char32_t> separator;
    for (char32_t member : profile.groupingSeparators)
        if (matchesSeparator(c, member))
            separator = member;
    if (!separator)
        return false;
    // A separator inside a run already judged gets the run's verdict. Counting afresh from the
    // second comma of "1,2,345" would see one group of three and accept it, though the run as a
    // whole was refused.
    if (scan.groupCheck && scan.groupCheck->from <= b && b < scan.groupCheck->to)
        return scan.groupCheck->valid;

    qsizetype lead = 0;
    for (qsizetype i = b - 1; i >= 0 && isDigitCharacter(chars[i]); --i)
        ++lead;
    // Lengths of the digit groups after b, as long as the same separator joins them: "12,34,567"
    // gives 2 and 3.
    QList<qsizetype> groups;
    qsizetype at = b + 1;
    while (true) {
        qsizetype length = 0;
        while (hasDigitAt(chars, at, n)) {
            ++length;
            ++at;
        }
        groups.append(length);
        if (at < n && matchesSeparator(chars[at], *separator) && hasDigitAt(chars, at + 1, n)) {
            ++at;
            continue;
        }
        break;
    }
    // The last group must have three digits, and the ones before it must all be of three or all of
    // two. So "1,234,567" and "12,34,567" pass, while "1,23,4567" fails.
    bool valid = groups.last() == 3;
    if (valid && groups.size() > 1) {
        const qsizetype size = groups.first();
        valid = size == 3 || size == 2;
        for (qsizetype i = 0; valid && i + 1 < groups.size(); ++i)
            valid = groups[i] == size;
    }
    scan.groupCheck = TokenScan::GroupCheck{b, at, valid};
    if (!valid) {
        QList<qsizetype> sequence{lead};
        sequence.append(groups);
        // The flag is for runs that resemble a grouped number: "1,234,56" has the lengths 1, 3, 2
        // and sets it, while "1,2,3" does not.
        for (qsizetype i = 1; i < sequence.size(); ++i)
            if (sequence[i] == 3 && sequence[i - 1] >= 1 && sequence[i - 1] <= 3)
                scan.badlyGrouped = true;
    }
    return valid;
}

const TokenizationLocaleProfile &TokenScan::profile()
{
    // Looked up on first use and then kept, so a later change of the scan's locale would not reach
    // a profile already read.
    if (!readProfile)
        readProfile = localeProfile(locale);
    return *readProfile;
}

// Without a prefix the digits must begin at p. With one, p is where the text after the currency
// symbol begins, and a minus between the two is read here, as in "$-5".
std::optional<NumberRead> readNumber(TokenScan &scan, qsizetype p,
                                     const std::optional<CurrencyPrefix> &prefix)
{
    const CharacterArray &chars = scan.chars;
    const qsizetype n = chars.size();
    double sign = 1;
    bool spaced = false;
    if (prefix) {
        p = skipSpaceAndFormat(chars, p, &spaced);
        if (p < n && signCharacter(chars[p]) == '-') {
            sign = -1;
            ++p;
        }
    }
    Mantissa mantissa = readMantissa(scan, p, true);
    p = mantissa.end;
    if (!mantissa.buffer.isEmpty() && p < n && isExponentMarker(chars[p])) {
        const std::optional<char> exponentSign = p + 1 < n ? signCharacter(chars[p + 1])
                                                           : std::nullopt;
        qsizetype digit = exponentSign ? p + 2 : p + 1;
        // The marker is taken only with a digit behind it, or behind its sign: "2e-3" gives 0.002,
        // while in "2e" the number ends before the "e".
        if (hasDigitAt(chars, digit, n)) {
            mantissa.buffer.append('e');
            if (exponentSign)
                mantissa.buffer.append(*exponentSign);
            while (hasDigitAt(chars, digit, n))
                mantissa.buffer.append(*asciiDigit(chars[digit++].first));
            p = digit;
        }
    }
    std::optional<double> value = strictDouble(mantissa.buffer);
    if (!value)
        return std::nullopt;
    // A zero that comes from digits other than zero is an underflow, as for "1e-400", and is
    // refused; "0e5" stays a real zero.
    if (*value == 0
        && mantissaHasNonZeroDigit(textBeforeExponent(QString::fromLatin1(mantissa.buffer))))
        return std::nullopt;
    *value *= sign;

    Value number{*value, std::nullopt, false, false};
    const qsizetype afterSpace = skipWhitespace(chars, p);
    // The percent sign is looked for first, also after spaces: "5 %" gives 0.05. It wins over a
    // currency prefix, which is then not stored in the value.
    if (afterSpace < n && isPercentSign(chars[afterSpace])) {
        number.amount = *value / 100;
        number.isPercent = true;
        qsizetype end = afterSpace + 1;
        // The Arabic letter mark after the sign is taken into the token, so that it does not
        // remain as a character of its own.
        if (chars.isAt(end, 0x061C))
            ++end;
        return NumberRead{Token::numberToken(number), end};
    }
    // A prefixed amount is complete here; neither a duration unit nor a currency suffix is looked
    // for after it.
    if (prefix) {
        number.currency = CurrencyStyle{prefix->text, false, spaced,
                                        currencyIdentity(prefix->text, scan.locale)};
        return NumberRead{Token::numberToken(number), p};
    }
    // Duration units are tried before currency suffixes, so a text that both could read becomes a
    // duration.
    if (const auto duration = durationAfterNumber(chars, p, std::abs(*value))) {
        number.amount = std::signbit(*value) ? -duration->minutes : duration->minutes;
        number.isDuration = true;
        return NumberRead{Token::numberToken(number), duration->end};
    }
    if (const auto suffix = currencySuffix(chars, p)) {
        number.currency = CurrencyStyle{suffix->text, true, suffix->spaced,
                                        currencyIdentity(suffix->text, scan.locale)};
        return NumberRead{Token::numberToken(number), p + suffix->length};
    }
    // No symbol was written, but the money separator was used: the number gets the locale's
    // currency, if one is known.
    if (mantissa.currencyPointUsed) {
        if (const auto code = localeCurrencyIdentifier(scan.locale)) {
            number.currency = CurrencyStyle{*code, true, true, currencyIdentity(*code, scan.locale)};
            return NumberRead{Token::numberToken(number), p};
        }
    }
    return NumberRead{Token::numberToken(number), p};
}

std::optional<NumberRead> percentPrefixedNumber(TokenScan &scan, qsizetype index)
{
    // Reading starts after the percent sign at index: "%5" gives 0.05. No exponent is read and the
    // currency separator is not accepted; without digits the empty buffer gives no value.
    const Mantissa mantissa = readMantissa(scan, index + 1, false);
    const std::optional<double> value = strictDouble(mantissa.buffer);
    if (!value)
        return std::nullopt;
    return NumberRead{Token::numberToken({*value / 100, std::nullopt, true, false}), mantissa.end};
}

std::optional<DurationRead> durationAfterNumber(const CharacterArray &chars, qsizetype p, double v)
{
    const qsizetype n = chars.size();
    // Clock form: "1:30" gives 60 + 30 = 90. A third digit or another colon, as in "1:30:00",
    // rules it out, and minutes above 59 mean no duration at all.
    if (chars.isAt(p, U':') && hasDigitAt(chars, p + 1, n) && hasDigitAt(chars, p + 2, n)
        && !hasDigitAt(chars, p + 3, n) && !chars.isAt(p + 3, U':')) {
        const int mm = *digitValueAt(chars, p + 1, n) * 10 + *digitValueAt(chars, p + 2, n);
        if (mm > 59)
            return std::nullopt;
        return DurationRead{v * 60 + mm, p + 3};
    }
    if (p >= n)
        return std::nullopt;
    if (const auto end = hourWordAt(chars, p))
        return hoursForm(chars, *end, v);
    if (const auto end = minuteWordAt(chars, p))
        return DurationRead{v, *end};
    // The bare letters "h" and "m" must touch the number and must not begin a longer word, so the
    // "m" of "5max" is no unit.
    if (p + 1 >= n || (!isLetter(chars[p + 1]) && !chars[p + 1].is(U'_'))) {
        if (chars[p].is(U'h'))
            return hoursForm(chars, p + 1, v);
        if (chars[p].is(U'm'))
            return DurationRead{v, p + 1};
    }
    const qsizetype q = skipWhitespace(chars, p);
    if (q > p && q < n) {
        // With a space between, the unit is an ordinary word that may belong to what comes next,
        // so it counts only when no operand follows.
        if (const auto end = hourWordAt(chars, q))
            return operandFollows(chars, *end, n) ? std::nullopt
                                                  : std::optional(hoursForm(chars, *end, v));
        if (const auto end = minuteWordAt(chars, q); end && !operandFollows(chars, *end, n))
            return DurationRead{v, *end};
    }
    return std::nullopt;
}

} // namespace SmartCalc
