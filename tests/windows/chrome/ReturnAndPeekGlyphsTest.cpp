/*
 * Pins down how the return button answers the mouse, and when and where the arrow and close glyphs
 * appear for a peeked-out note. The shape, visibility and layout rules are static calls, checked
 * with plain input values and no widget. The button and the glyph pair are then driven as live
 * widgets: events go straight to them and their state is read back at once. The pair passes a
 * click on its return button to the action it was given last.
 */
#include "model/appearance/ColorMath.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "windows/window/NoteRootViewState.h"
#include "windows/chrome/PeekEdgeGlyphPair.h"
#include "windows/chrome/ReturnGlyphButton.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ReturnGlyphButtonShape, TheBackingShapeCapsAtTwentySevenPoints)
{
    // The side is the smaller of the asked size and 27, and both radii scale with the capped side:
    // 27 * 0.43 = 11.61 and 27 * 0.27 = 7.29, while 20 stays 20 and gives 8.6 and 5.4.
    const auto large = ReturnGlyphButton::backingShape(28);
    EXPECT_EQ(large.side, 27);
    EXPECT_NEAR(large.pointingCornerRadius, 11.61, 1e-12);
    EXPECT_NEAR(large.otherCornerRadius, 7.29, 1e-12);
    const auto small = ReturnGlyphButton::backingShape(20);
    EXPECT_EQ(small.side, 20);
    EXPECT_NEAR(small.pointingCornerRadius, 8.6, 1e-12);
    EXPECT_NEAR(small.otherCornerRadius, 5.4, 1e-12);
}

namespace {

// A shown return button whose clicks are counted; moves are sent with the button held.
class ReturnGlyphButtonTest : public ::testing::Test
{
protected:
    void SetUp() override { button.show(); }

    void press(QPoint at) { QTest::mousePress(&button, Qt::LeftButton, {}, at); }
    void dragTo(QPoint at)
    {
        // A move names no changed button, so the held left button must be given in the separate
        // buttons argument for this to count as a drag.
        QMouseEvent move(QEvent::MouseMove, at, button.mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&button, &move);
    }
    void release(QPoint at) { QTest::mouseRelease(&button, Qt::LeftButton, {}, at); }

    int clicks = 0;
    ReturnGlyphButton button{[this] {
        ++clicks;
    }};
};

} // namespace

TEST_F(ReturnGlyphButtonTest, OnlyAReleaseInsideAPressInsideClicks)
{
    press({10, 10});
    EXPECT_TRUE(button.isPressed());
    EXPECT_EQ(button.backingFillOpacity(), 0.23);
    // x = 40 is outside the button, so the pressed look goes although the mouse button is still
    // down.
    dragTo({40, 10});
    EXPECT_FALSE(button.isPressed());
    release({40, 10});
    EXPECT_EQ(clicks, 0) << "released outside";

    press({10, 10});
    // Dragging out does not cancel the press for good: coming back arms it again, and the count
    // goes from 0 to 1.
    dragTo({40, 10});
    dragTo({12, 12});
    EXPECT_TRUE(button.isPressed());
    release({12, 12});
    EXPECT_EQ(clicks, 1) << "dragged back inside before the release";
    EXPECT_FALSE(button.isPressed());
}

TEST_F(ReturnGlyphButtonTest, LeavingWhileHeldClearsThePress)
{
    press({10, 10});
    // No release comes before this, so the leave event alone has to clear both the press and the
    // hover.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    EXPECT_FALSE(button.isPressed());
    EXPECT_FALSE(button.isHovered());
    EXPECT_EQ(button.backingFillOpacity(), 0);
    EXPECT_EQ(button.toolTip(), u"Return to Stack"_s);
    EXPECT_EQ(button.accessibleName(), u"Return to stack"_s);
}

TEST(PeekEdgeGlyphPairRules, ShownOnlyForAPeekedOutNoteAwayFromTheBadges)
{
    NoteRootViewInputs inputs;
    inputs.peekedOut = true;
    inputs.sitsRightOfPile = true;
    EXPECT_TRUE(PeekEdgeGlyphPair::isShown(inputs));
    // Changes a copy, so every case differs from the shown baseline in a single field and a
    // failure points at that field.
    const auto without = [&](auto change) {
        NoteRootViewInputs changed = inputs;
        change(changed);
        return PeekEdgeGlyphPair::isShown(changed);
    };
    EXPECT_FALSE(without([](auto &i) { i.peekedOut = false; }));
    EXPECT_FALSE(without([](auto &i) { i.badgesOnLeft = true; })) << "the arrow is in the cluster";
    EXPECT_FALSE(without([](auto &i) { i.collapsed = true; }));
    EXPECT_FALSE(without([](auto &i) { i.customSortActive = true; }));
}

TEST(PeekEdgeGlyphPairRules, WithTheTitleHiddenTheArrowStandsOnTheBadgesSideOfTheClose)
{
    PeekEdgeGlyphPair::Inputs inputs;
    inputs.titleShown = false;
    const auto right = PeekEdgeGlyphPair::layout(inputs, 300, 37);
    // The close rectangle is optional and is dereferenced below, so its absence must end the test
    // here.
    ASSERT_TRUE(right.close);
    EXPECT_EQ(right.arrow, QRectF(8, 7.65, 20, 20));
    EXPECT_LT(right.arrow.right(), right.close->left()) << "badges right: arrow, then close";
    EXPECT_DOUBLE_EQ(right.close->top(), 10.05);

    inputs.badgesOnLeft = true;
    const auto left = PeekEdgeGlyphPair::layout(inputs, 300, 37);
    ASSERT_TRUE(left.close);
    EXPECT_GT(left.arrow.left(), left.close->right()) << "badges left: close, then arrow";
    // The arrow is 20 wide and ends 12 short of the 300 width, so it spans 268 to 288.
    EXPECT_EQ(left.arrow.right(), 300 - 12);

    inputs.titleShown = true;
    const auto titled = PeekEdgeGlyphPair::layout(inputs, 300, 37);
    EXPECT_FALSE(titled.close);
    EXPECT_EQ(titled.arrow, QRectF(300 - 12 - 20, 9.5, 20, 20));
}

TEST(PeekEdgeGlyphPairWidget, ItFadesWhileDraggedAndDrawsMalformedHexGrey)
{
    AccessibilitySettings::setReduceMotion(false);
    QWidget host;
    host.resize(300, 400);
    PeekEdgeGlyphPair pair(&host);
    int returns = 0;
    pair.setActions([&] { ++returns; }, {});
    PeekEdgeGlyphPair::Inputs inputs;
    // Not six hex digits, so the tint falls back to mid grey. The text opacity 0.5 becomes the
    // full tint's alpha, and the dim tint has 0.7 of it, 0.35.
    inputs.textHex = u"xyz"_s;
    inputs.textOpacity = 0.5;
    pair.setInputs(inputs);
    host.show();
    const Rgb grey{0.5, 0.5, 0.5, 1};
    EXPECT_EQ(pair.returnButton()->look().fullTint, grey.withAlpha(0.5));
    EXPECT_EQ(pair.returnButton()->look().dimTint, grey.withAlpha(0.35));
    EXPECT_EQ(pair.returnButton()->look().glyphSize, 12);
    EXPECT_TRUE(pair.closeButton()->isVisible());

    inputs.dragging = true;
    pair.setInputs(inputs);
    // Reads the opacity being aimed for, so no waiting for the fade is needed.
    EXPECT_EQ(pair.targetOpacity(), 0);
    inputs.dragging = false;
    pair.setInputs(inputs);
    EXPECT_EQ(pair.targetOpacity(), 1);

    // New actions alone redraw nothing, yet the next click uses them.
    int laterReturns = 0;
    pair.setActions([&] { ++laterReturns; }, {});
    const QPoint middle(10, 10);
    QTest::mouseClick(pair.returnButton(), Qt::LeftButton, {}, middle);
    EXPECT_EQ(returns, 0);
    EXPECT_EQ(laterReturns, 1);
}
