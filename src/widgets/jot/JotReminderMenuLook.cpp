/*
 * Maps each reminder choice to its symbol, and marks which one is drawn as destructive and which
 * has the divider below it.
 */
#include "widgets/jot/JotReminderMenuLook.h"

namespace JotReminderMenuLook {

QString symbol(JotReminderOption option)
{
    switch (option) {
    case JotReminderOption::in15min:
    case JotReminderOption::in1hour:
        return QStringLiteral("◷");
    case JotReminderOption::tonight:
        return QStringLiteral("☾");
    case JotReminderOption::tomorrowMorning:
        return QStringLiteral("☀");
    case JotReminderOption::pickDateTime:
        return QStringLiteral("▦");
    case JotReminderOption::clear:
        return QStringLiteral("🗑");
    }
    // Reached only by a value that matches no case above; the null string then stands for no
    // symbol.
    return {};
}

bool isDestructive(JotReminderOption option)
{
    return option == JotReminderOption::clear;
}

QColor destructiveColor()
{
    return QColor(0xE5, 0x48, 0x4D);
}

bool hasDividerAfter(JotReminderOption option)
{
    return option == JotReminderOption::tomorrowMorning;
}

} // namespace JotReminderMenuLook
