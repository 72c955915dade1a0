#pragma once

#include "windows/services/StackMemberPlacement.h"

#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <optional>

class NoteWindow;
struct Rect;

// What the frame bookkeeping still asks of the window manager: a note's place in its stack, the
// collapsed notes, a window's size limits and what the displays remember of each note.
// NoteWindowManager implements it.
class NoteFramesPeers
{
public:
    virtual std::optional<StackMemberPlacement> stackPlacement(const QUuid &noteID) const = 0;
    virtual bool isNoteCollapsed(const QUuid &noteID) const = 0;
    virtual const QSet<QUuid> &collapsedNotes() const = 0;
    virtual void setCollapsedNoteIDs(const QSet<QUuid> &noteIDs) = 0;
    virtual void applyNoteWindowSizeLimits(NoteWindow &window) = 0;
    // While the displays change, frames are the system's and go unrecorded.
    virtual bool isFrameChangeTheSystems(const Rect &frame) = 0;
    virtual void rememberNoteGeometry(const QUuid &noteID, const Rect &frame) = 0;
    virtual void recordHomeDisplay(const QUuid &noteID, const Rect &frame) = 0;

protected:
    ~NoteFramesPeers() = default;
};
