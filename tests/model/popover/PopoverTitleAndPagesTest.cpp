/*
 * Checks the button that cycles a title through hidden, shown with a divider and shown without
 * one, and the number of pages in the insert grid. Two stored flags are mapped to a State, which
 * gives the symbol, the label and the Change that leads to the next state. A Change holds optional
 * flags, so a step touches only what it has to.
 */
#include "model/popover/InsertGridPages.h"
#include "model/popover/TitleVisibilityCycle.h"

#include <gtest/gtest.h>

using namespace TitleVisibilityCycle;

TEST(TitleVisibilityCycleTest, TheEyeCyclesHiddenShownWithDividerShownWithoutDivider)
{
    struct Case
    {
        bool visible;
        bool dividerHidden;
        State state;
        const char *symbol;
        const char *label;
        Change next;
    };
    const Case cases[] = {
        {false, false, State::hidden, "eye.slash.fill", "Show Title", {false, true}},
        // A divider hidden before stays so while the title is hidden; showing clears it first.
        {false, true, State::hidden, "eye.slash.fill", "Show Title", {false, true}},
        {true, false, State::shownWithDivider, "eye.fill", "Hide Divider", {true, std::nullopt}},
        {true, true, State::shownWithoutDivider, "eye", "Hide Title", {std::nullopt, false}},
    };
    // Two flags give four combinations but only three states, so both hidden rows must agree.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.symbol);
        const State s = state(c.visible, c.dividerHidden);
        EXPECT_EQ(s, c.state);
        EXPECT_EQ(symbol(s), QString::fromLatin1(c.symbol));
        EXPECT_STREQ(label(s), c.label);
        EXPECT_EQ(next(s), c.next);
    }
}

TEST(TitleVisibilityCycleTest, ApplyingEachChangeWalksTheWholeCycle)
{
    bool visible = false;
    // Starting with the divider hidden is the harder case: the first press must clear that flag
    // too, or the state with a divider would be skipped.
    bool dividerHidden = true;
    QStringList symbols;
    for (int press = 0; press < 4; ++press) {
        const State s = state(visible, dividerHidden);
        symbols << symbol(s);
        const Change change = next(s);
        // An empty field leaves the stored flag as it is. Hiding the title therefore keeps
        // dividerHidden true, and the fourth symbol equals the first.
        dividerHidden = change.dividerHidden.value_or(dividerHidden);
        visible = change.titleVisible.value_or(visible);
    }
    EXPECT_EQ(symbols, (QStringList{"eye.slash.fill", "eye.fill", "eye", "eye.slash.fill"}));
}

TEST(InsertGridPagesTest, PagesHoldEightButtonsAndThereIsAlwaysOne)
{
    // The count is buttons / 8 rounded up, so 16 needs 2 pages and 17 needs 3. Zero and negative
    // counts still give one page, so there is a page to show.
    const std::pair<qsizetype, int> cases[] = {{0, 1}, {1, 1}, {8, 1}, {9, 2}, {16, 2},
                                               {17, 3}, {-3, 1}};
    for (const auto &[buttons, pages] : cases)
        EXPECT_EQ(InsertGridPages::insertGridPageCount(buttons), pages) << buttons;
}
