/*
 * Drives GlobalShortcutManager with a fake hot key service and a scheduler turned by hand, so no
 * real key is grabbed and the moment an action runs is up to the test. Registering bindings fills
 * the fake's grabs; press then plays a key by binding id, and runDue runs the action the manager
 * has queued. Activations and actions write to one event list, which shows both what happened and
 * in which order.
 */
#include "FakeHotKeyService.h"
#include "TestValues.h"
#include "app/GlobalShortcutManager.h"
#include "platform/time/ManualScheduler.h"

#include <gtest/gtest.h>

namespace {

// The chords the fake should be handed: the tests compare these with what the manager makes of
// keyN, keyF and the command and shift bits.
constexpr quint8 x11N = 57, x11F = 41;
constexpr quint16 x11Control = 4, x11Shift = 1;

CapturedShortcut shortcut(quint16 keyCode, quint64 modifiers)
{
    return {keyCode, modifiers, QString()};
}

class GlobalShortcutManagerTest : public ::testing::Test
{
protected:
    GlobalShortcutManagerTest()
    {
        // Activating sets the flag at once, as if the program had come to the front. An action
        // that still reports wasActive=0 afterwards shows that the manager took the state at the
        // press, before activating.
        manager.setActivation([this] { return active; },
                              [this] {
                                  events << QStringLiteral("activate");
                                  active = true;
                              });
    }

    GlobalShortcutBinding binding(quint32 id, std::optional<CapturedShortcut> keys,
                                  bool activatesApp = false, bool permitsDrag = false)
    {
        return {id, keys,
                [this, id](GlobalShortcutInvocation invocation) {
                    // The booleans print as 0 or 1, so a line reads like "action 1 drag=0
                    // wasActive=1".
                    events << QStringLiteral("action %1 drag=%2 wasActive=%3")
                                  .arg(id)
                                  .arg(invocation.preservesMouseDrag)
                                  .arg(manager.appWasAlreadyActive());
                },
                activatesApp, permitsDrag};
    }

    // The manager is built from the service and the scheduler, so both must stay declared above
    // it: members are made in this order and destroyed in reverse.
    FakeHotKeyService hotKeys;
    ManualScheduler scheduler;
    GlobalShortcutManager manager{hotKeys, scheduler};
    bool active = false;
    QStringList events;
};

} // namespace

TEST_F(GlobalShortcutManagerTest, SameKeysGoToTheLastBindingAndLockBitsAreDropped)
{
    // Bindings 1 and 2 differ in this bit alone. With it dropped they are the same chord, and the
    // later one, 2, gets it, so four bindings leave two grabs.
    const quint64 capsLockBit = 0x10000;
    manager.registerBindings({
        binding(1, shortcut(keyN, CapturedShortcut::commandBit)),
        binding(2, shortcut(keyN, CapturedShortcut::commandBit | capsLockBit)),
        binding(3, std::nullopt),
        binding(4, shortcut(keyF, CapturedShortcut::commandBit | CapturedShortcut::shiftBit)),
    });

    EXPECT_EQ(hotKeys.grabs.size(), 2);
    EXPECT_EQ(hotKeys.grabs.value(2), (HotKeyChord{x11N, x11Control}));
    EXPECT_EQ(hotKeys.grabs.value(4), (HotKeyChord{x11F, quint16(x11Control | x11Shift)}));
    EXPECT_FALSE(hotKeys.grabs.contains(1));
    EXPECT_FALSE(hotKeys.grabs.contains(3));

    hotKeys.press(2);
    hotKeys.press(3); // a binding without keys keeps its action
    scheduler.runDue();
    EXPECT_EQ(events, (QStringList{"action 2 drag=0 wasActive=0", "action 3 drag=0 wasActive=0"}));
}

TEST_F(GlobalShortcutManagerTest, TakenKeyIsLeftOutToldAndTriedAgain)
{
    hotKeys.taken.insert(x11N);
    const CapturedShortcut ctrlN = shortcut(keyN, CapturedShortcut::commandBit);
    const CapturedShortcut ctrlF = shortcut(keyF, CapturedShortcut::commandBit);
    QList<GlobalShortcutBinding> bindings{binding(1, ctrlN), binding(2, ctrlF)};
    bindings[0].name = QStringLiteral("New Note (Global)");
    bindings[1].name = QStringLiteral("Fan");
    manager.registerBindings(bindings);
    // One key being taken does not stop the rest: binding 2 is still bound.
    EXPECT_EQ(manager.boundIds(), QList<quint32>{2});
    EXPECT_EQ(manager.takenByOtherPrograms(),
              (QList<TakenGlobalShortcut>{{QStringLiteral("New Note (Global)"), ctrlN}}));

    // Still held: still told. Let go of: bound, and the others are not asked again.
    manager.retryTakenShortcuts();
    EXPECT_EQ(manager.takenByOtherPrograms().size(), 1);
    hotKeys.taken.clear();
    // Removing this grab behind the manager's back is a marker. If the retry asked for every key
    // again, 2 would be back in the list; only 1 is expected.
    hotKeys.grabs.remove(2);
    manager.retryTakenShortcuts();
    EXPECT_TRUE(manager.takenByOtherPrograms().isEmpty());
    EXPECT_EQ(hotKeys.grabs.keys(), QList<quint32>{1});
    hotKeys.press(1);
    scheduler.runDue();
    EXPECT_EQ(events, QStringList{"action 1 drag=0 wasActive=0"});

    // A new registration starts the account afresh.
    hotKeys.taken.insert(x11F);
    // The chord on keyN is free this time, so only Fan is reported and nothing is left over from
    // the first round.
    manager.registerBindings(bindings);
    EXPECT_EQ(manager.takenByOtherPrograms(),
              (QList<TakenGlobalShortcut>{{QStringLiteral("Fan"), ctrlF}}));
    hotKeys.taken.clear();
    manager.registerBindings({binding(1, ctrlN)});
    EXPECT_TRUE(manager.takenByOtherPrograms().isEmpty());
}

TEST_F(GlobalShortcutManagerTest, ActivationAndDragPreservationFollowTheBindingAndTheMouse)
{
    manager.registerBindings(
        {binding(1, shortcut(keyN, CapturedShortcut::commandBit), true, true),
         binding(2, shortcut(keyF, CapturedShortcut::commandBit), false, true)});
    // Binding 1 both activates and permits a drag, so the mouse decides: a held button keeps the
    // drag and skips the activation, a free one does the opposite. Binding 2 does not activate,
    // whatever the mouse does.
    const struct
    {
        const char *name;
        quint32 id;
        bool mouseButtonHeld;
        QStringList expected;
    } cases[] = {
        {"drag kept, not brought forward", 1, true, {"action 1 drag=1 wasActive=0"}},
        {"brought forward before the action",
         1,
         false,
         {"activate", "action 1 drag=0 wasActive=0"}},
        {"never brought forward", 2, false, {"action 2 drag=0 wasActive=0"}},
    };
    for (const auto &c : cases) {
        // Reset for each case, since an activation in an earlier one leaves the flag set.
        active = false;
        events.clear();
        // One entry, the action's own, is still to come: the activating case has 1 event by now
        // and the other two have 0.
        hotKeys.press(c.id, c.mouseButtonHeld);
        // The action waits for the next turn of the main loop; activation does not.
        EXPECT_EQ(events.size(), c.expected.size() - 1) << c.name;
        scheduler.runDue();
        EXPECT_EQ(events, c.expected) << c.name;
    }

    active = true;
    events.clear();
    hotKeys.press(2);
    scheduler.runDue();
    EXPECT_EQ(events, QStringList{"action 2 drag=0 wasActive=1"});
}

TEST_F(GlobalShortcutManagerTest, CapturePauseReleasesKeysAndIgnoresPressesUntilTheNextRegistration)
{
    const QList<GlobalShortcutBinding> bindings{
        binding(1, shortcut(keyN, CapturedShortcut::commandBit))};
    manager.registerBindings(bindings);
    manager.pauseForCapture();
    EXPECT_TRUE(manager.isPausedForCapture());
    EXPECT_TRUE(hotKeys.grabs.isEmpty());
    hotKeys.press(1);
    scheduler.runDue();
    EXPECT_TRUE(events.isEmpty());

    manager.registerBindings(bindings);
    // The pause ended with the registration; no separate call resumes the keys.
    EXPECT_FALSE(manager.isPausedForCapture());
    hotKeys.press(1);
    scheduler.runDue();
    EXPECT_EQ(events.size(), 1);
}

TEST_F(GlobalShortcutManagerTest, EveryPressLetsTheKeysTypedAfterItGoOnceItsActionHasRun)
{
    // Starts at -1 so that an action that did not run cannot pass for one that saw no resumes.
    int resumesSeenByAction = -1;
    manager.registerBindings(
        {{1, shortcut(keyN, CapturedShortcut::commandBit),
          [&](GlobalShortcutInvocation) { resumesSeenByAction = hotKeys.resumes; }, false, false}});
    hotKeys.press(1);
    EXPECT_EQ(hotKeys.resumes, 0) << "the keys wait for the action";
    scheduler.runDue();
    // The action saw 0 and the count is 1 afterwards, so the keys are let go after the action, not
    // before it.
    EXPECT_EQ(resumesSeenByAction, 0);
    EXPECT_EQ(hotKeys.resumes, 1);

    // A press that runs nothing lets them go at once.
    hotKeys.press(2);
    EXPECT_EQ(hotKeys.resumes, 2) << "an id without a binding";
    manager.pauseForCapture();
    hotKeys.press(1);
    EXPECT_EQ(hotKeys.resumes, 3) << "paused for a capture";
}
