/*
 * Checks the rules behind a sidebar row's hover, background and count badge without building a row
 * widget. The functions under test read the host's state, shown section and card drag, so the
 * tests set those fields and ask again. Hovering also writes state: it compares the reported
 * pointer with the last one to tell a moving mouse from a scrolling list.
 */
#include "SidebarTestHost.h"
#include "library/sidebar/SidebarColors.h"
#include "library/sidebar/SidebarRowLook.h"

#include <gtest/gtest.h>

using Kind = SidebarRowLook::Background::Kind;

TEST(SidebarRowLook, HoverFollowsRealPointerMovementOnly)
{
    SidebarTestHost host;
    SidebarState &state = host.sidebarState();
    const LibrarySection all(LibrarySection::Kind::all);
    const LibrarySection favorites(LibrarySection::Kind::favorites);

    // The result tells whether the hovered section changed, not whether the pointer moved. Here it
    // goes from none to all, which gives true; the next call moves from x = 10 to x = 11 in the
    // same row and gives false.
    EXPECT_TRUE(SidebarRowLook::handleRowHover(host, all, {10, 20}));
    EXPECT_EQ(state.hoveredSection, all);
    // Moving on within the row writes only the pointer.
    EXPECT_FALSE(SidebarRowLook::handleRowHover(host, all, {11, 20}));
    EXPECT_EQ(state.lastHoverPointer, (Point{11, 20}));
    // The list scrolls under a resting pointer: the row under it now is not hovered, and the
    // row that was loses its wash once it reports.
    EXPECT_FALSE(SidebarRowLook::handleRowHover(host, favorites, {11, 20}));
    EXPECT_EQ(state.hoveredSection, all);
    EXPECT_TRUE(SidebarRowLook::handleRowHover(host, all, {11, 20}));
    EXPECT_FALSE(state.hoveredSection.has_value());
    // The pointer moves again: the row under it takes the hover.
    EXPECT_TRUE(SidebarRowLook::handleRowHover(host, favorites, {11, 21}));
    EXPECT_EQ(state.hoveredSection, favorites);
}

TEST(SidebarRowLook, BackgroundIsDropTargetThenSelectedThenHovered)
{
    SidebarTestHost host;
    SidebarState &state = host.sidebarState();
    const LibrarySection stacks(LibrarySection::Kind::stacks);
    const auto kind = [&] {
        const auto background = SidebarRowLook::sidebarRowBackground(host, stacks);
        return background ? std::optional(background->kind) : std::nullopt;
    };
    EXPECT_EQ(kind(), std::nullopt);
    state.hoveredSection = stacks;
    EXPECT_EQ(kind(), Kind::hovered);
    host.shownSection = stacks;
    EXPECT_EQ(kind(), Kind::selected);
    EXPECT_EQ(SidebarRowLook::sidebarRowBackground(host, stacks)->fill,
              SidebarColors::selectionFill(stacks, host.store(), false));
    // The drag controller and the state can each name a drop target. The first is cleared before
    // the second is set, so each is shown to outrank the selection by itself.
    host.cardDrag().setHoveredFolder(stacks);
    EXPECT_EQ(kind(), Kind::dropTarget);
    host.cardDrag().setHoveredFolder(std::nullopt);
    state.dropTarget = stacks;
    const auto target = SidebarRowLook::sidebarRowBackground(host, stacks);
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->kind, Kind::dropTarget);
    // The plain tint, not fitted to the appearance.
    EXPECT_NEAR(target->fill.alphaF(), 0.22, 0.002);
    // rgb() leaves the alpha out, so this compares the colour alone.
    EXPECT_EQ(target->border->rgb(), SidebarColors::sectionTint(stacks, host.store()).rgb());
}

TEST(SidebarRowLook, BadgeShowsZeroAndTakesTheSelectedForeground)
{
    SidebarTestHost host;
    const LibrarySection locked(LibrarySection::Kind::locked);
    const auto idle = SidebarRowLook::sidebarRowBadge(host, 0, locked);
    EXPECT_EQ(idle.text, u"0");
    EXPECT_NEAR(idle.color.alphaF(), 0.4, 0.002);
    host.shownSection = locked;
    const auto selected = SidebarRowLook::sidebarRowBadge(host, 12, locked);
    EXPECT_EQ(selected.text, u"12");
    EXPECT_EQ(selected.color.rgb(), SidebarColors::librarySelectedRowForeground().rgb());
    // The tolerance allows for alpha rounded to 8 bits: 0.7 lies between 178/255 and 179/255, and
    // 179/255 is about 0.70196.
    EXPECT_NEAR(selected.color.alphaF(), 0.7, 0.002);
}
