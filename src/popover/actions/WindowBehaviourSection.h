#pragma once

#include "model/popover/WindowBehaviourState.h"
#include "popover/shell/PopoverSection.h"

#include <QtCore/QUuid>

class NotePopoverHost;
class PopoverRowButton;
class Scheduler;
struct PopoverSnapshot;

// The last section of the popover's controls face: "Glue to Desktop", "Float on Top", "Show on
// All Desktops" and "Note Info" in two rows. Glue only records a pending choice (applied when
// the popover closes, so the window keeps its level while the popover stands over it); float
// and all-desktops apply at once and go to the stack for a stacked note. Built once by the
// popover's shell; refresh() restates every toggle from the snapshot.
class WindowBehaviourSection final : public PopoverSection
{
    Q_OBJECT

public:
    WindowBehaviourSection(NotePopoverHost &host, Scheduler &scheduler, QWidget *parent = nullptr);

    void refresh(const PopoverSnapshot &snapshot) override;
    const WindowBehaviourState &shownState() const { return m_shown; }

    PopoverRowButton *glueRow() const { return m_glue; }
    PopoverRowButton *floatRow() const { return m_float; }
    PopoverRowButton *allDesktopsRow() const { return m_allDesktops; }
    PopoverRowButton *noteInfoRow() const { return m_noteInfo; }

Q_SIGNALS:
    // The popover computes the Note Info snapshot and switches to that face.
    void noteInfoRequested();

private:
    void toggleGlue();
    void toggleFloat();
    void toggleAllDesktops();
    void showShownState();

    NotePopoverHost &m_host;
    // What the toggles are resolved from, as of the last refresh (the glue also as clicked since).
    QUuid m_noteID;
    std::optional<bool> m_pendingGlue;
    std::optional<StackWindowFlags> m_stack;
    std::optional<RecordWindowFlags> m_record;
    WindowBehaviourState m_shown;
    PopoverRowButton *m_glue;
    PopoverRowButton *m_float;
    PopoverRowButton *m_allDesktops;
    PopoverRowButton *m_noteInfo;
};
