/*
 * Checks where the picker panel lands beside a host window, then how one shared coordinator opens
 * it, passes picks on and closes it. The placement cases feed plain rectangles to the frame
 * calculation. The other tests present the panel for a real window, act on it, and read the
 * outcome back from the coordinator. That coordinator outlives each test, so the fixture closes it
 * afterwards. It lets go of a closed panel at once, while the panel object is deleted later, so
 * the tests wait for the deletion.
 */
#include "platform/defaults/MemoryUserDefaults.h"
#include "widgets/pickers/EmojiStickerGrid.h"
#include "widgets/pickers/EmojiStickerPickerCoordinator.h"
#include "widgets/pickers/EmojiStickerPickerPanel.h"
#include "widgets/pickers/EmojiStickerPickerPlacement.h"
#include "widgets/pickers/EmojiStickerPickerView.h"

#include <QtCore/QPointer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

TEST(EmojiStickerPickerPlacementTest, RightThenLeftThenOtherScreensThenPinned)
{
    // The width plus a 12 point gap makes 368, the free room needed on one side of the host. In
    // the first case the host ends at 400, so the panel starts at 412; its y is the host's centre
    // less half the panel, 400 - 233 = 167.
    const Size panel{356, 466};
    // Here y grows upwards: the case clamped to the bottom ends at y 0, and the one clamped to the
    // top at 875 - 466 = 409.
    const Rect screen(0, 0, 1440, 875);
    // Starts where the first screen ends. The host that ends at 1430 has neither 368 points to its
    // right on the first screen nor to its left, so the panel goes to 1430 + 12 = 1442 on this
    // one.
    const Rect second(1440, 0, 1920, 1080);
    const struct
    {
        const char *name;
        Rect host;
        // When no area has room beside the host, the panel is pinned to the edge with more room. A
        // host from 50 to 1150 leaves 50 on the left and 290 on the right, so x is 1440 - 356 =
        // 1084. An area lower than the panel is also pinned, even with enough width beside the
        // host, and y becomes 300 - 466 = -166 to keep the top edges level.
        QList<Rect> areas;
        Rect expected;
    } cases[] = {
        {"right, centred", Rect(100, 200, 300, 400), {screen}, Rect(412, 167, 356, 466)},
        {"exactly 368 points to the right", Rect(100, 200, 972, 400), {screen},
         Rect(1084, 167, 356, 466)},
        {"left at the right edge", Rect(1100, 200, 340, 400), {screen}, Rect(732, 167, 356, 466)},
        {"clamped to the bottom", Rect(100, 0, 300, 100), {screen}, Rect(412, 0, 356, 466)},
        {"clamped to the top", Rect(100, 800, 300, 75), {screen}, Rect(412, 409, 356, 466)},
        {"second screen on the right", Rect(100, 200, 1330, 400), {screen, second},
         Rect(1442, 167, 356, 466)},
        {"pinned right: more room there", Rect(50, 200, 1100, 400), {screen},
         Rect(1084, 167, 356, 466)},
        {"pinned left: more room there", Rect(150, 200, 1200, 400), {screen},
         Rect(0, 167, 356, 466)},
        // Shorter than the panel: the top wins.
        {"short area", Rect(100, 50, 300, 100), {Rect(0, 0, 1440, 300)}, Rect(1084, -166, 356, 466)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EmojiStickerPickerPlacement::frame(c.host, panel, c.areas, std::nullopt),
                  c.expected)
            << c.name;
    // No screens: the main screen's visible frame, else the host's own frame.
    EXPECT_EQ(EmojiStickerPickerPlacement::frame(Rect(200, 200, 1100, 400), panel, {}, screen),
              Rect(0, 167, 356, 466));
    // The host fills its own frame, so both sides have zero room and the tie goes to the right:
    // 1000 - 356 = 644.
    EXPECT_EQ(EmojiStickerPickerPlacement::frame(Rect(0, 0, 1000, 600), panel, {}, std::nullopt),
              Rect(644, 67, 356, 466));
}

namespace {

// A note-like host: a window with a text view that has the keyboard.
struct EmojiPickerHost
{
    explicit EmojiPickerHost(QPoint position)
    {
        window.setGeometry(QRect(position, QSize(300, 300)));
        // The window owns the text view as its child, so the raw pointer is valid as long as the
        // host is.
        text = new QTextEdit(&window);
        text->setGeometry(0, 0, 300, 300);
        window.show();
        // The window has to be active before the text view can hold the keyboard focus that a
        // later pick gives back.
        QApplication::setActiveWindow(&window);
        text->setFocus();
    }

    QWidget window;
    QTextEdit *text = nullptr;
};

class EmojiStickerPickerCoordinatorTest : public ::testing::Test
{
protected:
    // The destructor body runs before the members are destroyed, so the defaults handed to present
    // still exist while a panel left open is closed.
    ~EmojiStickerPickerCoordinatorTest() override { coordinator.close(); }

    // Looks the view up afresh on each call, since a new present brings a new panel; null when no
    // panel is open.
    EmojiStickerPickerView *view() const
    {
        return coordinator.panel() ? coordinator.panel()->findChild<EmojiStickerPickerView *>()
                                   : nullptr;
    }

    EmojiStickerPickerCoordinator &coordinator = EmojiStickerPickerCoordinator::shared();
    MemoryUserDefaults defaults;
};

} // namespace

TEST_F(EmojiStickerPickerCoordinatorTest, PresentsBesideTheHostAndMovesWithIt)
{
    EmojiPickerHost host(QPoint(100, 100));
    coordinator.present(&host.window, QStringLiteral("\U0001F436"), true, nullptr, defaults);
    EmojiStickerPickerPanel *panel = coordinator.panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->size(), QSize(356, 466));
    // QRect::right() is the last column inside the rectangle, so 1 is added to reach the true edge
    // before the 12 point gap: a frame at 100 that is 300 wide gives 399 + 1 + 12 = 412.
    EXPECT_EQ(panel->pos().x(), host.window.frameGeometry().right() + 1 + 12);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->selectedEmoji(), u"\U0001F436");
    EXPECT_TRUE(view()->picksSticker());

    const QPoint before = panel->pos();
    host.window.move(host.window.pos() + QPoint(30, 20));
    // The panel follows in response to the host's move, which may take some event processing, so
    // the position is polled.
    QTRY_COMPARE(panel->pos(), before + QPoint(30, 20));
}

TEST_F(EmojiStickerPickerCoordinatorTest, PickGoesToTheOpenerAndFocusReturnsToTheHost)
{
    EmojiPickerHost host(QPoint(100, 100));
    QStringList picks;
    coordinator.present(&host.window, QString(), false,
                        [&picks](const QString &emoji) { picks.append(emoji); }, defaults);
    // A QPointer turns null when the panel is deleted, so it can be tested safely after the pick.
    QPointer<EmojiStickerPickerPanel> panel = coordinator.panel();
    // Waiting until the search field has the focus makes the later check meaningful: the host's
    // text view must have lost the keyboard before it can get it back.
    QTRY_VERIFY(view()->searchField()->hasFocus());

    // One emoji made of three code points. It must arrive whole, while the plain characters around
    // it are dropped.
    const QString keycap = QStringLiteral("1\uFE0F\u20E3");
    coordinator.handlePick(u"#" + keycap + u"!");
    EXPECT_EQ(picks, QStringList{keycap});
    QTRY_VERIFY(host.text->hasFocus());
    EXPECT_TRUE(panel && panel->isVisible());

    // A pick with no emoji passes nothing on.
    coordinator.handlePick(QStringLiteral("abc"));
    EXPECT_EQ(picks.size(), 1);
}

TEST_F(EmojiStickerPickerCoordinatorTest, OpeningAgainClosesTheFirstAndDropsItsHandler)
{
    EmojiPickerHost first(QPoint(100, 100));
    EmojiPickerHost second(QPoint(100, 500));
    QStringList firstPicks, secondPicks;
    coordinator.present(&first.window, QString(), false,
                        [&](const QString &emoji) { firstPicks.append(emoji); }, defaults);
    QPointer<EmojiStickerPickerPanel> firstPanel = coordinator.panel();
    // Presents while the first panel is still open, so this call has to replace the panel, the
    // host and the handler together.
    coordinator.present(&second.window, QString(), false,
                        [&](const QString &emoji) { secondPicks.append(emoji); }, defaults);
    QTRY_VERIFY(firstPanel.isNull());
    coordinator.handlePick(QStringLiteral("\U0001F600"));
    EXPECT_TRUE(firstPicks.isEmpty());
    EXPECT_EQ(secondPicks, QStringList{QStringLiteral("\U0001F600")});
    EXPECT_EQ(coordinator.hostWindow(), &second.window);
}

TEST_F(EmojiStickerPickerCoordinatorTest, ClosePaths)
{
    // The view's Close button.
    {
        EmojiPickerHost host(QPoint(100, 100));
        coordinator.present(&host.window, QString(), false, nullptr, defaults);
        QPointer<EmojiStickerPickerPanel> panel = coordinator.panel();
        QTest::mouseClick(view()->closeButton(), Qt::LeftButton);
        // The coordinator has let go of the panel as soon as the click returns; the object itself
        // goes a little later.
        EXPECT_EQ(coordinator.panel(), nullptr);
        QTRY_VERIFY(panel.isNull());
    }
    // The host closing.
    {
        EmojiPickerHost host(QPoint(100, 100));
        coordinator.present(&host.window, QString(), false, nullptr, defaults);
        QPointer<EmojiStickerPickerPanel> panel = coordinator.panel();
        host.window.close();
        EXPECT_EQ(coordinator.hostWindow(), nullptr);
        QTRY_VERIFY(panel.isNull());
    }
    // The panel closed from outside: the coordinator forgets it and does not close it twice.
    {
        EmojiPickerHost host(QPoint(100, 100));
        QStringList picks;
        coordinator.present(&host.window, QString(), false,
                            [&](const QString &emoji) { picks.append(emoji); }, defaults);
        QPointer<EmojiStickerPickerPanel> panel = coordinator.panel();
        panel->close();
        EXPECT_EQ(coordinator.panel(), nullptr);
        // With its panel gone, a late pick must not reach the handler of the opener.
        coordinator.handlePick(QStringLiteral("\U0001F600"));
        EXPECT_TRUE(picks.isEmpty());
        QTRY_VERIFY(panel.isNull());
    }
    // No host: nothing opens.
    coordinator.present(nullptr, QString(), false, nullptr, defaults);
    EXPECT_EQ(coordinator.panel(), nullptr);
    coordinator.close(); // safe with nothing open
}
