/*
 * Checks what a note's title menus offer and what choosing an entry does, along with the order of
 * folder lists and where a right click leads. The tests seed notes, place stack or reminder
 * services in the shell through adjustShell before calling startDesktop, and then build menus
 * straight from the note's title strip. Menus are compared as lists of texts, so a missing entry,
 * a changed order or a stray separator shows up in one comparison. The right-click test instead
 * lets a real popup open and reads it from a timer.
 */
#include "FamilyStacks.h"
#include "StackCommandRecorder.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/title/NoteTitleStrip.h"
#include "model/note/NoteFolder.h"
#include "widgets/pickers/CloseStylePickerView.h"
#include "windows/chrome/HiddenTitleCloseOverlay.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/manager/rooms/shell/ShellFeatures.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/placement/ScreenArrangement.h"
#include "windows/services/StackMembership.h"
#include "windows/services/TitleBadgeServices.h"
#include "windows/window/NoteChromeEvents.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

// Stacks as a test sets them: the notes it names are members.
class TitleMenuStacks final : public StackMembership
{
public:
    explicit TitleMenuStacks(const QSet<QUuid> &members) : m_members(members) {}
    bool isStackMember(const QUuid &noteID) const override { return m_members.contains(noteID); }

private:
    // Held by value, because a test passes a temporary set that is gone once the object is built.
    QSet<QUuid> m_members;
};

// Flattens a menu into its texts in display order, with "-" for a separator, so that grouping is
// compared along with the entries.
QStringList titleMenuItems(const QMenu &menu)
{
    QStringList titles;
    for (const QAction *action : menu.actions())
        titles.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return titles;
}

// Finds the first action whose text matches exactly and returns null when there is none. Tests use
// that null to prove an entry is absent; it searches one level, so a submenu has to be passed in
// itself.
QAction *titleMenuItem(const QMenu &menu, const QString &title)
{
    for (QAction *action : menu.actions()) {
        if (action->text() == title)
            return action;
    }
    return nullptr;
}

// A reminder panel that opens: what the later reminders feature will lend.
class OpeningReminderPanel final : public TitleBadgeServices
{
public:
    // The comma operator counts the call and then answers true, which reports the panel as opened.
    // The note's identifier is ignored, so a test learns how often it was asked, not for which
    // note.
    bool showReminderPanel(const QUuid &) override { return ++opened, true; }

    int opened = 0;
};

} // namespace

class NoteTitleMenuTest : public WindowsFixture
{
protected:
    // Goes from the note's window through its text view to the strip without checking for null, so
    // the desktop must be started and the note open.
    NoteTitleStrip &titleStrip(const QUuid &noteID)
    {
        return NoteTitleStrip::of(*asNoteTextView(desktop->window(noteID)->textView()));
    }

    // The caller owns the menu. Passed as a temporary to titleMenuItems, it lives until the whole
    // expression is done, long enough for its texts to be copied.
    std::unique_ptr<QMenu> titleMenu(const QUuid &noteID)
    {
        return std::unique_ptr<QMenu>(titleStrip(noteID).makeEmbeddedTitleMenu(nullptr));
    }
};

TEST_F(NoteTitleMenuTest, StackOpenNotesNeedsTwoVisibleNotesAndWaitsForStacks)
{
    const NoteRecord one = note(QStringLiteral("one"), {100, 200, 300, 400});
    const NoteRecord two = note(QStringLiteral("two"), {500, 200, 300, 400});
    seedNotes({one, two});
    int stackCommands = 0;
    adjustShell = [&](TestShell &shell) {
        // The recorder stands in for the stack controller: its first callback counts stack
        // commands, which lets the test see that the menu entry reached it.
        shell.stacks.makeStackController = [&](StackWindowServices &) {
            return std::make_unique<StackCommandRecorder>([&] { ++stackCommands; },
                                                          [] { return true; });
        };
    };
    startDesktop();
    // The entry depends on two visible windows, so this must hold before the menu's contents prove
    // anything.
    ASSERT_EQ(desktop->room<ScreenArrangement>().activeSpaceVisibleWindowCount(), 2);
    std::unique_ptr<QMenu> menu = titleMenu(one.id);
    EXPECT_EQ(titleMenuItems(*menu),
              (QStringList{"Rename", "Title Bar", "-", "Favorite", "-", "Stack Open Notes"}));
    titleMenuItem(*menu, "Stack Open Notes")->trigger();
    EXPECT_EQ(stackCommands, 1);

    // With one window left visible the entry goes, and the separator before it goes too. The menu
    // is built anew because the earlier one was filled while both windows were showing.
    desktop->window(two.id)->hide();
    EXPECT_EQ(titleMenuItems(*titleMenu(one.id)),
              (QStringList{"Rename", "Title Bar", "-", "Favorite"}));
}

// The menu of a hidden title is the one that offers the note's reminders.
TEST_F(NoteTitleMenuTest, SetReminderIsOfferedOnlyWhenAReminderPanelCanOpen)
{
    const NoteRecord plain = note(QStringLiteral("plain"), {100, 200, 300, 400});
    seedNotes({plain});
    startDesktop();
    std::unique_ptr<QMenu> menu(titleStrip(plain.id).makeHiddenTitleMenu(nullptr));
    ASSERT_TRUE(menu);
    // No reminder service was put in the shell, so the entry is left out altogether rather than
    // shown disabled.
    EXPECT_FALSE(titleMenuItem(*menu, "Set Reminder…"));
}

TEST_F(NoteTitleMenuTest, WithAReminderPanelSetReminderOpensIt)
{
    const NoteRecord record = note(QStringLiteral("reminded"), {100, 200, 300, 400});
    seedNotes({record});
    OpeningReminderPanel panel;
    adjustShell = [&](TestShell &shell) {
        // The shell gets the address of the test's own panel, so the count read at the end belongs
        // to the object that was asked.
        shell.features.titleBadgeServices = &panel;
    };
    startDesktop();
    std::unique_ptr<QMenu> menu(titleStrip(record.id).makeHiddenTitleMenu(nullptr));
    ASSERT_TRUE(menu);
    QAction *setReminder = titleMenuItem(*menu, "Set Reminder…");
    ASSERT_TRUE(setReminder);
    setReminder->trigger();
    EXPECT_EQ(panel.opened, 1);
}

TEST_F(NoteTitleMenuTest, WithoutStacksStackOpenNotesIsShownDisabled)
{
    const NoteRecord one = note(QStringLiteral("one"), {100, 200, 300, 400});
    seedNotes({one, note(QStringLiteral("two"), {500, 200, 300, 400})});
    startDesktop();
    std::unique_ptr<QMenu> menu = titleMenu(one.id);
    // Two visible notes are enough for the entry to be listed even with no stack controller
    // installed; the missing controller shows in its disabled state.
    EXPECT_EQ(titleMenuItems(*menu),
              (QStringList{"Rename", "Title Bar", "-", "Favorite", "-", "Stack Open Notes"}));
    EXPECT_FALSE(titleMenuItem(*menu, "Stack Open Notes")->isEnabled());
}

TEST_F(NoteTitleMenuTest, AStackMemberIsOfferedNeitherRenameNorStacking)
{
    const NoteRecord member = note(QStringLiteral("member"), {100, 200, 300, 400});
    const NoteRecord loose = note(QStringLiteral("loose"), {500, 200, 300, 400});
    seedNotes({member, loose});
    adjustShell = [&](TestShell &shell) {
        // Just one of the two notes is named a member, so the same desktop gives both menus: the
        // member loses Rename and stacking, while the loose note keeps the full list.
        installFamilyStacks(shell, std::make_shared<TitleMenuStacks>(QSet<QUuid>{member.id}));
    };
    startDesktop();
    EXPECT_EQ(titleMenuItems(*titleMenu(member.id)), (QStringList{"Title Bar", "-", "Favorite"}));
    EXPECT_EQ(titleMenuItems(*titleMenu(loose.id)),
              (QStringList{"Rename", "Title Bar", "-", "Favorite", "-", "Stack Open Notes"}));
}

TEST_F(NoteTitleMenuTest, TheCloseStyleChosenInTheMenuIsTheOneTheCloseGlyphDraws)
{
    const NoteRecord record = note(QStringLiteral("styled"), {100, 200, 300, 400});
    seedNotes({record});
    startDesktop();
    NoteTitleStrip &strip = titleStrip(record.id);
    strip.topStripSettings().showTitleFromHidden = [] {
    };
    std::unique_ptr<QMenu> menu(strip.makeHiddenTitleMenu(nullptr));
    QMenu *styles = titleMenuItem(*menu, "Close Button Style")->menu();
    ASSERT_TRUE(styles);
    auto *picker = styles->findChild<CloseStylePickerView *>();
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->currentStyle(), CloseButtonXStyle::Classic);
    // The single item holds the picker. "Use Default Style" joins it once the note has a style of
    // its own, as the second menu below shows.
    EXPECT_EQ(titleMenuItems(*styles).size(), 1) << "no style of its own to go back from";

    // The last row is Heart. Clicking it stores the style under the text form of the note's
    // identifier, so the choice belongs to this note alone.
    picker->rows().last()->click();
    EXPECT_EQ(store->preferences().closeButtonXStyleByNote.value(Identifier::text(record.id)),
              CloseButtonXStyle::Heart);
    auto *root = desktop->window(record.id)->findChild<NoteRootView *>();
    // The overlay already in the window must take up the new style without the note being
    // reopened.
    EXPECT_EQ(root->hiddenTitleClose()->inputs().style, CloseButtonXStyle::Heart);

    // Replacing the menu ends the old one, so the submenu and its picker have to be looked up
    // again; the root view belongs to the window and stays valid.
    menu.reset(strip.makeHiddenTitleMenu(nullptr));
    styles = titleMenuItem(*menu, "Close Button Style")->menu();
    EXPECT_EQ(styles->findChild<CloseStylePickerView *>()->currentStyle(),
              CloseButtonXStyle::Heart);
    titleMenuItem(*styles, "Use Default Style")->trigger();
    // Going back to the default removes the note's entry instead of storing Classic for it, so the
    // map ends up empty.
    EXPECT_TRUE(store->preferences().closeButtonXStyleByNote.isEmpty());
    EXPECT_EQ(root->hiddenTitleClose()->inputs().style, CloseButtonXStyle::Classic);
}

TEST_F(NoteTitleMenuTest, FolderListsComeInDisplayOrder)
{
    startDesktop();
    QList<NoteFolder> listed;
    // Each publish replaces the list, so after the five creations it holds the final order. The
    // listener is attached first so that none of them is missed.
    QObject::connect(&desktop->manager(), &NoteWindowManager::foldersChanged, desktop.get(),
                     [&](const QList<NoteFolder> &folders) { listed = folders; });
    // The names are created out of order to exercise the sorting: case is ignored and numbers
    // compare by value, which puts "folder 2" between "Folder 1" and "Folder 10".
    for (const char *name : {"Same", "Folder 10", "folder 2", "Same", "Folder 1"})
        store->createFolder(QString::fromLatin1(name), std::nullopt);
    QStringList names;
    for (const NoteFolder &folder : std::as_const(listed))
        names << folder.name;
    EXPECT_EQ(names, (QStringList{"Folder 1", "folder 2", "Folder 10", "Same", "Same"}));
    ASSERT_EQ(listed.size(), 5);
    // Identifiers differ from run to run, so the test compares the two equal names with each other
    // instead of expecting fixed values.
    EXPECT_LT(Identifier::text(listed[3].id), Identifier::text(listed[4].id))
        << "equal names by identifier";
}

TEST_F(NoteTitleMenuTest, ARightClickInTheTitleBandOpensATitleMenuAndBelowItThePopover)
{
    const NoteRecord record = note(QStringLiteral("body"), {100, 200, 300, 400});
    seedNotes({record});
    startDesktop();
    NoteWindow &noteWindow = *desktop->window(record.id);
    int popovers = 0;
    QObject::connect(&desktop->chromeEvents(), &NoteChromeEvents::contextPopoverDidOpen,
                     [&popovers] { ++popovers; });
    QStringList popped;
    // Arms a zero timer that fires while the popup runs its own event loop, copies the menu's
    // texts and closes it. It must be called before the click: the click does not return while the
    // menu is open, so nothing after it could close the menu.
    const auto recordPopup = [&popped] {
        QTimer::singleShot(0, [&popped] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                popped = titleMenuItems(*menu);
                menu->close();
            }
        });
    };

    recordPopup();
    noteWindow.handleTitleBandRightClick(QPointF(150, 10), noteWindow.mapToGlobal(QPoint(150, 10)));
    EXPECT_FALSE(popped.isEmpty()) << "a title menu popped up";
    EXPECT_EQ(popovers, 0);

    // The height decides: 10 fell in the title band and gave a menu, while 200 lies below it and
    // gives the popover. No popup is expected here, so no timer is armed.
    noteWindow.handleTitleBandRightClick(QPointF(150, 200),
                                         noteWindow.mapToGlobal(QPoint(150, 200)));
    EXPECT_EQ(popovers, 1);
}
