#pragma once

#include "model/values/StringEnum.h"

#include <QtCore/QList>

class QLocale;

// The sound of a reminder, or of a finished countdown or focus timer; `none` is silence. The
// drop is shown as "Marimba", the sound it plays.
enum class ReminderSound { none, bark, meow, moo, drop };

template<> struct EnumTable<ReminderSound>
{
    static constexpr const char *context = "ReminderSound";
    static constexpr EnumCase<ReminderSound> cases[] = {
        {ReminderSound::none, "none", QT_TRANSLATE_NOOP("ReminderSound", "None")},
        {ReminderSound::bark, "bark", QT_TRANSLATE_NOOP("ReminderSound", "Bark")},
        {ReminderSound::meow, "meow", QT_TRANSLATE_NOOP("ReminderSound", "Meow")},
        {ReminderSound::moo, "moo", QT_TRANSLATE_NOOP("ReminderSound", "Moo")},
        {ReminderSound::drop, "drop", QT_TRANSLATE_NOOP("ReminderSound", "Marimba")},
    };
    // Retired names ("ping", "boop") and any other unknown name play the drop; a value that is
    // not text is unreadable.
    static constexpr EnumDecode decode = EnumDecode::UnknownGivesFallback;
    static constexpr ReminderSound fallback = ReminderSound::drop;
};

namespace ReminderSounds {

// "None", "Bark", "Meow", "Moo", "Marimba", translated.
QString displayName(ReminderSound sound);
// The order sound menus list them in: none first, the others by their display names compared
// case-insensitively in the locale; equal names keep their given order.
QList<ReminderSound> menuOrder(const QList<ReminderSound> &sounds, const QLocale &locale);
// Every sound in menu order for the current locale.
QList<ReminderSound> menuOrder();

} // namespace ReminderSounds
