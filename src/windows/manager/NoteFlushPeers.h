#pragma once

#include <QtCore/QList>
#include <QtCore/QUuid>

// What the flush still asks of the window manager's other features: the edits of a note's
// objects ended, the open context popovers and how the program was left recorded.
// NoteWindowManager implements it.
class NoteFlushPeers
{
public:
    virtual void finishFloatingObjectEdits(const QUuid &noteID, bool ending,
                                           bool endLabelEditors) = 0;
    // Every note with an entry in the context popover registry, its panel gone or not.
    virtual QList<QUuid> contextPopoverNoteIDs() const = 0;
    virtual void saveLaunchVisibility() = 0;

protected:
    ~NoteFlushPeers() = default;
};
