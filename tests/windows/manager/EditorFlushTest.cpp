#include "WindowsFixture.h"
#include "editor/textview/MirvoTextView.h"
#include "model/codeblocks/CodeSnippet.h"
#include "model/inline/InlineChecklist.h"
#include "windows/manager/EditorCommitList.h"

#include <QtTest/QSignalSpy>

namespace {

class EditorFlushTest : public WindowsFixture
{
protected:
    QUuid openOneNote(const QString &text = QStringLiteral("text"))
    {
        const NoteRecord record = note(text, {100, 200, 300, 400});
        seedNotes({record});
        startManager();
        return record.id;
    }

    MirvoTextView &textViewOf(const QUuid &noteID)
    {
        auto *view = qobject_cast<MirvoTextView *>(manager->window(noteID)->textView());
        EXPECT_NE(view, nullptr);
        return *view;
    }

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

TEST_F(EditorFlushTest, OutsideEditorsCommitAroundTheNotesInTheirOrderAndReachTheDisk)
{
    const QUuid noteID = openOneNote();
    QObject inlineEditor;
    QObject titleEditor;
    QStringList order;
    // An inline editor hands its value to the text view; the text view's edit then reaches
    // the record in the same flush.
    manager->editorCommits().add(EditorCommitList::Stage::BeforeNotes, &inlineEditor,
                                 [&](bool endEditing) {
                                     order << QStringLiteral("inline %1").arg(endEditing);
                                     textViewOf(noteID).insertPlainText(QStringLiteral("!"));
                                 });
    // A title commit writes the record after the frames and before the store's write.
    manager->editorCommits().add(EditorCommitList::Stage::AfterFrames, &titleEditor,
                                 [&](bool endEditing) {
                                     order << QStringLiteral("title %1").arg(endEditing);
                                     store->updateNote(noteID, [](NoteRecord &record) {
                                         record.title = QStringLiteral("Groceries");
                                     });
                                 });

    EXPECT_TRUE(manager->flushAllEditors(true));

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
        QObject closedEditor;
        manager->editorCommits().add(EditorCommitList::Stage::BeforeNotes, &closedEditor,
                                     [&](bool) { ++commits; });
    }
    EXPECT_TRUE(manager->flushAllEditors(false));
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
        manager.reset();
        store.reset();
        startManager();
        int baselineFlushes = 0;
        manager->shell().flushSyncBaselines = [&] {
            ++baselineFlushes;
            return !c.baselinesFail;
        };
        manager->performNewNoteCommand(true, false);
        writer.failWrites = c.storeFails;

        EXPECT_EQ(manager->flushAllEditors(false), c.expected);
        // A failed write does not keep the baselines from being written.
        EXPECT_EQ(baselineFlushes, 1);
        writer.failWrites = false;
    }
}

TEST_F(EditorFlushTest, OpenNoteContentsReachTheRecordsWithoutADiskWrite)
{
    const QUuid noteID = openOneNote();
    const InlineChecklist checklist = checklistNamed(QStringLiteral("milk"));
    manager->readInlineChecklists = [&](const MirvoTextView &) {
        return QList<InlineChecklist>{checklist};
    };
    const QByteArray diskBefore = bytesOf(dataFolder() + u"/notes.json");
    textViewOf(noteID).insertPlainText(QStringLiteral("?"));

    manager->syncOpenNoteContents();

    EXPECT_TRUE(stored(noteID).text.contains(u'?'));
    EXPECT_EQ(stored(noteID).inlineChecklists, QList<InlineChecklist>{checklist});
    EXPECT_EQ(bytesOf(dataFolder() + u"/notes.json"), diskBefore);
}

TEST_F(EditorFlushTest, InlineListsReachTheRecordOnlyWhenTheyDiffer)
{
    const QUuid noteID = openOneNote();
    QList<InlineChecklist> inView{checklistNamed(QStringLiteral("eggs"))};
    manager->readInlineChecklists = [&](const MirvoTextView &) {
        return inView;
    };
    QSignalSpy storeChanges(store.get(), &NoteStore::notesChanged);

    manager->syncChecklists(noteID);
    ASSERT_EQ(storeChanges.count(), 1);
    EXPECT_EQ(stored(noteID).inlineChecklists, inView);

    manager->syncChecklists(noteID);
    EXPECT_EQ(storeChanges.count(), 1) << "an equal list makes no update";

    manager->closeNote(noteID, false, false);
    storeChanges.clear();
    inView = {checklistNamed(QStringLiteral("ham"))};
    manager->syncChecklists(noteID);
    manager->syncCodeBlocks(noteID);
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
    startManager();

    MirvoTextView unfilled;
    EXPECT_EQ(manager->readCodeBlocks(unfilled), std::nullopt);
    EXPECT_EQ(manager->readCodeBlocks(textViewOf(record.id)), QList<CodeSnippet>{block});
    manager->syncCodeBlocks(record.id);
    EXPECT_EQ(stored(record.id).codeBlocks, QList<CodeSnippet>{block});
}
