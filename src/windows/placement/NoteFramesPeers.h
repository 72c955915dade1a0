#pragma once

#include "windows/services/StackMemberPlacement.h"

#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

class NoteWindow;

// What the frame bookkeeping still asks of the window manager: a note's place in its stack, the
// collapsed notes and a window's size limits. NoteWindowManager implements it.
class NoteFramesPeers
{
public:
    virtual std::optional<StackMemberPlacement> stackPlacement(const QUuid &noteID) const = 0;
    virtual bool isNoteCollapsed(const QUuid &noteID) const = 0;
    virtual const QSet<QUuid> &collapsedNotes() const = 0;
    virtual void setCollapsedNoteIDs(const QSet<QUuid> &noteIDs) = 0;
    virtual void applyNoteWindowSizeLimits(NoteWindow &window) = 0;

protected:
    ~NoteFramesPeers() = default;
};
