/*
 * Captures the state a card preview depends on as plain values that can be compared later. Note
 * fields and two preferences enter the same stamp, so switching dark mode changes every note's
 * stamp even though no note was edited.
 */
#include "library/view/LibraryViewState.h"

#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"

qint64 LibraryViewState::floatingObjectCount(const NoteRecord &note)
{
    return note.floatingObjectCount();
}

CardPreviewRefreshStamp LibraryViewState::cardPreviewRefreshStamp(const NoteRecord &note,
                                                                  const AppPreferences &preferences)
{
    // Reminders and floating objects enter only as counts, so replacing one with another shows up
    // only if a different field, such as the modification time, changes too.
    return {
        .id = note.id,
        .modifiedAt = note.modifiedAt,
        .previewGeneratedAt = note.previewGeneratedAt,
        .isLocked = note.isLocked,
        .isDarkMode = preferences.isDarkMode,
        .isTitleDividerHidden = preferences.notesWithHiddenTitleDividers.contains(note.id),
        .reminderCount = note.reminders.size(),
        .floatingObjectCount = floatingObjectCount(note),
    };
}

QHash<QUuid, CardPreviewRefreshStamp>
LibraryViewState::cardPreviewRefreshStamps(const QList<NoteRecord> &notes,
                                           const AppPreferences &preferences)
{
    QHash<QUuid, CardPreviewRefreshStamp> stamps;
    stamps.reserve(notes.size());
    for (const NoteRecord &note : notes)
        stamps.insert(note.id, cardPreviewRefreshStamp(note, preferences)); // a later twin wins
    return stamps;
}
