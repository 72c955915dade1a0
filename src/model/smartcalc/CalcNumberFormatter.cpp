/*
 * Turns doubles into text with ICU, following the locale and the digit and percent settings held
 * by the object. The setters only store values; text() then fetches a matching ICU formatter from
 * a per-thread cache, so settings must be in place before the call. When ICU fails,
 * textOrShortest() falls back to a plain text that ignores both locale and settings.
 */
#include "model/smartcalc/CalcNumberFormatter.h"

#include "model/smartcalc/LocaleCurrency.h"

#include <QtCore/QLocale>
#include <unicode/dcfmtsym.h>
#include <unicode/numberformatter.h>
#include <string>
#include <unordered_map>

namespace SmartCalc {

CalcNumberFormatter::CalcNumberFormatter(const QLocale &locale) : m_locale(icuLocale(locale)) {}

// Shares its two limits with setSignificantDigits, so the later of the two calls decides; the
// percent setting is untouched.
void CalcNumberFormatter::setFractionDigits(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    m_significant = false;
}

void CalcNumberFormatter::setSignificantDigits(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    m_significant = true;
}

const icu::number::LocalizedNumberFormatter &CalcNumberFormatter::formatter() const
{
    using namespace icu::number;
    // Building an ICU formatter costs far more than formatting one number with it, and a note
    // formats hundreds of results in a handful of settings.
    thread_local std::unordered_map<std::string, LocalizedNumberFormatter> cache;
    // Each setting that shapes the formatter must be part of the key, or two settings would share
    // one entry. For en_US, percent and 0 to 2 fraction digits it is "en_US|01|0|2".
    const std::string key = std::string(m_locale.getName()) + '|' + char('0' + m_significant) +
                            char('0' + m_percent) + '|' + std::to_string(m_minimum) + '|' +
                            std::to_string(m_maximum);
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    // Clearing bounds the memory but ends the life of references handed out earlier, so a returned
    // formatter should be used at once and not kept.
    if (cache.size() >= 64)
        cache.clear();
    const Precision precision = m_significant
                                    ? Precision::minMaxSignificantDigits(m_minimum, m_maximum)
                                    : Precision::minMaxFraction(m_minimum, m_maximum);
    // Half to even: with no fraction digits 2.5 gives 2 and 3.5 gives 4.
    LocalizedNumberFormatter made = NumberFormatter::withLocale(m_locale)
                                        .roundingMode(UNUM_ROUND_HALFEVEN)
                                        .precision(precision);
    // The value is a fraction, so 0.25 is scaled to 25 before the sign is added, and the digit
    // limits apply to the scaled figure.
    if (m_percent)
        made = made.unit(icu::NoUnit::percent()).scale(Scale::powerOfTen(2));
    return cache.emplace(key, std::move(made)).first->second;
}

std::optional<QString> CalcNumberFormatter::text(double value) const
{
    const icu::number::LocalizedNumberFormatter &formatter = this->formatter();
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString formatted = formatter.formatDouble(value, status).toString(status);
    // One check covers both calls, since ICU functions do nothing once the status holds a failure.
    if (U_FAILURE(status) || formatted.isEmpty())
        return std::nullopt;
    return QString(reinterpret_cast<const QChar *>(formatted.getBuffer()), formatted.length());
}

QString CalcNumberFormatter::textOrShortest(double value) const
{
    return text(value).value_or(shortestText(value));
}

// Returned as a string because a locale's sign may take more than one UTF-16 unit, for example
// with a direction mark. An ASCII hyphen stands in when ICU has none to give.
QString CalcNumberFormatter::minusSign() const
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(m_locale, status);
    if (U_FAILURE(status))
        return QStringLiteral("-");
    const icu::UnicodeString sign = symbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol);
    if (sign.isEmpty())
        return QStringLiteral("-");
    return QString(reinterpret_cast<const QChar *>(sign.getBuffer()), sign.length());
}

// Independent of the locale: the decimal sign is a point and there is no grouping.
QString shortestText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace SmartCalc
