#include "platform/desktop/X11Connection.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtGui/QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <memory>
#include <utility>

namespace X11Connection {

xcb_connection_t *current()
{
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t *connection, const QByteArray &name)
{
    // An atom lasts as long as the server: each is asked for once, not at every window made.
    static QMutex guard;
    static QHash<std::pair<xcb_connection_t *, QByteArray>, xcb_atom_t> known;
    const std::pair key(connection, name);
    {
        const QMutexLocker locker(&guard);
        if (const auto found = known.constFind(key); found != known.cend())
            return *found;
    }
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, quint16(name.size()), name.constData()),
            nullptr),
        &free);
    if (!reply)
        return XCB_ATOM_NONE;
    const QMutexLocker locker(&guard);
    known.insert(key, reply->atom);
    return reply->atom;
}

} // namespace X11Connection
