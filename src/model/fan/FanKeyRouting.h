#pragma once

#include <QtCore/QChar>
#include <QtCore/QString>
#include <optional>

// What the Full Picture does with one key press, decided from the facts of the moment apart
// from the widgets: the view gathers the facts, asks, and carries out the answer. Keys are the
// stored key numbers (36 Return, 76 keypad Enter, 48 Tab, 49 Space, 51 Backspace, 117 Delete,
// 53 Escape, 123 to 126 Left, Right, Down, Up) and modifiers the stored bits of KeyCodeMap
// (command is Ctrl, option Alt, control Meta).
namespace FanKeyRouting {

enum class KeyAction {
    passOn, // not the overview's: the key goes on unchanged
    ignore, // taken, and nothing happens
    closeQuickLook,
    expandSearch,
    // Taken when the quick jot takes it (it may open one), else passed on.
    offerToQuickJot,
    // Kept for the quick jot's text until it has the keyboard.
    queueForQuickJot,
    clearSearchText,
    closeSearch,
    // The onboarding tour may take Escape; `escapeAfterTour` says what follows when it does not.
    offerEscapeToTour,
    clearReminderOffer,
    closeQuickJot,
    // A key of the quick jot's reminder offer (`confirmKeyEffect`).
    quickJotConfirmKey,
    submitQuickJot,
    showFolderMenu,
    // The fan's own keys (`fanKeyAction`).
    fanKey,
    openCentredNote,
    deleteCentredCard,
    stepBack,
    stepForward,
    // Saves or drops the quick jot, then closes the overview when that succeeded.
    dismiss,
    quickLookHoveredChip,
};

struct KeyFacts
{
    std::optional<quint16> keyCode;
    quint64 modifiers = 0;
    // What the key types, and its Ctrl shortcut character.
    std::optional<QString> characters;
    std::optional<QChar> shortcutCharacter;
    // Arrows, function keys and the other keys that name no character of their own.
    bool isSpecialKey = false;

    bool quickLookVisible = false;
    // The key went to the overview's panel while it is the active window, and no modal window
    // or sheet of the program shows.
    bool inOverviewWindow = false;
    bool modalShowing = false;
    // One of the program's own shortcuts, served before any window.
    bool appShortcut = false;

    bool quickJotFadingOut = false;
    bool quickJotOpen = false;
    bool reminderOffered = false;
    bool searchExpanded = false;
    bool searchEmpty = true;
    // A text field or text view of the key's window has the keyboard; an editable one; it is
    // composing text with an input method.
    bool textResponder = false;
    bool editableTextResponder = false;
    bool composing = false;
    bool chipHovered = false;
};

// The whole of a key press that reached the overview's key monitor.
KeyAction overviewKeyAction(const KeyFacts &facts);
// The fan's own keys, for a key no earlier rule took.
KeyAction fanKeyAction(const KeyFacts &facts);
// Escape once the tour declined it: nothing while a sent jot fades out, else the offered
// reminder goes, else the open quick jot, else the overview.
KeyAction escapeAfterTour(const KeyFacts &facts);

// What a key does to an offered reminder: runs the focused button, moves the focus along the
// buttons, or moves the date. None for a key the offer does not use.
struct ConfirmKeyEffect
{
    enum class Kind { performFocused, moveFocus, shiftDate };
    Kind kind = Kind::performFocused;
    int focusDelta = 0;
    double shiftSeconds = 0;

    bool operator==(const ConfirmKeyEffect &) const = default;
};
std::optional<ConfirmKeyEffect> confirmKeyEffect(std::optional<quint16> keyCode, bool shiftHeld);

// The typed text of a key that may go into a quick jot (FanQuickJotInput::typedText).
bool isPrintable(const KeyFacts &facts);

} // namespace FanKeyRouting
