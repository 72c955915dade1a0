#include "widgets/input/ApplicationEventMonitor.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsProxyWidget>
#include <QtWidgets/QGraphicsScene>
#include <QtWidgets/QGraphicsView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Counts the presses that reach it and lets them go on to its parent.
class PressCountingWidget : public QWidget
{
public:
    using QWidget::QWidget;
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        event->ignore();
    }
};

// A shown window holding a line edit with the focus and a press-counting panel.
class ApplicationEventMonitorTest : public ::testing::Test
{
protected:
    ApplicationEventMonitorTest()
    {
        auto *layout = new QVBoxLayout(&window);
        field = new QLineEdit(&window);
        panel = new PressCountingWidget(&window);
        panel->setMinimumSize(100, 100);
        layout->addWidget(field);
        layout->addWidget(panel);
        window.show();
        window.activateWindow();
        field->setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void sendKeyToWindow(Qt::Key key, Qt::KeyboardModifiers modifiers, ulong timestamp,
                         bool autoRepeat = false, const QString &text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text, autoRepeat);
        press.setTimestamp(timestamp);
        QApplication::sendEvent(window.windowHandle(), &press);
    }

    ApplicationEventMonitor monitor;
    QWidget window;
    QLineEdit *field = nullptr;
    PressCountingWidget *panel = nullptr;
};

} // namespace

TEST_F(ApplicationEventMonitorTest, AConsumedEventStopsAndAPassedOneGoesOnOncePerEvent)
{
    bool consume = true;
    int offered = 0;
    QObject *firstReceiver = nullptr;
    monitor.add({QEvent::MouseButtonPress}, [&](QEvent &, QObject *receiver) {
        ++offered;
        firstReceiver = receiver;
        return consume;
    });

    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(offered, 1);
    EXPECT_EQ(panel->presses, 0);

    // Passed on, the press reaches the panel and then the window without being offered again.
    consume = false;
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(offered, 2);
    EXPECT_EQ(panel->presses, 1);
    EXPECT_EQ(ApplicationEventMonitor::windowOf(firstReceiver), &window);

    // From the desktop: at the window first, then as the widgets' own copies.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      panel->mapTo(&window, QPoint(10, 10)));
    EXPECT_EQ(offered, 3);
    EXPECT_EQ(panel->presses, 2);
    EXPECT_EQ(firstReceiver, window.windowHandle());

    // The same event object sent again to where it started is another event.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &press);
    QApplication::sendEvent(panel, &press);
    EXPECT_EQ(offered, 5);
}

TEST_F(ApplicationEventMonitorTest, AKeyToAFocusedLineEditIsOfferedOnceAndThenTyped)
{
    QList<QEvent::Type> offeredAs;
    int pressesOffered = 0;
    monitor.addKeyDown([&](const QKeyEvent &event, QObject *) {
        offeredAs.append(event.type());
        return false;
    });
    monitor.add({QEvent::KeyPress}, [&](QEvent &, QObject *) {
        ++pressesOffered;
        return false;
    });

    struct Case
    {
        const char *path;
        std::function<void()> send;
        QEvent::Type offeredAt;
    };
    const QList<Case> cases{
        // As the desktop sends it: the shortcut override at the focused field, then the press.
        {"desktop", [&] { QTest::keyClick(field, Qt::Key_A); }, QEvent::ShortcutOverride},
        // To the window, which hands it to the field, which asks for its override then.
        {"window", [&] { sendKeyToWindow(Qt::Key_B, {}, 500, false, "b"); }, QEvent::KeyPress},
        // Auto-repeat is offered like a first press.
        {"repeat", [&] { sendKeyToWindow(Qt::Key_B, {}, 530, true, "b"); }, QEvent::KeyPress},
        // Straight to the field, whose override comes first.
        {"field",
         [&] {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, QStringLiteral("c"));
             press.setTimestamp(600);
             QApplication::sendEvent(field, &press);
         },
         QEvent::ShortcutOverride},
    };
    for (const Case &testCase : cases) {
        offeredAs.clear();
        pressesOffered = 0;
        testCase.send();
        EXPECT_EQ(offeredAs, QList<QEvent::Type>{testCase.offeredAt}) << testCase.path;
        EXPECT_EQ(pressesOffered, 1) << testCase.path;
    }
    EXPECT_EQ(field->text(), "abbc");
}

TEST_F(ApplicationEventMonitorTest, AConsumedKeyNeverReachesAShortcutOrTheLineEdit)
{
    int triggered = 0;
    auto *action = new QAction(&window);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    QObject::connect(action, &QAction::triggered, [&] { ++triggered; });
    window.addAction(action);
    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
    ASSERT_EQ(triggered, 1) << "the shortcut works without a monitor";

    QList<int> offered;
    bool consume = true;
    monitor.addKeyDown([&](const QKeyEvent &event, QObject *) {
        offered.append(event.key());
        return consume;
    });
    // Ctrl alone is no key down.
    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_X);
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(field->text(), "") << "the press after a consumed override is swallowed";
    EXPECT_EQ(offered, (QList<int>{Qt::Key_K, Qt::Key_X}));

    consume = false;
    QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_X);
    EXPECT_EQ(triggered, 2);
    EXPECT_EQ(field->text(), "x");
}

TEST_F(ApplicationEventMonitorTest, HandlersRunNewestFirstAndMayRemoveMonitorsWhileRunning)
{
    QStringList calls;
    ApplicationEventMonitor::Token older = 0;
    ApplicationEventMonitor::Token newer = 0;
    older = monitor.add({QEvent::MouseButtonPress}, [&](QEvent &, QObject *) {
        calls.append("older");
        return false;
    });
    newer = monitor.add({QEvent::MouseButtonPress}, [&](QEvent &, QObject *) {
        calls.append("newer");
        monitor.remove(newer);
        monitor.remove(older);
        return false;
    });
    EXPECT_EQ(monitor.handlerCount(), 2);

    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(calls, QStringList{"newer"});
    EXPECT_EQ(monitor.handlerCount(), 0);
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(calls, QStringList{"newer"});
    EXPECT_EQ(panel->presses, 2);
}

TEST_F(ApplicationEventMonitorTest, TheWindowOfAReceiverIsTheTopLevelOnScreen)
{
    EXPECT_EQ(ApplicationEventMonitor::windowOf(field), &window);
    EXPECT_EQ(ApplicationEventMonitor::windowOf(window.windowHandle()), &window);
    QObject plain;
    EXPECT_EQ(ApplicationEventMonitor::windowOf(&plain), nullptr);
    EXPECT_EQ(ApplicationEventMonitor::windowOf(nullptr), nullptr);

    // A widget shown in a graphics proxy lies in the window of the view showing it.
    QWidget host;
    auto *view = new QGraphicsView(&host);
    auto *scene = new QGraphicsScene(view);
    view->setScene(scene);
    auto *embedded = new QLineEdit;
    scene->addWidget(embedded);
    EXPECT_EQ(ApplicationEventMonitor::windowOf(embedded), &host);
}
