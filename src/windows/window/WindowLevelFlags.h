#pragma once

#include <QtCore/QtGlobal>
#include <QtCore/qnamespace.h>

class QWidget;
class VirtualDesktops;

// The level and the desktops of one of our top-level windows: a note window or a panel of a
// note. Flags go to the native window in place (QWidget::setWindowFlags would hide it).
namespace WindowLevelFlags {

void setNativeFlag(QWidget &window, Qt::WindowType flag, bool on);

bool isFloating(const QWidget &window);
void setFloating(QWidget &window, bool floating);

// The collection bits (CollectionBehavior) the window was given; of them only "all desktops"
// reaches this desktop, and only when it changes.
quint64 collectionBehavior(const QWidget &window);
void setCollectionBehavior(QWidget &window, quint64 behavior, VirtualDesktops &desktops);
// Inserts and removes bits while keeping each exclusive group to one member.
void updateCollectionBehavior(QWidget &window, quint64 insert, quint64 remove,
                              VirtualDesktops &desktops);
// The window manager forgets a hidden window's desktop: one shown again says it anew.
void reassertDesktops(QWidget &window, VirtualDesktops &desktops);

} // namespace WindowLevelFlags
