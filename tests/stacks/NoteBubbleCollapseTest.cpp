/*
 * Exercises how an open note turns into a bubble, how that bubble is taken down and how a click
 * brings the window back. The tests open records through the fixture, drive the bubble calls, the
 * Spring services, the window manager or the title rail, and then read the maps in the bubble
 * registry that all of these share. One map holds the live panels, one the place a note's bubble
 * returns to, one the places reserved for expanded notes and one the wanted homes of bubbles that
 * had to stand elsewhere. A Spring is formed here only after its members have been collapsed,
 * because it is built from notes that already have bubbles.
 */
#include "FormedSpring.h"
#include "StacksFixture.h"
#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteTheme.h"
#include "model/appearance/StickyColor.h"
#include "stacks/NoteStack.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/peek/PeekController.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "windows/services/SpringServices.h"
#include "windows/titlecontrols/TitleRailCoordinator.h"
#include "windows/window/NoteWindow.h"

#include <QtTest/QSignalSpy>

using namespace Qt::StringLiterals;

// Collapsing notes into bubbles and taking the bubbles down, on the real controller and window
// manager; screens come from the fixture's layout, y upwards. The window's tuck into its
// bubble belongs to the fades: here the bubble's state is what counts.
class NoteBubbleCollapseTest : public StacksFixture
{
protected:
    // Two equal displays side by side, left over x 0 to 1440 and right over 1440 to 2880, so the x
    // of a bubble or window alone tells which one it is on. Only tests that set screens themselves
    // get both.
    const ScreenInfo left{{0, 0, 1440, 900}, {0, 0, 1440, 900}, u"L"_s};
    const ScreenInfo right{{1440, 0, 1440, 900}, {1440, 0, 1440, 900}, u"R"_s};

    NoteRecord first = note(u"first"_s, {200, 300, 300, 250});
    NoteRecord second = note(u"second"_s, {600, 300, 300, 250});

    // Gives null for a note without a bubble. A pointer taken here goes stale once the bubble is
    // discarded, so tests ask again after each new collapse.
    StackBubblePanel *panelOf(const QUuid &noteID)
    {
        return controller().bubbles.noteBubblePanels.value(noteID);
    }

    // Changes a copy of the current preferences and stores it whole, so the other settings keep
    // their values.
    void setSpringEnabled(bool on)
    {
        AppPreferences preferences = store->preferences();
        preferences.springEnabled = on;
        store->setPreferences(preferences);
    }

    // Another bubble's place, held as an expanded note's slot.
    void takePlace(Point origin)
    {
        // The random key belongs to no opened note, so the reservation counts as somebody else's
        // and several calls do not overwrite each other.
        controller().bubbles.expandedBubbleSlots.insert(QUuid::createUuid(),
                                                        {origin, std::nullopt});
    }
};

TEST_F(NoteBubbleCollapseTest, ACollapseMakesAHiddenBubbleAtTheFirstFreeSlot)
{
    openNotes({first});
    StackController &stacks = controller();
    QSignalSpy announced(&stacks, &StackController::announced);
    // Seeded far from the first free slot: the bubble must land at (16, 16) and not at (500, 500),
    // and the note's own reservation must be gone once it is a bubble again.
    stacks.bubbles.expandedBubbleSlots.insert(first.id, {{500, 500}, std::nullopt});
    // The counter runs on from whatever opening the note requested, so later checks compare with
    // this start value instead of a fixed number.
    const qint64 saves = stacks.persistence.scheduledSaveRequests;

    EXPECT_TRUE(stacks.stackBubbles().collapseNoteToBubble(first.id));
    StackBubblePanel *panel = panelOf(first.id);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(springServices().hasBubbleForNote(first.id));
    EXPECT_EQ(panel->origin(), Point(16, 16));
    EXPECT_EQ(stacks.bubbles.noteBubbleOrigins.value(first.id), Point(16, 16));
    EXPECT_FALSE(stacks.bubbles.expandedBubbleSlots.contains(first.id));
    EXPECT_FALSE(panel->isVisible()) << "the bubble waits for the window's tuck";
    EXPECT_EQ(panel->alpha(), 1);
    EXPECT_TRUE(panel->bubbleView().isNoteBubble());
    EXPECT_EQ(panel->bubbleView().bubbleTitle(), std::optional(u"first"_s));
    ASSERT_EQ(announced.size(), 1);
    EXPECT_EQ(announced.first().first().toString(), u"Note collapsed to bubble"_s);
    EXPECT_EQ(stacks.persistence.scheduledSaveRequests, saves + 1);

    // Once the window has gone in, the loose bubble shows where it stands.
    stacks.stackBubbles().presentLooseBubble(first.id);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->origin(), Point(16, 16));

    // A second collapse changes nothing, not even an expanded slot recorded meanwhile.
    stacks.bubbles.expandedBubbleSlots.insert(first.id, {{500, 500}, std::nullopt});
    stacks.stackBubbles().collapseNoteToBubble(first.id, Point(700, 700), false);
    EXPECT_EQ(panelOf(first.id), panel);
    EXPECT_EQ(panel->origin(), Point(16, 16));
    EXPECT_TRUE(stacks.bubbles.expandedBubbleSlots.contains(first.id));
    EXPECT_EQ(announced.size(), 1);
}

// Crowding is judged for each axis on its own, not by straight distance. A place 32.5 off on both
// axes is about 46 away and still crowds, while 32.6 on a single axis is already enough to reuse
// the remembered origin.
TEST_F(NoteBubbleCollapseTest, ARememberedOriginIsReusedUnlessABubbleCrowdsIt)
{
    struct Case
    {
        Point other;
        bool reused;
    };
    const Point remembered{400, 400};
    openNotes({first});
    StackController &stacks = controller();
    for (const Case &c : {Case{{400 + 32.5, 400 - 32.5}, false}, Case{{400 + 32.6, 400}, true},
                          Case{{400, 400 + 32.6}, true}, Case{{400 - 32.6, 400 + 32.6}, true}}) {
        SCOPED_TRACE(testing::Message() << c.other.x << ", " << c.other.y);
        // Each case starts clean, and the order matters: discarding also forgets the note's
        // origin, so the remembered one is written afterwards. Without clearing the slots, the
        // first case's place at (432.5, 367.5) would go on crowding (400, 400) in the cases after
        // it.
        springServices().discardNoteBubble(first.id);
        stacks.bubbles.expandedBubbleSlots.clear();
        stacks.bubbles.noteBubbleOrigins.insert(first.id, remembered);
        takePlace(c.other);
        stacks.stackBubbles().collapseNoteToBubble(first.id, std::nullopt, false);
        ASSERT_NE(panelOf(first.id), nullptr);
        // The taken places all lie near (400, 400), so the first slot at (16, 16) is free in every
        // case and is the fallback when the origin is refused.
        EXPECT_EQ(panelOf(first.id)->origin(), c.reused ? remembered : Point(16, 16));
    }
}

TEST_F(NoteBubbleCollapseTest, AnOffScreenOriginIsRememberedAsTheBubblesHome)
{
    openNotes({first});
    StackController &stacks = controller();
    // x 5000 is far outside the screen. The bubble stands at the first free slot, but both the
    // remembered origin and the displaced home keep (5000, 300), so the wish is not overwritten by
    // the makeshift place.
    stacks.stackBubbles().collapseNoteToBubble(first.id, Point(5000, 300), false);
    StackBubblePanel *panel = panelOf(first.id);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->origin(), Point(16, 16));
    EXPECT_EQ(stacks.bubbles.noteBubbleOrigins.value(first.id), Point(5000, 300));
    EXPECT_EQ(stacks.bubbles.displacedBubbleHomes.value(panel), Point(5000, 300));

    // An origin on screen stands as given; a taken one moves to a free slot.
    springServices().discardNoteBubble(first.id);
    takePlace({300, 300});
    // (310, 310) is only 10 away from the taken (300, 300) on each axis and therefore crowded.
    // This is a plain move to a free slot: unlike the off-screen case, it records no displaced
    // home.
    stacks.stackBubbles().collapseNoteToBubble(first.id, Point(310, 310), false);
    ASSERT_NE(panelOf(first.id), nullptr);
    EXPECT_EQ(panelOf(first.id)->origin(), Point(16, 16));
    EXPECT_FALSE(stacks.bubbles.displacedBubbleHomes.contains(panelOf(first.id)));
    springServices().discardNoteBubble(first.id);
    stacks.stackBubbles().collapseNoteToBubble(first.id, Point(700, 500), false);
    ASSERT_NE(panelOf(first.id), nullptr);
    EXPECT_EQ(panelOf(first.id)->origin(), Point(700, 500));

    // Without any screen the bubble wants (200, 200) and stands at the fallback corner.
    springServices().discardNoteBubble(first.id);
    // The origin has just been discarded and none is passed in, so with the screens gone too the
    // collapse has nothing but its own defaults. Wanted and actual place differ, and it is the
    // wanted one that is remembered.
    screens = {};
    stacks.stackBubbles().collapseNoteToBubble(first.id, std::nullopt, false);
    ASSERT_NE(panelOf(first.id), nullptr);
    EXPECT_EQ(panelOf(first.id)->origin(), Point(16, 16));
    EXPECT_EQ(stacks.bubbles.noteBubbleOrigins.value(first.id), Point(200, 200));
}

// A stacked note needs two things before it may become a bubble: it must be peeked out, and the
// Spring must be on. The test adds them one at a time and checks that the note stays in its stack
// until both hold.
TEST_F(NoteBubbleCollapseTest, StackMembersCollapseOnlyWhenPeekedOutWithTheSpringOn)
{
    const NoteRecord third = note(u"third"_s, {1000, 300, 300, 250});
    openNotes({first, second, third});
    StackController &stacks = controller();
    // Three members, so two remain after the first one leaves and the stack can still be found
    // under the same pointer.
    NoteStack *stack = stackAt({{first.id, {200, 300, 300, 250}},
                                {second.id, {200, 340, 300, 250}},
                                {third.id, {200, 380, 300, 250}}});

    // A member that is not peeked out never collapses by itself.
    stacks.stackBubbles().collapseNoteToBubble(second.id, std::nullopt, false);
    EXPECT_FALSE(springServices().hasBubbleForNote(second.id));

    // Marked as peeked out directly in the stack's list, without going through the peek itself.
    // With the Spring off this alone must change nothing.
    stack->peekedOutIDs.append(first.id);
    setSpringEnabled(false);
    stacks.stackBubbles().collapseNoteToBubble(first.id, std::nullopt, false);
    EXPECT_FALSE(springServices().hasBubbleForNote(first.id));
    EXPECT_EQ(stacks.stackHolding(first.id), stack);

    setSpringEnabled(true);
    stacks.stackBubbles().collapseNoteToBubble(first.id, std::nullopt, false);
    EXPECT_TRUE(springServices().hasBubbleForNote(first.id));
    // A successful collapse also takes the note out of its stack, so it is never a member and a
    // bubble at once.
    EXPECT_EQ(stacks.stackHolding(first.id), nullptr);
    EXPECT_EQ(stacks.stackHolding(second.id), stack);
}

// The first call names an id that no record has, the second a note whose window has been closed.
// Both must give up before writing anything: an origin left behind would steer a later collapse.
TEST_F(NoteBubbleCollapseTest, NothingCollapsesWithoutARecordOrAWindow)
{
    openNotes({first});
    StackController &stacks = controller();
    stacks.stackBubbles().collapseNoteToBubble(QUuid::createUuid(), std::nullopt, false);
    desktop->closeNote(first.id, false, false);
    stacks.stackBubbles().collapseNoteToBubble(first.id, std::nullopt, false);
    EXPECT_TRUE(stacks.bubbles.noteBubblePanels.isEmpty());
    EXPECT_TRUE(stacks.bubbles.noteBubbleOrigins.isEmpty());
}

// The place is kept as a share of the free room, which is the screen's size less the window's, and
// not as a share of the screen itself. That way a window touching an edge still touches it on the
// target.
TEST_F(NoteBubbleCollapseTest, AWindowMovesToAnotherScreenAtTheSameRelativePlace)
{
    // The screens differ in width and height, so a move that copied the offset without scaling
    // would show up on either axis.
    const ScreenInfo narrow{{0, 0, 700, 800}, {0, 0, 700, 800}, u"L"_s};
    const ScreenInfo wide{{700, 0, 1600, 900}, {700, 0, 1600, 900}, u"R"_s};
    screens = {{narrow, wide}, 0, {10, 10}};
    openNotes({first});
    StackController &stacks = controller();
    QWidget &window = *desktop->window(first.id);

    struct Case
    {
        Rect from;
        std::optional<ScreenInfo> target;
        Rect to;
    };
    // The narrow screen leaves 700 - 300 = 400 across and 800 - 250 = 550 up, so (100, 275) is
    // 0.25 along and 0.5 up. The wide one leaves 1300 and 650, which gives x 700 + 325 = 1025 and
    // y 325.
    const Case cases[] = {
        // A quarter of the room along, and half of it up.
        {{100, 275, 300, 250}, wide, {700 + 0.25 * 1300, 325, 300, 250}},
        // No target, or the window's own screen: it stays.
        {{175, 275, 300, 250}, std::nullopt, {175, 275, 300, 250}},
        {{175, 275, 300, 250}, narrow, {175, 275, 300, 250}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x() << " " << c.from.width());
        placeWindow(first.id, c.from);
        // Makes sure the window really took the starting frame. If it had been adjusted on
        // placing, the expected result would be worked out from the wrong place.
        ASSERT_EQ(desktop->noteWindowFrame(first.id), std::optional(c.from));
        stacks.stackBubbles().moveWindowToScreenKeepingPlace(window, c.target);
        EXPECT_EQ(desktop->noteWindowFrame(first.id), std::optional(c.to));
    }
    EXPECT_EQ(stacks.stackBubbles().screenForWindow(window), std::optional(narrow));
}

// With no free room across, the share along the x axis would be 0 / 0. The move must treat it as
// zero and put the window at the target's left edge, while the y axis still scales as usual.
TEST_F(NoteBubbleCollapseTest, AWindowAsWideAsItsScreenLandsAtTheTargetsLeftEdge)
{
    // Note windows stay narrower than their screen; a bubble fills this one.
    const ScreenInfo strip{{0, 0, 67.2, 800}, {0, 0, 67.2, 800}, u"L"_s};
    const ScreenInfo wide{{67.2, 0, 1600, 900}, {67.2, 0, 1600, 900}, u"R"_s};
    screens = {{strip, wide}, 0, {10, 10}};
    openNotes({first});
    StackController &stacks = controller();
    stacks.stackBubbles().collapseNoteToBubble(first.id, Point(0, 400), false);
    StackBubblePanel *panel = panelOf(first.id);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->origin(), Point(0, 400));
    // A bubble is 67.2 on each side, exactly the strip's width. Up the strip it has 800 - 67.2 =
    // 732.8 of room and stands at 400; on the wide screen the room is 832.8, so it lands at about
    // 454.6.
    stacks.stackBubbles().moveWindowToScreenKeepingPlace(*panel, wide);
    EXPECT_EQ(panel->origin(), Point(67.2, 400 / (800 - 67.2) * (900 - 67.2)));
    EXPECT_EQ(stacks.stackBubbles().screenForWindow(*panel), std::optional(wide));
}

// Covers the three sources of a bubble's colours: a plain paper, which has no ring, a listed
// theme, whose accent becomes the ring, and a custom colour, which wins over the theme the record
// also carries.
TEST_F(NoteBubbleCollapseTest, TheFaceFollowsTheNotesColours)
{
    NoteRecord paper = note(u"paper"_s, {200, 300, 300, 250});
    NoteRecord theme = note(u"theme"_s, {600, 300, 300, 250});
    NoteRecord customTheme = note(u"custom"_s, {1000, 300, 300, 250});
    // Whichever theme comes first will do, since the expected ring is looked up from the same
    // palette. The list must not be empty, as constFirst() needs an element.
    const StickyColor themeColor = StickyPalette::listedThemes().constFirst();
    theme.color = themeColor;
    customTheme.color = themeColor;
    // The leading space and the hash sign are deliberate. The expected colours are built from the
    // bare 3366CC, so the text has to be tidied before a theme is made from it.
    customTheme.customColorHex = u" #3366CC"_s;
    customTheme.isLocked = true;
    openNotes({paper, theme, customTheme});
    StackController &stacks = controller();
    for (const NoteRecord &record : {paper, theme, customTheme})
        stacks.stackBubbles().collapseNoteToBubble(record.id, std::nullopt, false);
    using ColorMath::colorFromHex;

    const StackBubbleLook::DiscState &paperLook = panelOf(paper.id)->bubbleView().look();
    EXPECT_EQ(paperLook.ringColor, std::nullopt);
    EXPECT_EQ(paperLook.gradientTop, colorFromHex(StickyPalette::topHex(StickyColor::Yellow)));
    EXPECT_EQ(paperLook.gradientBottom,
              colorFromHex(StickyPalette::bottomHex(StickyColor::Yellow)));
    EXPECT_EQ(paperLook.accent, colorFromHex(StickyPalette::textHex(StickyColor::Yellow)));
    EXPECT_FALSE(panelOf(paper.id)->bubbleView().isPillShown());

    EXPECT_EQ(panelOf(theme.id)->bubbleView().look().ringColor,
              colorFromHex(StickyPalette::accentHex(themeColor)));
    const StackBubbleView &custom = panelOf(customTheme.id)->bubbleView();
    EXPECT_EQ(custom.look().ringColor, std::nullopt);
    EXPECT_EQ(custom.look().gradientTop, colorFromHex(NoteTheme::fromCustomHex(u"3366CC").topHex));
    EXPECT_EQ(custom.look().accent, colorFromHex(NoteTheme::fromCustomHex(u"3366CC").textHex));
    EXPECT_TRUE(custom.isPillShown()) << "a locked note's bubble shows its lock";

    // Dark mode: a paper note's dark paper at both ends and its dark accent.
    AppPreferences preferences = store->preferences();
    // The bubbles already exist, so the change has to reach them through the preferences without a
    // new collapse. The checks follow directly, with no turn of the event loop in between.
    preferences.isDarkMode = true;
    store->setPreferences(preferences);
    const StackBubbleView &dark = panelOf(paper.id)->bubbleView();
    const Rgb darkPaper = colorFromHex(*StickyPalette::darkPaperHex(StickyColor::Yellow));
    EXPECT_TRUE(dark.theme().isDark);
    EXPECT_EQ(dark.look().gradientTop, darkPaper);
    EXPECT_EQ(dark.look().gradientBottom, darkPaper);
    EXPECT_EQ(dark.look().accent, colorFromHex(*StickyPalette::darkAccentHex(StickyColor::Yellow)));
}

// A note without a title shows the numbered one that depends on all notes in the store, which is
// why a second untitled note is opened beside it.
TEST_F(NoteBubbleCollapseTest, TheFaceFollowsTheRecordAndNamesWhatAPressDoes)
{
    NoteRecord untitled = note(u""_s, {200, 300, 300, 250});
    NoteRecord other = note(u""_s, {600, 300, 300, 250});
    openNotes({untitled, other});
    StackController &stacks = controller();
    stacks.stackBubbles().collapseNoteToBubble(untitled.id, std::nullopt, false);
    const StackBubbleView &view = panelOf(untitled.id)->bubbleView();
    EXPECT_EQ(view.bubbleTitle(), std::optional(untitled.numberedDisplayTitle(store->notes())));
    EXPECT_TRUE(view.bubbleTitle()->startsWith(u"Untitled"_s));
    // A loose bubble offers to expand the note. The label changes once the bubble belongs to a
    // Spring, where it reads "Open Note".
    EXPECT_EQ(view.composedAccessibilityLabel(), u"Expand Note"_s);

    store->updateNote(untitled.id, [](NoteRecord &record) { record.title = u"Renamed"_s; });
    // The new title arrives through the event loop and not within updateNote(), so the test waits
    // for it. The view must be the same one as before, since no new bubble is made.
    EXPECT_TRUE(
        processEventsUntil([&] { return view.bubbleTitle() == std::optional(u"Renamed"_s); }));
}

// Three ways to give up a bubble or its place, with different memories: removing keeps the origin
// for the next collapse, while discarding and releasing an expanded slot erase it.
TEST_F(NoteBubbleCollapseTest, RemovingKeepsThePlaceWhileDiscardAndReleaseForgetIt)
{
    openNotes({first});
    StackController &stacks = controller();
    stacks.stackBubbles().collapseNoteToBubble(first.id, Point(400, 400), false);
    QPointer<StackBubblePanel> panel = panelOf(first.id);
    // Set by hand, as if the note were being peeked at, to show that taking the bubble down also
    // clears a peek that points to it.
    stacks.peek().peekedBubbledNoteID = first.id;

    // Off as a note joins a stack: no gap closes and nothing is saved.
    qint64 saves = stacks.persistence.scheduledSaveRequests;
    // With false as the second argument no save is requested. The later call with true there does
    // request one.
    springServices().removeNoteBubble(first.id, false, true);
    EXPECT_FALSE(springServices().hasBubbleForNote(first.id));
    EXPECT_EQ(stacks.peek().peekedBubbledNoteID, std::nullopt);
    EXPECT_EQ(stacks.persistence.scheduledSaveRequests, saves);
    // An object handed to deleteLater() lives until its deferred delete event is delivered, so the
    // event is sent here before the guarded pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(panel.isNull()) << "nothing else keeps the bubble's window";
    stacks.stackBubbles().collapseNoteToBubble(first.id, std::nullopt, false);
    ASSERT_NE(panelOf(first.id), nullptr);
    EXPECT_EQ(panelOf(first.id)->origin(), Point(400, 400)) << "back where it stood";

    saves = stacks.persistence.scheduledSaveRequests;
    springServices().removeNoteBubble(first.id, true, false);
    EXPECT_GT(stacks.persistence.scheduledSaveRequests, saves);

    stacks.stackBubbles().collapseNoteToBubble(first.id, std::nullopt, false);
    springServices().discardNoteBubble(first.id);
    EXPECT_FALSE(springServices().hasBubbleForNote(first.id));
    EXPECT_FALSE(stacks.bubbles.noteBubbleOrigins.contains(first.id));
    stacks.stackBubbles().collapseNoteToBubble(first.id, std::nullopt, false);
    // The earlier (400, 400) has been forgotten, so the bubble starts over at the first free slot.
    EXPECT_EQ(panelOf(first.id)->origin(), Point(16, 16));

    // An expanded bubble's place, given up as its window closes.
    springServices().removeNoteBubble(first.id, true, true);
    // The removal above left the origin in place, so the release has both a slot and an origin to
    // drop. It requests one save for the two together, and a second release, finding no slot,
    // requests none.
    stacks.bubbles.expandedBubbleSlots.insert(first.id, {{16, 16}, std::nullopt});
    saves = stacks.persistence.scheduledSaveRequests;
    springServices().releaseExpandedBubbleSlot(first.id);
    EXPECT_FALSE(stacks.bubbles.expandedBubbleSlots.contains(first.id));
    EXPECT_FALSE(stacks.bubbles.noteBubbleOrigins.contains(first.id));
    EXPECT_EQ(stacks.persistence.scheduledSaveRequests, saves + 1);
    springServices().releaseExpandedBubbleSlot(first.id);
    EXPECT_EQ(stacks.persistence.scheduledSaveRequests, saves + 1) << "nothing left to give up";
}

// An ordinary removal must pass over a Spring member, or the Spring would lose it whenever its
// window opens. Discarding still works and takes the note out of the Spring as well.
TEST_F(NoteBubbleCollapseTest, ASpringMemberKeepsItsBubbleUnlessForced)
{
    openNotes({first});
    StackController &stacks = controller();
    stacks.stackBubbles().collapseNoteToBubble(first.id, Point(400, 400), false);
    const FormedSpring spring(stacks, scheduler, {SpringMemberRef::note(first.id)});
    EXPECT_TRUE(springServices().isNoteInSpring(first.id));
    EXPECT_EQ(stacks.springDock().liveSpringMemberCount(), 1);
    StackBubblePanel *panel = panelOf(first.id);

    springServices().removeNoteBubble(first.id, true, false);
    EXPECT_EQ(panelOf(first.id), panel);
    // Membership leaves the remembered loose place untouched, so the note can return to (400, 400)
    // later.
    EXPECT_EQ(stacks.bubbles.noteBubbleOrigins.value(first.id), Point(400, 400));
    EXPECT_TRUE(springServices().isNoteInSpring(first.id));
    EXPECT_EQ(panel->bubbleView().composedAccessibilityLabel(), u"Open Note"_s);

    // Without its bubble it is no member; the last one gone, the Spring dissolves.
    springServices().discardNoteBubble(first.id);
    EXPECT_FALSE(springServices().isNoteInSpring(first.id));
    EXPECT_TRUE(stacks.springState().members().isEmpty());
    EXPECT_FALSE(stacks.springState().exists());
}

// Here the bubbles are never removed directly: opening or closing a window in the window manager
// has to do it. Opening keeps the origin for the next collapse, whereas closing gives up the
// reserved slot and the origin with it.
TEST_F(NoteBubbleCollapseTest, TheWindowManagerTakesBubblesDownWithTheirWindows)
{
    openNotes({first, second});
    StackController &stacks = controller();
    stacks.stackBubbles().collapseNoteToBubble(first.id, Point(400, 400), false);
    desktop->openNoteWindow(first.id, false, false, false);
    EXPECT_FALSE(springServices().hasBubbleForNote(first.id))
        << "shown again, it is out of its bubble";
    EXPECT_EQ(stacks.bubbles.noteBubbleOrigins.value(first.id), Point(400, 400));

    stacks.stackBubbles().collapseNoteToBubble(second.id, std::nullopt, false);
    // Recreates the state of an expanded note by hand, because opening the window directly, as
    // above, goes past the expand call that would reserve the place.
    stacks.bubbles.expandedBubbleSlots.insert(first.id, {{400, 400}, std::nullopt});
    desktop->closeNote(second.id, false, false);
    EXPECT_FALSE(springServices().hasBubbleForNote(second.id));
    desktop->closeNote(first.id, false, false);
    EXPECT_FALSE(stacks.bubbles.expandedBubbleSlots.contains(first.id));
    EXPECT_FALSE(stacks.bubbles.noteBubbleOrigins.contains(first.id));
}

// Goes through the chip's own handler, so it checks the whole way from the title rail to the
// bubble and not just the collapse call.
TEST_F(NoteBubbleCollapseTest, TheTitleRailsCollapseChipMakesABubble)
{
    openNotes({first});
    setSpringEnabled(true);
    TitleRailCoordinator *rail = desktop->titleRail(first.id);
    ASSERT_NE(rail, nullptr);
    rail->collapseChipPressed();
    EXPECT_TRUE(springServices().hasBubbleForNote(first.id));
}

TEST_F(NoteBubbleCollapseTest, AnOpenSpringMembersCollapseChipSendsItsWindowBackIntoItsBubble)
{
    openNotes({first});
    setSpringEnabled(true);
    StackController &stacks = controller();
    // With reduced motion reported, the state can be checked straight after the press, without
    // advancing the scheduler for a flight.
    setFlightsReduceMotion([] { return true; });
    stacks.stackBubbles().collapseNoteToBubble(first.id, Point(400, 400), false);
    const FormedSpring spring(stacks, scheduler, {SpringMemberRef::note(first.id)});
    // Read after the Spring is formed, so the later comparison is with the bubble's place as a
    // member and not with the (400, 400) it was given when loose.
    const Point slot = panelOf(first.id)->origin();
    stacks.stackBubbles().expandBubbledNote(first.id);
    ASSERT_TRUE(noteWindowExposed(first.id));

    TitleRailCoordinator *rail = desktop->titleRail(first.id);
    ASSERT_NE(rail, nullptr);
    // The member already has a bubble, so the press must not make a second one. It hides the
    // window, ends the peek and leaves bubble, place and membership alone.
    rail->collapseChipPressed();
    EXPECT_FALSE(stacks.stackBubbles().isNoteWindowShowing(first.id));
    EXPECT_EQ(stacks.peek().peekedBubbledNoteID, std::nullopt);
    ASSERT_NE(panelOf(first.id), nullptr) << "the member keeps its bubble";
    EXPECT_EQ(panelOf(first.id)->origin(), slot);
    EXPECT_TRUE(stacks.springDock().isSpringMember(SpringMemberRef::note(first.id)));
}

TEST_F(NoteBubbleCollapseTest, ExpandingABubbledNoteShowsItsWindowOnTheBubblesScreen)
{
    screens = {{left, right}, 0, {10, 10}};
    openNotes({first, second});
    StackController &stacks = controller();
    // x 1600 lies on the right display while the note's window was opened at x 200 on the left
    // one. The window must follow the bubble and not its own last place.
    stacks.stackBubbles().collapseNoteToBubble(first.id, Point(1600, 400), false);
    const FormedSpring spring(stacks, scheduler, {SpringMemberRef::note(first.id)});
    QSignalSpy announced(&stacks, &StackController::announced);

    stacks.stackBubbles().expandBubbledNote(first.id);
    EXPECT_EQ(stacks.peek().peekedBubbledNoteID, std::optional(first.id));
    EXPECT_TRUE(springServices().hasBubbleForNote(first.id)) << "a Spring member keeps its bubble";
    const std::optional<Rect> frame = desktop->noteWindowFrame(first.id);
    ASSERT_TRUE(frame);
    // The window's centre decides, so the test does not depend on the exact frame chosen there.
    EXPECT_TRUE(right.frame.contains({frame->midX(), frame->midY()}));
    ASSERT_FALSE(announced.isEmpty());
    EXPECT_EQ(announced.last().first().toString(), u"Note expanded"_s);
    EXPECT_EQ(stacks.peek().lastBubbleInteractionTarget,
              std::optional(BubblePeekTarget::note(first.id)));

    // A bubble whose record has gone is taken down instead.
    stacks.stackBubbles().collapseNoteToBubble(second.id, std::nullopt, false);
    // Only the record goes, and the bubble is still registered when the click comes. Expanding has
    // to notice the missing record and clean up instead of opening a window.
    store->deleteNote(second.id, false);
    stacks.stackBubbles().expandBubbledNote(second.id);
    EXPECT_FALSE(springServices().hasBubbleForNote(second.id));
}

// Whether a click shows or hides depends on the last bubble clicked, not just on whether the
// window is visible. The clicks run first, second, first, first, and only the last one repeats its
// predecessor and hides the window.
TEST_F(NoteBubbleCollapseTest, ASecondClickOnTheSameSpringBubbleSendsItsWindowBack)
{
    screens = {{left, right}, 0, {10, 10}};
    openNotes({first, second});
    StackController &stacks = controller();
    setFlightsReduceMotion([] { return true; });
    stacks.stackBubbles().collapseNoteToBubble(first.id, Point(400, 400), false);
    stacks.stackBubbles().collapseNoteToBubble(second.id, Point(600, 400), false);
    const FormedSpring spring(stacks, scheduler,
                              {SpringMemberRef::note(first.id), SpringMemberRef::note(second.id)});

    stacks.stackBubbles().expandBubbledNote(first.id);
    // The window has to be really on screen before the next click, or that click would find
    // nothing showing to act on.
    ASSERT_TRUE(noteWindowExposed(first.id));
    ASSERT_TRUE(stacks.stackBubbles().isNoteWindowShowing(first.id));

    // A click on another bubble in between: the next click on this one shows, not hides.
    stacks.stackBubbles().expandBubbledNote(second.id);
    ASSERT_TRUE(noteWindowExposed(second.id));
    stacks.stackBubbles().expandBubbledNote(first.id);
    EXPECT_TRUE(stacks.stackBubbles().isNoteWindowShowing(first.id));
    EXPECT_EQ(stacks.peek().peekedBubbledNoteID, std::optional(first.id));

    stacks.stackBubbles().expandBubbledNote(first.id);
    EXPECT_FALSE(stacks.stackBubbles().isNoteWindowShowing(first.id));
    EXPECT_EQ(stacks.peek().peekedBubbledNoteID, std::nullopt);
    EXPECT_TRUE(springServices().hasBubbleForNote(first.id))
        << "the window went back into its bubble";
}

// The bubble stands on the right display, but opening the window directly brings it up on the left
// one. A click then neither hides it nor leaves it there: the note is entered for a handoff
// between displays and becomes the peeked one, with its bubble kept.
TEST_F(NoteBubbleCollapseTest, ASpringMembersWindowOnAnotherDisplayIsHandedToTheBubbles)
{
    screens = {{left, right}, 0, {10, 10}};
    openNotes({first});
    StackController &stacks = controller();
    stacks.stackBubbles().collapseNoteToBubble(first.id, Point(1600, 400), false);
    const FormedSpring spring(stacks, scheduler, {SpringMemberRef::note(first.id)});
    desktop->openNoteWindow(first.id, false, false, false);
    ASSERT_TRUE(noteWindowExposed(first.id));
    ASSERT_EQ(stacks.stackBubbles().screenForWindow(*desktop->window(first.id)),
              std::optional(left));

    stacks.stackBubbles().expandBubbledNote(first.id);
    EXPECT_TRUE(stacks.bubbles.bubbleDisplayHandoffGenerations.contains(first.id));
    EXPECT_EQ(stacks.peek().peekedBubbledNoteID, std::optional(first.id));
    EXPECT_TRUE(springServices().hasBubbleForNote(first.id));
}
