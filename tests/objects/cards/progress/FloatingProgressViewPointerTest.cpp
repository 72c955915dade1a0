/*
 * Sends mouse presses, drags and releases to a progress card and checks which of its gestures they
 * become: a click, a hold that repeats, a scrub along the bar, a move of the card, or the menu.
 * The press picks the zone, and distance and time then decide: a move past the threshold takes
 * over from a control, and a button held long enough starts to count. During a hold or scrub the
 * value is kept in the card and shown from there; it reaches the record as a single undo step when
 * the gesture ends, or is dropped if the amount changes elsewhere or the card is removed. Tests
 * advance the scheduler themselves and close undo steps before they count them.
 */
#include "ProgressCardFixture.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "platform/input/CursorStack.h"

#include <QtWidgets/QMenu>

using namespace Qt::StringLiterals;
using Zone = FloatingProgressView::HitZone;

TEST(FloatingProgressViewPointerTest, AClickActsOnlyWhereItIsReleased)
{
    ProgressCardFixture f;
    FloatingProgressView &card = f.place(ProgressCardFixture::card(0, 100));
    const QPointF plus = card.layout().plus.center();

    f.click(card, plus);
    EXPECT_EQ(f.stored().current, 1);
    EXPECT_EQ(f.undo().undoActionName(), u"Increase Progress"_s);
    EXPECT_EQ(card.valuePulse(), 1.07);
    // The pulse lasts 0.12 s: the value is drawn at 1.07 of its size right after the click and is
    // back at 1 here.
    f.scheduler.advanceSeconds(0.12);
    EXPECT_EQ(card.valuePulse(), 1);

    // Pressed on plus, released off it: nothing; the button shows released on the way off.
    const QPointF edge = plus + QPointF(0, 12);
    const QPointF off = plus + QPointF(0, 19);
    f.press(card, edge);
    EXPECT_EQ(card.pressedZone(), Zone::plus);
    f.drag(card, off);
    EXPECT_EQ(card.pressedZone(), std::nullopt);
    f.drag(card, edge);
    EXPECT_EQ(card.pressedZone(), Zone::plus) << "pressed again on return";
    f.drag(card, off);
    f.release(card, off);
    f.endUndoStep();
    EXPECT_EQ(f.stored().current, 1);
    EXPECT_EQ(f.stored().x, 40) << "moved less than 8 points";

    // Minus at the floor stores nothing and adds no step.
    const int steps = f.undo().stepCount();
    f.click(card, card.layout().minus.center());
    f.click(card, card.layout().minus.center());
    EXPECT_EQ(f.stored().current, 0);
    EXPECT_EQ(f.undo().stepCount(), steps + 1);
}

TEST(FloatingProgressViewPointerTest, APressPastItsThresholdMovesTheCard)
{
    ProgressCardFixture f;
    FloatingProgressView &card = f.place(ProgressCardFixture::card(0, 100, 40, 60));
    const QPointF plus = card.layout().plus.center();
    // Counted from here because the stack is shared by the whole process: a move must push one
    // cursor and pop it again.
    const int pushes = CursorStack::pushCount();

    // A control needs 8 points; the card follows the pointer once past them.
    const QPoint start = ProgressCardFixture::at(card, plus);
    f.press(card, plus);
    f.drag(start + QPoint(7, 0));
    EXPECT_FALSE(card.isDragging());
    f.drag(start + QPoint(8, 0));
    EXPECT_TRUE(card.isDragging());
    EXPECT_TRUE(card.isSelected()) << "a moved card is selected";
    EXPECT_EQ(CursorStack::pushCount(), pushes + 1);
    // The frame starts 6 points left of the record's x, at 34 for 40. The card moves by the full 8
    // points, so the distance used up by the threshold is not lost.
    EXPECT_EQ(card.frame().minX(), 34 + 8);
    // One second is well beyond the 0.4 s wait, so a hold that was still alive would have counted
    // by now.
    f.scheduler.advanceSeconds(1);
    EXPECT_EQ(f.stored().current, 0) << "the held plus gave way to the move";
    f.drag(start + QPoint(30, 10));
    f.release(start + QPoint(30, 10));
    f.endUndoStep();
    // The record follows the total distance from the press, not the sum of the drags: 40 + 30 = 70
    // and 60 + 10 = 70.
    EXPECT_EQ(f.stored().x, 70);
    EXPECT_EQ(f.stored().y, 70);
    EXPECT_EQ(f.stored().current, 0);
    EXPECT_EQ(f.undo().undoActionName(), u"Move Progress"_s);
    EXPECT_EQ(CursorStack::pushCount(), pushes);

    // The body moves after 4 points.
    const QPoint body = ProgressCardFixture::at(card, {100, 120});
    f.press(card, {100, 120});
    // Three points are still a click and the fourth makes it a move, half of what a control asks
    // for.
    f.drag(body + QPoint(0, 3));
    EXPECT_FALSE(card.isDragging());
    f.drag(body + QPoint(0, 4));
    EXPECT_TRUE(card.isDragging());
    f.release(body + QPoint(0, 4));
}

TEST(FloatingProgressViewPointerTest, TheActivationClickSelectsNothingButDragsAndCtrlTogglesTheGroup)
{
    ProgressCardFixture f;
    FloatingProgress first = ProgressCardFixture::card(0, 100, 40, 40);
    FloatingProgress second = ProgressCardFixture::card(0, 100, 40, 200);
    f.slot.reload({first, second});
    // Closed so that loading the two cards is not part of a step that the test makes later.
    f.endUndoStep();
    FloatingProgressView &card = *f.slot.view(first.id);
    const QPointF plus = card.layout().plus.center();

    // The press that brings the note forward: its number is the one the hit router marks.
    const QPoint at = ProgressCardFixture::at(card, plus);
    QMouseEvent press(QEvent::MouseButtonPress, at, f.viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, {});
    // The number that marks the press is its timestamp, so the event is built by hand with a known
    // one and the mark is set before it is sent.
    press.setTimestamp(4242);
    FloatingObjectsProcessState::setFirstMouseEventNumber(4242);
    QApplication::sendEvent(f.viewport(), &press);
    EXPECT_FALSE(card.isSelected());
    EXPECT_EQ(card.pressedZone(), std::nullopt);
    // 12 points are past the threshold of a control, and the press was on plus.
    f.drag(at + QPoint(0, 12));
    EXPECT_TRUE(card.isDragging()) << "dragging from it still moves the card";
    f.release(at + QPoint(0, 12));
    // The mark belongs to the process. It is cleared so that the clicks below count as ordinary
    // ones.
    FloatingObjectsProcessState::setFirstMouseEventNumber(std::nullopt);
    EXPECT_EQ(f.stored().current, 0);

    // Ctrl-click on plus joins the group and steps nothing; again takes it out.
    f.hosting.select(second.id);
    // The drag has moved the card 12 points down, so this point is now 12 above the centre of
    // plus, still within its 15.
    QTest::mouseClick(f.viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    EXPECT_EQ(floatingMultiSelectedIDs(*f.view), (QSet<QUuid>{first.id, second.id}));
    QTest::mouseClick(f.viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    // Sends the key's release as well, so the held Ctrl does not stay behind after the clicks.
    QTest::keyRelease(f.viewport(), Qt::Key_Control);
    EXPECT_EQ(floatingMultiSelectedIDs(*f.view), QSet<QUuid>{second.id});
    EXPECT_EQ(f.slot.records().first().current, 0);
}

TEST(FloatingProgressViewPointerTest, HoldingPlusRepeatsOnItsTimelineAsOneStep)
{
    ProgressCardFixture f;
    FloatingProgressView &card = f.place(ProgressCardFixture::card(0, 100));
    const QPointF plus = card.layout().plus.center();
    f.press(card, plus);

    f.scheduler.advanceSeconds(0.4);
    // Stops 1 ms short of the first repeat and then takes that last millisecond, which pins the
    // moment from both sides.
    f.scheduler.advanceSeconds(1.0 / 12 - 0.001);
    EXPECT_EQ(card.scrubValue(), std::nullopt) << "not before 0.4 s + 1/12 s";
    f.scheduler.advanceSeconds(0.001);
    EXPECT_EQ(card.scrubValue(), 1);
    EXPECT_EQ(f.haptics.alignments, 1);
    // The first repeat has already happened, so 23 more bring the count to 24. After that the pace
    // doubles.
    for (int repeat = 2; repeat <= 24; ++repeat)
        f.scheduler.advanceSeconds(1.0 / 12);
    EXPECT_EQ(card.scrubValue(), 24) << "24 repeats 1/12 s apart";
    f.scheduler.advanceSeconds(1.0 / 24);
    EXPECT_EQ(card.scrubValue(), 25) << "then 1/24 s apart";
    // Ten seconds at 24 repeats a second would add 240. The value is held at the goal of 100
    // instead.
    f.scheduler.advanceSeconds(10);
    EXPECT_EQ(card.scrubValue(), 100) << "it stops at the goal";
    EXPECT_EQ(f.stored().current, 0) << "nothing stored while held";

    const int steps = f.undo().stepCount();
    // The whole hold, however many repeats it had, is written at release as one change from 0 to
    // 100.
    f.release(card, plus);
    f.endUndoStep();
    EXPECT_EQ(f.stored().current, 100);
    EXPECT_EQ(f.undo().stepCount(), steps + 1);
    EXPECT_EQ(f.undo().undoActionName(), u"Increase Progress"_s);
    EXPECT_EQ(card.scrubValue(), std::nullopt);

    // Holding minus, then sliding off the button, keeps what was counted at once.
    const QPointF minus = card.layout().minus.center();
    f.press(card, minus);
    // Three repeats down from 100 give 97.
    f.scheduler.advanceSeconds(0.4 + 3.0 / 12);
    EXPECT_EQ(card.scrubValue(), 97);
    f.drag(card, minus + QPointF(2, 2));
    EXPECT_EQ(card.scrubValue(), 97) << "moving within the button keeps repeating";
    // 30 points below the centre is outside the button, so the hold ends and stores its 97 before
    // the mouse is released.
    f.drag(card, minus + QPointF(0, 30));
    EXPECT_EQ(f.stored().current, 97);
    f.release(card, minus + QPointF(0, 30));
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), u"Decrease Progress"_s);

    // A tick that finds the button up ends the hold and stores it.
    f.press(card, minus);
    f.scheduler.advanceSeconds(0.4 + 1.0 / 12);
    // Acts as if the release had been lost. The next repeat asks for the button's state first, so
    // it stores 96 and does not count on to 95.
    f.leftButtonDown = false;
    f.scheduler.advanceSeconds(1.0 / 12);
    EXPECT_EQ(f.stored().current, 96);
    EXPECT_EQ(card.scrubValue(), std::nullopt);
    f.release(card, minus);
}

TEST(FloatingProgressViewPointerTest, AScrubLandsOnTheStepGridWithinZeroAndTheGoal)
{
    ProgressCardFixture f;
    FloatingProgress record = ProgressCardFixture::card(20, 100);
    // Negative amounts are allowed here to show further down that the bar still stops at 0.
    record.allowsNegative = true;
    record.step = 5;
    FloatingProgressView &card = f.place(record);
    const QRectF bar = card.layout().bar;
    const double y = bar.center().y();

    // A press on the empty track right of the fill jumps there and stores it on release.
    f.press(card, {bar.left() + 0.62 * bar.width(), y});
    EXPECT_EQ(card.scrubValue(), 60);
    f.release(card, {bar.left() + 0.62 * bar.width(), y});
    f.endUndoStep();
    EXPECT_EQ(f.stored().current, 60);
    EXPECT_EQ(f.undo().undoActionName(), u"Set Amount"_s);

    // Grabbing the fill's end and letting go without moving stores nothing.
    const int steps = f.undo().stepCount();
    // The fill ends at 60 %, so this press takes hold of it where it is. The shown value starts at
    // the stored 60, and releasing it makes no change to undo.
    const QPointF end(bar.left() + 0.6 * bar.width(), y);
    f.press(card, end);
    EXPECT_EQ(card.scrubValue(), 60);
    f.release(card, end);
    f.endUndoStep();
    EXPECT_EQ(f.undo().stepCount(), steps);

    // Dragged: Alt leaves the grid for any whole number, past the bar gives the goal exactly,
    // left of it 0 though negatives are allowed.
    f.press(card, end);
    // 43 lies nearer to 45 than to 40. With Alt held, the same point gives 43 itself.
    f.drag(card, {bar.left() + 0.43 * bar.width(), y});
    EXPECT_EQ(card.scrubValue(), 45);
    f.drag(card, {bar.left() + 0.43 * bar.width(), y}, Qt::AltModifier);
    EXPECT_EQ(card.scrubValue(), 43);
    f.drag(card, {bar.right() + 40, y});
    EXPECT_EQ(card.scrubValue(), 100);
    EXPECT_EQ(card.displayedFraction(), 1);
    f.drag(card, {bar.left() - 40, y});
    EXPECT_EQ(card.scrubValue(), 0);
    f.release(card, {bar.left() - 40, y});
    EXPECT_EQ(f.stored().current, 0);

    // A goal that is not a multiple of the step is still reached past the bar's end.
    record = f.stored();
    // The multiples of 5 around this goal are 95 and 100, so rounding alone would miss 97. Past
    // the bar's end the goal itself is taken.
    record.target = 97;
    f.hosting.update(record, u"Set Goal"_s);
    f.press(card, {bar.left() + 10, y});
    f.drag(card, {bar.right() + 20, y});
    f.release(card, {bar.right() + 20, y});
    EXPECT_EQ(f.stored().current, 97);
}

TEST(FloatingProgressViewPointerTest, ScrubHapticsTickByWholePercentAndOnceAtTheGoal)
{
    ProgressCardFixture f;
    FloatingProgress record = ProgressCardFixture::card(0, 100);
    FloatingProgressView &card = f.place(record);
    const QRectF bar = card.layout().bar;
    const double y = bar.center().y();

    // The jump crosses thirty whole percents at once but gives one tick, since a pointer event
    // ticks at most once.
    f.press(card, {bar.left() + bar.width() * 0.3, y});
    EXPECT_EQ(f.haptics.alignments, 1) << "0 % to 30 %";
    // 0.4 points of a bar 256 wide is less than 0.2 %, so the value stays at 30.
    f.drag(card, {bar.left() + bar.width() * 0.3 + 0.4, y});
    EXPECT_EQ(f.haptics.alignments, 1) << "the same value: nothing";
    f.drag(card, {bar.right() + 5, y});
    EXPECT_EQ(f.haptics.levelChanges, 1);
    f.release(card, {bar.right() + 5, y});
    EXPECT_EQ(f.haptics.levelChanges, 1) << "none again at release";
    EXPECT_EQ(card.celebrationGlow(), 1) << "the goal reached from below glows";

    record = f.stored();
    record.hapticsEnabled = false;
    record.current = 0;
    f.hosting.update(record, u"Toggle Haptics"_s);
    // The counters are set back to zero, so the last check sees this scrub and not the one before.
    f.haptics = {};
    f.press(card, {bar.left() + bar.width() * 0.5, y});
    f.drag(card, {bar.right() + 5, y});
    f.release(card, {bar.right() + 5, y});
    EXPECT_EQ(f.haptics.alignments + f.haptics.levelChanges, 0);
}

TEST(FloatingProgressViewPointerTest, AChangeFromElsewhereOrARemovalEndsAScrubUnstored)
{
    ProgressCardFixture f;
    FloatingProgress record = ProgressCardFixture::card(10, 100);
    FloatingProgressView &card = f.place(record);
    const QRectF bar = card.layout().bar;
    const double y = bar.center().y();

    // Only the title changes: the scrub goes on.
    f.press(card, {bar.left() + bar.width() / 2, y});
    // The stored record still holds 10, as the 50 of the scrub lives in the card. Updating from it
    // therefore changes the title and leaves the amount alone.
    FloatingProgress renamed = f.stored();
    renamed.title = u"Pages"_s;
    f.hosting.update(renamed, u"Rename Progress"_s);
    EXPECT_EQ(card.scrubValue(), 50);
    // The amount changes (an undo, another window): the scrub ends, its value unstored.
    FloatingProgress counted = f.stored();
    counted.current = 30;
    f.hosting.update(counted, u"Set Amount"_s);
    EXPECT_EQ(card.scrubValue(), std::nullopt);
    // The scrub is already over, so this release has nothing to store and the 30 from elsewhere
    // stays.
    f.release(card, {bar.left() + bar.width() / 2, y});
    EXPECT_EQ(f.stored().current, 30);
    f.endUndoStep();

    // Removed during a hold: nothing stored, no cursor left pushed.
    const int pushes = CursorStack::pushCount();
    const QPointF plus = card.layout().plus.center();
    f.press(card, plus);
    // Two repeats after the wait take the shown value from 30 to 32.
    f.scheduler.advanceSeconds(0.4 + 2.0 / 12);
    EXPECT_EQ(card.scrubValue(), 32);
    // Worked out before the removal, because the position is derived from the card and there will
    // be none to ask afterwards.
    const QPoint releaseAt = ProgressCardFixture::at(card, plus);
    f.slot.apply({}, u"Delete Progress"_s);
    f.leftButtonDown = false;
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, releaseAt);
    f.endUndoStep();
    EXPECT_EQ(CursorStack::pushCount(), pushes);
    // The card comes back with 30: the 32 that the hold had reached was not written on the way
    // out.
    f.undo().undo();
    EXPECT_EQ(f.stored().current, 30);
}

TEST(FloatingProgressViewPointerTest, TheMenuOpensFromTheGearOrARightClickOnlyOnce)
{
    ProgressCardFixture f;
    FloatingProgressView &card = f.place(ProgressCardFixture::card(0, 100));
    f.click(card, card.layout().gear.center());
    ASSERT_TRUE(card.isMenuOpen());
    ASSERT_TRUE(card.openMenu());
    QMenu *first = card.openMenu();
    const QPoint at = ProgressCardFixture::at(card, {100, 120});
    // Sent to the viewport and not to the card, so it takes the same route as a right click from
    // the user. The same event is sent again further down.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, f.viewport()->mapToGlobal(at));
    QApplication::sendEvent(f.viewport(), &rightClick);
    EXPECT_EQ(card.openMenu(), first) << "no second menu";
    first->close();
    EXPECT_FALSE(card.isMenuOpen());

    // Right after a hold, a right click opens it.
    const QPointF plus = card.layout().plus.center();
    f.press(card, plus);
    // 0.5 s is just past 0.4 + 1/12, about 0.483 s, so the hold has begun to repeat when it is
    // released.
    f.scheduler.advanceSeconds(0.5);
    f.release(card, plus);
    QApplication::sendEvent(f.viewport(), &rightClick);
    EXPECT_TRUE(card.isMenuOpen());
    EXPECT_TRUE(card.isSelected());
    card.openMenu()->close();
}

TEST(FloatingProgressViewPointerTest, ACardLeadsTheMultiSelectionItIsMovedIn)
{
    ProgressCardFixture f;
    const FloatingProgress first = ProgressCardFixture::card(0, 100, 40, 40);
    const FloatingProgress second = ProgressCardFixture::card(0, 100, 40, 200);
    f.slot.reload({first, second});
    // Loading must not share a step with the move, or the undo at the end would take the cards
    // away too.
    f.endUndoStep();
    FloatingProgressView &leader = *f.slot.view(first.id);
    // The start is fixed here in viewport coordinates. The card moves during the drag, so a point
    // asked from it later would have shifted along.
    const QPoint body = ProgressCardFixture::at(leader, {100, 120});
    QTest::mouseClick(f.viewport(), Qt::LeftButton, Qt::ControlModifier, body);
    QTest::mouseClick(f.viewport(), Qt::LeftButton, Qt::ControlModifier,
                      ProgressCardFixture::at(*f.slot.view(second.id), {100, 120}));
    QTest::keyRelease(f.viewport(), Qt::Key_Control);
    ASSERT_EQ(floatingMultiSelectedIDs(*f.view).size(), 2);

    f.press(leader, {100, 120});
    // The first drag passes the 4 points of the body and starts the move; the second carries it on
    // to the final distance.
    f.drag(body + QPoint(15, 5));
    f.drag(body + QPoint(30, 10));
    f.release(body + QPoint(30, 10));
    f.endUndoStep();
    EXPECT_EQ(f.slot.records()[0].x, 70);
    EXPECT_EQ(f.slot.records()[0].y, 50);
    // The second card was not under the pointer but moves by the same 30 and 10: from 40, 200 to
    // 70, 210.
    EXPECT_EQ(f.slot.records()[1].x, 70) << "the other card followed";
    EXPECT_EQ(f.slot.records()[1].y, 210);
    f.undo().undo();
    EXPECT_EQ(f.slot.records(), (QList<FloatingProgress>{first, second})) << "one step";
}
