/*
 * Hides open notes, bubbles and stacks and brings them back, on real windows with fades played by
 * advancing the scheduler. Hiding fills allNoteIDs and allZOrder, and a toggle that finds them
 * filled brings those notes back and empties them. With nothing hidden, the toggle hides what is
 * showing if the program was in front, which pressPeekKeyOverTheProgram() has to establish first;
 * otherwise it brings up the arranged notes. Tests that depend on stacking order must set it with
 * stackWindows() before hiding.
 */
#include "../../windows/AskedOwner.h"
#include "../BubblesFixture.h"
#include "../StackTestDesktops.h"
#include "FakeWindowStackProbe.h"
#include "TestShell.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/peek/PeekController.h"
#include "stacks/spring/SpringController.h"
#include "widgets/VisibleWindows.h"
#include "windows/manager/ObservedNoteState.h"
#include "windows/manager/rooms/shell/ShellWindowOrder.h"
#include "windows/services/GlobalShortcutRegistry.h"
#include "windows/services/peek/PeekShortcut.h"
#include "windows/window/NoteWindow.h"

// Loose notes A (back), B and C (front) open on the real window manager and stacks; the window
// system reports the stacking order the test gives it.
class PeekAllNotesTest : public BubblesFixture
{
protected:
    // Seeds the notes, starts the stacks with the fake probe already in place, and waits until
    // every note is fully shown, so that no opening fade mixes with the fades under test.
    void open(const QList<NoteRecord> &records)
    {
        seedNotes(records);
        startStacks([this](TestShell &shell) { shell.windowOrder.windowStackProbe = &probe; });
        const auto allShown = [&] {
            return std::ranges::all_of(records, [this](const NoteRecord &record) {
                // A note without a window yet counts as not shown, so the wait goes on instead of
                // failing.
                const NoteWindow *window = desktop->window(record.id);
                return window && window->isVisible() && window->windowOpacity() == 1;
            });
        };
        // Gives the windows up to 50 steps of 0.1 s, 5 s of scheduler time, and stops early once
        // all are shown.
        for (int turn = 0; turn < 50 && !allShown(); ++turn)
            scheduler.advanceSeconds(0.1);
        ASSERT_TRUE(allShown());
        // Fixes motion as allowed, so the fades run whatever the machine's own setting is.
        peek().reduceMotion = [] {
            return false;
        };
    }
    void openABC() { open({a, b, c}); }

    PeekController &peek() { return controller().peek(); }
    NoteWindow &windowOf(const NoteRecord &record) { return *desktop->window(record.id); }

    // What the window system reports, front first.
    void stackWindows(const QList<NoteRecord> &frontFirst)
    {
        // Each call replaces the whole order: a window left out is one the window system does not
        // list.
        probe.topmostFirst.clear();
        for (const NoteRecord &record : frontFirst) {
            NoteWindow &window = windowOf(record);
            probe.topmostFirst.append(
                {quint64(window.winId()), StackedWindow::Kind::Own, window.frame()});
        }
    }

    // The program's shown note windows front first, in the order they last came forward.
    QList<QUuid> shownNotesFrontFirst()
    {
        // A probe that is not available makes frontToBack() do without the window system's order,
        // so the result shows what the program itself raised and not what stackWindows() supplied.
        FakeWindowStackProbe noOrder;
        noOrder.available = false;
        QList<QUuid> ids;
        for (QWidget *window : VisibleWindows::frontToBack(noOrder, desktops)) {
            // Skips windows that are no notes and note windows that hold no note id.
            if (auto *note = qobject_cast<NoteWindow *>(window); note && note->noteID)
                ids.append(*note->noteID);
        }
        return ids;
    }

    // The peek key pressed over the program with a button held: the peek learns that the
    // program was in front. That path only ever brings the last viewed note up, already shown.
    void pressPeekKeyOverTheProgram()
    {
        desktop->room<PeekShortcut>().handlePeekCommand({true, true});
    }

    void arrangeAsTheyStand(const QList<NoteRecord> &records)
    {
        // Records the frames as they are at the moment of the call.
        for (const NoteRecord &record : records)
            peek().arrangedPeekGroup.insert(record.id, windowOf(record).frame());
    }

    bool shownAt(const NoteRecord &record, double alpha)
    {
        const NoteWindow &window = windowOf(record);
        // The comparison is relative: near 1 it forgives rounding, but for an alpha of 0 it
        // accepts nothing except exactly 0.
        return window.isVisible() && qFuzzyCompare(window.windowOpacity(), alpha);
    }

    static NoteRecord viewedAt(NoteRecord record, double seconds)
    {
        record.lastViewedAt = Date(seconds);
        return record;
    }

    // Fades move a frame at a time: the last frame lands on the target at most a frame late.
    static constexpr double fadedOut = PeekFade::out().seconds + 1.0 / 60;
    static constexpr double fadedIn = PeekFade::in().seconds + 1.0 / 60;

    FakeWindowStackProbe probe;
    StackTestDesktops desktops;
    // 330 wide and 400 apart, so the notes do not overlap. Their viewing times rise by one second
    // from a to c, which makes c the last viewed.
    NoteRecord a = viewedAt(note(QStringLiteral("A"), {100, 100, 330, 480}), 600000000);
    NoteRecord b = viewedAt(note(QStringLiteral("B"), {500, 100, 330, 480}), 600000001);
    NoteRecord c = viewedAt(note(QStringLiteral("C"), {900, 100, 330, 480}), 600000002);
};

TEST_F(PeekAllNotesTest, HidingRecordsTheNotesBackToFrontAndOrdersThemOutOnceFaded)
{
    openABC();
    stackWindows({c, b, a});

    // Passed in neither stacking order, so the recorded order can only come from what the window
    // system reports.
    peek().hideVisibleNotes({b.id, a.id, c.id}, {});
    EXPECT_EQ(peek().allZOrder, (QList<QUuid>{a.id, b.id, c.id}));
    EXPECT_EQ(peek().allNoteIDs, (QSet<QUuid>{a.id, b.id, c.id}));

    // Part of the way through the fade: the windows must still be on screen and partly
    // transparent, as they are ordered out only at its end.
    scheduler.advanceSeconds(0.09);
    for (const NoteRecord &record : {a, b, c}) {
        EXPECT_TRUE(windowOf(record).isVisible());
        EXPECT_GT(windowOf(record).windowOpacity(), 0.0);
        EXPECT_LT(windowOf(record).windowOpacity(), 1.0);
    }
    scheduler.advanceSeconds(fadedOut - 0.09);
    for (const NoteRecord &record : {a, b, c}) {
        EXPECT_FALSE(windowOf(record).isVisible());
        EXPECT_EQ(windowOf(record).windowOpacity(), 1.0) << "ready for its next showing";
    }
}

TEST_F(PeekAllNotesTest, NotesTheWindowSystemDoesNotListGoBehindTheListedOnes)
{
    openABC();
    stackWindows({c, a});
    const QUuid closed = QUuid::createUuid();
    const QUuid gone = QUuid::createUuid();

    // The unlisted notes come first, in the reverse of the order given: closed, b, gone becomes
    // gone, b, closed. The listed ones follow from back to front, a and then c.
    EXPECT_EQ(peek().backToFrontOrder({closed, a.id, c.id, b.id, gone}),
              (QList<QUuid>{gone, b.id, closed, a.id, c.id}));
}

TEST_F(PeekAllNotesTest, BringingBackRaisesTheNotesInTheirOldOrderAndFadesThemIn)
{
    openABC();
    stackWindows({c, b, a});
    peek().hideVisibleNotes({c.id, b.id, a.id}, {});
    scheduler.advanceSeconds(fadedOut);
    ASSERT_FALSE(windowOf(a).isVisible());

    peek().togglePeekAll();
    EXPECT_TRUE(peek().allNoteIDs.isEmpty());
    EXPECT_TRUE(peek().allZOrder.isEmpty());
    // Front first, this is the reverse of the back-to-front order recorded by the hide: a is
    // raised first and c last, so c ends on top.
    EXPECT_EQ(shownNotesFrontFirst().mid(0, 3), (QList<QUuid>{c.id, b.id, a.id}));
    for (const NoteRecord &record : {a, b, c})
        EXPECT_TRUE(shownAt(record, 0.0)) << "fades in from nothing";
    scheduler.advanceSeconds(fadedIn);
    for (const NoteRecord &record : {a, b, c})
        EXPECT_TRUE(shownAt(record, 1.0));
}

TEST_F(PeekAllNotesTest, NotesBroughtBackWhileTheyFadeOutStay)
{
    openABC();
    peek().hideVisibleNotes({a.id, b.id, c.id}, {});
    scheduler.advanceSeconds(0.09);

    peek().togglePeekAll();
    // Keeps time running after the reversal, so an order-out left over from the interrupted fade
    // would be caught here.
    scheduler.advanceSeconds(0.5);
    for (const NoteRecord &record : {a, b, c})
        EXPECT_TRUE(shownAt(record, 1.0));
}

TEST_F(PeekAllNotesTest, HidingLocksAnUnlockedNoteAgain)
{
    const NoteRecord sealed = sealedNote(a, crypto);
    open({sealed, b});
    // Open as an unlock leaves it: its key held.
    desktop->room<ObservedNoteState>().unlockedNoteIDs.insert(sealed.id);
    crypto.cacheKey(sealed.id, crypto.storedKey(sealed.id).value());

    // The lock is checked straight after this call with no time advanced: it must not wait for the
    // fade to end.
    peek().hideVisibleNotes({sealed.id, b.id}, {});
    EXPECT_FALSE(desktop->isNoteUnlocked(sealed.id));
    EXPECT_TRUE(desktop->isNoteSealed(sealed.id));
}

TEST_F(PeekAllNotesTest, NoteBubblesFadeOutButAPinnedSpringBubbleStays)
{
    openABC();
    StackBubblePanel &loose = noteBubble({700, 500});
    const SpringMemberRef pinnedRef = noteMember({760, 500});
    StackBubblePanel &pinned = bubbleOf(pinnedRef);
    controller().springState().setMembers({pinnedRef});
    controller().springState().pinnedMembers = {pinnedRef};

    // Only bubbles showing: no note is recorded as hidden.
    peek().hideVisibleNotes({}, {});
    EXPECT_TRUE(peek().allNoteIDs.isEmpty());
    EXPECT_TRUE(peek().allZOrder.isEmpty());
    scheduler.advanceSeconds(fadedOut);
    EXPECT_FALSE(loose.isVisible());
    // Alpha is set back once the bubble is hidden, as with note windows, so it is not invisible
    // when next shown.
    EXPECT_EQ(loose.alpha(), 1.0);
    EXPECT_TRUE(pinned.isVisible());
    EXPECT_EQ(pinned.alpha(), 1.0);
    EXPECT_TRUE(windowOf(a).isVisible()) << "loose notes not listed stay";
}

TEST_F(PeekAllNotesTest, AStackShowsThroughItsBubbleUnlessPinnedOrThroughAMemberInView)
{
    openABC();
    NoteStack *piled = registeredStack({a.id, b.id});
    // Random ids have no windows, so this stack can count as showing only through its bubble. The
    // pinned one below is built the same way, and closedMembers has neither windows nor a bubble.
    NoteStack *collapsed = registeredStack({QUuid::createUuid(), QUuid::createUuid()});
    stackBubble(*collapsed, {700, 600});
    NoteStack *pinnedStack = registeredStack({QUuid::createUuid(), QUuid::createUuid()});
    stackBubble(*pinnedStack, {760, 600});
    const SpringMemberRef pinnedRef = SpringMemberRef::stack(*pinnedStack);
    controller().springState().setMembers({pinnedRef});
    controller().springState().pinnedMembers = {pinnedRef};
    NoteStack *closedMembers = registeredStack({QUuid::createUuid(), QUuid::createUuid()});

    EXPECT_TRUE(peek().isStackShowing(*collapsed));
    EXPECT_FALSE(peek().isStackShowing(*pinnedStack));
    EXPECT_FALSE(peek().isStackShowing(*closedMembers));
    EXPECT_TRUE(peek().isStackShowing(*piled));
    // An alpha of 0.01 counts as hidden although the windows are still visible to Qt. One member
    // back at 0.4 is enough for the whole stack to show again.
    windowOf(a).setAlphaValue(0.01);
    windowOf(b).setAlphaValue(0.01);
    EXPECT_FALSE(peek().isStackShowing(*piled)) << "faded to nothing";
    windowOf(b).setAlphaValue(0.4);
    EXPECT_TRUE(peek().isStackShowing(*piled));
    collapsed->bubblePanel->setAlpha(0.01);
    EXPECT_FALSE(peek().isStackShowing(*collapsed));
}

TEST_F(PeekAllNotesTest, TheKeyOverTheProgramHidesTheShowingNotesAndBringsThemBack)
{
    openABC();
    stackWindows({c, b, a});
    StackBubblePanel &bubble = noteBubble({700, 500});
    pressPeekKeyOverTheProgram();

    // No list is passed here: the toggle gathers the showing notes and the bubble itself.
    peek().togglePeekAll();
    EXPECT_EQ(peek().allZOrder, (QList<QUuid>{a.id, b.id, c.id}));
    scheduler.advanceSeconds(fadedOut);
    EXPECT_FALSE(windowOf(a).isVisible() || windowOf(b).isVisible() || windowOf(c).isVisible());
    EXPECT_FALSE(bubble.isVisible());

    peek().togglePeekAll();
    scheduler.advanceSeconds(fadedIn);
    for (const NoteRecord &record : {a, b, c})
        EXPECT_TRUE(shownAt(record, 1.0));
    EXPECT_TRUE(bubble.isVisible()) << "the bubbles come back with the notes";
}

TEST_F(PeekAllNotesTest, OverAnotherProgramTheArrangedNotesComeUpAndTheLastViewedTakesFocus)
{
    openABC();
    arrangeAsTheyStand({a, b, c});
    // Only c is out of sight, so only c has to fade in; a and b stay at full opacity throughout.
    windowOf(c).orderOut();
    const Date bViewed = store->lastViewedAt(b.id);
    const Date cViewed = store->lastViewedAt(c.id);
    // Moves the clock on, so that a viewing recorded by the toggle is later than the times read
    // above.
    scheduler.advanceSeconds(5);

    peek().togglePeekAll();
    EXPECT_EQ(peek().allNoteIDs, QSet<QUuid>{c.id}) << "only the hidden note fades in";
    EXPECT_TRUE(shownAt(a, 1.0));
    EXPECT_TRUE(shownAt(c, 0.0));
    scheduler.advanceSeconds(fadedIn);
    EXPECT_TRUE(shownAt(c, 1.0));
    EXPECT_GT(store->lastViewedAt(c.id), cViewed) << "viewed last, it is the one shown";
    EXPECT_EQ(store->lastViewedAt(b.id), bViewed);
}

TEST_F(PeekAllNotesTest, WithNothingShowingTheArrangedNotesComeUpAndFaintOnesAreRaisedUntilTheEnd)
{
    NoteRecord faint = a;
    faint.opacity = 0.3;
    open({faint, b});
    arrangeAsTheyStand({faint, b});
    windowOf(faint).orderOut();
    windowOf(b).orderOut();

    peek().togglePeekAll();
    EXPECT_EQ(peek().allNoteIDs, (QSet<QUuid>{faint.id, b.id}));
    EXPECT_EQ(stored(faint.id).opacity, PeekController::boostedOpacity);
    // Only notes that were raised are entered: b keeps its own opacity and is absent.
    EXPECT_EQ(peek().allOriginalOpacities, (QHash<QUuid, double>{{faint.id, 0.3}}));
    EXPECT_FALSE(store->suddenTerminationAllowed()) << "quitting writes 0.3 back first";
    EXPECT_EQ(stored(b.id).opacity, b.opacity);
    scheduler.advanceSeconds(fadedIn);
    // This is the window's fade alpha, which reaches 1 whatever opacity the note itself is stored
    // with.
    EXPECT_TRUE(shownAt(faint, 1.0));
    EXPECT_TRUE(shownAt(b, 1.0));

    // Ending the peek writes the stored 0.3 back and forgets it, so a later peek starts from the
    // note's own value.
    peek().togglePeekAll();
    EXPECT_EQ(stored(faint.id).opacity, 0.3);
    EXPECT_TRUE(peek().allOriginalOpacities.isEmpty());
}

TEST_F(PeekAllNotesTest, OfArrangedNotesViewedAtOneMomentTheFirstListedTakesFocus)
{
    openABC();
    arrangeAsTheyStand({a, b});
    // Both are recorded without time passing between them, which gives the tie that the assertion
    // below confirms.
    store->recordLastViewed(b.id);
    store->recordLastViewed(a.id);
    const Date viewed = store->lastViewedAt(a.id);
    ASSERT_EQ(store->lastViewedAt(b.id), viewed);
    // The order is asked of the controller, not assumed. c is open but not arranged, so it is
    // taken out before the first and last are compared.
    QList<QUuid> arranged = peek().peekCandidateNoteIDs();
    arranged.removeAll(c.id);
    ASSERT_EQ(arranged.size(), 2);
    scheduler.advanceSeconds(5);

    peek().togglePeekAll();
    EXPECT_GT(store->lastViewedAt(arranged.front()), viewed);
    EXPECT_EQ(store->lastViewedAt(arranged.back()), viewed);
}

TEST_F(PeekAllNotesTest, AStackTheHideTookAwayComesBackWithTheNotes)
{
    openABC();
    pressPeekKeyOverTheProgram();
    NoteStack &stack = *stackAt({{a.id, {100, 100, 330, 480}}, {b.id, {100, 130, 330, 480}}});
    scheduler.advanceSeconds(1);

    peek().togglePeekAll();
    // The stack's members are not listed as loose notes: the stack is tracked as peeked out as a
    // whole, and the second toggle has to undo both records.
    EXPECT_EQ(peek().allNoteIDs, QSet<QUuid>{c.id});
    EXPECT_TRUE(peek().isWholeStackPeekedOut(stack));
    scheduler.advanceSeconds(1);
    ASSERT_FALSE(windowOf(a).isVisible() || windowOf(b).isVisible() || windowOf(c).isVisible());

    peek().togglePeekAll();
    EXPECT_FALSE(peek().isWholeStackPeekedOut(stack));
    scheduler.advanceSeconds(1);
    for (const NoteRecord &record : {a, b, c})
        EXPECT_TRUE(shownAt(record, 1.0)) << record.text.toStdString();
}

TEST_F(PeekAllNotesTest, ANoteWhoseBubbleIsGoneIsLooseAgain)
{
    openABC();
    pressPeekKeyOverTheProgram();
    noteBubble({700, 500}, b.id);
    // Destroys the panel but leaves its entry in the table, which the assertion below confirms.
    // Whether a note is loose must therefore depend on a living panel and not on the entry alone.
    delete &noteBubble({760, 500}, c.id);
    ASSERT_TRUE(controller().bubbles.noteBubblePanels.contains(c.id));
    EXPECT_FALSE(peek().isLooseNote(b.id));
    EXPECT_TRUE(peek().isLooseNote(c.id));

    peek().togglePeekAll();
    // c is hidden with a although its table entry remains, while b, whose bubble still lives, is
    // left out.
    EXPECT_EQ(peek().allNoteIDs, (QSet<QUuid>{a.id, c.id})) << "the bubbled note is no loose note";
}
