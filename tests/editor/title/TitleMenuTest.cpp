/*
 * Builds the note title's menus from settings and closures, then triggers their entries and checks
 * which closures ran. `TitleMenuCalls` hands out closures that log a name, so one list shows both
 * what ran and in which order. A menu reflects the settings at the moment it is made, so tests
 * rebuild it after each change. The embedded title's menu, its Title Bar submenu and the hidden
 * title's menu are covered, as are the position at which the menu opens and a menu that outlives
 * its view.
 */
#include "EditorTestSupport.h"
#include "editor/title/EmbeddedTitleBand.h"
#include "editor/title/NoteTitleStrip.h"
#include "widgets/TitleBarTogglesView.h"
#include "widgets/pickers/AlignmentPickerView.h"

#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

// Counts the calls of each closure it hands out.
struct TitleMenuCalls
{
    QStringList calls;

    // The closure keeps a pointer to this object, so the object must stay in place for as long as
    // the closure can run.
    std::function<void()> recorder(const QString &name)
    {
        return [this, name] {
            calls.append(name);
        };
    }
};

// Gives null both for a missing entry and for an entry without a submenu.
QMenu *titleMenuSubmenu(const QMenu &menu, const QString &title)
{
    QAction *item = menuItem(menu, title);
    return item ? item->menu() : nullptr;
}

} // namespace

TEST(TitleMenuTest, TheTitleMenuOffersWhatTheNoteHasClosuresFor)
{
    TextViewFixture f;
    TitleMenuCalls calls;
    EmbeddedTitleSettings &title = NoteTitleStrip::of(*f.view).embeddedTitleSettings();
    // The menu is made without a parent, so the test owns it and the unique_ptr deletes it.
    std::unique_ptr<QMenu> menu(NoteTitleStrip::of(*f.view).makeEmbeddedTitleMenu(nullptr));
    EXPECT_EQ(menuTitles(*menu), (QStringList{"Rename", "Title Bar"})) << "no trailing separator";
    EXPECT_FALSE(menuItem(*menu, "Rename")->isEnabled()) << "no title field to edit";
    EXPECT_TRUE(menuItem(*menu, "Rename")->shortcut().isEmpty());

    title.onTogglePin = calls.recorder("pin");
    title.onSetReminder = calls.recorder("reminder");
    title.onLock = calls.recorder("lock");
    title.isPinned = true;
    // The first menu was built without these closures; a new one is needed for their entries to
    // appear.
    menu.reset(NoteTitleStrip::of(*f.view).makeEmbeddedTitleMenu(nullptr));
    EXPECT_EQ(menuTitles(*menu),
              (QStringList{"Rename", "Title Bar", "-", "Favorite", "Set Reminder…", "Lock Note…"}));
    EXPECT_TRUE(menuItem(*menu, "Favorite")->isChecked());
    for (const char *item : {"Favorite", "Set Reminder…", "Lock Note…"})
        menuItem(*menu, item)->trigger();
    EXPECT_EQ(calls.calls, (QStringList{"pin", "reminder", "lock"}));

    // A locked note offers only the removal, and only with its closure.
    title.isLocked = true;
    menu.reset(NoteTitleStrip::of(*f.view).makeEmbeddedTitleMenu(nullptr));
    // `onLock` is still set, yet a locked note gets no "Lock Note…" entry. Without `onRemoveLock`
    // the lock entry is missing altogether, which leaves the reminder last.
    EXPECT_EQ(menuTitles(*menu).last(), QStringLiteral("Set Reminder…"));
    title.onRemoveLock = calls.recorder("unlock");
    menu.reset(NoteTitleStrip::of(*f.view).makeEmbeddedTitleMenu(nullptr));
    EXPECT_EQ(menuTitles(*menu).last(), QStringLiteral("Remove Lock…"));
}

TEST(TitleMenuTest, TheTitleMenuFallsBackToTheTopStripsClosures)
{
    TextViewFixture f;
    TitleMenuCalls calls;
    NoteTitleStrip::of(*f.view).embeddedTitleSettings().isPinned = true;
    TopStripSettings &strip = NoteTitleStrip::of(*f.view).topStripSettings();
    // The two pinned states differ on purpose, so the tick below shows which of them the menu
    // reads.
    strip.isPinned = false;
    strip.onTogglePin = calls.recorder("strip pin");
    strip.onSetReminder = calls.recorder("strip reminder");
    std::unique_ptr<QMenu> menu(NoteTitleStrip::of(*f.view).makeEmbeddedTitleMenu(nullptr));
    EXPECT_EQ(menuTitles(*menu), (QStringList{"Rename", "Title Bar", "-", "Favorite"}))
        << "the strip's reminder belongs to the other menu";
    EXPECT_TRUE(menuItem(*menu, "Favorite")->isChecked()) << "the tick follows the title";
    menuItem(*menu, "Favorite")->trigger();
    EXPECT_EQ(calls.calls, QStringList{"strip pin"});
}

TEST(TitleMenuTest, TheTitleBarSubmenuHostsTheSwitchesAndTheAlignment)
{
    TextViewFixture f;
    TitleMenuCalls calls;
    EmbeddedTitleSettings &title = NoteTitleStrip::of(*f.view).embeddedTitleSettings();
    // The setting says hidden while the row says shown, so true here must appear as "Show Divider
    // Line off".
    title.isDividerHidden = true;
    title.alwaysShown = true;
    title.alignment = TitleAlignment::Left;
    title.onToggleDivider = calls.recorder("divider");
    title.onToggleAlwaysShown = calls.recorder("pin title");
    QList<TitleAlignment> alignments;
    title.onSetAlignment = [&](TitleAlignment alignment) {
        alignments.append(alignment);
    };
    NoteTitleStrip::of(*f.view).topStripSettings().showTitleFromHidden =
        calls.recorder("show title");

    std::unique_ptr<QMenu> menu(NoteTitleStrip::of(*f.view).makeEmbeddedTitleMenu(nullptr));
    QMenu *titleBar = titleMenuSubmenu(*menu, "Title Bar");
    ASSERT_TRUE(titleBar);
    // The first entry has no text of its own; the switches are looked up below as a widget inside
    // the submenu.
    EXPECT_EQ(menuTitles(*titleBar), (QStringList{"", "-", "Alignment", "Close Button Style"}));
    EXPECT_TRUE(titleMenuSubmenu(*titleBar, "Close Button Style")->actions().isEmpty())
        << "no note window to ask";
    auto *toggles = titleBar->findChild<TitleBarTogglesView *>();
    ASSERT_TRUE(toggles);
    QStringList rows;
    for (const TitleBarToggleRow *row : toggles->rows())
        rows.append(row->label() + (row->isOn() ? " on" : " off"));
    EXPECT_EQ(rows, (QStringList{"Show Title on", "Show Divider Line off", "Pin Title on"}));
    // Clicking the rows from top to bottom fixes the order of the calls expected below.
    for (TitleBarToggleRow *row : toggles->rows())
        row->click();
    EXPECT_EQ(calls.calls, (QStringList{"show title", "divider", "pin title"}))
        << "without a title field, showing the title is the top strip's";

    auto *alignment = titleMenuSubmenu(*titleBar, "Alignment")->findChild<AlignmentPickerView *>();
    ASSERT_TRUE(alignment);
    EXPECT_EQ(alignment->current(), TitleAlignment::Left);
    // The last row is the right alignment. The choice arrives through `onSetAlignment`.
    alignment->rows().last()->click();
    EXPECT_EQ(alignments, QList<TitleAlignment>{TitleAlignment::Right});
}

TEST(TitleMenuTest, AMenuThatOutlivesItsViewDoesNothing)
{
    // Declared outside the inner scope so that the closures have a live log even after the view is
    // gone; a call that slipped through would be recorded and fail the test.
    TitleMenuCalls calls;
    std::unique_ptr<QMenu> menu;
    {
        TextViewFixture f;
        NoteTitleStrip::of(*f.view).embeddedTitleSettings().onTogglePin = calls.recorder("pin");
        NoteTitleStrip::of(*f.view).embeddedTitleSettings().onToggleDivider =
            calls.recorder("divider");
        menu.reset(NoteTitleStrip::of(*f.view).makeEmbeddedTitleMenu(nullptr));
    }
    // The view was destroyed with the fixture at the end of the scope above, while the parentless
    // menu lives on. Its entries must notice that and do nothing.
    menuItem(*menu, "Favorite")->trigger();
    for (TitleBarToggleRow *row :
         titleMenuSubmenu(*menu, "Title Bar")->findChild<TitleBarTogglesView *>()->rows())
        row->click();
    EXPECT_TRUE(calls.calls.isEmpty());
}

TEST(TitleMenuTest, TheHiddenTitleMenuSeparatesEveryGroup)
{
    TextViewFixture f;
    TitleMenuCalls calls;
    TopStripSettings &strip = NoteTitleStrip::of(*f.view).topStripSettings();
    strip.onTogglePin = calls.recorder("pin");
    strip.onLock = calls.recorder("lock");
    // The pin and lock closures are already set, but without `showTitleFromHidden` there is no
    // menu at all.
    EXPECT_EQ(NoteTitleStrip::of(*f.view).makeHiddenTitleMenu(nullptr), nullptr)
        << "no way to show the title";

    strip.showTitleFromHidden = calls.recorder("show");
    std::unique_ptr<QMenu> menu(NoteTitleStrip::of(*f.view).makeHiddenTitleMenu(nullptr));
    // Each entry stands in a group of its own here, unlike in the embedded title's menu, where
    // favorite, reminder and lock follow one separator together.
    EXPECT_EQ(menuTitles(*menu), (QStringList{"Show Title", "-", "Favorite", "-", "Lock Note…", "-",
                                              "Close Button Style"}));
    strip.onSetReminder = calls.recorder("reminder");
    strip.onRemoveLock = calls.recorder("unlock");
    // Both lock closures are set now; the locked state picks "Remove Lock…" and leaves "Lock
    // Note…" out.
    strip.isLocked = true;
    strip.isPinned = true;
    menu.reset(NoteTitleStrip::of(*f.view).makeHiddenTitleMenu(nullptr));
    EXPECT_EQ(menuTitles(*menu), (QStringList{"Show Title", "-", "Favorite", "-", "Set Reminder…",
                                              "-", "Remove Lock…", "-", "Close Button Style"}));
    EXPECT_TRUE(menuItem(*menu, "Favorite")->isChecked());
    for (const char *item : {"Show Title", "Favorite", "Set Reminder…", "Remove Lock…"})
        menuItem(*menu, item)->trigger();
    EXPECT_EQ(calls.calls, (QStringList{"show", "pin", "reminder", "unlock"}));
}

TEST(TitleMenuTest, TheMenuOpensAtTheClickButNeverAboveTheLineBelowTheStrip)
{
    TextViewFixture f;
    struct Case
    {
        double stripHeight;
        QPointF click;
        QPointF expected;
    };
    // With a strip of 45 the lowest allowed y is 49, so a click at 20 moves down to 49 and one at
    // 300 stays. With no strip the limit is 36, not 4: a click at 5 opens at 36 and one at 90
    // stays. The x is kept in each case.
    for (const Case &c : {Case{45, {80, 20}, {80, 49}}, Case{45, {80, 300}, {80, 300}},
                          Case{0, {12, 5}, {12, 36}}, Case{0, {12, 90}, {12, 90}}}) {
        EmbeddedTitleBand::of(*f.view).set(false, c.stripHeight);
        EXPECT_EQ(NoteTitleStrip::of(*f.view).titleMenuPosition(c.click), c.expected)
            << c.stripHeight;
    }
}
