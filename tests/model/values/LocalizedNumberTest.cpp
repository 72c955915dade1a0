/*
 * Runs `parseLocalizedNumber` over texts as a person might type them, for a US and a German
 * locale. Spaced signs, a currency symbol at either end and the locale's separators are accepted,
 * while blank, non-finite or partly numeric text gives `std::nullopt`.
 */
#include "model/values/LocalizedNumber.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

TEST(LocalizedNumberTest, NumbersReadAsPeopleTypeThem)
{
    const QLocale us("en_US");
    const QLocale de("de_DE");
    const struct
    {
        // A reference, so the two locales above must outlive the table.
        const QLocale &locale;
        QString text;
        std::optional<double> expected;
    } cases[] = {
        {us, QString::fromUtf8("−5"), -5.0},
        {us, "- 5", -5.0},
        {us, "+ 2.5", 2.5},
        {us, "$12.50", 12.5},
        {us, "12.50 $", 12.5},
        {us, "$ 1,234.5 $", 1234.5},
        {us, "12$50", std::nullopt},
        {de, QString::fromUtf8("1.234,5 €"), 1234.5},
        {de, "1.5", 1.5}, // not German, but a whole C literal
        {us, "1e3", 1000.0},
        {us, "inf", std::nullopt},
        {us, "nan", std::nullopt},
        {us, "1e999", std::nullopt},
        {us, "", std::nullopt},
        {us, "   ", std::nullopt},
        {us, "12 apples", std::nullopt},
    };
    for (const auto &c : cases) {
        // Adds the typed text to a failure message, since all rows share one assertion.
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(parseLocalizedNumber(c.text, c.locale), c.expected);
    }
}
