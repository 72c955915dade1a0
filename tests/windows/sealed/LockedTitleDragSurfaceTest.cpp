/*
 * Checks how a press on a locked note's title strip or on the window's rim is shared between the
 * note and its stack. A scripted stack replaces the real one: it answers the press as the fixture
 * says and writes down every press, drag and probe call it gets. From the answer follows who
 * moves: while probing, a drag past four points is handed to the stack; when held, nothing moves;
 * otherwise the note's window moves alone. The tests compare the order of the calls, the window's
 * position and the number of pushed cursors.
 */
#include "TestShell.h"
#include "WindowsFixture.h"
#include "platform/input/CursorStack.h"
#include "windows/chrome/NoteEdgeDragStrip.h"
#include "windows/manager/rooms/shell/ShellStacks.h"
#include "windows/sealed/LockedNoteSealedView.h"
#include "windows/sealed/LockedTitleDragSurface.h"
#include "windows/services/StackServices.h"
#include "windows/services/StackTitleStripPress.h"
#include "windows/window/NoteRootView.h"

#include <QtTest/QTest>

namespace {

// A stack that answers a title strip press as told and records what the strip asks of it.
class ScriptedStack final : public StackServices
{
public:
    // Keeps pointers to the fixture's fields, so a test can change the answer or empty the call
    // list while the desktop already owns this stack.
    ScriptedStack(StackTitleStripPress *answer, bool *stackExists, QStringList *calls)
        : m_answer(answer), m_stackExists(stackExists), m_calls(calls)
    {
    }
    void restoreStacks() override {}
    StackTitleStripPress pressTitleStrip(const QUuid &) override
    {
        m_calls->append(QStringLiteral("press"));
        return *m_answer;
    }
    void endTitleStripProbe(const QUuid &) override { m_calls->append(QStringLiteral("probe ends")); }
    bool beginTitleStripDrag(const QUuid &, const QPointF &start) override
    {
        m_calls->append(QStringLiteral("begin"));
        points.append(start);
        // False plays a stack that vanished between the press and the start of the drag.
        return *m_stackExists;
    }
    void moveTitleStripDrag(const QUuid &, const QPointF &mouse) override
    {
        m_calls->append(QStringLiteral("move"));
        points.append(mouse);
    }
    // Where the drag began, then every point it moved to.
    QList<QPointF> points;
    void endTitleStripDrag(const QUuid &, const QPointF &) override
    {
        m_calls->append(QStringLiteral("end"));
    }

private:
    StackTitleStripPress *m_answer;
    bool *m_stackExists;
    QStringList *m_calls;
};

class LockedTitleDragSurfaceTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        NoteRecord record = note(QStringLiteral("sealed"), {100, 100, 320, 400});
        // The lock gives the note its sealed face, and with it the strip that SetUp looks up at
        // the end.
        record.isLocked = true;
        seedNotes({record});
        // Has to be set before startDesktop, so that the desktop is built with the scripted stack.
        adjustShell = [this](TestShell &shell) {
            shell.stacks.makeStackController = [this](StackWindowServices &) {
                return std::make_unique<ScriptedStack>(&answer, &stackExists, &calls);
            };
        };
        startDesktop();
        scheduler.runDue();
        window = desktop->windowWidget(record.id);
        ASSERT_TRUE(window);
        strip = window->findChild<NoteRootView *>()->sealedView()->dragSurface();
        ASSERT_TRUE(strip);
    }

    // Moves one point at a time, so the strip sees every distance up to the last. drag(4)
    // therefore stops exactly at the limit, and drag(6) goes past it at the fifth step.
    void drag(int distance)
    {
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(100, 20));
        for (int step = 1; step <= distance; ++step)
            QTest::mouseMove(strip, QPoint(100 + step, 20));
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(100 + distance, 20));
    }

    using Press = StackTitleStripPress;
    Press answer = Press::Probing;
    bool stackExists = true;
    QStringList calls;
    QWidget *window = nullptr;
    LockedTitleDragSurface *strip = nullptr;
};

} // namespace

TEST_F(LockedTitleDragSurfaceTest, AStackMemberDragsItsStackPastFourPointsAndAlwaysEndsItsProbe)
{
    const QPoint before = window->pos();
    // The count is shared by the whole process, so the tests compare it with this earlier value
    // and not with zero.
    const int cursors = CursorStack::pushCount();

    drag(4);
    EXPECT_EQ(calls, (QStringList{"press", "probe ends"})) << "four points move nothing";

    calls.clear();
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(100, 20));
    // 6 points from the press is past the limit, and this one move yields both "begin" and "move";
    // the step to 120 adds the second "move".
    QTest::mouseMove(strip, QPoint(106, 20));
    EXPECT_TRUE(strip->isDraggingStack());
    EXPECT_EQ(CursorStack::pushCount(), cursors) << "the stack shows the drag's cursor, not the strip";
    QTest::mouseMove(strip, QPoint(120, 20));
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(120, 20));
    EXPECT_EQ(calls, (QStringList{"press", "begin", "move", "move", "end", "probe ends"}));
    EXPECT_EQ(CursorStack::pushCount(), cursors);
    EXPECT_EQ(window->pos(), before) << "the stack moves its windows, not the strip";

    // The stack went away before the drag could begin: no cursor, the probe still ends.
    calls.clear();
    stackExists = false;
    drag(6);
    EXPECT_EQ(CursorStack::pushCount(), cursors);
    // A drag that was refused has nothing to end, so "end" must be missing, but the probe opened
    // by the press still has to be closed once.
    EXPECT_EQ(calls.count(QStringLiteral("probe ends")), 1);
    EXPECT_FALSE(calls.contains(QStringLiteral("end")));
}

TEST_F(LockedTitleDragSurfaceTest, ASettlingStackHoldsTheNoteAndANoteOutsideOneMovesAlone)
{
    const QPoint before = window->pos();
    answer = Press::Held;
    drag(20);
    EXPECT_EQ(window->pos(), before);
    // No probe was opened by a held press, so none is ended, and 20 points of movement start no
    // drag.
    EXPECT_EQ(calls, QStringList{"press"});

    calls.clear();
    answer = Press::Window;
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(100, 20));
    QTest::mouseMove(strip, QPoint(130, 40));
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(130, 40));
    // From 100, 20 to 130, 40 the pointer travels 30 right and 20 down, and the window follows by
    // the same amount without a further call to the stack.
    EXPECT_EQ(window->pos(), before + QPoint(30, 20));
    EXPECT_EQ(calls, QStringList{"press"});
}

// The rim speaks to the stack as the sealed title does, from the press itself, and leaves the
// cursor to the stack.
TEST_F(LockedTitleDragSurfaceTest, TheRimCarriesTheStackFromThePressWithoutACursorOfItsOwn)
{
    NoteEdgeDragStrip *rim = window->findChild<NoteRootView *>()->edgeStrip();
    // The cast holds because SetUp makes the desktop's stack controller a ScriptedStack. It is
    // needed to reach the recorded points, which live in the stack and not in the fixture.
    auto *stack = static_cast<ScriptedStack *>(&desktop->stack());
    const QPoint before = window->pos();
    const int cursors = CursorStack::pushCount();
    const auto moveTo = [rim](QPoint at) {
        // Built by hand so that the left button is plainly held during the move, with the global
        // position taken from the rim.
        QMouseEvent move(QEvent::MouseMove, at, rim->mapToGlobal(QPointF(at)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(rim, &move);
    };

    QTest::mousePress(rim, Qt::LeftButton, {}, QPoint(4, 200));
    // The first move only begins the rim's drag; the stack's follows past four points.
    for (const QPoint at : {QPoint(5, 201), QPoint(7, 202), QPoint(24, 210)})
        moveTo(at);
    EXPECT_EQ(CursorStack::pushCount(), cursors);
    QTest::mouseRelease(rim, Qt::LeftButton, {}, QPoint(24, 210));

    // 7, 202 is about 3.6 points from the press and still too near. 24, 210 is about 22 away, so
    // that single move gives both "begin" and "move".
    EXPECT_EQ(calls, (QStringList{"press", "begin", "move", "end", "probe ends"}));
    ASSERT_EQ(stack->points.size(), 2);
    // From the press at 4, 200 to 24, 210 is 20, 10. Measured from the first move at 5, 201 it
    // would be 19, 9, and the stack would lag behind the pointer.
    EXPECT_EQ(stack->points[1] - stack->points[0], QPointF(20, 10)) << "measured from the press";
    EXPECT_EQ(CursorStack::pushCount(), cursors);
    EXPECT_EQ(window->pos(), before);
}
