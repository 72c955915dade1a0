#include "WindowsFixture.h"
#include "platform/input/CursorStack.h"
#include "windows/sealed/LockedNoteSealedView.h"
#include "windows/sealed/LockedTitleDragSurface.h"
#include "windows/services/StackServices.h"
#include "windows/window/NoteRootView.h"

#include <QtTest/QTest>

namespace {

// A stack that answers a title strip press as told and records what the strip asks of it.
class ScriptedStack final : public StackServices
{
public:
    ScriptedStack(TitleStripPress *answer, bool *stackExists, QStringList *calls)
        : m_answer(answer), m_stackExists(stackExists), m_calls(calls)
    {
    }
    void restoreStacks() override {}
    TitleStripPress pressTitleStrip(const QUuid &) override
    {
        m_calls->append(QStringLiteral("press"));
        return *m_answer;
    }
    void endTitleStripProbe(const QUuid &) override { m_calls->append(QStringLiteral("probe ends")); }
    bool beginTitleStripDrag(const QUuid &, const QPointF &) override
    {
        m_calls->append(QStringLiteral("begin"));
        return *m_stackExists;
    }
    void moveTitleStripDrag(const QUuid &, const QPointF &) override
    {
        m_calls->append(QStringLiteral("move"));
    }
    void endTitleStripDrag(const QUuid &, const QPointF &) override
    {
        m_calls->append(QStringLiteral("end"));
    }

private:
    TitleStripPress *m_answer;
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
        record.isLocked = true;
        seedNotes({record});
        adjustShell = [this](NoteWindowManager::Shell &shell) {
            shell.makeStackController = [this](NoteWindowManager &) {
                return std::make_unique<ScriptedStack>(&answer, &stackExists, &calls);
            };
        };
        startManager();
        scheduler.runDue();
        window = manager->window(record.id);
        ASSERT_TRUE(window);
        strip = window->findChild<NoteRootView *>()->sealedView()->dragSurface();
        ASSERT_TRUE(strip);
    }

    void drag(int distance)
    {
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(100, 20));
        for (int step = 1; step <= distance; ++step)
            QTest::mouseMove(strip, QPoint(100 + step, 20));
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(100 + distance, 20));
    }

    using Press = StackServices::TitleStripPress;
    Press answer = Press::Probing;
    bool stackExists = true;
    QStringList calls;
    NoteWindow *window = nullptr;
    LockedTitleDragSurface *strip = nullptr;
};

} // namespace

TEST_F(LockedTitleDragSurfaceTest, AStackMemberDragsItsStackPastFourPointsAndAlwaysEndsItsProbe)
{
    const QPoint before = window->pos();
    const int cursors = CursorStack::pushCount();

    drag(4);
    EXPECT_EQ(calls, (QStringList{"press", "probe ends"})) << "four points move nothing";

    calls.clear();
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(100, 20));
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
    EXPECT_EQ(calls.count(QStringLiteral("probe ends")), 1);
    EXPECT_FALSE(calls.contains(QStringLiteral("end")));
}

TEST_F(LockedTitleDragSurfaceTest, ASettlingStackHoldsTheNoteAndANoteOutsideOneMovesAlone)
{
    const QPoint before = window->pos();
    answer = Press::Held;
    drag(20);
    EXPECT_EQ(window->pos(), before);
    EXPECT_EQ(calls, QStringList{"press"});

    calls.clear();
    answer = Press::Window;
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(100, 20));
    QTest::mouseMove(strip, QPoint(130, 40));
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(130, 40));
    EXPECT_EQ(window->pos(), before + QPoint(30, 20));
    EXPECT_EQ(calls, QStringList{"press"});
}
