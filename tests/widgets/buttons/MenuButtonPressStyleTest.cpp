/*
 * Presses a real push button and reads the opacity and scale that MenuButtonPressStyle derives
 * from its down state, first eased over scheduler time, then with reduced motion.
 */
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/buttons/MenuButtonPressStyle.h"

#include <QtCore/QScopeGuard>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

namespace {

// A shown button with the style attached, not yet pressed. The style is declared last because it
// is built from the other two, and so it is destroyed before them.
struct PressedButton
{
    PressedButton()
    {
        button.resize(120, 30);
        button.show();
    }
    ManualScheduler scheduler;
    QPushButton button;
    MenuButtonPressStyle style{button, scheduler};
};

} // namespace

TEST(MenuButtonPressStyleTest, DimsAndShrinksEasedWhileTheButtonIsDown)
{
    PressedButton f;
    QTest::mousePress(&f.button, Qt::LeftButton, {}, QPoint(60, 15));
    EXPECT_TRUE(f.style.isPressed());
    EXPECT_EQ(f.style.opacity(), 1) << "eased, not jumped";
    f.scheduler.advanceSeconds(0.04);
    EXPECT_GT(f.style.opacity(), 0.65);
    EXPECT_LT(f.style.opacity(), 1);
    // 0.24 s after the press the easing has ended on its final values.
    f.scheduler.advanceSeconds(0.2);
    EXPECT_DOUBLE_EQ(f.style.opacity(), 0.65);
    EXPECT_DOUBLE_EQ(f.style.scale(), 0.985);

    // Dragged off the button, the press lets go.
    QMouseEvent away(QEvent::MouseMove, QPointF(300, 15), f.button.mapToGlobal(QPointF(300, 15)),
                     Qt::NoButton, Qt::LeftButton, {});
    // x = 300 is beyond the 120-pixel button while the left button is still held. The style lets
    // go without waiting for the release.
    QApplication::sendEvent(&f.button, &away);
    EXPECT_FALSE(f.style.isPressed());
    f.scheduler.advanceSeconds(0.2);
    EXPECT_EQ(f.style.opacity(), 1);
    EXPECT_EQ(f.style.scale(), 1);
    QTest::mouseRelease(&f.button, Qt::LeftButton, {}, QPoint(300, 15));
}

TEST(MenuButtonPressStyleTest, WithReducedMotionItDimsAtOnceAndKeepsItsSize)
{
    AccessibilitySettings::setReduceMotion(true);
    const auto restore = qScopeGuard([] { AccessibilitySettings::setReduceMotion(false); });
    // Built after the setting is on. No time is advanced in this test, so both opacity changes are
    // immediate.
    PressedButton f;
    QTest::mousePress(&f.button, Qt::LeftButton, {}, QPoint(60, 15));
    EXPECT_DOUBLE_EQ(f.style.opacity(), 0.65);
    EXPECT_EQ(f.style.scale(), 1);
    QTest::mouseRelease(&f.button, Qt::LeftButton, {}, QPoint(60, 15));
    EXPECT_EQ(f.style.opacity(), 1);
}
