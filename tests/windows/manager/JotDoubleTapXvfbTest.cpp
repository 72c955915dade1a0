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

quint8 keyCodeOnDisplay(quint32 keySym)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    xcb_key_symbols_t *symbols = xcb_key_symbols_alloc(connection);
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, keySym);
    const quint8 code = codes ? codes[0] : 0;
    std::free(codes);
    xcb_key_symbols_free(symbols);
    xcb_disconnect(connection);
    return code;
}

// A window of ours that keeps the text of the keys it gets.
class TypedInto final : public QWindow
{
public:
    QString typed;

protected:
    void keyPressEvent(QKeyEvent *event) override { typed += event->text(); }
};

// A press as another program gets it: its key symbol's code and whether Alt was down.
struct Landed
{
    quint8 keyCode = 0;
    bool withAlt = false;
    bool operator==(const Landed &) const = default;
};

// Another program's window with the keyboard, on a connection of its own. It keeps the presses
// of every key but Alt, which the taps press and release around the keys that matter.
class OtherProgramWindow
{
public:
    OtherProgramWindow()
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const uint32_t keyPresses = XCB_EVENT_MASK_KEY_PRESS;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 100,
                          100, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_EVENT_MASK, &keyPresses);
        xcb_map_window(m_connection, m_window);
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }
    ~OtherProgramWindow() { xcb_disconnect(m_connection); }

    QList<Landed> presses()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_KEY_PRESS) {
                const auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
                if (key->detail != m_alt)
                    m_presses.append({key->detail, bool(key->state & XCB_MOD_MASK_1)});
            }
            std::free(event);
        }
        return m_presses;
    }
    void forget() { m_presses.clear(); }

private:
    xcb_connection_t *m_connection = xcb_connect(nullptr, nullptr);
    xcb_window_t m_window = xcb_generate_id(m_connection);
    const quint8 m_alt = keyCodeOnDisplay(0xffe9);
    QList<Landed> m_presses;
};

std::string describe(const QList<Landed> &presses)
{
    std::string text;
    for (const Landed &press : presses)
        text += std::to_string(press.keyCode) + (press.withAlt ? "+alt " : " ");
    return text;
}

class JotDoubleTapLive : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet(jotDoubleTapLiveVariable))
            GTEST_SKIP() << "runs in the child started by KeysAfterTheTapsLandWhereTheyBelong";
        hotKeys = GlobalHotKeyService::createForPlatform();
        ASSERT_TRUE(hotKeys->isAvailable());
        ASSERT_TRUE(rawKeys.hasRawKeys());
    }

    // Typed while this program runs its event loop, as a user types while it reads the keys.
    static bool type(const QStringList &arguments)
    {
        QProcess xdotool;
        xdotool.start(QStringLiteral("xdotool"), arguments);
        return QTest::qWaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 20000) &&
               xdotool.exitCode() == 0;
    }

    std::unique_ptr<GlobalHotKeyService> hotKeys;
    X11GlobalPressMonitor rawKeys;
};

} // namespace

// Two taps of Alt open the bar, and what is typed right after the second tap reaches it, in
// order, though the bar takes the keyboard only once the program has read that tap. Any other
// sequence leaves the keys to the window that has the keyboard, chords with Alt in their state,
// nothing lost or doubled; and the keyboard is never left frozen.
TEST_F(JotDoubleTapLive, KeysTypedAfterTheTapsReachTheBarOrTheirWindow)
{
    OtherProgramWindow other;
    TypedInto bar;
    bar.create();
    const quint8 a = keyCodeOnDisplay('a'), b = keyCodeOnDisplay('b'), x = keyCodeOnDisplay('x');
    const quint8 tab = keyCodeOnDisplay(0xff09), end = keyCodeOnDisplay('z');
    const QStringList tap{"key", "alt", "sleep", "0.12"};
    const QList<Landed> ab{{a, false}, {b, false}};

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
        QList<Landed> intoOther;
        bool barTakesKeyboard = true;
    } cases[] = {
        {"a double tap, then a line", tap + secondTap, 1, "ab", {}},
        {"a double tap, and nothing takes the keyboard", tap + secondTap, 1, "", ab, false},
        {"one tap, then a line", tap + line, 0, "", ab},
        {"a tap, then Alt+Tab", tap + QStringList{"key", "alt+Tab"}, 0, "", {{tab, true}}},
        {"a tap, then Alt+x",
         tap + QStringList{"key", "alt+x"} + line,
         0,
         "",
         {{x, true}, {a, false}, {b, false}}},
        {"a tap, then Alt held with letters",
         tap + QStringList{"keydown", "alt", "sleep", "0.05", "key", "a", "b", "keyup", "alt"},
         0,
         "",
         {{a, true}, {b, true}}},
        {"two taps too far apart", QStringList{"key", "alt", "sleep", "0.4"} + secondTap, 0, "",
         ab},
        {"a second press held past a tap",
         tap + QStringList{"keydown", "alt", "sleep", "0.3", "keyup", "alt"} + line, 0, "", ab},
    };
    // xdotool's first key on a new display loads its keymap, which would come between the taps.
    ASSERT_TRUE(type({"key", "z"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.presses().contains(Landed{end}); }, 10000));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        barTakesKeyboard = c.barTakesKeyboard;
        // A busy machine may stamp a tap too long: then nothing opens, the keys go to the other
        // window, and a sequence meant to open the bar is tried again.
        for (int attempt = 1;; ++attempt) {
            opened = 0;
            bar.typed.clear();
            other.forget();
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
                QTest::qWaitFor([&] { return other.presses().contains(Landed{end}); }, 10000))
                << describe(other.presses());
            if (tapsMissed && attempt < 3)
                continue;
            QList<Landed> landed = other.presses();
            landed.removeAll(Landed{end});
            EXPECT_EQ(landed, c.intoOther) << describe(landed);
            EXPECT_EQ(opened, c.opens);
            EXPECT_EQ(bar.typed, c.intoBar);
            break;
        }
    }
}
