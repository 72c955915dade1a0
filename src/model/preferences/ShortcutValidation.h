#pragma once

#include "model/preferences/AppPreferences.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

// The rule every recorded shortcut of the Shortcuts tab passes before it is stored: a shortcut
// needs Ctrl, Meta or Alt; Ctrl+Space, Ctrl+Tab and Ctrl+Q belong to the desktop; the editor's
// eight formatting keys cannot be taken; and a clash with another of the five configurable
// shortcuts clears that one. Pure: it reads a preferences record and says what to write.
namespace ShortcutValidation {

using ShortcutField = CapturedShortcut AppPreferences::*;

struct NamedShortcut
{
    QString name;
    CapturedShortcut shortcut;
};
struct ConfigurableShortcut
{
    QString name;
    ShortcutField field;
};

// The editor's formatting shortcuts, in their fixed order.
const QList<NamedShortcut> &fixedAppShortcuts();
// The Shortcuts tab's five fields, in the order clashes are looked for.
QList<ConfigurableShortcut> configurableShortcuts();
// The stored key numbers of Space, Tab and Q.
inline constexpr quint16 reservedCommandKeyCodes[] = {49, 48, 12};

// The first fixed entry with exactly these modifiers and this key or these characters.
std::optional<QString> fixedShortcutName(const CapturedShortcut &shortcut);

struct Outcome
{
    // Written first: the other field that held the same keys, now cleared.
    std::optional<ShortcutField> clearedField;
    bool stores = false;
    std::optional<QString> message;
    QString token; // a message is taken down after four seconds if it still holds this
};
Outcome validate(const CapturedShortcut &shortcut, ShortcutField field,
                 const AppPreferences &preferences);

struct Collision
{
    QString configurableName;
    QString fixedName;
    CapturedShortcut shortcut;
};
// A stored configurable shortcut that a formatting key already uses.
std::optional<Collision> firstFixedShortcutCollision(const AppPreferences &preferences);
QString collisionMessage(const Collision &collision);

} // namespace ShortcutValidation
