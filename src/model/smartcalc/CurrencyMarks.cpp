/*
 * Reads currency marks before and after numbers and maps each mark to one identity. The prefix and
 * suffix readers take a position in a character array and return the mark with the length it takes
 * up, or nothing when the characters there are no mark. currencyIdentity then turns a mark into a
 * code, so that different spellings of a currency compare equal. Lookups by locale go through one
 * cache shared by all callers.
 */
#include "model/smartcalc/CalcCharacters.h"
#include "model/smartcalc/CalcText.h"
#include "model/smartcalc/LocaleCurrency.h"
#include "model/smartcalc/TokenScan.h"
#include "model/smartcalc/WordTables.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>

namespace SmartCalc {

using namespace Qt::StringLiterals;

// The keys are in the normalized form that currencyIdentity looks up, hence «r$» in lower case. A
// currency may have several keys, as «zł» and «zl» do.
const QHash<QString, QString> &currencySymbolIdentities()
{
    static const QHash<QString, QString> table{
        {u"$"_s, u"USD"_s},      {u"€"_s, u"EUR"_s}, {u"£"_s, u"GBP"_s}, {u"¥"_s, u"JPY"_s},
        {u"₹"_s, u"INR"_s},      {u"₩"_s, u"KRW"_s}, {u"₪"_s, u"ILS"_s}, {u"₽"_s, u"RUB"_s},
        {u"₺"_s, u"TRY"_s},      {u"฿"_s, u"THB"_s}, {u"r$"_s, u"BRL"_s}, {u"zł"_s, u"PLN"_s},
        {u"zl"_s, u"PLN"_s},     {u"₫"_s, u"VND"_s}, {u"₦"_s, u"NGN"_s}, {u"₱"_s, u"PHP"_s},
        {u"₴"_s, u"UAH"_s},      {u"₵"_s, u"GHS"_s}, {u"₡"_s, u"CRC"_s}, {u"৳"_s, u"BDT"_s},
        {u"₾"_s, u"GEL"_s},      {u"₸"_s, u"KZT"_s}, {u"₼"_s, u"AZN"_s}, {u"؋"_s, u"AFN"_s},
        {u"₭"_s, u"LAK"_s},      {u"៛"_s, u"KHR"_s}, {u"₮"_s, u"MNT"_s}, {u"₲"_s, u"PYG"_s}};
    return table;
}

namespace {

struct LocaleCurrency
{
    QString code;
    QString normalizedSymbol;
};

// ICU's currency of a locale, looked up once per locale.
std::optional<LocaleCurrency> cachedLocaleCurrency(const QLocale &locale)
{
    static QMutex mutex;
    static QHash<QString, std::optional<LocaleCurrency>> known;
    const QString name = locale.name();
    {
        // The lock is not held during the ICU lookup. Two threads may then look up the same
        // locale, and the later insert replaces an equal entry. A locale without a currency is
        // stored too, as an empty optional, so it is not looked up again.
        const QMutexLocker lock(&mutex);
        if (const auto found = known.constFind(name); found != known.constEnd())
            return found.value();
    }
    std::optional<LocaleCurrency> currency;
    if (const auto code = localeCurrencyCode(locale)) {
        const auto symbol = localeCurrencySymbol(locale);
        currency = LocaleCurrency{code->toUpper(), symbol ? normalize(*symbol) : QString()};
    }
    const QMutexLocker lock(&mutex);
    known.insert(name, currency);
    return currency;
}

} // namespace

std::optional<QString> localeCurrencyIdentifier(const QLocale &locale)
{
    if (const auto currency = cachedLocaleCurrency(locale))
        return currency->code;
    return std::nullopt;
}

bool isCurrencyWord(const QString &normalizedWord)
{
    return shortCurrencyWords().contains(normalizedWord) || isIsoCurrencyCode(normalizedWord);
}

std::optional<CurrencyPrefix> currencyPrefixWord(const CharacterArray &chars, qsizetype index)
{
    // Has to come before the letter run, which would stop at the dollar sign and leave a lone «R»
    // that is no code.
    if (chars.isAt(index, U'R') && chars.isAt(index + 1, U'$'))
        return CurrencyPrefix{u"R$"_s, 2};
    if (index >= chars.size() || !isLetter(chars[index]))
        return std::nullopt;
    qsizetype end = index;
    while (end < chars.size() && isLetter(chars[end]))
        ++end;
    const QString run = chars.text(index, end);
    if (!isIsoCurrencyCode(run.toLower()))
        return std::nullopt;
    // A code counts as a prefix only when a number follows, with space and a minus sign allowed
    // between. «USD -5» returns «USD» with length 3; the space and the sign are left to the
    // caller.
    qsizetype at = skipSpaceAndFormat(chars, end);
    if (at < chars.size() && signCharacter(chars[at]) == '-')
        ++at;
    if (!hasDigitAt(chars, at, chars.size()))
        return std::nullopt;
    return CurrencyPrefix{run, end - index};
}

std::optional<CurrencySuffixRead> currencySuffix(const CharacterArray &chars, qsizetype position)
{
    bool spaced = false;
    const qsizetype q = skipSpaceAndFormat(chars, position, &spaced);
    if (q >= chars.size())
        return std::nullopt;
    if (isCurrencySymbol(chars[q])) {
        // A symbol directly before a digit belongs to the next number: in «5 $10» it is no suffix
        // of the 5. In «5 $» the length is 2, as the skipped space counts.
        if (hasDigitAt(chars, q + 1, chars.size()))
            return std::nullopt;
        return CurrencySuffixRead{chars.text(q, q + 1), spaced, q - position + 1};
    }
    if (!isLetter(chars[q]))
        return std::nullopt;
    qsizetype e = q;
    while (e < chars.size() && isLetter(chars[e]))
        ++e;
    if (hasDigitAt(chars, e, chars.size()))
        return std::nullopt;
    const QString run = chars.text(q, e);
    if (!isCurrencyWord(run.toLower()))
        return std::nullopt;
    // A word reports true here even when it touches the number, as in «5usd», unlike a symbol,
    // which reports whether space was skipped.
    return CurrencySuffixRead{run, true, e - position};
}

QString currencyIdentity(const QString &mark, const QLocale &locale)
{
    const QString n = normalize(mark);
    const QString up = n.toUpper();
    if (isIsoCurrencyCode(n))
        return up;
    // The locale's own symbol goes before the fixed table: in a locale with the code CAD and the
    // symbol «$», a «$» means CAD and not USD. A mark that is found nowhere is its own identity,
    // in upper case.
    if (const auto currency = cachedLocaleCurrency(locale);
        currency && !currency->normalizedSymbol.isEmpty() && currency->normalizedSymbol == n)
        return currency->code;
    return currencySymbolIdentities().value(n, up);
}

} // namespace SmartCalc
