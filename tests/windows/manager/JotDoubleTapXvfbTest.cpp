#include "../../support/KeyLanding.h"
#include "../../support/XvfbChild.h"
#include "platform/input/GlobalHotKeyService.h"
#include "platform/input/X11GlobalPressMonitor.h"
#include "windows/manager/JotDoubleTapMonitor.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtGui/QKeyEvent>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

// The unit tests run offscreen; the live cases run in a child copy of this executable on its own
// Xvfb display, marked by this variable.
static const char jotDoubleTapLiveVariable[] = "MIRVO_JOT_DOUBLE_TAP_LIVE";

TEST(JotDoubleTapOnX, KeysAfterTheTapsLandWhereTheyBelong)
{
    if (qEnvironmentVariableIsSet(jotDoubleTapLiveVariable))
        GTEST_SKIP();
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/install-deps.sh)";
    EXPECT_TRUE(passesOnOwnXvfb({.marker = jotDoubleTapLiveVariable,
                                 .filter = QStringLiteral("JotDoubleTapLive.*"),
                                 .screen = QStringLiteral("640x480x24"),
                                 .timeoutMs = 120000}));
}

namespace {

std::string describe(const QList<LandedPress> &presses)
{
    std::string text;
    for (const LandedPress &press : presses)
        text += std::to_string(press.keyCode) + (press.withAlt ? "+alt" : "") +
                (press.byRootGrab ? "@root " : " ");
    return text;
}

// Typed while this program runs its event loop, as a user types while it reads the keys.
bool type(const QStringList &arguments)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    return QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 20000) &&
           xdotool.exitCode() == 0;
}

} // namespace

// Two taps of Alt open the bar, and what is typed right after the second tap reaches it, in
// order, though the bar takes the keyboard only once the program has read that tap. Any other
// sequence leaves the keys to the window that has the keyboard, Alt's presses too and chords
// with Alt in their state, or to a window manager's grab of the chord; nothing lost, doubled or
// reordered; and the keyboard is never left frozen.
TEST(JotDoubleTapLive, KeysTypedAfterTheTapsReachTheBarOrTheirWindow)
{
    if (!qEnvironmentVariableIsSet(jotDoubleTapLiveVariable))
        GTEST_SKIP() << "runs in the child started by KeysAfterTheTapsLandWhereTheyBelong";
    const std::unique_ptr<GlobalHotKeyService> hotKeys = GlobalHotKeyService::createForPlatform();
    ASSERT_TRUE(hotKeys->isAvailable());
    X11GlobalPressMonitor rawKeys;
    ASSERT_TRUE(rawKeys.hasRawKeys());
    OtherProgramWindow other;
    const quint8 tab = keyCodeOnDisplay(0xff09);
    other.grabOnRoot(tab, XCB_MOD_MASK_1);
    TypedInto bar;
    bar.create();
    const quint8 a = keyCodeOnDisplay('a'), b = keyCodeOnDisplay('b'), x = keyCodeOnDisplay('x');
    const quint8 end = keyCodeOnDisplay('z');
    const LandedPress alt{keyCodeOnDisplay(0xffe9)};
    // A taken press let go carries its own modifier in its state: the server had read it.
    const LandedPress altLetGo{alt.keyCode, true};
    const QStringList tap{"key", "alt", "sleep", "0.12"};
    const QList<LandedPress> ab{{a}, {b}};

    bool barTakesKeyboard = true;
    int opened = 0;
    JotDoubleTapMonitor monitor(nullptr, &rawKeys, nullptr, hotKeys.get());
    monitor.start(JotDoubleTapModifier::Option, [&] {
        ++opened;
        if (barTakesKeyboard)
            hotKeys->holdKeyboard(bar);
    });

    const QStringList line{"type", "ab"}, secondTap = QStringList{"key", "alt"} + line;
    const struct
    {
        const char *name;
        QStringList keys;
        int opens;
        QString intoBar;
        QList<LandedPress> intoOther;
        bool barTakesKeyboard = true;
    } cases[] = {
        {"a double tap, then a line", tap + secondTap, 1, "ab", {alt}},
        {"a double tap, and nothing takes the keyboard", tap + secondTap, 1, "",
         QList{alt, altLetGo} + ab, false},
        {"one tap, then a line", tap + line, 0, "", QList{alt} + ab},
        // A release sent again once the key is up, as a busy server stamps xdotool's second one.
        {"a double tap whose first release comes twice",
         QStringList{"key", "alt", "sleep", "0.02", "keyup", "alt", "sleep", "0.1"} + secondTap,
         1,
         "ab",
         {alt}},
        {"a tap, then Alt+Tab",
         tap + QStringList{"key", "alt+Tab"},
         0,
         "",
         {alt, altLetGo, {tab, true, true}}},
        {"a tap, then Alt+x", tap + QStringList{"key", "alt+x"} + line, 0, "",
         QList{alt, altLetGo, {x, true}} + ab},
        {"a tap, then Alt held with letters",
         tap + QStringList{"keydown", "alt", "sleep", "0.05", "key", "a", "b", "keyup", "alt"},
         0,
         "",
         {alt, altLetGo, {a, true}, {b, true}}},
        {"two taps too far apart", QStringList{"key", "alt", "sleep", "0.4"} + secondTap, 0, "",
         QList{alt, alt} + ab},
        {"a second press held past a tap",
         tap + QStringList{"keydown", "alt", "sleep", "0.3", "keyup", "alt"} + line, 0, "",
         QList{alt, altLetGo} + ab},
    };
    // xdotool's first key on a new display loads its keymap, which would come between the taps.
    ASSERT_TRUE(type({"key", "z"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.presses().contains(LandedPress{end}); }, 10000));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        barTakesKeyboard = c.barTakesKeyboard;
        // A busy machine may stamp a tap too long: then nothing opens, the keys go to the other
        // window, and a sequence meant to open the bar is tried again.
        for (int attempt = 1;; ++attempt) {
            opened = 0;
            bar.typed.clear();
            other.forgetPresses();
            ASSERT_TRUE(type(c.keys));
            const bool tapsMissed =
                c.opens && !QTest::qWaitFor([&] { return opened == c.opens; }, 5000);
            if (!tapsMissed) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return bar.typed == c.intoBar; }, 10000))
                    << bar.typed.toStdString();
            }
            hotKeys->releaseKeyboard();
            // A key sent last reaches the window after all the others: the keyboard is free.
            ASSERT_TRUE(type({"key", "z"}));
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return other.presses().contains(LandedPress{end}); }, 10000))
                << describe(other.presses());
            if (tapsMissed && attempt < 3)
                continue;
            QList<LandedPress> landed = other.presses();
            landed.removeAll(LandedPress{end});
            EXPECT_EQ(landed, c.intoOther) << describe(landed);
            EXPECT_EQ(opened, c.opens);
            EXPECT_EQ(bar.typed, c.intoBar);
            break;
        }
    }
}
