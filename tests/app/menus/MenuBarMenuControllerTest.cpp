#include "GridAudioSharedFake.h"
#include "FakeStatusMenuSource.h"
#include "app/menus/MenuBarMenuController.h"
#include "app/menus/StatusMenuRules.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/menus/TrailingSymbolMenuItemView.h"

#include <QtCore/QSet>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeySequence>
#include <QtGui/QPalette>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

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
        controller.menu()->popup(QPoint(100, 100));
        EXPECT_TRUE(controller.isOpen());
        controller.menu()->hide();
        EXPECT_FALSE(controller.isOpen());
    }

    static QAction *find(QMenu *menu, const QString &title)
    {
        for (QAction *action : menu->actions())
            if (action->text() == title)
                return action;
        return nullptr;
    }
    QAction *item(const QString &title) const { return find(controller.menu(), title); }

    static QStringList titles(QMenu *menu)
    {
        QStringList result;
        for (QAction *action : menu->actions())
            result << (action->isSeparator() && action->text().isEmpty() ? QStringLiteral("-")
                                                                         : action->text());
        return result;
    }

    void trigger(QAction *action)
    {
        ASSERT_NE(action, nullptr);
        action->trigger();
        scheduler.runDue();
    }

    ManualScheduler scheduler;
    MenuBarMenuController controller{scheduler};
    FakeStatusMenuSource source;
};

} // namespace

TEST_F(MenuBarMenuControllerTest, OpeningTheMenuStopsACardsAudio)
{
    const GridAudioSharedFake audio;
    audio.play();
    ASSERT_TRUE(audio.playback().isPlaying());

    openAndClose();
    EXPECT_TRUE(audio.playback().activeChipID().isNull());
    EXPECT_EQ(audio.announcements(),
              (QStringList{QStringLiteral("Playing"), QStringLiteral("Stopped")}));
}

TEST_F(MenuBarMenuControllerTest, WithNoNotesTheMenuOffersOnlyWhatCanBeDone)
{
    openAndClose();
    EXPECT_EQ(titles(controller.menu()), (QStringList{"New Note",
                                                      "-",
                                                      "Mirvo Library",
                                                      "Fan View",
                                                      "-",
                                                      "Hide All Notes",
                                                      "Show Hidden Notes",
                                                      "Stack Open Notes",
                                                      "Close All Notes",
                                                      "-",
                                                      "Notes",
                                                      "No Notes Yet",
                                                      "Folders",
                                                      "-",
                                                      "Settings…",
                                                      "Help",
                                                      "-",
                                                      "Quit Mirvo"}));
    EXPECT_TRUE(item("New Note")->isEnabled());
    EXPECT_TRUE(item("Mirvo Library")->isEnabled());
    EXPECT_FALSE(item("Fan View")->isEnabled());
    EXPECT_FALSE(item("Hide All Notes")->isEnabled());
    EXPECT_FALSE(item("Show Hidden Notes")->isEnabled());
    EXPECT_FALSE(item("Stack Open Notes")->isEnabled());
    EXPECT_FALSE(item("Close All Notes")->isEnabled());
    EXPECT_FALSE(item("No Notes Yet")->isEnabled());
    EXPECT_EQ(item("Mirvo Library")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+L")));
    EXPECT_EQ(item("Settings…")->shortcut(), QKeySequence(QStringLiteral("Ctrl+,")));
    EXPECT_EQ(item("Quit Mirvo")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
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

    source.count = 199;
    source.hidden = true;
    openAndClose();
    EXPECT_TRUE(item("New Note")->isEnabled());
    EXPECT_TRUE(item("New Note")->shortcut().isEmpty()); // no characters, no key shown
    EXPECT_FALSE(item("Hide All Notes")->isEnabled());
    EXPECT_TRUE(item("Hide All Notes")->shortcut().isEmpty());
    EXPECT_TRUE(item("Show Hidden Notes")->isEnabled());
    EXPECT_EQ(item("Show Hidden Notes")->shortcut(), showAll);
    EXPECT_EQ(item("Stack Open Notes")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));

    source.count = 200;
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
    source.addNote(1, QStringLiteral("Old favourite"), Date(10), true);
    for (int n = 2; n <= 9; ++n)
        source.addNote(n, n % 3 ? QStringLiteral("Note %1").arg(n) : QString(), Date(100 + n));
    openAndClose();

    QStringList rows = titles(controller.menu());
    rows = rows.mid(rows.indexOf("Notes") + 1);
    EXPECT_EQ(rows.mid(0, 10), (QStringList{"Old favourite, Favorite", "Untitled 1", "Note 8",
                                            "Note 7", "Untitled 2", "Note 5", "Note 4",
                                            "Untitled 3", "All Notes…", "Folders"}));

    source.noteList.removeLast();
    source.count = 8;
    source.titles.insert(idNumber(8), QStringLiteral("Renamed"));
    openAndClose();
    EXPECT_NE(item("Renamed"), nullptr);
    EXPECT_EQ(item("All Notes…"), nullptr);

    trigger(item("Renamed"));
    trigger(item("New Note"));
    EXPECT_EQ(source.commands, (QStringList{u"openNote " + idNumber(8).toString(), "newNote"}));
}

TEST_F(MenuBarMenuControllerTest, FolderSubmenusListTwelveRecentNotesAndOpenTheFolder)
{
    const QUuid work = idNumber(100), empty = idNumber(101);
    source.folderList = {{work, QStringLiteral("Work"), QStringLiteral("FF0000")},
                         {empty, QStringLiteral("Empty"), std::nullopt}};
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
    EXPECT_EQ(workRows.size(), 12 + 2);
    EXPECT_EQ(workRows.first(), "N13"); // by date only: the favourite N1 is left out
    EXPECT_FALSE(workRows.contains("N1"));
    EXPECT_EQ(workRows.last(), "Open Notes on Desktop");
    EXPECT_EQ(titles(find(folders, "Empty")->menu()), QStringList{"No notes in this folder"});
    EXPECT_FALSE(find(find(folders, "Empty")->menu(), "No notes in this folder")->isEnabled());

    trigger(find(workMenu, "Open Notes on Desktop"));
    trigger(find(folders, "New Folder…"));
    trigger(item("Quit Mirvo"));
    EXPECT_EQ(source.commands,
              (QStringList{u"openFolder " + work.toString(), "newFolder", "quit"}));
}

TEST_F(MenuBarMenuControllerTest, CommandsRunAfterTheMenuHasClosedAndNothingRunsWithoutASource)
{
    openAndClose();
    item("Mirvo Library")->trigger();
    EXPECT_TRUE(source.commands.isEmpty());
    scheduler.runDue();
    EXPECT_EQ(source.commands, QStringList{"openLibrary"});

    controller.setSource(nullptr); // the stand-in answers: no notes, nothing to run
    openAndClose();
    EXPECT_NE(item("No Notes Yet"), nullptr);
    trigger(item("Close All Notes"));
    EXPECT_EQ(source.commands, QStringList{"openLibrary"});
}

TEST_F(MenuBarMenuControllerTest, RowsWithoutACommandShowDisabledAndHelpFollowsSettings)
{
    source.count = 3;
    source.visible = source.hidden = source.stackable = true;
    source.missing = {StatusMenuCommand::Library,        StatusMenuCommand::FullPicture,
                      StatusMenuCommand::HideAllNotes,   StatusMenuCommand::ShowHiddenNotes,
                      StatusMenuCommand::StackOpenNotes, StatusMenuCommand::NewFolder,
                      StatusMenuCommand::Settings,       StatusMenuCommand::Help,
                      StatusMenuCommand::RestartTour,    StatusMenuCommand::SendFeedback};
    openAndClose();
    for (const char *title : {"Mirvo Library", "Fan View", "Hide All Notes", "Show Hidden Notes",
                              "Stack Open Notes", "Settings…"})
        EXPECT_FALSE(item(title)->isEnabled()) << title;
    EXPECT_FALSE(find(item("Folders")->menu(), "New Folder…")->isEnabled());

    QMenu *help = item("Help")->menu();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(titles(help), (QStringList{"Mirvo Help", "Check for Updates…", "Restart Tour",
                                         "Send Feedback…", "Save Diagnostics…", "-",
                                         "Acknowledgements…"}));
    for (const char *title : {"Mirvo Help", "Check for Updates…", "Restart Tour", "Send Feedback…",
                              "Save Diagnostics…"})
        EXPECT_FALSE(find(help, title)->isEnabled()) << title;
    EXPECT_TRUE(find(help, "Acknowledgements…")->isEnabled());

    // The updater's row works once something listens to it.
    int checks = 0;
    QObject::connect(&controller, &MenuBarMenuController::checkForUpdatesRequested,
                     [&] { ++checks; });
    openAndClose();
    help = item("Help")->menu();
    EXPECT_TRUE(find(help, "Check for Updates…")->isEnabled());
    trigger(find(help, "Check for Updates…"));
    EXPECT_EQ(checks, 1);

    int saves = 0;
    QObject::connect(&controller, &MenuBarMenuController::saveDiagnosticsRequested,
                     [&] { ++saves; });
    openAndClose();
    help = item("Help")->menu();
    trigger(find(help, "Save Diagnostics…"));
    EXPECT_EQ(saves, 1);

    trigger(find(help, "Acknowledgements…"));
    const auto dialogs = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::ranges::any_of(dialogs, [](QWidget *widget) {
        return widget->isVisible() && widget->windowTitle() == "Acknowledgements";
    }));
}

TEST_F(MenuBarMenuControllerTest, NoteRowsAreDrawnInTheirColourWithStateInTheirLabel)
{
    source.addNote(1, QStringLiteral("Q&A"), Date(30));
    source.addNote(2, QStringLiteral("Starred"), Date(20), true);
    source.addNote(3, QStringLiteral("Secret"), Date(10), true);
    source.noteList[2].isLocked = true;
    source.noteList[0].symbolColorHex = QStringLiteral("0000FF");
    openAndClose();

    // Assistive technology reads the action's text; the row draws the title.
    const struct
    {
        const char *actionText;
        const char *title;
        const char *symbol;
    } rows[] = {{"Q&&A", "Q&A", "note.text"},
                {"Starred, Favorite", "Starred", "star.fill"},
                {"Secret, Locked", "Secret", "lock.fill"}};
    for (const auto &row : rows) {
        const auto *view = TrailingSymbolMenuItemView::of(item(row.actionText));
        ASSERT_NE(view, nullptr) << row.actionText;
        EXPECT_EQ(view->titleText(), row.title);
        EXPECT_EQ(view->symbolName(), row.symbol);
        EXPECT_EQ(view->placement(), TrailingSymbolMenuItemView::SymbolPlacement::Leading);
        EXPECT_EQ(view->tint(), view->highlight());
    }
    const bool dark = QGuiApplication::palette().color(QPalette::Window).lightnessF() < 0.5;
    EXPECT_EQ(TrailingSymbolMenuItemView::of(item("Q&&A"))->highlight(),
              StatusMenuRules::legibleSymbolColor(u"0000FF", dark).toQColor());

    const auto *library = TrailingSymbolMenuItemView::of(item("Mirvo Library"));
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->shortcutText(), "Ctrl+Shift+L");
    EXPECT_EQ(library->placement(), TrailingSymbolMenuItemView::SymbolPlacement::Trailing);
    EXPECT_TRUE(TrailingSymbolMenuItemView::of(item("Fan View"))->isAssetImage());

    // Every custom row of the menu is one width, at least the menu's minimum, and 24 high.
    controller.menu()->popup(QPoint(100, 100));
    const int width = controller.menu()->actionGeometry(item("Q&&A")).width();
    EXPECT_GE(width, MenuBarMenuController::minimumWidth);
    for (const char *text :
         {"Mirvo Library", "Fan View", "Q&&A", "Starred, Favorite", "Secret, Locked"}) {
        EXPECT_EQ(controller.menu()->actionGeometry(item(text)).size(),
                  QSize(width, TrailingSymbolMenuItemView::rowHeight))
            << text;
    }
    controller.menu()->hide();
}
