#pragma once

#include <QtCore/QtGlobal>

class QWidget;
class StackWindowServices;
struct Rect;

// The window side of a stack's chrome panels: the desktops they join, as collection bits (on
// every desktop with the stack's members, else managed on the one in view; the title editor is
// transient instead), and taking a panel off screen.
namespace ChromePanelUpkeep {

// The bits as the window manager's collection behaviour names them: can join all desktops
// (0x1), transient (0x8), full-screen auxiliary (0x100), can join all applications (0x40000);
// managed (0x4) in place of the first two.
inline constexpr quint64 joinsAllDesktops = 0x1;
inline constexpr quint64 everywhere = 0x40109;
inline constexpr quint64 panelOnOneDesktop = 0x104;
inline constexpr quint64 titleEditorOnOneDesktop = 0x108;

inline quint64 panelBehaviour(bool onAllSpaces)
{
    return onAllSpaces ? everywhere : panelOnOneDesktop;
}
inline quint64 titleEditorBehaviour(bool onAllSpaces)
{
    return onAllSpaces ? everywhere : titleEditorOnOneDesktop;
}

// Gives the panel the bits; true when its all-desktops membership changed.
bool giveBehaviour(StackWindowServices &windows, QWidget &panel, quint64 behaviour);

// Whether the panel's window stands at the frame as the window system can place it (whole
// pixels), and putting it there.
bool standsAt(const QWidget &panel, const Rect &frame);
void placeAt(QWidget &panel, const Rect &frame);

// Lets go of the window it hangs off, hides, and goes once control returns to the event loop.
void discard(QWidget &panel);

} // namespace ChromePanelUpkeep
