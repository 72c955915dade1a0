/*
 * Runs a desktop with two notes against a fake environment and a clock that the tests advance by
 * hand. A test sets the pointer, lets the hub's sampler tick so that the rail learns of it, then
 * lets the hover intent poll so that the rail shows; setting the pointer alone changes nothing.
 * The hub is shared by the rails and names one active owner, which is why showing, hiding and
 * handing over are checked there as well as on the rail. Menus run on Qt's real event loop,
 * outside the hand-driven clock.
 */
#include "FakeTitleRailEnvironment.h"
#include "PeekCommandRecorder.h"
#include "TestShell.h"
#include "WindowsFixture.h"
#include "model/appearance/NoteChromeAccentPalette.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "model/note/NoteFolder.h"
#include "widgets/chips/StackPeekActionChipView.h"
#include "widgets/chips/StackPeekActionsPanel.h"
#include "widgets/pickers/FolderMultiPickerRow.h"
#include "widgets/pickers/FolderMultiPickerView.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/manager/rooms/shell/ShellApplication.h"
#include "windows/manager/rooms/shell/ShellDisplay.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/services/peek/PeekShortcut.h"
#include "windows/titlecontrols/TitleRailCoordinator.h"
#include "windows/titlecontrols/TitleRailEnvironment.h"
#include "windows/titlecontrols/TitleRailGeometry.h"
#include "windows/titlecontrols/TitleRailHub.h"
#include "windows/window/NoteChromeEvents.h"
#include "windows/window/NoteWindow.h"

#include <QtGui/QEnterEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QMenu>

using namespace Qt::StringLiterals;

namespace {

// Sends the pointer's entry into the window's title band to the widget that receives it there.
void titleRailEnterTitleBand(NoteWindow &window)
{
    auto *textView = qobject_cast<QAbstractScrollArea *>(window.textView());
    // A failed assertion here leaves only this helper, so the calling test goes on to its own
    // checks.
    ASSERT_NE(textView, nullptr);
    QWidget *viewport = textView->viewport();
    // Widget coordinates grow downwards, so 10 is just below the top edge. Note frames grow
    // upwards, and there the same spot is maxY() - 10.
    const QPointF local = viewport->mapFrom(&window, QPoint(window.width() / 2, 10));
    QEnterEvent enter(local, viewport->mapToGlobal(local), viewport->mapToGlobal(local));
    // Delivered synchronously: the rail has handled the entry when this returns, with no sampler
    // tick in between.
    QCoreApplication::sendEvent(viewport, &enter);
}

// Opens notes A and B with their rails active. The rail pointer is a plain one and goes stale once
// note A's window is destroyed, so a test that closes the note has to watch it through a QPointer.
class TitleRailCoordinatorTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        // Set before startDesktop, so that the fake environment is in place by the time the rails
        // first ask for the pointer.
        adjustShell = [this](TestShell &shell) {
            shell.display.titleRailEnvironment = &environment;
        };
        // A spans x 500 to 800 and B 1200 to 1500 at the same height. The 400 points between them
        // leave room for a rail on either side and for a pointer position that belongs to neither
        // note.
        const NoteRecord a = note(QStringLiteral("A"), {500, 300, 300, 400});
        const NoteRecord b = note(QStringLiteral("B"), {1200, 300, 300, 400});
        noteA = a.id;
        noteB = b.id;
        seedNotes({a, b});
        startDesktop();
        // The windows come forward after the presentation delay; the rails take their inputs.
        scheduler.advanceSeconds(0.1);
        railA = desktop->titleRail(noteA);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use this
        // rail without checking it again.
        ASSERT_NE(railA, nullptr);
        ASSERT_TRUE(railA->isActive());
    }

    // The window is not checked for null, so the id has to belong to an open note.
    Rect frameOf(const QUuid &id) const { return desktop->window(id)->frame(); }

    // Puts the pointer over the note's title and lets the sampler and the hover intent run.
    void restOnTitle(const QUuid &id)
    {
        const Rect frame = frameOf(id);
        environment.pointer = {frame.midX(), frame.maxY() - 10};
        // The two steps are separate stages: the tick marks the title as hovered, and the poll
        // after it confirms that the pointer stayed and shows the rail.
        scheduler.advanceSeconds(TitleRailHub::pointerIntervalSeconds);
        scheduler.advanceSeconds(ActionRailHoverIntentGate::pollInterval);
    }

    // Changes only what the next sample will read. A test still has to run a tick before the rail
    // knows that the pointer left; (5, 5) lies clear of both notes and their rails.
    void moveToDesktop() { environment.pointer = {5, 5}; }

    FakeTitleRailEnvironment environment;
    QUuid noteA;
    QUuid noteB;
    TitleRailCoordinator *railA = nullptr;
};

TEST_F(TitleRailCoordinatorTest, RestingOnTheTitleShowsTheRailBesideTheNote)
{
    TitleRailHub &hub = desktop->titleRailHub();
    EXPECT_TRUE(hub.isPointerTimerRunning());
    EXPECT_EQ(hub.registered().size(), 2);

    // The steps of restOnTitle are spelled out here so that the state between the tick and the
    // poll can be checked.
    const Rect frame = frameOf(noteA);
    environment.pointer = {frame.midX(), frame.maxY() - 10};
    scheduler.advanceSeconds(TitleRailHub::pointerIntervalSeconds);
    EXPECT_TRUE(railA->isHoveringTitle());
    EXPECT_FALSE(railA->isShown()) << "hover intent waits for the pointer to settle";
    scheduler.advanceSeconds(ActionRailHoverIntentGate::pollInterval);
    ASSERT_TRUE(railA->isShown());
    EXPECT_EQ(hub.activeOwner(), railA);
    StackPeekActionsPanel *panel = railA->panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    // For a frame of (500, 300, 300, 400) this comes to (455.75, 576.5, 46, 121.5), wholly to the
    // left of the note's edge except for the last 1.75 points.
    const Rect expected = TitleRailGeometry::railPanelFrame(
        TitleRailGeometry::columnRect(frame, Rect(0, 0, 2560, 1440), true, false));
    EXPECT_EQ(railA->restFrame(), expected) << "chips sit on the left by default";
    // The rest frame is the target and is right from the start; the panel's own frame and alpha
    // reach it only when the slide is over.
    scheduler.advanceSeconds(0.3);
    EXPECT_EQ(railA->panelFrame(), expected);
    EXPECT_DOUBLE_EQ(panel->alpha(), 1);
}

TEST_F(TitleRailCoordinatorTest, TheRailKeepsClearOfTheNotesKeywordPopover)
{
    restOnTitle(noteA);
    ASSERT_TRUE(railA->isShown());
    const Rect frame = frameOf(noteA);
    const Rect left = railA->restFrame();
    // Both popovers below are measured from a rail on the left, so the test stops here if it began
    // on the right.
    ASSERT_LT(left.maxX(), frame.midX());
    // The frame is stored before the signal goes out because the signal carries only the note's
    // id: whoever handles it has to look the frame up.
    const auto popoverAt = [this](const std::optional<Rect> &popover) {
        if (popover)
            desktop->keywordPopoverFrames().insert(noteA, *popover);
        else
            desktop->keywordPopoverFrames().remove(noteA);
        Q_EMIT desktop->chromeEvents().keywordPopoverMoved(noteA);
    };

    // Over the rail's side: it moves to the other.
    popoverAt(Rect(left.minX() - 100, left.minY(), 320, left.height()));
    // With the rail at x 455.75 this popover runs from 355.75 to 675.75. It covers the left place
    // but ends well short of the right one, which begins at 798.25.
    EXPECT_GT(railA->restFrame().minX(), frame.midX());
    EXPECT_FALSE(railA->railHiddenForPopover());
    // Over both sides: it gives way.
    popoverAt(Rect(left.minX() - 100, left.minY(), frame.width() + 400, left.height()));
    // Now it is 700 wide and runs to 1055.75, past the right place as well, so no side is left.
    EXPECT_TRUE(railA->railHiddenForPopover());
    popoverAt(std::nullopt);
    EXPECT_FALSE(railA->railHiddenForPopover());
}

TEST_F(TitleRailCoordinatorTest, LeavingHidesAfterADelayWithASlideTowardTheNote)
{
    restOnTitle(noteA);
    ASSERT_TRUE(railA->isShown());
    scheduler.advanceSeconds(0.3);
    StackPeekActionsPanel *panel = railA->panel();
    const Rect rest = railA->panelFrame();

    moveToDesktop();
    scheduler.advanceSeconds(TitleRailHub::pointerIntervalSeconds);
    // The tick has seen the pointer leave, but that only starts the delay.
    EXPECT_TRUE(railA->isShown());
    // Coming back within the delay keeps it: the title band's strip reports the pointer entering.
    environment.pointer = {frameOf(noteA).midX(), frameOf(noteA).maxY() - 10};
    titleRailEnterTitleBand(*desktop->window(noteA));
    EXPECT_TRUE(railA->isHoveringTitle());
    scheduler.advanceSeconds(0.3);
    EXPECT_TRUE(railA->isShown());
    EXPECT_FALSE(railA->isHidingAnimated());

    moveToDesktop();
    // The tick is called directly so that the delay starts at this very moment, and the next
    // advance lands exactly on its end.
    desktop->titleRailHub().pointerTimerTick();
    scheduler.advanceSeconds(TitleRailCoordinator::hideDelaySeconds);
    // The rail stops counting as shown when the slide out begins, while its panel stays visible
    // until the slide ends. The checks below follow these two states separately.
    EXPECT_FALSE(railA->isShown());
    EXPECT_TRUE(railA->isHidingAnimated());
    scheduler.advanceSeconds(TitleRailCoordinator::slideSeconds - 0.01);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_GT(railA->panelFrame().minX(), rest.minX()) << "a left rail slides right, to the note";
    // The last frame lands within one display frame of the end.
    scheduler.advanceSeconds(0.01 + 1.0 / 30);
    EXPECT_FALSE(railA->isHidingAnimated());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_DOUBLE_EQ(panel->alpha(), 0);
    EXPECT_EQ(desktop->titleRailHub().activeOwner(), nullptr);
}

TEST_F(TitleRailCoordinatorTest, ReduceMotionHidesAtOnce)
{
    // Set before the rail comes up so that it covers both directions. No time passes before either
    // check, so a fade in would leave the alpha below 1 and a slide out would leave the panel
    // visible.
    environment.reducedMotion = true;
    restOnTitle(noteA);
    ASSERT_TRUE(railA->isShown());
    EXPECT_DOUBLE_EQ(railA->panel()->alpha(), 1);
    railA->hideRail(true);
    EXPECT_FALSE(railA->panel()->isVisible());
}

TEST_F(TitleRailCoordinatorTest, ChipsStackInTheColumnAndStaggerOut)
{
    restOnTitle(noteA);
    ASSERT_TRUE(railA->isShown());
    scheduler.advanceSeconds(0.5);
    using Kind = TitleRailCoordinator::ChipKind;
    StackPeekActionChipView *library = railA->chip(Kind::Library);
    StackPeekActionChipView *folder = railA->chip(Kind::Folder);
    StackPeekActionChipView *collapse = railA->chip(Kind::Collapse);
    ASSERT_TRUE(library && folder && collapse);
    // Chip positions are widget coordinates, where a smaller y is higher up.
    EXPECT_LT(library->y(), folder->y()) << "library on top";
    EXPECT_LT(folder->y(), collapse->y());
    EXPECT_EQ(railA->chipsInStaggerOrder(),
              (QList<StackPeekActionChipView *>{library, folder, collapse}));
    // Three chips give 0.24 and the single one left below gives 0.16, which fits 0.16 for the
    // first chip and 0.04 for each one after it: 0.16 + 2 × 0.04 = 0.24.
    EXPECT_DOUBLE_EQ(railA->staggerChipsOut(), 0.24);
    // The chips are deleted without telling the rail, which has to notice that they are gone and
    // leave them out of the next stagger.
    delete library;
    delete folder;
    EXPECT_DOUBLE_EQ(railA->staggerChipsOut(), 0.16);
}

TEST_F(TitleRailCoordinatorTest, AnotherNotesRailGoesFirst)
{
    restOnTitle(noteA);
    ASSERT_TRUE(railA->isShown());
    TitleRailCoordinator *railB = desktop->titleRail(noteB);
    // On the way from A's title to B's, away from A's rail.
    const Rect frameA = frameOf(noteA);
    // This is (850, 690), in the gap between the notes. A's rail stands on A's left, so the tick
    // finds the pointer on neither the title nor the rail.
    environment.pointer = {frameA.maxX() + 50, frameA.maxY() - 10};
    scheduler.advanceSeconds(TitleRailHub::pointerIntervalSeconds);
    restOnTitle(noteB);
    EXPECT_FALSE(railB->isShown()) << "the first presentation only hides A's rail";
    // The pointer stays on B's title, and B's rail comes up by itself once A's has gone.
    scheduler.advanceSeconds(0.5);
    EXPECT_FALSE(railA->isShown());
    EXPECT_TRUE(railB->isShown());
    EXPECT_EQ(desktop->titleRailHub().activeOwner(), railB);
}

TEST_F(TitleRailCoordinatorTest, FolderMenuTicksFoldersAndOffersANewOne)
{
    restOnTitle(noteA);
    ASSERT_TRUE(railA->isShown());
    QStringList titles;
    QObject::connect(railA, &TitleRailCoordinator::folderMenuAboutToShow, [&](QWidget *menu) {
        for (QAction *action : static_cast<QMenu *>(menu)->actions())
            titles << (action->isSeparator() ? QStringLiteral("-") : action->text());
        EXPECT_TRUE(railA->isHeldByMenu());
        // The call to folderChipPressed returns only after the menu has closed, so the closing
        // must be queued from inside the signal. The zero timer fires once the menu's own event
        // loop is running.
        QTimer::singleShot(0, menu, &QWidget::close);
    });
    railA->folderChipPressed();
    // With no folders there is neither a picker nor a separator, just the one action.
    EXPECT_EQ(titles, QStringList{QStringLiteral("New Folder…")});
    EXPECT_FALSE(railA->isPresentingMenu());

    AppPreferences preferences = store->preferences();
    const NoteFolder trips{QUuid::createUuid(), QStringLiteral("Trips")};
    // The lower-case name is deliberate: by character code "Trips" would sort before "art", so
    // finding "art" in the first row shows that case is ignored.
    const NoteFolder art{QUuid::createUuid(), QStringLiteral("art")};
    preferences.folders = {trips, art};
    store->setPreferences(preferences);
    QList<bool> membership;
    // The first handler would otherwise still run and close the menu before the ticks. The null
    // receiver drops every connection to this signal, not just the one made above.
    QObject::disconnect(railA, &TitleRailCoordinator::folderMenuAboutToShow, nullptr, nullptr);
    QObject::connect(railA, &TitleRailCoordinator::folderMenuAboutToShow, [&](QWidget *menu) {
        // Ticks once the menu is up, so that it can be seen to stay open.
        QTimer::singleShot(0, menu, [&, menu] {
            auto *picker = menu->findChild<FolderMultiPickerView *>();
            ASSERT_NE(picker, nullptr);
            const QList<FolderMultiPickerRow *> &rows = picker->rows();
            ASSERT_EQ(rows.size(), 2);
            EXPECT_EQ(rows[0]->name(), QStringLiteral("art")) << "folders by name";
            QTest::mouseClick(rows[1], Qt::LeftButton);
            // Read from the store right after the click and before the menu closes, so a tick has
            // to be saved at once and not on closing.
            membership << stored(noteA).folderIDs.contains(trips.id);
            EXPECT_TRUE(rows[1]->isOn());
            QTest::mouseClick(rows[1], Qt::LeftButton);
            membership << stored(noteA).folderIDs.contains(trips.id);
            EXPECT_TRUE(menu->isVisible()) << "ticking keeps the menu open";
            menu->close();
        });
    });
    railA->folderChipPressed();
    // An empty list would fail here, so this also proves that the queued handler ran.
    EXPECT_EQ(membership, (QList<bool>{true, false}));
}

TEST_F(TitleRailCoordinatorTest, TheCollapseChipPeeksTheNoteWhenSpringIsOff)
{
    QStringList peeks;
    // The recorder writes into the list above, and the peek room takes ownership of it.
    desktop->room<PeekShortcut>().adoptPeek(std::make_unique<RecordingPeek>(peeks));
    AppPreferences preferences = store->preferences();
    preferences.springEnabled = false;
    store->setPreferences(preferences);
    restOnTitle(noteA);
    ASSERT_TRUE(railA->isShown());
    railA->collapseChipPressed();
    EXPECT_FALSE(railA->isShown()) << "the rail goes at once";
    EXPECT_EQ(peeks, QStringList{u"peek forced "_s + noteA.toString(QUuid::WithoutBraces)});

    preferences.springEnabled = true;
    store->setPreferences(preferences);
    restOnTitle(noteA);
    railA->collapseChipPressed();
    // The one entry is still that of the first press; the second press recorded nothing.
    EXPECT_EQ(peeks.size(), 1) << "with Spring on the chip asks for a bubble, which stacks offer";
}

TEST_F(TitleRailCoordinatorTest, TheNoteMayCloseWhileItsFolderMenuIsOpen)
{
    restOnTitle(noteA);
    ASSERT_TRUE(railA->isShown());
    // Turns null when the rail is destroyed, which the plain member cannot do.
    const QPointer<TitleRailCoordinator> rail = railA;
    QObject::connect(railA, &TitleRailCoordinator::folderMenuAboutToShow, [&](QWidget *menu) {
        QTimer::singleShot(0, menu, [&, menu] {
            desktop->closeNote(noteA, false, false);
            // Deferred deletions would normally wait for the event loop to come round. Forcing
            // them here destroys the window and its rail while folderChipPressed is still on the
            // stack, so that method must not touch the rail once its menu returns.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            menu->close();
        });
    });
    railA->folderChipPressed();
    EXPECT_FALSE(rail) << "the rail went with its window while its menu ran";
    EXPECT_EQ(desktop->titleRail(noteA), nullptr);
}

TEST_F(TitleRailCoordinatorTest, AChipClickTakesTheKeyboardFromTheTextForGood)
{
    int libraryOpened = 0;
    desktop->shell().application.openLibrary = [&] {
        ++libraryOpened;
    };
    NoteWindow *window = desktop->window(noteA);
    window->textView()->setFocus();
    // This asks for the focus widget within the window, so the check does not depend on the window
    // being the active one.
    ASSERT_EQ(window->focusWidget(), window->textView());
    restOnTitle(noteA);
    // Lets the slide in finish, so that the click lands on a chip at rest.
    scheduler.advanceSeconds(0.5);
    StackPeekActionChipView *library = railA->chip(TitleRailCoordinator::ChipKind::Library);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(railA->panel()->attachedWindow(), window) << "a chip drag moves this note";

    QTest::mouseClick(library, Qt::LeftButton, {}, library->rect().center());
    EXPECT_EQ(libraryOpened, 1);
    // The focus goes to the window itself and not to another child, so no text field takes the
    // keys.
    EXPECT_EQ(window->focusWidget(), window);
    EXPECT_TRUE(window->keepsEditorBlurredOnActivation);
}

TEST_F(TitleRailCoordinatorTest, FailedAttachmentsAreRetriedEightTimes)
{
    environment.attachFails = true;
    restOnTitle(noteA);
    ASSERT_TRUE(railA->isShown()) << "the panel is ordered beside the note all the same";
    // Twelve rounds are more than the limit of eight, so the last four show that the retries
    // really stop.
    for (int retry = 0; retry < 12; ++retry)
        scheduler.advanceSeconds(TitleRailCoordinator::attachRetrySeconds);
    // One attempt when the rail is shown and eight retries make nine calls.
    EXPECT_EQ(environment.attachCalls, 1 + TitleRailCoordinator::attachRetryLimit)
        << "the ninth failure is not retried";
    EXPECT_EQ(railA->attachmentRetryAttempts(), TitleRailCoordinator::attachRetryLimit);
}

TEST_F(TitleRailCoordinatorTest, DragOfTheNoteFadesTheHeldRailThenRemovesIt)
{
    restOnTitle(noteA);
    scheduler.advanceSeconds(0.3);
    ASSERT_TRUE(railA->isShown());
    NoteWindow *window = desktop->window(noteA);
    // The window's signals are sent by hand; no real drag takes place and the note stays where it
    // is.
    Q_EMIT window->dragDidBegin();
    EXPECT_TRUE(railA->railHeldOpenForDrag());
    EXPECT_TRUE(railA->ignoresMouseEvents());
    EXPECT_EQ(railA->attachOrderAbove(), std::optional<bool>(true));
    scheduler.advanceSeconds(TitleRailCoordinator::dragFadeSeconds + 0.02);
    using Kind = TitleRailCoordinator::ChipKind;
    // The rail still counts as shown at this point: during the drag only its chips fade, and it
    // lets the mouse through.
    EXPECT_DOUBLE_EQ(railA->chipOpacity(Kind::Folder), 0);

    Q_EMIT window->dragDidEnd();
    EXPECT_TRUE(railA->isShown());
    scheduler.advanceSeconds(TitleRailCoordinator::dragEndRevealSeconds);
    // The pointer never left the title, and still the rail goes. Mouse handling and chip opacity
    // are put back at the same time, or the next showing would bring up invisible chips that
    // cannot be clicked.
    EXPECT_FALSE(railA->isShown());
    EXPECT_FALSE(railA->panel()->isVisible());
    EXPECT_FALSE(railA->ignoresMouseEvents());
    EXPECT_DOUBLE_EQ(railA->chipOpacity(Kind::Folder), 1);

    // Another note's drag dismisses a shown rail at once.
    restOnTitle(noteA);
    ASSERT_TRUE(railA->isShown());
    Q_EMIT desktop->window(noteB)->dragDidBegin();
    // No time is advanced, so nothing may be waiting on the hide delay.
    EXPECT_FALSE(railA->isShown());
}

TEST_F(TitleRailCoordinatorTest, ContextMenuHoldsTheRailUntilItCloses)
{
    Q_EMIT desktop->window(noteA)->contextMenuWillOpen();
    ASSERT_TRUE(railA->isShown()) << "held rails come at once, pointer or not";
    EXPECT_TRUE(railA->isTrackingParentMenu());
    // Far longer than the hide delay, with the pointer off the title, so only the menu can be
    // holding the rail.
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(railA->isShown());

    // This plain menu has no tie to the note, yet its hiding is what ends the tracking that
    // contextMenuWillOpen began.
    QMenu menu;
    menu.show();
    menu.hide();
    EXPECT_FALSE(railA->isTrackingParentMenu());
    scheduler.advanceSeconds(0.5);
    EXPECT_FALSE(railA->isShown());

    // The next menu is tracked to its end too.
    Q_EMIT desktop->window(noteA)->contextMenuWillOpen();
    ASSERT_TRUE(railA->isTrackingParentMenu());
    menu.show();
    menu.hide();
    EXPECT_FALSE(railA->isTrackingParentMenu());
}

TEST_F(TitleRailCoordinatorTest, TheLastDeactivationStopsTheSampler)
{
    TitleRailHub &hub = desktop->titleRailHub();
    // Default inputs leave a rail inactive.
    TitleRailInputs off;
    railA->applyInputs(off);
    // B's rail is still active, so the shared sampler has to go on.
    EXPECT_TRUE(hub.isPointerTimerRunning());
    desktop->titleRail(noteB)->applyInputs(off);
    EXPECT_FALSE(hub.isPointerTimerRunning());
    EXPECT_FALSE(hub.hasSystemObservers());
    // Works the inputs out afresh from the note, replacing the ones forced above, and so makes the
    // rail active again.
    desktop->refreshTitleRailInputs(noteA);
    EXPECT_TRUE(hub.isPointerTimerRunning());
    EXPECT_TRUE(hub.hasSystemObservers());
}

TEST_F(TitleRailCoordinatorTest, WhileEveryRailRestsTheSamplerWaitsForThePointerToMove)
{
    // Makes the environment announce pointer moves, which is what allows the sampler to wait
    // instead of polling. The count of activity users is 1 while it waits and 0 while it ticks.
    environment.moves.tellsPointerActivity = true;
    moveToDesktop();
    // The tick after this one finds every rail at rest and waits.
    scheduler.advanceSeconds(2 * TitleRailHub::pointerIntervalSeconds);
    TitleRailHub &hub = desktop->titleRailHub();
    EXPECT_EQ(environment.moves.activityUsers, 1);
    // The timer counts as running during the wait too, so this call cannot tell waiting from
    // ticking.
    EXPECT_TRUE(hub.isPointerTimerRunning());
    // A move brings the next tick at the usual interval.
    const Rect frame = frameOf(noteA);
    environment.pointer = {frame.midX(), frame.maxY() - 10};
    // The position is set first and the move announced second. The wait ends at once, but the
    // position is read only at the tick one interval later.
    environment.moves.movePointer();
    EXPECT_EQ(environment.moves.activityUsers, 0);
    scheduler.advanceSeconds(TitleRailHub::pointerIntervalSeconds);
    EXPECT_TRUE(railA->isHoveringTitle());
    scheduler.advanceSeconds(ActionRailHoverIntentGate::pollInterval);
    ASSERT_TRUE(railA->isShown());
    // A rail on screen keeps the sampler going.
    scheduler.advanceSeconds(1);
    EXPECT_EQ(environment.moves.activityUsers, 0);

    // Held down, a button keeps it going too; a pointer warped without motion is seen at the
    // wait's end.
    moveToDesktop();
    // Long enough for the hide delay, the slide out and the return to waiting.
    scheduler.advanceSeconds(2);
    ASSERT_FALSE(railA->isShown());
    EXPECT_EQ(environment.moves.activityUsers, 1);
    environment.leftDown = true;
    // Pressing the button announces no move, so it is noticed only when the wait runs out and the
    // next tick comes.
    scheduler.advanceSeconds(TitleRailHub::restingPointerSeconds +
                             TitleRailHub::pointerIntervalSeconds);
    EXPECT_EQ(environment.moves.activityUsers, 0);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(environment.moves.activityUsers, 0);
    environment.leftDown = false;
    environment.pointer = {frame.midX(), frame.maxY() - 10};
    // The sampler is already ticking because of the button, so a single interval is enough here
    // without an announced move.
    scheduler.advanceSeconds(TitleRailHub::pointerIntervalSeconds);
    EXPECT_TRUE(railA->isHoveringTitle());

    // The last deactivation ends the wait.
    moveToDesktop();
    scheduler.advanceSeconds(2);
    ASSERT_EQ(environment.moves.activityUsers, 1);
    TitleRailInputs off;
    railA->applyInputs(off);
    desktop->titleRail(noteB)->applyInputs(off);
    EXPECT_EQ(environment.moves.activityUsers, 0);
    EXPECT_FALSE(hub.isPointerTimerRunning());
}

TEST_F(TitleRailCoordinatorTest, FadedNoteHidesItsRailAndDesktopSettleHoldsItBack)
{
    restOnTitle(noteA);
    ASSERT_TRUE(railA->isShown());
    desktop->window(noteA)->setAlphaValue(0);
    // Hidden in the same call, with neither the delay nor the slide.
    EXPECT_FALSE(railA->isShown());
    EXPECT_FALSE(railA->panel()->isVisible());
    desktop->window(noteA)->setAlphaValue(1);

    environment.desktops.switchTo(1);
    EXPECT_TRUE(desktop->titleRailHub().isSettlingDesktop());
    // The hover goes through its usual steps, but the settling desktop keeps the rail back.
    restOnTitle(noteA);
    EXPECT_FALSE(railA->isShown());
    scheduler.advanceSeconds(TitleRailHub::desktopSettleSeconds);
    // The pointer is not moved again: the rail has to come up from where it already rests.
    scheduler.advanceSeconds(0.2);
    EXPECT_TRUE(railA->isShown()) << "every rail re-evaluates once the switch has settled";
}

TEST_F(TitleRailCoordinatorTest, TheRailHidesWhenTheContextPanelCloses)
{
    using Closer = std::function<void(ContextMenuPanel &)>;
    // The panel can be closed through the desktop or directly on itself, and the rail must be let
    // go either way. Each round ends with the rail hidden, so the next starts from the same state.
    const Closer closers[] = {
        [this](ContextMenuPanel &) { desktop->closeContextPopover(noteA, true, true); },
        [](ContextMenuPanel &panel) { panel.close(); },
    };
    for (const Closer &close : closers) {
        desktop->room<NoteContextPopovers>().presentContextPopoverCentered(noteA, false);
        ContextMenuPanel *panel = desktop->contextPopovers().value(noteA);
        ASSERT_TRUE(panel);
        ASSERT_TRUE(railA->isShown()) << "the open panel holds the rail, the pointer away";
        close(*panel);
        // The panel is deleted later; the rail does not wait for that, nor for the pointer.
        scheduler.advanceSeconds(0.5);
        EXPECT_FALSE(railA->isTrackingParentMenu());
        EXPECT_FALSE(railA->isShown());
    }
}

TEST_F(TitleRailCoordinatorTest, TheRailFollowsTheNotesColourOpacitiesAndTitle)
{
    restOnTitle(noteA);
    ASSERT_TRUE(railA->isShown());
    StackPeekActionChipView *folder = railA->chip(TitleRailCoordinator::ChipKind::Folder);
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder->accentStyle(), std::nullopt);

    store->updateNote(noteA, false, [](NoteRecord &note) {
        note.color = StickyColor::Biolume;
        note.textOpacity = 0.5;
        // Unlinked and given different values, so that the checks can tell text opacity (0.5, on
        // the chip) from note opacity (0.8, on the container).
        note.isTextOpacityLinked = false;
        note.opacity = 0.8;
    });
    const NoteRecord changed = stored(noteA);
    EXPECT_EQ(folder->accentStyle(), changed.railAccentStyle());
    // Without this the comparison above could pass with no accent on either side.
    EXPECT_TRUE(folder->accentStyle().has_value());
    EXPECT_EQ(folder->textHex(), changed.chromeAccentPalette().radioHex);
    EXPECT_EQ(folder->outlineHex(), StickyPalette::accentHex(StickyColor::Biolume));
    EXPECT_DOUBLE_EQ(folder->noteOpacity(), 0.5);
    EXPECT_DOUBLE_EQ(railA->containerAlpha(), 0.8);

    // A custom colour outlines the chips with its theme's border and has no accent.
    store->updateNote(noteA, false, [](NoteRecord &note) { note.customColorHex = u"3366CC"_s; });
    // The note still has Biolume stored, so this also shows that the custom colour takes
    // precedence over it.
    EXPECT_EQ(folder->outlineHex(), NoteTheme::fromCustomHex(u"3366CC").borderHex);
    EXPECT_EQ(folder->accentStyle(), std::nullopt);
}

} // namespace
