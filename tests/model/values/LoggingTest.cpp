/*
 * Checks the logging category names and the short hash that stands in for private text in logs.
 */
#include "model/values/Logging.h"

#include <gtest/gtest.h>

TEST(LoggingTest, CategoriesCarryTheSubsystemAndAreaNames)
{
    EXPECT_STREQ(lcSaveLoad().categoryName(), "com.mirvo.app.SaveLoad");
    EXPECT_STREQ(lcLifecycle().categoryName(), "com.mirvo.app.Lifecycle");
    EXPECT_STREQ(lcReminders().categoryName(), "com.mirvo.app.Reminders");
    EXPECT_STREQ(lcSync().categoryName(), "com.mirvo.app.Sync");
}

TEST(LoggingTest, PrivateHashIsShortStableAndHidesTheValue)
{
    const QString content = QStringLiteral("Meet Anna at 10 about the salary review");
    const QString hash = privateHash(content);
    EXPECT_EQ(hash, privateHash(content));
    // A string and its UTF-8 bytes must hash alike, so both overloads can be used for the same
    // content.
    EXPECT_EQ(hash, privateHash(content.toUtf8()));
    EXPECT_NE(hash, privateHash(QStringLiteral("Meet Anna at 11 about the salary review")));
    EXPECT_FALSE(hash.contains(u"Anna"));
    EXPECT_LE(hash.size(), 24);
    // An empty string and a single space must stay distinguishable.
    EXPECT_NE(privateHash(QString()), privateHash(QStringLiteral(" ")));
}
