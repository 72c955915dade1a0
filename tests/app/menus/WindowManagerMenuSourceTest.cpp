#include "../windows/WindowsFixture.h"
#include "TestFullPictureOverview.h"
#include "TestShell.h"
#include "app/menus/WindowManagerMenuSource.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "windows/fullpicture/FullPicturePresence.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/manager/NoteKeyFocus.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/services/preferences/NotesForPreferences.h"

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
    startDesktop();
    int activations = 0;
    WindowManagerMenuSource source(desktop->manager(), [&] { ++activations; });

    EXPECT_EQ(source.noteCount(), 2);
    EXPECT_TRUE(source.hasOpenNoteWindows());
    EXPECT_TRUE(source.hasVisibleNotes());
    const QList<StatusMenuNote> notes = source.notes();
    ASSERT_EQ(notes.size(), 2);
    EXPECT_EQ(notes.at(0).symbolColorHex, StickyPalette::accentHex(StickyColor::Yellow));
    EXPECT_EQ(notes.at(1).symbolColorHex,
              NoteTheme::fromCustomHex(QStringLiteral("336699")).borderHex);
    EXPECT_EQ(source.notesInFolder(folder).size(), 1);
    EXPECT_EQ(source.displayTitles({yellow.id}).value(yellow.id), QStringLiteral("Shopping"));

    source.openNote(custom.id);
    EXPECT_NE(desktop->window(custom.id), nullptr);

    source.newNote();
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(source.noteCount(), 3);

    source.closeAllNotes();
    EXPECT_FALSE(source.hasOpenNoteWindows());
    for (const NoteRecord &record : store->notes())
        EXPECT_FALSE(record.isOpen);
}

TEST_F(WindowManagerMenuSourceTest, FoldersAreListedByNameNotByTheirManualOrder)
{
    startDesktop();
    for (const char *name : {"zebra", "Apple", "mango", "Folder 10", "Folder 9"})
        store->createFolder(QString::fromLatin1(name), std::nullopt);
    AppPreferences preferences = store->preferences();
    std::ranges::reverse(preferences.folders); // a manual order unlike the names
    for (int index = 0; index < preferences.folders.size(); ++index)
        preferences.folders[index].orderIndex = index;
    store->setPreferences(preferences);
    WindowManagerMenuSource source(desktop->manager(), {});

    QStringList names;
    for (const StatusMenuFolder &folder : source.folders())
        names << folder.name;
    EXPECT_EQ(names, (QStringList{"Apple", "Folder 9", "Folder 10", "mango", "zebra"}));
    EXPECT_TRUE(source.provides(StatusMenuCommand::NewFolder));
    EXPECT_FALSE(source.provides(StatusMenuCommand::Library));
}

TEST_F(WindowManagerMenuSourceTest, MirvoLibraryRunsTheShellsOpenerOnceItHasOne)
{
    int opened = 0;
    adjustShell = [&](TestShell &shell) {
        shell.application.openLibrary = [&] {
            ++opened;
        };
    };
    startDesktop();
    WindowManagerMenuSource source(desktop->manager(), {});

    EXPECT_TRUE(source.provides(StatusMenuCommand::Library));
    source.openLibrary();
    EXPECT_EQ(opened, 1);
}

TEST_F(WindowManagerMenuSourceTest, CloseAllKeepsTheLastViewedNote)
{
    const NoteRecord first = note(QStringLiteral("First"), {100, 100, 300, 300});
    const NoteRecord second = note(QStringLiteral("Second"), {450, 100, 300, 300});
    const NoteRecord third = note(QStringLiteral("Third"), {800, 100, 300, 300});
    seedNotes({first, second, third});
    startDesktop();
    desktop->room<NoteKeyFocus>().noteWindowDidBecomeKey(second.id);
    WindowManagerMenuSource source(desktop->manager(), {});

    // As on a desktop, a window that closes hands the focus to another, which records itself.
    desktop->onWindowsChanged([this] {
        if (!desktop->openWindowIDs().isEmpty())
            desktop->room<NoteKeyFocus>().noteWindowDidBecomeKey(desktop->openWindowIDs().first());
    });
    source.closeAllNotes();
    QCoreApplication::processEvents();
    EXPECT_FALSE(source.hasOpenNoteWindows());
    EXPECT_EQ(desktop->room<LastViewedNote>().lastViewedNoteID, second.id);
    EXPECT_EQ(desktop->lastUsedNoteID(), second.id);
}

TEST_F(WindowManagerMenuSourceTest, TheFanViewRowTogglesTheFullPicture)
{
    seedNotes({note(QStringLiteral("Shopping"), {100, 200, 300, 400})});
    startDesktop();
    WindowManagerMenuSource source(desktop->manager(), {});
    EXPECT_TRUE(source.provides(StatusMenuCommand::FullPicture));

    source.toggleFullPicture();
    ASSERT_NE(fullPictures.current, nullptr);
    EXPECT_TRUE(fullPictures.current->shown);
    EXPECT_TRUE(desktop->room<FullPicturePresence>().isFullPictureShown());
}

TEST_F(WindowManagerMenuSourceTest, SettingsRunsThePreferencesOpenerOnceItHasOne)
{
    startDesktop();
    WindowManagerMenuSource source(desktop->manager(), {});
    EXPECT_FALSE(source.provides(StatusMenuCommand::Settings));
    int opened = 0;
    desktop->openPreferencesAction() = [&] {
        ++opened;
    };
    EXPECT_TRUE(source.provides(StatusMenuCommand::Settings));
    source.openSettings();
    EXPECT_EQ(opened, 1);
}

TEST_F(WindowManagerMenuSourceTest, HelpAndFeedbackOpenThePreferencesOnTheAboutTab)
{
    startDesktop();
    WindowManagerMenuSource source(desktop->manager(), {});
    EXPECT_FALSE(source.provides(StatusMenuCommand::Help));
    EXPECT_FALSE(source.provides(StatusMenuCommand::SendFeedback));
    QList<std::pair<std::optional<PrefsTab>, bool>> opened;
    desktop->openPreferencesAction() = [&] {
        opened.append({desktop->room<NotesForPreferences>().pendingPreferencesTab(),
                       desktop->room<NotesForPreferences>().pendingFeedbackOpen()});
        desktop->room<NotesForPreferences>().setPendingPreferencesTab(std::nullopt);
        desktop->room<NotesForPreferences>().setPendingFeedbackOpen(false);
    };
    EXPECT_TRUE(source.provides(StatusMenuCommand::Help));
    EXPECT_TRUE(source.provides(StatusMenuCommand::SendFeedback));
    source.openHelp();
    source.sendFeedback();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], (std::pair<std::optional<PrefsTab>, bool>{PrefsTab::About, false}));
    EXPECT_EQ(opened[1], (std::pair<std::optional<PrefsTab>, bool>{PrefsTab::About, true}));
}
