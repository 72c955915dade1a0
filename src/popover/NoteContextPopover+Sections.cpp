/*
 * Creates the sections and hands each to its slot through setSection(). It runs once, from the
 * constructor, after buildFace() has made the holders that setSection() looks up. Later changes
 * reach the sections through refresh(), not by building them again.
 */
#include "popover/NoteContextPopover.h"

#include "popover/actions/CloseAndHoldGroup.h"
#include "popover/actions/NoteActionsBlock.h"
#include "popover/actions/PopoverRowButton.h"
#include "popover/actions/WindowBehaviourSection.h"
#include "popover/colour/NoteColourRow.h"
#include "popover/format/FontSection.h"
#include "popover/format/OpacitySection.h"
#include "popover/header/PopoverHeaderRow.h"
#include "popover/insert/InsertCarousel.h"
#include "popover/shell/PopoverButtonRows.h"
#include "popover/shell/PopoverSnapshot.h"
#include "windows/services/NotePopoverHost.h"

#include <QtWidgets/QBoxLayout>

namespace {

// Gives an unchanging title the form of a function of the snapshot, as the rows take it. The title
// is captured by copy, so a temporary from tr() may be passed.
std::function<QString(const PopoverSnapshot &)> fixed(const QString &title)
{
    return [title](const PopoverSnapshot &) { return title; };
}

} // namespace

// The sections each slot holds. Collapse, beside the colour row, is a plain row until its own
// section replaces it here.
void NoteContextPopover::buildSections()
{
    NotePopoverHost &host = m_host;
    const QUuid id = m_noteID;

    setSection(Slot::header, new PopoverHeaderRow(host, id));

    auto *colours = new PopoverButtonRows;
    colours->addSection(new NoteColourRow(host, id, host.selectedShapeID(id)));
    // The row's action keeps a reference to the host and its own copy of the note's id, so the
    // host must outlive the row.
    colours->addRow({fixed(tr("Collapse")), [&host, id] { host.toggleCollapse(id); }});
    setSection(Slot::colour, colours);
    setSection(Slot::opacity, new OpacitySection(host, id));
    setSection(Slot::font, new FontSection(host, id, host.scheduler()));

    setSection(Slot::insert, new InsertCarousel(host, id));

    auto *behaviour = new WindowBehaviourSection(host, host.scheduler());
    // The section only signals the request; the popover computes the data and switches the face.
    connect(behaviour, &WindowBehaviourSection::noteInfoRequested, this,
            &NoteContextPopover::showNoteInfo);
    setSection(Slot::windowBehaviour, behaviour);
    setSection(Slot::actions, new NoteActionsBlock(host, host.scheduler()));
    setSection(Slot::closeAndHold, new CloseAndHoldGroup(host, host.scheduler()));
}
