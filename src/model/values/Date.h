#pragma once

#include <QtCore/QString>
#include <optional>

class QDateTime;

// An absolute time stamp: seconds since 2001-01-01 00:00 UTC, held as the stored double so
// values read from files are written back bit for bit.
class Date
{
public:
    constexpr Date() = default;
    constexpr explicit Date(double secondsSinceReference) : m_seconds(secondsSinceReference) {}

    static constexpr Date distantPast() { return Date(-63114076800.0); }
    // 4001-01-01 00:00 UTC.
    static constexpr Date distantFuture() { return Date(63113904000.0); }
    static Date now();
    static Date fromQDateTime(const QDateTime &dateTime);
    static Date fromUnixSeconds(double unixSeconds);
    // ISO 8601 with a zone ("2024-05-01T10:00:00Z", "+02:00", fractional seconds allowed).
    static std::optional<Date> fromIso8601(QStringView text);

    constexpr double secondsSinceReference() const { return m_seconds; }
    double unixSeconds() const;
    QDateTime toQDateTime() const;
    // UTC, whole seconds unless the stamp has a fraction: "2024-05-01T10:00:00Z".
    QString toIso8601() const;

    constexpr Date addingSeconds(double seconds) const { return Date(m_seconds + seconds); }
    constexpr double secondsSince(Date other) const { return m_seconds - other.m_seconds; }

    // Exact comparison of the stored doubles.
    constexpr bool operator==(const Date &) const = default;
    constexpr auto operator<=>(const Date &) const = default;

    static constexpr double referenceUnixSeconds = 978307200.0;

private:
    double m_seconds = 0.0;
};
