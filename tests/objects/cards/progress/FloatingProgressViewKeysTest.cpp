/*
 * Checks the keys of a progress card, both when the card has the focus and when the note's text
 * has it and the card is selected. In the second case the text editor offers its keys to the
 * selected card first and takes them itself once nothing is selected. The keys end up in the same
 * record changes as the buttons, so the tests read the stored amount, the undo name and the value
 * shown during a hold. Holds and pulses run on the fixture's scheduler, which has to be advanced
 * for them to progress.
 */
#include "ProgressCardFixture.h"

using namespace Qt::StringLiterals;

TEST(FloatingProgressViewKeysTest, TheCardsKeysStepSetAndDelete)
{
    ProgressCardFixture f;
    FloatingProgressView &card = f.place(ProgressCardFixture::card(0, 25));
    card.setFocus();
    ASSERT_TRUE(card.hasFocus());

    QTest::keyClick(&card, Qt::Key_Up);
    EXPECT_EQ(f.stored().current, 1);
    QTest::keyClick(&card, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(f.stored().current, 11) << "Shift: ten steps";
    // From 11 the first press gives 21. The second would give 31 and is cut to the goal of 25.
    QTest::keyClick(&card, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(&card, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(f.stored().current, 25) << "held at the goal";
    QTest::keyClick(&card, Qt::Key_Down);
    EXPECT_EQ(f.stored().current, 24);
    QTest::keyClick(&card, Qt::Key_Equal);
    EXPECT_EQ(f.stored().current, 25) << "= acts as +";
    // The event is built by hand because the typographic minus has no key code here: the card has
    // to recognise it by its text.
    QKeyEvent minusSign(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, u"\u2212"_s);
    QApplication::sendEvent(&card, &minusSign);
    EXPECT_EQ(f.stored().current, 24) << "the minus sign acts as -";
    // The pulse of the last step has to run out first. Otherwise the check after Home and End
    // could not tell an old pulse from a new one.
    f.scheduler.advanceSeconds(FloatingProgressView::pulseSeconds);
    QTest::keyClick(&card, Qt::Key_Home);
    EXPECT_EQ(f.stored().current, 0);
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), u"Set Amount"_s);
    QTest::keyClick(&card, Qt::Key_End);
    EXPECT_EQ(f.stored().current, 25);
    EXPECT_EQ(card.valuePulse(), 1) << "Home and End store without feedback";

    QTest::keyClick(&card, Qt::Key_Delete);
    EXPECT_TRUE(f.slot.records().isEmpty());
}

TEST(FloatingProgressViewKeysTest, TheNotesTextOffersTypedKeysToTheSelectedCardFirst)
{
    ProgressCardFixture f;
    FloatingProgressView &card = f.place(ProgressCardFixture::card(5, 100));
    const QString before = textEditOf(*f.view).toPlainText();
    f.hosting.select(card.progressID());
    textEditOf(*f.view).setFocus();
    // The three characters count 5 to 6, 7 and back to 6, so the typed keys act one by one and in
    // order.
    QTest::keyClicks(&textEditOf(*f.view), u"++-"_s);
    EXPECT_EQ(f.stored().current, 6);
    QTest::keyClick(&textEditOf(*f.view), Qt::Key_End);
    EXPECT_EQ(f.stored().current, 100);
    EXPECT_EQ(textEditOf(*f.view).toPlainText(), before) << "nothing reached the text";

    // Once the card is not selected, the text takes the key.
    f.hosting.select(std::nullopt);
    QTest::keyClicks(&textEditOf(*f.view), u"+"_s);
    EXPECT_EQ(f.stored().current, 100);
    EXPECT_EQ(textEditOf(*f.view).toPlainText(), before + u"+"_s)
        << "unselected, the text takes it";
}

TEST(FloatingProgressViewKeysTest, EscapeDropsAHoldAndReturnAsksForTheAmount)
{
    ProgressCardFixture f;
    FloatingProgressView &card = f.place(ProgressCardFixture::card(5, 100));
    const QPointF plus = card.layout().plus.center();
    f.press(card, plus);
    // A held button waits 0.4 s and then repeats every 1/12 s, so three repeats have taken the
    // shown value from 5 to 8 while the record still says 5.
    f.scheduler.advanceSeconds(0.4 + 3.0 / 12);
    EXPECT_EQ(card.scrubValue(), 8);
    card.setFocus();
    QTest::keyClick(&card, Qt::Key_Escape);
    EXPECT_EQ(card.scrubValue(), std::nullopt);
    // The release comes after Escape and over the button, yet it neither stores the 8 nor counts
    // as a click, which would have given 6.
    f.release(card, plus);
    EXPECT_EQ(f.stored().current, 5) << "the value went back to the record";

    // The script has to exist before Return is pressed, since the prompt is answered while
    // keyClick is still running: the very next line finds it finished.
    FormPanelScript script({FormPanelScript::typeAndConfirm(u"Set Amount"_s, u"42"_s)});
    card.setFocus();
    QTest::keyClick(&card, Qt::Key_Return);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(f.stored().current, 42);
}

TEST(FloatingProgressViewKeysTest, TheSelectedCardTakesItsKeysFromTheNotesText)
{
    ProgressCardFixture f;
    FloatingProgressView &card = f.place(ProgressCardFixture::card(5, 100));
    // This point is on the card's body, clear of its controls, so the click selects the card and
    // changes no amount.
    f.click(card, {10, 120});
    ASSERT_EQ(f.slot.selectedID(), card.progressID());
    ASSERT_TRUE(textEditOf(*f.view).hasFocus()) << "the press gave the keyboard to the text";
    // The arrow keys could also move a selected object, so the frame is kept to show afterwards
    // that they were used for stepping.
    const Rect frame = card.frame();

    QTest::keyClick(&textEditOf(*f.view), Qt::Key_Up);
    EXPECT_EQ(f.stored().current, 6);
    QTest::keyClick(&textEditOf(*f.view), Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(f.stored().current, 16);
    QTest::keyClick(&textEditOf(*f.view), Qt::Key_Down);
    EXPECT_EQ(f.stored().current, 15);
    EXPECT_EQ(card.frame(), frame) << "stepped, not nudged";

    // Escape first drops the hold and leaves the card selected; a second one deselects.
    const QPointF plus = card.layout().plus.center();
    f.press(card, plus);
    // Three repeats after the 0.4 s wait take the shown value from 15 to 18.
    f.scheduler.advanceSeconds(0.4 + 3.0 / 12);
    ASSERT_EQ(card.scrubValue(), 18);
    QTest::keyClick(&textEditOf(*f.view), Qt::Key_Escape);
    EXPECT_EQ(card.scrubValue(), std::nullopt);
    EXPECT_EQ(f.slot.selectedID(), card.progressID());
    f.release(card, plus);
    EXPECT_EQ(f.stored().current, 15) << "the value went back to the record";
    QTest::keyClick(&textEditOf(*f.view), Qt::Key_Escape);
    EXPECT_EQ(f.slot.selectedID(), std::nullopt);

    // The second Escape took the selection away, and without one Return would go to the text
    // instead of opening the prompt.
    f.hosting.select(card.progressID());
    FormPanelScript script({FormPanelScript::typeAndConfirm(u"Set Amount"_s, u"42"_s)});
    QTest::keyClick(&textEditOf(*f.view), Qt::Key_Return);
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(f.stored().current, 42);
}
