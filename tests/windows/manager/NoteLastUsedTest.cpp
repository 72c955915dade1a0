/*
 * Checks which note counts as last viewed at launch, how that choice is mirrored in the defaults,
 * and how it picks a note for a screen or a peek. Notes and key are seeded before startDesktop,
 * because the launch itself compares the key with the stored notes. The tests then read both the
 * ID in memory and the stored key, so that one can't change without the other.
 */
#include "WindowsFixture.h"
#include "windows/manager/LastViewedNote.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

namespace {

class NoteLastUsedTest : public WindowsFixture
{
protected:
    std::optional<QString> storedKey() const
    {
        return defaults.value<QString>(LastViewedNote::lastUsedNoteKey);
    }

    void storeKey(const QUuid &id)
    {
        defaults.setValue(LastViewedNote::lastUsedNoteKey, Identifier::text(id));
    }

    // The number goes straight into Date, and only its order against the other notes matters: 300
    // counts as viewed after 100.
    NoteRecord viewedAt(const QString &text, double viewed, bool open = false)
    {
        NoteRecord record = note(text, {100, 200, 300, 400}, open);
        record.lastViewedAt = Date(viewed);
        return record;
    }
};

TEST_F(NoteLastUsedTest, LaunchKeepsAnExistingKeyAndCorrectsAStaleOne)
{
    const NoteRecord old = viewedAt(QStringLiteral("old"), 100);
    const NoteRecord recent = viewedAt(QStringLiteral("recent"), 300);
    seedNotes({old, recent});
    // The key names the note viewed earlier. It must survive the launch, since a key that matches
    // a stored note beats a later view time.
    storeKey(old.id);
    EXPECT_EQ(startDesktop().room<LastViewedNote>().lastViewedNoteID, old.id);
    EXPECT_EQ(storedKey(), Identifier::text(old.id));
}

TEST_F(NoteLastUsedTest, LaunchWithAMissingOrStaleKeyTakesTheLatestViewedNote)
{
    const NoteRecord old = viewedAt(QStringLiteral("old"), 100);
    const NoteRecord recent = viewedAt(QStringLiteral("recent"), 300);
    seedNotes({old, recent});
    // A fresh identifier matches neither note, so the launch falls back to the latest view time,
    // 300 over 100, and writes that note's ID over the key.
    storeKey(Identifier::make());
    EXPECT_EQ(startDesktop().room<LastViewedNote>().lastViewedNoteID, recent.id);
    EXPECT_EQ(storedKey(), Identifier::text(recent.id));
}

TEST_F(NoteLastUsedTest, LaunchWithNoNotesRemovesTheKey)
{
    // Without notes there is no fallback, so the key itself must be removed and not just ignored.
    storeKey(Identifier::make());
    EXPECT_EQ(startDesktop().room<LastViewedNote>().lastViewedNoteID, std::nullopt);
    EXPECT_EQ(storedKey(), std::nullopt);
}

TEST_F(NoteLastUsedTest, RecordingAMissingNoteChangesNothing)
{
    const NoteRecord kept = viewedAt(QStringLiteral("kept"), 100);
    seedNotes({kept});
    TestDesktop &windows = startDesktop();
    windows.recordLastViewed(kept.id);
    windows.recordLastViewed(Identifier::make());
    EXPECT_EQ(windows.room<LastViewedNote>().lastViewedNoteID, kept.id);
    EXPECT_EQ(storedKey(), Identifier::text(kept.id));

    windows.room<LastViewedNote>().forgetLastViewed();
    EXPECT_EQ(windows.room<LastViewedNote>().lastViewedNoteID, std::nullopt);
    EXPECT_EQ(storedKey(), std::nullopt);
}

TEST_F(NoteLastUsedTest, TheLatestViewedWindowOnTheScreenWinsHiddenOrNot)
{
    const NoteRecord first = viewedAt(QStringLiteral("first"), 100, true);
    const NoteRecord second = viewedAt(QStringLiteral("second"), 200, true);
    // It has the latest time, 900, but no window, so it can't win on the screen; the choice is
    // between 100 and 200.
    const NoteRecord closed = viewedAt(QStringLiteral("closed"), 900);
    seedNotes({first, second, closed});
    TestDesktop &windows = startDesktop();
    const QString screen = QGuiApplication::primaryScreen()->name();
    windows.windowWidget(second.id)->hide();
    EXPECT_EQ(windows.room<LastViewedNote>().lastViewedNoteOnScreen(screen), second.id);
    // Recording a view moves the first note ahead of the second, although it was seeded with the
    // earlier time.
    windows.recordLastViewed(first.id);
    EXPECT_EQ(windows.room<LastViewedNote>().lastViewedNoteOnScreen(screen), first.id);
    // No window there: the last viewed note anywhere.
    EXPECT_EQ(windows.room<LastViewedNote>().noteForPeekOnScreen(QStringLiteral("elsewhere")),
              first.id);
}

TEST_F(NoteLastUsedTest, PeekingOnAnEmptyStoreMakesExactlyOneNote)
{
    TestDesktop &windows = startDesktop();
    // The store is empty, so the peek has to create a note. The second peek must return that same
    // note and leave the count at 1.
    const std::optional<QUuid> made =
        windows.room<LastViewedNote>().noteForPeekOnScreen(QStringLiteral("elsewhere"));
    ASSERT_EQ(store->notes().size(), 1);
    EXPECT_EQ(made, store->notes().constFirst().id);
    EXPECT_EQ(windows.room<LastViewedNote>().lastViewedNoteID, made);
    EXPECT_EQ(windows.room<LastViewedNote>().noteForPeekOnScreen(QStringLiteral("elsewhere")),
              made);
    EXPECT_EQ(store->notes().size(), 1);
}

} // namespace
