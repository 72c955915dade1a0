#pragma once

#include <QtCore/QUuid>
#include "popover/shell/PopoverSection.h"

class HoldToConfirmButton;
class NotePopoverHost;
class PopoverIconButton;
class PopoverRowButton;
class Scheduler;
struct PopoverSnapshot;

// The card at the bottom of the popover: "Close Note", then "Hold to Archive..." beside "Open
// Library" and "Hold to Delete..." beside "Open Settings". The hold rows fire on one click for a
// blank note, else after a full hold and the alert; an archive or delete the manager refuses
// puts its row back to idle instead of showing it done. A locked note that is not unlocked
// cannot be archived. A control whose operation the manager lacks is disabled. Built once by the
// popover's shell; refresh() restates the rows from the snapshot.
class CloseAndHoldGroup final : public PopoverSection
{
    Q_OBJECT

public:
    static constexpr double archiveHoldSeconds = 0.9;
    static constexpr double deleteHoldSeconds = 1.5;
    static constexpr double holdContentCenterOffset = 23.5;

    CloseAndHoldGroup(NotePopoverHost &host, Scheduler &scheduler,
                      QWidget *parent = nullptr);

    void refresh(const PopoverSnapshot &snapshot) override;

    PopoverRowButton *closeNoteRow() const { return m_closeNote; }
    HoldToConfirmButton *archiveButton() const { return m_archive; }
    HoldToConfirmButton *deleteButton() const { return m_delete; }
    PopoverIconButton *openLibraryButton() const { return m_openLibrary; }
    PopoverIconButton *openSettingsButton() const { return m_openSettings; }

private:
    NotePopoverHost &m_host;
    QUuid m_noteID;
    PopoverRowButton *m_closeNote;
    HoldToConfirmButton *m_archive;
    HoldToConfirmButton *m_delete;
    PopoverIconButton *m_openLibrary;
    PopoverIconButton *m_openSettings;
};
