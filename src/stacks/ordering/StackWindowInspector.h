#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QtGlobal>

class QWidget;

// What the ordering gate and the hover tests read of the program's live windows. Nothing is
// cached: two reads a moment apart may differ.
namespace StackWindowInspector {

// Every top-level window of the program.
QList<QWidget *> windows();
// The top-level window whose native window has this id, as the window system lists it; null
// when none has.
QWidget *windowWithNativeID(quint64 id);
// A shown window- or application-modal window: a sheet over a window or over the program.
bool isSheet(const QWidget &window);
// The shown top-level windows that hang off this one (transient for it).
QList<QWidget *> childWindows(const QWidget &window);
// Whether the window hangs off one of these (is their child or transient for one of them).
bool hangsOffAny(const QWidget &candidate, const QSet<const QWidget *> &windows);
// One of a stack's own chrome panels, which never counts as a foreign child.
bool isStackChrome(const QWidget &window);

} // namespace StackWindowInspector
