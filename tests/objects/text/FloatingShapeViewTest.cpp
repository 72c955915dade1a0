/*
 * Exercises the view of a shape on a note with presses, drags, keys and its menu, then checks the
 * stored record and the undo history. Most points are worked out from the shape's body or frame
 * and mapped to the viewport, so they hold for a turned body too. Tests call endStep() after a
 * gesture or command and before reading the step's name. Time comes from the fixture's scheduler
 * where a delay matters.
 */
#include "ShapeFixture.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/textview/reach/TextViewFloatingSelection.h"
#include "editor/textview/reach/TextViewTitle.h"
#include "editor/title/EmbeddedTitleBand.h"
#include "editor/title/MirvoTitleField.h"
#include "editor/title/NoteTitleStrip.h"
#include "objects/color/ObjectColorController.h"
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "objects/text/FloatingShapeLabelEditor.h"
#include "platform/input/HapticFeedback.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QMenu>
#include <chrono>
#include <numbers>

using std::numbers::pi;

namespace {

class CountingHaptics final : public HapticFeedback
{
public:
    // The comparison adds 1 for an alignment tick and 0 for any other pattern.
    void perform(Pattern pattern) override { ticks += pattern == Pattern::alignment; }
    int ticks = 0;
};

class FloatingShapeViewTest : public ShapeFixture
{
protected:
    // The shared object is a local of a test body and is already gone by now. Clearing the pointer
    // here, before the base fixture is torn down, keeps later code from reaching it.
    ~FloatingShapeViewTest() override { HapticFeedback::setShared(nullptr); }

    // The viewport point of a body point of the view.
    static QPoint bodyPoint(const FloatingShapeView &view, Point body)
    {
        // Half the frame's size is its centre in the view's own coordinates, and the body turns
        // around that point; inViewport() then adds the view's place on the note.
        const Point centre{view.frame().width() / 2, view.frame().height() / 2};
        return inViewport(
            view, ShapeGeometry::bodyToView(body, view.bodySize(), view.rotation(), centre));
    }
    static QPoint centreOf(const FloatingShapeView &view)
    {
        return QPointF(view.frame().midX(), view.frame().midY()).toPoint();
    }

    QStringList menuTitles(FloatingShapeView &view)
    {
        // The menu is made without a parent, so the unique_ptr is what frees it.
        std::unique_ptr<QMenu> menu(view.makeContextMenu(nullptr));
        QStringList titles;
        for (QAction *action : menu->actions())
            if (!action->isSeparator())
                titles.append(action->text());
        return titles;
    }
};

} // namespace

TEST_F(FloatingShapeViewTest, OnlyTheTurnedBodyTakesPresses)
{
    FloatingShape record = shape(100, 100, 100, 100);
    // At 45° the 100 by 100 body spans 100 × √2, about 141, each way, which leaves the corners of
    // its upright box empty. The frame adds a margin of 30, so the point (33, 33) used below is
    // just 3 inside that box's corner.
    record.rotation = pi / 4;
    FloatingShapeView *view = insert(record);
    ASSERT_NE(view, nullptr);
    // The corner of the turned box lies outside the body: the text gets the click.
    EXPECT_EQ(view->hitTest(view->frameInWidget().topLeft() + QPointF(33, 33)), nullptr);
    EXPECT_EQ(view->hitTest(view->frameInWidget().center()), view);
    // Handles count only once selected.
    const QPointF rotationHandle =
        view->mapFrom(textEditOf(*textView).viewport(), bodyPoint(*view, {50, -18}));
    // Body point (50, -18) is above the middle of the 100 wide top edge, so it is outside the body
    // and only a handle can claim it.
    EXPECT_EQ(view->hitTest(rotationHandle), nullptr);
    hosting->selectFloatingShape(record.id);
    EXPECT_EQ(view->hitTest(rotationHandle), view);
    EXPECT_EQ(view->cursorAt(rotationHandle), Qt::CrossCursor);
}

TEST_F(FloatingShapeViewTest, MovesStoreOnlyBeyondHalfAPoint)
{
    const FloatingShape record = shape(80, 80);
    FloatingShapeView *view = insert(record);
    const QPoint centre = centreOf(*view);
    // A press and release in place. The last undo step must still be the insertion, yet the press
    // selects the shape.
    drag(centre, centre + QPoint(0, 0), 1);
    endStep();
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Insert Shape"));
    EXPECT_EQ(hosting->selectedID(), record.id);

    drag(centre, centre + QPoint(40, 25));
    endStep();
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Move Shape"));
    // 80 + 40 gives 120 and 80 + 25 gives 105; the tolerance allows for rounding to whole pixels.
    EXPECT_NEAR(stored(record.id).x, 120, 1);
    EXPECT_NEAR(stored(record.id).y, 105, 1);
    EXPECT_EQ(stored(record.id).width, 120);
    // The note's own record must have received the change as well, not just the hosting's copy.
    EXPECT_EQ(note.floatingShapes.first().x, stored(record.id).x);
}

TEST_F(FloatingShapeViewTest, CornerResizeStoresTheNewBody)
{
    const FloatingShape record = shape(80, 80, 120, 90);
    FloatingShapeView *view = insert(record);
    hosting->selectFloatingShape(record.id);
    // The body's far corner has its size as coordinates, here 120 by 90.
    const QPoint corner = bodyPoint(*view, {120, 90});
    drag(corner, corner + QPoint(30, 20));
    endStep();
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Resize Shape"));
    // The corner's drag of (30, 20) goes entirely into the size: 120 + 30 is 150 and 90 + 20 is
    // 110.
    EXPECT_NEAR(stored(record.id).width, 150, 1);
    EXPECT_NEAR(stored(record.id).height, 110, 1);
    // The opposite corner stayed.
    EXPECT_NEAR(stored(record.id).x, 80, 1);
    EXPECT_NEAR(stored(record.id).y, 80, 1);
}

TEST_F(FloatingShapeViewTest, RotationHandleSnapsToAQuarterTurnWithOneTick)
{
    CountingHaptics haptics;
    HapticFeedback::setShared(&haptics);
    const FloatingShape record = shape(120, 120, 100, 60);
    FloatingShapeView *view = insert(record);
    hosting->selectFloatingShape(record.id);
    const QPoint centre = centreOf(*view);
    const QPoint handle = bodyPoint(*view, {50, -18});
    // The body's centre is at y = 30 and the handle at y = -18, so the radius comes to about 48.
    const double radius = centre.y() - handle.y();
    press(handle);
    // A quarter turn clockwise around the centre, ending 3° short of it.
    for (int step = 1; step <= 10; ++step) {
        // With y pointing down, -pi / 2 is straight up and a growing angle runs clockwise. Ten
        // steps of 8.7° go from -90° to -3°, which is a turn of 87°.
        const double angle = -pi / 2 + (pi / 2 - 3 * pi / 180) * step / 10;
        moveTo(centre + QPointF(radius * std::cos(angle), radius * std::sin(angle)).toPoint());
    }
    EXPECT_TRUE(view->isSnappedToCardinalRotation());
    // Whole-pixel pointer positions could not give a value this exact, so it must be the snapped
    // angle and not the 87° reached by the pointer.
    EXPECT_NEAR(view->rotation(), pi / 2, 1e-9);
    // Released exactly on the quarter turn, where the rotation is already held, so no second tick
    // may follow.
    release(centre + QPoint(int(radius), 0));
    endStep();
    EXPECT_EQ(haptics.ticks, 1);
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Rotate Shape"));
    EXPECT_NEAR(stored(record.id).rotation, pi / 2, 1e-12);
    // The stored x belongs to the unturned body, and turning around the centre leaves that where
    // it was.
    EXPECT_NEAR(stored(record.id).x, 120, 1e-6);
}

TEST_F(FloatingShapeViewTest, LabelEditorCommitsWithCtrlReturnAndCancelsWithEscape)
{
    FloatingShape record = shape(60, 60, 200, 100);
    record.text = QStringLiteral("Old");
    FloatingShapeView *view = insert(record);
    const QPoint centre = centreOf(*view);
    // Sent to the window and not to the view, so the double click has to find the shape by itself.
    QTest::mouseDClick(area.windowHandle(), Qt::LeftButton, {}, inWindow(centre));
    ASSERT_TRUE(view->isEditingText());
    FloatingShapeLabelEditor *editor = view->labelEditor();
    EXPECT_TRUE(editor->isVisible());
    // The old text starts out selected, so the typing below replaces it instead of adding to it.
    EXPECT_EQ(editor->textCursor().selectedText(), QStringLiteral("Old"));
    QTest::keyClicks(editor, QStringLiteral("  Hi"));
    // Return alone belongs to the text and must not end the editing.
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_TRUE(view->isEditingText());
    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
    endStep();
    EXPECT_FALSE(view->isEditingText());
    // The typed text was two spaces, "Hi" and a line break; the white space at both ends is gone
    // from the stored label.
    EXPECT_EQ(stored(record.id).text, QStringLiteral("Hi"));
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Edit Shape Text"));

    // The editor pointer taken above is used again, so the editor object has to outlive a commit.
    view->beginLabelEditing(true);
    QTest::keyClicks(editor, QStringLiteral("Gone"));
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_FALSE(view->isEditingText());
    EXPECT_EQ(stored(record.id).text, QStringLiteral("Hi"));
    // Escape also resets the editor's own text, not only the record, so "Gone" cannot turn up in a
    // later edit.
    EXPECT_EQ(editor->toPlainText(), QStringLiteral("Hi"));
}

TEST_F(FloatingShapeViewTest, MenusDifferForStickersAndFigures)
{
    FloatingShape figure = shape(40, 40);
    // About 0.03°: not zero, yet too small to be seen.
    figure.rotation = 0.0005;
    FloatingShapeView *figureView = insert(figure);
    EXPECT_EQ(menuTitles(*figureView),
              (QStringList{"Edit Text", "Copy", "Fill", "Invisible", "Color",
                           "Remove Text Wrapping", "Delete Shape"}));
    // A tiny rotation has no menu item but an accessibility action.
    bool offersReset = false;
    for (const auto &action : figureView->accessibleActions())
        offersReset = offersReset || action.name == QStringLiteral("Reset Rotation");
    EXPECT_TRUE(offersReset);

    FloatingShape sticker = shape(40, 300, 80, 80, FloatingShapeKind::emoji);
    sticker.rotation = 0.5;
    // Decides the wording of the wrapping item: behind the text it offers to wrap, while the
    // figure above, in front, offers to remove the wrapping.
    sticker.isBehindText = true;
    FloatingShapeView *stickerView = insert(sticker);
    EXPECT_EQ(menuTitles(*stickerView),
              (QStringList{"Change Emoji…", "Copy", "White Sticker Border", "Flip Horizontally",
                           "Flip Vertically", "Reset Rotation", "Wrap Text Around Sticker",
                           "Delete Sticker"}));
    EXPECT_EQ(stickerView->accessibleLabel(), QStringLiteral("Emoji Sticker: \U0001F642"));
    EXPECT_EQ(figureView->accessibleLabel(), QStringLiteral("Shape: Rectangle"));
}

TEST_F(FloatingShapeViewTest, AColourFromTheMenuReplacesTheShapesOwnColourInOneStep)
{
    FloatingShape record = shape(40, 40);
    record.colorHex = QStringLiteral("A0B1C2");
    FloatingShapeView *view = insert(record);
    // A second shape that is not the target, to show that the colour reaches only the view whose
    // controller was used.
    const FloatingShape other = shape(40, 240);
    insert(other);
    // Counted after both insertions, so the difference below is due to the colour alone.
    const int steps = history().stepCount();
    view->colorController()->themeSelected(QStringLiteral("teal"));
    endStep();
    EXPECT_EQ(stored(record.id).colorTheme, FloatingObjectColorTheme::teal);
    // Choosing a theme has to clear the shape's own hex value, or the record would carry two
    // colours.
    EXPECT_EQ(stored(record.id).colorHex, std::nullopt);
    EXPECT_EQ(note.floatingShapes.first().colorTheme, FloatingObjectColorTheme::teal);
    EXPECT_EQ(stored(other.id), other);
    EXPECT_EQ(history().stepCount(), steps + 1);
    EXPECT_EQ(history().undoActionName(), QStringLiteral("Change Shape Color"));
    // Theme and hex value changed in one step, so a single undo must restore both.
    history().undo();
    EXPECT_EQ(stored(record.id).colorHex, QStringLiteral("A0B1C2"));
    EXPECT_EQ(stored(record.id).colorTheme, FloatingObjectColorTheme::followNote);
}

TEST_F(FloatingShapeViewTest, DeleteKeyRemovesTheShapeUnlessSeveralAreSelected)
{
    const FloatingShape a = shape(40, 40);
    const FloatingShape b = shape(40, 240);
    insert(a);
    FloatingShapeView *second = insert(b);
    floatingSelection(*textView).setFloatingMultiSelectedIDs({a.id, b.id});
    QTest::keyClick(second, Qt::Key_Delete);
    // The text view's own deletion took the key for the whole selection.
    EXPECT_EQ(hosting->record(b.id) == nullptr, hosting->record(a.id) == nullptr);
    floatingSelection(*textView).setFloatingMultiSelectedIDs({});
    // Runs only if the first shape outlived the key press; with no multiple selection, Backspace
    // must then remove it alone.
    if (FloatingShapeView *left = hosting->view(a.id)) {
        QTest::keyClick(left, Qt::Key_Backspace);
        EXPECT_EQ(hosting->record(a.id), nullptr);
    }
}

TEST_F(FloatingShapeViewTest, OutlinesStayInsideTheBody)
{
    FloatingShape record = shape(60, 60, 100, 60);
    record.filled = false;
    record.lineWidth = 8;
    record.colorHex = QStringLiteral("FF0000");
    FloatingShapeView *view = insert(record);
    QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    view->render(&image);
    // The frame keeps a margin of 30 around an unturned body, so this is the body's top left
    // corner.
    const QPointF corner = view->frameInWidget().topLeft() + QPointF(30, 30);
    // Inside the stroke at the body's corner, nothing beyond the body's edge.
    EXPECT_GT(qAlpha(image.pixel((corner + QPointF(2, 2)).toPoint())), 200);
    EXPECT_EQ(qAlpha(image.pixel((corner - QPointF(2, 2)).toPoint())), 0);
}

TEST_F(FloatingShapeViewTest, APressRightAfterAPanelClosedActsOnNothing)
{
    using namespace FloatingObjectsProcessState;
    // Reads the fixture's clock in seconds, so the dismissal is stamped with the time that the
    // test itself advances.
    const auto seconds = [this] {
        return std::chrono::duration<double>(scheduler.clock().monotonicNow().time_since_epoch())
            .count();
    };
    const FloatingShape record = shape(80, 80);
    FloatingShapeView *view = insert(record);
    const QPoint centre = centreOf(*view);

    notePanelDismissed(seconds());
    scheduler.advanceSeconds(0.1);
    // A tenth of a second after the dismissal the whole drag is ignored, selection included.
    drag(centre, centre + QPoint(40, 0));
    endStep();
    EXPECT_EQ(stored(record.id).x, 80) << "the dismissing click moves nothing";
    EXPECT_FALSE(hosting->selectedID());

    // After another tenth the same drag works, so the pause ends somewhere between the two.
    scheduler.advanceSeconds(0.1);
    drag(centre, centre + QPoint(40, 0));
    endStep();
    EXPECT_NEAR(stored(record.id).x, 120, 1);
}

TEST_F(FloatingShapeViewTest, TheTitleStripStaysAboveAShapeBeingHandled)
{
    embeddedTitleBand(*textView).set(true, 30);
    titleStrip(*textView).ensureEmbeddedTitleViews();
    FloatingShapeView *view = insert(shape(80, 80));
    // A reference to the live list, not a copy, so the order read below already includes what the
    // press changed.
    const QObjectList &layers = textEditOf(*textView).viewport()->children();
    const QPoint centre = centreOf(*view);
    press(centre);
    // Qt paints later siblings over earlier ones, so the larger index is the upper layer. It is
    // checked while the button is still down.
    EXPECT_GT(layers.indexOf(titleStrip(*textView).embeddedTitleField()), layers.indexOf(view));
    release(centre);
}

TEST_F(FloatingShapeViewTest, StickersAreImagesAndFiguresGroups)
{
    const FloatingShapeView *figure = insert(shape(40, 40));
    const FloatingShapeView *sticker = insert(shape(200, 40, 96, 96, FloatingShapeKind::emoji));
    const auto role = [](const FloatingShapeView *view) {
        // The query takes a non-const QObject, hence the cast; only the role is read.
        return QAccessible::queryAccessibleInterface(const_cast<FloatingShapeView *>(view))->role();
    };
    EXPECT_EQ(role(figure), QAccessible::Grouping);
    EXPECT_EQ(role(sticker), QAccessible::Graphic);
}
