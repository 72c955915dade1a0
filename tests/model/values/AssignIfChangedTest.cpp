/*
 * Checks that assignIfChanged writes a differing value and reports true, and leaves an equal one
 * alone and reports false.
 */
#include "model/values/AssignIfChanged.h"

#include <QtCore/QString>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

TEST(AssignIfChangedTest, AssignsOnlyADifferentValue)
{
    QString field = QStringLiteral("a");
    EXPECT_FALSE(assignIfChanged(field, QStringLiteral("a")));
    EXPECT_EQ(field, QStringLiteral("a"));
    EXPECT_TRUE(assignIfChanged(field, QStringLiteral("b")));
    EXPECT_EQ(field, QStringLiteral("b"));

    // An optional changes both when it gains a value and when it is emptied, while setting the 2.0
    // it already holds reports nothing.
    std::optional<double> held;
    EXPECT_TRUE(assignIfChanged(held, 2.0)) << "a value into an empty optional";
    EXPECT_EQ(held, 2.0);
    EXPECT_FALSE(assignIfChanged(held, 2.0));
    EXPECT_TRUE(assignIfChanged(held, std::nullopt));
    EXPECT_FALSE(held.has_value());

    // A NaN equals nothing, itself included: each one counts as a change.
    double number = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(assignIfChanged(number, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_TRUE(std::isnan(number));
}
