/*
 * Checks the general settings page against the preference store: a click has to change its own
 * field and nothing else, and a change in the store has to show on the open page. general() opens
 * the window, and switches are then looked up by their visible title, so renaming one breaks its
 * test. Two tests also follow effects outside the store, through the launch-at-login calls and
 * index switches that the fixture records.
 */
#include "PrefsFixture.h"
#include "settings/cards/GeneralRow.h"
#include "settings/controls/PrefsDropdown.h"
#include "settings/controls/PrefsSwitch.h"
#include "settings/tabs/GeneralTab.h"

#include <QtWidgets/QMenu>

class GeneralTabTest : public PrefsFixture
{
protected:
    GeneralTab &general()
    {
        openWindow();
        return *tab<GeneralTab>();
    }
};

TEST_F(GeneralTabTest, EachSwitchShowsAndWritesItsOwnFieldAlone)
{
    GeneralTab &page = general();
    struct Case
    {
        const char *title;
        // A pointer to member lets one loop read and write a different bool for each title.
        bool AppPreferences::*field;
    };
    for (const Case &c : {Case{"Auto Stack", &AppPreferences::stackNotesByDraggingEnabled},
                          Case{"Show live calculations in notes", &AppPreferences::smartCalcEnabled},
                          Case{"Suggest reminders while typing",
                               &AppPreferences::reminderSuggestionsEnabled},
                          Case{"Slash commands", &AppPreferences::slashCommandsEnabled},
                          Case{"Markdown shortcuts", &AppPreferences::markdownShortcutsEnabled}}) {
        PrefsSwitch *control = page.switchTitled(QString::fromUtf8(c.title));
        ASSERT_TRUE(control) << c.title;
        EXPECT_TRUE(control->isOn()) << c.title;
        // The whole record is compared, not just one bool. This copy from before the click, with a
        // single field turned off, is what the store has to hold afterwards, so a switch that also
        // touched a neighbouring field would fail.
        AppPreferences expected = preferences();
        expected.*c.field = false;
        click(*control);
        AppPreferences now = preferences();
        // A write may move the modification time, which is not what is tested here, so both sides
        // get the same one.
        now.preferencesModifiedAt = expected.preferencesModifiedAt;
        EXPECT_EQ(now, expected) << c.title << ": only its field changed";
        EXPECT_FALSE(control->isOn());
        click(*control);
        EXPECT_TRUE(preferences().*c.field) << c.title;
    }
    EXPECT_EQ(page.switchTitled("Markdown shortcuts")->objectName(),
              "preferences-markdown-shortcuts");
}

TEST_F(GeneralTabTest, ASwitchFollowsAChangeMadeElsewhere)
{
    GeneralTab &page = general();
    storePreferences([](AppPreferences &p) { p.smartCalcEnabled = false; });
    EXPECT_FALSE(page.switchTitled("Show live calculations in notes")->isOn());
}

TEST_F(GeneralTabTest, LaunchAtLoginAppliesTheShortcutPreferencesAfterItsWrite)
{
    GeneralTab &page = general();
    // Forgets calls made while starting up, so the list below holds just what the click caused.
    launchAtLoginCalls.clear();
    click(*page.switchTitled("Launch at login"));
    EXPECT_TRUE(preferences().launchAtLogin);
    EXPECT_EQ(launchAtLoginCalls, QList<bool>{true}) << "it saw the new value";
}

TEST_F(GeneralTabTest, TheSearchSwitchTellsTheIndexWithTheNotes)
{
    // The two notes are the 2 in each recorded pair. Switching off and on again gives {false, 2}
    // and then {true, 2}, so the index is told the notes both times.
    seedNotes({note("one", Rect(100, 100, 300, 300)), note("two", Rect(500, 100, 300, 300))});
    GeneralTab &page = general();
    PrefsSwitch *search = page.switchTitled("Index notes for desktop search");
    ASSERT_TRUE(search);
    click(*search);
    click(*search);
    EXPECT_EQ(recordedIndex.switches,
              (QList<std::pair<bool, qsizetype>>{{false, 2}, {true, 2}}));
    EXPECT_TRUE(preferences().spotlightIndexingEnabled);
}

TEST_F(GeneralTabTest, TheReopenChoiceIsDimmedWhileTheIconIsHiddenAndKeepsItsValue)
{
    GeneralTab &page = general();
    PrefsDropdown &dropdown = *page.reopenDropdown();
    EXPECT_EQ(dropdown.faceLabel(), "Peeks at last used note");
    QMenu *menu = dropdown.buildMenu();
    ASSERT_EQ(menu->actions().size(), 2);
    // The action is triggered on a menu built by hand, so no popup has to be opened.
    menu->actions().at(1)->trigger();
    EXPECT_EQ(preferences().dockClickAction, DockClickAction::OpenLibrary);
    EXPECT_EQ(dropdown.faceLabel(), "Opens Mirvo Library");

    storePreferences([](AppPreferences &p) { p.hideDockIcon = true; });
    EXPECT_FALSE(page.reopenRow()->isEnabled());
    EXPECT_EQ(dropdown.faceLabel(), "Opens Mirvo Library");
    storePreferences([](AppPreferences &p) { p.hideDockIcon = false; });
    EXPECT_TRUE(page.reopenRow()->isEnabled());
}
