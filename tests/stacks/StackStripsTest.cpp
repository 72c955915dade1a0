/*
 * Checks where a stack's catcher strips lie, when they exist, and how a pile divides into columns.
 * Frames count upwards, so a window's top is its y plus its height. The fixture stacks three of
 * four seeded notes in one column and replaces the mouse button and the animator with fakes, while
 * time moves only when a test advances the scheduler. The tests change the layout, the windows or
 * the stack's flags, ask for an update and compare the resulting panel frames. The deepest
 * member's band belongs to the handle strip, and the other buried bands get member strips.
 */
#include "StacksFixture.h"
#include "platform/desktop/ScreenSpace.h"
#include "platform/input/PointerButtons.h"
#include "stacks/NoteStack.h"
#include "stacks/NoteStackMotionFeatures.h"
#include "stacks/StackController.h"
#include "stacks/chrome/ChromePanelUpkeep.h"
#include "stacks/chrome/NoteStackChromeState.h"
#include "stacks/chrome/StackStrips.h"
#include "stacks/drag/StackDrag.h"
#include "stacks/geometry/PileGeometry.h"
#include "stacks/geometry/StackCompression.h"
#include "stacks/ordering/StackZOrder.h"
#include "widgets/stackbar/StackBarPanel.h"
#include "widgets/stackrail/StackActionRailPanel.h"
#include "widgets/stackstrips/StackHandleStripPanel.h"
#include "widgets/stackstrips/StackHandleStripView.h"
#include "widgets/stackstrips/StackMemberStripPanel.h"
#include "widgets/stacktitle/StackTitleEditorPanel.h"
#include "windows/window/NoteWindow.h"
#include "windows/window/WindowLevelFlags.h"

#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>

// The catcher strips over a pile's buried title bands, the chrome panels' desktops and the
// pile's geometry on the real controller and window manager.
class StackStripsTest : public StacksFixture
{
protected:
    class HeldButton final : public PointerButtons
    {
    public:
        // Flipping this changes the answer the next time the strip code asks, which lets a test
        // keep the button down across several steps of fake time.
        bool held = false;
        bool primaryButtonPressed() const override { return held; }
    };

    // One column, front first: tops at 700, 750 and 800.
    NoteRecord a = note(QStringLiteral("a"), {100, 300, 300, 400});
    NoteRecord b = note(QStringLiteral("b"), {100, 350, 280, 400});
    NoteRecord c = note(QStringLiteral("c"), {100, 420, 320, 380});
    // Stays outside the stack here; the two-column test adds it to the order itself.
    NoteRecord d = note(QStringLiteral("d"), {700, 320, 300, 400});
    NoteStack *stack = nullptr;
    HeldButton button;

    void SetUp() override
    {
        StacksFixture::SetUp();
        seedNotes({a, b, c, d});
        startStacks();
        installFakeAnimator();
        // The strips ask this object instead of the real mouse, so the hand-off test decides when
        // the button counts as up.
        controller().stackStrips().catcherHandoffButtons = &button;
        stack = stackAt({{a.id, a.frame}, {b.id, b.frame}, {c.id, c.frame}});
        ASSERT_TRUE(stack);
    }

    void updateStrips()
    {
        // The handle and the member strips are updated independently, so both calls are needed.
        // The hand-off test makes them separately to look at the state in between.
        controller().stackStrips().updateHandleStrip(*stack, 0, true);
        controller().stackStrips().updateMemberStrips(*stack, 0, true);
    }
    // Null when the stack has no handle strip, as when it is collapsed, so tests check it before
    // they dereference it.
    StackHandleStripPanel *handle() const { return stack->chrome.handleStripPanel.data(); }
    static Rect frameOf(const QWidget &panel)
    {
        // Widget geometry counts y downwards from the top, the expected frames count it upwards,
        // hence the conversion before comparing.
        return ScreenSpace::fromQt(QRectF(panel.geometry()));
    }
    bool firstOrderQueued(const QWidget &panel)
    {
        const auto &queue = controller().stackZOrder().pendingCatcherFirstOrders;
        // Compares by address, so it is true only while a request to order this very panel waits
        // in the queue.
        return std::any_of(queue.cbegin(), queue.cend(),
                           [&](const auto &request) { return request.moving == &panel; });
    }
};

TEST_F(StackStripsTest, BuriedBandsGetStripsFirstOrderedAboveTheirPileAndThinBandsNone)
{
    // Over a hidden member a strip would catch presses on nothing: it waits.
    desktop->window(c.id)->hide();
    controller().stackStrips().updateHandleStrip(*stack, 0, true);
    ASSERT_TRUE(handle());
    EXPECT_FALSE(handle()->isVisible());
    EXPECT_FALSE(firstOrderQueued(*handle()));
    desktop->window(c.id)->show();

    updateStrips();
    ASSERT_TRUE(handle());
    // c's band runs from b's top at 750 to its own top at 800 and takes c's width, which gives 320
    // by 50.
    EXPECT_EQ(frameOf(*handle()), Rect(100, 750, 320, 50));
    // Only b gets a member strip: a is the front member and nothing buries it, and c's band is
    // already the handle's. b's strip runs from a's top at 700 to b's own at 750.
    ASSERT_EQ(stack->chrome.memberStripPanels.keys(), QList<QUuid>{b.id});
    StackMemberStripPanel *strip = stack->chrome.memberStripPanels.value(b.id);
    EXPECT_EQ(frameOf(*strip), Rect(100, 700, 280, 50));
    for (QWidget *panel : {static_cast<QWidget *>(handle()), static_cast<QWidget *>(strip)}) {
        EXPECT_TRUE(panel->isVisible());
        EXPECT_TRUE(firstOrderQueued(*panel));
    }

    // b's top only 2 points above a's: its strip goes, c's band now starts at b's top.
    QHash<QUuid, Rect> layout = controller().layout();
    layout.insert(b.id, Rect(100, 302, 280, 400));
    // Layout and window are moved together, so the resting and the live frame of b agree.
    controller().setLayout(layout);
    placeWindow(b.id, layout.value(b.id));
    // The panel may be deleted during the update, so it is watched through a QPointer. It has to
    // be gone or hidden at once, and really destroyed after the deferred deletes.
    const QPointer<StackMemberStripPanel> dropped = strip;
    updateStrips();
    EXPECT_TRUE(stack->chrome.memberStripPanels.isEmpty());
    EXPECT_TRUE(!dropped || !dropped->isVisible());
    // An object given to deleteLater lives until its DeferredDelete event is delivered. Sending
    // these events by hand does that without returning to the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dropped.isNull());
    // From b's new top at 702 to c's at 800 leaves a height of 98.
    EXPECT_EQ(frameOf(*handle()), Rect(100, 702, 320, 98));
}

TEST_F(StackStripsTest, ACompressedColumnHasOneHandleStripOverItPlusSevenPoints)
{
    updateStrips();
    const QPointer<StackMemberStripPanel> pileStrip = stack->chrome.memberStripPanels.value(b.id);
    ASSERT_TRUE(pileStrip);
    controller().stackCompression().compressStack(*stack, false);
    // The pile's own strips go with the compression, not only with the stack.
    EXPECT_TRUE(!pileStrip || !pileStrip->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(pileStrip.isNull());
    updateStrips();
    // Compressed tops 784, 792 and 800 at the deepest member's left edge.
    ASSERT_TRUE(handle());
    // The tops span 800 - 784 = 16 points, and the 7 points added above the highest one make the
    // height 23.
    EXPECT_EQ(frameOf(*handle()), Rect(100, 784, 320, 23));
    EXPECT_TRUE(stack->chrome.memberStripPanels.isEmpty());

    // Collapsing does more than hide the handle: the next update takes the panel off the stack
    // altogether.
    stack->isCollapsed = true;
    controller().stackStrips().updateHandleStrip(*stack, 0, true);
    EXPECT_FALSE(handle());
}

TEST_F(StackStripsTest, APressJustOutsideTheHandleIsItsAndSnapsItBackFartherOutItIsRefused)
{
    updateStrips();
    ASSERT_TRUE(handle());
    const Rect expected(100, 750, 320, 50);
    // The drifted panel covers x 130 to 450 and y 730 to 780, so both presses below land on it.
    // What decides is the distance to the frame where the strip belongs, whose lower edge is at
    // 750: 748.5 is 1.5 points outside and accepted, 747 is 3 points outside and refused.
    const Rect drifted = expected.offsetBy(30, -20);

    handle()->setGeometry(ScreenSpace::toQt(drifted).toRect());
    EXPECT_TRUE(controller().stackStrips().confirmHandleStripPress(*stack, Point(200, 748.5)));
    EXPECT_EQ(frameOf(*handle()), expected);

    handle()->setGeometry(ScreenSpace::toQt(drifted).toRect());
    EXPECT_FALSE(controller().stackStrips().confirmHandleStripPress(*stack, Point(200, 747)));
    // Refused, the strip is laid anew where it belongs.
    ASSERT_TRUE(handle());
    EXPECT_EQ(frameOf(*handle()), expected);

    // The strip's own press asks the same: a refused press starts no drag probe.
    const QPointF global = ScreenSpace::toQt(Point(200, 747));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), global,
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&handle()->stripView(), &press);
    EXPECT_EQ(controller().stackDrag().manualStackDragProbeCount, 0);

    // The point is well inside the strip's proper frame, so only the collapsed state can cause
    // this refusal.
    stack->isCollapsed = true;
    EXPECT_FALSE(controller().stackStrips().confirmHandleStripPress(*stack, Point(200, 760)));
}

TEST_F(StackStripsTest, ATwoColumnPileHasAHeadPerColumnAndStripsOnlyWithinAColumn)
{
    // d, second in stack order, starts a column of its own to the right; tops 700 to 760.
    const QHash<QUuid, Rect> frames{{a.id, Rect(100, 300, 300, 400)},
                                    {d.id, Rect(700, 320, 300, 400)},
                                    {b.id, Rect(100, 340, 280, 400)},
                                    {c.id, Rect(700, 380, 320, 380)}};
    QHash<QUuid, Rect> layout = controller().layout();
    for (auto it = frames.cbegin(); it != frames.cend(); ++it) {
        layout.insert(it.key(), it.value());
        placeWindow(it.key(), it.value());
    }
    controller().setLayout(layout);
    // The order alternates between the columns, so the grouping cannot be read off neighbouring
    // positions; it has to come from the frames.
    stack->orderedNoteIDs = {a.id, d.id, b.id, c.id};

    // The flag picks the source of the frames: false takes the resting layout, true the windows as
    // they stand now.
    const auto columns = controller().stackStrips().pileColumns(*stack, false);
    ASSERT_EQ(columns.size(), 2);
    EXPECT_EQ(columns[0],
              (QList<std::pair<QUuid, Rect>>{{a.id, frames[a.id]}, {b.id, frames[b.id]}}));
    EXPECT_EQ(columns[1],
              (QList<std::pair<QUuid, Rect>>{{d.id, frames[d.id]}, {c.id, frames[c.id]}}));
    // A column's head is its first member in stack order. It lies in front of the others there, so
    // it has no buried band.
    EXPECT_EQ(controller().stackStrips().columnHeadMemberIDs(*stack), (QSet<QUuid>{a.id, d.id}));
    // Bands are measured within a column: b's above a, c's above d.
    const QHash<QUuid, Rect> strips = controller().stackStrips().memberStripFrames(*stack);
    // c is the deepest member of the whole stack, so its band from d's top at 720 to its own at
    // 760 goes to the handle. That leaves b with the only member strip, from 700 to 740.
    EXPECT_EQ(strips.keys(), QList<QUuid>{b.id});
    EXPECT_EQ(strips.value(b.id), Rect(100, 700, 280, 40));
    EXPECT_EQ(controller().stackStrips().handleStripFrame(*stack, false), Rect(700, 720, 320, 40));

    // Live columns read the windows; the grouping stays with the resting frames.
    placeWindow(b.id, Rect(160, 400, 280, 400));
    const auto live = controller().stackStrips().pileColumns(*stack, true);
    ASSERT_EQ(live.size(), 2);
    EXPECT_EQ(live[0].last(), std::pair(b.id, Rect(160, 400, 280, 400)));
    // At rest the union runs from x 100 to 700 + 320 = 1020 and from y 300 to c's top at 760.
    // Live, b's window reaches 800, so the height grows from 460 to 500.
    EXPECT_EQ(controller().pileGeometry().pileFrame(*stack, false), Rect(100, 300, 920, 460));
    EXPECT_EQ(controller().pileGeometry().pileFrame(*stack, true), Rect(100, 300, 920, 500));
}

TEST_F(StackStripsTest, EveryChromePanelJoinsTheStacksDesktops)
{
    updateStrips();
    controller().ensureActionRailPanel(*stack);
    ASSERT_TRUE(stack->chrome.stackActionRailPanel);
    // A new rail is transparent and lets the mouse through, so creating it early takes no presses
    // from what lies beneath.
    EXPECT_DOUBLE_EQ(stack->chrome.stackActionRailPanel->alpha(), 0);
    EXPECT_TRUE(stack->chrome.stackActionRailPanel->ignoresMouseEvents());
    const std::unique_ptr<StackBarPanel> bar = controller().makeStackBarPanel(*stack);
    // The test owns the bar and the editor; the stack only points at them, and both pointers are
    // cleared again further down.
    stack->chrome.stackBarPanel = bar.get();
    const auto editor =
        std::make_unique<StackTitleEditorPanel>(a.id, StackTitleEditorPanel::Hooks{});
    stack->chrome.titleEditorPanel = editor.get();
    const QList<QWidget *> panels{bar.get(), stack->chrome.stackActionRailPanel.data(), handle(),
                                  stack->chrome.memberStripPanels.value(b.id).data()};

    struct Step
    {
        bool onAllSpaces;
        quint64 panelBits;
        quint64 editorBits;
        // Whether the step should renew chromeScopeChangedAt.
        bool stamps;
    };
    // The second step repeats the first, so the bits stay and the time must not be renewed,
    // although a second has passed. The third changes the scope and renews it. Only there does the
    // editor's value differ from the other panels': 0x108 against 0x104.
    const QList<Step> steps{{true, 0x40109, 0x40109, true},
                            {true, 0x40109, 0x40109, false},
                            {false, 0x104, 0x108, true}};
    double stamp = 0;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.onAllSpaces);
        // Time moves on before the step, or a renewed stamp could equal the old one and the
        // comparison would miss the change.
        scheduler.advanceSeconds(1);
        stack->membersShowOnAllSpaces = step.onAllSpaces;
        controller().applyChromeSpacesBehaviour(*stack);
        for (QWidget *panel : panels)
            EXPECT_EQ(WindowLevelFlags::collectionBehavior(*panel), step.panelBits);
        EXPECT_EQ(WindowLevelFlags::collectionBehavior(*editor), step.editorBits);
        EXPECT_EQ(stack->chrome.chromeScopeChangedAt != stamp, step.stamps);
        stamp = stack->chrome.chromeScopeChangedAt;
    }
    stack->chrome.stackBarPanel.clear();
    stack->chrome.titleEditorPanel.clear();

    // The stack's pointer is emptied at once, but the panel lives until the deferred deletes run,
    // so a separate QPointer is needed to see it go.
    const QPointer<StackActionRailPanel> rail = stack->chrome.stackActionRailPanel;
    controller().discardActionRail(*stack);
    EXPECT_FALSE(stack->chrome.stackActionRailPanel);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(rail.isNull());
}

TEST_F(StackStripsTest, ADecompressionKeepsTheColumnsHandleUntilTheButtonIsUp)
{
    controller().stackCompression().compressStack(*stack, false);
    updateStrips();
    ASSERT_TRUE(handle() && handle()->isVisible());
    // The button has to be down before the stack decompresses, so that the hand-off has something
    // to wait for.
    button.held = true;
    controller().stackCompression().decompressStack(*stack, false);
    ASSERT_TRUE(stack->compress.decompressionCatcherHandoffActive);
    // Until the pile's strips show, the handle stays over the whole column.
    controller().stackStrips().updateHandleStrip(*stack, 0, true);
    const auto top = [&](const NoteRecord &record) {
        return controller().layout().value(record.id).maxY();
    };
    // The same 7 extra points as over a compressed column, here from a's top to c's.
    EXPECT_EQ(frameOf(*handle()), Rect(100, top(a), 320, top(c) - top(a) + 7));

    controller().stackStrips().updateMemberStrips(*stack, 0, true);
    // With the button down the hand-off outlasts 0.1 seconds of fake time. Once it is up, another
    // 0.02 seconds are enough to end it.
    scheduler.advanceSeconds(0.1);
    EXPECT_TRUE(stack->compress.decompressionCatcherHandoffActive);
    button.held = false;
    scheduler.advanceSeconds(0.02);
    EXPECT_FALSE(stack->compress.decompressionCatcherHandoffActive);
    // No update is requested here: the end of the hand-off itself shrinks the handle from the
    // whole column to c's band.
    EXPECT_EQ(frameOf(*handle()), Rect(100, top(b), 320, top(c) - top(b)));

    // Compressing again ends a hand-off at once.
    button.held = true;
    controller().stackCompression().compressStack(*stack, false);
    updateStrips();
    controller().stackCompression().decompressStack(*stack, false);
    controller().stackCompression().compressStack(*stack, false);
    EXPECT_FALSE(stack->compress.decompressionCatcherHandoffActive);
    // The scheduled check must go along with the flag, or it could still run later on a column
    // that is compressed again.
    EXPECT_FALSE(stack->compress.decompressionCatcherHandoffWork.isPending());
}

TEST_F(StackStripsTest, PileGeometryAnswersForChromeHoverAndPeekChips)
{
    const std::unique_ptr<StackBarPanel> bar = controller().makeStackBarPanel(*stack);
    bar->setGeometry(ScreenSpace::toQt(Rect(450, 600, 30, 160)).toRect());
    stack->chrome.stackBarPanel = bar.get();
    // The bar's right edge is at 450 + 30 = 480. A point 21 past it still counts and one 23 past
    // it does not, so the margin ends between them.
    EXPECT_TRUE(controller().pileGeometry().pointerOnStackChrome(*stack, Point(480 + 21, 650)));
    EXPECT_FALSE(controller().pileGeometry().pointerOnStackChrome(*stack, Point(480 + 23, 650)));
    // This point is away from the bar but on the pile's own windows, which count as well.
    EXPECT_TRUE(controller().pileGeometry().pointerOnStackChrome(*stack, Point(150, 500)));

    EXPECT_TRUE(controller().pileGeometry().screenForStack(*stack));

    // A peeked-out member right of the pile: left edge 500, top 800.
    stack->peekedOutIDs = {c.id};
    placeWindow(c.id, Rect(500, 420, 320, 380));
    // The zone starts 1.75 points right of the window's left edge and 0.5 above its top. It ends
    // at x 539.25 and y 840.5, so (510, 830) is inside.
    EXPECT_EQ(controller().pileGeometry().peekChipZone(c.id), Rect(501.75, 800.5, 37.5, 40));
    EXPECT_TRUE(controller().pileGeometry().pointerOnStackChrome(*stack, Point(510, 830)));
    // The usable area now ends at 820. The zone would reach 840.5, so it is pushed down to 820 -
    // 40 = 780 and keeps its size.
    changeScreens({{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 820), screens.screens.first().name}});
    EXPECT_EQ(controller().pileGeometry().peekChipZone(c.id), Rect(501.75, 780, 37.5, 40));

    // Nothing tucked: no pile, but the peeked member's window still draws hover.
    stack->peekedOutIDs = {a.id, b.id, c.id};
    EXPECT_EQ(controller().pileGeometry().pileFrame(*stack, false), std::nullopt);
    EXPECT_EQ(controller().pileGeometry().screenForStack(*stack), std::nullopt);
    // Hiding the bar leaves the windows as the only source of the hover area, which begins 70
    // points left of the leftmost window edge at 100.
    bar->hide();
    ASSERT_TRUE(controller().pileGeometry().pileHoverRect(*stack));
    EXPECT_EQ(controller().pileGeometry().pileHoverRect(*stack)->minX(), 100 - 70);
    stack->chrome.stackBarPanel.clear();
}
