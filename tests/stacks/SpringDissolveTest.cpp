/*
 * Checks what is left when a Spring ends: its members back as windows and piles, its flags
 * cleared, its anchor deleted and the fan bubble's stored place updated. The dissolve tests wrap
 * collapsed members or a fan bubble in a FormedSpring, set flags on the SpringController and call
 * dissolveSpring(). Counters and weak pointers are taken before the call, since the call changes
 * or deletes what they describe. Deletion is deferred, so letDeletionsRun() has to come before a
 * check that a panel is gone.
 */
#include "FormedSpring.h"
#include "NoteBubbleFixture.h"
#include "StackFanBubbleFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/peek/PeekController.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"
#include "windows/fan/FanBubbleHost.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// Dissolving the Spring on the real controller and window manager: the loose note collapsed
// into a bubble and the pile collapsed into one, both docked, come back expanded; the fan
// bubble's remembered place follows the way the Spring ended.

class SpringDissolveTest : public NoteBubbleFixture
{
protected:
    void SetUp() override
    {
        NoteBubbleFixture::SetUp();
        startBubbles();
    }

    // The loose note's bubble, its window out of sight, the remove button on the right.
    SpringMemberRef collapsedLooseNote()
    {
        orderWindowOut(loose.id);
        // Both helpers start with the button on the right, so that finding it on the left later
        // proves the dissolve moved it.
        bubbleFor(loose.id, {400, 120})->bubbleView().configureRemoveX(true, false);
        return SpringMemberRef::note(loose.id);
    }

    // The pile collapsed behind a bubble of its own.
    SpringMemberRef collapsedPile()
    {
        StackController &stacks = controller();
        stacks.stackBubbles().collapseStack(*stack, false);
        auto *panel = new StackBubblePanel(
            StackBubbleView::makeStackBubble(stacks.bubbleViewOwner(), *stack, scheduler));
        panels.append(panel);
        panel->setOrigin({400, 200});
        panel->bubbleView().configureRemoveX(true, false);
        stack->bubblePanel = panel;
        return SpringMemberRef::stack(*stack);
    }
};

TEST_F(SpringDissolveTest, EveryMemberComesBackExpandedWithoutItsRemoveButton)
{
    StackController &stacks = controller();
    // Until the initial restore has finished a dissolve makes no announcement, and the check on
    // `announced` would fail.
    stacks.persistence.hasFinishedInitialRestore = true;
    const SpringMemberRef note = collapsedLooseNote();
    const SpringMemberRef pile = collapsedPile();
    // Held from before the dissolve, because the stack may let go of its bubble when it expands
    // and the button checks need this very panel.
    const QPointer<StackBubblePanel> pileBubble = stack->bubblePanel;
    const FormedSpring formed(stacks, scheduler, {note, pile});
    const QPointer<FanBubblePanel> anchor(&formed.anchor());
    SpringController &spring = stacks.springState();
    spring.isCollapsed = true;
    spring.membersArranged = true;
    spring.fanArrangedOrigin = Point(50, 50);
    spring.pinnedMembers = {pile};
    // Both counters are compared for growth only, so the dissolve may raise them by more than one.
    const quint64 generation = spring.motionGeneration;
    const qint64 saves = stacks.persistence.scheduledSaveRequests;

    stacks.springDock().dissolveSpring(true);
    EXPECT_FALSE(spring.exists());
    EXPECT_TRUE(spring.members().isEmpty());
    EXPECT_TRUE(spring.pinnedMembers.isEmpty());
    EXPECT_FALSE(spring.isCollapsed);
    EXPECT_FALSE(spring.membersArranged);
    EXPECT_FALSE(spring.fanArrangedOrigin);
    EXPECT_GT(spring.motionGeneration, generation) << "the old column's motion is stale";
    EXPECT_GT(stacks.persistence.scheduledSaveRequests, saves);
    EXPECT_TRUE(announced.contains(u"Spring dissolved"_s));

    // The note is a window again, the pile a pile.
    EXPECT_FALSE(stacks.bubbles.noteBubblePanels.contains(loose.id));
    EXPECT_TRUE(waitUntilExposed(*desktop->windowWidget(loose.id)));
    EXPECT_FALSE(stack->isCollapsed);
    ASSERT_TRUE(pileBubble);
    EXPECT_DOUBLE_EQ(pileBubble->bubbleView().removeXButton().frame.x(), 0.5)
        << "the button back on the left, where a bubble outside the Spring keeps it";
    EXPECT_EQ(pileBubble->bubbleView().removeXButton().alpha, 0);

    // The QPointer turns null only once the deferred deletion has run. `formed` is still in scope
    // here, so it is the dissolve that deletes the anchor and not the end of the helper.
    letDeletionsRun();
    EXPECT_FALSE(anchor) << "the anchor goes with the Spring";
}

TEST_F(SpringDissolveTest, TheLaunchRestoreDissolvesSilentlyAndWithoutASpringNothingHappens)
{
    StackController &stacks = controller();
    stacks.persistence.hasFinishedInitialRestore = false;
    {
        // The inner scope ends the helper before the second half, which needs a controller without
        // a Spring.
        const FormedSpring formed(stacks, scheduler, {collapsedLooseNote()});
        stacks.springDock().dissolveSpring(true);
        EXPECT_FALSE(stacks.springState().exists());
    }
    EXPECT_FALSE(announced.contains(u"Spring dissolved"_s));
    EXPECT_FALSE(stacks.bubbles.noteBubblePanels.contains(loose.id)) << "the note still expands";

    stacks.persistence.hasFinishedInitialRestore = true;
    // Equal counters afterwards show that a call without a Spring makes no running motion stale
    // and asks for no save.
    const quint64 generation = stacks.springState().motionGeneration;
    const qint64 saves = stacks.persistence.scheduledSaveRequests;
    stacks.springDock().dissolveSpring(true);
    EXPECT_EQ(stacks.springState().motionGeneration, generation);
    EXPECT_EQ(stacks.persistence.scheduledSaveRequests, saves);
    EXPECT_FALSE(announced.contains(u"Spring dissolved"_s));
}

// Switching the Spring off removes every bubble; a collapsed pile's bubble closes the pile.
TEST_F(SpringDissolveTest, RemovingAPilesBubbleClosesThePileAndKeepsItsNotesAndSavedEntry)
{
    StackController &stacks = controller();
    collapsedPile();
    // No Spring is formed here, so removeBubble() has to manage with the stack alone. The id and
    // the notes are copied first, because the call takes the stack out of the live ones and
    // `stack` must not be read after it.
    const QUuid stackID = stack->id;
    const QPointer<StackBubblePanel> bubble = stack->bubblePanel;
    const QList<QUuid> memberIDs = stack->orderedNoteIDs;

    stacks.springDock().removeBubble(SpringMemberRef::stack(*stack));
    letDeletionsRun();
    EXPECT_FALSE(bubble);
    EXPECT_FALSE(stacks.liveStack(stackID));
    ASSERT_TRUE(stacks.peek().lastClosedStack);
    EXPECT_EQ(stacks.peek().lastClosedStack->stackID, stackID);
    EXPECT_TRUE(stacks.savedStacks.entryWithID(stackID));
    // Closing is not deleting: the notes have no windows any more but stay in the store, so the
    // saved entry still refers to notes that exist.
    for (const QUuid &noteID : memberIDs) {
        EXPECT_FALSE(hasWindow(noteID));
        EXPECT_TRUE(store->noteByID(noteID));
    }
    EXPECT_FALSE(stacks.springState().dissolveKeepsFanInPlace);
}

// Builds on the base that launches with a fan bubble, whose storedOrigins shows the writes of its
// place.
class SpringDissolveFanTest : public StackFanBubbleFixture
{
protected:
    void SetUp() override
    {
        StackFanBubbleFixture::SetUp();
        launchWithFanBubble();
    }
};

// The fan bubble leaves the Spring for where it stands or its corner, stored as one change.
TEST_F(SpringDissolveFanTest, TheFanBubblesPlaceFollowsHowTheSpringEnded)
{
    // `stored` lists the writes expected from the dissolve. {standing} is one write of the current
    // place, {nullopt} one write that clears the stored place, and {} no write at all. Keeping the
    // bubble in place takes all three flags: the teardown case has the other two set and still
    // stores nothing.
    struct Case
    {
        const char *name;
        bool keepsInPlace;
        bool restoreFanBubble;
        bool includesFan;
        QList<std::optional<Point>> stored;
    };
    const Point standing{300, 200};
    const Point corner{900, 40};
    const Case cases[] = {
        {"removing a bubble keeps it in place", true, true, true, {standing}},
        {"otherwise it goes to its corner", false, true, true, {std::nullopt}},
        {"the window manager's teardown", true, false, true, {}},
        {"a Spring without the fan bubble", true, true, false, {}},
    };
    for (const Case &c : cases) {
        desktop->room<FanBubbleHost>().storeFanBubbleOrigin(corner);
        showFanBubble();
        ASSERT_TRUE(fan) << c.name;
        fan->setOrigin(standing);
        // Storing the corner and moving the bubble may have added entries, so the list is emptied
        // after both and just before the Spring forms.
        storedOrigins.clear();
        {
            const FormedSpring formed(controller(), scheduler, {});
            SpringController &spring = controller().springState();
            spring.includesFan = c.includesFan;
            spring.dissolveKeepsFanInPlace = c.keepsInPlace;
            controller().springDock().dissolveSpring(c.restoreFanBubble);
            EXPECT_FALSE(spring.includesFan) << c.name;
            // The cases share one controller, so the flag is put back by hand before the next one.
            spring.dissolveKeepsFanInPlace = false;
        }
        EXPECT_EQ(storedOrigins, c.stored) << c.name;
    }
}
