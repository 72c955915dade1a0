#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>

struct NoteRecord;

// What sharing a note's text asks of the window manager's other features: its lock.
// NoteWindowManager implements it.
class NoteSharingPeers
{
public:
    virtual bool isNoteSealed(const NoteRecord &record) const = 0;

protected:
    ~NoteSharingPeers() = default;
};
