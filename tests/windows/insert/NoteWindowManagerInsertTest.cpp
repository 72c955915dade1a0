/*
 * Runs the insert commands that ask no file or folder panel and checks the text, the selection,
 * the undo steps and the stored objects. Text such as emoji and templates goes in at the selection
 * of the note's live text view, while stickers, shapes and embeds become records of the note. The
 * commands find that view through the note's window, so a note without one gets nothing. Tests let
 * the open undo step close between inserts, which keeps each insert a step of its own.
 */
#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "editor/footnotes/FootnoteController.h"
#include "editor/formatting/TextFormats.h"
#include "editor/textview/reach/TextViewFootnotes.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewSelection.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/note/NoteLimit.h"
#include "model/tables/FloatingTableTemplate.h"
#include "objects/footnotes/FootnotePopoverPresenter.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "widgets/pickers/EmojiStickerPickerCoordinator.h"
#include "windows/insert/NoteInserts.h"

#include <QtGui/QTextCursor>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;

namespace {

class NoteWindowManagerInsertTest : public WindowsFixture
{
protected:
    // Seeds a single note, starts the desktop and returns the note's text view. It seeds and
    // starts everything itself, so call it once per test; tests that need further notes do these
    // steps on their own. The reference holds only while the note's window stays open.
    MirvoTextView &open(const QString &text)
    {
        record = note(text, {100, 200, 330, 480});
        seedNotes({record});
        startDesktop();
        MirvoTextView *textView = desktop->noteTextView(record.id);
        // EXPECT is used because the ASSERT macros work only in functions that return void.
        EXPECT_TRUE(textView);
        return *textView;
    }

    NoteRecord record;
};

// One visible flag made of two characters, each a surrogate pair, so it counts as four UTF-16 code
// units. The thumbs up below counts as two. Text positions in these tests use such units.
const QString flag = u"\U0001F1EB\U0001F1F7"_s;
const QString thumbsUp = u"\U0001F44D"_s;

} // namespace

TEST_F(NoteWindowManagerInsertTest, AnEmojiReplacesTheSelectionAsOneStepAndTheCaretFollowsIt)
{
    MirvoTextView &textView = open(u"hello world"_s);
    // Offset 6 with length 5 selects "world", which the emoji must replace.
    setSelectedRange(textView, {6, 5});
    letTheUndoStepClose();

    // Just the emoji is taken from the string; the letters and spaces around it are dropped.
    desktop->room<NoteInserts>().insertEmoji(u"a " + flag + u" b", record.id);
    EXPECT_EQ(textEditOf(textView).toPlainText(), u"hello " + flag);
    EXPECT_EQ(selectedRange(textView), (TextRange{6 + 4, 0})) << "a flag is four code units";
    letTheUndoStepClose();

    // Picks go in one after another at the moving caret.
    desktop->room<NoteInserts>().insertEmoji(u"no emoji here"_s, record.id);
    // A string without an emoji still inserts one, U+1F642, and it lands behind the flag because
    // the caret moved there.
    EXPECT_EQ(textEditOf(textView).toPlainText(), u"hello " + flag + u"\U0001F642");
    letTheUndoStepClose();

    const NoteHistoryDriver undo(*noteUndo(textView));
    EXPECT_EQ(undo.undoActionName(), u"Insert Emoji"_s);
    // Two undos for two inserts bring back "world" as well. As nothing is left to undo afterwards,
    // removing the selection was no step of its own.
    undo.undo();
    undo.undo();
    EXPECT_EQ(textEditOf(textView).toPlainText(), u"hello world"_s);
    EXPECT_FALSE(undo.canUndo());
}

TEST_F(NoteWindowManagerInsertTest, AnEmojiTypedInsideALinkCarriesNoLink)
{
    MirvoTextView &textView = open(u"see docs here"_s);
    QTextCursor cursor(textEditOf(textView).document());
    // Positions 4 to 8 cover "docs", and the caret set below at 6 stands between "do" and "cs",
    // with link text on both sides.
    cursor.setPosition(4);
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    QTextCharFormat link;
    TextFormats::set(link, TextAttribute::Link, u"https://example.org/"_s);
    cursor.mergeCharFormat(link);
    setSelectedRange(textView, {6, 0});
    ASSERT_TRUE(TextFormats::has(TextFormats::formatAt(*textEditOf(textView).document(), 6),
                                 TextAttribute::Link));

    desktop->room<NoteInserts>().insertEmoji(thumbsUp, record.id);
    ASSERT_EQ(textEditOf(textView).toPlainText(), u"see do" + thumbsUp + u"cs here");
    // The emoji takes positions 6 and 7. Index 6 therefore reads the emoji's format, and index 8
    // reads the "c" that followed the caret before.
    EXPECT_FALSE(TextFormats::has(TextFormats::formatAt(*textEditOf(textView).document(), 6),
                                  TextAttribute::Link));
    EXPECT_TRUE(TextFormats::has(TextFormats::formatAt(*textEditOf(textView).document(), 8),
                                 TextAttribute::Link))
        << "the rest of the link stays one";
}

TEST_F(NoteWindowManagerInsertTest, ThePickerOpensOnTheNextTurnAndItsPicksGoIntoTheText)
{
    MirvoTextView &textView = open(u"x"_s);
    setSelectedRange(textView, {1, 0});
    EmojiStickerPickerCoordinator &picker = EmojiStickerPickerCoordinator::shared();
    // The request only queues the opening, so the panel must still be missing until runDue.
    desktop->room<NoteInserts>().presentEmojiPicker(record.id, false);
    EXPECT_FALSE(picker.panel()) << "not within the request";
    scheduler.runDue();
    ASSERT_TRUE(picker.panel());
    EXPECT_EQ(picker.hostWindow(), desktop->windowWidget(record.id));
    picker.handlePick(thumbsUp);
    // The picker is shared by the whole process. Left open, it would reach into later tests and
    // spoil the check for no panel below.
    picker.close();
    EXPECT_EQ(textEditOf(textView).toPlainText(), u"x" + thumbsUp);

    // A closed note gets no picker.
    desktop->room<NoteInserts>().presentEmojiPicker(QUuid::createUuid(), false);
    scheduler.runDue();
    EXPECT_FALSE(picker.panel());
}

TEST_F(NoteWindowManagerInsertTest, StickersAndFiguresTakeTheirDefaults)
{
    MirvoTextView &textView = open(u"text"_s);
    // As with an emoji insert, the words around the emoji are dropped and it alone becomes the
    // sticker's text.
    desktop->room<NoteInserts>().insertSticker(u"pick " + thumbsUp, record.id);
    letTheUndoStepClose();
    desktop->room<NoteInserts>().insertShape(record.id, FloatingShapeKind::arrow);
    // The this-> is needed: the new variable's name already hides the fixture's method within its
    // own initializer.
    const QList<FloatingShape> stored = this->stored(record.id).floatingShapes;
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0].text, thumbsUp);
    EXPECT_TRUE(stored[0].stickerBorderEnabled) << "nothing stored: bordered";
    EXPECT_FALSE(stored[0].isBehindText) << "nothing stored: the text wraps around it";
    EXPECT_EQ(stored[1].kind, FloatingShapeKind::arrow);
    EXPECT_EQ(stored[1].width, 150);
    EXPECT_EQ(stored[1].height, 64);
    // The records held by the live object host must equal the stored ones, in the same order, so
    // screen and store agree.
    EXPECT_EQ(FloatingRecords<FloatingShape>::of(floatingObjectHost(textView)), stored);
    letTheUndoStepClose();
    EXPECT_EQ(noteHistory(textView).undoActionName(), u"Insert Shape"_s);
    noteHistory(textView).undo();
    EXPECT_EQ(noteHistory(textView).undoActionName(), u"Insert Sticker"_s);
}

TEST_F(NoteWindowManagerInsertTest, TemplatesReplaceTheSelectionAndSelectWhereToType)
{
    MirvoTextView &textView = open(u"AB"_s);
    setSelectedRange(textView, {1, 0});
    desktop->room<NoteInserts>().insertSmartCalc(record.id);
    EXPECT_EQ(textEditOf(textView).toPlainText(), u"AItem 1 = 0\nItem 2 = 0\nTotal =B"_s);
    // The template starts at 1, behind the "A", and "Item 1 = " is nine units long. The first 0 is
    // therefore selected at 10, and typing replaces it.
    EXPECT_EQ(selectedRange(textView), (TextRange{1 + 9, 1}));
    letTheUndoStepClose();
    const NoteHistoryDriver undo(*noteUndo(textView));
    EXPECT_EQ(undo.undoActionName(), u"Insert Smart Calc"_s);
    undo.undo();
    EXPECT_EQ(textEditOf(textView).toPlainText(), u"AB"_s) << "the whole template in one step";

    // The undo brought back "AB", and here all of it is selected, so the time list replaces the
    // whole text.
    setSelectedRange(textView, {0, 2});
    desktop->room<NoteInserts>().insertTimeList(record.id);
    EXPECT_EQ(textEditOf(textView).toPlainText(), u"Task 1 = \nTask 2 = \nTotal time ="_s);
    // "Task 1 = " is nine units long and has no value to replace, so an empty caret waits behind
    // it.
    EXPECT_EQ(selectedRange(textView), (TextRange{9, 0}));
}

TEST_F(NoteWindowManagerInsertTest, AFootnoteMarkerOpensItsBalloonAFifthOfASecondLater)
{
    MirvoTextView &textView = open(u"claim"_s);
    setSelectedRange(textView, {5, 0});
    desktop->room<NoteInserts>().insertFootnote(record.id);
    ASSERT_EQ(footnoteController(textView).footnotes().size(), 1);
    const QUuid id = footnoteController(textView).footnotes().first().id;
    FootnotePopoverPresenter &balloon = FootnotePopoverPresenter::shared();
    EXPECT_FALSE(balloon.isShowing(id));
    // Moves the test's clock by the same constant that the command uses, so a changed delay does
    // not break the test.
    scheduler.advanceSeconds(NoteInserts::footnoteBalloonDelaySeconds);
    EXPECT_TRUE(balloon.isShowing(id));
    // The presenter is shared, so an open balloon would outlive this test.
    balloon.dismiss();
}

TEST_F(NoteWindowManagerInsertTest, EmbedsNeverOfTheNoteItselfNorOfAMissingNote)
{
    // The target has no window. Only the host needs one, so the embed at the end must work all the
    // same.
    const NoteRecord other = note(u"other"_s, {500, 200, 330, 480}, false);
    record = note(u"host"_s, {100, 200, 330, 480});
    seedNotes({record, other});
    startDesktop();
    desktop->room<NoteInserts>().insertNoteEmbed(record.id, record.id);
    // A random id stands for a note that does not exist. It and the note's own id are refused
    // without leaving a record.
    desktop->room<NoteInserts>().insertNoteEmbed(record.id, QUuid::createUuid());
    EXPECT_TRUE(stored(record.id).floatingNoteReferences.isEmpty());
    desktop->room<NoteInserts>().insertNoteEmbed(record.id, other.id);
    ASSERT_EQ(stored(record.id).floatingNoteReferences.size(), 1);
    EXPECT_EQ(stored(record.id).floatingNoteReferences.first().targetNoteID, other.id);
}

TEST_F(NoteWindowManagerInsertTest, ANewNoteEmbedAtTheNoteLimitShowsThePromptAndInsertsNothing)
{
    // The loop starts at 1 and makes noteLimit - 1 notes; the host is the last one that fits, so
    // the store is exactly full.
    QList<NoteRecord> full;
    for (int i = 1; i < noteLimit; ++i)
        full.append(note(QStringLiteral("n%1").arg(i), {100, 200, 300, 400}, false));
    record = note(u"host"_s, {100, 200, 330, 480});
    seedNotes(full + QList{record});
    startDesktop();
    QList<AlertRequest> alerts;
    desktop->onAlert([&](const AlertRequest &alert) { alerts.append(alert); });

    EXPECT_EQ(desktop->room<NoteInserts>().insertNewNoteEmbed(record.id), std::nullopt);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().message, u"Note limit reached"_s);
    // The limit stops the command before the new note is made, so neither a note nor a reference
    // to one is left behind.
    EXPECT_EQ(store->notes().size(), noteLimit);
    EXPECT_TRUE(stored(record.id).floatingNoteReferences.isEmpty());
}

TEST_F(NoteWindowManagerInsertTest, ANewNoteEmbedAddsANoteWithoutAWindow)
{
    open(u"host"_s);
    const std::optional<QUuid> made = desktop->room<NoteInserts>().insertNewNoteEmbed(record.id);
    ASSERT_TRUE(made);
    EXPECT_TRUE(store->noteByID(*made));
    // The new note exists only as a record; embedding it does not open it on the desktop.
    EXPECT_FALSE(desktop->window(*made));
    ASSERT_EQ(stored(record.id).floatingNoteReferences.size(), 1);
    EXPECT_EQ(stored(record.id).floatingNoteReferences.first().targetNoteID, *made);
}

TEST_F(NoteWindowManagerInsertTest, ANoteWithoutAWindowGetsNothing)
{
    const NoteRecord closed = note(u"closed"_s, {100, 200, 330, 480}, false);
    seedNotes({closed});
    startDesktop();
    // Taken before the calls, because insertNewNoteEmbed would add a note to the store if it did
    // not turn the closed host away.
    const qsizetype notes = store->notes().size();
    desktop->room<NoteInserts>().insertShape(closed.id, FloatingShapeKind::ellipse);
    desktop->room<NoteInserts>().insertSticker(thumbsUp, closed.id);
    desktop->room<NoteInserts>().insertEmoji(thumbsUp, closed.id);
    desktop->room<NoteInserts>().insertTable(closed.id, FloatingTableTemplate::budget);
    desktop->room<NoteInserts>().insertSmartCalc(closed.id);
    desktop->room<NoteInserts>().insertFootnote(closed.id);
    desktop->room<NoteInserts>().insertTally(closed.id);
    EXPECT_EQ(desktop->room<NoteInserts>().insertNewNoteEmbed(closed.id), std::nullopt);
    // Lets work queued for a later moment run first, so a late insert would show up in the record
    // read next.
    scheduler.advanceSeconds(1);
    const NoteRecord after = stored(closed.id);
    EXPECT_EQ(after.text, u"closed"_s);
    EXPECT_TRUE(after.floatingShapes.isEmpty());
    EXPECT_TRUE(after.floatingTables.isEmpty());
    EXPECT_EQ(store->notes().size(), notes) << "no record made";
}
