#pragma once

#include <QtCore/QUuid>
#include <optional>

class MirvoTextView;
class NoteWindow;
class NoteWindowManager;

// The note a text view's window shows and the manager that holds it, for the title strip's
// steps that reach past the view: each is absent outside a note window.
struct EmbeddedTitleNoteLookup
{
    NoteWindow *window = nullptr;
    NoteWindowManager *manager = nullptr;
    std::optional<QUuid> noteID;

    static EmbeddedTitleNoteLookup of(const MirvoTextView &view);
    // A note window with a note and a live manager.
    bool isComplete() const { return window && manager && noteID; }
};
