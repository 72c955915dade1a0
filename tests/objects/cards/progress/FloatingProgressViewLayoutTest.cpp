/*
 * Checks where the parts of a progress card lie and what the card makes of a point on it. The
 * first test works on the plain layout computed from a body width, with no card at all; the others
 * place a card and ask it for the zone under a point, the cursor there, and its texts. Zones
 * depend on the record as well as the layout, because the fill's end moves with the amount and the
 * text boxes follow the width of what they show. Coordinates are card points, in which the body
 * starts 6 points from the left.
 */
#include "ProgressCardFixture.h"

using namespace Qt::StringLiterals;
using Zone = FloatingProgressView::HitZone;

TEST(ProgressCardLayoutTest, TheDefaultCardPlacesEveryPart)
{
    // The body runs from 6 to 286 and keeps 12 points free on each side, so the parts lie between
    // 18 and 274. The gear, the bar and plus all end at 274: 254 + 20, 18 + 256 and 244 + 30.
    const ProgressCardLayout parts = ProgressCardLayout::forBodyWidth(280);
    EXPECT_EQ(parts.gear, QRectF(254, 10, 20, 20));
    EXPECT_EQ(parts.title, QRectF(18, 10, 228, 20));
    EXPECT_EQ(parts.bar, QRectF(18, 48, 256, 28));
    EXPECT_EQ(parts.minus, QRectF(206, 86, 30, 30));
    EXPECT_EQ(parts.plus, QRectF(244, 86, 30, 30));
    // The value row gets what the buttons leave: it ends at 196, 10 points before minus at 206,
    // which makes it 178 wide.
    EXPECT_EQ(parts.value, QRectF(18, 86, 178, 30));

    // A short goal takes its own width and leaves the rest to the amount; a long one keeps at
    // most 45 % of the row less 6 points.
    const auto [amount, goal] = parts.amountAndGoal({40, 30});
    EXPECT_EQ(amount, QRectF(18, 86, 40, 30));
    EXPECT_EQ(goal, QRectF(64, 86, 30, 30));
    const auto [squeezed, longGoal] = parts.amountAndGoal({500, 500});
    // 178 less the gap of 6 leaves 172 to share. The goal is held to 77.4 of it and the amount
    // gets the other 94.6, so together they fill the row.
    EXPECT_DOUBLE_EQ(longGoal.width(), 0.45 * 172);
    EXPECT_DOUBLE_EQ(squeezed.width(), 172 - 0.45 * 172);

    // A body narrower than 102 points has no value row at all.
    const ProgressCardLayout narrow = ProgressCardLayout::forBodyWidth(90);
    // 90 - 102 would be negative, so the width is held at 0 and both boxes come out empty instead
    // of inverted.
    EXPECT_EQ(narrow.value.width(), 0);
    const auto [none, noGoal] = narrow.amountAndGoal({40, 30});
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(noGoal.isEmpty());

    EXPECT_EQ(parts.fillWidth(0.0004), 0) << "too little to draw";
    EXPECT_EQ(parts.fillWidth(0.0006), 2) << "at least 2 points once there is any";
    EXPECT_EQ(parts.fillWidth(0.5), 128);
    // A fraction above 1, as when the amount exceeds the goal, fills the bar's 256 points and no
    // more.
    EXPECT_EQ(parts.fillWidth(1.5), 256);
    // NaN fails every ordered comparison, so it has to be caught on its own to end as an empty
    // bar.
    EXPECT_EQ(parts.fillWidth(std::nan("")), 0);
}

TEST(FloatingProgressViewLayoutTest, ZonesFollowTheFillAndTheTexts)
{
    ProgressCardFixture f;
    FloatingProgressView &card = f.place(ProgressCardFixture::card(10, 100));
    const ProgressCardLayout parts = card.layout();
    const auto [amount, goal] = card.amountAndGoalRects();
    const QRectF tip = card.tipRect();
    // A tenth filled, with the label outside after the fill's end.
    const double fillEnd = 18 + 25.6;
    EXPECT_DOUBLE_EQ(tip.left(), fillEnd - 10);
    EXPECT_DOUBLE_EQ(tip.top(), 44);

    struct Case
    {
        QPointF point;
        std::optional<Zone> zone;
    };
    // Several points lie just outside a control on purpose: the zones reach a little further than
    // the drawn shapes. The start of the fill counts as body, so a press there is not a grab of
    // the fill's end.
    const Case cases[] = {
        {{3, 60}, std::nullopt},               // the handle margin
        {parts.gear.center(), Zone::gear},
        {parts.gear.topLeft() - QPointF(3.5, 3.5), Zone::gear},
        {parts.minus.topLeft() - QPointF(2.5, 0), Zone::minus},
        {parts.plus.center(), Zone::plus},
        {{fillEnd, 62}, Zone::tip},            // the fill's end
        {{parts.bar.right() + 5, 62}, Zone::tip}, // 6 points past the bar
        {{20, 62}, Zone::body},                // the fill's start
        {amount.center(), Zone::amount},
        {goal.center(), Zone::goal},
        {{20, 20}, Zone::title},               // "Untitled"
        {{200, 20}, Zone::body},               // the header beyond the title
        {{10, 120}, Zone::body},
    };
    for (const Case &c : cases)
        EXPECT_EQ(card.hitZone(c.point), c.zone) << c.point.x() << ", " << c.point.y();
}

TEST(FloatingProgressViewLayoutTest, TheCursorSaysWhatAPressWouldDo)
{
    ProgressCardFixture f;
    FloatingProgressView &card = f.place(ProgressCardFixture::card(10, 100));
    const ProgressCardLayout parts = card.layout();
    const auto [amount, goal] = card.amountAndGoalRects();
    const auto cursorAt = [&card](QPointF cardPoint) {
        // The cursor is set as a side effect of hitTest(), whose result is not needed here. It
        // takes widget coordinates, hence the transform.
        card.hitTest(card.cardTransform().map(cardPoint));
        return card.cursor().shape();
    };
    const struct
    {
        QPointF point;
        Qt::CursorShape cursor;
    } cases[] = {
        {card.tipRect().center(), Qt::OpenHandCursor}, {{20, 20}, Qt::IBeamCursor},
        {{10, 120}, Qt::OpenHandCursor},               {parts.gear.center(), Qt::PointingHandCursor},
        {parts.minus.center(), Qt::PointingHandCursor}, {parts.plus.center(), Qt::PointingHandCursor},
        {amount.center(), Qt::PointingHandCursor},      {goal.center(), Qt::PointingHandCursor},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cursorAt(c.point), c.cursor) << c.point.x() << ", " << c.point.y();

    // Held, the fill's end closes the hand.
    f.press(card, card.tipRect().center());
    ASSERT_TRUE(card.scrubValue());
    EXPECT_EQ(cursorAt(card.tipRect().center()), Qt::ClosedHandCursor);
    // Letting go without having moved ends the scrub, so the card is not left holding one when the
    // fixture goes away.
    f.release(card, card.tipRect().center());
}

TEST(FloatingProgressViewLayoutTest, TextsReadInTheCardsLocale)
{
    ProgressCardFixture f;
    // 99.6 % rounds to "100%" although the goal is not reached. The label has to compare the
    // amounts themselves, not the rounded text, before it says that the goal is complete.
    FloatingProgress record = ProgressCardFixture::card(99.6, 100);
    FloatingProgressView &card = f.place(record);
    EXPECT_EQ(card.percentText(), u"100%"_s);
    EXPECT_EQ(card.barLabelText(), u"100%"_s) << "the percent until the goal is reached";
    record.current = 100;
    f.hosting.update(record, u"Set Amount"_s);
    EXPECT_EQ(card.barLabelText(), u"✓ Complete!"_s);

    record.current = 3;
    record.target = 10;
    record.step = 0.5;
    record.unit = u"km"_s;
    f.hosting.update(record, u"Set Amount"_s);
    EXPECT_EQ(card.formatAmount(record.step), u"0.5 km"_s);
    EXPECT_EQ(card.formatAmount(record.current), u"3 km"_s);
    record.style = ProgressValueStyle::currency;
    f.hosting.update(record, u"Change Format"_s);
    EXPECT_EQ(card.formatAmount(3), u"$3"_s) << "currency never shows the unit";
    // Whole amounts of money drop the decimals, while a fraction shows two places: 3 reads "$3"
    // and 0.5 reads "$0.50".
    EXPECT_EQ(card.formatAmount(0.5), u"$0.50"_s);

    record.title = u"   "_s;
    f.hosting.update(record, u"Rename Progress"_s);
    EXPECT_EQ(card.shownTitle(), u"Untitled"_s);
}
