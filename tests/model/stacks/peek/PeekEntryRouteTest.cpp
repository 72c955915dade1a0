/*
 * Checks the table that turns an entry (toggle, keeping a drag, or reveal) and a set of facts
 * about a note into a route: the action to take and the flags handed on with it. The facts are
 * built up from a few base states, and each case changes what it needs, so neighbouring cases show
 * which fact tips the decision. The route is computed from these values alone; no window is
 * opened.
 */
#include "model/stacks/peek/PeekEntryRoute.h"

#include <QtCore/QList>
#include <functional>
#include <gtest/gtest.h>

using namespace PeekEntryRoute;

namespace {

struct RouteCase
{
    const char *name;
    Entry entry;
    Facts facts;
    Route expected;
};

// A loose note whose window shows on the desktop in view.
Facts showingLoose()
{
    Facts facts;
    // Visible and showing are separate facts: a window faded to nothing is still visible here but
    // no longer showing. The program being in front and the force flag stay at their defaults.
    facts.windowVisible = true;
    facts.windowShowing = true;
    return facts;
}

// Takes the facts by value and returns the changed copy, so a base state can be reused by later
// cases.
Facts with(Facts facts, const std::function<void(Facts &)> &change)
{
    change(facts);
    return facts;
}

// After the action, the flags read in order: at once instead of animated, from the bubble, raised.
// For ExpandStack two more follow: activating, and falling back to the pointer's place.
constexpr Route showActivating{Action::ShowSingleNote, false, false, true};
constexpr Route hideLoose{Action::HideLooseNote};

} // namespace

TEST(PeekEntryRouteTest, TheToggleHidesALooseNoteOnlyWhileTheProgramIsInFrontOrWhenForced)
{
    const QList<RouteCase> cases = {
        {"another program in front: shown, not hidden", Entry::Toggle, showingLoose(),
         showActivating},
        {"the program in front: hidden", Entry::Toggle,
         with(showingLoose(), [](Facts &f) { f.appWasActive = true; }), hideLoose},
        {"forced from another program: hidden", Entry::Toggle,
         with(showingLoose(), [](Facts &f) { f.force = true; }), hideLoose},
        {"pressed again during the fade: back", Entry::Toggle,
         with(showingLoose(),
              [](Facts &f) {
                  f.force = true;
                  // Force alone would hide the note, as the case before shows; a hide already
                  // under way turns the same press into a show.
                  f.hideUnderWay = true;
              }),
         showActivating},
        {"faded to nothing: shown", Entry::Toggle,
         with(showingLoose(),
              [](Facts &f) {
                  f.appWasActive = true;
                  // With the program in front a showing note would be hidden, so the faded window
                  // is what makes this a show.
                  f.windowShowing = false;
              }),
         showActivating},
        {"no window: shown", Entry::Toggle, with(Facts(), [](Facts &f) { f.force = true; }),
         showActivating},
    };
    for (const RouteCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(route(c.entry, c.facts), c.expected);
    }
}

TEST(PeekEntryRouteTest, TheThreeEntriesWeighTheSameThingsAndHandOnDifferentPresentations)
{
    const Facts bubbled = with(showingLoose(), [](Facts &f) { f.hasBubble = true; });
    // Both facts are set because the toggle hides a bubble peek when the note came from its bubble
    // and the program is in front. The held and reveal entries get the same facts and still show
    // the note.
    const Facts shownFromBubble = with(bubbled, [](Facts &f) {
        f.shownFromBubble = true;
        f.appWasActive = true;
    });
    // Starts from bare facts, so the stack's state is enough to choose the expansion without a
    // visible window.
    const Facts collapsed = with(Facts(), [](Facts &f) { f.stack = StackKind::Collapsed; });
    const Facts expanded = with(showingLoose(), [](Facts &f) {
        f.stack = StackKind::Expanded;
        f.appWasActive = true;
    });
    const Facts closedGone = with(Facts(), [](Facts &f) { f.inClosedStackOnly = true; });
    // Visible is enough for the toggle and the reveal to treat the note as loose; the held entry
    // reopens the closed stack all the same.
    const Facts closedStillVisible = with(closedGone, [](Facts &f) { f.windowVisible = true; });
    // A closed stack's member that another stack took in is that stack's member.
    const Facts member = with(expanded, [](Facts &f) { f.inClosedStackOnly = false; });

    // The cases also fix the precedence: a live stack outranks the closed one, and an expanded
    // stack toggles as a whole whether or not the program was in front. The held and reveal
    // entries never hide, even given facts on which the toggle would.
    const QList<RouteCase> cases = {
        {"toggle: a bubbled note shows from its bubble, raised",
         Entry::Toggle,
         bubbled,
         {Action::ShowSingleNote, false, true, true}},
        {"toggle: shown from its bubble and in front: the bubble peek hides",
         Entry::Toggle,
         shownFromBubble,
         {Action::HideBubblePeek}},
        {"toggle: ... but faded to nothing: shown again",
         Entry::Toggle,
         with(shownFromBubble, [](Facts &f) { f.windowShowing = false; }),
         {Action::ShowSingleNote, false, true, true}},
        {"held: the bubbled note at once, raised",
         Entry::KeepingDrag,
         shownFromBubble,
         {Action::ShowSingleNote, true, true, true}},
        {"reveal: the bubbled note animated, never raised",
         Entry::Reveal,
         shownFromBubble,
         {Action::ShowSingleNote, false, true, false}},
        {"toggle: a collapsed stack expands on its bubble's screen",
         Entry::Toggle,
         collapsed,
         {Action::ExpandStack, false, false, false, true, false}},
        {"held: expands without activating, else under the pointer",
         Entry::KeepingDrag,
         collapsed,
         {Action::ExpandStack, false, false, false, false, true}},
        {"reveal: expands activating",
         Entry::Reveal,
         collapsed,
         {Action::ExpandStack, false, false, false, true, false}},
        {"toggle: an expanded stack toggles", Entry::Toggle, expanded, {Action::ToggleWholeStack}},
        {"toggle: ... also from another program",
         Entry::Toggle,
         with(expanded, [](Facts &f) { f.appWasActive = false; }),
         {Action::ToggleWholeStack}},
        {"held: an expanded stack shows at once",
         Entry::KeepingDrag,
         expanded,
         {Action::ShowWholeStack, true}},
        {"reveal: an expanded stack shows animated",
         Entry::Reveal,
         expanded,
         {Action::ShowWholeStack, false}},
        {"in a live stack: the closed one plays no part",
         Entry::KeepingDrag,
         member,
         {Action::ShowWholeStack, true}},
        {"toggle: closed and gone: reopened",
         Entry::Toggle,
         closedGone,
         {Action::ReopenClosedStack, false}},
        {"toggle: closed but still visible: the loose note", Entry::Toggle, closedStillVisible,
         showActivating},
        {"held: closed, even still visible: reopened at once",
         Entry::KeepingDrag,
         closedStillVisible,
         {Action::ReopenClosedStack, true}},
        {"reveal: closed but still visible: the loose note, not raised",
         Entry::Reveal,
         closedStillVisible,
         {Action::ShowSingleNote, false, false, false}},
        {"held: a showing loose note is shown, never hidden",
         Entry::KeepingDrag,
         with(showingLoose(), [](Facts &f) { f.appWasActive = true; }),
         {Action::ShowSingleNote, true, false, true}},
        {"reveal: a showing loose note is shown, never hidden",
         Entry::Reveal,
         with(showingLoose(), [](Facts &f) { f.appWasActive = true; }),
         {Action::ShowSingleNote, false, false, false}},
    };
    for (const RouteCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(route(c.entry, c.facts), c.expected);
    }
}
