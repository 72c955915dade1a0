/*
 * Sends real mouse and key events to a HoldToConfirmButton while a ManualScheduler stands in for
 * time, so holds of several seconds end on exact ticks without waiting. A test presses, moves the
 * scheduler, releases, then reads the button's progress, text and icon. The confirm callback
 * counts its runs in confirmations and returns actionStarts, which decides whether the button
 * stays fired. Where an alert is due, the tests find its message box among the top-level windows
 * and click one of its buttons by title. Some tests call SetUp() again for a fresh button, which
 * leaves the counters and the scheduler as they were.
 */
#include "TestSupport.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/buttons/HoldToConfirmButton.h"

#include <QtCore/QPointer>
#include <QtGui/QAccessible>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <cmath>
#include <limits>
#include <memory>

namespace {

// The order matters, as the tests tell the strings apart by role: idle text, text during a hold,
// text once fired, alert title, alert detail, and the title of the confirming alert button. The
// last one is also the idle text when a single click is enough.
HoldToConfirmButton::Texts deleteTexts()
{
    return {QStringLiteral("Hold to Delete..."), QStringLiteral("Keep holding..."),
            QStringLiteral("Deleted"),           QStringLiteral("Delete this note?"),
            QStringLiteral("It goes to Recently Deleted."), QStringLiteral("Delete")};
}

// Finds the alert by walking the top-level windows, since the button hands out no pointer to it.
// Null means no alert is up, which several tests expect.
QMessageBox *shownAlert()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // A closed box can stay in the list until it is deleted, so only a visible one counts.
        if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible())
            return box;
    }
    return nullptr;
}

// Clicks the alert button whose text equals the title exactly. ASSERT_NE and FAIL need a void
// function and leave only this helper, so after a failure here the calling test still runs on.
void answer(QMessageBox *box, const QString &title)
{
    ASSERT_NE(box, nullptr);
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == title)
            return button->click();
    }
    FAIL() << "no button " << title.toStdString();
}

// The scheduler is declared before the button and so is destroyed after it. GoogleTest builds a
// new fixture for each test, so the counters start fresh there, but not after a second SetUp()
// within one test.
class HoldToConfirmButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The false asks for the normal look with background and border; the paint test passes
        // true for the bare one.
        button = std::make_unique<HoldToConfirmButton>(deleteTexts(), QStringLiteral("trash"),
                                                       HoldToConfirmTint::Destructive, false,
                                                       scheduler);
        // The fixed size gives the tests known points: (-5, 10) is outside, and a third of the
        // fill ends near x = 67.
        button->resize(200, 33);
        button->setOnConfirm([this] {
            ++confirmations;
            // Returning false tells the button that the action did not start, and it then goes
            // back to idle instead of staying fired.
            return actionStarts;
        });
        button->show();
    }

    void press(Qt::KeyboardModifiers modifiers = {}) { press(button->rect().center(), modifiers); }
    void press(QPoint at, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mousePress(button.get(), Qt::LeftButton, modifiers, at);
    }
    void release(Qt::KeyboardModifiers modifiers = {})
    {
        release(button->rect().center(), modifiers);
    }
    void release(QPoint at, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseRelease(button.get(), Qt::LeftButton, modifiers, at);
    }
    // Advances one tick at a time, so a test can name the tick on which something happens. Tests
    // that care about a moment between ticks call advanceSeconds themselves.
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i)
            scheduler.advanceSeconds(HoldToConfirmButton::tickSeconds);
    }

    ManualScheduler scheduler;
    std::unique_ptr<HoldToConfirmButton> button;
    // SetUp() does not reset this; loops that rebuild the button set it to 0 themselves.
    int confirmations = 0;
    bool actionStarts = true;
};

// The button fires on the first tick at or past the duration, never early: 56 ticks make 0.896 s,
// short of 0.9, and the 57th makes 0.912. For 1.5 s, 93 ticks make 1.488 and the 94th makes 1.504.
TEST_F(HoldToConfirmButtonTest, AFullHoldFiresOnTheTickThatReachesTheDuration)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct
    {
        double duration;
        int firingTick;
    } cases[] = {
        {0.9, 57}, // 0.9 / 0.016 = 56.25
        {1.5, 94},
        // Durations that would make the fill NaN or never grow take 1.5 s.
        {0, 94},
        {-2, 94},
        {nan, 94},
    };
    for (const auto &c : cases) {
        // A fired button cannot be held again, so each case needs a new one.
        SetUp();
        confirmations = 0;
        button->setSkipsAlert(true);
        button->setHoldDuration(c.duration);
        press();
        EXPECT_EQ(button->text(), QStringLiteral("Keep holding..."));
        // One tick short of firing, the fill must still be below 1.
        tick(c.firingTick - 1);
        EXPECT_FALSE(button->didFire()) << c.duration;
        EXPECT_LT(button->progress(), 1) << c.duration;
        tick();
        EXPECT_TRUE(button->didFire()) << c.duration;
        // The last tick overshoots the duration, 0.912 s of 0.9, yet the progress is exactly 1
        // because it is capped.
        EXPECT_EQ(button->progress(), 1);
        EXPECT_EQ(confirmations, 1) << c.duration;
        EXPECT_EQ(button->text(), QStringLiteral("Deleted"));
        EXPECT_EQ(button->iconName(), QStringLiteral("checkmark"));
        EXPECT_FALSE(button->isHolding());
        release();
        // Fired stays fired: a new press does nothing.
        press();
        // 200 ticks are 3.2 s, longer than any hold in the table, so a hold that had started would
        // have fired again.
        tick(200);
        EXPECT_EQ(confirmations, 1);
        release();
    }
}

// The fill drains at a fixed rate here, a half in 0.3 s, so how long it takes depends on how full
// it was. After 18 ticks, 0.288 s, about 0.02 is left; the 19th, at 0.304 s, empties it.
TEST_F(HoldToConfirmButtonTest, ReleasedAtHalfItDrainsInNineteenTicksAndAPressContinuesTheFill)
{
    button->setSkipsAlert(true);
    press();
    // 0.75 s is 46.875 ticks. The 46th tick alone would give 0.736 / 1.5 = 0.491, so the exact 0.5
    // below shows that the release reads the clock and not just the last tick.
    scheduler.advanceSeconds(0.75);
    release();
    EXPECT_DOUBLE_EQ(button->progress(), 0.5);
    EXPECT_EQ(button->text(), QStringLiteral("Hold to Delete..."));
    tick(18);
    EXPECT_GT(button->progress(), 0);
    tick();
    EXPECT_EQ(button->progress(), 0);
    EXPECT_EQ(scheduler.pendingCount(), 0); // the drain stopped itself

    // Released at 80 %, pressed again 0.3 s into the drain: the hold goes on from 30 %.
    press();
    // 1.2 s of 1.5 is 80 %. The 0.3 s of draining takes away 50 %, which leaves the 30 % checked
    // after the next press.
    scheduler.advanceSeconds(1.2);
    release();
    scheduler.advanceSeconds(0.3);
    press();
    EXPECT_NEAR(button->progress(), 0.3, 1e-9);
    tick();
    EXPECT_NEAR(button->progress(), 0.3 + 0.016 / 1.5, 1e-9);
    // From 30 % the hold needs another 0.7 * 1.5 = 1.05 s, reached on the 66th tick at 1.056 s.
    // With the tick above, 1.066 s have passed, just enough.
    scheduler.advanceSeconds(1.05);
    EXPECT_TRUE(button->didFire());
    EXPECT_EQ(confirmations, 1);
}

// In instant mode the release decides, not the press, so sliding off the button before letting go
// is the way to back out.
TEST_F(HoldToConfirmButtonTest, AnInstantButtonFiresOnOneClickInsideAndNothingOutside)
{
    // A blank note is deleted on one click.
    button->setInstantFire(true);
    EXPECT_EQ(button->text(), QStringLiteral("Delete"));
    press();
    // Five pixels left of the button. The press is dropped without firing and the text stays as it
    // was.
    release(QPoint(-5, 10));
    EXPECT_FALSE(button->didFire());
    EXPECT_EQ(button->text(), QStringLiteral("Delete"));
    EXPECT_EQ(confirmations, 0);

    press();
    EXPECT_TRUE(button->isPressedLook());
    // Far longer than the default hold, so a timer started by mistake would show up as a fired
    // button.
    tick(200); // no hold runs
    EXPECT_FALSE(button->didFire());
    release();
    EXPECT_TRUE(button->didFire());
    EXPECT_EQ(confirmations, 1);
    // Alerts are not skipped in this test, so it is the instant mode itself that goes without one.
    EXPECT_EQ(shownAlert(), nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("Deleted"));
}

// Ctrl acts in two ways: as a key it switches the idle text, and as a modifier on the press it
// picks a click in place of a hold. The mode is settled at the press, so key events in between
// neither fire nor change the text.
TEST_F(HoldToConfirmButtonTest, CtrlMakesItAClickButtonAndSwitchesTheIdleText)
{
    QTest::keyPress(button.get(), Qt::Key_Control);
    EXPECT_EQ(button->text(), QStringLiteral("Delete"));
    QTest::keyRelease(button.get(), Qt::Key_Control);
    EXPECT_EQ(button->text(), QStringLiteral("Hold to Delete..."));

    press(Qt::ControlModifier);
    tick(200);
    EXPECT_FALSE(button->didFire()); // no hold runs
    EXPECT_EQ(button->progress(), 0);
    // While pressed, Ctrl changes nothing.
    QTest::keyPress(button.get(), Qt::Key_Control);
    QTest::keyRelease(button.get(), Qt::Key_Control);
    // The press carried the modifier but no key event came before it, so the text is still the
    // hold text.
    EXPECT_EQ(button->text(), QStringLiteral("Hold to Delete..."));
    EXPECT_FALSE(button->didFire());
    release(Qt::ControlModifier);
    EXPECT_TRUE(button->didFire());
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(shownAlert(), nullptr);
}

// A full hold without setSkipsAlert opens the alert and counts as fired while the question is
// open, but the callback waits for the answer. Cancel puts back text, icon and fill so that the
// button can be held again; Delete runs the callback once.
TEST_F(HoldToConfirmButtonTest, TheAlertCancelsToIdleAndConfirmsOnce)
{
    press();
    tick(94);
    EXPECT_TRUE(button->didFire());
    // The alert does not block the test: tick() returns with the box still open and unanswered.
    EXPECT_EQ(confirmations, 0);
    EXPECT_TRUE(HoldToConfirmButton::isHoldToConfirmAlertShowing());
    QMessageBox *box = shownAlert();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QStringLiteral("Delete this note?"));
    EXPECT_EQ(box->informativeText(), QStringLiteral("It goes to Recently Deleted."));
    // The mouse button is still down when the alert opens. Its release must neither answer the
    // alert nor undo the fired state.
    release();
    answer(box, QStringLiteral("Cancel"));
    EXPECT_FALSE(HoldToConfirmButton::isHoldToConfirmAlertShowing());
    EXPECT_FALSE(button->didFire());
    EXPECT_EQ(button->progress(), 0);
    EXPECT_EQ(button->text(), QStringLiteral("Hold to Delete..."));
    EXPECT_EQ(button->iconName(), QStringLiteral("trash"));
    EXPECT_EQ(confirmations, 0);

    press();
    tick(94);
    release();
    answer(shownAlert(), QStringLiteral("Delete"));
    EXPECT_FALSE(HoldToConfirmButton::isHoldToConfirmAlertShowing());
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(button->text(), QStringLiteral("Deleted"));
    EXPECT_EQ(button->iconName(), QStringLiteral("checkmark"));
}

// The callback did run, so confirmations is 1, but its false return takes the button back to idle
// rather than to the "Deleted" look.
TEST_F(HoldToConfirmButtonTest, AnActionThatDidNotStartLeavesTheButtonIdle)
{
    actionStarts = false;
    button->setSkipsAlert(true);
    press();
    tick(94);
    release();
    EXPECT_EQ(confirmations, 1);
    EXPECT_FALSE(button->didFire());
    EXPECT_EQ(button->progress(), 0);
    EXPECT_EQ(button->text(), QStringLiteral("Hold to Delete..."));
    EXPECT_EQ(button->iconName(), QStringLiteral("trash"));
    // And it can be held again.
    actionStarts = true;
    press();
    tick(94);
    EXPECT_EQ(confirmations, 2);
    EXPECT_EQ(button->text(), QStringLiteral("Deleted"));
}

// The alert can outlive the button that opened it. Its answer must then not reach the callback,
// yet the shared flag has to be cleared, or it would go on reporting an open alert.
TEST_F(HoldToConfirmButtonTest, AnAlertAnsweredAfterTheButtonWentOnlyClearsTheFlag)
{
    press();
    tick(94);
    // QPointer turns null when the box is deleted, which lets the check below work whether or not
    // the box went with the button.
    const QPointer<QMessageBox> box = shownAlert();
    ASSERT_TRUE(box);
    button.reset();
    // The alert may have hung on the button's own window and gone with it.
    if (box)
        answer(box, QStringLiteral("Delete"));
    EXPECT_FALSE(HoldToConfirmButton::isHoldToConfirmAlertShowing());
    EXPECT_EQ(confirmations, 0);
}

// An assistive press needs no hold: it fills the button at once and then follows the same path as
// a full hold, with the alert or without it. The help text mentions the alert only when one will
// come.
TEST_F(HoldToConfirmButtonTest, AnAssistivePressAsksOrFiresAndOnlyOnce)
{
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(button.get());
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->role(), QAccessible::Button);
    EXPECT_EQ(access->text(QAccessible::Name), QStringLiteral("Hold to Delete..."));
    EXPECT_EQ(access->text(QAccessible::Help), QStringLiteral("Shows a confirmation alert."));
    EXPECT_TRUE(access->text(QAccessible::Value).isEmpty());

    ASSERT_TRUE(button->accessibilityPress());
    EXPECT_EQ(button->progress(), 1);
    answer(shownAlert(), QStringLiteral("Delete"));
    EXPECT_EQ(confirmations, 1);
    EXPECT_EQ(access->text(QAccessible::Value), QStringLiteral("Deleted"));
    // The button has fired, so a second press is refused and reports false.
    EXPECT_FALSE(button->accessibilityPress());

    // This replaces the button that access describes, so a new interface is queried below. The
    // count goes on from 1, hence the 2 at the end.
    SetUp();
    button->setSkipsAlert(true);
    QAccessibleInterface *skipping = QAccessible::queryAccessibleInterface(button.get());
    EXPECT_TRUE(skipping->text(QAccessible::Help).isEmpty());
    skipping->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(confirmations, 2);
    EXPECT_EQ(shownAlert(), nullptr);
}

// Hiding ends the hold and empties the fill. 40 ticks are 0.64 s of 1.5, and the 200 that follow
// would have completed the hold had it gone on.
TEST_F(HoldToConfirmButtonTest, HiddenMidHoldItNeverFiresUnseen)
{
    button->setSkipsAlert(true);
    press();
    tick(40);
    button->hide();
    tick(200);
    EXPECT_EQ(confirmations, 0);
    EXPECT_FALSE(button->isHolding());
    EXPECT_EQ(button->progress(), 0);
}

// Reads single pixels from a rendering on a transparent image, so each alpha value comes from the
// button's own painting.
TEST_F(HoldToConfirmButtonTest, TheFillIsTheTintAtAFifthAndBareLosesOnlyBackgroundAndBorder)
{
    const auto pixelsAt = [](HoldToConfirmButton &shown, QPoint at) {
        QImage image(shown.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        shown.render(&image);
        return image.pixelColor(at);
    };
    button->setSkipsAlert(true);
    press();
    scheduler.advanceSeconds(0.75); // half full
    release();
    // 0.1 s of draining takes a sixth off the half, and a third of 200 is about 67 pixels: x = 12
    // lies in the fill and x = 180 outside it.
    scheduler.advanceSeconds(0.1); // the pressed look has gone; a third is still filled
    const QPoint filled(12, 27), empty(180, 27); // below the icon and the label
    // Light: the tint at 0.1 behind; the fill adds the tint at 0.22 over it.
    EXPECT_NEAR(pixelsAt(*button, empty).alphaF(), 0.1, 0.01);
    // Two layers of the same tint let through 0.9 * 0.78 = 0.702 of what is behind, so the alpha
    // is about 0.298.
    EXPECT_NEAR(pixelsAt(*button, filled).alphaF(), 1 - 0.9 * 0.78, 0.01);
    EXPECT_GT(pixelsAt(*button, filled).redF(), 0.9);

    // Built with the bare flag and never pressed, so neither a background nor a fill should reach
    // the empty spot.
    HoldToConfirmButton bare(deleteTexts(), QStringLiteral("trash"), HoldToConfirmTint::Archive,
                             true, scheduler);
    bare.resize(200, 33);
    EXPECT_EQ(pixelsAt(bare, empty).alpha(), 0);
    EXPECT_EQ(pixelsAt(bare, QPoint(1, 16)).alpha(), 0); // no border either
}

// The hue stays while saturation and brightness change: HSB (0, 0.8, 1) becomes (0, 0.85, 0.7),
// which is red 0.7 and 0.7 * 0.15 = 0.105 for the other two. Alpha passes through unchanged.
TEST(HoldToConfirmColors, LightContentColorDeepensTheTint)
{
    const Rgb light = HoldToConfirmButton::lightContentColor(Rgb{1, 0.2, 0.2, 0.9}); // HSB (0, 0.8, 1)
    EXPECT_NEAR(light.red, 0.7, 1e-9);
    EXPECT_NEAR(light.green, 0.105, 1e-9);
    EXPECT_NEAR(light.blue, 0.105, 1e-9);
    EXPECT_EQ(light.alpha, 0.9);
    // A dark tint keeps brightness 0.5; a saturated one stays at 1.
    const Rgb dark = HoldToConfirmButton::lightContentColor(Rgb{0.6, 0, 0, 1});
    EXPECT_NEAR(dark.red, 0.5, 1e-9);
    EXPECT_NEAR(dark.green, 0, 1e-9);
}

} // namespace

// With a second confirmation set, the callback runs only after both alerts are confirmed. Unlike
// the single alert, even a confirmed run does not leave the button fired: the fill drains and it
// is idle again.
TEST_F(HoldToConfirmButtonTest, WithASecondConfirmationOnlyConfirmingBothActsOnce)
{
    const auto holdFully = [this] {
        button->setHoldDuration(3);
        button->setSecondConfirmation(QStringLiteral("This cannot be undone"),
                                      QStringLiteral("Sure?"));
        press();
        // 3 / 0.016 is 187.5, rounded up to 188, and one tick more as a margin against rounding.
        tick(int(std::ceil(3 / HoldToConfirmButton::tickSeconds)) + 1);
    };
    // Released after 2.9 s of 3: no alert, the fill is gone 0.2 s later.
    button->setHoldDuration(3);
    button->setSecondConfirmation(QStringLiteral("This cannot be undone"), QStringLiteral("Sure?"));
    press();
    scheduler.advanceSeconds(2.9);
    release();
    EXPECT_EQ(shownAlert(), nullptr);
    EXPECT_GT(button->progress(), 0.9);
    // The extra 0.02 s is more than one tick, so the tick that empties the fill falls inside the
    // wait.
    scheduler.advanceSeconds(HoldToConfirmButton::releaseDrainSeconds + 0.02);
    EXPECT_EQ(button->progress(), 0);
    EXPECT_EQ(confirmations, 0);

    struct Case
    {
        bool confirmFirst;
        bool confirmSecond;
        int confirmations;
    };
    for (const Case c : {Case{false, false, 0}, Case{true, false, 0}, Case{true, true, 1}}) {
        SetUp();
        confirmations = 0;
        holdFully();
        QMessageBox *first = shownAlert();
        ASSERT_TRUE(first);
        EXPECT_EQ(first->icon(), QMessageBox::Critical);
        answer(first, c.confirmFirst ? QStringLiteral("Delete") : QStringLiteral("Cancel"));
        // Gives queued events a turn, so that the first box is gone and a second one is up before
        // the next search.
        QCoreApplication::processEvents();
        QMessageBox *second = shownAlert();
        if (c.confirmFirst) {
            ASSERT_TRUE(second);
            EXPECT_EQ(second->text(), QStringLiteral("This cannot be undone"));
            answer(second, c.confirmSecond ? QStringLiteral("Delete") : QStringLiteral("Cancel"));
            QCoreApplication::processEvents();
        } else {
            // Cancelling the first alert ends the matter; the second question is never asked.
            EXPECT_EQ(second, nullptr);
        }
        EXPECT_EQ(confirmations, c.confirmations);
        EXPECT_FALSE(button->didFire());
        scheduler.advanceSeconds(HoldToConfirmButton::answerDrainSeconds + 0.02);
        EXPECT_EQ(button->progress(), 0);
    }
}
