/*
 * Reads a locale's number separators from ICU and keeps as grouping characters only those that
 * can't be mistaken for a decimal separator. localeProfile builds a profile through the shared
 * cache, keyed by the locale's name, its Qt separators and its currency code.
 */
#include "model/smartcalc/LocaleProfile.h"

#include "model/smartcalc/LocaleCache.h"
#include "model/smartcalc/LocaleCurrency.h"

#include <QtCore/QLocale>
#include <unicode/dcfmtsym.h>

namespace SmartCalc {

namespace {

std::optional<char32_t> firstScalar(const icu::UnicodeString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    return char32_t(text.char32At(0));
}

// The full-width stop and comma count as their ASCII forms, so a grouping candidate 0xFF0C is
// refused when the decimal separator is ','.
bool sameSeparator(char32_t separator, char32_t candidate)
{
    return candidate == separator || (separator == U'.' && candidate == 0xFF0E)
        || (separator == U',' && candidate == 0xFF0C);
}

} // namespace

TokenizationLocaleProfile::TokenizationLocaleProfile(const QLocale &locale)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icuLocale(locale), status);
    // The member defaults then stand: '.' as decimal separator and no grouping.
    if (U_FAILURE(status))
        return;
    using Symbols = icu::DecimalFormatSymbols;
    decimalSeparator = firstScalar(symbols.getSymbol(Symbols::kDecimalSeparatorSymbol))
                           .value_or(U'.');
    currencyDecimalSeparator = firstScalar(symbols.getSymbol(Symbols::kMonetarySeparatorSymbol));
    localeGroupingSeparator = firstScalar(symbols.getSymbol(Symbols::kGroupingSeparatorSymbol));
    const std::optional<char32_t> candidates[] = {
        localeGroupingSeparator,
        firstScalar(symbols.getSymbol(Symbols::kMonetaryGroupingSeparatorSymbol))};
    // With ',' as both decimal separators, a candidate '.' is kept and a candidate ',' is dropped,
    // since "1,234" could then be read two ways. localeGroupingSeparator is not filtered and keeps
    // what ICU gave.
    for (const std::optional<char32_t> &candidate : candidates) {
        if (!candidate || sameSeparator(decimalSeparator, *candidate))
            continue;
        if (currencyDecimalSeparator && sameSeparator(*currencyDecimalSeparator, *candidate))
            continue;
        groupingSeparators.insert(*candidate);
    }
    groupingIsApostrophe = groupingSeparators.contains(U'\'') || groupingSeparators.contains(0x2019);
    for (char32_t c : std::as_const(groupingSeparators))
        groupingIsSpace = groupingIsSpace || isSpaceGroupingCharacter(c);
}

namespace {

// Everything the profile reads of the locale.
QString profileKey(const QLocale &locale)
{
    // 0x1F keeps the fields apart, so that "a" and "bc" can't give the same key as "ab" and "c".
    return locale.name() + QChar(0x1F) + locale.decimalPoint() + QChar(0x1F) +
           locale.groupSeparator() + QChar(0x1F) + locale.currencySymbol(QLocale::CurrencyIsoCode);
}

std::shared_ptr<const TokenizationLocaleProfile> builtProfile(const QLocale &locale,
                                                              const QString &)
{
    return std::make_shared<const TokenizationLocaleProfile>(locale);
}

} // namespace

bool isSpaceGroupingCharacter(char32_t c)
{
    // Plain, no-break, narrow no-break and thin space.
    return c == U' ' || c == 0x00A0 || c == 0x202F || c == 0x2009;
}

std::shared_ptr<const TokenizationLocaleProfile> localeProfile(const QLocale &locale)
{
    return sharedForLocale<TokenizationLocaleProfile, 32, profileKey, builtProfile>(locale);
}

} // namespace SmartCalc
