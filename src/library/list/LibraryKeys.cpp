/*
 * Tells the list's panes whether a key event means "select all" and whether a widget is a text
 * field.
 */
#include "library/list/LibraryKeys.h"

#include "platform/input/ShortcutKeyCharacter.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTextEdit>

namespace LibraryKeys {

bool isSelectAll(const QKeyEvent &event)
{
    // Masking leaves out other modifiers, such as the keypad flag, which therefore don't spoil the
    // match.
    constexpr Qt::KeyboardModifiers held =
        Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier;
    if ((event.modifiers() & held) != Qt::ControlModifier)
        return false;
    const std::optional<QChar> character = KeyCodeMap::shortcutKeyCharacter(event);
    // The event's own text is only a fallback for keys without a shortcut character.
    const QString typed = character ? QString(*character) : event.text().toLower();
    return typed == u"a";
}

bool isTextEditor(const QWidget *widget)
{
    // qobject_cast accepts subclasses and gives null for a null widget, so null yields false.
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QTextEdit *>(widget) ||
           qobject_cast<const QPlainTextEdit *>(widget);
}

} // namespace LibraryKeys
