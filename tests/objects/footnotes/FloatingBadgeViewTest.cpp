/*
 * A badge is placed on a shown parent widget and pressed with simulated mouse events, through
 * accessibility and by direct call, while a counter in onClick records each run of its action.
 * Press state, cursor and click area are read back from the view. The last test paints the badge
 * circle into an image and inspects pixels, with no widget involved.
 */
#include "objects/footnotes/FloatingFootnoteBadgeView.h"
#include "objects/hosting/FloatingObjectsProcessState.h"

#include <QtGui/QAccessible>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

struct BadgeFixture : ::testing::Test
{
    QWidget parent;
    // The parent widget owns the badge and deletes it, so the fixture must not.
    FloatingFootnoteBadgeView *badge = new FloatingFootnoteBadgeView(&parent);
    int clicks = 0;

    BadgeFixture()
    {
        parent.resize(100, 100);
        badge->setGeometry(40, 40, 20, 20);
        badge->onClick = [this] {
            ++clicks;
        };
        parent.show();
    }
    // The number is shared by the whole process. Left set, it could make a later test's press be
    // ignored.
    ~BadgeFixture() override { FloatingObjectsProcessState::setFirstMouseEventNumber({}); }

    void release(QPoint at) { QTest::mouseRelease(badge, Qt::LeftButton, {}, at); }
};

TEST_F(BadgeFixture, AReleaseWithinFourPointsRunsTheActionFartherDoesNot)
{
    // The badge is 20 points wide and high. Release x 23 is 3 points past its edge and still
    // counts, while x 25 and y -5 are 5 points out and do not.
    const struct
    {
        QPoint releaseAt;
        int clicks;
    } cases[] = {{{10, 10}, 1}, {{23, 10}, 1}, {{25, 10}, 0}, {{10, -5}, 0}};
    for (const auto &c : cases) {
        clicks = 0;
        QTest::mousePress(badge, Qt::LeftButton, {}, {10, 10});
        EXPECT_TRUE(badge->pressed());
        release(c.releaseAt);
        EXPECT_FALSE(badge->pressed());
        EXPECT_EQ(clicks, c.clicks) << c.releaseAt.x() << "," << c.releaseAt.y();
    }
}

TEST_F(BadgeFixture, TheClickThatBroughtTheWindowForwardPressesNothing)
{
    // QTest stamps its events with the time of the last one plus one.
    FloatingObjectsProcessState::setFirstMouseEventNumber(QTest::lastMouseTimestamp + 1);
    // The press carries exactly the number set above, so the badge ignores it, and the release
    // that follows has no press to complete.
    QTest::mousePress(badge, Qt::LeftButton, {}, {10, 10}, 0);
    EXPECT_FALSE(badge->pressed());
    release({10, 10});
    EXPECT_EQ(clicks, 0);
}

TEST_F(BadgeFixture, TheAccessibilityPressSaysWhetherAnActionRan)
{
    EXPECT_TRUE(badge->accessibilityPerformPress());
    EXPECT_EQ(clicks, 1);
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(badge);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->role(), QAccessible::Button);
    EXPECT_EQ(element->text(QAccessible::Name), QStringLiteral("Footnote"));
    // The same action is reached through the accessibility interface, so the count goes from 1 to
    // 2.
    element->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 2);
    badge->onClick = nullptr;
    EXPECT_FALSE(badge->accessibilityPerformPress());
    // The pointing hand covers the same margin as the click: 3 points outside still shows it, 5
    // points outside gives no cursor.
    EXPECT_EQ(badge->cursorAt({23, 10}), Qt::PointingHandCursor);
    EXPECT_EQ(badge->cursorAt({25, 10}), std::nullopt);
}

TEST(FloatingFootnoteBadge, DrawsAHaloRingAndMarkInsideItsSquare)
{
    QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The square runs from 3.5 to 20.5, so a halo of 1.5 points spans 2 to 22 and covers pixel 2
    // at mid height.
    FloatingFootnoteBadgeView::drawBadgeCircle(painter, Qt::blue, false, QRectF(3.5, 3.5, 17, 17));
    painter.end();
    // The halo reaches 1.5 points beyond the square, the corners stay clear.
    EXPECT_GT(qAlpha(image.pixel(2, 12)), 0);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    // The mark is dark against the white halo.
    int darkest = 255;
    for (int y = 6; y < 18; ++y)
        for (int x = 6; x < 18; ++x)
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
    EXPECT_LT(darkest, 120);
}

} // namespace
