#pragma once

#include "model/values/IcuNumberFormat.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <map>
#include <optional>

// The number styles of the locale's formatters.
using NumberStyle = IcuNumberFormat::Style;

// A locale's number formatters (ICU, rounding half to even), each made once on first use.
// Every function gives no text when ICU cannot format.
class TableNumberFormats
{
public:
    explicit TableNumberFormats(QByteArray icuLocale);
    ~TableNumberFormats();

    // Numbers shown without a cell format: at most 4 fraction digits, and the locale's
    // currency with at most 2.
    std::optional<QString> decimal(double x) const;
    std::optional<QString> currency(double x) const;
    // Exactly `places` fraction digits, held to 0 … 15.
    std::optional<QString> withPlaces(double x, NumberStyle style, int places) const;

private:
    struct Key
    {
        NumberStyle style;
        int minimumFraction; // -1: the style's own
        int maximumFraction;
        auto operator<=>(const Key &) const = default;
    };
    std::optional<QString> format(double x, Key key) const;

    QByteArray m_icuLocale;
    mutable std::map<Key, IcuNumberFormat> m_formatters;
};

// The shortest text that reads back as the same double, in C notation: plain for
// 1e-4 <= |x| < 1e16 (and 0), exponent form ("1e-05", "1e+16") outside; "inf", "-inf", "nan".
QString shortestRoundTripText(double x);
