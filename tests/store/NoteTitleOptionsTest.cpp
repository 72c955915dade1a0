/*
 * Checks the title and close button options of notes, which are kept in the preferences and not in
 * the note. Most are lists of note identifiers, where being listed means the option is on; close
 * button styles are a map by identifier text. The setters return whether the preferences changed.
 * Some answers also depend on the note's theme, so those functions take the note too, and it may
 * be null.
 */
#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/Identifier.h"
#include "store/NoteTitleOptions.h"
#include "store/deleted/DeletedNotePresentation.h"

#include <gtest/gtest.h>

namespace {

using namespace NoteTitleOptions;

TEST(NoteTitleOptions, ListMembershipAppendsOnceAndRemovesEveryOccurrence)
{
    const QUuid a = Identifier::make(), b = Identifier::make();
    QList<QUuid> list{a, b, a};
    // a is a member already, so nothing changes and even its repeat stays. Removing it below then
    // takes out both occurrences.
    EXPECT_FALSE(setMember(list, a, true));
    EXPECT_TRUE(setMember(list, a, false));
    EXPECT_EQ(list, QList<QUuid>{b});
    EXPECT_TRUE(setMember(list, a, true));
    EXPECT_EQ(list, (QList<QUuid>{b, a}));

    list = {a, b};
    // Unlike setMember, this moves a note that is already listed: {a, b} becomes {b, a}.
    placeMember(list, a, true);
    EXPECT_EQ(list, (QList<QUuid>{b, a})) << "a placed member always ends up last";
}

TEST(NoteTitleOptions, AlignmentLivesInTwoLists)
{
    AppPreferences preferences;
    const QUuid id = Identifier::make();
    // Stored preferences may name a note in both lists, so reading needs a fixed winner.
    preferences.notesWithLeftAlignedTitles = {id};
    preferences.notesWithRightAlignedTitles = {id};
    EXPECT_EQ(alignment(preferences, id), TitleAlignment::Right) << "right wins";

    // The left list already holds the note, yet this is a change, because the note leaves the
    // right list.
    EXPECT_TRUE(setAlignment(preferences, id, TitleAlignment::Left));
    EXPECT_EQ(preferences.notesWithLeftAlignedTitles, QList<QUuid>{id});
    EXPECT_TRUE(preferences.notesWithRightAlignedTitles.isEmpty());
    EXPECT_FALSE(setAlignment(preferences, id, TitleAlignment::Left));
    // Centre has no list of its own: it is the state of being in neither.
    EXPECT_TRUE(setAlignment(preferences, id, TitleAlignment::Center));
    EXPECT_TRUE(preferences.notesWithLeftAlignedTitles.isEmpty());
}

TEST(NoteTitleOptions, ThemesBringRainbowTitlesAndCloseButtonsUntilCustomColoured)
{
    AppPreferences preferences;
    NoteRecord note;
    note.id = Identifier::make();
    note.color = StickyColor::Unicorn1;
    EXPECT_TRUE(usesRainbowTitle(preferences, note.id, &note));
    EXPECT_EQ(defaultCloseButtonStyle(preferences, &note), CloseButtonXStyle::Heart);

    // The note's color is still Unicorn1, but a custom colour switches off what the theme brings.
    // A rainbow title must then come from the list.
    note.customColorHex = QStringLiteral("112233");
    EXPECT_FALSE(usesRainbowTitle(preferences, note.id, &note));
    preferences.notesWithRainbowTitles = {note.id};
    EXPECT_TRUE(usesRainbowTitle(preferences, note.id, &note));
    EXPECT_EQ(defaultCloseButtonStyle(preferences, &note), CloseButtonXStyle::Classic);
    EXPECT_TRUE(usesRainbowTitle(preferences, note.id, nullptr)) << "no note: the list answers";

    // A general style chosen in the preferences goes before the theme's Heart, even with the
    // custom colour gone.
    preferences.closeButtonXStyle = CloseButtonXStyle::Pixel;
    note.customColorHex.reset();
    EXPECT_EQ(defaultCloseButtonStyle(preferences, &note), CloseButtonXStyle::Pixel);
}

TEST(NoteTitleOptions, ANoteNeverHoldsItsDefaultCloseButtonStyle)
{
    AppPreferences preferences;
    NoteRecord note;
    note.id = Identifier::make();
    note.color = StickyColor::Unicorn1;
    const QString key = Identifier::text(note.id);

    // Heart is already this note's default through its theme, so there is nothing to store.
    EXPECT_FALSE(setCloseButtonStyle(preferences, note.id, &note, CloseButtonXStyle::Heart));
    EXPECT_TRUE(setCloseButtonStyle(preferences, note.id, &note, CloseButtonXStyle::Dot));
    EXPECT_EQ(preferences.closeButtonXStyleByNote.value(key), CloseButtonXStyle::Dot);
    // Map keys are compared with their case, so a key written in lower case would not be found.
    EXPECT_EQ(key, key.toUpper());
    EXPECT_FALSE(setCloseButtonStyle(preferences, note.id, &note, CloseButtonXStyle::Dot));
    EXPECT_TRUE(setCloseButtonStyle(preferences, note.id, &note, CloseButtonXStyle::Heart))
        << "choosing the default removes the entry";
    EXPECT_TRUE(preferences.closeButtonXStyleByNote.isEmpty());
    EXPECT_TRUE(setCloseButtonStyle(preferences, note.id, &note, CloseButtonXStyle::Square));
    // No style at all means back to the default, which also removes the entry.
    EXPECT_TRUE(setCloseButtonStyle(preferences, note.id, &note, std::nullopt));
    EXPECT_TRUE(preferences.closeButtonXStyleByNote.isEmpty());
}

TEST(NoteTitleOptions, RestoredPresentationAndForgottenNotes)
{
    AppPreferences preferences;
    const QUuid other = Identifier::make();
    const QUuid id = Identifier::make();
    preferences.notesWithVisibleTitles = {id, other};
    preferences.notesWithRightAlignedTitles = {id};

    // The note is placed anew and not just kept, so it moves from first to last among the visible
    // titles. The single false is the rainbow title, whose list stays empty.
    applyPresentation(preferences, id,
                      {true, TitleAlignment::Right, true, false, true, CloseButtonXStyle::Dot});
    EXPECT_EQ(preferences.notesWithVisibleTitles, (QList<QUuid>{other, id}));
    EXPECT_EQ(preferences.notesWithRightAlignedTitles, QList<QUuid>{id});
    EXPECT_EQ(preferences.notesWithHiddenTitleDividers, QList<QUuid>{id});
    EXPECT_EQ(preferences.notesWithAlwaysShownTitles, QList<QUuid>{id});
    EXPECT_TRUE(preferences.notesWithRainbowTitles.isEmpty());
    EXPECT_EQ(preferences.closeButtonXStyleByNote.value(Identifier::text(id)),
              CloseButtonXStyle::Dot);

    // Right alignment is passed on purpose, to show that it is ignored for a hidden title. The
    // empty style clears the entry stored above.
    applyPresentation(preferences, id, {false, TitleAlignment::Right, false, false, false, {}});
    EXPECT_TRUE(preferences.notesWithRightAlignedTitles.isEmpty())
        << "a hidden title is in neither alignment list";
    EXPECT_TRUE(preferences.closeButtonXStyleByNote.isEmpty());

    // Puts the note into every list checked below, so that forgetting it has something to remove
    // from each.
    applyPresentation(preferences, id,
                      {true, TitleAlignment::Left, true, true, true, CloseButtonXStyle::Dot});
    preferences.noteOrder = {id, other};
    preferences.folderNoteOrders.insert(Identifier::text(Identifier::make()), {id});
    EXPECT_TRUE(forgetNote(preferences, id));
    for (const QList<QUuid> &list :
         {preferences.notesWithVisibleTitles, preferences.notesWithLeftAlignedTitles,
          preferences.notesWithHiddenTitleDividers, preferences.notesWithRainbowTitles,
          preferences.notesWithAlwaysShownTitles, preferences.noteOrder})
        EXPECT_FALSE(list.contains(id));
    EXPECT_TRUE(preferences.closeButtonXStyleByNote.isEmpty());
    // The folder's order held just this note, so its key goes too.
    EXPECT_TRUE(preferences.folderNoteOrders.isEmpty());
    // Nothing names the note any more, so forgetting it again reports no change.
    EXPECT_FALSE(forgetNote(preferences, id));
}

} // namespace
