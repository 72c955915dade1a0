#pragma once

#include <QtCore/QtGlobal>

class QWidget;
class StackWindowServices;
struct NoteStackChromeState;
struct Rect;

// The window side of a stack's chrome panels (bar, rail, strips, title editor): the desktops
// they join, as collection bits (on every desktop with the stack's members, else managed on the
// one in view; the title editor is transient instead), their frames, the member window they
// hang off, and taking them off screen.
namespace ChromePanelUpkeep {

// The bits as the window manager's collection behaviour names them: can join all desktops
// (0x1), transient (0x8), full-screen auxiliary (0x100), can join all applications (0x40000);
// managed (0x4) in place of the first two.
inline constexpr quint64 joinsAllDesktops = 0x1;
inline constexpr quint64 everywhere = 0x40109;
inline constexpr quint64 panelOnOneDesktop = 0x104;
inline constexpr quint64 titleEditorOnOneDesktop = 0x108;
// A bar as it is made, before its stack's setting reaches it.
inline constexpr quint64 barAsMade = 0x108;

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

// A panel hangs off a member window (its transient parent) so it moves and orders with it:
// off any parent window other than `keep` (none: off every parent).
void detachUnlessParentIs(QWidget &panel, const QWidget *keep = nullptr);
// Hangs the panel off the window, which the window system then keeps it above (its frame
// stays the caller's to keep), and whether it hangs off that window now.
void hangOff(QWidget &panel, QWidget &window);
bool hangsOff(const QWidget &panel, const QWidget &window);
// Off its parent window and off screen.
void stow(QWidget &panel);
// Stowed, and gone once control returns to the event loop.
void discard(QWidget &panel);
// The stack's handle strip and member strips hidden at once.
void hideStrips(const NoteStackChromeState &chrome);

} // namespace ChromePanelUpkeep
