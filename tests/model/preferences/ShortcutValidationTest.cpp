/*
 * Checks what happens when a user records a shortcut for one preference field. Validation receives
 * the shortcut, a pointer to the member it is meant for and the current preferences, and answers
 * whether to store it, which other field to clear and what to tell the user. A separate search
 * looks for shortcuts already stored that a fixed formatting key also uses.
 */
#include "model/preferences/ShortcutValidation.h"

#include <gtest/gtest.h>

namespace {

using S = CapturedShortcut;
using namespace ShortcutValidation;

// Constants carry the desktop names, so ctrl is the command bit and meta is the control bit.
constexpr quint64 shift = S::shiftBit, ctrl = S::commandBit, alt = S::optionBit,
                  meta = S::controlBit;

struct Case
{
    const char *label;
    S shortcut;
    bool stores;
    const char *message; // empty: none
};

TEST(ShortcutValidationTest, RefusesWhatWouldBlockAKeyOrBelongsToTheDesktopOrTheEditor)
{
    // Reserved and fixed shortcuts match on exact modifiers: Ctrl+Shift+Q is refused but
    // Alt+Ctrl+Q is stored, and Ctrl+B is refused but Ctrl+Shift+B is stored. Bold is recognised
    // by its character in either case, while the message takes its name from the key code, so key
    // 40 with "B" reads Ctrl+K. The empty shortcut has no modifiers either, yet it must be
    // accepted.
    const Case cases[] = {
        {"Shift+A", {0, shift, "a"}, false,
         "A shortcut needs Ctrl, Meta or Alt — Shift+A would block that key in every app."},
        {"bare key", {0, 0, "a"}, false,
         "A shortcut needs Ctrl, Meta or Alt — A would block that key in every app."},
        {"characters without a key", {S::noKey, 0, "a"}, false,
         "A shortcut needs Ctrl, Meta or Alt — A would block that key in every app."},
        {"Ctrl+Shift+Q", {12, ctrl | shift, "q"}, false, "Ctrl+Shift+Q is reserved by the system."},
        {"Ctrl+Tab", {48, ctrl, "\t"}, false, "Ctrl+Tab is reserved by the system."},
        {"Alt+Ctrl+Q", {12, ctrl | alt, "q"}, true, ""},
        {"Meta+Space", {49, meta, " "}, true, ""},
        {"Ctrl+B", {11, ctrl, "b"}, false, "Ctrl+B is already used by “Bold”, which can't be changed."},
        {"Ctrl+b on another layout", {40, ctrl, "B"}, false,
         "Ctrl+K is already used by “Bold”, which can't be changed."},
        {"Ctrl+Shift+B", {11, ctrl | shift, "b"}, true, ""},
        {"None", S::empty(), true, ""},
    };
    const AppPreferences preferences;
    for (const Case &entry : cases) {
        SCOPED_TRACE(entry.label);
        const Outcome outcome =
            validate(entry.shortcut, &AppPreferences::peekNoteShortcut, preferences);
        EXPECT_EQ(outcome.stores, entry.stores);
        EXPECT_FALSE(outcome.clearedField);
        // An absent message compares as the empty string.
        EXPECT_EQ(outcome.message.value_or(QString()), QString::fromUtf8(entry.message));
    }
}

TEST(ShortcutValidationTest, AClashClearsTheFirstOtherFieldByKeyAndModifiersOnly)
{
    AppPreferences preferences;
    const S altCtrlN{45, ctrl | alt, "n"};
    // The default preferences already hold Ctrl+Alt+N for the global new-note field. A clash does
    // not refuse the new shortcut; it names the field that has to give way.
    Outcome outcome = validate(altCtrlN, &AppPreferences::peekNoteShortcut, preferences);
    EXPECT_TRUE(outcome.stores);
    ASSERT_TRUE(outcome.clearedField);
    EXPECT_EQ(*outcome.clearedField, &AppPreferences::newNoteGlobalShortcut);
    EXPECT_EQ(*outcome.message,
              "Ctrl+Alt+N was already used by “New Note (Global)”. That shortcut has been cleared.");
    EXPECT_EQ(outcome.token, "New Note (Global)");

    // Other characters on the same key still clash; the field's own value never does.
    outcome = validate({45, ctrl | alt, "m"}, &AppPreferences::stackNotesShortcut, preferences);
    // The same field clashes again, because validation only reports it and leaves the preferences
    // as they were.
    EXPECT_EQ(outcome.clearedField, &AppPreferences::newNoteGlobalShortcut);
    // Recording a field's current value again must not make it clear itself.
    outcome = validate(altCtrlN, &AppPreferences::newNoteGlobalShortcut, preferences);
    EXPECT_FALSE(outcome.clearedField);
    EXPECT_FALSE(outcome.message);

    // The jot shortcut is no part of the check.
    outcome = validate(preferences.jotShortcut, &AppPreferences::fullPictureShortcut, preferences);
    EXPECT_TRUE(outcome.stores);
    EXPECT_FALSE(outcome.message);
}

TEST(ShortcutValidationTest, FindsAStoredShortcutThatAFormattingKeyUses)
{
    AppPreferences preferences;
    EXPECT_FALSE(firstFixedShortcutCollision(preferences));
    // Assigned directly, so the shortcut never passes through validate, as with a value that is
    // already stored.
    preferences.newNoteLocalShortcut = {34, ctrl, "i"};
    const auto collision = firstFixedShortcutCollision(preferences);
    ASSERT_TRUE(collision);
    EXPECT_EQ(collision->configurableName, "New Note");
    EXPECT_EQ(collision->fixedName, "Italic");
    EXPECT_EQ(collisionMessage(*collision),
              "Ctrl+I is used by “New Note” and by “Italic”, which can't be changed. Record a "
              "different shortcut for “New Note”.");
}

} // namespace
