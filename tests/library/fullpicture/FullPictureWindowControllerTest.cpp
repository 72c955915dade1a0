/*
 * Takes the window controller through its life on a hand-driven clock: set up, shown, hidden, and
 * let go. A test fills the fixture's setup and callbacks, builds the controller with make(), or
 * with shown() where it has to be on screen already, and then reads the panel window, the state
 * and the fan view. Reports and completions add their names to a shared events list, so their
 * order is checked as one list. jotSaves is the answer a quick-jot save gets, and jots holds what
 * was handed over for saving.
 */
#include "FullPictureControllerFixture.h"
#include "GridAudioSharedFake.h"
#include "library/fullpicture/FanQuickJotDraftModel.h"
#include "library/fullpicture/FullPictureWindowControllerMaker.h"
#include "library/fullpicture/view/FanCardStage.h"
#include "library/fullpicture/view/FullPictureView.h"
#include "model/fan/FanPanelFrame.h"
#include "platform/desktop/ScreenSpace.h"
#include "widgets/ScheduledTween.h"

#include <QtCore/QEvent>

// The controller under the offscreen platform on a manual clock: its hide, its quick-jot gate,
// and how it feeds new previews and folders into the overview's state.

namespace {

QList<QUuid> controllerTestIDs(const QList<NotePreview> &notes)
{
    QList<QUuid> ids;
    for (const NotePreview &note : notes)
        ids.append(note.id);
    return ids;
}

// Windows stand on whole pixels.
QRect controllerWindowPixels(const Rect &frame)
{
    // toRect rounds position and size to the nearest whole pixel, so a frame with fractions can
    // still be compared with a QRect.
    return ScreenSpace::toQt(frame).toRect();
}

FloaterThumb controllerTestFloater(int n, const QString &filename)
{
    FloaterThumb floater;
    // The ID depends on n alone. Two floaters made with the same n and different filenames
    // therefore count as the same floater in a new version, which the floater list test relies on.
    floater.id = QUuid(uint(1000 + n), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    floater.filename = filename;
    return floater;
}

// Notes whether the controller was giving the keyboard back when its panel went.
class ControllerHideWatch final : public QObject
{
public:
    explicit ControllerHideWatch(const FullPictureWindowController &controller)
        : m_controller(controller)
    {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The flag is read inside the Hide event itself, because it is back to false by the time a
        // test gets control again.
        if (event->type() == QEvent::Hide)
            returningKeyboardAtHide = m_controller.isReturningKeyboardFocus();
        // The event is passed on, so that watching does not change how the panel hides.
        return false;
    }
    // Stays empty until a Hide event arrives, so a comparison with true also fails when the panel
    // never hid.
    std::optional<bool> returningKeyboardAtHide;

private:
    const FullPictureWindowController &m_controller;
};

} // namespace

class FullPictureWindowControllerTest : public FullPictureControllerFixture
{
protected:
    void SetUp() override { recordControllerReports(); }

    // Writes straight into the state of the fixture's controller, so make() or shown() must have
    // run before it.
    void openQuickJot(const QString &text)
    {
        controller->state().setFanQuickJotNoteID(fanTestID(1));
        controller->state().fanQuickJotDraft().setText(text);
    }

    // The titles on the fan's cards.
    QStringList shownTitles() const
    {
        // Read from the cards on the stage and not from the state, so a state change that never
        // reached the view shows up here.
        QStringList titles;
        for (const FanCardSlot *card : controller->view().cardStage().cards())
            titles.append(card->inputs().note.title);
        return titles;
    }
};

TEST_F(FullPictureWindowControllerTest, OpensFadedInOnTheFanFrameWithTheClampedCardCentred)
{
    setup.previews = {fanTestNote(1, "One"), fanTestNote(2, "Two"), fanTestNote(3, "Three")};
    // Past the end on purpose: with three previews the index 7 is clamped to 2, which centres note
    // 3.
    setup.initialIndex = 7;
    FullPictureWindowController &made = make();
    EXPECT_EQ(made.panelGeometry(),
              controllerWindowPixels(FanPanelFrame::fanFrame(setup.screen, 0)));
    EXPECT_EQ(made.state().centeredFanNoteID, fanTestID(3));
    EXPECT_EQ(shownTitles(), (QStringList{"One", "Two", "Three"}));
    const Qt::WindowFlags flags = made.panelWindow()->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(made.panelWindow()->windowTitle(), QStringLiteral("Mirvo Full Picture"));

    made.show();
    EXPECT_TRUE(made.panelWindow()->isVisible());
    // No time has passed on the manual clock yet, so the window is already visible but still fully
    // transparent.
    EXPECT_EQ(made.panelWindow()->windowOpacity(), 0);
    // The panel's fade and the fan's own, a little longer.
    scheduler.advanceSeconds(0.25);
    EXPECT_EQ(made.panelWindow()->windowOpacity(), 1);
    EXPECT_FALSE(made.isHiding());
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(FullPictureWindowControllerTest, TheFanFillsThePanelAndIsUpFromTheShowUntilThePanelIsOut)
{
    setup.previews = {fanTestNote(1), fanTestNote(2)};
    // Empty means onDismiss never ran. The comparison with false at the end fails for that as well
    // as for a monitor that was still there.
    std::optional<bool> keysWatchedAtDismiss;
    callbacks.onDismiss = [this, &keysWatchedAtDismiss] {
        keysWatchedAtDismiss = controller->view().hasKeyMonitor();
    };
    FullPictureWindowController &made = make();
    FullPictureView &view = made.view();
    EXPECT_EQ(view.parentWidget(), made.panelWindow());
    EXPECT_FALSE(view.hasAppeared());

    made.show();
    EXPECT_EQ(view.geometry(), made.panelWindow()->rect());
    EXPECT_TRUE(view.hasAppeared());
    EXPECT_TRUE(view.hasKeyMonitor());
    const QWidget *focus = made.panelWindow()->focusWidget();
    // A child of the view may hold the focus instead of the view. With no focus widget at all both
    // halves are false and the check fails.
    EXPECT_TRUE(focus == &view || view.isAncestorOf(focus)) << "the fan takes the keyboard";
    scheduler.advanceSeconds(1);
    EXPECT_EQ(made.panelWindow()->windowOpacity(), 1);

    // The view fades out faster than the panel: the panel shows the two together.
    made.hide(0.3, {});
    // The panel's own fade has 0.1 of its 0.3 seconds left here. The window is at 0 because the
    // view's opacity, which has already run out, counts towards it.
    scheduler.advanceSeconds(0.2);
    EXPECT_EQ(view.rootOpacity(), 0);
    EXPECT_EQ(made.panelWindow()->windowOpacity(), 0);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(keysWatchedAtDismiss, false) << "the view went before the owner was told";
}

TEST_F(FullPictureWindowControllerTest, ShowingAndHidingTheOverviewStopACardsAudio)
{
    const GridAudioSharedFake audio;
    setup.previews = {fanTestNote(1)};
    FullPictureWindowController &made = make();
    audio.play();
    made.show();
    // The clock has not moved since show(), so the audio has to stop within the call.
    EXPECT_TRUE(audio.playback().activeChipID().isNull());

    audio.play();
    made.hide(0.3, {});
    // At the start of the fade, not at its end.
    EXPECT_TRUE(audio.playback().activeChipID().isNull());
    // Two full pairs show that showing and hiding each stopped a playback that had really started.
    EXPECT_EQ(audio.announcements(),
              (QStringList{QStringLiteral("Playing"), QStringLiteral("Stopped"),
                           QStringLiteral("Playing"), QStringLiteral("Stopped")}));
    // Runs the fade out while the audio fake still exists; as a local it goes before the fixture's
    // controller does.
    scheduler.advanceSeconds(1);
}

TEST_F(FullPictureWindowControllerTest, TheTourTakesEscapeBeforeTheQuickJotDoes)
{
    setup.previews = {fanTestNote(1)};
    bool tourTakes = true;
    // Captured by reference, so changing tourTakes below changes the answer without building
    // another controller.
    callbacks.onFanEscape = [&tourTakes] {
        return tourTakes;
    };
    FullPictureWindowController &made = make();
    openQuickJot(QStringLiteral("milk"));
    // True means that Escape was used up. The tour took it here, so the quick jot must still be
    // open.
    EXPECT_TRUE(made.panel().escapeIntercept());
    EXPECT_EQ(made.state().fanQuickJotNoteID(), fanTestID(1));

    tourTakes = false;
    // The tour passes this time and Escape goes on to the quick jot, which closes and uses it up.
    EXPECT_TRUE(made.panel().escapeIntercept());
    EXPECT_EQ(made.state().fanQuickJotNoteID(), std::nullopt);
    EXPECT_FALSE(made.panel().escapeIntercept()) << "nothing left to close: the panel closes";
}

TEST_F(FullPictureWindowControllerTest, AStoredOriginPlacesThePanelThere)
{
    const Point origin{20, 30};
    // Has to be in place before make(), since the geometry is checked without the panel ever being
    // shown.
    callbacks.fanOriginFor = [origin](const ScreenInfo &) {
        return std::optional(origin);
    };
    const FullPictureWindowController &made = make();
    EXPECT_EQ(made.panelGeometry(),
              controllerWindowPixels(FanPanelFrame::positionedFanFrame(
                  FanPanelFrame::fanFrame(setup.screen, 0), origin, setup.screen.visibleFrame)));
}

TEST_F(FullPictureWindowControllerTest,
       AHideDuringTheFadeOnlyQueuesItsCompletionAndTheFinishComesOnce)
{
    setup.previews = {fanTestNote(1), fanTestNote(2)};
    QList<QUuid> focusCommitted;
    callbacks.onFanFocusCommitted = [&](const QUuid &id) {
        focusCommitted.append(id);
    };
    FullPictureWindowController &made = shown();

    made.hide(0.3, recording("c1"));
    EXPECT_TRUE(made.isHiding());
    EXPECT_TRUE(made.isDismissing());
    // The shorter time must not speed up the fade under way: 0.2 seconds later, well past 0.05,
    // the panel is still visible.
    made.hide(0.05, recording("c2"));
    // An empty completion is accepted too and leaves no entry among the events.
    made.hide(0.05, {});
    EXPECT_EQ(events, QStringList{"will dismiss"});
    // The centred note is committed as the hide begins, and once for all three calls.
    EXPECT_EQ(focusCommitted, QList<QUuid>{fanTestID(1)});

    scheduler.advanceSeconds(0.2);
    EXPECT_TRUE(made.panelWindow()->isVisible());
    EXPECT_LT(made.panelWindow()->windowOpacity(), 1.0);
    EXPECT_EQ(events, QStringList{"will dismiss"});

    // Past the fade and past its fallback.
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(made.panelWindow()->isVisible());
    EXPECT_FALSE(made.isHiding());
    // The two flags part here: isHiding covers the fade alone, while isDismissing stays true once
    // the overview is finished.
    EXPECT_TRUE(made.isDismissing());
    // The owner hears of the dismissal before any completion, and the completions run in the order
    // they were handed in.
    EXPECT_EQ(events, (QStringList{"will dismiss", "dismiss", "c1", "c2"}));

    // A finished overview never reports a second dismissal.
    made.hide(0.3, recording("late"));
    scheduler.advanceSeconds(1);
    // The completion of a hide asked for after the end is dropped, not run late.
    EXPECT_EQ(events, (QStringList{"will dismiss", "dismiss", "c1", "c2"}));
}

TEST_F(FullPictureWindowControllerTest, TheFallbackFinishesAHideWhoseFadeNeverReports)
{
    FullPictureWindowController &made = shown();
    made.hide(0.3, recording("done"));
    // Stopping the tween keeps it from reporting its end, which leaves the fallback timer to
    // finish the hide. It is looked up by object name, so a change of that name in the controller
    // has to be made here too.
    made.findChild<ScheduledTween *>(QStringLiteral("full-picture-fade"))->stop();

    // Stops 0.01 seconds short of the fade time plus the fallback. The 0.02 seconds below then end
    // 0.01 seconds past it, which pins the moment from both sides.
    scheduler.advanceSeconds(0.3 + FullPictureWindowController::hideFallbackSeconds - 0.01);
    EXPECT_EQ(events, QStringList{"will dismiss"});
    EXPECT_TRUE(made.panelWindow()->isVisible());
    scheduler.advanceSeconds(0.02);
    EXPECT_EQ(events, (QStringList{"will dismiss", "dismiss", "done"}));
    EXPECT_FALSE(made.panelWindow()->isVisible());
}

TEST_F(FullPictureWindowControllerTest, ThePanelGoesWhileTheKeyboardIsBeingReturned)
{
    FullPictureWindowController &made = shown();
    ControllerHideWatch watch(made);
    made.panelWindow()->installEventFilter(&watch);
    EXPECT_FALSE(made.isReturningKeyboardFocus());

    made.hide(0.1, {});
    scheduler.advanceSeconds(1);
    // The flag is up just while the panel goes: false before the hide, true inside the Hide event,
    // and false again afterwards.
    EXPECT_EQ(watch.returningKeyboardAtHide, true);
    EXPECT_FALSE(made.isReturningKeyboardFocus());
}

TEST_F(FullPictureWindowControllerTest, AJotThatCannotBeSavedRefusesTheHideAndDropsItsCompletion)
{
    setup.previews = {fanTestNote(1)};
    FullPictureWindowController &made = shown();
    FullPictureState &state = made.state();
    openQuickJot(QStringLiteral(" buy milk "));
    const Date reminder(800000000);
    state.armFanQuickJotReminder(reminder, std::nullopt);

    // The commit callback now answers that the jot was not saved.
    jotSaves = false;
    made.hide(0.3, recording("dropped"));
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(made.panelWindow()->isVisible());
    EXPECT_FALSE(made.isHiding());
    EXPECT_FALSE(made.isDismissing());
    // Not even "will dismiss" may be reported: the jot is tried before the hide begins, so a
    // refusal leaves nothing to undo.
    EXPECT_TRUE(events.isEmpty());
    // The refusal is shown through the pulse, while the note, the draft and its spaces stay as the
    // user left them.
    EXPECT_EQ(state.fanQuickJotErrorPulse(), 1);
    EXPECT_EQ(state.fanQuickJotConfirmDate(), std::nullopt);
    EXPECT_EQ(state.fanQuickJotNoteID(), fanTestID(1));
    EXPECT_EQ(state.fanQuickJotDraft().text(), QStringLiteral(" buy milk "));
    // The entry is read by index below, so the test has to stop here if nothing was handed over.
    ASSERT_EQ(jots.size(), 1);
    EXPECT_EQ(jots.at(0).noteID, fanTestID(1));
    EXPECT_EQ(jots.at(0).text, QStringLiteral(" buy milk ")) << "handed on as typed";
    EXPECT_TRUE(jots.at(0).allowsNewNote);
    EXPECT_EQ(jots.at(0).reminderDate, reminder);
    ASSERT_TRUE(made.pendingFanQuickJot());
    EXPECT_EQ(made.pendingFanQuickJot()->text, QStringLiteral(" buy milk "));

    jotSaves = true;
    made.hide(0.3, recording("kept"));
    scheduler.advanceSeconds(1);
    // The kept draft is offered a second time. This time it is saved, and the draft is closed and
    // emptied.
    EXPECT_EQ(jots.size(), 2);
    EXPECT_EQ(state.fanQuickJotNoteID(), std::nullopt);
    EXPECT_TRUE(state.fanQuickJotDraft().text().isEmpty());
    // "dropped" is missing because a refused hide throws its completion away; it does not wait for
    // the next hide.
    EXPECT_EQ(events, (QStringList{"will dismiss", "dismiss", "kept"}));
}

TEST_F(FullPictureWindowControllerTest, ABlankDraftOrASubmissionUnderWayLetsTheHideGoOn)
{
    FullPictureWindowController &made = shown();
    openQuickJot(QStringLiteral(" \n\t"));
    EXPECT_EQ(made.pendingFanQuickJot(), std::nullopt);
    // True means that nothing stands in the way of the hide. A draft of white space alone is
    // closed without being offered for saving.
    EXPECT_TRUE(made.commitPendingFanQuickJot());
    EXPECT_EQ(made.state().fanQuickJotNoteID(), std::nullopt);

    openQuickJot(QStringLiteral("on its way"));
    made.state().fanQuickJotSubmitting = true;
    // A save would be refused now, so the true below can only come from not trying one while a
    // submission is under way.
    jotSaves = false;
    EXPECT_TRUE(made.commitPendingFanQuickJot());

    made.state().fanQuickJotSubmitting = false;
    openQuickJot(QStringLiteral("  "));
    made.hide(0, recording("done"));
    scheduler.advanceSeconds(0.5);
    // Covers all three drafts above: neither the blank ones nor the one being submitted reached
    // the save callback.
    EXPECT_TRUE(jots.isEmpty());
    EXPECT_EQ(events, (QStringList{"will dismiss", "dismiss", "done"}));
}

TEST_F(FullPictureWindowControllerTest, LettingGoOfTheControllerInOnDismissIsSafe)
{
    callbacks.onDismiss = [this] {
        events.append("dismiss");
        // Destroys the controller in the middle of its own callback. What still has to run
        // afterwards, such as the completion "after", must by then be held outside the controller.
        controller.reset();
    };
    shown().hide(0.1, recording("after"));
    scheduler.advanceSeconds(1);
    EXPECT_EQ(controller, nullptr);
    EXPECT_EQ(events, (QStringList{"will dismiss", "dismiss", "after"}));
}

TEST_F(FullPictureWindowControllerTest,
       NewPreviewsKeepTheShownOrderAndPlaceNewNotesByTheirNeighbours)
{
    const NotePreview a = fanTestNote(1, "A"), b = fanTestNote(2, "B"), c = fanTestNote(3, "C"),
                      d = fanTestNote(4, "D"), x = fanTestNote(5, "X");
    struct Case
    {
        QList<NotePreview> incoming;
        QList<NotePreview> expected;
    };
    // Kept notes stay in the shown order a, b, c, and a new one goes by the incoming list. In the
    // last case c, d, a arrives: a and c keep their order, and d is put before a, the note that
    // follows it there, giving d, a, c. Going by the note before it would give a, c, d.
    for (const Case &c_ : {Case{{c, b, a}, {a, b, c}}, Case{{a, d, c}, {a, d, c}},
                           Case{{x, a, b, c}, {x, a, b, c}}, Case{{c, d, a}, {d, a, c}}}) {
        setup.previews = {a, b, c};
        // Each case gets a fresh controller, so that it starts from a, b, c and not from the
        // result of the case before.
        FullPictureWindowController &made = make();
        const quint64 version = made.state().filteredNotesVersion();
        made.setNotes(c_.incoming, std::nullopt);
        EXPECT_EQ(controllerTestIDs(made.state().allNotes()), controllerTestIDs(c_.expected))
            << controllerTestIDs(c_.incoming).size();
        // The version has to rise even in the first case, where the resulting order is the one
        // already shown.
        EXPECT_GT(made.state().filteredNotesVersion(), version);
        EXPECT_EQ(made.filteredNoteIDs(), controllerTestIDs(c_.expected));
    }
    EXPECT_EQ(shownTitles(), (QStringList{"D", "A", "C"}));
}

TEST_F(FullPictureWindowControllerTest,
       UnchangedFloaterListsAreKeptAndAFocusIsAskedEvenForAStranger)
{
    NotePreview a = fanTestNote(1);
    a.floaters = {controllerTestFloater(1, "old.png")};
    NotePreview b = fanTestNote(2);
    b.floaters = {controllerTestFloater(2, "old.png")};
    setup.previews = {a, b};
    FullPictureWindowController &made = make();

    // Floater lists are compared by their IDs alone. With the same IDs the old list stays, old
    // filename included; with one ID more the whole new list is taken, so floater 2 changes its
    // filename as well.
    NotePreview sameIDs = a;
    sameIDs.floaters = {controllerTestFloater(1, "new.png")};
    NotePreview otherIDs = b;
    otherIDs.floaters = {controllerTestFloater(2, "new.png"), controllerTestFloater(3, "x.png")};
    made.setNotes({sameIDs, otherIDs}, fanTestID(99));
    EXPECT_EQ(made.state().allNotes().at(0).floaters.at(0).filename, QStringLiteral("old.png"));
    EXPECT_EQ(made.state().allNotes().at(1).floaters.size(), 2);
    EXPECT_EQ(made.state().allNotes().at(1).floaters.at(0).filename, QStringLiteral("new.png"));
    // The request is stored although no note has this ID.
    EXPECT_EQ(made.state().focusRequest(), fanTestID(99));

    NotePreview renamed = a;
    renamed.title = QStringLiteral("Renamed");
    renamed.floaters = {controllerTestFloater(1, "newer.png")};
    // A single update follows the same rule: the title is taken over, the floater list with
    // unchanged IDs is not.
    made.updateNotePreview(renamed);
    EXPECT_EQ(made.state().allNotes().at(0).title, QStringLiteral("Renamed"));
    EXPECT_EQ(made.state().allNotes().at(0).floaters.at(0).filename, QStringLiteral("old.png"));
    const QList<NotePreview> before = made.state().allNotes();
    // An update for an unknown note is ignored and must not add a card.
    made.updateNotePreview(fanTestNote(42));
    EXPECT_EQ(controllerTestIDs(made.state().allNotes()), controllerTestIDs(before));
}

TEST_F(FullPictureWindowControllerTest, FoldersComeSortedAndAFilterOnAFolderThatWentFallsBackToAll)
{
    const NoteFolder work{.id = QUuid::createUuid(), .name = QStringLiteral("Work")};
    const NoteFolder home{.id = QUuid::createUuid(), .name = QStringLiteral("Home")};
    setup.folders = {work, home};
    setup.folderFilter = FolderFilter::folder(work.id);
    setup.previews = {fanTestNote(1, "Filed", {work.id}), fanTestNote(2, "Loose")};
    FullPictureWindowController &made = make();
    EXPECT_EQ(shownTitles(), QStringList{"Filed"});

    made.setFolders({home, work});
    // The new list still holds the folder, so the filter survives the change.
    EXPECT_EQ(made.folderFilter(), FolderFilter::folder(work.id));
    made.setFolders({home});
    EXPECT_EQ(made.folderFilter(), FolderFilter::all());
    ASSERT_EQ(made.state().folders().size(), 1);
    EXPECT_EQ(made.state().folders().at(0).id, home.id);
    // The card filed under the removed folder is not lost: with the filter back at all, both cards
    // show.
    EXPECT_EQ(shownTitles(), (QStringList{"Filed", "Loose"}));
}

TEST_F(FullPictureWindowControllerTest, TheSpawnedMarkAndTheLayoutChangeClearThemselves)
{
    FullPictureWindowController &made = shown();
    made.flashSpawnedNote(fanTestID(1));
    scheduler.advanceSeconds(0.4);
    made.flashSpawnedNote(fanTestID(2));
    scheduler.advanceSeconds(0.4);
    // The marks are set at 0 and 0.4 seconds, and this is 0.8. The checks here and at 1.05 seconds
    // put a mark's life between 0.4 and 0.65 seconds, so the first reset would have fallen due
    // before now. A new flash must replace it.
    EXPECT_EQ(made.state().spawnedNoteID(), fanTestID(2)) << "the first reset would clear it";
    scheduler.advanceSeconds(0.25);
    EXPECT_EQ(made.state().spawnedNoteID(), std::nullopt);

    made.applyLayoutModeChange();
    EXPECT_TRUE(made.layoutTransitionInProgress());
    scheduler.advanceSeconds(FullPictureWindowController::layoutFinishSeconds + 0.01);
    EXPECT_FALSE(made.layoutTransitionInProgress());
    EXPECT_EQ(made.state().layoutMode(), FullPictureLayoutMode::Fan);
}

TEST_F(FullPictureWindowControllerTest, TheFullBodyIsAskedAgainOnlyForTheNoteItShows)
{
    int asked = 0;
    callbacks.fanFullPreviewProvider = [&](const QUuid &id) -> std::optional<FanFullPreview> {
        ++asked;
        FanFullPreview preview;
        preview.noteID = id;
        return preview;
    };
    FanFullPreview initial;
    initial.noteID = fanTestID(1);
    setup.initialFullPreview = initial;
    FullPictureWindowController &made = make();

    // The preview held is for note 1, so a refresh for note 2 must not reach the provider at all.
    made.refreshFanFullPreview(fanTestID(2));
    EXPECT_EQ(asked, 0);
    made.refreshFanFullPreview(fanTestID(1));
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(made.state().fanFullPreview());
    EXPECT_EQ(made.state().fanFullPreview()->noteID, fanTestID(1));
}

TEST_F(FullPictureWindowControllerTest, TheMakerBuildsAControllerOnTheServicesItIsLent)
{
    FullPictureWindowControllerMaker maker(services());
    std::unique_ptr<FullPictureOverview> made = maker.makeFullPictureOverview(setup, callbacks);
    // The maker returns the general overview type; the cast tells whether the window controller
    // stands behind it.
    ASSERT_NE(dynamic_cast<FullPictureWindowController *>(made.get()), nullptr);
    made->show();
    made->hide(0, {});
    scheduler.advanceSeconds(0.5);
    EXPECT_EQ(events, (QStringList{"will dismiss", "dismiss"}));
}
