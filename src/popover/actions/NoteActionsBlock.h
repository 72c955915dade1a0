#pragma once

#include <QtCore/QUuid>
#include <QtGui/QColor>
#include "popover/shell/PopoverSection.h"

class NotePopoverHost;
class PopoverRowButton;
class QMenu;
class Scheduler;
struct PopoverSnapshot;

// The upper block of the popover's lower zone: "Redact" and "Remove Redaction" while the editor
// has a selection that allows them, "Find in Code…" while the note has code blocks, then
// "Export As…", "Send to Phone" and "Share" side by side. Export As… opens the export menu at
// the pointer (PDF, Markdown, PNG, Shareable Note, Copy as Markdown, Copy as Text). A row whose
// operation the manager lacks is disabled. Built once by the popover's shell; refresh() shows
// and hides the rows.
class NoteActionsBlock final : public PopoverSection
{
    Q_OBJECT

public:
    NoteActionsBlock(NotePopoverHost &host, Scheduler &scheduler, QWidget *parent = nullptr);

    void refresh(const PopoverSnapshot &snapshot) override;

    PopoverRowButton *redactRow() const { return m_redact; }
    PopoverRowButton *removeRedactionRow() const { return m_removeRedaction; }
    PopoverRowButton *findInCodeRow() const { return m_findInCode; }
    PopoverRowButton *exportRow() const { return m_export; }
    PopoverRowButton *sendToPhoneRow() const { return m_sendToPhone; }
    PopoverRowButton *shareRow() const { return m_share; }

    // The export menu, shown at the pointer; it deletes itself once closed.
    QMenu *showExportMenu();

private:
    NotePopoverHost &m_host;
    Scheduler &m_scheduler;
    QUuid m_noteID;
    QColor m_menuTint;
    PopoverRowButton *m_redact;
    PopoverRowButton *m_removeRedaction;
    PopoverRowButton *m_findInCode;
    PopoverRowButton *m_export;
    PopoverRowButton *m_sendToPhone;
    PopoverRowButton *m_share;
};
