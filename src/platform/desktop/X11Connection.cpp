#include "platform/desktop/X11Connection.h"

#include <QtCore/QHash>
#include <QtCore/QList>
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

QList<xcb_atom_t> internAtoms(xcb_connection_t *connection, const QList<QByteArray> &names)
{
    // An atom lasts as long as the server: each is asked for once, not at every window made,
    // and the ones still unknown are asked for together, in one wait for the server.
    static QMutex guard;
    static QHash<std::pair<xcb_connection_t *, QByteArray>, xcb_atom_t> known;
    QList<xcb_atom_t> atoms(names.size(), xcb_atom_t(XCB_ATOM_NONE));
    QList<std::pair<qsizetype, xcb_intern_atom_cookie_t>> asked;
    {
        const QMutexLocker locker(&guard);
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (const auto found = known.constFind({connection, names.at(i)});
                found != known.cend())
                atoms[i] = *found;
            else
                asked.append({i, xcb_intern_atom(connection, 0, quint16(names.at(i).size()),
                                                 names.at(i).constData())});
        }
    }
    for (const auto &[index, cookie] : asked) {
        const OwnedReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
        if (!reply)
            continue;
        atoms[index] = reply->atom;
        const QMutexLocker locker(&guard);
        known.insert({connection, names.at(index)}, reply->atom);
    }
    return atoms;
}

xcb_atom_t internAtom(xcb_connection_t *connection, const QByteArray &name)
{
    return internAtoms(connection, {name}).constFirst();
}

xcb_window_t rootWindow(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

std::optional<quint32> firstValue32(xcb_connection_t *connection, xcb_window_t window,
                                    xcb_atom_t property, xcb_atom_t type)
{
    const OwnedReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, 1), nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
}

} // namespace X11Connection
