#pragma once

#include <QtCore/QString>
#include <optional>
#include <unicode/locid.h>

U_NAMESPACE_BEGIN
namespace number {
class LocalizedNumberFormatter;
}
U_NAMESPACE_END

class QLocale;

// An ICU number formatter of one locale as the result texts need it: decimal or percent, fraction
// or significant digits, rounding half to even, the locale's grouping.
namespace SmartCalc {

class CalcNumberFormatter
{
public:
    explicit CalcNumberFormatter(const QLocale &locale);

    void setFractionDigits(int minimum, int maximum);
    void setSignificantDigits(int minimum, int maximum);
    void setPercent(bool percent) { m_percent = percent; }
    // None when ICU cannot format the number.
    std::optional<QString> text(double value) const;
    // The text, or the shortest decimal text that reads back as the number.
    QString textOrShortest(double value) const;
    QString minusSign() const;

private:
    // Made once per thread for each locale and setting.
    const icu::number::LocalizedNumberFormatter &formatter() const;

    icu::Locale m_locale;
    int m_minimum = 0;
    int m_maximum = 0;
    bool m_significant = false;
    bool m_percent = false;
};

// The shortest decimal text that reads back as the number ("1.5e-16").
QString shortestText(double value);

} // namespace SmartCalc
