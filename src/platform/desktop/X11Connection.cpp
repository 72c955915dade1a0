/*
 * Finds the connection Qt opened and wraps the xcb requests needed on it: atoms, properties and
 * the root window. Reads wait for the server, and a missing or unfitting reply becomes none, an
 * empty list or false. Replies are held in OwnedReply, so early returns free them. The functions
 * use the connection unchecked; callers test current() for null first.
 */
#include "platform/desktop/X11Connection.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMutex>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <memory>
#include <utility>

namespace X11Connection {

xcb_connection_t *current()
{
    // The platform is checked first, since the native X11 interface belongs to the xcb platform
    // alone.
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
    // The connection is part of the key because atom numbers belong to a server: the same name may
    // have another number elsewhere.
    static QHash<std::pair<xcb_connection_t *, QByteArray>, xcb_atom_t> known;
    QList<xcb_atom_t> atoms(names.size(), xcb_atom_t(XCB_ATOM_NONE));
    QList<std::pair<qsizetype, xcb_intern_atom_cookie_t>> asked;
    {
        // Held for the lookups and the sending, not while waiting for replies. Two threads may
        // then ask for the same name, which is harmless: the server gives both the same atom.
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
    // The requests are out by now, so the waits overlap. For three names with the second known,
    // slots 0 and 2 are asked for together and filled here by index.
    for (const auto &[index, cookie] : asked) {
        const OwnedReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
        // The slot keeps XCB_ATOM_NONE and nothing is remembered, so the next call asks again.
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
    // The root of the connection's first screen.
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

std::optional<quint32> firstValue32(xcb_connection_t *connection, xcb_window_t window,
                                    xcb_atom_t property, xcb_atom_t type)
{
    const OwnedReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, type, 0, 1), nullptr),
        &std::free);
    // An unset property comes back with format 0, and one of another type with no value bytes;
    // both end here. The request asks for one 32-bit unit, so a longer property gives just its
    // first value.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
}

QList<xcb_window_t> windowList(xcb_connection_t *connection, xcb_window_t window,
                               xcb_atom_t property)
{
    // More windows than any desktop shows; a list beyond it is cut, not trusted in full.
    constexpr quint32 maximumWindows = 4096;
    if (property == XCB_ATOM_NONE)
        return {};
    const OwnedReply<xcb_get_property_reply_t> list(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, maximumWindows),
            nullptr),
        &std::free);
    if (!list || list->format != 32)
        return {};
    const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(list.get()));
    // The length is in bytes and a window id takes four: 12 bytes make three windows. A property
    // of another type has length 0 and gives an empty list.
    return QList<xcb_window_t>(ids, ids + xcb_get_property_value_length(list.get()) / 4);
}

bool holdsAnyAtom(const xcb_get_property_reply_t *list, const std::vector<xcb_atom_t> &wanted)
{
    if (!list || list->format != 32)
        return false;
    const auto *values = static_cast<const xcb_atom_t *>(
        xcb_get_property_value(const_cast<xcb_get_property_reply_t *>(list)));
    const int count = xcb_get_property_value_length(list) / 4;
    return std::any_of(values, values + count, [&wanted](xcb_atom_t value) {
        // Zero entries are passed over, so a wanted atom that could not be made, itself
        // XCB_ATOM_NONE, does not match one.
        return value != XCB_ATOM_NONE &&
               std::find(wanted.begin(), wanted.end(), value) != wanted.end();
    });
}

double nativePixelRatio()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double ratio = screen ? screen->devicePixelRatio() : 1;
    // The result is above zero, so callers may divide by it.
    return ratio > 0 ? ratio : 1;
}

} // namespace X11Connection
