/*
 * Tests the bar as a whole, in its panel, with FakeStackBarOwner as the stack behind it. Mouse
 * events go straight to the bar or to one of its buttons, and the outcome is read from the owner's
 * log, the row of items, the colours and the tooltips. Drags are also checked against the cursor
 * stack's push count, which outlives a single test and is therefore compared with a value taken
 * beforehand. The owner's fields are the state the bar reacts to: clicks read them directly, while
 * labels follow when applyStyle is called again.
 */
#include "FakeStackBarOwner.h"
#include "model/values/Rgb.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/input/CursorStack.h"
#include "widgets/WidgetAccessibility.h"
#include "widgets/stackbar/StackBarButton.h"
#include "widgets/stackbar/StackBarLayout.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackbar/StackBarView.h"

#include <QtGui/QAccessible>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Button = StackBarView::Button;

const Rgb labelWhite{1, 1, 1, 0.85};
const Rgb yellow{1, 0.9, 0.4, 1};
const Rgb green{0.5, 0.9, 0.5, 1};

// A bar in its panel, sized to its measure, with a recording owner.
struct StackBarFixture : ::testing::Test
{
    void SetUp() override
    {
        AccessibilitySettings::setReduceMotion(true);
        // Before any widget is made, as the application does: interfaces are kept per widget.
        WidgetAccessibility::install();
        panel = std::make_unique<StackBarPanel>(owner);
        bar = &panel->barView();
        // A new panel is 200 x 28 whatever its bar measures, so it is fitted before it is shown.
        fit();
        panel->move(300, 200);
        panel->show();
    }
    void TearDown() override
    {
        // Destroyed before the motion setting is put back, so the bar is gone by the time it
        // changes.
        panel.reset();
        AccessibilitySettings::setReduceMotion(false);
    }

    // toSize rounds to the nearest pixel: 195.4 x 27.9 becomes 195 x 28.
    void fit() { panel->resize(bar->cachedFittingSize(bar->isVertical()).toSize()); }

    // The buttons and separators shown, in row order: an accessible name or "|".
    QStringList shownRow() const
    {
        QStringList row;
        for (const StackBarView::RowItem &item : bar->rowItems()) {
            // Items that are not shown are skipped, and an item with no button is a separator.
            if (item.shown)
                row.append(item.button ? item.button->accessibleName() : QStringLiteral("|"));
        }
        return row;
    }

    // Straight to the widget, so fractional positions survive (the application's delivery
    // rounds the global position).
    void send(QWidget *target, QEvent::Type type, QPointF local, Qt::MouseButton which,
              Qt::MouseButtons held)
    {
        const QPointF global = QPointF(target->mapToGlobal(QPoint())) + local;
        QMouseEvent event(type, local, local, global, which, held, Qt::NoModifier);
        static_cast<QObject *>(target)->event(&event);
    }
    void press(QWidget *target, QPointF local)
    {
        send(target, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
    }
    void move(QWidget *target, QPointF local)
    {
        send(target, QEvent::MouseMove, local, Qt::NoButton, Qt::LeftButton);
    }
    void release(QWidget *target, QPointF local)
    {
        send(target, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
    }
    // Pressed and released at one point near the middle of the button, with no move between, so
    // the press cannot turn into a drag.
    void click(Button which)
    {
        StackBarButton *target = &bar->button(which);
        press(target, QPointF(12, 12));
        release(target, QPointF(12, 12));
    }
    QPointF global(QWidget *target, QPointF local) const
    {
        return QPointF(target->mapToGlobal(QPoint())) + local;
    }

    // Declared before the panel, which refers to it, so it is destroyed after the panel.
    FakeStackBarOwner owner;
    std::unique_ptr<StackBarPanel> panel;
    StackBarView *bar = nullptr;
    // Between the last button and the grab band of the horizontal bar.
    const QPointF background{167, 14};
};

// The order before any applyStyle call; passing false as its last argument moves Close to the end.
const QStringList closeFirstRow{"Close or unstack the stack",
                                "|",
                                "Collapse",
                                "|",
                                "Recall Notes",
                                "|",
                                "Compress",
                                "|",
                                "More"};

} // namespace

TEST_F(StackBarFixture, TheRowOrdersItsButtonsByTheCloseSideAndHidesRecallWithItsSeparator)
{
    EXPECT_EQ(shownRow(), closeFirstRow);
    // Leading to trailing, one after the other.
    double last = -1;
    for (const StackBarView::RowItem &item : bar->rowItems()) {
        EXPECT_GT(item.frame.left(), last);
        last = item.frame.left();
    }
    // Of the 38.4 points by which the bar is longer than its row, 7.2 lie in front; the other 31.2
    // follow it and hold the grab band.
    EXPECT_DOUBLE_EQ(bar->rowItems().front().frame.left(), 7.2);

    // The result tells whether anything changed, so the repeat returns false.
    ASSERT_TRUE(bar->setRecallShown(false));
    EXPECT_FALSE(bar->setRecallShown(false));
    EXPECT_EQ(shownRow(), (QStringList{"Close or unstack the stack", "|", "Collapse", "|",
                                       "Compress", "|", "More"}));
    // isVisibleTo asks whether the button would show if the bar did, so the answer does not depend
    // on the panel being on screen.
    EXPECT_FALSE(bar->button(Button::Recall).isVisibleTo(bar));

    // Close last, vertical: top to bottom, Close at the bottom; separators lie across.
    bar->setRecallShown(true);
    bar->applyStyle(labelWhite, yellow, true, false, false);
    bar->setVertical(true);
    // The centre check below halves the real width, so the panel must first take the vertical
    // size, 28 x 196.
    fit();
    QStringList reversed{"Collapse", "|",        "Recall Notes",
                         "|",        "Compress", "|",
                         "More",     "|",        "Close or unstack the stack"};
    EXPECT_EQ(shownRow(), reversed);
    last = -1;
    for (const StackBarView::RowItem &item : bar->rowItems()) {
        EXPECT_GT(item.frame.top(), last);
        last = item.frame.top();
        if (!item.button) {
            EXPECT_EQ(item.frame.size(), QSizeF(14, 1));
        }
        EXPECT_NEAR(item.frame.center().x(), bar->width() / 2.0, 1e-9);
    }
    // Upright, the larger inset comes first: 29.4 of the 34.8 points are above the row.
    EXPECT_DOUBLE_EQ(bar->rowItems().front().frame.top(), 29.4);
}

TEST_F(StackBarFixture, TheBarMeasuresItsRowPlusInsetsUpTo320Points)
{
    struct Case
    {
        QSizeF row;
        bool vertical;
        QSizeF bar;
    };
    // Lengthwise 38.4 is added, or 34.8 when vertical, and the sum is cut at 320: 300 + 38.4 gives
    // 338.4 and 300 + 34.8 gives 334.8, so both end at 320. Across, 24.3 + 3.6 and 23.4 + 4.5 both
    // make 27.9.
    const Case cases[] = {
        {{300, 24.3}, false, {320, 27.9}},
        {{100, 24.3}, false, {138.4, 27.9}},
        {{23.4, 100}, true, {27.9, 134.8}},
        {{23.4, 300}, true, {27.9, 320}},
    };
    for (const Case &c : cases) {
        const QSizeF bar = StackBarLayout::barSize(c.row, c.vertical);
        EXPECT_NEAR(bar.width(), c.bar.width(), 1e-9);
        EXPECT_NEAR(bar.height(), c.bar.height(), 1e-9);
    }

    // Five buttons of 23.4 x 24.3, four separators and eight gaps of 4.5; without Recall
    // Notes one button, one separator and two gaps fewer. Measured once, read in any state.
    struct Cached
    {
        bool vertical;
        bool recall;
        QSizeF size;
    };
    // Horizontal: 5 x 23.4 + 4 x 1 + 8 x 4.5 = 157, and 38.4 more is 195.4; dropping 23.4 + 1 + 9
    // leaves 162. Vertical: 121.5 + 4 + 36 + 34.8 = 196.3; dropping 24.3 + 1 + 9 leaves 162 as
    // well.
    const Cached cached[] = {
        {false, true, {195.4, 27.9}},
        {false, false, {162, 27.9}},
        {true, true, {27.9, 196.3}},
        {true, false, {27.9, 162}},
    };
    for (const Cached &c : cached) {
        bar->setRecallShown(c.recall);
        // Asked before the bar is turned: the third case reads the vertical size while the bar is
        // still horizontal. Once it has turned, its live measure must agree.
        const QSizeF size = bar->cachedFittingSize(c.vertical);
        EXPECT_NEAR(size.width(), c.size.width(), 1e-9) << c.vertical << c.recall;
        EXPECT_NEAR(size.height(), c.size.height(), 1e-9) << c.vertical << c.recall;
        bar->setVertical(c.vertical);
        EXPECT_EQ(bar->fittingSize(), size);
    }
}

TEST_F(StackBarFixture, ApplyStyleRestylesOnlyWhenAnInputChanged)
{
    StackBarButton &collapse = bar->button(Button::Collapse);
    bar->applyStyle(labelWhite, yellow, true, false, true);
    EXPECT_EQ(collapse.iconTint(), labelWhite.toQColor());
    EXPECT_EQ(bar->button(Button::Close).iconTint().red(), 255);
    // A tooltip changed behind the bar's back shows whether it restyled.
    collapse.setToolTip(QStringLiteral("stale"));
    bar->applyStyle(labelWhite, yellow, true, false, true);
    EXPECT_EQ(collapse.toolTip(), QStringLiteral("stale"));
    // A colour that packs to the same bytes is the same colour.
    bar->applyStyle(labelWhite, {1, 0.9 + 1e-4, 0.4, 1}, true, false, true);
    EXPECT_EQ(collapse.toolTip(), QStringLiteral("stale"));

    bar->applyStyle(labelWhite, green, true, false, true);
    // A restyle writes the label back over the stale text.
    EXPECT_EQ(collapse.toolTip(), QStringLiteral("Collapse"));

    // Moving the close button rebuilds the row, after which one more pass restyles.
    bar->applyStyle(labelWhite, green, true, false, false);
    EXPECT_EQ(shownRow().last(), QStringLiteral("Close or unstack the stack"));
    collapse.setToolTip(QStringLiteral("stale"));
    // The arguments equal those of the call before, yet this pass restyles because that call
    // rebuilt the row; the identical call after it changes nothing.
    bar->applyStyle(labelWhite, green, true, false, false);
    EXPECT_EQ(collapse.toolTip(), QStringLiteral("Collapse"));
    collapse.setToolTip(QStringLiteral("stale"));
    bar->applyStyle(labelWhite, green, true, false, false);
    EXPECT_EQ(collapse.toolTip(), QStringLiteral("stale"));

    // The stack's state takes part too.
    owner.floating = true;
    // Same arguments again: the bar asks the owner itself, so a change there has to count as a
    // changed input.
    bar->applyStyle(labelWhite, green, true, false, false);
    EXPECT_EQ(collapse.toolTip(), QStringLiteral("Collapse"));
}

TEST_F(StackBarFixture, TheLabelsFollowTheCompressedStateAndTheSpringSetting)
{
    StackBarButton &compress = bar->button(Button::Compress);
    StackBarButton &collapse = bar->button(Button::Collapse);
    // The labels name what a click will do: a compressed stack offers Expand, and with the spring
    // off the collapse button offers a peek. A click makes the same choices from the owner's
    // state.
    owner.compressed = true;
    owner.springEnabled = false;
    bar->applyStyle(labelWhite, yellow, true, false, true);
    EXPECT_EQ(compress.iconName(), QStringLiteral("rectangle.compress.vertical"));
    EXPECT_EQ(compress.toolTip(), QStringLiteral("Expand"));
    EXPECT_EQ(compress.accessibleName(), QStringLiteral("Expand"));
    EXPECT_EQ(collapse.iconName(), QStringLiteral("eye"));
    EXPECT_EQ(collapse.toolTip(), QStringLiteral("Peek Stack"));

    owner.compressed = false;
    owner.springEnabled = true;
    bar->applyStyle(labelWhite, yellow, true, false, true);
    EXPECT_EQ(compress.iconName(), QStringLiteral("rectangle.expand.vertical"));
    EXPECT_EQ(compress.toolTip(), QStringLiteral("Compress"));
    EXPECT_EQ(collapse.iconName(), QStringLiteral("chevron.down"));
    // The tooltip of Close and its accessible name are separate texts; the row tests compare the
    // latter.
    EXPECT_EQ(bar->button(Button::Close).toolTip(), QStringLiteral("Close or Unstack"));
}

TEST_F(StackBarFixture, TheThemeColoursTheBarAndItsButtons)
{
    struct Case
    {
        bool dark;
        QColor background;
        QColor border;
        QColor separator;
        QColor grip;
    };
    // On the dark theme the fill is black, and border, separators and grip are white at different
    // opacities; the light theme swaps the two colours.
    const Case cases[] = {
        {true, QColor::fromRgbF(0, 0, 0, 0.43f), QColor::fromRgbF(1, 1, 1, 0.32f),
         QColor::fromRgbF(1, 1, 1, 0.1f), QColor::fromRgbF(1, 1, 1, 0.34f)},
        {false, QColor::fromRgbF(1, 1, 1, 0.74f), QColor::fromRgbF(0, 0, 0, 0.2f),
         QColor::fromRgbF(0, 0, 0, 0.08f), QColor::fromRgbF(0, 0, 0, 0.3f)},
    };
    for (const Case &c : cases) {
        bar->applyStyle(labelWhite, yellow, c.dark, false, true);
        EXPECT_EQ(bar->theme().isDark, c.dark);
        EXPECT_EQ(bar->backgroundColor(), c.background);
        EXPECT_EQ(bar->borderColor(), c.border);
        EXPECT_EQ(bar->separatorColor(), c.separator);
        EXPECT_EQ(bar->gripInk(), c.grip);
        for (const Button which : {Button::Recall, Button::Close})
            EXPECT_EQ(bar->button(which).isDarkTheme(), c.dark);
    }
}

TEST_F(StackBarFixture, APaintedBarShowsItsFillBandsAndClearCorners)
{
    bar->applyStyle(labelWhite, yellow, false, false, true);
    QImage image(bar->size(), QImage::Format_ARGB32);
    // Cleared first, so that a pixel the bar leaves unpainted, such as the one in the corner,
    // keeps an alpha of 0.
    image.fill(Qt::transparent);
    // Empty render flags leave out the child widgets and the window background, so just the bar's
    // own painting lands in the image.
    bar->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    const QColor fill = image.pixelColor(background.toPoint());
    // The light fill is white at 0.74; the image keeps opacity in 8 bits, hence the tolerance.
    EXPECT_NEAR(fill.alphaF(), 0.74, 0.01);
    EXPECT_GT(fill.red(), 250);
    // The grab band darkens the fill; the grip's bars are darker still.
    const QColor band = image.pixelColor(QPoint(bar->width() - 4, 14));
    EXPECT_LT(band.red(), fill.red());
    const QRectF grip = StackBarLayout::gripBlock(QSizeF(bar->size()), false);
    // Sampled 0.75 below the top of the grip block, where its first bar lies.
    EXPECT_LT(image.pixelColor(QPointF(grip.center().x(), grip.top() + 0.75).toPoint()).red(),
              band.red());
    // A separator is drawn between Close and Collapse.
    const QRectF separator = bar->rowItems()[1].frame;
    EXPECT_LT(image.pixelColor(separator.center().toPoint()).red(), fill.red());
}

// No applyStyle comes between the clicks, so the bar must read the owner's state at the moment of
// each click: the second Compress turns into a decompress and the second Collapse into a peek.
// Compress asks for a fresh tap before it acts; Recall and Collapse do not.
TEST_F(StackBarFixture, TheButtonsActOnTheStackThroughTheOwner)
{
    click(Button::Recall);
    click(Button::Compress);
    owner.compressed = true;
    click(Button::Compress);
    click(Button::Collapse);
    owner.springEnabled = false;
    click(Button::Collapse);
    EXPECT_EQ(owner.calls, (QList<QString>{"recall", "tap", "compress", "tap", "decompress",
                                           "collapse", "peek"}));

    // The second click of a double click is no fresh tap; without a stack nothing acts.
    owner.calls.clear();
    owner.freshTap = false;
    // The tap is asked about and refused, so no compress follows it in the log.
    click(Button::Compress);
    owner.stackExists = false;
    for (const Button which :
         {Button::Recall, Button::Compress, Button::Collapse, Button::More, Button::Close})
        click(which);
    // The one tap dates from before the stack went away; without a stack, Compress does not get as
    // far as asking.
    EXPECT_EQ(owner.calls, (QList<QString>{"tap"}));
    // Whatever probes the clicks opened have been closed again, also those made without a stack.
    EXPECT_EQ(owner.probes, 0);
}

TEST_F(StackBarFixture, MoreCloseAndARightClickOpenTheOwnersMenus)
{
    // Below the button for More and Close, at the pointer for a right click.
    StackBarButton &more = bar->button(Button::More);
    click(Button::More);
    EXPECT_EQ(owner.menuAnchor, &more);
    EXPECT_EQ(owner.menuPoint, more.mapToGlobal(more.rect().bottomLeft()));
    StackBarButton &close = bar->button(Button::Close);
    click(Button::Close);
    EXPECT_EQ(owner.menuAnchor, &close);
    EXPECT_EQ(owner.menuPoint, close.mapToGlobal(close.rect().bottomLeft()));

    // A right press on a button is left to the bar, as Qt then hands it on.
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(12, 12), QPointF(12, 12),
                      global(&more, QPointF(12, 12)), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    // Called directly, event() does not pass an ignored event on to the parent, so the bar is sent
    // its own right press below.
    static_cast<QObject *>(&more)->event(&right);
    EXPECT_FALSE(right.isAccepted());
    send(bar, QEvent::MouseButtonPress, background, Qt::RightButton, Qt::RightButton);
    EXPECT_EQ(owner.menuAnchor, bar);
    EXPECT_EQ(owner.menuPoint, global(bar, background).toPoint());
    EXPECT_EQ(owner.calls, (QList<QString>{"stack menu", "close menu", "stack menu"}));
    // Neither the clicks that open a menu nor the right press leave a probe open.
    EXPECT_EQ(owner.probes, 0);
}

TEST_F(StackBarFixture, APressOnTheBackgroundOrAButtonDragsTheStackBeyondFourPoints)
{
    bar->applyStyle(labelWhite, yellow, true, false, true);
    // The grip is drawn by the bar: a press there is the bar's.
    const QPointF gripCentre = StackBarLayout::gripBlock(QSizeF(bar->size()), false).center();
    // No child covers the point, so Qt would deliver a press there to the bar.
    EXPECT_EQ(bar->childAt(gripCentre.toPoint()), nullptr);

    struct Case
    {
        QWidget *target;
        QPointF start;
    };
    const Case cases[] = {
        {bar, background}, {bar, gripCentre}, {&bar->button(Button::Collapse), QPointF(12, 12)}};
    const int pushesBefore = CursorStack::pushCount();
    for (const Case &c : cases) {
        owner.calls.clear();
        owner.dragSteps.clear();
        press(c.target, c.start);
        // The probe opens with the press, before it is known whether a drag will follow.
        EXPECT_EQ(owner.probes, 1);
        // Distance counts from the press and not along the path: 4 points down is not enough, and
        // the second move starts the drag because it lies 4.01 from the start.
        move(c.target, c.start + QPointF(0, 4));
        EXPECT_TRUE(owner.calls.isEmpty());
        EXPECT_FALSE(bar->isDragging());

        const QPointF beyond = c.start + QPointF(4.01, 0);
        move(c.target, beyond);
        EXPECT_EQ(owner.calls, QList<QString>{"drag"});
        EXPECT_EQ(owner.dragStart, ScreenSpace::fromQt(global(c.target, c.start)));
        // The move that crosses the threshold is also the first step, so the pointer's position at
        // that moment is not lost.
        EXPECT_EQ(owner.dragSteps, QList<Point>{ScreenSpace::fromQt(global(c.target, beyond))});
        EXPECT_TRUE(bar->toolTipsSuppressed());
        EXPECT_TRUE(bar->button(Button::More).toolTip().isEmpty());
        EXPECT_EQ(CursorStack::pushCount(), pushesBefore + 1);

        release(c.target, beyond);
        // A drag from a button is no click: Collapse did not act.
        EXPECT_EQ(owner.calls, (QList<QString>{"drag", "end drag"}));
        EXPECT_EQ(owner.dragEnd, ScreenSpace::fromQt(global(c.target, beyond)));
        EXPECT_EQ(owner.probes, 0);
        EXPECT_EQ(CursorStack::pushCount(), pushesBefore);
        // The tooltips emptied for the drag come back with the release.
        EXPECT_EQ(bar->button(Button::More).toolTip(), QStringLiteral("More"));
    }
}

TEST_F(StackBarFixture, ARestyleDuringADragWaitsWithTheTooltipsAndAHiddenBarLetsGo)
{
    const int pushesBefore = CursorStack::pushCount();
    bar->applyStyle(labelWhite, yellow, true, false, true);
    press(bar, background);
    move(bar, background + QPointF(10, 0));
    ASSERT_TRUE(bar->isDragging());
    owner.springEnabled = false;
    // The new setting changes the label of Collapse, but writing it now would bring a tooltip back
    // in the middle of the drag.
    bar->applyStyle(labelWhite, yellow, true, false, true);
    EXPECT_TRUE(bar->button(Button::Collapse).toolTip().isEmpty());

    panel->hide();
    EXPECT_FALSE(bar->toolTipsSuppressed());
    // What comes back is the label chosen during the drag, not Collapse, which it was before.
    EXPECT_EQ(bar->button(Button::Collapse).toolTip(), QStringLiteral("Peek Stack"));
    EXPECT_EQ(CursorStack::pushCount(), pushesBefore);
    EXPECT_EQ(owner.probes, 0);
    // The stack drag ends its drag itself; the late release does nothing here.
    release(bar, background + QPointF(10, 0));
    // No "end drag" is in the log, neither from the hiding nor from the late release.
    EXPECT_EQ(owner.calls, QList<QString>{"drag"});
}

TEST_F(StackBarFixture, ThePanelIsAFocuslessChromeWindowFilledByItsBar)
{
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(panel->testAttribute(Qt::WA_ShowWithoutActivating));
    EXPECT_EQ(bar->geometry(), panel->rect());
    // Nobody has fitted this panel yet, unlike the fixture's own, so it still has its starting
    // size.
    StackBarPanel fresh(owner);
    EXPECT_EQ(fresh.size(), QSize(200, 28));
}

TEST_F(StackBarFixture, ButtonsReadAsLabelledButtonsUnderTheArrowOnAnOpenHandBar)
{
    EXPECT_EQ(bar->cursor().shape(), Qt::OpenHandCursor);
    StackBarButton &recall = bar->button(Button::Recall);
    EXPECT_EQ(recall.cursor().shape(), Qt::ArrowCursor);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&recall);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::Button);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Recall Notes"));
    ASSERT_TRUE(accessible->actionInterface());
    // This route sends no mouse event, yet it must reach the owner just as a click on the button
    // does.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(owner.calls, QList<QString>{"recall"});
}

TEST_F(StackBarFixture, RecallHiddenInTheMiddleOfItsDragLetsTheBarGo)
{
    const int pushesBefore = CursorStack::pushCount();
    StackBarButton *recall = &bar->button(Button::Recall);
    press(recall, QPointF(12, 12));
    // Ten points to the right is beyond the threshold, so the bar is now dragging by way of its
    // button.
    move(recall, QPointF(22, 12));
    ASSERT_TRUE(bar->isDragging());
    ASSERT_EQ(CursorStack::pushCount(), pushesBefore + 1);

    // No release reaches a hidden button: the bar gives its tooltips back and pops its cursor.
    bar->setRecallShown(false);
    EXPECT_FALSE(bar->isDragging());
    EXPECT_FALSE(bar->toolTipsSuppressed());
    EXPECT_EQ(bar->button(Button::More).toolTip(), QStringLiteral("More"));
    EXPECT_EQ(CursorStack::pushCount(), pushesBefore);
    EXPECT_EQ(owner.probes, 0);
    // The stack drag ends itself: the bar asks nothing more of it.
    EXPECT_EQ(owner.calls, QList<QString>{"drag"});

    // The next drag pushes and pops its own cursor again.
    press(bar, background);
    move(bar, background + QPointF(10, 0));
    // A cursor left over from the lost drag, or popped twice, would upset these counts.
    EXPECT_EQ(CursorStack::pushCount(), pushesBefore + 1);
    release(bar, background + QPointF(10, 0));
    EXPECT_EQ(CursorStack::pushCount(), pushesBefore);
}

TEST_F(StackBarFixture, APressAfterALostReleaseLetsGoOfTheOldDrag)
{
    const int pushesBefore = CursorStack::pushCount();
    press(bar, background);
    move(bar, background + QPointF(10, 0));
    ASSERT_TRUE(bar->isDragging());
    // The release never came; a plain click follows.
    press(bar, background);
    release(bar, background);
    EXPECT_FALSE(bar->isDragging());
    EXPECT_FALSE(bar->toolTipsSuppressed());
    EXPECT_EQ(CursorStack::pushCount(), pushesBefore);
    // The count runs 1, 0, 1, 0. Had the second press not closed the first probe, it would run 1,
    // 2, 1 and end above zero.
    EXPECT_EQ(owner.probes, 0);
}
