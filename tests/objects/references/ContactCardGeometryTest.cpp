/*
 * Checks the sizes worked out for contact cards as plain numbers, with no view or window. The
 * limits follow from the details a card carries and from the width of the text column. Resizing
 * applies them to the body and then adds the margin and badge strip, and the text layout drops
 * detail lines that do not fit above the action pills.
 */
#include "model/objects/cards/FloatingContactCard.h"
#include "objects/references/contacts/ContactCardGeometry.h"

#include <gtest/gtest.h>

namespace {

FloatingContactCard contact(FloatingContactCardKind kind, bool phone, bool email, bool address)
{
    FloatingContactCard card;
    card.kind = kind;
    if (phone)
        card.extraPhone = QStringLiteral("555 123 4567");
    if (email)
        card.extraEmail = QStringLiteral("a@b.org");
    if (address)
        card.address = QStringLiteral("1 Main St");
    return card;
}

} // namespace

TEST(ContactCardGeometryTest, MinimumBodyFollowsTheActionsAndDetails)
{
    using Kind = FloatingContactCardKind;
    // Each detail filled in adds 17 to the height of 48: one gives 65, two give 82 and three give
    // 99. The width moves between 160, 200 and 240.
    struct Case
    {
        FloatingContactCard card;
        double width;
        double height;
    } cases[] = {
        {contact(Kind::phone, false, true, true), 240, 82},
        {contact(Kind::email, false, false, false), 160, 48},
        {contact(Kind::phone, false, false, false), 160, 48},
        {contact(Kind::email, true, false, false), 200, 65},
        {contact(Kind::email, true, true, true), 240, 99},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ContactCardGeometry::minimumBodyWidth(c.card), c.width);
        EXPECT_EQ(ContactCardGeometry::minimumBodyHeight(c.card), c.height);
    }
}

TEST(ContactCardGeometryTest, ShownSize)
{
    FloatingContactCard card;
    // Both stored numbers lie outside the limits, so each result shows a clamp: the width from
    // above, the height from below.
    card.widthPoints = 1000;
    card.heightPoints = 20;
    // The smaller of 620 and the column plus 18; the minimum height below.
    EXPECT_EQ(ContactCardGeometry::bodySize(card, 900), (Size{620, 48}));
    EXPECT_EQ(ContactCardGeometry::bodySize(card, 300), (Size{318, 48}));
    // A column too narrow for the minimum: the maximum wins.
    EXPECT_EQ(ContactCardGeometry::bodySize(card, 100).width, 118);
}

TEST(ContactCardGeometryTest, ResizeHoldsTheFrameWithinTheLimits)
{
    FloatingContactCard card = contact(FloatingContactCardKind::phone, false, true, true);
    const ReferenceCardMarks oneBadge{.footnote = true};
    // A 300 × 100 body in its frame: 6 on the left, 30 on the right for the margin with one badge,
    // and 6 each above and below.
    const Rect start{0, 0, 300 + 6 + 30, 100 + 12};
    // Each call drags the lower right corner from the same start, so the offsets do not add up
    // from one check to the next.
    const auto resized = [&](Point offset, double layoutWidth) {
        return ReferenceCardGeometry::resizedFrame(
                   ContactCardGeometry::resizeLimits(card, layoutWidth), start, Corner::se, offset,
                   oneBadge)
            .size;
    };
    // Too small: the minimum body plus the margin and strip; too large: the column's limit.
    EXPECT_EQ(resized({-290, -90}, 400), (Size{240 + 6 + 30, 60 + 34}));
    // The column allows 400 + 18 = 418 of width, and the frame height stops at 192, a body of 180.
    EXPECT_EQ(resized({1700, 800}, 400), (Size{418 + 6 + 30, 192}));
    // The height is within its limits here and simply follows the drag: 112 + 38 = 150.
    EXPECT_EQ(resized({1700, 38}, 900), (Size{620 + 6 + 30, 150}));
    EXPECT_EQ(
        ReferenceCardGeometry::bodyRect(ReferenceCardFrame::contactCard(), {300, 100}, oneBadge),
        (Rect{6, 6, 264, 88}));
}

TEST(ContactCardGeometryTest, DetailLinesThatWouldRunIntoThePillsAreLeftOut)
{
    const QList<double> threeLines{11.5, 11.5, 11.5};
    const struct
    {
        Rect body;
        qsizetype shown;
    } cases[] = {
        // A card grown just enough for its details: the name and the first line above the pills.
        {{6, 6, 240, 82}, 1},
        {{6, 6, 320, 140}, 3},
    };
    for (const auto &c : cases) {
        const Rect area =
            ContactCardGeometry::textRect(c.body, ContactCardGeometry::actionLayout(c.body, {}, {}));
        // Room is asked for three detail lines in both cases. The name keeps its size of 13, and
        // the lines give way instead.
        const ContactCardGeometry::TextBlock block = ContactCardGeometry::textBlock(area, 3);
        EXPECT_EQ(block.nameSize, 13) << c.body.height();
        EXPECT_EQ(ContactCardGeometry::fittingDetailLines(area, block, threeLines), c.shown)
            << c.body.height();
    }
}
