/*
 * Drives a menu source over the window manager with two stored notes, one in a palette colour and
 * one in a custom colour. It first reads counts, colours, folder and titles, then opens, adds and
 * closes notes through the source and checks the manager and the store.
 */
#include "../windows/WindowsFixture.h"
#include "app/WindowManagerMenuSource.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"

class WindowManagerMenuSourceTest : public WindowsFixture
{};

TEST_F(WindowManagerMenuSourceTest, ListsTheNotesWithTheirSymbolColoursAndRunsTheNoteCommands)
{
    NoteRecord yellow = note(QStringLiteral("Shopping"), {100, 200, 300, 400});
    NoteRecord custom = note(QString(), {500, 200, 300, 400}, false);
    custom.customColorHex = QStringLiteral("336699");
    const QUuid folder = QUuid::createUuid();
    custom.folderIDs.insert(folder);
    seedNotes({yellow, custom});
    startManager();
    int activations = 0;
    WindowManagerMenuSource source(*manager, [&] { ++activations; });

    EXPECT_EQ(source.noteCount(), 2);
    EXPECT_TRUE(source.hasOpenNoteWindows());
    EXPECT_TRUE(source.hasVisibleNotes());
    const QList<StatusMenuNote> notes = source.notes();
    ASSERT_EQ(notes.size(), 2);
    // The expected values come from the palette and theme code, so this pins which colour is
    // chosen, not its hex value.
    EXPECT_EQ(notes.at(0).symbolColorHex, StickyPalette::accentHex(StickyColor::Yellow));
    EXPECT_EQ(notes.at(1).symbolColorHex,
              NoteTheme::fromCustomHex(QStringLiteral("336699")).borderHex);
    EXPECT_EQ(source.notesInFolder(folder).size(), 1);
    EXPECT_EQ(source.displayTitles({yellow.id}).value(yellow.id), QStringLiteral("Shopping"));

    source.openNote(custom.id);
    EXPECT_NE(manager->window(custom.id), nullptr);

    source.newNote();
    // One call in total after openNote() and newNote() together.
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(source.noteCount(), 3);

    source.closeAllNotes();
    EXPECT_FALSE(source.hasOpenNoteWindows());
    for (const NoteRecord &record : store->notes())
        EXPECT_FALSE(record.isOpen);
}
