#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>

// What the flush still asks of the window manager's other features: the edits of a note's
// objects ended and the open context popovers. NoteWindowManager implements it.
class NoteFlushPeers
{
public:
    virtual void finishFloatingObjectEdits(const QUuid &noteID, bool ending,
                                           bool endLabelEditors) = 0;
    // Every note with an entry in the context popover registry, its panel gone or not.
    virtual QList<QUuid> contextPopoverNoteIDs() const = 0;

protected:
    ~NoteFlushPeers() = default;
};
