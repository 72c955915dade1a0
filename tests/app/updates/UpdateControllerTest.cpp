#include "TestSupport.h"
#include "app/AlertPresenter.h"
#include "app/updates/UpdateController.h"
#include "platform/time/Scheduler.h"

#include <QtWidgets/QMessageBox>
#include <gtest/gtest.h>

TEST(UpdateConfiguration, OnlyAnHttpsFeedWithoutCredentialsAndA32ByteKeyConfigure)
{
    using Result = UpdateConfiguration::Result;
    const QString key32 = QString::fromLatin1(QByteArray(32, 'k').toBase64());
    const QString key31 = QString::fromLatin1(QByteArray(31, 'k').toBase64());
    const QString key33 = QString::fromLatin1(QByteArray(33, 'k').toBase64());
    const QString feed = QStringLiteral("https://updates.example.org/appcast.xml");
    struct Case
    {
        std::optional<QString> feed;
        std::optional<QString> key;
        Result expected;
    };
    const Case cases[] = {
        {std::nullopt, key32, Result::FeedMissing},
        {QStringLiteral(" \n "), key32, Result::FeedMissing},
        {QStringLiteral("not a url"), key32, Result::FeedInvalid},
        {QStringLiteral("https://"), key32, Result::FeedInvalid},
        {QStringLiteral("https://user:secret@updates.example.org/a"), key32, Result::FeedInvalid},
        {QStringLiteral("https://user@updates.example.org/a"), key32, Result::FeedInvalid},
        {QStringLiteral("http://updates.example.org/a"), key32, Result::FeedNotSecure},
        {feed, std::nullopt, Result::KeyMissing},
        {feed, QStringLiteral("  "), Result::KeyMissing},
        {feed, QStringLiteral("not*base64"), Result::KeyInvalid},
        {feed, key31, Result::KeyInvalid},
        {feed, key33, Result::KeyInvalid},
        {feed, key32, Result::Configured},
        {QStringLiteral("  HTTPS://updates.example.org/a \t"), u"\n" + key32 + u"  ",
         Result::Configured},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UpdateConfiguration::validate(c.feed, c.key), c.expected)
            << c.feed.value_or(QStringLiteral("<none>")).toStdString() << " / "
            << c.key.value_or(QStringLiteral("<none>")).toStdString();
}

TEST(UpdateController, AnUnconfiguredBuildStaysDormantAndACheckSaysUpdatesAreNotReady)
{
    EXPECT_EQ(UpdateConfiguration::validate(UpdateConfiguration::builtFeed(),
                                            UpdateConfiguration::builtPublicKey()),
              UpdateConfiguration::Result::FeedMissing); // the default build settings

    AlertPresenter alerts(Scheduler::main());
    UpdateController updates(QStringLiteral("http://updates.example.org/a"), std::nullopt, alerts);
    EXPECT_EQ(updates.configuration(), UpdateConfiguration::Result::FeedNotSecure);
    EXPECT_FALSE(updates.isStarted());

    updates.checkForUpdates();
    ASSERT_TRUE(processEventsUntil([&] { return alerts.currentAlert() != nullptr; }));
    QMessageBox *alert = alerts.currentAlert();
    EXPECT_EQ(alert->text(), QStringLiteral("Updates aren't ready yet"));
    EXPECT_EQ(alert->informativeText(),
              QStringLiteral("This alpha build doesn't have an update feed configured. You'll "
                             "start receiving automatic updates once Mirvo reaches a public "
                             "release."));
    alert->done(0);
}
