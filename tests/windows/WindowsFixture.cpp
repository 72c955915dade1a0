/*
 * Builds the world a window test runs in: a started store over fakes, then fixed preferences, then
 * a desktop whose shell hooks lead back to the fixture. The order matters, since preferences are
 * read from the started store and the desktop is made over it. Two lookups lead from a window to
 * its text view and floating objects.
 */
#include "WindowsFixture.h"

#include "ProgramContextPopover.h"
#include "TestShell.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/manager/rooms/shell/ShellFeatures.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/window/reach/NoteWindowTextView.h"

TestDesktop &WindowsFixture::startDesktop(bool startLaunch)
{
    StoreEnvironment environment;
    // The environment borrows fixture members by pointer. They are declared before the store, so
    // they outlive it. Links are read here once, so a test sets them before this call.
    environment.dataFolder = dataFolder();
    environment.userDefaults = &defaults;
    environment.scheduler = &scheduler;
    environment.crypto = storeCrypto;
    environment.notesWriter = &writer;
    environment.cloudSync = cloudSync;
    environment.conflictCopyNotices = conflictCopyNotices;
    environment.searchIndex = searchIndex;
    environment.trash = &trash;
    store = std::make_unique<NoteStore>(std::move(environment));
    store->start();
    AppPreferences preferences = store->preferences();
    preferences.defaultWidth = 330;
    preferences.defaultHeight = 480;
    preferences.defaultColorRandom = false;
    // Not a first launch: no welcome note joins the notes of a test.
    preferences.hasShownWelcomeNote = true;
    // Nor does the fan bubble join their windows (this platform activates what it shows).
    preferences.alwaysShowFanBubble = false;
    store->setPreferences(preferences);

    desktop = std::make_unique<TestDesktop>(*store, scheduler, defaults, [this](TestShell &shell) {
        shell.features.fullPictureMaker = fullPictures.maker();
        shell.application.activateApplication = [this] {
            ++activations;
        };
        // Reads the member at each call, so a layout assigned later is seen the next time the
        // shell asks.
        shell.display.screens = [this] {
            return screens;
        };
        shell.display.compositorRuns = [] {
            return true;
        };
        shell.launch.makesWelcomeNote = false;
        shell.features.panelContent = std::make_shared<PanelContentMakers>(
            PanelContentMakers{programContextPopoverContent(), {}});
        // Runs after the defaults above, so a test's hooks replace them.
        if (adjustShell)
            adjustShell(shell);
    });
    // Without the launch, a test can still change things before it calls start() itself.
    if (startLaunch)
        desktop->start();
    return *desktop;
}

MirvoTextView *WindowsFixture::textViewOf(const NoteWindow *window)
{
    return window ? asNoteTextView(noteWindowTextView(window)) : nullptr;
}

FloatingObjectHost *WindowsFixture::objectsOf(const NoteWindow *window)
{
    MirvoTextView *view = textViewOf(window);
    return view ? &floatingObjectHost(*view) : nullptr;
}
