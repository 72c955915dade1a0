/*
 * Carries the first launch from the picker's answers to the visible note. presentWelcomePicker
 * hands the picker the current preferences and three callbacks: the two previews apply a choice at
 * once, and confirmWelcomeSetup writes the final set, reveals the note held back in
 * deferredWelcomeNoteID, then either ends onboarding or schedules the tour. Ids meant for one use
 * are taken out with std::exchange, so a repeated call finds nothing to do. When no picker opens,
 * the note is revealed straight away and the preferences stay as they were.
 */
#include "windows/launch/WelcomeNote.h"

#include "model/preferences/CloseButtonXStyle.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/manager/ShellPresence.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/PreferenceAssignment.h"
#include "windows/services/WelcomePicker.h"
#include "windows/window/WindowFadeIn.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowPresence.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

void WelcomeNote::presentWelcomePicker()
{
    // A second request while the picker is up is dropped. The flag returns to false when the setup
    // is confirmed or when the picker fails to open.
    if (m_welcomePickerOpen)
        return;
    const AppPreferences &preferences = m_store.preferences();
    WelcomeSetupChoices initial;
    initial.theme = preferences.isDarkMode ? WelcomeThemeChoice::Dark : WelcomeThemeChoice::Light;
    initial.themeFollowsSystem = preferences.themeFollowsSystem;
    initial.smartCalcEnabled = preferences.smartCalcEnabled;
    initial.slashCommandsEnabled = preferences.slashCommandsEnabled;
    initial.stackNotesByDraggingEnabled = preferences.stackNotesByDraggingEnabled;
    initial.reminderSuggestionsEnabled = preferences.reminderSuggestionsEnabled;
    // One preference serves both sides: the close button is on the right exactly when the chrome
    // badges are on the left, so the value passes through without being inverted, here and when it
    // is written back.
    initial.closeButtonOnRight = preferences.chromeBadgesOnLeft;
    initial.closeButtonStyle = preferences.closeButtonXStyle;
    initial.launchAtLogin = preferences.launchAtLogin;

    // The picker keeps these callbacks and may call them after this object is destroyed; the
    // QPointer is null by then and the call does nothing.
    QPointer<WelcomeNote> self(this);
    WelcomePickerActions actions;
    actions.themePreview = [self](WelcomeThemeChoice theme) {
        if (self)
            self->previewWelcomeTheme(theme);
    };
    actions.closeButtonPreview = [self](CloseButtonXStyle style, bool onRight) {
        if (self)
            self->previewWelcomeCloseButton(style, onRight);
    };
    actions.confirm = [self](const WelcomeSetupChoices &choices, bool skipTour) {
        if (self)
            self->confirmWelcomeSetup(choices, skipTour);
    };
    // A harness without a picker: nothing else would reveal the welcome note held back for it.
    m_welcomePickerOpen = m_shell.launch.welcomePicker &&
                          m_shell.launch.welcomePicker->present(initial, std::move(actions));
    if (!m_welcomePickerOpen)
        revealDeferredWelcomeNote();
}

void WelcomeNote::startOnboardingTour()
{
    m_windows.onboardingTour().start();
}

void WelcomeNote::previewWelcomeTheme(WelcomeThemeChoice theme)
{
    const bool dark = theme == WelcomeThemeChoice::Dark;
    // Choosing the theme already shown changes nothing, so neither the dock icon nor the note is
    // touched. Whether the theme follows the system is left for the confirmation to settle.
    if (m_store.preferences().isDarkMode == dark)
        return;
    m_windows.room<ShellPresence>().setDarkMode(dark);
    m_windows.room<ShellPresence>().refreshDockIcon();
    // The identifier stays: every later change of theme re-stamps the note again.
    if (welcomeNoteIDForThemeRestamp)
        restampWelcomeNote(*welcomeNoteIDForThemeRestamp);
}

void WelcomeNote::previewWelcomeCloseButton(CloseButtonXStyle style, bool onRight)
{
    assignPreference(m_store, &AppPreferences::closeButtonXStyle, style);
    assignPreference(m_store, &AppPreferences::chromeBadgesOnLeft, onRight);
}

// The theme is settled first because the greeting's colour depends on it. With Dark chosen and
// themeFollowsSystem on, dark mode is set and then synced with the system, so the sync has the
// last word before the note is stamped.
void WelcomeNote::confirmWelcomeSetup(const WelcomeSetupChoices &choices, bool skipTour)
{
    m_windows.room<ShellPresence>().setDarkMode(choices.theme == WelcomeThemeChoice::Dark);
    assignPreference(m_store, &AppPreferences::themeFollowsSystem, choices.themeFollowsSystem);
    if (choices.themeFollowsSystem)
        m_windows.room<ShellPresence>().syncDarkModeWithSystem();
    // The last restamp for this note: emptying the identifier ends the recolouring that the
    // previews do.
    if (const std::optional<QUuid> welcomeID = std::exchange(welcomeNoteIDForThemeRestamp, {}))
        restampWelcomeNote(*welcomeID);

    assignPreference(m_store, &AppPreferences::smartCalcEnabled, choices.smartCalcEnabled);
    assignPreference(m_store, &AppPreferences::slashCommandsEnabled, choices.slashCommandsEnabled);
    assignPreference(m_store, &AppPreferences::stackNotesByDraggingEnabled,
                     choices.stackNotesByDraggingEnabled);
    assignPreference(m_store, &AppPreferences::reminderSuggestionsEnabled,
                     choices.reminderSuggestionsEnabled);
    assignPreference(m_store, &AppPreferences::chromeBadgesOnLeft, choices.closeButtonOnRight);
    assignPreference(m_store, &AppPreferences::closeButtonXStyle, choices.closeButtonStyle);
    // Compared before the assignment, which would make both sides equal; the shortcut preferences
    // are applied again only when the choice really changed.
    if (m_store.preferences().launchAtLogin != choices.launchAtLogin) {
        assignPreference(m_store, &AppPreferences::launchAtLogin, choices.launchAtLogin);
        m_windows.room<ShellPresence>().applyShortcutPreferences();
    }
    m_windows.room<ShellPresence>().refreshDockIcon();
    assignPreference(m_store, &AppPreferences::hasChosenDefaultTheme, true);
    m_welcomePickerOpen = false;
    // Comes before the tour is decided, so the held-back note appears whichever way the branches
    // below go.
    revealDeferredWelcomeNote();

    if (skipTour) {
        clearUntouchedWelcomeNote();
        // Skipping counts as having seen the tour, so a later confirmation returns at the check
        // below instead of scheduling it.
        assignPreference(m_store, &AppPreferences::hasSeenOnboarding, true);
        return;
    }
    if (m_store.preferences().hasSeenOnboarding)
        return;
    // The reveal fades for 340 ms and this waits 400 ms, so the tour starts about 60 ms after the
    // fade is due to end.
    m_scheduler.schedule(Clock::seconds(tourStartDelaySeconds), this,
                         [this] { startOnboardingTour(); });
}

void WelcomeNote::revealDeferredWelcomeNote()
{
    // Taking the id out makes the reveal happen once; without a held-back note this does nothing.
    const std::optional<QUuid> noteID = std::exchange(deferredWelcomeNoteID, {});
    if (!noteID)
        return;
    NoteWindow *noteWindow = m_windows.window(*noteID);
    // No window was built in advance, so one is opened now and there is nothing to fade in.
    if (!noteWindow) {
        m_windows.openNoteWindow(*noteID, true, true, false);
        return;
    }
    // It waited built, clear and click-through behind the picker.
    QWidget *widget = asWidget(noteWindow);
    // Clicks were turned off in two places, on the widget and on its native window, and both must
    // be undone or the note stays unclickable. The native handle may not exist yet, hence the
    // check.
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    if (QWindow *handle = widget->windowHandle())
        handle->setFlag(Qt::WindowTransparentForInput, false);
    // Set to zero before the window comes to the front, so the fade starts from invisible and the
    // note does not flash at full opacity first.
    setNoteWindowAlpha(*noteWindow, 0);
    m_windows.activateApplication();
    makeNoteWindowKeyAndOrderFront(*noteWindow);
    animateWindowOpacity(*this, {widget}, 1, welcomeNoteRevealMs);
}

// The greeting takes the theme's colour only while the user has not written over it.
void WelcomeNote::restampWelcomeNote(const QUuid &noteID)
{
    // Only the stored text is judged here, as no editor text is passed. A note that was deleted,
    // locked or rewritten is left alone.
    const std::optional<NoteRecord> record = m_store.noteByID(noteID);
    if (!record || !isPristineWelcomeNote(*record, std::nullopt))
        return;
    m_store.updateNote(noteID, false, [this](NoteRecord &note) { writeWelcomeText(note); });
}
