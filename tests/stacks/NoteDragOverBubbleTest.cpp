#include "DropFixture.h"
#include "LogCapture.h"
#include "StackTestDesktops.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/drop/StackDrops.h"
#include "widgets/bubbles/StackBubblePanel.h"
#include "widgets/bubbles/StackBubbleView.h"
#include "windows/window/NoteWindow.h"

#include <QtCore/QPointer>
#include <memory>

// A note window dragged over desktop bubbles through the real controller: the bubble under the
// pointer lights once the pointer has rested on it, and a release then drops into it. The
// bubbles are real panels put in the controller's tables as a collapse leaves them.
class NoteDragOverBubbleTest : public DropFixture
{
protected:
    NoteRecord a = note(QStringLiteral("a"), {600, 400, 300, 300});
    NoteRecord b = note(QStringLiteral("b"), {100, 100, 300, 300});
    NoteRecord c = note(QStringLiteral("c"), {1000, 500, 200, 200});
    NoteRecord d = note(QStringLiteral("d"), {1000, 100, 200, 200});

    // Pointer places on c's bubble, on d's and on neither.
    const Point onC{180, 630};
    const Point onD{330, 630};
    const Point offBubbles{700, 300};

    void SetUp() override
    {
        DropFixture::SetUp();
        startDrops({a, b, c, d});
        cBubble = &noteBubble(c.id, {150, 600});
        dBubble = &noteBubble(d.id, {300, 600});
    }

    void TearDown() override
    {
        for (const QPointer<StackBubblePanel> &panel : std::as_const(panels))
            delete panel.data();
        DropFixture::TearDown();
    }

    StackBubblePanel &noteBubble(const QUuid &noteID, Point origin)
    {
        auto *panel = new StackBubblePanel(
            StackBubbleView::makeNoteBubble(controller().bubbleViewOwner(), noteID, scheduler),
            desktops);
        panel->setOrigin(origin);
        panel->orderFront();
        panels.append(panel);
        controller().bubbles.noteBubblePanels.insert(noteID, panel);
        controller().bubbles.noteBubbleOrigins.insert(noteID, origin);
        return *panel;
    }

    // A moves a little with the pointer at `pointer`, clear of every note.
    void dragAWithPointerAt(Point pointer)
    {
        screens.pointer = pointer;
        step += 1;
        dragTo(a.id, {600.0 + step, 400, 300, 300}, {});
    }

    static bool lit(const StackBubblePanel *panel)
    {
        return panel->bubbleView().isDropHighlighted();
    }
    std::optional<BubbleDropTarget> armed()
    {
        const auto &session = controller().stackDrops().dropSession;
        return session ? session->armedBubbleTarget : std::nullopt;
    }

    StackTestDesktops desktops;
    QList<QPointer<StackBubblePanel>> panels;
    StackBubblePanel *cBubble = nullptr;
    StackBubblePanel *dBubble = nullptr;
    int step = 0;
};

TEST_F(NoteDragOverBubbleTest, TheBubbleLightsOnlyAfterTheHoverHasLastedOnIt)
{
    dragAWithPointerAt(onC);
    ASSERT_TRUE(controller().stackDrops().dropSession);
    EXPECT_EQ(controller().stackDrops().dropSession->bubbleHoverTarget,
              BubbleDropTarget::note(c.id));
    scheduler.advanceSeconds(0.34);
    EXPECT_FALSE(lit(cBubble));

    // Another bubble starts the hover over: 0.34 s there arms nothing, the rest of 0.35 does.
    dragAWithPointerAt(onD);
    scheduler.advanceSeconds(0.34);
    EXPECT_FALSE(lit(cBubble));
    EXPECT_FALSE(lit(dBubble));
    EXPECT_FALSE(armed());
    scheduler.advanceSeconds(0.01);
    EXPECT_TRUE(lit(dBubble)) << "lit by the dwell without a further move";
    EXPECT_EQ(armed(), BubbleDropTarget::note(d.id));
    EXPECT_FALSE(lit(cBubble));
}

TEST_F(NoteDragOverBubbleTest, AMoveAfterTheHoverHasLastedLightsTheBubbleToo)
{
    dragAWithPointerAt(onC);
    // The dwell's own work is lost; the next move finds the hover long enough.
    controller().stackDrops().dropSession->bubbleDwellWork.cancel();
    scheduler.advanceSeconds(0.4);
    EXPECT_FALSE(lit(cBubble));
    dragAWithPointerAt(onC);
    EXPECT_TRUE(lit(cBubble));
    EXPECT_EQ(armed(), BubbleDropTarget::note(c.id));
}

TEST_F(NoteDragOverBubbleTest, LeavingTheBubbleOrEndingTheDragPutsItOutAtOnce)
{
    dragAWithPointerAt(onC);
    scheduler.advanceSeconds(0.35);
    ASSERT_TRUE(lit(cBubble));
    dragAWithPointerAt(offBubbles);
    EXPECT_FALSE(lit(cBubble));
    EXPECT_FALSE(armed());
    EXPECT_FALSE(controller().stackDrops().dropSession->bubbleHoverTarget);

    dragAWithPointerAt(onC);
    scheduler.advanceSeconds(0.35);
    ASSERT_TRUE(lit(cBubble));
    controller().stackDrops().endDropSession();
    EXPECT_FALSE(lit(cBubble));
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(lit(cBubble)) << "no dwell outlives its session";
}

TEST_F(NoteDragOverBubbleTest, NeitherTheDraggedNotesOwnBubbleNorAMembersDragLights)
{
    StackBubblePanel &own = noteBubble(a.id, {500, 600});
    dragAWithPointerAt({530, 630});
    scheduler.advanceSeconds(0.5);
    EXPECT_FALSE(controller().stackDrops().dropSession->bubbleHoverTarget);
    EXPECT_FALSE(lit(&own));
    release(a.id);

    // A member peeked out of its pile drags only back towards it.
    button.held = true;
    NoteStack *stack = stackAt({{b.id, b.frame}, {d.id, {100, 130, 300, 300}}});
    stack->peekedOutIDs.append(b.id);
    screens.pointer = onC;
    dragTo(b.id, {700, 100, 300, 300}, {});
    ASSERT_TRUE(controller().stackDrops().dropSession);
    scheduler.advanceSeconds(0.5);
    dragTo(b.id, {701, 100, 300, 300}, {});
    EXPECT_FALSE(controller().stackDrops().dropSession->bubbleHoverTarget);
    EXPECT_FALSE(lit(cBubble));
}

// A lies over B, far enough to stack on its own release; the lit bubble takes the drop instead,
// and the note-on-note-bubble drop is refused with both notes as they were.
TEST_F(NoteDragOverBubbleTest, AReleaseOverALitBubbleDropsIntoItEvenOverANote)
{
    screens.pointer = onC;
    dragTo(a.id, {110, 100, 300, 300}, {b.id});
    scheduler.advanceSeconds(0.35);
    ASSERT_TRUE(lit(cBubble));
    ASSERT_EQ(controller().stackDrops().dropSession->phase,
              StackDropMath::IntentPhase::armed(b.id));
    const Rect frame = window(a.id).frame();

    const LogCapture log("com.mirvo.app.Windows");
    release(a.id);
    EXPECT_FALSE(controller().stackDrops().dropSession);
    EXPECT_FALSE(lit(cBubble));
    scheduler.runDue();
    EXPECT_TRUE(log.lines().contains(
        u"Stacking a note onto a note bubble refused: a collapsed stack has no bubble to show it"))
        << log.lines().join(u'\n').toStdString();
    EXPECT_FALSE(controller().stackHolding(a.id));
    EXPECT_FALSE(controller().stackHolding(b.id));
    EXPECT_FALSE(controller().stackHolding(c.id));
    EXPECT_EQ(controller().bubbles.noteBubblePanels.value(c.id), cBubble);
    EXPECT_EQ(cBubble->origin(), Point(150, 600));
    EXPECT_EQ(window(a.id).frame(), frame);
}
