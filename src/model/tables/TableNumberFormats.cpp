#include "model/tables/TableNumberFormats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <unicode/unum.h>

TableNumberFormats::TableNumberFormats(QByteArray icuLocale) : m_icuLocale(std::move(icuLocale)) {}

TableNumberFormats::~TableNumberFormats() = default;

void TableNumberFormats::Closer::operator()(void *format) const
{
    unum_close(static_cast<UNumberFormat *>(format));
}

std::optional<QString> TableNumberFormats::decimal(double x) const
{
    return format(x, {NumberStyle::decimal, 0, 4});
}

std::optional<QString> TableNumberFormats::currency(double x) const
{
    return format(x, {NumberStyle::currency, -1, 2});
}

std::optional<QString> TableNumberFormats::withPlaces(double x, NumberStyle style, int places) const
{
    const int held = std::clamp(places, 0, 15);
    return format(x, {style, held, held});
}

std::optional<QString> TableNumberFormats::format(double x, Key key) const
{
    auto found = m_formatters.find(key);
    if (found == m_formatters.end()) {
        UNumberFormatStyle icuStyle = UNUM_DECIMAL;
        switch (key.style) {
        case NumberStyle::decimal:
            break;
        case NumberStyle::percent:
            icuStyle = UNUM_PERCENT;
            break;
        case NumberStyle::currency:
            icuStyle = UNUM_CURRENCY;
            break;
        case NumberStyle::scientific:
            icuStyle = UNUM_SCIENTIFIC;
            break;
        }
        UErrorCode status = U_ZERO_ERROR;
        UNumberFormat *made =
            unum_open(icuStyle, nullptr, 0, m_icuLocale.constData(), nullptr, &status);
        if (U_FAILURE(status))
            return std::nullopt;
        // ICU's scientific pattern has no minimum integer digit, which makes its fraction
        // digits count significant digits instead.
        if (key.style == NumberStyle::scientific)
            unum_setAttribute(made, UNUM_MIN_INTEGER_DIGITS, 1);
        if (key.minimumFraction >= 0)
            unum_setAttribute(made, UNUM_MIN_FRACTION_DIGITS, key.minimumFraction);
        unum_setAttribute(made, UNUM_MAX_FRACTION_DIGITS, key.maximumFraction);
        unum_setAttribute(made, UNUM_ROUNDING_MODE, UNUM_ROUND_HALFEVEN);
        found = m_formatters.emplace(key, std::unique_ptr<void, Closer>(made)).first;
    }
    auto *formatter = static_cast<const UNumberFormat *>(found->second.get());
    UChar buffer[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = unum_formatDouble(formatter, x, buffer, 128, nullptr, &status);
    if (U_FAILURE(status) || length <= 0 || length > 128)
        return std::nullopt;
    return QString(reinterpret_cast<const QChar *>(buffer), length);
}

QString shortestRoundTripText(double x)
{
    if (std::isnan(x))
        return QStringLiteral("nan");
    const double magnitude = std::fabs(x);
    const bool plain = x == 0 || (magnitude >= 1e-4 && magnitude < 1e16) || std::isinf(x);
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, x,
                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    return QString::fromLatin1(buffer, written.ptr - buffer);
}
