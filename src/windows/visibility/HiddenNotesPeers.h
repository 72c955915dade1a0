#pragma once

#include <QtCore/QSet>
#include <QtCore/QUuid>

// What Hide All Notes and Show Hidden Notes still ask of the window manager: the notes, stacks
// and bubbles the user hid, and the notes ordered out for the Full Picture. NoteWindowManager
// implements it.
class HiddenNotesPeers
{
public:
    virtual QSet<QUuid> &userHiddenNotes() = 0;
    virtual QSet<QUuid> &userHiddenStacks() = 0;
    virtual QSet<QUuid> &userHiddenBubbleNotes() = 0;
    // The note is no longer ordered out for the Full Picture; true when it was.
    virtual bool takeOrderedOutForFullPicture(const QUuid &noteID) = 0;

protected:
    ~HiddenNotesPeers() = default;
};
