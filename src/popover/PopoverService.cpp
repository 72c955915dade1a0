#include "popover/PopoverService.h"

#include "popover/NoteContextPopover.h"

#include <QtWidgets/QBoxLayout>

void PopoverService::fillContextPopover(QWidget &panel, NotePopoverHost &host,
                                        const QUuid &noteID, bool opensNoteInfo)
{
    auto *layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(0, 0, 0, 0);
    // The panel's height follows the face through the popover's own resize, not the layout.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(new NoteContextPopover(host, noteID, opensNoteInfo, &panel), 0,
                      Qt::AlignTop);
}
