#include "platform/time/TurnMemo.h"

#include <QtCore/QCoreApplication>
#include <gtest/gtest.h>

TEST(TurnMemoTest, AValueIsReadOncePerTurnOfTheEventLoop)
{
    TurnMemo<int> memo;
    int reads = 0;
    const auto read = [&reads] { return ++reads; };
    EXPECT_EQ(memo.get(read), 1);
    EXPECT_EQ(memo.get(read), 1) << "the same turn keeps the first answer";

    QCoreApplication::processEvents();
    EXPECT_EQ(memo.get(read), 2);
    EXPECT_EQ(reads, 2);
    // The turn's end reaches the memo through its address: it must come while the memo lives.
    QCoreApplication::processEvents();
}
