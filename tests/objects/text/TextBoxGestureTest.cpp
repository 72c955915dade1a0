/*
 * Drives text boxes in a shown note view with synthetic mouse events and checks both sides of a
 * gesture: the view, which follows the pointer while the button is down, and the record, which is
 * read after the release. Each test builds its own fixture and adds its boxes as one finished undo
 * step before any input is sent. A gesture's undo step has to be ended before its name is read;
 * drag does that itself, while tests that press and release by hand call endUndoStep.
 */
#include "TestObjectViews.h"
#include "TextBoxFixture.h"
#include "editor/floating/FloatingSelectionReach.h"
#include "model/objects/media/FloatingImage.h"
#include "objects/text/FloatingTextBoxView.h"

#include <gtest/gtest.h>

namespace {

// The middle of a box's body in the viewport.
QPointF bodyCentre(const FloatingTextBoxView &view)
{
    // The body is given in the view's own coordinates and the frame in the viewport's, so the two
    // are added to get a point for mouse input.
    const Rect body = view.body();
    return {view.frame().minX() + body.midX(), view.frame().minY() + body.midY()};
}

Point origin(const FloatingTextBoxView &view)
{
    return view.frame().origin;
}

} // namespace

TEST(TextBoxGestureTest, AMoveNeedsMoreThanFourPointsAndShiftKeepsToOneAxis)
{
    TextBoxFixture f;
    const FloatingTextBox box = TextBoxFixture::boxAt(100, 100);
    f.add({box});
    FloatingTextBoxView &view = *f.viewOf(box.id);
    const QPointF start = bodyCentre(view);
    const Point before = origin(view);

    f.press(start);
    // Exactly 4 points is still a click. The next move is measured from the press, not from this
    // one, so the box jumps by the full 4.1 rather than by 0.1.
    f.moveTo(start + QPointF(4, 0));
    EXPECT_FALSE(view.isDragging());
    EXPECT_EQ(origin(view), before);
    f.moveTo(start + QPointF(4.1, 0));
    EXPECT_TRUE(view.isDragging());
    EXPECT_EQ(origin(view), (Point{before.x + 4.1, before.y})) << "the whole delta at once";
    f.release(start + QPointF(4.1, 0));
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Text Box"));
    EXPECT_DOUBLE_EQ(f.record().x, 104.1);

    const struct
    {
        // Each entry pairs a drag with the movement expected after the axis lock: the longer
        // direction wins, and equal ones go horizontally.
        QPointF drag;
        Point moved;
    } shifted[] = {{{30, 10}, {30, 0}}, {{10, 30}, {0, 30}}, {{20, 20}, {20, 0}}};
    for (const auto &c : shifted) {
        // The box stays where the previous drag left it, so each round compares against the record
        // read just before it.
        const FloatingTextBox stored = f.record();
        const QPointF from = bodyCentre(view);
        // drag presses without the modifier and sends Shift with the moves and the release only,
        // so the lock has to be read while dragging and not at the press.
        f.drag(from, from + c.drag, Qt::ShiftModifier);
        EXPECT_DOUBLE_EQ(f.record().x - stored.x, c.moved.x) << c.drag.x() << "," << c.drag.y();
        EXPECT_DOUBLE_EQ(f.record().y - stored.y, c.moved.y) << c.drag.x() << "," << c.drag.y();
    }
}

TEST(TextBoxGestureTest, ACornerResizeStopsAtTheSmallestBodyAndStoresTheBody)
{
    TextBoxFixture f;
    // The body is 6 smaller than the frame each way, so 194 × 94 gives a round frame of 200 × 100.
    FloatingTextBox box = TextBoxFixture::boxAt(200, 200, 194, 94);
    f.add({box});
    FloatingTextBoxView &view = *f.viewOf(box.id);
    ASSERT_EQ(view.frame().size, (Size{200, 100}));
    const QPointF corner(view.frame().minX() + view.body().maxX(),
                         view.frame().minY() + view.body().maxY());
    // Unselected, a press at the corner moves the box instead.
    EXPECT_FALSE(view.isSelected());
    // The selection has to come before the press, since it decides whether the corner resizes.
    f.hosting->select(box.id);

    f.press(corner);
    EXPECT_TRUE(view.isResizing());
    f.moveTo(corner + QPointF(-500, -500));
    EXPECT_EQ(view.frame().size, (Size{86, 46}));
    f.release(corner + QPointF(-500, -500));
    f.endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Resize Text Box"));
    // The record stores the body, 86 − 6 by 46 − 6, not the frame the pointer was dragging.
    EXPECT_EQ(f.record().width, 80);
    EXPECT_EQ(f.record().height, 40);

    // With a caption the stored height leaves out its band, never below 40.
    box = f.record();
    // The box is read back from the record first so that the caption is added to the resized
    // geometry; apply takes the full list of boxes, here just this one.
    box.caption = QStringLiteral("Caption");
    f.hosting->apply({box});
    f.endUndoStep();
    const double band = view.captionBandHeight();
    ASSERT_GT(band, 0);
    // This skips the mouse and sets a frame 200 high directly; the record gets the new height when
    // the gesture is ended with true. The 6 of margin and the caption band are both taken off.
    f.hosting->resizeLive(view, {view.frame().origin, Size{view.frame().width(), 200}});
    f.hosting->endGesture(view, true);
    EXPECT_EQ(f.record().height, 200 - 6 - band);
}

TEST(TextBoxGestureTest, ALinkingBoxCarriesTheObjectsWhoseCentresLieInItsBody)
{
    TextBoxFixture f;
    auto &images = installTestViewSlot<FloatingImage>(f.host());
    FloatingTextBox box = TextBoxFixture::boxAt(100, 100, 300, 200);
    box.linksContents = true;
    f.add({box});
    FloatingTextBoxView &view = *f.viewOf(box.id);
    // bodyFrame gives the body in the coordinates that the image records use, so the images can be
    // placed relative to it.
    const Rect body = f.hosting->bodyFrame(view);
    // Test image views are 60 × 40 at the record's position: the centre lies 30, 20 further.
    const auto imageCentredAt = [](double x, double y) {
        return testRecordAt<FloatingImage>(x - 30, y - 20);
    };
    // One centre lies well inside and four lie exactly on an edge. Left and top count as inside,
    // right and bottom do not, so a centre on the line shared by two touching bodies belongs to
    // just one of them.
    const FloatingImage inside = imageCentredAt(body.minX() + 50, body.minY() + 50);
    const FloatingImage onLeftEdge = imageCentredAt(body.minX(), body.minY() + 80);
    const FloatingImage onTopEdge = imageCentredAt(body.minX() + 120, body.minY());
    const FloatingImage onRightEdge = imageCentredAt(body.maxX(), body.minY() + 80);
    const FloatingImage onBottomEdge = imageCentredAt(body.minX() + 80, body.maxY());
    images.reload({inside, onLeftEdge, onTopEdge, onRightEdge, onBottomEdge});
    EXPECT_EQ(f.hosting->containedLinkableObjectIDs(body, box.id),
              (QList<QUuid>{inside.id, onLeftEdge.id, onTopEdge.id}));

    // This point is 170, 120 from the body's top left corner, clear of all five images, so the
    // press lands on the box itself.
    const QPointF from = bodyCentre(view) + QPointF(20, 20);
    f.drag(from, from + QPointF(30, 40));
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Text Box"));
    EXPECT_EQ((Point{f.record().x, f.record().y}), (Point{130, 140}));
    const auto positionOf = [&](const QUuid &id) {
        const FloatingImage *image = images.record(id);
        return Point{image->x, image->y};
    };
    EXPECT_EQ(positionOf(inside.id), (Point{inside.x + 30, inside.y + 40}));
    // The carried image's view has to move together with its record, or the two would disagree
    // until the next reload.
    EXPECT_EQ(images.view(inside.id)->frame().origin, (Point{inside.x + 30, inside.y + 40}));
    EXPECT_EQ(positionOf(onLeftEdge.id), (Point{onLeftEdge.x + 30, onLeftEdge.y + 40}));
    EXPECT_EQ(positionOf(onTopEdge.id), (Point{onTopEdge.x + 30, onTopEdge.y + 40}));
    EXPECT_EQ(positionOf(onRightEdge.id), (Point{onRightEdge.x, onRightEdge.y}));
    EXPECT_EQ(positionOf(onBottomEdge.id), (Point{onBottomEdge.x, onBottomEdge.y}));

    f.undo().undo();
    EXPECT_EQ((Point{f.record().x, f.record().y}), (Point{100, 100}));
    EXPECT_EQ(positionOf(inside.id), (Point{inside.x, inside.y})) << "one undo restores both";

    // A resize carries nothing.
    f.hosting->select(box.id);
    // The corner is worked out after the undo, because the box has gone back to its old place.
    const QPointF corner(view.frame().minX() + view.body().maxX(),
                         view.frame().minY() + view.body().maxY());
    f.drag(corner, corner + QPointF(40, 40));
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Resize Text Box"));
    EXPECT_EQ(positionOf(inside.id), (Point{inside.x, inside.y}));
}

TEST(TextBoxGestureTest, CtrlClickTogglesTheMultiSelectionAndAPlainClickCollapsesIt)
{
    TextBoxFixture f;
    const FloatingTextBox first = TextBoxFixture::boxAt(40, 40);
    const FloatingTextBox second = TextBoxFixture::boxAt(40, 300);
    f.add({first, second});
    FloatingTextBoxView &a = *f.viewOf(first.id);
    FloatingTextBoxView &b = *f.viewOf(second.id);
    // Control is held for both the press and the release; each such click adds one box to the
    // selection.
    f.press(bodyCentre(a), Qt::ControlModifier);
    f.release(bodyCentre(a), Qt::ControlModifier);
    f.press(bodyCentre(b), Qt::ControlModifier);
    f.release(bodyCentre(b), Qt::ControlModifier);
    EXPECT_EQ(floatingMultiSelectedIDs(*f.view), (QSet<QUuid>{first.id, second.id}));
    EXPECT_TRUE(a.isSelected() && b.isSelected());

    // A drag of one member takes the other along in one step.
    const Point before = origin(b);
    // The press carries no modifier, yet it must leave the group selected, or there would be
    // nothing to take along.
    f.drag(bodyCentre(a), bodyCentre(a) + QPointF(20, 0));
    EXPECT_EQ(origin(b), (Point{before.x + 20, before.y}));
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Move Items"));

    // A click without a move selects the pressed box alone at the release.
    f.press(bodyCentre(b));
    EXPECT_TRUE(a.isSelected());
    f.release(bodyCentre(b));
    EXPECT_TRUE(floatingMultiSelectedIDs(*f.view).isEmpty());
    EXPECT_FALSE(a.isSelected());
    EXPECT_TRUE(b.isSelected());
}

TEST(TextBoxGestureTest, AClickOnAnEmptyBoxTypesAndOneWithTextOnlySelects)
{
    TextBoxFixture f;
    FloatingTextBox empty = TextBoxFixture::boxAt(40, 40);
    FloatingTextBox written = TextBoxFixture::boxAt(40, 300);
    written.text = QStringLiteral("Text");
    f.add({empty, written});
    // The box with text is clicked first, so its check is made before the other box has gone into
    // editing.
    f.press(bodyCentre(*f.viewOf(written.id)));
    f.release(bodyCentre(*f.viewOf(written.id)));
    EXPECT_TRUE(f.viewOf(written.id)->isSelected());
    EXPECT_FALSE(f.viewOf(written.id)->isEditingMode());
    f.press(bodyCentre(*f.viewOf(empty.id)));
    f.release(bodyCentre(*f.viewOf(empty.id)));
    EXPECT_TRUE(f.viewOf(empty.id)->isEditingMode());
}
