/*
 * Checks the small windows that float around chips: the tooltip panel, the actions panel attached
 * to a note, and the relay that reports the pointer entering and leaving a widget. Frames are
 * given in a design space whose y grows upwards and reach Qt through ScreenSpace. Fades move only
 * when the ManualScheduler is advanced, and ScopedCompositor decides whether the actions panel has
 * to cut its window to shape with a mask.
 */
#include "ScopedCompositor.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/chips/ChipHoverRelay.h"
#include "widgets/popovers/ChipTooltipController.h"
#include "widgets/popovers/ChipTooltipPanel.h"
#include "widgets/chips/RecordingIndicatorPill.h"
#include "widgets/chips/StackPeekActionChipView.h"
#include "widgets/chips/StackPeekActionsPanel.h"

#include <QtGui/QEnterEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include <memory>

TEST(ChipTooltipControllerTest, PlacementBelowAndBeside)
{
    // Below leaves a gap of 5: y = 500 - 5 - 24 = 471, centred at x = 100 + 22 - 30 = 92. Beside
    // leaves 6: x = 100 - 6 - 60 = 34 on the left and 144 + 6 = 150 on the right, centred at y =
    // 500 + 22 - 12 = 510.
    const Rect chip(100, 500, 44, 44);
    const Size panel{60, 24};
    EXPECT_EQ(ChipTooltipController::placedBelow(chip, panel), Rect(92, 471, 60, 24));
    EXPECT_EQ(ChipTooltipController::placedBeside(chip, panel, true), Rect(34, 510, 60, 24));
    EXPECT_EQ(ChipTooltipController::placedBeside(chip, panel, false), Rect(150, 510, 60, 24));
}

TEST(ChipTooltipControllerTest, OnePanelFadesInSizedToItsTextAndMovesBetweenChips)
{
    ManualScheduler scheduler;
    ChipTooltipController tooltips(scheduler);
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    window.setGeometry(400, 300, 200, 60);
    auto *first = new QWidget(&window);
    first->setGeometry(0, 0, 44, 44);
    auto *second = new QWidget(&window);
    second->setGeometry(100, 0, 44, 44);
    auto *hidden = new QWidget(&window);
    hidden->hide();
    window.show();

    // A hidden chip gets no tooltip, and the panel is not even created for it.
    tooltips.showBelow(QStringLiteral("Folder"), hidden);
    EXPECT_EQ(tooltips.panel(), nullptr);

    tooltips.showBelow(QStringLiteral("Folder"), first);
    ChipTooltipPanel *panel = tooltips.panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(tooltips.isShown());
    EXPECT_EQ(tooltips.panelAlpha(), 0);
    scheduler.advanceSeconds(ChipTooltipController::fadeInSeconds / 2);
    EXPECT_GT(tooltips.panelAlpha(), 0);
    EXPECT_LT(tooltips.panelAlpha(), 1);
    // Together with the half before, this runs past the end of the fade; the alpha stops at 1.
    scheduler.advanceSeconds(ChipTooltipController::fadeInSeconds);
    EXPECT_EQ(tooltips.panelAlpha(), 1);
    const QSize shortSize = panel->size();
    // Centred 5 points below the chip.
    EXPECT_EQ(panel->geometry().top(), window.mapToGlobal(QPoint(0, 44)).y() + 5);
    EXPECT_EQ(panel->geometry().left() + panel->width() / 2.0,
              window.mapToGlobal(QPoint(22, 0)).x());

    // The same panel is reused and resized for the longer text. The second chip's right edge is at
    // 100 + 44 = 144, and the gap beside it is 6.
    tooltips.showBeside(QStringLiteral("Opens a much longer explanation"), second, false);
    EXPECT_EQ(tooltips.panel(), panel);
    EXPECT_GT(panel->width(), shortSize.width());
    EXPECT_EQ(panel->geometry().left(), window.mapToGlobal(QPoint(144, 0)).x() + 6);

    tooltips.hide();
    EXPECT_FALSE(tooltips.isShown());
    // The panel may keep its native window after hide(); it must then let the pointer through to
    // whatever lies behind it.
    EXPECT_TRUE(panel->windowHandle() == nullptr ||
                panel->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));
}

TEST(StackPeekActionsPanelTest, FrameInDesignSpaceAttachmentAndContent)
{
    StackPeekActionsPanel panel;
    EXPECT_EQ(panel.size(), QSize(80, 44));
    EXPECT_TRUE(panel.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    auto *content = new QWidget;
    // The panel becomes the content's parent and so deletes it; the test must not.
    panel.setContentView(content);
    EXPECT_EQ(content->parentWidget(), &panel);

    // The fractions are rounded only after the conversion to Qt's coordinates, and the content
    // follows the rounded size.
    panel.setFrame(Rect(455.75, 576.5, 46, 121.5));
    EXPECT_EQ(panel.geometry(), ScreenSpace::toQt(Rect(455.75, 576.5, 46, 121.5)).toRect());
    EXPECT_EQ(content->size(), panel.size());
    panel.setFrame(Rect(std::numeric_limits<double>::quiet_NaN(), 0, 10, 10));
    EXPECT_EQ(content->size(), panel.size()); // a non-finite frame is refused

    EXPECT_FALSE(panel.attachTo(nullptr));
    auto note = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    note->show();
    ASSERT_TRUE(panel.attachTo(note.get()));
    EXPECT_EQ(panel.attachedWindow(), note.get());
    // The transient parent is what tells the window system to keep the panel with its note.
    EXPECT_EQ(panel.windowHandle()->transientParent(), note->windowHandle());
    panel.orderFront();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_FALSE(panel.isActiveWindow());

    // Destroying the note clears the attachment by itself, so detach() then finds nothing attached
    // and has to cope with that.
    note.reset();
    EXPECT_EQ(panel.attachedWindow(), nullptr);
    panel.detach();
    // An alpha above the range is held to 1.
    panel.setAlpha(1.7);
    EXPECT_EQ(panel.alpha(), 1);
    panel.orderOut();
    EXPECT_FALSE(panel.isVisible());
}

TEST(StackPeekActionsPanelTest, WithoutACompositorItKeepsToItsPillOrItsChipsDiscs)
{
    ScopedCompositor compositor(false);
    StackPeekActionsPanel pill;
    pill.resize(58, 39);
    pill.setContentView(new RecordingIndicatorPill([] {}));
    pill.orderFront();
    // (5, 19) is level with the middle, so only the margin can exclude it, while (11, 11) lies in
    // the corner that the rounding cuts off.
    EXPECT_TRUE(pill.mask().contains(QPoint(29, 19)));
    EXPECT_FALSE(pill.mask().contains(QPoint(5, 19))) << "the margin around the capsule";
    EXPECT_FALSE(pill.mask().contains(QPoint(11, 11))) << "the capsule's rounded end";

    StackPeekActionsPanel rail;
    rail.resize(40, 100);
    auto *chips = new QWidget;
    rail.setContentView(chips);
    auto *chip = new StackPeekActionChipView(StackPeekActionChipView::Kind::ReturnToStack,
                                             PeekSide::Right, QStringLiteral("333333"), [] {}, 1,
                                             24, chips);
    chip->setGeometry(0, 0, 40, 40);
    rail.orderFront();
    // The chip's box is 40 wide and its disc is centred at (20, 20). A point 15 to the left is
    // still in the box but already outside the disc.
    EXPECT_TRUE(rail.mask().contains(QPoint(20, 20)));
    EXPECT_FALSE(rail.mask().contains(QPoint(5, 20))) << "beside the disc, in its box";
    EXPECT_FALSE(rail.mask().contains(QPoint(20, 70))) << "below the chips";
    // The change reaches a panel that is already shown. For a QWidget an empty mask means no
    // clipping, not that nothing is visible.
    compositor.set(true);
    EXPECT_TRUE(rail.mask().isEmpty());
}

TEST(ChipHoverRelayTest, ReportsEnterAndLeaveOfTheTrackedWidget)
{
    QWidget container;
    ChipHoverRelay relay;
    QList<bool> changes;
    relay.track(&container);
    relay.onChange = [&](bool hovered) { changes.append(hovered); };
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&container, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&container, &leave);
    // The second enter comes after untrack() and must not be reported, which is why the list ends
    // with two entries.
    relay.untrack(&container);
    QApplication::sendEvent(&container, &enter);
    EXPECT_EQ(changes, (QList<bool>{true, false}));
}
