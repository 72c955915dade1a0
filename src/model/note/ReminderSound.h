#pragma once

#include "model/values/StringEnum.h"

// The sound of a reminder or of a finished countdown or timer; `none` is silence.
enum class ReminderSound { none, bark, meow, moo, drop };

template<> struct EnumTable<ReminderSound>
{
    static constexpr const char *context = "ReminderSound";
    static constexpr EnumCase<ReminderSound> cases[] = {
        {ReminderSound::none, "none", QT_TRANSLATE_NOOP("ReminderSound", "None")},
        {ReminderSound::bark, "bark", QT_TRANSLATE_NOOP("ReminderSound", "Bark")},
        {ReminderSound::meow, "meow", QT_TRANSLATE_NOOP("ReminderSound", "Meow")},
        {ReminderSound::moo, "moo", QT_TRANSLATE_NOOP("ReminderSound", "Moo")},
        {ReminderSound::drop, "drop", QT_TRANSLATE_NOOP("ReminderSound", "Drop")},
    };
    // Retired names ("ping", "boop") and any other unknown name play the drop.
    static constexpr EnumDecode decode = EnumDecode::UnknownGivesFallback;
    static constexpr ReminderSound fallback = ReminderSound::drop;
};
