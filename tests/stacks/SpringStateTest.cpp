/*
 * Checks the Spring's state record, first by itself and then as the stack controller makes it. The
 * first test assigns a new member list over three members and two pins, then compares members,
 * pins and log lines. The second depends on its order of calls, as springState makes the record
 * that springStateIfMade only looks for.
 */
#include "LogCapture.h"
#include "StacksFixture.h"
#include "stacks/StackController.h"
#include "stacks/spring/SpringController.h"

#include <gtest/gtest.h>

// The Spring's state record: pins follow every assignment of the member list.
namespace {

struct StackStandIn : QObject
{
    QUuid id = QUuid::createUuid();
};

const QUuid noteA = QUuid::createUuid();
const QUuid noteB = QUuid::createUuid();

} // namespace

// Pins keep their own order whatever the members' order: assigning {s, b, a} leaves {a, s}. A line
// is logged when a pin was dropped, with the number left: {b, s} drops a, so it says 1.
TEST(SpringStateTest, AssigningMembersDropsStalePinsAndLogsTheCountLeft)
{
    StackStandIn stack;
    StackStandIn stackNamedLikeA;
    stackNamedLikeA.id = noteA;
    const SpringMemberRef a = SpringMemberRef::note(noteA);
    const SpringMemberRef b = SpringMemberRef::note(noteB);
    const SpringMemberRef s = SpringMemberRef::stack(stack);
    struct Case
    {
        const char *name;
        QList<SpringMemberRef> members;
        QList<SpringMemberRef> pinsLeft;
        QStringList log;
    };
    const Case cases[] = {
        {"all pins still members, reordered", {s, b, a}, {a, s}, {}},
        {"one pin gone", {b, s}, {s}, {"Spring bubble left the Spring while pinned (1 pinned)"}},
        {"emptied", {}, {}, {"Spring bubble left the Spring while pinned (0 pinned)"}},
        // The note's id now names a stack: that is another member.
        {"id held by a stack",
         {SpringMemberRef::stack(stackNamedLikeA), s},
         {s},
         {"Spring bubble left the Spring while pinned (1 pinned)"}},
    };
    for (const Case &c : cases) {
        SpringController spring;
        spring.setMembers({a, b, s});
        spring.pinnedMembers = {a, s};
        // Starts after the first assignment, so the lines compared come from the second one alone.
        const LogCapture log("com.mirvo.app.Windows");
        spring.setMembers(c.members);
        EXPECT_EQ(spring.members(), c.members) << c.name;
        EXPECT_EQ(spring.pinnedMembers, c.pinsLeft) << c.name;
        EXPECT_EQ(log.lines(), c.log) << c.name;
    }
}

class SpringStateFixture : public StacksFixture
{};

TEST_F(SpringStateFixture, TheControllerMakesOneRecordOnFirstUseWithoutASpring)
{
    startStacks();
    // Asking must not make the record, so this comes before the first springState call.
    EXPECT_EQ(controller().springStateIfMade(), nullptr);
    SpringController &spring = controller().springState();
    EXPECT_EQ(&controller().springState(), &spring);
    EXPECT_EQ(controller().springStateIfMade(), &spring);
    EXPECT_FALSE(spring.exists());
    EXPECT_TRUE(spring.members().isEmpty());
    EXPECT_TRUE(spring.pinnedMembers.isEmpty());
    EXPECT_EQ(spring.revealPresentation.phase, SpringRevealPresentationState::Phase::Inactive);
}
