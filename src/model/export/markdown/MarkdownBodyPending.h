#pragma once

// Stand-ins until the Markdown export driver and the reminder rules arrive: the driver
// defines MarkdownBodyORC, and the reminder model gives a recurrence its "Repeats …" text.

#include "model/note/NoteReminderRecurrence.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <optional>

// One entry per U+FFFC of the note's inline Markdown, in text order.
struct MarkdownBodyORC
{
    enum class Kind { image, file, tally, rating, other };

    Kind kind = Kind::other;
    std::optional<QString> filename; // image (absent: not exported) and file
    QString display;                 // tally and rating

    static MarkdownBodyORC image(std::optional<QString> filename)
    {
        return {Kind::image, std::move(filename), {}};
    }
    static MarkdownBodyORC file(QString filename) { return {Kind::file, std::move(filename), {}}; }
    static MarkdownBodyORC tally(QString display) { return {Kind::tally, {}, std::move(display)}; }
    static MarkdownBodyORC rating(QString display) { return {Kind::rating, {}, std::move(display)}; }
    static MarkdownBodyORC other() { return {}; }
};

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
