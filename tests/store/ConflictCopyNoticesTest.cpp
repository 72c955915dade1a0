/*
 * Checks which action conflict copy notices lead to and how their observers are told of changes.
 * The first test feeds lists of identifiers and an existence check to the choice of action. The
 * second drives a small list in memory, whose add tells the observers, to see what happens when
 * one is removed in the middle of a round.
 */
#include "store/StoreLinks.h"

#include <gtest/gtest.h>

namespace {

using Kind = ConflictCopyNoticesLink::ShowAction::Kind;

TEST(ConflictCopyNoticesTest, TheActionFollowsHowManyCopiesStillExist)
{
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    const QUuid gone = QUuid::createUuid();
    const auto exists = [&](const QUuid &id) {
        return id != gone;
    };
    // Only copies that still exist count: {b, gone, a} leaves two, so the library is filtered to
    // {b, a}, in the order given.
    const struct
    {
        QList<QUuid> ids;
        ConflictCopyNoticesLink::ShowAction action;
    } cases[] = {
        {{}, {Kind::openLibrary, {}}},
        {{gone}, {Kind::openLibrary, {}}},
        {{gone, a}, {Kind::openNote, {a}}},
        {{b, gone, a}, {Kind::filterLibrary, {b, a}}},
    };
    for (const auto &test : cases)
        EXPECT_EQ(ConflictCopyNoticesLink::actionForIDs(test.ids, exists), test.action)
            << test.ids.size();
}

// Tells its observers of every change, as the notices sync keeps will.
class ConflictNoticesTestList final : public ConflictCopyNoticesLink
{
public:
    bool isEmpty() const override { return list.isEmpty(); }
    QList<QUuid> ids() const override { return list; }
    void keepIDs(const std::function<bool(const QUuid &)> &) override {}
    void add(const QUuid &id) override
    {
        // Stored before the observers are told, so that one reading the list finds the new
        // identifier.
        list.append(id);
        notifyObservers();
    }
    void removeAll() override {}
    std::optional<ShowRequest> showRequest() const override { return std::nullopt; }
    void consumeShowRequest(const QUuid &) override {}
    QList<QUuid> list;
};

TEST(ConflictCopyNoticesTest, ObserversMayLeaveWhileTheyAreTold)
{
    ConflictNoticesTestList notices;
    QStringList told;
    // Captured by reference, because the first observer needs a number that exists only once the
    // second is registered.
    int second = -1;
    const int first = notices.addObserver([&] {
        told.append(QStringLiteral("first"));
        notices.removeObserver(second);
    });
    second = notices.addObserver([&] { told.append(QStringLiteral("second")); });
    notices.add(QUuid::createUuid());
    EXPECT_EQ(told, QStringList{QStringLiteral("first")}) << "removed before its turn";

    notices.removeObserver(first);
    told.clear();
    notices.add(QUuid::createUuid());
    EXPECT_TRUE(told.isEmpty());
}

} // namespace
