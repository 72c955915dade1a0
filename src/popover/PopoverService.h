#pragma once

#include <functional>

class DeviceOwnerAuthentication;
class NotePopoverHost;
class QColor;
class QUuid;
class QWidget;

// The note context popover as the rest of the program reaches it.
namespace PopoverService {

// Fills the panel the window manager presents for the note with the popover's content (a
// NoteContextPopover); the manager hands this to its panels as its ContextPopoverContentMaker.
void fillContextPopover(QWidget &panel, NotePopoverHost &host, const QUuid &noteID,
                        bool opensNoteInfo);

// The gate the library shows in place of its Locked section (a LockedSectionGate):
// `authenticatedChanged` hears each change of whether the owner has authenticated.
QWidget *makeLockedSectionGate(const QColor &accent, DeviceOwnerAuthentication &authentication,
                               std::function<void(bool authenticated)> authenticatedChanged,
                               QWidget *parent = nullptr);
// Opens or closes a gate made by makeLockedSectionGate; nothing for any other widget.
void setLockedSectionGateAuthenticated(QWidget &gate, bool authenticated);

} // namespace PopoverService
