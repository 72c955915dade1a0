/*
 * Words a reminder's recurrence as a translated sentence for the export.
 */
#pragma once

// Stand-in until the reminder rules arrive: the reminder model gives a recurrence its
// "Repeats …" text.

#include "model/note/NoteReminderRecurrence.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>

inline QString repeatsText(const NoteReminderRecurrence &recurrence)
{
    // The translation comes before arg(), so a translator may move %1. Untranslated, an interval
    // of 3 with hours gives "Repeats every 3 hours".
    const auto every = [&](const char *text) {
        return QCoreApplication::translate("MarkdownExport", text).arg(recurrence.interval);
    };
    switch (recurrence.kind) {
    case NoteReminderRecurrence::Kind::minutes:
        return every("Repeats every %1 minutes");
    case NoteReminderRecurrence::Kind::hours:
        return every("Repeats every %1 hours");
    case NoteReminderRecurrence::Kind::days:
        return every("Repeats every %1 days");
    // Leaves the switch for the weekly text, which does not use the interval.
    case NoteReminderRecurrence::Kind::weekdays:
        break;
    }
    return QCoreApplication::translate("MarkdownExport", "Repeats weekly");
}
