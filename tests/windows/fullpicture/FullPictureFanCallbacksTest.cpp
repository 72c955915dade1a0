#include "FullPictureSteps.h"
#include "LaunchPromptFakes.h"
#include "TestFullPictureOverview.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "model/note/NoteFolder.h"
#include "model/preferences/PrefsTab.h"
#include "platform/desktop/DesktopLauncher.h"
#include "platform/desktop/LinkOpener.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/ShellPresence.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/services/preferences/NotesForPreferences.h"

#include <QtCore/QUrl>
#include <QtGui/QKeyEvent>

using namespace Qt::StringLiterals;

// What the manager hands the fan for its bar, its cards' folders, its quick jot and its
// Escape: each reaches the store, the preferences, the tour or the link opener.

namespace {

// The tour during its fan lesson: it takes Escape while told to and counts the jots.
class FanCallbacksTour final : public OnboardingTour
{
public:
    bool isActive() const override { return true; }
    void start() override {}
    void stop() override {}
    void noteFanQuickJotSubmitted() override { ++jotsSubmitted; }
    // The answer tells the caller whether the tour used up the Escape; the test switches it
    // through takesEscape.
    bool handleFanEscape() override { return takesEscape; }

    bool takesEscape = false;
    int jotsSubmitted = 0;
};

// Records the links instead of opening them, so a test can see which ones got as far as the
// desktop.
class FanCallbacksDesktop final : public DesktopLauncher
{
public:
    bool openUrl(const QUrl &url) override
    {
        opened.append(url);
        return true;
    }
    bool revealFile(const QString &) override { return true; }
    QList<QUrl> opened;
};

} // namespace

class FullPictureFanCallbacksTest : public WindowsFixture
{
protected:
    // The manager with the shell's crash reports, tour and link opener; the library opens
    // only while `withLibrary`.
    TestDesktop &start(const QList<NoteRecord> &notes, bool withLibrary)
    {
        seedNotes(notes);
        // The shell is adjusted before startDesktop, so the manager finds these services from its
        // start.
        adjustShell = [this, withLibrary](TestShell &shell) {
            shell.connections.crashReports = &crashes;
            shell.launch.onboardingTour = &tour;
            shell.connections.linkOpener = &opener;
            // Without a library the function stays empty, and the overview's own entry for it must
            // then be empty too.
            if (withLibrary)
                shell.application.openLibrary = [this] {
                    ++libraryOpenings;
                };
        };
        return startDesktop();
    }

    FakeCrashReports crashes;
    FanCallbacksTour tour;
    // Hides the base fixture's member of the same name, which is why the tests here reach the
    // manager through the reference that start returns. It has to be declared before opener, which
    // is built from it, since members are initialised in order of declaration.
    FanCallbacksDesktop desktop;
    LinkOpener opener{desktop};
    int libraryOpenings = 0;
};

TEST_F(FullPictureFanCallbacksTest, FanSettingsHideTheOverviewAndOpenThePreferencesOnTheFanTab)
{
    TestDesktop &windows = start({}, true);
    QList<std::optional<PrefsTab>> tabsOnOpening;
    // Notes the pending tab at the moment the preferences open, which proves that the tab is set
    // before the action runs and not after it. The action is assigned before the overview is shown
    // because, without one, the fan settings entry is left empty.
    windows.openPreferencesAction() = [&] {
        tabsOnOpening.append(windows.room<NotesForPreferences>().pendingPreferencesTab());
    };
    showFullPicture();
    TestFullPictureOverview &overview = *fullPictures.current;
    // Copied, not referenced: the callbacks are called again after the overview has gone.
    const FullPictureOverviewCallbacks callbacks = overview.callbacks;
    ASSERT_TRUE(callbacks.onOpenFanSettings);

    callbacks.onOpenFanSettings();
    EXPECT_EQ(crashes.breadcrumbs, QStringList{u"Fan Settings selected from Fan bar"_s});
    EXPECT_EQ(overview.hideRequests, 1);
    EXPECT_EQ(overview.lastHideSeconds, 0.3);
    EXPECT_EQ(tabsOnOpening, (QList<std::optional<PrefsTab>>{PrefsTab::FullPicture}))
        << "the preferences open at once, on the fan's tab";

    // Just past the 0.3 second hide, so the overview is really gone for the second call.
    scheduler.advanceSeconds(0.31);
    ASSERT_FALSE(windows.room<FullPictureHost>().fullPictureController());
    // Clears the tab left by the first call, so the second one has to set it again by itself.
    windows.room<NotesForPreferences>().setPendingPreferencesTab(std::nullopt);
    callbacks.onOpenFanSettings();
    EXPECT_EQ(tabsOnOpening.size(), 2) << "with the overview gone the preferences still open";
    EXPECT_EQ(tabsOnOpening.last(), PrefsTab::FullPicture);
}

TEST_F(FullPictureFanCallbacksTest, WithoutALibraryOrPreferencesTheirEntriesAreLeftEmpty)
{
    start({}, false);
    showFullPicture();
    const FullPictureOverviewCallbacks &callbacks = fullPictures.current->callbacks;
    EXPECT_FALSE(callbacks.onOpenLibrary);
    EXPECT_FALSE(callbacks.onOpenFanSettings);
    EXPECT_TRUE(callbacks.onOpenAll) << "the rest of the bar is there";
}

TEST_F(FullPictureFanCallbacksTest, TheProgramsInFrontShortcutsAreTheOnesItsMonitorsServe)
{
    TestDesktop &windows = start({}, true);
    windows.room<ShellPresence>().applyShortcutPreferences();
    ASSERT_TRUE(windows.room<FullPictureHost>().hasAppLocalFullPictureMonitor());
    showFullPicture();
    const FullPictureOverviewCallbacks &callbacks = fullPictures.current->callbacks;
    // Builds a key press and asks the overview's callback whether it belongs to the program and
    // not to the fan.
    const auto isAppShortcut = [&callbacks](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        return callbacks.isAppShortcut(QKeyEvent(QEvent::KeyPress, key, modifiers));
    };
    EXPECT_TRUE(isAppShortcut(Qt::Key_F, Qt::AltModifier));
    // The keypad flag is ignored when modifiers are compared, whereas an added Shift makes it a
    // different shortcut.
    EXPECT_TRUE(isAppShortcut(Qt::Key_F, Qt::AltModifier | Qt::KeypadModifier));
    EXPECT_TRUE(isAppShortcut(Qt::Key_N, Qt::ControlModifier)) << "the new-note keys";
    EXPECT_FALSE(isAppShortcut(Qt::Key_F, Qt::AltModifier | Qt::ShiftModifier));
    EXPECT_FALSE(isAppShortcut(Qt::Key_E, Qt::AltModifier));
    EXPECT_FALSE(isAppShortcut(Qt::Key_F, Qt::NoModifier));

    // A Full Picture shortcut grabbed from the whole desktop never reaches the windows.
    AppPreferences preferences = store->preferences();
    preferences.fullPictureShortcut = {
        3, CapturedShortcut::optionBit | CapturedShortcut::commandBit, QStringLiteral("f")};
    store->setPreferences(preferences);
    // Storing the preference is followed by applying it, as at the start of the test. The overview
    // stays open meanwhile, so the same callback has to follow the new shortcut and stop claiming
    // Alt+F.
    windows.room<ShellPresence>().applyShortcutPreferences();
    EXPECT_FALSE(isAppShortcut(Qt::Key_F, Qt::AltModifier));
}

TEST_F(FullPictureFanCallbacksTest, CardFoldersJotsEscapeAndLinksReachTheirOwners)
{
    const NoteRecord plain = note(u"plain"_s, {100, 100, 330, 480}, false);
    start({plain}, true);
    NoteFolder work;
    work.id = Identifier::make();
    work.name = u"Work"_s;
    AppPreferences preferences = store->preferences();
    // The folder is in the preferences before the overview opens, so the ID given to the callbacks
    // names an existing folder.
    preferences.folders = {work};
    store->setPreferences(preferences);
    showFullPicture();
    const FullPictureOverviewCallbacks &callbacks = fullPictures.current->callbacks;

    callbacks.onSetNoteFolder(plain.id, work.id);
    EXPECT_EQ(stored(plain.id).folderIDs, QSet<QUuid>{work.id});
    callbacks.onRemoveNoteFromFolder(plain.id, work.id);
    EXPECT_TRUE(stored(plain.id).folderIDs.isEmpty());

    EXPECT_TRUE(callbacks.noteExists(plain.id));
    EXPECT_FALSE(callbacks.noteExists(Identifier::make()));

    EXPECT_TRUE(callbacks.detectsReminders());
    // Reads the preferences afresh before changing one field, so that storing them does not write
    // back an old copy.
    preferences = store->preferences();
    preferences.jotAutoDetectReminders = false;
    store->setPreferences(preferences);
    EXPECT_FALSE(callbacks.detectsReminders()) << "read when asked, not when the fan opened";

    // The callback passes the tour's own answer on: false while the tour lets Escape through, true
    // once it takes it.
    EXPECT_FALSE(callbacks.onFanEscape());
    tour.takesEscape = true;
    EXPECT_TRUE(callbacks.onFanEscape());
    callbacks.onFanQuickJotSubmitted();
    EXPECT_EQ(tour.jotsSubmitted, 1);

    callbacks.openLink(QUrl(u"https://example.com/page"_s));
    EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl(u"https://example.com/page"_s)});
    // A file link must not reach the launcher, so the count stays at the one web link opened
    // before.
    callbacks.openLink(QUrl(u"file:///usr/bin/env"_s));
    EXPECT_EQ(desktop.opened.size(), 1) << "anything but a web or mail link is asked about first";
}
