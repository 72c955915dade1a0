/*
 * Checks which note windows the controller offers as landing places for dragged note A, given a
 * stacking order that the test lists by hand. Each test places notes or stacks, lists the windows
 * front to back, then asks the stack drops for targets, for the note beneath, or whether an
 * overlap is really visible. The listed order and the real windows are separate inputs: a window
 * can be listed yet hidden, or shown yet not listed. A new list must therefore follow whenever the
 * order matters to the next question.
 */
#include "DropFixture.h"
#include "stacks/NoteStack.h"
#include "stacks/StackController.h"
#include "stacks/drop/StackDrops.h"
#include "stacks/geometry/PileGeometry.h"
#include "windows/window/NoteWindow.h"

#include <QtWidgets/QDialog>

// Where a dragged note could land, read from the window system's stacking order as the test
// lists it: the targets front to back, the note under the dragged window, and whether the
// covered part of a target is really a note window.
class DropTargetsTest : public DropFixture
{
protected:
    // B spans x 500 to 800 and C 520 to 820, so those two overlap, while A and D stand clear of
    // them and of each other.
    NoteRecord a = note(QStringLiteral("a"), {100, 100, 300, 300});
    NoteRecord b = note(QStringLiteral("b"), {500, 100, 300, 300});
    NoteRecord c = note(QStringLiteral("c"), {520, 130, 300, 300});
    NoteRecord d = note(QStringLiteral("d"), {900, 100, 300, 300});

    void SetUp() override
    {
        DropFixture::SetUp();
        startDrops({a, b, c, d});
    }

    QList<QUuid> targetIDs()
    {
        // Keeps the order of the collected targets, so comparisons check front to back order as
        // well as membership.
        QList<QUuid> ids;
        for (const StackDropSession::Target &target :
             controller().stackDrops().collectDropTargets(a.id))
            ids.append(target.id);
        return ids;
    }

    // A shown tool panel over the frame, or another kind of window there.
    std::unique_ptr<QWidget> windowOver(const Rect &frame, bool toolPanel)
    {
        auto widget = std::make_unique<QWidget>();
        // Flags are set before show(), because changing them on a visible widget hides it again.
        if (toolPanel)
            widget->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
        widget->setGeometry(ScreenSpace::toQt(frame).toRect());
        widget->show();
        EXPECT_TRUE(waitUntilExposed(*widget));
        return widget;
    }
};

TEST_F(DropTargetsTest, AStackIsOneTargetAtItsFrontmostWindowNamedByItsFront)
{
    // C is the stack's front but its window lies behind B's.
    stackAt({{c.id, c.frame}, {b.id, b.frame}});
    // A is listed frontmost but yields no target, being the dragged note. D comes before both
    // stack members, so it must come first in the result.
    listNotesOnScreen({a.id, d.id, b.id, c.id});
    const QList<StackDropSession::Target> targets =
        controller().stackDrops().collectDropTargets(a.id);
    ASSERT_EQ(targets.size(), 2);
    EXPECT_EQ(targets[0].id, d.id);
    EXPECT_EQ(targets[0].frame, d.frame);
    // The stack takes its place in the order from B's window, its id from C, and its frame from
    // both: x 500 to 820, y 100 to 430.
    EXPECT_EQ(targets[1].id, c.id);
    EXPECT_EQ(targets[1].frame, b.frame.united(c.frame)) << "the pile's frame";

    // Every member peeked out: the window found names the stack, with its own frame.
    controller().stackHolding(b.id)->peekedOutIDs = {b.id, c.id};
    const QList<StackDropSession::Target> peeked =
        controller().stackDrops().collectDropTargets(a.id);
    // C is peeked out too but adds no third target: the stack still counts once, through B, the
    // first member met.
    ASSERT_EQ(peeked.size(), 2);
    EXPECT_EQ(peeked[1].id, b.id);
    EXPECT_EQ(peeked[1].frame, b.frame);

    probe.available = false;
    EXPECT_TRUE(controller().stackDrops().collectDropTargets(a.id).isEmpty());
}

TEST_F(DropTargetsTest, AWindowHalfTransparentHiddenOrUnderASheetIsNoTarget)
{
    listNotesOnScreen({a.id, b.id, d.id});
    // The limit is exclusive: exactly half opaque is refused and 0.51 is enough.
    window(b.id).setAlphaValue(0.5);
    EXPECT_FALSE(controller().stackDrops().isEligibleDropTargetWindow(b.id, false));
    window(b.id).setAlphaValue(0.51);
    EXPECT_TRUE(controller().stackDrops().isEligibleDropTargetWindow(b.id, false));
    // C has a window as well, but it is not in the list and so is not a target.
    EXPECT_EQ(targetIDs(), (QList<QUuid>{b.id, d.id}));

    // D stays in the listed order, so only the window's own visibility can rule it out here.
    window(d.id).hide();
    EXPECT_EQ(targetIDs(), QList<QUuid>{b.id});
    window(d.id).show();

    // The sheet is a local whose parent is B's window, so it is destroyed first and detaches
    // itself before the parent deletes its children.
    QDialog sheet(&window(b.id));
    sheet.setWindowModality(Qt::WindowModal);
    sheet.show();
    EXPECT_FALSE(controller().stackDrops().isEligibleDropTargetWindow(b.id, false));
    sheet.hide();
    EXPECT_TRUE(controller().stackDrops().isEligibleDropTargetWindow(b.id, false));
}

TEST_F(DropTargetsTest, TheNoteBeneathIsFoundThroughPanelsButNotThroughOtherWindows)
{
    const Point centre{b.frame.midX(), b.frame.midY()};
    // A now covers B exactly, so the centre (650, 250) lies in both frames and the dragged window
    // itself has to be skipped.
    window(a.id).setFrame(b.frame);
    listNotesOnScreen({a.id, b.id});
    EXPECT_EQ(controller().stackDrops().noteBeneathDraggedWindow(a.id, centre), b.id);

    std::unique_ptr<QWidget> panel = windowOver(b.frame, true);
    listOnScreen({&window(a.id), panel.get(), &window(b.id)});
    EXPECT_EQ(controller().stackDrops().noteBeneathDraggedWindow(a.id, centre), b.id)
        << "a tool panel";

    std::unique_ptr<QWidget> other = windowOver(b.frame, false);
    // The earlier panel is still shown but left out of this list, so the plain window alone blocks
    // the way to B.
    listOnScreen({&window(a.id), other.get(), &window(b.id)});
    EXPECT_EQ(controller().stackDrops().noteBeneathDraggedWindow(a.id, centre), std::nullopt);

    listNotesOnScreen({a.id});
    EXPECT_EQ(controller().stackDrops().noteBeneathDraggedWindow(a.id, centre), std::nullopt);
}

TEST_F(DropTargetsTest, AnOverlapShowsTheNoteOnlyWhereNothingElseCoversIt)
{
    const quint64 dragged = window(a.id).winId();
    const auto shows = [&](const Rect &draggedFrame) {
        // Moves the real window too, so that it agrees with the frame passed as an argument.
        window(a.id).setFrame(draggedFrame);
        return controller().stackDrops().overlapShowsNoteWindow(dragged, {}, draggedFrame, b.frame);
    };
    listNotesOnScreen({a.id, b.id});
    // B starts at x 500. A dragged right edge at 600 overlaps it by 100 points, 501 by one and 502
    // by two, which is the least accepted here.
    EXPECT_TRUE(shows({300, 100, 300, 300}));
    EXPECT_FALSE(shows({201, 100, 300, 300})) << "a sliver of one point";
    EXPECT_TRUE(shows({202, 100, 300, 300}));

    std::unique_ptr<QWidget> other = windowOver(b.frame, false);
    window(a.id).setFrame({300, 100, 300, 300});
    listOnScreen({&window(a.id), other.get(), &window(b.id)});
    EXPECT_FALSE(controller().stackDrops().overlapShowsNoteWindow(dragged, {}, {300, 100, 300, 300},
                                                                  b.frame));
    // The same order as before, but the covering window's id is in the set to ignore, so B counts
    // as showing again.
    EXPECT_TRUE(controller().stackDrops().overlapShowsNoteWindow(dragged, {quint64(other->winId())},
                                                                 {300, 100, 300, 300}, b.frame))
        << "a window passed over";
}

TEST_F(DropTargetsTest, PileColumnsGatherTuckedMembersSharingALeftEdge)
{
    NoteStack *stack = stackAt({{a.id, {100, 100, 300, 300}},
                                {b.id, {100, 130, 300, 300}},
                                {c.id, {500, 100, 300, 300}},
                                {d.id, {100, 160, 300, 300}}});
    // D shares the left edge at 100 but is peeked out. If it counted, the first column would reach
    // y 460 and be 360 high instead of 330.
    stack->peekedOutIDs = {d.id};
    const QList<Rect> columns = controller().stackDrops().pileColumnRects(*stack);
    ASSERT_EQ(columns.size(), 2);
    EXPECT_EQ(columns[0], Rect(100, 100, 300, 330));
    EXPECT_EQ(columns[1], Rect(500, 100, 300, 300));
    // The pile's frame is the union of both columns, x 100 to 800 and y 100 to 430, again without
    // D.
    EXPECT_EQ(controller().pileGeometry().pileFrame(*stack), Rect(100, 100, 700, 330));
}
