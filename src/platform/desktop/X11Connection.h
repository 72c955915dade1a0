#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <xcb/xcb.h>

// The application's own X11 connection, for the few window-manager hints Qt does not set.
namespace X11Connection {

// Null off X11 (Wayland, offscreen).
xcb_connection_t *current();
// XCB_ATOM_NONE when the server cannot make the atom.
xcb_atom_t internAtom(xcb_connection_t *connection, const QByteArray &name);
// The atoms of the names, in their order, asked for together.
QList<xcb_atom_t> internAtoms(xcb_connection_t *connection, const QList<QByteArray> &names);

} // namespace X11Connection
