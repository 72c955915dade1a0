#include "popover/NoteContextPopover.h"

#include "popover/actions/CloseAndHoldGroup.h"
#include "popover/actions/NoteActionsBlock.h"
#include "popover/actions/PopoverRowButton.h"
#include "popover/actions/WindowBehaviourSection.h"
#include "popover/colour/NoteColourRow.h"
#include "popover/shell/PopoverButtonRows.h"
#include "popover/shell/PopoverHeaderRow.h"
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

// The sections each slot holds. The insert rows, and the quick actions beside the colour row,
// are plain rows until their own sections replace them here.
void NoteContextPopover::buildSections()
{
    NotePopoverHost &host = m_host;
    const QUuid id = m_noteID;
    const auto dismiss = [&host, id] { host.dismissPopover(id); };

    setSection(Slot::header, new PopoverHeaderRow(host.store(), id));

    auto *colours = new PopoverButtonRows;
    auto *colourRow = new NoteColourRow(host, id, host.selectedShapeID(id), colours);
    colours->layout()->addWidget(colourRow);
    connect(this, &NoteContextPopover::refreshed, colourRow, [this, colourRow] {
        if (const PopoverSnapshot now = snapshot(); now.note)
            colourRow->refresh(now);
    });
    // The quick actions that have no section yet.
    colours->addRow({fixed(tr("Collapse")), [&host, id] { host.toggleCollapse(id); }});
    colours->addRow({[](const PopoverSnapshot &now) { return now.voiceRecordingTitle; },
                     [&host, id] { host.toggleVoiceRecording(id); }});
    colours->addRow({[this](const PopoverSnapshot &now) {
                         return now.note->isLocked ? tr("Remove Lock") : tr("Lock Note…");
                     },
                     [&host, id] { host.lockOrUnlock(id); }, PopoverButtonRows::Order::closeFirst,
                     {},
                     [](const PopoverSnapshot &now) {
                         return now.note->isLocked || now.offersLocking;
                     }});
    setSection(Slot::colour, colours);

    auto *insert = new PopoverButtonRows;
    QMenu *insertMenu = host.makeInsertMenu(id, insert);
    insert->addMenuRow(insertMenu->title(), insertMenu, dismiss);
    insert->addRow({fixed(tr("Insert Text Box")), [&host, id] { host.insertTextBox(id); }});
    insert->addRow({fixed(tr("Insert Checklist")), [&host, id] { host.insertChecklist(id); }});
    insert->addRow({fixed(tr("Insert Divider")), [&host, id] { host.insertDivider(id); }});
    setSection(Slot::insert, insert);

    auto *behaviour = new WindowBehaviourSection(host, host.scheduler());
    // The Note Info face is not built yet.
    behaviour->noteInfoRow()->setEnabled(false);
    setSection(Slot::windowBehaviour, behaviour);
    setSection(Slot::actions, new NoteActionsBlock(host, host.scheduler()));
    setSection(Slot::closeAndHold, new CloseAndHoldGroup(host, host.scheduler()));
}
