#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <memory>
#include <optional>

class QLocale;

// One ICU number formatter for a locale: decimal, currency (the locale's own currency, symbol
// and sign), percent or scientific (one integer digit), rounding half to even. Made once and kept
// by whoever formats often; formatting gives no text when ICU cannot make the formatter or format
// the number.
class IcuNumberFormat
{
public:
    enum class Style { decimal, currency, percent, scientific };
    struct Options
    {
        Style style = Style::decimal;
        // The style's own digits when absent.
        std::optional<int> minimumFractionDigits;
        std::optional<int> maximumFractionDigits;
        bool grouping = true;
    };

    IcuNumberFormat(const QLocale &locale, const Options &options);
    // For an ICU locale name ("de_DE", "en_US_POSIX").
    IcuNumberFormat(const QByteArray &icuLocale, const Options &options);
    IcuNumberFormat(IcuNumberFormat &&) noexcept;
    IcuNumberFormat &operator=(IcuNumberFormat &&) noexcept;
    ~IcuNumberFormat();

    bool isValid() const { return m_format != nullptr; }
    std::optional<QString> format(double value) const;

private:
    struct Closer
    {
        void operator()(void *format) const;
    };
    std::unique_ptr<void, Closer> m_format;
};
