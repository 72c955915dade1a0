#pragma once

#include <QtCore/QtGlobal>

class QWidget;

// The desktops a stack's chrome panels join, as collection bits (windows/window/
// CollectionBehavior.h): every desktop with the stack's members, or the one they are on. Only
// "every desktop" reaches this desktop, and only when it changes.
namespace StackChromeSpaces {

// Bar, rail and strips: 0x40109 on every desktop, else 0x104.
quint64 panelBehaviour(bool allDesktops);
// The title editor: 0x40109 on every desktop, else 0x108.
quint64 titleEditorBehaviour(bool allDesktops);
// A bar as it is made, before its stack's setting is applied: 0x108.
quint64 newBarBehaviour();

quint64 behaviour(const QWidget &panel);
void setBehaviour(QWidget &panel, quint64 behaviour);

} // namespace StackChromeSpaces
