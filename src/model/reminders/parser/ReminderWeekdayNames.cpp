/*
 * Reads a language's weekday names from ICU in two widths and flattens them into one lower-case
 * list, which the weekday forms later split in half again.
 */
#include "model/reminders/parser/ReminderWeekdayNames.h"

#include "model/values/IcuDateFormats.h"

#include <unicode/dtfmtsym.h>

namespace ReminderWeekdayNames {

QStringList fullThenShort(const QString &languageCode)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(languageCode.toLatin1().constData());
    const icu::DateFormatSymbols symbols(locale, status);
    // A failed load gives an empty list, and the weekday forms then rest on the aliases and
    // English names alone.
    if (U_FAILURE(status))
        return {};
    QStringList names;
    for (const auto width : {icu::DateFormatSymbols::WIDE, icu::DateFormatSymbols::ABBREVIATED}) {
        int32_t count = 0;
        const icu::UnicodeString *days =
            symbols.getWeekdays(count, icu::DateFormatSymbols::FORMAT, width);
        // ICU's list starts with an empty entry; Sunday is at 1.
        for (int32_t i = 1; i < count && i <= 7; ++i) {
            QString name = IcuDateFormats::fromIcuText(days[i]).toLower();
            if (name.endsWith(u'.'))
                name.chop(1);
            // An empty name is appended too, so a short name stays half a list after its full
            // name.
            names.append(name);
        }
    }
    return names;
}

} // namespace ReminderWeekdayNames
