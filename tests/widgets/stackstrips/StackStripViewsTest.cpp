/*
 * Drives the handle strip and the member strip with synthetic mouse events and compares what each
 * asked of its fake owner, in order. Each fixture builds a fake, hands it to the panel and keeps a
 * plain pointer to set answers and read calls. Events go in through send(), which delivers them
 * before it returns, so expectations can follow directly. Time passes only when a test advances
 * the fake's clock, and pixels are read from an image rendered off screen.
 */
#include "FakeStripOwner.h"
#include "platform/desktop/ScreenSpace.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackHandleStripView.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "widgets/stackstrips/StackMemberStripView.h"

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The reference for all positions: send() maps it to (10, 10) inside the view, and the offsets in
// the tests count from it.
const QPointF pressAt(200, 300);

// The design point of a global Qt point, as the fakes write it.
QString at(QPointF global)
{
    // Uses the same conversion and the same "x,y" form as record(), so an expected line is the
    // call's name, a space and this text.
    const Point point = ScreenSpace::fromQt(global);
    return QStringLiteral("%1,%2").arg(point.x).arg(point.y);
}

void send(QWidget &view, QEvent::Type type, QPointF global, Qt::MouseButton button,
          Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Keeps local and global positions in step: a move to pressAt + (4, 0) arrives at local (14,
    // 10). The event goes straight to the view, with no hit test on the position.
    const QPointF local = global - pressAt + QPointF(10, 10);
    QMouseEvent event(type, local, local, global, button, held, modifiers);
    QApplication::sendEvent(&view, &event);
}

void press(QWidget &view, QPointF global = pressAt,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    send(view, QEvent::MouseButtonPress, global, Qt::LeftButton, Qt::LeftButton, modifiers);
}
void doublePress(QWidget &view, QPointF global = pressAt)
{
    // Qt sends a double click as press, release, double-click, release, so this takes the place of
    // the second press and does not follow one.
    send(view, QEvent::MouseButtonDblClick, global, Qt::LeftButton, Qt::LeftButton);
}
void dragTo(QWidget &view, QPointF global)
{
    // A move names no button of its own; the held left button is what marks it as a drag.
    send(view, QEvent::MouseMove, global, Qt::NoButton, Qt::LeftButton);
}
void release(QWidget &view, QPointF global = pressAt)
{
    // The held buttons are those left after the event, hence none.
    send(view, QEvent::MouseButtonRelease, global, Qt::LeftButton, Qt::NoButton);
}
void rightPress(QWidget &view, QPointF global = pressAt)
{
    send(view, QEvent::MouseButtonPress, global, Qt::RightButton, Qt::RightButton);
}

// The alpha of the strip's pixels, drawn at 100 by 28 on a clear image.
QImage painted(QWidget &view)
{
    view.resize(100, 28);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground keeps the window's background out of the image, so
    // the alpha read is what the strip painted itself.
    view.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

} // namespace

class StackHandleStripViewTest : public ::testing::Test
{
protected:
    StackHandleStripViewTest()
    {
        auto fake = std::make_unique<FakeHandleStripOwner>();
        // The pointer has to be taken before the move, which leaves the unique_ptr empty. It is
        // for use only while the panel lives.
        owner = fake.get();
        owner->member = member;
        panel = std::make_unique<StackHandleStripPanel>(std::move(fake));
    }

    StackHandleStripView &view() { return panel->stripView(); }

    // Declared with an initializer, so the id is set before the constructor body passes it to the
    // fake.
    const QUuid member = QUuid::createUuid();
    FakeHandleStripOwner *owner = nullptr;
    std::unique_ptr<StackHandleStripPanel> panel;
};

class StackMemberStripViewTest : public ::testing::Test
{
protected:
    StackMemberStripViewTest()
    {
        auto fake = std::make_unique<FakeMemberStripOwner>();
        // As in the handle's fixture, taken before ownership moves to the panel.
        owner = fake.get();
        panel = std::make_unique<StackMemberStripPanel>(std::move(fake), member);
    }

    StackMemberStripView &view() { return panel->stripView(); }

    const QUuid member = QUuid::createUuid();
    FakeMemberStripOwner *owner = nullptr;
    std::unique_ptr<StackMemberStripPanel> panel;
};

// The whole strip is filled when the stack is live and either compressed or in handoff. The "gone"
// case is compressed but not live and still gets the tab, so being live is needed as well.
TEST_F(StackHandleStripViewTest, FillsItsWholeStripWhileCompressedOrHandingOverElseATab)
{
    struct Case
    {
        const char *name;
        bool live;
        bool compressed;
        bool handoff;
        bool whole;
    };
    for (const Case &form :
         {Case{"compressed", true, true, false, true}, Case{"handoff", true, false, true, true},
          Case{"pile", true, false, false, false}, Case{"gone", false, true, false, false}}) {
        SCOPED_TRACE(form.name);
        owner->live = form.live;
        owner->compressed = form.compressed;
        owner->handoff = form.handoff;
        const QImage image = painted(view());
        // All but invisible, yet drawn so that the strip takes the pointer.
        EXPECT_EQ(qAlpha(image.pixel(50, 14)), 4);
        // The middle is read at half height and on the bottom row, since both forms must cover it.
        EXPECT_EQ(qAlpha(image.pixel(50, 27)), 4);
        // The two top corners tell the forms apart: a tab leaves them clear, a whole strip paints
        // them.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)) > 0, form.whole);
        EXPECT_EQ(qAlpha(image.pixel(99, 0)) > 0, form.whole);
        // The tab's rounded corners are the top ones.
        EXPECT_GT(qAlpha(image.pixel(0, 27)), 0);
        // The shape must agree with the painting, so a point just inside the top left corner
        // belongs to it only in the whole form.
        EXPECT_EQ(view().visibleShape().contains(QPoint(1, 1)), form.whole);
    }
}

TEST_F(StackHandleStripViewTest, ADragStartsPastFourPointsFromWhereThePressWas)
{
    // The probe starts with the press, before it is known whether a drag or a click follows.
    press(view());
    dragTo(view(), pressAt + QPointF(4, 0));
    // A distance of exactly 4 is not yet past the limit, so nothing but the probe has been
    // recorded.
    EXPECT_EQ(owner->actions(), QStringList{QStringLiteral("probe")});

    // Qt delivers whole points here: 3 across and 3 up lie 4.24 away.
    const QPointF past = pressAt + QPointF(3, 3);
    dragTo(view(), past);
    const QPointF further = pressAt + QPointF(30, 20);
    dragTo(view(), further);
    release(view(), further);
    // The drag begins from the press point, not from where the limit was passed, and the move that
    // passed it is then reported as the first "drag to". The probe ends before the drop.
    EXPECT_EQ(owner->actions(),
              (QStringList{QStringLiteral("probe"), QStringLiteral("drag from ") + at(pressAt),
                           QStringLiteral("drag to ") + at(past),
                           QStringLiteral("drag to ") + at(further), QStringLiteral("probe ends"),
                           QStringLiteral("drop at ") + at(further)}));
    // A press that became a drag must not also count as a click when it is released.
    EXPECT_FALSE(owner->click);
    EXPECT_FALSE(view().isDragging());
}

TEST_F(StackHandleStripViewTest, AClickCarriesItsMemberClickCountAndTitleWords)
{
    owner->onTitleWords = true;
    press(view());
    release(view());
    // An assertion that stops the test, because the lines below dereference the optional.
    ASSERT_TRUE(owner->click);
    EXPECT_EQ(owner->click->member, member);
    EXPECT_EQ(owner->click->clickCount, 1);
    EXPECT_TRUE(owner->click->onTitleWords);
    EXPECT_EQ(owner->click->pressPoint, ScreenSpace::fromQt(pressAt));

    doublePress(view());
    release(view());
    EXPECT_EQ(owner->click->clickCount, 2);
    // Each press has its own probe and each release its own click, so a double click reports count
    // 1 first and count 2 after it; the first is not held back.
    EXPECT_EQ(owner->actions(),
              (QStringList{QStringLiteral("probe"), QStringLiteral("probe ends"),
                           QStringLiteral("click 1"), QStringLiteral("probe"),
                           QStringLiteral("probe ends"), QStringLiteral("click 2")}));
}

TEST_F(StackHandleStripViewTest, APressTakenElsewhereOrRefusedEndsInNothing)
{
    // One obstacle per round, with the other two answers set to let the press through, so each is
    // shown to be enough by itself.
    for (const char *form : {"accessory", "repair", "gone"}) {
        SCOPED_TRACE(form);
        owner->calls.clear();
        owner->takesAccessory = std::string_view(form) == "accessory";
        owner->repairs = std::string_view(form) != "repair";
        owner->live = std::string_view(form) != "gone";
        press(view());
        // Twenty points is well past the drag limit, so this also shows that a refused press
        // cannot turn into a drag.
        dragTo(view(), pressAt + QPointF(20, 0));
        release(view());
        // Not even "probe" may appear: the refusal has to come before the probe begins.
        EXPECT_TRUE(owner->actions().isEmpty()) << owner->actions().join(u';').toStdString();
    }
    // A release with no press of its own does nothing either.
    owner->takesAccessory = false;
    // All obstacles are lifted again, so that only the missing press can explain why the release
    // does nothing.
    owner->repairs = true;
    owner->live = true;
    release(view());
    EXPECT_TRUE(owner->actions().isEmpty());
}

TEST_F(StackHandleStripViewTest, AHoldOnAPileInHandoffEntersCustomSortAndTheReleaseDoesNothing)
{
    owner->compressed = false;
    owner->handoff = true;
    // The hold looks at the owner's pointer when its time is up, so it has to be at the press.
    owner->pointer = ScreenSpace::fromQt(pressAt);
    panel->show();
    press(view());
    // The two steps bracket the delay: nothing at 0.54 s, and the hold has come by 0.54 + 0.02 =
    // 0.56 s.
    owner->clock.advanceSeconds(0.54);
    EXPECT_FALSE(owner->calls.contains(QStringLiteral("hold")));
    owner->clock.advanceSeconds(0.02);
    release(view());
    // A hold that was taken uses up the press: the release still ends the probe but brings no
    // click.
    EXPECT_EQ(owner->actions(), (QStringList{QStringLiteral("probe"), QStringLiteral("hold"),
                                             QStringLiteral("probe ends")}));

    // Refused by the stack, the press goes on as a click.
    owner->calls.clear();
    // The refused hold is still recorded, and the click must then follow on release as if there
    // had been no hold.
    owner->holdTakes = false;
    press(view());
    owner->clock.advanceSeconds(0.6);
    release(view());
    EXPECT_EQ(owner->actions(),
              (QStringList{QStringLiteral("probe"), QStringLiteral("hold"),
                           QStringLiteral("probe ends"), QStringLiteral("click 1")}));
}

TEST_F(StackHandleStripViewTest, NoHoldIsWaitedForWhereItCannotTakeThePress)
{
    struct Case
    {
        const char *name;
        bool compressed;
        bool releasedMeanwhile;
        bool buttonUp;
        double travel;
    };
    // Handoff stays on for every case, so each fails to hold for its own reason alone.
    owner->handoff = true;
    panel->show();
    for (const Case &form :
         {Case{"compressed", true, false, false, 0}, Case{"released", false, true, false, 0},
          Case{"button up", false, false, true, 0},
          Case{"pointer moved off", false, false, false, 6.5}}) {
        SCOPED_TRACE(form.name);
        owner->calls.clear();
        owner->compressed = form.compressed;
        // The owner reports the button as up though the view got no release, and in the last case
        // the pointer as 6.5 away though it got no move. The hold must therefore ask the owner and
        // not rely on the events it has seen.
        owner->primaryDown = !form.buttonUp;
        owner->pointer = ScreenSpace::fromQt(pressAt + QPointF(form.travel, 0));
        press(view());
        if (form.releasedMeanwhile)
            release(view());
        // One second is well beyond the 0.56 s by which a hold would have come.
        owner->clock.advanceSeconds(1);
        EXPECT_FALSE(owner->calls.contains(QStringLiteral("hold")));
        // Ends the press so that the next round starts fresh; in the "released" case it is a
        // second release and does nothing.
        release(view());
    }
}

TEST_F(StackHandleStripViewTest, ARightOrControlClickShowsTheStackMenuAndCancelsTheTap)
{
    rightPress(view());
    press(view(), pressAt, Qt::ControlModifier);
    release(view());
    // Compares calls and not actions(), which would drop "cancel tap". The tap is cancelled before
    // the menu opens, and the release after the control click adds nothing.
    EXPECT_EQ(owner->calls,
              (QStringList{QStringLiteral("cancel tap"), QStringLiteral("stack menu"),
                           QStringLiteral("cancel tap"), QStringLiteral("stack menu")}));
    EXPECT_EQ(owner->menuAnchor, &view()) << "hung from the strip";

    // The stack's menu needs no member under the pointer, only a live stack.
    owner->member.reset();
    owner->calls.clear();
    rightPress(view());
    EXPECT_EQ(owner->actions(), QStringList{QStringLiteral("stack menu")});
    owner->live = false;
    owner->calls.clear();
    rightPress(view());
    EXPECT_EQ(owner->actions(), QStringList{});
}

TEST_F(StackHandleStripViewTest, HidingMidDragEndsTheDragAndTheProbeOnce)
{
    panel->show();
    const QPointF pointer = pressAt + QPointF(40, 0);
    // The pointer is put at 40 while the last move sent is at 10, so the expected drop shows which
    // of the two is used.
    owner->pointer = ScreenSpace::fromQt(pointer);
    press(view());
    dragTo(view(), pressAt + QPointF(10, 0));
    panel->hide();
    // The late release and the second show and hide must add nothing, as the first hide has
    // already ended the drag.
    release(view());
    panel->show();
    panel->hide();
    // A hide carries no mouse position, so the drop is at the owner's pointer, 40 across, and not
    // at the last "drag to".
    EXPECT_EQ(
        owner->actions(),
        (QStringList{QStringLiteral("probe"), QStringLiteral("drag from ") + at(pressAt),
                     QStringLiteral("drag to ") + at(pressAt + QPointF(10, 0)),
                     QStringLiteral("probe ends"), QStringLiteral("drop at ") + at(pointer)}));
}

TEST_F(StackHandleStripViewTest, ItsLabelNamesTheLastTuckedMember)
{
    owner->titles.insert(member, QStringLiteral("Plan"));
    EXPECT_EQ(view().accessibilityLabel(), QStringLiteral("Open stacked note: Plan"));
    // Inserting under the same key replaces the title; "Untitled" is read out like any other
    // title.
    owner->titles.insert(member, QStringLiteral("Untitled"));
    EXPECT_EQ(view().accessibilityLabel(), QStringLiteral("Open stacked note: Untitled"));
    EXPECT_TRUE(view().accessibilityPress());

    owner->member.reset();
    EXPECT_EQ(view().accessibilityLabel(), QStringLiteral("Move stack"));
    EXPECT_FALSE(view().accessibilityPress());
    // The member is back but the stack is not live, which alone is enough for the general label
    // and for a refused press.
    owner->member = member;
    owner->live = false;
    EXPECT_EQ(view().accessibilityLabel(), QStringLiteral("Move stack"));
    EXPECT_FALSE(view().accessibilityPress());
    // Of the three accessibility presses only the first reached the owner.
    EXPECT_EQ(owner->actions(), QStringList{QStringLiteral("open")});
}

TEST_F(StackMemberStripViewTest, FillsItsWholeStripOnlyWhileCompressed)
{
    // The member strip has no handoff to consider: compressed gives the whole strip, anything else
    // the tab with a clear corner.
    for (const bool compressed : {true, false}) {
        owner->compressed = compressed;
        const QImage image = painted(view());
        EXPECT_EQ(qAlpha(image.pixel(50, 14)), 4);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)) > 0, compressed);
    }
}

TEST_F(StackMemberStripViewTest, APlainPressGoesToTheControllersGesture)
{
    // The stack is compressed by default. The owner gets the click count at the press, and neither
    // the 40 point move nor the release brings a further call from the strip.
    press(view());
    dragTo(view(), pressAt + QPointF(40, 0));
    release(view());
    doublePress(view());
    release(view());
    EXPECT_EQ(owner->actions(),
              (QStringList{QStringLiteral("gesture 1"), QStringLiteral("gesture 2")}));
}

TEST_F(StackMemberStripViewTest, TheSecondReleaseOfADoubleClickOnAPileEditsOrCompresses)
{
    // On a pile the second press does not start a gesture; the strip waits for its release and
    // then asks for one of two things, depending on whether the title words were hit.
    owner->compressed = false;
    for (const bool onTitle : {true, false}) {
        owner->calls.clear();
        owner->onTitleWords = onTitle;
        press(view());
        release(view());
        doublePress(view());
        release(view());
        // There is no "gesture 2" here, unlike on a compressed stack.
        EXPECT_EQ(owner->actions(), (QStringList{QStringLiteral("gesture 1"),
                                                 (onTitle ? QStringLiteral("edit title ")
                                                          : QStringLiteral("compress ")) +
                                                     at(pressAt)}));
    }
}

TEST_F(StackMemberStripViewTest, AControlClickShowsTheMemberMenuAndNothingElse)
{
    press(view(), pressAt, Qt::ControlModifier);
    release(view());
    rightPress(view());
    // One menu for each of the two presses; the release after the control click adds none and no
    // gesture starts.
    EXPECT_EQ(owner->actions(), (QStringList{QStringLiteral("menu ") + at(pressAt),
                                             QStringLiteral("menu ") + at(pressAt)}));
}

TEST_F(StackMemberStripViewTest, APressRefusedOrTakenElsewhereLeavesTheReleaseNothingToDo)
{
    for (const char *form : {"moved away", "repair", "accessory"}) {
        SCOPED_TRACE(form);
        owner->calls.clear();
        // As for the handle, each round sets one obstacle and clears the others, here with the
        // member's own check in place of the live stack.
        owner->stillHere = std::string_view(form) != "moved away";
        owner->repairs = std::string_view(form) != "repair";
        owner->takesAccessory = std::string_view(form) == "accessory";
        press(view());
        release(view());
        EXPECT_TRUE(owner->actions().isEmpty()) << owner->actions().join(u';').toStdString();
    }
}

TEST_F(StackMemberStripViewTest, ItsLabelNamesItsNoteWhileTheStoreHasIt)
{
    owner->titles.insert(member, QStringLiteral("Plan"));
    EXPECT_EQ(view().accessibilityLabel(), QStringLiteral("Open stacked note: Plan"));
    // With the title gone from the fake, the label drops the name along with its colon and does
    // not show an empty one.
    owner->titles.clear();
    EXPECT_EQ(view().accessibilityLabel(), QStringLiteral("Open stacked note"));
    owner->live = false;
    EXPECT_FALSE(view().accessibilityPress());
}
