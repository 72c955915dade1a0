/*
 * Starts the whole desktop with one note and checks that gestures on its title badges reach the
 * store, the owner check, the reminder service and the note's panel. All tests but one call open,
 * which seeds the note, plugs in the recording fakes and returns the badge cluster; the other
 * helpers need the window it sets. Commands may wait in the scheduler and the widgets follow the
 * store through Qt events, so tests call runDue or wait with processEventsUntil before they look
 * at a badge again.
 */
#include "AskedOwner.h"
#include "LaunchPromptFakes.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/title/NoteTitleStrip.h"
#include "windows/chrome/NoteSettingsButton.h"
#include "windows/chrome/NoteTitleBadgeAccessory.h"
#include "windows/chrome/NoteTitleBadgeStack.h"
#include "windows/chrome/PulsingHighlightLayer.h"
#include "windows/chrome/StatusBadgeButton.h"
#include "windows/manager/rooms/shell/ShellDeletion.h"
#include "windows/manager/rooms/shell/ShellFeatures.h"
#include "windows/manager/rooms/shell/ShellLaunch.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/reminders/NoteReminders.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/TitleBadgeServices.h"
#include "windows/services/onboarding/NotesForTour.h"
#include "windows/window/CornerScaleEffect.h"
#include "windows/window/NoteRootView.h"
#include "windows/window/reach/NoteWindowTextView.h"

#include <QtGui/QContextMenuEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

using namespace Qt::StringLiterals;

namespace {

// The reminder panel as the later feature will take it: each call is recorded.
class RecordingTitleBadgeServices final : public TitleBadgeServices
{
public:
    bool showReminderPanel(const QUuid &noteID) override { return record(u"reminders"_s, noteID); }

    QStringList calls;

private:
    // Logs the call's name only, so a test learns what was asked for but not for which note.
    bool record(const QString &call, const QUuid &)
    {
        calls.append(call);
        return true;
    }
};

// One open note with its badges, in a window on the offscreen screen.
class NoteTitleBadgesWindowTest : public WindowsFixture
{
protected:
    // The note and the shell changes must be in place before startDesktop runs. The shell gets
    // plain pointers to the fixture's fakes. The exposure check is an EXPECT because ASSERT macros
    // return without a value and cannot be used in a function with a result.
    NoteTitleBadgeAccessory &open(NoteRecord record)
    {
        id = record.id;
        seedNotes({record});
        adjustShell = [this](TestShell &shell) {
            shell.features.titleBadgeServices = &services;
            shell.launch.onboardingTour = &tour;
            shell.deletion.authentication = &owner;
        };
        startDesktop();
        window = desktop->windowWidget(id);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        return *window->findChild<NoteRootView *>()->titleBadges();
    }

    // Asks the stack again on each call, since a changed note can change its buttons. Past the
    // last badge it returns null.
    StatusBadgeButton *badge(int index) const
    {
        const auto buttons = window->findChild<NoteTitleBadgeStack *>()->badgeButtons();
        return index < buttons.size() ? buttons[index] : nullptr;
    }

    // A right press as the window system sends it; Qt asks for the menu on the press.
    QMenu *rightClick(QWidget *target)
    {
        // The press goes to the window, not the widget, so its point is in window coordinates and
        // Qt finds the target itself. It is kept so that choose can release the button at the same
        // place.
        lastRightPress = target->mapTo(window, target->rect().center());
        QTest::mousePress(window->windowHandle(), Qt::RightButton, {}, lastRightPress);
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    void choose(QMenu *menu, const QString &title)
    {
        // Leaves only this helper on failure, not the calling test.
        ASSERT_TRUE(menu);
        for (QAction *action : menu->actions()) {
            if (action->text() == title) {
                action->trigger();
                menu->close();
                // Ends the press that rightClick began, so the next one starts with the button up.
                // The command itself may wait in the scheduler, which runDue then runs.
                QTest::mouseRelease(window->windowHandle(), Qt::RightButton, {}, lastRightPress);
                scheduler.runDue();
                return;
            }
        }
        ADD_FAILURE() << "no menu item " << title.toStdString();
    }

    // The pointer rests on the title band, which brings the gear.
    void hoverTitle()
    {
        auto *root = window->findChild<NoteRootView *>();
        QMouseEvent move(QEvent::MouseMove, QPointF(100, 20), root->mapToGlobal(QPointF(100, 20)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(root, &move);
        // The gear joins the row 0.06 s after the hover; runDue then runs the work that is due by
        // that time.
        scheduler.advanceSeconds(0.06);
        scheduler.runDue();
    }

    RecordingTitleBadgeServices services;
    FakeOnboardingTour tour;
    AskedOwner owner;
    QUuid id;
    QWidget *window = nullptr;
    QPoint lastRightPress;
};

} // namespace

TEST_F(NoteTitleBadgesWindowTest, AFavouriteShowsItsStarAtTheTopRightAndUnfavouritesFromItsMenu)
{
    NoteRecord record = note(u"starred"_s, {100, 100, 330, 480});
    record.isPinned = true;
    NoteTitleBadgeAccessory &badges = open(record);
    ASSERT_EQ(badges.badgeRects().size(), 1);
    const QRectF star = badges.badgeRects().first();
    // The window is 330 wide and the cluster ends 10 short of its right edge, at 320.
    EXPECT_EQ(star.right(), 330 - 10);
    EXPECT_EQ(star.top(), 2);

    QMenu *menu = rightClick(badge(0));
    ASSERT_TRUE(menu) << "the badge's own menu, not the note's panel";
    EXPECT_FALSE(desktop->contextPopovers().value(id));
    choose(menu, u"Unfavorite Note"_s);
    EXPECT_FALSE(stored(id).isPinned);
    // The store has changed by the time choose returns, the badge row follows once events are
    // processed, and the disk only after the debounced save.
    ASSERT_TRUE(processEventsUntil([&] { return badges.badgeRects().isEmpty(); }));
    runDebouncedSave();
    EXPECT_FALSE(notesOnDisk().first().isPinned);
}

TEST_F(NoteTitleBadgesWindowTest, SilencingSetsEveryReminderOffInTheStore)
{
    NoteRecord record = note(u"reminded"_s, {100, 100, 330, 480});
    record.reminders = {NoteReminder{QUuid::createUuid()}, NoteReminder{QUuid::createUuid()}};
    // One reminder on and one off: a single active one is enough for the alarm glyph.
    record.reminders[1].isEnabled = false;
    open(record);
    ASSERT_TRUE(badge(0));
    EXPECT_EQ(badge(0)->badge().label.glyph, u"alarm.fill"_s);
    choose(rightClick(badge(0)), u"Silence Reminders"_s);
    for (const NoteReminder &reminder : stored(id).reminders)
        EXPECT_FALSE(reminder.isEnabled);
    ASSERT_TRUE(processEventsUntil([&] { return badge(0)->badge().label.glyph == u"zzz"_s; }));

    // Both come on, also the one that was off at the start: silencing does not remember earlier
    // states.
    choose(rightClick(badge(0)), u"Unsilence Reminders"_s);
    for (const NoteReminder &reminder : stored(id).reminders)
        EXPECT_TRUE(reminder.isEnabled);
    // A plain click on the 28-point badge, at its middle, asks for the reminder panel instead of a
    // menu.
    QTest::mouseClick(badge(0), Qt::LeftButton, {}, QPoint(14, 14));
    scheduler.runDue();
    EXPECT_EQ(services.calls, QStringList{u"reminders"_s});
}

TEST_F(NoteTitleBadgesWindowTest, LockCommandsGoToTheLockedNotesFeature)
{
    NoteTitleBadgeAccessory &badges = open(sealedNote(note(u"sealed"_s, {100, 100, 330, 480}), crypto));
    ASSERT_EQ(badges.badgeRects().size(), 1);
    // Clicking the lock does not open the note; it leaves a question with the fake owner, and only
    // the answer below unlocks.
    QTest::mouseClick(badge(0), Qt::LeftButton, {}, QPoint(14, 14));
    scheduler.runDue();
    ASSERT_TRUE(processEventsUntil([&] { return !owner.pending.isEmpty(); }));
    owner.answer(DeviceOwnerAuthentication::Outcome::Authenticated);
    EXPECT_TRUE(desktop->isNoteUnlocked(id));

    ASSERT_TRUE(
        processEventsUntil([&] { return badge(0)->badge().label.glyph == u"lock.open.fill"_s; }));
    // This asks the owner and stays unanswered while Lock Now runs. Lock Now asks nothing, hence
    // two reasons in the list and not three.
    choose(rightClick(badge(0)), u"Remove Lock\u2026"_s);
    choose(rightClick(badge(0)), u"Lock Now"_s);
    EXPECT_EQ(owner.reasons, (QStringList{u"Unlock note"_s, u"Unlock to remove the lock"_s}));
    EXPECT_FALSE(desktop->isNoteUnlocked(id));
    // The removal asked for was overtaken by the lock: it takes nothing off.
    owner.answer(DeviceOwnerAuthentication::Outcome::Authenticated);
    EXPECT_TRUE(stored(id).isLocked);
}

TEST_F(NoteTitleBadgesWindowTest, LockNoteInTheTitleMenuAsksTheLockedNotesFeature)
{
    open(note(u"open"_s, {100, 100, 330, 480}));
    QStringList questions;
    desktop->onAlert([&](const AlertRequest &alert) { questions.append(alert.message); });
    MirvoTextView *text = asNoteTextView(noteWindowTextView(desktop->window(id)));
    std::unique_ptr<QMenu> menu(NoteTitleStrip::of(*text).makeHiddenTitleMenu(nullptr));
    ASSERT_TRUE(menu);
    QAction *lock = nullptr;
    for (QAction *action : menu->actions())
        lock = action->text() == u"Lock Note\u2026"_s ? action : lock;
    ASSERT_TRUE(lock);
    lock->trigger();
    // The callback only records the alert, so the test ends at the question.
    EXPECT_EQ(questions, QStringList{u"Lock Note"_s});
}

TEST_F(NoteTitleBadgesWindowTest, TheGearComesWithTheTitleHoverAndOpensTheNotesPanel)
{
    NoteTitleBadgeAccessory &badges = open(note(u"plain"_s, {100, 100, 330, 480}));
    EXPECT_FALSE(badges.gearRect());
    hoverTitle();
    const auto gear = badges.gearRect();
    ASSERT_TRUE(gear);
    // The gear is 29.5 wide, so on whole pixels its edge may be off by up to half a point.
    EXPECT_NEAR(gear->right(), 330 - 10, 0.5);

    auto *button = window->findChild<NoteSettingsButton *>();
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    ASSERT_TRUE(processEventsUntil([&] {
        const QPointer<ContextMenuPanel> panel = desktop->contextPopovers().value(id);
        return panel && panel->isVisible();
    }));
    EXPECT_TRUE(button->isMenuOpen()) << "the glyph opens with the note's panel";
    desktop->contextPopovers().value(id)->close();
    // Sends the deletions queued by deleteLater now, so that a closed panel is gone before the
    // glyph is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(button->isMenuOpen());
}

TEST_F(NoteTitleBadgesWindowTest, TheTourPulsesBehindTheGearOfTheNoteItPointsAt)
{
    NoteTitleBadgeAccessory &badges = open(note(u"toured"_s, {100, 100, 330, 480}));
    NoteTitleBadgeStack &stack = *badges.stack();
    tour.active = true;
    tour.step = int(OnboardingStep::RightClickNote);
    tour.target = id;
    // Setting the fake's fields tells nobody; the row reads them again on this signal.
    Q_EMIT desktop->room<NotesForTour>().onboardingTourChanged();
    EXPECT_FALSE(stack.gearHighlight()) << "no pulse while the gear itself is hidden";

    // No second signal is sent: the gear's appearance alone must bring the pulse.
    hoverTitle();
    PulsingHighlightLayer *pulse = stack.gearHighlight();
    ASSERT_TRUE(pulse);
    ASSERT_TRUE(badges.gearRect());
    // gearRect is not relative to the cluster, while the pulse's geometry is, so the cluster's
    // position is taken off before their centres are compared.
    const QRectF gear = badges.gearRect()->translated(-badges.pos());
    EXPECT_EQ(pulse->size(), QSize(26, 26));
    EXPECT_NEAR(QRectF(pulse->geometry()).center().x(), gear.center().x(), 0.5);
    EXPECT_NEAR(QRectF(pulse->geometry()).center().y(), gear.center().y(), 0.5);
    EXPECT_TRUE(pulse->testAttribute(Qt::WA_TransparentForMouseEvents));

    tour.target = QUuid::createUuid();
    Q_EMIT desktop->room<NotesForTour>().onboardingTourChanged();
    EXPECT_FALSE(stack.gearHighlight()) << "another note's step";
    tour.target = id;
    tour.step = int(OnboardingStep::RightClickNote) + 1;
    Q_EMIT desktop->room<NotesForTour>().onboardingTourChanged();
    EXPECT_FALSE(stack.gearHighlight()) << "a later step";
}

TEST_F(NoteTitleBadgesWindowTest, WithoutAnOwnerCheckTheCommandsChangeNothing)
{
    const NoteRecord record = sealedNote(note(u"sealed"_s, {100, 100, 330, 480}), crypto);
    seedNotes({record});
    AskedOwner noOwnerCheck;
    // Sets its own owner in place of the fixture's and no reminder service, and sends the commands
    // straight to NoteReminders, without a badge to click.
    adjustShell = [&](TestShell &shell) {
        shell.deletion.authentication = &noOwnerCheck;
    };
    startDesktop();
    desktop->room<NoteReminders>().performTitleBadgeAction(record.id, TitleBadgeAction::Unlock);
    ASSERT_TRUE(processEventsUntil([&] { return !noOwnerCheck.pending.isEmpty(); }));
    noOwnerCheck.answer(DeviceOwnerAuthentication::Outcome::Unavailable);
    desktop->room<NoteReminders>().performTitleBadgeAction(record.id,
                                                           TitleBadgeAction::OpenReminderPanel);
    EXPECT_TRUE(stored(record.id).isLocked);
    EXPECT_FALSE(desktop->isNoteUnlocked(record.id));
}

TEST_F(NoteTitleBadgesWindowTest, TheClusterFollowsTheBadgeSidePreference)
{
    NoteRecord record = note(u"starred"_s, {100, 100, 330, 480});
    record.isPinned = true;
    NoteTitleBadgeAccessory &badges = open(record);
    AppPreferences preferences = store->preferences();
    preferences.chromeBadgesOnLeft = true;
    store->setPreferences(preferences);
    ASSERT_TRUE(processEventsUntil([&] {
        // The emptiness check comes first because first() on an empty list is not allowed. 10
        // mirrors the margin at the right edge.
        return !badges.badgeRects().isEmpty() && badges.badgeRects().first().left() == 10;
    }));
}

TEST_F(NoteTitleBadgesWindowTest, WithTheTitleHiddenTheClusterShrinksAboutItsOuterCorner)
{
    NoteRecord record = note(u"starred"_s, {100, 100, 330, 480});
    record.isPinned = true;
    NoteTitleBadgeAccessory &badges = open(record);
    auto *effect = qobject_cast<CornerScaleEffect *>(badges.graphicsEffect());
    ASSERT_TRUE(effect);
    EXPECT_EQ(badges.contentScale(), 0.95);
    const double width = badges.width();
    const QRectF whole(0, 0, width, badges.height());
    // A cluster 100 wide would run from 5 to 100: 0.95 of the width, with the right edge unmoved.
    EXPECT_EQ(effect->map(whole, width).topRight(), whole.topRight()) << "the outer corner stays";
    EXPECT_DOUBLE_EQ(effect->map(whole, width).width(), 0.95 * width);

    AppPreferences preferences = store->preferences();
    preferences.notesWithVisibleTitles.append(record.id);
    store->setPreferences(preferences);
    ASSERT_TRUE(processEventsUntil([&] { return badges.contentScale() == 1; }));

    preferences.notesWithVisibleTitles.removeAll(record.id);
    preferences.chromeBadgesOnLeft = true;
    // Both changes go into one write; the same effect object moves its anchor to the left.
    store->setPreferences(preferences);
    ASSERT_TRUE(processEventsUntil([&] { return badges.contentScale() == 0.95; }));
    EXPECT_TRUE(effect->anchoredLeft()) << "on the left, the left corner stays";
    EXPECT_EQ(effect->map(whole, width).topLeft(), whole.topLeft());
}
