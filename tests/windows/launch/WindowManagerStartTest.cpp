#include "RecordingConflictNotices.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "platform/network/SharedNetworkAccess.h"
#include "store/StoreLinks.h"
#include "windows/launch/LaunchVisibility.h"
#include "windows/launch/LaunchVisibilitySnapshot.h"
#include "windows/launch/WelcomeNote.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/services/StackServices.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowPresence.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkDiskCache>

namespace {

// Reports itself started as soon as start() has been called once; pushes do nothing, so the count
// of starts is the one thing a test can observe.
class StartTestCloudSync final : public CloudSyncLink
{
public:
    explicit StartTestCloudSync(bool available) : m_available(available) {}
    bool isAvailable() const override { return m_available; }
    bool isStarted() const override { return starts > 0; }
    bool hasPendingLocalChanges(Date) const override { return false; }
    void schedulePush(Date) override {}
    void schedulePreferencesPush() override {}
    void requestPushPass() override {}
    void start() override { ++starts; }
    int starts = 0;

private:
    bool m_available;
};

// Records, at the restore, whether the launch visibility had been applied yet.
class StartTestStacks final : public StackServices
{
public:
    // Keeps a reference, so the desktop must live at least as long as this object.
    explicit StartTestStacks(const TestDesktop &windows) : m_windows(windows) {}
    void restoreStacks() override
    {
        ++restores;
        // Asked during the restore itself, since by the time runDue returns the snapshot has been
        // applied and the order could no longer be seen.
        snapshotStillPending =
            m_windows.room<LaunchVisibility>().pendingLaunchVisibility.has_value();
    }
    int restores = 0;
    bool snapshotStillPending = false;

private:
    const TestDesktop &m_windows;
};

} // namespace

class WindowManagerStartTest : public WindowsFixture
{
protected:
    // Preferences of a first launch: the welcome note not yet shown.
    void setFirstLaunch(bool themeChosen)
    {
        // Call this between startDesktop(false) and start(): the store and shell have to exist,
        // and the launch has to find these values when it runs.
        AppPreferences preferences = store->preferences();
        preferences.hasShownWelcomeNote = false;
        preferences.hasChosenDefaultTheme = themeChosen;
        store->setPreferences(preferences);
        desktop->shell().launch.makesWelcomeNote = true;
    }
};

TEST_F(WindowManagerStartTest,
       AFirstLaunchOpensTheWelcomeNoteOnTheNextTurnVeiledUntilAThemeIsChosen)
{
    for (const bool themeChosen : {false, true}) {
        SCOPED_TRACE(themeChosen ? "theme chosen" : "no theme yet");
        desktop.reset();
        store.reset();
        // The welcome note made in the first pass would otherwise be found on disk in the second,
        // and no new one would be made. The desktop and store are closed before their folder is
        // removed.
        QDir(dataFolder()).removeRecursively();
        activations = 0;

        TestDesktop &windows = startDesktop(false);
        setFirstLaunch(themeChosen);
        windows.start();

        ASSERT_EQ(store->notes().size(), 1);
        const QUuid welcome = store->notes().first().id;
        EXPECT_TRUE(store->preferences().hasShownWelcomeNote);
        // Deferred just while no theme is chosen; the onboarding id below is set in both cases.
        EXPECT_EQ(windows.room<WelcomeNote>().deferredWelcomeNoteID,
                  themeChosen ? std::nullopt : std::optional(welcome));
        EXPECT_EQ(windows.room<WelcomeNote>().onboardingWelcomeNoteID, welcome);
        // 24 points in from the left and top of the visible frame, in y-up screen space.
        EXPECT_EQ(stored(welcome).frame, Rect(24, 900 - 24 - 480, 330, 480));
        EXPECT_EQ(stored(welcome).title, u"Welcome");
        EXPECT_EQ(stored(welcome).text, u"Welcome to Mirvo.");
        EXPECT_EQ(stored(welcome).color, StickyColor::Yellow);
        // Up to here the start has made the record but no window, and has not brought the program
        // forward.
        EXPECT_EQ(windows.window(welcome), nullptr);
        EXPECT_EQ(activations, 0);

        scheduler.runDue();
        NoteWindow *noteWindow = windows.window(welcome);
        ASSERT_NE(noteWindow, nullptr);
        EXPECT_TRUE(isNoteWindowVisible(*noteWindow));
        // While veiled, the window counts as visible but is fully clear, so it must also let the
        // mouse through, or it would catch clicks that seem to land on empty screen. Choosing a
        // theme beforehand reverses both, and the program comes forward.
        EXPECT_EQ(noteWindowAlpha(*noteWindow), themeChosen ? 1 : 0);
        EXPECT_EQ(noteWindowIgnoresMouseEvents(*noteWindow), !themeChosen);
        EXPECT_EQ(activations > 0, themeChosen);
    }
}

TEST_F(WindowManagerStartTest, NotesOnDiskMakeNoWelcomeNoteButMarkItShown)
{
    seedNotes({note(QStringLiteral("kept"), {100, 100, 300, 300}, false)});
    TestDesktop &windows = startDesktop(false);
    setFirstLaunch(false);
    windows.start();
    // Runs the next turn as well, since that is when a welcome window would open.
    scheduler.runDue();

    EXPECT_EQ(store->notes().size(), 1);
    EXPECT_TRUE(store->preferences().hasShownWelcomeNote);
    EXPECT_FALSE(windows.room<WelcomeNote>().deferredWelcomeNoteID.has_value());
    EXPECT_TRUE(windows.openWindowIDs().isEmpty());
}

TEST_F(WindowManagerStartTest, AClosedFavouriteComesBackOpenWithItsConflictNoticeAcknowledged)
{
    NoteRecord favourite = note(QStringLiteral("favourite"), {100, 100, 300, 300}, false);
    // Both notes are closed; being pinned is what sets this one apart and brings it back.
    favourite.isPinned = true;
    const NoteRecord other = note(QStringLiteral("other copy"), {500, 100, 300, 300}, false);
    seedNotes({favourite, other});
    RecordingConflictNotices notices;
    // Both start with a notice. Reopening the pinned note removes its own, while the note that
    // stays closed keeps its notice.
    notices.recorded = {favourite.id, other.id};
    conflictCopyNotices = &notices;

    TestDesktop &windows = startDesktop();

    EXPECT_TRUE(stored(favourite.id).isOpen);
    ASSERT_NE(windows.window(favourite.id), nullptr);
    EXPECT_EQ(notices.recorded, QList<QUuid>{other.id});
    desktop.reset();
    store.reset(); // before the notices it links to
}

TEST_F(WindowManagerStartTest, AHiddenLastUsedNoteStaysClearAndOnlyBringsTheProgramForward)
{
    const NoteRecord hidden = note(QStringLiteral("hidden"), {100, 200, 300, 400});
    const NoteRecord shown = note(QStringLiteral("shown"), {500, 200, 300, 400});
    seedNotes({hidden, shown});
    // The same note is last used and hidden. The first would give it the keyboard and the second
    // must prevent that, while the program is still brought forward once.
    defaults.setValue(LastViewedNote::lastUsedNoteKey, Identifier::text(hidden.id));
    LaunchVisibilitySnapshot snapshot;
    snapshot.hiddenNoteIDs = {hidden.id};
    LaunchVisibilitySnapshot::save(snapshot, defaults);

    TestDesktop &windows = startDesktop();

    EXPECT_EQ(activations, 1);
    EXPECT_EQ(noteWindowAlpha(*windows.window(hidden.id)), 0);
    // A clear window holding the keyboard would swallow typing unseen.
    EXPECT_FALSE(isNoteWindowKey(*windows.window(hidden.id)));
    scheduler.runDue();
    EXPECT_FALSE(windows.windowWidget(hidden.id)->isVisible());
    EXPECT_TRUE(windows.windowWidget(shown.id)->isVisible());
}

TEST_F(WindowManagerStartTest, StacksAreRestoredOnTheNextTurnBeforeTheSnapshotIsApplied)
{
    const NoteRecord hidden = note(QStringLiteral("hidden"), {100, 200, 300, 400});
    seedNotes({hidden});
    LaunchVisibilitySnapshot snapshot;
    snapshot.hiddenNoteIDs = {hidden.id};
    LaunchVisibilitySnapshot::save(snapshot, defaults);
    // Filled in when the factory runs. The desktop owns the controller, so this pointer is good
    // only while the desktop lives.
    StartTestStacks *stacks = nullptr;
    int made = 0;
    adjustShell = [this, &stacks, &made](TestShell &shell) {
        shell.stacks.makeStackController = [this, &stacks, &made](StackWindowServices &) {
            ++made;
            // The desktop is looked up when the factory runs, not when this hook is set, which is
            // before startDesktop has been called.
            auto controller = std::make_unique<StartTestStacks>(*desktop);
            stacks = controller.get();
            return controller;
        };
    };

    TestDesktop &windows = startDesktop();
    // No controller is made during the start itself; the next turn makes it and restores the
    // stacks.
    EXPECT_EQ(made, 0);
    scheduler.runDue();

    ASSERT_NE(stacks, nullptr);
    EXPECT_EQ(stacks->restores, 1);
    // Stacks come back first, with the snapshot still waiting; it is applied later in the same
    // run.
    EXPECT_TRUE(stacks->snapshotStillPending);
    EXPECT_FALSE(windows.room<LaunchVisibility>().pendingLaunchVisibility.has_value());
    EXPECT_EQ(&windows.stack(), stacks);
    // Checked after windows.stack() above, so it also shows that asking for the stack returns the
    // existing controller and does not make another.
    EXPECT_EQ(made, 1);
}

TEST_F(WindowManagerStartTest, SyncStartsOnlyWhenAvailableAndSwitchedOn)
{
    struct Case
    {
        bool available;
        bool enabled;
        int starts;
    };
    // One start is expected when sync is both available and switched on; either condition missing
    // gives none.
    for (const Case &c : {Case{false, true, 0}, Case{true, false, 0}, Case{true, true, 1}}) {
        SCOPED_TRACE(testing::Message() << "available " << c.available << " enabled " << c.enabled);
        desktop.reset();
        store.reset();
        StartTestCloudSync sync(c.available);
        // The link points at a local of this pass, so the desktop and store are reset and the
        // pointer cleared before the pass ends.
        cloudSync = &sync;
        TestDesktop &windows = startDesktop(false);
        AppPreferences preferences = store->preferences();
        preferences.cloudSyncEnabled = c.enabled;
        store->setPreferences(preferences);
        windows.start();
        EXPECT_EQ(sync.starts, c.starts);
        desktop.reset();
        store.reset();
        cloudSync = nullptr;
    }
}

TEST_F(WindowManagerStartTest, TheLaunchStartsTheSchedulersAndASharedDiskCacheForTheWeb)
{
    int schedulerStarts = 0;
    const QString cacheFolder = dir.filePath(QStringLiteral("cache/network"));
    // The hook captures locals by reference; it is used by startDesktop below, while they are
    // still alive.
    adjustShell = [&](TestShell &shell) {
        shell.launch.startSchedulers = [&schedulerStarts] {
            ++schedulerStarts;
        };
        shell.launch.networkCacheFolder = cacheFolder;
    };
    startDesktop();
    EXPECT_EQ(schedulerStarts, 1);

    scheduler.runDue();
    // Made with the first use of the manager, not by the launch.
    EXPECT_FALSE(QFileInfo::exists(cacheFolder));
    // The first call builds the manager together with its cache, which is what creates the folder
    // just shown to be absent.
    QNetworkAccessManager *network = SharedNetworkAccess::manager();
    ASSERT_NE(network, nullptr);
    auto *cache = qobject_cast<QNetworkDiskCache *>(network->cache());
    ASSERT_NE(cache, nullptr);
    // 16 MiB, or 16,777,216 bytes.
    EXPECT_EQ(cache->maximumCacheSize(), 16 * 1024 * 1024);
    // QNetworkDiskCache adds the closing slash to the folder it was given.
    EXPECT_EQ(cache->cacheDirectory(), cacheFolder + u'/');
    // In Qt's permission flags 0x0070 covers the group and 0x0007 everyone else, so the cached
    // data must be closed to both.
    EXPECT_EQ(QFileInfo(cacheFolder).permissions() & 0x0077, QFileDevice::Permissions());
}

TEST_F(WindowManagerStartTest, NotesDeletedByCloudSyncLoseOnlyTheirWindows)
{
    const NoteRecord deleted = note(QStringLiteral("gone elsewhere"), {100, 200, 300, 400});
    const NoteRecord kept = note(QStringLiteral("kept"), {500, 200, 300, 400});
    seedNotes({deleted, kept});
    TestDesktop &windows = startDesktop();
    scheduler.runDue();

    // Emitting the signal by hand stands in for a sync that removed the note. The window is gone
    // as soon as the emit returns, with no scheduler turn in between.
    Q_EMIT store->notesDeletedFromCloud({deleted.id});

    EXPECT_EQ(windows.window(deleted.id), nullptr);
    EXPECT_EQ(windows.openWindowIDs(), QList<QUuid>{kept.id});
}
