/*
 * Wraps one ICU number formatter, set up once in the constructor and then used by each format
 * call. The options become ICU attributes after the formatter opens, and m_format receives it only
 * when that is done. If ICU cannot open it, m_format stays null, isValid gives false and format
 * gives no text.
 */
#include "model/values/IcuNumberFormat.h"

#include <QtCore/QLocale>
#include <unicode/unum.h>

namespace {

UNumberFormatStyle icuNumberStyle(IcuNumberFormat::Style style)
{
    switch (style) {
    case IcuNumberFormat::Style::decimal:
        return UNUM_DECIMAL;
    case IcuNumberFormat::Style::currency:
        return UNUM_CURRENCY;
    case IcuNumberFormat::Style::percent:
        return UNUM_PERCENT;
    case IcuNumberFormat::Style::scientific:
        return UNUM_SCIENTIFIC;
    }
    // Reached only by a value outside the enum.
    return UNUM_DECIMAL;
}

} // namespace

// "de_DE" names the same locale for Qt and ICU.
IcuNumberFormat::IcuNumberFormat(const QLocale &locale, const Options &options)
    : IcuNumberFormat(locale.name().toUtf8(), options)
{}

IcuNumberFormat::IcuNumberFormat(const QByteArray &icuLocale, const Options &options)
{
    UErrorCode status = U_ZERO_ERROR;
    UNumberFormat *made = unum_open(icuNumberStyle(options.style), nullptr, 0,
                                    icuLocale.constData(), nullptr, &status);
    if (U_FAILURE(status) || !made)
        return;
    // ICU's scientific pattern has no minimum integer digit, which makes its fraction digits
    // count significant digits instead.
    if (options.style == Style::scientific)
        unum_setAttribute(made, UNUM_MIN_INTEGER_DIGITS, 1);
    // An absent option sets nothing, so the digits ICU chose for the style and locale stay.
    if (options.minimumFractionDigits)
        unum_setAttribute(made, UNUM_MIN_FRACTION_DIGITS, *options.minimumFractionDigits);
    if (options.maximumFractionDigits)
        unum_setAttribute(made, UNUM_MAX_FRACTION_DIGITS, *options.maximumFractionDigits);
    unum_setAttribute(made, UNUM_GROUPING_USED, options.grouping ? 1 : 0);
    // Ties go to the even neighbour: with no fraction digits 2.5 gives "2" and 3.5 gives "4".
    unum_setAttribute(made, UNUM_ROUNDING_MODE, UNUM_ROUND_HALFEVEN);
    m_format.reset(made);
}

IcuNumberFormat::IcuNumberFormat(IcuNumberFormat &&) noexcept = default;
IcuNumberFormat &IcuNumberFormat::operator=(IcuNumberFormat &&) noexcept = default;
IcuNumberFormat::~IcuNumberFormat() = default;

void IcuNumberFormat::Closer::operator()(void *format) const
{
    // m_format holds a void pointer, so the cast gives ICU back the type unum_open made.
    unum_close(static_cast<UNumberFormat *>(format));
}

std::optional<QString> IcuNumberFormat::format(double value) const
{
    if (!m_format)
        return std::nullopt;
    constexpr int32_t capacity = 128;
    UChar buffer[capacity];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = unum_formatDouble(static_cast<const UNumberFormat *>(m_format.get()),
                                             value, buffer, capacity, nullptr, &status);
    // Text longer than 128 units makes ICU report an overflow, so it yields nothing rather than a
    // cut number.
    if (U_FAILURE(status) || length <= 0 || length > capacity)
        return std::nullopt;
    return QString(reinterpret_cast<const QChar *>(buffer), length);
}
