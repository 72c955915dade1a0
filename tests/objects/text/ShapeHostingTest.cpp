/*
 * Runs the commands on a note's floating shapes and stickers through the hosting object, and
 * checks the stored record, the shape's view and the undo history. A test inserts a record, calls
 * a command with its id, calls endStep and only then reads step names or counts. The local record
 * keeps its first values, so the current ones are read through stored(id). Live changes such as a
 * rotation preview reach only the view until they are committed.
 */
#include "NoteTextViewDriver.h"
#include "ShapeFixture.h"
#include "editor/floating/FloatingObjectInserter.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "editor/textview/reach/TextViewObjectInserter.h"
#include "model/emoji/EmojiStickerDefaults.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "widgets/stickers/EmojiStickerRenderer.h"

#include <QtWidgets/QTextEdit>
#include <numbers>

using std::numbers::pi;

namespace {

// A subclass without additions gives these tests a suite name of their own on top of the shared
// fixture.
class ShapeHostingTest : public ShapeFixture
{};

} // namespace

TEST_F(ShapeHostingTest, LineSizesAreClampedAndUnusableOnesBecomeTwo)
{
    const FloatingShape record = shape(40, 40);
    insert(record);
    // Pairs of given and kept width: usable values are held between 0.5 and 12, while zero,
    // negative and NaN become 2.
    const std::pair<double, double> sizes[] = {{0.2, 0.5}, {7, 7},  {30, 12},
                                               {0, 2},     {-3, 2}, {std::nan(""), 2}};
    for (const auto &[given, kept] : sizes) {
        hosting->setFloatingShapeLineSize(record.id, given);
        EXPECT_EQ(stored(record.id).lineWidth, kept) << given;
        EXPECT_EQ(note.floatingShapes.first().lineWidth, kept) << given;
    }
    // Closes the step holding the loop's changes, so that they cannot be added to the count taken
    // next.
    endStep();
    // An unchanged width registers nothing.
    const int steps = history().stepCount();
    // The loop's last entry, NaN, left the width at 2, so this sets the value already stored.
    hosting->setFloatingShapeLineSize(record.id, 2);
    endStep();
    EXPECT_EQ(history().stepCount(), steps);
}

TEST_F(ShapeHostingTest, OperationsNameTheirSteps)
{
    const FloatingShape record = shape(40, 40);
    insert(record);
    struct Step
    {
        std::function<void()> run;
        QString name;
    };
    const QUuid id = record.id;
    // The order matters: each toggle appears twice, and its name tells what that call did, so the
    // first of a pair relies on the starting state (filled, visible, in front) and the second on
    // the first. "nope" is no colour and therefore counts as a reset.
    const Step steps[] = {
        {[&] { hosting->setFloatingShapeColor(id, QStringLiteral("#a0b1c2")); }, "Shape Color"},
        {[&] { hosting->setFloatingShapeColor(id, QStringLiteral("nope")); }, "Reset Shape Color"},
        {[&] { hosting->toggleFloatingShapeFill(id); }, "Outline Shape"},
        {[&] { hosting->toggleFloatingShapeFill(id); }, "Fill Shape"},
        {[&] { hosting->toggleFloatingShapeInvisible(id); }, "Make Shape Invisible"},
        {[&] { hosting->toggleFloatingShapeInvisible(id); }, "Show Shape"},
        {[&] { hosting->toggleFloatingShapeBehindText(id); }, "Send Shape to Back"},
        {[&] { hosting->toggleFloatingShapeBehindText(id); }, "Bring Shape to Front"},
        {[&] { hosting->flipFloatingShape(id, true); }, "Flip Horizontally"},
        {[&] { hosting->flipFloatingShape(id, false); }, "Flip Vertically"},
        {[&] { hosting->setFloatingShapeText(id, QStringLiteral("Hi")); }, "Edit Shape Text"},
    };
    for (const Step &step : steps) {
        step.run();
        // Ending the step after each command keeps commands apart, so the newest undo name belongs
        // to the one just run.
        endStep();
        EXPECT_EQ(history().undoActionName(), step.name);
    }
    EXPECT_EQ(stored(id).text, QStringLiteral("Hi"));
    // Still set after the vertical flip, which must not touch the horizontal one.
    EXPECT_TRUE(stored(id).isFlippedHorizontally);
    // The colour is stored without "#", upper case; clearing an absent colour does nothing.
    hosting->setFloatingShapeColor(id, QStringLiteral("#a0b1c2"));
    EXPECT_EQ(stored(id).colorHex, QStringLiteral("A0B1C2"));
    hosting->setFloatingShapeColor(id, std::nullopt);
    endStep();
    // Counted after the colour is gone and its step closed; clearing again and resetting a
    // rotation of 0 must both add nothing.
    const int count = history().stepCount();
    hosting->setFloatingShapeColor(id, std::nullopt);
    hosting->resetFloatingShapeRotation(id);
    endStep();
    EXPECT_EQ(history().stepCount(), count);
}

TEST_F(ShapeHostingTest, RotationCommitNormalisesAndUndoesAsOneStep)
{
    const FloatingShape record = shape(60, 60, 100, 50);
    FloatingShapeView *view = insert(record);
    ASSERT_NE(view, nullptr);
    // Pairs of previewed and stored angle. π/2 comes last, after an entry stored as 0, so the
    // single undo below has to lead back to 0.
    const std::pair<double, double> angles[] = {
        {3 * pi / 2, -pi / 2}, {-pi, pi}, {1e-8, 0}, {INFINITY, 0}, {pi / 2, pi / 2}};
    for (const auto &[live, kept] : angles) {
        hosting->previewFloatingShapeRotation(record.id, live);
        // The commit takes no angle: it stores the one last previewed, brought into the range from
        // -π, exclusive, to π.
        hosting->commitFloatingShapeRotation(record.id);
        endStep();
        EXPECT_NEAR(stored(record.id).rotation, kept, 1e-12) << live;
    }
    // The body's centre and size stay put through the turns.
    EXPECT_NEAR(stored(record.id).x + 50, 110, 1e-9);
    // x and y are the top left of the unturned body, so half the size leads to the centre: 60 + 50
    // = 110 and 60 + 25 = 85.
    EXPECT_NEAR(stored(record.id).y + 25, 85, 1e-9);
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Rotate Shape"));
    history().undo();
    EXPECT_EQ(stored(record.id).rotation, 0);
    history().redo();
    EXPECT_NEAR(stored(record.id).rotation, pi / 2, 1e-12);
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Rotate Shape"));
}

TEST_F(ShapeHostingTest, PreviewTurnsOnlyTheView)
{
    const FloatingShape record = shape(60, 60, 100, 50);
    FloatingShapeView *view = insert(record);
    const int steps = history().stepCount();
    hosting->previewFloatingShapeRotation(record.id, pi / 2);
    endStep();
    EXPECT_EQ(view->rotation(), pi / 2);
    // The quarter turn makes the 100 by 50 body 50 wide and 100 high, and the margin of 30 on each
    // side gives 110 by 160.
    EXPECT_NEAR(view->frame().width(), 110, 1e-9);
    EXPECT_NEAR(view->frame().height(), 160, 1e-9);
    EXPECT_EQ(stored(record.id).rotation, 0);
    // A preview must not register a step, even when endStep follows it.
    EXPECT_EQ(history().stepCount(), steps);
}

TEST_F(ShapeHostingTest, StickerCommandsRefitAroundTheCentreAndSkipFigures)
{
    FloatingShape sticker = shape(100, 100, 80, 80, FloatingShapeKind::emoji);
    insert(sticker);
    // Only the emoji is kept from mixed text; the letters around it are dropped.
    hosting->changeFloatingEmoji(sticker.id, QStringLiteral("abc \U0001F600 def"));
    endStep();
    const FloatingShape changed = stored(sticker.id);
    EXPECT_EQ(changed.text, QStringLiteral("\U0001F600"));
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Change Emoji"));
    const Size fitted = EmojiStickerRenderer::fittedSize(changed.text, true, 80);
    EXPECT_NEAR(changed.width, fitted.width, 1e-9);
    // The new size may differ from 80 by 80, so x and y have to move with it to keep the old
    // centre, 100 + 40 = 140.
    EXPECT_NEAR(changed.x + changed.width / 2, 140, 1e-9);
    EXPECT_NEAR(changed.y + changed.height / 2, 140, 1e-9);
    hosting->changeFloatingEmoji(sticker.id, QStringLiteral("letters only"));
    // Text without an emoji does not leave the sticker empty but falls back to this one.
    EXPECT_EQ(stored(sticker.id).text, QStringLiteral("\U0001F642"));
    hosting->toggleFloatingShapeStickerBorder(sticker.id);
    endStep();
    EXPECT_FALSE(stored(sticker.id).stickerBorderEnabled);
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Hide Sticker Border"));

    const FloatingShape figure = shape(40, 300);
    insert(figure);
    hosting->changeFloatingEmoji(figure.id, QStringLiteral("\U0001F600"));
    hosting->toggleFloatingShapeStickerBorder(figure.id);
    // Comparing the whole record shows that neither sticker command changed any field of a figure.
    EXPECT_EQ(stored(figure.id), figure);
}

TEST_F(ShapeHostingTest, DeletingTheSelectedShapeClearsTheSelectionWithoutAsking)
{
    const FloatingShape record = shape(40, 40);
    insert(record);
    hosting->selectFloatingShape(record.id);
    EXPECT_EQ(hosting->selectedID(), record.id);
    EXPECT_TRUE(hosting->view(record.id)->isSelected());
    hosting->deleteFloatingShape(record.id);
    endStep();
    EXPECT_EQ(hosting->selectedID(), std::nullopt);
    EXPECT_TRUE(note.floatingShapes.isEmpty());
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Delete Shape"));
    // The shape is already gone, so this must do nothing: had it registered a step, the one undo
    // below would not bring the shape back.
    hosting->deleteFloatingShape(record.id);
    history().undo();
    EXPECT_EQ(hosting->records().size(), 1);
}

TEST_F(ShapeHostingTest, SelectingNoneKeepsTheMultiSelection)
{
    const FloatingShape a = shape(40, 40);
    const FloatingShape b = shape(40, 240);
    insert(a);
    insert(b);
    hosting->selectFloatingShape(a.id);
    // A widget gets focus only in an active window, so the check is waived where the test window
    // was not activated.
    EXPECT_TRUE(hosting->view(a.id)->hasFocus() || !area.isActiveWindow());
    // The multi-selection is a set apart from the single selected id; here it holds b while a is
    // selected.
    floatingSelection(*textView).setFloatingMultiSelectedIDs({b.id});
    hosting->selectFloatingShape(std::nullopt);
    EXPECT_EQ(hosting->selectedID(), std::nullopt);
    // Selecting none clears only the single id, so b must still be in the set.
    EXPECT_EQ(floatingMultiSelectedIDs(*textView), QSet<QUuid>{b.id});
}

TEST_F(ShapeHostingTest, FramesFollowTheDisplayedSizeAndTheTextViewsEdges)
{
    FloatingShape wide = shape(-2000, -300, 5000, 100);
    FloatingShapeView *view = insert(wide);
    const double available = layoutWidthOf(*textView) + 18;
    const Size shown = hosting->floatingShapeBodySize(wide);
    EXPECT_NEAR(shown.width, available, 1e-9);
    // The height shrinks by the same factor as the width but not below 30: with 400 available, 100
    // * 400 / 5000 = 8 would be shown as 30.
    EXPECT_NEAR(shown.height, std::max(100 * available / 5000, 30.0), 1e-9);
    // The record keeps its size; the box's right 26 points lie inside the text view.
    EXPECT_EQ(stored(wide.id).width, 5000);
    // The frame is larger than the box by the margin on each side, so the margin is taken off to
    // get the box's right edge.
    EXPECT_NEAR(view->frame().maxX() - ShapeGeometry::margin, 26, 1e-9);
    EXPECT_NEAR(view->frame().minY() + ShapeGeometry::margin, 0, 1e-9);
    // A sticker may use the whole width of the text view.
    FloatingShape sticker = shape(0, 0, 5000, 5000, FloatingShapeKind::emoji);
    // The size is worked out from the record alone, so this sticker need not be inserted first.
    EXPECT_NEAR(hosting->floatingShapeBodySize(sticker).width, textEditOf(*textView).width(), 1e-9);
}

TEST_F(ShapeHostingTest, WrapFollowsTheBoxUnlessBehindTheText)
{
    const FloatingShape record = shape(60, 60, 100, 50);
    FloatingShapeView *view = insert(record);
    // Asserted first because the next line dereferences the optional.
    ASSERT_TRUE(view->ownWrapRect());
    // Taking 30 off each side leaves the body's box without the frame's margin, so text wraps
    // around the shape itself.
    EXPECT_EQ(*view->ownWrapRect(), view->frame().insetBy(30, 30));
    hosting->toggleFloatingShapeBehindText(record.id);
    EXPECT_FALSE(view->ownWrapRect());
}

TEST_F(ShapeHostingTest, InsertedStickersFollowThePickersSwitches)
{
    MemoryUserDefaults defaults;
    // hosting gets a pointer, so defaults has to live through the inserts below, and the switches
    // must be set before them.
    hosting->userDefaults = &defaults;
    EmojiStickerDefaults::setBorderEnabled(defaults, false);
    EmojiStickerDefaults::setRemovesTextWrapping(defaults, true);
    const std::optional<QUuid> id = objectInserter(*textView).insertFloatingShape(
        FloatingShapeKind::emoji, QStringLiteral("x \u2B50 y"));
    ASSERT_TRUE(id);
    endStep();
    const FloatingShape &sticker = stored(*id);
    EXPECT_EQ(sticker.text, QStringLiteral("\u2B50"));
    EXPECT_FALSE(sticker.stickerBorderEnabled);
    EXPECT_TRUE(sticker.isBehindText);
    // The longer side is 96; the other depends on the emoji's own proportions.
    EXPECT_DOUBLE_EQ(std::max(sticker.width, sticker.height), 96);
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Insert Sticker"));
    // A newly inserted sticker is selected at once.
    EXPECT_EQ(hosting->selectedID(), id);

    // A figure needs no text, and its step gets a different name from a sticker's.
    const std::optional<QUuid> figure =
        objectInserter(*textView).insertFloatingShape(FloatingShapeKind::diamond);
    endStep();
    EXPECT_EQ(stored(*figure).kind, FloatingShapeKind::diamond);
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Insert Shape"));
}
