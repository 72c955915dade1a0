/*
 * Sends hand-made wheel, context menu, mouse and key events to three input helpers and checks what
 * they report and what still reaches the widget beneath. The swipe tests mostly hand events
 * straight to the catcher, so its return value shows whether it took them; the other tests go
 * through normal event delivery. RecordingWidget's counters show what got past a catcher. Wheel
 * events carry made-up timestamps, so gesture pauses are tested without waiting.
 */
#include "TestSupport.h"
#include "widgets/input/AutoFocusTextField.h"
#include "widgets/input/ContextMenuCatcher.h"
#include "widgets/input/HorizontalSwipeCatcher.h"

#include <QtGui/QContextMenuEvent>
#include <QtGui/QWheelEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <memory>

namespace {

// One wheel event in short form. A device that reports pixels fills the first field and a notched
// wheel the second; left out, the phase is none and the time 0.
struct Wheel
{
    QPoint pixels;
    QPoint angle;
    Qt::ScrollPhase phase = Qt::NoScrollPhase;
    quint64 milliseconds = 0;
};

std::unique_ptr<QWheelEvent> wheelEvent(const Wheel &wheel)
{
    auto event = std::make_unique<QWheelEvent>(QPointF(5, 5), QPointF(5, 5), wheel.pixels,
                                               wheel.angle, Qt::NoButton, Qt::NoModifier,
                                               wheel.phase, false);
    // The constructor takes no time, and the pause between gestures is judged by this stamp.
    event->setTimestamp(wheel.milliseconds);
    return event;
}

// Counts what reaches the widget itself.
class RecordingWidget : public QWidget
{
public:
    int wheels = 0;
    int contextMenus = 0;
    int presses = 0;

protected:
    void wheelEvent(QWheelEvent *) override { ++wheels; }
    void contextMenuEvent(QContextMenuEvent *) override { ++contextMenus; }
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

// The catcher is held by reference and never deleted here. The widget is declared before it
// because install() needs a finished widget.
class SwipeTest : public ::testing::Test
{
protected:
    bool send(const Wheel &wheel)
    {
        return catcher.handleWheel(*wheelEvent(wheel));
    }

    RecordingWidget widget;
    QList<int> steps;
    HorizontalSwipeCatcher &catcher =
        HorizontalSwipeCatcher::install(widget, [this](int step) { steps.append(step); });
};

TEST_F(SwipeTest, AGestureFiresOnceItReachesThirtyTwoPoints)
{
    // Pixels to the left are negative and count towards step 1, pixels to the right towards step
    // -1.
    EXPECT_TRUE(send({{-20, 0}, {}, Qt::ScrollBegin, 0}));
    EXPECT_TRUE(steps.isEmpty()); // 20 does nothing
    send({{-20, 0}, {}, Qt::ScrollUpdate, 10});
    EXPECT_EQ(steps, QList<int>{1}); // 40: one step
    // Eight more events of 20 points take the total from 40 to 200, several times the threshold,
    // and still add no step: a gesture fires once.
    for (int i = 0; i < 8; ++i)
        send({{-20, 0}, {}, Qt::ScrollUpdate, quint64(20 + i)}); // on to 200: nothing more
    send({{-20, 0}, {}, Qt::ScrollEnd, 50});
    EXPECT_TRUE(send({{-50, 0}, {}, Qt::ScrollMomentum, 55})); // swallowed, never counted
    EXPECT_EQ(steps, QList<int>{1});
    // The next gesture fires again; a rightward one steps back.
    send({{40, 0}, {}, Qt::ScrollBegin, 60});
    EXPECT_EQ(steps, (QList<int>{1, -1}));
}

TEST_F(SwipeTest, MostlyVerticalScrollingPassesThrough)
{
    // The sideways part must exceed 1.2 times the vertical part: 9 * 1.2 = 10.8, so 10 is refused
    // and 12 is taken.
    EXPECT_FALSE(send({{10, 9}, {}, Qt::ScrollUpdate, 0})); // 10 is not above 10.8
    EXPECT_TRUE(send({{12, 9}, {}, Qt::ScrollUpdate, 1}));
    EXPECT_FALSE(send({{0, 40}, {}, Qt::NoScrollPhase, 2}));
    // Through the widget: a vertical wheel reaches it, a horizontal one does not.
    QApplication::sendEvent(&widget, wheelEvent({{0, 40}, {}, Qt::NoScrollPhase, 3}).get());
    QApplication::sendEvent(&widget, wheelEvent({{40, 0}, {}, Qt::NoScrollPhase, 4}).get());
    EXPECT_EQ(widget.wheels, 1);
}

TEST_F(SwipeTest, WithoutPhasesAPauseOfThreeTenthsStartsANewGesture)
{
    // A notch is 120 angle units and counts as 10 points, so 480 gives 40 and passes 32 in a
    // single event.
    send({{}, {480, 0}, Qt::NoScrollPhase, 1000}); // four notches: 40 points at once
    EXPECT_EQ(steps, QList<int>{-1});
    send({{}, {480, 0}, Qt::NoScrollPhase, 1200}); // within 0.3 s: the same gesture
    EXPECT_EQ(steps, QList<int>{-1});
    // This comes 350 ms after the event at 1200, so the sum starts again at 0. The next two events
    // follow at 50 ms each and bring it to 10 + 10 + 20 = 40, which fires.
    send({{}, {-120, 0}, Qt::NoScrollPhase, 1550}); // a pause: new, but 10 points only
    send({{}, {-120, 0}, Qt::NoScrollPhase, 1600}); // 20 points
    EXPECT_EQ(steps, QList<int>{-1});
    send({{}, {-240, 0}, Qt::NoScrollPhase, 1650}); // 40
    EXPECT_EQ(steps, (QList<int>{-1, 1}));
}

TEST(ContextMenuCatcherTest, ARightClickPopsUpTheEntriesAndOtherClicksPassThrough)
{
    RecordingWidget widget;
    widget.resize(100, 100);
    widget.show();
    int chosen = 0;
    ContextMenuCatcher &catcher = ContextMenuCatcher::install(widget);

    // Without entries no menu opens, yet the widget does not get the event either.
    QContextMenuEvent empty(QContextMenuEvent::Mouse, QPoint(5, 5), widget.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&widget, &empty);
    EXPECT_EQ(catcher.shownMenu(), nullptr);
    EXPECT_EQ(widget.contextMenus, 0);

    // The entries are a title with an ampersand, a divider and a title without an action. QMenu
    // reads a single ampersand as a shortcut mark, so the action's text must hold it doubled to
    // show one.
    catcher.setItems({{QStringLiteral("Copy & Paste"), [&] { ++chosen; }},
                      ContextMenuItem::divider(),
                      {QStringLiteral("Inert"), {}}});
    QContextMenuEvent right(QContextMenuEvent::Mouse, QPoint(5, 5), widget.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&widget, &right);
    // The menu is still open after sendEvent() has returned, so showing it does not block the
    // caller.
    QMenu *menu = catcher.shownMenu();
    ASSERT_NE(menu, nullptr);
    const QList<QAction *> actions = menu->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Copy && Paste"));
    EXPECT_TRUE(actions[1]->isSeparator());
    // An entry with an empty callback can be triggered and does nothing.
    actions[2]->trigger();
    EXPECT_EQ(chosen, 0);
    actions[0]->trigger();
    EXPECT_EQ(chosen, 1);
    menu->close();

    QMouseEvent left(QEvent::MouseButtonPress, QPointF(5, 5), widget.mapToGlobal(QPointF(5, 5)),
                     Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &left);
    EXPECT_EQ(widget.presses, 1);
    EXPECT_EQ(widget.contextMenus, 0);
}

TEST(AutoFocusTextFieldTest, TakesFocusSelectedCutsToTheLimitAndCommitsOnReturnOrEscape)
{
    QWidget window;
    QString bound = QStringLiteral("Groceries");
    int commits = 0;
    auto *field = new AutoFocusTextField(QStringLiteral("Title"), 30, &window);
    field->setBoundText(bound);
    // After its first value, bound changes through this callback alone, so the checks on it below
    // show what the field reported.
    field->onTextChange = [&](const QString &text) { bound = text; };
    field->onCommit = [&] { ++commits; };
    window.show();
    ASSERT_TRUE(processEventsUntil([&] { return field->hasFocus(); }));
    EXPECT_EQ(field->selectedText(), QStringLiteral("Groceries"));
    EXPECT_EQ(field->accessibleName(), QStringLiteral("Note title"));

    // The emoji is a thumb plus a skin tone: two code points and four UTF-16 units, but one
    // visible character. The text is thus 30 characters long for the limit while its size() is 33,
    // and a limit counted in units would cut the emoji apart.
    const QString thirty = QString(29, u'a') + QStringLiteral("👍🏽");
    field->setBoundText(thirty);
    field->end(false);
    // The field is full, so the typed letter is cut off again and the cursor stays at the end.
    QTest::keyClicks(field, QStringLiteral("b"));
    EXPECT_EQ(bound, thirty);
    EXPECT_EQ(field->text(), thirty);
    EXPECT_EQ(field->cursorPosition(), thirty.size());

    QTest::keyClick(field, Qt::Key_Return);
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(field->text(), thirty);
}

} // namespace
