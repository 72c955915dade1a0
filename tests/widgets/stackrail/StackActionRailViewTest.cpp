/*
 * Tests the rail's view as a widget: chip layout and the recall slot, slide offsets, colours, chip
 * actions and dragging by the tray. Mouse events are built by hand and delivered directly, and
 * their effect is read from the fake owner's log, the cursor push count or a rendered image. A
 * tray drag runs from the press, through a move beyond the threshold, to the release; it pushes a
 * cursor if the owner accepts and has to pop it exactly once, however it ends.
 */
#include "FakeRailOwner.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/input/CursorStack.h"
#include "widgets/stackrail/RailMotion.h"
#include "widgets/stackrail/StackActionRailView.h"

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Kind = StackActionRailView::Kind;

struct RailViewFixture : ::testing::Test
{
    void SetUp() override
    {
        stack = std::make_unique<QObject>();
        view = std::make_unique<StackActionRailView>(owner, stack.get());
        // Qt coordinates, y down, at the height that fits four chips exactly.
        view->setGeometry(100, 100, 40, 160);
        view->show();
    }

    // A rail's chip frames in its own coordinates, top to bottom.
    QList<QRect> presentedFrames() const
    {
        // Positions are mapped through the parents, because the recall chip sits inside a slot
        // widget and its own position is relative to that slot.
        QList<QRect> frames;
        for (StackPeekActionChipView *chip : view->chipsInPresentedOrder())
            frames << QRect(chip->mapTo(view.get(), QPoint(0, 0)), chip->size());
        return frames;
    }

    void send(QWidget &target, QEvent::Type type, QPointF local, Qt::MouseButtons buttons)
    {
        const QPointF global = QPointF(target.mapToGlobal(QPoint(0, 0))) + local;
        // As Qt does, a move names no button as its cause, while the held buttons are passed
        // separately. A test can thus send a move with nothing held, as after a lost release.
        QMouseEvent event(type, local, local, global,
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        // Delivered before the call returns, so a test can check the log on its next line.
        QApplication::sendEvent(&target, &event);
    }
    void click(QWidget &target, QPointF local)
    {
        send(target, QEvent::MouseButtonPress, local, Qt::LeftButton);
        send(target, QEvent::MouseButtonRelease, local, Qt::NoButton);
    }
    // The tray: the rail's background above its first chip.
    void trayPress() { send(*view, QEvent::MouseButtonPress, trayPoint, Qt::LeftButton); }
    // The offset is measured from the press point, not from the last move: {4, 0} and then {0, -4}
    // are each 4 points away and do not add up.
    void trayMove(QPointF by, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        send(*view, QEvent::MouseMove, trayPoint + by, buttons);
    }
    void trayRelease(QPointF by) { send(*view, QEvent::MouseButtonRelease, trayPoint + by, {}); }

    QImage painted() const
    {
        QImage image(view->size(), QImage::Format_ARGB32_Premultiplied);
        // Starts out clear, so a pixel the view does not paint keeps alpha 0.
        image.fill(Qt::transparent);
        view->render(&image);
        return image;
    }

    // The first chip begins at y 6, so y 3 lies on the tray and reaches the view itself.
    const QPointF trayPoint{20, 3};
    FakeRailOwner owner;
    std::unique_ptr<QObject> stack;
    std::unique_ptr<StackActionRailView> view;
};

} // namespace

TEST_F(RailViewFixture, FourChipsFillA160PointRailAndTheRecallSlotOpensBetween)
{
    EXPECT_EQ(view->size(), QSize(40, 160));
    EXPECT_EQ(view->presentedChipKinds(),
              (QList<Kind>{Kind::CollapseStack, Kind::Library, Kind::StackMore, Kind::CloseStack}));
    // 6 of margin, four chips of 37 and 6 more fill the 160: the tops are at 6, 43, 80 and 117,
    // and the last chip ends at 154.
    EXPECT_EQ(presentedFrames(), (QList<QRect>{QRect(0, 6, 40, 37), QRect(0, 43, 40, 37),
                                               QRect(0, 80, 40, 37), QRect(0, 117, 40, 37)}));
    EXPECT_TRUE(view->chip(Kind::RecallStackNotes).isHidden());
    EXPECT_FALSE(view->chip(Kind::RecallStackNotes).isActionEnabled());

    // This changes the order and the chip count at once, but the slot opens only as far as the
    // view's height allows, so the panel can animate it by resizing.
    view->setRecallShown(true);
    EXPECT_EQ(view->presentedChipCount(), 5);
    EXPECT_EQ(StackActionRailView::railHeight(5), 197);
    // At the old height the slot is still shut and the lower chips keep to the bottom.
    EXPECT_EQ(presentedFrames().at(1).height(), 37);
    // Library is third in order now but still stands at 43, the place it had as second.
    EXPECT_EQ(presentedFrames().at(2), QRect(0, 43, 40, 37));
    view->resize(40, 197);
    EXPECT_EQ(presentedFrames(),
              (QList<QRect>{QRect(0, 6, 40, 37), QRect(0, 43, 40, 37), QRect(0, 80, 40, 37),
                            QRect(0, 117, 40, 37), QRect(0, 154, 40, 37)}));
    StackPeekActionChipView &recall = view->chip(Kind::RecallStackNotes);
    EXPECT_FALSE(recall.isHidden());
    EXPECT_TRUE(recall.isActionEnabled());
    // The chip's parent is the slot, which clips it; at full height the slot is as tall as the
    // chip.
    EXPECT_EQ(recall.parentWidget()->geometry(), QRect(0, 43, 40, 37));

    // Closed again: the chip stays shown but is cut away by the shut slot and disabled.
    view->setRecallShown(false);
    view->resize(40, 160);
    // It must stay shown while the slot closes, or it would vanish at the start of the animation.
    // Since it is still shown, it has to be disabled to take no clicks.
    EXPECT_FALSE(recall.isHidden());
    EXPECT_FALSE(recall.isActionEnabled());
    EXPECT_EQ(recall.parentWidget()->height(), 0);
    EXPECT_EQ(presentedFrames().at(1), QRect(0, 43, 40, 37));
}

TEST_F(RailViewFixture, VisibleChipAreaFollowsThePaintedOffsets)
{
    const Rect panel(500, 300, 40, 160);
    // The margins are left out: 300 + 6 = 306, and 160 - 12 = 148.
    EXPECT_EQ(view->visibleChipArea(panel), Rect(500, 306, 40, 148));
    view->setContentOffset({16, 0});
    EXPECT_EQ(view->visibleChipArea(panel), Rect(516, 306, 40, 148));
    view->setContentOffset({});
    view->cascadeChipsOut(true, 0.22);
    // The bottom chip leaves first; halfway through its part it is still on its way.
    RailMotion &bottom = view->chipMotion(Kind::CloseStack);
    EXPECT_EQ(bottom.duration(), 138);
    // Set to its end, the bottom chip has made its whole 7 point slide while the others have not
    // moved.
    bottom.setCurrentTime(bottom.duration());
    EXPECT_EQ(view->chipOffset(Kind::CloseStack), (Point{7, 0}));
    // The area spans all chips where they are painted: three from 500 to 540 and the bottom one
    // from 507 to 547, which makes it 47 wide.
    const Rect area = view->visibleChipArea(panel);
    EXPECT_EQ(area.x(), 500);
    EXPECT_EQ(area.width(), 47);
}

TEST_F(RailViewFixture, CascadeStaggersEachChipAndEndsTogether)
{
    view->setRecallShown(true);
    view->resize(40, 197);
    view->cascadeChipsIn(true, true, 0.22);
    // 5 chips: each slide 0.11 s, each starting 0.0275 s after the one above.
    const Kind order[] = {Kind::CollapseStack, Kind::RecallStackNotes, Kind::Library,
                          Kind::StackMore, Kind::CloseStack};
    for (int i = 0; i < 5; ++i) {
        // Each motion includes its wait: the last is 110 + 4 * 27.5 = 220, the whole cascade. The
        // tolerance of 1 covers rounding to whole milliseconds, as with 137.5.
        EXPECT_NEAR(view->chipMotion(order[i]).duration(), 110 + i * 27.5, 1) << i;
        EXPECT_EQ(view->chipOffset(order[i]), (Point{7, 0})) << "held back until its turn";
    }
    EXPECT_EQ(view->backdropMotion().duration(), 110);
    // StackMore is fourth, so it waits 3 * 27.5 = 82.5 ms. At 83 the wait is just over and the
    // chip has not moved; 110 later, at 193, it has arrived.
    view->chipMotion(Kind::StackMore).setCurrentTime(83);
    EXPECT_EQ(view->chipOffset(Kind::StackMore), (Point{7, 0}));
    view->chipMotion(Kind::StackMore).setCurrentTime(193);
    EXPECT_EQ(view->chipOffset(Kind::StackMore), (Point{}));

    // On the right the content comes from the left, toward the note.
    view->cascadeChipsIn(false, true, 0.22);
    // The sign flips with the side, so the slide still starts from the note.
    EXPECT_EQ(view->backdropOffset(), (Point{-7, 0}));
    // Stops the motions as well as clearing the offsets; a motion left running would set the
    // offset again on its next step.
    view->resetChipTransforms();
    EXPECT_EQ(view->backdropOffset(), (Point{}));
    EXPECT_FALSE(view->chipMotion(Kind::CloseStack).isRunning());
}

TEST_F(RailViewFixture, AppearanceFollowsTheDarkModePreferenceOnly)
{
    struct Case
    {
        bool dark;
        const char *glyph;
        QColor fill;
    };
    for (const Case &c : {Case{true, "ECECF0", QColor::fromRgbF(0, 0, 0, 0.45)},
                          Case{false, "292A30", QColor::fromRgbF(1, 1, 1, 0.7)}}) {
        owner.dark = c.dark;
        view->applyAppearance();
        // The full order includes the hidden recall chip, which has to have the right colours by
        // the time its slot opens.
        for (Kind kind : StackActionRailView::fullOrder) {
            EXPECT_EQ(view->chip(kind).textHex(), QString::fromLatin1(c.glyph));
            EXPECT_EQ(view->chip(kind).forcedDarkNote(), c.dark);
            EXPECT_EQ(view->chip(kind).noteHex(), QString());
        }
        // The capsule between two chips, where no disc is drawn.
        const QColor pixel = painted().pixelColor(3, 80);
        // An image pixel holds 8 bits per channel, so 0.45 comes back as 115 / 255, about 0.451.
        EXPECT_NEAR(pixel.alphaF(), c.fill.alphaF(), 0.01) << c.glyph;
        EXPECT_NEAR(pixel.redF(), c.fill.redF(), 0.01) << c.glyph;
    }
    // The system's appearance changing alone keeps the preference's colours.
    view->chip(Kind::Library).setTextHex(QStringLiteral("123456"));
    // The colour set by hand is a marker: if the palette event restyled the chips, it would be
    // overwritten.
    QEvent palette(QEvent::PaletteChange);
    QApplication::sendEvent(view.get(), &palette);
    EXPECT_EQ(view->chip(Kind::Library).textHex(), QStringLiteral("123456"));
    // Outside the capsule's rounded end nothing is drawn.
    EXPECT_EQ(painted().pixelColor(0, 0).alpha(), 0);
}

TEST_F(RailViewFixture, CollapseChipPeeksWithoutTheSpringAndEachChipActs)
{
    owner.spring = false;
    // The spring setting is read when the appearance is applied; changing the owner's field alone
    // would leave the old tooltip.
    view->applyAppearance();
    StackPeekActionChipView &collapse = view->chip(Kind::CollapseStack);
    EXPECT_TRUE(collapse.usesPeekAction());
    EXPECT_EQ(collapse.tooltipText(), QStringLiteral("Peek Stack"));
    owner.spring = true;
    view->applyAppearance();
    EXPECT_EQ(collapse.tooltipText(), QStringLiteral("Collapse Stack"));

    // With the slot shut the recall chip is disabled, and its click would be missing from the log.
    view->setRecallShown(true);
    view->resize(40, 197);
    const QPointF centre(20, 18.5);
    for (Kind kind : StackActionRailView::fullOrder)
        click(view->chip(kind), centre);
    EXPECT_EQ(owner.calls,
              (QStringList{"collapse", "recall", "library", "more-menu", "close-menu"}));

    // A click that closes the stack menu fires nothing; nor does any once the stack is gone.
    owner.calls.clear();
    owner.menuRecentlyOpen = true;
    click(view->chip(Kind::Library), centre);
    owner.menuRecentlyOpen = false;
    // Destroys the stack while the view lives on, so the view has to notice this by itself before
    // it calls the owner.
    stack.reset();
    click(view->chip(Kind::Library), centre);
    view->applyAppearance();
    EXPECT_TRUE(owner.calls.isEmpty());
}

TEST_F(RailViewFixture, TrayDragStartsBeyondFourPointsOncePerPress)
{
    // The count is shared by the whole process, so the test compares with its starting value
    // rather than with zero.
    const int cursorsBefore = CursorStack::pushCount();
    trayPress();
    trayMove({4, 0});
    trayMove({0, -4});
    EXPECT_TRUE(owner.calls.isEmpty()) << "exactly 4 points is still a press";
    // Measured straight: 3 and 3 points make 4.24.
    trayMove({3, 3});
    // The move that crosses the threshold both begins the drag and moves it, so no travel is lost.
    EXPECT_EQ(owner.calls, (QStringList{"drag-begin", "drag-move"}));
    // The owner is given screen space with y up, so the expected point is converted from Qt's
    // global coordinates.
    const Point pressAt = ScreenSpace::fromQt(QPointF(view->mapToGlobal(QPoint(0, 0))) + trayPoint);
    ASSERT_FALSE(owner.dragPoints.isEmpty());
    EXPECT_EQ(owner.dragPoints.first(), pressAt) << "the drag starts at the press";
    EXPECT_EQ(CursorStack::pushCount(), cursorsBefore + 1);
    trayMove({30, 10});
    trayRelease({30, 10});
    // The release adds only the end, with no further move before it.
    EXPECT_EQ(owner.calls, (QStringList{"drag-begin", "drag-move", "drag-move", "drag-end"}));
    EXPECT_EQ(CursorStack::pushCount(), cursorsBefore);
    EXPECT_FALSE(view->isTrayDragActive());
}

TEST_F(RailViewFixture, TrayDragRefusedOrAfterTheMenuMovesNothing)
{
    // The press that closed the stack menu never drags.
    owner.menuRecentlyOpen = true;
    trayPress();
    // Ten times the threshold, so only the press's own state can be holding the drag back.
    trayMove({40, 0});
    trayRelease({40, 0});
    EXPECT_TRUE(owner.calls.isEmpty());

    // A refused drag is tried once per press, and pushes no cursor.
    owner.menuRecentlyOpen = false;
    owner.acceptsDrag = false;
    const int cursorsBefore = CursorStack::pushCount();
    trayPress();
    trayMove({10, 0});
    trayMove({20, 0});
    trayRelease({20, 0});
    // The second move does not ask again, and a drag that never began gets no move and no end.
    EXPECT_EQ(owner.calls, (QStringList{"drag-begin"}));
    EXPECT_EQ(CursorStack::pushCount(), cursorsBefore);
}

TEST_F(RailViewFixture, LostReleaseEndsTheDragAtTheNextMove)
{
    const int cursorsBefore = CursorStack::pushCount();
    trayPress();
    trayMove({10, 0});
    trayMove({12, 0}, Qt::NoButton);
    // A move with no button held ends the drag and is not passed on as a move.
    EXPECT_EQ(owner.calls, (QStringList{"drag-begin", "drag-move", "drag-end"}));
    EXPECT_EQ(CursorStack::pushCount(), cursorsBefore);
    trayRelease({12, 0});
    // The view has already forgotten the press, so the owner does not see a second end.
    EXPECT_EQ(owner.calls.size(), 3) << "the late release ends nothing more";
}

TEST_F(RailViewFixture, HiddenRailLetsGoOfItsCursorAndALateReleaseStillEndsTheDrag)
{
    const int cursorsBefore = CursorStack::pushCount();
    trayPress();
    trayMove({10, 0});
    ASSERT_EQ(CursorStack::pushCount(), cursorsBefore + 1);
    // Ordered out mid-drag, the rail may never see the release.
    view->hide();
    // Hiding pops the cursor but does not end the drag; the owner hears of the end when the
    // release comes.
    EXPECT_EQ(CursorStack::pushCount(), cursorsBefore);
    trayRelease({12, 0});
    EXPECT_EQ(owner.calls, (QStringList{"drag-begin", "drag-move", "drag-end"}));
    EXPECT_EQ(CursorStack::pushCount(), cursorsBefore) << "popped once only";
}
