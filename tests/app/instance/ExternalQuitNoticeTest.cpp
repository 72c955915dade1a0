/*
 * Records quits requested by other programs in in-memory defaults and checks when the user should
 * be told about them. A quit passes from recordQuit into a stored history and a last sender;
 * pendingNotice reads both, and markNotified silences a sender from then on. Most tests place
 * quits at offsets from a fixed moment, while the last one launches the app delegate on the real
 * clock and looks at the alert itself.
 */
#include "TestSupport.h"
#include "app/AlertPresenter.h"
#include "app/AppDelegate.h"
#include "app/instance/ExternalQuitNotice.h"
#include "platform/defaults/MemoryUserDefaults.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QMessageBox>
#include <gtest/gtest.h>

namespace {

namespace Notice = ExternalQuitNotice;

// An arbitrary fixed moment, so ages and gaps don't depend on when the tests run.
const Date start(800000000);

Date at(double secondsAfterStart)
{
    return Date(start.secondsSinceReference() + secondsAfterStart);
}

// The sender's identifier doubles as its display name, which is why the notice expected further
// down carries the same text twice.
void quitBy(const QString &sender, double secondsAfterStart, MemoryUserDefaults &defaults)
{
    Notice::recordQuit(sender, sender, at(secondsAfterStart), defaults);
}

} // namespace

TEST(ExternalQuitNotice, QuitsCloseTogetherCountOnceAndTheDayBoundsTheNotice)
{
    struct Case
    {
        double secondQuitAfter;
        qsizetype entries;
        std::optional<int> noticeCount;
    };
    const Case cases[] = {
        {3, 1, std::nullopt},         // a repeated signal for the same quit
        {6, 2, 2},                    // two quits
        {23 * 3600, 2, 2},            // still within the day
        {25 * 3600, 1, std::nullopt}, // the first has aged out
    };
    // Each case starts with empty defaults and asks one second after the second quit. With a gap
    // of 25 hours the first quit is then 25 hours and one second old, so one entry is left and no
    // notice is due.
    for (const Case &c : cases) {
        MemoryUserDefaults defaults;
        quitBy(QStringLiteral("tidy"), 0, defaults);
        quitBy(QStringLiteral("tidy"), c.secondQuitAfter, defaults);
        EXPECT_EQ(Notice::loadHistory(defaults).size(), c.entries) << c.secondQuitAfter;
        const auto notice = Notice::pendingNotice(at(c.secondQuitAfter + 1), defaults);
        EXPECT_EQ(notice ? std::optional(notice->count) : std::nullopt, c.noticeCount)
            << c.secondQuitAfter;
    }
}

TEST(ExternalQuitNotice, TheNoticeIsAboutTheLastSenderAndShownOnce)
{
    MemoryUserDefaults defaults;
    quitBy(QStringLiteral("tidy"), 0, defaults);
    quitBy(QStringLiteral("tidy"), 60, defaults);
    quitBy(QStringLiteral("other"), 120, defaults);
    EXPECT_FALSE(Notice::pendingNotice(at(130), defaults)); // "other" quit only once
    quitBy(QStringLiteral("tidy"), 180, defaults);
    const auto notice = Notice::pendingNotice(at(190), defaults);
    ASSERT_TRUE(notice);
    // The three are tidy's quits at 0, 60 and 180 seconds. The one by "other" at 120 stays in the
    // history but isn't counted.
    EXPECT_EQ(*notice, (Notice::Notice{QStringLiteral("tidy"), QStringLiteral("tidy"), 3}));

    Notice::markNotified(QStringLiteral("tidy"), defaults);
    Notice::markNotified(QStringLiteral("alpha"), defaults);
    // The list is kept sorted: alpha was added after tidy and still comes first.
    EXPECT_EQ(defaults.value<QStringList>(Notice::notifiedKey),
              (QStringList{QStringLiteral("alpha"), QStringLiteral("tidy")}));
    quitBy(QStringLiteral("tidy"), 240, defaults);
    // Four quits by tidy and one by "other" make five. Being notified stops the notice, not the
    // recording.
    EXPECT_EQ(Notice::loadHistory(defaults).size(), 5); // still recorded
    EXPECT_FALSE(Notice::pendingNotice(at(250), defaults));
}

TEST(ExternalQuitNotice, UntrackedSendersClearTheLastSenderAndLeaveTheHistory)
{
    MemoryUserDefaults defaults;
    quitBy(QStringLiteral("tidy"), 0, defaults);
    quitBy(QStringLiteral("tidy"), 60, defaults);
    for (const std::optional<QString> &sender :
         {std::optional<QString>(), std::optional(QString()),
          std::optional(QStringLiteral("Mirvo")), std::optional(QStringLiteral("ksmserver"))}) {
        // Set again in each round because recordQuit removes it, so every sender has to clear it
        // by itself. The senders are none at all, an empty one, the app's own name and the session
        // manager.
        defaults.setValue(Notice::lastSenderKey, QStringLiteral("tidy"));
        Notice::recordQuit(sender, sender, at(120), defaults);
        EXPECT_FALSE(defaults.contains(Notice::lastSenderKey));
        EXPECT_EQ(Notice::loadHistory(defaults).size(), 2);
    }
    // Two quits by tidy are still within the day, but without a last sender there is nobody to
    // name.
    EXPECT_FALSE(Notice::pendingNotice(at(130), defaults));
}

TEST(ExternalQuitNotice, HistoryKeepsTheNewestTwentyAndADamagedOneCountsAsEmpty)
{
    MemoryUserDefaults defaults;
    // Quits ten seconds apart are far enough from each other to count separately. They run from 0
    // to 240 seconds, and dropping the oldest five of the 25 leaves 50 as the first.
    for (int i = 0; i < 25; ++i)
        quitBy(QStringLiteral("tidy"), i * 10, defaults);
    const auto history = Notice::loadHistory(defaults);
    ASSERT_EQ(history.size(), 20);
    EXPECT_EQ(history.constFirst().date, at(50));
    EXPECT_EQ(history.constLast().date, at(240));

    // The entry has no date. One such entry makes the whole history read as empty, and the next
    // quit starts a new one.
    defaults.setValue(Notice::historyKey, QByteArray(R"([{"bundleID":"x","name":"x"}])"));
    EXPECT_TRUE(Notice::loadHistory(defaults).isEmpty());
    quitBy(QStringLiteral("tidy"), 300, defaults);
    EXPECT_EQ(Notice::loadHistory(defaults).size(), 1);
}

TEST(ExternalQuitNotice, ALaunchAfterTwoQuitsByOneProgramTellsTheUserOnceAboveTheCentre)
{
    QTemporaryDir root;
    auto owned = std::make_unique<MemoryUserDefaults>();
    // Ownership moves into the delegate below, so this reference is good only while the delegate
    // keeps the defaults alive.
    MemoryUserDefaults &defaults = *owned;
    // The launch goes by the current time, so these quits are placed relative to it: 60 and 10
    // seconds ago, 50 seconds apart and thus counted as two.
    const Date now = Date::now();
    Notice::recordQuit(QStringLiteral("tidy"), QStringLiteral("tidy"),
                       Date(now.secondsSinceReference() - 60), defaults);
    Notice::recordQuit(QStringLiteral("tidy"), QStringLiteral("tidy"),
                       Date(now.secondsSinceReference() - 10), defaults);

    AppDelegate delegate({root.filePath(QStringLiteral("data/Mirvo")),
                          root.filePath(QStringLiteral("runtime/Mirvo")),
                          QStringLiteral("~/data/Mirvo"),
                          root.filePath(QStringLiteral("state/Mirvo"))},
                         std::move(owned));
    ASSERT_EQ(delegate.launch({}), AppDelegate::LaunchOutcome::Continue);
    EXPECT_EQ(delegate.alerts().currentAlert(), nullptr); // not while the program is starting
    ASSERT_TRUE(processEventsUntil([&] { return delegate.alerts().currentAlert() != nullptr; }));

    QMessageBox *alert = delegate.alerts().currentAlert();
    EXPECT_EQ(alert->text(), QStringLiteral("tidy closed Mirvo"));
    EXPECT_TRUE(alert->informativeText().startsWith(u"tidy has closed Mirvo 2 times recently."))
        << alert->informativeText().toStdString();
    EXPECT_TRUE(alert->informativeText().contains(u"keep running in the tray"));
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = alert->frameGeometry();
    EXPECT_NEAR(frame.center().x(), free.center().x(), 1);
    // The alert's centre sits 15 percent of the free height above the middle: on 800 free pixels
    // that is 120 higher. One pixel is allowed for rounding.
    EXPECT_NEAR(frame.center().y(), free.center().y() - 0.15 * free.height(), 1);
    // Showing the alert is what marks the sender, so the same two quits no longer give a notice
    // although both are recent.
    EXPECT_EQ(defaults.value<QStringList>(Notice::notifiedKey),
              QStringList{QStringLiteral("tidy")});
    EXPECT_FALSE(Notice::pendingNotice(Date::now(), defaults));
    alert->done(0);
}
