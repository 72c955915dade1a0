#pragma once

#include "model/appearance/AppearanceEnums.h"
#include "model/preferences/CloseButtonXStyle.h"

#include <QtCore/QList>
#include <QtCore/QUuid>
#include <optional>

struct AppPreferences;
struct DeletedNotePresentation;
struct NoteRecord;

// The per-note title and close-button choices, kept in the preferences as lists of note
// identifiers and one map rather than in the records. Each setter answers whether the
// preferences changed. `note` is the record when the note exists.
namespace NoteTitleOptions {

// Appends the identifier when absent, or removes every occurrence.
bool setMember(QList<QUuid> &list, const QUuid &id, bool member);
// Removes every occurrence, then appends a member: it ends up last, once.
void placeMember(QList<QUuid> &list, const QUuid &id, bool member);

TitleAlignment alignment(const AppPreferences &preferences, const QUuid &id);
bool setAlignment(AppPreferences &preferences, const QUuid &id, TitleAlignment alignment);

// A theme with a multi-colour palette and no custom colours always draws a rainbow title;
// otherwise the note's own choice counts.
bool usesRainbowTitle(const AppPreferences &preferences, const QUuid &id, const NoteRecord *note);

// The global style, or the style of the note's theme while the global one is classic.
CloseButtonXStyle defaultCloseButtonStyle(const AppPreferences &preferences,
                                          const NoteRecord *note);
// The note's own style, when it has one.
std::optional<CloseButtonXStyle> ownCloseButtonStyle(const AppPreferences &preferences,
                                                     const QUuid &id);
// The style the note's close button draws: its own, else the default.
CloseButtonXStyle closeButtonStyle(const AppPreferences &preferences, const QUuid &id,
                                   const NoteRecord *note);
// Choosing the default (or nothing) removes the note's own entry, so it follows later
// changes of the global style or its colour.
bool setCloseButtonStyle(AppPreferences &preferences, const QUuid &id, const NoteRecord *note,
                         const std::optional<CloseButtonXStyle> &style);

// Drops a note from every per-note list, the close-button map and every saved note order.
bool forgetNote(AppPreferences &preferences, const QUuid &id);
// Puts back what Recently Deleted kept for a restored note.
void applyPresentation(AppPreferences &preferences, const QUuid &id,
                       const DeletedNotePresentation &presentation);

} // namespace NoteTitleOptions
