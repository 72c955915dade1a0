/*
 * Checks how the modifier keys of a mouse press are remembered and how long they outrank the keys
 * held at the moment of asking. Presses go as Qt events to a child of a top-level window, the
 * installed monitor records them, and the tests read either the raw record or the resolved value.
 * Time comes from a manual clock and the double-click interval is fixed at 500 ms, so the record
 * counts for exactly 0.75 s. The window's object name decides whether a press is recorded at all.
 */
#include "library/list/LibraryPointerEventState.h"
#include "model/library/LibraryWindowIdentity.h"
#include "platform/time/ManualClock.h"
#include "widgets/input/ApplicationEventMonitor.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QStyleHints>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <memory>

// A shown top-level window of that name with one child to press on.
struct LibraryPointerTestWindow
{
    explicit LibraryPointerTestWindow(const QString &name)
    {
        window.setObjectName(name);
        window.resize(200, 120);
        auto *layout = new QVBoxLayout(&window);
        // Created without a parent; adding it to the layout hands it to the window, which deletes
        // it.
        target = new QWidget;
        target->setMinimumSize(100, 60);
        layout->addWidget(target);
        window.show();
        // An expectation rather than an ASSERT, which gtest does not allow in a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The release carries no modifiers, so Qt reports no keys held afterwards. That is what lets a
    // test tell the remembered keys from the current ones.
    void press(Qt::KeyboardModifiers modifiers, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(target, button, modifiers, QPoint(10, 10));
        QTest::mouseRelease(target, button, Qt::NoModifier, QPoint(10, 10));
    }

    QWidget window;
    QWidget *target = nullptr;
};

class LibraryPointerEventStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The interval is an application-wide hint, so the old value is kept for TearDown to
        // restore.
        m_interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(500);
        state->installMonitor();
    }
    void TearDown() override
    {
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_interval);
    }

    // Uses the same conversion as the click modifiers, so the result can be compared directly with
    // what the state resolves.
    LibraryClickModifiers keysNow() const
    {
        return libraryClickModifiers(QGuiApplication::queryKeyboardModifiers());
    }

    // Must stay above the state, whose initializer uses it: members are built in order of
    // declaration.
    ManualClock clock;
    // Held by pointer so that a test can destroy the state midway and watch its monitor go.
    std::unique_ptr<LibraryPointerEventState> state =
        std::make_unique<LibraryPointerEventState>(clock);
    LibraryPointerTestWindow library{QLatin1String(LibraryWindowIdentity::objectName)};

private:
    int m_interval = 0;
};

TEST_F(LibraryPointerEventStateTest, APressKeepsItsKeysForTheDoubleClickIntervalAndAQuarter)
{
    ASSERT_EQ(QGuiApplication::styleHints()->mouseDoubleClickInterval(), 500);
    library.press(Qt::ShiftModifier);
    ASSERT_EQ(keysNow(), LibraryClickModifiers()) << "shift is released";

    clock.advance(Clock::seconds(0.3));
    EXPECT_EQ(state->resolvedClickModifiers(), LibraryClickModifier::shift);
    // 0.3 + 0.45 = 0.75 s after the press, which is 0.5 s for the interval plus 0.25 s. The edge
    // still belongs to the window.
    clock.advance(Clock::seconds(0.45));
    EXPECT_EQ(state->resolvedClickModifiers(), LibraryClickModifier::shift) << "0.75 s: the edge";

    // Now 0.9 s after the press, so its Shift no longer counts and no key is held.
    clock.advance(Clock::seconds(0.15));
    EXPECT_EQ(state->resolvedClickModifiers(), keysNow());
    EXPECT_EQ(state->resolvedClickModifiers(), LibraryClickModifiers());
    // Ctrl held now, after the window has passed: the keys of this moment count.
    QTest::keyPress(library.target, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(state->resolvedClickModifiers(), LibraryClickModifier::command);
    // Releases Ctrl so that Qt's key state does not carry over into later tests.
    QTest::keyRelease(library.target, Qt::Key_Control, Qt::NoModifier);
}

TEST_F(LibraryPointerEventStateTest, RecordsLeftPressesInTheLibraryWindowOnly)
{
    library.press(Qt::ControlModifier | Qt::ShiftModifier);
    // Both flags are set at once, and their bits add up to 3.
    EXPECT_EQ(state->lastMouseDownModifiers().toInt(), 3);
    library.press(Qt::AltModifier);
    // Alt is not among the recorded keys, but the press still replaces the earlier record with an
    // empty one.
    EXPECT_EQ(state->lastMouseDownModifiers(), LibraryClickModifiers());
    library.press(Qt::ShiftModifier);

    // Puts the Shift press outside its 0.75 s. Had one of the next two presses been recorded, its
    // fresh time would make the state resolve to Ctrl instead of the keys held now.
    clock.advance(Clock::seconds(0.9));
    LibraryPointerTestWindow note(u"mirvo-note"_qs);
    note.press(Qt::ControlModifier);
    library.press(Qt::ControlModifier, Qt::RightButton);
    EXPECT_EQ(state->lastMouseDownModifiers(), LibraryClickModifier::shift);
    EXPECT_EQ(state->resolvedClickModifiers(), keysNow()) << "the old press's time stayed";
}

TEST_F(LibraryPointerEventStateTest, AQuickSecondPressCountsAsAPress)
{
    library.press(Qt::NoModifier);
    // Qt delivers a second press within the interval as a double-click.
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(10, 10),
                       library.target->mapToGlobal(QPointF(10, 10)), Qt::LeftButton, Qt::LeftButton,
                       Qt::ControlModifier);
    QApplication::sendEvent(library.target, &second);
    // The first press recorded no keys, so Ctrl here can only come from the double-click event.
    EXPECT_EQ(state->lastMouseDownModifiers(), LibraryClickModifier::command);
}

TEST_F(LibraryPointerEventStateTest, WithoutARecordedPressTheKeysNowCount)
{
    EXPECT_EQ(state->resolvedClickModifiers(), LibraryClickModifiers());
    QTest::keyPress(library.target, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(state->resolvedClickModifiers(), LibraryClickModifier::shift);
    QTest::keyRelease(library.target, Qt::Key_Shift, Qt::NoModifier);
}

TEST_F(LibraryPointerEventStateTest, InstallsOneMonitorAndRemovesItWithTheState)
{
    ApplicationEventMonitor &monitor = ApplicationEventMonitor::shared();
    // Already includes the handler that SetUp installed, so the two further calls must leave the
    // count unchanged.
    const qsizetype installed = monitor.handlerCount();
    state->installMonitor();
    state->installMonitor();
    EXPECT_EQ(monitor.handlerCount(), installed);
    state.reset();
    EXPECT_EQ(monitor.handlerCount(), installed - 1);
    // Its handler went with it: a press now reaches nothing stale.
    library.press(Qt::ShiftModifier);
}
