#pragma once

#include "model/note/NoteRecord.h"
#include "model/popover/PopoverModes.h"
#include "model/popover/WindowBehaviourState.h"

#include <QtCore/QString>
#include <QtCore/QUuid>
#include <QtGui/QColor>

#include <optional>

// What the popover's window toggles, note actions and hold rows read and ask of the window
// manager, until the popover's shell hands them its snapshot and its host. When they join, these
// fields and operations map one to one onto theirs and this file goes.

// What one refresh shows: read once per turn, after the store, the pending glue, the unlocked
// notes or the editor's formatting changed.
struct PopoverSnapshot
{
    QUuid noteID;
    // None once the note is gone.
    std::optional<NoteRecord> record;
    // The glue choice made in this popover and not applied yet.
    std::optional<bool> pendingGlue;
    // The member flags of the first stack listing the note; none outside stacks.
    std::optional<StackWindowFlags> stack;
    bool isUnlocked = false;
    PopoverPanelMode panelMode = PopoverPanelMode::controls;
    // The editor's selection.
    QString selectedText;
    bool selectionContainsBlackout = false;
    QColor accentTint;
    QColor accentForeground;
    bool dark = false;
};

// Operations a control may offer only while the manager has them: one not built yet answers
// unavailable and its control is disabled, never enabled and inert.
enum class PopoverOperation {
    redactSelection,
    removeRedactionFromSelection,
    showCodeBlockSearch,
    exportNoteAsPDF,
    exportNoteAsMarkdown,
    exportNoteAsPNG,
    exportShareableNote,
    copyNoteAsMarkdown,
    copyNoteAsText,
    sendNoteToPhone,
    shareNote,
    closeNote,
    archiveNote,
    requestDeleteNote,
    openLibrary,
    openSettings,
};

class NotePopoverHostPending
{
public:
    virtual ~NotePopoverHostPending() = default;

    virtual bool isAvailable(PopoverOperation operation) const = 0;

    // Window behaviour. The glue choice waits in the manager's pending glue until the popover
    // closes; float and all-desktops apply at once.
    virtual void setPendingGlue(const QUuid &noteID, bool glued) = 0;
    virtual void removePendingGlue(const QUuid &noteID) = 0;
    // Writes a glue choice now: the stack's member flag for a stacked note, else the record
    // (glued also stops it floating), then the window's level.
    virtual void applyGlue(const QUuid &noteID, bool glued) = 0;
    virtual void setNoteFloating(const QUuid &noteID, bool floating) = 0;
    virtual void setMembersShowOnAllSpaces(const QUuid &noteID, bool value) = 0;
    virtual void setNoteShowsOnAllSpaces(const QUuid &noteID, bool value) = 0;

    // Note actions. Each closes the popover where it takes the user elsewhere.
    virtual void redactSelection(const QUuid &noteID) = 0;
    virtual void removeRedactionFromSelection(const QUuid &noteID) = 0;
    virtual void showCodeBlockSearch(const QUuid &noteID) = 0;
    virtual void exportNoteAsPDF(const QUuid &noteID) = 0;
    virtual void exportNoteAsMarkdown(const QUuid &noteID) = 0;
    virtual void exportNoteAsPNG(const QUuid &noteID) = 0;
    virtual void exportShareableNote(const QUuid &noteID) = 0;
    virtual void copyNoteAsMarkdown(const QUuid &noteID) = 0;
    virtual void copyNoteAsText(const QUuid &noteID) = 0;
    virtual void sendNoteToPhone(const QUuid &noteID) = 0;
    virtual void shareNote(const QUuid &noteID) = 0;
    virtual void closeNote(const QUuid &noteID) = 0;
    // Whether the archive or the delete started; refused, the hold control resets.
    virtual bool archiveNote(const QUuid &noteID) = 0;
    virtual bool requestDeleteNote(const QUuid &noteID) = 0;
    // Close the popover first, then open the window.
    virtual void openLibrary(const QUuid &noteID) = 0;
    virtual void openSettings(const QUuid &noteID) = 0;
};
