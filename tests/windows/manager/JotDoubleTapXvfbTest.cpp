#include "KeyLanding.h"
#include "XvfbChild.h"
#include "platform/input/GlobalHotKeyService.h"
#include "platform/input/GlobalPressMonitor.h"
#include "windows/manager/JotDoubleTapMonitor.h"

#include <QtCore/QProcess>
#include <QtCore/QThread>
#include <QtTest/QTest>
#include <gtest/gtest.h>

// The unit tests run offscreen; the live cases run in a child copy of this executable on its own
// Xvfb display, marked by this variable.
static const char liveVariable[] = "MIRVO_JOT_DOUBLE_TAP_LIVE";

TEST(JotDoubleTapXvfb, DoubleTapsOnARealXServer)
{
    if (qEnvironmentVariableIsSet(liveVariable))
        GTEST_SKIP();
    if (!xvfbAndXdotoolInstalled())
        GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/install-deps.sh)";
    EXPECT_TRUE(passesOnOwnXvfb({.marker = liveVariable,
                                 .filter = QStringLiteral("JotDoubleTapLive.*"),
                                 .screen = QStringLiteral("640x480x24")}));
}

// Another program has the keyboard and the double tap's action takes it for a window of ours.
// Whatever xdotool types at once after the taps reaches that window; every other sequence leaves
// each key where it would have gone. None is lost or doubled, and the keyboard is left free.
TEST(JotDoubleTapLive, KeysTypedAfterTheTapsLandWhereTheTapsSay)
{
    if (!qEnvironmentVariableIsSet(liveVariable))
        GTEST_SKIP() << "runs in the child started by DoubleTapsOnARealXServer";
    const auto hotKeys = GlobalHotKeyService::createForPlatform();
    ASSERT_TRUE(hotKeys->isAvailable());
    ASSERT_TRUE(GlobalPressMonitor::system().hasRawKeys());
    const quint8 a = keyCodeOnDisplay('a'), b = keyCodeOnDisplay('b');
    OtherProgramWindow other;
    const auto lettersIntoOther = [&] {
        QList<quint8> typed = other.presses();
        typed.removeIf([&](quint8 code) { return code != a && code != b; });
        return typed;
    };
    TypedInto ours;
    ours.create();
    JotDoubleTapMonitor monitor(nullptr, &GlobalPressMonitor::system(), nullptr, hotKeys.get(), 1);
    int fires = 0;
    monitor.start(JotDoubleTapModifier::Control, [&] {
        ++fires;
        // As a window coming up takes a moment: the keys typed meanwhile must wait for it.
        QThread::msleep(150);
        hotKeys->holdKeyboard(ours);
    });

    const struct
    {
        const char *name;
        QStringList keys;
        int fires;
        QString intoOurs;
        QList<quint8> intoOther;
    } cases[] = {
        {"double tap then keys",
         {"key", "--delay", "60", "super", "super", "type", "ab"},
         1,
         QStringLiteral("ab"),
         {}},
        {"single tap then a key", {"key", "super", "type", "ab"}, 0, {}, {a, b}},
        {"Meta held with a letter",
         {"keydown", "super", "key", "a", "keyup", "super", "key", "b"},
         0,
         {},
         {a, b}},
        {"no second tap", {"key", "super", "sleep", "0.5", "type", "ab"}, 0, {}, {a, b}},
    };
    for (const auto &c : cases) {
        const auto typeKeys = [&] {
            fires = 0;
            ours.typed.clear();
            other.forgetPresses();
            // Typed while this program reads its events, as a user types.
            QProcess xdotool;
            xdotool.start(QStringLiteral("xdotool"), c.keys);
            return QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; },
                                   10000) &&
                   xdotool.exitCode() == 0;
        };
        const auto landed = [&] {
            return QTest::qWaitFor(
                [&] { return lettersIntoOther() == c.intoOther && ours.typed == c.intoOurs; },
                10000);
        };
        ASSERT_TRUE(typeKeys()) << c.name;
        // Taps the server stamped too long on a busy machine are no double tap: the letters then
        // went on to the other program, and the sequence is typed again.
        for (int attempt = 1; c.fires && !fires && attempt < 3; ++attempt) {
            if (QTest::qWaitFor([&] { return fires || lettersIntoOther().size() == 2; }, 10000) &&
                !fires) {
                QTest::qWait(400);
                ASSERT_TRUE(typeKeys()) << c.name;
            }
        }
        EXPECT_TRUE(landed()) << c.name << ": ours \"" << ours.typed.toStdString() << "\", other's "
                              << lettersIntoOther().size();
        EXPECT_EQ(fires, c.fires) << c.name;
        hotKeys->releaseKeyboard();
        waitForOurRequests();
        EXPECT_TRUE(other.keyboardIsFree()) << c.name;
        // The next sequence starts well past this one's gap.
        QTest::qWait(400);
    }
}
