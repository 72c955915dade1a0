/*
 * Formats numbers through ICU with formatters cached by style and fraction limits, and separately
 * writes locale-free text for doubles. The public calls differ only in the key they hand to
 * format(). That builds a missing formatter and keeps it, so const calls can change the cache.
 */
#include "model/tables/TableNumberFormats.h"

#include <algorithm>
#include <charconv>
#include <cmath>

TableNumberFormats::TableNumberFormats(QByteArray icuLocale) : m_icuLocale(std::move(icuLocale)) {}

TableNumberFormats::~TableNumberFormats() = default;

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
    // One clamped value serves as both limits: 20 places become exactly 15, and -3 become 0 rather
    // than reading as the style's own minimum.
    const int held = std::clamp(places, 0, 15);
    return format(x, {style, held, held});
}

std::optional<QString> TableNumberFormats::format(double x, Key key) const
{
    auto found = m_formatters.find(key);
    if (found == m_formatters.end()) {
        IcuNumberFormat::Options options{.style = key.style,
                                         .maximumFractionDigits = key.maximumFraction};
        if (key.minimumFraction >= 0)
            options.minimumFractionDigits = key.minimumFraction;
        found = m_formatters.emplace(key, IcuNumberFormat(m_icuLocale, options)).first;
    }
    return found->second.format(x);
}

QString shortestRoundTripText(double x)
{
    // to_chars may write a sign or extra detail for NaN, so it is handled first.
    if (std::isnan(x))
        return QStringLiteral("nan");
    const double magnitude = std::fabs(x);
    const bool plain = x == 0 || (magnitude >= 1e-4 && magnitude < 1e16) || std::isinf(x);
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, x,
                      plain ? std::chars_format::fixed : std::chars_format::scientific);
    // to_chars writes no terminating zero, so the length comes from its end pointer.
    return QString::fromLatin1(buffer, written.ptr - buffer);
}
