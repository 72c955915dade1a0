#pragma once

// Where a peek entry goes once it knows its note. The peek shortcut's toggle, the shortcut
// pressed while a mouse button is held and Peek Last Note weigh the same things in the same
// order (the stack closed last, the note's bubble, its live stack, the loose note) and differ in
// what they hand on: only the toggle hides, the held shortcut shows at once without taking the
// keyboard, and Peek Last Note never raises a faint note's opacity.
namespace PeekEntryRoute {

enum class Entry { Toggle, KeepingDrag, Reveal };
enum class StackKind { None, Collapsed, Expanded };

// What the entry knows of the note when it decides.
struct Facts
{
    // A member of the stack closed last that no live stack holds.
    bool inClosedStackOnly = false;
    // The note has a window and it is visible.
    bool windowVisible = false;
    // Visible, on the desktop in view and not faded to nothing.
    bool windowShowing = false;
    bool hasBubble = false;
    // The note is the one shown out of its bubble.
    bool shownFromBubble = false;
    StackKind stack = StackKind::None;
    // A hide of the loose note is fading it out.
    bool hideUnderWay = false;
    // The program was the active one when the shortcut fired.
    bool appWasActive = false;
    // The toggle toggles even while another program was in front.
    bool force = false;
};

enum class Action {
    ReopenClosedStack,
    ShowSingleNote,
    HideBubblePeek,
    ExpandStack,
    // Hides the stack, or shows it when nothing of it shows.
    ToggleWholeStack,
    ShowWholeStack,
    HideLooseNote,
};

struct Route
{
    Action action = Action::ShowSingleNote;
    // Opaque at once and in front without activating; else animated, the program forward.
    bool immediate = false;
    bool fromBubble = false;
    bool boostOpacity = false;
    // The expanded stack's front member takes the keyboard, the program activated.
    bool expandActivates = false;
    // Without a bubble to expand on, the stack expands on the screen under the pointer.
    bool expandUnderPointer = false;

    bool operator==(const Route &) const = default;
};

Route route(Entry entry, const Facts &facts);

} // namespace PeekEntryRoute
