#pragma once

#include <QtCore/QSet>
#include <memory>
#include <optional>

class QLocale;

// The separators a locale writes numbers with, read from ICU: the decimal separator of plain
// numbers and of amounts of money, and the characters that group digits. No character is both
// a decimal and a grouping separator. Profiles are cached (32) and immutable once built.
namespace SmartCalc {

struct TokenizationLocaleProfile
{
    char32_t decimalSeparator = U'.';
    std::optional<char32_t> currencyDecimalSeparator;
    QSet<char32_t> groupingSeparators;
    bool groupingIsApostrophe = false;
    bool groupingIsSpace = false;
    // The first character of the locale's own grouping separator, as ICU gives it.
    std::optional<char32_t> localeGroupingSeparator;

    explicit TokenizationLocaleProfile(const QLocale &locale);
};

bool isSpaceGroupingCharacter(char32_t c);
// The cached profile of the locale.
std::shared_ptr<const TokenizationLocaleProfile> localeProfile(const QLocale &locale);

} // namespace SmartCalc
