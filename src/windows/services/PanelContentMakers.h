#pragma once

#include <functional>

class NotePopoverHost;
class QUuid;
class QWidget;
class ReminderPanelServices;
struct ReminderPanelRequest;

// What the shell supplies to fill the panels the manager presents (popover/PopoverService.h,
// the reminders' panel content); without one a panel stays empty.
using ContextPopoverContentMaker =
    std::function<void(QWidget &panel, NotePopoverHost &host, const QUuid &noteID,
                       bool opensNoteInfo)>;
// Builds the reminder panel's content inside the panel's window.
using ReminderPanelContentMaker = std::function<void(QWidget &panel, ReminderPanelServices &,
                                                     const ReminderPanelRequest &)>;

// The makers together, as the shell lends them; each one left empty makes no panel.
struct PanelContentMakers
{
    ContextPopoverContentMaker contextPopover;
    ReminderPanelContentMaker reminderPanel;
};
