/*
 * Checks redacted text in the editor: hiding a range, showing it for a while on a click, and
 * taking the redaction away. Hiding is stored as the Blackout attribute on the characters and
 * delivered as an edit, while revealing is a passing state of the view that runs on the fixture's
 * manual clock. Further edits end a reveal and drop redactions that cover nothing but spaces.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/formatting/RedactionReveal.h"
#include "editor/textview/MirvoTextView.h"

#include <gtest/gtest.h>

TEST(RedactionTest, AClickRevealsARedactedRunForAWhileWithoutMovingTheCaret)
{
    EditorFixture f(QStringLiteral("my secret pin"));
    // Covers "secret", characters 3 to 8, and leaves the caret behind it at 9.
    f.view()->redactionReveal().applyBlackout(TextRange{3, 6});
    EXPECT_EQ(f.view()->selectedRange(), (TextRange{9, 0}));
    EXPECT_TRUE(f.has(5, TextAttribute::Blackout));
    f.scheduler.advanceSeconds(0.2);
    EXPECT_EQ(f.deliveries.size(), 1) << "redacting is an edit of the note";

    QTest::mouseClick(f.view()->viewport(), Qt::LeftButton, {}, characterPoint(*f.view(), 5));
    EXPECT_EQ(f.view()->redactionReveal().currentRevealedBlackoutRange(), (TextRange{3, 6}));
    EXPECT_EQ(f.view()->selectedRange(), (TextRange{9, 0}));
    // About 0.22 s to show, 3.5 s shown, 0.28 s to hide again.
    f.scheduler.advanceSeconds(3.5);
    // The run begins to hide after 0.22 + 3.5 = 3.72 s, so it is still revealed at 3.5 s. At 4.5 s
    // the full 4.00 s are over.
    EXPECT_TRUE(f.view()->redactionReveal().currentRevealedBlackoutRange());
    f.scheduler.advanceSeconds(1);
    EXPECT_FALSE(f.view()->redactionReveal().currentRevealedBlackoutRange());

    // A click with a modifier held is an ordinary click.
    QTest::mouseClick(f.view()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                      characterPoint(*f.view(), 5));
    EXPECT_FALSE(f.view()->redactionReveal().currentRevealedBlackoutRange());
}

TEST(RedactionTest, TypingHidesTheRevealedRunAtOnce)
{
    EditorFixture f(QStringLiteral("code 1234 end"));
    f.view()->redactionReveal().applyBlackout(TextRange{5, 4});
    QTest::mouseClick(f.view()->viewport(), Qt::LeftButton, {}, characterPoint(*f.view(), 6));
    ASSERT_TRUE(f.view()->redactionReveal().currentRevealedBlackoutRange());
    // The caret goes to the end, away from "1234", so the new character at index 13 must not take
    // over the redaction either.
    f.caret(13);
    f.type(QStringLiteral("!"));
    EXPECT_FALSE(f.view()->redactionReveal().currentRevealedBlackoutRange());
    EXPECT_FALSE(f.has(13, TextAttribute::Blackout));
}

TEST(RedactionTest, RedactionOfWhiteSpaceAloneIsDroppedAtTheNextEdit)
{
    EditorFixture f(QStringLiteral("a   b"));
    f.view()->redactionReveal().applyBlackout(TextRange{1, 3});
    // The edit is made behind the "b", outside the redacted spaces 1 to 3: the cleaning covers
    // more than the edited place.
    f.caret(5);
    f.type(QStringLiteral("c"));
    EXPECT_FALSE(f.has(2, TextAttribute::Blackout));
}

TEST(RedactionTest, RemovingRedactionKeepsTheUsersHighlights)
{
    EditorFixture f(QStringLiteral("marked black plain"));
    const auto paint = [&f](const TextRange &range, const QColor &colour) {
        QTextCursor cursor(f.view()->document());
        cursor.setPosition(int(range.location));
        cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
        QTextCharFormat background;
        background.setBackground(colour);
        // Merging changes the background and leaves the other properties of the characters as they
        // are.
        cursor.mergeCharFormat(background);
    };
    paint(TextRange{0, 6}, Qt::yellow);
    paint(TextRange{7, 5}, Qt::black);
    f.view()->redactionReveal().applyBlackout(TextRange{0, 18});
    f.view()->redactionReveal().removeBlackout(TextRange{0, 18});

    // One character from each word: the yellow one, the black one and the plain one.
    for (const qsizetype index : {0, 8, 14}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(f.has(index, TextAttribute::Blackout));
    }
    // The yellow was there before the redaction and has to come back from under it.
    EXPECT_EQ(f.formatAt(2).background().color(), QColor(Qt::yellow));
    EXPECT_FALSE(f.has(8, TextAttribute::BackgroundColor)) << "black stood for redaction";
    EXPECT_EQ(noteHistory(*f.view()).undoActionName(), QStringLiteral("Remove Redaction"));
}
