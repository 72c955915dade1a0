#pragma once

struct NoteRecord;
struct NoteReminder;

// Whether what a reminder points at is still in its note: its text anchor among the note's
// anchor positions, or its object (or checklist item) among the note's objects. A reminder on
// the whole note always is, and so is any reminder of a locked note, whose content is sealed.
// A reminder whose anchor went neither fires nor is announced, and stays in the note.
bool reminderAnchorStillExists(const NoteReminder &reminder, const NoteRecord &note);
