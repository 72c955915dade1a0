/*
 * Checks the position label and the two step buttons of the full picture view for the same kind of
 * input: a current index that may lie outside the list, and a total that may be zero.
 */
#include "model/fan/FullPicturePaging.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(FullPicturePagingTest, TheLabelClampsThePositionAndNamesAnEmptyList)
{
    const struct
    {
        // The index counts from zero and the label from one, so 2 of 5 reads "3 of 5". Clamping
        // comes first: 7 becomes 4 and reads "5 of 5".
        int current;
        int total;
        QString text;
    } cases[] = {
        {0, 0, u"No notes"_s}, {3, 0, u"No notes"_s}, {-3, 0, u"No notes"_s},
        {0, 5, u"1 of 5"_s},   {4, 5, u"5 of 5"_s},   {7, 5, u"5 of 5"_s},
        {-3, 5, u"1 of 5"_s},  {2, 5, u"3 of 5"_s},   {1233, 12345, u"1234 of 12345"_s},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.current << " of " << entry.total);
        EXPECT_EQ(FullPicturePaging::labelText(entry.current, entry.total), entry.text);
    }
}

TEST(FullPicturePagingTest, AChevronStepsOnlyWhereThereIsSomewhereToGo)
{
    const struct
    {
        // An index outside the list acts like the nearest end: 7 of 5 can only go back, -3 only
        // forward. With a single note both ends coincide, so neither direction is enabled.
        int current;
        int total;
        bool previous;
        bool next;
    } cases[] = {
        {0, 5, false, true},
        {4, 5, true, false},
        {7, 5, true, false},
        {-3, 5, false, true},
        {2, 5, true, true},
        {0, 1, false, false},
        // An empty list steps nowhere, whatever the index says.
        {0, 0, false, false},
        {-3, 0, false, false},
        {3, 0, false, false},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.current << " of " << entry.total);
        EXPECT_EQ(FullPicturePaging::previousEnabled(entry.current, entry.total), entry.previous);
        EXPECT_EQ(FullPicturePaging::nextEnabled(entry.current, entry.total), entry.next);
    }
}
