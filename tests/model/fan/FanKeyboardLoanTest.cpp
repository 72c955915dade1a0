/*
 * Checks the rule for giving up the keyboard, which a loan decides from two sets, the notes shown
 * and the notes chosen, and from who holds the keyboard now.
 */
#include "model/fan/FanKeyboardLoan.h"

#include <gtest/gtest.h>

namespace {

const QUuid loanShownNote = QUuid::fromString(u"11111111-1111-1111-1111-111111111111");
const QUuid loanHiddenNote = QUuid::fromString(u"22222222-2222-2222-2222-222222222222");

} // namespace

TEST(FanKeyboardLoanTest, ReleasesOnlyWhenNothingChosenHoldsTheKeyboard)
{
    // A key note decides alone: release if it is in the shown set and not in the chosen one,
    // whatever the other-window flag says. With no key note, release needs both no other key
    // window and nothing chosen.
    const struct
    {
        const char *name;
        std::optional<QUuid> keyNote;
        bool anotherWindowIsKey;
        QSet<QUuid> selected;
        bool release;
    } cases[] = {
        {"a panel of ours is key", std::nullopt, true, {}, false},
        {"a panel is key after a choice", std::nullopt, true, {loanShownNote}, false},
        {"nothing is key, nothing chosen", std::nullopt, false, {}, true},
        {"nothing is key after a choice", std::nullopt, false, {loanHiddenNote}, false},
        {"the chosen note is key", loanHiddenNote, false, {loanHiddenNote}, false},
        {"a shown note is key though chosen", loanShownNote, false, {loanShownNote}, false},
        {"a shown note is key, another chosen", loanShownNote, false, {loanHiddenNote}, true},
        {"a shown note is key, none chosen", loanShownNote, false, {}, true},
        {"a note not shown before is key", loanHiddenNote, false, {}, false},
        {"a key note outweighs the other-window flag", loanShownNote, true, {}, true},
    };
    for (const auto &row : cases) {
        // The shown set is the same for all rows, so loanHiddenNote stands for a note that was not
        // on show.
        const FanKeyboardLoan loan{{loanShownNote}, row.selected};
        EXPECT_EQ(loan.shouldReleaseKeyboard(row.keyNote, row.anotherWindowIsKey), row.release)
            << row.name;
    }
}

TEST(FanKeyboardLoanTest, LoansAreEqualOnlyWhenBothSetsAre)
{
    const FanKeyboardLoan loan{{loanShownNote}, {}};
    EXPECT_EQ(loan, (FanKeyboardLoan{{loanShownNote}, {}}));
    EXPECT_NE(loan, (FanKeyboardLoan{{loanShownNote}, {loanShownNote}}));
    EXPECT_NE(loan, (FanKeyboardLoan{{loanHiddenNote}, {}}));
}
