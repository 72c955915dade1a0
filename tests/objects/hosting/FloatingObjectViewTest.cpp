/*
 * Tests the widget base that floating objects share: how an exact frame becomes whole-pixel
 * geometry, when a change of selection is announced, and what accessibility clients see. The
 * geometry and selection tests use a bare test view. The accessibility test uses a real countdown
 * card in a hosted slot, because its delete action has to reach the slot's records.
 */
#include "TestObjectViews.h"
#include "objects/cards/countdown/CountdownHosting.h"
#include "objects/cards/countdown/FloatingCountdownView.h"

#include <QtGui/QAccessible>
#include <gtest/gtest.h>
#include <limits>

TEST(FloatingObjectViewTest, GeometryIsTheFrameRoundedOutwardAndGrownByTheOutset)
{
    TestObjectView view(QUuid::createUuid());
    view.setFrame({10.4, 20.6, 30.2, 10});
    // Left and top round down to 10 and 20. Right, 40.6, and bottom, 30.6, round up to 41 and 31,
    // giving a size of 31 by 11.
    EXPECT_EQ(view.geometry(), QRect(10, 20, 31, 11));
    view.setOutset(4);
    // The outset is added on every side: 4 off left and top, 8 more in width and height.
    EXPECT_EQ(view.geometry(), QRect(6, 16, 39, 19));
    EXPECT_EQ(view.frame(), (Rect{10.4, 20.6, 30.2, 10})) << "the exact frame is kept";
}

TEST(FloatingObjectViewTest, HugeAndNonFiniteFramesAreClampedBeforeBecomingWidgetGeometry)
{
    TestObjectView view(QUuid::createUuid());
    // These values do not fit an int, and converting such a double is undefined behaviour. Each is
    // held within a million either way, and NaN becomes 0.
    view.setFrame({1e12, -1e12, std::numeric_limits<double>::quiet_NaN(), 5e9});
    EXPECT_EQ(view.frame(), (Rect{1'000'000, -1'000'000, 0, 1'000'000}));
    EXPECT_EQ(view.geometry(), QRect(1'000'000, -1'000'000, 0, 1'000'000));
}

TEST(FloatingObjectViewTest, SelectionReactsOnlyToAChange)
{
    TestObjectView view(QUuid::createUuid());
    int signals = 0;
    QObject::connect(&view, &FloatingObjectView::selectedChanged, [&] { ++signals; });
    // A new view is not selected, so this call changes nothing. Of the four calls only the second
    // and the fourth count.
    view.setSelected(false);
    view.setSelected(true);
    view.setSelected(true);
    view.setSelected(false);
    EXPECT_EQ(view.selectionReactions, 2);
    EXPECT_EQ(signals, 2);
}

TEST(FloatingObjectViewTest, AssistiveTechnologyHearsTheViewsOwnNameValueAndActions)
{
    HostingFixture f;
    FloatingCountdown countdown;
    countdown.id = QUuid::createUuid();
    countdown.title = QStringLiteral("Launch");
    countdown.x = 40;
    countdown.y = 40;
    auto &slot = CountdownHosting::of(f.host())->slot();
    slot.reload({countdown});
    QAccessibleInterface *accessible =
        QAccessible::queryAccessibleInterface(slot.view(countdown.id));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Launch"));
    EXPECT_FALSE(accessible->text(QAccessible::Help).isEmpty());
    EXPECT_FALSE(accessible->state().selected);
    slot.setSelectedID(countdown.id);
    // Read through the interface obtained earlier, so the state follows the view and is not a
    // snapshot.
    EXPECT_TRUE(accessible->state().selected);

    QAccessibleActionInterface *actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames().last(), QStringLiteral("Delete Countdown"));
    // Actions are run by name, the same string that actionNames lists.
    actions->doAction(QStringLiteral("Delete Countdown"));
    EXPECT_TRUE(slot.records().isEmpty()) << "the action deletes the card";
}
