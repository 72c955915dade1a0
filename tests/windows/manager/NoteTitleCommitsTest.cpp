/*
 * Checks how typed titles reach the store: scheduling holds a title back for a delay, while
 * committing, restoring or flushing settles it at once. The tests drive the TitleCommits room of
 * the running desktop and read the outcome from the store by note identifier. SetUp gives shopping
 * its title before seeding, because the numbering test counts on a clash with it. Delays run on
 * the fixture's scheduler, so a pending title moves on when a test advances that clock.
 */
#include "WindowsFixture.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/rooms/TitleCommits.h"
#include "windows/window/NoteWindow.h"

namespace {

class NoteTitleCommitsTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        shopping.title = QStringLiteral("Shopping");
        seedNotes({edited, shopping, other});
        startDesktop();
    }

    QString titleOf(const NoteRecord &record) const { return stored(record.id).title; }

    NoteRecord edited = note(QStringLiteral("edited"), {100, 200, 300, 400});
    NoteRecord shopping = note(QStringLiteral("list"), {500, 200, 300, 400}, false);
    NoteRecord other = note(QStringLiteral("other"), {900, 200, 300, 400}, false);
};

TEST_F(NoteTitleCommitsTest, ABurstOfTypingIsWrittenOnceAfterTheLastKeystroke)
{
    QStringList written;
    // Records the stored title when it differs from the last one recorded. While the list is empty
    // it compares with an empty string, so publishes that leave the title blank add nothing.
    QObject::connect(store.get(), &NoteStore::notesChanged, [&] {
        if (titleOf(edited) != (written.isEmpty() ? QString() : written.constLast()))
            written.append(titleOf(edited));
    });
    for (const QString &typed : {u"P"_qs, u"Pl"_qs, u"Pla"_qs, u"Plan"_qs}) {
        desktop->room<TitleCommits>().scheduleTitleCommit(edited.id, typed);
        scheduler.advanceSeconds(0.1);
    }
    // The loop already spent 0.1 seconds after "Plan", so this stops 0.01 short of the delay; the
    // next 0.02 carries the clock 0.01 past it.
    scheduler.advanceSeconds(TitleCommits::titleCommitDelaySeconds - 0.1 - 0.01);
    EXPECT_TRUE(written.isEmpty());
    scheduler.advanceSeconds(0.02);
    EXPECT_EQ(written, QStringList{u"Plan"_qs});
    EXPECT_EQ(titleOf(edited), u"Plan"_qs);
    EXPECT_EQ(desktop->window(edited.id)->windowTitle(), u"Mirvo note: Plan"_qs);
    EXPECT_FALSE(desktop->room<TitleCommits>().hasPendingTitleCommit(edited.id));
}

TEST_F(NoteTitleCommitsTest, CommittingKeepsTitlesDistinct)
{
    // Trimmed and compared without case, this clashes with "Shopping" and gets the number 2.
    desktop->room<TitleCommits>().scheduleTitleCommit(edited.id, u" shopping "_qs);
    desktop->room<TitleCommits>().commitTitle(edited.id);
    EXPECT_EQ(titleOf(edited), u"shopping 2"_qs);

    // "Shopping" and "shopping 2" are both taken by now, so the next free number is 3; the typed
    // capitals stay.
    desktop->room<TitleCommits>().scheduleTitleCommit(other.id, u"SHOPPING"_qs);
    desktop->room<TitleCommits>().commitTitle(other.id);
    EXPECT_EQ(titleOf(other), u"SHOPPING 3"_qs);

    desktop->room<TitleCommits>().scheduleTitleCommit(edited.id, u"   "_qs);
    desktop->room<TitleCommits>().commitTitle(edited.id);
    EXPECT_EQ(titleOf(edited), u"   "_qs) << "a blank title is neither trimmed nor numbered";

    // Nothing typed since: nothing written, even later.
    desktop->room<TitleCommits>().commitTitle(edited.id);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(titleOf(edited), u"   "_qs);
}

TEST_F(NoteTitleCommitsTest, CancellingWritesTheEarlierTitleBackAndDropsTheTyping)
{
    desktop->room<TitleCommits>().scheduleTitleCommit(shopping.id, u"Draft"_qs);
    // Restoring must also drop the scheduled "Draft", or it would overwrite "Notes" once the clock
    // moves on.
    desktop->room<TitleCommits>().restoreTitle(shopping.id, u"Notes"_qs);
    EXPECT_EQ(titleOf(shopping), u"Notes"_qs);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(titleOf(shopping), u"Notes"_qs);

    // Restored as it was, clash or not.
    desktop->room<TitleCommits>().restoreTitle(edited.id, u" Notes "_qs);
    // The list note already holds "Notes", yet the spaces stay and no number is added, unlike in a
    // commit.
    EXPECT_EQ(titleOf(edited), u" Notes "_qs);
}

TEST_F(NoteTitleCommitsTest, FlushingEveryEditorWritesPendingTitlesInTheOrderTyped)
{
    desktop->room<TitleCommits>().scheduleTitleCommit(other.id, u"Idea"_qs);
    desktop->room<TitleCommits>().scheduleTitleCommit(edited.id, u"Idea"_qs);
    // Typing again does not move this note behind the edited one: it keeps its first place and so
    // gets the plain "Idea".
    desktop->room<TitleCommits>().scheduleTitleCommit(other.id, u"Idea"_qs);
    EXPECT_TRUE(desktop->room<NoteFlush>().flushAllEditors(false));
    EXPECT_EQ(titleOf(other), u"Idea"_qs);
    EXPECT_EQ(titleOf(edited), u"Idea 2"_qs);
    const auto onDisk = notesOnDisk();
    EXPECT_TRUE(std::any_of(onDisk.cbegin(), onDisk.cend(),
                            [](const NoteRecord &record) { return record.title == u"Idea 2"_qs; }));
    scheduler.advanceSeconds(1);
    EXPECT_EQ(titleOf(edited), u"Idea 2"_qs) << "no late write after the flush";
}

TEST_F(NoteTitleCommitsTest, ATypedTitleDiesWithTheManager)
{
    desktop->room<TitleCommits>().scheduleTitleCommit(edited.id, u"Lost"_qs);
    // The store and the scheduler outlive the desktop, so a commit left running could still be
    // seen in the title read below.
    desktop.reset();
    scheduler.advanceSeconds(1);
    EXPECT_EQ(titleOf(edited), QString());
}

} // namespace
