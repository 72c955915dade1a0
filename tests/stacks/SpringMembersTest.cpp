/*
 * Checks how member refs of the Spring are resolved to bubbles, and how asking whether the Spring
 * is shown also cleans its member list. Each test sets up loose notes, stacks and replaced stack
 * objects, hands refs to them to the Spring, then queries the dock and reads the controller's
 * state back. Members, pins and the motion generation are shared state that a query may change, so
 * the order of queries and snapshots matters.
 */
#include "BubblesFixture.h"
#include "FormedSpring.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/spring/SpringController.h"
#include "stacks/spring/dock/SpringDock.h"

#include <gtest/gtest.h>

// The Spring's members in their live form, and the pruning of the ones that went stale, on the
// real controller with bubbles registered as a collapse leaves them.
namespace {

class SpringMembersTest : public BubblesFixture
{
protected:
    void SetUp() override
    {
        BubblesFixture::SetUp();
        startStacks();
    }

    // A stack object of the member's id that replaced it, registered with a bubble of its own.
    NoteStack &replacement(const NoteStack &old, Point origin)
    {
        // The new object takes the old id and note order, so a ref made from the old object has
        // the same identity as one made from the new. The order is copied before registering, so
        // the controller receives a complete stack.
        auto *stack = new NoteStack(old.id, desktop->windowsForStacks(), &controller());
        stack->orderedNoteIDs = old.orderedNoteIDs;
        controller().registerStack(stack);
        stackBubble(*stack, origin);
        return *stack;
    }

    SpringController &spring() { return controller().springState(); }
};

} // namespace

TEST_F(SpringMembersTest, ARefIsLiveWhileItResolvesToABubbleOfItsOwn)
{
    StackController &stacks = controller();
    const QUuid loose = QUuid::createUuid();
    const QUuid stacked = QUuid::createUuid();
    const QUuid gone = QUuid::createUuid();
    StackBubblePanel &looseBubble = noteBubble({100, 100}, loose);
    // This stack is registered but gets no bubble, so it serves two rows: a ref to the stack
    // itself is not live, and neither is a ref to the note it holds, although that note still has
    // a bubble.
    NoteStack *holding = registeredStack({stacked, QUuid::createUuid()});
    // Left behind while its note joined the stack.
    StackBubblePanel &stackedBubble = noteBubble({200, 100}, stacked);
    NoteStack *bubbled = registeredStack({QUuid::createUuid(), QUuid::createUuid()});
    StackBubblePanel &bubbledPanel = stackBubble(*bubbled, {300, 100});
    bubbled->isCollapsed = false;
    NoteStack *old = makeStack({QUuid::createUuid(), QUuid::createUuid()});
    NoteStack &renewed = replacement(*old, {400, 100});

    struct Case
    {
        const char *name;
        SpringMemberRef ref;
        std::optional<SpringMemberRef> live;
        NoteStack *liveObject;
        StackBubblePanel *panel;
    };
    const Case cases[] = {
        {"loose note", SpringMemberRef::note(loose), SpringMemberRef::note(loose), nullptr,
         &looseBubble},
        // The stack stands for it; its own bubble is still found.
        {"note in a stack", SpringMemberRef::note(stacked), std::nullopt, nullptr, &stackedBubble},
        {"note without a bubble", SpringMemberRef::note(gone), std::nullopt, nullptr, nullptr},
        // Only the bubble counts, not the stack's collapsed flag.
        {"stack with a bubble", SpringMemberRef::stack(*bubbled), SpringMemberRef::stack(*bubbled),
         bubbled, &bubbledPanel},
        {"stack without one", SpringMemberRef::stack(*holding), std::nullopt, nullptr, nullptr},
        {"replaced stack object", SpringMemberRef::stack(*old), SpringMemberRef::stack(renewed),
         &renewed, renewed.bubblePanel.data()},
    };
    // A Spring has to exist here, because without one isSpringMember is false even for a live ref.
    const FormedSpring formed(stacks, scheduler);
    for (const Case &c : cases) {
        const std::optional<SpringMemberRef> live = stacks.springDock().liveSpringRef(c.ref);
        EXPECT_EQ(live, c.live) << c.name;
        // The object is compared separately because the old and the new stack share one identity,
        // so equal refs alone do not show which object the result is bound to.
        if (live && c.liveObject) {
            EXPECT_EQ(live->stackObject(), c.liveObject) << c.name;
        }
        EXPECT_EQ(stacks.springDock().springMemberBubblePanel(c.ref), c.panel) << c.name;

        // The ref under test becomes the sole member, so the answer below depends on whether that
        // ref is live and not on what an earlier row left in the list.
        spring().setMembers({c.ref});
        EXPECT_EQ(stacks.springDock().isSpringMember(c.ref), c.live.has_value()) << c.name;
    }
}

TEST_F(SpringMembersTest, WithoutASpringNoRefIsAMemberAndNothingIsPruned)
{
    StackController &stacks = controller();
    const QUuid note = QUuid::createUuid();
    noteBubble({100, 100}, note);
    const SpringMemberRef stale = SpringMemberRef::note(QUuid::createUuid());
    spring().setMembers({SpringMemberRef::note(note), stale});
    // Taken after setMembers, so a later difference could come only from the queries below.
    const quint64 generation = spring().motionGeneration;

    EXPECT_FALSE(stacks.springDock().isSpringMember(SpringMemberRef::note(note)));
    EXPECT_FALSE(stacks.springDock().isSpringShown());
    // The stale ref is still listed: with no Spring formed, the query returns false and leaves the
    // list as it was set.
    EXPECT_EQ(spring().members(), (QList{SpringMemberRef::note(note), stale}));
    EXPECT_EQ(spring().motionGeneration, generation);
}

TEST_F(SpringMembersTest, TheLiveMembersKeepOrderAndTheFirstRefOfEachIdentity)
{
    StackController &stacks = controller();
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    noteBubble({100, 100}, a);
    noteBubble({200, 100}, b);
    NoteStack *old = makeStack({QUuid::createUuid(), QUuid::createUuid()});
    NoteStack &renewed = replacement(*old, {300, 100});
    // Six refs shrink to three: b is kept, the old stack becomes the renewed one, the unknown note
    // is dropped, a is kept, and the second b and the renewed stack fall out as repeats of
    // identities already taken.
    const FormedSpring formed(stacks, scheduler,
                              {SpringMemberRef::note(b), SpringMemberRef::stack(*old),
                               SpringMemberRef::note(QUuid::createUuid()),
                               SpringMemberRef::note(a), SpringMemberRef::note(b),
                               SpringMemberRef::stack(renewed)});

    const QList<SpringMemberRef> live = stacks.springDock().liveSpringMembers();
    EXPECT_EQ(live, (QList{SpringMemberRef::note(b), SpringMemberRef::stack(renewed),
                           SpringMemberRef::note(a)}));
    EXPECT_EQ(live.at(1).stackObject(), &renewed) << "bound to the live object";
    EXPECT_EQ(stacks.springDock().liveSpringMemberCount(), 3);
}

TEST_F(SpringMembersTest, PruningRebindsReplacedStacksDropsStaleRefsAndTheirPins)
{
    StackController &stacks = controller();
    const QUuid a = QUuid::createUuid();
    const QUuid lost = QUuid::createUuid();
    noteBubble({100, 100}, a);
    NoteStack *old = makeStack({QUuid::createUuid(), QUuid::createUuid()});
    NoteStack &renewed = replacement(*old, {300, 100});
    const SpringMemberRef stale = SpringMemberRef::note(lost);
    const FormedSpring formed(stacks, scheduler,
                              {SpringMemberRef::note(a), stale, SpringMemberRef::stack(*old)});
    // One pin is stale and one is live, so the check below shows that pins are filtered along with
    // the members.
    spring().pinnedMembers = {stale, SpringMemberRef::note(a)};
    const quint64 generation = spring().motionGeneration;

    // This query does the pruning, so it must come before the members, pins and generation are
    // read.
    EXPECT_TRUE(stacks.springDock().isSpringShown());
    EXPECT_EQ(spring().members(), (QList{SpringMemberRef::note(a), SpringMemberRef::stack(renewed)}));
    EXPECT_EQ(spring().members().at(1).stackObject(), &renewed);
    EXPECT_EQ(spring().pinnedMembers, QList{SpringMemberRef::note(a)});
    // Rebinding a stack, dropping a ref and dropping a pin in one pass raise the generation once,
    // not three times.
    EXPECT_EQ(spring().motionGeneration, generation + 1);

    // Live already: nothing changes, the column's motion goes on.
    EXPECT_TRUE(stacks.springDock().isSpringShown());
    EXPECT_EQ(spring().motionGeneration, generation + 1);

    // A replaced object is a change even though the member's identity stays.
    NoteStack &again = replacement(renewed, {300, 100});
    renewed.bubblePanel = nullptr;
    // The new object is already registered under the same id when the former one leaves, and the
    // member must then resolve to the new one.
    stacks.unregisterStack(&renewed);
    EXPECT_TRUE(stacks.springDock().isSpringShown());
    EXPECT_EQ(spring().members().at(1).stackObject(), &again);
    EXPECT_EQ(spring().motionGeneration, generation + 2);
}

TEST_F(SpringMembersTest, PruningAFoldedSpringParksTheColumnAtTheAnchorOutOfSight)
{
    StackController &stacks = controller();
    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
    StackBubblePanel &first = noteBubble({100, 300}, a);
    StackBubblePanel &second = noteBubble({100, 364.2}, b);
    first.setAlpha(0.5);
    // The unknown note in the middle gives the query something to prune. With live refs alone
    // nothing would change, and the column would not be parked.
    const FormedSpring formed(
        stacks, scheduler,
        {SpringMemberRef::note(a), SpringMemberRef::note(QUuid::createUuid()),
         SpringMemberRef::note(b)});
    // The anchor is set away from both bubbles, so finding a panel at (16, 16) proves that it was
    // moved there.
    formed.anchor().setOrigin({16, 16});
    spring().isCollapsed = true;

    EXPECT_TRUE(stacks.springDock().isSpringShown());
    for (StackBubblePanel *panel : {&first, &second}) {
        EXPECT_EQ(panel->origin(), Point(16, 16));
        EXPECT_FALSE(panel->isVisible());
        // The first panel started at 0.5, so this also shows that parking makes a half-faded
        // bubble whole again.
        EXPECT_DOUBLE_EQ(panel->alpha(), 1);
    }
    EXPECT_EQ(stacks.bubbles.noteBubbleOrigins.value(a), Point(100, 300))
        << "the members keep their remembered origins";
}

TEST_F(SpringMembersTest, ASpringWhoseMembersAllLostTheirBubblesDissolves)
{
    StackController &stacks = controller();
    NoteStack *stack = registeredStack({QUuid::createUuid(), QUuid::createUuid()});
    // Neither ref has a bubble: the note is unknown and the stack was registered without one.
    // Pruning therefore empties the list.
    const FormedSpring formed(stacks, scheduler,
                              {SpringMemberRef::note(QUuid::createUuid()),
                               SpringMemberRef::stack(*stack)});

    EXPECT_FALSE(stacks.springDock().isSpringShown());
    EXPECT_TRUE(spring().members().isEmpty());
    EXPECT_FALSE(spring().exists()) << "a Spring without members dissolves";
    // Read after the Spring has dissolved, so the second query is shown to be without effect once
    // nothing is left to prune.
    const quint64 generation = spring().motionGeneration;
    EXPECT_FALSE(stacks.springDock().isSpringShown());
    EXPECT_EQ(spring().motionGeneration, generation);
}
