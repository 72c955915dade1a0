/*
 * Checks how text, titles, inline checklists and code blocks move from open editors to the note
 * records and from there to disk. Most tests type into a real note window's text view, call one of
 * the flush or commit methods, and then compare the stored record, the file, or the number of
 * store change signals. Content stamps on the view tell whether it holds something not yet synced.
 * The last test applies a snapshot to a bare record without a desktop.
 */
#include "TestShell.h"
#include "WindowsFixture.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/title/MirvoTitleField.h"
#include "editor/title/NoteTitleStrip.h"
#include "model/codeblocks/CodeSnippet.h"
#include "model/inline/InlineChecklist.h"
#include "windows/manager/EditorCommitList.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/notes/EditorContentFlush.h"
#include "windows/notes/NewNotes.h"
#include "windows/window/reach/NoteWindowTextView.h"

#include <QtGui/QInputMethodEvent>
#include <QtGui/QTextCursor>
#include <QtTest/QSignalSpy>

namespace {

class EditorFlushTest : public WindowsFixture
{
protected:
    // The note is seeded before the desktop starts so that its window is open when the id is
    // returned.
    QUuid openOneNote(const QString &text = QStringLiteral("text"))
    {
        const NoteRecord record = note(text, {100, 200, 300, 400});
        seedNotes({record});
        startDesktop();
        return record.id;
    }

    MirvoTextView &textViewOf(const QUuid &noteID)
    {
        auto *view = qobject_cast<MirvoTextView *>(noteWindowTextView(desktop->window(noteID)));
        EXPECT_NE(view, nullptr);
        return *view;
    }

    // The ids are fixed, so checklists made from different texts differ in the item's text alone.
    static InlineChecklist checklistNamed(const QString &text)
    {
        InlineChecklist checklist;
        checklist.id = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-00000000000a}"));
        InlineChecklistItem item;
        item.id = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-00000000000b}"));
        item.text = text;
        checklist.items = {item};
        return checklist;
    }
};

} // namespace

// Both callbacks make their change during the flush itself, so finding the "!" and the title on
// disk proves that each ran early enough for its result to be written.
TEST_F(EditorFlushTest, OutsideEditorsCommitAroundTheNotesInTheirOrderAndReachTheDisk)
{
    const QUuid noteID = openOneNote();
    QObject inlineEditor;
    QObject titleEditor;
    QStringList order;
    // An inline editor hands its value to the text view; the text view's edit then reaches
    // the record in the same flush.
    desktop->room<NoteFlush>().editorCommits().add(
        EditorCommitList::Stage::BeforeNotes, &inlineEditor, [&](bool endEditing) {
            order << QStringLiteral("inline %1").arg(endEditing);
            textViewOf(noteID).insertPlainText(QStringLiteral("!"));
        });
    // A title commit writes the record after the frames and before the store's write.
    desktop->room<NoteFlush>().editorCommits().add(
        EditorCommitList::Stage::AfterFrames, &titleEditor, [&](bool endEditing) {
            order << QStringLiteral("title %1").arg(endEditing);
            store->updateNote(
                noteID, [](NoteRecord &record) { record.title = QStringLiteral("Groceries"); });
        });

    EXPECT_TRUE(desktop->room<NoteFlush>().flushAllEditors(true));

    // The flag given to flushAllEditors is handed on to both callbacks, which is why each entry
    // ends in 1.
    EXPECT_EQ(order, (QStringList{QStringLiteral("inline 1"), QStringLiteral("title 1")}));
    const QList<NoteRecord> onDisk = notesOnDisk();
    ASSERT_EQ(onDisk.size(), 1);
    EXPECT_TRUE(onDisk.first().text.contains(u'!'));
    EXPECT_EQ(onDisk.first().title, QStringLiteral("Groceries"));
}

TEST_F(EditorFlushTest, AnEditorWhoseOwnerIsGoneLeavesTheFlush)
{
    openOneNote();
    int commits = 0;
    {
        // The owner is destroyed at the end of this block, while the list still exists. The
        // callback registered with it must then no longer run, although the flush itself succeeds.
        QObject closedEditor;
        desktop->room<NoteFlush>().editorCommits().add(EditorCommitList::Stage::BeforeNotes,
                                                       &closedEditor, [&](bool) { ++commits; });
    }
    EXPECT_TRUE(desktop->room<NoteFlush>().flushAllEditors(false));
    EXPECT_EQ(commits, 0);
}

TEST_F(EditorFlushTest, TheAnswerIsFalseWhenTheStoreOrTheSyncBaselinesFailed)
{
    struct Case
    {
        bool storeFails;
        bool baselinesFail;
        bool expected;
    };
    for (const Case &c : {Case{false, false, true}, Case{true, false, false},
                          Case{false, true, false}, Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "store fails " << c.storeFails << ", baselines fail " << c.baselinesFail);
        // Each case starts over with a new desktop, so a failed write in one case cannot affect
        // the answer in the next. The desktop is let go before the store.
        desktop.reset();
        store.reset();
        startDesktop();
        int baselineFlushes = 0;
        // Stands in for writing the sync baselines: it counts its calls and fails on demand,
        // independently of the store's writer.
        desktop->shell().connections.flushSyncBaselines = [&] {
            ++baselineFlushes;
            return !c.baselinesFail;
        };
        // The new note gives the store something to write; without a change, a failing writer
        // might not be noticed.
        desktop->room<NewNotes>().performNewNoteCommand(true, false);
        writer.failWrites = c.storeFails;

        EXPECT_EQ(desktop->room<NoteFlush>().flushAllEditors(false), c.expected);
        // A failed write does not keep the baselines from being written.
        EXPECT_EQ(baselineFlushes, 1);
        // Writing works again before the next case tears down this desktop and store.
        writer.failWrites = false;
    }
}

TEST_F(EditorFlushTest, OpenNoteContentsReachTheRecordsWithoutADiskWrite)
{
    const QUuid noteID = openOneNote();
    const InlineChecklist checklist = checklistNamed(QStringLiteral("milk"));
    // Replacing the reader makes the checklist independent of what the view really holds, so the
    // record can have got it only through this hook.
    desktop->room<NoteFlush>().readInlineChecklists = [&](const MirvoTextView &) {
        return QList<InlineChecklist>{checklist};
    };
    // Taken before typing, so the comparison at the end covers both the edit and the sync.
    const QByteArray diskBefore = bytesOf(dataFolder() + u"/notes.json");
    textViewOf(noteID).insertPlainText(QStringLiteral("?"));

    desktop->room<NoteFlush>().syncOpenNoteContents();

    EXPECT_TRUE(stored(noteID).text.contains(u'?'));
    EXPECT_EQ(stored(noteID).inlineChecklists, QList<InlineChecklist>{checklist});
    EXPECT_EQ(bytesOf(dataFolder() + u"/notes.json"), diskBefore);
}

TEST_F(EditorFlushTest, InlineListsReachTheRecordOnlyWhenTheyDiffer)
{
    const QUuid noteID = openOneNote();
    // The reader captures this list by reference, so assigning to it changes what the view seems
    // to contain.
    QList<InlineChecklist> inView{checklistNamed(QStringLiteral("eggs"))};
    desktop->room<NoteFlush>().readInlineChecklists = [&](const MirvoTextView &) {
        return inView;
    };
    QSignalSpy storeChanges(store.get(), &NoteStore::notesChanged);

    desktop->room<NoteFlush>().syncChecklists(noteID);
    ASSERT_EQ(storeChanges.count(), 1);
    EXPECT_EQ(stored(noteID).inlineChecklists, inView);

    // The record now equals the list in the view, so a second sync must not signal a change.
    desktop->room<NoteFlush>().syncChecklists(noteID);
    EXPECT_EQ(storeChanges.count(), 1) << "an equal list makes no update";

    desktop->closeNote(noteID, false, false);
    // Closing may change the store by itself, so the count starts again here. The list then gets a
    // new text, because an equal one would be skipped even if the note were still open.
    storeChanges.clear();
    inView = {checklistNamed(QStringLiteral("ham"))};
    desktop->room<NoteFlush>().syncChecklists(noteID);
    desktop->room<NoteFlush>().syncCodeBlocks(noteID);
    EXPECT_EQ(storeChanges.count(), 0) << "a closed note has no view to copy from";
}

// Only a text view handed the note's blocks speaks for them: one the bridge never filled reads
// as nothing, so its empty list cannot wipe the stored blocks.
TEST_F(EditorFlushTest, CodeBlocksAreReadOnlyFromATextViewHandedTheList)
{
    NoteRecord record = note(QStringLiteral("text"), {100, 200, 300, 400});
    CodeSnippet block;
    block.id = QUuid::fromString(QStringLiteral("{00000000-0000-0000-0000-00000000000c}"));
    block.code = QStringLiteral("x = 1");
    record.codeBlocks = {block};
    seedNotes({record});
    startDesktop();

    // This view never received a note's blocks. It answers nullopt, meaning unknown, which differs
    // from an empty list, meaning that the blocks were deleted.
    MirvoTextView unfilled;
    EXPECT_EQ(desktop->room<NoteFlush>().readCodeBlocks(unfilled), std::nullopt);
    EXPECT_EQ(desktop->room<NoteFlush>().readCodeBlocks(textViewOf(record.id)),
              QList<CodeSnippet>{block});
    desktop->room<NoteFlush>().syncCodeBlocks(record.id);
    EXPECT_EQ(stored(record.id).codeBlocks, QList<CodeSnippet>{block});
}

// A composition in the title holds back the whole commit: the "!" typed into the body stays out of
// the record as well until the input method has finished.
TEST_F(EditorFlushTest, WhileTheTitleFieldComposesNothingIsCommittedAndTheStoreIsUnchanged)
{
    NoteRecord record = note(QStringLiteral("text"), {100, 200, 300, 400});
    record.title = QStringLiteral("Plans");
    seedNotes({record});
    startDesktop();
    store->setTitleVisible(record.id, true);
    // Lets timers and posted events that follow from showing the title run before the field is
    // looked up.
    scheduler.advanceSeconds(1);
    QCoreApplication::processEvents();
    MirvoTitleField *title = textViewOf(record.id).titleStrip().embeddedTitleField();
    ASSERT_NE(title, nullptr);
    textViewOf(record.id).insertPlainText(QStringLiteral("!"));
    // Preedit text without a commit string leaves the composition open.
    QInputMethodEvent composing(QStringLiteral("ni"), {});
    QCoreApplication::sendEvent(title, &composing);
    // Created after the typing, so it counts only what the commit does.
    QSignalSpy storeChanges(store.get(), &NoteStore::notesChanged);

    EXPECT_FALSE(desktop->room<NoteFlush>().commitPendingEdits(record.id));
    EXPECT_EQ(storeChanges.count(), 0);
    EXPECT_FALSE(stored(record.id).text.contains(u'!'));

    // The input method confirms: the next commit goes through.
    QInputMethodEvent confirmed;
    confirmed.setCommitString(QStringLiteral("に"));
    QCoreApplication::sendEvent(title, &confirmed);
    EXPECT_TRUE(desktop->room<NoteFlush>().commitPendingEdits(record.id));
    EXPECT_TRUE(stored(record.id).text.contains(u'!'));
}

// The stamp counts changes, not differences. Typing "y" and deleting it moves the stamp although
// the text is again what the record holds, so the flush compares equal, skips the store, and still
// brings the synced stamp up to date.
TEST_F(EditorFlushTest, TypingAndDeletingAgainReachesNoStoreAndSyncsTheStamp)
{
    const QUuid noteID = openOneNote();
    MirvoTextView &view = textViewOf(noteID);
    view.insertPlainText(QStringLiteral("x"));
    // This first commit makes the record and the view agree, which gives the later comparison its
    // starting point.
    ASSERT_TRUE(desktop->room<NoteFlush>().commitPendingEdits(noteID));
    ASSERT_TRUE(stored(noteID).text.endsWith(u'x'));

    view.insertPlainText(QStringLiteral("y"));
    view.textCursor().deletePreviousChar();
    ASSERT_NE(view.lastSyncedContentStamp(), view.contentChangeStamp());
    QSignalSpy storeChanges(store.get(), &NoteStore::notesChanged);

    EXPECT_TRUE(desktop->room<NoteFlush>().flushEditorContent(noteID));
    EXPECT_EQ(storeChanges.count(), 0);
    EXPECT_EQ(view.lastSyncedContentStamp(), view.contentChangeStamp());
}

// With no window there is no text to copy, and both calls count that as success, not as failure.
TEST_F(EditorFlushTest, AClosedNoteHasNothingToFlushAndCommitsUnlessAnEditIsHeldBack)
{
    const QUuid noteID = openOneNote();
    desktop->closeNote(noteID, false, false);
    EXPECT_TRUE(desktop->room<NoteFlush>().flushEditorContent(noteID));
    EXPECT_TRUE(desktop->room<NoteFlush>().commitPendingEdits(noteID));
}

// Only the typed text is the user's: what a view merely loaded (a long text may still be
// entering slice by slice) is never written over the record.
TEST_F(EditorFlushTest, AViewThatOnlyLoadedTextWritesNothing)
{
    const QUuid noteID = openOneNote(QStringLiteral("the whole stored text"));
    MirvoTextView loading;
    // Text inserted while this flag is set counts as loaded, not typed. The view holds only the
    // start of the stored text, so writing it back would cut the note short.
    loading.setApplyingIncomingContent(true);
    loading.insertPlainText(QStringLiteral("the whole"));
    loading.setApplyingIncomingContent(false);
    // A negative synced stamp marks a view that has not yet been synced with a record. The flush
    // must leave it at -1, or the partial text would pass for synced content.
    ASSERT_LT(loading.lastSyncedContentStamp(), 0);
    QSignalSpy storeChanges(store.get(), &NoteStore::notesChanged);

    EXPECT_TRUE(EditorContentFlush::flushEditorContent(
        *store, noteID, [&loading] { return &loading; }, Date(launchTime)));
    EXPECT_EQ(storeChanges.count(), 0);
    EXPECT_EQ(loading.lastSyncedContentStamp(), -1);

    // A view that was never filled is the extreme case: treating its empty text as an edit would
    // erase the note.
    MirvoTextView empty;
    EXPECT_TRUE(EditorContentFlush::flushEditorContent(
        *store, noteID, [&empty] { return &empty; }, Date(launchTime)));
    EXPECT_EQ(storeChanges.count(), 0);
}

TEST_F(EditorFlushTest, TheLastCheckboxLineDeletedEndsTheChecklistNote)
{
    NoteRecord record = note(QStringLiteral("\u2610 milk"), {100, 200, 300, 400});
    record.isChecklist = true;
    seedNotes({record});
    startDesktop();
    MirvoTextView &view = textViewOf(record.id);
    // Replacing the whole selection removes the box character together with the text, leaving a
    // plain "milk" line.
    view.selectAll();
    view.insertPlainText(QStringLiteral("milk"));

    ASSERT_TRUE(desktop->room<NoteFlush>().commitPendingEdits(record.id));
    EXPECT_EQ(stored(record.id).text, QStringLiteral("milk"));
    EXPECT_FALSE(stored(record.id).isChecklist);
}

// A flag survives only if it was set before and a line with its marker remains. So "1. milk" loses
// both flags, a text with both markers keeps both wherever they stand, and markers in a note
// without flags do not turn it into a list.
TEST(EditorContentApplyTest, ListFlagsAreClearedOnceTheirLastLineIsGoneAndNeverSet)
{
    const struct
    {
        const char16_t *text;
        bool checklistBefore;
        bool bulletBefore;
        bool checklistAfter;
        bool bulletAfter;
    } cases[] = {
        {u"milk", true, false, false, false},
        {u"1. milk", true, true, false, false},
        {u"\u2610 milk", true, false, true, false},
        {u"\u2022 milk\n\u2610 eggs", true, true, true, true},
        {u"\u2610 milk\n\u2022 eggs", false, false, false, false},
        {u"", false, true, false, false},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        NoteRecord record;
        record.isChecklist = c.checklistBefore;
        record.isBulletList = c.bulletBefore;
        // Set beforehand so that the last check can show it being dropped: the snapshot carries
        // plain text only.
        record.richTextData = QByteArray("{\\rtf1}");
        NoteRecord snapshot;
        snapshot.text = text;
        EditorContentFlush::applyEditorContent(record, snapshot);
        EXPECT_EQ(record.text, text);
        EXPECT_EQ(record.isChecklist, c.checklistAfter);
        EXPECT_EQ(record.isBulletList, c.bulletAfter);
        EXPECT_FALSE(record.richTextData);
    }
}
