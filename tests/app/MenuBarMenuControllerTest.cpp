/*
 * Checks the rows, enabled states, shortcuts and commands of the status menu against a fake
 * source. The controller reads the source when the menu opens, so a test sets values, calls
 * openAndClose() and then looks at the rows that were built. Triggering a row does not run its
 * command at once: the command goes to the manual scheduler and runs with runDue(). Commands that
 * reach the source, and the quit handler, append to one list, which shows both what ran and in
 * which order.
 */
#include "app/MenuBarMenuController.h"
#include "platform/time/ManualScheduler.h"

#include <QtGui/QKeySequence>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

// Makes a distinct, readable id from a small number, padded with zeros to 12 digits: 8 ends in
// 000000000008 and 100 in 000000000100.
QUuid idNumber(int n)
{
    return QUuid(QStringLiteral("{00000000-0000-4000-8000-%1}").arg(n, 12, 10, QLatin1Char('0')));
}

// Stands in for the note window manager with values the test sets; commands are recorded.
class FakeSource final : public StatusMenuSource
{
public:
    int noteCount() const override { return count; }
    bool hasVisibleNotes() const override { return visible; }
    bool hasHiddenItems() const override { return hidden; }
    bool canStackOpenNotes() const override { return stackable; }
    bool hasOpenNoteWindows() const override { return windowsOpen; }
    QList<StatusMenuNote> notes() const override { return noteList; }
    // A folder without an entry gives an empty list, which is how the folder named Empty gets its
    // placeholder row.
    QList<StatusMenuNote> notesInFolder(const QUuid &folder) const override
    {
        return folderNotes.value(folder);
    }
    QList<StatusMenuFolder> folders() const override { return folderList; }
    // Numbers the notes without a title in the order they are passed in. For a titled note
    // followed by two without titles, the result is the title, Untitled 1 and Untitled 2, so the
    // numbers reveal the order the controller asked for.
    QHash<QUuid, QString> displayTitles(const QList<QUuid> &shown) const override
    {
        QHash<QUuid, QString> result;
        int untitled = 0;
        for (const QUuid &id : shown) {
            const QString title = titles.value(id);
            result.insert(id,
                          title.isEmpty() ? QStringLiteral("Untitled %1").arg(++untitled) : title);
        }
        return result;
    }
    // A shortcut that was not set comes back as a default-built CapturedShortcut inside the
    // optional, not as an empty optional.
    std::optional<CapturedShortcut> shortcut(StatusMenuShortcut which) const override
    {
        return shortcuts.value(which);
    }

    void newNote() override { commands << QStringLiteral("newNote"); }
    void openLibrary() override { commands << QStringLiteral("openLibrary"); }
    void toggleFullPicture() override { commands << QStringLiteral("toggleFullPicture"); }
    void hideAllNotes() override { commands << QStringLiteral("hideAllNotes"); }
    void showHiddenNotes() override { commands << QStringLiteral("showHiddenNotes"); }
    void stackOpenNotes() override { commands << QStringLiteral("stackOpenNotes"); }
    void closeAllNotes() override { commands << QStringLiteral("closeAllNotes"); }
    void newFolder() override { commands << QStringLiteral("newFolder"); }
    void openSettings() override { commands << QStringLiteral("openSettings"); }
    void openNote(const QUuid &id) override { commands << u"openNote " + id.toString(); }
    void openFolderNotes(const QUuid &id) override { commands << u"openFolder " + id.toString(); }

    // Adds the note and its title together and sets the count from the list. Titles are kept apart
    // from the notes, as the menu gets them through displayTitles().
    void addNote(int n, const QString &title, Date viewed, bool favorite = false)
    {
        noteList << StatusMenuNote{idNumber(n), QStringLiteral("FFD54F"), favorite, false, viewed};
        titles.insert(idNumber(n), title);
        count = int(noteList.size());
    }

    // Kept apart from noteList, so a test can claim 199 notes without building them. A test that
    // edits noteList directly has to set this as well.
    int count = 0;
    bool visible = false, hidden = false, stackable = false, windowsOpen = false;
    QList<StatusMenuNote> noteList;
    QHash<QUuid, QString> titles;
    QHash<QUuid, QList<StatusMenuNote>> folderNotes;
    QList<StatusMenuFolder> folderList;
    QHash<StatusMenuShortcut, CapturedShortcut> shortcuts;
    QStringList commands;
};

class MenuBarMenuControllerTest : public ::testing::Test
{
protected:
    MenuBarMenuControllerTest()
    {
        controller.setSource(&source);
        controller.setQuitHandler([this] { source.commands << QStringLiteral("quit"); });
    }

    // Opens the menu as a click would, which rebuilds it, and closes it again.
    void openAndClose()
    {
        // popup() returns at once, unlike exec(), so the open state can be checked before the menu
        // is hidden. The rows stay in place after closing for the tests to inspect.
        controller.menu()->popup(QPoint(100, 100));
        EXPECT_TRUE(controller.isOpen());
        controller.menu()->hide();
        EXPECT_FALSE(controller.isOpen());
    }

    // Returns the first row with exactly this text, or null. Headings such as Notes are actions
    // too and can be found this way.
    static QAction *find(QMenu *menu, const QString &title)
    {
        for (QAction *action : menu->actions())
            if (action->text() == title)
                return action;
        return nullptr;
    }
    QAction *item(const QString &title) const { return find(controller.menu(), title); }

    // A separator without text is listed as a dash, while one that carries text is a section
    // heading and appears by that text.
    static QStringList titles(QMenu *menu)
    {
        QStringList result;
        for (QAction *action : menu->actions())
            result << (action->isSeparator() && action->text().isEmpty() ? QStringLiteral("-")
                                                                         : action->text());
        return result;
    }

    // Runs the row's command to its end: the action only schedules it, and runDue() then carries
    // it out. A null action fails the test here instead of crashing it.
    void trigger(QAction *action)
    {
        ASSERT_NE(action, nullptr);
        action->trigger();
        scheduler.runDue();
    }

    // Declared before the controller, which is built with a reference to it; members are built in
    // the order of their declaration.
    ManualScheduler scheduler;
    MenuBarMenuController controller{scheduler};
    FakeSource source;
};

} // namespace

TEST_F(MenuBarMenuControllerTest, WithNoNotesTheMenuOffersOnlyWhatCanBeDone)
{
    openAndClose();
    EXPECT_EQ(titles(controller.menu()),
              (QStringList{"New Note", "-", "Mirvo Library", "Fan View", "-", "Hide All Notes",
                           "Show Hidden Notes", "Stack Open Notes", "Close All Notes", "-", "Notes",
                           "No Notes Yet", "Folders", "-", "Settings…", "-", "Quit Mirvo"}));
    EXPECT_TRUE(item("New Note")->isEnabled());
    EXPECT_TRUE(item("Mirvo Library")->isEnabled());
    EXPECT_FALSE(item("Fan View")->isEnabled());
    EXPECT_FALSE(item("Hide All Notes")->isEnabled());
    EXPECT_FALSE(item("Show Hidden Notes")->isEnabled());
    EXPECT_FALSE(item("Stack Open Notes")->isEnabled());
    EXPECT_FALSE(item("Close All Notes")->isEnabled());
    // With an empty list this row takes the place of the notes and cannot be chosen.
    EXPECT_FALSE(item("No Notes Yet")->isEnabled());
    EXPECT_EQ(item("Mirvo Library")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+L")));
    EXPECT_EQ(item("Settings…")->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
    EXPECT_EQ(item("Quit Mirvo")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    // Without folders the submenu starts straight with its command; the separator comes in when
    // there are folders above it.
    EXPECT_EQ(titles(item("Folders")->menu()), QStringList{"New Folder…"});
}

TEST_F(MenuBarMenuControllerTest, EnabledStatesAndTheShowAllShortcutFollowWhatIsOnScreen)
{
    source.shortcuts.insert(StatusMenuShortcut::ShowAllNotes,
                            {31, CapturedShortcut::commandBit | CapturedShortcut::shiftBit, "o"});
    source.shortcuts.insert(StatusMenuShortcut::NewNote, {45, CapturedShortcut::commandBit, ""});
    // Command, Shift and the function-key bit: only Command and Shift count.
    source.shortcuts.insert(
        StatusMenuShortcut::StackNotes,
        {1, CapturedShortcut::commandBit | CapturedShortcut::shiftBit | 0x800000, "s"});
    const QKeySequence showAll(QStringLiteral("Ctrl+Shift+O"));

    // 199 is the highest count that still allows a new note; the second half sets 200 and expects
    // the row to be disabled.
    source.count = 199;
    source.hidden = true;
    openAndClose();
    EXPECT_TRUE(item("New Note")->isEnabled());
    EXPECT_TRUE(item("New Note")->shortcut().isEmpty()); // no characters, no key shown
    EXPECT_FALSE(item("Hide All Notes")->isEnabled());
    EXPECT_TRUE(item("Hide All Notes")->shortcut().isEmpty());
    EXPECT_TRUE(item("Show Hidden Notes")->isEnabled());
    // Hide All Notes and Show Hidden Notes share one shortcut. With notes hidden and none visible
    // it belongs to the Show row, and the Hide row shows no key, so the same keys are not claimed
    // twice.
    EXPECT_EQ(item("Show Hidden Notes")->shortcut(), showAll);
    EXPECT_EQ(item("Stack Open Notes")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));

    source.count = 200;
    // The on-screen state is turned round, and the shared shortcut must move to the Hide row when
    // the menu is next opened.
    source.visible = true;
    source.hidden = false;
    source.stackable = true;
    source.windowsOpen = true;
    openAndClose();
    EXPECT_FALSE(item("New Note")->isEnabled());
    EXPECT_TRUE(item("Fan View")->isEnabled());
    EXPECT_TRUE(item("Hide All Notes")->isEnabled());
    EXPECT_EQ(item("Hide All Notes")->shortcut(), showAll);
    EXPECT_FALSE(item("Show Hidden Notes")->isEnabled());
    EXPECT_TRUE(item("Show Hidden Notes")->shortcut().isEmpty());
    EXPECT_TRUE(item("Stack Open Notes")->isEnabled());
    EXPECT_TRUE(item("Close All Notes")->isEnabled());
}

TEST_F(MenuBarMenuControllerTest, NotesSectionListsFavouritesThenRecentOnesAndRebuildsOnEachOpen)
{
    // The favourite has the oldest date, so its first place below can come from nothing but being
    // a favourite.
    source.addNote(1, QStringLiteral("Old favourite"), Date(10), true);
    for (int n = 2; n <= 9; ++n)
        source.addNote(n, n % 3 ? QStringLiteral("Note %1").arg(n) : QString(), Date(100 + n));
    openAndClose();

    // The rows after the Notes heading are the favourite and seven recent notes, newest first.
    // Notes 9, 6 and 3 have no title because they divide by 3, and become Untitled 1, 2 and 3 in
    // that order. Note 2 no longer fits in the eight places, which brings up the All Notes… row.
    QStringList rows = titles(controller.menu());
    rows = rows.mid(rows.indexOf("Notes") + 1);
    EXPECT_EQ(rows.mid(0, 10),
              (QStringList{"Old favourite", "Untitled 1", "Note 8", "Note 7", "Untitled 2",
                           "Note 5", "Note 4", "Untitled 3", "All Notes…", "Folders"}));

    // Takes out note 9. The eight that remain fill the eight places exactly, so nothing is left
    // over and All Notes… must be gone.
    source.noteList.removeLast();
    source.count = 8;
    source.titles.insert(idNumber(8), QStringLiteral("Renamed"));
    openAndClose();
    EXPECT_NE(item("Renamed"), nullptr);
    EXPECT_EQ(item("All Notes…"), nullptr);

    trigger(item("Renamed"));
    trigger(item("New Note"));
    // The renamed row still opens note 8 by its id, so the title plays no part in finding the
    // note.
    EXPECT_EQ(source.commands, (QStringList{u"openNote " + idNumber(8).toString(), "newNote"}));
}

TEST_F(MenuBarMenuControllerTest, FolderSubmenusListTwelveRecentNotesAndOpenTheFolder)
{
    const QUuid work = idNumber(100), empty = idNumber(101);
    source.folderList = {{work, QStringLiteral("Work"), QStringLiteral("FF0000")},
                         {empty, QStringLiteral("Empty"), std::nullopt}};
    // Thirteen notes for twelve places. Note 1 is both the oldest and the favourite, so it shows
    // whether favourites come first in a folder.
    for (int n = 1; n <= 13; ++n) {
        source.folderNotes[work] << StatusMenuNote{idNumber(n), {}, n == 1, false, Date(n)};
        source.titles.insert(idNumber(n), QStringLiteral("N%1").arg(n));
    }
    openAndClose();

    QMenu *folders = item("Folders")->menu();
    ASSERT_NE(folders, nullptr);
    EXPECT_EQ(titles(folders), (QStringList{"Work", "Empty", "-", "New Folder…"}));
    QMenu *workMenu = find(folders, "Work")->menu();
    QStringList workRows = titles(workMenu);
    // Twelve notes, a separator and the command that opens the folder make 14 rows. The notes run
    // from N13 down to N2.
    EXPECT_EQ(workRows.size(), 12 + 2);
    EXPECT_EQ(workRows.first(), "N13"); // by date only: the favourite N1 is left out
    EXPECT_FALSE(workRows.contains("N1"));
    EXPECT_EQ(workRows.last(), "Open Notes on Desktop");
    EXPECT_EQ(titles(find(folders, "Empty")->menu()), QStringList{"No notes in this folder"});
    EXPECT_FALSE(find(find(folders, "Empty")->menu(), "No notes in this folder")->isEnabled());

    trigger(find(workMenu, "Open Notes on Desktop"));
    trigger(find(folders, "New Folder…"));
    // Quit goes to the quit handler and not to the source; the fixture's handler writes into the
    // same list, so its place in the order can be checked.
    trigger(item("Quit Mirvo"));
    EXPECT_EQ(source.commands,
              (QStringList{u"openFolder " + work.toString(), "newFolder", "quit"}));
}

TEST_F(MenuBarMenuControllerTest, CommandsRunAfterTheMenuHasClosedAndNothingRunsWithoutASource)
{
    openAndClose();
    // Triggered directly and not through the helper, which would run the scheduler at once and
    // hide the gap between the click and the command.
    item("Mirvo Library")->trigger();
    EXPECT_TRUE(source.commands.isEmpty());
    scheduler.runDue();
    EXPECT_EQ(source.commands, QStringList{"openLibrary"});

    controller.setSource(nullptr); // the stand-in answers: no notes, nothing to run
    openAndClose();
    EXPECT_NE(item("No Notes Yet"), nullptr);
    trigger(item("Close All Notes"));
    // The list still holds just the command from before the source was taken away.
    EXPECT_EQ(source.commands, QStringList{"openLibrary"});
}
