/*
 * Exercises the Shortcuts tab from the click on a capture button to the stored preference and the
 * global key registration that follows. A recording pauses the global keys, key events become a
 * CapturedShortcut, and the tab then stores it, clearing a clashing row, or refuses it with a
 * timed message. Registering the keys again lifts the pause. A counting registry shows both steps;
 * where a test needs a real manager or a raw press monitor, it swaps one in through
 * adjustPrefsShell before the desktop starts.
 */
#include "FakeHotKeyService.h"
#include "FakePressMonitor.h"
#include "PrefsFixture.h"
#include "TestShell.h"
#include "app/GlobalShortcutManager.h"
#include "model/preferences/PrefsTab.h"
#include "settings/cards/PrefsPalette.h"
#include "settings/controls/ModifierDoubleTapMenuButton.h"
#include "settings/controls/ShortcutCaptureButton.h"
#include "settings/controls/ShortcutCaptureMonitor.h"
#include "settings/tabs/ShortcutsTab.h"
#include "store/NoteStore.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/services/GlobalShortcutRegistry.h"

namespace {

using S = CapturedShortcut;

// Counts what the window manager hands the desktop's global keys.
class CountingShortcutRegistry final : public GlobalShortcutRegistry
{
public:
    void registerBindings(const QList<GlobalShortcutBinding> &) override
    {
        ++registrations;
        // Registering ends a pause, so paused tells whether the keys were given back after a
        // recording.
        paused = false;
    }
    void pauseForCapture() override { paused = true; }
    bool isPausedForCapture() const override { return paused; }
    QList<TakenGlobalShortcut> takenByOtherPrograms() const override { return {}; }
    void retryTakenShortcuts() override {}
    int registrations = 0;
    bool paused = false;
};

} // namespace

class ShortcutsTabTest : public PrefsFixture
{
protected:
    void SetUp() override
    {
        PrefsFixture::SetUp();
        // Only stored here and run when the desktop starts, so a test may still assign its own
        // hook before calling shortcuts(). A replacement has to install the registry itself if it
        // needs one.
        adjustPrefsShell = [this](TestShell &shell) {
            shell.application.globalShortcuts = &registry;
        };
    }
    ShortcutsTab &shortcuts()
    {
        openWindow(PrefsTab::Shortcuts);
        return *tab<ShortcutsTab>();
    }
    // Clicks the row's capture button to begin recording. The row is named by its label, and the
    // tab must already exist, so shortcuts() comes first.
    ShortcutCaptureButton &record(const QString &row)
    {
        ShortcutCaptureButton &button = *tab<ShortcutsTab>()->captureButton(row);
        click(button);
        return button;
    }
    // Where the application delivers a key first.
    static QWidget *keyTarget()
    {
        // Null if the application has neither a focused widget nor an active window.
        return QApplication::focusWidget() ? QApplication::focusWidget()
                                           : QApplication::activeWindow();
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // Sends the key to the window, then lets the clock run 0.5 s, which also ages a message on
        // show.
        QTest::keyClick(window.get(), key, modifiers);
        settle();
    }
    CountingShortcutRegistry registry;
};

TEST_F(ShortcutsTabTest, RecordingTakesAClashingShortcutFromAnotherRowAndGrabsTheKeysOnce)
{
    ShortcutsTab &page = shortcuts();
    const int registered = registry.registrations;
    ShortcutCaptureButton &stack = record("Stack Notes");
    EXPECT_TRUE(stack.isCapturing());
    EXPECT_EQ(stack.faceText(), "Recording…");
    EXPECT_TRUE(registry.paused) << "the global keys stand aside while recording";
    EXPECT_EQ(window->recordingShortcutCount(), 1);
    EXPECT_EQ(window->tabAccentColor(PrefsTab::Shortcuts), PrefsCardColors::recordingAccent());

    press(Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
    // The fields are a key number, the modifier bits and the key's lower-case text; commandBit
    // stands for Ctrl and optionBit for Alt. By default this combination belongs to New Note
    // (Global), which is what makes the clash.
    const S altCtrlN{45, S::commandBit | S::optionBit, "n"};
    EXPECT_EQ(preferences().stackNotesShortcut, altCtrlN);
    EXPECT_EQ(preferences().newNoteGlobalShortcut, S::empty());
    EXPECT_FALSE(stack.isCapturing());
    EXPECT_EQ(stack.faceText(), "Ctrl+Alt+N");
    EXPECT_EQ(page.captureButton("New Note (Global)")->faceText(), "None");
    EXPECT_EQ(*page.message(),
              "Ctrl+Alt+N was already used by “New Note (Global)”. That shortcut has been cleared.");
    EXPECT_TRUE(page.warningLine()->isVisibleTo(window.get()));
    EXPECT_EQ(window->recordingShortcutCount(), 0);
    // Once after the stores, once more when the recording's monitor goes.
    EXPECT_EQ(registry.registrations, registered + 2);
    EXPECT_FALSE(registry.paused);
}

TEST_F(ShortcutsTabTest, PeekNoteTakesAltCtrlNFromNewNoteInTwoWritesTheClearFirst)
{
    shortcuts();
    const S altCtrlN{45, S::commandBit | S::optionBit, "n"};
    ASSERT_EQ(preferences().newNoteGlobalShortcut, altCtrlN);
    record("Peek Note");
    QList<std::pair<S, S>> writes; // new note, peek
    const QMetaObject::Connection watch =
        QObject::connect(store.get(), &NoteStore::preferencesChanged, [&] {
            // Reads the store at each change signal, so every write leaves one snapshot of both
            // rows.
            writes.append({preferences().newNoteGlobalShortcut, preferences().peekNoteShortcut});
        });
    press(Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
    // The lambda refers to the local list, so the connection must end before that goes out of
    // scope.
    QObject::disconnect(watch);
    ASSERT_EQ(writes.size(), 2);
    // In this order the two rows never hold the same keys, not even between the writes.
    EXPECT_EQ(writes.at(0).first, S::empty()) << "the other row is cleared first";
    EXPECT_NE(writes.at(0).second, altCtrlN);
    EXPECT_EQ(writes.at(1).second, altCtrlN);
}

TEST_F(ShortcutsTabTest, KeysWithoutModifiersPassAndEscapeOrAClickCancels)
{
    shortcuts();
    const S before = preferences().fullPictureShortcut;
    ShortcutCaptureButton &fan = record("Fan");
    // Neither Delete nor A carries a modifier here, so both leave the recording running. Escape
    // cancels even with Shift held, although Shift with a letter can be recorded.
    press(Qt::Key_Delete);
    press(Qt::Key_A);
    EXPECT_TRUE(fan.isCapturing()) << "a bare key is no shortcut and does not clear it";
    press(Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_FALSE(fan.isCapturing());
    EXPECT_EQ(preferences().fullPictureShortcut, before);

    record("Fan");
    // A click elsewhere in the window, here with the right button, ends the recording as Escape
    // does, and the global keys resume.
    QTest::mouseClick(window.get(), Qt::RightButton, {}, QPoint(5, 5));
    settle();
    EXPECT_FALSE(fan.isCapturing());
    EXPECT_EQ(preferences().fullPictureShortcut, before);
    EXPECT_FALSE(registry.paused);
}

TEST_F(ShortcutsTabTest, ARefusalKeepsTheShortcutAndOnlyTheGlobalRowsGrabAgain)
{
    ShortcutsTab &page = shortcuts();
    const S fanBefore = preferences().fullPictureShortcut;
    // Calls the tab directly, without a recording; the member pointer says which preference the
    // row writes. Ctrl+B belongs to Bold, which cannot give it up, so the stored value stays.
    page.applyCapturedShortcut({11, S::commandBit, "b"}, &AppPreferences::fullPictureShortcut);
    EXPECT_EQ(preferences().fullPictureShortcut, fanBefore);
    EXPECT_EQ(*page.message(), "Ctrl+B is already used by “Bold”, which can't be changed.");
    int registered = registry.registrations;
    // Shift with a letter is refused as well, yet the global row registers once more, since a
    // recording would have left the keys paused.
    page.applyCapturedShortcut({0, S::shiftBit, "a"}, &AppPreferences::fullPictureShortcut);
    EXPECT_EQ(registry.registrations, registered + 1);
    registered = registry.registrations;
    page.applyCapturedShortcut({0, S::shiftBit, "a"}, &AppPreferences::newNoteLocalShortcut);
    EXPECT_EQ(registry.registrations, registered) << "New Note is read at each press";
    EXPECT_EQ(preferences().newNoteLocalShortcut, AppPreferences().newNoteLocalShortcut);
}

TEST_F(ShortcutsTabTest, AMessageGoesWithTheFirstTimerThatFindsItsToken)
{
    ShortcutsTab &page = shortcuts();
    const S shiftA{0, S::shiftBit, "a"};
    page.applyCapturedShortcut(shiftA, &AppPreferences::peekNoteShortcut);
    scheduler.advanceSeconds(2);
    // Counted from the first message, this one appears at 2 s. At 4.1 s it is gone although only
    // 2.1 s old, because the first timer found a matching token.
    page.applyCapturedShortcut(shiftA, &AppPreferences::peekNoteShortcut);
    scheduler.advanceSeconds(2.1);
    EXPECT_FALSE(page.message()) << "the first timer takes the second message with the same token";

    page.applyCapturedShortcut(shiftA, &AppPreferences::peekNoteShortcut);
    scheduler.advanceSeconds(2);
    // Here the message changes at 2 s to one with another token. At 4.1 s the earlier timer finds
    // no match and leaves it; by 6.1 s its own timer has removed it.
    page.applyCapturedShortcut({11, S::commandBit, "b"}, &AppPreferences::peekNoteShortcut);
    scheduler.advanceSeconds(2.1);
    ASSERT_TRUE(page.message()) << "a message without the earlier token outlives its timer";
    scheduler.advanceSeconds(2);
    EXPECT_FALSE(page.message());
}

TEST_F(ShortcutsTabTest, RestoreDefaultsPutsTheTabBackAndLeavesTheJotAlone)
{
    storePreferences([](AppPreferences &p) {
        p.peekNoteShortcut = S::empty();
        p.fanDoubleTapModifier = JotDoubleTapModifier::Off;
        // Restoring the tab does not cover the jot shortcut, so this value has to survive it.
        p.jotShortcut = {40, S::commandBit, "k"};
        p.stackNotesShortcut = {1, S::controlBit, "s"};
    });
    ShortcutsTab &page = shortcuts();
    page.applyCapturedShortcut({0, 0, "a"}, &AppPreferences::peekNoteShortcut);
    ASSERT_TRUE(page.message());
    EXPECT_EQ(page.fanModifierButton()->selection(), JotDoubleTapModifier::Off);
    // Counted after the refusal, so only the restore is measured: it registers once for all its
    // rows together.
    const int registered = registry.registrations;
    page.restoreDefaults();
    const AppPreferences defaults;
    EXPECT_EQ(preferences().peekNoteShortcut, defaults.peekNoteShortcut);
    EXPECT_EQ(preferences().stackNotesShortcut, defaults.stackNotesShortcut);
    EXPECT_EQ(preferences().peekAllNotesShortcut, S::empty());
    EXPECT_EQ(preferences().fanDoubleTapModifier, JotDoubleTapModifier::Option);
    EXPECT_EQ(preferences().jotShortcut, S(40, S::commandBit, "k"));
    EXPECT_EQ(page.fanModifierButton()->selection(), JotDoubleTapModifier::Option);
    EXPECT_FALSE(page.message());
    EXPECT_EQ(registry.registrations, registered + 1);
}

TEST_F(ShortcutsTabTest, OpeningTheTabNamesAStoredShortcutAFormattingKeyUses)
{
    // Written straight to the store, past the checks a recording would make, so the clash already
    // exists when the tab is first made.
    storePreferences([](AppPreferences &p) { p.newNoteLocalShortcut = {34, S::commandBit, "i"}; });
    openWindow(PrefsTab::General);
    EXPECT_EQ(tab<ShortcutsTab>(), nullptr) << "made when first chosen";
    window->selectTab(PrefsTab::Shortcuts);
    settle();
    ShortcutsTab &page = *tab<ShortcutsTab>();
    EXPECT_EQ(*page.message(),
              "Ctrl+I is used by “New Note” and by “Italic”, which can't be changed. Record a "
              "different shortcut for “New Note”.");
    EXPECT_EQ(preferences().newNoteLocalShortcut, S(34, S::commandBit, "i")) << "nothing stored";
}

TEST_F(ShortcutsTabTest, ARowWhoseKeysAnotherProgramHoldsSaysSoUntilTheyAreHad)
{
    FakeHotKeyService hotKeys;
    // A real manager over fake keys, because the row notes need keys reported as taken and the
    // counting registry reports none.
    GlobalShortcutManager held(hotKeys, scheduler);
    constexpr quint8 x11N = 57; // Ctrl+Alt+N, New Note (Global)'s default
    hotKeys.taken.insert(x11N);
    adjustPrefsShell = [&held](TestShell &shell) {
        shell.application.globalShortcuts = &held;
    };
    ShortcutsTab &page = shortcuts();
    EXPECT_EQ(page.rowNote("New Note (Global)"), "Taken by another program");
    for (const char *free : {"Peek Note", "Fan", "New Note", "Stack Notes"})
        EXPECT_EQ(page.rowNote(free), "") << free;

    // The other program lets go: the keys are asked for again when the tab shows next.
    hotKeys.taken.clear();
    window->selectTab(PrefsTab::General);
    settle();
    EXPECT_EQ(page.rowNote("New Note (Global)"), "Taken by another program");
    window->selectTab(PrefsTab::Shortcuts);
    settle();
    EXPECT_EQ(page.rowNote("New Note (Global)"), "");
    EXPECT_TRUE(held.takenByOtherPrograms().isEmpty());

    // A recorded shortcut the other program holds is told at once.
    hotKeys.taken.insert(45); // K
    record("Stack Notes");
    press(Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(page.rowNote("Stack Notes"), "Taken by another program");
}

TEST_F(ShortcutsTabTest, ACombinationSeenOnlyRawIsToldAsInUseAndTheRecordingGoesOn)
{
    FakePressMonitor raw;
    raw.rawKeys = true;
    // This hook replaces the one from SetUp, so it has to install the registry again too.
    adjustPrefsShell = [this, &raw](TestShell &shell) {
        shell.application.globalShortcuts = &registry;
        shell.display.pressMonitor = &raw;
    };
    ShortcutsTab &page = shortcuts();
    // keyTarget needs an active window or a focused widget, so the test waits until the window is
    // active.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    ShortcutCaptureButton &stack = record("Stack Notes");
    EXPECT_EQ(raw.keyUsers, 1) << "raw keys are read while recording";

    // Another program's grab: the press shows only in the display's raw events.
    constexpr quint32 x11K = 45, x11J = 44;
    // Raw key numbers are not the recorded ones: K is 45 here, while 45 in a CapturedShortcut is
    // N.
    raw.key(x11K, 0, true);
    // Half the grace passes silently. The next full one brings the total to one and a half, and
    // the press still has no key event, so it is reported.
    scheduler.advanceSeconds(ShortcutCaptureMonitor::rawKeyGraceSeconds / 2);
    EXPECT_FALSE(page.message()) << "the key event may still come";
    scheduler.advanceSeconds(ShortcutCaptureMonitor::rawKeyGraceSeconds);
    ASSERT_TRUE(page.message());
    EXPECT_EQ(*page.message(), "That combination is in use by another program. Press another, or "
                               "Escape to cancel.");
    EXPECT_TRUE(stack.isCapturing());
    EXPECT_EQ(stack.faceText(), "Recording…");

    // A key whose event follows its raw press is recorded, and nothing more is said.
    scheduler.advanceSeconds(ShortcutsTab::messageSeconds);
    // The earlier message has had its time by now, so one found at the end would come from this
    // key. J is 44 in both the raw press and the key event, and 38 once recorded.
    raw.key(x11J, 0, true);
    QKeyEvent ctrlAltJ(QEvent::KeyPress, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier, x11J, 0,
                       0, QStringLiteral("j"));
    QApplication::sendEvent(keyTarget(), &ctrlAltJ);
    settle();
    EXPECT_EQ(preferences().stackNotesShortcut, S(38, S::commandBit | S::optionBit, "j"));
    EXPECT_FALSE(page.message()) << page.message().value_or(QString()).toStdString();
    settle(1);
    EXPECT_EQ(raw.keyUsers, 0);
}

TEST_F(ShortcutsTabTest, WithoutRawKeysModifiersHeldAloneAMomentAreToldAsInUse)
{
    ShortcutsTab &page = shortcuts();
    ShortcutCaptureButton &peek = record("Peek Note");
    // With no raw events, keys grabbed by another program never reach the window, so modifiers
    // held without a following key are the only sign. Both are pressed and kept down.
    QTest::keyPress(keyTarget(), Qt::Key_Control, Qt::ControlModifier);
    QTest::keyPress(keyTarget(), Qt::Key_Alt, Qt::ControlModifier | Qt::AltModifier);
    scheduler.advanceSeconds(ShortcutCaptureMonitor::modifiersAloneSeconds);
    ASSERT_TRUE(page.message());
    EXPECT_TRUE(page.message()->contains("in use by another program"));
    EXPECT_TRUE(peek.isCapturing());

    // Modifiers let go before the moment passes say nothing.
    scheduler.advanceSeconds(ShortcutsTab::messageSeconds);
    QTest::keyRelease(keyTarget(), Qt::Key_Alt, Qt::ControlModifier);
    QTest::keyRelease(keyTarget(), Qt::Key_Control, {});
    // Shift goes down and up before the clock moves, so the wait finds no modifier held.
    QTest::keyPress(keyTarget(), Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyRelease(keyTarget(), Qt::Key_Shift, {});
    scheduler.advanceSeconds(ShortcutCaptureMonitor::modifiersAloneSeconds);
    EXPECT_FALSE(page.message());
}

TEST_F(ShortcutsTabTest, TheClearButtonShowsOverASetShortcutAndWritesNone)
{
    shortcuts();
    ShortcutCaptureButton &peek = *tab<ShortcutsTab>()->captureButton("Peek Note");
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // The clear button depends on hovering, so an enter event is sent in place of moving the
    // pointer.
    QCoreApplication::sendEvent(&peek, &enter);
    ASSERT_TRUE(peek.showsClearButton());
    // The key text keeps clear of the button: "Ctrl+Alt+J" fits beside it.
    storePreferences(
        [](AppPreferences &p) { p.peekNoteShortcut = {38, S::commandBit | S::optionBit, "j"}; });
    ASSERT_EQ(peek.faceText(), "Ctrl+Alt+J");
    EXPECT_LT(peek.textRect().right(), peek.clearButtonRect().left());
    EXPECT_LE(QFontMetrics(peek.textFont()).horizontalAdvance(peek.faceText()),
              peek.textRect().width());
    click(peek, peek.clearButtonRect().center());
    EXPECT_EQ(preferences().peekNoteShortcut, S::empty());
    EXPECT_FALSE(peek.isCapturing()) << "clearing does not record";
    EXPECT_EQ(peek.faceText(), "None");
    // No leave event was sent, but an empty shortcut has nothing to clear, so the button goes.
    EXPECT_FALSE(peek.showsClearButton());
}

TEST_F(ShortcutsTabTest, LeavingTheTabWhileRecordingResetsTheCountWhichNeverGoesNegative)
{
    shortcuts();
    ShortcutCaptureButton &peek = record("Peek Note");
    window->selectTab(PrefsTab::General);
    settle();
    EXPECT_EQ(window->recordingShortcutCount(), 0);
    // Leaving the tab has already set the count to 0; a cancel that comes afterwards must not take
    // one more off it.
    press(Qt::Key_Escape);
    EXPECT_FALSE(peek.isCapturing());
    EXPECT_EQ(window->recordingShortcutCount(), 0);
    EXPECT_NE(window->tabAccentColor(PrefsTab::Shortcuts), PrefsCardColors::recordingAccent());
}

TEST(ShortcutCaptureMonitorTest, RecordsShiftCtrlAltAndMetaOnlyWithTheLowercasedKey)
{
    // The event's text is a capital K because Shift is held, yet the stored text is k.
    const QKeyEvent capsCtrlShiftK(QEvent::KeyPress, Qt::Key_K,
                                   Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("K"));
    EXPECT_EQ(ShortcutCaptureMonitor::recorded(capsCtrlShiftK),
              S(40, S::commandBit | S::shiftBit, "k"));
    const QKeyEvent shiftA(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"));
    EXPECT_EQ(ShortcutCaptureMonitor::recorded(shiftA), S(0, S::shiftBit, "a"));
    // The keypad flag is dropped, leaving just the Alt bit.
    const QKeyEvent keypadAlt1(QEvent::KeyPress, Qt::Key_1, Qt::AltModifier | Qt::KeypadModifier,
                               QStringLiteral("1"));
    ASSERT_TRUE(ShortcutCaptureMonitor::recorded(keypadAlt1));
    EXPECT_EQ(ShortcutCaptureMonitor::recorded(keypadAlt1)->modifierRawValue, S::optionBit);
    const QKeyEvent bare(QEvent::KeyPress, Qt::Key_A, {}, QStringLiteral("a"));
    EXPECT_FALSE(ShortcutCaptureMonitor::recorded(bare));
    // Ctrl would be enough of a modifier, but F5 carries no text, so there is nothing to store as
    // the key.
    const QKeyEvent ctrlF5(QEvent::KeyPress, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_FALSE(ShortcutCaptureMonitor::recorded(ctrlF5)) << "a key that types nothing";
}
