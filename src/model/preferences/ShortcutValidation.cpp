/*
 * Decides whether a recorded shortcut may be stored and which other field has to give way.
 * validate tests in a fixed order: empty, missing modifier, reserved, fixed app shortcut, then a
 * clash with another configurable field. A refusal returns at once, whereas a clash still stores
 * and names the field to clear. Preferences are only read, so applying the outcome is up to the
 * caller. The fixed-name lookup also serves the check of shortcuts already stored.
 */
#include "model/preferences/ShortcutValidation.h"

#include "model/values/TranslationContext.h"

#include <algorithm>
#include <iterator>

namespace {

// Shift is left out, so Shift plus a key counts as having no modifier.
constexpr quint64 usableModifiers =
    CapturedShortcut::controlBit | CapturedShortcut::optionBit | CapturedShortcut::commandBit;

constexpr TranslationContext tr("ShortcutValidation");

// Characters are not looked at here; validate checks them separately to recognise a wholly empty
// shortcut.
bool isUnset(const CapturedShortcut &shortcut)
{
    return shortcut.keyCode == CapturedShortcut::noKey && shortcut.modifierRawValue == 0;
}

// The mask drops Shift before comparing, so command with Shift and key 49 is reserved too, while
// command with option and key 49 is not.
bool isReserved(const CapturedShortcut &shortcut)
{
    if ((shortcut.modifierRawValue & usableModifiers) != CapturedShortcut::commandBit)
        return false;
    return std::ranges::find(ShortcutValidation::reservedCommandKeyCodes, shortcut.keyCode) !=
           std::end(ShortcutValidation::reservedCommandKeyCodes);
}

ShortcutValidation::Outcome refusal(QString message, QString token)
{
    return {std::nullopt, false, std::move(message), std::move(token)};
}

} // namespace

const QList<ShortcutValidation::NamedShortcut> &ShortcutValidation::fixedAppShortcuts()
{
    constexpr quint64 command = CapturedShortcut::commandBit;
    constexpr quint64 optionCommand = CapturedShortcut::optionBit | command;
    // Built on the first call, names included; later calls return a reference to the same list.
    static const QList<NamedShortcut> shortcuts{
        {tr("Bold"), {11, command, QStringLiteral("b")}},
        {tr("Italic"), {34, command, QStringLiteral("i")}},
        {tr("Underline"), {32, command, QStringLiteral("u")}},
        {tr("Strikethrough"), {7, CapturedShortcut::shiftBit | command, QStringLiteral("x")}},
        {tr("Heading 1"), {18, optionCommand, QStringLiteral("1")}},
        {tr("Heading 2"), {19, optionCommand, QStringLiteral("2")}},
        {tr("Heading 3"), {20, optionCommand, QStringLiteral("3")}},
        {tr("Body Text"), {29, optionCommand, QStringLiteral("0")}},
    };
    return shortcuts;
}

QList<ShortcutValidation::ConfigurableShortcut> ShortcutValidation::configurableShortcuts()
{
    return {{tr("New Note"), &AppPreferences::newNoteLocalShortcut},
            {tr("New Note (Global)"), &AppPreferences::newNoteGlobalShortcut},
            {tr("Peek Note"), &AppPreferences::peekNoteShortcut},
            {tr("Fan"), &AppPreferences::fullPictureShortcut},
            {tr("Stack Notes"), &AppPreferences::stackNotesShortcut}};
}

std::optional<QString> ShortcutValidation::fixedShortcutName(const CapturedShortcut &shortcut)
{
    // Key or character is enough, so "b" with command matches Bold even when a keyboard layout
    // puts it on another key. Modifiers must be equal in full: adding Shift to Bold's keys gives
    // no match.
    const QString characters = shortcut.characters.toLower();
    for (const NamedShortcut &fixed : fixedAppShortcuts()) {
        if (fixed.shortcut.modifierRawValue == shortcut.modifierRawValue &&
            (fixed.shortcut.keyCode == shortcut.keyCode || fixed.shortcut.characters == characters))
            return fixed.name;
    }
    return std::nullopt;
}

ShortcutValidation::Outcome ShortcutValidation::validate(const CapturedShortcut &shortcut,
                                                         ShortcutField field,
                                                         const AppPreferences &preferences)
{
    const QString display = shortcut.text();
    // A wholly empty shortcut is stored without a message, which lets a field be emptied. With
    // characters but no key or modifier, it is refused by the next test.
    if (isUnset(shortcut) && shortcut.characters.isEmpty())
        return {std::nullopt, true, std::nullopt, {}};
    if (isUnset(shortcut) || (shortcut.modifierRawValue & usableModifiers) == 0)
        return refusal(tr("A shortcut needs Ctrl, Meta or Alt — %1 would block that key in every "
                          "app.")
                           .arg(display),
                       display);
    if (isReserved(shortcut))
        return refusal(tr("%1 is reserved by the system.").arg(display), display);
    if (const std::optional<QString> fixed = fixedShortcutName(shortcut))
        return refusal(tr("%1 is already used by “%2”, which can't be changed.").arg(display, *fixed),
                       *fixed);

    Outcome outcome{std::nullopt, true, std::nullopt, {}};
    for (const ConfigurableShortcut &other : configurableShortcuts()) {
        // The field being recorded may already hold these keys; without this skip it would be
        // reported as clashing with itself.
        if (other.field == field)
            continue;
        const CapturedShortcut &held = preferences.*other.field;
        if (isUnset(held) || held.keyCode != shortcut.keyCode ||
            held.modifierRawValue != shortcut.modifierRawValue)
            continue;
        // The new shortcut wins and the earlier holder is cleared. The loop stops here, so an
        // outcome names at most one field.
        outcome.clearedField = other.field;
        outcome.message =
            tr("%1 was already used by “%2”. That shortcut has been cleared.").arg(display, other.name);
        outcome.token = other.name;
        break;
    }
    return outcome;
}

std::optional<ShortcutValidation::Collision>
ShortcutValidation::firstFixedShortcutCollision(const AppPreferences &preferences)
{
    for (const ConfigurableShortcut &entry : configurableShortcuts()) {
        const CapturedShortcut &held = preferences.*entry.field;
        if (isUnset(held))
            continue;
        // Reports one collision at a time, in the order of configurableShortcuts. If Fan holds
        // option and command with key 18, the result names Fan and Heading 1.
        if (const std::optional<QString> fixed = fixedShortcutName(held))
            return Collision{entry.name, *fixed, held};
    }
    return std::nullopt;
}

QString ShortcutValidation::collisionMessage(const Collision &collision)
{
    // The multi-argument arg fills the markers in a single pass, so a percent sign inside a
    // shortcut's text or a name is not taken for a marker. Both places of %2 receive the
    // configurable name.
    return tr("%1 is used by “%2” and by “%3”, which can't be changed. Record a different "
              "shortcut for “%2”.")
        .arg(collision.shortcut.text(), collision.configurableName, collision.fixedName);
}
