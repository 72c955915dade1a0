#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QKeyEvent>
#include <QtGui/QWindow>
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

// Where the keys of a live X server land: a window of ours, or another program's.

// The first key code of the key symbol on the display's keyboard map; 0 without one.
inline quint8 keyCodeOnDisplay(quint32 keySym)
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

// A press as another program got it: its key, whether Alt was down, and whether it came through
// that program's grab on the root window rather than to its window.
struct LandedPress
{
    quint8 keyCode = 0;
    bool withAlt = false;
    bool byRootGrab = false;
    bool operator==(const LandedPress &) const = default;
};

// Another program's window with the keyboard, on a connection of its own.
class OtherProgramWindow
{
public:
    OtherProgramWindow()
    {
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        m_root = screen->root;
        const uint32_t keyPresses = XCB_EVENT_MASK_KEY_PRESS;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, m_root, 0, 0, 100, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_EVENT_MASK,
                          &keyPresses);
        xcb_map_window(m_connection, m_window);
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_POINTER_ROOT, m_window, XCB_CURRENT_TIME);
        roundTrip();
    }
    ~OtherProgramWindow() { xcb_disconnect(m_connection); }

    // Takes the chord on the root window, as a window manager takes Alt+Tab.
    void grabOnRoot(quint8 keyCode, quint16 modifiers)
    {
        xcb_grab_key(m_connection, 0, m_root, modifiers, keyCode, XCB_GRAB_MODE_ASYNC,
                     XCB_GRAB_MODE_ASYNC);
        roundTrip();
    }

    // Every press the window got until the server answered a request sent now, but those of the
    // keys in `ignored`.
    QList<LandedPress> presses(const QList<quint8> &ignored = {})
    {
        roundTrip();
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_KEY_PRESS) {
                const auto *key = reinterpret_cast<xcb_key_press_event_t *>(event);
                m_presses.append(
                    {key->detail, bool(key->state & XCB_MOD_MASK_1), key->event == m_root});
            }
            std::free(event);
        }
        QList<LandedPress> kept = m_presses;
        kept.removeIf([&](const LandedPress &press) { return ignored.contains(press.keyCode); });
        return kept;
    }
    // The key codes of the presses of `keys` alone.
    QList<quint8> pressesOf(const QList<quint8> &keys)
    {
        QList<quint8> codes;
        for (const LandedPress &press : presses()) {
            if (keys.contains(press.keyCode))
                codes << press.keyCode;
        }
        return codes;
    }
    void forgetPresses()
    {
        presses();
        m_presses.clear();
    }

private:
    void roundTrip()
    {
        std::free(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

    xcb_connection_t *m_connection = xcb_connect(nullptr, nullptr);
    xcb_window_t m_window = xcb_generate_id(m_connection);
    xcb_window_t m_root = XCB_WINDOW_NONE;
    QList<LandedPress> m_presses;
};
