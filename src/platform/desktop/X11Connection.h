#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

// The application's own X11 connection, for the few window-manager hints Qt does not set.
namespace X11Connection {

// Null off X11 (Wayland, offscreen).
xcb_connection_t *current();
// XCB_ATOM_NONE when the server cannot make the atom.
xcb_atom_t internAtom(xcb_connection_t *connection, const QByteArray &name);
// The atoms of the names, in their order, asked for together.
QList<xcb_atom_t> internAtoms(xcb_connection_t *connection, const QList<QByteArray> &names);

// A reply xcb allocated, freed with it.
template<typename Reply> using OwnedReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_window_t rootWindow(xcb_connection_t *connection);
// The first 32-bit value of the window's property of that type; none when it is unset.
std::optional<quint32> firstValue32(xcb_connection_t *connection, xcb_window_t window,
                                    xcb_atom_t property, xcb_atom_t type);
// The windows a window-list property names (_NET_CLIENT_LIST and the like), in its order;
// empty when it is unset or the atom is none.
QList<xcb_window_t> windowList(xcb_connection_t *connection, xcb_window_t window,
                               xcb_atom_t property);
// Whether an atom-list property's reply holds one of the atoms.
bool holdsAnyAtom(const xcb_get_property_reply_t *list, const std::vector<xcb_atom_t> &wanted);
// The X server counts device pixels; Qt's coordinates are scaled by the screen's ratio.
double nativePixelRatio();

} // namespace X11Connection
