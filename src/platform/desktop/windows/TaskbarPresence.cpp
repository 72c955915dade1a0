/*
 * Asks the window manager to add or remove the skip-taskbar state on the program's normal windows
 * and dialogs. setHidden() stores the wish and applies it to the visible ones at once; an
 * application-wide event filter catches the others when they are exposed. Both paths end in
 * apply(), which sends the message and notes the value in a property on the window. That note
 * keeps repeated exposures from sending it again, and a Hide event clears it.
 */
#include "platform/desktop/windows/TaskbarPresence.h"

#include "model/values/AssignIfChanged.h"
#include "platform/desktop/X11Connection.h"

#include <QtCore/QEvent>
#include <QtGui/QGuiApplication>
#include <QtGui/QWindow>

namespace {

// The _NET_WM_STATE client message's actions and its source: a normal application.
constexpr quint32 netWmStateRemove = 0;
constexpr quint32 netWmStateAdd = 1;
constexpr quint32 sourceApplication = 1;

constexpr auto appliedProperty = "mirvoTaskbarSkipApplied";

struct TaskbarAtoms
{
    xcb_atom_t state = XCB_ATOM_NONE;
    xcb_atom_t skipTaskbar = XCB_ATOM_NONE;
    xcb_atom_t supported = XCB_ATOM_NONE;
};

TaskbarAtoms taskbarAtoms(xcb_connection_t *connection)
{
    const QList<xcb_atom_t> atoms = X11Connection::internAtoms(
        connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_SUPPORTED"});
    // value() yields 0, which is XCB_ATOM_NONE, for an index past the end, so a short list reads
    // as atoms not found.
    return {atoms.value(0), atoms.value(1), atoms.value(2)};
}

bool propertyHolds(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
                   xcb_atom_t wanted)
{
    if (property == XCB_ATOM_NONE || wanted == XCB_ATOM_NONE)
        return false;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 1024);
    X11Connection::OwnedReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    return reply && X11Connection::holdsAnyAtom(reply.get(), {wanted});
}

} // namespace

TaskbarPresence::TaskbarPresence(QObject *parent) : QObject(parent)
{
    // The filter sees the events of every object in the application's thread, so it is installed
    // only where the hint is supported. This is decided once, at construction.
    if (isAvailable())
        qApp->installEventFilter(this);
}

TaskbarPresence::~TaskbarPresence() = default;

bool TaskbarPresence::isAvailable()
{
    xcb_connection_t *connection = X11Connection::current();
    if (!connection)
        return false;
    const TaskbarAtoms atoms = taskbarAtoms(connection);
    return propertyHolds(connection, X11Connection::rootWindow(connection), atoms.supported,
                         atoms.skipTaskbar);
}

bool TaskbarPresence::skipsTaskbar(const QWindow &window)
{
    xcb_connection_t *connection = X11Connection::current();
    // Without a handle there is no native window to ask about, and winId() would create one.
    if (!connection || !window.handle())
        return false;
    const TaskbarAtoms atoms = taskbarAtoms(connection);
    return propertyHolds(connection, xcb_window_t(window.winId()), atoms.state, atoms.skipTaskbar);
}

void TaskbarPresence::setHidden(bool hidden)
{
    if (!assignIfChanged(m_hidden, hidden))
        return;
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        // Windows that are not visible are left to eventFilter(), which catches them at their next
        // exposure.
        if (window->isVisible() && isOrdinary(*window))
            apply(*window);
    }
}

bool TaskbarPresence::isOrdinary(const QWindow &window)
{
    const Qt::WindowType type = window.type();
    return type == Qt::Window || type == Qt::Dialog;
}

bool TaskbarPresence::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Hide && type != QEvent::Expose)
        return false;
    if (auto *window = qobject_cast<QWindow *>(watched); window && isOrdinary(*window)) {
        // Clearing the note makes the next exposure count as the first. An unset property reads as
        // false, so a window shown again gets a message only while m_hidden is true.
        if (type == QEvent::Hide)
            window->setProperty(appliedProperty, QVariant());
        // Only the first exposure after a map: the window manager reads the message only for
        // a mapped window.
        else if (window->isExposed() &&
                 window->property(appliedProperty).toBool() != m_hidden)
            apply(*window);
    }
    // False lets the event go on to its window; the filter only observes.
    return false;
}

void TaskbarPresence::apply(QWindow &window)
{
    xcb_connection_t *connection = X11Connection::current();
    if (!connection || !window.handle())
        return;
    const TaskbarAtoms atoms = taskbarAtoms(connection);
    // Zeroed so that data32[2], a second state to change, stays empty.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window.winId());
    message.type = atoms.state;
    message.data.data32[0] = m_hidden ? netWmStateAdd : netWmStateRemove;
    message.data.data32[1] = atoms.skipTaskbar;
    message.data.data32[3] = sourceApplication;
    xcb_send_event(connection, 0, X11Connection::rootWindow(connection),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    // Noted only after sending: the early return above leaves the window unmarked, so a later
    // exposure tries again.
    window.setProperty(appliedProperty, m_hidden);
}
