#pragma once

#include "model/reminders/JotReminderOption.h"

#include <QtGui/QColor>
#include <QtCore/QString>

// What the jot bar's reminder menu and the slash command's share: the width, row height and
// corner radius, the symbol before each choice, the red of "Clear reminder", and the divider
// that sets the four quick times apart from the other two.
namespace JotReminderMenuLook {

inline constexpr double width = 232.05;
inline constexpr double rowHeight = 41.055;
inline constexpr double cornerRadius = 14.28;
inline constexpr double verticalPadding = 5.355;
inline constexpr double dividerHeight = 7.14;
inline constexpr double dividerInset = 8.925;

QString symbol(JotReminderOption option);
bool isDestructive(JotReminderOption option);
QColor destructiveColor();
// The divider follows "Tomorrow morning".
bool hasDividerAfter(JotReminderOption option);

} // namespace JotReminderMenuLook
