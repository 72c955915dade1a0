/*
 * Checks Date, which holds seconds counted from the start of 2001 in UTC, against its conversions
 * to and from Unix time, QDateTime and ISO 8601 text. Reading text is strict: it needs a zone, a T
 * between the parts and a day that exists.
 */
#include "model/values/Date.h"

#include <QtCore/QDateTime>
#include <cmath>
#include <gtest/gtest.h>

TEST(DateTest, ReferenceAndDistantPast)
{
    EXPECT_EQ(Date(0).toIso8601(), QStringLiteral("2001-01-01T00:00:00Z"));
    EXPECT_EQ(Date::distantPast().secondsSinceReference(), -63114076800.0);
    // The Unix epoch lies 11,323 days before the reference date, and 11,323 × 86,400 is
    // 978,307,200.
    EXPECT_EQ(Date::fromUnixSeconds(0).secondsSinceReference(), -978307200.0);
}

TEST(DateTest, StoredDoublesRoundTripExactly)
{
    for (double seconds : {0.0, 1e-9, 734567890.123456789, -63114076800.0, 1.0 / 3.0}) {
        const Date date(seconds);
        EXPECT_EQ(Date(date.secondsSinceReference()), date);
        // Compared separately because 0.0 and -0.0 are equal under ==.
        EXPECT_EQ(std::signbit(date.secondsSinceReference()), std::signbit(seconds));
    }
}

TEST(DateTest, QDateTimeConversions)
{
    const QDateTime utc(QDate(2024, 5, 1), QTime(10, 0, 0, 250), Qt::UTC);
    const Date date = Date::fromQDateTime(utc);
    EXPECT_EQ(date.toQDateTime(), utc);
    EXPECT_EQ(date.toIso8601(), QStringLiteral("2024-05-01T10:00:00.250Z"));
}

TEST(DateTest, Iso8601Reading)
{
    struct Case
    {
        const char *text;
        // The offset is subtracted: 12:00 at +02:00 and 08:30 at -01:30 are both 10:00 UTC, hence
        // the same number.
        std::optional<double> unixSeconds;
    } cases[] = {
        {"2001-01-01T00:00:00Z", 978307200.0},
        {"2024-05-01T12:00:00+02:00", 1714557600.0},
        {"2024-05-01T12:00:00+0200", 1714557600.0},
        {"2024-05-01T08:30:00-01:30", 1714557600.0},
        {"2024-05-01T10:00:00.5Z", 1714557600.5},
        {"2024-05-01T10:00:00", std::nullopt},
        {"2024-02-30T10:00:00Z", std::nullopt},
        {"2024-05-01 10:00:00Z", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases) {
        const auto date = Date::fromIso8601(QString::fromLatin1(c.text));
        // Stops the test on a mismatch, so the expected value below is dereferenced only when it
        // is present.
        ASSERT_EQ(date.has_value(), c.unixSeconds.has_value()) << c.text;
        if (date) {
            EXPECT_DOUBLE_EQ(date->unixSeconds(), *c.unixSeconds) << c.text;
        }
    }
}

TEST(DateTest, Iso8601RoundTrip)
{
    const Date date(734567890.0);
    EXPECT_EQ(Date::fromIso8601(date.toIso8601()), date);
}
