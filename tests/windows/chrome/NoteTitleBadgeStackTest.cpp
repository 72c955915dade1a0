/*
 * Checks the row of badges, settings gear and return arrow beside a note's title, first as rules
 * and then as a live widget. The rules are static functions that turn a note, its stack facts and
 * a few flags into a width, a gear default or a list of framed items, so they need no clock. The
 * widget tests feed whole Inputs values to setInputs, again after each change, and advance a
 * ManualScheduler to see the gear enter or leave. Its gear and arrow are made when first wanted,
 * then hidden and shown again rather than replaced.
 */
#include "model/appearance/ColorMath.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"
#include "windows/chrome/NoteSettingsButton.h"
#include "windows/chrome/NoteTitleBadgeStack.h"
#include "windows/chrome/ReturnGlyphButton.h"
#include "windows/chrome/StatusBadgeButton.h"
#include "windows/chrome/StatusBadgeLabel.h"
#include "windows/window/NoteChromeEvents.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

// Each note and reminder gets a fresh id, so no two match by accident. However many reminders
// there are, they make one badge.
NoteRecord badgeStackNote(bool pinned, bool locked, int reminders)
{
    NoteRecord note;
    note.id = QUuid::createUuid();
    note.isPinned = pinned;
    note.isLocked = locked;
    for (int i = 0; i < reminders; ++i)
        note.reminders.append(NoteReminder{QUuid::createUuid()});
    return note;
}

NoteTitleBadgeStack::Inputs badgeStackInputs(const NoteRecord &note)
{
    NoteTitleBadgeStack::Inputs inputs;
    inputs.note = note;
    inputs.titleShown = true;
    return inputs;
}

using Kind = NoteTitleBadgeStack::ItemKind;

QList<Kind> badgeStackKinds(const QList<NoteTitleBadgeStack::Item> &items)
{
    QList<Kind> kinds;
    for (const auto &item : items)
        kinds.append(item.kind);
    return kinds;
}

} // namespace

TEST(NoteTitleBadgeStackRules, ReservedWidthCountsBadgesAndTheGear)
{
    const TitleBadgeStackFacts loose;
    const struct
    {
        NoteRecord note;
        bool settings;
        double width;
    } cases[] = {
        {badgeStackNote(false, false, 0), false, 0},
        {badgeStackNote(true, false, 0), false, 48},
        {badgeStackNote(false, false, 0), true, 49.5},
        {badgeStackNote(true, false, 2), true, 109.5},
        // A locked note counts its lock and, closed, no gear.
        {badgeStackNote(false, true, 0), true, 48},
    };
    // A badge takes 28, the gear 29.5, each gap 2, and a row that holds anything 20 more. Pinned
    // with two reminders and a gear: 28 + 2 + 28 + 2 + 29.5 + 20 = 109.5. An empty row reserves 0,
    // without the 20.
    for (const auto &c : cases)
        EXPECT_EQ(NoteTitleBadgeStack::reservedWidth(c.note, c.settings, false, loose), c.width)
            << "pinned " << c.note.isPinned << " reminders " << c.note.reminders.size();

    const NoteRecord locked = badgeStackNote(false, true, 0);
    EXPECT_EQ(NoteTitleBadgeStack::reservedWidth(locked, true, true, loose), 28 + 2 + 29.5 + 20)
        << "an unlocked note has its gear";
    // The arrow counts like a badge: 28 + 20 = 48, though the note has neither badge nor gear.
    const TitleBadgeStackFacts arrowInCluster{false, false, ReturnArrowPlacement{true, true}};
    EXPECT_EQ(NoteTitleBadgeStack::reservedWidth(badgeStackNote(false, false, 0), false, false,
                                                 arrowInCluster),
              48);
    const TitleBadgeStackFacts buried{false, true, std::nullopt};
    EXPECT_EQ(
        NoteTitleBadgeStack::reservedWidth(badgeStackNote(false, false, 0), true, false, buried),
        0);
}

TEST(NoteTitleBadgeStackRules, DefaultGearVisibilityFollowsItsRulesInOrder)
{
    const NoteRecord plain = badgeStackNote(false, false, 0);
    // Builds new inputs for each call, so one case's change cannot leak into the next.
    const auto with = [&](auto change) {
        NoteTitleBadgeStack::Inputs inputs = badgeStackInputs(plain);
        change(inputs);
        return NoteTitleBadgeStack::defaultShowsGear(inputs);
    };
    EXPECT_TRUE(with([](auto &) {}));
    EXPECT_FALSE(with([](auto &i) { i.includesSettingsButton = false; }));
    EXPECT_FALSE(with([](auto &i) {
        i.note.isLocked = true;
        i.noTitleAreaHovered = true;
    })) << "a locked note never shows the gear";
    EXPECT_FALSE(with([](auto &i) {
        i.stack.buried = true;
        i.noTitleAreaHovered = true;
    }));
    EXPECT_FALSE(with([](auto &i) { i.titleShown = false; }));
    EXPECT_TRUE(with([](auto &i) {
        i.titleShown = false;
        i.noTitleAreaHovered = true;
    }));
    // A hidden title alone hides the gear, but a return arrow brings it back without hover, even
    // one placed outside the cluster.
    EXPECT_TRUE(with([](auto &i) {
        i.titleShown = false;
        i.stack.returnArrow = ReturnArrowPlacement{false, false};
    }));
    EXPECT_FALSE(with([](auto &i) { i.collapsed = true; }));
    EXPECT_FALSE(with([](auto &i) { i.stack.stackedMember = true; }));
}

TEST(NoteTitleBadgeStackRules, StackFactsComeFromTheNotesPlaceInItsStack)
{
    using Membership = TitleBadgeStackFacts::Membership;
    // In these cases the second argument decides only the placement's second flag: it is true when
    // the argument equals the first flag, so true with true joins the cluster and true with false
    // stays outside.
    Membership peeked{true, true, true, true, std::nullopt, true};
    EXPECT_EQ(TitleBadgeStackFacts::derive(peeked, true),
              (TitleBadgeStackFacts{false, false, ReturnArrowPlacement{true, true}}));
    EXPECT_EQ(TitleBadgeStackFacts::derive(peeked, false),
              (TitleBadgeStackFacts{false, false, ReturnArrowPlacement{true, false}}));
    const Membership tucked{true, false, true, false, std::nullopt, false};
    EXPECT_EQ(TitleBadgeStackFacts::derive(tucked, false),
              (TitleBadgeStackFacts{true, true, std::nullopt}));
    const Membership savedPair{false, false, true, true, 2, false};
    EXPECT_EQ(TitleBadgeStackFacts::derive(savedPair, false),
              (TitleBadgeStackFacts{false, false, ReturnArrowPlacement{false, true}}));
    // Differs from savedPair only in the fifth value: 2 gives an arrow, 1 gives none and sets the
    // first fact instead.
    const Membership savedAlone{false, false, true, true, 1, false};
    EXPECT_EQ(TitleBadgeStackFacts::derive(savedAlone, false),
              (TitleBadgeStackFacts{true, false, std::nullopt}));
}

TEST(NoteTitleBadgeStackRules, TheRowOrdersArrowGearAndBadgesBySideAndCollapse)
{
    NoteTitleBadgeStack::Inputs inputs = badgeStackInputs(badgeStackNote(true, false, 1));
    // Uncollapsed, the gear stands at the outer end: first on the left, last on the right.
    // Collapsing swaps it to the other end.
    const struct
    {
        bool onLeft;
        bool collapsed;
        QList<Kind> order;
    } cases[] = {
        {true, false, {Kind::Gear, Kind::Badge, Kind::Badge}},
        {true, true, {Kind::Badge, Kind::Badge, Kind::Gear}},
        {false, false, {Kind::Badge, Kind::Badge, Kind::Gear}},
        {false, true, {Kind::Gear, Kind::Badge, Kind::Badge}},
    };
    // All passes share one inputs value, and the last case leaves collapsed true, which is why it
    // is reset before the arrow checks.
    for (const auto &c : cases) {
        inputs.badgesOnLeft = c.onLeft;
        inputs.collapsed = c.collapsed;
        EXPECT_EQ(badgeStackKinds(NoteTitleBadgeStack::arrangement(inputs, 2, true)), c.order)
            << "left " << c.onLeft << " collapsed " << c.collapsed;
    }

    // A cluster arrow stands at the outer end of the row.
    inputs.collapsed = false;
    inputs.stack.returnArrow = ReturnArrowPlacement{true, true};
    inputs.badgesOnLeft = true;
    EXPECT_EQ(badgeStackKinds(NoteTitleBadgeStack::arrangement(inputs, 2, true)).first(),
              Kind::ReturnArrow);
    inputs.badgesOnLeft = false;
    EXPECT_EQ(badgeStackKinds(NoteTitleBadgeStack::arrangement(inputs, 2, true)).last(),
              Kind::ReturnArrow);
    inputs.stack.returnArrow = ReturnArrowPlacement{true, false};
    EXPECT_FALSE(badgeStackKinds(NoteTitleBadgeStack::arrangement(inputs, 2, true))
                     .contains(Kind::ReturnArrow))
        << "an arrow outside the cluster is drawn at the other edge";
}

TEST(NoteTitleBadgeStackRules, BadgesStandTwentyEightPointsWideTwoApart)
{
    NoteTitleBadgeStack::Inputs inputs = badgeStackInputs(badgeStackNote(true, true, 1));
    const auto items = NoteTitleBadgeStack::arrangement(inputs, 3, false);
    ASSERT_EQ(items.size(), 3);
    // Width 28 plus a gap of 2 gives a step of 30: left edges at 0, 30 and 60.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(items[i].frame, QRectF(30.0 * i, 0, 28, 28));

    inputs.stack.stackedMember = true;
    inputs.noTitleAreaHovered = true;
    // The gear is asked for by the last argument and hover is on, yet a stacked member's row
    // leaves it out. The second badge starts at 30 and ends at 58.
    const auto stacked = NoteTitleBadgeStack::arrangement(inputs, 2, true);
    ASSERT_EQ(badgeStackKinds(stacked), (QList<Kind>{Kind::Badge, Kind::Badge}));
    EXPECT_EQ(stacked.last().frame.right(), 58) << "a stacked member's two badges take 58 x 28";
}

TEST(NoteTitleBadgeStackRules, TheGearFrameSitsHalfAPointAboveTheRowsMiddle)
{
    const auto items =
        NoteTitleBadgeStack::arrangement(badgeStackInputs(badgeStackNote(true, false, 0)), 1, true);
    ASSERT_EQ(items.size(), 2);
    // After one badge and its gap the gear starts at 30. Centred in a height of 28, a gear 21.5
    // high would have its top at 3.25; half a point higher is 2.75.
    EXPECT_EQ(items[1].frame, QRectF(30, 2.75, 29.5, 21.5));
}

namespace {

// One cluster on a manual clock; the gear's default visibility flips with the title hover.
class GearReflowTest : public ::testing::Test
{
protected:
    // With the title hidden, the gear's default depends on hover alone. The callback is in place
    // before the first setInputs, so a relayout caused by that call would be counted too.
    void SetUp() override
    {
        inputs = badgeStackInputs(badgeStackNote(true, false, 0));
        inputs.titleShown = false;
        stack.onRelayout = [this] {
            ++relayouts;
        };
        stack.setInputs(inputs);
    }
    // One test turns the shared setting on; without this the later tests would run with it.
    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    void hover(bool hovered)
    {
        inputs.noTitleAreaHovered = hovered;
        stack.setInputs(inputs);
    }

    ManualScheduler scheduler{Date(700000000)};
    NoteTitleBadgeStack stack{scheduler};
    NoteTitleBadgeStack::Inputs inputs;
    int relayouts = 0;
};

} // namespace

TEST_F(GearReflowTest, TheGearIsInsertedWhileTheRowIsFadedOut)
{
    EXPECT_EQ(stack.presentedShowsGear(), false) << "the first evaluation takes the default";
    hover(true);
    // Both opacities drop inside setInputs, with no clock step, while the gear joins only 0.06 s
    // later.
    EXPECT_EQ(stack.gearReflowOpacity(), 0) << "never seen at full opacity before the swap";
    EXPECT_EQ(stack.badgeReflowOpacity(), 0);
    EXPECT_FALSE(stack.shownGear());
    scheduler.advanceSeconds(0.059);
    EXPECT_FALSE(stack.shownGear());
    EXPECT_EQ(relayouts, 0);
    // Starts empty so that a callback that never ran differs from one that saw opacity 0.
    std::optional<double> opacityAtRelayout;
    stack.onRelayout = [&] {
        ++relayouts;
        EXPECT_TRUE(stack.shownGear()) << "the host lays out the row with the gear in it";
        opacityAtRelayout = stack.badgeReflowOpacity();
    };
    scheduler.advanceSeconds(0.001);
    EXPECT_EQ(relayouts, 1);
    EXPECT_EQ(opacityAtRelayout, 0) << "the row fades back in only after the relayout";
    EXPECT_EQ(stack.badgeReflowOpacity(), 1);
    EXPECT_EQ(stack.gearReflowOpacity(), 1);
    // The gear's 29.5 fills 30 here because a widget's width is a whole number.
    EXPECT_EQ(stack.width(), 28 + 2 + 30) << "the row grew by the gear";
}

TEST_F(GearReflowTest, AChangeBackBeforeTheSwapOnlyFadesBackIn)
{
    hover(true);
    scheduler.advanceSeconds(0.06);
    scheduler.runDue();
    ASSERT_TRUE(stack.shownGear());
    relayouts = 0;

    hover(false);
    // Half of the 0.06 s: the swap that removes the gear is still pending when the hover returns.
    scheduler.advanceSeconds(0.03);
    hover(true);
    EXPECT_EQ(stack.badgeReflowOpacity(), 1);
    EXPECT_EQ(stack.gearReflowOpacity(), 1);
    scheduler.advanceSeconds(0.1);
    EXPECT_TRUE(stack.shownGear()) << "the older swap gave way";
    EXPECT_EQ(relayouts, 0);
    // Each of the three hover changes started a new generation, the last one included although it
    // swaps nothing.
    EXPECT_EQ(stack.reflowGeneration(), 3);
}

TEST_F(GearReflowTest, UnderReduceMotionTheGearSwapsAtOnce)
{
    AccessibilitySettings::setReduceMotion(true);
    hover(true);
    EXPECT_TRUE(stack.shownGear());
    EXPECT_EQ(stack.badgeReflowOpacity(), 1);
    EXPECT_EQ(stack.gearReflowOpacity(), 1);
    hover(false);
    EXPECT_FALSE(stack.shownGear());
    EXPECT_EQ(stack.badgeReflowOpacity(), 1) << "the badges never fade";
    // The gear changes inside setInputs, but the relayout waits for the scheduler. The second
    // change replaces the one still waiting, so two swaps give one relayout.
    scheduler.runDue();
    EXPECT_EQ(relayouts, 1) << "the older relayout gave way to the newer";
}

TEST_F(GearReflowTest, AStackedMemberStartsNoReflow)
{
    inputs.stack.stackedMember = true;
    stack.setInputs(inputs);
    hover(true);
    EXPECT_EQ(stack.reflowGeneration(), 0);
    EXPECT_FALSE(stack.gearButton()->isVisibleTo(&stack));
    EXPECT_EQ(stack.badgeButtons().size(), 1);
}

// The gear is made late; it must come as one made with the row would be by then.
TEST_F(GearReflowTest, AGearFirstWantedByTheNotesPopoverComesOpenAndHidesWhenItCloses)
{
    NoteChromeEvents events;
    stack.observe(events);
    Q_EMIT events.contextPopoverDidOpen(QUuid::createUuid());
    EXPECT_FALSE(stack.gearButton()) << "another note's popover";

    // The signal comes once, before a button exists to hear it, so the new button must be given
    // the open state when it is made.
    Q_EMIT events.contextPopoverDidOpen(inputs.note.id);
    NoteSettingsButton *gear = stack.gearButton();
    ASSERT_TRUE(gear);
    EXPECT_TRUE(gear->isMenuOpen());
    EXPECT_TRUE(gear->isChromeVisible()) << "an open popover keeps the gear shown";
    EXPECT_EQ(gear->noteID(), inputs.note.id);
    // A second row that is hovered from its first evaluation makes its gear at once and serves as
    // the model for the late one.
    NoteTitleBadgeStack madeWithTheRow{scheduler};
    NoteTitleBadgeStack::Inputs hovered = inputs;
    hovered.noTitleAreaHovered = true;
    madeWithTheRow.setInputs(hovered);
    ASSERT_TRUE(madeWithTheRow.gearButton());
    EXPECT_EQ(gear->tint(), madeWithTheRow.gearButton()->tint());
    EXPECT_EQ(madeWithTheRow.gearButton()->visibilityAlpha(), 1) << "shown from the start";

    // Closing ends the popover's hold, and the gear hides because the row has no hover; the button
    // object stays for reuse.
    Q_EMIT events.contextPopoverDidClose(inputs.note.id);
    EXPECT_FALSE(gear->isMenuOpen());
    EXPECT_FALSE(gear->isChromeVisible()) << "the row asked it to hide before it was made";
    hover(true);
    scheduler.advanceSeconds(0.06);
    scheduler.runDue();
    EXPECT_EQ(stack.gearButton(), gear) << "made once";
    EXPECT_TRUE(gear->isChromeVisible());
    EXPECT_TRUE(gear->isVisibleTo(&stack));
}

TEST(NoteTitleBadgeStackWidget, TheReturnArrowIsMadeWhereTheRowFirstPlacesItAndReturnsTheNote)
{
    ManualScheduler scheduler{Date(700000000)};
    NoteTitleBadgeStack stack{scheduler};
    int returns = 0;
    stack.onReturn = [&] {
        ++returns;
    };
    NoteTitleBadgeStack::Inputs inputs = badgeStackInputs(badgeStackNote(true, false, 0));
    inputs.note.textOpacity = 1;
    stack.setInputs(inputs);
    EXPECT_FALSE(stack.returnButton()) << "a note outside a stack has no arrow";
    inputs.stack.returnArrow = ReturnArrowPlacement{true, false};
    stack.setInputs(inputs);
    EXPECT_FALSE(stack.returnButton()) << "an arrow outside the cluster is not the row's";

    inputs.stack.returnArrow = ReturnArrowPlacement{true, true};
    inputs.badgesOnLeft = true;
    stack.setInputs(inputs);
    ReturnGlyphButton *arrow = stack.returnButton();
    ASSERT_TRUE(arrow);
    EXPECT_TRUE(arrow->isVisibleTo(&stack));
    ASSERT_EQ(stack.items().first().kind, Kind::ReturnArrow);
    // The item's frame has fractional coordinates; toAlignedRect takes the smallest whole
    // rectangle around it, as widget geometry needs.
    EXPECT_EQ(arrow->geometry(), stack.items().first().frame.toAlignedRect());
    const Rgb accent = ColorMath::colorFromHex(badgeAccentHex(inputs.note));
    EXPECT_TRUE(arrow->look().pointsLeft);
    EXPECT_EQ(arrow->look().fullTint, accent.withAlpha(1));
    QTest::mouseClick(arrow, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(returns, 1);

    // Taking the placement away hides the arrow without deleting it, so the pointer stays valid
    // for the next placement.
    inputs.stack.returnArrow.reset();
    stack.setInputs(inputs);
    EXPECT_FALSE(arrow->isVisibleTo(&stack));
    inputs.stack.returnArrow = ReturnArrowPlacement{false, true};
    inputs.badgesOnLeft = false;
    stack.setInputs(inputs);
    EXPECT_EQ(stack.returnButton(), arrow) << "made once";
    EXPECT_TRUE(arrow->isVisibleTo(&stack));
    EXPECT_FALSE(arrow->look().pointsLeft) << "the look follows the note once made";
}
