#pragma once

// Stand-ins until the Markdown export driver, the object sections and the reminder rules
// arrive: the driver defines MarkdownBodyORC, the object sections write the per-kind
// sections, and the reminder model gives a recurrence its "Repeats …" text.

#include "model/export/markdown/MarkdownBodyORC.h"
#include "model/note/NoteReminderRecurrence.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <optional>

struct MarkdownBodyState;
struct NoteRecord;

// The sections of code blocks and floating objects, between the inline checklists and the
// footnotes; they add to the state's lines and referenced names.
inline constexpr bool markdownObjectSectionsArePending = true;
inline void appendMarkdownObjectSections(MarkdownBodyState &, const NoteRecord &) {}

inline QString repeatsText(const NoteReminderRecurrence &recurrence)
{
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
    case NoteReminderRecurrence::Kind::weekdays:
        break;
    }
    return QCoreApplication::translate("MarkdownExport", "Repeats weekly");
}
