/*
 * Checks how a double tap of a modifier key is recognised, first in the bare timing logic, then in
 * the monitor fed with the application's own key events, and last in the monitor fed with raw
 * keycodes and server times. A double tap is two short presses close together with nothing in
 * between, and it fires on the second release. The tests count the fires after each sequence, so a
 * sequence that must not fire is expected to leave the count as it was.
 */
#include "windows/manager/JotDoubleTapMonitor.h"

#include "../../support/FakePressMonitor.h"
#include "../fullpicture/FullPictureLifecycleFixture.h"
#include "windows/manager/ModifierDoubleTap.h"

#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <gtest/gtest.h>

namespace {

// One step of a tap sequence: a press or release of the watched key at a time in seconds, or
// anything else that comes between.
struct DoubleTapStep
{
    enum Kind { Press, Release, Reset } kind;
    // Left at 0 for a reset, where it is not read.
    double at = 0;
};

struct DoubleTapCase
{
    const char *name;
    QList<DoubleTapStep> steps;
    int fires;
};

// Each call starts with a fresh detector, so no case can affect the next. Only a release can
// report a double tap.
int doubleTapFires(const QList<DoubleTapStep> &steps)
{
    ModifierDoubleTap tap;
    int fires = 0;
    for (const DoubleTapStep &step : steps) {
        if (step.kind == DoubleTapStep::Press)
            tap.press(step.at);
        else if (step.kind == DoubleTapStep::Release)
            fires += tap.release(step.at) ? 1 : 0;
        else
            tap.reset();
    }
    return fires;
}

constexpr auto tapDown = DoubleTapStep::Press;
constexpr auto tapUp = DoubleTapStep::Release;
constexpr auto tapCancel = DoubleTapStep::Reset;

} // namespace

TEST(ModifierDoubleTap, TapLengthAndGapLimitsAreInclusive)
{
    // The gap runs from one release to the next press: 0.16 to 0.41 is exactly 0.25 s and passes,
    // 0.1 to 0.36 is 0.26 s and fails. A tap that comes too late counts as a new first tap, so
    // with releases at 0.1 and 0.5 and presses at 0.4 and 0.6 it is the third tap that fires. A
    // fire uses up both of its taps, which is why four quick taps give two fires and not three.
    const QList<DoubleTapCase> cases = {
        {"two quick taps", {{tapDown, 0}, {tapUp, 0.1}, {tapDown, 0.3}, {tapUp, 0.4}}, 1},
        {"taps of exactly 0.16 s, gap of exactly 0.25 s",
         {{tapDown, 0}, {tapUp, 0.16}, {tapDown, 0.41}, {tapUp, 0.57}},
         1},
        {"second tap of 0.17 s", {{tapDown, 0}, {tapUp, 0.1}, {tapDown, 0.2}, {tapUp, 0.37}}, 0},
        {"gap of 0.26 s", {{tapDown, 0}, {tapUp, 0.1}, {tapDown, 0.36}, {tapUp, 0.4}}, 0},
        {"a long first tap, then two quick ones",
         {{tapDown, 0}, {tapUp, 0.2}, {tapDown, 1}, {tapUp, 1.1}, {tapDown, 1.2}, {tapUp, 1.3}},
         1},
        {"a late second press starts anew; a third tap completes it",
         {{tapDown, 0}, {tapUp, 0.1}, {tapDown, 0.4}, {tapUp, 0.5}, {tapDown, 0.6}, {tapUp, 0.7}},
         1},
        {"something between the taps",
         {{tapDown, 0}, {tapUp, 0.1}, {tapCancel}, {tapDown, 0.2}, {tapUp, 0.3}},
         0},
        {"the other key of the modifier pressed during the second tap",
         {{tapDown, 0}, {tapUp, 0.1}, {tapDown, 0.2}, {tapDown, 0.25}, {tapUp, 0.3}},
         1},
        {"four quick taps fire twice",
         {{tapDown, 0},
          {tapUp, 0.1},
          {tapDown, 0.2},
          {tapUp, 0.3},
          {tapDown, 0.4},
          {tapUp, 0.5},
          {tapDown, 0.6},
          {tapUp, 0.7}},
         2},
        {"a release with no press", {{tapUp, 0}, {tapDown, 0.1}, {tapUp, 0.2}}, 0},
    };
    for (const DoubleTapCase &testCase : cases)
        EXPECT_EQ(doubleTapFires(testCase.steps), testCase.fires) << testCase.name;
}

class JotDoubleTapMonitorTest : public ::testing::Test
{
protected:
    JotDoubleTapMonitorTest()
    {
        field.show();
        field.activateWindow();
        // The window has to be up before keys are sent, since send() goes through its native
        // handle. This is an EXPECT because a fatal assertion cannot be used in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&field));
    }

    // Sent as the desktop sends keys: to the window, which hands them to its focus widget.
    void send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, double atSeconds,
              const QString &text = {})
    {
        QKeyEvent event(type, key, modifiers, text);
        // The event carries the test's own time in milliseconds, 0.2 becoming 200, so the result
        // does not depend on how fast the test runs.
        event.setTimestamp(ulong(atSeconds * 1000));
        QCoreApplication::sendEvent(field.windowHandle(), &event);
    }

    // A tap is held for 0.1 s, so taps started at 0 and 0.2 leave a gap of 0.1 s, well within the
    // limit.
    void tap(int key, double at)
    {
        send(QEvent::KeyPress, key, Qt::NoModifier, at);
        send(QEvent::KeyRelease, key, Qt::NoModifier, at + 0.1);
    }

    QLineEdit field;
    JotDoubleTapMonitor monitor;
    int fires = 0;
};

TEST_F(JotDoubleTapMonitorTest, OnlyTheWatchedModifierFiresAndOtherKeysCancelHalfDoneTaps)
{
    monitor.start(JotDoubleTapModifier::Option, [this] { ++fires; });
    tap(Qt::Key_Alt, 0);
    tap(Qt::Key_Alt, 0.2);
    EXPECT_EQ(fires, 1);

    tap(Qt::Key_Shift, 1);
    tap(Qt::Key_Shift, 1.2);
    EXPECT_EQ(fires, 1) << "not the watched modifier";

    tap(Qt::Key_Alt, 2);
    // Falls between the release at 2.1 and the press at 2.2, a gap that would fire without it.
    send(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, 2.15, QStringLiteral("a"));
    tap(Qt::Key_Alt, 2.2);
    EXPECT_EQ(fires, 1) << "a key typed between the taps";

    // Ctrl held through both taps does not matter; a Ctrl going down between them does.
    send(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, 3);
    tap(Qt::Key_Alt, 3.1);
    tap(Qt::Key_Alt, 3.3);
    EXPECT_EQ(fires, 2);
    send(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier, 3.5);
    tap(Qt::Key_Alt, 4);
    send(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, 4.15);
    tap(Qt::Key_Alt, 4.2);
    EXPECT_EQ(fires, 2);
    EXPECT_EQ(field.text(), QStringLiteral("a")) << "keys still reach the field";
}

TEST_F(JotDoubleTapMonitorTest, RestartingReplacesTheModifierAndOffWatchesNothing)
{
    monitor.start(JotDoubleTapModifier::Option, [this] { ++fires; });
    // No stop is needed between the two starts. Were the first choice still watched, the Alt taps
    // below would fire.
    monitor.start(JotDoubleTapModifier::Control, [this] { ++fires; });
    tap(Qt::Key_Alt, 0);
    tap(Qt::Key_Alt, 0.2);
    EXPECT_EQ(fires, 0);
    // Control is the Meta key on this desktop.
    tap(Qt::Key_Meta, 1);
    tap(Qt::Key_Meta, 1.2);
    EXPECT_EQ(fires, 1);

    monitor.start(JotDoubleTapModifier::Off, [this] { ++fires; });
    tap(Qt::Key_Meta, 2);
    tap(Qt::Key_Meta, 2.2);
    EXPECT_EQ(fires, 1);
}

// The display's raw keys: Alt_L is 64 and Alt_R 108, Shift_L 50, "a" 38.
class RawDoubleTapTest : public ::testing::Test
{
protected:
    RawDoubleTapTest()
    {
        keys.rawKeys = true;
        // Maps X key symbols to the keycodes that produce them. Both Alt keys are listed, so
        // either one can make a tap.
        keys.keycodes = {{0xffe9, {64}}, {0xffea, {108}}, {0xffe1, {50}}};
        activeDesktop.active = 1;
        monitor = std::make_unique<JotDoubleTapMonitor>(nullptr, &keys, &activeDesktop);
    }

    // A tap of the key pressed at `atMs` and held `heldMs`.
    void tap(quint32 keycode, quint32 atMs, quint32 heldMs = 100)
    {
        keys.key(keycode, atMs, true);
        keys.key(keycode, atMs + heldMs, false);
    }

    // The monitor is given pointers to these two fakes, so they are declared before it and outlive
    // it.
    FakePressMonitor keys;
    FakeActiveDesktopWindow activeDesktop;
    std::unique_ptr<JotDoubleTapMonitor> monitor;
    int fires = 0;
};

TEST_F(RawDoubleTapTest, TapsInAnyProgramFireWithinTheLimitsMeasuredInServerMilliseconds)
{
    monitor->start(JotDoubleTapModifier::Option, [this] { ++fires; });
    EXPECT_EQ(keys.keyUsers, 1);
    // Ends at 2160, exactly 250 ms before the press at 2410. The repeated releases in between must
    // neither cancel this tap nor count as one.
    tap(64, 2000, 160);
    keys.key(64, 2160, false); // the same release reported twice
    keys.key(64, 2161, false); // and again a millisecond later, as xdotool sends it
    tap(108, 2410, 160); // 0.16 s taps, 0.25 s apart, left then right
    EXPECT_EQ(fires, 1);
    tap(64, 5000, 170);
    // The gap from 5170 to 5300 is only 130 ms, so nothing but the length of the first tap
    // prevents a fire.
    tap(64, 5300);
    EXPECT_EQ(fires, 1) << "a 0.17 s tap";
    tap(64, 8000);
    tap(64, 8360);
    EXPECT_EQ(fires, 1) << "a 0.26 s gap";
    // The server's clock wraps around between the taps.
    tap(64, 0xFFFFFF00u);
    // The 32-bit clock starts again at zero 256 ms after the first press. This tap is pressed 56
    // ms before that point and released 44 ms after it, so its length comes out as 100 ms only if
    // the subtraction wraps as well.
    tap(64, 0xFFFFFF00u + 200);
    EXPECT_EQ(fires, 2);

    monitor->start(JotDoubleTapModifier::Off, {});
    EXPECT_EQ(keys.keyUsers, 0) << "keys are read only while a modifier is watched";
}

TEST_F(RawDoubleTapTest, AKeyAnotherModifierOrAnotherActiveWindowBetweenTheTapsCancels)
{
    monitor->start(JotDoubleTapModifier::Option, [this] { ++fires; });
    tap(64, 1000);
    // Only the press is sent, at 1150, between the release at 1100 and the next press at 1200;
    // going down is enough to cancel.
    keys.key(38, 1150, true);
    tap(64, 1200);
    EXPECT_EQ(fires, 0) << "a key typed between the taps";
    tap(64, 3000);
    // Shift goes down and up again from 3120 to 3140, inside the gap from 3100 to 3200.
    tap(50, 3120, 20);
    tap(64, 3200);
    EXPECT_EQ(fires, 0) << "Shift between the taps";
    tap(64, 5000);
    // No key event goes with the change, so the monitor has to notice by itself that the two taps
    // belong to different windows.
    activeDesktop.active = 2;
    tap(64, 5200);
    EXPECT_EQ(fires, 0) << "another window became active";
    // The tap at 5200 was not lost but became the first one in the new window. It ended at 5300,
    // so this press follows after 100 ms.
    tap(64, 5400);
    EXPECT_EQ(fires, 1) << "in the new window the next tap completes a double tap";
}
