#pragma once

class MirvoTextView;

// The editor bridge's handshake with a note text view, without its class.

// Whether the text changed since the bridge last wrote it to the note.
bool hasUnsyncedContent(const MirvoTextView &view);
// Writes what the bridge holds back now, when it lent the view a way to.
void flushPendingEditorPersistence(MirvoTextView &view);
// Tells the editor bridge the document changed outside an edit of its own.
void notifyMutationObserver(MirvoTextView &view);
// A content change made outside the view's commands (MirvoTextView::didChangeText).
void didChangeText(MirvoTextView &view);
