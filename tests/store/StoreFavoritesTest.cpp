/*
 * Checks pinning, colour changes and title options on three loaded notes. The calls that take
 * several notes return the ids they really changed, and a call that changes nothing must publish
 * nothing and arm no save. Pins and colours live on the note record, while the favourites order
 * and most title options live in the preferences, so the tests read both sides.
 */
#include "StoreFixture.h"
#include "model/note/FolderNoteOrders.h"

#include <QtTest/QSignalSpy>

namespace {

class StoreFavoritesTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        pinned.isPinned = true;
        blank.bodyWasExplicitlyCleared = true;
        writeNotesFile(QStringLiteral("notes.json"), {pinned, plain, blank});
        startStore();
    }
    // This replaces the whole favourites order without touching any pin, so a test can list a note
    // that is not pinned.
    void listFavorites(const QList<QUuid> &ids)
    {
        AppPreferences preferences = store->preferences();
        preferences.folderNoteOrders.insert(FolderNoteOrders::favoritesKey, ids);
        store->setPreferences(preferences);
    }

    NoteRecord pinned = note(QStringLiteral("pinned"));
    NoteRecord plain = note(QStringLiteral("plain"));
    NoteRecord blank = note(QString());
};

TEST_F(StoreFavoritesTest, PinningChangesOnlyWhatIsNotYetSoAndStampsItOnce)
{
    QSignalSpy published(store.get(), &NoteStore::notesChanged);
    // The note is already pinned, and the second call names no note. Neither may publish a change
    // or arm a save.
    EXPECT_TRUE(store->setPinned({pinned.id}, true).isEmpty());
    EXPECT_TRUE(store->setPinned({}, true).isEmpty());
    EXPECT_EQ(published.size(), 0);
    EXPECT_FALSE(store->isSaveArmed());

    scheduler.advanceSeconds(5);
    // plain is named twice but counts once: two ids are returned, one signal is sent, and its
    // content revision is 1, not 2.
    EXPECT_EQ(store->setPinned({plain.id, blank.id, plain.id}, true),
              (QSet<QUuid>{plain.id, blank.id}));
    EXPECT_EQ(published.size(), 1);
    // The clock was moved on by 5 seconds, so the stamp must be launchTime + 5 and not the older
    // time the fixture gives its notes.
    EXPECT_EQ(store->noteByID(plain.id)->modifiedAt, Date(launchTime + 5));
    EXPECT_EQ(store->noteByID(blank.id)->modifiedAt, Date(launchTime + 5));
    EXPECT_TRUE(store->noteByID(blank.id)->bodyWasExplicitlyCleared)
        << "a pin says nothing of the body";
    EXPECT_TRUE(store->syncBookkeeping().dirtyNoteIDs.contains(plain.id));
    EXPECT_EQ(store->contentRevision(plain.id), 1u);
    EXPECT_TRUE(store->isSaveArmed());
}

TEST_F(StoreFavoritesTest, AChangedPinLeavesTheFavouritesOrderAndNeverReturns)
{
    // plain is listed although it is not pinned. Unpinning the other note leaves it alone in the
    // order, and pinning it then empties the order, so the entry itself disappears.
    listFavorites({pinned.id, plain.id});
    store->setPinned({pinned.id}, false);
    EXPECT_EQ(store->preferences().folderNoteOrders.value(FolderNoteOrders::favoritesKey),
              QList<QUuid>{plain.id});
    store->setPinned({plain.id}, true); // a stale entry goes too
    EXPECT_FALSE(store->preferences().folderNoteOrders.contains(FolderNoteOrders::favoritesKey));
    // Pinning again does not bring back the old place in the order.
    store->setPinned({pinned.id}, true);
    EXPECT_FALSE(store->preferences().folderNoteOrders.contains(FolderNoteOrders::favoritesKey));
}

TEST_F(StoreFavoritesTest, ColourChangesGoThroughTheSameUpdate)
{
    const auto paint = [](NoteRecord &record) {
        record.color = StickyColor::Blue;
        record.richTextDataV2 = QByteArray("rtfd-tinted");
    };
    EXPECT_EQ(store->updateNotes({plain.id, pinned.id}, paint), (QSet<QUuid>{plain.id, pinned.id}));
    EXPECT_TRUE(store->syncBookkeeping().rtfdSidecarDirtyIDs.contains(plain.id));
    // The same change applied twice leaves the record equal to what it was, so no id is returned.
    EXPECT_TRUE(store->updateNotes({plain.id}, paint).isEmpty()) << "already so";
}

TEST_F(StoreFavoritesTest, TitleOptionsLiveInThePreferences)
{
    store->setTitleVisible(blank.id, true);
    EXPECT_TRUE(store->preferences().notesWithVisibleTitles.contains(blank.id));
    EXPECT_EQ(store->noteByID(blank.id)->title, QStringLiteral("Untitled"));
    store->setTitleVisible(plain.id, true);
    // blank already holds "Untitled", so the next default title takes a number.
    EXPECT_EQ(store->noteByID(plain.id)->title, QStringLiteral("Untitled 1"));
    store->setTitleVisible(plain.id, false);
    EXPECT_EQ(store->noteByID(plain.id)->title, QStringLiteral("Untitled 1")) << "hiding keeps it";

    store->setTitleAlignment(plain.id, TitleAlignment::Right);
    // Left must replace Right. Leaving the id in the right-aligned list would give the note two
    // alignments at once, and Center below must clear the left one in the same way.
    store->setTitleAlignment(plain.id, TitleAlignment::Left);
    EXPECT_EQ(store->titleAlignment(plain.id), TitleAlignment::Left);
    EXPECT_FALSE(store->preferences().notesWithRightAlignedTitles.contains(plain.id));
    store->setTitleAlignment(plain.id, TitleAlignment::Center);
    EXPECT_FALSE(store->preferences().notesWithLeftAlignedTitles.contains(plain.id));

    store->setTitleDividerHidden(plain.id, true);
    store->setTitleAlwaysShown(plain.id, true);
    EXPECT_TRUE(store->preferences().notesWithHiddenTitleDividers.contains(plain.id));
    EXPECT_TRUE(store->preferences().notesWithAlwaysShownTitles.contains(plain.id));

    store->updateNote(plain.id, [](NoteRecord &r) { r.color = StickyColor::Unicorn1; });
    EXPECT_TRUE(store->usesRainbowTitle(plain.id));
    EXPECT_EQ(store->defaultCloseButtonXStyle(plain.id), CloseButtonXStyle::Heart);
    store->setCloseButtonXStyle(plain.id, CloseButtonXStyle::Pixel);
    EXPECT_EQ(store->preferences().closeButtonXStyleByNote.value(Identifier::text(plain.id)),
              CloseButtonXStyle::Pixel);
    // Heart is the default for this colour, so choosing it removes the stored style and does not
    // save a copy of the default.
    store->setCloseButtonXStyle(plain.id, CloseButtonXStyle::Heart);
    EXPECT_FALSE(store->preferences().closeButtonXStyleByNote.contains(Identifier::text(plain.id)));
}

} // namespace
