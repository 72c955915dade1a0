/*
 * Drives the face of a locked note with mouse events, accessibility calls and changed inputs, and
 * checks which request it makes in return. The fixture's callbacks just count unlocks, closes and
 * collapse toggles, so the face does not change state by itself: a test edits the shared inputs
 * and hands them over again with setInputs, as the owner of the face would. Mouse events go to the
 * host's window and carry a time that the tests move forward by hand, which decides whether a
 * press still belongs to an earlier double-click.
 */
#include "editor/title/MirvoTitleCloseButton.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "windows/sealed/LockedNoteSealedView.h"
#include "windows/sealed/LockedTitleDragSurface.h"
#include "windows/sealed/LockedUnlockPressTracker.h"
#include "windows/sealed/SealedTitleField.h"
#include "windows/sealed/SealedUnlockControl.h"

#include <QtGui/QAccessible>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QMouseEvent>
#include <QtGui/QStyleHints>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A sealed face in a window of its own, clicked through that window as the window system
// delivers clicks.
class LockedNoteSealedViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With reduced motion the alpha and press values jump to their end, so most tests can read
        // them at once. The setting is static and outlives the fixture, so TearDown switches it
        // back off.
        AccessibilitySettings::setReduceMotion(true);
        host = std::make_unique<QWidget>();
        host->resize(300, 400);
        // The host is the parent and deletes the face. The face fills it from 0, 0, so window
        // positions are also positions in the face.
        face = new LockedNoteSealedView(
            {.requestUnlock = [this] { ++unlocks; },
             .close = [this] { ++closes; },
             .editTitle = {},
             .toggleCollapse = [this] { ++toggles; },
             .windowDrag = {},
             .isBuriedCompressedMember = [this] { return buried; }},
            host.get());
        face->setGeometry(0, 0, 300, 400);
        inputs.showsTitle = true;
        inputs.badgesOnLeft = true;
        face->setInputs(inputs);
        host->show();
        // send() needs the host's windowHandle, which a top-level widget has once it has been
        // shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    }

    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    // Follows Qt's convention for mouse events: a move names no causing button, while press and
    // release name the left one. The buttons argument is the state after the event, so a release
    // passes none.
    void send(QEvent::Type type, const QPointF &at, Qt::MouseButtons buttons,
              Qt::KeyboardModifiers modifiers = {})
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, host->mapToGlobal(at), button, buttons, modifiers);
        event.setTimestamp(time);
        QCoreApplication::sendEvent(host->windowHandle(), &event);
    }
    void press(const QPointF &at, Qt::KeyboardModifiers modifiers = {})
    {
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
    }
    // Sends the second press of a double-click alone. For the full sequence a test calls click
    // first and release afterwards.
    void doublePress(const QPointF &at) { send(QEvent::MouseButtonDblClick, at, Qt::LeftButton); }
    void move(const QPointF &at) { send(QEvent::MouseMove, at, Qt::LeftButton); }
    void release(const QPointF &at) { send(QEvent::MouseButtonRelease, at, Qt::NoButton); }
    // Both events carry the same timestamp, as time moves only when a test adds to it.
    void click(const QPointF &at)
    {
        press(at);
        release(at);
    }

    std::unique_ptr<QWidget> host;
    LockedNoteSealedView *face = nullptr;
    LockedNoteSealedView::Inputs inputs;
    int unlocks = 0;
    int closes = 0;
    int toggles = 0;
    bool buried = false;
    // In milliseconds, the unit of mouseDoubleClickInterval, to which the tests compare it.
    quint64 time = 1000;
};

} // namespace

TEST_F(LockedNoteSealedViewTest, ABlankTitleShowsThePlaceholderAndReadsAsLockedNote)
{
    EXPECT_EQ(face->titleField()->text(), QString());
    EXPECT_EQ(face->titleField()->placeholderText(), QStringLiteral("Locked Note"));
    EXPECT_EQ(face->unlockControl()->accessibleName(), QStringLiteral("Locked Note"));
    EXPECT_EQ(face->unlockControl()->text(), QStringLiteral("Tap to unlock"));
    const QColor title = face->look().titleColor;
    // The placeholder takes the title's own opacity times 0.55, so a fully opaque title would give
    // 0.55.
    EXPECT_NEAR(face->titleField()->placeholderColor().alphaF(), title.alphaF() * 0.55, 0.01);

    // Spaces alone count as blank for the accessible name, although the field keeps them as its
    // text.
    inputs.note.title = QStringLiteral("   ");
    face->setInputs(inputs);
    EXPECT_EQ(face->titleField()->text(), QStringLiteral("   ")) << "the field shows the spaces";
    EXPECT_EQ(face->unlockControl()->accessibleName(), QStringLiteral("Locked Note"));

    // The assistive press is the other way to unlock.
    face->unlockControl()->click();
    EXPECT_EQ(unlocks, 1);
}

TEST_F(LockedNoteSealedViewTest, AClickOnTheBodyUnlocksUnlessItMovedMoreThanEightPoints)
{
    const struct
    {
        QPointF from;
        QPointF to;
        int unlocks;
    } cases[] = {
        {{150, 250}, {158, 250}, 1},   // 8 points: still a click
        {{150, 250}, {158.1, 250}, 0}, // 8.1 points: a drag
        {{150, 250}, {150, 250}, 1},
        {{150, 30}, {150, 30}, 0},     // on the title band
        {{280, 20}, {280, 20}, 0},     // in the close zone
        {{150, 250}, {280, 20}, 0},    // released in the close zone
    };
    for (const auto &c : cases) {
        // Reset for each row, because the expected number is per click and not a running total.
        unlocks = 0;
        press(c.from);
        move(c.to);
        release(c.to);
        EXPECT_EQ(unlocks, c.unlocks) << c.from.x() << "," << c.from.y() << " → " << c.to.x()
                                      << "," << c.to.y();
        // Holds for the drags and refused clicks too: whatever the result, the release must end
        // the press.
        EXPECT_FALSE(face->pressTracker()->isPressed());
    }
}

TEST_F(LockedNoteSealedViewTest, APressShowsOnTheNextTurnAndNeverInTheCloseZone)
{
    press({280, 20});
    EXPECT_FALSE(face->pressTracker()->isPressed());
    release({280, 20});

    press({150, 250});
    EXPECT_FALSE(face->unlockControl()->isShownPressed()) << "not inside the event";
    // The pressed look appears when the event loop runs again, so the test has to wait and can't
    // read it right after the press.
    EXPECT_TRUE(QTest::qWaitFor([&] { return face->unlockControl()->isShownPressed(); }));
    EXPECT_DOUBLE_EQ(face->unlockControl()->pressAmount(), 1.0) << "reduce motion: at once";
    release({150, 250});
    EXPECT_TRUE(QTest::qWaitFor([&] { return !face->unlockControl()->isShownPressed(); }));
}

TEST_F(LockedNoteSealedViewTest, TheTitleBandCollapsesOnADoubleClickAndExpandsOnOneClick)
{
    // Inside the title band and left of the close zone, which starts at 300 - 64 = 236.
    const QPointF band(150, 20);
    click(band);
    EXPECT_EQ(toggles, 0) << "one click on an expanded note";
    time += 100;
    doublePress(band);
    release(band);
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(unlocks, 0);

    // The toggle callback merely counts, so the test itself reports the note as collapsed.
    inputs.isCollapsed = true;
    face->setInputs(inputs);
    time += 50; // still within the double-click that collapsed it
    click(band);
    EXPECT_EQ(toggles, 1) << "the rest of the double-click";

    // One millisecond past the system's double-click interval, so the next press starts a new
    // click.
    time += QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1;
    // The modifier is on the press and not on the release, so the press alone must rule the click
    // out.
    press(band, Qt::ControlModifier);
    release(band);
    EXPECT_EQ(toggles, 1) << "a modified click";
    press(band);
    EXPECT_EQ(toggles, 1) << "expands at the release";
    release(band);
    EXPECT_EQ(toggles, 2);

    time += QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1;
    press(band);
    // 9 points sideways is far enough to make it a drag, so the release does not expand the note.
    move(band + QPointF(9, 0));
    release(band + QPointF(9, 0));
    EXPECT_EQ(toggles, 2) << "dragged away";

    // Without a title there is no band to collapse from.
    inputs.showsTitle = false;
    inputs.isCollapsed = false;
    face->setInputs(inputs);
    // Ten seconds on, the earlier presses can't be the reason that nothing toggles.
    time += 10000;
    doublePress(band);
    release(band);
    EXPECT_EQ(toggles, 2);
}

TEST_F(LockedNoteSealedViewTest, TheCloseButtonShowsOnHoverAndCloses)
{
    MirvoTitleCloseButton *close = face->closeButton();
    // The button ends at 270 + 17 = 287, which leaves 13 points to the right edge of the 300 wide
    // face.
    EXPECT_EQ(close->geometry(), QRect(270, 16, 17, 17)) << "top right beside badges on the left";
    EXPECT_DOUBLE_EQ(close->alphaValue(), 0.0);
    inputs.titleAreaHovered = true;
    face->setInputs(inputs);
    EXPECT_DOUBLE_EQ(close->alphaValue(), 1.0);
    buried = true;
    // The inputs are unchanged, but the face learns about burial through its callback, and setting
    // them again makes it ask.
    face->setInputs(inputs);
    EXPECT_DOUBLE_EQ(close->alphaValue(), 0.0) << "a buried member hides it";
    buried = false;
    face->setInputs(inputs);

    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(unlocks, 0);

    inputs.showsTitle = false;
    inputs.returnArrowOnCloseEdge = true;
    face->setInputs(inputs);
    // isVisibleTo looks at whether the button itself is hidden, relative to the face, and not at
    // whether the window is on screen.
    EXPECT_FALSE(close->isVisibleTo(face)) << "the return arrow takes its place";
    // Below the close zone at the same distance from the right edge, so the body takes the click.
    click({280, 200});
    EXPECT_EQ(unlocks, 1);
    // 250 lies between 236 and 300, inside the zone. The zone still refuses to unlock here
    // although the button is hidden and no title shows.
    click({250, 20});
    EXPECT_EQ(unlocks, 1) << "the close zone is 64 points wide";
}

TEST_F(LockedNoteSealedViewTest, AssistiveToolsSeeOneLockedButtonAndTheTitleOnlyWhenEditable)
{
    QAccessibleInterface *unlock = QAccessible::queryAccessibleInterface(face->unlockControl());
    ASSERT_TRUE(unlock);
    EXPECT_EQ(unlock->role(), QAccessible::Button);
    EXPECT_EQ(unlock->text(QAccessible::Name), QStringLiteral("Locked Note"));
    EXPECT_EQ(unlock->text(QAccessible::Value), QStringLiteral("Locked"));
    EXPECT_EQ(unlock->text(QAccessible::Description), QStringLiteral("Unlocks this note"));
    // Goes the way a screen reader does, through the action interface and without a mouse event.
    unlock->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(unlocks, 1);

    QAccessibleInterface *title = QAccessible::queryAccessibleInterface(face->titleField());
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->state().invisible) << "a title that cannot be edited is not a field";
    EXPECT_EQ(title->text(QAccessible::Value), QStringLiteral("Locked Note"))
        << "an empty title reads its placeholder";

    // The same interface object is read again after this change, so its state and value have to
    // follow the live field.
    inputs.allowsTitleEditing = true;
    inputs.note.title = QStringLiteral("Bank");
    face->setInputs(inputs);
    EXPECT_FALSE(title->state().invisible);
    EXPECT_EQ(title->text(QAccessible::Value), QStringLiteral("Bank"));
    EXPECT_EQ(title->text(QAccessible::Name), QStringLiteral("Note Title"));
}

TEST_F(LockedNoteSealedViewTest, TheTitleShowsTheIBeamOnlyWhereItMayBeEdited)
{
    const QPointF overTitle = face->titleField()->geometry().center();
    const QPointF besideTitle(5, 20); // in the band, left of the field
    // The cursor is read from the drag surface and not from the title field, as the surface is
    // what carries the I-beam over the title.
    const auto shownCursor = [&] { return face->dragSurface()->cursor().shape(); };
    send(QEvent::MouseMove, overTitle, Qt::NoButton);
    EXPECT_EQ(shownCursor(), Qt::ArrowCursor);

    inputs.allowsTitleEditing = true;
    face->setInputs(inputs);
    send(QEvent::MouseMove, overTitle, Qt::NoButton);
    EXPECT_EQ(shownCursor(), Qt::IBeamCursor);
    send(QEvent::MouseMove, besideTitle, Qt::NoButton);
    EXPECT_EQ(shownCursor(), Qt::ArrowCursor);

    // A change under a resting pointer shows at once.
    inputs.allowsTitleEditing = false;
    face->setInputs(inputs);
    // The next setInputs is not followed by a mouse move, so the real pointer and the last event
    // are both placed over the title beforehand.
    QCursor::setPos(host->mapToGlobal(overTitle.toPoint()));
    send(QEvent::MouseMove, overTitle, Qt::NoButton);
    EXPECT_EQ(shownCursor(), Qt::ArrowCursor);
    inputs.allowsTitleEditing = true;
    face->setInputs(inputs);
    EXPECT_EQ(shownCursor(), Qt::IBeamCursor);
}

TEST_F(LockedNoteSealedViewTest, OnlyAChangeOfHoverFadesTheCloseButton)
{
    // Undoes the fixture's setting, as a fade can't be told from a jump while motion is reduced.
    AccessibilitySettings::setReduceMotion(false);
    MirvoTitleCloseButton *close = face->closeButton();
    inputs.closeButtonPinned = true;
    face->setInputs(inputs);
    EXPECT_DOUBLE_EQ(close->alphaValue(), 1.0) << "pinned: at once";
    inputs.closeButtonPinned = false;
    face->setInputs(inputs);
    EXPECT_DOUBLE_EQ(close->alphaValue(), 0.0);

    inputs.titleAreaHovered = true;
    face->setInputs(inputs);
    // Read right after the change, while the fade is still under way; the wait below then sees it
    // reach exactly 1.
    EXPECT_LT(close->alphaValue(), 1.0) << "hovered: fades in";
    EXPECT_TRUE(QTest::qWaitFor([&] { return close->alphaValue() == 1.0; }));
}

TEST_F(LockedNoteSealedViewTest, TheDragStripIsHiddenFromAssistiveTools)
{
    QAccessibleInterface *strip = QAccessible::queryAccessibleInterface(face->dragSurface());
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->state().invisible);
}
