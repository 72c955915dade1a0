#pragma once

#include <QtCore/QSet>
#include <QtCore/QUuid>

// What Hide All Notes and Show Hidden Notes still ask of the window manager: the notes, stacks
// and bubbles the user hid, the notes ordered out for the Full Picture, and the trim of what
// hidden windows hold. NoteWindowManager implements it.
class HiddenNotesPeers
{
public:
    virtual QSet<QUuid> &userHiddenNotes() = 0;
    virtual QSet<QUuid> &userHiddenStacks() = 0;
    virtual QSet<QUuid> &userHiddenBubbleNotes() = 0;
    // The note is no longer ordered out for the Full Picture; true when it was.
    virtual bool takeOrderedOutForFullPicture(const QUuid &noteID) = 0;
    virtual void trimBackgroundResources(bool unloadHiddenEditors) = 0;

protected:
    ~HiddenNotesPeers() = default;
};
