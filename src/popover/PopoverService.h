#pragma once

class NotePopoverHost;
class QUuid;
class QWidget;

// The note context popover as the rest of the program reaches it.
namespace PopoverService {

// Fills the panel the window manager presents for the note with the popover's content (a
// NoteContextPopover); the manager hands this to its panels as its ContextPopoverContentMaker.
void fillContextPopover(QWidget &panel, NotePopoverHost &host, const QUuid &noteID,
                        bool opensNoteInfo);

} // namespace PopoverService
