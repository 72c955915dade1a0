#include "model/smartcalc/CalcNumberFormatter.h"

#include "model/smartcalc/LocaleCurrency.h"

#include <QtCore/QLocale>
#include <unicode/dcfmtsym.h>
#include <unicode/numberformatter.h>

namespace SmartCalc {

CalcNumberFormatter::CalcNumberFormatter(const QLocale &locale) : m_locale(icuLocale(locale)) {}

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

std::optional<QString> CalcNumberFormatter::text(double value) const
{
    using namespace icu::number;
    const Precision precision = m_significant
                                    ? Precision::minMaxSignificantDigits(m_minimum, m_maximum)
                                    : Precision::minMaxFraction(m_minimum, m_maximum);
    LocalizedNumberFormatter formatter = NumberFormatter::withLocale(m_locale)
                                             .roundingMode(UNUM_ROUND_HALFEVEN)
                                             .precision(precision);
    if (m_percent)
        formatter = formatter.unit(icu::NoUnit::percent()).scale(Scale::powerOfTen(2));
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString formatted = formatter.formatDouble(value, status).toString(status);
    if (U_FAILURE(status) || formatted.isEmpty())
        return std::nullopt;
    return QString(reinterpret_cast<const QChar *>(formatted.getBuffer()), formatted.length());
}

QString CalcNumberFormatter::textOrShortest(double value) const
{
    return text(value).value_or(shortestText(value));
}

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

QString shortestText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace SmartCalc
