/*
 * Decides what a key press in the fan does from a record of facts, and returns the answer as a
 * value without carrying it out. The order of the tests in overviewKeyAction is the priority
 * between the preview, other windows, shortcuts, a fading jot, Option, Escape, an open jot and
 * text fields, so moving one changes who gets a key. The other functions settle narrower cases:
 * keys on a reminder offer, keys for the cards, and what Escape closes.
 */
#include "model/fan/FanKeyRouting.h"

#include "model/fan/FanQuickJotInput.h"
#include "platform/input/KeyCodeMap.h"
#include "platform/input/StoredKeys.h"

namespace {

// Masking with these bits lets a modifier be compared exactly; another bit in the facts would
// otherwise spoil the match.
constexpr quint64 fanKeyCountedModifiers =
    KeyCodeMap::shiftBit | KeyCodeMap::controlBit | KeyCodeMap::optionBit | KeyCodeMap::commandBit;
constexpr quint64 fanKeyCommandOrControl = KeyCodeMap::commandBit | KeyCodeMap::controlBit;
// An offered reminder moves by a quarter of an hour on Down and Up.
constexpr double fanKeyDateStepSeconds = 900;

bool fanKeyIs(const FanKeyRouting::KeyFacts &facts, quint16 code)
{
    // An absent key code equals no key, so this is false for it.
    return facts.keyCode == code;
}

bool fanKeyShiftHeld(const FanKeyRouting::KeyFacts &facts)
{
    return facts.modifiers & KeyCodeMap::shiftBit;
}

} // namespace

namespace FanKeyRouting {

bool isPrintable(const KeyFacts &facts)
{
    // Option and Shift are left out of what is passed, since both take part in typing ordinary
    // characters.
    return FanQuickJotInput::typedText(facts.characters, facts.modifiers & fanKeyCommandOrControl,
                                       facts.isSpecialKey)
        .has_value();
}

// None means the key is not one of the offer's own, and overviewKeyAction relies on that to let
// other keys through to the jot.
std::optional<ConfirmKeyEffect> confirmKeyEffect(std::optional<quint16> keyCode, bool shiftHeld)
{
    using Kind = ConfirmKeyEffect::Kind;
    if (!keyCode)
        return std::nullopt;
    switch (*keyCode) {
    case StoredKeys::returnKey:
    case StoredKeys::keypadEnter:
        return ConfirmKeyEffect{Kind::performFocused};
    case StoredKeys::tab:
        return ConfirmKeyEffect{Kind::moveFocus, shiftHeld ? -1 : 1};
    case StoredKeys::leftArrow:
        return ConfirmKeyEffect{Kind::moveFocus, -1};
    case StoredKeys::rightArrow:
        return ConfirmKeyEffect{Kind::moveFocus, 1};
    case StoredKeys::downArrow:
        // The middle 0 is the focus step, unused for a date shift; Down moves the reminder 15
        // minutes earlier.
        return ConfirmKeyEffect{Kind::shiftDate, 0, -fanKeyDateStepSeconds};
    case StoredKeys::upArrow:
        return ConfirmKeyEffect{Kind::shiftDate, 0, fanKeyDateStepSeconds};
    default:
        return std::nullopt;
    }
}

KeyAction overviewKeyAction(const KeyFacts &facts)
{
    // The preview panel keeps its own keys, but Escape and Space close it from anywhere.
    if (facts.quickLookVisible)
        return fanKeyIs(facts, StoredKeys::escape) || fanKeyIs(facts, StoredKeys::space)
                   ? KeyAction::closeQuickLook
                   : KeyAction::passOn;
    // Other windows, dialogs and sheets keep their keyboard.
    if (!facts.inOverviewWindow || facts.modalShowing)
        return KeyAction::passOn;

    // The program's own shortcuts keep working, Alt+F among them.
    if (facts.appShortcut)
        return KeyAction::passOn;
    const quint64 held = facts.modifiers & fanKeyCountedModifiers;
    // Command must be the only counted modifier: with Shift held too, the key goes on to the test
    // below and is passed on.
    if (held == KeyCodeMap::commandBit && facts.shortcutCharacter == QChar(u'f'))
        return KeyAction::expandSearch;
    // Menu shortcuts keep working.
    if (held & fanKeyCommandOrControl)
        return KeyAction::passOn;
    // A jot on its way out takes no keys, but Escape still ends the tour's Fan lesson.
    if (facts.quickJotFadingOut)
        return fanKeyIs(facts, StoredKeys::escape) && !(held & KeyCodeMap::optionBit)
                   ? KeyAction::offerEscapeToTour
                   : KeyAction::ignore;

    // Alt types accented and special characters.
    if (held & KeyCodeMap::optionBit) {
        // A focused text field takes the key itself; an open jot without one has the key queued
        // instead.
        if (facts.textResponder)
            return KeyAction::passOn;
        if (facts.quickJotOpen)
            return KeyAction::queueForQuickJot;
        return isPrintable(facts) ? KeyAction::offerToQuickJot : KeyAction::passOn;
    }

    if (fanKeyIs(facts, StoredKeys::escape)) {
        // An editable field elsewhere gets Escape only when neither the search nor the jot is open
        // to claim it.
        if (!facts.searchExpanded && !facts.quickJotOpen && facts.editableTextResponder)
            return KeyAction::passOn;
        // With text in the search field, Escape clears the text; only an empty search is closed.
        if (facts.searchExpanded)
            return facts.searchEmpty ? KeyAction::closeSearch : KeyAction::clearSearchText;
        return KeyAction::offerEscapeToTour;
    }

    if (facts.quickJotOpen) {
        // Tested before the submit below, so Return acts on the focused choice of the offer
        // instead of submitting the jot.
        if (facts.reminderOffered && confirmKeyEffect(facts.keyCode, fanKeyShiftHeld(facts)))
            return KeyAction::quickJotConfirmKey;
        // Shift+Return fails this test and goes the way of ordinary typing.
        if ((fanKeyIs(facts, StoredKeys::returnKey) || fanKeyIs(facts, StoredKeys::keypadEnter)) &&
            !fanKeyShiftHeld(facts))
            // Return ends the input method's composition first.
            return facts.composing ? KeyAction::passOn : KeyAction::submitQuickJot;
        return facts.textResponder ? KeyAction::passOn : KeyAction::queueForQuickJot;
    }

    // Comes before the Tab test, so Tab in a text field stays with that field.
    if (facts.textResponder)
        return KeyAction::passOn;
    if (fanKeyIs(facts, StoredKeys::tab))
        return KeyAction::showFolderMenu;
    return KeyAction::fanKey;
}

KeyAction fanKeyAction(const KeyFacts &facts)
{
    // This must come before the switch, which reads the code without checking that there is one.
    if (!facts.keyCode)
        return isPrintable(facts) ? KeyAction::offerToQuickJot : KeyAction::passOn;
    switch (*facts.keyCode) {
    case StoredKeys::returnKey:
    case StoredKeys::keypadEnter:
    case StoredKeys::upArrow:
        return KeyAction::openCentredNote;
    case StoredKeys::deleteKey:
    case StoredKeys::forwardDelete:
        return KeyAction::deleteCentredCard;
    case StoredKeys::leftArrow:
        return KeyAction::stepBack;
    case StoredKeys::rightArrow:
        return KeyAction::stepForward;
    case StoredKeys::downArrow:
        return KeyAction::dismiss;
    case StoredKeys::space:
        return facts.chipHovered ? KeyAction::quickLookHoveredChip : KeyAction::openCentredNote;
    default:
        return isPrintable(facts) ? KeyAction::offerToQuickJot : KeyAction::passOn;
    }
}

// Escape undoes one layer at a time: with a reminder offered in an open jot, the offer is answered
// first, the jot once the offer is gone, and the fan is dismissed only when neither is left.
KeyAction escapeAfterTour(const KeyFacts &facts)
{
    if (facts.quickJotFadingOut)
        return KeyAction::ignore;
    // Attachment chips play no audio in place yet, so Escape has none to stop first.
    if (facts.reminderOffered)
        return KeyAction::clearReminderOffer;
    if (facts.quickJotOpen)
        return KeyAction::closeQuickJot;
    return KeyAction::dismiss;
}

} // namespace FanKeyRouting
