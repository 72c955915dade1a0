/*
 * Changes a window's stacking flag and its desktop membership, and remembers both on the widget.
 * The floating state is read back from the widget's window flags; the collection bits live in a
 * dynamic property. Setters compare with the stored value first, so repeating a call costs
 * nothing, and reassertDesktops is the way to send an unchanged desktop hint again.
 */
#include "windows/window/WindowLevelFlags.h"

#include "platform/desktop/VirtualDesktops.h"
#include "windows/window/CollectionBehavior.h"

#include <QtCore/QVariant>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

namespace WindowLevelFlags {

namespace {

constexpr auto collectionBehaviorProperty = "mirvoCollectionBehavior";

void tellDesktops(QWidget &window, bool onAll, VirtualDesktops &desktops)
{
    // The native window exists before it is first shown, so it can carry the hint while hidden.
    window.winId();
    if (QWindow *native = window.windowHandle())
        desktops.setOnAllDesktops(*native, onAll);
}

} // namespace

void setNativeFlag(QWidget &window, Qt::WindowType flag, bool on)
{
    if (window.windowFlags().testFlag(flag) == on)
        return;
    Qt::WindowFlags flags = window.windowFlags();
    flags.setFlag(flag, on);
    if (QWindow *native = window.windowHandle())
        native->setFlags(flags);
    // Only records the flags in the widget, so that windowFlags and isFloating agree with the
    // native window. Without a native window yet, the recorded flags apply when it is created.
    window.overrideWindowFlags(flags);
}

bool isFloating(const QWidget &window)
{
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void setFloating(QWidget &window, bool floating)
{
    setNativeFlag(window, Qt::WindowStaysOnTopHint, floating);
}

quint64 collectionBehavior(const QWidget &window)
{
    // A window that was never given bits has no such property; the invalid QVariant converts to 0.
    return window.property(collectionBehaviorProperty).toULongLong();
}

void setCollectionBehavior(QWidget &window, quint64 behavior, VirtualDesktops &desktops)
{
    const quint64 current = collectionBehavior(window);
    if (behavior == current)
        return;
    window.setProperty(collectionBehaviorProperty, qulonglong(behavior));
    const bool onAll = behavior & CollectionBehavior::canJoinAllSpaces;
    // Adding another bit to a window that already has canJoinAllSpaces is stored, but the desktops
    // hear nothing.
    if (onAll != bool(current & CollectionBehavior::canJoinAllSpaces))
        tellDesktops(window, onAll, desktops);
}

void updateCollectionBehavior(QWidget &window, quint64 insert, quint64 remove,
                              VirtualDesktops &desktops)
{
    setCollectionBehavior(
        window, CollectionBehavior::updated(collectionBehavior(window), insert, remove), desktops);
}

void reassertDesktops(QWidget &window, VirtualDesktops &desktops)
{
    if (collectionBehavior(window) & CollectionBehavior::canJoinAllSpaces)
        tellDesktops(window, true, desktops);
}

} // namespace WindowLevelFlags
