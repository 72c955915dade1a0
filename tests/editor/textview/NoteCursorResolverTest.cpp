/*
 * Checks which mouse cursor a point in a note view gets and which rule decides it. Points go
 * through NoteCursorResolver::resolve with a set of zones, an optional pointer hover and a
 * scripted content object, and the returned Decision is compared by rule and shape. The zones come
 * first, and the content is asked only where no zone claims the point. Rule::Text, with no cursor
 * of its own, is what remains when nothing else answers. Other tests call the static helpers
 * directly, with values at and just beside their limits.
 */
#include "editor/textview/NoteCursorResolver.h"
#include "editor/textview/NoteCursorZones.h"
#include "editor/inline/TallyGeometry.h"

#include <gtest/gtest.h>

namespace {

using Rule = NoteCursorResolver::Rule;
using Hover = NoteCursorResolver::PointerHover;

// Content that answers as told and counts how often it was asked.
class ScriptedCursorContent final : public NoteCursorContent
{
public:
    std::optional<Qt::CursorShape> inlineChecklistCursor() override
    {
        // Only this lookup counts. It is the first one the resolver is expected to make, so a
        // count of zero means the content was not reached.
        ++asked;
        return inlineChecklist;
    }
    std::optional<Qt::CursorShape> tallyCursor() override { return tally; }
    std::optional<Qt::CursorShape> ratingCursor() override { return rating; }
    // A yes or no leaves the cursor shape to the resolver, while the lookups that return an
    // optional name the shape themselves.
    bool isOverChecklistMarker() override { return checklistMarker; }
    std::optional<Qt::CursorShape> tableToolbarCursor() override { return tableToolbar; }
    std::optional<Qt::CursorShape> floatingObjectCursor() override { return floatingObject; }
    bool updateDraggableInlineHover() override { return draggable; }
    bool isOverHiddenRedaction() override { return redaction; }
    bool isOverLink() override { return link; }

    int asked = 0;
    // An empty optional or false means that nothing of that kind lies under the pointer, so a new
    // object stands for plain text.
    std::optional<Qt::CursorShape> inlineChecklist;
    std::optional<Qt::CursorShape> tally;
    std::optional<Qt::CursorShape> rating;
    bool checklistMarker = false;
    std::optional<Qt::CursorShape> tableToolbar;
    std::optional<Qt::CursorShape> floatingObject;
    bool draggable = false;
    bool redaction = false;
    bool link = false;
};

// A 300 × 400 view whose text starts under a 32-point band.
NoteCursorZones cursorTestZones()
{
    // Only the size and the title band are set here; a test that needs controls, a badge or a
    // further band adds it to its own copy.
    NoteCursorZones zones;
    zones.width = 300;
    zones.height = 400;
    zones.titleBandHeight = 32;
    return zones;
}

// Resolves against content that answers nothing, so the decision comes from the zones or the
// hover, or falls through to Rule::Text. Leaving out the hover stands for a lookup without a
// pointer move.
NoteCursorResolver::Decision cursorAt(const NoteCursorZones &zones, Point point,
                                      std::optional<Hover> hover = std::nullopt)
{
    ScriptedCursorContent content;
    return NoteCursorResolver::resolve(zones, point, hover, content);
}

} // namespace

TEST(NoteCursorResolverTest, TheCornerResizesAndTheMarginsMoveTheWindow)
{
    const NoteCursorZones zones = cursorTestZones();
    // The points sit on and just beside each limit. The corner takes the last 34 points both ways,
    // its near edge included: 266 is in, 265.5 is out. The margins are x below 21 and x from 288
    // on. Where zones overlap, the corner beats the right margin at (299, 399) and the title band
    // beats the left margin at (10, 31.9).
    const struct
    {
        Point point;
        Rule rule;
        std::optional<Qt::CursorShape> cursor;
    } cases[] = {
        {{300 - 34, 400 - 34}, Rule::ResizeCorner, Qt::SizeFDiagCursor},
        {{300 - 34.5, 400 - 1}, Rule::Text, std::nullopt},
        {{299, 399}, Rule::ResizeCorner, Qt::SizeFDiagCursor},
        {{20.9, 200}, Rule::SideMargin, Qt::OpenHandCursor},
        {{21, 200}, Rule::Text, std::nullopt},
        {{300 - 12, 200}, Rule::SideMargin, Qt::OpenHandCursor},
        {{300 - 12.1, 200}, Rule::Text, std::nullopt},
        {{10, 31.9}, Rule::TitleBand, Qt::ArrowCursor},
        {{150, 0}, Rule::TitleBand, Qt::ArrowCursor},
        {{150, 32}, Rule::Text, std::nullopt},
    };
    for (const auto &c : cases) {
        const auto decision = cursorAt(zones, c.point);
        EXPECT_EQ(decision.rule, c.rule) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(decision.cursor, c.cursor) << c.point.x << ", " << c.point.y;
    }
}

TEST(NoteCursorResolverTest, ChromeRulesTakeTheirOrder)
{
    NoteCursorZones zones = cursorTestZones();
    // Both rectangles lie inside the 32-point title band, so a wrong order would show as
    // Rule::TitleBand.
    zones.titleControls = {Rect{250, 0, 30, 30}};
    zones.titleTextHit = Rect{100, 0, 132, 30};
    zones.scrolledTopBand = std::pair(100.0, 148.0);
    EXPECT_EQ(cursorAt(zones, {260, 10}),
              (NoteCursorResolver::Decision{Rule::TitleControls, Qt::ArrowCursor}));
    EXPECT_EQ(cursorAt(zones, {150, 10}),
              (NoteCursorResolver::Decision{Rule::TitleText, Qt::IBeamCursor}));
    EXPECT_EQ(cursorAt(zones, {150, 120}),
              (NoteCursorResolver::Decision{Rule::ScrolledTopBand, Qt::OpenHandCursor}));
    // The band's lower edge is exclusive: 148 is already text.
    EXPECT_EQ(cursorAt(zones, {150, 148}).rule, Rule::Text);

    // A reminder anchor beats a keyword pill and the corner; only a pointer move knows them.
    EXPECT_EQ(cursorAt(zones, {290, 390}, Hover{true, true}),
              (NoteCursorResolver::Decision{Rule::ReminderAnchor, Qt::PointingHandCursor}));
    EXPECT_EQ(cursorAt(zones, {290, 390}, Hover{false, true}).rule, Rule::KeywordPill);
    // A hover with neither flag set changes nothing, so the corner under (290, 390) decides again.
    EXPECT_EQ(cursorAt(zones, {290, 390}, Hover{}).rule, Rule::ResizeCorner);

    // The sort badge of a column head wins over everything, text and hover included.
    zones.customSortBadge = Rect{100, 200, 124, 38};
    EXPECT_EQ(cursorAt(zones, {150, 210}, Hover{true, false}),
              (NoteCursorResolver::Decision{Rule::CustomSortBadge, Qt::PointingHandCursor}));

    // A stacked member's band grabs the stack, except over the title's controls.
    zones.stackTitleBand = NoteCursorZones::StackTitleBand{42, false};
    // Here the lower edge is inclusive: 42 still belongs to the stack's band, whereas y = 32 no
    // longer belongs to the title band.
    EXPECT_EQ(cursorAt(zones, {150, 42}),
              (NoteCursorResolver::Decision{Rule::StackTitleBand, Qt::OpenHandCursor}));
    // The rule stays StackTitleBand over the controls; only the cursor turns into an arrow.
    EXPECT_EQ(cursorAt(zones, {260, 10}),
              (NoteCursorResolver::Decision{Rule::StackTitleBand, Qt::ArrowCursor}));
    zones.stackTitleBand->customSort = true;
    // This point also lies in titleTextHit, so it shows the stack's band beating the title text
    // too.
    EXPECT_EQ(cursorAt(zones, {150, 20}).cursor, Qt::PointingHandCursor);
}

TEST(NoteCursorResolverTest, ContentIsAskedInOrderAndOnlyBelowTheChrome)
{
    const NoteCursorZones zones = cursorTestZones();
    ScriptedCursorContent content;
    content.inlineChecklist = Qt::SizeHorCursor;
    content.tally = Qt::IBeamCursor;
    content.rating = Qt::ArrowCursor;
    content.checklistMarker = true;
    content.tableToolbar = Qt::PointingHandCursor;
    content.floatingObject = Qt::ClosedHandCursor;
    content.draggable = true;
    content.redaction = true;
    content.link = true;

    // Every answer is set, yet x = 10 is in the left margin, which must settle the matter first.
    EXPECT_EQ(NoteCursorResolver::resolve(zones, {10, 200}, std::nullopt, content).rule,
              Rule::SideMargin);
    EXPECT_EQ(content.asked, 0) << "the chrome decided before any content lookup";

    const std::pair<Rule, std::optional<Qt::CursorShape>> expected[] = {
        {Rule::InlineChecklist, Qt::SizeHorCursor},
        {Rule::Tally, Qt::IBeamCursor},
        {Rule::Rating, Qt::ArrowCursor},
        {Rule::ChecklistMarker, Qt::ArrowCursor},
        {Rule::TableToolbar, Qt::PointingHandCursor},
        {Rule::FloatingObject, Qt::ClosedHandCursor},
        {Rule::DraggableInlineItem, Qt::OpenHandCursor},
        {Rule::HiddenRedaction, Qt::PointingHandCursor},
        {Rule::Link, Qt::PointingHandCursor},
        {Rule::Text, std::nullopt},
    };
    const std::function<void()> dropAnswer[] = {
        [&] { content.inlineChecklist.reset(); },
        [&] { content.tally.reset(); },
        [&] { content.rating.reset(); },
        [&] { content.checklistMarker = false; },
        [&] { content.tableToolbar.reset(); },
        [&] { content.floatingObject.reset(); },
        [&] { content.draggable = false; },
        [&] { content.redaction = false; },
        [&] { content.link = false; },
    };
    // Each pass expects the strongest answer still set and then drops it, so the next rule in line
    // must win. There are ten expectations and nine answers to drop; the last pass finds none left
    // and must not index past dropAnswer.
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const auto decision = NoteCursorResolver::resolve(zones, {150, 200}, std::nullopt, content);
        EXPECT_EQ(decision.rule, expected[i].first) << i;
        EXPECT_EQ(decision.cursor, expected[i].second) << i;
        if (i < std::size(dropAnswer))
            dropAnswer[i]();
    }
}

TEST(NoteCursorResolverTest, InlineItemsShowWhatAClickOnThemDoes)
{
    using Zone = TallyGeometry::Zone;
    const std::pair<std::optional<Zone>, Qt::CursorShape> tally[] = {
        {Zone::Minus, Qt::PointingHandCursor},
        {Zone::Number, Qt::IBeamCursor},
        {Zone::Plus, Qt::PointingHandCursor},
        {std::nullopt, Qt::ArrowCursor},
    };
    // The message prints -1 for a point on the item but in no zone.
    for (const auto &[zone, cursor] : tally)
        EXPECT_EQ(NoteCursorResolver::tallyCursor(zone), cursor) << (zone ? int(*zone) : -1);
    EXPECT_EQ(NoteCursorResolver::ratingCursor(true), Qt::PointingHandCursor);
    EXPECT_EQ(NoteCursorResolver::ratingCursor(false), Qt::ArrowCursor);
}

TEST(NoteCursorResolverTest, TheWindowDragZoneIsTheBandsAndTheMargins)
{
    NoteCursorZones zones = cursorTestZones();
    zones.scrolledTopBand = std::pair(100.0, 148.0);
    // Both bands are half-open, [0, 32) and [100, 148), and a point above the view drags nothing.
    // The margin cases use y = 300, clear of both bands, so that only x decides.
    const struct
    {
        Point point;
        bool drags;
    } cases[] = {
        {{150, -0.1}, false}, {{150, 0}, true},     {{150, 31.9}, true},   {{150, 32}, false},
        {{150, 100}, true},   {{150, 147.9}, true}, {{150, 148}, false},   {{20.9, 300}, true},
        {{21, 300}, false},   {{288, 300}, true},   {{287.9, 300}, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(zones.isInWindowDragZone(c.point), c.drags) << c.point.x << ", " << c.point.y;
}

TEST(NoteCursorResolverTest, TheScrolledTopBandAppearsOnceTheTitleBandHasScrolledAway)
{
    using Band = std::optional<std::pair<double, double>>;
    EXPECT_EQ(NoteCursorZones::scrolledTopBandAt(31.9, 32, std::nullopt), Band());
    // The band starts at the scroll offset and is 48 points tall: 32 gives 32 to 80.
    EXPECT_EQ(NoteCursorZones::scrolledTopBandAt(32, 32, std::nullopt), Band({32, 80}));
    // A title that stays shown pushes the threshold by where it stands in the visible part.
    EXPECT_EQ(NoteCursorZones::scrolledTopBandAt(41, 32, 10), Band());
    // With the title at 10 the threshold is 32 + 10 = 42, which is why 41 gave no band.
    EXPECT_EQ(NoteCursorZones::scrolledTopBandAt(42, 32, 10), Band({42, 90}));
    // A negative position does not lower the threshold; it stays at 32.
    EXPECT_EQ(NoteCursorZones::scrolledTopBandAt(32, 32, -1), Band({32, 80}));
}

// In the first case the lower edge is at 400 - 211.625 = 188.375, less the height of 38 gives a
// top of 150.375, and (300 - 124) / 2 = 88 centres it. In the second the width has shrunk to 60,
// centred at 20.
TEST(NoteCursorResolverTest, StackFormulasTurnedToTheTopLeft)
{
    // 300 × 400 with the default band of 46.75: the badge's lower edge stands 211.625 points
    // above the window's bottom.
    EXPECT_EQ(NoteCursorZones::customSortBadgeRect(300, 400, std::nullopt),
              (Rect{88, 150.375, 124, 38}));
    // A small window: the badge stops at the band's bottom edge, never inside it.
    EXPECT_EQ(NoteCursorZones::customSortBadgeRect(100, 120, 30), (Rect{20, 30, 60, 38}));
    EXPECT_DOUBLE_EQ(NoteCursorZones::stackTitleBandBottom(std::nullopt, 12), 42);
    EXPECT_DOUBLE_EQ(NoteCursorZones::stackTitleBandBottom(20, 0), 20);
}
