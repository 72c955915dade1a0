#include "LocalUpdateFeed.h"
#include "TestSupport.h"
#include "app/AlertPresenter.h"
#include "app/updates/UpdateController.h"
#include "app/updates/UpdateFeed.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/time/ManualScheduler.h"
#include "platform/time/Scheduler.h"

#include <QtWidgets/QAbstractButton>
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
    MemoryUserDefaults defaults;
    ManualScheduler scheduler;
    UpdateController updates(QStringLiteral("http://updates.example.org/a"), std::nullopt, alerts,
                             defaults, scheduler);
    EXPECT_EQ(updates.configuration(), UpdateConfiguration::Result::FeedNotSecure);
    EXPECT_FALSE(updates.updaterStarted());
    EXPECT_FALSE(updates.canCheckForUpdates());
    updates.setAutomaticallyChecksForUpdates(false);
    EXPECT_TRUE(defaults.value<bool>(UpdateController::automaticChecksKey) == std::nullopt)
        << "an updater that does not run keeps no setting";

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

namespace {

QByteArray updateFixture(const char *name)
{
    return LocalUpdateFeed::fixture(name);
}

} // namespace

TEST(UpdateFeedTest, OnlyASignedReleaseWithAnHttpsPageIsRead)
{
    const QByteArray key = QByteArray::fromBase64(LocalUpdateFeed::publicKey().toLatin1());
    ASSERT_EQ(key.size(), 32);
    EXPECT_EQ(UpdateFeed::read(updateFixture("feed-newer.json"), key),
              (UpdateFeed::Release{"9.0.0", QUrl("https://mirvo.example/download")}));
    EXPECT_EQ(UpdateFeed::read(updateFixture("feed-current.json"), key)->version, "0.1.0");
    using enum UpdateFeed::Error;
    struct Case
    {
        const char *name;
        QByteArray document;
        QByteArray key;
        UpdateFeed::Error error;
    };
    QByteArray otherKey = key;
    otherKey[0] = char(otherKey[0] ^ 1);
    const Case cases[] = {
        {"signed over another release", updateFixture("feed-forged.json"), key, BadSignature},
        {"another key", updateFixture("feed-newer.json"), otherKey, BadSignature},
        {"a plain http page", updateFixture("feed-plain-page.json"), key, Unusable},
        {"not JSON", "<rss/>", key, Malformed},
        {"no signature", R"({"release": "e30="})", key, Malformed},
        {"not Base64", R"({"release": "e30=", "signature": "*"})", key, Malformed},
        {"too large", QByteArray(UpdateFeed::maxDocumentBytes + 1, ' '), key, Malformed},
    };
    for (const Case &c : cases) {
        const auto read = UpdateFeed::read(c.document, c.key);
        ASSERT_FALSE(read) << c.name;
        EXPECT_EQ(read.error(), c.error) << c.name;
    }
}

TEST(UpdateFeedTest, VersionsCompareNumberByNumber)
{
    struct Case
    {
        const char *version, *running;
        bool newer;
    };
    for (const Case &c : {Case{"9.0.0", "0.1.0", true}, Case{"0.1.0", "0.1.0", false},
                          Case{"0.10.0", "0.9.3", true}, Case{"0.1", "0.1.0", false},
                          Case{"0.1.1", "0.1", true}, Case{"0.0.9", "0.1.0", false}})
        EXPECT_EQ(UpdateFeed::isNewer(QString::fromLatin1(c.version), QString::fromLatin1(c.running)),
                  c.newer)
            << c.version << " against " << c.running;
}

// A configured updater against a feed on a local HTTPS server with a certificate it trusts.
class UpdateCheckTest : public ::testing::Test
{
protected:
    void TearDown() override { updates.reset(); }

    UpdateController &start(const char *feed)
    {
        updates = std::make_unique<UpdateController>(feeds.url(feed), LocalUpdateFeed::publicKey(),
                                                     alerts, defaults, scheduler);
        updates->openPage = [this](const QUrl &page) { opened << page; };
        return *updates;
    }
    // The next alert's texts, once the button of that title (its only one when none) is clicked.
    QString answerAlert(const QString &button = {})
    {
        if (!processEventsUntil([this] { return alerts.currentAlert() != nullptr; }))
            return QStringLiteral("(no alert)");
        QMessageBox *alert = alerts.currentAlert();
        const QString text = alert->text() + u" / " + alert->informativeText();
        for (QAbstractButton *shown : alert->buttons()) {
            if (button.isEmpty() || shown->text() == button) {
                shown->click();
                break;
            }
        }
        QCoreApplication::processEvents();
        return text;
    }

    LocalUpdateFeed feeds;
    LocalHttpServer &server = feeds.server;
    AlertPresenter alerts{Scheduler::main()};
    MemoryUserDefaults defaults;
    ManualScheduler scheduler{Date(800'000'000)};
    std::unique_ptr<UpdateController> updates;
    QList<QUrl> opened;
};

TEST_F(UpdateCheckTest, ACheckTellsOfANewerSignedVersionAndOpensItsPageOnlyWhenChosen)
{
    UpdateController &check = start("/feed-newer.json");
    ASSERT_TRUE(check.updaterStarted());
    EXPECT_TRUE(check.canCheckForUpdates());
    EXPECT_EQ(check.lastUpdateCheckDate(), std::nullopt);
    check.checkForUpdates();
    EXPECT_FALSE(check.canCheckForUpdates()) << "one check at a time";
    EXPECT_EQ(answerAlert("Later"),
              "Mirvo 9.0.0 is available / You have version 0.1.0. Get the new one from its "
              "download page, or from wherever you installed Mirvo.");
    EXPECT_TRUE(opened.isEmpty()) << "Later opens nothing";
    EXPECT_EQ(check.lastUpdateCheckDate(), Date(800'000'000));
    EXPECT_TRUE(check.canCheckForUpdates());
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().headers.value("cache-control"), "no-cache");

    check.checkForUpdates();
    EXPECT_TRUE(answerAlert("Open Download Page").startsWith(u"Mirvo 9.0.0 is available"));
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://mirvo.example/download")});
}

TEST_F(UpdateCheckTest, ACheckSaysWhenThereIsNothingNewerOrTheAnswerCannotBeTrusted)
{
    start("/feed-current.json").checkForUpdates();
    EXPECT_EQ(answerAlert(), "You're up to date / Mirvo 0.1.0 is the newest version.");
    EXPECT_EQ(updates->lastUpdateCheckDate(), Date(800'000'000));

    start("/feed-forged.json");
    defaults.remove(UpdateController::lastCheckKey);
    updates->checkForUpdates();
    EXPECT_EQ(answerAlert(), "Mirvo couldn't check for updates / The update information is not "
                             "signed by Mirvo's makers, so it was not used.");
    EXPECT_EQ(updates->lastUpdateCheckDate(), std::nullopt) << "no answer to count";

    start("/missing.json").checkForUpdates();
    EXPECT_EQ(answerAlert(), "Mirvo couldn't check for updates / The update server could not be "
                             "reached. Try again later.");
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(UpdateCheckTest, AutomaticChecksRunDailyTellEachVersionOnceAndStopWhenSwitchedOff)
{
    UpdateController &check = start("/feed-newer.json");
    EXPECT_TRUE(check.automaticallyChecksForUpdates()) << "on unless turned off";
    scheduler.advanceSeconds(UpdateController::firstAutomaticCheckDelaySeconds - 1);
    EXPECT_TRUE(server.requests().isEmpty()) << "not during the launch";
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(answerAlert("Later").startsWith(u"Mirvo 9.0.0 is available"));

    // A day later the same version is not told again; nothing but a new one would be.
    scheduler.advanceSeconds(UpdateController::automaticCheckIntervalSeconds);
    ASSERT_TRUE(processEventsUntil([this] { return server.requests().size() == 2; }));
    ASSERT_TRUE(processEventsUntil([&check] { return check.canCheckForUpdates(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(alerts.currentAlert(), nullptr);
    EXPECT_EQ(check.lastUpdateCheckDate(),
              Date(800'000'000 + UpdateController::firstAutomaticCheckDelaySeconds +
                   UpdateController::automaticCheckIntervalSeconds));

    check.setAutomaticallyChecksForUpdates(false);
    EXPECT_EQ(defaults.value<bool>(UpdateController::automaticChecksKey), false);
    scheduler.advanceSeconds(3 * UpdateController::automaticCheckIntervalSeconds);
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requests().size(), 2);

    // The setting and the last check are kept for the next launch.
    start("/feed-newer.json");
    EXPECT_FALSE(updates->automaticallyChecksForUpdates());
    EXPECT_TRUE(updates->lastUpdateCheckDate());
}
