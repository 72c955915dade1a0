#include "platform/input/X11GlobalPressMonitor.h"

#include "platform/desktop/X11Connection.h"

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
    m_connection = connection;
    m_root = screens.data->root;
    m_inputOpcode = input->major_opcode;
    m_notifier =
        new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11GlobalPressMonitor::readEvents);
}

X11GlobalPressMonitor::~X11GlobalPressMonitor()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

void X11GlobalPressMonitor::start()
{
    if (m_connection && m_users++ == 0)
        select(true);
}

void X11GlobalPressMonitor::stop()
{
    if (m_connection && m_users > 0 && --m_users == 0)
        select(false);
}

void X11GlobalPressMonitor::select(bool presses)
{
    struct
    {
        xcb_input_event_mask_t head;
        quint32 bits;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
           presses ? quint32(XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS) : 0u};
    xcb_input_xi_select_events(m_connection, m_root, 1, &mask.head);
    xcb_flush(m_connection);
}

void X11GlobalPressMonitor::readEvents()
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        const auto *generic = reinterpret_cast<xcb_ge_generic_event_t *>(event);
        const bool press =
            (event->response_type & 0x7f) == XCB_GE_GENERIC &&
            generic->extension == m_inputOpcode &&
            generic->event_type == XCB_INPUT_RAW_BUTTON_PRESS &&
            isClickButton(reinterpret_cast<xcb_input_raw_button_press_event_t *>(event)->detail);
        std::free(event);
        if (!press || m_users == 0)
            continue;
        ++m_pressesRead;
        // The pointer is asked where it is now, not where it was pressed: on a busy machine a
        // drag from one of our windows has left it by then. Our windows hold every press while
        // one of their buttons is down, so the verdict waits for the program's own events.
        if (!pointerIsOverOwnWindow())
            QMetaObject::invokeMethod(this, &X11GlobalPressMonitor::reportUnlessOwnPress,
                                      Qt::QueuedConnection);
    }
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
