#pragma once

#include "windows/sharing/NoteCopyFailure.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <expected>
#include <functional>

class QClipboard;
class QWidget;
struct NoteRecord;

// What sharing a note's text asks of the window manager's other features: its edits
// committed, its lock, its open popover and the clipboard's writer. NoteWindowManager
// implements it.
class NoteSharingPeers
{
public:
    virtual bool commitPendingEdits(const QUuid &noteID) = 0;
    virtual bool isNoteSealed(const NoteRecord &record) const = 0;
    // The note's open context popover; none while it has none.
    virtual QWidget *contextPopoverPanel(const QUuid &noteID) const = 0;
    virtual void copyNoteTextToPasteboard(
        QClipboard &clipboard, const std::function<void(NoteCopyFailure)> &onFailure,
        const std::function<std::expected<QString, NoteCopyFailure>()> &producer) = 0;

protected:
    ~NoteSharingPeers() = default;
};
