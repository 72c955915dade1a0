/*
 * Checks what a bubble draws, how it describes itself and how its alpha and its panel behave,
 * without pointer events. Appearance and state are set directly on the view, and the result is
 * read back from rendered pixels, shapes, labels or the owner's records. Easing depends on the
 * view sitting in a panel and on a ManualScheduler that the test advances; a view without a window
 * takes its new alpha at once, which the drawing tests use to skip the waiting. Reduce Motion is
 * process-wide and is switched off before and after each test.
 */
#include "FakeBubbleOwner.h"
#include "RecordingDesktops.h"
#include "model/appearance/SurfaceColors.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/VirtualDesktops.h"
#include "platform/time/ManualScheduler.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "widgets/popovers/BubbleTooltipController.h"

#include <QtGui/QImage>
#include <QtGui/QRegion>
#include <QtGui/QWindow>
#include <gtest/gtest.h>
#include <memory>

namespace {

const Rgb red{0.9, 0.1, 0.1, 1};
const Rgb blue{0.1, 0.2, 0.9, 1};

// The view's own pixels over a clear background, as its window would get them.
QImage painted(StackBubbleView &view)
{
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so it is cleared before anything is drawn over it.
    image.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out the window background that render would otherwise
    // paint, which would hide whether the corners are really clear.
    view.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Colour is compared apart from alpha. Its tolerance is wider because the image stores
// premultiplied 8-bit values, and dividing a translucent pixel by its alpha magnifies the
// rounding.
void expectColor(const QColor &seen, const Rgb &color, double alpha)
{
    EXPECT_NEAR(seen.alphaF(), alpha, 0.01);
    EXPECT_NEAR(seen.redF(), color.red, 0.02);
    EXPECT_NEAR(seen.greenF(), color.green, 0.02);
    EXPECT_NEAR(seen.blueF(), color.blue, 0.02);
}

struct BubbleViewFixture : ::testing::Test
{
    void SetUp() override { AccessibilitySettings::setReduceMotion(false); }
    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    std::unique_ptr<StackBubbleView> glyphlessNoteBubble()
    {
        // The glyph name is meant to match nothing, so no symbol covers the centre of the disc,
        // where the tests sample the fill.
        return std::make_unique<StackBubbleView>(owner, nullptr, noteID, QStringLiteral("no.such.glyph"),
                                                 QStringLiteral("Collapsed note"),
                                                 QStringLiteral("Expand Note"), scheduler);
    }

    ManualScheduler scheduler;
    FakeBubbleOwner owner{scheduler};
    QObject stack;
    const QUuid noteID = QUuid::createUuid();
};

// The disc's centre and a corner of the view, in its top-left coordinates.
const QPoint discCentre(26, 40);
const QPoint clearCorner(2, 2);

} // namespace

TEST_F(BubbleViewFixture, APaintedBubbleShowsItsFillInsideTheDiscAndNothingOutside)
{
    auto view = glyphlessNoteBubble();
    // Both gradient colours are red, so the expected colour does not depend on the height sampled.
    view->applyAppearance(1, blue, true, red, red, std::nullopt);
    view->setHovered(true);
    const QImage image = painted(*view);
    expectColor(image.pixelColor(discCentre), red, 1);
    // (54, 20) and (47, 20) lie where a pill would be; the nearer one is about 29 from the disc's
    // centre, beyond its radius of 26.6.
    for (const QPoint outside : {clearCorner, QPoint(64, 64), QPoint(54, 20), QPoint(47, 20)})
        EXPECT_EQ(qAlpha(image.pixel(outside)), 0) << outside.x() << "," << outside.y();

    // At rest the dark theme dims the whole bubble to 0.8; without note colours the disc shows
    // the theme fill.
    view->applyAppearance(1, blue, true, std::nullopt, std::nullopt, std::nullopt);
    view->setHovered(false);
    EXPECT_EQ(view->alpha(), 0.8);
    // The alphas multiply: a fill of 0.66 in a bubble dimmed to 0.8 gives 0.528.
    expectColor(painted(*view).pixelColor(discCentre), {0.13, 0.13, 0.13, 1}, 0.66 * 0.8);
}

TEST_F(BubbleViewFixture, AStackBubbleShowsItsCountPillAndANoteBubbleItsLockOnlyWhileLocked)
{
    auto stackBubble = StackBubbleView::makeStackBubble(owner, stack, scheduler);
    stackBubble->applyAppearance(12, blue, true, std::nullopt, std::nullopt, std::nullopt);
    stackBubble->setHovered(true);
    EXPECT_TRUE(stackBubble->isPillShown());
    EXPECT_EQ(stackBubble->countText(), "12");
    const QRectF pill = stackBubble->pillRect();
    EXPECT_DOUBLE_EQ(pill.center().x(), 47.2);
    EXPECT_DOUBLE_EQ(pill.center().y(), 67.2 - 47.2);
    EXPECT_EQ(pill.height(), 20);
    // The pill may grow with its digits but is never narrower than it is tall, so a short count
    // gives a circle.
    EXPECT_GE(pill.width(), 20);
    const Rgb accent = stackBubble->currentAccent();
    EXPECT_EQ(accent, (StackBarTheme{.isDark = true}.accentColor(blue)));
    // Two pixels in from the left end, at mid-height, the pill's fill is expected rather than its
    // digits.
    expectColor(painted(*stackBubble).pixelColor(QPoint(int(pill.left()) + 2, int(pill.center().y()))),
                accent, 1);
    // Locking means nothing to a stack bubble.
    stackBubble->setLocked(true);
    EXPECT_EQ(stackBubble->composedAccessibilityLabel(), "Expand stack, 12 notes");

    auto noteBubble = StackBubbleView::makeNoteBubble(owner, noteID, scheduler);
    EXPECT_FALSE(noteBubble->isPillShown());
    int shapeChanges = 0;
    QObject::connect(noteBubble.get(), &StackBubbleView::shapeChanged, [&] { ++shapeChanges; });
    noteBubble->setLocked(true);
    EXPECT_TRUE(noteBubble->isPillShown());
    // The lock needs no room to grow, so its pill is a 20 by 20 circle.
    EXPECT_EQ(noteBubble->pillRect().width(), 20);
    EXPECT_TRUE(noteBubble->visibleShape().contains(noteBubble->pillRect().center().toPoint()));
    noteBubble->setLocked(false);
    EXPECT_FALSE(noteBubble->isPillShown());
    // Inside the lock pill's circle, 8.8 from its centre at (47.2, 20), but well outside the disc:
    // it leaves the shape when the pill goes.
    EXPECT_FALSE(noteBubble->visibleShape().contains(QPoint(56, 20)));
    // One signal for the pill appearing and one for it going, so the panel can follow the shape.
    EXPECT_EQ(shapeChanges, 2);
}

TEST_F(BubbleViewFixture, NoteColoursAreUsedAsGivenAndTheAccentIsTonedOnlyWithoutThem)
{
    auto view = StackBubbleView::makeNoteBubble(owner, noteID, scheduler);
    // The three optional colours come last: gradient top, gradient bottom and ring. With them set,
    // the bottom colour serves as the accent without toning.
    view->applyAppearance(1, blue, false, red, blue, red);
    EXPECT_EQ(view->currentAccent(), blue);
    EXPECT_EQ(view->look().ringColor, red);
    EXPECT_EQ(view->removeXButton().discColor, blue);
    EXPECT_EQ(view->removeXButton().glyphColor, SurfaceColors::contrastingTextColor(blue));

    // An empty gradient top means no note colours at all: the bottom and ring colours passed with
    // it are ignored, and the accent goes through the theme's toning.
    view->applyAppearance(1, blue, false, std::nullopt, blue, red);
    EXPECT_EQ(view->currentAccent(), (StackBarTheme{.isDark = false}.accentColor(blue)));
    EXPECT_FALSE(view->look().gradientBottom);
    EXPECT_FALSE(view->look().ringColor);
    EXPECT_FALSE(view->theme().isDark);
    // The x starts hidden at the upper left.
    EXPECT_TRUE(view->removeXButton().hidden);
    EXPECT_EQ(view->removeXButton().alpha, 0);
    // The top edge works out at 67.2 - 38.7 - 17 = 11.5, so the x covers 0.5 to 17.5 across and
    // 11.5 to 28.5 down, with its centre at (9, 20).
    EXPECT_EQ(view->removeXButton().frame, QRectF(0.5, 67.2 - 38.7 - 17, 17, 17));
}

TEST_F(BubbleViewFixture, TheLabelSaysWhatAPressDoesThenTheCountAndTheLock)
{
    auto stackBubble = StackBubbleView::makeStackBubble(owner, stack, scheduler);
    stackBubble->setBaseLabel(QStringLiteral("Expand Stack"));
    stackBubble->applyAppearance(1, blue, true, std::nullopt, std::nullopt, std::nullopt);
    // A single note adds no count to the label.
    EXPECT_EQ(stackBubble->accessibleName(), "Expand Stack");
    stackBubble->applyAppearance(3, blue, true, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(stackBubble->accessibleName(), "Expand Stack, 3 notes");
    EXPECT_EQ(stackBubble->accessibleDescription(), "Collapsed stack");

    auto noteBubble = StackBubbleView::makeNoteBubble(owner, noteID, scheduler);
    noteBubble->setLocked(true);
    EXPECT_EQ(noteBubble->accessibleName(), "Expand note, locked");
    // In the Spring the label follows the note's window, whatever the base label says.
    owner.springNoteID = noteID;
    noteBubble->setBaseLabel(QStringLiteral("Expand Note"));
    EXPECT_EQ(noteBubble->accessibleName(), "Open Note, locked");
    owner.onScreenNoteID = noteID;
    // The owner's field changed without any call on the view, so the label is composed afresh here
    // instead of being read from the stored accessible name.
    EXPECT_EQ(noteBubble->composedAccessibilityLabel(), "Close Note, locked");
}

TEST_F(BubbleViewFixture, ARefreshAsksTheOwnerForTheLiveStackOrTheNote)
{
    auto noteBubble = StackBubbleView::makeNoteBubble(owner, noteID, scheduler);
    noteBubble->refreshFromModel();
    EXPECT_EQ(owner.configuredNotes, QList<QUuid>{noteID});

    // The view does not keep its stack alive: once the object is destroyed, stack() turns null and
    // a refresh asks the owner for nothing.
    auto gone = std::make_unique<QObject>();
    auto stackBubble = StackBubbleView::makeStackBubble(owner, *gone, scheduler);
    stackBubble->refreshFromModel();
    EXPECT_EQ(owner.configuredStacks, QList<QObject *>{gone.get()});
    gone.reset();
    EXPECT_EQ(stackBubble->stack(), nullptr);
    stackBubble->refreshFromModel();
    EXPECT_EQ(owner.configuredStacks.size(), 1);
}

TEST_F(BubbleViewFixture, TheRestingAlphaEasesInAWindowAndLandsAtOnceOutsideOneOrUnderReduceMotion)
{
    // No window: at once, and the pulse does nothing.
    auto loose = StackBubbleView::makeNoteBubble(owner, noteID, scheduler);
    loose->setDropHighlighted(true);
    EXPECT_EQ(loose->alpha(), 1);
    loose->setDropHighlighted(false);
    loose->pulseToRestingAlpha();
    EXPECT_EQ(loose->alpha(), 0.8);

    StackBubblePanel panel(StackBubbleView::makeNoteBubble(owner, noteID, scheduler));
    StackBubbleView &view = panel.bubbleView();
    view.setHovered(true);
    // In a window the change merely starts an ease, so the old value stands until the scheduler
    // moves on.
    EXPECT_EQ(view.alpha(), 0.8);
    scheduler.advanceSeconds(StackBubbleView::alphaSeconds / 2);
    EXPECT_GT(view.alpha(), 0.8);
    EXPECT_LT(view.alpha(), 1);
    // Together with the half already run this exceeds the full duration, so the ease has ended
    // exactly on 1.
    scheduler.advanceSeconds(StackBubbleView::alphaSeconds);
    EXPECT_EQ(view.alpha(), 1);
    // The arrival pulse waits for the pointer to leave, then flashes and eases back.
    view.pulseToRestingAlpha();
    view.setHovered(false);
    scheduler.advanceSeconds(1);
    view.pulseToRestingAlpha();
    // The flash itself is immediate; only the way back to 0.8 is eased.
    EXPECT_EQ(view.alpha(), 1);
    scheduler.advanceSeconds(StackBubbleView::pulseSeconds + 0.05);
    EXPECT_EQ(view.alpha(), 0.8);

    AccessibilitySettings::setReduceMotion(true);
    view.setPressed(true);
    EXPECT_EQ(view.alpha(), 1);
    view.setGlyphPressed(true);
    EXPECT_EQ(view.glyphScale(), StackBubbleView::glyphPressedScale);
    view.setPressed(false);
    EXPECT_EQ(view.alpha(), 0.8);
    view.pulseToRestingAlpha();
    // With Reduce Motion on, a pulse is left out altogether, flash included.
    EXPECT_EQ(view.alpha(), 0.8);
}

// At the reversal the alpha still equals its new target, so comparing those two alone would
// suggest nothing to do and let the first ease run on to 1. The ease under way has to be turned
// round as well.
TEST_F(BubbleViewFixture, AnEaseReversedBeforeItsFirstFrameStillTurnsBack)
{
    StackBubblePanel panel(StackBubbleView::makeNoteBubble(owner, noteID, scheduler));
    StackBubbleView &view = panel.bubbleView();
    view.setHovered(true);
    view.setHovered(false);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(view.alpha(), 0.8);

    // The pointer arriving as the arrival pulse starts keeps the bubble at full alpha.
    view.pulseToRestingAlpha();
    // The mirror case: the pulse has set alpha to 1, already the hovered value, yet its ease
    // towards 0.8 must be stopped.
    view.setHovered(true);
    scheduler.advanceSeconds(1);
    EXPECT_EQ(view.alpha(), 1);
}

TEST_F(BubbleViewFixture, ThePanelIsAFocuslessToolOnEveryDesktopThatFadingOrdersOut)
{
    // Declared before the panel, which is given it at construction, so that it also outlives the
    // panel.
    RecordingDesktops desktops;
    StackBubblePanel panel(StackBubbleView::makeNoteBubble(owner, noteID, scheduler), desktops);
    const Qt::WindowFlags flags = panel.windowFlags();
    for (const Qt::WindowType flag : {Qt::Tool, Qt::FramelessWindowHint,
                                      Qt::WindowDoesNotAcceptFocus, Qt::WindowStaysOnTopHint})
        EXPECT_TRUE(flags.testFlag(flag)) << flag;
    EXPECT_TRUE(panel.testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_TRUE(panel.testAttribute(Qt::WA_TranslucentBackground));
    // The native window must exist before the panel is first shown, since the desktop setting is
    // applied to it.
    ASSERT_TRUE(panel.windowHandle());
    EXPECT_TRUE(desktops.isOnAllDesktops(*panel.windowHandle()));
    // The bubble's geometry works with 67.2 points; the window takes whole pixels.
    EXPECT_EQ(panel.size(), QSize(67, 67));
    EXPECT_EQ(panel.bubbleView().geometry(), panel.rect());

    panel.setOrigin({100.25, 200.5});
    // A QWidget's position is whole numbers, so the panel has to keep the fractional origin
    // itself.
    EXPECT_EQ(panel.origin(), (Point{100.25, 200.5}));
    panel.orderFront();
    ASSERT_TRUE(panel.isVisible());
    panel.setAlpha(0.011);
    EXPECT_TRUE(panel.isVisible());
    // The threshold is inclusive: 0.01 hides the window, 0.011 still shows it.
    panel.setAlpha(0.01);
    EXPECT_FALSE(panel.isVisible());
    panel.setAlpha(0.5);
    // Hiding by alpha is temporary: raising it brings the panel back without another orderFront,
    // unlike after the orderOut below.
    EXPECT_TRUE(panel.isVisible());
    // Ordered out, it stays out whatever its alpha does.
    panel.orderOut();
    panel.setAlpha(0);
    panel.setAlpha(1);
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(BubbleViewFixture, OrderingThePanelOutTakesDownTheTooltipItsBubbleOwns)
{
    StackBubblePanel panel(StackBubbleView::makeNoteBubble(owner, noteID, scheduler));
    panel.setOrigin({300, 300});
    panel.orderFront();
    BubbleTooltipController &tooltip = BubbleTooltipController::shared();
    // The tooltip is put up directly, without a hover, so that ordering out is the one thing that
    // can take it down.
    tooltip.show(QStringLiteral("Groceries"), &panel.bubbleView(), QRectF(0, 14, 53, 53),
                 Qt::darkBlue, Qt::white);
    ASSERT_EQ(tooltip.owner(), &panel.bubbleView());
    panel.orderOut();
    EXPECT_EQ(tooltip.owner(), nullptr);
}
