/*
 * Drives the resizing, handles, focus and cursors of resizable cards through real widgets, with
 * presses sent to the text view's viewport so that they pass the hit router. Two units are in
 * play: card units, in which a clicker's body is 184 × 110 at 6, 6, and widget points, which grow
 * with the card's scale. A clicker covers resizing by scale, which ends in its stored record and
 * an undo step; a small subclass covers resizing by width and is called directly. The undo history
 * is read only after `endUndoStep` has let the event loop turn.
 */
#include "NoteHistoryDriver.h"
#include "NoteTextViewDriver.h"
#include "TestKindSlot.h"
#include "objects/cards/FloatingResizableCardView.h"
#include "objects/cards/clicker/ClickerHosting.h"
#include "objects/cards/clicker/FloatingClickerView.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/FloatingObjectsShared.h"
#include "platform/input/CursorStack.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QEventLoop>
#include <QtCore/QTimer>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QTextEdit>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// A note text view in its scroll view, shown offscreen, with the clicker kind as installed.
struct ResizableCardFixture
{
    ResizableCardFixture()
    {
        area.setWidgetResizable(true);
        area.resize(700, 500);
        // The scroll area takes ownership, so the text edit is destroyed with `area`.
        area.setWidget(&textEditOf(*view));
        area.show();
        textEditOf(*view).setFocus();
    }

    NoteHistoryDriver undo() const { return noteHistory(*view); }
    QWidget *viewport() const { return textEditOf(*view).viewport(); }

    // A point given in a card's units, in the viewport the presses go to.
    static QPoint inViewport(const FloatingResizableCardView &card, QPointF cardPoint)
    {
        // The transform leads from card units to the card widget and `mapToParent` on to the
        // viewport, so the card must be the viewport's direct child. At scale 1, a card placed at
        // 40, 40 has its corner 190, 116 at 224, 150.
        return card.mapToParent(card.cardTransform().map(cardPoint)).toPoint();
    }

    FloatingClickerView &placeClicker(double x, double y, double scale = 1)
    {
        FloatingClicker clicker;
        clicker.id = QUuid::createUuid();
        clicker.x = x;
        clicker.y = y;
        clicker.scale = scale;
        // Replaces the whole list, so the fixture holds one clicker at a time and a card from an
        // earlier call is not to be used any more.
        clickers.reload({clicker});
        endUndoStep();
        return *clickers.view(clicker.id);
    }

    static void endUndoStep()
    {
        QEventLoop loop;
        // A zero timer fires once the events already queued have been handled, which gives work
        // put off to the event loop its turn before `exec` returns.
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // The order of these members matters: the view is made with the scheduler, and the two below
    // it are found through the view. Destruction runs the other way, so the scheduler outlasts the
    // text edit.
    ManualScheduler scheduler;
    QScrollArea area;
    MirvoTextView *view = &newTextView(scheduler);
    ClickerHosting &hosting = *ClickerHosting::of(objectHostOf(*view));
    TestKindSlotOf<ClickerHosting::Slot> clickers{objectHostOf(*view)};
};

// A card that resizes by its width alone, as the progress card does, 122 pt high.
class WidthOnlyCard final : public FloatingResizableCardView
{
public:
    // Selected from the start, because it shows its handles only while selected and no slot is
    // there to select it.
    WidthOnlyCard() : FloatingResizableCardView(QUuid::createUuid()) { setSelected(true); }

    int commits = 0;

protected:
    Size cardBaseSize() const override { return {280, 122}; }
    bool resizesByScale() const override { return false; }
    bool showsResizeHandles() const override { return isSelected(); }
    void commitCardResize() override { ++commits; }
};

QMouseEvent mouseEvent(QEvent::Type type, const QWidget &widget, QPointF at)
{
    return QMouseEvent(type, at, widget.mapToGlobal(at), Qt::LeftButton,
                       type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
}

} // namespace

TEST(FloatingResizableCardViewTest, AScaledCardDrawsItsBodyInBaseUnits)
{
    ResizableCardFixture f;
    FloatingClickerView &card = f.placeClicker(40, 40, 2);
    // Only the body is scaled, not the 6 pt margin: 184 × 2 + 12 = 380 and 110 × 2 + 12 = 232.
    EXPECT_EQ(card.frame().size, (Size{380, 232}));
    EXPECT_EQ(card.cardScale(), 2);
    EXPECT_EQ(card.cardBodyRect(), QRectF(6, 6, 184, 110));
    // One unit is two points, about the body's top-left corner.
    const QPointF origin = card.frameInWidget().topLeft();
    EXPECT_EQ(card.cardTransform().map(QPointF(6, 6)), origin + QPointF(6, 6));
    EXPECT_EQ(card.cardTransform().map(QPointF(190, 116)), origin + QPointF(374, 226));
    EXPECT_EQ(card.cardPoint(origin + QPointF(374, 226)), QPointF(190, 116));

    FloatingClickerView &unscaled = f.placeClicker(40, 40);
    EXPECT_EQ(unscaled.frame().size, (Size{196, 122}));
    EXPECT_EQ(unscaled.cardTransform().map(QPointF(6, 6)),
              unscaled.frameInWidget().topLeft() + QPointF(6, 6));
}

TEST(FloatingResizableCardViewTest, HandlesReachNinePointsAtAnyScaleOnceSelected)
{
    ResizableCardFixture f;
    FloatingClickerView &card = f.placeClicker(40, 40, 2);
    const QPointF corner(190, 116);
    EXPECT_EQ(card.resizeHandle(corner + QPointF(4.5, 4.5)), std::nullopt) << "not selected";

    f.clickers.setSelectedID(card.clickerID());
    ASSERT_TRUE(card.isSelected());
    EXPECT_EQ(card.resizeHandle(corner + QPointF(4.5, 4.5)), corner);
    // Five units are ten points at scale 2, one more than the reach.
    EXPECT_EQ(card.resizeHandle(corner + QPointF(5, 5)), std::nullopt);
    // Out to the left but down along the body: the reach counts on either side of the corner.
    EXPECT_EQ(card.resizeHandle(QPointF(6 - 4.5, 6 + 4.5)), QPointF(6, 6));
    EXPECT_EQ(card.resizeCursor(corner), Qt::SizeFDiagCursor);
    EXPECT_EQ(card.resizeCursor(QPointF(190, 6)), Qt::SizeBDiagCursor);

    // Through the hit router: 4.5 units (9 points) out from the corner grabs it.
    const int pushes = CursorStack::pushCount();
    const QPoint grab = ResizableCardFixture::inViewport(card, corner + QPointF(4.5, 4.5));
    QTest::mousePress(f.viewport(), Qt::LeftButton, {}, grab);
    EXPECT_TRUE(card.isResizing());
    EXPECT_EQ(CursorStack::pushCount(), pushes + 1);
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, grab);
    EXPECT_FALSE(card.isResizing());
    EXPECT_EQ(CursorStack::pushCount(), pushes);
    ResizableCardFixture::endUndoStep();
    EXPECT_FALSE(f.undo().canUndo()) << "a press and release in place stores nothing";

    const QPoint miss = ResizableCardFixture::inViewport(card, corner + QPointF(5, 5));
    QTest::mousePress(f.viewport(), Qt::LeftButton, {}, miss);
    EXPECT_FALSE(card.isResizing());
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, miss);
}

TEST(FloatingResizableCardViewTest, ACornerDragFollowsTheDiagonalAndStoresOneStep)
{
    ResizableCardFixture f;
    FloatingClickerView &card = f.placeClicker(40, 40);
    f.clickers.setSelectedID(card.clickerID());

    const QPoint corner = ResizableCardFixture::inViewport(card, QPointF(190, 116));
    QTest::mousePress(f.viewport(), Qt::LeftButton, {}, corner);
    QTest::mouseMove(f.viewport(), corner + QPoint(100, 0));
    // The pointer's way is projected onto the body's diagonal. For 100 across and 0 down the width
    // gains 100 × 184² / (184² + 110²), which is this quotient, and the height 110/184 of that,
    // about 44.04.
    const double grown = 100 / (1 + std::pow(110.0 / 184, 2));
    EXPECT_NEAR(grown, 73.67, 0.005);
    EXPECT_DOUBLE_EQ(card.frame().width(), 196 + grown);
    EXPECT_DOUBLE_EQ(card.frame().height(), 122 + grown * 110 / 184) << "the base proportions";
    EXPECT_EQ(card.frame().origin, (Point{34, 34}));
    EXPECT_EQ(f.clickers.records().first().scale, 1) << "nothing stored while dragging";
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, corner + QPoint(100, 0));
    EXPECT_DOUBLE_EQ(f.clickers.records().first().scale, (184 + grown) / 184);
    ResizableCardFixture::endUndoStep();
    EXPECT_EQ(f.undo().undoActionName(), QStringLiteral("Resize Clicker"));

    // The top-left handle keeps the bottom-right corner where it is and moves the record.
    const Rect before = card.frame();
    const QPoint topLeft = ResizableCardFixture::inViewport(card, QPointF(6, 6));
    QTest::mousePress(f.viewport(), Qt::LeftButton, {}, topLeft);
    // Moving right from the left edge shrinks the card: the width loses 30 / 1.357, about 22.1.
    QTest::mouseMove(f.viewport(), topLeft + QPoint(30, 0));
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, topLeft + QPoint(30, 0));
    EXPECT_DOUBLE_EQ(card.frame().maxX(), before.maxX());
    EXPECT_DOUBLE_EQ(card.frame().maxY(), before.maxY());
    EXPECT_LT(card.frame().width(), before.width());
    EXPECT_EQ(f.clickers.records().first().x, card.frame().minX() + 6);
    EXPECT_EQ(f.clickers.records().first().y, card.frame().minY() + 6);

    // Up and to the right, the body stops at the host's top limit.
    const QPoint topRight = ResizableCardFixture::inViewport(card, QPointF(190, 6));
    QTest::mousePress(f.viewport(), Qt::LeftButton, {}, topRight);
    QTest::mouseMove(f.viewport(), topRight + QPoint(300, -300));
    EXPECT_DOUBLE_EQ(card.frame().minY() + 6,
                     FloatingObjectsShared::floatingContentTopInset(*f.view) - 8);
    EXPECT_DOUBLE_EQ(card.frame().maxY(), before.maxY());
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, topRight + QPoint(300, -300));
}

TEST(FloatingResizableCardViewTest, RemovingACardMidResizeDropsItAndItsCursor)
{
    ResizableCardFixture f;
    FloatingClickerView &card = f.placeClicker(40, 40);
    f.clickers.setSelectedID(card.clickerID());
    // A copy, since the reload below empties the list a reference would point into.
    const FloatingClicker record = f.clickers.records().first();
    const int pushes = CursorStack::pushCount();
    const QPoint corner = ResizableCardFixture::inViewport(card, QPointF(190, 116));
    QTest::mousePress(f.viewport(), Qt::LeftButton, {}, corner);
    QTest::mouseMove(f.viewport(), corner + QPoint(50, 0));
    ASSERT_TRUE(card.isResizing());

    // From here on `card` may refer to a destroyed view, so the checks look at the cursor stack
    // and the records alone.
    f.clickers.reload({});
    EXPECT_EQ(CursorStack::pushCount(), pushes);
    QTest::mouseRelease(f.viewport(), Qt::LeftButton, {}, corner + QPoint(50, 0));
    f.clickers.reload({record});
    EXPECT_EQ(f.clickers.records().first(), record);
}

TEST(FloatingResizableCardViewTest, EscapeHandsTheKeyboardBackAndTabMovesOn)
{
    ResizableCardFixture f;
    FloatingClickerView &card = f.placeClicker(40, 40);
    f.clickers.setSelectedID(card.clickerID());
    card.setFocus();

    // Sent before the plain Escape, which ends the selection this check depends on.
    QTest::keyClick(&card, Qt::Key_Escape, Qt::ControlModifier);
    EXPECT_TRUE(card.isSelected()) << "Ctrl+Escape is not the card's";
    QTest::keyClick(&card, Qt::Key_Escape);
    EXPECT_FALSE(card.isSelected());
    EXPECT_EQ(f.area.focusWidget(), &textEditOf(*f.view));

    f.area.activateWindow();
    // Qt gives a widget the keyboard focus only in an active window; until then `setFocus` is
    // merely remembered.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.area));
    card.setFocus();
    ASSERT_EQ(f.area.focusWidget(), &card);
    QTest::keyClick(&card, Qt::Key_Tab);
    EXPECT_NE(f.area.focusWidget(), &card);
}

TEST(FloatingResizableCardViewTest, AWidthOnlyCardKeepsItsHeightWithinItsWidths)
{
    ResizableCardFixture f;
    auto *card = new WidthOnlyCard;
    // The viewport becomes the owner and deletes the card.
    card->setParent(f.viewport());
    // The base size plus 12 each way for the margins, so the scale comes out as 1.
    card->setFrame({34, 34, 292, 134});
    card->show();
    EXPECT_EQ(card->cardScale(), 1);
    EXPECT_EQ(card->cardBodyRect(), QRectF(6, 6, 280, 122));
    // Both handles sit halfway down the body, 6 + 122 / 2 = 67, on its left edge at 6 and its
    // right edge at 286.
    EXPECT_EQ(card->resizeHandlePoints(), (QList<QPointF>{{6, 67}, {286, 67}}));
    EXPECT_EQ(card->resizeCursor(QPointF(286, 67)), Qt::SizeHorCursor);

    const QPointF right = card->cardTransform().map(QPointF(286, 67));
    ASSERT_TRUE(card->beginCardResize(mouseEvent(QEvent::MouseButtonPress, *card, right)));
    // 280 − 500 would be a negative width, so the lower bound applies; the 40 upwards has no
    // effect on the height.
    card->continueCardResize(mouseEvent(QEvent::MouseMove, *card, right - QPointF(500, 40)));
    EXPECT_EQ(card->frame().width(), 176 + 12) << "no narrower than 176";
    EXPECT_EQ(card->frame().height(), 134);
    EXPECT_EQ(card->frame().origin, (Point{34, 34}));
    card->continueCardResize(mouseEvent(QEvent::MouseMove, *card, right + QPointF(5000, 0)));
    const double inset = textInsetOf(*f.view).width();
    EXPECT_DOUBLE_EQ(card->frame().maxX() - 6, inset + layoutWidthOf(*f.view) + 9)
        << "9 pt past the text column at most";
    EXPECT_TRUE(card->endCardResize());
    EXPECT_EQ(card->commits, 1);
    EXPECT_FALSE(card->endCardResize()) << "nothing under way";
}
