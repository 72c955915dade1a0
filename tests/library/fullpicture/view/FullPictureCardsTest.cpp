/*
 * Checks which notes get a card on the stage, what each card is handed, and how steps, taps,
 * hovers and menu choices on a card reach the view, the state and the callbacks. SetUp installs
 * callbacks that write their requests into events as short texts with note and folder numbers; a
 * test then sets its notes and builds the view with make. Tests that change the state by hand call
 * reactToState or updateCards before they read the refreshed cards. Springs and delays run on the
 * fixture's scheduler, so a moment in mid-animation can be read exactly.
 */
#include "FullPictureViewFixture.h"
#include "library/fullpicture/FullPictureCard.h"
#include "library/fullpicture/view/FanCardStage.h"
#include "model/fan/FanCardScrollModel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSignalBlocker>
#include <QtWidgets/QMenu>

using namespace Qt::StringLiterals;

// The view's cards over a real state; every folder and card action the cards send is recorded
// in `events` as well.
class FullPictureCardsTest : public FullPictureViewFixture
{
protected:
    void SetUp() override
    {
        FullPictureViewFixture::SetUp();
        // Comes before the assignments below, so that these are the ones that stand should it set
        // the same callbacks.
        recordViewReports();
        callbacks.onRemoveNoteFromFolder = [this](const QUuid &note, const QUuid &folder) {
            events.append(
                u"remove %1 from %2"_s.arg(fanTestNumber(note)).arg(fanTestNumber(folder)));
        };
        // No folder means that the note leaves its folders, which is recorded as "unfile".
        callbacks.onSetNoteFolder = [this](const QUuid &note, const std::optional<QUuid> &folder) {
            events.append(
                folder ? u"add %1 to %2"_s.arg(fanTestNumber(note)).arg(fanTestNumber(*folder))
                       : u"unfile %1"_s.arg(fanTestNumber(note)));
        };
        callbacks.onCardAction = [this](const QUuid &note, GridCardAction action) {
            events.append(u"action %1 %2"_s.arg(fanTestNumber(note)).arg(int(action)));
        };
    }

    // What the root does when the state's notes, folders, filter or search change.
    void reactToState()
    {
        // The view takes in the changed notes first and refreshes the cards second, so that the
        // cards are not refreshed from the old ones.
        view->visibleSnapshotDidChange();
        view->updateCards();
    }
    // The note must have a card on the stage, which means that it stands within three places of
    // the centred one.
    FanCardSlot &cardOf(int n) const
    {
        FanCardSlot *card = view->cardStage().card(fanTestID(n));
        EXPECT_TRUE(card) << "no card for note " << n;
        return *card;
    }
    QList<int> shownNumbers() const
    {
        QList<int> numbers;
        for (const FanCardSlot *card : view->cardStage().cards())
            numbers.append(fanTestNumber(card->inputs().note.id));
        return numbers;
    }
    // Test notes are numbered from 1, so 0 is free to mean that nothing is selected.
    int selectedNumber() const
    {
        return view->selectedNoteID() ? fanTestNumber(*view->selectedNoteID()) : 0;
    }
    // Runs the menu entry of the card with this title; entries run after the menu closed.
    void chooseFromFoldersMenu(int n, const QString &title)
    {
        QMenu menu;
        cardOf(n).fillFoldersMenu(menu);
        for (QAction *action : menu.actions()) {
            if (action->text() == title)
                action->trigger();
        }
        // Triggering an entry only queues its work; without this delivery the caller would check
        // before anything had happened.
        QCoreApplication::sendPostedEvents();
    }
    // Reads the state's full list rather than a card's inputs, so the stored membership shows even
    // before the cards are refreshed. A note that is not found gives an empty set, just like an
    // unfiled one.
    QSet<QUuid> storedFolderIDs(int n) const
    {
        for (const NotePreview &note : state->allNotes()) {
            if (note.id == fanTestID(n))
                return note.folderIDs;
        }
        return {};
    }
};

TEST_F(FullPictureCardsTest, TheCentredCardAndThreeOnEachSideGetCards)
{
    notes = fanTestNotes(10);
    make(9);
    // Index 9 is the last of ten, so there is nothing on the right and the window shrinks to notes
    // 7 to 10 instead of shifting.
    EXPECT_EQ(shownNumbers(), (QList<int>{7, 8, 9, 10}));
    EXPECT_EQ(cardOf(7).inputs().distance, -3);
    // The stacking value falls with the distance from the centre: 0 for the centred card and -3
    // three places away, so nearer cards lie on top.
    EXPECT_EQ(cardOf(7).zValue(), -3);
    EXPECT_EQ(cardOf(10).zValue(), 0);

    view->selectFanIndex(4, false);
    // Index 4 is note 5, and three on each side gives notes 2 to 8.
    EXPECT_EQ(shownNumbers(), (QList<int>{2, 3, 4, 5, 6, 7, 8}));
    FanCardSlot &centre = cardOf(5);
    EXPECT_EQ(centre.inputs().distance, 0);
    // The centred card points at the view's own scroll and playback objects; side cards get null
    // for both, as the next test shows.
    EXPECT_EQ(centre.inputs().bodyScroll, &view->fanCardScroll());
    EXPECT_EQ(centre.inputs().videoPlayback, &view->fanVideoPlayback());
    EXPECT_EQ(cardOf(8).inputs().distance, 3);
}

TEST_F(FullPictureCardsTest, ASideCardNeverReceivesTheCentredCardsParts)
{
    notes = fanTestNotes(5);
    make(2);
    // The state holds a full body and a quick jot for a side card's note.
    FanFullPreview preview;
    // Index 2 centres note 3, so note 4 is the card next to it. The body fits neither card: note 4
    // is not centred, and note 3 is not the note it belongs to.
    preview.noteID = fanTestID(4);
    state->setFanFullPreview(preview);
    state->setFanQuickJotNoteID(fanTestID(4));
    view->updateCards();
    const FanCardSlot::Inputs &side = cardOf(4).inputs();
    EXPECT_FALSE(side.fullBody);
    EXPECT_FALSE(side.fullBodyActive);
    EXPECT_FALSE(side.bodyScroll);
    EXPECT_FALSE(side.videoPlayback);
    EXPECT_FALSE(side.quickJot);
    EXPECT_FALSE(side.quickJotBoxActive);
    EXPECT_FALSE(side.suppressHoverEffects);
    EXPECT_FALSE(cardOf(3).inputs().fullBody) << "the body is another note's";

    // On the centred note the quick jot takes the card's hover effects away.
    state->setFanQuickJotNoteID(fanTestID(3));
    view->updateCards();
    EXPECT_TRUE(cardOf(3).inputs().quickJotBoxActive);
    EXPECT_TRUE(cardOf(3).inputs().suppressHoverEffects);
    EXPECT_FALSE(cardOf(4).inputs().suppressHoverEffects);
}

TEST_F(FullPictureCardsTest, SteppingIntoAWallBouncesTheRowAndBringsItBack)
{
    notes = fanTestNotes(2);
    make(1);
    const FanCardStage &stage = view->cardStage();

    // Under Reduce Motion the row jumps out and, 0.05 s later, back.
    AccessibilitySettings::setReduceMotion(true);
    view->stepSelection(1, true);
    EXPECT_EQ(view->selectedIndex(), 1);
    // The sign tells the wall: -14 moves the row left at the last card, and +14 moves it right at
    // the first.
    EXPECT_EQ(stage.rowOffset(), -14);
    EXPECT_EQ(view->wallBounceOffset(), -14);
    // The two advances stop at 0.049 s and 0.051 s, just before and just after the return at 0.05
    // s.
    scheduler.advanceSeconds(0.049);
    EXPECT_EQ(stage.rowOffset(), -14);
    scheduler.advanceSeconds(0.002);
    EXPECT_EQ(stage.rowOffset(), 0);
    view->selectFanIndex(0, true);
    // A step of -5 from index 0 cannot move at all, so it bounces like a step of -1.
    view->stepSelection(-5, true);
    EXPECT_EQ(view->selectedIndex(), 0);
    EXPECT_EQ(stage.rowOffset(), 14);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(stage.rowOffset(), 0);

    // On springs the offset read is always the row shown, out towards the wall's side and back.
    AccessibilitySettings::setReduceMotion(false);
    view->stepSelection(-1, true);
    bool wentOut = false;
    for (int frame = 0; frame < 60; ++frame) {
        scheduler.advanceSeconds(1.0 / 60);
        EXPECT_EQ(view->wallBounceOffset(), stage.rowOffset());
        // Remembers whether the row left its place at all; without it, a row that stayed at 0
        // would pass the other checks in the loop.
        wentOut = wentOut || stage.rowOffset() > 1;
        EXPECT_LE(stage.rowOffset(), 14);
    }
    EXPECT_TRUE(wentOut);
    scheduler.advanceSeconds(2);
    EXPECT_EQ(stage.rowOffset(), 0);

    // The view going mid-bounce leaves the row at rest, its return with nothing to do.
    view->stepSelection(-1, true);
    scheduler.advanceSeconds(0.03);
    // Makes sure that the row really is under way; otherwise the checks after disappear would
    // prove nothing.
    ASSERT_NE(stage.rowOffset(), 0);
    view->disappear();
    EXPECT_EQ(stage.rowOffset(), 0);
    EXPECT_EQ(view->wallBounceOffset(), 0);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(stage.rowOffset(), 0);
}

TEST_F(FullPictureCardsTest, AStepMovesBySeveralCardsUpToTheLast)
{
    notes = fanTestNotes(4);
    make(2);
    // Index 2 plus 3 would be 5 and is held at 3, the last. The selection did move, so there is no
    // bounce.
    view->stepSelection(3, true);
    EXPECT_EQ(view->selectedIndex(), 3);
    EXPECT_EQ(selectedNumber(), 4);
    EXPECT_EQ(view->wallBounceOffset(), 0);
    scheduler.advanceSeconds(1);

    // The cards move to their new places with the selection spring, or at once under Reduce
    // Motion.
    view->stepSelection(-1, true);
    // Read before any time passes: the card is still short of the centred pose, which shows that
    // it travels there instead of jumping.
    EXPECT_NE(cardOf(3).shownPose(), FanCardLayout::card(0).pose());
    scheduler.advanceSeconds(1);
    EXPECT_EQ(cardOf(3).shownPose(), FanCardLayout::card(0).pose());
    AccessibilitySettings::setReduceMotion(true);
    view->stepSelection(-1, true);
    EXPECT_EQ(cardOf(2).shownPose(), FanCardLayout::card(0).pose());

    state->setAllNotes({});
    reactToState();
    view->stepSelection(1, true);
    // With no notes there is neither a place to go nor a wall to hit, so the step changes nothing.
    EXPECT_EQ(view->selectedIndex(), 0);
    EXPECT_EQ(view->wallBounceOffset(), 0);
}

TEST_F(FullPictureCardsTest, HoverEffectsStaySuppressedForThreeSecondsAfterTheFirstStep)
{
    notes = fanTestNotes(5);
    make(0);
    view->stepSelection(1, true);
    EXPECT_TRUE(view->fanHoverSuppressed());
    EXPECT_TRUE(cardOf(1).inputs().suppressHoverEffects);

    scheduler.advanceSeconds(2);
    view->stepSelection(1, true);
    // The steps come at 0 s and 2 s, and the readings at 2.99 s and 3.01 s. Had the second step
    // started the time again, the effects would stay suppressed until 5 s.
    scheduler.advanceSeconds(0.99);
    EXPECT_TRUE(view->fanHoverSuppressed());
    scheduler.advanceSeconds(0.02);
    EXPECT_FALSE(view->fanHoverSuppressed()) << "the second step did not extend the first";
    EXPECT_FALSE(cardOf(3).inputs().suppressHoverEffects);
}

TEST_F(FullPictureCardsTest, ATapOpensTheCentredCardAndCentresAnyOther)
{
    notes = fanTestNotes(5);
    make(2);
    cardOf(3).handleTap();
    EXPECT_EQ(events, QStringList{u"select 3"_s});

    cardOf(4).handleTap();
    EXPECT_EQ(selectedNumber(), 4);
    EXPECT_TRUE(view->fanHoverSuppressed());
    EXPECT_EQ(events.size(), 1);

    // A card whose note has moved since it was built only puts the selection right.
    {
        // With the state's signals held back, the cards still stand as they were built while the
        // state already has the new order. Note 4 has gone from index 3 to index 0.
        const QSignalBlocker quiet(state.get());
        state->setAllNotes(
            {fanTestNote(4), fanTestNote(1), fanTestNote(2), fanTestNote(3), fanTestNote(5)});
    }
    // Neither opens note 3 nor centres it: the selection stays with note 4, and only its index is
    // corrected.
    cardOf(3).handleTap();
    EXPECT_EQ(selectedNumber(), 4);
    EXPECT_EQ(view->selectedIndex(), 0);
    EXPECT_EQ(events.size(), 1);
    reactToState();

    // So does any card while the overview goes.
    state->setIsDismissing(true);
    view->updateCards();
    // One tap on a side card and one on the centred card: neither may move the selection or open a
    // note any more.
    cardOf(1).handleTap();
    cardOf(4).handleTap();
    EXPECT_EQ(selectedNumber(), 4);
    EXPECT_EQ(events.size(), 1);
}

TEST_F(FullPictureCardsTest, FolderChoicesOnACardChangeOnlyThatMembership)
{
    const NoteFolder work{fanTestID(100), u"Work"_s};
    const NoteFolder home{fanTestID(101), u"Home"_s};
    folders = {work, home};
    notes = {fanTestNote(1, {}, {work.id}), fanTestNote(2)};
    make(0);

    // The note is already in Work, so choosing that folder takes it out again.
    chooseFromFoldersMenu(1, u"Work"_s);
    EXPECT_EQ(events.takeLast(), u"remove 1 from 100"_s);
    // Read before reactToState, so the state must hold the change by itself, without waiting for
    // the cards.
    EXPECT_TRUE(storedFolderIDs(1).isEmpty());
    reactToState();
    EXPECT_TRUE(cardOf(1).inputs().note.folderIDs.isEmpty());

    chooseFromFoldersMenu(1, u"Home"_s);
    chooseFromFoldersMenu(1, u"Work"_s);
    EXPECT_EQ(events.mid(events.size() - 2), (QStringList{u"add 1 to 101"_s, u"add 1 to 100"_s}));
    // Choosing a second folder adds to the first and does not replace it.
    EXPECT_EQ(storedFolderIDs(1), (QSet<QUuid>{work.id, home.id}));
    reactToState();

    chooseFromFoldersMenu(1, u"Unfiled"_s);
    EXPECT_EQ(events.takeLast(), u"unfile 1"_s);
    EXPECT_TRUE(storedFolderIDs(1).isEmpty());

    // A note in no folder stays as it is.
    const quint64 version = state->filteredNotesVersion();
    chooseFromFoldersMenu(2, u"Unfiled"_s);
    EXPECT_EQ(events.takeLast(), u"unfile 2"_s);
    // The request is still reported, but the membership did not change and so the notes are not
    // filtered anew.
    EXPECT_EQ(state->filteredNotesVersion(), version);
}

TEST_F(FullPictureCardsTest, CardActionsGoToTheWindowManager)
{
    QList<std::tuple<int, QUuid, QUuid>> ticked;
    callbacks.fanChecklistToggle = [&ticked](const QUuid &note, const QUuid &list,
                                             const QUuid &row) {
        ticked.append({fanTestNumber(note), list, row});
        return true;
    };
    notes = fanTestNotes(3);
    make(1);
    // Note 3 is a side card here, so these actions work without centring it first; the expected
    // list also fixes their order.
    for (const FanCardSlot::NamedAction &action : cardOf(3).accessibilityActions()) {
        if (action.name != u"Open Note"_s)
            action.perform();
    }
    EXPECT_EQ(events, (QStringList{u"action 3 %1"_s.arg(int(GridCardAction::TogglePin)),
                                   u"action 3 %1"_s.arg(int(GridCardAction::ToggleLock)),
                                   u"action 3 %1"_s.arg(int(GridCardAction::OpenReminderManager)),
                                   u"delete card 3"_s}));

    const QUuid list = QUuid::createUuid();
    const QUuid row = QUuid::createUuid();
    auto &face = static_cast<FullPictureCard &>(cardOf(2).face());
    face.faceInputs().onChecklistItemToggle(list, row);
    // The face passes on only the list and the row; the note's id is added on the way to the
    // callback.
    EXPECT_EQ(ticked, (QList<std::tuple<int, QUuid, QUuid>>{{2, list, row}}));

    // The window manager may finish a deletion after the overview went.
    ASSERT_EQ(completions.size(), 1);
    view.reset();
    // The completion that came with the delete request is called with no view left, so it must not
    // rely on one.
    completions.front()();
}

TEST_F(FullPictureCardsTest, ACardLeavingLetsGoOfTheControlsThePointerWasOver)
{
    notes = fanTestNotes(10);
    make(3);
    const QUuid box = QUuid::createUuid();
    cardOf(1).handleStructuredControlHover(box, true);
    EXPECT_EQ(view->fanPointerInteraction().hoveredControls, QSet<QUuid>{box});

    // Moves the centre from note 4 to note 5, so the cards shown go from 1 to 7 to 2 to 8 and card
    // 1 leaves. No hover end was sent for its control, so the view has to forget it by itself.
    view->stepSelection(1, true);
    EXPECT_FALSE(view->cardStage().card(fanTestID(1)));
    EXPECT_TRUE(view->fanPointerInteraction().hoveredControls.isEmpty());

    // The overview may close while the pointer rests on a control.
    cardOf(5).handleStructuredControlHover(box, true);
    view.reset();
}
