/*
 * Maps a toolbar icon and the note's current state to a symbol, tint and tooltip. Favorite, lock
 * and reminders read the note record, while the microphone reads only the passed recording and
 * dictation flags. Folder and new note look the same in every state.
 */
#include "model/popover/QuickActionLooks.h"

#include "model/appearance/SystemColors.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/TranslationContext.h"

#include <algorithm>

namespace QuickActionLooks {

namespace {

QString plain(const char *text)
{
    return QString::fromUtf8(text);
}

constexpr TranslationContext translated("QuickActionLooks");

Look remindersLook(const NoteRecord &note)
{
    // Tested before any_of, which is false for an empty list and would show a note without
    // reminders as silenced.
    if (note.reminders.isEmpty())
        return {QStringLiteral("alarm"), std::nullopt, translated("Add Reminder")};
    // One enabled reminder is enough: with two disabled and one enabled the alarm is filled and
    // orange.
    if (std::any_of(note.reminders.cbegin(), note.reminders.cend(),
                    [](const NoteReminder &reminder) { return reminder.isEnabled; }))
        return {QStringLiteral("alarm.fill"), orange(), translated("Active Reminders")};
    return {QStringLiteral("zzz"), red(), translated("Reminders Silenced")};
}

} // namespace

Rgb orange()
{
    return SystemColors::systemOrange;
}

Rgb red()
{
    return Rgb::fromBytes(255, 59, 48);
}

Rgb blue()
{
    return Rgb::fromBytes(0, 122, 255);
}

Look look(NoteToolbarIcon icon, const NoteRecord &note, NoteState state)
{
    switch (icon) {
    case NoteToolbarIcon::Favorite:
        return note.isPinned ? Look{QStringLiteral("star.fill"), orange(), plain("Unfavorite")}
                             : Look{QStringLiteral("star"), std::nullopt, plain("Favorite")};
    // With both flags set the recording look is returned, so the order of the two tests matters.
    case NoteToolbarIcon::Mic:
        // A recording outranks a dictation.
        if (state.recordingHere)
            return {QStringLiteral("stop.circle.fill"), red(), plain("Stop Recording")};
        if (state.dictatingHere)
            return {QStringLiteral("stop.circle.fill"), blue(), plain("Stop Dictation")};
        return {QStringLiteral("mic"), std::nullopt, plain("Record Audio or Dictate to Note")};
    case NoteToolbarIcon::Reminders:
        return remindersLook(note);
    case NoteToolbarIcon::Lock:
        return note.isLocked ? Look{QStringLiteral("lock.fill"), orange(), plain("Remove Lock")}
                             : Look{QStringLiteral("lock"), std::nullopt, plain("Lock Note")};
    case NoteToolbarIcon::Folder:
        return {QStringLiteral("folder"), std::nullopt, plain("Add to Folder")};
    case NoteToolbarIcon::NewNote:
        return {QStringLiteral("plus"), std::nullopt, plain("New Note")};
    }
    // Reached only by a value outside the listed icons, which gets empty texts and no tint.
    return {};
}

} // namespace QuickActionLooks
