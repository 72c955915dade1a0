#pragma once

#include "model/values/Date.h"

#include <QtCore/QUuid>
#include <functional>
#include <optional>

class MirvoTextView;
class NoteStore;
struct NoteRecord;

// Writes what a note's text view shows into the note's record at once, when the view changed
// since its text was last written: the text, its rich text, the reminder anchors and keywords
// in it. An edit that ends where it started reaches no store, so it marks nothing dirty for
// saving, search or sync. Main thread only.
namespace EditorContentFlush {

// True when there was nothing to write or the write succeeded; false when the store lacks the
// note or the rich text could not be serialised, leaving the view unsynced for a later try.
// `editor` finds the note's text view, none for a note without one; it is asked again after
// the write, which may have rebuilt the views.
bool flushEditorContent(NoteStore &store, const QUuid &noteID,
                        const std::function<MirvoTextView *()> &editor, Date now);

// The stored record with its text fields as the editor has them; the record unchanged for an
// editor that holds nothing of the user's; none when the rich text cannot be serialised.
std::optional<NoteRecord> editorContentSnapshot(const NoteRecord &stored,
                                                const MirvoTextView *editor, Date now);
// The mutation handed to the store: the snapshot's text fields into the record, and the list
// flags cleared once their last line is gone (never set here).
void applyEditorContent(NoteRecord &record, const NoteRecord &snapshot);

} // namespace EditorContentFlush
