#pragma once

#include "model/smartcalc/SmartCalcTypes.h"

#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <memory>
#include <optional>

// The state one tokenization shares between its steps: the characters, the locale and its
// separators, and the check of digit groups that can refuse the whole text. The separators come
// from ICU, whose locale data runs to megabytes: they are read at the first number or separator,
// so a text of words alone does not load it.
namespace SmartCalc {

class CharacterArray;
struct TokenizationLocaleProfile;

struct TokenScan
{
    struct GroupCheck
    {
        qsizetype from = 0;
        qsizetype to = 0;
        bool valid = false;
    };

    const CharacterArray &chars;
    const QLocale &locale;
    std::optional<GroupCheck> groupCheck;
    bool badlyGrouped = false;

    // The locale's separators, read at the first call.
    std::shared_ptr<const TokenizationLocaleProfile> readProfile;

    const TokenizationLocaleProfile &profile();
};

struct NumberRead
{
    Token token;
    qsizetype end = 0;
};

struct CurrencyPrefix
{
    QString text;
    qsizetype length = 0;
};

struct DurationRead
{
    double minutes = 0;
    qsizetype end = 0;
};

struct CurrencySuffixRead
{
    QString text;
    bool spaced = false;
    qsizetype length = 0;
};

// One number at position, after the prefix when there is one; none refuses the whole text.
std::optional<NumberRead> readNumber(TokenScan &scan, qsizetype position,
                                     const std::optional<CurrencyPrefix> &prefix);
// The number right after a leading percent sign at index; none leaves the sign to the caller.
std::optional<NumberRead> percentPrefixedNumber(TokenScan &scan, qsizetype index);
bool isGroupingSeparatorAt(TokenScan &scan, qsizetype index);
// Minutes of a clock time or hour and minute units after a number of magnitude v.
std::optional<DurationRead> durationAfterNumber(const CharacterArray &chars, qsizetype position,
                                                double v);

std::optional<CurrencyPrefix> currencyPrefixWord(const CharacterArray &chars, qsizetype index);
std::optional<CurrencySuffixRead> currencySuffix(const CharacterArray &chars, qsizetype position);
// An ISO code, or the currency a symbol stands for, under the locale.
QString currencyIdentity(const QString &mark, const QLocale &locale);
// The engine's own table of currency symbols and the codes they stand for.
const QHash<QString, QString> &currencySymbolIdentities();
// The ISO code of the locale's currency, upper case.
std::optional<QString> localeCurrencyIdentifier(const QLocale &locale);
// Lower-case word of shortCurrencyWords or an ISO code.
bool isCurrencyWord(const QString &normalizedWord);

} // namespace SmartCalc
