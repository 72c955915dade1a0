/*
 * Checks what happens to shared notes as they are imported: where their windows go, how their
 * values are limited and which sentence a failure shows. importedNoteFrame works out a window from
 * the note's index, its stored size and the screen. prepareImportedNote changes a note in place,
 * using the same index and screen plus a map from old note ids to new ones.
 */
#include "model/export/shareable/ShareableImportErrorText.h"
#include "model/export/shareable/ShareableImportedNotes.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"

#include <gtest/gtest.h>

namespace {

using namespace ShareableImportedNotes;

const Rect importScreen(0, 0, 1440, 900);

TEST(ShareableImportedNotesTest, WindowsCentreAndStepOnTheScreen)
{
    struct Case
    {
        qsizetype index;
        Rect stored;
        Rect expected;
    };
    // The stored position is ignored and the size raised to at least 200 × 150, so index 0 starts
    // at (1440 - 200) / 2 = 620 and (900 - 150) / 2 = 375. Index 1 moves 18 right and 18 down in y
    // value, from 570, 350 to 588, 332. Index 8 is back at the centre, and a negative index is not
    // shifted.
    const Case cases[] = {
        {0, Rect(5, 5, 100, 100), Rect(620, 375, 200, 150)},
        {1, Rect(5, 5, 300, 200), Rect(588, 332, 300, 200)},
        {8, Rect(5, 5, 100, 100), Rect(620, 375, 200, 150)},
        {-3, Rect(5, 5, 100, 100), Rect(620, 375, 200, 150)},
        // Never larger than the screen, and kept on it.
        {7, Rect(0, 0, 3000, 2000), Rect(0, 0, 1440, 900)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(importedNoteFrame(c.index, c.stored, importScreen), c.expected) << c.index;
    // A screen smaller than the smallest window still gets the smallest window.
    EXPECT_EQ(importedNoteFrame(0, Rect(0, 0, 50, 50), Rect(0, 0, 100, 100)),
              Rect(0, 0, 200, 150));
}

TEST(ShareableImportedNotesTest, ANoteIsBroughtIntoRangeAndKeepsOnlyLinksAmongTheImport)
{
    NoteRecord note;
    note.opacity = 0;
    note.textOpacity = 5;
    note.fontSize = 72;
    note.isPinned = true;
    note.isFloating = true;
    note.folderIDs = {Identifier::make()};
    note.reminders = {NoteReminder{}};
    // Five more than are kept: the first 20 remain, so the last title is "19".
    for (int i = 0; i < 25; ++i) {
        FloatingCountdown countdown;
        countdown.title = QString::number(i);
        countdown.finishSound = ReminderSound::bark;
        note.floatingCountdowns.append(countdown);
    }
    const QUuid kept = Identifier::make();
    const QUuid keptCopy = Identifier::make();
    FloatingNoteReference inside;
    inside.targetNoteID = kept;
    FloatingNoteReference outside;
    outside.targetNoteID = Identifier::make();
    // The outside reference comes first, so its removal also moves the kept one to the front,
    // where its target must now be the new id.
    note.floatingNoteReferences = {outside, inside};
    FloatingLinkPreview titled;
    titled.title = QStringLiteral("Page");
    titled.iconData = QByteArray("icon");
    titled.metadataState = FloatingLinkPreviewMetadataState::loading;
    FloatingLinkPreview bare;
    bare.metadataState = FloatingLinkPreviewMetadataState::loading;
    note.floatingLinkPreviews = {titled, bare};

    // Copied before the first call, so both notes start from the same unprepared values and differ
    // only in index. Only index 0 is opened.
    NoteRecord second = note;
    prepareImportedNote(note, 0, {{kept, keptCopy}}, importScreen);
    prepareImportedNote(second, 1, {{kept, keptCopy}}, importScreen);

    EXPECT_DOUBLE_EQ(note.opacity, 0.1);
    EXPECT_DOUBLE_EQ(note.textOpacity, 1.0);
    EXPECT_DOUBLE_EQ(note.fontSize, 50);
    ASSERT_EQ(note.floatingCountdowns.size(), 20);
    EXPECT_EQ(note.floatingCountdowns.constLast().title, QStringLiteral("19"));
    for (const FloatingCountdown &countdown : note.floatingCountdowns)
        EXPECT_EQ(countdown.finishSound, ReminderSound::none);
    ASSERT_EQ(note.floatingNoteReferences.size(), 1);
    EXPECT_EQ(note.floatingNoteReferences.constFirst().targetNoteID, keptCopy);
    EXPECT_FALSE(note.isPinned || note.isFloating);
    EXPECT_TRUE(note.folderIDs.isEmpty());
    EXPECT_TRUE(note.reminders.isEmpty());
    EXPECT_EQ(note.floatingLinkPreviews[0].iconData, std::nullopt);
    EXPECT_EQ(note.floatingLinkPreviews[0].metadataState, FloatingLinkPreviewMetadataState::ready);
    EXPECT_EQ(note.floatingLinkPreviews[1].metadataState, FloatingLinkPreviewMetadataState::failed);
    EXPECT_TRUE(note.isOpen);
    EXPECT_FALSE(second.isOpen);

    NoteRecord small;
    // The lower limit of the font size is 8; the 72 above met the upper one, 50.
    small.fontSize = 4;
    prepareImportedNote(small, 0, {}, importScreen);
    EXPECT_DOUBLE_EQ(small.fontSize, 8);
}

// The texts are compared character by character, including the curly apostrophe in the first, the
// straight one in the last and the note limit spelled out as 200.
TEST(ShareableImportedNotesTest, EveryFailureHasItsSentence)
{
    EXPECT_EQ(errorDescription(ShareableImportError::NotAPackage),
              QStringLiteral("This file isn’t a valid shared note."));
    EXPECT_EQ(errorDescription(ShareableImportError::TooNew),
              QStringLiteral("This shared note was made by a newer version of Mirvo. Update "
                             "Mirvo to open it."));
    EXPECT_EQ(errorDescription(ShareableImportError::NoteLimit),
              QStringLiteral("You've reached the maximum of 200 notes. Delete some before "
                             "creating another."));
}

} // namespace
