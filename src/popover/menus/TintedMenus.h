#pragma once

#include <QtCore/QString>
#include <functional>
#include <optional>

class QColor;
class QMenu;
class QWidget;
class QWidgetAction;
class Scheduler;

// The popover's pop-up menus (record, heading, list style, table, shape, emoji, export): built
// anew each time from TintedMenuItemView rows, every row as wide as the widest, shown at the
// pointer without blocking (popup, never exec) and deleted once closed.
namespace TintedMenus {

// The rows' highlight: the note's accent hex as it is, mid grey when it is not six hex digits,
// the desktop's accent colour without a note.
QColor menuTint(const std::optional<QString> &noteAccentHex);

QMenu *createMenu(QWidget *parent);

// Adds a row titled `title` (shown as written; "&" in a note, folder or file name stays a
// character) with the named symbol, or none when `symbolName` is empty. A click acts 0.045 s
// later, after the menu has closed; the keyboard's choice acts on the next turn.
QWidgetAction *makeTintedMenuItem(QMenu &menu, const QString &title, const QString &symbolName,
                                  const QColor &tint, std::function<void()> action,
                                  Scheduler &scheduler);

// Gives every tinted row of the menu the width of the widest; other items are left alone.
void equalizeTintedMenuWidths(QMenu &menu);

// Shows the menu at the pointer, where the click that opened it happened.
void popUpAtPointer(QMenu &menu);

} // namespace TintedMenus
