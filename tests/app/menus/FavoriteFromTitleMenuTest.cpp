/*
 * Follows the favourite mark of one note from its title menu to the stored note, the badge in the
 * window and the row in the tray menu. Choosing the item toggles the mark, so the test does it
 * twice and expects all three places to agree each time.
 */
#include "../windows/WindowsFixture.h"
#include "app/menus/MenuBarMenuController.h"
#include "app/menus/WindowManagerMenuSource.h"
#include "editor/title/NoteTitleStrip.h"
#include "windows/chrome/NoteTitleBadgeAccessory.h"
#include "windows/window/NoteRootView.h"

#include <QtWidgets/QMenu>

namespace {

QAction *menuItem(const QMenu &menu, const QString &text)
{
    // Only the menu's own rows are searched, by their full text, so "Plans" doesn't match "Plans,
    // Favorite".
    for (QAction *action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// One open note, its title menu, its badges and the tray menu listing it.
class FavoriteFromTitleMenuTest : public WindowsFixture
{
protected:
    void chooseFavorite()
    {
        MirvoTextView *text = textViewOf(desktop->window(id));
        // Built anew for each choice, so its check mark has to reflect what is stored at that
        // moment.
        std::unique_ptr<QMenu> menu(NoteTitleStrip::of(*text).makeEmbeddedTitleMenu(nullptr));
        QAction *favorite = menuItem(*menu, QStringLiteral("Favorite"));
        ASSERT_TRUE(favorite);
        EXPECT_EQ(favorite->isChecked(), stored(id).isPinned);
        favorite->trigger();
        // Runs the work that is due on the manual scheduler, so that callers can check the results
        // right away.
        scheduler.runDue();
    }

    int badgeCount() const
    {
        const auto *root = desktop->windowWidget(id)->findChild<NoteRootView *>();
        return int(root->titleBadges()->badgeRects().size());
    }

    // The tray's row of the note, as assistive technology reads it.
    bool trayListsAsFavorite()
    {
        // Opening the menu gives it the occasion to bring its rows up to date; it can be hidden
        // again before they are read.
        controller.menu()->popup(QPoint(100, 100));
        controller.menu()->hide();
        if (menuItem(*controller.menu(), QStringLiteral("Plans, Favorite")))
            return true;
        // Without the favourite row the plain one must be there, so a note missing from the tray
        // fails the test and doesn't pass as "not a favourite".
        EXPECT_TRUE(menuItem(*controller.menu(), QStringLiteral("Plans")));
        return false;
    }

    QUuid id;
    MenuBarMenuController controller{scheduler};
};

} // namespace

TEST_F(FavoriteFromTitleMenuTest, FavoriteInTheTitleMenuPinsTheNoteAndItsBadgeAndTrayFollow)
{
    NoteRecord record = note(QStringLiteral("the week ahead"), {100, 200, 330, 480});
    record.title = QStringLiteral("Plans");
    id = record.id;
    seedNotes({record});
    startDesktop();
    store->setTitleVisible(id, true);
    // The title field appears only after events have run, and the title menu is asked for once it
    // is there.
    ASSERT_TRUE(processEventsUntil([this] {
        return NoteTitleStrip::of(*textViewOf(desktop->window(id))).hasEmbeddedTitleField();
    }));
    WindowManagerMenuSource source(desktop->manager(), {});
    controller.setSource(&source);
    // Both places start without the mark, so what is seen after the first choice must come from
    // it.
    ASSERT_EQ(badgeCount(), 0);
    ASSERT_FALSE(trayListsAsFavorite());

    chooseFavorite();
    EXPECT_TRUE(stored(id).isPinned);
    EXPECT_EQ(badgeCount(), 1);
    EXPECT_TRUE(trayListsAsFavorite());

    // The menu, rebuilt with the note, now takes the favourite back.
    chooseFavorite();
    EXPECT_FALSE(stored(id).isPinned);
    EXPECT_EQ(badgeCount(), 0);
    EXPECT_FALSE(trayListsAsFavorite());
}
