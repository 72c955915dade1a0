/*
 * Builds the right-click menus of the fan bubble, note and stack bubbles and the Spring's anchor,
 * and compares their titles, separators and enabled states with what the Spring's state calls for.
 * Items are then passed to the dispatch a click uses, and the effects are read from the store, the
 * bubbles and the Spring. Each test first calls start, which opens two notes, sets the preference
 * and collapses both into bubbles. Building a menu can itself form a Spring, so the table test
 * removes it again after each row.
 */
#include "BubblesFixture.h"
#include "FormedSpring.h"
#include "model/values/Date.h"
#include "model/values/ScreenLayout.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/behaviour/SpringReveal.h"
#include "stacks/spring/dock/SpringDock.h"
#include "stacks/spring/menus/SpringMenus.h"
#include "windows/services/SpringServices.h"

#include <QtCore/QVariant>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The menus a right-click shows, built as the right-click builds them, and their items acted
// on through the same dispatch, on the real controller and window manager with notes
// collapsed into bubbles.
namespace {

class SpringMenusTest : public BubblesFixture
{
protected:
    NoteRecord docked = note(u"docked"_s, {200, 300, 300, 250});
    NoteRecord alsoDocked = note(u"also docked"_s, {600, 300, 300, 250});

    void start(bool springEnabled)
    {
        // The notes must be open before they can be collapsed below, and the preference is stored
        // before the collapses, so these already run with the Spring on or off as asked.
        openNotes({docked, alsoDocked});
        AppPreferences preferences = store->preferences();
        preferences.springEnabled = springEnabled;
        store->setPreferences(preferences);
        StackController &stacks = controller();
        stacks.persistence.hasFinishedInitialRestore = true;
        stacks.stackBubbles().collapseNoteToBubble(docked.id, Point(16, 80), false);
        stacks.stackBubbles().collapseNoteToBubble(alsoDocked.id, Point(16, 144), false);
        // A fatal assertion in a helper leaves only the helper, so a test goes on after a failed
        // start, though it is still reported as failed.
        ASSERT_TRUE(springServices().hasBubbleForNote(docked.id));
    }

    QList<SpringMemberRef> members() const
    {
        // The docked note comes first, and the pinned row of the menu table relies on that when it
        // pins the first member.
        return {SpringMemberRef::note(docked.id), SpringMemberRef::note(alsoDocked.id)};
    }

    // Each item's title, a separator as an empty one.
    static QStringList titles(const QMenu &menu)
    {
        QStringList titles;
        for (const QAction *item : menu.actions())
            titles << (item->isSeparator() ? QString() : item->text());
        return titles;
    }

    static QAction *item(const QMenu &menu, const QString &title)
    {
        // The first action with exactly this text wins, and a missing one gives null, so callers
        // check the result or depend on the item being there.
        for (QAction *action : menu.actions()) {
            if (action->text() == title)
                return action;
        }
        return nullptr;
    }

    static void expectNoStrayOrDoubledSeparator(const QMenu &menu)
    {
        // Works on the titles, where an empty string stands for a separator. None may be first or
        // last, and no two may be neighbours, which would show as an empty line or a doubled rule.
        const QStringList all = titles(menu);
        ASSERT_FALSE(all.isEmpty());
        EXPECT_FALSE(all.first().isEmpty()) << all.join(u'|').toStdString();
        EXPECT_FALSE(all.last().isEmpty()) << all.join(u'|').toStdString();
        for (qsizetype i = 1; i < all.size(); ++i)
            EXPECT_FALSE(all[i].isEmpty() && all[i - 1].isEmpty()) << all.join(u'|').toStdString();
    }

    // Acts on an item made as the menus make it.
    void actOn(SpringMenus::BubbleMenuItem kind, const QVariant &data)
    {
        // The local menu lives until the dispatch returns, so the item added to it stays valid
        // during the call.
        QMenu menu;
        controller().springMenus().actOnBubbleMenuItem(
            *SpringMenus::addBubbleMenuItem(menu, u"item"_s, kind, data));
    }
};

} // namespace

TEST_F(SpringMenusTest, WithTheSpringOffTheFanMenuHoldsOnlyItsOwnItems)
{
    start(false);
    QMenu menu;
    controller().springMenus().buildFanBubbleMenu(menu);
    EXPECT_EQ(titles(menu), QStringList({u"Always Show Bubble"_s, QString(), u"Fan Settings…"_s}));
    // No preferences window can open yet.
    EXPECT_FALSE(item(menu, u"Fan Settings…"_s)->isEnabled());

    // An empty action is enough, since the item depends on one being set and not on what it does.
    // The state is then read from a newly built menu.
    desktop->openPreferencesAction() = [] {
    };
    QMenu again;
    controller().springMenus().buildFanBubbleMenu(again);
    EXPECT_TRUE(item(again, u"Fan Settings…"_s)->isEnabled());
}

TEST_F(SpringMenusTest, EveryMenuKeepsItsSeparatorsBetweenItems)
{
    // The value none leaves reveal on hover off. The other three turn it on and also say where the
    // anchor stands across the screen.
    enum class Reveal { none, left, centre, right };
    struct Case
    {
        const char *name;
        bool spring;
        bool arranged;
        bool pinned;
        Reveal reveal;
        QStringList anchorMenu;
    };
    const QString cleanUp = u"Clean Up Bubbles"_s;
    const QString hide = u"Hide Spring"_s;
    const QString settings = u"Spring Settings…"_s;
    const QList<Case> cases{
        // The menus form one from the free bubbles; formed by hand, it waits behind its pill in
        // the bottom-left corner.
        {"no Spring",
         false,
         false,
         false,
         Reveal::none,
         {hide, QString(), u"Move Spring to Right Side"_s, QString(), settings}},
        {"plain", true, false, false, Reveal::none, {hide, QString(), settings}},
        {"arranged", true, true, false, Reveal::none, {cleanUp, hide, QString(), settings}},
        {"pinned", true, false, true, Reveal::none, {cleanUp, hide, QString(), settings}},
        {"reveal, left",
         true,
         false,
         false,
         Reveal::left,
         {hide, QString(), u"Move Spring to Right Side"_s, QString(), settings}},
        {"reveal, centre",
         true,
         false,
         false,
         Reveal::centre,
         {hide, QString(), u"Move Spring to Left Side"_s, QString(), settings}},
        {"reveal, right",
         true,
         false,
         false,
         Reveal::right,
         {hide, QString(), u"Move Spring to Left Side"_s, QString(), settings}},
    };
    start(true);
    StackController &stacks = controller();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Formed anew for each row that asks for a Spring, and left empty in the first row so that
        // the menus have to form one themselves.
        std::optional<FormedSpring> formed;
        if (c.spring)
            formed.emplace(stacks, scheduler, members());
        if (formed) {
            SpringController &spring = stacks.springState();
            // Every flag is written in each formed row, because the controller is shared and a
            // value from the row before would otherwise carry over.
            spring.membersArranged = c.arranged;
            spring.pinnedMembers = c.pinned ? QList{members().first()} : QList<SpringMemberRef>{};
            spring.revealOnHover = c.reveal != Reveal::none;
            const Rect screen = stacks.springDock().springScreen().visibleFrame;
            const double width = formed->anchor().frame().width();
            const double offset = c.reveal == Reveal::left    ? -200
                                  : c.reveal == Reveal::right ? 200
                                                              : 0;
            // Half the width is taken off so that the anchor's middle, not its left edge, lands at
            // the offset. With a screen middle of 500, a width of 50 and an offset of -200 the
            // origin is 275 and the middle 300. An anchor exactly in the centre is offered the
            // left side, as one on the right is.
            formed->anchor().setOrigin({screen.midX() + offset - width / 2, screen.midY()});
        }

        QMenu fan;
        stacks.springMenus().buildFanBubbleMenu(fan);
        expectNoStrayOrDoubledSeparator(fan);
        // Either reason alone brings the item: homes arranged by the user or a pinned member.
        EXPECT_EQ(item(fan, cleanUp) != nullptr, c.arranged || c.pinned);

        QMenu bubble;
        stacks.springMenus().buildNoteBubbleMenu(bubble, docked.id);
        expectNoStrayOrDoubledSeparator(bubble);
        EXPECT_EQ(titles(bubble).mid(titles(bubble).size() - 2),
                  QStringList({QString(), u"Remove Bubble"_s}));

        {
            QMenu anchor;
            stacks.springMenus().buildSpringMenu(anchor);
            expectNoStrayOrDoubledSeparator(anchor);
            EXPECT_EQ(titles(anchor), c.anchorMenu);
            const QAction *hideItem = item(anchor, hide);
            // Checked fatally because the lines below dereference both the item and its submenu.
            ASSERT_TRUE(hideItem && hideItem->menu());
            EXPECT_EQ(titles(*hideItem->menu()),
                      QStringList({u"10 Minutes"_s, u"1 Hour"_s, u"3 Hours"_s, u"24 Hours"_s}));
            EXPECT_TRUE(hideItem->isEnabled());
        }
        // The next row must start without a Spring. One formed by hand is detached by clearing its
        // panel before the helper object goes at the end of the row, while one formed by the menus
        // is dissolved through the dock.
        if (formed)
            stacks.springState().panel = nullptr;
        else
            stacks.springDock().dissolveSpring(false);
    }
}

TEST_F(SpringMenusTest, AStackBubbleOffersItsLibraryEntryBeforeRemoving)
{
    start(true);
    StackController &stacks = controller();
    const FormedSpring formed(stacks, scheduler, members());
    const SpringMemberRef stack = stackMember();
    QMenu menu;
    // The menu already holds an item, so the appended ones have to begin with a separator.
    menu.addAction(u"Own item"_s);
    stacks.springMenus().appendSpringMenuItems(menu, stack);
    EXPECT_EQ(titles(menu), QStringList({u"Own item"_s, QString(), u"Show in Library"_s, QString(),
                                         u"Remove Bubble"_s}));
    const QAction *show = item(menu, u"Show in Library"_s);
    // The item carries the stack's id as its data, which is what the dispatch receives when the
    // item is acted on.
    EXPECT_EQ(show->data(), QVariant(stack.id()));
    // No library window can open here.
    EXPECT_FALSE(show->isEnabled());
}

TEST_F(SpringMenusTest, RemoveBubbleClosesAHiddenNoteWithItsBubble)
{
    start(true);
    StackController &stacks = controller();
    const FormedSpring formed(stacks, scheduler, members());
    QMenu menu;
    stacks.springMenus().buildNoteBubbleMenu(menu, docked.id);
    QAction *remove = item(menu, u"Remove Bubble"_s);
    ASSERT_TRUE(remove);

    stacks.springMenus().actOnBubbleMenuItem(*remove);
    EXPECT_FALSE(springServices().hasBubbleForNote(docked.id));
    EXPECT_FALSE(hasWindow(docked.id));
    EXPECT_TRUE(store->noteByID(docked.id)) << "closed, not deleted";
    EXPECT_TRUE(springServices().hasBubbleForNote(alsoDocked.id));

    // A note gone while the menu was open is left alone.
    QMenu stale;
    stacks.springMenus().buildNoteBubbleMenu(stale, alsoDocked.id);
    // Deleting the note in the store leaves its bubble in place, so the bubble still being there
    // afterwards shows that the dispatch did nothing.
    store->deleteNote(alsoDocked.id, false);
    stacks.springMenus().actOnBubbleMenuItem(*item(stale, u"Remove Bubble"_s));
    EXPECT_TRUE(springServices().hasBubbleForNote(alsoDocked.id));
}

TEST_F(SpringMenusTest, ItemsWithDataTheyDoNotExpectDoNothing)
{
    start(true);
    StackController &stacks = controller();
    const FormedSpring formed(stacks, scheduler, members());
    bool libraryAsked = false;
    QObject::connect(&stacks.savedStacks, &SavedStackLibrary::libraryOpenRequested,
                     [&libraryAsked] { libraryAsked = true; });

    using Item = SpringMenus::BubbleMenuItem;
    // A time not offered, offered ones, a time that is not a number; a stack no library entry
    // has; members named wrongly.
    actOn(Item::hideSpring, 1800.0);
    // 600 seconds is the offered 10 Minutes, but it arrives as text and is ignored for its type.
    actOn(Item::hideSpring, u"600"_s);
    actOn(Item::showStackInLibrary, QUuid::createUuid());
    actOn(Item::removeBubble, docked.id);
    actOn(Item::removeBubble, QVariantList{true, docked.id});
    actOn(Item::expandNote, docked.id);

    // These checks come before the valid hide below, which would itself snooze the Spring.
    EXPECT_FALSE(libraryAsked);
    EXPECT_FALSE(stacks.savedStacks.focusRequest());
    EXPECT_TRUE(stacks.springState().exists());
    EXPECT_EQ(stacks.springState().members(), members());
    EXPECT_TRUE(springServices().hasBubbleForNote(docked.id));
    EXPECT_FALSE(stacks.springReveal().isSpringSnoozed());

    // An offered time hides the Spring for exactly that long.
    const Date before = scheduler.clock().now();
    actOn(Item::hideSpring, 3600.0);
    ASSERT_TRUE(stacks.springState().snoozedUntil);
    EXPECT_EQ(stacks.springState().snoozedUntil->secondsSince(before), 3600);
}
