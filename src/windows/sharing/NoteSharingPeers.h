#pragma once

#include <QtCore/QString>
#include <QtCore/QUuid>

class QWidget;
struct NoteRecord;

// What sharing a note's text asks of the window manager's other features: its lock and its
// open popover. NoteWindowManager implements it.
class NoteSharingPeers
{
public:
    virtual bool isNoteSealed(const NoteRecord &record) const = 0;
    // The note's open context popover; none while it has none.
    virtual QWidget *contextPopoverPanel(const QUuid &noteID) const = 0;

protected:
    ~NoteSharingPeers() = default;
};
