/*
 * Checks the stamp that tells when a note's card preview is out of date, and the floating object
 * count that is part of it. Notes start out identical but for their id, one input is changed at a
 * time, and the new stamp is compared with the old. A change to one note may touch that note's
 * stamp alone, while dark mode changes both. Moving an object leaves the stamp as it was, and two
 * notes with one id share a single entry.
 */
#include "library/view/LibraryViewState.h"
#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// The stamps are looked up by note id, so the two notes need different ids to get an entry each.
const QUuid previewStampFirstID{u"11111111-2222-4333-8444-555555555555"_qs};
const QUuid previewStampSecondID{u"66666666-7777-4888-8999-AAAAAAAAAAAA"_qs};

// Gives both notes the same fixed modification time, so a stamp differs only through what a test
// changes.
NoteRecord previewStampNote(const QUuid &id)
{
    NoteRecord note;
    note.id = id;
    note.modifiedAt = Date(1000);
    return note;
}

} // namespace

TEST(LibraryViewStatePreviewStamp, EveryFloatingListCountsAndNothingElseDoes)
{
    NoteRecord note = previewStampNote(previewStampFirstID);
    // Different lengths per list show that elements are counted, not lists in use: 2 images + 1
    // table + 3 dividers = 6, where counting lists would give 3.
    note.floatingImages = {FloatingImage(), FloatingImage()};
    note.floatingTables = {FloatingTable()};
    note.floatingDividers = {FloatingDivider(), FloatingDivider(), FloatingDivider()};
    EXPECT_EQ(LibraryViewState::floatingObjectCount(note), 6);

    // Fills the lists whose content isn't floating, plus reminders and text. None of it may reach
    // the count, so a note full of these still gives 0.
    NoteRecord carried = previewStampNote(previewStampFirstID);
    carried.liveCalcs = {LiveCalc()};
    carried.codeBlocks = {CodeSnippet()};
    carried.fileAttachments = {FileAttachment()};
    carried.inlineFootnotes = {InlineFootnote()};
    carried.inlineChecklists = {InlineChecklist()};
    carried.inlineTallies = {InlineTally()};
    carried.inlineRatings = {InlineRating()};
    carried.inlineKeywords = {InlineKeyword()};
    carried.reminders = {NoteReminder()};
    carried.text = u"lots of text"_qs;
    EXPECT_EQ(LibraryViewState::floatingObjectCount(carried), 0);

    // One entry per floating list, each adding a single element. A new floating list needs an
    // entry here and a higher total below, or the test won't notice when the count leaves it out.
    const std::function<void(NoteRecord &)> additions[] = {
        [](NoteRecord &n) { n.floatingImages.emplace_back(); },
        [](NoteRecord &n) { n.floatingVideos.emplace_back(); },
        [](NoteRecord &n) { n.floatingFileAttachments.emplace_back(); },
        [](NoteRecord &n) { n.floatingCodeBlocks.emplace_back(); },
        [](NoteRecord &n) { n.floatingTextBoxes.emplace_back(); },
        [](NoteRecord &n) { n.floatingChecklists.emplace_back(); },
        [](NoteRecord &n) { n.floatingTables.emplace_back(); },
        [](NoteRecord &n) { n.floatingDividers.emplace_back(); },
        [](NoteRecord &n) { n.floatingShapes.emplace_back(); },
        [](NoteRecord &n) { n.floatingNoteReferences.emplace_back(); },
        [](NoteRecord &n) { n.floatingFolderShortcuts.emplace_back(); },
        [](NoteRecord &n) { n.floatingLinkPreviews.emplace_back(); },
        [](NoteRecord &n) { n.floatingContactCards.emplace_back(); },
        [](NoteRecord &n) { n.floatingClickers.emplace_back(); },
        [](NoteRecord &n) { n.floatingProgress.emplace_back(); },
        [](NoteRecord &n) { n.floatingMindMaps.emplace_back(); },
        [](NoteRecord &n) { n.floatingFocusTimers.emplace_back(); },
        [](NoteRecord &n) { n.floatingCountdowns.emplace_back(); },
        [](NoteRecord &n) { n.floatingShortcuts.emplace_back(); },
    };
    // All the additions go to one note, so 19 entries must give 19. A list that is skipped lowers
    // the sum and one counted twice raises it.
    NoteRecord everything = previewStampNote(previewStampFirstID);
    for (const auto &add : additions)
        add(everything);
    EXPECT_EQ(LibraryViewState::floatingObjectCount(everything), 19);
}

TEST(LibraryViewStatePreviewStamp, EachPreviewInputChangesOnlyItsNotesStamp)
{
    const QList<NoteRecord> before = {previewStampNote(previewStampFirstID),
                                      previewStampNote(previewStampSecondID)};
    const AppPreferences preferences;
    const auto stampsBefore = LibraryViewState::cardPreviewRefreshStamps(before, preferences);
    // Stops here unless both notes have an entry, since the comparisons below look up both ids in
    // this map.
    ASSERT_EQ(stampsBefore.size(), 2);

    // Each row changes one input of the first note, through the note itself or through the
    // preferences. The name is printed when a check fails.
    const struct
    {
        const char *change;
        std::function<void(NoteRecord &, AppPreferences &)> apply;
    } changes[] = {
        {"edited",
         [](NoteRecord &n, AppPreferences &) {
             n.modifiedAt = Date(2000);
         }},
        {"preview regenerated",
         [](NoteRecord &n, AppPreferences &) {
             // Same value as modifiedAt on purpose: a stamp that kept just the later of the two
             // times would stay at 1000 and miss the new preview.
             n.previewGeneratedAt = Date(1000);
         }},
        {"locked",
         [](NoteRecord &n, AppPreferences &) {
             n.isLocked = true;
         }},
        {"divider hidden",
         [](NoteRecord &n, AppPreferences &p) {
             // This choice is stored in the preferences by note id, so a change that leaves the
             // note record alone must still reach that one note's stamp.
             p.notesWithHiddenTitleDividers.append(n.id);
         }},
        {"reminder added",
         [](NoteRecord &n, AppPreferences &) {
             n.reminders.emplace_back();
         }},
        {"object added",
         [](NoteRecord &n, AppPreferences &) {
             // Reaches the stamp through the object count, which goes from 0 to 1.
             n.floatingShapes.emplace_back();
         }},
    };
    for (const auto &c : changes) {
        // Fresh copies for each row, so that a difference comes from this row's change and not
        // from an earlier one.
        QList<NoteRecord> after = before;
        AppPreferences changed = preferences;
        c.apply(after[0], changed);
        const auto stamps = LibraryViewState::cardPreviewRefreshStamps(after, changed);
        EXPECT_NE(stamps.value(previewStampFirstID), stampsBefore.value(previewStampFirstID))
            << c.change;
        // The second note is untouched and must keep its stamp; otherwise one edit would mark
        // every card as changed.
        EXPECT_EQ(stamps.value(previewStampSecondID), stampsBefore.value(previewStampSecondID))
            << c.change;
    }

    // Appearance applies to the whole library, so here the notes stay the same and both stamps
    // have to change.
    AppPreferences dark = preferences;
    dark.isDarkMode = true;
    const auto darkStamps = LibraryViewState::cardPreviewRefreshStamps(before, dark);
    EXPECT_NE(darkStamps.value(previewStampFirstID), stampsBefore.value(previewStampFirstID));
    EXPECT_NE(darkStamps.value(previewStampSecondID), stampsBefore.value(previewStampSecondID));
}

TEST(LibraryViewStatePreviewStamp, MovingAnObjectKeepsTheStamp)
{
    NoteRecord note = previewStampNote(previewStampFirstID);
    note.floatingImages = {FloatingImage()};
    const AppPreferences preferences;
    const CardPreviewRefreshStamp stamp =
        LibraryViewState::cardPreviewRefreshStamp(note, preferences);
    // The stamp holds the number of floating objects, not their positions, so dragging an image to
    // 240, 80 leaves it equal.
    note.floatingImages[0].x = 240;
    note.floatingImages[0].y = 80;
    EXPECT_EQ(LibraryViewState::cardPreviewRefreshStamp(note, preferences), stamp);
    EXPECT_EQ(stamp.floatingObjectCount, 1);
}

TEST(LibraryViewStatePreviewStamp, TwoNotesOfOneIdentifierKeepTheLatersStamp)
{
    // The twins differ in time and lock state, so their stamps differ and the check below can tell
    // which of them was kept.
    NoteRecord first = previewStampNote(previewStampFirstID);
    NoteRecord twin = previewStampNote(previewStampFirstID);
    twin.modifiedAt = Date(5000);
    twin.isLocked = true;
    const AppPreferences preferences;
    const auto stamps = LibraryViewState::cardPreviewRefreshStamps({first, twin}, preferences);
    // Two notes go in and one entry comes out: a repeated id must not fail, and the note later in
    // the list wins.
    ASSERT_EQ(stamps.size(), 1);
    EXPECT_EQ(stamps.value(previewStampFirstID),
              LibraryViewState::cardPreviewRefreshStamp(twin, preferences));
}
