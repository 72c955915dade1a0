#include "popover/NoteContextPopover.h"

#include "popover/actions/CloseAndHoldGroup.h"
#include "popover/actions/NoteActionsBlock.h"
#include "popover/actions/PopoverRowButton.h"
#include "popover/actions/WindowBehaviourSection.h"
#include "popover/header/PopoverHeaderRow.h"
#include "popover/colour/NoteColourRow.h"
#include "popover/format/FontSection.h"
#include "popover/format/OpacitySection.h"
#include "popover/shell/PopoverButtonRows.h"
#include "popover/shell/PopoverSnapshot.h"
#include "windows/services/NotePopoverHost.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QMenu>

namespace {

using Row = PopoverButtonRows::Row;

std::function<QString(const PopoverSnapshot &)> fixed(const QString &title)
{
    return [title](const PopoverSnapshot &) { return title; };
}

} // namespace

// The sections each slot holds. The insert rows, and Collapse beside the colour row, are plain
// rows until their own sections replace them here.
void NoteContextPopover::buildSections()
{
    NotePopoverHost &host = m_host;
    const QUuid id = m_noteID;
    const auto dismiss = [&host, id] { host.dismissPopover(id); };

    setSection(Slot::header, new PopoverHeaderRow(host, id));

    auto *colours = new PopoverButtonRows;
    auto *colourRow = new NoteColourRow(host, id, host.selectedShapeID(id), colours);
    colours->layout()->addWidget(colourRow);
    connect(this, &NoteContextPopover::refreshed, colourRow, [this, colourRow] {
        if (const PopoverSnapshot now = snapshot(); now.note)
            colourRow->refresh(now);
    });
    colours->addRow({fixed(tr("Collapse")), [&host, id] { host.toggleCollapse(id); }});
    setSection(Slot::colour, colours);
    setSection(Slot::opacity, new OpacitySection(host, id));
    setSection(Slot::font, new FontSection(host, id, host.scheduler()));

    auto *insert = new PopoverButtonRows;
    QMenu *insertMenu = host.makeInsertMenu(id, insert);
    insert->addMenuRow(insertMenu->title(), insertMenu, dismiss);
    insert->addRow({fixed(tr("Insert Text Box")), [&host, id] { host.insertTextBox(id); }});
    insert->addRow({fixed(tr("Insert Checklist")), [&host, id] { host.insertChecklist(id); }});
    insert->addRow({fixed(tr("Insert Divider")), [&host, id] { host.insertDivider(id); }});
    setSection(Slot::insert, insert);

    auto *behaviour = new WindowBehaviourSection(host, host.scheduler());
    connect(behaviour, &WindowBehaviourSection::noteInfoRequested, this,
            &NoteContextPopover::showNoteInfo);
    setSection(Slot::windowBehaviour, behaviour);
    setSection(Slot::actions, new NoteActionsBlock(host, host.scheduler()));
    setSection(Slot::closeAndHold, new CloseAndHoldGroup(host, host.scheduler()));
}
