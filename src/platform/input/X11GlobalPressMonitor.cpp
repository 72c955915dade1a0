#include "platform/input/X11GlobalPressMonitor.h"

#include "platform/desktop/X11Connection.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSocketNotifier>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>
#include <cstdlib>
#include <memory>
#include <xcb/xinput.h>

namespace {

struct FreeDeleter
{
    void operator()(void *p) const { std::free(p); }
};
template<typename T> using XcbReply = std::unique_ptr<T, FreeDeleter>;

// Buttons 4 to 7 are the wheel: scrolling elsewhere closes nothing.
bool isClickButton(quint32 button)
{
    return button >= 1 && button <= 3;
}

constexpr char markerAtomName[] = "_MIRVO_PRESS_MARKER";

} // namespace

X11GlobalPressMonitor::X11GlobalPressMonitor(QObject *parent) : GlobalPressMonitor(parent)
{
    if (!X11Connection::current())
        return;
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (!connection || xcb_connection_has_error(connection)) {
        if (connection)
            xcb_disconnect(connection);
        return;
    }
    const xcb_query_extension_reply_t *input = xcb_get_extension_data(connection, &xcb_input_id);
    const XcbReply<xcb_input_xi_query_version_reply_t> version(xcb_input_xi_query_version_reply(
        connection, xcb_input_xi_query_version(connection, 2, 2), nullptr));
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!input || !input->present || !version ||
        (version->major_version < 2 ||
         (version->major_version == 2 && version->minor_version < 2)) ||
        !screens.rem) {
        xcb_disconnect(connection);
        return;
    }
    const XcbReply<xcb_intern_atom_reply_t> marker(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, sizeof markerAtomName - 1, markerAtomName), nullptr));
    if (!marker) {
        xcb_disconnect(connection);
        return;
    }
    m_markerAtom = marker->atom;
    m_connection = connection;
    m_root = screens.data->root;
    m_inputOpcode = input->major_opcode;
    m_notifier =
        new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11GlobalPressMonitor::readEvents);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11GlobalPressMonitor::~X11GlobalPressMonitor()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
    if (m_connection)
        xcb_disconnect(m_connection);
}

void X11GlobalPressMonitor::start()
{
    if (m_connection && m_users++ == 0)
        select();
}

void X11GlobalPressMonitor::stop()
{
    if (m_connection && m_users > 0 && --m_users == 0)
        select();
}

void X11GlobalPressMonitor::startKeys()
{
    if (m_connection && m_keyUsers++ == 0)
        select();
}

void X11GlobalPressMonitor::stopKeys()
{
    if (m_connection && m_keyUsers > 0 && --m_keyUsers == 0)
        select();
}

void X11GlobalPressMonitor::startPointerActivity()
{
    if (m_connection && m_activityUsers++ == 0)
        select();
}

void X11GlobalPressMonitor::stopPointerActivity()
{
    if (m_connection && m_activityUsers > 0 && --m_activityUsers == 0)
        select();
}

QList<quint32> X11GlobalPressMonitor::keycodesFor(quint32 keysym) const
{
    QList<quint32> codes;
    if (!m_connection)
        return codes;
    const xcb_setup_t *setup = xcb_get_setup(m_connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const XcbReply<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, quint8(count)),
        nullptr));
    if (!mapping || mapping->keysyms_per_keycode == 0)
        return codes;
    const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perCode = mapping->keysyms_per_keycode;
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < perCode; ++j)
            if (symbols[i * perCode + j] == keysym && !codes.contains(setup->min_keycode + i))
                codes.append(setup->min_keycode + i);
    return codes;
}

void X11GlobalPressMonitor::select()
{
    quint32 bits = 0;
    if (m_users > 0 || m_activityUsers > 0)
        bits |= XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS;
    // Motion (and smooth scrolling) only while a highlight waits for the user.
    if (m_activityUsers > 0)
        bits |= XCB_INPUT_XI_EVENT_MASK_RAW_MOTION;
    // Keys are selected only while a modifier is watched, from the physical keyboards: their
    // raw events go on while a grab freezes the combined keyboard, so a tap is judged without
    // waiting for the server to let it go.
    const quint32 keyBits = m_keyUsers > 0 ? XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS |
                                                 XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE
                                           : 0;
    struct
    {
        xcb_input_event_mask_t head;
        quint32 bits;
    } masks[]{{{XCB_INPUT_DEVICE_ALL_MASTER, 1}, bits}, {{XCB_INPUT_DEVICE_ALL, 1}, keyBits}};
    xcb_input_xi_select_events(m_connection, m_root, 2, &masks[0].head);
    xcb_flush(m_connection);
}

void X11GlobalPressMonitor::readEvents()
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        // A marker sent to a window closed meanwhile comes back as an error: judge at once.
        if (event->response_type == 0) {
            std::free(event);
            QMetaObject::invokeMethod(this, &X11GlobalPressMonitor::reportUnlessOwnPress,
                                      Qt::QueuedConnection);
            continue;
        }
        const auto *generic = reinterpret_cast<xcb_ge_generic_event_t *>(event);
        if ((event->response_type & 0x7f) == XCB_GE_GENERIC &&
            generic->extension == m_inputOpcode &&
            (generic->event_type == XCB_INPUT_RAW_KEY_PRESS ||
             generic->event_type == XCB_INPUT_RAW_KEY_RELEASE)) {
            reportKey(*generic);
            std::free(event);
            continue;
        }
        const bool input = (event->response_type & 0x7f) == XCB_GE_GENERIC &&
                           generic->extension == m_inputOpcode;
        if (input && m_activityUsers > 0 &&
            (generic->event_type == XCB_INPUT_RAW_MOTION ||
             generic->event_type == XCB_INPUT_RAW_BUTTON_PRESS))
            Q_EMIT pointerActivity();
        const bool press =
            input && generic->event_type == XCB_INPUT_RAW_BUTTON_PRESS &&
            isClickButton(reinterpret_cast<xcb_input_raw_button_press_event_t *>(event)->detail);
        std::free(event);
        if (!press || m_users == 0)
            continue;
        ++m_pressesRead;
        // The pointer is asked where it is now, not where it was pressed: on a busy machine a
        // drag from one of our windows has left it by then. Our windows hold every press while
        // one of their buttons is down, so the verdict waits for the program's own events.
        if (!pointerIsOverOwnWindow())
            judgeAfterQtCatchesUp();
    }
}

void X11GlobalPressMonitor::reportKey(const xcb_ge_generic_event_t &event)
{
    if (m_keyUsers == 0)
        return;
    const auto &key = reinterpret_cast<const xcb_input_raw_key_press_event_t &>(event);
    // A combined keyboard repeats the key of the physical one it came from.
    if (key.deviceid != key.sourceid)
        return;
    Q_EMIT rawKey(key.detail, key.time, event.event_type == XCB_INPUT_RAW_KEY_PRESS);
}

void X11GlobalPressMonitor::judgeAfterQtCatchesUp()
{
    xcb_window_t ours = XCB_WINDOW_NONE;
    for (const QWindow *window : QGuiApplication::allWindows()) {
        if (window->handle()) {
            ours = xcb_window_t(window->winId());
            break;
        }
    }
    if (ours == XCB_WINDOW_NONE) {
        QMetaObject::invokeMethod(this, &X11GlobalPressMonitor::reportUnlessOwnPress,
                                  Qt::QueuedConnection);
        return;
    }
    // The server delivers the marker after the press it has already sent to Qt's connection.
    xcb_client_message_event_t marker{};
    marker.response_type = XCB_CLIENT_MESSAGE;
    marker.format = 32;
    marker.window = ours;
    marker.type = m_markerAtom;
    xcb_send_event(m_connection, 0, ours, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char *>(&marker));
    xcb_flush(m_connection);
}

bool X11GlobalPressMonitor::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE ||
        reinterpret_cast<const xcb_client_message_event_t *>(event)->type != m_markerAtom)
        return false;
    // Qt turns a press into its own event after this filter has run: the verdict comes a turn
    // later, when the program's button state holds it.
    QMetaObject::invokeMethod(this, &X11GlobalPressMonitor::reportUnlessOwnPress,
                              Qt::QueuedConnection);
    return true;
}

void X11GlobalPressMonitor::reportUnlessOwnPress()
{
    if (m_users > 0 && QGuiApplication::mouseButtons() == Qt::NoButton)
        Q_EMIT pressedElsewhere();
}

bool X11GlobalPressMonitor::pointerIsOverOwnWindow()
{
    // Down from the root to the deepest window under the pointer: a window manager's frame
    // holds the program's own window one level further down.
    xcb_window_t under = m_root;
    for (int depth = 0; depth < 16; ++depth) {
        const XcbReply<xcb_query_pointer_reply_t> reply(
            xcb_query_pointer_reply(m_connection, xcb_query_pointer(m_connection, under), nullptr));
        if (!reply || reply->child == XCB_WINDOW_NONE)
            break;
        under = reply->child;
        for (const QWindow *window : QGuiApplication::allWindows())
            if (window->handle() && window->winId() == under)
                return true;
    }
    return false;
}

GlobalPressMonitor &GlobalPressMonitor::system()
{
    static auto *monitor = new X11GlobalPressMonitor(QCoreApplication::instance());
    return *monitor;
}
