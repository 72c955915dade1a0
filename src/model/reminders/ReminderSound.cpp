/*
 * Names the reminder sounds and puts them in menu order. Sorting works on the translated names, so
 * the order can differ from one language to another.
 */
#include "model/reminders/ReminderSound.h"

#include <QtCore/QCollator>
#include <QtCore/QLocale>

namespace ReminderSounds {

QString displayName(ReminderSound sound)
{
    return Enums::label(sound);
}

QList<ReminderSound> menuOrder(const QList<ReminderSound> &sounds, const QLocale &locale)
{
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const auto before = [&](ReminderSound a, ReminderSound b) {
        // `none` sorts before every other sound and not before itself, which keeps this a strict
        // order.
        if (a == ReminderSound::none || b == ReminderSound::none)
            return a == ReminderSound::none && b != ReminderSound::none;
        return collator.compare(displayName(a), displayName(b)) < 0;
    };
    // A stable insertion: each sound goes after every one that does not sort after it.
    QList<ReminderSound> ordered;
    ordered.reserve(sounds.size());
    for (const ReminderSound sound : sounds) {
        qsizetype at = ordered.size();
        // Stops at the first neighbour that is equal or smaller, which keeps equal names in their
        // given order. In English, Moo, None, Bark grows as Moo, then None Moo, then None Bark
        // Moo.
        while (at > 0 && before(sound, ordered.at(at - 1)))
            --at;
        ordered.insert(at, sound);
    }
    return ordered;
}

QList<ReminderSound> menuOrder()
{
    return menuOrder(Enums::allCases<ReminderSound>(), QLocale());
}

} // namespace ReminderSounds
