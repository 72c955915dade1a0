/*
 * Checks the equality used for values: canonical equivalence for text, floating-point rules for
 * numbers, and comparison of whole lists and tied fields.
 */
#include "model/values/ValueEquality.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(ValueEqualityTest, TextsCompareByCanonicalEquivalence)
{
    const QString precomposed = QStringLiteral("caf\u00E9");
    const QString decomposed = QStringLiteral("cafe\u0301");
    EXPECT_TRUE(textEquals(precomposed, decomposed));
    EXPECT_TRUE(sameValue(precomposed, decomposed));
    EXPECT_FALSE(textEquals(QStringLiteral("cafe"), precomposed));
    // Acute and grave on the same letter stay different, so equivalence does not mean ignoring
    // accents.
    EXPECT_FALSE(textEquals(QStringLiteral("a\u0301"), QStringLiteral("a\u0300")));
}

TEST(ValueEqualityTest, NumbersOptionalsAndLists)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(sameValue(nan, nan));
    EXPECT_TRUE(sameValue(0.0, -0.0));

    EXPECT_FALSE(sameValue(std::optional<QString>(), std::optional<QString>(QString())));
    EXPECT_TRUE(sameValue(std::optional<QString>(), std::optional<QString>()));

    const QList<double> withNan{1.0, nan};
    EXPECT_TRUE(sameValue(withNan, withNan)) << "a list compared with its own storage";
    // Separate storage is compared element by element, and NaN never equals itself, so the same
    // contents now differ.
    EXPECT_FALSE(sameValue(withNan, QList<double>{1.0, nan}));
    EXPECT_FALSE(sameValue(QList<double>{1.0}, QList<double>{1.0, 2.0}));

    const double one = 1, two = 2;
    const QString text = QStringLiteral("x");
    // std::tie binds references, which is why the values are named variables and not literals.
    EXPECT_TRUE(sameFields(std::tie(one, text), std::tie(one, text)));
    EXPECT_FALSE(sameFields(std::tie(one, text), std::tie(two, text)));
}
