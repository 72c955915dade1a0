/*
 * Checks what switching the Spring on or off does to bubbles, note windows and preferences. The
 * first fixture opens three notes, writes the preferences straight to the store and collapses the
 * notes into bubbles; its tests then call the services' switch and compare both sides. The second
 * launches with a fan bubble and goes through the pairs of Spring on or off and "Always Show
 * Bubble" on or off.
 */
#include "FormedSpring.h"
#include "StackFanBubbleFixture.h"
#include "TestFullPictureOverview.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/SpringController.h"
#include "store/NoteStore.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "windows/fan/FanBubbleHost.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/services/SpringServices.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The Spring switch and "Always Show Bubble" on the real controller and window manager, with
// notes collapsed into bubbles as the user collapses them.

class SpringSwitchesTest : public StacksFixture
{
protected:
    NoteRecord docked = note(u"docked"_s, {200, 300, 300, 250});
    NoteRecord alsoDocked = note(u"also docked"_s, {600, 300, 300, 250});
    NoteRecord free = note(u"free"_s, {1000, 300, 300, 250});

    void startWithBubbles(bool springEnabled)
    {
        openNotes({docked, alsoDocked, free});
        // Written past the services, which allows a pair they would not store themselves: the
        // Spring off with alwaysShowFanBubble on.
        setPreferences([springEnabled](AppPreferences &p) {
            p.springEnabled = springEnabled;
            p.alwaysShowFanBubble = true;
        });
        StackController &stacks = controller();
        // Set before the collapses, so that they count as changes made after the launch restore.
        stacks.persistence.hasFinishedInitialRestore = true;
        // The two notes meant as members stand in one column at x 16, 64 apart. The third stands
        // well away from them and stays free.
        stacks.stackBubbles().collapseNoteToBubble(docked.id, Point(16, 80), false);
        stacks.stackBubbles().collapseNoteToBubble(alsoDocked.id, Point(16, 144), false);
        stacks.stackBubbles().collapseNoteToBubble(free.id, Point(400, 400), false);
        ASSERT_TRUE(springServices().hasBubbleForNote(free.id));
    }

    // Changes a copy of all preferences and writes it back once, so setting two fields is still
    // one write.
    void setPreferences(const std::function<void(AppPreferences &)> &change)
    {
        AppPreferences preferences = store->preferences();
        change(preferences);
        store->setPreferences(preferences);
    }

    bool hasBubble(const NoteRecord &record)
    {
        return controller().bubbles.noteBubblePanels.contains(record.id);
    }
};

// Members and free bubbles part ways here: docked and alsoDocked come back as windows, while free
// loses its bubble and gets no window.
TEST_F(SpringSwitchesTest, SwitchingOffGivesTheMembersBackAndClosesWhatTheFreeBubblesStoodFor)
{
    startWithBubbles(true);
    StackController &stacks = controller();
    const FormedSpring formed(
        stacks, scheduler,
        {SpringMemberRef::note(docked.id), SpringMemberRef::note(alsoDocked.id)});
    stacks.springState().isCollapsed = true;
    // Held by hand, so that its release by the switch can be seen.
    desktop->room<FanBubbleHost>().setFanBubbleHeldByCollapse(true);
    // Read after the set-up, whose own changes may have asked for saves, so the later comparison
    // sees just those of the switch.
    const qint64 saves = stacks.persistence.scheduledSaveRequests;

    springServices().setSpringEnabled(false);
    EXPECT_FALSE(store->preferences().springEnabled);
    EXPECT_FALSE(store->preferences().alwaysShowFanBubble);
    EXPECT_FALSE(desktop->room<FanBubbleHost>().fanBubbleHeldByCollapse());
    EXPECT_FALSE(stacks.springState().exists());
    EXPECT_TRUE(stacks.springState().members().isEmpty());
    for (const NoteRecord &member : {docked, alsoDocked}) {
        EXPECT_FALSE(hasBubble(member));
        ASSERT_TRUE(hasWindow(member.id)) << "a member comes back as its window";
        EXPECT_TRUE(waitUntilExposed(*desktop->windowWidget(member.id)));
    }
    EXPECT_FALSE(hasBubble(free));
    EXPECT_FALSE(hasWindow(free.id)) << "the free bubble's note is closed";
    EXPECT_TRUE(store->noteByID(free.id)) << "and kept";
    EXPECT_GT(stacks.persistence.scheduledSaveRequests, saves);
}

// With the Spring already off there are no members to give back, yet the call must still clear the
// preference and the hold.
TEST_F(SpringSwitchesTest, SwitchingOffWhileOffOnlyLetsTheFanBubbleGo)
{
    startWithBubbles(false);
    desktop->room<FanBubbleHost>().setFanBubbleHeldByCollapse(true);

    springServices().setSpringEnabled(false);
    EXPECT_FALSE(store->preferences().alwaysShowFanBubble);
    EXPECT_FALSE(desktop->room<FanBubbleHost>().fanBubbleHeldByCollapse());
    EXPECT_TRUE(hasBubble(free)) << "no bubble is removed";
    EXPECT_TRUE(hasBubble(docked));
}

// One change of the preferences per switch, whatever it writes; an open Full Picture hears it.
TEST_F(SpringSwitchesTest, EachSwitchIsOneChangeOfThePreferencesAndReachesTheFullPicture)
{
    startWithBubbles(true);
    // Opened before the first switch, so the overview is there for all three calls.
    desktop->room<FullPictureHost>().toggleFullPicture();
    TestFullPictureOverview *overview = fullPictures.current;
    ASSERT_TRUE(overview);
    QList<AppPreferences> heard;
    // Declared after the list, so it is destroyed first and the connection is cut before the list
    // it fills is gone.
    QObject listener;
    QObject::connect(store.get(), &NoteStore::preferencesChanged, &listener,
                     [&heard](const AppPreferences &preferences) { heard.append(preferences); });

    springServices().setSpringEnabled(false);
    ASSERT_EQ(heard.size(), 1);
    EXPECT_FALSE(heard.first().springEnabled);
    EXPECT_FALSE(heard.first().alwaysShowFanBubble);
    springServices().setSpringEnabled(true);
    EXPECT_EQ(heard.size(), 2);
    // The value is already true, so the store reports no change and the count stays at 2. The
    // overview is told all the same, which gives its third entry.
    springServices().setSpringEnabled(true);
    EXPECT_EQ(heard.size(), 2) << "nothing to write";
    EXPECT_EQ(overview->springSwitches, QList({false, true, true}));
}

TEST_F(SpringSwitchesTest, SwitchingOnFormsNoSpringByItself)
{
    startWithBubbles(false);

    springServices().setSpringEnabled(true);
    EXPECT_TRUE(store->preferences().springEnabled);
    EXPECT_TRUE(store->preferences().alwaysShowFanBubble) << "switching on leaves it alone";
    EXPECT_FALSE(controller().springState().exists());
    EXPECT_TRUE(hasBubble(free));
    EXPECT_TRUE(hasBubble(docked));
}

class SpringFanSwitchTest : public StackFanBubbleFixture
{
protected:
    void SetUp() override
    {
        StackFanBubbleFixture::SetUp();
        launchWithFanBubble();
    }

    // Writes the field past the services. Their own switch clears alwaysShowFanBubble when it goes
    // off, which would hide whether setAlwaysShowFanBubble turns the value down by itself.
    void setSpringEnabled(bool on)
    {
        AppPreferences preferences = store->preferences();
        preferences.springEnabled = on;
        store->setPreferences(preferences);
    }
};

// "Always Show Bubble" holds only while the Spring is on: chosen while it is off, the item stays
// unchecked.
TEST_F(SpringFanSwitchTest, AlwaysShowBubbleIsStoredOnlyWhileTheSpringIsOn)
{
    struct Case
    {
        bool springEnabled;
        bool on;
        bool stored;
    };
    // The stored value is true just when both the Spring and the choice are on. The order matters:
    // the second case leaves true in the store, so the third has something to clear.
    for (const Case c : {Case{false, true, false}, Case{true, true, true}, Case{true, false, false},
                         Case{false, false, false}}) {
        setSpringEnabled(c.springEnabled);
        springServices().setAlwaysShowFanBubble(c.on);
        EXPECT_EQ(store->preferences().alwaysShowFanBubble, c.stored)
            << "springEnabled " << c.springEnabled << " on " << c.on;
    }
}
