/*
 * Drives a placed progress card with simulated mouse and key input and checks what reaches the
 * stored record. The first test takes a title edit to each of its ends: Return, an emptied text,
 * Escape and a click elsewhere on the card. The second leaves a bar scrub, a button hold and a
 * title edit unfinished and lets finishFloatingObjectEdits end them. Undo names and counts are
 * read after endUndoStep has closed the step being collected.
 */
#include "ProgressCardFixture.h"
#include "editor/textview/reach/TextViewObjectCommands.h"
#include "widgets/InlineTitleEditor.h"

using namespace Qt::StringLiterals;

TEST(FloatingProgressViewTitleTest, RenamingStoresWhatTheEditorEndsWith)
{
    ProgressCardFixture f;
    FloatingProgress record = ProgressCardFixture::card(0, 100);
    record.title = u"Pages"_s;
    FloatingProgressView &card = f.place(record);

    // A click on the title opens the editor over it, the title selected.
    f.click(card, card.layout().title.topLeft() + QPointF(4, 10));
    InlineTitleEditor *editor = card.titleEditor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), u"Pages"_s);
    EXPECT_EQ(editor->selectedText(), u"Pages"_s);
    QTest::keyClicks(editor, u"Chapters"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(card.titleEditor(), nullptr);
    EXPECT_EQ(f.stored().title, u"Chapters"_s);
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), u"Rename Progress"_s);

    // The same text adds no step; an empty one removes the title.
    const int steps = f.undo().stepCount();
    card.beginTitleEditing();
    QTest::keyClick(card.titleEditor(), Qt::Key_Return);
    f.endUndoStep();
    EXPECT_EQ(f.undo().stepCount(), steps);
    card.beginTitleEditing();
    // Opening the editor selects the whole title, so one Delete empties it; the empty text is then
    // stored as no title, not as an empty string.
    QTest::keyClick(card.titleEditor(), Qt::Key_Delete);
    QTest::keyClick(card.titleEditor(), Qt::Key_Return);
    EXPECT_EQ(f.stored().title, std::nullopt);

    // Escape keeps the old title; a click on the card stores the trimmed text.
    card.beginTitleEditing();
    QTest::keyClicks(card.titleEditor(), u"Lost"_s);
    QTest::keyClick(card.titleEditor(), Qt::Key_Escape);
    EXPECT_EQ(f.stored().title, std::nullopt);
    card.beginTitleEditing();
    QTest::keyClicks(card.titleEditor(), u"  Laps  "_s);
    f.click(card, {100, 120});
    EXPECT_EQ(card.titleEditor(), nullptr);
    EXPECT_EQ(f.stored().title, u"Laps"_s);
}

TEST(FloatingProgressViewTitleTest, SweepingTheNotesEditsLandsEveryHoldScrubAndRename)
{
    ProgressCardFixture f;
    FloatingProgressView &card = f.place(ProgressCardFixture::card(10, 100));
    const QRectF bar = card.layout().bar;
    // Half of the bar on a target of 100 gives 50, which replaces the starting 10 instead of
    // adding to it.
    f.press(card, {bar.left() + bar.width() * 0.5, bar.center().y()});
    EXPECT_EQ(card.scrubValue(), 50);
    finishFloatingObjectEdits(*f.view, true, false);
    EXPECT_EQ(card.scrubValue(), std::nullopt);
    EXPECT_EQ(f.stored().current, 50);
    f.release(card, {bar.left() + bar.width() * 0.5, bar.center().y()});
    EXPECT_EQ(f.stored().current, 50) << "the release finds nothing left to store";

    const QPointF plus = card.layout().plus.center();
    f.press(card, plus);
    // The manual clock makes the hold exact: after about 0.57 seconds with the button down, 50 has
    // become 52.
    f.scheduler.advanceSeconds(0.4 + 2.0 / 12);
    finishFloatingObjectEdits(*f.view, true, false);
    EXPECT_EQ(f.stored().current, 52);
    // A hold still running would go on adding during this second.
    f.scheduler.advanceSeconds(1);
    EXPECT_EQ(f.stored().current, 52) << "the hold ended";
    f.release(card, plus);

    card.beginTitleEditing();
    QTest::keyClicks(card.titleEditor(), u"Reps"_s);
    finishFloatingObjectEdits(*f.view, true, true);
    EXPECT_EQ(f.stored().title, u"Reps"_s);
    EXPECT_EQ(card.titleEditor(), nullptr);
}
