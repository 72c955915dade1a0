/*
 * Wires four popover rows to one note: three switch window flags through the host, the fourth
 * emits a signal. refresh() copies the snapshot's flags into fields, and showShownState() resolves
 * them into the state those three rows show. A click handler negates that shown state and sends
 * the result to the host. Of the handlers only toggleGlue() restates the rows itself; the others
 * leave that to a later refresh().
 */
#include "popover/actions/WindowBehaviourSection.h"

#include "popover/actions/PopoverRowButton.h"
#include "popover/shell/PopoverSnapshot.h"
#include "windows/services/NotePopoverHost.h"

#include <QtWidgets/QGridLayout>

namespace {

std::optional<RecordWindowFlags> recordFlags(const PopoverSnapshot &snapshot)
{
    // An absent record gives no flags at all rather than three false ones, so the resolver can
    // tell a missing note from one with everything off.
    if (!snapshot.note)
        return std::nullopt;
    return RecordWindowFlags{snapshot.note->isFloating, snapshot.note->isGluedToDesktop,
                             snapshot.note->showsOnAllSpaces};
}

PopoverRowButton *makeToggle(const char *symbol, const char *title, const char *toolTip,
                             Scheduler &scheduler, QWidget *parent)
{
    auto *row = new PopoverRowButton(PopoverRowButton::Kind::toggle, QString::fromLatin1(symbol),
                                     WindowBehaviourSection::tr(title), scheduler, parent);
    row->setToolTip(WindowBehaviourSection::tr(toolTip));
    return row;
}

} // namespace

WindowBehaviourSection::WindowBehaviourSection(NotePopoverHost &host, Scheduler &scheduler,
                                               QWidget *parent)
    : PopoverSection(parent), m_host(host),
      m_glue(makeToggle("pin", "Glue to Desktop", "Pin this note to the desktop", scheduler,
                        this)),
      m_float(makeToggle("square.on.square", "Float on Top",
                         "Keep this note above all other windows", scheduler, this)),
      m_allDesktops(makeToggle("square.grid.2x2", "Show on All Desktops",
                               "Auto-show this note on every desktop", scheduler, this)),
      m_noteInfo(makeToggle("doc.text.magnifyingglass", "Note Info",
                            "See stats and storage info for this note", scheduler, this))
{
    auto *layout = new QGridLayout(this);
    // The shell's slot gives the insets.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_glue, 0, 0);
    layout->addWidget(m_float, 0, 1);
    layout->addWidget(m_allDesktops, 1, 0);
    layout->addWidget(m_noteInfo, 1, 1);
    connect(m_glue, &QAbstractButton::clicked, this, &WindowBehaviourSection::toggleGlue);
    connect(m_float, &QAbstractButton::clicked, this, &WindowBehaviourSection::toggleFloat);
    connect(m_allDesktops, &QAbstractButton::clicked, this,
            &WindowBehaviourSection::toggleAllDesktops);
    connect(m_noteInfo, &QAbstractButton::clicked, this,
            &WindowBehaviourSection::noteInfoRequested);
}

void WindowBehaviourSection::refresh(const PopoverSnapshot &snapshot)
{
    // Kept because a click brings no snapshot: the handlers need the note's id, and toggleGlue()
    // resolves again from the same stack and record flags.
    m_noteID = snapshot.noteID;
    m_pendingGlue = snapshot.pendingGlue;
    m_stack = snapshot.stack;
    m_record = recordFlags(snapshot);
    for (PopoverRowButton *row : {m_glue, m_float, m_allDesktops, m_noteInfo})
        row->setAppearance(snapshot.darkAppearance, snapshot.accentTint, snapshot.accentForeground);
    // The info row follows the panel mode and bypasses the resolver, so a click on it shows only
    // once a snapshot carries that face.
    m_noteInfo->setOn(snapshot.panelMode == PopoverPanelMode::noteInfo);
    showShownState();
}

void WindowBehaviourSection::showShownState()
{
    m_shown = WindowBehaviourState::resolve(m_pendingGlue, m_stack, m_record);
    m_glue->setOn(m_shown.glued);
    m_float->setOn(m_shown.floating);
    m_allDesktops->setOn(m_shown.allDesktops);
}

void WindowBehaviourSection::toggleGlue()
{
    const bool glued = !m_shown.glued;
    m_host.setPendingGlue(m_noteID, glued);
    // Shown at once; a second click before the next refresh flips it back.
    m_pendingGlue = glued;
    showShownState();
}

void WindowBehaviourSection::toggleFloat()
{
    const bool floating = !m_shown.floating;
    // A pending glue choice would otherwise outlive this click and be applied when the popover
    // closes, so it is dropped at the host and in the local copy.
    m_host.removePendingGlue(m_noteID);
    m_pendingGlue.reset();
    m_host.setNoteFloating(m_noteID, floating);
}

void WindowBehaviourSection::toggleAllDesktops()
{
    const bool value = !m_shown.allDesktops;
    // With stack flags present the change goes to the members, and the note's id then stands for
    // the stack it belongs to.
    if (m_stack)
        m_host.setMembersShowOnAllSpaces(m_noteID, value);
    else
        m_host.setNoteShowsOnAllSpaces(m_noteID, value);
}
