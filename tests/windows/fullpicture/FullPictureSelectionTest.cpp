/*
 * Exercises what happens when a card in the Full Picture overview is chosen. Most tests load notes
 * with start, put up a test overview that counts the calls made to it, then call
 * selectFullPictureNote and read the results from the windows, the store, the stacks and the log.
 * fullPictureSelectionInFlightNoteID is the state that ties the cases together: while it holds an
 * ID, a further choice is dropped, so the tests check whether it has been cleared. Some effects
 * happen inside the call, while others need letTheChoiceRun or the scheduler before they show.
 */
#include "FullPictureChoiceFixture.h"
#include "FullPictureSteps.h"
#include "TestFullPictureOverview.h"
#include "model/fan/FanKeyboardLoan.h"
#include "model/note/NoteLimit.h"
#include "windows/fullpicture/FullPictureHost.h"
#include "windows/manager/LastViewedNote.h"
#include "windows/previews/NotePreviews.h"
#include "windows/services/onboarding/NotesForTour.h"
#include "windows/window/reach/NoteWindowAlpha.h"
#include "windows/window/reach/NoteWindowFrame.h"

namespace {

using FullPictureSelectionTest = FullPictureChoiceFixture;

// The log category that LogCapture is given; the lines about a stale card and about a choice
// without an overview are looked for under it.
const QByteArray selectionLogCategory = "com.mirvo.app.Windows";

// A plain substring match, so the wanted text may stand anywhere in a line. No captured lines
// gives false.
bool selectionLogMentions(const QStringList &lines, const QString &text)
{
    return std::any_of(lines.cbegin(), lines.cend(),
                       [&text](const QString &line) { return line.contains(text); });
}

} // namespace

// The first choice sets the in-flight ID and leaves it set until the choice has run. The second
// call finds it occupied and returns without remembering its note, which is why that note has no
// window even after the first is done.
TEST_F(FullPictureSelectionTest, ASecondChoiceWhileTheFirstIsCarriedOutIsDroppedNotQueued)
{
    const NoteRecord first = note(QStringLiteral("first"), {100, 100, 330, 480}, false);
    const NoteRecord second = note(QStringLiteral("second"), {600, 100, 330, 480}, false);
    start({first, second});
    putUpOverview();

    desktop->room<FullPictureHost>().selectFullPictureNote(first.id);
    desktop->room<FullPictureHost>().selectFullPictureNote(second.id);
    EXPECT_EQ(desktop->room<FullPictureHost>().fullPictureSelectionInFlightNoteID, first.id);
    letTheChoiceRun();
    EXPECT_NE(desktop->window(first.id), nullptr);
    EXPECT_EQ(desktop->window(second.id), nullptr) << "the second choice was dropped";
    // Clearing the ID is what lets the next choice through; were it left set, the choice below
    // would be dropped as well.
    EXPECT_FALSE(desktop->room<FullPictureHost>().fullPictureSelectionInFlightNoteID);

    desktop->room<FullPictureHost>().selectFullPictureNote(second.id);
    letTheChoiceRun();
    EXPECT_NE(desktop->window(second.id), nullptr) << "a later choice is handled";
}

// Three states make the host ignore a card: an overview that is dismissing, one that is changing
// layout, and one being hidden. In each, the choice must neither occupy the in-flight ID nor open
// a window, and nothing about it may reach the log.
TEST_F(FullPictureSelectionTest, ABusyOverviewIgnoresChoicesWithoutAWord)
{
    const NoteRecord closed = note(QStringLiteral("closed"), {100, 100, 330, 480}, false);
    start({closed});
    TestFullPictureOverview &overview = putUpOverview();
    const LogCapture log(selectionLogCategory);
    // The state's name is added to a failure, since the same checks run three times.
    const auto chooseAndExpectNothing = [&](const char *state) {
        desktop->room<FullPictureHost>().selectFullPictureNote(closed.id);
        letTheChoiceRun();
        EXPECT_FALSE(desktop->room<FullPictureHost>().fullPictureSelectionInFlightNoteID) << state;
        EXPECT_EQ(desktop->window(closed.id), nullptr) << state;
    };

    overview.dismissing = true;
    chooseAndExpectNothing("dismissing");
    overview.dismissing = false;
    overview.layoutTransition = true;
    chooseAndExpectNothing("switching between fan and grid");
    overview.layoutTransition = false;
    // This state comes last because, unlike the two flags, it is not undone afterwards.
    desktop->room<FullPictureHost>().hideFullPicture(FullPictureHost::fullPictureHideSeconds, {});
    chooseAndExpectNothing("fading out");
    // The capture spans all three states, so one check here covers them together. Other lines in
    // the category are allowed; on failure the captured lines are printed.
    EXPECT_FALSE(selectionLogMentions(log.lines(), QStringLiteral("Full Picture")))
        << log.lines().join(u'\n').toStdString();
}

// A card whose ID the store does not know counts as stale. The host logs the ID, hands the
// overview the notes that do exist in a single setNotes call, and leaves it on screen with nothing
// in flight, so the user can choose again at once.
TEST_F(FullPictureSelectionTest, AStaleCardRefreshesTheOverviewOnAllNotes)
{
    const NoteRecord older = note(QStringLiteral("older"), {100, 100, 330, 480}, false);
    NoteRecord newer = note(QStringLiteral("newer"), {600, 100, 330, 480}, false);
    newer.modifiedAt = Date(650000000);
    start({older, newer});
    TestFullPictureOverview &overview = putUpOverview();
    const QUuid gone = Identifier::make();

    {
        const LogCapture log(selectionLogCategory);
        desktop->room<FullPictureHost>().selectFullPictureNote(gone);
        EXPECT_TRUE(selectionLogMentions(
            log.lines(),
            QStringLiteral("Full Picture selected stale note %1").arg(Identifier::text(gone))));
    }
    EXPECT_EQ(overview.setNotesCalls, 1);
    EXPECT_EQ(overview.notes.size(), 2);
    // The expected focus is asked from fanOrderedNotes rather than written out, so the check
    // follows the fan's own order: its first note gets the focus.
    EXPECT_EQ(overview.lastFocusNoteID,
              desktop->room<NotePreviews>().fanOrderedNotes(FolderFilter::all()).first().id);
    EXPECT_EQ(overview.hideRequests, 0);
    EXPECT_FALSE(desktop->room<FullPictureHost>().fullPictureSelectionInFlightNoteID);
}

// With an empty store there is nothing to refresh the overview with, so the stale card leads to
// one hide request at the usual duration and no setNotes call.
TEST_F(FullPictureSelectionTest, AStaleCardWithNoNoteLeftHidesTheOverview)
{
    start({});
    showFullPicture();
    TestFullPictureOverview &overview = *fullPictures.current;

    desktop->room<FullPictureHost>().selectFullPictureNote(Identifier::make());
    EXPECT_EQ(overview.setNotesCalls, 0);
    EXPECT_EQ(overview.hideRequests, 1);
    EXPECT_EQ(overview.lastHideSeconds, FullPictureHost::fullPictureHideSeconds);
}

// Without an overview the choice stops before it becomes in flight. The note stays closed, and the
// log line carrying its ID is the visible trace.
TEST_F(FullPictureSelectionTest, AChoiceWithoutAnOverviewIsLoggedAndDoesNothing)
{
    const NoteRecord closed = note(QStringLiteral("closed"), {100, 100, 330, 480}, false);
    start({closed});
    const LogCapture log(selectionLogCategory);

    desktop->room<FullPictureHost>().selectFullPictureNote(closed.id);
    letTheChoiceRun();
    EXPECT_TRUE(selectionLogMentions(
        log.lines(), QStringLiteral("Full Picture selection ignored without controller for %1")
                         .arg(Identifier::text(closed.id))));
    EXPECT_EQ(desktop->window(closed.id), nullptr);
    EXPECT_FALSE(desktop->room<FullPictureHost>().fullPictureSelectionInFlightNoteID);
}

// A demo card stands for a note that is not yet in the store. Choosing it creates a record under
// the card's own ID, with the card's colour and the user's default font and opacities, but without
// title or text. Because the ID is kept, a second choice finds that record and makes no other.
TEST_F(FullPictureSelectionTest,
       ADemoCardBecomesOneNoteInItsColourWithTheDefaultsThenOpensAsAnyNote)
{
    const NoteRecord real = note(QStringLiteral("real"), {100, 100, 330, 480}, false);
    start({real});
    AppPreferences preferences = store->preferences();
    preferences.defaultFontSize = 23;
    preferences.defaultFontStyle = NoteFontStyle::Rounded;
    // Unlinked and set to its own value, the text opacity differs from the note's opacity.
    // Otherwise a note that merely copied one into the other would pass the checks below.
    preferences.isDefaultTextOpacityLinked = false;
    preferences.hasCustomDefaultTextOpacity = true;
    preferences.defaultTextOpacity = 0.7;
    store->setPreferences(preferences);
    desktop->room<NotesForTour>().presentOnboardingFullPicture();
    const QUuid demo = fullPictures.current->notes.first().id;
    const StickyColor demoColor =
        desktop->room<NotesForTour>().onboardingDemoNoteColors.value(demo);

    desktop->room<FullPictureHost>().selectFullPictureNote(demo);
    // The record is there as soon as the call returns, before letTheChoiceRun; the window is
    // looked for only after it.
    const std::optional<NoteRecord> made = store->noteByID(demo);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->color, demoColor);
    EXPECT_EQ(made->fontSize, 23);
    EXPECT_EQ(made->fontStyle, NoteFontStyle::Rounded);
    EXPECT_EQ(made->opacity, store->preferences().effectiveDefaultOpacity());
    EXPECT_EQ(made->textOpacity, store->preferences().effectiveDefaultTextOpacity());
    EXPECT_NE(made->textOpacity, made->opacity);
    EXPECT_FALSE(made->isTextOpacityLinked);
    EXPECT_TRUE(made->title.isEmpty());
    EXPECT_TRUE(made->text.isEmpty());
    EXPECT_TRUE(desktop->room<NotesForTour>().onboardingDemoOpenedNoteIDs.contains(demo));
    letTheChoiceRun();
    EXPECT_NE(desktop->window(demo), nullptr);

    desktop->room<FullPictureHost>().selectFullPictureNote(demo);
    letTheChoiceRun();
    // The two are the real note and the one made from the demo card.
    EXPECT_EQ(store->notes().size(), 2) << "chosen again, the card finds its note";
    EXPECT_NE(desktop->window(demo), nullptr);

    // What the user wrote in a demo note is kept when the tour closes them.
    store->updateNote(demo, [](NoteRecord &record) { record.text = QStringLiteral("mine"); });
    desktop->room<NotesForTour>().closeOnboardingDemoNotes();
    EXPECT_EQ(desktop->window(demo), nullptr);
    EXPECT_EQ(stored(demo).text, QStringLiteral("mine"));
    EXPECT_FALSE(stored(demo).isOpen);
    // Closing the tour also empties its record of opened demo notes and of their colours, while
    // the stored note itself stays, closed.
    EXPECT_TRUE(desktop->room<NotesForTour>().onboardingDemoOpenedNoteIDs.isEmpty());
    EXPECT_TRUE(desktop->room<NotesForTour>().onboardingDemoNoteColors.isEmpty());
}

// With noteLimit notes stored, the demo note cannot be created: the count stays put, the limit
// alert appears and the in-flight ID ends up clear. The demo ID is missing from the store just as
// a stale card's would be, so the last check makes sure that the overview is not refreshed as for
// a stale one.
TEST_F(FullPictureSelectionTest, ADemoCardAtTheNoteLimitOffersToMakeRoomAndMakesNothing)
{
    QList<NoteRecord> notes;
    for (int index = 0; index < noteLimit; ++index)
        notes.append(note(QStringLiteral("note %1").arg(index), {100, 100, 330, 480}, false));
    start(notes);
    desktop->room<NotesForTour>().presentOnboardingFullPicture();
    const QUuid demo = fullPictures.current->notes.first().id;

    desktop->room<FullPictureHost>().selectFullPictureNote(demo);
    letTheChoiceRun();
    EXPECT_EQ(store->notes().size(), noteLimit);
    EXPECT_FALSE(store->noteByID(demo));
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.first().message, QStringLiteral("Note limit reached"));
    EXPECT_FALSE(desktop->room<FullPictureHost>().fullPictureSelectionInFlightNoteID);
    EXPECT_EQ(fullPictures.current->setNotesCalls, 0) << "not treated as a stale card";
}

// For a stacked note that is already peeked out and visible, the card works as a way back: the
// note returns to its stack and no new peek is requested. The overview is made key again, the loan
// no longer lists the note as selected, and the note still counts as last viewed.
TEST_F(FullPictureSelectionTest,
       APeekedOutNoteInPlainViewGoesBackIntoItsStackAndTheOverviewKeepsTheKeyboard)
{
    const NoteRecord member = note(QStringLiteral("member"), {100, 100, 330, 480});
    start({member});
    stacks().members = {member.id};
    stacks().peekedOut = {member.id};
    showInPlainView(member.id);
    TestFullPictureOverview &overview = putUpOverview();
    // The loan is put in place by hand because the checks below read selectedNoteIDs through it.
    desktop->room<FullPictureHost>().fanKeyboardLoan = FanKeyboardLoan{};

    desktop->room<FullPictureHost>().selectFullPictureNote(member.id);
    EXPECT_EQ(stacks().returned, QList<QUuid>{member.id});
    EXPECT_TRUE(stacks().peekRequests.isEmpty());
    EXPECT_EQ(overview.makeKeyCalls, 1);
    EXPECT_TRUE(desktop->room<FullPictureHost>().fanKeyboardLoan->selectedNoteIDs.isEmpty());
    EXPECT_FALSE(desktop->room<FullPictureHost>().fullPictureSelectionInFlightNoteID);
    EXPECT_EQ(desktop->room<LastViewedNote>().lastViewedNoteID, member.id);
}

// An unlocked member peeks out within the call itself, with no hide and no wait. The note is added
// to the loan's selection, and the overview is made key once so that it keeps the keyboard.
TEST_F(FullPictureSelectionTest,
       AnUnlockedStackedNotePeeksOutWhileTheOverviewStaysAndKeepsTheKeyboard)
{
    const NoteRecord member = note(QStringLiteral("member"), {100, 100, 330, 480});
    start({member});
    stacks().members = {member.id};
    TestFullPictureOverview &overview = putUpOverview();
    desktop->room<FullPictureHost>().fanKeyboardLoan = FanKeyboardLoan{};

    desktop->room<FullPictureHost>().selectFullPictureNote(member.id);
    // The second value is false here and true for the locked note in the next test, which is the
    // one that gets the keyboard.
    const QList<QPair<QUuid, bool>> peeked{{member.id, false}};
    EXPECT_EQ(stacks().peekRequests, peeked);
    EXPECT_EQ(overview.makeKeyCalls, 1);
    EXPECT_EQ(overview.hideRequests, 0);
    EXPECT_TRUE(
        desktop->room<FullPictureHost>().fanKeyboardLoan->selectedNoteIDs.contains(member.id));
    EXPECT_FALSE(desktop->room<FullPictureHost>().fullPictureSelectionInFlightNoteID);
}

// A locked note needs the keyboard, so the overview has to go first. The peek is tied to the end
// of the hide: requested too early, it would come while the overview is still up.
TEST_F(FullPictureSelectionTest,
       ALockedStackedNoteIsPeekedOutWithTheKeyboardOnceTheOverviewHasHidden)
{
    const NoteRecord member =
        sealedNote(note(QStringLiteral("member"), {100, 100, 330, 480}), crypto);
    start({member});
    stacks().members = {member.id};
    TestFullPictureOverview &overview = putUpOverview();

    desktop->room<FullPictureHost>().selectFullPictureNote(member.id);
    EXPECT_EQ(overview.hideRequests, 1);
    EXPECT_EQ(overview.lastHideSeconds, FullPictureHost::fullPictureHideSeconds);
    EXPECT_TRUE(stacks().peekRequests.isEmpty()) << "not before the overview has gone";
    // Advancing by exactly the hide duration is enough for the hide to end, the overview to be
    // released and the peek to be requested.
    scheduler.advanceSeconds(FullPictureHost::fullPictureHideSeconds);
    const QList<QPair<QUuid, bool>> peeked{{member.id, true}};
    EXPECT_EQ(stacks().peekRequests, peeked);
    EXPECT_EQ(fullPictures.current, nullptr);
    EXPECT_FALSE(desktop->room<FullPictureHost>().fullPictureSelectionInFlightNoteID);
}

// The peek hangs on the hide finishing. When the overview refuses, that moment does not come: no
// peek is requested, and the in-flight ID still names the note after a second.
TEST_F(FullPictureSelectionTest,
       AnOverviewThatRefusesToHideRevealsNoLockedNoteAndTheChoiceStaysInFlight)
{
    const NoteRecord member =
        sealedNote(note(QStringLiteral("member"), {100, 100, 330, 480}), crypto);
    start({member});
    stacks().members = {member.id};
    TestFullPictureOverview &overview = putUpOverview();
    overview.refusesToHide = true;

    desktop->room<FullPictureHost>().selectFullPictureNote(member.id);
    scheduler.advanceSeconds(1);
    EXPECT_TRUE(stacks().peekRequests.isEmpty());
    EXPECT_EQ(desktop->room<FullPictureHost>().fullPictureSelectionInFlightNoteID, member.id);
}

// For a note outside any stack, a card chosen while its window is in plain view acts as a toggle.
// The window closes, the record is stored as not open and the loan does not list it, all within
// the call.
TEST_F(FullPictureSelectionTest, ALooseNoteInPlainViewIsClosedByItsCard)
{
    const NoteRecord loose = note(QStringLiteral("loose"), {100, 100, 330, 480});
    start({loose});
    showInPlainView(loose.id);
    putUpOverview();
    desktop->room<FullPictureHost>().fanKeyboardLoan = FanKeyboardLoan{};

    desktop->room<FullPictureHost>().selectFullPictureNote(loose.id);
    EXPECT_EQ(desktop->window(loose.id), nullptr);
    EXPECT_FALSE(stored(loose.id).isOpen);
    EXPECT_FALSE(
        desktop->room<FullPictureHost>().fanKeyboardLoan->selectedNoteIDs.contains(loose.id));
    EXPECT_FALSE(desktop->room<FullPictureHost>().fullPictureSelectionInFlightNoteID);
}

// Goes through isInPlainView case by case, since its answer decides whether a card closes a loose
// note or brings it forward. Just a foreign window over the centre counts as cover; our own panels
// and ignored windows do not, nor does a foreign one that touches a corner.
TEST_F(FullPictureSelectionTest, AWindowIsInPlainViewOnlyWhenNoOtherProgramCoversItsCentre)
{
    const NoteRecord loose = note(QStringLiteral("loose"), {100, 100, 330, 480});
    start({loose});
    NoteWindow &window = showInPlainView(loose.id);
    const Rect frame = noteWindowFrame(window);
    // Inset by a quarter of the width and height, this rectangle still covers the centre without
    // reaching the edges; the 20 by 20 one below stays in the corner.
    const Rect overCentre = frame.insetBy(frame.width() / 4, frame.height() / 4);
    const Rect overCorner(frame.minX(), frame.minY(), 20, 20);
    using Kind = StackedWindow::Kind;
    struct Case
    {
        const char *name;
        // The windows in front of the note, with the frontmost first.
        QList<StackedWindow> above;
        bool inPlainView;
    };
    const QList<Case> cases{
        {"nothing above", {}, true},
        {"another program over the centre", {{9001, Kind::Foreign, overCentre}}, false},
        {"another program over a corner only", {{9001, Kind::Foreign, overCorner}}, true},
        {"our own panel over the centre", {{9002, Kind::Own, overCentre}}, true},
        {"a click-through window of ours over the centre",
         {{9003, Kind::Ignored, overCentre}},
         true},
    };
    for (const Case &test : cases) {
        probe.topmostFirst = test.above;
        // The note's own window goes in last, which places everything in the case above it.
        probe.topmostFirst.append(ownWindow(window));
        EXPECT_EQ(desktop->room<FullPictureHost>().isInPlainView(window), test.inPlainView)
            << test.name;
    }

    // Nothing lies above the window here, so the unavailable probe alone makes the answer false:
    // an unknown order is taken as not in plain view.
    probe.topmostFirst = {ownWindow(window)};
    probe.available = false;
    EXPECT_FALSE(desktop->room<FullPictureHost>().isInPlainView(window))
        << "an unreadable stacking order";
    // The probe is made available again so that the zero alpha is the one reason left for a false
    // answer.
    probe.available = true;
    setNoteWindowAlpha(window, 0);
    EXPECT_FALSE(desktop->room<FullPictureHost>().isInPlainView(window))
        << "faded out for the overview";
    setNoteWindowAlpha(window, 1);

    // Covered, the card brings the note forward rather than closing it.
    probe.topmostFirst = {{9001, Kind::Foreign, overCentre}, ownWindow(window)};
    putUpOverview();
    desktop->room<FullPictureHost>().selectFullPictureNote(loose.id);
    letTheChoiceRun();
    EXPECT_NE(desktop->window(loose.id), nullptr);
    EXPECT_TRUE(stored(loose.id).isOpen);
}
