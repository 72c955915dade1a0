/*
 * Plays the user's part in the welcome picker. WelcomeNote::presentWelcomePicker seeds a fake
 * picker and hands it actions; the tests call those actions, closeButtonPreview, themePreview and
 * confirm, and check the preferences, the stored welcome note, the tour and the windows. Previews
 * take effect while the picker is open, and confirm closes it and decides what follows. The tour's
 * start runs on the manual clock, while the reveal of a held-back note fades in real time.
 */
#include "LaunchPromptFakes.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "model/preferences/CloseButtonXStyle.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/StoredRichText.h"
#include "windows/launch/WelcomeNote.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowPresence.h"

#include <QtGui/QWindow>

// The welcome picker's three reports and what the manager makes of them.
class LaunchPromptsWelcomeTest : public WindowsFixture
{
protected:
    // Passing null gives a desktop without a picker. The first-run flags are set so that start()
    // brings up neither picker nor tour, leaving the tests to present the picker themselves.
    TestDesktop &startWithPicker(WelcomePicker *welcomePicker)
    {
        TestDesktop &windows = startDesktop(false);
        AppPreferences preferences = store->preferences();
        preferences.hasChosenDefaultTheme = true;
        preferences.hasSeenOnboarding = true;
        store->setPreferences(preferences);
        windows.shell().launch.welcomePicker = welcomePicker;
        windows.shell().launch.onboardingTour = &tour;
        windows.shell().application.setLaunchAtLogin = [this](bool) {
            ++launchAtLoginApplied;
        };
        windows.start();
        // Drops whatever start() applied, so the tests count just what a confirmation causes.
        launchAtLoginApplied = 0;
        return windows;
    }

    // The welcome note's heading colour, as stored.
    std::optional<Rgb> headingInk(const QUuid &noteID) const
    {
        // Reads the attributes at position 0, where the heading begins. The result is empty if the
        // rich text cannot be read or that position has no colour.
        const NoteRecord record = stored(noteID);
        const auto text = StoredRichText::attributedTextFromStoredRichText(record.richTextDataV2,
                                                                          record.richTextData);
        return text ? text->attributesAt(0).get<Rgb>(TextAttribute::ForegroundColor)
                    : std::nullopt;
    }

    FakeWelcomePicker picker;
    FakeOnboardingTour tour;
    int launchAtLoginApplied = 0;
};

TEST_F(LaunchPromptsWelcomeTest, ThePickerIsSeededFromThePreferencesAndShownOnce)
{
    TestDesktop &windows = startWithPicker(&picker);
    AppPreferences preferences = store->preferences();
    preferences.isDarkMode = true;
    preferences.chromeBadgesOnLeft = true;
    preferences.closeButtonXStyle = CloseButtonXStyle::Heart;
    preferences.smartCalcEnabled = false;
    // Values are stored after start and before the picker is presented, so the seed has to come
    // from the preferences at that moment.
    store->setPreferences(preferences);

    windows.room<WelcomeNote>().presentWelcomePicker();
    // A second request while the picker is open must not present it again.
    windows.room<WelcomeNote>().presentWelcomePicker();
    EXPECT_EQ(picker.presentations, 1);
    EXPECT_TRUE(windows.room<WelcomeNote>().isWelcomePickerOpen());
    EXPECT_EQ(picker.seededWith.theme, WelcomeThemeChoice::Dark);
    // The two settings describe one choice from opposite sides: badges on the left means the close
    // button on the right.
    EXPECT_TRUE(picker.seededWith.closeButtonOnRight);
    EXPECT_EQ(picker.seededWith.closeButtonStyle, CloseButtonXStyle::Heart);
    EXPECT_FALSE(picker.seededWith.smartCalcEnabled);

    // A preview is stored at once, without a confirmation. Here false for the right side clears
    // chromeBadgesOnLeft.
    picker.actions.closeButtonPreview(CloseButtonXStyle::Dot, false);
    EXPECT_EQ(store->preferences().closeButtonXStyle, CloseButtonXStyle::Dot);
    EXPECT_FALSE(store->preferences().chromeBadgesOnLeft);
}

TEST_F(LaunchPromptsWelcomeTest, ThemePreviewsRestampTheWelcomeNoteUntilTheChoiceIsConfirmed)
{
    TestDesktop &windows = startWithPicker(&picker);
    // Created before the picker opens, so the previews have a welcome note to recolour.
    const QUuid welcome = windows.room<WelcomeNote>().createWelcomeNote();
    EXPECT_TRUE(store->preferences().hasShownWelcomeNote);
    windows.room<WelcomeNote>().presentWelcomePicker();
    // The light colour is kept as the reference for the way back from dark.
    const std::optional<Rgb> lightInk = headingInk(welcome);
    ASSERT_TRUE(lightInk);

    picker.actions.themePreview(WelcomeThemeChoice::Dark);
    EXPECT_TRUE(store->preferences().isDarkMode);
    const std::optional<Rgb> darkInk = headingInk(welcome);
    EXPECT_NE(darkInk, lightInk);
    // The whole record is kept, so any change to the note by a repeated preview would show, not
    // just a new colour.
    const NoteRecord afterDark = stored(welcome);
    picker.actions.themePreview(WelcomeThemeChoice::Dark);
    EXPECT_EQ(stored(welcome), afterDark); // the theme in effect: nothing re-stamped
    picker.actions.themePreview(WelcomeThemeChoice::Light);
    EXPECT_EQ(headingInk(welcome), lightInk);

    WelcomeSetupChoices choices;
    choices.theme = WelcomeThemeChoice::Dark;
    // With the tour to follow, the greeting stays for it, in the chosen theme's colour.
    picker.actions.confirm(choices, false);
    // The last preview was Light, so dark here comes from the confirmed choice and not from a
    // preview left in effect.
    EXPECT_TRUE(store->preferences().isDarkMode);
    EXPECT_EQ(headingInk(welcome), darkInk);
    // The checks above compare colours with each other; this one pins the dark colour to a fixed
    // value.
    EXPECT_EQ(darkInk, Rgb::fromHex(u"DCC968"));
    // Confirming ends the restamping: the note is no longer remembered for later theme changes.
    EXPECT_FALSE(windows.room<WelcomeNote>().welcomeNoteIDForThemeRestamp);
    EXPECT_FALSE(windows.room<WelcomeNote>().isWelcomePickerOpen());
}

TEST_F(LaunchPromptsWelcomeTest, ConfirmingWritesEveryChoiceAndAppliesLoginOnlyWhenItChanged)
{
    TestDesktop &windows = startWithPicker(&picker);
    windows.room<WelcomeNote>().presentWelcomePicker();
    WelcomeSetupChoices choices;
    choices.smartCalcEnabled = false;
    choices.slashCommandsEnabled = false;
    choices.stackNotesByDraggingEnabled = false;
    choices.reminderSuggestionsEnabled = false;
    choices.closeButtonOnRight = true;
    choices.closeButtonStyle = CloseButtonXStyle::Pixel;
    // Takes the stored value, so this confirmation carries no change to the login setting whatever
    // its default is.
    choices.launchAtLogin = store->preferences().launchAtLogin;
    picker.actions.confirm(choices, true);

    const AppPreferences &preferences = store->preferences();
    EXPECT_FALSE(preferences.smartCalcEnabled);
    EXPECT_FALSE(preferences.slashCommandsEnabled);
    EXPECT_FALSE(preferences.stackNotesByDraggingEnabled);
    EXPECT_FALSE(preferences.reminderSuggestionsEnabled);
    EXPECT_TRUE(preferences.chromeBadgesOnLeft);
    EXPECT_EQ(preferences.closeButtonXStyle, CloseButtonXStyle::Pixel);
    EXPECT_TRUE(preferences.hasChosenDefaultTheme);
    EXPECT_EQ(launchAtLoginApplied, 0);

    windows.room<WelcomeNote>().presentWelcomePicker();
    // Flipping the value makes it a real change in either direction, and the setter must then run
    // exactly once.
    choices.launchAtLogin = !choices.launchAtLogin;
    picker.actions.confirm(choices, true);
    EXPECT_EQ(store->preferences().launchAtLogin, choices.launchAtLogin);
    EXPECT_EQ(launchAtLoginApplied, 1);
}

TEST_F(LaunchPromptsWelcomeTest, TheTourFollowsUnlessSkippedOrSeen)
{
    // The columns are the skip argument, whether the tour was seen, the tours started and whether
    // the note's greeting is cleared. Skipping clears it; having seen the tour before just keeps
    // the tour from starting.
    const struct
    {
        bool skip;
        bool seenBefore;
        int tours;
        bool settled;
    } cases[] = {{false, false, 1, false}, {false, true, 0, false}, {true, false, 0, true}};
    for (const auto &c : cases) {
        tour = {};
        TestDesktop &windows = startWithPicker(&picker);
        AppPreferences preferences = store->preferences();
        // Overrides the true that startWithPicker stored, before confirm decides about the tour.
        preferences.hasSeenOnboarding = c.seenBefore;
        store->setPreferences(preferences);
        const QUuid welcome = windows.room<WelcomeNote>().createWelcomeNote();
        // Read before confirming, since skipping replaces the text.
        const QString onboardingText = stored(welcome).text;
        windows.room<WelcomeNote>().presentWelcomePicker();

        picker.actions.confirm(WelcomeSetupChoices{}, c.skip);
        // Stops a hundredth of a second short of the delay, then covers the rest, so a tour that
        // starts early is caught.
        scheduler.advanceSeconds(WelcomeNote::tourStartDelaySeconds - 0.01);
        EXPECT_EQ(tour.starts, 0);
        scheduler.advanceSeconds(0.01);
        EXPECT_EQ(tour.starts, c.tours) << c.skip << c.seenBefore;
        EXPECT_EQ(stored(welcome).text != onboardingText, c.settled);
        EXPECT_EQ(stored(welcome).text, c.settled ? QString() : QStringLiteral("Welcome to Mirvo."));
        // Skipping marks the tour as seen. When the tour does follow, starting it is not enough to
        // set the flag.
        EXPECT_EQ(store->preferences().hasSeenOnboarding, c.skip || c.seenBefore);
        desktop.reset();
    }
}

TEST_F(LaunchPromptsWelcomeTest, TheNoteHeldBackForThePickerIsRevealedOnConfirmation)
{
    NoteRecord welcome = note(QStringLiteral("Welcome to Mirvo."), {100, 100, 300, 400});
    NoteRecord closed = note(QStringLiteral("closed"), {100, 100, 300, 400}, false);
    seedNotes({welcome, closed});
    TestDesktop &windows = startWithPicker(&picker);
    NoteWindow *veiled = windows.window(welcome.id);
    ASSERT_NE(veiled, nullptr);
    QWindow *veiledHandle = windows.windowWidget(welcome.id)->windowHandle();
    // Puts the window by hand into the held-back state: fully transparent and letting input pass
    // through. The reveal has to undo both.
    setNoteWindowAlpha(*veiled, 0);
    veiledHandle->setFlag(Qt::WindowTransparentForInput, true);
    windows.room<WelcomeNote>().deferredWelcomeNoteID = welcome.id;
    windows.room<WelcomeNote>().presentWelcomePicker();

    picker.actions.confirm(WelcomeSetupChoices{}, true);
    // The remembered id is cleared, the window takes input again and it is visible, all before the
    // fade has finished.
    EXPECT_FALSE(windows.room<WelcomeNote>().deferredWelcomeNoteID);
    EXPECT_FALSE(veiledHandle->flags().testFlag(Qt::WindowTransparentForInput));
    EXPECT_TRUE(isNoteWindowVisible(*veiled));
    // Alpha rises through an animation, so events are pumped until it reaches exactly 1.
    EXPECT_TRUE(processEventsUntil([&] { return noteWindowAlpha(*veiled) == 1.0; }));

    // Without a window the note is simply opened.
    windows.room<WelcomeNote>().deferredWelcomeNoteID = closed.id;
    // The picker can be presented again because the first confirmation closed it.
    windows.room<WelcomeNote>().presentWelcomePicker();
    picker.actions.confirm(WelcomeSetupChoices{}, true);
    EXPECT_NE(windows.window(closed.id), nullptr);
}

TEST_F(LaunchPromptsWelcomeTest, WithoutAPickerTheHeldBackNoteIsRevealedAtOnce)
{
    NoteRecord welcome = note(QStringLiteral("Welcome to Mirvo."), {100, 100, 300, 400});
    seedNotes({welcome});
    TestDesktop &windows = startWithPicker(nullptr);
    AppPreferences preferences = store->preferences();
    // startWithPicker stored true, so it is set back to let the last check tell whether anything
    // marked the theme as chosen.
    preferences.hasChosenDefaultTheme = false;
    store->setPreferences(preferences);
    setNoteWindowAlpha(*windows.window(welcome.id), 0);
    windows.room<WelcomeNote>().deferredWelcomeNoteID = welcome.id;

    // With no picker there will be no confirmation to wait for, so this call itself has to reveal
    // the note, which would otherwise stay transparent.
    windows.room<WelcomeNote>().presentWelcomePicker();
    EXPECT_FALSE(windows.room<WelcomeNote>().isWelcomePickerOpen());
    EXPECT_FALSE(windows.room<WelcomeNote>().deferredWelcomeNoteID);
    EXPECT_TRUE(
        processEventsUntil([&] { return noteWindowAlpha(*windows.window(welcome.id)) == 1.0; }));
    // Nobody chose a theme, so revealing the note must not record a choice.
    EXPECT_FALSE(store->preferences().hasChosenDefaultTheme);
}
