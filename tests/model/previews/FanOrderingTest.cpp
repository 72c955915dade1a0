#include "NoteRecordTestSupport.h"
#include "model/previews/fan/FanOrdering.h"

using namespace NoteTesting;
using FanOrdering::Candidate;
using FanOrdering::ContentTier;

namespace {

Date at(double seconds)
{
    return Date::fromUnixSeconds(1'700'000'000 + seconds);
}

Candidate note(int n, double viewed, double edited = 0, ContentTier tier = ContentTier::substantive)
{
    return {uuid(n), at(viewed), at(edited), tier, std::nullopt, std::nullopt};
}

Candidate stacked(int n, double viewed, int stack, qint64 position)
{
    Candidate candidate = note(n, viewed);
    candidate.stackID = uuid(100 + stack);
    candidate.stackPosition = position;
    return candidate;
}

QList<QUuid> ids(std::initializer_list<int> numbers)
{
    QList<QUuid> list;
    for (int n : numbers)
        list.append(uuid(n));
    return list;
}

} // namespace

TEST(FanOrderingTest, BaseOrder)
{
    EXPECT_TRUE(FanOrdering::order({}).isEmpty());
    // A blank draft seen a second ago after a titled note from a year ago.
    const QList<Candidate> candidates = {
        note(1, -1, -1, ContentTier::blankDraft),
        note(2, -365 * 86400, -365 * 86400, ContentTier::titledOnly),
        // Edited long ago, viewed just now: ranks by the view.
        note(3, 0, -1000),
        note(4, -10, -10),
    };
    EXPECT_EQ(FanOrdering::order(candidates), ids({3, 4, 2, 1}));

    // Exact ties: tier, then the upper-case id text.
    EXPECT_TRUE(FanOrdering::precedes(note(9, 0, 0, ContentTier::substantive),
                                      note(8, 0, 0, ContentTier::titledOnly)));
    EXPECT_TRUE(FanOrdering::precedes(note(8, 0), note(9, 0)));
    EXPECT_FALSE(FanOrdering::precedes(note(8, 0), note(8, 0)));
    // The same activity: the later view first.
    EXPECT_TRUE(FanOrdering::precedes(note(8, 5, 0), note(9, 0, 5)));
    EXPECT_EQ(FanOrdering::contentTierFromRaw(2), ContentTier::blankDraft);
    EXPECT_EQ(FanOrdering::contentTierFromRaw(3), std::nullopt);
}

TEST(FanOrderingTest, StackMatesFollowTheirFirstMember)
{
    // Five members at positions 0 to 4, the one at 2 the most recent note of all; a loose note
    // between them in recency.
    QList<Candidate> candidates = {stacked(10, -50, 1, 0), stacked(11, -40, 1, 1),
                                   stacked(12, 0, 1, 2),   stacked(13, -30, 1, 3),
                                   stacked(14, -5, 1, 4),  note(20, -20)};
    EXPECT_EQ(FanOrdering::order(candidates), ids({12, 11, 13, 14, 20, 10}));

    // A blank-draft front member does not group; the next non-blank member does.
    candidates[2].contentTier = ContentTier::blankDraft;
    EXPECT_EQ(FanOrdering::order(candidates), ids({14, 13, 11, 20, 10, 12}));

    // Mates that are all blank drafts are not pulled forward; a listed-twice id comes once.
    const QList<Candidate> blanks = {stacked(1, 0, 1, 0), stacked(2, -1, 1, 1), note(3, -2),
                                     stacked(1, 0, 1, 0)};
    QList<Candidate> withBlankMate = blanks;
    withBlankMate[1].contentTier = ContentTier::blankDraft;
    EXPECT_EQ(FanOrdering::order(withBlankMate), ids({1, 3, 2}));
    EXPECT_EQ(FanOrdering::order(blanks), ids({1, 2, 3}));

    // Mates without a position come after those with one.
    Candidate unplaced = note(5, 0);
    unplaced.stackID = uuid(101);
    EXPECT_TRUE(FanOrdering::stackMatePrecedes(stacked(6, -9, 1, 7), unplaced, 0));
    EXPECT_TRUE(FanOrdering::stackMatePrecedes(stacked(6, -9, 1, 1), stacked(7, 0, 1, 3), 2));
}

TEST(FanOrderingTest, UntouchedDefaultImages)
{
    FloatingImage template1;
    template1.id = uuid(1);
    FloatingImage copy = template1;
    copy.id = uuid(2);
    copy.defaultTemplateSourceID = uuid(1);
    const QList<FloatingImage> defaults = {template1};

    EXPECT_TRUE(FanOrdering::imagesAreUntouchedDefaults({}, defaults));
    EXPECT_TRUE(FanOrdering::imagesAreUntouchedDefaults({copy}, defaults));
    EXPECT_FALSE(FanOrdering::imagesAreUntouchedDefaults({copy}, {}));
    FloatingImage moved = copy;
    moved.x += 5;
    EXPECT_FALSE(FanOrdering::imagesAreUntouchedDefaults({copy, moved}, defaults));
    FloatingImage own = copy;
    own.defaultTemplateSourceID.reset();
    EXPECT_FALSE(FanOrdering::imagesAreUntouchedDefaults({own}, defaults));
}

TEST(FanOrderingTest, ReconcileAndBalance)
{
    EXPECT_EQ(FanOrdering::reconcileOrder(ids({1, 2, 3}), ids({4, 3, 2})), ids({2, 4, 3}));
    EXPECT_EQ(FanOrdering::reconcileOrder(ids({1, 2}), ids({2, 5})), ids({2, 5}));
    EXPECT_EQ(FanOrdering::reconcileOrder({}, ids({5, 6})), ids({5, 6}));

    struct Case
    {
        QList<QUuid> recency;
        std::optional<QUuid> centre;
        QList<QUuid> balanced;
    } cases[] = {
        {ids({1, 2, 3, 4, 5, 6, 7}), std::nullopt, ids({4, 2, 1, 3, 5, 6, 7})},
        {ids({1, 2, 3}), std::nullopt, ids({2, 1, 3})},
        {ids({1, 2, 3, 4}), std::nullopt, ids({2, 1, 3, 4})},
        {ids({1, 2}), std::nullopt, ids({1, 2})},
        {ids({1}), uuid(9), ids({1})},
        {ids({1, 2, 3}), uuid(9), ids({2, 1, 3})},
        {ids({1, 2, 3}), uuid(3), ids({1, 3, 2})},
        {{}, std::nullopt, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FanOrdering::balancedAroundCenter(c.recency, c.centre), c.balanced);
}
