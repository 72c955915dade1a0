#include "StackPeekFixture.h"
#include "StackTestDesktops.h"
#include "model/stacks/PeekPlacementMath.h"

#include <QtGui/QGuiApplication>

// Where a peeked member goes: the orders its inputs are given in, and the pile, the screens
// and the windows it keeps clear of on the real controller.

TEST(PeekPlacementMathTest, OtherDisplaysRunLeftToRightBottomFirstWithoutTheHomeDisplay)
{
    const ScreenInfo home{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 900), QStringLiteral("L")};
    const ScreenInfo sameName{Rect(0, 0, 1440, 900), Rect(0, 30, 1440, 870), QStringLiteral("L")};
    const ScreenInfo upper{Rect(1440.4, 900, 800, 600), {}, QStringLiteral("U")};
    const ScreenInfo lower{Rect(1440, 0, 800, 900), {}, QStringLiteral("D")};
    const ScreenInfo left{Rect(-800, 0, 800, 600), {}, QString()};
    const ScreenInfo unnamed{Rect(0, 0, 1440, 900), {}, QString()};
    EXPECT_EQ(PeekPlacementMath::otherDisplaysInOrder({upper, home, sameName, lower, left}, home),
              (QList<ScreenInfo>{left, lower, upper}));
    EXPECT_EQ(PeekPlacementMath::otherDisplaysInOrder({unnamed}, home), QList<ScreenInfo>{unnamed})
        << "a screen without a name is never taken for the home one";
}

TEST(PeekPlacementMathTest, WindowsRunFrontToBackThenUnlistedOnesByNoteID)
{
    const QUuid first = QUuid::fromString(u"{00000000-0000-0000-0000-000000000001}");
    const QUuid second = QUuid::fromString(u"{00000000-0000-0000-0000-000000000002}");
    const QUuid third = QUuid::fromString(u"{00000000-0000-0000-0000-000000000003}");
    const QUuid fourth = QUuid::fromString(u"{00000000-0000-0000-0000-000000000004}");
    EXPECT_EQ(
        PeekPlacementMath::frontToBack({{fourth, 0}, {third, 99}, {second, 7}, {first, 5}}, {7, 5}),
        (QList<QUuid>{second, first, third, fourth}));
}

class StackPeekPlacementTest : public StackPeekFixture
{
protected:
    void SetUp() override
    {
        StackPeekFixture::SetUp();
        startPile();
        for (const NoteRecord &record : {a, b, c, loose})
            windowOf(record).virtualDesktops = &desktops;
    }
    void TearDown() override
    {
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        StackPeekFixture::TearDown();
    }

    std::pair<Rect, PeekSide> placeB(std::optional<Size> size = std::nullopt)
    {
        return controller().peekOutPlacement(b.id, *stack, size, b.frame);
    }
    // The loose note stands where a peek of b would go first.
    void putLooseInTheWay() { windowOf(loose).setFrame({524, 240, 300, 400}); }

    StackTestDesktops desktops;
};

TEST_F(StackPeekPlacementTest, APeekGoesBesideThePileWithoutTheMemberAtItsStoredSize)
{
    const auto [frame, side] = placeB(Size{250, 300});
    EXPECT_EQ(side, PeekSide::Right);
    EXPECT_DOUBLE_EQ(frame.minX(), c.frame.maxX() + 24);
    EXPECT_EQ(frame.size, (Size{250, 300}));

    // Its other members all out of sight and peeked: the footprint is the member's own frame.
    windowOf(a).setFrame({200, 200, 700, 400});
    stack->peekedOutIDs = {a.id, c.id};
    windowOf(a).hide();
    windowOf(c).hide();
    EXPECT_DOUBLE_EQ(placeB().first.minX(), b.frame.maxX() + 24);
    EXPECT_EQ(placeB().first.size, (Size{b.frame.width(), windowOf(b).frame().height()}));
}

TEST_F(StackPeekPlacementTest, ALooseWindowInTheWayCountsOnlyWhileInPlainView)
{
    const Rect clear = placeB().first;
    putLooseInTheWay();
    EXPECT_FALSE(placeB().first.intersects(windowOf(loose).frame()));

    const QList<std::pair<const char *, std::function<void(bool)>>> outOfView{
        {"minimised",
         [this](bool out) {
             out ? windowOf(loose).showMinimized() : windowOf(loose).showNormal();
         }},
        {"faded",
         [this](bool out) {
             windowOf(loose).setAlphaValue(out ? 0.05 : 1);
         }},
        {"on another desktop",
         [this](bool out) {
             if (out)
                 desktops.elsewhere.insert(windowOf(loose).windowHandle());
             else
                 desktops.elsewhere.clear();
         }},
    };
    for (const auto &[name, setOut] : outOfView) {
        SCOPED_TRACE(name);
        setOut(true);
        EXPECT_EQ(placeB().first, clear);
        setOut(false);
    }
}

TEST_F(StackPeekPlacementTest, ARightToLeftLayoutPrefersTheLeftAlsoWithNoScreenAtAll)
{
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const Rect wide(-1000, 0, 2440, 900);
    screens = ScreenLayout{{{wide, wide}}, 0, Point(10, 10)};
    const auto [frame, side] = placeB();
    EXPECT_EQ(side, PeekSide::Left);
    EXPECT_DOUBLE_EQ(frame.maxX(), a.frame.minX() - 24);

    screens = ScreenLayout{};
    EXPECT_EQ(placeB(), std::pair(windowOf(b).frame(), PeekSide::Left))
        << "with nowhere to go the note stays";
}
