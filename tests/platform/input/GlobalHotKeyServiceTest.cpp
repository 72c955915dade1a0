#include "KeyLanding.h"
#include "XvfbChild.h"
#include "platform/input/GlobalHotKeyService.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtGui/QKeyEvent>
#include <QtGui/QWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

// The unit tests run offscreen; the live X11 cases run in a child copy of this executable on its
// own Xvfb display, marked by this variable.
static const char liveVariable[] = "MIRVO_XCB_HOTKEY_LIVE";

TEST(GlobalHotKeyService, WithoutX11EveryGrabIsUnavailable)
{
    if (qEnvironmentVariableIsSet(liveVariable))
        GTEST_SKIP();
    const auto service = GlobalHotKeyService::createForPlatform();
    EXPECT_FALSE(service->isAvailable());
    const auto grabbed = service->grab(1, {57, 4});
    ASSERT_FALSE(grabbed.has_value());
    EXPECT_EQ(grabbed.error(), HotKeyError::Unavailable);
}

TEST(GlobalHotKeyService, GrabsWorkOnARealXServer)
{
    if (qEnvironmentVariableIsSet(liveVariable))
        GTEST_SKIP();
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/install-deps.sh)";

    EXPECT_TRUE(passesOnOwnXvfb({.marker = liveVariable,
                                 .filter = QStringLiteral("GlobalHotKeyServiceLive.*"),
                                 .tests = 5,
                                 .screen = QStringLiteral("640x480x24"),
                                 .timeoutMs = 60000}));
}

namespace {

class GlobalHotKeyServiceLive : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet(liveVariable))
            GTEST_SKIP() << "runs in the child started by GrabsWorkOnARealXServer";
        service = GlobalHotKeyService::createForPlatform();
        ASSERT_TRUE(service->isAvailable());
    }

    static void xdotool(const QStringList &arguments)
    {
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0)
            << arguments.join(u' ').toStdString();
    }

    std::unique_ptr<GlobalHotKeyService> service;
    static constexpr quint16 control = XCB_MOD_MASK_CONTROL;
    static constexpr quint16 alt = XCB_MOD_MASK_1;
};

} // namespace

TEST_F(GlobalHotKeyServiceLive, PressReachesTheGrabWhateverTheLocks)
{
    QSignalSpy pressed(service.get(), &GlobalHotKeyService::pressed);
    ASSERT_TRUE(service->grab(7, {keyCodeOnDisplay('n'), quint16(control | alt)}).has_value());

    const struct
    {
        const char *name;
        QStringList keys;
        bool mouseButtonHeld;
    } cases[] = {
        {"plain", {"key", "ctrl+alt+n"}, false},
        {"num lock on", {"key", "Num_Lock", "ctrl+alt+n", "Num_Lock"}, false},
        {"caps lock on", {"key", "Caps_Lock", "ctrl+alt+n", "Caps_Lock"}, false},
    };
    for (const auto &c : cases) {
        pressed.clear();
        xdotool(c.keys);
        ASSERT_TRUE(pressed.count() > 0 || pressed.wait(10000)) << c.name;
        // As the shortcut's action would once it has run: the keys after it go on.
        service->resumeKeyboard();
        EXPECT_EQ(pressed.count(), 1) << c.name;
        EXPECT_EQ(pressed.at(0).at(0).toUInt(), 7u) << c.name;
        EXPECT_EQ(pressed.at(0).at(1).toBool(), c.mouseButtonHeld) << c.name;
    }
}

TEST_F(GlobalHotKeyServiceLive, KeyHeldByAnotherProgramIsReportedTaken)
{
    xcb_connection_t *other = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    const quint8 m = keyCodeOnDisplay('m');
    xcb_generic_error_t *error =
        xcb_request_check(other, xcb_grab_key_checked(other, 0, root, control | alt, m,
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    ASSERT_EQ(error, nullptr);

    const auto grabbed = service->grab(3, {m, quint16(control | alt)});
    ASSERT_FALSE(grabbed.has_value());
    EXPECT_EQ(grabbed.error(), HotKeyError::AlreadyTaken);

    // Released and confirmed before this connection asks again.
    std::free(xcb_request_check(other, xcb_ungrab_key_checked(other, m, root, control | alt)));
    xcb_disconnect(other);
    EXPECT_TRUE(service->grab(3, {m, quint16(control | alt)}).has_value());
}

TEST_F(GlobalHotKeyServiceLive, ReleasedAndRegrabbedKeysFollowTheirIds)
{
    QSignalSpy pressed(service.get(), &GlobalHotKeyService::pressed);
    const quint8 j = keyCodeOnDisplay('j');
    ASSERT_TRUE(service->grab(1, {j, control}).has_value());
    ASSERT_TRUE(service->grab(1, {j, quint16(control | alt)}).has_value()); // replaces ctrl+j

    xdotool({"key", "ctrl+j", "ctrl+alt+j"});
    ASSERT_TRUE(pressed.wait(10000));
    service->resumeKeyboard();
    EXPECT_EQ(pressed.count(), 1);

    service->releaseAll();
    // Another program can take the released key now.
    xcb_connection_t *other = xcb_connect(nullptr, nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(other)).data->root;
    xcb_generic_error_t *error =
        xcb_request_check(other, xcb_grab_key_checked(other, 0, root, control | alt, j,
                                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    EXPECT_EQ(error, nullptr);
    std::free(error);
    xcb_disconnect(other);
}

// Keys typed right after a shortcut, before this program has read its press, wait for its
// action: a keyboard hold taken then receives them, and without one they go on to the window
// that has the keyboard. None goes elsewhere or is lost.
TEST_F(GlobalHotKeyServiceLive, KeysTypedAfterAShortcutWaitForItsAction)
{
    ASSERT_TRUE(service->grab(1, {keyCodeOnDisplay('j'), control}).has_value());
    OtherProgramWindow other;
    const quint8 a = keyCodeOnDisplay('a'), b = keyCodeOnDisplay('b');
    const auto typedIntoOther = [&] {
        return other.pressesOf({a, b});
    };
    TypedInto window;
    window.create();
    QSignalSpy pressed(service.get(), &GlobalHotKeyService::pressed);

    // The program is busy while xdotool sends every key: nothing of ours reads the press yet.
    xdotool({"key", "ctrl+j", "type", "ab"});
    ASSERT_TRUE(pressed.wait(10000));
    ASSERT_TRUE(service->holdKeyboard(window));
    service->resumeKeyboard();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.typed == u"ab"; }, 10000))
        << window.typed.toStdString();
    EXPECT_TRUE(typedIntoOther().isEmpty());
    service->releaseKeyboard();

    pressed.clear();
    xdotool({"key", "ctrl+j", "type", "ab"});
    ASSERT_TRUE(pressed.wait(10000));
    service->resumeKeyboard();
    EXPECT_TRUE(QTest::qWaitFor([&] { return typedIntoOther() == QList<quint8>{a, b}; }, 10000));
    EXPECT_EQ(window.typed, u"ab");
}

// However the program fares with a press it took, the keys typed after it reach the window that
// has the keyboard, in order: a grab dropped while the server froze the keyboard for its press,
// and a press whose action or verdict never comes.
TEST_F(GlobalHotKeyServiceLive, AFrozenKeyboardIsAlwaysLetGo)
{
    OtherProgramWindow other;
    const quint8 j = keyCodeOnDisplay('j'), a = keyCodeOnDisplay('a'), b = keyCodeOnDisplay('b');
    const QList<quint32> alt{keyCodeOnDisplay(0xffe9)};
    const auto typedIntoOther = [&] {
        return other.pressesOf({a, b});
    };
    const struct
    {
        const char *name;
        QStringList keys;
        std::function<void()> before;
        std::function<void()> whileFrozen;
    } cases[] = {
        {"a hot key released as it was pressed",
         {"key", "ctrl+j", "type", "ab"},
         [&] {
             ASSERT_TRUE(service->grab(1, {j, control}).has_value());
         },
         [&] {
             service->releaseAll();
         }},
        {"a tap watch dropped as it was pressed",
         {"key", "alt", "type", "ab"},
         [&] { service->watchTaps(alt, 60000, 60000); },
         [&] {
             service->unwatchTaps();
         }},
        {"a hot key whose action never ends",
         {"key", "ctrl+j", "type", "ab"},
         [&] {
             ASSERT_TRUE(service->grab(1, {j, control}).has_value());
         },
         [] {
         }},
        {"a tap whose verdict never comes",
         {"key", "alt", "type", "ab"},
         [&] { service->watchTaps(alt, 60000, 60000); },
         [] {
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        other.forgetPresses();
        c.before();
        // The program reads nothing while xdotool types: the server freezes on the press.
        xdotool(c.keys);
        c.whileFrozen();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return typedIntoOther() == QList<quint8>{a, b};
            },
            GlobalHotKeyService::keptBackLimitMs + 10000));
        service->releaseAll();
        service->unwatchTaps();
    }
}
