/*
 * Exercises a single StackBarButton by sending it mouse and enter events built by hand and reading
 * back its look and the order in which its callbacks ran. The fixture wires the callbacks to one
 * event log, so a test can check that arms and ends pair up around clicks and drags. Reduce motion
 * is switched on before each fixture test, which makes the press look change at once, and off
 * again afterwards because the setting outlives the fixture. The last test needs no window and
 * only measures the styles.
 */
#include "TestSupport.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/ScreenSpace.h"
#include "widgets/stackbar/StackBarButton.h"

#include <QtGui/QEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One circle button in a top-level window, with every callback recorded.
struct BarButtonFixture : ::testing::Test
{
    void SetUp() override
    {
        AccessibilitySettings::setReduceMotion(true);
        window = std::make_unique<QWidget>(nullptr, Qt::Tool | Qt::FramelessWindowHint);
        window->setGeometry(400, 300, 100, 60);
        // The window owns the button as its Qt parent, so the raw pointer is valid until the
        // window goes.
        button = new StackBarButton(StackBarButton::Style::CircleIcon, window.get());
        button->move(20, 20);
        button->onPress = [this] {
            events.append(QStringLiteral("press"));
        };
        button->onGestureArm = [this] {
            events.append(QStringLiteral("arm"));
        };
        button->onGestureEnd = [this] {
            events.append(QStringLiteral("end"));
        };
        button->onDragBegin = [this](Point start) {
            events.append(QStringLiteral("drag"));
            dragStart = start;
        };
        button->onDragUpdate = [this](Point) {
            events.append(QStringLiteral("step"));
        };
        button->onDragEnd = [this](Point) {
            events.append(QStringLiteral("drag end"));
        };
        button->onDragLost = [this] {
            events.append(QStringLiteral("drag lost"));
        };
        window->show();
    }
    void TearDown() override { AccessibilitySettings::setReduceMotion(false); }

    // Only the button's origin is mapped, in whole pixels; the fraction in local is added
    // afterwards and so survives.
    QPointF global(QPointF local) const { return QPointF(button->mapToGlobal(QPoint())) + local; }
    void send(QEvent::Type type, QPointF local, Qt::MouseButton which, Qt::MouseButtons held)
    {
        // Straight to the widget: the application's delivery rounds the global position, and
        // the threshold is tested to a hundredth of a point.
        QMouseEvent event(type, local, local, global(local), which, held, Qt::NoModifier);
        // QWidget narrows event() to protected, while QObject has it public, hence the cast.
        static_cast<QObject *>(button)->event(&event);
    }
    void press(QPointF local)
    {
        send(QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
    }
    // Qt names no changed button on a move, only those held; on a release the button has already
    // left the held set.
    void move(QPointF local) { send(QEvent::MouseMove, local, Qt::NoButton, Qt::LeftButton); }
    void release(QPointF local)
    {
        send(QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
    }
    void hover()
    {
        QEnterEvent event(centre, centre, global(centre));
        QApplication::sendEvent(button, &event);
    }

    std::unique_ptr<QWidget> window;
    StackBarButton *button = nullptr;
    QList<QString> events;
    Point dragStart;
    // Half of the 23.4 x 24.3 that a circle button measures.
    const QPointF centre{11.7, 12.15};
};

} // namespace

TEST_F(BarButtonFixture, AHeldPressBecomesADragOnlyBeyondFourPoints)
{
    // The measure of 23.4 x 24.3 is rounded up to whole pixels, so nothing of it is cut off.
    EXPECT_EQ(button->size(), QSize(24, 25));
    struct Case
    {
        double travel;
        QList<QString> expected;
    };
    // Exactly 4 points is still a click; 4.01 is a drag. The move that crosses the threshold
    // reports both the start and the first step, and the gesture ends before the press or the drag
    // end is reported.
    const Case cases[] = {
        {4, {"arm", "end", "press"}},
        {4.01, {"arm", "drag", "step", "end", "drag end"}},
    };
    for (const Case &c : cases) {
        events.clear();
        press(centre);
        EXPECT_TRUE(button->isPressedLook());
        move(centre + QPointF(c.travel, 0));
        // Released inside either way: a drag is never a click.
        release(centre + QPointF(c.travel, 0));
        EXPECT_EQ(events, c.expected) << c.travel;
        EXPECT_FALSE(button->isPressedLook());
    }
    // The drag starts where the button was pressed, not where the threshold was crossed 4.01
    // points later.
    EXPECT_EQ(dragStart, ScreenSpace::fromQt(global(centre)));
}

TEST_F(BarButtonFixture, AReleaseOutsideOnlyEndsTheGestureAndAHiddenButtonEndsItsPress)
{
    press(centre);
    // No move is sent before this, so the 14.7 points from the press start no drag; the release
    // counts only as being outside.
    release(QPointF(-3, 12));
    EXPECT_EQ(events, (QList<QString>{"arm", "end"}));

    events.clear();
    press(centre);
    button->hide();
    EXPECT_EQ(events, (QList<QString>{"arm", "end"}));
    EXPECT_FALSE(button->isPressedLook());
    // The release that follows belongs to no press.
    release(centre);
    EXPECT_EQ(events.size(), 2);

    // Hidden while dragging: the drag is reported lost, never ended at a made-up point.
    events.clear();
    button->show();
    press(centre);
    move(centre + QPointF(10, 0));
    button->hide();
    EXPECT_EQ(events, (QList<QString>{"arm", "drag", "step", "end", "drag lost"}));
    release(centre + QPointF(10, 0));
    EXPECT_EQ(events.size(), 5);

    // A press while one is live ends the one whose release was lost, so arms and ends pair up.
    events.clear();
    button->show();
    press(centre);
    press(centre);
    release(centre);
    // The second press closes the first gesture without a click, then opens its own, so two
    // presses give one click.
    EXPECT_EQ(events, (QList<QString>{"arm", "end", "arm", "end", "press"}));
}

TEST_F(BarButtonFixture, HoverAndPressLightTheCircleForTheTheme)
{
    struct Case
    {
        bool dark;
        QColor hovered;
        QColor pressed;
    };
    const Case cases[] = {
        {true, QColor::fromRgbF(1, 1, 1, 0.12f), QColor::fromRgbF(1, 1, 1, 0.2f)},
        {false, QColor::fromRgbF(0, 0, 0, 0.07f), QColor::fromRgbF(0, 0, 0, 0.12f)},
    };
    for (const Case &c : cases) {
        button->applyTheme(c.dark);
        hover();
        EXPECT_EQ(button->circleFill(), c.hovered);
        press(centre);
        EXPECT_EQ(button->circleFill(), c.pressed);
        // A drag drops the hover; the pressed look stays until the release.
        move(centre + QPointF(6, 0));
        EXPECT_FALSE(button->isHovered());
        EXPECT_EQ(button->circleFill(), c.pressed);
        // With the hover already dropped by the drag, the release leaves nothing lit, even though
        // the pointer is back inside.
        release(centre);
        EXPECT_EQ(button->circleFill(), QColor(Qt::transparent));
    }
}

TEST_F(BarButtonFixture, AHoverTintShowsOnlyWhileHighlighted)
{
    button->setBaseTint(Qt::blue);
    button->setHoverTint(QColor(Qt::green));
    button->refreshHighlight();
    EXPECT_EQ(button->iconTint(), QColor(Qt::blue));
    hover();
    EXPECT_EQ(button->iconTint(), QColor(Qt::green));
}

TEST_F(BarButtonFixture, ADisabledButtonStillDragsButNeverClicksOrLightsUp)
{
    button->setActionEnabled(false);
    EXPECT_DOUBLE_EQ(button->buttonOpacity(), 0.35);
    button->applyTheme(false);
    EXPECT_DOUBLE_EQ(button->buttonOpacity(), 0.58);
    hover();
    press(centre);
    EXPECT_FALSE(button->isHovered());
    EXPECT_FALSE(button->isPressedLook());
    release(centre);
    EXPECT_FALSE(button->accessibilityPress());
    press(centre);
    move(centre + QPointF(0, 5));
    release(centre);
    // The first pair is the refused click, and the refused accessibility press adds nothing; the
    // rest is the drag of 5 points.
    EXPECT_EQ(events, (QList<QString>{"arm", "end", "arm", "drag", "step", "end", "drag end"}));

    button->setActionEnabled(true);
    EXPECT_TRUE(button->accessibilityPress());
    EXPECT_EQ(events.last(), QStringLiteral("press"));
}

TEST_F(BarButtonFixture, ThePressShrinksTheCircleAtOnceWithReduceMotionElseOverAnAnimation)
{
    button->setPressed(true);
    EXPECT_DOUBLE_EQ(button->circleScale(), StackBarButton::pressedScale);
    button->setPressed(false);
    EXPECT_DOUBLE_EQ(button->circleScale(), 1);

    AccessibilitySettings::setReduceMotion(false);
    button->setPressed(true);
    EXPECT_GT(button->circleScale(), StackBarButton::pressedScale);
    // The comparison is exact, so the animation must finish on the very value and not merely near
    // it.
    EXPECT_TRUE(
        processEventsUntil([&] { return button->circleScale() == StackBarButton::pressedScale; }));
}

TEST(StackBarButtonStyleTest, TheStyleDecidesTheParts)
{
    StackBarButton circle(StackBarButton::Style::CircleIcon);
    EXPECT_DOUBLE_EQ(circle.fittingSize().width(), 23.4);
    EXPECT_DOUBLE_EQ(circle.fittingSize().height(), 24.3);
    StackBarButton bare(StackBarButton::Style::BareIcon);
    EXPECT_DOUBLE_EQ(bare.fittingSize().width(), 23.4 + 12);

    // A label runs to 150 pt at most; beside a circle it keeps 7 pt from it.
    StackBarButton text(StackBarButton::Style::Text);
    // To fit into 150 pt, each of the 200 letters would have to be at most 0.75 pt wide, so the
    // limit applies.
    text.setText(QString(200, QLatin1Char('W')));
    EXPECT_DOUBLE_EQ(text.fittingSize().width(), 150 + 12);
    StackBarButton both(StackBarButton::Style::TextWithCircleIcon);
    both.setText(QString(200, QLatin1Char('W')));
    // Circle 23.4, gap 7, capped label 150 and the same 12 as in the bare and text styles: 192.4.
    EXPECT_DOUBLE_EQ(both.fittingSize().width(), 23.4 + 7 + 150 + 12);
}
