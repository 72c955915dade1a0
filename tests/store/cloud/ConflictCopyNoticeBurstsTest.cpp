/*
 * Checks how notices about conflict copies are gathered, stored, worded and opened. Added copies
 * go into user defaults at once, while the notice waits until no further copy has come for three
 * seconds. The clock is moved by hand, so the waiting is exact and takes no real time. Opening a
 * notice yields either a single note or a request to filter the library, which is consumed by its
 * ticket.
 */
#include "model/values/Identifier.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/time/ManualScheduler.h"
#include "store/cloud/ConflictCopyNotices.h"

#include <gtest/gtest.h>

namespace {

// The notices sync keeps of conflict copies, on in-memory defaults and a manual clock.
class ConflictCopyNoticeBurstsTest : public ::testing::Test
{
protected:
    // Builds the list anew on the same defaults, which stands for a relaunch. It replaces the
    // previous object, so references from earlier calls must no longer be used.
    ConflictCopyNotices &make()
    {
        notices = std::make_unique<ConflictCopyNotices>(
            defaults, scheduler, ConflictCopyNotices::standardCoalescingSeconds,
            [this](const QList<QUuid> &ids) { posted.append(ids); });
        return *notices;
    }
    QStringList stored() const
    {
        return defaults.value<QStringList>(ConflictCopyNotices::defaultsKey).value_or(QStringList());
    }

    // The defaults and the scheduler are declared before the list built on them, so they are
    // destroyed after it.
    MemoryUserDefaults defaults;
    ManualScheduler scheduler{Date(700000000)};
    std::unique_ptr<ConflictCopyNotices> notices;
    QList<QList<QUuid>> posted;
};

TEST_F(ConflictCopyNoticeBurstsTest, FiveCopiesASecondApartGiveOneNoticeThreeSecondsAfterTheLast)
{
    ConflictCopyNotices &list = make();
    QList<QUuid> copies;
    for (int i = 0; i < 5; ++i) {
        copies.append(Identifier::make());
        list.add(copies.last());
        list.add(copies.last()); // once only
        scheduler.advanceSeconds(1);
    }
    EXPECT_TRUE(posted.isEmpty());
    // The last copy came at second 4 and the clock stands at 5. This step reaches 6.99, just short
    // of three seconds after it; the next reaches 7.01.
    scheduler.advanceSeconds(1.99);
    EXPECT_TRUE(posted.isEmpty());
    scheduler.advanceSeconds(0.02);
    EXPECT_EQ(posted, QList<QList<QUuid>>{copies});
    EXPECT_EQ(ConflictCopyNotices::message(copies.size()),
              u"Mirvo kept both versions of 5 notes because they changed on two devices. Nothing "
              "was lost.");
    EXPECT_EQ(stored().size(), 5);

    // A copy seen before its notice is not told of; the list survives a relaunch.
    const QUuid seen = Identifier::make();
    list.add(seen);
    list.remove(seen);
    EXPECT_EQ(stored().size(), 5);
    // Four seconds is past the waiting time, so a notice for the removed copy would have been
    // posted by now.
    scheduler.advanceSeconds(4);
    EXPECT_EQ(posted.size(), 1);
    EXPECT_EQ(make().ids(), copies);
}

TEST_F(ConflictCopyNoticeBurstsTest, StoredTextsThatAreNoIdentifiersAreDroppedAndAnEmptyListIsNoKey)
{
    const QUuid a = Identifier::make();
    const QUuid b = Identifier::make();
    defaults.setValue<QStringList>(ConflictCopyNotices::defaultsKey,
                                   {Identifier::text(a), u"not-an-id"_qs, Identifier::text(b)});
    ConflictCopyNotices &list = make();
    // The unreadable text is skipped while the others keep their order.
    EXPECT_EQ(list.ids(), (QList<QUuid>{a, b}));
    list.removeAll();
    EXPECT_FALSE(defaults.contains(ConflictCopyNotices::defaultsKey));
}

TEST_F(ConflictCopyNoticeBurstsTest, TheMessageNamesOneCopyByItsTitle)
{
    EXPECT_EQ(ConflictCopyNotices::message(1, u"Groceries"_qs),
              u"Mirvo kept both versions of “Groceries” because it changed on two devices. "
              "Nothing was lost.");
    EXPECT_EQ(ConflictCopyNotices::message(1),
              u"Mirvo kept both versions of a note because it changed on two devices. Nothing "
              "was lost.");
}

TEST_F(ConflictCopyNoticeBurstsTest, AClickOnSeveralCopiesAsksTheLibraryAndAnOlderTicketLeavesItBe)
{
    ConflictCopyNotices &list = make();
    const QUuid a = Identifier::make();
    const QUuid b = Identifier::make();
    // Accepts each identifier, so the number of copies alone decides the kind of action.
    const auto all = [](const QUuid &) { return true; };
    using Kind = ConflictCopyNoticesLink::ShowAction::Kind;
    EXPECT_EQ(list.openFromNotification({a}, all).kind, Kind::openNote);
    EXPECT_FALSE(list.showRequest());
    EXPECT_EQ(list.openFromNotification({a, b}, all).kind, Kind::filterLibrary);
    // Kept before the next click, which replaces the request and gives it another ticket.
    const QUuid first = list.showRequest()->ticket;
    list.openFromNotification({b, a}, all);
    // Consuming the outdated ticket must not clear the newer request, whose order b, a shows which
    // click it came from.
    list.consumeShowRequest(first);
    ASSERT_TRUE(list.showRequest());
    EXPECT_EQ(list.showRequest()->noteIDs, (QList<QUuid>{b, a}));
    list.consumeShowRequest(list.showRequest()->ticket);
    EXPECT_FALSE(list.showRequest());
}

} // namespace
